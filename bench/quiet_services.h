#pragma once

// Services for benchmarks of the program's windows: nothing is shown, asked, opened or kept,
// and timers run only when stepped, so that a measurement is the window's own work.
#include "shared/manual_timers.h"
#include "shared/named_values.h"
#include "shared/services.h"

namespace gasline {

class NoMessageBoxes : public MessageBoxes {
public:
    void show(const std::string&, const std::string&) override {}
};

class NoShell : public Shell {
public:
    bool open(const std::string&) override { return true; }
};

class ZeroClock : public Clock {
public:
    LocalDateTime now() const override { return {}; }
};

class NoFileDialogs : public FileDialogs {
public:
    std::optional<std::string> askSaveFile(const std::string&, const std::string&,
                                           const std::string&) override {
        return std::nullopt;
    }
    std::optional<std::string> askOpenFile(const std::string&, const std::string&,
                                           const std::string&) override {
        return std::nullopt;
    }
};

class NoPreferences : public Preferences {
public:
    std::optional<std::string> read(const std::string&) const override { return std::nullopt; }
    void write(const std::string&, const std::string&) override {}
};

class NoQuestions : public Questions {
public:
    SaveAnswer askToSave(const std::string&, const std::string&) override { return SaveAnswer::Discard; }
};

struct QuietServices {
    NamedValueTable values;
    NoMessageBoxes boxes;
    ManualTimerFactory timers;
    NoShell shell;
    ZeroClock clock;
    NoFileDialogs fileDialogs;
    NoPreferences preferences;
    NoQuestions questions;
    Services services{values, boxes, timers, shell, clock, fileDialogs, preferences, questions};
};

} // namespace gasline
