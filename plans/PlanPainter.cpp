// The drawing of a horn plan on a painter in millimetres: wall, mirror, axis, stations, scale.
#include "PlanPainter.h"

#include <algorithm>
#include <cmath>

#include <QPainterPath>
#include <QPolygonF>
#include <QStringList>

#include "PlanText.h"

namespace plans {

namespace {

constexpr double MarginMm = 10;       // beyond the throat and the mouth
constexpr double LabelGapMm = 4;      // between the highest wall point and the station labels
constexpr double LabelRoomMm = 70;    // the station labels, written upward
constexpr double BelowRoomMm = 30;    // the scale bar and the legend under the lowest wall
constexpr double ScaleBarMm = 100;    // the scale bar's length
constexpr double CloseStationMm = 5;  // a station this close before the mouth keeps no label
constexpr double LegendWidthMm = 150; // room for the legend's lines beside a short horn

QString number(double value, int decimals) {
    return QString::number(value, 'f', decimals);
}

// The 100 mm scale bar with a tick every 10 mm, its left end at `at`.
void paintScaleBar(QPainter& painter, const QPointF& at) {
    painter.drawLine(at, at + QPointF(ScaleBarMm, 0));
    for (int mm = 0; mm <= ScaleBarMm; mm += 10) {
        const double tick = mm % 50 == 0 ? 3 : 1.5;
        painter.drawLine(at + QPointF(mm, 0), at + QPointF(mm, tick));
    }
    DrawTextMm(painter, at + QPointF(0, -TextHeightMm - 1), QStringLiteral("0"), TextHeightMm, 0,
               true);
    DrawTextMm(
        painter,
        at + QPointF(ScaleBarMm - TextWidthMm(QStringLiteral("100 mm")) / 2, -TextHeightMm - 1),
        QStringLiteral("100 mm"), TextHeightMm, 0, true);
}

// The legend's two lines: what is drawn, and what the station labels give.
QStringList legend(const HornPlan& plan) {
    const PlanRequest& r = plan.request;
    const QString section = SectionText(r);
    const QString height = r.section == Section::Round ? QStringLiteral("diameters")
                                                       : QStringLiteral("heights wall to wall");
    return {QStringLiteral("Horn wall 1:1, ") + section + QStringLiteral(", length ") +
                number(plan.lengthMm, 1) + QStringLiteral(" mm"),
            QStringLiteral("Stations: distance from the throat, ") + height};
}

} // namespace

QString SectionText(const PlanRequest& request) {
    QString text = QString::fromStdString(NameOf(request.section)) + QStringLiteral(" section");
    if (request.section == Section::Rect)
        text += QStringLiteral(", width ") + number(request.widthMm, 1) + QStringLiteral(" mm");
    return text;
}

QString StationLabel(Section section, double xMm, double halfHeightMm) {
    const QString kind =
        section == Section::Round ? QStringLiteral("diameter") : QStringLiteral("wall to wall");
    return number(xMm, 0) + QStringLiteral(" mm: ") + kind + QStringLiteral(" ") +
           number(2 * halfHeightMm, 1) + QStringLiteral(" mm");
}

QRectF PlanExtentMm(const HornPlan& plan) {
    const double left = std::floor(-MarginMm);
    const double right = std::ceil(std::max(plan.lengthMm + MarginMm, left + LegendWidthMm));
    const double low = std::floor(-plan.maxHalfHeightMm - BelowRoomMm);
    const double high = std::ceil(plan.maxHalfHeightMm + LabelGapMm + LabelRoomMm);
    return QRectF(left, low, right - left, high - low);
}

void PaintPlan(QPainter& painter, const HornPlan& plan, const QRectF& visibleMm) {
    if (plan.wall.size() < 2)
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    QPen pen(Qt::black, LineWidthMm, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin);
    painter.setPen(pen);

    QPolygonF wall;
    wall.reserve(static_cast<qsizetype>(plan.wall.size()));
    for (const PlanPoint& p : plan.wall)
        wall << QPointF(p.x, p.y);
    painter.drawPolyline(wall);
    QPainterPath mirror(QPointF(plan.wall.front().x, -plan.wall.front().y));
    for (const PlanPoint& p : plan.wall)
        mirror.lineTo(p.x, -p.y);
    painter.drawPath(mirror);

    QPen axis = pen;
    axis.setDashPattern({40, 10, 5, 10}); // dash-dot, in line widths
    painter.setPen(axis);
    painter.drawLine(QPointF(-MarginMm / 2, 0), QPointF(plan.lengthMm + MarginMm / 2, 0));
    painter.setPen(pen);

    // The stations: a line across the horn, a leader up to the labels, the label upward.
    const double labelBase = plan.maxHalfHeightMm + LabelGapMm;
    for (const PlanPoint& s : Stations(plan)) {
        if (s.x < visibleMm.left() - LabelRoomMm || s.x > visibleMm.right() + LabelRoomMm)
            continue;
        painter.drawLine(QPointF(s.x, -s.y), QPointF(s.x, s.y));
        const bool mouth = s.x >= plan.lengthMm;
        if (!mouth && s.x > plan.lengthMm - CloseStationMm)
            continue;
        QPen leader = pen;
        leader.setDashPattern({5, 5});
        painter.setPen(leader);
        painter.drawLine(QPointF(s.x, s.y), QPointF(s.x, labelBase - 1));
        painter.setPen(pen);
        // The glyphs stand left of the baseline: shift it so they centre on the mark.
        DrawTextMm(painter, QPointF(s.x + TextHeightMm * 0.35, labelBase),
                   StationLabel(plan.request.section, s.x, s.y), TextHeightMm, 90, true);
    }

    const double below = -plan.maxHalfHeightMm;
    paintScaleBar(painter, QPointF(0, below - 12));
    const QStringList lines = legend(plan);
    for (qsizetype i = 0; i < lines.size(); ++i)
        DrawTextMm(painter, QPointF(0, below - 20 - 5.5 * static_cast<double>(i)), lines[i],
                   TextHeightMm, 0, true);
    painter.restore();
}

} // namespace plans
