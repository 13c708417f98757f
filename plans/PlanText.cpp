// Text of the plan drawings at a height given in millimetres, on painters whose units are mm.
#include "PlanText.h"

#include <QFont>
#include <QFontMetricsF>

namespace plans {

namespace {

// Fonts take whole pixel sizes: the text is set at this size and scaled down to millimetres.
constexpr int FontPixels = 100;

QFont planFont() {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(FontPixels);
    return font;
}

} // namespace

void DrawTextMm(QPainter& painter, const QPointF& at, const QString& text, double heightMm,
                double angleDeg, bool yUp) {
    const double scale = heightMm / FontPixels;
    painter.save();
    painter.setFont(planFont());
    painter.translate(at);
    // On a y-up painter a positive angle turns counter-clockwise; on a y-down one, clockwise.
    painter.rotate(yUp ? angleDeg : -angleDeg);
    painter.scale(scale, yUp ? -scale : scale);
    painter.drawText(QPointF(0, 0), text);
    painter.restore();
}

double TextWidthMm(const QString& text, double heightMm) {
    return QFontMetricsF(planFont()).horizontalAdvance(text) * heightMm / FontPixels;
}

} // namespace plans
