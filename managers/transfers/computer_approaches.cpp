// A computer club turns its shortlist's choice into an offer: the route it takes to the
// person, the fee and date, and the contract that goes with a direct approach.
#include "managers/transfers/transfer_manager.h"

#include "competitions/transfer_rules.h"
#include "database/clubs/club_finance.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/persons/actual_persons.h"
#include "database/persons/contract.h"
#include "database/persons/contract_offer.h"
#include "database/persons/job.h"
#include "database/persons/person_parts.h"
#include "managers/contracts/contract_manager.h"
#include "managers/shortlists/shortlist_entry.h"
#include "managers/shortlists/shortlist_man.h"
#include "managers/transfers/full_transfer_offer.h"

#include <algorithm>
#include <cstdint>
#include <memory>

namespace {

// A person bid for by more clubs than this gets no further offers from the computer.
constexpr int32_t most_open_offers = 50;
constexpr uint8_t free_agent_route = 3;
// The squad status a contract offer carries when the club has no slot for the person.
constexpr int8_t backup_status = 4;
// A bid's share of the player's value is kept in a signed byte.
constexpr int32_t highest_bid_percent = 127;

QV_SHORT_DATE today()
{
    const DATABASE *database = get_database();
    return database ? QV_SHORT_DATE(database->get_current_date()) : QV_SHORT_DATE();
}

// The free-transfer route's compensation (A) and the direct route's fee (B), each with its
// route code; -1 for a route that is closed or costs more than the club will pay. When both
// stay open only the cheaper survives: the direct fee counts for less the more urgently the
// slot needs filling, and a tie goes to the free transfer.
struct ROUTE_COSTS
{
    int32_t free_transfer = -1;
    uint8_t free_transfer_route = 0;
    int32_t direct = -1;
    uint8_t direct_route = 0;
};

ROUTE_COSTS choose_route(const TRANSFER_MANAGER &market, PERSON *person, const TEAM_BASE *team,
                         const SHORTLIST_ENTRY &entry)
{
    ROUTE_COSTS costs;
    QV_SHORT_DATE date;
    int32_t amount = 0;
    uint8_t route = 0;
    if (market.can_approach_for_free_transfer(person, team, route, date, amount)) {
        costs.free_transfer = amount;
        costs.free_transfer_route = route;
    }
    amount = 0;
    route = 0;
    if (market.get_approach_terms(person, team, route, amount, date)) {
        costs.direct = amount;
        costs.direct_route = route;
    }
    if (costs.free_transfer > entry.max_fee)
        costs.free_transfer = -1;
    if (costs.direct > entry.max_fee)
        costs.direct = -1;
    if (costs.free_transfer == -1 || costs.direct == -1)
        return costs;
    int32_t scaled = costs.direct;
    switch (SHORTLIST_MAN::get_need_level(entry)) {
    case 2: scaled = costs.direct / 2; break;
    case 1: scaled = static_cast<int32_t>(costs.direct * 0.7692307692307692); break;
    default: break;
    }
    if (scaled < costs.free_transfer) {
        costs.free_transfer = -1;
        costs.direct = scaled;
    } else {
        costs.direct = -1;
    }
    return costs;
}

// The highest total of the person's open bids; a number in his list that names no offer
// ends the count at 0.
int32_t highest_open_bid(const TRANSFER_MANAGER &market, const PERSON *person)
{
    const PERSON::OFFER_LIST *numbers = person->get_transfer_offer_list();
    int32_t highest = 0;
    for (int32_t i = 0; numbers && i < numbers->get_count(); ++i) {
        const TRANSFER_OFFER *offer = market.get_transfer_offer(numbers->get(i));
        if (!offer)
            return 0;
        if (!offer->is_closed())
            highest = std::max(highest, offer->get_total_value());
    }
    return highest;
}

// How far above the last bid's percentage the club goes, by the selling manager's two
// attributes: a hard bargainer is met with less, and once the bids pass 90 per cent of his
// value his temperament counts too. Never below 10.
int32_t bid_rise(const PERSON *person, const PERSON *manager, int32_t last_percent)
{
    int32_t a = 0;
    int32_t b = 0;
    if (manager) {
        const NON_PLAYER *staff = PERSON::as_non_player(const_cast<PERSON *>(manager));
        const int32_t s1 = staff ? staff->get_attribute(1) : 0;
        const int32_t s2 = manager->get_attribute_4();
        b = s1 - 10;
        if (last_percent > 90) {
            if (s1 >= 10)
                b /= 2;
            a = (s2 - 20) / 2;
        }
    }
    return std::max(person->get_unique_id() % 10 - a - b + 10, 10);
}

} // namespace

