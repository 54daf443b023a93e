#include "network/network_checks.h"

#include "engineering/figure_text.h"
#include "engineering/pipe_materials.h"
#include "network/network.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace gasline::network {
namespace {

// How many of the sources a network of several names in its error.
constexpr std::size_t kNamedSources = 20;

// "… должна быть от LOW до HIGH UNIT" when `value` lies outside `range`; empty inside it.
std::string outside(double value, FigureRange range, std::string_view mustBe, std::string_view unit) {
    if (range.contains(value)) {
        return {};
    }
    return std::string(mustBe) + " от " + plainText(range.low) + " до " + plainText(range.high) +
           (unit.empty() ? "" : " ") + std::string(unit);
}

std::string quoted(std::string_view text) {
    return "«" + std::string(text) + "»";
}

std::string sectionName(const NetworkSection& section) {
    return section.id.empty() ? std::string("участок без обозначения") : "участок " + quoted(section.id);
}

std::string unknownMaterial(std::string_view name) {
    return "неизвестный материал " + quoted(name) + "; известны: " + catalogueMaterialNames();
}

// The smallest internal diameter the calculation may choose, by material and part: the
// settings' sizes, or the program's defaults where the catalogue has them.
class SmallestDiameters {
public:
    SmallestDiameters(const NetworkSettings& settings, const Catalogue& catalogue,
                      std::vector<Fault>& errors) {
        const bool given = settings.smallestSizes.has_value();
        for (const SmallestSize& smallest : given ? *settings.smallestSizes : defaultSmallestSizes()) {
            const CatalogueRow* row = catalogue.find(smallest.material, smallest.size);
            if (row != nullptr) {
                smallest_.push_back({smallest.material, smallest.part, row->internalDiameter});
            } else if (given && catalogueMaterialNamed(smallest.material) != nullptr) {
                errors.push_back({0, "наименьший размер " + quoted(smallest.size) + " материала " +
                                         quoted(smallest.material) + ": в каталоге нет такого размера"});
            }
        }
    }

    // 0 where nothing is set.
    double of(std::string_view material, SectionPart part) const {
        for (const Entry& entry : smallest_) {
            if (entry.part == part && entry.material == material) {
                return entry.diameter;
            }
        }
        return 0;
    }

private:
    struct Entry {
        std::string material;
        SectionPart part;
        double diameter;
    };
    std::vector<Entry> smallest_;
};

} // namespace

Prepared prepare(std::span<const NetworkSection> sections, const NetworkSettings& settings,
                 const Catalogue& catalogue, std::vector<Fault>& errors) {
    Prepared prepared;
    const bool low = settings.pressureClass == NetworkPressure::Low;
    const SmallestDiameters smallest(settings, catalogue, errors);
    prepared.sections.resize(sections.size());
    prepared.ids.reserve(sections.size());
    for (std::size_t i = 0; i < sections.size(); ++i) {
        const NetworkSection& s = sections[i];
        PreparedSection& p = prepared.sections[i];
        prepared.ids.push_back(keyed(s.id, i));
        p.load = s.load;
        p.pathLoad = s.pathLoad;
        p.rise = s.rise;
        p.part = s.part;
        p.velocityLimited = s.laying != Laying::Underground;
        // The section's name is spelled out only for a fault: most sections have none.
        const auto fault = [&](const std::string& what) {
            errors.push_back({s.line, sectionName(s) + what});
        };
        if (s.id.empty()) {
            errors.push_back({s.line, "у участка нет обозначения"});
        }
        if (s.from.empty()) {
            fault(": не указан начальный узел");
        }
        if (s.to.empty()) {
            fault(": не указан конечный узел");
        }
        if (!s.from.empty() && s.from == s.to) {
            fault(" начинается и кончается в одном узле " + quoted(s.from));
        }
        const std::string ranges[] = {
            outside(s.length, kLengthRange, ": длина должна быть", "м"),
            outside(s.load, kLoadRange, ": нагрузка должна быть", "нм³/ч"),
            outside(s.pathLoad, kLoadRange, ": путевая нагрузка должна быть", "нм³/ч"),
            s.allowance ? outside(*s.allowance, kAllowanceRange,
                                  ": надбавка на местные сопротивления должна быть", "%")
                        : std::string(),
            outside(s.rise, kRiseRange, ": высота подъёма должна быть", "м"),
        };
        for (const std::string& range : ranges) {
            if (!range.empty()) {
                fault(range);
            }
        }
        if (s.laying == Laying::Indoor && s.part != SectionPart::Service) {
            fault(": внутренняя прокладка — только у ввода и внутреннего газопровода");
        }
        p.allowance = s.allowance.value_or(settings.allowance);
        if (s.internalAllowance != InternalAllowance::None) {
            const std::string_view name = nameOf(kInternalAllowances, s.internalAllowance).caption;
            const std::optional<double> percent = internalAllowancePercent(s.internalAllowance, s.length);
            if (!low || s.laying != Laying::Indoor) {
                fault(": надбавка " + quoted(name) +
                      " — только для внутренних газопроводов низкого давления");
            } else if (!percent) {
                fault(": надбавка " + quoted(name) + " дана для разводки до " +
                      plainText(kLongestFlatPiping) + " м; для более длинной укажите надбавку числом");
            }
            p.allowance = percent.value_or(p.allowance);
        }
        p.designLength = codecheck::designLength(s.length, p.allowance);

        // A section without its own material takes the settings' one, which checkSettings judges.
        const std::string& materialName = s.material.empty() ? settings.material : s.material;
        const CatalogueMaterial* material = catalogueMaterialNamed(materialName);
        if (material == nullptr) {
            if (!s.material.empty()) {
                fault(": " + unknownMaterial(s.material));
            }
            continue;
        }
        const PipeMaterial& pipeMaterial = pipeMaterialOf(*material);
        p.roughness = settings.steelCondition == SteelCondition::InService ? roughnessInService(pipeMaterial)
                                                                           : roughnessOf(pipeMaterial);
        const std::span<const CatalogueRow> rows = catalogue.rowsOf(materialName);
        if (rows.empty()) {
            fault(": в каталоге нет труб материала " + quoted(materialName));
            continue;
        }
        const double smallestDiameter = smallest.of(materialName, s.part);
        const auto first =
            std::find_if(rows.begin(), rows.end(), [smallestDiameter](const CatalogueRow& row) {
                return row.internalDiameter >= smallestDiameter;
            });
        p.rows = rows.subspan(static_cast<std::size_t>(first - rows.begin()));
        if (!s.size.empty()) {
            p.given = catalogue.find(materialName, s.size);
            if (p.given == nullptr) {
                fault(": в каталоге нет размера " + quoted(s.size) + " материала " + quoted(materialName));
            } else {
                p.belowSmallest = p.given->internalDiameter < smallestDiameter;
            }
        }
    }
    return prepared;
}

