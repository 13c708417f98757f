// Text of the plan drawings at a height given in millimetres, on painters whose units are mm.
#pragma once

#include <QPainter>
#include <QPointF>
#include <QString>

namespace plans {

// The height of the drawings' text: the em of the font [mm].
inline constexpr double TextHeightMm = 3.5;

// Draws `text` with its baseline starting at `at`, turned by `angleDeg` (counter-clockwise as
// seen on the drawing), `heightMm` high. `yUp`: the painter's y axis points up (the drawing's
// own coordinates), so the glyphs are flipped back upright.
void DrawTextMm(QPainter& painter, const QPointF& at, const QString& text,
                double heightMm = TextHeightMm, double angleDeg = 0, bool yUp = false);

// The advance width of `text` at `heightMm` [mm].
double TextWidthMm(const QString& text, double heightMm = TextHeightMm);

} // namespace plans
