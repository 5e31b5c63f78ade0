// The transfer calendar and the new game: the window and draft days of every rule set, the
// news of windows opening and closing with the offers a deadline cancels, and the starting
// loans and permits a new game begins with.

#include "managers/transfers/transfer_manager.h"

#include "competitions/calendar_year.h"
#include "competitions/rule_group.h"
#include "competitions/rule_group_settings.h"
#include "competitions/transfer_rules.h"
#include "database/clubs/nation.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/actual_person.h"
#include "database/persons/actual_persons.h"
#include "database/persons/contract.h"
#include "database/persons/job.h"
#include "database/persons/person.h"
#include "database/persons/relationship.h"
#include "database/persons/starting_records.h"
#include "game/game.h"
#include "managers/training/training_manager.h"
#include "news/kinds/transfer_hold_up_news.h"
#include "news/kinds/transfer_rejection_news.h"
#include "news/news.h"

#include <algorithm>
#include <vector>

namespace {

// How far ahead the calendar reaches.
constexpr int16_t horizon_days = 600;
// The news of a deadline comes a week before it.
constexpr int16_t week_ahead = 7;
// A cancelled offer is looked at once more, and removed, ten days later.
constexpr int32_t cancelled_offer_days = 10;
// The level bound of a window that names none.
constexpr uint8_t no_level = 255;
// Starting loans that begin after this day wait for a game that starts after it.
const QV_SHORT_DATE latest_early_loan(212, 2002);
// A further nationality earned by years at the club.
constexpr uint8_t earned_nationality_kind = 9;
constexpr int8_t earned_nationality_level = 15;
constexpr int32_t years_for_nationality = 5;

bool same_day(const QV_SHORT_DATE &a, const QV_SHORT_DATE &b)
{
    return a.get_year() == b.get_year() && a.get_day_of_year() == b.get_day_of_year();
}

bool earlier(const QV_SHORT_DATE &a, const QV_SHORT_DATE &b)
{
    if (a.get_year() != b.get_year())
        return a.get_year() < b.get_year();
    return a.get_day_of_year() < b.get_day_of_year();
}

// The calendar's order: by date, empty entries last. Entries of one day go by nation, kind
// and place, so that the order never depends on which places a rebuild reused.
int32_t owner_key(const TRANSFER_DEADLINE_DAY &day)
{
    const NATION *nation = day.rules_owner ? day.rules_owner->get_nation() : nullptr;
    return nation ? nation->get_unique_id() : -1;
}

bool calendar_order(const TRANSFER_DEADLINE_DAY *a, const TRANSFER_DEADLINE_DAY *b)
{
    if (!a || !b)
        return a && !b;
    if (!same_day(a->date, b->date))
        return earlier(a->date, b->date);
    if (owner_key(*a) != owner_key(*b))
        return owner_key(*a) < owner_key(*b);
    if (a->kind != b->kind)
        return a->kind < b->kind;
    return a->index < b->index;
}

int32_t level_bound(uint8_t level)
{
    return level == no_level ? -1 : level;
}

QV_SHORT_DATE today()
{
    const DATABASE *database = get_database();
    return database ? QV_SHORT_DATE(database->get_current_date()) : QV_SHORT_DATE();
}

} // namespace

const TRANSFER_RULES *TRANSFER_MANAGER::get_day_rules(const TRANSFER_DEADLINE_DAY &day) const
{
    if (!day.rules_owner)
        return default_rules;
    const RULE_GROUP_SETTINGS *settings = day.rules_owner->get_settings();
    return settings ? settings->get_transfer_rules() : nullptr;
}

void TRANSFER_MANAGER::update_deadline_days(const TRANSFER_RULES *rules)
{
    if (!rules)
        return;
    lay_out_deadline_days(*rules);
    // The manager's own rules govern every team whose nation has none, yet are never set up
    // for a year: their days are laid out again whenever a rule set's are, so that their
    // deadlines are kept, and their offers stopped, as any other.
    if (rules->get_rule_group() && default_rules && default_rules != rules)
        lay_out_deadline_days(*default_rules);

    std::vector<TRANSFER_DEADLINE_DAY *> days;
    for (int32_t i = 0; i < deadline_days.get_count(); ++i)
        days.push_back(deadline_days.get(i));
    std::stable_sort(days.begin(), days.end(), calendar_order);
    for (int32_t i = 0; i < deadline_days.get_count(); ++i)
        deadline_days.set(days[static_cast<size_t>(i)], i, false);
    while (deadline_days.get_count() > 0 && !deadline_days.get(deadline_days.get_count() - 1))
        deadline_days.remove(deadline_days.get_count() - 1, false, true);
}

