#include "app/help_window.h"
#include "app/splash_window.h"
#include "main_window_fixture.h"

#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTimer>
#include <functional>

namespace gasline::testing {
namespace {

class SplashTest : public MainWindowTest {
protected:
    // The splash's timer is the only one running at start.
    ManualTimer* splashTimer() {
        ManualTimer* running = nullptr;
        for (ManualTimer* timer : fakes.timers.timers) {
            if (timer->isActive()) {
                EXPECT_EQ(running, nullptr) << "more than one timer runs at start";
                running = timer;
            }
        }
        return running;
    }
};

TEST_F(SplashTest, MainWindowStaysTransparentFor100TicksOf30MsAndIsOpaqueAfter) {
    const QList<SplashWindow*> splashes = topLevel<SplashWindow>();
    ASSERT_EQ(splashes.size(), 1);
    SplashWindow* splash = splashes.first();
    ManualTimer* timer = splashTimer();
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->interval(), 30);

    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(splash->isVisible());
    // Only the title shows: the form itself is keyed away, not faded.
    EXPECT_EQ(splash->windowOpacity(), 1.0);
    for (int tick = 1; tick < 100; ++tick) {
        ASSERT_TRUE(timer->tick());
        ASSERT_EQ(window.windowOpacity(), 0.0) << "after tick " << tick;
    }
    EXPECT_TRUE(splash->isVisible());

    ASSERT_TRUE(timer->tick());
    EXPECT_EQ(window.windowOpacity(), 1.0);
    EXPECT_FALSE(splash->isVisible());
    EXPECT_FALSE(timer->isActive());
    EXPECT_TRUE(window.isVisible());
}

class HelpTest : public MainWindowTest {
protected:
    void chooseAbout() {
        QMenuBar* menu = window.menuBar();
        QAction* about = menu->actions().first();
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(about).center());
    }
};

TEST_F(HelpTest, ChoosingAboutTwiceShowsOneHelpWindow) {
    const QList<HelpWindow*> before = topLevel<HelpWindow>();
    ASSERT_EQ(before.size(), 1);
    HelpWindow* help = before.first();
    EXPECT_FALSE(help->isVisible());

    chooseAbout();
    chooseAbout();
    EXPECT_EQ(topLevel<HelpWindow>(), QList<HelpWindow*>{help});
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(help->windowTitle(), QStringLiteral("Помощь"));
    auto* text = help->findChild<QPlainTextEdit*>();
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(text->toPlainText().startsWith(QStringLiteral(
        "     Программа предназначена для расчета диаметра газопровода участка газовой сети.\n")));
}

TEST_F(HelpTest, TextCannotBeChangedAndNeverScrollsSideways) {
    chooseAbout();
    HelpWindow* help = topLevel<HelpWindow>().first();
    auto* text = help->findChild<QPlainTextEdit*>();
    const QString before = text->toPlainText();
    QTest::keyClicks(text->viewport(), QStringLiteral("abc"));
    QTest::keyClick(text, Qt::Key_Delete);
    EXPECT_EQ(text->toPlainText(), before);

    for (const int width : {643, 300}) {
        help->resize(width, 400);
        EXPECT_EQ(text->horizontalScrollBar()->maximum(), 0) << width;
    }
}

