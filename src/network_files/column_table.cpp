#include "network_files/column_table.h"

namespace gasline::network {

void InputTable::addRow(std::span<const std::string> cells) {
    for (const std::string& cell : cells) {
        text_ += cell;
        ends_.push_back(static_cast<std::uint32_t>(text_.size()));
    }
}

void InputTable::appendRow(std::size_t row, std::vector<std::string>& out) const {
    const std::size_t first = row * names.size();
    for (std::size_t i = first; i < first + names.size(); ++i) {
        const std::size_t begin = i == 0 ? 0 : ends_[i - 1];
        out.emplace_back(text_, begin, ends_[i] - begin);
    }
}

Checked<std::optional<double>> numberCell(std::string_view text) {
    const std::string_view cell = tables::trimmedCell(text);
    if (cell.empty()) {
        return std::optional<double>();
    }
    if (const std::optional<double> number = tables::readNearestNumber(cell)) {
        return number;
    }
    return Fault{.line = 0,
                 .message = (tables::isNumberText(cell) ? "число вне допустимого диапазона " : "не число ") +
                            tables::quotedCell(cell)};
}

} // namespace gasline::network
