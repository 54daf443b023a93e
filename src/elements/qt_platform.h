#pragma once

#include "shared/platform.h"

#include <QPointer>
#include <QWidget>

namespace gasline {

// The real message boxes: text, title, OK, no icon, owned by the given window.
class QtMessageBoxes : public MessageBoxes {
public:
    void setOwner(QWidget* owner) { owner_ = owner; }
    void show(const std::string& text, const std::string& title) override;

private:
    QPointer<QWidget> owner_;
};

// The real question: text, title, "Сохранить", "Не сохранять", "Отмена", owned by the
// active window.
class QtQuestions : public Questions {
public:
    SaveAnswer askToSave(const std::string& text, const std::string& title) override;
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

// The system's file dialogs, owned by the window that asks.
class QtFileDialogs : public FileDialogs {
public:
    std::optional<std::string> askSaveFile(const std::string& title, const std::string& suggestedPath,
                                           const std::string& filter) override;
    std::optional<std::string> askOpenFile(const std::string& title, const std::string& folder,
                                           const std::string& filter) override;
};

// Kept by the system where programs keep their settings (the registry on Windows, a
// configuration file elsewhere).
class QtPreferences : public Preferences {
public:
    std::optional<std::string> read(const std::string& key) const override;
    void write(const std::string& key, const std::string& value) override;
};

class QtClock : public Clock {
public:
    LocalDateTime now() const override;
};

} // namespace gasline
