// The fitted parameters as the values of a driver's input controls.
#include "FittedControls.h"

#include <algorithm>
#include <cmath>

#include "FieldTable.h"
#include "NumberFormat.h"

namespace model {

std::string FormatFitted(double value) {
    const double magnitude = std::abs(value);
    // Zero has no logarithm, so it takes exponent 0 and thus three decimals.
    const int exponent = magnitude > 0 ? static_cast<int>(std::floor(std::log10(magnitude))) : 0;
    // Keeps four significant digits: 34.56 has exponent 1, giving 3 - 1 = 2 decimals; 1500 has
    // exponent 3, giving none; 0.0123 has exponent -2, giving 5.
    const int decimals = std::clamp(3 - exponent, 0, 12);
    // With no decimals, a whole-number picture is used rather than one ending in a bare point.
    if (decimals == 0)
        return engine::FormatPicture(value, "0");
    return engine::FormatPicture(value, "0." + std::string(static_cast<size_t>(decimals), '#'));
}

std::vector<std::pair<std::string, std::string>>
FittedControls(const measure::DriverFitResult& result, int driver) {
    // The four values that every fit yields come first, and the optional ones are appended only
    // when present, so the list keeps data-sheet order with the gaps closed.
    std::vector<std::pair<DriverValue, double>> values = {{DriverValue::Rdc, result.Re},
                                                          {DriverValue::fs, result.fs},
                                                          {DriverValue::Qes, result.Qes},
                                                          {DriverValue::Qms, result.Qms}};
    if (result.Vas)
        values.emplace_back(DriverValue::Vas, *result.Vas);
    if (result.Sd)
        values.emplace_back(DriverValue::Sd, *result.Sd);
    // Z1k and Z10k are always present and close the list.
    values.emplace_back(DriverValue::Z1k, result.Z1k);
    values.emplace_back(DriverValue::Z10k, result.Z10k);
    std::vector<std::pair<std::string, std::string>> controls;
    // Each value is paired with this driver's control name from the field table.
    for (const auto& [value, number] : values)
        controls.emplace_back(FieldTable::driverField(driver, value)->name,
                              // The cone area stays as it was given.
                              value == DriverValue::Sd ? engine::FormatGeneral(number)
                                                       : FormatFitted(number));
    return controls;
}

} // namespace model
