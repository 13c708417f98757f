// velmora-sim plans: the building plan of a project's horn wall written as files.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace cli {

// Runs `plans` with its arguments (after the command's name): opens the project as `run`
// does and writes horn.svg, horn.pdf, horn.dxf and cutlist.csv into the --out folder. Returns
// the exit status: ExitBadArguments for bad arguments and a folder that cannot be written,
// ExitInvalidInputs when the input check refuses the project.
int RunPlans(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace cli
