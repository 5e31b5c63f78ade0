// The persons' contract decisions: when each is due, the clock that brings them round and
// the person's verdict on the offers he holds.
#include "managers/contracts/contract_manager.h"

#include "database/clubs/team_container.h"
#include "database/persons/actual_non_player.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/actual_person.h"
#include "database/persons/actual_persons.h"
#include "database/persons/contract.h"
#include "database/persons/contract_offer.h"
#include "foundation/message.h"
#include "managers/contracts/contract_support.h"
#include "managers/market_counters.h"
#include "managers/transfers/transfer_manager.h"
#include "managers/valuation/staff_interest.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace {

// A loan or trial is judged by how well the move suits him, not by its terms.
bool is_loan_offer(const CONTRACT *contract)
{
    const uint8_t kind = contract->get_kind();
    return kind == contract_kinds::loan || kind == contract_kinds::trial;
}

// Below this a person will not join on any terms.
constexpr int32_t refusal_fit = -2000;
// The draw numbers of the decision delay, apart from the daily pass's.
constexpr uint32_t delay_draw = 40;

bool same_slot(const QV_DATE &a, const QV_DATE &b)
{
    // The slot is compared rather than the exact minute, so a decision can match a tick that does
    // not fall on its own minute.
    return a.get_slot() == b.get_slot() && a.get_day_of_year() == b.get_day_of_year() &&
           a.get_year() == b.get_year();
}

bool is_offered_by_human_club(const CONTRACT_OFFER *offer)
{
    // An offer without an employer counts as not coming from a human club.
    const TEAM_CONTAINER *club = offer->get_contract()->get_employer();
    return club && club->is_human_managed(true);
}

ACTUAL_PERSON *person_at(int32_t index)
{
    const DATABASE *database = get_database();
    DATABASE_TABLE *persons = database ? database->get_table(table_ids::persons) : nullptr;
    // The -1 that marks a decision as no one's ends here, as does an index beyond the table.
    if (!persons || index < 0 || index >= persons->get_count())
        return nullptr;
    return dynamic_cast<ACTUAL_PERSON *>(persons->get_record(index));
}

} // namespace

bool compare_contract_decision_dates(const CONTRACT_DECISION_DATE *a, const CONTRACT_DECISION_DATE *b)
{
    return a->due.get_value() < b->due.get_value();
}

int32_t CONTRACT_MANAGER::get_decision_key(const QV_DATE &due)
{
    // The year sits in the lowest digits, so keys serve for comparing whether two are equal, not
    // for ordering. Year 2001, day 100 and time code 1430 give 2001 + 300000 + 8580000 = 8882001.
    return int32_t(due.get_year()) + 3000 * due.get_day_of_year() + 6000 * due.get_time_code();
}

bool CONTRACT_MANAGER::is_acceptable_rating(int32_t value, int32_t demanded_wage)
{
    // The looser of two limits decides. At a demanded wage of 1000 a value down to -500 passes; at
    // 300 half the wage would be -150, so -200 applies.
    return value >= -(demanded_wage * 0.5) || value >= -200;
}

void CONTRACT_MANAGER::receive_process_event(int32_t kind, MESSAGE *message)
{
    if (kind != process_events::clock_tick || !message)
        return;
    int16_t time_code = 0;
    if (!message->read_short(time_code))
        return;
    const DATABASE *database = get_database();
    const QV_DATE now = database ? database->get_current_date() : QV_DATE();
    // The first tick of the day clears the past entries and resets next_decision before the loop
    // below uses it.
    if (time_code == 0)
        start_new_day(now);
    // The position is kept between ticks, so a tick goes on where the last one stopped. Stopping
    // at the first later decision relies on today's entries being in order of their due time.
    while (next_decision < decisions.get_count()) {
        // A copy is handed on, so the handling does not depend on the array keeping this entry.
        const CONTRACT_DECISION_DATE decision = *decisions.get(next_decision);
        if (same_slot(decision.due, now))
            process_contract_decision(decision);
        else if (decision.due.get_value() > now.get_value())
            break;
        // A decision of an earlier slot was filed after its time: it waits for the next
        // day's clearing.
        ++next_decision;
    }
    // The decisions of this tick are settled before the daily pass runs.
    if (time_code == daily_pass_time)
        run_daily_pass();
}

