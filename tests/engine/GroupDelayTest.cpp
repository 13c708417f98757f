// Group delay and impedance phase of the rows, against analytic responses.
#include "GroupDelay.h"
#include "EngineTestInputs.h"
#include "Simulation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>

namespace {

constexpr double Pi = 3.14159265358979323846;

// 169 points from 10 Hz to 20 kHz, as a full run has them, with the lag of `response`.
template <typename Response> engine::ResultRows rowsOf(Response response, int points = 169) {
    engine::ResultRows rows;
    for (int i = 0; i < points; ++i) {
        const double f = 10 * std::pow(2000.0, i / 168.0);
        rows.f[i] = f;
        rows.Phi_a[i] = -std::arg(response(2 * Pi * f)) * 180 / Pi;
    }
    return rows;
}

} // namespace

TEST(GroupDelay, APureDelayGivesItsDelayAtEveryPointThroughThePhaseWraps) {
    // 0.4 ms: the phase wraps eight times up to 20 kHz, each step between points stays below
    // 180° (a longer delay on this grid cannot be told from its aliases at the top).
    const double T = 0.0004;
    engine::ResultRows rows = rowsOf([T](double w) { return std::polar(1.0, -w * T); });
    engine::ComputeGroupDelay(rows, 169);
    for (int i = 0; i < 169; ++i)
        EXPECT_NEAR(rows.GroupDelay[i], 0.4, 1e-9) << rows.f[i]; // differences of a line
    EXPECT_EQ(rows.GroupDelay[169], 0);
}

TEST(GroupDelay, ASecondOrderHighPassFollowsItsClosedForm) {
    const double w0 = 2 * Pi * 60, Q = 2; // a sharp peak at 60 Hz
    const auto H = [&](double w) {
        const std::complex<double> s(0, w);
        return s * s / (s * s + s * w0 / Q + w0 * w0);
    };
    engine::ResultRows rows = rowsOf(H);
    engine::ComputeGroupDelay(rows, 169);
    int peak = 0;
    for (int i = 0; i < 169; ++i) {
        const double w = 2 * Pi * rows.f[i];
        const double exact = (w0 / Q) * (w0 * w0 + w * w) /
                             (std::pow(w0 * w0 - w * w, 2) + std::pow(w * w0 / Q, 2)) * 1000;
        // Central differences over a step of 4.6 % in frequency: within 2 % of the peak delay
        // (one-sided at the ends, where the delay is small).
        EXPECT_NEAR(rows.GroupDelay[i], exact, 0.02 * 10.8) << rows.f[i];
        if (rows.GroupDelay[i] > rows.GroupDelay[peak])
            peak = i;
    }
    // The peak stays at the resonance: no smoothing moves it.
    EXPECT_NEAR(rows.f[peak], 60, 60 * 0.05);
}

TEST(GroupDelay, TooFewPointsGiveNoDelay) {
    engine::ResultRows rows = rowsOf([](double w) { return std::polar(1.0, -w * 0.001); });
    rows.GroupDelay.fill(7);
    engine::ComputeGroupDelay(rows, 1);
    EXPECT_EQ(rows.GroupDelay[0], 0);
    engine::ComputeGroupDelay(rows, 2);
    EXPECT_NEAR(rows.GroupDelay[0], 1, 1e-9);
    EXPECT_NEAR(rows.GroupDelay[1], 1, 1e-9);
}

// The impedance's phase of a driver in a closed volume: inductive below the resonance,
// capacitive above, through zero where |Z| peaks. A short closed horn (1 cm) behind the
// cone acts as the box.
TEST(ImpedancePhase, ClosedBoxCrossesZeroAtItsImpedancePeak) {
    const engine::SimulationResult r =
        engine::Simulate(enginetest::FormInput([](model::FormState& s) {
            s.CBMundGeschl = true;
            s.Editl1 = "0.01";
        }));
    ASSERT_FALSE(r.refused);
    const engine::ResultRows& rows = r.rows;
    int peak = 1;
    while (peak + 1 < r.pointCount && rows.Zel[peak + 1] > rows.Zel[peak])
        ++peak;
    ASSERT_LT(peak + 1, r.pointCount);
    ASSERT_GT(rows.Zel[peak], 1.5 * rows.Zel[0]); // a clear resonance
    EXPECT_GT(rows.ZelPhase[peak - 1], 0);
    EXPECT_LT(rows.ZelPhase[peak + 1], 0);
    // On a 4.6 % grid the peak point lies within half a step of the zero crossing.
    EXPECT_LT(std::abs(rows.ZelPhase[peak]), 30);
    for (int i = 0; i < peak - 2; ++i)
        EXPECT_GT(rows.ZelPhase[i], 0) << rows.f[i];
}
