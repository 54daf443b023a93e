#pragma once

#include <string>
#include <string_view>

namespace gasline::tables {

// Outside text as messages show it: a control character (CR, LF, NUL, ESC, DEL, the C1
// controls) appears escaped ("\r", "\n", "\t", "\0", "\x1b", "\u009b") and so does a byte
// that is not part of valid UTF-8, so that a message can neither rewrite the terminal
// it is shown on nor break the encoding of the file it is written to.
std::string shownText(std::string_view text);

// A cell named in a message: shown as above, in «», its first `kShownCellCharacters`
// characters followed by "…" when it is longer.
std::string quotedCell(std::string_view cell);

inline constexpr std::size_t kShownCellCharacters = 40;

} // namespace gasline::tables
