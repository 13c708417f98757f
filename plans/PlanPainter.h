// The drawing of a horn plan on a painter in millimetres: wall, mirror, axis, stations, scale.
#pragma once

#include <QPainter>
#include <QRectF>
#include <QString>

#include "HornPlan.h"

namespace plans {

// The drawing's line width [mm].
inline constexpr double LineWidthMm = 0.3;

// Paints the drawing of `plan` — the wall curve, its mirror, the axis, the station marks
// every 50 mm with their distance and height, the 100 mm scale bar — with the painter's
// coordinates in millimetres (x along the axis from the throat, y the distance from the axis,
// upward), the part `visibleMm` of the drawing being the one that matters (tiles, preview).
// The one drawing routine of the SVG, the PDF tiles and the program's preview. The wall is
// painted first and is the drawing's first polyline (the SVG writer names it by that).
void PaintPlan(QPainter& painter, const HornPlan& plan, const QRectF& visibleMm);

// The drawing's extent in millimetres, marks and labels included, on whole millimetres:
// left() and right() along the axis, top() the lowest y and bottom() the highest (y up).
QRectF PlanExtentMm(const HornPlan& plan);

// The section in words: "rect section, width 400.0 mm", "round section".
QString SectionText(const PlanRequest& request);

// The label of a station: its distance from the throat and the height there, wall to wall
// (rectangular and square sections) or the diameter (round), e.g. "150 mm: wall to wall
// 234.5 mm".
QString StationLabel(Section section, double xMm, double halfHeightMm);

} // namespace plans
