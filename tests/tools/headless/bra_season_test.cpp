#include "calendar_dates.h"
#include "tools/headless/division_places.h"
#include "tools/headless/headless_game.h"
#include "tools/headless/season_report.h"

#include "competitions/actual_comp.h"
#include "competitions/comp_records.h"
#include "competitions/cup_stage.h"
#include "competitions/league_stage.h"
#include "database/clubs/team.h"
#include "database/database.h"
#include "database/database_table.h"
#include "rules/bra_leagues.h"
#include "rules/bra_states.h"
#include "season_support.h"
#include "tiny_world.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The first teams whose second competition is the state's league.
int32_t linked_to(int32_t state)
{
    int32_t count = 0;
    const DATABASE_TABLE *table = get_database()->get_table(table_ids::teams);
    for (int32_t i = 0; i < table->get_count(); ++i) {
        const auto *team = dynamic_cast<const TEAM *>(table->get_record(i));
        count += team && team->get_kind() == TEAM_BASE::first_team && team->get_extra_comp() &&
                 team->get_extra_comp()->get_unique_id() == state;
    }
    return count;
}

// The competition's recorded winner for the year, none when it has none.
const TEAM_BASE *winner_of(int32_t id, int16_t year)
{
    ACTUAL_COMP *comp = running(id);
    const std::unique_ptr<COMP_HISTORY_LIST> history(comp ? comp->get_history_list() : nullptr);
    for (int32_t i = 0; history && i < history->get_count(); ++i)
        if (const COMP_HISTORY *season = history->get(i); season && season->year == year)
            return season->teams[COMP_HISTORY::winner];
    return nullptr;
}

// Every state league the championships play: each has finished both phases and holds its
// count of clubs again.
void expect_states_played(const std::vector<int32_t> &played)
{
    auto *states = dynamic_cast<BRA_STATE *>(running(bra_ids::state_championship));
    ASSERT_NE(states, nullptr);
    ASSERT_EQ(states->get_children().get_count(), static_cast<int32_t>(played.size()));
    for (const int32_t id : played) {
        auto *state = dynamic_cast<BRA_STATE_LEAGUE *>(running(id));
        ASSERT_NE(state, nullptr) << id;
        ASSERT_EQ(state->get_stage_list_count(), 2) << id;
        EXPECT_TRUE(state->is_complete(true, false, -1, true)) << id;
        EXPECT_EQ(linked_to(id), state->get_record().teams) << id;
    }
}

class BrazilSeason : public SEASON_FIXTURE
{
};

} // namespace

