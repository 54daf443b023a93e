#include "network_window/network_settings_group.h"
#include "network_window_driver.h"
#include "tables/number_cells.h"

#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QTableWidget>
#include <cmath>
#include <functional>
#include <utility>
#include <vector>

namespace gasline::testing {
namespace {

const QString kAllowableLoss = QStringLiteral("Допустимые потери давления");
const QString kSummary = QStringLiteral("Итог расчета");
const QString kEnds = QStringLiteral("Концы сети");
const QString kErrors = QStringLiteral("Ошибки исходных данных");
const QString kServiceBudget = QStringLiteral("Допустимые потери во вводах и внутренних газопроводах, даПа");
const QString kSteel = QStringLiteral("Стальные трубы");
const QString kDensity = QStringLiteral("Плотность газа, кг/м³");
const QString kSourcePressure = QStringLiteral("Давление источника, МПа (абсолютное)");

class NetworkCalculationTest : public NetworkWindowTest {
protected:
    QLabel* outOfDate() { return control<QLabel>(network::NetworkResultsPanel::kOutOfDate); }
    QString summary() { return control<QLineEdit>(kSummary)->text(); }
    // A figure of the ends table; NaN for an empty cell.
    double endFigure(int row, int column) {
        const QString text = control<QTableWidget>(kEnds)->item(row, column)->text();
        return text.isEmpty() ? NAN : text.toDouble();
    }
    QStringList statuses() {
        QStringList shown;
        for (int row = 0; row < model().rowCount(); ++row) {
            shown << cell(row, kStatus);
        }
        return shown;
    }
};

TEST_F(NetworkCalculationTest, CalculateShowsEachSectionsStateTheEndsAndASummary) {
    typeSmallNetwork();
    calculate();
    EXPECT_EQ(statuses(), (QStringList{"ok", "ok", "ok"}));
    EXPECT_EQ(model().index(0, kStatus).data(Qt::BackgroundRole).value<QColor>(),
              SectionsTableModel::statusColour(network::SectionStatus::Ok));
    EXPECT_FALSE(cell(0, resultAt(network::ResultColumn::ChosenSize)).isEmpty()) << "the size chosen";
    EXPECT_TRUE(summary().startsWith(QStringLiteral("участков: 3; концов сети: 2")))
        << summary().toStdString();
    EXPECT_TRUE(summary().endsWith(QStringLiteral("самый длинный путь от источника: 180 м")))
        << summary().toStdString();
    auto* ends = control<QTableWidget>(kEnds);
    ASSERT_EQ(ends->rowCount(), 2);
    EXPECT_EQ(ends->item(0, 0)->text(), QStringLiteral("У2"));
    EXPECT_EQ(ends->item(1, 0)->text(), QStringLiteral("У3"));
    EXPECT_FALSE(outOfDate()->isVisible());
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Расчет сети — Новый проект*"));
}

TEST_F(NetworkCalculationTest, AnEndBeyondTheAllowableLossIsMarkedInWordsAndColour) {
    typeSmallNetwork();
    retype(kAllowableLoss, QStringLiteral("0.001"));
    calculate();
    ASSERT_TRUE(window.result().has_value());
    const QStringList shown = statuses();
    const qsizetype failing = shown.indexOf(QStringLiteral("нет размера")) >= 0
                                  ? shown.indexOf(QStringLiteral("нет размера"))
                                  : shown.indexOf(QStringLiteral("потери сверх допустимых"));
    ASSERT_GE(failing, 0) << shown.join(',').toStdString();
    EXPECT_EQ(model().index(static_cast<int>(failing), kStatus).data(Qt::BackgroundRole).value<QColor>(),
              SectionsTableModel::statusColour(
                  window.result()->sections[static_cast<std::size_t>(failing)].status));
    EXPECT_NE(SectionsTableModel::statusColour(network::SectionStatus::LossOverBudget),
              SectionsTableModel::statusColour(network::SectionStatus::Ok));
    EXPECT_TRUE(control<QTableWidget>(kEnds)->item(0, 2)->text().startsWith('-')) << "no margin left";
}

TEST_F(NetworkCalculationTest, ResultsGoOnEveryEditOfTheSectionsOrTheSettings) {
    typeSmallNetwork();
    const std::vector<std::function<void()>> edits{
        [&] { typeCell(1, kLength, QStringLiteral("55")); },
        [&] { retype(QStringLiteral("Плотность газа, кг/м³"), QStringLiteral("0.8")); },
        [&] { choose(QStringLiteral("Материал по умолчанию"), 2); },
        [&] { keys(QKeySequence(Qt::CTRL | Qt::Key_Z)); },
    };
    for (std::size_t i = 0; i < edits.size(); ++i) {
        SCOPED_TRACE(i);
        calculate();
        ASSERT_EQ(cell(0, kStatus), QStringLiteral("ok"));
        edits[i]();
        EXPECT_EQ(cell(0, kStatus), QString());
        EXPECT_FALSE(model().index(0, kStatus).data(Qt::BackgroundRole).isValid());
        EXPECT_FALSE(window.result().has_value());
        EXPECT_TRUE(summary().isEmpty());
        EXPECT_EQ(control<QTableWidget>(kEnds)->rowCount(), 0);
        EXPECT_TRUE(outOfDate()->isVisible());
    }
}

TEST_F(NetworkCalculationTest, FaultsNameTheirTableRowAndPickingOneSelectsTheRow) {
    typeSmallNetwork();
    typeCell(2, kLength, QStringLiteral("0"));
    calculate();
    auto* errors = control<QListWidget>(kErrors);
    ASSERT_GE(errors->count(), 1);
    QListWidgetItem* fault = nullptr;
    for (int i = 0; i < errors->count(); ++i) {
        if (errors->item(i)->text().startsWith(QStringLiteral("строка 3: "))) {
            fault = errors->item(i);
        }
    }
    ASSERT_NE(fault, nullptr) << errors->item(0)->text().toStdString();
    EXPECT_EQ(cell(0, kStatus), QString()) << "no results of a network that is not one";
    QTest::mouseClick(errors->viewport(), Qt::LeftButton, {}, errors->visualItemRect(fault).center());
    EXPECT_EQ(table()->currentIndex().row(), 2);
    EXPECT_TRUE(table()->selectionModel()->isRowSelected(2, {}));
}

TEST_F(NetworkCalculationTest, MediumPressureNeedsTheSourcePressureWhichOnlyItAsksFor) {
    typeSmallNetwork();
    auto* source = control<QLineEdit>(QStringLiteral("Давление источника, МПа (абсолютное)"));
    auto* serviceBudget = control<QLineEdit>(kServiceBudget);
    EXPECT_FALSE(source->isEnabled());
    EXPECT_TRUE(serviceBudget->isEnabled());
    choose(QStringLiteral("Давление в сети"), 1);
    EXPECT_TRUE(source->isEnabled());
    EXPECT_FALSE(serviceBudget->isEnabled()) << "a medium/high network has one budget";
    EXPECT_EQ(control<QLabel>(QStringLiteral("Единица допустимых потерь"))->text(), QStringLiteral("МПа"));
    retype(kAllowableLoss, QStringLiteral("0.05"));
    calculate();
    EXPECT_FALSE(window.result().has_value());
    retype(QStringLiteral("Давление источника, МПа (абсолютное)"), QStringLiteral("0.4"));
    calculate();
    ASSERT_TRUE(window.result().has_value());
    EXPECT_EQ(model()
                  .headerData(resultAt(network::ResultColumn::EndLoss), Qt::Horizontal, Qt::DisplayRole)
                  .toString(),
              QStringLiteral("Потери от источника, МПа"));
}

// The settings take numbers as the sections table's cells do, a decimal comma included; a
// figure outside its range, or a text that is no number, is refused with the range shown.
TEST_F(NetworkCalculationTest, SettingsTakeADecimalCommaAndRefuseAFigureOutsideItsRange) {
    typeSmallNetwork();
    const QString densityRange = QStringLiteral("плотность газа должна быть от 0.5 до 3 кг/м³");
    const struct {
        int pressureClass;
        std::vector<std::pair<QString, QString>> typed;
        std::function<bool(const network::NetworkSettings&)> read;
        QString refusal; // empty: the network is computed
    } cases[] = {
        {0, {{kDensity, "0,68"}}, [](const auto& s) { return s.density == 0.68; }, {}},
        {0, {{kDensity, "68"}}, [](const auto& s) { return s.density == 68; }, densityRange},
        {0, {{kDensity, "1e"}}, [](const auto& s) { return std::isnan(s.density); }, densityRange},
        {1,
         {{kDensity, "0.73"}, {kAllowableLoss, "0,05"}, {kSourcePressure, "0,4"}},
         [](const auto& s) { return s.allowableLoss == 0.05 && s.sourcePressure == 0.4; },
         {}},
    };
    auto* group = control<network::NetworkSettingsGroup>(QStringLiteral("Параметры сети"));
    for (const auto& c : cases) {
        const QString first = c.typed.front().first + QStringLiteral(" «") + c.typed.front().second + "»";
        SCOPED_TRACE(first.toStdString());
        choose(QStringLiteral("Давление в сети"), c.pressureClass);
        for (const auto& [field, text] : c.typed) {
            retype(field, text);
            EXPECT_EQ(control<QLineEdit>(field)->text(), text) << "every key is taken";
        }
        EXPECT_TRUE(c.read(group->settings()));
        calculate();
        auto* errors = control<QListWidget>(kErrors);
        if (c.refusal.isEmpty()) {
            EXPECT_TRUE(window.result().has_value());
            EXPECT_EQ(errors->count(), 0);
        } else {
            EXPECT_FALSE(window.result().has_value());
            ASSERT_EQ(errors->count(), 1);
            EXPECT_EQ(errors->item(0)->text(), c.refusal);
        }
    }
}

// A result column is one row of its table: the window heads a column with each row's caption,
// the section's state first, the figures in the table's order.
TEST_F(NetworkCalculationTest, EveryResultColumnOfItsTableHasItsCaptionInTheWindow) {
    for (const NetworkPressure pressure : {NetworkPressure::Low, NetworkPressure::MediumHigh}) {
        choose(QStringLiteral("Давление в сети"), pressure == NetworkPressure::Low ? 0 : 1);
        QStringList shown;
        for (int column = network::kInputColumnCount; column < model().columnCount(); ++column) {
            shown << model().headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
        }
        QStringList figures;
        for (const network::ResultColumnRow& row : network::resultColumns()) {
            const QString caption = QString::fromStdString(network::resultCaption(row, pressure));
            EXPECT_EQ(shown.count(caption), 1) << caption.toStdString();
            if (row.place == network::WindowPlace::Figures) {
                figures << caption;
            }
        }
        EXPECT_EQ(shown.size(), static_cast<qsizetype>(network::resultColumns().size()));
        EXPECT_EQ(shown.front(), QStringLiteral("Состояние"));
        EXPECT_EQ(shown.mid(shown.size() - figures.size()), figures);
    }
}

// What assistive tools read from the results: each control's name says what it is, its value
// (or its cells) what it shows.
TEST_F(NetworkCalculationTest, ResultsAreReadableByAssistiveTools) {
    typeSmallNetwork();
    calculate();
    QAccessibleInterface* summaryText = QAccessible::queryAccessibleInterface(control<QLineEdit>(kSummary));
    ASSERT_NE(summaryText, nullptr);
    EXPECT_EQ(summaryText->text(QAccessible::Name), kSummary);
    EXPECT_EQ(summaryText->text(QAccessible::Value), summary());

    for (const QString& name : {kEnds, kErrors, QStringLiteral("Участки сети")}) {
        QAccessibleInterface* view = QAccessible::queryAccessibleInterface(control<QWidget>(name));
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->text(QAccessible::Name), name);
    }
    QAccessibleTableInterface* sections = QAccessible::queryAccessibleInterface(table())->tableInterface();
    ASSERT_NE(sections, nullptr);
    EXPECT_EQ(sections->cellAt(0, kStatus)->text(QAccessible::Name), QStringLiteral("ok"));
    EXPECT_EQ(sections->columnDescription(kStatus), QStringLiteral("Состояние"));
    QAccessibleTableInterface* ends =
        QAccessible::queryAccessibleInterface(control<QWidget>(kEnds))->tableInterface();
    ASSERT_NE(ends, nullptr);
    EXPECT_EQ(ends->cellAt(1, 0)->text(QAccessible::Name), QStringLiteral("У3"));
    EXPECT_EQ(ends->columnDescription(2), QStringLiteral("Запас, Па"));

