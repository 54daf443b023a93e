#include "elements/saved_file_notice.h"
#include "network_window_driver.h"
#include "shared/utf8_path.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <fstream>
#include <functional>

namespace gasline::testing {
namespace {

using Answer = Questions::SaveAnswer;

class ProjectFilesTest : public NetworkWindowTest {
protected:
    // Opens the project the services' open dialog answers in a second window, as a user
    // would with Ctrl+O.
    static void openInto(NetworkWindow& other) {
        other.show();
        other.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
        QTest::keySequence(&other, QKeySequence::Open);
    }
    void write(const std::string& file, const std::string& text) {
        std::ofstream(pathFromUtf8(file), std::ios::binary) << text;
    }
    std::string read(const std::string& file) {
        std::ifstream in(pathFromUtf8(file), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    void menu(const QString& caption) {
        for (QAction* action : window.menuBar()->findChildren<QAction*>()) {
            if (action->text() == caption) {
                action->trigger();
                return;
            }
        }
        ADD_FAILURE() << "no menu item " << caption.toStdString();
    }
    QString setting(const QString& field) { return control<QLineEdit>(field)->text(); }
    QLabel* savedFileLine() { return control<QLabel>(SavedFileNotice::kName); }
    // The line that names `name` in the folder of the test as saved.
    QString savedLine(const char* savedAs, const char* name) {
        return QString::fromUtf8(savedAs) + QStringLiteral(": ") +
               QDir::toNativeSeparators(QString::fromStdString(path(name)));
    }
};

TEST_F(ProjectFilesTest, ASavedProjectOpensWithTheSameTableAndSettings) {
    typeSmallNetwork();
    choose(QStringLiteral("Давление в сети"), 1);
    retype(QStringLiteral("Допустимые потери давления"), QStringLiteral("0.05"));
    retype(QStringLiteral("Давление источника, МПа (абсолютное)"), QStringLiteral("0.4"));
    choose(QStringLiteral("Материал по умолчанию"), 2);
    typeCell(1, kAllowance, QStringLiteral("5"));
    fakes.fileDialogs.answer = path("сеть");
    keys(QKeySequence(Qt::CTRL | Qt::Key_S));
    ASSERT_EQ(fakes.boxes.boxes.size(), 0u) << fakes.boxes.boxes[0].text;
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Расчет сети — сеть.gasline")) << "saved: no changed-mark";
    const QList<QStringList> table = inputs();

    FakeServices other;
    other.fileDialogs.openAnswer = path("сеть.gasline");
    NetworkWindow reopened(other.services);
    ASSERT_NO_FATAL_FAILURE(openInto(reopened));
    SectionsTableModel& model = reopened.sectionsModel();
    ASSERT_EQ(model.rowCount(), 3);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < network::kInputColumnCount; ++column) {
            EXPECT_EQ(model.index(row, column).data().toString(), table[row][column]) << row << "," << column;
        }
    }
    const auto field = [&](const char* name) {
        return findControl<QLineEdit>(reopened, QString::fromUtf8(name))->text();
    };
    EXPECT_EQ(field("Давление источника, МПа (абсолютное)"), QStringLiteral("0.4"));
    EXPECT_EQ(field("Допустимые потери давления"), QStringLiteral("0.05"));
    EXPECT_EQ(findControl<QComboBox>(reopened, QStringLiteral("Давление в сети"))->currentIndex(), 1);
    EXPECT_EQ(findControl<QComboBox>(reopened, QStringLiteral("Материал по умолчанию"))->currentIndex(), 2);
    EXPECT_EQ(reopened.windowTitle(), QStringLiteral("Расчет сети — сеть.gasline"));
    EXPECT_EQ(other.preferences.read("network/recent"), path("сеть.gasline") + "\n");
}

// The service budget, the state of the steel and the sections' parts, layings and named
// allowances are the project's as much as any other setting or cell.
TEST_F(ProjectFilesTest, TheServiceBudgetTheSteelAndTheSectionsWordsAreSavedAndOpened) {
    const QString serviceBudget =
        QStringLiteral("Допустимые потери во вводах и внутренних газопроводах, даПа");
    typeSmallNetwork();
    retype(serviceBudget, QStringLiteral("45"));
    choose(QStringLiteral("Стальные трубы"), 1);
    chooseCell(2, kPart, QStringLiteral("ввод и внутренний"));
    chooseCell(2, kLaying, QStringLiteral("внутренний"));
    typeCell(2, kAllowance, QStringLiteral("стояк"));
    fakes.fileDialogs.answer = path("ввод.gasline");
    keys(QKeySequence(Qt::CTRL | Qt::Key_S));
    ASSERT_EQ(fakes.boxes.boxes.size(), 0u) << fakes.boxes.boxes[0].text;
    const std::string saved = read(path("ввод.gasline"));
    EXPECT_NE(saved.find("\"service_allowable_loss\": 45"), std::string::npos) << saved;
    EXPECT_NE(saved.find("\"steel_condition\": \"service\""), std::string::npos) << saved;
    const QList<QStringList> table = inputs();

    FakeServices other;
    other.fileDialogs.openAnswer = path("ввод.gasline");
    NetworkWindow reopened(other.services);
    ASSERT_NO_FATAL_FAILURE(openInto(reopened));
    SectionsTableModel& model = reopened.sectionsModel();
    ASSERT_EQ(model.rowCount(), 3);
    for (int column = 0; column < network::kInputColumnCount; ++column) {
        EXPECT_EQ(model.index(2, column).data().toString(), table[2][column]) << column;
    }
    EXPECT_EQ(model.index(2, kAllowance).data().toString(), QStringLiteral("стояк"));
    EXPECT_EQ(findControl<QLineEdit>(reopened, serviceBudget)->text(), QStringLiteral("45"));
    EXPECT_EQ(findControl<QComboBox>(reopened, QStringLiteral("Стальные трубы"))->currentText(),
              QStringLiteral("в эксплуатации"));
    EXPECT_FALSE(reopened.isModified()) << "as opened";
}

// A field left without a number must not replace a good project by one no reader opens.
TEST_F(ProjectFilesTest, AFieldWithoutANumberIsNamedAndTheSavedProjectIsKept) {
    typeSmallNetwork();
    fakes.fileDialogs.answer = path("сеть.gasline");
    keys(QKeySequence(Qt::CTRL | Qt::Key_S));
    ASSERT_EQ(fakes.boxes.boxes.size(), 0u) << fakes.boxes.boxes[0].text;
    const std::string saved = read(path("сеть.gasline"));
    const struct {
        const char* field;
        const char* text;
    } cases[] = {
        {"Плотность газа, кг/м³", ""},
        {"Плотность газа, кг/м³", "1e"},
        {"Доля путевой нагрузки в расчетном расходе", "1e999"},
        {"Надбавка на местные сопротивления, %", ""},
        {"Допустимые потери во вводах и внутренних газопроводах, даПа", "1e"},
    };
    for (const auto& c : cases) {
        const QString field = QString::fromUtf8(c.field);
        const QString before = setting(field);
        retype(field, QString::fromUtf8(c.text));
        fakes.boxes.boxes.clear();
        keys(QKeySequence(Qt::CTRL | Qt::Key_S));
        ASSERT_EQ(fakes.boxes.boxes.size(), 1u) << c.field << " «" << c.text << "»";
        EXPECT_EQ(fakes.boxes.boxes[0].text, std::string("Проект не сохранен: в поле «") + c.field +
                                                 "» не число. Исправьте поле и сохраните снова.");
        EXPECT_EQ(read(path("сеть.gasline")), saved) << c.field;
        EXPECT_TRUE(window.isModified());
        retype(field, before);
    }
    // Clearing the optional allowable loss means its default: that is saved.
    fakes.boxes.boxes.clear();
    retype(QStringLiteral("Допустимые потери давления"), QString());
    keys(QKeySequence(Qt::CTRL | Qt::Key_S));
    EXPECT_EQ(fakes.boxes.boxes.size(), 0u);
    EXPECT_NE(read(path("сеть.gasline")).find("\"allowable_loss\": null"), std::string::npos);
}

// Every file the window writes is named with its path; the line belongs to the project shown
// and goes when another one is begun or opened, so that it never leads to the previous one's.
TEST_F(ProjectFilesTest, EachFileWrittenIsNamedAndTheLineGoesWithItsProject) {
    typeSmallNetwork();
    const struct {
        const char* name;
        std::function<void()> write;
        const char* savedAs;
    } writes[] = {
        {"сеть.gasline", [&] { keys(QKeySequence(Qt::CTRL | Qt::Key_S)); }, "Проект сохранен"},
        {"results.csv", [&] { menu(QStringLiteral("Экспорт результатов CSV…")); }, "Результаты сохранены"},
        {"схема.png", [&] { click(QStringLiteral("Сохранить схему…")); }, "Схема сохранена"},
    };
    for (const auto& w : writes) {
        SCOPED_TRACE(w.name);
        fakes.fileDialogs.answer = path(w.name);
        w.write();
        ASSERT_TRUE(fakes.boxes.boxes.empty()) << fakes.boxes.boxes[0].text;
        EXPECT_TRUE(QFile::exists(QString::fromStdString(path(w.name))));
        EXPECT_TRUE(savedFileLine()->isVisible());
        EXPECT_EQ(savedFileLine()->text(), savedLine(w.savedAs, w.name));
    }

    keys(QKeySequence::New);
    EXPECT_FALSE(savedFileLine()->isVisible()) << "a new project has saved nothing yet";
    EXPECT_TRUE(savedFileLine()->text().isEmpty());

    fakes.fileDialogs.answer = path("другая.gasline");
    keys(QKeySequence(Qt::CTRL | Qt::Key_S));
    EXPECT_EQ(savedFileLine()->text(), savedLine("Проект сохранен", "другая.gasline"));
    fakes.fileDialogs.openAnswer = path("сеть.gasline");
    keys(QKeySequence::Open);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Расчет сети — сеть.gasline"));
    EXPECT_FALSE(savedFileLine()->isVisible()) << "the project opened was not saved here";
    EXPECT_TRUE(savedFileLine()->text().isEmpty());
}

TEST_F(ProjectFilesTest, UnsavedChangesAreAskedAboutBeforeTheyAreLost) {
    typeSmallNetwork();
    fakes.questions.answer = Answer::Cancel;
    window.close();
    EXPECT_TRUE(window.isVisible()) << "Отмена keeps the window";
    keys(QKeySequence::New);
    EXPECT_EQ(model().rowCount(), 3) << "and the table";
    ASSERT_EQ(fakes.questions.asked.size(), 2u);
    EXPECT_EQ(fakes.questions.asked[0].text, "Сохранить изменения в проекте «Новый проект»?");

    fakes.questions.answer = Answer::Discard;
    window.close();
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(model().rowCount(), 0) << "what was not wanted is gone";
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Расчет сети — Новый проект"));
    window.show();
    window.close();
    EXPECT_EQ(fakes.questions.asked.size(), 3u) << "nothing to ask about";

    window.show();
    typeSmallNetwork();
    fakes.questions.answer = Answer::Save;
    fakes.fileDialogs.answer = path("saved.gasline");
    window.close();
    EXPECT_FALSE(window.isVisible());
    EXPECT_NE(read(path("saved.gasline")).find("\"У3\""), std::string::npos);
}

TEST_F(ProjectFilesTest, AFileThatCannotBeReadIsNamedAndNothingIsLost) {
    typeSmallNetwork();
    const QList<QStringList> before = inputs();
    write(path("broken.gasline"), "{\"format\": \"gasline-project\", \"version\": 1, \"sections\": [");
    fakes.questions.answer = Answer::Discard;
    fakes.fileDialogs.openAnswer = path("broken.gasline");
    keys(QKeySequence::Open);
    ASSERT_EQ(fakes.boxes.boxes.size(), 1u);
    EXPECT_EQ(fakes.boxes.boxes[0].title, "Открыть проект");
    EXPECT_NE(fakes.boxes.boxes[0].text.find(path("broken.gasline") + ": "), std::string::npos)
        << fakes.boxes.boxes[0].text;
    EXPECT_EQ(inputs(), before);
    EXPECT_TRUE(window.isModified());
}

TEST_F(ProjectFilesTest, ACsvTableIsImportedAsOneStepAndItsBadLinesAreNamed) {
    write(path("bad.csv"), "Участок;Начало;Конец;Длина\n1;ГРП;У1;100\n2;У1;У2;много\n");
    fakes.fileDialogs.openAnswer = path("bad.csv");
    menu(QStringLiteral("Импорт таблицы CSV…"));
    ASSERT_EQ(fakes.boxes.boxes.size(), 1u);
    EXPECT_NE(fakes.boxes.boxes[0].text.find("bad.csv: строка 3: в столбце length не число «много»"),
              std::string::npos)
        << fakes.boxes.boxes[0].text;
    EXPECT_EQ(findControl<QListWidget>(window, QStringLiteral("Ошибки исходных данных"))->count(), 1);
    EXPECT_EQ(model().rowCount(), 0);

    write(path("good.csv"), "Участок;Начало;Конец;Длина;Нагрузка\n1;ГРП;У1;100;0\n2;У1;У2;50,5;30\n");
    fakes.fileDialogs.openAnswer = path("good.csv");
    menu(QStringLiteral("Импорт таблицы CSV…"));
    ASSERT_EQ(model().rowCount(), 2);
    EXPECT_EQ(cell(1, kLength), QStringLiteral("50.5"));
    keys(QKeySequence(Qt::CTRL | Qt::Key_Z));
    EXPECT_EQ(model().rowCount(), 0);
}

TEST_F(ProjectFilesTest, ResultsAreExportedInTheCommandLineToolsColumns) {
    typeSmallNetwork();
    fakes.fileDialogs.answer = path("results.csv");
    menu(QStringLiteral("Экспорт результатов CSV…"));
    const std::string csv = read(path("results.csv"));
    EXPECT_NE(csv.find("section,from,to,length,load,path_load,material,size,allowance,rise,part,laying,"
                       "allowance_percent,design_length"),
              std::string::npos)
        << csv;
    EXPECT_NE(csv.find("\n3,У1,У3,80,20.5,"), std::string::npos) << csv;
    EXPECT_NE(csv.find(",ok,"), std::string::npos);
}

TEST_F(ProjectFilesTest, ResultsAreNeverExportedOverTheOpenProject) {
    typeSmallNetwork();
    fakes.fileDialogs.answer = path("сеть.gasline");
    keys(QKeySequence(Qt::CTRL | Qt::Key_S));
    const std::string saved = read(path("сеть.gasline"));
    menu(QStringLiteral("Экспорт результатов CSV…"));
    ASSERT_EQ(fakes.boxes.boxes.size(), 1u);
    EXPECT_EQ(fakes.boxes.boxes[0].text,
              path("сеть.gasline") + ": это файл открытого проекта; результаты записываются в другой файл");
    EXPECT_EQ(read(path("сеть.gasline")), saved);
}

// One's own catalogue is chosen in the list, sizes the network and travels in the project.
TEST_F(ProjectFilesTest, OnesOwnCatalogueSizesTheNetworkAndIsSavedWithIt) {
    write(path("Каталог бюро.csv"), "material,size,outer_diameter,wall,standard\n"
                                    "steel,273x8,273,8,ТУ бюро\n"
                                    "steel,325x8,325,8,ТУ бюро\n");
    write(path("Плохой.csv"), "material,size,outer_diameter,wall\nsteel,273x8,273,толстая\n");
    typeSmallNetwork();
    auto* list = control<QComboBox>(QStringLiteral("Каталог труб"));
    const int chooseFile = list->findText(QStringLiteral("свой каталог из файла…"));
    fakes.fileDialogs.openAnswer = path("Плохой.csv");
    list->setCurrentIndex(chooseFile);
    ASSERT_EQ(fakes.boxes.count("Каталог труб"), 1u);
    EXPECT_EQ(list->currentText(), QStringLiteral("встроенный"));

    fakes.fileDialogs.openAnswer = path("Каталог бюро.csv");
    list->setCurrentIndex(chooseFile);
    EXPECT_EQ(list->currentText(), QStringLiteral("свой: Каталог бюро.csv"));
    calculate();
    EXPECT_EQ(cell(0, resultAt(network::ResultColumn::ChosenSize)), QStringLiteral("273x8"))
        << "the smallest pipe of the catalogue";

    fakes.fileDialogs.answer = path("бюро.gasline");
    keys(QKeySequence(Qt::CTRL | Qt::Key_S));
    keys(QKeySequence::New);
    EXPECT_EQ(list->currentText(), QStringLiteral("встроенный"));
    fakes.fileDialogs.openAnswer = path("бюро.gasline");
    keys(QKeySequence::Open);
    EXPECT_EQ(list->currentText(), QStringLiteral("свой: Каталог бюро.csv"));
    calculate();
    EXPECT_EQ(cell(0, resultAt(network::ResultColumn::ChosenSize)), QStringLiteral("273x8"));
}

TEST_F(ProjectFilesTest, TheProjectsOpenedLastAreOfferedNewestFirst) {
    for (const char* name : {"a.gasline", "b.gasline"}) {
        write(path(name), "{\"format\": \"gasline-project\", \"version\": 1}");
        fakes.fileDialogs.openAnswer = path(name);
        keys(QKeySequence::Open);
    }
    QMenu* recent = nullptr;
    for (QMenu* menu : window.menuBar()->findChildren<QMenu*>()) {
        recent = menu->title() == QStringLiteral("Последние проекты") ? menu : recent;
    }
    ASSERT_NE(recent, nullptr);
    emit recent->aboutToShow();
    const QList<QAction*> items = recent->actions();
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[0]->text(), QStringLiteral("&1 b.gasline"));
    EXPECT_EQ(items[1]->text(), QStringLiteral("&2 a.gasline"));
    items[1]->trigger();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Расчет сети — a.gasline"));
}

} // namespace
} // namespace gasline::testing
