// Where the note goes: the engineer chooses it in a save dialog that starts where the last
// note went, and the window then says where the note is and opens its folder on request.
// The names typed for the note and the window's size are there again on the next run.
#include "check_window_driver.h"
#include "elements/saved_file_notice.h"

#include <QApplication>
#include <QScrollArea>

namespace gasline::testing {
namespace {

std::string utf8(const std::filesystem::path& path) {
    return reinterpret_cast<const char*>(path.u8string().c_str());
}

QString savedLine(CodeCheckWindow& window) {
    return findControl<QLabel>(window, SavedFileNotice::kName)->text();
}

TEST_F(CheckWindowTest, NoteIsSavedWhereTheDialogSaysAndTheWindowSaysWhere) {
    window.checkSection(section(0, PipeKind::Steel, 250));
    ScratchFolder elsewhere;
    const std::filesystem::path chosen = elsewhere.path / std::filesystem::path(u8"Ввод 1");
    fakes.fileDialogs.answer = utf8(chosen);
    writeNote();

    ASSERT_EQ(fakes.fileDialogs.requests.size(), 1u);
    EXPECT_EQ(fakes.fileDialogs.requests[0].title, "Сохранить расчетную записку");
    EXPECT_EQ(fakes.fileDialogs.requests[0].suggestedPath, utf8(folder.path / u8"Расчетная записка.pdf"));
    EXPECT_EQ(fakes.fileDialogs.requests[0].filter, "PDF (*.pdf)");
    // A name typed without its extension still gives a PDF.
    const std::filesystem::path written = elsewhere.path / std::filesystem::path(u8"Ввод 1.pdf");
    EXPECT_TRUE(std::filesystem::is_regular_file(written));
    EXPECT_FALSE(std::filesystem::exists(folder.path / u8"Расчетная записка.pdf"));
    EXPECT_EQ(fakes.shell.opened, std::vector<std::string>{utf8(written)});
    EXPECT_EQ(savedLine(window),
              QStringLiteral("Расчетная записка сохранена: ") + QString::fromStdString(utf8(written)));

    // "Открыть папку" hands the folder to the shell.
    QTest::mouseClick(control<QPushButton>(SavedFileNotice::kOpenFolderCaption), Qt::LeftButton);
    EXPECT_EQ(fakes.shell.opened.back(), utf8(elsewhere.path));

    // The next note starts where this one went.
    fakes.fileDialogs.answer.reset();
    writeNote();
    EXPECT_EQ(fakes.fileDialogs.requests.back().suggestedPath,
              utf8(elsewhere.path / u8"Расчетная записка.pdf"));
    EXPECT_TRUE(std::filesystem::is_regular_file(elsewhere.path / u8"Расчетная записка.pdf"));
}

// Ctrl+S, as in any program that saves a document, asks for the note's file like the button.
TEST_F(CheckWindowTest, CtrlSSavesTheNoteAsTheButtonDoes) {
    window.checkSection(section(0, PipeKind::Steel, 250));
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(&window, Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(fakes.fileDialogs.requests.size(), 1u);
    EXPECT_TRUE(std::filesystem::is_regular_file(folder.path / u8"Расчетная записка.pdf"));
    EXPECT_TRUE(control<QPushButton>(kNoteButton)->toolTip().contains(QStringLiteral("Ctrl+S")));
}

TEST_F(CheckWindowTest, ACancelledDialogWritesAndOpensNothing) {
    window.checkSection(section(0, PipeKind::Steel, 250));
    fakes.fileDialogs.cancel = true;
    writeNote();
    EXPECT_EQ(fakes.fileDialogs.requests.size(), 1u);
    EXPECT_TRUE(std::filesystem::is_empty(folder.path));
    EXPECT_TRUE(fakes.shell.opened.empty());
    EXPECT_FALSE(control<QLabel>(SavedFileNotice::kName)->isVisible());
}

// On a system without a PDF viewer the shell opens nothing: the note is there all the same,
// and the window says so with its path.
TEST_F(CheckWindowTest, ANoteNoViewerOpensIsStillNamedWithItsPath) {
    window.checkSection(section(0, PipeKind::Steel, 250));
    fakes.shell.succeed = false;
    writeNote();
    const QString line = savedLine(window);
    EXPECT_TRUE(line.startsWith(QStringLiteral("Расчетная записка сохранена: ") +
                                QString::fromStdString(utf8(folder.path / u8"Расчетная записка.pdf"))))
        << line.toStdString();
    EXPECT_TRUE(line.contains(QStringLiteral("Открыть его не удалось"))) << line.toStdString();
    QTest::mouseClick(control<QPushButton>(SavedFileNotice::kOpenFolderCaption), Qt::LeftButton);
    EXPECT_TRUE(savedLine(window).endsWith(QStringLiteral("Не удалось открыть папку ") +
                                           QString::fromStdString(utf8(folder.path)) + QStringLiteral(".")));
}

TEST_F(CheckWindowTest, NamesForTheNoteAreThereOnTheNextRun) {
    retype(kObject, QStringLiteral("Котельная №2"));
    retype(kNoteSection, QStringLiteral("ГРП — котельная"));
    retype(kChecker, QStringLiteral("Петров П. П."));
    retype(kPerformer, QStringLiteral("Иванов И. И."));

    CodeCheckWindow nextRun(fakes.services, folder.path);
    for (const auto& [name, text] :
         {std::pair{kObject, "Котельная №2"}, std::pair{kNoteSection, "ГРП — котельная"},
          std::pair{kChecker, "Петров П. П."}, std::pair{kPerformer, "Иванов И. И."}}) {
        EXPECT_EQ(findControl<QLineEdit>(nextRun, name)->text(), QString::fromUtf8(text))
            << name.toStdString();
    }
}

// A laptop's 1366 × 768 screen, less a task bar and the window's title: the window can be
// that small, its default is no larger, and the note's button stays in view at any size.
TEST_F(CheckWindowTest, FitsALaptopScreenWithTheNoteButtonInView) {
    const QSize laptop(1366, 768 - 40 - 30);
    EXPECT_LE(CodeCheckWindow::kDefaultSize.width(), laptop.width());
    EXPECT_LE(CodeCheckWindow::kDefaultSize.height(), laptop.height());
    EXPECT_LE(window.minimumSizeHint().width(), laptop.width());
    EXPECT_LE(window.minimumSizeHint().height(), laptop.height());
    window.checkSection(section(0, PipeKind::Steel, 250));
    for (const QSize size : {laptop, QSize(1000, 500), QSize(800, 450)}) {
        SCOPED_TRACE(size.width());
        window.resize(size);
        QApplication::processEvents();
        QPushButton* button = control<QPushButton>(kNoteButton);
        const QRect inWindow(button->mapTo(&window, QPoint(0, 0)), button->size());
        EXPECT_TRUE(window.rect().contains(inWindow)) << inWindow.y() << " of " << window.height();
        EXPECT_TRUE(button->isVisible());
        // Not under the scrolled part, where it could be scrolled out of sight.
        EXPECT_FALSE(window.findChild<QScrollArea*>()->widget()->isAncestorOf(button));
    }
}

TEST_F(CheckWindowTest, RemembersItsSize) {
    window.resize(700, 480);
    QApplication::processEvents();
    CodeCheckWindow nextRun(fakes.services, folder.path);
    EXPECT_EQ(nextRun.size(), QSize(700, 480));
}

} // namespace
} // namespace gasline::testing
