/*
 * Turns the text of FRD and ZMA files into a Measurement, and writes simulated runs back out as
 * such text. ReadMeasurement takes the kind from the extension through KindOfPath, caps the file's
 * size, loads all of it and passes the bytes to ParseMeasurement. ParseMeasurement walks the bytes
 * line by line, skips lines that do not start with a number, splits the rest with fieldsOf and
 * reads each field with engine::ReadLeadingNumber. For export, formatRows builds one string: "*"
 * comment lines, then one tab-separated row per point; the two public formatters only choose the
 * value array and how the phase is read.
 */
#include "MeasurementFile.h"

#include "NumberFormat.h"
#include "ResultRows.h"

#include <cerrno>
#include <cmath>
#include <cstring>
#include <fstream>
#include <sstream>

namespace measure {

namespace {

// Larger files are no measurement: they are refused before they fill the memory.
constexpr std::streamoff MaxFileBytes = 64 * 1024 * 1024;
// A parse that ends with fewer points than this fails. The error message writes the 3 out itself,
// so the constant and the text must change together.
constexpr size_t MinPoints = 3;

// Only the ASCII letters A to Z change. Every other byte passes unchanged, which is enough to
// compare extensions such as ".FRD".
std::string lower(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return s;
}

// '\n' is absent on purpose: the parser cuts lines at '\n' first, so the '\r' that CRLF endings
// leave at a line's end falls out as a blank.
bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v';
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// A data line starts with a number: a digit, or a sign or point before one.
bool startsWithNumber(std::string_view line) {
    // "7", "+3", "-.5" and ",5" count as numbers; "e5", "-" and "Hz" do not. Lines of the second
    // kind are skipped as headers, not refused.
    size_t i = 0;
    if (i < line.size() && (line[i] == '+' || line[i] == '-'))
        ++i;
    if (i < line.size() && (line[i] == '.' || line[i] == ','))
        ++i;
    return i < line.size() && isDigit(line[i]);
}

// Control characters other than the white space of text lines mark a binary file.
bool looksBinary(std::string_view bytes) {
    // One byte anywhere in the file is enough to refuse all of it. The unsigned cast keeps bytes
    // of 0x80 and above, such as those of UTF-8 letters, out of the test.
    for (char ch : bytes) {
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x20 && c != '\t' && c != '\n' && c != '\r' && c != '\f' && c != '\v')
            return true;
    }
    return false;
}

// Splits a data line into its fields. A semicolon or a tab in the line makes "," a decimal
// comma; otherwise commas separate the fields as blanks do.
std::vector<std::string> fieldsOf(std::string_view line) {
    // Decided anew for each line: "20,5;3,1" gives the fields 20.5 and 3.1, while "20,5 3,1" gives
    // the four fields 20, 5, 3 and 1.
    const bool semicolons = line.find(';') != std::string_view::npos;
    const bool decimalComma = semicolons || line.find('\t') != std::string_view::npos;
    std::vector<std::string> fields;
    std::string field;
    // Empty fields are dropped, so runs of separators such as "1;;2" or "1 , 2" give exactly two
    // fields.
    auto flush = [&] {
        if (!field.empty())
            fields.push_back(field);
        field.clear();
    };
    for (char c : line) {
        if (c == ';' || isBlank(c) || (c == ',' && !decimalComma))
            flush();
        else
            field.push_back(c == ',' ? '.' : c);
    }
    flush();
    return fields;
}

std::string located(const std::string& name, int line, const std::string& what) {
    return name + ", line " + std::to_string(line) + ": " + what;
}

} // namespace

// A dot that comes before the last slash belongs to a folder, so "dir.frd/data" has no kind. The
// case of the extension is ignored, so "A.ZMA" is an impedance.
std::optional<MeasurementKind> KindOfPath(const std::string& path) {
    const size_t dot = path.find_last_of('.');
    const size_t slash = path.find_last_of('/');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return std::nullopt;
    const std::string ext = lower(path.substr(dot));
    if (ext == ".frd")
        return MeasurementKind::Response;
    if (ext == ".zma")
        return MeasurementKind::Impedance;
    return std::nullopt;
}

