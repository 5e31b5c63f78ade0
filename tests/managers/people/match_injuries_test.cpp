// What a played match leaves on its players: condition, fatigue, match fitness and the
// injuries of the pitch.
#include "injury_world.h"

#include "competitions/fixture.h"
#include "match/match.h"
#include "match/match_stats.h"

#include <gtest/gtest.h>

namespace {

using namespace injury_world;

class MatchInjuries : public InjuryWorld
{
protected:
    void SetUp() override
    {
        InjuryWorld::SetUp();
        match.list_size = 16;
        match.stats->final_minute = 90;
        result.home_team = first;
    }

    // A player of the first team at the slot of the home side, ending at the condition.
    ACTUAL_PLAYER *line_up(int32_t slot, int8_t condition, uint8_t came_on = 0, uint8_t taken_off = 0)
    {
        ACTUAL_PLAYER *player = add_player(first);
        player->get_injury_status();
        player->set_match_fitness(5000);
        MATCH_PLAYER_STATS &record = match.stats->sides[0].players[slot];
        record.person = player->get_index();
        record.condition = condition;
        record.minute_brought_on = came_on;
        record.minute_taken_off = taken_off;
        return player;
    }

    MATCH match;
    RESULT result;
};

// A full match at 70% tires by 15 + 90, a substitute by his own minutes, halved for the
// youth sides and club friendlies; a substitute who never came on is left alone.
TEST_F(MatchInjuries, TheMatchTiresThoseWhoPlayed)
{
    const struct {
        const char *what;
        int32_t kind;
        int32_t competition_kind;
        int32_t load;
    } cases[] = {
        {"first team", TEAM_BASE::first_team, competition_categories::home_league, 105},
        {"second side", 2, competition_categories::home_league, 105},
        {"youth side", 9, competition_categories::home_league, 52},
        {"club friendly", TEAM_BASE::first_team, competition_categories::friendly, 52},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        first->set_kind(c.kind);
        match.competition_kind = c.competition_kind;
        ACTUAL_PLAYER *starter = line_up(0, 70);
        ACTUAL_PLAYER *unused = line_up(11, 100);
        ACTUAL_PLAYER *late = line_up(12, 80, 60);
        ACTUAL_PLAYER *replaced = line_up(1, 90, 0, 30);
        ACTUAL_PLAYER *carried_off = line_up(2, 90);
        match.stats->sides[0].players[2].minute_injured = 45;
        manager.process_match(&match, &result);
        EXPECT_EQ(starter->get_fitness(false), 7000);
        EXPECT_EQ(starter->get_fatigue(), c.load);
        EXPECT_EQ(starter->get_match_fitness(false), 5000 + 12 * 90);
        const INJURY_STATUS *status = starter->find_injury_status();
        EXPECT_EQ(status->get_fitness_date().get_value(), today().add_days(9).get_value());
        EXPECT_EQ(status->days_since_match, 0);
        EXPECT_EQ(status->last_match_minutes, 90);
        EXPECT_EQ(unused->get_fitness(false), ACTUAL_PLAYER::full_fitness);
        EXPECT_EQ(unused->get_fatigue(), 0);
        EXPECT_EQ(unused->get_match_fitness(false), 5000);
        EXPECT_EQ(late->find_injury_status()->last_match_minutes, 30);
        EXPECT_EQ(late->find_injury_status()->get_fitness_date().get_value(), today().add_days(3).get_value());
        EXPECT_EQ(replaced->find_injury_status()->last_match_minutes, 30);
        EXPECT_EQ(carried_off->find_injury_status()->last_match_minutes, 45);
    }
}

// A starter who ends a match at 55% is left there that day, and the days of training
// after it bring him back from there: fresher at a kick-off three days on, fresher still
// two weeks on, neither stuck at the match's end nor fresh again at once.
TEST_F(MatchInjuries, TheConditionAMatchLeavesIsWhereTheDaysAfterStartFrom)
{
    ACTUAL_PLAYER *starter = line_up(0, 55);
    manager.process_match(&match, &result);
    EXPECT_EQ(starter->get_fitness(false), 5500);
    set_today(today().add_days(3));
    const int32_t after_three_days = starter->get_fitness(false);
    EXPECT_GT(after_three_days, 5500);
    EXPECT_LT(after_three_days, ACTUAL_PLAYER::full_fitness);
    set_today(today().add_days(14));
    EXPECT_GT(starter->get_fitness(false), after_three_days);
}

// Match after match the fitness date moves on, never more than three weeks ahead; before
// the game's start a match sets condition and fitness but adds no fatigue.
TEST_F(MatchInjuries, FitnessDateAndTheDaysBeforeTheStart)
{
    ACTUAL_PLAYER *player = line_up(0, 80);
    const int16_t expected[] = {9, 18, 21};
    for (int16_t days : expected) {
        manager.process_match(&match, &result);
        EXPECT_EQ(player->find_injury_status()->get_fitness_date().get_value(), today().add_days(days).get_value());
    }

    QV_DATE start;
    start.set_date_and_time(0, 1, 5, 2003, 0);
    database.set_game_start_date(start);
    ACTUAL_PLAYER *early = line_up(1, 60);
    manager.process_match(&match, &result);
    EXPECT_EQ(early->get_fatigue(), 0);
    EXPECT_EQ(early->get_fitness(false), 6000);
    EXPECT_EQ(early->find_injury_status()->get_fitness_date().get_value(), today().add_days(9).get_value());
}

// Only the worst injury of a player's match counts, and only above severity 10; a hand
// injury spares an outfield player.
TEST_F(MatchInjuries, TheWorstInjuryAboveTenHurts)
{
    const int32_t knee = add_type(10, 3, 10, 20, 0, 50);
    const int32_t thigh = add_type(11, 4, 10, 20, 0, 50);
    add_type(12, 7, 10, 20, 0, 50);
    const struct {
        const char *what;
        uint8_t kinds[2];
        uint8_t severities[2];
        int32_t type;
    } cases[] = {
        {"severity 10", {3, 255}, {10, 0}, -1},
        {"severity 11", {3, 255}, {11, 0}, knee},
        {"the worse of two", {3, 4}, {60, 20}, knee},
        {"the later of two as bad", {3, 4}, {40, 40}, thigh},
        {"a hand", {7, 255}, {90, 0}, -1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        MATCH played;
        played.list_size = 16;
        played.stats->final_minute = 90;
        ACTUAL_PLAYER *player = add_player(first);
        played.stats->sides[0].players[0].person = player->get_index();
        played.stats->sides[0].players[0].condition = 90;
        for (int32_t i = 0; i < 2; ++i)
            if (c.kinds[i] != 255)
                played.record_injury(player->get_index(), c.kinds[i], c.severities[i]);
        manager.process_match(&played, &result);
        if (c.type < 0) {
            EXPECT_FALSE(player->is_injured());
            continue;
        }
        ASSERT_EQ(player->get_injury_count(), 1);
        EXPECT_EQ(player->get_injury(0)->get_injury()->get_index(), c.type);
        // A match outside any competition is no match of his record.
        EXPECT_EQ(player->get_injury(0)->cause, injury_causes::training);
    }
    manager.process_match(nullptr, &result);
    manager.process_match(&match, nullptr);
}

} // namespace
