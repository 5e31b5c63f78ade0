// The African club cups and the worldwide intercontinental match played in a game of the
// generated world with South Africa and Ireland in the foreground, made before the seeding's
// day: the seeding of 4 January 2002 enters the three cups' clubs, each cup plays its
// rounds to a winner by December and the super cup and the intercontinental match are
// played; games saved the day before the seeding and between two group match days load
// and play on to the bytes of the game that was never saved.
#include "calendar_dates.h"
#include "tools/headless/checkpoints.h"
#include "tools/headless/headless_game.h"

#include "competitions/actual_comp.h"
#include "competitions/comp_records.h"
#include "competitions/cup_stage.h"
#include "competitions/group_stage.h"
#include "competitions/league_stage.h"
#include "competitions/stage_fate_action.h"
#include "database/clubs/nation.h"
#include "database/clubs/team.h"
#include "database/database.h"
#include "database/database_table.h"
#include "season_support.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr int32_t champions_league = 127299;
constexpr int32_t cup_winners_cup = 131272;
constexpr int32_t caf_cup = 131244;
constexpr int32_t super_cup = 131273;
constexpr int32_t panamericana = 315970;
constexpr int32_t intercontinental_cup = 1301393;
constexpr int32_t south_american_cup = 102415;
constexpr int32_t european_champions_league = 1301394;

std::string saved(const std::filesystem::path &program, const std::string &name)
{
    return (program / "data" / (name + ".bw4")).string();
}

// The teams entered in the competition with the key, or with any key for -1.
int32_t entered_teams(const ACTUAL_COMP *comp, int32_t key = -1)
{
    const DATABASE_TABLE *teams = get_database()->get_table(table_ids::teams);
    int32_t count = 0;
    for (int32_t i = 0; i < teams->get_count(); ++i)
        if (const auto *team = dynamic_cast<const TEAM *>(teams->get_record(i));
            team && team->get_continental_cup() == comp && (key < 0 || team->get_continental_cup_stage() == key))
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

std::vector<const TEAM *> entrants(ACTUAL_COMP *comp)
{
    std::vector<const TEAM *> teams;
    auto *cup = comp && comp->get_stage_list_count() > 0 ? dynamic_cast<CUP_STAGE *>(comp->get_stage(0)) : nullptr;
    for (int32_t i = 0; cup && i < cup->get_entry_count(); ++i)
        teams.push_back(cup->get_entry(i)->team);
    return teams;
}

// The winner its current record names, whether the competition is played or not.
const TEAM_BASE *holder(int32_t id)
{
    const auto *comp = dynamic_cast<const COMP *>(get_database()->get_table(table_ids::competitions)->find_by_id(id));
    const COMP_HISTORY *history = comp ? comp->get_history() : nullptr;
    return history ? history->teams[COMP_HISTORY::winner] : nullptr;
}

class AfricaSeason : public SEASON_FIXTURE
{
protected:
    bool create(HEADLESS_GAME &driver)
    {
        if (!world.written || !driver.load_world())
            return false;
        const QV_SHORT_DATE start = day(2, 1, 2002);
        return driver.create_from_world({{"RSA"}, {"IRL"}}, &start);
    }

    // Loads the checkpoint's save in a fresh driver and plays it to the next checkpoint:
    // both saves must be the bytes of the game that was never saved.
    void replay(std::unique_ptr<HEADLESS_GAME> &driver, const CHECKPOINTS &run, const std::string &run_name,
                const std::string &to, const std::string &name)
    {
        driver.reset();
        driver = std::make_unique<HEADLESS_GAME>(world.program.string(), HEADLESS_GAME::default_start_ticks,
                                                 STAND_IN_MATCH_DAY::reputation_wins);
        ASSERT_TRUE(driver->load(saved(world.program, run.save_name(run_name, 0)))) << driver->get_failure();
        CHECKPOINTS on;
        std::string error;
        ASSERT_TRUE(on.parse("start," + to, error)) << error;
        std::vector<std::string> lines;
        ASSERT_TRUE(on.play(*driver, world.program.string(), name, lines)) << lines.back();
        std::string difference;
        for (size_t i = 0; i < 2; ++i)
            EXPECT_TRUE(CHECKPOINTS::same_file(saved(world.program, run.save_name(run_name, i)),
                                               saved(world.program, on.save_name(name, i)), difference))
                << run_name << " " << i << ": " << difference;
    }
};

} // namespace

