// The tool with catalogues: `gasline-cli catalogue`, the check weighing catalogue sizes
// (built-in or a file of one's own), and the allowance column.
#include "batch/batch_run.h"
#include "support/tool_run.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace gasline::batch {
namespace {

using testing::ToolRun;

ToolRun run(const std::vector<std::string>& arguments, const std::string& standardInput = "") {
    return testing::runTool(runCommandLine, arguments, standardInput);
}

std::vector<std::string> cellsOf(const std::string& line) {
    std::vector<std::string> cells;
    std::istringstream in(line);
    for (std::string cell; std::getline(in, cell, ',');) {
        cells.push_back(cell);
    }
    return cells;
}

// The cells from column `from` up to, not including, column `to` (to the end when empty), one
// text joined with commas per section.
std::vector<std::string> columns(const std::string& csv, const std::string& from,
                                 const std::string& to = "") {
    std::istringstream lines(csv);
    std::string line;
    std::getline(lines, line);
    const std::vector<std::string> header = cellsOf(line);
    const auto begin = std::find(header.begin(), header.end(), from) - header.begin();
    const auto end = to.empty() ? static_cast<std::ptrdiff_t>(header.size())
                                : std::find(header.begin(), header.end(), to) - header.begin();
    std::vector<std::string> rows;
    while (std::getline(lines, line)) {
        const std::vector<std::string> cells = cellsOf(line + ",");
        std::string joined;
        for (auto i = begin; i < end && i < static_cast<std::ptrdiff_t>(cells.size()); ++i) {
            joined += (i == begin ? "" : ",") + cells[static_cast<std::size_t>(i)];
        }
        rows.push_back(joined);
    }
    return rows;
}

std::vector<std::string> checkCells(const std::string& csv) {
    return columns(csv, "sp_internal_diameter");
}

class TemporaryFile {
public:
    explicit TemporaryFile(const std::string& text)
        : path_(std::filesystem::temp_directory_path() /
                ("gasline-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
                 "-" + std::to_string(++count_) + ".csv")) {
        std::ofstream(path_, std::ios::binary) << text;
    }
    ~TemporaryFile() { std::filesystem::remove(path_); }
    std::string path() const { return path_.string(); }

private:
    // Two files of one test live side by side.
    static inline int count_ = 0;
    std::filesystem::path path_;
};

TEST(CatalogueCommand, PrintsTheCatalogueOfAMaterialAsCsv) {
    const ToolRun vgp = run({"catalogue", "steel-vgp"});
    EXPECT_EQ(vgp.status, tables::kEveryRowComputed);
    EXPECT_EQ(vgp.errors, "");
    EXPECT_EQ(vgp.output, "material,size,outer_diameter,wall,internal_diameter,standard\n"
                          "steel-vgp,15,21.3,2.8,15.7,ГОСТ 3262-75\n"
                          "steel-vgp,20,26.8,2.8,21.2,ГОСТ 3262-75\n"
                          "steel-vgp,25,33.5,3.2,27.1,ГОСТ 3262-75\n"
                          "steel-vgp,32,42.3,3.2,35.9,ГОСТ 3262-75\n"
                          "steel-vgp,40,48.0,3.5,41.0,ГОСТ 3262-75\n"
                          "steel-vgp,50,60.0,3.5,53.0,ГОСТ 3262-75\n");
    const ToolRun all = run({"catalogue"});
    EXPECT_EQ(std::count(all.output.begin(), all.output.end(), '\n'), 1 + 12 + 6 + 15 + 9);

    const ToolRun unknown = run({"catalogue", "copper"});
    EXPECT_EQ(unknown.status, tables::kUsageError);
    EXPECT_EQ(unknown.output, "");
    EXPECT_NE(unknown.errors.find("неизвестный материал «copper»"), std::string::npos);
}

TEST(CatalogueCommand, PrintsOnesOwnCatalogueOrNamesItsBadRows) {
    const TemporaryFile own("material;size;outer_diameter;wall\nsteel;45x3;45;3\n");
    const ToolRun good = run({"catalogue", "--catalogue", own.path()});
    EXPECT_EQ(good.status, tables::kEveryRowComputed);
    EXPECT_EQ(good.output, "material,size,outer_diameter,wall,internal_diameter,standard\n"
                           "steel,45x3,45.0,3.0,39.0,\n");

    const TemporaryFile bad("material,size,outer_diameter,wall\nsteel,45x3,45,3\nsteel,45x30,45,30\n");
    const ToolRun refused = run({"catalogue", "--catalogue=" + bad.path()});
    EXPECT_EQ(refused.status, tables::kUsageError);
    EXPECT_EQ(refused.output, "");
    EXPECT_NE(refused.errors.find("строка 3: стенка 30 мм"), std::string::npos) << refused.errors;
}

// A steel section at the page's start values: the page computes on its series size 250 mm;
// the catalogue's 273x7.0 is 259 mm inside, and by hand (README, "The check on real pipes")
// Re = 1144/(9π·25.9·14.3·10⁻⁶) = 109244.06, Re·n/d = 42.18 ≥ 23, rough,
// λ = 0.11·(0.01/25.9 + 68/109244.06)^0.25 = 0.0196028, ΔP = 626.1·λ·1144²·0.72·45.1/25.9⁵
// = 44.75 Pa, v = 6.03 m/s: the smallest catalogue pipe within 7 m/s.
TEST(CheckSizes, TheCatalogueNamesTheSmallestPassingRealPipe) {
    const std::string table = "category,material,diameter\n0,steel,\n0,steel,259\n";
    const ToolRun series = run({"--check"}, table);
    ASSERT_EQ(series.status, tables::kEveryRowComputed) << series.errors;
    EXPECT_EQ(checkCells(series.output)[0],
              "250.0,113176.85,шероховатый,0.0195651,53.31,2.96,6.47,7,126.57,250");

    const ToolRun catalogue = run({"--check", "--sizes", "steel"}, table);
    ASSERT_EQ(catalogue.status, tables::kEveryRowComputed) << catalogue.errors;
    const std::vector<std::string> cells = checkCells(catalogue.output);
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_EQ(cells[0], "250.0,113176.85,шероховатый,0.0195651,53.31,2.96,6.47,7,126.57,273x7.0");
    EXPECT_EQ(cells[1], "259.0,109244.06,шероховатый,0.0196028,44.75,2.49,6.03,7,126.57,273x7.0");

    // Indoor pipes of ГОСТ 3262 end at 50 mm: none of them carries 1144 nm3/h within 7 m/s.
    const ToolRun indoor = run({"--check", "--sizes", "steel-vgp"}, table);
    EXPECT_EQ(columns(indoor.output, "sp_smallest_passing_size")[0], "нет в каталоге");
}

TEST(CheckSizes, OnesOwnFileAndItsErrors) {
    const TemporaryFile own("material,size,outer_diameter,wall\nsteel,273x8,273,8\nsteel,325x8,325,8\n");
    const ToolRun computed = run({"--check", "--sizes", own.path()}, "category,material\n0,steel\n");
    ASSERT_EQ(computed.status, tables::kEveryRowComputed) << computed.errors;
    EXPECT_EQ(columns(computed.output, "sp_smallest_passing_size")[0], "273x8");

    const ToolRun missing = run({"--check", "--sizes", own.path() + ".none"}, "category,material\n0,steel\n");
    EXPECT_EQ(missing.status, tables::kUsageError);
    EXPECT_EQ(missing.output, "");
    const ToolRun withoutCheck = run({"--sizes", "steel"}, "category,material\n0,steel\n");
    EXPECT_EQ(withoutCheck.status, tables::kUsageError);
}

TEST(AllowanceColumn, ScalesTheCheckedDropWithTheDesignLength) {
    const ToolRun run_ = run({"--check"}, "category,material,diameter,allowance\n"
                                          "0,steel,259,\n"
                                          "0,steel,259,0\n"
                                          "0,steel,259,50\n");
    ASSERT_EQ(run_.status, tables::kEveryRowComputed) << run_.errors;
    EXPECT_EQ(columns(run_.output, "sp_pressure_drop", "sp_loss_used_percent"),
              (std::vector<std::string>{"44.75", "40.68", "61.03"}));
    // Only the check reads the allowance: the page's columns stay as they are.
    const std::vector<std::string> page = columns(run_.output, "design_diameter", "sp_internal_diameter");
    EXPECT_EQ(page[1], page[0]);
    EXPECT_EQ(page[2], page[0]);
}

} // namespace
} // namespace gasline::batch
