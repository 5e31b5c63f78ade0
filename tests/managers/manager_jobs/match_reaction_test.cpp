// The board's and supporters' reaction to a match: the figure's steps, and the verdict a
// bad enough figure brings at once.
#include "managers/manager_jobs/match_reaction.h"

#include "jobs_world.h"
#include "managers/shortlists/shortlist_man.h"
#include "match/match_stats.h"
#include "scoped_variable.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

using namespace jobs_test;
using namespace match_reaction;

// A cleared side has no minutes to divide by, so a fixed 6.925 is returned in place of an average.
// Fed into get_performance_term() with 0.5 it counts for nothing.
TEST(MatchReaction, PerformanceWithoutMinutesIsTheDefault)
{
    MATCH_TEAM_STATS side;
    side.clear();
    EXPECT_DOUBLE_EQ(get_performance(side, 90, true, 10, 10, 10), 6.925);
    EXPECT_EQ(get_performance_term(6.925, 0.5), 0);
    EXPECT_EQ(get_performance_term(6.925, 2.0), 1);

    // Two starters of 7 and 5, one taken off at 60 (30 minutes lost) for a substitute who
    // played the last 30 as a 9; a rating above 10 counts as 7 and is stored back.
    side.players[0].person = 1;
    side.players[0].rating = 7;
    side.players[1].person = 2;
    side.players[1].rating = 5;
    side.players[1].minute_taken_off = 60;
    side.players[11].person = 3;
    side.players[11].rating = 12;
    side.players[11].minute_brought_on = 60;
    const double q = get_performance(side, 90, true, 10, 10, 10);
    // The average is weighted by minutes: 630 + 300 + 210 = 1140 over 90 + 60 + 30 = 180 gives
    // 6.33, and 30/150 adds 0.2. The substitute enters with 7, not with the 12 stored above.
    EXPECT_DOUBLE_EQ(q, (90.0 * 7 + 60 * 5 + 30 * 7) / 180 + 30.0 / 150);
    // The call changes the statistics it is given. The next call therefore starts from a rating of
    // 7 and no longer tests the replacement.
    EXPECT_EQ(side.players[11].rating, 7);
    // Without the players' minutes every starter counts 90.
    EXPECT_DOUBLE_EQ(get_performance(side, 90, false, 10, 10, 10), (90.0 * 7 + 90 * 5 + 30 * 7) / 210 + 30.0 / 150);
}

TEST(MatchReaction, ScoreTerm)
{
    // The heavy defeats show the steps. 0-5 costs 20 a goal (-100), 0-6 and 0-10 cost 40 a goal
    // (-240, -400), and 0-11 costs 100 a goal (-1100), or 40 (-440) when active is false. In the
    // last row -100 - 1500 would be -1600, but the figure comes out at -1250. A 2-2 draw counts
    // +20 away and -10 at home, and nothing when type_7 is false.
    const struct
    {
        int32_t figure, strength, goals_for, goals_against;
        bool active, type_7, home;
        int32_t expected;
        uint16_t flag;
    } cases[] = {
        {0, 0, 0, 0, true, true, true, 0, reaction_flags::draw},
        {0, 0, 2, 2, true, true, false, 20, reaction_flags::draw},
        {0, 0, 2, 2, true, true, true, -10, reaction_flags::draw},
        {0, 0, 2, 2, true, false, false, 0, reaction_flags::draw},
        {0, 50, 3, 1, true, false, true, 50, reaction_flags::win},
        {0, 0, 0, 5, true, false, true, -100, reaction_flags::loss},
        {0, 0, 0, 6, true, false, true, -240, reaction_flags::loss},
        {0, 0, 0, 10, true, false, true, -400, reaction_flags::loss},
        {0, 0, 0, 11, true, false, true, -1100, reaction_flags::loss},
        {0, 0, 0, 11, false, false, true, -440, reaction_flags::loss},
        {-100, 0, 0, 15, true, false, true, -1250, reaction_flags::loss},
    };
    for (const auto &c : cases) {
        // The flags are handed over by reference and start at zero for each case, so the
        // comparison also shows that no second bit was set.
        uint16_t flags = 0;
        EXPECT_EQ(add_score_term(c.figure, c.strength, c.goals_for, c.goals_against, c.active, c.type_7, c.home,
                                 flags),
                  c.expected)
            << c.goals_for << "-" << c.goals_against << " home " << c.home;
        EXPECT_EQ(flags, c.flag) << c.goals_for << "-" << c.goals_against;
    }
}

