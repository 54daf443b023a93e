#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace gasline::network {

// Writes the members of one JSON object, `"key": value` separated by commas: each on a line
// of its own, indented two spaces past `indent`, or all on one line when there is no indent.
class JsonObjectWriter {
public:
    JsonObjectWriter(std::string& out, std::optional<std::string_view> indent);

    // Starts the next member and returns where its value goes.
    std::string& key(std::string_view name);
    void text(std::string_view name, std::string_view value);
    void number(std::string_view name, double value);
    // null when empty.
    void number(std::string_view name, const std::optional<double>& value);
    void boolean(std::string_view name, bool value);
    void close();

private:
    std::string& out_;
    std::optional<std::string_view> indent_;
    bool first_ = true;
};

} // namespace gasline::network
