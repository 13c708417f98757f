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

const char* const FolderKey = "Measurements";

QString qs(const std::string& text) {
    return QString::fromStdString(text);
}

QString nativeList(const std::vector<std::string>& paths) {
    QStringList lines;
    for (const std::string& path : paths)
        lines << QStringLiteral("  ") + QDir::toNativeSeparators(qs(path));
    return lines.join(QLatin1Char('\n'));
}

} // namespace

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
    QCoreApplication::processEvents();
    const QStringList chosen = m_dialogs.openFileNames(&m_main, request);
    if (chosen.isEmpty())
        return;
    SettingsFile(m_main.state().DataFolder)
        .setFolder(FolderKey, FileAttributes::folderOf(chosen.first()).toStdString());
    QStringList refused;
    for (const QString& path : chosen) {
        const std::string error = m_main.state().importMeasurement(path.toStdString());
        if (!error.empty())
            refused << qs(error);
    }
    if (refused.isEmpty())
        return;
    const QString added = refused.size() == chosen.size()
                              ? QStringLiteral("Nothing was added.")
                              : QStringLiteral("The other files were added.");
    m_boxes.inform(&m_main, QStringLiteral("Import measurement"),
                   refused.join(QLatin1Char('\n')) + QStringLiteral("\n\n") + added);
}

void MeasurementActions::showList() {
    if (!m_window) {
        m_window = new MeasurementsWindow(m_main.state(), &m_main);
        connect(m_window, &MeasurementsWindow::importRequested, this,
                &MeasurementActions::importMeasurements);
    }
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}

void MeasurementActions::loadProjectMeasurements() {
    const model::MeasurementProblems problems = m_main.state().loadMeasurements();
    if (problems.empty())
        return;
    QStringList parts;
    if (!problems.missing.empty())
        parts << (problems.missing.size() == 1
                      ? QStringLiteral("This measurement file of the project is missing:\n")
                      : QStringLiteral("These measurement files of the project are missing:\n")) +
                     nativeList(problems.missing);
    if (!problems.unreadable.empty()) {
        QStringList errors;
        for (const std::string& error : problems.unreadable)
            errors << QStringLiteral("  ") + qs(error);
        parts << QStringLiteral("These measurement files cannot be read:\n") +
                     errors.join(QLatin1Char('\n'));
    }
    parts << QStringLiteral("They stay in the project's list, marked, and are not drawn. Put the "
                            "files back and open the project again, or remove them under File > "
                            "Measurements….");
    m_boxes.inform(&m_main, QStringLiteral("Measurements"), parts.join(QStringLiteral("\n\n")));
}

QString MeasurementActions::dialogFolder() const {
    const model::MainWindowState& state = m_main.state();
    // The project's folder until a measurement was imported.
    const QString project = FileAttributes::folderOf(qs(state.ProjectFileName));
    return qs(SettingsFile(state.DataFolder).folder(FolderKey, project.toStdString()));
}

} // namespace ui
