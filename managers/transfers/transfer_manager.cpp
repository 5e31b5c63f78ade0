#include "managers/transfers/transfer_manager.h"

#include "competitions/rule_group.h"
#include "competitions/rule_group_settings.h"
#include "competitions/transfer_rules.h"
#include "database/clubs/nation.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/contract.h"
#include "database/persons/person.h"
#include "database/persons/player.h"
#include "foundation/error_reporter.h"
#include "foundation/message.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace {

// Where a permit of the person index stands in the ordered list, or would be put.
int32_t position_of(const ARRAY<WORK_PERMIT *, int32_t> &list, int32_t person_index)
{
    int32_t low = 0;
    int32_t high = list.get_count();
    while (low < high) {
        const int32_t middle = low + (high - low) / 2;
        if (list.get(middle)->person_index < person_index)
            low = middle + 1;
        else
            high = middle;
    }
    return low;
}

// The due order of today's offers: empty entries first, then by due year, day and
// quarter-hour, earliest first. Offers due at the same moment go by number and serial, so
// the order is the same on every run and after a load.
bool comes_before(const TRANSFER_OFFER *a, const TRANSFER_OFFER *b)
{
    if (!a || !b)
        return !a && b;
    const QV_DATE &x = a->get_due_date();
    const QV_DATE &y = b->get_due_date();
    if (x.get_year() != y.get_year())
        return x.get_year() < y.get_year();
    if (x.get_day_of_year() != y.get_day_of_year())
        return x.get_day_of_year() < y.get_day_of_year();
    if (x.get_slot() != y.get_slot())
        return int8_t(x.get_slot()) < int8_t(y.get_slot());
    if (a->get_offer_id() != b->get_offer_id())
        return a->get_offer_id() < b->get_offer_id();
    return a->get_serial() < b->get_serial();
}

bool same_day(const QV_SHORT_DATE &a, const QV_SHORT_DATE &b)
{
    return a.get_year() == b.get_year() && a.get_day_of_year() == b.get_day_of_year();
}

// Due strictly before the clock's day and quarter-hour: an offer due at slot q of today is
// taken at the first tick after it.
bool is_due(const QV_DATE &due, const QV_DATE &now)
{
    if (due.get_year() != now.get_year())
        return due.get_year() < now.get_year();
    if (due.get_day_of_year() != now.get_day_of_year())
        return due.get_day_of_year() < now.get_day_of_year();
    return int8_t(due.get_slot()) < int8_t(now.get_slot());
}

constexpr uint16_t removal_year = 1900;

} // namespace

TRANSFER_MANAGER::TRANSFER_MANAGER() : PROCESS(process_ids::transfer_manager) {}

TRANSFER_MANAGER::~TRANSFER_MANAGER()
{
    delete default_rules;
}

void TRANSFER_MANAGER::setup()
{
    if (const DATABASE *database = get_database())
        last_day = database->get_current_date();
    ring_position = 0;
    delete default_rules;
    default_rules = new TRANSFER_RULES;
    default_rules->setup_default();
}

void TRANSFER_MANAGER::clear()
{
    delete default_rules;
    default_rules = nullptr;
    clear_transfer_data();
}

void TRANSFER_MANAGER::clear_saved_lists()
{
    payment_notes.clear();
    offers.clear(true, true);
    negotiation_offers.clear(true, true);
    past_transfers.clear(true, true);
    future_transfers.clear(true, true);
    work_permit_decisions.clear(true, true);
    todays_offers.clear(false, true);
    for (OFFER_RING_SLOT &slot : pending_offer_ring)
        slot.clear();
    current_drafts.clear(true, true);
    work_permits.clear(true, true);
    instalments.clear();
    history_queries.clear(true, true);
}

void TRANSFER_MANAGER::clear_transfer_data()
{
    clear_saved_lists();
    deadline_days.clear(true, true);
}

TRANSFER_OFFER *TRANSFER_MANAGER::get_transfer_offer(int32_t number) const
{
    return number >= 0 && number < offers.get_count() ? offers.get(number) : nullptr;
}

TRANSFER_OFFER *TRANSFER_MANAGER::get_negotiation_offer(int32_t slot) const
{
    return slot >= 0 && slot < negotiation_offers.get_count() ? negotiation_offers.get(slot) : nullptr;
}

