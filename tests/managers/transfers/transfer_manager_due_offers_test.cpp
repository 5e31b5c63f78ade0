// An offer whose moment has come: its next step by its state, its removal from every list
// once closed, the daily run of the moves agreed for a date, and the date such a move takes
// effect.
#include "managers/transfers/transfer_manager.h"

#include "market_world.h"
#include "recording_market.h"

#include "competitions/squad_selection_rules.h"
#include "database/persons/contract_offer.h"
#include "database/persons/human_non_player.h"
#include "foundation/message.h"
#include "managers/transfers/transfer_offer_kinds.h"
#include "news/kinds/transfer_completion_news.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

using market_world::MARKET_WORLD;
using market_world::RECORDING_MARKET;

namespace {

class DueOffers : public testing::Test
{
protected:
    static void SetUpTestSuite() { world = new MARKET_WORLD; }
    static void TearDownTestSuite()
    {
        delete world;
        world = nullptr;
    }

    DueOffers()
    {
        world->set_date(10, 2);
        market.run_setup();
    }

    // A full transfer offer by the team (its index) for the person, registered quietly.
    FULL_TRANSFER_OFFER *bid(PERSON *person, int32_t team, int32_t fee = 500000)
    {
        auto *offer = new FULL_TRANSFER_OFFER;
        offer->set_person(person);
        offer->set_buying_team(world->teams[team]);
        offer->set_fee(fee);
        EXPECT_GE(market.add_transfer_offer(offer, true), 0);
        return offer;
    }

    static QV_SHORT_DATE today_plus(int16_t days)
    {
        return QV_SHORT_DATE(world->database.get_current_date()).add_days(days);
    }

    void add_future_transfer(const QV_SHORT_DATE &date, int32_t number)
    {
        auto *entry = new FUTURE_TRANSFER;
        entry->date = date;
        entry->offer_id = number;
        market.get_future_transfers().add(entry);
    }

    void tick()
    {
        const QV_DATE now = world->database.get_current_date();
        QVOS_MSG message;
        message.write_short(int16_t(now.get_time_code()));
        message.seek(0);
        market.receive_process_event(process_events::clock_tick, &message);
    }

    static bool lists(const PERSON *person, int32_t number)
    {
        const PERSON::OFFER_LIST *numbers = person->get_transfer_offer_list();
        for (int32_t i = 0; numbers && i < numbers->get_count(); ++i)
            if (numbers->get(i) == number)
                return true;
        return false;
    }

    static MARKET_WORLD *world;
    RECORDING_MARKET market;
};

MARKET_WORLD *DueOffers::world = nullptr;

} // namespace

TEST_F(DueOffers, AnOfferDueMovesOnByItsState)
{
    const struct
    {
        uint8_t state;
        uint8_t contract_status;
        std::vector<std::string> calls;
        // Who is offered a contract: 'P' the main person, 'X' the player still to agree.
        std::string offered;
        uint8_t state_after;
    } cases[] = {
        {offer_states::registered, 0, {"decide"}, "", offer_states::registered},
        {offer_states::negotiating, 0, {"answer"}, "", offer_states::negotiating},
        {offer_states::accepted, 0, {}, "PX", offer_states::accepted},
        {6, 0, {}, "P", 6},
        {offer_states::person_agreed, 0, {}, "X", offer_states::person_agreed},
        {offer_states::delayed_by_holder, 0, {}, "", offer_states::registered},
        {offer_states::delayed_by_buyer, 2, {"agreed"}, "", offer_states::registered},
        {offer_states::awaiting_confirmation, 0, {}, "", offer_states::awaiting_confirmation},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(int(c.state));
        PERSON *person = world->add_player(0);
        PERSON *to_agree = world->add_player(1);
        PERSON *agreed = world->add_player(1);
        FULL_TRANSFER_OFFER *offer = bid(person, 1);
        offer->add_exchange(to_agree);
        offer->add_exchange(agreed);
        offer->set_contract_status(agreed, 2);
        offer->set_contract_status(person, c.contract_status);
        offer->set_state(c.state);
        market.forget();
        market.process_due_offer(offer);
        EXPECT_EQ(market.calls, c.calls);
        EXPECT_EQ(offer->get_state(), c.state_after);
        std::string offered;
        for (const auto &[team, who] : market.contracts) {
            // The main person's contract is with the buyer, the exchanged player's with
            // the main person's club.
            if (who == person && team == world->teams[1])
                offered += 'P';
            else if (who == to_agree && team == world->teams[0])
                offered += 'X';
            else
                offered += '?';
        }
        EXPECT_EQ(offered, c.offered);
    }
}

