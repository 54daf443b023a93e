#include "elements/figure_label.h"
#include "elements/flat_button.h"
#include "elements/gradient_progress_bar.h"
#include "elements/lookup_list.h"
#include "elements/text.h"
#include "elements/text_resource.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QEnterEvent>
#include <QImage>
#include <gtest/gtest.h>
#include <utility>

namespace gasline {
namespace {

const QRgb kCream = qRgb(255, 251, 240);
const QRgb kBlue = qRgb(0, 0, 255);

TEST(LookupList, ReadsTheSelectedLineAndNullWithoutOne) {
    LookupList list({QStringLiteral("180"), QStringLiteral("120"), QStringLiteral("0.18")});
    EXPECT_TRUE(list.selectedText().isNull());
    list.selectLine(2);
    EXPECT_EQ(list.selectedText(), TData::string("0.18"));
    for (const int outside : {-1, 3}) {
        SCOPED_TRACE(outside);
        list.selectLine(0);
        list.selectLine(outside);
        EXPECT_TRUE(list.selectedText().isNull());
    }
}

// The frame is checked half way down the left edge, the face in a corner the caption
// does not reach.
struct ButtonLook {
    QRgb leftEdge;
    QRgb face;
};

ButtonLook lookOf(FlatButton& button) {
    const QImage image = button.grab().toImage();
    return {image.pixel(0, image.height() / 2), image.pixel(4, 4)};
}

// Linux screen readers read a field's text interface: the figure is its text, and what the
// engineer selected of it to copy is its selection.
TEST(FigureLabel, ItsTextIsTheFigureAndItsSelectionWhatIsSelectedOfIt) {
    FigureLabel label(QStringLiteral("Падение давления ΔP, Па"));
    label.setText(QStringLiteral("53.31"));
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&label);
    ASSERT_NE(face, nullptr);
    QAccessibleTextInterface* text = face->textInterface();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->characterCount(), 5);
    EXPECT_EQ(text->text(0, text->characterCount()), QStringLiteral("53.31"));
    EXPECT_EQ(text->text(3, 5), QStringLiteral("31"));
    EXPECT_EQ(text->selectionCount(), 0);

    text->setSelection(0, 1, 3);
    EXPECT_EQ(label.selectedText(), QStringLiteral("3."));
    int start = -1;
    int end = -1;
    text->selection(0, &start, &end);
    EXPECT_EQ(std::pair(start, end), std::pair(1, 3));
    EXPECT_EQ(text->cursorPosition(), 3);
    text->removeSelection(0);
    EXPECT_EQ(text->selectionCount(), 0);
}

TEST(FlatButton, BlueFrameWhenIdleRaisedWhenHoveredSunkenWhenPressed) {
    FlatButton button(QStringLiteral("Расчитать"));
    button.resize(115, 25);

    const ButtonLook idle = lookOf(button);
    EXPECT_EQ(idle.leftEdge, kBlue);
    EXPECT_EQ(idle.face, kCream);

    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QCoreApplication::sendEvent(&button, &enter);
    const ButtonLook hovered = lookOf(button);
    // Raised: light on the top-left edges.
    EXPECT_EQ(hovered.leftEdge, button.palette().color(QPalette::Light).rgb());
    EXPECT_EQ(hovered.face, kCream);

    button.setDown(true);
    const ButtonLook pressed = lookOf(button);
    // Sunken: dark on the top-left edges.
    EXPECT_EQ(pressed.leftEdge, button.palette().color(QPalette::Dark).rgb());

    button.setDown(false);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&button, &leave);
    EXPECT_EQ(lookOf(button).leftEdge, kBlue);
}

TEST(GradientProgressBar, ClampsToItsMaximumAndFillsFromTheLeft) {
    GradientProgressBar bar;
    bar.resize(280, 20);
    bar.setMaximum(28);
    bar.setValue(40);
    EXPECT_EQ(bar.value(), 28);
    bar.setValue(-3);
    EXPECT_EQ(bar.value(), 0);

    bar.setValue(7); // a quarter
    const QImage image = bar.grab().toImage();
    EXPECT_EQ(image.pixelColor(200, 10), QColor(Qt::white));
    const QColor top = image.pixelColor(30, 1);
    const QColor bottom = image.pixelColor(30, 18);
    EXPECT_NE(top, QColor(Qt::white));
    // Light blue at the bottom: blue clearly above red.
    EXPECT_GT(bottom.blue() - bottom.red(), 50);
    EXPECT_GT(bottom.blue() - bottom.red(), top.blue() - top.red());
}

TEST(TextResource, LoadsTheHelpTextWhateverTheCaseOfItsName) {
    const QString text = loadTextResource(QStringLiteral("Str3"));
    EXPECT_EQ(text, loadTextResource(QStringLiteral("STR3")));
    const QStringList lines = text.split(QStringLiteral("\r\n"));
    ASSERT_GE(lines.size(), 17);
    EXPECT_EQ(lines[0],
              QStringLiteral(
                  "     Программа предназначена для расчета диаметра газопровода участка газовой сети."));
    EXPECT_EQ(lines[1], QString(34, QLatin1Char(' ')) + QStringLiteral("ОБЩИЕ ПОНЯТИЯ"));
    EXPECT_EQ(lines[12], QStringLiteral("- для стальных труб - 0,01;"));
    EXPECT_TRUE(lines[16].isEmpty());
    EXPECT_FALSE(text.contains(QChar(0)));
    EXPECT_FALSE(text.contains(QStringLiteral("\n\n")));
}

TEST(TextResource, UnknownNameGivesNoText) {
    EXPECT_TRUE(loadTextResource(QStringLiteral("STR9")).isEmpty());
}

TEST(DatumText, WritesDataByTheNumberTextRule) {
    EXPECT_EQ(datumToQString(TData::real(2.0 / 3.0)), QStringLiteral("0.666666666666667"));
    EXPECT_EQ(datumToQString(TData::integer(-5)), QStringLiteral("-5"));
    EXPECT_EQ(datumToQString(TData::string("Сталь")), QStringLiteral("Сталь"));
    EXPECT_EQ(datumToQString(TData::null()), QString());
}

} // namespace
} // namespace gasline
