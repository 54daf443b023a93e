// The network's scheme as the engineer sees it: the sections drawn, the failing ones red and
// dashed with their status, a click on a line selecting its section, the zoom, and the
// picture saved as a PNG.
#include "gui/support/scratch_folder.h"
#include "network_views/network_scheme_view.h"
#include "network_views/network_view_look.h"
#include "small_network.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

namespace gasline::testing {
namespace {

class SchemeViewTest : public ::testing::Test {
protected:
    SchemeViewTest() {
        view.resize(900, 300);
        view.show();
    }

    // The points along the straight part of a section's line, where its label stands.
    std::vector<QPointF> alongLine(int row) {
        const QPolygonF path = view.sectionPath(row);
        EXPECT_EQ(path.size(), 3);
        std::vector<QPointF> points;
        for (int i = 1; i < 10; ++i) {
            points.push_back(path[1] + (path[2] - path[1]) * (i / 10.0));
        }
        return points;
    }
    int pointsOfColour(const QImage& image, int row, const QColor& colour) {
        int found = 0;
        for (const QPointF point : alongLine(row)) {
            found += colourNear(image, point, colour) ? 1 : 0;
        }
        return found;
    }

    NetworkSchemeView view;
};

TEST_F(SchemeViewTest, FailingSectionsAreDrawnRedAndTheClickedLineIsSelected) {
    const std::vector<network::NetworkSection> sections = smallNetwork(true);
    const network::NetworkResult result = computed(sections);
    ASSERT_NE(result.sections[2].status, network::SectionStatus::Ok);
    ASSERT_EQ(result.sections[0].status, network::SectionStatus::Ok);
    view.setNetwork(sections, &result);
    EXPECT_EQ(view.accessibleName(), QStringLiteral("Схема сети"));
    EXPECT_EQ(view.accessibleDescription(),
              QStringLiteral("4 участка, 2 конца; источник «ГРП»; не проходят: 2"));

    const QImage image = view.viewport()->grab().toImage();
    // Dashed: some of the points fall in the gaps.
    EXPECT_GE(pointsOfColour(image, 2, kFailingColour), 3);
    EXPECT_EQ(pointsOfColour(image, 2, kSectionColour), 0);
    EXPECT_EQ(pointsOfColour(image, 0, kSectionColour), 9);
    EXPECT_EQ(pointsOfColour(image, 0, kFailingColour), 0);

    QSignalSpy clicked(&view, &NetworkSchemeView::sectionClicked);
    for (const int row : {2, 1}) {
        const std::vector<QPointF> points = alongLine(row);
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, points[4].toPoint());
        ASSERT_EQ(clicked.size(), 1) << row;
        EXPECT_EQ(clicked.takeFirst().at(0).toInt(), row);
        EXPECT_EQ(view.selectedSection(), row);
    }
    EXPECT_TRUE(view.accessibleDescription().endsWith(QStringLiteral("; выбран участок «2»")));
    // Well away from every line, a click selects nothing.
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, QPoint(view.viewport()->width() - 5, 5));
    EXPECT_EQ(clicked.size(), 0);
    EXPECT_EQ(view.selectedSection(), 1);

    view.selectSection(0);
    const QImage selected = view.viewport()->grab().toImage();
    EXPECT_GE(pointsOfColour(selected, 0, kSelectionColour), 1);
    view.selectSection(-1);
    EXPECT_EQ(view.selectedSection(), -1);
}

// The ink of a section's line: the darkness summed over a strip across the middle of its
// straight part, as wide as a line may be and clear of the labels above and below it; it
// grows with the line's width however the line is smoothed.
double inkAcross(const QImage& image, const QPolygonF& path) {
    const QPoint middle = ((path[1] + path[2]) / 2).toPoint();
    double ink = 0;
    for (int x = middle.x() - 20; x <= middle.x() + 20; ++x) {
        for (int y = middle.y() - 2; y <= middle.y() + 2; ++y) {
            const QColor pixel = image.pixelColor(x, y);
            ink += (765 - pixel.red() - pixel.green() - pixel.blue()) / 765.0;
        }
    }
    return ink;
}

TEST_F(SchemeViewTest, AServiceSectionIsDrawnThinnerThanADistributionOne) {
    std::vector<network::NetworkSection> sections = smallNetwork(false);
    sections[3].part = network::SectionPart::Service;
    sections[3].laying = network::Laying::Indoor;
    for (const bool withResult : {false, true}) {
        SCOPED_TRACE(withResult ? "computed" : "inputs alone");
        const network::NetworkResult result = computed(sections);
        ASSERT_TRUE(result.allOk());
        view.setNetwork(sections, withResult ? &result : nullptr);
        const QImage image = view.viewport()->grab().toImage();
        const double distribution = inkAcross(image, view.sectionPath(1));
        const double service = inkAcross(image, view.sectionPath(3));
        EXPECT_GT(distribution, 0);
        EXPECT_LT(service, 0.7 * distribution) << service << " against " << distribution;
        EXPECT_GT(service, 0.3 * distribution) << "thinner, not gone";
    }
}

