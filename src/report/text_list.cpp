#include "report/text_list.h"

#include "report/file_replacement.h"
#include "shared/cp1251.h"

namespace gasline {

void TextList::setText(std::string_view text) {
    lines_.clear();
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t cr = text.find('\r', pos);
        if (cr == std::string_view::npos) {
            lines_.emplace_back(text.substr(pos));
            return;
        }
        lines_.emplace_back(text.substr(pos, cr - pos));
        pos = cr + 1;
        if (pos < text.size() && text[pos] == '\n') {
            ++pos;
        }
    }
}

std::string TextList::text() const {
    std::string result;
    for (const std::string& line : lines_) {
        result += line;
        result += "\r\n";
    }
    return result;
}

void TextList::add(std::string line) {
    lines_.push_back(std::move(line));
}

void TextList::clear() {
    lines_.clear();
}

std::error_code TextList::save(const std::filesystem::path& file) const {
    return replaceFile(file, cp1251::fromUtf8(text()));
}

} // namespace gasline
