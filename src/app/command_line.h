#pragma once

#include "shared/platform.h"

#include <QStringList>
#include <cstdio>
#include <optional>

namespace gasline {

// The only command line the program answers by itself: a first argument "/ih" (exactly,
// once surrounding double quotes are removed) shows who made it, in a box without an
// owner, and the program ends there with the returned exit code. Any other command line
// gives nothing and the program starts. `arguments` excludes the program's own name.
std::optional<int> answerCommandLine(const QStringList& arguments, MessageBoxes& boxes);

// The project named by a first argument ending in ".gasline" (any case, surrounding double
// quotes removed), as the desktop passes a project file opened with the program; it opens in
// the network window. Nothing for any other command line.
std::optional<QString> projectOnCommandLine(const QStringList& arguments);

// The same answer where no box can be shown: over SSH without a display the toolkit could
// not start at all, so the box's text goes to `out` instead (UTF-8, one line) and the
// program ends with 0. With a display this answers nothing and the box shows as usual.
std::optional<int> answerCommandLineWithoutDisplay(const QStringList& arguments, std::FILE* out);

// Whether the toolkit will find a screen: Windows and macOS always have one; elsewhere an X
// or Wayland display must be named, or a platform chosen through QT_QPA_PLATFORM.
bool displayAvailable();

} // namespace gasline
