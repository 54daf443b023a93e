/*
 * Composes the calculation note of the code-of-practice check. It holds a title with the object
 * and section, the input table, the check's method with the numbers put into its formulas, the
 * table of sizes, a one-line conclusion, signatures and an appendix on the page's quick method.
 * Each part is a free function that appends to the same NoteDocument, in the order
 * composeCalculationNote calls them. calculationNoteHtml runs the same composition on a fresh
 * document, so the PDF and the HTML hold one text. Low-pressure networks use their own units
 * (даПа, Па) and formulas, while the others work in МПа and squared pressures.
 */
#include "check/calculation_note.h"
#include "engineering/code_check_lines.h"
#include "engineering/code_check_page_method.h"
#include "engineering/code_check_text.h"
#include "engineering/pipe_materials.h"
#include "notes/note_document.h"
#include "notes/note_formulas.h"

namespace gasline {

namespace {

// The table of sizes has eleven columns to fit across A4.
constexpr int kSizeTablePoints = 6;
// The words may wrap between themselves; the figures keep a line of their own.
const std::vector<bool> kSizeTableWrapped{false, false, false, false, true, false,
                                          false, false, true,  true,  true};
// Put in place of an empty object or section name, as a line to be filled in by hand.
const std::string kBlank = "____________________";

std::string n(double value) {
    return plainText(value);
}

// A figure the quick method could not compute is written out in words.
std::string figure(const std::optional<double>& value, int decimals) {
    return value ? fixedText(*value, decimals) : "не вычисляется";
}

// A size of the series in millimetres; a catalogue's as the catalogue labels it.
std::string sizeLabel(const std::optional<std::string>& size, bool catalogue) {
    // Series sizes get " мм" appended. Catalogue sizes and missing sizes are left to sizeOrNone.
    return size && !catalogue ? *size + " мм" : sizeOrNone(size, catalogue);
}

// The size the section is checked on, after "диаметр".
std::string checkedSize(const CalculationNoteContent& c) {
    // There are three cases. With an internal diameter given, the internal figure is shown and
    // marked. With a wall, the page size is the outer one and the internal one follows in
    // brackets, for example 110 with a wall of 6.6 gives "110 мм (внутренний 96.8 мм)". Otherwise
    // the page size is shown alone.
    const std::string internal = fixedText(c.result.section.diameter, 1) + " мм";
    if (c.settings.internalDiameter) {
        return internal + " (внутренний)";
    }
    if (c.result.wall > 0) {
        return n(c.input.pageDiameter) + " мм (внутренний " + internal + ")";
    }
    return n(c.input.pageDiameter) + " мм";
}

void inputs(notes::NoteDocument& note, const CalculationNoteContent& c) {
    const CodeCheckInput& in = c.input;
    const bool low = c.result.pressureClass == NetworkPressure::Low;
    note.heading("1. Исходные данные");
    std::vector<std::vector<std::string>> rows{
        {"Категория сети", categoryName(in.category)},
        {"Материал газопровода", materialName(in.material)},
        {"Расход газа при нормальных условиях Q", n(in.flow) + " нм" + notes::sup("3") + "/ч"},
        {"Плотность газа ρ", n(in.density) + " кг/м" + notes::sup("3")},
        {"Длина газопровода L", n(in.length) + " м"},
        {"Допустимые потери давления ΔPдоп", n(allowableLossOf(in)) + (low ? " даПа" : " МПа")},
        {"Проверяемый диаметр", checkedSize(c)},
        {"Кинематическая вязкость ν", n(c.settings.viscosity) + " м" + notes::sup("2") + "/с"},
        {"Шероховатость n", n(c.result.roughness) + " см"},
        {"Надбавка на местные сопротивления a", n(c.settings.allowancePercent) + " %"},
    };
    // Inserted at index 6, so Pm stands after the allowable loss and before the checked diameter.
    // Low-pressure networks leave it out.
    if (!low) {
        rows.insert(rows.begin() + 6, {"Среднее абсолютное давление Pm", n(in.pressure) + " МПа"});
    }
    // in.material must hold a value here. SDR matters only for materials sized by outer diameter.
    if (pipeMaterial(*in.material).sizeIsOuterDiameter) {
        rows.push_back({"SDR", n(c.settings.sdr)});
    }
    note.table({"Величина", "Значение"}, rows);
}

void codeMethod(notes::NoteDocument& note, const CalculationNoteContent& c) {
    const CodeCheckInput& in = c.input;
    const CodeCheckResult& r = c.result;
    const DiameterFigures& s = r.section;
    const bool low = r.pressureClass == NetworkPressure::Low;
    const std::string q = n(in.flow);
    const std::string dcm = n(s.diameter / 10);
    note.heading("2. Расчет по СП 42-101-2003");
    // With a wall, the derivation is shown: e = dн/SDR, rounded up to 0.1 mm, then d = dн − 2e.
    // For example, 110/11 = 10.000 → 10.0 and d = 90.0 mm.
    if (r.wall > 0) {
        note.line("e = dн/SDR = " + n(in.pageDiameter) + "/" + n(c.settings.sdr) + " = " +
                  fixedText(in.pageDiameter / c.settings.sdr, 3) + " → " + fixedText(r.wall, 1) +
                  " мм (с округлением вверх до 0.1 мм)");
        note.line("d = dн − 2e = " + n(in.pageDiameter) + " − 2·" + fixedText(r.wall, 1) + " = " +
                  fixedText(s.diameter, 1) + " мм");
    } else {
        note.line("Внутренний диаметр d = " + fixedText(s.diameter, 1) + " мм = " + dcm + " см");
    }
    note.line(notes::reynoldsLine(in.flow, s.diameter, r.viscosity, s.reynolds));
    note.line(notes::regimeReasoning(s.reynolds, s.friction, r.roughness, s.diameter));
    note.line(notes::lambdaFormula(s.reynolds, s.friction, r.roughness, s.diameter,
                                   fixedText(s.friction.lambda, 7)));
    note.line(notes::designLengthLine(in.length, c.settings.allowancePercent, r.designLength));
    const auto dropLine = [&](const std::string& drop) {
        return notes::frictionDropLine(r.pressureClass, fixedText(s.friction.lambda, 7), in.flow, in.density,
                                       r.designLength, s.diameter, drop);
    };
    // At low pressure the drop is in Па and is compared with the allowable loss given in даПа and
    // converted to Па. Otherwise the formula gives the difference of squares, and ΔP is that
    // difference over 2·Pm: 0.012/(2·0.3) = 0.02 МПа.
    if (low) {
        note.line(dropLine(fixedText(s.pressureDrop, 2) + " Па"));
        note.line("ΔPдоп = " + n(allowableLossOf(in)) + " даПа = " + n(r.allowableLoss) +
                  " Па; ΔP/ΔPдоп = " + fixedText(s.lossPercent, 2) + " % — " + passText(s.lossPasses));
    } else {
        const std::string squares = "P₁" + notes::sup("2") + " − P₂" + notes::sup("2");
        note.line(dropLine(fixedText(s.squaredDifference, 6) + " МПа" + notes::sup("2")));
        note.line("ΔP ≈ (" + squares + ")/(2·Pm) = " + fixedText(s.squaredDifference, 6) + "/(2·" +
                  n(in.pressure) + ") = " + fixedText(s.pressureDrop, 4) +
                  " МПа; ΔP/ΔPдоп = " + fixedText(s.lossPercent, 2) + " % — " + passText(s.lossPasses));
    }
    note.line(notes::velocityLine(in.flow, s.diameter, s.velocity));
    // Above low pressure, the velocity is also shown scaled by P₀/Pm, and that scaled value is the
    // one the conclusion compares with the limit.
    if (!low) {
        note.line("vp = v·P₀/Pm = " + fixedText(s.velocity, 2) + "·0.101325/" + n(in.pressure) + " = " +
                  fixedText(s.velocityAtPressure, 2) + " м/с");
    }
    note.line("Предельная скорость " + n(r.velocityLimit) + " м/с — " + passText(s.velocityPasses) +
              " (предел относится к надземным и внутренним газопроводам)");
    // The coefficient A has a pressure factor only above low pressure.
    note.line(low ? "A = 10" + notes::sup("6") + "/(162π" + notes::sup("2") +
                        ") = " + significantText(r.coefficientA, 6)
                  : "A = P₀/(162π" + notes::sup("2") + "·Pm) = 0.101325/(162π" + notes::sup("2") + "·" +
                        n(in.pressure) + ") = " + significantText(r.coefficientA, 6));
    note.line("ΔPуд = ΔPдоп/l = " + n(r.allowableLoss) + "/" + fixedText(r.designLength, 2) + " = " +
              significantText(r.specificLoss, 6) + (low ? " Па/м" : " МПа/м"));
    // B, m and m1 come from the material. The sizes word tells whether the accepted size was taken
    // from the catalogue or from the material's series.
    const codecheck::MaterialCoefficients& k = coefficientsOf(pipeMaterial(*in.material));
    const std::string sizes = r.catalogueSizes ? "размер каталога" : "размер ряда";
    note.line("d = 10·(A·B·ρ·Q" + notes::sup("m") + "/ΔPуд)" + notes::sup("1/m1") + " = 10·(" +
              significantText(r.coefficientA, 6) + "·" + n(k.b) + "·" + n(in.density) + "·" + q +
              notes::sup(n(k.m)) + "/" + significantText(r.specificLoss, 6) + ")" +
              notes::sup("1/" + n(k.m1)) + " = " + fixedText(r.designDiameter, 2) + " мм; " + sizes +
              " не меньше расчетного: " + sizeLabel(r.designSize, r.catalogueSizes));
}

void sizeTable(notes::NoteDocument& note, const CodeCheckResult& result) {
    note.heading("3. Таблица размеров");
    std::vector<std::vector<std::string>> rows;
    std::vector<bool> highlighted;
    for (const SizeRow& row : result.rows) {
        // The last cell of each row is replaced by the mark. A row that is both the checked size
        // and the smallest passing one gets both marks, joined by a comma, and is highlighted.
        std::vector<std::string> cells = sizeTableRow(row, result.pressureClass);
        // The note stands apart from the program: the checked size is the accepted one.
        std::string mark = row.isPageSize ? "проверяемый" : "";
        if (row.isSmallestPassing) {
            mark += std::string(mark.empty() ? "" : ", ") + "наименьший проходящий";
        }
        cells.back() = mark;
        rows.push_back(std::move(cells));
        highlighted.push_back(row.isPageSize || row.isSmallestPassing);
    }
    note.table(sizeTableHeader(result.pressureClass), rows, highlighted, kSizeTablePoints, kSizeTableWrapped);
}

// One line: the size accepted, or what it fails on and the smallest size that passes.
std::string conclusion(const CalculationNoteContent& c) {
    const CodeCheckResult& r = c.result;
    const DiameterFigures& s = r.section;
    if (s.lossPasses && s.velocityPasses) {
        return "Принят диаметр " + checkedSize(c) + ": проходит по потерям и по скорости.";
    }
    // With one failure, front and back are the same entry, so only a second failure is joined with
    // "и".
    std::vector<std::string> failures;
    if (!s.lossPasses) {
        failures.push_back("по потерям (ΔP — " + fixedText(s.lossPercent, 2) + " % допустимых)");
    }
    if (!s.velocityPasses) {
        const double velocity = r.pressureClass == NetworkPressure::Low ? s.velocity : s.velocityAtPressure;
        failures.push_back("по скорости (" + fixedText(velocity, 2) + " м/с при пределе " +
                           n(r.velocityLimit) + " м/с)");
    }
    std::string text = "Диаметр " + checkedSize(c) + " не проходит " + failures.front();
    if (failures.size() > 1) {
        text += " и " + failures.back();
    }
    text += ". ";
    // The sentence names the smallest passing size, or says that none passes, in the words of the
    // catalogue or of the series as the result used.
    text +=
        r.smallestPassing
            ? "Наименьший " + std::string(r.catalogueSizes ? "размер каталога" : "размер ряда") +
                  ", проходящий по потерям и по скорости: " + sizeLabel(r.smallestPassing, r.catalogueSizes) +
                  "."
            : std::string(r.catalogueSizes ? "В каталоге" : "В ряду материала") +
                  " нет размера, проходящего по потерям и по скорости.";
    return text;
}

void pageMethodAppendix(notes::NoteDocument& note, const CalculationNoteContent& c) {
    const CodeCheckInput& in = c.input;
    const PageMethodFigures& p = c.result.pageMethod;
    const bool low = c.result.pressureClass == NetworkPressure::Low;
    const std::string q = n(in.flow);
    const std::string lossUnit = low ? " даПа/м" : " МПа/м";
    // The appendix starts on a new page. Values the quick method could not compute show as "?"
    // inside the formulas and as "не вычисляется" in results.
    note.pageBreak();
    note.heading("Приложение. Сравнение с быстрым методом программы");
    note.line("Быстрый метод программы, которым считаются ее страницы, на том же участке:");
    note.line("ΔPуд = ΔP/(1.1·L) = " + n(allowableLossOf(in)) + "/(1.1·" + n(in.length) +
              ") = " + (p.specificLoss ? significantText(*p.specificLoss, 6) + lossUnit : "не вычисляется"));
    const codecheck::MaterialCoefficients& k = p.materialCoefficients;
    note.line("d = 10·(A·B·ρ·Q" + notes::sup("m") + "/ΔPуд)" + notes::sup("1/m1") + " = 10·(" +
              (p.coefficientA ? significantText(*p.coefficientA, 6) : "?") + "·" + n(k.b) + "·" +
              n(in.density) + "·" + q + notes::sup(n(k.m)) + "/" +
              (p.specificLoss ? significantText(*p.specificLoss, 6) : "?") + ")" +
              notes::sup("1/" + n(k.m1)) + " = " + figure(p.designDiameter, 2) + " мм");
    // The quick method takes the page diameter as it stands, with the viscosity fixed in the
    // printed formula, not the internal diameter the check uses.
    note.line("Re = 0.0354·Q/(d/10)/ν = 0.0354·" + q + "/(" + n(in.pageDiameter) +
              "/10)/0.0000145 = " + figure(p.reynolds, 2));
    // turbulentFormula picks which of the two λ formulas is printed, by the Re ≤ 100000 split
    // written in each.
    note.line(std::string(p.turbulentFormula
                              ? "Re > 100000: λ = 1/(1.82·lg Re − 1.64)" + notes::sup("2") + " = "
                              : "Re ≤ 100000: λ = 0.3164/Re" + notes::sup("0.25") + " = ") +
              figure(p.lambda, 7));
    const std::string tail =
        figure(p.lambda, 7) + "·" + q + notes::sup("2") + "·" + n(in.density) + "·" + n(in.length);
    const std::string velocityTail =
        " = " + figure(p.velocity, 2) + " м/с, предел " + n(p.velocityLimit) + " м/с";
    // The pipe's cross-section is written with the page diameter in metres, and the velocity and
    // drop lines below share it.
    const std::string pipe = "((π/4)·" + n(in.pageDiameter * 0.001) + notes::sup("2") + "·3600)";
    note.line(low ? "v = Q/((π/4)·(d·0.001)" + notes::sup("2") + "·3600) = " + q + "/" + pipe + velocityTail
                  : "v = Q/((π/4)·(d·0.001)" + notes::sup("2") + "·3600)/10/P = " + q + "/" + pipe + "/10/" +
                        n(in.pressure) + velocityTail);
    if (low) {
        note.line("ΔP = 626.1·λ·Q" + notes::sup("2") + "·ρ·L/(d/10)" + notes::sup("5") + " = 626.1·" + tail +
                  "/" + n(in.pageDiameter / 10) + notes::sup("5") + " = " + figure(p.pressureDrop, 4) +
                  " Па");
    } else {
        note.line("P₁" + notes::sup("2") + " − P₂" + notes::sup("2") + " = 0.151325·λ·Q" + notes::sup("2") +
                  "·ρ·L·1.1/(81π" + notes::sup("2") + "·(d·0.1)" + notes::sup("5") + ") = 0.151325·" + tail +
                  "·1.1/(81π" + notes::sup("2") + "·" + n(in.pageDiameter / 10) + notes::sup("5") +
                  ") = " + figure(p.pressureDrop, 6) + " МПа" + notes::sup("2"));
    }
    note.line("Отличия быстрого метода от СП 42-101-2003 на этом участке:");
    note.list(c.result.differences);
}

} // namespace

// The parts are appended in the order the note is read. Empty object and section names become
// blank lines to fill in.
void composeCalculationNote(notes::NoteDocument& note, const CalculationNoteContent& c) {
    note.title("Расчетная записка", "Гидравлический расчет участка газопровода по СП 42-101-2003");
    note.fields({{"Объект:", c.object.empty() ? kBlank : c.object},
                 {"Участок:", c.section.empty() ? kBlank : c.section}});
    inputs(note, c);
    codeMethod(note, c);
    sizeTable(note, c.result);
    note.heading("4. Вывод");
    note.emphasised(conclusion(c));
    note.signatures(c.performer, c.checker, notes::noteDate(c.date));
    pageMethodAppendix(note, c);
}

std::string calculationNoteHtml(const CalculationNoteContent& content) {
    // A fresh document for each call, so nothing carries over between notes.
    notes::NoteDocument note;
    composeCalculationNote(note, content);
    return note.html();
}

} // namespace gasline
