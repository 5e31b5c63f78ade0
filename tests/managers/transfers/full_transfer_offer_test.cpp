// The full transfer: its stream form and copy, what it is worth to the selling and the
// buying club, the seller's counter-offer and a computer buyer's bid from its shortlist.
#include "managers/transfers/full_transfer_offer.h"

#include "../../foundation/byte_stream.h"
#include "market_world.h"
#include "report_capture.h"

#include "database/clubs/club_finance.h"
#include "database/clubs/team.h"
#include "database/database_table.h"
#include "managers/shortlists/shortlist_entry.h"
#include "managers/shortlists/shortlist_man.h"
#include "managers/transfers/transfer_manager.h"
#include "managers/transfers/transfer_offer_kinds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

using market_world::MARKET_WORLD;

namespace {

// Answers with one set financial state, so a test picks the state directly instead of building the
// accounts behind it. The offer's valuations read it to scale cash.
class FIXED_FINANCE : public CLUB_FINANCE_BASE
{
public:
    explicit FIXED_FINANCE(int8_t state) : state(state) {}
    int8_t get_financial_state() const override { return state; }
    int8_t state;
};

// A player whose values and profile the test sets.
class PRICED_PLAYER : public ACTUAL_PLAYER
{
public:
    // Ignores its arguments, so whichever team asks gets the same figure. The tests use it as the
    // base of the sale percentage: 30 percent of 900,000 is 270,000.
    int32_t get_transfer_value(const TEAM_CONTAINER *, bool, int32_t) const override { return value; }
    // What the player is worth as a transfer fee, whichever clubs are passed. The counter-offer
    // and the computer bid measure their gap against it, so tests set `worth` to fix the size of
    // that gap.
    int32_t get_transfer_fee_value(const CLUB *, const CLUB *, uint16_t *, uint8_t, uint8_t) const override
    {
        return worth;
    }
    uint8_t get_age(const QV_SHORT_DATE *) const override { return age; }
    uint8_t get_injury_proneness(bool) const override { return proneness; }
    uint8_t get_attacker_rating() const override { return attacker; }
    uint8_t get_finishing() const override { return finishing; }
    int16_t get_potential_ability() const override { return potential; }

    // These defaults describe a player of 30 with a modest attacking profile. A test that needs
    // the star, youth or fragile branch must change them before it calls the offer.
    int32_t value = 900000;
    int32_t worth = 1000000;
    uint8_t age = 30;
    uint8_t proneness = 10;
    uint8_t attacker = 5;
    uint8_t finishing = 10;
    int16_t potential = 0;
};

// Shortlists the test fills in: which club wants whom, and each club told of a player.
class WANTING_SHORTLISTS : public SHORTLIST_MAN
{
public:
    // Looks up by the exact pair of pointers, so the key must hold the club object that the offer
    // code asks with; the tests use `world->clubs`, not `world->teams`. The const_cast is needed
    // because the method is const while callers write the offer's id into the entry, and the tests
    // read that id back from the map.
    SHORTLIST_ENTRY *find_shortlist_entry(const TEAM_CONTAINER *club, const PERSON *person) const override
    {
        auto found = wanted.find({club, person});
        return found == wanted.end() ? nullptr : const_cast<SHORTLIST_ENTRY *>(&found->second);
    }
    // Records the call and does nothing else, so no other club starts a bid of its own while a
    // test watches a single offer.
    void find_buyers_for_person(PERSON *player, TEAM_BASE *only_team, int32_t fee) override { ++told; }

    std::map<std::pair<const TEAM_CONTAINER *, const PERSON *>, SHORTLIST_ENTRY> wanted;
    int32_t told = 0;
};

// Counts the seller's valuations, so the counter-offer's passes can be seen.
class COUNTED_OFFER : public FULL_TRANSFER_OFFER
{
public:
    // Works because the negotiation reaches the valuation through a virtual call. Direct calls
    // from a test are counted too, so a test must check `valuations` before it asks for a value
    // itself.
    int32_t get_value_of_offer_to_selling_team(bool strip) override
    {
        ++valuations;
        return FULL_TRANSFER_OFFER::get_value_of_offer_to_selling_team(strip);
    }
    int32_t valuations = 0;
};

// Club 0 sells, club 1 buys; the first team's reputation times 1000 is what a club with
// no one to judge for it thinks a player it wants is worth.
class FullTransfers : public testing::Test
{
protected:
    // One world serves the whole suite. Players added by one test therefore stay in its persons
    // table for the next, and tests must take indexes from the player and not assume them.
    static void SetUpTestSuite() { world = new MARKET_WORLD; }
    static void TearDownTestSuite()
    {
        delete world;
        world = nullptr;
    }

