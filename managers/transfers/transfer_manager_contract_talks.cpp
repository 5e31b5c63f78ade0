// The market's part in a human manager's contract talks and in a loan he ends early.
#include "managers/transfers/transfer_manager.h"

#include "competitions/comp.h"
#include "competitions/transfer_rules.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/persons/actual_persons.h"
#include "database/persons/job.h"
#include "database/persons/contract.h"
#include "database/persons/person.h"
#include "managers/contracts/contract_manager.h"
#include "managers/contracts/contract_offer_context.h"
#include "managers/edit_session.h"
#include "managers/edit_sessions/edit_session_manager.h"

#include <algorithm>
#include <cstdint>

namespace {

// The contract lengths every set of rules allows: one to five years.
constexpr uint8_t all_lengths = 0x7F;
// A free-transfer approach is open in the last half year of a contract.
constexpr int16_t approach_days = 183;
constexpr uint8_t free_transfer_route = 1;
constexpr uint8_t contracted_route = 2;
constexpr uint8_t free_agent_route = 3;
constexpr uint8_t compensation_age = 24;
// The bounds of an approach's fee for a young free agent and for staff.
constexpr int64_t min_young_fee = 5000;
constexpr int64_t max_young_fee = 2000000;
constexpr int64_t min_staff_fee = 1000;
constexpr int64_t max_staff_fee = 1000000;
// The league's flag that closes direct approaches to its contracted players.
constexpr uint8_t approaches_closed = 0x01;

int16_t reputation_of(const TEAM_CONTAINER *club)
{
    return club ? club->get_reputation() : 0;
}

int16_t reputation_of(const TEAM_BASE *team)
{
    const TEAM *side = dynamic_cast<const TEAM *>(team);
    return side ? side->get_reputation() : reputation_of(team ? team->get_owner() : nullptr);
}

// A contract with no end date binds nobody.
bool is_open_ended(const CONTRACT &contract)
{
    return contract.get_end_date().get_year() == 1900;
}

// The wages the contract still owes: weekly wage x days left / 7, wide, as days may run
// to thousands.
int64_t remaining_value(const CONTRACT &contract)
{
    const DATABASE *database = get_database();
    const QV_SHORT_DATE today = database ? QV_SHORT_DATE(database->get_current_date()) : QV_SHORT_DATE();
    return int64_t(contract.weekly_wage) * contract.days_until_end(&today) / 7;
}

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
    if (!club)
        return false;
    if (loan->get_employer() == club)
        return true;
    // The parent club may call him back only when the loan says so.
    const TEAM_BASE *parent = person->get_contract_first_team();
    return parent && parent->get_owner() == club && (loan->transfer_status & LOAN_CONTRACT::recall_allowed) != 0;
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
    if (!contract || is_open_ended(*contract) || employer == team->get_owner())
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
    if (!PERSON::as_actual_person(person))
        return false;
    const DATABASE *database = get_database();
    fee = 0;
    date = database ? QV_SHORT_DATE(database->get_current_date()) : QV_SHORT_DATE();
    route = 0;
    if (!team)
        return false;
    // He may sign from the first day the team's rules let him be registered.
    const TRANSFER_RULES *rules = get_rules_for_team(team);
    const CONTRACT *contract = person->get_main_contract();
    if (!contract || is_open_ended(*contract)) {
        // A free agent: a young player still tied to a club costs a fee by his promise and
        // the two clubs' standing.
        route = free_agent_route;
        const TEAM_BASE *own = person->get_contract_first_team();
        const PLAYER *player = PERSON::as_actual_player(person);
        if (own && player && person->get_age(nullptr) < compensation_age && job_is_player(person->get_club_job())) {
            const int64_t promise = (int64_t(person->get_unique_id() % 200) + player->get_current_ability() +
                                     player->get_potential_ability()) /
                                    3;
            const int64_t standing = (int64_t(reputation_of(own->get_owner())) + reputation_of(team)) / 2;
            fee = static_cast<int32_t>(std::clamp<int64_t>(promise * standing, min_young_fee, max_young_fee));
        }
        if (rules)
            date = rules->get_next_transfer_date(team, person, nullptr, nullptr);
        return true;
    }
    TEAM_CONTAINER *employer = contract->get_employer();
    if (employer == team->get_owner())
        return false;
    const int64_t remaining = remaining_value(*contract);
    if (job_is_player(person->get_club_job())) {
        const TEAM *side = dynamic_cast<const TEAM *>(team);
        const COMP *league = side ? side->get_division() : nullptr;
        // A player is only approached behind his club's back once his contract's
        // protected years are over; before that only his club can be bid to.
        if ((league && (league->get_transfer_flags() & approaches_closed)) || contract->is_protected(person))
            return false;
        // A human manager's player under contract is not taken from him by an approach
        // to the player alone, which his club would have no say in: a club that wants him
        // bids through the club, and the bid waits for the manager's answer.
        if (employer && employer->is_human_managed(true))
            return false;
        CONTRACT_MANAGER *contracts = get_contract_manager();
        const int64_t compensation = contracts ? contracts->get_compensation_value(person, employer, 0, -1) : 0;
        fee = static_cast<int32_t>(std::clamp<int64_t>((remaining + compensation) / 2, INT32_MIN, INT32_MAX));
        route = contracted_route;
        if (rules)
            date = rules->get_next_transfer_date(team, person, nullptr, nullptr);
        return true;
    }
    fee = static_cast<int32_t>(std::clamp<int64_t>(remaining, min_staff_fee, max_staff_fee));
    route = free_agent_route;
    return true;
}
