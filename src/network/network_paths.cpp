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

double longestPathLength(std::span<const NetworkSection> sections, const NetworkResult& result) {
    // The way to a node is the way to its feeder's start plus the feeder; a computed network is
    // one tree, so each node has one feeder and the source none. Walked with a stack of its own,
    // as deep chains are networks like any other.
    std::unordered_map<std::string_view, std::size_t> feeder;
    for (std::size_t i = 0; i < sections.size(); ++i) {
        feeder.emplace(sections[i].to, i);
    }
    std::unordered_map<std::string_view, double> way{{result.source, 0.0}};
    double longest = 0;
    std::vector<std::size_t> pending;
    for (const NetworkSection& section : sections) {
        std::string_view node = section.to;
        while (!way.contains(node)) {
            const auto fed = feeder.find(node);
            if (fed == feeder.end()) {
                way.emplace(node, 0.0); // not reached from the source: not a computed network
                break;
            }
            pending.push_back(fed->second);
            node = sections[fed->second].from;
        }
        for (; !pending.empty(); pending.pop_back()) {
            const NetworkSection& fed = sections[pending.back()];
            way[fed.to] = way[fed.from] + fed.length;
        }
        longest = std::max(longest, way[section.to]);
    }
    return longest;
}

} // namespace gasline::network
