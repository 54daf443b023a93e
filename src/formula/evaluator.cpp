#include "formula/evaluator.h"

#include "formula/number_text.h"
#include "formula/scanner.h"

#include <cmath>

namespace gasline {
namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kE = 2.718281828459045;

BinaryOperator sumOperatorOf(const Token& t) {
    if (t.kind == TokenKind::Operator) {
        if (t.symbol == '+') {
            return BinaryOperator::Add;
        }
        if (t.symbol == '-') {
            return BinaryOperator::Subtract;
        }
    }
    return BinaryOperator::None;
}

BinaryOperator termOperatorOf(const Token& t) {
    if (t.kind == TokenKind::Operator) {
        if (t.symbol == '*') {
            return BinaryOperator::Multiply;
        }
        if (t.symbol == '/') {
            return BinaryOperator::Divide;
        }
    } else if (t.kind == TokenKind::Name) {
        if (t.name.kind == NameKind::Div) {
            return BinaryOperator::IntegerDivide;
        }
        if (t.name.kind == NameKind::Mod) {
            return BinaryOperator::Modulo;
        }
    }
    return BinaryOperator::None;
}

} // namespace

// One evaluation: the scanner, and this evaluation's share of the frame stack and of the
// argument cache. Frames and cache entries are addressed by index, never held across an
// argument read, because a read may start another evaluation that grows the vectors.
class Evaluator::Run {
public:
    Run(Evaluator& evaluator, ArgumentSource& arguments)
        : evaluator_(evaluator), arguments_(arguments), scanner_(evaluator.text_->c_str()),
          frameBase_(evaluator.frames_.size()), cacheBase_(evaluator.cache_.size()) {
        ++evaluator_.running_;
        evaluator_.cache_.resize(cacheBase_ + static_cast<std::size_t>(evaluator_.settings_.argCount));
    }
    ~Run() {
        evaluator_.frames_.resize(frameBase_);
        evaluator_.cache_.resize(cacheBase_);
        if (--evaluator_.running_ == 0) {
            evaluator_.retiredTexts_.clear();
        }
    }
    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;

    std::optional<double> execute();
    const FormulaError& failure() const { return failure_; }

private:
    enum class Step {
        Operand, // an operand is due next
        Value,   // an operand's value is ready
        Done,
        Failed,
    };

    Step operand(double& value);
    Step name(double& value);
    Step argumentReference(double& value);
    Step plainArgument(int k, double& value);
    Step complete(double& value);
    Step close(double& value);
    Step closeFunctionArgument(double& value);
    Step element(int k, double index, double& value);
    Step matrixElement(int k, double row, double column, double& value);
    Step call(int k, double x, double& value);
    Step number(const TData& datum, double& value);

    Step fail(FormulaErrorCode code) {
        failure_ = {code, scanner_.consumed()};
        return Step::Failed;
    }
    const Token& token() const { return scanner_.token(); }
    Frame& top() { return evaluator_.frames_.back(); }
    void open(Opened opened, int point = 0, FunctionId function = FunctionId::Cos) {
        Frame frame;
        frame.opened = opened;
        frame.point = point;
        frame.function = function;
        evaluator_.frames_.push_back(frame);
    }
    void closeFrame() { evaluator_.frames_.pop_back(); }

    Evaluator& evaluator_;
    ArgumentSource& arguments_;
    Scanner scanner_;
    std::size_t frameBase_;
    std::size_t cacheBase_;
    FormulaError failure_{FormulaErrorCode::Syntax, 0};
};

std::optional<double> Evaluator::Run::execute() {
    open(Opened::Formula);
    scanner_.next();
    double value = 0.0;
    for (;;) {
        Step step = operand(value);
        if (step == Step::Value) {
            step = complete(value);
        }
        if (step == Step::Done) {
            return value;
        }
        if (step == Step::Failed) {
            return std::nullopt;
        }
    }
}

// Signed: an optional sign, then a Primary. A Primary that opens a nesting leaves its sign
// in the frame below, to be applied when the nesting closes.
Evaluator::Run::Step Evaluator::Run::operand(double& value) {
    bool negate = false;
    if (token().isOperator('-') || token().isOperator('+')) {
        negate = token().symbol == '-';
        scanner_.next();
    }
    top().negate = negate;
    const Token& t = token();
    switch (t.kind) {
    case TokenKind::Delimiter:
        if (t.symbol == '%') {
            return argumentReference(value);
        }
        if (t.symbol == '(') {
            scanner_.next();
            open(Opened::Parenthesis);
            return Step::Operand;
        }
        break;
    case TokenKind::Integer:
    case TokenKind::Real:
    case TokenKind::Hexadecimal:
        if (!std::isfinite(t.value)) {
            return fail(FormulaErrorCode::Calculation); // a literal beyond the double range
        }
        value = t.value;
        scanner_.next();
        return Step::Value;
    case TokenKind::Name:
        return name(value);
    default:
        break;
    }
    return fail(FormulaErrorCode::Syntax);
}

