#include "engineering/formula_run.h"

namespace gasline {

FormulaRun::FormulaRun(std::string_view formula, int argCount)
    : arguments_(static_cast<std::size_t>(argCount)),
      element_({.formula = std::string(formula), .argCount = argCount}, noBoxes_) {
    for (int k = 1; k <= argCount; ++k) {
        element_.connectArgument(
            k, [this, k](const TData&) { return arguments_[static_cast<std::size_t>(k - 1)]; });
    }
    element_.onComputed([this](const TData& value) { result_ = value.realValue(); });
    element_.onFailed([this](const TData&) { result_.reset(); });
}

void FormulaRun::useFormula(std::string_view formula) {
    if (element_.formula() != formula) {
        element_.setFormulaText(formula);
    }
}

std::optional<double> FormulaRun::run(std::initializer_list<TData> arguments) {
    std::size_t k = 0;
    for (const TData& argument : arguments) {
        arguments_[k++] = argument;
    }
    result_.reset();
    element_.calculate();
    return result_;
}

} // namespace gasline
