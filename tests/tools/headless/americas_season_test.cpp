// The club cups of the Americas played in a game of the generated world with the United
// States, Mexico, Argentina, Brazil and Colombia in the foreground: the South American cup
// from October to June, the North American one from January to May of its season's second
// year, each to a winner, with a checkpoint between two legs that loads and plays on to the
// bytes of the game that was never saved.
#include "calendar_dates.h"
#include "tools/headless/checkpoints.h"
#include "tools/headless/headless_game.h"

#include "competitions/actual_comp.h"
#include "competitions/comp_records.h"
#include "competitions/cup_stage.h"
#include "competitions/group_stage.h"
#include "competitions/league_stage.h"
#include "database/clubs/nation.h"
#include "database/clubs/team.h"
#include "database/database.h"
#include "database/database_table.h"
#include "season_support.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int32_t south_american_cup = 102415;
constexpr int32_t north_american_cup = 1301417;

std::string saved(const std::filesystem::path &program, const std::string &name)
{
    return (program / "data" / (name + ".bw4")).string();
}

// The teams still entered in the competition.
int32_t entered_teams(const ACTUAL_COMP *comp)
{
    const DATABASE_TABLE *teams = get_database()->get_table(table_ids::teams);
    int32_t count = 0;
    for (int32_t i = 0; i < teams->get_count(); ++i)
        if (const auto *team = dynamic_cast<const TEAM *>(teams->get_record(i));
            team && team->get_continental_cup() == comp)
            ++count;
    return count;
}

// The winner of the competition's last stage, a cup, or none.
const TEAM *final_winner(ACTUAL_COMP *comp)
{
    const int32_t count = comp ? comp->get_stage_list_count() : 0;
    auto *cup = count > 0 ? dynamic_cast<CUP_STAGE *>(comp->get_stage(count - 1)) : nullptr;
    for (int32_t i = 0; cup && i < cup->get_entry_count(); ++i)
        if (const CUP_TEAM_ENTRY *entry = cup->get_entry(i); entry && entry->team && entry->final_place == 0)
            return entry->team;
    return nullptr;
}

const TEAM_BASE *holder(int32_t id)
{
    const COMP_HISTORY *history = running(id) ? running(id)->get_history() : nullptr;
    return history ? history->teams[COMP_HISTORY::winner] : nullptr;
}

class AmericasSeason : public SEASON_FIXTURE
{
protected:
    bool create(HEADLESS_GAME &driver)
    {
        if (!world.written || !driver.load_world())
            return false;
        for (const int32_t id : {390, 379, 1649, 1651, 1653})
            if (auto *nation =
                    dynamic_cast<NATION *>(get_database()->get_table(table_ids::nations)->find_by_id(id)))
                nation->set_playable(true);
        return driver.create_from_world({{"USA"}, {"MEX"}, {"ARG"}, {"BRA"}, {"COL"}}, nullptr);
    }
};

} // namespace

