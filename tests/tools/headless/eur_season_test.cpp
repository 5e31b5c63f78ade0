#include "calendar_dates.h"
#include "tools/headless/headless_game.h"

#include "competitions/actual_comp.h"
#include "competitions/comp_records.h"
#include "competitions/cup_stage.h"
#include "database/clubs/nation.h"
#include "database/clubs/team.h"
#include "database/database.h"
#include "database/database_table.h"
#include "platform/dynlib.h"
#include "tiny_world.h"

#include <gtest/gtest.h>

namespace {

ACTUAL_COMP *running(int32_t id)
{
    const DATABASE_TABLE *comps = get_database()->get_table(table_ids::competitions);
    return comps ? dynamic_cast<ACTUAL_COMP *>(comps->find_by_id(id)) : nullptr;
}

int32_t days_until(const QV_SHORT_DATE &date)
{
    return date.get_days_since(get_database()->get_current_date());
}

const TEAM_BASE *last_winner(int32_t id)
{
    const COMP_HISTORY *history = running(id) ? running(id)->get_history() : nullptr;
    return history ? history->teams[COMP_HISTORY::winner] : nullptr;
}

class EuropeSeason : public testing::Test
{
protected:
    void TearDown() override { DYNLIB::release_registrations(); }

    static WORLD_BUILDER::OPTIONS world_options()
    {
        WORLD_BUILDER::OPTIONS options;
        options.preset = WORLD_BUILDER::PRESET::world;
        options.seed = 7;
        options.size = 0;
        return options;
    }

    GENERATED_WORLD world{world_options()};
};

} // namespace

// Only England is played, so the seeding fills few European places: the Super Cup plays
// its holders, the Champions League, the UEFA Cup and the Intertoto Cup short of entries
// complete unplayed, and the next season's roll starts them again.
TEST_F(EuropeSeason, TheSuperCupPlaysTheHoldersAndAnUnplayedUefaCupStartsAgainNextSeason)
{
    ASSERT_TRUE(world.written);
    HEADLESS_GAME driver(world.program.string());
    ASSERT_TRUE(driver.load_world()) << driver.get_failure();
    auto *england = dynamic_cast<NATION *>(get_database()->get_table(table_ids::nations)->find_by_id(765));
    ASSERT_NE(england, nullptr);
    england->set_playable(true);
    ASSERT_TRUE(driver.create_from_world({{"ENG", true, 1}}, nullptr)) << driver.get_failure();
    for (const int32_t id : {1301394, 1301396, 1301397, 1301398})
        ASSERT_NE(running(id), nullptr) << id;
    const TEAM_BASE *uefa_holder = last_winner(1301396);
    const TEAM_BASE *champions = last_winner(1301394);
    ASSERT_NE(uefa_holder, nullptr);
    ASSERT_NE(champions, nullptr);

    ASSERT_TRUE(driver.continue_days(days_until(day(1, 10, 2002)))) << driver.get_failure();
    ACTUAL_COMP *super_cup = running(1301397);
    ASSERT_EQ(super_cup->get_stage_list_count(), 1) << driver.describe();
    auto *final = dynamic_cast<CUP_STAGE *>(super_cup->get_stage(0));
    ASSERT_NE(final, nullptr);
    ASSERT_EQ(final->get_entry_count(), 2);
    EXPECT_EQ(final->get_entry(0)->team, uefa_holder);
    EXPECT_EQ(final->get_entry(1)->team, champions);
    EXPECT_EQ(super_cup->is_complete_flag(), 1);
    ACTUAL_COMP *uefa = running(1301396);
    EXPECT_EQ(uefa->get_stage_list_count(), 0);
    EXPECT_EQ(uefa->is_complete_flag(), 1);
    ACTUAL_COMP *champions_league = running(1301394);
    EXPECT_EQ(champions_league->get_stage_list_count(), 0);
    EXPECT_EQ(champions_league->is_complete_flag(), 1);
    ACTUAL_COMP *intertoto = running(1301398);
    EXPECT_EQ(intertoto->get_stage_list_count(), 0);
    EXPECT_EQ(intertoto->is_complete_flag(), 1);
    for (const char *text : {"entries instead of 145; not played this season.",
                             "entries instead of 71; not played this season.",
                             "entries instead of 60; not played this season."}) {
        bool warned = false;
        for (const std::string &report : driver.get_reports())
            warned = warned || report.find(text) != std::string::npos;
        EXPECT_TRUE(warned) << text;
    }

    // The group's season starts on 7 June: the completed cups roll into 2003.
    ASSERT_TRUE(driver.continue_days(days_until(day(10, 6, 2003)))) << driver.get_failure();
    for (const int32_t id : {1301394, 1301396, 1301397, 1301398}) {
        EXPECT_EQ(running(id)->get_season_year(), 2003) << id;
        EXPECT_EQ(running(id)->is_complete_flag(), 0) << id;
    }
}
