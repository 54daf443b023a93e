#pragma once

#include <QIcon>
#include <QPixmap>

namespace gasline {

// The program's built-in pictures by their resource names ("ICON0", "ICON1", "BITMAP0").
QIcon programIcon(const QString& name);
QPixmap programBitmap(const QString& name);

} // namespace gasline
