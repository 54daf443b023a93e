// Sizing and computing whole networks at low pressure on the built-in catalogue: bushy random
// trees of 1 000 to 100 000 sections and chains as deep as they are long. The time should grow
// with the number of sections alone, whatever the shape.
#include "network/network.h"
#include "tables/catalogue_file.h"

#include <benchmark/benchmark.h>
#include <random>
#include <string>
#include <vector>

namespace {

using gasline::network::NetworkSection;

NetworkSection sectionTo(int node, int fromNode, std::mt19937& random) {
    std::uniform_real_distribution<double> length(5, 150);
    std::uniform_real_distribution<double> load(0, 5);
    NetworkSection s;
    s.line = static_cast<std::size_t>(node + 1);
    s.id = std::to_string(node);
    s.from = "n" + std::to_string(fromNode);
    s.to = "n" + std::to_string(node);
    s.length = length(random);
    s.load = load(random);
    s.pathLoad = load(random) < 1 ? load(random) : 0;
    return s;
}

// Each node fed from one drawn at random among the nodes before it: a tree a few dozen
// sections deep with many branches, the same for every run.
std::vector<NetworkSection> randomTree(int sections) {
    std::mt19937 random(2026);
    std::vector<NetworkSection> tree;
    tree.reserve(static_cast<std::size_t>(sections));
    for (int node = 1; node <= sections; ++node) {
        tree.push_back(sectionTo(node, std::uniform_int_distribution<int>(0, node - 1)(random), random));
    }
    return tree;
}

std::vector<NetworkSection> chain(int sections) {
    std::mt19937 random(2026);
    std::vector<NetworkSection> sectionsInLine;
    sectionsInLine.reserve(static_cast<std::size_t>(sections));
    for (int node = 1; node <= sections; ++node) {
        sectionsInLine.push_back(sectionTo(node, node - 1, random));
    }
    return sectionsInLine;
}

void compute(benchmark::State& state, const std::vector<NetworkSection>& sections) {
    const gasline::Catalogue& catalogue = gasline::tables::builtInCatalogue();
    for (auto _ : state) {
        auto outcome = gasline::network::computeNetwork(sections, {}, catalogue);
        if (!outcome.ok()) {
            state.SkipWithError("the generated network is not one tree");
            break;
        }
        benchmark::DoNotOptimize(outcome);
    }
    state.SetComplexityN(state.range(0));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void Network_RandomTree(benchmark::State& state) {
    compute(state, randomTree(static_cast<int>(state.range(0))));
}
BENCHMARK(Network_RandomTree)
    ->RangeMultiplier(10)
    ->Range(1000, 100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

void Network_Chain(benchmark::State& state) {
    compute(state, chain(static_cast<int>(state.range(0))));
}
BENCHMARK(Network_Chain)
    ->RangeMultiplier(10)
    ->Range(1000, 100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

} // namespace

BENCHMARK_MAIN();
