// The values of --sweep Control=RANGE.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace cli {

// "start:stop:count" or "log:start:stop:count" → `count` values from start to stop in linear
// (or logarithmic) steps. The three numbers are read as the C library's scanf reads
// "%lf:%lf:%d" in the "C" locale, whatever locale the program runs in. False, with `error`
// set, for a range that does not read or has not 1 to 1000 finite values.
bool ParseSweepRange(const std::string& range, std::vector<double>& values, std::string& error);

// The folder of run `number` (1 … count) of a sweep: "NN_Control=value", the number padded
// with zeros to the width of `count`, so that the folders sort in the order of the runs.
std::string SweepFolderName(std::size_t number, std::size_t count, const std::string& control,
                            const std::string& value);

} // namespace cli
