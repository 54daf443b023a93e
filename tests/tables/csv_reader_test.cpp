#include "tables/csv_reader.h"

#include <gtest/gtest.h>
#include <sstream>

namespace gasline::tables {
namespace {

struct ReadRecord {
    std::size_t line;
    std::vector<std::string> cells;
    std::string problem;
};

std::vector<ReadRecord> readAll(const std::string& bytes, char* separator = nullptr) {
    std::istringstream in(bytes);
    CsvReader reader(in);
    std::vector<ReadRecord> records;
    Record record;
    while (reader.next(record)) {
        records.push_back({record.line, record.cells, record.problem});
    }
    if (separator != nullptr) {
        *separator = reader.separator();
    }
    EXPECT_EQ(reader.bytesRead(), bytes.size());
    return records;
}

struct ReaderCase {
    const char* name;
    std::string bytes;
    char separator;
    std::vector<ReadRecord> expected;
};

TEST(CsvReaderTest, SplitsRecordsByTheSeparatorOfTheFirstLine) {
    const ReaderCase cases[] = {
        {"commas", "a,b\n1,2\n", ',', {{1, {"a", "b"}, ""}, {2, {"1", "2"}, ""}}},
        {"semicolons with decimal commas",
         "a;b\n0,5;1,25\n",
         ';',
         {{1, {"a", "b"}, ""}, {2, {"0,5", "1,25"}, ""}}},
        {"more semicolons than commas", "a;b;c,d\n", ';', {{1, {"a", "b", "c,d"}, ""}}},
        // Russian headers put the unit after a comma: "Расход, нм3/ч;Длина, м".
        {"a semicolon outside quotes wins over more commas",
         "a, x;b, y, z\n",
         ';',
         {{1, {"a, x", "b, y, z"}, ""}}},
        {"CR LF line ends, no end at the last line",
         "a,b\r\n1,2\r\n3,4",
         ',',
         {{1, {"a", "b"}, ""}, {2, {"1", "2"}, ""}, {3, {"3", "4"}, ""}}},
        {"separators inside quotes do not count", "\"a;b;c\",d\n", ',', {{1, {"a;b;c", "d"}, ""}}},
        {"quoted cells with doubled quotes and empty cells",
         "a,b,c\n\"x \"\"y\"\"\",,\"\"\n",
         ',',
         {{1, {"a", "b", "c"}, ""}, {2, {"x \"y\"", "", ""}, ""}}},
        {"a quote inside a cell is text",
         "a,b\n5\"x,2\n",
         ',',
         {{1, {"a", "b"}, ""}, {2, {"5\"x", "2"}, ""}}},
        {"a quoted line break continues the record; line numbers count physical lines",
         "a,b\n\"one\r\ntwo\",2\n3,4\n",
         ',',
         {{1, {"a", "b"}, ""}, {2, {"one\ntwo", "2"}, ""}, {4, {"3", "4"}, ""}}},
        {"blank lines, spaces and rows of bare separators are passed over",
         "a;b\n\n;\n1;2\n \t; \n",
         ';',
         {{1, {"a", "b"}, ""}, {4, {"1", "2"}, ""}}},
        {"CR alone ends a line too, also beside CR LF and LF",
         "a,b\r1,2\r\r3,4\r\n5,6\n7,8\r",
         ',',
         {{1, {"a", "b"}, ""},
          {2, {"1", "2"}, ""},
          {4, {"3", "4"}, ""},
          {5, {"5", "6"}, ""},
          {6, {"7", "8"}, ""}}},
        {"a quoted line break of a CR-only file continues the record",
         "a,b\r\"one\rtwo\",2\r",
         ',',
         {{1, {"a", "b"}, ""}, {2, {"one\ntwo", "2"}, ""}}},
        {"text after a closing quote is a fault; blanks before the separator are not",
         "a,b\n\"ab\"cd,1\n\"ab\" ,2\n",
         ',',
         {{1, {"a", "b"}, ""},
          {2,
           {"abcd", "1"},
           "после закрывающей кавычки в ячейке идет текст (кавычку внутри ячейки пишут двумя: \"\")"},
          {3, {"ab ", "2"}, ""}}},
        {"a quote left open is a fault of its own line; the lines after it stay records",
         "a,b\n\"1,2\n3,4\n\n5,6",
         ',',
         {{1, {"a", "b"}, ""}, {2, {"1,2"}, "кавычка не закрыта"}, {3, {"3", "4"}, ""}, {5, {"5", "6"}, ""}}},
    };
    for (const ReaderCase& c : cases) {
        SCOPED_TRACE(c.name);
        char separator = 0;
        const auto records = readAll(c.bytes, &separator);
        EXPECT_EQ(separator, c.separator);
        ASSERT_EQ(records.size(), c.expected.size());
        for (std::size_t i = 0; i < records.size(); ++i) {
            EXPECT_EQ(records[i].line, c.expected[i].line) << "record " << i;
            EXPECT_EQ(records[i].cells, c.expected[i].cells) << "record " << i;
            EXPECT_EQ(records[i].problem, c.expected[i].problem) << "record " << i;
        }
    }
}

TEST(CsvReaderTest, AQuotedCellEndsWithinAHundredLinesOrIsAFault) {
    const auto table = [](std::size_t cellLines) {
        std::string text = "name,flow\n\"first line";
        for (std::size_t i = 1; i < cellLines; ++i) {
            text += "\nmore";
        }
        return text + "\",1\n2,3\n";
    };
    const auto within = readAll(table(CsvReader::kMaxCellLines + 1));
    ASSERT_EQ(within.size(), 3u);
    EXPECT_EQ(within[1].problem, "");
    EXPECT_EQ(within[1].cells.size(), 2u);
    EXPECT_EQ(within[2].line, CsvReader::kMaxCellLines + 3);

    const auto beyond = readAll(table(CsvReader::kMaxCellLines + 2));
    ASSERT_EQ(beyond.size(), 1 + 1 + CsvReader::kMaxCellLines + 1 + 1);
    EXPECT_EQ(beyond[1].problem, "кавычка не закрыта");
    EXPECT_EQ(beyond[1].cells, std::vector<std::string>{"first line"});
    EXPECT_EQ(beyond[2].line, 3u);
    EXPECT_EQ(beyond[2].cells, std::vector<std::string>{"more"});
    EXPECT_EQ(beyond.back().cells, (std::vector<std::string>{"2", "3"}));
}

// A line past the length limit, or a row past the cell limit, is a fault of its own record,
// of which only so much is kept; the records after it are read as usual.
TEST(CsvReaderTest, OverlongLinesAndRowsOfTooManyCellsAreFaultsOfTheirOwnRecord) {
    const std::string longest(LineReader::kMaxLineBytes, 'x');
    const auto cellsOf = [](std::size_t count) {
        std::string row = "x";
        for (std::size_t i = 1; i < count; ++i) {
            row += ",x";
        }
        return row;
    };
    const struct {
        const char* name;
        std::string row;
        std::string problem;
        std::size_t cells;
    } cases[] = {
        {"a line as long as the limit", longest, "", 1},
        {"one byte more", longest + "x", "строка длиннее 65536 байт", 1},
        {"a line of separators", std::string(3 * LineReader::kMaxLineBytes, ','), "строка длиннее 65536 байт",
         CsvReader::kMaxCells},
        {"as many cells as the limit", cellsOf(CsvReader::kMaxCells), "", CsvReader::kMaxCells},
        {"one cell more", cellsOf(CsvReader::kMaxCells + 1), "в строке больше 1000 ячеек",
         CsvReader::kMaxCells},
        {"a quoted cell that goes on past the limit", "\"" + longest + "\"", "строка длиннее 65536 байт", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto records = readAll("a,b\n" + c.row + "\r\n1,2\n");
        ASSERT_EQ(records.size(), 3u);
        EXPECT_EQ(records[1].line, 2u);
        EXPECT_EQ(records[1].problem, c.problem);
        EXPECT_EQ(records[1].cells.size(), c.cells);
        EXPECT_LE(records[1].cells.front().size(), LineReader::kMaxLineBytes);
        EXPECT_EQ(records[2].line, 3u);
        EXPECT_EQ(records[2].cells, (std::vector<std::string>{"1", "2"}));
    }
}

struct EncodingCase {
    const char* name;
    std::string bytes;
    std::vector<std::vector<std::string>> cells;
    std::vector<std::string> problems;
};

TEST(CsvReaderTest, DetectsTheEncodingAndDeliversUtf8) {
    const std::string steelUtf8 = "Сталь";
    const std::string steel1251 = "\xD1\xF2\xE0\xEB\xFC";
    const EncodingCase cases[] = {
        {"UTF-8", "material\n" + steelUtf8 + "\n", {{"material"}, {steelUtf8}}, {"", ""}},
        {"UTF-8 with a byte-order mark",
         "\xEF\xBB\xBFmaterial\n" + steelUtf8 + "\n",
         {{"material"}, {steelUtf8}},
         {"", ""}},
        {"Windows-1251", "material\n" + steel1251 + "\n", {{"material"}, {steelUtf8}}, {"", ""}},
        {"Windows-1251 decided on a later line, ASCII lines before it",
         "material\nsteel\n" + steel1251 + "\n",
         {{"material"}, {"steel"}, {steelUtf8}},
         {"", "", ""}},
        {"a line that breaks UTF-8 after UTF-8 was decided is marked, not dropped",
         "material\n" + steelUtf8 + "\nx\xFFy\n" + steelUtf8 + "\n",
         {{"material"}, {steelUtf8}, {"x?y"}, {steelUtf8}},
         {"", "", "текст не в кодировке UTF-8", ""}},
        {"a UTF-8 line in a file taken as Windows-1251 is marked and read as UTF-8",
         "material\n" + steel1251 + "\n" + steelUtf8 + "\n" + steel1251 + "\n",
         {{"material"}, {steelUtf8}, {steelUtf8}, {steelUtf8}},
         {"", "", "строка в кодировке UTF-8, а файл прочитан как Windows-1251", ""}},
        {"a byte-order mark decides UTF-8 at once",
         "\xEF\xBB\xBFmaterial\n" + steel1251 + "\n",
         {{"material"}, {"?????"}},
         {"", "текст не в кодировке UTF-8"}},
    };
    for (const EncodingCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto records = readAll(c.bytes);
        ASSERT_EQ(records.size(), c.cells.size());
        for (std::size_t i = 0; i < records.size(); ++i) {
            EXPECT_EQ(records[i].cells, c.cells[i]) << "record " << i;
            EXPECT_EQ(records[i].problem, c.problems[i]) << "record " << i;
        }
    }
}

TEST(Utf8Test, RejectsMalformedSequences) {
    const struct {
        const char* name;
        std::string text;
        bool valid;
    } cases[] = {
        {"ASCII", "abc", true},
        {"Cyrillic", "Полиэтилен", true},
        {"four bytes", "\xF0\x9F\x98\x80", true},
        {"lone continuation byte", "\x80", false},
        {"truncated sequence", "\xD0", false},
        {"overlong slash", "\xC0\xAF", false},
        {"overlong three bytes", "\xE0\x80\xAF", false},
        {"surrogate", "\xED\xA0\x80", false},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", false},
        {"Windows-1251 Cyrillic", "\xCF\xEE\xEB", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(isValidUtf8(c.text), c.valid);
    }
}

} // namespace
} // namespace gasline::tables
