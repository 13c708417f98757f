// Lines and placement of a plot window's note.
#include "PlotNote.h"

#include <algorithm>

#include "MeasurementOverlay.h"
#include "ModelLegend.h"

namespace plot {

std::vector<NoteLine> RunLegend(const PlotInput& input) {
    std::vector<NoteLine> lines;
    if (!input.legend)
        return lines;
    for (int slot = 0; slot < SlotCount; ++slot) {
        if (!input.filled[slot])
            continue;
        const std::string& given = input.slotName[slot];
        // An empty name falls back to the slot's number counted from one, so an unnamed slot 2
        // reads "Run 3".
        std::string name = given.empty() ? "Run " + std::to_string(slot + 1) : given;
        NoteRun run{name, slot};
        if (input.hidden[slot]) {
            run.text += " (hidden)";
            run.greyed = true;
        }
        // Each run gets a line of its own holding only this run, which LayoutNote relies on when
        // it reads the slot off the line's first run.
        lines.push_back({run});
    }
    return lines;
}

NoteLayout LayoutNote(const PlotInput& input, int W, int H, const std::vector<CurveSegment>& curves,
                      const std::function<int(const std::string&)>& textWidth, int lineHeight) {
    NoteLayout layout;
    std::vector<std::pair<NoteLine, int>> lines; // each line and the run it toggles
    for (NoteLine& line : RunLegend(input))
        lines.emplace_back(line, line.front().slot);
    // Measurement, model and curve-end lines follow the run legend and carry slot −1, so
    // LegendSlotAt never reports them.
    for (auto* part : {&OverlayLegend, &ModelLegend, &CurveEndNote})
        for (NoteLine& line : (*part)(input))
            lines.emplace_back(line, -1);
    if (lines.empty())
        return layout;
    // The box is as wide as the widest line: its text width plus OverlaySampleWidth for each
    // measurement run, so a 60-pixel text with one dashed sample needs 78.
    int width = 0;
    for (const auto& [line, slot] : lines) {
        int w = textWidth(NoteText(line));
        for (const NoteRun& run : line)
            w += run.overlay >= 0 ? OverlaySampleWidth : 0;
        width = std::max(width, w);
    }
    // Padding goes on every side: three lines of 12 pixels and a widest line of 78 ask for an 82 ×
    // 40 box.
    layout.box = PlaceCurveEndNote(width + 2 * NotePadding,
                                   static_cast<int>(lines.size()) * lineHeight + 2 * NotePadding, W,
                                   H, curves);
    int top = layout.box.top + NotePadding;
    for (auto& [line, slot] : lines) {
        layout.lines.push_back(
            {{layout.box.left + NotePadding, top, width, lineHeight}, std::move(line), slot});
        top += lineHeight;
    }
    return layout;
}

int LegendSlotAt(const NoteLayout& layout, int x, int y) {
    for (const NoteLayoutLine& line : layout.lines) {
        const PixelRect& r = line.rect;
        if (line.slot >= 0 && x >= r.left && x < r.left + r.width && y >= r.top &&
            y < r.top + r.height)
            return line.slot;
    }
    return -1;
}

} // namespace plot
