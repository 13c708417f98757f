// A measurement file of the project: its stored and its resolved path.
#include "MeasurementEntry.h"

#include <filesystem>
#include <system_error>

namespace model {

namespace {

namespace fs = std::filesystem;

fs::path absoluteOf(const fs::path& path) {
    std::error_code error;
    const fs::path absolute = fs::absolute(path, error);
    // When the absolute path cannot be made, the path as given is normalised instead.
    return (error ? path : absolute).lexically_normal();
}

fs::path projectFolderOf(const std::string& projectFile) {
    return absoluteOf(projectFile).parent_path();
}

} // namespace

std::string StoredMeasurementPath(const std::string& resolved, const std::string& projectFile) {
    const fs::path file = absoluteOf(resolved);
    // lexically_relative is empty when no relative path exists, for example across different root
    // names; the absolute path is stored then. Project "/p/x.vmx" and file "/meas/h.frd" give
    // "../meas/h.frd".
    const fs::path relative = file.lexically_relative(projectFolderOf(projectFile));
    return relative.empty() ? file.string() : relative.string();
}

std::string ResolvedMeasurementPath(const std::string& path, const std::string& projectFile) {
    const fs::path stored = path;
    // An absolute stored path only loses its "." and ".." parts.
    if (stored.is_absolute())
        return stored.lexically_normal().string();
    return (projectFolderOf(projectFile) / stored).lexically_normal().string();
}

} // namespace model
