/*
 * Plays Mexico's top two divisions, each as one competition of two half seasons. A half has a
 * league stage, a group stage showing the same clubs in four groups, and a play-off added once the
 * league finishes; the second level can then add a relegation play-off and a promotion final.
 * on_stage_finished drives this and relies on the stage indexes and on the length of the stage
 * list. Results flow back as fates: groups, play-offs and the averages table all mark rows in the
 * half leagues.
 */
#include "rules/mex_leagues.h"

#include "competitions/average_points.h"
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
#include "database/database.h"
#include "rules/association_recipes.h"

#include <algorithm>
#include <iterator>
#include <new>
#include <vector>

using association_recipes::template_year;

namespace {

constexpr int8_t sunday = 1;
constexpr int8_t wednesday = 4;
constexpr int8_t saturday = 7;

// Months count from 0, so june is 5.
constexpr int8_t january = 0;
constexpr int8_t may = 4;
constexpr int8_t june = 5;
constexpr int8_t august = 7;
constexpr int8_t november = 10;

constexpr uint8_t upper_playoff = row_fates::upper_playoff;
constexpr uint8_t lower_playoff = row_fates::lower_playoff;
constexpr uint8_t relegated = row_fates::relegated;
constexpr uint8_t promoted = row_fates::promoted;
constexpr uint8_t safe = row_fates::safe;
// A table fate that marks the row "Champions".
constexpr uint8_t champions = 255;
constexpr uint8_t league_fixture_kind = 4;
constexpr uint8_t cup_fixture_kind = 4;
constexpr uint8_t no_substitution_rule = 0;
// Extra time, then penalties.
constexpr int16_t second_leg_rules = 3;
constexpr uint8_t never_in_records = 2;

// Positions in the competition's stage list. A half's groups stand at its league's index plus 2
// and its play-off at plus 4; on_stage_finished adds that 4 directly, so the values cannot be
// reordered on their own. The first division stops at 5, and 6 and 7 belong to the second level.
constexpr int8_t first_half_league = 0;
constexpr int8_t second_half_league = 1;
constexpr int8_t first_half_groups = 2;
constexpr int8_t second_half_groups = 3;
constexpr int8_t first_half_playoff = 4;
constexpr int8_t second_half_playoff = 5;
constexpr int8_t relegation_playoff_stage = 6;
constexpr int8_t promotion_final_stage = 7;
constexpr int16_t league_teams = 20;

bool is_league_stage(int32_t index)
{
    return index == first_half_league || index == second_half_league;
}

// Three points a win, one a draw; goal difference and goals scored after points.
void set_common(LEAGUE_SETTINGS &settings)
{
    // Shared by the half leagues and their groups, which must rank clubs by the same rules for the
    // two tables to agree.
    settings.win_points = 3;
    settings.draw_points = 1;
    settings.add_tie_rule(tie_rules::goal_difference);
    settings.add_tie_rule(tie_rules::goals_scored);
    settings.fixture_kind = league_fixture_kind;
    settings.substitution_rule = no_substitution_rule;
}

// A half's single round robin of nineteen rounds, on Saturday afternoons and Wednesday
// evenings. Its zones are worked out by the groups, whose best two it sends to the
// play-off.
LEAGUE_SETTINGS *half_league(MEX_LEAGUE &comp, bool second_level, int8_t index, int16_t &team_count)
{
    // A count of -1 asks for the default, and the caller gets 20 back through the reference. Any
    // other count is used as given and has to fit the int8_t it is stored in, 127 at most.
    if (team_count == -1)
        team_count = league_teams;
    auto *settings = new (std::nothrow) LEAGUE_SETTINGS;
    if (!settings)
        return nullptr;
    const bool first = index == first_half_league;
    settings->set_stage_name(first ? mex_ids::first_half : mex_ids::second_half);
    settings->team_count = static_cast<int8_t>(team_count);
    // Twenty clubs meeting once play 19 matches each, the figure the groups set as
    // matches_per_team.
    settings->meetings = 1;
    set_common(*settings);
    settings->flags = league_flags::no_automatic_table;
    // Four groups sending two clubs each.
    settings->upper_playoff_places = 8;
    // The league at 0 links to the groups at 2, the league at 1 to the groups at 3.
    settings->linked_stage_index = static_cast<uint8_t>(first ? first_half_groups : second_half_groups);
    settings->linked_stage_mode = 2;
    settings->home_side_mode = first ? 1 : 0;
    {
        // The block destroys the period and then the builder once the dates are made, before the
        // zones below are added.
        LEAGUE_DATE_BUILDER builder(template_year, comp, *settings);
        LEAGUE_DATE_PERIOD period(builder);
        if (first) {
            period.set_start_date(saturday, 5, august, template_year);
            period.set_end_date(saturday, 11, november, template_year);
        } else {
            // The second half falls after New Year and takes template_year + 1. It ends on 19 May,
            // the day before its play-off is drawn.
            period.set_start_date(saturday, 13, january, template_year + 1);
            period.set_end_date(saturday, 19, may, template_year + 1);
        }
        period.set_meetings(1);
        period.add_kick_off_time(saturday, 1500);
        period.add_kick_off_time(wednesday, 1930);
        builder.create_match_dates(period);
    }
    // make_mex_playoff looks its qualifiers up under this same stage name, so the two have to
    // change together.
    const NEXT_STAGE_INFO playoff(mex_ids::quarter_finals);
    // The first division only sends clubs down, to the second level. The second level also
    // promotes, relegates to the third, and has a lower play-off zone that add_closing_stages
    // reads under the name relegation_playoff.
    if (!second_level) {
        settings->add_relegation(mex_ids::second_level);
        settings->add_qualification(upper_playoff, playoff);
    } else {
        settings->add_qualification(upper_playoff, playoff);
        settings->add_promotion(mex_ids::first_division);
        settings->add_relegation(mex_ids::third_level);
        settings->add_qualification(lower_playoff, NEXT_STAGE_INFO(mex_ids::relegation_playoff));
    }
    return settings;
}

// The half's table shown as four groups of five: no fixtures of its own, the league's
// results fed through; each group's best two go to the play-off, marked so in the league.
GROUP_SETTINGS *half_groups(MEX_LEAGUE &comp, int8_t index, int16_t &team_count)
{
    if (team_count == -1)
        team_count = league_teams;
    auto *settings = new (std::nothrow) GROUP_SETTINGS;
    if (!settings)
        return nullptr;
    const bool first = index == first_half_groups;
    settings->set_stage_name(first ? mex_ids::first_half : mex_ids::second_half);
    settings->group_count = 4;
    settings->naming_kind = 1;
    // Groups are filled in list order, so the sorting in create_first_stages decides which clubs
    // share a group.
    settings->draw_kind = draw_kinds::list_order;
    for (int32_t g = 0; g < 4; ++g) {
        auto *group = new (std::nothrow) LEAGUE_SETTINGS;
        if (!group)
            break;
        group->team_count = 5;
        // No meetings means no fixtures within the group. A club's 19 matches are those of the
        // half league, against all the others and not just its four group rivals.
        group->meetings = 0;
        group->matches_per_team = 19;
        set_common(*group);
        group->flags = league_flags::top_zone_qualification;
        group->upper_playoff_places = 2;
        group->fixed_round_order = 1;
        group->fixtures_at_setup = 0;
        // Keeps a table that only repeats the league's results out of the records.
        group->table_record_mode = never_in_records;
        group->add_qualification(upper_playoff, NEXT_STAGE_INFO(mex_ids::quarter_finals));
        // Carries the mark to the league of the same half: the first two of a group become
        // upper_playoff rows there, and that league is what make_mex_playoff asks for its clubs.
        group->add_set_league_fate(upper_playoff, comp.get_unique_id(), 0,
                                   static_cast<uint8_t>(first ? first_half_league : second_half_league),
                                   upper_playoff);
        settings->set_group_settings(g, group);
    }
    return settings;
}

// Two legs, three days apart, the second at three in the afternoon; extra time and
// penalties decide a level tie.
void set_two_legs(CUP_ROUND &round)
{
    round.draw_flags = cup_draw_flags::fixed;
    round.first_match_rules = 0;
    round.fixture_kind = cup_fixture_kind;
    // Just the second match gets the rules that settle a level tie; the first may end level.
    round.second_match_rules = second_leg_rules;
    round.replays = 0;
    round.legs = 2;
    // A first leg on a Wednesday puts the second on the Saturday.
    round.days_between_legs = 3;
    round.second_leg_kick_off = 1500;
    round.substitution_rule = no_substitution_rule;
    // These hold for the one-round cups as well, where the result takes effect through fates and
    // not through a further round.
    round.next_round_winner = CUP_ROUND::following_round;
    round.next_round_loser = CUP_ROUND::no_round;
}

// One planned round. teams counts the clubs playing in it, new_entrants those of them not yet in
// the play-off; over all rounds new_entrants adds up to the number of clubs.
struct PLAYOFF_ROUND
{
    int32_t name;
    int16_t teams;
    int16_t ties;
    int16_t new_entrants;
};

// The rounds a play-off of that many clubs plays: eight play the quarter-finals, the
// semi-finals and the final; fewer play a first round of the clubs beyond the last whole
// bracket, the others coming in at the next round.
std::vector<PLAYOFF_ROUND> playoff_rounds(int16_t clubs)
{
    std::vector<PLAYOFF_ROUND> rounds;
    // More than eight clubs are planned as eight, and none or one gives an empty list, as there is
    // no tie to play.
    const int16_t n = std::clamp<int16_t>(clubs, 0, 8);
    if (n < 2)
        return rounds;
    // The largest of 8, 4 and 2 that is not above n, with beyond as the clubs left over. Six clubs
    // give a bracket of 4 and 2 beyond.
    const int16_t bracket = n >= 8 ? 8 : (n >= 4 ? 4 : 2);
    const int16_t beyond = static_cast<int16_t>(n - bracket);
    const struct
    {
        int16_t size;
        int32_t name;
    } sizes[] = {{8, mex_ids::quarter_finals}, {4, mex_ids::semi_finals}, {2, mex_ids::final_round}};
    bool first = true;
    for (const auto &size : sizes) {
        // The extra round has one tie for each club beyond the bracket, since a tie removes one
        // club. Six clubs play two ties under the quarter-finals' name; three clubs play one tie
        // under the semi-finals' name.
        if (beyond > 0 && size.size == bracket * 2) {
            rounds.push_back({size.name, static_cast<int16_t>(2 * beyond), beyond, static_cast<int16_t>(2 * beyond)});
            first = false;
            continue;
        }
        // A size above the bracket that is not the extra round is not played: four clubs start at
        // the semi-finals.
        if (size.size > bracket)
            continue;
        // The opening round takes in all its clubs. After an extra round, the bracket round takes
        // in those that sat it out: with six clubs, 4 - 2 = 2 of them meet the 2 winners. Rounds
        // after that have no newcomers.
        int16_t entrants = 0;
        if (first)
            entrants = size.size;
        else if (size.size == bracket)
            entrants = static_cast<int16_t>(bracket - beyond);
        rounds.push_back({size.name, size.size, static_cast<int16_t>(size.size / 2), entrants});
        first = false;
    }
    return rounds;
}

// A half's play-off: quarter-finals, semi-finals and final, each of two legs; its losers
// are safe in the half's league and its winner is marked champion there.
CUP_SETTINGS *half_playoff(MEX_LEAGUE &comp, int8_t index, int16_t &team_count)
{
    const bool first = index == first_half_playoff;
    CUP_SETTINGS *settings =
        association_recipes::start_cup_settings(first ? mex_ids::first_half : mex_ids::second_half, 8, team_count);
    if (!settings)
        return nullptr;
    // The Wednesday of each round's first legs, and the Sunday the play-off is drawn.
    const struct
    {
        int32_t name;
        int8_t day;
        int8_t month;
    } first_legs[2][3] = {
        {{mex_ids::quarter_finals, 15, november}, {mex_ids::semi_finals, 22, november}, {mex_ids::final_round, 29, november}},
        {{mex_ids::quarter_finals, 23, may}, {mex_ids::semi_finals, 30, may}, {mex_ids::final_round, 6, june}},
    };
    // The first half's rounds fall in November of the template year, the second's in May and June
    // of the next.
    const uint16_t year = first ? template_year : static_cast<uint16_t>(template_year + 1);
    // Has to follow start_cup_settings, which takes team_count by reference and so can change it.
    const std::vector<PLAYOFF_ROUND> rounds = playoff_rounds(team_count);
    int32_t previous = -1;
    for (const PLAYOFF_ROUND &planned : rounds) {
        CUP_ROUND round(template_year, comp, *settings);
        round.set_stage_name(planned.name);
        set_two_legs(round);
        round.team_count = planned.teams;
        round.tie_count = planned.ties;
        round.new_entrants = planned.new_entrants;
        // previous is -1 just for the round that opens the play-off, whichever that is. It is
        // drawn on the Sunday after the league's last day, 12 November or 20 May, and later rounds
        // are drawn relative to the one before.
        if (previous == -1) {
            if (first)
                round.set_draw_date(1200, 12, november, year, sunday);
            else
                round.set_draw_date(1200, 20, may, year, sunday);
        } else {
            round.set_draw_date_after_round(1200, previous, 0);
        }
        // Dates are found by name and not by position, so a play-off of four, which opens with the
        // semi-finals, still starts on 22 November and not on the quarter-finals' day.
        for (const auto &leg : first_legs[first ? 0 : 1])
            if (leg.name == planned.name)
                round.set_match_date(1930, leg.day, leg.month, year, wednesday, false);
        round.add_to_settings();
        previous = planned.name;
    }
    settings->set_round_fate_codes(0, 0);
    const auto league = static_cast<uint8_t>(first ? first_half_league : second_half_league);
    // Every club but the winner of the final loses in one of these rounds, so with the fate added
    // below each play-off club ends with a mark in the half's league.
    for (const PLAYOFF_ROUND &planned : rounds)
        settings->add_round_set_league_fate(planned.name, cup_sides::loser, comp.get_unique_id(), 0, league, safe);
    // A plan that is not empty ends in the final whichever round it opens with, so the name is
    // there to attach the fate to.
    if (!rounds.empty())
        settings->add_round_set_league_fate(mex_ids::final_round, cup_sides::winner, comp.get_unique_id(), 0, league,
                                            champions);
    return settings;
}

// The second level's one-round cups of two, drawn the day they are made and played from
// the Wednesday after the second half's final.
CUP_SETTINGS *second_level_cup(MEX_LEAGUE &comp, int8_t index, int16_t &team_count)
{
    // Any index but this one builds the promotion final; create_stage_settings passes only 6 and
    // 7.
    const bool relegation = index == relegation_playoff_stage;
    CUP_SETTINGS *settings = association_recipes::start_cup_settings(-1, 2, team_count);
    if (!settings)
        return nullptr;
    CUP_ROUND round(template_year, comp, *settings);
    round.set_stage_name(relegation ? mex_ids::relegation_playoff : mex_ids::promotion_final);
    set_two_legs(round);
    round.team_count = 2;
    round.tie_count = 1;
    round.new_entrants = 2;
    // The clubs are known only when the play-offs are over, so the draw takes the game's current
    // date. Without a database the round keeps the draw date it was made with.
    if (const DATABASE *database = get_database())
        round.copy_draw_date(database->get_current_date());
    // The second half's final has its legs on 6 and 9 June in the template, which makes 13 June
    // the next Wednesday.
    round.set_match_date(1930, 13, june, template_year + 1, wednesday, false);
    if (relegation) {
        round.set_fate_codes(cup_sides::winner, 17, -1, -1);
        round.set_fate_codes(cup_sides::loser, 19, -1, -1);
    } else {
        round.set_fate_codes(cup_sides::winner, 0, -1, -1);
        round.set_fate_codes(cup_sides::loser, 2, -1, -1);
    }
    round.add_to_settings();
    // A club has a row in both halves' tables, so its fate is written to both and they agree on
    // the season's outcome. The loser of the promotion final gets no league mark.
    for (const int8_t league : {first_half_league, second_half_league}) {
        const auto stage = static_cast<uint8_t>(league);
        if (relegation) {
            settings->add_round_set_league_fate(mex_ids::relegation_playoff, cup_sides::loser, comp.get_unique_id(),
                                                0, stage, relegated);
            settings->add_round_set_league_fate(mex_ids::relegation_playoff, cup_sides::winner, comp.get_unique_id(),
                                                0, stage, safe);
        } else {
            settings->add_round_set_league_fate(mex_ids::promotion_final, cup_sides::winner, comp.get_unique_id(), 0,
                                                stage, promoted);
        }
    }
    return settings;
}

// Takes over the stage: one the competition refuses is deleted here. Null, from a failed
// allocation or a play-off with too few clubs, adds nothing.
void append_stage(ACTUAL_COMP &comp, STAGE *stage)
{
    if (stage && !comp.add_stage(stage, true))
        delete stage;
}

// At its own index, a gap left before it where a stage was not played.
void place_stage(ACTUAL_COMP &comp, STAGE *stage)
{
    // Passing false is what permits the gap: the promotion final can go in at 7 with nothing at 6.
    if (stage && !comp.add_stage(stage, false))
        delete stage;
}

// The stage at the index, none past the list's end (without the warning that asking past
// it gives).
STAGE *stage_if_any(const ACTUAL_COMP &comp, int32_t index)
{
    return index >= 0 && index < comp.get_stage_list_count() ? comp.get_stage(index) : nullptr;
}

LEAGUE_STAGE *league_at(const ACTUAL_COMP &comp, int32_t index)
{
    return dynamic_cast<LEAGUE_STAGE *>(stage_if_any(comp, index));
}

// Sorts before reading row 0, so the answer does not depend on how the table was last ordered.
// This reorders the league's rows for later readers too.
TEAM *table_leader(LEAGUE_STAGE *league)
{
    if (!league || league->get_team_count() == 0)
        return nullptr;
    league->sort_table(table_kinds::overall, false);
    return league->get_row(0)->team;
}

// The last season's points (two seasons back, then last) of each club of the first
// division when the game begins.
const average_relegation::SEED first_division_seeds[] = {
    {102355, 47, 34, 67, 36}, {104360, 51, 34, 61, 36}, {1254, 55, 34, 57, 36},   {106029, 54, 34, 55, 36},
    {136014, 0, 0, 56, 36},   {116204, 53, 34, 54, 36}, {1253, 54, 34, 51, 36},   {1258, 47, 34, 54, 36},
    {106028, 50, 34, 49, 36}, {106027, 47, 34, 51, 36}, {1260, 41, 34, 49, 36},   {102356, 0, 0, 46, 36},
    {1257, 48, 34, 40, 36},   {1255, 36, 34, 48, 36},   {102390, 50, 34, 33, 36}, {104388, 38, 34, 43, 36},
    {136007, 43, 34, 34, 36}, {1252, 31, 34, 39, 36},   {136010, 0, 0, 0, 0},     {130799, 0, 0, 0, 0},
};

} // namespace

