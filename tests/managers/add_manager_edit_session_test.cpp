/*
 * Checks which teams a new manager may be given by running ADD_MANAGER_EDIT_SESSION::can_take_team
 * over a table of cases. WORLD links a club, its league, a nation and a rule group into a state
 * where both the club's first team and the national team can be taken. A case then picks a team,
 * usually after changing one thing in that state, and gives the expected answer.
 */
#include "managers/add_manager_edit_session.h"

#include "../competitions/comp_fixture.h"
#include "competitions/comp.h"
#include "competitions/rule_group.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/persons/human_non_player.h"
#include "database/persons/actual_persons.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// A club in a running league of a played association, and its nation's national team.
struct WORLD
{
    WORLD()
    {
        nation.set_rule_group(&group);
        nation.set_kept_staff_count(150);
        nation.get_teams().add(&national_side);
        club.set_nation(&nation);
        club.get_teams().add(&first);
        club.get_teams().add(&reserves);
        first.set_division(&league);
        reserves.set_division(&league);
        group.active = 1;
    }

    RULE_GROUP group;
    NATION nation;
    CLUB club;
    TEST_COMP league;
    COMP stored_league;
    // The teams take the addresses of club and nation while being built, so they stay declared
    // after those two.
    TEAM first{TEAM_BASE::first_team, &club, 1};
    TEAM reserves{2, &club, 1};
    NATIONAL_TEAM national_side{TEAM_BASE::first_team, &nation, 1};
    HUMAN_NON_PLAYER human;
    ACTUAL_NON_PLAYER staff;
    TEAM ownerless;
};

} // namespace

TEST(CanTakeTeam, OnlyAFirstTeamNoHumanRunsInAPlayedLeagueOrANationWithStaffEnough)
{
    const struct
    {
        const char *what;
        std::function<const TEAM_BASE *(WORLD &)> arrange;
        bool can_take;
    } cases[] = {
        {"no team", [](WORLD &) -> const TEAM_BASE * { return nullptr; }, false},
        {"a club's first team", [](WORLD &w) { return &w.first; }, true},
        {"a reserve team", [](WORLD &w) { return &w.reserves; }, false},
        {"a team without owner", [](WORLD &w) { return &w.ownerless; }, false},
        {"a club a computer manager runs",
         [](WORLD &w) {
             // Having a manager does not block a team by itself; the same call with the human
             // gives false.
             w.first.set_manager(&w.staff);
             return &w.first;
         },
         true},
        {"a club a human runs",
         [](WORLD &w) {
             w.first.set_manager(&w.human);
             return &w.first;
         },
         false},
        {"no division",
         [](WORLD &w) {
             w.first.set_division(nullptr);
             return &w.first;
         },
         false},
        {"a division switched off",
         [](WORLD &w) {
             w.league.set_start_day(ACTUAL_COMP::switched_off);
             return &w.first;
         },
         false},
        {"a division no rule group runs",
         [](WORLD &w) {
             // This division is set and not switched off, yet the answer is false, so a non-null
             // division is not enough.
             w.first.set_division(&w.stored_league);
             return &w.first;
         },
         false},
        {"an association not played",
         [](WORLD &w) {
             w.group.active = 0;
             return &w.first;
         },
         false},
        {"a nation without rule group",
         [](WORLD &w) {
             // A missing rule group does not count as an unplayed association: null here gives
             // true, while a linked group with active at 0 gives false.
             w.nation.set_rule_group(nullptr);
             return &w.first;
         },
         true},
        {"a club without nation",
         [](WORLD &w) {
             w.club.set_nation(nullptr);
             return &w.first;
         },
         true},
        {"a national team with 150 staff kept", [](WORLD &w) { return &w.national_side; }, true},
        {"a national team with 149 staff kept",
         [](WORLD &w) {
             // One below the 150 set in the constructor; the two cases together fix the limit,
             // with 150 still accepted.
             w.nation.set_kept_staff_count(149);
             return &w.national_side;
         },
         false},
        {"a national team a human runs",
         [](WORLD &w) {
             w.national_side.set_manager(&w.human);
             return &w.national_side;
         },
         false},
        {"a national team whose association is not played",
         [](WORLD &w) {
             // The same change refuses the club's first team but leaves the national team
             // available.
             w.group.active = 0;
             return &w.national_side;
         },
         true},
    };
    for (const auto &c : cases) {
        // Built anew for each case, since arrange alters it, and kept alive through the check
        // because the returned team is usually one of its members.
        WORLD world;
        EXPECT_EQ(ADD_MANAGER_EDIT_SESSION::can_take_team(c.arrange(world)), c.can_take) << c.what;
    }
}
