// The files of a building plan (to be written).
#include "PlanFiles.h"

namespace plans {

void PaintPlan(QPainter&, const HornPlan&, const QRectF&) {}

QRectF PlanExtentMm(const HornPlan& plan) {
    return QRectF(0, -plan.maxHalfHeightMm, plan.lengthMm, 2 * plan.maxHalfHeightMm);
}

std::string WritePlanFiles(const HornPlan&, const std::string& folder, const std::string&) {
    return "cannot write the plan into " + folder + ": not built yet";
}

} // namespace plans
