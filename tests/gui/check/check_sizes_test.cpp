// The check window's choice of sizes: the page's series by default, or a built-in catalogue
// whose rows are weighed on their internal diameters and named by their labels.
#include "check_window_driver.h"
#include "shared/utf8_path.h"

#include <fstream>

namespace gasline::testing {
namespace {

const QString kSizesChoice = QStringLiteral("Размеры для проверки");

TEST_F(CheckWindowTest, ACatalogueNamesItsPipesInTheTableAndTheFigures) {
    window.checkSection(section(0, PipeKind::Steel, 250));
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
    window.checkSection(section(0, PipeKind::Polyethylene, 180));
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

// A design office's own catalogue: read through the open dialog, its rows of the section's
// material weighed; a file with a bad row is refused with its line, the list left as it was.
TEST_F(CheckWindowTest, OwnCatalogueFileIsReadThroughTheListAndRefusedWithItsBadLine) {
    const auto write = [this](const char* name, const char* text) {
        const std::filesystem::path file =
            folder.path / std::filesystem::path(reinterpret_cast<const char8_t*>(name));
        std::ofstream(file, std::ios::binary) << text;
        return utf8FromPath(file);
    };
    const std::string good = write("Каталог бюро.csv", "material,size,outer_diameter,wall,standard\n"
                                                       "steel,273x8,273,8,ТУ бюро\n"
                                                       "steel,325x8,325,8,ТУ бюро\n"
                                                       "pe-sdr11,160,160,14.6,ТУ бюро\n");
    const std::string bad = write("Плохой.csv", "material,size,outer_diameter,wall\n"
                                                "steel,273x8,273,8\n"
                                                "steel,325x8,325,толстая\n");
    window.checkSection(section(0, PipeKind::Steel, 250));
    const int chooseFile =
        control<QComboBox>(kSizesChoice)->findText(QStringLiteral("свой каталог из файла…"));
    ASSERT_GE(chooseFile, 0);

    // Cancelled: nothing read, the page's series stays.
    choose(kSizesChoice, chooseFile);
    ASSERT_EQ(fakes.fileDialogs.openRequests.size(), 1u);
    EXPECT_EQ(fakes.fileDialogs.openRequests[0].title, "Открыть каталог труб");
    EXPECT_EQ(control<QComboBox>(kSizesChoice)->currentText(), QStringLiteral("ряд страницы"));

    fakes.fileDialogs.openAnswer = good;
    choose(kSizesChoice, chooseFile);
    EXPECT_EQ(control<QComboBox>(kSizesChoice)->currentText(), QStringLiteral("свой: Каталог бюро.csv"));
    ASSERT_EQ(sizes()->rowCount(), 2);
    EXPECT_EQ(cell("273x8", 1), QStringLiteral("257.0"));
    EXPECT_EQ(cell("325x8", 1), QStringLiteral("309.0"));

    window.checkSection(section(0, PipeKind::Polyethylene, 180));
    ASSERT_EQ(sizes()->rowCount(), 1);
    EXPECT_EQ(cell("160", 1), QStringLiteral("130.8"));

    fakes.fileDialogs.openAnswer = bad;
    choose(kSizesChoice,
           control<QComboBox>(kSizesChoice)->findText(QStringLiteral("свой каталог из файла…")));
    ASSERT_EQ(fakes.boxes.boxes.size(), 1u);
    EXPECT_EQ(fakes.boxes.boxes[0].title, "Каталог труб");
    EXPECT_NE(fakes.boxes.boxes[0].text.find("строка 3"), std::string::npos) << fakes.boxes.boxes[0].text;
    EXPECT_EQ(control<QComboBox>(kSizesChoice)->currentText(), QStringLiteral("свой: Каталог бюро.csv"));
    EXPECT_EQ(cell("160", 1), QStringLiteral("130.8"));
}

} // namespace
} // namespace gasline::testing
