// Writing the contour list and the response table with the .bak rule.
#include "TableFiles.h"

#include <filesystem>
#include <vector>

namespace engine {

namespace {

// A table with its .bak rule: every table the engine writes ends with CR LF, so a previous
// one that does not was cut short and does not become the backup.
FileToWrite table(const std::string& folder, const std::string& name, const std::string& bytes) {
    const std::filesystem::path dir(folder);
    FileToWrite file;
    file.path = (dir / (name + ".txt")).string();
    file.bytes = bytes;
    file.backupPath = (dir / (name + ".bak")).string();
    file.completeEnding = "\r\n";
    return file;
}

std::string write(const std::vector<FileToWrite>& files, FileCalls& calls) {
    return DescribeWriteFailure(WriteFilesSafely(files, calls));
}

} // namespace

std::string DescribeWriteFailure(const WriteOutcome& outcome) {
    if (outcome.failures.empty())
        return "";
    std::string text;
    for (const WriteFailure& failure : outcome.failures)
        text += "Could not write " + failure.path + ": " + failure.reason + "\n";
    if (outcome.notPutBack.empty())
        return text + "Nothing was written; the previous files are as they were.";
    text += "The previous files could not all be put back:";
    for (const std::string& left : outcome.notPutBack)
        text += "\n" + left;
    return text;
}

std::string WriteRunFiles(const std::string& folder, const std::string& contourTable,
                          const std::string& dataTable, const std::optional<std::string>& report,
                          FileCalls& calls) {
    std::vector<FileToWrite> files = {table(folder, "contour", contourTable),
                                      table(folder, "data", dataTable)};
    if (report) {
        FileToWrite file;
        file.path = (std::filesystem::path(folder) / "report.txt").string();
        file.bytes = *report;
        files.push_back(file);
    }
    return write(files, calls);
}

std::string WriteRunTables(const std::string& folder, const std::string& contourTable,
                           const std::string& dataTable) {
    return WriteRunFiles(folder, contourTable, dataTable, std::nullopt);
}

std::string WriteTableWithBackup(const std::string& folder, const std::string& name,
                                 const std::string& bytes) {
    return write({table(folder, name, bytes)}, SystemFileCalls());
}

} // namespace engine
