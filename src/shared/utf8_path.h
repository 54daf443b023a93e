#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace gasline {

// A file-system path from UTF-8 text, the text encoding of the whole program. A path built
// from a narrow string is read in the ANSI code page on Windows, so that "Отчет.doc" or a
// table in a Cyrillic-named folder would name another file.
std::filesystem::path pathFromUtf8(std::string_view utf8);

// The file a save dialog's answer names, `extension` (".pdf") added when the name was typed
// without one: such a file would open with no program.
std::filesystem::path savedFilePath(std::string_view utf8, std::string_view extension);

// The UTF-8 text of a path, for messages and for the tests' file names.
std::string utf8FromPath(const std::filesystem::path& path);

} // namespace gasline
