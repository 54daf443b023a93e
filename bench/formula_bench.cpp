// One evaluation of the design-diameter and the velocity formulas by the formula element,
// which re-scans the text every time and reads its arguments through its argument points,
// beside muParser evaluating the same formulas compiled once. Prints the ratios at the end.
#include "engineering/page_formula_texts.h"
#include "formula/math_parse.h"
#include "shared/named_values.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <muParser.h>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace gasline;

class NoMessageBoxes : public MessageBoxes {
public:
    void show(const std::string&, const std::string&) override {}
};

// The design diameter with the default inputs of the diameter page: A, B, density, flow,
// m, specific allowable loss, m1.
const std::vector<double> kDesignInputs = {626, 0.022, 0.72, 1144, 2, 3.9911308203991127, 5};
constexpr const char* kDesignDiameter = formulas::kDesignDiameter;
constexpr const char* kDesignDiameterMuParser = "((((a * b * c) * (d ^ e)) / (f)) ^ (1 / g)) * 10";

const std::vector<double> kVelocityInputs = {1144, 250};
constexpr const char* kVelocity = formulas::kVelocityAtNormalConditions;
constexpr const char* kVelocityMuParser = "a / ((_pi / 4) * (b * 0.001) ^ 2 * 3600)";

// The fastest repetition: on a machine busy with other work, the least disturbed one.
double fastest(const std::vector<double>& times) {
    return *std::min_element(times.begin(), times.end());
}

void evaluateElement(benchmark::State& state, const char* formula, const std::vector<TData>& inputs) {
    NoMessageBoxes boxes;
    MathParse element({formula, static_cast<int>(inputs.size()), ResultKind::Real, 0.0, AngleUnit::Radians},
                      boxes);
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        element.connectArgument(static_cast<int>(i + 1),
                                [&datum = inputs[i]](const TData&) { return datum; });
    }
    double result = 0;
    element.onComputed([&result](const TData& value) { result = value.realValue(); });
    for (auto _ : state) {
        element.calculate();
        benchmark::DoNotOptimize(result);
    }
    if (element.lastError()) {
        state.SkipWithError("the formula failed");
    }
}

std::vector<TData> reals(const std::vector<double>& values) {
    std::vector<TData> data;
    for (const double v : values) {
        data.push_back(TData::real(v));
    }
    return data;
}

void evaluateMuParser(benchmark::State& state, const char* formula, std::vector<double> inputs) {
    mu::Parser parser;
    const char* names[] = {"a", "b", "c", "d", "e", "f", "g"};
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        parser.DefineVar(names[i], &inputs[i]);
    }
    parser.SetExpr(formula);
    parser.Eval(); // compiles the bytecode
    for (auto _ : state) {
        benchmark::DoNotOptimize(parser.Eval());
    }
}

void DesignDiameter_Element(benchmark::State& state) {
    evaluateElement(state, kDesignDiameter, reals(kDesignInputs));
}
BENCHMARK(DesignDiameter_Element)->ComputeStatistics("min", fastest);

// As the diameter page feeds it: texts of the A field and the lookup lists, numbers of
// the fields, and the Value of the specific-loss formula.
void DesignDiameter_ElementPageData(benchmark::State& state) {
    evaluateElement(state, kDesignDiameter,
                    {TData::string("626"), TData::string("0.022"), TData::real(0.72), TData::real(1144),
                     TData::string("2"), TData::real(kDesignInputs[5]), TData::string("5")});
}
BENCHMARK(DesignDiameter_ElementPageData)->ComputeStatistics("min", fastest);

void DesignDiameter_MuParser(benchmark::State& state) {
    evaluateMuParser(state, kDesignDiameterMuParser, kDesignInputs);
}
BENCHMARK(DesignDiameter_MuParser)->ComputeStatistics("min", fastest);

void Velocity_Element(benchmark::State& state) {
    evaluateElement(state, kVelocity, reals(kVelocityInputs));
}
BENCHMARK(Velocity_Element)->ComputeStatistics("min", fastest);

// As the velocity page feeds it: the shared named values, still holding their start texts.
void Velocity_ElementSharedValues(benchmark::State& state) {
    NamedValueTable table;
    GlobalVar flow(table, "Стандартный расход", "1144");
    GlobalVar diameter(table, "Диаметр газопровода", "250");
    NoMessageBoxes boxes;
    MathParse element({kVelocity, 2, ResultKind::Real, 0.0, AngleUnit::Radians}, boxes);
    element.connectArgument(1, flow.dataPoint());
    element.connectArgument(2, diameter.dataPoint());
    double result = 0;
    element.onComputed([&result](const TData& value) { result = value.realValue(); });
    for (auto _ : state) {
        element.calculate();
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(Velocity_ElementSharedValues)->ComputeStatistics("min", fastest);

void Velocity_MuParser(benchmark::State& state) {
    evaluateMuParser(state, kVelocityMuParser, kVelocityInputs);
}
BENCHMARK(Velocity_MuParser)->ComputeStatistics("min", fastest);

// Keeps the CPU time per iteration of every benchmark for the ratios printed at the end:
// with repetitions (--benchmark_repetitions=N) the fastest one, which the other work of a
// busy machine disturbs least.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            const std::string name = run.run_name.function_name;
            if (run.error_occurred) {
                continue;
            }
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "min") {
                nanoseconds[name] = run.GetAdjustedCPUTime();
                fastest_.insert(name);
            } else if (run.run_type == Run::RT_Iteration && fastest_.count(name) == 0) {
                const auto known = nanoseconds.find(name);
                const double time = run.GetAdjustedCPUTime();
                nanoseconds[name] = known == nanoseconds.end() ? time : std::min(known->second, time);
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> nanoseconds;

private:
    std::set<std::string> fastest_;
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    const auto ratio = [&](const char* formula, const std::string& ours) {
        const auto element = reporter.nanoseconds.find(ours);
        const auto reference = reporter.nanoseconds.find(std::string(formula) + "_MuParser");
        if (element != reporter.nanoseconds.end() && reference != reporter.nanoseconds.end()) {
            std::printf("%-30s %8.1f ns, muParser %6.1f ns: %.2f times muParser\n", ours.c_str(),
                        element->second, reference->second, element->second / reference->second);
        }
    };
    std::printf("\nOne evaluation (goal for the design diameter: at most 3 times muParser)\n");
    ratio("DesignDiameter", "DesignDiameter_Element");
    ratio("DesignDiameter", "DesignDiameter_ElementPageData");
    ratio("Velocity", "Velocity_Element");
    ratio("Velocity", "Velocity_ElementSharedValues");
    return 0;
}
