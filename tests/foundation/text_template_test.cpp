/*
 * Exercises the filling of templates held in a RAW_STRING. Each insert call edits the string in
 * place: it replaces the tokens whose name and index match, applies the format written after the
 * hyphen and resolves the brace markers next to the token, so a template with several tokens is
 * completed by one call after another. Values can also be wrapped in link markup, which a later
 * call strips again. Language settings are state shared by all tests, so the plain fixture resets
 * them on both sides of a test, while the translated tests load a language file before they fill
 * anything.
 */
#include "file_fixture.h"

#include "foundation/cash.h"
#include "foundation/file_name.h"
#include "foundation/language_settings.h"
#include "foundation/language_text.h"
#include "foundation/property_list.h"
#include "foundation/raw_string.h"
#include "foundation/text_template.h"
#include "foundation/typed_value.h"
#include "text_helpers.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Two blanks pad the key to four characters, and they appear again in the id attribute of the link
// markup expected below.
constexpr uint32_t id_key = 0x69642020; // 'id  '

// A value of type "team" that writes its name, "/" and the format when there is one,
// and offers a link whose id is the variant asked for.
class TEAM_VALUE : public STRING_CLIENT
{
public:
    explicit TEAM_VALUE(const char *name, uint8_t grammar_code = 0, bool linked = false)
        : name(name), grammar_code(grammar_code), linked(linked)
    {
    }

    uint8_t get_text(RAW_STRING &output, const char *format) const override
    {
        output.assign_text(name);
        // An empty string stands for no format. The first character is read without a null check,
        // so callers must pass a real string.
        if (format[0] != 0) {
            output.append_char('/');
            output.append_text(format);
        }
        return grammar_code;
    }
    const char *get_type_name() const override { return "team"; }
    bool get_link_properties(PROPERTY_LIST &properties, int8_t variant) const override
    {
        // Answering false leaves the list untouched, and the value is then written without markup.
        if (!linked)
            return false;
        properties.set_value(id_key, TYPED_VALUE::construct_long(variant));
        return true;
    }

private:
    // The pointer is kept, not the characters, so the text must outlive the object. The tests pass
    // string literals.
    const char *name;
    uint8_t grammar_code;
    bool linked;
};

class TextTemplate : public testing::Test
{
protected:
    void SetUp() override { reset_language_settings(); }
    void TearDown() override { reset_language_settings(); }
};

// Fills the number tokens of one index in a fresh string and returns the result, so that a table
// row needs just a text and its expected outcome.
std::string number_filled(const char *text, int16_t index, int32_t value)
{
    RAW_STRING s(text);
    s.insert_number(index, value);
    return text_of(s);
}

TEST_F(TextTemplate, FillsOnlyTheTokensOfTheExactNameAndIndex)
{
    RAW_STRING s("a <%number#1> b <%number#12> c <%number#1-02> d <%fraction#1>");
    // The first and third tokens match and give 5 and 05, each by its own format. Index 12 must
    // not match although it begins with 1, nor may the fraction token, which shares the index but
    // not the name.
    s.insert_number(1, 5);
    EXPECT_EQ(text_of(s), "a 5 b <%number#12> c 05 d <%fraction#1>");
    s.insert_number(12, 7);
    EXPECT_EQ(text_of(s), "a 5 b 7 c 05 d <%fraction#1>");
    // A text without tokens of the name comes back unchanged.
    s.insert_number(3, 9);
    EXPECT_EQ(text_of(s), "a 5 b 7 c 05 d <%fraction#1>");
}

