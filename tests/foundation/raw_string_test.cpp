/*
 * Checks a string class whose copies share one text body until one of them is written. Sharing is
 * told from mere equality by comparing text pointers, and contents are compared through text_of.
 * Some texts, such as the empty one and small numbers, have a common body, which writes must leave
 * alone too. Further tests cover writes that read from the string itself, number formatting,
 * hashing, searching, and positions outside the text, which are cut to it or ignored.
 */
#include "foundation/raw_string.h"
#include "foundation/string.h"
#include "text_helpers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

namespace {

// Equal pointers mean one common body; two bodies that hold the same characters do not count as
// shared.
bool shares_body(const RAW_STRING &a, const RAW_STRING &b)
{
    return a.get_text() == b.get_text();
}

} // namespace

TEST(RawString, CopiesShareUntilOneIsWritten)
{
    // Every edit made on a copy must leave the original and its other copies alone.
    const struct { const char *name; void (*edit)(RAW_STRING &); const char *edited; } cases[] = {
        {"append_char", [](RAW_STRING &s) { s.append_char('!'); }, "hello world!"},
        {"append_text", [](RAW_STRING &s) { s.append_text("??"); }, "hello world??"},
        {"set_char", [](RAW_STRING &s) { s.set_char(0, 'j'); }, "jello world"},
        {"insert", [](RAW_STRING &s) { s.insert(5, ",", 1); }, "hello, world"},
        {"erase_range", [](RAW_STRING &s) { s.erase_range(5, 10); }, "hello"},
        {"truncate", [](RAW_STRING &s) { s.truncate(4); }, "hell"},
        {"remove_char", [](RAW_STRING &s) { s.remove_char(0); }, "ello world"},
        {"assign_text", [](RAW_STRING &s) { s.assign_text("other"); }, "other"},
        {"clear", [](RAW_STRING &s) { s.clear(); }, ""},
        {"intern", [](RAW_STRING &s) { s.intern(); }, "hello world"},
    };
    for (const auto &c : cases) {
        RAW_STRING original("hello world");
        RAW_STRING other_copy(original);
        RAW_STRING copy;
        copy = original;
        ASSERT_TRUE(shares_body(original, copy));
        // The saved pointer catches an edit that leaves the original's characters right but moves
        // it to a new body, which comparing the text alone would miss.
        const char *original_text = original.get_text();
        c.edit(copy);
        EXPECT_EQ(text_of(copy), c.edited) << c.name;
        EXPECT_EQ(text_of(original), "hello world") << c.name;
        EXPECT_EQ(original.get_text(), original_text) << c.name;
        EXPECT_TRUE(shares_body(original, other_copy)) << c.name;
    }
}

TEST(RawString, WritesMayTakeTheirTextFromTheStringItself)
{
    // Each case runs on a string that holds its body alone and on one whose body
    // is shared, and on one whose text is interned (never written in place).
    enum { alone, shared, interned };
    for (int holding : {alone, shared, interned}) {
        // Lives outside the lambda, so the second holder of the body is still there when the edit
        // under test runs; a local one would be gone on return.
        RAW_STRING keeper;
        auto make = [&](const char *text) {
            // Spare room, so that a string holding its body alone is written in place.
            RAW_STRING s(text);
            s.append_text("..........");
            s.truncate(static_cast<int32_t>(std::strlen(text)));
            if (holding == shared)
                keeper = s;
            if (holding == interned)
                s.intern();
            return s;
        };
        RAW_STRING s = make("abcdef");
        s.append(s);
        EXPECT_EQ(text_of(s), "abcdefabcdef") << holding;

        s = make("abcdef");
        s.assign_text_length(s.get_text() + 2, 3);
        EXPECT_EQ(text_of(s), "cde") << holding;

        s = make("abcdef");
        s.assign(s.get_substring(1, 4));
        EXPECT_EQ(text_of(s), "bcde") << holding;

        s = make("abcdef");
        s.assign_text(s.get_text() + 4);
        EXPECT_EQ(text_of(s), "ef") << holding;

        s = make("abcdef");
        // The source runs up to the closing zero, which the append overwrites with its first
        // character. The length must be known by then, or a copy looking for the zero would miss
        // it.
        s.append_text(s.get_text() + 3);
        EXPECT_EQ(text_of(s), "abcdefdef") << holding;

        s = make("abcdef");
        // The source, characters 1 to 4, overlaps the gap opened at 2 to 5: a plain forward copy
        // would write b over the c it has to read next.
        s.insert(2, s.get_text() + 1, 4);
        EXPECT_EQ(text_of(s), "abbcdecdef") << holding;

        s = make("abcdef");
        s = s;
        EXPECT_EQ(text_of(s), "abcdef") << holding;
    }
    // A text long enough to need a bigger buffer, appended to itself repeatedly.
    RAW_STRING grown("0123456789");
    // Ten doublings take 10 characters to 10 * 1024. Each length on the way is a multiple of 10,
    // so the digits keep their cycle and character i must be the digit i % 10.
    for (int i = 0; i < 10; ++i)
        grown.append(grown);
    ASSERT_EQ(grown.get_length(), 10 * 1024);
    for (int32_t i = 0; i < grown.get_length(); ++i)
        ASSERT_EQ(grown.get_char(i), '0' + i % 10) << i;
}

