#include "elements/rich_text_field.h"

#include <QAbstractTextDocumentLayout>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <gtest/gtest.h>

namespace gasline {
namespace {

const QColor kBlack(0, 0, 0);
const QColor kRed(255, 0, 0);

QColor colourOfLine(const RichTextField& field, int line) {
    const QTextBlock block = field.document()->findBlockByNumber(line);
    return block.begin().fragment().charFormat().foreground().color();
}

// A result field as the pages lay them out: 20 pixels high, in the form's font.
class RichTextFieldTest : public ::testing::Test {
protected:
    RichTextFieldTest() {
        field.setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
        field.resize(125, 20);
        field.setDatumText(TData::string("0"));
    }
    RichTextField field;
};

TEST_F(RichTextFieldTest, AddOnTopPutsTheNewestLineFirstInItsColour) {
    field.addOnTop(QStringLiteral("6.47"), kBlack);
    field.addOnTop(QStringLiteral("17.3"), kRed);

    EXPECT_EQ(field.content(), QStringLiteral("17.3\n6.47\n0"));
    EXPECT_EQ(field.firstLine(), QStringLiteral("17.3"));
    EXPECT_EQ(field.firstLineColour(), QColor(255, 0, 0));
    EXPECT_EQ(colourOfLine(field, 1), QColor(0, 0, 0));
}

TEST_F(RichTextFieldTest, AddOnTopTakesTheColourGiven) {
    field.addOnTop(QStringLiteral("x"), QColor(0, 0x80, 0xFF));
    EXPECT_EQ(field.firstLineColour(), QColor(0, 0x80, 0xFF));
}

TEST_F(RichTextFieldTest, AddOnTopOfAnEmptyFieldAddsNoLineBreak) {
    field.clearText();
    EXPECT_EQ(field.content(), QString());
    field.addOnTop(QStringLiteral("1.25"), kRed);
    EXPECT_EQ(field.content(), QStringLiteral("1.25"));
    EXPECT_EQ(field.document()->blockCount(), 1);
}

TEST_F(RichTextFieldTest, SetTextReplacesEverythingInTheDefaultColour) {
    field.addOnTop(QStringLiteral("9"), kRed);
    field.setDatumText(TData::real(0.1 + 0.2));
    EXPECT_EQ(field.content(), QStringLiteral("0.3"));
    EXPECT_EQ(field.firstLineColour(), field.palette().color(QPalette::Text));
}

TEST_F(RichTextFieldTest, OnlyTheFirstLineIsInView) {
    for (const char* value : {"1", "2", "3", "4"}) {
        field.addOnTop(QString::fromLatin1(value), kBlack);
    }
    field.show();
    const QRectF secondLine =
        field.document()->documentLayout()->blockBoundingRect(field.document()->findBlockByNumber(1));
    EXPECT_EQ(field.verticalScrollBar()->value(), 0);
    EXPECT_GE(secondLine.top(), field.viewport()->height());
    EXPECT_EQ(field.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(field.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
}

TEST_F(RichTextFieldTest, TypingChangesNothing) {
    field.show();
    field.setFocus();
    QTest::keyClicks(&field, QStringLiteral("12"));
    QTest::keyClick(&field, Qt::Key_Backspace);
    EXPECT_EQ(field.content(), QStringLiteral("0"));
}

} // namespace
} // namespace gasline
