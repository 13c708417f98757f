// Mapping the result rows of a slot onto the pixels of a plot image.
#include "CurveGeometry.h"

#include <cmath>

namespace plot {

// Returns the first index from 1 on whose frequency exceeds FmaxEff, so the segment that reaches
// past the limit is still drawn; otherwise 168, the last of points 0..168. Never 0, so a run has
// at least one segment.
int LastDrawnPoint(const engine::ResultRows& rows, double FmaxEff) {
    constexpr int lastPoint = 168;
    for (int r = 1; r < lastPoint; ++r)
        if (rows.f[r] > FmaxEff)
            return r;
    return lastPoint;
}

std::vector<int> SlotsToDraw(const PlotInput& input) {
    std::vector<int> order;
    // Slots run from 3 down to 0, so drawn in this order slot 0 is painted last, on top.
    for (int p = SlotCount - 1; p >= 0; --p)
        if (input.filled[p] && !input.hidden[p])
            order.push_back(p);
    return order;
}

ValueRange ValueRangeOf(const PlotInput& input) {
    if (IsPhaseWindow(input.kind))
        return {-180, 180};
    const int row = AxisRowOf(input.kind);
    // Windows without an axes-tab row take their range from ownMin and ownMax.
    if (row < 0)
        return {input.ownMin, input.ownMax};
    return {input.AxisMin[row], input.AxisMax[row]};
}

Quantity QuantityOf(const PlotInput& input) {
    using R = engine::ResultRows;
    switch (input.kind) {
    case PlotKind::SPL:
        return &R::SPL;
    case PlotKind::Zel:
        return &R::Zel;
    case PlotKind::Ausl:
        // The check boxes switch the amplitude and power windows to the second driver's rows.
        return input.CBAmplTreiber2 ? &R::x2 : &R::x1;
    case PlotKind::SPLmax:
        return &R::SPLmax;
    case PlotKind::Pmax:
        return input.CBPmaxTreiber2 ? &R::Pmax2 : &R::Pmax;
    case PlotKind::Znorm:
        return &R::Zreal;
    case PlotKind::Phia:
        return &R::Phi_a;
    case PlotKind::ZelPhase:
        return &R::ZelPhase;
    case PlotKind::GroupDelay:
        break;
    }
    // GroupDelay, and any value outside the listed cases, reads the group delay row.
    return &R::GroupDelay;
}

bool CurvesDrawable(const PlotInput& input) {
    const double fmin = input.AxisMin[7];
    const double fmax = input.AxisMax[7];
    // The logarithmic frequency axis needs finite ends with 0 < fmin < fmax.
    if (!(std::isfinite(fmin) && std::isfinite(fmax) && fmin > 0 && fmax > fmin))
        return false;
    const ValueRange range = ValueRangeOf(input);
    const double width = range.hi - range.lo;
    // A zero or non-finite value span would leave no usable scale, so nothing is drawn.
    return std::isfinite(width) && width != 0;
}

std::vector<CurveSegment> SlotCurve(const PlotInput& input, int slot, int W, int H) {
    std::vector<CurveSegment> segments;
    if (slot < 0 || slot >= SlotCount || !input.filled[slot] || input.hidden[slot] ||
        !CurvesDrawable(input))
        return segments;
    const engine::ResultRows& rows = input.rows[slot];
    const double fmin = input.AxisMin[7];
    const double fmax = input.AxisMax[7];
    const ValueRange range = ValueRangeOf(input);
    const bool phase = IsPhaseWindow(input.kind);
    // The phase windows map through fyPhase, all others through fy with the window's range;
    // PlotPixel can refuse a point.
    const auto pixelOf = [&](int i, Quantity q) {
        const double v = (rows.*q)[i];
        return PlotPixel(fx(rows.f[i], fmin, fmax), phase ? fyPhase(v) : fy(v, range.lo, range.hi),
                         W, H);
    };
    const auto add = [&](int r, Quantity q, bool imaginary) {
        const std::optional<Pixel> a = pixelOf(r - 1, q);
        const std::optional<Pixel> b = pixelOf(r, q);
        // A point that does not map drops both segments that touch it, leaving a gap in the curve.
        if (a && b)
            segments.push_back({*a, *b, imaginary});
    };
    const Quantity quantity = QuantityOf(input);
    const int last = LastDrawnPoint(rows, input.FmaxEff[slot]);
    // Segment r joins point r−1 to point r, so a last point of 100 gives up to 100 segments.
    for (int r = 1; r <= last; ++r) {
        add(r, quantity, false);
        // The imaginary part of the radiation impedance gets a segment only for even r, half as
        // many as the real part, each marked imaginary.
        if (input.kind == PlotKind::Znorm && r % 2 == 0)
            add(r, &engine::ResultRows::Zimag, true);
    }
    return segments;
}

} // namespace plot
