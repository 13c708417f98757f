// Runs the real velmora-sim binary on small projects and checks its files and exit statuses.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "SyntheticImpedance.h"

#ifdef VELMORA_WITH_PICTURES
#include <QColor>
#include <QImage>
#endif

namespace {

namespace fs = std::filesystem;

// The result of one velmora-sim call: `status` is the exit status, or -1 when the process did not
// end by exiting (a signal, for example), which no test expects, so a crash fails the check; `out`
// and `err` are the bytes the process wrote to stdout and stderr.
struct Outcome {
    int status = -1;
    std::string out;
    std::string err;
};

// Reads the whole file in binary mode, so the CRLF line ends of the tables and projects stay as
// written. A file that cannot be opened gives an empty string rather than an error, which lets
// tests compare a missing file with "".
std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Fixture for every command-line test: each test works in a folder of its own under the temporary
// directory, created empty before the test and removed with all outputs after it.
class CliTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The folder name holds the process id and the test's name, so two test processes, or two
        // tests of one process, never share a folder; the remove_all first clears what a crashed
        // earlier process of the same id left.
        m_dir = fs::temp_directory_path() /
                ("velmora-cli-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
    }
    void TearDown() override { fs::remove_all(m_dir); }

    // Runs velmora-sim with `args` in the shell, after the shell commands `before`.
    Outcome sim(const std::string& args, const std::string& before = "") {
        // Both streams go to files in the test folder and are read back after the process ends;
        // each call overwrites the two files. `before` is pasted in front of the binary's path
        // from VELMORA_SIM as it stands, so it must end with "; " or a space, as the callers'
        // "ulimit -f 8; " and "LC_ALL=… " do.
        const fs::path out = m_dir / "stdout.txt";
        const fs::path err = m_dir / "stderr.txt";
        const std::string command = before + std::string(VELMORA_SIM) + " " + args + " >" +
                                    out.string() + " 2>" + err.string();
        const int raw = std::system(command.c_str());
        Outcome o;
        // WEXITSTATUS only means something when WIFEXITED holds; for any other end the status
        // stays -1.
        o.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        o.out = readFile(out);
        o.err = readFile(err);
        return o;
    }

