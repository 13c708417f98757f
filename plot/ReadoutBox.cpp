// Placing and painting the cursor readout of a plot window.
#include "ReadoutBox.h"

#include <QFontMetrics>
#include <QPen>

#include <algorithm>

#include "PlotPainter.h"

namespace plot {

namespace {

constexpr int Padding = 3;
constexpr int ColumnGap = 8;

// ReadoutBoxSize measures with this font and PaintReadout draws with it, so the computed box fits
// the drawn text.
QFont readoutFont() {
    QFont font = PlotFont();
    font.setPixelSize(10);
    return font;
}

QString qs(const std::string& text) {
    return QString::fromStdString(text);
}

// Widths of the name column and the value column.
std::pair<int, int> columnWidths(const Readout& readout, const QFontMetrics& metrics) {
    // The frequency line is drawn in the name column with no value, so its width competes with the
    // entry names.
    int names = metrics.horizontalAdvance(qs(readout.frequencyText));
    int values = 0;
    for (const ReadoutEntry& e : readout.entries) {
        names = std::max(names, metrics.horizontalAdvance(qs(e.name)));
        values = std::max(values, metrics.horizontalAdvance(qs(e.value)));
    }
    return {names, values};
}

// One axis of PlaceReadoutBox: after the pointer, else before it, else as far in as fits.
int placeAlong(int at, int size, int extent) {
    // Example with ReadoutGap 12: at 100, size 50, extent 200 gives 112 (after); with extent 150
    // it gives 38 (before); at 30, size 50, extent 60 gives max(0, min(42, 10)) = 10. A box larger
    // than the extent starts at 0 and runs past the far edge.
    if (at + ReadoutGap + size <= extent)
        return at + ReadoutGap;
    if (at - ReadoutGap - size >= 0)
        return at - ReadoutGap - size;
    return std::max(0, std::min(at + ReadoutGap, extent - size));
}

} // namespace

PixelRect PlaceReadoutBox(int x, int y, int width, int height, int W, int H) {
    return {placeAlong(x, width, W), placeAlong(y, height, H), width, height};
}

QSize ReadoutBoxSize(const Readout& readout) {
    const QFontMetrics metrics(readoutFont());
    const auto [names, values] = columnWidths(readout, metrics);
    // The frequency line plus one line per entry.
    const int lines = 1 + static_cast<int>(readout.entries.size());
    // Example: names 60, values 40 gives a width of 6 + 60 + 8 + 40 = 114; with no values it is
    // 66.
    return {2 * Padding + names + (values > 0 ? ColumnGap + values : 0),
            2 * Padding + lines * metrics.height()};
}

void PaintReadout(QPainter& painter, const Readout& readout, int x, int y, QSize imageSize,
                  bool pinned) {
    const int W = imageSize.width();
    const int H = imageSize.height();
    painter.save();
    // Keeps the marker and an oversized box from painting outside the image, intersected with any
    // clip the caller set.
    painter.setClipRect(QRect(0, 0, W, H), Qt::IntersectClip);
    painter.setRenderHint(QPainter::Antialiasing, false);
    // A pinned marker is wider and darker than the grid lines it stands among.
    painter.setPen(pinned ? QPen(QColor(50, 50, 50), 2) : QPen(QColor(90, 90, 90), 1, Qt::DotLine));
    painter.drawLine(x, 0, x, H);

    painter.setFont(readoutFont());
    const QFontMetrics metrics(painter.font());
    const QSize size = ReadoutBoxSize(readout);
    const PixelRect box = PlaceReadoutBox(x, y, size.width(), size.height(), W, H);
    // One pixel smaller, so that the 1-pixel outline lies inside the box's width × height pixels.
    const QRect frame(box.left, box.top, box.width - 1, box.height - 1);
    painter.setPen(QColor(120, 120, 120));
    painter.setBrush(QColor(255, 255, 240));
    painter.drawRect(frame);
    // Recomputed with the painter's metrics so every value column starts at the same x.
    const int names = columnWidths(readout, metrics).first;
    int top = box.top + Padding;
    const int lineHeight = metrics.height();
    const auto line = [&](const QString& name, const QString& value, const QColor& colour) {
        painter.setPen(colour);
        painter.drawText(QRect(box.left + Padding, top, names, lineHeight),
                         Qt::AlignLeft | Qt::AlignVCenter, name);
        // An empty value draws no value cell, as for the frequency line.
        if (!value.isEmpty())
            painter.drawText(QRect(box.left + Padding + names + ColumnGap, top,
                                   box.width - 2 * Padding - names - ColumnGap, lineHeight),
                             Qt::AlignRight | Qt::AlignVCenter, value);
        top += lineHeight;
    };
    line(qs(readout.frequencyText), {}, Qt::black);
    for (const ReadoutEntry& e : readout.entries)
        line(qs(e.name), qs(e.value), e.colour);
    painter.restore();
}

} // namespace plot
