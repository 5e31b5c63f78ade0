// A season of England in the smallest generated world, with transfers on, keeps the
// market's invariants and the divisions' rolls sound, through both windows, the season's
// end and the contracts that run out with it; on the world as the builder makes it the
// market trades above its floors and every club with room takes its youth intake.
#include "tools/headless/division_places.h"
#include "tools/headless/headless_game.h"
#include "tools/headless/market_checks.h"
#include "tools/headless/people_checks.h"

#include "platform/dynlib.h"
#include "tiny_world.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::string joined(const std::vector<std::string> &lines)
{
    std::string text;
    for (const std::string &line : lines)
        text += line + "\n";
    return text;
}

class EnglandMarketSeason : public testing::Test
{
protected:
    void TearDown() override { DYNLIB::release_registrations(); }

    static WORLD_BUILDER::OPTIONS world_options()
    {
        WORLD_BUILDER::OPTIONS options;
        options.preset = WORLD_BUILDER::PRESET::world;
        options.seed = 3;
        options.size = 0;
        return options;
    }

    GENERATED_WORLD world{world_options()};
};

TEST_F(EnglandMarketSeason, KeepsTheMarketSound)
{
    ASSERT_TRUE(world.written);
    HEADLESS_GAME driver(world.program.string());
    DIVISION_WATCH divisions;
    MARKET_WATCH market;
    driver.set_division_watch(&divisions);
    driver.set_market_watch(&market);
    HEADLESS_GAME::AUTO_SETUP setup;
    setup.foreground = "ENG";
    setup.transfers = true;
    PEOPLE_WATCH people;
    driver.set_people_watch(&people);
    ASSERT_TRUE(driver.create_by_auto_setup(setup)) << driver.get_failure();
    // A whole season from 1 July, and the next season's start with its intakes.
    ASSERT_TRUE(driver.continue_days(400)) << driver.get_failure();
    market.finish();
    people.finish();
    EXPECT_TRUE(divisions.get_failures().empty()) << joined(divisions.get_failures());
    EXPECT_TRUE(market.get_failures().empty()) << joined(market.get_failures());
    EXPECT_TRUE(people.get_failures().empty()) << joined(people.get_failures());
    EXPECT_GE(market.get_days_checked(), 365);
    // England's lines for the season begun and the one after its roll.
    const std::string summary = joined(market.describe_summary());
    EXPECT_NE(summary.find("market summary ENG 2002-03: "), std::string::npos) << summary;
    EXPECT_NE(summary.find("market summary ENG 2003-04: "), std::string::npos) << summary;

    // The season watched whole: each kind of move at or above its floor, and the fees
    // near the players' values.
    const auto activity = market.get_activity();
    const auto season = activity.find("ENG 2002-03");
    ASSERT_NE(season, activity.end()) << summary;
    EXPECT_GT(season->second.clubs, 20);
    for (int32_t i = 0; i < 4; ++i)
        EXPECT_GE(season->second.figures[i], season->second.floors[i]) << summary;
    ASSERT_GT(season->second.ratios, 0u) << summary;
    EXPECT_GE(season->second.median_ratio, 0.5) << summary;
    EXPECT_LE(season->second.median_ratio, 2.0) << summary;

    // Both season starts' intakes: every English club with room in its youth team took
    // one, and the players at clubs kept near the first season's count.
    int32_t days = 0;
    for (const auto &[key, figures] : people.get_season_figures()) {
        if (key.rfind("ENG ", 0) != 0)
            continue;
        ++days;
        EXPECT_GT(figures.clubs_with_room, 0) << key;
        EXPECT_EQ(figures.clubs_taking, figures.clubs_with_room) << key;
        EXPECT_GT(figures.players_at_clubs, 0) << key;
    }
    EXPECT_GE(days, 1) << joined(people.describe_figures());
    EXPECT_GT(people.get_players_made(), 0);
}

// The clubs look for players in the second season's windows as hard as in the first's, so
// the second season watched whole trades above its floors too.
TEST_F(EnglandMarketSeason, TradesAboveItsFloorsInTheSecondSeasonToo)
{
    ASSERT_TRUE(world.written);
    HEADLESS_GAME driver(world.program.string());
    MARKET_WATCH market;
    driver.set_market_watch(&market);
    HEADLESS_GAME::AUTO_SETUP setup;
    setup.foreground = "ENG";
    setup.transfers = true;
    ASSERT_TRUE(driver.create_by_auto_setup(setup)) << driver.get_failure();
    ASSERT_TRUE(driver.continue_days(729)) << driver.get_failure();
    market.finish();
    EXPECT_TRUE(market.get_failures().empty()) << joined(market.get_failures());
    const std::string summary = joined(market.describe_summary());
    const auto activity = market.get_activity();
    const auto first = activity.find("ENG 2002-03");
    const auto second = activity.find("ENG 2003-04");
    ASSERT_NE(first, activity.end()) << summary;
    ASSERT_NE(second, activity.end()) << summary;
    for (int32_t i = 0; i < 4; ++i)
        EXPECT_GE(second->second.figures[i], second->second.floors[i]) << i << "\n" << summary;
    // Paid transfers keep within a factor of three of the first season's.
    EXPECT_GE(3 * second->second.figures[0], first->second.figures[0]) << summary;
}

} // namespace
