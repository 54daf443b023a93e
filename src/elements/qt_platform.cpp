#include "elements/qt_platform.h"

#include "elements/text.h"

#include <QApplication>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTimer>
#include <QUrl>

namespace gasline {

namespace {

class QtTimer : public Timer {
public:
    explicit QtTimer(TickHandler onTick) : Timer(std::move(onTick)) {
        QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] { deliverTick(); });
    }
    void start(int intervalMs) override { timer_.start(intervalMs); }
    void stop() override { timer_.stop(); }
    bool isActive() const override { return timer_.isActive(); }

private:
    QTimer timer_;
};

// Web addresses are recognised by their scheme; anything else is a file name, which
// the shell resolves against the current directory.
QUrl targetUrl(const QString& target) {
    const QUrl asAddress(target, QUrl::StrictMode);
    static const QStringList addressSchemes = {"http", "https", "ftp", "mailto"};
    if (asAddress.isValid() && addressSchemes.contains(asAddress.scheme(), Qt::CaseInsensitive)) {
        return asAddress;
    }
    return QUrl::fromLocalFile(QDir::current().absoluteFilePath(target));
}

} // namespace

void QtMessageBoxes::show(const std::string& text, const std::string& title) {
    QString shownText = toQString(text);
    shownText.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QMessageBox box(QMessageBox::NoIcon, toQString(title), shownText, QMessageBox::Ok, owner_.data());
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

Questions::SaveAnswer QtQuestions::askToSave(const std::string& text, const std::string& title) {
    QMessageBox box(QMessageBox::Question, toQString(title), toQString(text), QMessageBox::NoButton,
                    QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    QPushButton* save = box.addButton(QStringLiteral("Сохранить"), QMessageBox::AcceptRole);
    QPushButton* discard = box.addButton(QStringLiteral("Не сохранять"), QMessageBox::DestructiveRole);
    QPushButton* cancel = box.addButton(QStringLiteral("Отмена"), QMessageBox::RejectRole);
    box.setDefaultButton(save);
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == save) {
        return SaveAnswer::Save;
    }
    return box.clickedButton() == discard ? SaveAnswer::Discard : SaveAnswer::Cancel;
}

std::unique_ptr<Timer> QtTimerFactory::createTimer(Timer::TickHandler onTick) {
    return std::make_unique<QtTimer>(std::move(onTick));
}

bool QtShell::open(const std::string& target) {
    return QDesktopServices::openUrl(targetUrl(toQString(target)));
}

std::optional<std::string> QtFileDialogs::askSaveFile(const std::string& title,
                                                      const std::string& suggestedPath,
                                                      const std::string& filter) {
    const QString chosen = QFileDialog::getSaveFileName(QApplication::activeWindow(), toQString(title),
                                                        toQString(suggestedPath), toQString(filter));
    if (chosen.isEmpty()) {
        return std::nullopt;
    }
    return toUtf8(chosen);
}

std::optional<std::string> QtFileDialogs::askOpenFile(const std::string& title, const std::string& folder,
                                                      const std::string& filter) {
    const QString chosen = QFileDialog::getOpenFileName(QApplication::activeWindow(), toQString(title),
                                                        toQString(folder), toQString(filter));
    if (chosen.isEmpty()) {
        return std::nullopt;
    }
    return toUtf8(chosen);
}

namespace {

const QString kSettingsName = QStringLiteral("gasline");

} // namespace

std::optional<std::string> QtPreferences::read(const std::string& key) const {
    const QSettings settings(QSettings::UserScope, kSettingsName, kSettingsName);
    const QVariant value = settings.value(toQString(key));
    if (!value.isValid()) {
        return std::nullopt;
    }
    return toUtf8(value.toString());
}

void QtPreferences::write(const std::string& key, const std::string& value) {
    QSettings settings(QSettings::UserScope, kSettingsName, kSettingsName);
    settings.setValue(toQString(key), toQString(value));
}

LocalDateTime QtClock::now() const {
    const QDateTime current = QDateTime::currentDateTime();
    const QDate date = current.date();
    const QTime time = current.time();
    return {
        .year = date.year(),
        .month = date.month(),
        .day = date.day(),
        .dayOfWeek = date.dayOfWeek() % 7, // Qt counts Monday 1 ... Sunday 7
        .hour = time.hour(),
        .minute = time.minute(),
        .second = time.second(),
    };
}

} // namespace gasline
