#pragma once

#include "formula/names.h"
#include "formula/operators.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace gasline {

// The byte that ends every formula text; scanning stops at the first one.
inline constexpr char kEndMarker = '\x01';

// The delimiters are kinds of their own, so that telling a token takes one comparison.
enum class TokenKind : std::uint8_t {
    End,
    Name,
    Integer,
    Real,
    Hexadecimal,
    Percent,
    Argument, // '%' with the plain integer after it, read as one where an operand is due
    OpenParenthesis,
    CloseParenthesis,
    Comma,
    OpenBracket,
    CloseBracket,
    Operator,
    Invalid,
};

struct Token {
    TokenKind kind = TokenKind::End;
    BinaryOperator op = BinaryOperator::None; // the binary operator it stands for, "div" and "mod" included
    NameMeaning name;                         // what a Name stands for
    double value = 0.0;                       // the value of a number (Integer, Real, Hexadecimal)

    bool is(TokenKind k) const { return kind == k; }
    bool isNumber() const { return kind >= TokenKind::Integer && kind <= TokenKind::Hexadecimal; }
};

// Cuts a Windows-1251 formula text into tokens, one at a time, without copying it. Names
// are classified and numbers valued while they are read. Scanning is most of the time an
// evaluation takes, so the common tokens (delimiters, operators, plain integers, the end)
// are read inline and the text is walked with a local pointer.
class Scanner {
public:
    // `text` must hold kEndMarker; it must outlive the scanner.
    explicit Scanner(const char* text) : begin_(text), cursor_(text) {}

    // Reads the next token, whatever it is.
    void next() { readAt(skipBlanks(cursor_)); }

    // How the token read where an operand is due begins one. The commonest operands are
    // told apart while their first character is at hand, so the evaluator needs no second
    // look at the token to know what to do.
    enum class Operand : std::uint8_t {
        OpenParenthesis,
        Argument, // "%k": the argument number in value
        Number,   // the number in value
        Other,    // see token()
    };
    Operand nextOperand() {
        const char* p = cursor_;
        CharClass charClass = classOf(*p);
        while (charClass == CharClass::Blank) {
            charClass = classOf(*++p);
        }
        if (charClass == CharClass::Delimiter) {
            if (*p == '(') {
                single(p, TokenKind::OpenParenthesis);
                return Operand::OpenParenthesis;
            }
            if (*p == '%') {
                const char* digits = skipBlanks(p + 1);
                if (classOf(*digits) == CharClass::Digit && takePlainInteger(digits, TokenKind::Argument)) {
                    return Operand::Argument;
                }
            }
            single(p, kDelimiters[static_cast<unsigned char>(*p)]);
            return Operand::Other;
        }
        if (charClass == CharClass::Digit && takePlainInteger(p, TokenKind::Integer)) {
            return Operand::Number;
        }
        readAt(p);
        return token_.isNumber() ? Operand::Number : Operand::Other;
    }

    // Reads the token where an operator is due, the one after an operand. Returns the
    // binary operator it stands for, or None when it is something else (see token()).
    BinaryOperator nextOperator() {
        const char* p = cursor_;
        CharClass charClass = classOf(*p);
        while (charClass == CharClass::Blank) {
            charClass = classOf(*++p);
        }
        if (charClass == CharClass::Operator) {
            readOperator(p);
        } else if (charClass == CharClass::Delimiter) {
            single(p, kDelimiters[static_cast<unsigned char>(*p)]);
        } else {
            readAt(p);
        }
        return token_.op;
    }

    const Token& token() const { return token_; }
    // Characters before the scan point; the scan point lies just after the last token read.
    int consumed() const { return static_cast<int>(cursor_ - begin_); }

private:
    enum class CharClass : std::uint8_t { Other, Blank, End, Delimiter, Operator, Digit };

