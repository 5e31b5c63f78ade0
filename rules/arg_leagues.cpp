/*
 * Runs two divisions whose seasons are two half leagues each, with relegation on averages, a
 * promotion ladder between them and a relegation play-off below. create_first_stages lists the
 * leagues, create_stage_settings gives a stage its dates and fates, and on_stage_finished adds the
 * cup stages as the halves end. The ladder belongs to the first division but is normally built by
 * the second when its second half ends, which then lists it as a virtual stage. Its two
 * first-division entries stay empty until the averages have given their fates.
 */
#include "rules/arg_leagues.h"

#include "competitions/average_points.h"
#include "competitions/cup_round.h"
#include "competitions/cup_settings.h"
#include "competitions/cup_stage.h"
#include "competitions/find_comp.h"
#include "competitions/league_date_builder.h"
#include "competitions/league_settings.h"
#include "competitions/league_stage.h"
#include "competitions/league_team.h"
#include "competitions/stage_fate_action.h"
#include "database/clubs/team.h"
#include "foundation/data_stream.h"
#include "foundation/error_reporter.h"
#include "rules/association_recipes.h"

#include <algorithm>
#include <iterator>
#include <new>
#include <vector>

using association_recipes::template_year;

namespace {

// Weekdays count from 1 at Sunday, months from 0 at January.
constexpr int8_t sunday = 1;
constexpr int8_t wednesday = 4;
constexpr int8_t friday = 6;
constexpr int8_t saturday = 7;

constexpr int8_t january = 0;
constexpr int8_t february = 1;
constexpr int8_t may = 4;
constexpr int8_t june = 5;
constexpr int8_t july = 6;
constexpr int8_t august = 7;
constexpr int8_t december = 11;

constexpr uint8_t promoted = row_fates::promoted;
constexpr uint8_t lower_playoff = row_fates::lower_playoff;
constexpr uint8_t relegated = row_fates::relegated;
constexpr uint8_t safe = row_fates::safe;
constexpr uint8_t fixture_kind = 4;
// The higher-seeded side goes through on a level tie.
constexpr int16_t higher_seed_through = 0x40;
constexpr uint8_t draw_flags = cup_draw_flags::lower_league_at_home | cup_draw_flags::fixed;

constexpr int8_t first_half_league = 0;
constexpr int8_t second_half_league = 1;
// Both this and the year's table are 2 because they index different competitions: the ladder is
// the first division's third stage, the year's table the second division's.
constexpr int8_t ladder_stage = 2;
constexpr int8_t year_table_stage = 2;
constexpr int8_t relegation_playoff_stage = 3;
constexpr int16_t division_teams = 20;

// Used only when create_first_stages() is called with start set, to fill the averages table it has
// just made.
const average_relegation::SEED first_division_seeds[] = {
    {94, 78, 38, 84, 38},     {82, 71, 38, 68, 38},     {96, 81, 38, 57, 38},     {87, 55, 38, 64, 38},
    {93, 40, 38, 71, 38},     {85, 56, 38, 54, 38},     {102462, 49, 38, 56, 38}, {98, 56, 38, 48, 38},
    {102493, 56, 38, 47, 38}, {88, 55, 38, 44, 38},     {91, 48, 38, 51, 38},     {80, 0, 0, 48, 38},
    {102486, 0, 0, 48, 38},   {90, 43, 38, 51, 38},     {102489, 61, 38, 30, 38}, {102467, 46, 38, 39, 38},
    {89, 42, 38, 41, 38},     {95, 41, 38, 40, 38},     {102476, 0, 0, 0, 0},     {108542, 0, 0, 0, 0},
};

const average_relegation::SEED second_division_seeds[] = {
    {102485, 71, 32, 59, 38}, {108567, 55, 32, 64, 38}, {102487, 50, 28, 62, 38}, {951327, 0, 0, 63, 38},
    {102957, 50, 32, 58, 38}, {108546, 50, 32, 57, 38}, {102472, 45, 32, 59, 38}, {3101504, 0, 0, 56, 38},
    {108545, 51, 32, 50, 38}, {951334, 0, 0, 0, 0},     {102495, 0, 0, 52, 38},   {108522, 50, 32, 44, 38},
    {108538, 43, 32, 51, 38}, {108526, 29, 28, 57, 38}, {102491, 44, 32, 47, 38}, {108571, 19, 28, 59, 38},
    {108514, 0, 0, 43, 38},   {78, 0, 0, 0, 0},         {81, 0, 0, 0, 0},         {83, 0, 0, 0, 0},
};

void set_common(LEAGUE_SETTINGS &settings)
{
    settings.win_points = 3;
    settings.draw_points = 1;
    // Each half is a single round: 20 clubs play 19 matches in it and 38 over the two halves.
    settings.meetings = 1;
    settings.add_tie_rule(tie_rules::goal_difference);
    settings.add_tie_rule(tie_rules::goals_scored);
}

// Lays a half's rounds between two days of the template season. The template year is derived from
// the month, so callers give only weekday, day and month. The period must be complete, with
// kick-off slots and break added, before create_match_dates() uses it.
void lay_out_half(ACTUAL_COMP &comp, LEAGUE_SETTINGS &settings, const association_recipes::TEMPLATE_DAY &first,
                  const association_recipes::TEMPLATE_DAY &last, std::initializer_list<std::pair<int8_t, int16_t>> slots,
                  bool winter_break)
{
    LEAGUE_DATE_BUILDER builder(template_year, comp, settings);
    LEAGUE_DATE_PERIOD period(builder);
    period.set_start_date(first.weekday, first.day, first.month, association_recipes::template_year_of(first.month));
    period.set_end_date(last.weekday, last.day, last.month, association_recipes::template_year_of(last.month));
    period.set_meetings(1);
    for (const auto &slot : slots)
        period.add_kick_off_time(slot.first, slot.second);
    if (winter_break)
        period.add_break(0, 22, december, template_year, 0, 30, january, template_year + 1);
    builder.create_match_dates(period);
}

LEAGUE_SETTINGS *division_half(int16_t &team_count, int8_t index)
{
    // A count of -1 asks for the default; the 20 is written back through the reference, so the
    // caller learns the size chosen.
    if (team_count == -1)
        team_count = division_teams;
    auto *settings = new (std::nothrow) LEAGUE_SETTINGS;
    if (!settings)
        return nullptr;
    settings->set_stage_name(index == first_half_league ? arg_ids::first_half : arg_ids::second_half);
    settings->team_count = static_cast<int8_t>(team_count);
    set_common(*settings);
    settings->table_record_mode = 1;
    return settings;
}

// A half of the first division: nineteen Sunday rounds with Wednesdays between, three
// matches of each Sunday round moved to Friday and Saturday nights for television.
LEAGUE_SETTINGS *premier_half(ACTUAL_COMP &comp, int8_t index, int16_t &team_count)
{
    LEAGUE_SETTINGS *settings = division_half(team_count, index);
    if (!settings)
        return nullptr;
    settings->flags = league_flags::title;
    settings->add_relegation(arg_ids::second_division);
    // Only the first half carries the ladder's qualifications, because fill_ladder_entries() reads
    // the first half's table alone and asks for clubs by these same rung names. Renaming a rung
    // here without changing it there would leave the entry empty.
    if (index == first_half_league) {
        // The 17th and 18th on average, in table order, wait for the ladder's last rungs.
        settings->add_qualification_offset(lower_playoff, NEXT_STAGE_INFO(arg_ids::first_final_rung), 0);
        settings->add_qualification_offset(lower_playoff, NEXT_STAGE_INFO(arg_ids::second_final_rung), 1);
        lay_out_half(comp, *settings, {sunday, 30, july}, {sunday, 3, december}, {{sunday, 1530}, {wednesday, 1900}},
                     false);
    } else {
        lay_out_half(comp, *settings, {sunday, 18, february}, {sunday, 24, june},
                     {{sunday, 1530}, {wednesday, 1900}}, false);
    }
    settings->add_tv_date(sunday, 1, 2100, friday, 1, 0);
    settings->add_tv_date(sunday, 1, 1900, saturday, 1, 0);
    settings->add_tv_date(sunday, 1, 2100, saturday, 1, 0);
    settings->tv_final_dates_left_out = 1;
    settings->set_playoff_config(new (std::nothrow) PLAYOFF_CONFIG);
    return settings;
}

// A half of the second division, on Saturdays and Wednesdays, the second half's rounds
// round a break over the turn of the year; every result also goes to the year's table.
LEAGUE_SETTINGS *second_half_of(ACTUAL_COMP &comp, int8_t index, int16_t &team_count)
{
    LEAGUE_SETTINGS *settings = division_half(team_count, index);
    if (!settings)
        return nullptr;
    settings->flags = league_flags::top_zone_promotion;
    settings->add_promotion(arg_ids::first_division);
    settings->add_relegation(arg_ids::lower_division);
    settings->add_qualification(lower_playoff, NEXT_STAGE_INFO(arg_ids::relegation_playoff));
    // This link is what fills the year's table, which has no match dates of its own. The index
    // must agree with the place the table is given in ARG_SECOND::create_first_stages().
    settings->linked_stage_index = year_table_stage;
    settings->linked_stage_mode = 2;
    if (index == first_half_league)
        lay_out_half(comp, *settings, {saturday, 5, august}, {saturday, 9, december},
                     {{saturday, 1530}, {wednesday, 1900}}, false);
    else
        lay_out_half(comp, *settings, {saturday, 16, december}, {saturday, 26, may},
                     {{saturday, 1530}, {wednesday, 1900}}, true);
    return settings;
}

LEAGUE_SETTINGS *second_division_year(int16_t &team_count)
{
    if (team_count == -1)
        team_count = division_teams;
    LEAGUE_SETTINGS *settings =
        split_season::aggregate_table(team_count, static_cast<uint8_t>(2 * (team_count - 1)), 255, 1);
    if (!settings)
        return nullptr;
    set_common(*settings);
    settings->flags = league_flags::top_zone_promotion;
    return settings;
}

// Every rung: two legs a week apart, the second at three; a level tie goes to the
// higher-seeded side.
void set_rung(CUP_ROUND &round)
{
    round.draw_flags = draw_flags;
    round.first_match_rules = 0;
    round.fixture_kind = fixture_kind;
    round.second_match_rules = higher_seed_through;
    round.third_match_rules = 0;
    round.replays = 0;
    round.legs = 2;
    round.days_between_legs = 7;
    round.second_leg_kick_off = 1500;
    round.substitution_rule = 1;
    // The size suits a ladder rung. The relegation play-off sets its own counts after calling
    // this, and has to do so afterwards or they would be overwritten.
    round.team_count = 2;
    round.tie_count = 1;
}

// The ladder's entries left for the first division's clubs: (slot, the key its club is
// sent under).
struct LADDER_SLOT
{
    int16_t slot;
    uint8_t key;
};
// These slots must match the empty entries that ARG_PREMIER::add_promotion_ladder() leaves. With
// six entries the climbers fill 0, 1, 2 and 4, leaving 3 and 5; with five they fill 0, 1 and 3,
// leaving 2 and 4. Key 0 stands for the first final rung and key 1 for the second.
const LADDER_SLOT six_entry_slots[] = {{3, 0}, {5, 1}};
const LADDER_SLOT five_entry_slots[] = {{2, 0}, {4, 1}};

CUP_SETTINGS *promotion_ladder(ARG_PREMIER &comp, int16_t &team_count)
{
    // The layout is read from the competition, so it has to be set before the ladder's stage asks
    // for its settings.
    const bool six = comp.get_ladder_layout() == ARG_PREMIER::six_entries;
    CUP_SETTINGS *settings = association_recipes::start_cup_settings(-1, six ? 6 : 5, team_count);
    if (!settings)
        return nullptr;
    // Entrants are taken in entry order. With six, entries 0 and 1 meet on the opening rung, its
    // loser meets entry 2, that loser meets entry 3 on the first final rung, and entries 4 and 5
    // meet on the second: 2 + 1 + 1 + 2. With five the opening rung is left out, so the second
    // rung takes entries 0 and 1 itself, its loser meets entry 2, and entries 3 and 4 meet: 2 + 1
    // + 2.
    const struct
    {
        int32_t name;
        int16_t entrants;
        int8_t draw_day, draw_month, leg_weekday, leg_day, leg_month;
        bool loser_goes_on;
    } rungs[] = {
        {arg_ids::opening_rung, 2, 26, may, saturday, 2, june, true},
        {arg_ids::second_rung, static_cast<int16_t>(six ? 1 : 2), 9, june, saturday, 16, june, true},
        {arg_ids::first_final_rung, 1, 23, june, sunday, 1, july, false},
        {arg_ids::second_final_rung, 2, 23, june, sunday, 1, july, false},
    };
    for (const auto &rung : rungs) {
        if (rung.name == arg_ids::opening_rung && !six)
            continue;
        CUP_ROUND round(template_year, comp, *settings);
        round.set_stage_name(rung.name);
        set_rung(round);
        round.new_entrants = rung.entrants;
        round.set_draw_date(1200, rung.draw_day, rung.draw_month, template_year + 1, saturday);
        // With the second leg seven days after the first, the rungs fall on 2 and 9 June, 16 and
        // 23 June, then 1 and 8 July. A loser who plays on has therefore finished one rung before
        // the next one's first leg.
        round.set_match_date(1500, rung.leg_day, rung.leg_month, template_year + 1, rung.leg_weekday, false);
        // A winner leaves the ladder at once, already promoted or safe; only losers of the rungs
        // before the final ones play again.
        round.next_round_winner = CUP_ROUND::no_round;
        round.next_round_loser = rung.loser_goes_on ? CUP_ROUND::following_round : CUP_ROUND::no_round;
        round.set_fate_codes(cup_sides::winner, 16, 16, 16);
        round.set_fate_codes(cup_sides::loser, 19, 19, 19);
        round.add_fate_override(cup_sides::winner, 1, -1, -1);
        if (rung.loser_goes_on)
            round.add_fate_override(cup_sides::loser, 4, 4, 1);
        else
            round.add_fate_override(cup_sides::loser, 4, -1, -1);
        round.add_to_settings();
    }
    for (const LADDER_SLOT &slot : six ? six_entry_slots : five_entry_slots)
        settings->add_team_link(CUP_TEAM_LEAGUE_LINK(slot.slot, arg_ids::first_half, slot.key));
    // A final rung brings clubs of both divisions together, so its result is written for each
    // division apart: a first-division club stays up or goes down, a second-division club goes up
    // or stays. The losers of the earlier rungs get no fate there, because they still have a match
    // to play. Both halves are marked so that their tables agree.
    for (const int8_t league : {first_half_league, second_half_league}) {
        const auto stage = static_cast<uint8_t>(league);
        for (const int32_t rung : {arg_ids::first_final_rung, arg_ids::second_final_rung}) {
            settings->add_round_set_league_fate(rung, cup_sides::winner, arg_ids::first_division, 0, stage, safe);
            settings->add_round_set_league_fate(rung, cup_sides::loser, arg_ids::first_division, 0, stage, relegated);
        }
        for (const int32_t rung : {arg_ids::opening_rung, arg_ids::second_rung, arg_ids::first_final_rung,
                                   arg_ids::second_final_rung})
            if (rung != arg_ids::opening_rung || six)
                settings->add_round_set_league_fate(rung, cup_sides::winner, arg_ids::second_division, 0, stage,
                                                    promoted);
        for (const int32_t rung : {arg_ids::first_final_rung, arg_ids::second_final_rung})
            settings->add_round_set_league_fate(rung, cup_sides::loser, arg_ids::second_division, 0, stage, safe);
    }
    return settings;
}

// The second division's relegation play-off: its clubs marked for it against clubs of the
// level below, the pairs there are.
CUP_SETTINGS *relegation_playoff(ACTUAL_COMP &comp, int16_t &team_count)
{
    CUP_SETTINGS *settings = association_recipes::start_cup_settings(-1, 4, team_count);
    if (!settings)
        return nullptr;
    // Halving drops an odd club: four clubs give two ties, three or two give one, and fewer give
    // none.
    const int16_t ties = static_cast<int16_t>(std::clamp<int16_t>(team_count, 0, 4) / 2);
    CUP_ROUND round(template_year, comp, *settings);
    round.set_stage_name(arg_ids::relegation_playoff);
    set_rung(round);
    round.team_count = static_cast<int16_t>(2 * ties);
    round.tie_count = ties;
    // This is the only round, so all its clubs enter here and neither winner nor loser has a round
    // to go on to.
    round.new_entrants = static_cast<int16_t>(2 * ties);
    round.set_draw_date(1200, 26, may, template_year + 1, saturday);
    round.set_match_date(1500, 2, july, template_year + 1, sunday, false);
    round.next_round_winner = CUP_ROUND::no_round;
    round.next_round_loser = CUP_ROUND::no_round;
    round.set_fate_codes(cup_sides::winner, 17, -1, -1);
    round.set_fate_codes(cup_sides::loser, 20, -1, -1);
    round.add_to_settings();
    for (const int8_t league : {first_half_league, second_half_league}) {
        const auto stage = static_cast<uint8_t>(league);
        settings->add_round_set_league_fate(arg_ids::relegation_playoff, cup_sides::winner, comp.get_unique_id(), 0,
                                            stage, safe);
        settings->add_round_set_league_fate(arg_ids::relegation_playoff, cup_sides::loser, comp.get_unique_id(), 0,
                                            stage, relegated);
    }
    return settings;
}

// The competition takes the stage over only if add_stage() accepts it; a refused stage still
// belongs to this function and is deleted. A null stage, from a failed allocation, is ignored.
void append_stage(ACTUAL_COMP &comp, STAGE *stage)
{
    if (stage && !comp.add_stage(stage, true))
        delete stage;
}

// The stage at the index, none past the list's end (without the warning that asking past
// it gives).
STAGE *stage_if_any(const ACTUAL_COMP &comp, int32_t index)
{
    return index >= 0 && index < comp.get_stage_list_count() ? comp.get_stage(index) : nullptr;
}

// Null both when the list is too short and when the stage there is not a league.
LEAGUE_STAGE *league_at(const ACTUAL_COMP &comp, int32_t index)
{
    return dynamic_cast<LEAGUE_STAGE *>(stage_if_any(comp, index));
}

bool is_listed(const ARRAY<TEAM *, int16_t> &list, const TEAM *team)
{
    for (int32_t i = 0; i < list.get_count(); ++i)
        if (list.get(i) == team)
            return true;
    return false;
}

// Sorts the league's table as a side effect, since row 0 is the leader only after that. An empty
// league gives null and leaves points untouched, so callers must initialise it.
TEAM *leader_of(LEAGUE_STAGE &league, int16_t &points)
{
    league.sort_table(table_kinds::overall, false);
    if (league.get_team_count() == 0)
        return nullptr;
    const LEAGUE_TEAM *row = league.get_row(0);
    points = row->overall.points;
    return row->team;
}

// Null when the division is not found, is of another type or is not active. The first division
// then has to build the ladder itself.
ARG_SECOND *running_second_division()
{
    auto *second = dynamic_cast<ARG_SECOND *>(find_comp_by_id(arg_ids::second_division));
    return second && second->is_active(true) ? second : nullptr;
}

} // namespace