    // A project: the start-up save with some lines replaced ("key=value" → "key=new").
    fs::path project(const std::string& name,
                     const std::vector<std::pair<std::string, std::string>>& replacements) {
        // Starts from the save that `new` writes, then edits it as bytes. Each `from` must be a
        // whole line, found between two CRLFs, and only its first such line is replaced, from just
        // after the leading CRLF; e.g. "Abstand=1" → "Abstand=0" overwrites exactly those nine
        // bytes. `to` may hold further CRLF-joined lines, which adds keys. A `from` not found
        // fails the test but the file is still written.
        const fs::path path = m_dir / name;
        EXPECT_EQ(sim("new " + path.string()).status, 0);
        std::string bytes = readFile(path);
        for (const auto& [from, to] : replacements) {
            const size_t at = bytes.find("\r\n" + from + "\r\n");
            EXPECT_NE(at, std::string::npos) << from;
            if (at != std::string::npos)
                bytes.replace(at + 2, from.size(), to);
        }
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    fs::path m_dir;
};

// The help must name every command and each exit status with its meaning, so the usage text stays
// in step with the statuses the other tests expect.
TEST_F(CliTest, HelpDocumentsCommandsAndExitStatuses) {
    const Outcome o = sim("--help");
    EXPECT_EQ(o.status, 0);
    for (const char* text : {"run", "check", "new", "fit-driver", "Exit status",
                             "3 the input check", "4 the run", "4 the fit was refused"})
        EXPECT_NE(o.out.find(text), std::string::npos) << text;
}

// Status 2 covers every call the program cannot start: no command, an unknown command, run without
// --out, a missing project, a folder given as the project, check without a project, `new` into a
// folder that does not exist, and an unknown solver, whose name must appear on stderr.
TEST_F(CliTest, BadArgumentsAndUnreadablePathsGiveStatus2) {
    EXPECT_EQ(sim("").status, 2);
    EXPECT_EQ(sim("frobnicate").status, 2);
    EXPECT_EQ(sim("run").status, 2); // no --out
    EXPECT_EQ(sim("run " + (m_dir / "missing.vmx").string() + " --out " + m_dir.string()).status,
              2);
    EXPECT_EQ(sim("run " + m_dir.string() + " --out " + (m_dir / "o").string()).status, 2);
    EXPECT_EQ(sim("check").status, 2);
    EXPECT_EQ(sim("new " + (m_dir / "no" / "such" / "folder" / "x.vmx").string()).status, 2);
    const Outcome solver = sim("run --out " + m_dir.string() + " --solver magic");
    EXPECT_EQ(solver.status, 2);
    EXPECT_NE(solver.err.find("magic"), std::string::npos);
}

TEST_F(CliTest, CheckPrintsEveryControlThenMessagesThenValidity) {
    // The project stores a decimal comma; check prints the control with a decimal point, so the
    // value is read and written back rather than copied.
    const fs::path p = project("p.vmx", {{"Gleichstromwiderstand=8", "Gleichstromwiderstand=6,5"}});
    const Outcome o = sim("check " + p.string());
    ASSERT_EQ(o.status, 0);
    for (const char* line :
         {"EditRdc=6.5\n", "CBKontur=0\n", "CBAK=0\n", "FWGrid[3,1]=\n", "MinMaxGrid[0,8]=0\n",
          "CheckListAuto[8]=1\n", "OptionGrid[1,0]=100\n", "RGTreiber2=0\n"})
        EXPECT_NE(o.out.find(line), std::string::npos) << line;
    // The validity line must be the very last output: "InputsValid=1\n" is 14 bytes, so it is
    // compared with the last 14 bytes of stdout.
    EXPECT_EQ(o.out.substr(o.out.size() - 14), "InputsValid=1\n");
}

// The lines of `text` that start with `prefix`, in order.
std::vector<std::string> linesStartingWith(const std::string& text, const std::string& prefix) {
    // A prefix test via rfind from position 0; an empty prefix keeps every line. getline drops the
    // "\n" but not a "\r", so lines of CRLF text keep their "\r".
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (line.rfind(prefix, 0) == 0)
            lines.push_back(line);
    return lines;
}

// A zero distance is reported with the distance hint that the check before named after its
// horn type. As in the program, a project is checked after the start-up check of the
// front-loaded start-up form, and in a row after the check of the project before it.
TEST_F(CliTest, MessagesQuoteTheHintsOfTheCheckBefore) {
    // Both projects have a zero distance; the rear one also has a different horn type, so the hint
    // its message quotes tells which check ran before it.
    const std::string front = project("front.vmx", {{"Abstand=1", "Abstand=0"}}).string();
    const std::string rear =
        project("rear.vmx", {{"Abstand=1", "Abstand=0"}, {"Typ=1", "Typ=2"}}).string();
    const std::string range = " Enter a value from 0.01 to 1000 m.";
    const std::string afterFront = "Input Distance mic -> hornmouth not allowed!" + range;
    const std::string afterRear = "Input Distance mic -> cone 1 not allowed!" + range;
    const std::string out = " --out " + (m_dir / "out").string();
    // Each case names the command, where its messages go and the messages in order. For "run rear
    // rear front" the first project follows the start-up check and quotes the front hint, and the
    // next two each follow a rear project and quote the rear hint. The sweep of two values expects
    // the front hint for both values.
    const struct {
        std::string args;
        bool toStdout; // check lists them as Message=…; run prints them on stderr
        std::vector<std::string> messages;
    } cases[] = {
        {"check " + front, true, {"Message=" + afterFront}},
        {"check " + rear, true, {"Message=" + afterFront}},
        {"run " + rear + out, false, {afterFront}},
        {"run " + rear + " " + rear + " " + front + out, false, {afterFront, afterRear, afterRear}},
        {"run " + rear + " --sweep Editl1=1:1.2:2" + out, false, {afterFront, afterFront}},
    };
    for (const auto& c : cases) {
        const Outcome o = sim(c.args);
        ASSERT_EQ(o.status, 0) << c.args << "\n" << o.err;
        // check lines are picked from stdout by "Message=", run lines from stderr by "Input", and
        // the whole ordered list must match, so an extra or missing message fails the case.
        EXPECT_EQ(c.toStdout ? linesStartingWith(o.out, "Message=")
                             : linesStartingWith(o.err, "Input"),
                  c.messages)
            << c.args;
    }
}

// A first run writes data.txt, contour.txt and report.txt; a second run into the same folder keeps
// the first data.txt as data.bak. Since both runs use one project, data.bak must equal the first
// table byte for byte.
TEST_F(CliTest, RunWritesTablesWithBackupAndReport) {
    const fs::path p = project("p.vmx", {});
    const fs::path out = m_dir / "out";
    ASSERT_EQ(sim("run " + p.string() + " --out " + out.string()).status, 0);
    const std::string data = readFile(out / "data.txt");
    EXPECT_EQ(data.rfind("f\tSPL\tZel\tx1\tSPLmax\tPmax\tZreal\tZimag\tx2\tPmax2\tPhi_a\r\n", 0),
              0u);
    EXPECT_EQ(readFile(out / "contour.txt").rfind("x [m]\tA [cm\xB2]", 0), 0u);
    const std::string report = readFile(out / "report.txt");
    EXPECT_NE(report.find("Cms = 1.058 mm/N\r\n"), std::string::npos);
    EXPECT_NE(report.find("Vtot = "), std::string::npos);
    EXPECT_FALSE(fs::exists(out / "data.bak"));
    ASSERT_EQ(sim("run " + p.string() + " --out " + out.string()).status, 0);
    EXPECT_EQ(readFile(out / "data.bak"), data);
}

// The classic model is the default: --model classic writes the same bytes as no flag. The
// physical model is named at the top of the report and the check lists both inputs; an
// unknown model is a bad argument.
TEST_F(CliTest, ModelFlagChoosesThePhysicsAndClassicStaysAsItWas) {
    // The temperature is changed so that the physical model's report header shows it (25 °C),
    // while the classic runs must not mention a model at all.
    const fs::path p = project("p.vmx", {{"Temperature=20", "Temperature=25"}});
    const std::pair<const char*, const char*> runs[] = {
        {"plain", ""}, {"classic", " --model classic"}, {"physical", " --model physical"}};
    std::map<std::string, std::string> reports, data;
    for (const auto& [name, flag] : runs) {
        const fs::path out = m_dir / name;
        const Outcome o = sim("run " + p.string() + " --out " + out.string() + flag);
        ASSERT_EQ(o.status, 0) << name << o.err;
        reports[name] = readFile(out / "report.txt");
        data[name] = readFile(out / "data.txt");
    }
    // Flag "classic" and no flag must give identical bytes in both files, so the default path
    // keeps its output unchanged.
    EXPECT_EQ(reports["classic"], reports["plain"]);
    EXPECT_EQ(data["classic"], data["plain"]);
    EXPECT_EQ(reports["plain"].find("Model"), std::string::npos);
    EXPECT_EQ(reports["physical"].rfind("Model = physical model, 25 \xB0"
                                        "C\r\nCms = ",
                                        0),
              0u);

    const Outcome check = sim("check " + p.string());
    EXPECT_NE(check.out.find("\nCBModel=0\nEditTemperature=25\nInputsValid=1\n"),
              std::string::npos);

    // Model names are matched case-sensitively ("Physical" is refused) and a missing value is
    // refused; none of these may leave a data.txt behind.
    for (const char* bad : {"--model quantum", "--model Physical", "--model"}) {
        const Outcome o =
            sim("run " + p.string() + " --out " + (m_dir / "bad").string() + " " + bad);
        EXPECT_EQ(o.status, 2) << bad;
        EXPECT_FALSE(fs::exists(m_dir / "bad" / "data.txt")) << bad;
    }
    EXPECT_NE(sim("run --out x --model quantum")
                  .err.find("unknown model 'quantum' (classic or "
                            "physical)"),
              std::string::npos);
}

// A run whose files cannot be written says which and why, exits with 2 and leaves the
// previous run's files as they were: an output folder through a regular file, and a disk
// that fills up (a file size limit, with SIGXFSZ ignored, makes a write fail as a full disk
// does).
TEST_F(CliTest, FilesThatCannotBeWrittenAreNamedWithTheReason) {
    // A regular file in the way of the output folder makes creating it fail with ENOTDIR, whose
    // text must follow the folder's path on stderr.
    std::ofstream(m_dir / "file") << "x";
    const fs::path through = m_dir / "file" / "out";
    const Outcome blocked = sim("run --out " + through.string());
    EXPECT_EQ(blocked.status, 2);
    EXPECT_NE(blocked.err.find(through.string() + ": Not a directory"), std::string::npos)
        << blocked.err;

    const fs::path out = m_dir / "out";
    ASSERT_EQ(sim("run --out " + out.string()).status, 0);
    // Snapshot of every file the good run left, by name and bytes, to compare after the failing
    // run.
    std::map<std::string, std::string> before;
    for (const auto& entry : fs::directory_iterator(out))
        before[entry.path().filename().string()] = readFile(entry.path());
    // 169 points of a short horn with a closed mouth: data.txt takes about 12 kB, more than
    // the 8 blocks (of 512 or 1024 bytes) the limit allows; the contour and the report fit.
    const Outcome full = sim("run --set 'OptionGrid[1,0]=170' --set Editl1=0.1 --set "
                             "CBMundGeschl=1 --out " +
                                 out.string(),
                             "trap '' XFSZ; ulimit -f 8; ");
    // The failing write must end with status 2 and a message naming data.txt with the system's
    // reason for the failure.
    EXPECT_EQ(full.status, 2);
    EXPECT_NE(full.err.find("velmora-sim: Could not write " + (out / "data.txt").string() +
                            ": File too large\n"),
              std::string::npos)
        << full.err;
    std::map<std::string, std::string> after;
    for (const auto& entry : fs::directory_iterator(out))
        after[entry.path().filename().string()] = readFile(entry.path());
    // Comparing the whole listing also catches new files, such as a data.bak or a half-written
    // table, not only changed ones.
    EXPECT_EQ(after, before);
}

TEST_F(CliTest, BothSolversWriteTheSameTables) {
    // The same project is run by the default solver and by the reference solver; the tables must
    // match byte for byte, not just within a tolerance.
    const fs::path p = project("p.vmx", {{"GroupIndex=0", "GroupIndex=1"},
                                         {"AK=0", "AK=1"},
                                         {"Vab=0", "Vab=5"},
                                         {"fab=0", "fab=90"}});
    ASSERT_EQ(sim("run " + p.string() + " --out " + (m_dir / "a").string()).status, 0);
    ASSERT_EQ(sim("run " + p.string() + " --out " + (m_dir / "b").string() + " --solver reference")
                  .status,
              0);
    EXPECT_EQ(readFile(m_dir / "a" / "data.txt"), readFile(m_dir / "b" / "data.txt"));
}

TEST_F(CliTest, RefusedCheckGivesStatus3WithItsMessages) {
    // Driver 1 beyond the end of a 1.2 m horn.
    const fs::path p = project("p.vmx", {{"SP=0", "SP=2"}});
    // Status 3 means the input check refused the project: its message goes to stderr and no table
    // is written.
    const Outcome o = sim("run " + p.string() + " --out " + (m_dir / "out").string());
    EXPECT_EQ(o.status, 3);
    EXPECT_NE(o.err.find("Input Position driver1 not allowed!"), std::string::npos);
    EXPECT_FALSE(fs::exists(m_dir / "out" / "data.txt"));
}

TEST_F(CliTest, RunRefusingADivisionByZeroGivesStatus4AndNoTables) {
    // A zero Qes is reported by the check without blocking; the run must refuse it.
    const fs::path p = project("p.vmx", {{"elektrische G\xFCte=0.71", "elektrische G\xFCte=0"}});
    const Outcome o = sim("run " + p.string() + " --out " + (m_dir / "out").string());
    EXPECT_EQ(o.status, 4);
    EXPECT_NE(o.err.find("Qes"), std::string::npos);
    EXPECT_FALSE(fs::exists(m_dir / "out" / "data.txt"));
}

// A port tuned to 1 Hz is so long that the automatic range ends after its first point: the
// run fails with status 4, says which inputs to change and leaves the last run's files as
// they were; in a sweep that value gets no folder, and the other values are run.
TEST_F(CliTest, RunOfTooFewFrequencyPointsFailsWithStatus4AndWritesNothing) {
    // A port of 40 at 45 Hz gives a valid baseline run whose files the failing run must leave as
    // they are.
    const std::string p = project("p.vmx", {{"Abr=0", "Abr=40"}, {"fbr=0", "fbr=45"}}).string();
    const fs::path out = m_dir / "out";
    ASSERT_EQ(sim("run " + p + " --out " + out.string()).status, 0);
    std::vector<std::pair<std::string, std::string>> before;
    for (const char* name : {"contour.txt", "data.txt", "report.txt"})
        before.emplace_back(name, readFile(out / name));

    const Outcome o = sim("run " + p + " --set Editfbr=1 --out " + out.string());
    EXPECT_EQ(o.status, 4);
    EXPECT_NE(o.err.find("Error: Too few frequency points\n"), std::string::npos) << o.err;
    EXPECT_NE(o.err.find("tuning (Editfbr)"), std::string::npos) << o.err;
    EXPECT_NE(o.err.find("Axes page"), std::string::npos) << o.err;
    for (const auto& [name, bytes] : before)
        EXPECT_EQ(readFile(out / name), bytes) << name;
    // The refused run must not even move the old table aside as data.bak.
    EXPECT_FALSE(fs::exists(out / "data.bak"));

    const fs::path sweep = m_dir / "sweep";
    // "1:45:2" sweeps two values, 1 and 45. The failing first value gets no folder, but the second
    // keeps its number 2, and since 45 is the baseline's value its table equals the baseline's
    // data.txt.
    const Outcome swept = sim("run " + p + " --sweep Editfbr=1:45:2 --out " + sweep.string());
    EXPECT_EQ(swept.status, 4);
    EXPECT_NE(swept.err.find("Editfbr=1 was not run"), std::string::npos) << swept.err;
    EXPECT_FALSE(fs::exists(sweep / "1_Editfbr=1"));
    EXPECT_EQ(readFile(sweep / "2_Editfbr=45" / "data.txt"), before[1].second);
}

TEST_F(CliTest, ManualSimulationRangeIsUsedOnTheFirstRun) {
    // Axis 9 switched from automatic to manual 100 … 1000, so the first run must already start at
    // 100 Hz rather than at the automatic start.
    const fs::path p = project(
        "p.vmx", {{"auto 9=1", "auto 9=0"}, {"min 9=0", "min 9=100"}, {"max 9=0", "max 9=1000"}});
    ASSERT_EQ(sim("run " + p.string() + " --out " + (m_dir / "out").string()).status, 0);
    const std::string data = readFile(m_dir / "out" / "data.txt");
    // Skips two lines: the inner find gives the end of the first line, the outer one the end of
    // the second, and +2 steps over its CRLF to the first response row.
    const size_t third = data.find("\r\n", data.find("\r\n") + 2) + 2;
    EXPECT_EQ(data.substr(third, 7), "100.00\t");
}

TEST_F(CliTest, JunkProjectsLoadDefaultsWithoutCrashing) {
    // Three broken projects: binary bytes with an embedded NUL (hence the explicit length of 24),
    // an out-of-range contour and a negative length, and a 20000-byte line before an absurd axis
    // value.
    const std::string cases[] = {
        std::string("\0\xff\xfe[[[=\n=\r\n[Horn\nKontur=abc\n", 24),
        "[Horn]\r\nKontur=99\r\nHornl\xE4nge=-5\r\n",
        std::string(20000, 'x') + "\r\n[Achsen]\r\nfAufl=1e99\r\n",
    };
    int index = 0;
    for (const std::string& bytes : cases) {
        const fs::path p = m_dir / ("junk" + std::to_string(index++) + ".vmx");
        std::ofstream(p, std::ios::binary) << bytes;
        const Outcome o = sim("run " + p.string() + " --out " + (m_dir / "out").string());
        // Loading must never crash or be a bad argument: the run may succeed, be refused by the
        // check (3) or by the run (4), while check always succeeds. `index` has already been
        // advanced, so the messages show the case's number plus one.
        EXPECT_TRUE(o.status == 0 || o.status == 3 || o.status == 4) << index << ": " << o.err;
        EXPECT_EQ(sim("check " + p.string()).status, 0) << index;
    }
}

TEST_F(CliTest, SetChangesControlsBeforeTheCheck) {
    const fs::path p = project("p.vmx", {});
    const fs::path a = m_dir / "a";
    const fs::path b = m_dir / "b";
    // --set takes the control's own text, here with a decimal comma, and changes the loaded
    // controls before the check.
    ASSERT_EQ(
        sim("run " + p.string() + " --set Editl1=0,8 --set CBKontur=2 --out " + a.string()).status,
        0);
    // The same change made in the project file itself.
    const fs::path edited =
        project("q.vmx", {{"Hornl\xE4nge=1.2", "Hornl\xE4nge=0.8"}, {"Kontur=1", "Kontur=3"}});
    ASSERT_EQ(sim("run " + edited.string() + " --out " + b.string()).status, 0);
    // The test holds that these two --set changes and the two edited lines of the project file
    // give the same table byte for byte.
    EXPECT_EQ(readFile(a / "data.txt"), readFile(b / "data.txt"));
    // An unknown control name and a value that is not a number are both bad arguments.
    EXPECT_EQ(sim("run --set NoSuchControl=1 --out " + a.string()).status, 2);
    EXPECT_EQ(sim("run --set CBAK=yes --out " + a.string()).status, 2);
}

TEST_F(CliTest, SweepWritesOneTablePerValueEqualToSeparateRuns) {
    const fs::path p = project("p.vmx", {});
    const fs::path sweep = m_dir / "sweep";
    // "0.6:1.8:3" is three evenly spaced values: 0.6, 1.2 and 1.8, whose texts name the folders.
    ASSERT_EQ(sim("run " + p.string() + " --sweep Editl1=0.6:1.8:3 --out " + sweep.string()).status,
              0);
    const char* values[] = {"0.6", "1.2", "1.8"};
    std::string combined;
    for (int k = 0; k < 3; ++k) {
        const fs::path single = m_dir / ("single" + std::to_string(k));
        ASSERT_EQ(
            sim("run " + p.string() + " --set Editl1=" + values[k] + " --out " + single.string())
                .status,
            0);
        // Sweep folders are numbered from 1 in the order of the values, with the control and value
        // in the name.
        const fs::path folder = sweep / (std::to_string(k + 1) + "_Editl1=" + values[k]);
        const std::string data = readFile(single / "data.txt");
        EXPECT_EQ(readFile(folder / "data.txt"), data) << values[k];
        // The combined table: the value, then each response line of that run.
        size_t line = data.find("\r\n", data.find("\r\n") + 2) + 2;
        while (line < data.size()) {
            const size_t end = data.find("\r\n", line);
            combined += std::string(values[k]) + "\t" + data.substr(line, end + 2 - line);
            line = end + 2;
        }
    }
    const std::string table = readFile(sweep / "sweep.txt");
    // sweep.txt has a header line of its own; everything after it must be the rows of all runs in
    // sweep order.
    EXPECT_EQ(table.substr(table.find("\r\n") + 2), combined);
    // Both a logarithmic sweep from 0 and a sweep without a count are refused as bad arguments.
    EXPECT_EQ(sim("run --sweep Editl1=log:0:1:3 --out " + sweep.string()).status, 2);
    EXPECT_EQ(sim("run --sweep Editl1=1:2 --out " + sweep.string()).status, 2);
}

// The run folders of a sweep, numbered to the width of the count, sort in the order of the
// runs: 1 … 9, 01 … 10, 001 … 100.
TEST_F(CliTest, SweepFoldersSortInTheOrderOfTheRuns) {
    const struct {
        int count;
        const char* first;
        const char* last;
    } cases[] = {
        {9, "1_Editl1=1", "9_Editl1=2"},
        {10, "01_Editl1=1", "10_Editl1=2"},
        {100, "001_Editl1=1", "100_Editl1=2"},
    };
    // The width of the run number follows the count: 9 runs give one digit, 10 give "01" … "10",
    // 100 give "001" … "100", so plain string sorting keeps run order.
    for (const auto& c : cases) {
        const fs::path sweep = m_dir / ("sweep" + std::to_string(c.count));
        ASSERT_EQ(
            sim("run --sweep Editl1=1:2:" + std::to_string(c.count) + " --out " + sweep.string())
                .status,
            0);
        std::vector<std::string> folders;
        for (const auto& entry : fs::directory_iterator(sweep))
            if (entry.is_directory())
                folders.push_back(entry.path().filename().string());
        std::sort(folders.begin(), folders.end());
        ASSERT_EQ(folders.size(), static_cast<size_t>(c.count));
        EXPECT_EQ(folders.front(), c.first);
        EXPECT_EQ(folders.back(), c.last);
        // In name order the lengths grow step by step: the runs are in their order.
        std::vector<double> lengths;
        for (const std::string& folder : folders)
            lengths.push_back(std::stod(folder.substr(folder.find('=') + 1)));
        EXPECT_TRUE(std::is_sorted(lengths.begin(), lengths.end())) << c.count;
    }
}

TEST_F(CliTest, FormatPrintsTheResponseRows) {
    // With --format and no --out the rows go to stdout; the CSV header adds ZelPhase and
    // GroupDelay to the columns of data.txt, and the first row is at 10 Hz.
    const Outcome csv = sim("run --format csv");
    ASSERT_EQ(csv.status, 0);
    EXPECT_EQ(
        csv.out.rfind(
            "f,SPL,Zel,x1,SPLmax,Pmax,Zreal,Zimag,x2,Pmax2,Phi_a,ZelPhase,GroupDelay\n10,", 0),
        0u);
    EXPECT_NE(csv.out.find(",,,"), std::string::npos); // driver 2 absent: two empty fields
    // With driver 2 switched on, every TSV field has a value, so no two tabs are adjacent.
    const Outcome tsv = sim("run --format tsv --set RGTreiber2=1");
    ASSERT_EQ(tsv.status, 0);
    EXPECT_EQ(tsv.out.find("\t\t"), std::string::npos);
    // JSON starts with FmaxEff, and with driver 2 absent the key "x2" is left out rather than
    // written empty.
    const Outcome json = sim("run --format json");
    ASSERT_EQ(json.status, 0);
    EXPECT_EQ(json.out.rfind("{\"FmaxEff\": ", 0), 0u);
    EXPECT_NE(json.out.find("\"f\": 10, \"SPL\": "), std::string::npos);
    EXPECT_EQ(json.out.find("\"x2\""), std::string::npos);
    EXPECT_NE(json.out.find(", \"ZelPhase\": "), std::string::npos);
    EXPECT_NE(json.out.find(", \"GroupDelay\": "), std::string::npos);
    EXPECT_EQ(sim("run --format xml").status, 2);
}

// The data lines of an exported FRD or ZMA file: frequency, value, phase.
std::vector<std::array<double, 3>> measuredPoints(const std::string& bytes) {
    // Lines starting with "*" are comments of these files; only lines with three tab-separated
    // numbers count. An empty line reads its terminating null character as line[0] and then fails
    // the sscanf, so it is skipped.
    std::vector<std::array<double, 3>> points;
    std::istringstream lines(bytes);
    std::string line;
    while (std::getline(lines, line)) {
        std::array<double, 3> p{};
        if (line[0] != '*' && std::sscanf(line.c_str(), "%lf\t%lf\t%lf", &p[0], &p[1], &p[2]) == 3)
            points.push_back(p);
    }
    return points;
}

TEST_F(CliTest, FrdWritesTheRunsResponseAndImpedanceBesideTheTables) {
    const fs::path p = project("horn.vmx", {});
    const fs::path out = m_dir / "out";
    // --frd writes spl.frd and impedance.zma into the --out folder, while --format tsv prints the
    // same run's rows to compare with.
    const Outcome o = sim("run " + p.string() + " --out " + out.string() + " --frd --format tsv");
    ASSERT_EQ(o.status, 0) << o.err;
    const std::string frd = readFile(out / "spl.frd");
    const std::string zma = readFile(out / "impedance.zma");
    EXPECT_EQ(frd.rfind("* Velmora simulated response\n* Project: horn.vmx\n* Model: classic\n", 0),
              0u);
    EXPECT_EQ(zma.rfind("* Velmora simulated electrical impedance\n* Project: horn.vmx\n", 0), 0u);

    // Every row of the run, as --format prints it (f, SPL, Zel first).
    std::vector<std::array<double, 3>> rows;
    std::istringstream lines(o.out);
    std::string line;
    // The first line of the TSV output is the header.
    std::getline(lines, line);
    while (std::getline(lines, line)) {
        std::array<double, 3> r{};
        if (std::sscanf(line.c_str(), "%lf\t%lf\t%lf", &r[0], &r[1], &r[2]) == 3)
            rows.push_back(r);
    }
    const auto spl = measuredPoints(frd);
    const auto z = measuredPoints(zma);
    // The files must have one data line per printed row, so no row is dropped or added.
    ASSERT_EQ(spl.size(), rows.size());
    ASSERT_EQ(z.size(), rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_NEAR(spl[i][0], rows[i][0], 0.0005); // three decimals in the file
        EXPECT_NEAR(spl[i][1], rows[i][1], 0.0005);
        EXPECT_NEAR(z[i][1], rows[i][2], 0.0005);
    }
    // The impedance of the driver is inductive below its first peak and capacitive above it.
    size_t peak = 1;
    while (peak + 1 < z.size() && z[peak + 1][1] > z[peak][1])
        ++peak;
    ASSERT_LT(peak + 1, z.size());
    EXPECT_GT(z[peak - 1][2], 0);
    EXPECT_LT(z[peak + 1][2], 0);

    // --frd needs a folder; the sweep writes both files into every run's folder.
    EXPECT_EQ(sim("run --frd --format tsv").status, 2); // no folder to write into
    const Outcome sweep = sim("run " + p.string() + " --sweep Editl1=1:2:2 --frd --out " +
                              (m_dir / "sweep").string());
    ASSERT_EQ(sweep.status, 0) << sweep.err;
    EXPECT_TRUE(fs::exists(m_dir / "sweep" / "2_Editl1=2" / "impedance.zma"));
}

#ifdef VELMORA_WITH_PICTURES
// One response row of --format tsv: frequency and sound pressure level.
struct LevelPoint {
    // One parsed row of --format tsv output: the first two columns only.
    double f = 0;
    double SPL = 0;
};

// The header line is skipped; a line whose first two tab-separated fields are not numbers is
// dropped.
std::vector<LevelPoint> levelRows(const std::string& tsv) {
    std::vector<LevelPoint> rows;
    std::istringstream lines(tsv);
    std::string line;
    std::getline(lines, line); // header
    while (std::getline(lines, line)) {
        LevelPoint p;
        if (std::sscanf(line.c_str(), "%lf\t%lf", &p.f, &p.SPL) == 2)
            rows.push_back(p);
    }
    return rows;
}

// The SPL window's automatic range after runs whose points are `runs`: the top is
// 10·trunc(0.1·M + 2) for the highest level M, the bottom 50 dB lower. The stored rows
// beyond a run hold -1e10 in a fresh program and do not count.
double levelAxisTop(const std::vector<std::vector<LevelPoint>>& runs) {
    // M starts at -1e10, the value of unused stored rows, so only real points raise it. Example: M
    // = 94.3 gives trunc(9.43 + 2) = 11, a top of 110 dB and a bottom of 60 dB.
    double M = -1e10;
    for (const auto& run : runs)
        for (const LevelPoint& p : run)
            M = std::max(M, p.SPL);
    return 10 * std::trunc(0.1 * M + 2);
}

// Client-area pixel of a point in SPL.png: the plot area lies at (48, 10), 349 × 175, the
// frequency axis spans 10 … 20000 Hz; (trunc(W·fx), trunc(H·fy)) as the drawing rounds.
QPoint levelPixel(const LevelPoint& p, double top) {
    // fx is the logarithmic position of f between 10 and 20000 Hz: 10 Hz gives 0 (x = 48), 20000
    // Hz gives 1 (x = 397). fy runs from 0 at the top to 1 at 50 dB below it; e.g. 25 dB below the
    // top gives y = 10 + trunc(87.5) = 97.
    const double fx = std::log10(p.f / 10) / std::log10(20000.0 / 10);
    const double fy = (top - p.SPL) / 50;
    return {48 + static_cast<int>(std::trunc(349 * fx)),
            10 + static_cast<int>(std::trunc(175 * fy))};
}

// Keeps only pixels strictly inside the 349 × 175 area, one pixel in from each edge, so points on
// the border lines are not checked.
bool insidePlotArea(QPoint p) {
    return p.x() > 48 && p.x() < 48 + 348 && p.y() > 10 && p.y() < 10 + 174;
}

// The nine pictures --pictures writes, one per plot window.
const char* const PictureFiles[] = {"SPL.png",    "Zel.png",      "Ausl.png",
                                    "SPLmax.png", "Pmax.png",     "Znorm.png",
                                    "Phia.png",   "ZelPhase.png", "GroupDelay.png"};

TEST_F(CliTest, PicturesShowTheRunWhereTheMappingPutsIt) {
    const fs::path pictures = m_dir / "pictures";
    const Outcome o = sim("run --format tsv --pictures " + pictures.string());
    // Each picture must have the design client size, 412 × 233.
    ASSERT_EQ(o.status, 0) << o.err;
    for (const char* file : PictureFiles) {
        const QImage picture(QString::fromStdString((pictures / file).string()));
        ASSERT_FALSE(picture.isNull()) << file;
        EXPECT_EQ(picture.size(), QSize(412, 233)) << file;
    }
    const std::vector<LevelPoint> run = levelRows(o.out);
    ASSERT_GT(run.size(), 10u);
    const double top = levelAxisTop({run});
    const QImage spl(QString::fromStdString((pictures / "SPL.png").string()));
    int onCurve = 0;
    // Each point inside the plot area must fall on a black pixel of the single run's curve.
    for (const LevelPoint& p : run) {
        const QPoint pixel = levelPixel(p, top);
        if (!insidePlotArea(pixel))
            continue;
        EXPECT_EQ(spl.pixelColor(pixel), QColor(0, 0, 0)) << p.f << " Hz";
        ++onCurve;
    }
    // More than half the points must have been checked, so a range that moved most points off the
    // area fails rather than passing with few checks.
    EXPECT_GT(onCurve, static_cast<int>(run.size()) / 2);
}

TEST_F(CliTest, SeveralProjectsAreDrawnOverlaidInTheirSlots) {
    // Horn lengths 2.4 m and 0.6 m end at FmaxEff = 10·c/L ≈ 1415 Hz and 5659 Hz.
    const fs::path black = project("black.vmx", {{"Hornl\xE4nge=1.2", "Hornl\xE4nge=2.4"}});
    const fs::path red = project("red.vmx", {{"Hornl\xE4nge=1.2", "Hornl\xE4nge=0.6"}});
    // Each project alone: the black one prints only, the red one also writes tables for
    // comparison.
    const Outcome alone[] = {
        sim("run " + black.string() + " --format tsv"),
        sim("run " + red.string() + " --format tsv --out " + (m_dir / "red").string())};
    ASSERT_EQ(alone[0].status, 0);
    ASSERT_EQ(alone[1].status, 0);
    const std::vector<LevelPoint> runs[] = {levelRows(alone[0].out), levelRows(alone[1].out)};

    const fs::path pictures = m_dir / "pictures";
    const fs::path out = m_dir / "both";
    const Outcome both = sim("run " + black.string() + " " + red.string() + " --out " +
                             out.string() + " --pictures " + pictures.string() + " --format tsv");
    ASSERT_EQ(both.status, 0) << both.err;
    // The tables are those of the last run.
    EXPECT_EQ(readFile(out / "data.txt"), readFile(m_dir / "red" / "data.txt"));
    // With two projects the tables and printed rows are those of the last project alone.
    EXPECT_EQ(both.out, alone[1].out);

    const QImage spl(QString::fromStdString((pictures / "SPL.png").string()));
    // The axis range is taken over both runs, as the window's automatic range covers every slot.
    const double top = levelAxisTop({runs[0], runs[1]});
    const double blackEnd = runs[0].back().f;
    int redAlone = 0;
    for (const LevelPoint& p : runs[1]) {
        const QPoint pixel = levelPixel(p, top);
        // Above 1.1 times the black run's last frequency only the red curve is drawn, so those
        // points must be red.
        if (p.f > 1.1 * blackEnd && insidePlotArea(pixel)) {
            EXPECT_EQ(spl.pixelColor(pixel), QColor(255, 0, 0)) << p.f << " Hz";
            ++redAlone;
        }
    }
    EXPECT_GT(redAlone, 5);
    // Black is drawn last, over red.
    for (const LevelPoint& p : runs[0]) {
        if (const QPoint pixel = levelPixel(p, top); insidePlotArea(pixel)) {
            EXPECT_EQ(spl.pixelColor(pixel), QColor(0, 0, 0)) << p.f << " Hz";
        }
    }
}

// The second project is refused: status 3, and neither pictures nor tables are written, not even
// for the first project.
TEST_F(CliTest, PicturesRefuseBadRequestsAndWriteNothingForARefusedProject) {
    const fs::path p = project("p.vmx", {});
    const fs::path refused = project("refused.vmx", {{"SP=0", "SP=2"}}); // driver beyond the horn
    const fs::path pictures = m_dir / "pictures";
    const Outcome o = sim("run " + p.string() + " " + refused.string() + " --pictures " +
                          pictures.string() + " --out " + (m_dir / "out").string());
    EXPECT_EQ(o.status, 3);
    EXPECT_FALSE(fs::exists(pictures / "SPL.png"));
    EXPECT_FALSE(fs::exists(m_dir / "out" / "data.txt"));

    const std::string five =
        p.string() + " " + p.string() + " " + p.string() + " " + p.string() + " " + p.string();
    // Five projects with --pictures, and a sweep with --pictures, are bad arguments.
    EXPECT_EQ(sim("run " + five + " --pictures " + pictures.string()).status, 2);
    EXPECT_EQ(sim("run " + p.string() + " --sweep Editl1=1:2:2 --out " + m_dir.string() +
                  " --pictures " + pictures.string())
                  .status,
              2);
    // A picture folder that cannot be created.
    std::ofstream(m_dir / "file") << "x";
    EXPECT_EQ(sim("run --pictures " + (m_dir / "file" / "sub").string()).status, 2);
    EXPECT_NE(sim("--help").out.find("--pictures DIR"), std::string::npos);
}

// The pixels of a picture in a colour.
int pixelsOf(const QImage& picture, QColor colour) {
    // Counts pixels whose colour equals `colour` exactly; antialiased edge pixels of another shade
    // are not counted.
    int n = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            n += picture.pixelColor(x, y) == colour;
    return n;
}

TEST_F(CliTest, OverlaysDrawMeasurementsIntoTheirWindowsOnly) {
    const fs::path p = project("p.vmx", {});
    const fs::path level = m_dir / "level.frd";
    const fs::path impedance = m_dir / "woofer.ZMA";
    // The FRD file has a comment line and no phase column; the ZMA file has a text header,
    // semicolons and a decimal comma, so the reader must accept all of these.
    std::ofstream(level) << "* flat at 90 dB, no phase\n20 90\n200 90\n2000 90\n";
    std::ofstream(impedance) << "Hz Ohm deg\n20;6,5;10\n200;12;0\n2000;9;-10\n";
    const fs::path plain = m_dir / "plain";
    const fs::path overlaid = m_dir / "overlaid";
    ASSERT_EQ(sim("run " + p.string() + " --pictures " + plain.string()).status, 0);
    const Outcome o = sim("run " + p.string() + " --pictures " + overlaid.string() + " --overlay " +
                          level.string() + " --overlay " + impedance.string());
    ASSERT_EQ(o.status, 0) << o.err;
    // The test expects the first overlay in orange and the second in magenta, each only in the
    // windows of its kind.
    const QColor orange(255, 128, 0), magenta(200, 0, 200);
    const auto picture = [](const fs::path& folder, const char* name) {
        return QImage(QString::fromStdString((folder / name).string()));
    };
    EXPECT_GT(pixelsOf(picture(overlaid, "SPL.png"), orange), 100);
    EXPECT_EQ(pixelsOf(picture(overlaid, "SPL.png"), magenta), 0);
    EXPECT_GT(pixelsOf(picture(overlaid, "Zel.png"), magenta), 100);
    EXPECT_EQ(pixelsOf(picture(overlaid, "Zel.png"), orange), 0);
    EXPECT_GT(pixelsOf(picture(overlaid, "ZelPhase.png"), magenta), 100); // the file's phase
    // A response without phase draws nothing into the phase window; the other windows stay.
    for (const char* file :
         {"Phia.png", "Ausl.png", "SPLmax.png", "Pmax.png", "Znorm.png", "GroupDelay.png"})
        EXPECT_EQ(picture(overlaid, file), picture(plain, file)) << file;
}

TEST_F(CliTest, PicturesShowTheProjectsOwnMeasurementsAndNameMissingOnes) {
    fs::create_directories(m_dir / "meas");
    std::ofstream(m_dir / "meas" / "level.frd") << "20 90\n200 90\n2000 90\n";
    // The replacement adds measurement keys after the temperature line; the first path exists
    // relative to the project's folder, the second does not.
    const fs::path p = project("p.vmx", {{"Temperature=20", "Temperature=20\r\n"
                                                            "Measurement1=meas/level.frd\r\n"
                                                            "Measurement1Shown=1\r\n"
                                                            "Measurement2=meas/gone.zma\r\n"
                                                            "Measurement2Shown=1"}});
    const fs::path pictures = m_dir / "pictures";
    const Outcome o = sim("run " + p.string() + " --pictures " + pictures.string());
    ASSERT_EQ(o.status, 0) << o.err;
    // A missing measurement of the project only gets a note on stderr; the run succeeds and draws
    // the others.
    EXPECT_NE(o.err.find("gone.zma is missing; it is left out"), std::string::npos) << o.err;
    const QImage spl(QString::fromStdString((pictures / "SPL.png").string()));
    EXPECT_GT(pixelsOf(spl, QColor(255, 128, 0)), 100);
}

TEST_F(CliTest, BadMeasurementsStopTheRunBeforeAnythingIsWritten) {
    const fs::path p = project("p.vmx", {});
    struct Case {
        const char* file;
        const char* bytes; // nullptr: the file is not there
        const char* message;
    };
    // Each case: the file to write (or none), and the start of the message that must name its file
    // and the reason.
    const Case cases[] = {
        {"m.frd", "10 90\n20 91\n20x 92\n", "m.frd, line 3: \"20x\" is not a number."},
        {"m.frd", "10 90\n30 91\n20 92\n", "m.frd, line 3: the frequencies must rise"},
        {"m.zma", "10 9\n20 -1\n30 9\n", "m.zma, line 2: an impedance magnitude cannot be"},
        {"m.frd", "", "m.frd: the file is empty."},
        {"m.txt", "10 90\n20 91\n30 92\n", "m.txt: not a measurement file"},
        {"gone.frd", nullptr, "Cannot read "},
    };
    for (const Case& c : cases) {
        const fs::path file = m_dir / c.file;
        if (c.bytes)
            std::ofstream(file, std::ios::binary) << c.bytes;
        const fs::path pictures = m_dir / "pictures";
        const fs::path out = m_dir / "out";
        const Outcome o = sim("run " + p.string() + " --out " + out.string() + " --pictures " +
                              pictures.string() + " --overlay " + file.string());
        // A bad --overlay file stops the run with status 2 before either folder is created.
        EXPECT_EQ(o.status, 2) << c.file;
        EXPECT_NE(o.err.find(c.message), std::string::npos) << o.err;
        EXPECT_FALSE(fs::exists(out)) << c.file;
        EXPECT_FALSE(fs::exists(pictures)) << c.file;
        // Removed so the next case of the same name starts without the last case's file.
        fs::remove(file);
    }
    std::ofstream(m_dir / "ok.frd") << "10 90\n20 91\n30 92\n";
    // --overlay without --pictures has nothing to draw into and is refused.
    EXPECT_EQ(
        sim("run --out " + m_dir.string() + " --overlay " + (m_dir / "ok.frd").string()).status,
        2); // nothing to draw into
}
#endif

// ---------------------------------------------------------------------------------------
// fit-driver

class FitDriverCliTest : public CliTest {
protected:
    // A ZMA file of `model` in the test's folder, with noise of its own.
    std::string zma(const std::string& name, const measure::ImpedanceModel& model,
                    unsigned seed = 1) {
        // The seed gives each file noise of its own, so two files of one model are not identical.
        measuretest::CurveOptions options;
        options.seed = seed;
        const fs::path path = m_dir / name;
        std::ofstream(path) << measuretest::ZmaText(measuretest::SampledCurve(model, options));
        return path.string();
    }

