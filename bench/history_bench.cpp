// Calculate on the diameter page after many calculations: each one adds a line to the
// history of the result fields, and neither the time of a calculation nor the memory may
// grow with their number. The page is the program's own, driven through its public points
// and its controls' accessible names, on Qt's offscreen platform.
#include "elements/rich_text_field.h"
#include "pages/diameter/diameter_page.h"
#include "quiet_services.h"

#include <QComboBox>
#include <benchmark/benchmark.h>
#include <fstream>
#include <string>

namespace {

using namespace gasline;

// The resident memory of the process, in KiB.
double residentKib() {
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmRSS:") {
            double kib = 0;
            status >> kib;
            return kib;
        }
        status.ignore(1 << 16, '\n');
    }
    return 0;
}

// A diameter page with steel in a low-pressure network chosen, as a user chooses them.
class Page {
public:
    Page() {
        choose(QStringLiteral("Категория сети"), 0);
        choose(QStringLiteral("Материал газопровода"), 0);
    }
    void calculate() {
        page_.calculate();
        // The blink the calculation starts runs out as it would between two clicks.
        quiet_.timers.runAll();
    }
    // The characters the result fields hold, history included.
    double heldCharacters() const {
        double characters = 0;
        for (const RichTextField* field : page_.findChildren<RichTextField*>()) {
            characters += field->document()->characterCount();
        }
        return characters;
    }

private:
    void choose(const QString& accessibleName, int index) {
        for (QComboBox* list : page_.findChildren<QComboBox*>()) {
            if (list->accessibleName() == accessibleName) {
                list->setCurrentIndex(index);
            }
        }
    }

    QuietServices quiet_;
    DiameterPage page_{quiet_.services, nullptr};
};

// One Calculate after `state.range(0)` earlier ones.
void DiameterCalculateAfter(benchmark::State& state) {
    Page page;
    const double residentAtStart = residentKib();
    for (int64_t i = 0; i < state.range(0); ++i) {
        page.calculate();
    }
    for (auto _ : state) {
        page.calculate();
    }
    state.counters["held_chars"] = page.heldCharacters();
    state.counters["rss_growth_KiB"] = residentKib() - residentAtStart;
}
BENCHMARK(DiameterCalculateAfter)->Arg(0)->Arg(1000)->Arg(5000)->Arg(10000)->Unit(benchmark::kMicrosecond);

} // namespace
