#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace gasline {

// A list of text lines as the report generator keeps them. Its text is every line
// followed by CR LF; setting the text breaks it at each CR only, because the template
// and the values may carry a lone LF that must survive as part of its line.
class TextList {
public:
    // Splits at every CR; an LF directly after a CR belongs to that break, so a text that
    // ends with CR LF gives no empty last line.
    void setText(std::string_view text);
    std::string text() const;

    // Appends `line` as one line, CRs and all.
    void add(std::string line);
    void clear();

    const std::vector<std::string>& lines() const { return lines_; }
    const std::string& line(std::size_t index) const { return lines_.at(index); }

    // Writes the text as Windows-1251 bytes, creating or replacing `file` once the whole
    // text is written (see replaceFile). Returns what went wrong, or an empty code.
    std::error_code save(const std::filesystem::path& file) const;

private:
    std::vector<std::string> lines_;
};

} // namespace gasline
