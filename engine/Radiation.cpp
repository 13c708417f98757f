// Radiation of a rigid circular piston in an infinite baffle.
#include "Radiation.h"

#include <cmath>

#include "ModelConstants.h"
#include "SeriesFunctions.h"

namespace engine {

Complex RadiationImpedance(double a, double A, double k, SeriesEvaluation evaluation) {
    double ka = k * a;
    // The impedance uses the fixed AirDensity and SoundSpeed, not a run's Air, so temperature has
    // no effect here.
    double z0 = AirDensity * SoundSpeed / A;
    return {z0 * (1 - Jinc(2 * ka, evaluation)), z0 * StruveH1(2 * ka, evaluation) / ka};
}

double SpaceFactor(double a, double omega, Placement placement) {
    return SpaceWeight(omega * a / SoundSpeed, placement);
}

double SpaceWeight(double ka, Placement placement) {
    if (placement == Placement::Free || placement == Placement::Floor) {
        double ka4 = std::pow(ka, 4.0);
        // At ka = 1, ka4 = 1 and the weight is 0.5 + 0.15 = 0.65.
        return 0.5 + 0.3 * ka4 / (ka4 + 1);
    }
    return 1.0;
}

Complex PistonPressure(double w, Complex q, double A, double r, double k) {
    // 2·|sin(k(edge − r)/2)| is the magnitude of e^{−jkr} − e^{−jk·edge}, which is why the factor
    // 2 appears and the common phase is dropped.
    double s = std::sin((std::sqrt(A / ModelPi + r * r) - r) * k * 0.5);
    double factor = 2 * AirDensity * SoundSpeed * w * s / A;
    // s·(−j·2ρcw)·q/A = (factor·Im q) − j·(factor·Re q)
    return {factor * q.imag(), -factor * q.real()};
}

} // namespace engine
