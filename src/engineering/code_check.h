#pragma once

// The hydraulic check of one pipeline section by the full method of СП 42-101-2003, beside
// the quick estimate the pages make: internal diameter, Reynolds number, flow regime and
// friction factor with roughness, pressure drop over the design length with the allowance
// for local resistances, velocity against its limit, the design diameter by the code and a
// table of the sizes of the material's series.
//
// Units: Q gas flow at normal conditions, nm³/h; d diameter, mm (cm inside the code's
// formulas); ν kinematic viscosity, m²/s; n roughness, cm; ρ density, kg/m³; L length, m;
// pressures absolute, MPa; a low-pressure loss in Pa, a medium/high-pressure loss in MPa.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gasline {

enum class CheckedPage { Diameter, Velocity };
enum class NetworkPressure { Low, MediumHigh };
enum class FlowRegime { Laminar, Critical, Smooth, Rough };

// The section as a page holds it: the indices of the page's lists (category 0–2 low
// pressure, 3 medium/high; material 0 steel, 1 polyethylene), the inputs as typed (the
// allowable loss in daPa for low pressure, in MPa for medium/high) and the size the page
// computed with (the standard size, an outer diameter for polyethylene).
struct CodeCheckInput {
    CheckedPage page = CheckedPage::Diameter;
    int category = -1;
    int material = -1;
    double flow = 1144;
    double density = 0.72;
    double length = 41;
    double allowableLoss = 180;
    double pressure = 0.325;
    double pageDiameter = 0;
};

struct RoughnessChoice {
    std::string_view name;
    double roughness; // cm
};
inline constexpr std::array<RoughnessChoice, 3> kRoughnessChoices{{
    {"Сталь новая", 0.01},
    {"Сталь в эксплуатации", 0.1},
    {"Полиэтилен", 0.0007},
}};
// The roughness row that fits a material when the engineer has chosen none.
int defaultRoughnessChoice(int material);

inline constexpr std::array<double, 2> kSdrChoices{11, 17.6};

// What the engineer may change in the check; every field has the code's usual value.
struct CodeCheckSettings {
    std::optional<double> internalDiameter; // mm; empty: derived from the page's size
    double sdr = 11;
    double viscosity = 14.3e-6;
    std::optional<int> roughnessChoice; // row of kRoughnessChoices; empty: by material
    double allowancePercent = 10;
};

// The code's formulas, one quantity each.
namespace codecheck {

inline constexpr double kAtmosphericPressure = 0.101325;       // P₀, MPa
inline constexpr double kLowPressureFactor = 626.1;            // ΔP in Pa
inline constexpr double kMediumHighPressureFactor = 1.2687e-4; // P₁² − P₂² in MPa²
inline constexpr double kLaminarLimit = 2000;
inline constexpr double kCriticalLimit = 4000;
inline constexpr double kSmoothWallLimit = 23; // Re·n/d
inline constexpr double kBlasiusLimit = 100000;

NetworkPressure networkPressureOf(int category);
// Wall of a polyethylene pipe, dн/SDR rounded up to 0.1 mm.
double polyethyleneWall(double outerDiameter, double sdr);
// The internal diameter of a series size: steel sizes are internal already.
double internalDiameter(int material, double size, double sdr);
// Re = Q / (9π·d·ν), d in cm.
double reynoldsNumber(double flow, double diameterMm, double viscosity);

struct Friction {
    FlowRegime regime;
    double lambda;
    double roughnessReynolds; // Re·n/d
};
Friction frictionFactor(double reynolds, double roughnessCm, double diameterMm);

double designLength(double length, double allowancePercent);
// ΔP = 626.1·λ·Q²·ρ·l/d⁵, Pa.
double lowPressureDrop(double lambda, double flow, double density, double designLength, double diameterMm);
// P₁² − P₂² = 1.2687·10⁻⁴·λ·Q²·ρ·l/d⁵, MPa².
double squaredPressureDifference(double lambda, double flow, double density, double designLength,
                                 double diameterMm);
// Q / (π·d²/4·3600), m/s at normal conditions.
double velocity(double flow, double diameterMm);
// The velocity at the network's pressure: low-pressure gas stays at about P₀.
double velocityAtPressure(double normalVelocity, NetworkPressure pressureClass, double averagePressure);
// 7 m/s low pressure, 15 m/s medium (gauge up to 0.3 MPa), 25 m/s high.
double velocityLimit(NetworkPressure pressureClass, double averagePressure);
// B, m and m1 of the design-diameter formula by material (0 steel, 1 polyethylene).
struct MaterialCoefficients {
    double b;
    double m;
    double m1;
};
MaterialCoefficients materialCoefficients(int material);
// A of the design-diameter formula: 10⁶/(162π²) ≈ 626 low pressure (Pa), P₀/(162π²·Pm)
// medium/high (MPa).
double designCoefficient(NetworkPressure pressureClass, double averagePressure);
// d = 10·(A·B·ρ·Q^m / ΔPуд)^(1/m1), mm.
double designDiameter(double coefficientA, int material, double density, double flow, double specificLoss);

} // namespace codecheck

