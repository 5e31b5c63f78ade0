// A player's descriptive phrase: the phrase each combination of flags reads as, the class
// it gives the languages that inflect, and the flags judged from a player's ratings, age
// and caps.
#include "news/player_description.h"

#include "competitions/actual_comp.h"
#include "competitions/player_stats_info.h"
#include "database/clubs/reference_records.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/actual_persons.h"
#include "database/persons/playing_data.h"
#include "foundation/qv_date.h"
#include "foundation/raw_string.h"
#include "managers/media_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using namespace description_flags;

// Works on a copy because strip_link_markup changes the object it is called on, and the caller's
// text is const.
std::string shown(const RAW_STRING &text)
{
    RAW_STRING copy(text);
    copy.strip_link_markup();
    return copy.get_text();
}

// get_text does two jobs in one call: it fills the text and returns the phrase's class. The class
// is passed on only when the caller gives a pointer for it.
std::string phrase_of(const PLAYER_DESCRIPTION &description, uint8_t *text_class = nullptr)
{
    RAW_STRING text;
    const uint8_t answer = description.get_text(text, "");
    if (text_class)
        *text_class = answer;
    return shown(text);
}

// Word A chosen from 0-3 so that the 64-bit value leaves the remainder.
PLAYER_DESCRIPTION with_remainder(uint32_t word_b, uint64_t divisor, uint64_t remainder)
{
    // Word B is fixed in the high half, so each step of A moves the remainder on by one and a
    // match comes within the first divisor tries. For divisor 4 the high half adds nothing, so
    // remainder 3 gives A = 3. For divisor 3 it adds word B's own remainder, as 2^32 leaves 1. The
    // remainder must be below the divisor, or the loop never ends.
    for (uint32_t a = 0;; ++a)
        if (((static_cast<uint64_t>(word_b) << 32 | a) % divisor) == remainder)
            return PLAYER_DESCRIPTION(a, word_b);
}

// The least competition a star description can name: the empty create_first_stages builds no
// stages, and the phrase takes only the short name from it.
class CUP : public ACTUAL_COMP
{
public:
    explicit CUP(int32_t id) : ACTUAL_COMP(id, comp_types::top_league, 0) {}
    void create_first_stages(bool) override {}
};

class PlayerDescription : public testing::Test
{
protected:
    // Runs before each test, on a database of its own. Phrases and their classes depend on the
    // current language, and ages are judged against the current date in 2002, so both are set
    // before any description is made.
    void SetUp() override
    {
        language = new LANGUAGE;
        language->set_unique_id(8);
        database.get_table(table_ids::languages)->add_record(language);
        database.set_current_language(language);
        QV_DATE today;
        today.set_date_and_time(0, 1, 6, 2002, 0);
        database.set_current_date(today);
    }

    DATABASE database;
    // Kept so that a test can change the id of the record that is already the current language,
    // without adding a second one.
    LANGUAGE *language = nullptr;
};

