// Where the windows go: title bars on the screen, nothing over the main window, tiles that
// neither overlap each other nor leave the screen when it has room.
#include <gtest/gtest.h>

#include "WindowLayout.h"

namespace {

using plot::MinimumPlotWindowOuter;

// The main window's outer size with a title bar of 24 and borders of 1 pixel.
const QSize MainOuter(561, 473);
const QSize PlotOuter(414, 259);

TEST(StartPlaces, WindowsStackByOuterSizesWithTitleBarsOnTheScreen) {
    struct Case {
        QRect available;
        const char* what;
    };
    const Case cases[] = {
        {QRect(0, 0, 1400, 900), "plain screen"},
        {QRect(0, 30, 1920, 1050), "panel at the top"},
        {QRect(64, 0, 1216, 1024), "panel at the left"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const plot::StartPlaces p =
            plot::StartPlacesBeside(c.available, MainOuter, PlotOuter, PlotOuter);
        EXPECT_EQ(p.main, c.available.topLeft());
        const QRect main(p.main, MainOuter);
        const QRect spl(p.spl, PlotOuter);
        const QRect zel(p.zel, PlotOuter);
        // The column right of the main window, each below the outer bottom of the one above.
        EXPECT_FALSE(spl.intersects(main));
        EXPECT_FALSE(zel.intersects(spl));
        EXPECT_EQ(zel.top(), spl.bottom() + 1 + plot::WindowGap);
        EXPECT_GT(p.sketch.y(), zel.bottom());
        EXPECT_EQ(p.param.y(), main.bottom() + 1 + plot::WindowGap);
        for (QPoint corner : {p.main, p.param, p.spl, p.zel, p.sketch})
            EXPECT_TRUE(c.available.contains(corner)) << corner.x() << "," << corner.y();
    }
}

TEST(TileBeside, NineWindowsShareTheRoomBesideTheMainWindow) {
    const QRect available(0, 0, 1400, 900);
    const QRect main(QPoint(0, 0), MainOuter);
    const std::vector<QRect> cells = plot::TileBeside(available, main, 9, MinimumPlotWindowOuter);
    ASSERT_EQ(cells.size(), 9u);
    for (size_t i = 0; i < cells.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(available.contains(cells[i]));
        EXPECT_FALSE(cells[i].intersects(main));
        EXPECT_GE(cells[i].width(), MinimumPlotWindowOuter.width());
        EXPECT_GE(cells[i].height(), MinimumPlotWindowOuter.height());
        // Outer sizes on the plot windows' 20-pixel grid stay as they are when snapped.
        EXPECT_EQ(cells[i].width() % 20, 0);
        EXPECT_EQ(cells[i].height() % 20, 0);
        for (size_t j = 0; j < i; ++j)
            EXPECT_FALSE(cells[i].intersects(cells[j])) << j;
    }
}

TEST(TileBeside, ASmallScreenKeepsTheMinimumSizeAndTheScreen) {
    const QRect available(0, 0, 800, 600);
    const QRect main(QPoint(0, 0), MainOuter);
    const std::vector<QRect> cells = plot::TileBeside(available, main, 9, MinimumPlotWindowOuter);
    ASSERT_EQ(cells.size(), 9u);
    for (const QRect& cell : cells) {
        EXPECT_GE(cell.width(), MinimumPlotWindowOuter.width());
        EXPECT_GE(cell.height(), MinimumPlotWindowOuter.height());
        EXPECT_TRUE(available.contains(cell.topLeft()));
    }
}

} // namespace
