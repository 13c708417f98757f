// A QGuiApplication for velmora-sim's drawings: the running one, or one of its own offscreen.
#pragma once

#include <functional>

namespace cli {

// Runs `paint` under the running QGuiApplication, or under one of its own on the offscreen
// platform unless another one is asked for. Without XDG_RUNTIME_DIR, Qt gets a private
// runtime folder of its own instead of warning about the missing one.
void WithGuiApplication(const std::function<void()>& paint);

} // namespace cli
