// A league stage's standings while it is played and at the season's end: every team's
// best and worst possible place, the fates that have become certain and what the
// settings' fate actions make of them, the position play-offs between level teams, and
// the answers the competition asks for when the season is over.
#include "competitions/league_stage.h"

#include "competitions/actual_comp.h"
#include "competitions/comp_manager.h"
#include "competitions/comp_records.h"
#include "competitions/comp_stats.h"
#include "competitions/continental_cup_seeding.h"
#include "competitions/cup_stage.h"
#include "competitions/fixture.h"
#include "competitions/league_settings.h"
#include "competitions/league_team.h"
#include "competitions/rule_group.h"
#include "competitions/rule_group_settings.h"
#include "competitions/stage_fate_action.h"
#include "competitions/team_comp_stats.h"
#include "competitions/team_division_change.h"
#include "database/clubs/team.h"
#include "database/database.h"
#include "managers/awards/person_record_manager.h"
#include "managers/contracts/contract_manager.h"
#include "managers/team_container_record_manager.h"
#include "news/kinds/league_fate_news.h"
#include "news/news.h"
#include "foundation/error_reporter.h"
#include "foundation/raw_string.h"

#include <algorithm>
#include <vector>

namespace {

// Works out which places in a league are already certain and acts on them. update_table gives each
// position a zone, finds how far each undecided row can still climb or fall, and writes a fate
// once it is certain. Decisions pass through apply_decided_fate into run_fate_actions, which acts
// on either the fate or the exact position. get_state drives the end: with the matches played it
// marks the stage finished, then arrange_playoffs may take that mark back until
// process_playoff_result has settled the pairs. The next stage, the division moves and the
// contract clauses read the fates, so they come last.
constexpr int32_t playoff_stage_name_id = 21;
constexpr uint8_t playoff_match_rules = 3;
constexpr uint8_t playoff_fixture_kind = 4;
constexpr int16_t playoff_lead_days = 3;
constexpr int32_t playoff_date_tries = 5;
constexpr int32_t default_kick_off = 1500;
// Weekday numbers as get_day_of_week is compared with them; Wednesday at 4 and Saturday at 7 put
// Sunday at 1.
constexpr int32_t wednesday = 4;
constexpr int32_t saturday = 7;

// The zone of a position.
namespace zones {
// Zones are kept by position, not by team: a row's fate follows from the zone found at its worst
// or best reachable position, which is often not the position it holds today.
constexpr uint8_t top = 0;
constexpr uint8_t upper_playoff = 1;
constexpr uint8_t lower_playoff = 2;
constexpr uint8_t relegation = 3;
constexpr uint8_t none = 255;
} // namespace zones

// The play-off configuration's bytes.
namespace playoff_bytes {
// The bytes from here to last_safe mark checks still to be made. arrange_playoffs clears a mark
// once its position has been looked at, whether or not a match came of it, so a later pass does
// not arrange the same play-off again.
constexpr int32_t first_place = 0;
constexpr int32_t last_promotion = 1;
constexpr int32_t continental_a = 2;
constexpr int32_t continental_b = 3;
constexpr int32_t last_safe = 4;
// The tie rule to put in front of the others before the level teams are looked for; frozen_order
// here means that none is put in front.
constexpr int32_t first_rule = 5;
// How many tie rules, counted from the first, two teams must be level on to need a play-off. With
// 0, equal points are enough.
constexpr int32_t level_rules = 7;
// Both remembered numbers are stored as unsigned bytes and read back through int8_t, so -1 is kept
// as 255 and comes back as -1.
constexpr int32_t remembered_upper = 8;
constexpr int32_t remembered_lower = 9;
} // namespace playoff_bytes

// The most points a row can end with, if it wins all it has left: 70 points after 36 of 38 matches
// at 3 a win gives 76. The floor at 0 keeps a team that has played more than the given number from
// losing points here.
int32_t points_possible(const LEAGUE_TEAM &row, int32_t matches, int32_t win_points)
{
    return row.overall.points + win_points * std::max(0, matches - row.overall.played);
}

// Level on the first count tie rules; rules other than the goal and win columns count as
// level.
bool level_on_rules(const LEAGUE_TEAM &a, const LEAGUE_TEAM &b, const ARRAY<uint8_t, int8_t> &rules,
                    int32_t count)
{
    // Points are compared whatever the count is. With count 1 and goal difference as the first
    // rule, 60 points and +20 is level with 60 points and +20 even if one side scored more goals.
    if (a.overall.points != b.overall.points)
        return false;
    for (int32_t i = 0; i < count && i < rules.get_count(); ++i) {
        switch (rules.get(i)) {
        case tie_rules::goal_difference:
            if (a.overall.goals_for - a.overall.goals_against != b.overall.goals_for - b.overall.goals_against)
                return false;
            break;
        case tie_rules::goals_scored:
            if (a.overall.goals_for != b.overall.goals_for)
                return false;
            break;
        case tie_rules::matches_won:
            if (a.overall.won != b.overall.won)
                return false;
            break;
        default:
            break;
        }
    }
    return true;
}

void warn_no_cup_stage(const COMP *comp)
{
    RAW_STRING text("LEAGUE_STAGE::apply_decided_fate() - No cup stage to take the team in: ");
    if (comp)
        text.append(comp->get_short_name());
    report_error_string(true, text, 0);
}

// The team goes into the competition's cup stage at the index, when there is one.
void add_to_cup(TEAM *team, COMP *target, uint8_t stage_index)
{
    // The cast gives null for a missing competition as well as for one of another class, so both
    // end in the warning and the team is added nowhere.
    ACTUAL_COMP *cup = dynamic_cast<ACTUAL_COMP *>(target);
    if (!cup || !cup->get_cup_stage(stage_index)) {
        warn_no_cup_stage(target);
        return;
    }
    cup->add_team_to_cup_stage(team, stage_index);
}

} // namespace

// Returns 2 for a finished stage, 1 when only the first phase is played out and 0 otherwise. It is
// no plain query: it can sort the table, decide fates, finish the stage and create play-off
// fixtures.
uint8_t LEAGUE_STAGE::get_state(bool flag)
{
    if (is_finished())
        return 2;
    if (!settings)
        return 0;
    // In this mode, with a linked stage named (255 names none), the stage finishes at once without
    // looking at its own matches.
    if (settings->linked_stage_mode == 1 && settings->linked_stage_index != 255) {
        set_finished(1);
        return 2;
    }
    int32_t matches = settings->matches_per_team;
    // In the first phase a team plays the others the set number of times and no more: 12 rows and
    // 2 meetings give 22 matches even if matches_per_team is 33. The smaller number is the one the
    // rows are tested against.
    if (settings->first_phase)
        matches = std::min(matches, std::max(0, rows.get_count() - 1) * settings->meetings);
    for (int32_t i = 0; i < rows.get_count(); ++i)
        if (rows.get(i)->overall.played < matches)
            return 0;
    // Play-off matches are counted apart from the league matches, so the loop above cannot see
    // that they are still to be played.
    if (pending_playoff_matches)
        return 0;
    if (!(settings->flags & league_flags::no_automatic_table))
        update_table();
    if (matches < settings->matches_per_team) {
        // Clearing first_phase makes the next call measure the rows against the full
        // matches_per_team. Without the flag the caller only looks, and the answer stays 1.
        if (flag)
            settings->first_phase = 0;
        return 1;
    }
    // The mark must be set before arrange_playoffs, which asks get_state itself: a finished stage
    // answers 2 at once, while an unfinished one would come back to this point again.
    set_finished(1);
    arrange_playoffs(-1, -1, -1, -1);
    // arrange_playoffs can clear the mark, for play-offs to be played or continental cups to be
    // waited for, so the state is read again instead of taken as 2.
    return is_finished() ? 2 : 0;
}

