#include "app/font_substitutes.h"

#include <QFont>
#include <QStringList>

namespace gasline {

void installFontSubstitutes() {
    QFont::insertSubstitutions(
        QStringLiteral("MS Sans Serif"),
        {QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
}

} // namespace gasline
