#include "shared/whole_file.h"

#include "shared/utf8_path.h"

#include <fstream>
#include <iterator>

namespace gasline {

std::optional<std::string> wholeText(std::istream& in) {
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) {
        return std::nullopt;
    }
    return text;
}

std::optional<std::string> wholeFileText(const std::string& utf8Path) {
    std::ifstream file(pathFromUtf8(utf8Path), std::ios::binary);
    if (!file) {
        return std::nullopt;
    }
    return wholeText(file);
}

} // namespace gasline
