// Reading a network of 1 000 to 100 000 sections from a .gasline project beside reading the
// same network from a section table. Both should grow with the number of sections alone; a
// project used to take twenty times the table's time at 100 000 sections, the nodes being
// matched by a linear search each.
#include "network_files/network_table.h"
#include "network_files/project_file.h"

#include <benchmark/benchmark.h>
#include <random>
#include <sstream>
#include <string>

namespace {

using namespace gasline::network;

// A random bushy tree, each node fed from one drawn among the nodes before it, with the
// figures a user types: the same for every run.
std::vector<NetworkSection> randomTree(int sections) {
    std::mt19937 random(2026);
    std::uniform_int_distribution<int> length(5, 150);
    std::vector<NetworkSection> tree(static_cast<std::size_t>(sections));
    for (int node = 1; node <= sections; ++node) {
        NetworkSection& s = tree[static_cast<std::size_t>(node - 1)];
        s.id = std::to_string(node);
        s.from = "узел " + std::to_string(std::uniform_int_distribution<int>(0, node - 1)(random));
        s.to = "узел " + std::to_string(node);
        s.length = length(random);
        s.load = length(random) / 10.0;
    }
    return tree;
}

std::string projectOf(int sections) {
    Project project;
    project.sections = randomTree(sections);
    project.nodes = nodesOf(project.sections);
    return projectText(project);
}

std::string tableOf(int sections) {
    std::string table = "section,from,to,length,load\n";
    for (const NetworkSection& s : randomTree(sections)) {
        table += s.id + ',' + s.from + ',' + s.to + ',' + sectionCell(s, SectionColumn::Length) + ',' +
                 sectionCell(s, SectionColumn::Load) + '\n';
    }
    return table;
}

void finish(benchmark::State& state) {
    state.SetComplexityN(state.range(0));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void Read_Project(benchmark::State& state) {
    const std::string text = projectOf(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        auto project = readProject(text);
        if (!project.ok()) {
            state.SkipWithError("the generated project does not read");
            break;
        }
        benchmark::DoNotOptimize(project);
    }
    finish(state);
}
BENCHMARK(Read_Project)
    ->RangeMultiplier(10)
    ->Range(1000, 100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

void Read_Table(benchmark::State& state) {
    const std::string text = tableOf(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        std::istringstream in(text);
        auto table = readSectionTable(in);
        if (!table.ok()) {
            state.SkipWithError("the generated table does not read");
            break;
        }
        benchmark::DoNotOptimize(table);
    }
    finish(state);
}
BENCHMARK(Read_Table)
    ->RangeMultiplier(10)
    ->Range(1000, 100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

} // namespace

BENCHMARK_MAIN();
