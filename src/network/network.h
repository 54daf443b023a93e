#pragma once

// A gas network: a tree of sections from the source (a regulator station) to every consumer.
// Its sections are sized from a catalogue of real pipes and computed by the code's formulas
// (engineering/code_formulas.h), the same functions the check of one section uses. GUI-free,
// no recursion (a chain of 100 000 sections is a network like any other), memory linear in
// the number of sections.

#include "engineering/catalogue.h"
#include "engineering/code_formulas.h"
#include "shared/fault.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace gasline::network {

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
    std::optional<double> allowance; // % for local resistances; empty: the settings' one
    double rise = 0;                 // m, height of `to` above `from`
};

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
};

inline constexpr double kDefaultLowAllowableLoss = 120; // daPa

// The pressure class as files, options and output name it: "low" or "medium-high".
std::string_view pressureClassName(NetworkPressure pressure);
// The class `name` names; nothing for any other text.
std::optional<NetworkPressure> pressureClassNamed(std::string_view name);

// The range an input figure must lie in, both ends included. Beyond it a figure is a slip of
// the keyboard or a damaged file, not a gas network: the formulas would overflow, or lose
// every digit, and show figures no engineer could sign.
struct FigureRange {
    double low;
    double high;
    bool contains(double value) const { return value >= low && value <= high; } // not NaN
};
inline constexpr FigureRange kDensityRange{0.1, 10};              // kg/m³: natural gas to LPG vapour
inline constexpr FigureRange kViscosityRange{1e-7, 1e-4};         // m²/s
inline constexpr FigureRange kPathFactorRange{0, 1};              // share of the path load
inline constexpr FigureRange kAllowanceRange{0, 1000};            // % for local resistances
inline constexpr FigureRange kLowAllowableLossRange{0.001, 1000}; // daPa
inline constexpr FigureRange kMediumAllowableLossRange{1e-6, 2};  // MPa
inline constexpr FigureRange kSourcePressureRange{0.1, 2};        // MPa absolute
inline constexpr FigureRange kLengthRange{0.01, 100000};          // m
inline constexpr FigureRange kLoadRange{0, 1000000};              // nm³/h, at a node and along a section
inline constexpr FigureRange kRiseRange{-1000, 1000};             // m

// The allowable loss from the source to any end the settings give: Pa (low), MPa
// (medium/high; 0 when they give none).
double allowableLoss(const NetworkSettings& settings);

enum class SectionStatus { Ok, NoSize, VelocityOverLimit, LossOverBudget };
// "ok", "нет размера", "скорость сверх предельной", "потери сверх допустимых".
std::string_view statusText(SectionStatus status);

struct SectionResult {
    double designLength = 0;            // m
    double transitFlow = 0;             // nm³/h
    double designFlow = 0;              // nm³/h
    const CatalogueRow* pipe = nullptr; // the size chosen or given; null only without rows
    double internalDiameter = 0;        // mm
    double velocity = 0;                // m/s, normal conditions (low) or at the section's pressure
    double velocityLimit = 0;           // m/s; 0 where no velocity is checked (pressure exhausted)
    double reynolds = 0;
    FlowRegime regime = FlowRegime::Laminar;
    double frictionFactor = 0;
    // Friction drop: Pa (low) or P_start² − P_end² in MPa² (medium/high).
    double drop = 0;
    double head = 0; // Pa the section gains by rising (low); 0 medium/high
    // The specific loss the section was given: Pa/m (low), MPa²/m (medium/high).
    double specificLoss = 0;
    double endPressure = 0; // MPa absolute (medium/high); 0 low
    double endLoss = 0;     // from the source to `to`: Pa (low), MPa (medium/high)
    double budgetUsedPercent = 0;
    SectionStatus status = SectionStatus::Ok;
};

// A node no section leaves: a consumer at the end of a path.
struct EndResult {
    std::string node;
    double loss = 0;        // Pa (low), MPa (medium/high)
    double endPressure = 0; // MPa absolute (medium/high)
    // What is left of the allowable loss: Pa (low), MPa (medium/high); negative over budget.
    double margin = 0;
};

struct NetworkResult {
    std::string source;
    std::vector<SectionResult> sections; // in input order
    std::vector<EndResult> ends;         // in the order of their sections in the input
    bool allOk() const;
};

// The settings a network cannot be computed without, checked before the sections: a
// medium/high network without its source pressure or allowable loss, a figure outside its
// range (the messages give the range) ...
std::vector<Fault> checkSettings(const NetworkSettings& settings);

// Checks that `sections` form one tree and computes it: flows, sizes from `catalogue`
// (from the source outward), the figures of every section and the ends. Errors instead
// when the input is not one tree or names what the catalogue does not have.
Checked<NetworkResult> computeNetwork(std::span<const NetworkSection> sections,
                                      const NetworkSettings& settings, const Catalogue& catalogue);

} // namespace gasline::network
