// The press on played matches: which matches get an account and for whom, the account's
// codes, its star and his event, and the big match's star or flop.
#include "media_event_world.h"

#include "competitions/player_stats.h"
#include "competitions/player_stats_info.h"
#include "database/record_lookup.h"
#include "match/match_stats.h"
#include "news/kinds/match_summary_news.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace media_story_test;

// Of an account: its subject, mode, star, star event and event minute.
std::string describe_summary(NEWS_ITEM &item)
{
    // The pointer cast yields null for another kind of item, so a stray story reads "other" in a
    // failed comparison instead of throwing.
    const auto *summary = dynamic_cast<MATCH_SUMMARY_NEWS *>(&item);
    if (!summary)
        return "other";
    // The mode comes first and has one digit in these cases, so a test that cares only for the
    // mode compares the first six characters. A star of -1 means the account names nobody.
    return "mode " + std::to_string(summary->report_mode) + " event " + std::to_string(summary->star_event) +
           " minute " + std::to_string(summary->event_minute) + " rating " +
           std::to_string(summary->rating_class) + " star " +
           std::to_string(summary->star_player ? summary->star_player->get_unique_id() : -1);
}

class MATCH_WORLD : public MEDIA_STORY_WORLD
{
public:
    // Every test on this world gets the description into the `what` of each sent item, so the
    // expectations below depend on the exact wording and order of that text.
    MATCH_WORLD() { news.describe = describe_summary; }

    MATCH_STATS match(TEAM *home, TEAM *away, uint8_t home_goals = 1, uint8_t away_goals = 0)
    {
        MATCH_STATS stats;
        stats.result.home_team = home;
        stats.result.away_team = away;
        stats.sides[0].goals_for = home_goals;
        stats.sides[1].goals_for = away_goals;
        return stats;
    }
    // The player in the side's slot with his rating.
    MATCH_PLAYER_STATS &put(MATCH_STATS &stats, int32_t side, int32_t slot, ACTUAL_PLAYER *player, uint8_t rating)
    {
        // The entry is returned by reference into the caller's stats, so a call can go on to set
        // its minutes, as the substitutes below do.
        MATCH_PLAYER_STATS &entry = stats.sides[side].players[slot];
        // The slot holds the player's index, while the description prints his unique id; the two
        // must not be mixed. Writing -1 here later empties the slot again.
        entry.person = index_of(player);
        entry.rating = rating;
        return entry;
    }
};

TEST(MediaMatchHook, EachKindOfMatchIsToldToItsOwnReaders)
{
    MATCH_WORLD world;
    NATION *other = world.add_nation();
    TEAM *home_nation = world.add_side(world.nation, TEAM::first_team, 6000);
    TEAM *away_nation = world.add_side(other, TEAM::first_team, 6000);
    MATCH_STATS international = world.match(home_nation, away_nation);
    world.media.process_match(international);
    ASSERT_EQ(world.news.sent.size(), 1u);
    EXPECT_EQ(world.news.sent[0].how, "nation");
    EXPECT_EQ(world.news.sent[0].to, world.nation);
    EXPECT_EQ(world.news.sent[0].importance, -1) << "both level bounds open";
    EXPECT_EQ(world.news.sent[0].what.substr(0, 6), "mode 1");

    // Both clubs' first teams have humans: one account, of the home side, to its human.
    world.news.sent.clear();
    // The humans sit on the first teams, but the match is between sides of kind 1 with the same
    // owners. The account must find its reader through the club and still be addressed to the side
    // that played.
    TEAM *first_a = world.add_club();
    TEAM *first_b = world.add_club();
    world.add_human(first_a);
    world.add_human(first_b);
    TEAM *reserves_a = world.add_side(first_a->get_owner(), 1, 2000);
    TEAM *reserves_b = world.add_side(first_b->get_owner(), 1, 2000);
    MATCH_STATS reserves = world.match(reserves_a, reserves_b);
    world.media.process_match(reserves);
    ASSERT_EQ(world.news.sent.size(), 1u);
    EXPECT_EQ(world.news.sent[0].how, "team");
    EXPECT_EQ(world.news.sent[0].to, reserves_a);
    EXPECT_EQ(world.news.sent[0].what.substr(0, 6), "mode 0");

    // Friendlies of under-21 sides and friendly tournaments make nothing.
    for (const uint8_t type : {9, 13}) {
        world.news.sent.clear();
        // The competition lives for one pass only, and the match keeps a bare pointer to it. The
        // next pass replaces that pointer, and it is cleared after the loop so that it does not
        // outlive the last competition. The match itself is the one that made a story above, so
        // only the competition type can silence it.
        RUNNING_COMP comp(900 + type, type, 0);
        international.result.competition = &comp;
        world.media.process_match(international);
        EXPECT_TRUE(world.news.sent.empty()) << int(type);
    }
    international.result.competition = nullptr;

    // A game that is not running tells nothing.
    world.news.sent.clear();
    GAME_TEST_ACCESS::set_not_in_progress(world.game);
    // This same match gave one account above, so the silence comes from the state of the game
    // alone. The check stands last because nothing here sets the game running again.
    world.media.process_match(reserves);
    EXPECT_TRUE(world.news.sent.empty());
}

