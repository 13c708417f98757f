// The cursor readout on a plot image: a box of the values at a frequency and its marker line.
#pragma once

#include <QPainter>
#include <QSize>

#include "PlotLayout.h"
#include "PlotReadout.h"

namespace plot {

// Where a box of `width` × `height` goes for a pointer at (x, y) in an image W × H: below and
// right of the pointer by ReadoutGap, on the other side of it where that side has no room, and
// inside the image wherever the image is large enough for the box.
inline constexpr int ReadoutGap = 12;
PixelRect PlaceReadoutBox(int x, int y, int width, int height, int W, int H);

// The box's lines: the frequency, then "name  value" per entry in the entry's colour.
// Its size in the note's font.
QSize ReadoutBoxSize(const Readout& readout);

// Paints the readout at pointer (x, y) of an image `imageSize` (painter at the image origin):
// a dotted vertical line through x, or a solid, wider one for a pinned marker, and the box
// beside it.
void PaintReadout(QPainter& painter, const Readout& readout, int x, int y, QSize imageSize,
                  bool pinned);

} // namespace plot