int32_t TRANSFER_MANAGER::computer_setup_transfer_offer(PERSON *person, TEAM_BASE *buying_team,
                                                        SHORTLIST_ENTRY *entry)
{
    if (!person || !buying_team || !entry)
        return -1;
    if (person->get_transfer_offer_count() > most_open_offers)
        return -1;

    // A free agent, or staff, is simply asked.
    if (!person->get_contract_first_team() || !job_is_player(person->get_club_job())) {
        uint8_t route = 0;
        int32_t fee = 0;
        QV_SHORT_DATE date;
        if (get_approach_terms(person, buying_team, route, fee, date))
            return computer_setup_contract_approach(person, buying_team, free_agent_route, entry, true, fee);
    }

    const ROUTE_COSTS costs = choose_route(*this, person, buying_team, *entry);
    if (costs.direct != -1)
        return computer_setup_contract_approach(person, buying_team, costs.direct_route, entry, true, costs.direct);
    if (costs.free_transfer != -1)
        return computer_setup_contract_approach(person, buying_team, costs.free_transfer_route, entry, false,
                                                costs.free_transfer);

    if (!can_make_offer(buying_team, person, offer_kinds::approach))
        return -1;
    if (!job_is_player(person->get_club_job())) {
        auto offer = std::make_unique<TRANSFER_OFFER>();
        offer->set_person(person);
        offer->set_buying_team(buying_team);
        const int32_t fee = person->is_player() ? computer_get_staff_approach_fee(offer.get(), entry) : 0;
        if (fee == -1)
            return -1;
        offer->set_fee(fee);
        offer->set_job(entry->job);
        set_transfer_date_type(offer.get());
        const int32_t number = add_transfer_offer(offer.get(), false);
        if (number >= 0)
            offer.release();
        return number;
    }

    auto offer = std::make_unique<FULL_TRANSFER_OFFER>();
    // A bid whose terms could not be worked out would go out without a player or a fee.
    if (!offer->buying_team_setup_new_offer(buying_team, *entry))
        return -1;
    set_transfer_date_type(offer.get());
    const int32_t number = add_transfer_offer(offer.get(), false);
    if (number < 0)
        return -1;
    FULL_TRANSFER_OFFER *registered = offer.release();
    // The selling club's own slots for the players it is given now wait on this bid.
    SHORTLIST_MAN *shortlists = get_shortlist_man();
    const TEAM_CONTAINER *selling = registered->get_person() ? registered->get_person()->get_club() : nullptr;
    for (int32_t i = 0; shortlists && selling && i < registered->get_exchange_count(); ++i) {
        const EXCHANGED_PERSON *exchange = registered->get_exchange(i);
        if (SHORTLIST_ENTRY *slot = exchange ? shortlists->find_shortlist_entry(selling, exchange->person) : nullptr)
            slot->offer_id = number;
    }
    return number;
}

