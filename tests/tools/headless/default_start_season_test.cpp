// Each association of the other nations alone, in a game made as a new user makes it: on
// the date the new-game screen gives its season and at the deepest depth its leagues go
// to. Each plays its first season from that date and rolls once a year after it, every
// roll checked against its divisions' places, the European competitions played around
// it, its champion's place in the Champions Cup, and its season reports named by its
// seasons.
#include "tools/headless/division_places.h"
#include "tools/headless/headless_game.h"
#include "tools/headless/season_report.h"

#include "database/clubs/nation.h"
#include "database/database.h"
#include "database/database_table.h"
#include "platform/dynlib.h"
#include "rules/aut_leagues.h"
#include "rules/cro_leagues.h"
#include "rules/cze_leagues.h"
#include "rules/dan_leagues.h"
#include "rules/fin_leagues.h"
#include "rules/gre_leagues.h"
#include "rules/nor_leagues.h"
#include "rules/pol_leagues.h"
#include "rules/rus_leagues.h"
#include "rules/swe_leagues.h"
#include "rules/swi_leagues.h"
#include "rules/tur_leagues.h"
#include "rules/yug_leagues.h"
#include "season_support.h"
#include "tiny_world.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>

namespace {

// Two rolls fall within this many days of any association's default start.
constexpr int32_t days_for_two_rolls = 800;
constexpr int32_t days_a_step = 30;

class DefaultStartSeason : public testing::Test
{
protected:
    // One world for every association: each game is made afresh from it.
    static void SetUpTestSuite() { world = std::make_unique<GENERATED_WORLD>(season_world_options(7)); }
    static void TearDownTestSuite() { world.reset(); }
    void TearDown() override { DYNLIB::release_registrations(); }

    // The association's game from its own date at every level, played to its second roll:
    // both rolls as its tables say, none waiting long or falling before the season's last
    // fixture, and its first two seasons' reports named by the years they are played in.
    void play_two_rolls(const char *code, int32_t nation_id, bool calendar_years, uint16_t first_season)
    {
        ASSERT_TRUE(world && world->written);
        HEADLESS_GAME driver(world->program.string(), HEADLESS_GAME::default_start_ticks,
                             STAND_IN_MATCH_DAY::reputation_wins);
        const std::string folder = (world->root / "reports" / code).string();
        SEASON_REPORT report(folder);
        DIVISION_WATCH watch;
        driver.set_season_report(&report);
        driver.set_division_watch(&watch);
        ASSERT_TRUE(driver.load_world()) << driver.get_failure();
        auto *nation = dynamic_cast<NATION *>(get_database()->get_table(table_ids::nations)->find_by_id(nation_id));
        ASSERT_NE(nation, nullptr) << code;
        nation->set_playable(true);
        ASSERT_TRUE(driver.create_from_world({{code, true, -1}}, nullptr)) << driver.get_failure();

        int32_t played = 0;
        while (watch.get_checked() < 2 && played < days_for_two_rolls) {
            ASSERT_TRUE(driver.continue_days(days_a_step)) << driver.get_failure();
            played += days_a_step;
        }
        EXPECT_EQ(watch.get_checked(), 2) << code << " after " << played << " days";
        // Every run holds a July, when its champion's European place is looked at.
        EXPECT_GE(watch.get_places_checked(), 1) << code;
        for (const std::string &failure : watch.get_failures())
            ADD_FAILURE() << failure;
        EXPECT_EQ(report.get_failure(), "");

        std::set<std::string> names;
        for (const std::string &file : report.get_written())
            names.insert(std::filesystem::path(file).filename().string());
        for (uint16_t season = first_season; season < first_season + 2; ++season) {
            const std::string years = calendar_years ? std::to_string(season)
                                                     : std::to_string(season) + "-" +
                                                           std::to_string((season + 1) % 100 + 100).substr(1);
            EXPECT_TRUE(names.count(std::string(code) + "_" + years + ".txt")) << code << " " << years;
        }
    }

    static std::unique_ptr<GENERATED_WORLD> world;
};

std::unique_ptr<GENERATED_WORLD> DefaultStartSeason::world;

} // namespace

// The seasons from July to June, from the summer of 2002.
TEST_F(DefaultStartSeason, Austria)
{
    play_two_rolls("AUT", aut_ids::nation, false, 2002);
}

TEST_F(DefaultStartSeason, Poland)
{
    play_two_rolls("POL", pol_ids::nation, false, 2002);
}

TEST_F(DefaultStartSeason, Greece)
{
    play_two_rolls("GRE", gre_ids::nation, false, 2002);
}

TEST_F(DefaultStartSeason, Switzerland)
{
    play_two_rolls("SUI", swi_ids::nation, false, 2002);
}

// The first division's 18 of 2002 become 16: the second level's regions lose no club.
TEST_F(DefaultStartSeason, Yugoslavia)
{
    play_two_rolls("YUG", yug_ids::nation, false, 2002);
}

TEST_F(DefaultStartSeason, CzechRepublic)
{
    play_two_rolls("CZE", cze_ids::nation, false, 2002);
}

TEST_F(DefaultStartSeason, Croatia)
{
    play_two_rolls("CRO", cro_ids::nation, false, 2002);
}

TEST_F(DefaultStartSeason, Turkey)
{
    play_two_rolls("TUR", tur_ids::nation, false, 2002);
}

// Its cup's final after the leagues' season and its own league ending after the European
// places are drawn: every European competition still has its entries.
TEST_F(DefaultStartSeason, Denmark)
{
    play_two_rolls("DEN", dan_ids::nation, false, 2002);
}

// The calendar years, from the game's start early in 2003: the season of 2003 is played.
TEST_F(DefaultStartSeason, Sweden)
{
    play_two_rolls("SWE", swe_ids::nation, true, 2003);
}

// Its play-offs' last legs are played before the roll.
TEST_F(DefaultStartSeason, Finland)
{
    play_two_rolls("FIN", fin_ids::nation, true, 2003);
}

// A season whose last day the calendar carries into January is still named by its year.
TEST_F(DefaultStartSeason, Norway)
{
    play_two_rolls("NOR", nor_ids::nation, true, 2003);
}

// The first division, played, is refilled from the regions of the level below it.
TEST_F(DefaultStartSeason, Russia)
{
    play_two_rolls("RUS", rus_ids::nation, true, 2003);
}
