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

TEST_F(SectionsTableTest, PartAndLayingArePickedFromTheirListsCopiedPastedAndUndoneLikeAnyCell) {
    typeSmallNetwork();
    EXPECT_EQ(cell(0, kPart), QStringLiteral("распределительный")) << "the default, in words";
    EXPECT_EQ(cell(0, kLaying), QStringLiteral("подземный"));
    chooseCell(2, kPart, QStringLiteral("ввод и внутренний"));
    chooseCell(2, kLaying, QStringLiteral("внутренний"));
    EXPECT_EQ(cell(2, kPart), QStringLiteral("ввод и внутренний"));
    EXPECT_EQ(cell(2, kLaying), QStringLiteral("внутренний"));
    EXPECT_EQ(model().sections()[2].part, network::SectionPart::Service);
    EXPECT_EQ(model().sections()[2].laying, network::Laying::Indoor);

    keys(QKeySequence(Qt::CTRL | Qt::Key_Z));
    EXPECT_EQ(cell(2, kLaying), QStringLiteral("подземный")) << "one pick, one step";
    EXPECT_EQ(cell(2, kPart), QStringLiteral("ввод и внутренний"));
    keys(QKeySequence(Qt::CTRL | Qt::Key_Y));
    EXPECT_EQ(cell(2, kLaying), QStringLiteral("внутренний"));

    // Copied as the words shown; a spreadsheet's block may give them, the files' keys or the
    // other Russian words in any case of letters.
    table()->selectionModel()->select(QItemSelection(model().index(2, kPart), model().index(2, kLaying)),
                                      QItemSelectionModel::ClearAndSelect);
    keys(QKeySequence::Copy);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("ввод и внутренний\tвнутренний\n"));
    table()->setCurrentIndex(model().index(0, kPart));
    QApplication::clipboard()->setText(QStringLiteral("service\taboveground\nВвод\tВнутренняя\n"));
    keys(QKeySequence::Paste);
    ASSERT_EQ(fakes.boxes.boxes.size(), 0u) << fakes.boxes.boxes[0].text;
    EXPECT_EQ(inputs()[0].mid(kPart, 2), (QStringList{"ввод и внутренний", "надземный"}));
    EXPECT_EQ(inputs()[1].mid(kPart, 2), (QStringList{"ввод и внутренний", "внутренний"}));

    const QList<QStringList> before = inputs();
    QApplication::clipboard()->setText(QStringLiteral("ввод\tпод водой\n"));
    keys(QKeySequence::Paste);
    ASSERT_EQ(fakes.boxes.boxes.size(), 1u);
    EXPECT_NE(fakes.boxes.boxes[0].text.find("Строка 1, столбец «Прокладка»"), std::string::npos)
        << fakes.boxes.boxes[0].text;
    EXPECT_EQ(inputs(), before);
}

TEST_F(SectionsTableTest, TheAllowanceTakesANumberOrANamedCaseTypedOrPicked) {
    click(QStringLiteral("Добавить строку"));
    typeCell(0, kAllowance, QStringLiteral("стояк"));
    EXPECT_EQ(cell(0, kAllowance), QStringLiteral("стояк"));
    EXPECT_EQ(model().sections()[0].internalAllowance, network::InternalAllowance::Riser);
    typeCell(0, kAllowance, QStringLiteral("7,5"));
    EXPECT_EQ(cell(0, kAllowance), QStringLiteral("7.5")) << "a number in place of the case";
    EXPECT_EQ(model().sections()[0].internalAllowance, network::InternalAllowance::None);
    typeCell(0, kAllowance, QStringLiteral("1x2"));
    EXPECT_EQ(cell(0, kAllowance), QStringLiteral("12")) << "a letter of no case is refused as it is typed";
    chooseCell(0, kAllowance, QStringLiteral("разводка"));
    EXPECT_EQ(cell(0, kAllowance), QStringLiteral("разводка"));
    EXPECT_EQ(model().sections()[0].internalAllowance, network::InternalAllowance::FlatPiping);
    keys(QKeySequence(Qt::CTRL | Qt::Key_Z));
    EXPECT_EQ(cell(0, kAllowance), QStringLiteral("12"));
    EXPECT_FALSE(model().setData(model().index(0, kAllowance), QStringLiteral("подвал"), Qt::EditRole));
}

} // namespace
} // namespace gasline::testing
