// The qualifying for the continental championships of 2004 played in a game of the
// generated world with England in the foreground, from June 2002 to August 2004: Europe's
// ten groups with group 3's real first results and the runners-up's play-offs in November
// 2003, Africa's thirteen groups, Asia's preliminary and main groups; each sends its
// qualifiers into its finals' list, which the finals are drawn from and played to a
// winner. A game saved between two of Europe's match days loads and plays on to the bytes
// of the game never saved.
#include "calendar_dates.h"
#include "tools/headless/checkpoints.h"
#include "tools/headless/headless_game.h"

#include "competitions/actual_comp.h"
#include "competitions/comp_manager.h"
#include "competitions/comp_records.h"
#include "competitions/cup_stage.h"
#include "competitions/fixture.h"
#include "competitions/group_stage.h"
#include "competitions/league_stage.h"
#include "competitions/league_team.h"
#include "database/clubs/team.h"
#include "database/database.h"
#include "rules/inter_qualifiers.h"
#include "rules/national_tournaments.h"
#include "season_support.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace ids = inter_qualifier_ids;
namespace nt = national_tournaments;

constexpr int32_t england = 765;

std::string saved(const std::filesystem::path &program, const std::string &name)
{
    return (program / "data" / (name + ".bw4")).string();
}

// The finals' entries that came through the qualifying (reason 2).
int32_t count_qualified(const ACTUAL_COMP &finals)
{
    int32_t count = 0;
    const auto &entries = finals.get_qualified_teams();
    for (int32_t i = 0; i < entries.get_count(); ++i)
        if (entries.get(i) && entries.get(i)->kind == nt::reasons::qualified)
            ++count;
    return count;
}

class ContinentalQualifyingSeason : public SEASON_FIXTURE
{
};

} // namespace

