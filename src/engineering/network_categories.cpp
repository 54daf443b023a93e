#include "engineering/network_categories.h"

#include "engineering/page_formula_texts.h"

#include <array>

namespace gasline {

namespace {

constexpr PressureClass kLowPressure{
    formulas::kVelocityAtNormalConditions,
    formulas::kLowPressureVelocityLimit,
    "(даПа)",
    "Удельные потери (Па/м)",
    formulas::kLowPressureDrop,
    "Падение давления на расч. длине газ-да (Па)",
    false,
};

// Gas at the average pressure rather than at normal conditions; the drop is P1² − P2².
constexpr PressureClass kMediumHighPressure{
    formulas::kVelocityAtNetworkPressure,
    formulas::kMediumHighPressureVelocityLimit,
    "(МПа)",
    "Удельные потери (МПа/м)",
    formulas::kMediumHighPressureDrop,
    "Падение давления на расч. длине газ-да (МПа2)",
    true,
};

constexpr std::array<NetworkCategory, 4> kNetworkCategories{{
    {"Сеть низкого давления", &lowPressureClass, "180", formulas::kLowPressureCoefficient},
    {"Распределительные газопроводы Н.Д.", &lowPressureClass, "120", formulas::kLowPressureCoefficient},
    {"Газопроводы-вводы, внутренние газопроводы Н.Д.", &lowPressureClass, "60",
     formulas::kLowPressureCoefficient},
    {"Сеть среднего и высокого давления", &mediumHighPressureClass, "0.18", ""},
}};

} // namespace

const PressureClass& lowPressureClass() {
    return kLowPressure;
}

const PressureClass& mediumHighPressureClass() {
    return kMediumHighPressure;
}

std::span<const NetworkCategory> networkCategories() {
    return kNetworkCategories;
}

const NetworkCategory* networkCategoryAt(int index) {
    if (index < 0 || index >= static_cast<int>(kNetworkCategories.size())) {
        return nullptr;
    }
    return &kNetworkCategories[static_cast<std::size_t>(index)];
}

} // namespace gasline
