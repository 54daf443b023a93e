#include "tables/row_writer.h"

#include <gtest/gtest.h>
#include <sstream>

namespace gasline::tables {
namespace {

const std::vector<OutputColumn> kColumns = {
    {"name", CellKind::Text},
    {"velocity", CellKind::Number},
    {"velocity_over_limit", CellKind::Flag},
    {"error", CellKind::Text},
};

std::string write(RowWriter& writer, std::ostringstream& out,
                  const std::vector<std::vector<std::string>>& rows) {
    writer.begin(kColumns);
    for (const auto& row : rows) {
        writer.row(row);
    }
    writer.end();
    return out.str();
}

TEST(CsvWriterTest, QuotesWhatNeedsItAndWritesNumbersWithTheTablesMark) {
    const std::vector<std::vector<std::string>> rows = {
        {"1.5", "6.47", "false", ""},
        {"a;b", "12.49", "true", "строка 3: \"x\""},
        {"two\nlines", "", "", "a,b"},
    };
    const struct {
        const char* name;
        char separator;
        char mark;
        std::string expected;
    } cases[] = {
        {"comma and point", ',', '.',
         "\xEF\xBB\xBFname,velocity,velocity_over_limit,error\n"
         "1.5,6.47,false,\n"
         "a;b,12.49,true,\"строка 3: \"\"x\"\"\"\n"
         "\"two\nlines\",,,\"a,b\"\n"},
        {"semicolon and comma", ';', ',',
         "\xEF\xBB\xBFname;velocity;velocity_over_limit;error\n"
         "1.5;6,47;false;\n"
         "\"a;b\";12,49;true;\"строка 3: \"\"x\"\"\"\n"
         "\"two\nlines\";;;a,b\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::ostringstream out;
        const auto writer = makeCsvWriter(out, c.separator, c.mark);
        EXPECT_EQ(write(*writer, out, rows), c.expected);
    }
}

// A text a spreadsheet would take for a formula, blanks in front or not, stays text by a
// single quote in front;
// numbers, and texts that only hold such a character further on, stay as they are.
TEST(CsvWriterTest, TextsThatLookLikeFormulasGetASingleQuote) {
    const struct {
        std::string cell;
        std::string written;
    } cases[] = {
        {"=HYPERLINK(\"http://x\")", "\"'=HYPERLINK(\"\"http://x\"\")\""},
        {"+1+1", "'+1+1"},
        {"-2+3", "'-2+3"},
        {"@SUM(A1)", "'@SUM(A1)"},
        {"-", "'-"},
        {"=a;b", "\"'=a;b\""},
        {"-5", "-5"},
        {"+0,5", "+0,5"},
        {"-1e309", "-1e309"},
        {"a=b", "a=b"},
        {" =1", "' =1"},
        {"\t=cmd", "'\t=cmd"},
        {"  @SUM(A1)", "'  @SUM(A1)"},
        {" -5", " -5"},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cell);
        std::ostringstream out;
        const auto writer = makeCsvWriter(out, ';', ',');
        EXPECT_EQ(write(*writer, out, {{c.cell, "", "", c.cell}}),
                  "\xEF\xBB\xBFname;velocity;velocity_over_limit;error\n" + c.written + ";;;" + c.written +
                      "\n");
    }
    std::ostringstream out;
    const auto writer = makeCsvWriter(out, ',', '.');
    EXPECT_EQ(write(*writer, out, {{"a", "-5", "", ""}}),
              "\xEF\xBB\xBFname,velocity,velocity_over_limit,error\na,-5,,\n")
        << "number cells are never prefixed";
}

TEST(JsonWriterTest, WritesOneObjectPerRowWithEscapedStringsAndBooleans) {
    std::ostringstream out;
    const auto writer = makeJsonWriter(out);
    const std::string json = write(*writer, out,
                                   {{"Участок \"1\"\\", "6.47", "false", ""},
                                    {"tab\there\nnext\x01", "", "", "строка 3: неизвестный материал «x»"}});
    EXPECT_EQ(json,
              "[\n"
              "{\"name\": \"Участок \\\"1\\\"\\\\\", \"velocity\": \"6.47\", \"velocity_over_limit\": false, "
              "\"error\": \"\"},\n"
              "{\"name\": \"tab\\there\\nnext\\u0001\", \"velocity\": \"\", \"velocity_over_limit\": null, "
              "\"error\": \"строка 3: неизвестный материал «x»\"}\n"
              "]\n");
}

TEST(JsonWriterTest, NoRowsIsAnEmptyArray) {
    std::ostringstream out;
    const auto writer = makeJsonWriter(out);
    EXPECT_EQ(write(*writer, out, {}), "[]\n");
}

} // namespace
} // namespace gasline::tables
