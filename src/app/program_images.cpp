#include "app/program_images.h"

namespace gasline {

namespace {

QString resourcePath(const QString& name) {
    return QStringLiteral(":/images/%1.xpm").arg(name);
}

} // namespace

QIcon programIcon(const QString& name) {
    return QIcon(resourcePath(name));
}

QPixmap programBitmap(const QString& name) {
    return QPixmap(resourcePath(name));
}

} // namespace gasline
