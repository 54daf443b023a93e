// gasline-cli network as its users run it: a table or a project in, the sections' results
// out, the exit status telling whether the network holds.
#include "network_files/network_command.h"
#include "network_files/network_output.h"
#include "support/tool_run.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <set>
#include <sstream>

namespace gasline::network {
namespace {

using testing::ToolRun;

ToolRun run(const std::vector<std::string>& arguments, const std::string& standardInput = "",
            std::optional<FileIdentity> standardInputFile = std::nullopt) {
    return testing::runTool(runNetworkCommand, arguments, standardInput, standardInputFile);
}

std::filesystem::path temporaryPath(const std::string& name) {
    return std::filesystem::temp_directory_path() /
           ("gasline-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
            name);
}

std::string fileText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A yard network: a regulator feeding a street with two houses and a boiler room.
const std::string kYard = "section,from,to,length,load,path_load\n"
                          "1,ГРП,A,120,,10\n"
                          "2,A,дом 1,30,25\n"
                          "3,A,B,60,\n"
                          "4,B,дом 2,25,18\n"
                          "5,B,котельная,15,140\n";

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> all;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        all.push_back(line);
    }
    return all;
}

TEST(NetworkCommand, ExitStatusSaysWhetherTheNetworkHolds) {
    struct Case {
        std::vector<std::string> arguments;
        std::string input;
        int status;
        std::string error; // a part of the message on standard error
    };
    const Case cases[] = {
        {{}, kYard, 0, ""},
        // 0.01 daPa for the whole yard: no pipe of the catalogue is wide enough.
        {{"--allowable-loss", "0.01"}, kYard, 1, ""},
        {{"--pressure", "medium-high", "--allowable-loss", "0.05"}, kYard, 2, "давлени"},
        {{}, kYard + "6,дом 2,A,10,\n", 2, "строка 7:"},
        {{}, "section,from,to\n1,a,b\n", 2, "нет столбца length"},
        {{"--format", "xml"}, kYard, 2, "--format"},
        {{"--density"}, kYard, 2, "нет значения"},
        {{"--catalogue", "/nonexistent/catalogue.csv"}, kYard, 2, "не удалось открыть каталог"},
        {{"one.csv", "two.csv"}, "", 2, "вход уже указан"},
    };
    for (const Case& c : cases) {
        const ToolRun result = run(c.arguments, c.input);
        EXPECT_EQ(result.status, c.status) << result.errors;
        if (!c.error.empty()) {
            EXPECT_NE(result.errors.find(c.error), std::string::npos) << result.errors;
        }
        if (c.status == 2) {
            EXPECT_TRUE(result.output.empty()) << result.output;
        }
    }
}

TEST(NetworkCommand, WritesTheInputColumnsThenTheResultsPerSection) {
    const ToolRun result = run({}, kYard);
    ASSERT_EQ(result.status, 0) << result.errors;
    const std::vector<std::string> table = lines(result.output);
    ASSERT_EQ(table.size(), 6U);
    EXPECT_EQ(
        table[0],
        "\xEF\xBB\xBF"
        "section,from,to,length,load,path_load,allowance_percent,design_length,transit_flow,design_flow,"
        "chosen_size,"
        "internal_diameter,velocity,velocity_limit,reynolds,regime,friction_factor,drop,head,"
        "specific_loss,end_pressure,end_loss,budget_used_percent,status,error");
    // The head section carries everything beyond it and half its own path load.
    EXPECT_EQ(table[1].rfind("1,ГРП,A,120,,10,10,132.00,183,188,", 0), 0U) << table[1];
    for (std::size_t i = 1; i < table.size(); ++i) {
        EXPECT_NE(table[i].find(",ok,"), std::string::npos) << table[i];
    }
}