// The figures of one diameter.
struct DiameterFigures {
    double diameter = 0; // internal, mm
    double velocity = 0; // normal conditions, m/s
    double velocityAtPressure = 0;
    double reynolds = 0;
    codecheck::Friction friction{};
    double squaredDifference = 0; // MPa², medium/high only
    double pressureDrop = 0;      // Pa low, MPa medium/high
    double lossPercent = 0;
    bool lossPasses = false;
    bool velocityPasses = false;
};

struct SizeRow {
    double size = 0; // as the series names it
    DiameterFigures figures;
    bool isPageSize = false;
    bool isSmallestPassing = false;
};

// The page's quick method on the same section, for the comparison the note sets out.
struct PageMethodFigures {
    std::optional<double> coefficientA;
    std::optional<double> specificLoss;   // daPa/m or MPa/m, as typed
    std::optional<double> designDiameter; // mm
    std::optional<double> reynolds;       // rounded to 0.01, as the page shows it
    bool turbulentFormula = false;        // Re above the page's threshold
    std::optional<double> lambda;
    std::optional<double> pressureDrop; // Pa low, MPa² medium/high
    std::optional<double> velocity;     // m/s, at the average pressure for medium/high
    double velocityLimit = 0;           // m/s
};

struct CodeCheckResult {
    std::string error; // empty when the check computed
    NetworkPressure pressureClass = NetworkPressure::Low;
    double wall = 0; // polyethylene only, mm
    double viscosity = 0;
    double roughness = 0;
    double designLength = 0;
    double allowableLoss = 0; // Pa low, MPa medium/high
    double velocityLimit = 0;
    DiameterFigures section;
    double coefficientA = 0;
    double specificLoss = 0; // Pa/m low, MPa/m medium/high
    double designDiameter = 0;
    std::optional<double> designSize;      // the smallest size not below the design diameter
    std::optional<double> smallestPassing; // the smallest size passing loss and velocity
    std::vector<SizeRow> rows;
    std::vector<std::string> differences;
    PageMethodFigures pageMethod; // filled by checkSection only
};

// The sizes of a material's standard series, smallest first.
std::vector<double> seriesSizes(int material);

CodeCheckResult checkSection(const CodeCheckInput& input, const CodeCheckSettings& settings);

// How far down the series the table of sizes goes: to its end, as the window shows it, or
// only until the design size and the smallest passing size are both found.
enum class SizeTable { Whole, UntilBothSizes };

// The same without the lines on the page's method (`differences` stays empty): the figures
// of many sections at once, where those lines and the rest of the table would cost more
// than the figures.
CodeCheckResult checkFigures(const CodeCheckInput& input, const CodeCheckSettings& settings, SizeTable table);

} // namespace gasline
