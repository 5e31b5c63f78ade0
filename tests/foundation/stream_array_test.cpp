#include "byte_stream.h"

#include "foundation/del_array.h"
#include "foundation/loop_array.h"
#include "foundation/raw_string.h"
#include "foundation/stream_array.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using BYTES = std::vector<uint8_t>;

// A record that streams itself as one 16-bit value and counts the live copies.
struct VALUE : DATA_STREAM_CLIENT
{
    VALUE() { ++live; }
    explicit VALUE(int16_t v) : v(v) { ++live; }
    VALUE(const VALUE &other) : DATA_STREAM_CLIENT(), v(other.v) { ++live; }
    VALUE &operator=(const VALUE &) = default;
    ~VALUE() override { --live; }
    bool pack(DATA_STREAM &stream) const override { return stream.write_short(v); }
    bool unpack(DATA_STREAM &stream) override { return stream.read_short(v); }

    int16_t v = 0;
    static int live;
};
int VALUE::live = 0;

// Two values 7 and -2 written through an owning list with index type I.
template <class I> BYTES pack_two_values()
{
    DEL_STEP_ARRAY<VALUE *, I, 4> list;
    list.add(new VALUE(7));
    list.add(new VALUE(-2));
    BYTE_STREAM s(1);
    EXPECT_TRUE((STREAM_DEL_ARRAY<VALUE, I>(list).pack(s)));
    return s.bytes;
}

} // namespace

TEST(StreamArray, CountTakesTheWidthOfTheIndexType)
{
    EXPECT_EQ(pack_two_values<int8_t>(), (BYTES{2, 7, 0, 0xFE, 0xFF}));
    EXPECT_EQ(pack_two_values<uint8_t>(), (BYTES{2, 7, 0, 0xFE, 0xFF}));
    EXPECT_EQ(pack_two_values<int16_t>(), (BYTES{2, 0, 7, 0, 0xFE, 0xFF}));
    EXPECT_EQ(pack_two_values<int32_t>(), (BYTES{2, 0, 0, 0, 7, 0, 0xFE, 0xFF}));

    ARRAY<RAW_STRING, int8_t> strings;
    strings.add(RAW_STRING("a"));
    strings.add(RAW_STRING(""));
    BYTE_STREAM s(1);
    ASSERT_TRUE((STREAM_ARRAY<RAW_STRING, int8_t>(strings).pack(s)));
    EXPECT_EQ(s.bytes, (BYTES{2, 1, 0, 0, 0, 0x61, 0, 0, 0, 0, 0, 0, 0}));
}

TEST(StreamArray, ReadingAppendsTheElements)
{
    ARRAY<RAW_STRING, int16_t> strings;
    strings.add(RAW_STRING("one"));
    strings.add(RAW_STRING("\xE9t\xE9"));
    BYTE_STREAM s(0);
    ASSERT_TRUE((STREAM_ARRAY<RAW_STRING, int16_t>(strings).pack(s)));
    ARRAY<RAW_STRING, int16_t> back;
    back.add(RAW_STRING("kept"));
    ASSERT_TRUE((STREAM_ARRAY<RAW_STRING, int16_t>(back).unpack(s)));
    ASSERT_EQ(back.get_count(), 3);
    EXPECT_STREQ(back.get(0).get_text(), "kept");
    EXPECT_STREQ(back.get(1).get_text(), "one");
    EXPECT_STREQ(back.get(2).get_text(), "\xE9t\xE9");

    {
        DEL_ARRAY<VALUE *, int8_t> values;
        BYTE_STREAM t(1, {2, 7, 0, 0xFE, 0xFF});
        ASSERT_TRUE((STREAM_DEL_ARRAY<VALUE, int8_t>(values).unpack(t)));
        ASSERT_EQ(values.get_count(), 2);
        EXPECT_EQ(values.get(0)->v, 7);
        EXPECT_EQ(values.get(1)->v, -2);
    }
    EXPECT_EQ(VALUE::live, 0);
}

TEST(StreamArray, DamagedStreamsFailWithoutLosingElements)
{
    const struct
    {
        const char *name;
        BYTES bytes;
        int32_t kept;
    } cases[] = {
        {"no count", {}, 0},
        {"negative count", {0xFF, 0xFF}, 0},
        {"fewer elements than counted", {3, 0, 7, 0}, 1},
        {"element cut short", {1, 0, 7}, 0},
    };
    for (const auto &c : cases) {
        {
            DEL_ARRAY<VALUE *, int16_t> values;
            BYTE_STREAM s(1, c.bytes);
            EXPECT_FALSE((STREAM_DEL_ARRAY<VALUE, int16_t>(values).unpack(s))) << c.name;
            EXPECT_EQ(values.get_count(), c.kept) << c.name;
            EXPECT_EQ(VALUE::live, c.kept) << c.name << ": the element that failed is deleted";
        }
        ARRAY<VALUE, int16_t> plain;
        BYTE_STREAM s(1, c.bytes);
        EXPECT_FALSE((STREAM_ARRAY<VALUE, int16_t>(plain).unpack(s))) << c.name;
        EXPECT_EQ(plain.get_count(), c.kept) << c.name;
    }

    // A list that cannot take another element ends the reading too.
    ARRAY<VALUE, int8_t> full;
    for (int32_t i = 0; i < 127; ++i)
        full.add(VALUE(1));
    BYTE_STREAM more(1, {1, 5, 0});
    EXPECT_FALSE((STREAM_ARRAY<VALUE, int8_t>(full).unpack(more)));

    BYTE_STREAM limited(1);
    limited.write_limit = 3;
    DEL_ARRAY<VALUE *, int8_t> two;
    two.add(new VALUE(1));
    two.add(new VALUE(2));
    EXPECT_FALSE((STREAM_DEL_ARRAY<VALUE, int8_t>(two).pack(limited)));
}

TEST(StreamArray, AFullRingTakesEveryElementRead)
{
    // A full ring drops its oldest for each element read, and its count stays.
    LOOP_ARRAY<VALUE, int8_t, 3> ring;
    for (int16_t v = 1; v <= 3; ++v)
        ring.add(VALUE(v));
    BYTE_STREAM s(1, {2, 8, 0, 9, 0});
    EXPECT_TRUE((STREAM_ARRAY<VALUE, int8_t>(ring).unpack(s)));
    ASSERT_EQ(ring.get_count(), 3);
    EXPECT_EQ(ring.get(0).v, 3);
    EXPECT_EQ(ring.get(2).v, 9);

    {
        DEL_LOOP_ARRAY<VALUE *, int8_t, 2> owning;
        owning.add(new VALUE(1));
        owning.add(new VALUE(2));
        BYTE_STREAM t(1, {1, 8, 0});
        EXPECT_TRUE((STREAM_DEL_ARRAY<VALUE, int8_t>(owning).unpack(t)));
        ASSERT_EQ(owning.get_count(), 2);
        EXPECT_EQ(owning.get(1)->v, 8);
    }
    EXPECT_EQ(VALUE::live, 3); // the plain ring's own three
}
