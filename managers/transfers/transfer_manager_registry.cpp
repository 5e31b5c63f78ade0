// The offer registry: registering offers and counter-offers, hawking a player to clubs,
// looking offers up and counting them, when the other side answers, the date by which a
// move must be registered, and the withdrawal of a club's or a person's offers.
#include "managers/transfers/transfer_manager.h"

#include "competitions/comp.h"
#include "competitions/transfer_rules.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/persons/actual_persons.h"
#include "database/persons/contract_offer.h"
#include "database/persons/person.h"
#include "managers/contracts/contract_manager.h"
#include "managers/market_counters.h"
#include "managers/shortlist_entry.h"
#include "managers/shortlists/shortlist_man.h"
#include "managers/transfers/transfer_offer_kinds.h"
#include "news/kinds/transfer_offer_answer_news.h"
#include "news/kinds/transfer_offer_news.h"
#include "news/kinds/transfer_rejection_news.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// The speed codes of an answer: within the hour, within hours, in days.
constexpr uint8_t speed_at_once = 0;
constexpr uint8_t speed_soon = 1;
// Given when the nearest deadline is two days off or more and the offer isn't urgent.
constexpr uint8_t speed_days = 2;
// An offer made after another has been answered waits this many minutes longer for each.
constexpr int32_t queued_minutes = 30;
// Answer times are drawn in these units: 4 of them make an hour.
constexpr int32_t quarter_hour = 15;
// The fit a shortlist slot that is neither a player's nor a staff member's gives.
constexpr int32_t unusable_fit = -10000;
// Days registration gives when no window of the rules covers today.
constexpr int16_t days_without_window = 30;

// Without a database this is a default-constructed date, so callers get a value and never a null
// to test for.
QV_DATE now()
{
    const DATABASE *database = get_database();
    return database ? database->get_current_date() : QV_DATE();
}

// Day 0 of 1900 marks a date that was never set. Such a date sorts before any real one, so code
// that takes the earlier of two dates has to rule it out first.
bool is_empty_date(const QV_SHORT_DATE &date)
{
    return date.get_year() == 1900 && date.get_day_of_year() == 0;
}

// By year, day, then quarter-hour.
bool is_earlier(const QV_DATE &a, const QV_DATE &b)
{
    // The test is strict: two dates in the same quarter-hour are not earlier than each other. An
    // answer due in the current slot therefore still counts as to come in get_response_time.
    if (a.get_year() != b.get_year())
        return a.get_year() < b.get_year();
    if (a.get_day_of_year() != b.get_day_of_year())
        return a.get_day_of_year() < b.get_day_of_year();
    return a.get_slot() < b.get_slot();
}

// The start of the day so many days from today.
QV_DATE start_of_day_in(int16_t days)
{
    // Only the short date is assigned to the fresh value, so the present time of day isn't carried
    // over.
    QV_DATE due;
    due.assign_short_date(now().add_days(days));
    return due;
}

CLUB *club_of(const TEAM_BASE *team)
{
    return team ? team->get_club() : nullptr;
}

// The club whose first team the team is, else none.
CLUB *club_of_first_team(const TEAM_BASE *team)
{
    // A club's other teams give null here, which keeps their bids out of the club's own list of
    // offer numbers.
    CLUB *club = club_of(team);
    return club && club->get_first_team() == team ? club : nullptr;
}

bool is_run_by_active_human(const TEAM_BASE *team)
{
    // The cast gives null for a null team as well as for one that isn't a TEAM. Both count as not
    // run by a human, so their answers are scheduled.
    const TEAM *side = dynamic_cast<const TEAM *>(team);
    return side && side->is_human_managed(false);
}

} // namespace

