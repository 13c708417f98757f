// The physics a run used, as every output names it.
#include "RunPhysics.h"

#include "NumberFormat.h"

namespace model {

std::string DescribePhysics(const RunPhysics& physics) {
    if (physics.model != engine::PhysicsModel::Physical)
        return "classic model";
    return "physical model, " + engine::FormatGeneral(physics.temperatureC) + " °C";
}

} // namespace model
