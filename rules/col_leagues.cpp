/*
 * Lays out the seasons of two divisions as chains of stages. The first division creates its league
 * phases and summed tables at the start, then adds each half's groups and final as the stage
 * before them finishes. The second starts with one phase of groups and goes on to a second phase
 * and a short cup. Settings are made separately by stage index, so indexes, qualifier keys and
 * links must agree between the settings helpers and the code that picks the clubs. Fates travel
 * backwards: a late table or cup round marks a club in an earlier stage, and the action held there
 * moves it.
 */
#include "rules/col_leagues.h"

#include "competitions/cup_round.h"
#include "competitions/cup_settings.h"
#include "competitions/cup_stage.h"
#include "competitions/group_stage.h"
#include "competitions/league_date_builder.h"
#include "competitions/league_settings.h"
#include "competitions/league_stage.h"
#include "competitions/league_team.h"
#include "competitions/stage_fate_action.h"
#include "database/clubs/team.h"
#include "rules/association_recipes.h"

#include <algorithm>
#include <iterator>
#include <new>
#include <vector>

using association_recipes::template_year;

namespace {

// Weekdays count from 1 for Sunday and months from 0 for January, so may is 4.
constexpr int8_t tuesday = 3;
constexpr int8_t wednesday = 4;
constexpr int8_t saturday = 7;

constexpr int8_t february = 1;
constexpr int8_t april = 3;
constexpr int8_t may = 4;
constexpr int8_t june = 5;
constexpr int8_t july = 6;
constexpr int8_t august = 7;
constexpr int8_t september = 8;
constexpr int8_t october = 9;
constexpr int8_t november = 10;
constexpr int8_t december = 11;

constexpr uint8_t qualified = row_fates::qualified;
constexpr uint8_t relegated = row_fates::relegated;
constexpr uint8_t promoted = row_fates::promoted;
// A table fate that marks the row "Champions".
constexpr uint8_t champions = 255;
// A rule code, not a number of substitutes; that it equals the league fixture kind below means
// nothing.
constexpr uint8_t five_substitutes = 4;
constexpr uint8_t league_fixture_kind = 4;
constexpr uint8_t cup_fixture_kind = 5;
// Penalties, away goals after 90 minutes and after extra time.
constexpr int16_t second_leg_rules = 14;
// Goes where a stage index is expected. No stage comes near it, as the larger division has nine.
constexpr uint8_t no_link = 255;
constexpr uint8_t orientation_by_stage = 2;
constexpr uint8_t never_in_records = 2;
constexpr uint8_t always_in_records = 1;

// The first division's stages by index.
constexpr int8_t first_half_league = 0;
// Groups and finals sit at the odd indexes 1, 3, 5 and 7, which stay empty until the stage before
// them has finished.
constexpr int8_t first_half_groups = 1;
constexpr int8_t first_half_aggregate = 2;
constexpr int8_t first_half_final = 3;
constexpr int8_t second_half_league = 4;
constexpr int8_t second_half_groups = 5;
constexpr int8_t second_half_aggregate = 6;
constexpr int8_t second_half_final = 7;
constexpr int8_t annual_table = 8;
// The stages that exist from the start of the season, each listed before the one it links to:
// leagues, then the halves' tables, then the year's.
constexpr int8_t first_stage_order[] = {first_half_league, second_half_league, first_half_aggregate,
                                        second_half_aggregate, annual_table};
// The clubs of the year's table that hold a continental place once both halves are over.
constexpr int32_t continental_holders = 3;

// The second division's stages by index.
constexpr int8_t first_phase = 0;
// Each table follows the groups it sums, and the stages are added in index order: 0 and 1 at the
// start, 2 and 3 after the first phase, 4 last.
constexpr int8_t first_phase_table = 1;
constexpr int8_t second_phase = 2;
constexpr int8_t second_phase_table = 3;
constexpr int8_t final_phase = 4;

// Three points a win, one a draw; wins, goal difference and goals scored after points.
void set_common(LEAGUE_SETTINGS &settings)
{
    // Shared by leagues, groups and summed tables, so that a table over several stages ranks its
    // clubs by the same measures as the stages that feed it.
    settings.win_points = 3;
    settings.draw_points = 1;
    for (const uint8_t rule : {tie_rules::matches_won, tie_rules::goal_difference, tie_rules::goals_scored})
        settings.add_tie_rule(rule);
    settings.fixture_kind = league_fixture_kind;
    settings.substitution_rule = five_substitutes;
}

// A per-position table of the team count: the first places take the first codes, every
// place after them the last code given.
std::vector<uint8_t> position_codes(int32_t team_count, std::initializer_list<uint8_t> leading, uint8_t rest)
{
    // A count of zero or less gives an empty table, and leading codes beyond the count are
    // dropped. Six places with {3, 3} leading and 4 for the rest give 3, 3, 4, 4, 4, 4.
    std::vector<uint8_t> codes(static_cast<size_t>(team_count > 0 ? team_count : 0), rest);
    size_t at = 0;
    for (const uint8_t code : leading)
        if (at < codes.size())
            codes[at++] = code;
    return codes;
}

// The three tables run in step, one code for each place: as it stands, the best still open to it
// and the worst. They need as many codes as the league has clubs.
void set_position_tables(LEAGUE_SETTINGS &settings, const std::vector<uint8_t> &current,
                         const std::vector<uint8_t> &best, const std::vector<uint8_t> &worst)
{
    settings.set_fixture_orders(current.data(), best.data(), worst.data());
}

// The start for leagues and groups that play matches; the summed tables come from
// split_season::aggregate_table and have to call set_common themselves. Null when memory runs out,
// so callers check before adding to it.
LEAGUE_SETTINGS *new_league(int32_t stage_name_id, int16_t team_count, uint8_t meetings)
{
    auto *settings = new (std::nothrow) LEAGUE_SETTINGS;
    if (!settings)
        return nullptr;
    settings->set_stage_name(stage_name_id);
    settings->team_count = static_cast<int8_t>(team_count);
    settings->meetings = meetings;
    set_common(*settings);
    return settings;
}

// A stretch of weekly Saturday and Wednesday rounds, laid out for the season.
void lay_out_rounds(ACTUAL_COMP &comp, LEAGUE_SETTINGS &settings,
                    const association_recipes::TEMPLATE_DAY &first,
                    const association_recipes::TEMPLATE_DAY &last)
{
    // The meetings are read from the settings, so they must be set before this is called;
    // new_league sees to that.
    LEAGUE_DATE_BUILDER builder(template_year, comp, settings);
    LEAGUE_DATE_PERIOD period(builder);
    period.set_start_date(first.weekday, first.day, first.month, template_year);
    period.set_end_date(last.weekday, last.day, last.month, template_year);
    period.set_meetings(settings.meetings);
    period.add_kick_off_time(saturday, -1);
    period.add_kick_off_time(wednesday, -1);
    builder.create_match_dates(period);
}

// A match day with a set date. hhmm is the clock read as a number, 1600 for four in the afternoon.
// The lists below fill the fields by position, so their order must not change.
struct FIXED_DAY
{
    int8_t day;
    int8_t month;
    int16_t hhmm;
    int8_t weekday;
};

void add_fixed_days(ACTUAL_COMP &comp, LEAGUE_SETTINGS &settings, const FIXED_DAY *days, size_t count)
{
    LEAGUE_DATE_BUILDER builder(template_year, comp, settings);
    // Each entry becomes one date, so a list needs as many entries as the group has rounds.
    for (size_t i = 0; i < count; ++i)
        builder.add_fixed_date(days[i].day, days[i].month, template_year, days[i].hhmm, days[i].weekday, 1);
}

// Six days, because four clubs meeting twice play 2 times 3 rounds. The second half's list has six
// for the same reason.
const FIXED_DAY first_half_group_days[] = {{20, may, 1600, saturday},  {27, may, 1600, saturday},
                                           {3, june, 1600, saturday},  {10, june, 1600, saturday},
                                           {17, june, 1600, saturday}, {7, june, 2000, wednesday}};
const FIXED_DAY second_half_group_days[] = {{4, november, 1500, saturday},  {11, november, 1500, saturday},
                                            {18, november, 1500, saturday}, {25, november, 1500, saturday},
                                            {2, december, 1500, saturday},  {9, december, 1500, saturday}};

// A half's league phase: every club meets every other once, the best eight go on to the
// groups, and the first half's relegation action takes the club the year's table marks.
LEAGUE_SETTINGS *league_phase(ACTUAL_COMP &comp, int8_t stage_index, int16_t &team_count)
{
    // A count of -1 asks for the usual size, which is written back through the reference for the
    // caller. The group and table helpers below do the same.
    if (team_count == -1)
        team_count = 18;
    const bool first = stage_index == first_half_league;
    LEAGUE_SETTINGS *settings = new_league(first ? col_ids::first_half : col_ids::second_half, team_count, 1);
    if (!settings)
        return nullptr;
    settings->flags = league_flags::top_zone_qualification;
    // Eight places fill the two groups of four in half_groups. The position tables below set the
    // same eight apart, so these numbers have to change together.
    settings->promotion_places = 8;
    settings->linked_stage_index = static_cast<uint8_t>(first ? first_half_aggregate : second_half_aggregate);
    settings->linked_stage_mode = 0;
    settings->home_side_mode = first ? 0 : 1;
    settings->table_record_mode = never_in_records;
    // With 18 clubs the current codes are 0 and 1 for the first two, 2 for 3rd and 4th, 3 for 5th
    // to 7th, 4 for 8th and 5 from 9th down. The first eight have 0 as their best and 4 as their
    // worst, since they play on; the others have 5 in all three tables, since their half ends
    // here.
    set_position_tables(*settings, position_codes(team_count, {0, 1, 2, 2, 3, 3, 3, 4}, 5),
                        position_codes(team_count, {0, 0, 0, 0, 0, 0, 0, 0}, 5),
                        position_codes(team_count, {4, 4, 4, 4, 4, 4, 4, 4}, 5));
    if (first)
        lay_out_rounds(comp, *settings, {saturday, 5, february}, {saturday, 13, may});
    else
        lay_out_rounds(comp, *settings, {tuesday, 8, july}, {saturday, 28, october});
    // on_stage_finished passes the same key to add_half_groups, which asks this stage for its
    // qualifiers by it; the two must agree.
    settings->add_qualification(
        qualified, NEXT_STAGE_INFO(first ? col_ids::first_half_qualifiers : col_ids::second_half_qualifiers));
    // The year's table marks its last club in both leagues, but only this one holds an action, so
    // the club is sent down once.
    if (first)
        settings->add_relegation(col_ids::second_division);
    return settings;
}

// A half's two groups of four, each club meeting the others twice on fixed days; each
// group's winner goes on to the final.
GROUP_SETTINGS *half_groups(ACTUAL_COMP &comp, int8_t stage_index, int16_t &team_count)
{
    if (team_count == -1)
        team_count = 8;
    const bool first = stage_index == first_half_groups;
    auto *settings = new (std::nothrow) GROUP_SETTINGS;
    if (!settings)
        return nullptr;
    settings->set_stage_name(first ? col_ids::first_half : col_ids::second_half);
    settings->group_count = 2;
    settings->naming_kind = 0;
    // The groups are filled in the order of the club list, so add_half_groups decides who meets
    // whom by the order it builds: the first four form one group and the last four the other.
    settings->draw_kind = draw_kinds::list_order;
    for (int32_t g = 0; g < 2; ++g) {
        LEAGUE_SETTINGS *group = new_league(-1, 4, 2);
        if (!group)
            break;
        group->flags = league_flags::top_zone_qualification;
        group->promotion_places = 1;
        // Group matches are added to the same table as the half's league phase, and reach the
        // year's table through it.
        group->linked_stage_index =
            static_cast<uint8_t>(first ? first_half_aggregate : second_half_aggregate);
        group->linked_stage_mode = 2;
        group->home_side_mode = first ? orientation_by_stage : 1;
        group->table_record_mode = never_in_records;
        static const uint8_t current[] = {0, 1, 2, 3};
        static const uint8_t best[] = {0, 0, 2, 3};
        static const uint8_t worst[] = {1, 1, 2, 3};
        group->set_fixture_orders(current, best, worst);
        if (first)
            add_fixed_days(comp, *group, first_half_group_days, std::size(first_half_group_days));
        else
            add_fixed_days(comp, *group, second_half_group_days, std::size(second_half_group_days));
        // The key is the one the league phase uses. The two are told apart by the stage that is
        // asked: add_half_groups asks the league, add_half_final the groups.
        group->add_qualification(qualified, NEXT_STAGE_INFO(first ? col_ids::first_half_qualifiers
                                                                  : col_ids::second_half_qualifiers));
        settings->set_group_settings(g, group);
    }
    return settings;
}

// A half's table of everything its league phase, groups and final play, passed on to the
// year's table.
LEAGUE_SETTINGS *half_table(int8_t stage_index, int16_t &team_count)
{
    if (team_count == -1)
        team_count = 18;
    // The link to annual_table carries a half into the year: a league match counts in this table
    // and from here in the year's.
    LEAGUE_SETTINGS *settings = split_season::aggregate_table(team_count, 17, annual_table, 2);
    if (!settings)
        return nullptr;
    settings->set_stage_name(stage_index == first_half_aggregate ? col_ids::first_half_table
                                                                 : col_ids::second_half_table);
    // This table does not come from new_league, so its points and tie rules have to be given here.
    set_common(*settings);
    settings->meetings = 0;
    settings->flags = league_flags::no_position_stats;
    settings->table_record_mode = always_in_records;
    return settings;
}

// The year's table of both halves: its last club is relegated, the mark copied into the
// leagues and the halves' tables, where the first half's relegation action sends it down.
LEAGUE_SETTINGS *year_table(ACTUAL_COMP &comp, int16_t &team_count)
{
    if (team_count == -1)
        team_count = 18;
    // The chain of links ends here. Stages 0, 1 and 3 feed table 2, stages 4, 5 and 7 feed table
    // 6, and both tables feed this one.
    LEAGUE_SETTINGS *settings = split_season::aggregate_table(team_count, 34, no_link, 0);
    if (!settings)
        return nullptr;
    set_common(*settings);
    settings->meetings = 0;
    settings->flags = league_flags::no_position_stats;
    settings->relegation_places = 1;
    settings->table_record_mode = never_in_records;
    // Of 18 clubs the 18th is marked in stages 0, 4, 2 and 6. Stage 0 holds the relegation action,
    // so its mark is the one that moves the club; the others keep the tables in agreement.
    for (const int8_t stage :
         {first_half_league, second_half_league, first_half_aggregate, second_half_aggregate})
        settings->add_set_league_fate(relegated, comp.get_unique_id(), 0, static_cast<uint8_t>(stage),
                                      relegated);
    return settings;
}

// A half's two-legged final of the groups' winners; the winner is marked champion in the
// first half's league.
CUP_SETTINGS *half_final(ACTUAL_COMP &comp, int8_t stage_index, int16_t &team_count)
{
    const bool first = stage_index == first_half_final;
    CUP_SETTINGS *settings = association_recipes::start_cup_settings(
        first ? col_ids::first_half : col_ids::second_half, 2, team_count);
    if (!settings)
        return nullptr;
    settings->linked_stage_index = static_cast<uint8_t>(first ? first_half_aggregate : second_half_aggregate);
    CUP_ROUND round(template_year, comp, *settings);
    round.set_stage_name(col_ids::final_round);
    if (first) {
        round.set_draw_date(1200, 17, june, template_year, saturday);
        // Four days between the legs put the second on Sunday 25 June. In the second half 13
        // December leads to 17 December in the same way.
        round.set_match_date(2000, 21, june, template_year, wednesday, false);
    } else {
        round.set_draw_date(1200, 9, december, template_year, saturday);
        round.set_match_date(2000, 13, december, template_year, wednesday, false);
    }
    // The second leg on the Sunday, four days on at four o'clock. (A round's offset dates
    // are its ties' own first-match slots: one here would move the first leg instead.)
    round.days_between_legs = 4;
    round.second_leg_kick_off = 1600;
    round.team_count = 2;
    round.tie_count = 1;
    round.new_entrants = 2;
    round.legs = 2;
    round.draw_flags = 0;
    // The first leg has no deciding rules and may end level. The second has those that settle the
    // tie, and as there are no replays it must be settled there.
    round.first_match_rules = 0;
    round.second_match_rules = second_leg_rules;
    round.third_match_rules = 0;
    round.replays = 0;
    round.fixture_kind = cup_fixture_kind;
    round.substitution_rule = five_substitutes;
    round.set_prize_money(250000, 150000, 0);
    round.next_round_winner = CUP_ROUND::following_round;
    round.next_round_loser = CUP_ROUND::no_round;
    // The same codes open the rows of get_position_description, where final_round stands with 0
    // for the winner and 1 for the loser.
    round.set_fate_codes(cup_sides::winner, 0, -1, -1);
    round.set_fate_codes(cup_sides::loser, 1, -1, -1);
    round.add_to_settings();
    // The round is found by the name given to it above. Both finals write to stage 0, so by the
    // end of the year that league can show two champions, one for each half.
    settings->add_round_set_league_fate(col_ids::final_round, cup_sides::winner, comp.get_unique_id(), 0,
                                        static_cast<uint8_t>(first_half_league), champions);
    return settings;
}

// The stage at its own index; one already there, or one that cannot be made, is left.
void add_at_index(ACTUAL_COMP &comp, STAGE *stage)
{
    // A stage that is accepted belongs to the competition from then on; one that is refused still
    // belongs here and has to be deleted.
    if (stage && !comp.add_stage(stage, false))
        delete stage;
}

// The qualifiers of the league phase, 1st to 8th, drawn 1st, 3rd, 5th, 7th against 2nd,
// 4th, 6th, 8th.
void add_half_groups(ACTUAL_COMP &comp, int8_t league_index, int8_t groups_index, int32_t key)
{
    // The cast gives null for a missing league as well as for a stage of another type. Groups
    // already in place are kept, so a second report of the same finish does not draw them again.
    auto *league = dynamic_cast<LEAGUE_STAGE *>(comp.get_stage(league_index));
    if (!league || comp.get_stage(groups_index))
        return;
    ARRAY<TEAM *, int16_t> qualifiers;
    league->get_teams_for_next_stage(NEXT_STAGE_INFO(key), qualifiers, 255);
    ARRAY<TEAM *, int16_t> ordered;
    // The first pass takes indexes 0, 2, 4 and 6, the second 1, 3, 5 and 7. With only seven
    // qualifiers the passes give four clubs and three.
    for (int32_t start = 0; start < 2; ++start)
        for (int32_t i = start; i < qualifiers.get_count(); i += 2)
            ordered.add(qualifiers.get(i));
    add_at_index(comp, new (std::nothrow) GROUP_STAGE(groups_index, ordered, nullptr));
}

// Works like add_half_groups, one step later. Two groups with one qualifying place each give the
// two clubs that half_final is set up for.
void add_half_final(ACTUAL_COMP &comp, int8_t groups_index, int8_t final_index, int32_t key)
{
    auto *groups = dynamic_cast<GROUP_STAGE *>(comp.get_stage(groups_index));
    if (!groups || comp.get_stage(final_index))
        return;
    ARRAY<TEAM *, int16_t> winners;
    groups->get_teams_for_next_stage(NEXT_STAGE_INFO(key), winners, 255);
    add_at_index(comp, new (std::nothrow) CUP_STAGE(final_index, winners, nullptr, false));
}

// The second division's first and second phases: groups drawn by reputation, each club
// meeting the others of its group twice.
GROUP_SETTINGS *phase_groups(ACTUAL_COMP &comp, int8_t stage_index, int16_t &team_count)
{
    const bool first = stage_index == first_phase;
    if (team_count == -1)
        team_count = first ? 27 : 18;
    auto *settings = new (std::nothrow) GROUP_SETTINGS;
    if (!settings)
        return nullptr;
    settings->set_stage_name(first ? col_ids::first_half : col_ids::second_half);
    settings->group_count = 3;
    settings->naming_kind = first ? 1 : 0;
    settings->draw_kind = draw_kinds::reputation_pots;
    // 27 clubs make three groups of 9, and 18 make three of 6. The size is fixed here and not
    // worked out from team_count, so another number of clubs needs a change here too.
    const int16_t group_teams = first ? 9 : 6;
    for (int32_t g = 0; g < 3; ++g) {
        LEAGUE_SETTINGS *group = new_league(-1, group_teams, 2);
        if (!group)
            break;
        group->linked_stage_index = static_cast<uint8_t>(first ? first_phase_table : second_phase_table);
        group->linked_stage_mode = 0;
        if (first) {
            group->flags = league_flags::no_second_teams_on_top | league_flags::top_zone_qualification;
            // Six clubs from each of three groups make the 18 of the second phase.
            group->promotion_places = 6;
            set_position_tables(*group, position_codes(group_teams, {3, 3, 3, 3, 3, 3}, 4),
                                position_codes(group_teams, {0, 0, 0, 0, 0, 0}, 4),
                                position_codes(group_teams, {3, 3, 3, 3, 3, 3}, 4));
            // Nine clubs meeting twice need 18 rounds, since an odd number leaves one club resting
            // in each. The six clubs of a second phase group need 10.
            lay_out_rounds(comp, *group, {saturday, 29, april}, {saturday, 26, august});
            group->add_qualification(qualified, NEXT_STAGE_INFO(col_ids::second_half));
            // Waits here until the season's end: the promotion round marks its winner in this
            // stage, long after the stage's own matches, and this action then takes the club up.
            // The second phase receives the mark too but holds no action.
            group->add_promotion(col_ids::first_division);
        } else {
            group->flags = league_flags::top_zone_qualification;
            // With no leading codes all six places get 3. The place in the group settles nothing,
            // because the clubs of the final phase are picked from the table over all three
            // groups.
            const std::vector<uint8_t> codes = position_codes(group_teams, {}, 3);
            group->set_fixture_orders(codes.data(), nullptr, nullptr);
            lay_out_rounds(comp, *group, {saturday, 9, september}, {saturday, 11, november});
        }
        settings->set_group_settings(g, group);
    }
    return settings;
}

// A phase's table of all its groups' matches. The first phase's last club is marked in
// the groups, which hold no relegation action: it stays.
LEAGUE_SETTINGS *phase_table(ACTUAL_COMP &comp, int8_t stage_index, int16_t &team_count)
{
    const bool first = stage_index == first_phase_table;
    if (team_count == -1)
        team_count = first ? 27 : 18;
    // Neither phase's table links onwards, so results of the first phase do not count in the
    // second.
    LEAGUE_SETTINGS *settings = split_season::aggregate_table(team_count, 10, no_link, 1);
    if (!settings)
        return nullptr;
    set_common(*settings);
    settings->meetings = 2;
    settings->flags = league_flags::top_zone_qualification;
    if (first) {
        settings->relegation_places = 1;
        settings->add_set_league_fate(relegated, comp.get_unique_id(), 0, static_cast<uint8_t>(first_phase),
                                      relegated);
    }
    return settings;
}

// The promotion round's winner is promoted through the first phase's promotion action.
CUP_SETTINGS *with_promotion(ACTUAL_COMP &comp, CUP_SETTINGS *settings)
{
    // Stages 0 and 2 both show the mark, though only stage 0 acts on it. The round is found by
    // name, so each path through final_phase_rounds has to add one called promotion_round.
    for (const int8_t stage : {first_phase, second_phase})
        settings->add_round_set_league_fate(col_ids::promotion_round, cup_sides::winner, comp.get_unique_id(),
                                            0, static_cast<uint8_t>(stage), promoted);
    return settings;
}

// Two semi-finals, the first of them the promotion round, and the final, all two-legged.
// A phase of fewer clubs plays only the ties they fill, so that no club waits for an
// opponent who never comes: with three the third listed meets the promotion round's
// winner in the final, with two only the promotion round is played.
CUP_SETTINGS *final_phase_rounds(ACTUAL_COMP &comp, int16_t &team_count)
{
    CUP_SETTINGS *settings = association_recipes::start_cup_settings(-1, 4, team_count);
    if (!settings)
        return nullptr;
    // Four clubs play the promotion round, the playoff round and the final. Three play the
    // promotion round and the final, which the third club enters directly. Two or fewer leave the
    // promotion round alone.
    const int16_t clubs = std::clamp<int16_t>(team_count, 0, 4);
    const bool both_semi_finals = clubs >= 4;
    CUP_ROUND round(template_year, comp, *settings);
    // One round object is filled here and added several times, so what is set now holds for the
    // later rounds too, unless it is changed before the next add_to_settings.
    round.team_count = 2;
    round.tie_count = 1;
    round.legs = 2;
    round.draw_flags = 0;
    round.first_match_rules = 0;
    round.second_match_rules = second_leg_rules;
    round.third_match_rules = 0;
    round.replays = 0;
    round.fixture_kind = cup_fixture_kind;
    round.substitution_rule = five_substitutes;
    round.days_between_legs = 7;
    round.second_leg_kick_off = 1600;
    round.new_entrants = 2;
    round.set_draw_date(1200, 11, november, template_year, saturday);
    // The second leg falls seven days on, on 2 December, a week before the final's first leg on
    // the 9th.
    round.set_match_date(1600, 25, november, template_year, saturday, false);
    round.next_round_loser = CUP_ROUND::no_round;
    round.set_fate_codes(cup_sides::loser, 2, -1, -1);
    if (clubs < 3) {
        // The promotion round decides the phase.
        round.set_stage_name(col_ids::promotion_round);
        round.next_round_winner = CUP_ROUND::no_round;
        round.set_fate_codes(cup_sides::winner, 0, -1, -1);
        // Replaces the semi-final loser's code 2 set above: here the loser finishes second in the
        // phase.
        round.set_fate_codes(cup_sides::loser, 1, -1, -1);
        round.add_to_settings();
        return with_promotion(comp, settings);
    }
    // Rounds are numbered from 0 in the order they are added, so the final is 2 after two
    // semi-finals and 1 after one.
    round.next_round_winner = static_cast<uint8_t>(both_semi_finals ? 2 : 1);
    round.set_fate_codes(cup_sides::winner, 0, 1, 0);
    // The promotion round has to be added first, because it takes the first two clubs of the list,
    // the places list_col_final_phase gives to first teams where it can.
    for (const int32_t name : {col_ids::promotion_round, col_ids::playoff_round}) {
        round.set_stage_name(name);
        round.add_to_settings();
        if (!both_semi_finals)
            break;
    }
    round.set_stage_name(col_ids::final_round);
    // The final needs two clubs either way: two winners and nobody new, or one winner and the
    // third club listed.
    round.new_entrants = static_cast<int16_t>(both_semi_finals ? 0 : 1);
    // Hangs on the promotion round because that semi-final is played with three clubs as well as
    // with four.
    round.set_draw_date_after_round(1600, col_ids::promotion_round, 0);
    // The first leg on the Saturday, the second a week on at four o'clock.
    round.set_match_date(1500, 9, december, template_year, saturday, false);
    // The final sets only what differs from the semi-finals; the two legs, their rules and the
    // seven days between them carry over.
    round.next_round_winner = CUP_ROUND::no_round;
    round.next_round_loser = CUP_ROUND::no_round;
    round.set_fate_codes(cup_sides::winner, 0, -1, -1);
    round.set_fate_codes(cup_sides::loser, 1, -1, -1);
    round.add_to_settings();
    return with_promotion(comp, settings);
}

bool describe(const STAGE_POSITION_DESCRIPTION *places, uint8_t place_count, uint8_t position,
              STAGE_POSITION_DESCRIPTION *description, int16_t *count)
{
    // The count is given before anything else is checked, so a caller gets it even for a position
    // out of range. When no description is wanted the position is not looked at and the answer is
    // true.
    if (count)
        *count = place_count;
    if (!description)
        return true;
    if (position >= place_count)
        return false;
    *description = places[position];
    return true;
}

} // namespace

