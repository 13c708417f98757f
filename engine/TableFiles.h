// Writing the contour list and the response table of a run into a folder, keeping the
// previous run's files as .bak.
#pragma once

#include <optional>
#include <string>

#include "SafeWrite.h"

namespace engine {

// The files of one run in `folder`: contour.txt and data.txt, the previous complete one of
// each kept as contour.bak and data.bak, and report.txt when `report` is given. They are
// written as one result (WriteFilesSafely): all of them are in place, or none has changed.
// Returns "" on success, otherwise one line "Could not write PATH: REASON" for each file that
// failed and a last line that says whether the previous files are as they were.
std::string WriteRunFiles(const std::string& folder, const std::string& contourTable,
                          const std::string& dataTable, const std::optional<std::string>& report,
                          FileCalls& calls = SystemFileCalls());

// Both tables of a run: WriteRunFiles without a report.
std::string WriteRunTables(const std::string& folder, const std::string& contourTable,
                           const std::string& dataTable);

// One table, folder/name.txt, the previous complete one kept as name.bak; the same result
// text.
std::string WriteTableWithBackup(const std::string& folder, const std::string& name,
                                 const std::string& bytes);

// The error text of a write that failed: one line per failure and whether the previous files
// are as they were; "" when nothing failed.
std::string DescribeWriteFailure(const WriteOutcome& outcome);

} // namespace engine
