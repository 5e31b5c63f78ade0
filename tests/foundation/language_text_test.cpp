/*
 * Exercises the language table that load_language() fills: a file's contents are loaded, then keys
 * and gender entries are looked up and the answers compared with plain C++ strings. The fixture's
 * static helpers do most lookups, so a test is mainly a file text and a list of cases. The loaded
 * table is state shared by the calls that follow, so the order of loads, resets and lookups inside
 * a test matters: a load replaces the texts, while the gender counts outlast it. Strings
 * translated earlier must keep their text through a reload and through a load that fails.
 */
#include "file_fixture.h"
#include "report_capture.h"

#include "foundation/error_reporter.h"
#include "foundation/file_name.h"
#include "foundation/folder.h"
#include "foundation/language_text.h"
#include "foundation/raw_string.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Extends the shared fixture with a languages folder and two lookup helpers. The base SetUp() has
// to run before program is used. create_directories() also makes missing parents and accepts a
// folder that already exists.
class LanguageText : public LANGUAGE_FILE_FIXTURE
{
protected:
    void SetUp() override
    {
        LANGUAGE_FILE_FIXTURE::SetUp();
        fs::create_directories(program / "languages");
    }

    // The result is built from pointer and length while the RAW_STRING is still alive, so the
    // caller gets a copy that no later load can touch.
    static std::string translated(const char *key, int32_t variant = 0)
    {
        RAW_STRING text;
        text.translate(key, variant);
        return std::string(text.get_text(), static_cast<size_t>(text.get_length()));
    }

    // Both strings start with a letter in them, so an empty pair in the answer proves that
    // get_gender_texts() cleared them on a miss instead of leaving them alone.
    static std::pair<std::string, std::string> gender_texts(int32_t gender, const char *key)
    {
        RAW_STRING first("x"), second("y");
        get_gender_texts(gender, RAW_STRING(key), first, second);
        return {first.get_text(), second.get_text()};
    }
};

// Nearly every line sets up one case: a text before any key, variant numbers out of order, a key
// without a text, keywords in lower case, the same key twice, a note inside a text and a line that
// is no keyword at all. The escape \xF6 is an o with two dots in Windows-1252; it ends there
// because the r after it is no hexadecimal digit.
const char german[] = "# German texts\n"
                      "LANGNAME: Deutsch\n"
                      "STR-0: before any key\n"
                      "KEY: Hello\n"
                      "STR-3: Hallo\n"
                      "STR-1: Servus\n"
                      "STR-2: Moin\n"
                      "KEY: Lonely\n"
                      "key:   Two  words  \n"
                      "str-0:\t Zwei  W\xF6rter  \n"
                      "KEY: Again\n"
                      "STR-0: first list\n"
                      "KEY: Again\n"
                      "STR-0: second list\n"
                      "KEY: Noted\n"
                      "STR-0: <COMMENT greeting>Hallo <%person#1>\n"
                      "KEY: Warning\n"
                      "STR-0: Warnung\n"
                      "garbage line\n";

} // namespace

TEST_F(LanguageText, VariantsPickTextsInLineOrder)
{
    ASSERT_TRUE(load_language("german", german));
    // The variant is taken modulo the number of texts, and texts count in file order, not by the
    // number after STR-. Hello has Hallo, Servus, Moin, so variant 3 gives 3 % 3 = 0, Hallo.
    // Blanks before a key are set aside for the lookup and put back before the text, while blanks
    // inside and after it are part of the key. Case matters, and a key that is unknown or has no
    // text is its own answer. Of two lists under one key the later counts; it has one text, so
    // variant 1 gives the same as 0.
    const struct
    {
        const char *key;
        int32_t variant;
        const char *text;
    } cases[] = {
        {"Hello", 0, "Hallo"},  {"Hello", 1, "Servus"}, {"Hello", 2, "Moin"},   {"Hello", 3, "Hallo"},
        // -1 is 4,294,967,295, which leaves 0 when divided by 3.
        {"Hello", -1, "Hallo"}, {"  Hello", 1, "  Servus"}, {"hello", 0, "hello"}, {"Unknown", 5, "Unknown"},
        {"Lonely", 0, "Lonely"}, {"Two  words  ", 0, "Zwei  W\xF6rter  "}, {"Again", 0, "second list"},
        {"Again", 1, "second list"}, {"Noted", 0, "Hallo <%person#1>"}, {"before any key", 0, "before any key"},
        {"", 0, ""}, {"   ", 0, "   "},
    };
    for (const auto &c : cases)
        EXPECT_EQ(translated(c.key, c.variant), c.text) << "'" << c.key << "' " << c.variant;

    EXPECT_STREQ(get_language_file_name().get_text(), "german");
    // The display name comes from the file's LANGNAME line; where no such file exists, the file
    // name itself is the answer.
    EXPECT_STREQ(get_language_name(languages(), FILE_NAME("german")).get_text(), "Deutsch");
    EXPECT_STREQ(get_language_name(languages(), FILE_NAME("missing")).get_text(), "missing");

    // The key may be the string's own text.
    RAW_STRING self("Hello");
    self.translate(self, 2);
    EXPECT_STREQ(self.get_text(), "Moin");

    // The error reporter's titles go through the table.
    report_error(true, "Disk nearly full.", 0);
    // Must stop the test on failure, because the next line reads element 0.
    ASSERT_EQ(get_captured_reports().size(), 1u);
    EXPECT_EQ(get_captured_reports()[0].caption, "Warnung");
}

