#pragma once

#include "shared/platform.h"

#include <QSize>
#include <QWidget>

namespace gasline {

// A window's size kept between runs under `key` of the preferences ("check/size": "1280x720").
// The size is restored cut to the screen (one remembered on a larger screen, or the default
// on a small one) and never smaller than the window can be laid out in.
void restoreWindowSize(QWidget& window, const Preferences& preferences, const char* key, QSize defaultSize);
void rememberWindowSize(const QWidget& window, Preferences& preferences, const char* key);

} // namespace gasline
