#pragma once

#include <string>
#include <vector>

namespace gasline {

// The command-line arguments as UTF-8, the text encoding of the whole program, the program's
// name first. On Windows the narrow argv is in the ANSI code page, which has no letters for
// most of the world's file names and formulas; the arguments are read from the wide command
// line there.
std::vector<std::string> utf8Arguments(int argc, char** argv);

} // namespace gasline
