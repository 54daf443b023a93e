#include "shared/datum.h"

#include <cstring>

namespace gasline {

const std::string TData::kNoText;
const std::shared_ptr<const ArrayValue> TData::kNoArray;
const std::shared_ptr<const MatrixValue> TData::kNoMatrix;
const std::shared_ptr<const TData> TData::kNoNext;

TData::Payload& TData::changePayload() {
    auto changed = payload_ ? std::make_shared<Payload>(*payload_) : std::make_shared<Payload>();
    Payload& payload = *changed;
    payload_ = std::move(changed);
    return payload;
}

void TData::setText(std::string text) {
    changePayload().text = std::move(text);
}

TData TData::string(std::string text) {
    TData d;
    d.kind_ = DataKind::String;
    d.changePayload().text = std::move(text);
    return d;
}

TData TData::array(std::shared_ptr<const ArrayValue> value) {
    TData d;
    d.kind_ = DataKind::Array;
    d.changePayload().array = std::move(value);
    return d;
}

TData TData::matrix(std::shared_ptr<const MatrixValue> value) {
    TData d;
    d.kind_ = DataKind::Matrix;
    d.changePayload().matrix = std::move(value);
    return d;
}

TData TData::channelRequest(std::int32_t channel, std::optional<TData> inner) {
    TData d;
    d.kind_ = DataKind::ChannelRequest;
    d.integer_ = channel;
    if (inner) {
        d.changePayload().next = std::make_shared<const TData>(std::move(*inner));
    }
    return d;
}

TData TData::innerRequest() const {
    if (kind_ == DataKind::ChannelRequest && next()) {
        return *next();
    }
    return {};
}

TData TData::withNext(TData next) const {
    TData d = *this;
    d.changePayload().next = std::make_shared<const TData>(std::move(next));
    return d;
}

TData TData::withoutChain() const {
    TData d = *this;
    if (d.kind_ != DataKind::ChannelRequest && d.next()) {
        d.changePayload().next.reset();
    }
    return d;
}

bool operator==(const TData& a, const TData& b) {
    if (a.kind_ != b.kind_ || a.integer_ != b.integer_ || a.text() != b.text() ||
        a.arrayValue() != b.arrayValue() || a.matrixValue() != b.matrixValue()) {
        return false;
    }
    // Compare reals bitwise so that NaN equals itself and -0 differs from 0.
    if (std::memcmp(&a.real_, &b.real_, sizeof(double)) != 0) {
        return false;
    }
    if (!a.next() || !b.next()) {
        return a.next() == b.next();
    }
    return *a.next() == *b.next();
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
