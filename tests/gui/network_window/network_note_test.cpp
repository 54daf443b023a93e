// The network's calculation note: every result of every section in tables that fit A4 and
// repeat their header on each page, the pictures it is given, the first section worked
// through the formulas, and a save that fails leaving the previous file as it was.
#include "engineering/figure_text.h"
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

NetworkNoteContent computed(std::vector<NetworkSection> sections, NetworkSettings settings = {},
                            std::vector<network::Consumer> consumers = {},
                            network::LoadTables loadTables = {}) {
    NetworkNoteContent content;
    content.object = "Газоснабжение пос. Заречный";
    content.performer = "Иванов И. И.";
    content.checker = "Петров П. П.";
    content.date = {.year = 2026, .month = 3, .day = 5};
    content.settings = settings;
    content.catalogueName = "встроенный";
    content.sections = std::move(sections);
    content.consumers = std::move(consumers);
    content.loadTables = std::move(loadTables);
    auto outcome = network::computeNetwork(content.sections, content.settings, tables::builtInCatalogue(),
                                           {.consumers = content.consumers, .tables = &content.loadTables});
    if (!outcome.ok()) {
        ADD_FAILURE() << outcome.faults().front().message;
    } else {
        content.result = std::move(outcome).value();
    }
    return content;
}

