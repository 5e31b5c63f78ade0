// The World Cup finals of 2006 played in a game of the generated world with Wales in the
// foreground: Germany, the host, and 31 qualifiers drawn on 20 December 2005, the groups
// in June at Germany's grounds, the knock-out into July and the final on 9 July, with a
// checkpoint between the groups' second and third match days that loads and plays on to
// the bytes of the game never saved.
#include "calendar_dates.h"
#include "tools/headless/checkpoints.h"
#include "tools/headless/headless_game.h"

#include "competitions/actual_comp.h"
#include "competitions/comp_manager.h"
#include "competitions/comp_records.h"
#include "competitions/cup_stage.h"
#include "competitions/fixture.h"
#include "competitions/group_stage.h"
#include "competitions/host_comp_choice.h"
#include "competitions/league_stage.h"
#include "competitions/league_team.h"
#include "competitions/stadium_manager.h"
#include "database/clubs/nation.h"
#include "database/clubs/team.h"
#include "database/database.h"
#include "database/database_table.h"
#include "managers/team_container_history.h"
#include "managers/team_container_record_manager.h"
#include "rules/national_tournaments.h"
#include "rules/wc_comps.h"
#include "season_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr int32_t wales = 801;
constexpr int32_t germany = 771;

std::string saved(const std::filesystem::path &program, const std::string &name)
{
    return (program / "data" / (name + ".bw4")).string();
}

WC_WORLD_CUP *finals()
{
    return dynamic_cast<WC_WORLD_CUP *>(running(wc_comp_ids::world_cup));
}

// The host's grounds in the order the venue chooser counts them.
std::vector<const STADIUM *> grounds_of(int32_t nation_id)
{
    std::vector<const STADIUM *> grounds;
    const STADIUM_MANAGER *stadiums = get_comp_manager()->get_stadium_manager();
    for (int32_t i = 0; stadiums && i < stadiums->get_count(); ++i) {
        const STADIUM_CHOICE *choice = stadiums->get(i);
        if (choice && choice->nation && choice->nation->get_unique_id() == nation_id)
            grounds.push_back(choice->stadium);
    }
    return grounds;
}

// The winner of the knock-out's final, or none.
const TEAM *final_winner(ACTUAL_COMP *comp)
{
    auto *cup = dynamic_cast<CUP_STAGE *>(comp->get_stage(1));
    for (int32_t i = 0; cup && i < cup->get_entry_count(); ++i)
        if (const CUP_TEAM_ENTRY *entry = cup->get_entry(i); entry && entry->team && entry->final_place == 0)
            return entry->team;
    return nullptr;
}

class WorldCupSeason : public SEASON_FIXTURE
{
};

} // namespace

