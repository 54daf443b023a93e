#include "elements/field_hint.h"

namespace gasline {

FieldHint::FieldHint(QWidget& field)
    // A tool-tip window stands in front of the form and never takes the focus from the field.
    : QLabel(&field, Qt::ToolTip | Qt::FramelessWindowHint), field_(field) {
    setForegroundRole(QPalette::ToolTipText);
    setBackgroundRole(QPalette::ToolTipBase);
    setAutoFillBackground(true);
    setFrameShape(QFrame::Box);
    setMargin(2);
    setAttribute(Qt::WA_ShowWithoutActivating);
}

void FieldHint::showText(const QString& text) {
    setText(text);
    setAccessibleName(text);
    adjustSize();
    move(field_.mapToGlobal(QPoint(0, field_.height())));
    show();
    raise();
}

} // namespace gasline
