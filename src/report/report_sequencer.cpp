#include "report/report_sequencer.h"

namespace gasline {

ReportSequencer::ReportSequencer(TimerFactory& timers, Steps& steps)
    : steps_(steps), timer_(timers.createTimer([this] { onTick(); })) {}

ReportSequencer::~ReportSequencer() = default;

bool ReportSequencer::start() {
    if (isRunning()) {
        return false;
    }
    phase_ = 0;
    ticksInPhase_ = 0;
    timer_->start(kIntervalMs);
    return true;
}

// Between phases the timer is restarted from inside the tick, so it runs without a
// break from the start of a generation to its end.
bool ReportSequencer::isRunning() const {
    return timer_->isActive();
}

void ReportSequencer::onTick() {
    runStep(ticksInPhase_++);
    if (ticksInPhase_ < kTicksPerPhase) {
        return;
    }
    timer_->stop();
    ticksInPhase_ = 0;
    phase_ = (phase_ + 1) % kPhaseCount;
    if (phase_ != 0) {
        timer_->start(kIntervalMs);
    }
}

void ReportSequencer::runStep(int step) {
    switch (phase_) {
    case 0:
        steps_.collectValue(step);
        break;
    case 1: {
        std::string placeholder = "[";
        placeholder += std::to_string(step + 1);
        placeholder += ']';
        steps_.addPlaceholder(placeholder);
        break;
    }
    case 2:
        steps_.replacePlaceholder(step);
        if (step == kTicksPerPhase - 1) {
            steps_.finish();
        }
        break;
    default:
        // The last phase only lets the timer run out.
        break;
    }
}

} // namespace gasline