    // Puts back what an earlier test may have changed in the shared world: captured reports, date,
    // finances and reputations. The seller starts as the bigger club, 5000 against 3000.
    FullTransfers()
    {
        clear_captured_reports();
        world->set_date(10, 1);
        market.run_setup();
        set_states(0, 0);
        world->teams[seller]->set_reputation(5000);
        world->teams[buyer]->set_reputation(3000);
    }
    // Empties both squads so that the next test's search for players to exchange finds just those
    // it adds itself, and takes the finances off the shared clubs.
    ~FullTransfers() override
    {
        for (const int32_t club : {seller, buyer}) {
            world->teams[club]->get_players().clear(false, false);
            world->clubs[club]->set_finance(nullptr);
        }
    }

    void set_states(int8_t selling, int8_t buying)
    {
        // Replaces both finances at once, so it also restores a club whose finance a test has set
        // to null.
        world->clubs[seller]->set_finance(new FIXED_FINANCE(selling));
        world->clubs[buyer]->set_finance(new FIXED_FINANCE(buying));
    }

    // A player under contract at the club (its index) and in its first team's squad.
    PRICED_PLAYER *add_player(int32_t club)
    {
        // The player goes into the persons table before anything else because shortlist entries
        // and the stream form name him by index. The contract ties him to the club as employer,
        // and the squad entry makes him visible to a search through the team.
        auto *player = new PRICED_PLAYER;
        world_fixture::put(world->database, table_ids::persons, player, world->next_person_id++);
        player->set_club_team(world->teams[club]);
        auto *contract = new FULL_CONTRACT;
        contract->set_employer(world->clubs[club]);
        player->add_contract(contract);
        STORED_REFERENCE<PLAYER> entry;
        entry.set(player);
        world->teams[club]->get_players().add(entry);
        return player;
    }

    // The buying team's bid of the fee for the player.
    static void bid_for(FULL_TRANSFER_OFFER &offer, PERSON *player, int32_t fee)
    {
        // No selling side is passed: it has to follow from the player, which is why add_player
        // gives him a team and a contract. The clauses and the exchange list are left untouched.
        offer.set_person(player);
        offer.set_buying_team(world->teams[buyer]);
        offer.set_fee(fee);
    }

    // Builds the entry a club holds on a target. A null player gives the target -1, which the
    // set-up reports as having no index.
    static SHORTLIST_ENTRY entry_for(const PERSON *player, uint8_t search_mode, int32_t max_fee, uint8_t status = 3)
    {
        SHORTLIST_ENTRY entry;
        entry.target = player ? player->get_index() : -1;
        entry.search_mode = search_mode;
        entry.max_fee = max_fee;
        entry.squad_status = status;
        return entry;
    }

    // Both numbers index `world->teams` and `world->clubs` alike, so a team and its club share one
    // index.
    static constexpr int32_t seller = 0;
    static constexpr int32_t buyer = 1;
    static MARKET_WORLD *world;
    // These are members, not statics, so each test begins with no wanted players and a `told`
    // count of 0 although the world is shared.
    TRANSFER_MANAGER market;
    WANTING_SHORTLISTS shortlists;
};

MARKET_WORLD *FullTransfers::world = nullptr;

} // namespace

// Just the seller's state varies; the buyer stays at 0. For 600,000 over 60 months the monthly sum
// is 10,000: 30 months in full give 300,000 and the other 30 at half give 150,000, so 450,000. The
// 24-month case lies inside the 30 and keeps its full 240,000. Zero and negative months must not
// reach a division by the month count.
TEST_F(FullTransfers, TheSellerCountsCashByItsStateAndInstalmentsPastItsFreeMonthsAtHalf)
{
    PRICED_PLAYER *player = add_player(seller);
    const struct
    {
        int8_t state;
        int32_t fee;
        int32_t instalments;
        int8_t months;
        int32_t value;
    } cases[] = {
        {2, 1000000, 0, 0, 1000000},
        {-2, 1000000, 0, 0, int32_t(1000000 * 1.4)},
        // A secure seller takes 12 + 18 months in full, the other 30 at half.
        {1, 0, 600000, 60, 10000 * 30 + 10000 * 30 / 2},
        {1, 0, 240000, 24, 240000},
        // A total spread over no months (a human's form can send it) is money now.
        {0, 0, 500000, 0, 500000},
        {0, 0, 500000, -6, 500000},
    };
    for (const auto &c : cases) {
        set_states(c.state, 0);
        // A new offer for each case keeps one case's instalments out of the next.
        FULL_TRANSFER_OFFER offer;
    bid_for(offer, player, c.fee);
        offer.instalment_amount = c.instalments;
        offer.instalment_months = c.months;
        EXPECT_EQ(offer.get_value_of_offer_to_selling_team(false), c.value)
            << int(c.state) << " " << c.fee << " " << c.instalments << " " << int(c.months);
    }
}

