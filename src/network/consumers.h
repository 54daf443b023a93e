#pragma once

// The consumers at a network's nodes and the hourly flows they draw: dwellings with their
// appliance sets (the code's coefficients of simultaneity), consumers with their own hourly
// flow, and annual consumption turned into its hourly maximum. GUI-free; the tables the
// coefficients come from are data (network_files/load_tables.h reads them).

#include "network/network_input.h"
#include "network/network_tree.h"
#include "shared/fault.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace gasline::network {

enum class ConsumerKind { Dwellings, Hourly, Annual };
inline constexpr ValueName<ConsumerKind> kConsumerKinds[] = {
    {ConsumerKind::Dwellings, "dwellings", "квартиры", "дома"},
    {ConsumerKind::Hourly, "hourly", "часовой расход", "часовой"},
    {ConsumerKind::Annual, "annual", "годовой расход", "годовой"},
};

// One consumer at a node, as the consumers' table or the project file gives it.
struct Consumer {
    std::size_t line = 0; // where the input gives it, for messages
    std::string node;
    ConsumerKind kind = ConsumerKind::Dwellings;
    std::string name; // what the engineer calls it ("дом 5", "котельная школы"); may be empty
    // Dwellings: the number of flats (or houses). Annual: the residents, when the consumption
    // is worked out from a norm per resident.
    double count = 0;
    // Dwellings: the appliance set, a column of the simultaneity table. Annual: what the
    // hourly maximum is taken for: `households` (by the residents supplied) or a kind of
    // establishment of the services' table.
    std::string set;
    // nm³/h. Dwellings: the nominal flow of one flat's set (empty: the table's own, where it
    // has one). Hourly: the consumer's flow, counted in full.
    std::optional<double> flow;
    std::optional<double> annual; // m³/year, given (annual); empty: residents × norm
    std::optional<double> norm;   // m³ per resident and year (annual without `annual`)
};

// An appliance set of dwellings: a column of the simultaneity table.
struct ApplianceSet {
    std::string key;
    std::string caption;
    std::optional<double> nominalFlow; // nm³/h of one flat's set, where a source gives it
};

// Coefficients of simultaneity by the number of flats, one row of coefficients per set.
struct SimultaneityTable {
    std::string name; // the table's source as notes cite it, or the user's file name
    std::vector<ApplianceSet> sets;
    std::vector<double> flats;        // ascending, from 1
    std::vector<double> coefficients; // sets × flats, a set's row after another

    // The set of that key, or `npos`.
    std::size_t setIndex(std::string_view key) const;
    // The coefficient of `set` for `flats` flats: the table's value at a row, straight-line
    // between rows, and the last row's beyond it.
    double coefficient(std::size_t set, double flats) const;
    static constexpr std::size_t npos = static_cast<std::size_t>(-1);
};

// The coefficients of the hourly maximum: the yearly consumption over one of them is the
// largest hourly flow.
struct HourlyMaximumTable {
    struct Households {
        double residents;
        double hoursInYear; // the coefficient is 1 / hoursInYear
    };
    struct Establishment {
        std::string key;
        std::string caption;
        double hoursInYear;
    };
    std::vector<Households> households; // ascending residents
    std::vector<Establishment> establishments;

    // 1 / hours of the households' row for `residents` (see its definition for between rows).
    double householdHours(double residents) const;
    const Establishment* establishment(std::string_view key) const;
};
inline constexpr std::string_view kHouseholds = "households";

struct LoadTables {
    SimultaneityTable simultaneity;
    HourlyMaximumTable hourlyMaximum;
};

// What a consumer draws, as worked out.
struct ConsumerFlow {
    double hourlyFlow = 0;  // nm³/h: dwellings with the coefficient of their own count
    double coefficient = 0; // dwellings: of simultaneity; annual: of the hourly maximum
    double nominalFlow = 0; // dwellings: q of one flat's set as taken, nm³/h
    double annual = 0;      // annual: m³/year as taken
};

// One set's term of a section's simultaneous flow: K · Σ q · n over the flats beyond it.
struct DwellingTerm {
    std::size_t set = 0; // in the simultaneity table
    double flats = 0;
    double coefficient = 0;
    double nominalFlows = 0; // Σ q · n, nm³/h
};

// How a section's design flow was worked out from the dwellings beyond it.
struct SimultaneousFlow {
    std::size_t section = 0; // in input order
    std::vector<DwellingTerm> terms;
    double otherFlow = 0; // nm³/h beyond it that is not dwellings': full flows, loads, path loads
};

// The consumers as the calculation takes them: each one's flow, and what every node has of
// them, once checked.
class NodeConsumers {
public:
    // Checks `consumers` against the nodes of `tree` and the tables; faults with their lines.
    static Checked<NodeConsumers> of(std::span<const Consumer> consumers, const NetworkTree& tree,
                                     const LoadTables& tables, const NetworkSettings& settings);

    bool empty() const { return flows_.empty(); }
    std::span<const ConsumerFlow> flows() const { return flows_; } // per consumer, in input order
    std::size_t setCount() const { return setCount_; }
    bool hasDwellings() const { return !flats_.empty(); }
    // nm³/h a node's consumers draw counted in full: hourly and annual ones.
    double fullFlow(Index node) const { return full_.empty() ? 0 : full_[node]; }
    // The flats of each set at a node, and their Σ q · n (empty without dwellings).
    std::span<const double> flats(Index node) const;
    std::span<const double> nominalFlows(Index node) const;
    // What the node's consumers draw together: full flows and each set's flats with the
    // coefficient of their own count.
    double ownFlow(Index node, const SimultaneityTable& table) const;

private:
    std::vector<ConsumerFlow> flows_;
    std::size_t setCount_ = 0;
    std::vector<double> full_;
    std::vector<double> flats_;        // nodes × sets
    std::vector<double> nominalFlows_; // nodes × sets
};

// The residents the households' hourly maximum is taken for: the settings', or the sum of
// the residents of the annual consumers of households.
double suppliedResidents(std::span<const Consumer> consumers, const NetworkSettings& settings);

inline constexpr FigureRange kFlatsRange{1, 100000};
inline constexpr FigureRange kResidentsRange{1, 100000000};
inline constexpr FigureRange kAnnualRange{0, 1e10};      // m³/year
inline constexpr FigureRange kNormRange{0, 100000};      // m³ per resident and year
inline constexpr FigureRange kNominalFlowRange{0, 1000}; // nm³/h of one flat's set

} // namespace gasline::network
