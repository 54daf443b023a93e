// The rules that choose a network's sizes: the two budgets of a low-pressure network, the head
// ahead, no cascade of the largest pipe past an overspent section, steel in service, the
// allowances of internal pipes and the smallest sizes the program may choose.
//
// Hand figures (python3, the formulas of engineering/code_formulas.h): Q 100 nm³/h over
// 11 m of 57x3.0 (d 5.1 cm): Re 48495.50, rough; new steel (0.01 cm) λ 0.0264895, ΔP 386.00 Pa;
// steel in service (0.1 cm) λ 0.0418793, ΔP 610.25 Pa. The head of a section that falls 30 m:
// 9.81·(−30)·(1.293 − 0.73) = −165.6909 Pa.
#include "network/network.h"
#include "support/network_fixtures.h"
#include "tables/catalogue_file.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace gasline::network {
namespace {

using testing::computedNetwork;
using testing::sectionOf;
using testing::smallCatalogue;

NetworkSection service(NetworkSection section, Laying laying = Laying::Indoor) {
    section.part = SectionPart::Service;
    section.laying = laying;
    return section;
}

NetworkSection given(NetworkSection section, std::string size) {
    section.size = std::move(size);
    return section;
}

TEST(DesignRules, ServiceSectionsSpendTheirOwnBudgetAfterTheDistributionOne) {
    // A street that spends 1185.48 of its 1200 Pa, then a house inlet and riser that spends
    // 418.40 of its 600 Pa (Q 40 on 57x3.0 over 170 and 60 m): the end is 1603.88 Pa from the
    // source, over 1200 yet within both budgets.
    const std::vector<NetworkSection> sections{
        given(sectionOf("1", "ГРП", "A", 170, 0), "57x3.0"),
        service(given(sectionOf("2", "A", "дом", 60, 40), "57x3.0")),
    };
    const NetworkResult result = computedNetwork(sections);
    ASSERT_EQ(result.sections.size(), 2u);
    const SectionResult& street = result.sections[0];
    const SectionResult& riser = result.sections[1];
    EXPECT_EQ(street.status, SectionStatus::Ok);
    EXPECT_EQ(riser.status, SectionStatus::Ok);
    EXPECT_NEAR(street.drop, 1185.4755969, 1e-6);
    EXPECT_NEAR(riser.drop, 418.4031518, 1e-6);
    EXPECT_NEAR(riser.endLoss, 1185.4755969 + 418.4031518, 1e-6);
    EXPECT_NEAR(street.budgetUsedPercent, street.drop / 1200 * 100, 1e-9);
    EXPECT_NEAR(riser.budgetUsedPercent, riser.drop / 600 * 100, 1e-9);
    ASSERT_EQ(result.ends.size(), 1u);
    const EndResult& house = result.ends[0];
    EXPECT_NEAR(house.margin, 1200 - street.drop, 1e-9);
    EXPECT_TRUE(house.throughService);
    EXPECT_NEAR(house.serviceLoss, riser.drop, 1e-9);
    EXPECT_NEAR(house.serviceMargin, 600 - riser.drop, 1e-9);

    // A smaller service budget fails the same riser, and the street stays within its own.
    NetworkSettings tight;
    tight.serviceAllowableLoss = 40;
    const NetworkResult failed = computedNetwork(sections, tight);
    EXPECT_EQ(failed.sections[0].status, SectionStatus::Ok);
    EXPECT_EQ(failed.sections[1].status, SectionStatus::LossOverBudget);
    EXPECT_LT(failed.ends[0].serviceMargin, 0);
}

TEST(DesignRules, ADescendingPathIsSizedForTheHeadItLoses) {
    // S ─1─ A ─2─ B, 2 falling 30 m: the budget left for both is 1200 − 165.69 Pa, spread
    // over their 110 + 110 m of design length.
    const std::vector<NetworkSection> sections{
        sectionOf("1", "S", "A", 100, 40),
        sectionOf("2", "A", "B", 100, 30, 0, -30),
    };
    const NetworkResult result = computedNetwork(sections);
    ASSERT_EQ(result.sections.size(), 2u);
    EXPECT_NEAR(result.sections[0].specificLoss, (1200 - 165.6909) / 220, 1e-9);
    EXPECT_NEAR(result.sections[1].head, -165.6909, 1e-9);
    for (const SectionResult& section : result.sections) {
        EXPECT_EQ(section.status, SectionStatus::Ok);
    }
    ASSERT_EQ(result.ends.size(), 1u);
    EXPECT_GE(result.ends[0].margin, 0);
}

TEST(DesignRules, AnOverspentSectionPassesOnOnlyItsShare) {
    // 57x3.0 given to the head section carries 45 nm³/h over 220 m: 1906 Pa of a 1200 Pa budget.
    // The sections beyond are sized on the share it was given, for their own flows, instead of
    // all taking the largest pipe; their real losses are over budget, and so is the head.
    const std::vector<NetworkSection> sections{
        given(sectionOf("1", "S", "A", 200, 0), "57x3.0"),
        sectionOf("2", "A", "B", 20, 20),
        sectionOf("3", "A", "C", 20, 25),
    };
    const NetworkResult result = computedNetwork(sections);
    ASSERT_EQ(result.sections.size(), 3u);
    EXPECT_EQ(result.sections[0].status, SectionStatus::LossOverBudget);
    for (std::size_t i = 1; i < 3; ++i) {
        SCOPED_TRACE(sections[i].id);
        EXPECT_GT(result.sections[i].specificLoss, 0);
        EXPECT_EQ(result.sections[i].pipe->size, "57x3.0");
        EXPECT_EQ(result.sections[i].status, SectionStatus::LossOverBudget);
    }
    for (const EndResult& end : result.ends) {
        EXPECT_LT(end.margin, 0);
    }
}

TEST(DesignRules, SteelInServiceIsTenTimesRougher) {
    const std::vector<NetworkSection> sections{given(sectionOf("1", "S", "A", 10, 100), "57x3.0")};
    NetworkSettings used;
    used.steelCondition = SteelCondition::InService;
    struct Case {
        NetworkSettings settings;
        double roughness, lambda, drop;
    };
    for (const Case& c :
         {Case{{}, 0.01, 0.0264894926, 385.9952926}, Case{used, 0.1, 0.0418792967, 610.2499448}}) {
        const NetworkResult result = computedNetwork(sections, c.settings);
        ASSERT_EQ(result.sections.size(), 1u);
        EXPECT_EQ(result.sections[0].roughness, c.roughness);
        EXPECT_NEAR(result.sections[0].friction.lambda, c.lambda, 1e-9);
        EXPECT_NEAR(result.sections[0].drop, c.drop, 1e-6);
    }
}

TEST(DesignRules, InternalPipesTakeTheCodesAllowances) {
    struct Case {
        InternalAllowance allowance;
        double length;
        std::optional<double> percent;
    };
    using enum InternalAllowance;
    const Case cases[] = {
        {InletToRiser, 6, 25}, {Riser, 15, 20},        {FlatPiping, 0.5, 450},
        {FlatPiping, 2, 450},  {FlatPiping, 2.5, 450}, {FlatPiping, 3, 300},
        {FlatPiping, 4, 300},  {FlatPiping, 5, 120},   {FlatPiping, 7.5, 120},
        {FlatPiping, 8, 50},   {FlatPiping, 12, 50},   {FlatPiping, 12.5, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.allowance)) + " " + std::to_string(c.length));
        EXPECT_EQ(internalAllowancePercent(c.allowance, c.length), c.percent);
    }

    // A riser of 15 m is computed on 15 · 1.2 = 18 m.
    NetworkSection riser = service(sectionOf("2", "A", "кв", 15, 2));
    riser.internalAllowance = Riser;
    const NetworkResult result = computedNetwork({sectionOf("1", "S", "A", 10, 0), riser});
    ASSERT_EQ(result.sections.size(), 2u);
    EXPECT_EQ(result.sections[1].allowance, 20);
    EXPECT_NEAR(result.sections[1].designLength, 18, 1e-12);
}

