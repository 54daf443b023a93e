#pragma once

#include "shared/datum.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gasline {

// The table of values that the pages and the report share by name. One table lives for
// the whole run of the program; the application owns it and hands it to every container.
class NamedValueTable {
public:
    // The entry for `name` (Latin letters folded to lower case), created with a Null value
    // on first use. The reference stays valid as long as the table.
    TData& entry(std::string_view name);
    // The entry's current value, or nothing when no holder was ever bound to the name.
    std::optional<TData> find(std::string_view name) const;
    std::size_t size() const { return entries_.size(); }

    // Only "A" to "Z" change; every other byte, the Cyrillic letters included, stays.
    static std::string foldName(std::string_view name);

private:
    struct Entry {
        std::string name;
        TData value;
    };
    std::vector<std::unique_ptr<Entry>> entries_;
};

// A holder bound to one name of the table: writes copies in and reads copies out.
class GlobalVar {
public:
    GlobalVar(NamedValueTable& table, std::string_view name);
    // Binding with a start value writes it into the entry as a String datum.
    GlobalVar(NamedValueTable& table, std::string_view name, std::string startText);

    // The arriving datum becomes the entry's value; its chain of further values is dropped.
    void store(const TData& datum);
    TData value() const;
    // As a data point: ignores the request and answers the current value.
    DataPoint dataPoint() const;

private:
    TData* entry_;
};

} // namespace gasline
