#pragma once

// Reads JSON text piece by piece, as the reader of a known structure asks for it: no tree
// of values is built (a project of 100 000 sections is read straight into its sections)
// and nothing recurses, however deep the text nests.

#include "shared/fault.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace gasline::network {

class JsonReader {
public:
    enum class Kind { Null, Boolean, Number, String, Array, Object, End };

    explicit JsonReader(std::string_view text);

    // What the next value is; End at the end of the text or after a fault.
    Kind peek();
    // Each of these reads a value of its kind, or records a fault and returns false.
    bool beginObject();
    // The key of the next member of the object begun, true; false at its closing brace.
    bool nextMember(std::string& key);
    bool beginArray();
    // Whether the array begun has another item; false at its closing bracket.
    bool nextItem();
    // A text must be valid UTF-8, byte for byte and in its \u escapes.
    bool readString(std::string& value);
    bool readNumber(double& value);
    bool readBoolean(bool& value);
    bool readNull();
    // Passes over the next value whatever it is.
    bool skipValue();
    // After the top value: only blanks may follow.
    bool finish();

    // Records a fault of the structure at the current place, unless one is recorded already.
    void fail(std::string_view what);
    bool failed() const { return fault_.has_value(); }
    // What failed and on which line, in Russian; only once failed().
    const Fault& fault() const { return *fault_; }
    // The line of the value about to be read, from 1.
    std::size_t line() const { return line_; }

private:
    void skipBlanks();
    bool expect(char c, std::string_view what);
    // After an item or a member: a comma, or the closing `close`.
    bool nextAfterFirst(char close, bool& first);

    std::string_view text_;
    std::size_t position_ = 0;
    std::size_t line_ = 1;
    std::optional<Fault> fault_;
    // Whether the object or array just begun has had its first member or item yet.
    bool first_ = false;
};

} // namespace gasline::network
