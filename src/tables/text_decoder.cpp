#include "tables/text_decoder.h"

#include "shared/cp1251.h"

#include <algorithm>

namespace gasline::tables {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool isAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

} // namespace

std::size_t utf8SequenceLength(std::string_view text) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead < 0x80) {
        return 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;  // overlong
        high = lead == 0xED ? 0x9F : 0xBF; // surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (text.size() < length || byte(1) < low || byte(1) > high) {
        return 0;
    }
    for (std::size_t i = 2; i < length; ++i) {
        if (byte(i) < 0x80 || byte(i) > 0xBF) {
            return 0;
        }
    }
    return length;
}

namespace {

void copyReplacingMalformed(std::string_view text, std::string& out) {
    while (!text.empty()) {
        const std::size_t length = utf8SequenceLength(text);
        if (length == 0) {
            out += '?';
            text.remove_prefix(1);
        } else {
            out.append(text.substr(0, length));
            text.remove_prefix(length);
        }
    }
}

} // namespace

bool isValidUtf8(std::string_view text) {
    while (!text.empty()) {
        const std::size_t length = utf8SequenceLength(text);
        if (length == 0) {
            return false;
        }
        text.remove_prefix(length);
    }
    return true;
}

TextDecoder::Fit TextDecoder::decode(std::string_view line, std::string& out) {
    out.clear();
    if (firstLine_) {
        firstLine_ = false;
        if (line.starts_with(kByteOrderMark)) {
            line.remove_prefix(kByteOrderMark.size());
            encoding_ = Encoding::Utf8;
        }
    }
    if (encoding_ != Encoding::Utf8 && isAscii(line)) {
        out.assign(line);
        return Fit::Fits;
    }
    if (encoding_ == Encoding::Undecided) {
        encoding_ = isValidUtf8(line) ? Encoding::Utf8 : Encoding::Windows1251;
    }
    if (encoding_ == Encoding::Windows1251) {
        if (isValidUtf8(line)) {
            out.assign(line);
            return Fit::Utf8Later;
        }
        out = cp1251::toUtf8(line);
        return Fit::Fits;
    }
    if (isValidUtf8(line)) {
        out.assign(line);
        return Fit::Fits;
    }
    copyReplacingMalformed(line, out);
    return Fit::NotUtf8;
}

} // namespace gasline::tables
