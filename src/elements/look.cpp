#include "elements/look.h"

#include <QPalette>
#include <QWidget>

namespace gasline {

QFont formFont(int pointSize, int weight) {
    return QFont(QStringLiteral("MS Sans Serif"), pointSize, weight);
}

void fillBackground(QWidget& widget, const QColor& colour) {
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, colour);
    widget.setPalette(palette);
    widget.setAutoFillBackground(true);
}

} // namespace gasline
