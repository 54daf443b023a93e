#pragma once

#include <span>
#include <string_view>

namespace gasline {

// What changes with the pressure of a network: how the velocity is computed and held
// against its limit, how the pressure drop is computed, and the units the loss is shown in.
struct PressureClass {
    std::string_view velocityFormula;
    std::string_view velocityLimit; // m/s, as text
    std::string_view allowableLossUnit;
    std::string_view specificLossCaption;
    std::string_view pressureDropFormula;
    std::string_view pressureDropCaption;
    bool atNetworkPressure; // the velocity reads the average pressure
};

const PressureClass& lowPressureClass();
const PressureClass& mediumHighPressureClass();

// A network category of the category list.
struct NetworkCategory {
    std::string_view name;
    const PressureClass& (*pressureClass)();
    std::string_view allowableLoss; // the start value of the allowable-loss field
    // Coefficient A of the design-diameter formula: this fixed text, or, where it is empty,
    // computed from the average pressure.
    std::string_view fixedCoefficientA;
};

// The categories in the order of the category list.
std::span<const NetworkCategory> networkCategories();

// The category at a list index, or nothing for -1 and any index outside the list.
const NetworkCategory* networkCategoryAt(int index);

} // namespace gasline
