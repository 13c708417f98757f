/*
 * Checks the reading and writing of frequency-point measurements. ParseMeasurement turns text into
 * frequencies, values and an optional phase, or fills an error naming the file and the 1-based
 * line. ReadMeasurement picks the kind from the file's extension before it opens the file. The
 * last test writes simulated rows with FormatResponseFrd and FormatImpedanceZma and parses the
 * text back, so the writer and the reader are checked against each other.
 */
#include "MeasurementFile.h"
#include "ResultRows.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>

using measure::MeasurementKind;

namespace {

// Every message below begins with "driver.frd" because this helper always passes that name. The
// kind defaults to Response, which accepts negative values.
std::optional<measure::Measurement> parse(std::string_view bytes, std::string& error,
                                          MeasurementKind kind = MeasurementKind::Response) {
    return measure::ParseMeasurement(bytes, kind, "driver.frd", error);
}

} // namespace

// Each case feeds the same three points in a different export style, so any difference in the
// result comes from the separator, the decimal mark or the skipped lines.
TEST(MeasurementFile, ReadsTheSeparatorsAndDecimalCommasOfCommonExports) {
    struct Case {
        const char* what;
        const char* bytes;
        bool phase;
    };
    const Case cases[] = {
        {"spaces, header, comments",
         "Freq dB deg\n* made by hand\n10 90 -5\n20 91.5 -10\n40 92 -20\n", true},
        {"tabs, CR LF", "10\t90\t-5\r\n20\t91.5\t-10\r\n40\t92\t-20\r\n", true},
        {"commas", "\"f\",\"dB\"\n10, 90, -5\n20,91.5,-10\n40,92,-20\n", true},
        {"semicolons with decimal commas", "# x\n10;90;-5\n20;91,5;-10\n40;92;-20;\n", true},
        {"tabs with decimal commas", "10\t90\t-5\n20\t91,5\t-10\n40\t92\t-20\n", true},
        {"no phase, BOM, blank lines", "\xEF\xBB\xBF\n10 90\n\n20 91.5\n 40  92\n", false},
        {"comment characters", "; a\n' b\n\" c\n# d\n10 90 -5\n20 91.5 -10\n40 92 -20\n", true},
    };
    for (const Case& c : cases) {
        std::string error;
        const auto m = parse(c.bytes, error);
        ASSERT_TRUE(m) << c.what << ": " << error;
        // Exact comparison is sound here because 10, 20, 40, 90, 91.5 and 92 are all exactly
        // representable and parse without rounding.
        EXPECT_EQ(m->f, (std::vector<double>{10, 20, 40})) << c.what;
        EXPECT_EQ(m->value, (std::vector<double>{90, 91.5, 92})) << c.what;
        // The "no phase" case has only two columns, so hasPhase() is false and its phase vector is
        // left unchecked.
        EXPECT_EQ(m->hasPhase(), c.phase) << c.what;
        if (c.phase) {
            EXPECT_EQ(m->phase, (std::vector<double>{-5, -10, -20})) << c.what;
        }
    }
}

// Each message quotes the offending token in quotes and counts lines from 1, including header and
// blank lines.
TEST(MeasurementFile, RefusesBadInputNamingTheFileAndLine) {
    struct Case {
        const char* bytes;
        MeasurementKind kind;
        const char* message;
    };
    const Case cases[] = {
        {"", MeasurementKind::Response, "driver.frd: the file is empty."},
        {"  \n\n", MeasurementKind::Response, "driver.frd: the file is empty."},
        {"10 90\n\x01\x02\x03\0zz", MeasurementKind::Response,
         "driver.frd: not a text file of frequency points."},
        {"header\n10 90\n20 91\n", MeasurementKind::Response,
         "driver.frd: 2 frequency points; at least 3 are needed."},
        {"10 90\n20 9x1\n40 92\n", MeasurementKind::Response,
         "driver.frd, line 2: \"9x1\" is not a number."},
        {"10 90\n20 nan\n40 92\n", MeasurementKind::Response,
         "driver.frd, line 2: \"nan\" is not a finite number."},
        {"10 90\n20 1e999\n40 92\n", MeasurementKind::Response,
         "driver.frd, line 2: \"1e999\" is not a finite number."},
        {"10 90\n20 91\n20 92\n", MeasurementKind::Response,
         "driver.frd, line 3: the frequencies must rise from line to line."},
        {"10 90\n5 91\n40 92\n", MeasurementKind::Response,
         "driver.frd, line 2: the frequencies must rise from line to line."},
        {"0 90\n5 91\n40 92\n", MeasurementKind::Response,
         "driver.frd, line 1: the frequency must be above 0 Hz."},
        {"10 8\n20 -1\n40 9\n", MeasurementKind::Impedance,
         "driver.frd, line 2: an impedance magnitude cannot be negative."},
        {"10 8 1\n20 9\n40 9 3\n", MeasurementKind::Impedance,
         "driver.frd, line 2: no phase, which the lines before had."},
        {"10\n20 9\n40 9\n", MeasurementKind::Impedance,
         "driver.frd, line 1: a frequency and a value are needed."},
    };
    for (const Case& c : cases) {
        std::string error;
        // The message is streamed after the check so a failing case shows which input it was.
        EXPECT_FALSE(parse(c.bytes, error, c.kind)) << c.message;
        EXPECT_EQ(error, c.message);
    }
    // A negative level is a level like any other.
    std::string error;
    // The Impedance case above refuses "-1", but the same numbers pass as a Response.
    EXPECT_TRUE(parse("10 -8\n20 -1\n40 9\n", error));
}

