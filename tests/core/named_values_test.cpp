// The shared named values: one entry per name, Latin letters folded, start values, copies in
// and out.
#include "shared/named_values.h"

#include <gtest/gtest.h>
#include <string>

namespace gasline {
namespace {

TEST(NamedValues, LatinCaseIsFoldedCyrillicCaseIsNot) {
    NamedValueTable table;
    GlobalVar upper(table, "Pressure GAS");
    GlobalVar lower(table, "pressure gas");
    upper.store(TData::real(1));
    EXPECT_EQ(lower.value(), TData::real(1));

    GlobalVar capital(table, "Давление газа");
    GlobalVar small(table, "давление газа");
    capital.store(TData::real(2));
    EXPECT_TRUE(small.value().isNull());
    EXPECT_EQ(table.size(), 3u);
    EXPECT_EQ(NamedValueTable::foldName("AbZ_Ёж"), "abz_Ёж");
}

TEST(NamedValues, HolderWithoutStartValueReadsNullUntilWritten) {
    NamedValueTable table;
    GlobalVar holder(table, "скорость газа");
    EXPECT_EQ(holder.value(), TData::null());
    EXPECT_EQ(table.find("скорость газа"), TData::null());
    EXPECT_FALSE(table.find("Удельные потери").has_value());
}

// Every container sets its start values as it is built; the last one built wins.
TEST(NamedValues, StartValueIsWrittenAsTextWhenBound) {
    NamedValueTable table;
    GlobalVar writer(table, "Стандартный расход", "1144");
    EXPECT_EQ(writer.value(), TData::string("1144"));
    writer.store(TData::real(100));
    GlobalVar later(table, "Стандартный расход", "1144");
    EXPECT_EQ(writer.value(), TData::string("1144"));
    GlobalVar reader(table, "Стандартный расход");
    EXPECT_EQ(reader.value(), TData::string("1144"));
}

TEST(NamedValues, StoreKeepsACopyWithoutTheChain) {
    NamedValueTable table;
    GlobalVar holder(table, "Длина газопровода");
    holder.store(TData::real(41).withNext(TData::real(42)));
    EXPECT_EQ(holder.value(), TData::real(41));
    EXPECT_EQ(holder.value().next(), nullptr);

    TData copy = holder.value();
    copy.setText("changed");
    EXPECT_EQ(holder.value(), TData::real(41));
}

TEST(NamedValues, DataPointFollowsTheEntryAndIgnoresTheRequest) {
    NamedValueTable table;
    GlobalVar holder(table, "Плотность газа", "0.72");
    const DataPoint point = holder.dataPoint();
    // Many more names must not move the entry the point reads.
    for (int i = 0; i < 200; ++i) {
        GlobalVar other(table, "name " + std::to_string(i), "x");
    }
    holder.store(TData::real(0.8));
    EXPECT_EQ(point(TData::real(5)), TData::real(0.8));
}

} // namespace
} // namespace gasline
