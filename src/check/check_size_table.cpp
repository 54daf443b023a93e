/*
 * Fills a read-only table from a CodeCheckResult: the header comes from sizeTableHeader for the
 * result's pressure class, each row's texts from sizeTableRow, and the smallest passing size and
 * the page's size are tinted. Each showSizes clears everything first, so the column count follows
 * the header of the current class.
 */
#include "check/check_size_table.h"

#include "engineering/code_check_lines.h"

#include <QHeaderView>

namespace gasline {

CheckSizeTable::CheckSizeTable(QWidget* parent) : QTableWidget(parent) {
    setAccessibleName(QStringLiteral("Таблица размеров"));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    verticalHeader()->setVisible(false);
}

void CheckSizeTable::showSizes(const CodeCheckResult& result) {
    clearSizes();
    const std::vector<std::string> header = sizeTableHeader(result.pressureClass);
    // Each row's texts are read for every header column, so sizeTableRow must give at least as
    // many texts as the header has.
    setColumnCount(static_cast<int>(header.size()));
    QStringList captions;
    for (const std::string& caption : header) {
        // The unit on a line of its own keeps the columns as narrow as their figures.
        captions << QString::fromStdString(caption).replace(QStringLiteral(", "), QStringLiteral(",\n"));
    }
    setHorizontalHeaderLabels(captions);
    setRowCount(static_cast<int>(result.rows.size()));
    for (int r = 0; r < rowCount(); ++r) {
        const SizeRow& row = result.rows[static_cast<std::size_t>(r)];
        const std::vector<std::string> texts = sizeTableRow(row, result.pressureClass);
        for (int c = 0; c < columnCount(); ++c) {
            auto* item = new QTableWidgetItem(QString::fromStdString(texts[static_cast<std::size_t>(c)]));
            // A row that is both the smallest passing size and the page's size takes the passing
            // colour.
            if (row.isSmallestPassing) {
                item->setBackground(kSmallestPassingColour);
            } else if (row.isPageSize) {
                item->setBackground(kPageSizeColour);
            }
            setItem(r, c, item);
        }
    }
    resizeColumnsToContents();
}

void CheckSizeTable::clearSizes() {
    // QTableWidget::clear removes items and header labels but keeps the counts, so both are set to
    // zero afterwards.
    QTableWidget::clear();
    setRowCount(0);
    setColumnCount(0);
}

} // namespace gasline