    // The value of the line "name=..." of `text`, or "<none>".
    static std::string valueOf(const std::string& text, const std::string& name) {
        const std::vector<std::string> lines = linesStartingWith(text, name + "=");
        return lines.empty() ? "<none>" : lines.front().substr(name.size() + 1);
    }

    const measuretest::SyntheticDriver& m_driver = measuretest::Woofer8;
};

// The printed lines name driver 1's or driver 2's controls in the order of the data sheet,
// and run --set takes every line of a control.
TEST_F(FitDriverCliTest, PrintsControlLinesThatRunSetTakes) {
    // Free air and the same driver with 20 g added, each with different noise.
    const std::string free = zma("free.zma", m_driver.freeAir(), 1);
    const std::string mass = zma("mass.zma", m_driver.withMass(20), 2);
    for (const std::string suffix : {"", "2"}) {
        SCOPED_TRACE("driver " + std::string(suffix.empty() ? "1" : "2"));
        const Outcome o = sim("fit-driver " + free + " --added-mass 20 " + mass + " --sd 220" +
                              (suffix.empty() ? "" : " --driver 2"));
        ASSERT_EQ(o.status, 0) << o.err;
        EXPECT_EQ(o.err, "");
        std::vector<std::string> names;
        std::string sets;
        // An empty prefix takes every line; all names are collected, and the Edit lines become
        // --set arguments for a run.
        for (const std::string& line : linesStartingWith(o.out, "")) {
            names.push_back(line.substr(0, line.find('=')));
            if (line.rfind("Edit", 0) == 0)
                sets += " --set " + line;
        }
        // Driver 2's controls carry the suffix "2"; Qts and RmsError are named the same for both
        // drivers.
        const std::vector<std::string> expected = {
            "EditRdc" + suffix, "Editfs" + suffix,   "EditQes" + suffix,
            "EditQms" + suffix, "EditVas" + suffix,  "EditSd" + suffix,
            "EditZ1k" + suffix, "EditZ10k" + suffix, "Qts",
            "RmsError"};
        EXPECT_EQ(names, expected);
        // The fitted fs must be within 0.5 % of the model's value and Vas within 5 %.
        EXPECT_NEAR(std::stod(valueOf(o.out, "Editfs" + suffix)), m_driver.fs, 0.005 * m_driver.fs);
        EXPECT_NEAR(std::stod(valueOf(o.out, "EditVas" + suffix)), m_driver.Vas,
                    0.05 * m_driver.Vas);
        EXPECT_EQ(valueOf(o.out, "EditSd" + suffix), "220");
        // The printed lines must be accepted by run --set as they stand, with driver 2 switched
        // on.
        const Outcome run = sim("run" + sets + " --set RGTreiber2=2 --format tsv");
        EXPECT_EQ(run.status, 0) << run.err;
    }
}

// --into sets the controls after loading the project, as run --set does, and the save keeps
// driver 1, the other inputs and a section the program does not know.
TEST_F(FitDriverCliTest, IntoWritesTheDriverOfTheProjectAndKeepsTheRest) {
    const fs::path p = project("p.vmx", {{"Hornl\xE4nge=1.2", "Hornl\xE4nge=0.8"}});
    // Appends a section unknown to the program; the save after the fit must keep it.
    std::ofstream(p, std::ios::app) << "[Elsewhere]\r\nKept=yes\r\n";
    // A fit from free air and a 17.5 litre box, written into driver 2 of the project.
    const Outcome o =
        sim("fit-driver " + zma("free.zma", m_driver.freeAir(), 1) + " --box 17.5 " +
            zma("box.zma", m_driver.inBox(17.5), 3) + " --into " + p.string() + " --driver 2");
    ASSERT_EQ(o.status, 0) << o.err;
    const Outcome check = sim("check " + p.string());
    ASSERT_EQ(check.status, 0);
    for (const char* name :
         {"EditRdc2", "Editfs2", "EditQes2", "EditQms2", "EditVas2", "EditZ1k2", "EditZ10k2"})
        EXPECT_EQ(valueOf(check.out, name), valueOf(o.out, name)) << name;
    // Driver 1 and the horn length edited into the project are left as they were.
    EXPECT_EQ(valueOf(check.out, "EditRdc"), "8");
    EXPECT_EQ(valueOf(check.out, "Editl1"), "0.8");
    EXPECT_NE(readFile(p).find("[Elsewhere]\r\nKept=yes\r\n"), std::string::npos);
}

TEST_F(FitDriverCliTest, BadFilesAndArgumentsGiveStatus2AndRefusedFitsStatus4) {
    const std::string free = zma("free.zma", m_driver.freeAir(), 1);
    const std::string again = zma("again.zma", m_driver.freeAir(), 4);
    std::ofstream(m_dir / "bad.zma") << "10 8 0\n20 9 1\n30 x 2\n";
    std::ofstream(m_dir / "spl.frd") << "10 80 0\n20 90 1\n30 91 2\n";
    measuretest::CurveOptions above;
    // A free-air curve sampled from 300 Hz has no resonance peak in range, so the fit is refused
    // with status 4.
    above.fLow = 300; // far above the resonance
    std::ofstream(m_dir / "above.zma")
        << measuretest::ZmaText(measuretest::SampledCurve(m_driver.freeAir(), above));
    // Ends with "/" so file names can be appended directly.
    const std::string dir = m_dir.string() + "/";
    const struct {
        std::string args;
        int status;
        std::string message;
    } cases[] = {
        {"", 2, "needs the free-air impedance"},
        {dir + "bad.zma", 2, "bad.zma, line 3: \"x\" is not a number."},
        {dir + "missing.zma", 2, "Cannot read " + dir + "missing.zma"},
        {dir + "spl.frd", 2, "spl.frd: not an impedance curve"},
        {free + " --added-mass 20", 2, "--added-mass needs GRAMS above 0 and a ZMA file"},
        {free + " --box -3 " + again, 2, "--box needs LITRES above 0"},
        {free + " --added-mass 20 " + again + " --box 10 " + again, 2, "one second measurement"},
        {free + " --sd 2,5", 2, "--sd needs"},
        {free + " --driver 3", 2, "--driver is 1 or 2"},
        {free + " --into " + dir + "none.vmx", 2, "cannot read project"},
        {free + " --added-mass 20 " + dir + "bad.zma", 2, "bad.zma, line 3"},
        {dir + "above.zma", 4, "above.zma: no resonance peak inside the measured range"},
        {free + " --added-mass 20 " + again + " --sd 220", 4,
         "again.zma: the resonance did not move down with the added mass"},
    };
    for (const auto& c : cases) {
        const Outcome o = sim("fit-driver " + c.args);
        EXPECT_EQ(o.status, c.status) << c.args;
        EXPECT_NE(o.err.find(c.message), std::string::npos) << c.args << "\n" << o.err;
        // Failing calls print nothing on stdout, so no partial control lines can be taken as a
        // result.
        EXPECT_EQ(o.out, "") << c.args;
    }
    // Without Sd, everything but Vas is printed, and a note says what Vas needs.
    const Outcome noSd =
        sim("fit-driver " + free + " --added-mass 20 " + zma("mass.zma", m_driver.withMass(20)));
    EXPECT_EQ(noSd.status, 0);
    EXPECT_EQ(valueOf(noSd.out, "EditVas"), "<none>");
    EXPECT_NE(valueOf(noSd.out, "Editfs"), "<none>");
    EXPECT_NE(noSd.err.find("Vas needs the cone area: add --sd CM2 (Mms = "), std::string::npos)
        << noSd.err;
}

// The x [m] and A [cm²] columns of contour.txt.
std::vector<std::pair<double, double>> contourAreas(const std::string& table) {
    // After the header, each line's first two whitespace-separated numbers are x and A; lines that
    // do not start with two numbers are skipped.
    std::vector<std::pair<double, double>> rows;
    std::istringstream lines(table);
    std::string line;
    std::getline(lines, line); // the header
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        double x = 0, A = 0;
        if (fields >> x >> A)
            rows.emplace_back(x, A);
    }
    return rows;
}

