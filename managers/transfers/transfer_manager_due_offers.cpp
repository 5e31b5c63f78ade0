// What happens when an offer's moment comes: its next step by its state, the daily run
// that carries out the moves agreed for a date, and the date an agreed move takes effect.
#include "managers/transfers/transfer_manager.h"

#include "competitions/squad_selection_rules.h"
#include "competitions/transfer_rules.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/persons/contract.h"
#include "database/persons/human_non_player.h"
#include "database/persons/person.h"
#include "news/kinds/transfer_completion_news.h"
#include "news/kinds/transfer_rejection_news.h"

#include <algorithm>
#include <vector>

namespace {

// The jobs of a manager: such a move completes without the completed news.
constexpr uint8_t manager_job = 16;
constexpr uint8_t caretaker_manager_job = 18;
constexpr uint16_t removal_year = 1900;

QV_SHORT_DATE today()
{
    const DATABASE *database = get_database();
    return database ? QV_SHORT_DATE(database->get_current_date()) : QV_SHORT_DATE();
}

// An offer made while the holder's manager was away falls due for the answer he left; once
// he is back it waits for his own, through the item in his inbox.
bool is_run_by_active_human(const TEAM_BASE *team)
{
    const TEAM *side = dynamic_cast<const TEAM *>(team);
    return side && side->is_human_managed(false);
}

// The options of the holiday dialog that answer for a human while he is away: the loan
// and trial offers for his players rejected, the bids to buy them rejected, or his
// assistant left to deal with them as the club's own staff would.
constexpr int16_t reject_loans_option = 0x0002;
constexpr int16_t reject_bids_option = 0x0004;
constexpr int16_t assistant_deals_option = 0x0010;

enum class AWAY_ANSWER
{
    computer,
    reject,
    wait
};

// How an offer due while the holder's human is away is answered: as he asked when he
// left; without a word from him about it, the offer waits for him, and he finds it in his
// inbox when he is back. A club without a human answers as the computer does.
AWAY_ANSWER away_answer(const TRANSFER_OFFER &offer)
{
    const TEAM *side = dynamic_cast<const TEAM *>(offer.get_holding_club());
    PERSON *manager = nullptr;
    const HUMAN_NON_PLAYER *human =
        side && side->is_human_managed(true, manager) ? PERSON::as_human_non_player(manager) : nullptr;
    if (!human)
        return AWAY_ANSWER::computer;
    const bool short_stay = offer.get_kind() == offer_kinds::loan || offer.get_kind() == offer_kinds::trial;
    if (human->away_options & (short_stay ? reject_loans_option : reject_bids_option))
        return AWAY_ANSWER::reject;
    return (human->away_options & assistant_deals_option) ? AWAY_ANSWER::computer : AWAY_ANSWER::wait;
}

bool is_empty_date(const QV_SHORT_DATE &date)
{
    return date.get_year() == removal_year && date.get_day_of_year() == 0;
}

} // namespace

void TRANSFER_MANAGER::process_due_offer(TRANSFER_OFFER *offer)
{
    if (!offer)
        return;
    const auto offer_exchanged_persons = [this, offer] {
        const TEAM_CONTAINER *club = offer->get_person() ? offer->get_person()->get_contract_club() : nullptr;
        TEAM_BASE *receiving = club ? club->get_first_team() : nullptr;
        // The count is read afresh: a contract offer may change the offer's exchanges.
        for (int32_t i = 0; i < offer->get_exchange_count(); ++i) {
            const EXCHANGED_PERSON *exchange = offer->get_exchange(i);
            if (exchange && exchange->person && exchange->contract_status == 0)
                setup_contract_offer_for_person(receiving, exchange->person, offer);
        }
    };
    switch (offer->get_state()) {
    case offer_states::registered:
        if (is_run_by_active_human(offer->get_holding_club()))
            return;
        switch (away_answer(*offer)) {
        case AWAY_ANSWER::computer:
            computer_decide_offer(offer, false);
            return;
        case AWAY_ANSWER::reject:
            reject_offer(offer, 0);
            return;
        case AWAY_ANSWER::wait:
            return;
        }
        return;
    case offer_states::negotiating:
        // A human's bid that was countered waits for his answer through the item in his
        // inbox, whose deadline withdraws it when he gives none; the computer renewing or
        // withdrawing it for him would spend his money or drop his bid behind his back.
        if (is_run_by_active_human(offer->get_buying_team()))
            return;
        computer_answer_counter_offer(offer, false);
        return;
    case offer_states::accepted:
        setup_contract_offer_for_person(offer->get_buying_team(), offer->get_person(), offer);
        offer_exchanged_persons();
        return;
    case 6:
        setup_contract_offer_for_person(offer->get_buying_team(), offer->get_person(), offer);
        return;
    case offer_states::person_agreed:
        offer_exchanged_persons();
        return;
    case offer_states::delayed_by_holder:
    case offer_states::delayed_by_buyer:
        offer->set_state(offer_states::registered);
        if (offer->get_contract_status() != 0)
            process_agreed_offer(offer);
        return;
    default:
        if (offer->is_closed())
            remove_offer(offer);
        return;
    }
}