// Lists the clubs that climb the ladder, best placed first, and returns the layout that fits them.
// Two different leaders are followed by the two best other clubs of the year's table, four in all;
// a club that led both halves is reported in double_leader instead, and the next three of the
// year's table climb. The list must come in empty, since clubs already in it count towards the
// number wanted. A short year's table gives fewer clubs, which add_promotion_ladder() then
// refuses.
uint8_t list_arg_climbers(LEAGUE_STAGE &first_half, LEAGUE_STAGE &second_half, LEAGUE_STAGE &year,
                          ARRAY<TEAM *, int16_t> &climbers, TEAM *&double_leader)
{
    int16_t first_points = 0;
    int16_t second_points = 0;
    TEAM *first_leader = leader_of(first_half, first_points);
    TEAM *second_leader = leader_of(second_half, second_points);
    double_leader = nullptr;
    uint8_t layout = ARG_PREMIER::six_entries;
    int32_t wanted = 4;
    // The first test matters when both halves are empty: two null leaders are equal too, but are
    // no double leader.
    if (first_leader && first_leader == second_leader) {
        double_leader = first_leader;
        layout = ARG_PREMIER::five_entries;
        wanted = 3;
    } else {
        // On equal points the second half's leader is listed first.
        const bool first_ahead = first_points > second_points;
        for (TEAM *leader : {first_ahead ? first_leader : second_leader, first_ahead ? second_leader : first_leader})
            if (leader)
                climbers.add(leader);
    }
    year.sort_table(table_kinds::overall, false);
    for (int32_t i = 0; i < year.get_team_count() && climbers.get_count() < wanted; ++i) {
        TEAM *team = year.get_row(i)->team;
        // The club that led both halves has gone up already.
        if (team && team != double_leader && !is_listed(climbers, team))
            climbers.add(team);
    }
    return layout;
}

