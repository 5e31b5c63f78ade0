// The bookmakers' title prices of a league's teams, the season and match price texts and
// the season predictions.
#include "comp_fixture.h"

#include "competitions/comp_stats.h"
#include "competitions/stage.h"
#include "database/clubs/nation.h"
#include "database/clubs/team.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/human_non_player.h"
#include "foundation/raw_string.h"
#include "news/kinds/comp_odds_news.h"
#include "news/news.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Keeps the odds lists it was handed.
class RECORDING_NEWS : public NEWS
{
public:
    // Copies the figures and the list out of the item, so a test can look at them after the
    // sending is over. Other kinds of news are turned down with false.
    bool send_news_to_team(NEWS_ITEM &item, TEAM_BASE *team) override
    {
        const auto *odds = dynamic_cast<const COMP_ODDS_NEWS *>(&item);
        if (!odds)
            return false;
        RAW_STRING price;
        SENT sent{team, odds->position, odds->odds, odds->prediction, get_season_odds_text(odds->odds, price), {}};
        for (int32_t i = 0; i < odds->entries.get_count(); ++i)
            sent.list.push_back(odds->entries.get(i));
        items.push_back(sent);
        return true;
    }

    // Used above before it is declared, which works because member function bodies are compiled
    // once the class is complete.
    struct SENT
    {
        TEAM_BASE *team;
        int32_t rank;
        float odds;
        uint16_t prediction;
        uint8_t price_code;
        std::vector<_odds_structure> list;
    };
    std::vector<SENT> items;
};

// Place counts for the prediction flags.
class PLACES : public STAGE_SETTINGS
{
public:
    PLACES(uint8_t up, uint8_t down) : up(up), down(down) {}
    // Leaves the caller's date as it was; the flags under test need the place counts alone.
    void get_start_date(QV_SHORT_DATE &out) const override {}
    void get_end_date(QV_SHORT_DATE &out) const override {}
    uint8_t get_promotion_places() const override { return up; }
    uint8_t get_relegation_places() const override { return down; }
    void list_schedule_entries(COMP_SCHEDULE_DATE_LIST &list, ACTUAL_COMP *comp, STAGE_NAME *parent_name,
                               bool flag) override
    {
    }

    // Not const, so a test can change the counts while a stage already points at these settings.
    uint8_t up;
    uint8_t down;
};

// A league of n teams that can all still finish first, each of the given strength; the
// first is a national side with a human manager, so the news carries the whole list.
struct ODDS_WORLD
{
    // Declared first and so destroyed last: the tables are still there while the other members go.
    DATABASE database;
    NATION *nation = new NATION;
    TEST_COMP *comp = new TEST_COMP(-1, comp_types::top_league, 1);
    std::vector<TEAM *> teams;
    HUMAN_NON_PLAYER human;
    // The competition's own, as the odds news asks the competition for them.
    COMP_STATS *stats = nullptr;

    explicit ODDS_WORLD(int32_t n, int16_t strength = 1000, int16_t comp_level = 20)
    {
        database.get_table(table_ids::nations)->add_record(nation);
        database.get_table(table_ids::competitions)->add_record(comp);
        comp->set_reputation_level(comp_level);
        human.client_id = HUMAN_NON_PLAYER::local_client;
        stats = comp->setup_comp_stats();
        for (int32_t i = 0; i < n; ++i) {
            TEAM *team = new TEAM;
            // The reputation becomes the strength of the team's stats entry, 1000 unless a test
            // asks for another.
            team->set_reputation(strength);
            database.get_table(table_ids::teams)->add_record(team);
            teams.push_back(team);
            // Best possible place 0 means the team can still finish first, which it needs to be
            // priced.
            stats->set_team_position(stats->add_team_stats(team), position_kinds::best_possible, 0);
        }
        // A world of no teams is built below, so teams[0] may not be touched without this check.
        if (n > 0) {
            teams[0]->set_national(true);
            teams[0]->set_owner(nation);
            nation->get_teams().add(teams[0]);
            teams[0]->set_manager(&human);
        }
    }

    ~ODDS_WORLD()
    {
        // The human is a member and dies before the database, so the team has to let go of him
        // here.
        if (!teams.empty())
            teams[0]->set_manager(nullptr);
        stats->clear();
    }
};

} // namespace

