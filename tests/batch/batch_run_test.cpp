#include "batch/batch_run.h"
#include "formula/number_text.h"
#include "shared/file_identity.h"
#include "shared/utf8_path.h"

#ifndef _WIN32
#include "../report/file_size_limit.h"
#endif

#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <set>
#include <sstream>

namespace gasline::batch {
namespace {

// Computed columns that follow the section's inputs in an obvious way, so that the tests
// see which row's values reached which output row.
class EchoColumns : public ResultColumns {
public:
    std::span<const ComputedColumn> columns() const& override { return kColumns; }
    bool compute(const SectionRow& row, std::vector<std::string>& cells) override {
        ++computed;
        if (row.category < 0) {
            cells = {"", "", "no category"};
            return false;
        }
        cells = {realToText(2 * row.flow), row.flow > 1000 ? "true" : "false", ""};
        return true;
    }
    int computed = 0;

private:
    static constexpr ComputedColumn kColumns[] = {{"doubled_flow", tables::CellKind::Number},
                                                  {"large", tables::CellKind::Flag},
                                                  {"error", tables::CellKind::Text}};
};

struct ToolRun {
    int status;
    std::string output;
    std::string errors;
    bool withCheck = false; // what the columns were made for
};

// Where the run's standard error goes, as main() finds it.
struct ErrorStream {
    bool isTerminal = false;
    std::uint64_t standardInputSize = 0;
};

ToolRun runWith(const std::vector<std::string>& arguments, std::istream& in, ErrorStream stream,
                std::optional<FileIdentity> standardInputFile) {
    std::ostringstream out;
    std::ostringstream err;
    // Every reading of the clock is a second later: long enough for the bar to appear.
    auto now = std::chrono::steady_clock::time_point{};
    bool withCheck = false;
    Environment environment{{in, out, err, stream.isTerminal, stream.standardInputSize,
                             [&now] { return now += std::chrono::seconds(1); }, standardInputFile},
                            [&withCheck](const CheckOptions& check) {
                                withCheck = check.enabled;
                                return std::make_unique<EchoColumns>();
                            }};
    const int status = runCommandLine(arguments, environment);
    return {status, out.str(), err.str(), withCheck};
}

ToolRun runWith(const std::vector<std::string>& arguments, const std::string& standardInput = "",
                ErrorStream stream = {}, std::optional<FileIdentity> standardInputFile = std::nullopt) {
    std::istringstream in(standardInput);
    return runWith(arguments, in, stream, standardInputFile);
}

constexpr std::string_view kBom = "\xEF\xBB\xBF";

TEST(BatchRunTest, EveryRowInOrderWithTheInputColumnsFirst) {
    const ToolRun run = runWith({}, "name;category;flow\nA;0;100,5\nB;3;2000\n");
    EXPECT_EQ(run.status, tables::kEveryRowComputed);
    EXPECT_EQ(run.errors, "");
    EXPECT_EQ(run.output, std::string(kBom) + "name;category;flow;doubled_flow;large;error\n"
                                              "A;0;100,5;201;false;\n"
                                              "B;3;2000;4000;true;\n");
}

TEST(BatchRunTest, BadRowsAreReportedInPlaceAndTheRunGoesOn) {
    const std::string table = "name,category,flow\n"
                              "ok,0,1\n"
                              "letter,0,1x\n"
                              "\n"
                              "short,0\n"
                              "unknown,9,1\n"
                              "failed,,1\n"
                              "last,1,3\n";
    const ToolRun run = runWith({"--format", "json"}, table);
    EXPECT_EQ(run.status, tables::kSomeRowFailed);
    EXPECT_EQ(run.errors, "");
    const auto row = [](const char* name, const char* category, const char* flow, const char* doubled,
                        const char* large, const char* error) {
        return std::string("{\"name\": \"") + name + "\", \"category\": \"" + category + "\", \"flow\": \"" +
               flow + "\", \"doubled_flow\": \"" + doubled + "\", \"large\": " + large + ", \"error\": \"" +
               error + "\"}";
    };
    EXPECT_EQ(run.output,
              "[\n" + row("ok", "0", "1", "2", "false", "") + ",\n" +
                  row("letter", "0", "1x", "", "null", "строка 3: в столбце flow не число «1x»") + ",\n" +
                  row("short", "0", "", "", "null", "строка 5: ячеек 2, а столбцов 3") + ",\n" +
                  row("unknown", "9", "1", "", "null", "строка 6: неизвестная категория сети «9»") + ",\n" +
                  // A calculation error names its line like a read error.
                  row("failed", "", "1", "", "null", "строка 7: no category") + ",\n" +
                  row("last", "1", "3", "6", "false", "") + "\n]\n");
}

TEST(BatchRunTest, CheckAsksForTheChecksColumnsAnywhereAmongTheOptions) {
    const struct {
        std::vector<std::string> arguments;
        bool withCheck;
    } cases[] = {
        {{}, false},
        {{"--check"}, true},
        {{"--format", "json", "--check", "-"}, true},
        {{"--", "-"}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.arguments));
        const ToolRun run = runWith(c.arguments, "flow,category\n1,0\n");
        EXPECT_EQ(run.status, tables::kEveryRowComputed);
        EXPECT_EQ(run.withCheck, c.withCheck);
    }
    EXPECT_EQ(runWith({"--", "--check"}).errors, "gasline-cli: --check: не удалось открыть файл\n");
}

TEST(BatchRunTest, UsageErrorsStopBeforeAnyOutput) {
    const auto missing =
        (std::filesystem::temp_directory_path() / "gasline-cli-test-no-such-file.csv").string();
    const struct {
        const char* name;
        std::vector<std::string> arguments;
        std::string input;
        std::string message;
    } cases[] = {
        {"unknown column",
         {},
         "name,flow,diametr\n1,2,3\n",
         "gasline-cli: заголовок: неизвестный столбец «diametr»\n"},
        {"empty input", {}, "", "gasline-cli: в таблице нет строки заголовка\n"},
        {"an xlsx or ods workbook",
         {},
         std::string("PK\x03\x04\x14\x00\x06\x00,;\n", 12),
         "gasline-cli: это книга Excel или OpenDocument (.xlsx, .ods), сохраните лист как CSV\n"},
        {"an xls workbook",
         {},
         "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1",
         "gasline-cli: это книга Excel 97–2003 (.xls), сохраните лист как CSV\n"},
        {"blank input", {}, "\n\n;;\n", "gasline-cli: в таблице нет строки заголовка\n"},
        {"missing file", {missing}, "", "gasline-cli: " + missing + ": не удалось открыть файл\n"},
        {"a folder",
         {std::filesystem::temp_directory_path().string()},
         "",
         "gasline-cli: " + std::filesystem::temp_directory_path().string() + ": это папка, а не таблица\n"},
        {"unknown option",
         {"--chek"},
         "",
         "gasline-cli: неизвестный параметр --chek\nСправка: gasline-cli --help\n"},
        {"bad format",
         {"--format=xml"},
         "",
         "gasline-cli: --format: ожидается csv или json\nСправка: gasline-cli --help\n"},
        {"format without value",
         {"--format"},
         "",
         "gasline-cli: --format: ожидается csv или json\nСправка: gasline-cli --help\n"},
        {"output without file",
         {"--output"},
         "",
         "gasline-cli: --output: не указан файл\nСправка: gasline-cli --help\n"},
        {"two inputs",
         {"a.csv", "b.csv"},
         "",
         "gasline-cli: лишний аргумент b.csv (вход — одна таблица)\nСправка: gasline-cli --help\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ToolRun run = runWith(c.arguments, c.input);
        EXPECT_EQ(run.status, tables::kUsageError);
        EXPECT_EQ(run.output, "");
        EXPECT_EQ(run.errors, c.message);
    }
}

// Tables saved from a Russian spreadsheet: Russian column names in any letter case, units
// after a comma or in brackets, semicolons. Fewer than four bytes are a table too.
TEST(BatchRunTest, ReadsRussianHeadersAndShortInputs) {
    const ToolRun run = runWith({}, "Участок;КАТЕГОРИЯ;Расход, нм3/ч\nA;0;100,5\n");
    EXPECT_EQ(run.status, tables::kEveryRowComputed);
    EXPECT_EQ(run.errors, "");
    EXPECT_EQ(run.output, std::string(kBom) + "Участок;КАТЕГОРИЯ;Расход, нм3/ч;doubled_flow;large;error\n"
                                              "A;0;100,5;201;false;\n");
    EXPECT_EQ(runWith({}, "flo").errors, "gasline-cli: заголовок: неизвестный столбец «flo»\n");
}

TEST(BatchRunTest, HelpGoesToStandardOutputInBothLanguages) {
    for (const char* option : {"--help", "-h"}) {
        SCOPED_TRACE(option);
        const ToolRun run = runWith({"--format", "json", option});
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.errors, "");
        EXPECT_EQ(run.output, helpText());
        EXPECT_NE(run.output.find("Использование: gasline-cli"), std::string::npos);
        EXPECT_NE(run.output.find("Usage: gasline-cli"), std::string::npos);
    }
}

// A file of the test's own, removed when it ends.
struct TemporaryFile {
    explicit TemporaryFile(const char* name) : path(std::filesystem::temp_directory_path() / name) {}
    ~TemporaryFile() { std::filesystem::remove(path); }
    std::string read() const {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    std::filesystem::path path;
};

TEST(BatchRunTest, ReadsAFileAndWritesTheOutputFile) {
    TemporaryFile input("gasline-cli-test-input.csv");
    TemporaryFile output("gasline-cli-test-output.json");
    { std::ofstream(input.path, std::ios::binary) << "flow;category\r\n7;0\r\n"; }
    const ToolRun run = runWith(
        {"--output=" + output.path.string(), "--format", "json", "--", input.path.string()}, "ignored");
    EXPECT_EQ(run.status, tables::kEveryRowComputed);
    EXPECT_EQ(run.output, "");
    EXPECT_EQ(output.read(), "[\n{\"flow\": \"7\", \"category\": \"0\", \"doubled_flow\": \"14\", \"large\": "
                             "false, \"error\": \"\"}\n]\n");
}

// The arguments reach the tool as UTF-8 on every system; a path read from them in the
// system's narrow code page would name another file on Windows.
TEST(BatchRunTest, ReadsAndWritesFilesNamedInCyrillic) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / pathFromUtf8("Участки за март");
    std::filesystem::create_directories(folder);
    const std::filesystem::path input = folder / pathFromUtf8("Сети.csv");
    const std::filesystem::path output = folder / pathFromUtf8("Результат.csv");
    { std::ofstream(input, std::ios::binary) << "flow,category\n7,0\n"; }
    const ToolRun run = runWith({utf8FromPath(input), "--output", utf8FromPath(output)});
    std::ifstream written(output, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(written), {}};
    written.close();
    std::filesystem::remove_all(folder);
    EXPECT_EQ(run.status, tables::kEveryRowComputed);
    EXPECT_EQ(run.errors, "");
    EXPECT_EQ(text, std::string(kBom) + "flow,category,doubled_flow,large,error\n7,0,14,false,\n");
}

TEST(BatchRunTest, OnATerminalTheBarShowsHowFarTheInputIsRead) {
    const std::string table = "flow;category\n7;0\n8;0\n";
    TemporaryFile input("gasline-cli-test-progress.csv");
    { std::ofstream(input.path, std::ios::binary) << table; }
    const struct {
        const char* name;
        std::vector<std::string> arguments;
        ErrorStream stream;
        std::string lastDrawing;
    } cases[] = {
        {"a file",
         {input.path.string()},
         {true, 0},
         "\r[##############################] 100 %  сечений: 2\n"},
        {"standard input redirected from a file",
         {},
         {true, table.size()},
         "\r[##############################] 100 %  сечений: 2\n"},
        {"standard input from a pipe", {"-"}, {true, 0}, "\rсечений: 2\n"},
        {"not a terminal", {input.path.string()}, {false, 0}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ToolRun run = runWith(c.arguments, table, c.stream);
        EXPECT_EQ(run.status, tables::kEveryRowComputed);
        EXPECT_TRUE(run.errors.ends_with(c.lastDrawing)) << run.errors;
        EXPECT_EQ(run.errors.empty(), c.lastDrawing.empty());
    }
}

TEST(BatchRunTest, TheOutputFileMustNotBeTheInput) {
    TemporaryFile input("gasline-cli-test-same.csv");
    const std::string table = "flow;category\n7;0\n";
    { std::ofstream(input.path, std::ios::binary) << table; }
    const std::string alias = (input.path.parent_path() / "." / input.path.filename()).string();
    const ToolRun run = runWith({input.path.string(), "--output", alias});
    EXPECT_EQ(run.status, tables::kUsageError);
    EXPECT_EQ(run.errors, "gasline-cli: " + alias + ": это файл входа\n");
    EXPECT_EQ(input.read(), table);
}

// Gives its bytes and then fails, as a disk with a bad sector does half-way through a file.
class FailingBuffer : public std::streambuf {
public:
    explicit FailingBuffer(std::string bytes) : bytes_(std::move(bytes)) {
        setg(bytes_.data(), bytes_.data(), bytes_.data() + bytes_.size());
    }

protected:
    int_type underflow() override { throw std::ios::failure("read error"); }

private:
    std::string bytes_;
};

std::set<std::string> namesIn(const std::filesystem::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

// Whatever stops the run, the output file of an earlier run stays byte for byte and nothing
// else is left in its folder; the message says why in Russian.
TEST(BatchRunTest, AnOutputThatCannotBeWrittenLeavesThePreviousFileAndNothingBeside) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "gasline-cli-test-outputs";
    const std::string previous = "the previous result\n";
    const std::string table = "flow,category\n7,0\n8,0\n";
    const struct {
        const char* name;
        // Prepares the case in `dir` and returns the output's name and standard input's file.
        std::function<std::pair<std::filesystem::path, std::optional<FileIdentity>>(
            const std::filesystem::path& dir)>
            prepare;
        std::string input;
        std::string message; // after "gasline-cli: OUTPUT: ", or the whole message after "gasline-cli: "
        bool namesTheOutput = true;
        bool failsReading = false;
    } cases[] = {
        {"a header that names no column",
         [](const auto& dir) {
             return std::pair{dir / "out.csv", std::nullopt};
         },
         "flow,categry\n7,0\n", "заголовок: неизвестный столбец «categry»", false},
        {"the output is standard input's file",
         [](const auto& dir) {
             return std::pair{dir / "out.csv", fileIdentity(dir / "out.csv")};
         },
         table, "это файл входа"},
        {"the folder does not exist",
         [](const auto& dir) {
             return std::pair{dir / "missing" / "out.csv", std::nullopt};
         },
         table, "не удалось создать файл: такой папки нет"},
        {"a folder has the output's name",
         [](const auto& dir) {
             std::filesystem::create_directory(dir / "folder.csv");
             return std::pair{dir / "folder.csv", std::nullopt};
         },
         table, "не удалось создать файл: под этим именем в папке уже есть папка"},
        {"reading fails half-way",
         [](const auto& dir) {
             return std::pair{dir / "out.csv", std::nullopt};
         },
         table, "не удалось дочитать вход", false, true},
#ifndef _WIN32
        {"the disk fills up half-way",
         [](const auto& dir) {
             return std::pair{dir / "out.csv", std::nullopt};
         },
         "flow,category\n" + std::string(3000, '7') + ",0\n7,0\n",
         "не удалось записать результат: файл больше, чем допускает диск"},
#endif
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        { std::ofstream(folder / "out.csv", std::ios::binary) << previous; }
        const auto [output, standardInputFile] = c.prepare(folder);
        const std::set<std::string> before = namesIn(folder);

        FailingBuffer failing(c.input);
        std::istream failingStream(&failing);
        std::istringstream whole(c.input);
        std::istream& in = c.failsReading ? failingStream : whole;
        ToolRun run;
        {
#ifndef _WIN32
            const testing::FileSizeLimit limit(2048);
#endif
            run = runWith({"--output", output.string()}, in, {}, standardInputFile);
        }
        EXPECT_EQ(run.status, tables::kUsageError);
        EXPECT_EQ(run.output, "");
        EXPECT_EQ(run.errors,
                  "gasline-cli: " + (c.namesTheOutput ? output.string() + ": " : "") + c.message + "\n");
        EXPECT_EQ(namesIn(folder), before);
        std::ifstream kept(folder / "out.csv", std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), previous);
    }
    std::filesystem::remove_all(folder);
}

TEST(BatchRunTest, AHeaderWithoutRowsGivesAHeaderWithoutRows) {
    const ToolRun run = runWith({"-"}, "flow,category\n");
    EXPECT_EQ(run.status, tables::kEveryRowComputed);
    EXPECT_EQ(run.output, std::string(kBom) + "flow,category,doubled_flow,large,error\n");
}

} // namespace
} // namespace gasline::batch
