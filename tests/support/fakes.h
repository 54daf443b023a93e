#pragma once

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "shared/named_values.h"
#include "shared/platform.h"
#include "shared/services.h"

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
        return static_cast<std::size_t>(
            std::count_if(boxes.begin(), boxes.end(), [&](const RecordedBox& b) { return b.title == title; }));
    }
    std::vector<RecordedBox> boxes;
};

// A timer that ticks only when the test says so.
class ManualTimer : public Timer {
public:
    using Timer::Timer;
    void start(int intervalMs) override {
        active_ = true;
        interval_ = intervalMs;
    }
    void stop() override { active_ = false; }
    bool isActive() const override { return active_; }
    int interval() const { return interval_; }
    // One tick, if the timer runs. Returns whether it ran.
    bool tick() {
        if (!active_) {
            return false;
        }
        deliverTick();
        return true;
    }
    // A tick delivered from inside a tick handler, as a busy message loop would.
    void tickRegardless() { deliverTick(); }

private:
    bool active_ = false;
    int interval_ = 0;
};

class ManualTimerFactory : public TimerFactory {
public:
    std::unique_ptr<Timer> createTimer(Timer::TickHandler onTick) override {
        auto timer = std::make_unique<ManualTimer>(std::move(onTick));
        timers.push_back(timer.get());
        return timer;
    }
    // Ticks every running timer until none runs or `limit` rounds have passed.
    int runAll(int limit = 100000) {
        int rounds = 0;
        while (rounds < limit && std::any_of(timers.begin(), timers.end(), [](auto* t) { return t->isActive(); })) {
            for (auto* t : timers) {
                t->tick();
            }
            ++rounds;
        }
        return rounds;
    }
    // The timers in the order they were created. Valid while their owners live.
    std::vector<ManualTimer*> timers;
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