TEST(RawString, CommonTextsShareOneBody)
{
    const RAW_STRING empty;
    RAW_STRING s("text");
    s.assign_text("");
    EXPECT_TRUE(shares_body(s, empty));
    s.assign_text_length("abc", 0);
    EXPECT_TRUE(shares_body(s, empty));
    EXPECT_TRUE(shares_body(RAW_STRING(static_cast<const char *>(nullptr)), empty));
    EXPECT_TRUE(shares_body(RAW_STRING("x").get_substring(3, 1), empty));

    EXPECT_TRUE(shares_body(RAW_STRING("-"), RAW_STRING("-")));
    RAW_STRING dash;
    dash.assign_char('-');
    EXPECT_TRUE(shares_body(dash, RAW_STRING("-")));
    dash.format("%c", '-');
    EXPECT_TRUE(shares_body(dash, RAW_STRING("-")));

    const RAW_STRING forty_two(42);
    const RAW_STRING year(1999);
    EXPECT_TRUE(shares_body(forty_two, RAW_STRING(42)));
    EXPECT_TRUE(shares_body(year, RAW_STRING(1999)));
    EXPECT_EQ(text_of(forty_two), "42");
    EXPECT_EQ(text_of(year), "1999");
    // These numbers get a body each, unlike 42 and 1999. Both temporaries are alive during the
    // call, so one buffer used twice cannot be mistaken for sharing.
    EXPECT_FALSE(shares_body(RAW_STRING(2011), RAW_STRING(2011)));
    EXPECT_FALSE(shares_body(RAW_STRING(100), RAW_STRING(100)));
    RAW_STRING wide;
    wide.assign_int64(42);
    EXPECT_TRUE(shares_body(wide, forty_two));

    RAW_STRING flag;
    flag.assign_bool(true);
    EXPECT_EQ(text_of(flag), "true");
    RAW_STRING other_flag;
    other_flag.assign_bool(true);
    EXPECT_TRUE(shares_body(flag, other_flag));
    flag.assign_bool(false);
    EXPECT_EQ(text_of(flag), "false");

    // Writing to a string holding a shared text never changes the shared text.
    RAW_STRING n(42);
    // n starts on the body that strings made from 42 share. The first write must give it one of
    // its own, or the later RAW_STRING(42) would read 92! as well.
    n.append_char('!');
    n.set_char(0, '9');
    EXPECT_EQ(text_of(n), "92!");
    EXPECT_EQ(text_of(RAW_STRING(42)), "42");
    RAW_STRING e;
    e.append_text("x");
    EXPECT_EQ(text_of(RAW_STRING()), "");
}