void TRANSFER_MANAGER::lay_out_deadline_days(const TRANSFER_RULES &rules)
{
    const RULE_GROUP *owner = rules.get_rule_group();
    const QV_SHORT_DATE now = today();
    const QV_SHORT_DATE end = now.add_days(horizon_days);
    // Yesterday's days stay on the calendar: a deadline's passing is told, and its offers
    // cancelled, on the day after it, which a rebuild on that day must not take away.
    const QV_SHORT_DATE first = now.subtract_days(1);

    int32_t emptied = 0;
    for (int32_t i = 0; i < deadline_days.get_count(); ++i) {
        const TRANSFER_DEADLINE_DAY *day = deadline_days.get(i);
        if (day && day->rules_owner == owner) {
            deadline_days.set(nullptr, i, true);
            ++emptied;
        }
    }
    const auto enter = [&](const QV_SHORT_DATE &date, uint8_t kind, int32_t index) {
        if (earlier(date, first) || !earlier(date, end))
            return;
        auto *day = new TRANSFER_DEADLINE_DAY;
        day->date = date;
        day->kind = kind;
        day->rules_owner = owner;
        day->index = static_cast<uint8_t>(index);
        for (int32_t i = 0; emptied > 0 && i < deadline_days.get_count(); ++i)
            if (!deadline_days.get(i)) {
                deadline_days.set(day, i, false);
                --emptied;
                return;
            }
        if (deadline_days.add(day) < 0)
            delete day;
    };
    for (int32_t year = now.get_year() - 1; year <= now.get_year() + 1; ++year) {
        const QV_SHORT_DATE start = get_calendar_year_start(static_cast<uint16_t>(year));
        for (int32_t i = 0; i < rules.get_window_count(); ++i) {
            const TRANSFER_WINDOW *window = rules.get_window(i);
            if (!window || window->window_kind == window_kinds::close_season)
                continue;
            QV_SHORT_DATE opens, closes;
            window->get_dates(static_cast<uint16_t>(year), opens, closes);
            enter(opens, deadline_day_kinds::window_opens, i);
            enter(closes, deadline_day_kinds::window_closes, i);
        }
        for (int32_t i = 0; i < rules.get_draft_count(); ++i) {
            const TRANSFER_DRAFT_RULE *draft = rules.get_draft(i);
            if (!draft)
                continue;
            enter(start.add_days(draft->first_day), deadline_day_kinds::draft_opens, i);
            enter(start.add_days(draft->second_day), deadline_day_kinds::draft_day, i);
        }
    }
}

// ---- deadlines

void TRANSFER_MANAGER::process_deadlines(const QV_SHORT_DATE *date)
{
    const bool send = date == nullptr;
    const QV_SHORT_DATE day = send ? today() : *date;
    const QV_SHORT_DATE yesterday = day.subtract_days(1);
    NEWS *news = send ? get_news() : nullptr;
    // Every entry of yesterday is looked at before any offer is cancelled; what cancelling
    // does to the calendar cannot change the walk.
    std::vector<TRANSFER_DEADLINE_DAY> passed;
    for (int32_t i = 0; i < deadline_days.get_count(); ++i) {
        const TRANSFER_DEADLINE_DAY *entry = deadline_days.get(i);
        if (entry && same_day(entry->date, yesterday) && entry->kind == deadline_day_kinds::window_closes)
            passed.push_back(*entry);
    }
    for (const TRANSFER_DEADLINE_DAY &entry : passed) {
        const TRANSFER_RULES *rules = get_day_rules(entry);
        const TRANSFER_WINDOW *window = rules ? rules->get_window(entry.index) : nullptr;
        if (!window)
            continue;
        NATION *nation = entry.rules_owner ? entry.rules_owner->get_nation() : nullptr;
        if (news) {
            TRANSFER_DEADLINE_NEWS item;
            item.nation = nation;
            item.window_kind = window->window_kind;
            item.days_ahead = 0;
            item.passed = 1;
            item.deadline = 1;
            news->send_news_to_nation_humans(item, nation, level_bound(window->first_level),
                                             level_bound(window->last_level));
        }
        if (send)
            block_offers_at_deadline(entry, *window);
    }
    send_deadline_news(day, false, send);
    send_deadline_news(day.add_days(week_ahead), true, send);
}

