// Opening a project as the program does after it started, and printing the check's messages.
#include "ProjectOpening.h"

#include <filesystem>
#include <fstream>
#include <ostream>

#include "ProjectFile.h"

namespace cli {

// Two tests, both giving the same message: a regular file, where the error_code keeps the test
// from throwing, and then whether it opens for reading.
bool ReadableProject(const std::string& path, std::ostream& err) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        err << "velmora-sim: cannot read project " << path << "\n";
        return false;
    }
    std::ifstream probe(path, std::ios::binary);
    if (!probe) {
        err << "velmora-sim: cannot read project " << path << "\n";
        return false;
    }
    return true;
}

// The check's result is dropped; what counts is what the check leaves in the form, as the header
// describes for the hints.
model::FormState StartedForm() {
    model::FormState state;
    model::CheckVariables(state);
    return state;
}

// Driver 1 values are loaded before the other values.
void LoadProject(const std::string& path, model::FormState& state) {
    files::ProjectFile::LoadDriver1Values(path, state);
    files::ProjectFile::LoadOtherValues(path, state);
}

// For example, "a\r\nb" becomes the four characters a, backslash, n, b; a lone "\r" is dropped.
std::string EscapeLineBreaks(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '\n')
            out += "\\n";
        else if (c != '\r')
            out += c;
    }
    return out;
}

// A message without a caption gets no "caption: " prefix.
void PrintCheckMessages(const model::CheckResult& check, std::ostream& err) {
    for (const model::CheckMessage& m : check.messages)
        err << (m.caption.empty() ? "" : m.caption + ": ") << EscapeLineBreaks(m.text) << "\n";
}

// Splits at each '\n' and prints every piece after the program's name. A final '\n' adds no empty
// line, and empty text prints nothing. For example, "a\n\nb" prints "a", an empty line and "b".
void PrintError(const std::string& text, std::ostream& err) {
    size_t begin = 0;
    while (begin < text.size()) {
        // The min turns find's npos into the text's end, so the last line without '\n' is printed
        // whole.
        const size_t end = std::min(text.find('\n', begin), text.size());
        err << "velmora-sim: " << text.substr(begin, end - begin) << "\n";
        begin = end + 1;
    }
}

} // namespace cli
