// The club cups of Asia and Oceania played in a game of the generated world with Japan,
// South Korea, China, India, Singapore, Hong Kong and Australia in the foreground: the
// Oceanian cup in January 2003 at Australia's host clubs' grounds, the Asian champions
// league from its qualifying cups in August to its final in June, each to a winner, with
// checkpoints between the Oceanian groups and semi-finals and between the Asian group
// stage and semi-finals that load and play on to the bytes of the game never saved.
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
#include "database/clubs/nation.h"
#include "database/clubs/team.h"
#include "database/database.h"
#include "database/database_table.h"
#include "rules/asi_comps.h"
#include "rules/oce_comps.h"
#include "season_support.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int32_t asian_cup = 127286;
constexpr int32_t oceanian_cup = 127285;
constexpr const char *played[] = {"JPN", "KOR", "CHN", "IND", "SIN", "HKG", "AUS"};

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

int32_t nation_of(const TEAM *team)
{
    return team && team->get_nation() ? team->get_nation()->get_unique_id() : -1;
}

class AsiaOceaniaSeason : public SEASON_FIXTURE
{
protected:
    bool create(HEADLESS_GAME &driver)
    {
        if (!world.written || !driver.load_world())
            return false;
        const DATABASE_TABLE *nations = get_database()->get_table(table_ids::nations);
        for (int32_t i = 0; i < nations->get_count(); ++i)
            if (auto *nation = dynamic_cast<NATION *>(nations->get_record(i)))
                for (const char *code : played)
                    if (std::strcmp(nation->three_letter_code.get_text(), code) == 0)
                        nation->set_playable(true);
        std::vector<HEADLESS_GAME::GROUP_CHOICE> groups;
        for (const char *code : played)
            groups.push_back({code});
        return driver.create_from_world(groups, nullptr);
    }
};

} // namespace

