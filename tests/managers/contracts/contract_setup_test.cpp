// A new game's contracts: open joining dates, contracts about to end or started long ago
// get dates drawn from the game's seed, and a boy's contract runs on.
#include "contract_world.h"

#include <gtest/gtest.h>

using namespace contract_test;

namespace {

// The world's dates after the set-up, for a world started today: a player with no joining
// date, one whose contract ends in 30 days and began in 1975, and a boy of 16.
struct SET_UP
{
    QV_SHORT_DATE joined;
    QV_SHORT_DATE ending_end;
    QV_SHORT_DATE ending_start;
    QV_SHORT_DATE boy_end;
};

SET_UP set_up_world()
{
    CONTRACT_WORLD world;
    QV_DATE start = world.database.get_current_date();
    world.database.set_game_start_date(start);
    OFFER_PLAYER *newcomer = world.add_player(24);
    newcomer->set_club_team_date(QV_SHORT_DATE(0, 1900));
    OFFER_PLAYER *ending = world.add_player(28, 2, 1000, 30);
    ending->set_club_team_date(world.today().subtract_days(1000));
    ending->get_main_contract()->start_date = QV_SHORT_DATE(100, 1975);
    OFFER_PLAYER *boy = world.add_player(16, 6, 100, 30);
    boy->set_club_team_date(world.today().subtract_days(100));
    world.contracts.setup_new_game();
    return {newcomer->get_club_team_date(), ending->get_main_contract()->get_end_date(),
            ending->get_main_contract()->get_start_date(), boy->get_main_contract()->get_end_date()};
}

} // namespace

TEST(ContractSetup, OpenAndPastDatesAreDrawnFromTheGamesSeed)
{
    const SET_UP first = set_up_world();
    CONTRACT_WORLD clock;
    const QV_SHORT_DATE today = clock.today();
    const int32_t joined_days = today.get_days_since(first.joined);
    EXPECT_GE(joined_days, 300);
    EXPECT_LE(joined_days, 899);
    // Without transfer rules contracts end and begin in June.
    EXPECT_EQ(first.ending_end.get_month(), 5);
    EXPECT_GE(first.ending_end.get_year(), today.get_year() + 1);
    EXPECT_LE(first.ending_end.get_year(), today.get_year() + 5);
    EXPECT_LE(first.ending_end.get_day_of_month(), 28);
    EXPECT_EQ(first.ending_start.get_month(), 5);
    EXPECT_GE(first.ending_start.get_year(), today.get_year() - 5);
    EXPECT_LE(first.ending_start.get_year(), today.get_year() - 1);
    // Still 16 three months on: no end date.
    EXPECT_EQ(first.boy_end.get_year(), 1900);

    // One world and one start: the same game.
    const SET_UP again = set_up_world();
    EXPECT_EQ(again.joined.get_value(), first.joined.get_value());
    EXPECT_EQ(again.ending_end.get_value(), first.ending_end.get_value());
    EXPECT_EQ(again.ending_start.get_value(), first.ending_start.get_value());
}