TEST(MediaMatchHook, ABigMatchNeedsOneSideAbove5000)
{
    MATCH_WORLD world;
    // The limit is exclusive and either side can pass it: 5001 against 5000 counts from both ends,
    // 5000 against 5000 does not.
    const struct
    {
        int16_t home;
        int16_t away;
        bool drawn;
    } cases[] = {{5000, 5001, true}, {5001, 5000, true}, {5000, 5000, false}};
    for (const auto &c : cases) {
        // The list of bounds is emptied for each pair, because the check compares the whole list:
        // one draw with bound 5 and no other. The scripted 1 is that draw's result.
        world.media.bounds.clear();
        MATCH_STATS stats = world.match(world.add_club(c.home), world.add_club(c.away));
        world.media.script = {1};
        world.media.process_match(stats);
        EXPECT_EQ(world.media.bounds == std::vector<int32_t>{5}, c.drawn) << c.home << " " << c.away;
    }
}

TEST(MediaMatchCodes, ResultExpectationPerformanceAndEvening)
{
    // The codes mirror around 4 for a draw: a defeat by one is 3, by two or three 2, by four or
    // more 1, and wins climb to 7 likewise. The differences of -9 and 9 show that the ends hold.
    const int32_t differences[] = {-4, -3, -2, -1, 0, 1, 2, 3, 4, -9, 9};
    const uint8_t results[] = {1, 2, 2, 3, 4, 5, 6, 6, 7, 1, 7};
    for (size_t i = 0; i < std::size(differences); ++i)
        EXPECT_EQ(MEDIA_MANAGER::get_result_code(differences[i]), results[i]) << differences[i];

    MATCH_WORLD world;
    TEAM *club = world.add_club(8000);
    const struct
    {
        int32_t kind;
        int16_t reputation;
        // The drop is not a flat amount for a kind: with kind 10, 4000 loses 3000 but 8000 loses
        // 4000. Kind 0 keeps its full figure, and a result may fall below zero, as 2000 does for
        // kind 1.
        int32_t adjusted;
    } sides[] = {{10, 8000, 4000}, {10, 4000, 1000}, {1, 2000, -1000}, {12, 9000, 3000},
                 {11, 6000, 1000}, {12, 3000, -2000}, {0, 7000, 7000}};
    for (const auto &c : sides) {
        TEAM *side = world.add_side(club->get_owner(), c.kind, c.reputation);
        EXPECT_EQ(MEDIA_MANAGER::get_adjusted_reputation(side), c.adjusted) << c.kind << " " << c.reputation;
    }
    TEAM *strong = world.add_club(9000);
    TEAM *weak = world.add_club(3000);
    // The code is seen from the first side: 5 when it is far the stronger, 1 when far the weaker,
    // 3 when level. Swapping the arguments therefore swaps 5 and 1.
    EXPECT_EQ(MEDIA_MANAGER::get_expectation_code(strong, weak), 5);
    EXPECT_EQ(MEDIA_MANAGER::get_expectation_code(weak, strong), 1);
    EXPECT_EQ(MEDIA_MANAGER::get_expectation_code(weak, weak), 3);

    const struct
    {
        int32_t possession[2];
        uint8_t shots[2];
        // Possession counts only above 35, which is how 70 gives 35, 60 gives 25, 40 gives 5 and
        // 30 gives nothing. A small lead stays level: seven shots to none is still 3, eight is 2.
        // The away side's lead shows as 4 or 5 in the home code.
        uint8_t home_code;
    } plays[] = {
        {{0, 0}, {0, 0}, 3},   // no figures: both shares 0
        {{0, 0}, {25, 0}, 1},  // 25 shots to none
        {{0, 0}, {8, 0}, 2},   {{0, 0}, {7, 0}, 3}, {{0, 0}, {0, 9}, 4},
        {{70, 30}, {0, 0}, 1}, // 35 of share against none
        {{60, 40}, {0, 0}, 2}, // 25 against 5
        {{30, 70}, {0, 30}, 5},
    };
    for (const auto &c : plays) {
        MATCH_STATS stats;
        for (int32_t s = 0; s < 2; ++s) {
            stats.sides[s].possession[0] = c.possession[s];
            stats.sides[s].shots = c.shots[s];
        }
        EXPECT_EQ(MEDIA_MANAGER::get_performance_code(stats, 0), c.home_code)
            << c.possession[0] << " " << int(c.shots[0]) << "-" << int(c.shots[1]);
    }

    // Slots are a quarter of an hour apart and slot 1 is midnight: slot 45 is 44 quarters later,
    // 1100. That leaves 0 free to mean that no time is set, and it must not count as evening.
    EXPECT_EQ(MEDIA_MANAGER::is_evening_slot(45), 0) << "1100";
    EXPECT_EQ(MEDIA_MANAGER::is_evening_slot(46), 1) << "1115";
    EXPECT_EQ(MEDIA_MANAGER::is_evening_slot(0), 0) << "no kick-off";
}