// A result column is one row of its table: the CSV header and every JSON section carry each
// row's key after the input's columns, in the table's order, and nothing else but, last in
// JSON, whether the section takes flats by simultaneity.
TEST(NetworkCommand, EveryResultColumnIsWrittenInTheOrderOfItsTable) {
    std::vector<std::string> expected{"section", "from", "to", "length", "load", "path_load"};
    for (const ResultColumnRow& column : resultColumns()) {
        expected.emplace_back(column.key);
    }
    const ToolRun csv = run({"--source", "ГРП"}, kYard);
    ASSERT_EQ(csv.status, 0) << csv.errors;
    std::vector<std::string> header;
    std::istringstream headerLine(lines(csv.output).front().substr(3)); // past the byte-order mark
    for (std::string name; std::getline(headerLine, name, ',');) {
        header.push_back(name);
    }
    EXPECT_EQ(header, expected);

    expected.emplace_back("simultaneous");
    const ToolRun json = run({"--format=json", "--source", "ГРП"}, kYard);
    ASSERT_EQ(json.status, 0) << json.errors;
    const std::size_t first = json.output.find("{\"section\": \"1\"");
    ASSERT_NE(first, std::string::npos) << json.output;
    const std::string section = json.output.substr(first, json.output.find('}', first) - first);
    std::vector<std::string> keys; // no value of this network holds the text ":
    for (std::size_t at = 0; (at = section.find("\": ", at)) != std::string::npos; at += 3) {
        const std::size_t open = section.rfind('"', at - 1);
        keys.push_back(section.substr(open + 1, at - open - 1));
    }
    EXPECT_EQ(keys, expected) << section;
}

TEST(NetworkCommand, JsonHoldsTheSettingsSectionsAndEnds) {
    const ToolRun result = run({"--format=json", "--source", "ГРП"}, kYard);
    ASSERT_EQ(result.status, 0) << result.errors;
    EXPECT_EQ(result.output.rfind("{\"settings\": {\"pressure\": \"low\", \"allowable_loss\": 120,", 0), 0U)
        << result.output;
    EXPECT_NE(result.output.find("\"source\": \"ГРП\", \"catalogue\": \"built-in\"}"), std::string::npos);
    EXPECT_NE(result.output.find("\"sections\": [\n{\"section\": \"1\""), std::string::npos);
    EXPECT_NE(result.output.find("\"ends\": [\n{\"node\": \"дом 1\""), std::string::npos);
    EXPECT_NE(result.output.find("{\"node\": \"котельная\""), std::string::npos);

    // The size given and the size taken are two keys of their own.
    const ToolRun given =
        run({"--format", "json"}, "section,from,to,length,load,size\n1,ГРП,A,100,10,57x3.0\n");
    ASSERT_EQ(given.status, 0) << given.errors;
    EXPECT_NE(given.output.find("\"size\": \"57x3.0\", \"allowance_percent\""), std::string::npos)
        << given.output;
    EXPECT_NE(given.output.find("\"chosen_size\": \"57x3.0\""), std::string::npos) << given.output;
}

TEST(NetworkCommand, SavesATableAsAProjectThatComputesTheSame) {
    const std::filesystem::path project = temporaryPath("yard.gasline");
    const ToolRun fromTable = run({"--density", "0.7", "--save", project.string()}, kYard);
    ASSERT_EQ(fromTable.status, 0) << fromTable.errors;
    const ToolRun fromProject = run({project.string()});
    ASSERT_EQ(fromProject.status, 0) << fromProject.errors;
    const std::vector<std::string> a = lines(fromTable.output);
    const std::vector<std::string> b = lines(fromProject.output);
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 1; i < a.size(); ++i) {
        // Table rows have 6 input cells, project rows all 12: compare from the results on.
        const auto after = [](const std::string& line, int cells) {
            std::size_t at = 0;
            for (int c = 0; c < cells; ++c) {
                at = line.find(',', at) + 1;
            }
            return line.substr(at);
        };
        EXPECT_EQ(after(a[i], 6), after(b[i], 12));
    }
    // Options given with a project override its settings.
    const ToolRun lighter = run({project.string(), "--density", "0.73"});
    EXPECT_NE(lines(lighter.output)[1], b[1]);

    // A broken project is refused, and the project --save names is left as it was.
    const std::filesystem::path broken = temporaryPath("broken.gasline");
    std::ofstream(broken, std::ios::binary)
        << "{\"format\": \"gasline-project\", \"version\": 1, \"sections\": [";
    const std::string before = fileText(project);
    const ToolRun refused = run({broken.string(), "--save", project.string()});
    EXPECT_EQ(refused.status, 2);
    EXPECT_NE(refused.errors.find("файл обрывается"), std::string::npos) << refused.errors;
    EXPECT_EQ(fileText(project), before);
    std::filesystem::remove(project);
    std::filesystem::remove(broken);
}

