// The network calculation: trees worked by hand with the code's formulas, the inputs that
// are not one tree, the sizing rules and a chain deeper than any stack.
//
// The expected figures were computed independently of the program (python3) from the formulas of
// engineering/code_formulas.h: Re = Q/(9π·d·ν) with d in cm; λ by the regime (laminar 64/Re,
// smooth 0.3164/Re^0.25 while Re·n/d < 23, rough 0.11·(n/d + 68/Re)^0.25); low pressure
// ΔP = 626.1·λ·Q²·ρ·l/d⁵ Pa, medium P₁² − P₂² = 1.2687e-4·λ·Q²·ρ·l/d⁵ MPa²; v = Q/(π·d²/4·3600)
// m/s, at pressure ·P₀/Pm; the head 9.81·rise·(1.293 − ρ). ρ 0.73, ν 14.3e-6, roughness
// 0.01 cm steel, 0.0007 cm polyethylene.
#include "network/network.h"
#include "support/network_fixtures.h"
#include "tables/catalogue_file.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

namespace gasline::network {
namespace {

using testing::computedNetwork;
using testing::smallCatalogue;

NetworkSection section(std::size_t line, std::string id, std::string from, std::string to, double length = 10,
                       double load = 1, double pathLoad = 0) {
    NetworkSection s =
        testing::sectionOf(std::move(id), std::move(from), std::move(to), length, load, pathLoad);
    s.line = line;
    return s;
}

template <class Input> Input with(Input s, std::type_identity_t<void (*)(Input&)> change) {
    change(s);
    return s;
}

NetworkSettings mediumSettings(double sourcePressure, double allowableLoss) {
    NetworkSettings settings;
    settings.pressureClass = NetworkPressure::MediumHigh;
    settings.sourcePressure = sourcePressure;
    settings.allowableLoss = allowableLoss;
    return settings;
}

// The hand computations give ten significant digits.
double tolerance(double expected) {
    return 1e-8 * std::abs(expected) + 1e-12;
}

struct ExpectedSection {
    std::string size;
    double transitFlow, designFlow, specificLoss, reynolds;
    FlowRegime regime;
    double frictionFactor, drop, head, velocity, endLoss, budgetUsedPercent;
    double endPressure; // medium only
    SectionStatus status = SectionStatus::Ok;
};

void expectSection(const SectionResult& actual, const ExpectedSection& expected) {
    ASSERT_NE(actual.pipe, nullptr);
    EXPECT_EQ(actual.pipe->size, expected.size);
    EXPECT_EQ(actual.internalDiameter, actual.pipe->internalDiameter);
    EXPECT_NEAR(actual.transitFlow, expected.transitFlow, tolerance(expected.transitFlow));
    EXPECT_NEAR(actual.designFlow, expected.designFlow, tolerance(expected.designFlow));
    EXPECT_NEAR(actual.specificLoss, expected.specificLoss, tolerance(expected.specificLoss));
    EXPECT_NEAR(actual.reynolds, expected.reynolds, tolerance(expected.reynolds));
    EXPECT_EQ(actual.friction.regime, expected.regime);
    EXPECT_NEAR(actual.friction.lambda, expected.frictionFactor, tolerance(expected.frictionFactor));
    EXPECT_NEAR(actual.drop, expected.drop, tolerance(expected.drop));
    EXPECT_NEAR(actual.head, expected.head, tolerance(expected.head));
    EXPECT_NEAR(actual.velocity, expected.velocity, tolerance(expected.velocity));
    EXPECT_NEAR(actual.endLoss, expected.endLoss, tolerance(expected.endLoss));
    EXPECT_NEAR(actual.budgetUsedPercent, expected.budgetUsedPercent, tolerance(expected.budgetUsedPercent));
    EXPECT_NEAR(actual.endPressure, expected.endPressure, tolerance(expected.endPressure));
    EXPECT_EQ(actual.status, expected.status);
}

// S ─1─ A ─2─ B ─5─ E        the default settings: 120 daPa = 1200 Pa from S to any end,
//       └─3─ C ─4─ D         allowance 10 %, path factor 0.5, steel.
std::vector<NetworkSection> lowTree() {
    return {
        section(2, "1", "S", "A", 100, 0, 20),
        section(3, "2", "A", "B", 80, 30, 10),
        with(section(4, "3", "A", "C", 120, 25),
             [](NetworkSection& s) {
                 s.material = "pe-sdr11";
                 s.size = "63x5.8";
                 s.rise = 15;
             }),
        with(section(5, "4", "C", "D", 60, 10, 5),
             [](NetworkSection& s) {
                 s.material = "pe-sdr11";
                 s.allowance = 5;
             }),
        with(section(6, "5", "B", "E", 50, 15), [](NetworkSection& s) { s.size = "57x3.0"; }),
    };
}

// Transit: 4: 10; 3: 25 + (10 + 5) = 40; 5: 15; 2: 30 + 15 = 45; 1: (45 + 10) + 40 = 95.
// Design flows add half the path load: 12.5, 40, 15, 50, 105.
// Design lengths 110, 88, 132, 63 (5 %), 55; the longest ways through each section:
// 1: 110 + max(88 + 55, 132 + 63) = 305; 2: 143; 3: 195; 4: 63; 5: 55.
// Specific losses: 1: 1200/305; 2: (1200 − 373.17)/143; 3: (1200 − 373.17)/195;
// 4: (1200 − 1013.08)/63; 5: (1200 − 550.55)/55.
// Sizes chosen: 1 tries 57x3.0 (38.49 Pa/m) and 76x3.0 (7.88 Pa/m) over 3.93 Pa/m and takes
// 89x3.0 (3.39 Pa/m); 2 tries 57x3.0 (9.57 over 5.78) and takes 76x3.0; 4 takes 63x5.8.
// The rise of 3: 9.81·15·(1.293 − 0.73) = 82.84545 Pa won back.
// 3's size is given and loses 5.48 Pa/m of the 4.24 it was given: it is over its share, and
// passes on to the sizing of 4 only its share, 4.24014·132 = 559.70 Pa, so 4 is given
// (1200 − (373.17 + 559.70 − 82.85))/63 = 5.555 Pa/m; the real losses are D's 1058.13 Pa.
// Velocities are of all that enters a section: 1 carries 95 + 20, 2 45 + 10, 4 10 + 5.
const ExpectedSection kLowTree[] = {
    {"89x3.0", 95, 105, 3.93442623, 31288.35908, FlowRegime::Rough, 0.02651932507, 373.1726891, 0,
     5.904039759, 373.1726891, 31.0977241, 0},
    {"76x3.0", 45, 50, 5.782009167, 17666.21635, FlowRegime::Rough, 0.02964861414, 177.3795067, 0,
     3.969851188, 550.5521958, 45.87934965, 0},
    {"63x5.8", 40, 40, 4.240140056, 19247.2396, FlowRegime::Smooth, 0.02686237216, 722.751904, 82.84545,
     5.354776777, 1013.079143, 84.42326193, 0, SectionStatus::LossOverBudget},
    {"63x5.8", 10, 12.5, 5.555147198, 6014.762376, FlowRegime::Smooth, 0.0359279019, 45.05504218, 0,
     2.008041291, 1058.134185, 88.17784878, 0},
    {"57x3.0", 15, 15, 11.80814189, 7274.324379, FlowRegime::Smooth, 0.03426007497, 56.16285801, 0,
     2.039663502, 606.7150538, 50.55958782, 0},
};

TEST(NetworkCalculation, LowPressureTreeWorkedByHand) {
    const std::vector<NetworkSection> sections = lowTree();
    const NetworkResult result = computedNetwork(sections, {});
    ASSERT_EQ(result.sections.size(), sections.size());
    EXPECT_EQ(result.source, "S");
    for (std::size_t i = 0; i < sections.size(); ++i) {
        SCOPED_TRACE("section " + sections[i].id);
        expectSection(result.sections[i], kLowTree[i]);
        // Underground: no limit to the velocity.
        EXPECT_EQ(result.sections[i].velocityLimit, 0);
    }
    EXPECT_NEAR(result.sections[0].designLength, 110, 1e-9);
    EXPECT_NEAR(result.sections[3].designLength, 63, 1e-9);

    // The ends in the order of the sections that feed them.
    ASSERT_EQ(result.ends.size(), 2u);
    EXPECT_EQ(result.ends[0].node, "D");
    EXPECT_NEAR(result.ends[0].loss, 1058.134185, tolerance(1058.134185));
    EXPECT_NEAR(result.ends[0].margin, 141.8658147, tolerance(141.8658147));
    EXPECT_EQ(result.ends[1].node, "E");
    EXPECT_NEAR(result.ends[1].margin, 593.2849462, tolerance(593.2849462));
    EXPECT_FALSE(result.allOk());
}

TEST(NetworkCalculation, SectionsGivenBeforeTheirFeedersComputeTheSame) {
    std::vector<NetworkSection> sections = lowTree();
    std::reverse(sections.begin(), sections.end());
    const NetworkResult result = computedNetwork(sections, {});
    ASSERT_EQ(result.sections.size(), sections.size());
    for (std::size_t i = 0; i < sections.size(); ++i) {
        SCOPED_TRACE("section " + sections[i].id);
        expectSection(result.sections[i], kLowTree[sections.size() - 1 - i]);
    }
    ASSERT_EQ(result.ends.size(), 2u);
    EXPECT_EQ(result.ends[0].node, "E");
    EXPECT_EQ(result.ends[1].node, "D");
}

TEST(NetworkCalculation, MediumPressureTreeWorkedByHand) {
    // S ─1─ A ─2─ B     0.4 MPa absolute at S, 0.15 MPa allowable: the budget
    //       └─3─ C      0.4² − 0.25² = 0.0975 MPa².
    // Above ground, where the velocity is limited.
    std::vector<NetworkSection> sections{
        section(1, "1", "S", "A", 500, 0),
        section(2, "2", "A", "B", 300, 300),
        with(section(3, "3", "A", "C", 400, 150),
             [](NetworkSection& s) {
                 s.material = "pe-sdr11";
                 s.size = "63x5.8";
             }),
    };
    for (NetworkSection& s : sections) {
        s.laying = Laying::Aboveground;
    }
    const NetworkResult result = computedNetwork(sections, mediumSettings(0.4, 0.15));
    ASSERT_EQ(result.sections.size(), sections.size());
    // Design lengths 550, 330, 440; the longest way through 1 is 550 + 440 = 990 m.
    // 1 (Q 450) gets 0.0975/990 MPa²/m; 57x3.0 loses 1.305e-4 MPa²/m and takes 17.8 m/s at its
    // average pressure, so 76x3.0. 2 and 3 get (0.0975 − (0.16 − 0.38208²))/330 and /440.
    // Velocities at the average of the start and end pressures, all under 15 m/s.
    const ExpectedSection expected[] = {
        {"76x3.0", 450, 450, 9.848484848e-05, 158995.9471, FlowRegime::Rough, 0.02283242875, 0.01401300987, 0,
         8.416240271, 0.01791756108, 14.37231782, 0.3820824389},
        {"57x3.0", 300, 300, 0.0002529908792, 145486.4876, FlowRegime::Rough, 0.02441816249, 0.01946705914, 0,
         11.20492444, 0.04430359716, 34.33853232, 0.3556964028},
        {"63x5.8", 150, 150, 0.0001897431594, 72177.14851, FlowRegime::Smooth, 0.01930352155, 0.004933304749,
         0, 5.370918531, 0.02442885444, 19.43211756, 0.3755711456},
    };
    for (std::size_t i = 0; i < sections.size(); ++i) {
        SCOPED_TRACE("section " + sections[i].id);
        expectSection(result.sections[i], expected[i]);
        EXPECT_EQ(result.sections[i].velocityLimit, 15);
    }
    ASSERT_EQ(result.ends.size(), 2u);
    EXPECT_EQ(result.ends[0].node, "B");
    EXPECT_NEAR(result.ends[0].endPressure, 0.3556964028, tolerance(0.3556964028));
    EXPECT_NEAR(result.ends[0].margin, 0.1056964028, tolerance(0.1056964028));
    EXPECT_EQ(result.ends[1].node, "C");
    EXPECT_NEAR(result.ends[1].loss, 0.02442885444, tolerance(0.02442885444));
}

struct SizingCase {
    const char* name;
    double load;
    double length;
    const char* givenSize;
    const char* expectedSize;
    const char* expectedStatus;
    Laying laying = Laying::Aboveground;
};

class SizingRules : public ::testing::TestWithParam<SizingCase> {};

TEST_P(SizingRules, OneSteelSectionAtLowPressure) {
    const SizingCase& c = GetParam();
    std::vector<NetworkSection> sections{section(1, "1", "S", "A", c.length, c.load)};
    sections[0].size = c.givenSize;
    sections[0].laying = c.laying;
    sections[0].part = c.laying == Laying::Indoor ? SectionPart::Service : SectionPart::Distribution;
    const NetworkResult result = computedNetwork(sections, {});
    ASSERT_EQ(result.sections.size(), 1u);
    ASSERT_NE(result.sections[0].pipe, nullptr);
    EXPECT_EQ(result.sections[0].pipe->size, c.expectedSize);
    EXPECT_EQ(statusText(result.sections[0].status), c.expectedStatus);
}

// 1200 Pa over l = 1.1·length (600 Pa indoors, a service section). Q 60 over 1 m: 57x3.0
// loses 13.4 Pa/m of 1091 but runs at 8.16 m/s, 76x3.0 at 4.33 m/s; underground the velocity
// is not limited. Q 45 over 200 m in 57x3.0: 1732.8 Pa at 6.12 m/s. Q 2000 over 1000 m: even
// 133x4.0 loses 116 Pa/m of 1.09 at 45.3 m/s.
INSTANTIATE_TEST_SUITE_P(
    NetworkCalculation, SizingRules,
    ::testing::Values(
        SizingCase{"VelocityChoosesALargerSizeThanTheLoss", 60, 1, "", "76x3.0", "ok"},
        SizingCase{"VelocityChoosesALargerSizeIndoors", 60, 1, "", "76x3.0", "ok", Laying::Indoor},
        SizingCase{"NoVelocityLimitUnderground", 60, 1, "", "57x3.0", "ok", Laying::Underground},
        SizingCase{"AGivenSizeIsKeptOverItsVelocity", 60, 1, "57x3.0", "57x3.0", "скорость сверх предельной"},
        SizingCase{"AGivenSizeIsKeptOverTheBudget", 45, 200, "57x3.0", "57x3.0", "потери сверх допустимых"},
        SizingCase{"NoSizeFitsTheLargestIsTaken", 2000, 1000, "", "133x4.0", "нет размера"}),
    [](const ::testing::TestParamInfo<SizingCase>& info) { return std::string(info.param.name); });

TEST(NetworkCalculation, MediumPressureExhaustedAtTheHead) {
    // 0.3 MPa at S, 0.1 MPa allowable: budget 0.09 − 0.04 = 0.05 MPa². Q 1000 over 2200 m of
    // 57x3.0 wants 1.39 MPa² of the 0.09 the source has: nothing reaches A.
    const std::vector<NetworkSection> sections{
        with(section(1, "1", "S", "A", 2000, 0), [](NetworkSection& s) { s.size = "57x3.0"; }),
        section(2, "2", "A", "B", 100, 600),
        with(section(3, "3", "A", "C", 100, 400), [](NetworkSection& s) { s.size = "57x3.0"; }),
    };
    const NetworkResult result = computedNetwork(sections, mediumSettings(0.3, 0.1));
    ASSERT_EQ(result.sections.size(), sections.size());
    const SectionResult& head = result.sections[0];
    EXPECT_EQ(head.endPressure, 0);
    EXPECT_EQ(head.velocityLimit, 0);
    EXPECT_NEAR(head.budgetUsedPercent, 180, 1e-9);
    EXPECT_EQ(head.status, SectionStatus::LossOverBudget);
    // Beyond it a chosen size is the one its own flow needs on the share the head section was
    // given, not the largest pipe; but nothing reaches it, and both are over budget.
    EXPECT_NE(result.sections[1].pipe->size, "133x4.0");
    EXPECT_EQ(result.sections[1].status, SectionStatus::LossOverBudget);
    EXPECT_EQ(result.sections[2].status, SectionStatus::LossOverBudget);
    for (const EndResult& end : result.ends) {
        EXPECT_EQ(end.endPressure, 0);
        EXPECT_NEAR(end.margin, 0.1 - 0.3, 1e-12);
    }
    EXPECT_FALSE(result.allOk());
}

TEST(NetworkCalculation, AChainDeeperThanAnyStack) {
    constexpr int kSections = 100000;
    std::vector<NetworkSection> chain;
    chain.reserve(kSections);
    for (int i = 0; i < kSections; ++i) {
        chain.push_back(section(static_cast<std::size_t>(i + 2), std::to_string(i + 1),
                                "n" + std::to_string(i), "n" + std::to_string(i + 1)));
    }
    const NetworkResult result = computedNetwork(chain, {}, tables::builtInCatalogue());
    ASSERT_EQ(result.sections.size(), chain.size());
    EXPECT_EQ(result.source, "n0");
    EXPECT_EQ(result.sections.front().transitFlow, kSections);
    EXPECT_EQ(result.sections.back().transitFlow, 1);
    ASSERT_EQ(result.ends.size(), 1u);
    EXPECT_EQ(result.ends[0].node, "n100000");
}

struct StructureCase {
    const char* name;
    std::vector<NetworkSection> sections;
    std::string source;
    std::vector<Fault> expected;
};

class StructureErrors : public ::testing::TestWithParam<StructureCase> {};

TEST_P(StructureErrors, EveryFaultWithItsLine) {
    const StructureCase& c = GetParam();
    NetworkSettings settings;
    settings.source = c.source;
    const auto outcome = computeNetwork(c.sections, settings, smallCatalogue());
    ASSERT_FALSE(outcome.ok()) << "computed instead";
    const std::vector<Fault>* errors = &outcome.faults();
    ASSERT_EQ(errors->size(), c.expected.size());
    for (std::size_t i = 0; i < c.expected.size(); ++i) {
        EXPECT_EQ((*errors)[i].line, c.expected[i].line) << i;
        EXPECT_EQ((*errors)[i].message, c.expected[i].message) << i;
    }
}

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

INSTANTIATE_TEST_SUITE_P(
    NetworkCalculation, StructureErrors,
    ::testing::Values(
        StructureCase{"DistributionAfterAServiceSection",
                      {section(2, "1", "S", "A"),
                       with(section(3, "2", "A", "B"), [](NetworkSection& s) { s.part = SectionPart::Service; }),
                       section(4, "3", "B", "C")},
                      "",
                      {{4, "участок «3»: распределительный газопровод после ввода «2» (строка 3)"}}},
        StructureCase{"IndoorDistributionAndAnAllowanceOfInternalPipesOutdoors",
                      {with(section(2, "1", "S", "A"), [](NetworkSection& s) { s.laying = Laying::Indoor; }),
                       with(section(3, "2", "A", "B"),
                            [](NetworkSection& s) {
                                s.part = SectionPart::Service;
                                s.internalAllowance = InternalAllowance::Riser;
                            }),
                       with(section(4, "3", "A", "C", 13),
                            [](NetworkSection& s) {
                                s.part = SectionPart::Service;
                                s.laying = Laying::Indoor;
                                s.internalAllowance = InternalAllowance::FlatPiping;
                            })},
                      "",
                      {{2, "участок «1»: внутренняя прокладка — только у ввода и внутреннего газопровода"},
                       {3, "участок «2»: надбавка «стояк» — только для внутренних газопроводов низкого давления"},
                       {4, "участок «3»: надбавка «разводка» дана для разводки до 12 м; для более длинной укажите "
                           "надбавку числом"}}},
        StructureCase{"Empty", {}, "", {{0, "в сети нет ни одного участка"}}},
        StructureCase{"NodeFedTwice",
                      {section(2, "1", "S", "A"), section(3, "2", "A", "B"), section(7, "5", "S", "B")},
                      "",
                      {{7, "узел «B» питают два участка: «2» (строка 3) и «5»; кольцевые сети пока не "
                           "рассчитываются"}}},
        StructureCase{
            "SeveralSources",
            // More nodes than the node index first makes room for, and one named before it grew.
            {section(2, "1", "S", "A"), section(3, "2", "T", "B"), section(4, "3", "U", "C"),
             section(5, "4", "V", "D"), section(6, "5", "W", "E"), section(7, "6", "A", "F")},
            "",
            {{0, "у сети несколько источников (узлов, которые не питает ни один участок): «S», «T», "
                 "«U», «V», «W»; сеть должна быть одним деревом от одного источника"}}},
        // Pieces by the thousand are named by the first twenty and a count.
        StructureCase{
            "ManySources",
            [] {
                std::vector<NetworkSection> pieces;
                for (std::size_t i = 0; i < 1000; ++i) {
                    pieces.push_back(
                        section(i + 2, std::to_string(i), "S" + std::to_string(i), "E" + std::to_string(i)));
                }
                return pieces;
            }(),
            "",
            {{0, "у сети несколько источников (узлов, которые не питает ни один участок): «S0», «S1», "
                 "«S2», «S3», «S4», «S5», «S6», «S7», «S8», «S9», «S10», «S11», «S12», «S13», «S14», "
                 "«S15», «S16», «S17», «S18», «S19» … и еще 980; сеть должна быть одним деревом от "
                 "одного источника"}}},
        StructureCase{"NoSource",
                      {section(2, "1", "A", "B"), section(3, "2", "B", "A")},
                      "",
                      {{0, "у сети нет источника: каждый её узел питает какой-либо участок; кольцевые сети "
                           "пока не рассчитываются"}}},
        StructureCase{"NamedSourceNotANode",
                      {section(2, "1", "S", "A")},
                      "X",
                      {{0, "источника «X» нет среди узлов сети"}}},
        StructureCase{"NamedSourceFed",
                      {section(2, "1", "S", "A"), section(3, "2", "A", "B")},
                      "A",
                      {{2, "участок «1» питает узел «A», а он указан источником сети"}}},
        StructureCase{"SectionToItself",
                      {section(2, "1", "S", "A"), section(5, "2", "A", "A")},
                      "",
                      {{5, "участок «2» начинается и кончается в одном узле «A»"},
                       {5, "узел «A» питают два участка: «1» (строка 2) и «2»; кольцевые сети пока не "
                           "рассчитываются"}}},
        StructureCase{"DuplicateId",
                      {section(2, "1", "S", "A"), section(3, "1", "A", "B")},
                      "",
                      {{3, "участок «1» уже задан в строке 2"}}},
        StructureCase{"EmptyNames",
                      {section(2, "", "S", "A"), section(3, "2", "", "B"), section(4, "3", "A", ""),
                       section(5, "", "A", "C")},
                      "",
                      {{2, "у участка нет обозначения"},
                       {3, "участок «2»: не указан начальный узел"},
                       {4, "участок «3»: не указан конечный узел"},
                       {5, "у участка нет обозначения"}}},
        StructureCase{
            "UnknownMaterialAndSize",
            {section(2, "1", "S", "A"),
             with(section(3, "2", "A", "B"), [](NetworkSection& s) { s.material = "copper"; }),
             with(section(4, "3", "A", "C"), [](NetworkSection& s) { s.size = "57x9"; }),
             with(section(5, "4", "A", "D"), [](NetworkSection& s) { s.material = "pe-sdr17.6"; })},
            "",
            {{3, "участок «2»: неизвестный материал «copper»; известны: steel, steel-vgp, pe-sdr11, "
                 "pe-sdr17.6"},
             {4, "участок «3»: в каталоге нет размера «57x9» материала «steel»"},
             {5, "участок «4»: в каталоге нет труб материала «pe-sdr17.6»"}}},
        StructureCase{"BadNumbers",
                      {with(section(2, "1", "S", "A"), [](NetworkSection& s) { s.length = 0; }),
                       with(section(3, "2", "A", "B"), [](NetworkSection& s) { s.length = kNaN; }),
                       with(section(4, "3", "A", "C"), [](NetworkSection& s) { s.load = -1; }),
                       with(section(5, "4", "A", "D"), [](NetworkSection& s) { s.pathLoad = -1; }),
                       with(section(6, "5", "A", "E"), [](NetworkSection& s) { s.allowance = -5; })},
                      "",
                      {{2, "участок «1»: длина должна быть от 0.01 до 100000 м"},
                       {3, "участок «2»: длина должна быть от 0.01 до 100000 м"},
                       {4, "участок «3»: нагрузка должна быть от 0 до 1000000 нм³/ч"},
                       {5, "участок «4»: путевая нагрузка должна быть от 0 до 1000000 нм³/ч"},
                       {6, "участок «5»: надбавка на местные сопротивления должна быть от 0 до 1000 %"}}},
        // Figures that overflow the formulas or lose every digit, as a hostile file gives them.
        StructureCase{"ImplausibleNumbers",
                      {with(section(2, "1", "S", "A"), [](NetworkSection& s) { s.length = 5e-324; }),
                       with(section(3, "2", "A", "B"), [](NetworkSection& s) { s.length = 1e6; }),
                       with(section(4, "3", "A", "C"), [](NetworkSection& s) { s.load = 1e308; }),
                       with(section(5, "4", "A", "D"), [](NetworkSection& s) { s.rise = 1e308; }),
                       with(section(6, "5", "A", "E"), [](NetworkSection& s) { s.rise = kNaN; }),
                       with(section(7, "6", "A", "F"), [](NetworkSection& s) { s.allowance = 1e300; })},
                      "",
                      {{2, "участок «1»: длина должна быть от 0.01 до 100000 м"},
                       {3, "участок «2»: длина должна быть от 0.01 до 100000 м"},
                       {4, "участок «3»: нагрузка должна быть от 0 до 1000000 нм³/ч"},
                       {5, "участок «4»: высота подъёма должна быть от -1000 до 1000 м"},
                       {6, "участок «5»: высота подъёма должна быть от -1000 до 1000 м"},
                       {7, "участок «6»: надбавка на местные сопротивления должна быть от 0 до 1000 %"}}},
        StructureCase{
            "DetachedRing",
            {section(2, "1", "S", "A"), section(3, "2", "X", "Y"), section(4, "3", "Y", "X")},
            "",
            {{3, "участок «2» не связан с источником «S»"}, {4, "участок «3» не связан с источником «S»"}}}),
    [](const ::testing::TestParamInfo<StructureCase>& info) { return std::string(info.param.name); });

TEST(NetworkCalculation, SettingsErrorsComeFirst) {
    NetworkSettings settings = mediumSettings(0.3, 0.3);
    settings.density = 0;
    settings.viscosity = -1;
    settings.pathFactor = 1.5;
    settings.allowance = -1;
    settings.material = "copper";
    const std::vector<NetworkSection> sections{
        with(section(2, "1", "S", "A"), [](NetworkSection& s) { s.length = -3; })};
    const auto outcome = computeNetwork(sections, settings, smallCatalogue());
    ASSERT_FALSE(outcome.ok());
    const std::vector<Fault>* errors = &outcome.faults();
    const std::vector<std::string> expected{
        "плотность газа должна быть от 0.5 до 3 кг/м³",
        "кинематическая вязкость газа должна быть от 0.0000001 до 0.0001 м²/с",
        "доля путевой нагрузки в расчётном расходе должна быть от 0 до 1",
        "надбавка на местные сопротивления должна быть от 0 до 1000 %",
        "допустимые потери давления должны быть меньше давления источника: давление в конце сети должно "
        "остаться больше нуля",
        "в настройках неизвестный материал «copper»; известны: steel, steel-vgp, pe-sdr11, pe-sdr17.6",
        "участок «1»: длина должна быть от 0.01 до 100000 м",
    };
    ASSERT_EQ(errors->size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ((*errors)[i].message, expected[i]) << i;
        EXPECT_EQ((*errors)[i].line, i + 1 < expected.size() ? 0u : 2u) << i;
    }
}

// Settings that would overflow the formulas (1e308 daPa is infinite in Pa) or make every
// Reynolds number infinite: each refused alone, with its range.
TEST(NetworkCalculation, SettingsOutsideTheirRangesAreRefusedWithTheRange) {
    const struct {
        NetworkSettings settings;
        const char* message;
    } cases[] = {
        {with(NetworkSettings{}, [](NetworkSettings& s) { s.allowableLoss = 1e308; }),
         "допустимые потери давления должны быть от 0.001 до 1000 даПа"},
        {with(NetworkSettings{}, [](NetworkSettings& s) { s.allowableLoss = 0; }),
         "допустимые потери давления должны быть от 0.001 до 1000 даПа"},
        {with(NetworkSettings{}, [](NetworkSettings& s) { s.viscosity = 1e-320; }),
         "кинематическая вязкость газа должна быть от 0.0000001 до 0.0001 м²/с"},
        {with(NetworkSettings{}, [](NetworkSettings& s) { s.density = kNaN; }),
         "плотность газа должна быть от 0.5 до 3 кг/м³"},
        {with(mediumSettings(0.4, 0.15), [](NetworkSettings& s) { s.sourcePressure = 1e300; }),
         "давление источника должно быть от 0.1 до 2 МПа абсолютного"},
        {with(mediumSettings(0.4, 0.15), [](NetworkSettings& s) { s.allowableLoss = 1e-300; }),
         "допустимые потери давления должны быть от 0.000001 до 2 МПа"},
    };
    for (const auto& c : cases) {
        const std::vector<Fault> errors = checkSettings(c.settings);
        ASSERT_EQ(errors.size(), 1u) << c.message;
        EXPECT_EQ(errors[0].message, c.message);
    }
}

TEST(NetworkCalculation, MediumPressureNeedsItsSourceAndLoss) {
    NetworkSettings settings;
    settings.pressureClass = NetworkPressure::MediumHigh;
    const std::vector<Fault> errors = checkSettings(settings);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0].message,
              "для сети среднего или высокого давления нужно давление источника, МПа абсолютное");
    EXPECT_EQ(errors[1].message,
              "для сети среднего или высокого давления нужны допустимые потери давления, МПа");
    EXPECT_TRUE(checkSettings(mediumSettings(0.4, 0.15)).empty());
    EXPECT_TRUE(checkSettings({}).empty());
}

} // namespace
} // namespace gasline::network
