// Tests of the project file: writing order, round trip, defaults and the edge cases of loading.
//
// Golden and sample files live in tests/files/data/:
//   startup.vmx          SaveValues of the start-up FormState into a new file (golden);
//   legacy.vmx           hand-written older project: lower-case names, "C1", "Volt=n", a
//                        negative top, an unknown section and key (sample, Windows-1252);
//   legacy-resaved.vmx   SaveValues of the start-up FormState over legacy.vmx (golden);
//   utf8.vmx             a project converted to UTF-8 (sample).
// To regenerate the golden files after an intended change of the format, run
//   VELMORA_UPDATE_GOLDEN=1 ./files_tests --gtest_filter='ProjectFileGolden.*'
// in the build folder, then review the difference with git diff before committing.
#include "ProjectFile.h"
#include "TempFolder.h"
#include "Windows1252.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <vector>

namespace files {
namespace {

using model::FormState;
using test::readBytes;
using test::TempFolder;
using test::writeBytes;

// The golden and sample files are read from this folder, given by the build as FILES_TEST_DATA.
const std::string DataFolder = FILES_TEST_DATA;

std::string cp1252(const std::string& utf8) {
    // Converts the UTF-8 literals of this source into the Windows-1252 bytes project files are
    // stored in.
    return engine::Utf8ToWindows1252(utf8);
}

bool updatingGolden() {
    // Any value of the variable, even an empty one, switches the golden tests from comparing to
    // writing.
    return std::getenv("VELMORA_UPDATE_GOLDEN") != nullptr;
}

// Section names and the keys of each, in file order.
std::vector<std::pair<std::string, std::vector<std::string>>> layout(const std::string& bytes) {
    std::vector<std::pair<std::string, std::vector<std::string>>> sections;
    // The bytes are turned into UTF-8 first, so key names with umlauts compare with the UTF-8
    // literals of the tests.
    std::istringstream in(engine::Windows1252ToUtf8(bytes));
    std::string line;
    while (std::getline(in, line)) {
        // getline splits at LF only; a CR left at the end of a line is dropped here.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        // A header gives the text between its first and last character; a line with an equals sign
        // adds the text before the first one as a key of the last section, and lines before any
        // header, comments and empty lines are skipped.
        if (!line.empty() && line.front() == '[')
            sections.push_back({line.substr(1, line.size() - 2), {}});
        else if (line.find('=') != std::string::npos && !sections.empty())
            sections.back().second.push_back(line.substr(0, line.find('=')));
    }
    return sections;
}

// A form in which every stored control differs from its start-up value and from its
// load default, so that a value read from a wrong key or control would show.
FormState variedForm() {
    FormState form;
    // Pointers to members let one loop give each of these 56 text fields a value of its own.
    std::string FormState::*texts[] = {
        &FormState::EditRdc,   &FormState::Editfs,     &FormState::EditQes,
        &FormState::EditQms,   &FormState::EditVas,    &FormState::EditPmax,
        &FormState::EditSd,    &FormState::EditZ1k,    &FormState::EditZ10k,
        &FormState::EditXmax,  &FormState::EditLSInfo, &FormState::EditUe,
        &FormState::EditRdc2,  &FormState::Editfs2,    &FormState::EditQes2,
        &FormState::EditQms2,  &FormState::EditVas2,   &FormState::EditPmax2,
        &FormState::EditSd2,   &FormState::EditZ1k2,   &FormState::EditZ10k2,
        &FormState::EditXmax2, &FormState::EditStk2,   &FormState::EditLSInfo2,
        &FormState::EditInfo,  &FormState::EditAh,     &FormState::Editl1,
        &FormState::EditBeta1, &FormState::EditBeta2,  &FormState::EditH,
        &FormState::EditB,     &FormState::EditdL,     &FormState::EditxT1,
        &FormState::EditVvk,   &FormState::EditLvk,    &FormState::EditBvk,
        &FormState::EditVrk,   &FormState::EditLrk,    &FormState::EditBrk,
        &FormState::EditAbr,   &FormState::Editfbr,    &FormState::EditBbr,
        &FormState::EditVAK,   &FormState::EditAAT,    &FormState::EditfAK,
        &FormState::EditBAK,   &FormState::EditxAK,    &FormState::EditVrk2,
        &FormState::EditxT2,   &FormState::EditdL2,    &FormState::EditAET,
        &FormState::EditLET,   &FormState::EditBET,    &FormState::EditxET,
        &FormState::EditdLET,  &FormState::EditAbst,
    };
    int n = 0;
    // The n-th field gets "1", n and ".5": EditRdc "11.5", Editfs "12.5", and the last, EditAbst,
    // "156.5"; all differ from one another and from every default.
    for (auto text : texts)
        form.*text = "1" + std::to_string(++n) + ".5";
    form.EditStk = "3"; // read back as an integer
    // A driver-2 count that is no integer; the round trip expects it back as this very text.
    form.EditStk2 = "2.5";
    form.EditLSInfo = "Tieftöner № 1 (20 €)"; // "№" has no Windows-1252 byte: stored as "?"
    // Quotes and a trailing blank, which the reader strips from a plain value, must still come
    // back unchanged.
    form.EditInfo = "Hörner, \"lang\" ";
    form.RGTreiber2 = engine::Driver2Mode::AsDriver1;
    form.CBumdrehen = true;
    form.CBT2SkizzeOben = true;
    form.CBKontur = engine::HornProfile::Tractrix;
    form.CBTyp = engine::HornType::Unselected; // no selection survives as 0
    form.CBPosi = engine::Placement::Corner;
    form.CBMundGeschl = true;
    form.CBAK = true;
    form.CBAKSkizzeOben = false;
    form.CBRK2 = true;
    form.CBET = true;
    form.CBETSkizzeOben = false;
    form.CBohneFW = true;
    for (int column = 1; column <= 14; ++column) {
        // Cell (column, row) gets column times 10 plus row, so column 2 row 3 holds "23"; column 0
        // and row 0 keep their start-up values.
        for (int row = 1; row <= 3; ++row)
            form.FWGrid[column][row] = std::to_string(column * 10 + row);
    }
    for (int row = 0; row < 9; ++row) {
        // Minima run from "-0" to "-8", maxima from 0 to 800 in steps of 100, and the auto flags
        // alternate, starting true at row 0.
        form.MinMaxGrid[0][row] = "-" + std::to_string(row);
        form.MinMaxGrid[1][row] = std::to_string(row * 100);
        form.CheckListAuto[row] = row % 2 == 0;
    }
    form.CBAmplTreiber2 = true;
    form.CBPmaxTreiber2 = true;
    form.OptionGrid = {"169", "101", "2"};
    form.CBModel = engine::PhysicsModel::Physical;
    form.EditTemperature = "-12.5";
    int k = 0;
    // The k-th window the loop visits gets -10k in its first field, 7k in its second, sizes 200+k
    // and 300+k and state k mod 3, so no two windows share a value.
    for (auto& [name, window] : form.windows) {
        ++k;
        window = {-10 * k, 7 * k, 200 + k, 300 + k, static_cast<model::WindowState>(k % 3)};
    }
    form.windows["Main"] = {-3, 4, 0, 0,
                            model::WindowState::Normal}; // size and state are not stored
    return form;
}

FormState loadProject(const std::string& path, FormState form = FormState()) {
    // Driver 1 is loaded first and the rest second; the form is taken by value so a test can give
    // the state the load starts from.
    ProjectFile::LoadDriver1Values(path, form);
    ProjectFile::LoadOtherValues(path, form);
    return form;
}

class ProjectFileTest : public ::testing::Test {
protected:
    TempFolder folder;