TEST_F(AfricaSeason, TheSeedingEntersTheCupsWhichPlayToAWinnerAndSavedGamesPlayOnAlike)
{
    auto driver = std::make_unique<HEADLESS_GAME>(world.program.string(), HEADLESS_GAME::default_start_ticks,
                                                  STAND_IN_MATCH_DAY::reputation_wins);
    ASSERT_TRUE(create(*driver)) << driver->get_failure();
    ACTUAL_COMP *league = running(champions_league);
    ACTUAL_COMP *cup_winners = running(cup_winners_cup);
    ACTUAL_COMP *caf = running(caf_cup);
    ASSERT_NE(league, nullptr);
    ASSERT_NE(cup_winners, nullptr);
    ASSERT_NE(caf, nullptr);
    // Made on 2 January, the three cups wait for the seeding of the year's season; the super cup
    // of May has its two holders, and the intercontinental match (Europe is played, the
    // Americas are not) the South American and European ones.
    for (ACTUAL_COMP *cup : {league, cup_winners, caf}) {
        EXPECT_EQ(cup->get_season_year(), 2002);
        EXPECT_EQ(cup->get_start_day(), -2);
        EXPECT_EQ(cup->get_stage_list_count(), 0);
    }
    EXPECT_EQ(running(panamericana), nullptr);
    ASSERT_NE(running(super_cup), nullptr);
    EXPECT_EQ(entrants(running(super_cup)),
              (std::vector<const TEAM *>{dynamic_cast<const TEAM *>(holder(champions_league)),
                                         dynamic_cast<const TEAM *>(holder(cup_winners_cup))}));
    ACTUAL_COMP *intercontinental = running(intercontinental_cup);
    ASSERT_NE(intercontinental, nullptr);
    EXPECT_EQ(entrants(intercontinental),
              (std::vector<const TEAM *>{dynamic_cast<const TEAM *>(holder(south_american_cup)),
                                         dynamic_cast<const TEAM *>(holder(european_champions_league))}));

    // The day before the seeding and the day after it.
    CHECKPOINTS seeding;
    std::string error;
    ASSERT_TRUE(seeding.parse("03/01/2002,06/01/2002", error)) << error;
    std::vector<std::string> lines;
    ASSERT_TRUE(seeding.play(*driver, world.program.string(), "seeding", lines)) << lines.back();
    // One club of each of the champions league's forty nations and its holder, eighteen at
    // key 1; the cup winners' cup's 37 with ten at key 1, the CAF cup's 31 with thirty.
    const struct
    {
        ACTUAL_COMP *cup;
        int32_t entries, first_round;
    } entries[] = {{league, 41, 18}, {cup_winners, 37, 10}, {caf, 31, 30}};
    for (const auto &e : entries) {
        EXPECT_EQ(entered_teams(e.cup), e.entries) << e.cup->get_unique_id();
        EXPECT_EQ(entered_teams(e.cup, 1), e.first_round) << e.cup->get_unique_id();
        EXPECT_EQ(e.cup->get_start_day(), -2) << e.cup->get_unique_id();
        ASSERT_EQ(e.cup->get_stage_list_count(), 1) << e.cup->get_unique_id();
        EXPECT_EQ(static_cast<int32_t>(entrants(e.cup).size()), e.entries) << e.cup->get_unique_id();
    }
    replay(driver, seeding, "seeding", "06/01/2002", "sown");
    league = running(champions_league);
    cup_winners = running(cup_winners_cup);
    caf = running(caf_cup);
    intercontinental = running(intercontinental_cup);

    // By September the qualifying cup's eight winners play two groups: the winners of ties
    // one to four of its last round in the first, of five to eight in the second.
    CHECKPOINTS groups;
    ASSERT_TRUE(groups.parse("10/09/2002,20/09/2002", error)) << error;
    lines.clear();
    ASSERT_TRUE(groups.play(*driver, world.program.string(), "groups", lines)) << lines.back();
    ASSERT_EQ(league->get_stage_list_count(), 2) << driver->describe();
    auto *qualifying = dynamic_cast<CUP_STAGE *>(league->get_stage(0));
    auto *group_stage = dynamic_cast<GROUP_STAGE *>(league->get_stage(1));
    ASSERT_NE(qualifying, nullptr);
    ASSERT_NE(group_stage, nullptr);
    ARRAY<TEAM *, int16_t> winners;
    qualifying->get_teams_for_next_stage(NEXT_STAGE_INFO(73), winners);
    ASSERT_EQ(winners.get_count(), 8);
    ASSERT_EQ(group_stage->get_group_count(), 2);
    for (int32_t i = 0; i < 8; ++i)
        EXPECT_EQ(group_stage->find_team_group(winners.get(i)), group_stage->get_group(i / 4)) << i;
    replay(driver, groups, "groups", "20/09/2002", "drawn");
    league = running(champions_league);
    cup_winners = running(cup_winners_cup);
    caf = running(caf_cup);
    intercontinental = running(intercontinental_cup);

    // By Christmas every cup has its winner, the new holder, and no club is entered any
    // more; the super cup was played in May and the intercontinental match in December.
    ASSERT_TRUE(driver->continue_days(days_until(day(24, 12, 2002)))) << driver->get_failure();
    EXPECT_EQ(league->get_stage_list_count(), 3);
    for (ACTUAL_COMP *cup : {league, cup_winners, caf, running(super_cup), intercontinental}) {
        ASSERT_NE(cup, nullptr);
        EXPECT_EQ(cup->get_season_year(), 2002) << cup->get_unique_id();
        EXPECT_NE(cup->is_complete_flag(), 0) << cup->get_unique_id() << " " << driver->describe();
        const TEAM *winner = final_winner(cup);
        ASSERT_NE(winner, nullptr) << cup->get_unique_id();
        EXPECT_EQ(holder(cup->get_unique_id()), winner) << cup->get_unique_id();
        EXPECT_EQ(entered_teams(cup), 0) << cup->get_unique_id();
    }
    for (const std::string &report : driver->get_reports())
        if (report.find("African") != std::string::npos || report.find("Intercontinental") != std::string::npos) {
            EXPECT_EQ(report.find("not played this season"), std::string::npos) << report;
        }
}
