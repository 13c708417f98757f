// The note of a plot window: the legend of the runs and measurements, the models of the curves
// and where curves end early, laid out in the corner of the plot area the fewest curves cross.
// Painting and the legend's mouse clicks use the same layout.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "CurveEndNote.h"
#include "PlotInput.h"
#include "PlotLayout.h"

namespace plot {

// Width of the dashed sample before a measurement's name.
inline constexpr int OverlaySampleWidth = 18;
inline constexpr int NotePadding = 2;

// The legend lines of the runs when `input.legend` is set: each filled slot in slot order, its
// name ("Run N" when it has none) in its colour, a hidden one greyed with " (hidden)".
std::vector<NoteLine> RunLegend(const PlotInput& input);

struct NoteLayoutLine {
    PixelRect rect; // in the plot image
    NoteLine line;
    int slot = -1; // the run this legend line names (a click hides or shows it), or -1
};

struct NoteLayout {
    PixelRect box; // empty when the window has nothing to note
    std::vector<NoteLayoutLine> lines;
};

// The lines of the note — run legend, measurements, models, curve ends — and their box in an
// image W × H, placed by PlaceCurveEndNote over `curves`. `textWidth` measures a text in the
// note's font, `lineHeight` is its line height.
NoteLayout LayoutNote(const PlotInput& input, int W, int H, const std::vector<CurveSegment>& curves,
                      const std::function<int(const std::string&)>& textWidth, int lineHeight);

// The run whose legend line lies under image pixel (x, y), or -1.
int LegendSlotAt(const NoteLayout& layout, int x, int y);

} // namespace plot
