// The preference store, always inside a temporary configuration home.
#include "platform_fixture.h"

#include "foundation/raw_string.h"
#include "text_helpers.h"
#include "platform/control.h"
#include "platform/host/host_preferences.h"
#include "platform/preferences.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace fs = std::filesystem;
using platform_fixture::read_file;
using platform_fixture::SCOPED_VARIABLE;
using platform_fixture::TEMP_FOLDER;
using platform_fixture::write_file;

namespace {

// The store needs a CONTROL only for the application name it carries, so a step has nothing to do
// and answers false.
class TEST_CONTROL : public CONTROL
{
public:
    explicit TEST_CONTROL(const char *name) : CONTROL(name) {}
    bool run_step() override { return false; }
};

// Each test gets a new fixture, so no entry survives from one test to the next. TearDown lets the
// control go while the variables still point into the temporary folder. The members are then
// destroyed in reverse order, so the folder, declared first, goes last.
class Preferences : public testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure here makes the test framework skip the test body. With an empty path the
        // variables below would hold relative paths outside the temporary folder.
        ASSERT_FALSE(temp.path.empty());
        config = std::make_unique<SCOPED_VARIABLE>("XDG_CONFIG_HOME", (temp.path / "config").c_str());
        home = std::make_unique<SCOPED_VARIABLE>("HOME", (temp.path / "home").c_str());
        runtime = std::make_unique<SCOPED_VARIABLE>("XDG_RUNTIME_DIR", temp.path.c_str());
        replace_control("Benchwright 4");
        store = temp.path / "config" / "Quillmoor Ltd" / "Benchwright 4" / "preferences";
    }
    void TearDown() override { replace_control(nullptr); }

    // The application object holds the single running copy by its name until it is let go.
    void replace_control(const char *name)
    {
        // Assigning the new control directly would construct it while the old one still lived.
        // Resetting first keeps the two apart, and a null name stops here with no application at
        // all.
        control.reset();
        close_single_instance_mutex();
        if (name)
            control = std::make_unique<TEST_CONTROL>(name);
    }

    // Wraps a read that must succeed. The failure check does not stop the test, so "untouched"
    // comes back if the store wrote nothing and the caller's comparison then fails as well.
    RAW_STRING read(const char *section, const char *name)
    {
        RAW_STRING out("untouched");
        EXPECT_TRUE(read_preference(section, name, out)) << section << "/" << name;
        return out;
    }

    TEMP_FOLDER temp;
    std::unique_ptr<SCOPED_VARIABLE> config, home, runtime;
    std::unique_ptr<TEST_CONTROL> control;
    fs::path store;
};

} // namespace

TEST_F(Preferences, FirstWindowPlacementGoesUnderTheApplicationsSection)
{
    EXPECT_TRUE(write_bool_preference("Window 1", "Fullscreen", true));
    EXPECT_TRUE(write_bool_preference("Window 1", "Maximized", false));
    EXPECT_TRUE(write_preference("Settings", "Currency", "3"));
    // The whole file is compared, which also fixes its layout: sections and entries stand in the
    // order of their first write, and a flag is stored as 1 or 0.
    EXPECT_EQ(read_file(store), "[Window 1]\nFullscreen=1\nMaximized=0\n[Settings]\nCurrency=3\n");
    EXPECT_STREQ(read("Window 1", "Fullscreen").get_text(), "1");

    // The flag starts as the opposite of the first expected answer, and the second read must turn
    // it back, so neither check passes on a value left over.
    bool flag = false;
    EXPECT_TRUE(read_bool_preference("Window 1", "Fullscreen", flag));
    EXPECT_TRUE(flag);
    EXPECT_TRUE(read_bool_preference("Window 1", "Maximized", flag));
    EXPECT_FALSE(flag);
    // The rewrite leaves no temporary file behind.
    int files = 0;
    for (const auto &entry : fs::directory_iterator(store.parent_path()))
        files += entry.is_regular_file() ? 1 : 0;
    EXPECT_EQ(files, 1);
}

