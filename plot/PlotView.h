// The part of a plot a window shows, and how zooming changes it: pure geometry on the ranges
// of the frequency axis (logarithmic) and the value axis (linear).
#pragma once

#include <optional>

#include "PlotInput.h"

namespace plot {

struct ViewRange {
    double fmin = 10;    // [Hz]
    double fmax = 20000; // [Hz]
    double lo = 0;       // value at the bottom edge
    double hi = 1;       // value at the top edge
    bool operator==(const ViewRange&) const = default;
};

// The frequency and the value at pixel (x, y) of an image W × H showing `view`.
double FrequencyAtX(double x, int W, const ViewRange& view);
double ValueAtY(double y, int H, const ViewRange& view);

// Narrowest frequency span a zoom gives (fmax/fmin), and narrowest value span relative to the
// configured one: below these the labels would repeat the same rounded numbers.
inline constexpr double MinFrequencyRatio = 1.2;
inline constexpr double MinValueFraction = 1e-3;

// The view after turning the wheel at pixel column x: the frequency under the pointer stays
// where it is and the span shrinks (steps > 0) or grows (steps < 0) by 1.25 per step, never
// beyond `limit`'s frequencies nor below MinFrequencyRatio. The value range is kept.
ViewRange WheelZoom(const ViewRange& view, const ViewRange& limit, double x, int W, double steps);

// The view of the rectangle dragged from (x0, y0) to (x1, y1), in either direction. Its value
// range is widened to round numbers: five steps of a NiceCeiling step from a multiple of it,
// so that the value labels (at fifths of the range) read as round as the configured axes'.
// `valueFixed` (the phase windows) keeps the value range and zooms the frequencies alone.
// None for a rectangle under 4 pixels in either direction (a click, not a drag) or one that
// would be narrower than the minimum spans.
std::optional<ViewRange> RectangleZoom(const ViewRange& view, const ViewRange& configured,
                                       double x0, double y0, double x1, double y1, int W, int H,
                                       bool valueFixed = false);

// `view` with its frequencies rounded to three significant digits, so that the strip's end
// labels read "63.7" and "2.78k" rather than "63.695" and "2.778k", and kept inside `limit`'s
// frequencies; the value range is kept.
ViewRange RoundFrequencies(const ViewRange& view, const ViewRange& limit);

// The view a window's input shows: its frequency axis (row 7) and its value range (the row of
// the window, the fixed phase range, or the group delay's own range).
ViewRange ViewOf(const PlotInput& input);

// `input` showing `view`: the frequency axis and the value range of the window's row (or its
// own range) set to the view's, the value labels computed for it as for the configured axes.
// The phase windows keep their fixed value range.
PlotInput WithView(const PlotInput& input, const ViewRange& view);

// lo … hi widened to lo' … lo' + 5·step, lo' a multiple of step, step the smallest round
// value (NiceCeiling) for which the five steps reach hi.
ViewRange RoundValueRange(const ViewRange& view);

} // namespace plot
