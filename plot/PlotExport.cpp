// Writing a plot window as PNG, SVG or CSV.
#include "PlotExport.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>

#include <algorithm>
#include <cmath>

#include "CurveGeometry.h"
#include "NumberFormat.h"
#include "PlotPainter.h"
#include "PlotReadout.h"
#include "SafeWrite.h"

namespace plot {

namespace {

// One column of the table: a name and its points.
struct Column {
    std::string name;
    // f and values point into the vectors of the PlotInput the columns were made from, so a Column
    // is usable only while that input lives.
    const double* f;
    const double* values;
    int n;
    // Passed on as the interpolation's phase flag, true for every column of a phase window.
    bool phase;
};

// Only a text holding a comma, a double quote or a newline is quoted, with each quote doubled: a"b
// becomes "a""b".
std::string csvField(const std::string& text) {
    if (text.find_first_of(",\"\n") == std::string::npos)
        return text;
    std::string quoted = "\"";
    for (char c : text)
        quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + "\"";
}

} // namespace

std::string VisibleCurvesCsv(const PlotInput& input) {
    const bool phase = IsPhaseWindow(input.kind);
    const std::string title = AxisTitle(input.kind);
    // The title is split at " [": "SPL [dB]" gives quantity "SPL" and unit " [dB]". A title
    // without " [" gives itself as quantity and an empty unit, because find returns npos and min
    // caps the start at the title's size.
    const std::string quantity = title.substr(0, title.find(" ["));
    const std::string unit = title.substr(std::min(title.size(), title.find(" [")));
    std::vector<Column> columns;
    std::vector<int> drawn = SlotsToDraw(input);
    // SlotsToDraw lists slots in drawing order 3, 2, 1, 0; sorting puts the columns in slot order,
    // as the legend lists them.
    std::sort(drawn.begin(), drawn.end());
    for (int slot : drawn) {
        const engine::ResultRows& rows = input.rows[static_cast<size_t>(slot)];
        // LastDrawnPoint is an index, so the column holds that many points plus one.
        const int n = LastDrawnPoint(rows, input.FmaxEff[static_cast<size_t>(slot)]) + 1;
        const std::string& given = input.slotName[static_cast<size_t>(slot)];
        const std::string name = given.empty() ? "Run " + std::to_string(slot + 1) : given;
        if (input.kind == PlotKind::Znorm) {
            columns.push_back({name + " Re" + unit, rows.f.data(), rows.Zreal.data(), n, false});
            columns.push_back({name + " Im" + unit, rows.f.data(), rows.Zimag.data(), n, false});
        } else {
            columns.push_back({name + " " + quantity + unit, rows.f.data(),
                               (rows.*QuantityOf(input)).data(), n, phase});
        }
    }
    for (const OverlayCurve& c : input.overlays)
        columns.push_back({c.name + " " + quantity + unit, c.f.data(), c.value.data(),
                           static_cast<int>(std::min(c.f.size(), c.value.size())), phase});

    const double fmin = input.AxisMin[7];
    const double fmax = input.AxisMax[7];
    std::vector<double> frequencies;
    for (const Column& c : columns)
        for (int i = 0; i < c.n; ++i)
            if (c.f[i] >= fmin && c.f[i] <= fmax)
                frequencies.push_back(c.f[i]);
    // Frequencies of all columns inside fmin … fmax, both bounds included, are merged; after
    // sorting, unique removes only exactly equal values.
    std::sort(frequencies.begin(), frequencies.end());
    frequencies.erase(std::unique(frequencies.begin(), frequencies.end()), frequencies.end());

    std::string csv = "Frequency [Hz]";
    for (const Column& c : columns)
        csv += "," + csvField(c.name);
    csv += "\n";
    for (double f : frequencies) {
        csv += engine::FormatGeneral(f);
        for (const Column& c : columns) {
            csv += ",";
            // Where interpolation cannot reach f, the cell stays empty but keeps its comma, so
            // every line has the same number of fields.
            if (const std::optional<double> v =
                    InterpolateLogFrequency(c.f, c.values, c.n, f, c.phase))
                csv += engine::FormatGeneral(*v);
        }
        csv += "\n";
    }
    return csv;
}

namespace {

// The bytes as the file at `path`, written whole or not at all: "" or "Cannot write PATH:
// REASON".
std::string writeWhole(const std::string& path, std::string bytes) {
    engine::FileToWrite file;
    file.path = path;
    file.bytes = std::move(bytes);
    file.completeEnding.clear();
    const engine::WriteOutcome outcome = engine::WriteFilesSafely({file});
    std::string error;
    // Each failure becomes one "Cannot write PATH: REASON" line, then each notPutBack text gets a
    // line of its own. No failure and no such text gives "".
    for (const engine::WriteFailure& failure : outcome.failures)
        error +=
            (error.empty() ? "" : "\n") + ("Cannot write " + failure.path + ": " + failure.reason);
    for (const std::string& left : outcome.notPutBack)
        error += (error.empty() ? "" : "\n") + left;
    return error;
}

std::string bytesOf(const QByteArray& data) {
    // The explicit length keeps zero bytes, which PNG data contains; reading only up to the first
    // zero would cut the file short.
    return std::string(data.constData(), static_cast<size_t>(data.size()));
}

const char* const BadSize = "the picture size must be above 0 × 0";

} // namespace

std::string WritePlotPng(const PlotInput& input, QSize size, const std::string& path) {
    // QSize::isEmpty is true when the width or the height is 0 or less; nothing is rendered or
    // written then.
    if (size.isEmpty())
        return BadSize;
    // The PNG is encoded into memory first, so the file at path is touched only once encoding has
    // succeeded.
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!RenderPlot(input, size).save(&buffer, "PNG"))
        return "Cannot write " + path + ": the picture could not be encoded";
    return writeWhole(path, bytesOf(png));
}

std::string WritePlotSvg(const PlotInput& input, QSize size, const std::string& path,
                         const std::string& title) {
    if (size.isEmpty())
        return BadSize;
    QByteArray svgBytes;
    QBuffer buffer(&svgBytes);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(size);
    svg.setViewBox(QRect(QPoint(0, 0), size));
    svg.setTitle(QString::fromStdString(title));
    {
        QPainter painter;
        if (!painter.begin(&svg))
            return "Cannot write " + path + ": the picture could not be drawn";
        PaintPlot(painter, size, input);
        // Ending the painter finishes the SVG document in svgBytes, so it has to come before those
        // bytes are read.
        painter.end();
    }
    return writeWhole(path, bytesOf(svgBytes));
}

std::string WritePlotCsv(const PlotInput& input, const std::string& path) {
    return writeWhole(path, VisibleCurvesCsv(input));
}

} // namespace plot
