#pragma once

// What a network is computed from: its sections as the table or the project file gives them,
// the settings, and the ranges their figures must lie in.

#include "engineering/code_formulas.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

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

// The allowable loss from the source to any end, its default resolved.
struct AllowableLoss {
    double given = 0;           // as the settings give it: daPa (low), MPa (medium/high; 0 without)
    std::string_view givenUnit; // "даПа" or "МПа"
    double loss = 0;            // in the units of the losses: Pa (low), MPa (medium/high)
};
AllowableLoss allowableLossOf(const NetworkSettings& settings);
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

} // namespace gasline::network