ARG_PREMIER::ARG_PREMIER() : HALF_LEAGUES_COMP(arg_ids::first_division, comp_types::top_league, 0)
{
    association_recipes::set_window_to_june(july, window_start_month, window_start_year_offset, window_end_month,
                                            window_end_year_offset);
    set_stage_count(3);
}

void ARG_PREMIER::create_first_stages(bool start)
{
    if (start) {
        if (AVERAGE_POINTS *table = average_relegation::create(*this)) {
            // Positions count from 0, so 18 and 19 are the 19th and 20th on average, who go
            // straight down, and 16 and 17 are the 17th and 18th. The lower_playoff fate given to
            // those two is the one that premier_half() ties to the ladder's final rungs.
            for (const int8_t league : {first_half_league, second_half_league})
                table->add_position_set_league_fate(18, 19, get_unique_id(), 0, static_cast<uint8_t>(league),
                                                    relegated);
            for (const int8_t league : {first_half_league, second_half_league})
                table->add_position_set_league_fate(16, 17, get_unique_id(), 0, static_cast<uint8_t>(league),
                                                    lower_playoff);
            average_relegation::seed(*table, first_division_seeds, static_cast<int32_t>(std::size(first_division_seeds)));
        }
    }
    // Set again for each season, because a season without a ladder lowers the count to 2. Only the
    // two halves are listed now; the ladder follows later.
    set_stage_count(3);
    forget_recorded_halves();
    ladder_layout = six_entries;
    ARRAY<TEAM *, int16_t> teams;
    pick_random_comp_teams(get_unique_id(), &teams, -1, false);
    // Both halves are made from the one list drawn above, so they hold the same clubs.
    for (const int8_t index : {first_half_league, second_half_league})
        append_stage(*this, new (std::nothrow) LEAGUE_STAGE(index, teams, nullptr));
}