// Runs in a fixed order: sort, carry out the waiting flags, count the places left, lay out the
// zones, find the reachable positions, then decide fates. Each step reads what the one before it
// wrote, and the zones are not laid out again after a fate is decided in the same pass.
void LEAGUE_STAGE::update_table()
{
    if (!table_active || !settings)
        return;
    sort_table(table_kinds::overall, false);
    ACTUAL_COMP *comp = get_comp();
    const int32_t count = rows.get_count();

    for (int32_t i = 0; i < count; ++i) {
        LEAGUE_TEAM *row = rows.get(i);
        // Both flags are requests left for the next table update. They are carried out before the
        // places are counted, so that a row relegated here already uses up a relegation place and
        // a barred row is passed over at the top.
        if (row->flags & row_flags::becomes_not_eligible_top) {
            row->flags = static_cast<uint16_t>((row->flags & ~row_flags::becomes_not_eligible_top) |
                                               row_flags::not_eligible_top);
        } else if (row->flags & row_flags::relegate_now) {
            row->flags = static_cast<uint16_t>(row->flags & ~row_flags::relegate_now);
            row->fate = row_fates::relegated;
            if (comp && row->team)
                comp->on_team_relegated(row->team);
        }
    }

    // From the settings' places come off those already given to rows with a fate. With 3 promotion
    // places and one team promoted, the walk below has 2 left to hand out.
    int32_t top_places = settings->promotion_places;
    int32_t upper_places = settings->upper_playoff_places;
    const int32_t lower_places = settings->lower_playoff_places;
    int32_t relegation_places = settings->relegation_places;
    for (int32_t i = 0; i < count; ++i) {
        const int8_t fate = rows.get(i)->fate;
        if (fate == row_fates::promoted || fate == row_fates::qualified)
            --top_places;
        else if (fate == row_fates::upper_playoff)
            --upper_places;
    }
    // The linked stage's report of extra places belongs to the group stages.

    const PLAYOFF_CONFIG *config = settings->get_playoff_config();
    const bool playoffs_possible =
        config && (config->bytes[playoff_bytes::first_place] || config->bytes[playoff_bytes::last_promotion] ||
                   config->bytes[playoff_bytes::continental_a] || config->bytes[playoff_bytes::last_safe]);
    // The position whose holder takes the title. Without a title flag it is -1, which the clamped
    // worst position never equals, so no champion is made.
    const int32_t watched = (settings->flags & (league_flags::title | league_flags::minor_champions)) ? 0 : -1;

    std::vector<uint8_t> zone(static_cast<size_t>(count), zones::none);
    for (int32_t i = 0; i < count && (top_places > 0 || upper_places > 0); ++i) {
        const LEAGUE_TEAM *row = rows.get(i);
        if (row->fate == row_fates::promoted || row->fate == row_fates::qualified)
            continue;
        // A team sure of a play-off place stands high enough for a top place. It takes that and
        // gives its play-off place back to the rows below.
        if (top_places > 0 && row->fate == row_fates::upper_playoff) {
            zone[i] = zones::top;
            --top_places;
            ++upper_places;
            continue;
        }
        if (row->fate == row_fates::upper_playoff || row->fate == row_fates::relegated ||
            row->fate == row_fates::safe || (row->flags & (row_flags::not_eligible_top | row_flags::second_team)))
            continue;
        if (top_places > 0) {
            // With 2 promotion and 4 play-off places and no fates yet, positions 0 and 1 are top
            // and 2 to 5 upper play-off. If the row at 1 is barred, top becomes 0 and 2, and the
            // play-off zone moves down to 3 to 6.
            zone[i] = zones::top;
            --top_places;
        } else {
            zone[i] = zones::upper_playoff;
            --upper_places;
        }
    }

    bool relegation_uncertain = false;
    for (int32_t i = 0; i < count; ++i) {
        const LEAGUE_TEAM *row = rows.get(i);
        // A row whose senior side stands in the division above takes one relegation place out of
        // the count, wherever it lies in the table, just as a relegated row does.
        if (row->fate == row_fates::relegated || (row->flags & row_flags::senior_above))
            --relegation_places;
        if (row->flags & row_flags::senior_above)
            relegation_uncertain = true;
    }
    // Relegated rows and rows with a senior side above can outnumber the places, so the count is
    // kept from going below zero.
    relegation_places = std::max(0, relegation_places);
    if (settings->relegation_places == 0)
        relegation_uncertain = true;
    int32_t lower_left = lower_places;
    // The same walk from the bottom: 20 rows with 3 relegation places and 1 lower play-off place
    // mark 19, 18 and 17, then 16. It runs after the walk from the top, so in a short table its
    // zones replace the ones laid there.
    for (int32_t i = count - 1; i >= 0 && (relegation_places > 0 || lower_left > 0); --i) {
        const int8_t fate = rows.get(i)->fate;
        if (fate == row_fates::promoted || fate == row_fates::upper_playoff || fate == row_fates::relegated)
            continue;
        if (relegation_places > 0) {
            zone[i] = zones::relegation;
            --relegation_places;
        } else {
            zone[i] = zones::lower_playoff;
            --lower_left;
        }
    }

    const int32_t matches = settings->matches_per_team;
    const int32_t win_points = settings->win_points;
    for (int32_t j = 0; j < count; ++j) {
        LEAGUE_TEAM *row = rows.get(j);
        // Equal bounds mean the place is settled. Passing such a row over keeps its place fixed
        // and keeps the position actions further down from running for it on each update.
        if (row->best_position == row->worst_position)
            continue;
        const int32_t own_best = points_possible(*row, matches, win_points);
        const bool own_done = row->overall.played >= matches;
        int32_t best = j;
        // Each team above that can still be caught moves the best position up by one. A row at 3
        // that can catch two of the three above gets 1.
        for (int32_t p = 0; p < j; ++p) {
            const LEAGUE_TEAM *above = rows.get(p);
            const bool above_done = above->overall.played >= matches;
            const int32_t points = above->overall.points;
            bool caught = false;
            // Level points count as caught while matches remain, since the tie rules may still
            // turn either way. When both have played all their matches, equal points leave the
            // order open only if a position play-off may be held.
            if (!own_done && !above_done)
                caught = own_best >= points;
            else if (own_done && !above_done)
                caught = own_best == points;
            else if (!own_done)
                caught = own_best >= points;
            else
                caught = own_best == points && playoffs_possible;
            best -= caught ? 1 : 0;
        }
        int32_t worst = j;
        // The same count downwards: each team below that can still draw level or pass moves the
        // worst position down by one, measured by the most points that team can reach against the
        // points this row has now.
        for (int32_t q = j + 1; q < count; ++q) {
            const LEAGUE_TEAM *below = rows.get(q);
            const int32_t theirs = points_possible(*below, matches, win_points);
            const bool below_done = below->overall.played >= matches;
            bool catches = false;
            if (!below_done)
                catches = theirs >= row->overall.points;
            else if (!own_done)
                catches = theirs == row->overall.points;
            else
                catches = theirs == row->overall.points && playoffs_possible;
            worst += catches ? 1 : 0;
        }
        row->best_position = static_cast<int8_t>(best);
        row->worst_position = static_cast<int8_t>(worst);
        // The place has just become certain, so the actions tied to an exact position run now; on
        // later passes the test at the head of the loop skips this row.
        if (best == worst)
            apply_decided_fate(*row, best, false, false);
    }

    // With 20 rows, 2 promotion, 4 upper play-off, 3 relegation and no lower play-off places,
    // top_end is 6 and bottom_start 17, which leaves positions 6 to 16 as the middle of the table.
    const int32_t top_end = settings->promotion_places + settings->upper_playoff_places;
    const int32_t bottom_start = count - settings->relegation_places - settings->lower_playoff_places;
    const bool secondary = is_secondary_table();
    for (int32_t i = 0; i < count; ++i) {
        LEAGUE_TEAM *row = rows.get(i);
        // The bounds are used as indexes into zone, so they are forced into the table first.
        const int32_t best = std::clamp<int32_t>(row->best_position, 0, std::max(0, count - 1));
        const int32_t worst = std::clamp<int32_t>(row->worst_position, 0, std::max(0, count - 1));
        if (count == 0)
            break;
        // A worst position of 0 means nobody can get past any more. The flag is set before the
        // call because apply_decided_fate reads it to recognise a champion, and testing it here
        // keeps a title from being given again while it stands.
        if (worst == watched && !(row->flags & (row_flags::champion | row_flags::minor_champion))) {
            if (settings->flags & league_flags::title)
                row->flags |= row_flags::champion;
            else
                row->flags |= row_flags::minor_champion;
            apply_decided_fate(*row, 0, true, false);
        }
        // If even the worst position lies in the top zone, the place is certain. A row already
        // sure of the play-offs can still rise from that fate to this one.
        if (zone[worst] == zones::top &&
            (row->fate == row_fates::none || row->fate == row_fates::upper_playoff) &&
            !(row->flags & row_flags::not_eligible_top)) {
            if ((settings->flags & league_flags::top_zone_promotion) && row->fate != row_fates::promoted) {
                row->fate = row_fates::promoted;
                // The fate is written before the call, since run_fate_actions picks its actions by
                // row.fate; the -1 asks for the actions of a fate, not those of a position.
                apply_decided_fate(*row, -1, false, false);
                if (comp && row->team)
                    comp->on_team_promoted(row->team);
                tell_place_secured(*row);
            } else if ((settings->flags & league_flags::top_zone_qualification) &&
                       row->fate != row_fates::qualified) {
                row->fate = row_fates::qualified;
                apply_decided_fate(*row, -1, false, false);
            }
        } else if (zone[worst] == zones::upper_playoff && row->fate == row_fates::none &&
                   !(row->flags & (row_flags::not_eligible_top | row_flags::second_team))) {
            row->fate = row_fates::upper_playoff;
            apply_decided_fate(*row, -1, false, false);
            tell_place_secured(*row);
        } else if (zone[best] == zones::relegation &&
                   (row->fate == row_fates::none || row->fate == row_fates::lower_playoff)) {
            // At the bottom the best position is the one that counts: if even that lies in the
            // relegation zone, nothing can save the team. A lower play-off fate can still turn
            // into this one.
            row->fate = row_fates::relegated;
            apply_decided_fate(*row, -1, false, false);
            if (comp && row->team)
                comp->on_team_relegated(row->team);
        } else if (zone[best] == zones::lower_playoff && row->fate == row_fates::none) {
            row->fate = row_fates::lower_playoff;
            apply_decided_fate(*row, -1, false, false);
        }
        // Safe means out of reach of both ends: with the bounds 6 and 17, a row that can finish
        // anywhere from 7 to 16 qualifies. While a senior side above makes the number of
        // relegation places uncertain, no row is called safe.
        if ((settings->flags & league_flags::mark_safe) && row->fate == row_fates::none && best >= top_end &&
            worst < bottom_start && !(relegation_uncertain && settings->relegation_places)) {
            // Barred rows and decided fates can push a zone into the middle of the table, so each
            // position the row can still reach is tested, not just the two ends.
            bool free = true;
            for (int32_t p = best; p <= worst; ++p)
                free = free && zone[p] == zones::none;
            if (free) {
                row->fate = row_fates::safe;
                apply_decided_fate(*row, -1, false, false);
                tell_place_secured(*row);
            }
        }
        if (!secondary)
            update_comp_stats(*row);
    }
    // Once the stage is finished this last pass closes the table, and later calls return at the
    // top without sorting or deciding anything.
    if (is_finished())
        table_active = 0;
}