// Brazil at every level from the new game's own date: the calendar years 2003 and 2004,
// each opened by every state's championship, then the three divisions (the third's groups,
// knock-out and final league) and the cup, each roll checked against the divisions' places
// and the report showing every state's tables.
TEST_F(BrazilSeason, TwoCalendarYearsWithEveryStatesChampionship)
{
    ASSERT_TRUE(world.written);
    HEADLESS_GAME driver(world.program.string(), HEADLESS_GAME::default_start_ticks,
                         STAND_IN_MATCH_DAY::reputation_wins);
    const std::string folder = (world.root / "reports").string();
    SEASON_REPORT report(folder);
    DIVISION_WATCH watch;
    driver.set_season_report(&report);
    driver.set_division_watch(&watch);
    ASSERT_TRUE(start_alone(driver, bra_ids::nation, "BRA", 2)) << driver.get_failure();
    for (const int32_t id : {bra_ids::first_division, bra_ids::second_division, bra_ids::third_division})
        EXPECT_TRUE(running(id) && running(id)->is_active(true)) << id;
    const std::vector<int32_t> every_state(std::begin(bra_state_ids::all), std::end(bra_state_ids::all));

    // The states' second phases end early in April (a drawn final's replay, due a week on,
    // on the divisions' opening day, a little later); each state is whole again for next year.
    ASSERT_TRUE(driver.continue_days(days_until(day(1, 5, 2003)))) << driver.get_failure();
    expect_states_played(every_state);
    for (const int32_t id : every_state)
        EXPECT_NE(winner_of(id, 2003), nullptr) << id;

    // By the turn of the year the divisions and the third division's three stages are over,
    // and the cup was decided in June.
    ASSERT_TRUE(driver.continue_days(days_until(day(27, 12, 2003)))) << driver.get_failure();
    EXPECT_NE(winner_of(bra_ids::cup, 2003), nullptr);
    ACTUAL_COMP *third = running(bra_ids::third_division);
    ASSERT_NE(third, nullptr);
    ASSERT_EQ(third->get_stage_list_count(), 3);
    for (int32_t stage = 0; stage < 3; ++stage)
        EXPECT_TRUE(third->get_stage(stage)->is_finished()) << stage;
    EXPECT_EQ(static_cast<int32_t>(dynamic_cast<LEAGUE_STAGE *>(third->get_stage(2))->get_team_count()), 4);

    ASSERT_TRUE(driver.continue_days(days_until(day(1, 5, 2004)))) << driver.get_failure();
    EXPECT_EQ(watch.get_checked(), 1);
    EXPECT_NE(winner_of(bra_ids::first_division, 2003), nullptr);
    // The third division's two best went straight up: the first division plays 26. The
    // third's 32 relegated go to the non-league pool, and its best-reputed clubs fill the
    // third again.
    EXPECT_EQ(teams_of(bra_ids::first_division).size(), 26u);
    EXPECT_EQ(teams_of(bra_ids::second_division).size(), 22u);
    EXPECT_EQ(teams_of(bra_ids::third_division).size(), 128u);
    expect_states_played(every_state);

    ASSERT_TRUE(driver.continue_days(days_until(day(1, 2, 2005)))) << driver.get_failure();
    EXPECT_EQ(watch.get_checked(), 2);
    EXPECT_NE(winner_of(bra_ids::first_division, 2004), nullptr);
    EXPECT_NE(winner_of(bra_ids::cup, 2004), nullptr);
    for (const std::string &failure : watch.get_failures())
        ADD_FAILURE() << failure;
    EXPECT_EQ(report.get_failure(), "");
    std::set<std::string> names;
    // The national sides' editions of the same years have reports of their own.
    for (const std::string &file : report.get_written())
        if (const std::string name = std::filesystem::path(file).filename().string();
            name.rfind("INTER_", 0) != 0 && name.rfind("WC_", 0) != 0)
            names.insert(name);
    EXPECT_EQ(names, (std::set<std::string>{"BRA_2003.txt", "BRA_2004.txt"}));
    // Every state's tables are in the year's report, under its name (the kind of division
    // it is, which the invented name is put before).
    std::ifstream file(std::filesystem::path(folder) / "BRA_2004.txt");
    std::stringstream text;
    text << file.rdbuf();
    for (const int32_t id : every_state) {
        const ACTUAL_COMP *state = running(id);
        ASSERT_NE(state, nullptr) << id;
        EXPECT_NE(text.str().find(std::string(state->get_short_name().get_text()) + " (level"), std::string::npos)
            << id;
    }
}

// At the usual depth only the two largest states play their championships; the clubs of
// the others play none, and the second division, with nobody from the third, is refilled.
TEST_F(BrazilSeason, TheUsualDepthPlaysTheTwoLargestStates)
{
    ASSERT_TRUE(world.written);
    HEADLESS_GAME driver(world.program.string(), HEADLESS_GAME::default_start_ticks,
                         STAND_IN_MATCH_DAY::reputation_wins);
    DIVISION_WATCH watch;
    driver.set_division_watch(&watch);
    ASSERT_TRUE(start_alone(driver, bra_ids::nation, "BRA", 1)) << driver.get_failure();
    EXPECT_FALSE(running(bra_ids::third_division) && running(bra_ids::third_division)->is_active(true));
    ASSERT_TRUE(driver.continue_days(days_until(day(1, 5, 2003)))) << driver.get_failure();
    expect_states_played({102424, 102426});
    // Another state's league is the world's record alone.
    EXPECT_EQ(running(313218), nullptr);

    ASSERT_TRUE(driver.continue_days(days_until(day(1, 2, 2004)))) << driver.get_failure();
    EXPECT_EQ(watch.get_checked(), 1);
    EXPECT_EQ(teams_of(bra_ids::first_division).size(), 24u);
    EXPECT_EQ(teams_of(bra_ids::second_division).size(), 24u);
    for (const std::string &failure : watch.get_failures())
        ADD_FAILURE() << failure;
}
