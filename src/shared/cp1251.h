#pragma once

#include <string>
#include <string_view>

namespace gasline::cp1251 {

// Windows-1251, the single-byte code page of formula texts, text resources and the report
// file. Bytes below 0x80 are ASCII; the upper half is mapped in full (0x98, unassigned in
// the code page, stands for U+0098 so that every byte survives a round trip).

// Characters that the code page lacks, and malformed UTF-8, become '?'.
std::string fromUtf8(std::string_view utf8);
std::string toUtf8(std::string_view singleByte);

} // namespace gasline::cp1251
