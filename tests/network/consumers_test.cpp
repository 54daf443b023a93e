// Design flows from consumers: dwellings by the coefficients of simultaneity of the flats
// beyond a section, consumers with their own hourly flow in full, annual consumption over
// the hours of its hourly maximum; and the tables of coefficients as the user gives them.

#include "network_files/load_tables.h"
#include "support/network_fixtures.h"

#include <gtest/gtest.h>
#include <sstream>

namespace gasline::network {
namespace {

using testing::computedNetwork;
using testing::sectionOf;
using testing::smallCatalogue;

// A few rows of a table in the form a design office keeps it: enough to interpolate between.
const char* const kSimultaneity = "flats;stove4;boiler\n"
                                  "caption;Плита 4-конфорочная;Отопительный котел\n"
                                  "nominal_flow;1,2;\n"
                                  "1;1;0,85\n"
                                  "10;0,254;0,85\n"
                                  "15;0,24;0,85\n"
                                  "100;0,21;0,85\n";
const char* const kHourlyMaximum = "kind,caption,residents,hours\n"
                                   "households,,1000,1800\n"
                                   "households,,3000,2050\n"
                                   "bathhouse,Бани,,2700\n";

LoadTables tables() {
    std::istringstream simultaneity(kSimultaneity);
    std::istringstream hourly(kHourlyMaximum);
    auto readSimultaneity = readSimultaneityTable(simultaneity, "своя.csv");
    auto readHourly = readHourlyMaximumTable(hourly);
    EXPECT_TRUE(readSimultaneity.ok()) << faultText(readSimultaneity.faults());
    EXPECT_TRUE(readHourly.ok()) << faultText(readHourly.faults());
    return {readSimultaneity.ok() ? readSimultaneity.value() : SimultaneityTable{},
            readHourly.ok() ? readHourly.value() : HourlyMaximumTable{}};
}

Consumer dwellings(std::string node, double flats, std::string set = "stove4",
                   std::optional<double> flow = std::nullopt) {
    return {.line = 0,
            .node = std::move(node),
            .kind = ConsumerKind::Dwellings,
            .name = {},
            .count = flats,
            .set = std::move(set),
            .flow = flow,
            .annual = std::nullopt,
            .norm = std::nullopt};
}

NetworkSection service(std::string id, std::string from, std::string to, double length) {
    NetworkSection section = sectionOf(std::move(id), std::move(from), std::move(to), length, 0);
    section.part = SectionPart::Service;
    return section;
}

TEST(ConsumersTest, TheTableIsReadWithItsCaptionsFlowsAndRows) {
    const LoadTables read = tables();
    ASSERT_EQ(read.simultaneity.sets.size(), 2u);
    EXPECT_EQ(read.simultaneity.sets[0].caption, "Плита 4-конфорочная");
    EXPECT_EQ(read.simultaneity.sets[0].nominalFlow, 1.2);
    EXPECT_FALSE(read.simultaneity.sets[1].nominalFlow);
    // At a row, straight-line between rows, the last row's beyond it.
    EXPECT_DOUBLE_EQ(read.simultaneity.coefficient(0, 10), 0.254);
    EXPECT_DOUBLE_EQ(read.simultaneity.coefficient(0, 12), 0.254 + 2.0 / 5 * (0.24 - 0.254));
    EXPECT_DOUBLE_EQ(read.simultaneity.coefficient(0, 400), 0.21);
    // The coefficient of the hourly maximum, not the hours, lies straight between the rows.
    EXPECT_DOUBLE_EQ(read.hourlyMaximum.householdHours(2000), 1 / ((1.0 / 1800 + 1.0 / 2050) / 2));
}

TEST(ConsumersTest, ABlockOfFlatsIsWorkedByTheFlatsBeyondEachSection) {
    // A riser feeds 5 flats on each of two floors' branches; the inlet serves all 12 flats and
    // a boiler flat. K(12) = 0.254 + 2/5 · (0.24 − 0.254) = 0.2484.
    const std::vector<NetworkSection> sections{
        sectionOf("1", "ГРП", "Д", 50, 0),
        service("2", "Д", "В", 10),
        service("3", "В", "К1", 3),
        service("4", "В", "К2", 3),
    };
    const LoadTables loadTables = tables();
    const std::vector<Consumer> consumers{dwellings("К1", 5), dwellings("К2", 7),
                                          dwellings("В", 1, "boiler", 2.5)};
    const NetworkResult result =
        computedNetwork(sections, {}, smallCatalogue(), {.consumers = consumers, .tables = &loadTables});
    ASSERT_EQ(result.sections.size(), 4u);
    const double k12 = 0.254 + 2.0 / 5 * (0.24 - 0.254);
    EXPECT_NEAR(result.sections[1].designFlow, k12 * 1.2 * 12 + 0.85 * 2.5, 1e-12);
    EXPECT_TRUE(result.sections[1].simultaneous);
    // K(5) lies between the rows of 1 and 10 flats.
    const double k5 = 1 + 4.0 / 9 * (0.254 - 1);
    EXPECT_NEAR(result.sections[2].designFlow, k5 * 1.2 * 5, 1e-12);
    // The distribution section takes the inlet's flow as it is.
    EXPECT_FALSE(result.sections[0].simultaneous);
    EXPECT_NEAR(result.sections[0].designFlow, result.sections[1].designFlow, 1e-12);
    // How the inlet's flow was found, term by term.
    ASSERT_EQ(result.simultaneous.size(), 3u);
    const SimultaneousFlow& inlet = result.simultaneous[0];
    EXPECT_EQ(inlet.section, 1u);
    ASSERT_EQ(inlet.terms.size(), 2u);
    EXPECT_EQ(inlet.terms[0].flats, 12);
    EXPECT_NEAR(inlet.terms[0].nominalFlows, 14.4, 1e-12);
    EXPECT_EQ(inlet.terms[1].flats, 1);
    EXPECT_DOUBLE_EQ(inlet.terms[1].coefficient, 0.85);
    // Each consumer's own flow, with the coefficient of its own count.
    ASSERT_EQ(result.consumers.size(), 3u);
    EXPECT_NEAR(result.consumers[1].hourlyFlow, (1 + 6.0 / 9 * (0.254 - 1)) * 1.2 * 7, 1e-12);
}

TEST(ConsumersTest, AVillageStreetTakesItsHousesByTheStreetOrBySimultaneity) {
    // Three houses on a street, each by its own inlet: a stove and a heating boiler per house.
    std::vector<NetworkSection> sections{sectionOf("1", "ГРП", "У1", 100, 0),
                                         sectionOf("2", "У1", "У2", 100, 0)};
    std::vector<Consumer> consumers;
    for (const std::string house : {"1", "2", "3"}) {
        const std::string street = house == "1" ? "У1" : "У2";
        sections.push_back(service("в" + house, street, "Д" + house, 15));
        consumers.push_back(dwellings("Д" + house, 1));
        consumers.push_back(dwellings("Д" + house, 1, "boiler", 2.5));
    }
    const LoadTables loadTables = tables();
    const double house = 1.2 + 0.85 * 2.5;
    const NetworkResult byStreet =
        computedNetwork(sections, {}, smallCatalogue(), {.consumers = consumers, .tables = &loadTables});
    EXPECT_NEAR(byStreet.sections[2].designFlow, house, 1e-12);
    EXPECT_NEAR(byStreet.sections[1].designFlow, 2 * house, 1e-12);
    EXPECT_NEAR(byStreet.sections[0].designFlow, 3 * house, 1e-12);

    NetworkSettings settings;
    settings.simultaneityOnDistribution = true;
    const NetworkResult bySimultaneity = computedNetwork(sections, settings, smallCatalogue(),
                                                         {.consumers = consumers, .tables = &loadTables});
    const double k2 = 1 + 1.0 / 9 * (0.254 - 1);
    const double k3 = 1 + 2.0 / 9 * (0.254 - 1);
    EXPECT_NEAR(bySimultaneity.sections[1].designFlow, k2 * 1.2 * 2 + 0.85 * 2.5 * 2, 1e-12);
    EXPECT_NEAR(bySimultaneity.sections[0].designFlow, k3 * 1.2 * 3 + 0.85 * 2.5 * 3, 1e-12);
    EXPECT_TRUE(bySimultaneity.sections[0].simultaneous);
}

TEST(ConsumersTest, AnnualConsumptionIsTakenAtItsHourlyMaximumAndHourlyInFull) {
    const std::vector<NetworkSection> sections{sectionOf("1", "ГРП", "А", 100, 1.5),
                                               sectionOf("2", "А", "Б", 100, 0)};
    std::vector<Consumer> consumers{
        {.line = 1,
         .node = "А",
         .kind = ConsumerKind::Annual,
         .name = "квартал",
         .count = 3000,
         .set = std::string(kHouseholds),
         .flow = {},
         .annual = {},
         .norm = 100},
        {.line = 2,
         .node = "Б",
         .kind = ConsumerKind::Annual,
         .name = "баня",
         .count = 0,
         .set = "bathhouse",
         .flow = {},
         .annual = 270000,
         .norm = {}},
        {.line = 3,
         .node = "Б",
         .kind = ConsumerKind::Hourly,
         .name = "котельная",
         .count = 0,
         .set = {},
         .flow = 40,
         .annual = {},
         .norm = {}},
    };
    const LoadTables loadTables = tables();
    const NetworkResult result =
        computedNetwork(sections, {}, smallCatalogue(), {.consumers = consumers, .tables = &loadTables});
    ASSERT_EQ(result.consumers.size(), 3u);
    EXPECT_NEAR(result.consumers[0].hourlyFlow, 300000.0 / 2050, 1e-9);
    EXPECT_NEAR(result.consumers[1].hourlyFlow, 100, 1e-9);
    EXPECT_NEAR(result.sections[1].designFlow, 140, 1e-9);
    EXPECT_NEAR(result.sections[0].designFlow, 1.5 + 300000.0 / 2050 + 140, 1e-9);

    // The residents supplied, when the settings give them, choose the households' row.
    NetworkSettings settings;
    settings.suppliedResidents = 1000;
    const NetworkResult given = computedNetwork(sections, settings, smallCatalogue(),
                                                {.consumers = consumers, .tables = &loadTables});
    EXPECT_NEAR(given.consumers[0].hourlyFlow, 300000.0 / 1800, 1e-9);
}

TEST(ConsumersTest, ConsumersTheTablesDoNotKnowAreRefusedWithTheirLines) {
    const std::vector<NetworkSection> sections{service("1", "ГРП", "А", 10)};
    const LoadTables loadTables = tables();
    struct Case {
        Consumer consumer;
        const LoadTables* tables;
        std::string message;
    };
    Consumer noFlow = dwellings("А", 2, "boiler");
    Consumer unknownSet = dwellings("А", 2, "stove2");
    Consumer unknownNode = dwellings("Я", 2);
    Consumer halfFlat = dwellings("А", 2.5);
    for (Consumer* consumer : {&noFlow, &unknownSet, &unknownNode, &halfFlat}) {
        consumer->line = 7;
    }
    static const LoadTables kNone;
    const std::vector<Case> cases{
        {noFlow, &loadTables, "нет номинального расхода"},
        {unknownSet, &loadTables, "ожидается stove4, boiler"},
        {unknownNode, &loadTables, "в сети нет такого узла"},
        {halfFlat, &loadTables, "не целое"},
        {dwellings("А", 2), &kNone, "нет таблицы коэффициентов одновременности"},
    };
    for (const Case& c : cases) {
        const std::vector<Consumer> consumers{c.consumer};
        const auto outcome =
            computeNetwork(sections, {}, smallCatalogue(), {.consumers = consumers, .tables = c.tables});
        ASSERT_FALSE(outcome.ok()) << c.message;
        EXPECT_NE(outcome.faults().front().message.find(c.message), std::string::npos)
            << outcome.faults().front().message;
        EXPECT_EQ(outcome.faults().front().line, c.consumer.line);
    }
}

TEST(ConsumersTest, ABrokenTableIsRefusedRowByRow) {
    std::istringstream broken("flats,stove4\n1,1\n1,0.9\n5,два\n10,1.5\n");
    const auto read = readSimultaneityTable(broken, "x.csv");
    ASSERT_FALSE(read.ok());
    ASSERT_EQ(read.faults().size(), 3u);
    EXPECT_EQ(read.faults()[0].line, 3u);
    EXPECT_NE(read.faults()[1].message.find("не число"), std::string::npos);
    EXPECT_NE(read.faults()[2].message.find("вне диапазона"), std::string::npos);
}

} // namespace
} // namespace gasline::network
