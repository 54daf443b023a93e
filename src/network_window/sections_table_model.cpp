#include "network_window/sections_table_model.h"

#include "network_files/network_output.h"
#include "network_window/section_columns.h"

namespace gasline::network {

SectionsTableModel::SectionsTableModel(QUndoStack& undoStack, QObject* parent)
    : RowsTableModel(undoStack, parent) {}

void SectionsTableModel::resetSections(std::vector<NetworkSection> sections) {
    result_ = nullptr;
    resetRows(std::move(sections));
}

void SectionsTableModel::showResults(const NetworkResult& result, const NetworkSettings& settings) {
    result_ = &result;
    resultSettings_ = settings;
    if (!rows_.empty()) {
        emit dataChanged(index(0, kInputColumnCount), index(rowCount() - 1, columnCount() - 1));
    }
}

void SectionsTableModel::clearResults() {
    if (result_ == nullptr) {
        return;
    }
    result_ = nullptr;
    if (!rows_.empty()) {
        emit dataChanged(index(0, kInputColumnCount), index(rowCount() - 1, columnCount() - 1));
    }
}

void SectionsTableModel::setPressureClass(NetworkPressure pressureClass) {
    if (pressureClass_ != pressureClass) {
        pressureClass_ = pressureClass;
        emit headerDataChanged(Qt::Horizontal, kInputColumnCount, columnCount() - 1);
    }
}

QColor SectionsTableModel::statusColour(SectionStatus status) {
    switch (status) {
    case SectionStatus::Ok:
        return QColor(0xd4, 0xf0, 0xd4);
    case SectionStatus::VelocityOverLimit:
        return QColor(0xff, 0xe8, 0xa8);
    case SectionStatus::NoSize:
    case SectionStatus::LossOverBudget:
        break;
    }
    return QColor(0xf8, 0xc8, 0xc8);
}

int SectionsTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kInputColumnCount + resultColumnCount();
}

QVariant SectionsTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) {
        return {};
    }
    if (orientation == Qt::Vertical) {
        return section + 1;
    }
    return columnCaption(section, pressureClass_);
}

int SectionsTableModel::inputColumnCount() const {
    return kInputColumnCount;
}

QString SectionsTableModel::cellText(const NetworkSection& section, int column) const {
    return inputCellText(section, *inputColumnAt(column));
}

Checked<Done> SectionsTableModel::setCell(NetworkSection& section, int column,
                                          const std::string& text) const {
    return setSectionCell(section, *inputColumnAt(column), text);
}

QStringList SectionsTableModel::choices(int column) const {
    return cellChoices(*inputColumnAt(column));
}

QStringList SectionsTableModel::typedWords(int column) const {
    const SectionColumn input = *inputColumnAt(column);
    return isChoiceOnly(input) ? QStringList() : cellWords(input);
}

bool SectionsTableModel::isNumeric(int column) const {
    return isNumericInput(column);
}

QVariant SectionsTableModel::resultData(int row, int column, int role) const {
    const auto at = static_cast<std::size_t>(row);
    if (result_ == nullptr || at >= result_->sections.size()) {
        return {};
    }
    const SectionResult& section = result_->sections[at];
    const int result = column - kInputColumnCount;
    if (role == Qt::DisplayRole) {
        return QString::fromStdString(resultCell(section, resultSettings_, resultColumnAt(result)));
    }
    if (role == Qt::BackgroundRole && result == resultColumnIndex(ResultColumn::Status)) {
        return statusColour(section.status);
    }
    return {};
}

} // namespace gasline::network
