// The network window's scheme, profile and calculation note, as the engineer meets them after
// a calculation.
#include "gui/support/pdf_text.h"
#include "network_views/network_profile_view.h"
#include "network_views/network_scheme_view.h"
#include "network_window_driver.h"

#include <QAccessible>
#include <QTabWidget>
#include <QTest>
#include <filesystem>
#include <fstream>

namespace gasline::testing {
namespace {

const QString kNoteButton = QStringLiteral("Расчетная записка…");

class NetworkPicturesTest : public NetworkWindowTest {
protected:
    NetworkSchemeView* scheme() { return control<NetworkSchemeView>(NetworkSchemeView::kName); }
    NetworkProfileView* profile() { return control<NetworkProfileView>(NetworkProfileView::kName); }
    QString description(QWidget* widget) {
        return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Description);
    }
    void showTab(const QString& caption) {
        auto* views = control<QTabWidget>(QStringLiteral("Виды сети"));
        for (int tab = 0; tab < views->count(); ++tab) {
            if (views->tabText(tab) == caption) {
                views->setCurrentIndex(tab);
            }
        }
        QCoreApplication::processEvents();
    }
};

TEST_F(NetworkPicturesTest, TheSchemeAndProfileFollowTheCalculationAndTheTable) {
    typeSmallNetwork();
    EXPECT_TRUE(description(scheme()).contains(QStringLiteral("не рассчитана")))
        << description(scheme()).toStdString();
    EXPECT_FALSE(control<QPushButton>(kNoteButton)->isEnabled());

    retype(QStringLiteral("Допустимые потери давления"), QStringLiteral("0.001"));
    calculate();
    EXPECT_TRUE(description(scheme()).contains(QStringLiteral("не проходят: 3")))
        << description(scheme()).toStdString();
    EXPECT_FALSE(profile()->profile().sections.empty()) << "the path to the worst end";
    EXPECT_TRUE(control<QPushButton>(kNoteButton)->isEnabled());

    // A row chosen in the table is the section marked in the scheme, and a section clicked in
    // the scheme is the row chosen in the table.
    showTab(QStringLiteral("Схема"));
    for (const int row : {0, 2}) {
        table()->setCurrentIndex(model().index(row, kLength));
        EXPECT_EQ(scheme()->selectedSection(), row);
    }
    const QPolygonF line = scheme()->sectionPath(1);
    ASSERT_GE(line.size(), 2);
    const QPointF middle = (line[line.size() - 2] + line.back()) / 2;
    QTest::mouseClick(scheme()->viewport(), Qt::LeftButton, {}, middle.toPoint());
    EXPECT_EQ(table()->currentIndex().row(), 1);

    // An edit takes the result away from the pictures and the note with it.
    typeCell(0, kLength, QStringLiteral("120"));
    EXPECT_TRUE(description(scheme()).contains(QStringLiteral("не рассчитана")));
    EXPECT_TRUE(profile()->profile().sections.empty());
    EXPECT_FALSE(control<QPushButton>(kNoteButton)->isEnabled());
}

TEST_F(NetworkPicturesTest, TheNoteIsWrittenWithThePicturesAndOpened) {
    SKIP_WITHOUT_PDF_READER();
    fakes.preferences.values["note/object"] = "Поселок Южный";
    typeSmallNetwork();
    calculate();
    fakes.fileDialogs.answer = path("записка");
    click(kNoteButton);
    const std::filesystem::path written = pathFromUtf8(path("записка.pdf"));
    ASSERT_TRUE(std::filesystem::exists(written));
    ASSERT_EQ(fakes.shell.opened.size(), 1U);
    EXPECT_EQ(pathFromUtf8(fakes.shell.opened[0]), written);
    const QString text = pdfText(written);
    EXPECT_TRUE(text.contains(QStringLiteral("Поселок Южный")));
    EXPECT_TRUE(text.contains(QStringLiteral("ГРП")));
    EXPECT_TRUE(fakes.boxes.boxes.empty());
}

TEST_F(NetworkPicturesTest, ANoteThatCannotBeSavedSaysWhyAndOpensNothing) {
    typeSmallNetwork();
    calculate();
    // A folder holds the name: the note cannot take it, and the folder stays.
    std::filesystem::create_directory(pathFromUtf8(path("занято.pdf")));
    fakes.fileDialogs.answer = path("занято.pdf");
    click(kNoteButton);
    ASSERT_EQ(fakes.boxes.boxes.size(), 1U);
    EXPECT_EQ(fakes.boxes.boxes[0].title, "ОШИБКА!");
    EXPECT_NE(fakes.boxes.boxes[0].text.find("занято.pdf"), std::string::npos) << fakes.boxes.boxes[0].text;
    EXPECT_TRUE(fakes.shell.opened.empty());
    EXPECT_TRUE(std::filesystem::is_directory(pathFromUtf8(path("занято.pdf"))));
}

TEST_F(NetworkPicturesTest, TheSchemeIsSavedAsAPicture) {
    typeSmallNetwork();
    calculate();
    fakes.fileDialogs.answer = path("схема");
    click(QStringLiteral("Сохранить схему…"));
    const QImage saved(QString::fromStdString(path("схема.png")));
    EXPECT_FALSE(saved.isNull());
    EXPECT_TRUE(fakes.boxes.boxes.empty());
}

} // namespace
} // namespace gasline::testing