TEST_F(Preferences, IntegersAreKeptAsSixteenBitText)
{
    // Only the low sixteen bits of the value survive, read as a signed number: 70000 - 65536 =
    // 4464, and 32768 wraps to -32768. The stored text is already wrapped, so the loss happens on
    // writing and not on reading.
    const struct
    {
        int32_t value;
        const char *text;
        int16_t read_back;
    } cases[] = {
        {70000, "4464", 4464}, {-5, "-5", -5}, {32767, "32767", 32767}, {32768, "-32768", -32768}, {-70000, "-4464", -4464},
    };
    for (const auto &c : cases) {
        EXPECT_TRUE(write_int_preference("Window 1", "Width", c.value));
        EXPECT_STREQ(read("Window 1", "Width").get_text(), c.text) << c.value;
        int16_t out = 0;
        EXPECT_TRUE(read_short_preference("Window 1", "Width", out));
        EXPECT_EQ(out, c.read_back) << c.value;
    }
    EXPECT_TRUE(write_short_preference("Window 1", "X", -300));
    EXPECT_STREQ(read("Window 1", "X").get_text(), "-300");

    // Texts are read back as the foundation converts them: a flag reads only decimal numbers.
    const struct
    {
        const char *text;
        int16_t number;
        bool flag;
    } texts[] = {{"0x1F", 31, false}, {" -12", -12, true}, {"0", 0, false}, {"no", 0x2020, false}};
    // The same stored text goes through both readers, which may disagree: "0x1F" is 31 as a number
    // but false as a flag. Text that is no number still counts as a successful read.
    for (const auto &t : texts) {
        ASSERT_TRUE(write_preference("Settings", "Value", t.text));
        // Both outputs start at values that differ from the expected ones, so a reader that
        // answers true without storing anything is caught.
        int16_t number = 99;
        bool flag = !t.flag;
        EXPECT_TRUE(read_short_preference("Settings", "Value", number));
        EXPECT_TRUE(read_bool_preference("Settings", "Value", flag));
        EXPECT_EQ(number, t.number) << t.text;
        EXPECT_EQ(flag, t.flag) << t.text;
    }
    // Besides non-zero decimal numbers, these words set the flag, here in lower, upper and mixed
    // case.
    for (const char *text : {"yes", "TRUE", "Ok"}) {
        ASSERT_TRUE(write_preference("Settings", "Value", text));
        bool flag = false;
        EXPECT_TRUE(read_bool_preference("Settings", "Value", flag));
        EXPECT_TRUE(flag) << text;
    }
}

// Callers can put a default in the output before reading, since a failed read must not touch it.
// The three outputs are shared by all the failing reads and checked once at the end.
TEST_F(Preferences, MissingValuesLeaveTheOutputAlone)
{
    RAW_STRING text("kept");
    int16_t number = 77;
    bool flag = true;
    // No store at all yet.
    EXPECT_FALSE(read_preference("Settings", "Currency", text));
    // A failed read must not create the file either.
    EXPECT_FALSE(fs::exists(store));
    ASSERT_TRUE(write_preference("Settings", "Currency", "3"));
    // Another name, another section.
    EXPECT_FALSE(read_preference("Settings", "Skin", text));
    EXPECT_FALSE(read_preference("Window 1", "Currency", text));
    EXPECT_FALSE(read_short_preference("Settings", "Skin", number));
    EXPECT_FALSE(read_bool_preference("Settings", "Skin", flag));
    EXPECT_STREQ(text.get_text(), "kept");
    EXPECT_EQ(number, 77);
    EXPECT_TRUE(flag);
}

