// The note a plot window shows where a curve ends before the end of the frequency axis, and
// where in the plot area it goes.
#pragma once

#include <string>
#include <vector>

#include "CurveGeometry.h"
#include "PlotInput.h"
#include "PlotLayout.h"

namespace plot {

// A piece of a line of the note: its text and the slot whose colour it is written in, or -1
// for the text colour. A piece that names a measurement (`overlay` ≥ 0, an index of
// PlotInput::overlays) is written in the measurement's colour after a dashed sample line.
struct NoteRun {
    std::string text;
    int slot = -1;
    int overlay = -1;
    bool greyed = false; // a hidden run in the legend
    bool operator==(const NoteRun&) const = default;
};
using NoteLine = std::vector<NoteRun>;

// The note of a window about the slots whose curves are drawn and end before the end of the
// frequency axis, two lines per reason: "simulated up to " and each such slot's FmaxEff in
// its colour ("2.26 kHz, 2.83 kHz:"), then the reason in words. Reasons in the order of their
// first slot, slots in their order; a run that stopped below FmaxEff at its last point
// names that point. Empty when every curve reaches the end of the axis.
std::vector<NoteLine> CurveEndNote(const PlotInput& input);

// The text of a line, its pieces joined.
std::string NoteText(const NoteLine& line);

// The box of a note `width` × `height` in an image W × H: the first of the corners top right,
// bottom right, top left and bottom left (`inset` pixels inside the image) that the fewest
// segments of `curves` cross, so that as little of the curves as can be runs over the note.
PixelRect PlaceCurveEndNote(int width, int height, int W, int H,
                            const std::vector<CurveSegment>& curves, int inset = 3);

} // namespace plot
