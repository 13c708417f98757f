// Everything a plot window shows, as plain data: the input of the painting functions.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include <QColor>

#include "AxisScaling.h"
#include "CurveEnd.h"
#include "FormState.h"
#include "PlotKind.h"
#include "ResultRows.h"
#include "RunPhysics.h"

namespace plot {

// SlotColour: black, red, green (0, 128, 0) and blue for slots 0 to 3.
std::array<QColor, SlotCount> DefaultSlotColours();

// The system's button-face colour, the background of the windows and the strip.
QColor DefaultButtonFace();

// A slot holds a run when the frequency of its point 0 lies above 0.01 Hz.
bool SlotFilled(const engine::ResultRows& rows);

// Pen width of the curves from the text of OptionGrid row 2, read as an integer; below 0
// reads as 0 (the thinnest line).
int LineWidthOf(const std::string& text);

// A measured curve drawn over the runs of a window: dashed, in its own colour, named in the
// window's legend. Values in the window's quantity (a phase already as the window shows it).
struct OverlayCurve {
    std::vector<double> f; // [Hz], rising
    std::vector<double> value;
    std::string name;
    QColor colour;
};

struct PlotInput {
    PlotKind kind = PlotKind::SPL;

    std::array<engine::ResultRows, SlotCount> rows{};
    std::array<double, SlotCount> FmaxEff{};
    // Why each slot's run ended (ClassifyCurveEnd), for the note where a curve ends early.
    std::array<CurveEnd, SlotCount> curveEnd{};
    std::array<bool, SlotCount> filled{}; // slots whose curves are drawn
    // The model each slot's run used; the legend names them once one is not classic.
    std::array<model::RunPhysics, SlotCount> physics{};
    std::array<QColor, SlotCount> SlotColour = DefaultSlotColours();
    int lineWidth = 1;

    // Axis limits of the last labelling; row 7 is the frequency axis.
    std::array<double, AxisRowCount> AxisMin{};
    std::array<double, AxisRowCount> AxisMax{};
    // The value range of a window without a row of its own (the group delay).
    double ownMin = 0;
    double ownMax = 10;
    bool CBAmplTreiber2 = false; // the amplitude window shows driver 2
    bool CBPmaxTreiber2 = false; // the power window shows driver 2

    // False until the first grid drawing: the plot area and the strip show only the window
    // colour, as after start-up.
    bool gridDrawn = false;
    // Texts of the value labels; none before the first labelling (the start texts are shown).
    std::optional<ValueLabels> valueLabels;

    QColor buttonFace = DefaultButtonFace();

    // Measurements drawn over the curves; none in a window of runs alone, which then looks
    // as it always did.
    std::vector<OverlayCurve> overlays;

    // The legend of the runs: each filled slot's name in its colour, a hidden one greyed. On
    // in the program's windows, off in pictures that keep their fixed look.
    bool legend = false;
    std::array<std::string, SlotCount> slotName{}; // "" names the slot "Run N"
    std::array<bool, SlotCount> hidden{};          // filled slots whose curves are not drawn

    // The value axis title (AxisTitle, e.g. "SPL [dB]") above the value labels: on in the
    // program's windows, off in the pictures.
    bool axisTitle = false;
    // A zoomed view (WithView): the strip keeps the labels of its two ends inside it, since
    // their values are no longer the short ones of the configured axis.
    bool zoomed = false;
};

// The input of one window after DrawGraphs: the limits and labels of `labelling`, the slots
// that are filled, the line width and the driver-2 choices of `form`.
PlotInput MakePlotInput(PlotKind kind, const AxisLabelling& labelling, const SlotRows& rows,
                        const std::array<double, SlotCount>& FmaxEff, const model::FormState& form);

// The whole of DrawGraphs without the painting: AchsenBeschriften over `form`, the slots
// 0..ColourSlot and the measured curves shown, then the input of each window (indexed by
// IndexOf(kind)).
struct DrawGraphsData {
    AxisLabelling labelling;
    std::array<PlotInput, PlotKindCount> plots;
};
DrawGraphsData PrepareDrawGraphs(const model::FormState& form, const SlotRows& rows,
                                 const std::array<double, SlotCount>& FmaxEff, int ColourSlot,
                                 const std::vector<MeasuredCurve>& measured = {});

// The input of one window after "Delete all plots": empty grids on the frequency axis of
// the last labelling, value labels unchanged (pass those the window shows).
PlotInput ClearedPlotInput(PlotKind kind, const std::array<double, AxisRowCount>& AxisMin,
                           const std::array<double, AxisRowCount>& AxisMax,
                           const std::optional<ValueLabels>& valueLabels);

} // namespace plot
