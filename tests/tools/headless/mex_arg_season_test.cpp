#include "calendar_dates.h"
#include "tools/headless/division_places.h"
#include "tools/headless/headless_game.h"
#include "tools/headless/season_report.h"

#include "competitions/actual_comp.h"
#include "competitions/average_points.h"
#include "competitions/comp_records.h"
#include "competitions/cup_stage.h"
#include "database/clubs/team.h"
#include "database/database.h"
#include "database/database_table.h"
#include "rules/arg_leagues.h"
#include "rules/mex_leagues.h"
#include "season_support.h"
#include "tiny_world.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

namespace {

// The champions the division's history holds for the calendar year.
int32_t champions_of(int32_t id, int16_t year)
{
    ACTUAL_COMP *comp = running(id);
    const std::unique_ptr<COMP_HISTORY_LIST> history(comp ? comp->get_history_list() : nullptr);
    int32_t champions = 0;
    for (int32_t i = 0; history && i < history->get_count(); ++i) {
        const COMP_HISTORY *season = history->get(i);
        if (season && season->year == year && season->teams[COMP_HISTORY::winner])
            ++champions;
    }
    return champions;
}

// The cup stage at the index has been played to its end.
bool decided(int32_t id, int32_t stage)
{
    ACTUAL_COMP *comp = running(id);
    STAGE *cup = comp ? comp->get_cup_stage(stage) : nullptr;
    return cup && cup->get_state(false) == 2;
}

// Every team of the averages has as many seasons counted as the rolls it has seen there.
int32_t most_seasons_counted(int32_t id)
{
    ACTUAL_COMP *comp = running(id);
    const AVERAGE_POINTS *averages = comp ? comp->get_average_points() : nullptr;
    int32_t most = -1;
    for (int32_t i = 0; averages && i < averages->get_teams().get_count(); ++i)
        most = std::max<int32_t>(most, averages->get_teams().get(i)->seasons_counted);
    return most;
}

// The headless program run with the arguments; its exit status, its output into the text.
int run_command(const std::string &arguments, std::string &output)
{
    const std::string command = std::string(BW4_HEADLESS_PROGRAM) + " " + arguments + " 2>/dev/null";
    std::FILE *pipe = popen(command.c_str(), "r");
    if (!pipe)
        return -1;
    char buffer[512];
    while (std::fgets(buffer, sizeof(buffer), pipe))
        output += buffer;
    return pclose(pipe);
}

class MexicoArgentinaSeason : public SEASON_FIXTURE
{
protected:
    void play(int32_t nation, const char *code, int32_t depth = -1)
    {
        ASSERT_TRUE(world.written);
        driver = std::make_unique<HEADLESS_GAME>(world.program.string(), HEADLESS_GAME::default_start_ticks,
                                                 STAND_IN_MATCH_DAY::reputation_wins);
        report = std::make_unique<SEASON_REPORT>((world.root / "reports").string());
        driver->set_season_report(report.get());
        driver->set_division_watch(&watch);
        ASSERT_TRUE(start_alone(*driver, nation, code, depth)) << driver->get_failure();
    }

    void finish()
    {
        for (const std::string &failure : watch.get_failures())
            ADD_FAILURE() << failure;
        EXPECT_EQ(report->get_failure(), "");
        EXPECT_FALSE(report->get_written().empty());
    }

    std::unique_ptr<HEADLESS_GAME> driver;
    std::unique_ptr<SEASON_REPORT> report;
    DIVISION_WATCH watch;
};

} // namespace

// Mexico from its default date through two seasons: each half's champion recorded, its
// play-off decided, the second level's closing play-offs played, and each roll's moves by
// the averages checked against the divisions' places, the averages aged by each roll.
TEST_F(MexicoArgentinaSeason, MexicoPlaysTwoSeasonsRelegatingByAverage)
{
    play(mex_ids::nation, "MEX");
    for (const int32_t year : {2003, 2004}) {
        SCOPED_TRACE(year);
        // The second level's last legs are over in June.
        ASSERT_TRUE(driver->continue_days(days_until(day(25, 6, year)))) << driver->get_failure();
        // The calendar year before holds last season's first half and, after the first
        // season, the first half of the season before; this one the season's second half.
        EXPECT_EQ(champions_of(mex_ids::first_division, static_cast<int16_t>(year - 1)), year == 2003 ? 1 : 2);
        EXPECT_EQ(champions_of(mex_ids::first_division, static_cast<int16_t>(year)), 1);
        for (const int32_t id : {mex_ids::first_division, mex_ids::second_level})
            for (const int32_t stage : {4, 5})
                EXPECT_TRUE(decided(id, stage)) << id << " " << stage;
        EXPECT_TRUE(decided(mex_ids::second_level, 6));
        ASSERT_TRUE(driver->continue_days(days_until(day(1, 8, year)))) << driver->get_failure();
        EXPECT_EQ(watch.get_checked(), year - 2002);
        EXPECT_EQ(most_seasons_counted(mex_ids::first_division), year - 2002);
    }
    finish();
}