STAGE_SETTINGS *ARG_PREMIER::create_stage_settings(int8_t stage_index, int16_t &team_count)
{
    switch (stage_index) {
    case first_half_league:
    case second_half_league:
        return premier_half(*this, stage_index, team_count);
    case ladder_stage:
        return promotion_ladder(*this, team_count);
    default:
        return nullptr;
    }
}

void ARG_PREMIER::on_stage_finished(STAGE *stage)
{
    // Only a stage that this competition itself lists at that index is dealt with.
    if (!stage || stage != get_stage(stage->get_index()))
        return;
    const int32_t index = stage->get_index();
    if (index != first_half_league && index != second_half_league)
        return;
    record_league_champion(static_cast<int8_t>(index));
    if (index == first_half_league && !stage_if_any(*this, ladder_stage) && !running_second_division()) {
        // No second-division season ends to build the ladder: its best-known clubs climb it,
        // the first four of five. It is built when the first half ends, so that its first
        // rungs, played before the first division's season is over, lie ahead of it.
        ARRAY<TEAM *, int16_t> picked;
        pick_strongest_teams(arg_ids::second_division, 5, 0, picked);
        ARRAY<TEAM *, int16_t> climbers;
        for (int32_t i = 0; i < picked.get_count() && climbers.get_count() < 4; ++i)
            climbers.add(picked.get(i));
        // Without a ladder the season has just its two halves, and the count must say so.
        if (!add_promotion_ladder(climbers, six_entries))
            set_stage_count(2);
    }
    if (index == second_half_league)
        fill_ladder_entries();
}

