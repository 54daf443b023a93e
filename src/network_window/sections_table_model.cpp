#include "network_window/sections_table_model.h"

#include "network_files/network_output.h"
#include "network_window/section_columns.h"

#include <QUndoCommand>
#include <algorithm>

namespace gasline::network {

// One step of the table: rows [first, first + before.size()) become `after`, and back.
class SectionsEdit : public QUndoCommand {
public:
    SectionsEdit(SectionsTableModel& model, const QString& text, int first,
                 std::vector<NetworkSection> before, std::vector<NetworkSection> after)
        : QUndoCommand(text), model_(model), first_(first), before_(std::move(before)),
          after_(std::move(after)) {}

    void redo() override { model_.replaceRows(first_, static_cast<int>(before_.size()), after_); }
    void undo() override { model_.replaceRows(first_, static_cast<int>(after_.size()), before_); }

private:
    SectionsTableModel& model_;
    int first_;
    std::vector<NetworkSection> before_;
    std::vector<NetworkSection> after_;
};

SectionsTableModel::SectionsTableModel(QObject* parent) : QAbstractTableModel(parent) {}

void SectionsTableModel::resetSections(std::vector<NetworkSection> sections) {
    beginResetModel();
    sections_ = std::move(sections);
    result_ = nullptr;
    endResetModel();
    undoStack_.clear();
}

void SectionsTableModel::showResults(const NetworkResult& result, const NetworkSettings& settings) {
    result_ = &result;
    resultSettings_ = settings;
    if (!sections_.empty()) {
        emit dataChanged(index(0, kInputColumnCount), index(rowCount() - 1, columnCount() - 1));
    }
}

void SectionsTableModel::clearResults() {
    if (result_ == nullptr) {
        return;
    }
    result_ = nullptr;
    if (!sections_.empty()) {
        emit dataChanged(index(0, kInputColumnCount), index(rowCount() - 1, columnCount() - 1));
    }
}

void SectionsTableModel::setPressureClass(NetworkPressure pressureClass) {
    if (pressureClass_ != pressureClass) {
        pressureClass_ = pressureClass;
        emit headerDataChanged(Qt::Horizontal, kInputColumnCount, columnCount() - 1);
    }
}

void SectionsTableModel::replaceAllSections(std::vector<NetworkSection> sections, const QString& step) {
    undoStack_.push(new SectionsEdit(*this, step, 0, sections_, std::move(sections)));
}

void SectionsTableModel::insertSections(int row, int count) {
    row = std::clamp(row, 0, rowCount());
    undoStack_.push(new SectionsEdit(*this, QStringLiteral("Вставка строк"), row, {},
                                     std::vector<NetworkSection>(static_cast<std::size_t>(count))));
}

void SectionsTableModel::removeSections(QList<int> rows) {
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    rows.removeIf([this](int row) { return row < 0 || row >= rowCount(); });
    if (rows.isEmpty()) {
        return;
    }
    // Runs of adjacent rows from the bottom up, so that the rows above keep their numbers.
    undoStack_.beginMacro(QStringLiteral("Удаление строк"));
    for (qsizetype end = rows.size(); end > 0;) {
        qsizetype begin = end - 1;
        while (begin > 0 && rows[begin - 1] == rows[begin] - 1) {
            --begin;
        }
        const auto first = sections_.begin() + rows[begin];
        undoStack_.push(new SectionsEdit(*this, QString(), rows[begin],
                                         std::vector<NetworkSection>(first, first + (end - begin)), {}));
        end = begin;
    }
    undoStack_.endMacro();
}

std::optional<PasteFault> SectionsTableModel::paste(int row, int column, const QList<QStringList>& block) {
    if (block.isEmpty() || row < 0 || column < 0 || column >= kInputColumnCount) {
        return std::nullopt;
    }
    std::vector<NetworkSection> after;
    for (qsizetype r = 0; r < block.size(); ++r) {
        const std::size_t target = static_cast<std::size_t>(row + r);
        NetworkSection& section =
            after.emplace_back(target < sections_.size() ? sections_[target] : NetworkSection{});
        for (qsizetype c = 0; c < block[r].size(); ++c) {
            const std::optional<SectionColumn> input = inputColumnAt(column + static_cast<int>(c));
            if (!input) {
                break;
            }
            if (const Checked<Done> set = setSectionCell(section, *input, block[r][c].toStdString());
                !set.ok()) {
                return PasteFault{row + static_cast<int>(r) + 1,
                                  columnCaption(column + static_cast<int>(c), pressureClass_),
                                  QString::fromStdString(faultText(set.faults()))};
            }
        }
    }
    const auto first = sections_.begin() + std::min<std::ptrdiff_t>(row, rowCount());
    const auto last = sections_.begin() + std::min<std::ptrdiff_t>(row + block.size(), rowCount());
    undoStack_.push(new SectionsEdit(*this, QStringLiteral("Вставка из буфера обмена"), row,
                                     std::vector<NetworkSection>(first, last), std::move(after)));
    return std::nullopt;
}

void SectionsTableModel::replaceRows(int first, int count, const std::vector<NetworkSection>& rows) {
    clearResults();
    const int added = static_cast<int>(rows.size());
    const int kept = std::min(count, added);
    std::copy_n(rows.begin(), kept, sections_.begin() + first);
    if (kept > 0) {
        emit dataChanged(index(first, 0), index(first + kept - 1, kInputColumnCount - 1));
    }
    if (count > kept) {
        beginRemoveRows({}, first + kept, first + count - 1);
        sections_.erase(sections_.begin() + first + kept, sections_.begin() + first + count);
        endRemoveRows();
    } else if (added > kept) {
        beginInsertRows({}, first + kept, first + added - 1);
        sections_.insert(sections_.begin() + first + kept, rows.begin() + kept, rows.end());
        endInsertRows();
    }
    emit sectionsEdited();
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

int SectionsTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(sections_.size());
}

int SectionsTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kInputColumnCount + resultColumnCount();
}

