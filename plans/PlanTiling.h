// How a full-size drawing is cut into printed pages: tiles, their overlap and their transforms.
#pragma once

#include <QRectF>
#include <QTransform>

#include "HornPlan.h"

namespace plans {

inline constexpr double PageMarginMm = 10; // printers leave the edges white
inline constexpr double TileOverlapMm = 10;

struct PlanTiling {
    bool landscape = false;
    double pageWidthMm = 0, pageHeightMm = 0;           // the sheet as it lies
    double printableWidthMm = 0, printableHeightMm = 0; // inside the margins
    int columns = 0, rows = 0;
    QRectF extentMm; // the drawing's extent (y up: top() the lowest y)

    double stepXMm() const { return printableWidthMm - TileOverlapMm; }
    double stepYMm() const { return printableHeightMm - TileOverlapMm; }
    int tiles() const { return columns * rows; }
    // The part of the drawing on the tile of `row` (0 at the drawing's top) and `column` (0 at
    // the throat's side), y up.
    QRectF tileMm(int row, int column) const;
    // The part of the drawing all tiles together cover, y up.
    QRectF coveredMm() const { return tileMm(0, 0).united(tileMm(rows - 1, columns - 1)); }
};

// The sheet's size in portrait [mm]: A4 210 × 297, Letter 215.9 × 279.4.
QSizeF PaperSizeMm(Paper paper);

// The tiling of `extentMm` on `paper` with the fewer pages, portrait or landscape (portrait
// when equal): neighbouring tiles overlap by TileOverlapMm.
PlanTiling TilePlan(const QRectF& extentMm, Paper paper);

// From the page's millimetres (origin at the sheet's top left corner, y down) to the device
// of a writer of `dpi` dots per inch.
QTransform PageToDevice(double dpi);

// From the drawing's millimetres (y up) to the device, for the tile of `row` and `column`:
// the tile's top left corner lands on the printable area's top left corner, at 1:1.
QTransform TileToDevice(const PlanTiling& tiling, int row, int column, double dpi);

} // namespace plans
