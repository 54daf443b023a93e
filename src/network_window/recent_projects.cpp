#include "network_window/recent_projects.h"

#include <algorithm>
#include <sstream>

namespace gasline::network {
namespace {

// One file per line: a file name holds no line break on the systems the program runs on.
constexpr const char* kKey = "network/recent";

} // namespace

std::vector<std::string> RecentProjects::files() const {
    std::vector<std::string> files;
    std::istringstream lines(preferences_.read(kKey).value_or(""));
    for (std::string line; std::getline(lines, line) && files.size() < kKept;) {
        if (!line.empty()) {
            files.push_back(line);
        }
    }
    return files;
}

void RecentProjects::add(const std::string& file) {
    std::vector<std::string> kept = files();
    std::erase(kept, file);
    kept.insert(kept.begin(), file);
    kept.resize(std::min(kept.size(), kKept));
    write(kept);
}

void RecentProjects::remove(const std::string& file) {
    std::vector<std::string> kept = files();
    std::erase(kept, file);
    write(kept);
}

void RecentProjects::write(const std::vector<std::string>& files) {
    std::string text;
    for (const std::string& file : files) {
        text += file + '\n';
    }
    preferences_.write(kKey, text);
}

} // namespace gasline::network
