#include "engineering/code_check_page_method.h"

#include "engineering/page_formula_texts.h"
#include "engineering/pipe_materials.h"
#include "formula/math_parse.h"
#include "formula/number_text.h"

#include <vector>

namespace gasline {

namespace {

// Failures are answered by an empty figure, never by a box.
class NoBoxes : public MessageBoxes {
public:
    void show(const std::string&, const std::string&) override {}
};

std::optional<double> evaluate(const char* formula, const std::vector<double>& arguments) {
    NoBoxes boxes;
    MathParse element(
        {formula, static_cast<int>(arguments.size()), ResultKind::Real, 0.0, AngleUnit::Radians}, boxes);
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        element.connectArgument(static_cast<int>(i + 1),
                                [value = arguments[i]](const TData&) { return TData::real(value); });
    }
    std::optional<double> result;
    element.onComputed([&result](const TData& value) { result = value.realValue(); });
    element.onFailed([](const TData&) {});
    element.calculate();
    return result;
}

} // namespace

PageMethodFigures pageMethodFigures(const CodeCheckInput& input) {
    PageMethodFigures f;
    const bool low = codecheck::networkPressureOf(input.category) == NetworkPressure::Low;
    f.coefficientA = low ? std::optional<double>(textToReal(formulas::kLowPressureCoefficient))
                         : evaluate(formulas::kPressureCoefficient, {input.pressure});
    f.specificLoss = evaluate(formulas::kSpecificAllowableLoss, {allowableLossOf(input), input.length});
    f.materialCoefficients = coefficientsOf(pipeMaterial(input.material.value_or(PipeKind::Steel)));
    if (f.coefficientA && f.specificLoss) {
        f.designDiameter = evaluate(formulas::kDesignDiameter,
                                    {*f.coefficientA, f.materialCoefficients.b, input.density, input.flow,
                                     f.materialCoefficients.m, *f.specificLoss, f.materialCoefficients.m1});
    }
    f.velocity = evaluate(low ? formulas::kVelocityAtNormalConditions : formulas::kVelocityAtNetworkPressure,
                          {input.flow, input.pageDiameter, input.pressure});
    f.velocityLimit =
        textToReal(low ? formulas::kLowPressureVelocityLimit : formulas::kMediumHighPressureVelocityLimit);
    const std::optional<double> reynolds =
        evaluate(formulas::kReynoldsNumber,
                 {input.flow, input.pageDiameter, textToReal(formulas::kKinematicViscosity)});
    if (!reynolds) {
        return f;
    }
    f.reynolds = roundToStep(*reynolds, 0.01);
    f.turbulentFormula = *f.reynolds > formulas::kReynoldsThreshold;
    f.lambda = evaluate(f.turbulentFormula ? formulas::kTurbulentFrictionFactor
                                           : formulas::kSmoothPipeFrictionFactor,
                        {*f.reynolds});
    if (f.lambda) {
        f.pressureDrop = evaluate(low ? formulas::kLowPressureDrop : formulas::kMediumHighPressureDrop,
                                  {*f.lambda, input.flow, input.density, input.length, input.pageDiameter,
                                   textToReal(formulas::kPressureConstant)});
    }
    return f;
}

} // namespace gasline