CUP_STAGE *ARG_PREMIER::add_promotion_ladder(const ARRAY<TEAM *, int16_t> &climbers, uint8_t layout)
{
    const bool six = layout == six_entries;
    // Exactly two listed stages means that both halves are there and no ladder is yet, so the new
    // stage lands at its own index and a second ladder is refused. Too few climbers for the layout
    // are refused as well; on null the caller lowers the stage count.
    if (get_stage_list_count() != ladder_stage || climbers.get_count() < (six ? 4 : 3))
        return nullptr;
    // Entries and seed bytes in the ladder's order; the empty entries, seeded 1, are the
    // first division's.
    ARRAY<TEAM *, int16_t> entries;
    // Two bytes go in for each entry, the seed and a zero. Climbers are seeded from 2 on in list
    // order, behind the first division's entries at 1.
    std::vector<uint8_t> seeds;
    const auto add = [&](TEAM *team, uint8_t seed) {
        entries.add(team);
        seeds.push_back(seed);
        seeds.push_back(0);
    };
    add(climbers.get(0), 2);
    add(climbers.get(1), 3);
    if (six) {
        add(climbers.get(2), 4);
        add(nullptr, 1);
        add(climbers.get(3), 5);
    } else {
        add(nullptr, 1);
        add(climbers.get(2), 4);
    }
    add(nullptr, 1);
    // Stored before the stage is made, because promotion_ladder() reads it to choose the rungs and
    // the linked slots. Set later, a five-entry ladder could be given the rungs of six.
    ladder_layout = layout;
    auto *ladder = new (std::nothrow) CUP_STAGE(ladder_stage, entries, seeds.data(), false);
    if (!ladder || !add_stage(ladder, true)) {
        delete ladder;
        return nullptr;
    }
    fill_ladder_entries();
    return ladder;
}

