// Painting of the plot windows on any QPainter: screen, export and pictures alike.
#include "PlotPainter.h"

#include <QFontMetrics>
#include <QLine>
#include <QPen>
#include <QPolygonF>

#include <algorithm>
#include <optional>

#include "CurveEndNote.h"
#include "CurveGeometry.h"
#include "MeasurementOverlay.h"
#include "ModelLegend.h"
#include "PlotGrid.h"
#include "PlotLayout.h"
#include "PlotNote.h"

namespace plot {

namespace {

const QColor GridGrey(160, 160, 160);
const QColor TextColour(0, 0, 0);
const QColor NoteTextColour(80, 80, 80);

// The smaller face of the note where curves end.
QFont NoteFont() {
    QFont font = PlotFont();
    font.setPixelSize(9);
    return font;
}

QRect toQRect(const PixelRect& r) {
    return QRect(r.left, r.top, r.width, r.height);
}

// Lines that stay near the image are drawn between their exact pixels; longer ones are first
// cut to a box a little larger than the image, so that the visible part is the same line and
// the rasteriser sees only moderate coordinates.
std::optional<QLineF> visiblePart(const CurveSegment& segment, int W, int H, int lineWidth) {
    const double margin = lineWidth + 4.0;
    const auto clipped = ClipSegment({double(segment.from.x), double(segment.from.y)},
                                     {double(segment.to.x), double(segment.to.y)}, -margin, -margin,
                                     W + margin, H + margin);
    if (!clipped)
        return std::nullopt;
    return QLineF(clipped->first.x, clipped->first.y, clipped->second.x, clipped->second.y);
}

void drawSegment(QPainter& painter, const CurveSegment& segment, int W, int H, int lineWidth) {
    const double margin = lineWidth + 4.0;
    const double left = -margin;
    const double top = -margin;
    const double right = W + margin;
    const double bottom = H + margin;
    const auto inside = [&](const Pixel& p) {
        return p.x >= left && p.x <= right && p.y >= top && p.y <= bottom;
    };
    if (inside(segment.from) && inside(segment.to)) {
        painter.drawLine(QLine(segment.from.x, segment.from.y, segment.to.x, segment.to.y));
        return;
    }
    if (const std::optional<QLineF> line = visiblePart(segment, W, H, lineWidth))
        painter.drawLine(*line);
}

// A measurement's curve: its joined segments as polylines, so that the dashes run on along
// the curve instead of starting again at every point.
void drawDashedCurve(QPainter& painter, const std::vector<CurveSegment>& segments, int W, int H,
                     int lineWidth) {
    QPolygonF run;
    const auto flush = [&] {
        if (run.size() > 1)
            painter.drawPolyline(run);
        run.clear();
    };
    for (const CurveSegment& segment : segments) {
        const std::optional<QLineF> line = visiblePart(segment, W, H, lineWidth);
        if (!line) {
            flush();
            continue;
        }
        if (run.isEmpty() || run.back() != line->p1()) {
            flush();
            run << line->p1();
        }
        run << line->p2();
    }
    flush();
}

QPen overlayPen(const QColor& colour, int lineWidth) {
    QPen pen(colour, std::max(1, lineWidth));
    pen.setStyle(Qt::DashLine);
    return pen;
}

NoteLayout noteLayout(const PlotInput& input, int W, int H, const std::vector<CurveSegment>& curves,
                      const QFontMetrics& metrics) {
    return LayoutNote(
        input, W, H, curves,
        [&](const std::string& text) {
            return metrics.horizontalAdvance(QString::fromStdString(text));
        },
        metrics.height());
}

// The note on white, where the fewest curves cross it (LayoutNote): the legend, the models of
// the curves when one is not the classic model, then where curves end early.
void paintNote(QPainter& painter, int W, int H, const PlotInput& input,
               const std::vector<CurveSegment>& curves) {
    painter.setFont(NoteFont());
    const QFontMetrics metrics(painter.font());
    const NoteLayout layout = noteLayout(input, W, H, curves, metrics);
    if (layout.lines.empty())
        return;
    painter.fillRect(toQRect(layout.box), Qt::white);
    for (const NoteLayoutLine& line : layout.lines) {
        int left = line.rect.left;
        const int top = line.rect.top;
        const int lineHeight = line.rect.height;
        for (const NoteRun& run : line.line) {
            const QString text = QString::fromStdString(run.text);
            const int width = metrics.horizontalAdvance(text);
            if (run.overlay >= 0) {
                const QColor colour = input.overlays[static_cast<size_t>(run.overlay)].colour;
                painter.setPen(overlayPen(colour, 1));
                const int y = top + lineHeight / 2;
                painter.drawLine(left + 1, y, left + OverlaySampleWidth - 4, y);
                left += OverlaySampleWidth;
                painter.setPen(colour);
            } else if (run.greyed || run.slot < 0) {
                painter.setPen(NoteTextColour);
            } else {
                painter.setPen(input.SlotColour[run.slot]);
            }
            painter.drawText(QRect(left, top, width, lineHeight),
                             Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip, text);
            left += width;
        }
    }
}

// Every segment the image draws, runs and measurements: what the note keeps clear of.
std::vector<CurveSegment> drawnSegments(const PlotInput& input, int W, int H) {
    std::vector<CurveSegment> all;
    for (int slot : SlotsToDraw(input)) {
        const std::vector<CurveSegment> curve = SlotCurve(input, slot, W, H);
        all.insert(all.end(), curve.begin(), curve.end());
    }
    for (int i = 0; i < static_cast<int>(input.overlays.size()); ++i) {
        const std::vector<CurveSegment> curve = OverlaySegments(input, i, W, H);
        all.insert(all.end(), curve.begin(), curve.end());
    }
    return all;
}

} // namespace

QFont PlotFont() {
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(11);
    return font;
}

NoteLayout PaintedNoteLayout(const PlotInput& input, QSize imageSize) {
    const int W = imageSize.width();
    const int H = imageSize.height();
    if (W <= 0 || H <= 0 || !input.gridDrawn)
        return {};
    return noteLayout(input, W, H, drawnSegments(input, W, H), QFontMetrics(NoteFont()));
}

void PaintPlotImage(QPainter& painter, QSize imageSize, const PlotInput& input) {
    const int W = imageSize.width();
    const int H = imageSize.height();
    if (W <= 0 || H <= 0)
        return;
    painter.save();
    painter.setClipRect(QRect(0, 0, W, H), Qt::IntersectClip);
    painter.setRenderHint(QPainter::Antialiasing, false);
    if (!input.gridDrawn) {
        painter.fillRect(QRect(0, 0, W, H), input.buttonFace);
        painter.restore();
        return;
    }
    painter.fillRect(QRect(0, 0, W, H), Qt::white);
    painter.setPen(QPen(GridGrey, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRect(0, 0, W - 1, H - 1)); // outline on the pixels 0 … W − 1

    const PlotGridGeometry grid =
        ComputePlotGrid(W, H, input.AxisMin[7], input.AxisMax[7], BandCount(input.kind), 0);
    for (int y : grid.horizontalYs)
        painter.drawLine(0, y, W, y);
    for (int x : grid.verticalXs)
        if (x >= 0 && x <= W)
            painter.drawLine(x, 0, x, H);

    // The note where curves end early lies under the curves: it hides grid lines, no curve.
    std::vector<std::pair<int, std::vector<CurveSegment>>> curves;
    std::vector<CurveSegment> allSegments;
    for (int slot : SlotsToDraw(input)) {
        curves.emplace_back(slot, SlotCurve(input, slot, W, H));
        allSegments.insert(allSegments.end(), curves.back().second.begin(),
                           curves.back().second.end());
    }
    std::vector<std::vector<CurveSegment>> overlays;
    for (int i = 0; i < static_cast<int>(input.overlays.size()); ++i) {
        overlays.push_back(OverlaySegments(input, i, W, H));
        allSegments.insert(allSegments.end(), overlays.back().begin(), overlays.back().end());
    }
    paintNote(painter, W, H, input, allSegments);

    for (const auto& [slot, segments] : curves) {
        QPen pen(input.SlotColour[slot], input.lineWidth);
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
        painter.setPen(pen);
        for (const CurveSegment& segment : segments)
            drawSegment(painter, segment, W, H, input.lineWidth);
    }
    // Measurements over the runs, dashed so that the runs show through.
    for (size_t i = 0; i < overlays.size(); ++i) {
        painter.setPen(overlayPen(input.overlays[i].colour, input.lineWidth));
        drawDashedCurve(painter, overlays[i], W, H, input.lineWidth);
    }
    painter.restore();
}

void PaintFrequencyStrip(QPainter& painter, QSize stripSize, int stripOffset, int imageWidth,
                         const PlotInput& input) {
    if (stripSize.isEmpty())
        return;
    painter.save();
    const QRect area(QPoint(0, 0), stripSize);
    painter.setClipRect(area, Qt::IntersectClip);
    painter.fillRect(area, input.buttonFace);
    if (input.gridDrawn) {
        painter.setFont(PlotFont());
        painter.setPen(TextColour);
        const QFontMetrics metrics(painter.font());
        const PlotGridGeometry grid =
            ComputePlotGrid(imageWidth, 0, input.AxisMin[7], input.AxisMax[7], 0, stripOffset);
        for (size_t i = 0; i < grid.labels.size(); ++i) {
            const StripLabel& label = grid.labels[i];
            const QString text = QString::fromStdString(label.text);
            const int width = metrics.horizontalAdvance(text);
            int left = StripLabelLeft(label.anchor, width);
            // A zoomed view shows no decade label beyond its ends, and keeps the labels of
            // fmin and fmax (the last two) within the strip's margin either side of the image.
            if (input.zoomed) {
                const bool end = i + 2 >= grid.labels.size();
                if (!end && (label.anchor < stripOffset || label.anchor > stripOffset + imageWidth))
                    continue;
                if (end)
                    left = std::clamp(left, 0, std::max(0, 2 * stripOffset + imageWidth - width));
            }
            if (left >= stripSize.width() || left + width < 0)
                continue;
            // Texts are written on the strip's brush, so that a label written twice (fmax
            // as the last decade label and again at the right edge) shows once, not smeared.
            const QRect cell(left, 0, width, stripSize.height());
            painter.fillRect(cell, input.buttonFace);
            painter.drawText(cell, Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, text);
        }
    }
    painter.restore();
}

void PaintPlot(QPainter& painter, QSize clientSize, const PlotInput& input) {
    const PlotLayout layout =
        LayoutPlotWindow(input.kind, clientSize.width(), clientSize.height(), input.axisTitle);
    painter.save();
    painter.fillRect(QRect(QPoint(0, 0), clientSize), input.buttonFace);

    painter.setFont(PlotFont());
    painter.setPen(TextColour);
    const ValueLabels texts = input.valueLabels.value_or(StartValueLabels(input.kind));
    for (int j = 0; j < layout.valueLabelCount; ++j)
        painter.drawText(toQRect(layout.valueLabels[j]),
                         Qt::AlignRight | Qt::AlignVCenter | Qt::TextDontClip,
                         QString::fromStdString(texts[j]));
    painter.drawText(toQRect(layout.title), Qt::AlignHCenter | Qt::AlignTop | Qt::TextDontClip,
                     QStringLiteral("Frequency [Hz]"));
    if (input.axisTitle)
        painter.drawText(toQRect(layout.axisTitle), Qt::AlignLeft | Qt::AlignVCenter,
                         QString::fromStdString(AxisTitle(input.kind)));

    painter.save();
    painter.translate(layout.strip.left, layout.strip.top);
    PaintFrequencyStrip(painter, QSize(layout.strip.width, layout.strip.height),
                        layout.stripOffset(), layout.image.width, input);
    painter.restore();

    painter.save();
    painter.translate(layout.image.left, layout.image.top);
    PaintPlotImage(painter, QSize(layout.image.width, layout.image.height), input);
    painter.restore();

    painter.restore();
}

QImage RenderPlot(const PlotInput& input, QSize clientSize) {
    QImage image(clientSize, QImage::Format_RGB32);
    image.setDevicePixelRatio(1);
    image.fill(input.buttonFace);
    QPainter painter(&image);
    PaintPlot(painter, clientSize, input);
    painter.end();
    return image;
}

} // namespace plot
