// What screens, news and the managers ask a running competition: its stages by name, a
// team's place, the places around one, the phase of its season, its scope and the verdict
// on a national side's tournament; the hand-over of continental places; and its schedule.
#include "competitions/actual_comp.h"

#include "competitions/comp_schedule_date.h"
#include "competitions/comp_stats.h"
#include "competitions/cup_round.h"
#include "competitions/cup_stage.h"
#include "competitions/group_stage.h"
#include "competitions/league_settings.h"
#include "competitions/league_stage.h"
#include "competitions/league_team.h"
#include "competitions/rule_group.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/database.h"
#include "foundation/qv_date.h"

#include <algorithm>

namespace {

// The continent whose leagues settle their European places by play-offs.
constexpr int32_t europe_id = 3;

// The codes the statistics give the places they hand over.
constexpr uint8_t league_place_code = 253;
constexpr uint8_t national_cup_place_code = 254;
constexpr uint8_t league_cup_place_code = 252;
// Passed as the award's last argument, where the cups pass their own cup_place_mode.
constexpr uint8_t league_place_mode = 4;

} // namespace

// Settles this competition's share of target's places and lowers places by what it uses up. A top
// league leaves places at 0 whatever happens, while a cup takes one at most. The result is the
// award's own answer where an award is due, false if the statistics are absent then, and true
// where nothing had to be awarded.
bool ACTUAL_COMP::claim_continental_places(ACTUAL_COMP *target, int32_t &places, ARRAY<TEAM *, int16_t> *chosen)
{
    switch (type_code) {
    case comp_types::top_league: {
        // A negative places forces the award even before the league is complete. Otherwise an
        // unfinished league awards nothing, yet still sets places to 0 and returns true.
        if (complete || places < 0 || is_complete(true, false, 12, true)) {
            const bool answer =
                stats ? stats->award_continental_places(target, places, league_place_code, chosen, league_place_mode)
                      : false;
            places = 0;
            return answer;
        }
        places = 0;
        return true;
    }
    case comp_types::national_cup:
    case comp_types::league_cup: {
        // In this mode the cup takes no part: places keeps its value and no award is tried.
        if (cup_place_mode == 1)
            return true;
        // A cup still being played uses up its place without naming a team: places of 3 becomes 2.
        if (!complete) {
            --places;
            return true;
        }
        // The award gets a count of its own, so a cup can't draw on the rest of the caller's
        // places. If that count comes back as 0 the place was handed over and places drops by one;
        // if it stays at 1, places of 3 remains 3 for other claims.
        int32_t one_place = 1;
        const uint8_t code = type_code == comp_types::national_cup ? national_cup_place_code : league_cup_place_code;
        const bool answer = stats ? stats->award_continental_places(target, one_place, code, chosen, cup_place_mode)
                                  : false;
        if (one_place == 0)
            --places;
        return answer;
    }
    default:
        return true;
    }
}

// True also means there was nothing to arrange: another continent, no stages, no nation, a type
// other than the two league types, a parent competition, or a first league stage that is no
// LEAGUE_STAGE. False can come only from arrange_playoffs itself.
bool ACTUAL_COMP::arrange_european_playoffs(int32_t upper, int32_t lower, int32_t third, int32_t ready)
{
    const CONTINENT *continent = get_home_continent();
    if (!continent || continent->get_unique_id() != europe_id || stages.get_count() == 0 || !get_nation() ||
        (type_code != comp_types::top_league && type_code != comp_types::lower_league) || is_parent())
        return true;
    auto *league = dynamic_cast<LEAGUE_STAGE *>(get_league_stage(0));
    return league ? league->arrange_playoffs(upper, lower, third, ready) : true;
}

