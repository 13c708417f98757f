// horn.dxf: the plan as CAD data in millimetres, one layer per kind of line.
#pragma once

#include <string>

#include "HornPlan.h"

namespace plans {

// The layers of horn.dxf.
inline constexpr const char* WallLayer = "HORN-WALL";          // the wall curve
inline constexpr const char* MirrorLayer = "HORN-WALL-MIRROR"; // its mirror about the axis
inline constexpr const char* SidePanelLayer = "SIDE-PANEL";    // rectangular section only
inline constexpr const char* AxisLayer = "AXIS";

// The bytes of horn.dxf (AutoCAD 2000 text, $INSUNITS 4 = millimetres): the wall as one
// polyline with exactly the points of HornPlan::wall, its mirror, the side panel's outline as
// a closed polyline (rectangular section) and the axis from the throat to the mouth. Written
// by dxflib through a temporary file. Empty, with `error` set, when that file fails.
std::string PlanDxfBytes(const HornPlan& plan, std::string& error);

} // namespace plans
