#pragma once

#include <cstddef>

namespace gasline {

enum class FormulaErrorCode { Syntax = 0, Calculation = 1 };

struct FormulaError {
    FormulaErrorCode code;
    int position; // characters (single bytes) before the scan point when the error surfaced
    friend bool operator==(const FormulaError&, const FormulaError&) = default;
};

// The scan position of a formula is a signed 16-bit number, so longer texts cannot be scanned.
inline constexpr std::size_t kMaxFormulaLength = 32766;

} // namespace gasline
