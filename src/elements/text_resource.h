#pragma once

#include <QString>

namespace gasline {

// A built-in text: Windows-1251 bytes ended by a zero byte, stored under ":/texts/".
// `name` is looked up without regard to case ("Str2" finds "STR2").
QString loadTextResource(const QString& name);

} // namespace gasline
