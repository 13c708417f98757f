// Zooming the frequency axis logarithmically and the value axis linearly.
#include "PlotView.h"

#include "AxisScaling.h"
#include "CurveGeometry.h"

#include <algorithm>
#include <cmath>

namespace plot {

// Equal steps in x are equal ratios in f: with 20 … 20000 Hz over 300 pixels, x = 150 gives the
// geometric mean, about 632 Hz; a W below 1 is treated as 1.
double FrequencyAtX(double x, int W, const ViewRange& view) {
    return view.fmin * std::pow(view.fmax / view.fmin, x / std::max(W, 1));
}

double ValueAtY(double y, int H, const ViewRange& view) {
    return view.hi - (view.hi - view.lo) * y / std::max(H, 1);
}

ViewRange WheelZoom(const ViewRange& view, const ViewRange& limit, double x, int W, double steps) {
    const double pointer = FrequencyAtX(x, W, view);
    const double left = std::log(pointer / view.fmin);  // span left of the pointer, in log f
    const double right = std::log(view.fmax / pointer); // and right of it
    // Each wheel step scales the log span by 0.8, and left and right shrink alike, so the
    // pointer's frequency stays under the pointer.
    const double scale = std::pow(1.25, -steps);
    const double span = (left + right) * scale;
    const double widest = std::log(limit.fmax / limit.fmin);
    const double narrowest = std::log(MinFrequencyRatio);
    // A span at or beyond the limit's shows the whole limit, with the value range unchanged.
    if (span >= widest)
        return {limit.fmin, limit.fmax, view.lo, view.hi};
    const double clamped = std::max(span, std::min(narrowest, widest));
    const double k = clamped / (left + right);
    ViewRange zoomed = view;
    // Example: 20 … 20000 Hz with the pointer at 632 Hz and one step gives k = 0.8 and about 40 …
    // 10000 Hz.
    zoomed.fmin = pointer * std::exp(-left * k);
    zoomed.fmax = pointer * std::exp(right * k);
    // Slide back inside the limit, keeping the span.
    if (zoomed.fmin < limit.fmin) {
        zoomed.fmax *= limit.fmin / zoomed.fmin;
        zoomed.fmin = limit.fmin;
    }
    if (zoomed.fmax > limit.fmax) {
        zoomed.fmin *= limit.fmax / zoomed.fmax;
        zoomed.fmax = limit.fmax;
    }
    zoomed.fmin = std::max(zoomed.fmin, limit.fmin);
    return zoomed;
}

namespace {

// Rounds to three significant digits, so 1234.5 becomes 1230 and 0.012345 becomes 0.0123; zero,
// negative and non-finite values pass unchanged.
double threeDigits(double f) {
    if (!(f > 0) || !std::isfinite(f))
        return f;
    const double unit = std::pow(10.0, std::floor(std::log10(f)) - 2);
    return std::round(f / unit) * unit;
}

} // namespace

ViewRange RoundFrequencies(const ViewRange& view, const ViewRange& limit) {
    ViewRange rounded = view;
    rounded.fmin = std::clamp(threeDigits(view.fmin), limit.fmin, limit.fmax);
    rounded.fmax = std::clamp(threeDigits(view.fmax), limit.fmin, limit.fmax);
    // If rounding and clamping leave fmax no greater than fmin, the unrounded view is kept.
    return rounded.fmax > rounded.fmin ? rounded : view;
}

ViewRange ViewOf(const PlotInput& input) {
    const ValueRange values = ValueRangeOf(input);
    // Index 7 of AxisMin and AxisMax holds the frequency axis, as in the painter's grid.
    return {input.AxisMin[7], input.AxisMax[7], values.lo, values.hi};
}

PlotInput WithView(const PlotInput& input, const ViewRange& view) {
    PlotInput shown = input;
    shown.zoomed = true;
    shown.AxisMin[7] = view.fmin;
    shown.AxisMax[7] = view.fmax;
    if (IsPhaseWindow(input.kind))
        return shown;
    if (const int row = AxisRowOf(input.kind); row >= 0) {
        shown.AxisMin[static_cast<size_t>(row)] = view.lo;
        shown.AxisMax[static_cast<size_t>(row)] = view.hi;
    } else {
        shown.ownMin = view.lo;
        shown.ownMax = view.hi;
    }
    shown.valueLabels = ValueLabelTexts(input.kind, view.lo, view.hi);
    return shown;
}

ViewRange RoundValueRange(const ViewRange& view) {
    ViewRange round = view;
    // Five equal steps from lo floored to a step: with step 10, 12 … 57 becomes 10 … 60; if five
    // steps fall short of hi, the step grows 1 % before NiceCeiling, for at most four tries.
    double step = NiceCeiling((view.hi - view.lo) / 5);
    for (int tries = 0; tries < 4 && step > 0 && std::isfinite(step); ++tries) {
        round.lo = std::floor(view.lo / step) * step;
        round.hi = round.lo + 5 * step;
        if (round.hi >= view.hi)
            return round;
        step = NiceCeiling(step * 1.01);
    }
    return view;
}

std::optional<ViewRange> RectangleZoom(const ViewRange& view, const ViewRange& configured,
                                       double x0, double y0, double x1, double y1, int W, int H,
                                       bool valueFixed) {
    constexpr double minDrag = 4;
    // Drags under 4 pixels across are ignored; the height counts only when the value axis may
    // zoom.
    if (std::abs(x1 - x0) < minDrag || (!valueFixed && std::abs(y1 - y0) < minDrag))
        return std::nullopt;
    ViewRange zoomed;
    zoomed.fmin = FrequencyAtX(std::min(x0, x1), W, view);
    zoomed.fmax = FrequencyAtX(std::max(x0, x1), W, view);
    // The upper y of the drag gives hi because y runs down from hi at the top.
    zoomed.hi = ValueAtY(std::min(y0, y1), H, view);
    zoomed.lo = ValueAtY(std::max(y0, y1), H, view);
    const double configuredSpan = std::abs(configured.hi - configured.lo);
    // A result too narrow in frequency ratio, or in value span relative to the configured one, is
    // refused rather than clamped.
    if (zoomed.fmax / zoomed.fmin < MinFrequencyRatio ||
        (!valueFixed && zoomed.hi - zoomed.lo < MinValueFraction * configuredSpan))
        return std::nullopt;
    if (valueFixed) {
        zoomed.lo = view.lo;
        zoomed.hi = view.hi;
        return zoomed;
    }
    return RoundValueRange(zoomed);
}

} // namespace plot
