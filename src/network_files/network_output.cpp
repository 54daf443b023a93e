#include "network_files/network_output.h"

#include "engineering/figure_text.h"
#include "network/network_paths.h"
#include "network_files/json_object_writer.h"
#include "tables/row_writer.h"

#include <algorithm>

namespace gasline::network {
namespace {

bool isMediumHigh(const NetworkSettings& settings) {
    return settings.pressureClass == NetworkPressure::MediumHigh;
}

std::string settingsObject(const OutputContext& context, const NetworkResult& result) {
    const NetworkSettings& settings = context.settings;
    std::string out;
    JsonObjectWriter object(out, std::nullopt);
    object.text("pressure", pressureClassName(settings.pressureClass));
    object.number("allowable_loss", result.allowable.given);
    object.number("service_allowable_loss", isMediumHigh(settings)
                                                ? std::nullopt
                                                : std::optional<double>(result.serviceAllowable.given));
    object.text("steel_condition", nameOf(kSteelConditions, settings.steelCondition).key);
    object.number("source_pressure", isMediumHigh(settings) ? settings.sourcePressure : std::nullopt);
    object.number("density", settings.density);
    object.number("viscosity", settings.viscosity);
    object.number("path_factor", settings.pathFactor);
    object.text("material", settings.material);
    object.number("allowance", settings.allowance);
    object.text("source", result.source);
    object.text("catalogue", context.catalogueName);
    object.close();
    return out;
}

// What each consumer draws, beside what names it.
void writeConsumers(tables::RowWriter& writer, const NetworkResult& result,
                    std::span<const Consumer> consumers) {
    using tables::CellKind;
    writer.begin({{"node", CellKind::Text},
                  {"kind", CellKind::Text},
                  {"name", CellKind::Text},
                  {"hourly_flow", CellKind::Number},
                  {"coefficient", CellKind::Number}});
    for (std::size_t i = 0; i < std::min(consumers.size(), result.consumers.size()); ++i) {
        const Consumer& consumer = consumers[i];
        const ConsumerFlow& flow = result.consumers[i];
        writer.row({consumer.node, std::string(nameOf(kConsumerKinds, consumer.kind).key), consumer.name,
                    plainText(flow.hourlyFlow), plainText(flow.coefficient)});
    }
    writer.end();
}

} // namespace

void writeNetwork(std::ostream& out, tables::Format format, const InputTable& input,
                  const NetworkResult& result, const OutputContext& context) {
    std::vector<tables::OutputColumn> columns;
    for (std::size_t i = 0; i < input.names.size(); ++i) {
        columns.push_back(
            {input.names[i], input.numeric[i] ? tables::CellKind::Number : tables::CellKind::Text});
    }
    for (const ResultColumnRow& column : resultColumns()) {
        columns.push_back({std::string(column.key), column.kind});
    }
    // Only JSON says whether a section takes dwellings by simultaneity: its members are named,
    // while a CSV reader may count on the columns it has always had.
    const bool json = format == tables::Format::Json;
    if (json) {
        columns.push_back({"simultaneous", tables::CellKind::Flag});
    }
    const auto rows = [&](tables::RowWriter& writer) {
        writer.begin(columns);
        std::vector<std::string> cells;
        for (std::size_t i = 0; i < result.sections.size(); ++i) {
            cells.clear();
            input.appendRow(i, cells);
            for (const ResultColumnRow& column : resultColumns()) {
                cells.push_back(resultCell(result.sections[i], context.settings, column.column));
            }
            if (json) {
                cells.emplace_back(result.sections[i].simultaneous ? "true" : "false");
            }
            writer.row(cells);
        }
        writer.end();
    };
    if (!json) {
        rows(*tables::makeCsvWriter(out, input.separator, input.decimalMark));
        return;
    }
    out << "{\"settings\": " << settingsObject(context, result) << ",\n\"sections\": ";
    rows(*tables::makeJsonWriter(out));
    out << ",\n\"ends\": ";
    const std::unique_ptr<tables::RowWriter> ends = tables::makeJsonWriter(out);
    std::vector<tables::OutputColumn> endColumns{{"node", tables::CellKind::Text}};
    for (const EndColumn column : kEndColumns) {
        endColumns.push_back({std::string(endColumnKey(column)), tables::CellKind::Number});
    }
    ends->begin(endColumns);
    std::vector<std::string> cells;
    for (const EndResult& end : result.ends) {
        cells = {end.node};
        for (const EndColumn column : kEndColumns) {
            cells.push_back(endCell(end, context.settings, column));
        }
        ends->row(cells);
    }
    ends->end();
    out << ",\n\"consumers\": ";
    writeConsumers(*tables::makeJsonWriter(out), result, context.consumers);
    out << "}\n";
}

std::string endsSummary(const NetworkResult& result, const NetworkSettings& settings) {
    if (result.ends.empty()) {
        return {};
    }
    const EndResult* worst = worstEnd(result);
    const auto within = std::count_if(result.ends.begin(), result.ends.end(),
                                      [](const EndResult& end) { return end.leastMargin() >= 0; });
    const std::string unit = isMediumHigh(settings) ? " МПа" : " Па";
    const auto figure = [&](EndColumn column) { return endCell(*worst, settings, column); };
    return "концов сети: " + std::to_string(result.ends.size()) +
           ", в пределах допустимых потерь: " + std::to_string(within) + "; наибольшие потери " +
           figure(EndColumn::Loss) + unit + " до узла «" + worst->node + "», запас " +
           figure(worst->leastMargin() < worst->margin ? EndColumn::ServiceMargin : EndColumn::Margin) + unit;
}

} // namespace gasline::network