namespace average_relegation {

// Both half leagues are named, so one averages table covers the whole season.
AVERAGE_POINTS *create(ACTUAL_COMP &comp)
{
    return comp.create_average_points(3, first_half_league, second_half_league);
}

// Each seed is passed on in the order older season, then last season: club 102355 has 47 points
// from 34 matches, then 67 from 36. A season without figures is given as 0 points from 0 matches.
void seed(AVERAGE_POINTS &table, const SEED *seeds, int32_t count)
{
    for (int32_t i = 0; i < count; ++i)
        table.set_team_history(seeds[i].team_id, {seeds[i].points_two_back, seeds[i].matches_two_back,
                                                  seeds[i].points_last, seeds[i].matches_last, -1});
}

void record_positions(ACTUAL_COMP &comp)
{
    // The qualified name calls the base version directly. A plain virtual call would come back
    // through MEX_LEAGUE::record_final_positions to this function without end.
    comp.ACTUAL_COMP::record_final_positions();
    AVERAGE_POINTS *table = comp.get_average_points();
    if (!table)
        return;
    table->sort_by_average();
    // Places count this division's clubs alone. A row whose club is elsewhere is skipped and uses
    // up no number, so if the second row is skipped the third gets place 2. The count stops at
    // 255, where one more step would wrap a uint8_t to 0.
    uint8_t place = 0;
    for (int32_t i = 0; i < table->get_teams().get_count(); ++i) {
        const AP_TEAM *entry = table->get_teams().get(i);
        if (!entry->team || entry->team->get_division() != &comp)
            continue;
        if (place < 255)
            ++place;
        // Written after the base call, so the place by average points is the one that remains.
        entry->team->set_last_division(&comp);
        entry->team->set_last_position(place);
    }
}

} // namespace average_relegation

