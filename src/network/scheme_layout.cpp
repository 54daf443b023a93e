#include "network/scheme_layout.h"

#include <algorithm>

namespace gasline::network {

SchemeLayout layoutScheme(NetworkTree tree) {
    SchemeLayout layout;
    const std::size_t nodeCount = tree.nodeCount();
    // Depth first from the source. A node's first end is the next end the walk meets, so a
    // node takes the row the next end will get. Each node of a tree is fed once, so each is
    // met once.
    layout.column.assign(nodeCount, 0);
    layout.row.assign(nodeCount, 0);
    std::vector<Index> waiting{tree.source};
    while (!waiting.empty()) {
        const Index at = waiting.back();
        waiting.pop_back();
        layout.row[at] = layout.rowCount;
        layout.columnCount = std::max(layout.columnCount, layout.column[at] + 1);
        const std::span<const Index> leaving = tree.leaving(at);
        if (leaving.empty()) {
            ++layout.rowCount;
        }
        // Pushed last to first, so that the first section's branch is walked first.
        for (auto section = leaving.rbegin(); section != leaving.rend(); ++section) {
            const Index child = tree.to[*section];
            layout.column[child] = layout.column[at] + 1;
            waiting.push_back(child);
        }
    }
    layout.tree = std::move(tree);
    return layout;
}

std::optional<SchemeLayout> layoutScheme(std::span<const NetworkSection> sections, std::string_view source) {
    std::optional<NetworkTree> tree = treeOf(sections, source);
    if (!tree) {
        return std::nullopt;
    }
    return layoutScheme(std::move(*tree));
}

} // namespace gasline::network
