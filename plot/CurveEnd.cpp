// Why a slot's run ended where it did.
#include "CurveEnd.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "CurveGeometry.h"
#include "NumberFormat.h"

namespace plot {

namespace {

// Equal but for the rounding of the few operations that gave either value.
bool same(double a, double b) {
    // The tolerance is relative to b, so when b is 0 only an exact 0 counts as the same.
    return std::fabs(a - b) <= 1e-9 * std::fabs(b);
}

} // namespace

CurveEnd ClassifyCurveEnd(const engine::ResultRows& rows, double FmaxEff,
                          engine::UpperLimitCause cause) {
    const int last = LastDrawnPoint(rows, FmaxEff);
    // A last point clearly below FmaxEff means the run stopped at its point limit before reaching
    // its frequency limit: f = 2000 with FmaxEff = 2263.7 gives PointLimit; otherwise the cause of
    // FmaxEff decides.
    if (rows.f[last] < FmaxEff && !same(rows.f[last], FmaxEff))
        return CurveEnd::PointLimit;
    switch (cause) {
    case engine::UpperLimitCause::SimulationRange:
        return CurveEnd::RangeEnd;
    case engine::UpperLimitCause::HornLength:
        return CurveEnd::HornSegments;
    default:
        return CurveEnd::ModelLimit;
    }
}

double CurveEndFrequency(const engine::ResultRows& rows, double FmaxEff) {
    // LastDrawnPoint may return the first point above FmaxEff, so the smaller of the two is taken.
    return std::min(FmaxEff, rows.f[LastDrawnPoint(rows, FmaxEff)]);
}

std::string CurveEndReason(CurveEnd end) {
    // In the order of CurveEnd.
    static constexpr std::array<const char*, 4> reasons{
        "above, the mouth, a duct or a chamber is too large",
        "above, the horn's segments are too long",
        "the simulation's frequency range ends there",
        "a run computes at most 169 points",
    };
    // at() throws std::out_of_range for a value outside the four enumerators.
    return reasons.at(static_cast<std::size_t>(end));
}

std::string FrequencyText(double f) {
    if (!(f > 0) || !std::isfinite(f))
        return engine::FormatGeneral(f) + " Hz";
    // Rounds to a step of 10^(floor(log10 f) − 2): 47.26 gives a step of 0.1 and "47.3 Hz"; 999.7
    // rounds to 1000 and so becomes "1 kHz", because the test comes after rounding.
    const double digits = std::floor(std::log10(f)) - 2;
    const double scale = std::pow(10.0, digits);
    const double rounded = std::round(f / scale) * scale;
    if (rounded >= 1000)
        return engine::FormatPicture(rounded / 1000, "0.##") + " kHz";
    return engine::FormatPicture(rounded, "0.######") + " Hz";
}

} // namespace plot