// Returns a stage the caller owns, or null when fewer than two clubs qualify. Qualifiers come from
// the marks in the half's league, so the groups' fates must have reached it by the time this runs.
CUP_STAGE *make_mex_playoff(int8_t index, LEAGUE_STAGE &league)
{
    ARRAY<TEAM *, int16_t> qualifiers;
    league.sort_table(table_kinds::overall, false);
    league.get_teams_for_next_stage(NEXT_STAGE_INFO(mex_ids::quarter_finals), qualifiers, 255);
    if (qualifiers.get_count() < 2)
        return nullptr;
    // Level 0 for all; the points each took order the draw.
    std::vector<uint8_t> seeds(static_cast<size_t>(qualifiers.get_count()) * 2, 0);
    for (int32_t i = 0; i < qualifiers.get_count(); ++i) {
        const LEAGUE_TEAM *row = league.find_table_row(qualifiers.get(i));
        // Two bytes for each club, level at 2i and points at 2i + 1. Nineteen matches bring at
        // most 57 points, so the mask cuts nothing off; a club without a row counts as 0.
        seeds[static_cast<size_t>(2 * i + 1)] = row ? static_cast<uint8_t>(row->overall.points & 0xFF) : 0;
    }
    return new (std::nothrow) CUP_STAGE(index, qualifiers, seeds.data(), true);
}