TEST(RawString, NumbersPrintInFull)
{
    const struct { int64_t value; const char *text; } cases[] = {
        {-99, "-99"}, {99, "99"}, {-100, "-100"}, {100, "100"}, {0, "0"},
        {1949, "1949"}, {1950, "1950"}, {2010, "2010"}, {2011, "2011"},
        {INT32_MAX, "2147483647"}, {INT32_MIN, "-2147483648"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(text_of(RAW_STRING(static_cast<int32_t>(c.value))), c.text) << c.value;
        RAW_STRING s("old");
        s.assign_number(static_cast<int32_t>(c.value));
        EXPECT_EQ(text_of(s), c.text) << c.value;
    }
    // 64-bit values whose low 32 bits fall in a shared range must not be taken for it.
    const struct { int64_t value; const char *text; } wide_cases[] = {
        {4294967338LL, "4294967338"}, // 2^32 + 42
        {4294969295LL, "4294969295"}, // 2^32 + 1999
        {-4294967254LL, "-4294967254"},
        {INT64_MAX, "9223372036854775807"},
        {INT64_MIN, "-9223372036854775808"},
        {-7, "-7"},
        {2000, "2000"},
    };
    // The negative row -4294967254 is -2^32 + 42, so cutting it to 32 bits would also leave 42.
    for (const auto &c : wide_cases) {
        RAW_STRING s;
        s.assign_int64(c.value);
        EXPECT_EQ(text_of(s), c.text) << c.value;
    }
}

TEST(RawString, DoublesKeepTwoTruncatedDecimals)
{
    // The value is taken times 100 and cut toward zero: 2.999 gives 299 and prints as 2.99. The
    // sign follows the cut number, so -0.001 prints without a minus, while -0.5 needs one although
    // its whole part is 0. NaN prints as zero.
    const struct { double value; const char *text; } cases[] = {
        {2.999, "2.99"},
        {-1.005, "-1.00"},
        {-0.001, "0.00"},
        {12.349, "12.34"},
        {0.0, "0.00"},
        {-0.5, "-0.50"},
        {7.0, "7.00"},
        // Out of the 32-bit range the hundredfold keeps the nearest end of it.
        {1e300, "21474836.47"},
        {-1e300, "-21474836.48"},
        {std::nan(""), "0.00"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(text_of(RAW_STRING(c.value)), c.text) << c.value;
        RAW_STRING s("old");
        s.assign_double(c.value);
        EXPECT_EQ(text_of(s), c.text) << c.value;
    }
}

TEST(RawString, ExplicitLengthKeepsZeroBytes)
{
    const char bytes[] = {'a', 0, 'b', 0, 'c'};
    const RAW_STRING s(bytes, 5);
    ASSERT_EQ(s.get_length(), 5);
    EXPECT_EQ(std::memcmp(s.get_text(), bytes, 5), 0);
    EXPECT_EQ(s.get_text()[5], 0);
    EXPECT_EQ(s.get_char(1), 0);
    EXPECT_EQ(s.get_char(2), 'b');
    // Positions outside the text read as 0, just like a stored zero byte, so the length has to
    // tell where the text ends.
    EXPECT_EQ(s.get_char(5), 0);
    EXPECT_EQ(s.get_char(-1), 0);
    EXPECT_FALSE(s.is_empty());

    const char *c = s.to_c_string();
    EXPECT_EQ(std::memcmp(c, "a\0b\0c", 6), 0);

    RAW_STRING t;
    t.assign_text_length(bytes, 3);
    t.append_text_length(bytes + 3, 2);
    EXPECT_EQ(text_of(t), std::string(bytes, 5));
    EXPECT_EQ(t.get_text()[5], 0);
    // The hash runs over every character, zero bytes included.
    EXPECT_NE(RAW_STRING(bytes, 5).hash(), RAW_STRING(bytes, 3).hash());

    RAW_STRING nul('\0');
    EXPECT_EQ(nul.get_length(), 1);
    EXPECT_EQ(text_of(RAW_STRING("abc", 2)), "ab");
    EXPECT_TRUE(RAW_STRING("abc", -4).is_empty());
}

TEST(RawString, SubstringAndPrefixStayInsideTheText)
{
    const RAW_STRING s("abcdef");
    // Both positions are included and are cut to the text, so -3 to 1 gives characters 0 and 1. A
    // range whose end lies before its start, or which starts past the last character, is empty.
    const struct { int32_t first, last; const char *text; } substrings[] = {
        {2, 100, "cdef"}, {4, 2, ""}, {7, 9, ""}, {6, 6, ""}, {0, 5, "abcdef"},
        {5, 5, "f"}, {-3, 1, "ab"}, {3, 3, "d"},
    };
    for (const auto &c : substrings)
        EXPECT_EQ(text_of(s.get_substring(c.first, c.last)), c.text) << c.first << ".." << c.last;
    const struct { int32_t last; const char *text; } prefixes[] = {
        {2, "abc"}, {0, "a"}, {-1, ""}, {5, "abcdef"}, {6, "abcdef"}, {100, "abcdef"},
    };
    for (const auto &c : prefixes) {
        const RAW_STRING prefix = s.get_prefix(c.last);
        EXPECT_EQ(text_of(prefix), c.text) << c.last;
        // A prefix must end in its own zero; on the longer text's body the next character would
        // stand there.
        EXPECT_EQ(prefix.get_text()[prefix.get_length()], 0) << c.last;
    }
    EXPECT_TRUE(RAW_STRING().get_prefix(3).is_empty());
}

TEST(RawString, HashWidensCharactersWithTheirSign)
{
    // As a signed character the byte 0xE9 is -23 and widens to 0xFFFFFFE9, which is 0x7FFFFFE9
    // without bit 31. Widened without its sign it would give 0xE9, a different hash.
    const struct { const char *text; uint32_t hash; } cases[] = {
        {"", 0},
        {"\xE9", 0x7FFFFFE9},
        {"ab", 0xC42},
        {"\xE9t\xE9", 0x5696},
        {"Benchwright", 0x6B1C8B71}, // long enough for bit 31 to be dropped
    };
    for (const auto &c : cases)
        EXPECT_EQ(RAW_STRING(c.text).hash(), c.hash) << c.text;
}

TEST(RawString, FormatCutsALongResultAtTheBuffer)
{
    RAW_STRING s;
    s.format("%s=%d, %05.1f", "x", -12, 3.25);
    EXPECT_EQ(text_of(s), "x=-12, 003.2");

    const std::string long_text(3000, 'q');
    s.format("<%s>", long_text.c_str());
    // 1023 characters and the closing zero make 1024 bytes. The opening bracket takes one, 1022
    // letters follow, and the closing bracket is lost.
    ASSERT_EQ(s.get_length(), 1023);
    EXPECT_EQ(text_of(s), "<" + std::string(1022, 'q'));

    s.format("%s", "");
    EXPECT_TRUE(shares_body(s, RAW_STRING()));
}

TEST(RawString, AppendingAndBuilding)
{
    RAW_STRING s("ab");
    s.append_char('c');
    s.append_text("de");
    s.append(RAW_STRING("f"));
    s.append_text(nullptr);
    EXPECT_EQ(text_of(s), "abcdef");

    RAW_STRING code;
    // A code packs up to four characters, highest byte first. Zero bytes are skipped, so
    // 0x00410042 adds just A and B, and 0 adds nothing.
    code.append_code(0x77696467); // 'widg'
    code.append_code(0x00410042);
    code.append_code(0);
    EXPECT_EQ(text_of(code), "widgAB");

    const RAW_STRING first("foot"), second("ball");
    const RAW_STRING both = concatenate_strings(first, second);
    EXPECT_EQ(text_of(both), "football");
    EXPECT_EQ(text_of(first), "foot");
    EXPECT_EQ(text_of(concatenate_strings(first, first)), "footfoot");

    // Built one character at a time, a long text ends up whole.
    RAW_STRING built;
    for (int i = 0; i < 5000; ++i)
        built.append_char(static_cast<char>('a' + i % 26));
    ASSERT_EQ(built.get_length(), 5000);
    EXPECT_EQ(built.get_char(4999), 'a' + 4999 % 26);
    EXPECT_EQ(built.get_text()[5000], 0);
}

TEST(RawString, ReadingOut)
{
    const RAW_STRING s("abcdef");
    const char *c = s.to_c_string();
    EXPECT_STREQ(c, "abcdef");
    EXPECT_STREQ(s.to_c_string(), "abcdef");

    RAW_STRING changing("one");
    EXPECT_STREQ(changing.to_c_string(), "one");
    changing.append_text(" two three");
    EXPECT_STREQ(changing.to_c_string(), "one two three");
    changing.clear();
    EXPECT_STREQ(changing.to_c_string(), "");

    char buffer[8];
    // The fill shows that copy_out adds no closing zero: after three characters the fourth byte is
    // still #.
    std::memset(buffer, '#', sizeof buffer);
    EXPECT_EQ(s.copy_out(2, buffer, 3), 3);
    EXPECT_EQ(std::string(buffer, 4), "cde#");
    EXPECT_EQ(s.copy_out(4, buffer, 8), 2);
    EXPECT_EQ(std::string(buffer, 3), "efe");
    EXPECT_EQ(s.copy_out(6, buffer, 8), 0);
    EXPECT_EQ(s.copy_out(-1, buffer, 8), 0);
    EXPECT_EQ(s.copy_out(0, buffer, 0), 0);

    EXPECT_TRUE(RAW_STRING().is_empty());
    EXPECT_FALSE(s.is_empty());
}

TEST(RawString, EditingInPlace)
{
    RAW_STRING s(" \t padded \r\n");
    s.trim_right();
    EXPECT_EQ(text_of(s), " \t padded");
    s.trim_left();
    EXPECT_EQ(text_of(s), "padded");
    s.trim_left();
    s.trim_right();
    EXPECT_EQ(text_of(s), "padded");

    RAW_STRING blank(" \t\r\n ");
    blank.trim_right();
    EXPECT_TRUE(blank.is_empty());
    EXPECT_EQ(blank.get_text()[0], 0);
    RAW_STRING left_blank("   ");
    left_blank.trim_left();
    EXPECT_TRUE(left_blank.is_empty());

    RAW_STRING r("abc");
    r.remove_char(1);
    r.remove_char(2);
    r.remove_char(-1);
    EXPECT_EQ(text_of(r), "ac");

    RAW_STRING e("abcdef");
    // Both ends are included. With 4 before 2 nothing goes, 4 to 100 is cut to the end, and -2 to
    // 0 removes just the first character. In the remaining bcd position 3 is the end, so the last
    // call changes nothing.
    e.erase_range(4, 2);
    EXPECT_EQ(text_of(e), "abcdef");
    e.erase_range(4, 100);
    EXPECT_EQ(text_of(e), "abcd");
    e.erase_range(-2, 0);
    EXPECT_EQ(text_of(e), "bcd");
    e.erase_range(3, 5);
    EXPECT_EQ(text_of(e), "bcd");

    RAW_STRING i("ad");
    i.insert(1, "bc", 2);
    // Position 4 is the length here, so this appends. Positions beyond the length or below 0 are
    // ignored: 7 is refused because the text has 6 characters by then.
    i.insert(4, "e", 1);
    i.insert(0, ">", 1);
    i.insert(7, "!", 1);
    i.insert(-1, "!", 1);
    EXPECT_EQ(text_of(i), ">abcde");

    RAW_STRING t("abc");
    t.truncate(5);
    t.truncate(-1);
    EXPECT_EQ(text_of(t), "abc");
    t.truncate(1);
    EXPECT_EQ(text_of(t), "a");

    RAW_STRING c("abc");
    c.set_char(3, 'x');
    c.set_char(-1, 'x');
    c.set_char(2, 'z');
    EXPECT_EQ(text_of(c), "abz");

    EXPECT_TRUE(is_blank_char(' '));
    EXPECT_TRUE(is_blank_char('\t'));
    EXPECT_TRUE(is_blank_char('\n'));
    EXPECT_TRUE(is_blank_char('\r'));
    // The vertical tab is white space to the standard isspace but not here, so trimming would
    // leave it in place.
    EXPECT_FALSE(is_blank_char('\v'));
    EXPECT_FALSE(is_blank_char('\xA0'));
}

TEST(RawString, Searching)
{
    const RAW_STRING s("key = value");
    EXPECT_EQ(s.find_char(0, '='), 4);
    // 11 is the length, the answer of the forward searches for a miss. A start below 0 is taken as
    // 0, and one past the end finds nothing.
    EXPECT_EQ(s.find_char(5, '='), 11);
    EXPECT_EQ(s.find_char(-3, 'k'), 0);
    EXPECT_EQ(s.find_char(50, 'k'), 11);
    EXPECT_EQ(s.find_first_of(0, " ="), 3);
    EXPECT_EQ(s.find_first_of(0, "xqz"), 11);
    EXPECT_EQ(s.find_first_not_of(3, " ="), 6);
    EXPECT_EQ(s.find_first_not_of(0, "keyvalu ="), 11);
    // The search runs backwards from the given position: 10 and 9 hold e and u, so the l at 8 is
    // the answer. A start past the end moves to the last character, and a miss gives -1.
    EXPECT_EQ(s.find_last_not_of(10, "eu"), 8);
    EXPECT_EQ(s.find_last_not_of(100, "e"), 9);
    EXPECT_EQ(s.find_last_not_of(2, "key"), -1);
    EXPECT_EQ(RAW_STRING().find_last_not_of(0, " "), -1);
}

TEST(RawString, StringIsARawString)
{
    const RAW_STRING raw("shared");
    STRING s(raw);
    EXPECT_TRUE(shares_body(s, raw));
    STRING t("text");
    // Assigning a RAW_STRING takes over its body as well. The later assignment of a text has to
    // part from that body, or raw would change with t.
    t = raw;
    EXPECT_TRUE(shares_body(t, raw));
    STRING n(7);
    EXPECT_EQ(text_of(n), "7");
    t = "other";
    EXPECT_EQ(text_of(t), "other");
    EXPECT_EQ(text_of(raw), "shared");
    STRING copy(t);
    EXPECT_TRUE(shares_body(copy, t));
}
