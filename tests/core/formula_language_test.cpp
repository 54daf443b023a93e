// The formula language row by row: each formula text with its value or its error class
// and position (the number of single-byte characters before the scan point).
#include "formula_cases.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

namespace gasline::testing {
namespace {

constexpr double kPi = std::numbers::pi;

struct FormulaCase {
    const char* name;
    std::string formula;
    std::vector<std::string> arguments; // handed to the argument points as String data
    Expected expected;
};

void PrintTo(const FormulaCase& c, std::ostream* out) {
    *out << "'" << c.formula << "'";
}

class FormulaTable : public ::testing::TestWithParam<FormulaCase> {};

TEST_P(FormulaTable, EvaluatesAsExpected) {
    const FormulaCase& c = GetParam();
    expectOutcome(evaluate(c.formula, texts(c.arguments)), c.expected);
}

std::string caseName(const ::testing::TestParamInfo<FormulaCase>& info) {
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(
    Precedence, FormulaTable,
    ::testing::Values(FormulaCase{"SignBindsBelowPower", "-2^2", {}, is(4)},
                      FormulaCase{"PowerGroupsLeftToRight", "2^3^2", {}, is(64)},
                      FormulaCase{"SignOfArgumentBelowPower", "-%1^2", {"3"}, is(9)},
                      FormulaCase{"ProductBeforeSum", "2+3*4", {}, is(14)},
                      FormulaCase{"Parentheses", "(2+3)*4", {}, is(20)},
                      FormulaCase{"PowerBeforeProduct", "2*3^2", {}, is(18)},
                      FormulaCase{"DifferenceLeftToRight", "10-4-3", {}, is(3)},
                      FormulaCase{"QuotientLeftToRight", "8/4/2", {}, is(1)},
                      FormulaCase{"LeadingPlus", "+5", {}, is(5)},
                      FormulaCase{"SignedParenthesis", "-(-3)", {}, is(3)},
                      FormulaCase{"ParenthesisAfterPower", "2^(-1)", {}, is(0.5)},
                      FormulaCase{"SignAfterPowerOperator", "2^-1", {}, syntaxErrorAt(2)},
                      FormulaCase{"SignAfterProductOperator", "2*-3", {}, syntaxErrorAt(2)},
                      FormulaCase{"SignAfterOperatorAndBlanks", "2 * - 3", {}, syntaxErrorAt(4)},
                      FormulaCase{"TwoSigns", "- -3", {}, syntaxErrorAt(2)},
                      FormulaCase{"DivWithSignedRightOperand", "7 div -2", {}, is(-3)},
                      FormulaCase{"DivTruncatesTowardZero", "-7 div 2", {}, is(-3)},
                      FormulaCase{"DivRoundsOperandsFirst", "7.5 div 2", {}, is(4)},
                      FormulaCase{"DivRoundsTiesToEven", "2.5 div 1", {}, is(2)},
                      FormulaCase{"DivBelowPower", "1 div 2^3", {}, is(0)},
                      FormulaCase{"DivIsCaseInsensitive", "7 DIV 2", {}, is(3)},
                      FormulaCase{"ModHasSignOfDividend", "-7 mod 3", {}, is(-1)},
                      FormulaCase{"ModOfNegativeDivisor", "7 mod -3", {}, is(1)},
                      FormulaCase{"DivByZero", "5 div 0", {}, calculationErrorAt(7)},
                      FormulaCase{"ModByDivisorRoundingToZero", "5 mod 0.4", {}, calculationErrorAt(9)},
                      FormulaCase{"DivOfOperandBeyond64Bits", "1e19 div 2", {}, calculationErrorAt(10)},
                      FormulaCase{
                          "DivOfLowest64BitInteger", "(-2^63) div (-1)", {}, is(9223372036854775808.0)},
                      FormulaCase{"DivAloneIsNoOperand", "div 2", {}, syntaxErrorAt(3)}),
    caseName);

INSTANTIATE_TEST_SUITE_P(
    Scanning, FormulaTable,
    ::testing::Values(FormulaCase{"NamesIgnoreLatinCase", "SIN(0)", {}, is(0)},
                      FormulaCase{"MixedCaseConstant", "Pi", {}, is(kPi)},
                      FormulaCase{"ConstantE", "e", {}, is(std::numbers::e)},
                      FormulaCase{"HexWithDollar", "$ff", {}, is(255)},
                      FormulaCase{"HexWithZeroX", "0xff", {}, is(255)},
                      FormulaCase{"HexIsTwosComplement", "$FFFFFFFF", {}, is(-1)},
                      FormulaCase{"HexKeepsLastEightDigits", "$1FFFFFFFE", {}, is(-2)},
                      FormulaCase{"UpperCaseXIsAName", "0XFF", {}, syntaxErrorAt(4)},
                      FormulaCase{"DollarAlone", "$", {}, syntaxErrorAt(1)},
                      FormulaCase{"ZeroXAlone", "0x", {}, syntaxErrorAt(2)},
                      FormulaCase{"ExponentApart", "2 e 3", {}, is(2000)},
                      FormulaCase{"ExponentJoined", "2e3", {}, is(2000)},
                      FormulaCase{"NegativeExponent", "1.5e-3", {}, is(0.0015)},
                      FormulaCase{"SignedExponentApart", "2 E + 2", {}, is(200)},
                      FormulaCase{"ExponentWithoutDigits", "2 e", {}, syntaxErrorAt(3)},
                      FormulaCase{"PointAlone", ".", {}, syntaxErrorAt(1)},
                      FormulaCase{"LeadingPoint", ".5", {}, is(0.5)},
                      FormulaCase{"TrailingPoint", "5.", {}, is(5)},
                      // Number tokens are read digit by digit, as field texts are.
                      FormulaCase{"DigitByDigit", "0.3", {}, is(0.30000000000000004)},
                      FormulaCase{"SecondPointStartsANumber", "1.2.3", {}, syntaxErrorAt(5)},
                      FormulaCase{"CommaOutsideFunction", "1,5", {}, syntaxErrorAt(2)},
                      FormulaCase{"TwoNumbers", "2 3", {}, syntaxErrorAt(3)},
                      FormulaCase{"EmptyFormula", "", {}, syntaxErrorAt(0)},
                      FormulaCase{"BlanksOnly", " \t ", {}, syntaxErrorAt(3)},
                      FormulaCase{"MissingOperand", "5 +", {}, syntaxErrorAt(3)},
                      FormulaCase{"TabsAreBlanks", "1\t+\t2", {}, is(3)},
                      FormulaCase{"LineBreakInsideFormula", "1+\r\n2", {}, syntaxErrorAt(3)},
                      FormulaCase{"LineBreakAtEnd", "1\n", {}, syntaxErrorAt(2)},
                      // Positions count single-byte characters: each Cyrillic letter is one.
                      FormulaCase{"CyrillicNameIsUnknown", "пи+1", {}, syntaxErrorAt(2)},
                      FormulaCase{"NameWithDigits", "sin2(0)", {}, syntaxErrorAt(4)},
                      FormulaCase{"UnknownName", "1 + foo", {}, syntaxErrorAt(7)},
                      FormulaCase{"EndMarkerEndsTheText", std::string("1+2\x01+junk"), {}, is(3)},
                      FormulaCase{"FunctionWithoutParenthesis", "sin 1", {}, syntaxErrorAt(5)},
                      FormulaCase{"ConstantWithParenthesis", "pi(1)", {}, syntaxErrorAt(3)},
                      FormulaCase{"MissingClosingParenthesis", "(1+2", {}, syntaxErrorAt(4)},
                      FormulaCase{"ExtraClosingParenthesis", "1+2)", {}, syntaxErrorAt(4)},
                      FormulaCase{"EmptyParentheses", "()", {}, syntaxErrorAt(2)},
                      FormulaCase{"PercentWithoutNumber", "%x", {"1"}, syntaxErrorAt(2)},
                      FormulaCase{"PercentWithRealNumber", "%1.0", {"1"}, syntaxErrorAt(4)},
                      FormulaCase{"PercentWithHexNumber", "%$1", {"1"}, syntaxErrorAt(3)},
                      FormulaCase{"BlanksAfterPercent", "% 1 * 2", {"4"}, is(8)},
                      FormulaCase{"ArgumentAboveCount", "%4", {"1", "2", "3"}, syntaxErrorAt(2)}),
    caseName);

INSTANTIATE_TEST_SUITE_P(
    Power, FormulaTable,
    ::testing::Values(FormulaCase{"ZeroToZero", "0^0", {}, calculationErrorAt(3)},
                      FormulaCase{"ZeroToNegativeInteger", "0^(-1)", {}, calculationErrorAt(6)},
                      FormulaCase{"ZeroToNegativeFraction", "0^(-0.5)", {}, calculationErrorAt(8)},
                      FormulaCase{"ZeroToPositiveFraction", "0^0.5", {}, is(0)},
                      FormulaCase{"ZeroSquared", "0^2", {}, is(0)},
                      FormulaCase{"CubeRootOfNegative", "(-8)^(1/3)", {}, calculationErrorAt(10)},
                      FormulaCase{"NegativeCubed", "(-2)^3", {}, is(-8)},
                      FormulaCase{"ZeroExponent", "10^0", {}, is(1)},
                      FormulaCase{"NegativeIntegerExponent", "2^(-3)", {}, is(0.125)},
                      FormulaCase{"FractionalExponent", "2^0.5", {}, is(std::sqrt(2.0))},
                      FormulaCase{"NonIntegralExponent", "4^2.5", {}, near(32, 1e-14)},
                      FormulaCase{"Overflow", "10^400", {}, calculationErrorAt(6)},
                      FormulaCase{"UnderflowIsNoError", "0.1^400", {}, is(0)},
                      FormulaCase{"ExponentBeyond64Bits", "1^(2^63)", {}, calculationErrorAt(8)},
                      FormulaCase{"IntegralExponentBeyond32Bits", "1^(2^40)", {}, is(1)},
                      FormulaCase{"ZeroToHugeExponent", "0^(2^40)", {}, is(0)},
                      FormulaCase{"NegativeToHugeExponent", "(-1)^(2^40)", {}, calculationErrorAt(11)},
                      FormulaCase{"MinusOneToLowest32BitExponent", "(-1)^(-2147483648)", {}, is(1)},
                      FormulaCase{"MinusTwoToLowest32BitExponent", "(-2)^(-2147483648)", {}, is(0)},
                      FormulaCase{
                          "MinusOneJustBelow32Bits", "(-1)^(-2147483649)", {}, calculationErrorAt(18)},
                      FormulaCase{"MinusOneToHighest32BitExponent", "(-1)^2147483647", {}, is(-1)},
                      FormulaCase{"MinusOneJustAbove32Bits", "(-1)^2147483648", {}, calculationErrorAt(15)}),
    caseName);

INSTANTIATE_TEST_SUITE_P(
    Functions, FormulaTable,
    ::testing::Values(
        FormulaCase{"Cos", "cos(0)", {}, is(1)}, FormulaCase{"Sin", "sin(pi/2)", {}, is(1)},
        FormulaCase{"SinBeyondTwoTo63", "sin(2^63)", {}, is(0)},
        FormulaCase{"CosBeyondTwoTo63", "cos(-2^64)", {}, is(0)},
        FormulaCase{"Tg", "tg(pi/4)", {}, near(1, 1e-15)},
        FormulaCase{"TgBeyondTwoTo63", "tg(2^63)", {}, calculationErrorAt(8)},
        FormulaCase{"Ctg", "ctg(pi/4)", {}, near(1, 1e-15)},
        FormulaCase{"CtgOfZero", "ctg(0)", {}, calculationErrorAt(6)},
        FormulaCase{"Arccos", "arccos(-1)", {}, is(kPi)},
        FormulaCase{"ArccosOutOfRange", "arccos(1.5)", {}, calculationErrorAt(11)},
        FormulaCase{"Arcsin", "arcsin(1)", {}, is(kPi / 2)},
        FormulaCase{"ArcsinOutOfRange", "arcsin(-1.01)", {}, calculationErrorAt(13)},
        FormulaCase{"Arctg", "arctg(1)", {}, is(kPi / 4)},
        FormulaCase{"ArcctgRangeIsZeroToPi", "arcctg(-1)", {}, near(3 * kPi / 4, 1e-15)},
        FormulaCase{"AtanOrdinateFirst", "atan(1, 0)", {}, is(kPi / 2)},
        FormulaCase{"AtanThirdQuadrant", "atan(-1, -1)", {}, near(-3 * kPi / 4, 1e-15)},
        FormulaCase{"Ch", "ch(0)", {}, is(1)},
        FormulaCase{"ChOverflow", "ch(800)", {}, calculationErrorAt(7)},
        FormulaCase{"Sh", "sh(1)", {}, near(std::sinh(1.0), 1e-15)},
        FormulaCase{"ShOfLargeNegative", "sh(-800)", {}, calculationErrorAt(8)},
        FormulaCase{"Th", "th(0.5)", {}, near(std::tanh(0.5), 1e-16)},
        FormulaCase{"ThOfLargeNegative", "th(-400)", {}, is(-1)},
        FormulaCase{"ThHeldExponentOverflows", "th(400)", {}, calculationErrorAt(7)},
        FormulaCase{"Cth", "cth(1)", {}, near(1 / std::tanh(1.0), 1e-15)},
        FormulaCase{"CthOfZero", "cth(0)", {}, calculationErrorAt(6)},
        FormulaCase{"Arcch", "arcch(1)", {}, is(0)},
        FormulaCase{"ArcchBelowOne", "arcch(0.5)", {}, calculationErrorAt(10)},
        FormulaCase{"Arcsh", "arcsh(1)", {}, nearestWhereExtended(std::asinh(1.0))},
        FormulaCase{"Arcth", "arcth(0.5)", {}, nearestWhereExtended(std::atanh(0.5))},
        FormulaCase{"ArcthOfOne", "arcth(1)", {}, calculationErrorAt(8)},
        FormulaCase{"Arccth", "arccth(2)", {}, nearestWhereExtended(std::atanh(0.5))},
        FormulaCase{"ArccthInsideUnitInterval", "arccth(0.5)", {}, calculationErrorAt(11)},
        FormulaCase{"LogBaseFirst", "log(2, 8)", {}, is(3)},
        FormulaCase{"LogToBaseOne", "log(1, 8)", {}, calculationErrorAt(9)},
        FormulaCase{"LogToBaseZero", "log(0, 8)", {}, calculationErrorAt(9)},
        FormulaCase{"LogOfNegative", "log(2, -8)", {}, calculationErrorAt(10)},
        FormulaCase{"Lg", "lg(100)", {}, is(2)}, FormulaCase{"LgOfZero", "lg(0)", {}, calculationErrorAt(5)},
        FormulaCase{"Ln", "ln(e)", {}, nearestWhereExtended(1)},
        FormulaCase{"LnOfNegative", "ln(-1)", {}, calculationErrorAt(6)},
        FormulaCase{"Exp", "exp(1)", {}, is(std::numbers::e)},
        FormulaCase{"ExpUnderflowIsNoError", "exp(-800)", {}, is(0)},
        FormulaCase{"ExpOverflow", "exp(710)", {}, calculationErrorAt(8)},
        FormulaCase{"Sqr", "sqr(-3)", {}, is(9)},
        FormulaCase{"SqrOverflow", "sqr(1e200)", {}, calculationErrorAt(10)},
        FormulaCase{"Sqrt", "sqrt(16)", {}, is(4)},
        FormulaCase{"SqrtOfNegative", "sqrt(-1)+5", {}, calculationErrorAt(8)},
        FormulaCase{"Abs", "abs(-2.5)", {}, is(2.5)}, FormulaCase{"SignOfNegative", "sign(-3)", {}, is(-1)},
        FormulaCase{"SignOfPositive", "sign(0.1)", {}, is(1)},
        FormulaCase{"SignOfZero", "sign(0)", {}, is(0)},
        FormulaCase{"RoundTiesToEven", "round(2.5)", {}, is(2)},
        FormulaCase{"RoundTiesUp", "round(3.5)", {}, is(4)},
        FormulaCase{"RoundNegativeTie", "round(-2.5)", {}, is(-2)},
        FormulaCase{"RoundToStep", "round(7.25, 0.5)", {}, is(7)},
        FormulaCase{"RoundToZeroStep", "round(1, 0)", {}, calculationErrorAt(11)},
        FormulaCase{"RoundBeyond64Bits", "round(2^63)", {}, calculationErrorAt(11)},
        FormulaCase{"Frac", "frac(-2.75)", {}, is(-0.75)},
        FormulaCase{"FracToStep", "frac(7.5, 2)", {}, is(1.5)},
        FormulaCase{"FracOfHugeValue", "frac(1e300)", {}, is(0)},
        FormulaCase{"Trunc", "trunc(-2.7)", {}, is(-2)},
        FormulaCase{"TruncToStep", "trunc(7.5, 2)", {}, is(6)},
        FormulaCase{"TruncBeyond64Bits", "trunc(-1e19)", {}, calculationErrorAt(12)},
        FormulaCase{"MinOfOne", "min(3)", {}, is(3)}, FormulaCase{"MaxOfThree", "max(1, 5, 2)", {}, is(5)},
        FormulaCase{"MinOfMany", "min(4, -1, 3, 0)", {}, is(-1)},
        FormulaCase{"NestedCalls", "max(sqrt(16), min(2, 3) * 3)", {}, is(6)},
        FormulaCase{"AtanWithOneArgument", "atan(1)", {}, syntaxErrorAt(7)},
        FormulaCase{"LogWithOneArgument", "log(2)", {}, syntaxErrorAt(6)},
        FormulaCase{"SinWithTwoArguments", "sin(1,2)", {}, syntaxErrorAt(6)},
        FormulaCase{"RoundWithThreeArguments", "round(1,2,3)", {}, syntaxErrorAt(10)},
        FormulaCase{"MissingClosingParenthesisOfCall", "sin(1", {}, syntaxErrorAt(5)},
        FormulaCase{"CallWithoutArguments", "min()", {}, syntaxErrorAt(5)}),
    caseName);

INSTANTIATE_TEST_SUITE_P(
    Range, FormulaTable,
    ::testing::Values(FormulaCase{"DivisionByZero", "1/0", {}, calculationErrorAt(3)},
                      FormulaCase{"ZeroByZero", "0/0", {}, calculationErrorAt(3)},
                      FormulaCase{"ErrorSurfacesAfterNextToken", "5/0+1", {}, calculationErrorAt(4)},
                      FormulaCase{"ProductOverflow", "1e308*10", {}, calculationErrorAt(8)},
                      FormulaCase{"SumOverflow", "-1e308-1e308", {}, calculationErrorAt(12)},
                      FormulaCase{"ProductUnderflowIsNoError", "1e-300*1e-300", {}, is(0)},
                      FormulaCase{"LiteralBeyondDoubleRange", "1e400 + 1", {}, calculationErrorAt(5)},
                      FormulaCase{"ZeroMantissaWithHugeExponent", "0e400", {}, is(0)},
                      FormulaCase{"ArgumentBeyondDoubleRange", "%1 * 0", {"1e999"}, calculationErrorAt(5)}),
    caseName);

// The angle factor: trigonometric functions take degrees, inverse ones give degrees.
TEST(FormulaDegrees, TrigonometryWorksInDegrees) {
    const struct {
        const char* formula;
        Expected expected;
    } cases[] = {
        {"sin(90)", is(1)},
        {"cos(180)", is(-1)},
        {"tg(45)", near(1, 1e-15)},
        {"atan(1, 0)", is(90)},
        {"arctg(1)", is(45)},
        {"arcctg(0)", is(90)},
        {"arccos(0.5)", near(60, 1e-13)},
        {"arcsin(2)", calculationErrorAt(9)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.formula);
        expectOutcome(evaluate(c.formula, {}, AngleUnit::Degrees), c.expected);
    }
}

} // namespace
} // namespace gasline::testing
