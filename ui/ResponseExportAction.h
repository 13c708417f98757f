// The menu entry ExportResponse: a run's response and impedance as FRD and ZMA files.
#pragma once

#include <QObject>
#include <QString>

namespace ui {

class FileDialogs;
class MainWindow;
class MessageBoxes;

// Asks for a colour slot that holds a run (listed with its colour and model beside the file
// name of the save dialog) and a name, and writes NAME.frd (level and phase of the pressure)
// and NAME.zma (electrical impedance and its phase), headed by the project's file name and
// the slot's model. Both are written as one result (engine::WriteFilesSafely): either both
// are in place or neither changed. The dialog folder is "Measurements" of section
// "Verzeichnis" in the settings file. Changes no input, result or ProjectSaved.
class ResponseExportAction : public QObject {
    Q_OBJECT
public:
    // Connects the menu entry of `main`, which must already have its menu.
    ResponseExportAction(MainWindow& main, MessageBoxes& boxes, FileDialogs& dialogs);

    // The handler of the menu entry: with no run in any slot a message says so and nothing
    // is asked; an existing file is replaced only after a question; a failure shows the
    // error naming the file.
    void run();
    // The two files of slot `slot` for `chosen` (its extension .frd or .zma, in any case, is
    // replaced): "" when both were written, otherwise the error naming the file.
    QString exportTo(int slot, const QString& chosen) const;

    // `chosen` without an extension .frd or .zma.
    static QString baseName(const QString& chosen);

private:
    MainWindow& m_main;
    MessageBoxes& m_boxes;
    FileDialogs& m_dialogs;
    QString m_lastFile; // the name the dialog held after the last export
};

} // namespace ui
