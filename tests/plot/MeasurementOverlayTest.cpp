// Which window draws what of a measurement, and where its points fall.
#include "MeasurementOverlay.h"

#include <gtest/gtest.h>

namespace {

// Three points of 80, 90 and 100 at 10, 100 and 1000 Hz. The kind decides which window shows the
// measurement, and the file name of the path becomes the curve's name.
measure::Measurement measurement(measure::MeasurementKind kind, std::vector<double> phase) {
    measure::Measurement m;
    m.kind = kind;
    m.path = "/data/horn.frd";
    m.f = {10, 100, 1000};
    m.value = {80, 90, 100};
    m.phase = std::move(phase);
    return m;
}

// A window of 10 Hz … 10 kHz over 50 … 150 (three decades, one pixel per value unit).
plot::PlotInput window(plot::PlotKind kind) {
    plot::PlotInput in;
    in.kind = kind;
    // Each value row spans 50 … 150; row 7 is then set to the frequency axis.
    in.AxisMin.fill(50);
    in.AxisMax.fill(150);
    in.AxisMin[7] = 10;
    in.AxisMax[7] = 10000;
    return in;
}

} // namespace

// Each window shows only its own quantity, otherwise no overlay. The phase window shows the
// negated phase: 10, -170 and 170 become -10, 170 and -170. A response without phase draws nothing
// there.
TEST(MeasurementOverlay, EachWindowDrawsItsOwnQuantity) {
    using plot::PlotKind;
    using Kind = measure::MeasurementKind;
    const auto response = measurement(Kind::Response, {10, -170, 170});
    const auto flat = measurement(Kind::Response, {});
    const auto impedance = measurement(Kind::Impedance, {5, 0, -5});
    struct Case {
        const measure::Measurement* m;
        PlotKind kind;
        std::optional<std::vector<double>> values;
    };
    const Case cases[] = {
        {&response, PlotKind::SPL, std::vector<double>{80, 90, 100}},
        // The phase window shows the lag, wrapped to (−180, 180].
        {&response, PlotKind::Phia, std::vector<double>{-10, 170, -170}},
        {&flat, PlotKind::Phia, std::nullopt},
        {&response, PlotKind::Zel, std::nullopt},
        {&impedance, PlotKind::Zel, std::vector<double>{80, 90, 100}},
        {&impedance, PlotKind::SPL, std::nullopt},
        {&impedance, PlotKind::Phia, std::nullopt},
        {&response, PlotKind::Ausl, std::nullopt},
    };
    for (const Case& c : cases) {
        const auto curve = plot::OverlayOf(c.kind, *c.m, Qt::red);
        ASSERT_EQ(curve.has_value(), c.values.has_value()) << plot::PlotName(c.kind);
        if (curve) {
            EXPECT_EQ(curve->value, *c.values) << plot::PlotName(c.kind);
            EXPECT_EQ(curve->name, "horn.frd");
        }
    }
}

TEST(MeasurementOverlay, ColoursStayWithTheirMeasurementAndDifferFromTheRuns) {
    const auto a = measurement(measure::MeasurementKind::Response, {});
    const auto b = measurement(measure::MeasurementKind::Response, {});
    // Only the second measurement is shown, but it keeps the colour of its position, 1, not of its
    // place among the shown ones.
    const auto shown = plot::OverlaysOf(plot::PlotKind::SPL, {a, b}, {false, true});
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].colour, plot::OverlayColour(1)); // hiding the first keeps the second's
    // The first six overlay colours differ from every default slot colour.
    for (int i = 0; i < 6; ++i)
        for (const QColor& slot : plot::DefaultSlotColours())
            EXPECT_NE(plot::OverlayColour(i), slot);
}

TEST(MeasurementOverlay, PointsMapLikeTheRunsAndPhaseWrapsBreakTheCurve) {
    plot::PlotInput in = window(plot::PlotKind::SPL);
    in.overlays.push_back({{10, 100, 1000}, {150, 100, 50}, "m", Qt::red});
    // 300 pixels over three decades give 100 per decade. Values 150, 100 and 50 on 50 … 150 over
    // 100 pixels fall at y 0, 50 and 100.
    const auto segments = plot::OverlaySegments(in, 0, 300, 100);
    ASSERT_EQ(segments.size(), 2u);
    EXPECT_EQ(segments[0].from, (plot::Pixel{0, 0}));
    EXPECT_EQ(segments[0].to, (plot::Pixel{100, 50}));
    EXPECT_EQ(segments[1].to, (plot::Pixel{200, 100}));

    plot::PlotInput phase = window(plot::PlotKind::Phia);
    phase.overlays.push_back({{10, 100, 1000, 10000}, {0, 170, -170, -90}, "m", Qt::red});
    // On a height of 360, 170 maps to y 10 and -170 to y 350. The step between them is left out,
    // which leaves two pieces: 0 → 170 and -170 → -90.
    const auto pieces = plot::OverlaySegments(phase, 0, 300, 360);
    ASSERT_EQ(pieces.size(), 2u); // 170 → −170 is a wrap, not a line across the window
    EXPECT_EQ(pieces[0].to, (plot::Pixel{100, 10}));
    EXPECT_EQ(pieces[1].from, (plot::Pixel{200, 350}));

    // With no frequency span, both calls give no segments.
    in.AxisMax[7] = in.AxisMin[7]; // no frequency axis: nothing is drawn
    EXPECT_TRUE(plot::OverlaySegments(in, 0, 300, 100).empty());
    EXPECT_TRUE(plot::OverlaySegments(in, 1, 300, 100).empty());
}
