/*
 * Checks how two kinds of cup news derive their fields from a fixture or a result together with
 * its round. Each test builds the records on the stack, calls set from one team's point of view
 * and reads the item's fields directly, without building text. The items point at the teams, the
 * ground and the stage names, so those records have to outlive them.
 */
#include "news/kinds/cup_qualification_news.h"
#include "news/kinds/cup_round_draw_news.h"

#include "competitions/comp_records.h"
#include "competitions/cup_round.h"
#include "competitions/fixture.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"

#include <gtest/gtest.h>

TEST(CupNews, TheDrawNamesTheOpponentAndTheFirstMatch)
{
    TEAM home, away;
    STADIUM ground;
    FIXTURE first;
    first.home_team = &home;
    first.away_team = &away;
    first.venue = &ground;
    // Counted from the default date, so the item is expected to report day 40 of the year.
    first.date = QV_DATE().add_days(40);
    STAGE_NAME round_name(RAW_STRING("Semi-Final"), 11);
    STAGE_NAME leg(RAW_STRING("First Leg"), 3);
    first.second_stage_name = &round_name;
    first.third_stage_name = &leg;

    CUP_ROUND round;
    round.legs = 2;
    round.tie_count = 4;
    CUP_ROUND_DRAW_NEWS news;
    EXPECT_EQ(news.type_id(), 1);
    news.set(first, &away, round);
    EXPECT_EQ(news.team, &away);
    EXPECT_EQ(news.opponent, &home);
    EXPECT_EQ(news.venue, &ground);
    EXPECT_EQ(news.date.get_day_of_year(), 40);
    EXPECT_EQ(news.two_legs, 1);
    EXPECT_EQ(news.plain_headline, 0);
    // The title leaves out the leg.
    EXPECT_EQ(news.fixture_name.stage_names[1], &round_name);
    EXPECT_EQ(news.fixture_name.stage_names[2], nullptr);

    round.legs = 1;
    round.tie_count = 1;
    // The same item is set again, so values from the first call must be overwritten: two_legs
    // falls from 1 to 0, and a single tie turns plain_headline on.
    news.set(first, &home, round);
    EXPECT_EQ(news.opponent, &away);
    EXPECT_EQ(news.two_legs, 0);
    EXPECT_EQ(news.plain_headline, 1) << "a final keeps its plain title";
}

TEST(CupNews, QualificationScoresTakeTheWidestMeasure)
{
    TEAM home, away;
    RESULT match;
    match.home_team = &home;
    match.away_team = &away;
    match.home.goals = 1;
    match.away.goals = 1;
    match.home.outcome = outcomes::won_on_penalties;
    match.away.outcome = outcomes::lost;
    CUP_ROUND round;
    round.tie_count = 8;

    // Here -1 means the measure does not exist. An aggregate wins over extra time, and extra time
    // over the goals: 1-1, then 2-3, with an aggregate of 4-3 gives 4 and 3.
    const struct
    {
        int8_t home_extra, away_extra, home_aggregate, away_aggregate;
        uint8_t team, opponent;
    } cases[] = {
        {-1, -1, -1, -1, 1, 1},
        {2, 2, -1, -1, 2, 2},
        {2, 3, 4, 3, 4, 3},
        {-1, -1, 2, 5, 2, 5},
    };
    for (const auto &c : cases) {
        match.home.extra_time_goals = c.home_extra;
        match.away.extra_time_goals = c.away_extra;
        match.home.aggregate_goals = c.home_aggregate;
        match.away.aggregate_goals = c.away_aggregate;
        CUP_QUALIFICATION_NEWS news;
        news.set(match, &home, 3, round);
        EXPECT_EQ(news.team_score, c.team);
        EXPECT_EQ(news.opponent_score, c.opponent);
    }

    // Seen from the away side.
    CUP_QUALIFICATION_NEWS news;
    EXPECT_EQ(news.type_id(), 5);
    // The match still holds the last case, an aggregate of 2-5, so the away side scores 5 to 2.
    // Its defeat_kind comes from the opponent's outcome, the win on penalties.
    news.set(match, &away, 1, round);
    EXPECT_EQ(news.opponent, &home);
    EXPECT_EQ(news.team_score, 5);
    EXPECT_EQ(news.opponent_score, 2);
    EXPECT_EQ(news.result_kind, CUP_QUALIFICATION_NEWS::lost);
    EXPECT_EQ(news.defeat_kind, outcomes::won_on_penalties);
    EXPECT_EQ(news.next_round, 0);
    news.set_next_stage(nullptr, nullptr);
    EXPECT_EQ(news.next_round, 1);
}

TEST(CupNews, OnlyTheFinalsWinnerHasWonTheCup)
{
    TEAM home, away;
    RESULT match;
    match.home_team = &home;
    match.away_team = &away;
    CUP_ROUND round;
    // Winning the cup takes both a round of one tie and place 0. Place 0 in a round of two ties is
    // not enough, nor is place 255 in a final.
    const struct
    {
        int16_t ties;
        uint8_t place;
        uint8_t won;
    } cases[] = {{1, 0, 1}, {1, 1, 0}, {2, 0, 0}, {1, 255, 0}};
    for (const auto &c : cases) {
        round.tie_count = c.ties;
        CUP_QUALIFICATION_NEWS news;
        news.set(match, &home, c.place, round);
        EXPECT_EQ(news.won_cup, c.won) << c.ties << " " << int(c.place);
    }
}
