// Cursor readout and zoom of the plot windows as pure geometry.
#include "PlotView.h"
#include "PlotReadout.h"
#include "PlotTestRows.h"
#include "ReadoutBox.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

const plot::ViewRange Full{10, 20000, 60, 110};

} // namespace

TEST(PlotReadout, InterpolatesLinearlyInLogFrequencyBetweenTwoPoints) {
    const double f[] = {100, 1000, 10000};
    const double v[] = {80, 90, 70};
    struct Case {
        double at;
        std::optional<double> value;
    };
    const Case cases[] = {
        {100, 80},
        {1000, 90},
        {std::sqrt(10.0) * 100, 85}, // half way in log f, not in f
        {5000, 90 - 20 * std::log10(5.0)},
        {10000, 70},
        {99.9, std::nullopt},
        {10001, std::nullopt},
        {0, std::nullopt},
        {NAN, std::nullopt},
    };
    for (const Case& c : cases) {
        const auto value = plot::InterpolateLogFrequency(f, v, 3, c.at);
        ASSERT_EQ(value.has_value(), c.value.has_value()) << c.at;
        if (value) {
            EXPECT_NEAR(*value, *c.value, 1e-9) << c.at;
        }
    }
    // A phase steps the short way across ±180°.
    const double phase[] = {170, -170, -150};
    EXPECT_NEAR(*plot::InterpolateLogFrequency(f, phase, 3, std::sqrt(10.0) * 100, true), 180,
                1e-9);
    EXPECT_NEAR(*plot::InterpolateLogFrequency(f, phase, 3, 316.2277660168379 * 1.0001, true),
                -180 + 0.0004, 0.01);
}

TEST(PlotReadout, NamesEachDrawnCurveWithItsValueAndUnit) {
    plot::PlotInput in;
    in.kind = plot::PlotKind::SPL;
    plottest::PutLevelRun(in, 0, 90, 20000);
    plottest::PutLevelRun(in, 2, 92, 500);
    in.overlays.push_back({{20, 2000}, {80, 100}, "horn.frd", Qt::red});

    in.slotName[0] = "horn.vmx";
    const plot::Readout low = plot::ReadoutAt(in, 200);
    EXPECT_EQ(low.frequencyText, "200 Hz");
    ASSERT_EQ(low.entries.size(), 3u);
    EXPECT_EQ(low.entries[0].name, "horn.vmx"); // as the legend names it
    EXPECT_EQ(low.entries[0].value, "90.00 dB");
    EXPECT_EQ(low.entries[1].name, "Run 3");
    EXPECT_EQ(low.entries[1].colour, in.SlotColour[2]);
    EXPECT_EQ(low.entries[2].value, "90.00 dB"); // half way from 80 to 100 in log f

    // Slot 2 ends at its first point above 500 Hz; the measurement at 2 kHz.
    const plot::Readout high = plot::ReadoutAt(in, 5000);
    EXPECT_EQ(high.frequencyText, "5 kHz");
    ASSERT_EQ(high.entries.size(), 1u);
    EXPECT_EQ(high.entries[0].name, "horn.vmx");

    // A hidden run is not read.
    in.hidden[0] = true;
    EXPECT_EQ(plot::ReadoutAt(in, 200).entries.size(), 2u);

    in.kind = plot::PlotKind::Zel;
    EXPECT_EQ(plot::ValueUnit(in.kind), "Ω");
    EXPECT_EQ(plot::AxisTitle(plot::PlotKind::Ausl), "x [mm]");
}

TEST(PlotView, WheelZoomKeepsTheFrequencyUnderThePointer) {
    const int W = 349;
    const double x = 100;
    const double before = plot::FrequencyAtX(x, W, Full);
    const plot::ViewRange in = plot::WheelZoom(Full, Full, x, W, 2);
    EXPECT_NEAR(plot::FrequencyAtX(x, W, in), before, before * 1e-12);
    EXPECT_NEAR(std::log(in.fmax / in.fmin), std::log(2000.0) / 1.5625, 1e-9);
    EXPECT_EQ(in.lo, Full.lo);
    // Zooming out again never leaves the configured axis; far in stops at the narrowest span.
    const plot::ViewRange out = plot::WheelZoom(in, Full, 340, W, -30);
    EXPECT_EQ(out, Full);
    const plot::ViewRange deep = plot::WheelZoom(Full, Full, x, W, 100);
    EXPECT_NEAR(deep.fmax / deep.fmin, plot::MinFrequencyRatio, 1e-9);
    // At the edge the zoomed-out view slides back inside.
    const plot::ViewRange edge = plot::WheelZoom({10, 100, 0, 1}, Full, 0, W, -1);
    EXPECT_DOUBLE_EQ(edge.fmin, 10);
    EXPECT_NEAR(edge.fmax, 10 * std::pow(10.0, 1.25), 1e-9);
}