// Checks the same offer twice, first with the strip flag off and then on. The order matters,
// because the second call removes the terms the first is meant to leave alone.
TEST_F(FullTransfers, TermsWorthNothingToTheSellerAreStrippedAndAnUnwantedPlayerCostsHisWages)
{
    set_states(2, 0);
    PRICED_PLAYER *player = add_player(seller);
    // At this value a 10 percent clause comes to about 100, too little to show: the expected total
    // below is exactly the fee less wages.
    player->value = 1000;
    player->age = 29;
    PRICED_PLAYER *given = add_player(buyer);

    // Sets up a contract for the exchanged player at the selling club to learn the wage he would
    // draw there, so the expected cost follows the wage rules instead of a fixed number.
    std::unique_ptr<CONTRACT> terms(create_contract(contract_kinds::full));
    terms->setup_terms(given, world->clubs[seller], 1, -1, 1);
    const int32_t wage = terms->weekly_wage;
    // With a wage of 0 the total would equal the bare fee, and the test could not tell whether
    // wages were deducted.
    ASSERT_GT(wage, 0);

    FULL_TRANSFER_OFFER offer;
    bid_for(offer, player, 1000000);
    offer.next_sale_percentage = 10;
    // No running league, so no promotion places.
    offer.promotion_fee = 300000;
    offer.add_exchange(given);
    const int32_t unstripped = offer.get_value_of_offer_to_selling_team(false);
    // The exchanged player has no entry on the seller's shortlist, so he adds no value and costs
    // 156 weeks of wages.
    EXPECT_EQ(unstripped, 1000000 - 156 * wage);
    EXPECT_EQ(offer.next_sale_percentage, 10);
    EXPECT_EQ(offer.get_exchange_count(), 1);

    // The stripping call returns the same figure as before, wage cost included, even though the
    // player is gone from the offer afterwards.
    EXPECT_EQ(offer.get_value_of_offer_to_selling_team(true), unstripped);
    EXPECT_EQ(offer.next_sale_percentage, 0);
    EXPECT_EQ(offer.promotion_fee, 0);
    EXPECT_EQ(offer.get_exchange_count(), 0);

    // A player the seller wants is worth what it judges him through its entry.
    shortlists.wanted[{world->clubs[seller], given}] = entry_for(given, 4, 0);
    FULL_TRANSFER_OFFER wanted;
    bid_for(wanted, player, 1000000);
    wanted.add_exchange(given);
    // The seller's reputation of 5000 times 1000 makes him worth 5,000,000, so the offer totals
    // 6,000,000. As he now has value, the strip keeps him.
    EXPECT_EQ(wanted.get_value_of_offer_to_selling_team(true), 1000000 + 5000 * 1000);
    EXPECT_EQ(wanted.get_exchange_count(), 1);
    EXPECT_EQ(wanted.get_exchange_value_to_selling_team(), 5000 * 1000);
}

// The fee's factor rises by a tenth for each state from 2 down to -2, and a state outside that
// range, such as 7, leaves the fee as it is.
TEST_F(FullTransfers, TheBuyerPaysTheFeeByItsStatePlusTheInstalmentsAndPartOfEachAddOn)
{
    PRICED_PLAYER *player = add_player(seller);
    player->value = 900000;
    const struct
    {
        int8_t state;
        int32_t fee;
    } states[] = {{2, 1000000}, {1, int32_t(1000000 * 1.1)}, {0, int32_t(1000000 * 1.2)},
                  {-1, int32_t(1000000 * 1.3)}, {-2, int32_t(1000000 * 1.4)}, {7, 1000000}};
    for (const auto &c : states) {
        set_states(0, c.state);
        FULL_TRANSFER_OFFER offer;
    bid_for(offer, player, 1000000);
        // The bare fee is checked before the add-ons are set on the same offer, so a wrong factor
        // shows up apart from a wrong add-on.
        EXPECT_EQ(offer.get_value_of_offer_to_buying_team(false), c.fee) << int(c.state);
        offer.instalment_amount = 200000;
        offer.instalment_months = 12;
        offer.league_games_fee = 100000;
        offer.fee_per_league_game = 3000;
        offer.paid_league_games = 10;
        offer.international_games_fee = 60000;
        offer.league_goals_fee = 40000;
        offer.next_sale_percentage = 30;
        offer.promotion_fee = 80000;
        // Instalments count in full and most add-ons at half: 3,000 for 10 games is 30,000,
        // counted as 15,000. The sale clause counts at a third of 270,000. Together they add
        // 445,000, so state 2 gives 1,445,000, and the state's factor touches the fee alone.
        EXPECT_EQ(offer.get_value_of_offer_to_buying_team(false),
                  c.fee + 200000 + 50000 + 15000 + 30000 + 20000 + 270000 / 3 + 40000)
            << int(c.state);
    }
    // Players given in exchange add what the seller would want for them.
    PRICED_PLAYER *given = add_player(buyer);
    given->worth = 250000;
    set_states(0, 2);
    FULL_TRANSFER_OFFER offer;
    bid_for(offer, player, 1000000);
    offer.add_exchange(given);
    // The flag has another meaning here than on the seller's side: true adds the exchanged
    // players' worth, 1,000,000 + 250,000, and false leaves them out.
    EXPECT_EQ(offer.get_value_of_offer_to_buying_team(true), 1250000);
    EXPECT_EQ(offer.get_value_of_offer_to_buying_team(false), 1000000);
}

