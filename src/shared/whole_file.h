#pragma once

#include <istream>
#include <optional>
#include <string>

namespace gasline {

// All that `in` holds, or nothing when reading it failed (not when it merely ended).
std::optional<std::string> wholeText(std::istream& in);

// All of the file named in UTF-8, as bytes, or nothing when it cannot be opened or read.
std::optional<std::string> wholeFileText(const std::string& utf8Path);

} // namespace gasline
