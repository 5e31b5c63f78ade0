// England's top league alone, where the side with the higher unique id wins every match:
// a human taking over the lowest club is appointed for real, his board's and supporters'
// confidence falls with every defeat, and the game saved then loads and saves the same
// bytes.
#include "tools/headless/checkpoints.h"
#include "tools/headless/headless_game.h"

#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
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

std::vector<std::string> trace_lines(const GENERATED_WORLD &world)
{
    std::ifstream in(world.program / "manager_movement.out", std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

int32_t count_containing(const std::vector<std::string> &lines, const std::string &text)
{
    int32_t count = 0;
    for (const std::string &line : lines)
        count += line.find(text) != std::string::npos ? 1 : 0;
    return count;
}

bool is_registered(const HUMAN_NON_PLAYER *human)
{
    const HUMAN_NON_PLAYERS *registry = get_human_registry();
    for (int32_t h = 0; registry && h < registry->get_count(); ++h)
        if (registry->get_human(h) == human)
            return true;
    return false;
}

class ManagerJobsSeason : public SEASON_FIXTURE
{
};

} // namespace

TEST_F(ManagerJobsSeason, AHumanIsAppointedForRealAndHisBoardJudgesEveryMatch)
{
    {
        HEADLESS_GAME driver(world.program.string());
        ASSERT_TRUE(start_alone(driver, england_id, "ENG", 1)) << driver.get_failure();
        const std::vector<TEAM *> premier = teams_of(premier_league);
        ASSERT_GE(premier.size(), 4u);
        TEAM *lowest = premier.front();
        CLUB *club = lowest->get_club();
        // A board reports, and sends its appointment news, only at a club with finances.
        club->ensure_full_finances(false);

        ASSERT_TRUE(driver.add_human("Ada Quill", lowest->get_unique_id())) << driver.get_failure();
        HUMAN_NON_PLAYER *human = get_human_registry()->get_human(0);
        ASSERT_NE(human, nullptr);
        EXPECT_EQ(lowest->get_appointed_manager(), human);
        const MANAGER_DETAILS *record = get_manager_manager()->get_details(club);
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->board.confidence, 7250);
        EXPECT_EQ(record->supporters.confidence, 7250);
        EXPECT_EQ(record->new_manager, 1);
        EXPECT_EQ(count_of_kind(human, MANAGER_APPOINTED_NEWS::kind), 1);
        // His appointment is no resignation: nothing of him is traced.
        EXPECT_EQ(count_containing(trace_lines(world), "Quill"), 0);

        // The lowest id loses every match: each defeat costs him his board's confidence.
        ASSERT_TRUE(driver.continue_days(60)) << driver.get_failure();
        EXPECT_LT(record->board.confidence, 7250);
        EXPECT_LT(record->supporters.confidence, 7250);
        EXPECT_EQ(lowest->get_appointed_manager(), human) << "too new in the job to be judged";
        EXPECT_TRUE(is_registered(human));
        ASSERT_TRUE(driver.save("run")) << driver.get_failure();
    }

    // The game saved with the boards' figures moved loads and saves the same bytes.
    HEADLESS_GAME again(world.program.string());
    ASSERT_TRUE(again.load(saved(world, "run"))) << again.get_failure();
    ASSERT_TRUE(again.save("again")) << again.get_failure();
    std::string difference;
    EXPECT_TRUE(CHECKPOINTS::same_file(saved(world, "run"), saved(world, "again"), difference)) << difference;
}