COL_FIRST::COL_FIRST() : SPLIT_SEASON_COMP(col_ids::first_division, comp_types::top_league, 0)
{
    // Month 0 is January, so with both year offsets 0 the window is one calendar year, which holds
    // both halves.
    window_start_month = 0;
    window_start_year_offset = 0;
    window_end_month = december;
    window_end_year_offset = 0;
    // Has to cover annual_table, the highest index, 8.
    set_stage_count(9);
}

void COL_FIRST::create_first_stages(bool)
{
    ARRAY<TEAM *, int16_t> teams;
    // The clubs are picked once and the list is shared, so that both leagues and the three tables
    // hold the same clubs.
    pick_random_comp_teams(get_unique_id(), &teams, -1, false);
    for (const int8_t index : first_stage_order)
        add_at_index(*this, new (std::nothrow) LEAGUE_STAGE(index, teams, nullptr));
}

STAGE_SETTINGS *COL_FIRST::create_stage_settings(int8_t stage_index, int16_t &team_count)
{
    // The two halves share their helpers, which tell them apart by the index passed on. An index
    // outside the nine gives null.
    switch (stage_index) {
    case first_half_league:
    case second_half_league:
        return league_phase(*this, stage_index, team_count);
    case first_half_groups:
    case second_half_groups:
        return half_groups(*this, stage_index, team_count);
    case first_half_aggregate:
    case second_half_aggregate:
        return half_table(stage_index, team_count);
    case first_half_final:
    case second_half_final:
        return half_final(*this, stage_index, team_count);
    case annual_table:
        return year_table(*this, team_count);
    default:
        return nullptr;
    }
}

