#include "pages/page_controls.h"

#include "elements/flat_button.h"
#include "shared/platform.h"

#include <QGroupBox>
#include <QLabel>
#include <QPalette>

namespace gasline {

QLabel* addCaption(QWidget* parent, const QString& text, const QRect& geometry, CaptionSize size) {
    auto* caption = new QLabel(text, parent);
    caption->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    fillBackground(*caption, kWhite);
    // Group boxes hand their navy caption colour down; captions stay black.
    QPalette palette = caption->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    caption->setPalette(palette);
    caption->setWordWrap(size == CaptionSize::FixedWrapped);
    if (size == CaptionSize::FitText) {
        caption->move(geometry.topLeft());
        caption->adjustSize();
    } else {
        caption->setGeometry(geometry);
    }
    return caption;
}

QString tableText(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QColor resultColour(bool overLimit) {
    return overLimit ? QColor(Qt::red) : QColor(Qt::black);
}

void styleGroupBox(QGroupBox* box, const QRect& geometry) {
    box->setGeometry(geometry);
    box->setFont(formFont());
    fillBackground(*box, kWhite);
    QPalette palette = box->palette();
    palette.setColor(QPalette::WindowText, kNavy);
    box->setPalette(palette);
    box->setAccessibleName(box->title());
}

void placeControl(QWidget* control, const QRect& geometry, const QString& accessibleName,
                  const QColor& background, const char* hint) {
    control->setGeometry(geometry);
    control->setFont(formFont());
    control->setAccessibleName(accessibleName);
    if (hint != nullptr) {
        control->setToolTip(QString::fromUtf8(hint));
    }
    QPalette palette = control->palette();
    palette.setColor(QPalette::Base, background);
    palette.setColor(QPalette::Button, background);
    palette.setColor(QPalette::Text, Qt::black);
    palette.setColor(QPalette::ButtonText, Qt::black);
    palette.setColor(QPalette::WindowText, Qt::black);
    control->setPalette(palette);
}

FlatButton* addSiteButton(QWidget* page, Shell& shell) {
    auto* button = new FlatButton(QStringLiteral("Велумар"), page);
    button->setObjectName(QStringLiteral("siteButton"));
    placeControl(button, {123, 250, 173, 25}, button->text(), kCream,
                 "Нажав кнопку Вы посетите сайт разработчиков программы.");
    QObject::connect(button, &FlatButton::clicked, page, [&shell] { shell.open(GASLINE_SITE_URL); });
    return button;
}

void chainFocus(const QList<QWidget*>& widgets) {
    for (qsizetype i = 1; i < widgets.size(); ++i) {
        QWidget::setTabOrder(widgets[i - 1], widgets[i]);
    }
}

} // namespace gasline
