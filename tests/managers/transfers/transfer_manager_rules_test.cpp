// The transfer rules as the market applies them: the fee that binds a holding club, the
// allowed option, the release clauses at the start of a game and the human's offer form.
#include "managers/transfers/transfer_manager.h"

#include "market_world.h"

#include "database/clubs/transfer_info.h"
#include "managers/transfer_offer_info.h"
#include "managers/transfers/transfer_offer_state.h"

#include <gtest/gtest.h>

#include <functional>

using market_world::MARKET_WORLD;

namespace {

class TransferRulesApplied : public testing::Test
{
protected:
    static void SetUpTestSuite() { world = new MARKET_WORLD; }
    static void TearDownTestSuite()
    {
        delete world;
        world = nullptr;
    }

    TransferRulesApplied()
    {
        world->set_date(10, 2);
        market.run_setup();
    }

    // The player must have a FULL_CONTRACT as his main contract: the cast gives null for another
    // kind, and the result is used directly.
    static FULL_CONTRACT *contract_of(ACTUAL_PLAYER *player)
    {
        return dynamic_cast<FULL_CONTRACT *>(player->get_main_contract());
    }

    static int32_t clause_of(ACTUAL_PLAYER *player)
    {
        const CONTRACT_CLAUSE *clause = contract_of(player)->find_clause(clause_kinds::minimum_fee_release);
        return clause ? clause->value : -1;
    }

    static MARKET_WORLD *world;
    TRANSFER_MANAGER market;
};

MARKET_WORLD *TransferRulesApplied::world = nullptr;

} // namespace

TEST_F(TransferRulesApplied, TheLowestBindingFeeAndWhereItComesFrom)
{
    const QV_SHORT_DATE yesterday = world->database.get_current_date().add_days(-1);
    // Each case gives club 0's player his terms; club 1 bids.
    const struct
    {
        const char *name;
        std::function<void(ACTUAL_PLAYER *)> terms;
        bool found;
        uint8_t source;
        int32_t amount;
        // How many of club 0's transfer infos the query itself removes; it stays 0 except where an
        // option has expired.
        int32_t deleted = 0;
    } cases[] = {
        {"no clause", [](ACTUAL_PLAYER *) {}, false, 255, -1},
        {"release clause", [](ACTUAL_PLAYER *p) { contract_of(p)->add_clause(0, 5000000); }, true, 0,
         5000000},
        {"loan option below the clause",
         [](ACTUAL_PLAYER *p) {
             // Two fees bind at once here, the clause at 5000000 and the loan's agreed fee at
             // 2000000. The borrower is the bidder, and the lower fee wins with source 12.
             contract_of(p)->add_clause(0, 5000000);
             auto *loan = new LOAN_CONTRACT;
             loan->set_employer(world->clubs[1]);
             loan->agreed_fee = 2000000;
             p->add_contract(loan);
         },
         true, 12, 2000000},
        {"loan without an option",
         [](ACTUAL_PLAYER *p) {
             // No agreed_fee is set, so the loan alone binds nobody and the answer is that of a
             // player without terms.
             auto *loan = new LOAN_CONTRACT;
             loan->set_employer(world->clubs[1]);
             p->add_contract(loan);
         },
         false, 255, -1},
        {"first option before a buy-back",
         [](ACTUAL_PLAYER *p) {
             contract_of(p)->add_clause(0, 5000000);
             // The first option wins by rank and not by price: at 3000000 it is chosen over a
             // buy-back at 1000000 held by the same club.
             world->clubs[0]->add_transfer_info(new PLAYER_FIRST_OPTION_INFO(p, world->clubs[1], 3000000, 2));
             world->clubs[0]->add_transfer_info(new PLAYER_BUY_BACK_INFO(p, world->clubs[1], 1000000));
         },
         true, 13, 3000000},
        {"an expired first option goes",
         [yesterday](ACTUAL_PLAYER *p) {
             // At 100 this option would be the fee if it still counted. Its expiry yesterday makes
             // the query delete it and go on to the buy-back at 4000000.
             auto *option = new PLAYER_FIRST_OPTION_INFO(p, world->clubs[1], 100, 2);
             option->expiry_date = yesterday;
             world->clubs[0]->add_transfer_info(option);
             world->clubs[0]->add_transfer_info(new PLAYER_BUY_BACK_INFO(p, world->clubs[1], 4000000));
         },
         true, 14, 4000000, 1},
    };
    for (const auto &c : cases) {
        ACTUAL_PLAYER *player = world->add_player(0);
        c.terms(player);
        // Where nothing binds, 255 and -1 are expected, so the query has to write both outputs
        // even when it returns false.
        uint8_t source = 0;
        int32_t amount = 0;
        const int32_t infos = world->clubs[0]->get_transfer_info_count();
        EXPECT_EQ(market.get_minimum_fee(player, world->teams[1], source, amount), c.found) << c.name;
        EXPECT_EQ(infos - world->clubs[0]->get_transfer_info_count(), c.deleted) << c.name;
        EXPECT_EQ(source, c.source) << c.name;
        EXPECT_EQ(amount, c.amount) << c.name;
        world->clubs[0]->remove_transfer_infos_for(player);
    }
}

