#include "pages/velocity/page_controls.h"

#include <QPalette>

namespace gasline {

QLabel* addCaption(QWidget* parent, const QString& objectName, const QString& text, const QRect& geometry,
                   CaptionSize size) {
    auto* caption = new QLabel(text, parent);
    caption->setObjectName(objectName);
    caption->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    fillBackground(*caption, Qt::white);
    caption->setWordWrap(size == CaptionSize::FixedWrapped);
    if (size == CaptionSize::FitText) {
        caption->move(geometry.topLeft());
        caption->adjustSize();
    } else {
        caption->setGeometry(geometry);
    }
    return caption;
}

void fillBackground(QWidget& widget, const QColor& colour) {
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, colour);
    widget.setPalette(palette);
    widget.setAutoFillBackground(true);
}

void chainFocus(const QList<QWidget*>& widgets) {
    for (qsizetype i = 1; i < widgets.size(); ++i) {
        QWidget::setTabOrder(widgets[i - 1], widgets[i]);
    }
}

DataPoint constantText(const std::string& text) {
    return [datum = TData::string(text)](const TData&) { return datum; };
}

} // namespace gasline