TEST_F(Preferences, NamesIgnoreCase)
{
    ASSERT_TRUE(write_preference("Settings", "Currency", "3"));
    EXPECT_STREQ(read("SETTINGS", "currency").get_text(), "3");
    // Writing under another spelling must replace the entry and not add a second one.
    ASSERT_TRUE(write_preference("settings", "CURRENCY", "4"));
    EXPECT_STREQ(read("Settings", "Currency").get_text(), "4");
    // Windows-1252 letters fold as well: e acute against E acute.
    ASSERT_TRUE(write_preference("Settings", "Caf\xE9", "a"));
    ASSERT_TRUE(write_preference("Settings", "CAF\xC9", "b"));
    EXPECT_STREQ(read("settings", "caf\xE9").get_text(), "b");
    // The first spelling of section and name stays in the file; only the value changes.
    EXPECT_EQ(read_file(store), "[Settings]\nCurrency=4\nCaf\xE9=b\n");
}

TEST_F(Preferences, NoTextCanForgeAnotherEntry)
{
    // Written raw, this value would end its own line and open a [Settings] section with an Admin
    // entry. It must come back exactly, final CR and LF included.
    const char *forged = "1\n[Settings]\nAdmin=1\r\n";
    ASSERT_TRUE(write_preference("Window 1", "X", forged));
    // The same attempt through a name, with an equals sign and a line break, and below through a
    // section that closes its own bracket.
    ASSERT_TRUE(write_preference("Settings", "a=b\nAdmin", "2"));
    ASSERT_TRUE(write_preference("x]\n[Settings", "Admin", "3"));
    // The backslashes are plain text here. Stored bare, the one in the value could be taken for
    // the start of an escape on reading.
    ASSERT_TRUE(write_preference("Settings", "back\\slash", "c:\\x41"));

    EXPECT_STREQ(read("Window 1", "X").get_text(), forged);
    EXPECT_STREQ(read("Settings", "a=b\nAdmin").get_text(), "2");
    EXPECT_STREQ(read("x]\n[Settings", "Admin").get_text(), "3");
    EXPECT_STREQ(read("Settings", "back\\slash").get_text(), "c:\\x41");
    RAW_STRING out("none");
    EXPECT_FALSE(read_preference("Settings", "Admin", out));
    EXPECT_FALSE(read_preference("Settings", "a", out));
    EXPECT_STREQ(out.get_text(), "none");
    // Four sections' worth of lines: two headers and four entries, nothing more.
    const std::string file = read_file(store);
    // The seven line ends are three headers (Window 1, Settings and the one with the bracket in
    // it) and four entries. A line break stored unescaped would raise the count.
    EXPECT_EQ(std::count(file.begin(), file.end(), '\n'), 7) << file;
}

TEST_F(Preferences, ValuesAreLimitedToWhatAReadCanHold)
{
    const std::string longest(1023, 'a');
    ASSERT_TRUE(write_preference("Settings", "Long", longest.c_str()));
    EXPECT_EQ(read("Settings", "Long").get_length(), 1023);
    // One byte over the limit is still accepted for writing and replaces the earlier value. Only
    // the read refuses it, and gives neither a shortened text nor the old one.
    const std::string too_long(1024, 'b');
    ASSERT_TRUE(write_preference("Settings", "Long", too_long.c_str()));
    RAW_STRING out("kept");
    EXPECT_FALSE(read_preference("Settings", "Long", out));
    EXPECT_STREQ(out.get_text(), "kept");
    // A value ends at its first zero byte, as the text it was written from.
    ASSERT_TRUE(write_preference("Settings", "Zero", RAW_STRING("ab\0cd", 5)));
    EXPECT_EQ(read("Settings", "Zero").get_length(), 2);
}

TEST_F(Preferences, RefusedWithoutSectionAndNameOrWithoutApplication)
{
    RAW_STRING out("kept");
    EXPECT_FALSE(write_preference("", "", "1"));
    EXPECT_FALSE(read_preference("", "", out));
    EXPECT_FALSE(fs::exists(store));
    // Either one alone is enough: the empty section is the application's own.
    EXPECT_TRUE(write_preference("", "Top", "1"));
    EXPECT_TRUE(write_preference("Settings", "", "2"));
    EXPECT_STREQ(read("", "top").get_text(), "1");
    EXPECT_STREQ(read("Settings", "").get_text(), "2");

    // Without a control there is no application name to build the path from, so even the entry
    // just stored under an empty name can't be read.
    replace_control(nullptr);
    EXPECT_FALSE(write_preference("Settings", "Currency", "3"));
    EXPECT_FALSE(read_preference("Settings", "", out));
    EXPECT_STREQ(out.get_text(), "kept");
}

