#pragma once

// The results of a section, column by column: one row of the table below per column, with
// its key in files, its captions and its kind. The command-line tool, the window, the note and
// the tests take columns from here by name, so a new column is one new row.

#include "network/network.h"
#include "tables/row_writer.h"

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace gasline::network {

// In the order the files write them, after the input's columns.
enum class ResultColumn {
    AllowanceTaken,
    DesignLength,
    TransitFlow,
    DesignFlow,
    ChosenSize,
    InternalDiameter,
    Velocity,
    VelocityLimit,
    Reynolds,
    Regime,
    FrictionFactor,
    Drop,
    Head,
    SpecificLoss,
    EndPressure,
    EndLoss,
    BudgetUsed,
    Status,
    Error,
};

// Where the window shows a column: the section's state beside the inputs, then the pipe, then
// the figures; within each, in the order of the table.
enum class WindowPlace { State, Pipe, Figures };

// The pressure classes whose notes show a column.
enum class ShownFor { Both, Low, MediumHigh };

struct ResultColumnRow {
    ResultColumn column;
    std::string_view key; // the column's name in CSV and JSON
    // The captions in the window, for a low-pressure network and a medium/high one, and the
    // units they carry; empty for a figure without unit.
    std::string_view lowCaption;
    std::string_view lowUnit;
    std::string_view mediumHighCaption;
    std::string_view mediumHighUnit;
    tables::CellKind kind;
    WindowPlace place;
    ShownFor shownFor;
};

// One row per column, in the order of `ResultColumn`.
std::span<const ResultColumnRow> resultColumns();
const ResultColumnRow& resultColumn(ResultColumn column);

// The caption of `column` for a network of `pressureClass`: "Скорость, м/с".
std::string resultCaption(const ResultColumnRow& column, NetworkPressure pressureClass);
// Whether a network of `pressureClass` has a figure in `column`.
bool isShownFor(const ResultColumnRow& column, NetworkPressure pressureClass);

// The text of one of a section's results.
std::string resultCell(const SectionResult& section, const NetworkSettings& settings, ResultColumn column);

// An end's figures, in the order the files write them after its node.
enum class EndColumn { Loss, EndPressure, Margin, ServiceLoss, ServiceMargin };
inline constexpr EndColumn kEndColumns[] = {EndColumn::Loss, EndColumn::EndPressure, EndColumn::Margin,
                                            EndColumn::ServiceLoss, EndColumn::ServiceMargin};
// "loss", "end_pressure", "margin", "service_loss", "service_margin".
std::string_view endColumnKey(EndColumn column);
// The text of one of an end's figures in the units of the settings' pressure class; the
// pressure is empty for low pressure.
std::string endCell(const EndResult& end, const NetworkSettings& settings, EndColumn column);

} // namespace gasline::network