QVariant SectionsTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) {
        return {};
    }
    const auto row = static_cast<std::size_t>(index.row());
    if (const std::optional<SectionColumn> input = inputColumnAt(index.column())) {
        if (role == Qt::DisplayRole || role == Qt::EditRole) {
            return inputCellText(sections_[row], *input);
        }
        return {};
    }
    if (result_ == nullptr || row >= result_->sections.size()) {
        return {};
    }
    const SectionResult& section = result_->sections[row];
    const int result = index.column() - kInputColumnCount;
    if (role == Qt::DisplayRole) {
        return QString::fromStdString(resultCell(section, resultSettings_, resultColumnAt(result)));
    }
    if (role == Qt::BackgroundRole && result == resultColumnIndex(ResultColumn::Status)) {
        return statusColour(section.status);
    }
    return {};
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

Qt::ItemFlags SectionsTableModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) {
        return Qt::NoItemFlags;
    }
    const Qt::ItemFlags shown = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    return inputColumnAt(index.column()) ? shown | Qt::ItemIsEditable : shown;
}

bool SectionsTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    const std::optional<SectionColumn> input = inputColumnAt(index.column());
    if (role != Qt::EditRole || !index.isValid() || !input) {
        return false;
    }
    const auto row = static_cast<std::size_t>(index.row());
    NetworkSection section = sections_[row];
    if (!setSectionCell(section, *input, value.toString().toStdString()).ok()) {
        return false;
    }
    if (sectionCell(section, *input) == sectionCell(sections_[row], *input)) {
        return true; // nothing to undo
    }
    undoStack_.push(new SectionsEdit(*this, QStringLiteral("Изменение ячейки"), index.row(), {sections_[row]},
                                     {std::move(section)}));
    return true;
}

} // namespace gasline::network
