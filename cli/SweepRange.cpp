// The values of --sweep Control=RANGE, read without the locale.
#include "SweepRange.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>
#include <system_error>

#include "AsciiChars.h"
#include "NumberFormat.h"

namespace cli {

namespace {

using engine::AsciiLower;
using engine::IsAsciiDigit;
using engine::IsAsciiHexDigit;
using engine::IsAsciiSpace;

void skipSpace(std::string_view text, size_t& at) {
    while (at < text.size() && IsAsciiSpace(text[at]))
        ++at;
}

// Takes `word` (lower case, letters in either case in the text) into `taken`; false when the
// text does not go on with all of it.
bool takeWord(std::string_view text, size_t& at, std::string_view word, std::string& taken) {
    for (char w : word) {
        if (at >= text.size() || AsciiLower(text[at]) != w)
            return false;
        taken += text[at++];
    }
    return true;
}

// A "%lf" conversion at `at`. After white space scanf takes the longest run of characters
// that can begin a number, also where its tail turns out to be none ("1e" of "1e:2:3" is
// taken whole and reads as 1), and converts the number that leads it. A "nan", "inf" or
// "infinity" once begun must be complete, and "0x" alone is no number. False when the
// conversion fails.
bool scanDouble(std::string_view text, size_t& at, double& value) {
    skipSpace(text, at);
    if (at >= text.size())
        return false;
    std::string taken;
    const bool sign = text[at] == '+' || text[at] == '-';
    if (sign) {
        taken += text[at++];
        if (at >= text.size())
            return false;
    }
    const char first = AsciiLower(text[at]);
    if (first == 'n') {
        if (!takeWord(text, at, "nan", taken))
            return false;
    } else if (first == 'i') {
        if (!takeWord(text, at, "inf", taken))
            return false;
        if (at < text.size() && AsciiLower(text[at]) == 'i' && !takeWord(text, at, "inity", taken))
            return false;
    } else {
        bool hexadecimal = false;
        bool gotDigit = false;
        bool gotExponent = false;
        bool gotPoint = false;
        if (text[at] == '0') {
            taken += text[at++];
            hexadecimal = at < text.size() && AsciiLower(text[at]) == 'x';
            if (hexadecimal)
                taken += text[at++];
            else
                gotDigit = true;
        }
        const char exponentMark = hexadecimal ? 'p' : 'e';
        for (; at < text.size(); ++at) {
            const char c = text[at];
            if (IsAsciiDigit(c) || (hexadecimal && !gotExponent && IsAsciiHexDigit(c))) {
                taken += c;
                gotDigit = true;
            } else if (gotExponent && taken.back() == exponentMark && (c == '+' || c == '-')) {
                taken += c;
            } else if (gotDigit && !gotExponent && AsciiLower(c) == exponentMark) {
                taken += exponentMark;
                gotExponent = true;
                gotPoint = true;
            } else if (!gotPoint && c == '.') {
                taken += c;
                gotPoint = true;
            } else {
                break;
            }
        }
        const size_t signLength = sign ? 1 : 0;
        if (taken.size() == signLength || (hexadecimal && taken.size() == signLength + 2))
            return false;
    }
    size_t used = 0;
    value = engine::ReadLeadingNumber(taken, used);
    return used > 0;
}

// A "%d" conversion at `at`: white space, a sign and decimal digits, read as a long (saturated
// at its limits) and stored into an int as scanf stores it, modulo 2^32.
bool scanInt(std::string_view text, size_t& at, int& value) {
    skipSpace(text, at);
    const size_t start = at;
    if (at < text.size() && (text[at] == '+' || text[at] == '-'))
        ++at;
    const size_t digits = at;
    while (at < text.size() && IsAsciiDigit(text[at]))
        ++at;
    if (at == digits)
        return false;
    const bool negative = text[start] == '-';
    long number = 0;
    const char* const from = text.data() + (negative ? start : digits);
    if (std::from_chars(from, text.data() + at, number).ec == std::errc::result_out_of_range)
        number = negative ? std::numeric_limits<long>::min() : std::numeric_limits<long>::max();
    value = static_cast<int>(number);
    return true;
}

bool scanColon(std::string_view text, size_t& at) {
    if (at >= text.size() || text[at] != ':')
        return false;
    ++at;
    return true;
}

} // namespace

bool ParseSweepRange(const std::string& range, std::vector<double>& values, std::string& error) {
    // The text ends at a NUL character, as the C string that scanf read did.
    std::string_view rest(range.c_str());
    const bool logarithmic = rest.substr(0, 4) == "log:";
    if (logarithmic)
        rest.remove_prefix(4);
    double start = 0, stop = 0;
    int count = 0;
    size_t at = 0;
    const bool read = scanDouble(rest, at, start) && scanColon(rest, at) &&
                      scanDouble(rest, at, stop) && scanColon(rest, at) &&
                      scanInt(rest, at, count) && at == rest.size();
    if (!read || count < 1 || count > 1000 || !std::isfinite(start) || !std::isfinite(stop)) {
        error = "a sweep is start:stop:count or log:start:stop:count with 1 to 1000 values";
        return false;
    }
    if (logarithmic && !(start > 0 && stop > 0)) {
        error = "a logarithmic sweep needs start and stop above 0";
        return false;
    }
    for (int k = 0; k < count; ++k) {
        const double t = count == 1 ? 0.0 : static_cast<double>(k) / (count - 1);
        values.push_back(logarithmic ? start * std::pow(stop / start, t)
                                     : start + (stop - start) * t);
    }
    return true;
}

std::string SweepFolderName(std::size_t number, std::size_t count, const std::string& control,
                            const std::string& value) {
    std::string digits = std::to_string(number);
    const std::size_t width = std::to_string(count).size();
    if (digits.size() < width)
        digits.insert(0, width - digits.size(), '0');
    return digits + "_" + control + "=" + value;
}

} // namespace cli