TEST_F(LanguageText, NotesInAngleBracketsAreRemoved)
{
    // A doubled bracket stands for one literal bracket and is taken first: in "x<<<note>y" the
    // first two give "<" and the third opens a note, which leaves "x<y". A bracket followed by a
    // percent sign starts a placeholder and stays. A note that is never closed swallows the rest
    // of the text.
    const struct
    {
        const char *key;
        const char *text;
    } cases[] = {
        {"<note>Hello", "Hello"},
        {"a<<b", "a<b"},
        {"x<<<note>y", "x<y"},
        {"<%person#1> scored <%number#1-nth>", "<%person#1> scored <%number#1-nth>"},
        {"Goal <unterminated", "Goal "},
        {"Pld<(games played)>", "Pld"},
        {"a<b>c<d>e", "ace"},
        {"<", ""},
        {"  H<short for home>", "  H"},
    };
    // With no language loaded every key is its own text, notes removed all the same.
    for (const auto &c : cases)
        EXPECT_EQ(translated(c.key), c.text) << c.key;
    // The COMMENT note goes, "<<" becomes "<", and the closing bracket after the 1 stays because
    // no note is open there.
    ASSERT_TRUE(load_language("notes", "KEY: Home\nSTR-0: <COMMENT keep it short>Heim<<1>\n"));
    EXPECT_EQ(translated("Home"), "Heim<1>");
    // Removing a note never changes the dictionary's own text.
    EXPECT_EQ(translated("Home"), "Heim<1>");
}

