#pragma once

#include "formula/math_parse.h"

#include <initializer_list>
#include <optional>
#include <string_view>
#include <vector>

namespace gasline {

// One formula element of the model, run with the arguments of one calculation. The element
// reads its argument points as the pages' elements read theirs, so a number, a number text
// and an empty datum count exactly as they do there.
class FormulaRun {
public:
    FormulaRun(std::string_view formula, int argCount);
    FormulaRun(const FormulaRun&) = delete;
    FormulaRun& operator=(const FormulaRun&) = delete;

    // Changes the formula text; the element scans it again only when it differs.
    void useFormula(std::string_view formula);
    // The result, or nothing when the formula failed.
    std::optional<double> run(std::initializer_list<TData> arguments);

private:
    // Every failure is taken by the Failed handler, so the element never shows a box itself.
    class NoBoxes final : public MessageBoxes {
    public:
        void show(const std::string&, const std::string&) override {}
    };

    NoBoxes noBoxes_;
    std::vector<TData> arguments_;
    MathParse element_;
    std::optional<double> result_;
};

} // namespace gasline
