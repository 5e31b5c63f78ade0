// The World Cup of 2006 played in a game of the generated world with Wales in the
// foreground, from June 2002: the six qualifying zones open in 2004 and fill the finals'
// 32 with Germany, the host; the inter-zone play-off plays its two legs in December 2005,
// the finals are drawn on 20 December 2005, play their groups in June at Germany's
// grounds, the knock-out into July and the final on 9 July, with checkpoints between the
// play-off's legs and between the groups' second and third match days that load and play
// on to the bytes of the game never saved.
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
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/database.h"
#include "database/database_table.h"
#include "managers/team_container_history.h"
#include "managers/team_container_record_manager.h"
#include "rules/national_tournaments.h"
#include "rules/wc_comps.h"
#include "rules/wc_zones.h"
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

TEST_F(WorldCupSeason, TheZonesFillTheFinalsOf2006WhichPlayFromTheirDrawInDecemberToTheFinalOn9July)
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

    // Every zone opens in 2004, the last of them (Oceania) on 15 December, and has its
    // first stages then.
    const std::vector<int32_t> zone_ids = {wc_comp_ids::africa, wc_comp_ids::asia, wc_comp_ids::concacaf,
                                           wc_comp_ids::europe, wc_comp_ids::oceania, wc_comp_ids::south_america};
    for (const int32_t id : zone_ids) {
        ACTUAL_COMP *zone = running(id);
        ASSERT_NE(zone, nullptr) << id;
        EXPECT_EQ(zone->get_season_year(), 2004) << id;
        EXPECT_EQ(zone->get_stage_list_count(), 0) << id;
    }
    ASSERT_TRUE(driver->continue_days(days_until(day(1, 1, 2005)))) << driver->get_failure();
    for (const int32_t id : zone_ids)
        EXPECT_GT(running(id)->get_stage_list_count(), 0) << id;

    // Saved between the inter-zone play-off's two legs, loaded in a fresh game, it saves
    // the same bytes at once and at the next checkpoint.
    CHECKPOINTS legs;
    std::string error;
    ASSERT_TRUE(legs.parse("05/12/2005,10/12/2005", error)) << error;
    std::vector<std::string> leg_lines;
    ASSERT_TRUE(legs.play(*driver, world.program.string(), "legs", leg_lines)) << leg_lines.back();
    driver.reset();
    driver = std::make_unique<HEADLESS_GAME>(world.program.string(), HEADLESS_GAME::default_start_ticks,
                                             STAND_IN_MATCH_DAY::reputation_wins);
    ASSERT_TRUE(driver->load(saved(world.program, legs.save_name("legs", 0)))) << driver->get_failure();
    CHECKPOINTS legs_on;
    ASSERT_TRUE(legs_on.parse("start,10/12/2005", error)) << error;
    std::vector<std::string> legs_again;
    ASSERT_TRUE(legs_on.play(*driver, world.program.string(), "legs_again", legs_again)) << legs_again.back();
    std::string difference;
    EXPECT_TRUE(CHECKPOINTS::same_file(saved(world.program, legs.save_name("legs", 0)),
                                       saved(world.program, legs_on.save_name("legs_again", 0)), difference))
        << difference;
    EXPECT_TRUE(CHECKPOINTS::same_file(saved(world.program, legs.save_name("legs", 1)),
                                       saved(world.program, legs_on.save_name("legs_again", 1)), difference))
        << difference;

    // Every zone has played its stages to the end; the inter-zone play-off is Asia's fourth
    // stage, North and Central America's proxy, its two legs in December 2005.
    const std::map<int32_t, int32_t> stages = {{wc_comp_ids::africa, 2},  {wc_comp_ids::asia, 4},
                                               {wc_comp_ids::concacaf, 6}, {wc_comp_ids::europe, 3},
                                               {wc_comp_ids::oceania, 2},  {wc_comp_ids::south_america, 1}};
    for (const auto &[id, count] : stages) {
        ACTUAL_COMP *zone = running(id);
        ASSERT_NE(zone, nullptr) << id;
        EXPECT_EQ(zone->get_stage_list_count(), count) << id << driver->describe();
        EXPECT_NE(zone->is_complete_flag(), 0) << id;
    }
    ACTUAL_COMP *asia = running(wc_comp_ids::asia);
    ACTUAL_COMP *concacaf = running(wc_comp_ids::concacaf);
    STAGE *playoff = asia->get_stage_list_count() > 3 ? asia->get_stage(3) : nullptr;
    ASSERT_NE(playoff, nullptr);
    ASSERT_GT(concacaf->get_stage_list_count(), 5);
    STAGE *shown = concacaf->get_stage(5);
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->is_virtual());
    EXPECT_EQ(shown->get_source_stage(), playoff);
    std::vector<std::vector<int>> leg_days;
    for (const FIXTURE &fixture : fixtures_of(asia, day(1, 11, 2005), day(31, 12, 2005)))
        if (fixture.stage_index == 3)
            leg_days.push_back({fixture.date.get_day_of_month(), fixture.date.get_month()});
    EXPECT_EQ(leg_days, (std::vector<std::vector<int>>{{3, 11}, {7, 11}}));

    // The finals hold 32: the host, then Africa's 5, Asia's 4 and the play-off's winner,
    // North and Central America's 3, Europe's 13, Oceania's 1 and South America's 4, no
    // side twice.
    ASSERT_TRUE(driver->continue_days(days_until(day(19, 12, 2005)))) << driver->get_failure();
    cup = finals();
    ASSERT_NE(cup, nullptr);
    EXPECT_EQ(cup->get_stage_list_count(), 0);
    // The loaded game has sides of its own.
    ASSERT_NE(cup->get_host_choice(false), nullptr);
    host_side = national_tournaments::first_team_of(cup->get_host_choice(false)->host);
    ASSERT_EQ(cup->get_qualified_teams().get_count(), 32);
    std::vector<TEAM *> entrants;
    std::map<int32_t, int32_t> by_continent;
    std::vector<TEAM *> entered_as_hosts;
    for (int32_t i = 0; i < cup->get_qualified_teams().get_count(); ++i) {
        const COMP_QUALIFIED_TEAM *entry = cup->get_qualified_teams().get(i);
        ASSERT_NE(entry->team, nullptr);
        entrants.push_back(entry->team);
        if (entry->kind == national_tournaments::reasons::host)
            entered_as_hosts.push_back(entry->team);
        else
            ++by_continent[entry->team->get_nation()->get_continent()->get_unique_id()];
    }
    EXPECT_EQ(std::set<TEAM *>(entrants.begin(), entrants.end()).size(), 32u);
    EXPECT_EQ(entered_as_hosts, std::vector<TEAM *>{host_side});
    const TEAM *playoff_winner = nullptr;
    if (auto *legs_cup = dynamic_cast<CUP_STAGE *>(playoff))
        for (int32_t i = 0; i < legs_cup->get_entry_count(); ++i)
            if (legs_cup->get_entry(i)->team && legs_cup->get_entry(i)->final_place == 1)
                playoff_winner = legs_cup->get_entry(i)->team;
    ASSERT_NE(playoff_winner, nullptr);
    const bool asian_winner = playoff_winner->get_nation()->get_continent()->get_unique_id() == 2;
    EXPECT_EQ(by_continent, (std::map<int32_t, int32_t>{
                                {1, 5}, {2, asian_winner ? 5 : 4}, {3, 13}, {4, asian_winner ? 3 : 4}, {5, 1}, {6, 4}}));
    std::vector<int32_t> entrant_ids;
    for (const TEAM *side : entrants)
        entrant_ids.push_back(side->get_unique_id());

    // Nothing is built before the opening date; on 20 December 2005 both stages are.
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
