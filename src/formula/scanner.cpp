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

} // namespace

void Scanner::skipBlanks() {
    while (text_[pos_] == ' ' || text_[pos_] == '\t') {
        ++pos_;
    }
}

void Scanner::invalid() {
    token_.kind = TokenKind::Invalid;
    token_.symbol = 0;
}

void Scanner::next() {
    skipBlanks();
    const char c = text_[pos_];
    switch (c) {
    case kEndMarker:
        token_.kind = TokenKind::End;
        return;
    case '%':
    case '(':
    case ')':
    case ',':
    case '[':
    case ']':
        ++pos_;
        token_.kind = TokenKind::Delimiter;
        token_.symbol = c;
        return;
    case '*':
    case '+':
    case '-':
    case '/':
    case '^':
        ++pos_;
        token_.kind = TokenKind::Operator;
        token_.symbol = c;
        // An operator is never followed directly by a sign: '2*-3' needs '2*(-3)'.
        skipBlanks();
        if (text_[pos_] == '+' || text_[pos_] == '-') {
            invalid();
        }
        return;
    default:
        break;
    }
    if (isDigit(c) || c == '.' || c == '$') {
        scanNumber();
    } else if (isNameStart(c)) {
        scanName();
    } else {
        ++pos_;
        invalid();
    }
}

void Scanner::scanNumber() {
    if (text_[pos_] == '$' || (text_[pos_] == '0' && text_[pos_ + 1] == 'x')) {
        scanHexadecimal();
        return;
    }
    const std::size_t start = pos_;
    while (isDigit(text_[pos_])) {
        ++pos_;
    }
    bool real = false;
    if (text_[pos_] == '.') {
        real = true;
        ++pos_;
        while (isDigit(text_[pos_])) {
            ++pos_;
        }
    }
    if (real && pos_ - start == 1) {
        invalid(); // the point alone
        return;
    }
    double value = textToReal(std::string_view(text_ + start, pos_ - start));

    // The exponent may stand apart from the mantissa: '2 e 3' is 2000.
    const std::size_t mantissaEnd = pos_;
    skipBlanks();
    if (text_[pos_] == 'e' || text_[pos_] == 'E') {
        ++pos_;
        skipBlanks();
        const bool negative = text_[pos_] == '-';
        if (text_[pos_] == '+' || text_[pos_] == '-') {
            ++pos_;
        }
        skipBlanks();
        if (!isDigit(text_[pos_])) {
            invalid();
            return;
        }
        std::uint32_t exponent = 0;
        for (; isDigit(text_[pos_]); ++pos_) {
            exponent = exponent * 10u + static_cast<std::uint32_t>(text_[pos_] - '0');
        }
        if (negative) {
            exponent = 0u - exponent;
        }
        value = scaleByPowerOfTen(value, static_cast<std::int32_t>(exponent));
        real = true;
    } else {
        pos_ = mantissaEnd;
    }
    token_.kind = real ? TokenKind::Real : TokenKind::Integer;
    token_.value = value;
}

void Scanner::scanHexadecimal() {
    pos_ += text_[pos_] == '$' ? 1 : 2;
    const std::size_t start = pos_;
    // Only the last eight digits count: the value is a 32-bit two's-complement number.
    std::uint32_t value = 0;
    for (int digit = hexDigitValue(text_[pos_]); digit >= 0; digit = hexDigitValue(text_[++pos_])) {
        value = (value << 4) | static_cast<std::uint32_t>(digit);
    }
    if (pos_ == start) {
        invalid();
        return;
    }
    token_.kind = TokenKind::Hexadecimal;
    token_.value = static_cast<std::int32_t>(value);
}

void Scanner::scanName() {
    const std::size_t start = pos_;
    while (isNameStart(text_[pos_]) || isDigit(text_[pos_])) {
        ++pos_;
    }
    token_.kind = TokenKind::Name;
    token_.name = lookupName(text_ + start, pos_ - start);
}

} // namespace gasline