TEST_F(ContinentalQualifyingSeason, TheQualifyingOf2002FillsTheFinalsOf2004)
{
    auto driver = std::make_unique<HEADLESS_GAME>(world.program.string(), HEADLESS_GAME::default_start_ticks,
                                                  STAND_IN_MATCH_DAY::reputation_wins);
    ASSERT_TRUE(start_alone(*driver, england, "ENG", 0)) << driver->get_failure();

    // Past Europe's first two match days of October 2002, a checkpoint between them that
    // loads and plays on to the same bytes.
    CHECKPOINTS checkpoints;
    std::string error;
    ASSERT_TRUE(checkpoints.parse("07/10/2002,10/10/2002", error)) << error;
    std::vector<std::string> lines;
    ASSERT_TRUE(checkpoints.play(*driver, world.program.string(), "run", lines)) << lines.back();
    auto *europe = dynamic_cast<INTER_EURO_CHAMP_QUAL *>(running(ids::europe_qualifying));
    ASSERT_NE(europe, nullptr);
    EXPECT_EQ(europe->get_season_year(), 2002);
    const std::vector<FIXTURE> between = fixtures_of(europe, day(8, 10, 2002), day(10, 10, 2002));
    EXPECT_FALSE(between.empty());
    driver.reset();
    driver = std::make_unique<HEADLESS_GAME>(world.program.string(), HEADLESS_GAME::default_start_ticks,
                                             STAND_IN_MATCH_DAY::reputation_wins);
    ASSERT_TRUE(driver->load(saved(world.program, checkpoints.save_name("run", 0)))) << driver->get_failure();
    CHECKPOINTS on;
    ASSERT_TRUE(on.parse("start,10/10/2002", error)) << error;
    std::vector<std::string> again_lines;
    ASSERT_TRUE(on.play(*driver, world.program.string(), "again", again_lines)) << again_lines.back();
    std::string difference;
    EXPECT_TRUE(CHECKPOINTS::same_file(saved(world.program, checkpoints.save_name("run", 0)),
                                       saved(world.program, on.save_name("again", 0)), difference))
        << difference;
    EXPECT_TRUE(CHECKPOINTS::same_file(saved(world.program, checkpoints.save_name("run", 1)),
                                       saved(world.program, on.save_name("again", 1)), difference))
        << difference;

    // Europe: ten groups, the host left out, group 3 with its real opening results.
    europe = dynamic_cast<INTER_EURO_CHAMP_QUAL *>(running(ids::europe_qualifying));
    ASSERT_NE(europe, nullptr);
    EXPECT_EQ(europe->get_host_count(), 1);
    auto *groups = dynamic_cast<GROUP_STAGE *>(europe->get_stage(0));
    ASSERT_NE(groups, nullptr);
    ASSERT_EQ(groups->get_group_count(), 10);
    EXPECT_EQ(groups->get_team_count(), 50);
    const std::vector<FIXTURE> opening = fixtures_of(europe, day(7, 8, 2002), day(7, 8, 2002));
    EXPECT_EQ(opening.size(), 2u);

    // To the end of 2003: the groups and the two legs of the play-offs, on Saturday 8 and
    // Wednesday 12 November, are over.
    ASSERT_TRUE(driver->continue_days(days_until(day(1, 12, 2003)))) << driver->get_failure();
    europe = dynamic_cast<INTER_EURO_CHAMP_QUAL *>(running(ids::europe_qualifying));
    ASSERT_NE(europe, nullptr);
    EXPECT_EQ(europe->is_complete_flag(), 1) << driver->describe();
    ASSERT_EQ(europe->get_stage_list_count(), 2);
    auto *playoffs = dynamic_cast<CUP_STAGE *>(europe->get_stage(1));
    ASSERT_NE(playoffs, nullptr);
    EXPECT_EQ(playoffs->get_entry_count(), 10);
    const std::vector<FIXTURE> ties = fixtures_of(europe, day(1, 10, 2003), day(30, 11, 2003));
    int32_t playoff_matches = 0;
    for (const FIXTURE &fixture : ties)
        if (fixture.stage_index == 1) {
            ++playoff_matches;
            EXPECT_EQ(std::vector<int>({fixture.date.get_month(), fixture.date.get_year()}),
                      (std::vector<int>{10, 2003}));
        }
    EXPECT_EQ(playoff_matches, 10);

    auto *africa = dynamic_cast<INTER_AFRICA_NATIONS_QUAL *>(running(ids::africa_qualifying));
    ASSERT_NE(africa, nullptr);
    EXPECT_EQ(africa->is_complete_flag(), 1) << driver->describe();
    auto *african_groups = dynamic_cast<GROUP_STAGE *>(africa->get_stage(0));
    ASSERT_NE(african_groups, nullptr);
    EXPECT_EQ(african_groups->get_group_count(), 13);

    // Ten group winners and five play-off winners in Euro 2004's list, thirteen winners
    // and the places hosts and holders left in the African championship's.
    ACTUAL_COMP *euro = running(ids::europe_finals);
    ACTUAL_COMP *african_finals = running(ids::africa_finals);
    ASSERT_NE(euro, nullptr) << "the European championship is not in the game";
    ASSERT_NE(african_finals, nullptr) << "the African championship is not in the game";
    EXPECT_EQ(count_qualified(*euro), 15);
    EXPECT_EQ(count_qualified(*african_finals), 13 + INTER_AFRICA_NATIONS_QUAL::open_places - africa->get_places_taken());
    EXPECT_EQ(african_finals->get_qualified_teams().get_count(), 16);
    EXPECT_EQ(euro->get_qualified_teams().get_count(), 16);

    // To April 2004: the African championship played to a winner, the Asian qualifying's
    // main groups over and its qualifiers in the Asian championship's list.
    ASSERT_TRUE(driver->continue_days(days_until(day(1, 4, 2004)))) << driver->get_failure();
    african_finals = running(ids::africa_finals);
    ASSERT_NE(african_finals, nullptr);
    const COMP_HISTORY *african_history = african_finals->get_history();
    ASSERT_NE(african_history, nullptr);
    EXPECT_EQ(african_history->year, 2004);
    EXPECT_NE(african_history->teams[COMP_HISTORY::winner], nullptr);
    ACTUAL_COMP *asia = running(ids::asia_qualifying);
    ASSERT_NE(asia, nullptr);
    EXPECT_EQ(asia->get_season_year(), 2003);
    EXPECT_EQ(asia->is_complete_flag(), 1) << driver->describe();
    ACTUAL_COMP *asian_finals = running(ids::asia_finals);
    ASSERT_NE(asian_finals, nullptr) << "the Asian championship is not in the game";
    EXPECT_EQ(count_qualified(*asian_finals), 14);

    // To August 2004: Euro 2004 drawn from its list and played to a winner.
    ASSERT_TRUE(driver->continue_days(days_until(day(1, 8, 2004)))) << driver->get_failure();
    euro = running(ids::europe_finals);
    ASSERT_NE(euro, nullptr);
    const COMP_HISTORY *euro_history = euro->get_history();
    ASSERT_NE(euro_history, nullptr);
    EXPECT_EQ(euro_history->year, 2004);
    EXPECT_NE(euro_history->teams[COMP_HISTORY::winner], nullptr);
}
