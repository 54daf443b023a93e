#include "check/code_check_window.h"
#include "gui/diameter/diameter_captions.h"
#include "gui/diameter/material_choice.h"
#include "main_window_fixture.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>

namespace gasline::testing {
namespace {

const QString kSection = QStringLiteral("Проверяемый участок");
const QString kInternalDiameter = QStringLiteral("Внутренний диаметр, мм");

// The check window as the engineer meets it: opened from the menu, following whichever page
// was calculated last.
class CodeCheckMenuTest : public MainWindowTest {
protected:
    CodeCheckWindow* checkWindow() { return topLevel<CodeCheckWindow>().value(0); }
    void clickMenuItem(const QString& caption) {
        QMenuBar* bar = window.menuBar();
        for (QAction* action : bar->actions()) {
            if (action->text() == caption) {
                QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(action).center());
                return;
            }
        }
        ADD_FAILURE() << "no menu item " << caption.toStdString();
    }
    // Whatever the window shows under a label, or nothing when it shows no such figure.
    QString figure(const QString& label) {
        for (auto* value : checkWindow()->findChildren<QLabel*>()) {
            if (value->accessibleName() == label) {
                return value->text();
            }
        }
        return {};
    }
    void retype(QWidget* page, const QString& field, const QString& text) {
        typeOver(*control<QLineEdit>(page, field), text);
    }
    void calculateDiameterPage(int category, PipeKind material) {
        clickTab(kDiameterTab);
        control<QComboBox>(diameterPage(), kCategory)->setCurrentIndex(category);
        chooseMaterial(*control<QComboBox>(diameterPage(), kMaterial), material);
        clickCalculate();
    }
};

TEST_F(CodeCheckMenuTest, MenuItemOpensTheWindowAndBringsItBackFromTheTaskBar) {
    ASSERT_NE(checkWindow(), nullptr);
    EXPECT_FALSE(checkWindow()->isVisible());
    clickMenuItem(QStringLiteral("Проверка по СП"));
    ASSERT_TRUE(checkWindow()->isVisible());
    EXPECT_EQ(checkWindow()->windowTitle(), QStringLiteral("Проверка по СП 42-101-2003"));

    checkWindow()->showMinimized();
    clickMenuItem(QStringLiteral("Проверка по СП"));
    EXPECT_FALSE(checkWindow()->isMinimized());
    EXPECT_TRUE(checkWindow()->isVisible());
}

TEST_F(CodeCheckMenuTest, ChecksThePageCalculatedLast) {
    clickMenuItem(QStringLiteral("Проверка по СП"));
    calculateDiameterPage(0, PipeKind::Steel);
    EXPECT_TRUE(figure(kSection).contains(QStringLiteral("Гидравлический расчет")));
    EXPECT_EQ(figure(kInternalDiameter), QStringLiteral("250.0"));
    EXPECT_EQ(figure(QStringLiteral("Число Рейнольдса Re")), QStringLiteral("113176.85"));

    // The velocity page's own flow and diameter, the rest of the section from the diameter page.
    clickTab(kVelocityTab);
    retype(velocityPage(), QStringLiteral("Диаметр газопровода (мм)"), QStringLiteral("150"));
    clickCalculate();
    EXPECT_TRUE(figure(kSection).contains(QStringLiteral("Расчет скорости газа")));
    EXPECT_EQ(figure(kInternalDiameter), QStringLiteral("150.0"));
    EXPECT_EQ(figure(QStringLiteral("Падение давления ΔP, Па")), QStringLiteral("690.00"));
}

TEST_F(CodeCheckMenuTest, AFailedCalculationLeavesNoFigureOfTheSectionBefore) {
    calculateDiameterPage(0, PipeKind::Steel);
    ASSERT_EQ(figure(kInternalDiameter), QStringLiteral("250.0"));

    retype(diameterPage(), QStringLiteral("Допустимые потери давления в сети"), QStringLiteral("0"));
    clickCalculate();
    EXPECT_TRUE(figure(kSection).contains(QStringLiteral("Расчет на странице не выполнен")));
    EXPECT_EQ(figure(kInternalDiameter), QString());

    clickTab(kVelocityTab);
    retype(velocityPage(), QStringLiteral("Диаметр газопровода (мм)"), QStringLiteral("0"));
    clickCalculate();
    EXPECT_TRUE(figure(kSection).contains(QStringLiteral("Расчет скорости газа")));
    EXPECT_EQ(figure(kInternalDiameter), QString());
}

} // namespace
} // namespace gasline::testing
