// The physical model's own pieces: the air of a run, the exact radiation and on-axis pressure
// of a baffled piston, the cone's mass without its air load and the inner end correction of a
// tube. The classic model does not use them.
#pragma once

#include <complex>

#include "ModelConstants.h"
#include "SimulationInput.h"

namespace engine {

// The air of a run: ClassicAir for the classic model, the air at temperatureC for the
// physical one.
Air AirOf(const SimulationInput& input);

// Struve function of order 1, H1(x) = (2/π)·∫₀^{π/2} sin(x·cos θ)·sin²θ dθ, for x ≥ 0,
// absolute error below 1e-10 over the whole range.
//   0 ≤ x < 20: the power series Σ_{k≥0} (−1)^k (x/2)^{2k+2} / (Γ(k+3/2)·Γ(k+5/2)), summed
//     until a term falls below 1e-17 of the sum (at most 60 terms; 45 at x = 20, where the
//     cancellation of the alternating terms costs about 8 of the 16 digits).
//   x ≥ 20: the asymptotic form H1(x) = Y1(x) + (1/π)·Σ_{k=0}^{9} Γ(k+1/2)/Γ(3/2−k)·(x/2)^{−2k}
//     (10 terms: 2, 2/x², −6/x⁴, 90/x⁶, …; each term is the one before times
//     −(2k−1)(2k+1)/x²), with Y1 = std::cyl_neumann(1, x); its error is below 1e-10 at x = 20
//     and falls with x.
double StruveH1Exact(double x);

// Acoustic radiation impedance [Pa·s/m³] of a rigid piston of radius a [m] and area A [m²] in
// an infinite baffle at wave number k: (ρc/A)·[1 − J1(2ka)/(ka) + j·H1(2ka)/(ka)], with
// J1 = std::cyl_bessel_j and H1 = StruveH1Exact.
std::complex<double> BaffledPistonImpedance(double a, double A, double k, const Air& air);

// The exact on-axis pressure [Pa] at distance r [m] of a baffled piston of area A [m²] driven
// by the volume velocity q [m³/s], with the placement weight w:
// w·ρc·(q/A)·(e^{−jkr} − e^{−jk√(r² + A/π)}), the propagation phase included.
std::complex<double> BaffledPistonPressure(double w, std::complex<double> q, double A, double r,
                                           double k, const Air& air);

// The moving mass [kg] of `pieces` equal cones of total area Sd without the air load their
// free-air resonance included: Mms − pieces·16ρa³/3 (both sides of a baffled piston of the
// radius a of one cone), never below 0.
double ConeMassWithoutAirLoad(double Mms, double Sd, int pieces, const Air& air);

// The inner end correction of a tube of radius a: 0.85·a, the mass of the air at an end that
// opens into an enclosed space.
inline constexpr double InnerEndCorrection = 0.85;

} // namespace engine
