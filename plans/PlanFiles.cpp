// The files of a building plan: each generated whole in memory, then written as one result.
#include "PlanFiles.h"

#include <filesystem>

#include "PlanDxf.h"
#include "PlanPdf.h"
#include "PlanSvg.h"
#include "SafeWrite.h"
#include "TableFiles.h"

namespace plans {

std::string WritePlanFiles(const HornPlan& plan, const std::string& folder,
                           const std::string& projectName, engine::FileCalls& calls) {
    const std::filesystem::path dir(folder);
    std::error_code ec;
    // The error from create_directories is reported only when the path still is not a folder
    // afterwards, so an existing folder passes.
    std::filesystem::create_directories(dir, ec);
    if (std::error_code probe; !std::filesystem::is_directory(dir, probe))
        return "cannot write the plan into " + folder + ": " +
               (ec ? ec.message() : std::string("not a folder"));

    std::string error;
    // Indices follow PlanFileNames: svg, pdf, dxf, csv.
    std::vector<engine::FileToWrite> files(4);
    // The chain stops at the first generator that sets `error`, and nothing has been written by
    // then.
    files[0].bytes = PlanSvgBytes(plan, projectName + ": horn wall 1:1", error);
    if (error.empty())
        files[1].bytes = PlanPdfBytes(plan, projectName, error);
    if (error.empty())
        files[2].bytes = PlanDxfBytes(plan, error);
    if (!error.empty())
        return "cannot write the plan into " + folder + ": " + error;
    files[3].bytes = CutListCsv(CutList(plan));
    for (size_t i = 0; i < files.size(); ++i)
        files[i].path = (dir / PlanFileNames[i]).string();
    // All four files are written together or none; the result becomes "" or a message.
    return engine::DescribeWriteFailure(engine::WriteFilesSafely(files, calls));
}

} // namespace plans
