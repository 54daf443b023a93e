#include "engineering/code_check_text.h"

#include "engineering/code_check_page_method.h"
#include "engineering/network_categories.h"
#include "engineering/page_formula_texts.h"
#include "engineering/pipe_materials.h"
#include "formula/number_text.h"

#include <array>
#include <cmath>
#include <numbers>

namespace gasline {

namespace {

// The page multiplies its specific loss and its medium/high-pressure drop by this fixed
// allowance for local resistances.
constexpr double kPageAllowanceFactor = 1.1;
constexpr double kPageAllowancePercent = 10;

std::string scientificText(double value) {
    const int exponent = static_cast<int>(std::floor(std::log10(std::abs(value))));
    return plainText(std::round(value / std::pow(10.0, exponent) * 1e4) / 1e4) + "·10^" +
           std::to_string(exponent);
}

} // namespace

std::string regimeName(FlowRegime regime) {
    switch (regime) {
    case FlowRegime::Laminar:
        return "ламинарный";
    case FlowRegime::Critical:
        return "критический";
    case FlowRegime::Smooth:
        return "гидравлически гладкий";
    case FlowRegime::Rough:
        return "шероховатый";
    }
    return {};
}

std::string materialName(std::optional<PipeKind> material) {
    return material ? std::string(pipeMaterial(*material).name) : std::string();
}

std::string pageName(CheckedPage page) {
    return page == CheckedPage::Velocity ? "Расчет скорости газа" : "Гидравлический расчет";
}

std::string categoryName(int category) {
    const NetworkCategory* row = networkCategoryAt(category);
    return row != nullptr ? std::string(row->name) : std::string();
}

std::string sectionLine(const CodeCheckInput& input) {
    return "страница «" + pageName(input.page) + "»: " + categoryName(input.category) + ", " +
           materialName(input.material) + ", размер " + plainText(input.pageDiameter) + " мм";
}

std::vector<std::string> describeDifferences(const CodeCheckInput& input, const CodeCheckSettings& settings,
                                             const CodeCheckResult& result) {
    std::vector<std::string> lines;
    const bool low = result.pressureClass == NetworkPressure::Low;
    const double pageViscosity = textToReal(formulas::kKinematicViscosity);

    // The page reads its viscosity digit by digit, a bit away from the nearest double.
    if (std::abs(settings.viscosity - pageViscosity) > pageViscosity * 1e-12) {
        lines.push_back("ν " + plainText(pageViscosity * 1e6) + "·10⁻⁶ м²/с на странице, " +
                        plainText(settings.viscosity * 1e6) + "·10⁻⁶ м²/с в проверке");
    }
    lines.push_back("Re на странице 0.0354·Q/(d·ν), по СП Q/(9π·d·ν) = " +
                    fixedText(1 / (9 * std::numbers::pi), 6) + "·Q/(d·ν)");
    if (result.section.friction.regime != FlowRegime::Smooth) {
        lines.push_back(
            "λ на странице по формулам гидравлически гладких труб без шероховатости, по СП режим «" +
            regimeName(result.section.friction.regime) + "» (n = " + plainText(result.roughness) + " см)");
    }
    if (low) {
        const double pageSpecificLoss = allowableLossOf(input) / (kPageAllowanceFactor * input.length);
        const double pageDiameter = codecheck::designDiameter(textToReal(formulas::kLowPressureCoefficient),
                                                              coefficientsOf(pipeMaterial(*input.material)),
                                                              input.density, input.flow, pageSpecificLoss);
        lines.push_back("допустимые потери в даПа не переведены в Па: на странице удельные потери " +
                        fixedText(pageSpecificLoss, 4) + " даПа/м и расчетный диаметр " +
                        fixedText(pageDiameter, 2) + " мм, по СП " + fixedText(result.specificLoss, 4) +
                        " Па/м и " + fixedText(result.designDiameter, 2) + " мм");
        if (settings.allowancePercent != 0) {
            lines.push_back("падение давления на странице на длине " + plainText(input.length) +
                            " м без надбавки на местные сопротивления, в проверке на " +
                            fixedText(result.designLength, 2) + " м (+" +
                            plainText(settings.allowancePercent) + " %)");
        }
    } else {
        const double pagePressureFactor =
            textToReal(formulas::kPressureConstant) / (81 * std::numbers::pi * std::numbers::pi);
        lines.push_back("P₁² − P₂² на странице с коэффициентом 0.151325/(81π²) = " +
                        scientificText(pagePressureFactor) + ", по СП 1.2687·10^-4");
        if (settings.allowancePercent != kPageAllowancePercent) {
            lines.push_back("надбавка на местные сопротивления на странице 10 %, в проверке " +
                            plainText(settings.allowancePercent) + " %");
        }
        lines.push_back(
            "скорость при давлении на странице умножена на 0.1/Pm, по СП на P₀/Pm (P₀ = 0.101325 МПа)");
        if (result.velocityLimit != 15) {
            lines.push_back("предел скорости на странице 15 м/с, по СП " + plainText(result.velocityLimit) +
                            " м/с (высокое давление)");
        }
    }
    if (settings.internalDiameter) {
        lines.push_back("внутренний диаметр задан вручную: " + plainText(*settings.internalDiameter) +
                        " мм вместо размера страницы " + plainText(input.pageDiameter) + " мм");
    } else if (pipeMaterial(*input.material).sizeIsOuterDiameter) {
        lines.push_back("размер полиэтиленовой трубы " + plainText(input.pageDiameter) +
                        " мм — наружный диаметр, на странице он взят как внутренний; в проверке внутренний " +
                        fixedText(result.section.diameter, 1) + " мм (SDR " + plainText(settings.sdr) +
                        ", стенка " + fixedText(result.wall, 1) + " мм)");
    }
    return lines;
}

CodeCheckResult checkSection(const CodeCheckInput& input, const CodeCheckSettings& settings) {
    CodeCheckResult r = checkFigures(input, settings, SizeTable::Whole);
    if (r.error.empty()) {
        r.differences = describeDifferences(input, settings, r);
        r.pageMethod = pageMethodFigures(input);
    }
    return r;
}

} // namespace gasline