// Files the offer under a number, which is returned, and links that number to everyone concerned.
// On -1 nothing has been stored and the caller still owns the offer. Once a number is returned the
// registry holds it, and the caller must not delete it. The quiet form stops after the filing: no
// news, no answer date, no draft acceptance, no look at the shortlists.
int32_t TRANSFER_MANAGER::add_transfer_offer(TRANSFER_OFFER *offer, bool quiet)
{
    // An offer without a person or a buyer would have nothing to be registered under.
    if (!offer || !offer->get_person() || !offer->get_buying_team())
        return -1;
    if (offer->get_fee() < 0)
        offer->set_fee(0);
    PERSON *person = offer->get_person();
    TEAM_BASE *buying_team = offer->get_buying_team();
    // Someone with no valid id, or whose move is already agreed, takes no further offers.
    if (person->get_unique_id() == -1 || person->has_agreed_move())
        return -1;

    // This may be a closed offer. Either way its number is used again, so a buyer's new bid for
    // the same person takes the old one's place.
    TRANSFER_OFFER *existing = find_offer(person, buying_team);
    // The pick is recorded only if no open offer from this team exists, so filing a draft offer
    // again doesn't record the pick twice. The current draft must match both the competition and
    // the team group.
    if (offer->get_kind() == offer_kinds::draft && (!existing || existing->is_closed())) {
        COMP *comp = nullptr;
        uint8_t group = 0;
        if (find_draft_pick(buying_team, person, &comp, &group, nullptr, nullptr))
            for (int32_t i = 0; i < current_drafts.get_count(); ++i) {
                CURRENT_TRANSFER_DRAFT *draft = current_drafts.get(i);
                if (draft && comp && draft->get_comp_id() == comp->get_unique_id() && draft->get_team_group() == group) {
                    draft->record_pick(club_of(buying_team), person);
                    break;
                }
            }
    }

    int32_t number = -1;
    if (existing) {
        number = existing->get_offer_id() >= 0 ? existing->get_offer_id() : offers.get_count();
    } else {
        // The first empty slot is used before the list grows: with 5 slots and slot 2 empty the
        // number is 2, with all 5 filled it is 5.
        for (int32_t i = 0; i < offers.get_count() && number < 0; ++i)
            if (!offers.get(i))
                number = i;
        if (number < 0)
            number = offers.get_count();
    }
    // The old offer is removed before the slot is overwritten. If the occupant is this very offer
    // it is being filed again and must stay alive.
    if (TRANSFER_OFFER *occupant = get_transfer_offer(number); occupant && occupant != offer)
        remove_offer(occupant);

    // The last argument is false because any other occupant has already been removed above.
    offers.set(offer, number, false);
    offer->set_state(offer_states::registered);
    offer->set_serial(next_offer_serial++);
    offer->set_offer_id(number);
    ++market_counters.offers_registered;
    // The lookups by person, such as find_offer and count_open_offers, start from this list, so an
    // offer missing from it would not be found by them.
    person->add_transfer_offer(number);
    if (CLUB *club = club_of_first_team(buying_team))
        club->get_offer_ids().add(number);
    // People given in exchange carry the same number. A number on someone's list therefore doesn't
    // prove that the offer is for him, which is why find_offer compares the person too.
    for (int32_t i = 0; i < offer->get_exchange_count(); ++i)
        if (const EXCHANGED_PERSON *exchange = offer->get_exchange(i); exchange && exchange->person)
            exchange->person->add_transfer_offer(number);
    // This has to come before get_response_time, which measures the days left from this date.
    offer->set_transfer_date(get_registration_deadline(offer));
    if (quiet)
        return number;

    uint8_t speed = 0;
    // Worked out while the offer is still in the registered state. An automatic answer below may
    // change the state, and get_response_time would then no longer queue it behind his other
    // offers.
    const QV_DATE due = get_response_time(offer, &speed);
    const uint8_t kind = offer->get_kind();
    if (!person->is_human() && kind != offer_kinds::draft) {
        TRANSFER_OFFER_NEWS buyers;
        if (buyers.setup(offer, true, speed)) {
            if (kind == offer_kinds::approach || kind == offer_kinds::full_transfer)
                apply_automatic_answer(offer, buyers);
            send_offer_news(offer, buyers);
        }
        TRANSFER_OFFER_NEWS sellers;
        if (sellers.setup(offer, false, speed))
            send_offer_news(offer, sellers);
    }
    // An offer a standing instruction has answered already keeps the look its answer
    // gave it: 25 days for a rejection, the week of contract talks for an acceptance.
    if (offer->get_is_free_transfer())
        offer->set_state(offer_states::accepted);
    else if (offer->get_state() == offer_states::registered && !is_run_by_active_human(offer->get_holding_club()))
        schedule_offer(offer, due);
    if (kind == offer_kinds::draft)
        accept_offer(offer, 0);

    // The fit stays 0 if the buyer has no shortlist slot for him. With a slot, a player needs one
    // of job 1 to be rated, and a non-player is rated by his interest in the club. Any other
    // pairing leaves -10000.
    SHORTLIST_MAN *shortlists = get_shortlist_man();
    CLUB *buying_club = club_of(buying_team);
    const SHORTLIST_ENTRY *entry =
        shortlists ? shortlists->find_shortlist_entry(buying_club, person) : nullptr;
    ACTUAL_PLAYER *player = PERSON::as_actual_player(person);
    int32_t fit = 0;
    if (entry) {
        fit = unusable_fit;
        if (entry->job == 1 && player) {
            const bool short_stay = kind == offer_kinds::loan || kind == offer_kinds::trial;
            fit = player->get_squad_fit(buying_club, !short_stay, static_cast<int8_t>(entry->squad_status));
        } else if (!player && PERSON::as_actual_person(person)) {
            fit = person->get_interest_in_club(buying_club, offer->get_job(), 255, 255);
        }
    }
    offer->set_fit_rating(fit);
    // This runs after the offer has been filed, so the search for further buyers already finds it
    // on his list.
    if (shortlists && player && person->get_market_interest_level() != 0)
        shortlists->find_buyers_for_person(person, nullptr, -1);
    if (shortlists) {
        // The other clubs that want him look at their slots again at once.
        STEP_ARRAY<CLUB *, int32_t, 10> clubs;
        shortlists->get_shortlisting_clubs(person, clubs, true);
        for (int32_t i = 0; i < clubs.get_count(); ++i) {
            CLUB *club = clubs.get(i);
            if (!club || club == buying_club)
                continue;
            // A countdown of 0 brings the slot's turn forward. Slots already tied to an offer, and
            // those in search mode 2, keep their own pace.
            SHORTLIST_ENTRY *slot = shortlists->find_shortlist_entry(club, person);
            if (slot && slot->offer_id == -1 && slot->search_mode != 2)
                slot->countdown = 0;
        }
    }
    return number;
}

