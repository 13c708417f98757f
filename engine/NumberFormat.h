// Number parsing and formatting shared by the tables, the input check and the project file.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Reads the number at the start of `text` as strtod does in the "C" locale, whatever locale
// the program runs in: leading white space, an optional sign, then a decimal number ("1.5e3",
// "." as the point), a hexadecimal one ("0x1.8p3"), "inf", "infinity" or "nan" with an optional
// "(chars)" (letters in either case). The value is correctly rounded; beyond the range of a
// double it is an infinity of its sign and below it a zero of its sign. `used` is the count of
// characters read, 0 when no number leads the text (the value is then 0). A NaN carries no
// payload.
double ReadLeadingNumber(std::string_view text, size_t& used);

// The number the whole of `text` is, read as ReadLeadingNumber reads it (leading white space
// allowed, "." as the point); none for text with anything else before or after the number,
// or a number that is not finite.
// What the command-line options and the dialogs' number boxes accept.
std::optional<double> ReadWholeNumber(std::string_view text);

// Reads a number the way every grid cell and edit box is read: each "," counts as ".",
// leading blanks are skipped, and the longest leading part that forms a decimal number
// (optional sign, digits, optional point, optional exponent) is converted. Text without a
// leading number gives 0, trailing characters are ignored. A number beyond the range of a
// double gives the largest double of its sign, so that no infinity reaches the model.
double ParseGridNumber(std::string_view text);

// Formats with a picture such as "0.00", "0.###" or "0.00E+00": "0" after the point is a
// digit that is always written, "#" one that is dropped when it is a trailing zero. Rounds half
// away from zero on the exact binary value, "." as separator, a leading "-" for negatives
// (never "-0.00": a value that rounds to zero is written without sign). Literal text around
// the digit placeholders is copied, so "Cms = 0.### mm/N" works too.
std::string FormatPicture(double value, std::string_view picture);

// FormatPicture for a line of the parameter report: a value of 10^15 or more, which fixed
// notation would write with every digit of the double, is written as FormatGeneral writes it
// ("Cms = 7.1E300 mm/N"), so that no line holds more than 15 significant digits.
std::string FormatReport(double value, std::string_view picture);

// General format: the shortest form with up to 15 significant digits; fixed notation while
// the value is at least 0.00001 and has at most 15 integer digits, otherwise scientific
// ("1E-6", "1.5E20"). NaN and infinities are written as "0".
std::string FormatGeneral(double value);

} // namespace engine
