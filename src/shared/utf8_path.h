#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace gasline {

// Paths to and from the program's UTF-8 text. A path built from a narrow string is read in
// the ANSI code page on Windows, where "Отчет.doc" would name another file.
inline std::filesystem::path pathFromUtf8(std::string_view utf8) {
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

inline std::string utf8FromPath(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

} // namespace gasline