// Puts the first division's marked clubs into the ladder's empty entries. It is called both when
// the ladder is made and when the second half ends, since either the ladder or the averages' fates
// may come last, and it returns without doing anything until both are there. With no averages
// table there is nothing to wait for.
void ARG_PREMIER::fill_ladder_entries()
{
    auto *ladder = dynamic_cast<CUP_STAGE *>(stage_if_any(*this, ladder_stage));
    LEAGUE_STAGE *first_league = league_at(*this, first_half_league);
    const AVERAGE_POINTS *table = get_average_points();
    // The 17th and 18th are known once the averages have given their fates.
    if (!ladder || ladder->is_virtual() || !first_league || (table && !table->are_fates_applied()))
        return;
    // The qualification offsets 0 and 1 count the marked clubs in table order, so the table has to
    // be sorted before they are asked for.
    first_league->sort_table(table_kinds::overall, false);
    for (const LADDER_SLOT &slot : ladder_layout == six_entries ? six_entry_slots : five_entry_slots) {
        const CUP_TEAM_ENTRY *entry = ladder->get_entry(slot.slot);
        // An entry that already has its club is left alone, so a repeated call fills only what is
        // still empty.
        if (!entry || entry->team)
            continue;
        ARRAY<TEAM *, int16_t> marked;
        const int32_t rung = slot.key == 0 ? arg_ids::first_final_rung : arg_ids::second_final_rung;
        first_league->get_teams_for_next_stage(NEXT_STAGE_INFO(rung), marked, 255);
        if (marked.get_count() > 0 && marked.get(0))
            ladder->place_linked_team(marked.get(0), slot.key, first_league);
    }
}

