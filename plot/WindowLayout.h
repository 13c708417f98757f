// Where the program's windows go on the screen: pure rectangle arithmetic on outer (frame)
// sizes, so that title bars are counted and the layout can be checked without a display.
#pragma once

#include <QRect>
#include <QSize>
#include <vector>

namespace plot {

// Gap between neighbouring windows [pixels].
inline constexpr int WindowGap = 2;

// The smallest outer size of a plot window, the cell a tiled window needs at least.
inline constexpr QSize MinimumPlotWindowOuter(300, 200);

// The start-up places (outer top-left corners) of the windows the program shows beside the
// main window: "Misc" below it, the SPL, impedance and sketch windows in a column to its
// right, each below the outer bottom of the one before.
struct StartPlaces {
    QPoint main;
    QPoint param;
    QPoint spl;
    QPoint zel;
    QPoint sketch;
};

// `available` is the screen area free for windows; the sizes are outer sizes. The main
// window takes the top-left corner; a window never goes above `available` or left of it, so
// that its title bar is on the screen, and the column right of the main window never covers
// it.
StartPlaces StartPlacesBeside(const QRect& available, const QSize& mainOuter, const QSize& splOuter,
                              const QSize& zelOuter);

// Outer rectangles for `count` windows tiled over the free area beside `mainOuter`: the
// strip to its right and the strip below it, in a grid of equal cells each. Cells are
// chosen as large as possible relative to `minimumOuter`; their sizes are multiples of
// `step` (the plot windows snap their outer size to it, so a tiled window keeps its cell),
// but never below `minimumOuter`. Where the screen leaves too little room the windows keep
// their minimum size and may overlap; they stay inside `available` where they fit.
std::vector<QRect> TileBeside(const QRect& available, const QRect& mainOuter, int count,
                              const QSize& minimumOuter, int step = 20);

} // namespace plot
