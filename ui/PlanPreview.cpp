// A small picture of a building plan: the plan's drawing scaled to fit the widget.
#include "PlanPreview.h"

#include <QPainter>
#include <algorithm>

#include "PlanFiles.h"

namespace ui {

namespace {

const int MarginPx = 8;

} // namespace

PlanPreview::PlanPreview(QWidget* parent) : QWidget(parent) {
    setMinimumSize(240, 120);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

QSize PlanPreview::sizeHint() const {
    return {420, 200};
}

void PlanPreview::setPlan(std::optional<plans::HornPlan> plan) {
    m_plan = std::move(plan);
    update();
}

void PlanPreview::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    if (!m_plan)
        return;
    const QRectF extent = plans::PlanExtentMm(*m_plan);
    const QRectF field = QRectF(rect()).adjusted(MarginPx, MarginPx, -MarginPx, -MarginPx);
    if (extent.width() <= 0 || extent.height() <= 0 || field.width() <= 0 || field.height() <= 0)
        return;
    // One scale for both axes, so that the shape is true; millimetres with y upward.
    const double scale = std::min(field.width() / extent.width(), field.height() / extent.height());
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(field.center());
    painter.scale(scale, -scale);
    painter.translate(-extent.center());
    plans::PaintPlan(painter, *m_plan, extent);
}

} // namespace ui