    static constexpr std::array<CharClass, 256> kClasses = [] {
        std::array<CharClass, 256> classes{};
        classes[static_cast<unsigned char>(' ')] = CharClass::Blank;
        classes[static_cast<unsigned char>('\t')] = CharClass::Blank;
        classes[static_cast<unsigned char>(kEndMarker)] = CharClass::End;
        for (const char c : {'%', '(', ')', ',', '[', ']'}) {
            classes[static_cast<unsigned char>(c)] = CharClass::Delimiter;
        }
        for (const char c : {'*', '+', '-', '/', '^'}) {
            classes[static_cast<unsigned char>(c)] = CharClass::Operator;
        }
        for (char c = '0'; c <= '9'; ++c) {
            classes[static_cast<unsigned char>(c)] = CharClass::Digit;
        }
        return classes;
    }();
    static constexpr std::array<TokenKind, 256> kDelimiters = [] {
        std::array<TokenKind, 256> kinds{};
        kinds[static_cast<unsigned char>('%')] = TokenKind::Percent;
        kinds[static_cast<unsigned char>('(')] = TokenKind::OpenParenthesis;
        kinds[static_cast<unsigned char>(')')] = TokenKind::CloseParenthesis;
        kinds[static_cast<unsigned char>(',')] = TokenKind::Comma;
        kinds[static_cast<unsigned char>('[')] = TokenKind::OpenBracket;
        kinds[static_cast<unsigned char>(']')] = TokenKind::CloseBracket;
        return kinds;
    }();
    static constexpr std::array<BinaryOperator, 256> kOperators = [] {
        std::array<BinaryOperator, 256> operators{};
        operators[static_cast<unsigned char>('+')] = BinaryOperator::Add;
        operators[static_cast<unsigned char>('-')] = BinaryOperator::Subtract;
        operators[static_cast<unsigned char>('*')] = BinaryOperator::Multiply;
        operators[static_cast<unsigned char>('/')] = BinaryOperator::Divide;
        operators[static_cast<unsigned char>('^')] = BinaryOperator::Power;
        return operators;
    }();

    // The token that starts at p, blanks skipped; most frequent kinds first.
    void readAt(const char* p) {
        const CharClass charClass = classOf(*p);
        if (charClass == CharClass::Delimiter) {
            single(p, kDelimiters[static_cast<unsigned char>(*p)]);
        } else if (charClass == CharClass::Digit) {
            if (!takePlainInteger(p, TokenKind::Integer)) {
                take(scanNumber(p));
            }
        } else if (charClass == CharClass::Operator) {
            readOperator(p);
        } else if (charClass == CharClass::End) {
            cursor_ = p;
            set(TokenKind::End, BinaryOperator::None);
        } else {
            take(scanOther(p));
        }
    }
    void single(const char* p, TokenKind kind) {
        cursor_ = p + 1;
        set(kind, BinaryOperator::None);
    }
    // An operator is never followed directly by a sign: '2*-3' needs '2*(-3)'.
    void readOperator(const char* p) {
        cursor_ = skipBlanks(p + 1);
        if (*cursor_ == '+' || *cursor_ == '-') {
            set(TokenKind::Invalid, BinaryOperator::None);
        } else {
            set(TokenKind::Operator, kOperators[static_cast<unsigned char>(*p)]);
        }
    }

    static CharClass classOf(char c) { return kClasses[static_cast<unsigned char>(c)]; }
    static const char* skipBlanks(const char* p) {
        while (classOf(*p) == CharClass::Blank) {
            ++p;
        }
        return p;
    }
    void set(TokenKind kind, BinaryOperator op) {
        token_.kind = kind;
        token_.op = op;
    }

    // A plain run of digits, the commonest number ("%1", "10"), is read here as a token of
    // `kind`; anything more (a point, an exponent, a hexadecimal prefix, more digits than a
    // double holds exactly) is left to scanNumber: false, with nothing read. Up to fifteen
    // digits, counting in an integer gives what the number-text rule's digit-by-digit sum in
    // double precision gives: every partial sum is exact.
    bool takePlainInteger(const char* p, TokenKind kind) {
        const char* q = p;
        std::uint64_t digits = 0;
        do {
            digits = digits * 10 + static_cast<std::uint64_t>(*q - '0');
            ++q;
        } while (*q >= '0' && *q <= '9');
        // What may continue a number is a point, an exponent letter (also after blanks) or
        // the "x" of "0x": all of them characters of no class of their own.
        const CharClass following = classOf(*q);
        const bool continues = following == CharClass::Other ||
                               (following == CharClass::Blank && (*skipBlanks(q) | 0x20) == 'e');
        if (continues || q - p > 15) {
            return false;
        }
        cursor_ = q;
        set(kind, BinaryOperator::None);
        // At most fifteen digits: the count fits a signed integer, which converts in one step.
        token_.value = static_cast<double>(static_cast<std::int64_t>(digits));
        return true;
    }

    // A token read by the rarer paths, and where it ends. They hand it back rather than
    // storing it, so that the scanner never leaves inline code and the compiler may keep
    // the scan position and the current token in registers.
    struct Scanned {
        const char* end;
        Token token;
    };
    static Scanned scanned(const char* end, TokenKind kind, double value = 0.0) {
        Scanned result{end, {}};
        result.token.kind = kind;
        result.token.value = value;
        return result;
    }
    static Scanned invalid(const char* end) { return scanned(end, TokenKind::Invalid); }
    void take(const Scanned& scanned) {
        cursor_ = scanned.end;
        token_ = scanned.token;
    }
    static Scanned scanOther(const char* p);
    static Scanned scanNumber(const char* p);
    static Scanned scanHexadecimal(const char* p);
    static Scanned scanName(const char* p);

    const char* begin_;
    const char* cursor_;
    Token token_;
};

} // namespace gasline
