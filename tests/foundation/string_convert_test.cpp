#include "foundation/raw_string.h"
#include "text_helpers.h"

#include <gtest/gtest.h>

#include <string>

namespace {

int sign(int32_t v)
{
    return v < 0 ? -1 : (v > 0 ? 1 : 0);
}

} // namespace

TEST(StringCompare, UnsignedBytesUpToTheFirstZero)
{
    const struct
    {
        RAW_STRING a;
        RAW_STRING b;
        int expected;
    } cases[] = {
        {"abc", "abc", 0},
        {"abc", "abd", -1},
        {"\xE9", "z", 1}, // 0xE9 sorts after every ASCII letter
        {"Z", "a", -1},   // no case folding
        {"ab", "abc", -1},
        {"", "a", -1},
        {RAW_STRING("ab\0x", 4), RAW_STRING("ab\0y", 4), 0}, // the zero ends both texts
        {RAW_STRING("ab\0x", 4), "ab", 0},
        {RAW_STRING("ab\0x", 4), "abc", -1},
        {"xa", "ya", -1},
        {RAW_STRING("\0x", 2), RAW_STRING("\0y", 2), 0}, // both texts end at once
        {RAW_STRING("\0x", 2), "", 0},
        {RAW_STRING("\0x", 2), "x", -1},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(sign(c.a.compare(c.b)), c.expected) << text_of(c.a) << " / " << text_of(c.b);
        EXPECT_EQ(sign(c.b.compare(c.a)), -c.expected) << text_of(c.a) << " / " << text_of(c.b);
        EXPECT_EQ(c.a.equals(c.b), c.expected == 0);
        EXPECT_EQ(c.a.differs(c.b), c.expected != 0);
    }
}

TEST(StringCompare, PrefixComparesTheCommonLength)
{
    const RAW_STRING abc("abc");
    EXPECT_EQ(abc.compare_prefix(RAW_STRING("ab")), 0);
    EXPECT_EQ(abc.compare_prefix(RAW_STRING("abcdef")), 0);
    EXPECT_EQ(abc.compare_prefix(RAW_STRING("")), 0);
    EXPECT_LT(abc.compare_prefix(RAW_STRING("ac")), 0);
    EXPECT_GT(RAW_STRING("\xE9t\xE9").compare_prefix(RAW_STRING("et")), 0);
    EXPECT_EQ(abc.compare_prefix(RAW_STRING("abx"), 2), 0);
    EXPECT_GT(RAW_STRING("abx").compare_prefix(abc, 3), 0);
    EXPECT_EQ(abc.compare_prefix(RAW_STRING("xyz"), 0), 0);
    // A zero byte inside the compared range ends that text there.
    EXPECT_LT(RAW_STRING("a\0c", 3).compare_prefix(abc), 0);
}

TEST(StringSearch, FindPlainAndCaseBlind)
{
    const RAW_STRING abc("abc");
    const struct
    {
        RAW_STRING text;
        RAW_STRING other;
        int32_t start;
        bool exact;
        int32_t expected;
    } cases[] = {
        {abc, "B", 0, false, 1},
        {abc, "B", 0, true, -1},
        {abc, "b", 0, true, 1},
        {abc, "", 3, true, 3},
        {abc, "", 0, true, 0},
        {abc, "", 4, true, -1},
        {abc, "a", -1, true, -1},
        {abc, "a", 1, true, -1},
        {abc, "c", 2, true, 2},
        {abc, "abcd", 0, true, -1},
        {"abab", "ab", 1, true, 2},
        {"M\xDCLLER", "m\xFCller", 0, false, 0}, // Latin-1 letters fold too
        {"Stra\xDF"
         "e",
         "STRASSE", 0, false, -1},                    // but 0xDF has no capital
        {RAW_STRING("ab\0cd", 5), "cd", 0, true, -1}, // nothing after the zero is searched
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.text.find(c.other, c.start, c.exact), c.expected)
            << text_of(c.text) << " / " << text_of(c.other) << " from " << c.start
            << (c.exact ? " exact" : "");
}

TEST(StringSearch, ContainsWords)
{
    const RAW_STRING name("Jos\xE9 Carlos da Silva");
    EXPECT_TRUE(name.contains_words(RAW_STRING("carlos SILVA"), true));
    EXPECT_TRUE(name.contains_words(RAW_STRING("  silva\tjos\xC9 "), true));
    EXPECT_FALSE(name.contains_words(RAW_STRING("carlos santos"), true));
    EXPECT_FALSE(name.contains_words(RAW_STRING("carlos silva"), false)); // not one run of text
    EXPECT_TRUE(name.contains_words(RAW_STRING("CARLOS DA"), false));
    // A text without words finds nothing by words, but the empty text is in every text.
    EXPECT_FALSE(name.contains_words(RAW_STRING(" \t "), true));
    EXPECT_FALSE(name.contains_words(RAW_STRING(""), true));
    EXPECT_TRUE(name.contains_words(RAW_STRING(""), false));
    // A word is searched by its first 29 characters.
    const RAW_STRING long_text("abcdefghijklmnopqrstuvwxyz0123");
    EXPECT_TRUE(long_text.contains_words(RAW_STRING("abcdefghijklmnopqrstuvwxyz012XYZ"), true));
    EXPECT_FALSE(long_text.contains_words(RAW_STRING("abcdefghijklmnopqrstuvwxyz01X"), true));
}

