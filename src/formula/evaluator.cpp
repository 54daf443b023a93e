#include "formula/evaluator.h"

#include "formula/number_text.h"
#include "formula/scanner.h"

#include <cmath>

namespace gasline {
namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kE = 2.718281828459045;

bool isTermOperator(BinaryOperator op) {
    return op >= BinaryOperator::Multiply && op <= BinaryOperator::Modulo;
}

bool isSumOperator(BinaryOperator op) {
    return op == BinaryOperator::Add || op == BinaryOperator::Subtract;
}

} // namespace

// One evaluation: the scanner, the frames and the argument cache. The outermost evaluation
// uses the evaluator's frames and cache; one started by an argument read, while another is
// under way, gets its own, held outside the run: no pointer into the run ever reaches code
// the compiler cannot see, so it may keep the scan position and the current token in
// registers across the argument reads.
class Evaluator::Run {
public:
    struct NestedStorage {
        std::vector<Frame> frames;
        std::vector<CachedArgument> cache;
    };

    Run(Evaluator& evaluator, ArgumentSource& arguments, std::optional<NestedStorage>& nested)
        : evaluator_(evaluator), arguments_(arguments), scanner_(evaluator.text_->c_str()),
          argLimit_(evaluator.settings_.argCount), evaluation_(++evaluator.evaluations_) {
        if (evaluator_.running_++ == 0) {
            frameStorage_ = &evaluator_.frames_;
            cache_ = evaluator_.cache_.data();
        } else {
            nested.emplace();
            nested->frames.resize(kInitialFrames);
            frameStorage_ = &nested->frames;
            nested->cache.resize(evaluator.cache_.size());
            cache_ = nested->cache.data();
        }
        useFrameStorage(0);
    }
    ~Run() {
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
        Failed,
    };
    // Small enough to come back in registers.
    struct Outcome {
        Step step;
        double value = 0.0;
    };

    Outcome name(bool negate, BinaryOperator& following);
    Outcome argument(bool negate, BinaryOperator& following);
    Outcome plainArgument(int k);
    Outcome closeOther(double value);
    Outcome closeFunctionArgument(double value);
    Outcome element(int k, double index);
    Outcome matrixElement(int k, double row, double column);
    Outcome call(int k, double x);
    Outcome number(const TData& datum);

    Outcome fail(FormulaErrorCode code) {
        failure_ = {code, scanner_.consumed()};
        return {Step::Failed};
    }
    std::nullopt_t failed(FormulaErrorCode code) {
        fail(code);
        return std::nullopt;
    }
    // A ready value, and the operator after it read into `following`.
    Outcome valueThenOperator(double value, BinaryOperator& following) {
        following = scanner_.nextOperator();
        return {Step::Value, value};
    }
    const Token& token() const { return scanner_.token(); }
    // Makes the frame at `depth` the top one in the frame storage, which may have moved.
    void useFrameStorage(std::size_t depth) {
        top_ = frameStorage_->data() + depth;
        end_ = frameStorage_->data() + frameStorage_->size();
    }
    // The frame of the whole formula, at the bottom.
    void openFormula() { initialize(*top_, Opened::Formula, 0, FunctionId::Cos); }
    // Opens a nesting; `negate` is the sign written before it, kept in the frame below.
    void open(Opened opened, bool negate, int point = 0, FunctionId function = FunctionId::Cos) {
        top_->negate = negate;
        if (++top_ == end_) {
            const auto depth = static_cast<std::size_t>(top_ - frameStorage_->data());
            frameStorage_->resize(2 * depth);
            useFrameStorage(depth);
        }
        initialize(*top_, opened, point, function);
    }
    static void initialize(Frame& frame, Opened opened, int point, FunctionId function) {
        frame.arguments = 0;
        frame.point = point;
        frame.sumOperator = BinaryOperator::None;
        frame.termOperator = BinaryOperator::None;
        frame.powerPending = false;
        frame.opened = opened;
        frame.function = function;
    }
    // Closes the top nesting, never the formula's own. True when a minus sign stood before
    // it: its value, an operand of the frame below, is to be negated.
    bool closeFrame() {
        --top_;
        return top_->negate;
    }
    static Outcome withSign(bool negate, Outcome outcome) {
        if (negate) {
            outcome.value = -outcome.value;
        }
        return outcome;
    }
    Frame& top() { return *top_; }