TEST(CompOdds, ThePriceMovesWithTheLeaguesSize)
{
    const struct
    {
        int32_t n;
        int16_t comp_level;
        // Equal sides start at 1.0. With 20 teams at level 0, the part above 0.7 is 0.3, the
        // damping is 0.6, so 0.18 comes off and 0.82 is left. At 10 teams the price is 0.5, below
        // 0.7, and there is nothing to damp.
        float odds;
    } cases[] = {
        {10, 20, 0.5f},  // (15 - 10) x 0.1 off
        {30, 20, 1.04f}, // (30 - 26) x 0.01 on, no damping in the strongest league
        {20, 0, 0.82f},  // damping (20 - 0 - 0) x 0.03 of the part above 0.7
        {20, 10, 0.91f}, // r = 10: half the damping
    };
    for (const auto &c : cases) {
        ODDS_WORLD world(c.n, 1000, c.comp_level);
        RECORDING_NEWS news;
        ASSERT_TRUE(world.stats->compute_odds()) << c.n;
        ASSERT_EQ(news.items.size(), 1u);
        ASSERT_EQ(news.items[0].list.size(), size_t(c.n));
        // Equal strengths must give equal prices, so one expected figure serves for the whole
        // list.
        for (const _odds_structure &entry : news.items[0].list)
            EXPECT_NEAR(entry.odds, c.odds, 0.0001f) << c.n << " " << c.comp_level;
        // The human's team keeps its place among equals: the first quarter, and its price band.
        EXPECT_EQ(news.items[0].team, world.teams[0]);
        EXPECT_EQ(news.items[0].rank, 0);
        EXPECT_EQ(news.items[0].prediction, prediction_flags::first_quarter);
        RAW_STRING price;
        EXPECT_EQ(news.items[0].price_code, get_season_odds_text(news.items[0].odds, price));
    }

    {
        // Without the news process the prices go nowhere.
        ODDS_WORLD silent(5);
        EXPECT_FALSE(silent.stats->compute_odds());
    }
    // Made after the block above on purpose, since that one needs a moment without a news process.
    RECORDING_NEWS news;
    // The table above still prices a league of 30, so 31 tests the first size refused; 0 tests the
    // empty league.
    for (const int32_t n : {31, 0}) {
        ODDS_WORLD world(n);
        EXPECT_FALSE(world.stats->compute_odds()) << n;
    }
    EXPECT_TRUE(news.items.empty());
}

TEST(CompOdds, OnlyContendersWithAStrengthArePriced)
{
    ODDS_WORLD world(4);
    RECORDING_NEWS news;
    // Strength 0 takes the entry off the price list, but it still counts in the average as one of
    // the three contenders: 1000 + 0 + 2000 over 3.
    world.stats->get_entry(1)->strength = 0;
    world.stats->get_entry(2)->strength = 2000;
    world.stats->set_team_position(world.stats->get_entry(3), position_kinds::best_possible, 1);
    ASSERT_TRUE(world.stats->compute_odds());
    ASSERT_EQ(news.items.size(), 1u);
    const auto &list = news.items[0].list;
    // Average 3000 / 3: the stronger side has the shorter price and comes first.
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].team, world.teams[2]);
    // The average over the strength is 1000 / 2000 = 0.5, and (15 - 4) x 0.1 = 1.1 comes off for
    // the size. The size is that of the full league of 4, though just two teams are priced.
    EXPECT_NEAR(list[0].odds, 0.5f - 1.1f, 0.0001f);
    EXPECT_EQ(list[1].team, world.teams[0]);
    // The rank is the place in the sorted price list, so the human's team stands second, behind
    // the stronger side.
    EXPECT_EQ(news.items[0].rank, 1);

    // None able to finish first, or no news process: nothing is sent.
    for (int32_t i = 0; i < 4; ++i)
        world.stats->set_team_position(world.stats->get_entry(i), position_kinds::best_possible, 2);
    EXPECT_FALSE(world.stats->compute_odds());
    EXPECT_EQ(news.items.size(), 1u);
}

TEST(CompOdds, ANationalLeagueReckonsTheTeamsAnew)
{
    ODDS_WORLD world(20);
    // The nation is what sets off the new reckoning; the worlds above have none and keep the
    // strengths they were given.
    world.comp->set_nation(world.nation);
    // A different competition from the league, but of the same type and level, so last season's
    // place can be carried over directly.
    TEST_COMP *same = new TEST_COMP(-1, comp_types::top_league, 1);
    TEST_COMP *below = new TEST_COMP(-1, comp_types::lower_league, 2);
    TEST_COMP *above = new TEST_COMP(-1, comp_types::top_league, 0);
    for (TEST_COMP *other : {same, below, above})
        world.database.get_table(table_ids::competitions)->add_record(other);
    below->set_reputation_level(15);
    above->set_reputation_level(20);
    world.comp->set_reputation_level(18);
    world.teams[1]->set_last_division(same);
    world.teams[1]->set_last_position(4);
    world.teams[2]->set_last_division(below);
    world.teams[3]->set_last_division(above);
    world.teams[4]->set_last_division(below);
    // Replaces the 15 set above before anything is reckoned, so the gap to the league's 18 is 18
    // levels.
    below->set_reputation_level(0);
    RECORDING_NEWS news;
    ASSERT_TRUE(world.stats->compute_odds());
    // Without a manager or assistant half the reputation counts: 1000 + 100.
    EXPECT_EQ(world.stats->get_entry(1)->strength, 1100 + (20 - 4) * 200);
    // From below: place 20 / 2 less a difference of 18 levels, one place each, at least 2.
    EXPECT_EQ(world.stats->get_entry(4)->strength, 1100 + 2 * 200);
    // From above: 10 places and 2 more for the stronger league.
    EXPECT_EQ(world.stats->get_entry(3)->strength, 1100 + 12 * 200);
    // Without last season's division the strength stays.
    EXPECT_EQ(world.stats->get_entry(5)->strength, 1000);
}

