// A computer club's approach for its shortlist's choice: the route and fee it picks, the
// date type of the move, the contract offer that follows a direct approach, the bid for a
// member of staff and the assessment of a candidate.
#include "managers/transfers/transfer_manager.h"

#include "market_world.h"
#include "recording_market.h"
#include "report_capture.h"

#include "database/clubs/club_finance.h"
#include "database/clubs/team.h"
#include "database/persons/contract_offer.h"
#include "database/persons/human_non_player.h"
#include "managers/contracts/contract_manager.h"
#include "managers/shortlists/shortlist_entry.h"
#include "managers/shortlists/shortlist_man.h"
#include "managers/transfers/full_transfer_offer.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>

using market_world::MARKET_WORLD;

namespace {

// The two direct routes and the permission to bid through the club, as the test sets them.
class APPROACH_MARKET : public market_world::RECORDING_MARKET
{
public:
    struct ROUTE
    {
        bool open = false;
        int32_t amount = 0;
        uint8_t code = 0;
    };

    bool can_approach_for_free_transfer(PERSON *, const TEAM_BASE *, uint8_t &route, QV_SHORT_DATE &,
                                        int32_t &compensation) const override
    {
        route = free_transfer.code;
        compensation = free_transfer.amount;
        return free_transfer.open;
    }
    bool get_approach_terms(PERSON *, const TEAM_BASE *, uint8_t &route, int32_t &fee,
                            QV_SHORT_DATE &) const override
    {
        route = direct.code;
        fee = direct.amount;
        return direct.open;
    }
    bool can_make_offer(const TEAM_BASE *, const PERSON *, uint8_t) const override { return permitted; }

    ROUTE free_transfer{false, 0, 1};
    ROUTE direct{false, 0, 2};
    bool permitted = false;
};

// The guideline wage a club offers: its own figure for squad status 2, the common one for
// any other status, so the wage a candidate expects does not move with the offer.
class WAGE_FINANCE : public CLUB_FINANCE_BASE
{
public:
    int32_t get_wage_guideline(const PERSON *, uint8_t, int32_t squad_status) const override
    {
        return squad_status == 2 ? offered : common;
    }
    int32_t offered = 0;
    int32_t common = 5000;
};

class LISTED_SHORTLISTS : public SHORTLIST_MAN
{
public:
    SHORTLIST_ENTRY *find_shortlist_entry(const TEAM_CONTAINER *club, const PERSON *person) const override
    {
        auto found = wanted.find({club, person});
        return found == wanted.end() ? nullptr : const_cast<SHORTLIST_ENTRY *>(&found->second);
    }
    std::map<std::pair<const TEAM_CONTAINER *, const PERSON *>, SHORTLIST_ENTRY> wanted;
};

// A player whose worth between clubs the test sets.
class PRICED_PLAYER : public ACTUAL_PLAYER
{
public:
    int32_t get_transfer_fee_value(const CLUB *, const CLUB *, uint16_t *, uint8_t, uint8_t) const override
    {
        return worth;
    }
    int32_t worth = 0;
};

// A human who runs the team while the object lives.
class HUMAN_AT
{
public:
    explicit HUMAN_AT(TEAM *team) : team(team), previous(team->get_manager())
    {
        human.set_club_team(team);
        team->set_manager(&human);
    }
    ~HUMAN_AT() { team->set_manager(previous); }

    HUMAN_NON_PLAYER human;

private:
    TEAM *team;
    PERSON *previous;
};

// Club 0 holds the players, club 1 bids; both are governed by the market's own rules.
class ComputerApproaches : public testing::Test
{
protected:
    static void SetUpTestSuite() { world = new MARKET_WORLD; }
    static void TearDownTestSuite()
    {
        delete world;
        world = nullptr;
    }

    ComputerApproaches()
    {
        clear_captured_reports();
        world->set_date(10, 1);
        market.run_setup();
        world->teams[seller]->set_reputation(5000);
        world->teams[buyer]->set_reputation(5000);
    }
    ~ComputerApproaches() override
    {
        for (CLUB *club : world->clubs)
            club->set_finance(nullptr);
    }

