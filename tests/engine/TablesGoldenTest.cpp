// Golden files of the contour list and the response table.
//
// The reference tables lie in tests/engine/data/<case>.contour.txt and <case>.data.txt. After
// an intended change of the results, regenerate them by running the test with the variable
// VELMORA_UPDATE_GOLDEN=1 set, for example
//     VELMORA_UPDATE_GOLDEN=1 build/tests/engine/engine_tests --gtest_filter='Golden*'
// which writes the files instead of comparing; review the diff before committing it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "EngineTestInputs.h"
#include "ModelConstants.h"
#include "NumberFormat.h"
#include "Simulation.h"
#include "TempFolder.h"

namespace {

namespace fs = std::filesystem;
using enginetest::FormInput;
using enginetest::ReadBytes;
using enginetest::SetCrossover;
using enginetest::WriteBytes;

// One reference case. The name is used for both golden file names and for the test instance, edit
// changes the default form, and driver2Present says whether the x2 and Pmax2 columns must be
// filled on every data row.
struct GoldenCase {
    const char* name;
    std::function<void(model::FormState&)> edit;
    bool driver2Present;
};

// Each edit starts from FormInput's defaults. Names must stay unique and contain only letters,
// digits and underscores, because they become gtest instance names and file names.
std::vector<GoldenCase> goldenCases() {
    return {
        {"frontloaded_defaults", [](model::FormState&) {}, false},
        {"rearloaded_tractrix_driver2_list_turnover",
         [](model::FormState& s) {
             // Sets the list values of a second driver, so every row of this case must carry both
             // driver-2 columns.
             s.CBTyp = engine::HornType::RearLoaded;
             s.CBKontur = engine::HornProfile::Tractrix;
             s.EditAh = "200";
             s.EditH = "40";
             s.EditB = "40";
             s.Editl1 = "0.8";
             s.CBPosi = engine::Placement::Free; // "Free": weights between 0.5 and 0.8
             s.EditAbst = "2";
             s.EditdL = "0.5";
             s.RGTreiber2 = engine::Driver2Mode::ValuesFromList;
             s.CBumdrehen = true;
             s.EditStk2 = "2";
             s.EditRdc2 = "6";
             s.Editfs2 = "35";
             s.EditQes2 = "0.4";
             s.EditQms2 = "3";
             s.EditVas2 = "80";
             s.EditSd2 = "300";
             s.EditZ1k2 = "9";
             s.EditZ10k2 = "25";
             s.EditXmax2 = "4";
             s.EditPmax2 = "60";
             s.EditxT2 = "0.5";
             s.EditdL2 = "0.3";
             s.OptionGrid[1] = "11";
         },
         true},
        {"absorber_tunnel_crossover",
         [](model::FormState& s) {
             // Sets many optional fields at once, including eight crossover positions through
             // SetCrossover. With Driver2Mode::AsDriver1 this counts as a second driver, so
             // driver2Present is true.
             s.CBKontur = engine::HornProfile::Hyperbolic;
             s.CBPosi = engine::Placement::Floor; // "Floor": PF 2
             s.EditZ1k = "10";
             s.EditZ10k = "30";
             s.EditxT1 = "0.12";
             s.EditAbr = "50";
             s.Editfbr = "50";
             s.EditBbr = "2";
             s.CBAK = true;
             s.EditVAK = "4";
             s.EditAAT = "12";
             s.EditfAK = "120";
             s.EditBAK = "2";
             s.EditxAK = "0.6";
             s.CBET = true;
             s.EditAET = "15";
             s.EditLET = "0.05";
             s.EditxET = "0.9";
             s.EditdLET = "0.2";
             s.RGTreiber2 = engine::Driver2Mode::AsDriver1;
             s.CBRK2 = true;
             s.EditVrk2 = "10";
             s.EditxT2 = "0.6";
             SetCrossover(s, 1, "", "", "1");
             SetCrossover(s, 2, "", "22", "");
             SetCrossover(s, 5, "6", "15", "0.4"); // trap: R, C and L in parallel
             SetCrossover(s, 7, "3", "10", "");    // series trap: three branches in parallel
             SetCrossover(s, 8, "", "", "0.2");
             SetCrossover(s, 9, "12", "", "");
             SetCrossover(s, 11, "", "4.7", "");
             SetCrossover(s, 12, "", "", "0.33");
             s.OptionGrid[0] = "60";
         },
         true},
        {"corner_conical_mouth_closed",
         [](model::FormState& s) {
             // No second driver is set here, so x2 and Pmax2 must stay empty on every row.
             s.CBKontur = engine::HornProfile::Conical;
             s.CBPosi = engine::Placement::Corner;
             s.CBMundGeschl = true;
             s.EditVvk = "2";
             s.EditLvk = "0.1";
             s.EditBeta1 = "1";
             s.EditBeta2 = "3";
             s.OptionGrid[0] = "40";
             s.OptionGrid[1] = "2";
             s.CheckListAuto[8] = false;
             s.MinMaxGrid[0][8] = "20";
             s.MinMaxGrid[1][8] = "5000";
         },
         false},
    };
}

// Only the exact value "1" switches to writing. "0", "true" or an empty value leave the comparison
// on.
bool updating() {
    const char* flag = std::getenv("VELMORA_UPDATE_GOLDEN");
    return flag != nullptr && std::string(flag) == "1";
}

// The lines of a table without their CR LF; fails when a line ends otherwise.
std::vector<std::string> crlfLines(const std::string& bytes) {
    // Splits on CR LF pairs. A trailing fragment without CR LF records a failure and is dropped. A
    // lone CR or LF inside a line also records a failure, but the line is kept. For example,
    // "a\r\nb" gives {"a"} and one failure, and "" gives no lines.
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < bytes.size()) {
        const size_t end = bytes.find("\r\n", start);
        EXPECT_NE(end, std::string::npos) << "last line without CR LF";
        if (end == std::string::npos)
            break;
        const std::string line = bytes.substr(start, end - start);
        EXPECT_EQ(line.find('\n'), std::string::npos) << "bare LF in " << line;
        EXPECT_EQ(line.find('\r'), std::string::npos) << "bare CR in " << line;
        lines.push_back(line);
        start = end + 2;
    }
    return lines;
}