TEST(CompOdds, ClosePricesKeepTheirListOrder)
{
    TEAM a, b, c;
    for (const bool reversed : {false, true}) {
        ODDS_LIST list;
        list.add({&c, 0.9f});
        // The two prices are 0.004 apart, which counts as equal. In the second pass a is the
        // dearer one and still stays ahead of b; a sort by the exact values would swap them.
        list.add({&a, reversed ? 1.238f : 1.234f});
        list.add({&b, reversed ? 1.234f : 1.238f});
        list.add({&c, 0.5f});
        list.sort(compare_odds);
        EXPECT_EQ(list.get(0).odds, 0.5f);
        EXPECT_EQ(list.get(1).odds, 0.9f);
        EXPECT_EQ(list.get(2).team, &a);
        EXPECT_EQ(list.get(3).team, &b);
    }
}

TEST(CompOdds, SeasonAndMatchPrices)
{
    // Zero and below have no price and give code 100. Above that the code climbs with the odds up
    // to 40, which is reached at 1.8 and still holds at 9.0.
    const struct { float odds; const char *text; uint8_t code; } season[] = {
        {0.0f, "-", 100}, {-1.0f, "-", 100}, {0.2f, "1-5", 1}, {0.25f, "1-4", 2}, {0.59f, "Evens", 7},
        {0.772f, "5-1", 18}, {1.19f, "150-1", 33}, {1.79f, "2000-1", 39}, {1.8f, "5000-1", 40}, {9.0f, "5000-1", 40},
    };
    for (const auto &c : season) {
        RAW_STRING text;
        EXPECT_EQ(get_season_odds_text(c.odds, text), c.code) << c.odds;
        EXPECT_EQ(std::string(text.to_c_string()), c.text) << c.odds;
    }
    // Below 1 the second side is the favourite, from 1 on the first: 0.99 gives 13-8 against 6-4
    // and 1.0 turns them round. The two ends do not mirror each other, as the draw is 11-2 at 0.1
    // but 6-1 at 5.0.
    const struct { float ratio; const char *first; const char *draw; const char *second; } match[] = {
        {0.0f, "-", "-", "-"},
        {0.1f, "50-1", "11-2", "1-33(Fav)"},
        {0.2f, "30-1", "11-2", "1-20(Fav)"},
        {0.99f, "13-8", "2-1", "6-4(Fav)"},
        {1.0f, "6-4(Fav)", "2-1", "13-8"},
        {4.99f, "1-20(Fav)", "11-2", "30-1"},
        {5.0f, "1-33(Fav)", "6-1", "50-1"},
    };
    for (const auto &c : match) {
        RAW_STRING first, draw, second;
        get_match_odds_texts(c.ratio, first, draw, second);
        EXPECT_EQ(std::string(first.to_c_string()), c.first) << c.ratio;
        EXPECT_EQ(std::string(draw.to_c_string()), c.draw) << c.ratio;
        EXPECT_EQ(std::string(second.to_c_string()), c.second) << c.ratio;
    }
}

