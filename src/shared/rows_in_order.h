#pragma once

#include <cstddef>
#include <span>

namespace gasline {

// Whether a table of rows, one per enumerator, lists them in the enumeration's order with none
// missing: `last` is the enumeration's last enumerator. For a static_assert beside the table,
// so that a row added in the wrong place, or an enumerator without its row, does not build.
template <class Row, class Enumeration>
constexpr bool rowsInOrder(std::span<const Row> rows, Enumeration Row::*key, Enumeration last) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (static_cast<std::size_t>(rows[i].*key) != i) {
            return false;
        }
    }
    return rows.size() == static_cast<std::size_t>(last) + 1;
}

} // namespace gasline
