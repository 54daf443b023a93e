#include "engineering/section_calculation.h"

#include "engineering/network_categories.h"
#include "engineering/page_formula_texts.h"
#include "engineering/pipe_materials.h"
#include "formula/number_text.h"

#include <cmath>

namespace gasline {

namespace {

// What a lookup line holds, or the empty datum of a list with no line selected.
TData lineText(std::string_view text, bool selected) {
    return selected ? TData::string(std::string(text)) : TData{};
}

ErrorTitle titleOf(FlowStep step) {
    return step == FlowStep::ReynoldsNumber ? ErrorTitle::Page : ErrorTitle::Results;
}

} // namespace

DiameterCalculation::DiameterCalculation()
    : pressureCoefficient_(formulas::kPressureCoefficient, 1),
      specificLoss_(formulas::kSpecificAllowableLoss, 2), designDiameter_(formulas::kDesignDiameter, 7),
      velocity_(formulas::kVelocityBeforeCategoryChoice, 3) {}

CoefficientA DiameterCalculation::coefficientA(int categoryIndex, const TData& pressure) {
    const NetworkCategory* category = networkCategoryAt(categoryIndex);
    // Evaluated whatever the category, so an unusable pressure is reported at once.
    const std::optional<double> pressureCoefficient = pressureCoefficient_.run({pressure});
    CoefficientA a;
    a.failed = !pressureCoefficient;
    if (category && !category->fixedCoefficientA.empty()) {
        a.text = category->fixedCoefficientA;
    } else if (category && pressureCoefficient) {
        a.text = realToText(*pressureCoefficient);
    }
    return a;
}

DiameterResult DiameterCalculation::calculate(const DiameterReadings& readings) {
    DiameterResult result;
    const PipeMaterial* material = readings.material ? &pipeMaterial(*readings.material) : nullptr;

    const CoefficientA a = coefficientA(readings.category, readings.pressure);
    result.pressureCoefficientFailed = a.failed;
    result.coefficientA = a.text;
    if (a.failed) {
        result.boxes.push_back(ErrorTitle::Page);
    }

    const std::optional<double> specificLoss = specificLoss_.run({readings.allowableLoss, readings.length});
    if (specificLoss) {
        result.specificLoss = roundedText(*specificLoss, kLossStep);
    } else {
        result.boxes.push_back(ErrorTitle::Page);
    }

    // A reads as its text, B, m and m1 as the lines of the material's lookup lists; a failed
    // specific loss is read as the error it left and fails the diameter too.
    result.designDiameter = designDiameter_.run({
        TData::string(result.coefficientA),
        lineText(material ? material->coefficientB : "", material != nullptr),
        readings.density,
        readings.flow,
        lineText(material ? material->exponentM : "", material != nullptr),
        specificLoss ? TData::real(*specificLoss) : errorDatum(1),
        lineText(material ? material->exponentM1 : "", material != nullptr),
    });
    if (!result.designDiameter) {
        result.boxes.push_back(ErrorTitle::Page);
        return result;
    }
    result.designDiameterText = roundedText(*result.designDiameter, kShownStep);

    bringToSeries(readings, result);
    if (result.standardSize == StandardSize::Size) {
        deriveFromSize(readings, result);
    }
    return result;
}

void DiameterCalculation::bringToSeries(const DiameterReadings& readings, DiameterResult& result) {
    const double designDiameter = *result.designDiameter;
    // Without a material m1 reads 0 and the design diameter has already failed.
    if (!(designDiameter > 0) || !std::isfinite(designDiameter) || !readings.material) {
        result.standardSize = StandardSize::Invalid;
    } else if (const SeriesRow* row =
                   findSeriesRow(pipeMaterial(*readings.material).series(), designDiameter);
               !row) {
        result.standardSize = StandardSize::BeyondSeries;
    } else {
        result.standardDiameter = row->text;
        result.standardDiameterMm = row->sizeMm;
        result.standardSize = row->sizeMm > 0 ? StandardSize::Size : StandardSize::Warning;
    }
    if (result.standardSize != StandardSize::Size) {
        result.boxes.push_back(ErrorTitle::Results);
    }
}

void DiameterCalculation::deriveFromSize(const DiameterReadings& readings, DiameterResult& result) {
    const NetworkCategory* category = networkCategoryAt(readings.category);
    const PressureClass& pressureClass = category ? category->pressureClass() : lowPressureClass();
    // Until a category is chosen the velocity has a formula of its own.
    velocity_.useFormula(category ? pressureClass.velocityFormula : formulas::kVelocityBeforeCategoryChoice);
    const TData size = TData::string(result.standardDiameter);

    const std::optional<double> velocity = velocity_.run({readings.flow, size, readings.pressure});
    if (velocity) {
        result.velocity = roundAgainstLimit(*velocity, kShownStep, textToReal(pressureClass.velocityLimit));
    } else {
        result.velocityFailed = true;
        result.boxes.push_back(ErrorTitle::Results);
    }

    result.flow = flowRegime_.calculate({
        .flow = readings.flow,
        .diameter = size,
        .density = readings.sharedDensity,
        .length = readings.sharedLength,
        .pressureDropFormula = pressureClass.pressureDropFormula,
        .frictionFromShownReynolds = true,
        .frictionAfterFailedReynolds = false,
    });
    for (FlowStep step : result.flow->failed) {
        result.boxes.push_back(titleOf(step));
    }
}

namespace {

// A number typed into a fresh field: its number text, read back as the field reads it. A
// value that is not finite cannot be typed, so the field keeps its start text.
TData typed(double value, std::string_view startText) {
    return TData::real(std::isfinite(value) ? textToReal(realToText(value)) : textToReal(startText));
}

} // namespace

std::string firstFailure(const DiameterResult& result) {
    if (result.pressureCoefficientFailed) {
        return "Ошибка вычисления коэффициента A";
    }
    if (!result.specificLoss) {
        return "Ошибка вычисления удельных потерь давления";
    }
    switch (result.standardSize) {
    case StandardSize::NotReached:
        return "Ошибка вычисления расчетного диаметра";
    case StandardSize::Invalid:
        return "Расчетный диаметр не больше нуля";
    case StandardSize::BeyondSeries:
    case StandardSize::Warning:
        return "Расчетный диаметр вне стандартного ряда";
    case StandardSize::Size:
        break;
    }
    if (!result.velocity) {
        return "Ошибка вычисления скорости газа";
    }
    if (!result.flow->reynolds) {
        return "Ошибка вычисления числа Рейнольдса";
    }
    if (!result.flow->frictionFactor) {
        return "Ошибка вычисления коэффициента трения";
    }
    if (!result.flow->pressureDrop) {
        return "Ошибка вычисления падения давления";
    }
    return {};
}

DiameterReadings SectionCalculator::freshReadings(const SectionInput& input) {
    const NetworkCategory* category = networkCategoryAt(input.category);
    // Choosing a category refills the allowable loss with the category's start value.
    const std::string_view allowableLossStart = category ? category->allowableLoss : "180";
    DiameterReadings readings;
    readings.category = input.category;
    readings.material = input.material;
    readings.flow = typed(input.flow, "1144");
    readings.density = typed(input.density, "0.72");
    readings.length = typed(input.length, "41");
    readings.allowableLoss = input.allowableLoss ? typed(*input.allowableLoss, allowableLossStart)
                                                 : TData::real(textToReal(allowableLossStart));
    // The pressure field takes typing only once a category is chosen.
    readings.pressure = category ? typed(input.pressure, "0.325") : TData::real(textToReal("0.325"));
    readings.sharedDensity = readings.density;
    readings.sharedLength = readings.length;
    return readings;
}

SectionTexts SectionCalculator::calculateFresh(const SectionInput& input) {
    return calculate(freshReadings(input));
}

SectionTexts SectionCalculator::calculate(const DiameterReadings& readings) {
    const DiameterResult result = calculation_.calculate(readings);
    SectionTexts texts;
    texts.error = firstFailure(result);
    if (!texts.error.empty()) {
        return texts;
    }
    texts.designDiameter = result.designDiameterText;
    texts.standardDiameter = result.standardDiameter;
    texts.standardDiameterMm = result.standardDiameterMm;
    texts.velocity = result.velocity->text;
    texts.velocityOverLimit = result.velocity->overLimit;
    texts.reynolds = result.flow->reynolds->text;
    texts.reynoldsOver100000 = result.flow->reynolds->overLimit;
    texts.frictionFactor = realToText(*result.flow->frictionFactor);
    texts.pressureDrop = realToText(*result.flow->pressureDrop);
    texts.specificLoss = *result.specificLoss;
    return texts;
}

} // namespace gasline
