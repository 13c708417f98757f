// A small plot of impedance magnitudes over log frequency: measured curves solid, fitted ones
// dashed.
#include "ImpedancePlot.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace ui {

namespace {

// The plot area is the widget inset by these pixels: 36 on the left for the Ω labels, 8 on the
// right, 8 at the top, and 20 at the bottom for the Hz labels.
constexpr int Left = 36, Right = 8, Top = 8, Bottom = 20; // margins for the labels

// A step of 1, 2 or 5 times a power of ten giving about five divisions up to `top`.
double niceStep(double top) {
    // Worked example: top 52.5 gives raw 10.5 and power 10; 1×10 falls short of 10.5 and 2×10 does
    // not, so the step is 20. The caller only passes a positive top, so log10 stays defined.
    const double raw = top / 5;
    const double power = std::pow(10, std::floor(std::log10(raw)));
    for (double m : {1.0, 2.0, 5.0})
        if (m * power >= raw)
            return m * power;
    // Reached when raw lies above 5×power, e.g. raw 7 with power 1 returns 10.
    return 10 * power;
}

// 2000 gives "2k", 500 gives "500"; both branches use QString's default number formatting.
QString hertzLabel(double f) {
    return f >= 1000 ? QStringLiteral("%1k").arg(f / 1000) : QString::number(f);
}

} // namespace

ImpedancePlot::ImpedancePlot(QWidget* parent) : QWidget(parent) {
    setMinimumSize(300, 160);
}

void ImpedancePlot::setCurves(std::vector<Curve> curves) {
    m_curves = std::move(curves);
    update();
}

void ImpedancePlot::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    // The frame is drawn even when the curves give no usable range, so an empty plot still shows
    // its box.
    const QRectF area(Left, Top, width() - Left - Right, height() - Top - Bottom);
    painter.setPen(QPen(Qt::darkGray, 1));
    painter.drawRect(area);
    double fLow = 0, fHigh = 0, zTop = 0;
    for (const Curve& c : m_curves) {
        if (c.f.empty())
            continue;
        // fLow stays 0 until the first non-empty curve sets it, and the frequencies are rising, so
        // front and back are each curve's lowest and highest frequency.
        fLow = fLow == 0 ? c.f.front() : std::min(fLow, c.f.front());
        fHigh = std::max(fHigh, c.f.back());
        zTop = std::max(zTop, *std::max_element(c.z.begin(), c.z.end()));
    }
    // With no non-empty curve, a single frequency or all magnitudes at 0, only the frame is drawn;
    // this also keeps log10 and the divisions below away from zero.
    if (fLow <= 0 || fHigh <= fLow || zTop <= 0)
        return;
    // The curves' range across, 0 Ω at the bottom.
    const double logLow = std::log10(fLow), logHigh = std::log10(fHigh);
    // 5% headroom above the highest magnitude: zTop 50 gives 52.5, step 20, and zHigh =
    // ceil(2.625)×20 = 60.
    const double step = niceStep(zTop * 1.05);
    const double zHigh = std::ceil(zTop * 1.05 / step) * step;
    auto x = [&](double f) {
        return area.left() + area.width() * (std::log10(f) - logLow) / (logHigh - logLow);
    };
    auto y = [&](double z) { return area.bottom() - area.height() * z / zHigh; };

    QFont small = font();
    small.setPointSizeF(7.5);
    painter.setFont(small);
    // For fLow 20 and fHigh 20000, decades 1 to 4 are walked; 10 lies below fLow and is skipped,
    // and labels appear only at 100, 1k and 10k.
    for (double d = std::floor(logLow); d <= logHigh; ++d) {
        const double decade = std::pow(10, d);
        for (int m = 1; m < 10; ++m) {
            const double f = m * decade;
            if (f < fLow || f > fHigh)
                continue;
            painter.setPen(QPen(m == 1 ? Qt::gray : QColor(210, 210, 210), 1));
            painter.drawLine(QPointF(x(f), area.top()), QPointF(x(f), area.bottom()));
            if (m != 1)
                continue;
            painter.setPen(Qt::black);
            painter.drawText(QRectF(x(f) - 20, area.bottom() + 2, 40, Bottom - 2), Qt::AlignHCenter,
                             hertzLabel(f));
        }
    }
    // The half-step tolerance keeps the top line at zHigh even when the repeated additions of step
    // round slightly above it.
    for (double z = 0; z <= zHigh + step / 2; z += step) {
        painter.setPen(QPen(QColor(210, 210, 210), 1));
        painter.drawLine(QPointF(area.left(), y(z)), QPointF(area.right(), y(z)));
        painter.setPen(Qt::black);
        painter.drawText(QRectF(0, y(z) - 7, Left - 4, 14), Qt::AlignRight | Qt::AlignVCenter,
                         QString::number(z));
    }

    // The legend at the top right: what solid and dashed lines are.
    const QString names[2] = {QStringLiteral("measured"), QStringLiteral("fitted")};
    const QFontMetricsF metrics(small);
    double at = area.right() - 6;
    // The legend is laid out right to left, "fitted" first: each text, 27 px further left its 24
    // px line sample, then a 10 px gap before the next entry.
    for (int k = 1; k >= 0; --k) {
        const double textWidth = metrics.horizontalAdvance(names[k]);
        at -= textWidth;
        const double yLine = area.top() + 10;
        painter.setPen(Qt::black);
        painter.drawText(QRectF(at, yLine - 7, textWidth + 1, 14), Qt::AlignLeft | Qt::AlignVCenter,
                         names[k]);
        at -= 27;
        painter.setPen(QPen(k ? FittedColour : QColor(Qt::black), k ? 1.6 : 1.0,
                            k ? Qt::DashLine : Qt::SolidLine));
        painter.drawLine(QPointF(at, yLine), QPointF(at + 24, yLine));
        at -= 10;
    }

    painter.setRenderHint(QPainter::Antialiasing);
    // The clip keeps curve parts outside the axes from drawing over the labels and the legend
    // margins.
    painter.setClipRect(area);
    for (const Curve& c : m_curves) {
        QPainterPath path;
        // Each curve is joined in its stored order; a curve with no frequencies gives an empty
        // path and draws nothing.
        for (size_t i = 0; i < c.f.size(); ++i) {
            const QPointF p(x(c.f[i]), y(c.z[i]));
            if (i == 0)
                path.moveTo(p);
            else
                path.lineTo(p);
        }
        painter.setPen(
            QPen(c.colour, c.dashed ? 1.6 : 1.0, c.dashed ? Qt::DashLine : Qt::SolidLine));
        painter.drawPath(path);
    }
}

} // namespace ui
