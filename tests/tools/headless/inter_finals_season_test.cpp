// The international group's tournaments of 2003 and 2004 played in a game of the generated
// world with Wales in the foreground: the confederations cup of 2003 with its eight fixed
// sides, then Oceania's championship in June 2004, Copa America in July and the Olympic
// tournament of the under-23 sides in September, each to its final and its winner in the
// competition's history.
#include "calendar_dates.h"
#include "tools/headless/headless_game.h"

#include "competitions/actual_comp.h"
#include "competitions/comp_records.h"
#include "competitions/cup_stage.h"
#include "competitions/fixture.h"
#include "competitions/group_stage.h"
#include "competitions/host_comp_choice.h"
#include "competitions/league_stage.h"
#include "competitions/league_team.h"
#include "database/clubs/nation.h"
#include "database/clubs/team.h"
#include "rules/inter_finals.h"
#include "season_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr int32_t wales = 801;

// Every side drawn into the groups.
std::set<const TEAM *> drawn_sides(ACTUAL_COMP *comp)
{
    std::set<const TEAM *> sides;
    auto *groups = comp ? dynamic_cast<GROUP_STAGE *>(comp->get_stage(0)) : nullptr;
    for (int32_t g = 0; groups && g < groups->get_group_count(); ++g)
        if (const LEAGUE_STAGE *group = groups->get_group(g))
            for (int32_t i = 0; i < group->get_team_count(); ++i)
                sides.insert(group->get_row(i)->team);
    return sides;
}

// The winner of the knock-out's final, or none.
const TEAM *final_winner(ACTUAL_COMP *comp)
{
    auto *cup = comp ? dynamic_cast<CUP_STAGE *>(comp->get_stage(1)) : nullptr;
    for (int32_t i = 0; cup && i < cup->get_entry_count(); ++i)
        if (const CUP_TEAM_ENTRY *entry = cup->get_entry(i); entry && entry->team && entry->final_place == 0)
            return entry->team;
    return nullptr;
}

std::vector<int32_t> nation_ids(const std::set<const TEAM *> &sides)
{
    std::vector<int32_t> ids;
    for (const TEAM *side : sides)
        ids.push_back(side && side->get_nation() ? side->get_nation()->get_unique_id() : -1);
    std::sort(ids.begin(), ids.end());
    return ids;
}

// The edition played to its final: its entrants, a winner among them recorded in the
// history of the edition year, and every group and knock-out match within its days.
void expect_played(ACTUAL_COMP *comp, uint16_t year, size_t entrants, int32_t knock_out_matches,
                   const QV_SHORT_DATE &first, const QV_SHORT_DATE &last, const char *label)
{
    ASSERT_NE(comp, nullptr) << label;
    EXPECT_EQ(comp->get_season_year(), year) << label;
    const std::set<const TEAM *> sides = drawn_sides(comp);
    EXPECT_EQ(sides.size(), entrants) << label;
    const TEAM *winner = final_winner(comp);
    ASSERT_NE(winner, nullptr) << label;
    EXPECT_TRUE(sides.count(winner)) << label;
    const COMP_HISTORY *history = comp->get_history();
    ASSERT_NE(history, nullptr) << label;
    EXPECT_EQ(history->year, year) << label;
    EXPECT_EQ(history->teams[COMP_HISTORY::winner], winner) << label;
    // Every match between the tournament's first and last days, and no match left unplayed.
    int32_t group_matches = 0;
    int32_t knock_out = 0;
    for (const FIXTURE &fixture : fixtures_of(comp, day(1, 1, year), day(31, 12, year))) {
        const QV_SHORT_DATE played(fixture.date);
        EXPECT_TRUE(played.get_days_since(first) >= 0 && played.get_days_since(last) <= 0)
            << label << " " << fixture.date.get_day_of_month() << "/" << fixture.date.get_month() + 1;
        ++(fixture.stage_index == 0 ? group_matches : knock_out);
    }
    // Each group of four plays six matches, of three three.
    EXPECT_EQ(group_matches, static_cast<int32_t>(entrants / 4 * 6)) << label;
    EXPECT_EQ(knock_out, knock_out_matches) << label;
}

class InterFinalsSeason : public SEASON_FIXTURE
{
};

} // namespace

TEST_F(InterFinalsSeason, TheConfederationsCupOf2003AndTheTournamentsOf2004PlayToTheirFinals)
{
    auto driver = std::make_unique<HEADLESS_GAME>(world.program.string(), HEADLESS_GAME::default_start_ticks,
                                                  STAND_IN_MATCH_DAY::reputation_wins);
    ASSERT_TRUE(start_alone(*driver, wales, "WAL", 0)) << driver->get_failure();
    for (const int32_t id : {inter_comp_ids::confederations_cup, inter_comp_ids::oceania_nations_cup,
                             inter_comp_ids::copa_america, inter_comp_ids::olympics})
        ASSERT_NE(running(id), nullptr) << id;

    ASSERT_TRUE(driver->continue_days(days_until(day(1, 7, 2003)))) << driver->get_failure();
    ACTUAL_COMP *confed = running(inter_comp_ids::confederations_cup);
    expect_played(confed, 2003, 8, 4, day(1, 5, 2003), day(30, 6, 2003), "confederations cup");
    EXPECT_EQ(nation_ids(drawn_sides(confed)),
              (std::vector<int32_t>{11, 116, 390, 769, 799, 1438, 1651, 1653}));

    // Before the international season starts again on 20 August and clears the editions.
    ASSERT_TRUE(driver->continue_days(days_until(day(10, 8, 2004)))) << driver->get_failure();
    ACTUAL_COMP *oceania = running(inter_comp_ids::oceania_nations_cup);
    expect_played(oceania, 2004, 8, 4, day(1, 6, 2004), day(30, 6, 2004), "Oceania");
    ASSERT_NE(oceania->get_host_choice(false), nullptr);
    ASSERT_NE(oceania->get_host_choice(false)->host, nullptr);
    EXPECT_EQ(oceania->get_host_choice(false)->host->get_unique_id(), 1438);
    expect_played(running(inter_comp_ids::copa_america), 2004, 12, 8, day(1, 7, 2004), day(31, 7, 2004),
                  "Copa America");
    ASSERT_TRUE(driver->continue_days(days_until(day(10, 10, 2004)))) << driver->get_failure();
    ACTUAL_COMP *olympics = running(inter_comp_ids::olympics);
    expect_played(olympics, 2004, 16, 8, day(1, 9, 2004), day(9, 10, 2004), "Olympic tournament");
    for (const TEAM *side : drawn_sides(olympics))
        EXPECT_EQ(side->get_kind(), 9);
    for (const std::string &report : driver->get_reports())
        EXPECT_EQ(report.find("has no side"), std::string::npos) << report;
}
