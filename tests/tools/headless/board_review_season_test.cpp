// England's season roll with a human manager at a club going down: his board's analysis of
// the season reaches his inbox although the roll has already moved his club, the job
// records of another nation's clubs stay as they were, and the games saved the day before
// and the day after the roll load and save the same bytes. He keeps his job to hear it: he
// takes it over late enough that the board judges him on no week of the season, and the
// division below is played, so that going down costs him nothing at the roll. A board
// request he makes lasts until the roll.
#include "tools/headless/checkpoints.h"
#include "tools/headless/headless_game.h"

#include "calendar_dates.h"
#include "database/clubs/nation.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/human_non_player.h"
#include "managers/human_non_players.h"
#include "managers/manager_jobs/manager_manager.h"
#include "news/kinds/manager_news.h"
#include "news/news_item.h"
#include "season_support.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr int32_t england_id = 765;
constexpr int32_t premier_league = 11;
constexpr int32_t first_division = 12;

std::string saved(const GENERATED_WORLD &world, const std::string &name)
{
    return (world.program / "data" / (name + ".bw4")).string();
}

int32_t count_of_kind(const HUMAN_NON_PLAYER *human, uint16_t kind)
{
    int32_t count = 0;
    for (int32_t i = 0; human && i < human->get_news_count(); ++i)
        if (const NEWS_ITEM *item = human->get_news_item(i); item && item->type_id() == kind)
            ++count;
    return count;
}

// What a season's work could change in a club's job record.
std::vector<int32_t> record_figures(const CLUB *club)
{
    const MANAGER_MANAGER *jobs = get_manager_manager();
    const MANAGER_DETAILS *record = jobs ? jobs->get_details(club) : nullptr;
    if (!record)
        return {};
    // The confidences are left out: every match the club plays, a friendly too, moves them.
    return {record->board.expected_position,      record->board.expectation_kind,
            record->supporters.expected_position, record->supporters.expectation_kind,
            record->predicted_position,           record->overtook_expectation,
            record->bad_position,                 record->season_figure,
            record->season_figure_limit};
}

class BoardReviewSeason : public SEASON_FIXTURE
{
};

} // namespace

TEST_F(BoardReviewSeason, AHumanAtARelegatedClubHearsHisBoardAtTheRollAndTheSavesAroundItLoadAlike)
{
    CHECKPOINTS checkpoints;
    std::string error;
    {
        HEADLESS_GAME driver(world.program.string());
        ASSERT_TRUE(start_alone(driver, england_id, "ENG", 2)) << driver.get_failure();
        // Higher ids win every match: the lowest of the top league goes down.
        const std::vector<TEAM *> premier = teams_of(premier_league);
        ASSERT_GE(premier.size(), 4u);
        TEAM *relegated = premier.front();
        const auto *england =
            dynamic_cast<NATION *>(get_database()->get_table(table_ids::nations)->find_by_id(england_id));
        const DATABASE_TABLE *clubs = get_database()->get_table(table_ids::clubs);
        const CLUB *abroad = nullptr;
        for (int32_t i = 0; i < clubs->get_count() && !abroad; ++i) {
            const auto *club = dynamic_cast<const CLUB *>(clubs->get_record(i));
            if (club && club->get_nation() && club->get_nation() != england && club->get_first_team())
                abroad = club;
        }
        ASSERT_NE(abroad, nullptr);
        const std::vector<int32_t> abroad_before = record_figures(abroad);
        ASSERT_FALSE(abroad_before.empty());

        // A manager losing every match from the summer on would be sacked by his board long
        // before the roll; one appointed on 1 March is under 180 days in the job on 20 June.
        ASSERT_TRUE(driver.continue_days(days_until(day(1, 3, 2003)))) << driver.get_failure();
        ASSERT_TRUE(driver.add_human("Ada Quill", relegated->get_unique_id())) << driver.get_failure();
        HUMAN_NON_PLAYER *human = get_human_registry()->get_human(0);
        ASSERT_NE(human, nullptr);
        // The generated world's clubs come without finance records, and a board reports only on
        // a club with one.
        relegated->get_club()->ensure_full_finances(false);
        ASSERT_NE(relegated->get_club()->get_finance(), nullptr);
        // He asks his board for time: the request is kept until his league's season ends,
        // and the save before the roll carries it.
        const std::string script = (world.program / "board_request.txt").string();
        std::ofstream(script) << "board-request 0\n";
        ASSERT_TRUE(driver.run_edits(script)) << driver.get_failure();
        const BOARD_REQUESTS &requests = get_manager_manager()->get_board_requests();
        ASSERT_NE(requests.find_request(relegated->get_club()), nullptr);

        // England's season rolls on 20 June.
        ASSERT_TRUE(checkpoints.parse("19/06/2003,21/06/2003", error)) << error;
        std::vector<std::string> lines;
        ASSERT_TRUE(checkpoints.play(driver, world.program.string(), "run", lines)) << lines.back();
        ASSERT_EQ(league_of(relegated), first_division);
        ASSERT_EQ(relegated->get_appointed_manager(), human) << "he keeps his job through the roll";
        EXPECT_EQ(count_of_kind(human, END_OF_SEASON_PERFORMANCE_ANALYSIS_NEWS::kind), 1);
        EXPECT_EQ(record_figures(abroad), abroad_before);
        EXPECT_EQ(requests.find_request(relegated->get_club()), nullptr) << "the roll clears his request";
    }

    // The saves on either side of the roll load and save the same bytes at once; the one
    // after it holds his analysis.
    for (size_t i = 0; i < checkpoints.get_count(); ++i) {
        const std::string name = checkpoints.save_name("run", i);
        HEADLESS_GAME again(world.program.string());
        ASSERT_TRUE(again.load(saved(world, name))) << again.get_failure();
        EXPECT_EQ(
            count_of_kind(get_human_registry()->get_human(0), END_OF_SEASON_PERFORMANCE_ANALYSIS_NEWS::kind),
            i == 0 ? 0 : 1)
            << name;
        ASSERT_TRUE(again.save("again")) << again.get_failure();
        std::string difference;
        EXPECT_TRUE(CHECKPOINTS::same_file(saved(world, name), saved(world, "again"), difference))
            << difference;
    }
}