// A source, a rise to a junction and two consumers, one drawing gas along its way on a pipe
// above ground, where its velocity is limited.
NetworkNoteContent smallNetwork(NetworkSettings settings = {}) {
    NetworkSection aboveground = sectionOf("3.1", "А", "В", 60, 25, 10);
    aboveground.laying = network::Laying::Aboveground;
    return computed({sectionOf("1", "ГРП", "А", 120, 0, 0, 3), sectionOf("2", "А", "Б", 80, 40), aboveground},
                    settings);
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
    // An underground section has no velocity limit: its cell is blank, the velocity directly
    // followed by Re.
    ASSERT_EQ(content.sections[2].laying, network::Laying::Aboveground);
    for (std::size_t i = 0; i < content.sections.size(); ++i) {
        SCOPED_TRACE(content.sections[i].id);
        const bool underground = content.sections[i].laying == network::Laying::Underground;
        qsizetype at = text.indexOf(QStringLiteral("Гидравлический расчет участков"));
        at = text.indexOf(QString::fromStdString(content.sections[i].id) + u' ', at);
        qsizetype previousEnd = -1;
        bool blankBefore = false;
        using enum network::ResultColumn;
        for (const network::ResultColumn column : {Velocity, VelocityLimit, Reynolds, Regime, FrictionFactor,
                                                   Drop, Head, SpecificLoss, EndLoss, BudgetUsed, Status}) {
            const QString figure =
                asNoteWrites(network::resultCell(content.result.sections[i], content.settings, column));
            if (column == VelocityLimit) {
                EXPECT_EQ(figure.isEmpty(), underground) << figure.toStdString();
                if (figure.isEmpty()) {
                    blankBefore = true;
                    continue;
                }
            }
            const qsizetype found = text.indexOf(figure, at);
            EXPECT_GT(found, at) << figure.toStdString();
            if (blankBefore) {
                EXPECT_EQ(found, previousEnd + 1) << "a figure in the blank limit's place";
                blankBefore = false;
            }
            at = found < 0 ? at : found;
            previousEnd = found + figure.size();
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

// Whether `pieces` follow one another in `text` after `from`.
::testing::AssertionResult inOrder(const QString& text, const QString& from,
                                   const std::vector<QString>& pieces) {
    qsizetype at = text.indexOf(from);
    if (at < 0) {
        return ::testing::AssertionFailure()
               << "no «" << from.toStdString() << "» in: " << text.toStdString();
    }
    at += from.size();
    for (const QString& piece : pieces) {
        const qsizetype found = text.indexOf(piece, at);
        if (found < 0) {
            return ::testing::AssertionFailure() << "no «" << piece.toStdString() << "» after «"
                                                 << from.toStdString() << "» in: " << text.toStdString();
        }
        at = found + piece.size();
    }
    return ::testing::AssertionSuccess();
}

// A street pipe, a house's inlet, its riser given a size below the smallest allowed, a flat's
// piping, and a neighbour fed from the street alone.
NetworkNoteContent houseNetwork() {
    using enum network::SectionPart;
    using enum network::Laying;
    using enum network::InternalAllowance;
    const auto service = [](NetworkSection section, network::Laying laying,
                            network::InternalAllowance allowance = None) {
        section.part = Service;
        section.laying = laying;
        section.internalAllowance = allowance;
        section.material = "steel-vgp";
        return section;
    };
    NetworkSection riser = service(sectionOf("3", "Б", "В", 12, 4), Indoor, Riser);
    riser.size = "20";
    NetworkSettings settings;
    settings.smallestSizes = {{.material = "steel-vgp", .part = Service, .size = "25"}};
    return computed({sectionOf("1", "ГРП", "А", 150, 0), service(sectionOf("2", "А", "Б", 8, 0), Aboveground),
                     riser, service(sectionOf("4", "В", "Г", 2.5, 2), Indoor, FlatPiping),
                     sectionOf("5", "А", "Д", 60, 20)},
                    settings);
}

TEST_F(NetworkNoteTest, ALowPressureNoteShowsThePartsTheirBudgetsTheLayingsAndTheInternalAllowances) {
    const NetworkNoteContent content = houseNetwork();
    const network::NetworkResult& result = content.result;
    ASSERT_EQ(result.sections.size(), 5u);
    ASSERT_EQ(result.ends.size(), 2u);
    ASSERT_TRUE(result.ends[0].throughService);
    ASSERT_FALSE(result.ends[1].throughService);
    ASSERT_NE(result.sections[2].smallestAllowed, nullptr);
    ASSERT_EQ(save(content), "");
    SKIP_WITHOUT_PDF_READER();
    const QString text = pdfText(note());
    const auto percent = [](double value) { return asNoteWrites(fixedText(value, 2)); };
    const auto largest = [&](std::size_t first, std::size_t last) {
        double share = 0;
        for (std::size_t i = first; i <= last; ++i) {
            share = std::max(share, result.sections[i].budgetUsedPercent);
        }
        return share;
    };
    // The service sections spend from their own budget: the street pipe's share is none of it.
    const double serviceShare = largest(1, 3);
    EXPECT_GT(serviceShare, 0);
    EXPECT_TRUE(inOrder(
        text, QStringLiteral("Допустимые потери давления в распределительных газопроводах ΔPдоп"),
        {QStringLiteral("120 даПа; использовано до ") +
         percent(std::max(result.sections[0].budgetUsedPercent, result.sections[4].budgetUsedPercent)) +
         QStringLiteral(" %")}));
    EXPECT_TRUE(inOrder(
        text, QStringLiteral("Допустимые потери давления во вводах и внутренних газопроводах ΔPдоп.в"),
        {QStringLiteral("60 даПа; использовано до ") + percent(serviceShare) + QStringLiteral(" %")}));
    EXPECT_TRUE(
        inOrder(text, QStringLiteral("Примененные нормы"),
                {QStringLiteral("«Расчет диаметра газопровода и допустимых потерь давления» СП 42-101-2003"),
                 QStringLiteral("не более 180 даПа от источника до самого дальнего прибора"),
                 QStringLiteral("120 даПа в распределительных газопроводах и 60 даПа во вводах"),
                 QStringLiteral("не более 7 м/с при низком давлении, 15 м/с при среднем и 25 м/с"),
                 QStringLiteral("гидростатический напор"), QStringLiteral("бывших в эксплуатации 0,1 см"),
                 QStringLiteral("25 % от ввода до стояка, 20 % на стояках"),
                 QStringLiteral("1–2 м — 450 %, 3–4 м — 300 %, 5–7 м — 120 %, 8–12 м — 50 %")}));
    // Each section's part, laying and the allowance it was computed with, in its row.
    const QString sections = QStringLiteral("Участки сети и выбранные трубы");
    const struct {
        const char* row;
        const char* marks;
        QString allowance;
    } rows[] = {
        {"1 1 ГРП А 150", "распр., подз.", QStringLiteral("10 %")},
        {"2 2 А Б 8", "ввод, надз.", QStringLiteral("10 %")},
        {"3 3 Б В 12", "ввод, внутр.", QStringLiteral("стояк, 20 %")},
        {"4 4 В Г 2,5", "ввод, внутр.", QStringLiteral("разводка 2,5 м, 450 %")},
        {"5 5 А Д 60", "распр., подз.", QStringLiteral("10 %")},
    };
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE(rows[i].row);
        EXPECT_TRUE(
            inOrder(text, sections,
                    {QString::fromUtf8(rows[i].row), QString::fromUtf8(rows[i].marks), rows[i].allowance,
                     asNoteWrites(network::resultCell(result.sections[i], content.settings,
                                                      network::ResultColumn::DesignLength))}));
    }
    EXPECT_TRUE(text.contains(QStringLiteral("распр. — распределительный, ввод — ввод и внутренний; "
                                             "прокладка: подз. — подземный, надз. — надземный, "
                                             "внутр. — внутренний")));
    // The riser's size given below the smallest allowed is remarked in its state; the share
    // of the budget used is of the section's own part's.
    EXPECT_TRUE(inOrder(text, QStringLiteral("Гидравлический расчет участков"),
                        {QStringLiteral("3 "), QStringLiteral("размер задан меньше наименьшего 25"),
                         QStringLiteral("Использовано ΔPдоп — доля допустимых потерь своей части сети")}));
    // The house's end with the service part's loss and margin; the neighbour's without.
    const auto endRow = [&](const network::EndResult& end, std::vector<network::EndColumn> columns) {
        QString row = QString::fromStdString(end.node);
        for (const network::EndColumn column : columns) {
            row += u' ' + asNoteWrites(network::endCell(end, content.settings, column));
        }
        return row + QStringLiteral(" в пределах допустимых потерь");
    };
    using enum network::EndColumn;
    EXPECT_TRUE(inOrder(text, QStringLiteral("Концы сети"),
                        {QStringLiteral("Потери во вводе и внутреннем газопроводе, Па Запас до ΔPдоп.в, Па"),
                         endRow(result.ends[0], {Loss, Margin, ServiceLoss, ServiceMargin}),
                         endRow(result.ends[1], {Loss, Margin})}));
    // The worked section states its part, laying, allowance and the share of its budget.
    EXPECT_TRUE(inOrder(
        text, QStringLiteral("Расчет участка «1»"),
        {QStringLiteral("Участок: распределительный газопровод, подземный; надбавка "
                        "на местные сопротивления: 10 %"),
         QStringLiteral("Использовано допустимых потерь распределительных газопроводов (120 даПа): ") +
             percent(result.sections[0].budgetUsedPercent) + QStringLiteral(" %"),
         QStringLiteral("Участок подземный: скорость газа не ограничивается")}));
}

// A street pipe and a house's inlet: twelve flats with gas stoves and a boiler room at the
// house, a school by its yearly consumption at the street. The office's table has no row for
// twelve flats: K(12) = 0.254 + (12 − 10)/(20 − 10)·(0.235 − 0.254) = 0.2502.
NetworkNoteContent consumersNetwork(NetworkSettings settings) {
    NetworkSection inlet = sectionOf("2", "А", "Б", 10, 0);
    inlet.part = network::SectionPart::Service;
    inlet.laying = network::Laying::Aboveground;
    network::LoadTables tables;
    tables.simultaneity = {.name = "коэффициенты бюро.csv",
                           .sets = {{.key = "stove", .caption = "плита газовая", .nominalFlow = 1.2}},
                           .flats = {1, 10, 20},
                           .coefficients = {1, 0.254, 0.235}};
    tables.hourlyMaximum.establishments = {{.key = "school", .caption = "школа", .hoursInYear = 2000}};
    const auto consumer = [](std::size_t line, std::string node, network::ConsumerKind kind,
                             std::string name) {
        network::Consumer at;
        at.line = line;
        at.node = std::move(node);
        at.kind = kind;
        at.name = std::move(name);
        return at;
    };
    using enum network::ConsumerKind;
    network::Consumer flats = consumer(1, "Б", Dwellings, "дом 5");
    flats.count = 12;
    flats.set = "stove";
    network::Consumer boilers = consumer(2, "Б", Hourly, "котельная");
    boilers.flow = 1.5;
    network::Consumer school = consumer(3, "А", Annual, "школа №2");
    school.set = "school";
    school.annual = 4200;
    return computed({sectionOf("1", "ГРП", "А", 100, 0), inlet}, settings, {flats, boilers, school},
                    std::move(tables));
}

TEST_F(NetworkNoteTest, ConsumersAreListedAndTheSimultaneousDesignFlowsWorkedThroughWithTheirNumbers) {
    // Each consumer with what it draws: 0.2502·1.2·12 = 3.60288 for the flats, 4200/2000 = 2.1
    // for the school. The inlet takes the flats by simultaneity and the boiler room in full:
    // 0.2502·14.4 + 1.5 = 5.10288; the street pipe too where the settings say so, the school
    // with the boiler room in its other flows: 0.2502·14.4 + 3.6 = 7.20288.
    const struct {
        bool onDistribution;
        std::vector<const char*> sums;
    } cases[] = {
        {false, {"Участок «2»: K(12) = 0,2502, Σ q·n = 14,4"}},
        {true,
         {"Участок «1»: K(12) = 0,2502, Σ q·n = 14,4", "Qр = 0,2502·14,4 + 3,6 = 7,20288",
          "Участок «2»: K(12) = 0,2502, Σ q·n = 14,4"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.onDistribution);
        NetworkSettings settings;
        settings.simultaneityOnDistribution = c.onDistribution;
        const NetworkNoteContent content = consumersNetwork(settings);
        ASSERT_EQ(content.result.consumers.size(), 3u);
        const QString html = networkNoteHtml(content);
        EXPECT_TRUE(html.contains(QStringLiteral("Qр = 0,2502·14,4 + 1,5 = 5,10288"))) << html.toStdString();
        EXPECT_EQ(html.contains(QStringLiteral("Участок «1»: K(12)")), c.onDistribution);
        ASSERT_EQ(save(content), "");
        SKIP_WITHOUT_PDF_READER();
        const QString text = pdfText(note());
        EXPECT_TRUE(
            text.contains(QStringLiteral("Нагрузки по потребителям (СП 42-101-2003, расчетные часовые "
                                         "расходы по коэффициентам одновременности и часового "
                                         "максимума)")))
            << text.toStdString();
        std::vector<QString> pieces{QStringLiteral("Б квартиры дом 5 12 плита газовая 1,2 0,2502 3,60288"),
                                    QStringLiteral("Б часовой расход котельная 1,5"),
                                    QStringLiteral("А годовой расход школа №2 школа 4200 1/2000 2,1"),
                                    QStringLiteral("Расчетные расходы по коэффициентам одновременности")};
        for (const char* sum : c.sums) {
            pieces.push_back(QString::fromUtf8(sum));
        }
        pieces.push_back(
            QStringLiteral("из таблицы «коэффициенты бюро.csv»: между ее строками — по линейной "
                           "интерполяции, за последней строкой — равными значению последней строки"));
        pieces.push_back(QStringLiteral("Kmax = 1/m"));
        pieces.push_back(QStringLiteral("Гидравлический расчет участков"));
        EXPECT_TRUE(inOrder(text, QStringLiteral("Участки сети и выбранные трубы"), pieces));
        EXPECT_EQ(text.contains(QStringLiteral("и распределительных газопроводов: Qр = Σ K(N)·Σ q·n + Qпр")),
                  c.onDistribution);
        EXPECT_EQ(
            text.contains(QStringLiteral("Распределительные газопроводы получают квартиры каждого узла")),
            !c.onDistribution);
    }
}

TEST_F(NetworkNoteTest, ANetworkWithoutConsumersSaysItsLoadsAreGivenAtTheNodes) {
    const NetworkNoteContent content = smallNetwork();
    const QString html = networkNoteHtml(content);
    EXPECT_TRUE(html.contains(QStringLiteral("Нагрузки заданы в узлах.")));
    for (const QString& absent : {QStringLiteral("Потребители"), QStringLiteral("по потребителям"),
                                  QStringLiteral("коэффициентам одновременности")}) {
        EXPECT_FALSE(html.contains(absent)) << absent.toStdString();
    }
}

TEST_F(NetworkNoteTest, StatesWhetherTheSteelIsNewOrInServiceWithItsRoughness) {
    const struct {
        network::SteelCondition condition;
        const char* row;
        const char* roughness; // in the worked section's reasoning
    } cases[] = {
        {network::SteelCondition::New, "Стальные трубы новые, эквивалентная шероховатость n = 0,01 см",
         "·0,01/"},
        {network::SteelCondition::InService,
         "Стальные трубы в эксплуатации, эквивалентная шероховатость n = 0,1 см", "·0,1/"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        NetworkSettings settings;
        settings.steelCondition = c.condition;
        const NetworkNoteContent content = smallNetwork(settings);
        ASSERT_EQ(save(content), "");
        SKIP_WITHOUT_PDF_READER();
        const QString text = pdfText(note());
        EXPECT_TRUE(text.contains(QString::fromUtf8(c.row))) << text.toStdString();
        EXPECT_TRUE(inOrder(text, QStringLiteral("Расчет участка «1»"),
                            {QStringLiteral("Re·n/d = "), QString::fromUtf8(c.roughness)}));
    }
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
