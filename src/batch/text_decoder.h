#pragma once

#include <string>
#include <string_view>

namespace gasline::batch {

// Tables come from spreadsheets saved as UTF-8 (with or without a byte-order mark) or, on
// Russian Windows, as Windows-1251. The two agree on ASCII, so the first line that holds a
// byte above 0x7F decides for the whole file: valid UTF-8 there means UTF-8, anything else
// Windows-1251 (Cyrillic text in Windows-1251 is practically never valid UTF-8).
class TextDecoder {
public:
    enum class Encoding { Undecided, Utf8, Windows1251 };

    // Turns one physical line (no line end) into UTF-8 in `out`. Returns false when the
    // file was found to be UTF-8 and this line is not valid UTF-8; `out` then holds the
    // line with every malformed byte replaced by '?'.
    bool decode(std::string_view line, std::string& out);

    Encoding encoding() const { return encoding_; }

private:
    bool firstLine_ = true;
    Encoding encoding_ = Encoding::Undecided;
};

// Whether `text` is well-formed UTF-8 (no overlong forms, no surrogates, at most U+10FFFF).
bool isValidUtf8(std::string_view text);

} // namespace gasline::batch
