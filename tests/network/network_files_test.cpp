// Networks in files: section tables, project files and the JSON they are written in.
#include "network_files/consumer_table.h"
#include "network_files/json_reader.h"
#include "network_files/network_table.h"
#include "network_files/project_file.h"
#include "tables/catalogue_file.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <variant>

namespace gasline::network {
namespace {

// The table, or the texts of its faults as the command prints them.
std::variant<ReadTable, std::vector<std::string>> readTable(const std::string& text) {
    std::istringstream in(text);
    auto read = readSectionTable(in);
    if (read.ok()) {
        return std::move(read).value();
    }
    std::vector<std::string> faults;
    for (const Fault& fault : read.faults()) {
        faults.push_back(fault.text());
    }
    return faults;
}

TEST(SectionTable, ReadsRussianHeadersWithSemicolonsAndDecimalCommas) {
    const auto read = readTable("Участок;Начало;Конец;Длина, м;Нагрузка, нм3/ч;Путевая нагрузка;"
                                "Материал;Размер;Надбавка, %;Подъём, м\n"
                                "1;ГРП;А;120,5;;15,5;pe-sdr11;110;5;2,5\n"
                                "2;А;Б;40;12;;;;;\n");
    ASSERT_TRUE(std::holds_alternative<ReadTable>(read));
    const ReadTable& table = std::get<ReadTable>(read);
    ASSERT_EQ(table.sections.size(), 2U);
    const NetworkSection& first = table.sections[0];
    EXPECT_EQ(first.line, 2U);
    EXPECT_EQ(first.id, "1");
    EXPECT_EQ(first.from, "ГРП");
    EXPECT_EQ(first.to, "А");
    EXPECT_DOUBLE_EQ(first.length, 120.5);
    EXPECT_DOUBLE_EQ(first.load, 0);
    EXPECT_DOUBLE_EQ(first.pathLoad, 15.5);
    EXPECT_EQ(first.material, "pe-sdr11");
    EXPECT_EQ(first.size, "110");
    EXPECT_EQ(first.allowance, 5);
    EXPECT_DOUBLE_EQ(first.rise, 2.5);
    // Empty cells keep the defaults: the settings' material and allowance, the chosen size.
    const NetworkSection& second = table.sections[1];
    EXPECT_DOUBLE_EQ(second.load, 12);
    EXPECT_TRUE(second.material.empty());
    EXPECT_TRUE(second.size.empty());
    EXPECT_FALSE(second.allowance.has_value());
    EXPECT_EQ(table.input.separator, ';');
    EXPECT_EQ(table.input.decimalMark, ',');
    std::vector<std::string> firstRow;
    table.input.appendRow(0, firstRow);
    EXPECT_EQ(firstRow[3], "120,5"); // written back as given
}

TEST(SectionTable, ACellIsTheDoubleNearestItsDecimalsSoAProjectWritesItBackAsTyped) {
    const auto read = readTable("section;from;to;length;load\n1;ГРП;А;0,73;4,1\n");
    ASSERT_TRUE(std::holds_alternative<ReadTable>(read));
    const NetworkSection& section = std::get<ReadTable>(read).sections.front();
    EXPECT_EQ(section.length, 0.73);
    EXPECT_EQ(section.load, 4.1);
    Project project;
    project.sections = std::get<ReadTable>(read).sections;
    project.nodes = nodesOf(project.sections);
    const std::string text = projectText(project);
    EXPECT_NE(text.find("0.73"), std::string::npos);
    EXPECT_EQ(text.find("0.7300000"), std::string::npos) << text;
}

TEST(SectionTable, NamesEveryBadRowByItsLine) {
    struct Case {
        std::string text;
        std::vector<std::string> faults;
    };
    const Case cases[] = {
        {"section,from,to,length\n1,a,b,x\n2,b,c,10\n3,c,d,1e999\n4,d,e,5,extra\n",
         {"строка 2: в столбце length не число «x»",
          "строка 4: в столбце length число вне допустимого диапазона «1e999»",
          "строка 5: текст за последним столбцом"}},
        {"section,from,length\n1,a,5\n", {"строка 1: нет столбца to"}},
        {"section,from,to,length,depth\n", {"строка 1: неизвестный столбец «depth»"}},
        {"section,from,to,Длина,length\n", {"строка 1: столбец «length» указан дважды"}},
        {"", {"в таблице нет строки заголовка"}},
    };
    for (const Case& c : cases) {
        const auto read = readTable(c.text);
        ASSERT_TRUE(std::holds_alternative<std::vector<std::string>>(read)) << c.text;
        EXPECT_EQ(std::get<std::vector<std::string>>(read), c.faults) << c.text;
    }
}

Project sampleProject() {
    Project project;
    project.settings.pressureClass = NetworkPressure::MediumHigh;
    project.settings.allowableLoss = 0.05;
    project.settings.sourcePressure = 0.4013;
    project.settings.density = 0.68;
    project.settings.viscosity = 1.43e-5;
    project.settings.pathFactor = 0.55;
    project.settings.material = "pe-sdr11";
    project.settings.allowance = 7.5;
    project.settings.source = "ГРП \"Северный\"";
    project.settings.serviceAllowableLoss = 50;
    project.settings.steelCondition = SteelCondition::InService;
    project.settings.smallestSizes = std::vector<SmallestSize>{{"pe-sdr11", SectionPart::Service, "40"}};
    project.catalogue =
        OwnCatalogue{"мой каталог.csv", "material,size,outer_diameter,wall\nsteel,57x3,57,3\n"};
    NetworkSection first;
    first.id = "1";
    first.from = "ГРП \"Северный\"";
    first.to = "узел\t1";
    first.length = 0.1 + 0.2; // no short decimal text reads back as this double
    first.load = 12.25;
    first.pathLoad = 3;
    first.material = "steel";
    first.size = "57x3";
    first.allowance = 20;
    first.rise = -1.5;
    NetworkSection second;
    second.id = "2";
    second.from = "узел\t1";
    second.to = "Ж/д";
    second.length = 40;
    second.part = SectionPart::Service;
    second.laying = Laying::Indoor;
    second.internalAllowance = InternalAllowance::Riser;
    project.sections = {first, second};
    project.nodes = nodesOf(project.sections);
    return project;
}

void expectSameProject(const Project& read, const Project& written) {
    const NetworkSettings& a = read.settings;
    const NetworkSettings& b = written.settings;
    EXPECT_EQ(a.pressureClass, b.pressureClass);
    EXPECT_EQ(a.allowableLoss, b.allowableLoss);
    EXPECT_EQ(a.sourcePressure, b.sourcePressure);
    EXPECT_EQ(a.density, b.density);
    EXPECT_EQ(a.viscosity, b.viscosity);
    EXPECT_EQ(a.pathFactor, b.pathFactor);
    EXPECT_EQ(a.material, b.material);
    EXPECT_EQ(a.allowance, b.allowance);
    EXPECT_EQ(a.source, b.source);
    EXPECT_EQ(a.serviceAllowableLoss, b.serviceAllowableLoss);
    EXPECT_EQ(a.steelCondition, b.steelCondition);
    ASSERT_EQ(a.smallestSizes.has_value(), b.smallestSizes.has_value());
    if (a.smallestSizes) {
        ASSERT_EQ(a.smallestSizes->size(), b.smallestSizes->size());
        for (std::size_t i = 0; i < a.smallestSizes->size(); ++i) {
            EXPECT_EQ((*a.smallestSizes)[i].material, (*b.smallestSizes)[i].material);
            EXPECT_EQ((*a.smallestSizes)[i].part, (*b.smallestSizes)[i].part);
            EXPECT_EQ((*a.smallestSizes)[i].size, (*b.smallestSizes)[i].size);
        }
    }
    ASSERT_EQ(read.catalogue.has_value(), written.catalogue.has_value());
    if (read.catalogue) {
        EXPECT_EQ(read.catalogue->name, written.catalogue->name);
        EXPECT_EQ(read.catalogue->csv, written.catalogue->csv);
    }
    EXPECT_EQ(read.nodes, written.nodes);
    ASSERT_EQ(read.sections.size(), written.sections.size());
    for (std::size_t i = 0; i < read.sections.size(); ++i) {
        const NetworkSection& x = read.sections[i];
        const NetworkSection& y = written.sections[i];
        EXPECT_EQ(x.id, y.id);
        EXPECT_EQ(x.from, y.from);
        EXPECT_EQ(x.to, y.to);
        EXPECT_EQ(x.length, y.length); // exactly: the text is the shortest that reads back
        EXPECT_EQ(x.load, y.load);
        EXPECT_EQ(x.pathLoad, y.pathLoad);
        EXPECT_EQ(x.material, y.material);
        EXPECT_EQ(x.size, y.size);
        EXPECT_EQ(x.allowance, y.allowance);
        EXPECT_EQ(x.rise, y.rise);
        EXPECT_EQ(x.part, y.part);
        EXPECT_EQ(x.laying, y.laying);
        EXPECT_EQ(x.internalAllowance, y.internalAllowance);
    }
    EXPECT_TRUE(sameProject(read, written));
}

// A project of the first format: underground distribution sections, and every size of the
// catalogue open to the choice, as when it was saved.
TEST(ProjectFile, AnOlderProjectComputesAsItDid) {
    const std::string older = R"({"format": "gasline-project", "version": 1,
  "settings": {"pressure": "low", "allowable_loss": null, "source_pressure": null, "density": 0.73,
               "viscosity": 1.43e-05, "path_factor": 0.5, "material": "steel-vgp", "allowance": 10, "source": ""},
  "nodes": [{"name": "A"}, {"name": "B"}],
  "sections": [
    {"section": "1", "from": "A", "to": "B", "length": 5, "load": 1, "path_load": 0, "material": "", "size": "", "allowance": null, "rise": 0}
  ]})";
    const auto read = readProject(older);
    ASSERT_TRUE(read.ok()) << faultText(read.faults());
    const Project& project = read.value();
    ASSERT_TRUE(project.settings.smallestSizes.has_value());
    EXPECT_TRUE(project.settings.smallestSizes->empty());
    EXPECT_EQ(project.sections[0].part, SectionPart::Distribution);
    EXPECT_EQ(project.sections[0].laying, Laying::Underground);
    const auto result = computeNetwork(project.sections, project.settings, tables::builtInCatalogue());
    ASSERT_TRUE(result.ok()) << faultText(result.faults());
    EXPECT_EQ(result.value().sections[0].pipe->size, "15");
    // The same network saved today takes the program's smallest sizes: DN 25 for distribution.
    NetworkSettings today = project.settings;
    today.smallestSizes.reset();
    EXPECT_EQ(
        computeNetwork(project.sections, today, tables::builtInCatalogue()).value().sections[0].pipe->size,
        "25");
}

