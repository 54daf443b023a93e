#include "network_files/result_columns.h"

#include "engineering/code_check_text.h"
#include "engineering/figure_text.h"
#include "shared/rows_in_order.h"

#include <algorithm>

namespace gasline::network {
namespace {

using enum ResultColumn;
using tables::CellKind;

constexpr ResultColumnRow kColumns[] = {
    {AllowanceTaken, "allowance_percent", "Принятая надбавка", "%", "Принятая надбавка", "%",
     CellKind::Number, WindowPlace::Figures, ShownFor::Both},
    {DesignLength, "design_length", "Расчетная длина", "м", "Расчетная длина", "м", CellKind::Number,
     WindowPlace::Figures, ShownFor::Both},
    {TransitFlow, "transit_flow", "Транзитный расход", "нм³/ч", "Транзитный расход", "нм³/ч",
     CellKind::Number, WindowPlace::Figures, ShownFor::Both},
    {DesignFlow, "design_flow", "Расчетный расход", "нм³/ч", "Расчетный расход", "нм³/ч", CellKind::Number,
     WindowPlace::Figures, ShownFor::Both},
    // The input's own column is "size": the size a section is given, if any.
    {ChosenSize, "chosen_size", "Принятый размер", "", "Принятый размер", "", CellKind::Text,
     WindowPlace::Pipe, ShownFor::Both},
    {InternalDiameter, "internal_diameter", "Внутренний диаметр", "мм", "Внутренний диаметр", "мм",
     CellKind::Number, WindowPlace::Pipe, ShownFor::Both},
    {Velocity, "velocity", "Скорость", "м/с", "Скорость", "м/с", CellKind::Number, WindowPlace::Figures,
     ShownFor::Both},
    {VelocityLimit, "velocity_limit", "Предельная скорость", "м/с", "Предельная скорость", "м/с",
     CellKind::Number, WindowPlace::Figures, ShownFor::Both},
    {Reynolds, "reynolds", "Число Рейнольдса", "", "Число Рейнольдса", "", CellKind::Number,
     WindowPlace::Figures, ShownFor::Both},
    {Regime, "regime", "Режим", "", "Режим", "", CellKind::Text, WindowPlace::Figures, ShownFor::Both},
    {FrictionFactor, "friction_factor", "Коэффициент трения λ", "", "Коэффициент трения λ", "",
     CellKind::Number, WindowPlace::Figures, ShownFor::Both},
    {Drop, "drop", "Потери на трение", "Па", "P²н − P²к", "МПа²", CellKind::Number, WindowPlace::Figures,
     ShownFor::Both},
    // Only a low-pressure network gains by rising; a medium/high one shows no head.
    {Head, "head", "Гидростатический напор", "Па", "Гидростатический напор", "Па", CellKind::Number,
     WindowPlace::Figures, ShownFor::Low},
    {SpecificLoss, "specific_loss", "Удельные потери", "Па/м", "Удельные потери", "МПа²/м", CellKind::Number,
     WindowPlace::Figures, ShownFor::Both},
    {EndPressure, "end_pressure", "Давление в конце", "МПа", "Давление в конце", "МПа", CellKind::Number,
     WindowPlace::Figures, ShownFor::MediumHigh},
    {EndLoss, "end_loss", "Потери от источника", "Па", "Потери от источника", "МПа", CellKind::Number,
     WindowPlace::Figures, ShownFor::Both},
    {BudgetUsed, "budget_used_percent", "Использовано допустимых потерь", "%",
     "Использовано допустимых потерь", "%", CellKind::Number, WindowPlace::Figures, ShownFor::Both},
    {Status, "status", "Состояние", "", "Состояние", "", CellKind::Text, WindowPlace::State, ShownFor::Both},
    {Error, "error", "Примечание", "", "Примечание", "", CellKind::Text, WindowPlace::Figures,
     ShownFor::Both},
};

static_assert(rowsInOrder(std::span<const ResultColumnRow>(kColumns), &ResultColumnRow::column, Error),
              "one row per result column, in the order of ResultColumn");

constexpr std::string_view kEndColumnKeys[] = {"loss", "end_pressure", "margin", "service_loss",
                                               "service_margin"};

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

// What the figures alone do not say: a pressure exhausted, a size below the smallest allowed.
std::string remarks(const SectionResult& section, const NetworkSettings& settings) {
    std::string text;
    if (exhausted(section, settings)) {
        text = "давление исчерпано: конечное давление не выше нуля";
    }
    if (section.smallestAllowed != nullptr) {
        text += text.empty() ? "" : "; ";
        text += "размер задан меньше наименьшего " + section.smallestAllowed->size;
    }
    return text;
}

} // namespace

std::span<const ResultColumnRow> resultColumns() {
    return kColumns;
}

const ResultColumnRow& resultColumn(ResultColumn column) {
    return kColumns[static_cast<std::size_t>(column)];
}

std::string resultCaption(const ResultColumnRow& column, NetworkPressure pressureClass) {
    const bool low = pressureClass == NetworkPressure::Low;
    std::string caption(low ? column.lowCaption : column.mediumHighCaption);
    const std::string_view unit = low ? column.lowUnit : column.mediumHighUnit;
    if (!unit.empty()) {
        caption += ", ";
        caption += unit;
    }
    return caption;
}

bool isShownFor(const ResultColumnRow& column, NetworkPressure pressureClass) {
    switch (column.shownFor) {
    case ShownFor::Both:
        return true;
    case ShownFor::Low:
        return pressureClass == NetworkPressure::Low;
    case ShownFor::MediumHigh:
        return pressureClass == NetworkPressure::MediumHigh;
    }
    return true;
}

std::string resultCell(const SectionResult& section, const NetworkSettings& settings, ResultColumn column) {
    switch (column) {
    case AllowanceTaken:
        return plainText(section.allowance);
    case DesignLength:
        return fixedText(section.designLength, 2);
    case TransitFlow:
        return plainText(section.transitFlow);
    case DesignFlow:
        return plainText(section.designFlow);
    case ChosenSize:
        return section.pipe != nullptr ? section.pipe->size : std::string();
    case InternalDiameter:
        return fixedText(section.internalDiameter, 1);
    case Velocity:
        return fixedText(section.velocity, 2);
    case VelocityLimit:
        return section.velocityLimit > 0 ? fixedText(section.velocityLimit, 2) : std::string();
    case Reynolds:
        return fixedText(section.reynolds, 2);
    case Regime:
        return section.designFlow > 0 ? regimeName(section.friction.regime) : std::string();
    case FrictionFactor:
        return significantText(section.friction.lambda, 7);
    case Drop:
        return pressureText(section.drop, settings);
    case Head:
        return fixedText(section.head, 2);
    case SpecificLoss:
        return significantText(section.specificLoss, 6);
    case EndPressure:
        return isMediumHigh(settings) ? significantText(section.endPressure, 6) : std::string();
    case EndLoss:
        return pressureText(section.endLoss, settings);
    case BudgetUsed:
        return fixedText(section.budgetUsedPercent, 2);
    case Status:
        return std::string(statusText(section.status));
    case Error:
        return remarks(section, settings);
    }
    return {};
}

std::string_view endColumnKey(EndColumn column) {
    return kEndColumnKeys[static_cast<std::size_t>(column)];
}

std::string endCell(const EndResult& end, const NetworkSettings& settings, EndColumn column) {
    switch (column) {
    case EndColumn::Loss:
        return pressureText(end.loss, settings);
    case EndColumn::EndPressure:
        return isMediumHigh(settings) ? significantText(end.endPressure, 6) : std::string();
    case EndColumn::Margin:
        return pressureText(end.margin, settings);
    case EndColumn::ServiceLoss:
        return end.throughService ? pressureText(end.serviceLoss, settings) : std::string();
    case EndColumn::ServiceMargin:
        return end.throughService ? pressureText(end.serviceMargin, settings) : std::string();
    }
    return {};
}

} // namespace gasline::network
