// The offer registry: numbers and serials, counter-offers, when the other side answers,
// what a registration does beyond filing the offer, the registration deadline, and the
// look-ups and cancellations by person and by club, and a league's placement of a loan.
#include "managers/transfers/transfer_manager.h"

#include "market_world.h"

#include "database/persons/contract_offer.h"
#include "database/persons/human_non_player.h"
#include "managers/contracts/contract_manager.h"
#include "managers/shortlists/shortlist_man.h"
#include "managers/transfers/transfer_offer_kinds.h"
#include "news/news_item_bases.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using market_world::MARKET_WORLD;

namespace {

// A market whose draws are the lowest or the highest the range allows, and which counts
// the news it sends.
class FIXED_MARKET : public TRANSFER_MANAGER
{
public:
    bool send_offer_news(TRANSFER_OFFER *offer, TRANSFER_NEWS_ITEM &item) override
    {
        news_kinds.push_back(item.type_id());
        return TRANSFER_MANAGER::send_offer_news(offer, item);
    }

    bool highest = false;
    std::vector<uint16_t> news_kinds;

protected:
    int32_t draw_random(int32_t n) override { return highest ? n - 1 : 0; }
};

class OfferRegistry : public testing::Test
{
protected:
    static void SetUpTestSuite() { world = new MARKET_WORLD; }
    static void TearDownTestSuite()
    {
        delete world;
        world = nullptr;
    }

    OfferRegistry()
    {
        world->set_date(10, 2);
        market.run_setup();
    }

    // A full transfer offer by the team (its index) for the person, not yet registered.
    static TRANSFER_OFFER *bid(PERSON *person, int32_t team, int32_t fee = 500000)
    {
        auto *offer = new FULL_TRANSFER_OFFER;
        offer->set_person(person);
        offer->set_buying_team(world->teams[team]);
        offer->set_fee(fee);
        return offer;
    }

    static QV_DATE later(int32_t minutes)
    {
        QV_DATE date = world->database.get_current_date();
        date.add_minutes(minutes);
        return date;
    }

    static bool is_empty(const QV_SHORT_DATE &date)
    {
        return date.get_year() == 1900 && date.get_day_of_year() == 0;
    }

    static MARKET_WORLD *world;
    FIXED_MARKET market;
};

MARKET_WORLD *OfferRegistry::world = nullptr;

// Shortlists that note whom they were asked to find buyers for.
class ASKED_SHORTLISTS : public SHORTLIST_MAN
{
public:
    void find_buyers_for_person(PERSON *player, TEAM_BASE *only_team, int32_t fee) override
    {
        asked.push_back(player);
    }
    std::vector<PERSON *> asked;
};

} // namespace

TEST_F(OfferRegistry, ASecondOfferByOneTeamTakesTheFirstsNumberAndTheFirstGoes)
{
    ACTUAL_PLAYER *player = world->add_player(0);
    const int32_t first = market.add_transfer_offer(bid(player, 1), true);
    const int32_t serial = market.get_transfer_offer(first)->get_serial();
    TRANSFER_OFFER *second = bid(player, 1, 700000);
    EXPECT_EQ(market.add_transfer_offer(second, true), first);
    EXPECT_EQ(market.get_transfer_offer(first), second);
    EXPECT_EQ(second->get_serial(), serial + 1);
    ASSERT_EQ(player->get_transfer_offer_count(), 1);
    EXPECT_EQ(player->get_transfer_offer_list()->get(0), first);
    EXPECT_EQ(world->clubs[1]->get_offer_ids().get_count(), 1);
    // Another team's offer takes the next free number; a negative fee is registered as 0.
    TRANSFER_OFFER *other = bid(player, 2, -5);
    EXPECT_EQ(market.add_transfer_offer(other, true), first + 1);
    EXPECT_EQ(other->get_fee(), 0);
    EXPECT_EQ(market.find_offer(player, world->teams[2]), other);
    EXPECT_EQ(market.count_open_offers(player, nullptr), 2);

    // A closed offer takes no counter-offer; an open one does, and waits two days for it.
    auto counter = std::make_unique<FULL_TRANSFER_OFFER>();
    other->set_state(offer_states::rejected);
    EXPECT_EQ(market.add_negotiation_offer(other, counter.get()), -1);
    EXPECT_EQ(market.add_negotiation_offer(second, counter.get()), first);
    EXPECT_EQ(market.get_negotiation_offer(second->get_counter_slot()), counter.release());
    EXPECT_EQ(second->get_state(), offer_states::negotiating);
    EXPECT_EQ(second->get_due_date().get_days_since(world->database.get_current_date()), 2);
    EXPECT_EQ(second->get_due_date().get_slot(), 0);
}

