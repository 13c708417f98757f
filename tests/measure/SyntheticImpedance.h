// Impedance curves of made-up drivers with known parameters, sampled with seeded noise, for
// the fit's tests and benchmark.
#pragma once

#include <string>

#include "ImpedanceModel.h"
#include "Measurement.h"

namespace measuretest {

struct SyntheticDriver {
    const char* name;
    double Re, fs, Qms, Qes;
    double Vas; // [l]
    double Sd;  // [cm²]
    double K, n;

    // Mms [g] from Vas and Sd, with the air and π of the program's driver model.
    double Mms() const;
    // The driver in free air, with `grams` added to its cone, in a closed box of `litres`.
    measure::ImpedanceModel freeAir() const;
    measure::ImpedanceModel withMass(double grams) const;
    measure::ImpedanceModel inBox(double litres) const;
};

// Four drivers of different kinds: a 15" PA woofer, an 8" woofer, a small full-range and a
// high-Q woofer.
inline const SyntheticDriver PaWoofer15{
    "15-inch PA woofer", 5.3, 38, 6.5, 0.32, 180, 855, 0.02, 0.72};
inline const SyntheticDriver Woofer8{"8-inch woofer", 5.6, 33, 3.2, 0.45, 35, 220, 0.01, 0.7};
inline const SyntheticDriver SmallFullRange{
    "small full-range", 3.2, 95, 2.4, 0.62, 2.4, 50, 0.004, 0.75};
inline const SyntheticDriver HighQWoofer{"high-Q woofer", 6.4, 28, 9, 1.2, 95, 350, 0.015, 0.68};

struct CurveOptions {
    bool phase = true;
    unsigned seed = 1;
    double noise = 0.01; // standard deviation of the relative noise on |Z| (and of the phase [rad])
    double fLow = 10, fHigh = 20000;
    int points = 300; // on a log grid
    std::string path = "driver.zma";
};

// `model` sampled over a log grid, |Z| times (1 + noise·N(0,1)), the phase plus noise·N(0,1).
measure::Measurement SampledCurve(const measure::ImpedanceModel& model,
                                  const CurveOptions& options);

// The lines of a ZMA file of `curve`: frequency, |Z| and the phase where it has one.
std::string ZmaText(const measure::Measurement& curve);

} // namespace measuretest
