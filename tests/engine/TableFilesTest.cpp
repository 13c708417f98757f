// Writing the files of a run: the .bak rule, and that a file under its name is always whole,
// whatever fails and wherever the writer is stopped.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "EngineTestInputs.h"
#include "SafeWrite.h"
#include "Simulation.h"
#include "TableFiles.h"
#include "TempFolder.h"

namespace {

namespace fs = std::filesystem;
using enginetest::FormInput;
using enginetest::ReadBytes;
using enginetest::TempFolder;
using enginetest::WriteBytes;

TEST(TableFiles, TwoWritesKeepTheFirstAsBak) {
    TempFolder dir("bak");
    const std::string folder = dir.path().string();
    EXPECT_EQ(engine::WriteTableWithBackup(folder, "contour", "first\r\n"), "");
    EXPECT_EQ(ReadBytes(dir.path() / "contour.txt"), "first\r\n");
    EXPECT_FALSE(fs::exists(dir.path() / "contour.bak"));
    EXPECT_EQ(engine::WriteTableWithBackup(folder, "contour", "second\xB2\r\n"), "");
    EXPECT_EQ(ReadBytes(dir.path() / "contour.txt"), "second\xB2\r\n"); // bytes as given
    EXPECT_EQ(ReadBytes(dir.path() / "contour.bak"), "first\r\n");
    EXPECT_EQ(engine::WriteTableWithBackup(folder, "contour", "third\r\n"), "");
    EXPECT_EQ(ReadBytes(dir.path() / "contour.bak"), "second\xB2\r\n");
    EXPECT_EQ(ReadBytes(dir.path() / "contour.txt"), "third\r\n");
}

TEST(TableFiles, RunTablesWrittenWithTheirBackups) {
    TempFolder dir("run");
    const engine::SimulationResult first = engine::Simulate(FormInput());
    const engine::SimulationResult second = engine::Simulate(
        FormInput([](model::FormState& s) { s.CBKontur = engine::HornProfile::Exponential; }));
    const std::string folder = dir.path().string();
    EXPECT_EQ(engine::WriteRunTables(folder, first.contourTable, first.dataTable), "");
    EXPECT_EQ(engine::WriteRunTables(folder, second.contourTable, second.dataTable), "");
    EXPECT_EQ(ReadBytes(dir.path() / "contour.txt"), second.contourTable);
    EXPECT_EQ(ReadBytes(dir.path() / "data.txt"), second.dataTable);
    EXPECT_EQ(ReadBytes(dir.path() / "contour.bak"), first.contourTable);
    EXPECT_EQ(ReadBytes(dir.path() / "data.bak"), first.dataTable);
}

TEST(TableFiles, MissingFolderIsReported) {
    TempFolder dir("missing");
    const std::string folder = (dir.path() / "no" / "such").string();
    const std::string reason = engine::WriteRunTables(folder, "a", "b");
    EXPECT_NE(reason.find("contour.txt"), std::string::npos) << reason;
    EXPECT_NE(reason.find("data.txt"), std::string::npos) << reason;
    EXPECT_FALSE(fs::exists(folder));
}

// What a folder holds: each name and its bytes.
using Listing = std::map<std::string, std::string>;

Listing listing(const fs::path& folder) {
    Listing files;
    for (const auto& entry : fs::directory_iterator(folder))
        files[entry.path().filename().string()] = ReadBytes(entry.path());
    return files;
}

void lay(const fs::path& folder, const Listing& files) {
    for (const auto& [name, bytes] : files)
        WriteBytes(folder / name, bytes);
}

// The folder after a run: its tables, their backups and its report.
const Listing PreviousRun = {
    {"contour.txt", "old contour\r\n"}, {"contour.bak", "older contour\r\n"},
    {"data.txt", "old data\r\n"},       {"data.bak", "older data\r\n"},
    {"report.txt", "old report\r\n"},
};

std::string writeNewRun(const fs::path& folder, engine::FileCalls& calls) {
    return engine::WriteRunFiles(folder.string(), "new contour\r\n", "new data\r\n",
                                 std::string("new report\r\n"), calls);
}

// A table left cut short (by a writer that was killed) is replaced but does not become the
// backup: the backup stays the last complete table. An emptied one does become it.
TEST(TableFiles, TableCutShortDoesNotReplaceTheBackup) {
    TempFolder dir("cut");
    const std::string folder = dir.path().string();
    const struct {
        const char* previous;
        const char* backup; // the backup after the write
    } cases[] = {
        {"x [m]\tA [cm\xB2]\tH [cm]\tr [cm]\r\n0.00\t50.0", "good\r\n"},
        {"x [m]\tA [cm\xB2]\tH [cm]\tr [cm]\r", "good\r\n"},
        {"", ""},
        {"complete\r\n", "complete\r\n"},
    };
    for (const auto& c : cases) {
        lay(dir.path(), {{"contour.txt", c.previous}, {"contour.bak", "good\r\n"}});
        EXPECT_EQ(engine::WriteTableWithBackup(folder, "contour", "new\r\n"), "");
        EXPECT_EQ(ReadBytes(dir.path() / "contour.txt"), "new\r\n");
        EXPECT_EQ(ReadBytes(dir.path() / "contour.bak"), c.backup) << c.previous;
        EXPECT_EQ(listing(dir.path()).size(), 2u);
    }
}

// Goes through to the file system, but before every call records what a reader would find
// if the writer were killed at that moment; checks that a file is flushed before it is
// renamed into place.
class WatchingCalls : public engine::FileCalls {
public:
    explicit WatchingCalls(fs::path folder) : m_folder(std::move(folder)) {}

