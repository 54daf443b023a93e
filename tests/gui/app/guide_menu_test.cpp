#include "app/guide_window.h"
#include "main_window_fixture.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTextBrowser>

namespace gasline::testing {
namespace {

class GuideMenuTest : public MainWindowTest {
protected:
    GuideWindow* guide() { return topLevel<GuideWindow>().value(0); }
    QAction* menuItem(const QString& caption) {
        for (QAction* action : window.menuBar()->actions()) {
            if (action->text() == caption) {
                return action;
            }
        }
        return nullptr;
    }
};

// The guide comes from "Справка → Руководство пользователя" or Shift+F1; the items that were
// there keep their captions and keys.
TEST_F(GuideMenuTest, HelpMenuOpensTheGuideBesideTheItemsThatWereThere) {
    ASSERT_NE(menuItem(QStringLiteral("О программе")), nullptr);
    EXPECT_EQ(menuItem(QStringLiteral("О программе"))->shortcut(), QKeySequence(Qt::Key_F1));
    ASSERT_NE(menuItem(QStringLiteral("Проверка по СП")), nullptr);
    EXPECT_EQ(menuItem(QStringLiteral("Проверка по СП"))->shortcut(), QKeySequence(Qt::Key_F2));
    QAction* help = menuItem(QStringLiteral("Справка"));
    ASSERT_NE(help, nullptr);
    ASSERT_NE(help->menu(), nullptr);
    EXPECT_EQ(help->menu()->accessibleName(), QStringLiteral("Справка"));
    const QList<QAction*> items = help->menu()->actions();
    ASSERT_EQ(items.size(), 1);
    EXPECT_EQ(items[0]->text(), QStringLiteral("Руководство пользователя"));
    EXPECT_EQ(items[0]->shortcut(), QKeySequence(Qt::SHIFT | Qt::Key_F1));

    ASSERT_NE(guide(), nullptr);
    EXPECT_FALSE(guide()->isVisible());
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(&window, Qt::Key_F1, Qt::ShiftModifier);
    ASSERT_TRUE(guide()->isVisible());
    EXPECT_EQ(guide()->windowTitle(), QStringLiteral("Руководство пользователя"));
    // Closing it leaves the program running, and the menu shows it again.
    guide()->close();
    EXPECT_TRUE(window.isVisible());
    items[0]->trigger();
    EXPECT_TRUE(guide()->isVisible());
}

// The guide is the text shipped with the program, and it covers what a user meets.
TEST_F(GuideMenuTest, GuideCoversThePagesTheCheckTheFilesTheToolsAndTheKeys) {
    QTextBrowser* browser = guide()->browser();
    EXPECT_EQ(browser->accessibleName(), QStringLiteral("Руководство пользователя"));
    const QString text = browser->toPlainText();
    for (const char* expected : {"Гидравлический расчет", "Плотность газа в стандартных условиях (кг/м3)",
                                 "Расчет скорости газа", "Проверка по СП 42-101-2003", "Расчетная записка",
                                 "Окно расчета сети", "Куда программа сохраняет файлы", "Отчет.doc",
                                 "gasline-cli", "Десятичный разделитель — точка", "Shift+F1"}) {
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;
    }
}

} // namespace
} // namespace gasline::testing
