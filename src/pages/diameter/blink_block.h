#pragma once

#include "shared/platform.h"

#include <functional>
#include <memory>

namespace gasline {

// Makes a field blink after each calculation: 11 ticks of 250 ms, each flipping a
// two-state counter that sets the field's enabled state (1 enabled, 0 greyed). A start
// during the blinking restarts the 11 ticks from the counter's current state, so the field
// can end greyed; the counter returns to 0 when the ticks run out, without touching the field.
class BlinkBlock {
public:
    static constexpr int kIntervalMs = 250;
    static constexpr int kTicks = 11;

    using EnabledSetter = std::function<void(bool enabled)>;
    BlinkBlock(TimerFactory& timers, EnabledSetter setEnabled);

    void start();

private:
    void onTick();

    EnabledSetter setEnabled_;
    std::unique_ptr<Timer> timer_;
    int counter_ = 0;
    int ticksLeft_ = 0;
};

} // namespace gasline
