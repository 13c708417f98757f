// A plot window of one response quantity, painted from its plot input, with the legend,
// the cursor readout, zooming and the exports of a designer's work.
#pragma once

#include <QImage>
#include <QLabel>
#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "MinimisingWindow.h"
#include "PlotInput.h"
#include "PlotKind.h"
#include "PlotLayout.h"
#include "PlotReadout.h"
#include "PlotView.h"

class QAction;
class QMenu;

namespace ui {

// TSPLForm with its derived windows, the phase windows and the group delay window. The whole
// client area is painted by plot::PaintPlot from the window's plot input, the routine of the
// picture export too, with the legend of the runs and the value axis title switched on. The
// controls of the form, `Image1`, `Label1` … `Label6` (`Label1` … `Label5` in the phase
// windows), `Label18` and `xAxis`, stay as named children that the layout places and that
// carry the texts; they paint nothing themselves.
//
// On the plot area: a dragged rectangle zooms to it (round value limits; the phase windows
// zoom the frequencies only), the wheel zooms the frequency axis around the pointer,
// double-click or Home returns to the axes of the drawing. The zoom is the window's own: it
// changes only the copy of the input the window paints, and it stays over new drawings until
// their frequency axis changes. The pointer shows the values of the curves under it in a box;
// a click pins a marker there (one at a time), a click on it removes it; a click on a run's
// legend line hides or shows the run.
class PlotWindow : public MinimisingWindow {
    Q_OBJECT
public:
    enum class ExportFormat { Png, Svg, Csv };

    PlotWindow(const QString& objectName, plot::PlotKind kind, QWidget* parent = nullptr);

    plot::PlotKind kind() const { return m_input.kind; }
    // What the window paints: the drawing with the window's zoom, legend and axis title.
    const plot::PlotInput& plotInput() const { return m_input; }
    // What the last drawing gave the window, without the window's own additions.
    const plot::PlotInput& drawnInput() const { return m_drawn; }
    // A new drawing (DrawGraphs, NewGrids): keeps it, writes the texts of the value labels
    // and repaints the window.
    void showPlot(const plot::PlotInput& input);
    // The slots hidden in every window, shown at once.
    void setHiddenSlots(const std::array<bool, plot::SlotCount>& hidden);
    void setLegendShown(bool on);

    // The part of the axes shown while zoomed; none at the axes of the drawing.
    std::optional<plot::ViewRange> zoom() const;
    void resetZoom();
    // The readout under the pointer (none while it is off the plot area) and of the marker.
    std::optional<plot::Readout> pointerReadout() const;
    std::optional<double> markerFrequency() const { return m_marker; }

    // The client area as the window paints it, at device pixel ratio 1, without the readout.
    QImage picture() const;
    // Where the controls lie at the window's size.
    plot::PlotLayout layout() const;

    QWidget* plotArea() const { return m_image; }
    QWidget* axisStrip() const { return m_axis; }
    QLabel* axisTitle() const { return m_title; }
    // Label1 … Label6 (Label1 … Label5 for the phase), bottom to top.
    const std::vector<QLabel*>& valueLabels() const { return m_values; }

signals:
    // FormResize: the size of the shown window changed and was snapped to multiples of 20;
    // the main window redraws when BtnRefresh is enabled.
    void formResized(ui::PlotWindow* window);
    // A legend line or the "Runs" menu asks to show or hide a slot's curves in every window.
    void slotShownRequested(int slot, bool shown);
    void legendShownRequested(bool on);
    void exportRequested(ui::PlotWindow* window, ui::PlotWindow::ExportFormat format);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void buildContextMenu();
    void placeControls();
    // m_input from the drawing and the window's additions; labels, menu and picture follow.
    void refresh();
    void rebuildRunsMenu();
    bool zoomable() const;
    plot::ViewRange drawnView() const;
    plot::ViewRange shownView() const;
    QSize imageSize() const;
    // The point in plot-area pixels, or none outside the plot area.
    std::optional<QPoint> inImage(QPointF clientPos) const;
    int xOfFrequency(double f) const;
    void click(QPoint at);

    plot::PlotInput m_drawn;
    plot::PlotInput m_input;
    bool m_legend = true;
    std::optional<std::pair<double, double>> m_zoomFrequencies;
    std::optional<std::pair<double, double>> m_zoomValues;
    std::optional<QPoint> m_pointer; // in plot-area pixels
    std::optional<double> m_marker;  // [Hz]
    std::optional<double> m_markerBeforeClick;
    std::optional<QPoint> m_pressedAt;
    QPoint m_draggedTo;
    bool m_dragging = false;
    QImage m_painted; // PaintPlot of m_input at the window's size; empty: to be painted

    QWidget* m_image;
    QWidget* m_axis;
    QLabel* m_title;
    std::vector<QLabel*> m_values;
    QMenu* m_runsMenu = nullptr;
    QAction* m_runs = nullptr;
    QAction* m_showLegend = nullptr;
    QAction* m_resetZoom = nullptr;
};

} // namespace ui
