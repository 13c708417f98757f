// Electrical side of one frequency point: crossover ladders, voice coils, couplings.
#include "CrossoverNetwork.h"

#include <cmath>

#include "ModelConstants.h"

namespace engine {

namespace {

// Series R-L-C of one position.
Complex seriesElement(const SimulationInput& in, int k, double omega) {
    // ElementInvC holds 1/C, so the impedance is R + j(ωL − (1/C)/ω); a zero 1/C drops the
    // capacitor term, which leaves a plain R-L.
    return {in.ElementR[k], omega * in.ElementL[k] - in.ElementInvC[k] / omega};
}

// Lc = KL·f^(nL−1)·(√3 − j)/(2π); ZE = Rdc + jω·Lc.
Complex coilImpedance(const DriverModel& d, double f, double omega) {
    // Lc has phase −30°, so jω·Lc = f·scale·(1 + j√3). The coil adds a resistance KL·f^nL and √3
    // times that as reactance. With KL = 0, ZE is just Rdc.
    const double scale = d.KL * std::pow(f, d.nL - 1);
    const Complex Lc(scale * std::sqrt(3.0) / (2 * ModelPi), -scale / (2 * ModelPi));
    return {d.data.Rdc - omega * Lc.imag(), omega * Lc.real()};
}

} // namespace

void ComputeElectricalElements(const SimulationInput& in, const DriverParameters& drivers, double f,
                               double omega, NetworkElements& e) {
    auto& Z = e.Z;
    // A billion times Rdc is used as an open circuit. It is large but finite, so Divide and the
    // parallel formulas stay finite.
    const double zOpen = 1e9 * drivers.driver1.data.Rdc;
    const double zOpenText = 1e9 * in.RdcText;
    const Complex open(zOpen, 0);
    const Complex jw(0, omega);

    if (!in.ignoreCrossover) {
        for (int k = 1; k <= 4; ++k)
            Z[k] = seriesElement(in, k, omega);

        // Position 5: R, L, C in parallel; an empty position is a wire.
        Complex z5 = open;
        // Parts are folded in one by one with a·b/(a+b), starting from open. If none is set, z5 is
        // still exactly `open` and becomes a wire (0) below.
        if (in.ElementInvC[5] != 0)
            z5 = Complex(0, -in.ElementInvC[5] / omega);
        if (in.ElementL[5] != 0) {
            const Complex zl = jw * in.ElementL[5];
            z5 = Divide(zl * z5, zl + z5);
        }
        if (in.ElementR[5] != 0)
            z5 = Divide(in.ElementR[5] * z5, in.ElementR[5] + z5);
        Z[5] = z5 == open ? Complex() : z5;

        Z[6] = seriesElement(in, 6, omega);

        // Positions 7, 8, 9: three series R-L-C branches in parallel.
        Complex B[3];
        for (int i = 0; i < 3; ++i) {
            const int k = 7 + i;
            Complex b;
            if (in.ElementInvC[k] != 0)
                b = Complex(0, -in.ElementInvC[k] / omega);
            if (in.ElementL[k] != 0)
                b = b + jw * in.ElementL[k];
            if (in.ElementR[k] != 0)
                b = b + in.ElementR[k];
            // An empty branch is open, not a short, so it does not short the others. Only when all
            // three are empty does position 7 become a wire.
            B[i] = b == Complex() ? open : b;
        }
        if (B[0] == open && B[1] == open && B[2] == open)
            Z[7] = Complex();
        else
            Z[7] = Divide(B[0] * B[1] * B[2], B[0] * B[2] + B[0] * B[1] + B[1] * B[2]);

        // Z[8] to Z[12] take the elements of positions 10 to 14.
        for (int k = 8; k <= 12; ++k)
            Z[k] = seriesElement(in, k + 2, omega);
        for (int k = 1; k <= 12; ++k)
            Z[k] = Z[k] / static_cast<double>(in.PositionFactor);
    } else {
        // Without a crossover, odd positions are wires and even positions are opens.
        for (int k = 1; k <= 12; ++k)
            Z[k] = k % 2 == 1 ? Complex() : Complex(zOpenText, 0);
    }
    // This runs after either branch, so it overrides Z[9] in both cases.
    if (in.driver2Mode == Driver2Mode::Without)
        Z[9] = Complex(zOpenText, 0);

    e.ZE1 = coilImpedance(drivers.driver1, f, omega);
    e.ZE2 = coilImpedance(drivers.driver2, f, omega);
    e.Ue = in.Ue;
    // With turnOver set, driver 2's coupling changes sign, which reverses its polarity.
    const double sigma2 = in.turnOver ? -1.0 : 1.0;
    e.coupling1 = drivers.driver1.BxL / drivers.driver1.data.Sd;
    e.coupling2 = sigma2 * drivers.driver2.BxL / drivers.driver2.data.Sd;
}

} // namespace engine
