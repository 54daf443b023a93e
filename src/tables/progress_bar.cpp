#include "tables/progress_bar.h"

#include <algorithm>

namespace gasline::tables {

ProgressBar::ProgressBar(std::ostream& out, bool visible, std::uint64_t totalBytes, Clock clock)
    : out_(out), visible_(visible), totalBytes_(totalBytes), clock_(std::move(clock)) {
    if (visible_) {
        nextDraw_ = clock_() + kDelay;
    }
}

void ProgressBar::update(std::uint64_t bytesRead, std::uint64_t sections) {
    if (!visible_) {
        return;
    }
    lastBytes_ = bytesRead;
    lastSections_ = sections;
    const auto now = clock_();
    if (now >= nextDraw_) {
        draw(bytesRead, sections);
        nextDraw_ = now + kInterval;
    }
}

void ProgressBar::finish() {
    if (!shown_) {
        return;
    }
    draw(totalBytes_ > 0 ? totalBytes_ : lastBytes_, lastSections_);
    out_ << '\n';
    out_.flush();
    shown_ = false;
}

std::string ProgressBar::text(std::uint64_t bytesRead, std::uint64_t sections) const {
    std::string line;
    if (totalBytes_ > 0) {
        const std::uint64_t done = std::min(bytesRead, totalBytes_);
        const auto filled = static_cast<int>(done * kWidth / totalBytes_);
        const auto percent = static_cast<int>(done * 100 / totalBytes_);
        line += '[';
        line.append(static_cast<std::size_t>(filled), '#');
        line.append(static_cast<std::size_t>(kWidth - filled), '-');
        line += "] ";
        const std::string number = std::to_string(percent);
        line.append(3 - number.size(), ' ');
        line += number + " %  ";
    }
    line += "сечений: " + std::to_string(sections);
    return line;
}

void ProgressBar::draw(std::uint64_t bytesRead, std::uint64_t sections) {
    out_ << '\r' << text(bytesRead, sections);
    out_.flush();
    shown_ = true;
}

} // namespace gasline::tables
