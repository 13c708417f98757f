// horn.pdf: the plan at 1:1 tiled over sheets of paper, after an overview page and the cut list.
#include "PlanPdf.h"

#include <algorithm>

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include "PlanPainter.h"
#include "PlanText.h"
#include "PlanTiling.h"

namespace plans {

namespace {

constexpr double SmallTextMm = 3;
constexpr double LineStepMm = 5;
constexpr double SquareInsetMm = 5;     // between the printable area's corner and the square
constexpr double CropMarkMm = 6;        // the length of a crop mark's arms
constexpr double AlignMarkMm = 3;       // the radius of an alignment mark
constexpr double TableMinWidthMm = 165; // the cut list's columns

QString number(double value, int decimals) {
    return QString::number(value, 'f', decimals);
}

QPen pagePen(const QColor& colour = Qt::black) {
    return QPen(colour, LineWidthMm, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
}

// The area of a page the check square takes, page millimetres.
QRectF checkSquareArea(const PlanTiling& t) {
    const double side = CheckSquareMm + 2 * SquareInsetMm;
    return QRectF(PageMarginMm, t.pageHeightMm - PageMarginMm - side, side, side);
}

// The 100 mm check square in the lower left corner, "100 mm" written inside; the painter on
// page millimetres.
void paintCheckSquare(QPainter& painter, const PlanTiling& t) {
    const QRectF area = checkSquareArea(t);
    const QRectF square(area.left() + SquareInsetMm, area.top() + SquareInsetMm, CheckSquareMm,
                        CheckSquareMm);
    painter.setPen(pagePen(Qt::blue));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(square);
    const QString label = QStringLiteral("100 mm");
    DrawTextMm(painter, square.center() + QPointF(-TextWidthMm(label, 5) / 2, 2), label, 5);
    const QString hint = QStringLiteral("measure: printed at 100 %?");
    DrawTextMm(painter, square.center() + QPointF(-TextWidthMm(hint, SmallTextMm) / 2, 8), hint,
               SmallTextMm);
    painter.setPen(pagePen());
}

// Lines of text down a page that continue on a new page at the check square's band (or
// beside it when the page is wide enough).
class TextFlow {
public:
    TextFlow(QPdfWriter& writer, QPainter& painter, const PlanTiling& t, double top)
        : m_writer(writer), m_painter(painter), m_tiling(t), m_y(top) {}

    // The baseline of the next line (left edge of the column), after a new page when full.
    QPointF next() {
        const QRectF square = checkSquareArea(m_tiling);
        const double right = m_tiling.pageWidthMm - PageMarginMm;
        const bool beside = right - square.right() >= TableMinWidthMm;
        const double bottom = m_besideSquare ? m_tiling.pageHeightMm - PageMarginMm : square.top();
        if (m_y + LineStepMm > bottom) {
            if (!m_besideSquare && beside) {
                m_besideSquare = true;
                m_y = square.top();
            } else {
                m_writer.newPage();
                m_painter.setTransform(PageToDevice(PdfDpi));
                paintCheckSquare(m_painter, m_tiling);
                m_besideSquare = false;
                m_y = PageMarginMm;
            }
        }
        m_y += LineStepMm;
        return QPointF(m_besideSquare ? square.right() + 5 : PageMarginMm, m_y);
    }

private:
    QPdfWriter& m_writer;
    QPainter& m_painter;
    const PlanTiling& m_tiling;
    double m_y;
    bool m_besideSquare = false;
};

// Page 1: the title, the instructions, the whole drawing scaled down with the tiles' grid, and
// the cut list after it.
void paintOverview(QPdfWriter& writer, QPainter& painter, const HornPlan& plan, const PlanTiling& t,
                   const std::string& projectName) {
    painter.setTransform(PageToDevice(PdfDpi));
    painter.setPen(pagePen());
    paintCheckSquare(painter, t);
    const PlanRequest& r = plan.request;
    double y = PageMarginMm + 6;
    DrawTextMm(painter, QPointF(PageMarginMm, y),
               QString::fromStdString(projectName) + QStringLiteral(": building plan of the horn"),
               6);
    const QStringList lines = {
        SectionText(r) + QStringLiteral(", board ") + number(r.boardMm, 1) +
            QStringLiteral(" mm; horn length ") + number(plan.lengthMm, 1) +
            QStringLiteral(" mm, wall ") + number(plan.arcLengthMm, 1) +
            QStringLiteral(" mm along its curve"),
        QStringLiteral("Wall angle to the axis: ") + number(plan.throatAngleDeg, 1) +
            QStringLiteral("° at the throat, ") + number(plan.mouthAngleDeg, 1) +
            QStringLiteral("° at the mouth"),
        QStringLiteral("Print at 100 % (actual size, no fitting to the page); the square on "
                       "every page must measure 100 mm."),
        QStringLiteral("Pages 2 on: ") + QString::number(t.rows) + QStringLiteral(" rows × ") +
            QString::number(t.columns) +
            QStringLiteral(" columns at 1:1; trim at the crop marks, overlap 10 mm, lay the "
                           "crosses on each other.")};
    y += 3;
    for (const QString& line : lines)
        DrawTextMm(painter, QPointF(PageMarginMm, y += LineStepMm), line, SmallTextMm);

    // The tiles scaled into a box as wide as the printable area, the drawing in them.
    const QRectF extent = t.coveredMm();
    const double boxTop = y + 4;
    const double boxHeight = std::max(20.0, checkSquareArea(t).top() - boxTop - 6 * LineStepMm);
    const double scale = std::min(t.printableWidthMm / extent.width(), boxHeight / extent.height());
    const QTransform toPage(scale, 0, 0, -scale, PageMarginMm - extent.left() * scale,
                            boxTop + extent.bottom() * scale);
    painter.setTransform(toPage * PageToDevice(PdfDpi));
    PaintPlan(painter, plan, extent);
    painter.setTransform(PageToDevice(PdfDpi));
    QPen grid = pagePen(Qt::darkGray);
    grid.setStyle(Qt::DashLine);
    for (int row = 0; row < t.rows; ++row) {
        for (int column = 0; column < t.columns; ++column) {
            const QRectF tile = toPage.mapRect(t.tileMm(row, column));
            painter.setPen(grid);
            painter.drawRect(tile);
            painter.setPen(pagePen(Qt::darkGray));
            DrawTextMm(painter, tile.topLeft() + QPointF(1.5, 4),
                       QStringLiteral("R%1 C%2").arg(row + 1).arg(column + 1), SmallTextMm);
        }
    }
    painter.setPen(pagePen());

    // The cut list.
    const double columnsAt[] = {0, 45, 60, 85, 110, 135};
    TextFlow flow(writer, painter, t, boxTop + extent.height() * scale + 4);
    const auto row = [&](const QStringList& cells) {
        const QPointF at = flow.next();
        for (qsizetype i = 0; i < cells.size(); ++i)
            DrawTextMm(painter, at + QPointF(columnsAt[i], 0), cells[i], SmallTextMm);
    };
    row({QStringLiteral("Cut list")});
    row({QStringLiteral("part"), QStringLiteral("count"), QStringLiteral("length mm"),
         QStringLiteral("width mm"), QStringLiteral("board mm"), QStringLiteral("note")});
    for (const CutListRow& c : CutList(plan))
        row({QString::fromStdString(c.part), QString::number(c.count), number(c.lengthMm, 1),
             number(c.widthMm, 1), number(c.thicknessMm, 1), QString::fromStdString(c.note)});
}

// The crop marks of a tile: the corners of the part that is kept when the overlap of the
// tile before it (left, above) is trimmed off; page millimetres.
void paintCropMarks(QPainter& painter, const PlanTiling& t, int row, int column) {
    const double left = PageMarginMm + (column > 0 ? TileOverlapMm : 0);
    const double top = PageMarginMm + (row > 0 ? TileOverlapMm : 0);
    const double right = PageMarginMm + t.printableWidthMm;
    const double bottom = PageMarginMm + t.printableHeightMm;
    for (const QPointF corner :
         {QPointF(left, top), QPointF(right, top), QPointF(left, bottom), QPointF(right, bottom)}) {
        const double dx = corner.x() == left ? 1 : -1;
        const double dy = corner.y() == top ? 1 : -1;
        painter.drawLine(corner, corner + QPointF(dx * CropMarkMm, 0));
        painter.drawLine(corner, corner + QPointF(0, dy * CropMarkMm));
    }
}

// The alignment marks, drawing millimetres: a circled cross at the middle of every overlap,
// printed on both tiles that share it.
void paintAlignmentMarks(QPainter& painter, const PlanTiling& t) {
    const QRectF e = t.extentMm;
    QList<QPointF> marks;
    for (int column = 1; column < t.columns; ++column)
        for (int row = 0; row < t.rows; ++row)
            marks << QPointF(e.left() + column * t.stepXMm() + TileOverlapMm / 2,
                             t.tileMm(row, column).center().y());
    for (int row = 1; row < t.rows; ++row)
        for (int column = 0; column < t.columns; ++column)
            marks << QPointF(t.tileMm(row, column).center().x(),
                             e.bottom() - row * t.stepYMm() - TileOverlapMm / 2);
    for (const QPointF& m : marks) {
        painter.drawEllipse(m, AlignMarkMm, AlignMarkMm);
        painter.drawLine(m - QPointF(2 * AlignMarkMm, 0), m + QPointF(2 * AlignMarkMm, 0));
        painter.drawLine(m - QPointF(0, 2 * AlignMarkMm), m + QPointF(0, 2 * AlignMarkMm));
    }
}

// A tile at 1:1, its marks, the check square and its row and column.
void paintTile(QPainter& painter, const HornPlan& plan, const PlanTiling& t, int row, int column) {
    const QTransform pageToDevice = PageToDevice(PdfDpi);
    const QRectF printable(PageMarginMm, PageMarginMm, t.printableWidthMm, t.printableHeightMm);
    painter.resetTransform();
    painter.setClipRect(pageToDevice.mapRect(printable));
    painter.setTransform(TileToDevice(t, row, column, PdfDpi));
    PaintPlan(painter, plan, t.tileMm(row, column));
    painter.setPen(pagePen(Qt::red));
    paintAlignmentMarks(painter, t);
    painter.setTransform(pageToDevice);
    paintCropMarks(painter, t, row, column);
    paintCheckSquare(painter, t);
    const QString label = QStringLiteral("Row %1 of %2, column %3 of %4 (R%1 C%3 on page 1)")
                              .arg(row + 1)
                              .arg(t.rows)
                              .arg(column + 1)
                              .arg(t.columns);
    const QRectF box(PageMarginMm + CropMarkMm + 2, PageMarginMm + CropMarkMm + 2,
                     TextWidthMm(label) + 4, TextHeightMm + 3);
    painter.fillRect(box, Qt::white);
    painter.setPen(pagePen());
    DrawTextMm(painter, box.topLeft() + QPointF(2, TextHeightMm + 0.8), label);
    painter.setClipping(false);
}

} // namespace

std::string PlanPdfBytes(const HornPlan& plan, const std::string& projectName, std::string& error) {
    const PlanTiling t = TilePlan(PlanExtentMm(plan), plan.request.paper);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(PdfDpi);
        writer.setTitle(QString::fromStdString(projectName) + QStringLiteral(": horn plan"));
        writer.setCreator(QStringLiteral("Velmora"));
        const QPageSize sheet(plan.request.paper == Paper::Letter ? QPageSize::Letter
                                                                  : QPageSize::A4);
        writer.setPageLayout(
            QPageLayout(sheet, t.landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                        QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
        QPainter painter;
        if (!painter.begin(&writer)) {
            error = "the PDF writer could not start";
            return {};
        }
        painter.setRenderHint(QPainter::Antialiasing);
        paintOverview(writer, painter, plan, t, projectName);
        for (int row = 0; row < t.rows; ++row) {
            for (int column = 0; column < t.columns; ++column) {
                writer.newPage();
                paintTile(painter, plan, t, row, column);
            }
        }
        painter.end();
    }
    return buffer.data().toStdString();
}

} // namespace plans
