// horn.svg: the plan drawn full size as SVG, its wall curve named "horn-wall".
#include "PlanSvg.h"

#include <QBuffer>
#include <QPainter>
#include <QSvgGenerator>
#include <QXmlStreamReader>

#include "PlanPainter.h"

namespace plans {

namespace {

// The generator's resolution: ten pixels to the millimetre, so that the whole-millimetre
// extent gives whole pixel sizes and the width and height come out in exact millimetres.
constexpr int SvgDpi = 254;
constexpr int PixelsPerMm = 10;

// Whether `svg` is well-formed XML with exactly one element of the wall's id, a polyline of
// `points` points.
bool wallNamedOnce(const QByteArray& svg, qsizetype points) {
    QXmlStreamReader xml(svg);
    int named = 0;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.attributes().value(QStringLiteral("id")) != QLatin1String(WallElementId))
            continue;
        ++named;
        const QStringView list = xml.attributes().value(QStringLiteral("points"));
        if (xml.name() != QLatin1String("polyline") ||
            list.trimmed().split(u' ', Qt::SkipEmptyParts).size() != points)
            return false;
    }
    return !xml.hasError() && named == 1;
}

} // namespace

std::string PlanSvgBytes(const HornPlan& plan, const std::string& title, std::string& error) {
    const QRectF extent = PlanExtentMm(plan);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QSvgGenerator generator;
        generator.setOutputDevice(&buffer);
        generator.setResolution(SvgDpi);
        generator.setSize(
            QSize(qRound(extent.width() * PixelsPerMm), qRound(extent.height() * PixelsPerMm)));
        // SVG's y points down: the drawing's top (its highest y) is the viewBox's top.
        generator.setViewBox(
            QRectF(extent.left(), -extent.bottom(), extent.width(), extent.height()));
        generator.setTitle(QString::fromStdString(title));
        generator.setDescription(QStringLiteral("Horn wall drawn 1:1, units millimetres"));
        QPainter painter(&generator);
        painter.setTransform(QTransform(1, 0, 0, -1, 0, 0));
        PaintPlan(painter, plan, extent);
    }
    // The generator writes no ids: the wall, painted first, is the first polyline.
    QByteArray svg = buffer.data();
    const qsizetype at = svg.indexOf("<polyline");
    if (at >= 0)
        svg.insert(at + qsizetype(sizeof("<polyline") - 1),
                   QByteArray(" id=\"") + WallElementId + "\"");
    if (at < 0 || !wallNamedOnce(svg, static_cast<qsizetype>(plan.wall.size()))) {
        error = "the SVG drawing has no wall curve to name";
        return {};
    }
    return svg.toStdString();
}

} // namespace plans