Evaluator::Run::Step Evaluator::Run::name(double& value) {
    const NameMeaning meaning = token().name;
    switch (meaning.kind) {
    case NameKind::Pi:
        value = kPi;
        scanner_.next();
        return Step::Value;
    case NameKind::E:
        value = kE;
        scanner_.next();
        return Step::Value;
    case NameKind::Function:
        scanner_.next();
        if (!token().isDelimiter('(')) {
            return fail(FormulaErrorCode::Syntax);
        }
        scanner_.next();
        open(Opened::Function, 0, meaning.function);
        return Step::Operand;
    default:
        return fail(FormulaErrorCode::Syntax);
    }
}

Evaluator::Run::Step Evaluator::Run::argumentReference(double& value) {
    scanner_.next();
    if (token().kind != TokenKind::Integer || token().value > evaluator_.settings_.argCount) {
        return fail(FormulaErrorCode::Syntax);
    }
    const int k = static_cast<int>(token().value);
    scanner_.next();
    if (k == 0) {
        value = evaluator_.register_;
        return Step::Value;
    }
    if (token().isDelimiter('[')) {
        scanner_.next();
        open(Opened::Element, k);
        return Step::Operand;
    }
    if (token().isDelimiter('(')) {
        scanner_.next();
        open(Opened::PointCall, k);
        return Step::Operand;
    }
    return plainArgument(k, value);
}

Evaluator::Run::Step Evaluator::Run::plainArgument(int k, double& value) {
    const std::size_t slot = cacheBase_ + static_cast<std::size_t>(k - 1);
    if (!evaluator_.cache_[slot].read) {
        const TData datum = arguments_.read(k);
        if (const auto code = errorCodeOf(datum)) {
            return fail(*code <= 0 ? FormulaErrorCode::Syntax : FormulaErrorCode::Calculation);
        }
        double read = 0.0;
        if (number(datum, read) == Step::Failed) {
            return Step::Failed;
        }
        evaluator_.cache_[slot] = {read, true};
    }
    value = evaluator_.cache_[slot].value;
    return Step::Value;
}

// Integer and Real as they are, String by the number-text rule, any other kind 0.
Evaluator::Run::Step Evaluator::Run::number(const TData& datum, double& value) {
    value = datumToReal(datum);
    if (!std::isfinite(value)) {
        return fail(FormulaErrorCode::Calculation);
    }
    return Step::Value;
}

// Folds a ready operand into the levels of the current frame: power, then term, then sum.
// When no operator follows, the frame's expression is complete and the frame closes; its
// value is then an operand of the frame below, and folding goes on there.
Evaluator::Run::Step Evaluator::Run::complete(double& value) {
    for (;;) {
        Frame& f = top();
        if (f.negate) {
            value = -value;
            f.negate = false;
        }
        if (f.powerPending) {
            f.powerPending = false;
            const auto power = applyOperator(BinaryOperator::Power, f.base, value);
            if (!power) {
                return fail(FormulaErrorCode::Calculation);
            }
            value = *power;
        }
        if (token().isOperator('^')) {
            f.base = value;
            f.powerPending = true;
            scanner_.next();
            return Step::Operand;
        }
        if (f.termOperator != BinaryOperator::None) {
            const auto term = applyOperator(f.termOperator, f.term, value);
            if (!term) {
                return fail(FormulaErrorCode::Calculation);
            }
            value = *term;
            f.termOperator = BinaryOperator::None;
        }
        if (const BinaryOperator op = termOperatorOf(token()); op != BinaryOperator::None) {
            f.term = value;
            f.termOperator = op;
            scanner_.next();
            return Step::Operand;
        }
        if (f.sumOperator != BinaryOperator::None) {
            const auto sum = applyOperator(f.sumOperator, f.sum, value);
            if (!sum) {
                return fail(FormulaErrorCode::Calculation);
            }
            value = *sum;
            f.sumOperator = BinaryOperator::None;
        }
        if (const BinaryOperator op = sumOperatorOf(token()); op != BinaryOperator::None) {
            f.sum = value;
            f.sumOperator = op;
            scanner_.next();
            return Step::Operand;
        }
        const Step closed = close(value);
        if (closed != Step::Value) {
            return closed;
        }
    }
}

