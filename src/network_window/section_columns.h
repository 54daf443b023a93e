#pragma once

// The columns of the network window's table of sections: the input columns in the order of a
// project's table, then the results of the calculation, each with its caption.

#include "network/network.h"
#include "network_files/network_table.h"
#include "network_files/result_columns.h"

#include <QString>
#include <optional>

namespace gasline::network {

inline constexpr int kInputColumnCount = static_cast<int>(kSectionColumns.size());

// Which input column a table column is; nothing for a result column.
std::optional<SectionColumn> inputColumnAt(int column);
bool isNumericInput(int column);

// The result columns shown, the section's state first; `column` counts from the first
// result column.
int resultColumnCount();
ResultColumn resultColumnAt(int column);
int resultColumnIndex(ResultColumn column);

// The caption of a table column; units of pressures by the network's class.
QString columnCaption(int column, NetworkPressure pressureClass);

} // namespace gasline::network
