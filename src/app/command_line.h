#pragma once

#include "shared/platform.h"

#include <QStringList>
#include <optional>

namespace gasline {

// The only command line the program answers by itself: a first argument "/ih" (exactly,
// once surrounding double quotes are removed) shows who made it, in a box without an
// owner, and the program ends there with the returned exit code. Any other command line
// gives nothing and the program starts. `arguments` excludes the program's own name.
std::optional<int> answerCommandLine(const QStringList& arguments, MessageBoxes& boxes);

} // namespace gasline
