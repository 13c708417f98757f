// Mappings, the pixel rule, grid and strip geometry, window layout and size snapping.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "PlotGrid.h"
#include "PlotLayout.h"
#include "PlotMapping.h"
#include "SketchPainter.h"

namespace {

using plot::PlotKind;

// Fractions are ratios of logarithms or of differences of exact inputs; 1e-12 covers their
// rounding.
constexpr double FractionTolerance = 1e-12;

TEST(Mappings, EndsAndMiddleOfEachAxis) {
    EXPECT_NEAR(plot::fx(10, 10, 20000), 0, FractionTolerance);
    EXPECT_NEAR(plot::fx(20000, 10, 20000), 1, FractionTolerance);
    EXPECT_NEAR(plot::fx(std::sqrt(10 * 20000.0), 10, 20000), 0.5, FractionTolerance);
    EXPECT_NEAR(plot::fx(5, 10, 20000), -std::log10(2.0) / std::log10(2000.0), FractionTolerance);
    EXPECT_NEAR(plot::fy(110, 60, 110), 0, FractionTolerance);
    EXPECT_NEAR(plot::fy(60, 60, 110), 1, FractionTolerance);
    EXPECT_NEAR(plot::fy(97.3, 60, 110), 0.254, FractionTolerance);
    EXPECT_NEAR(plot::fy(130, 60, 110), -0.4, FractionTolerance); // above the range: above 0
    EXPECT_NEAR(plot::fyPhase(180), 0, FractionTolerance);
    EXPECT_NEAR(plot::fyPhase(-180), 1, FractionTolerance);
    EXPECT_NEAR(plot::fyPhase(0), 0.5, FractionTolerance);
    EXPECT_NEAR(plot::fyPhase(90), 0.25, FractionTolerance);
}

struct PixelCase {
    double fx, fy;
    int x, y;
};

TEST(PlotPixel, TruncatesTowardZero) {
    const PixelCase cases[] = {
        {0.5, 0.5, 174, 87}, // 174.5, 87.5
        {0, 0, 0, 0},
        {1, 1, 349, 175},
        {-0.001, -0.004, 0, 0},                 // -0.349, -0.7: toward zero, not down
        {-0.01, 1.5, -3, 262},                  // -3.49, 262.5
        {1e12, -1e12, 1000000000, -1000000000}, // limited, still integers
    };
    for (const PixelCase& c : cases) {
        const auto p = plot::PlotPixel(c.fx, c.fy, 349, 175);
        ASSERT_TRUE(p.has_value()) << c.fx << ", " << c.fy;
        EXPECT_EQ(*p, (plot::Pixel{c.x, c.y})) << c.fx << ", " << c.fy;
    }
    EXPECT_FALSE(plot::PlotPixel(std::nan(""), 0.5, 349, 175).has_value());
    EXPECT_FALSE(plot::PlotPixel(0.5, -INFINITY, 349, 175).has_value());
}

TEST(ClipSegment, KeepsTheLineAndCutsItAtTheBox) {
    // From inside the box straight up far beyond its top edge.
    const auto up = plot::ClipSegment({10, 50}, {10, -1e9}, -5, -5, 105, 105);
    ASSERT_TRUE(up.has_value());
    EXPECT_NEAR(up->first.y, 50, 1e-9);
    EXPECT_NEAR(up->second.x, 10, 1e-9);
    EXPECT_NEAR(up->second.y, -5, 1e-6); // t·1e9 rounded: well below a pixel
    // A diagonal through the box from far outside keeps its slope.
    const auto diagonal = plot::ClipSegment({-1000, -1000}, {1000, 1000}, 0, 0, 100, 100);
    ASSERT_TRUE(diagonal.has_value());
    EXPECT_NEAR(diagonal->first.x, 0, 1e-9);
    EXPECT_NEAR(diagonal->first.y, 0, 1e-9);
    EXPECT_NEAR(diagonal->second.x, 100, 1e-9);
    EXPECT_NEAR(diagonal->second.y, 100, 1e-9);
    EXPECT_FALSE(plot::ClipSegment({-10, -10}, {-10, 500}, 0, 0, 100, 100).has_value());
}

// Labels whose anchor lies on the strip of the design layout (374 wide), in grid order.
std::vector<std::string> visibleLabels(const plot::PlotGridGeometry& grid) {
    std::vector<std::string> out;
    std::set<std::string> seen;
    for (const plot::StripLabel& l : grid.labels)
        if (l.anchor >= 0 && l.anchor <= 374 && seen.insert(l.text).second)
            out.push_back(l.text);
    return out;
}

TEST(PlotGrid, AutomaticFrequencyAxis) {
    const plot::PlotGridGeometry grid = plot::ComputePlotGrid(349, 175, 10, 20000, 10, 8);
    EXPECT_EQ(grid.horizontalYs, (std::vector<int>{17, 35, 52, 70, 87, 105, 122, 140, 157}));
    // Decades 1 … 4, ten lines each; the first of them is 10 Hz at the left edge.
    ASSERT_EQ(grid.verticalXs.size(), 40u);
    EXPECT_EQ(grid.verticalXs[0], 0);
    const double s = 349 / std::log10(2000.0);
    EXPECT_EQ(grid.verticalXs[1], int(std::log10(2.0) * s)); // 20 Hz
    EXPECT_EQ(grid.verticalXs[10], int(s));                  // 100 Hz, one decade on
    std::vector<std::string> labels = visibleLabels(grid);
    std::sort(labels.begin(), labels.end());
    std::vector<std::string> expected{"10", "20", "50", "100", "200", "500",
                                      "1k", "2k", "5k", "10k", "20k"};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(labels, expected);
    // fmin and fmax come last, centred on the image's left and right edges.
    ASSERT_GE(grid.labels.size(), 2u);
    EXPECT_EQ(grid.labels[grid.labels.size() - 2].text, "10");
    EXPECT_DOUBLE_EQ(grid.labels[grid.labels.size() - 2].anchor, 8);
    EXPECT_EQ(grid.labels.back().text, "20k");
    EXPECT_DOUBLE_EQ(grid.labels.back().anchor, 8 + 349);
}

TEST(PlotGrid, ManualFrequencyAxis) {
    const plot::PlotGridGeometry grid = plot::ComputePlotGrid(349, 175, 20, 2000, 10, 8);
    EXPECT_EQ(grid.verticalXs.size(), 30u); // decades 1 to 3
    EXPECT_EQ(visibleLabels(grid),
              (std::vector<std::string>{"20", "50", "100", "200", "500", "1k", "2k"}));
    const double s = 349 / std::log10(100.0);
    for (const plot::StripLabel& l : grid.labels) {
        if (l.text == "50") { // log10(50 / 20) decades from the left edge; rounding only
            EXPECT_NEAR(l.anchor, std::log10(2.5) * s + 8, 1e-9);
        }
    }
}

TEST(PlotGrid, PhaseBandsAndUnusableRange) {
    const plot::PlotGridGeometry phase = plot::ComputePlotGrid(349, 175, 10, 20000, 8, 8);
    EXPECT_EQ(phase.horizontalYs, (std::vector<int>{21, 43, 65, 87, 109, 131, 153}));
    for (auto [fmin, fmax] : {std::pair{0.0, 0.0}, {-5.0, 100.0}, {100.0, 100.0}}) {
        const plot::PlotGridGeometry g = plot::ComputePlotGrid(349, 175, fmin, fmax, 10, 8);
        EXPECT_EQ(g.horizontalYs.size(), 9u);
        EXPECT_TRUE(g.verticalXs.empty());
        EXPECT_TRUE(g.labels.empty());
    }
    EXPECT_EQ(plot::StripLabelLeft(100.7, 15), 93); // 100.7 − 7 cut toward zero
    EXPECT_EQ(plot::StripLabelLeft(8, 14), 1);
}

TEST(PlotLayout, DesignPositions) {
    const plot::PlotLayout spl = plot::LayoutPlotWindow(PlotKind::SPL, 412, 233);
    EXPECT_EQ(spl.image, (plot::PixelRect{48, 10, 349, 175}));
    EXPECT_EQ(spl.strip, (plot::PixelRect{40, 196, 374, 13}));
    EXPECT_EQ(spl.title, (plot::PixelRect{172, 212, 99, 16}));
    EXPECT_EQ(spl.stripOffset(), 8);
    ASSERT_EQ(spl.valueLabelCount, 6);
    const int splTops[] = {179, 144, 109, 74, 39, 4};
    for (int j = 0; j < 6; ++j)
        EXPECT_EQ(spl.valueLabels[j], (plot::PixelRect{5, splTops[j], 32, 13})) << j;

    const plot::PlotLayout phia = plot::LayoutPlotWindow(PlotKind::Phia, 412, 233);
    ASSERT_EQ(phia.valueLabelCount, 5);
    const int phiaTops[] = {179, 135, 91, 47, 4}; // centred on the lines 131, 87, 43
    for (int j = 0; j < 5; ++j)
        EXPECT_EQ(phia.valueLabels[j].top, phiaTops[j]) << j;
}

TEST(PlotLayout, ResizedWindow) {
    // 40 pixels wider and higher: the image grows, the bottom row of controls moves down.
    const plot::PlotLayout l = plot::LayoutPlotWindow(PlotKind::SPL, 452, 273);
    EXPECT_EQ(l.image, (plot::PixelRect{48, 10, 389, 215}));
    EXPECT_EQ(l.strip, (plot::PixelRect{40, 236, 414, 13}));
    EXPECT_EQ(l.title.top, 252);
    const int tops[] = {219, 176, 133, 90, 47, 4};
    for (int j = 0; j < 6; ++j)
        EXPECT_EQ(l.valueLabels[j].top, tops[j]) << j;
}

// Whatever the size, each value label is centred on the grid line of its value: label j of
// n lies on the horizontal line (bands − j·bands/(n − 1)) of the grid the image draws, the
// image's top and bottom edge counting as lines 0 and bands.
TEST(PlotLayout, ValueLabelsSitOnTheirGridLines) {
    const std::pair<int, int> sizes[] = {{412, 233}, {452, 273}, {412, 333}, {900, 615},
                                         {292, 173}, {600, 181}, {412, 234}};
    for (PlotKind kind : {PlotKind::SPL, PlotKind::Phia}) {
        for (auto [width, height] : sizes) {
            const plot::PlotLayout l = plot::LayoutPlotWindow(kind, width, height);
            const int bands = plot::BandCount(kind);
            std::vector<int> lines{0};
            for (int y : plot::ComputePlotGrid(l.image.width, l.image.height, 10, 20000, bands, 8)
                             .horizontalYs)
                lines.push_back(y);
            lines.push_back(l.image.height);
            const int step = bands / (l.valueLabelCount - 1);
            for (int j = 0; j < l.valueLabelCount; ++j) {
                const plot::PixelRect& label = l.valueLabels[static_cast<size_t>(j)];
                EXPECT_EQ(label.top + label.height / 2,
                          l.image.top + lines[static_cast<size_t>(bands - j * step)])
                    << plot::PlotName(kind) << " " << width << "x" << height << " label " << j;
            }
        }
    }
}

// The value axis title lies in its band above the plot area at every size: clear of the value
// labels, of the plot area (where the note lies) and inside the client area; the labels still
// sit on the lines of the smaller plot area. Without the title nothing moves.
TEST(PlotLayout, AxisTitleBandAboveTheValueLabels) {
    const std::pair<int, int> sizes[] = {{412, 233}, {292, 173}, {900, 615}};
    for (PlotKind kind : plot::AllPlotKinds) {
        for (auto [width, height] : sizes) {
            const std::string where =
                plot::PlotName(kind) + " " + std::to_string(width) + "x" + std::to_string(height);
            const plot::PlotLayout plain = plot::LayoutPlotWindow(kind, width, height);
            const plot::PlotLayout l = plot::LayoutPlotWindow(kind, width, height, true);
            EXPECT_EQ(plain.axisTitle, plot::PixelRect{}) << where;
            const plot::PixelRect& t = l.axisTitle;
            EXPECT_GT(t.width, 0) << where;
            EXPECT_GE(t.left, 0) << where;
            EXPECT_GE(t.top, 0) << where;
            EXPECT_LE(t.left + t.width, width) << where;
            EXPECT_LE(t.top + t.height, l.image.top) << where; // above the plot area and note
            for (int j = 0; j < l.valueLabelCount; ++j)
                EXPECT_LE(t.top + t.height, l.valueLabels[static_cast<size_t>(j)].top)
                    << where << " label " << j;
            EXPECT_EQ(l.image.top, plain.image.top + plot::AxisTitleBand) << where;
            EXPECT_EQ(l.image.top + l.image.height, plain.image.top + plain.image.height) << where;
            EXPECT_EQ(l.strip, plain.strip) << where;
            const plot::PixelRect& top = l.valueLabels[static_cast<size_t>(l.valueLabelCount - 1)];
            EXPECT_EQ(top.top + top.height / 2, l.image.top) << where;
        }
    }
}

TEST(FormResize, SnapsToMultiplesOfTwenty) {
    const std::pair<int, int> cases[] = {{433, 440}, {247, 240}, {430, 440}, {429, 420},
                                         {440, 440}, {300, 300}, {209, 200}, {210, 220}};
    for (auto [length, snapped] : cases)
        EXPECT_EQ(plot::SnapWindowLength(length), snapped) << length;
}

// The client length after FormResize: client plus frame snaps, then grows by 20 until the
// client reaches its minimum.
TEST(FormResize, ClientLengthSnapsWithItsFrameAndKeepsTheMinimum) {
    struct Case {
        int client, frame, minimum;
        int snapped;
    };
    const Case cases[] = {
        {425, 8, 0, 432},   // outer 433 → 440
        {217, 30, 0, 210},  // outer 247 → 240
        {433, 0, 0, 440},   // no frame
        {292, 8, 292, 292}, // outer 300 stays: the client is at its minimum
        {22, 8, 42, 52},    // outer 30 → 40 → 60, client 32 lies below 42
        {100, 0, 145, 160}, // raised three steps
    };
    for (const Case& c : cases)
        EXPECT_EQ(plot::SnappedClientLength(c.client, c.frame, c.minimum), c.snapped)
            << c.client << " + " << c.frame << ", minimum " << c.minimum;
}

// Im1 lies five pixels inside the sketch window's client area; a tiny window leaves it
// empty rather than of negative size.
TEST(SketchSurface, FivePixelsInsideTheClientArea) {
    const std::pair<QSize, QSize> cases[] = {
        {{412, 233}, {402, 223}}, {{440, 240}, {430, 230}}, {{11, 9}, {1, 0}}, {{0, 0}, {0, 0}}};
    for (const auto& [client, surface] : cases)
        EXPECT_EQ(plot::SketchSurfaceSize(client), surface)
            << client.width() << " x " << client.height();
}

} // namespace