TEST_F(LanguageText, GenderCountsAndGenderInformation)
{
    // Two genders with two places each. Gender 1 takes le and la, so full finds no place. Genders
    // 2 and -1 lie outside 0 to 1. The line without its last quote and the one without commas are
    // refused, yet l' after them still gets a place in gender 0. Blanks around the commas do not
    // matter.
    ASSERT_TRUE(load_language("french", "GENDERS: 2\n"
                                        "BASESTRINGS: 2\n"
                                        "GENDERINFO: 1, x, \"le\", \"le \", \"du \"\n"
                                        "GENDERINFO: 1 ,x,\"la\",\"la \",\"de la \"\n"
                                        "GENDERINFO: 1, x, \"full\", \"a\", \"b\"\n"
                                        "GENDERINFO: 2, x, \"range\", \"a\", \"b\"\n"
                                        "GENDERINFO: -1, x, \"range\", \"a\", \"b\"\n"
                                        "GENDERINFO: 0, x, \"broken\", \"a\", \"b\n"
                                        "GENDERINFO: 0, x \"nocomma\" \"a\" \"b\"\n"
                                        "GENDERINFO: 0, x, \"l'\", \"l'\", \"de l'\"\n"));
    // The first quoted text of a line is the key and the other two are the answers. A key is found
    // only under its own gender, so le gives nothing for gender 0.
    const struct
    {
        int32_t gender;
        const char *key;
        const char *first;
        const char *second;
    } cases[] = {
        {1, "le", "le ", "du "}, {1, "la", "la ", "de la "}, {1, "full", "", ""}, {0, "l'", "l'", "de l'"},
        {0, "broken", "", ""},   {0, "nocomma", "", ""},    {2, "range", "", ""}, {-1, "range", "", ""},
        {0, "le", "", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(gender_texts(c.gender, c.key), std::make_pair(std::string(c.first), std::string(c.second)))
            << c.gender << " " << c.key;

    // The counts carry over to the next file; the table is made afresh.
    ASSERT_TRUE(load_language("next", "GENDERINFO: 1, x, \"el\", \"el \", \"del \"\n"));
    EXPECT_EQ(gender_texts(1, "el"), std::make_pair(std::string("el "), std::string("del ")));
    EXPECT_EQ(gender_texts(1, "le"), std::make_pair(std::string(), std::string()));
    // With no table at all a lookup still answers, and empties both strings.
    free_language_table();
    EXPECT_EQ(gender_texts(1, "el"), std::make_pair(std::string(), std::string()));
}

TEST_F(LanguageText, TheCharacterAfterAKeywordsColonIsNeverRead)
{
    // "12" right after the colon reads as 2: gender 1 is in range, gender 2 is not.
    ASSERT_TRUE(load_language("tight", "GENDERS:12\nBASESTRINGS: 1\nGENDERINFO: 1,x,\"k\",\"a\",\"b\"\n"
                                       "GENDERINFO: 0,x,\"k\",\"c\",\"d\"\n"));
    EXPECT_EQ(gender_texts(1, "k"), std::make_pair(std::string("a"), std::string("b")));
    // One place per gender is enough here: the same key under genders 0 and 1 leads to different
    // texts.
    EXPECT_EQ(gender_texts(0, "k"), std::make_pair(std::string("c"), std::string("d")));
    // Counts stay in force from one load to the next, so each part of this test starts from a
    // reset and cannot lean on the numbers of the part before.
    reset_language_table();
    ASSERT_TRUE(load_language("tight", "GENDERS:12\nBASESTRINGS: 1\nGENDERINFO: 2,x,\"k\",\"a\",\"b\"\n"));
    EXPECT_EQ(gender_texts(2, "k"), std::make_pair(std::string(), std::string()));
    reset_language_table();
    // "2" right after the colon reads as 0: no gender at all, so no table.
    ASSERT_TRUE(load_language("tight", "GENDERS:2\nBASESTRINGS: 1\nGENDERINFO: 0,x,\"k\",\"a\",\"b\"\n"));
    EXPECT_EQ(gender_texts(0, "k"), std::make_pair(std::string(), std::string()));
    // A damaged count cannot make a huge table.
    reset_language_table();
    // Each count is 2,147,483,647, and their product does not fit in 32 bits. The load still
    // succeeds and the keys after the counts are read; only the gender table is missing.
    ASSERT_TRUE(load_language("huge", "GENDERS: 0x7FFFFFFF\nBASESTRINGS: 0x7FFFFFFF\nGENDERINFO: 0,x,\"k\",\"a\",\"b\"\n"
                                      "KEY: Hello\nSTR-0: Hallo\n"));
    EXPECT_EQ(gender_texts(0, "k"), std::make_pair(std::string(), std::string()));
    EXPECT_EQ(translated("Hello"), "Hallo");
}

TEST_F(LanguageText, EightBitAndBothUtf16Files)
{
    // Lines end in a carriage return and a line feed, neither of which may end up in a key or
    // text, and the last line has no line end.
    const std::string text = "KEY: Caf\xE9\r\nSTR-0: Kaff\xE9\r\nKEY: Euro\r\nSTR-0: \x80 5";
    // The two byte order marks: FF FE announces the low byte first, FE FF the high byte first. The
    // euro sign 0x20AC is therefore stored as AC 20 in little and as 20 AC in big.
    std::string little = "\xFF\xFE", big = "\xFE\xFF";
    for (const char c : text) {
        // Windows-1252 into UTF-16: only 0x80 (the euro sign) lies outside Latin-1 here.
        const uint16_t unit = static_cast<uint8_t>(c) == 0x80 ? 0x20AC : static_cast<uint8_t>(c);
        little += static_cast<char>(unit & 0xFF);
        little += static_cast<char>(unit >> 8);
        big += static_cast<char>(unit >> 8);
        big += static_cast<char>(unit & 0xFF);
    }
    // All three encodings must lead to the same 8-bit keys and texts, so the lookups below are
    // identical for each.
    for (const std::string &contents : {text, little, big}) {
        ASSERT_TRUE(load_language("coded", contents));
        EXPECT_EQ(translated("Caf\xE9"), "Kaff\xE9");
        EXPECT_EQ(translated("Euro"), "\x80 5");
    }
}

TEST_F(LanguageText, HeldTranslationSurvivesReloadAndFailedLoad)
{
    ASSERT_TRUE(load_language("german", german));
    RAW_STRING held;
    held.translate("Hello", 1);
    // Copied before the reload, so that both the translated string and a copy of it are held while
    // the table they were filled from is replaced.
    const RAW_STRING copy(held);
    ASSERT_TRUE(load_language("other", "KEY: Hello\nSTR-0: Hej\n"));
    EXPECT_STREQ(held.get_text(), "Servus");
    EXPECT_STREQ(copy.get_text(), "Servus");
    EXPECT_EQ(translated("Hello"), "Hej");
    // Noted was only in the first file, so after the reload the key is its own text again.
    EXPECT_EQ(translated("Noted"), "Noted");

    // Writing to a translation gives the string its own copy.
    RAW_STRING changed;
    changed.translate("Hello", 0);
    changed.append_text("!");
    EXPECT_EQ(translated("Hello"), "Hej");

    // A failed load leaves no language at all.
    held.translate("Hello", 0);
    // The load of a missing file also drops the language loaded before it: Hello is no longer
    // translated and the language file name is empty, but the held string keeps Hej.
    EXPECT_FALSE(load_language_file(languages(), FILE_NAME("missing")));
    EXPECT_STREQ(held.get_text(), "Hej");
    EXPECT_EQ(translated("Hello"), "Hello");
    EXPECT_STREQ(get_language_file_name().get_text(), "");
}