TEST(ProjectFile, ReadsBackWhatItWrote) {
    const Project project = sampleProject();
    const auto read = readProject(projectText(project));
    ASSERT_TRUE(read.ok()) << faultText(read.faults());
    expectSameProject(read.value(), project);
    // The second section's line in the file, for messages about it.
    EXPECT_GT(read.value().sections[1].line, read.value().sections[0].line);
}

TEST(ProjectFile, RefusesWhatItCannotRead) {
    const std::string good = projectText(sampleProject());
    std::string newer = good;
    newer.replace(newer.find("\"version\": 3"), 12, "\"version\": 4");
    std::string unknownPressure = good;
    unknownPressure.replace(unknownPressure.find("medium-high"), 11, "extreme");
    struct Case {
        std::string text;
        std::string fault;
    };
    const Case cases[] = {
        {newer, "проект записан более новой версией программы (формат 4), эта версия читает формат до 3; "
                "обновите программу"},
        {good.substr(0, good.rfind('}', good.find("\"nodes\"")) + 1), "файл обрывается"},
        {"{\"format\": \"something-else\", \"version\": 1}",
         "строка 1: это не проект gasline (format «something-else»)"},
        {"{\"sections\": []}", "это не проект gasline: нет полей format и version"},
        {unknownPressure, "давление «extreme»: ожидается low или medium-high"},
        {good + "}", "строка " + std::to_string(std::count(good.begin(), good.end(), '\n') + 1) +
                         ": лишний текст после конца"},
        {"{\"format\": \"gasline-project\", \"version\": 1, \"sections\": [{\"length\": \"10\"}]}",
         "строка 1: ожидается число"},
    };
    for (const Case& c : cases) {
        const auto read = readProject(c.text);
        ASSERT_FALSE(read.ok()) << c.fault;
        EXPECT_NE(faultText(read.faults()).find(c.fault), std::string::npos) << faultText(read.faults());
    }
}

