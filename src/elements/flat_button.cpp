#include "elements/flat_button.h"

#include "elements/look.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <qdrawutil.h>

namespace gasline {

namespace {

const QColor kIdleFrame(0, 0, 255);
constexpr int kTextPadding = 6;

} // namespace

FlatButton::FlatButton(const QString& text, QWidget* parent) : QAbstractButton(parent) {
    setText(text);
    setAccessibleName(text);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_Hover);
}

QSize FlatButton::sizeHint() const {
    const QSize textSize = fontMetrics().size(Qt::TextShowMnemonic, text());
    return {textSize.width() + 2 * kTextPadding, textSize.height() + kTextPadding};
}

void FlatButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect area = rect();
    painter.fillRect(area, kCream);
    if (isDown()) {
        qDrawShadePanel(&painter, area, palette(), true, 1);
    } else if (hovered_ && isEnabled()) {
        qDrawShadePanel(&painter, area, palette(), false, 1);
    } else {
        painter.setPen(kIdleFrame);
        painter.drawRect(area.adjusted(0, 0, -1, -1));
    }
    // A pressed button's text moves with the sunken face.
    const QRect textArea = isDown() ? area.translated(1, 1) : area;
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    painter.drawText(textArea, Qt::AlignCenter | Qt::TextShowMnemonic, text());
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = area.adjusted(3, 3, -3, -3);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

void FlatButton::enterEvent(QEnterEvent* event) {
    hovered_ = true;
    update();
    QAbstractButton::enterEvent(event);
}

void FlatButton::leaveEvent(QEvent* event) {
    hovered_ = false;
    update();
    QAbstractButton::leaveEvent(event);
}

} // namespace gasline
