// The exports of a plot window's context menu: the picture as PNG or SVG, the curves as CSV.
#pragma once

#include <QList>
#include <QObject>
#include <QSize>
#include <QString>

#include "PlotWindow.h"

namespace ui {

class FileDialogs;
class MainWindow;
class MessageBoxes;

// Writes what a plot window shows (its zoom, legend and axis title): a PNG of a size chosen
// in a list beside the file name (the window's own size first), an SVG of the window's size,
// or the visible curves as CSV (plot::VisibleCurvesCsv). Each file is written whole or not at
// all; a failure is shown naming the file. The dialog starts in "Plots" of section
// "Verzeichnis" in the settings file (the project's folder at first) with the window's short
// name ("SPL.png"), and asks before an existing file is replaced.
class PlotExportAction : public QObject {
    Q_OBJECT
public:
    PlotExportAction(MainWindow& main, MessageBoxes& boxes, FileDialogs& dialogs);

    void run(PlotWindow& window, PlotWindow::ExportFormat format);

    // The sizes offered for a PNG: the window's, twice and three times it, and full HD.
    static QList<QSize> pictureSizes(QSize window);

private:
    MainWindow& m_main;
    MessageBoxes& m_boxes;
    FileDialogs& m_dialogs;
};

} // namespace ui
