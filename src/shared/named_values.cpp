#include "shared/named_values.h"

namespace gasline {

std::string NamedValueTable::foldName(std::string_view name) {
    std::string folded(name);
    for (char& c : folded) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return folded;
}

TData& NamedValueTable::entry(std::string_view name) {
    const std::string key = foldName(name);
    for (const auto& e : entries_) {
        if (e->name == key) {
            return e->value;
        }
    }
    entries_.push_back(std::make_unique<Entry>(Entry{key, TData{}}));
    return entries_.back()->value;
}

std::optional<TData> NamedValueTable::find(std::string_view name) const {
    const std::string key = foldName(name);
    for (const auto& e : entries_) {
        if (e->name == key) {
            return e->value;
        }
    }
    return std::nullopt;
}

GlobalVar::GlobalVar(NamedValueTable& table, std::string_view name) : entry_(&table.entry(name)) {}

GlobalVar::GlobalVar(NamedValueTable& table, std::string_view name, std::string startText)
    : entry_(&table.entry(name)) {
    *entry_ = TData::string(std::move(startText));
}

void GlobalVar::store(const TData& datum) {
    *entry_ = datum.withoutChain();
}

TData GlobalVar::value() const {
    return *entry_;
}

DataPoint GlobalVar::dataPoint() const {
    const TData* entry = entry_;
    return [entry](const TData&) { return *entry; };
}

} // namespace gasline