void ARG_PREMIER::record_final_positions()
{
    average_relegation::record_positions(*this);
}

bool ARG_PREMIER::save_extra(DATA_STREAM &stream) const
{
    // Saved because the layout tells fill_ladder_entries() which slots to fill, which may still be
    // to do after loading.
    return stream.write_char(ladder_layout);
}

bool ARG_PREMIER::load_extra(DATA_STREAM &stream)
{
    uint8_t layout = six_entries;
    if (!stream.read_char(layout))
        return false;
    // The member is changed only once the value is known to be one of the two layouts, since other
    // code treats whatever is not six_entries as five.
    if (layout != six_entries && layout != five_entries) {
        report_error(true, "ARG_PREMIER::load_extra() - Unknown promotion play-off layout.", 0);
        return false;
    }
    ladder_layout = layout;
    return true;
}

ARG_SECOND::ARG_SECOND() : HALF_LEAGUES_COMP(arg_ids::second_division, comp_types::lower_league, 1)
{
    window_start_month = august;
    window_start_year_offset = 0;
    window_end_month = july;
    window_end_year_offset = 1;
    // Two halves, the year's table and the relegation play-off; the last is added only after the
    // second half.
    set_stage_count(4);
}

void ARG_SECOND::create_first_stages(bool start)
{
    if (start) {
        if (AVERAGE_POINTS *table = average_relegation::create(*this)) {
            // The counts run upwards from the lowest club of each home league, not of the whole
            // table, so each league loses its last club and sends its second-last to the play-off.
            // If the 20th, 19th and 18th on average were all metropolitan and the 17th and 16th
            // interior, the 20th and 17th would go down, the 19th and 16th would play off, and the
            // 18th would be left unmarked.
            for (const int8_t league : {first_half_league, second_half_league})
                for (const int32_t home_league : {arg_ids::interior_league, arg_ids::metropolitan_league}) {
                    const auto stage = static_cast<uint8_t>(league);
                    table->add_lowest_teams_set_league_fate(0, 0, home_league, get_unique_id(), 0, stage, relegated);
                    table->add_lowest_teams_set_league_fate(1, 1, home_league, get_unique_id(), 0, stage,
                                                            lower_playoff);
                }
            average_relegation::seed(*table, second_division_seeds,
                                     static_cast<int32_t>(std::size(second_division_seeds)));
        }
    }
    set_stage_count(4);
    forget_recorded_halves();
    ARRAY<TEAM *, int16_t> teams;
    pick_random_comp_teams(get_unique_id(), &teams, -1, false);
    // The year's table is listed from the start because both halves pass their results to it as
    // they are played.
    for (const int8_t index : {first_half_league, second_half_league, year_table_stage})
        append_stage(*this, new (std::nothrow) LEAGUE_STAGE(index, teams, nullptr));
}

STAGE_SETTINGS *ARG_SECOND::create_stage_settings(int8_t stage_index, int16_t &team_count)
{
    switch (stage_index) {
    case first_half_league:
    case second_half_league:
        return second_half_of(*this, stage_index, team_count);
    case year_table_stage:
        return second_division_year(team_count);
    case relegation_playoff_stage:
        return relegation_playoff(*this, team_count);
    default:
        return nullptr;
    }
}