    Evaluator& evaluator_;
    ArgumentSource& arguments_;
    Scanner scanner_;
    double argLimit_; // the highest argument number
    std::uint64_t evaluation_;
    std::vector<Frame>* frameStorage_;
    Frame* top_ = nullptr;
    Frame* end_ = nullptr;
    CachedArgument* cache_;
    FormulaError failure_{FormulaErrorCode::Syntax, 0};
};

// The grammar's recursion, Expression to Term to Power to Signed to Primary and back into
// Expression for every nesting, runs as a loop over an operand and the operators around it.
// Each frame holds the operands waiting at the three binary levels of the expression in
// one nesting; a ready operand is folded into them, tightest level first, until an
// operator asks for the next operand or the nesting closes and its value becomes an
// operand of the frame below. Tokens are read as operands or as operators, where each is
// due, so that what a token means is decided where it is read.
std::optional<double> Evaluator::Run::execute() {
    openFormula();
    for (;;) {
        // Signed: an optional sign, then a Primary. A Primary that opens a nesting leaves its
        // sign in the frame below, to be applied when the nesting closes.
        Scanner::Operand operand = scanner_.nextOperand();
        bool negate = false;
        if (operand == Scanner::Operand::Other && isSumOperator(token().op)) {
            negate = token().op == BinaryOperator::Subtract;
            operand = scanner_.nextOperand();
        }
        double value = 0.0;
        BinaryOperator op = BinaryOperator::None; // the operator after the operand
        if (operand == Scanner::Operand::OpenParenthesis) {
            open(Opened::Parenthesis, negate);
            continue;
        }
        if (operand == Scanner::Operand::Number) {
            value = token().value;
            if (!std::isfinite(value)) {
                return failed(FormulaErrorCode::Calculation); // a literal beyond the double range
            }
            op = scanner_.nextOperator();
        } else {
            const Outcome primary = operand == Scanner::Operand::Argument || token().is(TokenKind::Percent)
                                        ? argument(negate, op)
                                        : name(negate, op);
            if (primary.step == Step::Failed) {
                return std::nullopt;
            }
            if (primary.step == Step::Operand) {
                continue;
            }
            value = primary.value;
        }
        if (negate) {
            value = -value;
        }

        for (;;) {
            Frame* f = &top();
            if (f->powerPending) {
                f->powerPending = false;
                value = applyOperator(BinaryOperator::Power, f->base, value);
                if (!std::isfinite(value)) {
                    return failed(FormulaErrorCode::Calculation);
                }
            }
            if (op == BinaryOperator::Power) {
                f->base = value;
                f->powerPending = true;
                break;
            }
            if (f->termOperator != BinaryOperator::None) {
                value = applyOperator(f->termOperator, f->term, value);
                f->termOperator = BinaryOperator::None;
                if (!std::isfinite(value)) {
                    return failed(FormulaErrorCode::Calculation);
                }
            }
            if (isTermOperator(op)) {
                f->term = value;
                f->termOperator = op;
                break;
            }
            if (f->sumOperator != BinaryOperator::None) {
                value = applyOperator(f->sumOperator, f->sum, value);
                f->sumOperator = BinaryOperator::None;
                if (!std::isfinite(value)) {
                    return failed(FormulaErrorCode::Calculation);
                }
            }
            if (isSumOperator(op)) {
                f->sum = value;
                f->sumOperator = op;
                break;
            }
            // No operator follows: the expression of this nesting is complete.
            if (f->opened == Opened::Parenthesis) {
                if (!token().is(TokenKind::CloseParenthesis)) {
                    return failed(FormulaErrorCode::Syntax);
                }
                if (closeFrame()) {
                    value = -value;
                }
                op = scanner_.nextOperator();
                continue;
            }
            if (f->opened == Opened::Formula) {
                if (!token().is(TokenKind::End)) {
                    return failed(FormulaErrorCode::Syntax);
                }
                if (evaluator_.settings_.integerResult && !nearestInt64(value)) {
                    return failed(FormulaErrorCode::Calculation);
                }
                return value;
            }
            const Outcome closed = closeOther(value);
            if (closed.step == Step::Failed) {
                return std::nullopt;
            }
            if (closed.step == Step::Operand) {
                break;
            }
            value = closed.value;
            op = scanner_.nextOperator();
        }
    }
}

