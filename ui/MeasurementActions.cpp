// The project's measurements in the program: import, the list window, the files of a project.
#include "MeasurementActions.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>

#include "FileAttributes.h"
#include "FileDialogs.h"
#include "MainWindow.h"
#include "MeasurementsWindow.h"
#include "MessageBoxes.h"
#include "SettingsFile.h"

namespace ui {

namespace {

// Settings key under which the folder of the last measurement import is stored. The next import
// dialog opens in that folder.
const char* const FolderKey = "Measurements";

QString qs(const std::string& text) {
    return QString::fromStdString(text);
}

// A heading for one line or for several, then the lines indented.
QString listed(const QString& one, const QString& several, const std::vector<std::string>& lines,
               bool paths) {
    // The heading is chosen by count: exactly one line takes `one`, and any other count takes
    // `several`. Each line then follows on its own line, indented by two spaces. With `paths`,
    // separators become the platform's, so "a/b.frd" shows as "a\b.frd" on Windows.
    QString text = lines.size() == 1 ? one : several;
    for (const std::string& line : lines)
        text += QStringLiteral("\n  ") + (paths ? QDir::toNativeSeparators(qs(line)) : qs(line));
    return text;
}

} // namespace

// The main window is the QObject parent, so this object is destroyed with it. Menu actions are
// looked up by object name. An action that isn't found is skipped, and its entry stays
// unconnected.
MeasurementActions::MeasurementActions(MainWindow& main, MessageBoxes& boxes, FileDialogs& dialogs)
    : QObject(&main), m_main(main), m_boxes(boxes), m_dialogs(dialogs) {
    if (auto* action = m_main.findChild<QAction*>(QStringLiteral("ImportMeasurement")))
        connect(action, &QAction::triggered, this, [this] { importMeasurements(); });
    if (auto* action = m_main.findChild<QAction*>(QStringLiteral("ShowMeasurements")))
        connect(action, &QAction::triggered, this, [this] { showList(); });
}

void MeasurementActions::importMeasurements() {
    FileDialogs::Request request;
    request.title = QStringLiteral("Import measurement");
    request.folder = dialogFolder();
    request.filter = QStringLiteral("Measurements (*.frd *.zma)");
    // Pending events are handled before the file dialog blocks the event loop.
    QCoreApplication::processEvents();
    const QStringList chosen = m_dialogs.openFileNames(&m_main, request);
    // An empty list means the dialog was cancelled: nothing is stored and nothing is imported.
    if (chosen.isEmpty())
        return;
    // Only the first file's folder is stored. It is stored before any import, so it is kept even
    // if every file is refused.
    SettingsFile(m_main.state().DataFolder)
        .setFolder(FolderKey, FileAttributes::folderOf(chosen.first()).toStdString());
    QStringList refused;
    for (const QString& path : chosen) {
        // An empty string means the file was added; otherwise it is the message to show. Each file
        // is tried on its own, so one refusal doesn't stop the rest.
        const std::string error = m_main.state().importMeasurement(path.toStdString());
        if (!error.empty())
            refused << qs(error);
    }
    if (refused.isEmpty())
        return;
    // The closing line compares counts. With 3 chosen and 3 refused it reads "Nothing was added.";
    // with 3 chosen and 1 refused it reads "The other files were added."
    const QString added = refused.size() == chosen.size()
                              ? QStringLiteral("Nothing was added.")
                              : QStringLiteral("The other files were added.");
    m_boxes.inform(&m_main, QStringLiteral("Import measurement"),
                   refused.join(QLatin1Char('\n')) + QStringLiteral("\n\n") + added);
}

void MeasurementActions::showList() {
    if (!m_window) {
        // The main window is the parent, so Qt deletes this window with it; later calls reuse it.
        // Its Import button runs this same import.
        m_window = new MeasurementsWindow(m_main.state(), &m_main);
        connect(m_window, &MeasurementsWindow::importRequested, this,
                &MeasurementActions::importMeasurements);
    }
    // Showing, raising and activating brings a hidden or covered window to the front.
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}

void MeasurementActions::loadProjectMeasurements() {
    // When no file is missing or unreadable, no message is shown.
    const model::MeasurementProblems problems = m_main.state().loadMeasurements();
    if (problems.empty())
        return;
    QStringList parts;
    if (!problems.missing.empty())
        parts << listed(QStringLiteral("This measurement file of the project is missing:"),
                        QStringLiteral("These measurement files of the project are missing:"),
                        problems.missing, true);
    if (!problems.unreadable.empty())
        parts << listed(QStringLiteral("This measurement file cannot be read:"),
                        QStringLiteral("These measurement files cannot be read:"),
                        problems.unreadable, false);
    parts << QStringLiteral("The entries stay in the project's list, marked, and are not drawn: "
                            "put the files back and open the project again, or remove the "
                            "entries in the list (File, Measurements…).");
    // Paragraphs are separated by a blank line; the advice paragraph always comes last.
    m_boxes.inform(&m_main, QStringLiteral("Measurements"), parts.join(QStringLiteral("\n\n")));
}

QString MeasurementActions::dialogFolder() const {
    const model::MainWindowState& state = m_main.state();
    // The project's folder until a measurement was imported.
    const QString project = FileAttributes::folderOf(qs(state.ProjectFileName));
    // Returns the stored folder. The project file's folder is only the default when nothing is
    // stored under the key.
    return qs(SettingsFile(state.DataFolder).folder(FolderKey, project.toStdString()));
}

} // namespace ui
