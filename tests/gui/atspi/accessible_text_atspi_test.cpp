// The check window's figures and the network window's results as a Linux screen reader gets
// them: over AT-SPI, from another process, each found by its caption and read as its text.
// Qt's bridge answers only on a platform that loads it and with a session bus to speak on:
// ctest runs this program under Xvfb and a private session bus (see CMakeLists.txt).
#include "check/code_check_window.h"
#include "elements/figure_label.h"
#include "gui/support/scratch_folder.h"
#include "network_window/network_results_panel.h"
#include "network_window/network_summary.h"
#include "support/fakes.h"
#include "support/network_fixtures.h"

#include <QApplication>
#include <QEventLoop>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTableWidget>
#include <QTimer>
#include <algorithm>
#include <gtest/gtest.h>
#include <optional>

namespace gasline::testing {
namespace {

struct Heard {
    QString role;
    QString name;
    std::optional<QString> text; // none where the accessible has no text interface
};

// Every accessible of this program as the AT-SPI client hears it. The client runs while the
// event loop does, for the bridge answers its questions from there.
std::vector<Heard> heardOverAtspi() {
    QProcess client;
    QEventLoop loop;
    QObject::connect(&client, &QProcess::finished, &loop, &QEventLoop::quit);
    QObject::connect(&client, &QProcess::errorOccurred, &loop, &QEventLoop::quit);
    QTimer::singleShot(60'000, &loop, &QEventLoop::quit);
    client.start(QStringLiteral(GASLINE_SYSTEM_PYTHON),
                 {QStringLiteral(GASLINE_ATSPI_TREE), QCoreApplication::applicationName()});
    loop.exec();
    const QString errors = QString::fromUtf8(client.readAllStandardError());
    EXPECT_EQ(client.state(), QProcess::NotRunning) << "the AT-SPI client did not finish";
    EXPECT_EQ(client.error(), QProcess::UnknownError) << client.errorString().toStdString();
    EXPECT_EQ(client.exitCode(), 0) << errors.toStdString();
    client.kill();
    client.waitForFinished();

    std::vector<Heard> heard;
    for (const QByteArray& line : client.readAllStandardOutput().split('\n')) {
        if (line.isEmpty()) {
            continue;
        }
        const QJsonObject record = QJsonDocument::fromJson(line).object();
        Heard one{record["role"].toString(), record["name"].toString(), std::nullopt};
        if (record.contains("text")) {
            one.text = record["text"].toString();
        }
        heard.push_back(one);
    }
    EXPECT_FALSE(heard.empty()) << errors.toStdString();
    return heard;
}

// The text of the one field named `name` (its caption, a label, and the group it may head
// carry the name too), or nothing where it has none.
std::optional<QString> textOf(const std::vector<Heard>& heard, const QString& name) {
    std::vector<const Heard*> found;
    for (const Heard& one : heard) {
        if (one.name == name && one.role == QStringLiteral("text")) {
            found.push_back(&one);
        }
    }
    EXPECT_EQ(found.size(), 1u) << "fields named " << name.toStdString();
    return found.empty() ? std::nullopt : found.front()->text;
}

TEST(AccessibleTextOverAtspi, EachFigureOfTheCheckWindowIsReadAsTheFigureShown) {
    FakeServices fakes;
    ScratchFolder folder;
    CodeCheckWindow window(fakes.services, folder.path);
    window.show();
    CodeCheckInput input;
    input.category = 0;
    input.material = PipeKind::Steel;
    input.pageDiameter = 250;
    input.allowableLoss = 180;
    window.checkSection(input);

    const std::vector<Heard> heard = heardOverAtspi();
    const QList<FigureLabel*> figures = window.findChildren<FigureLabel*>();
    ASSERT_GT(figures.size(), 5);
    for (const FigureLabel* figure : figures) {
        if (!figure->isVisible()) {
            continue; // the saved note's line, before a note is saved
        }
        SCOPED_TRACE(figure->accessibleName().toStdString());
        EXPECT_FALSE(figure->text().isEmpty());
        EXPECT_EQ(textOf(heard, figure->accessibleName()), figure->text());
    }
    EXPECT_EQ(textOf(heard, QStringLiteral("Число Рейнольдса Re")), QStringLiteral("113176.85"));
}

TEST(AccessibleTextOverAtspi, TheNetworkSummaryAndEndsAreReadAsShown) {
    const std::vector<network::NetworkSection> sections = {
        sectionOf("1", "ГРП", "А", 100, 0),
        sectionOf("2", "А", "Б", 50, 20),
        sectionOf("3", "А", "В", 80, 100),
    };
    const network::NetworkSettings settings;
    const network::NetworkResult result = computedNetwork(sections, settings);
    network::NetworkResultsPanel panel;
    panel.showResult(sections, result, settings);
    panel.show();

    const std::vector<Heard> heard = heardOverAtspi();
    const QString summary = QString::fromStdString(network::summaryLine(sections, result, settings));
    EXPECT_TRUE(summary.startsWith(QStringLiteral("участков: 3"))) << summary.toStdString();
    EXPECT_EQ(textOf(heard, QStringLiteral("Итог расчета")), summary);

    const auto* ends = panel.findChild<QTableWidget*>();
    ASSERT_NE(ends, nullptr);
    ASSERT_EQ(ends->rowCount(), 2);
    for (int row = 0; row < ends->rowCount(); ++row) {
        for (int column = 0; column < ends->columnCount(); ++column) {
            const QString shown = ends->item(row, column)->text();
            SCOPED_TRACE(shown.toStdString());
            const bool cellHeard = std::any_of(heard.begin(), heard.end(), [&](const Heard& one) {
                return one.role == QStringLiteral("table cell") && one.name == shown;
            });
            EXPECT_TRUE(cellHeard);
        }
    }
}

} // namespace
} // namespace gasline::testing

int main(int argc, char** argv) {
    // The X11 platform loads Qt's AT-SPI bridge (the offscreen one has none), and the bridge
    // answers at once instead of waiting for a screen reader to switch it on.
    qputenv("QT_QPA_PLATFORM", "xcb");
    qputenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
