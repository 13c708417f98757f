// The legend and note of a plot window: its lines, its place and the clicks on its entries.
#include "PlotNote.h"

#include <gtest/gtest.h>

namespace {

// Slots 0 and 2 hold runs; every character is 6 pixels wide, a line 11 high.
plot::PlotInput twoRuns() {
    plot::PlotInput in;
    in.filled = {true, false, true, false};
    in.slotName[0] = "horn.vmx";
    in.legend = true;
    return in;
}

int textWidth(const std::string& text) {
    return 6 * static_cast<int>(text.size());
}

} // namespace

TEST(PlotNote, LegendNamesFilledSlotsAndGreysHiddenOnes) {
    plot::PlotInput in = twoRuns();
    in.hidden[2] = true;
    const auto lines = plot::RunLegend(in);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(plot::NoteText(lines[0]), "horn.vmx");
    EXPECT_EQ(lines[0][0].slot, 0);
    EXPECT_FALSE(lines[0][0].greyed);
    EXPECT_EQ(plot::NoteText(lines[1]), "Run 3 (hidden)");
    EXPECT_TRUE(lines[1][0].greyed);
    // A hidden run is not drawn, but stays in the legend so that a click brings it back.
    EXPECT_EQ(plot::SlotsToDraw(in), std::vector<int>{0});

    in.legend = false; // the pictures' fixed look
    EXPECT_TRUE(plot::RunLegend(in).empty());
    EXPECT_TRUE(plot::LayoutNote(in, 349, 175, {}, textWidth, 11).lines.empty());
}

TEST(PlotNote, LayoutStaysInsideThePlotAreaAndClicksFindTheirRun) {
    plot::PlotInput in = twoRuns();
    in.overlays.push_back({{10, 100}, {1, 2}, "meas.frd", Qt::red});
    for (const auto& [W, H] : {std::pair{349, 175}, std::pair{900, 500}, std::pair{120, 60}}) {
        const plot::NoteLayout layout = plot::LayoutNote(in, W, H, {}, textWidth, 11);
        ASSERT_EQ(layout.lines.size(), 3u);
        // Inside the image, so it never covers the value labels or the frequency strip.
        EXPECT_GE(layout.box.left, 0) << W;
        EXPECT_GE(layout.box.top, 0) << W;
        if (W > 200) {
            EXPECT_LE(layout.box.left + layout.box.width, W) << W;
            EXPECT_LE(layout.box.top + layout.box.height, H) << W;
        }
        // Runs first, then the measurement with room for its dashed sample.
        EXPECT_EQ(layout.box.width, 2 * plot::NotePadding + plot::OverlaySampleWidth + 6 * 8);
        const plot::PixelRect second = layout.lines[1].rect;
        EXPECT_EQ(plot::LegendSlotAt(layout, second.left + 1, second.top + 5), 2);
        EXPECT_EQ(plot::LegendSlotAt(layout, layout.lines[0].rect.left, layout.lines[0].rect.top),
                  0);
        const plot::PixelRect third = layout.lines[2].rect;
        EXPECT_EQ(plot::LegendSlotAt(layout, third.left + 1, third.top + 5), -1); // measurement
        EXPECT_EQ(plot::LegendSlotAt(layout, layout.box.left - 1, second.top + 5), -1);
    }
}