TEST(ProjectFile, PassesOverUnknownMembersHoweverDeep) {
    // A member a later version might add is passed over without recursion: 200 000 levels.
    const std::string deep = std::string(200000, '[') + std::string(200000, ']');
    const std::string text =
        "{\"format\": \"gasline-project\", \"version\": 1, \"layout\": " + deep +
        ", \"comment\": {\"a\": [1, -2.5e3, true, null, \"\\u0416\\ud83d\\ude00\"]},"
        " \"sections\": [{\"section\": \"\\u0416\", \"from\": \"a\", \"to\": \"b\", \"length\": 1}]}";
    const auto read = readProject(text);
    ASSERT_TRUE(read.ok()) << faultText(read.faults());
    EXPECT_EQ(read.value().sections.at(0).id, "Ж");
    EXPECT_EQ(read.value().nodes, (std::vector<std::string>{"a", "b"}));
}

TEST(ProjectFile, ABrokenOwnCatalogueIsNamed) {
    Project project = sampleProject();
    project.catalogue->csv = "material,size,outer_diameter,wall\nsteel,57x3,57,30\n";
    const auto catalogue = catalogueOf(project);
    ASSERT_FALSE(catalogue.ok());
    const std::string fault = faultText(catalogue.faults());
    EXPECT_EQ(fault.rfind("каталог проекта «мой каталог.csv»: строка 2:", 0), 0U) << fault;
}

