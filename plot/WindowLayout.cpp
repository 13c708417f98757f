// Where the program's windows go on the screen: pure rectangle arithmetic on outer sizes.
#include "WindowLayout.h"

#include <algorithm>

namespace plot {

namespace {

// Keeps a window's top-left corner so that its title bar is on the screen: not above or left
// of `available`, and at least a corner of it inside.
QPoint onScreen(QPoint corner, const QRect& available) {
    constexpr int Visible = 100;
    corner.setX(std::clamp(corner.x(), available.left(),
                           std::max(available.left(), available.right() - Visible)));
    corner.setY(std::clamp(corner.y(), available.top(),
                           std::max(available.top(), available.bottom() - Visible)));
    return corner;
}

// A grid of `count` cells over `area`: the columns and rows whose cells come closest to
// (or most above) the minimum size. `fit` is the smaller of the cell's width and height
// relative to the minimum.
struct Grid {
    int columns = 1;
    int rows = 1;
    double fit = 0;
};

Grid bestGrid(const QRect& area, int count, const QSize& minimum) {
    Grid best;
    best.fit = -1;
    for (int columns = 1; columns <= count; ++columns) {
        const int rows = (count + columns - 1) / columns;
        const double w = static_cast<double>(area.width() - (columns - 1) * WindowGap) / columns;
        const double h = static_cast<double>(area.height() - (rows - 1) * WindowGap) / rows;
        const double fit = std::min(w / minimum.width(), h / minimum.height());
        if (fit > best.fit)
            best = {columns, rows, fit};
    }
    return best;
}

// The cell length in `step`s that the area allows, never below `minimum`.
int cellLength(int length, int cells, int minimum, int step) {
    const int each = (length - (cells - 1) * WindowGap) / cells;
    return std::max(minimum, each / step * step);
}

void fillGrid(std::vector<QRect>& out, const QRect& area, int count, const Grid& grid,
              const QSize& minimum, int step, const QRect& available) {
    const int w = cellLength(area.width(), grid.columns, minimum.width(), step);
    const int h = cellLength(area.height(), grid.rows, minimum.height(), step);
    for (int i = 0; i < count; ++i) {
        const int column = i % grid.columns;
        const int row = i / grid.columns;
        QRect cell(area.left() + column * (w + WindowGap), area.top() + row * (h + WindowGap), w,
                   h);
        // A cell that the screen cannot hold (minimum larger than the room) moves back in.
        cell.moveTopLeft(onScreen(cell.topLeft(), available));
        if (cell.right() > available.right())
            cell.moveRight(std::max(available.right(), available.left() + w - 1));
        if (cell.bottom() > available.bottom())
            cell.moveBottom(std::max(available.bottom(), available.top() + h - 1));
        out.push_back(cell);
    }
}

} // namespace

StartPlaces StartPlacesBeside(const QRect& available, const QSize& mainOuter, const QSize& splOuter,
                              const QSize& zelOuter) {
    StartPlaces p;
    p.main = available.topLeft();
    const int right = p.main.x() + mainOuter.width() + WindowGap;
    p.param = onScreen({p.main.x(), p.main.y() + mainOuter.height() + WindowGap}, available);
    p.spl = onScreen({right, p.main.y()}, available);
    p.zel = onScreen({p.spl.x(), p.spl.y() + splOuter.height() + WindowGap}, available);
    p.sketch = onScreen({p.spl.x(), p.zel.y() + zelOuter.height() + WindowGap}, available);
    return p;
}

std::vector<QRect> TileBeside(const QRect& available, const QRect& mainOuter, int count,
                              const QSize& minimumOuter, int step) {
    std::vector<QRect> out;
    if (count <= 0)
        return out;
    const QRect right(QPoint(mainOuter.right() + 1 + WindowGap, available.top()),
                      available.bottomRight());
    const QRect below(QPoint(available.left(), mainOuter.bottom() + 1 + WindowGap),
                      QPoint(std::min(mainOuter.right(), available.right()), available.bottom()));
    // How many windows go below the main window: the split whose smaller cells fit best.
    int bestBelow = 0;
    double bestFit = -1;
    for (int k = 0; k <= count; ++k) {
        const bool rightUsed = count - k > 0;
        const bool belowUsed = k > 0;
        if ((rightUsed && right.isEmpty()) || (belowUsed && below.isEmpty()))
            continue;
        double fit = 1e9;
        if (rightUsed)
            fit = std::min(fit, bestGrid(right, count - k, minimumOuter).fit);
        if (belowUsed)
            fit = std::min(fit, bestGrid(below, k, minimumOuter).fit);
        if (fit > bestFit + 1e-9) {
            bestFit = fit;
            bestBelow = k;
        }
    }
    if (bestFit < 0) { // no room beside the main window at all: over the whole screen
        fillGrid(out, available, count, bestGrid(available, count, minimumOuter), minimumOuter,
                 step, available);
        return out;
    }
    if (count - bestBelow > 0)
        fillGrid(out, right, count - bestBelow, bestGrid(right, count - bestBelow, minimumOuter),
                 minimumOuter, step, available);
    if (bestBelow > 0)
        fillGrid(out, below, bestBelow, bestGrid(below, bestBelow, minimumOuter), minimumOuter,
                 step, available);
    return out;
}

} // namespace plot
