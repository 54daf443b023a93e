// The check window as the engineer uses it: a section arrives from a page, the settings are
// changed, and every figure follows; whatever cannot be checked leaves no figure behind.
#include "check/check_size_table.h"
#include "check_window_driver.h"

#include <functional>

namespace gasline::testing {
namespace {

// Before any checkSection the window shows only its placeholder line, an empty table and a
// disabled note button.
TEST_F(CheckWindowTest, StartsWithoutASectionAndNoFigures) {
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Проверка по СП 42-101-2003"));
    EXPECT_TRUE(sectionLine().startsWith(QStringLiteral("Нет участка для проверки")));
    EXPECT_FALSE(has(QStringLiteral("Число Рейнольдса Re")));
    EXPECT_EQ(sizes()->rowCount(), 0);
    EXPECT_FALSE(control<QPushButton>(kNoteButton)->isEnabled());
    // The settings controls exist even with no section, so the engineer can set them before a
    // section arrives.
    for (const QString& name : {kInternalDiameterField, kSdr, kViscosity, kRoughness, kAllowance, kPerformer,
                                kDifferences, kNoteButton}) {
        EXPECT_TRUE(has(name)) << name.toStdString();
    }
}

TEST_F(CheckWindowTest, LowPressureSteelShowsTheCodeFiguresAndTheTable) {
    window.checkSection(section(0, PipeKind::Steel, 250));
    EXPECT_EQ(sectionLine(), QStringLiteral("страница «Гидравлический расчет»: Сеть низкого давления, Сталь, "
                                            "размер 250 мм"));
    EXPECT_EQ(control<QLineEdit>(kInternalDiameterField)->text(), QStringLiteral("250"));
    // Worked numbers: 53.31 Pa of 1800 Pa allowed is 2.96%, and the design length 45.10 is 41.00 ×
    // 1.10 with the default allowance.
    const std::pair<const char*, const char*> expected[] = {
        {"Внутренний диаметр, мм", "250.0"},
        {"Число Рейнольдса Re", "113176.85"},
        {"Режим течения", "шероховатый"},
        {"Коэффициент трения λ", "0.0195651"},
        {"Расчетная длина l, м", "45.10"},
        {"Падение давления ΔP, Па", "53.31"},
        {"Допустимые потери, Па", "1800"},
        {"Использовано допустимых потерь, %", "2.96"},
        {"Скорость газа при нормальных условиях, м/с", "6.47"},
        {"Предельная скорость, м/с", "7"},
        {"Расчетный диаметр по СП, мм", "126.57"},
        {"Размер ряда не меньше расчетного, мм", "150"},
        {"Наименьший размер, проходящий по потерям и скорости, мм", "250"},
    };
    for (const auto& [label, value] : expected) {
        SCOPED_TRACE(label);
        EXPECT_EQ(figure(label), QString::fromUtf8(value));
    }
    // The table lists every size in the series, not just the passing ones.
    EXPECT_EQ(sizes()->rowCount(), 20);
    // Column 6 is ΔP, 7 the share of allowed loss, 2 the velocity, 8 and 9 the loss and velocity
    // verdicts, and 10 the mark. Size 150 passes on loss (690 of 1800 Pa, 38.3%) but its 17.98 m/s
    // is over the 7 m/s limit.
    EXPECT_EQ(cell("150", 6), QStringLiteral("690.00"));
    EXPECT_EQ(cell("150", 7), QStringLiteral("38.3"));
    EXPECT_EQ(cell("150", 2), QStringLiteral("17.98"));
    EXPECT_EQ(cell("150", 8), QStringLiteral("проходит"));
    EXPECT_EQ(cell("150", 9), QStringLiteral("не проходит"));
    // 250 is both the page size and the smallest passing size, so column 10 joins both marks.
    EXPECT_EQ(cell("250", 10), QStringLiteral("размер страницы, наименьший проходящий"));
    EXPECT_EQ(sizes()->item(rowOf("250"), 0)->background().color(), CheckSizeTable::kSmallestPassingColour);
    // Rows with no mark keep an empty brush.
    EXPECT_EQ(sizes()->item(rowOf("150"), 0)->background().style(), Qt::NoBrush);
    // The differences text names where this window's method differs from the page's, here the
    // unconverted daPa.
    const QString differences = control<QLabel>(kDifferences)->text();
    EXPECT_TRUE(differences.contains(QStringLiteral("допустимые потери в даПа не переведены в Па")))
        << differences.toStdString();
    EXPECT_TRUE(control<QPushButton>(kNoteButton)->isEnabled());
}

TEST_F(CheckWindowTest, SaysWhichPageTheSectionCameFrom) {
    CodeCheckInput fromVelocityPage = section(0, PipeKind::Steel, 200);
    // section() leaves the page at its default, shown in the test above as the
    // hydraulic-calculation page.
    fromVelocityPage.page = CheckedPage::Velocity;
    window.checkSection(fromVelocityPage);
    EXPECT_EQ(sectionLine(),
              QStringLiteral("страница «Расчет скорости газа»: Сеть низкого давления, Сталь, размер 200 мм"));
    EXPECT_EQ(figure("Внутренний диаметр, мм"), QStringLiteral("200.0"));
    // 200 gets only the page mark, because 250 is the smallest size that passes.
    EXPECT_EQ(cell("200", 10), QStringLiteral("размер страницы"));
}

TEST_F(CheckWindowTest, ThePageSizeIsMarkedApartFromTheSmallestPassing) {
    window.checkSection(section(0, PipeKind::Steel, 300));
    EXPECT_EQ(cell("300", 10), QStringLiteral("размер страницы"));
    // The page-size colour is read from column 3, the smallest-passing colour from column 0.
    EXPECT_EQ(sizes()->item(rowOf("300"), 3)->background().color(), CheckSizeTable::kPageSizeColour);
    EXPECT_EQ(cell("250", 10), QStringLiteral("наименьший проходящий"));
}

TEST_F(CheckWindowTest, EverySettingRecomputesTheFigures) {
    window.checkSection(section(0, PipeKind::Steel, 250));
    // Against the default 0.0000143 used at the end of this file, Re falls in the same ratio:
    // 113176.85 × 143 / 145 = 111615.79.
    retype(kViscosity, QStringLiteral("0.0000145"));
    EXPECT_EQ(figure("Число Рейнольдса Re"), QStringLiteral("111615.79"));
    EXPECT_FALSE(control<QLabel>(kDifferences)->text().contains(QStringLiteral("ν 14.5")));

    // With no allowance the design length is the bare 41.00 m.
    retype(kAllowance, QStringLiteral("0"));
    EXPECT_EQ(figure("Расчетная длина l, м"), QStringLiteral("41.00"));

    const QString roughLambda = figure("Коэффициент трения λ");
    // Roughness choice 1 changes λ and adds the Re·n/d figure.
    choose(kRoughness, 1);
    EXPECT_NE(figure("Коэффициент трения λ"), roughLambda);
    EXPECT_EQ(figure("Re·n/d"), QStringLiteral("446.46"));

    // A typed diameter overrides the page size; the figure then matches the table's ΔP for 200,
    // and the differences text records it.
    retype(kInternalDiameterField, QStringLiteral("200"));
    EXPECT_EQ(figure("Внутренний диаметр, мм"), QStringLiteral("200.0"));
    EXPECT_EQ(figure("Падение давления ΔP, Па"), cell("200", 6));
    EXPECT_TRUE(control<QLabel>(kDifferences)->text().contains(QStringLiteral("задан вручную")));

    // The next section from a page brings its own size back; the other settings stay.
    window.checkSection(section(0, PipeKind::Steel, 300));
    // The 41.00 shows that the 0% allowance survived the new section.
    EXPECT_EQ(figure("Внутренний диаметр, мм"), QStringLiteral("300.0"));
    EXPECT_EQ(figure("Расчетная длина l, м"), QStringLiteral("41.00"));
}

TEST_F(CheckWindowTest, PolyethyleneTakesTheInternalDiameterBySdr) {
    window.checkSection(section(0, PipeKind::Polyethylene, 180));
    // 147.2 is 180 − 2 × 16.4, the outside size less two walls.
    EXPECT_EQ(control<QLineEdit>(kInternalDiameterField)->text(), QStringLiteral("147.2"));
    EXPECT_EQ(figure("Толщина стенки e, мм"), QStringLiteral("16.4"));
    // Polyethylene switches the roughness to index 2.
    EXPECT_EQ(control<QComboBox>(kRoughness)->currentIndex(), 2);
    choose(kSdr, 1);
    // SDR choice 1 gives 159.4, so a wall of 10.3 mm. The table's column 1 follows the same SDR.
    EXPECT_EQ(figure("Внутренний диаметр, мм"), QStringLiteral("159.4"));
    EXPECT_EQ(control<QLineEdit>(kInternalDiameterField)->text(), QStringLiteral("159.4"));
    EXPECT_EQ(cell("63", 1), QStringLiteral("55.8"));
    // Back to steel: steel roughness again.
    window.checkSection(section(0, PipeKind::Steel, 250));
    // A steel section puts steel roughness back, whatever the polyethylene section chose.
    EXPECT_EQ(control<QComboBox>(kRoughness)->currentIndex(), 0);
}

TEST_F(CheckWindowTest, MediumHighPressureSteel40FailsTheLoss) {
    window.checkSection(section(3, PipeKind::Steel, 40));
    // 0.130736 / (2 × 0.2011) gives Pm ≈ 0.325 MPa.
    EXPECT_EQ(figure("P₁² − P₂², МПа²"), QStringLiteral("0.130736"));
    EXPECT_EQ(figure("Падение давления ΔP ≈ (P₁² − P₂²)/(2·Pm), МПа"), QStringLiteral("0.2011"));
    // ΔP is over the 0.18 MPa allowed, so the share passes 100% and the loss check fails.
    EXPECT_EQ(figure("Использовано допустимых потерь, %"), QStringLiteral("111.74"));
    EXPECT_EQ(figure("Проверка по потерям"), QStringLiteral("не проходит"));
    EXPECT_EQ(figure("Предельная скорость, м/с"), QStringLiteral("15"));
    // Medium/high pressure drops the Pa figure, and the table header switches its ΔP unit to MPa.
    EXPECT_FALSE(has(QStringLiteral("Падение давления ΔP, Па")));
    EXPECT_EQ(sizes()->horizontalHeaderItem(6)->text(), QStringLiteral("ΔP,\nМПа"));
}

TEST_F(CheckWindowTest, WhatCannotBeCheckedLeavesNoFigureBehind) {
    struct Case {
        const char* name;
        std::function<void()> act;
        QString line;
    };
    // Covers both kinds of failure: failure reported from the page, and input that cannot be
    // checked, whether it came from a page or was typed into the window.
    const Case cases[] = {
        {"failed page calculation", [this] { window.showFailure("Проверьте правильность исходных данных!"); },
         QStringLiteral("Расчет на странице не выполнен: Проверьте правильность исходных данных!")},
        {"zero diameter", [this] { window.checkSection(section(0, PipeKind::Steel, 0)); },
         QStringLiteral("Проверка невозможна: Диаметр должен быть больше нуля")},
        {"no material", [this] { window.checkSection(section(0, std::nullopt, 250)); },
         QStringLiteral("Проверка невозможна: Не выбран материал газопровода")},
        {"emptied viscosity", [this] { retype(kViscosity, QString()); },
         QStringLiteral("Проверка невозможна: Вязкость газа должна быть больше нуля")},
        {"typed zero diameter", [this] { retype(kInternalDiameterField, QStringLiteral("0")); },
         QStringLiteral("Проверка невозможна: Диаметр должен быть больше нуля")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a checked section, and the ASSERT confirms figures exist before
        // the act removes them.
        window.checkSection(section(0, PipeKind::Steel, 250));
        ASSERT_TRUE(has(QStringLiteral("Число Рейнольдса Re")));
        c.act();
        EXPECT_EQ(sectionLine(), c.line);
        EXPECT_FALSE(has(QStringLiteral("Число Рейнольдса Re")));
        EXPECT_EQ(sizes()->rowCount(), 0);
        EXPECT_EQ(control<QLabel>(kDifferences)->text(), QString());
        EXPECT_FALSE(control<QPushButton>(kNoteButton)->isEnabled());
        // The window's result carries the error as well as the displayed line.
        EXPECT_FALSE(window.result().error.empty());
        // Whatever the engineer changed comes back for the next case.
        retype(kViscosity, QStringLiteral("0.0000143"));
    }
    // Typing the viscosity back brings the figures back.
    window.checkSection(section(0, PipeKind::Steel, 250));
    // Emptying then retyping the viscosity, with no new section, must restore the same Re as the
    // first check.
    retype(kViscosity, QString());
    retype(kViscosity, QStringLiteral("0.0000143"));
    EXPECT_EQ(figure("Число Рейнольдса Re"), QStringLiteral("113176.85"));
}

} // namespace
} // namespace gasline::testing
