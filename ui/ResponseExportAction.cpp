// The menu entry ExportResponse: a run's response and impedance as FRD and ZMA files.
#include "ResponseExportAction.h"

#include <QAction>
#include <QCoreApplication>
#include <QFileInfo>
#include <vector>

#include "FileAttributes.h"
#include "FileDialogs.h"
#include "MainWindow.h"
#include "MeasurementFile.h"
#include "MessageBoxes.h"
#include "SafeWrite.h"
#include "SettingsFile.h"

namespace ui {

namespace {

// Key of section "Verzeichnis" that holds the dialog's folder: read as the start folder before the
// dialog and overwritten with the chosen file's folder after a valid choice.
const char* const FolderKey = "Measurements";
const QString Title = QStringLiteral("Export response");

// Entry n names slot n in the dialog's list of runs.
const char* const SlotColourNames[model::SlotCount] = {"Black", "Red", "Green", "Blue"};

bool physical(const model::SlotResults& slot) {
    return slot.physics.model == engine::PhysicsModel::Physical;
}

QString qs(const std::string& text) {
    return QString::fromStdString(text);
}

} // namespace

// Parented to the main window, so it lives as long as that window; if no action named
// ExportResponse exists yet, nothing is connected and the menu never calls run().
ResponseExportAction::ResponseExportAction(MainWindow& main, MessageBoxes& boxes,
                                           FileDialogs& dialogs)
    : QObject(&main), m_main(main), m_boxes(boxes), m_dialogs(dialogs) {
    if (auto* action = m_main.findChild<QAction*>(QStringLiteral("ExportResponse")))
        connect(action, &QAction::triggered, this, [this] { run(); });
}

void ResponseExportAction::run() {
    const model::MainWindowState& state = m_main.state();
    std::vector<int> filled;
    FileDialogs::Choice choice;
    choice.label = QStringLiteral("Run:");
    // `filled` maps positions in the choice list back to slot numbers: with slots 0 and 2 filled
    // and LastRunSlot 2, the items read "Black (…)" and "Green (…)", filled is {0, 2} and current
    // is 1.
    for (int slot = 0; slot < model::SlotCount; ++slot) {
        if (!state.slotFilled(slot))
            continue;
        // Taken before push_back, so filled.size() is exactly the position this slot gets in the
        // list.
        if (slot == state.LastRunSlot)
            choice.current = static_cast<int>(filled.size());
        filled.push_back(slot);
        const model::SlotResults& results = state.slotResults[static_cast<size_t>(slot)];
        choice.items << QStringLiteral("%1 (%2 model)")
                            .arg(QLatin1String(SlotColourNames[slot]),
                                 physical(results) ? QStringLiteral("physical")
                                                   : QStringLiteral("classic"));
        choice.colours << QColor::fromRgb(static_cast<QRgb>(state.SlotColour[slot]));
    }
    if (filled.empty()) {
        m_boxes.inform(&m_main, Title,
                       QStringLiteral("There is no run to export yet. Start a run (F9), then "
                                      "export its response."));
        return;
    }

    const SettingsFile settings(state.DataFolder);
    FileDialogs::Request request;
    request.title = Title;
    // With no stored folder, the dialog starts in the project file's folder.
    request.folder = qs(settings.folder(
        FolderKey, FileAttributes::folderOf(qs(state.ProjectFileName)).toStdString()));
    // Only the file name is remembered, not the folder; the first export offers the project's base
    // name with ".frd".
    request.fileName = m_lastFile.isEmpty()
                           ? QFileInfo(qs(state.ProjectFileName)).completeBaseName() + ".frd"
                           : m_lastFile;
    request.filter = QStringLiteral("Response and impedance (*.frd *.zma)");
    request.defaultSuffix = QStringLiteral("frd");
    // Both files are named in the one question below.
    request.confirmOverwrite = false;
    QCoreApplication::processEvents();
    const FileDialogs::ChosenFile chosen =
        m_dialogs.saveFileNameWithChoice(&m_main, request, choice);
    // Cancel gives an empty path; an item outside the list is treated the same. Only past this
    // point are the last file name and folder stored, so they are kept even when the replace
    // question below is declined.
    if (chosen.path.isEmpty() || chosen.item < 0 || chosen.item >= static_cast<int>(filled.size()))
        return;
    m_lastFile = QFileInfo(chosen.path).fileName();
    settings.setFolder(FolderKey, FileAttributes::folderOf(chosen.path).toStdString());

    // Both files are checked, whatever extension was chosen: "Horn.ZMA" gives base "Horn". If only
    // Horn.zma exists, the question reads "Horn.zma is already there. Replace?"; with both,
    // "Horn.frd and Horn.zma are already there. Replace?".
    const QString base = baseName(chosen.path);
    QStringList existing;
    for (const QString& path : {base + ".frd", base + ".zma"})
        if (QFileInfo::exists(path))
            existing << QFileInfo(path).fileName();
    if (!existing.isEmpty() &&
        m_boxes.askYesNo(
            &m_main, Title,
            QStringLiteral("%1 already there. Replace?")
                .arg(existing.join(QStringLiteral(" and ")) +
                     (existing.size() == 1 ? QStringLiteral(" is") : QStringLiteral(" are")))) !=
            MessageBoxes::Answer::Yes)
        return;
    const QString error = exportTo(filled[static_cast<size_t>(chosen.item)], chosen.path);
    if (!error.isEmpty())
        m_boxes.inform(&m_main, QStringLiteral("Error"), error);
}

QString ResponseExportAction::exportTo(int slot, const QString& chosen) const {
    const model::MainWindowState& state = m_main.state();
    const model::SlotResults& results = state.slotResults[static_cast<size_t>(slot)];
    measure::ExportHeader header;
    const QFileInfo project(qs(state.ProjectFileName));
    // A project name that is not a file on disk leaves the header's project empty.
    header.project = project.exists() ? project.fileName().toStdString() : std::string();
    header.model = physical(results) ? "physical" : "classic";

    const QString base = baseName(chosen);
    // Both files go to WriteFilesSafely in one call so that they are replaced together.
    std::vector<engine::FileToWrite> files(2);
    files[0].path = (base + ".frd").toStdString();
    files[0].bytes = measure::FormatResponseFrd(results.rows, results.pointCount, header);
    files[1].path = (base + ".zma").toStdString();
    files[1].bytes = measure::FormatImpedanceZma(results.rows, results.pointCount, header);
    const engine::WriteOutcome outcome = engine::WriteFilesSafely(files);
    // Each failure becomes "Cannot write PATH: REASON"; the entries of notPutBack are shown as
    // they are. They are joined line by line, so the result is empty only when neither list has an
    // entry.
    QStringList errors;
    for (const engine::WriteFailure& failure : outcome.failures)
        errors << QStringLiteral("Cannot write %1: %2").arg(qs(failure.path), qs(failure.reason));
    for (const std::string& left : outcome.notPutBack)
        errors << qs(left);
    return errors.join(QLatin1Char('\n'));
}

// Strips at most one extension, in any case: "a.FRD" gives "a", but "a.txt" stays as it is, so the
// export writes "a.txt.frd" and "a.txt.zma".
QString ResponseExportAction::baseName(const QString& chosen) {
    for (const QLatin1String extension : {QLatin1String(".frd"), QLatin1String(".zma")})
        if (chosen.endsWith(extension, Qt::CaseInsensitive))
            return chosen.left(chosen.size() - extension.size());
    return chosen;
}

} // namespace ui