TEST(ProjectFile, AFigureThatIsNotANumberIsNeverWrittenAndTheFileIsKept) {
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "gasline-non-finite.gasline";
    ASSERT_EQ(faultText(saveProjectFile(file.string(), sampleProject()).faults()), "");
    const std::string saved = projectText(sampleProject());
    const struct {
        void (*spoil)(Project&);
        const char* named;
    } cases[] = {
        {[](Project& p) { p.settings.density = NAN; }, "параметр density не число"},
        {[](Project& p) { p.settings.pathFactor = INFINITY; }, "параметр path_factor не число"},
        {[](Project& p) { p.settings.allowableLoss = -INFINITY; }, "параметр allowable_loss не число"},
        {[](Project& p) { p.sections.back().rise = NAN; }, "rise не число"},
        {[](Project& p) { p.sections.front().allowance = INFINITY; }, "allowance не число"},
        {[](Project& p) { p.settings.suppliedResidents = NAN; }, "параметр supplied_residents не число"},
        {[](Project& p) {
             p.consumers.resize(1);
             p.consumers[0].node = "A";
             p.consumers[0].flow = INFINITY;
         },
         "у потребителя в узле «A» flow не число"},
    };
    for (const auto& c : cases) {
        Project project = sampleProject();
        c.spoil(project);
        const std::string fault = faultText(saveProjectFile(file.string(), project).faults());
        EXPECT_NE(fault.find(c.named), std::string::npos) << fault;
        std::ifstream in(file, std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), saved) << c.named;
    }
    std::filesystem::remove(file);
}

TEST(ProjectFile, SavingOntoAFolderLeavesItAsItWas) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / "gasline-project-folder.gasline";
    std::filesystem::create_directories(folder);
    const std::string fault = faultText(saveProjectFile(folder.string(), sampleProject()).faults());
    EXPECT_NE(fault.find("не удалось сохранить проект"), std::string::npos) << fault;
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    std::filesystem::remove_all(folder);
}

} // namespace
} // namespace gasline::network

