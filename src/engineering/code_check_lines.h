#pragma once

// The check's figures as labelled lines and table rows, the same for the window and the
// calculation note.

#include "engineering/code_check.h"

#include <string>
#include <vector>

namespace gasline {

struct FigureLine {
    std::string label; // with the unit
    std::string value;
};

// The figures of the checked section, in reading order.
std::vector<FigureLine> figureLines(const CodeCheckResult& result);

// The table of sizes: the column captions and one row of texts per size.
std::vector<std::string> sizeTableHeader(NetworkPressure pressureClass);
std::vector<std::string> sizeTableRow(const SizeRow& row, NetworkPressure pressureClass);

// A size of the series or the catalogue, or that it has none.
std::string sizeOrNone(const std::optional<std::string>& size, bool catalogue);
// A pressure drop or a loss: Pa to 0.01 for low pressure, MPa to 0.0001 for medium/high.
std::string lossText(double loss, NetworkPressure pressureClass);

std::string passText(bool passes);

} // namespace gasline
