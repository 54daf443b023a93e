#pragma once

#include <string>
#include <string_view>

namespace gasline::tables {

// Tables come from spreadsheets saved as UTF-8 (with or without a byte-order mark) or, on
// Russian Windows, as Windows-1251. The two agree on ASCII, so the first line that holds a
// byte above 0x7F decides for the whole file: valid UTF-8 there means UTF-8, anything else
// Windows-1251 (Cyrillic text in Windows-1251 is practically never valid UTF-8, so a later
// line that is valid UTF-8 tells of a file put together from two sources).
class TextDecoder {
public:
    enum class Encoding { Undecided, Utf8, Windows1251 };

    // How a line fitted the file's encoding.
    enum class Fit {
        Fits,
        NotUtf8,   // the file is UTF-8 and this line is not valid UTF-8
        Utf8Later, // the file was taken as Windows-1251 and this line is UTF-8 (not ASCII)
    };

    // Turns one physical line (no line end) into UTF-8 in `out`. A line that does not fit
    // comes out as best it can be read: a malformed byte as '?', a UTF-8 line as it is.
    Fit decode(std::string_view line, std::string& out);

    Encoding encoding() const { return encoding_; }

private:
    bool firstLine_ = true;
    Encoding encoding_ = Encoding::Undecided;
};

// Length of the well-formed UTF-8 sequence at the start of `text` (not empty), 0 when it is
// malformed.
std::size_t utf8SequenceLength(std::string_view text);

// Whether `text` is well-formed UTF-8 (no overlong forms, no surrogates, at most U+10FFFF).
bool isValidUtf8(std::string_view text);

} // namespace gasline::tables