void TRANSFER_MANAGER::send_deadline_news(const QV_SHORT_DATE &day, bool week_ahead_news, bool send)
{
    const GAME *game = get_game();
    NEWS *news = send ? get_news() : nullptr;
    if (!game || !game->is_game_in_progress() || !news)
        return;
    for (int32_t i = 0; i < deadline_days.get_count(); ++i) {
        const TRANSFER_DEADLINE_DAY *entry = deadline_days.get(i);
        if (!entry || !same_day(entry->date, day))
            continue;
        const bool deadline = entry->kind == deadline_day_kinds::window_closes;
        if (!deadline && (entry->kind != deadline_day_kinds::window_opens || week_ahead_news))
            continue;
        const TRANSFER_RULES *rules = get_day_rules(*entry);
        const TRANSFER_WINDOW *window = rules ? rules->get_window(entry->index) : nullptr;
        if (!window)
            continue;
        TRANSFER_DEADLINE_NEWS item;
        item.nation = entry->rules_owner ? entry->rules_owner->get_nation() : nullptr;
        item.window_kind = window->window_kind;
        item.days_ahead = week_ahead_news ? week_ahead : 0;
        item.passed = 0;
        item.deadline = deadline ? 1 : 0;
        news->send_news_to_nation_humans(item, item.nation, level_bound(window->first_level),
                                         level_bound(window->last_level));
    }
}

void TRANSFER_MANAGER::block_offers_at_deadline(const TRANSFER_DEADLINE_DAY &day, const TRANSFER_WINDOW &window)
{
    for (int32_t i = 0; i < offers.get_count(); ++i)
        if (TRANSFER_OFFER *offer = offers.get(i); offer && is_stopped_by_deadline(*offer, day))
            cancel_at_deadline(offer);
}

bool TRANSFER_MANAGER::is_stopped_by_deadline(const TRANSFER_OFFER &offer, const TRANSFER_DEADLINE_DAY &day) const
{
    if (offer.is_closed())
        return false;
    // A day of a rule set is its nation's; a day of the manager's own rules belongs to
    // every team they govern, whose nation has no rules of its own and names no day.
    const NATION *nation = day.rules_owner ? day.rules_owner->get_nation() : nullptr;
    const auto of_day = [this, &day, nation](const TEAM_BASE *team) {
        if (!team)
            return false;
        return day.rules_owner ? team->get_nation() == nation : get_rules_for_team(team) == default_rules;
    };
    PERSON *person = offer.get_person();
    const bool involves =
        of_day(offer.get_buying_team()) ||
        (offer.get_exchange_count() > 0 && person && of_day(person->get_contract_first_team()));
    // An offer that names no job is for what the person is: a loan or a trial made by a
    // computer club carries none, yet moves a player and must not complete once the
    // window has shut.
    const uint8_t job = offer.get_job() != 0            ? offer.get_job()
                        : person && person->is_player() ? job_codes::player
                                                        : job_codes::coach;
    return involves && (job & job_codes::player) &&
           offer.get_transfer_date_type() == transfer_date_types::immediate &&
           offer.get_state() != offer_states::agreed_for_date && person && person->get_main_contract();
}

bool TRANSFER_MANAGER::is_past_deadline(const TRANSFER_OFFER &offer) const
{
    // The offers a deadline stops are cancelled by the next day's work at 06:00; until then
    // a person may still agree to one, or a permit be decided for it, and the move would
    // complete in a window that has shut.
    const QV_SHORT_DATE yesterday = today().subtract_days(1);
    for (int32_t i = 0; i < deadline_days.get_count(); ++i) {
        const TRANSFER_DEADLINE_DAY *entry = deadline_days.get(i);
        if (!entry || entry->kind != deadline_day_kinds::window_closes || !same_day(entry->date, yesterday))
            continue;
        const TRANSFER_RULES *rules = get_day_rules(*entry);
        if (!rules || !rules->get_window(entry->index))
            continue;
        if (is_stopped_by_deadline(offer, *entry))
            return true;
    }
    return false;
}

void TRANSFER_MANAGER::cancel_at_deadline(TRANSFER_OFFER *offer)
{
    offer->set_state(offer_states::cancelled);
    withdraw_contract_offers(offer);
    schedule_offer_in_days(offer, cancelled_offer_days, 0);
    TRANSFER_OFFER_BLOCKED_BY_DEADLINE_NEWS item;
    if (item.setup(offer))
        send_offer_news(offer, item);
}

// ---- the new game

