// An offer's course through the market that the registry needs: its removal from every
// list, the news of it to everybody concerned, and who may be given in exchange.
#include "managers/transfers/transfer_manager.h"

#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/persons/actual_persons.h"
#include "database/persons/contract.h"
#include "database/persons/contract_offer.h"
#include "database/persons/person.h"
#include "news/kinds/transfer_rejection_news.h"
#include "news/news.h"
#include "news/news_item_bases.h"

namespace {

// The audience flags of a transfer news item.
constexpr uint8_t to_buying_team = 1;
constexpr uint8_t to_holding_club = 2;
constexpr uint8_t to_shortlisting_humans = 4;
constexpr uint8_t to_interested_humans = 8;

// Takes the first of the person's contract offers that belongs to the transfer offer.
void drop_contract_offer_for(PERSON *person, int32_t number)
{
    ACTUAL_PERSON *real = PERSON::as_actual_person(person);
    for (int32_t i = 0; real && i < real->get_contract_offer_count(); ++i) {
        CONTRACT_OFFER *contract_offer = real->get_contract_offer(i);
        if (contract_offer && contract_offer->get_transfer_offer_number() == number) {
            real->remove_contract_offer(contract_offer);
            return;
        }
    }
}

bool holds_trial_contract(PERSON *person)
{
    const ACTUAL_PERSON *real = PERSON::as_actual_person(person);
    for (int32_t i = 0; real && i < real->get_contract_count(); ++i)
        if (real->get_contract(i) && real->get_contract(i)->get_kind() == contract_kinds::trial)
            return true;
    return false;
}

} // namespace

void TRANSFER_MANAGER::remove_offer(TRANSFER_OFFER *offer)
{
    if (!offer)
        return;
    const int32_t number = offer->get_offer_id();
    const int32_t slot = offer->get_counter_slot();
    if (get_negotiation_offer(slot))
        negotiation_offers.set(nullptr, slot, true);
    for (int32_t i = 0; i < offer->get_exchange_count(); ++i)
        if (const EXCHANGED_PERSON *exchange = offer->get_exchange(i))
            drop_contract_offer_for(exchange->person, number);
    drop_contract_offer_for(offer->get_person(), number);
    // Today's entries stay in place so the pass through them keeps its footing.
    for (int32_t i = 0; i < todays_offers.get_count(); ++i)
        if (todays_offers.get(i) == offer)
            *todays_offers.get_element_address(i) = nullptr;
    unlink_offer_from_persons(offer, nullptr);
    offer->set_person(nullptr);
    if (get_transfer_offer(number) != offer)
        return;
    // Its diary entries go with it: the number is free for another offer, whose move must
    // not be carried out on this one's date.
    for (int32_t i = future_transfers.get_count() - 1; i >= 0; --i) {
        const FUTURE_TRANSFER *entry = future_transfers.get(i);
        if (entry && entry->offer_id == number)
            future_transfers.remove(i, true, true);
    }
    offers.set(nullptr, number, true);
}

void TRANSFER_MANAGER::unlink_offer_from_persons(TRANSFER_OFFER *offer, const PERSON *who)
{
    if (!offer)
        return;
    const int32_t number = offer->get_offer_id();
    PERSON *person = offer->get_person();
    if (!who || who == person) {
        if (person)
            person->remove_transfer_offer(number);
        TEAM_BASE *buyer = offer->get_buying_team();
        if (CLUB *club = buyer ? buyer->get_club() : nullptr) {
            ARRAY<int32_t, int16_t> &made = club->get_offer_ids();
            for (int32_t i = 0; i < made.get_count(); ++i)
                if (made.get(i) == number) {
                    made.remove(i, false, true);
                    break;
                }
        }
        if (who)
            return;
    }
    for (int32_t i = 0; i < offer->get_exchange_count(); ++i) {
        const EXCHANGED_PERSON *exchange = offer->get_exchange(i);
        if (exchange && exchange->person && (!who || exchange->person == who))
            exchange->person->remove_transfer_offer(number);
    }
}

bool TRANSFER_MANAGER::send_offer_news(TRANSFER_OFFER *offer, TRANSFER_NEWS_ITEM &item)
{
    NEWS *news = get_news();
    if (!offer || !news)
        return false;
    PERSON *person = offer->get_person();
    TEAM_BASE *buying = offer->get_buying_team();
    TEAM_BASE *holding = offer->get_holding_club();
    const uint8_t audience = item.transfer_recipients();
    const uint8_t level =
        item.importance(person ? person->get_club_job() : 0, offer->get_job(), offer->get_kind());
    bool sent = false;
    if (audience & to_buying_team)
        sent = news->send_news_to_team(item, buying);
    if ((audience & to_holding_club) && holding) {
        sent |= news->send_news_to_team(item, holding);
        // A league body holds the contract: the sides he is contracted to and placed with
        // hear of it too.
        const TEAM_CONTAINER *owner = holding->get_owner();
        if (owner && owner->is_league_body() && person) {
            if (TEAM_BASE *contracted = person->get_contract_first_team())
                sent |= news->send_news_to_team(item, contracted);
            if (TEAM_BASE *allocated = person->get_league_allocated_team())
                sent |= news->send_news_to_team(item, allocated);
        }
    }
    // The parties have their copies: the wider audience below is not sent them again.
    news->suppress_for_team_manager(item, buying);
    news->suppress_for_team_manager(item, holding);
    if ((audience & to_interested_humans) && person)
        news->send_news_to_interested_humans(item, person, level);
    if ((audience & to_shortlisting_humans) && person) {
        TEAM_BASE *contracted = person->get_contract_first_team();
        if (holding && contracted && buying && holding->get_owner() != buying->get_owner() &&
            holding->get_owner() != contracted->get_owner())
            news->send_news_to_team(item, contracted);
        news->send_news_to_shortlisting_humans(item, person);
    }
    return sent;
}

bool TRANSFER_MANAGER::can_offer_player_in_exchange(const TEAM_BASE *offering_team, const PERSON *player,
                                                    const TEAM_BASE *receiving_team) const
{
    PERSON *someone = const_cast<PERSON *>(player);
    const ACTUAL_PLAYER *actual = PERSON::as_actual_player(someone);
    if (!actual || !has_no_open_offers(player))
        return false;
    if (actual->is_on_loan() || holds_trial_contract(someone) || actual->is_unavailable_for_transfer() != 0)
        return false;
    return can_make_offer(receiving_team, player, 1);
}
