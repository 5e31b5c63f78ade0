// What a person's own lists say about the transfer market's offers for him.
#include "database/persons/actual_person.h"
#include "database/persons/contract_offer.h"
#include "database/persons/person.h"
#include "managers/transfers/transfer_manager.h"
#include "managers/transfers/transfer_offer.h"

// The list holds offer numbers, so each one is resolved through the transfer manager, and a number
// that resolves to nothing is passed over. The first offer agreed for a date settles the answer.
bool PERSON::has_agreed_move() const
{
    // Most persons have no offer at all: the market is looked up only for one who has.
    const OFFER_LIST *numbers = get_transfer_offer_list();
    if (!numbers || numbers->get_count() == 0)
        return false;
    const TRANSFER_MANAGER *manager = get_transfer_manager();
    if (!manager)
        return false;
    for (int32_t i = 0; i < numbers->get_count(); ++i) {
        const TRANSFER_OFFER *offer = manager->get_transfer_offer(numbers->get(i));
        if (offer && offer->get_state() == offer_states::agreed_for_date)
            return true;
    }
    return false;
}

uint8_t PERSON::get_market_interest_level() const
{
    const TRANSFER_MANAGER *manager = get_transfer_manager();
    const OFFER_LIST *numbers = get_transfer_offer_list();
    if (!manager || !numbers)
        return 0;
    int32_t open = 0;
    // The count stops at 255 because the result is one byte: a 256th open offer would wrap it to 0
    // and read as no interest.
    for (int32_t i = 0; i < numbers->get_count() && open < 255; ++i) {
        const TRANSFER_OFFER *offer = manager->get_transfer_offer(numbers->get(i));
        if (offer && !offer->is_closed())
            ++open;
    }
    return static_cast<uint8_t>(open);
}

void ACTUAL_PERSON::withdraw_pending_contract_offers()
{
    // The rejections go out first, since the transfer offer numbers are read from the contract
    // offers that the last step clears. Without a manager no news is sent.
    if (TRANSFER_MANAGER *manager = get_transfer_manager()) {
        for (int32_t i = 0; i < contract_offers.get_count(); ++i) {
            const CONTRACT_OFFER *contract_offer = contract_offers.get(i);
            TRANSFER_OFFER *offer =
                contract_offer ? manager->get_transfer_offer(contract_offer->get_transfer_offer_number()) : nullptr;
            if (offer)
                manager->send_offer_rejected_news(offer, 0, true);
        }
    }
    // Stands outside the manager test, so the list is emptied even when nobody could be told.
    contract_offers.clear(true, true);
}
