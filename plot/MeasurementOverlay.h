// Measured curves in the plot windows: which window draws what of a measurement, the colours
// that tell them from the runs, and their pixels.
#pragma once

#include <optional>
#include <vector>

#include "CurveEndNote.h"
#include "CurveGeometry.h"
#include "Measurement.h"
#include "PlotInput.h"

namespace plot {

// The colour of the measurement at `index` of a list: orange, magenta, teal, brown, olive and
// grey in turn, none of them a default slot colour.
QColor OverlayColour(int index);

// What window `kind` draws of `m`: a response's level in the SPL window and its phase in the
// acoustic phase window (as the lag the window shows, wrapped to ±180°); an impedance's
// magnitude in the impedance window and its phase in the impedance phase window. None for a window
// that draws nothing of it (or a phase the file lacks).
std::optional<OverlayCurve> OverlayOf(PlotKind kind, const measure::Measurement& m, QColor colour);

// The overlays of window `kind` for the measurements shown, each in the colour of its index
// in `all` (so that hiding one does not recolour the others).
std::vector<OverlayCurve> OverlaysOf(PlotKind kind, const std::vector<measure::Measurement>& all,
                                     const std::vector<bool>& shown);

// The segments of overlay `index` of `input` in an image W × H, point to point. A point
// outside the frequency axis still joins its neighbour inside (the painter clips); a phase
// step of more than 180° (a wrap) breaks the curve. Empty when CurvesDrawable is false.
std::vector<CurveSegment> OverlaySegments(const PlotInput& input, int index, int W, int H);

// The legend lines of the measurements: one per overlay, its name in its colour.
std::vector<NoteLine> OverlayLegend(const PlotInput& input);

} // namespace plot