int32_t TRANSFER_MANAGER::complete_future_transfers()
{
    if (future_transfers_unsorted) {
        if (future_transfers.get_count() >= 2) {
            std::vector<FUTURE_TRANSFER *> entries;
            for (int32_t i = 0; i < future_transfers.get_count(); ++i)
                entries.push_back(future_transfers.get(i));
            std::stable_sort(entries.begin(), entries.end(),
                             [](const FUTURE_TRANSFER *a, const FUTURE_TRANSFER *b) {
                                 if (!a || !b)
                                     return !a && b;
                                 return a->date.is_before(b->date);
                             });
            for (int32_t i = 0; i < future_transfers.get_count(); ++i)
                *future_transfers.get_element_address(i) = entries[size_t(i)];
        }
        future_transfers_unsorted = 0;
    }
    // The day's entries are marked and their numbers noted before any move is carried out:
    // a move completed or cancelled may change the list under the walk.
    const QV_SHORT_DATE now = today();
    std::vector<int32_t> due;
    for (int32_t i = 0; i < future_transfers.get_count(); ++i) {
        FUTURE_TRANSFER *entry = future_transfers.get(i);
        if (!entry)
            continue;
        if (entry->date.is_after(now))
            break;
        due.push_back(entry->offer_id);
        entry->date = QV_SHORT_DATE(0, removal_year);
    }
    for (const int32_t number : due) {
        TRANSFER_OFFER *offer = get_transfer_offer(number);
        if (!offer || offer->get_state() != offer_states::agreed_for_date)
            continue;
        TEAM_BASE *buying = offer->get_buying_team();
        TEAM_BASE *holding = offer->get_holding_club();
        int16_t reason = 0;
        SQUAD_SELECTION_RULE detail;
        TEAM_BASE *blocked = nullptr;
        if (is_offer_blocked(offer, buying, reason, &detail) != 0)
            blocked = buying;
        else if (holding && is_offer_blocked(offer, holding, reason, &detail) != 0)
            blocked = holding;
        if (blocked) {
            offer->set_state(offer_states::cancelled);
            schedule_offer_in_days(offer, 10, 0);
            withdraw_contract_offers(offer);
            TRANSFER_OFFER_CANCELLED_NEWS news;
            if (news.setup(offer, blocked, reason, &detail))
                send_offer_news(offer, news);
            continue;
        }
        if (offer->get_job() != manager_job && offer->get_job() != caretaker_manager_job) {
            TRANSFER_COMPLETED_NEWS news;
            if (news.setup(offer))
                send_offer_news(offer, news);
        }
        schedule_offer_in_days(offer, 10, 0);
        complete_transfer(offer);
    }
    int32_t removed = 0;
    for (int32_t i = future_transfers.get_count() - 1; i >= 0; --i) {
        const FUTURE_TRANSFER *entry = future_transfers.get(i);
        if (entry && is_empty_date(entry->date)) {
            future_transfers.remove(i, true, true);
            ++removed;
        }
    }
    return removed;
}

QV_SHORT_DATE TRANSFER_MANAGER::get_next_move_date(const TRANSFER_OFFER &offer) const
{
    // Every player of the deal joins his new club under its association's rules: the
    // person the buyer's, those given in exchange the holder's. From today, each date one
    // of them must wait for is asked of the others in turn, until all can move on one day;
    // a few rounds settle it, as each one only moves the date on to a window's opening.
    TEAM_BASE *buying = offer.get_buying_team();
    TEAM_BASE *holding = offer.get_holding_club();
    QV_DATE date;
    date.assign_short_date(today());
    constexpr int32_t rounds = 6;
    for (int32_t round = 0; round < rounds; ++round) {
        QV_DATE latest = date;
        const auto ask = [&](TEAM_BASE *team, const PERSON *person) {
            const TRANSFER_RULES *rules = team && person ? get_rules_for_team(team) : nullptr;
            if (!rules)
                return;
            const QV_DATE move = rules->get_next_transfer_date(team, person, &date, nullptr);
            if (move.get_days_since(latest) > 0)
                latest = move;
        };
        ask(buying, offer.get_person());
        for (int32_t i = 0; i < offer.get_exchange_count(); ++i)
            if (const EXCHANGED_PERSON *exchange = offer.get_exchange(i))
                ask(holding, exchange->person);
        if (latest.get_days_since(date) <= 0)
            break;
        date = latest;
    }
    return date;
}

QV_SHORT_DATE &TRANSFER_MANAGER::get_offer_completion_date(QV_SHORT_DATE &out,
                                                           const TRANSFER_OFFER *offer) const
{
    const QV_SHORT_DATE now = today();
    out = now;
    PERSON *person = offer ? offer->get_person() : nullptr;
    if (!person)
        return out;
    TEAM_BASE *buying = offer->get_buying_team();
    switch (offer->get_transfer_date_type()) {
    case transfer_date_types::next_available:
        out = get_next_move_date(*offer);
        break;
    case transfer_date_types::buyer_season_end:
        if (const TRANSFER_RULES *rules = buying ? get_rules_for_team(buying) : nullptr)
            out = rules->get_next_close_season_date(buying, true, person, true);
        break;
    case transfer_date_types::contract_end: {
        const CONTRACT *contract = person->get_main_contract();
        if (!contract || is_empty_date(contract->get_end_date()))
            break;
        const QV_SHORT_DATE free_day = contract->get_end_date().add_days(1);
        out = free_day.is_after(now) ? free_day : now.add_days(1);
        break;
    }
    case transfer_date_types::holder_season_end: {
        TEAM_BASE *holder = person->get_contract_first_team();
        if (const TRANSFER_RULES *rules = holder ? get_rules_for_team(holder) : nullptr)
            out = rules->get_next_close_season_date(holder, true, person, false);
        break;
    }
    default:
        break;
    }
    return out;
}
