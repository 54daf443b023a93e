// Any bytes as a .gasline project: the reader, the writer and the network calculation. Beyond
// never crashing, hanging or running into undefined behaviour they keep their promises: a
// refusal is one short line of valid UTF-8 (never a copy of the file); a project that reads
// is written as valid UTF-8 and reads back as the same network; and where the network is
// computed, every figure of every section and every end is finite, whatever its status: no
// figure the program writes is ever inf or nan.
#include "network/network.h"
#include "network_files/project_file.h"
#include "tables/catalogue_file.h"
#include "tables/text_decoder.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace {

using namespace gasline;
using namespace gasline::network;

void check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

// Far above any message of the reader, far below a name at the limit of 65536 bytes.
constexpr std::size_t kLongestMessage = 1024;

bool allFinite(std::initializer_list<double> figures) {
    for (const double figure : figures) {
        if (!std::isfinite(figure)) {
            return false;
        }
    }
    return true;
}

void compute(const Project& project) {
    const auto own = catalogueOf(project);
    // A broken own catalogue is refused before any calculation; the built-in one still
    // exercises the calculation on the network read.
    const Catalogue& catalogue = own.ok() ? own.value() : tables::builtInCatalogue();
    const auto computed = computeNetwork(project.sections, project.settings, catalogue);
    const NetworkResult* result = computed.ok() ? &computed.value() : nullptr;
    if (result == nullptr) {
        return;
    }
    check(result->sections.size() == project.sections.size());
    for (const SectionResult& s : result->sections) {
        check(allFinite({s.designLength, s.transitFlow, s.designFlow, s.internalDiameter, s.velocity,
                         s.velocityLimit, s.reynolds, s.friction.lambda, s.drop, s.head, s.specificLoss,
                         s.endPressure, s.endLoss, s.budgetUsedPercent}));
    }
    for (const EndResult& end : result->ends) {
        check(allFinite({end.loss, end.endPressure, end.margin}));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto read = readProject(text);
    if (!read.ok()) {
        const std::string fault = faultText(read.faults());
        check(!fault.empty() && fault.size() < kLongestMessage && tables::isValidUtf8(fault));
        return 0;
    }
    const Project& project = read.value();
    const std::string written = projectText(project);
    check(tables::isValidUtf8(written) && looksLikeProject(written));
    const auto again = readProject(written);
    check(again.ok() && sameProject(again.value(), project));
    compute(project);
    return 0;
}
