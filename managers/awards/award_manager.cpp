#include "managers/awards/award_manager.h"

#include "competitions/actual_comp.h"
#include "competitions/fixture.h"
#include "competitions/rule_group.h"
#include "database/award_classification.h"
#include "database/clubs/nation.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/persons/actual_non_player.h"
#include "database/persons/actual_persons.h"
#include "foundation/error_reporter.h"
#include "game/game.h"
#include "managers/awards/award_data.h"
#include "managers/awards/award_shortlist.h"
#include "match/match_stats.h"

#include <algorithm>
#include <new>

namespace {

constexpr uint8_t goal_award_type = 16;
constexpr uint8_t first_period = 1;
constexpr uint8_t last_period = 5;
// Voting scopes 0 (not in play) and 1 (no voting) keep no shortlist.
constexpr uint8_t first_voting_scope = 2;
// Fixture types 0 and 1 are not competitive.
constexpr uint8_t first_competitive_fixture = 2;

constexpr int32_t lowest_reputation = 0;
constexpr int32_t highest_reputation = 10000;

// The shares, in percent, of the award's value that a winner gains: local, world for one
// playing in his own nation, world otherwise, national.
struct REPUTATION_SHARES
{
    int32_t local;
    int32_t world_at_home;
    int32_t world_abroad;
    int32_t national;
};
constexpr REPUTATION_SHARES player_shares = {5, 10, 5, 10};
constexpr REPUTATION_SHARES manager_shares = {4, 8, 4, 8};

int16_t raised(int32_t reputation, int32_t value, int32_t percent)
{
    return static_cast<int16_t>(
        std::clamp(reputation + value * percent / 100, lowest_reputation, highest_reputation));
}

template <class PERSON_KIND>
void raise_reputations(PERSON_KIND &winner, int32_t value, const REPUTATION_SHARES &shares)
{
    const TEAM_BASE *team = winner.get_club_team();
    const NATION *nationality = winner.get_nationality();
    const bool at_home = team && nationality && team->get_nation() == nationality;
    winner.set_home_reputation(raised(winner.get_home_reputation(), value, shares.local));
    winner.set_world_reputation(
        raised(winner.get_world_reputation(), value, at_home ? shares.world_at_home : shares.world_abroad));
    winner.set_current_reputation(raised(winner.get_current_reputation(), value, shares.national));
}

bool same_comp(const COMP *a, const COMP *b)
{
    return a && b && (a == b || a->get_id() == b->get_id());
}

// Whether the award counts the match of that competition and rule group.
bool counts_match(const AWARD &award, const ACTUAL_COMP *comp, const RULE_GROUP *group)
{
    if (award.comp)
        return same_comp(comp, award.comp);
    if (award.nation)
        return comp && comp->get_nation() == award.nation;
    if (award.continent)
        return !group ||
               (group->is_club_international_group() && comp && comp->get_continent() == award.continent);
    return false;
}

} // namespace

AWARD_MANAGER::AWARD_MANAGER() : PROCESS(process_ids::award_manager) {}

AWARD_MANAGER::~AWARD_MANAGER() = default;

AWARD_DATA *AWARD_MANAGER::setup_award_data(AWARD *award)
{
    if (!award) {
        report_error(true, "AWARD_MANAGER::setup_award_date - Null award.", 0);
        return nullptr;
    }
    AWARD_DATA *data = nullptr;
    if (award->kind == award_kinds::not_run)
        return nullptr;
    if (award->kind == award_kinds::team) {
        data = new (std::nothrow) TEAM_AWARD_DATA;
    } else if (award->kind == goal_award_type) {
        data = new (std::nothrow) GOAL_AWARD_DATA;
    } else if (award->period < first_period || award->period > last_period) {
        report_error(true, "AWARD_MANAGER::setup_award_data - Invalid award type.", 0);
        return nullptr;
    } else if (award->period == award_periods::week) {
        if (award->kind == award_kinds::player)
            data = new (std::nothrow) MONTH_AWARD_DATA;
    } else if (award->period == award_periods::month) {
        data = new (std::nothrow) MONTH_AWARD_DATA;
    } else {
        auto *year = new (std::nothrow) YEAR_AWARD_DATA;
        if (year && award->voting_scope >= first_voting_scope) {
            year->shortlist = new (std::nothrow) AWARD_SHORTLIST(YEAR_AWARD_DATA::shortlist_places, award);
            if (!year->shortlist) {
                delete year;
                year = nullptr;
            }
        }
        data = year;
    }
    if (!data)
        return nullptr;
    data->award = award;
    data->history_slot = -1;
    data->setup_window();
    return data;
}

bool AWARD_MANAGER::apply_winner_reputation(PERSON *person, AWARD *award)
{
    if (!person || !award)
        return false;
    ACTUAL_PLAYER *player = PERSON::as_actual_player(person);
    ACTUAL_NON_PLAYER *staff = PERSON::as_actual_non_player(person);
    if (player && award->kind == award_kinds::player)
        raise_reputations(*player, award->prestige, player_shares);
    else if (staff && award->kind == award_kinds::manager)
        raise_reputations(*staff, award->prestige, manager_shares);
    return true;
}

bool AWARD_MANAGER::process_match(MATCH_STATS *stats)
{
    if (!stats) {
        report_error(true, "AWARD_MANAGER::process_match - NULL match_stats pointer.", 0);
        return false;
    }
    const GAME *game = get_game();
    if (!game || !game->is_game_in_progress())
        return false;
    const RESULT &result = stats->result;
    if (result.fixture_kind < first_competitive_fixture)
        return true;
    const ACTUAL_COMP *comp = result.competition;
    if (comp && !comp->is_active(true))
        return true;
    const RULE_GROUP *group = comp ? comp->get_rule_group() : nullptr;

    for (int32_t i = 0; i < award_data.get_count(); ++i) {
        AWARD_DATA *data = award_data.get(i);
        if (!data)
            continue;
        if (!data->award) {
            report_error(true, "AWARD_MANAGER::process_match - Award data has no award set.", 0);
            continue;
        }
        if (counts_match(*data->award, comp, group))
            data->add_match(stats, &result);
    }
    season_list.add_match(stats, nullptr);
    calendar_year_list.add_match(stats, nullptr);
    return true;
}

AWARD_MANAGER *get_award_manager()
{
    return dynamic_cast<AWARD_MANAGER *>(PROCESS_TABLE::find_process(process_ids::award_manager));
}
