#include "engineering/code_check.h"

#include "engineering/network_categories.h"
#include "engineering/pipe_materials.h"

#include <cmath>

namespace gasline {

namespace {

bool positive(double value) {
    return value > 0 && std::isfinite(value);
}

std::string inputError(const CodeCheckInput& input, const CodeCheckSettings& settings) {
    if (networkCategoryAt(input.category) == nullptr) {
        return "Не выбрана категория сети";
    }
    if (!input.material) {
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
        {allowableLossOf(input), "Допустимые потери давления должны быть больше нуля"},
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
    if (!settings.catalogueSizes.empty()) {
        const CatalogueMaterial* sizes = catalogueMaterialNamed(settings.catalogueSizes.front().material);
        if (sizes == nullptr || sizes->pipeKind != input.material) {
            return "Размеры каталога не для материала участка";
        }
    }
    if (settings.roughnessChoice &&
        (*settings.roughnessChoice < 0 ||
         *settings.roughnessChoice >= static_cast<int>(kRoughnessChoices.size()))) {
        return "Не выбрана шероховатость";
    }
    return {};
}

// Adds a size to the table, marking the design size and the smallest passing one; returns
// whether the table may stop here.
bool addSize(CodeCheckResult& r, std::string size, const DiameterFigures& figures, bool isPageSize,
             SizeTable table) {
    SizeRow row{std::move(size), figures, isPageSize, false};
    if (!r.designSize && row.figures.diameter >= r.designDiameter) {
        r.designSize = row.size;
    }
    if (!r.smallestPassing && row.figures.lossPasses && row.figures.velocityPasses) {
        r.smallestPassing = row.size;
        row.isSmallestPassing = true;
    }
    r.rows.push_back(std::move(row));
    return table == SizeTable::UntilBothSizes && r.designSize && r.smallestPassing;
}

} // namespace

namespace codecheck {

NetworkPressure networkPressureOf(int category) {
    const NetworkCategory* row = networkCategoryAt(category);
    return row != nullptr && &row->pressureClass() == &mediumHighPressureClass() ? NetworkPressure::MediumHigh
                                                                                 : NetworkPressure::Low;
}

} // namespace codecheck

std::vector<double> seriesSizes(const PipeMaterial& material) {
    const std::span<const SeriesRow> series = material.series();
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
    const PipeMaterial& material = pipeMaterial(*input.material);
    r.pressureClass = networkPressureOf(input.category);
    const bool derived = !settings.internalDiameter.has_value();
    const double sectionDiameter = derived
                                       ? seriesInternalDiameter(material, input.pageDiameter, settings.sdr)
                                       : *settings.internalDiameter;
    if (!positive(sectionDiameter)) {
        r.error = "Диаметр должен быть больше нуля";
        return r;
    }
    r.wall = material.sizeIsOuterDiameter && derived ? polyethyleneWall(input.pageDiameter, settings.sdr) : 0;
    r.viscosity = settings.viscosity;
    r.roughness = settings.roughnessChoice
                      ? kRoughnessChoices[static_cast<std::size_t>(*settings.roughnessChoice)].roughness
                      : roughnessOf(material);
    r.designLength = designLength(input.length, settings.allowancePercent);
    // The low-pressure loss is typed in daPa; the code's formulas take Pa.
    r.allowableLoss =
        r.pressureClass == NetworkPressure::Low ? allowableLossOf(input) * 10 : allowableLossOf(input);
    r.velocityLimit = velocityLimit(r.pressureClass, input.pressure);

    const PipeConditions conditions{r.pressureClass, input.flow,      input.density,
                                    input.pressure,  r.viscosity,     r.roughness,
                                    r.designLength,  r.allowableLoss, r.velocityLimit};
    r.section = pipeFigures(conditions, sectionDiameter);

    r.coefficientA = designCoefficient(r.pressureClass, input.pressure);
    r.specificLoss = r.allowableLoss / r.designLength;
    r.designDiameter =
        designDiameter(r.coefficientA, coefficientsOf(material), input.density, input.flow, r.specificLoss);

    r.catalogueSizes = !settings.catalogueSizes.empty();
    if (r.catalogueSizes) {
        r.rows.reserve(settings.catalogueSizes.size());
        for (const CatalogueRow& row : settings.catalogueSizes) {
            if (addSize(r, row.size, pipeFigures(conditions, row.internalDiameter), false, table)) {
                break;
            }
        }
        return r;
    }
    const std::span<const SeriesRow> series = material.series();
    r.rows.reserve(series.size());
    for (const SeriesRow& row : series) {
        // Rows that answer with a warning instead of a size name no size.
        if (row.sizeMm <= 0) {
            continue;
        }
        const DiameterFigures figures =
            pipeFigures(conditions, seriesInternalDiameter(material, row.sizeMm, settings.sdr));
        if (addSize(r, std::string(row.text), figures, row.sizeMm == input.pageDiameter, table)) {
            break;
        }
    }
    return r;
}

} // namespace gasline
