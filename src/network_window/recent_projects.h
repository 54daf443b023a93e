#pragma once

#include "shared/platform.h"

#include <string>
#include <vector>

namespace gasline::network {

// The projects opened or saved last, newest first, kept between runs.
class RecentProjects {
public:
    static constexpr std::size_t kKept = 5;

    explicit RecentProjects(Preferences& preferences) : preferences_(preferences) {}

    std::vector<std::string> files() const;
    // `file` comes first; the oldest beyond kKept goes.
    void add(const std::string& file);
    void remove(const std::string& file);

private:
    void write(const std::vector<std::string>& files);
    Preferences& preferences_;
};

} // namespace gasline::network