TEST(StringSearch, FilterOperators)
{
    const struct
    {
        RAW_STRING text;
        RAW_STRING other;
        int32_t code;
        bool expected;
    } cases[] = {
        {"abcd", "ab", 0, true},
        {"abcd", "AB", 0, false},
        {"abcd", "bc", 0, false},
        {"ab", "abc", 0, false},
        {"abcd", "", 0, true},
        {"abcd", "cd", 1, true},
        // Ends with, although the same text also occurs earlier.
        {"abab", "ab", 1, true},
        {"abcab", "ab", 1, true},
        {"abab", "ba", 1, false},
        {"ab", "xab", 1, false},
        {"abcd", "", 1, true},
        {"abcd", "BC", 2, true},
        {"abcd", "x", 2, false},
        {"abcd", "abcd", 3, true},
        {"abcd", "ABCD", 3, false},
        {"abcd", "ABCD", 4, true},
        {"abcd", "abcd", 4, false},
        {"abcd", "BC", 5, false},
        {"abcd", "x", 5, true},
        {"abcd", "abcd", 6, false},
        {"abcd", "abcd", -1, false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.text.matches(c.other, c.code), c.expected)
            << text_of(c.text) << " / " << text_of(c.other) << " code " << c.code;
}

TEST(StringSearch, WordNavigation)
{
    const RAW_STRING text("one  two x"); // 0 one, 5 two, 9 x, length 10
    const struct
    {
        int32_t position;
        int32_t previous;
        int32_t next;
    } cases[] = {
        {0, 0, 5},  {2, 0, 5},   {3, 0, 5},   {5, 0, 9},  {6, 5, 9},
        {9, 5, 10}, {10, 9, 10}, {40, 9, 10}, {-3, 0, 5},
        {INT32_MIN, 0, 5}, {INT32_MAX, 9, 10},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(text.previous_word_start(c.position), c.previous) << c.position;
        EXPECT_EQ(text.next_word_start(c.position), c.next) << c.position;
    }
    EXPECT_EQ(RAW_STRING("").previous_word_start(0), 0);
    EXPECT_EQ(RAW_STRING("").next_word_start(0), 0);
}

TEST(StringCase, CharacterMapping)
{
    const struct
    {
        uint8_t c;
        uint8_t upper;
        uint8_t lower;
    } cases[] = {
        {'a', 'A', 'a'},    {'Z', 'Z', 'z'},    {'1', '1', '1'},    {0xE9, 0xC9, 0xE9}, {0xC9, 0xC9, 0xE9},
        {0xE0, 0xC0, 0xE0}, {0xFD, 0xDD, 0xFD}, {0xDD, 0xDD, 0xFD}, {0xFF, 0xFF, 0xFF}, {0xDF, 0xDF, 0xDF},
        {0xF7, 0xF7, 0xF7}, {0xD7, 0xD7, 0xD7}, {0xDE, 0xDE, 0xDE}, {0xFE, 0xFE, 0xFE}, {0x9A, 0x9A, 0x9A},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(static_cast<uint8_t>(to_upper_char(static_cast<char>(c.c))), c.upper) << int(c.c);
        EXPECT_EQ(static_cast<uint8_t>(to_lower_char(static_cast<char>(c.c))), c.lower) << int(c.c);
    }
}

TEST(StringCase, MakeUpperAndLowerInPlace)
{
    RAW_STRING s("caf\xE9 \xDF");
    const RAW_STRING copy(s);
    s.make_upper(-1);
    EXPECT_EQ(text_of(s), "CAF\xC9 \xDF");
    EXPECT_EQ(text_of(copy), "caf\xE9 \xDF"); // the shared body is not written
    s.make_lower(0);
    EXPECT_EQ(text_of(s), "cAF\xC9 \xDF");
    s.make_lower(5);
    s.make_upper(6);
    s.make_upper(-7);
    EXPECT_EQ(text_of(s), "CAF\xC9 \xDF");
    s.make_lower(-1);
    EXPECT_EQ(text_of(s), "caf\xE9 \xDF");
}

TEST(StringConvert, NumberOrCode)
{
    const struct
    {
        RAW_STRING text;
        uint32_t expected;
    } cases[] = {
        {"0x1F", 31},
        {"0xffffffff", 0xFFFFFFFF},
        {"0x1FFFFFFFF", 0xFFFFFFFF},
        {" -12", static_cast<uint32_t>(-12)},
        {"1-2", 1},
        {"12 34", 12},
        {"\t7\n", 7},
        {"-", 0},
        {"", 0},
        {"99999999999", 0x7FFFFFFF},
        {"-99999999999", 0x80000000},
        {"ab", 0x61622020},
        {"abcdef", 0x61626364},
        {"widg", 0x77696467},
        {"--1", 0x2D2D3120},
        {"0X1F", 0x30583146},
        {"+5", 0x2B352020},
        {"\xE9t\xE9", 0xE974E920},
    };
    for (const auto &c : cases)
        EXPECT_EQ(static_cast<uint32_t>(c.text.to_number_or_code()), c.expected) << text_of(c.text);
}

TEST(StringConvert, TruthAndFloatingValues)
{
    const struct
    {
        const char *text;
        bool expected;
    } truths[] = {
        {"2", true},  {"-1", true},  {"Yes", true}, {"TRUE", true},   {"ok", true},    {" 1x", true},
        {"0", false}, {"no", false}, {"", false},   {"false", false}, {"yes!", false}, {"okay", false},
    };
    for (const auto &c : truths)
        EXPECT_EQ(RAW_STRING(c.text).to_bool(), c.expected) << c.text;

    EXPECT_DOUBLE_EQ(RAW_STRING("2.5").to_double(), 2.5);
    EXPECT_DOUBLE_EQ(RAW_STRING(" -0.125kg").to_double(), -0.125);
    EXPECT_DOUBLE_EQ(RAW_STRING("1e3").to_double(), 1000.0);
    EXPECT_DOUBLE_EQ(RAW_STRING("abc").to_double(), 0.0);
    EXPECT_DOUBLE_EQ(RAW_STRING("").to_double(), 0.0);
}

TEST(StringConvert, Unaccented)
{
    EXPECT_EQ(text_of(RAW_STRING("\xC7\xE0\xFE").get_unaccented()), "Cap");
    EXPECT_EQ(
        text_of(RAW_STRING("\xC6sir \xE6 M\xFCller \xD8\xF8 \xD0\xF0 \xD1\xF1 \xDD\xFD").get_unaccented()),
        "AEsir ae Muller Oo Dd Nn Yy");
    // Letters without a plain form, and the signs among the Latin-1 letters, stay.
    EXPECT_EQ(text_of(RAW_STRING("\xD7\xDE\xDF\xF7\xFF\x80z").get_unaccented()), "\xD7\xDE\xDF\xF7\xFF\x80z");
    const struct
    {
        uint8_t first;
        uint8_t last;
        const char *plain;
    } ranges[] = {
        {0xC0, 0xC5, "A"}, {0xC8, 0xCB, "E"}, {0xCC, 0xCF, "I"}, {0xD2, 0xD6, "O"}, {0xD9, 0xDC, "U"},
        {0xE0, 0xE5, "a"}, {0xE8, 0xEB, "e"}, {0xEC, 0xEF, "i"}, {0xF2, 0xF6, "o"}, {0xF9, 0xFC, "u"},
    };
    for (const auto &r : ranges)
        for (int c = r.first; c <= r.last; ++c)
            EXPECT_EQ(text_of(RAW_STRING(static_cast<char>(c)).get_unaccented()), r.plain) << c;
}

TEST(StringConvert, XmlForms)
{
    RAW_STRING xml("old");
    RAW_STRING("a<b").write_xml(xml, 0x4E554C4C); // 'NULL'
    EXPECT_EQ(text_of(xml), "<string>a&lt;b</string>");
    RAW_STRING("a<b").write_xml(xml, 0x6E616D65); // 'name'
    EXPECT_EQ(text_of(xml), "<string id=\"name\">a&lt;b</string>");
    RAW_STRING("").write_xml(xml, 0x00000001);
    EXPECT_EQ(text_of(xml), "<string id=\"0x00000001\"></string>");

    EXPECT_EQ(text_of(RAW_STRING("<a & 'b'> \"c\" \\d \xE9").xml_escape()),
              "&lt;a &amp; &apos;b&apos;&gt; \\\"c\\\" \\\\d \xE9");

    const struct
    {
        uint32_t code;
        const char *text;
    } codes[] = {
        {0x77696467, "widg"},       {0x69642020, "id  "},       {0x0000ABCD, "0x0000abcd"},
        {0x6162630A, "0x6162630a"}, {0x61E96263, "0x61e96263"}, {0x61226263, "0x61226263"},
        {0x61266263, "0x61266263"}, {0x61276263, "0x61276263"}, {0x613C6263, "0x613c6263"},
        {0x613E6263, "0x613e6263"}, {0x615C6263, "0x615c6263"}, {0x617F6263, "0x617f6263"},
        {0x7E212F40, "~!/@"},
    };
    for (const auto &c : codes) {
        RAW_STRING s("k=");
        s.append_code_xml(c.code);
        EXPECT_EQ(text_of(s), std::string("k=") + c.text) << std::hex << c.code;
    }
}
