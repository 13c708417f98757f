// A plot window of one response quantity, painted from its plot input, with the legend,
// the cursor readout, zooming and the exports of a designer's work.
#include "PlotWindow.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <tuple>

#include "CurveGeometry.h"
#include "PlotGrid.h"
#include "PlotPainter.h"
#include "ReadoutBox.h"
#include "ResizeSnapping.h"
#include "SlotPlots.h"
#include "WindowLayout.h"

namespace ui {

namespace {

// A press and release closer than this (in pixels, either way) is a click, not a drag; and a
// click this close to the marker removes it.
constexpr int DragStart = 4;
constexpr int MarkerGrip = 4;

QRect toQRect(const plot::PixelRect& r) {
    return QRect(r.left, r.top, r.width, r.height);
}

// The colours of the slots by name, for the "Runs" menu, whose entries show their check marks
// rather than colour swatches.
const char* const SlotColourNames[plot::SlotCount] = {"black", "red", "green", "blue"};

// An empty slot name falls back to the slot's one-based number: slot 0 with no name is listed as
// "Run 1".
std::string legendName(const plot::PlotInput& input, int slot) {
    const std::string& given = input.slotName[static_cast<size_t>(slot)];
    return given.empty() ? "Run " + std::to_string(slot + 1) : given;
}

} // namespace

// m_drawn is declared before m_input, so m_input copies a start input that is already built;
// showPlot near the end then fills the value labels, the Runs menu and the picture through
// refresh.
PlotWindow::PlotWindow(const QString& objectName, plot::PlotKind kind, QWidget* parent)
    : MinimisingWindow(parent), m_drawn(plot::StartPlotInput(kind)), m_input(m_drawn) {
    setObjectName(objectName);
    setWindowTitle(QString::fromStdString(plot::PlotCaption(kind)));
    setMinimumOuterSize(plot::MinimumPlotWindowOuter);
    // paintEvent always draws m_painted at the window's full size from the origin, so Qt need not
    // clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFont(plot::PlotFont());
    // Moves without a pressed button must reach mouseMoveEvent too, or the readout would not
    // follow the pointer.
    setMouseTracking(true);
    setFocusPolicy(Qt::ClickFocus);

    // The controls of the form: placed and named, painted by paintEvent.
    m_image = new QWidget(this);
    m_image->setObjectName(QStringLiteral("Image1"));
    m_axis = new QWidget(this);
    m_axis->setObjectName(QStringLiteral("xAxis"));
    m_title = new QLabel(QStringLiteral("Frequency [Hz]"), this);
    m_title->setObjectName(QStringLiteral("Label18"));
    m_title->setAlignment(Qt::AlignCenter);
    for (int i = 0; i < plot::ValueLabelCount(kind); ++i) {
        auto* label = new QLabel(this);
        label->setObjectName(QStringLiteral("Label%1").arg(i + 1));
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_values.push_back(label);
    }
    // These children only carry geometry and texts; the whole picture comes from PaintPlot, so
    // they stay hidden.
    for (QWidget* control : {m_image, m_axis, static_cast<QWidget*>(m_title)})
        control->hide();
    for (QLabel* label : m_values)
        label->hide();
    buildContextMenu();
    showPlot(m_drawn);
    // The resize reaches resizeEvent, which places the controls unless the snap reports Resnapped.
    resize(plot::DesignClientWidth, plot::DesignClientHeight);
}

void PlotWindow::buildContextMenu() {
    // The main window adds its entries (measurements, export of a run's response) after these.
    setContextMenuPolicy(Qt::ActionsContextMenu);
    // Each entry is parented to the window and appended to its actions, so the context menu lists
    // them in the order they are added here.
    const auto add = [this](const char* name, const QString& text) {
        auto* action = new QAction(text, this);
        action->setObjectName(QLatin1String(name));
        addAction(action);
        return action;
    };
    const auto separator = [this] {
        auto* line = new QAction(this);
        line->setSeparator(true);
        addAction(line);
    };
    m_runsMenu = new QMenu(this);
    m_runsMenu->setObjectName(QStringLiteral("RunsMenu"));
    m_runs = add("Runs", QStringLiteral("&Runs"));
    m_runs->setMenu(m_runsMenu);
    m_showLegend = add("ShowLegend", QStringLiteral("Show &legend"));
    m_showLegend->setCheckable(true);
    m_showLegend->setChecked(m_legend);
    // The toggle only asks; m_legend changes when setLegendShown is called back, which also sets
    // the check mark.
    connect(m_showLegend, &QAction::triggered, this,
            [this](bool on) { emit legendShownRequested(on); });
    m_resetZoom = add("ResetZoom", QStringLiteral("Reset &zoom\tHome"));
    connect(m_resetZoom, &QAction::triggered, this, &PlotWindow::resetZoom);
    separator();
    const std::pair<const char*, std::pair<QString, ExportFormat>> exports[] = {
        {"SavePicturePng", {QStringLiteral("Save picture as &PNG…"), ExportFormat::Png}},
        {"SavePictureSvg", {QStringLiteral("Save picture as &SVG…"), ExportFormat::Svg}},
        {"SaveCurvesCsv", {QStringLiteral("Save curves as &CSV…"), ExportFormat::Csv}},
    };
    // format is captured by value, so each export entry emits its own format.
    for (const auto& [name, entry] : exports) {
        const ExportFormat format = entry.second;
        connect(add(name, entry.first), &QAction::triggered, this,
                [this, format] { emit exportRequested(this, format); });
    }
    separator();
}

void PlotWindow::showPlot(const plot::PlotInput& input) {
    // The window keeps its kind: whatever kind the new input carries, the copy below gets the kind
    // the window already has.
    const plot::PlotKind kind = m_input.kind;
    // A zoom lasts while the frequency axis of the drawings stays.
    if (!input.gridDrawn || input.AxisMin[7] != m_drawn.AxisMin[7] ||
        input.AxisMax[7] != m_drawn.AxisMax[7]) {
        // The test reads the previous drawing, so it must come before m_drawn is overwritten.
        m_zoomFrequencies.reset();
        m_zoomValues.reset();
    }
    m_drawn = input;
    m_drawn.kind = kind;
    refresh();
}

void PlotWindow::setHiddenSlots(const std::array<bool, plot::SlotCount>& hidden) {
    m_drawn.hidden = hidden;
    refresh();
}

void PlotWindow::setLegendShown(bool on) {
    m_legend = on;
    m_showLegend->setChecked(on);
    refresh();
}

void PlotWindow::refresh() {
    // m_input is rebuilt from m_drawn on every call, so the legend, axis title and zoom view are
    // applied afresh and never pile up.
    m_input = m_drawn;
    m_input.legend = m_legend;
    m_input.axisTitle = true;
    if (!zoomable()) {
        m_zoomFrequencies.reset();
        m_zoomValues.reset();
        // A drawing that cannot be zoomed also loses the marker, since there is no frequency axis
        // to place it on.
        m_marker.reset();
    } else if (m_zoomFrequencies || m_zoomValues) {
        m_input = plot::WithView(m_input, shownView());
    }
    // Without labels in the input, the start labels of the window's kind are shown; label j takes
    // text j.
    const plot::ValueLabels texts = m_input.valueLabels.value_or(plot::StartValueLabels(kind()));
    for (size_t j = 0; j < m_values.size(); ++j)
        m_values[j]->setText(QString::fromStdString(texts[j]));
    // Reset zoom is enabled only while a frequency or value zoom is set.
    m_resetZoom->setEnabled(zoom().has_value());
    rebuildRunsMenu();
    // An empty image tells paintEvent to paint the plot again.
    m_painted = QImage();
    update();
}

// Only filled slots get an entry; its check mark is the slot's visibility, and ticking it only
// emits a request, so the marks change when setHiddenSlots rebuilds the menu.
void PlotWindow::rebuildRunsMenu() {
    m_runsMenu->clear();
    for (int slot = 0; slot < plot::SlotCount; ++slot) {
        if (!m_drawn.filled[static_cast<size_t>(slot)])
            continue;
        QAction* entry = m_runsMenu->addAction(
            QStringLiteral("%1 (%2)").arg(QString::fromStdString(legendName(m_drawn, slot)),
                                          QLatin1String(SlotColourNames[slot])));
        entry->setObjectName(QStringLiteral("ShowRun%1").arg(slot + 1));
        entry->setCheckable(true);
        entry->setChecked(!m_drawn.hidden[static_cast<size_t>(slot)]);
        connect(entry, &QAction::triggered, this,
                [this, slot](bool shown) { emit slotShownRequested(slot, shown); });
    }
    m_runs->setEnabled(!m_runsMenu->isEmpty());
}

// ---------------------------------------------------------------------------------------
// Zoom

bool PlotWindow::zoomable() const {
    // A drawing is zoomable only with its grid drawn, a usable frequency range, and a finite,
    // positive value span; lo equal to hi, for example, fails.
    const plot::ViewRange view = drawnView();
    return m_drawn.gridDrawn && plot::FrequencyRangeUsable(view.fmin, view.fmax) &&
           std::isfinite(view.hi - view.lo) && view.hi > view.lo;
}

plot::ViewRange PlotWindow::drawnView() const {
    return plot::ViewOf(m_drawn);
}

// Each zoom pair overrides its part alone: with only a frequency zoom, as from the wheel or in a
// phase window, the value range stays the drawing's.
plot::ViewRange PlotWindow::shownView() const {
    plot::ViewRange view = drawnView();
    if (m_zoomFrequencies)
        std::tie(view.fmin, view.fmax) = *m_zoomFrequencies;
    if (m_zoomValues)
        std::tie(view.lo, view.hi) = *m_zoomValues;
    return view;
}

std::optional<plot::ViewRange> PlotWindow::zoom() const {
    if (!m_zoomFrequencies && !m_zoomValues)
        return std::nullopt;
    return shownView();
}

void PlotWindow::resetZoom() {
    m_zoomFrequencies.reset();
    m_zoomValues.reset();
    refresh();
}

// ---------------------------------------------------------------------------------------
// Readout

QSize PlotWindow::imageSize() const {
    const plot::PixelRect r = layout().image;
    return {r.width, r.height};
}

// The result is relative to the plot area's top-left corner; the position is rounded to whole
// pixels before the test.
std::optional<QPoint> PlotWindow::inImage(QPointF clientPos) const {
    const QRect image = toQRect(layout().image);
    const QPoint p = clientPos.toPoint();
    if (!image.contains(p))
        return std::nullopt;
    return p - image.topLeft();
}

// The frequency axis is logarithmic over the shown (zoomed) view: with fmin 10, fmax 1000 and
// width 500, f = 100 gives 500·ln 10/ln 100 = 250. Frequencies outside the view give x below 0 or
// beyond the width.
int PlotWindow::xOfFrequency(double f) const {
    const plot::ViewRange view = plot::ViewOf(m_input);
    return static_cast<int>(std::lround(imageSize().width() * std::log(f / view.fmin) /
                                        std::log(view.fmax / view.fmin)));
}

std::optional<plot::Readout> PlotWindow::pointerReadout() const {
    if (!m_pointer || !zoomable())
        return std::nullopt;
    const double f = plot::FrequencyAtX(m_pointer->x(), imageSize().width(), plot::ViewOf(m_input));
    return plot::ReadoutAt(m_input, f);
}

// ---------------------------------------------------------------------------------------
// Painting and geometry

plot::PlotLayout PlotWindow::layout() const {
    // The layout depends on m_input.axisTitle, which refresh always switches on.
    return plot::LayoutPlotWindow(kind(), width(), height(), m_input.axisTitle);
}

// Rendered anew from m_input at logical size; neither the cached m_painted nor the readout or drag
// band takes part.
QImage PlotWindow::picture() const {
    return plot::RenderPlot(plotInput(), size());
}

void PlotWindow::paintEvent(QPaintEvent*) {
    // The plot is painted once per drawing and size; the readout follows the pointer over it.
    const qreal ratio = devicePixelRatioF();
    // The cache is kept in device pixels, and its pixel ratio lets the plot be painted in logical
    // coordinates; a change of size or ratio repaints it.
    if (m_painted.isNull() || m_painted.size() != size() * ratio) {
        m_painted = QImage(size() * ratio, QImage::Format_RGB32);
        m_painted.setDevicePixelRatio(ratio);
        QPainter plotPainter(&m_painted);
        plot::PaintPlot(plotPainter, size(), plotInput());
    }
    QPainter painter(this);
    painter.drawImage(0, 0, m_painted);
    // Marker, drag band and pointer readout need a zoomable frequency axis; otherwise only the
    // cached plot shows.
    if (!zoomable())
        return;
    const plot::PixelRect image = layout().image;
    const QSize area(image.width, image.height);
    // The marker, the pointer and the drag points are all in plot-area pixels, hence the shift to
    // the plot area's corner.
    painter.translate(image.left, image.top);
    if (m_marker) {
        const int x = xOfFrequency(*m_marker);
        // A marker outside the shown frequency range, say after zooming in, stays set but is not
        // drawn.
        if (x >= 0 && x <= area.width())
            // Its box at the foot of the line, clear of the legend, which mostly sits at the top.
            plot::PaintReadout(painter, plot::ReadoutAt(m_input, *m_marker), x, area.height(), area,
                               true);
    }
    if (m_dragging && m_pressedAt) {
        painter.setPen(QPen(QColor(60, 60, 60), 1, Qt::DashLine));
        painter.setBrush(QColor(0, 90, 200, 40));
        QRect band = QRect(*m_pressedAt, m_draggedTo).normalized();
        // Phase windows zoom frequencies only, so the band spans the full plot height whatever the
        // vertical drag.
        if (plot::IsPhaseWindow(kind()))
            band = QRect(band.left(), 0, band.width(), area.height() - 1);
        painter.drawRect(band);
    } else if (const std::optional<plot::Readout> readout = pointerReadout()) {
        plot::PaintReadout(painter, *readout, m_pointer->x(), m_pointer->y(), area, false);
    }
}

void PlotWindow::resizeEvent(QResizeEvent* event) {
    MinimisingWindow::resizeEvent(event);
    m_painted = QImage();
    // When the snap reports Resnapped, the controls are not placed and nothing is emitted;
    // formResized goes out only for OnScreen.
    const ResizeSnap snap = SnapResizedWindow(*this, *event);
    if (snap == ResizeSnap::Resnapped)
        return;
    placeControls();
    if (snap == ResizeSnap::OnScreen)
        emit formResized(this);
}

void PlotWindow::placeControls() {
    const plot::PlotLayout l = layout();
    m_image->setGeometry(toQRect(l.image));
    m_axis->setGeometry(toQRect(l.strip));
    m_title->setGeometry(toQRect(l.title));
    for (size_t j = 0; j < m_values.size(); ++j)
        m_values[j]->setGeometry(toQRect(l.valueLabels[j]));
}

// ---------------------------------------------------------------------------------------
// Mouse and keys

void PlotWindow::mousePressEvent(QMouseEvent* event) {
    const std::optional<QPoint> at = inImage(event->position());
    // Only a left press inside the plot area of a zoomable drawing starts a click or drag;
    // everything else goes to the base window.
    if (event->button() != Qt::LeftButton || !at || !zoomable()) {
        MinimisingWindow::mousePressEvent(event);
        return;
    }
    m_pressedAt = at;
    // The drag end starts at the press point, so a release without movement is a click.
    m_draggedTo = *at;
    m_dragging = false;
}

void PlotWindow::mouseMoveEvent(QMouseEvent* event) {
    m_pointer = inImage(event->position());
    if (m_pressedAt && (event->buttons() & Qt::LeftButton)) {
        const QRect image = toQRect(layout().image);
        const QPoint p = event->position().toPoint() - image.topLeft();
        // The drag end is clamped to the plot area, so the band never leaves it even when the
        // pointer does.
        m_draggedTo = {std::clamp(p.x(), 0, image.width() - 1),
                       std::clamp(p.y(), 0, image.height() - 1)};
        const QPoint moved = m_draggedTo - *m_pressedAt;
        // Once set, dragging stays set: press at (100,50) and move to (103,52) is still a click,
        // to (104,50) a drag, even if the pointer then returns.
        m_dragging =
            m_dragging || std::abs(moved.x()) >= DragStart || std::abs(moved.y()) >= DragStart;
    }
    update();
}

void PlotWindow::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !m_pressedAt) {
        MinimisingWindow::mouseReleaseEvent(event);
        return;
    }
    const QPoint from = *m_pressedAt;
    const bool dragged = m_dragging;
    // The press state is cleared before click or zoom, so later moves no longer extend a band.
    m_pressedAt.reset();
    m_dragging = false;
    if (!dragged) {
        click(from);
        return;
    }
    const QSize area = imageSize();
    // The rectangle maps through the shown view within the limits of the drawn one; when no zoom
    // results, refresh just repaints.
    std::optional<plot::ViewRange> zoomed = plot::RectangleZoom(
        shownView(), drawnView(), from.x(), from.y(), m_draggedTo.x(), m_draggedTo.y(),
        area.width(), area.height(), plot::IsPhaseWindow(kind()));
    if (zoomed) {
        zoomed = plot::RoundFrequencies(*zoomed, drawnView());
        m_zoomFrequencies = {zoomed->fmin, zoomed->fmax};
        // Phase windows take only the frequencies of the rectangle; their value range stays the
        // drawing's.
        if (!plot::IsPhaseWindow(kind()))
            m_zoomValues = {zoomed->lo, zoomed->hi};
    }
    refresh();
}

