#pragma once

#include "shared/platform.h"

#include <memory>
#include <string>

namespace gasline {

// Spreads a report generation over timer ticks so that the user interface stays usable:
// four phases of 30 ticks each on a 1 ms timer — collect the values, build the
// placeholder texts, replace the placeholders (and write the file on the last one), and
// a final phase that only lets the timer run out.
class ReportSequencer {
public:
    static constexpr int kTicksPerPhase = 30;
    static constexpr int kPhaseCount = 4;
    static constexpr int kIntervalMs = 1;

    // What the phases ask of the report block, one call per tick.
    class Steps {
    public:
        virtual ~Steps() = default;
        // Phase 0: read value point `index` (0 to 29).
        virtual void collectValue(int index) = 0;
        // Phase 1: the placeholder text for the numbers 1 to 30, "[1]" to "[30]".
        virtual void addPlaceholder(const std::string& placeholder) = 0;
        // Phase 2: replace placeholder `index` + 1 by value `index` (0 to 29).
        virtual void replacePlaceholder(int index) = 0;
        // Phase 2, after the last replacement: write and open the report.
        virtual void finish() = 0;
    };

    ReportSequencer(TimerFactory& timers, Steps& steps);
    ~ReportSequencer();
    ReportSequencer(const ReportSequencer&) = delete;
    ReportSequencer& operator=(const ReportSequencer&) = delete;

    // Starts a generation at phase 0. Returns false, and changes nothing, while a
    // generation still runs: once started, a generation always runs to its end.
    bool start();
    bool isRunning() const;

private:
    void onTick();
    void runStep(int step);

    Steps& steps_;
    std::unique_ptr<Timer> timer_;
    int phase_ = 0;
    int ticksInPhase_ = 0;
};

} // namespace gasline
