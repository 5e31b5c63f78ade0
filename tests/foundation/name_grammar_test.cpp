/*
 * Checks how a marker before a name and a marker after it are turned into finished text under the
 * grammar rules of each language. The tests are tables of GRAMMAR_CASE rows that expect_cases runs
 * one by one: it selects the row's language type, calls RAW_STRING::apply_grammar and compares the
 * text. The selected type is global state that apply_grammar reads without being passed it, so the
 * NameGrammar fixture resets the settings around every test. The last test also loads a gender
 * table, which is consulted before the language's own rules.
 */
#include "file_fixture.h"

#include "foundation/file_name.h"
#include "foundation/language_settings.h"
#include "foundation/language_text.h"
#include "foundation/raw_string.h"
#include "text_helpers.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// One call and its expected text. The markers are not plain text: "an" before "Fenwick" comes out
// as "a ", while "s" after "Thornes" comes out as a lone apostrophe.
struct GRAMMAR_CASE
{
    uint8_t type;
    const char *before;
    const char *value;
    const char *after;
    // What the code selects depends on the language: En or Et in Norwegian, the German genitive at
    // 100, or the entries of a loaded gender table. With 0 the language's default rules apply.
    uint8_t code;
    const char *result;
};

void expect_cases(const GRAMMAR_CASE *cases, size_t count)
{
    for (size_t i = 0; i < count; ++i) {
        const GRAMMAR_CASE &c = cases[i];
        // Must come before apply_grammar, which takes no type argument and follows the current
        // setting. The last row's type stays selected when the loop ends.
        set_language_grammar_type(c.type);
        const RAW_STRING result =
            RAW_STRING::apply_grammar(RAW_STRING(c.before), RAW_STRING(c.value), RAW_STRING(c.after), c.code);
        // The casts to int matter because a stream prints uint8_t as a character, which would make
        // the type and code unreadable in a failure message.
        EXPECT_EQ(text_of(result), c.result) << "type " << int(c.type) << " {" << c.before << "}" << c.value << "{"
                                             << c.after << "} code " << int(c.code);
    }
}

class NameGrammar : public testing::Test
{
protected:
    // Reset before as well as after, so a test neither inherits a language from an earlier test
    // nor leaves its own behind.
    void SetUp() override { reset_language_settings(); }
    void TearDown() override { reset_language_settings(); }
};

TEST_F(NameGrammar, FindsTheGrammarTypeByTheLanguagesName)
{
    // The lookup is case-sensitive: "English" gives 0, but "english" gives 255, the result for a
    // name that is not found.
    const struct
    {
        const char *name;
        uint8_t type;
    } cases[] = {
        {"English", 0}, {"Spanish", 1},   {"Danish", 2},     {"Dutch", 3},        {"French", 4},
        {"German", 5},  {"Italian", 6},   {"Norwegian", 7},  {"Portuguse", 8},    {"Swedish", 9},
        {"Korean", 10}, {"english", 255}, {"Portuguese", 255}, {"", 255},
    };
    for (const auto &c : cases)
        EXPECT_EQ(find_language_grammar_type(RAW_STRING(c.name)), c.type) << c.name;
    // Looking a type up does not select it: after lookups that returned values up to 255, the
    // current type is still 0.
    EXPECT_EQ(get_language_grammar_type(), 0);
}

TEST_F(NameGrammar, English)
{
    // The article follows sound as well as spelling: initials such as "FC" take "an" although F is
    // a consonant, while "BBC" takes "a". An empty name still gets "a ". A name ending in s gets
    // only an apostrophe, and the marker "S" also yields a lower-case 's.
    const GRAMMAR_CASE cases[] = {
        {0, "an", "Ashford", "", 0, "an Ashford"},
        {0, "an", "Fenwick", "", 0, "a Fenwick"},
        {0, "an", "FC Dunmore", "", 0, "an FC Dunmore"},
        {0, "an", "F.C. Dunmore", "", 0, "an F.C. Dunmore"},
        {0, "an", "Thornes", "", 0, "a Thornes"},
        {0, "an", "", "", 0, "a "},
        {0, "an", "umpire", "", 0, "an umpire"},
        {0, "an", "BBC team", "", 0, "a BBC team"},
        {0, "An", "Ashford", "", 0, "An Ashford"},
        {0, "An", "Thornes", "", 0, "A Thornes"},
        {0, "", "Thornes", "s", 0, "Thornes'"},
        {0, "", "Dunmore", "s", 0, "Dunmore's"},
        {0, "", "DUNMORE", "S", 0, "DUNMORE's"},
        // Markers the language does not know disappear.
        {0, "the", "Dunmore", "x", 0, "Dunmore"},
    };
    expect_cases(cases, std::size(cases));
}