    // A player of the club with the job; his unique id ends in 3.
    static ACTUAL_PLAYER *add_player(int32_t club, uint8_t job = 1, int32_t value = 1000000)
    {
        world->next_person_id += (13 - world->next_person_id % 10) % 10;
        ACTUAL_PLAYER *player = world->add_player(club, value);
        player->set_club_job(job);
        return player;
    }

    // A player of the club's first team squad, worth the figure to any club.
    static PRICED_PLAYER *add_priced_player(int32_t club, int32_t worth)
    {
        auto *player = new PRICED_PLAYER;
        world_fixture::put(world->database, table_ids::persons, player, world->next_person_id++);
        player->set_club_team(world->teams[club]);
        player->set_club_job(1);
        auto *contract = new FULL_CONTRACT;
        contract->set_employer(world->clubs[club]);
        player->add_contract(contract);
        player->worth = worth;
        STORED_REFERENCE<PLAYER> entry;
        entry.set(player);
        world->teams[club]->get_players().add(entry);
        return player;
    }

    // A slot of the need level (0-2) that may spend the fee.
    static SHORTLIST_ENTRY slot(const PERSON *target, uint8_t need, int32_t max_fee)
    {
        SHORTLIST_ENTRY entry;
        entry.target = target ? target->get_index() : -1;
        entry.max_fee = max_fee;
        entry.wage_level = 1000;
        entry.squad_status = need == 2 ? 2 : 3;
        entry.cover = need == 0 ? 0 : -1000;
        entry.search_mode = 4;
        return entry;
    }

    int32_t open_count()
    {
        int32_t count = 0;
        for (int32_t i = 0; i < market.get_offers().get_count(); ++i)
            count += market.get_offers().get(i) != nullptr;
        return count;
    }

    static constexpr int32_t seller = 0;
    static constexpr int32_t buyer = 1;
    static MARKET_WORLD *world;
    APPROACH_MARKET market;
    LISTED_SHORTLISTS shortlists;
};

MARKET_WORLD *ComputerApproaches::world = nullptr;

} // namespace

TEST_F(ComputerApproaches, TheCheaperRouteWinsWithTheDirectFeeWeighedByNeed)
{
    using APPROACH = APPROACH_MARKET::ROUTE;
    const APPROACH closed{false, 0, 0};
    const struct
    {
        APPROACH free_transfer;
        APPROACH direct;
        uint8_t need;
        int32_t max_fee;
        bool permitted;
        uint8_t kind;
        int32_t fee;
        uint8_t route;
        uint8_t date_type;
    } cases[] = {
        // Halved, the direct fee undercuts the compensation: he is approached at once.
        {{true, 400000, 1}, {true, 500000, 2}, 2, 1000000, false, offer_kinds::approach, 250000, 2, 1},
        // Unweighed it does not: he is signed when his contract ends.
        {{true, 400000, 1}, {true, 500000, 2}, 0, 1000000, false, offer_kinds::approach, 400000, 1, 8},
        // A tie goes to the free transfer.
        {{true, 400000, 1}, {true, 800000, 2}, 2, 1000000, false, offer_kinds::approach, 400000, 1, 8},
        // Need level 1 multiplies by 10/13 and truncates: 520,000 becomes 399,999.
        {{true, 400000, 1}, {true, 520000, 2}, 1, 1000000, false, offer_kinds::approach, 399999, 2, 1},
        // A route the club cannot afford is dropped before the comparison.
        {{true, 400000, 1}, {true, 500000, 3}, 2, 450000, false, offer_kinds::approach, 400000, 1, 8},
        {{true, 600000, 1}, {true, 500000, 3}, 0, 550000, false, offer_kinds::approach, 500000, 3, 1},
        // The only open route is taken unweighed.
        {closed, {true, 500000, 2}, 2, 1000000, false, offer_kinds::approach, 500000, 2, 1},
        // Both beyond the club's means: a bid through his club when it may make one.
        {{true, 400000, 1}, {true, 500000, 2}, 2, 300000, true, offer_kinds::full_transfer, -1, 0, 0},
    };
    // In January, a window the buyer's rules open: a direct approach moves him at once.
    world->set_date(20, 0);
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.fee) + " at need " + std::to_string(c.need));
        world->clubs[seller]->set_finance(new CLUB_FINANCE_BASE);
        world->clubs[buyer]->set_finance(new CLUB_FINANCE_BASE);
        market.free_transfer = c.free_transfer;
        market.direct = c.direct;
        market.permitted = c.permitted;
        market.forget();
        ACTUAL_PLAYER *player = add_player(seller);
        SHORTLIST_ENTRY entry = slot(player, c.need, c.max_fee);
        const int32_t number = market.computer_setup_transfer_offer(player, world->teams[buyer], &entry);
        const TRANSFER_OFFER *offer = market.get_transfer_offer(number);
        ASSERT_NE(offer, nullptr);
        EXPECT_EQ(offer->get_kind(), c.kind);
        EXPECT_EQ(offer->get_person(), player);
        EXPECT_EQ(offer->get_buying_team(), world->teams[buyer]);
        if (c.kind != offer_kinds::approach)
            continue;
        EXPECT_EQ(offer->get_fee(), c.fee);
        EXPECT_EQ(offer->get_is_free_transfer(), c.route);
        EXPECT_EQ(offer->get_transfer_date_type(), c.date_type);
        EXPECT_EQ(offer->get_approach(), TRANSFER_OFFER::direct_approach);
        EXPECT_EQ(offer->get_terms(), 1);
        EXPECT_EQ(offer->get_job(), entry.job);
        // A direct approach is accepted as it is registered, and its contract follows.
        EXPECT_EQ(offer->get_state(), offer_states::accepted);
        ASSERT_EQ(market.contracts.size(), 1u);
        EXPECT_EQ(market.contracts[0].first, world->teams[buyer]);
        EXPECT_EQ(market.contracts[0].second, player);
    }
}

