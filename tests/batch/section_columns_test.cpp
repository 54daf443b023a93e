// The tool over the real section model: the page's known results for its start values, in
// both output forms and with the table's own decimal mark.
#include "batch/batch_run.h"
#include "batch/section_columns.h"
#include "shared/cp1251.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <vector>

namespace gasline::batch {
namespace {

std::string runOn(const std::string& table, tables::Format format, int& status, bool withCheck = false) {
    std::istringstream in(table);
    std::ostringstream out;
    std::ostringstream errors;
    tables::ProgressBar progress(errors, false, 0, [] { return std::chrono::steady_clock::time_point{}; });
    SectionColumns columns(withCheck);
    status = runTable(in, out, errors, format, columns, progress);
    EXPECT_EQ(errors.str(), "");
    return out.str();
}

TEST(SectionColumnsTest, TheStartValuesGiveThePagesKnownResults) {
    int status = -1;
    const std::string csv = runOn("name;category;material\n"
                                  "low steel;0;steel\n"
                                  "low pe;Сеть низкого давления;Полиэтилен\n"
                                  "high steel;3;Сталь\n"
                                  "no material;0;\n",
                                  tables::Format::Csv, status);
    EXPECT_EQ(status, tables::kSomeRowFailed);
    std::istringstream lines(csv);
    std::string line;
    std::getline(lines, line);
    EXPECT_EQ(line, "\xEF\xBB\xBFname;category;material;design_diameter;standard_diameter;velocity;"
                    "velocity_over_limit;reynolds;reynolds_over_100000;friction_factor;pressure_drop;"
                    "specific_loss;error");
    const char* expected[] = {
        "low steel;0;steel;200,64;250;6,47;false;111717,52;true;0,0175543383440179;43,4807;3,991131;",
        "low pe;Сеть низкого давления;Полиэтилен;188,2;180;12,49;true;155163,22;true;",
        "high steel;3;Сталь;39,91;40;77,81;true;698234,48;true;",
        "no material;0;;;;;;;;;;;",
    };
    for (const char* start : expected) {
        SCOPED_TRACE(start);
        ASSERT_TRUE(std::getline(lines, line));
        EXPECT_EQ(line.substr(0, std::string(start).size()), start);
    }
    EXPECT_NE(line.find_last_of(';'), line.size() - 1) << "the failed section names its failure";
    EXPECT_FALSE(std::getline(lines, line));
}

TEST(SectionColumnsTest, JsonCarriesTheSameTextsWithPointsAndBooleans) {
    int status = -1;
    const std::string json = runOn("category,material,allowable_loss\n0,pe,\n", tables::Format::Json, status);
    EXPECT_EQ(status, tables::kEveryRowComputed);
    EXPECT_EQ(
        json.substr(0, json.find("\"friction_factor\"")),
        "[\n{\"category\": \"0\", \"material\": \"pe\", \"allowable_loss\": \"\", \"design_diameter\": "
        "\"188.2\", \"standard_diameter\": \"180\", \"velocity\": \"12.49\", \"velocity_over_limit\": true, "
        "\"reynolds\": \"155163.22\", \"reynolds_over_100000\": true, ");
    EXPECT_NE(
        json.find(
            "\"pressure_drop\": \"210.017271\", \"specific_loss\": \"3.991131\", \"error\": \"\"}\n]\n"),
        std::string::npos);
}

TEST(SectionColumnsTest, AWindows1251TableComesOutAsUtf8) {
    int status = -1;
    const std::string csv =
        runOn(cp1251::fromUtf8("name;category;material\nВвод;Сеть низкого давления;Сталь\n"),
              tables::Format::Csv, status);
    EXPECT_EQ(status, tables::kEveryRowComputed);
    EXPECT_NE(csv.find("\nВвод;Сеть низкого давления;Сталь;200,64;250;6,47;"), std::string::npos) << csv;
}

// The check's figures follow the page's, in the check window's texts with the table's
// decimal mark: on the page's size, on the internal diameter the row gives, and none where
// the page found no size or the check cannot be made, which the error column then names.
TEST(SectionColumnsTest, TheCheckFollowsThePagesColumns) {
    int status = -1;
    const std::string csv = runOn("name;category;material;diameter\n"
                                  "low steel;0;steel;\n"
                                  "given diameter;0;steel;150\n"
                                  "low pe;0;pe;\n"
                                  "high steel;3;steel;\n"
                                  "zero diameter;0;steel;0\n"
                                  "negative diameter;0;steel;-5\n"
                                  "a diameter read as 0;0;steel;5e-324\n"
                                  "subnormal diameter;0;steel;1e-320\n"
                                  "a diameter giving a 250-digit loss;0;steel;1e-50\n"
                                  "no material;0;;\n",
                                  tables::Format::Csv, status, true);
    EXPECT_EQ(status, tables::kSomeRowFailed);
    std::istringstream lines(csv);
    std::string line;
    std::getline(lines, line);
    EXPECT_TRUE(line.ends_with(";specific_loss;error;sp_internal_diameter;sp_reynolds;sp_regime;"
                               "sp_friction_factor;sp_pressure_drop;sp_loss_used_percent;sp_velocity;"
                               "sp_velocity_limit;sp_design_diameter;sp_smallest_passing_size"))
        << line;
    const struct {
        const char* name;
        std::string pageEnd;             // the page's last columns, up to the check's
        std::vector<std::string> checks; // the check's columns whole, or pieces of them
        bool whole;
    } rows[] = {
        {"low steel",
         ";3,991131;;",
         {"250,0;113176,85;шероховатый;0,0195651;53,31;2,96;6,47;7;126,57;250"},
         true},
        {"given diameter", ";3,991131;;", {"150,0;", ";690,00;", ";17,98;7;126,57;250"}, false},
        {"low pe", ";3,991131;;", {"147,2;"}, false},
        {"high steel", ";;", {"40,0;", ";шероховатый;0,0248299;0,2011;", ";15;39,91;"}, false},
        {"zero diameter",
         ";3,991131;строка 6: Проверка по СП: Диаметр должен быть больше нуля;",
         {";;;;;;;;;"},
         true},
        {"negative diameter",
         ";3,991131;строка 7: Проверка по СП: Диаметр должен быть больше нуля;",
         {";;;;;;;;;"},
         true},
        {"a diameter read as 0",
         ";3,991131;строка 8: Проверка по СП: Диаметр должен быть больше нуля;",
         {";;;;;;;;;"},
         true},
        {"subnormal diameter",
         ";3,991131;строка 9: Проверка по СП: результаты проверки вне диапазона чисел: исходные данные "
         "слишком малы "
         "или "
         "велики;",
         {";;;;;;;;;"},
         true},
        {"a diameter giving a 250-digit loss",
         ";3,991131;строка 10: Проверка по СП: результаты проверки вне диапазона чисел: исходные данные "
         "слишком малы "
         "или "
         "велики;",
         {";;;;;;;;;"},
         true},
        {"no material", "", {";;;;;;;;;"}, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_TRUE(std::getline(lines, line));
        // The check's ten columns are the last ten cells of the line.
        std::size_t start = line.size();
        for (int separators = 0; separators < 10; ++separators) {
            start = line.rfind(';', start - 1);
        }
        const std::string page = line.substr(0, start + 1);
        const std::string check = line.substr(start + 1);
        EXPECT_TRUE(page.starts_with(std::string(row.name) + ";")) << page;
        EXPECT_TRUE(page.ends_with(row.pageEnd)) << page;
        for (const std::string& piece : row.checks) {
            if (row.whole) {
                EXPECT_EQ(check, piece);
            } else {
                EXPECT_NE(check.find(piece), std::string::npos) << check;
            }
        }
    }
    EXPECT_FALSE(std::getline(lines, line));
}

TEST(SectionColumnsTest, JsonCarriesTheChecksKeysWithPoints) {
    int status = -1;
    const std::string json = runOn("category,material\n0,steel\n", tables::Format::Json, status, true);
    EXPECT_EQ(status, tables::kEveryRowComputed);
    EXPECT_TRUE(json.ends_with(
        "\"error\": \"\", \"sp_internal_diameter\": \"250.0\", \"sp_reynolds\": \"113176.85\", "
        "\"sp_regime\": "
        "\"шероховатый\", \"sp_friction_factor\": \"0.0195651\", \"sp_pressure_drop\": \"53.31\", "
        "\"sp_loss_used_percent\": \"2.96\", \"sp_velocity\": \"6.47\", \"sp_velocity_limit\": \"7\", "
        "\"sp_design_diameter\": \"126.57\", \"sp_smallest_passing_size\": \"250\"}\n]\n"))
        << json;
}

// Inputs so small that a figure of the page comes out as 0 or as hundreds of digits are a
// row error naming the figure, with no results, instead of figures that look like a section.
TEST(SectionColumnsTest, FiguresOutOfRangeAreARowError) {
    const struct {
        const char* name;
        const char* row;
        const char* error;
    } cases[] = {
        {"the start values", "0;steel;0,72;41", ""},
        {"a length of 1e-300", "0;steel;0,72;1e-300",
         "Результат вне диапазона чисел: исходные данные слишком малы или велики (design_diameter «0»)"},
        {"a density of 1e-20", "0;steel;1e-20;41",
         "Результат вне диапазона чисел: исходные данные слишком малы или велики (pressure_drop «0»)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int status = -1;
        const std::string csv = runOn(std::string("category;material;density;length\n") + c.row + "\n",
                                      tables::Format::Csv, status, true);
        EXPECT_EQ(status, *c.error == '\0' ? tables::kEveryRowComputed : tables::kSomeRowFailed);
        const std::string line = csv.substr(csv.find('\n') + 1);
        if (*c.error != '\0') {
            // The error names the row's input line, as a read error does.
            EXPECT_EQ(line, std::string(c.row) + ";;;;;;;;;;строка 2: " + c.error + ";;;;;;;;;;\n");
        }
    }
}

// The help and the man page name every column the tool writes, so that neither falls behind
// when a column is added.
TEST(SectionColumnsTest, HelpAndManPageNameEveryOutputColumn) {
    std::ifstream manFile(GASLINE_CLI_MAN_PAGE);
    const std::string man{std::istreambuf_iterator<char>(manFile), {}};
    ASSERT_FALSE(man.empty());
    const std::string help(helpText());
    const SectionColumns withCheck(true);
    for (const ComputedColumn& column : withCheck.columns()) {
        SCOPED_TRACE(column.name);
        EXPECT_NE(help.find(column.name), std::string::npos);
        EXPECT_NE(man.find(column.name), std::string::npos);
    }
}

} // namespace
} // namespace gasline::batch