void CONTRACT_MANAGER::start_new_day(const QV_DATE &now)
{
    // Sorting first gathers the past entries at the front, where one range can remove them. It
    // also places the decisions that were filed for a later day without a sort.
    sort_decisions();
    int32_t first = 0;
    while (first < decisions.get_count() && decisions.get(first)->due.get_value() < now.get_value())
        ++first;
    if (first > 0)
        decisions.remove_range(0, first - 1, true);
    // The removal shifts the indexes, so the old position would skip live entries.
    next_decision = 0;
}

void CONTRACT_MANAGER::schedule_contract_decision(PERSON *person)
{
    ACTUAL_PERSON *actual = PERSON::as_actual_person(person);
    const DATABASE *database = get_database();
    if (!actual || !database)
        return;
    const QV_DATE now = database->get_current_date();
    const QV_SHORT_DATE today(now.get_day_of_year(), now.get_year());
    // Thirty days is the furthest target, and open transfer offers can only bring it nearer.
    // Without any, the longest delay below applies.
    QV_SHORT_DATE target = today.add_days(30);
    bool first_option = false;
    bool draft = false;
    int32_t count = 0;
    const TRANSFER_MANAGER *market = get_transfer_manager();
    const PERSON::OFFER_LIST *numbers = actual->get_transfer_offer_list();
    for (int32_t i = 0; market && numbers && i < numbers->get_count(); ++i) {
        const TRANSFER_OFFER *offer = market->get_transfer_offer(numbers->get(i));
        if (!offer || offer->is_closed())
            continue;
        ++count;
        if (offer->get_kind() == offer_kinds::draft) {
            // A draft pick signs at once.
            target = today;
            draft = true;
            // Later offers are not looked at, so count holds only the open ones up to and
            // including the draft.
            break;
        }
        if (offer->get_transfer_date().is_before(target))
            target = offer->get_transfer_date();
        if (offer->get_kind() == offer_kinds::first_option)
            first_option = true;
    }
    const int32_t days = target.get_days_since(today);
    // The time code is hours and minutes in one number: 1430 leaves (20 - 14) * 60 - 30 = 330
    // minutes. After 20:00 the result is negative and falls under the shortest delay.
    const int32_t time_code = now.get_time_code();
    // The minutes until 20:00, when a deal due today must be settled.
    const int32_t minutes_left = (20 - time_code / 100) * 60 - time_code % 100;
    // The delay is in minutes and the order of the tests matters: a target due today with at most
    // 120 minutes left gets 15 whatever the offers are. Due today with 200 left gives 30, and with
    // 330 left 60 plus a draw. A lone first option or a draft found first gets 15 even when its
    // date is far off.
    int32_t delay = 0;
    if (days < 1 && minutes_left < 121)
        delay = 15;
    else if ((first_option || draft) && count == 1)
        delay = 15;
    else if (days < 1)
        delay = minutes_left < 301 ? 30 : 60 + contract_support::draw(90, person, delay_draw);
    else if (days < 2)
        delay = 120 + contract_support::draw(120, person, delay_draw);
    else if (days < 4)
        delay = 360 + contract_support::draw(2190, person, delay_draw);
    else if (days < 7)
        delay = 1095 + contract_support::draw(2190, person, delay_draw);
    else
        delay = 1095 + contract_support::draw(3285, person, delay_draw);

    auto *decision = new CONTRACT_DECISION_DATE;
    decision->person = actual->get_index();
    decision->due = now;
    decision->due.add_minutes(delay);
    // The key ties the person to this one decision: process_contract_decision ignores an entry
    // whose key differs from his.
    actual->decision_key = get_decision_key(decision->due);
    // His older decisions still waiting fall due without effect. They are marked as no
    // one's: the key is not kept with him in a saved game, and a game loaded before they
    // fall due must find his live decision alone among his entries.
    for (int32_t i = 0; i < decisions.get_count(); ++i) {
        CONTRACT_DECISION_DATE *older = decisions.get(i);
        // An older entry with the same key is left alone. Whichever comes up first clears the key,
        // so the other then does nothing.
        if (older && older->person == decision->person && get_decision_key(older->due) != actual->decision_key)
            older->person = -1;
    }
    decisions.add(decision);
    const bool due_today =
        decision->due.get_day_of_year() == now.get_day_of_year() && decision->due.get_year() == now.get_year();
    // Today's ticks walk the list in order, so a decision due today must be put in its place now.
    // Later ones wait for the sort in start_new_day.
    if (due_today)
        sort_decisions();
}