void checkIds(std::span<const NetworkSection> sections, std::vector<KeyedName> ids,
              std::vector<Fault>& errors) {
    const std::vector<Index> first =
        firstSightings(ids, [sections](Index section) -> std::string_view { return sections[section].id; });
    for (Index i = 0; i < sections.size(); ++i) {
        // Sections without an id are an error of their own, not repetitions.
        if (first[i] != i && !sections[i].id.empty()) {
            errors.push_back({sections[i].line, sectionName(sections[i]) + " уже задан в строке " +
                                                    std::to_string(sections[first[i]].line)});
        }
    }
}

void checkParts(std::span<const NetworkSection> sections, const NetworkTree& tree,
                std::vector<Fault>& errors) {
    for (Index section = 0; section < sections.size(); ++section) {
        const Index feeder = tree.feeder[tree.from[section]];
        if (feeder != kNone && sections[section].part == SectionPart::Distribution &&
            sections[feeder].part == SectionPart::Service) {
            const NetworkSection& s = sections[section];
            errors.push_back({s.line, sectionName(s) + ": распределительный газопровод после ввода " +
                                          quoted(sections[feeder].id) + " (строка " +
                                          std::to_string(sections[feeder].line) + ")"});
        }
    }
}

void checkFeeding(std::span<const NetworkSection> sections, const NetworkTree& tree,
                  std::vector<Fault>& errors) {
    for (Index section = 0; section < sections.size(); ++section) {
        const Index first = tree.feeder[tree.to[section]];
        // A section without its end node is an error of its own.
        if (first != section && !sections[section].to.empty()) {
            // Named where the second feeder appears, with the line of the first.
            const NetworkSection& s = sections[section];
            errors.push_back({s.line, "узел " + quoted(s.to) +
                                          " питают два участка: " + quoted(sections[first].id) + " (строка " +
                                          std::to_string(sections[first].line) + ") и " + quoted(s.id) +
                                          "; кольцевые сети пока не рассчитываются"});
        }
    }
}