void LEAGUE_STAGE::tell_place_secured(LEAGUE_TEAM &row)
{
    // The flag keeps the announcement to one for each team, though several branches and
    // set_team_fate can come here for the same row.
    if (row.flags & row_flags::place_told)
        return;
    row.flags |= row_flags::place_told;
    if (get_comp() && row.team)
        get_comp()->on_team_place_secured(row.team);
}

namespace {

// The news process when a human runs the team; none otherwise, so that no item is built.
NEWS *news_for(const TEAM_BASE *team)
{
    NEWS *news = team ? get_news() : nullptr;
    return news && news->is_human_team(team) ? news : nullptr;
}

// A title, promotion or relegation goes to the team and to the humans who follow it.
void send_fate_news(TEAM_BASE *team, COMP *comp, bool champions, uint8_t fate, COMP *other)
{
    NEWS *news = get_news();
    if (!news || !team)
        return;
    LEAGUE_FATE_DECIDED_NEWS item;
    item.team = team;
    item.comp = comp;
    item.champions = champions ? 1 : 0;
    item.fate = fate;
    item.other_comp = other;
    news->send_news_to_team_and_interested_humans(item, team, NEWS::ordinary_importance);
}

} // namespace

// Adds the champion's honours and news, then hands over to run_fate_actions. A position of 0 or
// more runs the actions of that exact place; -1 runs those of the row's fate.
void LEAGUE_STAGE::apply_decided_fate(LEAGUE_TEAM &row, int32_t position, bool decided_news, bool skip_actions)
{
    // The champion's people and the club's honours list take the title. The news flag
    // alone does not make a champion: the extra places of a group stage are decided with
    // their news too.
    const bool champion = (row.flags & (row_flags::champion | row_flags::minor_champion)) != 0;
    if (decided_news && champion && row.team && row.team->get_club()) {
        if (PERSON_RECORD_MANAGER *people = get_person_record_manager())
            people->process_league_win(row.team, get_comp());
        if (TEAM_CONTAINER_RECORD_MANAGER *records = get_team_container_record_manager())
            records->process_league_win(row.team, get_comp());
    }
    if (decided_news && champion)
        send_fate_news(row.team, get_comp(), true, static_cast<uint8_t>(row.fate), nullptr);
    run_fate_actions(row, position, skip_actions);
}

