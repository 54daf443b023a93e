#pragma once

// Paths through a computed network: the sections from the source to a node, the longest way
// to an end, the end with the least margin, and the loss or pressure along the way to it, as
// the scheme, the pressure profile, the window's summary and the note show them. GUI-free;
// loops only.

#include "network/network.h"

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace gasline::network {

// The sections of `tree` from its source to `node`, in that order: each fed by the one before.
// Empty for the source and for kNone.
std::vector<Index> pathTo(const NetworkTree& tree, Index node);

// The greatest sum of section lengths (m, without allowances) from the source to an end of
// the computed tree `sections`; 0 when `result` is not theirs.
double longestPathLength(std::span<const NetworkSection> sections, const NetworkResult& result);

// The end with the least margin, the first of them in the ends' order; null without ends.
const EndResult* worstEnd(const NetworkResult& result);

// The loss (low: Pa) or the absolute pressure (medium/high: MPa) along the path from the
// source to one end.
struct PressureProfile {
    bool low = true;
    std::string end;             // the end's node
    std::vector<Index> sections; // the path, from the source
    // Per node of the path, from the source: its distance from the source (m, the lengths
    // of the sections) and its loss or pressure; one more than the sections.
    std::vector<double> distance;
    std::vector<double> level;
    // Where the level may go: the allowable loss (low: of the distribution sections), or the
    // source pressure less the allowable loss (medium/high).
    double allowable = 0;
    // Low pressure, on a path through service sections: where the level may go at its end,
    // the distribution budget and the service one together; 0 on any other path.
    double allowableWithService = 0;
};

// The profile to the worst end; without nodes when `result` has no ends or is not the
// result of `sections`.
PressureProfile worstPathProfile(std::span<const NetworkSection> sections, const NetworkResult& result,
                                 const NetworkSettings& settings);

} // namespace gasline::network
