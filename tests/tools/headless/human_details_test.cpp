// A human manager made from the details he enters, as -human makes him at an English club:
// his contract, his place in the registry, his tactics sets, his knowledge of people and
// the news of his appointment, all kept by a saved game that saves again to the same
// bytes.
#include "tools/headless/headless_game.h"

#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/human_non_player.h"
#include "managers/human_managers/fog_of_war.h"
#include "managers/human_managers/manager_fog.h"
#include "managers/human_non_players.h"
#include "managers/tactics/tactics_manager.h"
#include "news/kinds/manager_news.h"
#include "news/news_item.h"
#include "season_support.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

namespace {

constexpr int32_t england_id = 765;
constexpr int32_t premier_league = 11;

std::string file_bytes(const GENERATED_WORLD &world, const std::string &name)
{
    std::ifstream in(world.program / "data" / (name + ".bw4"), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

QV_SHORT_DATE born(int32_t day_of_month, int32_t month, uint16_t year)
{
    QV_SHORT_DATE date;
    date.set_date(day_of_month, month - 1, year, 0);
    return date;
}

void check_made(const char *when, int32_t favourite_id)
{
    const HUMAN_NON_PLAYERS *registry = get_human_registry();
    ASSERT_EQ(registry->get_count(), 1) << when;
    HUMAN_NON_PLAYER *human = registry->get_human(0);
    EXPECT_EQ(human->get_contract_count(), 1) << when;
    EXPECT_NE(get_tactics_manager()->find_human_tactics_data(human), nullptr) << when;
    const MANAGER_FOG *fog = get_fog_of_war()->get_manager_fog(human);
    ASSERT_NE(fog, nullptr) << when;
    EXPECT_EQ(fog->get_manager(), human) << when;
    EXPECT_GT(fog->get_count(), 0) << when;
    int32_t appointed = 0;
    for (int32_t i = 0; i < human->get_news_count(); ++i)
        appointed += human->get_news_item(i)->type_id() == MANAGER_APPOINTED_NEWS::kind ? 1 : 0;
    EXPECT_EQ(appointed, 1) << when;
    EXPECT_EQ(human->get_date_of_birth().get_value(), born(15, 3, 1970).get_value()) << when;
    const auto *favourite =
        dynamic_cast<const CLUB *>(get_database()->get_table(table_ids::clubs)->find_by_id(favourite_id));
    EXPECT_EQ(human->get_relation_level_kind3(favourite), 100) << when;
}

class HumanDetails : public SEASON_FIXTURE
{
};

} // namespace

TEST_F(HumanDetails, AHumanMadeFromHisDetailsKeepsWhatHeWasGivenThroughASavedGame)
{
    int32_t favourite = -1;
    {
        HEADLESS_GAME driver(world.program.string());
        ASSERT_TRUE(start_alone(driver, england_id, "ENG", 1)) << driver.get_failure();
        const std::vector<TEAM *> premier = teams_of(premier_league);
        ASSERT_GE(premier.size(), 2u);
        // A board sends its appointment news, and a club pays a contract, only with finances.
        premier.front()->get_club()->ensure_full_finances(false);
        favourite = premier.back()->get_club()->get_unique_id();
        HEADLESS_GAME::HUMAN_DETAILS details;
        details.born = born(15, 3, 1970);
        details.favourite_club_id = favourite;
        ASSERT_TRUE(driver.add_human("Ada Quill", premier.front()->get_unique_id(), details)) << driver.get_failure();
        ASSERT_TRUE(driver.continue_days(3)) << driver.get_failure();
        check_made("made", favourite);
        // A team another human runs is refused, and no one is added.
        EXPECT_FALSE(driver.add_human("Bea Quill", premier.front()->get_unique_id()));
        EXPECT_EQ(get_human_registry()->get_count(), 1);
        ASSERT_TRUE(driver.save("made_human")) << driver.get_failure();
    }
    {
        HEADLESS_GAME again(world.program.string());
        ASSERT_TRUE(again.load("made_human")) << again.get_failure();
        check_made("loaded", favourite);
        ASSERT_TRUE(again.save("made_human_again")) << again.get_failure();
    }
    const std::string made = file_bytes(world, "made_human");
    ASSERT_FALSE(made.empty());
    EXPECT_TRUE(made == file_bytes(world, "made_human_again"));
}
