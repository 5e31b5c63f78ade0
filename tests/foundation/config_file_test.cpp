#include "file_fixture.h"
#include "report_capture.h"

#include "foundation/config_file.h"
#include "foundation/raw_string.h"

#include <gtest/gtest.h>

namespace {

class ConfigFile : public FILE_FIXTURE
{
protected:
    void SetUp() override
    {
        FILE_FIXTURE::SetUp();
        data = root / "a" / "b" / "data";
        fs::create_directories(data);
    }

    std::string value_of(const char *key)
    {
        const CONFIG_FILE config("auto_setup");
        RAW_STRING value("unchanged");
        if (!config.get_value(key, value))
            return "(none)";
        return value.get_text();
    }

    fs::path data;
};

BYTES utf16(const std::string &text, bool reversed)
{
    BYTES bytes = reversed ? BYTES{0xFE, 0xFF} : BYTES{0xFF, 0xFE};
    for (char c : text) {
        if (reversed)
            bytes.push_back(0);
        bytes.push_back(static_cast<uint8_t>(c));
        if (!reversed)
            bytes.push_back(0);
    }
    return bytes;
}

} // namespace

TEST_F(ConfigFile, ReadsValuesWhateverTheBlanksLineEndsAndEncoding)
{
    const std::string plain = "MATCH_ENGINE\n\tyes\n";
    const BYTES files[] = {
        BYTES(plain.begin(), plain.end()),
        {'\n', '\n', 'M', 'A', 'T', 'C', 'H', '_', 'E', 'N', 'G', 'I', 'N', 'E', '\r', '\n', '\r', '\n', ' ', ' ', 'y',
         'e', 's', '\r', '\n', '\n'},
        utf16("\r\nMATCH_ENGINE\r\n\tyes\r\n", false),
        utf16("MATCH_ENGINE\r\tyes", true),
    };
    for (const BYTES &file : files) {
        write_bytes(data / "auto_setup.cfg", file);
        EXPECT_EQ(value_of("MATCH_ENGINE"), "yes");
        EXPECT_EQ(value_of("match_engine"), "(none)"); // keys match exactly
    }
    EXPECT_TRUE(fs::is_directory(data / "config"));

    write_file(data / "auto_setup.cfg", "A\n\tfirst \nA\n\tsecond\nhex\n0x1F\nneg\n-12\ncode\nabcd\nKEY_ONLY\n");
    EXPECT_EQ(value_of("A"), "first "); // the first entry; trailing blanks belong to the value
    EXPECT_EQ(value_of("KEY_ONLY"), "(none)");
    EXPECT_EQ(value_of(""), "(none)");
    const CONFIG_FILE config("auto_setup");
    const struct { const char *key; int32_t number; } numbers[] = {{"hex", 0x1F}, {"neg", -12}, {"code", 0x61626364}};
    for (const auto &n : numbers) {
        int32_t number = 0;
        EXPECT_TRUE(config.get_number(n.key, number));
        EXPECT_EQ(number, n.number) << n.key;
    }
    int32_t number = 5;
    EXPECT_FALSE(config.get_number("missing", number));
    EXPECT_EQ(number, 5);

    fs::remove(data / "auto_setup.cfg");
    EXPECT_EQ(value_of("A"), "(none)");
}

TEST_F(ConfigFile, SetValueRewritesInPlaceOrAppends)
{
    CONFIG_FILE config("irc_servers");
    // No file yet: one is written, and that is a success.
    EXPECT_TRUE(config.set_value("first", "1"));
    EXPECT_EQ(read_file(data / "irc_servers.cfg"), "first\n\t1\n");

    write_file(data / "irc_servers.cfg", "one\r\n\t1\r\n\r\ntwo\r\n  2\r\none\r\n\tagain\r\ndangling\r\n");
    EXPECT_TRUE(config.set_value("one", "uno"));
    // The order is kept, every entry of the key changes, a key with no value is dropped.
    EXPECT_EQ(read_file(data / "irc_servers.cfg"), "one\n\tuno\ntwo\n\t2\none\n\tuno\n");
    EXPECT_TRUE(config.set_value("three", "3 with blanks "));
    EXPECT_EQ(read_file(data / "irc_servers.cfg"), "one\n\tuno\ntwo\n\t2\none\n\tuno\nthree\n\t3 with blanks \n");
    RAW_STRING value;
    EXPECT_TRUE(config.get_value("three", value));
    EXPECT_STREQ(value.get_text(), "3 with blanks ");
    EXPECT_FALSE(fs::exists(data / "irc_servers.cfg.new"));

    // UTF-16 files are rewritten as 8-bit text.
    write_bytes(data / "irc_servers.cfg", utf16("k\r\n\tv\r\n", false));
    EXPECT_TRUE(config.set_value("k", "w"));
    EXPECT_EQ(read_file(data / "irc_servers.cfg"), "k\n\tw\n");

    // A left-over temporary file from an interrupted write does not harm the file.
    write_file(data / "irc_servers.cfg.new", "stale\n\tjunk\n");
    EXPECT_TRUE(config.set_value("k", "x"));
    EXPECT_EQ(read_file(data / "irc_servers.cfg"), "k\n\tx\n");
    EXPECT_FALSE(fs::exists(data / "irc_servers.cfg.new"));
}

