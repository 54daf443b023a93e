/*
 * Tests for reading a table of pipe sections. SectionTable::fromHeader turns the header cells into
 * a column map, or refuses them with an error text, and returns either in one variant. read then
 * fills a SectionRow from one record's cells and answers an empty string, or a message that starts
 * with the record's line number. A table is built once from the header and reused for every
 * record, and detectDecimalMark takes that table and the first record to choose the decimal mark.
 */
#include "batch/section_row.h"
#include "formula/number_text.h"

#include <gtest/gtest.h>

namespace gasline::batch {
namespace {

// Parses a header the caller expects to be accepted and moves the table out of the variant; a
// refused header is recorded as a failure of the calling test.
SectionTable tableOf(const std::vector<std::string>& header) {
    auto parsed = SectionTable::fromHeader(header);
    EXPECT_TRUE(std::holds_alternative<SectionTable>(parsed));
    return std::get<SectionTable>(std::move(parsed));
}

// Names are trimmed before matching, so " flow" is reported as "flow". Duplicates are found by the
// column a name maps to, so "flow" and "Расход, нм3/ч" clash and the later name is quoted. An
// empty name is given by its one-based position, so the second cell gives "столбец 2". A name that
// only starts like a column, such as "Flows", is refused.
TEST(SectionTableTest, AHeaderThatIsNotAllColumnsIsRefusedByName) {
    const struct {
        const char* name;
        std::vector<std::string> header;
        std::string message;
    } cases[] = {
        {"unknown name", {"flow", "diametre"}, "неизвестный столбец «diametre»"},
        {"a near miss", {"Flows"}, "неизвестный столбец «Flows»"},
        {"a Russian word that is no column", {"Емкость, м3"}, "неизвестный столбец «Емкость, м3»"},
        {"a unit alone", {"(мм)"}, "неизвестный столбец «(мм)»"},
        {"the same column by two names", {"flow", "Расход, нм3/ч"}, "столбец «Расход, нм3/ч» указан дважды"},
        {"repeated", {"flow", "length", " flow"}, "столбец «flow» указан дважды"},
        {"empty", {"flow", ""}, "столбец 2 без имени"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto parsed = SectionTable::fromHeader(c.header);
        ASSERT_TRUE(std::holds_alternative<std::string>(parsed));
        EXPECT_EQ(std::get<std::string>(parsed), c.message);
    }
}

// Matching ignores letter case and a trailing unit after a comma or in round or square brackets.
// It takes extra words after the key word ("Категория сети", "Расход газа") and a doubled space,
// accepts synonyms such as "участок", and takes the English keys too.
TEST(SectionTableTest, ColumnsGoByTheirRussianWordsInAnyCaseWithTheirUnits) {
    const struct {
        const char* header;
        Column column;
    } cases[] = {
        {"Наименование", Column::Name},
        {"участок", Column::Name},
        {"КАТЕГОРИЯ", Column::Category},
        {"Категория сети", Column::Category},
        {"Материал", Column::Material},
        {"Расход, нм3/ч", Column::Flow},
        {"Расход газа (нм3/ч)", Column::Flow},
        {"Плотность [кг/м3]", Column::Density},
        {"Длина, м", Column::Length},
        {"Допустимые  потери, даПа", Column::AllowableLoss},
        {"Допустимые потери давления", Column::AllowableLoss},
        {"Давление, МПа", Column::Pressure},
        {"Диаметр (мм)", Column::Diameter},
        {"Flow", Column::Flow},
        {"ALLOWABLE_LOSS (daPa)", Column::AllowableLoss},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.header);
        const auto parsed = SectionTable::fromHeader({c.header});
        ASSERT_TRUE(std::holds_alternative<SectionTable>(parsed));
        const SectionTable& table = std::get<SectionTable>(parsed);
        // The name stays as given; the column is what the row reads into.
        EXPECT_EQ(table.names().front(), c.header);
        EXPECT_EQ(table.columnAt(0), c.column);
    }
}

TEST(SectionTableTest, ReadsEveryColumnInAnyOrder) {
    // The header is shuffled and padded; names() keeps the trimmed text, and each cell is read by
    // its header position.
    const SectionTable table = tableOf({" pressure ", "material", "name", "diameter", "allowable_loss",
                                        "length", "density", "flow", "category"});
    EXPECT_EQ(table.names().front(), "pressure");
    tables::Record record{
        7, {"0,4", "pe", "Участок 1", "207.8", "150", "12,5", "0.73", " 2000 ", "Сеть низкого давления"}, ""};
    SectionRow row;
    ASSERT_EQ(table.read(record, row), "");
    // The category text "Сеть низкого давления" becomes index 0 and "pe" becomes Polyethylene; "
    // 2000 " is read after trimming, and "12,5" is read with a decimal comma.
    EXPECT_EQ(row.category, 0);
    EXPECT_EQ(row.material, PipeKind::Polyethylene);
    EXPECT_EQ(row.flow, 2000);
    EXPECT_EQ(row.allowableLoss, 150);
    // Fractions as the page reads the same text typed into a field, which can differ from
    // the nearest double in the last bit.
    EXPECT_EQ(row.density, textToReal("0.73"));
    EXPECT_EQ(row.length, textToReal("12.5"));
    EXPECT_EQ(row.diameter, textToReal("207.8"));
    EXPECT_EQ(row.pressure, textToReal("0.4"));
}

// A field whose column is absent, or whose cell is empty or blank, is set back to the SectionInput
// start value rather than kept from the row's earlier contents. Here density was 1 with no density
// column, flow is "" and material is " ". The allowable loss and allowance stay unset.
TEST(SectionTableTest, MissingColumnsAndEmptyCellsLeaveTheValueToTheStartValue) {
    const SectionTable table = tableOf({"category", "flow", "material"});
    SectionRow row;
    row.density = 1; // a section read before must not leak into this one
    ASSERT_EQ(table.read(tables::Record{2, {"3", "", " "}, ""}, row), "");
    EXPECT_EQ(row.category, 3);
    EXPECT_EQ(row.material, std::nullopt);
    const SectionInput start;
    EXPECT_EQ(row.flow, start.flow);
    EXPECT_EQ(row.density, start.density);
    EXPECT_FALSE(row.allowableLoss);
    EXPECT_FALSE(row.allowance);
}

// A category is read either as its index in digits or as its full text, and a material as an
// English key in any case or as the Russian word; the third and fifth texts give indexes 2 and 1.
TEST(SectionTableTest, CategoriesAndMaterialsByIndexNameOrText) {
    const SectionTable table = tableOf({"category", "material"});
    const struct {
        const char* category;
        const char* material;
        int categoryIndex;
        PipeKind materialKind;
    } cases[] = {
        {"0", "steel", 0, PipeKind::Steel},
        {"1", "PE", 1, PipeKind::Polyethylene},
        {"Газопроводы-вводы, внутренние газопроводы Н.Д.", "Сталь", 2, PipeKind::Steel},
        {"Сеть среднего и высокого давления", "Полиэтилен", 3, PipeKind::Polyethylene},
        {"Распределительные газопроводы Н.Д.", "Steel", 1, PipeKind::Steel},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.category);
        SectionRow row;
        ASSERT_EQ(table.read(tables::Record{3, {c.category, c.material}, ""}, row), "");
        EXPECT_EQ(row.category, c.categoryIndex);
        EXPECT_EQ(row.material, c.materialKind);
    }
}

// Every message starts "строка N: " with the record's line number, and a reader's own error is
// passed on the same way. Category text must match exactly, case included. A stray letter, a
// second decimal mark or a cut-off exponent gives "не число"; overflowing a double or an exponent
// past 32 bits is out of range. Quoted cells escape control characters and are cut to 40
// characters plus "…": "Полиэтилен" is 10 letters, so 30 marks remain, counted in characters, not
// UTF-8 bytes.
TEST(SectionTableTest, ARowThatCannotBeReadSaysWhyWithItsLineNumber) {
    const SectionTable table = tableOf({"name", "category", "material", "flow", "length"});
    const struct {
        const char* name;
        tables::Record record;
        std::string error;
    } cases[] = {
        {"unknown category",
         {4, {"a", "4", "steel", "1", "2"}, ""},
         "строка 4: неизвестная категория сети «4»"},
        {"category text not exact",
         {5, {"a", "сеть низкого давления", "steel", "1", "2"}, ""},
         "строка 5: неизвестная категория сети «сеть низкого давления»"},
        {"unknown material",
         {6, {"a", "0", "copper", "1", "2"}, ""},
         "строка 6: неизвестный материал «copper»"},
        {"a letter in a number",
         {7, {"a", "0", "pe", "11o0", "2"}, ""},
         "строка 7: в столбце flow не число «11o0»"},
        {"two decimal marks",
         {8, {"a", "0", "pe", "1", "1.5,2"}, ""},
         "строка 8: в столбце length не число «1.5,2»"},
        {"a number cut short",
         {9, {"a", "0", "pe", "1e", "2"}, ""},
         "строка 9: в столбце flow не число «1e»"},
        {"a number beyond the range of a double",
         {9, {"a", "0", "pe", "1e309", "2"}, ""},
         "строка 9: в столбце flow число вне допустимого диапазона «1e309»"},
        {"an exponent past 32 bits",
         {9, {"a", "0", "pe", "1", "5e4294967296"}, ""},
         "строка 9: в столбце length число вне допустимого диапазона «5e4294967296»"},
        {"control characters are shown escaped",
         {9, {"a", "0", "pe\x1b[2J\r\n\x01", "1", "2"}, ""},
         "строка 9: неизвестный материал «pe\\x1b[2J\\r\\n\\x01»"},
        {"a long cell is shortened to 40 characters",
         {9, {"a", "0", "Полиэтилен" + std::string(100, '!'), "1", "2"}, ""},
         "строка 9: неизвестный материал «Полиэтилен" + std::string(30, '!') + "…»"},
        {"too few cells", {10, {"a", "0", "pe"}, ""}, "строка 10: ячеек 3, а столбцов 5"},
        {"text beyond the last column",
         {11, {"a", "0", "pe", "1", "2", "", "x"}, ""},
         "строка 11: текст за последним столбцом"},
        {"a problem of the reader",
         {12, {"a", "0", "pe", "1", "2"}, "текст не в кодировке UTF-8"},
         "строка 12: текст не в кодировке UTF-8"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SectionRow row;
        EXPECT_EQ(table.read(c.record, row), c.error);
    }
    // Blank or empty trailing cells pass; only non-blank text past the last column is refused.
    SectionRow row;
    EXPECT_EQ(table.read(tables::Record{13, {"a", "0", "pe", "1", "2", " ", ""}, ""}, row), "")
        << "empty cells after the last column are what spreadsheets leave";
}

// With a comma separator the mark is a point, even though the name cell holds "1,5". With
// semicolons, a number cell that carries a mark decides: "0,72" gives a comma and "0.72" a point.
// The name column is skipped, "1.2.3" is passed over in favour of "0,7", and with no mark anywhere
// the answer falls back to a comma.
TEST(DecimalMarkTest, FollowsTheSeparatorAndTheFirstSection) {
    const SectionTable table = tableOf({"name", "flow", "density"});
    const struct {
        const char* name;
        char separator;
        tables::Record first;
        char mark;
    } cases[] = {
        {"comma separator means point", ',', {2, {"1,5", "1144", "0.72"}, ""}, '.'},
        {"semicolons with a decimal comma", ';', {2, {"a", "1144", "0,72"}, ""}, ','},
        {"semicolons with a decimal point", ';', {2, {"a", "1144", "0.72"}, ""}, '.'},
        {"the name column does not count", ';', {2, {"1.5", "1144", "0,72"}, ""}, ','},
        {"no mark at all: Russian-locale comma", ';', {2, {"a", "1144", "1"}, ""}, ','},
        {"a bad number does not decide", ';', {2, {"a", "1.2.3", "0,7"}, ""}, ','},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(detectDecimalMark(c.separator, table, c.first), c.mark);
    }
}

} // namespace
} // namespace gasline::batch
