/*
 * Checks what a POSITION_MASK says about a set of position and side flags: its printed text, the
 * noun used in news, whether two masks match, and its sort code. The printed forms add to the
 * caller's text and depend on the format alone. The nouns replace that text and depend on the
 * current language, which the tests set through a small world built around a database.
 */
#include "database/persons/position_mask.h"

#include "database/clubs/reference_records.h"
#include "database/database.h"
#include "database/database_table.h"
#include "foundation/property_list.h"
#include "text_helpers.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace position_flags;

std::string text(uint16_t flags, const char *format, const char *before = "")
{
    RAW_STRING output(before);
    // The forms tested through this helper return 0; "lowercase", which returns a grammar code, is
    // called directly by its own test.
    EXPECT_EQ(POSITION_MASK(flags).get_text(output, format), 0) << format;
    return text_of(output);
}

// A world whose current language has the id, none for -1.
class NEWS_LANGUAGE
{
public:
    explicit NEWS_LANGUAGE(int32_t id)
    {
        // An id below zero leaves the database without a language, and the nouns are then expected
        // in English with code 0.
        if (id < 0)
            return;
        LANGUAGE *language = new LANGUAGE;
        language->set_unique_id(id);
        database.get_table(table_ids::languages)->set_record(language, 0, true);
        database.set_current_language(language);
    }

    // position_noun is given no database, so the current language reaches it through state outside
    // its arguments. Each test keeps a named world in scope while it asks for nouns.
    DATABASE database;
};

} // namespace

