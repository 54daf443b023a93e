#pragma once

#include <QPointer>
#include <QWidget>

#include "shared/platform.h"

namespace gasline {

// The real message boxes: text, title, OK, no icon, owned by the given window.
class QtMessageBoxes : public MessageBoxes {
public:
    void setOwner(QWidget* owner) { owner_ = owner; }
    void show(const std::string& text, const std::string& title) override;

private:
    QPointer<QWidget> owner_;
};

class QtTimerFactory : public TimerFactory {
public:
    std::unique_ptr<Timer> createTimer(Timer::TickHandler onTick) override;
};

// Opens web addresses and documents with the desktop's default application.
class QtShell : public Shell {
public:
    bool open(const std::string& target) override;
};

class QtClock : public Clock {
public:
    LocalDateTime now() const override;
};

} // namespace gasline
