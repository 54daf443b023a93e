#include "elements/numeric_edit.h"

#include <QTest>
#include <QWidget>
#include <cctype>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace gasline {
namespace {

// Collects what the field delivers, in order; every delivery must be a Real.
class Deliveries {
public:
    explicit Deliveries(NumericEdit& field) {
        QObject::connect(&field, &NumericEdit::valueChanged, &field, [this](const TData& datum) {
            EXPECT_EQ(datum.kind(), DataKind::Real);
            values.push_back(datum.realValue());
        });
    }
    std::vector<double> values;
};

void clearByKeyboard(NumericEdit& field) {
    QTest::keyClick(&field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&field, Qt::Key_Backspace);
}

struct TypingCase {
    const char* name;
    bool clearFirst;
    const char* typed;
    const char* expectedText;
    std::vector<double> expectedDeliveries;
    std::optional<double> expectedValue; // nothing: the field reads Null
};

// Starting from "250" with the caret at the end, as a field holds its start value.
const TypingCase kTypingCases[] = {
    {"comma is refused", false, ",", "250", {}, 250.0},
    {"comma inside a decimal cannot be typed", true, "0,325", "0325", {0, 3, 32, 325}, 325.0},
    {"letters other than e are refused", false, "xa", "250", {}, 250.0},
    {"exponent on its way stays without a value", true, "1e-", "1e-", {1}, std::nullopt},
    {"exponent completed", false, "e3", "250e3", {250000}, 250000.0},
    {"capital exponent letter", true, "2E3", "2E3", {2, 2000}, 2000.0},
    {"clearing delivers nothing", true, "", "", {}, std::nullopt},
    {"a lone minus stays", true, "-", "-", {}, std::nullopt},
    {"negative number", true, "-3", "-3", {-3}, -3.0},
    {"leading point", true, ".25", ".25", {0.2, 0.25}, 0.25},
    {"trailing point", true, "5.", "5.", {5, 5}, 5.0},
    {"blank before the exponent digits reads by the text rule",
     true,
     "1.5e 3",
     "1.5e 3",
     {1, 1, 1.5, 1.5},
     1.5},
    {"leading blank brings back the last number", true, " ", "250", {}, 250.0},
    {"exponent letter first brings back the last number", true, "e", "250", {}, 250.0},
    {"second point is refused", true, "1.2.", "1.2", {1, 1, 1.2}, 1.2},
};

class NumericEditTyping : public ::testing::TestWithParam<TypingCase> {};

TEST_P(NumericEditTyping, KeepsOnlyNumberTextAndDeliversOnlyNumbers) {
    const TypingCase& row = GetParam();
    NumericEdit field(QStringLiteral("250"));
    Deliveries delivered(field);
    if (row.clearFirst) {
        clearByKeyboard(field);
    }
    QTest::keyClicks(&field, QString::fromUtf8(row.typed));

    EXPECT_EQ(field.text(), QString::fromUtf8(row.expectedText));
    const std::vector<double>& values = delivered.values;
    ASSERT_EQ(values.size(), row.expectedDeliveries.size());
    for (std::size_t i = 0; i < values.size(); ++i) {
        EXPECT_DOUBLE_EQ(values[i], row.expectedDeliveries[i]) << "delivery " << i;
    }
    const TData value = field.value();
    if (row.expectedValue) {
        ASSERT_EQ(value.kind(), DataKind::Real);
        EXPECT_DOUBLE_EQ(value.realValue(), *row.expectedValue);
    } else {
        EXPECT_TRUE(value.isNull());
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, NumericEditTyping, ::testing::ValuesIn(kTypingCases),
                         [](const ::testing::TestParamInfo<TypingCase>& info) {
                             std::string name;
                             for (const char* c = info.param.name; *c != '\0'; ++c) {
                                 name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             }
                             return name;
                         });

TEST(NumericEdit, RefusedKeyLeavesTheCaretWhereTheLastNumberHadIt) {
    NumericEdit field(QStringLiteral("15"));
    QTest::keyClick(&field, Qt::Key_Home);
    QTest::keyClicks(&field, QStringLiteral("2"));
    ASSERT_EQ(field.text(), QStringLiteral("215"));
    ASSERT_EQ(field.cursorPosition(), 1);

    QTest::keyClicks(&field, QStringLiteral(","));
    EXPECT_EQ(field.text(), QStringLiteral("215"));
    EXPECT_EQ(field.cursorPosition(), 1);
}

TEST(NumericEdit, RefusedKeyAfterAnIncompleteTextBringsBackTheLastNumber) {
    NumericEdit field(QStringLiteral("7"));
    QTest::keyClicks(&field, QStringLiteral("e"));
    ASSERT_EQ(field.text(), QStringLiteral("7e"));
    QTest::keyClicks(&field, QStringLiteral("x"));
    EXPECT_EQ(field.text(), QStringLiteral("7"));
    EXPECT_EQ(field.cursorPosition(), 1);
}

TEST(NumericEdit, SettingFromADatumCountsAsAChangeAndKeepsTheCaret) {
    NumericEdit field(QStringLiteral("250"));
    field.setCursorPosition(1);
    Deliveries delivered(field);

    field.setFromDatum(TData::real(1144.5));
    EXPECT_EQ(field.text(), QStringLiteral("1144.5"));
    EXPECT_EQ(field.cursorPosition(), 1);
    field.setFromDatum(TData::integer(1144));
    field.setFromDatum(TData::integer(1144)); // the same text again is a change all the same
    EXPECT_EQ(delivered.values, (std::vector<double>{1144.5, 1144, 1144}));

    // A text that is no number is undone like a typed one.
    field.setFromDatum(TData::string("abc"));
    EXPECT_EQ(field.text(), QStringLiteral("1144"));
    // The empty datum writes the empty text, which waits for digits.
    field.setFromDatum(TData::null());
    EXPECT_EQ(field.text(), QString());
    EXPECT_TRUE(field.value().isNull());
    EXPECT_EQ(delivered.values.size(), 3u);
}

bool hintShown(const NumericEdit& field) {
    return field.hint() != nullptr && field.hint()->isVisible();
}

// The comma stays refused; what changes is that the refusal is said at the field, and said
// only until the user goes on.
TEST(NumericEdit, ARefusedCommaSaysAtTheFieldThatTheSeparatorIsThePoint) {
    QWidget form;
    auto* field = new NumericEdit(QStringLiteral("0.72"), &form);
    auto* other = new NumericEdit(QStringLiteral("1"), &form);
    other->move(0, 40);
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    field->setFocus();
    clearByKeyboard(*field);

    QTest::keyClicks(field, QStringLiteral("0"));
    EXPECT_FALSE(hintShown(*field));
    QTest::keyClicks(field, QStringLiteral(","));
    EXPECT_EQ(field->text(), QStringLiteral("0"));
    ASSERT_TRUE(hintShown(*field));
    EXPECT_EQ(field->hint()->text(), QStringLiteral("Десятичный разделитель — точка: 0.73"));
    EXPECT_EQ(field->hint()->accessibleName(), field->hint()->text());
    // Just below the field, where the user looks.
    EXPECT_EQ(field->hint()->pos(), field->mapToGlobal(QPoint(0, field->height())));
    EXPECT_FALSE(field->hint()->isActiveWindow()) << "the field keeps the keyboard";

    // Another refused key does not take the hint away; the next accepted one does.
    QTest::keyClicks(field, QStringLiteral("x"));
    EXPECT_TRUE(hintShown(*field));
    QTest::keyClicks(field, QStringLiteral("7"));
    EXPECT_FALSE(hintShown(*field));
    EXPECT_EQ(field->text(), QStringLiteral("07"));

    // Only a refused comma shows it: a refused letter says nothing.
    QTest::keyClicks(field, QStringLiteral("q"));
    EXPECT_FALSE(hintShown(*field));

    // Leaving the field leaves no hint floating behind.
    QTest::keyClicks(field, QStringLiteral(","));
    ASSERT_TRUE(hintShown(*field));
    other->setFocus();
    EXPECT_FALSE(hintShown(*field));
}

TEST(NumericEdit, WritesRealsByTheNumberTextRule) {
    NumericEdit field(QStringLiteral("0"));
    field.setFromDatum(TData::real(0.1 + 0.2));
    EXPECT_EQ(field.text(), QStringLiteral("0.3"));
    field.setFromDatum(TData::real(1e-7));
    EXPECT_EQ(field.text(), QStringLiteral("0.0000001"));
}

} // namespace
} // namespace gasline
