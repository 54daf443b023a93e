#include "engineering/code_check_lines.h"
#include "engineering/figure_text.h"
#include "engineering/pipe_materials.h"
#include "network_files/network_output.h"
#include "network_files/result_columns.h"
#include "network_note/network_note.h"
#include "network_note/network_note_consumers.h"
#include "network_note/network_note_pictures.h"
#include "notes/note_document.h"
#include "notes/note_formulas.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>

namespace gasline {

namespace {

using network::NetworkSection;
using network::NetworkSettings;
using network::ResultColumn;
using network::SectionResult;

// Sixteen columns across landscape A4.
constexpr int kTablePoints = 7;
const std::string kBlank = "____________________";
// The room a picture may take on a landscape page under its heading, in 96 dpi pixels.
constexpr int kPictureWidth = 860;
constexpr int kPictureHeight = 470;

std::string n(double value) {
    return plainText(value);
}

bool isLow(const NetworkSettings& settings) {
    return settings.pressureClass == NetworkPressure::Low;
}

// The unit of a loss from the source and of a margin.
std::string lossUnit(const NetworkSettings& settings) {
    return isLow(settings) ? "Па" : "МПа";
}

std::string orBlank(const std::string& text) {
    return text.empty() ? kBlank : text;
}

std::string materialOf(const NetworkSection& section, const SectionResult& result,
                       const NetworkSettings& settings) {
    if (result.pipe != nullptr) {
        return result.pipe->material;
    }
    return section.material.empty() ? settings.material : section.material;
}

// A section's part and laying in a narrow column: a short mark each, spelled out once under
// the table.
std::string_view partMark(network::SectionPart part) {
    return part == network::SectionPart::Service ? "ввод" : "распр.";
}
std::string_view layingMark(network::Laying laying) {
    switch (laying) {
    case network::Laying::Underground:
        return "подз.";
    case network::Laying::Aboveground:
        return "надз.";
    case network::Laying::Indoor:
        return "внутр.";
    }
    return {};
}

std::string marksLegend() {
    std::string parts;
    for (const auto& part : network::kSectionParts) {
        parts += (parts.empty() ? "" : ", ") + std::string(partMark(part.value)) + " — " +
                 std::string(part.caption);
    }
    std::string layings;
    for (const auto& laying : network::kLayings) {
        layings += (layings.empty() ? "" : ", ") + std::string(layingMark(laying.value)) + " — " +
                   std::string(laying.caption);
    }
    return "Часть сети: " + parts + "; прокладка: " + layings + ".";
}

// A space a narrow column does not wrap at: a figure stays with its unit.
const std::string kNoBreak = "\u00a0";

// The allowance a section was computed with and where it comes from: "10 %", or the case of
// an internal pipe, "стояк, 20 %", "разводка 2.5 м, 450 %".
std::string allowanceText(const NetworkSection& section, const SectionResult& result) {
    using network::InternalAllowance;
    std::string text;
    if (section.internalAllowance != InternalAllowance::None) {
        text = std::string(network::nameOf(network::kInternalAllowances, section.internalAllowance).caption);
        if (section.internalAllowance == InternalAllowance::FlatPiping) {
            text += " " + n(section.length) + kNoBreak + "м";
        }
        text += ", ";
    }
    return text + n(result.allowance) + kNoBreak + "%";
}

// The largest share of a budget the sections spending from it use, and the first section
// that uses it; null where no section spends from it.
struct LargestShare {
    double percent = 0;
    const NetworkSection* section = nullptr;
};
LargestShare largestShare(const NetworkNoteContent& c, std::optional<network::SectionPart> part) {
    LargestShare largest;
    const std::size_t count = std::min(c.sections.size(), c.result.sections.size());
    for (std::size_t i = 0; i < count; ++i) {
        const double percent = c.result.sections[i].budgetUsedPercent;
        if ((!part || c.sections[i].part == *part) &&
            (largest.section == nullptr || percent > largest.percent)) {
            largest = {percent, &c.sections[i]};
        }
    }
    return largest;
}

// "120 даПа; использовано до 85,32 % (участок «3»)".
std::string budgetText(const network::AllowableLoss& budget, const LargestShare& used) {
    std::string text = n(budget.given) + " " + std::string(budget.givenUnit);
    if (used.section == nullptr) {
        return text + "; участков нет";
    }
    return text + "; использовано до " + fixedText(used.percent, 2) + " % (участок «" + used.section->id +
           "»)";
}

// Numbered headings: the parts without a picture leave no gap in the numbers.
class Headings {
public:
    explicit Headings(notes::NoteDocument& note) : note_(note) {}
    void next(const std::string& text) { note_.heading(std::to_string(++number_) + ". " + text); }

private:
    notes::NoteDocument& note_;
    int number_ = 0;
};

void inputs(notes::NoteDocument& note, Headings& headings, const NetworkNoteContent& c) {
    const NetworkSettings& s = c.settings;
    const bool low = isLow(s);
    using network::SectionPart;
    headings.next("Исходные данные");
    std::vector<std::vector<std::string>> rows{
        {"Давление сети", std::string(network::pressureClassCaption(s.pressureClass))},
    };
    if (low) {
        // Each part spends from its own budget: the service inlets' is not what the
        // distribution pipes leave over.
        rows.push_back({"Допустимые потери давления в распределительных газопроводах ΔPдоп",
                        budgetText(c.result.allowable, largestShare(c, SectionPart::Distribution))});
        rows.push_back({"Допустимые потери давления во вводах и внутренних газопроводах ΔPдоп.в",
                        budgetText(c.result.serviceAllowable, largestShare(c, SectionPart::Service))});
    } else {
        rows.push_back({"Абсолютное давление в источнике P", n(s.sourcePressure.value_or(0)) + " МПа"});
        rows.push_back({"Допустимые потери давления от источника до концов сети ΔPдоп",
                        budgetText(c.result.allowable, largestShare(c, std::nullopt))});
    }
    const CatalogueMaterial* material = catalogueMaterialNamed(s.material);
    const PipeMaterial& steel = pipeMaterial(PipeKind::Steel);
    const bool inService = s.steelCondition == network::SteelCondition::InService;
    rows.insert(
        rows.end(),
        {
            {"Плотность газа ρ", n(s.density) + " кг/м" + notes::sup("3")},
            {"Кинематическая вязкость ν", n(s.viscosity) + " м" + notes::sup("2") + "/с"},
            {"Доля путевой нагрузки в расчетном расходе k", n(s.pathFactor)},
            {"Надбавка на местные сопротивления a (где участок не задает своей)", n(s.allowance) + " %"},
            {"Материал участков, не названный в таблице",
             material != nullptr ? std::string(material->description) : s.material},
            {"Стальные трубы",
             std::string(network::nameOf(network::kSteelConditions, s.steelCondition).caption) +
                 ", эквивалентная шероховатость n = " +
                 n(inService ? roughnessInService(steel) : roughnessOf(steel)) + " см"},
            {"Участков / концов сети",
             std::to_string(c.sections.size()) + " / " + std::to_string(c.result.ends.size())},
        });
    note.table({"Величина", "Значение"}, rows);
    note.fields({{"Источник:", c.result.source}, {"Каталог труб:", c.catalogueName}});
    note.line(loadsOrigin(c));
    note.line("Расчетный расход участка Qр = Qтр + k·Qпут; расчетная длина l = L·(1 + a/100); "
              "размеры труб выбраны из каталога от источника к концам сети: наименьший из допустимых, при "
              "котором потери на метр не выходят за отведенные участку, а скорость газа в надземных и "
              "внутренних газопроводах — за предельную.");
}

// The code's rules the calculation follows, with the figures the program takes from it.
void rules(notes::NoteDocument& note, Headings& headings, const NetworkSettings& s) {
    const bool low = isLow(s);
    headings.next("Примененные нормы");
    note.line("Расчет выполнен по правилам раздела «Расчет диаметра газопровода и допустимых потерь "
              "давления» СП 42-101-2003:");
    const auto limit = [](NetworkPressure pressure, double gauge) {
        return n(codecheck::velocityLimit(pressure, codecheck::kAtmosphericPressure + gauge));
    };
    std::vector<std::string> items;
    if (low) {
        items.push_back(
            "расчетные потери давления в сети низкого давления — не более " +
            n(network::kDefaultLowAllowableLoss + network::kDefaultServiceAllowableLoss) +
            " даПа от источника до самого дальнего прибора, в том числе " +
            n(network::kDefaultLowAllowableLoss) + " даПа в распределительных газопроводах и " +
            n(network::kDefaultServiceAllowableLoss) +
            " даПа во вводах и внутренних газопроводах; каждая часть сети рассчитана на свою долю");
    } else {
        items.push_back(
            "расчетные потери давления в сети среднего и высокого давления — в пределах давления, "
            "принятого для сети");
    }
    items.push_back("скорость газа в надземных и внутренних газопроводах — не более " +
                    limit(NetworkPressure::Low, 0) + " м/с при низком давлении, " +
                    limit(NetworkPressure::MediumHigh, 0) + " м/с при среднем и " +
                    limit(NetworkPressure::MediumHigh, 1) +
                    " м/с при высоком (по шуму, который создает газ); в подземных газопроводах скорость не "
                    "ограничивается");
    if (low) {
        items.push_back("в сети низкого давления учтен гидростатический напор ΔPг = g·Δz·(ρв − ρ)");
    }
    items.push_back("эквивалентная шероховатость стенки: у новых стальных труб " +
                    n(roughnessOf(pipeMaterial(PipeKind::Steel))) + " см, у бывших в эксплуатации " +
                    n(roughnessInService(pipeMaterial(PipeKind::Steel))) + " см, у полиэтиленовых " +
                    n(roughnessOf(pipeMaterial(PipeKind::Polyethylene))) + " см");
    if (low) {
        using enum network::InternalAllowance;
        const auto percent = [](network::InternalAllowance allowance, double length) {
            return n(network::internalAllowancePercent(allowance, length).value_or(0)) + " %";
        };
        items.push_back(
            "потери в местных сопротивлениях внутренних газопроводов низкого давления жилых домов "
            "— надбавкой к потерям на трение: " +
            percent(InletToRiser, 0) + " от ввода до стояка, " + percent(Riser, 0) +
            " на стояках, на внутриквартирной разводке длиной 1–2 м — " + percent(FlatPiping, 1) +
            ", 3–4 м — " + percent(FlatPiping, 3) + ", 5–7 м — " + percent(FlatPiping, 5) + ", 8–12 м — " +
            percent(FlatPiping, 8));
    }
    for (std::size_t i = 0; i < items.size(); ++i) {
        items[i] += i + 1 < items.size() ? ";" : ".";
    }
    note.list(items);
}

void sectionInputs(notes::NoteDocument& note, Headings& headings, const NetworkNoteContent& c) {
    const NetworkSettings& s = c.settings;
    const std::string flow = ", нм" + notes::sup("3") + "/ч";
    const std::size_t count = std::min(c.sections.size(), c.result.sections.size());
    headings.next("Участки сети и выбранные трубы");
    using enum notes::NoteCell;
    note.pagedTable(
        {"№", "Участок", "Начало", "Конец", "Длина L, м", "Нагрузка" + flow, "Путевая нагрузка Qпут" + flow,
         "Подъем Δz, м", "Часть, прокладка", "Материал", "Надбавка a", "Расчетная длина l, м",
         "Транзитный расход Qтр" + flow, "Расчетный расход Qр" + flow, "Размер трубы",
         "Внутренний диаметр d, мм"},
        count,
        [&](std::size_t i) {
            const NetworkSection& section = c.sections[i];
            const auto cell = [&](ResultColumn which) {
                return network::resultCell(c.result.sections[i], s, which);
            };
            return std::vector<std::string>{std::to_string(i + 1),
                                            section.id,
                                            section.from,
                                            section.to,
                                            n(section.length),
                                            n(section.load),
                                            n(section.pathLoad),
                                            n(section.rise),
                                            std::string(partMark(section.part)) + ", " +
                                                std::string(layingMark(section.laying)),
                                            materialOf(section, c.result.sections[i], s),
                                            allowanceText(section, c.result.sections[i]),
                                            cell(ResultColumn::DesignLength),
                                            cell(ResultColumn::TransitFlow),
                                            cell(ResultColumn::DesignFlow),
                                            cell(ResultColumn::ChosenSize),
                                            cell(ResultColumn::InternalDiameter)};
        },
        {Figure, Name, Name, Name, Figure, Figure, Figure, Figure, Words, Name, Words, Figure, Figure, Figure,
         Figure, Figure},
        kTablePoints);
    note.line(marksLegend());
}

void sectionFigures(notes::NoteDocument& note, Headings& headings, const NetworkNoteContent& c) {
    const NetworkSettings& s = c.settings;
    const bool low = isLow(s);
    const std::size_t count = std::min(c.sections.size(), c.result.sections.size());
    headings.next("Гидравлический расчет участков");
    using enum notes::NoteCell;
    using enum network::ResultColumn;
    const std::string squared = notes::sup("2");
    const struct {
        network::ResultColumn column;
        std::string header;
        notes::NoteCell kind;
    } figures[] = {
        {Velocity, low ? "Скорость v, м/с" : "Скорость v при Pm, м/с", Figure},
        {VelocityLimit, "Предельная скорость, м/с", Figure},
        {Reynolds, "Re", Figure},
        {Regime, "Режим течения", Words},
        {FrictionFactor, "λ", Figure},
        {Drop, low ? "ΔP, Па" : "P₁" + squared + " − P₂" + squared + ", МПа" + squared, Figure},
        {Head, "Напор ΔPг, Па", Figure},
        {SpecificLoss, low ? "ΔPуд, Па/м" : "ΔPуд, МПа" + squared + "/м", Figure},
        {EndPressure, "Давление в конце P₂, МПа", Figure},
        {EndLoss, "Потери от источника, " + lossUnit(s), Figure},
        {BudgetUsed, "Использовано ΔPдоп, %", Figure},
    };
    std::vector<network::ResultColumn> shown;
    std::vector<std::string> header{"Участок"};
    std::vector<notes::NoteCell> columns{Name};
    for (const auto& figure : figures) {
        if (network::isShownFor(network::resultColumn(figure.column), s.pressureClass)) {
            shown.push_back(figure.column);
            header.push_back(figure.header);
            columns.push_back(figure.kind);
        }
    }
    header.push_back("Состояние");
    columns.push_back(Words);
    note.pagedTable(
        header, count,
        [&](std::size_t i) {
            const auto cell = [&](network::ResultColumn which) {
                return network::resultCell(c.result.sections[i], s, which);
            };
            std::vector<std::string> row{c.sections[i].id};
            for (const network::ResultColumn column : shown) {
                row.push_back(cell(column));
            }
            row.push_back(cell(Error).empty() ? cell(Status) : cell(Status) + "; " + cell(Error));
            return row;
        },
        columns, kTablePoints);
    if (low) {
        note.line("Использовано ΔPдоп — доля допустимых потерь своей части сети: ΔPдоп у распределительных "
                  "газопроводов, ΔPдоп.в у вводов и внутренних газопроводов.");
    }
}

void picture(notes::NoteDocument& note, Headings& headings, const std::string& heading, std::string_view name,
             const QImage& image) {
    if (image.isNull()) {
        return;
    }
    headings.next(heading);
    const double scale =
        std::min({1.0, double(kPictureWidth) / image.width(), double(kPictureHeight) / image.height()});
    note.picture(std::string(name), static_cast<int>(std::lround(image.width() * scale)),
                 static_cast<int>(std::lround(image.height() * scale)));
}

void ends(notes::NoteDocument& note, Headings& headings, const NetworkNoteContent& c) {
    const NetworkSettings& s = c.settings;
    const std::string unit = ", " + lossUnit(s);
    headings.next("Концы сети");
    using network::EndColumn;
    using enum notes::NoteCell;
    const struct {
        EndColumn column;
        std::string header;
    } figures[] = {
        {EndColumn::Loss, "Потери от источника" + unit},
        {EndColumn::EndPressure, "Давление P, МПа"},
        {EndColumn::Margin, "Запас до ΔPдоп" + unit},
        {EndColumn::ServiceLoss, "Потери во вводе и внутреннем газопроводе" + unit},
        {EndColumn::ServiceMargin, "Запас до ΔPдоп.в" + unit},
    };
    // The service part's columns only where some end's path has service sections.
    const bool service = std::any_of(c.result.ends.begin(), c.result.ends.end(),
                                     [](const network::EndResult& end) { return end.throughService; });
    std::vector<EndColumn> shown;
    std::vector<std::string> header{"Узел"};
    std::vector<notes::NoteCell> columns{Name};
    for (const auto& figure : figures) {
        // A low-pressure network has no end pressures; a medium/high one has no service budget.
        const bool serviceColumn =
            figure.column == EndColumn::ServiceLoss || figure.column == EndColumn::ServiceMargin;
        if ((figure.column == EndColumn::EndPressure && isLow(s)) || (serviceColumn && !service)) {
            continue;
        }
        shown.push_back(figure.column);
        header.push_back(figure.header);
        columns.push_back(Figure);
    }
    header.push_back("Оценка");
    columns.push_back(Words);
    note.pagedTable(
        header, c.result.ends.size(),
        [&](std::size_t i) {
            const network::EndResult& end = c.result.ends[i];
            std::vector<std::string> row{end.node};
            for (const EndColumn column : shown) {
                row.push_back(network::endCell(end, s, column));
            }
            const bool within = end.leastMargin() >= 0;
            row.push_back(within ? "в пределах допустимых потерь" : "сверх допустимых потерь");
            return row;
        },
        columns, kTablePoints);
    QString summary = QString::fromStdString(network::endsSummary(c.result, s));
    if (!summary.isEmpty()) {
        summary[0] = summary[0].toUpper();
        note.line(summary.toStdString() + ".");
    }
}

// The first section of the table worked through the code's formulas with its own numbers.
void firstSection(notes::NoteDocument& note, Headings& headings, const NetworkNoteContent& c) {
    const NetworkSection& section = c.sections.front();
    const SectionResult& r = c.result.sections.front();
    const NetworkSettings& s = c.settings;
    const auto cell = [&](ResultColumn which) { return network::resultCell(r, s, which); };
    const bool low = isLow(s);
    headings.next("Расчет участка «" + section.id + "» по СП 42-101-2003");
    const bool service = low && section.part == network::SectionPart::Service;
    note.line("Участок: " + std::string(network::nameOf(network::kSectionParts, section.part).caption) +
              " газопровод, " + std::string(network::nameOf(network::kLayings, section.laying).caption) +
              "; надбавка на местные сопротивления: " + allowanceText(section, r));
    if (r.pipe == nullptr) {
        note.line("Для участка нет трубы в каталоге.");
        return;
    }
    note.line("Qр = Qтр + k·Qпут = " + n(r.transitFlow) + " + " + n(s.pathFactor) + "·" +
              n(section.pathLoad) + " = " + n(r.designFlow) + " нм" + notes::sup("3") + "/ч");
    note.line(notes::designLengthLine(section.length, r.allowance, r.designLength));
    const double d = r.internalDiameter;
    note.line("Труба " + r.pipe->size + ": внутренний диаметр d = " + fixedText(d, 1) + " мм = " + n(d / 10) +
              " см");
    if (r.designFlow <= 0) {
        note.line("Расход по участку равен нулю: потерь давления на трение нет.");
        return;
    }
    note.line(notes::reynoldsLine(r.designFlow, d, s.viscosity, r.reynolds));
    note.line(notes::regimeReasoning(r.reynolds, r.friction, r.roughness, d));
    note.line(
        notes::lambdaFormula(r.reynolds, r.friction, r.roughness, d, cell(ResultColumn::FrictionFactor)));
    const std::string drop = cell(ResultColumn::Drop) + (low ? " Па" : " МПа" + notes::sup("2"));
    note.line(notes::frictionDropLine(s.pressureClass, cell(ResultColumn::FrictionFactor), r.designFlow,
                                      s.density, r.designLength, d, drop));
    note.line(notes::velocityLine(r.designFlow, d, r.normalVelocity));
    if (low) {
        const std::string air = n(codecheck::kAirDensity);
        note.line("ΔPг = g·Δz·(" + air + " − ρ) = " + n(codecheck::kGravity) + "·" + n(section.rise) + "·(" +
                  air + " − " + n(s.density) + ") = " + cell(ResultColumn::Head) + " Па");
        note.line("Потери от источника до конца участка: ΔPнач + ΔP − ΔPг = " + fixedText(r.start, 2) +
                  " + " + cell(ResultColumn::Drop) + " − " + cell(ResultColumn::Head) + " = " +
                  cell(ResultColumn::EndLoss) + " Па");
        const network::AllowableLoss& budget = service ? c.result.serviceAllowable : c.result.allowable;
        note.line(std::string(service ? "Использовано допустимых потерь вводов и внутренних газопроводов"
                                      : "Использовано допустимых потерь распределительных газопроводов") +
                  " (" + n(budget.given) + " " + std::string(budget.givenUnit) +
                  "): " + cell(ResultColumn::BudgetUsed) + " %");
    } else if (r.endPressure > 0) {
        note.line("P₂ = √(P₁" + notes::sup("2") + " − (P₁" + notes::sup("2") + " − P₂" + notes::sup("2") +
                  ")) = √(" + significantText(r.start, 6) + notes::sup("2") + " − " +
                  cell(ResultColumn::Drop) + ") = " + cell(ResultColumn::EndPressure) + " МПа");
        note.line("vp = v·P₀/Pm = " + fixedText(r.normalVelocity, 2) + "·" +
                  n(codecheck::kAtmosphericPressure) + "/" + significantText(r.averagePressure, 6) + " = " +
                  cell(ResultColumn::Velocity) + " м/с, Pm = (P₁ + P₂)/2");
        note.line("Использовано допустимых потерь (" + n(c.result.allowable.given) + " " +
                  std::string(c.result.allowable.givenUnit) + "): " + cell(ResultColumn::BudgetUsed) + " %");
    } else {
        note.line("Давление в начале участка не покрывает потерь: конечное давление не выше нуля.");
    }
    if (r.velocityLimit > 0) {
        note.line("Предельная скорость " + cell(ResultColumn::VelocityLimit) + " м/с — " +
                  passText(r.velocity <= r.velocityLimit) +
                  " (предел относится к надземным и внутренним газопроводам)");
    } else if (section.laying == network::Laying::Underground) {
        note.line("Участок подземный: скорость газа не ограничивается (предел относится к надземным и "
                  "внутренним газопроводам).");
    }
    note.line("Удельные потери, отведенные участку на пути к самому дальнему концу: ΔPуд = " +
              cell(ResultColumn::SpecificLoss) + (low ? " Па/м" : " МПа" + notes::sup("2") + "/м") +
              "; состояние участка: " + cell(ResultColumn::Status));
}

} // namespace

void composeNetworkNote(notes::NoteDocument& note, const NetworkNoteContent& c) {
    Headings headings(note);
    note.title("Расчетная записка", "Гидравлический расчет сети газопроводов по СП 42-101-2003");
    note.fields({{"Объект:", orBlank(c.object)},
                 {"Исполнитель:", orBlank(c.performer)},
                 {"Дата:", notes::noteDate(c.date)}});
    inputs(note, headings, c);
    rules(note, headings, c.settings);
    sectionInputs(note, headings, c);
    composeConsumers(
        note, [&headings](const std::string& text) { headings.next(text); }, c);
    sectionFigures(note, headings, c);
    picture(note, headings, "Расчетная схема", kSchemePicture, c.scheme);
    picture(note, headings, "Продольный профиль", kProfilePicture, c.profile);
    ends(note, headings, c);
    if (!c.sections.empty() && !c.result.sections.empty()) {
        firstSection(note, headings, c);
    }
    note.signatures(c.performer, c.checker, notes::noteDate(c.date));
}

QString networkNoteHtml(const NetworkNoteContent& content) {
    notes::NoteDocument note;
    composeNetworkNote(note, content);
    return QString::fromStdString(note.html());
}

} // namespace gasline
