// The formula element: its events, its Value point, the result register read as "%0",
// the Integer result kind, formula replacement and the "String-Debug" message.
#include "formula/number_text.h"
#include "formula_cases.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace gasline::testing {
namespace {

class FormulaElement : public ::testing::Test {
protected:
    std::unique_ptr<MathParse> make(MathParse::Settings settings) {
        auto element = std::make_unique<MathParse>(std::move(settings), boxes_);
        element->onComputed([this](const TData& result) { computed_.push_back(result); });
        return element;
    }
    std::unique_ptr<MathParse> make(const std::string& formula, int argCount = 0) {
        return make(settingsOf(formula, argCount));
    }

    RecordingMessageBoxes boxes_;
    std::vector<TData> computed_;
    std::vector<TData> failed_;
};

TEST_F(FormulaElement, ComputedCarriesTheRealResult) {
    auto f = make("1 + 2");
    f->calculate();
    EXPECT_EQ(computed_, (std::vector<TData>{TData::real(3)}));
    EXPECT_EQ(f->value(), TData::real(3));
    EXPECT_FALSE(f->lastError().has_value());
}

TEST_F(FormulaElement, FailedCarriesTheCodeAndNoBoxIsShown) {
    auto f = make("1 +");
    f->onFailed([this](const TData& code) { failed_.push_back(code); });
    f->calculate();
    f->setFormulaText("1/0");
    f->calculate();
    EXPECT_EQ(failed_, (std::vector<TData>{TData::integer(0), TData::integer(1)}));
    EXPECT_TRUE(computed_.empty());
    EXPECT_TRUE(boxes_.boxes.empty());
}

TEST_F(FormulaElement, UnconnectedFailedShowsTheDebugMessageWithThePosition) {
    auto f = make("(1 + 2");
    f->calculate();
    f->setFormulaText("ln(0)");
    f->calculate();
    EXPECT_EQ(boxes_.boxes,
              (std::vector<RecordedBox>{
                  {"Ошибка синтаксиса в элементе MathParser\r\nОбнаружена в позиции 6", "String-Debug"},
                  {"Ошибка вычисления в элементе MathParser\r\nОбнаружена в позиции 5", "String-Debug"}}));
}

TEST_F(FormulaElement, ValueYieldsTheErrorDatumAfterAFailure) {
    auto f = make("%1 + 1", 1);
    f->onFailed([](const TData&) {});
    f->connectArgument(1, [](const TData&) { return TData::string("1"); });
    f->calculate();
    ASSERT_EQ(f->value(), TData::real(2));
    for (const auto& [formula, code] : {std::pair{"1 +", 0}, std::pair{"1/0", 1}}) {
        SCOPED_TRACE(formula);
        f->setFormulaText(formula);
        f->calculate();
        const TData value = f->value();
        EXPECT_EQ(value.kind(), DataKind::Null);
        EXPECT_EQ(value.text(), "MathParse Exception");
        EXPECT_EQ(value.integerValue(), code);
    }
    f->setFormulaText("5");
    f->calculate();
    EXPECT_EQ(f->value(), TData::real(5));
}

// A second element reading the failed element's Value fails with the same error class.
TEST_F(FormulaElement, ReaderOfAFailedValueFailsAlike) {
    auto source = make("1 +");
    source->onFailed([](const TData&) {});
    auto reader = make("%1 * 2", 1);
    reader->onFailed([this](const TData& code) { failed_.push_back(code); });
    reader->connectArgument(1, source->valuePoint());
    for (const char* formula : {"1 +", "sqrt(-1)"}) {
        source->setFormulaText(formula);
        source->calculate();
        reader->calculate();
    }
    EXPECT_EQ(failed_, (std::vector<TData>{TData::integer(0), TData::integer(1)}));
}

TEST_F(FormulaElement, ValueBeforeAnyEvaluationIsTheDefaultResult) {
    auto f = make({"1", 0, ResultKind::Real, 7.5, AngleUnit::Radians});
    EXPECT_EQ(f->value(), TData::real(7.5));
}

// "%0" reads the result register: the previous result after a success, the default result
// before the first evaluation and after a failure.
TEST_F(FormulaElement, RegisterReferenceCountsAndResetsAfterAFailure) {
    auto f = make({"%0 + 1", 0, ResultKind::Real, 10, AngleUnit::Radians});
    f->onFailed([](const TData&) {});
    f->calculate();
    f->calculate();
    f->setFormulaText("%0 / 0");
    f->calculate();
    EXPECT_EQ(f->value().kind(), DataKind::Null);
    f->setFormulaText("%0 + 1");
    f->calculate();
    EXPECT_EQ(computed_, (std::vector<TData>{TData::real(11), TData::real(12), TData::real(11)}));
}

TEST_F(FormulaElement, IntegerResultRoundsTiesToEvenAndKeepsLow32Bits) {
    const struct {
        const char* formula;
        std::int32_t expected;
    } cases[] = {
        {"2.5", 2}, {"3.5", 4}, {"-2.5", -2}, {"2^32 + 5", 5}, {"2^31", -2147483647 - 1}, {"-0.4", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.formula);
        auto f = make({c.formula, 0, ResultKind::Integer, 0, AngleUnit::Radians});
        f->calculate();
        EXPECT_EQ(computed_.back(), TData::integer(c.expected));
        EXPECT_EQ(f->value(), TData::integer(c.expected));
    }
}

TEST_F(FormulaElement, IntegerResultBeyond64BitsIsACalculationError) {
    auto f = make({"2^63", 0, ResultKind::Integer, 0, AngleUnit::Radians});
    f->onFailed([this](const TData& code) { failed_.push_back(code); });
    f->calculate();
    EXPECT_EQ(failed_, (std::vector<TData>{TData::integer(1)}));
    EXPECT_EQ(*f->lastError(), (FormulaError{FormulaErrorCode::Calculation, 4}));
    EXPECT_TRUE(computed_.empty());
}

TEST_F(FormulaElement, SetFormulaTakesOnlyText) {
    auto f = make("1");
    EXPECT_EQ(f->setFormula(TData::integer(2)), SetFormulaResult::NotAString);
    EXPECT_EQ(f->setFormula(TData::real(2)), SetFormulaResult::NotAString);
    EXPECT_EQ(f->formula(), "1");
    EXPECT_EQ(f->setFormula(TData::string("6 * 7")), SetFormulaResult::Accepted);
    EXPECT_EQ(f->formula(), "6 * 7");
    f->calculate();
    EXPECT_EQ(computed_.back(), TData::real(42));
}

// The limit counts single-byte characters: 32 766 Cyrillic letters take twice as many
// bytes in UTF-8 and are still accepted.
TEST_F(FormulaElement, TooLongFormulaIsRefusedAndTheOldOneStays) {
    auto f = make("2");
    f->onFailed([this](const TData& code) { failed_.push_back(code); });
    std::string longest(kMaxFormulaLength - 1, ' ');
    longest += '1';
    EXPECT_EQ(f->setFormulaText(longest + "1"), SetFormulaResult::TooLong);
    EXPECT_EQ(f->setFormula(TData::string(longest + " ")), SetFormulaResult::TooLong);
    EXPECT_EQ(f->formula(), "2");
    f->calculate();
    EXPECT_EQ(computed_.back(), TData::real(2));

    EXPECT_EQ(f->setFormulaText(longest), SetFormulaResult::Accepted);
    f->calculate();
    EXPECT_EQ(computed_.back(), TData::real(1));

    std::string cyrillic;
    for (std::size_t i = 0; i < kMaxFormulaLength; ++i) {
        cyrillic += "я";
    }
    EXPECT_EQ(f->setFormulaText(cyrillic), SetFormulaResult::Accepted);
    f->calculate();
    EXPECT_EQ(*f->lastError(), (FormulaError{FormulaErrorCode::Syntax, static_cast<int>(kMaxFormulaLength)}));
}

TEST_F(FormulaElement, ConnectingAnArgumentOutsideTheRangeChangesNothing) {
    auto f = make("%1 + 1", 1);
    f->connectArgument(0, [](const TData&) { return TData::real(100); });
    f->connectArgument(2, [](const TData&) { return TData::real(100); });
    f->calculate(TData::real(1));
    EXPECT_EQ(computed_.back(), TData::real(2));
}

// An argument read may run anything, this very element included. The evaluation under way
// keeps scanning its own text; a formula set meanwhile counts from the next Calculate.
TEST_F(FormulaElement, ArgumentReadMayRunTheSameElementAgain) {
    auto f = make("%1 * 10 + %2", 2);
    int depth = 0;
    f->connectArgument(1, [&](const TData&) {
        if (++depth == 1) {
            f->setFormulaText("%2 + 1000");
            f->calculate();
        }
        return TData::real(1);
    });
    f->connectArgument(2, [](const TData&) { return TData::real(2); });
    f->calculate();
    f->calculate();
    EXPECT_EQ(computed_, (std::vector<TData>{TData::real(1002), TData::real(12), TData::real(1002)}));
}

// The run that finishes last decides what the element reports: an outer run that succeeds
// after an inner run of the same element failed hands on its own result, and its Value is
// that result, not the inner error; an outer failure after an inner success stays a failure.
TEST_F(FormulaElement, OuterRunReportsItsOwnOutcomeAfterAnInnerRun) {
    const struct {
        const char* name;
        const char* outer;
        const char* inner;
        std::vector<TData> computed;
        std::vector<TData> failed;
        TData value;
    } rows[] = {
        {"inner fails, outer succeeds",
         "%1 + 5",
         "1 / 0",
         {TData::real(6)},
         {TData::integer(1)},
         TData::real(6)},
        {"inner succeeds, outer fails", "%1 / 0", "7", {TData::real(7)}, {TData::integer(1)}, errorDatum(1)},
        {"both fail", "%1 +", "1 / 0", {}, {TData::integer(1), TData::integer(0)}, errorDatum(0)},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        computed_.clear();
        failed_.clear();
        auto f = make(row.outer, 1);
        f->onFailed([this](const TData& code) { failed_.push_back(code); });
        bool inner = false;
        f->connectArgument(1, [&](const TData&) {
            if (!inner) {
                inner = true;
                const std::string outer = f->formula();
                f->setFormulaText(row.inner);
                f->calculate();
                f->setFormulaText(outer);
            }
            return TData::real(1);
        });
        f->calculate();
        EXPECT_EQ(computed_, row.computed);
        EXPECT_EQ(failed_, row.failed);
        EXPECT_EQ(f->value(), row.value);
        EXPECT_EQ(f->lastError().has_value(), row.value.kind() == DataKind::Null);
    }
}

} // namespace
} // namespace gasline::testing
