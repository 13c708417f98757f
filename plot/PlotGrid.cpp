// Grid lines of a plot image and the frequency labels of its strip.
#include "PlotGrid.h"

#include <algorithm>
#include <cmath>

#include "AxisScaling.h"

namespace plot {

namespace {

// trunc toward zero, limited so that a nearly empty range cannot overflow an int.
int toPixel(double position) {
    // 1e9 lies well inside the range of int, so the cast stays defined even when an fmax barely
    // above fmin makes the pixels per decade huge.
    constexpr double limit = 1e9;
    return static_cast<int>(std::trunc(std::clamp(position, -limit, limit)));
}

} // namespace

bool FrequencyRangeUsable(double fmin, double fmax) {
    // fmin > 0 keeps the logarithm defined, and fmax > fmin keeps log10(fmax / fmin), the divisor
    // below, above 0.
    return std::isfinite(fmin) && std::isfinite(fmax) && fmin > 0 && fmax > fmin;
}

int GridLineY(int H, int i, int bands) {
    // Integer division: H 300, i 3 and bands 8 give 900 / 8 = 112.
    return bands > 0 ? H * i / bands : 0;
}

PlotGridGeometry ComputePlotGrid(int W, int H, double fmin, double fmax, int bands,
                                 int stripOffset) {
    PlotGridGeometry grid;
    for (int i = 1; i < bands; ++i)
        grid.horizontalYs.push_back(GridLineY(H, i, bands));
    if (!FrequencyRangeUsable(fmin, fmax))
        return grid;

    // W 800 over 10 … 10000 Hz spans 3 decades, so s is about 266.7.
    const double s = W / std::log10(fmax / fmin); // pixels per decade
    const int lastDecade = static_cast<int>(std::floor(std::log10(fmax)));
    // The loop runs over whole decades, from the one holding fmin to the one holding fmax, so
    // lines below fmin get a negative x: fmin 20 starts at 10, left of 0.
    for (int d = static_cast<int>(std::floor(std::log10(fmin))); d <= lastDecade; ++d) {
        for (int j = 1; j <= 10; ++j) {
            const double v = std::pow(10.0, d) * j;
            const double position = std::log10(v / fmin) * s;
            grid.verticalXs.push_back(toPixel(position));
            if (j == 2 || j == 5 || j == 10)
                grid.labels.push_back({FormatEngineering(v, "0.###"), position + stripOffset});
        }
    }
    grid.labels.push_back({FormatEngineering(fmin, "0.###"), double(stripOffset)});
    grid.labels.push_back({FormatEngineering(fmax, "0.###"), double(stripOffset + W)});
    return grid;
}

int StripLabelLeft(double anchor, int textWidth) {
    // textWidth / 2 is integer division: anchor 100.7 and width 31 give 100.7 − 15 = 85.7,
    // truncated to 85.
    return toPixel(anchor - textWidth / 2);
}

} // namespace plot
