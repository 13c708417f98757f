// The inputs of the plot windows taken from the main window's model.
#include "SlotPlots.h"

#include "MeasurementOverlay.h"

namespace plot {

SlotRows SlotRowsOf(const model::MainWindowState& state) {
    SlotRows rows;
    // Each slot's rows are copied by slot index, so index s of the result belongs to slot s.
    for (int s = 0; s < SlotCount; ++s)
        rows[s] = state.slotResults[s].rows;
    return rows;
}

std::array<double, SlotCount> FmaxEffOf(const model::MainWindowState& state) {
    std::array<double, SlotCount> FmaxEff{};
    for (int s = 0; s < SlotCount; ++s)
        FmaxEff[s] = state.slotResults[s].FmaxEff;
    return FmaxEff;
}

std::array<QColor, SlotCount> SlotColoursOf(const model::MainWindowState& state) {
    std::array<QColor, SlotCount> colours;
    // The stored colour is reinterpreted as a QRgb value, alpha byte included.
    for (int s = 0; s < SlotCount; ++s)
        colours[s] = QColor::fromRgb(static_cast<QRgb>(state.SlotColour[s]));
    return colours;
}

std::array<CurveEnd, SlotCount> CurveEndsOf(const model::MainWindowState& state) {
    std::array<CurveEnd, SlotCount> ends{};
    for (int s = 0; s < SlotCount; ++s) {
        const model::SlotResults& slot = state.slotResults[s];
        // Each slot's end class comes from its own rows, FmaxEff and FmaxCause.
        ends[s] = ClassifyCurveEnd(slot.rows, slot.FmaxEff, slot.FmaxCause);
    }
    return ends;
}

std::array<model::RunPhysics, SlotCount> PhysicsOf(const model::MainWindowState& state) {
    std::array<model::RunPhysics, SlotCount> physics{};
    for (int s = 0; s < SlotCount; ++s)
        physics[s] = state.slotResults[s].physics;
    return physics;
}

std::array<std::vector<OverlayCurve>, PlotKindCount>
MeasurementOverlaysOf(const model::MainWindowState& state) {
    std::array<std::vector<OverlayCurve>, PlotKindCount> overlays;
    // The curves and their drawn flags are passed together, so OverlaysOf matches them by index.
    const std::vector<measure::Measurement> curves = state.measurementCurves();
    const std::vector<bool> drawn = state.measurementsDrawn();
    for (PlotKind kind : AllPlotKinds)
        overlays[IndexOf(kind)] = OverlaysOf(kind, curves, drawn);
    return overlays;
}

DrawGraphsData PrepareDrawGraphs(const model::MainWindowState& state,
                                 const model::FormState& form) {
    const std::array<std::vector<OverlayCurve>, PlotKindCount> overlays =
        MeasurementOverlaysOf(state);
    std::vector<MeasuredCurve> measured;
    for (PlotKind kind : AllPlotKinds)
        if (const int row = AxisRowOf(kind); row >= 0)
            for (const OverlayCurve& curve : overlays[IndexOf(kind)])
                measured.push_back({row, curve.f, curve.value});
    // The form-based overload builds the plots; the state's names, colours, curve ends and physics
    // are filled in afterwards.
    DrawGraphsData data =
        PrepareDrawGraphs(form, SlotRowsOf(state), FmaxEffOf(state), state.ColourSlot, measured);
    const std::array<QColor, SlotCount> colours = SlotColoursOf(state);
    const std::array<CurveEnd, SlotCount> ends = CurveEndsOf(state);
    const std::array<model::RunPhysics, SlotCount> physics = PhysicsOf(state);
    for (PlotInput& input : data.plots) {
        // Every plot receives the same per-slot names, hidden flags, colours, ends and physics;
        // only the overlays depend on the plot's kind.
        for (int s = 0; s < SlotCount; ++s) {
            input.slotName[s] = state.slotResults[s].name;
            input.hidden[s] = state.slotResults[s].hidden;
        }
        input.SlotColour = colours;
        input.curveEnd = ends;
        input.physics = physics;
        input.overlays = overlays[IndexOf(input.kind)];
    }
    return data;
}

PlotInput StartPlotInput(PlotKind kind) {
    // A default input that differs only in its kind.
    PlotInput input;
    input.kind = kind;
    return input;
}

} // namespace plot