// One call serves one of two purposes, never both: a negative position matches actions against the
// fate, any other matches them against the place. A row therefore comes through here separately
// for its fate and for its settled position.
void LEAGUE_STAGE::run_fate_actions(LEAGUE_TEAM &row, int32_t position, bool skip_actions)
{
    if (!settings || !row.team)
        return;
    ACTUAL_COMP *comp = get_comp();
    const DEL_ARRAY<LEAGUE_FATE_ACTION *, int8_t> &actions = settings->get_fate_actions();
    // Copied once, so that all actions in the loop are matched against the same fate even if a
    // call made by one of them changes the row.
    const int8_t fate = row.fate;
    for (int32_t i = 0; i < actions.get_count(); ++i) {
        LEAGUE_FATE_ACTION *action = actions.get(i);
        const uint8_t kind = action->get_type();
        if (position < 0) {
            if (kind == fate_action_types::set_league_fate && !skip_actions) {
                const auto *set = static_cast<const LEAGUE_FATE_ACTION_SET_LEAGUE_FATE *>(action);
                if (fate != set->fate_code)
                    continue;
                // An active target gets the new fate directly. Otherwise a promotion handed over
                // by a national league goes on this competition's own list of extra teams.
                ACTUAL_COMP *target = dynamic_cast<ACTUAL_COMP *>(set->target);
                if (target && target->is_active(true)) {
                    target->set_team_fate(row.team, set->through_children, static_cast<int8_t>(set->stage_index),
                                          set->new_fate);
                } else if (comp && comp->get_nation() &&
                           (comp->get_type_code() == comp_types::top_league ||
                            comp->get_type_code() == comp_types::lower_league) &&
                           set->new_fate == row_fates::promoted) {
                    comp->add_to_extra_team_list(row.team);
                }
            } else if (kind == fate_action_types::comp_qualification && !skip_actions) {
                const auto *qualification = static_cast<const LEAGUE_FATE_ACTION_COMP_QUALIFICATION *>(action);
                ACTUAL_COMP *target = dynamic_cast<ACTUAL_COMP *>(qualification->target);
                if (fate == qualification->fate_code && target)
                    target->add_qualified_team(row.team, 2, 1, false);
            } else if (kind == fate_action_types::add_cup_team) {
                const auto *cup = static_cast<const LEAGUE_FATE_ACTION_ADD_CUP_TEAM *>(action);
                // A position of -1 marks an action tied to a fate. One with a real position is
                // left to the branch for positions further down.
                if (cup->position == -1 && fate == cup->fate_code)
                    add_to_cup(row.team, cup->target, cup->stage_index);
            } else if ((kind == fate_action_types::promotion && fate == row_fates::promoted) ||
                       (kind == fate_action_types::relegation && fate == row_fates::relegated)) {
                // Only the moves of the competition's first stage are the club's to keep
                // (a group's stage is the one it belongs to): their news, the people's
                // records and the club's honours list. A promotion is the people's only
                // when the team belongs to a club.
                const STAGE *own = get_parent_stage() ? get_parent_stage() : this;
                if (own->get_index() != 0)
                    continue;
                const bool promotion = kind == fate_action_types::promotion;
                // Only a promotion names where the team goes; for a relegation the news item
                // carries no other competition.
                COMP *destination =
                    promotion ? static_cast<const LEAGUE_FATE_ACTION_PROMOTION *>(action)->destination : nullptr;
                send_fate_news(row.team, comp, false, static_cast<uint8_t>(fate), destination);
                if (PERSON_RECORD_MANAGER *people = get_person_record_manager()) {
                    if (!promotion)
                        people->process_relegation(row.team, comp);
                    else if (row.team->get_club())
                        people->process_promotion(row.team, comp, destination, 100);
                }
                if (TEAM_CONTAINER_RECORD_MANAGER *records = get_team_container_record_manager()) {
                    if (promotion)
                        records->process_promotion(row.team, comp);
                    else
                        records->process_relegation(row.team, comp);
                }
            } else if (kind == fate_action_types::qualification || kind == fate_action_types::qualification_offset) {
                const auto *qualification = static_cast<const LEAGUE_FATE_ACTION_QUALIFICATION *>(action);
                if (fate == qualification->fate_code)
                    send_qualification_news(row.team, qualification->next_stage);
            }
            // Ends the fate pass for this action, so the kinds below are reached only with a real
            // position.
            continue;
        }
        if (kind == fate_action_types::set_continental_cup) {
            const auto *continental = static_cast<const LEAGUE_FATE_ACTION_SET_CONTINENTAL_CUP *>(action);
            // Both ends are included: 0 to 3 gives the cup to the top four places.
            if (position >= continental->first_position && position <= continental->last_position)
                row.team->set_continental_cup(continental->continental_comp);
        } else if (kind == fate_action_types::insert_into_cup) {
            const auto *insert = static_cast<const LEAGUE_FATE_ACTION_INSERT_INTO_CUP *>(action);
            ACTUAL_COMP *cup = dynamic_cast<ACTUAL_COMP *>(insert->target);
            // The cup stage places the team as the entrant linked to this league and
            // position; without one there is nowhere to place it.
            if (position == insert->position) {
                auto *stage = cup ? dynamic_cast<CUP_STAGE *>(cup->get_cup_stage(insert->stage_index)) : nullptr;
                if (stage)
                    stage->place_linked_team(row.team, static_cast<uint8_t>(position), this);
                else
                    warn_no_cup_stage(insert->target);
            }
        } else if (kind == fate_action_types::add_cup_team) {
            const auto *cup = static_cast<const LEAGUE_FATE_ACTION_ADD_CUP_TEAM *>(action);
            if (cup->position != -1 && position == static_cast<uint8_t>(cup->position))
                add_to_cup(row.team, cup->target, cup->stage_index);
        }
    }
}

// The news goes to the team alone, and nothing is built unless news_for finds a human in charge of
// it.
void LEAGUE_STAGE::send_qualification_news(TEAM *team, const NEXT_STAGE_INFO &next)
{
    NEWS *news = news_for(team);
    if (!news)
        return;
    LEAGUE_QUALIFICATION_NEWS item;
    item.team = team;
    item.comp = get_comp();
    // A group names itself and its stage; a league its own stage only.
    const STAGE *parent = get_parent_stage();
    item.stage_names[0] = get_stage_name();
    item.stage_names[1] = parent ? parent->get_stage_name() : nullptr;
    item.stage_names[2] = next.get_stage_name();
    item.stage_names[3] = next.get_second_stage_name();
    news->send_news_to_team(item, team);
}