void COL_FIRST::on_stage_finished(STAGE *stage)
{
    // Only a stage that this competition holds at that index counts; another one that happens to
    // carry the same index is ignored.
    if (!stage || stage != get_stage(stage->get_index()))
        return;
    switch (stage->get_index()) {
    // Each half runs from league to groups to final, and the end of one creates the next. The
    // half's qualifier key serves both steps. The tables finish without any effect here.
    case first_half_league:
        add_half_groups(*this, first_half_league, first_half_groups, col_ids::first_half_qualifiers);
        break;
    case first_half_groups:
        add_half_final(*this, first_half_groups, first_half_final, col_ids::first_half_qualifiers);
        break;
    case second_half_league:
        add_half_groups(*this, second_half_league, second_half_groups, col_ids::second_half_qualifiers);
        break;
    case second_half_groups:
        add_half_final(*this, second_half_groups, second_half_final, col_ids::second_half_qualifiers);
        break;
    case first_half_final:
    case second_half_final: {
        const bool second = stage->get_index() == second_half_final;
        TEAM *champion =
            record_half_champion(stage->get_index(), second ? second_half_aggregate : first_half_aggregate);
        // Each half's champion gets a place at once, and the year's table is used only after the
        // second final. Three clubs hold a place in the end, so two different champions leave one
        // to fill, and a club that wins both halves leaves two.
        split_season::give_continental_place(champion, col_ids::continental_cup, 0);
        if (auto *year = second ? dynamic_cast<LEAGUE_STAGE *>(get_stage(annual_table)) : nullptr)
            split_season::fill_continental_places(*year, col_ids::continental_cup, 0, continental_holders);
        break;
    }
    default:
        break;
    }
}