// Each failing call must give one warning and leave the fee alone. The calls run in the order of
// the expected list, so moving one means moving its text as well.
TEST_F(FullTransfers, WithoutThePlayerOrAClubsFinancesTheValuesAreNothingWithAWarning)
{
    PRICED_PLAYER *player = add_player(seller);
    FULL_TRANSFER_OFFER nobody;
    bid_for(nobody, nullptr, 1000000);
    EXPECT_EQ(nobody.get_value_of_offer_to_selling_team(false), 0);
    EXPECT_EQ(nobody.get_value_of_offer_to_buying_team(false), 0);
    EXPECT_FALSE(nobody.selling_team_negotiate_offer());
    EXPECT_EQ(nobody.get_fee(), 1000000);

    world->clubs[seller]->set_finance(nullptr);
    FULL_TRANSFER_OFFER offer;
    bid_for(offer, player, 1000000);
    EXPECT_EQ(offer.get_value_of_offer_to_selling_team(false), 0);
    EXPECT_FALSE(offer.selling_team_negotiate_offer());
    // Gives the seller its finance back before the buyer's is taken away, so one club at a time
    // lacks it and the warning names the right side.
    set_states(0, 0);
    world->clubs[buyer]->set_finance(nullptr);
    EXPECT_EQ(offer.get_value_of_offer_to_buying_team(false), 0);
    EXPECT_FALSE(offer.selling_team_negotiate_offer());
    EXPECT_EQ(offer.get_fee(), 1000000);

    const std::vector<std::string> expected = {
        "FULL_TRANSFER_OFFER::get_value_of_offer_to_selling_team() - Not an actual player",
        "FULL_TRANSFER_OFFER::get_value_of_offer_to_buying_team() - Not an actual player",
        "FULL_TRANSFER_OFFER::selling_team_negotiate_offer() - Not an actual player",
        "FULL_TRANSFER_OFFER::get_value_of_offer_to_selling_team() - No selling finance",
        "FULL_TRANSFER_OFFER::selling_team_negotiate_offer() - No selling finance",
        "FULL_TRANSFER_OFFER::get_value_of_offer_to_buying_team() - No buying finance",
        "FULL_TRANSFER_OFFER::selling_team_negotiate_offer() - No buying finance",
    };
    // Must stop the test on a mismatch, since the loop below indexes the captured reports by the
    // expected count.
    ASSERT_EQ(get_captured_reports().size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(get_captured_reports()[i].body, expected[i]);
        EXPECT_EQ(get_captured_reports()[i].caption, "Warning");
    }
}

// Valuations show how many passes ran: one is made before any pass and one after each pass. An
// offer that is already enough gives 1, a single pass 2 and the limit of three passes 4.
TEST_F(FullTransfers, TheCounterOfferLeavesAnOfferAboveHisWorthAndTakesAtMostThreePasses)
{
    PRICED_PLAYER *player = add_player(seller);
    player->worth = 1000000;
    COUNTED_OFFER enough;
    enough.set_person(player);
    enough.set_buying_team(world->teams[buyer]);
    enough.set_fee(2000000);
    enough.instalment_amount = 300000;
    enough.instalment_months = 18;
    EXPECT_TRUE(enough.selling_team_negotiate_offer());
    // A count of 1 means no pass was made, which fits the unchanged fee and instalments checked
    // next.
    EXPECT_EQ(enough.valuations, 1);
    EXPECT_EQ(enough.get_fee(), 2000000);
    EXPECT_EQ(enough.instalment_amount, 300000);
    EXPECT_EQ(enough.instalment_months, 18);

    // Clubs in no known state push nothing: the fee only reaches half the gap, and after
    // three passes the seller stops short.
    set_states(5, 5);
    player->worth = 2000000;
    COUNTED_OFFER poor;
    poor.set_person(player);
    poor.set_buying_team(world->teams[buyer]);
    poor.set_fee(1000);
    EXPECT_TRUE(poor.selling_team_negotiate_offer());
    EXPECT_EQ(poor.valuations, 4);
    // The gap is 2,000,000 - 1,000 = 1,999,000, and half of it is 999,500. The negotiation still
    // returns true here, so true does not mean that the seller's price was reached.
    EXPECT_EQ(poor.get_fee(), 999500);

    // One pass brings a small shortfall close enough.
    set_states(0, 0);
    player->worth = 1300000;
    COUNTED_OFFER close;
    close.set_person(player);
    close.set_buying_team(world->teams[buyer]);
    close.set_fee(1000000);
    EXPECT_TRUE(close.selling_team_negotiate_offer());
    EXPECT_EQ(close.valuations, 2);
    // Comes after the count check because this call adds a valuation. Close enough means at least
    // nine tenths of his worth, here 1,170,000.
    EXPECT_GE(close.get_value_of_offer_to_selling_team(false), 1300000 * 0.9);
}

