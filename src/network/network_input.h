#pragma once

// What a network is computed from: its sections as the table or the project file gives them,
// the settings, and the ranges their figures must lie in.

#include "engineering/code_formulas.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gasline::network {

// What a section is to the budget of a low-pressure network: a distribution pipe, or a service
// inlet or a pipe inside the building, which have a budget of their own after it.
enum class SectionPart { Distribution, Service };
// How a section is laid: the velocity limit holds only above ground and indoors, for the
// noise the gas makes there.
enum class Laying { Underground, Aboveground, Indoor };
// The allowances for the local resistances of the internal pipes of dwellings, as the code
// gives them in percent of the friction loss; None where the section gives a number or none.
enum class InternalAllowance { None, InletToRiser, Riser, FlatPiping };
// Whether the steel pipes are new or have been in service: their roughness differs tenfold.
enum class SteelCondition { New, InService };

// How files name a value and how the window and the note say it.
template <typename Value> struct ValueName {
    Value value;
    std::string_view key;     // in files and options
    std::string_view caption; // in Russian, as the window lists it
    std::string_view alias;   // another Russian word a table may use; empty: none
};
inline constexpr ValueName<SectionPart> kSectionParts[] = {
    {SectionPart::Distribution, "distribution", "распределительный", "распределительная"},
    {SectionPart::Service, "service", "ввод и внутренний", "ввод"},
};
inline constexpr ValueName<Laying> kLayings[] = {
    {Laying::Underground, "underground", "подземный", "подземная"},
    {Laying::Aboveground, "aboveground", "надземный", "надземная"},
    {Laying::Indoor, "indoor", "внутренний", "внутренняя"},
};
inline constexpr ValueName<InternalAllowance> kInternalAllowances[] = {
    {InternalAllowance::InletToRiser, "to-riser", "до стояка", "от ввода до стояка"},
    {InternalAllowance::Riser, "riser", "стояк", "на стояке"},
    {InternalAllowance::FlatPiping, "flat", "разводка", "внутриквартирная разводка"},
};
inline constexpr ValueName<SteelCondition> kSteelConditions[] = {
    {SteelCondition::New, "new", "новые", "новая"},
    {SteelCondition::InService, "service", "в эксплуатации", "бывшие в эксплуатации"},
};

// The name of `value` in `names`.
template <typename Value, std::size_t N>
constexpr const ValueName<Value>& nameOf(const ValueName<Value> (&names)[N], Value value) {
    for (const ValueName<Value>& name : names) {
        if (name.value == value) {
            return name;
        }
    }
    return names[0];
}
// The value whose key is `key`, as files and options name it; nothing for any other text.
template <typename Value, std::size_t N>
constexpr std::optional<Value> valueKeyed(const ValueName<Value> (&names)[N], std::string_view key) {
    for (const ValueName<Value>& name : names) {
        if (key == name.key) {
            return name.value;
        }
    }
    return std::nullopt;
}
// The keys of `names` for a message: "underground, aboveground, indoor".
template <typename Value, std::size_t N> std::string keysOf(const ValueName<Value> (&names)[N]) {
    std::string keys;
    for (const ValueName<Value>& name : names) {
        keys += (keys.empty() ? "" : ", ") + std::string(name.key);
    }
    return keys;
}
// The value whose key, caption or alias is `text`; nothing for any other text.
template <typename Value, std::size_t N>
constexpr std::optional<Value> valueNamed(const ValueName<Value> (&names)[N], std::string_view text) {
    for (const ValueName<Value>& name : names) {
        if (text == name.key || text == name.caption || (!name.alias.empty() && text == name.alias)) {
            return name.value;
        }
    }
    return std::nullopt;
}

// One section as the table or the project file gives it.
struct NetworkSection {
    std::size_t line = 0; // where the input gives it, for messages; 0: nowhere in particular
    std::string id;
    std::string from; // node names
    std::string to;
    double length = 0;               // m
    double load = 0;                 // nm³/h taken at `to`
    double pathLoad = 0;             // nm³/h drawn evenly along the section
    std::string material;            // a catalogue material; empty: the settings' one
    std::string size;                // a catalogue size label; empty: the program chooses
    std::optional<double> allowance; // % for local resistances; empty: the case or the settings' one
    double rise = 0;                 // m, height of `to` above `from`
    SectionPart part = SectionPart::Distribution;
    Laying laying = Laying::Underground;
    InternalAllowance internalAllowance = InternalAllowance::None; // only without `allowance`
};

