// The fitted parameters as the values of a driver's input controls.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "DriverFit.h"

namespace model {

// A fitted number as text: four significant digits, "." as the point, whatever the locale.
std::string FormatFitted(double value);

// Driver `driver`'s (1 or 2) controls with the fitted values, in the order of the data sheet:
// Rdc, fs, Qes, Qms, Vas (when found), Sd (when given), Z1k, Z10k ("EditRdc" or "EditRdc2"
// and so on, as the field table names them).
std::vector<std::pair<std::string, std::string>>
FittedControls(const measure::DriverFitResult& result, int driver);

} // namespace model
