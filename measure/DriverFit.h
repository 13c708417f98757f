// A driver's Thiele/Small parameters fitted from its measured impedance: the free-air curve,
// and for Vas a second curve with an added mass or in a closed box.
#pragma once

#include <optional>
#include <string>

#include "ImpedanceModel.h"
#include "Measurement.h"

namespace measure {

// How Vas is found: not at all, from the resonance with a mass added to the cone, or from
// the resonance in a closed box of known volume.
enum class SecondCurve { None, AddedMass, ClosedBox };

struct DriverFitRequest {
    Measurement freeAir; // the driver in free air
    SecondCurve method = SecondCurve::None;
    Measurement second;   // with the added mass, or in the box
    double addedMass = 0; // [g]
    double boxVolume = 0; // [l]
    double Sd = 0;        // cone area [cm²]; 0: not known
    bool usePhase = true; // fit the phase too where a curve has one
};

struct DriverFitResult {
    bool ok = false;
    std::string error; // why not, naming the file

    ImpedanceModel freeAir;               // the fitted free-air model
    double rmsError = 0;                  // rms misfit of |Z| in free air [%]
    std::optional<ImpedanceModel> second; // the fitted second curve
    double secondRmsError = 0;

    double Re = 0, fs = 0, Qes = 0, Qms = 0, Qts = 0;
    double Z1k = 0, Z10k = 0;  // |voice coil| at 1 kHz and 10 kHz [Ω]
    std::optional<double> Sd;  // [cm²], as given
    std::optional<double> Vas; // [l]
    std::optional<double> Mms; // [g]
    std::optional<double> Cms; // [mm/N]
    // What could not be found, and what it needs ("" when everything was).
    std::string note;
};

// Reads an impedance curve from a ZMA file; nothing, and `error` naming the file (and the
// line), when it cannot be read or holds no impedance.
std::optional<Measurement> ReadImpedanceCurve(const std::string& path, std::string& error);

// Fits the free-air curve, then the second one, and derives the parameters. Vas by added
// mass m: Mms = m/((fs/fs')² − 1), Cms = 1/((2π·fs)²·Mms), Vas = ρc²·Sd²·Cms (needs Sd);
// by a closed box Vb: Vas = Vb·(fc·Qec/(fs·Qes) − 1), and with Sd also Cms and Mms. The
// result is refused (ok false, `error` naming the file) when a curve cannot be fitted, the
// resonance did not move down with the mass or up in the box, or a number is not usable.
DriverFitResult FitDriver(const DriverFitRequest& request);

} // namespace measure
