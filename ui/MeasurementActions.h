// The project's measurements in the program: import, the list window, the files of a project.
#pragma once

#include <QObject>

namespace ui {

class FileDialogs;
class MainWindow;
class MeasurementsWindow;
class MessageBoxes;

// The handlers of the menu entries ImportMeasurement and ShowMeasurements, and the reading of
// a project's measurement files after it was opened. They work on the main window's model;
// the dialog folder is "Measurements" of section "Verzeichnis" in the settings file.
class MeasurementActions : public QObject {
    Q_OBJECT
public:
    // Connects the menu entries of `main`, which must already have its menu.
    MeasurementActions(MainWindow& main, MessageBoxes& boxes, FileDialogs& dialogs);

    // Asks for measurement files (several at once, .frd and .zma in any case) and adds each
    // that reads. One message names the files that do not, each with the reader's message
    // (file and line); they add nothing, and the list keeps what it had.
    void importMeasurements();
    // The list window, created on first use, shown and raised.
    void showList();
    // The list window once it exists, else nullptr.
    MeasurementsWindow* listWindow() const { return m_window; }
    // Reads the project's measurement files anew (after it was opened). One message names
    // the files that are missing and gives the readers' messages of those that are bad; their
    // entries stay in the list, marked, so that a save keeps them.
    void loadProjectMeasurements();

private:
    QString dialogFolder() const;

    MainWindow& m_main;
    MessageBoxes& m_boxes;
    FileDialogs& m_dialogs;
    MeasurementsWindow* m_window = nullptr; // a child of the main window, made on first use
};

} // namespace ui
