#include "network_window/section_columns.h"

#include <array>

namespace gasline::network {
namespace {

struct ResultColumn {
    ResultCell cell;
    const char* low; // caption for a low-pressure network
    const char* mediumHigh;
};

// The state first, so that it is in view beside the inputs; then the size chosen and the
// figures in the order of the calculation.
using enum ResultCell;
constexpr std::array<ResultColumn, kResultCellCount> kResultColumns{{
    {Status, "Состояние", "Состояние"},
    {ChosenSize, "Принятый размер", "Принятый размер"},
    {InternalDiameter, "Внутренний диаметр, мм", "Внутренний диаметр, мм"},
    {DesignLength, "Расчетная длина, м", "Расчетная длина, м"},
    {TransitFlow, "Транзитный расход, нм³/ч", "Транзитный расход, нм³/ч"},
    {DesignFlow, "Расчетный расход, нм³/ч", "Расчетный расход, нм³/ч"},
    {Velocity, "Скорость, м/с", "Скорость, м/с"},
    {VelocityLimit, "Предельная скорость, м/с", "Предельная скорость, м/с"},
    {Reynolds, "Число Рейнольдса", "Число Рейнольдса"},
    {Regime, "Режим", "Режим"},
    {FrictionFactor, "Коэффициент трения λ", "Коэффициент трения λ"},
    {Drop, "Потери на трение, Па", "P²н − P²к, МПа²"},
    {Head, "Гидростатический напор, Па", "Гидростатический напор, Па"},
    {SpecificLoss, "Удельные потери, Па/м", "Удельные потери, МПа²/м"},
    {EndPressure, "Давление в конце, МПа", "Давление в конце, МПа"},
    {EndLoss, "Потери от источника, Па", "Потери от источника, МПа"},
    {BudgetUsed, "Использовано допустимых потерь, %", "Использовано допустимых потерь, %"},
    {Error, "Примечание", "Примечание"},
}};

constexpr std::array<const char*, kInputColumnCount> kInputCaptions{
    "Участок",  "Начало", "Конец",       "Длина, м",  "Нагрузка, нм³/ч", "Путевая нагрузка, нм³/ч",
    "Материал", "Размер", "Надбавка, %", "Подъем, м",
};

} // namespace

std::optional<SectionColumn> inputColumnAt(int column) {
    if (column < 0 || column >= kInputColumnCount) {
        return std::nullopt;
    }
    return static_cast<SectionColumn>(column);
}

bool isNumericInput(int column) {
    const std::optional<SectionColumn> input = inputColumnAt(column);
    return input && isNumericColumn(*input);
}

int resultColumnCount() {
    return static_cast<int>(kResultColumns.size());
}

ResultCell resultCellAt(int column) {
    return kResultColumns.at(static_cast<std::size_t>(column)).cell;
}

int statusResultColumn() {
    return 0;
}

QString columnCaption(int column, NetworkPressure pressureClass) {
    if (column < kInputColumnCount) {
        return QString::fromUtf8(kInputCaptions.at(static_cast<std::size_t>(column)));
    }
    const ResultColumn& result = kResultColumns.at(static_cast<std::size_t>(column - kInputColumnCount));
    return QString::fromUtf8(pressureClass == NetworkPressure::Low ? result.low : result.mediumHigh);
}

} // namespace gasline::network
