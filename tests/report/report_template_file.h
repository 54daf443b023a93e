#pragma once

#include "shared/cp1251.h"

#include <fstream>
#include <iterator>
#include <string>

namespace gasline::testing {

// The report template as the program carries it: Windows-1251 bytes, CR LF line breaks,
// one zero byte at the end.
inline std::string reportTemplateBytes() {
    std::ifstream in(GASLINE_REPORT_TEMPLATE_FILE, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The template as the program hands it to the report block: UTF-8, without the zero byte.
inline std::string reportTemplateText() {
    std::string bytes = reportTemplateBytes();
    if (!bytes.empty() && bytes.back() == '\0') {
        bytes.pop_back();
    }
    return cp1251::toUtf8(bytes);
}

} // namespace gasline::testing