TEST_F(ConfigFile, RefusesKeysAndValuesThatWouldNotReadBack)
{
    write_file(data / "language_fonts.cfg", "k\n\tv\n");
    CONFIG_FILE config("language_fonts");
    const struct { const char *key; const char *value; } cases[] = {
        {"", "v"}, {"k", ""}, {" k", "v"}, {"k", "\tv"}, {"k\nx", "v"}, {"k", "v\r\nother\n\tentry"},
    };
    for (const auto &c : cases) {
        clear_captured_reports();
        EXPECT_FALSE(config.set_value(c.key, c.value)) << c.key << "/" << c.value;
        EXPECT_EQ(get_captured_reports().size(), 1u);
    }
    EXPECT_EQ(read_file(data / "language_fonts.cfg"), "k\n\tv\n");
}

TEST_F(ConfigFile, RewritingLeavesOutDamagedEntriesAndKeepsTheRestPaired)
{
    CONFIG_FILE config("auto_setup");
    // A value line beginning with a zero byte, and a UTF-16 non-character where a value
    // line should begin or among the blanks before it: written back as an empty line or
    // one beginning with a blank, each would shift every later key onto a value. A zero
    // byte later in a line ends its text, as in every text.
    const struct { BYTES file; const char *rewritten; } cases[] = {
        {{'a', '\n', '\t', 0, 'y', '\n', 'b', '\n', '\t', '2', '\n'}, "b\n\t2\nLANGUAGE\n\tde\n"},
        {{'a', '\n', '\t', 'x', 0, 'y', '\n', 'b', '\n', '\t', '2', '\n'}, "a\n\tx\nb\n\t2\nLANGUAGE\n\tde\n"},
        {{0xFF, 0xFE, 'a', 0, '\n', 0, '\t', 0, 0xFF, 0xFF, '\n', 0, 'b', 0, '\n', 0, '2', 0},
         "b\n\t2\nLANGUAGE\n\tde\n"},
        {{0xFF, 0xFE, 'a', 0, '\n', 0, 0xFF, 0xFF, '\t', 0, 'x', 0, '\n', 0, 'b', 0, '\n', 0, '2', 0},
         "b\n\t2\nLANGUAGE\n\tde\n"},
    };
    for (const auto &c : cases) {
        write_bytes(data / "auto_setup.cfg", c.file);
        EXPECT_TRUE(config.set_value("LANGUAGE", "de"));
        EXPECT_EQ(read_file(data / "auto_setup.cfg"), c.rewritten);
        EXPECT_EQ(value_of("LANGUAGE"), "de");
        EXPECT_EQ(value_of("b"), "2");
    }
}

TEST_F(ConfigFile, AFirstKeyThatBeginsLikeAByteOrderMarkStaysEightBit)
{
    CONFIG_FILE config("auto_setup");
    // Written first, either key would make the file read as UTF-16.
    const struct { const char *file; const char *key; const char *rewritten; } cases[] = {
        {nullptr, "\xFF\xFEkey", "\n\xFF\xFEkey\n\tv\n"},
        {"\n\xFE\xFFkey\r<\r", "other", "\n\xFE\xFFkey\n\t<\nother\n\tv\n"},
    };
    for (const auto &c : cases) {
        fs::remove(data / "auto_setup.cfg");
        if (c.file)
            write_file(data / "auto_setup.cfg", c.file);
        config.set_value(c.key, "v");
        EXPECT_EQ(read_file(data / "auto_setup.cfg"), c.rewritten);
        EXPECT_EQ(value_of(c.key), "v");
    }
}
