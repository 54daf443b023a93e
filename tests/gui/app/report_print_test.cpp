#include "elements/gradient_progress_bar.h"
#include "elements/rich_text_field.h"
#include "elements/saved_file_notice.h"
#include "gui/diameter/diameter_captions.h"
#include "main_window_fixture.h"
#include "shared/cp1251.h"
#include "shared/utf8_path.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>

namespace gasline::testing {
namespace {

// The whole program printing its report into a directory of its own, as a user would:
// with the velocity tab selected, Calculate, then "Вывод на печать".
class ReportPrintTest : public MainWindowTest {
protected:
    ReportPrintTest() : previousDirectory_(QDir::currentPath()) { QDir::setCurrent(directory_.path()); }
    ~ReportPrintTest() override { QDir::setCurrent(previousDirectory_); }

    void print() {
        QTest::mouseClick(control<QAbstractButton>(velocityPage(), QStringLiteral("Вывод на печать")),
                          Qt::LeftButton);
        fakes.timers.runAll();
    }
    void typeInto(const QString& field, const QString& text) {
        typeOver(*control<QLineEdit>(velocityPage(), field), text);
    }
    // The report as the word processor gets it, decoded from its single-byte code page.
    std::string report() const {
        std::ifstream in(
            pathFromUtf8(QDir(directory_.path()).filePath(QStringLiteral("Отчет.doc")).toStdString()),
            std::ios::binary);
        return cp1251::toUtf8(
            std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
    }
    std::string title() const {
        const std::string text = report();
        const auto start = text.find("<title>");
        const auto end = text.find("</title>");
        if (start == std::string::npos || end == std::string::npos) {
            return "(no title)";
        }
        return text.substr(start + 7, end - start - 7);
    }

private:
    QTemporaryDir directory_;
    QString previousDirectory_;
};

TEST_F(ReportPrintTest, ReportAfterAVelocityCalculationCarriesItsResultsAndTheDay) {
    clickTab(kVelocityTab);
    clickCalculate();

    print();

    EXPECT_EQ(title(), "1144 1 2 Сеть низкого давления 180 43.4807 41 250 Сталь Velumar 6.47 05.03.2026 12");
    const std::string text = report();
    EXPECT_NE(text.find("43.4807</b> Па/м"), std::string::npos);
    EXPECT_NE(text.find("6.47</b>"), std::string::npos);
    EXPECT_NE(text.find("05.03.2026г."), std::string::npos);
    EXPECT_EQ(fakes.shell.opened, std::vector<std::string>{"Отчет.doc"});
}

// The report goes into the current folder: the main window says where, in full, below the
// pages, and opens that folder on request; a report no program opened is said to be there.
TEST_F(ReportPrintTest, TheWindowSaysWhereTheReportWentAndOpensItsFolder) {
    clickTab(kVelocityTab);
    fakes.shell.succeed = false;
    print();
    QApplication::processEvents();

    auto* line = findControl<QLabel>(window, SavedFileNotice::kName);
    ASSERT_TRUE(line->isVisible());
    const QString report =
        QDir::toNativeSeparators(QDir::current().absoluteFilePath(QStringLiteral("Отчет.doc")));
    EXPECT_TRUE(line->text().startsWith(QStringLiteral("Отчет сохранен: ") + report))
        << line->text().toStdString();
    EXPECT_TRUE(line->text().contains(QStringLiteral("Открыть его не удалось")))
        << line->text().toStdString();
    // Below both pages, none of which it covers, and inside the window, which grew for it.
    QWidget* notice = line->parentWidget();
    EXPECT_GE(notice->y(), velocityPage()->geometry().bottom());
    EXPECT_GE(notice->y(), diameterPage()->geometry().bottom());
    EXPECT_LE(notice->geometry().bottom(), window.centralWidget()->height());

    fakes.shell.succeed = true;
    QTest::mouseClick(findControl<QAbstractButton>(window, SavedFileNotice::kOpenFolderCaption),
                      Qt::LeftButton);
    EXPECT_EQ(fakes.shell.opened.back(), QDir::toNativeSeparators(QDir::currentPath()).toStdString());
    // A second report does not grow the window again.
    const QSize grown = window.size();
    print();
    QApplication::processEvents();
    EXPECT_EQ(window.size(), grown);
    EXPECT_FALSE(line->text().contains(QStringLiteral("Открыть его не удалось")));
}

// Printing calculates the velocity page first, so a report never waits for a Calculate.
TEST_F(ReportPrintTest, ReportWithoutAnEarlierCalculationCarriesItsOwnResults) {
    clickTab(kVelocityTab);

    print();

    EXPECT_EQ(title(), "1144 1 2 Сеть низкого давления 180 43.4807 41 250 Сталь Velumar 6.47 05.03.2026 12");
}

// Inputs changed after a Calculate are printed with the results they give, not the earlier ones.
TEST_F(ReportPrintTest, ReportCarriesTheResultsOfTheInputsItPrints) {
    clickTab(kVelocityTab);
    clickCalculate();
    typeInto(kFlow, QStringLiteral("2000"));
    typeInto(QStringLiteral("Диаметр газопровода (мм)"), QStringLiteral("100"));

    print();

    const QString drop = control<RichTextField>(velocityPage(), kPressureDrop)->firstLine();
    EXPECT_NE(drop, QStringLiteral("43.4807"));
    EXPECT_EQ(title(), "2000 1 2 Сеть низкого давления 180 " + drop.toStdString() +
                           " 41 100 Сталь Velumar 70.74 05.03.2026 12");
}

// A velocity-page calculation that fails shows its boxes and writes no report.
TEST_F(ReportPrintTest, AFailedCalculationWritesAndOpensNoReport) {
    clickTab(kVelocityTab);
    clickCalculate();
    typeInto(QStringLiteral("Диаметр газопровода (мм)"), QStringLiteral("0"));
    fakes.boxes.boxes.clear();

    print();

    // The diameter page (nothing chosen) reports its design diameter; the velocity page its
    // velocity, Reynolds number and friction factor.
    EXPECT_EQ(fakes.boxes.boxes,
              std::vector<RecordedBox>(4, RecordedBox{"Проверьте правильность исходных данных!", "ОШИБКА!"}));
    EXPECT_EQ(report(), "");
    EXPECT_TRUE(fakes.shell.opened.empty());
    EXPECT_EQ(velocityPage()->findChild<GradientProgressBar*>()->value(), 0);
}

// A press while the report is being written changes nothing: no calculation, no second report.
TEST_F(ReportPrintTest, APressDuringGenerationIsIgnored) {
    clickTab(kVelocityTab);
    QAbstractButton* button = control<QAbstractButton>(velocityPage(), QStringLiteral("Вывод на печать"));
    QTest::mouseClick(button, Qt::LeftButton);
    typeInto(QStringLiteral("Диаметр газопровода (мм)"), QStringLiteral("100"));
    const QString shownVelocity = control<RichTextField>(velocityPage(), kVelocity)->content();

    QTest::mouseClick(button, Qt::LeftButton);
    fakes.timers.runAll();

    EXPECT_EQ(control<RichTextField>(velocityPage(), kVelocity)->content(), shownVelocity);
    EXPECT_EQ(title(), "1144 1 2 Сеть низкого давления 180 43.4807 41 250 Сталь Velumar 6.47 05.03.2026 12");
    EXPECT_EQ(fakes.shell.opened, std::vector<std::string>{"Отчет.doc"});
}

TEST_F(ReportPrintTest, ProgressBarStaysEmptyWhileValuesAreCollectedAndIsFullAfterTheReplacement) {
    clickTab(kVelocityTab);
    auto* progress = velocityPage()->findChild<GradientProgressBar*>();
    ASSERT_NE(progress, nullptr);
    QTest::mouseClick(control<QAbstractButton>(velocityPage(), QStringLiteral("Вывод на печать")),
                      Qt::LeftButton);
    ManualTimer* report = nullptr;
    for (ManualTimer* timer : fakes.timers.timers) {
        if (timer->isActive() && timer->interval() == 1) {
            report = timer;
        }
    }
    ASSERT_NE(report, nullptr);

    std::vector<int> positions;
    while (report->tick()) {
        positions.push_back(progress->value());
    }

    ASSERT_EQ(positions.size(), 120u);
    EXPECT_EQ(std::count(positions.begin(), positions.begin() + 60, 0), 60);
    EXPECT_EQ(positions[60], 0);
    EXPECT_EQ(positions[88], 28);
    EXPECT_EQ(std::count(positions.begin() + 88, positions.end(), 28), 32);
}

// A report that cannot be saved says why in Russian, opens nothing, and leaves the progress
// bar empty, so that nothing looks finished.
TEST_F(ReportPrintTest, AFailedSaveSaysWhyAndLeavesTheProgressBarEmpty) {
    ASSERT_TRUE(QDir().mkdir(QStringLiteral("Отчет.doc")));
    clickTab(kVelocityTab);
    clickCalculate();

    print();

    // The diameter page's own calculation before the report may show its boxes; the last
    // box is the report's.
    ASSERT_FALSE(fakes.boxes.boxes.empty());
    EXPECT_EQ(fakes.boxes.boxes.back(),
              (RecordedBox{"Не удалось сохранить отчет в файл «Отчет.doc»!\nПричина: под этим именем в папке "
                           "уже есть папка.",
                           "ОШИБКА!"}));
    EXPECT_EQ(fakes.boxes.count("ОШИБКА!!!"), 0u);
    EXPECT_TRUE(fakes.shell.opened.empty());
    EXPECT_EQ(velocityPage()->findChild<GradientProgressBar*>()->value(), 0);

    // Once the way is clear, the next print writes and opens the report and fills the bar.
    ASSERT_TRUE(QDir().rmdir(QStringLiteral("Отчет.doc")));
    print();
    EXPECT_EQ(fakes.shell.opened, std::vector<std::string>{"Отчет.doc"});
    EXPECT_EQ(velocityPage()->findChild<GradientProgressBar*>()->value(), 28);
    EXPECT_EQ(title(), "1144 1 2 Сеть низкого давления 180 43.4807 41 250 Сталь Velumar 6.47 05.03.2026 12");
}

} // namespace
} // namespace gasline::testing
