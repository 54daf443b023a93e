#pragma once

#include "shared/manual_timers.h"
#include "shared/named_values.h"
#include "shared/platform.h"
#include "shared/services.h"

#include <algorithm>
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

// A full set of services for one test.
struct FakeServices {
    NamedValueTable values;
    RecordingMessageBoxes boxes;
    ManualTimerFactory timers;
    RecordingShell shell;
    FixedClock clock;
    Services services{values, boxes, timers, shell, clock};
};

} // namespace gasline::testing
