#include "tables/row_writer.h"

#include <array>
#include <charconv>

namespace gasline::tables {

void appendJsonString(std::string& out, std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    out += '"';
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\t') {
            out += "\\t";
        } else if (byte < 0x20) {
            out += "\\u00";
            out += kHex[byte >> 4];
            out += kHex[byte & 0xF];
        } else {
            out += c;
        }
    }
    out += '"';
}

void appendJsonNumber(std::string& out, double value) {
    std::array<char, 32> buffer{};
    const auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    out.append(buffer.data(), ec == std::errc{} ? end : buffer.data());
}

namespace {

class JsonWriter : public RowWriter {
public:
    explicit JsonWriter(std::ostream& out) : out_(out) {}

    void begin(const std::vector<OutputColumn>& columns) override {
        columns_ = columns;
        out_ << '[';
    }

    void row(const std::vector<std::string>& cells) override {
        line_.assign(first_ ? "\n{" : ",\n{");
        first_ = false;
        for (std::size_t i = 0; i < cells.size(); ++i) {
            if (i > 0) {
                line_ += ", ";
            }
            appendJsonString(line_, columns_[i].name);
            line_ += ": ";
            if (columns_[i].kind != CellKind::Flag) {
                appendJsonString(line_, cells[i]);
            } else {
                line_ += cells[i].empty() ? "null" : cells[i];
            }
        }
        line_ += '}';
        out_.write(line_.data(), static_cast<std::streamsize>(line_.size()));
    }

    void end() override {
        out_ << (first_ ? "]\n" : "\n]\n");
        out_.flush();
    }

private:
    std::ostream& out_;
    std::vector<OutputColumn> columns_;
    std::string line_;
    bool first_ = true;
};

} // namespace

std::unique_ptr<RowWriter> makeJsonWriter(std::ostream& out) {
    return std::make_unique<JsonWriter>(out);
}

} // namespace gasline::tables
