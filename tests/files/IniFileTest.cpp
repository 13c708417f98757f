// Tests of the INI reader and writer: matching, value rules, in-place writes, robustness, saving.
#include "IniFile.h"
#include "TempFolder.h"
#include "Windows1252.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace files {
namespace {

using test::readBytes;
using test::TempFolder;
using test::writeBytes;

// Windows-1252 bytes of a text written as UTF-8 in this source.
std::string cp1252(const std::string& utf8) {
    // Source literals are UTF-8, but the reader folds and compares umlauts only as single
    // Windows-1252 bytes, so test files that hold umlauts go through this conversion before they
    // are parsed.
    return engine::Utf8ToWindows1252(utf8);
}

// Builds the reader from memory through setContent, so the read and write cases need no file on
// disk; each call gives a fresh object, so no state passes from one case to the next.
IniFile fromBytes(const std::string& bytes) {
    IniFile ini;
    ini.setContent(bytes);
    return ini;
}

// One row of the read table: a label for the trace, the raw file bytes, the section and key looked
// up, and the UTF-8 result, where "default" marks a lookup that found no entry.
struct ReadCase {
    const char* name;
    std::string file; // Windows-1252 bytes
    const char* section;
    const char* key;
    const char* expected;
};

TEST(IniFileRead, MatchingAndValueRules) {
    // The NUL case passes its length, 20, to the string constructor because a plain literal would
    // end at the embedded NUL: 6 bytes of "[Horn]", 2 of CR LF, 5 of "Info=", 2 of "ab", the NUL,
    // 2 of "cd" and a final CR LF. In "only the first of two sections" the second header also
    // matches in another case, yet the lookup stays in the first section and returns the default.
    const ReadCase cases[] = {
        {"plain", "[Horn]\r\nKontur=3\r\n", "Horn", "Kontur", "3"},
        {"section and key in other case", "[HORN]\r\nkontur=3\r\n", "horn", "KONTUR", "3"},
        {"umlaut folded", cp1252("[Horn]\r\nHALSFLÄCHE=50\r\n"), "Horn", "Halsfläche", "50"},
        {"umlaut in UTF-8 does not match",
         "[Horn]\r\nHalsfl\xC3\xA4"
         "che=50\r\n",
         "Horn", "Halsfläche", "default"},
        {"LF line ends", "[Horn]\nKontur=3\nTyp=2\n", "Horn", "Typ", "2"},
        {"blanks around key and value", "  [ Horn ]  \r\n  Kontur  =  3 \t\r\n", "Horn", "Kontur",
         "3"},
        {"inner blanks kept", "[Horn]\r\nInfo=  a  b  \r\n", "Horn", "Info", "a  b"},
        {"double quotes removed", "[Horn]\r\nInfo=\"  a  \"\r\n", "Horn", "Info", "  a  "},
        {"single quotes removed", "[Horn]\r\nInfo='a'\r\n", "Horn", "Info", "a"},
        {"one pair only", "[Horn]\r\nInfo=\"\"a\"\"\r\n", "Horn", "Info", "\"a\""},
        {"unmatched quotes kept", "[Horn]\r\nInfo=\"a'\r\n", "Horn", "Info", "\"a'"},
        {"single quote character kept", "[Horn]\r\nInfo=\"\r\n", "Horn", "Info", "\""},
        {"empty value is not the default", "[Horn]\r\nInfo=\r\n", "Horn", "Info", ""},
        {"equals sign in value", "[Horn]\r\nInfo=a=b\r\n", "Horn", "Info", "a=b"},
        {"line without equals is no entry", "[Horn]\r\nInfo\r\n", "Horn", "Info", "default"},
        {"first of two keys wins", "[Horn]\r\nInfo=1\r\ninfo=2\r\n", "Horn", "Info", "1"},
        {"only the first of two sections", "[Horn]\r\nA=1\r\n[horn]\r\nInfo=2\r\n", "Horn", "Info",
         "default"},
        {"key of another section", "[Horn]\r\nA=1\r\n[ET]\r\nInfo=2\r\n", "Horn", "Info",
         "default"},
        {"entry before any section", "Info=1\r\n[Horn]\r\n", "Horn", "Info", "default"},
        {"header without bracket is no header", "[Horn]\r\n[ET\r\nInfo=2\r\n", "Horn", "Info", "2"},
        {"byte order mark before first header", "\xEF\xBB\xBF[Horn]\r\nInfo=2\r\n", "Horn", "Info",
         "2"},
        {"Windows-1252 value to UTF-8", "[Horn]\r\nInfo=\x80 \xB0\r\n", "Horn", "Info", "€ °"},
        {"value cut at NUL", std::string("[Horn]\r\nInfo=ab\0cd\r\n", 20), "Horn", "Info", "ab"},
        {"last line without line break", "[Horn]\r\nInfo=7", "Horn", "Info", "7"},
    };
    for (const ReadCase& c : cases) {
        // SCOPED_TRACE adds the case label to every failure in this loop body, so a failing row
        // can be told from the others.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(fromBytes(c.file).readString(c.section, c.key, "default"), c.expected);
    }
}

TEST(IniFileRead, LongValueIsCutAt2047Characters) {
    const std::string longValue(10000, 'x');
    // The 10 000-character section header and key before the entry show that overlong names do not
    // stop the scan; the key is written in lower case and asked for in upper case.
    const IniFile ini = fromBytes("[" + std::string(10000, 's') + "]\r\n[A]\r\n" +
                                  std::string(10000, 'k') + "=1\r\nK=" + longValue + "\r\n");
    // Only the first IniFile::MaxValueLength characters of the 10 000 come back.
    EXPECT_EQ(ini.readString("A", "K", ""), std::string(IniFile::MaxValueLength, 'x'));
    EXPECT_EQ(ini.readString("A", std::string(10000, 'K'), ""), "1");
    // The cut run of letters is no number, so readInteger falls back to 5.
    EXPECT_EQ(ini.readInteger("A", "K", 5), 5);
}

TEST(IniFileRead, Integers) {
    // Besides signed decimals the reader takes 0x or 0X hex and $ hex with a sign before the $;
    // hex is read as a 32-bit pattern, so 0xFFFFFFFF gives -1, while a decimal beyond the int
    // range, an empty text, a fraction, trailing letters, a bare prefix or an inner blank give the
    // default 99.
    const std::pair<const char*, int> cases[] = {
        {"12", 12},
        {"-7", -7},
        {"+3", 3},
        {"0x1F", 31},
        {"0X1f", 31},
        {"$ff", 255},
        {"-$10", -16},
        {"0xFFFFFFFF", -1},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"2147483648", 99},
        {"0x100000000", 99},
        {"", 99},
        {"2.5", 99},
        {"12abc", 99},
        {"abc", 99},
        {"0x", 99},
        {"$", 99},
        {"-", 99},
        {"1 2", 99},
        {" 5 ", 5},
        {"\"5\"", 5},
    };
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(text);
        // Each case becomes the two lines "[S]" and "K=<text>"; " 5 " and "\"5\"" read as 5
        // because blanks around a value and one quote pair are removed before the number is
        // parsed, as in the read table.
        const IniFile ini = fromBytes(std::string("[S]\r\nK=") + text + "\r\n");
        EXPECT_EQ(ini.readInteger("S", "K", 99), expected);
    }
    // Empty content has no section at all, so the default -4 comes back.
    EXPECT_EQ(fromBytes("").readInteger("S", "K", -4), -4);
}

