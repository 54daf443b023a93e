// Any bytes as a formula with arguments of any kind, and as text read by the number-text
// rules and the field grammar: a value or an error, never a crash, a hang or undefined
// behaviour, and the results keep the rules' own promises.
//
// Input: one byte of settings (bits 0-2 the number of argument points, bit 3 degrees,
// bit 4 Integer results, bit 5 points left unconnected, bit 6 calls "%k(x)" answered with
// Null), then the formula text, then the argument texts, all separated by zero bytes. An
// argument text is handed over as a String datum unless its first byte names another kind
// (see datumFor) or an action of the point (see PointAction).
#include "formula/formula_error.h"
#include "formula/math_parse.h"
#include "formula/number_text.h"
#include "shared/cp1251.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace gasline;

void check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

class CountingBoxes : public MessageBoxes {
public:
    void show(const std::string&, const std::string&) override { ++shown; }
    int shown = 0;
};

class TextArray : public ArrayValue {
public:
    explicit TextArray(std::string text) : text_(std::move(text)) {}
    std::optional<TData> element(const TData& index) const override {
        const double i = index.realValue();
        if (!(i >= 0 && i < static_cast<double>(text_.size()))) {
            return std::nullopt;
        }
        return TData::integer(static_cast<unsigned char>(text_[static_cast<std::size_t>(i)]));
    }

private:
    std::string text_;
};

class TextMatrix : public MatrixValue {
public:
    explicit TextMatrix(std::string text) : text_(std::move(text)) {}
    TData element(std::int64_t row, std::int64_t column) const override {
        if (row < 0 || column < 0 || row > 64 || column > 64 || text_.empty()) {
            return {};
        }
        return TData::string(text_.substr(static_cast<std::size_t>(row * 7 + column) % text_.size()));
    }

private:
    std::string text_;
};

// 'a' array, 'm' matrix, 'e' error datum with the code in the next byte, 'n' Null,
// 'b' Break, 'i' Integer, 'r' Real read by rule B; anything else a String.
TData datumFor(std::string_view text) {
    const std::string rest(text.empty() ? std::string_view{} : text.substr(1));
    switch (text.empty() ? '\0' : text.front()) {
    case 'a':
        return TData::array(std::make_shared<TextArray>(rest));
    case 'm':
        return TData::matrix(std::make_shared<TextMatrix>(rest));
    case 'e':
        return errorDatum(rest.empty() ? 0 : static_cast<signed char>(rest.front()));
    case 'n':
        return TData::null();
    case 'b':
        return TData::breakValue();
    case 'i':
        return TData::integer(textToInteger(rest));
    case 'r':
        return TData::real(textToReal(rest));
    default:
        return TData::string(std::string(text));
    }
}

void checkNumberText(std::string_view text) {
    const double value = textToReal(text);
    const FieldText field = classifyFieldText(text);
    check(field == FieldText::Valid || field == FieldText::Incomplete || field == FieldText::Invalid);
    textToInteger(text);
    const std::string written = realToText(value);
    check(!written.empty());
    // Rule A writes fifteen significant digits that rule B reads back closely.
    if (std::isfinite(value) && std::fabs(value) > 1e-100 && std::fabs(value) < 1e100) {
        const double back = textToReal(written);
        check(std::fabs(back - value) <= std::fabs(value) * 1e-12);
    }
}

void checkCodePage(std::string_view bytes) {
    check(cp1251::fromUtf8(cp1251::toUtf8(bytes)) == bytes);
    cp1251::fromUtf8(bytes);
}

// What an argument point does when it is read, besides answering: an argument text that
// starts with 'C' runs the same element's calculation again (at most two levels deep), one
// that starts with 'F' sets the element's formula to the rest of the text. Either then
// answers with the datum of the rest of the text.
enum class PointAction { None, CalculateAgain, SetFormula };

PointAction actionOf(std::string_view text) {
    if (text.empty()) {
        return PointAction::None;
    }
    return text.front() == 'C'   ? PointAction::CalculateAgain
           : text.front() == 'F' ? PointAction::SetFormula
                                 : PointAction::None;
}

