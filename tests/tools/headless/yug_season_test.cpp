#include "calendar_dates.h"
#include "tools/headless/division_places.h"
#include "tools/headless/headless_game.h"
#include "tools/headless/season_report.h"

#include "competitions/actual_comp.h"
#include "competitions/comp_records.h"
#include "competitions/cup_stage.h"
#include "competitions/league_stage.h"
#include "database/clubs/team.h"
#include "rules/yug_leagues.h"
#include "season_support.h"
#include "tiny_world.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

CUP_STAGE *cup_stage(int8_t index)
{
    ACTUAL_COMP *cup = running(yug_ids::cup);
    return cup && cup->get_stage_list_count() > index ? dynamic_cast<CUP_STAGE *>(cup->get_stage(index))
                                                      : nullptr;
}

void expect_winner(int32_t id)
{
    ACTUAL_COMP *comp = running(id);
    ASSERT_NE(comp, nullptr) << id;
    const COMP_HISTORY *history = comp->get_history();
    ASSERT_NE(history, nullptr) << id;
    EXPECT_NE(history->teams[COMP_HISTORY::winner], nullptr) << id;
}

// The first division plays its count and each regional division its twelve.
void expect_tables(uint16_t season, int32_t first_division)
{
    ASSERT_NE(table_of(yug_ids::first_division), nullptr) << season;
    EXPECT_EQ(table_of(yug_ids::first_division)->get_team_count(), first_division) << season;
    for (const int32_t id : yug_ids::second_divisions) {
        ASSERT_NE(table_of(id), nullptr) << season << " " << id;
        EXPECT_EQ(table_of(id)->get_team_count(), 12) << season << " " << id;
        EXPECT_EQ(teams_of(id).size(), 12u) << season << " " << id;
    }
}

// The main cup of 32: the winners of the third, second and first preliminary stages, then
// the first division.
void expect_main_cup(uint16_t season, int32_t from_first_stage, int32_t first_division)
{
    ASSERT_EQ(running(yug_ids::cup)->get_season_year(), season);
    const int32_t preliminaries[] = {season == 2002 ? 48 : 56, 16, 16};
    for (int8_t index = 0; index < 3; ++index) {
        ASSERT_NE(cup_stage(index), nullptr) << season << " " << int(index);
        EXPECT_EQ(cup_stage(index)->get_entry_count(), preliminaries[index]) << season << " " << int(index);
    }
    CUP_STAGE *main = cup_stage(3);
    ASSERT_NE(main, nullptr) << season;
    ASSERT_EQ(main->get_entry_count(), 32) << season;
    const std::set<int32_t> from[] = {{5745011, 5754884},
                                      {5745020, 5754888},
                                      {5754885, 5756176, 5756173, 5756180, 5745014, 5745017, 5756178},
                                      {yug_ids::first_division}};
    const int32_t counts[] = {4, 4, from_first_stage, first_division};
    int32_t entry = 0;
    for (int32_t part = 0; part < 4; ++part)
        for (int32_t n = 0; n < counts[part]; ++n, ++entry)
            EXPECT_EQ(from[part].count(league_of(main->get_entry(entry)->team)), 1u)
                << season << " entry " << entry;
    EXPECT_EQ(entry, 32);
}

class YugoslaviaSeason : public SEASON_FIXTURE
{
};

} // namespace

// Yugoslavia alone to its second roll: the first division of 18 shrinks to 16, the four
// regional divisions keep their twelve as the second level shares all its clubs out each
// season, the cup plays its preliminary stages and its main cup, and every roll is checked
// against the divisions' places.
TEST_F(YugoslaviaSeason, RegionalDivisionsAndTheFourStageCupPlayTwoSeasons)
{
    ASSERT_TRUE(world.written);
    HEADLESS_GAME driver(world.program.string(), HEADLESS_GAME::default_start_ticks,
                         STAND_IN_MATCH_DAY::reputation_wins);
    const std::string folder = (world.root / "reports").string();
    SEASON_REPORT report(folder);
    DIVISION_WATCH watch;
    driver.set_season_report(&report);
    driver.set_division_watch(&watch);
    ASSERT_TRUE(start_alone(driver, yug_ids::nation, "YUG", 1)) << driver.get_failure();
    // The third level is below the league depth: switched off, its divisions only hold clubs.
    ASSERT_NE(running(yug_ids::third_level), nullptr);
    EXPECT_FALSE(running(yug_ids::third_level)->is_active(true));
    for (const int32_t id : yug_ids::third_divisions) {
        ASSERT_NE(running(id), nullptr) << id;
        EXPECT_EQ(running(id)->get_stage_list_count(), 0) << id;
    }
    expect_tables(2002, 18);

    ASSERT_TRUE(driver.continue_days(days_until(day(15, 9, 2002)))) << driver.get_failure();
    expect_main_cup(2002, 6, 18);

    ASSERT_TRUE(driver.continue_days(days_until(day(8, 7, 2003)))) << driver.get_failure();
    expect_winner(yug_ids::first_division);
    expect_winner(yug_ids::cup);
    for (const int32_t id : yug_ids::second_divisions)
        expect_winner(id);

    // Six came down into the second level and four went up: the share-out counts the first
    // division's shrinking, so no club is left in the level itself outside its regions.
    ASSERT_TRUE(driver.continue_days(days_until(day(15, 9, 2003)))) << driver.get_failure();
    expect_tables(2003, 16);
    EXPECT_EQ(teams_of(yug_ids::second_level).size(), 0u);
    // The eight relegated from the regions stay in the third level itself: below the
    // league depth it is never shared out.
    EXPECT_EQ(teams_of(yug_ids::third_level).size(), 8u);
    expect_main_cup(2003, 8, 16);

    ASSERT_TRUE(driver.continue_days(days_until(day(12, 7, 2004)))) << driver.get_failure();
    EXPECT_EQ(running(yug_ids::first_division)->get_season_year(), 2004);
    EXPECT_EQ(watch.get_checked(), 2);
    for (const std::string &failure : watch.get_failures())
        ADD_FAILURE() << failure;
    EXPECT_EQ(report.get_failure(), "");
    for (const std::string name : {"YUG_2002-03.txt", "YUG_2003-04.txt"})
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(folder) / name)) << name;

    // The season's report shows each regional division's table.
    std::ifstream file(std::filesystem::path(folder) / "YUG_2002-03.txt");
    std::stringstream text;
    text << file.rdbuf();
    for (const int32_t id : yug_ids::second_divisions) {
        const std::string name = running(id)->get_long_name().get_text();
        EXPECT_NE(text.str().find(name + " (level 2)"), std::string::npos) << id;
    }
}
