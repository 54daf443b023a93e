#include "check/calculation_note.h"
#include "engineering/code_check_lines.h"
#include "engineering/code_check_page_method.h"
#include "engineering/code_check_text.h"
#include "engineering/pipe_materials.h"

#include <QString>
#include <cctype>
#include <cstdio>

namespace gasline {

namespace {

// The table of sizes has eleven columns to fit across A4.
constexpr int kSizeTablePoints = 6;
// Left to itself the layout squeezes the words and the marks into a letter per line.
const std::vector<int> kSizeTableWidths{5, 6, 7, 8, 10, 7, 11, 8, 9, 9, 20};

std::string escaped(const std::string& text) {
    return QString::fromStdString(text).toHtmlEscaped().toStdString();
}

std::string n(double value) {
    return plainText(value);
}

std::string figure(const std::optional<double>& value, int decimals) {
    return value ? fixedText(*value, decimals) : "не вычисляется";
}

std::string dateText(const LocalDateTime& date) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%02d.%02d.%04d", date.day, date.month, date.year);
    return buffer;
}

class Html {
public:
    void heading(const std::string& text) { out_ += "<h3>" + escaped(text) + "</h3>"; }
    void line(const std::string& text) { out_ += "<p>" + escaped(text) + "</p>"; }
    void table(const std::vector<std::string>& header, const std::vector<std::vector<std::string>>& rows,
               const std::vector<bool>& highlighted = {}, int fontPoints = 10,
               const std::vector<int>& widthPercents = {}) {
        out_ += "<table width='100%' border='1' cellspacing='0' cellpadding='2' style='font-size:" +
                std::to_string(fontPoints) + "pt'><tr>";
        for (std::size_t i = 0; i < header.size(); ++i) {
            out_ += "<th" + width(widthPercents, i) + ">";
            out_ += escaped(header[i]) + "</th>";
        }
        out_ += "</tr>";
        for (std::size_t r = 0; r < rows.size(); ++r) {
            const bool marked = r < highlighted.size() && highlighted[r];
            out_ += marked ? "<tr style='background-color:#c0dcc0'>" : "<tr>";
            for (std::size_t i = 0; i < rows[r].size(); ++i) {
                const std::string& cell = rows[r][i];
                // A number broken over two lines misreads; words may wrap.
                const bool number = !cell.empty() && std::isdigit(static_cast<unsigned char>(cell[0])) != 0;
                out_ += "<td" + width(widthPercents, i) + (number ? " style='white-space:nowrap'>" : ">") +
                        escaped(cell) + "</td>";
            }
            out_ += "</tr>";
        }
        out_ += "</table>";
    }
    void list(const std::vector<std::string>& items) {
        out_ += "<ul>";
        for (const std::string& item : items) {
            out_ += "<li>" + escaped(item) + "</li>";
        }
        out_ += "</ul>";
    }
    std::string text() const { return "<html><body>" + out_ + "</body></html>"; }

private:
    static std::string width(const std::vector<int>& percents, std::size_t column) {
        return column < percents.size() ? " width='" + std::to_string(percents[column]) + "%'" : "";
    }

public:
    void raw(const std::string& html) { out_ += html; }

private:
    std::string out_;
};

void inputs(Html& html, const CalculationNoteContent& c) {
    const CodeCheckInput& in = c.input;
    const bool low = c.result.pressureClass == NetworkPressure::Low;
    html.heading("1. Исходные данные");
    std::vector<std::vector<std::string>> rows{
        {"Проверяемый участок", sectionLine(in)},
        {"Категория сети", categoryName(in.category)},
        {"Материал газопровода", materialName(in.material)},
        {"Расход газа при нормальных условиях Q", n(in.flow) + " нм³/ч"},
        {"Плотность газа ρ", n(in.density) + " кг/м³"},
        {"Длина газопровода L", n(in.length) + " м"},
        {"Допустимые потери давления ΔPдоп", n(allowableLossOf(in)) + (low ? " даПа" : " МПа")},
        {"Размер трубы на странице", n(in.pageDiameter) + " мм"},
        {"Кинематическая вязкость ν", n(c.settings.viscosity) + " м²/с"},
        {"Шероховатость n", n(c.result.roughness) + " см"},
        {"Надбавка на местные сопротивления", n(c.settings.allowancePercent) + " %"},
    };
    if (!low) {
        rows.insert(rows.begin() + 7, {"Среднее абсолютное давление Pm", n(in.pressure) + " МПа"});
    }
    if (pipeMaterialAt(in.material)->sizeIsOuterDiameter) {
        rows.push_back({"SDR", n(c.settings.sdr)});
    }
    html.table({"Величина", "Значение"}, rows);
}

std::string regimeReasoning(const DiameterFigures& s, double roughness) {
    using namespace codecheck;
    const std::string re = "Re = " + fixedText(s.reynolds, 2);
    if (s.friction.regime == FlowRegime::Laminar) {
        return re + " ≤ 2000: режим ламинарный";
    }
    if (s.friction.regime == FlowRegime::Critical) {
        return "2000 < " + re + " ≤ 4000: режим критический";
    }
    const std::string rn = "Re·n/d = " + fixedText(s.reynolds, 2) + "·" + n(roughness) + "/" +
                           n(s.diameter / 10) + " = " + fixedText(s.friction.roughnessReynolds, 2);
    if (s.friction.regime == FlowRegime::Rough) {
        return re + " > 4000, " + rn + " ≥ 23: режим шероховатый";
    }
    return re + " > 4000, " + rn + " < 23: режим гидравлически гладкий, Re " +
           (s.reynolds <= kBlasiusLimit ? "≤" : ">") + " 100000";
}

std::string lambdaFormula(const DiameterFigures& s, double roughness) {
    const std::string re = fixedText(s.reynolds, 2);
    const std::string lambda = " = " + fixedText(s.friction.lambda, 7);
    switch (s.friction.regime) {
    case FlowRegime::Laminar:
        return "λ = 64/Re = 64/" + re + lambda;
    case FlowRegime::Critical:
        return "λ = 0.0025·Re^0.333 = 0.0025·" + re + "^0.333" + lambda;
    case FlowRegime::Smooth:
        return s.reynolds <= codecheck::kBlasiusLimit
                   ? "λ = 0.3164/Re^0.25 = 0.3164/" + re + "^0.25" + lambda
                   : "λ = 1/(1.82·lg Re − 1.64)² = 1/(1.82·lg " + re + " − 1.64)²" + lambda;
    case FlowRegime::Rough:
        return "λ = 0.11·(n/d + 68/Re)^0.25 = 0.11·(" + n(roughness) + "/" + n(s.diameter / 10) + " + 68/" +
               re + ")^0.25" + lambda;
    }
    return {};
}

void codeMethod(Html& html, const CalculationNoteContent& c) {
    const CodeCheckInput& in = c.input;
    const CodeCheckResult& r = c.result;
    const DiameterFigures& s = r.section;
    const bool low = r.pressureClass == NetworkPressure::Low;
    const std::string q = n(in.flow);
    const std::string dcm = n(s.diameter / 10);
    html.heading("2. Проверка по СП 42-101-2003");
    if (r.wall > 0) {
        html.line("e = dн/SDR = " + n(in.pageDiameter) + "/" + n(c.settings.sdr) + " = " +
                  fixedText(in.pageDiameter / c.settings.sdr, 3) + " → " + fixedText(r.wall, 1) +
                  " мм (с округлением вверх до 0.1 мм)");
        html.line("d = dн − 2e = " + n(in.pageDiameter) + " − 2·" + fixedText(r.wall, 1) + " = " +
                  fixedText(s.diameter, 1) + " мм");
    } else {
        html.line("Внутренний диаметр d = " + fixedText(s.diameter, 1) + " мм = " + dcm + " см");
    }
    html.line("Re = Q/(9π·d·ν) = " + q + "/(9π·" + dcm + "·" + n(r.viscosity) +
              ") = " + fixedText(s.reynolds, 2));
    html.line(regimeReasoning(s, r.roughness));
    html.line(lambdaFormula(s, r.roughness));
    html.line("l = L·(1 + a/100) = " + n(in.length) + "·(1 + " + n(c.settings.allowancePercent) +
              "/100) = " + fixedText(r.designLength, 2) + " м");
    const std::string tail = fixedText(s.friction.lambda, 7) + "·" + q + "²·" + n(in.density) + "·" +
                             fixedText(r.designLength, 2) + "/" + dcm + "⁵";
    if (low) {
        html.line("ΔP = 626.1·λ·Q²·ρ·l/d⁵ = 626.1·" + tail + " = " + fixedText(s.pressureDrop, 2) + " Па");
        html.line("ΔPдоп = " + n(allowableLossOf(in)) + " даПа = " + n(r.allowableLoss) +
                  " Па; ΔP/ΔPдоп = " + fixedText(s.lossPercent, 2) + " % — " + passText(s.lossPasses));
    } else {
        html.line("P₁² − P₂² = 1.2687·10⁻⁴·λ·Q²·ρ·l/d⁵ = 1.2687·10⁻⁴·" + tail + " = " +
                  fixedText(s.squaredDifference, 6) + " МПа²");
        html.line("ΔP ≈ (P₁² − P₂²)/(2·Pm) = " + fixedText(s.squaredDifference, 6) + "/(2·" + n(in.pressure) +
                  ") = " + fixedText(s.pressureDrop, 4) + " МПа; ΔP/ΔPдоп = " + fixedText(s.lossPercent, 2) +
                  " % — " + passText(s.lossPasses));
    }
    html.line("v = Q/(π·d²/4·3600) = " + q + "/(π·" + n(s.diameter / 1000) +
              "²/4·3600) = " + fixedText(s.velocity, 2) + " м/с");
    if (!low) {
        html.line("vp = v·P₀/Pm = " + fixedText(s.velocity, 2) + "·0.101325/" + n(in.pressure) + " = " +
                  fixedText(s.velocityAtPressure, 2) + " м/с");
    }
    html.line("Предельная скорость " + n(r.velocityLimit) + " м/с — " + passText(s.velocityPasses) +
              " (предел относится к надземным и внутренним газопроводам)");
    html.line(low ? "A = 10⁶/(162π²) = " + significantText(r.coefficientA, 6)
                  : "A = P₀/(162π²·Pm) = 0.101325/(162π²·" + n(in.pressure) +
                        ") = " + significantText(r.coefficientA, 6));
    html.line("ΔPуд = ΔPдоп/l = " + n(r.allowableLoss) + "/" + fixedText(r.designLength, 2) + " = " +
              significantText(r.specificLoss, 6) + (low ? " Па/м" : " МПа/м"));
    const codecheck::MaterialCoefficients& k = coefficientsOf(*pipeMaterialAt(in.material));
    html.line(
        "d = 10·(A·B·ρ·Q^m/ΔPуд)^(1/m1) = 10·(" + significantText(r.coefficientA, 6) + "·" + n(k.b) + "·" +
        n(in.density) + "·" + q + "^" + n(k.m) + "/" + significantText(r.specificLoss, 6) + ")^(1/" +
        n(k.m1) + ") = " + fixedText(r.designDiameter, 2) + " мм; " +
        (r.catalogueSizes ? "размер каталога" : "размер ряда") + " не меньше расчетного: " +
        (r.designSize ? *r.designSize + (r.catalogueSizes ? "" : " мм") : sizeOrNone({}, r.catalogueSizes)));
}

void pageMethod(Html& html, const CalculationNoteContent& c) {
    const CodeCheckInput& in = c.input;
    const PageMethodFigures p = pageMethodFigures(in);
    const bool low = c.result.pressureClass == NetworkPressure::Low;
    const std::string q = n(in.flow);
    const std::string lossUnit = low ? " даПа/м" : " МПа/м";
    html.heading("3. Расчет по методу страницы");
    html.line("ΔPуд = ΔP/(1.1·L) = " + n(allowableLossOf(in)) + "/(1.1·" + n(in.length) +
              ") = " + (p.specificLoss ? significantText(*p.specificLoss, 6) + lossUnit : "не вычисляется"));
    const PipeMaterial* chosen = pipeMaterialAt(in.material);
    const codecheck::MaterialCoefficients& k = coefficientsOf(chosen ? *chosen : pipeMaterials().front());
    html.line("d = 10·(A·B·ρ·Q^m/ΔPуд)^(1/m1) = 10·(" +
              (p.coefficientA ? significantText(*p.coefficientA, 6) : "?") + "·" + n(k.b) + "·" +
              n(in.density) + "·" + q + "^" + n(k.m) + "/" +
              (p.specificLoss ? significantText(*p.specificLoss, 6) : "?") + ")^(1/" + n(k.m1) +
              ") = " + figure(p.designDiameter, 2) + " мм");
    html.line("Re = 0.0354·Q/(d/10)/ν = 0.0354·" + q + "/(" + n(in.pageDiameter) +
              "/10)/0.0000145 = " + figure(p.reynolds, 2));
    html.line(std::string(p.turbulentFormula ? "Re > 100000: λ = 1/(1.82·lg Re − 1.64)² = "
                                             : "Re ≤ 100000: λ = 0.3164/Re^0.25 = ") +
              figure(p.lambda, 7));
    const std::string tail = figure(p.lambda, 7) + "·" + q + "²·" + n(in.density) + "·" + n(in.length);
    const std::string velocityTail =
        " = " + figure(p.velocity, 2) + " м/с, предел " + n(p.velocityLimit) + " м/с";
    html.line(low ? "v = Q/((π/4)·(d·0.001)²·3600) = " + q + "/((π/4)·" + n(in.pageDiameter * 0.001) +
                        "²·3600)" + velocityTail
                  : "v = Q/((π/4)·(d·0.001)²·3600)/10/P = " + q + "/((π/4)·" + n(in.pageDiameter * 0.001) +
                        "²·3600)/10/" + n(in.pressure) + velocityTail);
    if (low) {
        html.line("ΔP = 626.1·λ·Q²·ρ·L/(d/10)⁵ = 626.1·" + tail + "/" + n(in.pageDiameter / 10) +
                  "⁵ = " + figure(p.pressureDrop, 4) + " Па");
    } else {
        html.line("P₁² − P₂² = 0.151325·λ·Q²·ρ·L·1.1/(81π²·(d·0.1)⁵) = 0.151325·" + tail + "·1.1/(81π²·" +
                  n(in.pageDiameter / 10) + "⁵) = " + figure(p.pressureDrop, 6) + " МПа²");
    }
}

} // namespace

std::string calculationNoteHtml(const CalculationNoteContent& c) {
    Html html;
    html.raw("<h2>Расчетная записка</h2>");
    html.line("Гидравлический расчет участка газопровода по СП 42-101-2003");
    html.line("Дата: " + dateText(c.date));
    inputs(html, c);
    codeMethod(html, c);
    pageMethod(html, c);
    html.heading("4. Таблица размеров");
    std::vector<std::vector<std::string>> rows;
    std::vector<bool> highlighted;
    for (const SizeRow& row : c.result.rows) {
        rows.push_back(sizeTableRow(row, c.result.pressureClass));
        highlighted.push_back(row.isPageSize || row.isSmallestPassing);
    }
    html.table(sizeTableHeader(c.result.pressureClass), rows, highlighted, kSizeTablePoints,
               kSizeTableWidths);
    html.heading("5. Отличия метода страницы от СП");
    html.list(c.result.differences);
    html.line("Исполнитель: " + (c.performer.empty() ? std::string("____________________") : c.performer));
    return html.text();
}

} // namespace gasline
