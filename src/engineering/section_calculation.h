#pragma once

#include "engineering/flow_regime.h"
#include "engineering/formula_run.h"
#include "engineering/rounded_result.h"
#include "engineering/section_input.h"

#include <optional>
#include <string>
#include <vector>

namespace gasline {

// The two titles of the box that asks the user to check the input: the diameter page's
// own, and its results group's.
enum class ErrorTitle { Page, Results };

// What the diameter page's formulas read at Calculate: the chosen category line (-1 when
// none), the chosen material (none when none) and the numeric fields (Real, or Null while a field holds no
// complete number), and the shared values that the pressure drop reads (the last complete numbers of those
// fields, or their start texts).
struct DiameterReadings {
    int category = -1;
    std::optional<PipeKind> material{};
    TData flow;
    TData density;
    TData length;
    TData allowableLoss;
    TData pressure;
    TData sharedDensity;
    TData sharedLength;
};

// What became of the design diameter on its way to a standard size.
enum class StandardSize {
    NotReached,   // the design-diameter formula failed
    Invalid,      // zero, negative, not finite, or without a material: no size can belong to it
    BeyondSeries, // larger than the largest size of the material's series
    Warning,      // in the band where the series answers with a warning instead of a size
    Size,
};

// Coefficient A as the coefficient line holds it once a category is applied, and whether
// computing it from the pressure failed (which the page reports whatever the category).
struct CoefficientA {
    std::string text;
    bool failed = false;
};

// One calculation of the diameter page, step by step in the order it runs. A step that
// failed or was not reached leaves its result empty; `boxes` lists the boxes it shows.
struct DiameterResult {
    bool pressureCoefficientFailed = false;
    std::string coefficientA; // the text the coefficient-A line holds afterwards
    std::optional<std::string> specificLoss;
    std::optional<double> designDiameter; // as computed, mm
    std::string designDiameterText;       // rounded to 0.01
    StandardSize standardSize = StandardSize::NotReached;
    std::string standardDiameter; // the series' answer: a size or the warning
    double standardDiameterMm = 0;
    bool velocityFailed = false;
    std::optional<RoundedResult> velocity; // m/s, "over" above the network's limit
    std::optional<FlowRegimeResult> flow;  // only on a standard size
    std::vector<ErrorTitle> boxes;
};

// The diameter page's calculation: coefficient A, specific allowable loss, design diameter,
// standard size, velocity, then the flow regime and the pressure drop in the standard pipe.
// Nothing is derived from a design diameter that failed, is not positive, or has no size.
class DiameterCalculation {
public:
    DiameterCalculation();
    DiameterResult calculate(const DiameterReadings& readings);
    // The first step alone, as choosing a category runs it.
    CoefficientA coefficientA(int category, const TData& pressure);

private:
    void bringToSeries(const DiameterReadings& readings, DiameterResult& result);
    void deriveFromSize(const DiameterReadings& readings, DiameterResult& result);

    FormulaRun pressureCoefficient_;
    FormulaRun specificLoss_;
    FormulaRun designDiameter_;
    FormulaRun velocity_;
    FlowRegimeCalculation flowRegime_;
};

// The step of a diameter-page calculation that failed first, in Russian; empty when every
// step computed.
std::string firstFailure(const DiameterResult& result);

// Exactly the texts the diameter page shows after a fresh start, the category and material chosen,
// the inputs typed and "Расчитать" pressed once. On failure `error` names the failing step in Russian
// and the result texts are empty.
struct SectionTexts {
    std::string designDiameter, standardDiameter, velocity;
    bool velocityOverLimit = false;
    std::string reynolds;
    bool reynoldsOver100000 = false;
    std::string frictionFactor, pressureDrop, specificLoss;
    std::string error;             // empty when every step computed
    double standardDiameterMm = 0; // the standard size as a number (for the check), 0 when none

    friend bool operator==(const SectionTexts&, const SectionTexts&) = default;
};

// Reusable and cheap per call (formula elements built once): the batch tool calls it 100 000 times.
class SectionCalculator {
public:
    SectionTexts calculateFresh(const SectionInput& input);
    // The same on readings already taken (the batch tool checks the section on them too).
    SectionTexts calculate(const DiameterReadings& readings);

    // The readings of a freshly started page after the input is chosen and typed: each number
    // typed as its number text, the pressure only once a category has made its field usable.
    static DiameterReadings freshReadings(const SectionInput& input);

private:
    DiameterCalculation calculation_;
};

} // namespace gasline