// The counter-offer shares the number of the offer it answers but lives in its own list, under a
// slot both remember. On -1 the caller still owns the counter-offer. Afterwards the list holds it,
// and the next counter-offer in the same talks deletes it, unless the same object is filed again.
int32_t TRANSFER_MANAGER::add_negotiation_offer(TRANSFER_OFFER *offer, TRANSFER_OFFER *counter_offer)
{
    if (!offer || !counter_offer || offer->is_closed())
        return -1;
    // A negative slot means no counter-offer has been made yet. The first one takes an empty slot
    // or extends the list, and later rounds reuse that slot.
    int32_t slot = offer->get_counter_slot();
    if (slot < 0) {
        slot = negotiation_offers.get_count();
        for (int32_t i = 0; i < negotiation_offers.get_count(); ++i)
            if (!negotiation_offers.get(i)) {
                slot = i;
                break;
            }
        offer->set_counter_slot(slot);
    }
    offer->set_state(offer_states::negotiating);
    counter_offer->set_offer_id(offer->get_offer_id());
    counter_offer->set_serial(next_offer_serial++);
    counter_offer->set_counter_slot(slot);
    // The counter-offer it replaces goes.
    negotiation_offers.set(counter_offer, slot, get_negotiation_offer(slot) != counter_offer);
    TRANSFER_NEGOTIATION_NEWS news;
    if (news.setup(offer, counter_offer))
        send_offer_news(offer, news);
    // The other side gets until the start of the day after tomorrow, in place of any drawn answer
    // time.
    schedule_offer(offer, start_of_day_in(2));
    return offer->get_offer_id();
}

