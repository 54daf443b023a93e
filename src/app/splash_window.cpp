#include "app/splash_window.h"

#include "app/program_images.h"
#include "elements/look.h"

#include <QFontDatabase>

namespace gasline {

namespace {

constexpr int kTickIntervalMs = 30;
constexpr int kTicks = 100;
const QRect kGeometry(100, 300, 822, 372);

// The title's face, or an installed serif that has the Cyrillic letters of the title.
QString titleFamily() {
    const QStringList cyrillic = QFontDatabase::families(QFontDatabase::Cyrillic);
    for (const QString& family : {QStringLiteral("Palatino Linotype"), QStringLiteral("DejaVu Serif"),
                                  QStringLiteral("Liberation Serif")}) {
        if (cyrillic.contains(family)) {
            return family;
        }
    }
    return QStringLiteral("Serif");
}

QFont titleFont() {
    QFont font(titleFamily(), 36, QFont::Bold, true);
    font.setStyleHint(QFont::Serif);
    return font;
}

} // namespace

SplashWindow::SplashWindow(TimerFactory& timers)
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      title_(new QLabel(QStringLiteral("Велумар"), this)), timer_(timers.createTimer([this] { onTick(); })) {
    // The splash must never keep the program running, nor stop it.
    setAttribute(Qt::WA_QuitOnClose, false);
    // Nothing but the title is painted: the black background of the form is keyed away.
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowTitle(title_->text());
    setWindowIcon(programIcon(QStringLiteral("ICON1")));
    setGeometry(kGeometry);
    setWindowOpacity(0.0);

    title_->setFont(titleFont());
    title_->setAlignment(Qt::AlignCenter);
    QPalette colours = title_->palette();
    colours.setColor(QPalette::WindowText, kNavy);
    title_->setPalette(colours);
    // Aligned to the left edge at full height, as wide as its text.
    title_->setGeometry(0, 0, title_->sizeHint().width(), kGeometry.height());

    timer_->start(kTickIntervalMs);
}

SplashWindow::~SplashWindow() = default;

void SplashWindow::showSplash(const TData&) {
    show();
}

void SplashWindow::startUp() {
    setWindowOpacity(1.0);
    show();
}

void SplashWindow::onTick() {
    if (++ticks_ >= kTicks) {
        end();
    }
}

void SplashWindow::end() {
    timer_->stop();
    hide();
    emit ended(TData::null());
}

} // namespace gasline
