#include "network/network_paths.h"

#include <algorithm>
#include <unordered_map>

namespace gasline::network {

std::vector<std::size_t> pathTo(std::span<const NetworkSection> sections, std::string_view node) {
    std::unordered_map<std::string_view, std::size_t> feeder;
    feeder.reserve(sections.size());
    for (std::size_t i = 0; i < sections.size(); ++i) {
        feeder.try_emplace(sections[i].to, i);
    }
    std::vector<std::size_t> path;
    for (auto fed = feeder.find(node); fed != feeder.end(); fed = feeder.find(sections[fed->second].from)) {
        // A tree's path has at most every section once; a longer walk goes round a loop.
        if (path.size() == sections.size()) {
            return {};
        }
        path.push_back(fed->second);
    }
    std::reverse(path.begin(), path.end());
    return path;
}

const EndResult* worstEnd(const NetworkResult& result) {
    const auto worst =
        std::min_element(result.ends.begin(), result.ends.end(),
                         [](const EndResult& a, const EndResult& b) { return a.margin < b.margin; });
    return worst == result.ends.end() ? nullptr : &*worst;
}

PressureProfile worstPathProfile(std::span<const NetworkSection> sections, const NetworkResult& result,
                                 const NetworkSettings& settings) {
    PressureProfile profile;
    profile.low = settings.pressureClass == NetworkPressure::Low;
    const double sourcePressure = profile.low ? 0 : settings.sourcePressure.value_or(0);
    profile.allowable = profile.low ? allowableLoss(settings) : sourcePressure - allowableLoss(settings);
    const EndResult* end = worstEnd(result);
    if (end == nullptr || result.sections.size() != sections.size()) {
        return profile;
    }
    profile.sections = pathTo(sections, end->node);
    if (profile.sections.empty()) {
        return profile;
    }
    profile.end = end->node;
    profile.distance.reserve(profile.sections.size() + 1);
    profile.level.reserve(profile.sections.size() + 1);
    profile.distance.push_back(0);
    profile.level.push_back(sourcePressure);
    for (const std::size_t i : profile.sections) {
        profile.distance.push_back(profile.distance.back() + sections[i].length);
        profile.level.push_back(profile.low ? result.sections[i].endLoss : result.sections[i].endPressure);
    }
    return profile;
}

} // namespace gasline::network
