#include "managers/player_valuation.h"

#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/persons/person_parts.h"
#include "managers/valuation/player_rating.h"

namespace {

// Reputations and the judge's estimates of ability and potential, as a screen compares
// players.
constexpr uint32_t plain_comparison = value_criteria::world_reputation | value_criteria::local_reputation |
                                      value_criteria::national_reputation | value_criteria::judged_ability |
                                      value_criteria::judged_potential;

} // namespace

int32_t evaluate_person_for_club(const PERSON *person, const CLUB *club, const TEAM_BASE *team,
                                 const NON_PLAYER *judge, int32_t mode, int32_t flag)
{
    const PLAYER *player = person ? PERSON::as_player(const_cast<PERSON *>(person)) : nullptr;
    if (!player)
        return 0;
    if (!team && club)
        team = club->get_first_team();
    return player->get_value_to_club(0, plain_comparison, const_cast<TEAM_BASE *>(team),
                                     const_cast<NON_PLAYER *>(judge), nullptr, -1, 0, 0, 0, 0, 0);
}

float get_home_away_strength_ratio(const TEAM_BASE *home, const TEAM_BASE *away)
{
    const auto *home_team = dynamic_cast<const TEAM *>(home);
    const auto *away_team = dynamic_cast<const TEAM *>(away);
    if (!home_team || !away_team || away_team->get_reputation() <= 0)
        return 1.0F;
    return static_cast<float>(1.1 * home_team->get_reputation() / away_team->get_reputation());
}
