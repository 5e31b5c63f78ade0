#include "calendar_dates.h"
#include "tools/headless/headless_game.h"

#include "competitions/actual_comp.h"
#include "competitions/league_stage.h"
#include "competitions/parent_comp.h"
#include "database/clubs/nation.h"
#include "database/clubs/team.h"
#include "database/database.h"
#include "database/database_table.h"
#include "platform/dynlib.h"
#include "tiny_world.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

namespace {

ACTUAL_COMP *running(int32_t id)
{
    const DATABASE_TABLE *comps = get_database()->get_table(table_ids::competitions);
    return comps ? dynamic_cast<ACTUAL_COMP *>(comps->find_by_id(id)) : nullptr;
}

LEAGUE_STAGE *table_of(int32_t id)
{
    ACTUAL_COMP *comp = running(id);
    return comp ? dynamic_cast<LEAGUE_STAGE *>(comp->get_stage(0)) : nullptr;
}

// The first teams of a league, by unique id.
std::vector<TEAM *> teams_of(int32_t id)
{
    std::vector<TEAM *> teams;
    const DATABASE_TABLE *table = get_database()->get_table(table_ids::teams);
    for (int32_t i = 0; i < table->get_count(); ++i) {
        auto *team = dynamic_cast<TEAM *>(table->get_record(i));
        if (team && team->get_kind() == TEAM_BASE::first_team && team->get_division() &&
            team->get_division()->get_unique_id() == id)
            teams.push_back(team);
    }
    std::sort(teams.begin(), teams.end(),
              [](const TEAM *a, const TEAM *b) { return a->get_unique_id() < b->get_unique_id(); });
    return teams;
}

int32_t league_of(const TEAM *team)
{
    return team && team->get_division() ? team->get_division()->get_unique_id() : -1;
}

int32_t days_until(const QV_SHORT_DATE &date)
{
    return date.get_days_since(get_database()->get_current_date());
}

class ItalySeason : public testing::Test
{
protected:
    void TearDown() override { DYNLIB::release_registrations(); }

    static WORLD_BUILDER::OPTIONS world_options()
    {
        WORLD_BUILDER::OPTIONS options;
        options.preset = WORLD_BUILDER::PRESET::world;
        options.seed = 11;
        options.size = 0;
        return options;
    }

    bool start(uint8_t depth)
    {
        if (!world.written)
            return false;
        auto *italy = dynamic_cast<NATION *>(get_database()->get_table(table_ids::nations)->find_by_id(776));
        if (!italy)
            return false;
        italy->set_playable(true);
        return driver.create_from_world({{"ITA", true, depth}}, nullptr);
    }

    GENERATED_WORLD world{world_options()};
    HEADLESS_GAME driver{world.program.string()};
};

} // namespace

