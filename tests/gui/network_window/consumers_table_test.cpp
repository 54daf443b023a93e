// The consumers at the network's nodes as the engineer gives them in the window: the node's
// table beside the sections, the tables of coefficients from files, the design flows they
// make, and the one history of edits the sections share.

#include "network_views/network_scheme_view.h"
#include "network_window/consumer_columns.h"
#include "network_window/consumers_table_model.h"
#include "network_window_driver.h"
#include "shared/utf8_path.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QTabWidget>
#include <fstream>

namespace gasline::testing {
namespace {

using network::ConsumerViewColumn;

constexpr int at(ConsumerViewColumn column) {
    return static_cast<int>(column);
}

const QString kConsumersTable = QStringLiteral("Потребители в узле");
const QString kDistributionBySimultaneity =
    QStringLiteral("Квартиры в распределительных газопроводах по коэффициентам одновременности");
const QString kTables = QStringLiteral("Таблицы коэффициентов");

// The coefficients of a stove set: K(10) = 0,3 and K(20) = 0,25, so that ten flats of 1,2 nm³/h
// draw 3,6 nm³/h and twenty draw 6 nm³/h.
const char* const kSimultaneity = "flats,stove4\n"
                                  "caption,Плита 4-конфорочная\n"
                                  "nominal_flow,\n"
                                  "1,1\n"
                                  "10,0.3\n"
                                  "20,0.25\n";

// A distribution main ГРП–У1 and two inlets from У1, to the houses at У2 and У3.
const QList<QStringList> kStreet{
    {"1", "ГРП", "У1", "100", "0"},
    {"2", "У1", "У2", "20", "0"},
    {"3", "У1", "У3", "20", "0"},
};

class ConsumersTableTest : public NetworkWindowTest {
protected:
    QTableView* consumersView() { return control<QTableView>(kConsumersTable); }
    network::ConsumersTableModel& consumers() { return window.consumersModel(); }
    QString consumerCell(int row, ConsumerViewColumn column) {
        return consumers().index(row, at(column)).data().toString();
    }
    QGroupBox* group() {
        for (auto* box : window.findChildren<QGroupBox*>()) {
            if (box->isAncestorOf(consumersView())) {
                return box;
            }
        }
        return nullptr;
    }

