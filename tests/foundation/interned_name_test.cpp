/*
 * Checks that interning gives equal texts one shared name, so that comparing two names stands in
 * for comparing their texts. Names are made from character pointers and from RAW_STRING objects,
 * then compared with each other and read back through the text_of helper. The tests share one
 * process-wide table whose names stay after its holders let go, so a text interned by one test can
 * still be found by a later one.
 */
#include "foundation/interned_name.h"
#include "foundation/raw_string.h"
#include "text_helpers.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string text_of(const INTERNED_NAME &name)
{
    // The leading :: names the global overload directly, rather than this one.
    return ::text_of(name.get_name());
}

} // namespace

TEST(InternedName, EqualTextsShareOneEntryAndCaseCounts)
{
    const INTERNED_NAME a("white");
    const INTERNED_NAME b(RAW_STRING("white"));
    RAW_STRING built("wh");
    // Joining two pieces gives the text "white" without using that literal, so a match with a must
    // come from the characters.
    built.append_text("ite");
    const INTERNED_NAME c(built);
    const INTERNED_NAME capital("White");

    EXPECT_EQ(a, b);
    EXPECT_EQ(a, c);
    EXPECT_NE(a, capital);
    EXPECT_EQ(text_of(a), "white");
    EXPECT_EQ(text_of(capital), "White");
    // The name's text keeps its own body: changing the source string later changes nothing.
    built.set_char(0, 'W');
    EXPECT_EQ(text_of(c), "white");
}

TEST(InternedName, EmptyTextIsTheEmptyName)
{
    const INTERNED_NAME empty;
    EXPECT_TRUE(empty.is_empty());
    EXPECT_EQ(INTERNED_NAME(""), empty);
    EXPECT_EQ(INTERNED_NAME(RAW_STRING()), empty);
    // The cast selects the character pointer constructor, which takes null as empty text.
    EXPECT_EQ(INTERNED_NAME(static_cast<const char *>(nullptr)), empty);
    EXPECT_FALSE(INTERNED_NAME("x").is_empty());
}

TEST(InternedName, TextsOfOneHashKeepEntriesOfTheirOwn)
{
    // "a" and "\x03\x01" hash alike (3 << 5 ^ 1 == 0x61), so they share a bucket.
    const RAW_STRING one("a");
    const RAW_STRING two("\x03\x01");
    // Stops here if the hashes ever differ, as the checks below would then no longer exercise a
    // collision.
    ASSERT_EQ(one.hash(), two.hash());
    const INTERNED_NAME second(two);
    const INTERNED_NAME first(one);
    EXPECT_NE(first, second);
    EXPECT_EQ(INTERNED_NAME("a"), first);
    EXPECT_EQ(INTERNED_NAME("\x03\x01"), second);
    EXPECT_EQ(text_of(second), "\x03\x01");

    // Texts that differ only after a zero byte are still different names.
    const INTERNED_NAME x(RAW_STRING("q\0x", 3));
    // The explicit length of 3 matters: read as a C string, both texts would end at the zero byte
    // and be plain "q".
    const INTERNED_NAME y(RAW_STRING("q\0y", 3));
    EXPECT_NE(x, y);
    EXPECT_EQ(text_of(y), std::string("q\0y", 3));
}

TEST(InternedName, FindNameNeverAdds)
{
    INTERNED_NAME name;
    EXPECT_FALSE(INTERNED_NAME::find_name(RAW_STRING("never interned by anyone 7f3a"), name));
    EXPECT_TRUE(name.is_empty());
    // A second search would succeed if the first had added the text.
    EXPECT_FALSE(INTERNED_NAME::find_name(RAW_STRING("never interned by anyone 7f3a"), name));

    const INTERNED_NAME made("found by lookup 7f3a");
    EXPECT_TRUE(INTERNED_NAME::find_name(RAW_STRING("found by lookup 7f3a"), name));
    EXPECT_EQ(name, made);
    // name still holds made here, so the empty result shows that a successful search overwrites
    // it.
    EXPECT_TRUE(INTERNED_NAME::find_name(RAW_STRING(), name));
    EXPECT_TRUE(name.is_empty());
}

TEST(InternedName, TableOutlivesBalancedAndExtraReleases)
{
    // Counts are compared with this starting value, since there may already be holders.
    const int32_t before = INTERNED_NAME::get_table_holder_count();
    const INTERNED_NAME kept("kept across releases");
    INTERNED_NAME::acquire_table();
    INTERNED_NAME::acquire_table();
    EXPECT_EQ(INTERNED_NAME::get_table_holder_count(), before + 2);
    INTERNED_NAME::release_table();
    EXPECT_EQ(INTERNED_NAME::get_table_holder_count(), before + 1);
    INTERNED_NAME::release_table();
    EXPECT_EQ(INTERNED_NAME::get_table_holder_count(), before);

    // Releasing past the last holder (a late static destructor) neither goes below
    // zero nor takes the names away.
    for (int32_t i = 0; i <= before; ++i)
        INTERNED_NAME::release_table();
    // With before at 2, the loop releases three times: 2 to 1, 1 to 0, then once more at 0.
    EXPECT_EQ(INTERNED_NAME::get_table_holder_count(), 0);
    EXPECT_EQ(INTERNED_NAME("kept across releases"), kept);
    EXPECT_EQ(text_of(kept), "kept across releases");
    // Restores the starting count from zero for whatever runs next.
    for (int32_t i = 0; i < before; ++i)
        INTERNED_NAME::acquire_table();
}

TEST(InternedName, StandardColourNamesInTheirOrder)
{
    const char *const expected[] = {
        "white",   "black", "red",    "green",        "blue",        "purple",    "grey",
        "yellow",  "cyan",  "orange", "bw4lightblue", "bw4darkblue", "selection", "hilight",
        "control", "text",  "title",  "background",   "disabled",    "menu",
    };
    // Must hold before the loop, which uses the count to index expected.
    ASSERT_EQ(standard_colour_name_count, 20);
    for (int32_t i = 0; i < standard_colour_name_count; ++i) {
        EXPECT_EQ(get_standard_colour_name(i), INTERNED_NAME(expected[i])) << i;
        EXPECT_EQ(text_of(get_standard_colour_name(i)), expected[i]);
    }
    // -1 and 20 lie just outside the valid range of 0 to 19.
    EXPECT_TRUE(get_standard_colour_name(-1).is_empty());
    EXPECT_TRUE(get_standard_colour_name(20).is_empty());
}
