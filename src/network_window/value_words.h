#pragma once

// The words of a named value (network_input.h's ValueName tables) as the window's tables show
// and read them.

#include "network/network_input.h"

#include <QString>
#include <QStringList>
#include <string_view>

namespace gasline::network {

inline QString fromView(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The captions of `names`, in their order; with `everyWord` also the keys and the other words
// files and pasted blocks use.
template <typename Value, std::size_t N>
QStringList captionsOf(const ValueName<Value> (&names)[N], bool everyWord = false) {
    QStringList words;
    for (const ValueName<Value>& name : names) {
        words << fromView(name.caption);
        if (everyWord) {
            words << fromView(name.key);
            if (!name.alias.empty()) {
                words << fromView(name.alias);
            }
        }
    }
    return words;
}

} // namespace gasline::network