namespace {

// The row of the team in a table, through the table's own (or its source's) rows.
LEAGUE_TEAM *row_of(const LEAGUE_STAGE &league, const TEAM *team)
{
    // Teams are matched by unique id, so two objects for the same team still count as one. The
    // team must not be null here; find_team_position sees to that, as its loop doesn't run without
    // a team.
    for (int32_t i = 0; i < league.get_team_count(); ++i) {
        LEAGUE_TEAM *row = league.get_row(i);
        if (row && row->team && row->team->get_unique_id() == team->get_unique_id())
            return row;
    }
    return nullptr;
}

// The group of the stage whose table holds the team.
LEAGUE_STAGE *group_holding(const GROUP_STAGE &stage, const TEAM *team)
{
    // The first group with a row for the team ends the search, so a team listed in two groups
    // would be found in the earlier one.
    for (int32_t i = 0; i < stage.get_group_count(); ++i) {
        LEAGUE_STAGE *group = stage.get_group(i);
        if (group && row_of(*group, team))
            return group;
    }
    return nullptr;
}

// Shared by the position getters and the tournament verdict below. The kind indexes positions
// unchecked, so it must be one of the position_kinds values. Missing statistics, a null team and a
// team without an entry all give no_position.
uint8_t team_place(const COMP_STATS *stats, TEAM *team, int32_t kind)
{
    if (!stats || !team)
        return TEAM_COMP_STATS::no_position;
    const TEAM_COMP_STATS *entry = const_cast<COMP_STATS *>(stats)->get_team_stats(team, false);
    return entry ? entry->positions[kind] : TEAM_COMP_STATS::no_position;
}

} // namespace

// Names are compared as pointers, so the caller must pass the very STAGE_NAME records the stages
// hold, not copies with equal text. If a stage has the first name but nothing in it fits the
// second, the search goes on with later stages. The two outputs are written only on success and
// keep their old values when the result is false.
bool ACTUAL_COMP::find_stage_by_names(const STAGE_NAME *stage_name, const STAGE_NAME *second_name,
                                      int8_t &stage_index, uint8_t &round_index)
{
    for (int32_t i = 0; i < stages.get_count(); ++i) {
        STAGE *stage = stages.get(i);
        if (!stage || stage->is_secondary_table() || stage->get_stage_name() != stage_name)
            continue;
        if (const auto *groups = dynamic_cast<const GROUP_STAGE *>(stage)) {
            for (int32_t g = 0; g < groups->get_group_count(); ++g) {
                const LEAGUE_STAGE *group = groups->get_group(g);
                if (group && group->get_stage_name() == second_name) {
                    // For a group stage round_index carries the group's index within the stage.
                    stage_index = static_cast<int8_t>(i);
                    round_index = static_cast<uint8_t>(g);
                    return true;
                }
            }
        } else if (const auto *cup = dynamic_cast<const CUP_STAGE *>(stage)) {
            // A name several rounds share (replays, legs) means the latest of them.
            for (int32_t r = cup->get_round_count(false) - 1; r >= 0; --r) {
                const CUP_ROUND *round = cup->get_round(r);
                if (round && round->stage_name == second_name) {
                    stage_index = static_cast<int8_t>(i);
                    // The round's own round_index is handed back, not the loop counter r, so
                    // callers must not treat it as a position in the cup's list.
                    round_index = round->round_index;
                    return true;
                }
            }
        } else if (dynamic_cast<const LEAGUE_STAGE *>(stage) && !second_name) {
            // A plain league has no rounds to name, so it matches only without a second name, and
            // 255 says that no round or group is meant.
            stage_index = static_cast<int8_t>(i);
            round_index = 255;
            return true;
        }
    }
    return false;
}

// Searches the tables themselves, unlike get_team_position, which reads the statistics. Without a
// team or a fitting table it returns 255 and sets the stage to null. For a group stage the stage
// handed out is the table of the team's group, not the group stage around it.
uint8_t ACTUAL_COMP::find_team_position(TEAM *team, STAGE **stage_out)
{
    uint8_t position = 255;
    STAGE *found = nullptr;
    for (int32_t i = 0; team && i < stages.get_count(); ++i) {
        STAGE *stage = stages.get(i);
        if (!stage || stage->is_secondary_table())
            continue;
        LEAGUE_STAGE *league = nullptr;
        if (const auto *groups = dynamic_cast<const GROUP_STAGE *>(stage))
            league = group_holding(*groups, team);
        else
            league = dynamic_cast<LEAGUE_STAGE *>(stage);
        if (!league || league->is_secondary_table())
            continue;
        const LEAGUE_SETTINGS *settings = league->get_league_settings();
        if (settings && settings->table_record_mode == 2)
            continue;
        // The first table holding the team counts even before a match is played. After that, with
        // 10 matches in the first table and none in the second, the first still answers; one match
        // in the second moves the answer there.
        const LEAGUE_TEAM *row = row_of(*league, team);
        // A later table the team has played in wins over an earlier one.
        if (row && (row->overall.played > 0 || !found)) {
            position = static_cast<uint8_t>(row->index);
            found = league;
        }
    }
    if (stage_out)
        *stage_out = found;
    return position;
}

