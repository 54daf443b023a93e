// The check window's choice of sizes: the page's series by default, or a built-in catalogue
// whose rows are weighed on their internal diameters and named by their labels.
#include "check_window_driver.h"

namespace gasline::testing {
namespace {

const QString kSizesChoice = QStringLiteral("Размеры для проверки");

TEST_F(CheckWindowTest, ACatalogueNamesItsPipesInTheTableAndTheFigures) {
    window.checkSection(section(0, 0, 250));
    EXPECT_EQ(control<QComboBox>(kSizesChoice)->currentText(), QStringLiteral("ряд страницы"));
    EXPECT_EQ(figure("Наименьший размер, проходящий по потерям и скорости, мм"), QStringLiteral("250"));

    choose(kSizesChoice, control<QComboBox>(kSizesChoice)->findText(QStringLiteral("сталь, ГОСТ 10704-91")));
    EXPECT_EQ(figure("Размер каталога не меньше расчетного"), QStringLiteral("159x4.5"));
    EXPECT_EQ(figure("Наименьший размер каталога, проходящий по потерям и скорости"),
              QStringLiteral("273x7.0"));
    EXPECT_EQ(sizes()->rowCount(), 12);
    // 273×7 is 259 mm inside: 44.75 Pa and 6.03 m/s by hand (README, "The check on real pipes").
    EXPECT_EQ(cell("273x7.0", 1), QStringLiteral("259.0"));
    EXPECT_EQ(cell("273x7.0", 6), QStringLiteral("44.75"));
    EXPECT_EQ(cell("273x7.0", 2), QStringLiteral("6.03"));
    EXPECT_EQ(cell("273x7.0", 10), QStringLiteral("наименьший проходящий"));
    // The section itself stays on the page's size.
    EXPECT_EQ(figure("Внутренний диаметр, мм"), QStringLiteral("250.0"));
}

TEST_F(CheckWindowTest, PolyethyleneTakesTheCatalogueOfTheChosenSdr) {
    window.checkSection(section(0, 1, 180));
    choose(kSizesChoice, control<QComboBox>(kSizesChoice)
                             ->findText(QStringLiteral("полиэтилен, ГОСТ Р 50838-2009 (SDR выше)")));
    EXPECT_EQ(cell("110", 1), QStringLiteral("90.0"));
    choose(kSdr, control<QComboBox>(kSdr)->findText(QStringLiteral("17.6")));
    EXPECT_EQ(cell("110", 1), QStringLiteral("97.4"));

    // A catalogue of another material is not weighed against this section.
    choose(kSizesChoice, control<QComboBox>(kSizesChoice)->findText(QStringLiteral("сталь, ГОСТ 10704-91")));
    EXPECT_EQ(sectionLine(),
              QStringLiteral("Проверка невозможна: Размеры каталога не для материала участка"));
    EXPECT_EQ(sizes()->rowCount(), 0);
}

} // namespace
} // namespace gasline::testing
