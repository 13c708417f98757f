// velmora-sim fit-driver: a driver's parameters fitted to its measured impedance, printed as
// control values and written into a project when asked.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace cli {

// Runs `fit-driver` with its arguments (after the command's name); the values on `out`,
// notes and errors on `err`. Returns the exit status: ExitBadArguments for bad arguments and
// files that cannot be read or written, ExitRefused when a fit is refused.
int RunFitDriver(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace cli
