#pragma once

#include "shared/platform.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace gasline {

// A timer that ticks only when its owner says so: for running timed work without a
// message loop, and for stepping it one tick at a time.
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
        while (rounds < limit &&
               std::any_of(timers.begin(), timers.end(), [](auto* t) { return t->isActive(); })) {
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

} // namespace gasline