TEST_F(OfferRegistry, AnOfferWithoutItsPartiesOrForAPlayerAlreadySoldIsRefused)
{
    ACTUAL_PLAYER *sold = world->add_player(0);
    const int32_t agreed = market.add_transfer_offer(bid(sold, 1), true);
    market.get_transfer_offer(agreed)->set_state(offer_states::agreed_for_date);
    ACTUAL_PLAYER *unlisted = PERSON::as_actual_player(create_person(person_kinds::actual_player));
    std::unique_ptr<PERSON> unlisted_owner(unlisted);
    ACTUAL_PLAYER *player = world->add_player(0);
    const struct
    {
        const char *name;
        PERSON *person;
        bool with_buyer;
    } cases[] = {
        {"no person", nullptr, true},
        {"no buyer", player, false},
        {"no record id", unlisted, true},
        {"move agreed for later", sold, true},
    };
    for (const auto &c : cases) {
        std::unique_ptr<TRANSFER_OFFER> offer(bid(c.person, 2));
        if (!c.with_buyer)
            offer->set_buying_team(nullptr);
        const int32_t serial = market.get_next_offer_serial();
        EXPECT_EQ(market.add_transfer_offer(offer.get(), false), -1) << c.name;
        EXPECT_EQ(market.get_next_offer_serial(), serial) << c.name;
        EXPECT_EQ(offer->get_offer_id(), -1) << c.name;
    }
    EXPECT_EQ(player->get_transfer_offer_count(), 0);
}

TEST_F(OfferRegistry, TheAnswerComesSoonerTheNearerTheDeadline)
{
    ACTUAL_PLAYER *player = world->add_player(0);
    TRANSFER_OFFER *offer = bid(player, 1);
    market.add_transfer_offer(offer, true);
    const QV_SHORT_DATE today = world->database.get_current_date();
    const struct
    {
        int16_t days;
        uint8_t urgent;
        int32_t lowest;
        int32_t highest;
        uint8_t speed;
    } cases[] = {
        {5, 0, 2190, 3270, 2}, {2, 0, 2190, 3270, 2}, {1, 0, 60, 135, 1},
        {0, 0, 15, 45, 0},     {-3, 0, 15, 45, 0},    {5, 1, 15, 45, 1},
    };
    for (const auto &c : cases) {
        offer->set_transfer_date(today.add_days(c.days));
        offer->set_urgent(c.urgent);
        for (const bool highest : {false, true}) {
            market.highest = highest;
            uint8_t speed = 255;
            const QV_DATE due = market.get_response_time(offer, &speed);
            EXPECT_EQ(due.get_value(), later(highest ? c.highest : c.lowest).get_value())
                << c.days << " " << int(c.urgent) << " " << highest;
            EXPECT_EQ(speed, c.speed) << c.days << " " << int(c.urgent);
        }
    }
}

