#pragma once

#include "shared/program_arguments.h"

namespace gasline::tools {

using gasline::utf8Arguments;

// The tools' output is read by scripts and compared across systems: the same bytes
// everywhere, each line ended by LF. Windows would otherwise write CR LF on the standard
// output and standard error.
void useLfLineEnds();

} // namespace gasline::tools
