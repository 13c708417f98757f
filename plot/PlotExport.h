// A plot window written to a file: a picture (PNG at any size, SVG as vectors) or its visible
// curves as a CSV table.
#pragma once

#include <string>

#include <QSize>

#include "PlotInput.h"

namespace plot {

// The curves the window draws, as CSV: a header "Frequency [Hz]" and one column per drawn run
// and measurement named like the legend with the unit ("Run 1 SPL [dB]"), then one line per
// frequency of any of those curves inside the window's frequency range, each curve's value
// there interpolated on its log-frequency grid (empty where the curve does not reach). The
// radiation impedance window gives a real and an imaginary column per run. "." as decimal
// separator, LF line ends.
std::string VisibleCurvesCsv(const PlotInput& input);

// PaintPlot into a PNG of `size` pixels or an SVG of `size` user units at `path`, and the
// CSV of VisibleCurvesCsv. Each file is written whole or not at all (engine::WriteFilesSafely).
// The pictures need a QGuiApplication. Return "" or why the file could not be written,
// naming it ("Cannot write PATH: Permission denied").
std::string WritePlotPng(const PlotInput& input, QSize size, const std::string& path);
std::string WritePlotSvg(const PlotInput& input, QSize size, const std::string& path,
                         const std::string& title);
std::string WritePlotCsv(const PlotInput& input, const std::string& path);

} // namespace plot
