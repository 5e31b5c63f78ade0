/*
 * Runs the Czech Republic alone over two season rolls and checks its two leagues, its cup and the
 * reports. The cup is checked most closely: expect_cup_list goes through its entries in order,
 * using in_level to place clubs from the lower levels, once at the start and again after the first
 * roll. The game is moved forward by dates, and the first season's winners are read before the
 * step that takes in the roll. Failures the division watch gathers at the rolls are reported at
 * the end.
 */
#include "calendar_dates.h"
#include "tools/headless/division_places.h"
#include "tools/headless/headless_game.h"
#include "tools/headless/season_report.h"

#include "competitions/actual_comp.h"
#include "competitions/comp_records.h"
#include "competitions/cup_stage.h"
#include "competitions/league_stage.h"
#include "competitions/parent_comp.h"
#include "database/clubs/team.h"
#include "rules/cze_leagues.h"
#include "season_support.h"
#include "tiny_world.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

namespace {

void expect_winner(int32_t id)
{
    ACTUAL_COMP *comp = running(id);
    ASSERT_NE(comp, nullptr) << id;
    const COMP_HISTORY *history = comp->get_history();
    ASSERT_NE(history, nullptr) << id;
    EXPECT_NE(history->teams[COMP_HISTORY::winner], nullptr) << id;
}

// The parent itself, or one of its holding divisions.
bool in_level(const TEAM *team, int32_t level_id)
{
    // A null team, or a division that is no ACTUAL_COMP, leaves the cast null and counts as
    // outside the level.
    const auto *division = dynamic_cast<const ACTUAL_COMP *>(team ? team->get_division() : nullptr);
    if (!division)
        return false;
    const ACTUAL_COMP *parent = division->get_parent();
    // The search goes one parent up and no further. A club placed directly in the level matches on
    // the first test, one in a holding division on the second.
    return division->get_unique_id() == level_id || (parent && parent->get_unique_id() == level_id);
}

// The 112: 80 of the two lower levels, the second league's 16, the first league's 16 in
// pots 0 to 15, everyone else in pot 255.
void expect_cup_list(uint16_t season)
{
    ACTUAL_COMP *cup = running(cze_ids::cup);
    ASSERT_NE(cup, nullptr);
    EXPECT_EQ(cup->get_season_year(), season);
    // An empty stage list gives null here, so get_stage(0) is not called before there is a stage.
    auto *stage = cup->get_stage_list_count() > 0 ? dynamic_cast<CUP_STAGE *>(cup->get_stage(0)) : nullptr;
    ASSERT_NE(stage, nullptr) << season;
    ASSERT_EQ(stage->get_entry_count(), 112) << season;
    std::set<int8_t> pots;
    for (int32_t i = 0; i < 112; ++i) {
        const CUP_TEAM_ENTRY *entry = stage->get_entry(i);
        ASSERT_NE(entry->team, nullptr) << season << " " << i;
        // Indices 0 to 79 are the lower levels, 80 to 95 the second league, 96 to 111 the first.
        if (i < 80) {
            EXPECT_TRUE(in_level(entry->team, cze_ids::third_level) ||
                        in_level(entry->team, cze_ids::fourth_level))
                << season << " " << i;
            // Pot 255 reads as -1 once held in a signed byte.
            EXPECT_EQ(entry->order_key, -1) << season << " " << i;
        } else if (i < 96) {
            EXPECT_EQ(league_of(entry->team), cze_ids::second_league) << season << " " << i;
            EXPECT_EQ(entry->order_key, -1) << season << " " << i;
        } else {
            EXPECT_EQ(league_of(entry->team), cze_ids::first_league) << season << " " << i;
            pots.insert(entry->order_key);
        }
    }
    // Sixteen distinct values with 0 lowest and 15 highest leave no gap: each pot is used by one
    // club. A pot given twice would bring the size down to 15.
    EXPECT_EQ(pots.size(), 16u) << season;
    EXPECT_EQ(*pots.begin(), 0) << season;
    EXPECT_EQ(*pots.rbegin(), 15) << season;
}

class CzechSeason : public SEASON_FIXTURE
{
};

} // namespace

// The Czech Republic alone for two seasons from July 2002: the two leagues of sixteen over
// their switched-off holding levels, the 112-club cup, every roll checked against the
// divisions' places, and a season report at each.
TEST_F(CzechSeason, TwoLeaguesOverHoldingLevelsPlayTwoSeasons)
{
    ASSERT_TRUE(world.written);
    HEADLESS_GAME driver(world.program.string(), HEADLESS_GAME::default_start_ticks,
                         STAND_IN_MATCH_DAY::reputation_wins);
    const std::string folder = (world.root / "reports").string();
    SEASON_REPORT report(folder);
    DIVISION_WATCH watch;
    driver.set_season_report(&report);
    driver.set_division_watch(&watch);
    ASSERT_TRUE(start_alone(driver, cze_ids::nation, "CZE", 1)) << driver.get_failure();
    for (const int32_t id : {cze_ids::third_level, cze_ids::fourth_level}) {
        ASSERT_NE(running(id), nullptr) << id;
        EXPECT_FALSE(running(id)->is_active(true)) << id;
    }
    for (const int32_t id : {cze_ids::first_league, cze_ids::second_league}) {
        ASSERT_NE(table_of(id), nullptr) << id;
        EXPECT_EQ(table_of(id)->get_team_count(), 16) << id;
    }
    expect_cup_list(2002);

    ASSERT_TRUE(driver.continue_days(days_until(day(28, 6, 2003)))) << driver.get_failure();
    for (const int32_t id : {cze_ids::first_league, cze_ids::second_league, cze_ids::cup})
        expect_winner(id);

    // After the roll both leagues hold sixteen again; the second league's two relegated
    // wait in the third level itself, which is never shared out.
    ASSERT_TRUE(driver.continue_days(days_until(day(1, 9, 2003)))) << driver.get_failure();
    for (const int32_t id : {cze_ids::first_league, cze_ids::second_league}) {
        ASSERT_NE(table_of(id), nullptr) << id;
        EXPECT_EQ(table_of(id)->get_team_count(), 16) << id;
        EXPECT_EQ(teams_of(id).size(), 16u) << id;
    }
    // These two match in_level by the level's own id, as they sit in no holding division.
    EXPECT_EQ(teams_of(cze_ids::third_level).size(), 2u);
    expect_cup_list(2003);

    ASSERT_TRUE(driver.continue_days(days_until(day(2, 7, 2004)))) << driver.get_failure();
    EXPECT_EQ(running(cze_ids::first_league)->get_season_year(), 2004);
    // Both rolls must have been looked at; with none checked the failure list would be empty too.
    EXPECT_EQ(watch.get_checked(), 2);
    for (const std::string &failure : watch.get_failures())
        ADD_FAILURE() << failure;
    EXPECT_EQ(report.get_failure(), "");
    for (const std::string name : {"CZE_2002-03.txt", "CZE_2003-04.txt"})
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(folder) / name)) << name;
}
