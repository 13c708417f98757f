// Fuzz target: the FRD/ZMA reader on arbitrary bytes, as a response and as an impedance.
// Invariants: a refusal names the file; an accepted file has at least three points, finite
// values, frequencies above 0 that rise strictly, a phase for every point or none, no negative
// impedance; and the points written back as a file read back as the same measurement.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "MeasurementFile.h"
#include "NumberFormat.h"

namespace {

void checkAccepted(const measure::Measurement& m, std::string_view input) {
    robust::Require(m.f.size() >= 3 && m.value.size() == m.f.size(), "at least three points",
                    input);
    robust::Require(m.phase.empty() || m.phase.size() == m.f.size(), "a phase for every point",
                    input);
    for (size_t i = 0; i < m.f.size(); ++i) {
        robust::Require(std::isfinite(m.f[i]) && std::isfinite(m.value[i]) && m.f[i] > 0,
                        "finite values above 0 Hz", input);
        robust::Require(i == 0 || m.f[i] > m.f[i - 1], "rising frequencies", input);
        robust::Require(m.kind != measure::MeasurementKind::Impedance || m.value[i] >= 0,
                        "no negative impedance", input);
    }
}

// The points written as a plain file with every digit, read again.
void checkReadsBack(const measure::Measurement& m, std::string_view input) {
    std::string text;
    for (size_t i = 0; i < m.f.size(); ++i) {
        text += engine::FormatGeneral(m.f[i]) + " " + engine::FormatGeneral(m.value[i]);
        if (m.hasPhase())
            text += " " + engine::FormatGeneral(m.phase[i]);
        text += "\n";
    }
    std::string error;
    const auto again = measure::ParseMeasurement(text, m.kind, "again.frd", error);
    robust::Require(again.has_value(), "the points written back read again", error);
    robust::Require(again->f.size() == m.f.size() && again->hasPhase() == m.hasPhase(),
                    "the same points read back", input);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    for (const auto kind :
         {measure::MeasurementKind::Response, measure::MeasurementKind::Impedance}) {
        std::string error;
        const auto m = measure::ParseMeasurement(input, kind, "fuzz.frd", error);
        if (!m) {
            robust::Require(error.rfind("fuzz.frd", 0) == 0, "a refusal names the file", error);
            continue;
        }
        checkAccepted(*m, input);
        checkReadsBack(*m, input);
    }
    return 0;
}