// Answers only while record_league_champion has set recording_league; otherwise it returns false
// and leaves the three arguments alone. Places beyond the end of the table become null, so a
// league of two gives no third.
bool HALF_LEAGUES_COMP::get_top_three(TEAM *&first, TEAM *&second, TEAM *&third)
{
    LEAGUE_STAGE *league = recording_league >= 0 ? league_at(*this, recording_league) : nullptr;
    if (!league || league->get_team_count() == 0)
        return false;
    league->sort_table(table_kinds::overall, false);
    TEAM **places[] = {&first, &second, &third};
    for (int32_t i = 0; i < 3; ++i)
        *places[i] = i < league->get_team_count() ? league->get_row(i)->team : nullptr;
    return first != nullptr;
}

bool HALF_LEAGUES_COMP::load(const FOLDER &folder)
{
    const bool loaded = SPLIT_SEASON_COMP::load(folder);
    // The marks are rebuilt from the loaded stages: a half league that has finished counts as
    // recorded. The first half over gives 1, both over give 3. If they stayed 0, a finished league
    // reporting again after loading would have its champion recorded twice.
    recorded_halves = 0;
    for (const int8_t league : {first_half_league, second_half_league})
        if (const STAGE *stage = stage_if_any(*this, league); stage && stage->is_finished())
            recorded_halves = static_cast<uint8_t>(recorded_halves | (1 << league));
    return loaded;
}

