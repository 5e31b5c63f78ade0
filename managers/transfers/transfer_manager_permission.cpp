// Whether a person may move to a team at all, and whether a team may bid for him: the
// questions the screens, the edit sessions and the computer's clubs ask before an offer.
#include "managers/transfers/transfer_manager.h"

#include "competitions/comp.h"
#include "database/clubs/club_finance.h"
#include "database/clubs/nation.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/persons/actual_persons.h"
#include "database/persons/contract.h"
#include "database/persons/job.h"
#include "database/persons/person.h"
#include "managers/contracts/contract_manager.h"

namespace {

// The nation whose nationals may only move within it.
constexpr int32_t closed_nation_id = 133;
// The club that takes no foreigners, and the side that takes only players of the region or
// foreigners.
constexpr int32_t home_only_club_id = 131137;
constexpr int32_t region_side_id = 1742;

// The owner bytes of a side.
constexpr uint8_t club_side = 0;
constexpr uint8_t nation_side = 1;

bool is_board_job(uint8_t job)
{
    return job_is_chairman(job) || job_is_director(job);
}

bool holds_trial_contract(const PERSON *person)
{
    const ACTUAL_PERSON *real = PERSON::as_actual_person(const_cast<PERSON *>(person));
    for (int32_t i = 0; real && i < real->get_contract_count(); ++i)
        if (real->get_contract(i) && real->get_contract(i)->get_kind() == contract_kinds::trial)
            return true;
    return false;
}

// A region-only club takes only persons of the region; every other club takes anyone.
bool club_accepts(const CLUB *club, const PERSON *person)
{
    return !club || !club->is_basque_club() || person->has_nationality_114502();
}

} // namespace

bool TRANSFER_MANAGER::is_move_blocked(const PERSON *person, const TEAM_BASE *team, uint8_t *out_reason) const
{
    if (!person || !team)
        return false;
    uint8_t reason = 0;
    const NATION *joining_nation = team->get_nation();
    const TEAM_BASE *own_team = person->get_club_team();
    const NATION *nationality = person->get_nationality();
    CLUB *joining_club = team->get_club();
    const CLUB_FINANCE_BASE *finance = joining_club ? joining_club->get_finance() : nullptr;
    const CONTRACT_MANAGER *contracts = get_contract_manager();
    if (nationality && nationality->get_unique_id() == closed_nation_id &&
        (!own_team || own_team->get_nation() == nationality) && joining_nation != nationality) {
        reason = 1;
    } else if (finance && (own_team ? own_team->get_club() : nullptr) != joining_club &&
               finance->is_under_transfer_embargo()) {
        // The embargo comes first: a player with a contract agreed elsewhere still hears
        // that this club may not sign anyone.
        reason = 5;
    } else if (contracts && contracts->has_accepted_contract_offer(const_cast<PERSON *>(person))) {
        reason = 2;
    } else if (person->is_player()) {
        const bool of_region = person->has_nationality_114502();
        const bool foreign = person->is_foreign_to_nation(joining_nation, true);
        if (joining_club && joining_club->is_basque_club() && !of_region)
            reason = 3;
        else if (team->get_unique_id() == region_side_id && !foreign && !of_region)
            reason = 4;
        else if (joining_club && joining_club->get_unique_id() == home_only_club_id && foreign)
            reason = 6;
    }
    if (out_reason)
        *out_reason = reason;
    return reason != 0;
}

bool TRANSFER_MANAGER::can_make_offer(const TEAM_BASE *team, const PERSON *person, uint8_t type) const
{
    PERSON *someone = const_cast<PERSON *>(person);
    if (!PERSON::as_actual_person(someone) || person->is_human())
        return false;
    const TEAM_BASE *own_team = person->get_club_team();
    const TEAM_BASE *second_team = person->get_national_team();
    if (team) {
        const uint8_t owner = team->get_owner_byte();
        if (owner != club_side && owner != nation_side)
            return true;
        if (owner == nation_side) {
            // A nation takes only staff, and never from a board.
            if (!person->is_non_player())
                return false;
            if (own_team)
                return !is_board_job(person->get_club_job());
            if (!second_team)
                return true;
            return second_team->get_nation() != team->get_nation() && !is_board_job(person->get_national_job());
        }
        if (!club_accepts(team->get_club(), person))
            return false;
    }
    const TEAM_CONTAINER *own_club = person->get_contract_club();
    if (!own_club && type != offer_kinds::trial)
        return false;
    const CLUB *offering_club = team ? team->get_club() : nullptr;
    if (own_team) {
        if (team) {
            if (own_club == offering_club)
                return false;
            const CONTRACT *main = person->get_main_contract();
            if (main && main->get_kind() == contract_kinds::league && main->get_allocated_club() == offering_club)
                return false;
        }
        if (is_board_job(person->get_club_job()))
            return false;
    } else if (second_team && is_board_job(person->get_national_job())) {
        return false;
    }
    bool loan_or_trial_test = type == offer_kinds::loan || type == offer_kinds::trial;
    const TEAM *first = offering_club ? dynamic_cast<const TEAM *>(offering_club->get_first_team()) : nullptr;
    const COMP *league = first ? first->get_division() : nullptr;
    if (league && (league->get_transfer_flags() & comp_flags::league_contracts) &&
        !is_same_league_body(person, first)) {
        // The league holds the players' contracts: only its own kind of move is open.
        if (!loan_or_trial_test)
            return type == offer_kinds::none;
    } else if (!loan_or_trial_test) {
        return type != offer_kinds::coown;
    }
    const ACTUAL_PLAYER *player = PERSON::as_actual_player(someone);
    return player && !player->is_on_loan() && !holds_trial_contract(person) && job_is_player(person->get_club_job());
}