TEST_F(OfferRegistry, AnOfferWaitingWithOthersIsAnsweredWithThem)
{
    // A waiting offer that was given its answer time shares it exactly.
    ACTUAL_PLAYER *wanted = world->add_player(0);
    TRANSFER_OFFER *first = bid(wanted, 1);
    market.add_transfer_offer(first, false);
    ASSERT_FALSE(is_empty(first->get_due_date()));
    market.highest = true;
    TRANSFER_OFFER *second = bid(wanted, 2);
    market.add_transfer_offer(second, false);
    EXPECT_EQ(second->get_due_date().get_value(), first->get_due_date().get_value());

    // Offers already accepted or further on add half an hour each, with nothing drawn.
    ACTUAL_PLAYER *agreed = world->add_player(0);
    for (const int32_t team : {1, 2}) {
        const int32_t number = market.add_transfer_offer(bid(agreed, team), true);
        market.get_transfer_offer(number)->set_state(team == 1 ? offer_states::accepted
                                                               : offer_states::confirmed);
    }
    const std::unique_ptr<TRANSFER_OFFER> third(bid(agreed, 3));
    EXPECT_EQ(market.get_response_time(third.get(), nullptr).get_value(), later(60).get_value());

    // A waiting offer registered quietly has no answer time: the new one gets its own.
    ACTUAL_PLAYER *enquired = world->add_player(0);
    market.add_transfer_offer(bid(enquired, 1), true);
    const std::unique_ptr<TRANSFER_OFFER> fresh(bid(enquired, 2));
    fresh->set_transfer_date(world->database.get_current_date().add_days(5));
    market.highest = false;
    EXPECT_EQ(market.get_response_time(fresh.get(), nullptr).get_value(), later(2190).get_value());
}

TEST_F(OfferRegistry, ARegistrationSendsTheNewsAndSchedulesTheAnswerUnlessQuietOrAHumanAnswers)
{
    ACTUAL_PLAYER *player = world->add_player(0);
    TRANSFER_OFFER *quiet = bid(player, 1);
    market.add_transfer_offer(quiet, true);
    EXPECT_TRUE(market.news_kinds.empty());
    EXPECT_TRUE(is_empty(quiet->get_due_date()));
    EXPECT_EQ(quiet->get_fit_rating(), 0);

    TRANSFER_OFFER *loud = bid(player, 2);
    market.add_transfer_offer(loud, false);
    EXPECT_EQ(market.news_kinds, std::vector<uint16_t>(2, 200));
    EXPECT_FALSE(is_empty(loud->get_due_date()));
    EXPECT_EQ(loud->get_state(), offer_states::registered);

    // A free transfer is accepted as it is registered.
    TRANSFER_OFFER *free = bid(world->add_player(0), 2);
    free->set_is_free_transfer(1);
    market.add_transfer_offer(free, false);
    EXPECT_EQ(free->get_state(), offer_states::accepted);

    // The human who runs the holding club answers in his own time.
    HUMAN_NON_PLAYER human;
    human.client_id = HUMAN_NON_PLAYER::local_client;
    human.set_club_team(world->teams[3]);
    PERSON *manager = world->teams[3]->get_manager();
    world->teams[3]->set_manager(&human);
    TRANSFER_OFFER *held = bid(world->add_player(3), 0);
    market.add_transfer_offer(held, false);
    world->teams[3]->set_manager(manager);
    EXPECT_TRUE(is_empty(held->get_due_date()));
    EXPECT_EQ(market.news_kinds.size(), 6u);
}

// The market's interest in a player is the number of his offers still open; an offer
// registered aloud for a player the market is interested in sends the shortlists looking
// for buyers, a quiet one does not.
TEST_F(OfferRegistry, APlayersMarketInterestIsHisOpenOffersAndAnOfferSendsTheShortlistsLooking)
{
    ASKED_SHORTLISTS shortlists;
    ACTUAL_PLAYER *player = world->add_player(0);
    EXPECT_EQ(player->get_market_interest_level(), 0);
    TRANSFER_OFFER *quiet = bid(player, 1);
    market.add_transfer_offer(quiet, true);
    EXPECT_EQ(player->get_market_interest_level(), 1);
    EXPECT_TRUE(shortlists.asked.empty());
    TRANSFER_OFFER *loud = bid(player, 2);
    market.add_transfer_offer(loud, false);
    EXPECT_EQ(player->get_market_interest_level(), 2);
    EXPECT_EQ(shortlists.asked, std::vector<PERSON *>{player});
    quiet->set_state(offer_states::withdrawn);
    loud->set_state(offer_states::completed);
    EXPECT_EQ(player->get_market_interest_level(), 0);
}