TEST_F(AsiaOceaniaSeason, BothCupsPlayToAWinnerAndGamesSavedBetweenStagesPlayOnAlike)
{
    auto driver = std::make_unique<HEADLESS_GAME>(world.program.string(), HEADLESS_GAME::default_start_ticks,
                                                  STAND_IN_MATCH_DAY::reputation_wins);
    ASSERT_TRUE(create(*driver)) << driver->get_failure();
    auto *asian = dynamic_cast<ASI_CHAMPIONS_LEAGUE *>(running(asian_cup));
    auto *oceanian = dynamic_cast<OCE_CHAMPIONS_CUP *>(running(oceanian_cup));
    ASSERT_NE(asian, nullptr);
    ASSERT_NE(oceanian, nullptr);
    ASSERT_NE(holder(asian_cup), nullptr);
    // The Asian season of 2002 enters 72 clubs, eight of them straight to the groups, the
    // rest in the two qualifying cups of 32; the Oceanian one of 2002, in Australia, its
    // eight in two groups, each with an Australian champion as host club.
    EXPECT_EQ(asian->get_season_year(), 2002);
    ASSERT_EQ(asian->get_stage_list_count(), 2);
    EXPECT_EQ(entered_teams(asian), 72);
    EXPECT_EQ(asian->get_qualified_teams().get_count(), 8);
    for (const int8_t index : {0, 1})
        EXPECT_EQ(dynamic_cast<CUP_STAGE *>(asian->get_stage(index))->get_entry_count(), 32) << int(index);
    EXPECT_EQ(oceanian->get_season_year(), 2002);
    ASSERT_EQ(oceanian->get_stage_list_count(), 1);
    EXPECT_EQ(entered_teams(oceanian), 8);
    const HOST_COMP_CHOICE *hosts = oceanian->get_host_choice(false);
    ASSERT_NE(hosts, nullptr);
    ASSERT_NE(hosts->host, nullptr);
    EXPECT_EQ(hosts->host->get_unique_id(), 1435);
    EXPECT_EQ(nation_of(oceanian->get_host_team_a()), 1435);
    EXPECT_EQ(nation_of(oceanian->get_host_team_b()), 1435);
    EXPECT_NE(oceanian->get_host_team_a(), oceanian->get_host_team_b());

    // Saved between the Oceanian groups and semi-finals and between the Asian group stage
    // and semi-finals, and loaded in a fresh game, it saves the same bytes at once and at
    // the next checkpoint.
    CHECKPOINTS checkpoints;
    std::string error;
    ASSERT_TRUE(checkpoints.parse("18/01/2003,25/03/2003", error)) << error;
    std::vector<std::string> lines;
    ASSERT_TRUE(checkpoints.play(*driver, world.program.string(), "run", lines)) << lines.back();
    // By the end of March both cups have their last stages.
    ASSERT_EQ(oceanian->get_stage_list_count(), 2) << driver->describe();
    ASSERT_EQ(asian->get_stage_list_count(), 4) << driver->describe();
    EXPECT_EQ(asian->get_host_teams().get_count(), 4);
    EXPECT_EQ(asian->get_qualified_teams().get_count(), 0);
    auto *groups = dynamic_cast<GROUP_STAGE *>(asian->get_stage(2));
    ASSERT_NE(groups, nullptr);
    for (int32_t g = 0; g < 4; ++g)
        EXPECT_EQ(groups->find_team_group(asian->get_host_teams().get(g)), groups->get_group(g)) << g;
    EXPECT_EQ(dynamic_cast<CUP_STAGE *>(asian->get_stage(3))->get_entry_count(), 4);
    // Oceania's groups at their own host clubs' grounds, its semi-finals, match for third
    // place and final at the first group's; Asia's qualifying ties at the home sides'
    // grounds, each of its groups' three match days at its host's.
    std::vector<int32_t> oceanian_fixtures(2, 0);
    for (const FIXTURE &fixture : fixtures_of(oceanian, day(1, 1, 2003), day(31, 1, 2003))) {
        const bool second_group = fixture.stage_index == 0 && fixture.group_index == 1;
        EXPECT_EQ(fixture.venue, (second_group ? oceanian->get_host_team_b() : oceanian->get_host_team_a())->get_stadium())
            << int(fixture.stage_index) << " " << int(fixture.group_index);
        ++oceanian_fixtures[fixture.stage_index == 0 ? 0 : 1];
    }
    EXPECT_EQ(oceanian_fixtures, (std::vector<int32_t>{12, 4}));
    std::vector<int32_t> asian_fixtures(3, 0);
    for (const FIXTURE &fixture : fixtures_of(asian, day(1, 8, 2002), day(24, 3, 2003))) {
        ASSERT_LT(fixture.stage_index, 3);
        ++asian_fixtures[fixture.stage_index == 2 ? 2 : 0];
        if (fixture.stage_index == 2) {
            ASSERT_LT(fixture.group_index, 4);
            EXPECT_EQ(fixture.venue, asian->get_host_teams().get(fixture.group_index)->get_stadium());
        } else {
            EXPECT_EQ(fixture.venue, dynamic_cast<const TEAM *>(fixture.home_team)->get_stadium());
        }
    }
    // Two legs of each of the 2 x (8 + 8 + 8 + 4) qualifying ties; six matches in each group.
    EXPECT_EQ(asian_fixtures, (std::vector<int32_t>{112, 0, 24}));
    const TEAM *oceanian_winner = final_winner(oceanian);
    ASSERT_NE(oceanian_winner, nullptr);
    EXPECT_EQ(holder(oceanian_cup), oceanian_winner);
    EXPECT_EQ(entered_teams(oceanian), 0);

    driver.reset();
    driver = std::make_unique<HEADLESS_GAME>(world.program.string(), HEADLESS_GAME::default_start_ticks,
                                             STAND_IN_MATCH_DAY::reputation_wins);
    ASSERT_TRUE(driver->load(saved(world.program, checkpoints.save_name("run", 0)))) << driver->get_failure();
    oceanian = dynamic_cast<OCE_CHAMPIONS_CUP *>(running(oceanian_cup));
    ASSERT_NE(oceanian, nullptr);
    EXPECT_EQ(nation_of(oceanian->get_host_team_a()), 1435);
    EXPECT_EQ(nation_of(oceanian->get_host_team_b()), 1435);
    CHECKPOINTS on;
    ASSERT_TRUE(on.parse("start,25/03/2003", error)) << error;
    std::vector<std::string> again_lines;
    ASSERT_TRUE(on.play(*driver, world.program.string(), "again", again_lines)) << again_lines.back();
    std::string difference;
    EXPECT_TRUE(CHECKPOINTS::same_file(saved(world.program, checkpoints.save_name("run", 0)),
                                       saved(world.program, on.save_name("again", 0)), difference))
        << difference;
    EXPECT_TRUE(CHECKPOINTS::same_file(saved(world.program, checkpoints.save_name("run", 1)),
                                       saved(world.program, on.save_name("again", 1)), difference))
        << difference;
    asian = dynamic_cast<ASI_CHAMPIONS_LEAGUE *>(running(asian_cup));
    ASSERT_NE(asian, nullptr);
    EXPECT_EQ(asian->get_host_teams().get_count(), 4);

    // The Asian final's second leg is played early in June: the winner is the new holder
    // and every club's mark is cleared.
    ASSERT_TRUE(driver->continue_days(days_until(day(20, 6, 2003)))) << driver->get_failure();
    EXPECT_EQ(asian->get_season_year(), 2002);
    EXPECT_EQ(asian->is_complete_flag(), 1);
    const TEAM *asian_winner = final_winner(asian);
    ASSERT_NE(asian_winner, nullptr);
    EXPECT_EQ(holder(asian_cup), asian_winner);
    EXPECT_EQ(entered_teams(asian), 0);
    // Two legs of each semi-final and of the final.
    EXPECT_EQ(fixtures_of(asian, day(1, 4, 2003), day(20, 6, 2003)).size(), 6u);
    for (const std::string &report : driver->get_reports())
        EXPECT_EQ(report.find("not played this season"), std::string::npos) << report;
}