// Mode 1 moves the person straight to the first club in the list. Otherwise each suitable club
// gets an enquiry with a ready counter-offer attached. Both ways delete the template when they
// finish, so the caller must not use it afterwards. The result is -1 on every path and tells
// nothing about success.
int32_t TRANSFER_MANAGER::offer_to_clubs(TRANSFER_OFFER *template_offer, uint8_t mode,
                                         const ARRAY<CLUB *, int32_t> &clubs)
{
    if (!template_offer)
        return -1;
    // This path completes the move without filing the template among the offers, so it has no
    // number there.
    if (mode == 1) {
        if (clubs.get_count() == 0)
            return -1;
        CLUB *club = clubs.get(0);
        template_offer->set_buying_team(club ? club->get_first_team() : nullptr);
        template_offer->set_job(1);
        // The league's word settles the terms: the contract a loan, trial or pick carries is
        // agreed as it is filed, and the move gives it to him. Without it filed he would
        // join the club under no contract, so then no move is made.
        bool placed = template_offer->get_buying_team() != nullptr;
        if (placed && template_offer->completes_without_contract()) {
            ACTUAL_PERSON *person = PERSON::as_actual_person(template_offer->get_person());
            CONTRACT_MANAGER *contracts = get_contract_manager();
            CONTRACT_OFFER *carried = person ? build_carried_contract_offer(*template_offer) : nullptr;
            if (carried)
                carried->set_state(contract_offer_states::accepted);
            // A result of 0 means the contract was not taken on, so it still belongs to this code
            // and is deleted below. Once filed, it must not be deleted here.
            placed = carried && contracts && contracts->add_contract_offer(person, carried) != 0;
            if (carried && !placed)
                delete carried;
        }
        if (placed)
            complete_transfer(template_offer);
        // Whether or not the move was made, the template ends here. It has to outlive
        // complete_transfer, which works on it.
        delete template_offer;
        return -1;
    }
    PERSON *person = template_offer->get_person();
    SHORTLIST_MAN *shortlists = get_shortlist_man();
    for (int32_t i = 0; i < clubs.get_count() && person; ++i) {
        CLUB *club = clubs.get(i);
        TEAM_BASE *team = club ? club->get_first_team() : nullptr;
        // Clubs without a first team are passed over, and a loan template leads to no enquiry at
        // all.
        if (!team || template_offer->get_kind() == offer_kinds::loan)
            continue;
        const TRANSFER_OFFER *already = find_offer(person, team);
        // A closed offer from the same club is no obstacle: add_transfer_offer takes over its
        // number.
        if (already && !already->is_closed())
            continue;
        // Two objects are made for each club: the enquiry is the registered offer, and the full
        // offer is the seller's reply to it. The enquiry is copied from the full offer only after
        // the buyer and terms are in place, so both start from the same values.
        auto *full = new FULL_TRANSFER_OFFER;
        full->copy_values(*template_offer);
        full->set_buying_team(team);
        // The terms a buyer takes up wait, as its own bids do, for the day its rules let
        // the move happen.
        set_transfer_date_type(full);
        full->selling_team_negotiate_offer();
        auto *enquiry = new ENQUIRY_OFFER;
        enquiry->copy_values(*full);
        // The mark keeps count_open_offers from counting an offer the selling side has hawked
        // round as a bid from a buyer.
        enquiry->offered_to_clubs = 1;
        // Filed quietly because add_negotiation_offer sends the news and sets the date. If the
        // filing fails, neither object has an owner yet and both are deleted.
        const int32_t number = add_transfer_offer(enquiry, true);
        if (number < 0) {
            delete enquiry;
            delete full;
            continue;
        }
        // Only the full offer is deleted on failure. The enquiry is already registered and belongs
        // to the list of offers.
        if (add_negotiation_offer(enquiry, full) < 0)
            delete full;
        if (!shortlists)
            continue;
        // Tying the slot to the number also stops add_transfer_offer from resetting its countdown
        // when another club bids.
        if (SHORTLIST_ENTRY *entry = shortlists->find_shortlist_entry(club, person))
            entry->offer_id = number;
        // His present club may itself have shortlisted the people it would get in exchange, so
        // those slots are tied to the same offer. If his contract is not with a CLUB, the loop
        // doesn't run.
        const CLUB *own = dynamic_cast<const CLUB *>(person->get_contract_club());
        for (int32_t j = 0; own && j < enquiry->get_exchange_count(); ++j) {
            const EXCHANGED_PERSON *exchange = enquiry->get_exchange(j);
            if (SHORTLIST_ENTRY *entry =
                    exchange ? shortlists->find_shortlist_entry(own, exchange->person) : nullptr)
                entry->offer_id = number;
        }
    }
    delete template_offer;
    return -1;
}

