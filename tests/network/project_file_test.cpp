// Project files under hostile input: what is refused and in which words, the limits a project
// shares with a table, and numbers that read back exactly as they were written.
#include "network_files/json_reader.h"
#include "network_files/network_command.h"
#include "network_files/project_file.h"
#include "support/tool_run.h"
#include "tables/row_writer.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <random>

namespace gasline::network {
namespace {

// A small project laid out so that a fault's line is plain to see: the format and version on
// line 1, the settings from line 3 (line 3 alone when they are one line), the section on line 6.
std::string smallProject(std::string_view settings = "\"material\": \"steel\"",
                         std::string_view section = "\"section\": \"1\", \"from\": \"A\", \"to\": \"B\", "
                                                    "\"length\": 10",
                         std::string_view top = "\"version\": 1") {
    return "{\"format\": \"gasline-project\", " + std::string(top) + ",\n\"settings\": {\n" +
           std::string(settings) + "\n},\n\"sections\": [\n{" + std::string(section) + "}\n]}\n";
}

std::string faultOf(std::string_view text) {
    const auto read = readProject(text);
    return read.ok() ? "(прочитан)" : faultText(read.faults());
}

TEST(ProjectFileHostile, RefusesWithAMessageThatSaysWhatIsWrong) {
    using namespace std::string_literals;
    const std::string utf16 =
        "файл в кодировке UTF-16, а проект читается только в UTF-8; сохраните его в UTF-8";
    const std::string twice = "поле «sections» указано дважды";
    const std::string versionRule = ": ожидается целое число от 1 до 3";
    struct Case {
        std::string text;
        std::string fault; // the whole message
    };
    const Case cases[] = {
        // Encodings and the shape of the file.
        {"\xFF\xFE{\0\"\0"s, utf16},
        {"\xFE\xFF\0{\0\""s, utf16},
        {"{\n\0\"\0f\0"s, "строка 2: нулевой байт: похоже, " + utf16},
        {"\xEF\xBB\xBF\xEF\xBB\xBF" + smallProject(),
         "знак порядка байтов (BOM) в начале файла записан дважды; уберите лишний"},
        {"\n[" + smallProject() + "]",
         "строка 2: это не проект gasline: файл начинается со списка [ … ], а проект — объект { … }"},
        {"\"gasline-project\"", "строка 1: это не проект gasline: проект — объект { … }"},
        {"42", "строка 1: это не проект gasline: проект — объект { … }"},
        {" \n", "файл пуст: это не проект gasline"},
        // Text that is not UTF-8, in a name, in a key, in a member passed over.
        {smallProject("\"material\": \"steel\"", "\"section\": \"\xD0\", \"from\": \"A\", \"to\": \"B\""),
         "строка 6: текст не в кодировке UTF-8"},
        {smallProject("\"material\": \"steel\",\n\"\xC0\xAF\": 1"), "строка 4: текст не в кодировке UTF-8"},
        {smallProject("\"note\": [\"\xED\xA0\x80\"]"), "строка 3: текст не в кодировке UTF-8"},
        {smallProject("\"note\": \"ok \\u00e9 \xF4\x90\x80\x80\""), "строка 3: текст не в кодировке UTF-8"},
        // Versions.
        {smallProject("", "", "\"version\": 0"), "строка 1: версия формата 0" + versionRule},
        {smallProject("", "", "\"version\": -1"), "строка 1: версия формата -1" + versionRule},
        {smallProject("", "", "\"version\": 0.5"), "строка 1: версия формата 0.5" + versionRule},
        {smallProject("", "", "\"version\": 1.5"), "строка 1: версия формата 1.5" + versionRule},
        // A known member given twice, at each level.
        {smallProject("\"density\": 0.7,\n\"density\": 0.8"), "строка 4: поле «density» указано дважды"},
        {smallProject("", "\"length\": 1, \"length\": 2"), "строка 6: поле «length» указано дважды"},
        {smallProject("", "", "\"version\": 1, \"version\": 1"), "строка 1: поле «version» указано дважды"},
        // An unknown material, with the list of known ones.
        {smallProject("\"material\": \"copper\""), "строка 3: неизвестный материал «copper» в настройках; "
                                                   "известны: steel, steel-vgp, pe-sdr11, pe-sdr17.6"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(faultOf(c.text), c.fault) << c.text;
    }
    // "sections" twice: the second list used to be appended to the first.
    std::string sectionsTwice = smallProject();
    sectionsTwice.insert(sectionsTwice.rfind(']') + 1, ",\n\"sections\": []");
    EXPECT_EQ(faultOf(sectionsTwice), "строка 8: " + twice);
    std::string settingsTwice = smallProject();
    settingsTwice.insert(settingsTwice.find("\n\"sections\""), "\n\"settings\": {},");
    EXPECT_EQ(faultOf(settingsTwice), "строка 5: поле «settings» указано дважды");
}

TEST(ProjectFileHostile, ReadsWhatIsMerelyUnusual) {
    const std::string cases[] = {
        smallProject("", "", "\"version\": 1.0"),                   // a whole number written with a point
        smallProject("\"note\": 1,\n\"note\": 2"),                  // an unknown member twice is passed over
        "\xEF\xBB\xBF" + smallProject(),                            // one byte-order mark
        smallProject("\"material\": \"pe-sdr17.6\""),               // every catalogue material is known
        smallProject("", "\"section\": \"\\u0416\\ud83d\\ude00\""), // escapes make valid UTF-8
    };
    for (const std::string& text : cases) {
        EXPECT_EQ(faultOf(text), "(прочитан)") << text;
    }
}

// A project and a name of it that a test makes long; `what` is how the message calls it.
struct NameCase {
    std::string what;
    std::function<void(Project&, const std::string&)> set;
};

Project sectionProject() {
    Project project;
    NetworkSection section;
    section.id = "1";
    section.from = "A";
    section.to = "B";
    section.length = 10;
    project.sections = {section};
    project.nodes = nodesOf(project.sections);
    return project;
}

// Every name a project holds is held to the 65536 bytes of a table's line, on its own line:
// exactly that many still reads, one byte more is refused, and the message never quotes it.
TEST(ProjectFileHostile, NamesAreHeldToTheTablesCellLimit) {
    const NameCase cases[] = {
        {"обозначение участка", [](Project& p, const std::string& n) { p.sections[0].id = n; }},
        {"узел начала участка", [](Project& p, const std::string& n) { p.sections[0].from = n; }},
        {"узел конца участка", [](Project& p, const std::string& n) { p.sections[0].to = n; }},
        {"материал участка", [](Project& p, const std::string& n) { p.sections[0].material = n; }},
        {"размер участка", [](Project& p, const std::string& n) { p.sections[0].size = n; }},
        {"узел-источник в настройках", [](Project& p, const std::string& n) { p.settings.source = n; }},
        {"имя узла", [](Project& p, const std::string& n) { p.nodes = {n}; }},
        {"имя каталога",
         [](Project& p, const std::string& n) {
             p.catalogue = OwnCatalogue{n, ""};
         }},
        {"имя таблицы коэффициентов одновременности",
         [](Project& p, const std::string& n) {
             p.simultaneity = OwnTable{n, ""};
         }},
        {"узел потребителя",
         [](Project& p, const std::string& n) {
             p.consumers.resize(1);
             p.consumers[0].node = n;
         }},
        {"набор потребителя",
         [](Project& p, const std::string& n) {
             p.consumers.resize(1);
             p.consumers[0].set = n;
         }},
    };
    for (const NameCase& c : cases) {
        for (const std::size_t length : {std::size_t{65536}, std::size_t{65537}}) {
            Project project = sectionProject();
            const std::string name(length, 'x');
            c.set(project, name);
            const std::string text = projectText(project);
            const auto read = readProject(text);
            if (length == 65536) {
                ASSERT_TRUE(read.ok()) << c.what << ": " << faultText(read.faults());
                // The nodes the list leaves out follow the listed ones.
                for (const std::string& node : nodesOf(project.sections)) {
                    if (std::find(project.nodes.begin(), project.nodes.end(), node) == project.nodes.end()) {
                        project.nodes.push_back(node);
                    }
                }
                EXPECT_TRUE(sameProject(read.value(), project)) << c.what;
                continue;
            }
            const auto line =
                std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(text.find(name)), '\n') +
                1;
            ASSERT_FALSE(read.ok()) << c.what;
            EXPECT_EQ(faultText(read.faults()), "строка " + std::to_string(line) + ": " + c.what +
                                                    " длиннее 65536 байт (предел ячейки таблицы)");
        }
    }
    // The settings' material is a name too; past the limit it is refused for its length, not
    // quoted whole as an unknown material.
    EXPECT_EQ(faultOf(smallProject("\"material\": \"" + std::string(65537, 'x') + "\"")),
              "строка 3: материал в настройках длиннее 65536 байт (предел ячейки таблицы)");
}

// A project with a consumer of every kind, both tables of coefficients and the settings they
// bring.
Project consumerProject() {
    Project project = sectionProject();
    project.settings.simultaneityOnDistribution = true;
    project.settings.suppliedResidents = 2500;
    const auto consumer = [](std::string node, ConsumerKind kind, std::string name, double count,
                             std::string set) {
        Consumer c;
        c.node = std::move(node);
        c.kind = kind;
        c.name = std::move(name);
        c.count = count;
        c.set = std::move(set);
        return c;
    };
    project.consumers = {consumer("B", ConsumerKind::Dwellings, "дом 5", 10, "stove4"),
                         consumer("B", ConsumerKind::Hourly, "котельная", 0, ""),
                         consumer("B", ConsumerKind::Annual, "", 300, "households"),
                         consumer("A", ConsumerKind::Annual, "баня", 0, "bathhouse")};
    project.consumers[0].flow = 1.2;
    project.consumers[1].flow = 25;
    project.consumers[2].norm = 120;
    project.consumers[3].annual = 54000;
    project.simultaneity = OwnTable{"simultaneity.csv", "flats,stove4\n1,1\n10,0.254\n"};
    project.hourlyMaximum = OwnTable{"hourly.csv", "kind,residents,hours\nhouseholds,1000,1800\n"};
    return project;
}

// Consumers and tables come back as they were written, and each of their figures counts in
// whether two projects are the same.
TEST(ProjectFileConsumers, ReadBackWhatWasWritten) {
    const Project project = consumerProject();
    const std::string text = projectText(project);
    const auto read = readProject(text);
    ASSERT_TRUE(read.ok()) << faultText(read.faults());
    EXPECT_TRUE(sameProject(read.value(), project)) << text;
    EXPECT_NE(text.find("\"version\": 3,"), std::string::npos) << text;
    EXPECT_GT(read.value().consumers[1].line, read.value().consumers[0].line);

    const std::function<void(Project&)> changes[] = {
        [](Project& p) { p.consumers[0].count = 11; },
        [](Project& p) { p.consumers[1].flow.reset(); },
        [](Project& p) { p.consumers[2].kind = ConsumerKind::Hourly; },
        [](Project& p) { p.consumers[3].annual = 54001; },
        [](Project& p) { p.consumers.pop_back(); },
        [](Project& p) { p.simultaneity->csv += "20,0.235\n"; },
        [](Project& p) { p.hourlyMaximum.reset(); },
        [](Project& p) { p.settings.simultaneityOnDistribution = false; },
        [](Project& p) { p.settings.suppliedResidents.reset(); },
    };
    for (std::size_t i = 0; i < std::size(changes); ++i) {
        Project changed = read.value();
        changes[i](changed);
        EXPECT_FALSE(sameProject(changed, project)) << "change " << i;
    }
}

// A file of the second format had no consumers: whatever it holds under their names, it reads
// as it always did.
TEST(ProjectFileConsumers, AnOlderFormatReadsWithoutConsumers) {
    std::string text = projectText(consumerProject());
    text.replace(text.find("\"version\": 3"), 12, "\"version\": 2");
    const auto read = readProject(text);
    ASSERT_TRUE(read.ok()) << faultText(read.faults());
    EXPECT_TRUE(read.value().consumers.empty());
    EXPECT_TRUE(sameProject(read.value(), sectionProject()));
}

TEST(ProjectFileConsumers, AnUnknownKindIsRefusedWithItsLine) {
    std::string text = smallProject("", "\"section\": \"1\", \"from\": \"A\", \"to\": \"B\", \"length\": 10",
                                    "\"version\": 3");
    text.insert(text.rfind('}'), ",\n\"consumers\": [\n{\"node\": \"B\", \"kind\": \"shop\"}\n]");
    EXPECT_EQ(faultOf(text), "строка 9: вид потребителя «shop»: ожидается dwellings, hourly, annual");
}

// Sends every project-like input to the project reader, so that it is told what is wrong.
TEST(ProjectFileHostile, ProjectsInOtherEncodingsStillLookLikeProjects) {
    using namespace std::string_literals;
    for (const std::string& text :
         {"\xFF\xFE{\0"s, "\xFE\xFF\0{"s, "\xEF\xBB\xBF\xEF\xBB\xBF {"s, " \r\n{"s}) {
        EXPECT_TRUE(looksLikeProject(text)) << text;
    }
    for (const std::string& text : {"section,from\n"s, "\xFF\xFEs\0"s, ""s, "[{}]"s}) {
        EXPECT_FALSE(looksLikeProject(text)) << text;
    }
}

double readBack(const std::string& text) {
    JsonReader json(text);
    double value = -1;
    EXPECT_TRUE(json.readNumber(value) && json.finish()) << text;
    return value;
}

// What the writer writes for any finite double reads back as that very double: random bit
// patterns (every exponent, subnormals included), random short decimals such as a user types,
// and the extremes.
TEST(ProjectFileNumbers, EveryFiniteDoubleReadsBackToTheBit) {
    std::mt19937_64 random(20261213);
    std::uniform_int_distribution<int> digits(0, 99999);
    std::uniform_int_distribution<int> exponent(-12, 12);
    std::vector<double> values = {0.73,
                                  0.1 + 0.2,
                                  -0.0,
                                  0.0,
                                  5e-324,
                                  2.2250738585072014e-308,
                                  1.7976931348623157e308,
                                  -1.7976931348623157e308,
                                  1e22,
                                  14.3e-6};
    for (int i = 0; i < 200000; ++i) {
        const double bits = std::bit_cast<double>(random());
        if (std::isfinite(bits)) {
            values.push_back(bits);
        }
        values.push_back(digits(random) * std::pow(10.0, exponent(random)));
    }
    for (const double value : values) {
        std::string text;
        tables::appendJsonNumber(text, value);
        const double back = readBack(text);
        ASSERT_EQ(std::bit_cast<std::uint64_t>(back), std::bit_cast<std::uint64_t>(value)) << text;
    }
}

// An unchanged project saved again is the same text: 0.73 stays 0.73, not 0.7300000000000001,
// and a length made by 0.1 + 0.2 keeps the digits it needs to read back as that very double.
TEST(ProjectFileNumbers, AProjectSavedUnchangedIsTheSameText) {
    Project project = sectionProject();
    project.settings.density = 0.73;
    project.sections[0].length = 0.1 + 0.2;
    const std::string text = projectText(project);
    const auto read = readProject(text);
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(projectText(read.value()), text);
    EXPECT_EQ(read.value().settings.density, project.settings.density);
    EXPECT_EQ(read.value().sections[0].length, project.sections[0].length);
    EXPECT_NE(text.find("\"density\": 0.73,"), std::string::npos) << text;
    EXPECT_NE(text.find("\"length\": 0.30000000000000004,"), std::string::npos) << text;
}

// The command's options are read correctly rounded too: what they set is saved as typed.
TEST(ProjectFileNumbers, OptionNumbersAreSavedAsTyped) {
    const std::filesystem::path saved =
        std::filesystem::temp_directory_path() / "gasline-option-numbers.gasline";
    const testing::ToolRun run =
        testing::runTool(runNetworkCommand,
                         {"--density", "0.73", "--viscosity", "1.43E-5", "--path-factor", "0,55",
                          "--allowance", "+7.3", "--save", saved.string()},
                         "section,from,to,length,load\n1,A,B,10,5\n");
    ASSERT_EQ(run.status, 0) << run.errors;
    std::string text;
    {
        // Closed before it is removed: Windows removes no file that is open.
        std::ifstream in(saved, std::ios::binary);
        text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    std::filesystem::remove(saved);
    for (const char* member : {"\"density\": 0.73,", "\"viscosity\": 1.43e-05,", "\"path_factor\": 0.55,",
                               "\"allowance\": 7.3,"}) {
        EXPECT_NE(text.find(member), std::string::npos) << member << " in\n" << text;
    }
}

} // namespace
} // namespace gasline::network