std::optional<Measurement> ParseMeasurement(std::string_view bytes, MeasurementKind kind,
                                            const std::string& name, std::string& error) {
    // A fixed three-byte prefix is dropped when present. This happens before the empty and binary
    // checks, so those bytes never count as data.
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF")
        bytes.remove_prefix(3);
    // A file of nothing but white space gets this message, not the "too few points" one.
    if (bytes.find_first_not_of(" \t\r\n\f\v") == std::string_view::npos) {
        error = name + ": the file is empty.";
        return std::nullopt;
    }
    if (looksBinary(bytes)) {
        error = name + ": not a text file of frequency points.";
        return std::nullopt;
    }
    Measurement m;
    m.kind = kind;
    m.path = name;
    int lineNumber = 0;
    int phaseFrom = 0; // the first data line, which decides whether the file has phases
    size_t start = 0;
    // When the last line has no '\n', end becomes bytes.size(), so start moves past the end and
    // the loop stops after that line.
    while (start < bytes.size()) {
        size_t end = bytes.find('\n', start);
        if (end == std::string_view::npos)
            end = bytes.size();
        std::string_view line = bytes.substr(start, end - start);
        start = end + 1;
        ++lineNumber;
        while (!line.empty() && isBlank(line.front()))
            line.remove_prefix(1);
        if (!startsWithNumber(line))
            continue;
        const std::vector<std::string> fields = fieldsOf(line);
        if (fields.size() < 2) {
            error = located(name, lineNumber, "a frequency and a value are needed.");
            return std::nullopt;
        }
        // Fields past the third are never read. With only two fields, v[2] stays 0 and is not
        // stored.
        double v[3] = {};
        const size_t used = std::min<size_t>(fields.size(), 3);
        for (size_t k = 0; k < used; ++k) {
            size_t read = 0;
            v[k] = engine::ReadLeadingNumber(fields[k], read);
            // The whole field must be read as the number: "12Hz" reads as 12 but leaves "Hz", so
            // the line fails.
            if (read != fields[k].size()) {
                error = located(name, lineNumber, "\"" + fields[k] + "\" is not a number.");
                return std::nullopt;
            }
            if (!std::isfinite(v[k])) {
                error = located(name, lineNumber, "\"" + fields[k] + "\" is not a finite number.");
                return std::nullopt;
            }
        }
        // Any line with three or more fields counts as having a phase.
        const bool withPhase = used == 3;
        // The sign of phaseFrom stores what the first data line had: plus its line number for a
        // phase, minus it for none. Line numbers start at 1, so 0 can only mean that no data line
        // has come yet.
        if (phaseFrom == 0)
            phaseFrom = withPhase ? lineNumber : -lineNumber;
        else if (withPhase != (phaseFrom > 0)) {
            error = located(name, lineNumber,
                            withPhase ? "a phase, which the lines before did not have."
                                      : "no phase, which the lines before had.");
            return std::nullopt;
        }
        if (v[0] <= 0) {
            error = located(name, lineNumber, "the frequency must be above 0 Hz.");
            return std::nullopt;
        }
        // The frequencies must rise strictly: 100 followed by 100 fails here, just as 100 followed
        // by 90 does.
        if (!m.f.empty() && v[0] <= m.f.back()) {
            error = located(name, lineNumber, "the frequencies must rise from line to line.");
            return std::nullopt;
        }
        // |Z| = 0 passes here; EstimateImpedanceModel refuses it later. A response level may be
        // negative, since it is in dB.
        if (kind == MeasurementKind::Impedance && v[1] < 0) {
            error = located(name, lineNumber, "an impedance magnitude cannot be negative.");
            return std::nullopt;
        }
        m.f.push_back(v[0]);
        m.value.push_back(v[1]);
        if (withPhase)
            m.phase.push_back(v[2]);
    }
    // Counted only after the whole file has been read, so a file of nothing but headers reports "0
    // frequency points".
    if (m.f.size() < MinPoints) {
        error = name + ": " + std::to_string(m.f.size()) +
                (m.f.size() == 1 ? " frequency point" : " frequency points") +
                "; at least 3 are needed.";
        return std::nullopt;
    }
    return m;
}