Index sourceOf(std::span<const NetworkSection> sections, const NetworkTree& tree,
               const NetworkSettings& settings, std::vector<Fault>& errors) {
    std::vector<Index> unfed;
    for (Index node = 0; node < tree.nodeCount(); ++node) {
        // A section without its start node is an error of its own, not a second source.
        if (tree.feeder[node] == kNone && !tree.nodeNames[node].empty()) {
            unfed.push_back(node);
        }
    }
    if (unfed.size() > 1) {
        // The first few are enough to find the fault; a table of separate pieces can have
        // a source per line, and the message stays one line to read.
        std::string names;
        const std::size_t named = std::min(unfed.size(), kNamedSources);
        for (std::size_t i = 0; i < named; ++i) {
            names += (names.empty() ? "" : ", ") + quoted(tree.nodeNames[unfed[i]]);
        }
        if (named < unfed.size()) {
            names += " … и еще " + std::to_string(unfed.size() - named);
        }
        errors.push_back({0, "у сети несколько источников (узлов, которые не питает ни один участок): " +
                                 names + "; сеть должна быть одним деревом от одного источника"});
    } else if (unfed.empty()) {
        errors.push_back({0, "у сети нет источника: каждый её узел питает какой-либо участок; кольцевые "
                             "сети пока не рассчитываются"});
    }
    if (settings.source.empty()) {
        return unfed.size() == 1 ? unfed.front() : kNone;
    }
    Index node = 0;
    while (node < tree.nodeCount() && tree.nodeNames[node] != settings.source) {
        ++node;
    }
    if (node == tree.nodeCount()) {
        errors.push_back({0, "источника " + quoted(settings.source) + " нет среди узлов сети"});
        return kNone;
    }
    if (const Index feeder = tree.feeder[node]; feeder != kNone) {
        errors.push_back({sections[feeder].line, sectionName(sections[feeder]) + " питает узел " +
                                                     quoted(settings.source) +
                                                     ", а он указан источником сети"});
        return kNone;
    }
    return node;
}

void checkConnected(std::span<const NetworkSection> sections, const NetworkTree& tree,
                    std::vector<Fault>& errors) {
    std::vector<bool> reached(tree.nodeCount(), false);
    reached[tree.source] = true;
    for (const Index section : tree.order) {
        reached[tree.to[section]] = true;
    }
    for (Index section = 0; section < sections.size(); ++section) {
        if (!reached[tree.from[section]] && !sections[section].from.empty()) {
            errors.push_back({sections[section].line, sectionName(sections[section]) +
                                                          " не связан с источником " +
                                                          quoted(tree.nodeNames[tree.source])});
        }
    }
}

std::vector<Fault> checkSettings(const NetworkSettings& settings) {
    std::vector<Fault> errors;
    const auto fault = [&](std::string message) { errors.push_back({0, std::move(message)}); };
    const bool low = settings.pressureClass == NetworkPressure::Low;
    const std::string ranges[] = {
        outside(settings.density, kDensityRange, "плотность газа должна быть", "кг/м³"),
        outside(settings.viscosity, kViscosityRange, "кинематическая вязкость газа должна быть", "м²/с"),
        outside(settings.pathFactor, kPathFactorRange,
                "доля путевой нагрузки в расчётном расходе должна быть", ""),
        outside(settings.allowance, kAllowanceRange, "надбавка на местные сопротивления должна быть", "%"),
        settings.allowableLoss
            ? outside(*settings.allowableLoss, low ? kLowAllowableLossRange : kMediumAllowableLossRange,
                      "допустимые потери давления должны быть", allowableLossUnit(settings.pressureClass))
            : std::string(),
        settings.serviceAllowableLoss
            ? outside(*settings.serviceAllowableLoss, kLowAllowableLossRange,
                      "допустимые потери давления во вводах и внутренних газопроводах должны быть", "даПа")
            : std::string(),
    };
    for (const std::string& range : ranges) {
        if (!range.empty()) {
            fault(range);
        }
    }
    if (settings.pressureClass == NetworkPressure::MediumHigh) {
        if (!settings.sourcePressure) {
            fault("для сети среднего или высокого давления нужно давление источника, МПа абсолютное");
        } else if (std::string range = outside(*settings.sourcePressure, kSourcePressureRange,
                                               "давление источника должно быть", "МПа абсолютного");
                   !range.empty()) {
            fault(std::move(range));
        }
        if (!settings.allowableLoss) {
            fault("для сети среднего или высокого давления нужны допустимые потери давления, МПа");
        } else if (settings.sourcePressure && kSourcePressureRange.contains(*settings.sourcePressure) &&
                   !(*settings.allowableLoss < *settings.sourcePressure)) {
            fault("допустимые потери давления должны быть меньше давления источника: давление в конце "
                  "сети должно остаться больше нуля");
        }
    }
    if (catalogueMaterialNamed(settings.material) == nullptr) {
        fault("в настройках " + unknownMaterial(settings.material));
    }
    for (const SmallestSize& smallest : settings.smallestSizes.value_or(std::vector<SmallestSize>{})) {
        if (catalogueMaterialNamed(smallest.material) == nullptr) {
            fault("наименьший размер: " + unknownMaterial(smallest.material));
        }
    }
    return errors;
}

} // namespace gasline::network
