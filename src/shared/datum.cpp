#include "shared/datum.h"

#include <cstring>

namespace gasline {

TData TData::integer(std::int32_t value) {
    TData d;
    d.kind_ = DataKind::Integer;
    d.integer_ = value;
    return d;
}

TData TData::real(double value) {
    TData d;
    d.kind_ = DataKind::Real;
    d.real_ = value;
    return d;
}

TData TData::string(std::string text) {
    TData d;
    d.kind_ = DataKind::String;
    d.text_ = std::move(text);
    return d;
}

TData TData::array(std::shared_ptr<const ArrayValue> value) {
    TData d;
    d.kind_ = DataKind::Array;
    d.array_ = std::move(value);
    return d;
}

TData TData::matrix(std::shared_ptr<const MatrixValue> value) {
    TData d;
    d.kind_ = DataKind::Matrix;
    d.matrix_ = std::move(value);
    return d;
}

TData TData::breakValue() {
    TData d;
    d.kind_ = DataKind::Break;
    return d;
}

TData TData::channelRequest(std::int32_t channel, std::optional<TData> inner) {
    TData d;
    d.kind_ = DataKind::ChannelRequest;
    d.integer_ = channel;
    if (inner) {
        d.next_ = std::make_shared<const TData>(std::move(*inner));
    }
    return d;
}

TData TData::innerRequest() const {
    if (kind_ == DataKind::ChannelRequest && next_) {
        return *next_;
    }
    return {};
}

TData TData::withNext(TData next) const {
    TData d = *this;
    d.next_ = std::make_shared<const TData>(std::move(next));
    return d;
}

TData TData::withoutChain() const {
    TData d = *this;
    if (d.kind_ != DataKind::ChannelRequest) {
        d.next_.reset();
    }
    return d;
}

bool operator==(const TData& a, const TData& b) {
    if (a.kind_ != b.kind_ || a.integer_ != b.integer_ || a.text_ != b.text_ || a.array_ != b.array_ ||
        a.matrix_ != b.matrix_) {
        return false;
    }
    // Compare reals bitwise so that NaN equals itself and -0 differs from 0.
    if (std::memcmp(&a.real_, &b.real_, sizeof(double)) != 0) {
        return false;
    }
    if (!a.next_ || !b.next_) {
        return a.next_ == b.next_;
    }
    return *a.next_ == *b.next_;
}

TData errorDatum(int code) {
    TData d;
    d.setInteger(code);
    d.setText(kErrorDatumText);
    return d;
}

std::optional<int> errorCodeOf(const TData& datum) {
    if (datum.kind() == DataKind::Null && datum.text() == kErrorDatumText) {
        return datum.integerValue();
    }
    return std::nullopt;
}

} // namespace gasline