TEST_F(OfferRegistry, AMoveMustBeRegisteredByTheCloseOfTheWindowOfEitherSide)
{
    const TRANSFER_RULES *own = market.get_default_rules();
    const TRANSFER_RULES *trw = world->trw_rules();
    ASSERT_NE(trw, nullptr);
    ASSERT_EQ(market.get_rules_for_team(world->teams[2]), trw);
    ASSERT_EQ(market.get_rules_for_team(world->teams[0]), own);

    // In January both windows are open, the association's closing sooner.
    world->set_date(10, 0);
    ACTUAL_PLAYER *player = world->add_player(0);
    TRANSFER_OFFER *offer = bid(player, 1);
    market.add_transfer_offer(offer, true);
    const QV_DATE own_close = own->get_open_window_end(world->teams[1], player);
    // The windows keep their weekdays from year to year, so their days move a little.
    EXPECT_EQ(own_close.get_month(), 0);
    EXPECT_GE(own_close.get_day_of_month(), 29);
    EXPECT_EQ(offer->get_transfer_date().get_value(), QV_SHORT_DATE(own_close).get_value());

    ACTUAL_PLAYER *given = world->add_player(1);
    FULL_TRANSFER_OFFER swap;
    swap.set_person(world->add_player(2));
    swap.set_buying_team(world->teams[1]);
    swap.add_exchange(given);
    const QV_DATE trw_close = trw->get_open_window_end(world->teams[2], given);
    EXPECT_EQ(trw_close.get_month(), 0);
    EXPECT_LT(trw_close.get_day_of_month(), 20);
    EXPECT_EQ(market.get_registration_deadline(&swap).get_value(), trw_close.get_value());
    // The other way round the buyer's own window is the earlier.
    swap.set_buying_team(world->teams[2]);
    swap.set_person(player);
    EXPECT_EQ(market.get_registration_deadline(&swap).get_value(),
              trw->get_open_window_end(world->teams[2], player).get_value());

    // In March no window is open: thirty days.
    world->set_date(10, 2);
    EXPECT_EQ(market.get_registration_deadline(offer).get_value(),
              world->database.get_current_date().add_days(30).get_value());
}

TEST_F(OfferRegistry, ClosedOffersOfAReleasedPlayerAndNewOffersOfAClubWhoseManagerLeavesAreCancelled)
{
    ACTUAL_PLAYER *player = world->add_player(0);
    TRANSFER_OFFER *open = bid(player, 1);
    TRANSFER_OFFER *turned_down = bid(player, 2);
    market.add_transfer_offer(open, true);
    market.add_transfer_offer(turned_down, true);
    turned_down->set_state(offer_states::rejected);
    market.cancel_person_offers(player);
    EXPECT_EQ(open->get_state(), offer_states::registered);
    EXPECT_EQ(turned_down->get_state(), offer_states::cancelled);
    EXPECT_EQ(turned_down->get_due_date().get_days_since(world->database.get_current_date()), 10);

    // The club's own player's new offers and the new offers it made go; an accepted one
    // stays.
    ACTUAL_PLAYER *target = world->add_player(2);
    TRANSFER_OFFER *made = bid(target, 0);
    TRANSFER_OFFER *accepted = bid(world->add_player(3), 0);
    market.add_transfer_offer(made, true);
    market.add_transfer_offer(accepted, true);
    accepted->set_state(offer_states::accepted);
    STEP_ARRAY<TRANSFER_OFFER *, int32_t, 4> involved;
    EXPECT_EQ(market.list_offers_involving_team(world->teams[0], &involved), 3);
    market.cancel_team_offers(world->clubs[0]);
    for (TRANSFER_OFFER *offer : {open, made})
        EXPECT_EQ(offer->get_state(), offer_states::cancelled);
    EXPECT_EQ(accepted->get_state(), offer_states::accepted);
    EXPECT_EQ(market.news_kinds, std::vector<uint16_t>(3, 216));
}

