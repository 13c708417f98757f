// File dialogs for tests: records every dialog and answers from a prepared list of paths.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

#include "FileDialogs.h"

class AnsweringDialogs : public ui::FileDialogs {
public:
    struct Shown {
        bool save = false;
        Request request;
        bool several = false;         // openFileNames
        std::optional<Choice> choice; // saveFileNameWithChoice
        bool folder = false;          // folderName
    };

    QString openFileName(QWidget* parent, const Request& request) override;
    QString saveFileName(QWidget* parent, const Request& request) override;
    QStringList openFileNames(QWidget* parent, const Request& request) override;
    ChosenFile saveFileNameWithChoice(QWidget* parent, const Request& request,
                                      const Choice& choice) override;
    QString folderName(QWidget* parent, const Request& request) override;

    QStringList titles() const;

    QList<Shown> shown;
    QStringList answers;          // paths and folders, taken in order; "" (cancel) when empty
    QList<QStringList> fileLists; // answers of openFileNames, in order; none when empty
    QList<int> choices;           // items chosen with the paths; the current one when empty
};
