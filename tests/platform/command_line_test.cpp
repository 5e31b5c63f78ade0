/*
 * Checks how a command line is split into switches and arguments, how the program's arguments are
 * joined into one line, and how wide text is narrowed to the Windows-1252 code page. Joining and
 * searching must use the same quoting rules, so that an argument put into the line can be read
 * back unchanged. keep_program_arguments replaces process-wide state that the later lookups read,
 * so it has to be called before them.
 */
#include "foundation/raw_string.h"
#include "platform/command_line.h"
#include "platform/wide_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(CommandLine, SwitchesAreWholeUnquotedWords)
{
    const struct
    {
        const char *line;
        const char *name;
        bool found;
    } cases[] = {
        {"-small_screen", "-small_screen", true},
        {"-small_screen", "-small", false},
        {"\"-small_screen\"", "-small_screen", false},
        {"-console_server  -small_screen", "-small_screen", true},
        {"  -small_screen", "-small_screen", true},
        {"-load \"x -small_screen\"", "-small_screen", false},
        {"-load a\\ -small_screen", "-small_screen", false},
        {"-Small_Screen", "-small_screen", false},
        {"-small_screen", "", false},
        {"", "-small_screen", false},
        {"x\\", "-small_screen", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(find_switch_in_text(c.line, c.name, nullptr), c.found) << c.line << " / " << c.name;
}

// A word starting with a hyphen is taken as the next switch, but "-2" is an argument because a
// digit follows, and "-x" in quotes is one too. Quotes may open inside a word: my" "game reads as
// "my game".
TEST(CommandLine, SwitchArgumentIsTheNextWordUnlessASwitch)
{
    const struct
    {
        const char *line;
        const char *argument;
    } cases[] = {
        {"-load game", "game"},
        {"-load   \"my game\" -x", "my game"},
        {"-load my\" \"game", "my game"},
        {"-load a\\\"b\\\\c", "a\"b\\c"},
        {"-load -x", ""},
        {"-load -2 -x", "-2"},
        {"-load -", ""},
        {"-load", ""},
        {"-load   ", ""},
        {"-load \"-x\"", "-x"},
        {"-load a\\", "a"},
    };
    for (const auto &c : cases) {
        // The stale text shows the difference between two outcomes: a switch found without an
        // argument empties the string, while a switch not found leaves it alone.
        RAW_STRING argument("stale");
        EXPECT_TRUE(find_switch_in_text(c.line, "-load", &argument)) << c.line;
        EXPECT_STREQ(argument.get_text(), c.argument) << c.line;
    }
    RAW_STRING untouched("stale");
    EXPECT_FALSE(find_switch_in_text("-loader x", "-load", &untouched));
    EXPECT_STREQ(untouched.get_text(), "stale");
}

TEST(CommandLine, ArgumentsAreJoinedSoEachReadsBackWhole)
{
    // The first argument contains a space, so it is quoted in the line and no longer counts as a
    // switch.
    const char *argv[] = {"/opt/bw4/bw4", "-small_screen extra", "-load", "my \"best\" game\\", "-name", "",
                          "-small_screen"};
    // The program's own path is kept in the argument list but left out of the joined line. The
    // backslash at the end of "game\" is doubled, or it would escape the closing quote.
    keep_program_arguments(7, argv);
    EXPECT_STREQ(get_command_line(),
                 "\"-small_screen extra\" -load \"my \\\"best\\\" game\\\\\" -name \"\" -small_screen");
    ASSERT_EQ(get_program_arguments().size(), 7u);
    EXPECT_EQ(get_program_arguments()[0], "/opt/bw4/bw4");
    EXPECT_EQ(get_program_arguments()[3], "my \"best\" game\\");

    RAW_STRING argument;
    EXPECT_TRUE(find_command_line_switch("-load", &argument));
    EXPECT_STREQ(argument.get_text(), "my \"best\" game\\");
    EXPECT_TRUE(find_command_line_switch("-name", &argument));
    EXPECT_STREQ(argument.get_text(), "");
    EXPECT_TRUE(find_command_line_switch("-small_screen"));
    EXPECT_FALSE(find_command_line_switch("extra"));

    // A count of 1 leaves just the program's path, so the line becomes empty and the earlier
    // switches are gone.
    keep_program_arguments(1, argv);
    EXPECT_STREQ(get_command_line(), "");
    EXPECT_FALSE(find_command_line_switch("-small_screen"));
}

TEST(WideText, CharactersWithoutAWindows1252FormBecomeHashes)
{
    // 0x20AC is the euro sign and becomes byte 0x80, so the control character 0x0080 has no byte
    // of its own and turns into "#". 0x0081 keeps its value because that byte is unassigned.
    const uint16_t text[] = {'A', 0xE9, 0x20AC, 0x2019, 0x0178, 0x0081, 0x0080, 0x0100, 0xD83D, 0};
    char output[11] = "..........";
    // Nine characters and the closing zero fill the ten places exactly.
    convert_wide_text(text, output, 10);
    EXPECT_EQ(std::string(output, 10), std::string("A\xE9\x80\x92\x9F\x81###\0", 10));
    EXPECT_EQ(output[10], 0);

    char untouched[2] = {'x', 'y'};
    // A size of zero, a null source and a null output are each accepted and write nothing to the
    // first character.
    convert_wide_text(text, untouched, 0);
    convert_wide_text(nullptr, untouched, 2);
    convert_wide_text(text, nullptr, 2);
    EXPECT_EQ(untouched[0], 'x');
}
