#include "network_note/network_note_consumers.h"

#include "engineering/figure_text.h"

#include <algorithm>

namespace gasline {

namespace {

using network::Consumer;
using network::ConsumerFlow;
using network::ConsumerKind;
using network::LoadTables;
using network::SimultaneityTable;

// Eight columns: room for the words of the kinds and sets.
constexpr int kTablePoints = 8;

std::string flowUnit() {
    return " нм" + notes::sup("3") + "/ч";
}

// A coefficient of simultaneity as the office's tables give them; one between rows is no
// more exact than they are.
std::string coefficientText(double coefficient) {
    return significantText(coefficient, 4);
}

std::string setCaption(const SimultaneityTable& table, std::size_t set) {
    return set < table.sets.size() ? table.sets[set].caption : std::string();
}

// The appliance set of dwellings, or what an annual consumer's hourly maximum is taken for.
std::string categoryOf(const Consumer& consumer, const LoadTables& tables) {
    switch (consumer.kind) {
    case ConsumerKind::Dwellings: {
        const std::size_t set = tables.simultaneity.setIndex(consumer.set);
        return set == SimultaneityTable::npos ? consumer.set : setCaption(tables.simultaneity, set);
    }
    case ConsumerKind::Hourly:
        return {};
    case ConsumerKind::Annual:
        if (consumer.set == network::kHouseholds) {
            return "бытовые нужды населения";
        }
        const auto* establishment = tables.hourlyMaximum.establishment(consumer.set);
        return establishment != nullptr ? establishment->caption : consumer.set;
    }
    return {};
}

// K of simultaneity for dwellings, 1/m of the hourly maximum for annual consumption; an
// hourly consumer counts in full and has none.
std::string coefficientOf(ConsumerKind kind, const ConsumerFlow& flow) {
    switch (kind) {
    case ConsumerKind::Dwellings:
        return coefficientText(flow.coefficient);
    case ConsumerKind::Hourly:
        return {};
    case ConsumerKind::Annual:
        return flow.coefficient > 0 ? "1/" + significantText(1 / flow.coefficient, 6) : std::string();
    }
    return {};
}

std::vector<std::string> consumerRow(const Consumer& consumer, const ConsumerFlow& flow,
                                     const LoadTables& tables) {
    const bool dwellings = consumer.kind == ConsumerKind::Dwellings;
    const bool annual = consumer.kind == ConsumerKind::Annual;
    return {consumer.node,
            std::string(network::nameOf(network::kConsumerKinds, consumer.kind).caption),
            consumer.name,
            consumer.count > 0 ? plainText(consumer.count) : std::string(),
            categoryOf(consumer, tables),
            dwellings ? plainText(flow.nominalFlow) : std::string(),
            annual ? plainText(flow.annual) : std::string(),
            coefficientOf(consumer.kind, flow),
            plainText(flow.hourlyFlow)};
}

// "Участок «2»: K(12) = 0.2502, Σ q·n = 14.4 нм³/ч (плита газовая); прочие расходы 1.5 нм³/ч;
// Qр = 0.2502·14.4 + 1.5 = 5.10288 нм³/ч".
std::string workedSum(const NetworkNoteContent& c, const network::SimultaneousFlow& flow) {
    const network::NetworkSection& section = c.sections[flow.section];
    const std::string unit = flowUnit();
    std::string terms;
    std::string sum;
    for (const network::DwellingTerm& term : flow.terms) {
        const std::string k = coefficientText(term.coefficient);
        terms += "K(" + plainText(term.flats) + ") = " + k + ", Σ q·n = " + plainText(term.nominalFlows) +
                 unit + " (" + setCaption(c.loadTables.simultaneity, term.set) + "); ";
        sum += (sum.empty() ? "" : " + ") + k + "·" + plainText(term.nominalFlows);
    }
    if (flow.otherFlow > 0) {
        terms += "прочие расходы " + plainText(flow.otherFlow) + unit + "; ";
        sum += (sum.empty() ? "" : " + ") + plainText(flow.otherFlow);
    }
    if (section.pathLoad > 0) {
        sum +=
            (sum.empty() ? "" : " + ") + plainText(c.settings.pathFactor) + "·" + plainText(section.pathLoad);
    }
    return "Участок «" + section.id + "»: " + terms + "Qр = " + (sum.empty() ? "0" : sum) + " = " +
           plainText(c.result.sections[flow.section].designFlow) + unit;
}

bool anyOf(const NetworkNoteContent& c, ConsumerKind kind) {
    return std::ranges::any_of(c.consumers,
                               [kind](const Consumer& consumer) { return consumer.kind == kind; });
}

// The rules the consumers' flows follow, for the kinds of consumers the network has.
void flowRules(notes::NoteDocument& note, const NetworkNoteContent& c) {
    if (anyOf(c, ConsumerKind::Dwellings)) {
        const bool distribution = c.settings.simultaneityOnDistribution;
        note.line(std::string("Квартиры учтены по коэффициентам одновременности в расчетном расходе вводов и "
                              "внутренних газопроводов") +
                  (distribution ? " и распределительных газопроводов" : "") +
                  ": Qр = Σ K(N)·Σ q·n + Qпр + k·Qпут, где N — число квартир с набором приборов за "
                  "участком, q — номинальный расход газа приборами квартиры, n — число квартир, Qпр — "
                  "прочие расходы за участком (потребители с часовым и годовым расходом, нагрузки "
                  "участков).");
        if (!distribution) {
            note.line("Распределительные газопроводы получают квартиры каждого узла с коэффициентом "
                      "одновременности их собственного числа квартир.");
        }
        note.line("Коэффициенты одновременности взяты из таблицы «" + c.loadTables.simultaneity.name +
                  "»: между ее строками — по линейной интерполяции, за последней строкой — равными "
                  "значению последней строки.");
    }
    if (anyOf(c, ConsumerKind::Hourly)) {
        note.line("Потребители с часовым расходом учтены в расчетном расходе полностью.");
    }
    if (anyOf(c, ConsumerKind::Annual)) {
        std::string text = "Годовой расход переведен в расчетный часовой по коэффициенту часового максимума: "
                           "Qч = Kmax·Qгод, Kmax = 1/m, где m — число часов использования максимума в году";
        const bool households = std::ranges::any_of(c.consumers, [](const Consumer& consumer) {
            return consumer.kind == ConsumerKind::Annual && consumer.set == network::kHouseholds;
        });
        if (households) {
            text += "; для бытовых нужд населения m взято по числу жителей, снабжаемых газом: " +
                    plainText(network::suppliedResidents(c.consumers, c.settings)) +
                    " (между строками таблицы — по линейной интерполяции 1/m)";
        }
        note.line(text + ".");
    }
}

} // namespace

std::string loadsOrigin(const NetworkNoteContent& content) {
    return content.consumers.empty()
               ? "Нагрузки заданы в узлах."
               : "Нагрузки по потребителям (СП 42-101-2003, расчетные часовые расходы по коэффициентам "
                 "одновременности и часового максимума).";
}

void composeConsumers(notes::NoteDocument& note, const std::function<void(const std::string&)>& heading,
                      const NetworkNoteContent& c) {
    const std::size_t count = std::min(c.consumers.size(), c.result.consumers.size());
    if (count == 0) {
        return;
    }
    heading("Потребители");
    const std::string unit = "," + flowUnit();
    using enum notes::NoteCell;
    note.pagedTable(
        {"Узел", "Вид", "Название", "Количество (квартир / жителей)", "Набор приборов или категория",
         "Номинальный расход q" + unit, "Годовой расход, м" + notes::sup("3") + "/год", "Коэффициент",
         "Часовой расход" + unit},
        count,
        [&](std::size_t i) { return consumerRow(c.consumers[i], c.result.consumers[i], c.loadTables); },
        {Name, Words, Name, Figure, Words, Figure, Figure, Figure, Figure}, kTablePoints);
    if (!c.result.simultaneous.empty()) {
        heading("Расчетные расходы по коэффициентам одновременности");
        for (const network::SimultaneousFlow& flow : c.result.simultaneous) {
            if (flow.section < std::min(c.sections.size(), c.result.sections.size())) {
                note.line(workedSum(c, flow));
            }
        }
    }
    flowRules(note, c);
}

} // namespace gasline