void TRANSFER_MANAGER::new_game_setup()
{
    DATABASE *database = get_database();
    if (!database)
        return;
    const QV_SHORT_DATE now = database->get_current_date();
    const QV_SHORT_DATE game_start = database->get_game_start_date();
    // The counters a closed game leaves behind start again, so that every new game the
    // program makes runs as the first one does.
    next_offer_serial = 1;
    last_day = now;
    ring_position = 0;
    next_todays_offer = 0;
    future_transfers_unsorted = 0;
    processing_offer = -1;

    // The starting loans.
    DATABASE_TABLE *loans = database->get_table(table_ids::starting_loans);
    for (int32_t i = 0; loans && i < loans->get_count(); ++i) {
        const auto *loan = dynamic_cast<const STARTING_LOAN *>(loans->get_record(i));
        TEAM_BASE *loan_team = loan ? loan->team.get() : nullptr;
        ACTUAL_PERSON *person = loan ? PERSON::as_actual_person(loan->person.get()) : nullptr;
        CONTRACT *contract = person ? person->get_main_contract() : nullptr;
        TEAM_BASE *home = person ? person->get_contract_first_team() : nullptr;
        TEAM_CONTAINER *loan_club = loan_team ? loan_team->get_owner() : nullptr;
        if (!loan_club || !home || !contract || home->get_owner() == loan_club)
            continue;
        if (earlier(latest_early_loan, loan->start_date) && earlier(game_start, loan->start_date))
            continue;
        const QV_SHORT_DATE empty;
        if (same_day(loan->end_date, empty) || earlier(loan->end_date, game_start))
            continue;
        contract = person->get_contract_with(home);
        if (!contract)
            continue;
        if (earlier(contract->get_end_date(), loan->end_date))
            contract->end_date = loan->end_date;
        // Only a plain player: not one already on loan, nor one who also holds a staff role.
        if (person->get_latest_loan_or_trial_contract() || person->get_club_job() != job_codes::player)
            continue;
        if (!loan_club->add_person(person, job_codes::player, loan_team, nullptr, 255))
            continue;
        auto *loan_contract = new LOAN_CONTRACT;
        loan_contract->set_employer(loan_club);
        loan_contract->start_date = same_day(loan->start_date, empty) ? now : loan->start_date;
        loan_contract->end_date = loan->end_date;
        loan_contract->weekly_wage = contract->weekly_wage;
        loan_contract->loan_setting |= LOAN_CONTRACT::from_starting_loan;
        person->add_contract(loan_contract);
        if (PLAYER *player = PERSON::as_player(person))
            if (TRAINING_MANAGER *training = get_training_manager())
                training->assign_player_training_schedule(player, loan_team);
    }
    database->clear_starting_loans();

    // The foreign players already at clubs.
    DATABASE_TABLE *persons = database->get_table(table_ids::persons);
    for (int32_t i = 0; persons && i < persons->get_count(); ++i) {
        ACTUAL_PLAYER *player = PERSON::as_actual_player(dynamic_cast<PERSON *>(persons->get_record(i)));
        if (!player)
            continue;
        player->fill_international_appearances();
        TEAM_BASE *team = player->get_main_contract() ? player->get_contract_first_team() : nullptr;
        const TRANSFER_RULES *rules = team ? get_rules_for_team(team) : nullptr;
        if (!rules || !rules->needs_work_permit(player))
            continue;
        NATION *nation = team->get_nation();
        const uint16_t joined = player->get_club_team_date().get_year();
        if (int32_t(now.get_year()) - joined >= years_for_nationality) {
            if (nation) {
                RELATIONSHIP link;
                link.kind = earned_nationality_kind;
                link.level = earned_nationality_level;
                link.target_type = relationship_targets::nation;
                link.set_target(nation);
                player->add_relationship(link);
            }
            continue;
        }
        auto *permit = new WORK_PERMIT;
        permit->person_index = player->get_index();
        permit->year = joined;
        permit->nation = nation;
        if (work_permits.add(permit) < 0) {
            delete permit;
            continue;
        }
        player->set_flags(player->get_flags() | person_flags::holds_work_permit);
    }
    std::vector<WORK_PERMIT *> sorted;
    for (int32_t i = 0; i < work_permits.get_count(); ++i)
        sorted.push_back(work_permits.get(i));
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const WORK_PERMIT *a, const WORK_PERMIT *b) { return a->person_index < b->person_index; });
    for (int32_t i = 0; i < work_permits.get_count(); ++i)
        work_permits.set(sorted[static_cast<size_t>(i)], i, false);
}
