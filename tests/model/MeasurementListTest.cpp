// The project's measurement list in the model: stored and resolved paths, import, show/hide,
// remove, and reading a project's files of which some went missing or bad.
#include <gtest/gtest.h>

#include "MainWindowState.h"
#include "TempFolder.h"

namespace {

using enginetest::TempFolder;
using enginetest::WriteBytes;

// Both fixtures hold three well-formed rows; the .frd one also opens with a '*' line, which import
// accepts.
const char* const Frd = "* response\n20 80 -10\n100 90 -45\n1000 92 -90\n";
const char* const Zma = "20 30 40\n100 8 0\n1000 12 30\n";

// Storing makes the path relative to the project file's folder, and resolving against the same
// project gives back the normalized original, e.g. /a/meas/horn.frd under /a/proj/p.vmx goes up
// one folder as "../meas/horn.frd"; the last case shows "." and ".." segments dropped before
// storing.
TEST(MeasurementPaths, StoredRelativeToTheProjectAndResolvedBack) {
    struct Case {
        const char* file;
        const char* project;
        const char* stored;
    };
    const Case cases[] = {
        {"/a/proj/horn.frd", "/a/proj/p.vmx", "horn.frd"},
        {"/a/meas/horn.frd", "/a/proj/p.vmx", "../meas/horn.frd"},
        {"/a/proj/meas/z.zma", "/a/proj/p.vmx", "meas/z.zma"},
        {"/other/x.frd", "/a/proj/p.vmx", "../../other/x.frd"},
        {"/a/proj/./sub/../horn.frd", "/a/proj/p.vmx", "horn.frd"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        EXPECT_EQ(model::StoredMeasurementPath(c.file, c.project), c.stored);
        EXPECT_EQ(model::ResolvedMeasurementPath(c.stored, c.project),
                  std::filesystem::path(c.file).lexically_normal().string());
    }
    // An absolute stored path is kept as it is.
    EXPECT_EQ(model::ResolvedMeasurementPath("/m/x.zma", "/a/proj/p.vmx"), "/m/x.zma");
}

class MeasurementListTest : public ::testing::Test {
protected:
    // The project file is never written; only the "meas" folder beside it exists, which is all the
    // relative paths need.
    MeasurementListTest() {
        state.ProjectFileName = (folder.path() / "proj" / "p.vmx").string();
        // Counting calls lets the tests check which operations announce a change to the list and
        // which stay silent.
        state.addMeasurementObserver([this] { ++notified; });
        std::filesystem::create_directories(folder.path() / "meas");
        WriteBytes(file("horn.frd"), Frd);
        WriteBytes(file("HORN.ZMA"), Zma);
        WriteBytes(file("bad.frd"), "20 80\n100 x\n1000 92\n");
    }
    std::string file(const std::string& name) const {
        return (folder.path() / "meas" / name).string();
    }

    TempFolder folder{"measurements"};
    model::MainWindowState state;
    int notified = 0;
};

TEST_F(MeasurementListTest, ImportHideRemoveKeepEntriesAndDataInStep) {
    state.ProjectSaved = true;
    // An empty string means the file was read and added.
    EXPECT_EQ(state.importMeasurement(file("horn.frd")), "");
    EXPECT_EQ(state.importMeasurement(file("HORN.ZMA")), ""); // the extension in any case
    EXPECT_EQ(notified, 2);
    EXPECT_FALSE(state.ProjectSaved);
    ASSERT_EQ(state.form.measurements.size(), 2u);
    // The entry keeps the project-relative form for saving and the absolute resolved form for
    // reading.
    EXPECT_EQ(state.form.measurements[0].path, "../meas/horn.frd");
    EXPECT_EQ(state.form.measurements[1].resolved, file("HORN.ZMA"));
    EXPECT_EQ(state.measurementCurves()[1].kind, measure::MeasurementKind::Impedance);
    EXPECT_EQ(state.measurementsDrawn(), (std::vector<bool>{true, true}));

    // A bad file and one in the list already change nothing.
    state.ProjectSaved = true;
    // A refused import neither notifies, grows the list nor marks the project unsaved.
    EXPECT_EQ(state.importMeasurement(file("bad.frd")), "bad.frd, line 2: \"x\" is not a number.");
    EXPECT_EQ(state.importMeasurement(file("horn.frd")), "horn.frd is in the list already.");
    EXPECT_EQ(state.form.measurements.size(), 2u);
    EXPECT_EQ(notified, 2);
    EXPECT_TRUE(state.ProjectSaved);

    state.setMeasurementShown(0, false);
    EXPECT_EQ(state.measurementsDrawn(), (std::vector<bool>{false, true}));
    EXPECT_FALSE(state.ProjectSaved);
    state.removeMeasurement(0);
    // Hiding and removing together add two notifications, taking the count from 2 to 4.
    EXPECT_EQ(notified, 4);
    ASSERT_EQ(state.form.measurements.size(), 1u);
    ASSERT_EQ(state.loadedMeasurements().size(), 1u);
    // After removing entry 0 the loaded data shifts with the list, so the impedance file is now
    // first.
    EXPECT_EQ(state.loadedMeasurements()[0].data->kind, measure::MeasurementKind::Impedance);
    EXPECT_EQ(state.measurementsDrawn(), (std::vector<bool>{true}));
}

TEST_F(MeasurementListTest, ProjectFilesMissingOrBadStayInTheListWithoutData) {
    // horn.frd is listed hidden, gone.zma does not exist and bad.frd fails to parse, so each entry
    // ends up undrawn for a different reason.
    state.form.measurements = {{"../meas/horn.frd", "", false},
                               {"../meas/gone.zma", "", true},
                               {"../meas/bad.frd", "", true}};
    state.ProjectSaved = true;
    const model::MeasurementProblems problems = state.loadMeasurements();
    EXPECT_EQ(problems.missing, (std::vector<std::string>{file("gone.zma")}));
    EXPECT_EQ(problems.unreadable,
              (std::vector<std::string>{"bad.frd, line 2: \"x\" is not a number."}));
    EXPECT_TRUE(state.ProjectSaved); // reading the project's files is no edit
    // The whole load announces once, not once per file.
    EXPECT_EQ(notified, 1);
    ASSERT_EQ(state.form.measurements.size(), 3u);
    EXPECT_EQ(state.form.measurements[1].resolved, file("gone.zma"));
    const std::vector<model::LoadedMeasurement>& loaded = state.loadedMeasurements();
    ASSERT_EQ(loaded.size(), 3u);
    EXPECT_TRUE(loaded[0].data);
    // A missing file and an unreadable one both lack data; only the missing flag tells them apart.
    EXPECT_TRUE(loaded[1].missing);
    EXPECT_FALSE(loaded[2].missing);
    EXPECT_FALSE(loaded[2].data);
    // Drawn: shown and read; a missing one keeps its place (and so the others' colours).
    EXPECT_EQ(state.measurementsDrawn(), (std::vector<bool>{false, false, false}));
    // There is one curve per list entry, empty where nothing was read, so indices stay aligned.
    EXPECT_EQ(state.measurementCurves().size(), 3u);
    EXPECT_TRUE(state.measurementCurves()[1].f.empty());
}

} // namespace
