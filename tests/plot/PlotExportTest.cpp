// A plot window written as PNG, SVG and a CSV table of its visible curves.
#include "PlotExport.h"
#include "PlotTestRows.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>

#include <cmath>
#include <fstream>
#include <sstream>

namespace {

// Runs in slots 0 and 1 on the 169-point grid (slot 1 hidden), level 90 + slot dB, and one
// measurement, in a window of 100 Hz … 1 kHz.
plot::PlotInput window() {
    plot::PlotInput in;
    in.kind = plot::PlotKind::SPL;
    plottest::PutLevelRun(in, 0, 90, 20000);
    plottest::PutLevelRun(in, 1, 91, 20000);
    in.hidden[1] = true;
    in.slotName[0] = "horn, big.vmx";
    in.overlays.push_back({{100, 1000}, {80, 100}, "meas.frd", Qt::red});
    in.AxisMin.fill(60);
    in.AxisMax.fill(110);
    in.AxisMin[7] = 100;
    in.AxisMax[7] = 1000;
    in.gridDrawn = true;
    return in;
}

std::string readFile(const QString& path) {
    std::ifstream in(path.toStdString(), std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

} // namespace

TEST(PlotExport, CsvHoldsTheVisibleCurvesInsideTheWindowsRange) {
    const std::string csv = plot::VisibleCurvesCsv(window());
    std::istringstream lines(csv);
    std::string header, first, line, last;
    std::getline(lines, header);
    // The hidden run is left out; a name with a comma is quoted.
    EXPECT_EQ(header, "Frequency [Hz],\"horn, big.vmx SPL [dB]\",meas.frd SPL [dB]");
    std::getline(lines, first);
    EXPECT_EQ(first, "100,90,80");
    int count = 1;
    while (std::getline(lines, line)) {
        last = line;
        ++count;
    }
    EXPECT_EQ(last, "1000,90,100");
    // The grid points between 100 Hz and 1 kHz (about 50) and the measurement's two.
    EXPECT_GT(count, 45);
    EXPECT_LT(count, 60);
}

TEST(PlotExport, PngAndSvgPictureTheWindowAtTheSizeAsked) {
    QTemporaryDir dir;
    const QString png = dir.filePath("spl.png");
    const QString svg = dir.filePath("spl.svg");
    EXPECT_EQ(plot::WritePlotPng(window(), QSize(800, 450), png.toStdString()), "");
    EXPECT_EQ(QImage(png).size(), QSize(800, 450));
    EXPECT_EQ(plot::WritePlotSvg(window(), QSize(800, 450), svg.toStdString(), "SPL"), "");
    const std::string bytes = readFile(svg);
    EXPECT_NE(bytes.find("<svg"), std::string::npos);
    EXPECT_NE(bytes.find("viewBox=\"0 0 800 450\""), std::string::npos);
    EXPECT_NE(bytes.find("<title>SPL</title>"), std::string::npos);
    EXPECT_NE(bytes.find("<polyline"), std::string::npos); // the curves as vectors

    EXPECT_NE(plot::WritePlotPng(window(), QSize(0, 10), png.toStdString()), "");
}

// A failed export names the file and the reason.
TEST(PlotExport, FailureNamesTheFileAndTheReason) {
    QTemporaryDir dir;
    const std::string missing = dir.filePath("no/such/x").toStdString();
    const std::string noFolder = "Cannot write " + missing;
    EXPECT_EQ(plot::WritePlotPng(window(), QSize(10, 10), missing + ".png").rfind(noFolder, 0), 0u);
    EXPECT_EQ(plot::WritePlotSvg(window(), QSize(10, 10), missing + ".svg", "").rfind(noFolder, 0),
              0u);
    EXPECT_EQ(plot::WritePlotCsv(window(), missing + ".csv"),
              noFolder + ".csv: " + "No such file or directory");

    const QString csv = dir.filePath("curves.csv");
    ASSERT_EQ(plot::WritePlotCsv(window(), csv.toStdString()), "");
    EXPECT_EQ(readFile(csv), plot::VisibleCurvesCsv(window()));
}
