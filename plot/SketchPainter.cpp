// Painting of the principle sketch.
#include "SketchPainter.h"

#include <QPen>
#include <algorithm>

namespace plot {

QSize SketchSurfaceSize(QSize clientSize) {
    // Example: a client area of 200 × 100 gives 190 × 90; one of 8 × 8 gives 0 × 0 rather than a
    // negative size.
    return QSize(std::max(0, clientSize.width() - 2 * SketchSurfaceMargin),
                 std::max(0, clientSize.height() - 2 * SketchSurfaceMargin));
}

void PaintSketch(QPainter& painter, QSize size, const SketchPrimitives& sketch) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    // One pixel wider and taller than the surface, reaching the far edge that non-antialiased
    // lines ending at width or height can touch.
    painter.fillRect(0, 0, size.width() + 1, size.height() + 1, Qt::white);
    for (const SketchSegment& s : sketch.segments()) {
        QPen pen(s.colour == SketchColour::White ? Qt::white : Qt::black);
        pen.setWidth(s.width);
        if (s.width > 1) {
            pen.setCapStyle(Qt::RoundCap);
            pen.setJoinStyle(Qt::RoundJoin);
        }
        painter.setPen(pen);
        painter.drawLine(s.x1, s.y1, s.x2, s.y2);
    }
    painter.restore();
}

QImage RenderSketch(QSize size, const SketchPrimitives& sketch) {
    QImage image(size, QImage::Format_RGB32);
    // Ratio 1 keeps each segment coordinate on exactly one image pixel.
    image.setDevicePixelRatio(1);
    image.fill(Qt::white);
    QPainter painter(&image);
    PaintSketch(painter, size, sketch);
    return image;
}

} // namespace plot