// A player asked directly to leave his club joins at once only while the buyer's window
// is open; on a day it keeps shut (February) the move waits for the window, as a bid
// through his club does.
TEST_F(ComputerApproaches, APlayerTakenFromHisClubAtOnceWaitsForTheBuyersWindow)
{
    market.direct = {true, 500000, 2};
    const struct
    {
        int32_t day;
        int32_t month;
        uint8_t date_type;
    } cases[] = {
        {10, 1, transfer_date_types::next_available},
        {20, 0, transfer_date_types::immediate},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.day) + "/" + std::to_string(c.month + 1));
        world->set_date(c.day, c.month);
        world->clubs[buyer]->set_finance(new CLUB_FINANCE_BASE);
        market.forget();
        ACTUAL_PLAYER *player = add_player(seller);
        SHORTLIST_ENTRY entry = slot(player, 2, 1000000);
        const TRANSFER_OFFER *offer =
            market.get_transfer_offer(market.computer_setup_transfer_offer(player, world->teams[buyer], &entry));
        ASSERT_NE(offer, nullptr);
        EXPECT_EQ(offer->get_is_free_transfer(), 2);
        EXPECT_EQ(offer->get_transfer_date_type(), c.date_type);
        // The approach is accepted as it is registered, whatever its day.
        EXPECT_EQ(offer->get_state(), offer_states::accepted);
        EXPECT_EQ(market.contracts.size(), 1u);
    }
}

TEST_F(ComputerApproaches, NoRouteNoPermissionOrTooManyBidsMakeNoOffer)
{
    market.direct = {true, 100000, 2};
    ACTUAL_PLAYER *player = add_player(seller);
    // Fifty bids still leave room for one more; fifty-one do not.
    for (int32_t i = 0; i < 50; ++i)
        player->add_transfer_offer(100000 + i);
    SHORTLIST_ENTRY entry = slot(player, 0, 1000000);
    EXPECT_GE(market.computer_setup_transfer_offer(player, world->teams[buyer], &entry), 0);
    ASSERT_EQ(player->get_transfer_offer_count(), 51);
    EXPECT_EQ(market.computer_setup_transfer_offer(player, world->teams[3], &entry), -1);
    EXPECT_EQ(market.find_offer(player, world->teams[3]), nullptr);

    ACTUAL_PLAYER *unreachable = add_player(seller);
    market.direct.open = false;
    EXPECT_EQ(market.computer_setup_transfer_offer(unreachable, world->teams[buyer], &entry), -1);
    EXPECT_EQ(open_count(), 1);
}

