#include "competitions/fixture_rules.h"

#include "competitions/actual_comp.h"
#include "competitions/squad_selection_rules.h"
#include "database/clubs/team.h"
#include "database/persons/player.h"

namespace {

// A club's "B Team" and the oldest age it may field.
constexpr int32_t b_team_kind = 3;
constexpr int32_t b_team_oldest = 24;
// Players up to this age may play unregistered where the list allows it.
constexpr int32_t unregistered_youngest_barred = 22;
// An age limit from here on is no limit.
constexpr uint8_t no_age_limit_from = 40;

} // namespace

FIXTURE_RULES::~FIXTURE_RULES()
{
    delete rule_list;
}

void FIXTURE_RULES::set_rule_list(SQUAD_SELECTION_RULES *rules)
{
    if (rules == rule_list)
        return;
    delete rule_list;
    rule_list = rules;
}

bool FIXTURE_RULES::is_player_eligible(const PLAYER *player, const TEAM_BASE *team,
                                       const ACTUAL_COMP *comp) const
{
    if (!player)
        return false;
    const int32_t age = player->get_age(nullptr);
    if ((flags & no_trial_players) && comp && comp->get_type_code() != comp_types::under_21_and_friendly &&
        comp->get_type_code() != comp_types::friendly_tournament && player->is_on_trial())
        return false;
    if ((flags & b_team_age_limit) && team && team->get_kind() == b_team_kind && age > b_team_oldest)
        return false;
    const uint8_t options = rule_list ? rule_list->get_options() : 0;
    if (registration_index != 255 && !(options & SQUAD_SELECTION_RULES::no_registration_needed) &&
        !((options & SQUAD_SELECTION_RULES::under_22_play_unregistered) &&
          age < unregistered_youngest_barred) &&
        !player->is_registered_for(team ? team->get_club() : nullptr,
                                   static_cast<int8_t>(registration_index)))
        return false;
    if (comp) {
        const uint8_t limit = comp->get_age_limit();
        if (limit < no_age_limit_from && !(rule_list && rule_list->has_over_age_rule()) && age > limit)
            return false;
    }
    return true;
}