TEST(IniFileRead, Booleans) {
    // A boolean is read as an integer: a nonzero value such as "-3" is true, zero, also written
    // "0x0", is false, and text that is no integer, even "yes", "true" or the empty value, gives
    // the default unchanged.
    const std::tuple<const char*, bool, bool> cases[] = {
        // text, default, expected
        {"0", true, false},  {"1", false, true},    {"-3", false, true}, {"0x0", true, false},
        {"yes", true, true}, {"yes", false, false}, {"", true, true},    {"true", false, false},
    };
    for (const auto& [text, fallback, expected] : cases) {
        SCOPED_TRACE(text);
        const IniFile ini = fromBytes(std::string("[S]\r\nK=") + text + "\r\n");
        EXPECT_EQ(ini.readBool("S", "K", fallback), expected);
    }
}

TEST(IniFileWrite, ReplacesInPlaceAddsAfterLastEntryAndAppendsSections) {
    // The file mixes LF line ends, a comment, a blank-padded key in a lower-case section, an
    // unknown section and a second section that also matches "Horn".
    IniFile ini = fromBytes(cp1252("; a comment\n"
                                   "[horn]\n"
                                   "  kontur = 3\n"
                                   "Old=key\n"
                                   "\n"
                                   "[Unknown]\n"
                                   "Something=else\n"
                                   "[Horn]\n"
                                   "Second=section\n"));
    ini.writeInteger("Horn", "Kontur", 5);
    ini.writeString("Horn", "Halsfläche", "50");
    ini.writeString("Horn", "Info", "x");
    ini.writeString("Spannung", "Volt", "2.83");
    ini.writeBool("Spannung", "Flag", true);
    ini.writeString("Horn", "Info", "y"); // a second write of an added key
    // The Kontur line is rewritten in place under the file's spelling "kontur" and loses its
    // blanks; the new keys follow "Old=key", the last entry of the first matching section, ahead
    // of its empty line; the second [Horn] is left alone; the new section goes at the end after an
    // empty line; writeBool writes 1; every line now ends in CR LF.
    EXPECT_EQ(ini.content(), cp1252("; a comment\r\n"
                                    "[horn]\r\n"
                                    "kontur=5\r\n"
                                    "Old=key\r\n"
                                    "Halsfläche=50\r\n"
                                    "Info=y\r\n"
                                    "\r\n"
                                    "[Unknown]\r\n"
                                    "Something=else\r\n"
                                    "[Horn]\r\n"
                                    "Second=section\r\n"
                                    "\r\n"
                                    "[Spannung]\r\n"
                                    "Volt=2.83\r\n"
                                    "Flag=1\r\n"));
    // The written key reads back from memory, without a save, with section and key given in
    // another case.
    EXPECT_EQ(ini.readString("HORN", "halsfläche", ""), "50");
    EXPECT_EQ(ini.readInteger("Horn", "Kontur", 0), 5);
}