    int create(const std::string& path, int& fd) override {
        look();
        const int error = FileCalls::create(path, fd);
        m_open[fd] = path;
        return error;
    }
    void copyAccess(int fd, const std::string& like) override {
        look();
        FileCalls::copyAccess(fd, like);
    }
    int write(int fd, std::string_view bytes) override {
        look();
        // In two halves, so that a kill can come in between.
        const int first = FileCalls::write(fd, bytes.substr(0, bytes.size() / 2));
        look();
        return first != 0 ? first : FileCalls::write(fd, bytes.substr(bytes.size() / 2));
    }
    int sync(int fd) override {
        look();
        m_flushed.insert(m_open[fd]);
        return FileCalls::sync(fd);
    }
    int close(int fd) override {
        look();
        return FileCalls::close(fd);
    }
    int rename(const std::string& from, const std::string& to) override {
        look();
        if (from.find(".tmp") != std::string::npos) {
            EXPECT_TRUE(m_flushed.count(from)) << from << " renamed before it was flushed";
        }
        return FileCalls::rename(from, to);
    }
    int remove(const std::string& path) override {
        look();
        return FileCalls::remove(path);
    }

    // What a reader would have found at each moment: the names it looks for (the hidden
    // temporary files aside).
    std::vector<Listing> moments;

private:
    void look() {
        Listing seen = listing(m_folder);
        for (auto it = seen.begin(); it != seen.end();)
            it = it->first[0] == '.' ? seen.erase(it) : std::next(it);
        moments.push_back(std::move(seen));
    }

    fs::path m_folder;
    std::map<int, std::string> m_open;
    std::set<std::string> m_flushed;
};

// Killed at any step, the writer leaves every file whole: each table is the old or the new
// one (or, between its two renames, only its backup holds the old one), each backup the
// older one or the old table, the report the old or the new one. Unlike a file written in
// place, which is empty or half written for the whole time of writing.
TEST(TableFiles, AKillAtAnyStepLeavesEveryFileWhole) {
    TempFolder dir("kill");
    lay(dir.path(), PreviousRun);
    WatchingCalls calls(dir.path());
    ASSERT_EQ(writeNewRun(dir.path(), calls), "");
    ASSERT_GT(calls.moments.size(), 20u);
    auto entry = [](const Listing& seen, const std::string& name) {
        const auto it = seen.find(name);
        return it == seen.end() ? std::string("(none)") : it->second;
    };
    for (std::size_t k = 0; k < calls.moments.size(); ++k) {
        const Listing& seen = calls.moments[k];
        for (const std::string table : {"contour", "data"}) {
            const std::pair<std::string, std::string> state(entry(seen, table + ".txt"),
                                                            entry(seen, table + ".bak"));
            const std::set<std::pair<std::string, std::string>> whole = {
                {"old " + table + "\r\n", "older " + table + "\r\n"},
                {"old " + table + "\r\n", "(none)"}, // the older backup set aside
                {"(none)", "old " + table + "\r\n"}, // between the two renames
                {"new " + table + "\r\n", "old " + table + "\r\n"},
            };
            EXPECT_TRUE(whole.count(state)) << "step " << k << ": " << table << ".txt "
                                            << state.first << ", .bak " << state.second;
        }
        const std::string report = entry(seen, "report.txt");
        EXPECT_TRUE(report == "old report\r\n" || report == "new report\r\n")
            << "step " << k << ": report.txt " << report;
        EXPECT_LE(seen.size(), 5u) << "step " << k;
    }
    EXPECT_EQ(listing(dir.path()), (Listing{{"contour.txt", "new contour\r\n"},
                                            {"contour.bak", "old contour\r\n"},
                                            {"data.txt", "new data\r\n"},
                                            {"data.bak", "old data\r\n"},
                                            {"report.txt", "new report\r\n"}}));
}

// The file system with one fault: the calls of one kind on a path that contains `part` fail
// with `error`, after the first `spared` of them went through. A write that fails writes
// half of its bytes first, as on a disk that becomes full.
class FaultyCalls : public engine::FileCalls {
public:
    FaultyCalls(std::string call, std::string part, int error, int spared = 0)
        : m_call(std::move(call)), m_part(std::move(part)), m_error(error), m_spared(spared) {}

