// The files of a building plan: horn.svg (1:1), horn.pdf (1:1 tiled on paper, with an
// overview and the cut list), horn.dxf (CAD, millimetres) and cutlist.csv.
#pragma once

#include <string>

#include "HornPlan.h"
#include "PlanPainter.h"
#include "SafeWrite.h"

namespace plans {

// The names of the four files in the plan's folder.
inline constexpr const char* PlanFileNames[] = {"horn.svg", "horn.pdf", "horn.dxf", "cutlist.csv"};

// Writes the four files into `folder` (created when missing) as one result: all are written
// beside their names and renamed into place, or none is. Needs a QGuiApplication (fonts).
// Returns "" or an error naming the path and the reason. `calls`: the file system's calls.
std::string WritePlanFiles(const HornPlan& plan, const std::string& folder,
                           const std::string& projectName,
                           engine::FileCalls& calls = engine::SystemFileCalls());

} // namespace plans