void CONTRACT_MANAGER::sort_decisions()
{
    // The array's sort is stable, so decisions due together keep the order they were filed in.
    decisions.sort([](const void *a, const void *b) {
        // The array holds pointers and the sort passes the address of each element, hence the
        // double indirection.
        const CONTRACT_DECISION_DATE *left = *static_cast<CONTRACT_DECISION_DATE *const *>(a);
        const CONTRACT_DECISION_DATE *right = *static_cast<CONTRACT_DECISION_DATE *const *>(b);
        // Comparing both ways yields 0 for equal dates, which a single test could not tell from
        // greater.
        return compare_contract_decision_dates(left, right) ? -1 : compare_contract_decision_dates(right, left) ? 1 : 0;
    });
}

int32_t CONTRACT_MANAGER::rate_contract_offer(ACTUAL_PERSON *person, CONTRACT_OFFER *offer, int32_t &demanded_wage)
{
    const CONTRACT *offered = offer->get_contract();
    const TRANSFER_MANAGER *market = get_transfer_manager();
    const TRANSFER_OFFER *transfer = market && offer->get_transfer_offer_number() >= 0
                                         ? market->get_transfer_offer(offer->get_transfer_offer_number())
                                         : nullptr;
    // A plain offer has no transfer behind it and passes -1 as its fee.
    const int32_t fee = transfer ? transfer->get_fee_for_news(nullptr) : -1;
    // A deal still being talked over asks less of the terms than a plain offer.
    const uint8_t circumstance = !transfer || (transfer->get_rounds() == 0 && transfer->get_unsuitable()) ? 1 : 3;
    // This is the contract the person would ask for himself; the offered one is then valued
    // against it. An employer that is not a club goes in as null.
    FULL_CONTRACT wanted;
    wanted.setup_terms(person, dynamic_cast<CLUB *>(offered->get_employer()), circumstance, fee,
                       offered->get_job());
    // The caller needs this wage for is_acceptable_rating, whose tolerance grows with it.
    demanded_wage = wanted.weekly_wage;
    uint32_t complaints = 0;
    int32_t detail = 0;
    const int32_t value = wanted.value_offer(person, offered, complaints, detail);
    // The top bit is dropped so that the stored complaints are never negative.
    offer->negotiation_a = int32_t(complaints & 0x7FFFFFFF);
    return value;
}