// The (x, y) points of the SVG element with id="horn-wall".
std::vector<std::pair<double, double>> svgWallPoints(const std::string& svg) {
    // Takes the first "points" attribute after the id, up to its closing quote ("points=\"" is 8
    // bytes), and splits each whitespace-separated "x,y" pair at its comma. A missing id or
    // attribute gives an empty list.
    std::vector<std::pair<double, double>> points;
    const size_t id = svg.find("id=\"horn-wall\"");
    const size_t start = svg.find("points=\"", id);
    if (id == std::string::npos || start == std::string::npos)
        return points;
    std::istringstream list(svg.substr(start + 8, svg.find('"', start + 8) - start - 8));
    std::string pair;
    while (list >> pair) {
        const size_t comma = pair.find(',');
        points.emplace_back(std::stod(pair.substr(0, comma)), std::stod(pair.substr(comma + 1)));
    }
    return points;
}

#ifdef VELMORA_WITH_PICTURES
TEST_F(CliTest, PlansWriteTheFourFilesWithTheWallOfTheContourList) {
    const fs::path p = project("p.vmx", {});
    ASSERT_EQ(sim("run " + p.string() + " --out " + (m_dir / "run").string()).status, 0);
    // Under a locale with a decimal comma the files keep their points.
    const fs::path plan = m_dir / "plan";
    const Outcome o =
        sim("plans " + p.string() + " --out " + plan.string() + " --width 400 --board 19",
            "LC_ALL=de_DE.UTF-8 ");
    ASSERT_EQ(o.status, 0) << o.err;
    for (const char* name : {"horn.svg", "horn.pdf", "horn.dxf", "cutlist.csv"})
        EXPECT_GT(fs::file_size(plan / name), 0u) << name;

    // The wall at each line of the contour list: A / W / 2.
    const auto wall = svgWallPoints(readFile(plan / "horn.svg"));
    // 2001 points: the wall is sampled in 2000 equal steps along the horn, and the last point's x
    // (mm) gives the length.
    ASSERT_EQ(wall.size(), 2001u);
    const double lengthM = wall.back().first / 1000;
    const auto areas = contourAreas(readFile(m_dir / "run" / "contour.txt"));
    ASSERT_GT(areas.size(), 10u);
    for (const auto& [x, A] : areas) {
        // The contour row's x gives the nearest wall sample: round(x / length · 2000).
        const size_t i = static_cast<size_t>(std::lround(x / lengthM * 2000));
        ASSERT_LT(i, wall.size());
        EXPECT_NEAR(wall[i].first, x * 1000, 0.6) << x; // the list rounds x to 1 mm
        // A in cm² times 100 is mm², divided by the 400 mm width and by 2 for one wall; e.g. 200
        // cm² gives 20000 / 400 / 2 = 25 mm.
        EXPECT_NEAR(wall[i].second, A * 100 / 400 / 2, 0.5) << x;
    }
    // The cut list carries the width and board thickness with one decimal each.
    EXPECT_NE(readFile(plan / "cutlist.csv").find(",400.0,19.0,"), std::string::npos);

    // Without --width, the mouth width of the project (EditB, cm).
    const Outcome check = sim("check " + p.string());
    const size_t at = check.out.find("\nEditB=");
    ASSERT_NE(at, std::string::npos);
    // "\nEditB=" is 7 bytes; the number after it is the mouth width in cm, used as the default
    // section width in mm (× 10).
    const double mouthCm = std::stod(check.out.substr(at + 7));
    ASSERT_EQ(sim("plans " + p.string() + " --out " + (m_dir / "default").string()).status, 0);
    const auto defaultWall = svgWallPoints(readFile(m_dir / "default" / "horn.svg"));
    ASSERT_FALSE(defaultWall.empty());
    EXPECT_NEAR(defaultWall.front().second, areas.front().second * 100 / (mouthCm * 10) / 2, 0.01);

    // An output folder that cannot be made.
    std::ofstream(m_dir / "file") << "x";
    const std::string blocked = (m_dir / "file" / "plan").string();
    // The output folder cannot be created through a regular file; the refusal has status 2 and
    // names the path.
    const Outcome refused = sim("plans " + p.string() + " --out " + blocked);
    EXPECT_EQ(refused.status, 2);
    EXPECT_NE(refused.err.find(blocked), std::string::npos) << refused.err;
}
#endif

