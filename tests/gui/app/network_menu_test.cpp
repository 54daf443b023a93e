#include "main_window_fixture.h"
#include "network_window/network_window.h"
#include "network_window/sections_table_model.h"
#include "shared/utf8_path.h"

#include <QMenuBar>
#include <QTemporaryDir>
#include <fstream>

namespace gasline::testing {
namespace {

using network::NetworkWindow;

class NetworkMenuTest : public MainWindowTest {
protected:
    NetworkWindow* networkWindow() { return topLevel<NetworkWindow>().value(0); }
};

TEST_F(NetworkMenuTest, F3OpensTheNetworkWindowBesideTheCheck) {
    ASSERT_NE(networkWindow(), nullptr);
    EXPECT_FALSE(networkWindow()->isVisible());
    QStringList captions;
    for (QAction* action : window.menuBar()->actions()) {
        captions << action->text();
    }
    EXPECT_EQ(captions.mid(1, 2), (QStringList{"Проверка по СП", "Расчет сети"}));

    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(&window, Qt::Key_F3);
    ASSERT_TRUE(networkWindow()->isVisible());
    EXPECT_EQ(networkWindow()->windowTitle(), QStringLiteral("Расчет сети — Новый проект"));
}

// The program started with a project file: it opens in the network window once the splash
// has gone, and the main window is there as always.
TEST_F(NetworkMenuTest, AProjectGivenAtStartOpensAfterTheSplash) {
    QTemporaryDir folder;
    const std::string file = (folder.path() + QStringLiteral("/двор.gasline")).toStdString();
    std::ofstream(pathFromUtf8(file), std::ios::binary)
        << "{\"format\": \"gasline-project\", \"version\": 1, \"sections\": [\n"
           "{\"section\": \"1\", \"from\": \"ГРП\", \"to\": \"У1\", \"length\": 40}]}\n";
    window.openProject(file);
    EXPECT_FALSE(networkWindow()->isVisible()) << "not over the splash";
    fakes.timers.runAll();
    ASSERT_TRUE(networkWindow()->isVisible());
    EXPECT_EQ(networkWindow()->windowTitle(), QStringLiteral("Расчет сети — двор.gasline"));
    EXPECT_EQ(networkWindow()->sectionsModel().rowCount(), 1);
    EXPECT_TRUE(window.isVisible());

    window.openProject((folder.path() + QStringLiteral("/нет.gasline")).toStdString());
    ASSERT_EQ(fakes.boxes.boxes.size(), 1u);
    EXPECT_NE(fakes.boxes.boxes[0].text.find("нет.gasline: не удалось открыть проект"), std::string::npos);
    EXPECT_EQ(networkWindow()->sectionsModel().rowCount(), 1) << "what the window had stays";
}

} // namespace
} // namespace gasline::testing
