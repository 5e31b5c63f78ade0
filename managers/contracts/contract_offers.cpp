// Filing the contracts offered to persons.
#include "database/persons/actual_person.h"
#include "database/persons/contract_offer.h"
#include "database/persons/human_non_player.h"
#include "foundation/error_reporter.h"
#include "managers/contracts/contract_manager.h"
#include "managers/transfers/transfer_manager.h"
#include "news/kinds/contract_expiry_news.h"
#include "news/news.h"

namespace {

// A human manager's own contract offer is news he must answer.
constexpr uint8_t offer_news_importance = 10;

} // namespace

int32_t CONTRACT_MANAGER::add_contract_offer(PERSON *person, CONTRACT_OFFER *offer)
{
    ACTUAL_PERSON *actual = PERSON::as_actual_person(person);
    const CONTRACT *contract = offer ? offer->get_contract() : nullptr;
    if (!actual || !offer)
        return 0;
    // A new offer from an employer takes the place of its last one.
    for (int32_t i = 0; contract && i < actual->get_contract_offer_count(); ++i) {
        CONTRACT_OFFER *earlier = actual->get_contract_offer(i);
        const CONTRACT *earlier_contract = earlier ? earlier->get_contract() : nullptr;
        if (earlier != offer && earlier_contract &&
            earlier_contract->get_employer() == contract->get_employer()) {
            actual->remove_contract_offer(earlier);
            break;
        }
    }
    // His list counts its offers in a byte: one more would wrap the count.
    if (!actual->add_contract_offer(offer)) {
        report_error(true, "CONTRACT_MANAGER::add_contract_offer() - too many contract offers", 0);
        return 0;
    }

    // A human manager answers his offers himself; everyone else decides in his own time.
    if (HUMAN_NON_PLAYER *human = PERSON::as_human_non_player(person)) {
        HUMAN_NON_PLAYER_CONTRACT_OFFER_NEWS news;
        news.setup(human, contract, 1);
        if (NEWS *sender = get_news())
            sender->send_news_to_human(news, human, offer_news_importance);
    } else {
        schedule_contract_decision(person);
    }
    if (TRANSFER_MANAGER *market = get_transfer_manager())
        market->contract_settled(person, offer);
    return 1;
}