// Here place is the index of a position description, not a rank in the table. With descriptions
// covering 1, 3 and 16 teams and place 1, the results are 1 before, 3 at and 16 after.
bool ACTUAL_COMP::count_teams_around_place(uint8_t place, int16_t *before, int16_t *at, int16_t *after)
{
    // A caller may pass null for a count it doesn't need. The others are cleared before the first
    // exit, so they read 0 when the result is false.
    for (int16_t *count : {before, at, after})
        if (count)
            *count = 0;
    int16_t places = 0;
    if (!get_position_description(0, nullptr, &places))
        return false;
    for (int32_t i = 0; i < places; ++i) {
        STAGE_POSITION_DESCRIPTION description;
        if (!get_position_description(static_cast<uint8_t>(i), &description, nullptr))
            continue;
        int16_t *count = i < place ? before : (i == place ? at : after);
        if (count)
            *count = static_cast<int16_t>(*count + description.count);
    }
    return true;
}

namespace {

// The planned stages' places: a stage that is there (and no group stage) answers from its
// own settings, any other from the settings the competition makes for it.
uint8_t count_stage_places(ACTUAL_COMP &comp, bool promotion)
{
    int32_t total = 0;
    for (int32_t i = 0; i < comp.get_stage_count(); ++i) {
        // A stage not made yet is no fault: its places come from the settings below.
        const STAGE *stage = i < comp.get_stage_list_count() ? comp.get_stage(i) : nullptr;
        // A stage that exists is done after this branch even if it has no settings: it then adds
        // 0, and no settings are made in its stead.
        if (stage && !stage->is_group()) {
            if (const STAGE_SETTINGS *settings = stage->get_settings())
                total += promotion ? settings->get_promotion_places() : settings->get_relegation_places();
            continue;
        }
        int16_t team_count = -1;
        // The settings made here belong to this function and must be deleted once read; those of
        // an existing stage above stay with the stage.
        if (STAGE_SETTINGS *made = comp.create_stage_settings(static_cast<int8_t>(i), team_count)) {
            total += promotion ? made->get_promotion_places() : made->get_relegation_places();
            delete made;
        }
    }
    // Capped before the cast, since a total of 300 would otherwise wrap round to 44.
    return static_cast<uint8_t>(std::min<int32_t>(total, 255));
}

} // namespace

// A competition at league_level 0 has nowhere to promote to, so its settings are not asked.
// Relegation below has no such exception.
uint8_t ACTUAL_COMP::count_promotion_places()
{
    return league_level == 0 ? 0 : count_stage_places(*this, true);
}

uint8_t ACTUAL_COMP::count_relegation_places()
{
    return count_stage_places(*this, false);
}

// This and the two getters after it read places stored in the statistics, so they answer
// no_position, not an error, for a team without an entry.
uint8_t ACTUAL_COMP::get_team_position(TEAM *team) const
{
    return team_place(get_comp_stats_for(team), team, position_kinds::current);
}

uint8_t ACTUAL_COMP::get_team_predicted_position(TEAM *team) const
{
    return team_place(get_comp_stats_for(team), team, position_kinds::predicted);
}

uint8_t ACTUAL_COMP::get_team_best_position(TEAM *team) const
{
    return team_place(get_comp_stats_for(team), team, position_kinds::best_possible);
}

uint8_t ACTUAL_COMP::get_season_phase()
{
    QV_SHORT_DATE first;
    QV_SHORT_DATE last;
    const DATABASE *database = get_database();
    // Without both dates there is no season to measure: it counts as just begun.
    if (!database || !get_start_date(first, -1) || !get_end_date(last, -1))
        return 1;
    // The season is cut into three equal stretches, and the remainder of the division falls into
    // the last. A season of 301 days gives a third of 100: phase 1 runs up to day 100, phase 2 up
    // to day 200 and phase 3 from there on. A date before the start also gives 1, and one after
    // the end gives 3.
    const int32_t third = last.get_approx_days_since(first) / 3;
    const QV_SHORT_DATE today(database->get_current_date());
    if (today.get_days_since(first.add_days(static_cast<int16_t>(third))) < 0)
        return 1;
    if (today.get_days_since(first.add_days(static_cast<int16_t>(third * 2))) < 0)
        return 2;
    return 3;
}

uint8_t ACTUAL_COMP::get_competition_scope() const
{
    const RULE_GROUP *group = get_rule_group();
    if (!group)
        return type_code == comp_types::under_21_and_friendly || type_code == comp_types::friendly_tournament ? 3 : 0;
    // Within a nation's group, a top or lower league that has a nation falls through to the last
    // line; other types, and competitions without a nation, give 1 here.
    if (group->get_kind() == rule_group_kinds::nation &&
        (!get_nation() || (type_code != comp_types::top_league && type_code != comp_types::lower_league)))
        return 1;
    return group->is_club_international_group() ? 2 : 0;
}