TEST_F(ComputerApproaches, AFreeAgentOrStaffIsAskedDirectlyFirst)
{
    market.direct = {true, 30000, 3};
    market.free_transfer = {true, 0, 1};
    for (const bool free_agent : {true, false}) {
        SCOPED_TRACE(free_agent ? "free agent" : "staff");
        market.forget();
        ACTUAL_PLAYER *person = free_agent ? PERSON::as_actual_player(create_person(person_kinds::actual_player))
                                           : add_player(seller, 2);
        if (free_agent) {
            world_fixture::put(world->database, table_ids::persons, person, world->next_person_id++);
            person->set_club_job(1);
        }
        SHORTLIST_ENTRY entry = slot(person, 0, 0);
        const TRANSFER_OFFER *offer =
            market.get_transfer_offer(market.computer_setup_transfer_offer(person, world->teams[buyer], &entry));
        ASSERT_NE(offer, nullptr);
        // The route code is 3 and the fee stands though the slot has no money for it.
        EXPECT_EQ(offer->get_is_free_transfer(), 3);
        EXPECT_EQ(offer->get_fee(), 30000);
        EXPECT_EQ(offer->get_transfer_date_type(), transfer_date_types::immediate);
        EXPECT_EQ(market.contracts.size(), 1u);
    }
}

TEST_F(ComputerApproaches, AFailedSetUpOrRegistrationLeavesNothingBehind)
{
    market.permitted = true;
    ACTUAL_PLAYER *player = add_player(seller);
    const struct
    {
        bool with_target;
        bool seller_finance;
        const char *report;
    } cases[] = {
        {false, true, "FULL_TRANSFER_OFFER::buying_team_setup_new_offer() - No index found"},
        {true, false, "FULL_TRANSFER_OFFER::buying_team_setup_new_offer() - No selling finance"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.report);
        clear_captured_reports();
        world->clubs[buyer]->set_finance(new CLUB_FINANCE_BASE);
        world->clubs[seller]->set_finance(c.seller_finance ? new CLUB_FINANCE_BASE : nullptr);
        SHORTLIST_ENTRY entry = slot(c.with_target ? player : nullptr, 0, 1000000);
        entry.offer_id = market.computer_setup_transfer_offer(player, world->teams[buyer], &entry);
        EXPECT_EQ(entry.offer_id, -1);
        EXPECT_EQ(open_count(), 0);
        EXPECT_EQ(player->get_transfer_offer_count(), 0);
        // The offer is dropped with a line in the log, and no box stops the clock.
        ASSERT_EQ(get_captured_reports().size(), 1u);
        EXPECT_EQ(get_captured_reports()[0].body, c.report);
        EXPECT_FALSE(get_captured_reports()[0].shown);
    }

    // A player whose move elsewhere is agreed cannot be approached: no contract follows.
    auto *sold = new FULL_TRANSFER_OFFER;
    sold->set_person(player);
    sold->set_buying_team(world->teams[3]);
    const int32_t sold_number = market.add_transfer_offer(sold, true);
    ASSERT_GE(sold_number, 0);
    sold->set_state(offer_states::agreed_for_date);
    market.direct = {true, 100000, 2};
    market.forget();
    SHORTLIST_ENTRY entry = slot(player, 0, 1000000);
    EXPECT_EQ(market.computer_setup_transfer_offer(player, world->teams[buyer], &entry), -1);
    EXPECT_TRUE(market.contracts.empty());
    EXPECT_EQ(open_count(), 1);
}

TEST_F(ComputerApproaches, TheSellersSlotsForPlayersGivenInABidWaitOnIt)
{
    world->clubs[seller]->set_finance(new CLUB_FINANCE_BASE);
    world->clubs[buyer]->set_finance(new CLUB_FINANCE_BASE);
    world->teams[buyer]->set_reputation(1000);
    market.permitted = true;
    PRICED_PLAYER *player = add_priced_player(seller, 10000000);
    PRICED_PLAYER *given = add_priced_player(buyer, 950000);
    shortlists.wanted[{world->clubs[seller], given}] = slot(given, 0, 0);

    SHORTLIST_ENTRY entry = slot(player, 0, 0);
    entry.search_mode = 1;
    const int32_t number = market.computer_setup_transfer_offer(player, world->teams[buyer], &entry);
    for (const int32_t club : {seller, buyer})
        world->teams[club]->get_players().clear(false, false);
    const TRANSFER_OFFER *offer = market.get_transfer_offer(number);
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->get_kind(), offer_kinds::full_transfer);
    ASSERT_EQ(offer->get_exchange_count(), 1);
    EXPECT_EQ(offer->get_exchange(0)->person, given);
    EXPECT_EQ((shortlists.wanted[{world->clubs[seller], given}].offer_id), number);
}

