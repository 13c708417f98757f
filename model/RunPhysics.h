// The physics a run used, as every output names it.
#pragma once

#include <string>

#include "InputChoices.h"

namespace model {

// The model of a run and the air temperature of the physical one.
struct RunPhysics {
    engine::PhysicsModel model = engine::PhysicsModel::Classic;
    double temperatureC = 20;
    bool operator==(const RunPhysics&) const = default;
};

// How the outputs name it: "classic model", "physical model, 25 °C" (UTF-8).
std::string DescribePhysics(const RunPhysics& physics);

} // namespace model
