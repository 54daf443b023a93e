// Speed of one whole section through the engineering model, as the batch tool runs it: the
// formula elements are built once and every call evaluates the section's formulas anew.
#include "engineering/section_calculation.h"

#include <benchmark/benchmark.h>

namespace {

void SectionCalculator_CalculateFresh(benchmark::State& state) {
    gasline::SectionCalculator calculator;
    gasline::SectionInput input{.category = 0, .material = gasline::PipeKind::Steel};
    for (auto _ : state) {
        benchmark::DoNotOptimize(calculator.calculateFresh(input));
        // A different flow each time, so no two calls see the same section.
        input.flow = input.flow < 5000 ? input.flow + 1 : 1144;
    }
}
BENCHMARK(SectionCalculator_CalculateFresh);

} // namespace

BENCHMARK_MAIN();
