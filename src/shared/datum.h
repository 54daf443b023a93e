#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace gasline {

class TData;

// An indexable value reachable through a formula argument ("%k[i]").
// Returns nothing when it refuses the read.
class ArrayValue {
public:
    virtual ~ArrayValue() = default;
    virtual std::optional<TData> element(const TData& index) const = 0;
};

// A two-index value reachable through a formula argument ("%k[i,j]").
// An answer of kind Null counts as a refused read.
class MatrixValue {
public:
    virtual ~MatrixValue() = default;
    virtual TData element(std::int64_t row, std::int64_t column) const = 0;
};

enum class DataKind : std::uint8_t {
    Null,
    Integer,
    String,
    Real,
    Array,
    Matrix,
    Break,          // the answer of an unconnected data point
    ChannelRequest, // asks a channel bundle for one numbered channel
};

// The value carried along every link. Text is UTF-8 inside the program; the single-byte
// code page appears only where formulas are scanned and where the report file is written.
//
// A Null datum may still carry an integer and a text: that is how a failed formula
// element describes its error (see errorDatum()).
class TData {
public:
    TData() = default;

    static TData null() { return {}; }
    static TData integer(std::int32_t value) { return TData(DataKind::Integer, value, 0.0); }
    static TData real(double value) { return TData(DataKind::Real, 0, value); }
    static TData string(std::string text);
    static TData array(std::shared_ptr<const ArrayValue> value);
    static TData matrix(std::shared_ptr<const MatrixValue> value);
    static TData breakValue() { return TData(DataKind::Break, 0, 0.0); }
    // A request for channel `channel`; `inner` is handed to the channel when the
    // channel is itself a bundle.
    static TData channelRequest(std::int32_t channel, std::optional<TData> inner = std::nullopt);

    DataKind kind() const { return kind_; }
    bool isNull() const { return kind_ == DataKind::Null; }
    bool isBreak() const { return kind_ == DataKind::Break; }

    std::int32_t integerValue() const { return integer_; }
    double realValue() const { return real_; }
    const std::string& text() const { return payload_ ? payload_->text : kNoText; }
    const std::shared_ptr<const ArrayValue>& arrayValue() const {
        return payload_ ? payload_->array : kNoArray;
    }
    const std::shared_ptr<const MatrixValue>& matrixValue() const {
        return payload_ ? payload_->matrix : kNoMatrix;
    }
    std::int32_t channel() const { return integer_; }
    // The request that a nested bundle answers; Null when the request carries none.
    TData innerRequest() const;

    // Further values consumed one by one by formula elements whose argument points are
    // unconnected (see MathParse).
    const std::shared_ptr<const TData>& next() const { return payload_ ? payload_->next : kNoNext; }
    TData withNext(TData next) const;
    TData withoutChain() const;

    // The text field and the integer field of a Null datum, as an error datum uses them.
    void setInteger(std::int32_t value) { integer_ = value; }
    void setText(std::string text);

    friend bool operator==(const TData& a, const TData& b);

private:
    TData(DataKind kind, std::int32_t integer, double real) : kind_(kind), integer_(integer), real_(real) {}

    // Everything but the kind and the numbers, shared between copies and never changed once
    // shared: data travel by copy along every link and into every formula argument, and a
    // number copies as four words.
    struct Payload {
        std::string text;
        std::shared_ptr<const ArrayValue> array;
        std::shared_ptr<const MatrixValue> matrix;
        std::shared_ptr<const TData> next;
    };
    // A fresh payload, a copy of the current one, for a change.
    Payload& changePayload();

    static const std::string kNoText;
    static const std::shared_ptr<const ArrayValue> kNoArray;
    static const std::shared_ptr<const MatrixValue> kNoMatrix;
    static const std::shared_ptr<const TData> kNoNext;

    DataKind kind_ = DataKind::Null;
    std::int32_t integer_ = 0;
    double real_ = 0.0;
    std::shared_ptr<const Payload> payload_;
};

// The text a failed formula element leaves in its Value point.
inline constexpr const char* kErrorDatumText = "MathParse Exception";

// code 0: syntax error, code 1: calculation error
TData errorDatum(int code);
// The code of an error datum, if `datum` is one.
std::optional<int> errorCodeOf(const TData& datum);

// A data point: asked with a request datum (Null for a plain read), answers a datum.
// An unconnected point answers Break.
using DataPoint = std::function<TData(const TData& request)>;
// An event point: fires one datum outward.
using EventPoint = std::function<void(const TData&)>;

} // namespace gasline