void CONTRACT_MANAGER::process_contract_decision(const CONTRACT_DECISION_DATE &decision)
{
    ACTUAL_PERSON *person = person_at(decision.person);
    // This stops decisions replaced by a newer one and those of a person who has already decided.
    if (!person || get_decision_key(decision.due) != person->decision_key)
        return;
    // The key is cleared before anything else, so a second entry for the same time cannot decide
    // again.
    person->decision_key = 0;
    if (person->get_contract_offer_count() == 0)
        return;
    ++market_counters.contract_decisions;
    ACTUAL_PLAYER *player = PERSON::as_actual_player(person);
    TRANSFER_MANAGER *market = get_transfer_manager();

    // The first list holds the offers that get an answer at the end, the second those whose state
    // still has to be settled or that may win.
    OFFER_LIST all;
    OFFER_LIST running;
    bool acceptable = false;
    for (int32_t i = 0; i < person->get_contract_offer_count(); ++i) {
        CONTRACT_OFFER *offer = person->get_contract_offer(i);
        CONTRACT *contract = offer ? offer->get_contract() : nullptr;
        if (!contract)
            continue;
        offer->negotiation_a = offer->negotiation_b = offer->negotiation_c = 0;
        const TRANSFER_OFFER *transfer = market && offer->get_transfer_offer_number() >= 0
                                             ? market->get_transfer_offer(offer->get_transfer_offer_number())
                                             : nullptr;
        // Offers of a closed deal and those set aside enter neither list, so their state stays as
        // it is.
        if ((transfer && transfer->is_closed()) || offer->get_state() == contract_offer_states::set_aside)
            continue;
        all.add(offer);
        auto *club = dynamic_cast<CLUB *>(contract->get_employer());
        if (is_loan_offer(contract)) {
            // Anyone who is not a player gets a fit of 0, which passes. A fit of exactly -2000
            // passes here as well, but choose_best_offer then turns it down.
            const int32_t fit = player ? player->get_squad_fit(club, false, contract->get_squad_status()) : 0;
            offer->work_value = 0;
            if (fit < refusal_fit)
                offer->set_state(contract_offer_states::rejected);
            else
                running.add(offer);
        } else if (offer->get_state() == contract_offer_states::accepted) {
            // An offer he has accepted before is not rated again; choose_best_offer returns it
            // ahead of the others.
            running.add(offer);
        } else {
            int32_t demanded_wage = 0;
            offer->work_value = rate_contract_offer(person, offer, demanded_wage);
            // A human club's offer is not rejected on its rating at this point, however poor. The
            // rating still counts in the choice.
            if (is_offered_by_human_club(offer)) {
                offer->set_state(contract_offer_states::waiting_for_human);
                acceptable = true;
                running.add(offer);
            } else if (is_acceptable_rating(offer->work_value, demanded_wage)) {
                acceptable = true;
                running.add(offer);
            } else {
                // Even when it stays out of the running list, the offer is in the full one, so its
                // club is still answered below.
                offer->set_state(contract_offer_states::rejected);
                // Behind an acceptable offer it is still answered, though it cannot win.
                if (acceptable)
                    running.add(offer);
            }
        }
    }

    CONTRACT_OFFER *chosen = choose_best_offer(person, running);
    if (chosen)
        chosen->set_state(contract_offer_states::accepted);
    for (int32_t i = 0; i < running.get_count(); ++i) {
        CONTRACT_OFFER *offer = running.get(i);
        const uint8_t state = offer->get_state();
        if (state == contract_offer_states::accepted || state == contract_offer_states::rejected)
            continue;
        // Once one offer is chosen the others are rejected. If none is, those of human clubs stay
        // waiting and the rest are rejected.
        offer->set_state(!chosen && is_offered_by_human_club(offer) ? contract_offer_states::waiting_for_human
                                                                     : contract_offer_states::rejected);
    }
    // Without the transfer manager the new states stand, but no rejection or acceptance is passed
    // on.
    if (!market)
        return;
    for (int32_t i = 0; i < all.get_count(); ++i) {
        CONTRACT_OFFER *offer = all.get(i);
        if (!offer || !offer->get_contract())
            continue;
        int32_t code = 0;
        // An offer left waiting must also pass the transfer manager's judgement. If it fails, the
        // code set there goes along with the rejection.
        if (offer->get_state() == contract_offer_states::waiting_for_human &&
            !market->judge_transfer_contract(person, offer, code))
            offer->set_state(contract_offer_states::rejected);
        if (offer->get_state() == contract_offer_states::rejected) {
            market->person_rejects_contract(person, offer, chosen, all, code);
            // The rejection may have taken the offer from his list.
            all.set(nullptr, i, false);
        }
    }
    // The acceptance comes after the rejections, so the list handed over has null in the places of
    // the rejected offers.
    if (chosen)
        market->person_accepts_contract(person, chosen, all);
}

