#include "network/network_paths.h"

#include <algorithm>

namespace gasline::network {

std::vector<Index> pathTo(const NetworkTree& tree, Index node) {
    std::vector<Index> path;
    if (node == kNone) {
        return path;
    }
    for (Index fed = tree.feeder[node]; fed != kNone; fed = tree.feeder[tree.from[fed]]) {
        path.push_back(fed);
    }
    std::reverse(path.begin(), path.end());
    return path;
}

const EndResult* worstEnd(const NetworkResult& result) {
    const auto worst =
        std::min_element(result.ends.begin(), result.ends.end(), [](const EndResult& a, const EndResult& b) {
            return a.leastMargin() < b.leastMargin();
        });
    return worst == result.ends.end() ? nullptr : &*worst;
}

PressureProfile worstPathProfile(std::span<const NetworkSection> sections, const NetworkResult& result,
                                 const NetworkSettings& settings) {
    PressureProfile profile;
    profile.low = settings.pressureClass == NetworkPressure::Low;
    const double sourcePressure = profile.low ? 0 : settings.sourcePressure.value_or(0);
    const double allowable = allowableLossOf(settings).loss;
    profile.allowable = profile.low ? allowable : sourcePressure - allowable;
    const EndResult* end = worstEnd(result);
    if (end == nullptr || result.sections.size() != sections.size() ||
        result.tree.sectionCount() != sections.size()) {
        return profile;
    }
    profile.sections = pathTo(result.tree, end->nodeIndex);
    if (profile.sections.empty()) {
        return profile;
    }
    profile.end = end->node;
    if (profile.low && end->throughService) {
        profile.allowableWithService = allowable + serviceAllowableLossOf(settings).loss;
    }
    profile.distance.reserve(profile.sections.size() + 1);
    profile.level.reserve(profile.sections.size() + 1);
    profile.distance.push_back(0);
    profile.level.push_back(sourcePressure);
    for (const Index i : profile.sections) {
        profile.distance.push_back(profile.distance.back() + sections[i].length);
        profile.level.push_back(profile.low ? result.sections[i].endLoss : result.sections[i].endPressure);
    }
    return profile;
}

double longestPathLength(std::span<const NetworkSection> sections, const NetworkResult& result) {
    const NetworkTree& tree = result.tree;
    if (tree.sectionCount() != sections.size()) {
        return 0;
    }
    // The way to a node is the way to its feeder's start plus the feeder, taken in the order
    // from the source, where each section comes after its feeder.
    std::vector<double> way(tree.nodeCount(), 0);
    double longest = 0;
    for (const Index section : tree.order) {
        way[tree.to[section]] = way[tree.from[section]] + sections[section].length;
        longest = std::max(longest, way[tree.to[section]]);
    }
    return longest;
}

} // namespace gasline::network
