// The calculation note: written as a PDF the engineer can read back, opened through the
// shell, and a note that cannot be written is named in a box and not opened.
#include "check_window_driver.h"
#include "gui/support/pdf_text.h"

#include <QFile>
#include <QRegularExpression>
#include <initializer_list>
#include <string_view>

namespace gasline::testing {
namespace {

std::filesystem::path noteIn(const ScratchFolder& folder) {
    return folder.path / std::filesystem::path(u8"Расчетная записка.pdf");
}

void expectAll(const QString& text, std::initializer_list<const char*> expected) {
    for (const char* line : expected) {
        EXPECT_TRUE(text.contains(QString::fromUtf8(line))) << line << "\nin: " << text.toStdString();
    }
}

// A note fit to attach to a design: titled with the object and section, in decimal commas,
// with a conclusion, the signatures and the page's method set apart in an appendix.
TEST_F(CheckWindowTest, NoteStatesInputsFormulasResultsConclusionAndSignatures) {
    window.checkSection(section(0, PipeKind::Steel, 250));
    retype(kPerformer, QStringLiteral("Иванов И. И."));
    retype(kObject, QStringLiteral("Газоснабжение пос. Заречный"));
    retype(kNoteSection, QStringLiteral("Ввод 1, ПК0–ПК3"));
    retype(kChecker, QStringLiteral("Петров П. П."));
    writeNote();
    ASSERT_TRUE(fakes.boxes.boxes.empty()) << fakes.boxes.boxes.front().text;
    const std::filesystem::path file = noteIn(folder);
    ASSERT_EQ(fakes.shell.opened,
              std::vector<std::string>{reinterpret_cast<const char*>(file.u8string().c_str())});
    SKIP_WITHOUT_PDF_READER();
    const QString text = pdfText(file);
    expectAll(text, {
                        "Расчетная записка",
                        "Объект: Газоснабжение пос. Заречный",
                        "Участок: Ввод 1, ПК0–ПК3",
                        "Расход газа при нормальных условиях Q 1144 нм",
                        "Плотность газа ρ 0,72 кг/м",
                        "Проверяемый диаметр 250 мм",
                        "Re = Q/(9π·d·ν) = 1144/(9π·25·0,0000143) = 113176,85",
                        "Re·n/d = 113176,85·0,01/25 = 45,27 ≥ 23: режим шероховатый",
                        "= 0,0195651",
                        "= 53,31 Па",
                        "= 126,57 мм; размер ряда не меньше расчетного: 150 мм",
                        "690,00",
                        // The table's words whole, none broken a letter a line.
                        "Внутренний диаметр, мм",
                        "Отметка",
                        "проверяемый, наименьший проходящий",
                        "Принят диаметр 250 мм: проходит по потерям и по скорости.",
                        "Разработал Иванов И. И.",
                        "05.03.2026",
                        "Проверил Петров П. П.",
                        "Приложение. Сравнение с быстрым методом программы",
                        "Re = 0,0354·Q/(d/10)/ν = 0,0354·1144/(250/10)/0,0000145 = 111717,52",
                        "= 6,47 м/с, предел 7 м/с",
                        "допустимые потери в даПа не переведены в Па",
                    });
    // The note names the section by the names typed, not by the program's page; exponents
    // are superscripts, never carets; and no figure keeps a decimal point.
    EXPECT_FALSE(text.contains(QStringLiteral("страница"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QLatin1Char('^'))) << text.toStdString();
    QString figures = text;
    figures.remove(QStringLiteral("05.03.2026"));
    EXPECT_FALSE(figures.contains(QRegularExpression(QStringLiteral("\\d\\.\\d")))) << text.toStdString();
    // The conclusion comes before the signatures, and both before the appendix.
    EXPECT_LT(text.indexOf(QStringLiteral("Принят диаметр")), text.indexOf(QStringLiteral("Разработал")));
    EXPECT_LT(text.indexOf(QStringLiteral("Проверил")), text.indexOf(QStringLiteral("Приложение")));
}

TEST_F(CheckWindowTest, NoteSaysWhatFailsAndTheSmallestSizeThatPasses) {
    const struct {
        const char* name;
        CodeCheckInput input;
        std::vector<const char*> conclusion;
    } cases[] = {
        {"velocity",
         section(0, PipeKind::Steel, 150),
         {"Диаметр 150 мм не проходит по скорости (17,98 м/с при пределе 7 м/",
          "Наименьший размер ряда, проходящий по потерям и по скорости: 250 мм."}},
        {"loss",
         section(3, PipeKind::Steel, 40),
         {"Диаметр 40 мм не проходит по потерям (ΔP — 111,74 % допустимых)"}},
        {"none in the series",
         section(0, PipeKind::Polyethylene, 160),
         {"В ряду материала нет размера, проходящего по потерям и по скорости."}},
    };
    SKIP_WITHOUT_PDF_READER();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        window.checkSection(c.input);
        writeNote();
        const QString text = pdfText(noteIn(folder));
        for (const char* expected : c.conclusion) {
            expectAll(text, {expected});
        }
    }
}

TEST_F(CheckWindowTest, NoteWithoutNamesLeavesLinesToFillIn) {
    window.checkSection(section(0, PipeKind::Steel, 250));
    writeNote();
    SKIP_WITHOUT_PDF_READER();
    expectAll(pdfText(noteIn(folder)), {"Объект: ____________________", "Разработал ____________________"});
}

TEST_F(CheckWindowTest, NoteOfMediumHighPressureShowsTheSquaredPressures) {
    window.checkSection(section(3, PipeKind::Steel, 40));
    writeNote();
    SKIP_WITHOUT_PDF_READER();
    const QString text = pdfText(noteIn(folder));
    expectAll(text,
              {"Среднее абсолютное давление Pm 0,325 МПа", "= 0,130736 МПа",
               "= 0,130736/(2·0,325) = 0,2011 МПа; ΔP/ΔPдоп = 111,74 % — не проходит", "= 0,097069 МПа"});
}

TEST_F(CheckWindowTest, NoteThatCannotBeWrittenIsNamedAndNotOpened) {
    window.checkSection(section(0, PipeKind::Steel, 250));
    // A folder where the note would go stands in the way of the file.
    std::filesystem::create_directory(noteIn(folder));
    writeNote();
    ASSERT_EQ(fakes.boxes.boxes.size(), 1u);
    EXPECT_EQ(fakes.boxes.boxes[0].title, "ОШИБКА!");
    EXPECT_TRUE(fakes.boxes.boxes[0].text.starts_with("Не удалось сохранить расчетную записку в файл «"))
        << fakes.boxes.boxes[0].text;
    // The reason in the words of the interface, as for the report.
    EXPECT_TRUE(fakes.boxes.boxes[0].text.ends_with("»!\nПричина: под этим именем в папке уже есть папка."))
        << fakes.boxes.boxes[0].text;
    EXPECT_TRUE(fakes.shell.opened.empty());
    EXPECT_TRUE(std::filesystem::is_directory(noteIn(folder)));
    // No half-written note is left beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path),
                            std::filesystem::directory_iterator{}),
              1);
}

} // namespace
} // namespace gasline::testing
