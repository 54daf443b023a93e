#include "engineering/code_check_lines.h"
#include "engineering/figure_text.h"
#include "engineering/pipe_materials.h"
#include "network_files/network_output.h"
#include "network_files/result_columns.h"
#include "network_note/network_note.h"
#include "network_note/network_note_pictures.h"
#include "notes/note_document.h"
#include "notes/note_formulas.h"

#include <algorithm>
#include <cmath>

namespace gasline {

namespace {

using network::NetworkSection;
using network::NetworkSettings;
using network::ResultColumn;
using network::SectionResult;

// Fifteen columns across landscape A4.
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
    headings.next("Исходные данные");
    std::vector<std::vector<std::string>> rows{
        {"Давление сети", std::string(network::pressureClassCaption(s.pressureClass))},
        {"Допустимые потери давления от источника до концов сети ΔPдоп",
         n(c.result.allowable.given) + " " + std::string(c.result.allowable.givenUnit)},
        {"Плотность газа ρ", n(s.density) + " кг/м" + notes::sup("3")},
        {"Кинематическая вязкость ν", n(s.viscosity) + " м" + notes::sup("2") + "/с"},
        {"Доля путевой нагрузки в расчетном расходе k", n(s.pathFactor)},
        {"Надбавка на местные сопротивления a (где участок не задает своей)", n(s.allowance) + " %"},
    };
    if (!low) {
        rows.insert(rows.begin() + 1,
                    {"Абсолютное давление в источнике P", n(s.sourcePressure.value_or(0)) + " МПа"});
    }
    const CatalogueMaterial* material = catalogueMaterialNamed(s.material);
    rows.push_back({"Материал участков, не названный в таблице",
                    material != nullptr ? std::string(material->description) : s.material});
    rows.push_back({"Участков / концов сети",
                    std::to_string(c.sections.size()) + " / " + std::to_string(c.result.ends.size())});
    note.table({"Величина", "Значение"}, rows);
    note.fields({{"Источник:", c.result.source}, {"Каталог труб:", c.catalogueName}});
    note.line("Расчетный расход участка Qр = Qтр + k·Qпут; расчетная длина l = L·(1 + a/100); "
              "размеры труб выбраны из каталога от источника к концам сети: наименьший, при "
              "котором потери на метр и скорость газа не выходят за пределы.");
}

void sectionTables(notes::NoteDocument& note, Headings& headings, const NetworkNoteContent& c) {
    const NetworkSettings& s = c.settings;
    const bool low = isLow(s);
    const std::string flow = ", нм" + notes::sup("3") + "/ч";
    const std::size_t count = std::min(c.sections.size(), c.result.sections.size());
    headings.next("Участки сети и выбранные трубы");
    using enum notes::NoteCell;
    note.pagedTable(
        {"№", "Участок", "Начало", "Конец", "Длина L, м", "Нагрузка" + flow, "Путевая нагрузка Qпут" + flow,
         "Подъем Δz, м", "Материал", "Надбавка a, %", "Расчетная длина l, м", "Транзитный расход Qтр" + flow,
         "Расчетный расход Qр" + flow, "Размер трубы", "Внутренний диаметр d, мм"},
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
                                            materialOf(section, c.result.sections[i], s),
                                            n(section.allowance.value_or(s.allowance)),
                                            cell(ResultColumn::DesignLength),
                                            cell(ResultColumn::TransitFlow),
                                            cell(ResultColumn::DesignFlow),
                                            cell(ResultColumn::ChosenSize),
                                            cell(ResultColumn::InternalDiameter)};
        },
        {Figure, Name, Name, Name, Figure, Figure, Figure, Figure, Name, Figure, Figure, Figure, Figure,
         Figure, Figure},
        kTablePoints);

    headings.next("Гидравлический расчет участков");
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
    };
    std::vector<EndColumn> shown;
    std::vector<std::string> header{"Узел"};
    std::vector<notes::NoteCell> columns{Name};
    for (const auto& figure : figures) {
        // A low-pressure network has no end pressures.
        if (figure.column == EndColumn::EndPressure && isLow(s)) {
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
            row.push_back(end.margin >= 0 ? "в пределах допустимых потерь" : "сверх допустимых потерь");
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
    if (r.pipe == nullptr) {
        note.line("Для участка нет трубы в каталоге.");
        return;
    }
    note.line("Qр = Qтр + k·Qпут = " + n(r.transitFlow) + " + " + n(s.pathFactor) + "·" +
              n(section.pathLoad) + " = " + n(r.designFlow) + " нм" + notes::sup("3") + "/ч");
    note.line(
        notes::designLengthLine(section.length, section.allowance.value_or(s.allowance), r.designLength));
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
                  cell(ResultColumn::EndLoss) + " Па (" + cell(ResultColumn::BudgetUsed) + " % допустимых)");
    } else if (r.endPressure > 0) {
        note.line("P₂ = √(P₁" + notes::sup("2") + " − (P₁" + notes::sup("2") + " − P₂" + notes::sup("2") +
                  ")) = √(" + significantText(r.start, 6) + notes::sup("2") + " − " +
                  cell(ResultColumn::Drop) + ") = " + cell(ResultColumn::EndPressure) + " МПа");
        note.line("vp = v·P₀/Pm = " + fixedText(r.normalVelocity, 2) + "·" +
                  n(codecheck::kAtmosphericPressure) + "/" + significantText(r.averagePressure, 6) + " = " +
                  cell(ResultColumn::Velocity) + " м/с, Pm = (P₁ + P₂)/2");
    } else {
        note.line("Давление в начале участка не покрывает потерь: конечное давление не выше нуля.");
    }
    if (r.velocityLimit > 0) {
        note.line("Предельная скорость " + cell(ResultColumn::VelocityLimit) + " м/с — " +
                  passText(r.velocity <= r.velocityLimit) +
                  " (предел относится к надземным и внутренним газопроводам)");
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
    sectionTables(note, headings, c);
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