// Sets a fate from outside the table's own reckoning. False means that nothing was changed: the
// team is not in this table, or it is already relegated, which this method does not undo.
bool LEAGUE_STAGE::set_team_fate(const TEAM_BASE *team, uint8_t fate)
{
    LEAGUE_TEAM *row = find_table_row(team);
    if (!row || row->fate == row_fates::relegated)
        return false;
    // 255 is not a fate but a request for the title: the row becomes champion and is recorded as
    // safe. It is tested while still unsigned, before the value is narrowed to int8_t.
    if (fate == 255) {
        row->flags |= row_flags::champion;
        row->fate = row_fates::safe;
    } else {
        row->fate = static_cast<int8_t>(fate);
    }
    // skip_actions leaves out the actions that set a fate or a qualification in another
    // competition, so a fate received from outside is not handed on from here. The cup, promotion,
    // relegation and qualification news actions still run.
    apply_decided_fate(*row, -1, false, true);
    ACTUAL_COMP *comp = get_comp();
    if (row->fate == row_fates::relegated) {
        if (comp && row->team)
            comp->on_team_relegated(row->team);
    } else if (row->fate == row_fates::promoted) {
        if (comp && row->team)
            comp->on_team_promoted(row->team);
        tell_place_secured(*row);
    } else if (row->fate == row_fates::safe) {
        tell_place_secured(*row);
    }
    return true;
}

bool LEAGUE_STAGE::result_clinches_title(TEAM *team, RESULT &result)
{
    if (!settings || !(settings->flags & (league_flags::title | league_flags::minor_champions)))
        return false;
    const LEAGUE_TEAM *row = find_table_row(team);
    if (!row)
        return false;
    const int32_t gained = points_for_result(team, result);
    if (gained == 0 || (row->flags & row_flags::champion) || row->fate == row_fates::lower_playoff ||
        row->fate == row_fates::relegated || row->fate == row_fates::safe)
        return false;
    // The bound is the one from the last table update; a team that could not reach the top even
    // then has no title to clinch.
    if (row->best_position != 0)
        return false;
    const int32_t target = row->overall.points + gained;
    for (int32_t i = 0; i < rows.get_count(); ++i)
        if (points_possible(*rows.get(i), settings->matches_per_team, settings->win_points) >= target)
            return false;
    return true;
}

// Returns false while the order must wait, for league matches, continental cups or the play-offs
// just created, and true when there is no play-off to hold. The first three numbers are place
// counts for the continental cups, with -1 for unknown.
bool LEAGUE_STAGE::arrange_playoffs(int32_t upper, int32_t lower, int32_t third, int32_t unused)
{
    (void)unused;
    PLAYOFF_CONFIG *config = settings ? settings->get_playoff_config() : nullptr;
    if (!config)
        return true;
    uint8_t *k = config->bytes;
    const bool continental = k[playoff_bytes::continental_a] || k[playoff_bytes::continental_b];
    if (get_state(false) == 0) {
        // The caller's numbers come before the league is over, so they are put by for the call
        // get_state makes later with nothing but -1.
        if (continental && (upper != -1 || lower != -1)) {
            k[playoff_bytes::remembered_upper] = static_cast<uint8_t>(upper);
            k[playoff_bytes::remembered_lower] = static_cast<uint8_t>(lower);
        }
        return false;
    }
    // Reading through int8_t turns a stored 255 back into -1, which the continental check further
    // down takes as no numbers given.
    if (upper == -1 && lower == -1) {
        upper = static_cast<int8_t>(k[playoff_bytes::remembered_upper]);
        lower = static_cast<int8_t>(k[playoff_bytes::remembered_lower]);
    }
    ACTUAL_COMP *comp = get_comp();
    CONTINENTAL_CUP_SEEDING *seeding = comp ? comp->get_continent_seeding() : nullptr;
    if (continental && !seeding) {
        // Without a continental seeding there is nothing to wait for and no continental
        // places to play off.
        k[playoff_bytes::continental_a] = 0;
        k[playoff_bytes::continental_b] = 0;
    } else if (continental && upper != -1 && !seeding->are_comps_complete(comp->get_season_year())) {
        // The continent's cups may still hand a place to a club of this league; the
        // table is not final until they are over.
        set_finished(0);
        return false;
    }
    if (!k[playoff_bytes::continental_a] && !k[playoff_bytes::continental_b] &&
        !k[playoff_bytes::first_place] && !k[playoff_bytes::last_promotion] && !k[playoff_bytes::last_safe])
        return true;

    if (k[playoff_bytes::first_rule] != tie_rules::frozen_order)
        settings->add_tie_rule_first(k[playoff_bytes::first_rule]);
    // frozen_order goes last, so it decides only between teams that the other rules leave level.
    // The play-off result is recorded by exchanging row indexes and sorting again.
    settings->add_tie_rule(tie_rules::frozen_order);

    // A flat list in which two neighbouring entries make one match, the higher row first;
    // create_playoff_fixtures relies on that order.
    ARRAY<TEAM *, int16_t> pairs;
    if (k[playoff_bytes::first_place]) {
        check_for_position_playoff(0, pairs, nullptr);
        k[playoff_bytes::first_place] = 0;
    }
    if (k[playoff_bytes::last_promotion]) {
        check_for_position_playoff(settings->promotion_places - 1, pairs, nullptr);
        k[playoff_bytes::last_promotion] = 0;
    }
    if ((k[playoff_bytes::continental_a] || k[playoff_bytes::continental_b]) && upper >= 0 && seeding)
        check_continental_playoffs(*seeding, upper, lower, third, pairs);
    if (k[playoff_bytes::last_safe]) {
        // The last place above the relegation zone: 20 rows and 3 relegation places give position
        // 16, whose holder would meet the team at 17.
        check_for_position_playoff(rows.get_count() - settings->relegation_places - 1, pairs, nullptr);
        k[playoff_bytes::last_safe] = 0;
    }
    if (pairs.get_count() == 0) {
        // Nothing to play now, but a mark still set means that a check has yet to be made, so the
        // stage is kept open. Otherwise the table is updated once more while finished, which
        // closes it.
        if (k[playoff_bytes::first_place] || k[playoff_bytes::last_promotion] ||
            k[playoff_bytes::continental_a] || k[playoff_bytes::last_safe])
            set_finished(0);
        else
            update_table();
        return true;
    }
    // The stage is open again until the new matches are over; get_state then answers 0 because of
    // pending_playoff_matches.
    set_finished(0);
    create_playoff_fixtures(pairs);
    return false;
}