TEST(MediaMatchSummary, MinutesPlayedDecideTheStar)
{
    MATCH_PLAYER_STATS substitute;
    substitute.minute_brought_on = 30;
    EXPECT_EQ(MEDIA_MANAGER::get_minutes_played(substitute, false, 90), 60);
    MATCH_PLAYER_STATS extra_time;
    // Going off at 95 ends his count before the final minute of 120, so 95 less 20 is 75.
    extra_time.minute_brought_on = 20;
    extra_time.minute_taken_off = 95;
    EXPECT_EQ(MEDIA_MANAGER::get_minutes_played(extra_time, false, 120), 75);
    EXPECT_EQ(MEDIA_MANAGER::get_minutes_played(MATCH_PLAYER_STATS(), false, 90), 0) << "never brought on";
    MATCH_PLAYER_STATS sent_off;
    sent_off.minute_sent_off = 30;
    // The flag says that he started, so he counts from the kick-off without a minute brought on:
    // 30 minutes up to the red card. With the flag false, an empty entry counts 0.
    EXPECT_EQ(MEDIA_MANAGER::get_minutes_played(sent_off, true, 90), 30);

    MATCH_WORLD world;
    TEAM *first = world.add_club();
    world.add_human(first);
    TEAM *reserves = world.add_side(first->get_owner(), 1, 1000);
    TEAM *opponents = world.add_side(world.add_club()->get_owner(), 1, 1000);
    ACTUAL_PLAYER *starter = world.add_player(reserves);
    ACTUAL_PLAYER *late = world.add_player(reserves);
    ACTUAL_PLAYER *short_spell = world.add_player(reserves);

    MATCH_STATS stats = world.match(reserves, opponents);
    world.put(stats, 0, 0, starter, 7);
    // Slot 12 is a substitute's, so his minutes run from when he came on. His 8 beats the
    // starter's 7, which leaves his 60 minutes as the only thing that keeps him from being the
    // star.
    world.put(stats, 0, 12, late, 8).minute_brought_on = 30;
    stats.final_minute = 90;
    world.media.write_match_summary(stats, 0);
    // The substitute on for 60 minutes of 90 falls short of the 80 a star plays: the
    // starter stars.
    const std::string star = " star " + std::to_string(starter->get_unique_id());
    ASSERT_EQ(world.news.sent.size(), 1u);
    EXPECT_EQ(world.news.sent[0].what, "mode 0 event 0 minute 0 rating 7" + star);

    // A substitute on at 10 who stayed on played 80 and stars over a lower-rated starter.
    world.news.sent.clear();
    // The limit of 80 is inclusive: 90 less 10 is exactly 80.
    stats.sides[0].players[12].minute_brought_on = 10;
    world.media.write_match_summary(stats, 0);
    ASSERT_EQ(world.news.sent.size(), 1u);
    EXPECT_EQ(world.news.sent[0].what, "mode 0 event 0 minute 0 rating 8 star " + std::to_string(late->get_unique_id()));
    // He has to go before the match is stretched to 120 minutes, where he would have played 110
    // and starred with his 8.
    stats.sides[0].players[12].person = -1;

    // On at 20 and off at 95 of 120 minutes is 75: not the star either.
    world.news.sent.clear();
    stats.final_minute = 120;
    // Rated 10, he would win on rating, so only his minutes can rule him out.
    MATCH_PLAYER_STATS &spell = world.put(stats, 0, 13, short_spell, 10);
    spell.minute_brought_on = 20;
    spell.minute_taken_off = 95;
    world.media.write_match_summary(stats, 0);
    ASSERT_EQ(world.news.sent.size(), 1u);
    EXPECT_EQ(world.news.sent[0].what, "mode 0 event 0 minute 0 rating 7" + star);

    // A starter who scored once and was injured later: the goal is his event.
    world.news.sent.clear();
    stats.final_minute = 90;
    stats.sides[0].players[13].person = -1;
    stats.sides[0].players[0].goals = 1;
    // The goal is entered both in the player's count and as an incident; the incident supplies the
    // minute 12 of the account. Had the later injury been chosen, the minute would read 70.
    stats.add_incident(0, 0, 1, 12, 1200, 0, 3);
    stats.add_incident(0, 0, 6, 70, 7000, -1, -1);
    world.media.write_match_summary(stats, 0);
    ASSERT_EQ(world.news.sent.size(), 1u);
    EXPECT_EQ(world.news.sent[0].what, "mode 0 event 1 minute 12 rating 7" + star);
}

