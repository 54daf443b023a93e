#pragma once

#include "shared/manual_timers.h"
#include "shared/named_values.h"
#include "shared/platform.h"
#include "shared/services.h"

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace gasline::testing {

struct RecordedBox {
    std::string text;
    std::string title;
    friend bool operator==(const RecordedBox&, const RecordedBox&) = default;
};

// Records every message box instead of showing it.
class RecordingMessageBoxes : public MessageBoxes {
public:
    void show(const std::string& text, const std::string& title) override { boxes.push_back({text, title}); }
    std::size_t count(const std::string& title) const {
        return static_cast<std::size_t>(std::count_if(
            boxes.begin(), boxes.end(), [&](const RecordedBox& b) { return b.title == title; }));
    }
    std::vector<RecordedBox> boxes;
};

class RecordingShell : public Shell {
public:
    bool open(const std::string& target) override {
        opened.push_back(target);
        return succeed;
    }
    std::vector<std::string> opened;
    bool succeed = true;
};

class FixedClock : public Clock {
public:
    LocalDateTime now() const override { return time; }
    LocalDateTime time{2026, 3, 5, 4, 9, 7, 3};
};

// Answers every save dialog as a user who takes the suggested file, or the file `answer`, or
// cancels, and every open dialog with the file `openAnswer` (none: cancelled); records what it
// was asked (`suggestedPath`: the open dialog's folder).
class ScriptedFileDialogs : public FileDialogs {
public:
    struct Request {
        std::string title;
        std::string suggestedPath;
        std::string filter;
    };
    std::optional<std::string> askSaveFile(const std::string& title, const std::string& suggestedPath,
                                           const std::string& filter) override {
        requests.push_back({title, suggestedPath, filter});
        if (cancel) {
            return std::nullopt;
        }
        return answer.value_or(suggestedPath);
    }
    std::optional<std::string> askOpenFile(const std::string& title, const std::string& folder,
                                           const std::string& filter) override {
        openRequests.push_back({title, folder, filter});
        return openAnswer;
    }
    bool cancel = false;
    std::optional<std::string> answer;
    std::vector<Request> requests;
    std::optional<std::string> openAnswer;
    std::vector<Request> openRequests;
};

// Preferences kept in memory, so that a test can start "the next run" with them.
class MemoryPreferences : public Preferences {
public:
    std::optional<std::string> read(const std::string& key) const override {
        const auto found = values.find(key);
        return found == values.end() ? std::nullopt : std::optional<std::string>(found->second);
    }
    void write(const std::string& key, const std::string& value) override { values[key] = value; }
    std::map<std::string, std::string> values;
};

// Answers every question about unsaved changes with `answer`, and records each question.
class ScriptedQuestions : public Questions {
public:
    SaveAnswer askToSave(const std::string& text, const std::string& title) override {
        asked.push_back({text, title});
        return answer;
    }
    SaveAnswer answer = SaveAnswer::Cancel;
    std::vector<RecordedBox> asked;
};

// A full set of services for one test.
struct FakeServices {
    NamedValueTable values;
    RecordingMessageBoxes boxes;
    ManualTimerFactory timers;
    RecordingShell shell;
    FixedClock clock;
    ScriptedFileDialogs fileDialogs;
    MemoryPreferences preferences;
    ScriptedQuestions questions;
    Services services{values, boxes, timers, shell, clock, fileDialogs, preferences, questions};
};

} // namespace gasline::testing
