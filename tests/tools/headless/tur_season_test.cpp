#include "calendar_dates.h"
#include "tools/headless/division_places.h"
#include "tools/headless/headless_game.h"
#include "tools/headless/season_report.h"

#include "competitions/actual_comp.h"
#include "competitions/comp_records.h"
#include "competitions/cup_stage.h"
#include "competitions/league_stage.h"
#include "database/clubs/team.h"
#include "rules/tur_leagues.h"
#include "season_support.h"
#include "tiny_world.h"

#include <gtest/gtest.h>

#include <filesystem>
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

// The two upper divisions hold their 18; the cup's 48 end with the top division's fifteen,
// the top division's others (those that came up) among the 33 before them.
void expect_season(uint16_t season, int32_t promoted_among_first)
{
    for (const int32_t id : {tur_ids::top_division, tur_ids::second_division}) {
        ASSERT_NE(table_of(id), nullptr) << season << " " << id;
        EXPECT_EQ(table_of(id)->get_team_count(), 18) << season << " " << id;
        EXPECT_EQ(teams_of(id).size(), 18u) << season << " " << id;
    }
    ACTUAL_COMP *cup = running(tur_ids::cup);
    ASSERT_NE(cup, nullptr);
    EXPECT_EQ(cup->get_season_year(), season);
    auto *stage = cup->get_stage_list_count() > 0 ? dynamic_cast<CUP_STAGE *>(cup->get_stage(0)) : nullptr;
    ASSERT_NE(stage, nullptr) << season;
    ASSERT_EQ(stage->get_entry_count(), 48) << season;
    int32_t top_among_first = 0;
    for (int32_t i = 0; i < 48; ++i) {
        const bool top = league_of(stage->get_entry(i)->team) == tur_ids::top_division;
        if (i >= 33)
            EXPECT_TRUE(top) << season << " entry " << i;
        else
            top_among_first += top ? 1 : 0;
    }
    EXPECT_EQ(top_among_first, promoted_among_first) << season;
}

class TurkeySeason : public SEASON_FIXTURE
{
};

} // namespace

// Turkey alone to its second roll: the two upper divisions play, the third level and its
// groups are below the league depth, the cup takes its clubs by last season's divisions,
// and every roll is checked against the divisions' places.
TEST_F(TurkeySeason, UpperDivisionsAndTheCupPlayTwoSeasons)
{
    ASSERT_TRUE(world.written);
    HEADLESS_GAME driver(world.program.string(), HEADLESS_GAME::default_start_ticks,
                         STAND_IN_MATCH_DAY::reputation_wins);
    const std::string folder = (world.root / "reports").string();
    SEASON_REPORT report(folder);
    DIVISION_WATCH watch;
    driver.set_season_report(&report);
    driver.set_division_watch(&watch);
    ASSERT_TRUE(start_alone(driver, tur_ids::nation, "TUR", 1)) << driver.get_failure();
    ASSERT_NE(running(tur_ids::third_level), nullptr);
    EXPECT_FALSE(running(tur_ids::third_level)->is_active(true));
    for (const int32_t id : tur_ids::groups) {
        ASSERT_NE(running(id), nullptr) << id;
        EXPECT_EQ(running(id)->get_stage_list_count(), 0) << id;
    }

    ASSERT_TRUE(driver.continue_days(days_until(day(15, 12, 2002)))) << driver.get_failure();
    expect_season(2002, 0);

    ASSERT_TRUE(driver.continue_days(days_until(day(19, 6, 2003)))) << driver.get_failure();
    expect_winner(tur_ids::top_division);
    expect_winner(tur_ids::cup);

    // The three that came up open the cup with the second level.
    ASSERT_TRUE(driver.continue_days(days_until(day(15, 12, 2003)))) << driver.get_failure();
    expect_season(2003, 3);

    ASSERT_TRUE(driver.continue_days(days_until(day(22, 6, 2004)))) << driver.get_failure();
    EXPECT_EQ(running(tur_ids::top_division)->get_season_year(), 2004);
    EXPECT_EQ(watch.get_checked(), 2);
    for (const std::string &failure : watch.get_failures())
        ADD_FAILURE() << failure;
    EXPECT_EQ(report.get_failure(), "");
    for (const std::string name : {"TUR_2002-03.txt", "TUR_2003-04.txt"})
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(folder) / name)) << name;
}
