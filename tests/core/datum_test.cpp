// The datum carried along every link: copies are independent, the chain of further values
// and the error datum are what the formula element relies on.
#include "shared/datum.h"

#include <gtest/gtest.h>
#include <limits>

namespace gasline {
namespace {

// setText changes only the copy. withNext returns a new datum and leaves the original's chain
// empty.
TEST(Datum, CopiesAreIndependent) {
    TData original = TData::string("1144");
    TData copy = original;
    copy.setText("250");
    EXPECT_EQ(original.text(), "1144");
    EXPECT_EQ(copy.text(), "250");
    EXPECT_EQ(copy.kind(), DataKind::String);

    const TData chained = original.withNext(TData::real(5));
    EXPECT_EQ(original.next(), nullptr);
    EXPECT_EQ(*chained.next(), TData::real(5));
    EXPECT_EQ(chained.text(), "1144");
}

// Equality follows the whole chain, so c differs from a only in its missing third link.
// withoutChain drops every further value.
TEST(Datum, ChainIsComparedAndCutOff) {
    const TData a = TData::real(1).withNext(TData::integer(2).withNext(TData::string("3")));
    const TData b = TData::real(1).withNext(TData::integer(2).withNext(TData::string("3")));
    const TData c = TData::real(1).withNext(TData::integer(2));
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
    EXPECT_EQ(a.withoutChain(), TData::real(1));
    EXPECT_EQ(*a.next()->next(), TData::string("3"));
}

// Reals compare by their bits: +0 and -0 differ, and NaN equals NaN, unlike with ==. The kind is
// part of equality, so integer 1 is not real 1.
TEST(Datum, EqualityIsBitwiseForReals) {
    EXPECT_NE(TData::real(0.0), TData::real(-0.0));
    EXPECT_EQ(TData::real(std::numeric_limits<double>::quiet_NaN()),
              TData::real(std::numeric_limits<double>::quiet_NaN()));
    EXPECT_NE(TData::integer(1), TData::real(1));
}

// The error code belongs only to a datum built by errorDatum. A string with the same text has no
// code.
TEST(Datum, ErrorDatumIsANullWithCodeAndText) {
    const TData error = errorDatum(1);
    EXPECT_TRUE(error.isNull());
    EXPECT_EQ(error.text(), "MathParse Exception");
    EXPECT_EQ(errorCodeOf(error), 1);
    EXPECT_EQ(errorCodeOf(TData::null()), std::nullopt);
    EXPECT_EQ(errorCodeOf(TData::string("MathParse Exception")), std::nullopt);
}

// The inner request survives withoutChain. A request without one, or a datum of any other kind,
// answers Null.
TEST(Datum, ChannelRequestKeepsItsInnerRequestWithoutChain) {
    const TData request = TData::channelRequest(3, TData::channelRequest(1));
    EXPECT_EQ(request.channel(), 3);
    EXPECT_EQ(request.innerRequest().channel(), 1);
    EXPECT_EQ(request.withoutChain().innerRequest().channel(), 1);
    EXPECT_TRUE(TData::channelRequest(2).innerRequest().isNull());
    EXPECT_TRUE(TData::real(2).innerRequest().isNull());
}

} // namespace
} // namespace gasline
