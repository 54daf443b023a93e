// Catalogues of pipes: the built-in rows against their standards, a design office's own file
// with its errors by line, and the catalogue written back as it is read.
#include "tables/catalogue_file.h"

#include <gtest/gtest.h>
#include <sstream>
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

// A few rows of each table, as the standards give them (README, "Pipe catalogues").
constexpr StandardRow kStandardRows[] = {
    {"ГОСТ 10704-91", "steel", "57x3.0", 57, 3, 51},
    {"ГОСТ 10704-91", "steel", "76x3.0", 76, 3, 70},
    {"ГОСТ 10704-91", "steel", "159x4.5", 159, 4.5, 150},
    {"ГОСТ 10704-91", "steel", "273x7.0", 273, 7, 259},
    {"ГОСТ 10704-91", "steel", "530x9.0", 530, 9, 512},
    {"ГОСТ 3262-75, обыкновенные", "steel-vgp", "15", 21.3, 2.8, 15.7},
    {"ГОСТ 3262-75, обыкновенные", "steel-vgp", "25", 33.5, 3.2, 27.1},
    {"ГОСТ 3262-75, обыкновенные", "steel-vgp", "50", 60, 3.5, 53},
    {"ГОСТ Р 50838, SDR 11", "pe-sdr11", "63", 63, 5.8, 51.4},
    {"ГОСТ Р 50838, SDR 11", "pe-sdr11", "75", 75, 6.8, 61.4},
    {"ГОСТ Р 50838, SDR 11", "pe-sdr11", "110", 110, 10, 90},
    {"ГОСТ Р 50838, SDR 11", "pe-sdr11", "160", 160, 14.6, 130.8},
    {"ГОСТ Р 50838, SDR 11", "pe-sdr11", "225", 225, 20.5, 184},
    {"ГОСТ Р 50838, SDR 17.6", "pe-sdr17.6", "110", 110, 6.3, 97.4},
    {"ГОСТ Р 50838, SDR 17.6", "pe-sdr17.6", "160", 160, 9.1, 141.8},
    {"ГОСТ Р 50838, SDR 17.6", "pe-sdr17.6", "90", 90, 5.2, 79.6},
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