void PlotWindow::click(QPoint at) {
    // Saved so that a double-click can undo what its first click did to the marker.
    m_markerBeforeClick = m_marker;
    const int slot =
        plot::LegendSlotAt(plot::PaintedNoteLayout(m_input, imageSize()), at.x(), at.y());
    // A hit on a legend line takes precedence over the marker; the request passes the slot's
    // current hidden state as shown, toggling it.
    if (slot >= 0) {
        emit slotShownRequested(slot, m_drawn.hidden[static_cast<size_t>(slot)]);
        return;
    }
    // A click within MarkerGrip pixels of the marker removes it: marker at x 250, a click at 253
    // removes it, a click at 255 moves it there.
    if (m_marker && std::abs(xOfFrequency(*m_marker) - at.x()) <= MarkerGrip)
        m_marker.reset();
    else
        m_marker = plot::FrequencyAtX(at.x(), imageSize().width(), plot::ViewOf(m_input));
    update();
}

void PlotWindow::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !inImage(event->position())) {
        MinimisingWindow::mouseDoubleClickEvent(event);
        return;
    }
    // The first click of the two set or removed the marker: that is undone.
    m_pressedAt.reset();
    m_dragging = false;
    m_marker = m_markerBeforeClick;
    resetZoom();
}

void PlotWindow::wheelEvent(QWheelEvent* event) {
    const std::optional<QPoint> at = inImage(event->position());
    // angleDelta counts eighths of a degree, 120 to a standard wheel notch: 240 gives two steps,
    // finer wheels give fractions.
    const double steps = event->angleDelta().y() / 120.0;
    if (!at || !zoomable() || steps == 0) {
        MinimisingWindow::wheelEvent(event);
        return;
    }
    const plot::ViewRange drawn = drawnView();
    const plot::ViewRange zoomed = plot::RoundFrequencies(
        plot::WheelZoom(shownView(), drawn, at->x(), imageSize().width(), steps), drawn);
    // A wheel zoom that reaches the drawing's full frequency range clears the frequency zoom
    // instead of storing it; a value zoom stays.
    if (zoomed.fmin == drawn.fmin && zoomed.fmax == drawn.fmax)
        m_zoomFrequencies.reset();
    else
        m_zoomFrequencies = {zoomed.fmin, zoomed.fmax};
    refresh();
    // Accepted so the wheel event does not travel on to the parent.
    event->accept();
}

void PlotWindow::keyPressEvent(QKeyEvent* event) {
    // Handled here while the window has focus, which it takes on click.
    if (event->key() == Qt::Key_Home) {
        resetZoom();
        return;
    }
    MinimisingWindow::keyPressEvent(event);
}

void PlotWindow::leaveEvent(QEvent* event) {
    // Forgetting the pointer on leave hides the readout box at the next paint.
    m_pointer.reset();
    update();
    MinimisingWindow::leaveEvent(event);
}

} // namespace ui
