// The physical model's own pieces: air, exact piston radiation, cone mass, end correction.
#include "PhysicalModel.h"

#include <cmath>
#include <numbers>

namespace engine {

namespace {

// Only the series limit, the two term counts and the stopping ratio set where and how far
// StruveH1Exact sums; changing SeriesLimit moves the switch between its two forms.
constexpr double Pi = std::numbers::pi;
constexpr double SeriesLimit = 20;  // StruveH1Exact: series below, asymptotic form above
constexpr int SeriesMaxTerms = 60;  // enough for x < 20 (45 terms at x = 20)
constexpr int AsymptoticTerms = 10; // error below 1e-10 for x ≥ 20

} // namespace

Air AirOf(const SimulationInput& input) {
    return input.model == PhysicsModel::Physical ? AirAtTemperature(input.temperatureC)
                                                 : ClassicAir;
}

double StruveH1Exact(double x) {
    if (x < SeriesLimit) {
        // First term (x/2)²/(Γ(3/2)·Γ(5/2)) = 2x²/(3π); each next one times
        // −(x/2)²/((k+3/2)(k+5/2)).
        const double quarterSquare = x * x / 4;
        double term = 2 * x * x / (3 * Pi);
        double sum = term;
        for (int k = 0; k < SeriesMaxTerms; ++k) {
            term *= -quarterSquare / ((k + 1.5) * (k + 2.5));
            sum += term;
            // At x = 0 every term is 0 and 0 < 0 never holds, so all 60 passes run and the result
            // is 0.
            if (std::fabs(term) < 1e-17 * std::fabs(sum))
                break;
        }
        return sum;
    }
    // The first asymptotic term is Γ(1/2)/Γ(3/2) = 2. At k = 0 the factor is +1/x², giving 2/x²
    // (0.005 at x = 20); at k = 1 it is −3/x², giving −6/x⁴.
    double term = 2;
    double sum = term;
    // The loop runs nine times, so the first term plus nine more make the ten terms.
    for (int k = 0; k < AsymptoticTerms - 1; ++k) {
        term *= -(2.0 * k - 1) * (2.0 * k + 1) / (x * x);
        sum += term;
    }
    return std::cyl_neumann(1.0, x) + sum / Pi;
}

std::complex<double> BaffledPistonImpedance(double a, double A, double k, const Air& air) {
    const double ka = k * a;
    const double z0 = air.density * air.soundSpeed / A;
    // For example, ρ = 1.2, c = 343 and A = 0.01 give z0 = 411.6/0.01 = 41160 before the bracketed
    // factors.
    return {z0 * (1 - std::cyl_bessel_j(1.0, 2 * ka) / ka), z0 * StruveH1Exact(2 * ka) / ka};
}

std::complex<double> BaffledPistonPressure(double w, std::complex<double> q, double A, double r,
                                           double k, const Air& air) {
    // A/π is the piston's radius squared, so edge is the distance from the field point to the
    // piston's rim.
    const double edge = std::sqrt(r * r + A / Pi);
    const std::complex<double> phases = std::polar(1.0, -k * r) - std::polar(1.0, -k * edge);
    return w * air.density * air.soundSpeed * (q / A) * phases;
}

double ConeMassWithoutAirLoad(double Mms, double Sd, int pieces, const Air& air) {
    // Zero or negative piece counts are treated as one cone.
    const int n = pieces > 0 ? pieces : 1;
    const double a = std::sqrt(Sd / n / Pi);
    // For example, Sd = 0.02 m², one piece and ρ = 1.2 give a ≈ 0.0798 m and a³ ≈ 5.08e-4, so the
    // air load is about 0.00325 kg.
    const double airLoad = n * 16 * air.density * a * a * a / 3;
    return Mms > airLoad ? Mms - airLoad : 0.0;
}

} // namespace engine
