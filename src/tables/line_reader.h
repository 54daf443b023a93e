#pragma once

#include <cstdint>
#include <istream>
#include <string>

namespace gasline::tables {

// The physical lines of a text, in memory bounded by the longest line it keeps. A line ends
// at LF, at CR LF, or at a CR alone (the line end of old Mac programs). Of a line longer than
// `kMaxLineBytes` the first that many bytes are kept and the rest is passed over, so that one
// huge line costs no more than a long one.
class LineReader {
public:
    // Far beyond any table row typed or saved by a spreadsheet (a few hundred bytes).
    static constexpr std::size_t kMaxLineBytes = 64 * 1024;

    explicit LineReader(std::istream& in) : in_(in) {}

    // The next line, without its line end; false at the end of the input or when reading
    // failed. `tooLong`: the line went on past `kMaxLineBytes`.
    bool next(std::string& line, bool& tooLong);

    // Bytes consumed so far, line ends included.
    std::uint64_t bytesRead() const { return bytesRead_; }
    // Whether the input could not be read (not the same as reaching its end).
    bool failed() const { return in_.bad(); }

private:
    std::istream& in_;
    std::uint64_t bytesRead_ = 0;
    bool afterCr_ = false; // the last line ended with a CR, so an LF next belongs to it
};

} // namespace gasline::tables