// Checks steps and bounds instead of exact amounts, so it holds whatever figure the negotiation
// picks within them.
TEST_F(FullTransfers, ProposedPercentagesAndInstalmentMonthsKeepToTheirSteps)
{
    PRICED_PLAYER *player = add_player(seller);
    player->age = 22;
    // Lifts the buyer above the seller's 5000, which together with the age of 22 opens the branch
    // that proposes a sale percentage.
    world->teams[buyer]->set_reputation(7000);
    // A young player going to a bigger club: a percentage is proposed, and a buyer in debt
    // is offered instalments.
    for (const int32_t worth : {1500000, 3000000, 8000000, 50000000}) {
        SCOPED_TRACE(worth);
        player->worth = worth;
        set_states(0, -2);
        FULL_TRANSFER_OFFER offer;
        bid_for(offer, player, 1000000);
        ASSERT_TRUE(offer.selling_team_negotiate_offer());
        EXPECT_EQ(offer.next_sale_percentage % 5, 0);
        EXPECT_GE(offer.next_sale_percentage, 10);
        EXPECT_LE(offer.next_sale_percentage, 50);
        EXPECT_GT(offer.instalment_amount, 0);
        EXPECT_EQ(offer.instalment_months % 6, 0);
        EXPECT_GE(offer.instalment_months, 6);
        EXPECT_LE(offer.instalment_months, 24);
    }
    // A percentage the buyer offered, worth enough to count, is raised in steps of 5.
    player->value = 200000000;
    // With a value of 200,000,000 even 1 percent stands for 2,000,000, well over a tenth of the
    // 1,000,000 fee, so none of the offered percentages is struck out as too small.
    player->potential = 200;
    player->worth = 50000000;
    for (const int8_t offered : {1, 7, 33, 49}) {
        SCOPED_TRACE(int(offered));
        FULL_TRANSFER_OFFER offer;
        bid_for(offer, player, 1000000);
        offer.next_sale_percentage = offered;
        ASSERT_TRUE(offer.selling_team_negotiate_offer());
        EXPECT_EQ(offer.next_sale_percentage % 5, 0);
        // An offered 1 or 7 must reach at least 10 and 33 at least 35, while 49 leaves just 50 as
        // a multiple of 5 within the bound.
        EXPECT_GE(offer.next_sale_percentage, std::max<int32_t>(offered, 10));
        EXPECT_LE(offer.next_sale_percentage, 50);
    }
    // One worth less than a tenth of the rest is struck out, and none is proposed again.
    player->value = 1000;
    // The clause is now 20 percent of 1,000, or 200, against a fee of 1,000,000, so it falls far
    // below the tenth it needs to stay.
    FULL_TRANSFER_OFFER small;
    bid_for(small, player, 1000000);
    small.next_sale_percentage = 20;
    ASSERT_TRUE(small.selling_team_negotiate_offer());
    EXPECT_EQ(small.next_sale_percentage, 0);
}

TEST_F(FullTransfers, TheCounterOfferTakesAPlayerTheSellerWantsInPartPayment)
{
    PRICED_PLAYER *player = add_player(seller);
    player->worth = 3000000;
    PRICED_PLAYER *wanted = add_player(buyer);
    wanted->worth = 1000000;
    // A second player of equal worth whom the seller has no entry for. He shows that the choice
    // rests on the seller's shortlist and not on price.
    add_player(buyer)->worth = 1000000;
    shortlists.wanted[{world->clubs[seller], wanted}] = entry_for(wanted, 4, 0);

    FULL_TRANSFER_OFFER offer;
    bid_for(offer, player, 1000000);
    // The id is set before the negotiation because the counter-offer writes it into the seller's
    // shortlist entry for the player it picks.
    offer.set_offer_id(12);
    ASSERT_TRUE(offer.selling_team_negotiate_offer());
    ASSERT_EQ(offer.get_exchange_count(), 1);
    EXPECT_EQ(offer.get_exchange(0)->person, wanted);
    // The extra parentheses are needed: the comma inside the braces would otherwise split the
    // macro's arguments.
    EXPECT_EQ((shortlists.wanted[{world->clubs[seller], wanted}].offer_id), 12);
    // Told once each in the first pass, and the player in the offer once more by the
    // valuations.
    EXPECT_GE(shortlists.told, 2);
}

