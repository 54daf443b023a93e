#pragma once

#include "report/report_sequencer.h"
#include "shared/datum.h"
#include "shared/platform.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace gasline {

// Fills the report template with the values of its value points and writes the report
// file, spread over timer ticks, then asks the shell to open the file.
class ReportBlock {
public:
    // One value for each placeholder the generation replaces, "[1]" to "[30]".
    static constexpr int kValuePointCount = ReportSequencer::kTicksPerPhase;
    static constexpr const char* kFileName = "Отчет.doc";

    // `templateText`: the report template, UTF-8, lines separated by CR LF.
    // The report is written into `directory` (the current directory of the process by default).
    ReportBlock(std::string templateText, TimerFactory& timers, Shell& shell, MessageBoxes& boxes,
                std::filesystem::path directory = {});
    ~ReportBlock();
    ReportBlock(const ReportBlock&) = delete;
    ReportBlock& operator=(const ReportBlock&) = delete;

    // Starts a generation.
    void start(const TData& datum = {});
    // Value point `index` (0 to 29) fills the placeholder "[index+1]".
    void connectValue(int index, DataPoint point);
    // Progress of the replacement phase, Integer 0 to 29; back to 0 when the
    // finished report could not be saved.
    void onProgress(EventPoint handler);
    // The report was saved as `file` (UTF-8, as written); `opened`: whether the shell
    // opened it. A report that could not be saved is named in a box instead.
    using SavedHandler = std::function<void(const std::string& file, bool opened)>;
    void onSaved(SavedHandler handler);

    bool isGenerating() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

// The date text: in the order Y, M, W, D, h, m, s every occurrence of that letter in
// `format` becomes the year, month, day of the week, day, hour, minute and second,
// values below 10 with a leading zero. "D.M.Y" gives "05.03.2026".
std::string formatDate(std::string format, const LocalDateTime& time);

} // namespace gasline
