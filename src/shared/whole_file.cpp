#include "shared/whole_file.h"

#include "shared/utf8_path.h"

#include <algorithm>
#include <array>
#include <fstream>

namespace gasline {

std::string wholeTextFaultText(WholeTextFault fault, std::string_view kind) {
    switch (fault) {
    case WholeTextFault::CannotOpen:
        return "не удалось открыть " + std::string(kind);
    case WholeTextFault::CannotRead:
        return "не удалось прочитать";
    case WholeTextFault::TooLarge:
        break;
    }
    return std::string("больше ") + kWholeTextLimitText + " — это не таблица, не проект и не каталог";
}

std::variant<std::string, WholeTextFault> boundedText(std::istream& in, std::size_t limit) {
    std::string text;
    std::array<char, std::size_t{1} << 16> chunk;
    while (in) {
        // One byte past the limit tells a text of exactly the limit from a longer one.
        in.read(chunk.data(), static_cast<std::streamsize>(std::min(chunk.size(), limit - text.size() + 1)));
        const auto count = static_cast<std::size_t>(in.gcount());
        // Grown by doubling as usual, but never past the bound: a text near the limit would
        // otherwise take twice its size.
        if (text.size() + count > text.capacity()) {
            text.reserve(std::min(std::max(2 * text.capacity(), text.size() + count), limit + 1));
        }
        text.append(chunk.data(), count);
        if (text.size() > limit) {
            return WholeTextFault::TooLarge;
        }
    }
    if (in.bad()) {
        return WholeTextFault::CannotRead;
    }
    return text;
}

std::variant<std::string, WholeTextFault> boundedFileText(const std::string& utf8Path, std::size_t limit) {
    std::ifstream file(pathFromUtf8(utf8Path), std::ios::binary);
    if (!file) {
        return WholeTextFault::CannotOpen;
    }
    return boundedText(file, limit);
}

std::optional<std::string> wholeFileText(const std::string& utf8Path) {
    auto text = boundedFileText(utf8Path);
    if (auto* bytes = std::get_if<std::string>(&text)) {
        return std::move(*bytes);
    }
    return std::nullopt;
}

} // namespace gasline