TEST(PlotView, RectangleZoomGivesRoundValueLimits) {
    const int W = 349, H = 175;
    // Dragged right to left, bottom to top: 100 Hz … 1 kHz, about 71.3 … 87.7 dB.
    const double x100 = W * std::log10(10.0) / std::log10(2000.0);
    const double x1k = W * std::log10(100.0) / std::log10(2000.0);
    const auto zoomed = plot::RectangleZoom(Full, Full, x1k, 78, x100, 135.45, W, H);
    ASSERT_TRUE(zoomed);
    EXPECT_NEAR(zoomed->fmin, 100, 1e-9);
    EXPECT_NEAR(zoomed->fmax, 1000, 1e-9);
    EXPECT_DOUBLE_EQ(zoomed->lo, 68); // step NiceCeiling(16.4 / 5) = 4
    EXPECT_DOUBLE_EQ(zoomed->hi, 88);

    EXPECT_FALSE(plot::RectangleZoom(Full, Full, 10, 10, 12, 100, W, H)); // a click
    EXPECT_FALSE(plot::RectangleZoom(Full, Full, 10, 10, 11.5, 11.5, W, H));
    // The phase windows keep their fixed range.
    const auto phase = plot::RectangleZoom({10, 20000, -180, 180}, {10, 20000, -180, 180}, 50, 10,
                                           150, 11, W, H, true);
    ASSERT_TRUE(phase);
    EXPECT_EQ(phase->lo, -180);
    EXPECT_EQ(phase->hi, 180);

    // A range that five steps from a multiple do not reach takes the next round step.
    const plot::ViewRange round = plot::RoundValueRange({10, 20000, 9.9, 19.9});
    EXPECT_DOUBLE_EQ(round.lo, 7.5); // steps of 2 from 8 end at 18
    EXPECT_DOUBLE_EQ(round.hi, 20);
}

TEST(PlotView, ZoomedFrequenciesAreRoundedToThreeDigitsInsideTheAxis) {
    struct Case {
        plot::ViewRange view;
        double fmin, fmax;
    };
    const Case cases[] = {
        {{63.695, 2778.4, 1, 2}, 63.7, 2780},
        {{10.004, 19999.7, 1, 2}, 10, 20000},
        {{9.9996, 20049, 1, 2}, 10, 20000}, // rounded beyond the axis: held at its ends
        {{1000.2, 1200.4, 1, 2}, 1000, 1200},
    };
    for (const Case& c : cases) {
        const plot::ViewRange rounded = plot::RoundFrequencies(c.view, Full);
        EXPECT_NEAR(rounded.fmin, c.fmin, c.fmin * 1e-12) << c.view.fmin;
        EXPECT_NEAR(rounded.fmax, c.fmax, c.fmax * 1e-12) << c.view.fmax;
        EXPECT_EQ(rounded.lo, 1);
        EXPECT_EQ(rounded.hi, 2);
    }
    // A span that rounding would close stays as it was.
    const plot::ViewRange narrow{1000.1, 1000.4, 0, 1};
    EXPECT_EQ(plot::RoundFrequencies(narrow, Full), narrow);
}

// A view applied to a window: the axis limits of its own row (or its own range) and labels
// computed for them; the phase keeps ±180°, and the other rows stay as they were.
TEST(PlotView, WithViewSetsTheWindowsOwnAxesAndLabels) {
    plot::PlotInput in;
    in.AxisMin.fill(1);
    in.AxisMax.fill(2);
    in.AxisMin[7] = 10;
    in.AxisMax[7] = 20000;
    const plot::ViewRange view{100, 1000, 68, 88};
    struct Case {
        plot::PlotKind kind;
        int row; // -1: none
    };
    const Case cases[] = {{plot::PlotKind::SPL, 0},
                          {plot::PlotKind::Zel, 1},
                          {plot::PlotKind::Znorm, 5},
                          {plot::PlotKind::GroupDelay, -1},
                          {plot::PlotKind::ZelPhase, -1}};
    for (const Case& c : cases) {
        in.kind = c.kind;
        const plot::PlotInput shown = plot::WithView(in, view);
        const std::string name = plot::PlotName(c.kind);
        EXPECT_EQ(shown.AxisMin[7], 100) << name;
        EXPECT_EQ(shown.AxisMax[7], 1000) << name;
        for (int row = 0; row < 7; ++row)
            if (row != c.row) {
                EXPECT_EQ(shown.AxisMin[static_cast<size_t>(row)], 1) << name << row;
                EXPECT_EQ(shown.AxisMax[static_cast<size_t>(row)], 2) << name << row;
            }
        const plot::ViewRange after = plot::ViewOf(shown);
        if (plot::IsPhaseWindow(c.kind)) {
            EXPECT_EQ(after, (plot::ViewRange{100, 1000, -180, 180})) << name;
            EXPECT_FALSE(shown.valueLabels) << name;
            continue;
        }
        EXPECT_EQ(after, view) << name;
        ASSERT_TRUE(shown.valueLabels) << name;
        EXPECT_EQ(*shown.valueLabels, plot::ValueLabelTexts(c.kind, 68, 88)) << name;
        EXPECT_EQ(shown.valueLabels->front(), "68") << name;
    }
}

// The readout box beside the pointer: below right, flipped where the image ends, and held
// inside an image too small for either side.
TEST(ReadoutBox, PlacedBesideThePointerInsideTheImage) {
    const int W = 349, H = 175, w = 90, h = 40;
    struct Case {
        int x, y;
        plot::PixelRect box;
    };
    const Case cases[] = {
        {10, 10, {10 + plot::ReadoutGap, 10 + plot::ReadoutGap, w, h}},
        {340, 10, {340 - plot::ReadoutGap - w, 10 + plot::ReadoutGap, w, h}},
        {10, 170, {10 + plot::ReadoutGap, 170 - plot::ReadoutGap - h, w, h}},
        {340, 170, {340 - plot::ReadoutGap - w, 170 - plot::ReadoutGap - h, w, h}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(plot::PlaceReadoutBox(c.x, c.y, w, h, W, H), c.box) << c.x << "," << c.y;
    // Room on neither side: as far in as the image allows.
    EXPECT_EQ(plot::PlaceReadoutBox(50, 30, w, h, 120, 60), (plot::PixelRect{30, 20, w, h}));
}
