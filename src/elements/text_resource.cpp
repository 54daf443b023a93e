#include "elements/text_resource.h"

#include "shared/cp1251.h"

#include <QDir>
#include <QFile>

namespace gasline {

namespace {

const QString kResourceFolder = QStringLiteral(":/texts");

// Resource names are matched without regard to case, as the resource tables of the
// platform the texts come from match them.
QString storedName(const QString& name) {
    const QStringList stored = QDir(kResourceFolder).entryList(QDir::Files);
    for (const QString& candidate : stored) {
        if (candidate.compare(name, Qt::CaseInsensitive) == 0) {
            return candidate;
        }
    }
    return {};
}

} // namespace

QString loadTextResource(const QString& name) {
    const QString stored = storedName(name);
    if (stored.isEmpty()) {
        return {};
    }
    QFile file(kResourceFolder + QLatin1Char('/') + stored);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    QByteArray bytes = file.readAll();
    const qsizetype end = bytes.indexOf('\0');
    if (end >= 0) {
        bytes.truncate(end);
    }
    return QString::fromStdString(cp1251::toUtf8(std::string_view(bytes.constData(), bytes.size())));
}

} // namespace gasline
