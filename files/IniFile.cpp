// Private-profile ("INI") file of named sections with key=value lines, in Windows-1252 bytes.
#include "IniFile.h"

#include "SafeWrite.h"
#include "Windows1252.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <limits>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace files {

namespace {

constexpr std::size_t npos = std::string::npos;

// Letter case folding as Windows compares profile names in code page 1252.
unsigned char foldByte(unsigned char c) {
    // Only ASCII letters, the Latin-1 capitals and four single bytes change, so two names compare
    // equal exactly when their folded bytes do; for example 'A' (0x41) becomes 'a' (0x61).
    if (c >= 'A' && c <= 'Z')
        return static_cast<unsigned char>(c + 32);
    // 0xC0..0xDE map 32 higher onto their small letters (Ä 0xC4 becomes ä 0xE4); 0xD7 is skipped
    // because 0xF7 is the division sign, not a letter.
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) // À..Þ except ×
        return static_cast<unsigned char>(c + 32);
    switch (c) {
    case 0x8A: // Š
    case 0x8C: // Œ
    case 0x8E: // Ž
        // These capitals sit 16 below their small letters: Š 0x8A becomes š 0x9A.
        return static_cast<unsigned char>(c + 16);
    case 0x9F: // Ÿ
        return 0xFF;
    default:
        return c;
    }
}

// Every section name and key goes through this before it is compared or used as a map key, so
// lookups ignore letter case in Windows-1252 bytes.
std::string fold(std::string_view bytes) {
    std::string out(bytes);
    for (char& c : out)
        c = static_cast<char>(foldByte(static_cast<unsigned char>(c)));
    return out;
}

// Blanks that the profile functions drop around names and values (0x1A is the old
// end-of-file mark).
bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f' || c == '\x1A';
}