TEST(IniFileWrite, SectionWithoutEntriesAndFileWithoutFinalLineBreak) {
    // Section A has no entries, so its new key goes right after its header; the last line of B has
    // no line break, which the write must add before Y.
    IniFile empty = fromBytes("[A]\r\n[B]\r\nX=1");
    empty.writeString("A", "K", "v");
    empty.writeString("B", "Y", "2");
    EXPECT_EQ(empty.content(), "[A]\r\nK=v\r\n[B]\r\nX=1\r\nY=2\r\n");

    IniFile fresh;
    fresh.writeString("S", "K", "v");
    // Content that was empty gains only the header and the entry, with no empty line in front.
    EXPECT_EQ(fresh.content(), "[S]\r\nK=v\r\n");
}

TEST(IniFileWrite, RemovedKeysLoseTheirLinesAndReadAsDefault) {
    IniFile ini = fromBytes("[S]\r\nA=1\r\n; note\r\nB=2\r\nC=3\r\n[T]\r\nD=4\r\n");
    // removeKey matches without regard to case and is true only when a line was removed; a second
    // removal, an unknown key or an unknown section give false.
    EXPECT_TRUE(ini.removeKey("s", "b"));
    EXPECT_FALSE(ini.removeKey("S", "B")); // gone already
    EXPECT_FALSE(ini.removeKey("S", "Z"));
    EXPECT_FALSE(ini.removeKey("None", "A"));
    // Once removed, a key reads as the default again, while the comment line beside it stays.
    EXPECT_EQ(ini.readString("S", "B", "default"), "default");
    // A key added and removed again leaves no line, nor does a section made only for it.
    ini.writeString("S", "E", "5");
    EXPECT_TRUE(ini.removeKey("S", "E"));
    ini.writeString("U", "F", "6");
    EXPECT_TRUE(ini.removeKey("U", "F"));
    EXPECT_EQ(ini.content(), "[S]\r\nA=1\r\n; note\r\nC=3\r\n[T]\r\nD=4\r\n");
    // Written again, a removed key of the file is back in its place.
    ini.writeString("S", "B", "7");
    EXPECT_EQ(ini.content(), "[S]\r\nA=1\r\n; note\r\nB=7\r\nC=3\r\n[T]\r\nD=4\r\n");
}