TEST_F(AmericasSeason, BothCupsPlayToAWinnerAndAGameSavedBetweenTwoLegsPlaysOnAlike)
{
    auto driver = std::make_unique<HEADLESS_GAME>(world.program.string(), HEADLESS_GAME::default_start_ticks,
                                                  STAND_IN_MATCH_DAY::reputation_wins);
    ASSERT_TRUE(create(*driver)) << driver->get_failure();
    ACTUAL_COMP *south = running(south_american_cup);
    ACTUAL_COMP *north = running(north_american_cup);
    ASSERT_NE(south, nullptr);
    ASSERT_NE(north, nullptr);
    const TEAM_BASE *south_holder = holder(south_american_cup);
    ASSERT_NE(south_holder, nullptr);
    // The South American season of 2002 starts with its preliminary league of four; the
    // North American cup's first season is 2003's, its sixteen clubs entered at once. Both
    // take Mexico's latest champions: a club is marked for the cup that entered it last.
    EXPECT_EQ(south->get_season_year(), 2002);
    EXPECT_EQ(north->get_season_year(), 2003);
    ASSERT_EQ(south->get_stage_list_count(), 1);
    ARRAY<TEAM *, int16_t> preliminary;
    EXPECT_EQ(south->get_stage(0)->get_teams(preliminary), 4);
    EXPECT_EQ(entered_teams(north), 16);
    for (int32_t i = 0; i < preliminary.get_count(); ++i) {
        const NATION *nation = preliminary.get(i)->get_nation();
        ASSERT_NE(nation, nullptr);
        EXPECT_EQ(preliminary.get(i)->get_continental_cup(), nation->get_unique_id() == 379 ? north : south);
    }

    // Saved between the two legs of the South American last sixteen and loaded in a fresh
    // game, it saves the same bytes at once and after the second legs.
    CHECKPOINTS checkpoints;
    std::string error;
    ASSERT_TRUE(checkpoints.parse("06/04/2003,16/04/2003", error)) << error;
    std::vector<std::string> lines;
    ASSERT_TRUE(checkpoints.play(*driver, world.program.string(), "run", lines)) << lines.back();
    ASSERT_EQ(south->get_stage_list_count(), 3) << driver->describe();
    auto *knockout = dynamic_cast<CUP_STAGE *>(south->get_stage(2));
    ASSERT_NE(knockout, nullptr);
    EXPECT_EQ(knockout->get_entry_count(), 16);
    // The holder went straight to the group stage.
    auto *groups = dynamic_cast<GROUP_STAGE *>(south->get_stage(1));
    ASSERT_NE(groups, nullptr);
    EXPECT_NE(groups->find_team_group(south_holder), nullptr);
    EXPECT_EQ(dynamic_cast<LEAGUE_STAGE *>(south->get_stage(0))->find_table_row(south_holder), nullptr);
    driver.reset();
    driver = std::make_unique<HEADLESS_GAME>(world.program.string(), HEADLESS_GAME::default_start_ticks,
                                             STAND_IN_MATCH_DAY::reputation_wins);
    ASSERT_TRUE(driver->load(saved(world.program, checkpoints.save_name("run", 0)))) << driver->get_failure();
    CHECKPOINTS on;
    ASSERT_TRUE(on.parse("start,16/04/2003", error)) << error;
    std::vector<std::string> again_lines;
    ASSERT_TRUE(on.play(*driver, world.program.string(), "again", again_lines)) << again_lines.back();
    std::string difference;
    EXPECT_TRUE(CHECKPOINTS::same_file(saved(world.program, checkpoints.save_name("run", 0)),
                                       saved(world.program, on.save_name("again", 0)), difference))
        << difference;
    EXPECT_TRUE(CHECKPOINTS::same_file(saved(world.program, checkpoints.save_name("run", 1)),
                                       saved(world.program, on.save_name("again", 1)), difference))
        << difference;
    south = running(south_american_cup);
    north = running(north_american_cup);

    // By July the South American final is won, its season closed with the winner as the
    // new holder and every club's mark cleared; the North American clubs still wait.
    ASSERT_TRUE(driver->continue_days(days_until(day(10, 7, 2003)))) << driver->get_failure();
    EXPECT_EQ(south->get_season_year(), 2002);
    EXPECT_EQ(south->is_complete_flag(), 1);
    const TEAM *south_winner = final_winner(south);
    ASSERT_NE(south_winner, nullptr);
    EXPECT_EQ(holder(south_american_cup), south_winner);
    EXPECT_EQ(entered_teams(south), 0);
    EXPECT_EQ(north->is_complete_flag(), 0);
    EXPECT_EQ(north->get_stage_list_count(), 1);

    // The North American final's second leg is played early in May 2004.
    ASSERT_TRUE(driver->continue_days(days_until(day(1, 6, 2004)))) << driver->get_failure();
    EXPECT_EQ(north->get_season_year(), 2003);
    EXPECT_EQ(north->is_complete_flag(), 1);
    const TEAM *north_winner = final_winner(north);
    ASSERT_NE(north_winner, nullptr);
    EXPECT_EQ(holder(north_american_cup), north_winner);
    EXPECT_EQ(entered_teams(north), 0);
    // The next South American season is under way.
    EXPECT_EQ(south->get_season_year(), 2003);
    for (const std::string &report : driver->get_reports())
        EXPECT_TRUE(report.find("not played this season") == std::string::npos || is_short_finals_report(report))
            << report;
}
