// The calculation note: written as a PDF the engineer can read back, opened through the
// shell, and a note that cannot be written is named in a box and not opened.
#include "check_window_driver.h"
#include "shared/utf8_path.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>

namespace gasline::testing {
namespace {

// The text of a PDF as pdftotext reads it in the order it was written (a table cell by
// cell), with every run of white space made one space so that a wrapped line reads as one.
QString pdfText(const std::filesystem::path& file) {
    QProcess process;
    process.start(QStringLiteral(GASLINE_PDFTOTEXT),
                  {QStringLiteral("-raw"), QString::fromStdString(utf8FromPath(file)), QStringLiteral("-")});
    EXPECT_TRUE(process.waitForFinished(30000));
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    return QString::fromUtf8(process.readAllStandardOutput()).simplified();
}

std::filesystem::path noteIn(const ScratchFolder& folder) {
    return folder.path / std::filesystem::path(u8"Расчетная записка.pdf");
}

TEST_F(CheckWindowTest, NoteStatesInputsFormulasAndResultsAndIsOpened) {
    window.checkSection(section(0, 0, 250));
    retype(kPerformer, QStringLiteral("Иванов И. И."));
    writeNote();
    ASSERT_TRUE(fakes.boxes.boxes.empty()) << fakes.boxes.boxes.front().text;
    const std::filesystem::path file = noteIn(folder);
    ASSERT_EQ(fakes.shell.opened,
              std::vector<std::string>{reinterpret_cast<const char*>(file.u8string().c_str())});
    const QString text = pdfText(file);
    for (const char* expected : {
             "Расчетная записка",
             "Расход газа при нормальных условиях Q 1144 нм³/ч",
             "Длина газопровода L 41 м",
             "Re = Q/(9π·d·ν) = 1144/(9π·25·0.0000143) = 113176.85",
             "Re·n/d = 113176.85·0.01/25 = 45.27 ≥ 23: режим шероховатый",
             "λ = 0.11·(n/d + 68/Re)^0.25 = 0.11·(0.01/25 + 68/113176.85)^0.25 = 0.0195651",
             "= 53.31 Па",
             "= 126.57 мм; размер ряда не меньше расчетного: 150 мм",
             "Re = 0.0354·Q/(d/10)/ν = 0.0354·1144/(250/10)/0.0000145 = 111717.52",
             "690.00",
             "= 6.47 м/с, предел 7 м/с",
             "допустимые потери в даПа не переведены в Па",
             "Дата: 05.03.2026",
             "Исполнитель: Иванов И. И.",
         }) {
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;
    }
}

TEST_F(CheckWindowTest, NoteOfMediumHighPressureShowsTheSquaredPressures) {
    window.checkSection(section(3, 0, 40));
    writeNote();
    const QString text = pdfText(noteIn(folder));
    for (const char* expected :
         {"Среднее абсолютное давление Pm 0.325 МПа", "= 0.130736 МПа²",
          "ΔP ≈ (P₁² − P₂²)/(2·Pm) = 0.130736/(2·0.325) = 0.2011 МПа; ΔP/ΔPдоп = 111.74 % — не проходит",
          "= 0.097069 МПа²"}) {
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;
    }
}

TEST_F(CheckWindowTest, NoteThatCannotBeWrittenIsNamedAndNotOpened) {
    window.checkSection(section(0, 0, 250));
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
