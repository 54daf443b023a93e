#pragma once

namespace gasline::shared_names {

// The names under which the pages and the report share their values.
inline constexpr const char* kFlow = "Стандартный расход";
inline constexpr const char* kDiameter = "Диаметр газопровода";
inline constexpr const char* kPressure = "Давление газа";
inline constexpr const char* kDensity = "Плотность газа";
inline constexpr const char* kLength = "Длина газопровода";
inline constexpr const char* kAllowableLoss = "Допустимые потери";
inline constexpr const char* kMaterial = "Материал газопровода";
inline constexpr const char* kCategory = "категория сети";
inline constexpr const char* kPressureDrop = "Удельные потери";
inline constexpr const char* kShownVelocity = "скорость газа";

} // namespace gasline::shared_names
