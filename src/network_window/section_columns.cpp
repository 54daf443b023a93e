#include "network_window/section_columns.h"

#include <array>

namespace gasline::network {
namespace {

struct ResultColumn {
    std::size_t cell; // of resultCells()
    const char* low;  // caption for a low-pressure network
    const char* mediumHigh;
};

// The state first, so that it is in view beside the inputs; then the size chosen and the
// figures in the order of the calculation.
constexpr std::array<ResultColumn, 18> kResultColumns{{
    {16, "Состояние", "Состояние"},
    {3, "Принятый размер", "Принятый размер"},
    {4, "Внутренний диаметр, мм", "Внутренний диаметр, мм"},
    {0, "Расчетная длина, м", "Расчетная длина, м"},
    {1, "Транзитный расход, нм³/ч", "Транзитный расход, нм³/ч"},
    {2, "Расчетный расход, нм³/ч", "Расчетный расход, нм³/ч"},
    {5, "Скорость, м/с", "Скорость, м/с"},
    {6, "Предельная скорость, м/с", "Предельная скорость, м/с"},
    {7, "Число Рейнольдса", "Число Рейнольдса"},
    {8, "Режим", "Режим"},
    {9, "Коэффициент трения λ", "Коэффициент трения λ"},
    {10, "Потери на трение, Па", "P²н − P²к, МПа²"},
    {11, "Гидростатический напор, Па", "Гидростатический напор, Па"},
    {12, "Удельные потери, Па/м", "Удельные потери, МПа²/м"},
    {13, "Давление в конце, МПа", "Давление в конце, МПа"},
    {14, "Потери от источника, Па", "Потери от источника, МПа"},
    {15, "Использовано допустимых потерь, %", "Использовано допустимых потерь, %"},
    {17, "Примечание", "Примечание"},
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

std::size_t resultCellAt(int column) {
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
