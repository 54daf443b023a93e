// gasline-cli's table run on 100 000 generated sections, beside the same sections computed
// by the formulas written out in plain C++ (doubles only: no formula texts, no number
// texts, no table), and once more with the check by the code of practice (--check). Prints
// sections per second, the ratio, and how the peak memory of a run grows from 10 000 to
// 1 000 000 sections read from a generated stream.
#include "batch/batch_run.h"
#include "batch/section_columns.h"
#include "engineering/pipe_materials.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdio>
#include <map>
#include <numbers>
#include <random>
#include <sstream>
#include <streambuf>
#include <string>
#include <sys/resource.h>
#include <vector>

namespace {

using namespace gasline;

constexpr int kSections = 100000;

struct PlainSection {
    int category;
    PipeKind material;
    double flow, density, length, allowableLoss, pressure;
};

// Sections over the page's whole range, the same for every run.
class SectionGenerator {
public:
    PlainSection next() {
        PlainSection s{category_(random_), kMaterials[material_(random_)],
                       flow_(random_),     density_(random_),
                       length_(random_),   0,
                       pressure_(random_)};
        s.allowableLoss = s.category == 3 ? highLoss_(random_) : lowLoss_(random_);
        return s;
    }
    static std::string header() {
        return "name,category,material,flow,density,length,allowable_loss,pressure\n";
    }
    static std::string row(int index, const PlainSection& s) {
        char line[160];
        const int length = std::snprintf(line, sizeof line, "section %d,%d,%s,%.2f,%.3f,%.1f,%.4f,%.3f\n",
                                         index, s.category, s.material == PipeKind::Steel ? "steel" : "pe",
                                         s.flow, s.density, s.length, s.allowableLoss, s.pressure);
        return std::string(line, static_cast<std::size_t>(length));
    }

private:
    static constexpr PipeKind kMaterials[] = {PipeKind::Steel, PipeKind::Polyethylene};
    std::mt19937 random_{12345};
    std::uniform_int_distribution<int> category_{0, 3};
    std::uniform_int_distribution<std::size_t> material_{0, std::size(kMaterials) - 1};
    std::uniform_real_distribution<double> flow_{5, 8000}, density_{0.6, 0.85}, length_{1, 900};
    std::uniform_real_distribution<double> lowLoss_{10, 250}, highLoss_{0.01, 0.3}, pressure_{0.15, 1.3};
};

// The table as the tool reads it, and the same sections as numbers: the numbers are read
// back from the table's texts so that both sides compute the very same sections.
struct GeneratedTable {
    std::string text;
    std::vector<PlainSection> sections;
};

const GeneratedTable& table() {
    static const GeneratedTable generated = [] {
        GeneratedTable t;
        SectionGenerator generator;
        t.text = SectionGenerator::header();
        for (int i = 0; i < kSections; ++i) {
            const std::string row = SectionGenerator::row(i, generator.next());
            t.text += row;
            PlainSection s{};
            char material[8];
            std::sscanf(row.c_str(), "section %*d,%d,%7[^,],%lf,%lf,%lf,%lf,%lf", &s.category, material,
                        &s.flow, &s.density, &s.length, &s.allowableLoss, &s.pressure);
            s.material = material[0] == 's' ? PipeKind::Steel : PipeKind::Polyethylene;
            t.sections.push_back(s);
        }
        return t;
    }();
    return generated;
}

// Throws away what it is given, as /dev/null would, without a system call per write.
class DiscardBuffer : public std::streambuf {
protected:
    std::streamsize xsputn(const char*, std::streamsize count) override { return count; }
    int_type overflow(int_type c) override { return traits_type::not_eof(c); }
};

// The page's calculation in plain C++.
struct PlainResult {
    double designDiameter, standardDiameter, velocity, reynolds, friction, pressureDrop;
    bool computed;
};

PlainResult computePlain(const PlainSection& s) {
    using std::numbers::pi;
    PlainResult r{};
    const bool high = s.category == 3;
    const double a = high ? 0.101325 / (s.pressure * 162 * pi * pi) : 626;
    const bool steel = s.material == PipeKind::Steel;
    const double b = steel ? 0.022 : 0.0446;
    const double m = steel ? 2 : 1.75;
    const double m1 = steel ? 5 : 4.75;
    const double specificLoss = s.allowableLoss / (1.1 * s.length);
    r.designDiameter = std::pow(a * b * s.density * std::pow(s.flow, m) / specificLoss, 1 / m1) * 10;
    const auto series = pipeMaterial(s.material).series();
    const auto row = std::find_if(series.begin(), series.end(), [&](const SeriesRow& candidate) {
        return r.designDiameter <= candidate.limit;
    });
    if (row == series.end() || row->sizeMm == 0) {
        return r;
    }
    const double d = row->sizeMm;
    r.standardDiameter = d;
    r.velocity = s.flow / ((pi / 4) * (d * 0.001) * (d * 0.001) * 3600) / (high ? 10 * s.pressure : 1);
    r.reynolds = std::nearbyint(0.0354 * s.flow / (d / 10) / 0.0000145 / 0.01) * 0.01;
    r.friction = r.reynolds > 100000 ? 1 / std::pow(1.82 * std::log10(r.reynolds) - 1.64, 2)
                                     : 0.3164 / std::pow(r.reynolds, 0.25);
    const double q2 = s.flow * s.flow;
    r.pressureDrop =
        high ? 0.151325 * r.friction * q2 * s.density * s.length * 1.1 / 81 / pi / pi / std::pow(d * 0.1, 5)
             : 626.1 * r.friction * q2 * s.density * s.length / std::pow(d / 10, 5);
    r.computed = true;
    return r;
}

// The fastest repetition: on a machine busy with other work, the least disturbed one.
double fastest(const std::vector<double>& times) {
    return *std::min_element(times.begin(), times.end());
}

// Sections per second of processor time, the time the run would take alone on one core.
void setRate(benchmark::State& state) {
    state.counters["sections/s"] =
        benchmark::Counter(kSections, benchmark::Counter::kIsIterationInvariantRate);
}

// `withCheck`: as with --check.
void runTool(benchmark::State& state, bool withCheck) {
    const std::string& text = table().text;
    DiscardBuffer discard;
    std::ostream out(&discard);
    std::ostringstream errors;
    int status = 0;
    for (auto _ : state) {
        std::istringstream in(text);
        batch::SectionColumns columns(withCheck);
        tables::ProgressBar progress(errors, false, 0,
                                     [] { return std::chrono::steady_clock::time_point{}; });
        status = batch::runTable(in, out, errors, tables::Format::Csv, columns, progress);
    }
    if (status == tables::kUsageError) {
        state.SkipWithError("the table run failed");
    }
    setRate(state);
}

void Sections_Cli(benchmark::State& state) {
    runTool(state, false);
}
BENCHMARK(Sections_Cli)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->ComputeStatistics("min", fastest);

void Sections_CliCheck(benchmark::State& state) {
    runTool(state, true);
}
BENCHMARK(Sections_CliCheck)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->ComputeStatistics("min", fastest);

void Sections_PlainFormulas(benchmark::State& state) {
    const auto& sections = table().sections;
    for (auto _ : state) {
        for (const PlainSection& s : sections) {
            benchmark::DoNotOptimize(computePlain(s));
        }
    }
    setRate(state);
}
BENCHMARK(Sections_PlainFormulas)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->ComputeStatistics("min", fastest);

// Generates the table as it is read, so that the run's memory is the tool's alone.
class GeneratingBuffer : public std::streambuf {
public:
    explicit GeneratingBuffer(int sections) : remaining_(sections) { set(SectionGenerator::header()); }

protected:
    int_type underflow() override {
        if (gptr() < egptr()) {
            return traits_type::to_int_type(*gptr());
        }
        if (remaining_ == 0) {
            return traits_type::eof();
        }
        --remaining_;
        set(SectionGenerator::row(index_++, generator_.next()));
        return traits_type::to_int_type(*gptr());
    }

private:
    void set(std::string text) {
        line_ = std::move(text);
        setg(line_.data(), line_.data(), line_.data() + line_.size());
    }
    SectionGenerator generator_;
    std::string line_;
    int remaining_;
    int index_ = 0;
};

long peakResidentKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// The peak memory after a streamed run of `sections`; runs must go from small to large,
// because the peak only ever grows.
long peakAfterRun(int sections, bool withCheck) {
    GeneratingBuffer buffer(sections);
    std::istream in(&buffer);
    DiscardBuffer discard;
    std::ostream out(&discard);
    std::ostringstream errors;
    batch::SectionColumns columns(withCheck);
    tables::ProgressBar progress(errors, false, 0, [] { return std::chrono::steady_clock::time_point{}; });
    batch::runTable(in, out, errors, tables::Format::Csv, columns, progress);
    return peakResidentKilobytes();
}

class RateReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (!run.error_occurred && (run.run_type == Run::RT_Iteration || run.aggregate_name == "min")) {
                const std::string name = run.run_name.function_name;
                const double seconds = run.GetAdjustedCPUTime() / 1000;
                const auto known = seconds_.find(name);
                seconds_[name] = known == seconds_.end() ? seconds : std::min(known->second, seconds);
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
    double seconds(const std::string& name) const {
        const auto found = seconds_.find(name);
        return found == seconds_.end() ? 0 : found->second;
    }

private:
    std::map<std::string, double> seconds_;
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    // Memory first: the peak only ever grows, and the in-memory table of the timed runs
    // would hide what a streamed run needs.
    const long before = peakResidentKilobytes();
    const long small = peakAfterRun(10000, false);
    const long large = peakAfterRun(1000000, false);
    const long checked = peakAfterRun(1000000, true);
    table(); // generated before any timing
    RateReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    std::printf("\n%d sections, processor time (goal for the tool: under 1 s on one core)\n", kSections);
    const double plain = reporter.seconds("Sections_PlainFormulas");
    for (const char* name : {"Sections_Cli", "Sections_CliCheck"}) {
        const double seconds = reporter.seconds(name);
        if (seconds > 0 && plain > 0) {
            std::printf("%-24s %8.3f s, %9.0f sections/s, %6.1f times the plain formulas (%.4f s)\n", name,
                        seconds, kSections / seconds, seconds / plain, plain);
        }
    }
    std::printf(
        "peak memory: %ld KiB at start, %ld KiB after 10 000 streamed sections, %ld KiB after 1 000 000, "
        "%ld KiB after 1 000 000 more with the check\n",
        before, small, large, checked);
    return 0;
}
