// The market's part in a human manager's contract talks and in a loan he ends early.
#include "managers/transfers/transfer_manager.h"

#include "competitions/transfer_rules.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/persons/actual_person.h"
#include "database/persons/contract.h"
#include "database/persons/person.h"
#include "managers/contracts/contract_manager.h"
#include "managers/contracts/contract_offer_context.h"
#include "managers/edit_session.h"
#include "managers/edit_sessions/edit_session_manager.h"

namespace {

// The contract lengths every set of rules allows: one to five years.
constexpr uint8_t all_lengths = 0x7F;
// A free-transfer approach is open in the last half year of a contract.
constexpr int16_t approach_days = 183;
constexpr uint8_t free_transfer_route = 1;
constexpr uint8_t compensation_age = 24;

CONTRACT *find_loan_contract(PERSON *person)
{
    const ACTUAL_PERSON *actual = PERSON::as_actual_person(person);
    for (int32_t i = 0; actual && i < actual->get_contract_count(); ++i)
        if (CONTRACT *contract = actual->get_contract(i);
            contract && contract->get_kind() == contract_kinds::loan)
            return contract;
    return nullptr;
}

} // namespace

bool TRANSFER_MANAGER::can_terminate_loan(PERSON *person, const TEAM_CONTAINER *club,
                                          HUMAN_NON_PLAYER *human) const
{
    const CONTRACT *loan = find_loan_contract(person);
    if (!loan)
        return false;
    const EDIT_SESSION_MANAGER *sessions = get_edit_session_manager();
    if (human && sessions &&
        sessions->find_committed_edit_session(human, edit_session_types::terminate_loan, person->get_index(),
                                              -1))
        return false;
    if (club && loan->get_employer() == club)
        return true;
    // No loan carries a recall flag, so the lending club cannot call him back early.
    return false;
}

bool TRANSFER_MANAGER::terminate_loan(PERSON *person, TEAM_CONTAINER *club)
{
    if (!can_terminate_loan(person, club, nullptr))
        return false;
    end_loan(person, find_loan_contract(person), true, club ? club->get_first_team() : nullptr);
    return true;
}

void TRANSFER_MANAGER::fill_contract_rules(CONTRACT_OFFER_CONTEXT &context) const
{
    context.rule_terms.clear(false, false);
    context.contract_lengths = all_lengths;
    const TEAM_CONTAINER *owner = context.team ? context.team->get_owner() : nullptr;
    context.length_rule = owner ? owner->get_rules_season_month() : 5;
}

bool TRANSFER_MANAGER::can_approach_for_free_transfer(PERSON *person, const TEAM_BASE *team, uint8_t &route,
                                                      QV_SHORT_DATE &end_date, int32_t &compensation) const
{
    if (!PERSON::as_actual_person(person) || !team)
        return false;
    compensation = 0;
    route = 0;
    const CONTRACT *contract = person->get_main_contract();
    TEAM_CONTAINER *employer = contract ? contract->get_employer() : nullptr;
    if (!contract || contract->get_end_date().get_value() == QV_SHORT_DATE().get_value() ||
        employer == team->get_owner())
        return false;
    if (!job_is_player(person->get_club_job()))
        return false;
    const DATABASE *database = get_database();
    if (!database)
        return false;
    const QV_SHORT_DATE limit = QV_SHORT_DATE(database->get_current_date()).add_days(approach_days);
    if (!contract->get_end_date().is_before(limit))
        return false;
    end_date = contract->get_end_date();
    CONTRACT_MANAGER *contracts = get_contract_manager();
    const auto *employer_club = dynamic_cast<const CLUB *>(employer);
    if (contracts && person->get_age(nullptr) < compensation_age && employer_club &&
        are_both_in_compensation_group(team->get_nation(), employer_club->get_nation()))
        compensation = contracts->get_compensation_value(person, employer, 0, -1) / 2;
    route = free_transfer_route;
    return true;
}

bool TRANSFER_MANAGER::get_approach_terms(PERSON *person, const TEAM_BASE *team, uint8_t &route, int32_t &fee,
                                          QV_SHORT_DATE &date) const
{
    route = 0;
    fee = 0;
    return false;
}