// The buyer's reputation of 1000 makes its judged value 1,000,000, leaving 9,000,000 of his worth.
// Half of that, 4,500,000, is the add-on budget in mode 1. In mode 4 the limit of 3,000,000 less
// the fee leaves 2,000,000, and a limit of 500,000 cuts the fee itself and leaves 0.
TEST_F(FullTransfers, AStarTargetsAddOnsMayReachHalfTheGapAndOthersStayWithinTheFeeLimit)
{
    set_states(0, 0);
    PRICED_PLAYER *player = add_player(seller);
    player->worth = 10000000;
    player->age = 25;
    player->attacker = 18;
    player->finishing = 20;
    // The buyer judges him worth its reputation times 1000.
    world->teams[buyer]->set_reputation(1000);
    const struct
    {
        uint8_t search_mode;
        int32_t max_fee;
        int32_t fee;
        int32_t goals_fee;
    } cases[] = {
        // The fee is the buyer's judged value; half the rest of his worth is the budget.
        {1, 0, 1000000, 4500000},
        {4, 3000000, 1000000, 2000000},
        // Capped at the slot's limit, with nothing left for add-ons.
        {4, 500000, 500000, 0},
    };
    for (const auto &c : cases) {
        // Packs mode and limit into one number for the failure message: mode 4 with 3,000,000
        // reads 403000000.
        SCOPED_TRACE(int(c.search_mode) * 100000000 + c.max_fee);
        FULL_TRANSFER_OFFER offer;
        ASSERT_TRUE(offer.buying_team_setup_new_offer(world->teams[buyer], entry_for(player, c.search_mode, c.max_fee)));
        EXPECT_EQ(offer.get_person(), player);
        EXPECT_EQ(offer.league_goals_fee, c.goals_fee);
        EXPECT_EQ(offer.league_goals_count, c.goals_fee ? 120 : 0);
        // The fee is spread: a third now, the rest over 18 months.
        EXPECT_EQ(offer.get_fee(), c.fee / 3);
        // The remainder is taken by subtraction, so nothing is lost to integer division: 1,000,000
        // splits into 333,333 and 666,667.
        EXPECT_EQ(offer.instalment_amount, c.fee - c.fee / 3);
        EXPECT_EQ(offer.instalment_months, 18);
        EXPECT_EQ(offer.extra_amount, 0);
    }
}

// The target has the same star profile that earns a goals fee of 4,500,000 without an exchange, so
// the zeros at the end show that paying with a player shuts off the add-ons.
TEST_F(FullTransfers, PlayersTheSellerWantsCanPayForTheTargetAndThenNoAddOnsFollow)
{
    PRICED_PLAYER *player = add_player(seller);
    player->worth = 10000000;
    player->attacker = 18;
    player->finishing = 20;
    world->teams[buyer]->set_reputation(1000);
    PRICED_PLAYER *given = add_player(buyer);
    given->worth = 950000;
    shortlists.wanted[{world->clubs[seller], given}] = entry_for(given, 4, 0);

    FULL_TRANSFER_OFFER offer;
    ASSERT_TRUE(offer.buying_team_setup_new_offer(world->teams[buyer], entry_for(player, 1, 0)));
    ASSERT_EQ(offer.get_exchange_count(), 1);
    EXPECT_EQ(offer.get_exchange(0)->person, given);
    EXPECT_EQ((shortlists.wanted[{world->clubs[seller], given}].offer_id), 100000);
    // What is left of the judged 1,000,000 after the given player's 950,000. This remainder is
    // paid at once and not spread over instalments.
    EXPECT_EQ(offer.get_fee(), 50000);
    EXPECT_EQ(offer.instalment_amount, 0);
    EXPECT_EQ(offer.league_goals_fee, 0);
    EXPECT_EQ(offer.next_sale_percentage, 0);
}

TEST_F(FullTransfers, AnOldOrFragilePlayerIsPaidForByTheGamesHePlays)
{
    PRICED_PLAYER *player = add_player(seller);
    player->worth = 10000000;
    // 34 is older than 45 less his proneness of 15: N = 0.5 x 34 x 0.025 x 15 x 0.2.
    player->age = 34;
    player->proneness = 15;
    FULL_TRANSFER_OFFER offer;
    // 2000 times 1000 equals the entry's limit of 2,000,000, so the fee entering the formula is
    // 2,000,000 by either route.
    world->teams[buyer]->set_reputation(2000);
    ASSERT_TRUE(offer.buying_team_setup_new_offer(world->teams[buyer], entry_for(player, 4, 2000000)));
    EXPECT_EQ(offer.paid_league_games, 100);
    // P = N x 0.1 x the fee x 0.01; the fee less 75 times P times itself is below 0.
    EXPECT_NEAR(offer.fee_per_league_game, 2550, 1);
    EXPECT_EQ(offer.get_fee(), 0);

    // Younger and sound, he is bought with a fee.
    player->age = 24;
    // The age limit becomes 45 - 10 = 35, and 24 is below it, so no games are paid for.
    player->proneness = 10;
    FULL_TRANSFER_OFFER sound;
    ASSERT_TRUE(sound.buying_team_setup_new_offer(world->teams[buyer], entry_for(player, 4, 2000000)));
    EXPECT_EQ(sound.paid_league_games, 0);
    EXPECT_GT(sound.get_fee(), 0);
}