void checkFormula(std::uint8_t settingsByte, const std::vector<std::string_view>& parts) {
    const int argCount = settingsByte & 7;
    MathParse::Settings settings;
    settings.argCount = argCount;
    settings.angleUnit = (settingsByte & 8) != 0 ? AngleUnit::Degrees : AngleUnit::Radians;
    settings.resultKind = (settingsByte & 16) != 0 ? ResultKind::Integer : ResultKind::Real;
    const bool unconnected = (settingsByte & 32) != 0;
    const bool callsAnswerNull = (settingsByte & 64) != 0;

    CountingBoxes boxes;
    MathParse element(settings, boxes);
    const std::size_t length = cp1251::fromUtf8(parts[0]).size();
    const SetFormulaResult set = element.setFormulaText(parts[0]);
    // The scan position is a signed 16-bit number: longer texts are refused, the rest taken.
    check((set == SetFormulaResult::TooLong) == (length > kMaxFormulaLength));
    if (set == SetFormulaResult::TooLong) {
        check(element.formula().empty());
        return;
    }
    std::vector<TData> arguments;
    for (std::size_t i = 1; i < parts.size(); ++i) {
        const std::string_view text = parts[i];
        arguments.push_back(datumFor(actionOf(text) == PointAction::None ? text : text.substr(1)));
    }
    // Every Calculate, the ones an argument read starts included, ends in one result or one
    // message.
    int calculations = 0;
    int depth = 0;
    for (int k = 1; k <= argCount && !unconnected; ++k) {
        if (static_cast<std::size_t>(k) > arguments.size()) {
            continue;
        }
        const std::string_view text = parts[static_cast<std::size_t>(k)];
        element.connectArgument(
            k, [&, datum = arguments[static_cast<std::size_t>(k - 1)], action = actionOf(text),
                rest = std::string(text.empty() ? text : text.substr(1))](const TData& request) {
                if (request.kind() == DataKind::Real) {
                    return callsAnswerNull ? TData::null() : TData::real(request.realValue() * 2);
                }
                if (action == PointAction::CalculateAgain && depth < 2) {
                    ++depth;
                    ++calculations;
                    element.calculate(datum);
                    --depth;
                } else if (action == PointAction::SetFormula) {
                    element.setFormulaText(rest);
                }
                return datum;
            });
    }
    // Unconnected points read the fallback datum and its chain: the arguments in order.
    TData fallback;
    for (auto it = arguments.rbegin(); it != arguments.rend(); ++it) {
        fallback = it == arguments.rbegin() ? *it : it->withNext(fallback);
    }

    int computed = 0;
    element.onComputed([&computed](const TData& result) {
        ++computed;
        check(result.kind() == DataKind::Real || result.kind() == DataKind::Integer);
        check(result.kind() != DataKind::Real || std::isfinite(result.realValue()));
    });
    for (int round = 1; round <= 2; ++round) {
        ++calculations;
        // The formula scanned is the one in place when this run starts; a read may replace it.
        const std::size_t scanned = cp1251::fromUtf8(element.formula()).size();
        element.calculate(fallback);
        check(computed + boxes.shown == calculations);
        if (const auto error = element.lastError()) {
            check(error->position >= 0 && static_cast<std::size_t>(error->position) <= scanned);
            check(errorCodeOf(element.value()) == static_cast<int>(error->code));
        } else {
            const TData value = element.value();
            check(value.kind() == DataKind::Real || value.kind() == DataKind::Integer);
        }
    }
    // A second element reading the first one's Value passes its error on.
    MathParse reader({"%1 + 0", 1, ResultKind::Real, 0.0, AngleUnit::Radians}, boxes);
    reader.connectArgument(1, element.valuePoint());
    reader.onFailed([](const TData&) {});
    reader.calculate();
    if (const auto error = element.lastError()) {
        check(reader.lastError().has_value() && reader.lastError()->code == error->code);
    } else {
        check(!reader.lastError().has_value());
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    checkNumberText(bytes);
    checkCodePage(bytes);
    if (size == 0) {
        return 0;
    }
    std::vector<std::string_view> parts;
    std::string_view rest = bytes.substr(1);
    for (;;) {
        const std::size_t zero = rest.find('\0');
        parts.push_back(rest.substr(0, zero));
        if (zero == std::string_view::npos || parts.size() > 8) {
            break;
        }
        rest = rest.substr(zero + 1);
    }
    checkFormula(data[0], parts);
    return 0;
}