TEST_F(TransferRulesApplied, AnOptionNotAllowedGivesWayToTheLowestAllowed)
{
    // In the first row 4 is not in mask 0x0A, which holds 2 and 8, so the lowest bit, 2, is
    // chosen; 8 is in that mask and stays. An empty mask gives 0, and a current value of 0 takes
    // the lowest bit of 0x30, which is 0x10.
    const struct
    {
        uint16_t current;
        uint16_t mask;
        uint16_t chosen;
    } cases[] = {{4, 0x0A, 2}, {8, 0x0A, 8}, {1, 0, 0}, {0, 0x30, 0x10}, {4096, 0x1000, 4096}};
    for (const auto &c : cases)
        EXPECT_EQ(choose_allowed_option(c.current, c.mask), c.chosen) << c.current << " " << c.mask;
}

TEST_F(TransferRulesApplied, AnAssociationWithACloseSeasonGivesReleaseClausesOfFiveTimesTheValue)
{
    // Five times 1200000 is 6000000 at club 2, while the player of the same value at club 0 gets
    // no clause, nor does the one valued at 0. The star's 5000000000 is beyond 32 bits.
    ACTUAL_PLAYER *plain = world->add_player(2, 1200000);
    ACTUAL_PLAYER *with_clause = world->add_player(3, 300000);
    contract_of(with_clause)->add_clause(0, 100);
    ACTUAL_PLAYER *star = world->add_player(2, 1000000000);
    ACTUAL_PLAYER *unvalued = world->add_player(2, 0);
    ACTUAL_PLAYER *elsewhere = world->add_player(0, 1200000);
    market.add_release_clauses();
    EXPECT_EQ(clause_of(plain), 6000000);
    EXPECT_EQ(clause_of(with_clause), 1500000);
    // The old clause of 100 is replaced, not joined by a second one.
    EXPECT_EQ(contract_of(with_clause)->get_clause_count(), 1);
    // Five times the value does not fit a fee: the clause is the most a fee can be.
    EXPECT_EQ(clause_of(star), 2147483647);
    EXPECT_EQ(clause_of(unvalued), -1);
    EXPECT_EQ(clause_of(elsewhere), -1);
}

TEST_F(TransferRulesApplied, TheOfferFormShowsTheBindingFeeTheLinkedClubsAndAHeldOption)
{
    ACTUAL_PLAYER *player = world->add_player(0);
    contract_of(player)->add_clause(0, 750000);
    // The option belongs to club 3 while club 1 bids, so it does not bind the fee; it reaches the
    // form as a restriction instead, the rule checked at the end.
    world->clubs[0]->add_transfer_info(new PLAYER_FIRST_OPTION_INFO(player, world->clubs[3], 900000, 2));
    auto *link = new CLUB_LINK;
    link->club = world->clubs[2];
    world->clubs[0]->add_club_link(link);
    auto *closed = new CLUB_LINK;
    closed->club = world->clubs[3];
    // With values[1] at 1 the link is left off both lists of clubs, although club 3 is linked.
    closed->values[1] = 1;
    world->clubs[0]->add_club_link(closed);
    EXPECT_TRUE(market.has_linked_club(player));

    TRANSFER_OFFER_STATE state;
    TRANSFER_OFFER_INFO form;
    form.person = player;
    form.buying_team = world->teams[1];
    // person and buying_team have to be set first; the call finds the holding team itself and
    // fills both the form and the state.
    market.setup_offer_form(state, form, true);
    EXPECT_EQ(form.holding_team, world->teams[0]);
    EXPECT_EQ(form.minimum_fee, 750000);
    EXPECT_EQ(form.minimum_fee_source, 0);
    ASSERT_EQ(form.linked_clubs.get_count(), 1);
    EXPECT_EQ(form.linked_clubs.get(0), world->clubs[2]);
    ASSERT_EQ(state.clubs.get_count(), 1);
    EXPECT_EQ(state.clubs.get(0), world->clubs[2]);
    ASSERT_EQ(form.restrictions.get_count(), 1);
    EXPECT_EQ(form.restrictions.get_rule(0)->kind, 15);
    EXPECT_EQ(form.restrictions.get_rule(0)->direction, -1);
    EXPECT_EQ(form.restrictions.get_rule(0)->limit, 0);
    world->clubs[0]->remove_transfer_infos_for(player);
}

TEST_F(TransferRulesApplied, ANationsSeasonStartCountsItsOwnClubsLoansAfresh)
{
    CLUB *home = world->clubs[0];
    CLUB *abroad = world->clubs[2];
    // The counts are reset first, since the clubs are shared, so that two raises give exactly 2.
    for (CLUB *club : {home, abroad}) {
        club->reset_season_transfer_infos();
        club->raise_season_count(transfer_info_kinds::loans_in_season);
        club->raise_season_count(transfer_info_kinds::loans_in_season);
    }
    market.remove_finished_transfer_info(world->nations[0]);
    EXPECT_EQ(home->get_season_count(transfer_info_kinds::loans_in_season), 0);
    EXPECT_EQ(abroad->get_season_count(transfer_info_kinds::loans_in_season), 2);
    // No nation named: nothing starts.
    market.remove_finished_transfer_info(nullptr);
    EXPECT_EQ(abroad->get_season_count(transfer_info_kinds::loans_in_season), 2);
    abroad->reset_season_transfer_infos();
}
