// Why a slot's run ended where it did, as the plot windows tell it.
#pragma once

#include <string>

#include "ResultRows.h"
#include "Simulation.h"

namespace plot {

// Why a run ended at its last point.
enum class CurveEnd {
    // The run's upper frequency limit FmaxEff set by another part: the mouth (or the extra
    // tunnel's opening) radiates beyond the model's range, or the extra tunnel, the port or a
    // chamber is too long for its segments.
    ModelLimit,
    // FmaxEff = 10·c/L: the horn is solved as 100 segments of L/100, and above this frequency
    // a segment is longer than a tenth of the wavelength.
    HornSegments,
    // The simulation's own frequency range ends there.
    RangeEnd,
    // A run computes at most 169 points; its last one lies below FmaxEff.
    PointLimit,
};

// Why the run of `rows` with the limit FmaxEff, set by `cause`, ended.
CurveEnd ClassifyCurveEnd(const engine::ResultRows& rows, double FmaxEff,
                          engine::UpperLimitCause cause);

// Up to where the run of `rows` holds: FmaxEff, or the last point where the run stopped
// below it.
double CurveEndFrequency(const engine::ResultRows& rows, double FmaxEff);

// The reason in words, as the note under "simulated up to …:" gives it.
std::string CurveEndReason(CurveEnd end);

// A frequency in three significant digits with its unit: 2263.7 → "2.26 kHz", 339.56 →
// "340 Hz", 20000 → "20 kHz".
std::string FrequencyText(double f);

} // namespace plot
