#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>

namespace gasline::tables {

// A one-line progress bar redrawn in place on a terminal. A short run finishes before the
// bar would appear, so it stays silent; a bar that is not visible (the stream is not a
// terminal) never writes anything.
class ProgressBar {
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    static constexpr std::chrono::milliseconds kDelay{300};
    static constexpr std::chrono::milliseconds kInterval{100};
    static constexpr int kWidth = 30;

    // `totalBytes` 0: the size of the input is not known (a pipe); only the count is shown.
    ProgressBar(std::ostream& out, bool visible, std::uint64_t totalBytes, Clock clock);

    void update(std::uint64_t bytesRead, std::uint64_t sections);
    // Draws the last state and ends the line, if the bar was shown at all.
    void finish();

    // The text of the bar for a state, without the carriage return that starts each redraw.
    std::string text(std::uint64_t bytesRead, std::uint64_t sections) const;

private:
    void draw(std::uint64_t bytesRead, std::uint64_t sections);

    std::ostream& out_;
    bool visible_;
    std::uint64_t totalBytes_;
    Clock clock_;
    std::chrono::steady_clock::time_point nextDraw_;
    bool shown_ = false;
    std::uint64_t lastBytes_ = 0;
    std::uint64_t lastSections_ = 0;
};

} // namespace gasline::tables
