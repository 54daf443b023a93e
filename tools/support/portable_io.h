#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace gasline::tools {

// The command-line arguments as UTF-8, the text encoding of the whole program. On Windows
// the narrow argv is in the ANSI code page, which has no letters for most of the world's
// file names and formulas; the arguments are read from the wide command line there.
std::vector<std::string> utf8Arguments(int argc, char** argv);

// A file-system path from UTF-8 text. A path built from a narrow string would be read in
// the ANSI code page on Windows, so that "Отчет.doc" would name another file.
std::filesystem::path pathFromUtf8(std::string_view utf8);

// The tools' output is read by scripts and compared across systems: the same bytes
// everywhere, each line ended by LF. Windows would otherwise write CR LF on the standard
// output and standard error.
void useLfLineEnds();

} // namespace gasline::tools