int32_t TRANSFER_MANAGER::computer_setup_contract_approach(PERSON *person, TEAM_BASE *buying_team, uint8_t route,
                                                          const SHORTLIST_ENTRY *entry, bool at_once, int32_t fee)
{
    auto offer = std::make_unique<TRANSFER_OFFER>();
    offer->set_fee(fee);
    offer->set_person(person);
    offer->set_buying_team(buying_team);
    offer->set_is_free_transfer(route);
    offer->set_job(entry ? entry->job : 0);
    // The person is offered terms he cannot bargain over.
    offer->set_terms(1);
    offer->set_approach(TRANSFER_OFFER::direct_approach);
    offer->set_urgent(0);
    offer->set_transfer_date_type(at_once ? transfer_date_types::immediate : transfer_date_types::contract_end);
    // A player taken from his club at once moves only in a window the buying team's rules
    // open: on a day they keep shut the move waits for the next, as a bid through his club
    // does. Asked a day before a window opens, he would otherwise have joined that day.
    if (at_once && person && job_is_player(person->get_club_job()) && person->get_contract_first_team())
        set_transfer_date_type(offer.get());
    const int32_t number = add_transfer_offer(offer.get(), false);
    // An approach that was never registered has no number for a contract to follow.
    if (number < 0)
        return -1;
    TRANSFER_OFFER *registered = offer.release();
    setup_contract_offer_for_person(buying_team, person, registered);
    return number;
}

bool TRANSFER_MANAGER::setup_contract_offer_for_person(TEAM_BASE *buying_team, PERSON *person, TRANSFER_OFFER *offer)
{
    CLUB *club = buying_team ? buying_team->get_club() : nullptr;
    CONTRACT_MANAGER *contracts = get_contract_manager();
    if (!club || !person || !offer || !contracts)
        return false;
    auto contract_offer = std::make_unique<CONTRACT_OFFER>();
    auto *contract = new FULL_CONTRACT;
    contract_offer->init(contract);
    const uint8_t offered_job = offer->get_job();
    uint8_t job = offered_job;
    if (job == 0)
        job = person->is_player() ? 1 : 2;
    contract->set_job(job);
    contract_offer->set_transfer_offer_number(offer->get_offer_id());
    const SHORTLIST_MAN *shortlists = get_shortlist_man();
    const SHORTLIST_ENTRY *slot = shortlists ? shortlists->find_shortlist_entry(club, person) : nullptr;
    contract->set_squad_status(slot ? static_cast<int8_t>(slot->squad_status) : backup_status);
    contract->set_employer(club);
    contract->setup_terms(person, club, offer->get_unsuitable() == 0 ? 2 : 0, offer->get_fee_for_news(nullptr),
                          offered_job);
    if (person == offer->get_person())
        offer->set_job(contract->get_job());
    if (contracts->add_contract_offer(person, contract_offer.get()) == 0)
        return false;
    contract_offer.release();
    return true;
}

bool TRANSFER_MANAGER::set_transfer_date_type(TRANSFER_OFFER *offer) const
{
    const QV_SHORT_DATE now = today();
    TEAM_BASE *buying_team = offer->get_buying_team();
    if (const TRANSFER_RULES *rules = get_rules_for_team(buying_team)) {
        const QV_DATE move = rules->get_next_transfer_date(buying_team, offer->get_person(), nullptr, nullptr);
        if (move.get_days_since(now) > 0) {
            offer->set_transfer_date_type(transfer_date_types::next_available);
            return true;
        }
    }
    // The players given in exchange move to the holding club under its rules.
    const EXCHANGED_PERSON *first = offer->get_exchange_count() > 0 ? offer->get_exchange(0) : nullptr;
    if (first && first->person) {
        TEAM_BASE *holding = offer->get_holding_club();
        if (const TRANSFER_RULES *rules = get_rules_for_team(holding)) {
            const QV_DATE move = rules->get_next_transfer_date(holding, first->person, nullptr, nullptr);
            if (move.get_days_since(now) > 0) {
                offer->set_transfer_date_type(transfer_date_types::next_available);
                return true;
            }
        }
    }
    offer->set_transfer_date_type(transfer_date_types::immediate);
    return true;
}

