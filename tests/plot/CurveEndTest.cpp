// Why a run ended, the note a window writes about curves that end before the end of the
// frequency axis, and where the note goes.
#include <gtest/gtest.h>

#include <cmath>

#include "CurveEnd.h"
#include "CurveEndNote.h"
#include "ModelConstants.h"
#include "PlotTestRows.h"

namespace {

using plot::CurveEnd;
using plot::PlotKind;

// A run of 10 Hz … 20 kHz in 168 steps, as the automatic range gives it.
const engine::ResultRows FullRange = plottest::FlatRun();

// The cases pair a limit cause and an FmaxEff with the expected class. A horn length or a mouth,
// tunnel or chamber cause gives HornSegments or ModelLimit while FmaxEff lies inside the run. A
// simulation range gives RangeEnd when the last point reaches fmax. A run that stops at its 169
// points below FmaxEff gives PointLimit whatever the cause.
TEST(ClassifyCurveEnd, NamesTheLimitThatEndedTheRun) {
    // A run of 10 … 2000 Hz whose last point lies a hair above fmax, as a rounded power
    // can give it.
    engine::ResultRows toTwoKilohertz = plottest::FlatRun(101, std::pow(200.0, 1.0 / 100));
    // The last point lies a relative 1e-15 above 2000 Hz, so reaching fmax must allow for rounding
    // and still give RangeEnd.
    toTwoKilohertz.f[100] = 2000 * (1 + 1e-15);
    // 169 points whose last one lies a hair below fmax.
    engine::ResultRows shortOfFmax = FullRange;
    // The mirror case: a last point a relative 1e-15 below fmax must still count as the range end,
    // not as the 169-point limit.
    shortOfFmax.f[168] = 20000 * (1 - 1e-15);
    using Cause = engine::UpperLimitCause;
    struct Case {
        const char* what;
        // Held by reference, so the cases share the 169-point rows, which outlive the array,
        // instead of copying them.
        const engine::ResultRows& rows;
        double FmaxEff;
        Cause cause;
        CurveEnd expected;
    };
    const Case cases[] = {
        {"a 1.2 m horn", FullRange, 10 * engine::SoundSpeed / 1.2, Cause::HornLength,
         CurveEnd::HornSegments},
        {"a tunnel below the horn's limit", FullRange, 271.648, Cause::ExtraTunnelLength,
         CurveEnd::ModelLimit},
        {"the mouth", FullRange, 1000, Cause::HornMouth, CurveEnd::ModelLimit},
        {"a range up to 2 kHz", FullRange, FullRange.f[100], Cause::SimulationRange,
         CurveEnd::RangeEnd},
        {"its last point above fmax", toTwoKilohertz, 2000, Cause::SimulationRange,
         CurveEnd::RangeEnd},
        {"169 points below FmaxEff", FullRange, 30000, Cause::HornLength, CurveEnd::PointLimit},
        {"169 points up to fmax", shortOfFmax, 20000, Cause::SimulationRange, CurveEnd::RangeEnd},
    };
    for (const Case& c : cases)
        EXPECT_EQ(plot::ClassifyCurveEnd(c.rows, c.FmaxEff, c.cause), c.expected) << c.what;
}

// Three significant digits, with trailing zeros dropped and the unit chosen after rounding. For
// example, 2263.73156 gives 2.26 kHz, and 999.7 rounds up to 1000, which is written as 1 kHz
// rather than 1000 Hz.
TEST(CurveEnd, FrequenciesInThreeDigitsAndTheReasonsInWords) {
    const std::pair<double, const char*> frequencies[] = {
        {2263.73156, "2.26 kHz"}, {339.56, "340 Hz"},    {20000, "20 kHz"},
        {1000, "1 kHz"},          {999.7, "1 kHz"},      {12345, "12.3 kHz"},
        {47.25, "47.3 Hz"},       {0.23947, "0.239 Hz"}, {2000, "2 kHz"}};
    for (auto [f, text] : frequencies)
        EXPECT_EQ(plot::FrequencyText(f), text) << f;
    EXPECT_EQ(plot::CurveEndReason(CurveEnd::HornSegments),
              "above, the horn's segments are too long");
    // Up to FmaxEff, or up to the last point where the run stopped below it.
    EXPECT_DOUBLE_EQ(plot::CurveEndFrequency(FullRange, 1500), 1500);
    // With FmaxEff at 30000, above the run's last point, the end falls back to that last stored
    // frequency, f[168].
    EXPECT_DOUBLE_EQ(plot::CurveEndFrequency(FullRange, 30000), FullRange.f[168]);
}

// A window with the runs of `ends` in slots 0, 1, …: each 10 Hz … 20 kHz with the given
// FmaxEff and reason, on the axis fmin … fmax.
plot::PlotInput windowWith(std::initializer_list<std::pair<double, CurveEnd>> ends,
                           double fmax = 20000) {
    // Every value row gets the range 0 … 100, so the window has curves to draw. Row 7 is the
    // frequency axis.
    plot::PlotInput in;
    in.kind = PlotKind::SPL;
    in.rows = plottest::ClearedSlots();
    in.AxisMin.fill(0);
    in.AxisMax.fill(100);
    in.AxisMin[7] = 10;
    in.AxisMax[7] = fmax;
    in.gridDrawn = true;
    int slot = 0;
    // The slots are filled in the order given, and each is marked filled, so the note considers
    // it.
    for (auto [FmaxEff, end] : ends) {
        in.rows[slot] = FullRange;
        in.FmaxEff[slot] = FmaxEff;
        in.curveEnd[slot] = end;
        in.filled[slot] = true;
        ++slot;
    }
    return in;
}

// Flattens each coloured line into its plain text, so the cases can compare strings.
std::vector<std::string> texts(const std::vector<plot::NoteLine>& lines) {
    std::vector<std::string> out;
    for (const plot::NoteLine& line : lines)
        out.push_back(plot::NoteText(line));
    return out;
}

TEST(CurveEndNote, TellsWhereAndWhyEachEarlyCurveEnds) {
    const std::string horn = "above, the horn's segments are too long";
    const std::string model = "above, the mouth, a duct or a chamber is too large";
    struct Case {
        const char* what;
        plot::PlotInput input;
        std::vector<std::string> expected;
    };
    // A curve that reaches the axis end, even short of it by rounding, adds nothing. So does a
    // limit above the axis end, such as 2263.73 Hz on a 2000 Hz axis. Slots with the same reason
    // share one line, in slot order. Reasons appear in the order of their first slot, so in the
    // last case horn (slot 0) comes before model (slot 2), and 271.648 reads as 272 Hz.
    const Case cases[] = {
        {"one horn",
         windowWith({{2263.73, CurveEnd::HornSegments}}),
         {"simulated up to 2.26 kHz:", horn}},
        {"a curve up to the end of the axis", windowWith({{20000, CurveEnd::RangeEnd}}), {}},
        {"a rounding error short of it",
         windowWith({{20000, CurveEnd::RangeEnd}}, 20000.00001),
         {}},
        {"the axis ends below the limit",
         windowWith({{2263.73, CurveEnd::HornSegments}}, 2000),
         {}},
        {"two horns share the reason",
         windowWith({{2263.73, CurveEnd::HornSegments}, {3772.89, CurveEnd::HornSegments}}),
         {"simulated up to 2.26 kHz, 3.77 kHz:", horn}},
        {"one of three reaches the end, the others differ",
         windowWith({{2263.73, CurveEnd::HornSegments},
                     {20000, CurveEnd::RangeEnd},
                     {271.648, CurveEnd::ModelLimit},
                     {2829.66, CurveEnd::HornSegments}}),
         {"simulated up to 2.26 kHz, 2.83 kHz:", horn, "simulated up to 272 Hz:", model}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(texts(plot::CurveEndNote(c.input)), c.expected) << c.what;

    // The frequencies in their slots' colours, the rest in the text colour.
    const std::vector<plot::NoteLine> two = plot::CurveEndNote(
        windowWith({{2263.73, CurveEnd::HornSegments}, {3772.89, CurveEnd::HornSegments}}));
    // Asserted first, so that indexing two[1] cannot run past the end.
    ASSERT_EQ(two.size(), 2u);
    // Each piece pairs its text with a slot index for the colour; -1 stands for the text colour.
    EXPECT_EQ(
        two[0],
        (plot::NoteLine{
            {"simulated up to ", -1}, {"2.26 kHz", 0}, {", ", -1}, {"3.77 kHz", 1}, {":", -1}}));
    EXPECT_EQ(two[1], (plot::NoteLine{{horn, -1}}));

    // Empty or hidden slots and windows without curves have nothing to say.
    plot::PlotInput hidden = windowWith({{2263.73, CurveEnd::HornSegments}});
    hidden.hidden[0] = true;
    EXPECT_TRUE(plot::CurveEndNote(hidden).empty());
    plot::PlotInput cleared = windowWith({{2263.73, CurveEnd::HornSegments}});
    cleared.filled[0] = false;
    EXPECT_TRUE(plot::CurveEndNote(cleared).empty());
    plot::PlotInput flat = windowWith({{2263.73, CurveEnd::HornSegments}});
    // Equal ends of value row 0 leave the SPL window with no value range, so no curves are drawn
    // and no note is written.
    flat.AxisMax[0] = flat.AxisMin[0]; // no value range: the grid without curves
    EXPECT_TRUE(plot::CurveEndNote(flat).empty());
}

// The note is 190 by 26 pixels, and each candidate corner lies 3 pixels inside the 349 by 175
// image. With top, bottom and rightRise, the crossing counts are topRight 2, bottomRight 2,
// topLeft 1 and bottomLeft 1, and topLeft wins the tie. With top and bottom, each corner is
// crossed once, and topRight wins.
TEST(PlaceCurveEndNote, TakesTheCornerTheFewestCurvesCross) {
    constexpr int W = 349;
    constexpr int H = 175;
    const auto line = [](int x0, int y0, int x1, int y1) {
        return plot::CurveSegment{{x0, y0}, {x1, y1}};
    };
    const plot::CurveSegment top = line(0, 10, W, 10);
    const plot::CurveSegment bottom = line(0, 165, W, 165);
    // Lies at y = 90, between the top and bottom corner boxes, so it crosses none of them.
    const plot::CurveSegment leftHalf = line(0, 90, 170, 90);
    // Runs from the bottom right box to the top right box: at y = 29 it is at x ≈ 336, inside 156
    // … 346. It stays right of x = 200, clear of both left corners.
    const plot::CurveSegment rightRise = line(200, 170, 345, 20);
    const plot::PixelRect topRight{W - 3 - 190, 3, 190, 26};
    const plot::PixelRect bottomRight{W - 3 - 190, H - 3 - 26, 190, 26};
    const plot::PixelRect topLeft{3, 3, 190, 26};
    const plot::PixelRect bottomLeft{3, H - 3 - 26, 190, 26};
    struct Case {
        const char* what;
        std::vector<plot::CurveSegment> curves;
        plot::PixelRect expected;
    };
    const Case cases[] = {
        {"no curve", {}, topRight},
        {"a curve in the middle", {leftHalf}, topRight},
        {"a curve along the top", {top}, bottomRight},
        {"along the top, rising on the right", {top, rightRise}, bottomLeft},
        {"along top and bottom, rising on the right", {top, bottom, rightRise}, topLeft},
        {"crossing every corner: the first", {top, bottom}, topRight},
    };
    for (const Case& c : cases)
        EXPECT_EQ(plot::PlaceCurveEndNote(190, 26, W, H, c.curves), c.expected) << c.what;
}

} // namespace
