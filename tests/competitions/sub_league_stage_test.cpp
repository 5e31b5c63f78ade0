/*
 * Builds a small table for three teams of a four-team league out of a mixed list of fixtures, and
 * checks the order and the counts. The table only borrows its settings: the test owns them and
 * uses them again after the first table is gone.
 */
#include "league_world.h"

#include "competitions/sub_league_stage.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

TEST(SubLeagueStage, BooksOnlyResultsAmongItsTeamsAndLeavesTheSettingsToTheirOwner)
{
    LEAGUE_WORLD world(4);
    TEAM *const *t = world.teams.data();
    auto settings = std::make_unique<LEAGUE_SETTINGS>();
    settings->team_count = 3;
    settings->add_tie_rule(tie_rules::goal_difference);
    ARRAY<TEAM *, int16_t> chosen;
    for (int i = 0; i < 3; ++i)
        chosen.add(t[i]);

    std::vector<RESULT> played = {make_result(t[0], t[1], 2, 0), make_result(t[2], t[0], 3, 0),
                                  // Against the team outside: passed over, even for the side inside.
                                  make_result(t[1], t[3], 5, 0), make_result(t[3], t[2], 4, 0)};
    FIXTURE coming;
    coming.home_team = t[1];
    coming.away_team = t[2];
    ARRAY<FIXTURE *, int16_t> results;
    for (RESULT &result : played)
        results.add(&result);
    // A fixture not yet played and a null entry must both be passed over: team 1 still shows one
    // match played.
    results.add(&coming);
    results.add(nullptr);

    {
        SUB_LEAGUE_STAGE table(chosen, settings.get(), results);
        // Teams 2 and 0 both have 3 points and are parted by goal difference, +3 against -1. If
        // results against the outsider counted, team 1 would lead with 3 points and +3.
        EXPECT_EQ(order_of(table), (std::vector<TEAM *>{t[2], t[0], t[1]}));
        EXPECT_EQ(table.find_table_row(t[2])->overall.points, 3);
        EXPECT_EQ(table.find_table_row(t[0])->overall.played, 2);
        EXPECT_EQ(table.find_table_row(t[1])->overall.played, 1);
        EXPECT_EQ(table.find_table_row(t[1])->overall.goals_for, 0);
        EXPECT_EQ(table.find_table_row(t[3]), nullptr);
        EXPECT_EQ(table.get_league_settings(), settings.get());
    }
    // Still the owner's to use and to delete.
    EXPECT_EQ(settings->team_count, 3);

    // More places than teams: the rows left over stay empty, at the bottom.
    settings->team_count = 5;
    SUB_LEAGUE_STAGE wider(chosen, settings.get(), results);
    EXPECT_EQ(order_of(wider), (std::vector<TEAM *>{t[2], t[0], t[1], nullptr, nullptr}));
}