TEST(CompOdds, PredictionFlagsByMoveRankAndPlaces)
{
    ODDS_WORLD world(1);
    TEST_COMP *upper = new TEST_COMP(-1, comp_types::top_league, 0);
    TEST_COMP *lower = new TEST_COMP(-1, comp_types::lower_league, 2);
    world.database.get_table(table_ids::competitions)->add_record(upper);
    world.database.get_table(table_ids::competitions)->add_record(lower);
    TEAM *team = world.teams[0];
    team->set_division(world.comp);
    // A team from a lower division gets 1 and one from an upper gets 2, each with a third of the
    // table: 16, 32 or 64. Others get a quarter, 128 to 1024; having stayed in the same division
    // is no move. With 3 teams a whole-number quarter is 0, so even rank 0 falls through to the
    // last, 1024.
    const struct { COMP *last; int32_t rank; int32_t count; uint16_t flags; } cases[] = {
        {lower, 0, 9, 1 | 16}, {lower, 3, 9, 1 | 32}, {lower, 6, 9, 1 | 64},
        {upper, 2, 9, 2 | 16}, {upper, 8, 9, 2 | 64},
        {nullptr, 0, 8, 128}, {nullptr, 2, 8, 256}, {nullptr, 4, 8, 512}, {nullptr, 6, 8, 1024},
        {world.comp, 1, 8, 128}, {nullptr, 0, 3, 1024},
    };
    for (const auto &c : cases) {
        team->set_last_division(c.last);
        // The league has no stage yet, so the flags 4 and 8, which come from the place counts,
        // stay out of these rows.
        EXPECT_EQ(world.stats->get_prediction_flags(team, c.rank, c.count), c.flags) << c.rank << " " << c.count;
    }
    EXPECT_EQ(world.stats->get_prediction_flags(nullptr, 0, 8), 0);

    // A switched-off old division says nothing of a move.
    lower->set_start_day(ACTUAL_COMP::switched_off);
    team->set_last_division(lower);
    // Without the move the rank is judged by quarters again, so 128 stands alone in place of 1 and
    // a third.
    EXPECT_EQ(world.stats->get_prediction_flags(team, 0, 8), 128);

    // The league's places come from its first stage.
    PLACES places(2, 3);
    auto *stage = new TEST_STAGE;
    // The stage holds a pointer to the local settings, so the change to places.down further on is
    // seen without adding the stage again.
    stage->settings = &places;
    ASSERT_TRUE(world.comp->add_stage(stage, false));
    team->set_last_division(nullptr);
    EXPECT_EQ(world.stats->get_prediction_flags(team, 0, 8), 4 | 8 | 128);
    places.down = 0;
    // No relegation places, no flag 8; the two promotion places keep flag 4, and rank 7 of 8 lies
    // in the last quarter.
    EXPECT_EQ(world.stats->get_prediction_flags(team, 7, 8), 4 | 1024);
}

TEST(CompOdds, EveryPredictionRow)
{
    // Flag 4 turns the text towards promotion: 1 with 4 and 32 speaks of an outside chance of
    // going up, while 1 with 32 and 8 speaks of the title. No flags at all gives the same opening
    // as 1024 with 4.
    const struct { uint16_t flags; const char *start; } cases[] = {
        {1 | 4 | 16 | 8, "The bookmakers believe that you have enough quality to go straight up"},
        {1 | 4 | 32, "The bookmakers think that you have an outside chance of promotion"},
        {1 | 4 | 64, "The bookmakers think that promotion for your team is unlikely"},
        {1 | 16, "The bookmakers think that although it is hard for a promoted team"},
        {1 | 32 | 8, "The bookmakers don't think you really have a chance of winning the title"},
        {1 | 64, "The bookmakers think that your team lacks the quality"},
        {2 | 16 | 4, "The bookmakers think that you'll put the disappointment of relegation"},
        {2 | 32, "The bookmakers think that following your relegation"},
        {2 | 64 | 8, "The bookmakers think that slipping down another division"},
        {2 | 64 | 4, "The bookmakers think that you should brace yourself"},
        {128 | 4 | 8, "The bookmakers think that you are one of a number of teams"},
        {128 | 8, "The bookmakers believe that you definitely have the quality"},
        {256 | 4, "The bookmakers don't believe you are far behind the top teams"},
        {256, "The bookmakers feel that with a good run of results"},
        {512 | 4, "The bookmakers reckon promotion is unlikely this season"},
        {512 | 8, "The bookmakers don't believe you have any real chance of winning the title"},
        {1024 | 8, "The bookmakers think that relegation is a real possibility"},
        {1024 | 4, "The bookmakers don't believe that you have enough quality to make an impact"},
        {0, "The bookmakers don't believe that you have enough quality to make an impact"},
    };
    for (const auto &c : cases) {
        RAW_STRING text;
        get_prediction_text(c.flags, text);
        // Searching backwards from position 0 can match at the very start alone, so this tests how
        // the text begins.
        EXPECT_EQ(std::string(text.to_c_string()).rfind(c.start, 0), 0u) << c.flags << ": " << text.to_c_string();
    }
    RAW_STRING text;
    // One row is compared in full, with the space at its end, which the check of the openings
    // would not notice.
    get_prediction_text(256 | 4, text);
    EXPECT_EQ(std::string(text.to_c_string()),
              "The bookmakers don't believe you are far behind the top teams in this division in terms of quality and "
              "there is a feeling that if you can perform well against them you might be able to achieve promotion. ");
}