TEST(IniFileWrite, WrittenValuesReadBackUnchanged) {
    // Every value goes to the same key S/K, so each case replaces the line of the one before.
    const std::pair<const char*, const char*> cases[] = {
        // value written, value read
        {"8", "8"},
        {"Hörner € °", "Hörner € °"},
        {"  leading", "  leading"},
        {"trailing  ", "trailing  "},
        {"'single'", "'single'"},
        {"\"double\"", "\"double\""},
        {"\"", "\""},
        {"a=b", "a=b"},
        {"", ""},
        {"two\r\nlines", "two  lines"}, // a value cannot span lines: no key can be smuggled in
        {"x\n[Lautsprecher]", "x [Lautsprecher]"},
    };
    // In the two line-break cases CR and LF each read back as one blank: "two\r\nlines" gives two
    // blanks, "x\n[Lautsprecher]" gives one.
    IniFile ini;
    for (const auto& [written, expected] : cases) {
        ini.writeString("S", "K", written);
        // Each case is checked in the object that wrote it and in a fresh reader of its content,
        // so a value that only survives in memory would show.
        const IniFile reread = fromBytes(ini.content());
        SCOPED_TRACE(written);
        EXPECT_EQ(ini.readString("S", "K", "default"), expected);
        EXPECT_EQ(reread.readString("S", "K", "default"), expected);
        // No case may create a section of its own, whatever text the value carried.
        EXPECT_EQ(reread.readString("Lautsprecher", "K", "none"), "none");
    }
    ini.writeString("S", "K", "ä");
    // After all cases the content holds only the section and its single replaced line, and ä is
    // stored as the one Windows-1252 byte E4.
    EXPECT_EQ(ini.content(), "[S]\r\nK=\xE4\r\n");
}

// Gives each disk test its own temporary folder, made before the test body runs and removed after
// it.
class IniFileOnDisk : public ::testing::Test {
protected:
    TempFolder folder;
};

TEST_F(IniFileOnDisk, MissingFileReadsEmptyWithoutError) {
    IniFile ini;
    // A missing file is no error: load returns an empty message and leaves the content empty.
    EXPECT_EQ(ini.load(folder.file("missing.ini")), "");
    EXPECT_EQ(ini.content(), "");
    // A missing folder on the path is treated the same way.
    EXPECT_EQ(ini.load(folder.file("no/such/folder/x.ini")), "");
}

TEST_F(IniFileOnDisk, FolderReadsEmptyWithError) {
    IniFile ini;
    ini.setContent("[S]\r\nK=1\r\n");
    // A folder cannot be read as a file; the error names the path and the content held before is
    // dropped, so the earlier entry reads as the default.
    const std::string error = ini.load(folder.path().string());
    EXPECT_NE(error.find(folder.path().string()), std::string::npos) << error;
    EXPECT_EQ(ini.readString("S", "K", "default"), "default");
}