void HALF_LEAGUES_COMP::record_league_champion(int8_t league_index)
{
    // Refusing other stages also keeps the shift to bits 0 and 1; the second half tests 1 << 1 =
    // 2.
    if (!is_league_stage(league_index) || (recorded_halves & (1 << league_index)))
        return;
    // The fates a finished league is given later (the averages', the play-offs') report
    // its table changed again: its champion stays the one recorded.
    recorded_halves = static_cast<uint8_t>(recorded_halves | (1 << league_index));
    // Set just for the length of record_champion, so that get_top_three reads this half's table,
    // and then put back to -1.
    recording_league = league_index;
    record_champion();
    recording_league = -1;
}

MEX_LEAGUE::MEX_LEAGUE(int32_t unique_id, uint8_t type_code, int8_t level)
    : HALF_LEAGUES_COMP(unique_id, type_code, level)
{
    association_recipes::set_window_to_june(6, window_start_month, window_start_year_offset, window_end_month,
                                            window_end_year_offset);
}

// Adds the four stages whose clubs are known at once, the two leagues and then the two group
// stages, in index order. The play-offs wait for results.
void MEX_LEAGUE::create_first_stages(bool start)
{
    const bool second_level = is_second_level();
    // The averages table is made only when start is set; otherwise the one the competition has is
    // left alone, history included.
    if (start) {
        if (AVERAGE_POINTS *table = average_relegation::create(*this)) {
            // Positions count from 0, so 19 is the last of twenty clubs. The second level also
            // marks 18, the 19th club, for the relegation play-off.
            for (const int8_t league : {first_half_league, second_half_league})
                table->add_position_set_league_fate(19, 19, get_unique_id(), 0, static_cast<uint8_t>(league),
                                                    relegated);
            if (second_level) {
                for (const int8_t league : {first_half_league, second_half_league})
                    table->add_position_set_league_fate(18, 18, get_unique_id(), 0, static_cast<uint8_t>(league),
                                                        lower_playoff);
            } else {
                average_relegation::seed(*table, first_division_seeds, static_cast<int32_t>(std::size(first_division_seeds)));
            }
        }
    }
    // The second level's count includes the two closing stages; add_closing_stages lowers it if
    // they are not played.
    set_stage_count(static_cast<int8_t>(second_level ? 8 : 6));
    forget_recorded_halves();
    ARRAY<TEAM *, int16_t> teams;
    pick_random_comp_teams(get_unique_id(), &teams, -1, false);
    // One sorted list goes to all four stages, so leagues and groups start with the same clubs in
    // the same order.
    teams.sort(&TEAM::compare_by_last_finish);
    for (const int8_t index : {first_half_league, second_half_league})
        append_stage(*this, new (std::nothrow) LEAGUE_STAGE(index, teams, nullptr));
    for (const int8_t index : {first_half_groups, second_half_groups})
        append_stage(*this, new (std::nothrow) GROUP_STAGE(index, teams, nullptr));
    AVERAGE_POINTS *table = get_average_points();
    LEAGUE_STAGE *first_league = league_at(*this, first_half_league);
    // Has to come after the stages are added, because the clubs are read from the first league's
    // rows. The second level has no seed figures, so each of its clubs starts with an empty
    // history.
    if (start && second_level && table && first_league)
        for (int32_t i = 0; i < first_league->get_team_count(); ++i)
            if (const TEAM *team = first_league->get_row(i)->team)
                table->set_team_history(team->get_unique_id(), {0, 0, 0, 0, -1});
}