// The cases follow the set-up's checks, from the index to the person and then the finances. Each
// breaks one thing, so exactly one warning is expected and the fee stays at 0.
TEST_F(FullTransfers, AnEntryWithNoUsablePlayerOrClubEndsTheSetUpWithItsWarning)
{
    PRICED_PLAYER *player = add_player(seller);
    auto *staff = create_person(person_kinds::actual_non_player);
    world_fixture::put(world->database, table_ids::persons, staff, world->next_person_id++);
    SHORTLIST_ENTRY beyond = entry_for(nullptr, 4, 0);
    // The count is one past the last valid index. It has to be read after the player and the staff
    // member are stored, or adding them would turn it into a real person's index.
    beyond.target = world->database.get_table(table_ids::persons)->get_count();
    const std::string prefix = "FULL_TRANSFER_OFFER::buying_team_setup_new_offer() - ";
    const struct
    {
        SHORTLIST_ENTRY entry;
        bool buyer_finance;
        bool seller_finance;
        const char *text;
    } cases[] = {
        {entry_for(nullptr, 4, 0), true, true, "No index found"},
        {beyond, true, true, "Not a person"},
        {entry_for(staff, 4, 0), true, true, "Not an actual player"},
        {entry_for(player, 4, 0), false, true, "No buying finance"},
        {entry_for(player, 4, 0), true, false, "No selling finance"},
    };
    for (const auto &c : cases) {
        clear_captured_reports();
        // Restores both finances first, because the case before may have left one club without
        // any.
        set_states(0, 0);
        if (!c.buyer_finance)
            world->clubs[buyer]->set_finance(nullptr);
        if (!c.seller_finance)
            world->clubs[seller]->set_finance(nullptr);
        FULL_TRANSFER_OFFER offer;
        EXPECT_FALSE(offer.buying_team_setup_new_offer(world->teams[buyer], c.entry)) << c.text;
        ASSERT_EQ(get_captured_reports().size(), 1u) << c.text;
        EXPECT_EQ(get_captured_reports()[0].body, prefix + c.text);
        EXPECT_EQ(offer.get_fee(), 0) << c.text;
    }
}

// Fields get different values, so a swapped pair would show in the bytes or in the read-back
// offer.
TEST_F(FullTransfers, AnOfferWithTwoExchangedPersonsRoundTripsItsStreamForm)
{
    PRICED_PLAYER *player = add_player(seller);
    PRICED_PLAYER *first = add_player(buyer);
    PRICED_PLAYER *second = add_player(buyer);
    FULL_TRANSFER_OFFER offer;
    bid_for(offer, player, 1000000);
    offer.league_games_fee = 100000;
    offer.league_games_count = 20;
    offer.international_games_fee = 50000;
    offer.international_games_count = 5;
    offer.fee_per_league_game = 2000;
    offer.paid_league_games = 100;
    offer.league_goals_fee = 75000;
    offer.league_goals_count = 10;
    offer.instalment_amount = 600000;
    offer.instalment_months = 24;
    offer.next_sale_percentage = 15;
    offer.extra_amount = 7;
    offer.extra_flag_a = 1;
    offer.extra_flag_b = 2;
    offer.promotion_fee = 250000;
    offer.add_exchange(first);
    offer.add_exchange(second);
    // get_exchange gives access to the stored entry itself, so these changes go into the list and
    // from there into the stream.
    offer.get_exchange(0)->value = 300000;
    offer.get_exchange(1)->contract_status = 2;

    BYTE_STREAM common;
    // The qualified call writes the base part alone. Its length tells where the full transfer's
    // own bytes begin, so this test does not depend on the layout of the common part.
    ASSERT_TRUE(offer.TRANSFER_OFFER::write(common));
    BYTE_STREAM stream;
    ASSERT_TRUE(offer.write(stream));
    const std::vector<uint8_t> tail(stream.bytes.begin() + long(common.bytes.size()), stream.bytes.end());
    // Keeps the low byte of the index, and the expected bytes put zeros after it, so the
    // comparison holds for person indexes below 256.
    const auto index = [](const PERSON *p) { return uint8_t(p->get_index()); };
    const std::vector<uint8_t> expected = {
        0xA0, 0x86, 0x01, 0x00, 20,         // league games fee 100,000 after 20
        0x50, 0xC3, 0x00, 0x00, 5,          // international games fee 50,000 after 5
        0xD0, 0x07, 0x00, 0x00, 100,        // 2,000 a league game for 100
        0xF8, 0x24, 0x01, 0x00, 10,         // league goals fee 75,000 after 10
        0xC0, 0x27, 0x09, 0x00, 24,         // instalments 600,000 over 24 months
        15,                                 // next sale percentage
        0x07, 0x00, 0x00, 0x00, 1, 2,       // extra amount and flags
        0x90, 0xD0, 0x03, 0x00,             // promotion fee 250,000
        2,                                  // exchanged persons
        0, 0xE0, 0x93, 0x04, 0x00,          // no answer yet, 300,000 credited
        index(first), 0x00, 0x00, 0x00, 0x00, // by index
        2, 0x00, 0x00, 0x00, 0x00,          // agreed, nothing credited
        index(second), 0x00, 0x00, 0x00, 0x00,
    };
    EXPECT_EQ(tail, expected);

    FULL_TRANSFER_OFFER back;
    ASSERT_TRUE(back.read(stream));
    EXPECT_EQ(back.get_person(), player);
    EXPECT_EQ(back.get_exchange_count(), 2);
    EXPECT_EQ(back.get_exchange(0)->person, first);
    EXPECT_EQ(back.get_exchange(0)->value, 300000);
    EXPECT_EQ(back.get_exchange(1)->person, second);
    EXPECT_EQ(back.get_exchange(1)->contract_status, 2);
    EXPECT_EQ(back.paid_league_games, 100);
    EXPECT_EQ(back.promotion_fee, 250000);
    BYTE_STREAM again;
    ASSERT_TRUE(back.write(again));
    // A second write that matches byte for byte also covers the terms not checked one by one
    // above.
    EXPECT_EQ(again.bytes, stream.bytes);

    // A count the list cannot hold was not written by the game: the read fails.
    std::vector<uint8_t> crowded(stream.bytes.begin(), stream.bytes.begin() + long(common.bytes.size() + 36));
    crowded.push_back(200);
    // Supplies a full 10-byte record for each of the 200 persons, so the read cannot fail for want
    // of data and must refuse the count itself.
    for (int32_t i = 0; i < 200; ++i)
        crowded.insert(crowded.end(), {0, 0, 0, 0, 0, index(first), 0, 0, 0, 0});
    BYTE_STREAM too_many(1, crowded);
    FULL_TRANSFER_OFFER refused;
    EXPECT_FALSE(refused.read(too_many));
}

