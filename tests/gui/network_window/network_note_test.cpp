// The network's calculation note: every result of every section in tables that fit A4 and
// repeat their header on each page, the pictures it is given, the first section worked
// through the formulas, and a save that fails leaving the previous file as it was.
#include "gui/support/pdf_text.h"
#include "network_files/network_output.h"
#include "network_note/network_note.h"
#include "support/network_fixtures.h"
#include "tables/catalogue_file.h"

#ifndef _WIN32
#include "report/file_size_limit.h"
#endif

#include <QImage>
#include <QRegularExpression>
#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <unistd.h>

namespace gasline::testing {
namespace {

namespace fs = std::filesystem;
using network::NetworkSection;
using network::NetworkSettings;

NetworkNoteContent computed(std::vector<NetworkSection> sections, NetworkSettings settings = {}) {
    NetworkNoteContent content;
    content.object = "Газоснабжение пос. Заречный";
    content.performer = "Иванов И. И.";
    content.checker = "Петров П. П.";
    content.date = {.year = 2026, .month = 3, .day = 5};
    content.settings = settings;
    content.catalogueName = "встроенный";
    content.sections = std::move(sections);
    auto outcome = network::computeNetwork(content.sections, content.settings, tables::builtInCatalogue());
    if (!outcome.ok()) {
        ADD_FAILURE() << outcome.faults().front().message;
    } else {
        content.result = std::move(outcome).value();
    }
    return content;
}

// A source, a rise to a junction and two consumers, one drawing gas along its way.
NetworkNoteContent smallNetwork() {
    return computed({sectionOf("1", "ГРП", "А", 120, 0, 0, 3), sectionOf("2", "А", "Б", 80, 40),
                     sectionOf("3.1", "А", "В", 60, 25, 10)});
}

// A chain of `count` sections: two tables of more than one page each.
NetworkNoteContent longNetwork(int count = 60) {
    std::vector<NetworkSection> sections;
    for (int i = 1; i <= count; ++i) {
        sections.push_back(sectionOf("У" + std::to_string(i), "узел " + std::to_string(i - 1),
                                     "узел " + std::to_string(i), 40, 3));
    }
    return computed(std::move(sections));
}

// Decimal commas, as the note writes its figures.
QString asNoteWrites(const std::string& figure) {
    QString text = QString::fromStdString(figure);
    for (qsizetype i = 1; i + 1 < text.size(); ++i) {
        if (text[i] == u'.' && text[i - 1].isDigit() && text[i + 1].isDigit()) {
            text[i] = u',';
        }
    }
    return text;
}

std::string readBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::set<fs::path> entriesOf(const fs::path& folder) {
    std::set<fs::path> names;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        names.insert(entry.path());
    }
    return names;
}

class NetworkNoteTest : public ::testing::Test {
protected:
    NetworkNoteTest()
        : folder(fs::temp_directory_path() /
                 ("gasline-network-note-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    ~NetworkNoteTest() override {
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }

    fs::path note() const { return folder / fs::path(u8"Расчетная записка сети.pdf"); }
    std::string save(const NetworkNoteContent& content) {
        const notes::NotePdfOutcome outcome = saveNetworkNote(utf8FromPath(note()), content);
        return outcome.saved ? std::string() : outcome.failure;
    }

    fs::path folder;
};

TEST_F(NetworkNoteTest, StatesTheSettingsEverySectionsResultsTheEndsAndTheFirstSectionsFormulas) {
    const NetworkNoteContent content = smallNetwork();
    ASSERT_EQ(save(content), "");
    ASSERT_EQ(readBytes(note()).substr(0, 5), "%PDF-");
    SKIP_WITHOUT_PDF_READER();
    const QString text = pdfText(note());
    for (const char* expected : {
             "Расчетная записка",
             "Объект: Газоснабжение пос. Заречный",
             "Исполнитель: Иванов И. И.",
             "Дата: 05.03.2026",
             "Давление сети низкое",
             "Плотность газа ρ 0,73 кг/м",
             "Источник: ГРП",
             "Каталог труб: встроенный",
             "сталь электросварная, ГОСТ 10704-91",
             // The rightmost columns are on the page: the tables fit across A4.
             "Внутренний диаметр d, мм",
             "Использовано ΔPдоп, %",
             "Состояние",
             // Names stand as typed: a section "3.1" is no figure.
             "3 3.1 А В 60 25 10",
             "Концы сети",
             "ΔPг = g·Δz·(1,293 − ρ) = 9,81·3·(1,293 − 0,73) = 16,57 Па",
             "Qр = Qтр + k·Qпут",
             "Разработал Иванов И. И.",
             "Проверил Петров П. П.",
         }) {
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\nin: " << text.toStdString();
    }
    // Every figure of a section's row as the command-line tool writes it, in the row's order.
    for (std::size_t i = 0; i < content.sections.size(); ++i) {
        SCOPED_TRACE(content.sections[i].id);
        qsizetype at = text.indexOf(QStringLiteral("Гидравлический расчет участков"));
        at = text.indexOf(QString::fromStdString(content.sections[i].id) + u' ', at);
        using enum network::ResultColumn;
        for (const network::ResultColumn column : {Velocity, VelocityLimit, Reynolds, Regime, FrictionFactor,
                                                   Drop, Head, SpecificLoss, EndLoss, BudgetUsed, Status}) {
            const QString figure =
                asNoteWrites(network::resultCell(content.result.sections[i], content.settings, column));
            const qsizetype found = text.indexOf(figure, at);
            EXPECT_GT(found, at) << figure.toStdString();
            at = found < 0 ? at : found;
        }
    }
    // Each end with its loss and its margin, as the command-line tool writes them.
    for (const network::EndResult& end : content.result.ends) {
        const auto figure = [&](network::EndColumn column) {
            return asNoteWrites(network::endCell(end, content.settings, column));
        };
        const QString row = QString::fromStdString(end.node) + u' ' + figure(network::EndColumn::Loss) +
                            u' ' + figure(network::EndColumn::Margin) +
                            QStringLiteral(" в пределах допустимых потерь");
        EXPECT_TRUE(text.contains(row)) << row.toStdString();
    }
    // The first section worked through with its own figures, ending in the table's.
    const auto first = [&](network::ResultColumn column) {
        return network::resultCell(content.result.sections[0], content.settings, column);
    };
    using enum network::ResultColumn;
    const std::vector<std::string> formulas{"Re = Q/(9π·d·ν) = 75/(9π·", "= " + first(Reynolds),
                                            "= " + first(FrictionFactor), "ΔP = 626.1·λ·Q",
                                            "= " + first(Drop) + " Па"};
    for (const std::string& figure : formulas) {
        EXPECT_TRUE(text.contains(asNoteWrites(figure))) << figure;
    }
    EXPECT_FALSE(text.contains(QLatin1Char('^'))) << text.toStdString();
}

TEST_F(NetworkNoteTest, TakesThePicturesItIsGivenAndLeavesOutTheOthers) {
    QImage scheme(400, 300, QImage::Format_RGB32);
    scheme.fill(Qt::white);
    QImage profile(900, 200, QImage::Format_RGB32);
    profile.fill(Qt::lightGray);
    const struct {
        const char* name;
        QImage scheme;
        QImage profile;
        int pictures;
    } cases[] = {
        {"both", scheme, profile, 2},
        {"scheme only", scheme, QImage(), 1},
        {"none", QImage(), QImage(), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        NetworkNoteContent content = smallNetwork();
        content.scheme = c.scheme;
        content.profile = c.profile;
        ASSERT_EQ(save(content), "");
        const std::string pdf = readBytes(note());
        std::size_t images = 0;
        for (std::size_t at = pdf.find("/Subtype /Image"); at != std::string::npos;
             at = pdf.find("/Subtype /Image", at + 1)) {
            ++images;
        }
        EXPECT_EQ(images, static_cast<std::size_t>(c.pictures));
        const QString html = networkNoteHtml(content);
        EXPECT_EQ(html.contains(QStringLiteral("Расчетная схема")), !c.scheme.isNull());
        EXPECT_EQ(html.contains(QStringLiteral("Продольный профиль")), !c.profile.isNull());
    }
}

TEST_F(NetworkNoteTest, MediumPressureShowsTheSquaredPressuresAndTheEndPressures) {
    NetworkSettings settings;
    settings.pressureClass = NetworkPressure::MediumHigh;
    settings.sourcePressure = 0.4;
    settings.allowableLoss = 0.1;
    const NetworkNoteContent content =
        computed({sectionOf("1", "ГРП", "А", 500, 300), sectionOf("2", "А", "Б", 300, 100)}, settings);
    ASSERT_EQ(save(content), "");
    SKIP_WITHOUT_PDF_READER();
    const QString text = pdfText(note());
    const auto first = [&](network::ResultColumn column) {
        return network::resultCell(content.result.sections[0], settings, column);
    };
    using enum network::ResultColumn;
    for (const QString& expected :
         {QStringLiteral("Давление сети среднее и высокое"), QStringLiteral("Давление в конце P₂, МПа"),
          asNoteWrites("= 1.2687·10"), asNoteWrites("= " + first(Drop) + " МПа"),
          asNoteWrites("= " + first(EndPressure) + " МПа"), asNoteWrites("= " + first(Velocity) + " м/с")}) {
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString() << "\nin: " << text.toStdString();
    }
    EXPECT_FALSE(text.contains(QStringLiteral("Напор ΔPг"))) << text.toStdString();
}

TEST_F(NetworkNoteTest, TheHeaderOfEachTableStartsEveryPageItRunsOnto) {
    ASSERT_EQ(save(longNetwork()), "");
    SKIP_WITHOUT_PDF_READER();
    const QStringList pages = pdfPages(note());
    const struct {
        QString caption; // a caption only the table's header carries
        QRegularExpression row;
    } tables[] = {
        {QStringLiteral("Путевая нагрузка Qпут"),
         QRegularExpression(QStringLiteral("У\\d+ узел \\d+ узел \\d+"))},
        {QStringLiteral("Предельная скорость, м/с"), QRegularExpression(QStringLiteral("У\\d+ \\d"))},
    };
    for (const auto& table : tables) {
        SCOPED_TRACE(table.caption.toStdString());
        int pagesWithRows = 0;
        for (qsizetype page = 0; page < pages.size(); ++page) {
            if (pages[page].contains(table.row)) {
                ++pagesWithRows;
                EXPECT_TRUE(pages[page].contains(table.caption)) << "page " << page + 1;
            }
        }
        EXPECT_GE(pagesWithRows, 2);
    }
}

TEST_F(NetworkNoteTest, ASaveThatFailsNamesTheFileAndTheReasonAndChangesNothing) {
    const NetworkNoteContent content = smallNetwork();
    const std::string previous = "%PDF- the previous note";
    struct Case {
        const char* name;
        std::function<fs::path()> prepare; // returns the file to save
        std::string reason;
    };
    const std::vector<Case> cases = {
        {"a folder of that name",
         [&] {
             fs::create_directories(note());
             std::ofstream(note() / "inside.txt") << previous;
             return note();
         },
         "под этим именем в папке уже есть папка"},
        {"a missing folder", [&] { return folder / "нет такой" / "записка.pdf"; }, "такой папки нет"},
#ifndef _WIN32
        {"the disk takes no file this large",
         [&] {
             std::ofstream(note(), std::ios::binary) << previous;
             return note();
         },
         "файл больше, чем допускает диск"},
#endif
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(folder);
        fs::create_directories(folder);
        const fs::path file = c.prepare();
        const std::set<fs::path> before = entriesOf(folder);
        std::string failure;
        {
#ifndef _WIN32
            // Far less than a note: the disk case stops half-way; the others fail before writing.
            const FileSizeLimit limit(2048);
#endif
            failure = saveNetworkNote(utf8FromPath(file), content).failure;
        }
        EXPECT_EQ(failure, "Не удалось сохранить расчетную записку сети в файл «" + utf8FromPath(file) +
                               "»!\nПричина: " + c.reason + ".");
        EXPECT_EQ(entriesOf(folder), before);
        const fs::path kept = fs::is_directory(note()) ? note() / "inside.txt" : note();
        if (fs::exists(kept)) {
            EXPECT_EQ(readBytes(kept), previous);
        }
    }
}

TEST_F(NetworkNoteTest, ASavedNoteReplacesThePreviousOneWhole) {
    std::ofstream(note(), std::ios::binary) << "the previous note";
    ASSERT_EQ(save(smallNetwork()), "");
    const std::string pdf = readBytes(note());
    EXPECT_EQ(pdf.substr(0, 5), "%PDF-");
    EXPECT_NE(pdf.find("%%EOF", pdf.size() - 8), std::string::npos);
    EXPECT_EQ(entriesOf(folder), std::set<fs::path>{note()});
}

} // namespace
} // namespace gasline::testing

namespace gasline::testing {
namespace {

// A note longer than one part is set part by part: every row is there, the pages are
// numbered on across the parts, and the progress is told of every part up to the last row.
TEST_F(NetworkNoteTest, ALongNoteIsWrittenPartByPartWithItsProgress) {
    const int count = static_cast<int>(notes::NoteDocument::kRowsPerPart) + 20;
    const NetworkNoteContent content = longNetwork(count);
    std::vector<std::size_t> told;
    const notes::NotePdfOutcome outcome =
        saveNetworkNote(utf8FromPath(note()), content, [&](std::size_t rows, std::size_t total) {
            EXPECT_EQ(total, 2 * content.result.sections.size() + content.result.ends.size());
            told.push_back(rows);
            return true;
        });
    ASSERT_TRUE(outcome.saved) << outcome.failure;
    // The first table's 500 rows; its last 20 and the second table's first 500; the rest.
    ASSERT_EQ(told.size(), 3u);
    EXPECT_TRUE(std::is_sorted(told.begin(), told.end()));
    EXPECT_EQ(told.back(), 2 * content.result.sections.size() + content.result.ends.size());
    SKIP_WITHOUT_PDF_READER();
    const QStringList pages = pdfPages(note());
    const QString last = QStringLiteral("У%1 ").arg(count);
    int pagesWithTheLastSection = 0;
    for (qsizetype page = 0; page < pages.size(); ++page) {
        pagesWithTheLastSection += pages[page].contains(last) ? 1 : 0;
        EXPECT_TRUE(pages[page].trimmed().endsWith(QString::number(page + 1)))
            << "page " << page + 1 << " is not numbered so: " << pages[page].right(40).toStdString();
    }
    EXPECT_GE(pagesWithTheLastSection, 2) << "the last section in both tables";
}

TEST_F(NetworkNoteTest, ACancelledNoteLeavesThePreviousFileAndNothingBesideIt) {
    std::ofstream(note(), std::ios::binary) << "the previous note";
    int parts = 0;
    const notes::NotePdfOutcome outcome = saveNetworkNote(
        utf8FromPath(note()), longNetwork(static_cast<int>(notes::NoteDocument::kRowsPerPart) + 20),
        [&](std::size_t, std::size_t) { return ++parts < 2; });
    EXPECT_TRUE(outcome.cancelled);
    EXPECT_FALSE(outcome.saved);
    EXPECT_EQ(parts, 2) << "nothing is set after the cancel";
    EXPECT_EQ(readBytes(note()), "the previous note");
    EXPECT_EQ(entriesOf(folder), std::set<fs::path>{note()});
}

} // namespace
} // namespace gasline::testing
