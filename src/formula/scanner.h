#pragma once

#include "formula/names.h"

#include <cstddef>
#include <cstdint>

namespace gasline {

// The byte that ends every formula text; scanning stops at the first one.
inline constexpr char kEndMarker = '\x01';

enum class TokenKind : std::uint8_t { End, Name, Integer, Real, Hexadecimal, Delimiter, Operator, Invalid };

struct Token {
    TokenKind kind = TokenKind::End;
    char symbol = 0;    // the character of a Delimiter or an Operator
    NameMeaning name;   // what a Name stands for
    double value = 0.0; // the value of a number (Integer, Real, Hexadecimal)

    bool is(TokenKind k, char c) const { return kind == k && symbol == c; }
    bool isDelimiter(char c) const { return is(TokenKind::Delimiter, c); }
    bool isOperator(char c) const { return is(TokenKind::Operator, c); }
};

// Cuts a Windows-1251 formula text into tokens, one at a time, without copying it. Names
// are classified and numbers valued while they are read.
class Scanner {
public:
    // `text` must hold kEndMarker; it must outlive the scanner.
    explicit Scanner(const char* text) : text_(text) {}

    void next();
    const Token& token() const { return token_; }
    // Characters before the scan point; the scan point lies just after the last token read.
    int consumed() const { return static_cast<int>(pos_); }

private:
    void skipBlanks();
    void scanNumber();
    void scanHexadecimal();
    void scanName();
    void invalid();

    const char* text_;
    std::size_t pos_ = 0;
    Token token_;
};

} // namespace gasline
