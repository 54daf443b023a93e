// How formulas reach their argument points: plain references read once per evaluation,
// the call, element and matrix forms read every time, unconnected points fall back on the
// datum that came with Calculate.
#include "formula_cases.h"

#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <vector>

namespace gasline::testing {
namespace {

// Records each index it is asked for, so a test can check what a formula passed. An index outside
// the stored values is refused.
class VectorArray : public ArrayValue {
public:
    explicit VectorArray(std::vector<double> values) : values_(std::move(values)) {}
    std::optional<TData> element(const TData& index) const override {
        // element is const, which is why indices is mutable.
        indices.push_back(index);
        const double i = index.realValue();
        if (i < 0 || i >= static_cast<double>(values_.size())) {
            return std::nullopt;
        }
        return TData::real(values_[static_cast<std::size_t>(i)]);
    }
    mutable std::vector<TData> indices;

private:
    std::vector<double> values_;
};

// Answers row * 10 + column, and Null outside 0..9.
class TableMatrix : public MatrixValue {
public:
    // For example, row 2 and column 4 give 24.
    TData element(std::int64_t row, std::int64_t column) const override {
        if (row < 0 || row > 9 || column < 0 || column > 9) {
            return {};
        }
        return TData::integer(static_cast<std::int32_t>(row * 10 + column));
    }
};

class FormulaArguments : public ::testing::Test {
protected:
    // Each call replaces the previous element. results_ and failures_ keep growing across calls,
    // so inside a loop an empty failures_ means that no case so far has failed.
    MathParse& element(const std::string& formula, int argCount) {
        element_ = std::make_unique<MathParse>(settingsOf(formula, argCount), boxes_);
        element_->onComputed([this](const TData& result) { results_.push_back(result); });
        element_->onFailed([this](const TData& code) { failures_.push_back(code.integerValue()); });
        return *element_;
    }
    // A point that answers `answer` and counts how often it was asked, and with what.
    DataPoint countingPoint(TData answer) {
        return [this, answer](const TData& request) {
            requests_.push_back(request);
            return answer;
        };
    }
    double lastResult() const { return results_.back().realValue(); }