    void typeStreet() {
        for (int row = 0; row < kStreet.size(); ++row) {
            click(QStringLiteral("Добавить строку"));
            typeRow(row, kStreet[row]);
        }
        chooseCell(1, kPart, QStringLiteral("ввод и внутренний"));
        chooseCell(2, kPart, QStringLiteral("ввод и внутренний"));
    }
    // Chooses a section's row with the mouse: its end node's consumers are shown.
    void chooseSection(int row) {
        const QRect cell = table()->visualRect(model().index(row, kLength));
        QTest::mouseClick(table()->viewport(), Qt::LeftButton, {}, cell.center());
    }
    // Ten flats with four-burner stoves of 1,2 nm³/h, typed in.
    void typeFlats() {
        click(QStringLiteral("Добавить потребителя"));
        const int row = consumers().rowCount() - 1;
        typeInto(consumersView(), row, at(ConsumerViewColumn::Kind), QStringLiteral("квартиры"));
        typeInto(consumersView(), row, at(ConsumerViewColumn::Count), QStringLiteral("10"));
        typeInto(consumersView(), row, at(ConsumerViewColumn::Set), QStringLiteral("stove4"));
        typeInto(consumersView(), row, at(ConsumerViewColumn::Flow), QStringLiteral("1,2"));
    }
    void pasteConsumers(const QString& block) {
        consumersView()->setFocus();
        QApplication::clipboard()->setText(block);
        QTest::keySequence(consumersView(), QKeySequence::Paste);
    }
    // The simultaneity table of `text`, chosen from the menu through the file dialog.
    void loadSimultaneity(const char* text, const char* name = "коэффициенты.csv") {
        std::ofstream(pathFromUtf8(path(name)), std::ios::binary) << text;
        fakes.fileDialogs.openAnswer = path(name);
        menuItem(QStringLiteral("Нагрузки"), QStringLiteral("Таблица коэффициентов одновременности…"))
            ->trigger();
    }
    QAction* menuItem(const QString& menu, const QString& caption) {
        for (QAction* top : window.menuBar()->actions()) {
            if (top->text() == menu) {
                for (QAction* action : top->menu()->actions()) {
                    if (action->text() == caption) {
                        return action;
                    }
                }
            }
        }
        ADD_FAILURE() << "no menu item " << caption.toStdString();
        return nullptr;
    }
    QStringList errors() {
        QStringList shown;
        auto* list = control<QListWidget>(QStringLiteral("Ошибки исходных данных"));
        for (int i = 0; i < list->count(); ++i) {
            shown << list->item(i)->text();
        }
        return shown;
    }
    double designFlow(int section) {
        return window.result()->sections.at(static_cast<std::size_t>(section)).designFlow;
    }
};

TEST_F(ConsumersTableTest, FlatsTypedAtAnInletsNodeMakeItsDesignFlowKTimesQTimesN) {
    EXPECT_FALSE(consumersView()->isEnabled()) << "no node chosen yet";
    typeStreet();
    chooseSection(1);
    ASSERT_NE(group(), nullptr);
    EXPECT_EQ(group()->title(), QStringLiteral("Потребители в узле «У2»"));
    EXPECT_TRUE(consumersView()->isEnabled());
    typeFlats();
    ASSERT_EQ(consumers().rowCount(), 1);
    EXPECT_EQ(consumerCell(0, ConsumerViewColumn::Kind), QStringLiteral("квартиры"));
    EXPECT_EQ(consumerCell(0, ConsumerViewColumn::Flow), QStringLiteral("1.2"));
    ASSERT_EQ(window.project().consumers.size(), 1u);
    EXPECT_EQ(window.project().consumers[0].node, "У2");
    EXPECT_EQ(window.project().consumers[0].count, 10);
    EXPECT_EQ(window.project().consumers[0].set, "stove4");
    EXPECT_TRUE(window.isModified());

    calculate();
    EXPECT_FALSE(window.result().has_value()) << "dwellings need the coefficients of simultaneity";
    EXPECT_EQ(control<QLabel>(kTables)->text(),
              QStringLiteral("Коэффициенты одновременности: нет; часового максимума: нет"));
    loadSimultaneity(kSimultaneity);
    EXPECT_TRUE(control<QLabel>(kTables)->text().contains(QStringLiteral("«коэффициенты.csv»")))
        << control<QLabel>(kTables)->text().toStdString();
    EXPECT_TRUE(consumersView()->isColumnHidden(at(ConsumerViewColumn::HourlyFlow)));

    calculate();
    ASSERT_TRUE(window.result().has_value()) << errors().join('\n').toStdString();
    EXPECT_NEAR(designFlow(1), 0.3 * 1.2 * 10, 1e-9);
    EXPECT_EQ(cell(1, resultAt(network::ResultColumn::DesignFlow)), QStringLiteral("3.6"));
    EXPECT_NEAR(designFlow(2), 0, 1e-9) << "no one at У3";
    EXPECT_FALSE(consumersView()->isColumnHidden(at(ConsumerViewColumn::HourlyFlow)));
    EXPECT_EQ(consumerCell(0, ConsumerViewColumn::HourlyFlow), QStringLiteral("3.6"));
    EXPECT_EQ(consumers().headerData(at(ConsumerViewColumn::HourlyFlow), Qt::Horizontal, Qt::DisplayRole),
              QStringLiteral("Часовой расход, нм³/ч"));

    // The table taken away, the dwellings have no coefficients again.
    menuItem(QStringLiteral("Нагрузки"), QStringLiteral("Убрать таблицу коэффициентов одновременности"))
        ->trigger();
    EXPECT_FALSE(window.result().has_value());
    EXPECT_TRUE(consumersView()->isColumnHidden(at(ConsumerViewColumn::HourlyFlow)));
    EXPECT_TRUE(control<QLabel>(kTables)->text().contains(QStringLiteral("одновременности: нет")));
    calculate();
    EXPECT_FALSE(window.result().has_value());
}

// The sections' and the consumers' edits are one history: undone in the order they were made.
TEST_F(ConsumersTableTest, UndoTakesTheConsumersEditsBackThenTheSectionsBeforeThem) {
    typeStreet();
    chooseSection(1);
    typeFlats();
    // Flow, set, count, then the row added; the kind typed was the new row's already.
    for (const ConsumerViewColumn typed :
         {ConsumerViewColumn::Flow, ConsumerViewColumn::Set, ConsumerViewColumn::Count}) {
        SCOPED_TRACE(at(typed));
        EXPECT_FALSE(consumerCell(0, typed).isEmpty());
        QTest::keySequence(table(), QKeySequence(Qt::CTRL | Qt::Key_Z));
        EXPECT_EQ(consumerCell(0, typed), QString());
    }
    ASSERT_EQ(consumers().rowCount(), 1);
    QTest::keySequence(table(), QKeySequence(Qt::CTRL | Qt::Key_Z));
    EXPECT_EQ(consumers().rowCount(), 0);
    EXPECT_TRUE(window.project().consumers.empty());
    EXPECT_EQ(cell(2, kPart), QStringLiteral("ввод и внутренний"));
    QTest::keySequence(table(), QKeySequence(Qt::CTRL | Qt::Key_Z));
    EXPECT_EQ(cell(2, kPart), QStringLiteral("распределительный")) << "then the last section's edit";

    // Redone at another node, the consumers' step shows its own node again.
    QTest::keySequence(table(), QKeySequence(Qt::CTRL | Qt::Key_Y));
    chooseSection(0);
    EXPECT_EQ(consumers().node(), "У1");
    QTest::keySequence(table(), QKeySequence(Qt::CTRL | Qt::Key_Y));
    EXPECT_EQ(consumers().node(), "У2");
    EXPECT_EQ(group()->title(), QStringLiteral("Потребители в узле «У2»"));
    EXPECT_EQ(consumers().rowCount(), 1);
}

TEST_F(ConsumersTableTest, APastedBlockIsTwoConsumersInOneStepAndABadFigureRefusesIt) {
    typeStreet();
    // The node chosen in the scheme, as in the table.
    auto* scheme = control<NetworkSchemeView>(NetworkSchemeView::kName);
    const QPolygonF line = scheme->sectionPath(2);
    ASSERT_GE(line.size(), 2);
    auto* views = control<QTabWidget>(QStringLiteral("Виды сети"));
    views->setCurrentIndex(1);
    QCoreApplication::processEvents();
    QTest::mouseClick(scheme->viewport(), Qt::LeftButton, {},
                      ((line[line.size() - 2] + line.back()) / 2).toPoint());
    ASSERT_EQ(consumers().node(), "У3");

    pasteConsumers(QStringLiteral("квартиры\tдом 7\t10\tstove4\t1,2\r\nhourly\tкотельная\t\t\t5,5\r\n"));
    ASSERT_EQ(consumers().rowCount(), 2);
    EXPECT_EQ(consumerCell(0, ConsumerViewColumn::Name), QStringLiteral("дом 7"));
    EXPECT_EQ(consumerCell(0, ConsumerViewColumn::Flow), QStringLiteral("1.2"));
    EXPECT_EQ(consumerCell(1, ConsumerViewColumn::Kind), QStringLiteral("часовой расход"));
    EXPECT_EQ(consumerCell(1, ConsumerViewColumn::Flow), QStringLiteral("5.5"));
    ASSERT_EQ(window.project().consumers.size(), 2u);
    EXPECT_EQ(window.project().consumers[1].node, "У3");
    EXPECT_EQ(window.project().consumers[1].kind, network::ConsumerKind::Hourly);

    consumersView()->setCurrentIndex(consumers().index(1, 0));
    pasteConsumers(QStringLiteral("годовой\tбаня\t\tbathhouse\t\tмного\n"));
    ASSERT_EQ(fakes.boxes.boxes.size(), 1u);
    EXPECT_NE(fakes.boxes.boxes[0].text.find("Строка 2, столбец «Годовой расход, м³/год»: не число «много»"),
              std::string::npos)
        << fakes.boxes.boxes[0].text;
    EXPECT_EQ(consumerCell(1, ConsumerViewColumn::Kind), QStringLiteral("часовой расход"));

    QTest::keySequence(table(), QKeySequence(Qt::CTRL | Qt::Key_Z));
    EXPECT_EQ(consumers().rowCount(), 0);
    EXPECT_TRUE(window.project().consumers.empty());
}

// A kind is typed by its caption or its key, in any case of letters; nothing else is one.
TEST_F(ConsumersTableTest, TheKindTakesItsCaptionOrKeyAndNothingElse) {
    typeStreet();
    chooseSection(2);
    click(QStringLiteral("Добавить потребителя"));
    const int kind = at(ConsumerViewColumn::Kind);
    const struct {
        QString typed;
        QString shown;
    } cases[] = {
        {QStringLiteral("annual"), QStringLiteral("годовой расход")},
        {QStringLiteral("xyz"), QStringLiteral("годовой расход")},
        {QStringLiteral("Часовой расход"), QStringLiteral("часовой расход")},
        {QStringLiteral("dwellings"), QStringLiteral("квартиры")},
    };
    for (const auto& typed : cases) {
        SCOPED_TRACE(typed.typed.toStdString());
        typeInto(consumersView(), 0, kind, typed.typed);
        EXPECT_EQ(consumerCell(0, ConsumerViewColumn::Kind), typed.shown);
    }
    EXPECT_FALSE(consumers().setData(consumers().index(0, kind), QStringLiteral("котельная"), Qt::EditRole));
    chooseIn(consumersView(), 0, kind, QStringLiteral("часовой расход"));
    EXPECT_EQ(window.project().consumers.at(0).kind, network::ConsumerKind::Hourly);
}

// Unticked, the main carries the dwellings beyond it at their own hourly flows; ticked, all
// its flats by the coefficient of their sum.
TEST_F(ConsumersTableTest, TheSimultaneityBoxDecidesTheDistributionMainsFlow) {
    typeStreet();
    loadSimultaneity(kSimultaneity);
    for (const int section : {1, 2}) {
        chooseSection(section);
        pasteConsumers(QStringLiteral("квартиры\t\t10\tstove4\t1,2\n"));
    }
    ASSERT_EQ(window.project().consumers.size(), 2u);
    calculate();
    ASSERT_TRUE(window.result().has_value());
    EXPECT_NEAR(designFlow(0), 2 * 3.6, 1e-9);
    EXPECT_FALSE(window.result()->sections[0].simultaneous);

    auto* box = control<QCheckBox>(kDistributionBySimultaneity);
    EXPECT_EQ(box->text(), kDistributionBySimultaneity);
    QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
    EXPECT_TRUE(window.project().settings.simultaneityOnDistribution);
    EXPECT_FALSE(window.result().has_value());
    calculate();
    ASSERT_TRUE(window.result().has_value());
    EXPECT_NEAR(designFlow(0), 0.25 * 1.2 * 20, 1e-9);
    EXPECT_TRUE(window.result()->sections[0].simultaneous);
    EXPECT_NEAR(designFlow(1), 3.6, 1e-9) << "an inlet is by simultaneity either way";

    const QString residents = QStringLiteral("Жителей, снабжаемых газом");
    retype(residents, QStringLiteral("1500"));
    EXPECT_EQ(window.project().settings.suppliedResidents, 1500);
    retype(residents, QString());
    EXPECT_FALSE(window.project().settings.suppliedResidents.has_value());
}

TEST_F(ConsumersTableTest, ABrokenTableFileIsNamedAndTheProjectKeepsNone) {
    loadSimultaneity("flats,stove4\n1,abc\n", "плохая.csv");
    ASSERT_EQ(fakes.boxes.boxes.size(), 1u);
    EXPECT_NE(fakes.boxes.boxes[0].text.find("плохая.csv"), std::string::npos) << fakes.boxes.boxes[0].text;
    EXPECT_FALSE(window.project().simultaneity.has_value());
    EXPECT_TRUE(control<QLabel>(kTables)->text().contains(QStringLiteral("одновременности: нет")));
    EXPECT_FALSE(
        menuItem(QStringLiteral("Нагрузки"), QStringLiteral("Убрать таблицу коэффициентов одновременности"))
            ->isEnabled());
}

// Each node keeps its own consumers while another's are shown, and a new project has none.
TEST_F(ConsumersTableTest, EachNodeShowsItsOwnConsumersAndANewProjectNone) {
    typeStreet();
    chooseSection(1);
    typeFlats();
    chooseSection(2);
    EXPECT_EQ(consumers().rowCount(), 0);
    pasteConsumers(QStringLiteral("часовой расход\tкотельная\t\t\t5\n"));
    chooseSection(1);
    ASSERT_EQ(consumers().rowCount(), 1);
    EXPECT_EQ(consumerCell(0, ConsumerViewColumn::Set), QStringLiteral("stove4"));
    ASSERT_EQ(window.project().consumers.size(), 2u);
    EXPECT_EQ(window.project().consumers[1].name, "котельная");

    fakes.questions.answer = Questions::SaveAnswer::Discard;
    keys(QKeySequence::New);
    EXPECT_EQ(consumers().rowCount(), 0);
    EXPECT_TRUE(window.project().consumers.empty());
    EXPECT_EQ(group()->title(), QStringLiteral("Потребители в узле (выберите участок)"));
}

} // namespace
} // namespace gasline::testing
