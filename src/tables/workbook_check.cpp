#include "tables/workbook_check.h"

#include <algorithm>

namespace gasline::tables {

std::optional<std::string_view> workbookKind(std::string_view firstBytes) {
    if (firstBytes.starts_with(std::string_view("PK\x03\x04", 4))) {
        return "Excel или OpenDocument (.xlsx, .ods)";
    }
    if (firstBytes.starts_with("\xD0\xCF\x11\xE0")) {
        return "Excel 97–2003 (.xls)";
    }
    return std::nullopt;
}

PeekedInput::PeekedInput(std::istream& source, std::size_t count)
    : source_(source), peeked_(count, '\0'), stream_(this) {
    source_.read(peeked_.data(), static_cast<std::streamsize>(count));
    peeked_.resize(static_cast<std::size_t>(source_.gcount()));
    if (source_.bad()) {
        stream_.setstate(std::ios::badbit);
    }
}

PeekedInput::int_type PeekedInput::underflow() {
    if (!peekedServed_) {
        peekedServed_ = true;
        if (!peeked_.empty()) {
            setg(peeked_.data(), peeked_.data(), peeked_.data() + peeked_.size());
            return traits_type::to_int_type(peeked_.front());
        }
    }
    // The rest through the source's own buffer: what it holds already, or else one byte,
    // which waits for the source as long as the source waits, so that a pipe is read
    // section by section as it comes.
    std::streambuf& rest = *source_.rdbuf();
    const std::streamsize held = rest.in_avail();
    if (held > 0) {
        const std::streamsize got = rest.sgetn(buffer_.data(), std::min<std::streamsize>(held, kBufferSize));
        setg(buffer_.data(), buffer_.data(), buffer_.data() + got);
        return traits_type::to_int_type(buffer_.front());
    }
    const int_type next = rest.sbumpc();
    if (!traits_type::eq_int_type(next, traits_type::eof())) {
        buffer_.front() = traits_type::to_char_type(next);
        setg(buffer_.data(), buffer_.data(), buffer_.data() + 1);
    }
    return next;
}

} // namespace gasline::tables
