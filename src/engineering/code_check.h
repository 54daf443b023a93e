#pragma once

// The hydraulic check of one pipeline section by the full method of СП 42-101-2003, beside
// the quick estimate the pages make: internal diameter, Reynolds number, flow regime and
// friction factor with roughness, pressure drop over the design length with the allowance
// for local resistances, velocity against its limit, the design diameter by the code and a
// table of the sizes of the material's series or of a catalogue. The formulas themselves are
// in code_formulas.h, the figures of one pipe in pipe_figures.h.

#include "engineering/catalogue.h"
#include "engineering/pipe_figures.h"
#include "engineering/section_input.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace gasline {

enum class CheckedPage { Diameter, Velocity };

// The section as a page holds it (category 0–2 low pressure, 3 medium/high; the allowable
// loss in daPa for low pressure, in MPa for medium/high), which page computed it, and the
// size it computed with (the standard size, an outer diameter for polyethylene).
struct CodeCheckInput : SectionInput {
    CheckedPage page = CheckedPage::Diameter;
    double pageDiameter = 0;
};

inline constexpr std::array<double, 2> kSdrChoices{11, 17.6};

// What the engineer may change in the check; every field has the code's usual value.
struct CodeCheckSettings {
    std::optional<double> internalDiameter; // mm; empty: derived from the page's size
    double sdr = 11;
    double viscosity = 14.3e-6;
    std::optional<int> roughnessChoice; // row of kRoughnessChoices; empty: by material
    double allowancePercent = 10;
    // The sizes weighed for the table, the design size and the smallest passing size: empty,
    // the page's series of the material; otherwise these catalogue rows, smallest internal
    // diameter first (they must outlive the check's result).
    std::span<const CatalogueRow> catalogueSizes;
};

namespace codecheck {
NetworkPressure networkPressureOf(int category);
} // namespace codecheck

struct SizeRow {
    std::string size; // as the series or the catalogue names it
    DiameterFigures figures;
    bool isPageSize = false;
    bool isSmallestPassing = false;
};

// The page's quick method on the same section, for the comparison the note sets out.
struct PageMethodFigures {
    std::optional<double> coefficientA;
    // B, m and m1 of the section's material; steel's without one, which the page's formula
    // does not read.
    codecheck::MaterialCoefficients materialCoefficients{};
    std::optional<double> specificLoss;   // daPa/m or MPa/m, as typed
    std::optional<double> designDiameter; // mm
    std::optional<double> reynolds;       // rounded to 0.01, as the page shows it
    bool turbulentFormula = false;        // Re above the page's threshold
    std::optional<double> lambda;
    std::optional<double> pressureDrop; // Pa low, MPa² medium/high
    std::optional<double> velocity;     // m/s, at the average pressure for medium/high
    double velocityLimit = 0;           // m/s
};

struct CodeCheckResult {
    std::string error; // empty when the check computed
    NetworkPressure pressureClass = NetworkPressure::Low;
    bool catalogueSizes = false; // the sizes are a catalogue's rather than the page's series
    double wall = 0;             // polyethylene only, mm
    double viscosity = 0;
    double roughness = 0;
    double designLength = 0;
    double allowableLoss = 0; // Pa low, MPa medium/high
    double velocityLimit = 0;
    DiameterFigures section;
    double coefficientA = 0;
    double specificLoss = 0; // Pa/m low, MPa/m medium/high
    double designDiameter = 0;
    std::optional<std::string> designSize;      // the smallest size not below the design diameter
    std::optional<std::string> smallestPassing; // the smallest size passing loss and velocity
    std::vector<SizeRow> rows;
    std::vector<std::string> differences;
    PageMethodFigures pageMethod; // filled by checkSection only
};

// The sizes of a material's standard series, smallest first.
std::vector<double> seriesSizes(const PipeMaterial& material);

// How far down the series the table of sizes goes: to its end, as the window shows it, or
// only until the design size and the smallest passing size are both found.
enum class SizeTable { Whole, UntilBothSizes };

// The check's figures without the lines on the page's method (`differences` stays empty; see
// checkSection for the window's whole check): the figures of many sections at once, where
// those lines and the rest of the table would cost more than the figures.
CodeCheckResult checkFigures(const CodeCheckInput& input, const CodeCheckSettings& settings, SizeTable table);

} // namespace gasline
