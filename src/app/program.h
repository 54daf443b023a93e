#pragma once

#include <string>
#include <vector>

namespace gasline {

// One whole run of the program, from its command line to the end of its message loop;
// returns the exit code. The command line is the program's own: the toolkit is handed the
// program's name alone, so none of its options (-reverse, -stylesheet, -platform, ...) act,
// and the only arguments that do anything are a first "/ih" and a first project file
// (FILE.gasline), which opens in the network window. Tests choose the toolkit's
// platform through its environment variable. `arguments` are UTF-8, the program's name
// first (main() reads them with utf8Arguments, from the wide command line on Windows).
int runProgram(const std::vector<std::string>& arguments);

} // namespace gasline
