#include "network_window/network_results_panel.h"

#include "network_files/network_output.h"
#include "network_window/network_summary.h"
#include "tables/number_cells.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace gasline::network {
namespace {

constexpr int kRowRole = Qt::UserRole;

QTableWidgetItem* readOnlyItem(const std::string& text) {
    auto* item = new QTableWidgetItem(QString::fromStdString(text));
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

} // namespace

NetworkResultsPanel::NetworkResultsPanel(QWidget* parent) : QWidget(parent) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);

    outOfDate_ = new QLabel(kOutOfDate, this);
    outOfDate_->setAccessibleName(kOutOfDate);
    outOfDate_->setStyleSheet(QStringLiteral("QLabel { color: #a00000; font-weight: bold; }"));
    outOfDate_->hide();
    column->addWidget(outOfDate_);

    const QString summaryCaption = QStringLiteral("Итог расчета");
    column->addWidget(new QLabel(summaryCaption + QStringLiteral(":"), this));
    summary_ = new QLineEdit(this);
    summary_->setReadOnly(true);
    summary_->setAccessibleName(summaryCaption);
    column->addWidget(summary_);

    const QString endsCaption = QStringLiteral("Концы сети");
    column->addWidget(new QLabel(endsCaption + QStringLiteral(":"), this));
    ends_ = new QTableWidget(0, 3, this);
    ends_->setAccessibleName(endsCaption);
    ends_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ends_->horizontalHeader()->setStretchLastSection(true);
    ends_->verticalHeader()->hide();
    column->addWidget(ends_, 1);

    const QString errorsCaption = QStringLiteral("Ошибки исходных данных");
    column->addWidget(new QLabel(errorsCaption + QStringLiteral(":"), this));
    errors_ = new QListWidget(this);
    errors_->setAccessibleName(errorsCaption);
    errors_->setWordWrap(true);
    column->addWidget(errors_, 1);
    clear();

    const auto choose = [this](QListWidgetItem* item) {
        if (const QVariant row = item->data(kRowRole); row.isValid()) {
            emit rowChosen(row.toInt());
        }
    };
    connect(errors_, &QListWidget::itemClicked, this, choose);
    connect(errors_, &QListWidget::itemActivated, this, choose);
}

void NetworkResultsPanel::showResult(std::span<const NetworkSection> sections, const NetworkResult& result,
                                     const NetworkSettings& settings) {
    clearShown();
    summary_->setText(QString::fromStdString(summaryLine(sections, result, settings)));
    summary_->setCursorPosition(0);
    const bool low = settings.pressureClass == NetworkPressure::Low;
    // A low-pressure end also has the service part's own loss and margin, empty where its
    // path has no service sections; a medium/high network has one budget only.
    if (low) {
        ends_->setColumnCount(5);
        ends_->setHorizontalHeaderLabels({QStringLiteral("Узел"), QStringLiteral("Потери, Па"),
                                          QStringLiteral("Запас, Па"), QStringLiteral("Потери во вводах, Па"),
                                          QStringLiteral("Запас во вводах, Па")});
    } else {
        ends_->setColumnCount(3);
        ends_->setHorizontalHeaderLabels(
            {QStringLiteral("Узел"), QStringLiteral("Давление в конце, МПа"), QStringLiteral("Запас, МПа")});
    }
    ends_->setRowCount(static_cast<int>(result.ends.size()));
    for (int row = 0; row < ends_->rowCount(); ++row) {
        const EndResult& end = result.ends[static_cast<std::size_t>(row)];
        // Loss, pressure (medium/high only) and margin, as gasline-cli writes them.
        const auto cell = [&](EndColumn column) { return readOnlyItem(endCell(end, settings, column)); };
        ends_->setItem(row, 0, readOnlyItem(end.node));
        ends_->setItem(row, 1, cell(low ? EndColumn::Loss : EndColumn::EndPressure));
        ends_->setItem(row, 2, cell(EndColumn::Margin));
        if (low) {
            ends_->setItem(row, 3, cell(EndColumn::ServiceLoss));
            ends_->setItem(row, 4, cell(EndColumn::ServiceMargin));
        }
    }
}

void NetworkResultsPanel::showErrors(const std::vector<Fault>& errors) {
    clearShown();
    summary_->setText(QStringLiteral("Сеть не рассчитана: ошибок %1").arg(errors.size()));
    for (const Fault& error : errors) {
        auto* item = new QListWidgetItem(QString::fromStdString(error.text()), errors_);
        if (error.line > 0) {
            item->setData(kRowRole, static_cast<int>(error.line) - 1);
        }
    }
}

void NetworkResultsPanel::showFileErrors(const std::vector<std::string>& faults) {
    errors_->clear();
    for (const std::string& fault : faults) {
        errors_->addItem(QString::fromStdString(fault));
    }
}

void NetworkResultsPanel::markOutOfDate() {
    if (summary_->text().isEmpty() && errors_->count() == 0) {
        return; // nothing was computed
    }
    clearShown();
    outOfDate_->show();
}

void NetworkResultsPanel::clear() {
    clearShown();
    ends_->setColumnCount(3);
    ends_->setHorizontalHeaderLabels(
        {QStringLiteral("Узел"), QStringLiteral("Потери"), QStringLiteral("Запас")});
}

void NetworkResultsPanel::clearShown() {
    outOfDate_->hide();
    summary_->clear();
    ends_->setRowCount(0);
    errors_->clear();
}

} // namespace gasline::network