TEST_F(OfferRegistry, LookUpsSkipWhatTheyShouldNotCount)
{
    ACTUAL_PLAYER *player = world->add_player(0);
    auto *hawked = new ENQUIRY_OFFER;
    hawked->set_person(player);
    hawked->set_buying_team(world->teams[1]);
    hawked->offered_to_clubs = 1;
    market.add_transfer_offer(hawked, true);
    auto *draft = new DRAFT_OFFER;
    draft->set_person(player);
    draft->set_buying_team(world->teams[2]);
    market.add_transfer_offer(draft, true);
    EXPECT_EQ(market.count_open_offers(player, nullptr), 1);
    EXPECT_FALSE(market.has_no_open_offers(player));
    EXPECT_EQ(market.find_draft_offer(player), draft);
    EXPECT_TRUE(is_empty(market.get_future_transfer_date(draft)));

    // A contract settled moves an accepted offer on; one with nobody in exchange is agreed
    // by everyone. A closed offer stays closed.
    CONTRACT_OFFER settled;
    settled.set_transfer_offer_number(draft->get_offer_id());
    const struct
    {
        uint8_t before;
        uint8_t after;
    } cases[] = {{offer_states::accepted, offer_states::everyone_agreed},
                 {offer_states::cancelled, offer_states::cancelled},
                 {offer_states::registered, offer_states::registered}};
    for (const auto &c : cases) {
        draft->set_state(c.before);
        market.contract_settled(player, &settled);
        EXPECT_EQ(draft->get_state(), c.after) << int(c.before);
    }
    FULL_TRANSFER_OFFER *swap = static_cast<FULL_TRANSFER_OFFER *>(bid(world->add_player(0), 3));
    swap->add_exchange(world->add_player(3));
    market.add_transfer_offer(swap, true);
    swap->set_state(offer_states::accepted);
    settled.set_transfer_offer_number(swap->get_offer_id());
    market.contract_settled(swap->get_person(), &settled);
    EXPECT_EQ(swap->get_state(), offer_states::person_agreed);
}

TEST_F(OfferRegistry, ALeaguePlacesALoanAtOnceUnderTheLoansOwnContract)
{
    CONTRACT_MANAGER contracts;
    ACTUAL_PLAYER *player = world->add_player(0);
    CONTRACT *own = player->get_main_contract();
    ARRAY<CLUB *, int32_t> clubs;
    clubs.add(world->clubs[1]);
    auto *loan = new LOAN_OFFER;
    loan->set_person(player);
    market.offer_to_clubs(loan, 1, clubs);

    const CONTRACT *on_loan = player->get_latest_loan_or_trial_contract();
    ASSERT_NE(on_loan, nullptr);
    EXPECT_EQ(on_loan->get_employer(), world->clubs[1]);
    EXPECT_EQ(player->get_main_contract(), own);
    EXPECT_EQ(player->get_club_team(), world->teams[1]);
    EXPECT_EQ(player->get_contract_offer_count(), 0) << "the move took the agreed contract";

    // A placement whose contract cannot be filed leaves him where he is.
    ACTUAL_PLAYER *staying = world->add_player(0);
    auto *pick = new DRAFT_OFFER; // no league to hold the pick's contract
    pick->set_person(staying);
    market.offer_to_clubs(pick, 1, clubs);
    EXPECT_EQ(staying->get_club_team(), world->teams[0]);
    EXPECT_EQ(staying->get_contract_count(), 1);
}
