// File dialogs shown with QFileDialog.
#pragma once

#include "FileDialogs.h"

namespace ui {

// Each method runs a non-native QFileDialog filled from the request and returns an empty result
// when it is cancelled; saveFileNameWithChoice then reports the choice index as -1.
class QtFileDialogs : public FileDialogs {
public:
    QString openFileName(QWidget* parent, const Request& request) override;
    QString saveFileName(QWidget* parent, const Request& request) override;
    QStringList openFileNames(QWidget* parent, const Request& request) override;
    ChosenFile saveFileNameWithChoice(QWidget* parent, const Request& request,
                                      const Choice& choice) override;
    QString folderName(QWidget* parent, const Request& request) override;
};

} // namespace ui
