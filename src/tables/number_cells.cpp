#include "tables/number_cells.h"

#include "formula/number_text.h"
#include "shared/fault.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace gasline::tables {
namespace {

// The text of a number cell with "." as its decimal mark, when it is one.
std::optional<std::string> numberText(std::string_view cell) {
    std::string text(trimmedCell(cell));
    std::replace(text.begin(), text.end(), ',', '.');
    if (classifyFieldText(text) != FieldText::Valid) {
        return std::nullopt;
    }
    return text;
}

} // namespace

std::string_view trimmedCell(std::string_view text) {
    const auto isSpace = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && isSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isSpace(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

std::string comparableHeaderName(std::string_view name) {
    name = trimmedCell(name.substr(0, name.find_first_of("([,")));
    std::string out;
    out.reserve(name.size());
    for (std::size_t i = 0; i < name.size(); ++i) {
        const auto byte = static_cast<unsigned char>(name[i]);
        const auto next = i + 1 < name.size() ? static_cast<unsigned char>(name[i + 1]) : 0;
        if (byte == ' ' || byte == '\t') {
            if (!out.empty() && out.back() != ' ') {
                out += ' ';
            }
        } else if (byte >= 'A' && byte <= 'Z') {
            out += static_cast<char>(byte - 'A' + 'a');
        } else if (byte == 0xD0 && next >= 0x90 && next <= 0x9F) { // А–П
            out += static_cast<char>(0xD0);
            out += static_cast<char>(next + 0x20);
            ++i;
        } else if (byte == 0xD0 && next >= 0xA0 && next <= 0xAF) { // Р–Я
            out += static_cast<char>(0xD1);
            out += static_cast<char>(next - 0x20);
            ++i;
        } else {
            out += static_cast<char>(byte);
        }
    }
    return out;
}

std::string lineMessage(std::size_t line, std::string_view what) {
    return Fault{.line = line, .message = std::string(what)}.text();
}

bool isNumberText(std::string_view cell) {
    return numberText(cell).has_value();
}

std::optional<double> readNumber(std::string_view cell) {
    const std::optional<std::string> text = numberText(cell);
    if (!text) {
        return std::nullopt;
    }
    const double value = textToReal(*text);
    if (!std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

std::optional<double> readNearestNumber(std::string_view cell) {
    const std::optional<std::string> text = numberText(cell);
    if (!text) {
        return std::nullopt;
    }
    // from_chars takes no plus sign; the field's grammar does.
    const std::string_view digits = text->starts_with('+') ? std::string_view(*text).substr(1) : *text;
    double value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error == std::errc() && end == digits.data() + digits.size()) {
        return value;
    }
    // Beyond a double's range: an underflow is zero and an overflow none, as the page has them.
    return readNumber(cell);
}

char detectDecimalMark(char separator, const std::vector<bool>& numericColumns, const Record& first) {
    if (separator == ',') {
        return '.';
    }
    for (std::size_t i = 0; i < first.cells.size() && i < numericColumns.size(); ++i) {
        if (!numericColumns[i] || !readNumber(first.cells[i])) {
            continue;
        }
        if (first.cells[i].find(',') != std::string::npos) {
            return ',';
        }
        if (first.cells[i].find('.') != std::string::npos) {
            return '.';
        }
    }
    return ',';
}

} // namespace gasline::tables
