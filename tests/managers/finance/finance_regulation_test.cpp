// The weekly regulation of a club's finances: embargoes, receivership and recovery, and
// the light form of the new game's set-up.
#include "finance_world.h"

#include "tests/managers/enrolled_human.h"

#include <gtest/gtest.h>

using namespace finance_test;

namespace {

class Regulation : public ::testing::Test
{
protected:
    // Reputation 6000: d = 36,000,000, so -10,000,000 is in debt and -4,000,000 insecure.
    CLUB *club_in(int32_t nation_id, int32_t balance)
    {
        // The nation decides whether an embargo is possible, so it is given by id and attached
        // before any regulation runs.
        NATION *nation = world.add_nation(nation_id, 1);
        CLUB *club = world.add_club(6000, balance);
        club->set_nation(nation);
        return club;
    }

    FINANCE_WORLD world;
};

TEST_F(Regulation, AClubInDebtOutsideTheTwoEmbargoNationsIsNeverEmbargoed)
{
    CLUB *club = club_in(5, -10000000);
    CLUB_FINANCE &finance = FINANCE_WORLD::finance_of(club);
    // The regulation draws random numbers, so one run proves little. Fixed seeds make the 300 runs
    // repeatable, and the seed is printed if one fails.
    for (uint32_t seed = 1; seed <= 300; ++seed) {
        world.finances.get_random().set_seed(RANDOM_SEED(7, seed));
        // Each run may change the club, so receivership and money are put back to have every seed
        // start from the same club in debt.
        finance.receivership = 0;
        finance.set_money(-10000000);
        world.finances.finance_regulation(club, true);
        ASSERT_FALSE(finance.is_under_transfer_embargo()) << seed;
    }
}

TEST_F(Regulation, AClubInDebtInAnEmbargoNationCanBeEmbargoed)
{
    CLUB *club = club_in(765, -10000000);
    CLUB_FINANCE &finance = FINANCE_WORLD::finance_of(club);
    bool embargoed = false;
    // The search stops at the first seed that brings an embargo; 3,000 is just the bound after
    // which the test gives up and fails.
    for (uint32_t seed = 1; seed <= 3000 && !embargoed; ++seed) {
        world.finances.get_random().set_seed(RANDOM_SEED(7, seed));
        finance.receivership = 0;
        finance.set_money(-10000000);
        world.finances.finance_regulation(club, false);
        embargoed = finance.is_under_transfer_embargo();
    }
    EXPECT_TRUE(embargoed);
}

TEST_F(Regulation, TheSetUpCallOfAnInsecureClubOnlyLiftsAnEmbargo)
{
    CLUB *club = club_in(765, -4000000);
    CLUB_FINANCE &finance = FINANCE_WORLD::finance_of(club);
    ASSERT_EQ(finance.get_financial_state(), -1);
    // Embargo, receivership and low facilities are all set up beforehand, so that each thing the
    // set-up call could touch has a value whose change would show.
    finance.impose_transfer_embargo();
    finance.receivership = 2;
    club->get_stadium()->level = 10;
    club->training_facilities = 20;
    world.finances.finance_regulation(club, false);
    EXPECT_FALSE(finance.is_under_transfer_embargo());
    // An insecure club is not yet okay, so unlike the recovery in the next test its receivership
    // stays at 2.
    EXPECT_EQ(finance.receivership, 2);
    EXPECT_EQ(finance.get_balance(), -4000000);
    EXPECT_EQ(club->get_stadium()->level, 10);
    EXPECT_EQ(club->training_facilities, 20);
    EXPECT_EQ(world.finances.get_loans().get_count(), 0);
}

TEST_F(Regulation, AClubGoesIntoReceivershipAndRecoversWhenItsStateIsOkay)
{
    CLUB *club = club_in(5, -10000000);
    CLUB_FINANCE &finance = FINANCE_WORLD::finance_of(club);
    // Bit 0 is set here so that its clearing by the receivership can be seen below.
    club->set_club_flags(1);
    uint32_t seed = 1;
    for (; seed <= 500 && finance.receivership == 0; ++seed) {
        world.finances.get_random().set_seed(RANDOM_SEED(7, seed));
        // The budget is refilled before every attempt, so the 0 found afterwards comes from the
        // very run that brought in the receivers.
        finance.transfer_budget_left = 2000000;
        finance.set_money(-10000000);
        world.finances.finance_regulation(club, true);
    }
    ASSERT_EQ(finance.receivership, 1);
    EXPECT_EQ(finance.transfer_budget_left, 0);
    EXPECT_EQ(finance.revenue_share, 15);
    EXPECT_EQ(club->get_club_flags() & 1, 0);
    EXPECT_FALSE(finance.can_trade());

    // Still in debt: the receivers stay.
    world.finances.finance_regulation(club, true);
    EXPECT_EQ(finance.receivership, 1);

    // The balance alone decides the recovery. The embargo is imposed by hand, as nation 5 brings
    // none of its own, to show that the recovery lifts it as well.
    finance.set_money(5000000);
    finance.impose_transfer_embargo();
    world.finances.finance_regulation(club, true);
    EXPECT_EQ(finance.receivership, 0);
    EXPECT_FALSE(finance.is_under_transfer_embargo());

    // A club released from receivership is cleared the same way, quietly.
    finance.receivership = 2;
    world.finances.finance_regulation(club, false);
    EXPECT_EQ(finance.receivership, 0);
}

TEST_F(Regulation, NothingHappensBeforeTheWorldHoldsAGame)
{
    CLUB *club = club_in(765, 5000000);
    CLUB_FINANCE &finance = FINANCE_WORLD::finance_of(club);
    // With 5,000,000 in the bank a working regulation would lift this embargo, so its survival
    // shows that the call did nothing.
    finance.impose_transfer_embargo();
    world.database.set_holds_game(false);
    world.finances.finance_regulation(club, true);
    EXPECT_TRUE(finance.is_under_transfer_embargo());
}

TEST_F(Regulation, TheHeatingFailureReachesTheHumanManagerThoughItNamesNoClub)
{
    NEWS news;
    HUMAN_NON_PLAYERS registry;
    HUMAN_NON_PLAYER *human = enrol_new_human(registry);
    human->in_game = 1;
    // A small club whose neglected ground has undersoil heating.
    CLUB *club = world.add_club(4000, 0);
    // The news names no club, so the human is made manager of the club's team to give it a way to
    // reach him.
    dynamic_cast<TEAM *>(club->get_first_team())->set_manager(human);
    STADIUM *ground = club->get_stadium();
    ground->flags = 2;
    // Bit 2 of the flags is the heating, and the loop ends once a failure clears it. The level is
    // set back to 60 each time because the regulation may change it.
    for (uint32_t seed = 1; seed <= 50 && (ground->flags & 2) != 0; ++seed) {
        world.finances.get_random().set_seed(RANDOM_SEED(9, seed));
        ground->level = 60;
        world.finances.finance_regulation(club, true);
    }
    // Without an actual failure there would be no news to look for, so this is settled before the
    // search.
    ASSERT_EQ(ground->flags & 2, 0);
    // Other news may have arrived during the runs, so the whole list is searched by type and not
    // just its last item.
    bool delivered = false;
    for (int32_t i = 0; i < human->get_news_count(); ++i)
        delivered = delivered || human->get_news_item(i)->type_id() == UNDERSOIL_HEATING_FAILURE_NEWS::kind;
    EXPECT_TRUE(delivered);
}

} // namespace