TEST_F(ComputerApproaches, AMoveWaitsForTheNextWindowOfTheBuyerOrOfTheClubTakingAnExchange)
{
    ACTUAL_PLAYER *player = add_player(2);
    ACTUAL_PLAYER *given = add_player(buyer);
    // The market's rules open in January, the association's from 1 to 15 January.
    const struct
    {
        int32_t day;
        int32_t month;
        bool exchange;
        uint8_t date_type;
    } cases[] = {
        {10, 1, false, transfer_date_types::next_available},
        {20, 0, false, transfer_date_types::immediate},
        {20, 0, true, transfer_date_types::next_available},
        {10, 0, true, transfer_date_types::immediate},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.day) + "/" + std::to_string(c.month + 1) + (c.exchange ? " with exchange" : ""));
        world->set_date(c.day, c.month);
        FULL_TRANSFER_OFFER offer;
        offer.set_person(player);
        offer.set_buying_team(world->teams[buyer]);
        if (c.exchange)
            offer.add_exchange(given);
        offer.set_transfer_date_type(0);
        EXPECT_TRUE(market.set_transfer_date_type(&offer));
        EXPECT_EQ(offer.get_transfer_date_type(), c.date_type);
    }
}

TEST_F(ComputerApproaches, TheContractOfferCarriesTheOffersNumberAndIsPricedAtTheSlotsStatus)
{
    CONTRACT_MANAGER contracts;
    // The club pays 20,000 a week at status 2, 5,000 at the others.
    auto *finance = new WAGE_FINANCE;
    finance->offered = 20000;
    world->clubs[buyer]->set_finance(finance);
    market.direct = {true, 100000, 2};
    int32_t wages[2] = {};
    for (const bool with_slot : {false, true}) {
        SCOPED_TRACE(with_slot ? "with a slot of status 2" : "without a slot");
        ACTUAL_PLAYER *player = add_player(seller);
        if (with_slot)
            shortlists.wanted[{world->clubs[buyer], player}] = slot(player, 2, 0);
        SHORTLIST_ENTRY entry = slot(player, 0, 1000000);
        entry.job = 0;
        const int32_t number = market.computer_setup_transfer_offer(player, world->teams[buyer], &entry);
        TRANSFER_OFFER *offer = market.get_transfer_offer(number);
        ASSERT_NE(offer, nullptr);
        EXPECT_EQ(offer->get_job(), 0);

        ASSERT_TRUE(market.TRANSFER_MANAGER::setup_contract_offer_for_person(world->teams[buyer], player, offer));
        ASSERT_EQ(player->get_contract_offer_count(), 1);
        const CONTRACT_OFFER *filed = player->get_contract_offer(0);
        EXPECT_EQ(filed->get_transfer_offer_number(), number);
        ASSERT_NE(filed->get_contract(), nullptr);
        EXPECT_EQ(filed->get_contract()->get_employer(), world->clubs[buyer]);
        wages[with_slot] = filed->get_contract()->weekly_wage;
        // The offer takes the job the contract settled on.
        EXPECT_NE(offer->get_job(), 0);
        EXPECT_EQ(offer->get_job(), filed->get_contract()->get_job());

        // With no club to offer it, nothing is filed.
        EXPECT_FALSE(market.TRANSFER_MANAGER::setup_contract_offer_for_person(nullptr, player, offer));
        EXPECT_EQ(player->get_contract_offer_count(), 1);
    }
    // Without a slot he is priced as a Backup.
    EXPECT_GT(wages[1], wages[0]);
}

