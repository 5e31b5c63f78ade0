#include "byte_stream.h"

#include "foundation/file_name.h"
#include "foundation/raw_string.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using BYTES = std::vector<uint8_t>;

} // namespace

TEST(FileName, KeepsAtMost26CharactersWithoutTrailingBlanks)
{
    const struct
    {
        const char *given;
        const char *stored;
    } cases[] = {
        {"abcdefghijklmnopqrstuvwxyz1234", "abcdefghijklmnopqrstuvwxyz"},
        {"save   ", "save"},
        {"   ", ""},
        {"  my save  game ", "  my save  game"},
        {"Mixed Case", "Mixed Case"},
        {nullptr, ""},
        // The cut comes first: blanks that end the first 26 characters go too.
        {"abcdefghijklmnopqrstuvwx  z", "abcdefghijklmnopqrstuvwx"},
    };
    for (const auto &c : cases) {
        const FILE_NAME name(c.given);
        EXPECT_STREQ(name.get_text(), c.stored) << (c.given ? c.given : "null");
        FILE_NAME other("x");
        other.assign_string(RAW_STRING(c.given));
        EXPECT_STREQ(other.get_text(), c.stored);
    }
}

TEST(FileName, ComparesWholeNamesIgnoringCase)
{
    const struct
    {
        const char *a;
        const char *b;
        bool equal;
    } cases[] = {
        {"Game_DB", "game_db", true},     {"game_db", "game_db2", false}, {"game_db2", "game_db", false},
        {"\xC9quipe", "\xE9QUIPE", true}, {"\xDF", "\xFF", false},        {"", "", true},
        // Every letter pair of the code page, and two signs that are no letters.
        {"\x8A\x8C\x8E\x9F\xDE", "\x9A\x9C\x9E\xFF\xFE", true}, {"\xD7", "\xF7", false},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(FILE_NAME(c.a).equals(c.b), c.equal) << c.a << " / " << c.b;
        EXPECT_EQ(FILE_NAME(c.a).equals(FILE_NAME(c.b)), c.equal) << c.a << " / " << c.b;
    }
}

TEST(FileType, KeepsFourLowerCaseCharactersEndedByABlank)
{
    const struct
    {
        const char *given;
        const char *stored;
    } cases[] = {
        {".DAT", ".dat"}, {".abcd", ".abc"},    {". x", "."},  {"*", "*"},
        {"FOLD", "fold"}, {".\xC9X", ".\xE9x"}, {nullptr, ""},
    };
    for (const auto &c : cases) {
        FILE_TYPE type;
        EXPECT_STREQ(type.set_type(c.given), c.stored) << (c.given ? c.given : "null");
        EXPECT_STREQ(FILE_TYPE(c.given).get_text(), c.stored);
    }
    EXPECT_TRUE(FILE_TYPE(".cfg").equals(".CFG"));
    EXPECT_FALSE(FILE_TYPE(".cfg").equals(".cf"));
}

TEST(FileName, StreamFormsAreFixedAndZeroPadded)
{
    // A longer name set first must leave nothing behind the shorter one that follows.
    FILE_NAME name("abcdefghijklmnopqrstuvwxyz");
    name.set_name("\xE9t\xE9");
    BYTE_STREAM s(1);
    ASSERT_TRUE(name.pack(s));
    EXPECT_EQ(s.bytes.size(), 54u);
    EXPECT_EQ(s.bytes, characters_as_shorts("\xE9t\xE9", 27));

    FILE_TYPE type(".dat");
    BYTE_STREAM t(0);
    ASSERT_TRUE(type.pack(t));
    EXPECT_EQ(t.bytes, (BYTES{0, '.', 0, 'd', 0, 'a', 0, 't', 0, 0}));

    FILE_NAME back;
    ASSERT_TRUE(back.unpack(s));
    EXPECT_STREQ(back.get_text(), "\xE9t\xE9");
    FILE_TYPE type_back;
    ASSERT_TRUE(type_back.unpack(t));
    EXPECT_STREQ(type_back.get_text(), ".dat");

    // A type read takes the form a type set takes, whatever the writer wrote.
    for (const auto &[written, stored] : {std::pair<const char *, const char *>{".DaY", ".day"}, {".d t", ".d"}}) {
        BYTE_STREAM odd(1, characters_as_shorts(written, 5));
        ASSERT_TRUE(type_back.unpack(odd)) << written;
        EXPECT_STREQ(type_back.get_text(), stored) << written;
    }
}

TEST(FileName, UnpackKeepsOnlyTheTerminatedName)
{
    // A writer may leave anything behind the terminator; an unterminated buffer is cut at 26.
    BYTES junk_after = characters_as_shorts(std::string("ab\0zz", 5), 27);
    BYTE_STREAM s(1, junk_after);
    FILE_NAME name("old");
    ASSERT_TRUE(name.unpack(s));
    EXPECT_STREQ(name.get_text(), "ab");
    BYTE_STREAM repacked(1);
    ASSERT_TRUE(name.pack(repacked));
    EXPECT_EQ(repacked.bytes, characters_as_shorts("ab", 27));

    BYTE_STREAM unterminated(1, characters_as_shorts(std::string(27, 'q'), 27));
    ASSERT_TRUE(name.unpack(unterminated));
    EXPECT_EQ(std::string(name.get_text()), std::string(26, 'q'));

    BYTE_STREAM short_stream(1, characters_as_shorts("abc", 10));
    EXPECT_FALSE(name.unpack(short_stream));
    EXPECT_EQ(std::string(name.get_text()), std::string(26, 'q')) << "a failed read changes nothing";

    // Trailing blanks are dropped as a name set drops them: listed again, the name matches.
    for (const auto &[written, stored] : {std::pair<const char *, const char *>{"save  ", "save"}, {"   ", ""}}) {
        BYTE_STREAM blanks(1, characters_as_shorts(written, 27));
        ASSERT_TRUE(name.unpack(blanks)) << written;
        EXPECT_STREQ(name.get_text(), stored) << written;
    }
}

TEST(FileName, StringsTakeTheNamesCharacters)
{
    const FILE_NAME name("lang_db");
    const RAW_STRING text(name);
    EXPECT_STREQ(text.get_text(), "lang_db");

    RAW_STRING other("something");
    other.to_c_string();
    other.assign_file_name(FILE_NAME("-"));
    EXPECT_EQ(other.get_text(), RAW_STRING("-").get_text()) << "the one \"-\" body is shared";
    other.assign_file_name(FILE_NAME("   "));
    EXPECT_TRUE(other.is_empty());
}