TEST(NetworkCommand, OutputNeverReplacesTheInput) {
    const std::filesystem::path table = temporaryPath("yard.csv");
    std::ofstream(table, std::ios::binary) << kYard;
    const ToolRun result = run({table.string(), "--output", table.string()});
    EXPECT_EQ(result.status, 2);
    EXPECT_NE(result.errors.find("это файл входа"), std::string::npos) << result.errors;
    EXPECT_EQ(fileText(table), kYard);
    std::filesystem::remove(table);
}

// Every file the run writes is refused, before anything is written, when it is a file the
// run reads or one it writes under another option, whatever names they go by. In `dir`:
// the table v.csv and the catalogue cat.csv; new.csv does not exist.
TEST(NetworkCommand, WritesNoFileItReadsOrWritesTwice) {
    namespace fs = std::filesystem;
    const fs::path dir = temporaryPath("files");
    const auto in = [&dir](const char* name) { return (dir / name).string(); };
    const struct {
        const char* name;
        std::vector<std::string> arguments;
        const char* standardInputFrom; // the file standard input is redirected from, if any
        std::string error;
    } cases[] = {
        {"project over the table", {in("v.csv"), "--save", in("v.csv")}, nullptr, "v.csv: это файл входа"},
        {"project over standard input's file", {"--save", in("v.csv")}, "v.csv", "v.csv: это файл входа"},
        {"output and project one new file",
         {in("v.csv"), "--output", in("new.csv"), "--save", in("./new.csv")},
         nullptr,
         "new.csv: это файл результата (--output)"},
        {"output over the catalogue",
         {in("v.csv"), "--catalogue", in("cat.csv"), "--output", in("cat.csv")},
         nullptr,
         "cat.csv: это файл каталога (--catalogue)"},
        {"project over the catalogue",
         {in("v.csv"), "--catalogue", in("cat.csv"), "--save", in("cat.csv")},
         nullptr,
         "cat.csv: это файл каталога (--catalogue)"},
#ifndef _WIN32
        {"output through a link to the table",
         {in("v.csv"), "--output", in("link.csv")},
         nullptr,
         "link.csv: это файл входа"},
        {"project through a link to a new file",
         {in("v.csv"), "--output", in("new.csv"), "--save", in("dangling")},
         nullptr,
         "dangling: это файл результата (--output)"},
#endif
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir);
        fs::create_directories(dir);
        std::ofstream(dir / "v.csv", std::ios::binary) << kYard;
        std::ofstream(dir / "cat.csv", std::ios::binary) << "catalogue";
#ifndef _WIN32
        fs::create_symlink("v.csv", dir / "link.csv");
        fs::create_symlink("new.csv", dir / "dangling");
#endif
        std::set<std::string> before;
        for (const fs::directory_entry& entry : fs::directory_iterator(dir)) {
            before.insert(entry.path().filename().string());
        }
        const ToolRun result = c.standardInputFrom != nullptr
                                   ? run(c.arguments, kYard, fileIdentity(dir / c.standardInputFrom))
                                   : run(c.arguments);
        EXPECT_EQ(result.status, 2);
        EXPECT_NE(result.errors.find(c.error), std::string::npos) << result.errors;
        EXPECT_TRUE(result.output.empty());
        std::set<std::string> after;
        for (const fs::directory_entry& entry : fs::directory_iterator(dir)) {
            after.insert(entry.path().filename().string());
        }
        EXPECT_EQ(after, before);
        EXPECT_EQ(fileText(dir / "v.csv"), kYard);
        EXPECT_EQ(fileText(dir / "cat.csv"), "catalogue");
    }
    fs::remove_all(dir);
}

