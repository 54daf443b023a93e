#pragma once

#include <string>
#include <vector>

namespace gasline::tools {

// The command-line arguments as UTF-8, the text encoding of the whole program. On Windows
// the narrow argv is in the ANSI code page, which has no letters for most of the world's
// file names and formulas; the arguments are read from the wide command line there.
std::vector<std::string> utf8Arguments(int argc, char** argv);

// The tools' output is read by scripts and compared across systems: the same bytes
// everywhere, each line ended by LF. Windows would otherwise write CR LF on the standard
// output and standard error.
void useLfLineEnds();

} // namespace gasline::tools
