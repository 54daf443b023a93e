#include "elements/gradient_progress_bar.h"

#include <QLinearGradient>
#include <QPainter>
#include <algorithm>

namespace gasline {

namespace {

// Qt offers no role for the inactive caption's text; this is that colour of the classic
// desktop scheme the bar was drawn for.
const QColor kGradientTop(212, 208, 200);
const QColor kGradientBottom(166, 202, 240);
const QColor kFrame(128, 128, 128);

} // namespace

GradientProgressBar::GradientProgressBar(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Qt::white);
    setPalette(colours);
}

void GradientProgressBar::setMaximum(int maximum) {
    maximum_ = std::max(0, maximum);
    setValue(value_);
}

void GradientProgressBar::setValue(int value) {
    const int clamped = std::clamp(value, 0, maximum_);
    if (clamped != value_) {
        value_ = clamped;
        update();
    }
}

void GradientProgressBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect inside = rect().adjusted(1, 1, -1, -1);
    painter.fillRect(rect(), palette().color(QPalette::Window));
    if (maximum_ > 0 && value_ > 0) {
        const int filledWidth = inside.width() * value_ / maximum_;
        QLinearGradient gradient(inside.topLeft(), inside.bottomLeft());
        gradient.setColorAt(0.0, kGradientTop);
        gradient.setColorAt(1.0, kGradientBottom);
        painter.fillRect(QRect(inside.topLeft(), QSize(filledWidth, inside.height())), gradient);
    }
    painter.setPen(kFrame);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

} // namespace gasline