namespace gasline::network {
namespace {

// The part, the laying and the code's allowances read by their keys or Russian words, in any
// case of letters; any other word is a fault of its line naming what is expected.
TEST(SectionTable, ReadsPartsLayingsAndAllowancesInWords) {
    std::istringstream table("Участок;Начало;Конец;Длина;Часть сети;Прокладка;Надбавка\n"
                             "1;ГРП;А;100;;;\n"
                             "2;А;Б;10;ввод;Надземная;\n"
                             "3;Б;кв;3;service;indoor;стояк\n"
                             "4;Б;кв 2;2,5;Ввод и внутренний;внутренний;flat\n"
                             "5;Б;кв 3;2;ввод;внутренний;12,5\n");
    const auto read = readSectionTable(table);
    ASSERT_TRUE(read.ok()) << faultText(read.faults());
    const std::vector<NetworkSection>& s = read.value().sections;
    ASSERT_EQ(s.size(), 5u);
    EXPECT_EQ(s[0].part, SectionPart::Distribution);
    EXPECT_EQ(s[0].laying, Laying::Underground);
    EXPECT_EQ(s[1].part, SectionPart::Service);
    EXPECT_EQ(s[1].laying, Laying::Aboveground);
    EXPECT_EQ(s[2].laying, Laying::Indoor);
    EXPECT_EQ(s[2].internalAllowance, InternalAllowance::Riser);
    EXPECT_EQ(s[3].internalAllowance, InternalAllowance::FlatPiping);
    EXPECT_EQ(s[4].internalAllowance, InternalAllowance::None);
    EXPECT_EQ(s[4].allowance, 12.5);
    EXPECT_EQ(sectionCell(s[2], SectionColumn::Allowance), "riser");
    EXPECT_EQ(sectionCell(s[1], SectionColumn::Part), "service");

    std::istringstream bad("section,from,to,length,laying,allowance\n"
                           "1,a,b,1,в воздухе,\n"
                           "2,b,c,1,,стоя\n");
    const auto refused = readSectionTable(bad);
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(faultText(refused.faults()),
              "строка 2: в столбце laying не знаю «в воздухе»; ожидается underground, aboveground, indoor\n"
              "строка 3: в столбце allowance не число и не надбавка по СП «стоя»; ожидается число (%) или "
              "to-riser, riser, flat");
}

// A consumers' table as an office keeps it: Russian headers, semicolons, decimal commas, a
// quoted name, kinds in Russian words in any case; written back, it reads the same.
TEST(ConsumerTable, ReadsRussianHeadersAndDecimalCommas) {
    std::istringstream table("Узел;Вид;Название;Количество;Набор приборов;Расход;Годовой расход;Норма\n"
                             "Б;Квартиры;\"дом 5; корпус 2\";10;stove4;1,2;;\n"
                             "Б;часовой расход;котельная;;;25,5;;\n"
                             "А;ANNUAL;баня;;bathhouse;;54000;\n"
                             "В;годовой;;300;households;;;120,5\n");
    const auto read = readConsumerTable(table);
    ASSERT_TRUE(read.ok()) << faultText(read.faults());
    const std::vector<Consumer>& c = read.value();
    ASSERT_EQ(c.size(), 4u);
    EXPECT_EQ(c[0].node, "Б");
    EXPECT_EQ(c[0].kind, ConsumerKind::Dwellings);
    EXPECT_EQ(c[0].name, "дом 5; корпус 2");
    EXPECT_EQ(c[0].count, 10);
    EXPECT_EQ(c[0].set, "stove4");
    EXPECT_EQ(c[0].flow, 1.2);
    EXPECT_EQ(c[1].kind, ConsumerKind::Hourly);
    EXPECT_EQ(c[1].flow, 25.5);
    EXPECT_EQ(c[2].kind, ConsumerKind::Annual);
    EXPECT_EQ(c[2].annual, 54000);
    EXPECT_FALSE(c[2].norm.has_value());
    EXPECT_EQ(c[3].count, 300);
    EXPECT_EQ(c[3].norm, 120.5);
    EXPECT_EQ(c[3].line, 5u);

    std::istringstream written(consumersCsv(c));
    const auto back = readConsumerTable(written);
    ASSERT_TRUE(back.ok()) << faultText(back.faults());
    Project original;
    original.consumers = c;
    Project reread;
    reread.consumers = back.value();
    EXPECT_TRUE(sameProject(reread, original)) << consumersCsv(c);
}

// A kind nobody knows and a count that is no number are faults of their lines and columns;
// a table without a kind column is no consumers' table.
TEST(ConsumerTable, RefusesBadCellsWithTheirLineAndColumn) {
    std::istringstream bad("node,kind,count,flow\n"
                           "A,shop,1,\n"
                           "B,dwellings,десять,\n"
                           "C,hourly,,5\n");
    const auto refused = readConsumerTable(bad);
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(faultText(refused.faults()),
              "строка 2: в столбце kind не знаю «shop»; ожидается dwellings, hourly, annual\n"
              "строка 3: в столбце count не число «десять»");
    std::istringstream noKind("узел,количество\nA,1\n");
    EXPECT_EQ(faultText(readConsumerTable(noKind).faults()), "строка 1: нет столбца kind");
}

} // namespace
} // namespace gasline::network