// Splits on every tab and keeps empty fields: "a\t\tb" gives three fields, "" gives one empty
// field, and a trailing tab adds an empty last field. This is why the 11-field count holds even
// when the driver-2 columns are empty.
std::vector<std::string> fieldsOf(const std::string& line) {
    std::vector<std::string> fields;
    size_t start = 0;
    for (;;) {
        const size_t tab = line.find('\t', start);
        fields.push_back(line.substr(start, tab - start));
        if (tab == std::string::npos)
            return fields;
        start = tab + 1;
    }
}

class GoldenTables : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(GoldenTables, ContourAndDataTables) {
    const GoldenCase& c = GetParam();
    // A refused run has no tables to check, so the test stops at once.
    const engine::SimulationResult r = engine::Simulate(FormInput(c.edit));
    ASSERT_FALSE(r.refused);

    // The layout, checked on every run whatever the reference holds.
    const std::vector<std::string> contour = crlfLines(r.contourTable);
    // Uses ASSERT because contour[0] is read on the next line.
    ASSERT_FALSE(contour.empty());
    EXPECT_EQ(contour[0], "x [m]\tA [cm\xB2]\tH [cm]\tr [cm]"); // "²" as the byte 0xB2
    for (size_t i = 1; i < contour.size(); ++i)
        EXPECT_EQ(fieldsOf(contour[i]).size(), 4u) << contour[i];
    const std::vector<std::string> data = crlfLines(r.dataTable);
    // The data table holds two header lines, names then units, followed by one row per computed
    // point.
    ASSERT_EQ(static_cast<int>(data.size()), 2 + r.pointCount);
    EXPECT_EQ(data[0], "f\tSPL\tZel\tx1\tSPLmax\tPmax\tZreal\tZimag\tx2\tPmax2\tPhi_a");
    EXPECT_EQ(data[1], "[Hz]\t[dB]\t[Ohm]\t[mm]\t[dB]\t[W]\t\t\t[mm]\t[W]\t[\xB0]"); // 0xB0
    for (size_t i = 2; i < data.size(); ++i) {
        const std::vector<std::string> f = fieldsOf(data[i]);
        ASSERT_EQ(f.size(), 11u) << data[i];
        // Fields 8 and 9 are empty exactly when the case has no second driver. No other column is
        // checked for emptiness.
        EXPECT_EQ(f[8].empty(), !c.driver2Present) << data[i];
        EXPECT_EQ(f[9].empty(), !c.driver2Present) << data[i];
        // The frequency column is the grid itself.
        EXPECT_EQ(f[0], engine::FormatPicture(r.rows.f[i - 2], "0.00")) << i;
        // Field 3 is in exponent form: eight characters such as 1.23E-04, or nine with a leading
        // minus sign.
        EXPECT_EQ(f[3].size(), f[3][0] == '-' ? 9u : 8u) << f[3]; // d.ddE±dd
    }

    // VELMORA_TEST_DATA is supplied at build time as the folder of the reference files.
    const fs::path folder(VELMORA_TEST_DATA);
    const fs::path contourFile = folder / (std::string(c.name) + ".contour.txt");
    const fs::path dataFile = folder / (std::string(c.name) + ".data.txt");
    // In update mode the current output becomes the reference and the test is skipped rather than
    // passed. A run that writes the files therefore never also compares them.
    if (updating()) {
        fs::create_directories(folder);
        WriteBytes(contourFile, r.contourTable);
        WriteBytes(dataFile, r.dataTable);
        GTEST_SKIP() << "golden files written: " << contourFile << ", " << dataFile;
    }
    // A missing reference fails with a hint on how to create it, instead of comparing against
    // nothing.
    ASSERT_TRUE(fs::exists(contourFile)) << contourFile << " (set VELMORA_UPDATE_GOLDEN=1)";
    ASSERT_TRUE(fs::exists(dataFile)) << dataFile << " (set VELMORA_UPDATE_GOLDEN=1)";
    // Compared byte for byte, so the line ends and the single-byte unit characters must match as
    // well.
    EXPECT_EQ(r.contourTable, ReadBytes(contourFile)) << c.name;
    EXPECT_EQ(r.dataTable, ReadBytes(dataFile)) << c.name;
}

// Names each instance after GoldenCase::name, so failures and --gtest_filter show the case.
INSTANTIATE_TEST_SUITE_P(Cases, GoldenTables, ::testing::ValuesIn(goldenCases()),
                         [](const ::testing::TestParamInfo<GoldenCase>& p) {
                             return std::string(p.param.name);
                         });

} // namespace