// The upper-case ".ZMA" still gives Impedance, so the extension match is case-insensitive.
TEST(MeasurementFile, ReadsByExtensionAndRefusesWhatIsNoMeasurement) {
    enginetest::TempFolder folder("measure");
    const std::string zma = (folder.path() / "Woofer.ZMA").string();
    std::ofstream(zma) << "10 8 0\n20 30 40\n40 9 -30\n";
    std::string error;
    const auto m = measure::ReadMeasurement(zma, error);
    ASSERT_TRUE(m) << error;
    EXPECT_EQ(m->kind, MeasurementKind::Impedance);
    EXPECT_EQ(m->path, zma);
    EXPECT_EQ(m->name(), "Woofer.ZMA");

    // x.txt was never created, yet the error is about the extension, so the extension is checked
    // before any read.
    EXPECT_FALSE(measure::ReadMeasurement((folder.path() / "x.txt").string(), error));
    EXPECT_EQ(error, "x.txt: not a measurement file (.frd or .zma).");
    const std::string missing = (folder.path() / "gone.frd").string();
    EXPECT_FALSE(measure::ReadMeasurement(missing, error));
    EXPECT_EQ(error, "Cannot read " + missing + ": No such file or directory.");
    // A file named only ".frd" in an existing folder is refused; the error text is not checked.
    EXPECT_FALSE(measure::ReadMeasurement(folder.path().string() + "/.frd", error));
}

// Three rows are filled, but only `points` of them are written.
TEST(MeasurementFile, ExportedRowsReadBackAsTheyWere) {
    engine::ResultRows rows;
    const int points = 3;
    for (int i = 0; i < points; ++i) {
        rows.f[i] = 20.0 * (i + 1);
        rows.SPL[i] = 90 + i * 0.5;
        rows.Phi_a[i] = 30.0 * i; // a growing lag
        rows.Zel[i] = 6 + i;
        rows.ZelPhase[i] = 10.0 - 10 * i;
    }
    rows.f[3] = 999; // beyond the run's points: not written
    const measure::ExportHeader header{"horn.vmx", "classic"};
    const std::string frd = measure::FormatResponseFrd(rows, points, header);
    // The phase Phi_a (0, 30, 60) is written negated as 0.00, -30.00, -60.00. Frequency and SPL
    // get three decimals, phase two, tab-separated, under "*" header lines.
    EXPECT_EQ(frd, "* Velmora simulated response\n* Project: horn.vmx\n* Model: classic\n"
                   "* Frequency [Hz]\tSPL [dB]\tPhase [degrees]\n"
                   "20.000\t90.000\t0.00\n40.000\t90.500\t-30.00\n60.000\t91.000\t-60.00\n");
    std::string error;
    const auto spl = measure::ParseMeasurement(frd, MeasurementKind::Response, "spl.frd", error);
    ASSERT_TRUE(spl) << error;
    EXPECT_EQ(spl->value, (std::vector<double>{90, 90.5, 91}));

    // An empty project name is written as "(not saved)" (checked at the end).
    const std::string zma = measure::FormatImpedanceZma(rows, points, {"", "physical"});
    const auto z = measure::ParseMeasurement(zma, MeasurementKind::Impedance, "z.zma", error);
    ASSERT_TRUE(z) << error;
    EXPECT_EQ(z->value, (std::vector<double>{6, 7, 8}));
    // ZelPhase 10, 0, -10 comes back unchanged, so the impedance phase is written without the sign
    // flip the response phase gets.
    EXPECT_EQ(z->phase, (std::vector<double>{10, 0, -10}));
    EXPECT_NE(zma.find("* Project: (not saved)\n* Model: physical\n"), std::string::npos);
}
