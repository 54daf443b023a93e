#include "formula/math_parse.h"

#include "formula/evaluator.h"
#include "formula/number_text.h"
#include "shared/cp1251.h"

#include <algorithm>

namespace gasline {
namespace {

constexpr double kRadiansPerDegree = 0.017453292519943295;

constexpr const char* kSyntaxErrorMessage =
    "Ошибка синтаксиса в элементе MathParser\r\nОбнаружена в позиции ";
constexpr const char* kCalculationErrorMessage =
    "Ошибка вычисления в элементе MathParser\r\nОбнаружена в позиции ";
constexpr const char* kErrorTitle = "String-Debug";

const TData kPlainRead; // the request of a plain read

} // namespace

// The argument points as the evaluator reads them. A plain read that finds its point
// unconnected, or answered with Break, takes the fallback datum instead and moves it on
// along its chain; the datum read is then turned into a number.
class MathParse::Arguments final : public ArgumentSource {
public:
    explicit Arguments(MathParse& element) : element_(element) {}

    ArgumentNumber read(int k) override {
        const DataPoint& point = element_.arguments_[static_cast<std::size_t>(k - 1)];
        TData answer = point ? point(kPlainRead) : TData::breakValue();
        if (answer.isBreak()) {
            answer = element_.fallback_;
            element_.fallback_ = answer.next() ? *answer.next() : TData{};
        }
        if (answer.kind() == DataKind::Real) {
            return {answer.realValue()};
        }
        if (const auto code = errorCodeOf(answer)) {
            return {0.0, true, *code};
        }
        return {datumToReal(answer)};
    }

    TData readWith(int k, double x) override {
        const DataPoint& point = element_.arguments_[static_cast<std::size_t>(k - 1)];
        return point ? point(TData::real(x)) : TData::integer(0);
    }

    TData collection(int k) override {
        const DataPoint& point = element_.arguments_[static_cast<std::size_t>(k - 1)];
        return point ? point(kPlainRead) : TData::breakValue();
    }

private:
    MathParse& element_;
};

MathParse::MathParse(Settings settings, MessageBoxes& boxes)
    : settings_(std::move(settings)), boxes_(boxes),
      arguments_(static_cast<std::size_t>(std::max(0, settings_.argCount))),
      evaluator_(std::make_unique<Evaluator>(
          Evaluator::Settings{settings_.argCount, settings_.defaultResult,
                              settings_.angleUnit == AngleUnit::Degrees ? kRadiansPerDegree : 1.0,
                              settings_.resultKind == ResultKind::Integer})),
      argumentAccess_(std::make_unique<Arguments>(*this)) {
    const std::string initial = std::move(settings_.formula);
    settings_.formula.clear();
    setFormulaText(initial);
}

MathParse::~MathParse() = default;

void MathParse::calculate(const TData& datum) {
    fallback_ = datum;
    const EvaluationResult result = evaluator_->evaluate(*argumentAccess_);
    if (!result.error) {
        if (computed_) {
            computed_(resultDatum(result.value));
        }
        return;
    }
    const int code = static_cast<int>(result.error->code);
    if (failed_) {
        failed_(TData::integer(code));
        return;
    }
    const std::string message =
        result.error->code == FormulaErrorCode::Syntax ? kSyntaxErrorMessage : kCalculationErrorMessage;
    boxes_.show(message + std::to_string(result.error->position), kErrorTitle);
}

SetFormulaResult MathParse::setFormula(const TData& datum) {
    if (datum.kind() != DataKind::String) {
        return SetFormulaResult::NotAString;
    }
    return setFormulaText(datum.text());
}

SetFormulaResult MathParse::setFormulaText(std::string_view utf8) {
    if (!evaluator_->setText(cp1251::fromUtf8(utf8))) {
        return SetFormulaResult::TooLong;
    }
    settings_.formula = std::string(utf8);
    return SetFormulaResult::Accepted;
}

const std::string& MathParse::formula() const {
    return settings_.formula;
}

void MathParse::onComputed(EventPoint handler) {
    computed_ = std::move(handler);
}

void MathParse::onFailed(EventPoint handler) {
    failed_ = std::move(handler);
}

void MathParse::connectArgument(int k, DataPoint point) {
    if (k >= 1 && k <= static_cast<int>(arguments_.size())) {
        arguments_[static_cast<std::size_t>(k - 1)] = std::move(point);
    }
}

TData MathParse::value() const {
    if (const auto& error = evaluator_->lastError()) {
        return errorDatum(static_cast<int>(error->code));
    }
    return resultDatum(evaluator_->result());
}

DataPoint MathParse::valuePoint() const {
    return [this](const TData&) { return value(); };
}

std::optional<FormulaError> MathParse::lastError() const {
    return evaluator_->lastError();
}

TData MathParse::resultDatum(double value) const {
    if (settings_.resultKind == ResultKind::Integer) {
        return TData::integer(realToInteger(value));
    }
    return TData::real(value);
}

} // namespace gasline