// Turns the place counts into the last position of each cup's share. With 4, 2 and 1 places the
// positions checked are 3, 5 and 6, each against the row below it.
void LEAGUE_STAGE::check_continental_playoffs(CONTINENTAL_CUP_SEEDING &seeding, int32_t upper, int32_t lower,
                                              int32_t third, ARRAY<TEAM *, int16_t> &pairs)
{
    uint8_t *k = settings->get_playoff_config()->bytes;
    const bool with_third = k[playoff_bytes::continental_a] != 0;
    ACTUAL_COMP *first_cup = seeding.get_comp(0);
    ACTUAL_COMP *second_cup = seeding.get_comp(1);
    const NATION *nation = get_comp() ? get_comp()->get_nation() : nullptr;
    // A club of this league that won one of the two greater cups takes a place of the
    // league's own in it, so the place being played for moves down one.
    const auto row_of_winner = [&](const ACTUAL_COMP *cup) -> int32_t {
        const COMP_HISTORY *history = cup ? cup->get_history() : nullptr;
        const TEAM_BASE *winner = history ? history->teams[COMP_HISTORY::winner] : nullptr;
        if (!winner || !nation || winner->get_nation() != nation)
            return -1;
        for (int32_t i = 0; i < rows.get_count(); ++i)
            if (rows.get(i)->team == winner)
                return i;
        return -1;
    };
    const int32_t first_row = row_of_winner(first_cup);
    // upper must be settled first, because the second cup's places are counted from where the
    // first cup's end. With 4 places and the winner at row 2, upper becomes 5 and position 4 is
    // checked instead of 3.
    if (first_row >= 0 && first_row <= upper)
        ++upper;
    const int32_t second_row = row_of_winner(second_cup);
    if (second_row >= upper && second_row <= upper + lower)
        ++lower;
    // A nation with no place in a cup has no last place in it to play off for.
    if (upper > 0)
        check_for_position_playoff(upper - 1, pairs, first_cup);
    if (lower > 0)
        check_for_position_playoff(upper + lower - 1, pairs, second_cup);
    if (with_third)
        check_for_position_playoff(upper + lower + third - 1, pairs, seeding.get_comp(2));
    k[playoff_bytes::continental_a] = 0;
    k[playoff_bytes::continental_b] = 0;
}

// Adds at most one pair: the teams on either side of the line after position, when they are level.
// False covers an invalid position as well as a pair that needs no match.
bool LEAGUE_STAGE::check_for_position_playoff(int32_t position, ARRAY<TEAM *, int16_t> &list, COMP *continental)
{
    const PLAYOFF_CONFIG *config = settings ? settings->get_playoff_config() : nullptr;
    if (!config)
        return false;
    const int32_t count = rows.get_count();
    // The row after position is needed too, so in a table of 20 the last valid position is 18.
    if (position < 0 || position > count - 2) {
        report_error(true, "LEAGUE_STAGE::check_for_position_playoff() - invalid position", 0);
        return false;
    }
    const ARRAY<uint8_t, int8_t> &rules = settings->get_tie_rules();
    const int32_t rule_count = config->bytes[playoff_bytes::level_rules];
    const LEAGUE_TEAM *anchor = rows.get(position);
    int32_t first = -1;
    int32_t level = 0;
    for (int32_t i = 0; i < count; ++i) {
        // Finds the group level with the team at position. Since the table is sorted, these rows
        // stand together, and first and level describe them as one range.
        if (!level_on_rules(*rows.get(i), *anchor, rules, rule_count))
            continue;
        if (first < 0)
            first = i;
        ++level;
    }
    if (level < 2)
        return false;
    // Puts the level group in order before the pair is chosen, then writes the places into index,
    // the value that process_playoff_result exchanges.
    sort_range(first, level, table_kinds::overall, true);
    for (int32_t i = first; i < first + level && i < count; ++i)
        rows.get(i)->index = static_cast<int8_t>(i);
    LEAGUE_TEAM *upper = rows.get(position);
    LEAGUE_TEAM *lower = rows.get(position + 1);
    // The group may end exactly at position: if only rows 2 and 3 are level and position is 3, row
    // 4 is not part of it and no match is needed.
    if (!level_on_rules(*upper, *lower, rules, rule_count) ||
        ((upper->flags | lower->flags) & row_flags::kept_by_playoff))
        return false;
    // A continental place is only played off by teams not already bound for a cup at
    // least as great.
    if (continental) {
        const auto bound_for = [continental](const TEAM *team) {
            for (const COMP *cup : {team ? team->get_continental_cup() : nullptr,
                                    team ? team->get_continental_place() : nullptr})
                if (cup && cup->get_reputation_level() >= continental->get_reputation_level())
                    return true;
            return false;
        };
        if (bound_for(upper->team) || bound_for(lower->team))
            return false;
    }
    list.add(upper->team);
    list.add(lower->team);
    // Clearing all flags also removes place_told, so the place can be announced again after the
    // match.
    upper->flags = 0;
    lower->flags = 0;
    return true;
}

// Creates the matches for a list of pairs, all on the same day: at least three days ahead, then
// forward to the next Wednesday or Saturday. From a Monday that gives Thursday and then Saturday;
// from a Thursday it gives Sunday and then Wednesday.
void LEAGUE_STAGE::create_playoff_fixtures(const ARRAY<TEAM *, int16_t> &list)
{
    const DATABASE *database = get_database();
    QV_SHORT_DATE day = database ? database->get_current_date().add_days(playoff_lead_days)
                                 : QV_SHORT_DATE().add_days(playoff_lead_days);
    while (day.get_day_of_week() != wednesday && day.get_day_of_week() != saturday)
        day = day.add_days(1);
    ACTUAL_COMP *comp = get_comp();
    int32_t kick_off = default_kick_off;
    const RULE_GROUP *group = comp ? comp->get_rule_group() : nullptr;
    // The rule group's time for the chosen weekday replaces the default, so the day must be final
    // before this is asked.
    if (group && group->get_settings())
        kick_off = group->get_settings()->get_kick_off_time_for_weekday(day.get_day_of_week());

    FIXTURE template_fixture;
    fill_fixture_template(template_fixture);
    template_fixture.first_stage_name = settings ? settings->get_stage_name() : nullptr;
    // This name is what is_playoff_match later recognises the fixture by, so the two must use the
    // same id.
    template_fixture.second_stage_name = find_stage_name_by_id(playoff_stage_name_id);
    template_fixture.match_rules = playoff_match_rules;
    template_fixture.fixture_kind = playoff_fixture_kind;
    template_fixture.date.set_date_and_time(kick_off, day.get_day_of_month(), day.get_month(), day.get_year(), 0);
    FIXTURE_MANAGER *manager = get_comp_manager();
    // Steps by pairs; the test on i + 1 leaves out a last team without an opponent.
    for (int32_t i = 0; i + 1 < list.get_count(); i += 2) {
        auto *fixture = new FIXTURE(template_fixture);
        fixture->home_team = list.get(i);
        fixture->away_team = list.get(i + 1);
        if (manager)
            manager->add_fixture(fixture, playoff_date_tries);
        else
            delete fixture;
        ++pending_playoff_matches;
    }
}