// A run that fails to write its result leaves no project: the project comes after it.
TEST(NetworkCommand, SavesTheProjectOnlyAfterTheResult) {
    const std::filesystem::path project = temporaryPath("yard.gasline");
    std::filesystem::remove(project);
    const ToolRun result = run(
        {"--output", temporaryPath("missing-folder/out.csv").string(), "--save", project.string()}, kYard);
    EXPECT_EQ(result.status, 2);
    EXPECT_NE(result.errors.find("такой папки нет"), std::string::npos) << result.errors;
    EXPECT_FALSE(std::filesystem::exists(project));
}

// Names from the input or the command line reach the terminal escaped in every message:
// a control sequence in a node's name must not act on it.
TEST(NetworkCommand, MessagesShowControlCharactersEscaped) {
    const struct {
        const char* name;
        std::vector<std::string> arguments;
        std::string input;
        std::string shown; // a part of the message
    } cases[] = {
        {"the network's own error", {}, kYard + "6,\x1b[2J,\x1b[2J,10,\n", "узле «\\x1b[2J»"},
        {"a source named on the command line",
         {"--source", "\xC2\x9B"
                      "2J"},
         kYard,
         "источника «\\u009b2J»"},
        {"a project that cannot be saved",
         {"--save", "/nonexistent/\x1b]0;t\x07.gasline"},
         kYard,
         "/nonexistent/\\x1b]0;t\\x07.gasline: не удалось сохранить проект"},
        {"a bad option value", {"--density\x1b", "1"}, kYard, "«--density\\x1b»"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ToolRun result = run(c.arguments, c.input);
        EXPECT_EQ(result.status, 2);
        EXPECT_NE(result.errors.find(c.shown), std::string::npos) << result.errors;
        EXPECT_TRUE(result.output.empty()) << result.output;
        for (std::size_t i = 0; i < result.errors.size(); ++i) {
            const auto byte = static_cast<unsigned char>(result.errors[i]);
            EXPECT_TRUE(byte >= 0x20 || byte == '\n') << i;
            EXPECT_FALSE(byte == 0xC2 && static_cast<unsigned char>(result.errors[i + 1]) < 0xA0) << i;
        }
    }
}

TEST(NetworkCommand, HelpAndManPageNameEveryResultColumn) {
    std::ifstream manFile(GASLINE_CLI_MAN_PAGE);
    const std::string man{std::istreambuf_iterator<char>(manFile), {}};
    ASSERT_FALSE(man.empty());
    const ToolRun help = run({"--help"});
    EXPECT_EQ(help.status, 0);
    for (const ResultColumnRow& column : resultColumns()) {
        SCOPED_TRACE(column.key);
        EXPECT_NE(help.output.find(column.key), std::string::npos);
        EXPECT_NE(man.find(column.key), std::string::npos);
    }
}

// A street with a service inlet to a house of 10 flats, their appliance set and its table.
struct Dwellings {
    std::filesystem::path consumers = temporaryPath("consumers.csv");
    std::filesystem::path simultaneity = temporaryPath("simultaneity.csv");
    const std::string sections = "section,from,to,length,part\n"
                                 "1,ГРП,A,50,\n"
                                 "2,A,дом,10,service\n";

    Dwellings() {
        std::ofstream(consumers, std::ios::binary)
            << "Узел;Вид;Количество;Набор;Расход\nдом;квартиры;10;plate;1,2\n";
        std::ofstream(simultaneity, std::ios::binary) << "flats,plate\n1,1\n5,0.5\n10,0.254\n20,0.235\n";
    }
    ~Dwellings() {
        std::filesystem::remove(consumers);
        std::filesystem::remove(simultaneity);
    }
};

// The figure of `key` in the JSON row that begins with `row`.
double jsonFigure(const std::string& output, const std::string& row, const std::string& key) {
    const std::size_t at = output.find(row);
    const std::size_t value = output.find("\"" + key + "\": \"", at);
    if (at == std::string::npos || value == std::string::npos || value > output.find('\n', at)) {
        ADD_FAILURE() << "no " << key << " in " << row;
        return 0;
    }
    return std::stod(output.substr(value + key.size() + 5));
}

// The service inlet carries its 10 flats at the table's coefficient for 10: 0.254 × 1.2 × 10;
// saved, the project carries the consumers and the table and computes the same.
TEST(NetworkCommand, FlatsAreCountedByTheCoefficientOfSimultaneity) {
    const Dwellings d;
    const std::filesystem::path project = temporaryPath("flats.gasline");
    const ToolRun result = run({"--format=json", "--consumers", d.consumers.string(), "--simultaneity",
                                d.simultaneity.string(), "--save", project.string()},
                               d.sections);
    ASSERT_EQ(result.status, 0) << result.errors;
    EXPECT_NEAR(jsonFigure(result.output, "{\"section\": \"2\"", "design_flow"), 0.254 * 1.2 * 10, 1e-9);
    EXPECT_NE(result.output.find("\"simultaneous\": true}"), std::string::npos) << result.output;
    EXPECT_NE(result.output.find("\"simultaneous\": false}"), std::string::npos) << result.output;
    EXPECT_NEAR(jsonFigure(result.output, "{\"node\": \"дом\", \"kind\": \"dwellings\"", "coefficient"),
                0.254, 1e-12);

    const ToolRun fromProject = run({"--format=json", project.string()});
    EXPECT_EQ(fromProject.status, 0) << fromProject.errors;
    EXPECT_EQ(fromProject.output.substr(fromProject.output.find("\"ends\"")),
              result.output.substr(result.output.find("\"ends\"")));
    std::filesystem::remove(project);
}

// Flats with no table to count them by, a table that is not there and a consumers' table with
// a bad row are refused, naming what is missing or the file and its line.
TEST(NetworkCommand, RefusesConsumersWithoutTheirTable) {
    const Dwellings d;
    const std::string missing = temporaryPath("missing.csv").string();
    const std::filesystem::path bad = temporaryPath("bad.csv");
    std::ofstream(bad, std::ios::binary) << "node,kind\nдом,shop\n";
    const std::filesystem::path elsewhere = temporaryPath("elsewhere.csv");
    std::ofstream(elsewhere, std::ios::binary) << "node,kind,flow\nнет такого,hourly,5\n";
    struct Case {
        std::vector<std::string> arguments;
        std::string error;
    };
    const Case cases[] = {
        // The consumers' faults are named within their own file, at its lines.
        {{"--consumers", d.consumers.string()}, d.consumers.string() + ": строка 2: потребитель в узле"},
        {{"--consumers", elsewhere.string()},
         elsewhere.string() + ": строка 2: потребитель в узле «нет такого»: в сети нет такого узла"},
        {{"--consumers", d.consumers.string(), "--simultaneity", missing},
         "--simultaneity: " + missing + ": "},
        {{"--consumers", bad.string(), "--simultaneity", d.simultaneity.string()},
         "--consumers: " + bad.string() + ": строка 2: в столбце kind не знаю «shop»"},
    };
    for (const Case& c : cases) {
        const ToolRun refused = run(c.arguments, d.sections);
        EXPECT_EQ(refused.status, 2);
        EXPECT_NE(refused.errors.find(c.error), std::string::npos) << refused.errors;
        EXPECT_EQ(refused.output, "");
    }
    std::filesystem::remove(bad);
    std::filesystem::remove(elsewhere);
}

} // namespace
} // namespace gasline::network
