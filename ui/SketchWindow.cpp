// The window of the principle sketch of the horn (TSkizzeForm).
#include "SketchWindow.h"

#include <QLabel>
#include <QPainter>
#include <QResizeEvent>

#include "ResizeSnapping.h"
#include "SketchGeometry.h"
#include "SketchPainter.h"
#include "WindowSize.h"

namespace ui {

namespace {

// The surface sits this far from the left and top edges both in the window and in picture().
constexpr int Margin = plot::SketchSurfaceMargin;

} // namespace

SketchWindow::SketchWindow(QWidget* parent) : MinimisingWindow(parent) {
    setObjectName(QStringLiteral("SkizzeForm"));
    setWindowTitle(QStringLiteral("Priciple Sketch"));
    setMinimumOuterSize(QSize(50, 50));
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);

    m_surface = new QLabel(this);
    m_surface->setObjectName(QStringLiteral("Im1"));
    m_surface->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_surface->setToolTip(QStringLiteral("Side view of the simulated horn, drawn to scale"));
    // The window is not visible yet, so SnapResizedWindow leaves this size as it is.
    resize(plot::DesignClientWidth, plot::DesignClientHeight);
}

void SketchWindow::setRun(const engine::SimulationInput& input,
                          const engine::SimulationResult& result) {
    // Only stored: nothing is drawn until DrawSketch.
    m_run = Run{input, result};
}

void SketchWindow::DrawSketch(const std::array<double, 101>& contourArea,
                              const model::FormState& controls, const NoticeSink& showNotices) {
    // Before the first run the surface keeps whatever it showed.
    if (!m_run)
        return;
    // The RK2 values of the previous drawing go into this one, and the drawing's own values
    // replace them for the next call.
    const plot::SketchInput input = plot::MakeSketchInput(m_run->input, m_run->result, contourArea,
                                                          controls, m_RK2Face, m_RK2Depth);
    const QSize size = plot::SketchSurfaceSize(this->size());
    m_surface->setGeometry(Margin, Margin, size.width(), size.height());
    const plot::SketchDrawing drawing = plot::DrawSketch(input, size.width(), size.height());
    m_RK2Face = drawing.RK2Face;
    m_RK2Depth = drawing.RK2Depth;
    // Kept so that picture() can draw the same sketch again at another size.
    m_drawn = input;
    // The notices come up before the new picture, and the drawing goes on after them.
    if (showNotices && !drawing.notices.empty())
        showNotices(drawing.notices);
    m_bitmap = plot::RenderSketch(size, drawing.primitives);
    m_surface->setPixmap(QPixmap::fromImage(m_bitmap));
}

// The image is exactly clientSize pixels at ratio 1. With redraw and a drawn sketch it is drawn
// afresh to fit; otherwise the last bitmap is copied, cut to the surface. Before any drawing it is
// plain white.
QImage SketchWindow::picture(QSize clientSize, bool redraw) const {
    QImage image(clientSize, QImage::Format_RGB32);
    image.setDevicePixelRatio(1);
    image.fill(Qt::white);
    QPainter painter(&image);
    if (redraw && m_drawn) {
        plot::SketchInput input = *m_drawn;
        input.RK2Face = m_RK2Face;
        input.RK2Depth = m_RK2Depth;
        const QSize size = plot::SketchSurfaceSize(clientSize);
        const plot::SketchDrawing drawing = plot::DrawSketch(input, size.width(), size.height());
        painter.drawImage(Margin, Margin, plot::RenderSketch(size, drawing.primitives));
    } else if (!m_bitmap.isNull()) {
        // The bitmap keeps its size; the surface shows as much of it as fits.
        painter.setClipRect(QRect(QPoint(Margin, Margin), plot::SketchSurfaceSize(clientSize)));
        painter.drawImage(Margin, Margin, m_bitmap);
    }
    return image;
}

void SketchWindow::resizeEvent(QResizeEvent* event) {
    MinimisingWindow::resizeEvent(event);
    const ResizeSnap snap = SnapResizedWindow(*this, *event);
    // The nested resize has already placed the surface through its own resizeEvent.
    if (snap == ResizeSnap::Resnapped)
        return;
    const QSize size = plot::SketchSurfaceSize(this->size());
    m_surface->setGeometry(Margin, Margin, size.width(), size.height());
    // Hidden, minimised or unchanged windows (Kept) move the surface but signal nothing.
    if (snap == ResizeSnap::OnScreen)
        emit formResized();
}

} // namespace ui