    typeCell(0, kLength, QStringLiteral("90"));
    QAccessibleInterface* stale = QAccessible::queryAccessibleInterface(outOfDate());
    EXPECT_EQ(stale->text(QAccessible::Name), network::NetworkResultsPanel::kOutOfDate);
}

// A section picked as a service one indoors keeps to the service budget, which the settings
// give; the velocity limit holds only above ground and indoors.
TEST_F(NetworkCalculationTest, AServiceSectionIndoorsKeepsToTheServiceBudgetOfTheSettings) {
    typeSmallNetwork();
    EXPECT_EQ(control<QLineEdit>(kServiceBudget)->text(), QStringLiteral("60"));
    chooseCell(1, kLaying, QStringLiteral("надземный"));
    chooseCell(2, kPart, QStringLiteral("ввод и внутренний"));
    chooseCell(2, kLaying, QStringLiteral("внутренний"));
    calculate();
    ASSERT_TRUE(window.result().has_value());
    EXPECT_EQ(statuses(), (QStringList{"ok", "ok", "ok"}));
    const int limit = resultAt(network::ResultColumn::VelocityLimit);
    EXPECT_EQ(cell(0, limit), QString()) << "under ground";
    EXPECT_FALSE(cell(1, limit).isEmpty()) << "above ground";
    EXPECT_FALSE(cell(2, limit).isEmpty()) << "indoors";

    // У2's way has no service section; У3's ends in one, whose loss and margin share 60 daPa.
    auto* ends = control<QTableWidget>(kEnds);
    ASSERT_EQ(ends->columnCount(), 5);
    EXPECT_EQ(ends->horizontalHeaderItem(3)->text(), QStringLiteral("Потери во вводах, Па"));
    EXPECT_EQ(ends->horizontalHeaderItem(4)->text(), QStringLiteral("Запас во вводах, Па"));
    EXPECT_TRUE(std::isnan(endFigure(0, 3)) && std::isnan(endFigure(0, 4)));
    EXPECT_GT(endFigure(1, 3), 0);
    EXPECT_NEAR(endFigure(1, 3) + endFigure(1, 4), 600, 0.02);
    const double specific = cell(2, resultAt(network::ResultColumn::SpecificLoss)).toDouble();
    const double distributionSpecific = cell(1, resultAt(network::ResultColumn::SpecificLoss)).toDouble();

    retype(kServiceBudget, QStringLiteral("30"));
    calculate();
    ASSERT_TRUE(window.result().has_value());
    EXPECT_NEAR(endFigure(1, 3) + endFigure(1, 4), 300, 0.02);
    EXPECT_NEAR(cell(2, resultAt(network::ResultColumn::SpecificLoss)).toDouble(), specific / 2, 0.01)
        << "half the budget over the same way";
    EXPECT_EQ(cell(1, resultAt(network::ResultColumn::SpecificLoss)).toDouble(), distributionSpecific)
        << "the distribution sections keep theirs";

    retype(kServiceBudget, QStringLiteral("5000"));
    calculate();
    EXPECT_FALSE(window.result().has_value());
    auto* errors = control<QListWidget>(kErrors);
    ASSERT_EQ(errors->count(), 1);
    EXPECT_TRUE(errors->item(0)->text().contains(
        QStringLiteral("допустимые потери давления во вводах и внутренних газопроводах должны быть")))
        << errors->item(0)->text().toStdString();
}

// Steel that has been in service is rougher: the same pipe loses more.
TEST_F(NetworkCalculationTest, SteelInServiceLosesMoreInTheSamePipeThanNewSteel) {
    typeSmallNetwork();
    typeCell(0, kSize, QStringLiteral("76x3.0"));
    auto* steel = control<QComboBox>(kSteel);
    EXPECT_EQ(steel->currentText(), QStringLiteral("новые"));
    calculate();
    ASSERT_TRUE(window.result().has_value());
    const double fresh = cell(0, resultAt(network::ResultColumn::Drop)).toDouble();
    ASSERT_GT(fresh, 0);
    choose(kSteel, steel->findText(QStringLiteral("в эксплуатации")));
    EXPECT_EQ(cell(0, kStatus), QString()) << "a setting changed: the results are gone";
    calculate();
    ASSERT_TRUE(window.result().has_value());
    EXPECT_EQ(cell(0, resultAt(network::ResultColumn::ChosenSize)), QStringLiteral("76x3.0"));
    EXPECT_GT(cell(0, resultAt(network::ResultColumn::Drop)).toDouble(), 1.05 * fresh);
}

} // namespace
} // namespace gasline::testing