TEST(DesignRules, TheSmallestSizesAllowedBoundTheChoiceNotAGivenSize) {
    // The built-in water-gas pipes of an indoor riser: DN 15 would carry 1 nm³/h, but a service
    // pipe is chosen from DN 20 up; DN 15 given by hand is kept and remarked.
    const Catalogue& catalogue = tables::builtInCatalogue();
    NetworkSection riser = service(sectionOf("2", "A", "кв", 5, 1));
    riser.material = "steel-vgp";
    const std::vector<NetworkSection> chosen{sectionOf("1", "S", "A", 10, 0), riser};
    riser.size = "15";
    const std::vector<NetworkSection> kept{sectionOf("1", "S", "A", 10, 0), riser};
    NetworkSettings none;
    none.smallestSizes.emplace();

    EXPECT_EQ(computedNetwork(chosen, {}, catalogue).sections[1].pipe->size, "20");
    EXPECT_EQ(computedNetwork(chosen, none, catalogue).sections[1].pipe->size, "15");
    const SectionResult given = computedNetwork(kept, {}, catalogue).sections[1];
    EXPECT_EQ(given.pipe->size, "15");
    ASSERT_NE(given.smallestAllowed, nullptr);
    EXPECT_EQ(given.smallestAllowed->size, "20");

    NetworkSettings unknown;
    unknown.smallestSizes = std::vector<SmallestSize>{{"steel-vgp", SectionPart::Service, "17"}};
    const auto refused = computeNetwork(chosen, unknown, catalogue);
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(refused.faults()[0].message,
              "наименьший размер «17» материала «steel-vgp»: в каталоге нет такого размера");
}

} // namespace
} // namespace gasline::network
