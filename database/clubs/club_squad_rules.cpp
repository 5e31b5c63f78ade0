// A club's squad-rule totals and the signing check that uses them.
#include "competitions/actual_comp.h"
#include "competitions/fixture_rules.h"
#include "competitions/squad_selection_rules.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/clubs/transfer_info.h"
#include "database/database.h"
#include "database/persons/contract.h"
#include "database/persons/player.h"

#include <memory>
#include <vector>

namespace {

// The rule set of the club's running competition when it keeps totals, else none.
const FIXTURE_RULES *totals_rules(const CLUB &club)
{
    const auto *comp = dynamic_cast<const ACTUAL_COMP *>(club.get_main_comp());
    // An inactive competition counts as none, so can_sign_player then lets the signing through.
    if (!comp || !comp->is_active(true))
        return nullptr;
    const FIXTURE_RULES *rules = comp->get_fixture_rules(-1);
    // Callers use the rule list unchecked and rely on this test for it.
    return rules && rules->get_rule_list() && rules->keeps_totals() ? rules : nullptr;
}

int32_t wage_with(const PLAYER *player, const TEAM_BASE *team)
{
    const CONTRACT *contract = player ? player->get_contract_with(team) : nullptr;
    return contract ? contract->weekly_wage : 0;
}

} // namespace

COMP *CLUB::get_main_comp() const
{
    const auto *first = dynamic_cast<const TEAM *>(get_first_team());
    return first ? first->get_division() : nullptr;
}

// True only for a side of kind first_team whose division is an active ACTUAL_COMP with a nonzero
// registration flag.
bool TEAM::uses_squad_numbers(const TEAM_BASE *team)
{
    const auto *side = dynamic_cast<const TEAM *>(team);
    if (!side || side->get_kind() != first_team)
        return false;
    const auto *comp = dynamic_cast<const ACTUAL_COMP *>(side->get_division());
    return comp && comp->is_active(true) && comp->get_registration_flag() != 0;
}

// Rebuilds the totals from the players of all the club's sides, virtual ones left out, each valued
// with the wage of his contract with that side, or 0 without one. With no rule set that keeps
// totals, the held values are replaced by null.
void CLUB_SQUAD_SELECTION_TOTAL_VALUES_INFO::calculate_totals(const CLUB &club)
{
    const FIXTURE_RULES *rules = totals_rules(club);
    if (!rules) {
        set_total_values(nullptr);
        return;
    }
    const SQUAD_SELECTION_RULES *list = rules->get_rule_list();
    if (!total_values)
        total_values = new SQUAD_SELECTION_PLAYER_VALUES;
    if (!total_values->resize(list))
        return;
    // made owns the values and entries only points at them, so made must live until add_all has
    // run. The objects stay put on the heap while the vector grows, which keeps the pointers good.
    std::vector<std::unique_ptr<SQUAD_SELECTION_PLAYER_VALUES>> made;
    std::vector<const SQUAD_SELECTION_PLAYER_VALUES *> entries;
    for (int32_t i = 0; i < club.get_team_count(); ++i) {
        auto *side = dynamic_cast<TEAM *>(club.get_team(i));
        for (int32_t j = 0; side && j < side->get_players().get_count(); ++j) {
            const PLAYER *player = side->get_players().get(j).get();
            if (!player || player->is_virtual())
                continue;
            made.push_back(std::make_unique<SQUAD_SELECTION_PLAYER_VALUES>());
            made.back()->setup(player, side, list, wage_with(player, side));
            entries.push_back(made.back().get());
        }
    }
    // The draft offers the club has open count as players already signed; the transfer
    // manager lists them once it holds offers.
    total_values->add_all(entries.data(), static_cast<int32_t>(entries.size()));
}

bool CLUB_SQUAD_SELECTION_TOTAL_VALUES_INFO::can_sign_player(const CLUB &club, const PLAYER *player,
                                                             int32_t wage)
{
    const FIXTURE_RULES *rules = totals_rules(club);
    if (!rules)
        return true;
    const SQUAD_SELECTION_RULES &list = *rules->get_rule_list();
    // A count that differs from the rule list's shows the totals were built for another list, so
    // they are rebuilt before use.
    if (!total_values || total_values->get_count() != list.get_count())
        calculate_totals(club);
    SQUAD_SELECTION_PLAYER_VALUES sum;
    // The trial runs on a copy, so asking about a player does not add him to the club's totals.
    if (total_values)
        sum.copy(*total_values);
    SQUAD_SELECTION_PLAYER_VALUES incoming;
    // The player is valued at the offered wage for the club's first listed side, then added with
    // nobody going out.
    incoming.setup(player, club.get_team_count() > 0 ? club.get_team(0) : nullptr, &list, wage);
    sum.swap_player(nullptr, &incoming);
    return sum.meets_rules(list, 0);
}

bool CLUB::check_squad_selection(const PLAYER *player, int32_t wage)
{
    CLUB_SQUAD_SELECTION_TOTAL_VALUES_INFO *totals = get_squad_selection_totals();
    if (!totals)
        return true;
    const DATABASE *database = get_database();
    const QV_DATE now = database ? database->get_current_date() : QV_DATE();
    // Counting walks every player, so here it is done once per date, and later checks on that date
    // reuse the totals.
    if (totals->values_date.get_value() != now.get_value()) {
        totals->calculate_totals(*this);
        totals->values_date = now;
    }
    return totals->can_sign_player(*this, player, wage);
}