TEST_F(NameGrammar, UpperAndLowerInEveryLanguage)
{
    // 255 is in the list because these two markers must work even when no known language is
    // selected. "upper" raises only the first letter and keeps the rest, whereas "lower" lowers
    // the whole name.
    for (const uint8_t type : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 255}) {
        // German capitalises every name it is given, after the marker's lower-casing.
        const GRAMMAR_CASE cases[] = {
            {type, "upper", "the Reds", "", 0, "The Reds"},
            {type, "lower", "The REDS", "", 0, type == grammar_german ? "The reds" : "the reds"},
        };
        expect_cases(cases, std::size(cases));
    }
}

TEST_F(NameGrammar, French)
{
    // Stadium markers depend on how the name begins: "les Alpes" becomes "aux Alpes", "le Mans"
    // becomes "au Mans", names starting with Stade or Parc gain "au", and Wembley gets the plain
    // preposition. In the contraction rows the order of patterns beats the position in the text:
    // "de Le" near the end is replaced, so the "le" at the start stays.
    const GRAMMAR_CASE cases[] = {
        {4, "de la", "Italie", "", 0, "d'Italie"},
        {4, "de la", "Yougoslavie", "", 0, "d'Yougoslavie"},
        {4, "de la", "France", "", 0, "de France"},
        // A name with a gender of its own keeps the marker for the gender table.
        {4, "de la", "France", "", 1, "de laFrance"},
        {4, "\xE9quipe de", "Italie", "", 0, "\xE9quipe d'Italie"},
        {4, "Equipe de", "France", "", 0, "Equipe de France"},
        {4, "Equipe de", "France", "", 2, "Equipe deFrance"},
        {4, "STAD", "les Alpes", "", 0, "aux Alpes"},
        {4, "STAD", "Les Alpes", "", 0, "Aux Alpes"},
        {4, "\xE0 Stadium", "le Mans", "", 0, "au Mans"},
        {4, "STAD", "Le Mans", "", 0, "Au Mans"},
        {4, "STAD", "Stade de France", "", 0, "au Stade de France"},
        {4, "STAD", "Parc des Princes", "", 0, "au Parc des Princes"},
        {4, "STAD", "Wembley", "", 0, "\xE0 Wembley"},
        {4, "La position", "attaquant", "", 0, "L'attaquant"},
        {4, "La position", "Attaquant", "", 0, "Le Attaquant"},
        {4, "la position", "gardien", "", 0, "le gardien"},
        {4, "de month", "Avril", "", 0, "d'avril"},
        {4, "de month", "Mai", "", 0, "de mai"},
        {4, "match de", "Amical Lyon", "", 0, "match Amical Lyon"},
        {4, "match de", "Coupe", "", 0, "match de Coupe"},
        {4, "other", "Lyon", "s", 0, "Lyon"},
        // One contraction only: the first pattern in the order de le, de Le, a le, a Le.
        {4, "", "Coupe de le Ligue de le Nord", "", 0, "Coupe du Ligue de le Nord"},
        {4, "", "\xE0 le Stade de Le Nord", "", 0, "\xE0 le Stade du Nord"},
        {4, "", "\xE0 Le Parc", "", 0, "au Parc"},
    };
    expect_cases(cases, std::size(cases));
}

TEST_F(NameGrammar, GermanItalianDanishSpanishAndOthers)
{
    // Some literals are split in two because a hex escape takes in every hex digit that follows:
    // without the split, the e of "enverteidiger" would become part of the character code. German
    // adds its s only with code 100, and not after a final s, so Hans stays Hans and Peter becomes
    // Peters. With code 0 the marker is simply appended, giving "Hanss". Types 3 and 255 join both
    // markers to the name unchanged, while 1, 8 and 10 drop them.
    const GRAMMAR_CASE cases[] = {
        // Key 4 of the descriptions becomes its form 1, capitalised; the bytes are 1252.
        {5, "", "kreativer St\xFCrmer", "", 0, "Kreativen St\xFCrmer"},
        {5, "ein", "schneller Au\xDF" "enverteidiger", "", 0, "Schnellen Au\xDF" "enverteidiger"},
        {5, "", "unbekannt", "", 0, "Unbekannt"},
        {5, "", "Hans", "s", 100, "Hans"},
        {5, "", "Peter", "s", 100, "Peters"},
        {5, "", "Hans", "s", 0, "Hanss"},
        {5, "", "Peter", "S", 0, "PeterS"},
        {5, "", "Peter", "x", 100, "Peter"},
        {6, "il", "3", "partita (ban)", 2, "3 partite"},
        {6, "", "1", "partita (ban)", 1, "1 partita"},
        {6, "", "Roma", "s", 0, "Roma"},
        {2, "", "Br\xF8ndby", "s", 0, "Br\xF8ndbys"},
        {3, "de", "Ajax", "s", 0, "deAjaxs"},
        {255, "an", "Ajax", "s", 0, "anAjaxs"},
        {1, "an", "Betis", "s", 0, "Betis"},
        {8, "an", "Benfica", "s", 0, "Benfica"},
        {10, "an", "Seoul", "s", 0, "Seoul"},
    };
    expect_cases(cases, std::size(cases));
}

