#include "managers/player_valuation.h"

#include "competitions/actual_comp.h"
#include "competitions/comp_stats.h"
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

// The reputation moved by a hundredth of itself for every point of the team's recent
// league results; unchanged when its league keeps no entry for it.
int32_t adjust_by_form(int32_t reputation, TEAM &team)
{
    auto *league = dynamic_cast<ACTUAL_COMP *>(team.get_division());
    COMP_STATS *stats = league ? league->get_comp_stats_for(&team) : nullptr;
    const TEAM_COMP_STATS *entry = stats ? stats->get_team_stats(&team, false) : nullptr;
    if (!entry)
        return reputation;
    int32_t results = 0;
    for (const int8_t result : entry->form)
        results += result;
    // A hundredth taken in single precision first: a run summing to -5 costs a team of
    // 5000 exactly 250.
    const float one_percent = 0.01F * static_cast<float>(reputation);
    return reputation + static_cast<int32_t>(one_percent * static_cast<float>(results));
}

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

long double get_fixture_strength_ratio(const TEAM_BASE *first, const TEAM_BASE *second)
{
    auto *a_team = dynamic_cast<TEAM *>(const_cast<TEAM_BASE *>(first));
    auto *b_team = dynamic_cast<TEAM *>(const_cast<TEAM_BASE *>(second));
    if (!a_team || !b_team)
        return 1.0L;
    int32_t a = a_team->get_reputation();
    int32_t b = b_team->get_reputation();
    const COMP *a_league = a_team->get_division();
    const COMP *b_league = b_team->get_division();
    if (a_league && a_league->is_active(true) && b_league && b_league->is_active(true)) {
        a = adjust_by_form(a, *a_team);
        b = adjust_by_form(b, *b_team);
    }
    // A team of no standing at all cannot be measured against.
    if (b == 0)
        return 0.0L;
    const auto numerator = static_cast<int16_t>(a + static_cast<int32_t>(0.1 * a));
    return static_cast<long double>(numerator) / b;
}
