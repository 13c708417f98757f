// Group delay from the unwrapped phase lag by finite differences.
#include "GroupDelay.h"

#include <algorithm>
#include <cmath>

namespace engine {

void ComputeGroupDelay(ResultRows& rows, int points) {
    // The clamp keeps the index loops inside the arrays.
    const int n = std::clamp(points, 0, MaxPoints);
    if (n < 2) {
        rows.GroupDelay.fill(0);
        return;
    }
    std::array<double, MaxPoints> lag{};
    lag[0] = rows.Phi_a[0];
    for (int i = 1; i < n; ++i) {
        // remainder returns a value in [−180, 180]. For example, 170° followed by −170° gives a
        // step of 20°, not −340°.
        double step = std::remainder(rows.Phi_a[i] - rows.Phi_a[i - 1], 360.0);
        // This maps the one tie into (−180°, 180°].
        if (step == -180)
            step = 180;
        lag[i] = lag[i - 1] + step;
    }
    for (int i = 0; i < n; ++i) {
        // The ends use the one neighbour they have.
        const int a = std::max(i - 1, 0);
        const int b = std::min(i + 1, n - 1);
        const double df = rows.f[b] - rows.f[a];
        // A zero or falling frequency step gives 0 instead of a division by it.
        rows.GroupDelay[i] = df > 0 ? (lag[b] - lag[a]) / (360 * df) * 1000 : 0;
    }
    // Rows beyond the run are cleared.
    std::fill(rows.GroupDelay.begin() + n, rows.GroupDelay.end(), 0.0);
}

} // namespace engine
