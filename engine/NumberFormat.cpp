// Number parsing and formatting shared by the tables, the input check and the project file.
#include "NumberFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

#include "AsciiChars.h"

namespace engine {

namespace {

// Whether `text` goes on at `at` with `word` (given in lower case), letters in either case.
bool goesOnWith(std::string_view text, size_t at, std::string_view word) {
    if (at > text.size() || text.size() - at < word.size())
        return false;
    for (size_t k = 0; k < word.size(); ++k) {
        if (AsciiLower(text[at + k]) != word[k])
            return false;
    }
    return true;
}

// Whether a number that from_chars found outside the range of a double is too large rather
// than too small. The power of the base at its first non-zero digit plus its exponent decides:
// such a number lies beyond 10^308 or below 10^-323 (2^1024 and 2^-1075 for a hexadecimal one),
// far from where that sum changes sign. A long exponent saturates instead of overflowing.
bool aboveTheRange(std::string_view number, bool hexadecimal) {
    const char exponentMark = hexadecimal ? 'p' : 'e';
    long long power = 0;
    bool nonZero = false;
    bool afterPoint = false;
    size_t k = 0;
    for (; k < number.size() && AsciiLower(number[k]) != exponentMark; ++k) {
        if (number[k] == '.') {
            afterPoint = true;
        } else if (nonZero) {
            if (!afterPoint)
                ++power;
        } else if (number[k] != '0') {
            nonZero = true;
            if (afterPoint)
                --power;
        } else if (afterPoint) {
            --power;
        }
    }
    long long exponent = 0;
    if (k < number.size()) {
        ++k;
        const bool negative = k < number.size() && number[k] == '-';
        if (k < number.size() && (number[k] == '+' || number[k] == '-'))
            ++k;
        constexpr long long saturation = 1'000'000'000'000'000;
        for (; k < number.size() && IsAsciiDigit(number[k]); ++k)
            exponent = std::min(exponent * 10 + (number[k] - '0'), saturation);
        if (negative)
            exponent = -exponent;
    }
    return nonZero && (hexadecimal ? 4 * power : power) + exponent > 0;
}

// Decimal digits of |value| rounded half away from zero: `digits` holds the significant
// digits and `exponent10` the power of ten of the first one. `mode` chooses whether
// `count` is the number of significant digits or of digits after the point.
struct DecimalDigits {
    std::string digits; // no leading zeros unless the value is zero ("0")
    int exponent10 = 0; // value = 0.d1d2d3... * 10^(exponent10 + 1)
};

// Exact-enough expansion: 40 significant digits, exact as printf's "%.39e" writes them but
// with no locale, then manual rounding.
DecimalDigits roundedDigits(double value, int count, bool significant) {
    DecimalDigits result;
    double a = std::fabs(value);
    if (a == 0.0) {
        result.digits = "0";
        return result;
    }
    char buffer[128];
    const char* const end =
        std::to_chars(buffer, buffer + sizeof buffer, a, std::chars_format::scientific, 39).ptr;
    // buffer: d.ddddd...e+XX, the exponent's sign always written
    std::string mantissa;
    const char* p = buffer;
    for (; p != end && *p != 'e'; ++p) {
        if (IsAsciiDigit(*p))
            mantissa.push_back(*p);
    }
    int exponent = 0;
    std::from_chars(p + 2, end, exponent);
    if (p[1] == '-')
        exponent = -exponent;
    int keep = significant ? count : exponent + 1 + count; // digits kept from the mantissa
    if (keep < 0) {
        result.digits = "0";
        return result;
    }
    bool roundUp = keep < static_cast<int>(mantissa.size()) && mantissa[keep] >= '5';
    std::string kept =
        mantissa.substr(0, static_cast<size_t>(std::min<int>(keep, mantissa.size())));
    if (roundUp) {
        int i = static_cast<int>(kept.size()) - 1;
        while (i >= 0 && kept[i] == '9') {
            kept[i] = '0';
            --i;
        }
        if (i >= 0) {
            ++kept[i];
        } else {
            kept.insert(kept.begin(), '1');
            ++exponent;
            if (significant)
                kept.pop_back();
        }
    }
    if (kept.empty() || kept.find_first_not_of('0') == std::string::npos) {
        result.digits = "0";
        result.exponent10 = 0;
        return result;
    }
    result.digits = kept;
    result.exponent10 = exponent;
    return result;
}

// Fixed notation of |value| with `required` decimals always written and `optional` more
// written unless trailing zeros. Returns the text and whether it is zero.
std::string fixedText(double value, int required, int optional, bool& isZero) {
    DecimalDigits d = roundedDigits(value, required + optional, false);
    std::string intPart;
    std::string fracPart;
    if (d.digits == "0") {
        intPart = "0";
        isZero = true;
    } else {
        isZero = false;
        int intDigits = d.exponent10 + 1;
        if (intDigits <= 0) {
            intPart = "0";
            fracPart = std::string(static_cast<size_t>(-intDigits), '0') + d.digits;
        } else if (intDigits >= static_cast<int>(d.digits.size())) {
            intPart = d.digits + std::string(intDigits - d.digits.size(), '0');
        } else {
            intPart = d.digits.substr(0, intDigits);
            fracPart = d.digits.substr(intDigits);
        }
    }
    int total = required + optional;
    if (static_cast<int>(fracPart.size()) < total)
        fracPart.append(total - fracPart.size(), '0');
    fracPart.resize(static_cast<size_t>(total));
    while (static_cast<int>(fracPart.size()) > required && fracPart.back() == '0')
        fracPart.pop_back();
    return fracPart.empty() ? intPart : intPart + "." + fracPart;
}

// "0.00E+00": mantissa with `decimals` decimals, signed exponent of at least `expDigits`.
std::string exponentText(double value, int decimals, int expDigits, bool& isZero) {
    DecimalDigits d = roundedDigits(value, decimals + 1, true);
    int exponent = 0;
    std::string mantissa;
    if (d.digits == "0") {
        isZero = true;
        mantissa = std::string(static_cast<size_t>(decimals + 1), '0');
    } else {
        isZero = false;
        mantissa = d.digits;
        mantissa.append(static_cast<size_t>(decimals + 1) -
                            std::min<size_t>(mantissa.size(), decimals + 1),
                        '0');
        exponent = d.exponent10;
    }
    std::string text = mantissa.substr(0, 1);
    if (decimals > 0)
        text += "." + mantissa.substr(1, static_cast<size_t>(decimals));
    std::string expText = std::to_string(std::abs(exponent));
    if (static_cast<int>(expText.size()) < expDigits)
        expText.insert(0, static_cast<size_t>(expDigits) - expText.size(), '0');
    text += exponent < 0 ? "E-" : "E+";
    return text + expText;
}

} // namespace

double ReadLeadingNumber(std::string_view text, size_t& used) {
    used = 0;
    size_t k = 0;
    while (k < text.size() && IsAsciiSpace(text[k]))
        ++k;
    bool negative = false;
    if (k < text.size() && (text[k] == '+' || text[k] == '-')) {
        negative = text[k] == '-';
        ++k;
    }
    auto withSign = [&](double magnitude) { return negative ? -magnitude : magnitude; };
    if (goesOnWith(text, k, "inf")) {
        used = k + (goesOnWith(text, k, "infinity") ? 8 : 3);
        return withSign(std::numeric_limits<double>::infinity());
    }
    if (goesOnWith(text, k, "nan")) {
        used = k + 3;
        if (used < text.size() && text[used] == '(') {
            size_t close = used + 1;
            while (close < text.size() && (IsAsciiAlnum(text[close]) || text[close] == '_'))
                ++close;
            if (close < text.size() && text[close] == ')')
                used = close + 1;
        }
        return withSign(std::numeric_limits<double>::quiet_NaN());
    }
    // A mantissa starts with a digit or with a point before one; "0x" without a hexadecimal
    // mantissa after it is the number 0 followed by other text.
    auto startsMantissa = [&](size_t at, bool hexadecimal) {
        auto digitAt = [&](size_t i) {
            return i < text.size() &&
                   (hexadecimal ? IsAsciiHexDigit(text[i]) : IsAsciiDigit(text[i]));
        };
        return digitAt(at) || (at < text.size() && text[at] == '.' && digitAt(at + 1));
    };
    const bool hexadecimal = k + 1 < text.size() && text[k] == '0' &&
                             AsciiLower(text[k + 1]) == 'x' && startsMantissa(k + 2, true);
    if (hexadecimal)
        k += 2;
    else if (!startsMantissa(k, false))
        return 0.0;
    const char* const first = text.data() + k;
    double value = 0;
    const auto [end, error] =
        std::from_chars(first, text.data() + text.size(), value,
                        hexadecimal ? std::chars_format::hex : std::chars_format::general);
    if (error == std::errc::invalid_argument)
        return 0.0;
    if (error == std::errc::result_out_of_range)
        value = aboveTheRange({first, static_cast<size_t>(end - first)}, hexadecimal)
                    ? std::numeric_limits<double>::infinity()
                    : 0.0;
    used = static_cast<size_t>(end - text.data());
    return withSign(value);
}

std::optional<double> ReadWholeNumber(std::string_view text) {
    size_t used = 0;
    const double v = ReadLeadingNumber(text, used);
    if (used == 0 || used != text.size() || !std::isfinite(v))
        return std::nullopt;
    return v;
}

double ParseGridNumber(std::string_view text) {
    std::string s;
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    size_t start = i;
    auto at = [&](size_t k) { return k < text.size() ? (text[k] == ',' ? '.' : text[k]) : '\0'; };
    size_t k = start;
    if (at(k) == '+' || at(k) == '-')
        ++k;
    size_t digits = 0;
    while (IsAsciiDigit(at(k))) {
        ++k;
        ++digits;
    }
    if (at(k) == '.') {
        ++k;
        while (IsAsciiDigit(at(k))) {
            ++k;
            ++digits;
        }
    }
    if (digits == 0)
        return 0.0;
    size_t end = k;
    if (at(k) == 'e' || at(k) == 'E') {
        size_t e = k + 1;
        if (at(e) == '+' || at(e) == '-')
            ++e;
        if (IsAsciiDigit(at(e))) {
            while (IsAsciiDigit(at(e)))
                ++e;
            end = e;
        }
    }
    for (size_t c = start; c < end; ++c)
        s.push_back(at(c));
    size_t used = 0;
    double value = ReadLeadingNumber(s, used);
    if (std::isinf(value)) // beyond the range: the largest double of that sign
        return std::copysign(std::numeric_limits<double>::max(), value);
    return value;
}

namespace {

// The number placeholder of a picture: the first run of "0", "#", one "." and an "E+00" or
// "E-00" part, where `begin` and `end` bound it in the picture.
struct Placeholder {
    size_t begin = std::string_view::npos;
    size_t end = 0;
    int required = 0; // "0" after the point
    int optional = 0; // "#" after the point
    bool exponent = false;
    int expDigits = 0;
};

Placeholder findPlaceholder(std::string_view picture) {
    Placeholder p;
    p.begin = picture.find_first_of("0#");
    if (p.begin == std::string_view::npos)
        return p;
    size_t end = p.begin;
    bool afterPoint = false;
    while (end < picture.size()) {
        char c = picture[end];
        if (c == '0' || c == '#') {
            if (afterPoint) {
                if (c == '0')
                    ++p.required;
                else
                    ++p.optional;
            }
        } else if (c == '.' && !afterPoint) {
            afterPoint = true;
        } else if ((c == 'E' || c == 'e') && end + 1 < picture.size() &&
                   (picture[end + 1] == '+' || picture[end + 1] == '-')) {
            p.exponent = true;
            end += 2;
            while (end < picture.size() && picture[end] == '0') {
                ++p.expDigits;
                ++end;
            }
            break;
        } else {
            break;
        }
        ++end;
    }
    p.end = end;
    return p;
}

} // namespace

std::string FormatPicture(double value, std::string_view picture) {
    if (!std::isfinite(value))
        value = 0.0;
    const Placeholder p = findPlaceholder(picture);
    if (p.begin == std::string_view::npos)
        return std::string(picture);
    bool isZero = false;
    std::string number = p.exponent
                             ? exponentText(value, p.required + p.optional, p.expDigits, isZero)
                             : fixedText(value, p.required, p.optional, isZero);
    if (value < 0 && !isZero)
        number.insert(number.begin(), '-');
    return std::string(picture.substr(0, p.begin)) + number + std::string(picture.substr(p.end));
}

std::string FormatReport(double value, std::string_view picture) {
    const Placeholder p = findPlaceholder(picture);
    if (p.begin == std::string_view::npos || p.exponent || !std::isfinite(value) ||
        std::fabs(value) < 1e15)
        return FormatPicture(value, picture);
    return std::string(picture.substr(0, p.begin)) + FormatGeneral(value) +
           std::string(picture.substr(p.end));
}

std::string FormatGeneral(double value) {
    if (!std::isfinite(value) || value == 0.0)
        return "0";
    DecimalDigits d = roundedDigits(value, 15, true);
    std::string digits = d.digits;
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    int exponent = d.exponent10;
    std::string text;
    if (exponent < 15 && exponent >= -5) { // the rounded value decides, so the text reads back
        int intDigits = exponent + 1;
        if (intDigits <= 0) {
            text = "0." + std::string(static_cast<size_t>(-intDigits), '0') + digits;
        } else if (intDigits >= static_cast<int>(digits.size())) {
            text = digits + std::string(intDigits - digits.size(), '0');
        } else {
            text = digits.substr(0, intDigits) + "." + digits.substr(intDigits);
        }
    } else {
        text = digits.substr(0, 1);
        if (digits.size() > 1)
            text += "." + digits.substr(1);
        text += "E" + std::to_string(exponent);
    }
    return value < 0 ? "-" + text : text;
}

} // namespace engine
