// The contract manager's clock work and the clauses that follow a league's fates.
#include "managers/contracts/contract_manager.h"

#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/actual_person.h"
#include "database/persons/contract.h"
#include "database/persons/player.h"
#include "managers/contracts/contract_support.h"
#include "managers/transfers/transfer_manager.h"
#include "news/kinds/contract_expiry_news.h"
#include "news/news.h"

#include <algorithm>
#include <memory>

namespace {

constexpr int16_t reminder_days[5] = {7, 30, 91, 182, 365};

// wage +/- wage x percent / 100, worked out wide and kept within a weekly wage; a drop
// never takes the wage below 0.
int32_t changed_wage(int32_t wage, int32_t percent, bool rise)
{
    const int64_t change = int64_t(wage) * percent / 100;
    const int64_t result = rise ? int64_t(wage) + change : int64_t(wage) - change;
    return int32_t(std::clamp<int64_t>(result, 0, INT32_MAX));
}

// Whether check_contract would leave the contract as it is today, told from the contract
// alone: one with an end date still to come that falls on no reminder date. check_contract
// asks his age and his offers first, but only reads them, so a contract told here is
// never worth those reads. Nearly every contract of the world is told here on nearly
// every day; one without an end date never is, since it is reviewed every day.
bool is_quiet_today(const CONTRACT *contract, const QV_SHORT_DATE &today,
                    const uint32_t (&reminder_values)[5])
{
    if (!contract || !contract->get_employer() ||
        (contract->transfer_status & CONTRACT_MANAGER::release_mark))
        return true;
    const QV_SHORT_DATE end = contract->get_end_date();
    if (contract_support::has_no_end_date(end) || !end.is_after(today))
        return false;
    const uint32_t end_value = end.get_value();
    for (const uint32_t value : reminder_values)
        if (end_value == value)
            return false;
    return true;
}

// The persons a pass asks memory for at a time.
constexpr int32_t ask_ahead_batch = 32;

void ask_for_records(const DATABASE_TABLE &persons, int32_t first, int32_t last)
{
    for (int32_t i = first; i < last; ++i)
        persons.ask_for_record(i, 1);
}

// A person's record, his own part, his list of contracts and his main contract lie apart
// in memory, and a pass over every person would wait on each in turn. The batch of
// persons from first is asked for a step at a time, each step reading only what the one
// before brought in, so that the waits of a batch overlap, and a batch before its turn
// comes; the batch after it has its records asked for. Only reads: the pass then takes
// each person from the table afresh.
void ask_ahead(const DATABASE_TABLE &persons, int32_t first, int32_t count)
{
    if (first >= count)
        return;
    const int32_t last = std::min(count, first + ask_ahead_batch);
    ask_for_records(persons, last, std::min(count, last + ask_ahead_batch));
    const ACTUAL_PERSON *ahead[ask_ahead_batch];
    for (int32_t i = first; i < last; ++i) {
        ahead[i - first] = PERSON::as_actual_person(persons.get_person(i));
        if (ahead[i - first])
            __builtin_prefetch(ahead[i - first]);
    }
    // The first contract is nearly always the main one; its first and last bytes and its
    // middle are on every line its base part can lie across.
    for (int32_t i = first; i < last; ++i)
        if (const ACTUAL_PERSON *person = ahead[i - first])
            if (person->get_contract_count() > 0) {
                const char *contract = reinterpret_cast<const char *>(person->get_contract(0));
                __builtin_prefetch(contract);
                __builtin_prefetch(contract + sizeof(CONTRACT) / 2);
                __builtin_prefetch(contract + sizeof(CONTRACT) - 1);
            }
}

} // namespace

int8_t CONTRACT_MANAGER::bounded_byte(int32_t value)
{
    return int8_t(std::clamp(value, byte_floor, byte_ceiling));
}

void CONTRACT_MANAGER::set_reminder_dates(const QV_SHORT_DATE &today)
{
    for (int32_t i = 0; i < 5; ++i)
        reminders[i] = today.add_days(reminder_days[i]);
}