RANDOM &TRANSFER_MANAGER::get_random()
{
    if (!random_fresh) {
        random = RANDOM();
        random_fresh = true;
    }
    return random;
}

// ---- the ring

void TRANSFER_MANAGER::schedule_offer(TRANSFER_OFFER *offer, const QV_DATE &due)
{
    if (!offer || offer->get_offer_id() < 0)
        return;
    offer->set_due_date(due);
    // The day's slot: one current on the due day, or slot 0 for a day further back than
    // the ring reaches. An offer due beyond the ring is collected early, passed over as not
    // yet due, and collected again each time its slot comes round.
    int32_t slot = due.get_days_since(last_day) + ring_position;
    if (slot >= ring_size)
        slot %= ring_size;
    else if (slot < 0)
        slot = 0;
    // A slot keeps each number once: a second copy would only be passed over as the offer
    // processed last, and copies would pile up over the seasons.
    const int32_t number = offer->get_offer_id();
    OFFER_RING_SLOT &list = pending_offer_ring[slot];
    bool filed = false;
    for (const OFFER_RING_SLOT::NODE *node = list.first; node && !filed; node = node->next)
        filed = *node->value == number;
    if (!filed) {
        int32_t value = number;
        linked_list_append(list, &value, true);
    }
    if (slot == ring_position) {
        todays_offers.add(offer);
        // An offer rescheduled while it is processed leaves its own entry where it is:
        // sorted back with the rest, it would put a waiting offer in the place the pass is
        // about to step past.
        const int32_t from = processing_offer >= 0 ? processing_offer + 1 : std::max(next_todays_offer, 0);
        sort_todays_offers(from);
    }
}

void TRANSFER_MANAGER::schedule_offer_in_days(TRANSFER_OFFER *offer, int32_t days, int32_t minutes)
{
    const DATABASE *database = get_database();
    if (!database)
        return;
    QV_DATE due = database->get_current_date().add_days(static_cast<int8_t>(days));
    due.add_minutes(minutes);
    schedule_offer(offer, due);
}

void TRANSFER_MANAGER::sort_todays_offers(int32_t from)
{
    const int32_t count = todays_offers.get_count();
    if (from < 0 || count - from < 2)
        return;
    std::vector<TRANSFER_OFFER *> stretch;
    stretch.reserve(static_cast<size_t>(count - from));
    for (int32_t i = from; i < count; ++i)
        stretch.push_back(todays_offers.get(i));
    std::stable_sort(stretch.begin(), stretch.end(), comes_before);
    for (int32_t i = from; i < count; ++i)
        *todays_offers.get_element_address(i) = stretch[static_cast<size_t>(i - from)];
}

void TRANSFER_MANAGER::start_new_day(const QV_SHORT_DATE &today)
{
    // The notes are kept a day longer than the day they were made on, so a reader that
    // looks once a day misses none.
    const QV_SHORT_DATE yesterday = today.subtract_days(1);
    std::erase_if(payment_notes, [&](const TRANSFER_PAYMENT_NOTE &note) { return note.date.is_before(yesterday); });
    // An offer due in the day's last quarter-hour has no later tick that day: it goes on
    // to the new day rather than wait sixty days for its slot to come round.
    std::vector<TRANSFER_OFFER *> left_over;
    for (int32_t i = std::max(next_todays_offer, 0); i < todays_offers.get_count(); ++i) {
        TRANSFER_OFFER *offer = todays_offers.get(i);
        const QV_DATE &due = offer ? offer->get_due_date() : QV_DATE();
        const bool undated = due.get_year() == removal_year && due.get_day_of_year() == 0;
        if (offer && !undated && due.is_before(today) &&
            std::find(left_over.begin(), left_over.end(), offer) == left_over.end())
            left_over.push_back(offer);
    }
    ring_position = static_cast<uint8_t>((ring_position + 1) % ring_size);
    last_day = today;
    todays_offers.clear(false, true);
    // The slot's numbers stay where they are: the slot comes round again in sixty days.
    for (const OFFER_RING_SLOT::NODE *node = pending_offer_ring[ring_position].first; node; node = node->next)
        if (TRANSFER_OFFER *offer = get_transfer_offer(*node->value))
            todays_offers.add(offer);
    for (TRANSFER_OFFER *offer : left_over) {
        bool collected = false;
        for (int32_t i = 0; i < todays_offers.get_count() && !collected; ++i)
            collected = todays_offers.get(i) == offer;
        if (!collected)
            todays_offers.add(offer);
    }
    sort_todays_offers(0);
    next_todays_offer = 0;
}

