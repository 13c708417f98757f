// The cursor readout: interpolation on the logarithmic frequency grid and the value texts.
#include "PlotReadout.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "AxisScaling.h"
#include "CurveGeometry.h"
#include "NumberFormat.h"

namespace plot {

std::optional<double> InterpolateLogFrequency(const double* f, const double* values, int n,
                                              double frequency, bool phase) {
    if (n < 1 || !(frequency > 0) || !std::isfinite(frequency) || frequency < f[0] ||
        frequency > f[n - 1])
        return std::nullopt;
    // Since frequency is at least f[0], b lies in 0 … n−1; b is 0 only when frequency equals f[0],
    // which returns on the next line, so a = b − 1 below is never negative.
    const double* upper = std::lower_bound(f, f + n, frequency);
    const int b = static_cast<int>(upper - f);
    if (f[b] == frequency)
        return values[b];
    const int a = b - 1;
    // t is the share of the log distance covered: between 100 and 200 Hz, 141.4 Hz gives t ≈ 0.5.
    const double t = std::log(frequency / f[a]) / std::log(f[b] / f[a]);
    if (!phase)
        return values[a] + t * (values[b] - values[a]);
    // std::remainder maps the step into [−180, 180]: from 170 to −170 the raw step −340 becomes
    // +20, so halfway reads 180 rather than 0.
    double step = std::remainder(values[b] - values[a], 360.0);
    double v = std::remainder(values[a] + t * step, 360.0);
    return v == -180 ? 180 : v;
}

namespace {

std::string withUnit(double value, PlotKind kind) {
    const std::string unit = ValueUnit(kind);
    const std::string number = engine::FormatPicture(value, "0.00");
    // Degrees follow the number directly, other units come after a space ("45.00°", "92.31 dB");
    // an empty unit leaves the bare number.
    return unit.empty() ? number : unit == "°" ? number + unit : number + " " + unit;
}

} // namespace

Readout ReadoutAt(const PlotInput& input, double frequency) {
    Readout r;
    r.frequency = frequency;
    // "200 Hz", "1.25 kHz": the prefix goes with the unit.
    std::string number = FormatEngineering(frequency, "0.##");
    std::string prefix;
    // A trailing non-digit is taken as the prefix: "1.25k" becomes "1.25 kHz", while a plain "200"
    // becomes "200 Hz".
    if (!number.empty() && !std::isdigit(static_cast<unsigned char>(number.back()))) {
        prefix = number.back();
        number.pop_back();
    }
    r.frequencyText = number + " " + prefix + "Hz";
    // A zero, negative or NaN frequency still gets its text but no entries.
    if (!(frequency > 0))
        return r;
    const bool phase = IsPhaseWindow(input.kind);
    std::vector<int> drawn = SlotsToDraw(input);
    // Sorted so the entries come in slot order whatever order SlotsToDraw returns.
    std::sort(drawn.begin(), drawn.end());
    for (int slot : drawn) {
        const engine::ResultRows& rows = input.rows[static_cast<size_t>(slot)];
        // n stops at the slot's last drawn point, so the readout ends where the drawn curve ends.
        const int n = LastDrawnPoint(rows, input.FmaxEff[static_cast<size_t>(slot)]) + 1;
        const auto at = [&](Quantity q) {
            return InterpolateLogFrequency(rows.f.data(), (rows.*q).data(), n, frequency, phase);
        };
        const std::optional<double> v = at(QuantityOf(input));
        if (!v)
            continue;
        const std::string& given = input.slotName[static_cast<size_t>(slot)];
        ReadoutEntry e{
            given.empty() ? "Run " + std::to_string(slot + 1) : given, input.SlotColour[slot], {}};
        if (input.kind == PlotKind::Znorm) {
            const double im = at(&engine::ResultRows::Zimag).value_or(0);
            e.value = engine::FormatPicture(*v, "0.000") + (im < 0 ? " − j" : " + j") +
                      engine::FormatPicture(std::abs(im), "0.000");
        } else {
            e.value = withUnit(*v, input.kind);
        }
        r.entries.push_back(e);
    }
    for (const OverlayCurve& curve : input.overlays) {
        const int n = static_cast<int>(std::min(curve.f.size(), curve.value.size()));
        if (const std::optional<double> v =
                InterpolateLogFrequency(curve.f.data(), curve.value.data(), n, frequency, phase))
            r.entries.push_back({curve.name, curve.colour, withUnit(*v, input.kind)});
    }
    return r;
}

} // namespace plot