std::string_view trim(std::string_view text) {
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

bool isQuote(char c) {
    return c == '"' || c == '\'';
}

// A line of the file split into what it means.
struct ParsedLine {
    enum class Kind { Other, Header, Entry } kind = Kind::Other;
    std::string_view name;  // section name or key, blanks removed
    std::string_view value; // entry value as it stands after "=", blanks removed
};

// A header is the text between '[' and the first ']', and anything after the ']' is ignored; any
// other line is split at its first '=', so a value may itself contain '='. Lines with neither, and
// a '[' without ']', are Kind::Other and are copied unchanged by content().
ParsedLine parseLine(std::string_view line, bool atFileStart) {
    // The byte order mark is only skipped on the line that starts at offset 0; callers pass
    // lineBegin() == 0 for that.
    if (atFileStart && line.substr(0, 3) == "\xEF\xBB\xBF") // UTF-8 byte order mark
        line.remove_prefix(3);
    line = trim(line);
    ParsedLine parsed;
    if (line.empty())
        return parsed;
    if (line.front() == '[') {
        const std::size_t close = line.find(']');
        if (close != npos) {
            parsed.kind = ParsedLine::Kind::Header;
            // "[]" gives close == 1 and so an empty section name.
            parsed.name = trim(line.substr(1, close - 1));
        }
        return parsed;
    }
    const std::size_t equals = line.find('=');
    if (equals != npos) {
        parsed.kind = ParsedLine::Kind::Entry;
        parsed.name = trim(line.substr(0, equals));
        parsed.value = trim(line.substr(equals + 1));
    }
    return parsed;
}

// Walks the lines of a byte buffer: a line ends at LF; a CR before the LF is not part of it.
class LineCursor {
public:
    // The cursor only sees bytes in [begin, end), so a section's body can be walked without
    // running into the next header.
    LineCursor(std::string_view text, std::size_t begin, std::size_t end)
        : m_text(text), m_pos(begin), m_end(end) {}

    bool next() {
        if (m_pos >= m_end)
            return false;
        m_lineBegin = m_pos;
        const void* found = std::memchr(m_text.data() + m_pos, '\n', m_end - m_pos);
        const std::size_t lf =
            found ? static_cast<std::size_t>(static_cast<const char*>(found) - m_text.data())
                  : m_end;
        std::size_t stop = lf;
        // Only a CR directly before the LF, or before `end` on an unterminated last line, is
        // dropped: "a=1\r\n" gives the line "a=1".
        if (stop > m_lineBegin && m_text[stop - 1] == '\r')
            --stop;
        m_line = m_text.substr(m_lineBegin, stop - m_lineBegin);
        // After a final LF the position equals m_end, so a file ending in a line break yields no
        // extra empty line, and an empty buffer yields no line at all.
        m_pos = lf < m_end ? lf + 1 : m_end;
        return true;
    }

    std::string_view line() const { return m_line; }
    // Line start offsets are the stable identity of a line: entries store them and content()
    // matches replacements against them.
    std::size_t lineBegin() const { return m_lineBegin; }
    std::size_t nextBegin() const { return m_pos; }

private:
    std::string_view m_text;
    std::size_t m_pos;
    std::size_t m_end;
    std::size_t m_lineBegin = 0;
    std::string_view m_line;
};

// The text a value reads as: quotes removed, cut at a NUL (the Windows functions return a C
// string) and at the maximum length.
std::string_view readableValue(std::string_view value) {
    // Quotes are removed only in matching pairs: 'a' reads as a, but "a' keeps both quotes.
    if (value.size() >= 2 && isQuote(value.front()) && value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    const std::size_t nul = value.find('\0');
    if (nul != npos)
        value = value.substr(0, nul);
    // The length cut applies after the quotes are gone, so it counts only the readable text.
    if (value.size() > IniFile::MaxValueLength)
        value = value.substr(0, IniFile::MaxValueLength);
    return value;
}

// Windows-1252 text of a value so that reading it gives `value` back (up to the length limit).
std::string writableValue(std::string_view utf8) {
    // Line breaks become spaces so that the value stays on its one line. Quotes are added when
    // trim() would eat a blank at either end, or when the value itself looks quoted and
    // readableValue would strip it: " x" is stored as "" x"", and 'a' as "'a'", both reading back
    // unchanged.
    std::string bytes = engine::Utf8ToWindows1252(utf8);
    for (char& c : bytes) {
        if (c == '\r' || c == '\n')
            c = ' ';
    }
    const bool blankAtEnd = !bytes.empty() && (isBlank(bytes.front()) || isBlank(bytes.back()));
    const bool quoted =
        bytes.size() >= 2 && isQuote(bytes.front()) && bytes.back() == bytes.front();
    if (blankAtEnd || quoted)
        return '"' + bytes + '"';
    return bytes;
}

// Parses an integer the way the profile functions of the original platform do.
std::optional<int> parseInteger(std::string_view text) {
    // The sign comes before the base prefix, so "-0x10" gives -16.
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    int base = 10;
    if (text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        base = 16;
        text.remove_prefix(2);
    } else if (!text.empty() && text[0] == '$') {
        base = 16;
        text.remove_prefix(1);
    }
    // Nothing left after the sign or prefix ("", "-", "0x") is no number, so readers fall back to
    // their default.
    if (text.empty())
        return std::nullopt;
    // Hexadecimal takes up to 32 bits as the two's complement pattern; decimal must fit.
    const std::uint64_t limit =
        base == 16 ? 0xFFFFFFFFull : (negative ? 0x80000000ull : 0x7FFFFFFFull);
    std::uint64_t magnitude = 0;
    for (char c : text) {
        int digit;
        // Any other character rejects the whole text: "12abc" gives no value rather than 12.
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (base == 16 && c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (base == 16 && c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        else
            return std::nullopt;
        magnitude =
            magnitude * static_cast<std::uint64_t>(base) + static_cast<std::uint64_t>(digit);
        // Checking after each digit keeps the magnitude at most limit * 16 + 15, far inside 64
        // bits.
        if (magnitude > limit)
            return std::nullopt;
    }
    // Negation in unsigned 32-bit arithmetic: "-5" gives 5, then 0xFFFFFFFB, which is -5 in two's
    // complement.
    auto pattern = static_cast<std::uint32_t>(magnitude);
    if (negative)
        pattern = ~pattern + 1u;
    std::int32_t result;
    // Copies the bit pattern into the signed result unchanged, so 0x80000000 becomes INT_MIN.
    std::memcpy(&result, &pattern, sizeof result);
    return result;
}

std::string systemError(int error) {
    return std::generic_category().message(error);
}

std::string quotedName(const std::string& path) {
    return "\"" + path + "\"";
}

} // namespace

// Content is cleared first so that every failure leaves an empty file behind; a file that does not
// exist is no error and gives empty content, so a later save creates it.
std::string IniFile::load(const std::string& path) {
    setContent({});
    try {
        namespace fs = std::filesystem;
        std::error_code error;
        const fs::file_status status = fs::status(path, error);
        if (!fs::exists(status))
            return {};
        if (!fs::is_regular_file(status))
            return "Cannot read " + quotedName(path) + ": not a regular file";
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            return "Cannot read " + quotedName(path) + ": " + systemError(errno);
        std::string bytes;
        std::string failure;
        char buffer[65536];
        for (;;) {
            // Reads in 64 KiB blocks and retries a read that a signal interrupted.
            const ssize_t got = ::read(fd, buffer, sizeof buffer);
            if (got < 0) {
                if (errno == EINTR)
                    continue;
                failure = systemError(errno);
                break;
            }
            if (got == 0)
                break;
            // The size check comes before append, so the buffer never grows past MaxFileSize.
            if (bytes.size() + static_cast<std::size_t>(got) > MaxFileSize) {
                failure = "file too large";
                break;
            }
            bytes.append(buffer, static_cast<std::size_t>(got));
        }
        ::close(fd);
        if (!failure.empty())
            return "Cannot read " + quotedName(path) + ": " + failure;
        setContent(std::move(bytes));
        return {};
    } catch (const std::exception& e) {
        // An exception can come after content was set, so it is cleared again here.
        setContent({});
        return "Cannot read " + quotedName(path) + ": " + e.what();
    }
}

// Cached sections hold byte offsets into m_content, so they must be dropped whenever the content
// is replaced.
void IniFile::setContent(std::string bytes) {
    m_content = std::move(bytes);
    m_sections.clear();
    m_addedSections.clear();
}

// Only the first lookup of a folded name scans the content; later calls return the cached Section,
// found or not. The first matching header wins, and its body runs from the next line to the start
// of the following header: in "[A]\nx=1\n[B]" the body of A is offsets 4 to 8. A later repeated
// [A] is never reached.
IniFile::Section& IniFile::section(const std::string& foldedName) const {
    auto [it, inserted] = m_sections.try_emplace(foldedName);
    Section& found = it->second;
    if (!inserted)
        return found;
    LineCursor cursor(m_content, 0, m_content.size());
    bool inside = false;
    while (cursor.next()) {
        const ParsedLine parsed = parseLine(cursor.line(), cursor.lineBegin() == 0);
        if (parsed.kind != ParsedLine::Kind::Header)
            continue;
        if (inside) {
            found.bodyEnd = cursor.lineBegin();
            return found;
        }
        if (fold(parsed.name) == foldedName) {
            inside = true;
            found.origin = Origin::InFile;
            found.bodyBegin = cursor.nextBegin();
        }
    }
    // The section is the last in the file, so its body runs to the end.
    if (inside)
        found.bodyEnd = m_content.size();
    return found;
}

void IniFile::indexEntries(Section& found) const {
    found.indexed = true;
    // With no entry lines, new keys go straight after the header; otherwise insertAt moves past
    // the last entry line, so added keys follow the existing ones and come before any trailing
    // blank or comment lines.
    found.insertAt = found.bodyBegin;
    if (found.origin != Origin::InFile)
        return;
    LineCursor cursor(m_content, found.bodyBegin, found.bodyEnd);
    while (cursor.next()) {
        const ParsedLine parsed = parseLine(cursor.line(), cursor.lineBegin() == 0);
        if (parsed.kind != ParsedLine::Kind::Entry)
            continue;
        found.insertAt = cursor.nextBegin();
        // try_emplace keeps the first line of a key that occurs twice; later duplicates are
        // neither read nor rewritten.
        auto [it, inserted] = found.entries.try_emplace(fold(parsed.name));
        if (inserted) {
            it->second.inFile = true;
            it->second.lineBegin = cursor.lineBegin();
            // Only the offset and length are kept; the value is parsed again from m_content when
            // it is read.
            it->second.lineLength = cursor.line().size();
        }
    }
}

IniFile::Entry* IniFile::findEntry(std::string_view sectionName, std::string_view key) const {
    // Names are converted to Windows-1252 before folding because the file's bytes are in that code
    // page.
    Section& found = section(fold(engine::Utf8ToWindows1252(sectionName)));
    if (found.origin == Origin::Missing)
        return nullptr;
    if (!found.indexed)
        indexEntries(found);
    const auto it = found.entries.find(fold(engine::Utf8ToWindows1252(key)));
    return it == found.entries.end() || it->second.removed ? nullptr : &it->second;
}

std::string IniFile::readString(std::string_view sectionName, std::string_view key,
                                std::string_view defaultValue) const {
    const Entry* entry = findEntry(sectionName, key);
    if (entry == nullptr)
        return std::string(defaultValue);
    std::string_view value;
    // A written value is stored in its file form, quotes included, and goes through the same trim
    // and readableValue as a file line, so it reads back exactly as it would after a save and
    // load.
    if (entry->newValue) {
        value = trim(*entry->newValue);
    } else {
        const std::string_view line(m_content.data() + entry->lineBegin, entry->lineLength);
        value = parseLine(line, entry->lineBegin == 0).value;
    }
    return engine::Windows1252ToUtf8(readableValue(value));
}

int IniFile::readInteger(std::string_view sectionName, std::string_view key,
                         int defaultValue) const {
    // A missing key reads as "", which fails to parse and yields defaultValue.
    const std::optional<int> value = parseInteger(readString(sectionName, key, ""));
    return value ? *value : defaultValue;
}

bool IniFile::readBool(std::string_view sectionName, std::string_view key,
                       bool defaultValue) const {
    // Any nonzero integer is true; text that is no integer gives the default.
    return readInteger(sectionName, key, defaultValue ? 1 : 0) != 0;
}

void IniFile::writeString(std::string_view sectionName, std::string_view key,
                          std::string_view value) {
    const std::string sectionBytes = engine::Utf8ToWindows1252(sectionName);
    const std::string foldedSection = fold(sectionBytes);
    Section& found = section(foldedSection);
    // A new section is remembered in the order of its first write; content() appends new sections
    // in that order.
    if (found.origin == Origin::Missing) {
        found.origin = Origin::Added;
        found.headerName = sectionBytes;
        m_addedSections.push_back(foldedSection);
    }
    if (!found.indexed)
        indexEntries(found);
    const std::string keyBytes = engine::Utf8ToWindows1252(key);
    const std::string foldedKey = fold(keyBytes);
    auto [it, inserted] = found.entries.try_emplace(foldedKey);
    // Only new keys join addedKeys, so a key from the file, or one added earlier, keeps its place;
    // writing a removed key clears the mark and brings it back in the same place.
    if (inserted) {
        it->second.keyText = keyBytes;
        found.addedKeys.push_back(foldedKey);
    }
    it->second.newValue = writableValue(value);
    it->second.removed = false;
}

void IniFile::writeInteger(std::string_view sectionName, std::string_view key, int value) {
    writeString(sectionName, key, std::to_string(value));
}

void IniFile::writeBool(std::string_view sectionName, std::string_view key, bool value) {
    writeString(sectionName, key, value ? "1" : "0");
}

bool IniFile::removeKey(std::string_view sectionName, std::string_view key) {
    // Returns false for a key that is missing or already removed; the line of a removed file entry
    // is left out by content().
    Entry* entry = findEntry(sectionName, key);
    if (entry == nullptr)
        return false;
    entry->removed = true;
    entry->newValue.reset();
    return true;
}

// Rebuilds the text: original lines are copied, changed entry lines replaced, removed ones
// dropped, added keys inserted after their section's last entry and new sections appended. Every
// output line ends with CR LF, even where the file had a bare LF or no final break.
std::string IniFile::content() const {
    // Changes to the lines read: a replaced line or lines inserted before a line start.
    struct Change {
        std::size_t offset;
        bool replaces;
        std::string text;   // without the final line break
        bool omits = false; // a replaced line that is left out (a removed entry)
    };
    std::vector<Change> changes;
    // Only sections that were looked up are in m_sections; all others are copied line by line
    // unchanged.
    for (const auto& [name, found] : m_sections) {
        if (found.origin != Origin::InFile)
            continue;
        for (const auto& [foldedKey, entry] : found.entries) {
            if (entry.inFile && entry.removed) {
                changes.push_back({entry.lineBegin, true, {}, true});
                continue;
            }
            if (!entry.inFile || !entry.newValue)
                continue;
            const std::string_view line(m_content.data() + entry.lineBegin, entry.lineLength);
            // The key keeps its spelling from the file: "Width = 5" rewritten through the key
            // "width" with 7 becomes "Width=7".
            const std::string_view keyText = parseLine(line, entry.lineBegin == 0).name;
            changes.push_back(
                {entry.lineBegin, true, std::string(keyText) + '=' + *entry.newValue});
        }
        std::string added;
        // All keys added to one section form a single insertion, joined by CR LF; emitLine adds
        // the final break.
        for (const std::string& foldedKey : found.addedKeys) {
            const Entry& entry = found.entries.at(foldedKey);
            if (entry.removed)
                continue;
            if (!added.empty())
                added += "\r\n";
            added += entry.keyText + '=' + *entry.newValue;
        }
        if (!added.empty())
            changes.push_back({found.insertAt, false, std::move(added)});
    }
    // Insertions go before a replacement at the same offset (they belong to the line before).
    std::sort(changes.begin(), changes.end(), [](const Change& a, const Change& b) {
        return a.offset != b.offset ? a.offset < b.offset : (!a.replaces && b.replaces);
    });

    std::string out;
    out.reserve(m_content.size() + m_content.size() / 8 + 4096);
    // Starting as true keeps an output with no lines from getting a blank line before the first
    // appended section.
    bool lastLineBlank = true;
    auto emitLine = [&](std::string_view text) {
        out.append(text);
        out.append("\r\n");
        lastLineBlank = trim(text).empty();
    };
    std::size_t next = 0;
    auto emitInsertionsUpTo = [&](std::size_t offset) {
        // Insertions at or before this line's start come first, so keys added to a section land
        // before the next section's header.
        while (next < changes.size() && !changes[next].replaces && changes[next].offset <= offset)
            emitLine(changes[next++].text);
    };
    LineCursor cursor(m_content, 0, m_content.size());
    while (cursor.next()) {
        emitInsertionsUpTo(cursor.lineBegin());
        if (next < changes.size() && changes[next].replaces &&
            changes[next].offset == cursor.lineBegin()) {
            if (!changes[next].omits)
                emitLine(changes[next].text);
            ++next;
        } else {
            emitLine(cursor.line());
        }
    }
    // Insertions whose offset is the end of the content, such as after an entry on the file's last
    // line, are emitted after all lines.
    emitInsertionsUpTo(m_content.size());

    for (const std::string& foldedName : m_addedSections) {
        const Section& found = m_sections.at(foldedName);
        std::vector<const Entry*> entries;
        for (const std::string& foldedKey : found.addedKeys)
            if (!found.entries.at(foldedKey).removed)
                entries.push_back(&found.entries.at(foldedKey));
        // A section whose every added key was removed again is not written at all, not even its
        // header.
        if (entries.empty())
            continue; // every key added to it was removed again
        // A blank line separates a new section from the text before it unless that text already
        // ends in a blank line.
        if (!out.empty() && !lastLineBlank)
            emitLine("");
        emitLine('[' + found.headerName + ']');
        for (const Entry* entry : entries)
            emitLine(entry->keyText + '=' + *entry->newValue);
    }
    return out;
}

std::string IniFile::save(const std::string& path) const {
    const std::string failed = "Cannot save " + quotedName(path) + ": ";
    try {
        namespace fs = std::filesystem;
        std::error_code error;
        // Replace the file a symbolic link points to, not the link.
        fs::path target = path;
        // The target of a symbolic link is replaced, so the link itself stays in place.
        if (fs::is_symlink(fs::symlink_status(target, error))) {
            target = fs::weakly_canonical(target, error);
            if (error)
                return failed + error.message();
        }
        struct stat old {};
        const bool exists = ::stat(target.c_str(), &old) == 0;
        if (exists) {
            if (!S_ISREG(old.st_mode))
                return failed + "not a regular file";
            // Both the mode bits and access() must allow writing; either one failing is reported
            // as read-only.
            const bool readOnly = (old.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
            if (readOnly || ::access(target.c_str(), W_OK) != 0)
                return failed + "the file is read-only";
        } else if (errno != ENOENT) {
            return failed + systemError(errno);
        }

        engine::FileToWrite file;
        file.path = target.string();
        file.bytes = content();
        const engine::WriteOutcome outcome = engine::WriteFilesSafely({file});
        // Only the first failure's reason is reported; an empty string means the file was written.
        if (!outcome.failures.empty())
            return failed + outcome.failures.front().reason;
        return {};
    } catch (const std::exception& e) {
        return failed + e.what();
    }
}

} // namespace files
