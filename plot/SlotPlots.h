// The inputs of the plot windows taken from the main window's model.
#pragma once

#include <array>
#include <vector>

#include <QColor>

#include "MainWindowState.h"
#include "PlotInput.h"

namespace plot {

SlotRows SlotRowsOf(const model::MainWindowState& state);
std::array<double, SlotCount> FmaxEffOf(const model::MainWindowState& state);
// SlotColour of the model as colours.
std::array<QColor, SlotCount> SlotColoursOf(const model::MainWindowState& state);
// Why each slot's run ended, its horn length being the end of its contour.
std::array<CurveEnd, SlotCount> CurveEndsOf(const model::MainWindowState& state);

// The model each slot's run used.
std::array<model::RunPhysics, SlotCount> PhysicsOf(const model::MainWindowState& state);

// The measurements each window draws (indexed by IndexOf(kind)): those shown and read, each
// in the colour of its place in the project's list.
std::array<std::vector<OverlayCurve>, PlotKindCount>
MeasurementOverlaysOf(const model::MainWindowState& state);

// DrawGraphs over the model: AchsenBeschriften with the axes tab of `form` over the slots
// 0..ColourSlot and the measurements shown, then the input of each window with the slots'
// rows, FmaxEff, colours, the reasons their runs ended, its measurements, and the slots'
// names and hidden states for the legend (which the caller switches on).
// `form` is the axes tab as the window shows it, which may be newer than `state.form`.
DrawGraphsData PrepareDrawGraphs(const model::MainWindowState& state, const model::FormState& form);

// What a window shows before the first drawing: the window colour in the plot area and the
// strip, and the start texts of the value labels.
PlotInput StartPlotInput(PlotKind kind);

} // namespace plot
