#include "engineering/code_check.h"

#include "engineering/code_check_page_method.h"
#include "engineering/code_check_text.h"
#include "engineering/network_categories.h"
#include "engineering/pipe_materials.h"
#include "formula/number_text.h"

#include <cmath>
#include <memory>
#include <numbers>

namespace gasline {

namespace {

constexpr double kPi = std::numbers::pi;

bool positive(double value) {
    return value > 0 && std::isfinite(value);
}

std::string inputError(const CodeCheckInput& input, const CodeCheckSettings& settings) {
    if (networkCategoryAt(input.category) == nullptr) {
        return "Не выбрана категория сети";
    }
    if (pipeMaterialAt(input.material) == nullptr) {
        return "Не выбран материал газопровода";
    }
    struct Required {
        double value;
        const char* error;
    };
    const std::array<Required, 7> required{{
        {input.flow, "Расход газа должен быть больше нуля"},
        {input.density, "Плотность газа должна быть больше нуля"},
        {input.length, "Длина газопровода должна быть больше нуля"},
        {input.allowableLoss, "Допустимые потери давления должны быть больше нуля"},
        {input.pressure, "Давление газа должно быть больше нуля"},
        {settings.viscosity, "Вязкость газа должна быть больше нуля"},
        {settings.sdr - 2, "SDR должно быть больше 2"},
    }};
    for (const Required& r : required) {
        if (!positive(r.value)) {
            return r.error;
        }
    }
    if (!(settings.allowancePercent >= 0) || !std::isfinite(settings.allowancePercent)) {
        return "Надбавка на местные сопротивления должна быть числом не меньше нуля";
    }
    if (settings.roughnessChoice &&
        (*settings.roughnessChoice < 0 ||
         *settings.roughnessChoice >= static_cast<int>(kRoughnessChoices.size()))) {
        return "Не выбрана шероховатость";
    }
    return {};
}

// The constants of one section that every diameter is checked with.
struct CheckContext {
    NetworkPressure pressureClass;
    double flow;
    double density;
    double pressure;
    double viscosity;
    double roughness;
    double designLength;
    double allowableLoss; // Pa low, MPa medium/high
    double velocityLimit;
};

DiameterFigures figuresOf(const CheckContext& c, double diameter) {
    using namespace codecheck;
    DiameterFigures f;
    f.diameter = diameter;
    f.velocity = velocity(c.flow, diameter);
    f.velocityAtPressure = velocityAtPressure(f.velocity, c.pressureClass, c.pressure);
    f.reynolds = reynoldsNumber(c.flow, diameter, c.viscosity);
    f.friction = frictionFactor(f.reynolds, c.roughness, diameter);
    if (c.pressureClass == NetworkPressure::Low) {
        f.pressureDrop = lowPressureDrop(f.friction.lambda, c.flow, c.density, c.designLength, diameter);
    } else {
        f.squaredDifference =
            squaredPressureDifference(f.friction.lambda, c.flow, c.density, c.designLength, diameter);
        // P₁² − P₂² = (P₁ − P₂)(P₁ + P₂) and P₁ + P₂ = 2·Pm.
        f.pressureDrop = f.squaredDifference / (2 * c.pressure);
    }
    f.lossPercent = f.pressureDrop / c.allowableLoss * 100;
    f.lossPasses = f.pressureDrop <= c.allowableLoss;
    f.velocityPasses = f.velocityAtPressure <= c.velocityLimit;
    return f;
}

} // namespace

int defaultRoughnessChoice(int material) {
    return material == 1 ? 2 : 0;
}

namespace codecheck {

NetworkPressure networkPressureOf(int category) {
    const NetworkCategory* row = networkCategoryAt(category);
    return row != nullptr && &row->pressureClass() == &mediumHighPressureClass() ? NetworkPressure::MediumHigh
                                                                                 : NetworkPressure::Low;
}

double polyethyleneWall(double outerDiameter, double sdr) {
    // The quotient of two decimals lands a hair above a whole tenth (176/17.6); that tenth
    // must not round up to the next.
    constexpr double kTolerance = 1e-9;
    return std::ceil(outerDiameter / sdr * 10 - kTolerance) / 10;
}

double internalDiameter(int material, double size, double sdr) {
    return material == 1 ? size - 2 * polyethyleneWall(size, sdr) : size;
}

double reynoldsNumber(double flow, double diameterMm, double viscosity) {
    return flow / (9 * kPi * (diameterMm / 10) * viscosity);
}

Friction frictionFactor(double reynolds, double roughnessCm, double diameterMm) {
    const double d = diameterMm / 10;
    const double roughnessReynolds = reynolds * roughnessCm / d;
    if (reynolds <= kLaminarLimit) {
        return {FlowRegime::Laminar, 64 / reynolds, roughnessReynolds};
    }
    if (reynolds <= kCriticalLimit) {
        return {FlowRegime::Critical, 0.0025 * std::pow(reynolds, 0.333), roughnessReynolds};
    }
    if (roughnessReynolds < kSmoothWallLimit) {
        const double lambda = reynolds <= kBlasiusLimit ? 0.3164 / std::pow(reynolds, 0.25)
                                                        : 1 / std::pow(1.82 * std::log10(reynolds) - 1.64, 2);
        return {FlowRegime::Smooth, lambda, roughnessReynolds};
    }
    return {FlowRegime::Rough, 0.11 * std::pow(roughnessCm / d + 68 / reynolds, 0.25), roughnessReynolds};
}

double designLength(double length, double allowancePercent) {
    return length * (1 + allowancePercent / 100);
}

double lowPressureDrop(double lambda, double flow, double density, double designLength, double diameterMm) {
    return kLowPressureFactor * lambda * flow * flow * density * designLength / std::pow(diameterMm / 10, 5);
}

double squaredPressureDifference(double lambda, double flow, double density, double designLength,
                                 double diameterMm) {
    return kMediumHighPressureFactor * lambda * flow * flow * density * designLength /
           std::pow(diameterMm / 10, 5);
}

double velocity(double flow, double diameterMm) {
    const double d = diameterMm / 1000;
    return flow / (kPi * d * d / 4 * 3600);
}

double velocityAtPressure(double normalVelocity, NetworkPressure pressureClass, double averagePressure) {
    return pressureClass == NetworkPressure::Low ? normalVelocity
                                                 : normalVelocity * kAtmosphericPressure / averagePressure;
}

double velocityLimit(NetworkPressure pressureClass, double averagePressure) {
    constexpr double kMediumPressureGaugeLimit = 0.3; // MPa
    if (pressureClass == NetworkPressure::Low) {
        return 7;
    }
    return averagePressure - kAtmosphericPressure <= kMediumPressureGaugeLimit ? 15 : 25;
}

double designCoefficient(NetworkPressure pressureClass, double averagePressure) {
    // The tables round the low-pressure value to 626; the figures keep it exact.
    return pressureClass == NetworkPressure::Low ? 1e6 / (162 * kPi * kPi)
                                                 : kAtmosphericPressure / (162 * kPi * kPi * averagePressure);
}

MaterialCoefficients materialCoefficients(int material) {
    // The same coefficients the page's design-diameter formula reads, as numbers.
    const PipeMaterial& row = *pipeMaterialAt(material);
    return {textToReal(row.coefficientB), textToReal(row.exponentM), textToReal(row.exponentM1)};
}

double designDiameter(double coefficientA, int material, double density, double flow, double specificLoss) {
    const MaterialCoefficients k = materialCoefficients(material);
    return 10 * std::pow(coefficientA * k.b * density * std::pow(flow, k.m) / specificLoss, 1 / k.m1);
}

} // namespace codecheck

std::vector<double> seriesSizes(int material) {
    const std::span<const SeriesRow> series = pipeMaterialAt(material)->series();
    std::vector<double> sizes;
    sizes.reserve(series.size());
    // Rows that answer with a warning instead of a size name no size.
    for (const SeriesRow& row : series) {
        if (row.sizeMm > 0) {
            sizes.push_back(row.sizeMm);
        }
    }
    return sizes;
}

CodeCheckResult checkFigures(const CodeCheckInput& input, const CodeCheckSettings& settings,
                             SizeTable table) {
    using namespace codecheck;
    CodeCheckResult r;
    r.error = inputError(input, settings);
    if (!r.error.empty()) {
        return r;
    }
    r.pressureClass = networkPressureOf(input.category);
    const bool derived = !settings.internalDiameter.has_value();
    const double sectionDiameter = derived
                                       ? internalDiameter(input.material, input.pageDiameter, settings.sdr)
                                       : *settings.internalDiameter;
    if (!positive(sectionDiameter)) {
        r.error = "Диаметр должен быть больше нуля";
        return r;
    }
    r.wall = input.material == 1 && derived ? polyethyleneWall(input.pageDiameter, settings.sdr) : 0;
    r.viscosity = settings.viscosity;
    r.roughness = kRoughnessChoices[static_cast<std::size_t>(settings.roughnessChoice.value_or(
                                        defaultRoughnessChoice(input.material)))]
                      .roughness;
    r.designLength = designLength(input.length, settings.allowancePercent);
    // The low-pressure loss is typed in daPa; the code's formulas take Pa.
    r.allowableLoss =
        r.pressureClass == NetworkPressure::Low ? input.allowableLoss * 10 : input.allowableLoss;
    r.velocityLimit = velocityLimit(r.pressureClass, input.pressure);

    const CheckContext context{r.pressureClass, input.flow,     input.density,   input.pressure, r.viscosity,
                               r.roughness,     r.designLength, r.allowableLoss, r.velocityLimit};
    r.section = figuresOf(context, sectionDiameter);

    r.coefficientA = designCoefficient(r.pressureClass, input.pressure);
    r.specificLoss = r.allowableLoss / r.designLength;
    r.designDiameter =
        designDiameter(r.coefficientA, input.material, input.density, input.flow, r.specificLoss);

    const std::vector<double> sizes = seriesSizes(input.material);
    r.rows.reserve(sizes.size());
    for (const double size : sizes) {
        SizeRow row;
        row.size = size;
        row.figures = figuresOf(context, internalDiameter(input.material, size, settings.sdr));
        row.isPageSize = size == input.pageDiameter;
        if (!r.designSize && row.figures.diameter >= r.designDiameter) {
            r.designSize = size;
        }
        if (!r.smallestPassing && row.figures.lossPasses && row.figures.velocityPasses) {
            r.smallestPassing = size;
            row.isSmallestPassing = true;
        }
        r.rows.push_back(row);
        if (table == SizeTable::UntilBothSizes && r.designSize && r.smallestPassing) {
            break;
        }
    }
    return r;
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
