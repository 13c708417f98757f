// Painting of the principle sketch on a QPainter, shared by the sketch window, the HTML
// export and the command-line pictures.
#pragma once

#include <QImage>
#include <QPainter>
#include <QSize>

#include "SketchPrimitives.h"

namespace plot {

// The sketch window's drawing surface Im1 lies this many pixels inside its client area on
// every side.
inline constexpr int SketchSurfaceMargin = 5;

// The size of Im1 in a client area of `clientSize`: 2 · SketchSurfaceMargin smaller in each
// direction, not below 0.
QSize SketchSurfaceSize(QSize clientSize);

// Fills the surface of `size` white and draws the lines of `sketch` in order, without
// antialiasing, so that white lines erase exactly what the black ones drew. Pens wider than
// one pixel have round ends and joins.
void PaintSketch(QPainter& painter, QSize size, const SketchPrimitives& sketch);

// The sketch on a new RGB image of `size` at device pixel ratio 1.
QImage RenderSketch(QSize size, const SketchPrimitives& sketch);

} // namespace plot