TEST_F(WorldCupSeason, TheFinalsOf2006DrawTheirGroupsInDecemberAndPlayToTheFinalOn9JulyAtTheHostsGrounds)
{
    auto driver = std::make_unique<HEADLESS_GAME>(world.program.string(), HEADLESS_GAME::default_start_ticks,
                                                  STAND_IN_MATCH_DAY::reputation_wins);
    ASSERT_TRUE(start_alone(*driver, wales, "WAL", 0)) << driver->get_failure();
    WC_WORLD_CUP *cup = finals();
    ASSERT_NE(cup, nullptr);
    // The game of 2002 plays for the 2006 finals, hosted by Germany, whose side is entered.
    EXPECT_EQ(cup->get_season_year(), 2006);
    const HOST_COMP_CHOICE *hosts = cup->get_host_choice(false);
    ASSERT_NE(hosts, nullptr);
    ASSERT_NE(hosts->host, nullptr);
    EXPECT_EQ(hosts->host->get_unique_id(), germany);
    EXPECT_EQ(hosts->co_host, nullptr);
    TEAM *host_side = national_tournaments::first_team_of(hosts->host);
    ASSERT_NE(host_side, nullptr);
    ASSERT_EQ(cup->get_qualified_teams().get_count(), 1);
    EXPECT_EQ(cup->get_qualified_teams().get(0)->team, host_side);
    EXPECT_EQ(cup->get_qualified_teams().get(0)->kind, national_tournaments::reasons::host);
    // Each of the ten host places names a ground of its own.
    ASSERT_GE(grounds_of(germany).size(), 10u);

    // Thirty-one qualifiers: the first sides of the first other nations of the table.
    std::vector<TEAM *> entrants{host_side};
    const DATABASE_TABLE *nations = get_database()->get_table(table_ids::nations);
    for (int32_t i = 0; i < nations->get_count() && entrants.size() < 32; ++i) {
        const auto *nation = dynamic_cast<const NATION *>(nations->get_record(i));
        TEAM *side = nation && nation->get_unique_id() != germany ? national_tournaments::first_team_of(nation) : nullptr;
        if (!side)
            continue;
        cup->add_qualified_team(side, national_tournaments::reasons::qualified, national_tournaments::edition_entry,
                                false);
        entrants.push_back(side);
    }
    ASSERT_EQ(entrants.size(), 32u);
    std::vector<int32_t> entrant_ids;
    for (const TEAM *side : entrants)
        entrant_ids.push_back(side->get_unique_id());

    // Nothing is built before the opening date; on 20 December 2005 both stages are.
    ASSERT_TRUE(driver->continue_days(days_until(day(19, 12, 2005)))) << driver->get_failure();
    cup = finals();
    ASSERT_NE(cup, nullptr);
    EXPECT_EQ(cup->get_stage_list_count(), 0);
    EXPECT_EQ(cup->get_qualified_teams().get_count(), 32);
    ASSERT_TRUE(driver->continue_days(1)) << driver->get_failure();
    ASSERT_EQ(cup->get_stage_list_count(), 2) << driver->describe();
    auto *groups = dynamic_cast<GROUP_STAGE *>(cup->get_stage(0));
    ASSERT_NE(groups, nullptr);
    ASSERT_EQ(groups->get_group_count(), 8);
    std::set<TEAM *> drawn;
    for (int32_t g = 0; g < 8; ++g)
        for (int32_t i = 0; i < groups->get_group(g)->get_team_count(); ++i)
            drawn.insert(groups->get_group(g)->get_row(i)->team);
    EXPECT_EQ(drawn, std::set<TEAM *>(entrants.begin(), entrants.end()));

    // Saved between the groups' second and third match days and loaded in a fresh game,
    // it saves the same bytes at once and at the next checkpoint.
    CHECKPOINTS checkpoints;
    std::string error;
    ASSERT_TRUE(checkpoints.parse("20/06/2006,22/06/2006", error)) << error;
    std::vector<std::string> lines;
    ASSERT_TRUE(checkpoints.play(*driver, world.program.string(), "run", lines)) << lines.back();
    driver.reset();
    driver = std::make_unique<HEADLESS_GAME>(world.program.string(), HEADLESS_GAME::default_start_ticks,
                                             STAND_IN_MATCH_DAY::reputation_wins);
    ASSERT_TRUE(driver->load(saved(world.program, checkpoints.save_name("run", 0)))) << driver->get_failure();
    CHECKPOINTS on;
    ASSERT_TRUE(on.parse("start,22/06/2006", error)) << error;
    std::vector<std::string> again_lines;
    ASSERT_TRUE(on.play(*driver, world.program.string(), "again", again_lines)) << again_lines.back();
    std::string difference;
    EXPECT_TRUE(CHECKPOINTS::same_file(saved(world.program, checkpoints.save_name("run", 0)),
                                       saved(world.program, on.save_name("again", 0)), difference))
        << difference;
    EXPECT_TRUE(CHECKPOINTS::same_file(saved(world.program, checkpoints.save_name("run", 1)),
                                       saved(world.program, on.save_name("again", 1)), difference))
        << difference;

    // Played on to the day after the final; the loaded game has a world of its own.
    ASSERT_TRUE(driver->continue_days(days_until(day(10, 7, 2006)))) << driver->get_failure();
    cup = finals();
    const std::vector<const STADIUM *> host_grounds = grounds_of(germany);
    ASSERT_GE(host_grounds.size(), 10u);
    entrants.clear();
    const DATABASE_TABLE *teams = get_database()->get_table(table_ids::teams);
    for (const int32_t id : entrant_ids)
        entrants.push_back(dynamic_cast<TEAM *>(teams->find_by_id(id)));
    ASSERT_EQ(std::count(entrants.begin(), entrants.end(), nullptr), 0);
    ASSERT_NE(cup, nullptr);
    ASSERT_EQ(cup->get_stage_list_count(), 2);
    groups = dynamic_cast<GROUP_STAGE *>(cup->get_stage(0));
    auto *knock_out = dynamic_cast<CUP_STAGE *>(cup->get_stage(1));
    ASSERT_NE(groups, nullptr);
    ASSERT_NE(knock_out, nullptr);
    EXPECT_EQ(cup->is_complete_flag(), 1);

    // The round of 16 took A1, B2, A2, B1 ... from the groups' final tables.
    ASSERT_EQ(knock_out->get_entry_count(), 16);
    for (int32_t slot = 0; slot < 16; ++slot) {
        const int32_t pair = slot / 4;
        const int32_t within = slot % 4;
        const int32_t group = 2 * pair + (within == 1 || within == 3 ? 1 : 0);
        const int32_t position = within == 1 || within == 2 ? 1 : 0;
        const LEAGUE_STAGE *table = groups->get_group(group);
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(knock_out->get_entry(slot)->team, table->get_row(position)->team) << slot;
    }

    // Every match at the host's grounds: six in each group in June, then 8, 4, 2, 1 and 1;
    // the final at 15:00 on 9 July at the ground of the first host place.
    std::map<int32_t, int32_t> per_round;
    int32_t group_matches = 0;
    const std::set<const STADIUM *> allowed(host_grounds.begin(), host_grounds.end());
    for (const FIXTURE &fixture : fixtures_of(cup, day(1, 6, 2006), day(10, 7, 2006))) {
        EXPECT_TRUE(allowed.count(fixture.venue)) << fixture.date.get_day_of_month() << "/"
                                                  << fixture.date.get_month() + 1;
        if (fixture.stage_index == 0) {
            ++group_matches;
            EXPECT_EQ(fixture.date.get_month(), 5);
            continue;
        }
        ++per_round[fixture.group_index];
        if (fixture.group_index == 4) {
            EXPECT_EQ(std::vector<int>({fixture.date.get_day_of_month(), fixture.date.get_month(),
                                        fixture.date.get_year(), fixture.date.get_time_code()}),
                      (std::vector<int>{9, 6, 2006, 1500}));
            EXPECT_EQ(fixture.venue, host_grounds[0]);
        }
    }
    EXPECT_EQ(group_matches, 48);
    // The checkpoint of 20 June fell after every group's second match day and before any
    // third one.
    EXPECT_EQ(fixtures_of(cup, day(1, 6, 2006), day(19, 6, 2006)).size(), 32u);
    for (const FIXTURE &fixture : fixtures_of(cup, day(20, 6, 2006), day(23, 6, 2006)))
        EXPECT_EQ(fixture.stage_index, 0);
    for (const std::string &report : driver->get_reports())
        EXPECT_EQ(report.find("World Cup"), std::string::npos) << report;
    EXPECT_EQ(per_round, (std::map<int32_t, int32_t>{{0, 8}, {1, 4}, {2, 2}, {3, 1}, {4, 1}}));

    // The winner goes into the competition's history, every side's run into its own.
    const TEAM *winner = final_winner(cup);
    ASSERT_NE(winner, nullptr);
    const COMP_HISTORY *history = cup->get_history();
    ASSERT_NE(history, nullptr);
    EXPECT_EQ(history->year, 2006);
    EXPECT_EQ(history->teams[COMP_HISTORY::winner], winner);
    TEAM_CONTAINER_RECORD_MANAGER *records = get_team_container_record_manager();
    ASSERT_NE(records, nullptr);
    std::map<std::string, int32_t> finishes;
    for (TEAM *side : entrants) {
        std::unique_ptr<CUP_HISTORY_LIST> runs(records->get_cup_history_list(side->get_owner()));
        int32_t found = 0;
        for (int32_t i = 0; runs && i < runs->get_count(); ++i) {
            const TC_CUP_HISTORY *run = runs->get(i);
            if (run->comp != cup || run->season_year != 2006)
                continue;
            ++found;
            const int32_t stage = run->round_name ? run->round_name->get_unique_id() : -1;
            if (stage == 20) {
                EXPECT_EQ(run->round_result == TC_CUP_HISTORY::won_round, side == winner);
            }
            ++finishes[stage >= 76 && stage <= 83 ? "group" : std::to_string(stage)];
        }
        EXPECT_EQ(found, 1) << side->get_unique_id();
    }
    EXPECT_EQ(finishes, (std::map<std::string, int32_t>{
                            {"group", 16}, {"7", 8}, {"17", 4}, {"19", 2}, {"20", 2}}));
}
