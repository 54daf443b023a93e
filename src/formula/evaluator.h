#pragma once

#include "formula/formula_error.h"
#include "formula/functions.h"
#include "formula/operators.h"
#include "shared/datum.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gasline {

// A plain argument read, as a number: the datum read turned into one (Integer and Real as
// they are, String by the number-text rule, any other kind 0), or the error code of the
// error datum of a formula element.
struct ArgumentNumber {
    double value = 0.0;
    bool isError = false;
    int errorCode = 0;
};

// Where an evaluation gets its argument values; the formula element supplies them. Any of
// these may run other elements, this evaluator included, before it returns.
class ArgumentSource {
public:
    // Argument k (1 to N) read plainly: "%k".
    virtual ArgumentNumber read(int k) = 0;
    // Argument k asked with a value: "%k(x)".
    virtual TData readWith(int k, double x) = 0;
    // The datum argument k offers for element access: "%k[i]" and "%k[i,j]".
    virtual TData collection(int k) = 0;

protected:
    ~ArgumentSource() = default;
};

struct EvaluationResult {
    std::optional<FormulaError> error; // empty on success
    double value = 0.0;                // the result register afterwards
};

// Scans and evaluates a formula text in one pass, from the first character on every
// evaluation; no parsed form is kept. The nesting of parentheses, function calls and
// element accesses is tracked on a stack of its own, so no formula text, however deeply
// nested, can exhaust the call stack.
class Evaluator {
public:
    struct Settings {
        int argCount = 0;
        double defaultResult = 0.0;
        double angleFactor = 1.0;
        // The result must round to a 64-bit integer; one that does not is a calculation error.
        bool integerResult = false;
    };

    explicit Evaluator(Settings settings);

    // The new Windows-1251 text counts from the next evaluation on; one under way keeps
    // scanning its own. False, with the old text kept, when it is longer than
    // kMaxFormulaLength.
    bool setText(std::string_view singleByte);

    EvaluationResult evaluate(ArgumentSource& arguments);

    // The result register: the last result, or the default result after a failure.
    double result() const { return register_; }
    const std::optional<FormulaError>& lastError() const { return error_; }

private:
    enum class Opened : std::uint8_t { Formula, Parenthesis, Function, Element, MatrixColumn, PointCall };

    // One level of nesting: the operands waiting at the three binary levels of the
    // expression inside it, and what opened it.
    struct Frame {
        double sum = 0.0;
        double term = 0.0;
        double base = 0.0;
        double first = 0.0; // a function's first argument (min and max: the smallest or largest yet) or a row
        int arguments = 0;  // function arguments completed
        int point = 0;      // the argument number of an element access or a call
        BinaryOperator sumOperator = BinaryOperator::None;
        BinaryOperator termOperator = BinaryOperator::None;
        bool powerPending = false;
        bool negate = false; // a minus sign stands before the nesting opened above this one
        Opened opened = Opened::Formula;
        FunctionId function = FunctionId::Cos;
    };

    // An argument value, valid for the evaluation whose number it carries.
    struct CachedArgument {
        double value = 0.0;
        std::uint64_t evaluation = 0;
    };

    class Run;

    // Frames for this much nesting are there from the start; deeper formulas add more.
    static constexpr std::size_t kInitialFrames = 16;

    Settings settings_;
    // Each text ends with the end marker. A text replaced while evaluations are under way is
    // retired, not freed, until they have all finished: they still scan it.
    std::unique_ptr<std::string> text_;
    std::vector<std::unique_ptr<std::string>> retiredTexts_;
    double register_;
    std::optional<FormulaError> error_;
    int running_ = 0; // evaluations under way: an argument read may start another one
    std::uint64_t evaluations_ = 0;
    // The frames and the argument cache of the outermost evaluation, kept from one
    // evaluation to the next; an evaluation started by an argument read has its own. The
    // evaluation number in a cache entry makes clearing the cache unnecessary.
    std::vector<Frame> frames_;
    std::vector<CachedArgument> cache_;
};

} // namespace gasline
