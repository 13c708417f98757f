// What the cursor reads off a plot window: the value of each visible curve at a frequency.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <QColor>

#include "PlotInput.h"

namespace plot {

// The value at `frequency` of a curve of n points (f rising): linear in log f between the
// two points around it, the point's own value on a point; none outside f[0] … f[n−1] or for a
// frequency that is no positive number. For a phase in degrees (`phase`) the step between the
// two points is taken the short way round and the value wrapped to (−180, 180].
std::optional<double> InterpolateLogFrequency(const double* f, const double* values, int n,
                                              double frequency, bool phase = false);

struct ReadoutEntry {
    std::string name; // the run's legend name or the measurement's file name
    QColor colour;
    std::string value; // formatted with the unit: "92.31 dB"; "0.52 + j0.31" for Znorm
};

struct Readout {
    double frequency = 0;
    std::string frequencyText; // "1.25 kHz"
    std::vector<ReadoutEntry> entries;
};

// The value of each curve the window draws at `frequency`: the drawn slots in slot order (up
// to their last drawn point) named as in the legend (their name, or "Run 1" … "Run 4"), then
// the overlays by their names.
// Curves that do not reach the frequency are left out.
Readout ReadoutAt(const PlotInput& input, double frequency);

} // namespace plot