// Closed offers are returned too, so callers that want a live one must test is_closed themselves.
// If he is merely given in exchange, the offer doesn't match.
TRANSFER_OFFER *TRANSFER_MANAGER::find_offer(const PERSON *person, const TEAM_BASE *team) const
{
    const PERSON::OFFER_LIST *numbers = person ? person->get_transfer_offer_list() : nullptr;
    for (int32_t i = 0; numbers && i < numbers->get_count(); ++i) {
        const int32_t number = numbers->get(i);
        if (number < 0 || number >= offers.get_count())
            continue;
        TRANSFER_OFFER *offer = offers.get(number);
        if (!offer)
            return nullptr;
        if (offer->get_buying_team() == team && offer->get_person() == person)
            return offer;
    }
    return nullptr;
}

// Works from the numbers on the person's list, so open offers that give him in exchange count as
// well. The optional list is added to, not cleared first.
int16_t TRANSFER_MANAGER::count_open_offers(const PERSON *person,
                                            ARRAY<TRANSFER_OFFER *, int32_t> *out_list) const
{
    const PERSON::OFFER_LIST *numbers = person ? person->get_transfer_offer_list() : nullptr;
    int16_t count = 0;
    for (int32_t i = 0; numbers && i < numbers->get_count(); ++i) {
        const int32_t number = numbers->get(i);
        if (number < 0 || number >= offers.get_count())
            continue;
        TRANSFER_OFFER *offer = offers.get(number);
        if (!offer)
            break;
        const auto *enquiry = dynamic_cast<const ENQUIRY_OFFER *>(offer);
        if (offer->is_closed() || (enquiry && enquiry->offered_to_clubs))
            continue;
        ++count;
        if (out_list)
            out_list->add(offer);
    }
    return count;
}

// The buying side is matched by the exact team, the other side by club: a bid made by another team
// of the club doesn't count, but a bid for anyone under contract to the club does. People given in
// exchange are not looked at.
int16_t TRANSFER_MANAGER::list_offers_involving_team(const TEAM_BASE *team,
                                                     ARRAY<TRANSFER_OFFER *, int32_t> *out_list) const
{
    const TEAM_CONTAINER *team_club = team ? team->get_owner() : nullptr;
    int16_t count = 0;
    for (int32_t i = 0; i < offers.get_count(); ++i) {
        TRANSFER_OFFER *offer = offers.get(i);
        if (!offer || offer->is_closed())
            continue;
        bool involved = offer->get_buying_team() == team;
        const PERSON *person = offer->get_person();
        const TEAM_CONTAINER *employer = person ? person->get_contract_club() : nullptr;
        if (!involved && employer && team_club) {
            // When a league body holds the contract, the team the league has allocated him to
            // stands in for the employer.
            const TEAM_BASE *allocated =
                employer->is_league_body() ? person->get_league_allocated_team() : nullptr;
            involved = employer == team_club || (allocated && allocated->get_owner() == team_club);
        }
        if (!involved)
            continue;
        ++count;
        if (out_list)
            out_list->add(offer);
    }
    return count;
}

