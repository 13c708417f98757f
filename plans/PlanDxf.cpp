// horn.dxf: the plan as CAD data in millimetres, one layer per kind of line.
#include "PlanDxf.h"

#include <fstream>
#include <memory>
#include <sstream>

#include <QTemporaryDir>

#include <dxflib/dl_dxf.h>

namespace plans {

namespace {

// The header's $INSUNITS code for millimetres, so CAD programs take the plan's millimetre
// coordinates at full size.
constexpr int MillimetreUnits = 4; // $INSUNITS

// Writes one POLYLINE entity: the vertex count given up front must equal the VERTEX records that
// follow, and a true `closed` sets flag 1 so the last point joins the first.
void writePolyline(DL_Dxf& dxf, DL_WriterA& dw, const std::vector<PlanPoint>& points,
                   const char* layer, bool closed) {
    // Colour 256 and width -1 take the colour and line weight from the layer.
    const DL_Attributes attributes(layer, 256, -1, "BYLAYER", 1.0); // colour by layer
    dxf.writePolyline(dw, DL_PolylineData(static_cast<int>(points.size()), 0, 0, closed ? 1 : 0),
                      attributes);
    for (const PlanPoint& p : points)
        dxf.writeVertex(dw, DL_VertexData(p.x, p.y));
    dxf.writePolylineEnd(dw);
}

// The file of `plan` at `path`, in the order of sections dxflib's writer expects.
bool writeDxf(const HornPlan& plan, const std::string& path) {
    DL_Dxf dxf;
    // A null writer means the file could not be opened; the unique_ptr deletes the writer on every
    // return.
    const std::unique_ptr<DL_WriterA> dw(dxf.out(path.c_str(), DL_Codes::AC1015));
    if (!dw)
        return false;
    // The header section is left open so that the two unit variables land in it before sectionEnd
    // closes it.
    dxf.writeHeader(*dw);
    dw->dxfString(9, "$INSUNITS");
    dw->dxfInt(70, MillimetreUnits);
    dw->dxfString(9, "$MEASUREMENT");
    dw->dxfInt(70, 1); // metric
    dw->sectionEnd();

    dw->sectionTables();
    dxf.writeVPort(*dw);
    // Each table's count must equal the entries written before its tableEnd: 3 linetypes here,
    // then 5 layers, 1 style and 1 application id.
    dw->tableLinetypes(3);
    dxf.writeLinetype(*dw, DL_LinetypeData("BYBLOCK", "", 0, 0, 0.0));
    dxf.writeLinetype(*dw, DL_LinetypeData("BYLAYER", "", 0, 0, 0.0));
    dxf.writeLinetype(*dw, DL_LinetypeData("CONTINUOUS", "Solid line", 0, 0, 0.0));
    dw->tableEnd();
    // Layer "0" leads the list; the names and colours pair by index, and the 5 in the loop and in
    // tableLayers must match both arrays.
    const char* const layers[] = {"0", WallLayer, MirrorLayer, SidePanelLayer, AxisLayer};
    const int colours[] = {DL_Codes::black, DL_Codes::black, DL_Codes::l_gray, DL_Codes::blue,
                           DL_Codes::red};
    dw->tableLayers(5);
    for (int i = 0; i < 5; ++i)
        dxf.writeLayer(*dw, DL_LayerData(layers[i], 0),
                       DL_Attributes("", colours[i], 30, "CONTINUOUS", 1.0));
    dw->tableEnd();
    dw->tableStyle(1);
    dxf.writeStyle(*dw, DL_StyleData("standard", 0, 2.5, 1.0, 0.0, 0, 2.5, "txt", ""));
    dw->tableEnd();
    dxf.writeView(*dw);
    dxf.writeUcs(*dw);
    dw->tableAppid(1);
    dxf.writeAppid(*dw, "ACAD");
    dw->tableEnd();
    dxf.writeDimStyle(*dw, 1, 1, 1, 1, 1);
    dxf.writeBlockRecord(*dw);
    // Closes the BLOCK_RECORD table that writeBlockRecord opened, then sectionEnd closes TABLES.
    dw->tableEnd();
    dw->sectionEnd();

    dw->sectionBlocks();
    dxf.writeBlock(*dw, DL_BlockData("*Model_Space", 0, 0.0, 0.0, 0.0));
    dxf.writeEndBlock(*dw, "*Model_Space");
    dxf.writeBlock(*dw, DL_BlockData("*Paper_Space", 0, 0.0, 0.0, 0.0));
    dxf.writeEndBlock(*dw, "*Paper_Space");
    dw->sectionEnd();

    dw->sectionEntities();
    writePolyline(dxf, *dw, plan.wall, WallLayer, false);
    // The mirror is a copy with y negated, so it has the same number of points as the wall.
    std::vector<PlanPoint> mirror = plan.wall;
    for (PlanPoint& p : mirror)
        p.y = -p.y;
    writePolyline(dxf, *dw, mirror, MirrorLayer, false);
    if (!plan.sidePanel.empty())
        writePolyline(dxf, *dw, plan.sidePanel, SidePanelLayer, true);
    // The axis runs along y = 0 from the throat at x = 0 to the mouth at lengthMm.
    dxf.writeLine(*dw, DL_LineData(0, 0, 0, plan.lengthMm, 0, 0),
                  DL_Attributes(AxisLayer, 256, -1, "BYLAYER", 1.0));
    dw->sectionEnd();

    dxf.writeObjects(*dw);
    dxf.writeObjectsEnd(*dw);
    dw->dxfEOF();
    // Flushes the file so PlanDxfBytes can read it back whole.
    dw->close();
    return true;
}

} // namespace

std::string PlanDxfBytes(const HornPlan& plan, std::string& error) {
    // dxflib writes to a named file only.
    const QTemporaryDir folder;
    const std::string path = folder.filePath(QStringLiteral("horn.dxf")).toStdString();
    std::ifstream in;
    if (folder.isValid() && writeDxf(plan, path))
        in.open(path, std::ios::binary);
    std::ostringstream bytes;
    if (in)
        bytes << in.rdbuf();
    // An unopened stream or an empty file both count as failure.
    if (!in || bytes.str().empty()) {
        error = "dxflib could not write the DXF drawing into a temporary folder";
        return {};
    }
    return bytes.str();
}

} // namespace plans
