// horn.svg: the plan drawn full size as SVG, its wall curve named "horn-wall".
#pragma once

#include <string>

#include "HornPlan.h"

namespace plans {

// The id of the wall curve's element in horn.svg.
inline constexpr const char* WallElementId = "horn-wall";

// The bytes of horn.svg: width and height in millimetres and a viewBox of the same size, so
// one user unit is one millimetre; the drawing's y axis points up through a group transform,
// so the wall's points are (x, y) as in HornPlan::wall. Needs a QGuiApplication (fonts).
// Empty, with `error` set, when the generated document is not as expected.
std::string PlanSvgBytes(const HornPlan& plan, const std::string& title, std::string& error);

} // namespace plans
