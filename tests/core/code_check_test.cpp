// The check by the code's full method: its formulas one by one, the regime boundaries, the
// unit conversions, worked sections and the lines that name the page's simplifications.
#include "engineering/catalogue.h"
#include "engineering/code_check.h"
#include "engineering/code_check_lines.h"
#include "engineering/code_check_page_method.h"
#include "engineering/code_check_text.h"
#include "engineering/page_formula_texts.h"
#include "engineering/pipe_materials.h"
#include "formula/number_text.h"
#include "formula_cases.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

namespace gasline::testing {
namespace {

using namespace codecheck;

// A low-pressure steel section: category 0, with every other input at the CodeCheckInput defaults,
// which the tests below work through as flow 1144, density 0.72 and length 41.
CodeCheckInput lowSteel(double pageDiameter) {
    CodeCheckInput input;
    input.category = 0;
    input.material = PipeKind::Steel;
    input.pageDiameter = pageDiameter;
    return input;
}

// Category 3 switches to the medium/high-pressure formulas, and the allowable loss of 0.18 is then
// compared with a drop in MPa: 0.2011/0.18 gives the 111.7 % asserted below.
CodeCheckInput mediumHighSteel(double pageDiameter) {
    CodeCheckInput input = lowSteel(pageDiameter);
    input.category = 3;
    input.allowableLoss = 0.18;
    return input;
}

// Finds the row whose size text equals plainText(size). A missing size is recorded as a failure,
// and the first row is returned so the caller's checks still run.
const SizeRow& rowOf(const CodeCheckResult& result, double size) {
    for (const SizeRow& row : result.rows) {
        if (row.size == plainText(size)) {
            return row;
        }
    }
    ADD_FAILURE() << "no row for size " << size;
    return result.rows.front();
}

// The design length is 41·1.1 = 45.1 m with the 10 % allowance, and the allowable loss is taken as
// 1800 Pa, so the specific loss is 1800/45.1 ≈ 39.91 Pa/m and 53.31 Pa uses 2.96 % of the
// allowance. For low pressure A = 10⁶/(162π²) = 625.44, and the design diameter of 126.57 mm
// rounds up to the series size 150.
TEST(CodeCheckFigures, LowPressureSteelWithTheDefaults) {
    const CodeCheckResult r = checkSection(lowSteel(250), {});
    ASSERT_EQ(r.error, "");
    EXPECT_NEAR(r.section.reynolds, 113176.85, 0.005);
    EXPECT_EQ(r.section.friction.regime, FlowRegime::Rough);
    EXPECT_NEAR(r.section.friction.lambda, 0.0195651, 5e-8);
    EXPECT_DOUBLE_EQ(r.designLength, 41 * 1.1);
    EXPECT_DOUBLE_EQ(r.allowableLoss, 1800);
    EXPECT_NEAR(r.section.pressureDrop, 53.31, 0.005);
    EXPECT_NEAR(r.section.lossPercent, 2.96, 0.005);
    EXPECT_TRUE(r.section.lossPasses);
    EXPECT_NEAR(r.section.velocityAtPressure, 6.47, 0.005);
    EXPECT_EQ(r.velocityLimit, 7);
    EXPECT_TRUE(r.section.velocityPasses);
    EXPECT_NEAR(r.coefficientA, 625.44, 0.005);
    EXPECT_NEAR(r.specificLoss, 1800 / 45.1, 1e-12);
    EXPECT_NEAR(r.designDiameter, 126.57, 0.005);
    EXPECT_EQ(r.designSize, "150");

    // The 150 mm row passes the loss at 690/1800 = 38.3 %, but it runs at 17.98 m/s, over the 7
    // m/s limit.
    const SizeRow& steel150 = rowOf(r, 150);
    EXPECT_NEAR(steel150.figures.pressureDrop, 690.00, 0.005);
    EXPECT_NEAR(steel150.figures.lossPercent, 38.3, 0.05);
    EXPECT_NEAR(steel150.figures.velocityAtPressure, 17.98, 0.005);
    EXPECT_TRUE(steel150.figures.lossPasses);
    EXPECT_FALSE(steel150.figures.velocityPasses);
    // 150 and 200 mm exceed 7 m/s, so the page's 250 is also the smallest size that passes.
    EXPECT_EQ(r.smallestPassing, "250");
    EXPECT_TRUE(rowOf(r, 250).isPageSize);
    EXPECT_TRUE(rowOf(r, 250).isSmallestPassing);
    EXPECT_FALSE(rowOf(r, 150).isPageSize);
}

// The drop comes from P₁² − P₂² through ΔP ≈ (P₁² − P₂²)/(2·Pm): 0.130736/(2·0.325) ≈ 0.2011 MPa,
// which is 111.7 % of the 0.18 allowed. The velocity is the normal-conditions one scaled by P₀/Pm,
// with Pm = 0.325.
TEST(CodeCheckFigures, MediumHighPressureSteel40FailsTheLoss) {
    const CodeCheckResult r = checkSection(mediumHighSteel(40), {});
    ASSERT_EQ(r.error, "");
    EXPECT_EQ(r.section.friction.regime, FlowRegime::Rough);
    EXPECT_NEAR(r.section.friction.lambda, 0.0248299, 5e-8);
    EXPECT_NEAR(r.section.squaredDifference, 0.130736, 5e-7);
    EXPECT_NEAR(r.section.pressureDrop, 0.2011, 5e-5);
    EXPECT_NEAR(r.section.lossPercent, 111.7, 0.05);
    EXPECT_FALSE(r.section.lossPasses);
    EXPECT_EQ(r.velocityLimit, 15);
    EXPECT_DOUBLE_EQ(r.section.velocityAtPressure, velocity(1144, 40) * kAtmosphericPressure / 0.325);
    // The code's design diameter for medium/high pressure takes A = P₀/(162π²·Pm), as the page does.
    EXPECT_NEAR(r.designDiameter, 39.91222607, 1e-7);
    EXPECT_EQ(r.designSize, "40");
    ASSERT_TRUE(r.smallestPassing.has_value());
    // This only requires some larger size to pass the loss; which size that is, is not pinned.
    EXPECT_GT(textToReal(*r.smallestPassing), 40);
    EXPECT_TRUE(rowOf(r, textToReal(*r.smallestPassing)).figures.lossPasses);
}

// Polyethylene sizes are outer diameters. At the default SDR 11 the wall is 180/11 = 16.36,
// rounded up to 16.4, leaving 147.2 mm inside; the first row, 63 mm, gets 63/11 = 5.73 → 5.8. The
// roughness is 0.0007 cm, against steel's 0.01.
TEST(CodeCheckFigures, PolyethyleneIsCheckedOnTheInternalDiameter) {
    CodeCheckInput input = lowSteel(180);
    input.material = PipeKind::Polyethylene;
    const CodeCheckResult r = checkSection(input, {});
    ASSERT_EQ(r.error, "");
    EXPECT_DOUBLE_EQ(r.wall, 16.4);
    EXPECT_DOUBLE_EQ(r.section.diameter, 147.2);
    EXPECT_EQ(r.roughness, 0.0007);
    EXPECT_DOUBLE_EQ(r.section.reynolds, reynoldsNumber(1144, 147.2, 14.3e-6));
    ASSERT_FALSE(r.rows.empty());
    EXPECT_EQ(r.rows.front().size, "63");
    EXPECT_DOUBLE_EQ(r.rows.front().figures.diameter, 63 - 2 * 5.8);

    CodeCheckSettings thinWall;
    thinWall.sdr = 17.6;
    // SDR 17.6 gives a wall of 180/17.6 = 10.23 → 10.3 mm.
    EXPECT_DOUBLE_EQ(checkSection(input, thinWall).section.diameter, 180 - 2 * 10.3);
}

// A real pipe, 273×7 after ГОСТ 10704 (259 mm inside), against a hand computation with the
// page's start values: Re = 1144/(9π·25.9·14.3·10⁻⁶) = 109244.06, Re·n/d = 42.18 ≥ 23 (rough),
// λ = 0.11·(0.01/25.9 + 68/109244.06)^0.25 = 0.01960280, l = 41·1.1 = 45.1 m,
// ΔP = 626.1·λ·1144²·0.72·45.1/25.9⁵ = 44.7532 Pa, v = 1144/(π·0.259²/4·3600) = 6.0316 m/s.
TEST(CodeCheckFigures, CatalogueSizesAreWeighedOnTheirInternalDiameters) {
    // Each catalogue row gives the material, a label, the outer size, the wall and the internal
    // diameter (133 − 2·4 = 125), then the standard. The rows replace the standard series in their
    // given order, and their material must match the section's.
    const std::vector<CatalogueRow> steel{
        {"steel", "133x4.0", 133, 4, 125, "ГОСТ 10704-91"},
        {"steel", "159x4.5", 159, 4.5, 150, "ГОСТ 10704-91"},
        {"steel", "219x6.0", 219, 6, 207, "ГОСТ 10704-91"},
        {"steel", "273x7.0", 273, 7, 259, "ГОСТ 10704-91"},
        {"steel", "325x8.0", 325, 8, 309, "ГОСТ 10704-91"},
    };
    CodeCheckSettings settings;
    settings.catalogueSizes = steel;
    const CodeCheckResult r = checkSection(lowSteel(250), settings);
    ASSERT_EQ(r.error, "");
    EXPECT_TRUE(r.catalogueSizes);
    ASSERT_EQ(r.rows.size(), steel.size());
    // Index 3 is the 273×7 pipe worked by hand above.
    const SizeRow& real = r.rows[3];
    EXPECT_EQ(real.size, "273x7.0");
    EXPECT_EQ(real.figures.diameter, 259);
    EXPECT_NEAR(real.figures.reynolds, 109244.06, 0.005);
    EXPECT_EQ(real.figures.friction.regime, FlowRegime::Rough);
    EXPECT_NEAR(real.figures.friction.lambda, 0.01960280, 5e-9);
    EXPECT_NEAR(real.figures.pressureDrop, 44.7532, 5e-5);
    EXPECT_NEAR(real.figures.velocity, 6.0316, 5e-5);
    // The design diameter 126.57 mm takes the first pipe at least that wide inside; the
    // velocity limit the first one within 7 m/s. No row is the page's size.
    EXPECT_EQ(r.designSize, "159x4.5");
    EXPECT_EQ(r.smallestPassing, "273x7.0");
    EXPECT_TRUE(real.isSmallestPassing);
    EXPECT_FALSE(real.isPageSize);
    // The section itself is still checked on the page's size.
    EXPECT_EQ(r.section.diameter, 250);

    CodeCheckInput polyethylene = lowSteel(180);
    polyethylene.material = PipeKind::Polyethylene;
    EXPECT_EQ(checkSection(polyethylene, settings).error, "Размеры каталога не для материала участка");
}

// A typed internal diameter of 200 replaces only the section's diameter, so the section's drop
// equals the 200 mm row's, while the 250 row keeps its 250.
TEST(CodeCheckFigures, TypedInternalDiameterOverridesOnlyTheSection) {
    CodeCheckSettings settings;
    settings.internalDiameter = 200;
    const CodeCheckResult r = checkSection(lowSteel(250), settings);
    ASSERT_EQ(r.error, "");
    EXPECT_EQ(r.section.diameter, 200);
    EXPECT_DOUBLE_EQ(r.section.pressureDrop, rowOf(r, 200).figures.pressureDrop);
    EXPECT_EQ(rowOf(r, 250).figures.diameter, 250);
}

TEST(CodeCheckFigures, SettingsReachEveryFigure) {
    const CodeCheckResult base = checkSection(lowSteel(250), {});
    CodeCheckSettings settings;
    settings.viscosity = 15e-6;
    settings.roughnessChoice = 1;
    settings.allowancePercent = 0;
    const CodeCheckResult r = checkSection(lowSteel(250), settings);
    EXPECT_DOUBLE_EQ(r.section.reynolds, base.section.reynolds * 14.3 / 15);
    EXPECT_EQ(r.roughness, 0.1);
    EXPECT_DOUBLE_EQ(r.designLength, 41);
    EXPECT_DOUBLE_EQ(r.section.friction.lambda, 0.11 * std::pow(0.1 / 25 + 68 / r.section.reynolds, 0.25));
    EXPECT_DOUBLE_EQ(r.section.pressureDrop, lowPressureDrop(r.section.friction.lambda, 1144, 0.72, 41, 250));
}

// One boundary case: Re, the roughness n in cm and the diameter in mm, with the regime and λ that
// frictionFactor must return.
struct RegimeCase {
    const char* name;
    double reynolds;
    double roughness; // cm
    double diameter;  // mm
    FlowRegime regime;
    double lambda;
};

// The boundaries covered: λ = 64/Re up to Re 2000, then 0.0025·Re^0.333 up to 4000. Above that the
// flow is rough once Re·n/d reaches 23 and smooth below it; smooth takes 0.3164/Re^0.25 up to
// 100000 and 1/(1.82·lg Re − 1.64)² above.
class CodeCheckRegime : public ::testing::TestWithParam<RegimeCase> {};

TEST_P(CodeCheckRegime, BoundaryTakesTheRightFormula) {
    const RegimeCase& c = GetParam();
    const Friction f = frictionFactor(c.reynolds, c.roughness, c.diameter);
    EXPECT_EQ(f.regime, c.regime);
    EXPECT_DOUBLE_EQ(f.lambda, c.lambda);
    // The roughness Reynolds number converts d from mm to cm before dividing: 7360·0.03125/10 =
    // 23.
    EXPECT_DOUBLE_EQ(f.roughnessReynolds, c.reynolds * c.roughness / (c.diameter / 10));
}

// Re·n/d is exactly 23 at Re 7360 with n = 1/32 cm and d = 10 cm.
INSTANTIATE_TEST_SUITE_P(
    Boundaries, CodeCheckRegime,
    ::testing::Values(
        RegimeCase{"LaminarUpTo2000", 2000, 0.01, 100, FlowRegime::Laminar, 64.0 / 2000},
        RegimeCase{"LaminarAtLowRe", 10, 0.01, 100, FlowRegime::Laminar, 6.4},
        RegimeCase{"CriticalAbove2000", 2001, 0.01, 100, FlowRegime::Critical,
                   0.0025 * std::pow(2001, 0.333)},
        RegimeCase{"CriticalUpTo4000", 4000, 0.01, 100, FlowRegime::Critical, 0.0025 * std::pow(4000, 0.333)},
        RegimeCase{"SmoothAbove4000", 4001, 0.01, 100, FlowRegime::Smooth, 0.3164 / std::pow(4001, 0.25)},
        RegimeCase{"SmoothJustBelow23", 7359, 0.03125, 100, FlowRegime::Smooth,
                   0.3164 / std::pow(7359, 0.25)},
        RegimeCase{"RoughAt23", 7360, 0.03125, 100, FlowRegime::Rough,
                   0.11 * std::pow(0.003125 + 68.0 / 7360, 0.25)},
        RegimeCase{"BlasiusUpTo100000", 100000, 0.0007, 100, FlowRegime::Smooth,
                   0.3164 / std::pow(100000, 0.25)},
        RegimeCase{"SmoothAbove100000", 100001, 0.0007, 100, FlowRegime::Smooth,
                   1 / std::pow(1.82 * std::log10(100001) - 1.64, 2)}),
    [](const ::testing::TestParamInfo<RegimeCase>& info) { return std::string(info.param.name); });

// Each result is set against its hand formula. Re takes d as 25 cm. Velocity for 3600 m³/h through
// 1000 mm is 1 m³/s over π/4 m², so 4/π m/s, and 6 m/s at Pm 0.20265 becomes 6·0.101325/0.20265 =
// 3. Medium pressure allows 15 m/s up to Pm 0.401325, which is 0.3 MPa gauge plus atmospheric, and
// 25 above. Walls round up to 0.1 mm (63/17.6 = 3.58 → 3.6), yet 176/17.6, a hair off 10 in
// doubles, stays 10.
TEST(CodeCheckFormulas, UnitsAndConversions) {
    struct Case {
        const char* name;
        double got;
        double expected;
    };
    const double pi = std::numbers::pi;
    const Case cases[] = {
        {"Re takes d in cm", reynoldsNumber(1144, 250, 14.3e-6), 1144 / (9 * pi * 25 * 14.3e-6)},
        {"velocity takes d in m", velocity(3600, 1000), 4 / pi},
        {"design length adds the allowance", designLength(41, 10), 45.1},
        {"low-pressure velocity stays at normal conditions",
         velocityAtPressure(6, NetworkPressure::Low, 0.325), 6},
        {"velocity at pressure", velocityAtPressure(6, NetworkPressure::MediumHigh, 0.2026500), 3},
        {"low-pressure drop, d in cm", lowPressureDrop(0.02, 100, 1, 10, 100), 626.1 * 0.02 * 1e4 * 10 / 1e5},
        {"P1²-P2², d in cm", squaredPressureDifference(0.02, 100, 1, 10, 100),
         1.2687e-4 * 0.02 * 1e4 * 10 / 1e5},
        {"A for medium/high pressure", designCoefficient(NetworkPressure::MediumHigh, 0.325),
         0.101325 / (162 * pi * pi * 0.325)},
        {"A for low pressure", designCoefficient(NetworkPressure::Low, 0.325), 1e6 / (162 * pi * pi)},
        {"low-pressure velocity limit", velocityLimit(NetworkPressure::Low, 5), 7},
        {"medium up to 0.3 MPa gauge", velocityLimit(NetworkPressure::MediumHigh, 0.401325), 15},
        {"high above 0.3 MPa gauge", velocityLimit(NetworkPressure::MediumHigh, 0.4014), 25},
        {"steel size is internal", seriesInternalDiameter(pipeMaterial(PipeKind::Steel), 150, 11), 150},
        {"wall rounded up to 0.1 mm", polyethyleneWall(63, 17.6), 3.6},
        {"a whole tenth stays", polyethyleneWall(110, 11), 10},
        {"a quotient a hair off a tenth stays", polyethyleneWall(176, 17.6), 10},
        {"polyethylene internal", seriesInternalDiameter(pipeMaterial(PipeKind::Polyethylene), 110, 11), 90},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The tolerance is relative, 10⁻¹² of the expected value, so a zero expectation would
        // demand an exact match.
        EXPECT_NEAR(c.got, c.expected, std::abs(c.expected) * 1e-12);
    }
}

// The page's design-diameter text and the code's formula are one formula: fed the same
// numbers they agree, so what separates their answers is only the unit of the loss.
TEST(CodeCheckFormulas, DesignDiameterAgreesWithThePageFormulaText) {
    // The per-material values are fed to the page formula text while designDiameter takes its own
    // from coefficientsOf. The two specific losses, 180/45.1 and 1800/45.1, are a factor of 10
    // apart, as daPa and Pa are.
    for (const PipeKind material : {PipeKind::Steel, PipeKind::Polyethylene}) {
        SCOPED_TRACE(pipeMaterial(material).name);
        const bool steel = material == PipeKind::Steel;
        const double b = steel ? 0.022 : 0.0446;
        const double m = steel ? 2 : 1.75;
        const double m1 = steel ? 5 : 4.75;
        for (const double specificLoss : {3.99113082, 39.9113082}) {
            const Outcome page =
                evaluate(formulas::kDesignDiameter,
                         {TData::real(626), TData::real(b), TData::real(0.72), TData::real(1144),
                          TData::real(m), TData::real(specificLoss), TData::real(m1)});
            ASSERT_TRUE(page.value.has_value());
            EXPECT_NEAR(designDiameter(626, coefficientsOf(pipeMaterial(material)), 0.72, 1144, specificLoss),
                        *page.value, *page.value * 1e-14);
        }
    }
    // Steel at 180/45.1 Pa/m gives 200.64 mm, the page's design diameter for the low steel
    // section.
    EXPECT_NEAR(designDiameter(626, coefficientsOf(pipeMaterial(PipeKind::Steel)), 0.72, 1144, 180 / 45.1),
                200.6398152, 1e-6);
}

TEST(CodeCheckSeries, SizesComeFromTheStandardSeries) {
    // The steel series has 20 sizes from 16 to 1200 mm, with 150 at index 8; polyethylene has 12
    // outer sizes from 63 to 280.
    const std::vector<double> steel = seriesSizes(pipeMaterial(PipeKind::Steel));
    ASSERT_EQ(steel.size(), 20u);
    EXPECT_EQ(steel.front(), 16);
    EXPECT_EQ(steel[8], 150);
    EXPECT_EQ(steel.back(), 1200);
    const std::vector<double> polyethylene = seriesSizes(pipeMaterial(PipeKind::Polyethylene));
    EXPECT_EQ(polyethylene, (std::vector<double>{63, 75, 90, 110, 125, 140, 160, 180, 200, 225, 250, 280}));
}

// Stopping the table once both sizes are found changes neither size nor any row computed.
TEST(CodeCheckSeries, ShortTableNamesTheSameSizesAsTheWholeOne) {
    const auto withFlow = [](CodeCheckInput input, double flow) {
        input.flow = flow;
        return input;
    };
    CodeCheckInput polyethylene = lowSteel(110);
    polyethylene.material = PipeKind::Polyethylene;
    const CodeCheckInput sections[] = {
        withFlow(lowSteel(16), 5),           // both sizes at the smallest size
        lowSteel(250),                       // the loss passes below the design size
        withFlow(mediumHighSteel(40), 8000), // the velocity limit decides
        withFlow(lowSteel(1200), 200000),    // nothing in the series passes
        polyethylene,
    };
    for (const CodeCheckInput& input : sections) {
        SCOPED_TRACE(input.flow);
        const CodeCheckResult whole = checkFigures(input, {}, SizeTable::Whole);
        const CodeCheckResult shortTable = checkFigures(input, {}, SizeTable::UntilBothSizes);
        ASSERT_TRUE(whole.error.empty()) << whole.error;
        EXPECT_EQ(shortTable.designSize, whole.designSize);
        EXPECT_EQ(shortTable.smallestPassing, whole.smallestPassing);
        EXPECT_EQ(shortTable.section.pressureDrop, whole.section.pressureDrop);
        // The whole table holds every series size of the section's material.
        EXPECT_EQ(whole.rows.size(), seriesSizes(pipeMaterial(*input.material)).size());
        ASSERT_LE(shortTable.rows.size(), whole.rows.size());
        for (std::size_t k = 0; k < shortTable.rows.size(); ++k) {
            EXPECT_EQ(shortTable.rows[k].size, whole.rows[k].size);
            EXPECT_EQ(shortTable.rows[k].figures.pressureDrop, whole.rows[k].figures.pressureDrop);
        }
        // A size left unnamed counts as the whole table's last size, so the short table must then
        // run to the end; otherwise it stops at the larger of the design size and the smallest
        // passing size.
        const auto sizeOf = [&](const std::optional<std::string>& size) {
            return textToReal(size.value_or(whole.rows.back().size));
        };
        EXPECT_EQ(textToReal(shortTable.rows.back().size),
                  std::max(sizeOf(whole.designSize), sizeOf(whole.smallestPassing)));
    }
}

TEST(CodeCheckFailures, EveryUnusableSectionNamesItsReason) {
    struct Case {
        const char* name;
        CodeCheckInput input;
        CodeCheckSettings settings;
        const char* error;
    };
    // Starts from lowSteel(250) and applies one change, so each case breaks a single input.
    auto with = [](auto change) {
        CodeCheckInput input = lowSteel(250);
        change(input);
        return input;
    };
    CodeCheckSettings badViscosity;
    badViscosity.viscosity = 0;
    CodeCheckSettings negativeAllowance;
    negativeAllowance.allowancePercent = -1;
    CodeCheckSettings zeroTyped;
    zeroTyped.internalDiameter = 0;
    CodeCheckSettings noSuchRoughness;
    noSuchRoughness.roughnessChoice = static_cast<int>(kRoughnessChoices.size());
    CodeCheckSettings thinSdr;
    thinSdr.sdr = 2;
    CodeCheckInput noMaterial = lowSteel(250);
    noMaterial.material.reset();
    // A NaN density fails like zero, since NaN is not greater than zero. A roughness choice one
    // past the end of kRoughnessChoices is refused. SDR 2 would make the wall half the pipe and
    // leave nothing inside, so SDR must exceed 2. An allowance of 0 is accepted elsewhere, but −1
    // is refused.
    const Case cases[] = {
        {"no category", with([](CodeCheckInput& i) { i.category = -1; }), {}, "Не выбрана категория сети"},
        {"no material", noMaterial, {}, "Не выбран материал газопровода"},
        {"zero diameter",
         with([](CodeCheckInput& i) { i.pageDiameter = 0; }),
         {},
         "Диаметр должен быть больше нуля"},
        {"typed zero diameter", lowSteel(250), zeroTyped, "Диаметр должен быть больше нуля"},
        {"zero flow", with([](CodeCheckInput& i) { i.flow = 0; }), {}, "Расход газа должен быть больше нуля"},
        {"not a number",
         with([](CodeCheckInput& i) { i.density = NAN; }),
         {},
         "Плотность газа должна быть больше нуля"},
        {"zero length",
         with([](CodeCheckInput& i) { i.length = 0; }),
         {},
         "Длина газопровода должна быть больше нуля"},
        {"negative loss",
         with([](CodeCheckInput& i) { i.allowableLoss = -5; }),
         {},
         "Допустимые потери давления должны быть больше нуля"},
        {"zero viscosity", lowSteel(250), badViscosity, "Вязкость газа должна быть больше нуля"},
        {"roughness beyond the list", lowSteel(250), noSuchRoughness, "Не выбрана шероховатость"},
        {"SDR of a wall half the pipe", lowSteel(250), thinSdr, "SDR должно быть больше 2"},
        {"negative allowance", lowSteel(250), negativeAllowance,
         "Надбавка на местные сопротивления должна быть числом не меньше нуля"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CodeCheckResult r = checkSection(c.input, c.settings);
        EXPECT_EQ(r.error, c.error);
        // A refused section yields no size rows and no difference lines.
        EXPECT_TRUE(r.rows.empty());
        EXPECT_TRUE(r.differences.empty());
    }
}

// True when any line contains the text as a substring.
bool mentions(const std::vector<std::string>& lines, const std::string& text) {
    for (const std::string& line : lines) {
        if (line.find(text) != std::string::npos) {
            return true;
        }
    }
    return false;
}

// Each case lists texts that must appear, and texts that must not, among the lines naming where
// the page's method differs from the check. Low steel names the viscosity, the unconverted daPa,
// both design diameters and the 41 m length. With ν at 14.5·10⁻⁶ and no allowance, those two lines
// go while daPa stays. Medium pressure has no daPa, velocity-limit or allowance line; at 0.6 MPa
// the page's 15 m/s limit differs from the check's 25.
TEST(CodeCheckDifferences, NameWhatChangesTheAnswerOnThisSection) {
    CodeCheckInput polyethylene = lowSteel(180);
    polyethylene.material = PipeKind::Polyethylene;
    CodeCheckInput highPressure = mediumHighSteel(40);
    highPressure.pressure = 0.6;
    CodeCheckSettings noAllowance;
    noAllowance.allowancePercent = 0;
    noAllowance.viscosity = 14.5e-6;
    struct Case {
        const char* name;
        CodeCheckInput input;
        CodeCheckSettings settings;
        std::vector<std::string> present;
        std::vector<std::string> absent;
    };
    const Case cases[] = {
        {"low pressure steel",
         lowSteel(250),
         {},
         {"ν 14.5·10⁻⁶ м²/с на странице, 14.3·10⁻⁶ м²/с в проверке", "даПа не переведены в Па",
          "расчетный диаметр 200.64 мм", "39.9113 Па/м и 126.57 мм", "режим «шероховатый» (n = 0.01 см)",
          "на длине 41 м без надбавки", "0.035368·Q/(d·ν)"},
         {"SDR", "P₁² − P₂²"}},
        {"page viscosity and no allowance", lowSteel(250), noAllowance, {"даПа"}, {"ν 14.5", "без надбавки"}},
        {"polyethylene",
         polyethylene,
         {},
         {"180 мм — наружный диаметр", "внутренний 147.2 мм (SDR 11, стенка 16.4 мм)"},
         {}},
        {"medium pressure",
         mediumHighSteel(40),
         {},
         {"0.151325/(81π²) = 1.8929·10^-4", "P₀/Pm"},
         {"даПа", "предел скорости", "надбавка на местные"}},
        {"high pressure", highPressure, {}, {"предел скорости на странице 15 м/с, по СП 25 м/с"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CodeCheckResult r = checkSection(c.input, c.settings);
        ASSERT_EQ(r.error, "");
        for (const std::string& text : c.present) {
            EXPECT_TRUE(mentions(r.differences, text)) << text;
        }
        for (const std::string& text : c.absent) {
            EXPECT_FALSE(mentions(r.differences, text)) << text;
        }
    }
}

// The page's own figures, from its formula texts, for the note's side-by-side view.
TEST(CodeCheckPageMethod, ReproducesThePageFigures) {
    CodeCheckInput polyethylene = lowSteel(180);
    polyethylene.material = PipeKind::Polyethylene;
    struct Case {
        const char* name;
        CodeCheckInput input;
        double designDiameter;
        double reynolds;
        bool turbulent;
        double pressureDrop;
        double velocity;
        double velocityLimit;
    };
    // The page's figures differ from the check's on the same input: for low steel, Re is 111717.52
    // against 113176.85 and the design diameter 200.64 mm against 126.57; for medium/high steel
    // the design diameter of 39.91 is shared.
    const Case cases[] = {
        {"low steel", lowSteel(250), 200.6398152, 111717.52, true, 43.4807, 6.47371572967567, 7},
        {"low polyethylene", polyethylene, 188.1952631, 155163.22, true, 210.017271, 12.48788, 7},
        {"medium/high steel", mediumHighSteel(40), 39.91222607, 698234.48, true, 0.097069, 77.8091, 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PageMethodFigures f = pageMethodFigures(c.input);
        ASSERT_TRUE(f.designDiameter && f.reynolds && f.lambda && f.pressureDrop);
        EXPECT_NEAR(*f.designDiameter, c.designDiameter, 1e-7);
        EXPECT_DOUBLE_EQ(*f.reynolds, c.reynolds);
        EXPECT_EQ(f.turbulentFormula, c.turbulent);
        EXPECT_NEAR(*f.pressureDrop, c.pressureDrop, 5e-7);
        ASSERT_TRUE(f.velocity.has_value());
        EXPECT_NEAR(*f.velocity, c.velocity, 5e-5);
        EXPECT_EQ(f.velocityLimit, c.velocityLimit);
    }
    // Flow 100 through 100 mm takes the page's non-turbulent formula; a zero diameter gives no Re
    // at all.
    CodeCheckInput small = lowSteel(100);
    small.flow = 100;
    const PageMethodFigures smooth = pageMethodFigures(small);
    EXPECT_FALSE(smooth.turbulentFormula);
    EXPECT_NEAR(*smooth.pressureDrop, 46.782964, 5e-7);
    EXPECT_FALSE(pageMethodFigures(lowSteel(0)).reynolds.has_value());
}

// figureLines yields label and value pairs at fixed decimals. The P₁² − P₂² line appears only for
// medium/high pressure, where the loss check reads "не проходит".
TEST(CodeCheckText, LabelledFiguresFollowThePressureClass) {
    const CodeCheckResult low = checkSection(lowSteel(250), {});
    const std::vector<FigureLine> lowLines = figureLines(low);
    const auto valueOf = [](const std::vector<FigureLine>& lines, const std::string& label) {
        for (const FigureLine& line : lines) {
            if (line.label == label) {
                return line.value;
            }
        }
        return std::string("(none)");
    };
    EXPECT_EQ(valueOf(lowLines, "Число Рейнольдса Re"), "113176.85");
    EXPECT_EQ(valueOf(lowLines, "Коэффициент трения λ"), "0.0195651");
    EXPECT_EQ(valueOf(lowLines, "Падение давления ΔP, Па"), "53.31");
    EXPECT_EQ(valueOf(lowLines, "Использовано допустимых потерь, %"), "2.96");
    EXPECT_EQ(valueOf(lowLines, "Расчетный диаметр по СП, мм"), "126.57");
    EXPECT_EQ(valueOf(lowLines, "Размер ряда не меньше расчетного, мм"), "150");
    EXPECT_EQ(valueOf(lowLines, "P₁² − P₂², МПа²"), "(none)");
    const std::vector<FigureLine> highLines = figureLines(checkSection(mediumHighSteel(40), {}));
    EXPECT_EQ(valueOf(highLines, "P₁² − P₂², МПа²"), "0.130736");
    EXPECT_EQ(valueOf(highLines, "Падение давления ΔP ≈ (P₁² − P₂²)/(2·Pm), МПа"), "0.2011");
    EXPECT_EQ(valueOf(highLines, "Проверка по потерям"), "не проходит");

    // A sizeTableRow has as many cells as its header. Column 2 is the velocity, 6 the drop, 7 the
    // percent of the loss used and 9 the velocity verdict; the last column marks the page's size
    // and the smallest passing one.
    const SizeRow& steel150 = rowOf(low, 150);
    const std::vector<std::string> row = sizeTableRow(steel150, NetworkPressure::Low);
    ASSERT_EQ(row.size(), sizeTableHeader(NetworkPressure::Low).size());
    EXPECT_EQ(row[6], "690.00");
    EXPECT_EQ(row[7], "38.3");
    EXPECT_EQ(row[2], "17.98");
    EXPECT_EQ(row[9], "не проходит");
    EXPECT_EQ(sizeTableRow(rowOf(low, 250), NetworkPressure::Low).back(),
              "размер страницы, наименьший проходящий");
}

// Exact binary halves round to the even digit here, 0.5 to "0" and −1.25 to "-1.2", while
// 113176.849 rounds up to .85 and whole numbers gain trailing zeros.
TEST(CodeCheckText, FixedDecimalsWhateverTheValue) {
    EXPECT_EQ(fixedText(113176.849, 2), "113176.85");
    EXPECT_EQ(fixedText(0.5, 0), "0");
    EXPECT_EQ(fixedText(-1.25, 1), "-1.2");
    EXPECT_EQ(fixedText(2, 3), "2.000");
}

} // namespace
} // namespace gasline::testing
