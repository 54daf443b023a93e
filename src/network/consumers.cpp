#include "network/consumers.h"

#include "engineering/figure_text.h"

#include <algorithm>
#include <cmath>

namespace gasline::network {

namespace {

// Straight-line between the rows of `xs` (ascending), the first or last row's value beyond them.
template <class ValueAt> double interpolated(std::span<const double> xs, double x, const ValueAt& valueAt) {
    if (x <= xs.front()) {
        return valueAt(0);
    }
    const auto above = std::lower_bound(xs.begin(), xs.end(), x);
    if (above == xs.end()) {
        return valueAt(xs.size() - 1);
    }
    const std::size_t high = static_cast<std::size_t>(above - xs.begin());
    if (*above == x) {
        return valueAt(high);
    }
    const std::size_t low = high - 1;
    const double share = (x - xs[low]) / (xs[high] - xs[low]);
    return valueAt(low) + share * (valueAt(high) - valueAt(low));
}

std::string quoted(std::string_view text) {
    return "«" + std::string(text) + "»";
}

std::string inRange(std::string_view what, double value, FigureRange range) {
    return std::string(what) + " " + plainText(value) + " вне диапазона " + plainText(range.low) + " … " +
           plainText(range.high);
}

std::string setKeys(const SimultaneityTable& table) {
    std::string keys;
    for (const ApplianceSet& set : table.sets) {
        keys += (keys.empty() ? "" : ", ") + set.key;
    }
    return keys;
}

std::string establishmentKeys(const HourlyMaximumTable& table) {
    std::string keys(kHouseholds);
    for (const HourlyMaximumTable::Establishment& establishment : table.establishments) {
        keys += ", " + establishment.key;
    }
    return keys;
}

} // namespace

std::size_t SimultaneityTable::setIndex(std::string_view key) const {
    for (std::size_t i = 0; i < sets.size(); ++i) {
        if (sets[i].key == key) {
            return i;
        }
    }
    return npos;
}

double SimultaneityTable::coefficient(std::size_t set, double count) const {
    const std::size_t first = set * flats.size();
    return interpolated(flats, count, [&](std::size_t row) { return coefficients[first + row]; });
}

double HourlyMaximumTable::householdHours(double residents) const {
    // The coefficient 1 / hours is what lies straight between the rows, not the hours.
    std::vector<double> counts;
    counts.reserve(households.size());
    for (const Households& row : households) {
        counts.push_back(row.residents);
    }
    return 1 /
           interpolated(counts, residents, [&](std::size_t row) { return 1 / households[row].hoursInYear; });
}

const HourlyMaximumTable::Establishment* HourlyMaximumTable::establishment(std::string_view key) const {
    for (const Establishment& row : establishments) {
        if (row.key == key) {
            return &row;
        }
    }
    return nullptr;
}

double suppliedResidents(std::span<const Consumer> consumers, const NetworkSettings& settings) {
    if (settings.suppliedResidents) {
        return *settings.suppliedResidents;
    }
    double residents = 0;
    for (const Consumer& consumer : consumers) {
        if (consumer.kind == ConsumerKind::Annual && consumer.set == kHouseholds) {
            residents += consumer.count;
        }
    }
    return residents;
}

std::span<const double> NodeConsumers::flats(Index node) const {
    return flats_.empty() ? std::span<const double>()
                          : std::span(flats_).subspan(node * setCount_, setCount_);
}

std::span<const double> NodeConsumers::nominalFlows(Index node) const {
    return nominalFlows_.empty() ? std::span<const double>()
                                 : std::span(nominalFlows_).subspan(node * setCount_, setCount_);
}

double NodeConsumers::ownFlow(Index node, const SimultaneityTable& table) const {
    double flow = fullFlow(node);
    const std::span<const double> count = flats(node);
    const std::span<const double> nominal = nominalFlows(node);
    for (std::size_t set = 0; set < count.size(); ++set) {
        if (count[set] > 0) {
            flow += table.coefficient(set, count[set]) * nominal[set];
        }
    }
    return flow;
}

Checked<NodeConsumers> NodeConsumers::of(std::span<const Consumer> consumers, const NetworkTree& tree,
                                         const LoadTables& tables, const NetworkSettings& settings) {
    NodeConsumers result;
    if (consumers.empty()) {
        return result;
    }
    const SimultaneityTable& simultaneity = tables.simultaneity;
    result.setCount_ = simultaneity.sets.size();
    result.full_.assign(tree.nodeCount(), 0);
    const bool anyDwellings = std::any_of(consumers.begin(), consumers.end(), [](const Consumer& consumer) {
        return consumer.kind == ConsumerKind::Dwellings;
    });
    if (anyDwellings) {
        result.flats_.assign(tree.nodeCount() * result.setCount_, 0);
        result.nominalFlows_.assign(tree.nodeCount() * result.setCount_, 0);
    }
    const double residents = suppliedResidents(consumers, settings);
    std::vector<Fault> errors;
    result.flows_.reserve(consumers.size());
    for (const Consumer& consumer : consumers) {
        const auto fault = [&](std::string message) {
            errors.push_back({consumer.line, "потребитель в узле " + quoted(consumer.node) + ": " + message});
        };
        ConsumerFlow& flow = result.flows_.emplace_back();
        const Index node = tree.nodeNamed(consumer.node);
        if (node == kNone) {
            fault("в сети нет такого узла");
            continue;
        }
        const bool flowValid = !consumer.flow || kNominalFlowRange.contains(*consumer.flow) ||
                               (consumer.kind == ConsumerKind::Hourly && kLoadRange.contains(*consumer.flow));
        if (!flowValid) {
            fault(inRange("расход", *consumer.flow,
                          consumer.kind == ConsumerKind::Hourly ? kLoadRange : kNominalFlowRange));
            continue;
        }
        switch (consumer.kind) {
        case ConsumerKind::Dwellings: {
            const std::size_t set = simultaneity.setIndex(consumer.set);
            if (simultaneity.sets.empty()) {
                fault("нет таблицы коэффициентов одновременности: квартиры считаются только по ней");
                continue;
            }
            if (set == SimultaneityTable::npos) {
                fault("набор приборов " + quoted(consumer.set) +
                      " не из таблицы коэффициентов одновременности; "
                      "ожидается " +
                      setKeys(simultaneity));
                continue;
            }
            if (!kFlatsRange.contains(consumer.count) || consumer.count != std::floor(consumer.count)) {
                fault("число квартир " + plainText(consumer.count) + " не целое от 1 до " +
                      plainText(kFlatsRange.high));
                continue;
            }
            const std::optional<double> nominal =
                consumer.flow ? consumer.flow : simultaneity.sets[set].nominalFlow;
            if (!nominal) {
                fault("нет номинального расхода газа приборами квартиры (столбец flow): у набора " +
                      quoted(consumer.set) + " его нет в таблице");
                continue;
            }
            flow.nominalFlow = *nominal;
            flow.coefficient = simultaneity.coefficient(set, consumer.count);
            flow.hourlyFlow = flow.coefficient * *nominal * consumer.count;
            result.flats_[node * result.setCount_ + set] += consumer.count;
            result.nominalFlows_[node * result.setCount_ + set] += *nominal * consumer.count;
            break;
        }
        case ConsumerKind::Hourly:
            if (!consumer.flow) {
                fault("нет часового расхода (столбец flow)");
                continue;
            }
            flow.hourlyFlow = *consumer.flow;
            flow.coefficient = 1;
            result.full_[node] += flow.hourlyFlow;
            break;
        case ConsumerKind::Annual: {
            if (consumer.annual) {
                if (!kAnnualRange.contains(*consumer.annual)) {
                    fault(inRange("годовой расход", *consumer.annual, kAnnualRange));
                    continue;
                }
                flow.annual = *consumer.annual;
            } else if (consumer.norm && kResidentsRange.contains(consumer.count)) {
                if (!kNormRange.contains(*consumer.norm)) {
                    fault(inRange("норма расхода", *consumer.norm, kNormRange));
                    continue;
                }
                flow.annual = *consumer.norm * consumer.count;
            } else {
                fault("нет годового расхода (столбец annual) или числа жителей с нормой (count, norm)");
                continue;
            }
            double hours = 0;
            if (consumer.set == kHouseholds) {
                if (tables.hourlyMaximum.households.empty()) {
                    fault("нет таблицы коэффициентов часового максимума для households");
                    continue;
                }
                if (!kResidentsRange.contains(residents)) {
                    fault("не известно число жителей, снабжаемых газом: укажите его в параметрах сети "
                          "или жителей у годовых потребителей");
                    continue;
                }
                hours = tables.hourlyMaximum.householdHours(residents);
            } else if (const HourlyMaximumTable::Establishment* establishment =
                           tables.hourlyMaximum.establishment(consumer.set)) {
                hours = establishment->hoursInYear;
            } else {
                fault("для " + quoted(consumer.set) +
                      " нет коэффициента часового максимума в таблице; ожидается " +
                      establishmentKeys(tables.hourlyMaximum));
                continue;
            }
            flow.coefficient = 1 / hours;
            flow.hourlyFlow = flow.annual / hours;
            result.full_[node] += flow.hourlyFlow;
            break;
        }
        }
    }
    if (!errors.empty()) {
        return errors;
    }
    return result;
}

} // namespace gasline::network
