#include "network_files/load_tables.h"

#include "engineering/figure_text.h"
#include "tables/csv_reader.h"
#include "tables/message_text.h"
#include "tables/number_cells.h"

#include <algorithm>
#include <array>
#include <optional>

namespace gasline::network {
namespace {

using tables::Record;

Fault wholeFault(std::string message) {
    return Fault{.line = 0, .message = std::move(message)};
}

std::string_view cellOf(const Record& record, std::size_t column) {
    return column < record.cells.size() ? tables::trimmedCell(record.cells[column]) : std::string_view();
}

bool hasTextBeyond(const Record& record, std::size_t columns) {
    for (std::size_t i = columns; i < record.cells.size(); ++i) {
        if (!tables::trimmedCell(record.cells[i]).empty()) {
            return true;
        }
    }
    return false;
}

// A number cell that must hold one, in `range`; why not else.
std::variant<double, std::string> numberIn(std::string_view cell, FigureRange range, std::string_view what) {
    if (cell.empty()) {
        return "нет " + std::string(what);
    }
    const std::optional<double> number = tables::readNearestNumber(cell);
    if (!number) {
        return std::string(what) + ": не число " + tables::quotedCell(cell);
    }
    if (!range.contains(*number)) {
        return std::string(what) + " " + plainText(*number) + " вне диапазона " + plainText(range.low) +
               " … " + plainText(range.high);
    }
    return *number;
}

constexpr FigureRange kCoefficientRange{1e-6, 1};
constexpr FigureRange kHoursRange{1, 8784}; // no more hours than a leap year has

bool isName(std::string_view cell, std::initializer_list<std::string_view> names) {
    const std::string wanted = tables::comparableHeaderName(cell);
    return std::find(names.begin(), names.end(), wanted) != names.end();
}

// The header record into `record`, or the fault of the table as a whole why there is none.
std::optional<Fault> readHeader(tables::CsvReader& reader, Record& record) {
    if (!reader.next(record)) {
        return wholeFault(reader.failed() ? "не удалось прочитать таблицу"
                                          : "в таблице нет строки заголовка");
    }
    if (!record.problem.empty()) {
        return wholeFault("заголовок: " + record.problem);
    }
    return std::nullopt;
}

} // namespace

Checked<SimultaneityTable> readSimultaneityTable(std::istream& in, std::string name) {
    tables::CsvReader reader(in);
    Record record;
    if (std::optional<Fault> fault = readHeader(reader, record)) {
        return *fault;
    }
    SimultaneityTable table;
    table.name = std::move(name);
    if (!isName(cellOf(record, 0), {"flats", "квартир", "число квартир"})) {
        return wholeFault("заголовок: первый столбец должен быть flats (число квартир)");
    }
    std::size_t columns = record.cells.size();
    while (columns > 1 && cellOf(record, columns - 1).empty()) {
        --columns; // a spreadsheet's trailing empty cells
    }
    for (std::size_t i = 1; i < columns; ++i) {
        const std::string key(cellOf(record, i));
        if (key.empty()) {
            return wholeFault("заголовок: столбец " + std::to_string(i + 1) + " без имени");
        }
        if (table.setIndex(key) != SimultaneityTable::npos) {
            return wholeFault("заголовок: набор " + tables::quotedCell(key) + " указан дважды");
        }
        table.sets.push_back({.key = key, .caption = key, .nominalFlow = std::nullopt});
    }
    if (table.sets.empty()) {
        return wholeFault("заголовок: нет ни одного набора приборов");
    }
    const std::size_t setCount = table.sets.size();
    std::vector<std::vector<double>> bySet(setCount);
    std::vector<Fault> faults;
    while (reader.next(record)) {
        const auto fault = [&](std::string message) { faults.push_back({record.line, std::move(message)}); };
        if (!record.problem.empty()) {
            fault(record.problem);
            continue;
        }
        if (hasTextBeyond(record, columns)) {
            fault("текст за последним столбцом");
            continue;
        }
        const std::string_view first = cellOf(record, 0);
        if (isName(first, {"caption", "название"})) {
            for (std::size_t set = 0; set < setCount; ++set) {
                if (const std::string_view caption = cellOf(record, set + 1); !caption.empty()) {
                    table.sets[set].caption = std::string(caption);
                }
            }
            continue;
        }
        if (isName(first, {"nominal_flow", "номинальный расход"})) {
            for (std::size_t set = 0; set < setCount; ++set) {
                if (const std::string_view cell = cellOf(record, set + 1); !cell.empty()) {
                    const auto flow = numberIn(cell, kNominalFlowRange, "номинальный расход");
                    if (const auto* error = std::get_if<std::string>(&flow)) {
                        fault(*error);
                    } else {
                        table.sets[set].nominalFlow = std::get<double>(flow);
                    }
                }
            }
            continue;
        }
        const auto flats = numberIn(first, kFlatsRange, "число квартир");
        if (const auto* error = std::get_if<std::string>(&flats)) {
            fault(*error);
            continue;
        }
        const double count = std::get<double>(flats);
        if (!table.flats.empty() && count <= table.flats.back()) {
            fault("число квартир " + plainText(count) + " не больше предыдущего " +
                  plainText(table.flats.back()));
            continue;
        }
        std::vector<double> row;
        for (std::size_t set = 0; set < setCount; ++set) {
            const auto coefficient = numberIn(cellOf(record, set + 1), kCoefficientRange,
                                              "коэффициент набора " + table.sets[set].key);
            if (const auto* error = std::get_if<std::string>(&coefficient)) {
                fault(*error);
                break;
            }
            row.push_back(std::get<double>(coefficient));
        }
        if (row.size() == setCount) {
            table.flats.push_back(count);
            for (std::size_t set = 0; set < setCount; ++set) {
                bySet[set].push_back(row[set]);
            }
        }
    }
    if (reader.failed()) {
        return wholeFault("не удалось дочитать таблицу");
    }
    if (!faults.empty()) {
        return faults;
    }
    if (table.flats.empty()) {
        return wholeFault("в таблице нет ни одной строки коэффициентов");
    }
    for (const std::vector<double>& coefficients : bySet) {
        table.coefficients.insert(table.coefficients.end(), coefficients.begin(), coefficients.end());
    }
    return table;
}

Checked<HourlyMaximumTable> readHourlyMaximumTable(std::istream& in) {
    tables::CsvReader reader(in);
    Record record;
    if (std::optional<Fault> fault = readHeader(reader, record)) {
        return *fault;
    }
    enum Column { Kind, Caption, Residents, Hours };
    constexpr std::array<std::string_view, 4> kNames{"kind", "caption", "residents", "hours"};
    std::vector<Column> columns;
    for (std::size_t i = 0; i < record.cells.size(); ++i) {
        const std::string name = tables::comparableHeaderName(cellOf(record, i));
        const auto known = std::find(kNames.begin(), kNames.end(), name);
        if (known == kNames.end()) {
            return wholeFault("заголовок: неизвестный столбец " + tables::quotedCell(cellOf(record, i)) +
                              "; ожидаются kind, caption, residents, hours");
        }
        const auto column = static_cast<Column>(known - kNames.begin());
        if (std::find(columns.begin(), columns.end(), column) != columns.end()) {
            return wholeFault("заголовок: столбец " + name + " указан дважды");
        }
        columns.push_back(column);
    }
    for (const Column required : {Kind, Hours}) {
        if (std::find(columns.begin(), columns.end(), required) == columns.end()) {
            return wholeFault("нет столбца " + std::string(kNames[required]));
        }
    }
    HourlyMaximumTable table;
    std::vector<Fault> faults;
    while (reader.next(record)) {
        const auto fault = [&](std::string message) { faults.push_back({record.line, std::move(message)}); };
        if (!record.problem.empty()) {
            fault(record.problem);
            continue;
        }
        if (hasTextBeyond(record, columns.size())) {
            fault("текст за последним столбцом");
            continue;
        }
        std::string kind;
        std::string caption;
        std::string_view residentsCell;
        std::string_view hoursCell;
        for (std::size_t i = 0; i < columns.size(); ++i) {
            const std::string_view cell = cellOf(record, i);
            switch (columns[i]) {
            case Kind:
                kind = std::string(cell);
                break;
            case Caption:
                caption = std::string(cell);
                break;
            case Residents:
                residentsCell = cell;
                break;
            case Hours:
                hoursCell = cell;
                break;
            }
        }
        if (kind.empty()) {
            fault("нет вида потребителя (kind)");
            continue;
        }
        const auto hours = numberIn(hoursCell, kHoursRange, "число часов");
        if (const auto* error = std::get_if<std::string>(&hours)) {
            fault(*error);
            continue;
        }
        if (kind == kHouseholds) {
            const auto residents = numberIn(residentsCell, kResidentsRange, "число жителей");
            if (const auto* error = std::get_if<std::string>(&residents)) {
                fault(*error);
                continue;
            }
            const double count = std::get<double>(residents);
            if (!table.households.empty() && count <= table.households.back().residents) {
                fault("число жителей " + plainText(count) + " не больше предыдущего " +
                      plainText(table.households.back().residents));
                continue;
            }
            table.households.push_back({.residents = count, .hoursInYear = std::get<double>(hours)});
            continue;
        }
        if (!residentsCell.empty()) {
            fault("число жителей указывается только для households");
            continue;
        }
        if (table.establishment(kind) != nullptr) {
            fault("вид " + tables::quotedCell(kind) + " уже указан");
            continue;
        }
        table.establishments.push_back({.key = kind,
                                        .caption = caption.empty() ? kind : caption,
                                        .hoursInYear = std::get<double>(hours)});
    }
    if (reader.failed()) {
        return wholeFault("не удалось дочитать таблицу");
    }
    if (!faults.empty()) {
        return faults;
    }
    if (table.households.empty() && table.establishments.empty()) {
        return wholeFault("в таблице нет ни одной строки");
    }
    return table;
}

} // namespace gasline::network
