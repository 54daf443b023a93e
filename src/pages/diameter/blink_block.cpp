/*
 * Flips `counter_` on each timer tick and passes the new state to the setter. `start` resets the
 * tick count and starts the timer again, even while it runs.
 */
#include "pages/diameter/blink_block.h"

namespace gasline {

BlinkBlock::BlinkBlock(TimerFactory& timers, EnabledSetter setEnabled)
    : setEnabled_(std::move(setEnabled)), timer_(timers.createTimer([this] { onTick(); })) {}

void BlinkBlock::start() {
    ticksLeft_ = kTicks;
    timer_->start(kIntervalMs);
}

void BlinkBlock::onTick() {
    counter_ = 1 - counter_;
    setEnabled_(counter_ == 1);
    if (--ticksLeft_ == 0) {
        timer_->stop();
        counter_ = 0;
    }
}

} // namespace gasline