    // Writes a project file from UTF-8 text stored as Windows-1252.
    std::string project(const std::string& utf8, const std::string& name = "p.vmx") {
        // Each call writes a file in the fixture's folder and returns its path; a second call with
        // the same name overwrites it.
        const std::string path = folder.file(name);
        writeBytes(path, cp1252(utf8));
        return path;
    }
};

TEST_F(ProjectFileTest, StartUpSaveHasTenSectionsInOrderWithKonturFirstInHorn) {
    const std::string path = folder.file("new.vmx");
    ASSERT_EQ(ProjectFile::SaveValues(path, FormState()), "");
    const auto sections = layout(readBytes(path));
    // Pairs of section name and key count, in the order the start-up save must write them.
    const std::vector<std::pair<std::string, std::size_t>> expected = {
        {"Lautsprecher", 12}, {"Treiber2", 15}, {"Spannung", 1},        {"Horn", 32},
        {"Raumposition", 2},  {"ET", 7},        {"Frequenzweiche", 43}, {"Achsen", 32},
        {"Plotoptionen", 46}, {"Velmora", 2}};
    // ASSERT ends the test before the loop could index past a shorter list.
    ASSERT_EQ(sections.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(sections[i].first, expected[i].first);
        EXPECT_EQ(sections[i].second.size(), expected[i].second) << expected[i].first;
    }
    // Section 3 is Horn: Kontur must be its first key and Info its second.
    EXPECT_EQ(sections[3].second.front(), "Kontur");
    EXPECT_EQ(sections[3].second[1], "Info");
    EXPECT_EQ(sections[4].second, (std::vector<std::string>{"Position", "Abstand"}));
    const std::vector<std::string> crossoverStart = {
        "Ignorieren", "R1",         "C Hochpass", "L1",         "R2", "C2", "L Hochpass", "R3",
        "C3",         "L Tiefpass", "R4",         "C Tiefpass", "L4", "R5", "C5"};
    // The first 15 crossover keys: the flag, then each column's three cells, where some cells have
    // a name of their own, such as "C Hochpass", in place of a letter and number.
    EXPECT_EQ(std::vector<std::string>(sections[6].second.begin(), sections[6].second.begin() + 15),
              crossoverStart);
    EXPECT_EQ(sections[7].second[0], "auto 1");
    EXPECT_EQ(sections[7].second[2], "max 1");
    EXPECT_EQ(sections[8].second[0], "AreaLeft");
    EXPECT_EQ(sections[8].second[36], "MainLeft");
    EXPECT_EQ(sections[8].second[38], "ZelWS");
    EXPECT_EQ(sections[8].second[45], "PhiaWS");
    EXPECT_EQ(sections[9].second, (std::vector<std::string>{"Model", "Temperature"}));
    // The model section closes the file, with its start-up values.
    EXPECT_NE(readBytes(path).find("\r\n[Velmora]\r\nModel=classic\r\nTemperature=20\r\n"),
              std::string::npos);
    // The umlaut keys are single Windows-1252 bytes.
    EXPECT_NE(readBytes(path).find("\r\nHalsfl\xE4"
                                   "che=50\r\n"),
              std::string::npos);
}

TEST_F(ProjectFileTest, RoundTripKeepsEveryValueAndTheBytes) {
    const FormState form = variedForm();
    const std::string first = folder.file("first.vmx");
    const std::string second = folder.file("second.vmx");
    ASSERT_EQ(ProjectFile::SaveValues(first, form), "");
    FormState loaded = loadProject(first);

    // The expected form differs from the saved one only where a value cannot be stored: "№" comes
    // back as "?", and the state of window Param is not written.
    FormState expected = form;
    expected.EditLSInfo = "Tieftöner ? 1 (20 €)";
    expected.CBTyp = engine::HornType::Unselected;
    expected.windows["Param"].state = FormState().windows.at("Param").state; // not stored
    // The comparison covers whole forms; the checks below name single fields so a failure shows
    // where it lies.
    EXPECT_TRUE(loaded == expected);
    EXPECT_EQ(loaded.EditInfo, form.EditInfo);
    EXPECT_EQ(loaded.EditStk2, "2.5");
    EXPECT_EQ(loaded.FWGrid, form.FWGrid);
    EXPECT_EQ(loaded.windows.at("SPL").top, form.windows.at("SPL").top);

    ASSERT_EQ(ProjectFile::SaveValues(second, loaded), "");
    // Saving the loaded form gives the same bytes, so loading keeps all that the writer stores.
    EXPECT_EQ(readBytes(second), readBytes(first));
    // Saving the same state over the file again changes nothing.
    ASSERT_EQ(ProjectFile::SaveValues(first, loaded), "");
    EXPECT_EQ(readBytes(second), readBytes(first));
}

TEST_F(ProjectFileTest, FileWithOnlyDriverSectionLoadsTheDefaultChains) {
    const std::string path = project("[Lautsprecher]\r\n"
                                     "Gleichstromwiderstand=6\r\n"
                                     "Äquivalentvolumen=45\r\n"
                                     "Membranfläche=330\r\n"
                                     "LSInfo=Bass\r\n");
    FormState start;
    // A size the file lacks must keep this height.
    start.windows["SPL"].height = 333;
    const FormState form = loadProject(path, start);

    EXPECT_EQ(form.EditRdc, "6");
    // Without their keys these fall back to 100 and 0.71.
    EXPECT_EQ(form.Editfs, "100");
    EXPECT_EQ(form.EditQes, "0.71");
    EXPECT_EQ(form.EditZ1k, "6"); // the impedances default to the resistance just read
    EXPECT_EQ(form.EditZ10k, "6");
    // The count of chassis defaults to 1.
    EXPECT_EQ(form.EditStk, "1");
    // Driver 2 is a copy of driver 1.
    const std::pair<std::string, std::string> copies[] = {
        {form.EditRdc2, form.EditRdc},   {form.Editfs2, form.Editfs},
        {form.EditQes2, form.EditQes},   {form.EditQms2, form.EditQms},
        {form.EditVas2, form.EditVas},   {form.EditPmax2, form.EditPmax},
        {form.EditSd2, form.EditSd},     {form.EditZ1k2, form.EditZ1k},
        {form.EditZ10k2, form.EditZ10k}, {form.EditXmax2, form.EditXmax},
        {form.EditStk2, form.EditStk},   {form.EditLSInfo2, form.EditLSInfo}};
    for (const auto& [driver2, driver1] : copies)
        EXPECT_EQ(driver2, driver1);
    EXPECT_EQ(form.EditLSInfo2, "Bass");
    EXPECT_EQ(form.RGTreiber2, engine::Driver2Mode::Without);
    // With no Spannung section the voltage is 2.83.
    EXPECT_EQ(form.EditUe, "2.83");
    EXPECT_EQ(form.CBKontur, engine::HornProfile::Parabolic);
    EXPECT_EQ(form.CBTyp, engine::HornType::FrontLoaded);
    EXPECT_EQ(form.CBPosi, engine::Placement::Free);
    EXPECT_EQ(form.EditAbst, "1");
    EXPECT_EQ(form.EditAh, "330"); // throat area and mouth height take the cone area
    EXPECT_EQ(form.EditH, "330");
    EXPECT_EQ(form.EditVrk, "45"); // rear chamber takes the equivalent volume
    EXPECT_EQ(form.Editl1, "0");
    EXPECT_EQ(form.EditB, "1");
    EXPECT_EQ(form.EditBrk, "500");
    EXPECT_EQ(form.EditVrk2, "20");
    EXPECT_TRUE(form.CBAKSkizzeOben);
    EXPECT_FALSE(form.CBRK2);
    EXPECT_EQ(form.EditLET, "0.01");
    EXPECT_EQ(form.EditAET, "10");
    EXPECT_TRUE(form.CBETSkizzeOben);
    // Crossover cells are empty without their section, while the axis grid, the auto flags and the
    // options take their start-up values.
    EXPECT_EQ(form.FWGrid[1][1], "");
    EXPECT_EQ(form.MinMaxGrid[0][4], "1");
    EXPECT_EQ(form.MinMaxGrid[1][8], "2");
    EXPECT_TRUE(form.CheckListAuto[8]);
    EXPECT_EQ(form.OptionGrid, (std::array<std::string, 3>{"100", "51", "1"}));
    // Window places of a file without Plotoptionen: Area at 520 and 140, Param with top 360.
    EXPECT_EQ(form.windows.at("Area").left, 520);
    EXPECT_EQ(form.windows.at("Area").top, 140);
    EXPECT_EQ(form.windows.at("Param").top, 360);
    EXPECT_EQ(form.windows.at("SPL").height, 333); // missing size keeps the current size
    EXPECT_EQ(form.windows.at("Zel").state, model::WindowState::Normal);
    EXPECT_EQ(form.windows.at("Phia").state, model::WindowState::Minimised);
}

TEST_F(ProjectFileTest, MissingFileOrFolderLoadsAllDefaults) {
    // The loop tries a missing file and the temporary folder itself, which cannot be read as a
    // file.
    for (const std::string& path : {folder.file("missing.vmx"), folder.path().string()}) {
        SCOPED_TRACE(path);
        FormState form = variedForm();
        // Both loads report false and yet replace the values of the varied form with their
        // defaults.
        EXPECT_FALSE(ProjectFile::LoadDriver1Values(path, form));
        EXPECT_FALSE(ProjectFile::LoadOtherValues(path, form));
        EXPECT_EQ(form.EditRdc, "8");
        EXPECT_EQ(form.Editfs, "100");
        // The impedance follows the default resistance 8, and the throat area the default cone
        // area 200.
        EXPECT_EQ(form.EditZ1k, "8");
        EXPECT_EQ(form.EditSd, "200");
        EXPECT_EQ(form.EditAh, "200");
        // The rear chamber takes the default equivalent volume, 60.
        EXPECT_EQ(form.EditVrk, "60");
        EXPECT_EQ(form.EditRdc2, "8");
        EXPECT_EQ(form.EditInfo, "");
        EXPECT_EQ(form.CBKontur, engine::HornProfile::Parabolic);
        EXPECT_EQ(form.windows.at("SPL").top, 60);
    }
}

TEST_F(ProjectFileTest, VoltageRule) {
    // Only a missing key, an empty value, a lower-case "n" and a value that is exactly 0 after
    // trimming give 2.83; "0.0" and "N" stay as written, and the key matches in any case.
    const std::pair<std::string, std::string> cases[] = {
        {"Volt=n\r\n", "2.83"},   {"Volt=\r\n", "2.83"}, {"Volt=0\r\n", "2.83"},
        {"Volt= 0 \r\n", "2.83"}, {"", "2.83"},          {"Volt=12\r\n", "12"},
        {"Volt=0.0\r\n", "0.0"},  {"Volt=N\r\n", "N"},   {"volt=4\r\n", "4"}};
    for (const auto& [line, expected] : cases) {
        SCOPED_TRACE(line);
        FormState form;
        ProjectFile::LoadOtherValues(project("[Spannung]\r\n" + line), form);
        EXPECT_EQ(form.EditUe, expected);
    }
}

TEST_F(ProjectFileTest, ComboAndRadioIndices) {
    struct Case {
        std::string lines;
        int contour, type, placement, group;
    };
    // Kontur, Typ and Position are stored from 1 and read as an item index from 0: Kontur=3 gives
    // 2, Position=5 gives 4; 0, a negative or a too large number gives -1, while text such as
    // "zwei" or "2.0" keeps index 0. GroupIndex is stored from 0: 5 gives 2 and -3 gives -1.
    const Case cases[] = {
        {"[Horn]\r\nKontur=3\r\n", 2, 0, 0, 0},
        {"[Horn]\r\nKontur=0\r\n", -1, 0, 0, 0},
        {"[Horn]\r\nKontur=7\r\nTyp=2\r\n[Raumposition]\r\nPosition=5\r\n", 6, 1, 4, 0},
        {"[Horn]\r\nKontur=8\r\nTyp=3\r\n[Raumposition]\r\nPosition=6\r\n", -1, -1, -1, 0},
        {"[Horn]\r\nKontur=-1\r\nTyp=0\r\n[Raumposition]\r\nPosition=0\r\n", -1, -1, -1, 0},
        {"[Horn]\r\nKontur=zwei\r\nTyp=2.0\r\n", 0, 0, 0, 0},
        {"[Horn]\r\nKontur=0x3\r\n", 2, 0, 0, 0},
        {"[Treiber2]\r\nGroupIndex=1\r\n", 0, 0, 0, 1},
        {"[Treiber2]\r\nGroupIndex=2\r\n", 0, 0, 0, 2},
        {"[Treiber2]\r\nGroupIndex=5\r\n", 0, 0, 0, 2},
        {"[Treiber2]\r\nGroupIndex=-3\r\n", 0, 0, 0, -1},
        {"[Treiber2]\r\nGroupIndex=x\r\n", 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines);
        FormState form;
        // Each case loads into a fresh start-up form, so fields the file lacks show their start-up
        // index.
        ProjectFile::LoadOtherValues(project(c.lines), form);
        EXPECT_EQ(engine::ItemIndex(form.CBKontur), c.contour);
        EXPECT_EQ(engine::ItemIndex(form.CBTyp), c.type);
        EXPECT_EQ(engine::ItemIndex(form.CBPosi), c.placement);
        EXPECT_EQ(engine::ItemIndex(form.RGTreiber2), c.group);
    }
}

// The model and its air temperature: a file without their section is classic at 20 °C, a
// model name is read without regard to case, and a name the program does not know is classic.
TEST_F(ProjectFileTest, ModelAndTemperature) {
    struct Case {
        std::string lines;
        engine::PhysicsModel model;
        std::string temperature;
    };
    using engine::PhysicsModel;
    // No section or an empty one gives classic at "20"; "model= Physical " matches after trimming
    // and in any case; an unknown name, "1" or an empty value give classic; a temperature beside
    // an unknown model is still read.
    const Case cases[] = {
        {"", PhysicsModel::Classic, "20"},
        {"[Velmora]\r\n", PhysicsModel::Classic, "20"},
        {"[Velmora]\r\nModel=physical\r\nTemperature=25\r\n", PhysicsModel::Physical, "25"},
        {"[velmora]\r\nmodel= Physical \r\n", PhysicsModel::Physical, "20"},
        {"[Velmora]\r\nModel=classic\r\nTemperature=-40\r\n", PhysicsModel::Classic, "-40"},
        {"[Velmora]\r\nModel=quantum\r\nTemperature=99\r\n", PhysicsModel::Classic, "99"},
        {"[Velmora]\r\nModel=1\r\n", PhysicsModel::Classic, "20"},
        {"[Velmora]\r\nModel=\r\n", PhysicsModel::Classic, "20"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines);
        // A form that held the other model before: the file's values replace it.
        FormState form;
        // The form holds the model not expected and "33" as temperature, so a value the load left
        // in place would show.
        form.CBModel =
            c.model == PhysicsModel::Classic ? PhysicsModel::Physical : PhysicsModel::Classic;
        form.EditTemperature = "33";
        ProjectFile::LoadOtherValues(project("[Horn]\r\nKontur=2\r\n" + c.lines), form);
        EXPECT_EQ(form.CBModel, c.model);
        EXPECT_EQ(form.EditTemperature, c.temperature);
        // The Horn line before the section must still load, to Conical for Kontur=2.
        EXPECT_EQ(form.CBKontur, engine::HornProfile::Conical);
    }
}

// A file saved before the model existed gains the section at its end and keeps every other
// line; saving the classic model again over a physical project replaces its name.
TEST_F(ProjectFileTest, ModelSectionIsAddedAtTheEndAndRewritten) {
    const std::string path = folder.file("old.vmx");
    ASSERT_EQ(ProjectFile::SaveValues(path, FormState()), "");
    std::string bytes = readBytes(path);
    const size_t section = bytes.find("[Velmora]");
    ASSERT_NE(section, std::string::npos);
    // The bytes before the model section stand for a project saved before the model existed.
    const std::string before = bytes.substr(0, section);
    writeBytes(path, before);

    FormState physical;
    physical.CBModel = engine::PhysicsModel::Physical;
    physical.EditTemperature = "25";
    ASSERT_EQ(ProjectFile::SaveValues(path, physical), "");
    // The section goes at the very end, right after the kept bytes.
    EXPECT_EQ(readBytes(path), before + "[Velmora]\r\nModel=physical\r\nTemperature=25\r\n");

    ASSERT_EQ(ProjectFile::SaveValues(path, FormState()), "");
    // The name physical is replaced by classic in place, and the section is not doubled.
    EXPECT_EQ(readBytes(path), before + "[Velmora]\r\nModel=classic\r\nTemperature=20\r\n");
    EXPECT_EQ(loadProject(path).CBModel, engine::PhysicsModel::Classic);
}

// The measurement list: paths relative to the project file (so that a project moved with its
// measurements still finds them), the shown flags, Windows-1252 bytes.
TEST_F(ProjectFileTest, MeasurementsRoundTripRelativeToTheProject) {
    const std::filesystem::path root = folder.path();
    std::filesystem::create_directories(root / "proj");
    const std::string path = (root / "proj" / "horn.vmx").string();
    FormState form;
    // The first two entries give only their second field and the third only its first, each an
    // absolute path; each is saved relative to root/proj, the folder of the project.
    form.measurements = {{"", (root / "meas" / "horn.frd").string(), true},
                         {"", (root / "proj" / "Zü.zma").string(), false},
                         {(root.parent_path() / "elsewhere" / "x.frd").string(), "", true}};
    ASSERT_EQ(ProjectFile::SaveValues(path, form), "");
    const std::string bytes = readBytes(path);
    // Keys count from 1, each path is followed by a Shown key of 1 or 0, and ü is the single byte
    // FC.
    EXPECT_NE(bytes.find("\r\n[Velmora]\r\nModel=classic\r\nTemperature=20\r\n"
                         "Measurement1=../meas/horn.frd\r\nMeasurement1Shown=1\r\n"
                         "Measurement2=Z\xFC.zma\r\nMeasurement2Shown=0\r\n"
                         "Measurement3=../../elsewhere/x.frd\r\nMeasurement3Shown=1\r\n"),
              std::string::npos);

    const FormState loaded = loadProject(path);
    ASSERT_EQ(loaded.measurements.size(), 3u);
    // A load fills both fields: the text as stored and the path resolved against the folder of the
    // project.
    const model::MeasurementEntry expected[] = {
        {"../meas/horn.frd", (root / "meas" / "horn.frd").string(), true},
        {"Zü.zma", (root / "proj" / "Zü.zma").string(), false},
        {"../../elsewhere/x.frd", (root.parent_path() / "elsewhere" / "x.frd").string(), true}};
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ(loaded.measurements[i], expected[i]) << i;
    // Saved again, the file is the same.
    ASSERT_EQ(ProjectFile::SaveValues(path, loaded), "");
    // Saving the loaded list gives the same bytes again.
    EXPECT_EQ(readBytes(path), bytes);
}

// A shorter list leaves no key of the longer one behind, and an empty list gives the bytes of
// a project that never had measurements; a missing "Shown" key reads as shown.
TEST_F(ProjectFileTest, ShorterMeasurementListRemovesTheOldKeys) {
    const std::string plain = folder.file("plain.vmx");
    // A project without measurements, the reference for the byte comparisons below.
    ASSERT_EQ(ProjectFile::SaveValues(plain, FormState()), "");
    const std::string path = folder.file("p.vmx");
    FormState form;
    form.measurements = {{"a.frd", "", true}, {"b.zma", "", false}, {"c.frd", "", true}};
    ASSERT_EQ(ProjectFile::SaveValues(path, form), "");
    form.measurements.resize(1);
    ASSERT_EQ(ProjectFile::SaveValues(path, form), "");
    // Cutting the list to one removes entries 2 and 3 with their Shown keys, so the file is the
    // plain one plus two lines.
    EXPECT_EQ(readBytes(path), readBytes(plain) + "Measurement1=a.frd\r\nMeasurement1Shown=1\r\n");
    form.measurements.clear();
    ASSERT_EQ(ProjectFile::SaveValues(path, form), "");
    // An empty list removes its keys as well.
    EXPECT_EQ(readBytes(path), readBytes(plain));

    // Entry 1 lacks its Shown key and entry 3 is missing, so entry 4 is never reached.
    const std::string written = project("[Velmora]\r\nMeasurement1=a.frd\r\nMeasurement2=b.zma\r\n"
                                        "Measurement2Shown=0\r\nMeasurement4=d.frd\r\n");
    const FormState loaded = loadProject(written);
    ASSERT_EQ(loaded.measurements.size(), 2u); // the list ends at the first gap
    EXPECT_TRUE(loaded.measurements[0].shown);
    EXPECT_FALSE(loaded.measurements[1].shown);
    // A relative path resolves against the folder of the project, here the test folder.
    EXPECT_EQ(loaded.measurements[1].resolved, folder.file("b.zma"));
}

TEST_F(ProjectFileTest, DriverCounts) {
    // "2.5" is no integer, so EditStk falls back to 1 while Stk2 keeps the text as written; "$10"
    // is read as hex 16 and held as decimal text; an empty Stk2 stays empty while an empty count
    // gives 1; without a Stk2 key driver 2 copies driver 1's count.
    const std::tuple<std::string, std::string, std::string> cases[] = {
        // file lines, EditStk, EditStk2
        {"[Lautsprecher]\r\nAnzahl der Chassis=2.5\r\n[Treiber2]\r\nStk2=2.5\r\n", "1", "2.5"},
        {"[Lautsprecher]\r\nAnzahl der Chassis=2\r\n", "2", "2"},
        {"[Lautsprecher]\r\nAnzahl der Chassis=$10\r\n", "16", "16"},
        {"[Lautsprecher]\r\nAnzahl der Chassis=\r\n[Treiber2]\r\nStk2=\r\n", "1", ""},
        {"[Lautsprecher]\r\nAnzahl der Chassis=-2\r\n", "-2", "-2"},
    };
    for (const auto& [lines, count1, count2] : cases) {
        SCOPED_TRACE(lines);
        const FormState form = loadProject(project(lines));
        EXPECT_EQ(form.EditStk, count1);
        EXPECT_EQ(form.EditStk2, count2);
    }
}

TEST_F(ProjectFileTest, WindowPlacement) {
    FormState start;
    // Start sizes differ per window, so a kept size can be told from a read one.
    start.windows["SPL"] = {1, 2, 250, 410, model::WindowState::Normal};
    start.windows["Zel"] = {1, 2, 251, 411, model::WindowState::Normal};
    FormState form = start;
    ProjectFile::LoadOtherValues(project("[Plotoptionen]\r\n"
                                         "SPLTop=-40\r\n"
                                         "SPLLeft=-40\r\n"
                                         "SPLWidth=abc\r\n"
                                         "ZelHeight=300\r\n"
                                         "MainTop=-5\r\n"
                                         "MainLeft=-7\r\n"
                                         "AuslWS=2\r\n"
                                         "ParamTop=-1\r\n"),
                                 form);
    // A negative top is raised to 0, while a negative left stays as written.
    EXPECT_EQ(form.windows.at("SPL").top, 0);
    EXPECT_EQ(form.windows.at("SPL").left, -40);
    EXPECT_EQ(form.windows.at("SPL").width, 410); // unreadable size keeps the current one
    EXPECT_EQ(form.windows.at("SPL").height, 250);
    EXPECT_EQ(form.windows.at("Zel").height, 300);
    EXPECT_EQ(form.windows.at("Zel").width, 411);
    // Zel has no left key in the file, and takes 480 in place of its start value.
    EXPECT_EQ(form.windows.at("Zel").left, 480);
    EXPECT_EQ(form.windows.at("Main").top, 0);
    EXPECT_EQ(form.windows.at("Main").left, -7);
    // A WS value of 2 reads as maximised; SPLmax, without a key, reads as minimised.
    EXPECT_EQ(form.windows.at("Ausl").state, model::WindowState::Maximised);
    EXPECT_EQ(form.windows.at("SPLmax").state, model::WindowState::Minimised);
    // Param, with top -1 in the file, ends at 0 in both coordinates.
    EXPECT_EQ(form.windows.at("Param").top, 0);
    EXPECT_EQ(form.windows.at("Param").left, 0);
}

TEST_F(ProjectFileTest, NamedCrossoverCellsWinOverPlainKeys) {
    // Column 1 row 2 is stored under "C Hochpass", so "C1" is never read; "L Hochpass" fills
    // column 2 row 3 ahead of "L2", "C Tiefpass" column 4 row 2 ahead of "C4", and column 3 row 3,
    // named "L Tiefpass", stays empty.
    const std::string path = project("[Frequenzweiche]\r\n"
                                     "C1=4.7\r\n"
                                     "R1=3.3\r\n"
                                     "L2=1\r\n"
                                     "L Hochpass=0.5\r\n"
                                     "C4=9\r\n"
                                     "C Tiefpass=10\r\n"
                                     "L14=2.2\r\n"
                                     "Ignorieren=1\r\n");
    FormState form;
    ProjectFile::LoadOtherValues(path, form);
    EXPECT_EQ(form.FWGrid[1][2], ""); // "C1" is never effective, "C Hochpass" is missing
    EXPECT_EQ(form.FWGrid[1][1], "3.3");
    EXPECT_EQ(form.FWGrid[2][3], "0.5");
    EXPECT_EQ(form.FWGrid[3][3], "");
    EXPECT_EQ(form.FWGrid[4][2], "10");
    EXPECT_EQ(form.FWGrid[14][3], "2.2");
    // Ignorieren=1 sets CBohneFW.
    EXPECT_TRUE(form.CBohneFW);

    // Saving over the file keeps the "C1" line and still does not make it effective.
    form.FWGrid[1][2] = "6.8";
    ASSERT_EQ(ProjectFile::SaveValues(path, form), "");
    const std::string bytes = readBytes(path);
    EXPECT_NE(bytes.find("\r\nC1=4.7\r\n"), std::string::npos);
    // The cell is written under its name, beside the old C1 line.
    EXPECT_NE(bytes.find("\r\nC Hochpass=6.8\r\n"), std::string::npos);
    FormState reloaded;
    ProjectFile::LoadOtherValues(path, reloaded);
    EXPECT_EQ(reloaded.FWGrid[1][2], "6.8");
}

TEST_F(ProjectFileTest, KeysMatchRegardlessOfCaseButUmlautsMustBeWindows1252) {
    // Lower-case and upper-case key spellings with Windows-1252 umlauts are matched.
    FormState lower = loadProject(project("[lautsprecher]\r\nmembranfläche=250\r\n"
                                          "[HORN]\r\nhalsfläche=33\r\nMUNDHÖHE=44\r\n"));
    EXPECT_EQ(lower.EditSd, "250");
    EXPECT_EQ(lower.EditAh, "33");
    EXPECT_EQ(lower.EditH, "44");

    // The sample is UTF-8, so its umlaut keys are two bytes each and match no key of the program.
    const FormState utf8 = loadProject(DataFolder + "/utf8.vmx");
    EXPECT_EQ(utf8.EditRdc, "4");  // plain ASCII keys are found
    EXPECT_EQ(utf8.EditVas, "60"); // "Äquivalentvolumen" does not match: default
    EXPECT_EQ(utf8.EditSd, "200"); // "Membranfläche": default
    EXPECT_EQ(utf8.CBKontur, engine::HornProfile::Conical);
    EXPECT_EQ(utf8.EditAh, "200"); // "Halsfläche": default, the cone area
    EXPECT_EQ(utf8.EditH, "200");  // "Mundhöhe": default, the cone area
    EXPECT_EQ(utf8.EditVrk, "60"); // "Rückkammervolumen": default, the equivalent volume
    EXPECT_EQ(utf8.Editl1, "0");   // "Hornlänge": default
    EXPECT_EQ(utf8.EditB, "12");
    // Values are read as Windows-1252, so UTF-8 text arrives as two characters per umlaut.
    EXPECT_EQ(utf8.EditInfo, engine::Windows1252ToUtf8("Gr\xC3\xB6\xC3\x9F"
                                                       "e"));
}

TEST_F(ProjectFileTest, DriverTwoTakesTheDriverSectionWithItsOwnDefaults) {
    const std::string path = project("[Lautsprecher]\r\n"
                                     "Gleichstromwiderstand=5.6\r\n"
                                     "Freiluftresonanzfrequenz=33\r\n"
                                     "Anzahl der Chassis=2.5\r\n"
                                     "[Treiber2]\r\n"
                                     "Rdc2=99\r\nZ1k2=98\r\nfs2=97\r\n");
    FormState form = variedForm();
    const FormState before = form;
    // True because the file could be read; driver 2 comes from the Lautsprecher section, and the
    // [Treiber2] keys Rdc2, Z1k2 and fs2 are not used.
    EXPECT_TRUE(ProjectFile::LoadDriver2Values(path, form));
    EXPECT_EQ(form.EditRdc2, "5.6");
    EXPECT_EQ(form.Editfs2, "33");
    EXPECT_EQ(form.EditZ1k2, "5.6"); // this driver's own resistance, not driver 1's
    EXPECT_EQ(form.EditZ10k2, "5.6");
    EXPECT_EQ(form.EditQes2, "0.71");
    EXPECT_EQ(form.EditVas2, "60");
    EXPECT_EQ(form.EditSd2, "200");
    EXPECT_EQ(form.EditXmax2, "2");
    // The count "2.5" is no integer, so driver 2 has one chassis.
    EXPECT_EQ(form.EditStk2, "1");
    // Without LSInfo in the file the info is emptied.
    EXPECT_EQ(form.EditLSInfo2, "");
    // Driver 1, the driver-2 choice and the rest stay as they were.
    FormState rest = form;
    // Putting back the driver-2 fields from before lets one comparison cover all other fields.
    rest.EditRdc2 = before.EditRdc2;
    rest.Editfs2 = before.Editfs2;
    rest.EditQes2 = before.EditQes2;
    rest.EditQms2 = before.EditQms2;
    rest.EditVas2 = before.EditVas2;
    rest.EditPmax2 = before.EditPmax2;
    rest.EditSd2 = before.EditSd2;
    rest.EditZ1k2 = before.EditZ1k2;
    rest.EditZ10k2 = before.EditZ10k2;
    rest.EditXmax2 = before.EditXmax2;
    rest.EditStk2 = before.EditStk2;
    rest.EditLSInfo2 = before.EditLSInfo2;
    EXPECT_TRUE(rest == before);
}

TEST_F(ProjectFileTest, DamagedFilesLoadWithoutHarm) {
    // Truncated in the middle of a key of section Horn: what stands before is read.
    std::string bytes = readBytes(DataFolder + "/startup.vmx");
    ASSERT_FALSE(bytes.empty());
    // The cut keeps "Hor" of the Horn length key, a last line without equals sign.
    const std::size_t cut = bytes.find("Hornl");
    ASSERT_NE(cut, std::string::npos);
    writeBytes(folder.file("cut.vmx"), bytes.substr(0, cut + 3));
    FormState start;
    // No default equals this start value, so the 50 below must come from the file.
    start.EditAh = "x";
    const FormState cutForm = loadProject(folder.file("cut.vmx"), start);
    EXPECT_EQ(cutForm.EditAh, "50");
    // The Horn length and all that follows the cut take their defaults, such as SPL top 60.
    EXPECT_EQ(cutForm.Editl1, "0");
    EXPECT_EQ(cutForm.windows.at("SPL").top, 60);

    // Junk bytes: no crash, everything read is text.
    std::string junk;
    // As 251 is prime, every value from 0 to 250 comes up, among them line ends, brackets and
    // equals signs.
    for (int i = 0; i < 200000; ++i)
        junk.push_back(static_cast<char>((i * 7919) % 251));
    writeBytes(folder.file("junk.vmx"), junk);
    FormState junkForm;
    // Both loads return true, as the file exists and can be read.
    EXPECT_TRUE(ProjectFile::LoadDriver1Values(folder.file("junk.vmx"), junkForm));
    EXPECT_TRUE(ProjectFile::LoadOtherValues(folder.file("junk.vmx"), junkForm));
    EXPECT_EQ(junkForm.EditRdc, "8");

    // A 10 000-character info line is cut to 2047 characters.
    const std::string longInfo(10000, 'i');
    FormState longForm;
    ProjectFile::LoadOtherValues(project("[Horn]\r\nInfo=" + longInfo + "\r\nKontur=2\r\n"),
                                 longForm);
    EXPECT_EQ(longForm.EditInfo, std::string(2047, 'i'));
    // The line after the long value is still read.
    EXPECT_EQ(longForm.CBKontur, engine::HornProfile::Conical);
}

TEST_F(ProjectFileTest, FailedSaveNamesTheFileAndKeepsTheOldOne) {
    writeBytes(folder.file("file-as-dir"), "x");
    // A path below a regular file cannot be created.
    const std::string impossible = folder.file("file-as-dir") + "/p.vmx";
    std::string error = ProjectFile::SaveValues(impossible, FormState());
    EXPECT_NE(error.find(impossible), std::string::npos) << error;

    const std::string readOnly = project("[Lautsprecher]\r\nGleichstromwiderstand=4\r\n");
    // With the owner's read right alone the test expects the save to fail and the old bytes to
    // stay.
    std::filesystem::permissions(readOnly, std::filesystem::perms::owner_read);
    error = ProjectFile::SaveValues(readOnly, FormState());
    EXPECT_NE(error.find(readOnly), std::string::npos) << error;
    EXPECT_EQ(readBytes(readOnly), "[Lautsprecher]\r\nGleichstromwiderstand=4\r\n");

    // The folder itself cannot be replaced by a file.
    error = ProjectFile::SaveValues(folder.path().string(), FormState());
    EXPECT_NE(error.find(folder.path().string()), std::string::npos) << error;
}

// Golden files: see the comment at the top of this file for how to regenerate them.
class ProjectFileGolden : public ProjectFileTest {
protected:
    void expectGolden(const std::string& actual, const std::string& name) {
        const std::string path = DataFolder + "/" + name;
        // In update mode the golden file is rewritten and nothing is compared.
        if (updatingGolden()) {
            writeBytes(path, actual);
            return;
        }
        EXPECT_EQ(actual, readBytes(path)) << "differs from " << path;
    }
};

TEST_F(ProjectFileGolden, StartUpSave) {
    const std::string path = folder.file("new.vmx");
    ASSERT_EQ(ProjectFile::SaveValues(path, FormState()), "");
    expectGolden(readBytes(path), "startup.vmx");
}

TEST_F(ProjectFileGolden, LegacyFileLoadsAndKeepsItsOtherLinesOnSave) {
    const std::string path = folder.file("legacy.vmx");
    writeBytes(path, readBytes(DataFolder + "/legacy.vmx"));
    const FormState form = loadProject(path);
    EXPECT_EQ(form.EditRdc, "6.4");
    EXPECT_EQ(form.Editfs, "42");
    EXPECT_EQ(form.EditQes, "0.4");
    EXPECT_EQ(form.EditZ1k, "6.4");
    EXPECT_EQ(form.EditStk, "2");
    EXPECT_EQ(form.EditLSInfo, "  Old driver  ");
    EXPECT_EQ(form.CBKontur, engine::HornProfile::Exponential);
    EXPECT_EQ(form.EditAh, "80");
    EXPECT_EQ(form.EditH, "320");
    EXPECT_EQ(form.Editl1, "2.4");
    EXPECT_EQ(form.FWGrid[1][1], "3.3");
    EXPECT_EQ(form.FWGrid[1][2], "");
    EXPECT_EQ(form.EditUe, "2.83");
    // The file's negative top reads as 0, and its left of -40 stays.
    EXPECT_EQ(form.windows.at("SPL").top, 0);
    EXPECT_EQ(form.windows.at("SPL").left, -40);

    // The start-up form is saved over the legacy file.
    ASSERT_EQ(ProjectFile::SaveValues(path, FormState()), "");
    const std::string saved = readBytes(path);
    // Lines the writer does not own stay: the comment, an unknown key, the C1 line and an unknown
    // section; lower-case names keep their spelling and take the new values in place.
    for (const char* kept :
         {"; Saved by an older version\r\n", "\r\nKorrekturdatei=c:\\old\\k.txt\r\n",
          "\r\nC1=4.7\r\n", "\r\n[Eigene]\r\nNotiz=bleibt\r\n",
          "\r\n[lautsprecher]\r\ngleichstromwiderstand=8\r\n", "\r\nkontur=1\r\n"})
        EXPECT_NE(saved.find(kept), std::string::npos) << kept;
    expectGolden(saved, "legacy-resaved.vmx");
}

} // namespace
} // namespace files
