// Acoustic element impedances of one frequency point.
#include "ElementImpedances.h"

#include <cmath>
#include <numbers>

#include "ModelConstants.h"
#include "PhysicalModel.h"
#include "Radiation.h"

namespace engine {

namespace {

// Zv(V) = κP0/(jωV) = −j·κP0/(ω·V): an enclosed air volume.
Complex volumeImpedance(double V, double omega) {
    return {0, -AirStiffness / (omega * V)};
}

Complex mechanical(const DriverModel& d, double omega) {
    return {d.Rms, omega * d.Mms - 1 / (omega * d.Cms)};
}

// Attachment points and presence flags, the same in both models.
void setAttachments(const SimulationInput& in, const Enclosure& en, NetworkElements& e) {
    e.iT1 = en.iT1;
    e.iT2 = en.iT2;
    e.iAK = en.iAK;
    e.iET = en.iET;
    // Every mode but "Without" stamps driver 2's cone, no selection too (unlike HasDriver2).
    e.driver2Present = in.driver2Mode != Driver2Mode::Without;
    e.absorberPresent = in.CBAK;
    e.extraTunnelPresent = in.CBET;
    e.mouthClosed = in.mouthClosed;
}

// The radius of one of the PositionFactor tubes of total area A side by side.
double tubeRadius(double A, int PF) {
    return std::sqrt(A / PF / std::numbers::pi);
}

// The factors that make a symmetric section of a uniform tube of length dx exact at wave
// number k: its two half-masses become j·Z0·tan(k·dx/2) (the mass reactance times
// tan(θ/2)/(θ/2), θ = k·dx) and its volume −j·Z0/sin(k·dx) (the volume's impedance times
// θ/sin θ). Both are 1 for θ → 0; the model stays below θ ≈ 0.63, far from sin θ = 0.
struct SectionFactors {
    double mass = 1, volume = 1;
};

SectionFactors sectionFactors(double theta) {
    if (!(theta > 1e-6))
        return {};
    return {std::tan(theta / 2) / (theta / 2), theta / std::sin(theta)};
}

// A series impedance with its reactance scaled by the section's mass factor.
Complex scaledMass(double R, double X, const SectionFactors& s) {
    return {R, X * s.mass};
}

// The physical model: the air of the run, exact piston radiation, the cone's mass without its
// air load, symmetric sections for every segment and inner end corrections of the tubes.
void physicalElements(const SimulationInput& in, const DriverParameters& drivers,
                      const Contour& contour, const Enclosure& en, double omega,
                      NetworkElements& e) {
    const Air air = AirOf(in);
    const double k = omega / air.soundSpeed;
    const double rhoOmega = air.density * omega;
    auto volume = [&](double V) { return Complex(0, -air.stiffness / (omega * V)); };
    const double L = in.L;
    const double dx = L * 0.01;
    const int PF = in.PositionFactor;

    // The cones carry their own mass; the acoustic loads of both sides come from the network.
    auto cone = [&](const DriverModel& d) {
        const double Sd = d.data.Sd;
        const double Mmd = ConeMassWithoutAirLoad(d.Mms, Sd, d.data.Stk * PF, air);
        return Complex(d.Rms, omega * Mmd - 1 / (omega * d.Cms)) / (Sd * Sd);
    };
    e.Zm1Acoustic = cone(drivers.driver1);
    e.Zm2Acoustic = cone(drivers.driver2);

    const double mouthArea = contour.ContourArea[100];
    e.Zr_M = BaffledPistonImpedance(std::sqrt(mouthArea / std::numbers::pi), mouthArea, k, air);
    e.Zr_T2 =
        in.CBRK2 ? Complex() : BaffledPistonImpedance(drivers.a2, drivers.driver2.data.Sd, k, air);
    e.Zr_BR = BaffledPistonImpedance(en.rBR, en.ABR, k, air);
    e.Zr_ET = BaffledPistonImpedance(en.rET, en.AET, k, air);

    // Horn segment n between contour points n and n+1 as a frustum (radius linear in x): mass
    // ρ·dx/√(An·An+1) and volume dx·(An + √(An·An+1) + An+1)/3, both exact for a conical
    // piece, scaled by the factors of an exact uniform section. Its mass is split in halves
    // around its volume: loop n carries the second half of segment n and the first of segment
    // n+1, the mouth loop the last half, and the throat's first half goes to the loop that
    // feeds the throat. A branch at point m joins at the volume of segment m, dx/2 further in.
    const SectionFactors horn = sectionFactors(k * dx);
    std::array<Complex, 100> whole{};
    for (int n = 0; n < 100; ++n) {
        const double A0 = contour.ContourArea[n];
        const double A1 = contour.ContourArea[n + 1];
        const double mean = std::sqrt(A0 * A1);
        const double xMid = contour.ContourX[n] + dx / 2;
        const double beta = in.beta1 + (in.beta2 - in.beta1) * xMid / L;
        whole[n] = scaledMass(beta * dx / mean * omega / 628, rhoOmega * dx / mean, horn);
        e.Zc_h[n] = horn.volume * volume(dx * (A0 + mean + A1) / 3);
    }
    for (int n = 0; n < 99; ++n)
        e.Zs_h[n] = 0.5 * (whole[n] + whole[n + 1]);
    e.Zs_h[99] = 0.5 * whole[99];

    // Chambers as ducts of 50 symmetric sections: the first half-mass moves with the cone.
    const double RVK = in.betaVK * (en.LVK * en.LVK) / en.VVK * omega / 628;
    const double RRK = in.betaRK * (en.LRK * en.LRK) / en.VRK * omega / 628;
    const SectionFactors front = sectionFactors(k * en.LVK / 50);
    const SectionFactors rear = sectionFactors(k * en.LRK / 50);
    e.Zs_VK = scaledMass(0.02 * RVK, rhoOmega * 0.02 * (en.LVK * en.LVK) / en.VVK, front);
    e.Zc_VK = front.volume * volume(en.VVK / 50);
    e.Zs_RK = scaledMass(0.02 * RRK, rhoOmega * (en.LRK * en.LRK) / (50 * en.VRK), rear);
    e.Zc_RK = rear.volume * volume(en.VRK / 50);
    e.Zm1Acoustic += 0.5 * (e.Zs_VK + e.Zs_RK);

    // Tubes: the acoustic length is the built one plus the inner end correction 0.85·a of a
    // real port or tunnel (not of the substitutes of switched-off parts, nor of the cone's
    // front that stands in for the port of a rear-loaded horn); the outer end's mass is in
    // the radiation impedance.
    const bool realPort = in.hornType != HornType::RearLoaded && in.portEntered;
    const double LBR = en.LBR + (realPort ? InnerEndCorrection * tubeRadius(en.ABR, PF) : 0.0);
    const double LAT =
        en.LAT + (en.absorberActive ? InnerEndCorrection * tubeRadius(en.AAT, PF) : 0.0);
    const double LET =
        en.LET + (en.extraTunnelActive ? InnerEndCorrection * tubeRadius(en.AET, PF) : 0.0);
    const double RBR = in.betaBR * en.LBR / en.ABR * omega / 628;
    const double RAT = in.betaAK * en.LAT / en.AAT * omega / 628;
    const double RET = in.betaET * en.LET / en.AET * omega / 628;
    const SectionFactors port = sectionFactors(k * en.LBR / 50);
    e.Zs_BR = scaledMass(0.02 * RBR, rhoOmega * LBR / (50 * en.ABR), port);
    e.Zc_BR = port.volume * volume(en.ABR * en.LBR / 50);
    e.Zs_AT = Complex(RAT, rhoOmega * LAT / en.AAT);
    e.Zc_AK = volume(en.VAK);
    e.Zs_ET = Complex(RET, rhoOmega * LET / en.AET);
    e.Zc_RK2 = volume(en.VRK2);

    e.Zs_VKEnd = 0.5 * e.Zs_VK + (en.iT1 == 0 ? 0.5 * whole[0] : Complex());
    e.Zs_RKEnd = 0.5 * (e.Zs_RK + e.Zs_BR);
    e.Zs_BREnd = 0.5 * e.Zs_BR;
    setAttachments(in, en, e);
}

} // namespace

void ComputeAcousticElements(const SimulationInput& in, const DriverParameters& drivers,
                             const Contour& contour, const Enclosure& en, double omega,
                             NetworkElements& e, SeriesEvaluation series) {
    if (in.model == PhysicsModel::Physical) {
        physicalElements(in, drivers, contour, en, omega, e);
        return;
    }
    const double k = omega / SoundSpeed;
    const double rhoOmega = AirDensity * omega; // jωρ = (0, ρω)
    const double L = in.L;
    const double dx = L * 0.01;

    // Suspensions referred to the acoustic side.
    const double Sd = drivers.driver1.data.Sd;
    const double Sd2 = drivers.driver2.data.Sd;
    const Complex Zm1 = mechanical(drivers.driver1, omega);
    const Complex Zm2 = mechanical(drivers.driver2, omega);
    e.Zm1Acoustic = Zm1 / (Sd * Sd);
    e.Zm2Acoustic = Zm2 / (Sd2 * Sd2);

    // Radiation of the openings.
    const double rM = std::sqrt(in.AM / ModelPi);
    e.Zr_M = RadiationImpedance(rM, contour.ContourArea[100], k, series);
    e.Zr_T2 = in.CBRK2 ? Complex() : RadiationImpedance(drivers.a2, Sd2, k, series);
    e.Zr_BR = RadiationImpedance(en.rBR, en.ABR, k, series);
    e.Zr_ET = RadiationImpedance(en.rET, en.AET, k, series);

    // Damping resistances, growing in proportion to ω.
    for (int n = 0; n < 100; ++n) {
        const double A = contour.ContourArea[n];
        const double Rh =
            (in.beta1 + (in.beta2 - in.beta1) * contour.ContourX[n] / L) * dx / A * omega / 628;
        e.Zs_h[n] = Complex(Rh, rhoOmega * dx / A);
        e.Zc_h[n] = volumeImpedance(A * dx, omega);
    }
    const double RVK = in.betaVK * (en.LVK * en.LVK) / en.VVK * omega / 628;
    const double RRK = in.betaRK * (en.LRK * en.LRK) / en.VRK * omega / 628;
    const double RBR = in.betaBR * en.LBR / en.ABR * omega / 628;
    const double RAT = in.betaAK * en.LAT / en.AAT * omega / 628;
    const double RET = in.betaET * en.LET / en.AET * omega / 628;

    e.Zs_VK = Complex(0.02 * RVK, rhoOmega * 0.02 * (en.LVK * en.LVK) / en.VVK);
    e.Zc_VK = Complex(0, -50 * AirStiffness / (omega * en.VVK));
    e.Zs_RK = Complex(0.02 * RRK, rhoOmega * (en.LRK * en.LRK) / (50 * en.VRK));
    e.Zc_RK = volumeImpedance(en.VRK / 50, omega);
    e.Zs_BR = Complex(0.02 * RBR, rhoOmega * en.LBR / (50 * en.ABR));
    e.Zc_BR = volumeImpedance(en.ABR * en.LBR / 50, omega);
    e.Zs_AT = Complex(RAT, rhoOmega * en.LAT / en.AAT);
    e.Zc_AK = volumeImpedance(en.VAK, omega);
    e.Zs_ET = Complex(RET, rhoOmega * en.LET / en.AET);
    e.Zc_RK2 = volumeImpedance(en.VRK2, omega);
    e.Zs_VKEnd = e.Zs_VK;
    e.Zs_RKEnd = e.Zs_RK;
    e.Zs_BREnd = e.Zs_BR;
    setAttachments(in, en, e);
}

} // namespace engine