TEST_F(ItalySeason, AtDepthOneTheTopTwoDivisionsTheSuperCupsAndBothCupsCompleteAndTheClubsMove)
{
    ASSERT_TRUE(driver.load_world()) << driver.get_failure();
    ASSERT_TRUE(start(1)) << driver.get_failure();
    ASSERT_NE(table_of(32), nullptr);
    ASSERT_NE(table_of(33), nullptr);
    EXPECT_EQ(table_of(32)->get_team_count(), 18) << driver.describe();
    EXPECT_EQ(table_of(33)->get_team_count(), 20);
    EXPECT_EQ(running(145429)->get_start_day(), ACTUAL_COMP::switched_off);
    EXPECT_EQ(running(145430)->get_start_day(), ACTUAL_COMP::switched_off);
    const std::vector<TEAM *> top = teams_of(32);
    const std::vector<TEAM *> second = teams_of(33);
    ASSERT_EQ(top.size(), 18u);
    ASSERT_EQ(second.size(), 20u);

    ASSERT_TRUE(driver.continue_days(days_until(day(29, 6, 2003)))) << driver.get_failure();
    for (const int32_t id : {32, 33, 1301412, 1301413, 1301414, 130906}) {
        ACTUAL_COMP *comp = running(id);
        ASSERT_NE(comp, nullptr) << id;
        EXPECT_EQ(comp->is_complete_flag(), 1) << id << driver.describe();
    }
    // Both cups went through their groups into the knock-out.
    EXPECT_EQ(running(1301412)->get_stage_list_count(), 2);
    EXPECT_EQ(running(1301413)->get_stage_list_count(), 2);

    ASSERT_TRUE(driver.continue_days(days_until(day(1, 7, 2003)))) << driver.get_failure();
    ASSERT_NE(table_of(32), nullptr);
    ASSERT_NE(table_of(33), nullptr);
    EXPECT_EQ(table_of(32)->get_team_count(), 18);
    EXPECT_EQ(table_of(33)->get_team_count(), 20);
    EXPECT_EQ(running(32)->get_season_year(), 2003);
    // Higher ids win every match: the four lowest went down, the four highest came up.
    for (int32_t n = 0; n < 4; ++n) {
        EXPECT_EQ(league_of(top[n]), 33) << n;
        EXPECT_EQ(league_of(second[second.size() - 1 - n]), 32) << n;
        EXPECT_NE(league_of(second[n]), 33) << n;
    }
    EXPECT_EQ(league_of(top[4]), 32);
}

TEST_F(ItalySeason, AtDepthThreeTheRegionalDivisionsPlayTheirPlayOffsAndPlayOutsAndExchangeClubs)
{
    ASSERT_TRUE(driver.load_world()) << driver.get_failure();
    ASSERT_TRUE(start(3)) << driver.get_failure();
    const int32_t divisions[] = {34, 35, 36, 37, 38};
    std::map<int32_t, std::vector<TEAM *>> before;
    for (const int32_t id : divisions) {
        ASSERT_NE(table_of(id), nullptr) << id;
        EXPECT_EQ(table_of(id)->get_team_count(), 18) << id;
        before[id] = teams_of(id);
    }
    const std::vector<TEAM *> pool = teams_of(1301432);

    ASSERT_TRUE(driver.continue_days(days_until(day(29, 6, 2003)))) << driver.get_failure();
    for (const int32_t id : divisions) {
        ACTUAL_COMP *comp = running(id);
        ASSERT_NE(comp, nullptr) << id;
        EXPECT_EQ(comp->get_stage_list_count(), 3) << id;
        EXPECT_EQ(comp->is_complete_flag(), 1) << id << driver.describe();
    }
    for (const int32_t id : {32, 33, 1301412, 1301413, 1301414, 130906})
        EXPECT_EQ(running(id)->is_complete_flag(), 1) << id;

    ASSERT_TRUE(driver.continue_days(days_until(day(1, 7, 2003)))) << driver.get_failure();
    int32_t third_level = 0;
    int32_t fourth_level = 0;
    for (const int32_t id : divisions) {
        ASSERT_NE(table_of(id), nullptr) << id;
        EXPECT_EQ(table_of(id)->get_team_count(), 18) << id;
        (id <= 35 ? third_level : fourth_level) += static_cast<int32_t>(teams_of(id).size());
    }
    EXPECT_EQ(third_level, 36);
    EXPECT_EQ(fourth_level, 54);
    // Each fourth-level division's champion went up and its three lowest down (the last,
    // and the two play-out losers: higher ids win).
    for (const int32_t id : {36, 37, 38}) {
        const std::vector<TEAM *> &teams = before[id];
        EXPECT_EQ(league_of(teams.back()) == 34 || league_of(teams.back()) == 35, true) << id;
        for (int32_t n = 0; n < 3; ++n)
            EXPECT_EQ(league_of(teams[n]), 1301432) << id << " " << n;
    }
    int32_t risen = 0;
    for (const TEAM *team : pool)
        risen += league_of(team) >= 36 && league_of(team) <= 38;
    EXPECT_EQ(risen, 9);
}