int32_t TRANSFER_MANAGER::computer_get_staff_approach_fee(const TRANSFER_OFFER *offer, SHORTLIST_ENTRY *entry) const
{
    PERSON *person = offer ? offer->get_person() : nullptr;
    const TEAM_BASE *team = person ? person->get_contract_first_team() : nullptr;
    const CLUB *club = team ? team->get_club() : nullptr;
    const TEAM_BASE *buying_team = offer ? offer->get_buying_team() : nullptr;
    const CLUB *buying_club = buying_team ? buying_team->get_club() : nullptr;
    ACTUAL_PLAYER *player = PERSON::as_actual_player(person);
    if (!club || !buying_club || !player || !entry)
        return 0;

    // His value, or asking price while listed; nothing while he has no team.
    const int64_t value = player->get_value();
    const int64_t price = player->get_asking_price();
    const int64_t estimate = buying_club->judge_wanted_player_worth(player, entry);
    const int64_t highest = highest_open_bid(*this, person);
    if (estimate < highest && estimate < value)
        return -1;

    const int32_t last_percent = entry->bid_percent;
    const int32_t percent = std::max(last_percent + bid_rise(person, club->get_manager(), last_percent), 25);
    int64_t fee = static_cast<int64_t>(static_cast<double>(value) * static_cast<double>(0.01f) * percent);
    if (fee >= highest)
        fee = std::min(fee, estimate);
    else if (highest < estimate)
        fee = highest;
    else if (highest > value)
        fee = std::min(value, estimate);
    else
        fee = estimate;
    fee = std::min<int64_t>(fee, entry->max_fee);

    // A human seller is not offered more than the player's value when that is below his
    // asking price, nor anything else when it is well below it.
    const auto *first = dynamic_cast<const TEAM *>(club->get_first_team());
    if (first && first->is_human_managed(true)) {
        if (value < price && fee > value)
            fee = value;
        if (value < 0.7 * price)
            fee = value;
    }

    int64_t percent_paid = 0;
    if (value != 0)
        percent_paid = static_cast<int64_t>(static_cast<double>(fee) / static_cast<double>(value) * 100);
    entry->bid_percent = static_cast<uint8_t>(std::clamp<int64_t>(percent_paid, 0, highest_bid_percent));
    return static_cast<int32_t>(std::clamp<int64_t>(fee, 0, INT32_MAX));
}

uint8_t TRANSFER_MANAGER::computer_assess_signing(PERSON *person, TEAM_BASE *buying_team,
                                                  const SHORTLIST_ENTRY *entry, uint8_t &route)
{
    route = 255;
    if (!person || !buying_team || !entry)
        return 255;
    CLUB *club = buying_team->get_club();
    const CLUB_FINANCE_BASE *finance = club ? club->get_finance() : nullptr;
    const int64_t offered = finance ? finance->get_wage_guideline(person, entry->job, entry->squad_status) : 0;
    FULL_CONTRACT expected;
    expected.setup_terms(person, club, 1, entry->offer_id, entry->job);
    const int64_t wanted = expected.weekly_wage;

    if (!buying_team->is_national() && club) {
        // The club must offer at least 85 per cent of what he expects, counted exactly.
        if (offered * 20 < wanted * 17)
            return 255;
        const PLAYER *player = PERSON::as_player(person);
        if (job_is_player(entry->job) && player &&
            !club->check_squad_selection(player, static_cast<int32_t>(wanted)))
            return 255;
    }

    if (can_make_offer(buying_team, person, offer_kinds::approach))
        route = 0;
    const ROUTE_COSTS costs = choose_route(*this, person, buying_team, *entry);
    if (costs.direct != -1)
        route = costs.direct_route;
    if (costs.free_transfer != -1)
        route = costs.free_transfer_route;
    if (route == 255)
        return 255;
    const TRANSFER_RULES *rules = get_rules_for_team(buying_team);
    return rules ? rules->rate_transfer(person, buying_team, static_cast<int32_t>(wanted)) : 100;
}