TEST_F(IniFileOnDisk, BinaryJunkAndTruncatedFileLoadWithoutHarm) {
    // Deterministic junk over all byte values, rich in the characters the reader looks for.
    std::string junk;
    // A linear congruential generator with a fixed seed gives the same 1 048 576 bytes on every
    // run; bits 16 to 23 of the state make each byte.
    unsigned state = 12345;
    for (int i = 0; i < (1 << 20); ++i) {
        state = state * 1103515245u + 12345u;
        const unsigned byte = (state >> 16) & 0xFF;
        // Bytes below 14 are replaced by one of the 14 characters of the string, so brackets,
        // equals signs, line ends, quotes, blanks, NUL and number prefixes turn up often.
        junk.push_back(byte < 14 ? "[]=\n\r\"' \t\0;$0x"[byte] : static_cast<char>(byte));
    }
    // The leading LF puts the header on its own line whatever the junk ended with.
    junk += "\n[Horn]\nKontur=4\n";
    writeBytes(folder.file("junk.ini"), junk);
    IniFile ini;
    EXPECT_EQ(ini.load(folder.file("junk.ini")), "");
    EXPECT_EQ(ini.readInteger("Horn", "Kontur", 0), 4);
    // Writing, saving and loading into a fresh object shows that a save after the junk still gives
    // a readable file.
    ini.writeString("Horn", "Kontur", "5");
    EXPECT_EQ(ini.save(folder.file("junk.ini")), "");
    IniFile again;
    again.load(folder.file("junk.ini"));
    EXPECT_EQ(again.readInteger("Horn", "Kontur", 0), 5);

    // The last line "Inf" has no equals sign, so it is no entry and its key reads as the default.
    writeBytes(folder.file("cut.ini"), "[Horn]\r\nKontur=3\r\nInf");
    ini.load(folder.file("cut.ini"));
    EXPECT_EQ(ini.readInteger("Horn", "Kontur", 0), 3);
    EXPECT_EQ(ini.readString("Horn", "Inf", "default"), "default");
}

TEST_F(IniFileOnDisk, LargeFileIsReadInOnePass) {
    // 100 MB: a long first section, a block of empty lines, and the sections asked for at the
    // end. Every lookup scans the file at most once, so this stays linear in the file size.
    std::string bytes = "[Big]\r\n";
    // Each line is 50 bytes (8 for "SomeKey=", 40 letters, 2 for CR LF), so the loop stops after 1
    // 600 000 lines, at 80 000 007 bytes.
    const std::string line = "SomeKey=" + std::string(40, 'v') + "\r\n";
    while (bytes.size() < 80'000'000)
        bytes += line;
    bytes.append(20'000'000, '\n');
    bytes += "[Horn]\r\nKontur=6\r\n[ET]\r\nLET=0.5\r\n";
    writeBytes(folder.file("big.ini"), bytes);
    IniFile ini;
    EXPECT_EQ(ini.load(folder.file("big.ini")), "");
    EXPECT_EQ(ini.readInteger("Horn", "Kontur", 0), 6);
    EXPECT_EQ(ini.readString("ET", "LET", ""), "0.5");
    // Of the 1 600 000 equal keys the first one is returned.
    EXPECT_EQ(ini.readString("Big", "SomeKey", ""), std::string(40, 'v'));
    EXPECT_EQ(ini.readString("Missing", "Key", "default"), "default");
    ini.writeString("Horn", "Kontur", "2");
    // Replacing "6" by "2" keeps the length, and each of the 20 000 000 bare LF lines gains a CR,
    // so the content grows by exactly that count.
    EXPECT_EQ(ini.content().size(), bytes.size() + 20'000'000); // empty lines now end in CR LF
}

TEST_F(IniFileOnDisk, SaveReplacesFileAndKeepsItsPermissions) {
    const std::string path = folder.file("p.ini");
    writeBytes(path, "[S]\nK=1\n");
    ::chmod(path.c_str(), 0640);
    IniFile ini;
    ASSERT_EQ(ini.load(path), "");
    ini.writeString("S", "K", "2");
    EXPECT_EQ(ini.save(path), "");
    // The saved file has CR LF line ends though the old one had LF.
    EXPECT_EQ(readBytes(path), "[S]\r\nK=2\r\n");
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    // The mask 07777 keeps the permission bits together with the set-id and sticky bits, so the
    // mode must be exactly 0640.
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    // No temporary file is left beside it.
    int entries = 0;
    // After the save the folder must hold p.ini alone.
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder.path()))
        ++entries;
    EXPECT_EQ(entries, 1);
}

TEST_F(IniFileOnDisk, SaveThroughSymbolicLinkWritesTheTarget) {
    const std::string target = folder.file("target.ini");
    const std::string link = folder.file("link.ini");
    writeBytes(target, "[S]\r\nK=1\r\n");
    std::filesystem::create_symlink(target, link);
    IniFile ini;
    ini.load(link);
    ini.writeString("S", "K", "2");
    EXPECT_EQ(ini.save(link), "");
    // The link itself stays a link; the new content reaches the file it points to.
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(readBytes(target), "[S]\r\nK=2\r\n");
}