CONTRACT_OFFER *CONTRACT_MANAGER::choose_best_offer(ACTUAL_PERSON *person, const OFFER_LIST &running) const
{
    ACTUAL_PLAYER *player = PERSON::as_actual_player(person);
    ACTUAL_NON_PLAYER *staff = PERSON::as_actual_non_player(person);
    CONTRACT_OFFER *best = nullptr;
    int64_t best_score = 0;
    for (int32_t i = 0; i < running.get_count(); ++i) {
        CONTRACT_OFFER *offer = running.get(i);
        // The first accepted offer in the list ends the search, whatever the scores before or
        // after it.
        if (offer->get_state() == contract_offer_states::accepted)
            return offer;
        if (offer->get_state() == contract_offer_states::rejected)
            continue;
        const CONTRACT *contract = offer->get_contract();
        auto *club = dynamic_cast<CLUB *>(contract->get_employer());
        const uint8_t job = contract->get_job();
        const bool loan = is_loan_offer(contract);
        double score = 0;
        if ((job & job_codes::player) != 0 && player) {
            const int32_t fit = player->get_squad_fit(club, !loan, contract->get_squad_status());
            if (fit <= refusal_fit)
                continue;
            if (loan) {
                // A poor fit weighs four times as much as a good one. At a wage of 2000 a fit of
                // 1000 gives 2000 * 2500 * 0.0001 = 500, while -1500 gives -200. A fit of -1000 or
                // less therefore cannot win a loan.
                const double x = fit > 0 ? fit * 0.5 : fit * 2.0;
                const CONTRACT *own = player->get_main_contract();
                // His present wage sets the scale, since the loan's own terms are not judged.
                // Without a contract the halved or doubled fit stands in, at least 100.
                const double wage = own ? double(own->weekly_wage) : std::max(x, 100.0);
                score = wage * (x + 2000) * 0.0001;
            } else {
                // A wage of 5000, a fit of 1000 and terms rated -300 give 5000 * 3000 * 0.0001 -
                // 300 = 1200. Terms below his demands can thus be outweighed by wage and fit.
                score = double(contract->weekly_wage) * (double(fit) + 2000) * 0.0001 + offer->work_value;
            }
        } else if ((job & ~job_codes::player) != 0 && staff) {
            // The facts of his present post are not established here, as in the club's own
            // search for him: taken as 1 they would count twice against every man in a post.
            const int32_t interest = staff->get_interest_in_club(club, job, staff_interest_facts::not_established,
                                                                 staff_interest_facts::not_established);
            // The interest is held to the same limit as a player's fit; below it the wage would
            // count against the offer.
            if (interest <= refusal_fit)
                continue;
            score = double(contract->weekly_wage) * (double(interest) + 2000) * 0.0001 + offer->work_value;
        } else {
            // A job that suits him neither as player nor as staff is judged on the rating of its
            // terms alone.
            score = offer->work_value;
        }
        // The limits keep the conversion to 64 bits defined. Cutting off the fraction means a
        // score below 1 becomes 0 and cannot win.
        const int64_t whole = int64_t(std::trunc(std::clamp(score, -1e15, 1e15)));
        // Only a better score wins: the earlier of equal offers stays, and a best offer
        // must be worth something to him.
        if (whole > best_score) {
            best_score = whole;
            best = offer;
        }
    }
    return best;
}

CONTRACT_OFFER *CONTRACT_MANAGER::find_contract_offer(PERSON *person, const TEAM_CONTAINER *club) const
{
    const ACTUAL_PERSON *actual = PERSON::as_actual_person(person);
    for (int32_t i = 0; actual && i < actual->get_contract_offer_count(); ++i) {
        CONTRACT_OFFER *offer = actual->get_contract_offer(i);
        // The first offer from this club is returned whatever its state, so a rejected one still
        // in his list is found too.
        if (offer && offer->get_contract() && offer->get_contract()->get_employer() == club)
            return offer;
    }
    return nullptr;
}

bool CONTRACT_MANAGER::has_accepted_contract_offer(PERSON *person) const
{
    const ACTUAL_PERSON *actual = PERSON::as_actual_person(person);
    // A person who is no ACTUAL_PERSON skips the loop, and the answer is false.
    for (int32_t i = 0; actual && i < actual->get_contract_offer_count(); ++i) {
        const CONTRACT_OFFER *offer = actual->get_contract_offer(i);
        if (offer && offer->get_contract() && offer->get_state() == contract_offer_states::accepted)
            return true;
    }
    return false;
}

void CONTRACT_MANAGER::restore_decision_keys() const
{
    // The person's keys are not kept with him. Of several entries of his, the one due
    // last is taken as the live one: he still decides, at the latest of his dates.
    std::unordered_map<int32_t, uint32_t> latest;
    for (int32_t i = 0; i < decisions.get_count(); ++i) {
        const CONTRACT_DECISION_DATE *decision = decisions.get(i);
        // The persons table must be loaded before this runs, because an entry whose person is not
        // found is passed over. Entries marked -1 drop out the same way.
        ACTUAL_PERSON *person = person_at(decision->person);
        if (!person)
            continue;
        const auto found = latest.find(decision->person);
        // The entries need not be sorted, as the latest date seen so far is kept for each person.
        // Equal dates pass the test and write the key again.
        if (found != latest.end() && found->second > decision->due.get_value())
            continue;
        latest[decision->person] = decision->due.get_value();
        // Once the loop ends, his earlier entries no longer match this key, so they fall due
        // without effect.
        person->decision_key = get_decision_key(decision->due);
    }
}