bool COL_FIRST::get_position_description(uint8_t position, STAGE_POSITION_DESCRIPTION *description,
                                         int16_t *count)
{
    // The codes given in this division's settings run from 0 to 5, so each has a row here;
    // position 6 and above return false.
    static const STAGE_POSITION_DESCRIPTION places[] = {
        {1, col_ids::final_round, 0, 0},
        {1, col_ids::final_round, 1, 0},
        {2, 73, 9, 0},
        {2, 73, 9, 0},
        {2, 73, 9, 0},
        {10, 145, 9, 0},
    };
    return describe(places, static_cast<uint8_t>(std::size(places)), position, description, count);
}

COL_SECOND::COL_SECOND() : ACTUAL_COMP(col_ids::second_division, comp_types::lower_league, 1)
{
    window_start_month = april;
    window_start_year_offset = 0;
    window_end_month = november;
    window_end_year_offset = 0;
    set_stage_count(5);
}

void COL_SECOND::create_first_stages(bool)
{
    // Puts the count back to 5 after a season that on_stage_finished cut to 4 for lack of clubs.
    set_stage_count(5);
    ARRAY<TEAM *, int16_t> teams;
    pick_random_comp_teams(get_unique_id(), &teams, -1, false);
    // The groups go in before the table, in the order of their indexes 0 and 1. Together they make
    // the two stages that on_stage_finished looks for.
    auto *groups = new (std::nothrow) GROUP_STAGE(first_phase, teams, nullptr);
    if (groups && !add_stage(groups, true))
        delete groups;
    auto *table = new (std::nothrow) LEAGUE_STAGE(first_phase_table, teams, nullptr);
    if (table && !add_stage(table, true))
        delete table;
}

