// How a full-size drawing is cut into printed pages: tiles, their overlap and their transforms.
#include "PlanTiling.h"

#include <algorithm>
#include <cmath>

namespace plans {

namespace {

// Tiles that advance by `step` and together cover `length`, the last one with at least an
// overlap's width to spare.
int tilesAlong(double length, double step) {
    return std::max(1, static_cast<int>(std::ceil(length / step - 1e-9)));
}

PlanTiling tiling(const QRectF& extentMm, double pageWidth, double pageHeight, bool landscape) {
    PlanTiling t;
    t.landscape = landscape;
    t.pageWidthMm = pageWidth;
    t.pageHeightMm = pageHeight;
    t.printableWidthMm = pageWidth - 2 * PageMarginMm;
    t.printableHeightMm = pageHeight - 2 * PageMarginMm;
    t.columns = tilesAlong(extentMm.width(), t.stepXMm());
    t.rows = tilesAlong(extentMm.height(), t.stepYMm());
    t.extentMm = extentMm;
    return t;
}

} // namespace

QRectF PlanTiling::tileMm(int row, int column) const {
    const double left = extentMm.left() + column * stepXMm();
    const double top = extentMm.bottom() - row * stepYMm(); // the tile's highest y
    return QRectF(left, top - printableHeightMm, printableWidthMm, printableHeightMm);
}

QSizeF PaperSizeMm(Paper paper) {
    return paper == Paper::Letter ? QSizeF(215.9, 279.4) : QSizeF(210, 297);
}

PlanTiling TilePlan(const QRectF& extentMm, Paper paper) {
    const QSizeF sheet = PaperSizeMm(paper);
    const PlanTiling portrait = tiling(extentMm, sheet.width(), sheet.height(), false);
    const PlanTiling landscape = tiling(extentMm, sheet.height(), sheet.width(), true);
    return landscape.tiles() < portrait.tiles() ? landscape : portrait;
}

QTransform PageToDevice(double dpi) {
    const double k = dpi / 25.4;
    return QTransform::fromScale(k, k);
}

QTransform TileToDevice(const PlanTiling& tiling, int row, int column, double dpi) {
    const QRectF tile = tiling.tileMm(row, column);
    // Drawing (x, y) → page (margin + x − left, margin + top − y) → device.
    const QTransform toPage(1, 0, 0, -1, PageMarginMm - tile.left(), PageMarginMm + tile.bottom());
    return toPage * PageToDevice(dpi);
}

} // namespace plans
