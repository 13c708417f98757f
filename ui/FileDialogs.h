// The one way the main window asks for file names, so that tests can answer the dialogs.
#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

class QWidget;

namespace ui {

// Modal open, save and folder dialogs. Each call configures the dialog completely.
class FileDialogs {
public:
    struct Request {
        QString title;
        QString folder;        // where the dialog starts
        QString fileName;      // the name proposed in the dialog, without folder
        QString filter;        // as Qt writes it, e.g. "VMX-Datei (*.vmx)"
        QString defaultSuffix; // added to a name typed without an extension
        // Save dialogs: ask before an existing file is replaced; refuse a read-only file.
        bool confirmOverwrite = false;
        bool refuseReadOnly = false;
    };

    // A list beside the file name of a save dialog: what to save under that name.
    struct Choice {
        QString label; // e.g. "Run:"
        QStringList items;
        QList<QColor> colours; // a swatch before each item, where given
        int current = 0;       // the item selected at first
    };
    struct ChosenFile {
        QString path; // "" when the dialog was cancelled
        int item = -1;
    };

    virtual ~FileDialogs() = default;

    // The chosen path, or "" when the dialog was cancelled. An open dialog accepts a name
    // that does not exist yet.
    virtual QString openFileName(QWidget* parent, const Request& request) = 0;
    virtual QString saveFileName(QWidget* parent, const Request& request) = 0;
    // Several existing files chosen at once; empty when the dialog was cancelled.
    virtual QStringList openFileNames(QWidget* parent, const Request& request) = 0;
    // A save dialog with the list `choice` under the file name: the path and the item chosen.
    virtual ChosenFile saveFileNameWithChoice(QWidget* parent, const Request& request,
                                              const Choice& choice) = 0;
    // A folder to write into, starting in `request.folder` (title and folder are used); ""
    // when the dialog was cancelled. A folder may be created in the dialog.
    virtual QString folderName(QWidget* parent, const Request& request) = 0;
};

} // namespace ui
