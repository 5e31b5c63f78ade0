#include "../foundation/file_fixture.h"
#include "comp_fixture.h"
#include "report_capture.h"

#include "competitions/comp_manager.h"
#include "competitions/league_stage.h"
#include "competitions/parent_comp.h"
#include "competitions/rule_group.h"
#include "competitions/team_division_change.h"
#include "database/clubs/club_finance.h"
#include "database/clubs/nation.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/job.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

namespace {

// A league whose answers at the season end the test sets.
class DIVISION : public TEST_COMP
{
public:
    DIVISION(int32_t id, uint8_t type, int8_t level, bool active) : TEST_COMP(id, type, level)
    {
        if (!active)
            set_start_day(switched_off);
    }

    bool is_complete(bool all_stages, bool follow_link, int8_t positions, bool accept_mark) override
    {
        return finished;
    }
    int16_t list_moves(ARRAY<TEAM_DIVISION_CHANGE *, int16_t> &list) override
    {
        for (const MOVE &move : moves) {
            auto *change = new TEAM_DIVISION_CHANGE;
            change->team = move.team;
            change->from = this;
            change->to = move.to;
            change->promoted = move.promoted;
            list.add(change);
        }
        return static_cast<int16_t>(moves.size());
    }
    int8_t get_team_count_change() const override { return change; }
    bool check_team_list(ARRAY<TEAM *, int16_t> &teams) override
    {
        checked.clear();
        for (int32_t i = 0; i < teams.get_count(); ++i)
            checked.push_back(teams.get(i));
        return true;
    }

    struct MOVE
    {
        TEAM *team;
        COMP *to;
        bool promoted;
    };
    std::vector<MOVE> moves;
    bool finished = true;
    int8_t change = 0;
    std::vector<TEAM *> checked;
};

class TEST_CHILD : public CHILD_COMP
{
public:
    using CHILD_COMP::CHILD_COMP;
    void create_first_stages(bool start) override {}
};

// A regional child whose season-end moves the test sets.
class MOVING_CHILD : public TEST_CHILD
{
public:
    using TEST_CHILD::TEST_CHILD;
    int16_t list_moves(ARRAY<TEAM_DIVISION_CHANGE *, int16_t> &list) override
    {
        for (const DIVISION::MOVE &move : moves) {
            auto *change = new TEAM_DIVISION_CHANGE;
            change->team = move.team;
            change->from = this;
            change->to = move.to;
            change->promoted = move.promoted;
            list.add(change);
        }
        return static_cast<int16_t>(moves.size());
    }
    std::vector<DIVISION::MOVE> moves;
};

// The competition manager keeps its history file in the run's temporary folder: the test
// gives it one of its own.
class DivisionMoves : public FILE_FIXTURE
{
protected:
    void SetUp() override
    {
        FILE_FIXTURE::SetUp();
        manager.emplace();
        clear_captured_reports();
        home = new NATION;
        home->set_unique_id(1);
        abroad = new NATION;
        abroad->set_unique_id(2);
        database.get_table(table_ids::nations)->add_record(home);
        database.get_table(table_ids::nations)->add_record(abroad);
        top = add_comp(new DIVISION(100, comp_types::top_league, 0, true));
        second = add_comp(new DIVISION(101, comp_types::lower_league, 1, true));
        unplayed = add_comp(new DIVISION(102, comp_types::lower_league, 1, false));
        group.get_comps().add(top);
        group.get_comps().add(second);
    }
    void TearDown() override
    {
        database.clear_tables();
        manager.reset();
        FILE_FIXTURE::TearDown();
    }

    template <class C> C *add_comp(C *comp)
    {
        comp->set_nation(home);
        database.get_table(table_ids::competitions)->add_record(comp);
        return comp;
    }

    // A club's first team (with its reserve side when asked) in the league.
    TEAM *add_team(COMP *league, int16_t reputation, NATION *nation = nullptr, bool reserve = false)
    {
        auto *club = new CLUB;
        club->set_nation(nation ? nation : home);
        club->set_finance(new CLUB_FINANCE_BASE(1000));
        database.get_table(table_ids::clubs)->add_record(club);
        TEAM *first = nullptr;
        for (int32_t kind : {int32_t(TEAM_BASE::first_team), 2}) {
            if (kind != TEAM_BASE::first_team && !reserve)
                break;
            auto *team = new TEAM(kind, club, 1);
            team->set_reputation(static_cast<int16_t>(kind == TEAM_BASE::first_team ? reputation : reputation + 1000));
            team->set_division(league);
            database.get_table(table_ids::teams)->add_record(team);
            club->get_teams().add(team);
            if (!first)
                first = team;
            else
                reserves.push_back(team);
        }
        return first;
    }