TEST(MediaMatchSummary, StarScansSkipSlotsThatNameNoPlayer)
{
    MATCH_WORLD world;
    TEAM *first = world.add_club();
    world.add_human(first);
    TEAM *reserves = world.add_side(first->get_owner(), 1, 1000);
    TEAM *opponents = world.add_side(world.add_club()->get_owner(), 1, 1000);
    MATCH_STATS stats = world.match(reserves, opponents);
    // Both empty names are rated 9 and come before the real player, so a scan that took the rating
    // without finding the person would not end on his 6. One index is far out of range, the other
    // 1000 past a player just added.
    stats.sides[0].players[0].person = 999999;
    stats.sides[0].players[0].rating = 9;
    stats.sides[0].players[1].person = world.index_of(world.add_player(nullptr)) + 1000;
    stats.sides[0].players[1].rating = 9;
    ACTUAL_PLAYER *real = world.add_player(reserves);
    // Slot 10 belongs to a starter: he has no minute brought on and can still star.
    world.put(stats, 0, 10, real, 6);
    world.media.write_match_summary(stats, 0);
    ASSERT_EQ(world.news.sent.size(), 1u);
    EXPECT_EQ(world.news.sent[0].what, "mode 0 event 0 minute 0 rating 6 star " + std::to_string(real->get_unique_id()));
}

TEST(MediaBigMatch, TheWorseFlopIsReported)
{
    MATCH_WORLD world;
    TEAM *home = world.add_club(8000);
    TEAM *away = world.add_club(8000);
    MATCH_STATS stats = world.match(home, away);
    // The players hold bare pointers to these entries, so this list must outlive the report. It is
    // destroyed before the world, which is why the pointers are cleared at the end.
    std::vector<std::unique_ptr<PLAYER_STATS_INFO>> infos;
    // The worse rating comes second, so a search that stopped at the first flop would report the
    // wrong man.
    const uint8_t ratings[] = {4, 3};
    ACTUAL_PLAYER *players[2] = {};
    for (int32_t i = 0; i < 2; ++i) {
        ACTUAL_PLAYER *player = players[i] = world.add_player(home, 6000);
        player->get_contract_with(home)->spare_a = 4;
        infos.push_back(std::make_unique<PLAYER_STATS_INFO>(player));
        infos.back()->make_category_stats(5)->counters[0] = 5;
        // With every stored rating at 5 the average is 5.0 however many of them are counted.
        for (int8_t &rating : infos.back()->ratings)
            rating = 5;
        player->statistics_entry = infos.back().get();
        world.put(stats, 0, i, player, ratings[i]);
    }
    world.media.write_big_match_report(stats);
    ASSERT_EQ(world.news.sent.size(), 1u);
    EXPECT_EQ(world.news.sent[0].how, "team+interested");
    EXPECT_EQ(world.news.sent[0].importance, 10);
    // The flop rated 3, form 5.0: abysmal.
    EXPECT_EQ(world.news.sent[0].what,
              "mode 0 event 10 minute 0 rating 5 star " + std::to_string(players[1]->get_unique_id()));
    for (ACTUAL_PLAYER *player : players)
        player->statistics_entry = nullptr;
}

} // namespace