STAGE_SETTINGS *COL_SECOND::create_stage_settings(int8_t stage_index, int16_t &team_count)
{
    switch (stage_index) {
    case first_phase:
    case second_phase:
        return phase_groups(*this, stage_index, team_count);
    case first_phase_table:
    case second_phase_table:
        return phase_table(*this, stage_index, team_count);
    case final_phase:
        return final_phase_rounds(*this, team_count);
    default:
        return nullptr;
    }
}

void COL_SECOND::on_stage_finished(STAGE *stage)
{
    if (!stage || stage != get_stage(stage->get_index()))
        return;
    // Two stages in the list mean that the second phase has not been made yet, so a repeated
    // report adds nothing.
    if (stage->get_index() == first_phase && get_stage_list_count() == 2) {
        auto *groups = dynamic_cast<GROUP_STAGE *>(stage);
        if (!groups)
            return;
        ARRAY<TEAM *, int16_t> qualifiers;
        groups->get_teams_for_next_stage(NEXT_STAGE_INFO(col_ids::second_half), qualifiers, 255);
        auto *second = new (std::nothrow) GROUP_STAGE(second_phase, qualifiers, nullptr);
        if (second && !add_stage(second, true))
            delete second;
        // Takes the same list as the groups, because the table has to hold the clubs whose matches
        // it adds up.
        auto *table = new (std::nothrow) LEAGUE_STAGE(second_phase_table, qualifiers, nullptr);
        if (table && !add_stage(table, true))
            delete table;
        return;
    }
    if (stage->get_index() == second_phase && get_stage_list_count() == 4) {
        // The groups are what has finished, but the clubs are taken from the table over all three,
        // as the last four go by overall rank and not by place in a group.
        auto *table = dynamic_cast<LEAGUE_STAGE *>(get_stage(second_phase_table));
        if (!table)
            return;
        ARRAY<TEAM *, int16_t> four;
        list_col_final_phase(*table, four);
        // Without two clubs there is no tie to play: the season ends with the second phase.
        if (four.get_count() < 2) {
            // At 5 the count would still include a final phase that is not going to be played;
            // create_first_stages restores it for the next season.
            set_stage_count(4);
            return;
        }
        auto *cup = new (std::nothrow) CUP_STAGE(final_phase, four, nullptr, false);
        if (cup && !add_stage(cup, true))
            delete cup;
    }
}

