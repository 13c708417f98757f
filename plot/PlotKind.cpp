// Per-window constants of the plot windows, one row per window.
#include "PlotKind.h"

namespace plot {

namespace {

// Each window has one line of the table below. Its axisRow and phase drive AxisRowOf and
// IsPhaseWindow, and through IsPhaseWindow also BandCount and ValueLabelCount.
struct KindRow {
    const char* name;
    int axisRow; // -1: none
    bool phase;  // the fixed ±180° range
    const char* axisTitle;
    const char* unit;
    const char* caption; // the captions that do not depend on the driver shown
};

// Indexed by IndexOf(kind).
constexpr std::array<KindRow, PlotKindCount> Rows{{
    {"SPL", 0, false, "SPL [dB]", "dB", "SPL [dB]"},
    {"Zel", 1, false, "|Z| [Ω]", "Ω", "Zel in Ohms"},
    {"Ausl", 2, false, "x [mm]", "mm", "Cone amplitude [mm]"},
    {"SPLmax", 3, false, "SPLmax [dB]", "dB", "SPLmax in dB"},
    {"Pmax", 4, false, "Pmax [W]", "W", "Pmax in W"},
    {"Znorm", 5, false, "Z/(ρc/S) [-]", "", "Acoustic impedance in front of the cone"},
    {"Phia", -1, true, "φ [°]", "°", "Acoustic Phase in degrees"},
    {"ZelPhase", -1, true, "φZ [°]", "°", "Electrical impedance phase in degrees"},
    {"GroupDelay", -1, false, "τ [ms]", "ms", "Group delay in ms"},
}};

// Rows is indexed by the enum value, so its entries must stay in the order of PlotKind, and a new
// kind needs its line at the matching place.
const KindRow& row(PlotKind kind) {
    return Rows[static_cast<size_t>(IndexOf(kind))];
}

} // namespace

int AxisRowOf(PlotKind kind) {
    return row(kind).axisRow;
}

bool IsPhaseWindow(PlotKind kind) {
    return row(kind).phase;
}

int BandCount(PlotKind kind) {
    // 8 bands over the 360° of the phase range make 45° each.
    return IsPhaseWindow(kind) ? 8 : 10;
}

int ValueLabelCount(PlotKind kind) {
    return IsPhaseWindow(kind) ? 5 : 6;
}

std::string PlotName(PlotKind kind) {
    return row(kind).name;
}

std::string ValueUnit(PlotKind kind) {
    return row(kind).unit;
}

std::string AxisTitle(PlotKind kind) {
    return row(kind).axisTitle;
}

std::string PlotCaption(PlotKind kind, bool curvesDrawn, bool driver2) {
    // Only once curves were drawn do the amplitude and power windows name the driver. Before that,
    // and for every other kind, the table's caption is returned.
    if (curvesDrawn && kind == PlotKind::Ausl)
        return driver2 ? "Cone2 amplitude [mm]" : "Cone1 amplitude [mm]";
    if (curvesDrawn && kind == PlotKind::Pmax)
        return driver2 ? "Pmax2 [W]" : "Pmax1 [W]";
    return row(kind).caption;
}

} // namespace plot
