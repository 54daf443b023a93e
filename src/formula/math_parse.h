#pragma once

#include "formula/formula_error.h"
#include "shared/datum.h"
#include "shared/platform.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gasline {

enum class ResultKind { Real, Integer };
enum class AngleUnit { Radians, Degrees };

enum class SetFormulaResult {
    Accepted,
    NotAString, // the datum was not a String: the formula stays as it was
    TooLong,    // longer than kMaxFormulaLength single-byte characters: the formula stays
};

class Evaluator;

// The formula element: one formula text, N argument points read during evaluation, the
// result handed on as an event and kept as a readable value.
class MathParse {
public:
    struct Settings {
        std::string formula; // UTF-8; scanned as Windows-1251
        int argCount = 0;
        ResultKind resultKind = ResultKind::Real;
        double defaultResult = 0.0;
        AngleUnit angleUnit = AngleUnit::Radians;
    };

    // `boxes` shows the "String-Debug" message when a calculation fails and no Failed
    // handler is connected.
    MathParse(Settings settings, MessageBoxes& boxes);
    ~MathParse();
    MathParse(const MathParse&) = delete;
    MathParse& operator=(const MathParse&) = delete;

    // Work point Calculate: evaluate now; the datum becomes the fallback datum that
    // unconnected argument points read from.
    void calculate(const TData& datum = {});
    // Work point SetFormula: a String datum becomes the formula; other kinds are ignored.
    SetFormulaResult setFormula(const TData& datum);
    SetFormulaResult setFormulaText(std::string_view utf8);
    const std::string& formula() const;

    // Event points. Computed fires with the result after every successful evaluation;
    // Failed with Integer 0 (syntax) or 1 (calculation) after every failed one.
    void onComputed(EventPoint handler);
    void onFailed(EventPoint handler);

    // Argument point k (1 to argCount; other numbers are ignored). An unconnected point
    // answers Break.
    void connectArgument(int k, DataPoint point);

    // Data point Value: the last result, or the error datum after a failure.
    TData value() const;
    DataPoint valuePoint() const;

    // The error of the last evaluation, if it failed.
    std::optional<FormulaError> lastError() const;

private:
    class Arguments;
    // The datum Computed and Value hand on for a result: Real, or Integer by the low 32 bits
    // of the nearest integer.
    TData resultDatum(double value) const;

    Settings settings_;
    MessageBoxes& boxes_;
    std::vector<DataPoint> arguments_;
    std::unique_ptr<Evaluator> evaluator_;
    std::unique_ptr<Arguments> argumentAccess_;
    EventPoint computed_;
    EventPoint failed_;
    TData fallback_;
};

} // namespace gasline
