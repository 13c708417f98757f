// The note about curves that end before the end of the frequency axis.
#include "CurveEndNote.h"

#include <algorithm>
#include <array>

#include "CurveEnd.h"
#include "PlotMapping.h"

namespace plot {

std::vector<NoteLine> CurveEndNote(const PlotInput& input) {
    std::vector<NoteLine> lines;
    // A window whose frequency or value range cannot be drawn gets no note at all.
    if (!CurvesDrawable(input))
        return lines;
    // The slots that end early, grouped by their reason.
    std::vector<std::pair<CurveEnd, std::vector<int>>> groups;
    for (int slot = 0; slot < SlotCount; ++slot) {
        const engine::ResultRows& rows = input.rows[slot];
        // A curve that ends a rounding error short of the axis end reaches it.
        if (!input.filled[slot] || input.hidden[slot] ||
            !(rows.f[LastDrawnPoint(rows, input.FmaxEff[slot])] < input.AxisMax[7] * (1 - 1e-9)))
            continue;
        const CurveEnd end = input.curveEnd[slot];
        // A linear search suffices, with at most four slots; groups keep the order of their first
        // slot because new ones go to the end.
        auto group = std::find_if(groups.begin(), groups.end(),
                                  [end](const auto& g) { return g.first == end; });
        if (group == groups.end())
            group = groups.insert(groups.end(), {end, {}});
        group->second.push_back(slot);
    }
    for (const auto& [end, members] : groups) {
        // Each piece carries a slot index for its colour, -1 for the plain text colour.
        NoteLine where{{"simulated up to ", -1}};
        for (int slot : members) {
            // Slots within a group are distinct, so comparing with the first one puts a comma
            // before every slot but the first.
            if (slot != members.front())
                where.push_back({", ", -1});
            where.push_back(
                {FrequencyText(CurveEndFrequency(input.rows[slot], input.FmaxEff[slot])), slot});
        }
        where.push_back({":", -1});
        lines.push_back(where);
        lines.push_back(NoteLine{{CurveEndReason(end), -1}});
    }
    return lines;
}

std::string NoteText(const NoteLine& line) {
    std::string text;
    for (const NoteRun& run : line)
        text += run.text;
    return text;
}

PixelRect PlaceCurveEndNote(int width, int height, int W, int H,
                            const std::vector<CurveSegment>& curves, int inset) {
    // Screen y grows downwards: W = 400, H = 300, a 120 × 30 note and inset 3 give left edges 277
    // or 3 and top edges 3 or 267.
    const int right = W - inset - width;
    const int bottom = H - inset - height;
    const std::array<PixelRect, 4> corners{
        PixelRect{right, inset, width, height}, PixelRect{right, bottom, width, height},
        PixelRect{inset, inset, width, height}, PixelRect{inset, bottom, width, height}};
    // Counts the segments that ClipSegment finds with any part inside the box.
    const auto crossings = [&](const PixelRect& box) {
        int count = 0;
        for (const CurveSegment& s : curves)
            count +=
                ClipSegment({double(s.from.x), double(s.from.y)}, {double(s.to.x), double(s.to.y)},
                            box.left, box.top, box.left + box.width, box.top + box.height)
                    .has_value();
        return count;
    };
    PixelRect best = corners[0];
    int fewest = crossings(best);
    // The search stops at the first corner with no crossings, and the strict < keeps the earlier
    // corner on a tie.
    for (size_t i = 1; i < corners.size() && fewest > 0; ++i) {
        const int n = crossings(corners[i]);
        if (n < fewest) {
            fewest = n;
            best = corners[i];
        }
    }
    return best;
}

} // namespace plot