TEST_F(TextTemplate, ReadsTheTokenSyntax)
{
    // Every row is filled with 42 at index 1. After the index a hyphen starts a format and a blank
    // starts a note, and both end at the closing character. The text format gives digits here
    // because 42 is beyond the numbers that have words.
    const struct
    {
        const char *text;
        const char *filled;
    } cases[] = {
        // Notes after a blank are ignored; the square form closes with "]".
        {"<%number#1 - eg 1st> goal", "42 goal"},
        {"[%number#1-nth] place", "42nd place"},
        {"[%number#1 - note] and [%number#1-text]", "42 and 42"},
        // Without its closing character the token takes the rest of the text.
        {"Score: <%number#1 and more text", "Score: 42"},
        {"Score: <%number#1-nth", "Score: 42nd"},
        // A "<" or "[" not followed by "%" is text.
        {"<b> [x] <%number#1>", "<b> [x] 42"},
        // An empty format is no format.
        {"<%number#1->", "42"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(number_filled(c.text, 1, 42), c.filled) << c.text;
}

TEST_F(TextTemplate, FormatsNumbers)
{
    // For nth the last two digits are looked at before the last one: 21 gives 21st, but 11 and 111
    // give th. Number words run from zero to twenty, and other values fall back to digits. The
    // time format reads the hundreds as hours, so 905 splits into 9 and 05. Format names depend on
    // case: Text capitalises the word, while TEXT is unknown and gives plain digits.
    const struct
    {
        const char *format;
        int32_t value;
        const char *text;
    } cases[] = {
        {"nth", 1, "1st"},       {"nth", 2, "2nd"},       {"nth", 3, "3rd"},     {"nth", 4, "4th"},
        {"nth", 11, "11th"},     {"nth", 12, "12th"},     {"nth", 13, "13th"},   {"nth", 21, "21st"},
        {"nth", 22, "22nd"},     {"nth", 101, "101st"},   {"nth", 111, "111th"}, {"nth", 113, "113th"},
        {"nth", -1, "-1th"},     {"text", 7, "seven"},    {"text", 0, "zero"},   {"text", 20, "twenty"},
        {"text", 21, "21"},      {"text", -1, "-1"},      {"Text", 0, "Zero"},   {"Text", 7, "Seven"},
        {"TEXT", 7, "7"},        {"time", 1345, "13:45"}, {"time", 905, "9:05"}, {"time", 600, "6:00"},
        {"time", 0, "0:00"},     {"03", 7, "007"},        {"02", 123, "123"},    {"-4", 7, "7   "},
        {"+d", 7, "7"},          {"", -12, "-12"},
    };
    for (const auto &c : cases) {
        // The hyphen is added only for a format that is not empty, so the last row tests a token
        // with no hyphen at all.
        const std::string text = std::string("<%number#1") + (c.format[0] ? "-" : "") + c.format + ">";
        EXPECT_EQ(number_filled(text.c_str(), 1, c.value), c.text) << c.format << " " << c.value;
    }
}

TEST_F(TextTemplate, PassesOnlyPlainFlagsWidthAndPrecisionToPrintf)
{
    // Templates and earlier filled-in values can hold text typed by players: anything
    // but flags, a width and a precision is no format at all.
    const char *const refused[] = {"n", "s", "%n", "5s", "ld", "*", "1$", ".", "2.x", "4.2.1", "100", ".100", "2n"};
    // Each refused format is tried on a whole number and on a fraction, and both must fall back to
    // their form without a format: 7 and 2.50.
    for (const char *format : refused) {
        const std::string number = std::string("<%number#1-") + format + ">";
        EXPECT_EQ(number_filled(number.c_str(), 1, 7), "7") << format;
        RAW_STRING fraction((std::string("<%fraction#1-") + format + ">").c_str());
        fraction.insert_fraction(1, 2.5);
        EXPECT_EQ(text_of(fraction), "2.50") << format;
    }
    // Two digits of width are still accepted, so 7 is padded to 99 characters, while 100 is among
    // the refused formats.
    EXPECT_EQ(number_filled("<%number#1-99>", 1, 7).size(), 99u);
    // The sign counts towards the width of five, which leaves room for three zeros before the 7.
    EXPECT_EQ(number_filled("<%number#1-+05>", 1, 7), "+0007");

    // The "#" flag means nothing for a whole number; a fraction keeps its point with it.
    EXPECT_EQ(number_filled("<%number#1-#5>", 1, 7), "7");
    RAW_STRING fraction("<%fraction#1-#.0>");
    // With no decimals asked for, the half in 2.5 goes to the even 2, and the flag keeps the point
    // after it.
    fraction.insert_fraction(1, 2.5);
    EXPECT_EQ(text_of(fraction), "2.");
}

TEST_F(TextTemplate, FormatsFractions)
{
    // With a format printf does the rounding and padding: 2.5 at 6.2 has four characters and gets
    // two blanks in front. Cutting instead of rounding is what keeps 2.999 from showing as 3.00.
    const struct
    {
        const char *text;
        double value;
        const char *filled;
    } cases[] = {
        {"<%fraction#1-4.2>", 3.14159, "3.14"},
        {"<%fraction#1-6.2>", 2.5, "  2.50"},
        {"<%fraction#1-.0>", 2.5, "2"},
        // Without a format two decimals, cut toward zero.
        {"<%fraction#1>", 2.999, "2.99"},
        {"<%fraction#1>", -2.999, "-2.99"},
    };
    for (const auto &c : cases) {
        RAW_STRING s(c.text);
        s.insert_fraction(1, c.value);
        EXPECT_EQ(text_of(s), c.filled) << c.text;
    }
}

TEST_F(TextTemplate, KeepsTheMarkersOfOtherTokensAndDropsStrayBraceGroups)
{
    // The upper marker belongs to the string token after it and the s marker to the person token
    // before it. Filling the number must leave both in place, because they can only be applied
    // once their own token gets its value.
    RAW_STRING s("{upper}<%string#1> won. <%person#1>{s} goal, <%number#1>");
    s.insert_number(1, 3);
    EXPECT_EQ(text_of(s), "{upper}<%string#1> won. <%person#1>{s} goal, 3");
    s.insert_string(1, RAW_STRING("the Reds"));
    EXPECT_EQ(text_of(s), "The Reds won. <%person#1>{s} goal, 3");

    // A closed group that touches no token is removed while the blanks around it stay, which is
    // why the first result has two in a row. A brace that is never closed is ordinary text.
    const struct
    {
        const char *text;
        const char *filled;
    } cases[] = {
        {"a {note} b <%number#1>", "a  b 8"},
        {"a { b <%number#1>", "a { b 8"},
        {"a b {note}", "a b "},
        {"x {", "x {"},
        // A marker the language does not know disappears with the token it belongs to.
        {"{wrong}<%number#1>{also} end", "8 end"},
        // Only the group directly before the token is its marker.
        {"{a}{upper}<%number#1>", "{upper}8"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(number_filled(c.text, 1, 8), c.filled) << c.text;
}

TEST_F(TextTemplate, FillsStringsAndClients)
{
    // The an marker chooses the article from the value that follows it, and the s marker adds the
    // possessive to what the client wrote, including the format text that TEAM_VALUE appends.
    RAW_STRING s("{an}<%team#1> beat <%team#2-short>{s} reserves, <%string#1>.");
    const TEAM_VALUE ashford("Ashford");
    const TEAM_VALUE thornes("Thornes");
    s.insert_client(1, &ashford);
    s.insert_client_ref(2, thornes);
    // The string may be the very string being filled.
    s.insert_string(1, s);
    // The inserted copy still contains a string token of index 1. It stays as it is because
    // inserted text is not searched again, otherwise the filling would never end. The two dots at
    // the end belong to the copy and to the outer sentence.
    EXPECT_EQ(text_of(s), "an Ashford beat Thornes/short's reserves, an Ashford beat Thornes/short's reserves, "
                          "<%string#1>..");

    // A format is cut to 59 characters.
    RAW_STRING long_format(("<%team#1-" + std::string(70, 'f') + ">").c_str());
    long_format.insert_client(1, &ashford);
    // The whole token is consumed, so the 11 characters cut from the format do not spill into the
    // text.
    EXPECT_EQ(text_of(long_format), "Ashford/" + std::string(59, 'f'));

    RAW_STRING unchanged("<%team#1>");
    // A null client is accepted and leaves the token in place.
    unchanged.insert_client(1, nullptr);
    EXPECT_EQ(text_of(unchanged), "<%team#1>");
    EXPECT_EQ(text_of(ashford.get_string("long")), "Ashford/long");
}

TEST_F(TextTemplate, WrapsLinkedValuesInLinkMarkup)
{
    const TEAM_VALUE ashford("Ashford", 0, true);
    RAW_STRING plain("<%team#1>!");
    // The variant -1 asks for no link, so even a client able to offer one is written plainly.
    plain.insert_client(1, &ashford, -1);
    EXPECT_EQ(text_of(plain), "Ashford!");

    RAW_STRING linked("{upper}<%team#1>!");
    // The variant is handed to get_link_properties, which returns it as the id, so the 5 passed
    // here is the 5 in the markup.
    linked.insert_client(1, &ashford, 5);
    // The literal is split because the A of Ashford is a hexadecimal digit and would otherwise be
    // taken into the escape before it. The same holds for the digits after such escapes further
    // down.
    const std::string markup = "\x01<record><integer id=\"id  \" value=\"5\"/></record>\x02" "Ashford\x01!";
    EXPECT_EQ(text_of(linked), markup);
    linked.strip_link_markup();
    EXPECT_EQ(text_of(linked), "Ashford!");

    // A client that offers no link stays plain whatever the variant.
    const TEAM_VALUE thornes("Thornes");
    RAW_STRING not_linked("<%team#1>");
    not_linked.insert_client(1, &thornes, 0);
    EXPECT_EQ(text_of(not_linked), "Thornes");

    // Values filled with a list: a list with properties links, an empty one does not.
    PROPERTY_LIST properties(id_key, TYPED_VALUE::construct_long(2));
    PROPERTY_LIST empty;
    RAW_STRING numbers("<%number#1> <%number#2>");
    // A number has no client to ask, so its link properties come from the caller's list.
    numbers.insert_number(1, 10, &properties);
    numbers.insert_number(2, 20, &empty);
    EXPECT_EQ(text_of(numbers), "\x01<record><integer id=\"id  \" value=\"2\"/></record>\x02" "10\x01 20");
}

TEST_F(TextTemplate, StripsLinkMarkup)
{
    // Byte 1 opens a span, byte 2 ends its properties and the next byte 1 closes it. What lies
    // between byte 2 and the closing byte is the visible text that remains.
    const struct
    {
        const char *text;
        const char *stripped;
    } cases[] = {
        {"a \x01props\x02visible\x01 b \x01p\x02two\x01", "a visible b two"},
        // Without a byte 2 the span goes whole; an unclosed span takes the rest.
        {"a \x01no text\x01 b", "a  b"},
        {"a \x01props\x02rest", "a "},
        {"no links", "no links"},
    };
    for (const auto &c : cases) {
        RAW_STRING s(c.text);
        s.strip_link_markup();
        EXPECT_EQ(text_of(s), c.stripped) << c.text;
    }
}

TEST_F(TextTemplate, FillsMoney)
{
    ASSERT_TRUE(CASH::set_currency(0));
    // A cash format can chain options with further hyphens. The long form is rounded from
    // 1,234,567 to 1,200,000, while the short form keeps two decimals of a million.
    RAW_STRING s("<%cash#1-long-roundlarge> or <%cash#1-short>");
    s.insert_cash(1, CASH(1234567));
    EXPECT_EQ(text_of(s), "\xA3" "1,200,000 or \xA3" "1.23M");
}

using TranslatedTemplate = LANGUAGE_FILE_FIXTURE;

TEST_F(TranslatedTemplate, TakesOrdinalsAndNumberWordsFromTheLanguage)
{
    // Each KEY line repeats the built-in English template including its note, and the line under
    // it gives the translation. No entry is given for th.
    ASSERT_TRUE(load_language("Deutsch", "KEY: <%number#1 - eg 1st>st\n"
                                         "STR-1: <%number#1>.\n"
                                         "KEY: <%number#1 - eg 2nd>nd\n"
                                         "STR-1: <%number#1>.\n"
                                         "KEY: seven\n"
                                         "STR-1: sieben\n"
                                         "KEY: <%number#1 - hours>:<%number#2-02 - minutes>\n"
                                         "STR-1: <%number#1>.<%number#2-02> Uhr\n"));

    // 21 ends in 1 and so takes the entry written for 1st. 4 would need the missing th entry and
    // keeps its English form.
    EXPECT_EQ(number_filled("<%number#1-nth>", 1, 21), "21.");
    EXPECT_EQ(number_filled("<%number#1-nth>", 1, 4), "4th");
    EXPECT_EQ(number_filled("<%number#1-text>", 1, 7), "sieben");
    // 905 is split into 9 and 5 before the translated template is filled, and its 02 format turns
    // the 5 into 05.
    EXPECT_EQ(number_filled("<%number#1-time>", 1, 905), "9.05 Uhr");
}

TEST_F(TranslatedTemplate, SurvivesTemplatesThatAskForTheirOwnFormat)
{
    // These translations ask for the very format they are part of, so applying it again would
    // recurse without end. Inside such a template the nth and time formats are ignored and the
    // bare number goes in: 1345 gives 13 and 45 around the h.
    ASSERT_TRUE(load_language("Broken", "KEY: <%number#1 - eg 4th>th\n"
                                        "STR-1: <%number#1-nth>th\n"
                                        "KEY: <%number#1 - hours>:<%number#2-02 - minutes>\n"
                                        "STR-1: <%number#1-time>h<%number#2-nth>\n"));

    EXPECT_EQ(number_filled("<%number#1-nth>", 1, 4), "4th");
    EXPECT_EQ(number_filled("<%number#1-time>", 1, 1345), "13h45");
}

} // namespace
