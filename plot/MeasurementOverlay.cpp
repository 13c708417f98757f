// Measured curves in the plot windows.
#include "MeasurementOverlay.h"

#include <array>
#include <cmath>

namespace plot {

// The index is wrapped into the six colours, so any int gives a colour, even a negative one: index
// 7 gives colour 1, and index -1 gives colour 5, the last.
QColor OverlayColour(int index) {
    static const std::array<QColor, 6> colours = {QColor(255, 128, 0), QColor(200, 0, 200),
                                                  QColor(0, 150, 160), QColor(150, 90, 40),
                                                  QColor(128, 128, 0), QColor(120, 120, 120)};
    const int n = static_cast<int>(colours.size());
    return colours[((index % n) + n) % n];
}

namespace {

// The lag of a phase in degrees, in (−180, 180].
double shownPhase(double degrees) {
    // fmod keeps the sign of -degrees, so lag starts in (-360, 360) and one step of 360 brings it
    // into range: degrees 200 gives -200, then 160; degrees -190 gives 190, then -170.
    double lag = std::fmod(-degrees, 360.0);
    if (lag > 180)
        lag -= 360;
    else if (lag <= -180)
        lag += 360;
    return lag;
}

} // namespace

// The curve takes the measurement's frequencies, name and colour at once. Only its values depend
// on the window, and a magnitude is copied as measured.
std::optional<OverlayCurve> OverlayOf(PlotKind kind, const measure::Measurement& m, QColor colour) {
    OverlayCurve curve{m.f, {}, m.name(), colour};
    const bool response = m.kind == measure::MeasurementKind::Response;
    if ((kind == PlotKind::SPL && response) || (kind == PlotKind::Zel && !response)) {
        curve.value = m.value;
        return curve;
    }
    if (m.hasPhase() &&
        ((kind == PlotKind::Phia && response) || (kind == PlotKind::ZelPhase && !response))) {
        // The acoustic phase window shows the lag, the impedance's the phase angle itself.
        const double sign = kind == PlotKind::Phia ? 1 : -1;
        // Because shownPhase negates its argument, sign 1 shows the negated phase (the lag) and
        // sign -1 the phase itself, both wrapped into (-180, 180].
        curve.value.reserve(m.phase.size());
        for (double phi : m.phase)
            curve.value.push_back(shownPhase(sign * phi));
        return curve;
    }
    return std::nullopt;
}

std::vector<OverlayCurve> OverlaysOf(PlotKind kind, const std::vector<measure::Measurement>& all,
                                     const std::vector<bool>& shown) {
    std::vector<OverlayCurve> curves;
    for (size_t i = 0; i < all.size(); ++i) {
        // A measurement beyond the end of shown counts as shown.
        if (i < shown.size() && !shown[i])
            continue;
        if (std::optional<OverlayCurve> c =
                OverlayOf(kind, all[i], OverlayColour(static_cast<int>(i))))
            curves.push_back(std::move(*c));
    }
    return curves;
}

std::vector<CurveSegment> OverlaySegments(const PlotInput& input, int index, int W, int H) {
    std::vector<CurveSegment> segments;
    if (index < 0 || index >= static_cast<int>(input.overlays.size()) || !CurvesDrawable(input))
        return segments;
    const OverlayCurve& curve = input.overlays[static_cast<size_t>(index)];
    const double fmin = input.AxisMin[7];
    const double fmax = input.AxisMax[7];
    const bool phase = IsPhaseWindow(input.kind);
    const ValueRange range = ValueRangeOf(input);
    const auto pixelOf = [&](size_t i) {
        const double v = curve.value[i];
        return PlotPixel(fx(curve.f[i], fmin, fmax), phase ? fyPhase(v) : fy(v, range.lo, range.hi),
                         W, H);
    };
    // Only the points present in both f and value are used, so a shorter value list ends the curve
    // there.
    const size_t n = std::min(curve.f.size(), curve.value.size());
    for (size_t i = 1; i < n; ++i) {
        // A jump of more than 180 between neighbours is taken as a wrap. That one segment is
        // skipped, and the points on either side still join their other neighbours.
        if (phase && std::abs(curve.value[i] - curve.value[i - 1]) > 180)
            continue;
        const std::optional<Pixel> a = pixelOf(i - 1);
        const std::optional<Pixel> b = pixelOf(i);
        // A segment is dropped when either of its ends maps to no pixel.
        if (a && b)
            segments.push_back({*a, *b, false});
    }
    return segments;
}

std::vector<NoteLine> OverlayLegend(const PlotInput& input) {
    std::vector<NoteLine> lines;
    for (size_t i = 0; i < input.overlays.size(); ++i)
        lines.push_back({NoteRun{input.overlays[i].name, -1, static_cast<int>(i)}});
    return lines;
}

} // namespace plot