TEST(MatchReaction, StrengthDampingAndVerdictFlags)
{
    int32_t figure = 0;
    // The term is both added to the figure and returned. The figure has to be put back to 0 before
    // the second call, or the two would no longer agree.
    EXPECT_EQ(add_strength_term(figure, get_strength(9000, 9000, 1000)), 100);
    EXPECT_EQ(figure, 100);
    figure = 0;
    EXPECT_EQ(add_strength_term(figure, get_strength(1000, 1000, 9000)), -100);
    EXPECT_EQ(figure, -100);

    // Up to 250 a figure stays whole; beyond that a quarter of the excess counts, with the
    // fraction dropped. 400 gives 250 + 150/4 = 287, and 251 gives 250. Negative figures mirror
    // this.
    const struct { int32_t figure, dampened; } dampened[] = {
        {400, 287}, {-400, -287}, {250, 250}, {-250, -250}, {251, 250},
    };
    for (const auto &c : dampened)
        EXPECT_EQ(dampen(c.figure), c.dampened) << c.figure;

    // A figure that contradicts the result is cut to a third: -90 after a win becomes -30. In the
    // drawn case with the decider won it is cut to a quarter, and -22.5 is rounded towards zero.
    EXPECT_EQ(damp_against_result(-90, reaction_flags::win, false), -30);
    EXPECT_EQ(damp_against_result(90, reaction_flags::loss, false), 30);
    EXPECT_EQ(damp_against_result(-90, reaction_flags::draw | reaction_flags::decider_won, true), -22);

    // A margin of six goals brings a verdict even with a figure of 0. Confidence then sets the
    // grade: a bad result is serious at 4275 and critical at 4274, and a figure of 121 is superb
    // at 6501 but very good at 6500. The smallest good figure is 31; 30 sets no flag.
    const struct { int32_t figure, goals_for, goals_against, confidence; uint16_t flags; } verdicts[] = {
        {0, 0, 6, 4275, reaction_flags::serious},  {0, 0, 6, 4274, reaction_flags::critical},
        {0, 6, 0, 0, reaction_flags::superb},      {-121, 0, 1, 4274, reaction_flags::critical},
        {-121, 0, 1, 4275, reaction_flags::serious}, {-76, 0, 1, 6500, reaction_flags::poor},
        {121, 1, 0, 6501, reaction_flags::superb}, {121, 1, 0, 6500, reaction_flags::very_good},
        {31, 1, 0, 0, reaction_flags::good},       {30, 1, 0, 0, 0},
    };
    for (const auto &c : verdicts)
        EXPECT_EQ(get_verdict_flags(c.figure, c.goals_for, c.goals_against, c.confidence), c.flags) << c.figure;
}

class MatchVerdict : public ::testing::Test
{
protected:
    void SetUp() override
    {
        home = world.add_club(5000);
        away = world.add_club(5000);
        world.make_table();
        manager = world.add_manager(home, 3000, 400);
        world.add_manager(away, 3000, 400);
        // This comes after both clubs exist, since the records are made for the clubs present at
        // the time of the call.
        jobs.create_details();
    }

    // A league defeat 0-1 at home to a side of the reputation: with no venue, players or
    // locality to count, the figure is the strength term and the defeat.
    int16_t lose_to(int16_t opponent_reputation)
    {
        // The reputation stays on the away side after the call, while the match statistics are
        // built anew each time. The record of the home club also carries over from one defeat to
        // the next.
        JOBS_WORLD::first_team(away)->set_reputation(opponent_reputation);
        MATCH_STATS stats;
        stats.clear(true);
        stats.result.competition = world.league;
        stats.result.home_team = JOBS_WORLD::first_team(home);
        stats.result.away_team = JOBS_WORLD::first_team(away);
        stats.result.home.goals = 0;
        stats.result.away.goals = 1;
        return jobs.react_to_match(JOBS_WORLD::first_team(home), stats, true);
    }

    // The order of these members matters. The folder and the variable are in place before the
    // process can write its trace, and jobs is destroyed before the world whose clubs its records
    // point to.
    TEMP_FOLDER folder;
    SCOPED_VARIABLE program{"BW4_PROGRAM_FOLDER", folder.path.string()};
    JOBS_WORLD world;
    SHORTLIST_MAN shortlists;
    MANAGER_MANAGER jobs;
    CLUB *home = nullptr;
    CLUB *away = nullptr;
    ACTUAL_NON_PLAYER *manager = nullptr;
};

TEST_F(MatchVerdict, OnlyAFigureBelowMinus25AsksForTheVerdict)
{
    // A final warning stands: any verdict is the sack.
    MANAGER_DETAILS *record = jobs.get_details(home);
    record->final_warning = 1;
    record->board.confidence = 5000;
    record->supporters.confidence = 5000;
    EXPECT_EQ(lose_to(4800), -25);
    // The board takes the figure as it is, 5000 - 25 = 4975. The supporters react to the same
    // match by their own amount, 28.
    EXPECT_EQ(record->board.confidence, 4975);
    EXPECT_EQ(record->supporters.confidence, 5000 - 28);
    EXPECT_EQ(home->get_manager(), manager) << "-25 brings no verdict";
    EXPECT_EQ(record->final_warning, 1) << "a defeat does not lift the warning";

    // An opponent 40 points weaker makes the same defeat one point worse. The warning has stood
    // since before the first match, so the step from -25 to -26 is what costs the manager his job.
    EXPECT_EQ(lose_to(4760), -26);
    EXPECT_EQ(home->get_manager(), nullptr) << "-26 brings the verdict: the sack";
    // Both fields are needed afterwards: get_excluded_manager() names the previous manager only
    // while just_sacked is set.
    EXPECT_EQ(record->just_sacked, 1);
    EXPECT_EQ(jobs.get_previous_manager(home), manager);
}

TEST_F(MatchVerdict, AMatchWithoutDefeatLiftsTheWarning)
{
    MANAGER_DETAILS *record = jobs.get_details(home);
    record->final_warning = 1;
    record->board.confidence = 3000;
    MATCH_STATS stats;
    stats.clear(true);
    stats.result.competition = world.league;
    stats.result.home_team = JOBS_WORLD::first_team(home);
    stats.result.away_team = JOBS_WORLD::first_team(away);
    stats.result.home.goals = 2;
    stats.result.away.goals = 0;
    // Copied before the match, because the record itself is changed by the call that follows.
    const int16_t away_before = jobs.get_details(away)->board.confidence;
    // Unlike react_to_match(), which lose_to() calls for one side, this works through both teams
    // of the result.
    jobs.process_match_result(stats);
    EXPECT_EQ(record->final_warning, 0);
    // From 3000 the board rises by at least 1275. 4275 is also the confidence from which a bad
    // result counts as serious and no longer as critical.
    EXPECT_GE(record->board.confidence, 4275);
    EXPECT_EQ(home->get_manager(), manager);
    // The away side lost: its board's figure fell.
    EXPECT_LT(jobs.get_details(away)->board.confidence, away_before);
}
