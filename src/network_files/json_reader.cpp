#include "network_files/json_reader.h"

#include "tables/text_decoder.h"

#include <charconv>
#include <cmath>
#include <vector>

namespace gasline::network {
namespace {

void appendUtf8(std::string& out, std::uint32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

} // namespace

JsonReader::JsonReader(std::string_view text) : text_(text) {
    if (text_.substr(0, 3) == "\xEF\xBB\xBF") {
        position_ = 3; // a byte-order mark some editors put first
    }
}

void JsonReader::skipBlanks() {
    while (position_ < text_.size()) {
        const char c = text_[position_];
        if (c == '\n') {
            ++line_;
        } else if (c != ' ' && c != '\t' && c != '\r') {
            return;
        }
        ++position_;
    }
}

void JsonReader::fail(std::string_view what) {
    if (!fault_) {
        fault_ = Fault{.line = line_, .message = std::string(what)};
    }
}

JsonReader::Kind JsonReader::peek() {
    skipBlanks();
    if (failed() || position_ >= text_.size()) {
        return Kind::End;
    }
    switch (text_[position_]) {
    case '{':
        return Kind::Object;
    case '[':
        return Kind::Array;
    case '"':
        return Kind::String;
    case 't':
    case 'f':
        return Kind::Boolean;
    case 'n':
        return Kind::Null;
    default:
        return Kind::Number;
    }
}

bool JsonReader::expect(char c, std::string_view what) {
    skipBlanks();
    if (failed()) {
        return false;
    }
    if (position_ >= text_.size() || text_[position_] != c) {
        fail(position_ >= text_.size() ? "файл обрывается, ожидается " + std::string(what)
                                       : "ожидается " + std::string(what));
        return false;
    }
    ++position_;
    return true;
}

bool JsonReader::beginObject() {
    first_ = true;
    return expect('{', "объект { … }");
}

bool JsonReader::beginArray() {
    first_ = true;
    return expect('[', "список [ … ]");
}

bool JsonReader::nextAfterFirst(char close, bool& first) {
    skipBlanks();
    if (failed()) {
        return false;
    }
    if (position_ < text_.size() && text_[position_] == close) {
        ++position_;
        return false;
    }
    if (!first && !expect(',', close == '}' ? "запятая или }" : "запятая или ]")) {
        return false;
    }
    first = false;
    return true;
}

bool JsonReader::nextMember(std::string& key) {
    bool first = first_;
    first_ = false;
    if (!nextAfterFirst('}', first)) {
        return false;
    }
    return peek() == Kind::String ? readString(key) && expect(':', "двоеточие")
                                  : (fail("ожидается имя в кавычках"), false);
}

bool JsonReader::nextItem() {
    bool first = first_;
    first_ = false;
    return nextAfterFirst(']', first);
}

bool JsonReader::readString(std::string& value) {
    if (!expect('"', "текст в кавычках")) {
        return false;
    }
    value.clear();
    while (position_ < text_.size()) {
        // The plain bytes up to the next quote, backslash or control character at once: a
        // name of megabytes costs one copy, not a step per byte. A UTF-8 sequence never holds
        // those bytes, so each run is valid UTF-8 on its own or the text is not UTF-8.
        const std::size_t run = position_;
        while (position_ < text_.size() && text_[position_] != '"' && text_[position_] != '\\' &&
               static_cast<unsigned char>(text_[position_]) >= 0x20) {
            ++position_;
        }
        const std::string_view plain = text_.substr(run, position_ - run);
        if (!tables::isValidUtf8(plain)) {
            fail("текст не в кодировке UTF-8");
            return false;
        }
        value += plain;
        if (position_ >= text_.size()) {
            break;
        }
        const char c = text_[position_++];
        if (c == '"') {
            return true;
        }
        if (c != '\\') {
            fail("перевод строки или управляющий знак внутри текста");
            return false;
        }
        if (position_ >= text_.size()) {
            break;
        }
        const char escaped = text_[position_++];
        static constexpr std::string_view kSimple = "\"\\/bfnrt";
        static constexpr std::string_view kMeaning = "\"\\/\b\f\n\r\t";
        if (const auto at = kSimple.find(escaped); at != std::string_view::npos) {
            value += kMeaning[at];
            continue;
        }
        const auto hex = [&](std::uint32_t& code) {
            if (position_ + 4 > text_.size()) {
                return false;
            }
            const auto [end, ec] =
                std::from_chars(text_.data() + position_, text_.data() + position_ + 4, code, 16);
            if (ec != std::errc{} || end != text_.data() + position_ + 4) {
                return false;
            }
            position_ += 4;
            return true;
        };
        std::uint32_t code = 0;
        if (escaped != 'u' || !hex(code)) {
            fail("неверная escape-последовательность в тексте");
            return false;
        }
        if (code >= 0xD800 && code < 0xDC00) {
            std::uint32_t low = 0;
            if (text_.substr(position_, 2) != "\\u" || (position_ += 2, !hex(low)) || low < 0xDC00 ||
                low > 0xDFFF) {
                fail("неполная суррогатная пара в тексте");
                return false;
            }
            code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
        } else if (code >= 0xDC00 && code <= 0xDFFF) {
            fail("неполная суррогатная пара в тексте");
            return false;
        }
        appendUtf8(value, code);
    }
    fail("текст не закрыт кавычкой");
    return false;
}

bool JsonReader::readNumber(double& value) {
    skipBlanks();
    if (failed()) {
        return false;
    }
    // JSON's own grammar: no "+", no leading zeros, no bare "." or "inf".
    std::size_t end = position_;
    const auto digits = [&] {
        const std::size_t start = end;
        while (end < text_.size() && text_[end] >= '0' && text_[end] <= '9') {
            ++end;
        }
        return end > start;
    };
    if (end < text_.size() && text_[end] == '-') {
        ++end;
    }
    const std::size_t integer = end;
    bool valid = digits() && !(text_[integer] == '0' && end - integer > 1);
    if (valid && end < text_.size() && text_[end] == '.') {
        ++end;
        valid = digits();
    }
    if (valid && end < text_.size() && (text_[end] == 'e' || text_[end] == 'E')) {
        ++end;
        if (end < text_.size() && (text_[end] == '+' || text_[end] == '-')) {
            ++end;
        }
        valid = digits();
    }
    if (!valid) {
        fail("ожидается число");
        return false;
    }
    const auto [parsed, ec] = std::from_chars(text_.data() + position_, text_.data() + end, value);
    if (ec != std::errc{} || parsed != text_.data() + end || !std::isfinite(value)) {
        fail("число вне допустимого диапазона");
        return false;
    }
    position_ = end;
    return true;
}

bool JsonReader::readBoolean(bool& value) {
    skipBlanks();
    for (const auto& [word, meaning] : {std::pair{std::string_view("true"), true}, {"false", false}}) {
        if (text_.substr(position_, word.size()) == word) {
            position_ += word.size();
            value = meaning;
            return true;
        }
    }
    fail("ожидается true или false");
    return false;
}

bool JsonReader::readNull() {
    skipBlanks();
    if (text_.substr(position_, 4) == "null") {
        position_ += 4;
        return true;
    }
    fail("ожидается null");
    return false;
}

bool JsonReader::skipValue() {
    // The closing characters of the objects and arrays open, innermost last.
    std::vector<char> open;
    std::vector<bool> firsts;
    std::string ignored;
    do {
        bool read = true;
        if (!open.empty()) {
            bool first = firsts.back();
            if (!nextAfterFirst(open.back(), first)) {
                if (failed()) {
                    return false;
                }
                open.pop_back();
                firsts.pop_back();
                continue;
            }
            firsts.back() = false;
            if (open.back() == '}' &&
                !(peek() == Kind::String && readString(ignored) && expect(':', "двоеточие"))) {
                fail("ожидается имя в кавычках");
                return false;
            }
        }
        switch (peek()) {
        case Kind::Object:
        case Kind::Array:
            open.push_back(text_[position_] == '{' ? '}' : ']');
            firsts.push_back(true);
            ++position_;
            break;
        case Kind::String:
            read = readString(ignored);
            break;
        case Kind::Boolean: {
            bool flag = false;
            read = readBoolean(flag);
            break;
        }
        case Kind::Null:
            read = readNull();
            break;
        case Kind::Number: {
            double number = 0;
            read = readNumber(number);
            break;
        }
        case Kind::End:
            fail("файл обрывается, ожидается значение");
            read = false;
            break;
        }
        if (!read) {
            return false;
        }
    } while (!open.empty());
    return true;
}

bool JsonReader::finish() {
    skipBlanks();
    if (!failed() && position_ < text_.size()) {
        fail("лишний текст после конца");
    }
    return !failed();
}

} // namespace gasline::network
