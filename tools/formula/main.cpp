// Checks a formula text by hand: evaluates it the way a formula element of the program
// does, with each further command-line argument handed to its argument point as text.
#include "formula/math_parse.h"
#include "formula/number_text.h"
#include "shared/guarded_main.h"
#include "support/portable_io.h"

#include <iostream>
#include <string>
#include <vector>

namespace {

// The tool reports failures itself, through the Failed event; no box is ever shown.
class NoMessageBoxes : public gasline::MessageBoxes {
public:
    void show(const std::string&, const std::string&) override {}
};

int run(int argc, char** argv) {
    using namespace gasline;
    tools::useLfLineEnds();
    const std::vector<std::string> args = tools::utf8Arguments(argc, argv);
    const int argumentCount = static_cast<int>(args.size()) - 2;
    if (argumentCount < 0) {
        std::cerr << "usage: gasline-formula FORMULA [ARG...]\n";
        return 2;
    }
    NoMessageBoxes boxes;
    MathParse::Settings settings;
    settings.argCount = argumentCount;
    MathParse formula(settings, boxes);
    if (formula.setFormulaText(args[1]) == SetFormulaResult::TooLong) {
        std::cerr << "gasline-formula: the formula is longer than " << kMaxFormulaLength << " characters\n";
        return 2;
    }
    for (int k = 1; k <= argumentCount; ++k) {
        formula.connectArgument(k, [text = args[k + 1]](const TData&) { return TData::string(text); });
    }
    bool failed = false;
    formula.onComputed([](const TData& result) { std::cout << datumToText(result) << '\n'; });
    formula.onFailed([&failed](const TData&) { failed = true; });
    formula.calculate();
    if (failed) {
        const FormulaError error = *formula.lastError();
        std::cout << (error.code == FormulaErrorCode::Syntax ? "syntax error" : "calculation error")
                  << " at position " << error.position << '\n';
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    return gasline::guardedMain("gasline-formula", 1, [&] { return run(argc, argv); });
}