TEST_F(ComputerApproaches, TheBidForStaffRisesFromTheLastAndIsHeldByTheOtherBidsAndTheClubsJudgement)
{
    // V is 1,000,000 and the bidder's judgement its reputation times 1000; the player's id
    // ends in 3, so the rise is 13 without a manager and 23 under a human.
    const struct
    {
        uint8_t last_percent;
        int16_t judged_thousands;
        int32_t other_bid;
        int32_t max_fee;
        bool human;
        int32_t asking_price;
        int32_t fee;
        uint8_t percent;
    } cases[] = {
        // At least 25 per cent, with 0.01 in single precision.
        {0, 5000, 0, 10000000, false, 0, 249999, 24},
        {60, 5000, 0, 10000000, false, 0, 729999, 72},
        // A higher bid on the table is met when the club thinks him worth it ...
        {0, 5000, 400000, 10000000, false, 0, 400000, 40},
        // ... and the bid's share of his value is kept within a signed byte.
        {0, 5000, 2000000, 10000000, false, 0, 2000000, 127},
        // Otherwise the club goes to his value, or to its own judgement.
        {0, 1500, 2000000, 10000000, false, 0, 1000000, 100},
        {0, 800, 800000, 10000000, false, 0, 800000, 80},
        {0, 5000, 0, 100000, false, 0, 100000, 10},
        // A human seller's manager: the rise is 23, or 33 past 90 per cent.
        {50, 5000, 0, 10000000, true, 0, 729999, 72},
        {95, 5000, 0, 10000000, true, 1200000, 1000000, 100},
        {0, 5000, 0, 10000000, true, 2000000, 1000000, 100},
        {95, 5000, 0, 10000000, true, 0, 1279999, 127},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.fee));
        std::unique_ptr<HUMAN_AT> human;
        if (c.human)
            human = std::make_unique<HUMAN_AT>(world->teams[seller]);
        world->teams[buyer]->set_reputation(c.judged_thousands);
        ACTUAL_PLAYER *player = add_player(seller, 2);
        player->set_asking_price(c.asking_price);
        if (c.other_bid) {
            auto *bid = new FULL_TRANSFER_OFFER;
            bid->set_person(player);
            bid->set_buying_team(world->teams[3]);
            bid->set_fee(c.other_bid);
            ASSERT_GE(market.add_transfer_offer(bid, true), 0);
        }
        TRANSFER_OFFER offer;
        offer.set_person(player);
        offer.set_buying_team(world->teams[buyer]);
        SHORTLIST_ENTRY entry = slot(player, 0, c.max_fee);
        entry.bid_percent = c.last_percent;
        EXPECT_EQ(market.computer_get_staff_approach_fee(&offer, &entry), c.fee);
        EXPECT_EQ(entry.bid_percent, c.percent);
    }
}

TEST_F(ComputerApproaches, NoBidForStaffAboveTheClubsJudgementAndNoFeeWithoutTheClubs)
{
    world->teams[buyer]->set_reputation(500);
    ACTUAL_PLAYER *player = add_player(seller, 2);
    auto *bid = new FULL_TRANSFER_OFFER;
    bid->set_person(player);
    bid->set_buying_team(world->teams[3]);
    bid->set_fee(600000);
    ASSERT_GE(market.add_transfer_offer(bid, true), 0);
    TRANSFER_OFFER offer;
    offer.set_person(player);
    offer.set_buying_team(world->teams[buyer]);
    SHORTLIST_ENTRY entry = slot(player, 0, 10000000);
    entry.bid_percent = 40;
    EXPECT_EQ(market.computer_get_staff_approach_fee(&offer, &entry), -1);
    EXPECT_EQ(entry.bid_percent, 40);

    // The whole staff path gives up on that answer and keeps nothing.
    market.permitted = true;
    EXPECT_EQ(market.computer_setup_transfer_offer(player, world->teams[buyer], &entry), -1);
    EXPECT_EQ(open_count(), 1);

    offer.set_buying_team(nullptr);
    EXPECT_EQ(market.computer_get_staff_approach_fee(&offer, &entry), 0);
    auto *free_agent = PERSON::as_actual_player(create_person(person_kinds::actual_player));
    world_fixture::put(world->database, table_ids::persons, free_agent, world->next_person_id++);
    offer.set_person(free_agent);
    offer.set_buying_team(world->teams[buyer]);
    EXPECT_EQ(market.computer_get_staff_approach_fee(&offer, &entry), 0);
    EXPECT_EQ(entry.bid_percent, 40);
}