// "О программе" and its key F1 bring a minimised help window back, restored and in front.
TEST_F(HelpTest, AboutRestoresAMinimisedHelpWindowInFront) {
    const struct {
        const char* name;
        std::function<void()> choose;
    } rows[] = {
        {"menu item", [this] { chooseAbout(); }},
        {"F1",
         [this] {
             window.activateWindow();
             ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
             QTest::keyClick(&window, Qt::Key_F1);
         }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        chooseAbout();
        HelpWindow* help = topLevel<HelpWindow>().first();
        const QRect placed = help->geometry();
        help->showMinimized();
        ASSERT_TRUE(help->isMinimized());

        row.choose();

        EXPECT_TRUE(help->isVisible());
        EXPECT_FALSE(help->isMinimized());
        EXPECT_EQ(help->geometry(), placed);
        EXPECT_TRUE(QTest::qWaitForWindowActive(help));
        EXPECT_EQ(QApplication::activeWindow(), help);
    }
}

// Where the windows stand and how large they are, frames included as the forms were laid out,
// and the splash's title: at the left edge, full height, as wide as its text.
TEST_F(HelpTest, WindowsTakeTheirPlacesAndTheSplashShowsItsTitle) {
    chooseAbout();
    HelpWindow* help = topLevel<HelpWindow>().first();
    SplashWindow* splash = topLevel<SplashWindow>().first();
    const QSize kFrame(8, 27); // the sizing borders and the caption the forms were laid out with
    const struct {
        const char* name;
        QWidget* form;
        QRect outer;
    } rows[] = {
        {"main window", &window, QRect(20, 105, 314, 534)},
        {"help window", help, QRect(35, 105, 643, 496)},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.form->pos(), row.outer.topLeft());
        EXPECT_EQ(row.form->size() + kFrame, row.outer.size());
    }
    EXPECT_EQ(splash->geometry(), QRect(100, 300, 822, 372));
    EXPECT_TRUE(splash->windowFlags().testFlag(Qt::FramelessWindowHint));

    const QList<QLabel*> labels = splash->findChildren<QLabel*>();
    ASSERT_EQ(labels.size(), 1);
    const QLabel* title = labels.first();
    EXPECT_EQ(title->text(), QStringLiteral("Велумар"));
    EXPECT_EQ(title->geometry(), QRect(0, 0, title->sizeHint().width(), 372));
    EXPECT_LT(title->width(), 822) << "sized to its text, not to the form";
    EXPECT_EQ(title->alignment(), Qt::AlignCenter);
    EXPECT_EQ(title->font().pointSize(), 36);
    EXPECT_TRUE(title->font().bold());
    EXPECT_TRUE(title->font().italic());
    EXPECT_EQ(title->palette().color(QPalette::WindowText), QColor(0, 0, 128));
}

// Runs `action` inside the message loop, where closing the last window ends the program,
// and tells whether the program was told to end by it.
class MessageLoop : public QObject {
public:
    bool endsAfter(const std::function<void()>& action) {
        quitRequested_ = false;
        qApp->installEventFilter(this);
        QTimer::singleShot(0, qApp, [this, action] {
            action();
            // Queued after any request to end, so it sees whether one came.
            QTimer::singleShot(0, qApp, [this] {
                if (!quitRequested_) {
                    QCoreApplication::exit(kWentOn);
                }
            });
        });
        const int exitCode = QApplication::exec();
        qApp->removeEventFilter(this);
        EXPECT_EQ(exitCode, quitRequested_ ? 0 : kWentOn);
        return quitRequested_;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == qApp && event->type() == QEvent::Quit) {
            quitRequested_ = true;
        }
        return false;
    }

private:
    static constexpr int kWentOn = 7;
    bool quitRequested_ = false;
};

TEST_F(HelpTest, ClosingTheHelpWindowHidesItAndOnlyClosingTheMainWindowEndsTheProgram) {
    chooseAbout();
    HelpWindow* help = topLevel<HelpWindow>().first();
    MessageLoop loop;

    EXPECT_FALSE(loop.endsAfter([help] { help->close(); }));
    EXPECT_FALSE(help->isVisible());
    EXPECT_TRUE(window.isVisible());

    chooseAbout();
    EXPECT_EQ(topLevel<HelpWindow>(), QList<HelpWindow*>{help});
    EXPECT_TRUE(help->isVisible());

    // With the help window and the splash still up, the main window alone decides.
    EXPECT_TRUE(loop.endsAfter([this] { window.close(); }));
}

} // namespace
} // namespace gasline::testing
