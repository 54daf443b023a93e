#include "formula/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace gasline {

std::string realToText(double value) {
    if (value == 0.0) {
        return "0";
    }
    if (std::isnan(value)) {
        return "NAN";
    }
    if (std::isinf(value)) {
        return value > 0 ? "INF" : "-INF";
    }
    // d.dddddddddddddde±x: the fifteen significant digits, correctly rounded.
    char scientific[32];
    const char* const begin = scientific;
    const char* const end =
        std::to_chars(scientific, scientific + sizeof scientific, value, std::chars_format::scientific, 14)
            .ptr;
    const char* const mark = std::find(begin, end, 'e');
    int exponent = 0;
    std::from_chars(mark + (mark[1] == '+' ? 2 : 1), end, exponent);

    const bool negative = scientific[0] == '-';
    char digits[16];
    int count = 0;
    for (const char* c = begin + (negative ? 1 : 0); c != mark; ++c) {
        if (*c != '.') {
            digits[count++] = *c;
        }
    }
    while (count > 1 && digits[count - 1] == '0') {
        --count;
    }

    // Positional: a sign and up to 309 integer digits, or a sign, "0.", up to 323 zeros and
    // fifteen digits.
    char text[344];
    char* out = text;
    if (negative) {
        *out++ = '-';
    }
    if (exponent >= 0) {
        const int integerDigits = exponent + 1;
        if (integerDigits >= count) {
            out = std::copy_n(digits, count, out);
            out = std::fill_n(out, integerDigits - count, '0');
        } else {
            out = std::copy_n(digits, integerDigits, out);
            *out++ = '.';
            out = std::copy(digits + integerDigits, digits + count, out);
        }
    } else {
        *out++ = '0';
        *out++ = '.';
        out = std::fill_n(out, -exponent - 1, '0');
        out = std::copy_n(digits, count, out);
    }
    return std::string(text, out);
}

std::string datumToText(const TData& datum) {
    switch (datum.kind()) {
    case DataKind::Integer:
        return std::to_string(datum.integerValue());
    case DataKind::Real:
        return realToText(datum.realValue());
    case DataKind::String:
        return datum.text();
    default:
        return {};
    }
}

double textToReal(std::string_view text) {
    const bool negative = !text.empty() && text.front() == '-';
    double value = 0.0;
    double weight = 1.0;
    bool inFraction = false;
    for (std::size_t i = negative ? 1 : 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            const int digit = c - '0';
            if (inFraction) {
                weight = weight * 0.1;
                value = value + digit * weight;
            } else {
                value = value * 10.0 + digit;
            }
        } else if (c == '.') {
            if (inFraction) {
                break;
            }
            inFraction = true;
        } else if (c == 'e' || c == 'E') {
            value = scaleByPowerOfTen(value, textToExponent(text.substr(i + 1)));
            break;
        }
    }
    return negative ? -value : value;
}

namespace {

// 10^exponent as the nearest double, the same on every system. The C libraries' pow
// differ here: glibc's is one unit above for 10^23 and 10^210, MinGW-w64's for most
// negative exponents and by thousands of units below 10^-307; reading the text "1eN"
// rounds correctly everywhere.
double powerOfTen(std::int32_t exponent) {
    if (exponent > 308) {
        return std::numeric_limits<double>::infinity();
    }
    if (exponent < -323) {
        return 0.0; // below half the smallest subnormal
    }
    char text[16] = {'1', 'e'};
    const char* end = std::to_chars(text + 2, text + sizeof text, exponent).ptr;
    double power = 0.0;
    std::from_chars(text, end, power);
    return power;
}

} // namespace

double scaleByPowerOfTen(double mantissa, std::int32_t exponent) {
    // Beyond 10^308 the power is infinite, and zero times infinity would not be zero.
    if (mantissa == 0.0) {
        return mantissa;
    }
    return mantissa * powerOfTen(exponent);
}

std::int32_t textToInteger(std::string_view text) {
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    std::uint32_t value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10u + static_cast<std::uint32_t>(text[i] - '0');
    }
    if (negative) {
        value = 0u - value;
    }
    return static_cast<std::int32_t>(value);
}

std::int32_t exponentFromDigits(bool negative, std::string_view digits) {
    // Past 2^31 every exponent gives the same result, so the count stops there.
    constexpr std::int64_t kSaturated = std::int64_t{1} << 31;
    std::int64_t value = 0;
    for (char digit : digits) {
        value = std::min(value * 10 + (digit - '0'), kSaturated);
    }
    return static_cast<std::int32_t>(negative ? -value : std::min(value, kSaturated - 1));
}

std::int32_t textToExponent(std::string_view text) {
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    const std::size_t first = i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
        ++i;
    }
    return exponentFromDigits(negative, text.substr(first, i - first));
}

std::int32_t realToInteger(double value) {
    const double rounded = std::nearbyint(value);
    // 2^63 itself is out of range; every double below it converts exactly.
    if (!(rounded >= -9223372036854775808.0 && rounded < 9223372036854775808.0)) {
        return 0;
    }
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::int64_t>(rounded)));
}

double datumToReal(const TData& datum) {
    switch (datum.kind()) {
    case DataKind::Integer:
        return datum.integerValue();
    case DataKind::Real:
        return datum.realValue();
    case DataKind::String:
        return textToReal(datum.text());
    default:
        return 0.0;
    }
}

std::int32_t datumToInteger(const TData& datum) {
    switch (datum.kind()) {
    case DataKind::Integer:
        return datum.integerValue();
    case DataKind::Real:
        return realToInteger(datum.realValue());
    case DataKind::String:
        return textToInteger(datum.text());
    default:
        return 0;
    }
}

double roundToStep(double value, double step) {
    const double steps = value / step;
    // A finite value so large that it holds more steps than a double can count is far beyond
    // the 2^52 steps from which a double has no fraction of a step left: it is its own rounding.
    if (std::isinf(steps) && std::isfinite(value)) {
        return value;
    }
    return step * std::nearbyint(steps);
}

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

bool isValidFieldText(std::string_view s) {
    std::size_t i = 0;
    const auto skipBlanks = [&] {
        while (i < s.size() && isBlank(s[i])) {
            ++i;
        }
    };
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        ++i;
    }
    std::size_t mantissaDigits = 0;
    for (; i < s.size() && isDigit(s[i]); ++i) {
        ++mantissaDigits;
    }
    if (i < s.size() && s[i] == '.') {
        for (++i; i < s.size() && isDigit(s[i]); ++i) {
            ++mantissaDigits;
        }
    }
    if (mantissaDigits == 0) {
        return false;
    }
    skipBlanks();
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        skipBlanks();
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
            ++i;
        }
        skipBlanks();
        std::size_t exponentDigits = 0;
        for (; i < s.size() && isDigit(s[i]); ++i) {
            ++exponentDigits;
        }
        if (exponentDigits == 0) {
            return false;
        }
    }
    return i == s.size();
}

} // namespace

FieldText classifyFieldText(std::string_view text) {
    if (isValidFieldText(text)) {
        return FieldText::Valid;
    }
    std::string extended(text);
    extended += '0';
    return isValidFieldText(extended) ? FieldText::Incomplete : FieldText::Invalid;
}

} // namespace gasline
