#include "tables/line_reader.h"

namespace gasline::tables {

bool LineReader::next(std::string& line, bool& tooLong) {
    line.clear();
    tooLong = false;
    using Traits = std::streambuf::traits_type;
    std::streambuf* const buffer = in_.rdbuf();
    if (buffer == nullptr || !in_.good()) {
        return false;
    }
    // The stream buffer is read directly: a line is taken byte by byte, so a stream's getline,
    // which would hold the whole line however long, is not used. A buffer that cannot read
    // throws, as the stream's own functions would find.
    try {
        Traits::int_type c = buffer->sbumpc();
        if (afterCr_ && c == '\n') {
            ++bytesRead_;
            c = buffer->sbumpc();
        }
        afterCr_ = false;
        if (Traits::eq_int_type(c, Traits::eof())) {
            in_.setstate(std::ios::eofbit);
            return false;
        }
        for (; !Traits::eq_int_type(c, Traits::eof()); c = buffer->sbumpc()) {
            ++bytesRead_;
            if (c == '\n') {
                return true;
            }
            if (c == '\r') {
                afterCr_ = true;
                return true;
            }
            if (line.size() < kMaxLineBytes) {
                line += Traits::to_char_type(c);
            } else {
                tooLong = true;
            }
        }
        in_.setstate(std::ios::eofbit);
        return true;
    } catch (...) {
        in_.setstate(std::ios::badbit);
        return false;
    }
}

} // namespace gasline::tables