    RecordingMessageBoxes boxes_;
    std::unique_ptr<MathParse> element_;
    std::vector<TData> results_;
    std::vector<int> failures_;
    std::vector<TData> requests_;
};

// With %1 = 2 the formula gives 2 + 2 * 2 = 6. The point is asked only once per evaluation, with a
// Null request, and it is asked again on the next calculate.
TEST_F(FormulaArguments, PlainReferenceIsReadOncePerEvaluation) {
    MathParse& f = element("%1 + %1 * %1", 1);
    f.connectArgument(1, countingPoint(TData::real(2)));
    f.calculate();
    EXPECT_EQ(lastResult(), 6);
    ASSERT_EQ(requests_.size(), 1u);
    EXPECT_TRUE(requests_[0].isNull());
    f.calculate();
    EXPECT_EQ(requests_.size(), 2u);
}

// 3 - 1 - 2 = 0. The points are read in the order they first appear in the text, not in the order
// of their numbers.
TEST_F(FormulaArguments, ArgumentsAreReadAtFirstUseInTextOrder) {
    MathParse& f = element("%3 - %1 - %2", 3);
    std::vector<int> order;
    for (int k = 1; k <= 3; ++k) {
        f.connectArgument(k, [&order, k](const TData&) {
            order.push_back(k);
            return TData::integer(k);
        });
    }
    f.calculate();
    EXPECT_EQ(lastResult(), 0);
    EXPECT_EQ(order, (std::vector<int>{3, 1, 2}));
}

// The text "0,325" gives 325, not 0.325. Null, arrays and channel requests all count as 0.
TEST_F(FormulaArguments, DataKindsBecomeNumbers) {
    const struct {
        const char* name;
        TData datum;
        double expected;
    } cases[] = {
        {"integer", TData::integer(-7), -7},
        {"real", TData::real(2.5), 2.5},
        {"text by the number-text rule", TData::string("0,325"), 325},
        {"null", TData::null(), 0},
        {"array", TData::array(std::make_shared<VectorArray>(std::vector<double>{1})), 0},
        {"channel request", TData::channelRequest(3), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MathParse& f = element("%1 + 1", 1);
        f.connectArgument(1, [datum = c.datum](const TData&) { return datum; });
        f.calculate();
        ASSERT_TRUE(failures_.empty());
        EXPECT_EQ(lastResult(), c.expected + 1);
    }
}

// The error datum of another formula element carries its error class on, whatever the
// surrounding formula; a code of 0 or less counts as a syntax error.
TEST_F(FormulaArguments, ErrorDatumPassesItsErrorOn) {
    const struct {
        int code;
        FormulaError expected;
    } cases[] = {
        {0, {FormulaErrorCode::Syntax, 9}},
        {-3, {FormulaErrorCode::Syntax, 9}},
        {1, {FormulaErrorCode::Calculation, 9}},
        {7, {FormulaErrorCode::Calculation, 9}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        MathParse& f = element("2 * %1 + 1", 1);
        f.connectArgument(1, [code = c.code](const TData&) { return errorDatum(code); });
        f.calculate();
        ASSERT_TRUE(f.lastError().has_value());
        EXPECT_EQ(*f.lastError(), c.expected);
    }
}

// Each %1(3) asks with Real 3 and gets 6. The bare %1 asks with Null and gets 100, so the sum is 6
// + 6 + 100 = 112. The call form is asked twice even with the same argument.
TEST_F(FormulaArguments, CallFormPassesTheValueAndIsNeverCached) {
    MathParse& f = element("%1(3) + %1(3) + %1", 1);
    f.connectArgument(1, [this](const TData& request) {
        requests_.push_back(request);
        return TData::real(request.kind() == DataKind::Real ? request.realValue() * 2 : 100);
    });
    f.calculate();
    EXPECT_EQ(lastResult(), 112);
    ASSERT_EQ(requests_.size(), 3u);
    EXPECT_EQ(requests_[0], TData::real(3));
    EXPECT_EQ(requests_[1], TData::real(3));
    EXPECT_TRUE(requests_[2].isNull());
}

// The call form does not fall back on the Calculate datum 40: it gives 0, so the result is 0 + 1 =
// 1.
TEST_F(FormulaArguments, CallFormOfUnconnectedPointGivesZero) {
    MathParse& f = element("%1(5) + 1", 1);
    f.calculate(TData::real(40));
    EXPECT_EQ(lastResult(), 1);
}

// Both a Null answer and an error datum fail with a calculation error at position 5, whatever the
// error datum's code.
TEST_F(FormulaArguments, CallFormAnsweredWithNullFails) {
    for (const TData& answer : {TData::null(), errorDatum(0)}) {
        MathParse& f = element("%1(5) + 1", 1);
        f.connectArgument(1, [answer](const TData&) { return answer; });
        f.calculate();
        ASSERT_TRUE(f.lastError().has_value());
        EXPECT_EQ(*f.lastError(), (FormulaError{FormulaErrorCode::Calculation, 5}));
    }
}

// The index expression 1 + 1 is evaluated first and handed over as Real 2, so the result is 30 -
// 10 = 20. The indices arrive in the order they are evaluated.
TEST_F(FormulaArguments, ElementAccessHandsTheIndexAsReal) {
    auto array = std::make_shared<VectorArray>(std::vector<double>{10, 20, 30});
    MathParse& f = element("%1[1 + 1] - %1[0]", 1);
    f.connectArgument(1, [array](const TData&) { return TData::array(array); });
    f.calculate();
    EXPECT_EQ(lastResult(), 20);
    EXPECT_EQ(array->indices, (std::vector<TData>{TData::real(2), TData::real(0)}));
}

// 2.5 rounds to 2 and 3.5 rounds to 4, so the element answers 24.
TEST_F(FormulaArguments, MatrixAccessRoundsIndicesTiesToEven) {
    MathParse& f = element("%1[2.5, 3.5]", 1);
    f.connectArgument(1, [](const TData&) { return TData::matrix(std::make_shared<TableMatrix>()); });
    f.calculate();
    EXPECT_EQ(lastResult(), 24);
}

// Each row gets a fresh element. An array with a two-index form, or a matrix with a one-index
// form, fails just as a plain number does.
TEST_F(FormulaArguments, FailedAccessesAreErrors) {
    const auto array = TData::array(std::make_shared<VectorArray>(std::vector<double>{1, 2}));
    const auto matrix = TData::matrix(std::make_shared<TableMatrix>());
    const struct {
        const char* formula;
        TData datum;
        FormulaError expected;
    } cases[] = {
        {"%1[5]", array, {FormulaErrorCode::Calculation, 5}},          // the array refuses
        {"%1[0]", TData::real(1), {FormulaErrorCode::Calculation, 5}}, // no array
        {"%1[0, 12]", matrix, {FormulaErrorCode::Calculation, 9}},     // the matrix answers Null
        {"%1[0, 1]", array, {FormulaErrorCode::Calculation, 8}},       // no matrix
        {"%1[0, 2^64]", matrix, {FormulaErrorCode::Calculation, 11}},  // index beyond 64 bits
        {"%1[0, 1", matrix, {FormulaErrorCode::Syntax, 7}},            // missing bracket
        {"%1[0)", array, {FormulaErrorCode::Syntax, 5}},
        {"%1(0]", array, {FormulaErrorCode::Syntax, 5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.formula);
        MathParse& f = element(c.formula, 1);
        f.connectArgument(1, [datum = c.datum](const TData&) { return datum; });
        f.calculate();
        ASSERT_TRUE(f.lastError().has_value());
        EXPECT_EQ(*f.lastError(), c.expected);
    }
}

// Unlike a plain reference, the element form does not read the Calculate datum, even when that
// datum is an array.
TEST_F(FormulaArguments, ElementAccessOfUnconnectedPointFails) {
    MathParse& f = element("%1[0]", 1);
    f.calculate(TData::array(std::make_shared<VectorArray>(std::vector<double>{1})));
    ASSERT_TRUE(f.lastError().has_value());
    EXPECT_EQ(f.lastError()->code, FormulaErrorCode::Calculation);
}

// %2 has no point, so it takes the Calculate datum 5: 3 * 5 = 15.
TEST_F(FormulaArguments, UnconnectedArgumentReadsTheCalculateDatum) {
    MathParse& f = element("%1 * %2", 2);
    f.connectArgument(1, [](const TData&) { return TData::real(3); });
    f.calculate(TData::real(5));
    EXPECT_EQ(lastResult(), 15);
}

// A Break answer sends the read to the Calculate datum, and the text "41" gives 41 + 1 = 42.
TEST_F(FormulaArguments, PointAnsweringBreakCountsAsUnconnected) {
    MathParse& f = element("%1 + 1", 1);
    f.connectArgument(1, [](const TData&) { return TData::breakValue(); });
    f.calculate(TData::string("41"));
    EXPECT_EQ(lastResult(), 42);
}

// Unconnected points share the datum: the first read takes it, the next the next value of
// its chain, then Null. The order is that of first use in the text.
TEST_F(FormulaArguments, UnconnectedArgumentsConsumeTheChainInOrderOfUse) {
    // %3 takes 5, %1 takes the chained 7, and %2 finds Null, which counts as 0: 500 + 70 + 0 =
    // 570. Without a chain, only %3 gets a value: 500.
    MathParse& f = element("%3 * 100 + %1 * 10 + %2", 3);
    f.calculate(TData::real(5).withNext(TData::integer(7)));
    EXPECT_EQ(lastResult(), 570);
    f.calculate(TData::real(5));
    EXPECT_EQ(lastResult(), 500);
}

// %0 with a bracket suffix is a syntax error at position 3.
TEST_F(FormulaArguments, RegisterReferenceTakesNoSuffix) {
    MathParse& f = element("%0[1]", 0);
    f.calculate();
    ASSERT_TRUE(f.lastError().has_value());
    EXPECT_EQ(*f.lastError(), (FormulaError{FormulaErrorCode::Syntax, 3}));
}

} // namespace
} // namespace gasline::testing
