// Reading and writing measurement files: FRD (frequency, level, phase) and ZMA (frequency,
// impedance magnitude, phase), the plain text that measurement programs export.
#pragma once

#include "Measurement.h"

#include <optional>
#include <string>
#include <string_view>

namespace engine {
struct ResultRows;
}

namespace measure {

// The kind a file's extension names (".frd" or ".zma", in any case), or none.
std::optional<MeasurementKind> KindOfPath(const std::string& path);

// Parses the bytes of a measurement file. One point per line: frequency, value and an
// optional phase, separated by spaces, tabs, commas or semicolons; a decimal comma is read
// where the separator is a semicolon or a tab. Lines that do not start with a number
// (headers, comments) are skipped. On bad input (no points or fewer than 3, a binary file,
// a data line with a non-number, NaN or infinity, frequencies that do not rise strictly,
// a negative or zero frequency, a negative impedance) returns nothing and sets `error` to a
// message naming `name` and the line.
std::optional<Measurement> ParseMeasurement(std::string_view bytes, MeasurementKind kind,
                                            const std::string& name, std::string& error);

// Reads the file at `path`; its kind comes from its extension. Errors as ParseMeasurement,
// and a file that cannot be read or has another extension.
std::optional<Measurement> ReadMeasurement(const std::string& path, std::string& error);

// What heads an exported file: the project's name and the model it was computed with.
struct ExportHeader {
    std::string project; // file name of the project, or "" for an unsaved one
    std::string model;   // "classic" or "physical"
};

// The bytes of "spl.frd" (frequency, SPL, phase of the acoustic pressure) and
// "impedance.zma" (frequency, |Zel|, phase of the electrical impedance) for the first
// `points` rows of a run, each headed by comment lines starting with "*".
std::string FormatResponseFrd(const engine::ResultRows& rows, int points,
                              const ExportHeader& header);
std::string FormatImpedanceZma(const engine::ResultRows& rows, int points,
                               const ExportHeader& header);

} // namespace measure
