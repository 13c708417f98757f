// horn.pdf: the plan at 1:1 tiled over sheets of paper, after an overview page and the cut list.
#pragma once

#include <string>

#include "HornPlan.h"

namespace plans {

// The writer's resolution [dots per inch]; the device units of PageToDevice and TileToDevice.
inline constexpr int PdfDpi = 1200;

// The side of the check square on every page [mm].
inline constexpr double CheckSquareMm = 100;

// The bytes of horn.pdf: page 1 the overview (the whole drawing scaled down with the grid of
// tiles) and the cut list (continued on further pages when long), then one page per tile of
// TilePlan, row by row, each with crop and alignment marks, its row and column and the 100 mm
// check square. Needs a QGuiApplication (fonts). Empty, with `error` set, when the writer fails.
std::string PlanPdfBytes(const HornPlan& plan, const std::string& projectName, std::string& error);

} // namespace plans