// Argentina from its default date through two seasons: the ladder built inside the first
// division and climbed to its last rungs, the second division's relegation play-off
// played, and each roll's moves checked.
TEST_F(MexicoArgentinaSeason, ArgentinaPlaysTwoSeasonsWithItsLadder)
{
    play(arg_ids::nation, "ARG");
    for (const int32_t year : {2003, 2004}) {
        SCOPED_TRACE(year);
        ASSERT_TRUE(driver->continue_days(days_until(day(14, 7, year)))) << driver->get_failure();
        for (const int32_t id : {arg_ids::first_division, arg_ids::second_division}) {
            EXPECT_EQ(champions_of(id, static_cast<int16_t>(year - 1)), year == 2003 ? 1 : 2) << id;
            EXPECT_EQ(champions_of(id, static_cast<int16_t>(year)), 1) << id;
        }
        EXPECT_TRUE(decided(arg_ids::first_division, 2));
        EXPECT_TRUE(decided(arg_ids::second_division, 3));
        ASSERT_TRUE(driver->continue_days(days_until(day(1, 8, year)))) << driver->get_failure();
        EXPECT_EQ(watch.get_checked(), year - 2002);
        EXPECT_EQ(most_seasons_counted(arg_ids::first_division), year - 2002);
    }
    finish();
}

// Argentina's first division alone: no second-division season ends, so the ladder is
// built when the first division's does, the second division's best-known clubs climbing
// it against the first division's 17th and 18th on average.
TEST_F(MexicoArgentinaSeason, ArgentinasFirstDivisionAloneBuildsItsLadderItself)
{
    play(arg_ids::nation, "ARG", 0);
    ACTUAL_COMP *second = running(arg_ids::second_division);
    ASSERT_NE(second, nullptr);
    EXPECT_FALSE(second->is_active(true));
    ASSERT_TRUE(driver->continue_days(days_until(day(14, 7, 2003)))) << driver->get_failure();
    ACTUAL_COMP *first = running(arg_ids::first_division);
    ASSERT_NE(first, nullptr);
    auto *ladder = dynamic_cast<CUP_STAGE *>(first->get_cup_stage(2));
    ASSERT_NE(ladder, nullptr);
    ASSERT_EQ(ladder->get_entry_count(), 6);
    for (int32_t i = 0; i < 6; ++i) {
        const TEAM *team = ladder->get_entry(i)->team;
        ASSERT_NE(team, nullptr) << i;
        const bool first_division_entry = i == 3 || i == 5;
        EXPECT_EQ(team->get_division()->get_unique_id(),
                  first_division_entry ? arg_ids::first_division : arg_ids::second_division)
            << i;
    }
    EXPECT_TRUE(decided(arg_ids::first_division, 2));
    ASSERT_TRUE(driver->continue_days(days_until(day(1, 8, 2003)))) << driver->get_failure();
    EXPECT_EQ(watch.get_checked(), 1);
    finish();
}

// A game saved on the days the averages, the play-offs and the ladder are in the middle of
// their work, and across the roll that ages the averages, loads and plays on to the same
// bytes in a fresh run.
TEST_F(MexicoArgentinaSeason, SavedAndLoadedGamesKeepTheAveragesPlayOffsAndLadder)
{
    ASSERT_TRUE(world.written);
    const struct
    {
        const char *code;
        const char *checkpoints;
    } runs[] = {{"MEX", "start,15/11/2002,25/05/2003,12/06/2003,01/08/2003"},
                {"ARG", "start,27/05/2003,25/06/2003,05/07/2003,01/08/2003"}};
    for (const auto &run : runs) {
        std::string output;
        EXPECT_EQ(run_command("-program '" + world.program.string() + "' -create -groups " + run.code +
                                  " -rule reputation -divisions -checkpoints " + run.checkpoints + " -check",
                              output),
                  0)
            << output;
        EXPECT_NE(output.find("check checkpoints: ok"), std::string::npos) << output;
        EXPECT_EQ(output.find("FAILED"), std::string::npos) << output;
        EXPECT_NE(output.find("0 failed checks"), std::string::npos) << output;
    }
}
