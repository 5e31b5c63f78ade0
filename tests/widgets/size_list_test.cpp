// Size lists: fixed lengths and shares of the free length read from layout text, and the
// lengths they give out.
#include "report_capture.h"

#include "foundation/raw_string.h"
#include "widgets/size_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<int32_t> given(const SIZE_LIST &list)
{
    std::vector<int32_t> out;
    for (int32_t i = 0; i < list.get_count(); ++i)
        out.push_back(list.get_given(i));
    return out;
}

} // namespace

TEST(SizeList, SharesTheFreeLengthWithTheCarryCountedAgainstAHundred)
{
    const struct
    {
        const char *text;
        int32_t available;
        bool distributed;
        std::vector<int32_t> lengths;
        int32_t fixed_total;
        int32_t share_total;
    } cases[] = {
        // Free 201: the remainders 50 and 50 carry to 100 at the third entry.
        {"100, -50, -50", 301, true, {100, 100, 101}, 100, 100},
        // Remainders 1 and 2 never reach 100.
        {"-1 -2", 10, true, {3, 6}, 0, 3},
        // With no share an entry of 0 gets 0 and nothing is divided.
        {"0,20", 50, true, {0, 20}, 20, 0},
        {"0,-3", 30, true, {0, 30}, 0, 3},
        {"40;40", 80, false, {0, 0}, 80, 0},
        // A layout may write any 32-bit number: each is held to a widget's 16-bit range,
        // so the lowest one has a magnitude and the products stay exact.
        {"-2147483648", 100, true, {100}, 0, 32767},
        {"2147483647 -1", 40000, true, {32767, 7233}, 32767, 1},
        // Shares that do not total 100 may hand out a pixel more than there is.
        {"-32767 -32767", 32767, true, {16384, 16384}, 0, 65534},
        // Runs of digits and '-' only; a run that is no number is a code, held as well.
        {"10px,x-5", 100, true, {10, 90}, 10, 5},
        {"--", 40000, true, {32767}, 32767, 0},
    };
    for (const auto &c : cases) {
        SIZE_LIST list;
        EXPECT_TRUE(list.read_sizes(RAW_STRING(c.text))) << c.text;
        EXPECT_EQ(list.get_fixed_total(), c.fixed_total) << c.text;
        EXPECT_EQ(list.get_share_total(), c.share_total) << c.text;
        EXPECT_EQ(list.distribute(c.available), c.distributed) << c.text;
        EXPECT_EQ(given(list), c.lengths) << c.text;
    }
    EXPECT_TRUE(get_captured_reports().empty());
}

TEST(SizeList, KeepsTheLastLengthsWhenNothingIsFreeAndReadingAppends)
{
    SIZE_LIST list;
    ASSERT_TRUE(list.read_sizes(RAW_STRING("100, -50, -50")));
    ASSERT_TRUE(list.distribute(301));
    EXPECT_FALSE(list.distribute(100));
    EXPECT_EQ(given(list), (std::vector<int32_t>{100, 100, 101}));

    SIZE_LIST fixed;
    ASSERT_TRUE(fixed.read_sizes(RAW_STRING("10")));
    ASSERT_TRUE(fixed.read_sizes(RAW_STRING("20")));
    ASSERT_EQ(fixed.get_count(), 2);
    EXPECT_EQ(fixed.get_fixed_total(), 30);
    ASSERT_TRUE(fixed.distribute(31));
    EXPECT_EQ(given(fixed), (std::vector<int32_t>{10, 20}));
}

TEST(SizeList, StopsWithAReportWhenTheListIsFull)
{
    std::string text;
    for (int32_t i = 0; i <= SIZE_LIST::most_entries; ++i)
        text += "-1,";
    SIZE_LIST list;
    EXPECT_FALSE(list.read_sizes(RAW_STRING(text.c_str())));
    EXPECT_EQ(list.get_count(), SIZE_LIST::most_entries);
    EXPECT_EQ(list.get_share_total(), SIZE_LIST::most_entries);
    EXPECT_EQ(count_captured_reports("SIZE_LIST::read_sizes() - More sizes than a list can hold."), 1);
    EXPECT_FALSE(list.add_size(new SIZE_INFO(5)));
    EXPECT_EQ(list.get_fixed_total(), 0);
}
