#include "network_files/consumer_table.h"

#include "tables/row_writer.h"

#include <sstream>

namespace gasline::network {

Checked<Done> readConsumerKind(Consumer& consumer, std::string_view text) {
    const Checked<ConsumerKind> kind = wordsValue(kConsumerKinds, tables::trimmedCell(text));
    if (!kind.ok()) {
        return kind.faults();
    }
    consumer.kind = kind.value();
    return Done{};
}

std::string consumerKindOf(const Consumer& consumer) {
    return std::string(nameOf(kConsumerKinds, consumer.kind).key);
}

Checked<std::vector<Consumer>> readConsumerTable(std::istream& in) {
    std::vector<Consumer> consumers;
    InputTable input;
    std::vector<Fault> faults =
        readColumnTable(in, std::span<const ConsumerColumnRow>(kConsumerColumns), consumers, input);
    if (!faults.empty()) {
        return faults;
    }
    return consumers;
}

std::string consumersCsv(std::span<const Consumer> consumers) {
    const InputTable table = inputTableOf(consumers, std::span<const ConsumerColumnRow>(kConsumerColumns));
    std::vector<tables::OutputColumn> columns;
    for (std::size_t i = 0; i < table.names.size(); ++i) {
        columns.push_back(
            {table.names[i], table.numeric[i] ? tables::CellKind::Number : tables::CellKind::Text});
    }
    std::ostringstream out;
    const std::unique_ptr<tables::RowWriter> writer =
        tables::makeCsvWriter(out, table.separator, table.decimalMark);
    writer->begin(columns);
    std::vector<std::string> cells;
    for (std::size_t i = 0; i < table.rows(); ++i) {
        cells.clear();
        table.appendRow(i, cells);
        writer->row(cells);
    }
    writer->end();
    return std::move(out).str();
}

} // namespace gasline::network