TEST_F(ComputerApproaches, AStaffMemberIsBidForThroughHisClubWhenHeCannotBeAsked)
{
    market.permitted = true;
    ACTUAL_PLAYER *coach = add_player(seller, 2);
    SHORTLIST_ENTRY entry = slot(coach, 0, 10000000);
    entry.job = 2;
    const TRANSFER_OFFER *offer =
        market.get_transfer_offer(market.computer_setup_transfer_offer(coach, world->teams[buyer], &entry));
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->get_kind(), offer_kinds::approach);
    EXPECT_EQ(offer->get_is_free_transfer(), 0);
    EXPECT_EQ(offer->get_approach(), TRANSFER_OFFER::through_club);
    EXPECT_EQ(offer->get_fee(), 249999);
    EXPECT_EQ(offer->get_job(), 2);
    EXPECT_EQ(offer->get_transfer_date_type(), transfer_date_types::next_available);
    EXPECT_EQ(entry.bid_percent, 24);
}

TEST_F(ComputerApproaches, TheAssessmentNamesTheRouteAndTheRulesJudgement)
{
    auto *finance = new WAGE_FINANCE;
    world->clubs[buyer]->set_finance(finance);
    ACTUAL_PLAYER *player = add_player(seller);
    SHORTLIST_ENTRY entry = slot(player, 2, 1000000);
    FULL_CONTRACT expected;
    expected.setup_terms(player, world->clubs[buyer], 1, entry.offer_id, entry.job);
    const int32_t wanted = expected.weekly_wage;
    ASSERT_GT(wanted, 0);
    finance->offered = wanted;

    using APPROACH = APPROACH_MARKET::ROUTE;
    const APPROACH closed{false, 0, 0};
    const struct
    {
        APPROACH free_transfer;
        APPROACH direct;
        bool permitted;
        uint8_t route;
        uint8_t result;
    } cases[] = {
        {closed, closed, false, 255, 255},
        {closed, closed, true, 0, 80},
        {{true, 400000, 1}, {true, 500000, 2}, true, 2, 80},
        {{true, 400000, 1}, {true, 900000, 2}, false, 1, 80},
        {{true, 4000000, 1}, {true, 500000, 3}, false, 3, 80},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(int(c.route));
        market.free_transfer = c.free_transfer;
        market.direct = c.direct;
        market.permitted = c.permitted;
        uint8_t route = 77;
        EXPECT_EQ(market.computer_assess_signing(player, world->teams[buyer], &entry, route), c.result);
        EXPECT_EQ(route, c.route);
    }

    // Without the market's own rules, nothing judges the move for a nation without rules.
    market.clear();
    market.free_transfer.open = false;
    market.direct.open = false;
    market.permitted = true;
    uint8_t route = 77;
    EXPECT_EQ(market.computer_assess_signing(player, world->teams[buyer], &entry, route), 100);
    EXPECT_EQ(route, 0);
}

TEST_F(ComputerApproaches, TheClubMustOfferAtLeastEightyFivePerCentOfTheExpectedWage)
{
    auto *finance = new WAGE_FINANCE;
    world->clubs[buyer]->set_finance(finance);
    market.permitted = true;
    ACTUAL_PLAYER *player = add_player(seller);
    SHORTLIST_ENTRY entry = slot(player, 2, 1000000);
    // A common guideline that makes his expected wage a whole multiple of 20.
    int32_t wanted = 0;
    for (finance->common = 5000; finance->common < 5100; ++finance->common) {
        FULL_CONTRACT expected;
        expected.setup_terms(player, world->clubs[buyer], 1, entry.offer_id, entry.job);
        wanted = expected.weekly_wage;
        if (wanted > 0 && wanted % 20 == 0)
            break;
    }
    ASSERT_EQ(wanted % 20, 0);
    ASSERT_GT(wanted, 0);
    for (const int32_t shortfall : {0, 1}) {
        finance->offered = wanted / 20 * 17 - shortfall;
        uint8_t route = 77;
        EXPECT_EQ(market.computer_assess_signing(player, world->teams[buyer], &entry, route), shortfall ? 255 : 80)
            << finance->offered << " of " << wanted;
        EXPECT_EQ(route, shortfall ? 255 : 0);
    }
}
