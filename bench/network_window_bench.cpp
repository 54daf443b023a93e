// The network window on a large network, on Qt's offscreen platform: Рассчитать on 1 000
// sections until the table and the results beside it are painted again (goal: 100 ms), a
// project of 10 000 sections opened until the window shows it (goal: under 1 s), and the
// calculation note of 1 000 to 100 000 sections with the memory it takes.
#include "network_files/project_file.h"
#include "network_note/network_note.h"
#include "network_window/network_window.h"
#include "network_window/sections_table_model.h"
#include "quiet_services.h"
#include "tables/catalogue_file.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <filesystem>
#include <random>
#include <string>
#include <sys/resource.h>
#include <vector>

namespace {

using namespace gasline;
using network::NetworkSection;

std::string nodeName(int node) {
    std::string name = "n";
    name += std::to_string(node); // appended: GCC 12 warns falsely on "n" + std::to_string
    return name;
}

// Each node fed from one drawn at random among the nodes before it: a tree a few dozen
// sections deep with many branches, the same for every run.
std::vector<NetworkSection> randomTree(int count) {
    std::mt19937 random(2026);
    std::uniform_real_distribution<double> length(5, 150);
    std::uniform_real_distribution<double> load(0, 5);
    std::vector<NetworkSection> sections;
    for (int node = 1; node <= count; ++node) {
        NetworkSection& s = sections.emplace_back();
        s.id = std::to_string(node);
        s.from = nodeName(std::uniform_int_distribution<int>(0, node - 1)(random));
        s.to = nodeName(node);
        s.length = length(random);
        s.load = load(random);
    }
    return sections;
}

// The window as the engineer sees it, at its usual size.
struct ShownWindow {
    ShownWindow() {
        window.show();
        QCoreApplication::processEvents();
    }
    // Paints the window as the screen would show it now.
    void paint() { window.grab(); }
    QuietServices quiet;
    network::NetworkWindow window{quiet.services};
};

void NetworkWindow_Calculate(benchmark::State& state) {
    ShownWindow shown;
    shown.window.sectionsModel().resetSections(randomTree(static_cast<int>(state.range(0))));
    shown.paint();
    for (auto _ : state) {
        shown.window.calculate();
        shown.paint();
    }
    if (!shown.window.result()) {
        state.SkipWithError("the generated network was not computed");
    }
}
BENCHMARK(NetworkWindow_Calculate)->Arg(1000)->Unit(benchmark::kMillisecond);

void NetworkWindow_OpenProject(benchmark::State& state) {
    QTemporaryDir folder;
    const std::string file = (folder.path() + QStringLiteral("/network.gasline")).toStdString();
    network::Project project;
    project.sections = randomTree(static_cast<int>(state.range(0)));
    project.nodes = network::nodesOf(project.sections);
    if (!network::saveProjectFile(file, project).ok()) {
        state.SkipWithError("the project could not be written");
        return;
    }
    ShownWindow shown;
    for (auto _ : state) {
        if (!shown.window.openProjectFile(file)) {
            state.SkipWithError("the project did not open");
            break;
        }
        shown.paint();
    }
}
BENCHMARK(NetworkWindow_OpenProject)->Arg(10000)->Unit(benchmark::kMillisecond);

// The note written whole, part by part, with the peak memory of the process after it: run
// from small to large, since the peak only grows.
void NetworkNote_Save(benchmark::State& state) {
    NetworkNoteContent content;
    content.sections = randomTree(static_cast<int>(state.range(0)));
    auto computed = network::computeNetwork(content.sections, content.settings, tables::builtInCatalogue());
    if (!computed.ok()) {
        state.SkipWithError("the generated network was not computed");
        return;
    }
    content.result = std::move(computed).value();
    QTemporaryDir folder;
    const std::string file = (folder.path() + QStringLiteral("/note.pdf")).toStdString();
    for (auto _ : state) {
        if (const notes::NotePdfOutcome outcome = saveNetworkNote(file, content); !outcome.saved) {
            state.SkipWithError(outcome.failure.c_str());
            return;
        }
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_rss_MiB"] = static_cast<double>(usage.ru_maxrss) / 1024;
    state.counters["pdf_MiB"] = static_cast<double>(std::filesystem::file_size(file)) / (1024 * 1024);
}
BENCHMARK(NetworkNote_Save)->Arg(1000)->Arg(10000)->Arg(100000)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