// The rows also fix which flag wins. A goalkeeper keeps "experienced" but drops veteran and
// international, central_defender beats full_back, youngster beats international, and star beats
// the position.
TEST_F(PlayerDescription, EachCombinationOfFlagsReadsAsItsPhrase)
{
    const struct
    {
        // In this table goalkeeper and full_back go in word A and the other flags in word B.
        uint32_t word_a;
        uint32_t word_b;
        const char *phrase;
    } cases[] = {
        {0, 0, "player"},
        {goalkeeper, experienced, "experienced goalkeeper"},
        {goalkeeper, veteran | international, "goalkeeper"},
        {0, attacker | pacy | poacher | scorer, "deadly attacker"},
        {0, attacker | poacher | scorer, "goalpoacher"},
        {0, attacker | mobile | hard_worker | strong, "dynamic forward"},
        {0, attacker | pacy | strong, "powerhouse forward"},
        {0, attacker | technical | passer, "creative forward"},
        {0, attacker, "striker"},
        {0, central_midfielder | scorer, "free-scoring midfielder"},
        {0, holding_midfielder | scorer | passer | ball_winner, "inspirational midfielder"},
        {0, attacking_midfielder | passer | central, "playmaker"},
        {0, central_midfielder | mobile | hard_worker | stamina, "dynamic midfielder"},
        {0, central_midfielder, "midfielder"},
        {full_back, pacy | exciting, "pacy full-back"},
        {full_back, exciting, "exciting full-back"},
        {full_back, central_defender | pacy, "pacy defender"},
        {0, central_defender | technical | passer, "cultured defender"},
        {0, central_defender | youngster, "defender"},
        // The central flag alone names no position.
        {0, central | experienced | international, "experienced international"},
        {0, veteran | international, "veteran international"},
        {0, youngster | international, "youngster"},
        {0, international, "international"},
        {0, veteran, "veteran player"},
        {0, experienced, "experienced player"},
        {0, star | attacker, "<%comp#1-short> star"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(phrase_of(PLAYER_DESCRIPTION(c.word_a, c.word_b)), c.phrase) << c.word_a << " " << c.word_b;

    // The two remainders of the whole 64-bit value choose among the scorers' phrases.
    EXPECT_EQ(phrase_of(with_remainder(attacker | pacy | scorer, 3, 1)), "pacy hitman");
    EXPECT_EQ(phrase_of(with_remainder(attacker | pacy | scorer, 3, 2)), "pacy goalscorer");
    // Remainders 0 and 2 share a phrase, so only remainder 1 of the three reads as "hitman".
    EXPECT_EQ(phrase_of(with_remainder(attacker | pacy | scorer, 3, 0)), "pacy goalscorer");
    EXPECT_EQ(phrase_of(with_remainder(attacker | scorer, 4, 1)), "hitman");
    EXPECT_EQ(phrase_of(with_remainder(attacker | scorer, 4, 3)), "prolific striker");

    // The star names the competition he shone in.
    CUP cup(99);
    // The description is given the cup's address, so the cup is declared first and outlives it.
    cup.set_short_name(RAW_STRING("Ardenian Cup"));
    PLAYER_DESCRIPTION starred(0, star);
    starred.set_star_comp(&cup);
    EXPECT_EQ(phrase_of(starred), "Ardenian Cup star");
    // A copy keeps it; the stream form never carries it.
    EXPECT_EQ(phrase_of(PLAYER_DESCRIPTION(starred)), "Ardenian Cup star");
    // get_flags holds just the two words, so a description rebuilt from it has no competition and
    // the placeholder stays in the phrase.
    EXPECT_EQ(phrase_of(PLAYER_DESCRIPTION(starred.get_flags())), "<%comp#1-short> star");
}

TEST_F(PlayerDescription, TheStreamFormIsWordALowAndWordBHigh)
{
    // The two words differ, so swapping the halves on writing or reading would fail the checks.
    const PLAYER_DESCRIPTION description(0x01000002u, 0x40000040u);
    EXPECT_EQ(description.get_flags(), 0x4000004001000002ull);
    const PLAYER_DESCRIPTION read(description.get_flags());
    EXPECT_EQ(read.get_word_a(), 0x01000002u);
    EXPECT_EQ(read.get_word_b(), 0x40000040u);
    EXPECT_EQ(read.get_star_comp(), nullptr);
}

// The same goalpoacher flags give class 0, 1 or 4 as the language's id is 8, 24 or 15. The id is
// changed between calls, so it has to be read when the text is made.
TEST_F(PlayerDescription, TheClassFollowsTheLanguage)
{
    const struct
    {
        int32_t language;
        uint32_t word_b;
        uint8_t text_class;
    } cases[] = {
        {8, attacker | poacher | scorer, 0},
        {24, attacker | poacher | scorer, 1},
        {15, attacker | poacher | scorer, 4},
        {15, attacker, 0},
        {24, attacker, 1},
        // A midfield scorer is class 0 whatever the language.
        {24, central_midfielder | scorer, 0},
        {15, central_midfielder | scorer, 0},
        {15, full_back, 0},
        {15, central_defender | pacy, 1},
    };
    for (const auto &c : cases) {
        language->set_unique_id(c.language);
        // No row expects 255, so a class that was never written would fail.
        uint8_t text_class = 255;
        phrase_of(PLAYER_DESCRIPTION(0, c.word_b), &text_class);
        EXPECT_EQ(text_class, c.text_class) << c.language << " " << c.word_b;
    }
    // Set again so that this check does not rest on the table's last row. In this language
    // "goalpoacher" is class 4, "striker" 0 and "prolific striker" 3, so the class goes with the
    // phrase and not the position.
    language->set_unique_id(15);
    uint8_t text_class = 255;
    EXPECT_EQ(phrase_of(with_remainder(attacker | scorer, 4, 3), &text_class), "prolific striker");
    EXPECT_EQ(text_class, 3);
}

// A real player with playing data and empty statistics, every item 0 until set.
class DescribedPlayer : public PlayerDescription
{
protected:
    void SetUp() override
    {
        // The base set-up comes first, as the player and his data are added to its database with
        // the date and language in place.
        PlayerDescription::SetUp();
        player = new ACTUAL_PLAYER;
        player->set_unique_id(500);
        database.get_table(table_ids::persons)->add_record(player);
        data = new PLAYING_DATA;
        data->set_unique_id(501);
        database.get_table(table_ids::playing_data)->add_record(data);
        player->set_playing_data(data);
        // The attributes kept relative to his ability (0) show as 1 at the lowest.
        for (int32_t item = 12; item <= 36; ++item)
            data->set_item(item, -125);
        stats = std::make_unique<PLAYER_STATS_INFO>(player);
        // A plain pointer into the object that stats owns.
        player->statistics_entry = stats.get();
    }
    // stats is destroyed before the base class's database, which still holds the player, so the
    // pointer is cleared first and never dangles.
    void TearDown() override { player->statistics_entry = nullptr; }

    // Only the year varies between cases, so the age follows from it: 1972 is thirty years before
    // the current date's year.
    void born(uint16_t year)
    {
        QV_SHORT_DATE birth;
        birth.set_date(1, 0, year, 0);
        player->set_date_of_birth(birth);
    }
    std::string described()
    {
        // Every bit starts set, so a flag that describe_player failed to clear would show in the
        // phrase. A MEDIA_MANAGER must exist when this is called, or both words become 0 and the
        // phrase is just "player".
        PLAYER_DESCRIPTION description(0xffffffffu, 0xffffffffu);
        description.describe_player(player, nullptr);
        return phrase_of(description);
    }

    ACTUAL_PLAYER *player = nullptr;
    PLAYING_DATA *data = nullptr;
    std::unique_ptr<PLAYER_STATS_INFO> stats;
};

TEST_F(DescribedPlayer, AgeCapsAndTheKeepersRatingDecide)
{
    // Not passed to anything, yet needed: describe_player gives no flags unless one exists.
    MEDIA_MANAGER media;
    const struct
    {
        bool keeper;
        uint16_t born;
        // Eleven caps make an international and ten do not. Caps alone are not enough: the man
        // born in 1976 has 40 and still reads as "player".
        uint8_t caps;
        const char *phrase;
    } cases[] = {
        {false, 1972, 11, "experienced international"},
        {false, 1972, 10, "experienced player"},
        {false, 1967, 11, "veteran international"},
        {false, 1980, 40, "youngster"},
        {false, 1976, 40, "player"},
        {true, 1966, 40, "experienced goalkeeper"},
        {true, 1962, 40, "goalkeeper"},
        {true, 1985, 0, "goalkeeper"},
    };
    for (const auto &c : cases) {
        // Item 0 is the goalkeeping rating. One player serves all the rows, so each row sets
        // rating, birth and caps afresh.
        data->set_item(0, c.keeper ? 20 : 1);
        born(c.born);
        player->set_international_caps(c.caps);
        EXPECT_EQ(described(), c.phrase) << c.born << " " << int(c.caps);
    }
}

TEST_F(DescribedPlayer, WithoutTheMediaOrARealPlayersDataBothWordsAre0)
{
    // With a media manager these values would read as "experienced international", so the 0 below
    // comes from its absence alone.
    born(1972);
    player->set_international_caps(11);
    // Each case starts from words of 1, so a result of 0 shows that the call cleared them and did
    // not just return early.
    PLAYER_DESCRIPTION description(1, 1);
    // No media.
    description.describe_player(player, nullptr);
    EXPECT_EQ(description.get_flags(), 0u);

    // Created only now, because the case above has to run without one. From here on each case
    // lacks one other thing.
    MEDIA_MANAGER media;
    description = PLAYER_DESCRIPTION(1, 1);
    description.describe_player(nullptr, nullptr);
    EXPECT_EQ(description.get_flags(), 0u);
    ACTUAL_NON_PLAYER staff;
    description = PLAYER_DESCRIPTION(1, 1);
    description.describe_player(&staff, nullptr);
    EXPECT_EQ(description.get_flags(), 0u);
    description = PLAYER_DESCRIPTION(1, 1);
    description.describe_player_weaknesses(&staff, nullptr);
    EXPECT_EQ(description.get_flags(), 0u);
    player->statistics_entry = nullptr;
    description = PLAYER_DESCRIPTION(1, 1);
    description.describe_player(player, nullptr);
    EXPECT_EQ(description.get_flags(), 0u);
    // Put back so that the last case lacks nothing but the playing data.
    player->statistics_entry = stats.get();
    player->set_playing_data(nullptr);
    description = PLAYER_DESCRIPTION(1, 1);
    description.describe_player(player, nullptr);
    EXPECT_EQ(description.get_flags(), 0u);
}

// No MEDIA_MANAGER is made here and flags are still expected, so describe_player_weaknesses works
// without one, unlike describe_player.
TEST_F(DescribedPlayer, WeaknessesLeaveTheKeeperAndCentralFlagsOutAndUseWordA)
{
    // A keeper and full-back, rated 20 at the centre too, with every attribute at 0: he
    // never settles (Consistency below 3 at worst) and never moves (Movement 6 or less).
    for (const int32_t item : {0, 2, 9, 11})
        data->set_item(item, 20);
    // Bits 3 and 12 may differ from run to run, so they are masked out before comparing. Several
    // runs check that the other bits stay the same.
    constexpr uint32_t drawn = (1u << 3) | (1u << 12);
    for (int32_t run = 0; run < 5; ++run) {
        PLAYER_DESCRIPTION description(0xffffffffu, 0xffffffffu);
        description.describe_player_weaknesses(player, nullptr);
        // An exact match on the remaining bits, so goalkeeper must be clear although item 0 is 20.
        EXPECT_EQ(description.get_word_a() & ~drawn, full_back | (1u << 17) | (1u << 22));
        // Only central_defender may be set, so the bits that word B started with must all have
        // been cleared.
        EXPECT_EQ(description.get_word_b(), central_defender);
    }
}

} // namespace
