// The network's pictures on a large network: a repaint of the scheme in a window (the goal:
// well under 100 ms for 1 000 sections), at 100 % where a part is in view and fitted where
// all of it is, the picture for a note, the profile, and the layout of 100 000 sections. On
// Qt's offscreen platform.
#include "network/scheme_layout.h"
#include "network_views/network_profile_view.h"
#include "network_views/network_scheme_view.h"
#include "tables/catalogue_file.h"

#include <QImage>
#include <benchmark/benchmark.h>
#include <string>
#include <variant>

namespace {

using namespace gasline;

// A binary tree of `count` sections from the source: ten levels deep for 1 000, half of
// its nodes ends.
std::vector<network::NetworkSection> tree(std::size_t count) {
    std::vector<network::NetworkSection> sections;
    const auto node = [](std::size_t n) { return n == 0 ? std::string("ГРП") : "У" + std::to_string(n); };
    for (std::size_t n = 1; n <= count; ++n) {
        network::NetworkSection s;
        s.id = std::to_string(n);
        s.from = node((n - 1) / 2);
        s.to = node(n);
        s.length = 20 + static_cast<double>(n % 7) * 10;
        s.load = 2;
        sections.push_back(s);
    }
    return sections;
}

struct Computed {
    std::vector<network::NetworkSection> sections;
    network::NetworkSettings settings;
    network::NetworkResult result;

    explicit Computed(std::size_t count) : sections(tree(count)) {
        result = network::computeNetwork(sections, settings, tables::builtInCatalogue()).value();
    }
};

// What a repaint costs: the widget's whole paint into an image of its size, as the window
// system would have it painted (which the offscreen platform does not ask for).
void paintRepeatedly(benchmark::State& state, QWidget& widget) {
    QImage image(widget.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        widget.render(&image);
    }
}

void SchemeRepaint(benchmark::State& state, bool fitted) {
    const Computed network(static_cast<std::size_t>(state.range(0)));
    NetworkSchemeView view;
    view.resize(1200, 800);
    view.show();
    view.setNetwork(network.sections, &network.result);
    if (fitted) {
        view.fitToWindow();
    }
    paintRepeatedly(state, *view.viewport());
    state.counters["zoom"] = view.zoom();
}
BENCHMARK_CAPTURE(SchemeRepaint, at_100_percent, false)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SchemeRepaint, fitted, true)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// As far out as the labels are still drawn: the most of them in view at once.
void SchemeRepaintMostLabels(benchmark::State& state) {
    const Computed network(1000);
    NetworkSchemeView view;
    view.setNetwork(network.sections, &network.result);
    view.resize(1200, 800);
    view.show();
    view.zoomOut();
    view.zoomOut();
    view.zoomOut();
    paintRepeatedly(state, *view.viewport());
    state.counters["zoom"] = view.zoom();
}
BENCHMARK(SchemeRepaintMostLabels)->Unit(benchmark::kMillisecond);

void SchemeImageForANote(benchmark::State& state) {
    const Computed network(1000);
    NetworkSchemeView view;
    view.setNetwork(network.sections, &network.result);
    for (auto _ : state) {
        benchmark::DoNotOptimize(view.renderImage(QSize(1600, 1200)));
    }
}
BENCHMARK(SchemeImageForANote)->Unit(benchmark::kMillisecond);

void SchemeSetNetwork(benchmark::State& state) {
    const Computed network(static_cast<std::size_t>(state.range(0)));
    NetworkSchemeView view;
    for (auto _ : state) {
        view.setNetwork(network.sections, &network.result);
    }
}
BENCHMARK(SchemeSetNetwork)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

void ProfileRepaint(benchmark::State& state) {
    const Computed network(1000);
    NetworkProfileView view;
    view.resize(1200, 400);
    view.show();
    view.setNetwork(network.sections, &network.result, network.settings);
    paintRepeatedly(state, view);
}
BENCHMARK(ProfileRepaint)->Unit(benchmark::kMillisecond);

void LayoutOfAChain(benchmark::State& state) {
    std::vector<network::NetworkSection> chain(static_cast<std::size_t>(state.range(0)));
    for (std::size_t i = 0; i < chain.size(); ++i) {
        chain[i].from = "У" + std::to_string(i);
        chain[i].to = "У" + std::to_string(i + 1);
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(network::layoutScheme(chain, ""));
    }
}
BENCHMARK(LayoutOfAChain)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace
