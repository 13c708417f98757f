// The plot windows and what sets each of them apart.
#pragma once

#include <array>
#include <string>

namespace plot {

// One value per plot window, in the order of the window table. The first seven are the
// classic windows; the impedance's phase and the group delay follow.
enum class PlotKind { SPL, Zel, Ausl, SPLmax, Pmax, Znorm, Phia, ZelPhase, GroupDelay };

inline constexpr int PlotKindCount = 9;
inline constexpr std::array<PlotKind, PlotKindCount> AllPlotKinds{
    PlotKind::SPL,   PlotKind::Zel,  PlotKind::Ausl,     PlotKind::SPLmax,    PlotKind::Pmax,
    PlotKind::Znorm, PlotKind::Phia, PlotKind::ZelPhase, PlotKind::GroupDelay};

constexpr int IndexOf(PlotKind kind) {
    return static_cast<int>(kind);
}

// Row of the axes tab that gives the value range: 0..5, or -1 for a window without one: the
// phase windows, whose range is fixed at -180 … +180 degrees, and the group delay window,
// whose range follows its curves.
int AxisRowOf(PlotKind kind);

// The windows of a phase in degrees over the fixed range -180 … +180 (8 bands of 45°).
bool IsPhaseWindow(PlotKind kind);

// Horizontal bands of the grid: 10, or 8 in the phase windows (45 degrees each).
int BandCount(PlotKind kind);

// Number of value labels: 6 (Label1 … Label6), or 5 in the phase windows.
int ValueLabelCount(PlotKind kind);

// Short name of the window: "SPL", "Zel", "Ausl", "SPLmax", "Pmax", "Znorm", "Phia",
// "ZelPhase", "GroupDelay"; the picture export names its files after it.
std::string PlotName(PlotKind kind);

// The unit of a window's values ("dB", "Ω", "mm", "W", "°", "ms"; "" for the normalised
// radiation impedance), and its value axis title with the quantity ("SPL [dB]", "|Z| [Ω]",
// "x [mm]", …).
std::string ValueUnit(PlotKind kind);
std::string AxisTitle(PlotKind kind);

// Window caption. Before the first curve drawing the start captions ("Cone amplitude [mm]",
// "Pmax in W"); once curves were drawn the amplitude and power windows name the driver they
// show ("Cone1 amplitude [mm]" / "Cone2 amplitude [mm]", "Pmax1 [W]" / "Pmax2 [W]").
// `driver2` is CBAmplTreiber2 for the amplitude window and CBPmaxTreiber2 for the power
// window; the other windows ignore both arguments.
std::string PlotCaption(PlotKind kind, bool curvesDrawn = false, bool driver2 = false);

} // namespace plot