TEST(PositionMask, PrintsPositionsAndSidesInEachForm)
{
    const uint16_t full_backs = defender | defensive_midfielder | right | left;
    // A null or empty format gives the long form. Neighbouring positions share a word: in the
    // short form attacker alone is S, with attacking midfielder F, and with midfielder as well
    // AM/F. Defensive midfielder hides the midfielders beside it, and goalkeeper hides defender,
    // leaving GK C.
    const struct
    {
        uint16_t flags;
        const char *format;
        const char *before;
        const char *text;
    } cases[] = {
        {full_backs, "short", "", "D/DM RL"},
        {full_backs, "long", "", "Defender/Defensive Midfielder (Right/Left)"},
        {full_backs, "", "", "Defender/Defensive Midfielder (Right/Left)"},
        {full_backs, nullptr, "", "Defender/Defensive Midfielder (Right/Left)"},
        {full_backs, "medium", "", "Defender/Defensive Midfielder Right/Left"},
        {full_backs, "letters", "", "C A"},
        // "short" is looked for before "long".
        {full_backs, "long-short", "", "D/DM RL"},
        {defensive_midfielder | midfielder | attacking_midfielder, "short", "", "DM"},
        {midfielder | attacking_midfielder | attacker, "short", "", "AM/F"},
        {attacking_midfielder | attacker, "short", "", "F"},
        {attacking_midfielder, "short", "", "AM"},
        {attacker, "short", "", "S"},
        {attacker | right, "long", "", "Forward (Right)"},
        {attacker | free_role, "letters", "", "G"},
        {goalkeeper | defender | any_centre, "short", "", "GK C"},
        {sweeper | defender | centre, "medium", "", "Sweeper/Defender Centre"},
        {defender | right | left | centre, "letters", "", "C A"},
        // A caller's text is continued after "/", and takes no letter.
        {defender, "short", "Keeper", "Keeper/D"},
        {defender | centre, "letters", "x", "x C"},
        {0, "short", "", ""},
        {0, "long", "kept", "kept"},
        {0, "letters", "", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(text(c.flags, c.format, c.before), c.text) << std::hex << c.flags << " " << (c.format ? c.format : "null");

    const POSITION_MASK mask(defender);
    EXPECT_STREQ(mask.get_type_name(), "position");
    PROPERTY_LIST properties;
    EXPECT_FALSE(mask.get_link_properties(properties, 0));
}

TEST(PositionMask, LowercaseGivesTheNewsNounAndItsGrammarCode)
{
    NEWS_LANGUAGE italian(15);
    // The starting text must vanish, since this form replaces the output where the others continue
    // it. The same string is used again below, so "winger" has to give way to "player" too.
    RAW_STRING output("replaced");
    EXPECT_EQ(POSITION_MASK(attacking_midfielder | left | right).get_text(output, "lowercase"), 4);
    EXPECT_EQ(text_of(output), "winger");
    EXPECT_EQ(POSITION_MASK(0).get_text(output, "lowercase"), 1);
    EXPECT_EQ(text_of(output), "player");
}

TEST(PositionMask, NewsNounsByLanguage)
{
    struct CODES
    {
        // Only these three languages have grammar codes here; the loop below expects 0 for the
        // others.
        uint8_t french, italian, spanish;
    };
    const CODES plain = {2, 1, 1};
    const CODES full_back = {5, 1, 1};
    // Forwards share these codes with wingers. Full backs differ from the plain set only in
    // French, 5 instead of 2.
    const CODES winger = {5, 4, 1};
    // Sides choose the noun as much as positions do. A defender in the centre is a central
    // defender, on the left a full back, and with centre and right just a defender. An attacking
    // midfielder with no side at all is a right winger, and an attacker without the centre is only
    // a player. Three positions can still give forward, but the row with four gives utility
    // player.
    const struct
    {
        uint16_t flags;
        const char *english;
        // Each accented letter is one byte, written as a hex escape. Such an escape swallows every
        // hex digit after it, so a word with a to f in the next place would need its literal
        // split.
        const char *swedish;
        CODES codes;
    } cases[] = {
        {goalkeeper | centre, "goalkeeper", "m\xE5lvakten", plain},
        {sweeper, "sweeper", "liberon", plain},
        {defender | centre, "central defender", "mittbacken", plain},
        {defender | centre | right, "defender", "f\xF6rsvararen", plain},
        {defender | left, "full back", "ytterbacken", full_back},
        {defensive_midfielder | right, "attacking full back", "offensive ytterbacken", full_back},
        {defensive_midfielder | centre, "defensive midfielder", "defensive mittf\xE4ltaren", plain},
        // The defender's word stands: a defensive midfielder on a flank behind him has none.
        {defender | defensive_midfielder | right, "full back", "ytterbacken", full_back},
        {midfielder | attacking_midfielder, "midfielder", "mittf\xE4ltaren", plain},
        {attacking_midfielder | centre, "attacking midfielder", "offensive mittf\xE4ltaren", plain},
        {attacking_midfielder | left | right, "winger", "yttern", winger},
        {attacking_midfielder | left, "left winger", "v\xE4nsteryttern", winger},
        {attacking_midfielder, "right winger", "h\xF6geryttern", winger},
        {attacker | centre, "forward", "anfallaren", winger},
        {defender | midfielder | attacker | centre, "forward", "anfallaren", winger},
        {attacker | right, "player", "spelaren", plain},
        {sweeper | defender | defensive_midfielder | midfielder | centre, "utility player", "hj\xE4lpgumman", plain},
        {0, "player", "spelaren", plain},
    };
    // These are the unique ids the nouns go by. German has no words or codes of its own here: it
    // shares the English nouns and code 0, like the world without a language.
    const int32_t english = -1, german = 11, french = 10, italian = 15, spanish = 24, swedish = 30;
    for (const int32_t language : {english, german, french, italian, spanish, swedish}) {
        NEWS_LANGUAGE world(language);
        for (const auto &c : cases) {
            RAW_STRING noun("earlier");
            const uint8_t code = position_noun(c.flags, noun);
            EXPECT_EQ(text_of(noun), language == swedish ? c.swedish : c.english)
                << language << " " << std::hex << c.flags;
            const uint8_t expected = language == french    ? c.codes.french
                                     : language == italian ? c.codes.italian
                                     : language == spanish ? c.codes.spanish
                                                           : 0;
            EXPECT_EQ(code, expected) << language << " " << std::hex << c.flags;
        }
    }
}

TEST(PositionMask, MatchesNeedAGoalkeeperEachOrASharedSideAndPosition)
{
    // Two goalkeepers match without a shared side. Others need both: right and left defenders
    // share only the position, a defender and a midfielder on the right only the side, and neither
    // pair matches.
    const struct
    {
        uint16_t a, b;
        bool matches;
    } cases[] = {
        {goalkeeper, goalkeeper | centre, true},
        {goalkeeper | centre, defender | centre, false},
        {defender | right, defender | left, false},
        {defender | right, midfielder | right, false},
        {defender | midfielder | right, midfielder | right | left, true},
        {0, 0, false},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(POSITION_MASK(c.a).matches(POSITION_MASK(c.b)), c.matches) << std::hex << c.a << " " << c.b;
        // The question is asked both ways round because the answer must not depend on which mask
        // is the caller.
        EXPECT_EQ(POSITION_MASK(c.b).matches(POSITION_MASK(c.a)), c.matches) << std::hex << c.a << " " << c.b;
    }
}

TEST(PositionMask, SortCodesGoFromTheGoalBackwardsThenBySide)
{
    // Tens stand for the position and units for the side, the lowest winning when several are set.
    // Defender with left and right is 30 + 1 = 31, with right alone 32; attacking midfielder with
    // attacker and centre is 60 + 4 = 64. Free role adds no tens, so with right it gives 2, and an
    // empty mask shares 0 with a goalkeeper who has no side.
    const struct
    {
        uint16_t flags;
        int32_t code;
    } cases[] = {
        {goalkeeper | defender, 0},
        {goalkeeper | centre, 4},
        {sweeper | defender, 10},
        {sweeper | left, 11},
        {defender | right, 32},
        {defender | left | right, 31},
        {defensive_midfielder | centre_second | centre, 43},
        {midfielder | central_defender, 54},
        {attacking_midfielder | centre_third, 65},
        {attacking_midfielder | attacker | centre, 64},
        {attacker, 70},
        {free_role | right, 2},
        {0, 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(position_sort_code(c.flags), c.code) << std::hex << c.flags;
}