void CONTRACT_MANAGER::run_daily_pass()
{
    const DATABASE *database = get_database();
    DATABASE_TABLE *persons = database ? database->get_table(table_ids::persons) : nullptr;
    if (!persons)
        return;
    const QV_SHORT_DATE today = contract_support::today();
    set_reminder_dates(today);
    uint32_t reminder_values[5];
    for (int32_t r = 1; r <= 5; ++r)
        reminder_values[r - 1] = get_reminder_date(r).get_value();
    // The count is taken once: a person added by the pass waits for tomorrow's.
    const int32_t count = persons->get_count();
    ask_for_records(*persons, 0, std::min(count, ask_ahead_batch));
    ask_ahead(*persons, 0, count);
    for (int32_t i = 0; i < count; ++i) {
        if (i % ask_ahead_batch == 0)
            ask_ahead(*persons, i + ask_ahead_batch, count);
        ACTUAL_PERSON *person = PERSON::as_actual_person(persons->get_person(i));
        if (!person)
            continue;
        CONTRACT *contract = person->get_main_contract();
        uint8_t reason = 0;
        if (!is_quiet_today(contract, today, reminder_values))
            check_contract(person, contract, reason);
        if (reason != 0)
            continue;
        // A loan or trial ends on its end date; one without an end date at the first pass.
        CONTRACT *loan = person->get_latest_loan_or_trial_contract();
        if (loan && loan->get_employer() && !loan->get_end_date().is_after(today))
            if (TRANSFER_MANAGER *market = get_transfer_manager())
                market->end_loan(person, loan, true, nullptr);
        if (!contract)
            continue;
        // A yearly wage rise falls due on the start day and every 365 days after it. The
        // day is told before the clauses are searched: few contracts have an anniversary
        // today.
        if (contract->get_start_date().get_year() == 1900)
            continue;
        const int32_t days = today.get_days_since(contract->get_start_date());
        if (days < 0 || days % 365 != 0)
            continue;
        if (const CONTRACT_CLAUSE *rise = contract->find_clause(clause_kinds::yearly_wage_rise))
            contract->weekly_wage = changed_wage(contract->weekly_wage, rise->value, true);
    }
}

void CONTRACT_MANAGER::activate_promotion_clauses(TEAM_BASE *team, COMP *comp)
{
    activate_clauses(team, clause_kinds::promotion_wage_rise, comp);
}

void CONTRACT_MANAGER::activate_non_promotion_clauses(TEAM_BASE *team, COMP *comp)
{
    activate_clauses(team, clause_kinds::non_promotion_release, comp);
}

void CONTRACT_MANAGER::activate_relegation_clauses(TEAM_BASE *team, COMP *comp)
{
    activate_clauses(team, clause_kinds::relegation_release, comp);
    activate_clauses(team, clause_kinds::relegation_wage_drop, comp);
}

void CONTRACT_MANAGER::activate_clauses(TEAM_BASE *team, uint8_t clause_kind, COMP *comp)
{
    TEAM_CONTAINER *club = team ? team->get_owner() : nullptr;
    if (!club || !club->is_club())
        return;
    std::unique_ptr<CONTRACT_CLAUSE_ACTIVATED_NEWS> news;
    if (club->is_human_managed(true)) {
        news = std::make_unique<CONTRACT_CLAUSE_ACTIVATED_NEWS>();
        news->setup(team, clause_kind, comp);
    }
    for (int32_t t = 0; t < club->get_team_count(); ++t) {
        auto *side = dynamic_cast<TEAM *>(club->get_team(t));
        if (!side)
            continue;
        auto &players = side->get_players();
        for (int32_t p = 0; p < players.get_count(); ++p) {
            PLAYER *player = players.get(p).get();
            CONTRACT *contract = player ? player->get_contract_with(club->get_first_team()) : nullptr;
            if (!contract || contract->get_kind() != contract_kinds::full)
                continue;
            CONTRACT_CLAUSE *clause = contract->find_clause(clause_kind);
            if (!clause)
                continue;
            switch (clause_kind) {
            case clause_kinds::relegation_release:
                clause->kind = clause_kinds::relegation_release_in_force;
                break;
            case clause_kinds::non_promotion_release:
                clause->kind = clause_kinds::non_promotion_release_in_force;
                break;
            case clause_kinds::promotion_wage_rise:
                contract->weekly_wage = changed_wage(contract->weekly_wage, clause->value, true);
                break;
            case clause_kinds::relegation_wage_drop:
                contract->weekly_wage = changed_wage(contract->weekly_wage, clause->value, false);
                break;
            default:
                continue;
            }
            if (news)
                news->add_player(player, clause);
        }
    }
    NEWS *sender = get_news();
    if (news && sender && news->get_player_count() > 0)
        sender->send_news_to_team(*news, team);
}

CONTRACT_MANAGER *get_contract_manager()
{
    return dynamic_cast<CONTRACT_MANAGER *>(PROCESS_TABLE::find_process(process_ids::contract_manager));
}