void TRANSFER_MANAGER::cancel_team_offers(CLUB *club)
{
    TEAM_BASE *first = club ? club->get_first_team() : nullptr;
    if (!first)
        return;
    // The offers are gathered before any is changed, since cancelling alters the very states the
    // listing goes by. The listing adds no null entries, so the loop needs no test for them.
    STEP_ARRAY<TRANSFER_OFFER *, int32_t, 10> involved;
    list_offers_involving_team(first, &involved);
    for (int32_t i = 0; i < involved.get_count(); ++i) {
        TRANSFER_OFFER *offer = involved.get(i);
        // Offers that have moved on from the registered state, such as those under negotiation,
        // are left as they are.
        if (offer->get_state() != offer_states::registered)
            continue;
        offer->set_state(offer_states::cancelled);
        schedule_offer(offer, start_of_day_in(10));
        withdraw_contract_offers(offer);
        TRANSFER_OFFER_CANCELLED_NEWS news;
        if (news.setup(offer, offer->get_buying_team(), TRANSFER_OFFER_CANCELLED_NEWS::manager_changed,
                       nullptr))
            send_offer_news(offer, news);
    }
}

void TRANSFER_MANAGER::cancel_person_offers(PERSON *person)
{
    const PERSON::OFFER_LIST *numbers = person ? person->get_transfer_offer_list() : nullptr;
    if (!numbers)
        return;
    // Collected first, so that no offer is cancelled while the person's own list of numbers is
    // still being walked.
    std::vector<TRANSFER_OFFER *> closed;
    for (int32_t i = 0; i < numbers->get_count(); ++i)
        if (TRANSFER_OFFER *offer = get_transfer_offer(numbers->get(i)); offer && offer->is_closed())
            closed.push_back(offer);
    for (TRANSFER_OFFER *offer : closed)
        cancel_offer(offer, offer->get_buying_team(), TRANSFER_OFFER_CANCELLED_NEWS::released, nullptr);
}

// Either joins the queue behind the person's other offers or draws a random delay, shorter the
// nearer the deadline. For a null offer it returns the present time and leaves the speed
// unwritten, so the caller should give it a starting value.
QV_DATE TRANSFER_MANAGER::get_response_time(const TRANSFER_OFFER *offer, uint8_t *out_speed)
{
    const QV_DATE today = now();
    QV_DATE result = today;
    if (!offer)
        return result;
    // Days left to register the move. The loop lowers this to the tightest deadline among the
    // other offers it takes into account.
    int32_t gap = offer->get_transfer_date().get_days_since(today);
    bool queued = false;
    const PERSON *person = offer->get_person();
    const PERSON::OFFER_LIST *numbers = person ? person->get_transfer_offer_list() : nullptr;
    // An offer past the registered state neither shares an answer nor queues. The others can then
    // affect it only through their deadlines.
    const bool waiting = offer->get_state() == offer_states::registered;
    for (int32_t i = 0; numbers && i < numbers->get_count(); ++i) {
        const TRANSFER_OFFER *other = get_transfer_offer(numbers->get(i));
        if (!other || other == offer || other->is_closed())
            continue;
        if (waiting && other->get_state() == offer_states::registered) {
            // The club answers both together, but only an answer already fixed for a time
            // still to come can be shared: an offer never scheduled has no answer to share.
            const QV_DATE &shared = other->get_due_date();
            if (is_empty_date(shared) || is_earlier(shared, today))
                continue;
            result = shared;
            queued = true;
        } else if (waiting && other->get_state() >= offer_states::accepted) {
            // Two such offers with no shared answer put this one 60 minutes from now. The test
            // relies on the order of the state codes, so renumbering them would change who queues.
            result.add_minutes(queued_minutes);
            queued = true;
        }
        gap = std::min(gap, other->get_transfer_date().get_days_since(today));
    }
    // These values hold for two days or more. The delay is the first number plus a draw, in
    // quarter-hours: a draw of 10 gives 156 × 15 = 2340 minutes, or 39 hours.
    uint8_t speed = speed_days;
    int32_t first = 146;
    int32_t spread = 73;
    // A gap below 1 covers a last day and a deadline already past. An urgent offer gets the same
    // short delay whatever the gap, but reports the slower of the two quick speeds.
    if (offer->get_urgent() || gap < 1) {
        speed = offer->get_urgent() ? speed_soon : speed_at_once;
        first = 1;
        spread = 3;
    } else if (gap == 1) {
        speed = speed_soon;
        first = 4;
        spread = 6;
    }
    // A queued offer already has its time and gets no draw, yet the speed reported still follows
    // the gap.
    if (!queued)
        result.add_minutes((first + draw_random(spread)) * quarter_hour);
    if (out_speed)
        *out_speed = speed;
    return result;
}