STAGE_SETTINGS *MEX_LEAGUE::create_stage_settings(int8_t stage_index, int16_t &team_count)
{
    switch (stage_index) {
    case first_half_league:
    case second_half_league:
        return half_league(*this, is_second_level(), stage_index, team_count);
    case first_half_groups:
    case second_half_groups:
        return half_groups(*this, stage_index, team_count);
    case first_half_playoff:
    case second_half_playoff:
        return half_playoff(*this, stage_index, team_count);
    case relegation_playoff_stage:
    case promotion_final_stage:
        // The first division has no stage 6 or 7 and answers null for them.
        return is_second_level() ? second_level_cup(*this, stage_index, team_count) : nullptr;
    default:
        return nullptr;
    }
}

void MEX_LEAGUE::add_playoff(int8_t league_index, int8_t playoff_index)
{
    LEAGUE_STAGE *league = league_at(*this, league_index);
    // The list must be exactly as long as the play-off's index, 4 or 5. A league reported finished
    // a second time therefore adds no second play-off.
    if (!league || get_stage_list_count() != playoff_index)
        return;
    append_stage(*this, make_mex_playoff(playoff_index, *league));
}

void MEX_LEAGUE::on_stage_finished(STAGE *stage)
{
    // A stage counts only if it is the one this competition holds at that index.
    if (!stage || stage != get_stage(stage->get_index()))
        return;
    const int32_t index = stage->get_index();
    if (is_league_stage(index)) {
        // A half's champion is its league's leader, recorded before its play-off begins.
        record_league_champion(static_cast<int8_t>(index));
        // League 0 leads to play-off 4, league 1 to play-off 5.
        add_playoff(static_cast<int8_t>(index), static_cast<int8_t>(index + 4));
        return;
    }
    // The closing stages wait for the second half's play-off. When the groups, the first play-off
    // or the closing stages themselves finish, nothing is done here.
    if (index == second_half_playoff)
        add_closing_stages();
}