// 127 is the largest value of a signed byte. Additions beyond it are dropped, and the same person
// may be listed repeatedly.
TEST_F(FullTransfers, TheListRefusesMorePersonsThanItsCountByteCanTell)
{
    PRICED_PLAYER *player = add_player(seller);
    PRICED_PLAYER *given = add_player(buyer);
    FULL_TRANSFER_OFFER offer;
    bid_for(offer, player, 1000000);
    for (int32_t i = 0; i < 300; ++i)
        offer.add_exchange(given);
    EXPECT_EQ(offer.get_exchange_count(), 127);
    // With 127 entries the last valid index is 126, so 127 and -1 both lie outside the list and
    // give null.
    EXPECT_EQ(offer.get_exchange(127), nullptr);
    EXPECT_EQ(offer.get_exchange(-1), nullptr);
    EXPECT_FALSE(offer.remove_exchange(127));
}

TEST_F(FullTransfers, CopyingALoanLeavesTheClausesAtNothingAndTheExchangeListAsItWas)
{
    PRICED_PLAYER *player = add_player(seller);
    PRICED_PLAYER *given = add_player(buyer);
    LOAN_OFFER loan;
    loan.set_person(player);
    loan.set_fee(40000);
    FULL_TRANSFER_OFFER offer;
    bid_for(offer, player, 1000000);
    offer.league_games_fee = 100000;
    offer.instalment_amount = 5000;
    offer.instalment_months = 6;
    offer.next_sale_percentage = 20;
    offer.extra_flag_b = 1;
    offer.add_exchange(given);
    // A loan has none of the full transfer's clauses, so they are set to zero instead of keeping
    // the old bid's terms, while the exchange list, which a loan says nothing about, stays.
    offer.copy_values(loan);
    EXPECT_EQ(offer.get_fee(), 40000);
    EXPECT_EQ(offer.league_games_fee, 0);
    EXPECT_EQ(offer.instalment_amount, 0);
    EXPECT_EQ(offer.instalment_months, 0);
    EXPECT_EQ(offer.next_sale_percentage, 0);
    EXPECT_EQ(offer.extra_flag_b, 0);
    ASSERT_EQ(offer.get_exchange_count(), 1);
    EXPECT_EQ(offer.get_exchange(0)->person, given);

    // From another full offer the list and every term come across.
    FULL_TRANSFER_OFFER copy;
    // The source already took the loan's fee, so the copy must show 40,000 and not the first bid
    // of 1,000,000.
    copy.copy_values(offer);
    ASSERT_EQ(copy.get_exchange_count(), 1);
    EXPECT_EQ(copy.get_exchange(0)->person, given);
    EXPECT_EQ(copy.get_fee(), 40000);
}