TEST_F(SchemeViewTest, InputsAloneAreDrawnWhileTheyFormATree) {
    std::vector<network::NetworkSection> sections = smallNetwork(false);
    view.setNetwork(sections, nullptr);
    EXPECT_EQ(view.accessibleDescription(),
              QStringLiteral("4 участка, 2 конца; источник «ГРП»; не рассчитана"));
    EXPECT_EQ(pointsOfColour(view.viewport()->grab().toImage(), 3, kSectionColour), 9);

    // Д fed a second time: no tree, no scheme, a line saying why.
    sections.push_back(sections[3]);
    sections.back().id = "5";
    sections.back().from = "Б";
    view.setNetwork(sections, nullptr);
    EXPECT_EQ(view.accessibleDescription(), NetworkSchemeView::kNoTreeText);
    EXPECT_TRUE(view.sectionPath(0).isEmpty());
    QSignalSpy clicked(&view, &NetworkSchemeView::sectionClicked);
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.viewport()->rect().center());
    EXPECT_EQ(clicked.size(), 0);
}

TEST_F(SchemeViewTest, ZoomsWithKeysAndTheWheelAndFitsAThousandSections) {
    std::vector<network::NetworkSection> fan;
    for (int i = 0; i < 1000; ++i) {
        network::NetworkSection s;
        s.id = std::to_string(i + 1);
        s.from = "ГРП";
        s.to = "П" + std::to_string(i + 1);
        s.length = 10;
        fan.push_back(s);
    }
    view.setNetwork(fan, nullptr);
    view.fitToWindow();
    const QRectF inView = view.viewport()->rect();
    for (const int row : {0, 999}) {
        for (const QPointF point : view.sectionPath(row)) {
            EXPECT_TRUE(inView.contains(point)) << row;
        }
    }
    const double fitted = view.zoom();
    EXPECT_LT(fitted, 0.1);

    view.setFocus();
    QTest::keyClick(&view, Qt::Key_Plus);
    EXPECT_DOUBLE_EQ(view.zoom(), fitted * 1.25);
    QTest::keyClick(&view, Qt::Key_Minus);
    EXPECT_DOUBLE_EQ(view.zoom(), fitted);

    const auto wheel = [&](Qt::KeyboardModifiers modifiers) {
        const QPointF at = inView.center();
        QWheelEvent event(at, view.viewport()->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton,
                          modifiers, Qt::NoScrollPhase, false);
        QApplication::sendEvent(view.viewport(), &event);
    };
    wheel(Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(view.zoom(), fitted * 1.25);
    wheel(Qt::NoModifier); // scrolls, as any wheel does
    EXPECT_DOUBLE_EQ(view.zoom(), fitted * 1.25);

    // A small scheme is fitted at its natural size, not blown up.
    view.setNetwork(smallNetwork(false), nullptr);
    view.fitToWindow();
    EXPECT_DOUBLE_EQ(view.zoom(), 1);
}

TEST_F(SchemeViewTest, SavesAPngWholeOrNothing) {
    const std::vector<network::NetworkSection> sections = smallNetwork(true);
    const network::NetworkResult result = computed(sections);
    view.setNetwork(sections, &result);
    ScratchFolder folder;
    const std::filesystem::path file = folder.path / std::filesystem::path(u8"Схема сети.png");
    const auto text = [](const std::filesystem::path& path) {
        return QString::fromUtf8(reinterpret_cast<const char*>(path.u8string().c_str()));
    };
    ASSERT_TRUE(view.savePng(text(file)).ok());
    const QImage saved(text(file), "PNG");
    ASSERT_FALSE(saved.isNull());
    EXPECT_EQ(saved.size(), view.imageSize());
    // The whole scheme at its natural size: as wide as its four columns of nodes need.
    EXPECT_GT(saved.width(), 3 * 200);
    bool failingDrawn = false;
    for (int y = 0; y < saved.height() && !failingDrawn; ++y) {
        for (int x = 0; x < saved.width() && !failingDrawn; ++x) {
            failingDrawn = colourNear(saved, QPointF(x, y), kFailingColour, 0);
        }
    }
    EXPECT_TRUE(failingDrawn);

    const std::filesystem::path missing = folder.path / "нет такой папки" / "схема.png";
    const Checked<Done> refused = view.savePng(text(missing));
    ASSERT_FALSE(refused.ok());
    EXPECT_FALSE(refused.faults().front().message.empty());
    EXPECT_FALSE(std::filesystem::exists(missing.parent_path()));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path),
                            std::filesystem::directory_iterator{}),
              1);
}

} // namespace
} // namespace gasline::testing
