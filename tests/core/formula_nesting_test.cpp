// Formula texts as long and as deeply nested as the length limit allows evaluate to a
// value or an error, never exhausting the stack.
#include "formula_cases.h"

#include <gtest/gtest.h>
#include <string>

namespace gasline::testing {
namespace {

std::string repeat(const std::string& piece, std::size_t times) {
    std::string text;
    text.reserve(piece.size() * times);
    for (std::size_t i = 0; i < times; ++i) {
        text += piece;
    }
    return text;
}

constexpr std::size_t kLimit = kMaxFormulaLength;

TEST(FormulaNesting, DeepestParenthesesEvaluate) {
    const std::size_t depth = (kLimit - 1) / 2;
    const std::string formula = repeat("(", depth) + "7" + repeat(")", depth);
    ASSERT_LE(formula.size(), kLimit);
    expectOutcome(evaluate(formula), is(7));
}

TEST(FormulaNesting, UnclosedParenthesesFailAtTheEnd) {
    expectOutcome(evaluate(repeat("(", kLimit)), syntaxErrorAt(static_cast<int>(kLimit)));
    const std::size_t depth = (kLimit - 1) / 2;
    const std::string formula = repeat("(", depth) + "7" + repeat(")", depth - 1);
    expectOutcome(evaluate(formula), syntaxErrorAt(static_cast<int>(formula.size())));
}

TEST(FormulaNesting, DeeplyNestedSignsAndCalls) {
    // Each level negates: an even number of levels gives the value back.
    const std::size_t signs = (kLimit - 1) / 3;
    const std::string negated = repeat("-(", signs) + "2" + repeat(")", signs);
    expectOutcome(evaluate(negated), is(signs % 2 == 0 ? 2 : -2));

    const std::size_t calls = (kLimit - 1) / 6;
    const std::string rooted = repeat("sqrt(", calls) + "1" + repeat(")", calls);
    expectOutcome(evaluate(rooted), is(1));

    // 2^0, 2^1, 2^2, 2^4, 2^16, then 2^65536 overflows: the sixth power fails, with the
    // seventh closing parenthesis just read.
    const std::size_t powers = (kLimit - 1) / 4;
    const std::string raised = repeat("2^(", powers) + "0" + repeat(")", powers);
    expectOutcome(evaluate(raised), calculationErrorAt(static_cast<int>(3 * powers + 1 + 7)));
}

TEST(FormulaNesting, DeeplyNestedArgumentAccess) {
    const std::size_t depth = (kLimit - 1) / 5;
    const std::string formula = repeat("%1(", depth) + "1" + repeat(")", depth) + "+";
    ASSERT_LE(formula.size(), kLimit);
    RecordingMessageBoxes boxes;
    MathParse element(settingsOf(formula, 1), boxes);
    int calls = 0;
    element.connectArgument(1, [&calls](const TData& x) {
        ++calls;
        return TData::real(x.realValue() + 1);
    });
    element.calculate();
    EXPECT_EQ(static_cast<std::size_t>(calls), depth);
    EXPECT_EQ(*element.lastError(),
              (FormulaError{FormulaErrorCode::Syntax, static_cast<int>(formula.size())}));
}

TEST(FormulaNesting, LongestFlatSum) {
    const std::size_t terms = (kLimit + 1) / 2;
    // Appended rather than concatenated: GCC 12 mis-warns about the concatenation at -O3.
    std::string formula = "1";
    formula += repeat("+1", terms - 1);
    ASSERT_LE(formula.size(), kLimit);
    expectOutcome(evaluate(formula), is(static_cast<double>(terms)));
}

} // namespace
} // namespace gasline::testing
