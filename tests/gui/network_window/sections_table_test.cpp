#include "network_window_driver.h"

namespace gasline::testing {
namespace {

using SectionsTableTest = NetworkWindowTest;

TEST_F(SectionsTableTest, TypedSectionsLandInTheTableWithEitherDecimalMark) {
    typeSmallNetwork();
    ASSERT_EQ(model().rowCount(), 3);
    EXPECT_EQ(inputs()[0].mid(0, 5), kSmallNetwork[0]);
    EXPECT_EQ(cell(2, kLoad), QStringLiteral("20.5")) << "a decimal comma is read as the point";
    EXPECT_EQ(model().sections()[1].to, "У2");
}

TEST_F(SectionsTableTest, ANumberCellRefusesWhatIsNotANumber) {
    click(QStringLiteral("Добавить строку"));
    typeCell(0, kLength, QStringLiteral("1x2"));
    EXPECT_EQ(cell(0, kLength), QStringLiteral("12")) << "the letter is refused as it is typed";
    typeCell(0, kId, QStringLiteral("Ввод"));
    EXPECT_EQ(cell(0, kId), QStringLiteral("Ввод")) << "text cells take text";
    // The model itself refuses a number cell's non-number, whatever its editor lets through.
    EXPECT_FALSE(model().setData(model().index(0, kLoad), QStringLiteral("abc"), Qt::EditRole));
    EXPECT_EQ(cell(0, kLoad), QStringLiteral("0"));
}

TEST_F(SectionsTableTest, ABlockWithABadNumberIsRefusedWholeAndNamesTheCell) {
    typeSmallNetwork();
    const QList<QStringList> before = inputs();
    const int steps = model().undoStack().count();
    table()->setCurrentIndex(model().index(1, kId));
    QApplication::clipboard()->setText(QStringLiteral("7\tA\tB\t10\n8\tB\tC\tдлинный\n9\tC\tD\t30\n"));
    keys(QKeySequence::Paste);

    ASSERT_EQ(fakes.boxes.boxes.size(), 1u);
    EXPECT_NE(fakes.boxes.boxes[0].text.find("Строка 3, столбец «Длина, м»: не число «длинный»"),
              std::string::npos)
        << fakes.boxes.boxes[0].text;
    EXPECT_EQ(inputs(), before);
    EXPECT_EQ(model().undoStack().count(), steps) << "nothing to undo";
}

TEST_F(SectionsTableTest, APasteAddsRowsAndIsOneStepToUndoAndRedo) {
    typeSmallNetwork();
    const QList<QStringList> before = inputs();
    table()->setCurrentIndex(model().index(2, kLength));
    QApplication::clipboard()->setText(QStringLiteral("12,5\t1\r\n13\t2\r\n14\t3\r\n"));
    keys(QKeySequence::Paste);
    ASSERT_EQ(model().rowCount(), 5);
    EXPECT_EQ(cell(2, kLength), QStringLiteral("12.5"));
    EXPECT_EQ(cell(4, kLoad), QStringLiteral("3"));
    const QList<QStringList> pasted = inputs();

    keys(QKeySequence(Qt::CTRL | Qt::Key_Z));
    EXPECT_EQ(inputs(), before);
    keys(QKeySequence(Qt::CTRL | Qt::Key_Y));
    EXPECT_EQ(inputs(), pasted);
    keys(QKeySequence(Qt::CTRL | Qt::Key_Z));
    keys(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
    EXPECT_EQ(inputs(), pasted);
}

TEST_F(SectionsTableTest, EveryCellTypedIsUndoneInTurn) {
    typeSmallNetwork();
    typeCell(0, kLength, QStringLiteral("120"));
    keys(QKeySequence(Qt::CTRL | Qt::Key_Z));
    EXPECT_EQ(cell(0, kLength), QStringLiteral("100"));
    keys(QKeySequence(Qt::CTRL | Qt::Key_Z));
    EXPECT_EQ(cell(2, kLoad), QStringLiteral("0")) << "the cell typed before";
}

TEST_F(SectionsTableTest, RowsAreInsertedAndDeletedByKeysAndDeletionIsOneStep) {
    typeSmallNetwork();
    const QList<QStringList> before = inputs();
    table()->setCurrentIndex(model().index(1, kId));
    keys(QKeySequence(Qt::Key_Insert));
    ASSERT_EQ(model().rowCount(), 4);
    EXPECT_EQ(cell(1, kId), QString()) << "a new empty row above the current one";
    EXPECT_EQ(cell(2, kId), QStringLiteral("2"));
    keys(QKeySequence(Qt::CTRL | Qt::Key_Z));
    EXPECT_EQ(inputs(), before);

    // Rows 1 and 3, not adjacent, go in one step.
    table()->clearSelection();
    table()->selectionModel()->select(model().index(0, kId),
                                      QItemSelectionModel::Select | QItemSelectionModel::Rows);
    table()->selectionModel()->select(model().index(2, kId),
                                      QItemSelectionModel::Select | QItemSelectionModel::Rows);
    keys(QKeySequence(Qt::Key_Delete));
    ASSERT_EQ(model().rowCount(), 1);
    EXPECT_EQ(cell(0, kId), QStringLiteral("2"));
    keys(QKeySequence(Qt::CTRL | Qt::Key_Z));
    EXPECT_EQ(inputs(), before);

    click(QStringLiteral("Вставить строку"));
    click(QStringLiteral("Удалить строки"));
    EXPECT_EQ(inputs(), before);
}

TEST_F(SectionsTableTest, ASelectedBlockIsCopiedAsTabSeparatedText) {
    typeSmallNetwork();
    table()->selectionModel()->select(QItemSelection(model().index(1, kFrom), model().index(2, kLength)),
                                      QItemSelectionModel::ClearAndSelect);
    keys(QKeySequence::Copy);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("У1\tУ2\t50\nУ1\tУ3\t80\n"));
}

} // namespace
} // namespace gasline::testing