TEST_F(NameGrammar, Norwegian)
{
    // The s belongs to the club name, so a trailing squad part is stepped over: "Viking U21 Tropp"
    // becomes "Vikings U21 Tropp". "Moss Reservelag" stays as it is because Moss already ends in
    // s. The "ens" ending needs a name that ends in Cup with something before it, so " Cup" alone
    // and "Cupfinale" are unchanged.
    const GRAMMAR_CASE cases[] = {
        {7, "En", "lag", "", 0, "En lag"},
        {7, "En", "lag", "", 1, "Et lag"},
        {7, "en", "lag", "", 1, "et lag"},
        {7, "En_lower", "Keeper", "", 0, "En keeper"},
        {7, "en_lower", "KEEPER", "", 3, "et keeper"},
        {7, "the 3", "keeper", "", 0, "keeperen"},
        {7, "upper_the 3", "keeper", "", 0, "Keeperen"},
        {7, "the 1", "d\xF8" "delig spiss", "", 0, "d\xF8" "delig spiss"},
        {7, "the 2", "rask back", "", 0, "hurtige back"},
        {7, "upper_the 1", "ukjent", "", 0, "Ukjent"},
        {7, "other", "keeper", "", 0, "keeper"},
        {7, "", "Norway Cup", "ens", 0, "Norway Cupens"},
        {7, "", " Cup", "ens", 0, " Cup"},
        {7, "", "Cupfinale", "ens", 0, "Cupfinale"},
        {7, "", "Brann", "s", 0, "Branns"},
        {7, "", "Brann", "S", 0, "BrannS"},
        {7, "", "Brann 'B'", "s", 0, "Branns 'B'"},
        {7, "", "Viking U21 Tropp", "s", 0, "Vikings U21 Tropp"},
        {7, "", "Moss", "s", 0, "Moss"},
        {7, "", "Moss Reservelag", "s", 0, "Moss Reservelag"},
        {7, "", "Lillestr\xF8m", "s", 0, "Lillestr\xF8ms"},
        {7, "", "", "s", 0, ""},
        {7, "", "Brann", "x", 0, "Brann"},
    };
    expect_cases(cases, std::size(cases));
}

TEST_F(NameGrammar, Swedish)
{
    // Works like the Norwegian table with its own word forms. One difference is that "upper_the 3"
    // leaves an unmatched word in lower case, where Norwegian "upper_the 1" still turns "ukjent"
    // into "Ukjent".
    const GRAMMAR_CASE cases[] = {
        {9, "the 2", "m\xE5lvakt", "", 0, "m\xE5lvakten"},
        {9, "upper_the 1", "giftig anfallare", "", 0, "Giftige anfallare"},
        {9, "the 3", "m\xE5lvakt", "", 0, "m\xE5lvakt"},
        {9, "upper_the 3", "m\xE5lvakt", "", 0, "m\xE5lvakt"},
        {9, "en", "lag", "", 0, "lag"},
        {9, "", "AIK", "en", 0, "AIKen"},
        {9, "", "AIK B", "s", 0, "AIKs B"},
        {9, "", "IFK G\xF6teborg U-21 trupp", "s", 0, "IFK G\xF6teborgs U-21 trupp"},
        {9, "", "Malm\xF6 FF", "s", 0, "Malm\xF6 FFs"},
        {9, "", "Djurg\xE5rdens IF", "s", 0, "Djurg\xE5rdens IFs"},
        {9, "", "Hammarby", "x", 0, "Hammarby"},
    };
    expect_cases(cases, std::size(cases));
}

using GenderedGrammar = LANGUAGE_FILE_FIXTURE;

TEST_F(GenderedGrammar, TheGenderTableReplacesTheMarkers)
{
    // An assertion rather than an expectation, since the rows with codes 1 and 2 mean nothing
    // without the table. Each GENDERINFO entry ties a code and a marker to its replacement text,
    // and "<blank>" removes the marker.
    ASSERT_TRUE(load_language("French", "GENDERS: 3\n"
                                        "BASESTRINGS: 2\n"
                                        "GENDERINFO: 1, x, \"de la\", \"de la \", \"\"\n"
                                        "GENDERINFO: 1, x, \"s\", \"\", \"<blank>\"\n"
                                        "GENDERINFO: 2, x, \"de la\", \"du \", \"\"\n"
                                        "GENDERINFO: 2, x, \"an\", \"<blank>\", \"\"\n"));

    // Entries are matched by code and marker, whatever grammar type is selected, so they also act
    // on type 0. In the Ashford row code 2 blanks "an" but has no entry for "s", so the English
    // rule still adds 's. With code 1 the "s" is blanked, and Thornes gets no apostrophe.
    const GRAMMAR_CASE cases[] = {
        {4, "de la", "France", "", 1, "de la France"},
        {4, "de la", "le Portugal", "", 2, "du le Portugal"},
        // Code 0 has no entries: the language's own rules decide.
        {4, "de la", "Italie", "", 0, "d'Italie"},
        {0, "an", "Ashford", "s", 2, "Ashford's"},
        {0, "", "Thornes", "s", 1, "Thornes"},
    };
    expect_cases(cases, std::size(cases));
}

} // namespace
