// The program as main() runs it, with its real services: each test starts a whole run with a
// command line and looks at it from inside its message loop, where the first thing queued
// when the application is built runs.
#include "app/main_window.h"
#include "app/program.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace gasline {
namespace {

// What runs inside the next run's message loop, set before the run starts: it is asked
// again and again until it says it has found what it waits for.
std::function<bool()> insideTheRun;

void queueInsideTheRun() {
    auto* poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, qApp, [poll] {
        if (insideTheRun()) {
            poll->stop();
        }
    });
    poll->start(5);
    // A run that never gets there must not hang the tests.
    QTimer::singleShot(20000, qApp, [] {
        ADD_FAILURE() << "the run did not end";
        QCoreApplication::exit(99);
    });
}

int run(std::vector<std::string> arguments) {
    static const bool hooked = [] {
        qAddPreRoutine(queueInsideTheRun);
        return true;
    }();
    (void)hooked;
    arguments.insert(arguments.begin(), "gasline");
    return runProgram(arguments);
}

// "/ih" is answered before any window of the program is built: while its box is up, the
// box is the only window there is, and the run ends with 0 when it is closed.
TEST(Program, SlashIhIsAnsweredBeforeAnyWindowIsBuilt) {
    QString text;
    QString title;
    QList<QWidget*> windows;
    QMessageBox* box = nullptr;
    insideTheRun = [&] {
        box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) {
            return false;
        }
        text = box->text();
        title = box->windowTitle();
        windows = QApplication::topLevelWidgets();
        EXPECT_EQ(box->icon(), QMessageBox::NoIcon);
        EXPECT_EQ(box->parentWidget(), nullptr) << "the box has no owner";
        box->button(QMessageBox::Ok)->click();
        return true;
    };

    EXPECT_EQ(run({"/ih"}), 0);
    EXPECT_EQ(text, QStringLiteral("Сделано в Quillet."));
    EXPECT_EQ(title, QStringLiteral("Quillet Info"));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(windows, QList<QWidget*>{box});
}

// The toolkit's own options do not act: they are not the program's, and it ignores every
// command line but "/ih". The platform stays the one the environment chose, the layout
// left to right, the style and the window title the program's own.
TEST(Program, ToolkitOptionsOnTheCommandLineDoNothing) {
    QTemporaryDir directory;
    const QString styleSheet = directory.filePath(QStringLiteral("red.qss"));
    {
        QFile file(styleSheet);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("QWidget { background: red; }");
    }
    const std::vector<std::vector<std::string>> commandLines = {
        {"-reverse"},
        {"-stylesheet", styleSheet.toStdString()},
        {"-stylesheet=" + styleSheet.toStdString()},
        {"-platform", "minimal"},
        {"-qwindowtitle", "Другой заголовок"},
        {"-qwindowgeometry", "200x100+0+0"},
        {"-style", "windows", "-reverse", "/ih"},
    };
    for (const std::vector<std::string>& commandLine : commandLines) {
        SCOPED_TRACE(commandLine.front());
        int mainWindows = 0;
        insideTheRun = [&] {
            MainWindow* window = nullptr;
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                if (widget->isVisible() && qobject_cast<MainWindow*>(widget) != nullptr) {
                    window = qobject_cast<MainWindow*>(widget);
                }
            }
            if (window == nullptr) {
                return false;
            }
            ++mainWindows;
            EXPECT_EQ(QGuiApplication::platformName(), QStringLiteral("offscreen"));
            EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::LeftToRight);
            EXPECT_TRUE(qApp->styleSheet().isEmpty());
            EXPECT_EQ(window->layoutDirection(), Qt::LeftToRight);
            EXPECT_EQ(window->windowTitle(),
                      QStringLiteral("Расчет диаметра газопровода согласно СП 42-101-2003"));
            EXPECT_EQ(window->pos(), QPoint(20, 105));
            EXPECT_EQ(window->size(), QSize(306, 507));
            window->close();
            return true;
        };
        EXPECT_EQ(run(commandLine), 0);
        EXPECT_EQ(mainWindows, 1);
    }
}

// A project file opened with the program from the desktop: the program starts as always and
// shows the project in the network window once the splash has gone.
TEST(Program, AProjectFileOnTheCommandLineOpensInTheNetworkWindow) {
    QTemporaryDir directory;
    // A name the same in UTF-8 and in a Windows code page: main() gets its arguments in the
    // system's code page there.
    const QString project = directory.filePath(QStringLiteral("network.gasline"));
    {
        QFile file(project);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("{\"format\": \"gasline-project\", \"version\": 1, \"sections\": [\n"
                   "{\"section\": \"1\", \"from\": \"ГРП\", \"to\": \"У1\", \"length\": 40}]}\n");
    }
    QString title;
    bool mainWindowShown = false;
    insideTheRun = [&] {
        QWidget* network = nullptr;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (widget->isVisible() && qobject_cast<network::NetworkWindow*>(widget) != nullptr) {
                network = widget;
            }
            mainWindowShown |= widget->isVisible() && qobject_cast<MainWindow*>(widget) != nullptr;
        }
        if (network == nullptr) {
            return false;
        }
        title = network->windowTitle();
        QApplication::closeAllWindows();
        return true;
    };
    EXPECT_EQ(run({project.toStdString()}), 0);
    EXPECT_EQ(title, QStringLiteral("Расчет сети — network.gasline"));
    EXPECT_TRUE(mainWindowShown);
}

} // namespace
} // namespace gasline