bool COL_SECOND::get_position_description(uint8_t position, STAGE_POSITION_DESCRIPTION *description,
                                          int16_t *count)
{
    // This division's codes go no higher than 4, the last row here.
    static const STAGE_POSITION_DESCRIPTION places[] = {
        {1, col_ids::final_round, 0, 0},
        {1, col_ids::final_round, 1, 0},
        {2, 73, 9, 0},
        {14, 73, 9, 0},
        {9, 73, 9, 0},
    };
    return describe(places, static_cast<uint8_t>(std::size(places)), position, description, count);
}

void list_col_final_phase(LEAGUE_STAGE &table, ARRAY<TEAM *, int16_t> &teams)
{
    // The passes below read the rows from the top down, so the table has to be in order first.
    table.sort_table(table_kinds::overall, false);
    const auto listed = [&teams](const TEAM *team) {
        for (int32_t i = 0; i < teams.get_count(); ++i)
            if (teams.get(i) == team)
                return true;
        return false;
    };
    const struct
    {
        bool first_teams;
        // The length of the whole list at which the pass stops, not the number of teams it adds.
        int32_t until;
    } passes[] = {{true, 2}, {false, 4}, {true, 4}};
    // Take a table A, b, C, d, E with first teams in capitals. The first pass takes A and C, the
    // second b and d, and the third finds the list full. Without d the second pass ends with three
    // teams and the third adds E, giving A, C, b, E. The first two listed meet in the promotion
    // round, so that tie is between first teams whenever the table has two of them.
    for (const auto &pass : passes)
        for (int32_t i = 0; i < table.get_team_count() && teams.get_count() < pass.until; ++i) {
            TEAM *team = table.get_row(i)->team;
            // Each pass starts again at the top, so the check for listed teams keeps the third
            // from adding the first pass's teams twice.
            if (!team || listed(team) || (team->get_kind() == TEAM_BASE::first_team) != pass.first_teams)
                continue;
            teams.add(team);
        }
}
