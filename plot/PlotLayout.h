// Positions of the controls of a plot window's client area.
#pragma once

#include <array>

#include "PlotKind.h"
#include "WindowSize.h"

namespace plot {

struct PixelRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool operator==(const PixelRect&) const = default;
};

// Where the controls of one plot window lie for a client area of the given size.
struct PlotLayout {
    PixelRect image; // Image1: the plot area
    PixelRect strip; // xAxis: the strip with the frequency labels
    PixelRect title; // Label18: "Frequency [Hz]"
    // The value axis title in a band above the plot area; empty when the window has none.
    PixelRect axisTitle;
    // Label1 (bottom edge) … Label6 (top edge); the phase window uses the first five.
    std::array<PixelRect, 6> valueLabels{};
    int valueLabelCount = 6;
    // x offset of the image in the strip: image left − strip left (8).
    int stripOffset() const { return image.left - strip.left; }
};

// The layout follows the anchors of the design: the image grows with the client area, the
// strip and the title keep their distance from the bottom edge, the title stays centred. Each
// value label is centred on the grid line of its value (GridLineY), at every size: label j of
// n on line bands − j·bands/(n − 1), the top and bottom edge of the image being lines 0 and
// bands. At the design size the design positions come out.
// With `axisTitle` the plot area starts AxisTitleBand pixels lower, and the title lies in the
// band above it, left-aligned over the value labels: clear of the labels and of the note,
// which stays inside the plot area.
inline constexpr int AxisTitleBand = 14;
PlotLayout LayoutPlotWindow(PlotKind kind, int clientWidth, int clientHeight,
                            bool axisTitle = false);

} // namespace plot