TEST_F(IniFileOnDisk, SaveFailuresNameTheFileAndLeaveItIntact) {
    IniFile ini;
    ini.writeString("S", "K", "new");

    // A path through a regular file cannot be created (the tests may run as root, so
    // permissions alone would not stop the write).
    writeBytes(folder.file("file-as-dir"), "x");
    const std::string throughFile = folder.file("file-as-dir") + "/p.ini";
    std::string error = ini.save(throughFile);
    EXPECT_NE(error.find(throughFile), std::string::npos) << error;

    // A device is never replaced.
    error = ini.save("/dev/full");
    EXPECT_NE(error.find("/dev/full"), std::string::npos) << error;
    // The save fails with a message naming the device, and the device is still a character file
    // afterwards.
    EXPECT_TRUE(std::filesystem::is_character_file("/dev/full"));

    // A folder is never replaced.
    std::filesystem::create_directory(folder.file("sub"));
    error = ini.save(folder.file("sub"));
    EXPECT_NE(error.find(folder.file("sub")), std::string::npos) << error;
    EXPECT_TRUE(std::filesystem::is_directory(folder.file("sub")));

    // A read-only file stays as it is.
    const std::string readOnly = folder.file("read-only.ini");
    writeBytes(readOnly, "[S]\r\nK=old\r\n");
    ::chmod(readOnly.c_str(), 0444);
    error = ini.save(readOnly);
    EXPECT_NE(error.find(readOnly), std::string::npos) << error;
    EXPECT_EQ(readBytes(readOnly), "[S]\r\nK=old\r\n");
}

// A save that was killed leaves its temporary file beside the project; the next save of the
// project removes it, but not the temporary file of a process that is still running.
TEST_F(IniFileOnDisk, SaveRemovesTheTemporaryFilesOfEndedProcesses) {
    // The child ends at once and waitpid collects it, so its process number belongs to a process
    // that has ended.
    const pid_t ended = ::fork();
    if (ended == 0)
        ::_exit(0);
    ASSERT_GT(ended, 0);
    ::waitpid(ended, nullptr, 0);
    // Temporary files are named by a dot, the file name, ".tmp", a process number and "-0"; this
    // one carries the ended child's number and holds cut-off content.
    const std::string leftover = folder.file(".p.ini.tmp" + std::to_string(ended) + "-0");
    // The parent of the test process is still running, so the file with its number must survive
    // the save.
    const std::string running = folder.file(".p.ini.tmp" + std::to_string(::getppid()) + "-0");
    writeBytes(leftover, "[S]\r\nK=ha");
    writeBytes(running, "[S]\r\n");
    IniFile ini;
    ini.writeString("S", "K", "1");
    EXPECT_EQ(ini.save(folder.file("p.ini")), "");
    EXPECT_FALSE(std::filesystem::exists(leftover));
    EXPECT_TRUE(std::filesystem::exists(running));
    // The project holds the new content despite the leftovers beside it.
    EXPECT_EQ(readBytes(folder.file("p.ini")), "[S]\r\nK=1\r\n");
}

TEST_F(IniFileOnDisk, MediumFullDuringSaveLeavesOldFile) {
    // A file size limit makes the write fail part-way, as a full medium would.
    const std::string path = folder.file("p.ini");
    writeBytes(path, "[S]\r\nK=old\r\n");
    IniFile ini;
    ini.load(path);
    // The two values of 2000 characters make the content longer than the 1024-byte limit set
    // below.
    ini.writeString("S", "K", std::string(2000, 'n'));
    ini.writeString("S", "L", std::string(2000, 'n'));

    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit small = saved;
    small.rlim_cur = 1024;
    // Past the limit the kernel sends SIGXFSZ, which by default ends the process; ignoring it lets
    // the write fail with an error instead.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const std::string error = ini.save(path);
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_NE(error.find(path), std::string::npos) << error;
    EXPECT_EQ(readBytes(path), "[S]\r\nK=old\r\n");
    int entries = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder.path()))
        ++entries;
    EXPECT_EQ(entries, 1); // the temporary file is gone
}

} // namespace
} // namespace files