void ARG_SECOND::on_stage_finished(STAGE *stage)
{
    if (!stage || stage != get_stage(stage->get_index()))
        return;
    const int32_t index = stage->get_index();
    if (index != first_half_league && index != second_half_league)
        return;
    record_league_champion(static_cast<int8_t>(index));
    if (index != second_half_league)
        return;
    // The ladder has to come first: the relegation play-off looks at its entries to leave out the
    // clubs that are on it.
    add_promotion_ladder();
    add_relegation_playoff();
}

void ARG_SECOND::add_promotion_ladder()
{
    auto *premier = dynamic_cast<ARG_PREMIER *>(find_comp_by_id(arg_ids::first_division));
    // A ladder already there is kept; the first division builds its own when this division was not
    // running at the end of its first half.
    if (!premier || !premier->is_active(true) || stage_if_any(*premier, ladder_stage))
        return;
    STAGE *second_half = stage_if_any(*this, second_half_league);
    LEAGUE_STAGE *first_league = league_at(*this, first_half_league);
    LEAGUE_STAGE *second_league = league_at(*this, second_half_league);
    LEAGUE_STAGE *year = league_at(*this, year_table_stage);
    if (!second_half || second_half->get_state(false) != 2 || !first_league || !second_league || !year)
        return;
    ARRAY<TEAM *, int16_t> climbers;
    TEAM *double_leader = nullptr;
    const uint8_t layout = list_arg_climbers(*first_league, *second_league, *year, climbers, double_leader);
    // The club that led both halves goes up without playing, so its fate is set directly, in both
    // halves' tables.
    if (double_leader)
        for (const int8_t league : {first_half_league, second_half_league})
            set_team_fate(double_leader, 0, league, promoted);
    // The first division holds the ladder as its own stage and this division lists it as a virtual
    // one, so that its clubs' matches there belong to this season too. If none could be made, the
    // first division's count drops to its two halves.
    if (CUP_STAGE *ladder = premier->add_promotion_ladder(climbers, layout))
        add_virtual_stage(ladder, -1);
    else
        premier->set_stage_count(2);
}

void ARG_SECOND::add_relegation_playoff()
{
    // Looks for a play-off already made. The ladder may have been listed just before at this
    // place, but it is virtual here and so does not count as one.
    for (int32_t i = relegation_playoff_stage; i < get_stage_list_count(); ++i)
        if (const STAGE *held = get_stage(i); held && !held->is_virtual())
            return;
    LEAGUE_STAGE *first_league = league_at(*this, first_half_league);
    if (!first_league)
        return;
    // The two marked second-lowest of their home leagues against two clubs of the level
    // below, two more of which come straight up.
    ARRAY<TEAM *, int16_t> teams;
    first_league->get_teams_for_next_stage(NEXT_STAGE_INFO(arg_ids::relegation_playoff), teams, 255);
    // A club on the first division's ladder plays for promotion only: in this play-off too,
    // its result here would take back the promotion it may win there, leaving the first
    // division a club short and this one a club over.
    const auto *premier = dynamic_cast<const ARG_PREMIER *>(find_comp_by_id(arg_ids::first_division));
    if (auto *ladder = premier ? dynamic_cast<CUP_STAGE *>(stage_if_any(*premier, ladder_stage)) : nullptr)
        for (int32_t i = teams.get_count() - 1; i >= 0; --i)
            for (int32_t e = 0; e < ladder->get_entry_count(); ++e)
                if (const CUP_TEAM_ENTRY *entry = ladder->get_entry(e);
                    entry && entry->team == teams.get(i)) {
                    teams.remove(i, false, true);
                    break;
                }
    pick_strongest_teams(arg_ids::lower_division, 2, 2, teams);
    // The draw is fixed, pairing neighbours. Two marked clubs A and B followed by C and D from
    // below become A, D, C, B, so that A meets D and C meets B; unswapped, A would meet B.
    if (teams.get_count() >= 4)
        teams.swap(1, 3);
    // Whole pairs only, four at most: a side without an opponent would wait for ever.
    const int32_t paired = std::min<int32_t>(teams.get_count(), 4) & ~1;
    while (teams.get_count() > paired)
        teams.remove(teams.get_count() - 1, false, true);
    if (teams.get_count() < 2) {
        // No play-off will be added, so the season is left with its two halves and the year's
        // table.
        set_stage_count(3);
        return;
    }
    append_stage(*this, new (std::nothrow) CUP_STAGE(relegation_playoff_stage, teams, nullptr, false));
}