// The smallest size the calculation may choose for sections of a material and part: an
// engineer issues no 20 mm service pipe, whatever its loss. A size given by hand is kept.
struct SmallestSize {
    std::string material;
    SectionPart part = SectionPart::Distribution;
    std::string size; // a catalogue size label of the material
};
// The program's own: where the code and the standards give no smallest size.
std::vector<SmallestSize> defaultSmallestSizes();

struct NetworkSettings {
    NetworkPressure pressureClass = NetworkPressure::Low;
    double density = 0.73;      // kg/m³
    double viscosity = 14.3e-6; // m²/s
    // The design flow of a section with a path load is its transit flow plus this share of it.
    double pathFactor = 0.5;
    // From the source to any end: daPa for a low-pressure network (empty: 120, the code's
    // share for distribution networks), MPa for a medium/high one (required).
    std::optional<double> allowableLoss;
    std::optional<double> sourcePressure; // MPa absolute, medium/high only (required)
    std::string material = "steel";       // of sections that name none
    double allowance = 10;                // % of sections that give none
    std::string source;                   // empty: the one node that no section feeds
    // The service inlets' and internal pipes' own budget after the distribution one, daPa (low
    // only; empty: 60, the code's share for them).
    std::optional<double> serviceAllowableLoss;
    SteelCondition steelCondition = SteelCondition::New;
    // Empty: the program's defaults, each where the catalogue has its size.
    std::optional<std::vector<SmallestSize>> smallestSizes;
    // Distribution sections take the dwellings beyond them by the coefficients of simultaneity
    // too, not only service ones; else the hourly flows of the consumers beyond them.
    bool simultaneityOnDistribution = false;
    // The residents supplied with gas, whom the households' hourly maximum is taken for
    // (empty: the residents of the network's annual consumers of households).
    std::optional<double> suppliedResidents;
};

inline constexpr double kDefaultLowAllowableLoss = 120;    // daPa
inline constexpr double kDefaultServiceAllowableLoss = 60; // daPa

// The allowable loss from the source to any end, its default resolved.
struct AllowableLoss {
    double given = 0;           // as the settings give it: daPa (low), MPa (medium/high; 0 without)
    std::string_view givenUnit; // "даПа" or "МПа"
    double loss = 0;            // in the units of the losses: Pa (low), MPa (medium/high)
};
AllowableLoss allowableLossOf(const NetworkSettings& settings);
// The service part's budget of a low-pressure network, its default resolved.
AllowableLoss serviceAllowableLossOf(const NetworkSettings& settings);

// The allowance of an internal pipe in percent of its friction loss; nothing for flat piping
// longer than the code's list goes (12 m).
std::optional<double> internalAllowancePercent(InternalAllowance allowance, double length);
inline constexpr double kLongestFlatPiping = 12; // m
// The unit the settings give the allowable loss in: "даПа" (low), "МПа" (medium/high).
std::string_view allowableLossUnit(NetworkPressure pressure);

// The pressure class as files, options and output name it: "low" or "medium-high".
std::string_view pressureClassName(NetworkPressure pressure);
// The class `name` names; nothing for any other text.
std::optional<NetworkPressure> pressureClassNamed(std::string_view name);
// The class as the window and the note say it: "низкое", "среднее и высокое".
std::string_view pressureClassCaption(NetworkPressure pressure);

// The range an input figure must lie in, both ends included. Beyond it a figure is a slip of
// the keyboard or a damaged file, not a gas network: the formulas would overflow, or lose
// every digit, and show figures no engineer could sign.
struct FigureRange {
    double low;
    double high;
    bool contains(double value) const { return value >= low && value <= high; } // not NaN
};
// kg/m³ of the fuel gases, natural gas (about 0.68–0.8) to LPG vapour (about 2): narrower than
// the formulas need, so that a density typed without its decimal mark (68 for 0.68) is refused.
inline constexpr FigureRange kDensityRange{0.5, 3}; // kg/m³: natural gas (≈ 0.7) to LPG vapour (≈ 2.0–2.7)
inline constexpr FigureRange kViscosityRange{1e-7, 1e-4};         // m²/s
inline constexpr FigureRange kPathFactorRange{0, 1};              // share of the path load
inline constexpr FigureRange kAllowanceRange{0, 1000};            // % for local resistances
inline constexpr FigureRange kLowAllowableLossRange{0.001, 1000}; // daPa
inline constexpr FigureRange kMediumAllowableLossRange{1e-6, 2};  // MPa
inline constexpr FigureRange kSourcePressureRange{0.1, 2};        // MPa absolute
inline constexpr FigureRange kLengthRange{0.01, 100000};          // m
inline constexpr FigureRange kLoadRange{0, 1000000};              // nm³/h, at a node and along a section
inline constexpr FigureRange kRiseRange{-1000, 1000};             // m

} // namespace gasline::network