// The answer's range tells the case: 0 for other types of competition or missing statistics, 255
// when the places can't be judged, 1 to 3 for qualifying and continental tournaments, and 4 to 8
// for the world finals.
uint8_t ACTUAL_COMP::rate_national_tournament(TEAM *team)
{
    if (type_code != comp_types::world_finals && type_code != comp_types::world_qualifying &&
        type_code != comp_types::continental_finals && type_code != comp_types::continental_qualifying)
        return 0;
    const COMP_STATS *own_stats = get_comp_stats_for(team);
    if (!own_stats)
        return 0;
    const uint8_t predicted = team_place(own_stats, team, position_kinds::predicted);
    const uint8_t current = team_place(own_stats, team, position_kinds::current);
    // A place not yet known has no description to judge by.
    STAGE_POSITION_DESCRIPTION expected;
    STAGE_POSITION_DESCRIPTION reached;
    if (predicted == TEAM_COMP_STATS::no_position || current == TEAM_COMP_STATS::no_position ||
        !get_position_description(predicted, &expected, nullptr) ||
        !get_position_description(current, &reached, nullptr))
        return 255;
    // A null team doesn't get this far: team_place gives no_position for it, which has already led
    // to 255.
    const int16_t reputation = team->get_reputation();
    if (type_code != comp_types::world_finals) {
        if (reached.code == 8)
            return 1;
        if (reached.code == 1)
            return expected.code == 1 ? 2 : 3;
        // For a side not expected to reach code 1, a reputation of 4750 gives 3 and 4751 gives 2.
        return reputation > 4750 || expected.code == 1 ? 2 : 3;
    }
    // Tested before the counts, or a winner who was expected to win would get 6 instead of 4.
    if (reached.code == 0)
        return 4;
    // The fewer teams share a place, the better it is taken to be. With an expected count of 8,
    // reaching a place of 4 gives 5, a place of 8 gives 6, and a place of 16 gives 7, or 8 when
    // the reputation is above 5750.
    if (reached.count < expected.count)
        return 5;
    if (reached.count == expected.count)
        return 6;
    return reputation > 5750 ? 8 : 7;
}

// Builds the schedule from settings made afresh for each planned stage, so it doesn't depend on
// which stages exist already. Entries are collected first, then merged and moved to the caller's
// list, which owns those it accepts.
void ACTUAL_COMP::list_schedule(COMP_SCHEDULE_DATE_LIST &list)
{
    COMP_SCHEDULE_DATE_LIST entries;
    for (int32_t i = 0; i < stage_count; ++i) {
        int16_t team_count = -1;
        STAGE_SETTINGS *settings = create_stage_settings(static_cast<int8_t>(i), team_count);
        if (!settings)
            continue;
        settings->list_schedule_entries(entries, this, nullptr, false);
        delete settings;
    }
    COMP_SCHEDULE_DATE *last = nullptr;
    for (int32_t i = 0; i < entries.get_count(); ++i) {
        COMP_SCHEDULE_DATE *entry = entries.get(i);
        if (!entry)
            continue;
        // The match days of one league or group stage show as one stretch.
        if (last && (entry->kind == schedule_kinds::league_dates || entry->kind == schedule_kinds::group_stage) &&
            entry->kind == last->kind && entry->stage_names[0] == last->stage_names[0] &&
            entry->stage_names[1] == last->stage_names[1]) {
            // Only neighbours merge, and last is already in the caller's list, so the stretch
            // grows there. Entries A, A, B, A end up as A, B, A.
            last->merge(*entry);
            // A merged entry covers several dates, so it can no longer point to a single one.
            last->date_index = 255;
            delete entry;
            continue;
        }
        // A refused entry has no owner and is deleted; last stays on the entry before it, which
        // later match days may still join.
        if (list.add(entry) < 0) {
            delete entry;
            continue;
        }
        last = entry;
    }
    // By now each entry has either passed to the caller's list or been deleted, so nothing may be
    // used through this list any more.
    entries.clear(false, true);
    // The parent's entries follow this competition's own. They are not merged with them, because
    // the parent's call starts with its own last.
    if (ACTUAL_COMP *parent = get_parent())
        parent->list_schedule(list);
}