void MEX_LEAGUE::record_final_positions()
{
    average_relegation::record_positions(*this);
}

MEX_FIRST::MEX_FIRST() : MEX_LEAGUE(mex_ids::first_division, comp_types::top_league, 0)
{
    set_stage_count(6);
}

MEX_FIRST_A::MEX_FIRST_A() : MEX_LEAGUE(mex_ids::second_level, comp_types::lower_league, 1)
{
    set_stage_count(8);
}

void MEX_FIRST_A::add_closing_stages()
{
    // Six stages, 0 to 5, have to be in place. Once a closing stage has been added the list is
    // longer, and a repeated call stops here.
    if (get_stage_list_count() != relegation_playoff_stage)
        return;
    LEAGUE_STAGE *first_league = league_at(*this, first_half_league);
    LEAGUE_STAGE *second_league = league_at(*this, second_half_league);
    if (!first_league || !second_league)
        return;
    // The 19th by average against a club of the level below; the one above that club
    // comes straight up. Without both sides there is no tie to play.
    ARRAY<TEAM *, int16_t> relegation;
    // The averages table gives its fates to both halves alike, so reading the first league is
    // enough to find the 19th club.
    first_league->get_teams_for_next_stage(NEXT_STAGE_INFO(mex_ids::relegation_playoff), relegation, 255);
    pick_strongest_teams(mex_ids::third_level, 1, 1, relegation);
    const bool relegation_playoff = relegation.get_count() >= 2;
    if (relegation_playoff)
        place_stage(*this, new (std::nothrow) CUP_STAGE(relegation_playoff_stage, relegation, nullptr, false));

    // The promotion final is between the leaders of the two half tables, not the winners of the
    // two play-offs.
    TEAM *first_leader = table_leader(first_league);
    TEAM *second_leader = table_leader(second_league);
    if (first_leader && first_leader == second_leader) {
        // One club led both halves: it goes up without a final.
        for (const int8_t league : {first_half_league, second_half_league})
            set_team_fate(first_leader, 0, league, promoted);
    } else if (first_leader && second_leader) {
        ARRAY<TEAM *, int16_t> finalists;
        finalists.add(first_leader);
        finalists.add(second_leader);
        place_stage(*this, new (std::nothrow) CUP_STAGE(promotion_final_stage, finalists, nullptr, false));
    }
    // The count was 8 from the start of the season. Without a final it is cut to end at the last
    // stage there is: 7 with the relegation play-off, 6 without.
    if (!stage_if_any(*this, promotion_final_stage))
        set_stage_count(static_cast<int8_t>(relegation_playoff ? 7 : 6));
}
