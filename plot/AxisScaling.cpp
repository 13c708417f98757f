// Automatic and manual axis ranges, value labels and engineering number texts.
#include "AxisScaling.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "NumberFormat.h"
#include "PlotView.h"

namespace plot {

// Takes the decade c of x and the mantissa m = x/c, which lies in [1, 10) but for rounding, and
// returns c times the first step not below m: 0.23 gives c = 0.1, m = 2.3, step 2.5, so 0.25.
double NiceCeiling(double x) {
    if (!std::isfinite(x))
        return x;
    if (x <= 0)
        return 1.5 * x;
    const double c = std::pow(10.0, std::floor(std::log10(x)));
    const double m = x / c;
    constexpr std::array<double, 9> steps{1, 1.5, 2, 2.5, 3, 4, 5, 7.5, 10};
    for (double s : steps)
        if (m <= s)
            return c * s;
    return c * 10; // m a hair above 10 through rounding of c
}

namespace {

int clampSlot(int k) {
    return std::clamp(k, 0, SlotCount - 1);
}

template <typename Better>
double slotExtreme(const SlotRows& slotRows, Quantity quantity, int k, Better better) {
    // Starts from a stored value rather than from an infinity, so the result is always one of the
    // stored values; k is clamped, so a ColourSlot of -1 reads slot 0 alone and one of 7 reads
    // slots 0..3.
    double result = (slotRows[0].*quantity)[0];
    for (int s = 0; s <= clampSlot(k); ++s)
        for (double v : slotRows[s].*quantity)
            if (better(v, result))
                result = v;
    return result;
}

} // namespace

double SlotMaximum(const SlotRows& slotRows, Quantity quantity, int k) {
    // Only the comparison differs between the maximum and the minimum; a NaN never wins a
    // comparison, so it stays only where it is the starting value.
    return slotExtreme(slotRows, quantity, k, [](double v, double m) { return v > m; });
}

double SlotMinimum(const SlotRows& slotRows, Quantity quantity, int k) {
    return slotExtreme(slotRows, quantity, k, [](double v, double m) { return v < m; });
}

std::string FormatEngineering(double value, std::string_view mask) {
    // log10 of 0 or of an infinity gives no usable group, so these, and NaN, all give "0".
    if (value == 0 || !std::isfinite(value))
        return "0";
    static constexpr std::array<const char*, 7> prefixes{"n", "u", "m", "", "k", "M", "G"};
    const double magnitude = std::fabs(value);
    // 4.7e-7 gives log10 = -6.33, divided by 3 is -2.11, floor -3, so "n" and 470, hence "470n";
    // 5e12 gives group 4, clamped to 3, so "5000G".
    const int group = std::clamp(static_cast<int>(std::floor(std::log10(magnitude) / 3)), -3, 3);
    std::string text =
        engine::FormatPicture(magnitude / std::pow(10.0, 3 * group), mask) + prefixes[group + 3];
    return value < 0 ? "-" + text : text;
}

namespace {

std::string labelText(PlotKind kind, double v) {
    switch (kind) {
    case PlotKind::Ausl:
        return engine::FormatPicture(v, "0.####");
    case PlotKind::Znorm:
        return engine::FormatPicture(v, "0.###");
    default:
        // Every kind but the cone amplitude and the radiation impedance, phase and group delay
        // included, uses the general format here.
        return engine::FormatGeneral(v);
    }
}

ValueLabels phaseLabels() {
    return {"-180", "-90", "0", "90", "180", ""};
}

} // namespace

ValueLabels ValueLabelTexts(PlotKind kind, double lo, double hi) {
    if (IsPhaseWindow(kind))
        return phaseLabels();
    ValueLabels labels;
    labels[0] = labelText(kind, lo);
    // The four inner labels sit at fifths of the span: lo = 60 and hi = 110 give 70, 80, 90 and
    // 100.
    for (int j = 1; j <= 4; ++j)
        labels[j] = labelText(kind, lo + 0.2 * j * (hi - lo));
    labels[5] = labelText(kind, hi);
    return labels;
}

ValueLabels StartValueLabels(PlotKind kind) {
    if (IsPhaseWindow(kind))
        return phaseLabels();
    if (kind == PlotKind::GroupDelay)
        return {"0", "2", "4", "6", "8", "10"};
    return {"60", "70", "80", "90", "100", "110"};
}

std::pair<double, double> GroupDelayRange(const SlotRows& slotRows, int k) {
    // Both ends start at 0, so the range always holds 0; points with f ≤ 0 or a non-finite delay
    // are skipped.
    double top = 0, bottom = 0;
    for (int p = 0; p <= std::clamp(k, 0, SlotCount - 1); ++p)
        for (int i = 0; i < engine::MaxPoints; ++i)
            if (slotRows[p].f[i] > 0 && std::isfinite(slotRows[p].GroupDelay[i])) {
                top = std::max(top, slotRows[p].GroupDelay[i]);
                bottom = std::min(bottom, slotRows[p].GroupDelay[i]);
            }
    if (!(top > 0))
        top = 1;
    // The bottom is kept no further below 0 than the top lies above it: top 4 and lowest delay -9
    // give -4 … 4 before rounding.
    const ViewRange round = RoundValueRange({10, 20000, std::max(bottom, -top), top});
    return {round.lo, round.hi};
}

namespace {

// The largest value of the measured curves on row `row` between fmin and fmax; -infinity
// where there is none, which leaves a maximum of the runs as it is.
double measuredMaximum(const std::vector<MeasuredCurve>& measured, int row, double fmin,
                       double fmax) {
    double top = -std::numeric_limits<double>::infinity();
    for (const MeasuredCurve& curve : measured) {
        if (curve.row != row)
            continue;
        for (size_t i = 0; i < curve.f.size() && i < curve.value.size(); ++i)
            if (curve.f[i] >= fmin && curve.f[i] <= fmax && curve.value[i] > top)
                top = curve.value[i];
    }
    return top;
}

} // namespace

AxisLabelling
AchsenBeschriften(const std::array<std::array<std::string, AxisRowCount>, 2>& MinMaxGrid,
                  const std::array<bool, AxisRowCount>& CheckListAuto, const SlotRows& slotRows,
                  int ColourSlot, const std::vector<MeasuredCurve>& measured) {
    AxisLabelling out;
    out.CheckListAuto = CheckListAuto;
    for (int i = 0; i < AxisRowCount; ++i) {
        out.AxisMin[i] = engine::ParseGridNumber(MinMaxGrid[0][i]);
        out.AxisMax[i] = engine::ParseGridNumber(MinMaxGrid[1][i]);
        // Only the copy in `out` changes; a manual range whose minimum equals or exceeds its
        // maximum is computed as automatic.
        if (out.AxisMin[i] >= out.AxisMax[i])
            out.CheckListAuto[i] = true;
    }
    // A logarithmic axis cannot start at or below 0 Hz: such a manual range is taken as
    // automatic, as one whose minimum is not below its maximum.
    if (out.AxisMin[7] <= 0)
        out.CheckListAuto[7] = true;

    const int k = clampSlot(ColourSlot);
    auto& lo = out.AxisMin;
    auto& hi = out.AxisMax;
    const auto& automatic = out.CheckListAuto;
    using R = engine::ResultRows;
    // The frequency axis is settled first because the level and impedance ranges below read lo[7]
    // and hi[7] to choose which measured points count.
    if (automatic[7]) {
        lo[7] = 10;
        hi[7] = 20000;
    }
    // std::max keeps the runs' maximum (even a NaN) when no measured point is on the axis.
    if (automatic[0]) {
        const double top =
            std::max(SlotMaximum(slotRows, &R::SPL, k), measuredMaximum(measured, 0, lo[7], hi[7]));
        // The top lands more than 10 and at most 20 above the maximum, on a multiple of 10: a
        // maximum of 93.4 gives trunc(11.34) = 11, so 110 … 60.
        hi[0] = 10 * std::trunc(0.1 * top + 2);
        lo[0] = hi[0] - 50;
    }
    if (automatic[1]) {
        hi[1] = NiceCeiling(std::max(SlotMaximum(slotRows, &R::Zel, k),
                                     measuredMaximum(measured, 1, lo[7], hi[7])));
        lo[1] = 0;
    }
    if (automatic[2]) {
        hi[2] = NiceCeiling(SlotMaximum(slotRows, &R::x1, k));
        lo[2] = 0;
    }
    if (automatic[3]) {
        // With +1 instead of +2 the top is more than 0 and at most 10 above the maximum: 93.4
        // gives 100 … 50.
        hi[3] = 10 * std::trunc(0.1 * SlotMaximum(slotRows, &R::SPLmax, k) + 1);
        lo[3] = hi[3] - 50;
    }
    if (automatic[4]) {
        hi[4] = NiceCeiling(SlotMaximum(slotRows, &R::Pmax, k));
        lo[4] = 0;
    }
    if (automatic[5]) {
        double top = 0;
        for (double v :
             {SlotMaximum(slotRows, &R::Zreal, k), SlotMaximum(slotRows, &R::Zimag, k),
              SlotMinimum(slotRows, &R::Zreal, k), SlotMinimum(slotRows, &R::Zimag, k)}) {
            // Both signs of the real and imaginary parts count through fabs: a largest real part
            // of 1.8 gives NiceCeiling 2 and a candidate of 3, so the axis runs from -2 to 3.
            const double candidate = 1.5 * NiceCeiling(std::fabs(v));
            if (candidate > top)
                top = candidate;
        }
        hi[5] = top;
        lo[5] = -2.0 * top / 3.0; // -(2/3)·AxisMax, exact for the round values of NiceCeiling
    }
    out.groupDelayRange = GroupDelayRange(slotRows, k);
    for (PlotKind kind : AllPlotKinds) {
        const int row = AxisRowOf(kind);
        // A row below 0 marks a window without an axes-tab row, which takes the group delay range
        // computed just above.
        const auto [from, to] = row >= 0 ? std::pair{lo[row], hi[row]} : out.groupDelayRange;
        out.labels[IndexOf(kind)] = ValueLabelTexts(kind, from, to);
    }
    return out;
}

AxisLabelling AchsenBeschriften(const model::FormState& form, const SlotRows& slotRows,
                                int ColourSlot, const std::vector<MeasuredCurve>& measured) {
    return AchsenBeschriften(form.MinMaxGrid, form.CheckListAuto, slotRows, ColourSlot, measured);
}

} // namespace plot
