// The plan's files read back: the SVG's millimetres and wall, the DXF's entities through
// dxflib's reader, the PDF's pages and 1:1 transforms, and the four files written as one.
#include "PlanFiles.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>

#include <QPdfWriter>
#include <QTransform>
#include <QXmlStreamReader>

#include <dxflib/dl_creationadapter.h>
#include <dxflib/dl_dxf.h>

#include "PlanDxf.h"
#include "PlanPdf.h"
#include "PlanSvg.h"
#include "PlanTiling.h"

namespace {

namespace fs = std::filesystem;
constexpr double Pi = 3.14159265358979323846;

// An exponential horn of 1.2 m, 0.01 m² at the throat, 0.11 m² at the mouth.
plans::HornPlan exponentialPlan(plans::Section section, plans::Paper paper = plans::Paper::A4) {
    // Width 400 mm matters only for Rect: 0.01 m² is 10000 mm², a 25 mm high section, so the wall
    // starts 12.5 mm from the axis.
    plans::PlanRequest r;
    r.section = section;
    r.widthMm = 400;
    r.paper = paper;
    // x is in metres and the result in m²; at x = 1.2 the factor e^2.4 ≈ 11.02 gives the 0.11 m²
    // mouth.
    return plans::MakeHornPlan([](double x) { return 0.01 * std::exp(2 * x); }, 1.2, r);
}

std::string readFile(const fs::path& path) {
    // Binary mode keeps the bytes exactly as written, so they can be compared with the generated
    // bytes; a missing file reads as an empty string.
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// "matrix(a,b,c,d,e,f)" as a transform; identity for anything else.
QTransform svgTransform(QStringView text) {
    // Any other transform syntax, or no attribute at all, counts as identity.
    if (!text.startsWith(u"matrix("))
        return {};
    // Strips the seven characters of "matrix(" and the closing ")": "matrix(1,0,0,-1,0,0)" leaves
    // "1,0,0,-1,0,0".
    const QStringList v = text.mid(7, text.size() - 8).toString().split(u',');
    // SVG's a to f order matches QTransform's m11, m12, m21, m22, dx, dy order.
    return v.size() == 6 ? QTransform(v[0].toDouble(), v[1].toDouble(), v[2].toDouble(),
                                      v[3].toDouble(), v[4].toDouble(), v[5].toDouble())
                         : QTransform();
}

struct SvgWall {
    // Kept as text so the "mm" unit suffix itself can be checked.
    QString width, height;
    // min-x, min-y, width and height when the attribute is well formed.
    QList<double> viewBox;
    int named = 0;        // elements with the wall's id
    QString element;      // the wall's element name
    QTransform transform; // the groups' transforms around it
    // In the wall's own user units, before the group transforms are applied.
    QList<QPointF> points;
};

SvgWall readSvg(const std::string& bytes) {
    SvgWall w;
    QXmlStreamReader xml(QByteArray::fromStdString(bytes));
    // The stack starts with identity, so last() always has an entry for elements outside any
    // group.
    QList<QTransform> groups{QTransform()};
    while (!xml.atEnd()) {
        const auto token = xml.readNext();
        // Popping is done before the start-element filter below, which would otherwise skip end
        // tokens.
        if (token == QXmlStreamReader::EndElement && xml.name() == u"g")
            groups.removeLast();
        if (token != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes a = xml.attributes();
        if (xml.name() == u"svg") {
            w.width = a.value(QStringLiteral("width")).toString();
            w.height = a.value(QStringLiteral("height")).toString();
            for (const QString& n : a.value(QStringLiteral("viewBox")).toString().split(u' '))
                w.viewBox << n.toDouble();
        } else if (xml.name() == u"g") {
            // Qt maps row vectors, so the child's transform applies first and then the parent's
            // accumulated one, as SVG nesting requires.
            groups << svgTransform(a.value(QStringLiteral("transform"))) * groups.last();
        }
        // Any element carrying the id counts, whatever its name.
        if (a.value(QStringLiteral("id")) != QLatin1String(plans::WallElementId))
            continue;
        // Counting every match lets the test demand exactly one wall.
        ++w.named;
        w.element = xml.name().toString();
        // Only the enclosing groups' transforms are taken; a transform on the wall element itself
        // is not read.
        w.transform = groups.last();
        // Points are "x,y" pairs separated by spaces; SkipEmptyParts tolerates repeated spaces.
        for (const QString& pair :
             a.value(QStringLiteral("points")).toString().split(u' ', Qt::SkipEmptyParts)) {
            // value() gives an empty string, read as 0, for a pair without a comma instead of
            // indexing out of range.
            const QStringList xy = pair.split(u',');
            w.points << QPointF(xy.value(0).toDouble(), xy.value(1).toDouble());
        }
    }
    // A parse error fails the test, but the partial result is still returned.
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return w;
}

TEST(PlanSvg, IsFullSizeAndItsWallReadsBackAsThePlan) {
    for (plans::Section section : {plans::Section::Rect, plans::Section::Round}) {
        SCOPED_TRACE(plans::NameOf(section));
        const plans::HornPlan plan = exponentialPlan(section);
        std::string error;
        // The error text is an out-parameter that must stay empty on success.
        const SvgWall svg = readSvg(plans::PlanSvgBytes(plan, "test", error));
        ASSERT_EQ(error, "");

        // One user unit is one millimetre: the size in mm is the viewBox's size.
        const QRectF extent = plans::PlanExtentMm(plan);
        ASSERT_EQ(svg.viewBox.size(), 4);
        // The width must be exactly the viewBox width plus "mm", so one user unit is one
        // millimetre.
        EXPECT_EQ(svg.width, QString::number(svg.viewBox[2]) + "mm");
        EXPECT_EQ(svg.height, QString::number(svg.viewBox[3]) + "mm");
        EXPECT_DOUBLE_EQ(svg.viewBox[2], extent.width());
        EXPECT_DOUBLE_EQ(svg.viewBox[3], extent.height());

        // The wall: one polyline, (x, y) in mm as in the plan, drawn with y up.
        EXPECT_EQ(svg.named, 1);
        EXPECT_EQ(svg.element, "polyline");
        // The only group flips y: plan y points up, SVG y points down.
        EXPECT_EQ(svg.transform, QTransform(1, 0, 0, -1, 0, 0));
        ASSERT_EQ(svg.points.size(), static_cast<qsizetype>(plan.wall.size()));
        const QRectF viewBox(svg.viewBox[0], svg.viewBox[1], svg.viewBox[2], svg.viewBox[3]);
        for (size_t i = 0; i < plan.wall.size(); ++i) {
            const QPointF p = svg.points[static_cast<qsizetype>(i)];
            // The 0.01 mm tolerance allows the coordinates to be written rounded.
            ASSERT_NEAR(p.x(), plan.wall[i].x, 0.01) << i;
            ASSERT_NEAR(p.y(), plan.wall[i].y, 0.01) << i;
            // Every mapped point must lie inside the viewBox, so no part of the wall falls off the
            // drawing.
            ASSERT_TRUE(viewBox.contains(svg.transform.map(p))) << i;
        }
    }
}

// The entities dxflib's reader finds: polylines by layer, lines, and $INSUNITS.
class DxfEntities : public DL_CreationAdapter {
public:
    struct Polyline {
        // Bit 1 of the DXF polyline flags marks a closed polyline.
        int flags = 0;
        std::vector<plans::PlanPoint> points;
    };
    // Keyed by layer; a multimap keeps duplicates so counts can reveal them.
    std::multimap<std::string, Polyline> polylines;
    std::multimap<std::string, DL_LineData> lines;
    // Stays -1 if the header has no $INSUNITS.
    int units = -1;

    void addPolyline(const DL_PolylineData& data) override {
        // dxflib reports a polyline and then its vertices, so the new entry is remembered for
        // addVertex to fill.
        m_current = polylines.emplace(getAttributes().getLayer(), Polyline{data.flags, {}});
    }
    void addVertex(const DL_VertexData& data) override {
        m_current->second.points.push_back({data.x, data.y});
    }
    void addLine(const DL_LineData& data) override {
        lines.emplace(getAttributes().getLayer(), data);
    }
    // Only the unit variable is kept; other header variables are ignored.
    void setVariableInt(const std::string& key, int value, int) override {
        if (key == "$INSUNITS")
            units = value;
    }

private:
    std::multimap<std::string, Polyline>::iterator m_current;
};

DxfEntities readDxf(const std::string& bytes) {
    DxfEntities entities;
    std::istringstream stream(bytes);
    DL_Dxf dxf;
    // in() reports whether the stream could be read as DXF.
    EXPECT_TRUE(dxf.in(stream, &entities));
    return entities;
}

void expectPoints(const std::vector<plans::PlanPoint>& read,
                  const std::vector<plans::PlanPoint>& expected) {
    // An ASSERT here returns only from this helper, and the calling test then continues.
    ASSERT_EQ(read.size(), expected.size());
    for (size_t i = 0; i < read.size(); ++i) {
        ASSERT_NEAR(read[i].x, expected[i].x, 1e-9) << i;
        ASSERT_NEAR(read[i].y, expected[i].y, 1e-9) << i;
    }
}

TEST(PlanDxf, ReadsBackInMillimetresWithTheWallsPointsOnTheirLayers) {
    const plans::HornPlan rect = exponentialPlan(plans::Section::Rect);
    std::string error;
    const DxfEntities dxf = readDxf(plans::PlanDxfBytes(rect, error));
    ASSERT_EQ(error, "");
    // $INSUNITS 4 means millimetres.
    EXPECT_EQ(dxf.units, 4);
    ASSERT_EQ(dxf.polylines.count(plans::WallLayer), 1u);
    const auto& wall = dxf.polylines.find(plans::WallLayer)->second;
    // The wall is an open polyline.
    EXPECT_EQ(wall.flags & 1, 0);
    expectPoints(wall.points, rect.wall);
    ASSERT_EQ(dxf.polylines.count(plans::SidePanelLayer), 1u);
    const auto& panel = dxf.polylines.find(plans::SidePanelLayer)->second;
    EXPECT_EQ(panel.flags & 1, 1); // closed
    expectPoints(panel.points, rect.sidePanel);
    ASSERT_EQ(dxf.lines.count(plans::AxisLayer), 1u);
    // The axis runs from the throat at 0 to the mouth at 1200 mm, the 1.2 m length.
    const DL_LineData& axis = dxf.lines.find(plans::AxisLayer)->second;
    EXPECT_EQ(axis.x1, 0);
    EXPECT_EQ(axis.y1, 0);
    EXPECT_DOUBLE_EQ(axis.x2, 1200);
    EXPECT_EQ(axis.y2, 0);

    // A round horn has no side panel.
    const plans::HornPlan round = exponentialPlan(plans::Section::Round);
    const DxfEntities roundDxf = readDxf(plans::PlanDxfBytes(round, error));
    // Matches the round plan's empty sidePanel.
    EXPECT_EQ(roundDxf.polylines.count(plans::SidePanelLayer), 0u);
    expectPoints(roundDxf.polylines.find(plans::WallLayer)->second.points, round.wall);
}

// The pages of a PDF: its page objects, and the size of the first page's MediaBox in points.
struct PdfPages {
    int pages = 0;
    double width = 0, height = 0;
};

PdfPages readPdf(const std::string& bytes) {
    PdfPages p;
    // "[^s]" excludes the "/Pages" tree node, so only leaf pages count.
    const std::regex page("/Type\\s*/Page[^s]");
    p.pages =
        static_cast<int>(std::distance(std::sregex_iterator(bytes.begin(), bytes.end(), page), {}));
    std::smatch box;
    // Only the first MediaBox is read, and only one with its origin at 0 0; without a match width
    // and height stay 0.
    if (std::regex_search(bytes, box, std::regex("/MediaBox \\[0 0 ([0-9.]+) ([0-9.]+)\\]"))) {
        p.width = std::stod(box[1]);
        p.height = std::stod(box[2]);
    }
    return p;
}

TEST(PlanPdf, HasAnOverviewAndEnoughTilesOfThePaper) {
    struct Case {
        plans::Section section;
        plans::Paper paper;
        // A4 is 210 × 297 mm, 595.28 × 841.89 pt at 72/25.4 pt per mm; Letter is 8.5 × 11 in, 612
        // × 792 pt.
        double widthPt, heightPt; // the sheet in portrait
    };
    for (const Case& c : {Case{plans::Section::Rect, plans::Paper::A4, 595.28, 841.89},
                          Case{plans::Section::Round, plans::Paper::Letter, 612, 792}}) {
        const plans::HornPlan plan = exponentialPlan(c.section, c.paper);
        std::string error;
        const PdfPages pdf = readPdf(plans::PlanPdfBytes(plan, "test", error));
        ASSERT_EQ(error, "");
        // Tiles of the printable area less the overlap in each direction, in the orientation
        // that needs fewer, and the overview.
        const QRectF extent = plans::PlanExtentMm(plan);
        const QSizeF sheet = plans::PaperSizeMm(c.paper);
        const auto tiles = [&](double w, double h) {
            // The usable size per tile is the sheet less both margins and the 10 mm overlap,
            // rounded up in each direction.
            return std::ceil(extent.width() / (w - 2 * plans::PageMarginMm - 10)) *
                   std::ceil(extent.height() / (h - 2 * plans::PageMarginMm - 10));
        };
        const double fewest =
            std::min(tiles(sheet.width(), sheet.height()), tiles(sheet.height(), sheet.width()));
        // The extra page is the overview.
        EXPECT_GE(pdf.pages, fewest + 1);
        EXPECT_LE(pdf.pages, fewest + 3); // a long cut list takes a page or two more
        // The sheet itself, whole points.
        const bool landscape = pdf.width > pdf.height;
        EXPECT_NEAR(landscape ? pdf.height : pdf.width, c.widthPt, 1);
        EXPECT_NEAR(landscape ? pdf.width : pdf.height, c.heightPt, 1);
    }
}

TEST(PlanPdf, PagesAndTilesAreFullSize) {
    // The writer's device units are those of PdfDpi, 72 of them a point's inch.
    QPdfWriter writer(QString{});
    writer.setResolution(plans::PdfDpi);
    EXPECT_EQ(writer.logicalDpiX(), plans::PdfDpi);
    EXPECT_EQ(writer.logicalDpiY(), plans::PdfDpi);
    // Device units to points; with 72 points an inch, one point is 25.4/72 mm.
    const double pointsPerDevice = 72.0 / plans::PdfDpi;
    const double mmPerPoint = 25.4 / 72;

    // The check square, 100 mm on the page, measures 100 mm in the PDF.
    const QRectF square =
        plans::PageToDevice(plans::PdfDpi).mapRect(QRectF(20, 30, plans::CheckSquareMm, 100));
    EXPECT_NEAR(square.width() * pointsPerDevice * mmPerPoint, 100, 1e-9);
    EXPECT_NEAR(square.height() * pointsPerDevice * mmPerPoint, 100, 1e-9);

    // Each tile: 1:1, its corner at the printable area's corner, its neighbour 10 mm back.
    const plans::HornPlan plan = exponentialPlan(plans::Section::Rect);
    const plans::PlanTiling t = plans::TilePlan(plans::PlanExtentMm(plan), plans::Paper::A4);
    // At least two rows and two columns, so tile (1, 1) has a neighbour in each direction.
    ASSERT_GE(t.columns, 2);
    ASSERT_GE(t.rows, 2);
    // Inverting the page transform turns device units back into page millimetres.
    const QTransform toMm = plans::PageToDevice(plans::PdfDpi).inverted();
    const auto onPage = [&](int row, int column, QPointF drawing) {
        return toMm.map(plans::TileToDevice(t, row, column, plans::PdfDpi).map(drawing));
    };
    const QRectF tile = t.tileMm(1, 1);
    // QRectF's bottom() is the larger y, which in the y-up drawing is the tile's upper edge; it
    // must land on the printable area's top-left corner.
    const QPointF corner = onPage(1, 1, QPointF(tile.left(), tile.bottom()));
    EXPECT_NEAR(corner.x(), plans::PageMarginMm, 1e-9);
    EXPECT_NEAR(corner.y(), plans::PageMarginMm, 1e-9);
    // Moving 100 mm right and 100 mm down in the drawing must move 100 mm right and 100 mm down on
    // the page: scale 1:1 with y flipped.
    const QPointF across = onPage(1, 1, QPointF(tile.left() + 100, tile.bottom() - 100));
    EXPECT_NEAR(across.x() - corner.x(), 100, 1e-9);
    EXPECT_NEAR(across.y() - corner.y(), 100, 1e-9); // y up on the drawing, down on the page
    // Five millimetres inside the tile lies within the 10 mm overlap, so the point is also printed
    // on the neighbouring tiles.
    const QPointF inOverlap(tile.left() + 5, tile.bottom() - 5);
    // The same point sits one tile step further on the previous tile: the printable size less the
    // overlap.
    EXPECT_NEAR(onPage(1, 0, inOverlap).x() - onPage(1, 1, inOverlap).x(),
                t.printableWidthMm - plans::TileOverlapMm, 1e-9);
    EXPECT_NEAR(onPage(0, 1, inOverlap).y() - onPage(1, 1, inOverlap).y(),
                t.printableHeightMm - plans::TileOverlapMm, 1e-9);
    // Together the tiles must cover the whole drawing.
    EXPECT_TRUE(t.coveredMm().contains(t.extentMm));
}

// The file system with renames into `failing` refused.
class RefusedRename : public engine::FileCalls {
public:
    explicit RefusedRename(std::string failing) : m_failing(std::move(failing)) {}
    int rename(const std::string& from, const std::string& to) override {
        // Renaming onto a name ending with `failing` reports EACCES; every other rename uses the
        // base implementation.
        return to.ends_with(m_failing) ? EACCES : FileCalls::rename(from, to);
    }

private:
    std::string m_failing;
};

TEST(PlanFiles, WritesTheFourFilesAsOneResult) {
    // The process id keeps concurrent test runs from sharing a directory.
    const fs::path dir = fs::temp_directory_path() / ("velmora-plan-" + std::to_string(getpid()));
    // Clears leftovers from an earlier run.
    fs::remove_all(dir);
    const plans::HornPlan rect = exponentialPlan(plans::Section::Rect);
    // The "new" folder does not exist yet, so the call must create it; an empty string means
    // success.
    ASSERT_EQ(plans::WritePlanFiles(rect, (dir / "new").string(), "test"), "");
    std::string error;
    // The SVG is written with the given name extended by ": horn wall 1:1".
    EXPECT_EQ(readFile(dir / "new" / "horn.svg"),
              plans::PlanSvgBytes(rect, "test: horn wall 1:1", error));
    EXPECT_EQ(readFile(dir / "new" / "horn.dxf"), plans::PlanDxfBytes(rect, error));
    EXPECT_EQ(readFile(dir / "new" / "cutlist.csv"), plans::CutListCsv(plans::CutList(rect)));
    // Only the PDF header and trailer are checked.
    EXPECT_EQ(readFile(dir / "new" / "horn.pdf").substr(0, 5), "%PDF-");
    EXPECT_NE(readFile(dir / "new" / "horn.pdf").find("%%EOF"), std::string::npos);

    // A rename that fails puts every earlier file back: the folder holds the first plan only.
    const plans::HornPlan round = exponentialPlan(plans::Section::Round);
    RefusedRename refused("cutlist.csv");
    // The round plan goes into the same folder, but its cut list cannot be renamed into place.
    error = plans::WritePlanFiles(round, (dir / "new").string(), "test", refused);
    EXPECT_NE(error.find("cutlist.csv"), std::string::npos) << error;
    // The DXF still holds the rectangular plan, so the earlier renames were undone.
    EXPECT_EQ(readFile(dir / "new" / "horn.dxf"), plans::PlanDxfBytes(rect, error));
    // Exactly four entries: no temporary files are left behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir / "new"), {}), 4);

    // A folder that cannot be made is named.
    std::ofstream(dir / "file") << "x";
    error = plans::WritePlanFiles(rect, (dir / "file" / "plan").string(), "test");
    EXPECT_NE(error.find((dir / "file" / "plan").string()), std::string::npos) << error;
    fs::remove_all(dir);
}

} // namespace
