#include "elements/numeric_edit.h"
#include "elements/rich_text_field.h"
#include "gui/diameter/diameter_captions.h"
#include "gui/diameter/material_choice.h"
#include "main_window_fixture.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMenuBar>
#include <cmath>

namespace gasline::testing {
namespace {

constexpr int kMediumHighPressure = 3;
constexpr int kLowPressureNetwork = 0;

const QString kVelocityPressure = QStringLiteral("Усредненное давление газа, абсолютное в сети (МПа)");

TEST_F(MainWindowTest, ShowsTheFormAsSetOut) {
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Расчет диаметра газопровода согласно СП 42-101-2003"));
    EXPECT_EQ(window.pos(), QPoint(20, 105));
    EXPECT_FALSE(window.windowIcon().isNull());
    ASSERT_EQ(tabs()->count(), 2);
    EXPECT_EQ(tabs()->tabText(0), QStringLiteral("Гидравлический расчет     "));
    EXPECT_EQ(tabs()->tabText(1), QStringLiteral("Расчет скорости газа         "));
    EXPECT_EQ(tabs()->currentIndex(), kDiameterTab);
    EXPECT_EQ(pageOnTop(), diameterPage());
    EXPECT_EQ(diameterPage()->accessibleName(), QStringLiteral("Гидравлический расчет"));
    EXPECT_EQ(velocityPage()->accessibleName(), QStringLiteral("Расчет скорости газа"));

    QAbstractButton* calculate = calculateButton();
    EXPECT_EQ(calculate->geometry(), QRect(5, 275, 115, 25));
    EXPECT_EQ(calculate->toolTip(), QStringLiteral("Выполнить расчет"));
    EXPECT_EQ(calculate->accessibleName(), QStringLiteral("Расчитать"));
    EXPECT_TRUE(calculate->font().bold());
    EXPECT_EQ(calculate->font().pointSize(), 12);

    const QList<QAction*> items = window.menuBar()->actions();
    ASSERT_EQ(items.size(), 4);
    EXPECT_EQ(items[0]->text(), QStringLiteral("О программе"));
    EXPECT_EQ(items[0]->menu(), nullptr);
    EXPECT_EQ(items[1]->text(), QStringLiteral("Проверка по СП"));
    EXPECT_EQ(items[1]->shortcut(), QKeySequence(Qt::Key_F2));
    EXPECT_EQ(items[1]->menu(), nullptr);
    EXPECT_EQ(items[2]->text(), QStringLiteral("Расчет сети"));
    EXPECT_EQ(items[2]->shortcut(), QKeySequence(Qt::Key_F3));
    EXPECT_EQ(items[2]->menu(), nullptr);
    // The guide's menu comes last (see guide_menu_test.cpp).
    EXPECT_EQ(items[3]->text(), QStringLiteral("Справка"));
    EXPECT_NE(items[3]->menu(), nullptr);
}

// The standard diameter blinks after each calculation of the diameter page: whether it has
// started blinking since the last look (the blinking is run to its end).
bool diameterPageCalculated(FakeServices& fakes) {
    bool blinking = false;
    for (ManualTimer* timer : fakes.timers.timers) {
        if (timer->isActive() && timer->interval() == 250) {
            blinking = true;
            while (timer->tick()) {
            }
        }
    }
    return blinking;
}

TEST_F(MainWindowTest, CalculateReachesOnlyThePageOfTheSelectedTab) {
    int diameterCalculations = 0;
    const auto countDiameterCalculations = [&] {
        diameterCalculations += diameterPageCalculated(fakes) ? 1 : 0;
    };

    clickCalculate();
    countDiameterCalculations();
    EXPECT_EQ(diameterCalculations, 1);
    // The velocity page shows and keeps its velocity only when it calculates.
    EXPECT_TRUE(shared("скорость газа").isNull());

    clickTab(kVelocityTab);
    clickCalculate();
    countDiameterCalculations();
    EXPECT_EQ(diameterCalculations, 1);
    EXPECT_EQ(shared("скорость газа"), TData::string("6.47"));

    clickTab(kDiameterTab);
    clickCalculate();
    countDiameterCalculations();
    EXPECT_EQ(diameterCalculations, 2);
}

TEST_F(MainWindowTest, ClickOnTheSelectedTabFiresNothing) {
    // Put the other page on top behind the tab strip's back: a tab event would undo that.
    velocityPage()->raise();
    clickTab(kDiameterTab);
    EXPECT_EQ(pageOnTop(), velocityPage());

    clickTab(kVelocityTab);
    diameterPage()->raise();
    clickTab(kVelocityTab);
    EXPECT_EQ(pageOnTop(), diameterPage());
}

TEST_F(MainWindowTest, CalculateButtonStaysOnTopOfThePageOfEachTab) {
    const QPoint onButton = calculateButton()->geometry().center();
    for (const int tab : {kVelocityTab, kDiameterTab, kVelocityTab, kDiameterTab}) {
        SCOPED_TRACE(tab);
        clickTab(tab);
        EXPECT_EQ(pageOnTop(), tab == kDiameterTab ? static_cast<QWidget*>(diameterPage())
                                                   : static_cast<QWidget*>(velocityPage()));
        EXPECT_EQ(partOnTopAt(onButton), calculateButton());
        EXPECT_TRUE(calculateButton()->isVisible());
    }
}

TEST_F(MainWindowTest, FlowTypedOnTheVelocityPageReachesTheDiameterPage) {
    typeOver(*control<NumericEdit>(velocityPage(), kFlow), QStringLiteral("2000"));
    EXPECT_EQ(control<NumericEdit>(diameterPage(), kFlow)->text(), QStringLiteral("2000"));
}

TEST_F(MainWindowTest, PressureTypedOnTheDiameterPageReachesTheVelocityPage) {
    control<QComboBox>(diameterPage(), kCategory)->setCurrentIndex(kMediumHighPressure);
    typeOver(*control<NumericEdit>(diameterPage(), kPressure), QStringLiteral("0.6"));
    EXPECT_EQ(control<NumericEdit>(velocityPage(), kVelocityPressure)->text(), QStringLiteral("0.6"));
}

TEST_F(MainWindowTest, CategoryChosenOnTheDiameterPageSwitchesTheVelocityPageFormulas) {
    auto* category = control<QComboBox>(diameterPage(), kCategory);
    const auto velocityPageLabel = [this](const QString& start) -> QString {
        for (QLabel* label : velocityPage()->findChildren<QLabel*>()) {
            if (label->text().startsWith(start)) {
                return label->text();
            }
        }
        return {};
    };
    const auto calculateVelocityPage = [this] {
        clickTab(kVelocityTab);
        clickCalculate();
        return std::pair{shared("скорость газа"), shared("Удельные потери")};
    };

    category->setCurrentIndex(kMediumHighPressure);
    EXPECT_EQ(velocityPageLabel(QStringLiteral("Падение давления")),
              QStringLiteral("Падение давления на расч. длине газ-да (МПа2)"));
    const auto [velocityAtPressure, dropAtPressure] = calculateVelocityPage();

    clickTab(kDiameterTab);
    category->setCurrentIndex(kLowPressureNetwork);
    EXPECT_EQ(velocityPageLabel(QStringLiteral("Падение давления")),
              QStringLiteral("Падение давления на расч. длине газ-да (Па)"));
    const auto [velocityAtNormal, dropAtNormal] = calculateVelocityPage();

    // At the network's absolute pressure of 0.325 MPa the gas is 3.25 times denser.
    EXPECT_EQ(velocityAtNormal, TData::string("6.47"));
    EXPECT_EQ(velocityAtPressure, TData::string("1.99"));
    // The pressure drop formula came across with the category: the same pipe and flow give
    // a difference of squared pressures in MPa² instead of a drop in Pa.
    ASSERT_EQ(dropAtNormal.kind(), DataKind::Real);
    ASSERT_EQ(dropAtPressure.kind(), DataKind::Real);
    EXPECT_GT(dropAtNormal.realValue(), 1000 * dropAtPressure.realValue());
}

TEST_F(MainWindowTest, PrintCalculatesTheDiameterPageBeforeTheReportStarts) {
    const auto reportRunning = [this] {
        return std::any_of(fakes.timers.timers.begin(), fakes.timers.timers.end(),
                           [](ManualTimer* timer) { return timer->isActive() && timer->interval() == 1; });
    };
    // A flow typed on the diameter page stays there, so its calculation shows a new design diameter.
    control<QComboBox>(diameterPage(), kCategory)->setCurrentIndex(kLowPressureNetwork);
    chooseMaterial(*control<QComboBox>(diameterPage(), kMaterial), PipeKind::Steel);
    typeOver(*control<NumericEdit>(diameterPage(), kFlow), QStringLiteral("2000"));
    std::vector<bool> reportRunningAtDiameterCalculation;
    QObject::connect(control<NumericEdit>(diameterPage(), QStringLiteral("Расчетный диаметр (мм)")),
                     &NumericEdit::valueChanged, &window,
                     [&] { reportRunningAtDiameterCalculation.push_back(reportRunning()); });

    clickTab(kVelocityTab);
    QAbstractButton* print = control<QAbstractButton>(velocityPage(), QStringLiteral("Вывод на печать"));
    QTest::mouseClick(print, Qt::LeftButton);

    EXPECT_EQ(reportRunningAtDiameterCalculation, std::vector<bool>{false});
    EXPECT_TRUE(reportRunning());
}

// Inputs typed on the diameter page that the velocity page's calculation reads.
TEST_F(MainWindowTest, DiameterPageInputsReachTheVelocityPageCalculation) {
    const RecordedBox checkInput{"Проверьте правильность исходных данных!", "ОШИБКА!"};
    const auto rich = [this](const QString& name) { return control<RichTextField>(velocityPage(), name); };

    // The pressure drop grows with the density typed on the diameter page.
    typeOver(*control<NumericEdit>(diameterPage(), kDensity), QStringLiteral("0.8"));
    clickTab(kVelocityTab);
    clickCalculate();
    EXPECT_TRUE(fakes.boxes.boxes.empty());
    const double drop = shared("Удельные потери").realValue();
    EXPECT_NEAR(drop / 43.4807, 0.8 / 0.72, 1e-6);

    // Length 0: the specific loss divides by it; the pressure drop over no length is 0.
    clickTab(kDiameterTab);
    typeOver(*control<NumericEdit>(diameterPage(), kLength), QStringLiteral("0"));
    clickTab(kVelocityTab);
    clickCalculate();
    EXPECT_EQ(fakes.boxes.boxes, std::vector<RecordedBox>{checkInput});
    EXPECT_EQ(rich(kSpecificLoss)->content(), QStringLiteral("3.991131\n0"));
    EXPECT_EQ(shared("Удельные потери"), TData::real(0));

    // Pressure 0 at the network pressure: the velocity divides by it; the rest is computed.
    clickTab(kDiameterTab);
    control<QComboBox>(diameterPage(), kCategory)->setCurrentIndex(kMediumHighPressure);
    typeOver(*control<NumericEdit>(diameterPage(), kPressure), QStringLiteral("0"));
    clickTab(kVelocityTab);
    fakes.boxes.boxes.clear();
    clickCalculate();
    // The velocity and the specific loss (length 0) fail.
    EXPECT_EQ(fakes.boxes.boxes, (std::vector<RecordedBox>{checkInput, checkInput}));
    EXPECT_EQ(rich(kVelocity)->content(), QStringLiteral("6.47\n6.47"));
    EXPECT_EQ(rich(kReynolds)->firstLine(), QStringLiteral("111717.52"));
}

TEST_F(MainWindowTest, KeyboardPassesOverTheCoveredPage) {
    for (const int tab : {kDiameterTab, kVelocityTab}) {
        clickTab(tab);
        QWidget* const covered = tab == kDiameterTab ? static_cast<QWidget*>(velocityPage())
                                                     : static_cast<QWidget*>(diameterPage());
        QWidget* const inView = tab == kDiameterTab ? static_cast<QWidget*>(diameterPage())
                                                    : static_cast<QWidget*>(velocityPage());
        QApplication::setActiveWindow(&window);
        for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab}) {
            SCOPED_TRACE(::testing::Message()
                         << "tab " << tab << (key == Qt::Key_Tab ? " forward" : " backward"));
            tabs()->setFocus();
            std::vector<QWidget*> reached;
            for (int step = 0; step < 12; ++step) {
                QWidget* const current = QApplication::focusWidget();
                ASSERT_NE(current, nullptr);
                QTest::keyClick(current, key);
                reached.push_back(QApplication::focusWidget());
                ASSERT_NE(reached.back(), nullptr);
                EXPECT_FALSE(covered->isAncestorOf(reached.back()))
                    << reached.back()->accessibleName().toStdString();
            }
            EXPECT_TRUE(std::any_of(reached.begin(), reached.end(),
                                    [inView](QWidget* widget) { return inView->isAncestorOf(widget); }));
            if (key == Qt::Key_Backtab) {
                // Going back from the tab strip the Calculate button comes first.
                EXPECT_EQ(reached.front(), calculateButton());
            }
        }
    }
}

} // namespace
} // namespace gasline::testing
