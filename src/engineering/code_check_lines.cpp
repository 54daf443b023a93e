#include "engineering/code_check_lines.h"

#include "engineering/code_check_text.h"

namespace gasline {

std::string sizeOrNone(const std::optional<std::string>& size, bool catalogue) {
    return size ? *size : catalogue ? "нет в каталоге" : "нет в ряду";
}

std::string lossText(double loss, NetworkPressure pressureClass) {
    return pressureClass == NetworkPressure::Low ? fixedText(loss, 2) : fixedText(loss, 4);
}

std::string passText(bool passes) {
    return passes ? "проходит" : "не проходит";
}

std::vector<FigureLine> figureLines(const CodeCheckResult& r) {
    const bool low = r.pressureClass == NetworkPressure::Low;
    const DiameterFigures& s = r.section;
    std::vector<FigureLine> lines;
    lines.push_back({"Внутренний диаметр, мм", fixedText(s.diameter, 1)});
    if (r.wall > 0) {
        lines.push_back({"Толщина стенки e, мм", fixedText(r.wall, 1)});
    }
    lines.push_back({"Число Рейнольдса Re", fixedText(s.reynolds, 2)});
    lines.push_back({"Re·n/d", fixedText(s.friction.roughnessReynolds, 2)});
    lines.push_back({"Режим течения", regimeName(s.friction.regime)});
    lines.push_back({"Коэффициент трения λ", fixedText(s.friction.lambda, 7)});
    lines.push_back({"Расчетная длина l, м", fixedText(r.designLength, 2)});
    if (low) {
        lines.push_back({"Падение давления ΔP, Па", fixedText(s.pressureDrop, 2)});
        lines.push_back({"Допустимые потери, Па", plainText(r.allowableLoss)});
    } else {
        lines.push_back({"P₁² − P₂², МПа²", fixedText(s.squaredDifference, 6)});
        lines.push_back({"Падение давления ΔP ≈ (P₁² − P₂²)/(2·Pm), МПа", fixedText(s.pressureDrop, 4)});
        lines.push_back({"Допустимые потери, МПа", plainText(r.allowableLoss)});
    }
    lines.push_back({"Использовано допустимых потерь, %", fixedText(s.lossPercent, 2)});
    lines.push_back({"Проверка по потерям", passText(s.lossPasses)});
    lines.push_back({"Скорость газа при нормальных условиях, м/с", fixedText(s.velocity, 2)});
    if (!low) {
        lines.push_back({"Скорость газа при давлении, м/с", fixedText(s.velocityAtPressure, 2)});
    }
    lines.push_back({"Предельная скорость, м/с", plainText(r.velocityLimit)});
    lines.push_back({"Проверка по скорости", passText(s.velocityPasses)});
    lines.push_back({"Коэффициент A", significantText(r.coefficientA, 6)});
    lines.push_back({low ? "Удельные потери ΔPуд, Па/м" : "Удельные потери ΔPуд, МПа/м",
                     significantText(r.specificLoss, 6)});
    lines.push_back({"Расчетный диаметр по СП, мм", fixedText(r.designDiameter, 2)});
    lines.push_back(
        {r.catalogueSizes ? "Размер каталога не меньше расчетного" : "Размер ряда не меньше расчетного, мм",
         sizeOrNone(r.designSize, r.catalogueSizes)});
    lines.push_back({r.catalogueSizes ? "Наименьший размер каталога, проходящий по потерям и скорости"
                                      : "Наименьший размер, проходящий по потерям и скорости, мм",
                     sizeOrNone(r.smallestPassing, r.catalogueSizes)});
    return lines;
}

std::vector<std::string> sizeTableHeader(NetworkPressure pressureClass) {
    return {"Размер, мм",
            "Внутренний диаметр, мм",
            "Скорость, м/с",
            "Re",
            "Режим",
            "λ",
            pressureClass == NetworkPressure::Low ? "ΔP, Па" : "ΔP, МПа",
            "% допустимых",
            "Потери",
            "Скорость",
            "Отметка"};
}

std::vector<std::string> sizeTableRow(const SizeRow& row, NetworkPressure pressureClass) {
    const DiameterFigures& f = row.figures;
    std::string mark;
    if (row.isPageSize) {
        mark = "размер страницы";
    }
    if (row.isSmallestPassing) {
        mark += std::string(mark.empty() ? "" : ", ") + "наименьший проходящий";
    }
    return {row.size,
            fixedText(f.diameter, 1),
            fixedText(f.velocityAtPressure, 2),
            fixedText(f.reynolds, 0),
            regimeName(f.friction.regime),
            fixedText(f.friction.lambda, 5),
            lossText(f.pressureDrop, pressureClass),
            fixedText(f.lossPercent, 1),
            passText(f.lossPasses),
            passText(f.velocityPasses),
            mark};
}

} // namespace gasline
