// The concerns a player may soon raise: the reason checks asked, without changing
// anything, whether each of them would arise now.
#include "managers/morale/morale_manager.h"

#include "competitions/actual_comp.h"
#include "competitions/comp_stats.h"
#include "competitions/team_comp_stats.h"
#include "database/clubs/club_finance.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/persons/actual_persons.h"
#include "database/persons/contract.h"
#include "database/persons/relationship.h"
#include "managers/manager_jobs/manager_details.h"
#include "managers/manager_jobs/manager_manager.h"

#include <algorithm>
#include <cstdint>

namespace {

// The relationship that records his withdrawal from his national squad.
constexpr uint8_t withdrawn_from_squad_kind = 82;
// The finances' state of trouble.
constexpr uint8_t financial_trouble = 1;
// Fewer league matches than this say nothing of how the club is doing.
constexpr int32_t matches_to_judge = 8;
// The club must be this far behind its expectation to worry him.
constexpr int32_t underachieving_measure = -2;

bool has_relationship(const PERSON *person, uint8_t kind)
{
    const int32_t count = person->get_relationship_count();
    for (int32_t i = 0; i < count; ++i) {
        const RELATIONSHIP *link = person->get_relationship(i);
        if (link && link->kind == kind)
            return true;
    }
    return false;
}

// His asking price in percent of his value; 100 when either is 0.
int32_t asking_percentage(const ACTUAL_PLAYER &player)
{
    const int64_t value = player.get_value();
    const int64_t asking = player.get_asking_price();
    if (value == 0 || asking == 0)
        return 100;
    return static_cast<int32_t>(std::clamp<int64_t>(asking * 100 / value, INT32_MIN, INT32_MAX));
}

} // namespace

void MORALE_MANAGER::predict_concerns(PERSON *person, uint32_t &low, uint32_t &high)
{
    low = 0;
    high = 0;
    ACTUAL_PLAYER *player = PERSON::as_actual_player(person);
    if (!player || !player->get_club_team())
        return;
    TEAM_BASE *first_team = player->get_contract_first_team();
    CONTRACT *contract = first_team ? player->get_contract_with(first_team) : nullptr;
    if (!contract)
        return;
    TEAM_BASE *side = first_team;
    if (contract->get_kind() == contract_kinds::league) {
        side = static_cast<LEAGUE_CONTRACT *>(contract)->get_allocated_team();
        if (!side)
            return;
    }

    int32_t unused = 0;
    if (check_bigger_club(player, contract, side, 0.85, true))
        low |= 0x00000001;
    if (check_improved_contract(player, contract, side, unused, true))
        low |= 0x00000002;
    if (check_first_team_place(player, contract, side, 0.7, true))
        low |= 0x00000004;
    if (check_first_team_football(player, contract, side, 0.85, true))
        low |= 0x00000010;
    if (check_settling_in_country(player, contract, side, true))
        low |= 0x00000020;
    if (check_new_challenge(player, contract, side, 0.85, true))
        low |= 0x00000100;
    if (check_homesick(player, contract, side, true))
        low |= 0x00020000;
    if (check_settling_in_area(player, contract, side, true))
        high |= 0x00000100;
    if (has_relationship(player, withdrawn_from_squad_kind))
        high |= 0x00080000;

    CLUB *club = side->get_club();
    if (!club)
        return;
    const CLUB_FINANCE_BASE *finance = club->get_finance();
    if (finance && finance->get_receivership() == financial_trouble &&
        check_club_finances(player, contract, side, true, true))
        low |= 0x00800000;
    if (check_harmony(player, contract, club, true))
        low |= 0x20000000;
    if (check_value_too_high(player, contract, side, asking_percentage(*player), true))
        low |= 0x01000000;

    // How the club stands against the board's expectation, worked out afresh.
    const MANAGER_MANAGER *jobs = get_manager_manager();
    const MANAGER_DETAILS *record = jobs ? jobs->get_details(club) : nullptr;
    auto *first = club->get_team_count() > 0 ? dynamic_cast<TEAM *>(club->get_team(0)) : nullptr;
    auto *league = dynamic_cast<ACTUAL_COMP *>(club->get_division());
    COMP_STATS *stats = league ? league->get_comp_stats() : nullptr;
    const TEAM_COMP_STATS *entry = stats && first ? stats->get_team_stats(first, false) : nullptr;
    if (!record || !entry || entry->games < matches_to_judge)
        return;
    club->expectation_standing =
        static_cast<int8_t>(record->board.expected_position - entry->positions[position_kinds::current]);
    const int32_t measure = club->expectation_standing;
    if (measure < underachieving_measure && check_underachieving(player, contract, side, measure, true, true))
        low |= 0x40000000;
}
