// A season of England in the smallest generated world, with transfers on, keeps the
// market's invariants and the divisions' rolls sound, through both windows, the season's
// end and the contracts that run out with it.
#include "tools/headless/division_places.h"
#include "tools/headless/headless_game.h"
#include "tools/headless/market_checks.h"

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
    ASSERT_TRUE(driver.create_by_auto_setup(setup)) << driver.get_failure();
    ASSERT_TRUE(driver.continue_days(365)) << driver.get_failure();
    market.finish();
    EXPECT_TRUE(divisions.get_failures().empty()) << joined(divisions.get_failures());
    EXPECT_TRUE(market.get_failures().empty()) << joined(market.get_failures());
    EXPECT_GE(market.get_days_checked(), 365);
    // England's lines for the season begun and the one after its roll.
    const std::string summary = joined(market.describe_summary());
    EXPECT_NE(summary.find("market summary ENG 2002-03: "), std::string::npos) << summary;
    EXPECT_NE(summary.find("market summary ENG 2003-04: "), std::string::npos) << summary;
}

} // namespace
