#pragma once

// The tables consumers' flows are worked out by, as a design office keeps them in CSV files
// (docs/load-tables.md), read as the tool reads its tables (encodings, separators, decimal
// marks, quoted cells):
// - coefficients of simultaneity: a header `flats,<set>,<set>…`, optional rows `caption`
//   (each set's name in notes) and `nominal_flow` (one flat's set, nm³/h), then one row per
//   number of flats, ascending;
// - coefficients of the hourly maximum: columns kind, residents, hours and optionally
//   caption; `households` rows by residents supplied, ascending, one row per other kind.

#include "network/consumers.h"
#include "shared/fault.h"

#include <istream>
#include <string>

namespace gasline::network {

Checked<SimultaneityTable> readSimultaneityTable(std::istream& in, std::string name);
Checked<HourlyMaximumTable> readHourlyMaximumTable(std::istream& in);

} // namespace gasline::network