// Recognises the matches made by create_playoff_fixtures by their second stage name. A stage that
// itself bears this name does not count its ordinary matches as play-offs.
bool LEAGUE_STAGE::is_playoff_match(const FIXTURE &fixture) const
{
    const STAGE_NAME *second = fixture.second_stage_name;
    return second && second->get_unique_id() == playoff_stage_name_id && second != get_stage_name() &&
           settings && settings->get_playoff_config();
}

// Records a play-off by giving the winner the better of two neighbouring places. If the winner
// already stood above, the indexes stay as they are and only the places become fixed.
void LEAGUE_STAGE::process_playoff_result(const TEAM_BASE *winner, const TEAM_BASE *loser)
{
    LEAGUE_TEAM *winner_row = find_table_row(winner);
    LEAGUE_TEAM *loser_row = find_table_row(loser);
    if (!winner_row || !loser_row)
        return;
    int32_t at = -1;
    for (int32_t i = 0; i < rows.get_count(); ++i)
        if (rows.get(i) == winner_row)
            at = i;
    // Only the neighbouring rows inside the table can hold the loser. A loser elsewhere
    // (an earlier play-off of the same table moved one of the two) leaves both places as
    // they stand, but the match was played: counted as such, the table can still finish.
    const bool above = at > 0 && rows.get(at - 1) == loser_row;
    const bool below = at >= 0 && at + 1 < rows.get_count() && rows.get(at + 1) == loser_row;
    // Only the index values change hands here. The rows themselves stay where they are until the
    // sort at the end.
    if (above)
        std::swap(winner_row->index, loser_row->index);
    else if (!below)
        report_error(true, "LEAGUE_STAGE::process_playoff_result() - The loser is not next to the winner.", 0);
    if (above || below) {
        // Equal bounds tell update_table that the place is settled, so it does not work out from
        // the level points that the two could still change places.
        for (LEAGUE_TEAM *row : {winner_row, loser_row}) {
            row->best_position = row->index;
            row->worst_position = row->index;
            update_comp_stats(*row);
        }
    }
    // get_state can finish the stage only when this count is back at zero.
    if (pending_playoff_matches)
        --pending_playoff_matches;
    sort_table(table_kinds::overall, false);
}

// Steps the linked stage first, then drops old byes, and updates the table only if it has changed.
void LEAGUE_STAGE::end_of_day_step()
{
    ACTUAL_COMP *comp = get_comp();
    if (settings && comp && settings->linked_stage_mode && settings->linked_stage_index < comp->get_stage_list_count()) {
        STAGE *linked = comp->get_stage(settings->linked_stage_index);
        LEAGUE_STAGE *league = dynamic_cast<LEAGUE_STAGE *>(linked);
        // Two leagues may be linked to each other. The stepping mark on the caller stops the
        // linked one from calling it back, which would otherwise go round without end.
        if (linked && linked != this && !(league && league->stepping)) {
            stepping = true;
            linked->end_of_day_step();
            stepping = false;
        }
    }
    if (const DATABASE *database = get_database()) {
        const uint32_t now = database->get_current_date().get_value();
        // The byes are kept latest first.
        while (byes.get_count() > 0) {
            // With the latest first, the earliest bye is at the end, so the loop can stop at the
            // first one still to come. A bye dated today is dropped too.
            const int32_t last = byes.get_count() - 1;
            if (byes.get(last)->date.get_value() > now)
                break;
            // A bye whose day has passed is dropped; it credits the team nothing.
            byes.remove(last, true, true);
        }
    }
    if (!get_table_changed() || !settings)
        return;
    if (!(settings->flags & league_flags::no_automatic_table))
        update_table();
    // The season's highest and lowest league positions follow a counted table.
    if (is_record_table())
        if (TEAM_CONTAINER_RECORD_MANAGER *records = get_team_container_record_manager())
            records->update_league_positions(this, false);
}

// The settings can force the answer, 1 for yes and 2 for no. Otherwise only the main table of a
// national league with at least 10 match dates counts.
bool LEAGUE_STAGE::is_record_table() const
{
    if (!settings)
        return false;
    if (settings->table_record_mode == 1)
        return true;
    if (settings->table_record_mode == 2)
        return false;
    const ACTUAL_COMP *comp = get_comp();
    return comp && comp->get_nation() &&
           (comp->get_type_code() == comp_types::top_league || comp->get_type_code() == comp_types::lower_league) &&
           !is_secondary_table() && settings->get_match_dates().get_count() >= 10;
}

// Appends the teams this stage sends to the stage that selector describes and returns how many
// were added. With n at 255 all of them are taken, otherwise only the one with that number,
// counted from 0. The list is not emptied first.
int16_t LEAGUE_STAGE::get_teams_for_next_stage(const NEXT_STAGE_INFO &selector, ARRAY<TEAM *, int16_t> &list,
                                               uint8_t n)
{
    if (!settings)
        return 0;
    if (!(settings->flags & league_flags::no_automatic_table))
        update_table();
    const DEL_ARRAY<LEAGUE_FATE_ACTION *, int8_t> &actions = settings->get_fate_actions();
    // Numbers the candidates across all matching actions. If a first action matches two rows, they
    // are 0 and 1, and a second action for positions 2 and 3 goes on with 2 and 3.
    int32_t running = 0;
    int16_t added = 0;
    for (int32_t a = 0; a < actions.get_count(); ++a) {
        const LEAGUE_FATE_ACTION *action = actions.get(a);
        const uint8_t kind = action->get_type();
        if (kind == fate_action_types::qualification || kind == fate_action_types::qualification_offset) {
            const auto *qualification = static_cast<const LEAGUE_FATE_ACTION_QUALIFICATION *>(action);
            if (!qualification->next_stage.equals(selector))
                continue;
            // 255 lets the action send all rows with its fate; another value picks the one
            // candidate with that number.
            const uint8_t choice = qualification->get_offset();
            for (int32_t i = 0; i < rows.get_count(); ++i) {
                const LEAGUE_TEAM *row = rows.get(i);
                if (row->fate != qualification->fate_code)
                    continue;
                if ((choice == 255 || choice == running) && (n == 255 || n == running)) {
                    list.add(row->team);
                    ++added;
                }
                // Counted even when the row is not added, since otherwise n and choice would no
                // longer point at the same team.
                ++running;
            }
        } else if (kind == fate_action_types::position_qualification) {
            const auto *positions = static_cast<const LEAGUE_FATE_ACTION_POSITION_QUALIFICATION *>(action);
            if (!positions->next_stage.equals(selector))
                continue;
            for (int32_t p = positions->first_position; p <= positions->last_position && p < rows.get_count();
                 ++p) {
                if (n == 255 || n == running) {
                    list.add(rows.get(p)->team);
                    ++added;
                }
                ++running;
            }
        }
    }
    return added;
}

