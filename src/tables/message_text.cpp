#include "tables/message_text.h"

#include "tables/text_decoder.h"

namespace gasline::tables {
namespace {

constexpr char kHex[] = "0123456789abcdef";

void appendEscapedByte(std::string& out, unsigned char byte) {
    switch (byte) {
    case '\r':
        out += "\\r";
        return;
    case '\n':
        out += "\\n";
        return;
    case '\t':
        out += "\\t";
        return;
    case '\0':
        out += "\\0";
        return;
    default:
        out += "\\x";
        out += kHex[byte >> 4];
        out += kHex[byte & 0xF];
    }
}

// Appends the shown form of the first `limit` characters of `text`; returns whether all
// of it fitted.
bool appendShown(std::string& out, std::string_view text, std::size_t limit) {
    std::size_t characters = 0;
    while (!text.empty()) {
        if (characters == limit) {
            return false;
        }
        ++characters;
        const auto lead = static_cast<unsigned char>(text.front());
        const std::size_t length = utf8SequenceLength(text);
        if (length == 0 || lead < 0x20 || lead == 0x7F) {
            appendEscapedByte(out, lead);
            text.remove_prefix(1);
            continue;
        }
        // U+0080 to U+009F, the C1 controls: terminals act on some of them (U+009B opens a
        // control sequence as ESC [ does).
        if (length == 2 && lead == 0xC2 && static_cast<unsigned char>(text[1]) < 0xA0) {
            const auto code = static_cast<unsigned char>(text[1]);
            out += "\\u00";
            out += kHex[code >> 4];
            out += kHex[code & 0xF];
        } else {
            out.append(text.substr(0, length));
        }
        text.remove_prefix(length);
    }
    return true;
}

} // namespace

std::string shownText(std::string_view text) {
    std::string out;
    appendShown(out, text, std::string_view::npos);
    return out;
}

std::string quotedCell(std::string_view cell) {
    std::string out = "«";
    if (!appendShown(out, cell, kShownCellCharacters)) {
        out += "…";
    }
    out += "»";
    return out;
}

} // namespace gasline::tables
