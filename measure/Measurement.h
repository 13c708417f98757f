// A measured curve: a loudspeaker's response (FRD) or its electrical impedance (ZMA).
#pragma once

#include <string>
#include <vector>

namespace measure {

enum class MeasurementKind {
    Response,  // FRD: level [dB], phase [degrees]
    Impedance, // ZMA: |Z| [Ω], phase [degrees]
};

struct Measurement {
    MeasurementKind kind = MeasurementKind::Response;
    std::string path;          // the file it was read from, as given
    std::vector<double> f;     // [Hz], rising strictly
    std::vector<double> value; // level [dB] or |Z| [Ω], one per frequency
    std::vector<double> phase; // [degrees], one per frequency, or empty: the file had none

    bool hasPhase() const { return !phase.empty(); }
    // The file's name without its folder, as a legend names the curve.
    std::string name() const;
};

} // namespace measure