Evaluator::Run::Step Evaluator::Run::close(double& value) {
    Frame& f = top();
    switch (f.opened) {
    case Opened::Formula:
        if (token().kind != TokenKind::End) {
            return fail(FormulaErrorCode::Syntax);
        }
        if (evaluator_.settings_.integerResult && !nearestInt64(value)) {
            return fail(FormulaErrorCode::Calculation);
        }
        return Step::Done;
    case Opened::Parenthesis:
        if (!token().isDelimiter(')')) {
            return fail(FormulaErrorCode::Syntax);
        }
        closeFrame();
        scanner_.next();
        return Step::Value;
    case Opened::Function:
        return closeFunctionArgument(value);
    case Opened::Element: {
        if (token().isDelimiter(',')) {
            f.first = value;
            f.opened = Opened::MatrixColumn;
            scanner_.next();
            return Step::Operand;
        }
        if (!token().isDelimiter(']')) {
            return fail(FormulaErrorCode::Syntax);
        }
        const int k = f.point;
        closeFrame();
        return element(k, value, value);
    }
    case Opened::MatrixColumn: {
        if (!token().isDelimiter(']')) {
            return fail(FormulaErrorCode::Syntax);
        }
        const int k = f.point;
        const double row = f.first;
        closeFrame();
        return matrixElement(k, row, value, value);
    }
    case Opened::PointCall: {
        if (!token().isDelimiter(')')) {
            return fail(FormulaErrorCode::Syntax);
        }
        const int k = f.point;
        closeFrame();
        return call(k, value, value);
    }
    }
    return fail(FormulaErrorCode::Syntax);
}

Evaluator::Run::Step Evaluator::Run::closeFunctionArgument(double& value) {
    Frame& f = top();
    const FunctionArity arity = arityOf(f.function);
    const int count = ++f.arguments;
    const double angleFactor = evaluator_.settings_.angleFactor;
    if (token().isDelimiter(',')) {
        if (count >= arity.most) {
            return fail(FormulaErrorCode::Syntax);
        }
        if (count == 1) {
            f.first = value;
        } else { // min and max, folded as they go
            const auto folded = applyFunction(f.function, f.first, value, 2, angleFactor);
            if (!folded) {
                return fail(FormulaErrorCode::Calculation);
            }
            f.first = *folded;
        }
        scanner_.next();
        return Step::Operand;
    }
    if (!token().isDelimiter(')') || count < arity.fewest) {
        return fail(FormulaErrorCode::Syntax);
    }
    const auto result =
        applyFunction(f.function, count == 1 ? value : f.first, value, count == 1 ? 1 : 2, angleFactor);
    if (!result) {
        return fail(FormulaErrorCode::Calculation);
    }
    value = *result;
    closeFrame();
    scanner_.next();
    return Step::Value;
}

Evaluator::Run::Step Evaluator::Run::element(int k, double index, double& value) {
    const TData datum = arguments_.collection(k);
    if (datum.kind() != DataKind::Array || !datum.arrayValue()) {
        return fail(FormulaErrorCode::Calculation);
    }
    const std::optional<TData> answer = datum.arrayValue()->element(TData::real(index));
    if (!answer || number(*answer, value) == Step::Failed) {
        return fail(FormulaErrorCode::Calculation);
    }
    scanner_.next();
    return Step::Value;
}

Evaluator::Run::Step Evaluator::Run::matrixElement(int k, double row, double column, double& value) {
    const auto r = nearestInt64(row);
    const auto c = nearestInt64(column);
    if (!r || !c) {
        return fail(FormulaErrorCode::Calculation);
    }
    const TData datum = arguments_.collection(k);
    if (datum.kind() != DataKind::Matrix || !datum.matrixValue()) {
        return fail(FormulaErrorCode::Calculation);
    }
    const TData answer = datum.matrixValue()->element(*r, *c);
    if (answer.kind() == DataKind::Null || number(answer, value) == Step::Failed) {
        return fail(FormulaErrorCode::Calculation);
    }
    scanner_.next();
    return Step::Value;
}

Evaluator::Run::Step Evaluator::Run::call(int k, double x, double& value) {
    const TData answer = arguments_.readWith(k, x);
    if (answer.kind() == DataKind::Null || number(answer, value) == Step::Failed) {
        return fail(FormulaErrorCode::Calculation);
    }
    scanner_.next();
    return Step::Value;
}

Evaluator::Evaluator(Settings settings)
    : settings_(settings), text_(std::make_unique<std::string>(1, kEndMarker)),
      register_(settings.defaultResult) {
    if (settings_.argCount < 0) {
        settings_.argCount = 0;
    }
}

bool Evaluator::setText(std::string_view singleByte) {
    if (singleByte.size() > kMaxFormulaLength) {
        return false;
    }
    auto text = std::make_unique<std::string>();
    text->reserve(singleByte.size() + 1);
    text->append(singleByte);
    *text += kEndMarker;
    if (running_ > 0) {
        retiredTexts_.push_back(std::move(text_));
    }
    text_ = std::move(text);
    return true;
}

EvaluationResult Evaluator::evaluate(ArgumentSource& arguments) {
    if (error_) {
        register_ = settings_.defaultResult;
    }
    error_.reset();
    std::optional<double> value;
    {
        Run run(*this, arguments);
        value = run.execute();
        if (!value) {
            error_ = run.failure();
        }
    }
    if (value) {
        register_ = *value;
    }
    return {error_, register_};
}

} // namespace gasline
