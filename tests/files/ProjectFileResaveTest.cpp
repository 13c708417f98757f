// Every project of tests/golden/projects, opened as the program opens it and saved into a new
// file (and over a copy of itself), and taken over as driver 2, gives the recorded bytes of
// tests/golden/expected/<name>/: a change of the loader or the writer shows here.
// After an intended change of the format, record anew with
//   VELMORA_UPDATE_GOLDEN=1 ./files_tests --gtest_filter='ProjectResave.*'
#include "ProjectFile.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace files {
namespace {

using model::FormState;
namespace fs = std::filesystem;

const fs::path GoldenFolder = VELMORA_GOLDEN_DIR;

void compareOrRecord(const std::string& written, const fs::path& expected) {
    if (std::getenv("VELMORA_UPDATE_GOLDEN")) {
        fs::create_directories(expected.parent_path());
        test::writeBytes(expected.string(), written);
        return;
    }
    EXPECT_EQ(written, test::readBytes(expected.string())) << expected;
}

TEST(ProjectResave, EveryProjectSavesAndTakesOverAsRecorded) {
    test::TempFolder temp;
    int projects = 0;
    for (const auto& entry : fs::directory_iterator(GoldenFolder / "projects")) {
        const std::string name = entry.path().stem().string();
        const fs::path expected = GoldenFolder / "expected" / name / "files";
        SCOPED_TRACE(name);
        ++projects;

        FormState form;
        ProjectFile::LoadDriver1Values(entry.path().string(), form);
        ProjectFile::LoadOtherValues(entry.path().string(), form);
        const std::string fresh = temp.file(name + "-new.vmx");
        ASSERT_EQ(ProjectFile::SaveValues(fresh, form), "");
        compareOrRecord(test::readBytes(fresh), expected / "saved.vmx");

        // Saving over the project keeps what the file holds besides the form.
        const std::string over = temp.file(name + "-over.vmx");
        fs::copy_file(entry.path(), over);
        ASSERT_EQ(ProjectFile::SaveValues(over, form), "");
        compareOrRecord(test::readBytes(over), expected / "saved-over.vmx");

        // Driver 2 taken over from the project into the start-up form.
        FormState takeOver;
        ProjectFile::LoadDriver2Values(entry.path().string(), takeOver);
        const std::string driver2 = temp.file(name + "-driver2.vmx");
        ASSERT_EQ(ProjectFile::SaveValues(driver2, takeOver), "");
        compareOrRecord(test::readBytes(driver2), expected / "driver2.vmx");
    }
    EXPECT_GT(projects, 0);
}

} // namespace
} // namespace files
