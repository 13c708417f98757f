// A measurement file of the project, as the project keeps it: where it is and whether it shows.
#pragma once

#include <string>

namespace model {

// One entry of the project's measurement list. `path` is the text the project file holds:
// relative to the project file's folder ("../meas/horn.frd"), absolute where no relative
// path exists; `resolved` is the absolute path the file is read from.
struct MeasurementEntry {
    std::string path;
    std::string resolved;
    bool shown = true;
    bool operator==(const MeasurementEntry&) const = default;
};

// The text a project file at `projectFile` stores for the file at `resolved`: the path
// relative to the project's folder, or the absolute path where there is none.
std::string StoredMeasurementPath(const std::string& resolved, const std::string& projectFile);

// The absolute path of a stored `path` of the project file at `projectFile`: an absolute
// path as it is, a relative one from the project's folder, both without "." and "..".
std::string ResolvedMeasurementPath(const std::string& path, const std::string& projectFile);

} // namespace model