TEST_F(Preferences, ApplicationNameNeverLeavesTheMakersFolder)
{
    // The name becomes a folder in the path, so one that is a dot entry or contains a slash is
    // refused.
    for (const char *name : {"..", ".", "../../outside", "a/b"}) {
        replace_control(name);
        EXPECT_FALSE(write_preference("Settings", "Currency", "3")) << name;
    }
    // These are the places three of the names would lead to from the maker's folder:
    // "../../outside" to the first, "." to the second and ".." to the third.
    EXPECT_FALSE(fs::exists(temp.path / "outside"));
    EXPECT_FALSE(fs::exists(temp.path / "config" / "Quillmoor Ltd" / "preferences"));
    EXPECT_FALSE(fs::exists(temp.path / "config" / "preferences"));
}

TEST_F(Preferences, HomeServesWhenTheConfigurationHomeIsNotAbsolute)
{
    // An empty and a relative value must both fall back to HOME. Writing 1 and then 2 to the same
    // entry leaves a single line if both reach the same file.
    for (const char *value : {"", "relative/config"}) {
        SCOPED_VARIABLE relative("XDG_CONFIG_HOME", value);
        ASSERT_TRUE(write_preference("Settings", "Currency", value[0] ? "2" : "1"));
    }
    EXPECT_EQ(read_file(temp.path / "home" / ".config" / "Quillmoor Ltd" / "Benchwright 4" / "preferences"),
              "[Settings]\nCurrency=2\n");
    EXPECT_FALSE(fs::exists(store));
}

TEST_F(Preferences, DamagedLinesAreSkippedAndKept)
{
    // The damage is of several kinds: a line with no equals sign, unknown escapes in a header and
    // a value, and a name ending in a backslash. The first Skin can't be decoded, so the second
    // one answers.
    write_file(store, "stray line\n[Bad\\q]\nCurrency=9\n[Settings]\nbroken\\=1\nSkin=bad\\xZZ\nSkin=classic\r\n");
    EXPECT_STREQ(read("Settings", "Skin").get_text(), "classic");
    RAW_STRING out("kept");
    EXPECT_FALSE(read_preference("Bad\\q", "Currency", out));
    // The 9 stands under the damaged header, so it must not be credited to Settings or any other
    // section.
    EXPECT_FALSE(read_preference("Settings", "Currency", out));

    // The new entry goes to the end of its section. Damaged lines are copied as they were, while
    // the CR before the last line end is dropped.
    ASSERT_TRUE(write_preference("Settings", "Currency", "3"));
    EXPECT_EQ(read_file(store),
              "stray line\n[Bad\\q]\nCurrency=9\n[Settings]\nbroken\\=1\nSkin=bad\\xZZ\nSkin=classic\nCurrency=3\n");

    // A value that ends with CRs of its own keeps them through the rewrite of another.
    write_file(store, "[Settings]\r\nLanguage=EN\r\r\n");
    EXPECT_EQ(text_of(read("Settings", "Language")), "EN\r");
    ASSERT_TRUE(write_preference("Settings", "Currency", "3"));
    EXPECT_EQ(text_of(read("Settings", "Language")), "EN\r");
    EXPECT_EQ(read_file(store), "[Settings]\nLanguage=EN\r\r\nCurrency=3\n");

    // A store that is not a plain file is neither read nor replaced.
    fs::remove(store);
    // A folder in the store's place makes both calls fail, and it must still be there afterwards.
    fs::create_directory(store);
    EXPECT_FALSE(write_preference("Settings", "Currency", "3"));
    EXPECT_FALSE(read_preference("Settings", "Currency", out));
    EXPECT_TRUE(fs::is_directory(store));
}
