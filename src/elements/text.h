#pragma once

#include <QString>
#include <string>

#include "shared/datum.h"

namespace gasline {

// UTF-8 text of the core as Qt text and back.
inline QString toQString(const std::string& utf8) { return QString::fromStdString(utf8); }
inline std::string toUtf8(const QString& text) { return text.toStdString(); }
// A datum written by the number-text rule (Integer and Real as numbers, String as itself).
QString datumToQString(const TData& datum);

} // namespace gasline