// The Primaries that are names: a constant or a function call; anything else where an
// operand is due is a syntax error.
Evaluator::Run::Outcome Evaluator::Run::name(bool negate, BinaryOperator& following) {
    if (!token().is(TokenKind::Name)) {
        return fail(FormulaErrorCode::Syntax);
    }
    const NameMeaning meaning = token().name;
    switch (meaning.kind) {
    case NameKind::Pi:
        return valueThenOperator(kPi, following);
    case NameKind::E:
        return valueThenOperator(kE, following);
    case NameKind::Function:
        scanner_.next();
        if (!token().is(TokenKind::OpenParenthesis)) {
            return fail(FormulaErrorCode::Syntax);
        }
        open(Opened::Function, negate, 0, meaning.function);
        return {Step::Operand};
    default:
        return fail(FormulaErrorCode::Syntax);
    }
}

// "%k", read as one token or as a '%' and the number after it, and what follows it: an
// element access, a call of the argument point, or else a plain read.
Evaluator::Run::Outcome Evaluator::Run::argument(bool negate, BinaryOperator& following) {
    if (token().is(TokenKind::Percent)) {
        scanner_.next();
        if (!token().is(TokenKind::Integer)) {
            return fail(FormulaErrorCode::Syntax);
        }
    }
    if (token().value > argLimit_) {
        return fail(FormulaErrorCode::Syntax);
    }
    const int k = static_cast<int>(token().value);
    following = scanner_.nextOperator();
    if (k == 0) {
        return {Step::Value, evaluator_.register_};
    }
    if (token().is(TokenKind::OpenBracket)) {
        open(Opened::Element, negate, k);
        return {Step::Operand};
    }
    if (token().is(TokenKind::OpenParenthesis)) {
        open(Opened::PointCall, negate, k);
        return {Step::Operand};
    }
    const CachedArgument& cached = cache_[k - 1];
    if (cached.evaluation == evaluation_) {
        return {Step::Value, cached.value};
    }
    return plainArgument(k);
}

// The first plain read of argument k in this evaluation.
Evaluator::Run::Outcome Evaluator::Run::plainArgument(int k) {
    const ArgumentNumber read = arguments_.read(k);
    if (read.isError) {
        return fail(read.errorCode <= 0 ? FormulaErrorCode::Syntax : FormulaErrorCode::Calculation);
    }
    if (!std::isfinite(read.value)) {
        return fail(FormulaErrorCode::Calculation);
    }
    cache_[k - 1] = {read.value, evaluation_};
    return {Step::Value, read.value};
}

// Integer and Real as they are, String by the number-text rule, any other kind 0.
Evaluator::Run::Outcome Evaluator::Run::number(const TData& datum) {
    const double value = datum.kind() == DataKind::Real ? datum.realValue() : datumToReal(datum);
    if (!std::isfinite(value)) {
        return fail(FormulaErrorCode::Calculation);
    }
    return {Step::Value, value};
}

