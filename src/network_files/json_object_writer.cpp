#include "network_files/json_object_writer.h"

#include "tables/row_writer.h"

namespace gasline::network {

JsonObjectWriter::JsonObjectWriter(std::string& out, std::optional<std::string_view> indent)
    : out_(out), indent_(indent) {
    out_ += '{';
}

std::string& JsonObjectWriter::key(std::string_view name) {
    if (indent_) {
        out_ += first_ ? "\n" : ",\n";
        out_ += *indent_;
        out_ += "  ";
    } else if (!first_) {
        out_ += ", ";
    }
    first_ = false;
    tables::appendJsonString(out_, name);
    out_ += ": ";
    return out_;
}

void JsonObjectWriter::text(std::string_view name, std::string_view value) {
    tables::appendJsonString(key(name), value);
}

void JsonObjectWriter::number(std::string_view name, double value) {
    tables::appendJsonNumber(key(name), value);
}

void JsonObjectWriter::number(std::string_view name, const std::optional<double>& value) {
    if (value) {
        number(name, *value);
    } else {
        key(name) += "null";
    }
}

void JsonObjectWriter::boolean(std::string_view name, bool value) {
    key(name) += value ? "true" : "false";
}

void JsonObjectWriter::close() {
    if (indent_) {
        out_ += '\n';
        out_ += *indent_;
    }
    out_ += '}';
}

} // namespace gasline::network
