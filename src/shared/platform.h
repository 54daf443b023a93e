#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace gasline {

// The few things the program asks of the operating system, behind small interfaces so
// that tests can record message boxes, step timers and see what would be opened.

// A modal message box with the given text and title, one OK button, no icon, owned by
// the main window. Returns when the user has closed it.
class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    virtual void show(const std::string& text, const std::string& title) = 0;
};

// A modal question before unsaved work would be lost (closing, a new or another document),
// owned by the window that asks. Returns the user's answer; closing the box is Cancel.
class Questions {
public:
    enum class SaveAnswer { Save, Discard, Cancel };
    virtual ~Questions() = default;
    // Buttons "Сохранить", "Не сохранять" and "Отмена".
    virtual SaveAnswer askToSave(const std::string& text, const std::string& title) = 0;
};

// A window-message timer. Ticks arrive on the user-interface thread; a tick that arrives
// while a tick of the same timer is still being handled is dropped.
class Timer {
public:
    using TickHandler = std::function<void()>;

    explicit Timer(TickHandler onTick) : onTick_(std::move(onTick)) {}
    virtual ~Timer() = default;
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    // Starts the timer, or restarts it when it runs.
    virtual void start(int intervalMs) = 0;
    virtual void stop() = 0;
    virtual bool isActive() const = 0;

protected:
    void deliverTick() {
        if (inTick_) {
            return;
        }
        inTick_ = true;
        onTick_();
        inTick_ = false;
    }

private:
    TickHandler onTick_;
    bool inTick_ = false;
};

class TimerFactory {
public:
    virtual ~TimerFactory() = default;
    virtual std::unique_ptr<Timer> createTimer(Timer::TickHandler onTick) = 0;
};

// The shell's "open" action, for documents (a file name, relative to the current
// directory) and for web addresses. Returns false when the shell could not open it.
class Shell {
public:
    virtual ~Shell() = default;
    virtual bool open(const std::string& target) = 0;
};

// Asks the user for a file in a modal dialog offering files that match `filter`
// ("PDF (*.pdf)"). Returns the chosen file as UTF-8, or nothing when the user cancelled.
class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    // Where to save: the dialog starts at `suggestedPath` (a folder with a file name).
    virtual std::optional<std::string> askSaveFile(const std::string& title, const std::string& suggestedPath,
                                                   const std::string& filter) = 0;
    // Which existing file to open: the dialog starts in `folder` (empty: the current one).
    virtual std::optional<std::string> askOpenFile(const std::string& title, const std::string& folder,
                                                   const std::string& filter) = 0;
};

// Small values kept between runs of the program (a window's size, names typed once), as
// texts under keys such as "check/size".
class Preferences {
public:
    virtual ~Preferences() = default;
    virtual std::optional<std::string> read(const std::string& key) const = 0;
    virtual void write(const std::string& key, const std::string& value) = 0;
};

struct LocalDateTime {
    int year = 2000;
    int month = 1;     // 1 to 12
    int day = 1;       // 1 to 31
    int dayOfWeek = 6; // 0 = Sunday
    int hour = 0;
    int minute = 0;
    int second = 0;
};

class Clock {
public:
    virtual ~Clock() = default;
    virtual LocalDateTime now() const = 0;
};

} // namespace gasline
