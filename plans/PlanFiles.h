// The files of a building plan: horn.svg (1:1), horn.pdf (1:1 tiled on paper, with an
// overview and the cut list), horn.dxf (CAD, millimetres) and cutlist.csv.
#pragma once

#include <string>

#include <QPainter>
#include <QRectF>

#include "HornPlan.h"

namespace plans {

// Paints the drawing of `plan` — the wall curve, its mirror, the axis, the station marks
// every 50 mm with their distance and height, the 100 mm scale bar — with the painter's
// coordinates in millimetres (x along the axis from the throat, y the distance from the axis,
// upward), the part `visibleMm` of the drawing being the one that matters (tiles, preview).
// The one drawing routine of the SVG, the PDF tiles and the program's preview.
void PaintPlan(QPainter& painter, const HornPlan& plan, const QRectF& visibleMm);

// The drawing's extent in millimetres, marks and labels included.
QRectF PlanExtentMm(const HornPlan& plan);

// Writes the four files into `folder` (created when missing) as one result: all are written
// beside their names and renamed into place, or none is. Needs a QGuiApplication (fonts).
// Returns "" or an error naming the path and the reason.
std::string WritePlanFiles(const HornPlan& plan, const std::string& folder,
                           const std::string& projectName);

} // namespace plans
