#include "network_files/network_output.h"

#include "engineering/code_check_text.h"
#include "engineering/figure_text.h"
#include "network_files/json_object_writer.h"
#include "tables/row_writer.h"

#include <algorithm>
#include <array>

namespace gasline::network {
namespace {

constexpr std::array<std::string_view, kResultCellCount> kResultColumns{
    "design_length",
    "transit_flow",
    "design_flow",
    // The input's own column is "size": the size a section is given, if any.
    "chosen_size",
    "internal_diameter",
    "velocity",
    "velocity_limit",
    "reynolds",
    "regime",
    "friction_factor",
    "drop",
    "head",
    "specific_loss",
    "end_pressure",
    "end_loss",
    "budget_used_percent",
    "status",
    "error",
};

bool isMediumHigh(const NetworkSettings& settings) {
    return settings.pressureClass == NetworkPressure::MediumHigh;
}

// Pa to 0.01, MPa and MPa² to 6 significant digits.
std::string pressureText(double value, const NetworkSettings& settings) {
    return isMediumHigh(settings) ? significantText(value, 6) : fixedText(value, 2);
}

bool exhausted(const SectionResult& section, const NetworkSettings& settings) {
    return isMediumHigh(settings) && section.endPressure <= 0;
}

std::string settingsObject(const OutputContext& context, const NetworkResult& result) {
    const NetworkSettings& settings = context.settings;
    std::string out;
    JsonObjectWriter object(out, std::nullopt);
    object.text("pressure", pressureClassName(settings.pressureClass));
    object.number("allowable_loss", settings.allowableLoss.value_or(kDefaultLowAllowableLoss));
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

} // namespace

std::span<const std::string_view> resultColumnNames() {
    return kResultColumns;
}

std::string resultCell(const SectionResult& section, const NetworkSettings& settings, ResultCell cell) {
    switch (cell) {
    case ResultCell::DesignLength:
        return fixedText(section.designLength, 2);
    case ResultCell::TransitFlow:
        return plainText(section.transitFlow);
    case ResultCell::DesignFlow:
        return plainText(section.designFlow);
    case ResultCell::ChosenSize:
        return section.pipe != nullptr ? section.pipe->size : std::string();
    case ResultCell::InternalDiameter:
        return fixedText(section.internalDiameter, 1);
    case ResultCell::Velocity:
        return fixedText(section.velocity, 2);
    case ResultCell::VelocityLimit:
        return section.velocityLimit > 0 ? fixedText(section.velocityLimit, 2) : std::string();
    case ResultCell::Reynolds:
        return fixedText(section.reynolds, 2);
    case ResultCell::Regime:
        return section.designFlow > 0 ? regimeName(section.regime) : std::string();
    case ResultCell::FrictionFactor:
        return significantText(section.frictionFactor, 7);
    case ResultCell::Drop:
        return pressureText(section.drop, settings);
    case ResultCell::Head:
        return fixedText(section.head, 2);
    case ResultCell::SpecificLoss:
        return significantText(section.specificLoss, 6);
    case ResultCell::EndPressure:
        return isMediumHigh(settings) ? significantText(section.endPressure, 6) : std::string();
    case ResultCell::EndLoss:
        return pressureText(section.endLoss, settings);
    case ResultCell::BudgetUsed:
        return fixedText(section.budgetUsedPercent, 2);
    case ResultCell::Status:
        return std::string(statusText(section.status));
    case ResultCell::Error:
        return exhausted(section, settings) ? "давление исчерпано: конечное давление не выше нуля"
                                            : std::string();
    }
    return {};
}

std::vector<std::string> resultCells(const SectionResult& section, const NetworkSettings& settings) {
    std::vector<std::string> cells;
    cells.reserve(kResultCellCount);
    for (std::size_t cell = 0; cell < kResultCellCount; ++cell) {
        cells.push_back(resultCell(section, settings, static_cast<ResultCell>(cell)));
    }
    return cells;
}

std::vector<std::string> endCells(const EndResult& end, const NetworkSettings& settings) {
    return {pressureText(end.loss, settings),
            isMediumHigh(settings) ? significantText(end.endPressure, 6) : std::string(),
            pressureText(end.margin, settings)};
}

void writeNetwork(std::ostream& out, tables::Format format, const InputTable& input,
                  const NetworkResult& result, const OutputContext& context) {
    std::vector<tables::OutputColumn> columns;
    for (std::size_t i = 0; i < input.names.size(); ++i) {
        columns.push_back(
            {input.names[i], input.numeric[i] ? tables::CellKind::Number : tables::CellKind::Text});
    }
    for (const std::string_view name : kResultColumns) {
        const bool text = name == "chosen_size" || name == "regime" || name == "status" || name == "error";
        columns.push_back({std::string(name), text ? tables::CellKind::Text : tables::CellKind::Number});
    }
    const auto rows = [&](tables::RowWriter& writer) {
        writer.begin(columns);
        std::vector<std::string> cells;
        for (std::size_t i = 0; i < result.sections.size(); ++i) {
            cells.clear();
            input.appendRow(i, cells);
            for (std::string& cell : resultCells(result.sections[i], context.settings)) {
                cells.push_back(std::move(cell));
            }
            writer.row(cells);
        }
        writer.end();
    };
    if (format == tables::Format::Csv) {
        rows(*tables::makeCsvWriter(out, input.separator, input.decimalMark));
        return;
    }
    out << "{\"settings\": " << settingsObject(context, result) << ",\n\"sections\": ";
    rows(*tables::makeJsonWriter(out));
    out << ",\n\"ends\": ";
    const std::unique_ptr<tables::RowWriter> ends = tables::makeJsonWriter(out);
    ends->begin({{"node", tables::CellKind::Text},
                 {"loss", tables::CellKind::Number},
                 {"end_pressure", tables::CellKind::Number},
                 {"margin", tables::CellKind::Number}});
    std::vector<std::string> cells;
    for (const EndResult& end : result.ends) {
        cells = endCells(end, context.settings);
        cells.insert(cells.begin(), end.node);
        ends->row(cells);
    }
    ends->end();
    out << "}\n";
}

std::string endsSummary(const NetworkResult& result, const NetworkSettings& settings) {
    if (result.ends.empty()) {
        return {};
    }
    const auto worst =
        std::min_element(result.ends.begin(), result.ends.end(),
                         [](const EndResult& a, const EndResult& b) { return a.margin < b.margin; });
    const auto within = std::count_if(result.ends.begin(), result.ends.end(),
                                      [](const EndResult& end) { return end.margin >= 0; });
    const std::string unit = isMediumHigh(settings) ? " МПа" : " Па";
    return "концов сети: " + std::to_string(result.ends.size()) +
           ", в пределах допустимых потерь: " + std::to_string(within) + "; наибольшие потери " +
           pressureText(worst->loss, settings) + unit + " до узла «" + worst->node + "», запас " +
           pressureText(worst->margin, settings) + unit;
}

} // namespace gasline::network