TEST_F(CliTest, PlansRefuseBadArgumentsAndProjectsTheCheckRefuses) {
    const std::string p = project("p.vmx", {}).string();
    const std::string out = " --out " + (m_dir / "plan").string();
    // Each bad call: its arguments after "plans", the status and the start of the message; none
    // may create the plan folder.
    const struct {
        std::string args;
        int status;
        std::string message;
    } cases[] = {
        {p + out + " --section oval", 2, "unknown section 'oval' (rect, square or round)"},
        {p + out + " --width 0", 2, "--width is the section's width in mm, above 0"},
        {p + out + " --width 12x", 2, "--width is the section's width in mm, above 0"},
        {p + out + " --board -1", 2, "--board is the board thickness in mm, 0 or more"},
        {p + out + " --paper a3", 2, "unknown paper 'a3' (a4 or letter)"},
        {p, 2, "plans needs --out DIR"},
        {out, 2, "plans needs a PROJECT.vmx"},
        {(m_dir / "none.vmx").string() + out, 2, "cannot read project"},
        // Driver 1 beyond the end of the horn.
        {project("bad.vmx", {{"SP=0", "SP=2"}}).string() + out, 3,
         "Input Position driver1 not allowed!"},
    };
    for (const auto& c : cases) {
        const Outcome o = sim("plans " + c.args);
        EXPECT_EQ(o.status, c.status) << c.args;
        EXPECT_NE(o.err.find(c.message), std::string::npos) << c.args << "\n" << o.err;
        // Neither bad arguments nor a project refused by the check may create the output folder.
        EXPECT_FALSE(fs::exists(m_dir / "plan")) << c.args;
    }
}

} // namespace
