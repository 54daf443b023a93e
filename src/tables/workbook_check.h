#pragma once

#include <array>
#include <istream>
#include <optional>
#include <streambuf>
#include <string>
#include <string_view>

namespace gasline::tables {

// How many first bytes tell a workbook from a table.
inline constexpr std::size_t kWorkbookSignatureSize = 4;

// The kind of spreadsheet workbook a file beginning with `firstBytes` is ("Excel или
// OpenDocument (.xlsx, .ods)" for a ZIP package, "Excel 97–2003 (.xls)" for an OLE
// compound file), or nothing for anything else. A workbook read as a table would give its
// binary bytes as column names.
std::optional<std::string_view> workbookKind(std::string_view firstBytes);

// The first bytes of a stream taken off to be looked at, then given back: reading through
// `stream()` yields the taken bytes followed by the rest of the source. The source may be a
// pipe, which cannot be rewound.
class PeekedInput : private std::streambuf {
public:
    explicit PeekedInput(std::istream& source, std::size_t count);

    std::string_view peeked() const { return peeked_; }
    std::istream& stream() { return stream_; }

private:
    int_type underflow() override;

    static constexpr std::streamsize kBufferSize = 1 << 16;

    std::istream& source_;
    std::string peeked_;
    bool peekedServed_ = false;
    std::array<char, kBufferSize> buffer_{};
    std::istream stream_;
};

} // namespace gasline::tables
