// The exports of a plot window's context menu: the picture as PNG or SVG, the curves as CSV.
#include "PlotExportAction.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "FileAttributes.h"
#include "FileDialogs.h"
#include "MainWindow.h"
#include "MessageBoxes.h"
#include "PlotExport.h"
#include "SettingsFile.h"

namespace ui {

namespace {

// Settings key for the folder of the last plot export. It is kept apart from the measurement
// import folder.
const char* const FolderKey = "Plots";

// The dialog title, the file suffix without its dot, and the file filter.
struct FormatText {
    QString title;
    QString suffix;
    QString filter;
};

// Csv leaves the switch and takes the texts after it, as would any other value.
FormatText textsOf(PlotWindow::ExportFormat format) {
    switch (format) {
    case PlotWindow::ExportFormat::Png:
        return {QStringLiteral("Save picture as PNG"), QStringLiteral("png"),
                QStringLiteral("PNG picture (*.png)")};
    case PlotWindow::ExportFormat::Svg:
        return {QStringLiteral("Save picture as SVG"), QStringLiteral("svg"),
                QStringLiteral("SVG picture (*.svg)")};
    case PlotWindow::ExportFormat::Csv:
        break;
    }
    return {QStringLiteral("Save curves as CSV"), QStringLiteral("csv"),
            QStringLiteral("CSV table (*.csv)")};
}

} // namespace

PlotExportAction::PlotExportAction(MainWindow& main, MessageBoxes& boxes, FileDialogs& dialogs)
    : QObject(&main), m_main(main), m_boxes(boxes), m_dialogs(dialogs) {}

QList<QSize> PlotExportAction::pictureSizes(QSize window) {
    // For a 600 × 400 window the offer is 600 × 400, 1200 × 800, 1800 × 1200 and 1920 × 1080.
    return {window, window * 2, window * 3, QSize(1920, 1080)};
}

void PlotExportAction::run(PlotWindow& window, PlotWindow::ExportFormat format) {
    const model::MainWindowState& state = m_main.state();
    const FormatText texts = textsOf(format);
    const SettingsFile settings(state.DataFolder);
    FileDialogs::Request request;
    request.title = texts.title;
    // The dialog starts in the last export folder, or in the project file's folder when none is
    // stored.
    request.folder = QString::fromStdString(settings.folder(
        FolderKey,
        FileAttributes::folderOf(QString::fromStdString(state.ProjectFileName)).toStdString()));
    // The default name is the plot kind's name plus the suffix, such as "SPL.png".
    request.fileName =
        QString::fromStdString(plot::PlotName(window.kind())) + QLatin1Char('.') + texts.suffix;
    request.filter = texts.filter;
    request.defaultSuffix = texts.suffix;
    request.confirmOverwrite = true;
    request.refuseReadOnly = true;
    // Pending events are handled before the dialog blocks the event loop.
    QCoreApplication::processEvents();

    // SVG keeps the window's own size. For PNG it is replaced by the size picked in the list.
    QSize size = window.size();
    QString chosen;
    if (format == PlotWindow::ExportFormat::Png) {
        const QList<QSize> sizes = pictureSizes(size);
        FileDialogs::Choice choice;
        choice.label = QStringLiteral("Size:");
        for (int i = 0; i < sizes.size(); ++i)
            choice.items << QStringLiteral("%1 × %2%3")
                                .arg(sizes[i].width())
                                .arg(sizes[i].height())
                                .arg(i == 0 ? QStringLiteral(" (the window)") : QString());
        const FileDialogs::ChosenFile file =
            m_dialogs.saveFileNameWithChoice(&window, request, choice);
        // An index outside the list means no size was chosen, and the export stops there.
        if (file.item < 0 || file.item >= sizes.size())
            return;
        chosen = file.path;
        size = sizes[file.item];
    } else {
        chosen = m_dialogs.saveFileName(&window, request);
    }
    if (chosen.isEmpty())
        return;
    // The folder is stored once a path is chosen and before writing, so it is kept even if the
    // write fails.
    settings.setFolder(FolderKey, FileAttributes::folderOf(chosen).toStdString());

    const plot::PlotInput& shown = window.plotInput();
    const std::string path = QDir::toNativeSeparators(chosen).toStdString();
    std::string error;
    switch (format) {
    case PlotWindow::ExportFormat::Png:
        error = plot::WritePlotPng(shown, size, path);
        break;
    case PlotWindow::ExportFormat::Svg:
        // Only the SVG receives the window title.
        error = plot::WritePlotSvg(shown, size, path, window.windowTitle().toStdString());
        break;
    case PlotWindow::ExportFormat::Csv:
        error = plot::WritePlotCsv(shown, path);
        break;
    }
    // The writers return an empty string on success, else a message, which is shown over the plot
    // window.
    if (!error.empty())
        m_boxes.inform(&window, QStringLiteral("Error"), QString::fromStdString(error));
}

} // namespace ui