// A bid for a human's player is his to answer. While he is away it is answered as he asked
// when he left: rejected, left to his assistant to deal with as the club's own staff would,
// or, without a word from him, kept for his answer once he is back; once he is back it
// waits for him whatever he chose.
TEST_F(DueOffers, ABidForAHumansPlayerIsAnsweredWhileHeIsAwayAsHeAskedWhenHeLeft)
{
    HUMAN_NON_PLAYER human;
    human.client_id = HUMAN_NON_PLAYER::local_client;
    human.set_club_team(world->teams[3]);
    PERSON *manager = world->teams[3]->get_manager();
    world->teams[3]->set_manager(&human);
    constexpr int16_t reject_loans = 0x0002, reject_bids = 0x0004, assistant_deals = 0x0010;
    const struct
    {
        uint8_t away;
        int16_t options;
        bool loan;
        std::vector<std::string> calls;
        uint8_t state;
    } cases[] = {
        {0, assistant_deals, false, {}, offer_states::registered},
        {0, reject_bids, false, {}, offer_states::registered},
        {1, 0, false, {}, offer_states::registered},
        {1, reject_loans, false, {}, offer_states::registered},
        {1, assistant_deals, false, {"decide"}, offer_states::registered},
        {1, reject_loans | assistant_deals, false, {"decide"}, offer_states::registered},
        {1, reject_bids | assistant_deals, false, {}, offer_states::rejected},
        {1, assistant_deals, true, {"decide"}, offer_states::registered},
        {1, reject_bids | assistant_deals, true, {"decide"}, offer_states::registered},
        {1, reject_loans, true, {}, offer_states::rejected},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.away) << " " << c.options << " " << c.loan);
        TRANSFER_OFFER *offer = nullptr;
        if (c.loan) {
            auto *loan = new LOAN_OFFER;
            loan->set_person(world->add_player(3));
            loan->set_buying_team(world->teams[1]);
            ASSERT_GE(market.add_transfer_offer(loan, true), 0);
            offer = loan;
        } else {
            offer = bid(world->add_player(3), 1);
        }
        human.away = c.away;
        human.away_options = c.options;
        market.forget();
        market.process_due_offer(offer);
        EXPECT_EQ(market.calls, c.calls);
        EXPECT_EQ(offer->get_state(), c.state);
    }
    world->teams[3]->set_manager(manager);
}