std::optional<Measurement> ReadMeasurement(const std::string& path, std::string& error) {
    // The Measurement serves only to get name() from the path, so every message below names the
    // file without its folder.
    Measurement probe;
    probe.path = path;
    const std::string name = probe.name();
    const std::optional<MeasurementKind> kind = KindOfPath(path);
    if (!kind) {
        error = name + ": not a measurement file (.frd or .zma).";
        return std::nullopt;
    }
    // Binary mode hands the bytes to the parser unchanged, '\r' included, and lets tellg report
    // the file's size in bytes.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "Cannot read " + path + ": " + std::strerror(errno) + ".";
        return std::nullopt;
    }
    in.seekg(0, std::ios::end);
    // tellg returns -1 when the stream cannot report a position, which the size < 0 branch reports
    // as not readable as a file.
    const std::streamoff size = in.tellg();
    if (size < 0 || size > MaxFileBytes) {
        error = name + ": not a measurement file (" +
                (size < 0 ? std::string("it cannot be read as a file") : "larger than 64 MB") +
                ").";
        return std::nullopt;
    }
    in.seekg(0);
    // The whole file goes into one string; MaxFileBytes bounds its size.
    std::string bytes(static_cast<size_t>(size), '\0');
    in.read(bytes.data(), size);
    if (!in) {
        error = "Cannot read " + path + ".";
        return std::nullopt;
    }
    // The parser's messages name only the short name. The full path replaces it in the result only
    // after the parse has succeeded.
    std::optional<Measurement> m = ParseMeasurement(bytes, *kind, name, error);
    if (m)
        m->path = path;
    return m;
}

namespace {

// Writes min(points, engine::MaxPoints) rows; when points is 0 or less, only the header is
// written. Frequency and value get three decimals, the phase two, all separated by tabs, so
// ParseMeasurement reads them as three fields.
std::string formatRows(const engine::ResultRows& rows, int points, const ExportHeader& header,
                       const char* what, const char* columns,
                       const std::array<double, engine::MaxPoints>& value,
                       double (*phaseAt)(const engine::ResultRows&, int)) {
    // Every header line starts with "*", which startsWithNumber rejects, so an exported file can
    // be read back with its header skipped.
    std::string s = std::string("* Velmora ") + what + "\n";
    s += "* Project: " + (header.project.empty() ? std::string("(not saved)") : header.project) +
         "\n";
    s += "* Model: " + header.model + "\n";
    s += std::string("* ") + columns + "\n";
    for (int i = 0; i < points && i < engine::MaxPoints; ++i) {
        s += engine::FormatPicture(rows.f[i], "0.000") + "\t" +
             engine::FormatPicture(value[i], "0.000") + "\t" +
             engine::FormatPicture(phaseAt(rows, i), "0.00") + "\n";
    }
    return s;
}

} // namespace

// Writes rows.SPL as the level, with the phase taken as the negated rows.Phi_a.
std::string FormatResponseFrd(const engine::ResultRows& rows, int points,
                              const ExportHeader& header) {
    // The rows hold the phase lag of the pressure; the file holds its phase angle.
    return formatRows(rows, points, header, "simulated response",
                      "Frequency [Hz]\tSPL [dB]\tPhase [degrees]", rows.SPL,
                      [](const engine::ResultRows& r, int i) { return -r.Phi_a[i]; });
}

// Writes rows.Zel as |Z| and rows.ZelPhase as the phase, unchanged.
std::string FormatImpedanceZma(const engine::ResultRows& rows, int points,
                               const ExportHeader& header) {
    return formatRows(rows, points, header, "simulated electrical impedance",
                      "Frequency [Hz]\t|Z| [Ohm]\tPhase [degrees]", rows.Zel,
                      [](const engine::ResultRows& r, int i) { return r.ZelPhase[i]; });
}

} // namespace measure
