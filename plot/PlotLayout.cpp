// Plot window layout after the design anchors, the value labels on their grid lines.
#include "PlotLayout.h"

#include <cmath>
#include <cstdint>

#include "PlotGrid.h"

namespace plot {

namespace {

constexpr int LabelLeft = 5;
constexpr int LabelWidth = 32;
constexpr int LabelHeight = 13;

// Rounded a·b / c, as the window system scales the position of a control that is anchored
// to neither of two opposite edges.
int mulDiv(int a, int b, int c) {
    if (c == 0)
        return a;
    return static_cast<int>(std::lround(static_cast<double>(std::int64_t(a) * b) / c));
}

} // namespace

PlotLayout LayoutPlotWindow(PlotKind kind, int clientWidth, int clientHeight, bool axisTitle) {
    const int dW = clientWidth - DesignClientWidth;
    const int dH = clientHeight - DesignClientHeight;
    PlotLayout layout;
    layout.image = {48, 10, 349 + dW, 175 + dH};
    if (axisTitle) {
        layout.image.top += AxisTitleBand;
        layout.image.height -= AxisTitleBand;
        layout.axisTitle = {LabelLeft, 1, layout.image.left + layout.image.width - LabelLeft,
                            LabelHeight};
    }
    layout.strip = {40, 196 + dH, 374 + dW, 13};
    constexpr int titleWidth = 99;
    const int titleCentre = 172 + titleWidth / 2;
    layout.title = {mulDiv(titleCentre, clientWidth, DesignClientWidth) - titleWidth / 2, 212 + dH,
                    titleWidth, 16};
    layout.valueLabelCount = ValueLabelCount(kind);

    const int bands = BandCount(kind);
    const int step = bands / (layout.valueLabelCount - 1);
    for (int j = 0; j < layout.valueLabelCount; ++j) {
        const int line = GridLineY(layout.image.height, bands - j * step, bands);
        layout.valueLabels[j] = {LabelLeft, layout.image.top + line - LabelHeight / 2, LabelWidth,
                                 LabelHeight};
    }
    return layout;
}

} // namespace plot