// Lists the promotions and relegations that the fates call for. The entries are allocated here and
// not deleted here, so they pass to the caller with the list.
int16_t LEAGUE_STAGE::list_moves(ARRAY<TEAM_DIVISION_CHANGE *, int16_t> &list)
{
    if (!settings)
        return 0;
    const DEL_ARRAY<LEAGUE_FATE_ACTION *, int8_t> &actions = settings->get_fate_actions();
    int16_t added = 0;
    for (int32_t a = 0; a < actions.get_count(); ++a) {
        const LEAGUE_FATE_ACTION *action = actions.get(a);
        const uint8_t kind = action->get_type();
        COMP *destination = nullptr;
        if (kind == fate_action_types::promotion)
            destination = static_cast<const LEAGUE_FATE_ACTION_PROMOTION *>(action)->destination;
        else if (kind == fate_action_types::relegation)
            destination = static_cast<const LEAGUE_FATE_ACTION_RELEGATION *>(action)->destination;
        else
            continue;
        const bool promotion = kind == fate_action_types::promotion;
        const int8_t fate = promotion ? row_fates::promoted : row_fates::relegated;
        bool found = false;
        for (int32_t i = 0; i < rows.get_count(); ++i) {
            const LEAGUE_TEAM *row = rows.get(i);
            if (row->fate != fate)
                continue;
            auto *move = new TEAM_DIVISION_CHANGE;
            move->team = row->team;
            move->from = get_comp();
            move->to = destination;
            move->promoted = promotion;
            list.add(move);
            ++added;
            found = true;
        }
        // A relegation action with no relegated row still gets an entry, with only the two
        // competitions filled in, so the link between the divisions is reported even without a
        // team.
        if (!promotion && !found) {
            auto *move = new TEAM_DIVISION_CHANGE;
            move->from = get_comp();
            move->to = destination;
            list.add(move);
            ++added;
        }
    }
    return added;
}

// Reads the fates as they stand: a team not yet promoted is treated as having missed out, so this
// belongs after the table is final.
void LEAGUE_STAGE::apply_contract_clause_events()
{
    if (!settings)
        return;
    // The destination of the first promotion action, none without one.
    COMP *destination = nullptr;
    const DEL_ARRAY<LEAGUE_FATE_ACTION *, int8_t> &actions = settings->get_fate_actions();
    for (int32_t a = 0; a < actions.get_count() && !destination; ++a)
        if (actions.get(a)->get_type() == fate_action_types::promotion) {
            destination = static_cast<const LEAGUE_FATE_ACTION_PROMOTION *>(actions.get(a))->destination;
            break;
        }
    CONTRACT_MANAGER *contracts = get_contract_manager();
    if (!contracts)
        return;
    // Every side goes up or misses out; a relegated side's own clauses follow as well.
    for (int32_t i = 0; i < rows.get_count(); ++i) {
        const LEAGUE_TEAM *row = rows.get(i);
        if (!row || !row->team)
            continue;
        if (row->fate == row_fates::promoted)
            contracts->activate_promotion_clauses(row->team, destination);
        else
            contracts->activate_non_promotion_clauses(row->team, destination);
        if (row->fate == row_fates::relegated)
            contracts->activate_relegation_clauses(row->team, get_comp());
    }
}

// Sets the flags that update_table uses to keep second teams out of the top places and to reckon
// with a senior side in the division above.
void LEAGUE_STAGE::mark_second_teams()
{
    if (!settings)
        return;
    const ACTUAL_COMP *comp = get_comp();
    for (int32_t i = 0; i < rows.get_count(); ++i) {
        LEAGUE_TEAM *row = rows.get(i);
        TEAM *senior = row->team && row->team->get_club() ? row->team->get_previous_team() : nullptr;
        if (!senior)
            continue;
        if (settings->flags & league_flags::no_second_teams_on_top)
            row->flags |= row_flags::not_eligible_top;
        const ACTUAL_COMP *above = dynamic_cast<const ACTUAL_COMP *>(senior->get_division());
        // Levels count downwards from 0, so the division directly above has a level one lower: for
        // a side at level 2, a senior side at level 1.
        if (above && comp && above->is_active(true) && above->get_league_level() == comp->get_league_level() - 1) {
            row->flags |= row_flags::senior_above;
            // Below the highest level the side cannot go up at all. Either flag makes the walk
            // from the top pass the row over, so its place goes to the next team.
            row->flags |= above->get_league_level() == 0 ? row_flags::not_eligible_top : row_flags::second_team;
        } else {
            row->flags |= row_flags::second_team;
        }
    }
}

// Writes the positions into the statistics before any table update has done so. A secondary table
// writes none, as in update_table.
void LEAGUE_STAGE::start()
{
    if (is_secondary_table())
        return;
    for (int32_t i = 0; i < rows.get_count(); ++i)
        if (LEAGUE_TEAM *row = rows.get(i))
            update_comp_stats(*row);
}

void LEAGUE_STAGE::update_comp_stats(LEAGUE_TEAM &row)
{
    if (!settings || (settings->flags & league_flags::no_position_stats) || !row.team)
        return;
    COMP_STATS *stats = find_team_stats(row.team);
    TEAM_COMP_STATS *entry = stats ? stats->get_team_stats(row.team, false) : nullptr;
    if (!entry)
        return;
    ACTUAL_COMP *comp = get_comp();
    // Statistics kept by this competition or its parent use the stage's own codes; those of any
    // other competition use the second set.
    const bool own = stats->get_comp() == comp || (comp && comp->get_parent() && stats->get_comp() == comp->get_parent());
    const STANDING_CODES *codes = own ? settings->get_standing_codes() : settings->get_second_standing_codes();
    const int32_t table_size = settings->team_count;
    auto code = [table_size](const uint8_t *table, int32_t position) {
        // Turns a position into the code to be shown for it. Without a code table, or outside its
        // team_count entries, the position itself is used.
        return table && position >= 0 && position < table_size ? table[position] : static_cast<uint8_t>(position);
    };
    // A place given across the groups is the first of its kind's: the group's top row for a
    // qualifier, its first play-off row for a play-off side.
    const bool extra = (row.flags & row_flags::extra_place) != 0;
    // With 2 promotion places the first play-off row is position 2, while a qualifier counts as
    // position 0, whatever place the team really holds in its group.
    const int32_t extra_position = row.fate == row_fates::upper_playoff ? settings->promotion_places : 0;
    stats->set_team_position(entry, position_kinds::current,
                             code(codes ? codes->current : nullptr, extra ? extra_position : row.index));
    stats->set_team_position(entry, position_kinds::best_possible,
                             code(codes ? codes->best : nullptr, extra ? extra_position : row.best_position));
    stats->set_team_position(entry, position_kinds::worst_possible,
                             code(codes ? codes->worst : nullptr, extra ? extra_position : row.worst_position));
    // The team has played all its matches and its place is settled, so its league is over. Later
    // updates can come here for the same team again.
    if (row.best_position == row.worst_position && row.overall.played >= settings->matches_per_team && comp)
        comp->on_team_out(row.team);
}
