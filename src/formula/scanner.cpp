#include "formula/scanner.h"

#include "formula/number_text.h"

#include <string_view>

namespace gasline {
namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

int hexDigitValue(char c) {
    if (isDigit(c)) {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// Latin letters, the underscore and the Cyrillic letters of the code page (0xC0 to 0xFF).
bool isNameStart(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' ||
           static_cast<unsigned char>(c) >= 0xC0;
}

const char* skipDigits(const char* p) {
    while (isDigit(*p)) {
        ++p;
    }
    return p;
}

} // namespace

Scanner::Scanned Scanner::scanOther(const char* p) {
    const char c = *p;
    if (isDigit(c) || c == '.' || c == '$') {
        return scanNumber(p);
    }
    if (isNameStart(c)) {
        return scanName(p);
    }
    return invalid(p + 1);
}

Scanner::Scanned Scanner::scanNumber(const char* p) {
    if (*p == '$' || (*p == '0' && p[1] == 'x')) {
        return scanHexadecimal(p);
    }
    // The integer part as the number-text rule builds it, digit by digit; a fraction sends
    // the whole mantissa through the rule itself.
    const char* start = p;
    double value = 0.0;
    for (; isDigit(*p); ++p) {
        value = value * 10.0 + (*p - '0');
    }
    bool real = false;
    if (*p == '.') {
        real = true;
        p = skipDigits(p + 1);
        if (p - start == 1) {
            return invalid(p); // the point alone
        }
        value = textToReal(std::string_view(start, static_cast<std::size_t>(p - start)));
    }

    // The exponent may stand apart from the mantissa: '2 e 3' is 2000. Without one, the
    // blanks after the mantissa are not part of the number.
    const char* e = skipBlanks(p);
    if (*e == 'e' || *e == 'E') {
        e = skipBlanks(e + 1);
        const bool negative = *e == '-';
        if (*e == '+' || *e == '-') {
            e = skipBlanks(e + 1);
        }
        if (!isDigit(*e)) {
            return invalid(e);
        }
        const char* digits = e;
        e = skipDigits(e);
        value = scaleByPowerOfTen(
            value,
            exponentFromDigits(negative, std::string_view(digits, static_cast<std::size_t>(e - digits))));
        real = true;
        p = e;
    }
    return scanned(p, real ? TokenKind::Real : TokenKind::Integer, value);
}

Scanner::Scanned Scanner::scanHexadecimal(const char* p) {
    p += *p == '$' ? 1 : 2;
    const char* start = p;
    // Only the last eight digits count: the value is a 32-bit two's-complement number.
    std::uint32_t value = 0;
    for (int digit = hexDigitValue(*p); digit >= 0; digit = hexDigitValue(*++p)) {
        value = (value << 4) | static_cast<std::uint32_t>(digit);
    }
    if (p == start) {
        return invalid(p);
    }
    return scanned(p, TokenKind::Hexadecimal, static_cast<std::int32_t>(value));
}

Scanner::Scanned Scanner::scanName(const char* p) {
    const char* start = p;
    while (isNameStart(*p) || isDigit(*p)) {
        ++p;
    }
    const NameMeaning meaning = lookupName(start, static_cast<std::size_t>(p - start));
    Scanned name = scanned(p, TokenKind::Name);
    name.token.op = meaning.kind == NameKind::Div   ? BinaryOperator::IntegerDivide
                    : meaning.kind == NameKind::Mod ? BinaryOperator::Modulo
                                                    : BinaryOperator::None;
    name.token.name = meaning;
    return name;
}

} // namespace gasline