// A counter-offer to a human's bid waits for his answer while he is at his desk; the
// computer answers it only for a club no human runs or one whose human is away.
TEST_F(DueOffers, ACounterOfferToAHumansBidWaitsForHisAnswer)
{
    HUMAN_NON_PLAYER human;
    human.client_id = HUMAN_NON_PLAYER::local_client;
    human.set_club_team(world->teams[3]);
    PERSON *manager = world->teams[3]->get_manager();
    world->teams[3]->set_manager(&human);
    const struct
    {
        int32_t buyer;
        uint8_t away;
        std::vector<std::string> calls;
    } cases[] = {
        {3, 0, {}},
        {3, 1, {"answer"}},
        {1, 0, {"answer"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.buyer << " " << int(c.away));
        FULL_TRANSFER_OFFER *offer = bid(world->add_player(0), c.buyer);
        offer->set_state(offer_states::negotiating);
        human.away = c.away;
        market.forget();
        market.process_due_offer(offer);
        EXPECT_EQ(market.calls, c.calls);
        EXPECT_EQ(offer->get_state(), offer_states::negotiating);
    }
    human.away = 0;
    world->teams[3]->set_manager(manager);
}

TEST_F(DueOffers, AClosedOfferLeavesEveryList)
{
    PERSON *person = world->add_player(0);
    PERSON *given = world->add_player(1);
    FULL_TRANSFER_OFFER *offer = bid(person, 1);
    offer->add_exchange(given);
    given->add_transfer_offer(offer->get_offer_id());
    const int32_t number = offer->get_offer_id();
    ASSERT_EQ(market.add_negotiation_offer(offer, new FULL_TRANSFER_OFFER), number);
    const int32_t slot = offer->get_counter_slot();
    ASSERT_NE(market.get_negotiation_offer(slot), nullptr);
    for (PERSON *someone : {person, given}) {
        auto *tied = new CONTRACT_OFFER;
        tied->set_transfer_offer_number(number);
        ASSERT_TRUE(PERSON::as_actual_person(someone)->add_contract_offer(tied));
    }
    add_future_transfer(today_plus(3), number);
    market.schedule_offer(offer, world->database.get_current_date());
    const auto &today = market.get_todays_offers();
    ASSERT_GT(today.get_count(), 0);

    // The club's list is shared with the other tests' markets.
    const int32_t made_before = world->clubs[1]->get_offer_ids().get_count();
    offer->set_state(offer_states::collapsed);
    market.process_due_offer(offer);
    EXPECT_EQ(market.get_transfer_offer(number), nullptr);
    EXPECT_EQ(market.get_negotiation_offer(slot), nullptr);
    EXPECT_EQ(PERSON::as_actual_person(person)->get_contract_offer_count(), 0);
    EXPECT_EQ(PERSON::as_actual_person(given)->get_contract_offer_count(), 0);
    for (int32_t i = 0; i < today.get_count(); ++i)
        EXPECT_EQ(today.get(i), nullptr);
    EXPECT_FALSE(lists(person, number));
    EXPECT_FALSE(lists(given, number));
    EXPECT_EQ(world->clubs[1]->get_offer_ids().get_count(), made_before - 1);
    EXPECT_EQ(market.get_future_transfers().get_count(), 0);
}

TEST_F(DueOffers, AnOfferRemovedWhileTheDayIsWalkedLeavesTheNextOneDue)
{
    FULL_TRANSFER_OFFER *closed = bid(world->add_player(0), 1);
    FULL_TRANSFER_OFFER *waiting = bid(world->add_player(0), 2);
    QV_DATE early;
    early.set_date_and_time(230, 10, 2, 2002, 0);
    QV_DATE later;
    later.set_date_and_time(245, 10, 2, 2002, 0);
    market.schedule_offer(closed, early);
    market.schedule_offer(waiting, later);
    closed->set_state(offer_states::rejected);
    tick();
    EXPECT_EQ(market.get_transfer_offer(0), nullptr);
    EXPECT_EQ(market.calls, std::vector<std::string>{"decide"});
}

TEST_F(DueOffers, AReusedNumberCompletesOnItsOwnOffersDateOnly)
{
    FULL_TRANSFER_OFFER *first = bid(world->add_player(0), 1);
    const int32_t number = first->get_offer_id();
    first->set_state(offer_states::agreed_for_date);
    add_future_transfer(today_plus(0), number);
    first->set_state(offer_states::cancelled);
    market.remove_offer(first);

    FULL_TRANSFER_OFFER *second = bid(world->add_player(0), 2);
    ASSERT_EQ(second->get_offer_id(), number);
    second->set_state(offer_states::agreed_for_date);
    add_future_transfer(today_plus(1), number);
    EXPECT_EQ(market.complete_future_transfers(), 0);
    EXPECT_TRUE(market.completed.empty());
    world->set_date(11, 2);
    EXPECT_EQ(market.complete_future_transfers(), 1);
    EXPECT_EQ(market.completed, std::vector<int32_t>{number});
}

TEST_F(DueOffers, TheDailyRunCarriesOutTheMovesDueByToday)
{
    FULL_TRANSFER_OFFER *late = bid(world->add_player(0), 1);
    FULL_TRANSFER_OFFER *manager = bid(world->add_player(0), 1);
    manager->set_job(16);
    FULL_TRANSFER_OFFER *tomorrow = bid(world->add_player(0), 1);
    for (TRANSFER_OFFER *offer : {late, manager, tomorrow})
        offer->set_state(offer_states::agreed_for_date);
    add_future_transfer(today_plus(-1), late->get_offer_id());
    add_future_transfer(today_plus(0), 999);
    add_future_transfer(today_plus(0), manager->get_offer_id());
    add_future_transfer(today_plus(1), tomorrow->get_offer_id());

    // The entry naming no offer counts among those taken off; a manager's move has no
    // completed news.
    EXPECT_EQ(market.complete_future_transfers(), 3);
    EXPECT_EQ(market.completed, (std::vector<int32_t>{late->get_offer_id(), manager->get_offer_id()}));
    EXPECT_EQ(market.kinds(), std::vector<uint16_t>{TRANSFER_COMPLETED_NEWS::kind});
    ASSERT_EQ(market.get_future_transfers().get_count(), 1);
    EXPECT_EQ(market.get_future_transfers().get(0)->offer_id, tomorrow->get_offer_id());
    EXPECT_EQ(late->get_due_date().get_days_since(world->database.get_current_date()), 10);
    EXPECT_EQ(market.complete_future_transfers(), 0);

    // A move the holding club may no longer make is cancelled with its reason.
    market.forget();
    market.get_future_transfers().clear(true, true);
    FULL_TRANSFER_OFFER *blocked = bid(world->add_player(0), 2);
    blocked->set_state(offer_states::agreed_for_date);
    add_future_transfer(today_plus(0), blocked->get_offer_id());
    market.blocked_team = world->teams[0];
    market.blocked_reason = 41;
    EXPECT_EQ(market.complete_future_transfers(), 1);
    EXPECT_TRUE(market.completed.empty());
    EXPECT_EQ(blocked->get_state(), offer_states::cancelled);
    ASSERT_EQ(market.news.size(), 1u);
    EXPECT_EQ(market.news[0].kind, TRANSFER_OFFER_CANCELLED_NEWS::kind);
    EXPECT_EQ(market.news[0].reason, 41);
}

TEST_F(DueOffers, TheCompletionDateFollowsTheTransferDateType)
{
    const QV_SHORT_DATE today = today_plus(0);
    ACTUAL_PLAYER *player = world->add_player(0);
    auto offer = std::make_unique<FULL_TRANSFER_OFFER>();
    offer->set_person(player);
    offer->set_buying_team(world->teams[1]);
    QV_SHORT_DATE out;
    const auto date_for = [&](uint8_t type) {
        offer->set_transfer_date_type(type);
        return market.get_offer_completion_date(out, offer.get()).get_value();
    };

    // The day after his contract ends, but never before tomorrow.
    CONTRACT *contract = player->get_main_contract();
    ASSERT_NE(contract, nullptr);
    contract->end_date = today_plus(-7);
    EXPECT_EQ(date_for(transfer_date_types::contract_end), today_plus(1).get_value());
    contract->end_date = today_plus(20);
    EXPECT_EQ(date_for(transfer_date_types::contract_end), today_plus(21).get_value());
    contract->end_date = QV_SHORT_DATE();
    EXPECT_EQ(date_for(transfer_date_types::contract_end), today.get_value());
    EXPECT_EQ(date_for(transfer_date_types::immediate), today.get_value());

    // Under the association's rules in March: the summer window, the close season, and
    // the first window from the close season.
    offer->set_person(world->add_player(2));
    offer->set_buying_team(world->teams[3]);
    QV_SHORT_DATE next_window;
    next_window.set_from_value(date_for(transfer_date_types::next_available));
    QV_SHORT_DATE close_season;
    close_season.set_from_value(date_for(transfer_date_types::holder_season_end));
    QV_SHORT_DATE after_close_season;
    after_close_season.set_from_value(date_for(transfer_date_types::buyer_season_end));
    for (const QV_SHORT_DATE &date : {next_window, close_season, after_close_season})
        EXPECT_EQ(date.get_month(), 5);
    EXPECT_TRUE(after_close_season.is_after(close_season));

    // Without the team whose rules count, or a contract club for the holder's, today.
    offer->set_buying_team(nullptr);
    EXPECT_EQ(date_for(transfer_date_types::next_available), today.get_value());
    EXPECT_EQ(date_for(transfer_date_types::buyer_season_end), today.get_value());
    offer->set_person(PERSON::as_actual_player(create_person(person_kinds::actual_player)));
    std::unique_ptr<PERSON> unemployed(offer->get_person());
    EXPECT_EQ(date_for(transfer_date_types::holder_season_end), today.get_value());
}

// Each player of a part exchange joins his new club under its association's rules: late
// in August the market's own summer window is still open for the buyer, but the holder's
// association shut its window on 20 August, so the deal waits for January, when both are
// open; until then the holder's rules refuse the player given in exchange.
TEST_F(DueOffers, APartExchangeAcrossTwoAssociationsWaitsForTheLaterWindow)
{
    world->set_date(25, 7);
    auto offer = std::make_unique<FULL_TRANSFER_OFFER>();
    offer->set_person(world->add_player(2));
    offer->set_buying_team(world->teams[0]);
    offer->set_transfer_date_type(transfer_date_types::next_available);
    QV_SHORT_DATE out;
    // The buyer's window alone: today.
    EXPECT_EQ(market.get_offer_completion_date(out, offer.get()).get_value(), today_plus(0).get_value());
    offer->add_exchange(world->add_player(0));
    market.get_offer_completion_date(out, offer.get());
    EXPECT_EQ(out.get_value(), QV_SHORT_DATE(1, 0, 2003, 0).get_value())
        << out.get_day_of_month() << "." << out.get_month() + 1 << "." << out.get_year();

    uint8_t refusal = 0;
    SQUAD_SELECTION_RULE restriction;
    const TRANSFER_RULES *buyer_rules = market.get_rules_for_team(world->teams[0]);
    ASSERT_NE(buyer_rules, world->trw_rules());
    EXPECT_EQ(buyer_rules->check_offer(*offer, world->teams[0], refusal, restriction), 0);
    EXPECT_NE(world->trw_rules()->check_offer(*offer, world->teams[2], refusal, restriction), 0);
    // A deal done at once is not held to the windows.
    offer->set_transfer_date_type(transfer_date_types::immediate);
    EXPECT_EQ(world->trw_rules()->check_offer(*offer, world->teams[2], refusal, restriction), 0);

    // In the first days of January both windows are open: today, and no refusal.
    world->set_date(5, 0);
    offer->set_transfer_date_type(transfer_date_types::next_available);
    EXPECT_EQ(market.get_offer_completion_date(out, offer.get()).get_value(), today_plus(0).get_value());
    EXPECT_EQ(world->trw_rules()->check_offer(*offer, world->teams[2], refusal, restriction), 0);
    world->set_date(10, 2);
}

TEST_F(DueOffers, AComputerBuyerWithNoCounterTermsToAnswerWithdraws)
{
    FULL_TRANSFER_OFFER *countered = bid(world->add_player(0), 1);
    countered->set_state(offer_states::negotiating);
    market.TRANSFER_MANAGER::computer_answer_counter_offer(countered, false);
    EXPECT_EQ(countered->get_state(), offer_states::withdrawn);
    EXPECT_FALSE(market.TRANSFER_MANAGER::process_agreed_offer(countered));
}
