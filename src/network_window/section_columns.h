#pragma once

// The columns of the network window's table of sections: the input columns in the order of a
// project's table, then the results of the calculation, each with its caption.

#include "network/network.h"
#include "network_files/network_table.h"
#include "network_files/result_columns.h"

#include <QString>
#include <QStringList>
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

// An input cell as the window shows it: the words of a list in Russian, as the engineer
// reads and types them; everything else as a project's table writes it.
QString inputCellText(const NetworkSection& section, SectionColumn column);
// The captions a column of words offers, in the order of its list: the part, the laying, the
// named cases of the allowance (which also takes a number); empty for any other column.
QStringList cellChoices(SectionColumn column);
// Every word a column of words reads: its captions, and the keys and other words files use.
QStringList cellWords(SectionColumn column);
// Whether a column's cell is one of its choices and nothing else.
bool isChoiceOnly(SectionColumn column);

} // namespace gasline::network
