// Catalogues of pipes: the built-in rows against their standards, a design office's own file
// with its errors by line, and the catalogue written back as it is read.
#include "tables/catalogue_file.h"

#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <utility>
#include <variant>

namespace gasline::tables {
namespace {

struct StandardRow {
    const char* source; // the standard's table the row is checked against
    const char* material;
    const char* size;
    double outerDiameter;
    double wall;
    double internalDiameter;
};

// A few rows of each steel table, as the standards give them (README, "Pipe catalogues");
// the polyethylene pipes are checked whole below.
constexpr StandardRow kStandardRows[] = {
    {"ГОСТ 10704-91", "steel", "57x3.0", 57, 3, 51},
    {"ГОСТ 10704-91", "steel", "76x3.0", 76, 3, 70},
    {"ГОСТ 10704-91", "steel", "159x4.5", 159, 4.5, 150},
    {"ГОСТ 10704-91", "steel", "273x7.0", 273, 7, 259},
    {"ГОСТ 10704-91", "steel", "530x9.0", 530, 9, 512},
    {"ГОСТ 3262-75, обыкновенные", "steel-vgp", "15", 21.3, 2.8, 15.7},
    {"ГОСТ 3262-75, обыкновенные", "steel-vgp", "25", 33.5, 3.2, 27.1},
    {"ГОСТ 3262-75, обыкновенные", "steel-vgp", "50", 60, 3.5, 53},
};

TEST(BuiltInCatalogue, RowsAgreeWithTheirStandards) {
    const Catalogue& catalogue = builtInCatalogue();
    for (const StandardRow& expected : kStandardRows) {
        SCOPED_TRACE(std::string(expected.source) + " " + expected.size);
        const CatalogueRow* row = catalogue.find(expected.material, expected.size);
        ASSERT_NE(row, nullptr);
        EXPECT_DOUBLE_EQ(row->outerDiameter, expected.outerDiameter);
        EXPECT_DOUBLE_EQ(row->wall, expected.wall);
        EXPECT_NEAR(row->internalDiameter, expected.internalDiameter, 1e-9);
    }
}

// Gas pipes of ГОСТ Р 50838 by SDR: table А.1 of СП 42-103-2003, «Сортамент полиэтиленовых
// труб для подземных газопроводов по ГОСТ Р 50838» (README, "Pipe catalogues"). A dash in
// the table (no SDR 17.6 pipe below 75 mm, whose wall would be under 3.0 mm) is a size the
// catalogue must not have; the table read ends at 225 mm.
struct GasPipe {
    double outerDiameter;
    double sdr11Wall;  // mm
    double sdr176Wall; // mm; 0 where the table has a dash
};
constexpr GasPipe kGasPipeTable[] = {
    {20, 3.0, 0},     {25, 3.0, 0},     {32, 3.0, 0},      {40, 3.7, 0},      {50, 4.6, 0},
    {63, 5.8, 0},     {75, 6.8, 4.3},   {90, 8.2, 5.2},    {110, 10.0, 6.3},  {125, 11.4, 7.1},
    {140, 12.7, 8.0}, {160, 14.6, 9.1}, {180, 16.4, 10.3}, {200, 18.2, 11.4}, {225, 20.5, 12.8},
};

TEST(BuiltInCatalogue, PolyethylenePipesAreTheGasPipeTableWholeAndNothingElse) {
    const Catalogue& catalogue = builtInCatalogue();
    for (const auto& [material, wallOf] :
         {std::pair{"pe-sdr11", &GasPipe::sdr11Wall}, std::pair{"pe-sdr17.6", &GasPipe::sdr176Wall}}) {
        std::size_t listed = 0;
        for (const GasPipe& pipe : kGasPipeTable) {
            const std::string size = std::to_string(static_cast<int>(pipe.outerDiameter));
            SCOPED_TRACE(std::string(material) + " " + size);
            const double wall = pipe.*wallOf;
            const CatalogueRow* row = catalogue.find(material, size);
            if (wall == 0) {
                EXPECT_EQ(row, nullptr);
                continue;
            }
            ++listed;
            ASSERT_NE(row, nullptr);
            EXPECT_DOUBLE_EQ(row->outerDiameter, pipe.outerDiameter);
            EXPECT_DOUBLE_EQ(row->wall, wall);
            EXPECT_NEAR(row->internalDiameter, pipe.outerDiameter - 2 * wall, 1e-9);
            EXPECT_GE(row->wall, 3.0); // the table's smallest wall of a gas pipe
        }
        EXPECT_EQ(catalogue.rowsOf(material).size(), listed) << material;
    }
}

TEST(BuiltInCatalogue, EveryMaterialRunsFromSmallestToLargestInternalDiameter) {
    const Catalogue& catalogue = builtInCatalogue();
    const struct {
        const char* material;
        std::size_t rows;
        const char* standard;
    } kTables[] = {{"steel", 12, "ГОСТ 10704-91"},
                   {"steel-vgp", 6, "ГОСТ 3262-75"},
                   {"pe-sdr11", 15, "ГОСТ Р 50838-2009"},
                   {"pe-sdr17.6", 9, "ГОСТ Р 50838-2009"}};
    for (const auto& table : kTables) {
        SCOPED_TRACE(table.material);
        const auto rows = catalogue.rowsOf(table.material);
        ASSERT_EQ(rows.size(), table.rows);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(rows[i].material, table.material);
            EXPECT_EQ(rows[i].standard, table.standard);
            EXPECT_NEAR(rows[i].internalDiameter, rows[i].outerDiameter - 2 * rows[i].wall, 1e-9);
            if (i > 0) {
                EXPECT_LT(rows[i - 1].internalDiameter, rows[i].internalDiameter);
            }
        }
    }
    EXPECT_TRUE(catalogue.rowsOf("copper").empty());
    EXPECT_EQ(catalogue.find("steel", "250"), nullptr);
}

// The catalogue, or its faults as the message that shows them.
std::variant<Catalogue, std::string> read(const std::string& text) {
    std::istringstream in(text);
    auto read = readCatalogue(in);
    if (!read.ok()) {
        return faultText(read.faults());
    }
    return std::move(read).value();
}

TEST(UserCatalogue, SemicolonsDecimalCommasAndAnyColumnOrderAsInASpreadsheet) {
    const auto read_ = read("size;wall;material;outer_diameter\n"
                            "76x3,5;3,5;steel;76\n"
                            "32;3,0;pe-sdr11;32\n");
    ASSERT_TRUE(std::holds_alternative<Catalogue>(read_)) << std::get<std::string>(read_);
    const Catalogue& catalogue = std::get<Catalogue>(read_);
    const CatalogueRow* steel = catalogue.find("steel", "76x3,5");
    ASSERT_NE(steel, nullptr);
    EXPECT_DOUBLE_EQ(steel->internalDiameter, 69);
    EXPECT_EQ(steel->standard, "");
    EXPECT_EQ(catalogue.rowsOf("pe-sdr11").size(), 1u);
}

TEST(UserCatalogue, EveryBadRowIsNamedByItsLine) {
    const auto read_ = read("material,size,outer_diameter,wall,internal_diameter,standard\n"
                            "steel,57x3,57,3,51,ТУ завода\n"
                            "copper,22x1,22,1,,\n"
                            "steel,10x6,10,6,,\n"
                            "steel,89x3,89,3,80,\n"
                            "\n"
                            "steel,57x3,57,3.5,,\n"
                            "steel,,108,4,,\n"
                            "pe-sdr11,63,шестьдесят,5.8,,\n");
    ASSERT_TRUE(std::holds_alternative<std::string>(read_));
    EXPECT_EQ(std::get<std::string>(read_),
              "строка 3: неизвестный материал «copper» (известны: steel, steel-vgp, pe-sdr11, pe-sdr17.6)\n"
              "строка 4: стенка 6 мм не меньше половины наружного диаметра 10 мм\n"
              "строка 5: внутренний диаметр 80 мм не равен наружному без двух стенок (83.0 мм)\n"
              "строка 7: размер «57x3» материала steel уже указан в строке 2\n"
              "строка 8: не указан размер\n"
              "строка 9: в столбце outer_diameter не положительное число «шестьдесят»");
}

TEST(UserCatalogue, AHeaderWithoutTheNeededColumnsIsRefused) {
    const auto missing = read("material,size,outer_diameter\nsteel,57x3,57\n");
    ASSERT_TRUE(std::holds_alternative<std::string>(missing));
    EXPECT_EQ(std::get<std::string>(missing), "заголовок: нет столбца wall");
    const auto unknown = read("material,size,outer_diameter,wall,colour\n");
    ASSERT_TRUE(std::holds_alternative<std::string>(unknown));
    EXPECT_EQ(std::get<std::string>(unknown), "заголовок: неизвестный столбец «colour»");
    const auto empty = read("material,size,outer_diameter,wall\n");
    ASSERT_TRUE(std::holds_alternative<std::string>(empty));
    EXPECT_EQ(std::get<std::string>(empty), "в каталоге нет ни одной трубы");
}

TEST(UserCatalogue, WhatIsWrittenReadsBackAsTheSameRows) {
    std::ostringstream out;
    writeCatalogue(out, builtInCatalogue().rows());
    const auto back = read(out.str());
    ASSERT_TRUE(std::holds_alternative<Catalogue>(back));
    const auto rows = std::get<Catalogue>(back).rows();
    const auto original = builtInCatalogue().rows();
    ASSERT_EQ(rows.size(), original.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].material, original[i].material);
        EXPECT_EQ(rows[i].size, original[i].size);
        EXPECT_DOUBLE_EQ(rows[i].internalDiameter, original[i].internalDiameter);
        EXPECT_EQ(rows[i].standard, original[i].standard);
    }
}

} // namespace
} // namespace gasline::tables