void TRANSFER_MANAGER::process_due_offers(const QV_DATE &now)
{
    if (next_todays_offer < 0)
        next_todays_offer = 0;
    const TRANSFER_OFFER *last = nullptr;
    while (next_todays_offer < todays_offers.get_count()) {
        TRANSFER_OFFER *offer = todays_offers.get(next_todays_offer);
        const bool undated = offer && offer->get_due_date().get_year() == removal_year &&
                             offer->get_due_date().get_day_of_year() == 0;
        if (offer && offer != last && !undated) {
            // The list is in due order, so the first offer not yet due ends the pass; the
            // next tick looks at it again.
            if (!is_due(offer->get_due_date(), now))
                return;
            processing_offer = next_todays_offer;
            process_due_offer(offer);
            processing_offer = -1;
            // The saved form of today's offers relies on the first entry being emptied
            // after each offer processed, whichever entry that was.
            if (todays_offers.get_count() > 0)
                *todays_offers.get_element_address(0) = nullptr;
            last = offer;
        }
        ++next_todays_offer;
    }
}

// ---- the clock

void TRANSFER_MANAGER::receive_process_event(int32_t kind, MESSAGE *message)
{
    DATABASE *database = get_database();
    if (!database || !message)
        return;
    if (kind == process_events::person_removed) {
        PERSON *person = nullptr;
        if (database->read_person_reference(person, *message) && person)
            remove_person_from_market(person);
        return;
    }
    if (kind != process_events::clock_tick)
        return;
    int16_t time_code = 0;
    if (!message->read_short(time_code))
        return;
    random_fresh = false;
    const QV_DATE now = database->get_current_date();

    if (time_code == 0 && !same_day(now, last_day))
        start_new_day(now);
    process_due_offers(now);
    process_work_permit_decisions(time_code, now);
    if (time_code == 900) {
        complete_future_transfers();
        process_draft_days();
        if (now.get_day_of_month() == 1)
            pay_instalments();
    } else if (current_drafts.get_count() > 0) {
        finish_drafts();
    }
    if (time_code == 600)
        process_deadlines(nullptr);
    if (time_code == 0 && now.get_day_of_year() == 0)
        close_transfer_year();
}

void TRANSFER_MANAGER::process_work_permit_decisions(int16_t time_code, const QV_DATE &now)
{
    int32_t marked = 0;
    for (int32_t i = work_permit_decisions.get_count() - 1; i >= 0; --i) {
        WORK_PERMIT_DECISION_DATE *decision =
            i < work_permit_decisions.get_count() ? work_permit_decisions.get(i) : nullptr;
        if (!decision)
            continue;
        const QV_SHORT_DATE day(decision->day, decision->year);
        const bool due = decision->time_code == time_code && same_day(day, now);
        // A decision whose moment went by without its tick would wait for ever, its offer
        // with it: it is taken now.
        const bool missed = !due && (day.is_before(now) || (same_day(day, now) && decision->time_code < time_code));
        if (!due && !missed)
            continue;
        if (missed)
            report_error(true,
                         "TRANSFER_MANAGER::receive_process_event() - A work permit decision is taken after its "
                         "time has passed.",
                         0);
        decide_work_permit(decision);
        decision->year = removal_year;
        ++marked;
    }
    for (; marked > 0; --marked) {
        int32_t i = work_permit_decisions.get_count() - 1;
        while (i >= 0 && (!work_permit_decisions.get(i) || work_permit_decisions.get(i)->year != removal_year))
            --i;
        if (i < 0)
            break;
        work_permit_decisions.remove(i, true, true);
    }
}

