/*
 * Sets the diameter page's widgets by absolute geometry, with one shared font face and explicit
 * palettes. The palettes make captions black on white, group titles `kNavy`, and controls black
 * text on a background chosen by the caller.
 */
#include "pages/diameter/control_layout.h"

#include <QGroupBox>
#include <QLabel>

namespace gasline {

QFont pageFont(int pointSize) {
    return QFont(QStringLiteral("MS Sans Serif"), pointSize);
}

QLabel* addCaption(QWidget* parent, const CaptionSpec& spec) {
    auto* label = new QLabel(QString::fromUtf8(spec.text), parent);
    label->setGeometry(spec.geometry);
    label->setWordWrap(spec.wraps);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setFont(pageFont(spec.pointSize));
    // Without `autoFillBackground` the label would not paint the `Window` colour set below.
    label->setAutoFillBackground(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, kWhite);
    palette.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(palette);
    return label;
}

void styleGroupBox(QGroupBox* box, const QRect& geometry) {
    box->setGeometry(geometry);
    box->setFont(pageFont());
    box->setAutoFillBackground(true);
    QPalette palette = box->palette();
    palette.setColor(QPalette::Window, kWhite);
    palette.setColor(QPalette::WindowText, kNavy);
    box->setPalette(palette);
    // The accessible name copies the title, so the title must be set before this call.
    box->setAccessibleName(box->title());
}

void placeControl(QWidget* control, const QRect& geometry, const QString& accessibleName,
                  const QColor& background, const char* hint) {
    control->setGeometry(geometry);
    control->setFont(pageFont());
    control->setAccessibleName(accessibleName);
    // A null `hint` leaves the control without a tooltip.
    if (hint != nullptr) {
        control->setToolTip(QString::fromUtf8(hint));
    }
    QPalette palette = control->palette();
    // `Base` is the background of edit fields and `Button` that of buttons, so one call colours
    // either kind of control.
    palette.setColor(QPalette::Base, background);
    palette.setColor(QPalette::Button, background);
    palette.setColor(QPalette::Text, Qt::black);
    palette.setColor(QPalette::ButtonText, Qt::black);
    palette.setColor(QPalette::WindowText, Qt::black);
    control->setPalette(palette);
}

} // namespace gasline
