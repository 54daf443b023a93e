#pragma once

#include "gui/support/control_finder.h"
#include "gui/support/typing.h"
#include "network_window/network_results_panel.h"
#include "network_window/network_window.h"
#include "network_window/section_columns.h"
#include "network_window/sections_table_model.h"
#include "support/fakes.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace gasline::testing {

using network::NetworkWindow;
using network::SectionsTableModel;

// Columns of the sections table, by their rows in the tables of input and result columns.
constexpr int inputAt(network::SectionColumn column) {
    return static_cast<int>(column);
}
inline int resultAt(network::ResultColumn column) {
    return network::kInputColumnCount + network::resultColumnIndex(column);
}
inline constexpr int kId = inputAt(network::SectionColumn::Section);
inline constexpr int kFrom = inputAt(network::SectionColumn::From);
inline constexpr int kTo = inputAt(network::SectionColumn::To);
inline constexpr int kLength = inputAt(network::SectionColumn::Length);
inline constexpr int kLoad = inputAt(network::SectionColumn::Load);
inline constexpr int kPathLoad = inputAt(network::SectionColumn::PathLoad);
inline constexpr int kMaterial = inputAt(network::SectionColumn::Material);
inline constexpr int kSize = inputAt(network::SectionColumn::Size);
inline constexpr int kAllowance = inputAt(network::SectionColumn::Allowance);
inline constexpr int kRise = inputAt(network::SectionColumn::Rise);
inline constexpr int kPart = inputAt(network::SectionColumn::Part);
inline constexpr int kLaying = inputAt(network::SectionColumn::Laying);
inline const int kStatus = resultAt(network::ResultColumn::Status);

// Three sections of a low-pressure steel network: the source ГРП feeds У1, which feeds the
// consumers У2 and У3.
inline const QList<QStringList> kSmallNetwork{
    {"1", "ГРП", "У1", "100", "0"},
    {"2", "У1", "У2", "50", "30"},
    {"3", "У1", "У3", "80", "20,5"},
};

// The network window on fake services, driven as the engineer drives it.
class NetworkWindowTest : public ::testing::Test {
protected:
    NetworkWindowTest() {
        window.show();
        window.activateWindow();
        // Keys reach the table's shortcuts only in the active window.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    template <class Widget> Widget* control(const QString& accessibleName) {
        return findControl<Widget>(window, accessibleName);
    }
    QTableView* table() { return control<QTableView>(QStringLiteral("Участки сети")); }
    SectionsTableModel& model() { return window.sectionsModel(); }
    QString cell(int row, int column) { return model().index(row, column).data().toString(); }

    // Types `text` into a cell key by key, as a spreadsheet user does: the first key opens the
    // cell's editor, Return puts the text into the table.
    void typeCell(int row, int column, const QString& text) { typeInto(table(), row, column, text); }
    void typeInto(QTableView* view, int row, int column, const QString& text) {
        const QModelIndex index = view->model()->index(row, column);
        view->setFocus();
        view->setCurrentIndex(index);
        QWidget* target = view;
        for (const QChar ch : text) {
            QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, QString(ch), Qt::NoModifier);
            if (QWidget* editor = view->indexWidget(index)) {
                target = editor;
            }
        }
        QTest::keyClick(target, Qt::Key_Return);
        // The table takes the editor's text in a queued call once the key has been handled.
        QCoreApplication::processEvents();
    }
    // Picks `caption` in a list cell as the engineer does from the keyboard: F2 opens the cell's
    // list, named as its column is, the arrow keys go to the word and Return makes it the cell's.
    void chooseCell(int row, int column, const QString& caption) { chooseIn(table(), row, column, caption); }
    void chooseIn(QTableView* view, int row, int column, const QString& caption) {
        view->setFocus();
        const QModelIndex index = view->model()->index(row, column);
        view->setCurrentIndex(index);
        QTest::keyClick(view, Qt::Key_F2);
        auto* list = qobject_cast<QComboBox*>(view->indexWidget(index));
        ASSERT_NE(list, nullptr) << "no list in column " << column;
        EXPECT_EQ(list->accessibleName(),
                  view->model()->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString());
        const int wanted = list->findText(caption);
        ASSERT_GE(wanted, 0) << caption.toStdString();
        for (int step = 0; step < list->count() && list->currentIndex() != wanted; ++step) {
            QTest::keyClick(list, wanted > list->currentIndex() ? Qt::Key_Down : Qt::Key_Up);
        }
        EXPECT_EQ(view->indexWidget(index), list) << "the list closed before Return";
        QTest::keyClick(list, Qt::Key_Return);
        QCoreApplication::processEvents();
        EXPECT_EQ(view->indexWidget(index), nullptr) << "the list stays open";
    }
    void typeRow(int row, const QStringList& cells) {
        for (int column = 0; column < cells.size(); ++column) {
            typeCell(row, column, cells[column]);
        }
    }
    void typeSmallNetwork() {
        for (int row = 0; row < kSmallNetwork.size(); ++row) {
            click(QStringLiteral("Добавить строку"));
            typeRow(row, kSmallNetwork[row]);
        }
    }
    void click(const QString& button) { QTest::mouseClick(control<QPushButton>(button), Qt::LeftButton); }
    void calculate() { click(QStringLiteral("Рассчитать")); }
    void keys(QKeySequence sequence) { QTest::keySequence(table(), sequence); }
    void retype(const QString& field, const QString& text) { typeOver(*control<QLineEdit>(field), text); }
    void choose(const QString& list, int index) { control<QComboBox>(list)->setCurrentIndex(index); }

    // Every input cell, row by row.
    QList<QStringList> inputs() {
        QList<QStringList> rows;
        for (int row = 0; row < model().rowCount(); ++row) {
            QStringList cells;
            for (int column = 0; column < network::kInputColumnCount; ++column) {
                cells << cell(row, column);
            }
            rows << cells;
        }
        return rows;
    }
    std::string path(const char* name) {
        return (folder.path() + QLatin1Char('/') + QString::fromUtf8(name)).toStdString();
    }

    FakeServices fakes;
    QTemporaryDir folder;
    NetworkWindow window{fakes.services};
};

} // namespace gasline::testing