void TRANSFER_MANAGER::pay_instalments()
{
    const DATABASE *database = get_database();
    const DATABASE_TABLE *persons = database ? database->get_table(table_ids::persons) : nullptr;
    LINKED_LIST_NODE<PENDING_INSTALLMENT> *node = instalments.first;
    while (node) {
        LINKED_LIST_NODE<PENDING_INSTALLMENT> *next = node->next;
        PENDING_INSTALLMENT &entry = *node->value;
        PERSON *person = entry.person_index == -1 || !persons
                             ? nullptr
                             : dynamic_cast<PERSON *>(persons->get_record(entry.person_index));
        pay_transfer_money(entry.amount, entry.payer, entry.payee, person, instalment_payment, nullptr,
                           entry.months_left == 1, false);
        // Counted as a signed number, so an entry that came with no months left is paid
        // once and goes rather than running on for 255 more.
        const int32_t left = int32_t(entry.months_left) - 1;
        entry.months_left = static_cast<uint8_t>(std::max(left, 0));
        if (left < 1)
            linked_list_remove(instalments, entry);
        node = next;
    }
}

void TRANSFER_MANAGER::finish_drafts()
{
    for (int32_t i = 0; i < current_drafts.get_count(); ++i)
        finish_draft(current_drafts.get(i));
    current_drafts.clear(true, true);
}

// ---- persons leaving the world

void TRANSFER_MANAGER::remove_person_from_market(PERSON *person)
{
    remove_work_permit(person);
    // His decisions would be taken later on a person no longer in the world.
    for (int32_t i = work_permit_decisions.get_count() - 1; i >= 0; --i) {
        const WORK_PERMIT_DECISION_DATE *decision = work_permit_decisions.get(i);
        if (decision && decision->person == person)
            work_permit_decisions.remove(i, true, true);
    }
}

int32_t TRANSFER_MANAGER::find_work_permit(const PERSON *person) const
{
    if (!person || !(person->get_flags() & person_flags::holds_work_permit))
        return -1;
    const int32_t at = position_of(work_permits, person->get_index());
    return at < work_permits.get_count() && work_permits.get(at)->person_index == person->get_index() ? at : -1;
}

void TRANSFER_MANAGER::add_work_permit(WORK_PERMIT *permit, PERSON *holder)
{
    if (!permit)
        return;
    // After any permit of the same index, so that permits made in order keep it.
    int32_t at = position_of(work_permits, permit->person_index);
    while (at < work_permits.get_count() && work_permits.get(at)->person_index == permit->person_index)
        ++at;
    work_permits.insert(permit, at);
    if (holder)
        holder->set_flags(holder->get_flags() | person_flags::holds_work_permit);
}

void TRANSFER_MANAGER::remove_work_permit(PERSON *person)
{
    const int32_t at = find_work_permit(person);
    if (at >= 0)
        work_permits.remove(at, true, true);
    if (person)
        person->set_flags(person->get_flags() & ~person_flags::holds_work_permit);
}

// ---- work permits and rules

bool TRANSFER_MANAGER::needs_work_permit(const PERSON *person, const TEAM_BASE *side) const
{
    const TRANSFER_RULES *rules = get_rules_for_team(side);
    return rules && rules->needs_work_permit(person);
}

uint8_t TRANSFER_MANAGER::meets_work_permit_test(const PERSON *person, const TEAM_BASE *side, uint8_t test) const
{
    const TRANSFER_RULES *rules = get_rules_for_team(side);
    return rules && rules->meets_work_permit_rule(person, test) ? 1 : 0;
}

bool TRANSFER_MANAGER::get_work_permit_decision_date(const TEAM_BASE *side, WORK_PERMIT_APPLICATION &out,
                                                     uint8_t test) const
{
    const TRANSFER_RULES *rules = get_rules_for_team(side);
    return rules && rules->set_work_permit_decision(out, test);
}

void TRANSFER_MANAGER::remove_finished_transfer_info(const NATION *nation)
{
    DATABASE *database = get_database();
    const DATABASE_TABLE *clubs = database && nation ? database->get_table(table_ids::clubs) : nullptr;
    // Only the clubs of the nation whose season starts: each nation's season starts on its
    // own day, and a count of the season's loans kept by every club would start again at
    // every other association's start, twice or more within one season of its own.
    for (int32_t i = 0; clubs && i < clubs->get_count(); ++i)
        if (auto *club = dynamic_cast<CLUB *>(clubs->get_record(i)); club && club->get_nation() == nation)
            club->reset_season_transfer_infos();
}

TRANSFER_MANAGER *get_transfer_manager()
{
    return dynamic_cast<TRANSFER_MANAGER *>(PROCESS_TABLE::find_process(process_ids::transfer_manager));
}