    int create(const std::string& path, int& fd) override {
        if (fails("create", path))
            return m_error;
        const int error = FileCalls::create(path, fd);
        m_open[fd] = path;
        return error;
    }
    int write(int fd, std::string_view bytes) override {
        if (!fails("write", m_open[fd]))
            return FileCalls::write(fd, bytes);
        FileCalls::write(fd, bytes.substr(0, bytes.size() / 2));
        return m_error;
    }
    int sync(int fd) override { return fails("sync", m_open[fd]) ? m_error : FileCalls::sync(fd); }
    int rename(const std::string& from, const std::string& to) override {
        return fails("rename", from) ? m_error : FileCalls::rename(from, to);
    }

private:
    bool fails(const char* call, const std::string& path) {
        return m_call == call && path.find(m_part) != std::string::npos && m_seen++ >= m_spared;
    }

    std::string m_call, m_part;
    int m_error;
    int m_spared;
    int m_seen = 0;
    std::map<int, std::string> m_open;
};

// Whatever fails, while writing or while renaming into place, the folder is left exactly as
// the previous run left it, and the error names the file and the system's reason.
TEST(TableFiles, AFailureLeavesThePreviousRunAsItWas) {
    const struct {
        const char* fault;
        const char* call;
        const char* part;
        int error;
        const char* file; // the file the error names
        const char* reason;
    } cases[] = {
        {"the disk full while data.txt is written", "write", "data.txt", ENOSPC, "data.txt",
         "No space left on device"},
        {"a read-only file system", "create", "", EROFS, "contour.txt", "Read-only file system"},
        {"no permission to create report.txt", "create", "report.txt", EACCES, "report.txt",
         "Permission denied"},
        {"contour.txt cannot be flushed", "sync", "contour.txt", EIO, "contour.txt",
         "Input/output error"},
        {"files may be written but not renamed", "rename", "", EPERM, "contour.txt",
         "Operation not permitted"},
        {"data.txt cannot be put in place", "rename", ".data.txt.tmp", EPERM, "data.txt",
         "Operation not permitted"},
        {"report.txt cannot be put in place", "rename", ".report.txt.tmp", EXDEV, "report.txt",
         "Invalid cross-device link"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        TempFolder dir("fault");
        lay(dir.path(), PreviousRun);
        FaultyCalls calls(c.call, c.part, c.error);
        const std::string error = writeNewRun(dir.path(), calls);
        EXPECT_NE(error.find("Could not write " + (dir.path() / c.file).string() + ": " + c.reason +
                             "\n"),
                  std::string::npos)
            << error;
        EXPECT_NE(error.find("\nNothing was written; the previous files are as they were."),
                  std::string::npos)
            << error;
        EXPECT_EQ(listing(dir.path()), PreviousRun);
    }
}

// When the renames cannot be undone either, the error says where the previous files are.
TEST(TableFiles, RenamesThatCannotBeUndoneAreNamed) {
    TempFolder dir("undo");
    lay(dir.path(), PreviousRun);
    // contour.bak is set aside and contour.txt becomes contour.bak; then every rename fails.
    FaultyCalls calls("rename", "", EPERM, 2);
    const std::string error = writeNewRun(dir.path(), calls);
    const std::string contour = (dir.path() / "contour.txt").string();
    const std::string backup = (dir.path() / "contour.bak").string();
    EXPECT_NE(error.find("Could not write " + contour + ": Operation not permitted\n"),
              std::string::npos)
        << error;
    EXPECT_NE(error.find("The previous files could not all be put back:\n" + contour +
                         " is left as " + backup + " (Operation not permitted)\n" + backup +
                         " is left as " + (dir.path() / ".contour.bak.old").string()),
              std::string::npos)
        << error;
    // No new file is left behind.
    for (const auto& [name, bytes] : listing(dir.path()))
        EXPECT_EQ(bytes.find("new"), std::string::npos) << name;
}

} // namespace