// Closes a nesting other than a parenthesis: a function call, an element access or a call
// of an argument point.
Evaluator::Run::Outcome Evaluator::Run::closeOther(double value) {
    Frame& f = top();
    switch (f.opened) {
    case Opened::Function:
        return closeFunctionArgument(value);
    case Opened::Element: {
        if (token().is(TokenKind::Comma)) {
            f.first = value;
            f.opened = Opened::MatrixColumn;
            return {Step::Operand};
        }
        if (!token().is(TokenKind::CloseBracket)) {
            return fail(FormulaErrorCode::Syntax);
        }
        const int k = f.point;
        const bool negate = closeFrame();
        return withSign(negate, element(k, value));
    }
    case Opened::MatrixColumn: {
        if (!token().is(TokenKind::CloseBracket)) {
            return fail(FormulaErrorCode::Syntax);
        }
        const int k = f.point;
        const double row = f.first;
        const bool negate = closeFrame();
        return withSign(negate, matrixElement(k, row, value));
    }
    case Opened::PointCall: {
        if (!token().is(TokenKind::CloseParenthesis)) {
            return fail(FormulaErrorCode::Syntax);
        }
        const int k = f.point;
        const bool negate = closeFrame();
        return withSign(negate, call(k, value));
    }
    default:
        return fail(FormulaErrorCode::Syntax);
    }
}

Evaluator::Run::Outcome Evaluator::Run::closeFunctionArgument(double value) {
    Frame& f = top();
    const FunctionArity arity = arityOf(f.function);
    const int count = ++f.arguments;
    const double angleFactor = evaluator_.settings_.angleFactor;
    if (token().is(TokenKind::Comma)) {
        if (count >= arity.most) {
            return fail(FormulaErrorCode::Syntax);
        }
        // min and max fold their arguments as they go
        f.first = count == 1 ? value : applyFunction(f.function, f.first, value, 2, angleFactor);
        return {Step::Operand};
    }
    if (!token().is(TokenKind::CloseParenthesis) || count < arity.fewest) {
        return fail(FormulaErrorCode::Syntax);
    }
    const double result =
        applyFunction(f.function, count == 1 ? value : f.first, value, count == 1 ? 1 : 2, angleFactor);
    if (!std::isfinite(result)) {
        return fail(FormulaErrorCode::Calculation);
    }
    const bool negate = closeFrame();
    return withSign(negate, {Step::Value, result});
}

Evaluator::Run::Outcome Evaluator::Run::element(int k, double index) {
    const TData datum = arguments_.collection(k);
    if (datum.kind() != DataKind::Array || !datum.arrayValue()) {
        return fail(FormulaErrorCode::Calculation);
    }
    const std::optional<TData> answer = datum.arrayValue()->element(TData::real(index));
    if (!answer) {
        return fail(FormulaErrorCode::Calculation);
    }
    const Outcome read = number(*answer);
    return read;
}

Evaluator::Run::Outcome Evaluator::Run::matrixElement(int k, double row, double column) {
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
    if (answer.kind() == DataKind::Null) {
        return fail(FormulaErrorCode::Calculation);
    }
    const Outcome read = number(answer);
    return read;
}

Evaluator::Run::Outcome Evaluator::Run::call(int k, double x) {
    const TData answer = arguments_.readWith(k, x);
    if (answer.kind() == DataKind::Null) {
        return fail(FormulaErrorCode::Calculation);
    }
    const Outcome read = number(answer);
    return read;
}

Evaluator::Evaluator(Settings settings)
    : settings_(settings), text_(std::make_unique<std::string>(1, kEndMarker)),
      register_(settings.defaultResult) {
    if (settings_.argCount < 0) {
        settings_.argCount = 0;
    }
    cache_.resize(static_cast<std::size_t>(settings_.argCount));
    frames_.resize(kInitialFrames);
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

// Evaluation is the hot path of every calculation. Made one function, the compiler keeps
// the scan position, the current token and the top frame in registers.
[[gnu::flatten, gnu::hot]] EvaluationResult Evaluator::evaluate(ArgumentSource& arguments) {
    if (error_) {
        register_ = settings_.defaultResult;
    }
    error_.reset();
    std::optional<double> value;
    {
        std::optional<Run::NestedStorage> nested;
        Run run(*this, arguments, nested);
        value = run.execute();
        if (!value) {
            error_ = run.failure();
        }
    }
    if (value) {
        register_ = *value;
        // An argument read may have run this evaluator again and failed there; this
        // evaluation succeeded all the same, and its own outcome is the one that counts.
        error_.reset();
    }
    return {error_, register_};
}

} // namespace gasline