    DATABASE database;
    NATION *home = nullptr;
    NATION *abroad = nullptr;
    DIVISION *top = nullptr;
    DIVISION *second = nullptr;
    DIVISION *unplayed = nullptr;
    RULE_GROUP group{rule_group_kinds::nation, nullptr, nullptr};
    std::optional<COMP_MANAGER> manager;
    std::vector<TEAM *> reserves;
};

TEST_F(DivisionMoves, TheSeasonEndWaitsForEveryRunningLeagueThenSwapsTheTeams)
{
    TEAM *down = add_team(top, 5000);
    TEAM *up = add_team(second, 3000);
    top->moves = {{down, second, false}};
    // The same promotion listed twice is carried out once.
    second->moves = {{up, top, true}, {up, top, true}};

    second->finished = false;
    EXPECT_FALSE(manager->process_season_end(&group));
    EXPECT_EQ(down->get_division(), top);
    EXPECT_EQ(up->get_division(), second);
    // A league that is not played does not hold the season end up.
    unplayed->finished = false;
    group.get_comps().add(unplayed);
    second->finished = true;
    EXPECT_TRUE(manager->process_season_end(&group));
    EXPECT_EQ(down->get_division(), second);
    EXPECT_EQ(up->get_division(), top);
    EXPECT_TRUE(get_captured_reports().empty());
}

TEST_F(DivisionMoves, ALeagueOverADivisionNotPlayedIsFilledFromBelow)
{
    TEAM *down = add_team(top, 5000);
    // Listed twice, with a relegation place no team took: one team is counted.
    top->moves = {{down, unplayed, false}, {down, unplayed, false}, {nullptr, unplayed, false}};
    top->change = 1;
    TEAM *best = add_team(unplayed, 4000, nullptr, true);
    TEAM *next = add_team(unplayed, 3500);
    // A club outside the leagues may keep no books at all; both are amateur.
    next->get_club()->set_finance(nullptr);
    for (TEAM *amateur : {best, next})
        amateur->get_club()->set_status(3);
    TEAM *last = add_team(unplayed, 1000);
    last->get_club()->set_status(3);
    TEAM *foreign = add_team(unplayed, 9000, abroad);
    group.get_comps().add(unplayed);
    manager->apply_division_changes(&group);

    // Its loss plus its growth: two teams, the best first teams of its own nation.
    EXPECT_EQ(best->get_division(), top);
    EXPECT_EQ(best->get_last_division(), unplayed);
    EXPECT_EQ(next->get_division(), top);
    EXPECT_EQ(last->get_division(), unplayed);
    EXPECT_EQ(foreign->get_division(), unplayed);
    EXPECT_EQ(reserves[0]->get_division(), unplayed);
    // The relegated team went down after the filling, so it was not brought back.
    EXPECT_EQ(down->get_division(), unplayed);
    // A club brought up has full finances, made for it when it kept none, and set up for
    // its played league: no longer amateur, it offers a wage (an amateur club offers 0).
    for (TEAM *brought : {best, next}) {
        CLUB *club = brought->get_club();
        ASSERT_NE(club->get_finance(), nullptr);
        EXPECT_TRUE(club->get_finance()->is_full_finance());
        EXPECT_EQ(club->get_status(), 2);
        EXPECT_GT(club->get_finance()->get_wage_guideline(nullptr, job_codes::manager, 0), 0);
    }
    EXPECT_FALSE(last->get_club()->get_finance()->is_full_finance());
    EXPECT_EQ(last->get_club()->get_status(), 3);
    // The league was shown its candidates, best-reputed first and the reserve side among them.
    ASSERT_EQ(top->checked.size(), 4u);
    EXPECT_EQ(top->checked[0], reserves[0]);
    EXPECT_EQ(top->checked[1], best);
}

TEST_F(DivisionMoves, FillingTakesTheExtraListThenThePoolThenClubsOutsideTheLeagues)
{
    TEAM *in_division = add_team(unplayed, 3000);
    TEAM *outside = add_team(nullptr, 2000);
    COMP *pool = nullptr;
    TEAM *pooled = nullptr;
    const auto reset = [&] {
        top->get_extra_team_list().clear(false, true);
        in_division->set_division(unplayed);
        outside->set_division(nullptr);
        if (pooled)
            pooled->set_division(pool);
    };

    // A long enough extra list gives its teams, the last first.
    TEAM *first_extra = add_team(second, 100);
    TEAM *last_extra = add_team(second, 200);
    top->add_to_extra_team_list(first_extra);
    top->add_to_extra_team_list(last_extra);
    manager->fill_league(1, top, unplayed);
    EXPECT_EQ(last_extra->get_division(), top);
    EXPECT_EQ(first_extra->get_division(), second);
    EXPECT_EQ(in_division->get_division(), unplayed);
    last_extra->set_division(second);

    // Too short: the division. Without the pool, then the nation's clubs in no league, and
    // the league stays short when they run out.
    reset();
    top->add_to_extra_team_list(first_extra);
    manager->fill_league(3, top, unplayed);
    EXPECT_EQ(in_division->get_division(), top);
    EXPECT_EQ(outside->get_division(), top);
    EXPECT_EQ(outside->get_last_division(), nullptr);
    EXPECT_EQ(first_extra->get_division(), second);

    // With the pool it comes next, and the clubs in no league are not asked.
    pool = add_comp(new TEST_COMP(1301432, comp_types::other_cup, -1));
    pooled = add_team(pool, 1500);
    reset();
    manager->fill_league(3, top, unplayed);
    EXPECT_EQ(in_division->get_division(), top);
    EXPECT_EQ(pooled->get_division(), top);
    EXPECT_EQ(pooled->get_last_division(), pool);
    EXPECT_EQ(outside->get_division(), nullptr);

    // A league shrinking by more than it loses takes nobody.
    reset();
    for (const int32_t n : {0, -2})
        manager->fill_league(n, top, unplayed);
    EXPECT_EQ(in_division->get_division(), unplayed);
    EXPECT_EQ(pooled->get_division(), pool);

    // A regional league writes the second league field and leaves the league alone.
    auto *regional = add_comp(new DIVISION(103, comp_types::regional_leagues, 2, true));
    TEAM *affiliated = add_team(second, 800);
    affiliated->set_extra_comp(unplayed);
    manager->fill_league(1, regional, unplayed);
    EXPECT_EQ(affiliated->get_extra_comp(), regional);
    EXPECT_EQ(affiliated->get_division(), second);
}

TEST_F(DivisionMoves, RegionalLeaguesMoveTheSecondLeagueFieldOnly)
{
    auto *upper = add_comp(new DIVISION(103, comp_types::regional_leagues, 2, true));
    auto *lower = add_comp(new DIVISION(104, comp_types::regional_leagues, 3, true));
    group.get_comps().add(upper);
    group.get_comps().add(lower);
    add_team(second, 2000, nullptr, true);
    TEAM *rising = reserves.back();
    rising->set_extra_comp(lower);
    add_team(top, 4000, nullptr, true);
    TEAM *falling = reserves.back();
    falling->set_extra_comp(upper);
    lower->moves = {{rising, upper, true}};
    upper->moves = {{falling, lower, false}};
    manager->apply_division_changes(&group);

    // Each reserve side keeps the division its senior side plays in.
    EXPECT_EQ(rising->get_extra_comp(), upper);
    EXPECT_EQ(rising->get_division(), second);
    EXPECT_EQ(falling->get_extra_comp(), lower);
    EXPECT_EQ(falling->get_division(), top);
    EXPECT_TRUE(get_captured_reports().empty());
}

TEST_F(DivisionMoves, APromotionIntoAChildNotPlayedEnds)
{
    auto *parent = add_comp(new PARENT_COMP(200, comp_types::lower_league, 1));
    auto *child = add_comp(new TEST_CHILD(201, comp_types::lower_league));
    child->set_start_day(ACTUAL_COMP::switched_off);
    parent->set_child(child, 0);
    auto *third = add_comp(new DIVISION(202, comp_types::lower_league, 2, true));
    TEAM *up = add_team(third, 2000);
    third->moves = {{up, child, true}};
    // A move without an upper league is dropped with a warning.
    second->moves = {DIVISION::MOVE{add_team(second, 100), nullptr, true}};
    group.get_comps().add(third);
    manager->apply_division_changes(&group);
    EXPECT_EQ(up->get_division(), parent);
    EXPECT_EQ(count_captured_reports("COMP_MANAGER::apply_division_changes() - A move has no upper league."), 1);
}

TEST_F(DivisionMoves, ADividedDivisionMovesTheTeamsOfItsRunningChildren)
{
    auto *parent = add_comp(new PARENT_COMP(200, comp_types::lower_league, 2));
    auto *north = add_comp(new MOVING_CHILD(201, comp_types::lower_league));
    auto *south = add_comp(new MOVING_CHILD(202, comp_types::lower_league));
    auto *resting = add_comp(new MOVING_CHILD(203, comp_types::lower_league));
    resting->set_start_day(ACTUAL_COMP::switched_off);
    parent->set_child(north, 0);
    parent->set_child(south, 1);
    parent->set_child(resting, 2);
    auto *below = add_comp(new DIVISION(204, comp_types::lower_league, 3, true));
    TEAM *up = add_team(north, 2000);
    TEAM *down = add_team(south, 500);
    TEAM *idle = add_team(resting, 1500);
    north->moves = {{up, second, true}};
    south->moves = {{down, below, false}};
    resting->moves = {{idle, second, true}};
    TEAM *relegated = add_team(second, 1000);
    second->moves = {{relegated, parent, false}};
    group.get_comps().add(parent);
    group.get_comps().add(below);
    manager->apply_division_changes(&group);
    EXPECT_EQ(up->get_division(), second);
    EXPECT_EQ(down->get_division(), below);
    // A child that is not played this season moves nobody.
    EXPECT_EQ(idle->get_division(), resting);
    EXPECT_EQ(relegated->get_division(), parent);
    EXPECT_TRUE(get_captured_reports().empty());
}

TEST_F(DivisionMoves, AShortDivisionBelowIsMadeUpFromTheLevelsNotPlayedBeforeThePool)
{
    // The second division relegates into a division nobody plays in, which holds no club;
    // the level below it is not played and holds its clubs in two regions.
    auto *empty = add_comp(new DIVISION(150, comp_types::lower_league, 2, false));
    auto *regions = add_comp(new PARENT_COMP(200, comp_types::lower_league, 2));
    regions->set_start_day(ACTUAL_COMP::switched_off);
    auto *east = add_comp(new TEST_CHILD(201, comp_types::lower_league));
    auto *west = add_comp(new TEST_CHILD(202, comp_types::lower_league));
    east->set_start_day(ACTUAL_COMP::switched_off);
    west->set_start_day(ACTUAL_COMP::switched_off);
    regions->set_child(east, 0);
    regions->set_child(west, 1);
    auto *pool = add_comp(new TEST_COMP(1301432, comp_types::other_cup, -1));
    group.get_comps().add(regions);
    for (ACTUAL_COMP *comp : {static_cast<ACTUAL_COMP *>(top), static_cast<ACTUAL_COMP *>(second),
                              static_cast<ACTUAL_COMP *>(regions)})
        comp->set_rule_group(&group);
    TEAM *down[] = {add_team(second, 900), add_team(second, 800), add_team(second, 700)};
    second->moves = {{down[0], empty, false}, {down[1], empty, false}, {down[2], empty, false}};
    TEAM *best = add_team(west, 3000);
    TEAM *next = add_team(east, 2500);
    TEAM *pooled = add_team(pool, 9000);
    manager->apply_division_changes(&group);

    // The regions' clubs come up best-reputed first; the pool is asked only for the one
    // place they cannot fill.
    EXPECT_EQ(best->get_division(), second);
    EXPECT_EQ(best->get_last_division(), regions);
    EXPECT_EQ(next->get_division(), second);
    EXPECT_EQ(pooled->get_division(), second);
    EXPECT_EQ(pooled->get_last_division(), pool);
    for (TEAM *team : down)
        EXPECT_EQ(team->get_division(), empty);
}

TEST_F(DivisionMoves, ADividedLevelTakesInWhatItsRegionsLackOnceTheLevelAboveHasShrunk)
{
    // Two played regions of three places each under the second division, which relegates
    // two into the level and takes one up from it: the level gains a club from above, so
    // it takes in nobody from the level below for the one club it sends down.
    auto *parent = add_comp(new PARENT_COMP(200, comp_types::lower_league, 2));
    auto *north = add_comp(new MOVING_CHILD(201, comp_types::lower_league));
    auto *south = add_comp(new MOVING_CHILD(202, comp_types::lower_league));
    parent->set_child(north, 0);
    parent->set_child(south, 1);
    auto *below = add_comp(new DIVISION(204, comp_types::lower_league, 3, false));
    std::vector<TEAM *> region_teams[2];
    for (int32_t r = 0; r < 2; ++r) {
        ARRAY<TEAM *, int16_t> list;
        for (int32_t t = 0; t < 3; ++t) {
            region_teams[r].push_back(add_team(r == 0 ? north : south, static_cast<int16_t>(2000 - 100 * t)));
            list.add(region_teams[r].back());
        }
        (r == 0 ? static_cast<ACTUAL_COMP *>(north) : south)->add_stage(new LEAGUE_STAGE(0, list, nullptr), true);
    }
    TEAM *waiting = add_team(below, 5000);
    TEAM *relegated[] = {add_team(second, 1000), add_team(second, 900)};
    second->moves = {{relegated[0], parent, false}, {relegated[1], parent, false}};
    north->moves = {{region_teams[0][0], second, true}};
    south->moves = {{region_teams[1][2], below, false}};
    group.get_comps().add(parent);
    manager->apply_division_changes(&group);
    parent->reallocate_teams();

    EXPECT_EQ(waiting->get_division(), below);
    EXPECT_EQ(region_teams[1][2]->get_division(), below);
    EXPECT_EQ(region_teams[0][0]->get_division(), second);
    // The share-out finds a region for every club of the level.
    EXPECT_EQ(parent->count_own_teams(), 6);
    for (TEAM *team : relegated)
        EXPECT_NE(team->get_division(), parent);
    EXPECT_TRUE(get_captured_reports().empty());
}

} // namespace