// The move must fit the buyer's window and, if someone comes in exchange, the window of the club
// holding the person too. The earlier end wins: windows closing on day 31 and day 20 give day 20.
// Only the first person in exchange is checked.
QV_DATE TRANSFER_MANAGER::get_registration_deadline(const TRANSFER_OFFER *offer) const
{
    const auto window_date = [this](const TEAM_BASE *team, const PERSON *person) {
        // The 30 days stand in when the team has no rules. If there are rules, their answer is
        // passed on even if it is an empty date.
        const TRANSFER_RULES *rules = get_rules_for_team(team);
        return rules ? rules->get_open_window_end(team, person) : now().add_days(days_without_window);
    };
    if (!offer)
        return now().add_days(days_without_window);
    const QV_DATE buying = window_date(offer->get_buying_team(), offer->get_person());
    const EXCHANGED_PERSON *first = offer->get_exchange_count() > 0 ? offer->get_exchange(0) : nullptr;
    if (!first)
        return buying;
    const TEAM_BASE *holding = offer->get_holding_club();
    const QV_DATE exchange = window_date(holding, first->person);
    // An empty exchange date would sort before every real one and win the comparison, so it is
    // ruled out first.
    return !is_empty_date(exchange) && is_earlier(exchange, buying) ? exchange : buying;
}

// The date is kept in the list of future transfers, not read from the offer, and is matched by
// offer number. Any other state, or no matching entry, gives a default-constructed date.
QV_SHORT_DATE TRANSFER_MANAGER::get_future_transfer_date(const TRANSFER_OFFER *offer) const
{
    if (!offer || offer->get_state() != offer_states::agreed_for_date)
        return QV_SHORT_DATE();
    for (int32_t i = 0; i < future_transfers.get_count(); ++i) {
        const FUTURE_TRANSFER *entry = future_transfers.get(i);
        if (entry && entry->offer_id == offer->get_offer_id())
            return entry->date;
    }
    return QV_SHORT_DATE();
}

// Returns the first open draft offer on his list. Empty slots and closed offers are passed over.
TRANSFER_OFFER *TRANSFER_MANAGER::find_draft_offer(const PERSON *person) const
{
    const PERSON::OFFER_LIST *numbers = person ? person->get_transfer_offer_list() : nullptr;
    for (int32_t i = 0; numbers && i < numbers->get_count(); ++i) {
        TRANSFER_OFFER *offer = get_transfer_offer(numbers->get(i));
        if (offer && offer->get_kind() == offer_kinds::draft && !offer->is_closed())
            return offer;
    }
    return nullptr;
}

void TRANSFER_MANAGER::contract_settled(const PERSON *person, const CONTRACT_OFFER *contract_offer)
{
    // The contract offer carries the number of the transfer it belongs to. The person is compared
    // as well, so a number that now leads to someone else's offer changes nothing.
    TRANSFER_OFFER *offer =
        contract_offer ? get_transfer_offer(contract_offer->get_transfer_offer_number()) : nullptr;
    if (!offer || !person || offer->get_person() != person)
        return;
    // One call can take two steps: an accepted offer becomes person_agreed here and, with no one
    // in exchange, everyone_agreed below. With someone in exchange it stops at person_agreed.
    if (offer->get_state() == offer_states::accepted)
        offer->set_state(offer_states::person_agreed);
    else if (offer->get_state() == 6)
        offer->set_state(offer_states::everyone_agreed);
    // With no one given in exchange the person's word completes the agreement. Only an
    // offer whose person has just agreed moves on: a closed or unanswered offer is not
    // brought back to life by a contract settled late.
    if (offer->get_state() == offer_states::person_agreed && offer->get_exchange_count() == 0)
        offer->set_state(offer_states::everyone_agreed);
}
