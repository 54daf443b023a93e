#include "engineering/section_calculation.h"
#include "engineering/standard_series.h"

#include <cmath>
#include <gtest/gtest.h>

namespace gasline {

void PrintTo(const SectionTexts& t, std::ostream* os) {
    *os << "{" << t.designDiameter << ", " << t.standardDiameter << ", " << t.velocity
        << (t.velocityOverLimit ? " red" : "") << ", " << t.reynolds << (t.reynoldsOver100000 ? " red" : "")
        << ", " << t.frictionFactor << ", " << t.pressureDrop << ", " << t.specificLoss << ", error '"
        << t.error << "'}";
}

namespace {

SectionInput defaultsWith(int category, std::optional<PipeKind> material) {
    SectionInput input;
    input.category = category;
    input.material = material;
    return input;
}

struct WorkedCase {
    const char* name;
    SectionInput input;
    SectionTexts texts;
};

// The start values of the page, each category with each material. The low-pressure steel,
// low-pressure polyethylene and medium/high-pressure steel rows are what the page has always
// shown for them; the others were checked against an independent computation.
const WorkedCase kWorkedCases[] = {
    {"low pressure network, steel",
     defaultsWith(0, PipeKind::Steel),
     {"200.64", "250", "6.47", false, "111717.52", true, "0.0175543383440179", "43.4807", "3.991131", "",
      250}},
    {"low pressure network, polyethylene",
     defaultsWith(0, PipeKind::Polyethylene),
     {"188.2", "180", "12.49", true, "155163.22", true, "0.0164061028900613", "210.017271", "3.991131", "",
      180}},
    {"low pressure distribution, steel",
     defaultsWith(1, PipeKind::Steel),
     {"217.59", "250", "6.47", false, "111717.52", true, "0.0175543383440179", "43.4807", "2.660754", "",
      250}},
    {"low pressure distribution, polyethylene",
     defaultsWith(1, PipeKind::Polyethylene),
     {"204.97", "200", "10.12", true, "139646.9", true, "0.0167617866791151", "126.701698", "2.660754", "",
      200}},
    {"low pressure service, steel",
     defaultsWith(2, PipeKind::Steel),
     {"249.94", "250", "6.47", false, "111717.52", true, "0.0175543383440179", "43.4807", "1.330377", "",
      250}},
    {"low pressure service, polyethylene",
     defaultsWith(2, PipeKind::Polyethylene),
     {"237.17", "225", "7.99", true, "124130.57", true, "0.017173274241634", "72.036503", "1.330377", "",
      225}},
    {"medium/high pressure, steel",
     defaultsWith(3, PipeKind::Steel),
     {"39.91", "40", "77.81", true, "698234.48", true, "0.012356434045243", "0.097069", "0.003991", "", 40}},
    {"medium/high pressure, polyethylene",
     defaultsWith(3, PipeKind::Polyethylene),
     {"34.39", "63", "31.37", true, "443323.48", true, "0.0134051281258368", "0.010866", "0.003991", "", 63}},
    // A small flow keeps the Reynolds number under 100000: smooth-pipe friction, black.
    {"small flow, steel",
     {.category = 0, .material = PipeKind::Steel, .flow = 100},
     {"75.69", "80", "5.53", false, "30517.24", false, "0.0239386779155866", "135.023787", "3.991131", "",
      80}},
    {"allowable loss typed",
     {.category = 0, .material = PipeKind::Steel, .allowableLoss = 90},
     {"230.47", "250", "6.47", false, "111717.52", true, "0.0175543383440179", "43.4807", "1.995565", "",
      250}},
};

TEST(SectionCalculationTest, WorkedSections) {
    SectionCalculator calculator;
    for (const WorkedCase& c : kWorkedCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(calculator.calculateFresh(c.input), c.texts);
    }
}

// Each row fails at one step; the texts then hold the error only.
struct FailureCase {
    const char* name;
    SectionInput input;
    const char* error;
    std::vector<ErrorTitle> boxes;
};

constexpr ErrorTitle kPage = ErrorTitle::Page;
constexpr ErrorTitle kResults = ErrorTitle::Results;

const FailureCase kFailures[] = {
    {"nothing chosen: m1 reads 0", {}, "Ошибка вычисления расчетного диаметра", {kPage}},
    {"no material", defaultsWith(0, std::nullopt), "Ошибка вычисления расчетного диаметра", {kPage}},
    {"no category: A reads 0",
     defaultsWith(-1, PipeKind::Steel),
     "Расчетный диаметр не больше нуля",
     {kResults}},
    {"density 0",
     {.category = 0, .material = PipeKind::Steel, .density = 0},
     "Расчетный диаметр не больше нуля",
     {kResults}},
    {"flow 0",
     {.category = 0, .material = PipeKind::Polyethylene, .flow = 0},
     "Расчетный диаметр не больше нуля",
     {kResults}},
    {"negative density",
     {.category = 0, .material = PipeKind::Steel, .density = -0.72},
     "Ошибка вычисления расчетного диаметра",
     {kPage}},
    {"length 0",
     {.category = 0, .material = PipeKind::Steel, .length = 0},
     "Ошибка вычисления удельных потерь давления",
     {kPage, kPage}},
    {"allowable loss 0",
     {.category = 0, .material = PipeKind::Steel, .allowableLoss = 0},
     "Ошибка вычисления расчетного диаметра",
     {kPage}},
    {"pressure 0 at low pressure: reported, not used",
     {.category = 0, .material = PipeKind::Steel, .pressure = 0},
     "Ошибка вычисления коэффициента A",
     {kPage}},
    {"pressure 0 at medium/high pressure: A is empty",
     {.category = 3, .material = PipeKind::Steel, .pressure = 0},
     "Ошибка вычисления коэффициента A",
     {kPage, kResults}},
    {"steel beyond 1200 mm",
     {.category = 0, .material = PipeKind::Steel, .flow = 200000},
     "Расчетный диаметр вне стандартного ряда",
     {kResults}},
    {"polyethylene beyond 1000 mm",
     {.category = 0, .material = PipeKind::Polyethylene, .flow = 200000},
     "Расчетный диаметр вне стандартного ряда",
     {kResults}},
    {"polyethylene warning band",
     {.category = 0, .material = PipeKind::Polyethylene, .flow = 16000},
     "Расчетный диаметр вне стандартного ряда",
     {kResults}},
};

TEST(SectionCalculationTest, AFailedStepIsNamedAndLeavesNoResult) {
    SectionCalculator calculator;
    for (const FailureCase& c : kFailures) {
        SCOPED_TRACE(c.name);
        SectionTexts expected;
        expected.error = c.error;
        EXPECT_EQ(calculator.calculateFresh(c.input), expected);
    }
}

TEST(SectionCalculationTest, EachCauseShowsItsBoxesAndNothingIsDerivedWithoutASize) {
    DiameterCalculation calculation;
    for (const FailureCase& c : kFailures) {
        SCOPED_TRACE(c.name);
        const DiameterResult result = calculation.calculate(SectionCalculator::freshReadings(c.input));
        EXPECT_EQ(result.boxes, c.boxes);
        if (result.standardSize != StandardSize::Size) {
            EXPECT_FALSE(result.velocity);
            EXPECT_FALSE(result.velocityFailed);
            EXPECT_FALSE(result.flow);
        }
    }
}

TEST(SectionCalculationTest, TheWarningBandShowsTheWarningAsTheStandardDiameter) {
    DiameterCalculation calculation;
    const DiameterResult result = calculation.calculate(
        SectionCalculator::freshReadings({.category = 0, .material = PipeKind::Polyethylene, .flow = 16000}));
    EXPECT_EQ(result.standardSize, StandardSize::Warning);
    EXPECT_EQ(result.standardDiameter, kPolyethyleneOutOfSeriesWarning);
    EXPECT_EQ(result.designDiameterText, "497.4");
    EXPECT_EQ(result.standardDiameterMm, 0);
}

// The calculator is reused row after row by the batch tool: a row must give what it gives on
// a calculator of its own, whatever came before (formula texts switched by class and regime).
TEST(SectionCalculationTest, ARowDoesNotDependOnTheRowsBefore) {
    std::vector<SectionInput> inputs;
    for (const WorkedCase& c : kWorkedCases) {
        inputs.push_back(c.input);
    }
    for (const FailureCase& c : kFailures) {
        inputs.push_back(c.input);
    }
    SectionCalculator shared;
    for (int pass = 0; pass < 2; ++pass) {
        for (auto it = inputs.rbegin(); it != inputs.rend(); ++it) {
            SectionCalculator own;
            EXPECT_EQ(shared.calculateFresh(*it), own.calculateFresh(*it));
        }
    }
}

// A number is typed as its number text, so a value with more digits than the text keeps is
// calculated as that text; a field that cannot be typed into keeps its start text.
TEST(SectionCalculationTest, NumbersAreReadAsTheirTypedText) {
    const auto readings = [](const SectionInput& input) { return SectionCalculator::freshReadings(input); };
    const double justAbove = std::nextafter(1144.0, 2000.0);
    EXPECT_EQ(readings({.flow = justAbove}).flow, readings({.flow = 1144}).flow);
    EXPECT_NE(readings({.flow = justAbove}).flow, TData::real(justAbove));
    // Before a category is chosen the pressure field is disabled.
    EXPECT_EQ(readings({.pressure = 1}).pressure, readings({}).pressure);
    EXPECT_NE(readings({.category = 0, .pressure = 1}).pressure, readings({.category = 0}).pressure);
    // The category's allowable loss is what the field holds unless another is typed.
    EXPECT_EQ(readings({.category = 3}).allowableLoss,
              readings({.category = 3, .allowableLoss = 0.18}).allowableLoss);
    EXPECT_EQ(readings({}).allowableLoss, readings({.category = 0}).allowableLoss);
}

} // namespace
} // namespace gasline
