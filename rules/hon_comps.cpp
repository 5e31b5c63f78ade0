/*
 * Builds the stages, settings and match dates of Hong Kong's league and its four cups. Each class
 * fixes its season window in its constructor, puts its opening stage in through
 * create_first_stages, and answers create_stage_settings with fresh settings for a stage index, or
 * null. Dates are written against a template year, and cup rounds find theirs by round id. Only
 * the league cup gains a second stage during the season, in on_stage_finished. The Champions Cup
 * reads the winners recorded in the other four histories, so those have to be there before its
 * first stage is made.
 */
#include "rules/hon_comps.h"

#include "competitions/comp_records.h"
#include "competitions/cup_round.h"
#include "competitions/cup_settings.h"
#include "competitions/cup_stage.h"
#include "competitions/find_comp.h"
#include "competitions/group_stage.h"
#include "competitions/league_date_builder.h"
#include "competitions/league_settings.h"
#include "competitions/league_stage.h"
#include "competitions/league_team.h"
#include "competitions/rule_group.h"
#include "competitions/rule_group_settings.h"
#include "competitions/stage.h"
#include "competitions/stage_fate_action.h"
#include "database/clubs/team.h"
#include "foundation/data_stream.h"
#include "foundation/error_reporter.h"
#include "rules/association_recipes.h"

#include <iterator>
#include <new>

using association_recipes::ROUND_DATE;
using association_recipes::template_year;

namespace {

// Weekdays count from Sunday as 1, while the months below count from January as 0.
constexpr int8_t sunday = 1;
constexpr int8_t tuesday = 3;
constexpr int8_t thursday = 5;
constexpr int8_t friday = 6;
constexpr int8_t saturday = 7;

constexpr int8_t january = 0;
constexpr int8_t march = 2;
constexpr int8_t april = 3;
constexpr int8_t august = 7;
constexpr int8_t september = 8;
constexpr int8_t november = 10;
constexpr int8_t december = 11;

// The league cup's stage indices: its settings, its first stage and on_stage_finished all have to
// use the same two.
constexpr int8_t group_stage = 0;
constexpr int8_t knock_out_stage = 1;
constexpr int32_t league_clubs = 8;
constexpr uint8_t all_substitutes = 0;
// Extra time with golden goal, then penalties.
constexpr uint16_t golden_goal_and_penalties = 35;
constexpr uint8_t cup_fixture_kind = 4;

// The slots every Hong Kong stage lays its rounds in: never a Monday or a Wednesday.
constexpr int8_t kick_off_days[] = {saturday, sunday, tuesday, thursday, friday};

// Gives the stage to the competition. A stage that add_stage refuses still belongs to this
// function and is deleted here; a null one from a failed allocation passes through without effect.
void add_stage_or_drop(ACTUAL_COMP &comp, STAGE *stage)
{
    if (stage && !comp.add_stage(stage, true))
        delete stage;
}

// The league and the league cup's groups both take their slots from here, so a change to
// kick_off_days moves the matches of both.
void add_kick_off_days(LEAGUE_DATE_PERIOD &period)
{
    for (const int8_t weekday : kick_off_days)
        period.add_kick_off_time(weekday, -1);
}

// Sets what the cups' rounds have in common: one leg, no replay, no prize money, the winner to the
// following round and the loser to none. Callers run it once on a new round and then change only
// what differs, so it has to come before their own values.
void set_single_match_rounds(CUP_ROUND &round)
{
    round.first_match_rules = golden_goal_and_penalties;
    round.fixture_kind = cup_fixture_kind;
    round.replays = 0;
    round.legs = 1;
    round.set_prize_money(0, 0, 0);
    round.next_round_winner = CUP_ROUND::following_round;
    round.next_round_loser = CUP_ROUND::no_round;
}

// Gives null when the competition or its history is missing, and also when the winner's place is
// empty or holds something other than a TEAM, since dynamic_cast turns both into null.
TEAM *season_winner(int32_t comp_id)
{
    const COMP *comp = find_comp_by_id(comp_id);
    const COMP_HISTORY *history = comp ? comp->get_history() : nullptr;
    return history ? dynamic_cast<TEAM *>(history->teams[COMP_HISTORY::winner]) : nullptr;
}

// One of the two groups of four: two of each go on to the semi-finals.
LEAGUE_SETTINGS *league_cup_group(ACTUAL_COMP &comp)
{
    auto *group = new (std::nothrow) LEAGUE_SETTINGS;
    if (!group)
        return nullptr;
    group->set_stage_name(-1);
    group->match_rules = 0;
    // Four clubs meeting once make six matches, three for each club.
    group->meetings = 1;
    group->team_count = 4;
    for (const uint8_t rule : {uint8_t{0}, uint8_t{1}, uint8_t{2}})
        group->add_tie_rule(rule);
    group->flags = league_flags::top_zone_qualification;
    group->promotion_places = 2;
    group->fixture_kind = 2;
    group->substitution_rule = all_substitutes;
    static const uint8_t current[] = {0, 2, 3, 4};
    static const uint8_t worst[] = {1, 2, 3, 4};
    group->set_fixture_orders(current, current, worst);
    // The semi-finals' id is the key that on_stage_finished passes to get_teams_for_next_stage, so
    // the two have to name the same round. With two places in each of two groups, four clubs are
    // expected there.
    group->add_qualification(row_fates::qualified, NEXT_STAGE_INFO(hon_ids::semi_finals));
    LEAGUE_DATE_BUILDER builder(template_year, comp, *group);
    LEAGUE_DATE_PERIOD period(builder);
    period.set_start_date(friday, 1, december, template_year);
    period.set_end_date(sunday, 16, december, template_year);
    period.set_meetings(group->meetings);
    period.reserved_date_mode = 1;
    add_kick_off_days(period);
    builder.create_match_dates(period);
    return group;
}

// The semi-finals and the final for so many qualifiers: four play both, three a single
// semi-final whose winner meets the first at the final, two only the final.
CUP_SETTINGS *league_cup_knock_out(ACTUAL_COMP &comp, int16_t &team_count)
{
    CUP_SETTINGS *settings = association_recipes::start_cup_settings(-1, 4, team_count);
    if (!settings)
        return nullptr;
    CUP_ROUND round(template_year, comp, *settings);
    set_single_match_rounds(round);
    round.substitution_rule = all_substitutes;
    // Fixed keeps the order laid down by order_knock_out, where neighbours in the list meet.
    round.draw_flags = cup_draw_flags::fixed;
    const int16_t qualifiers = team_count;
    if (qualifiers > 2) {
        // Each tie removes one club and two must be left for the final. Four qualifiers give 2
        // ties with 4 clubs; three give 1 tie with 2 clubs, and the third club enters a round
        // later.
        const auto ties = static_cast<int16_t>(qualifiers - 2);
        round.set_stage_name(hon_ids::semi_finals);
        round.set_draw_date(2000, 30, september, template_year, sunday);
        // The round id finds the date that add_round_dates files from league_cup_dates.
        round.set_match_dates_from_template(hon_ids::semi_finals, -1, -1, -1);
        round.team_count = static_cast<int16_t>(2 * ties);
        round.tie_count = ties;
        round.new_entrants = static_cast<int16_t>(2 * ties);
        round.venue_code = 8;
        round.set_fate_codes(cup_sides::winner, 0, 1, 0);
        round.set_fate_codes(cup_sides::loser, 2, -1, -1);
        round.add_to_settings();
    }
    if (qualifiers >= 2) {
        round.set_stage_name(hon_ids::final_round);
        round.set_draw_date(2000, 30, september, template_year, sunday);
        round.set_match_dates_from_template(hon_ids::final_round, -1, -1, -1);
        round.team_count = 2;
        round.tie_count = 1;
        // Clubs whose first match is the final: both of two qualifiers, the one of three that sat
        // out the semi-final, or none of four, as all of those entered before.
        round.new_entrants = static_cast<int16_t>(qualifiers == 2 ? 2 : qualifiers == 3 ? 1 : 0);
        round.set_fate_codes(cup_sides::winner, 0, -1, -1);
        round.set_fate_codes(cup_sides::loser, 1, -1, -1);
        round.add_to_settings();
    }
    return settings;
}

// Each row starts with the kick-off time, weekday, day and month, followed by the round id that
// league_cup_knock_out asks for.
const ROUND_DATE league_cup_dates[] = {
    {1930, thursday, 25, january, hon_ids::semi_finals, -1, 8, 255, -1},
    {1500, sunday, 28, january, hon_ids::final_round, -1, 2, 255, -1},
};

// In playing order. The same index also picks the row of round sizes in create_stage_settings and
// the entry of days in add_round_dates, so all three have to stay in step.
const int32_t knock_out_round_ids[] = {hon_ids::first_round, hon_ids::semi_finals, hon_ids::final_round};

// The fixed days of the round-robin at the close: 28, 29 and 30 April.
struct CLOSING_DAY
{
    int8_t day;
    int16_t hhmm;
};
// Three clubs meeting once need three rounds of a single match, with one club idle in each, hence
// one day for each round.
const CLOSING_DAY closing_days[] = {{28, 1500}, {29, 1500}, {30, 2000}};

} // namespace

// ---- the league

HON_FIRST::HON_FIRST() : ACTUAL_COMP(hon_ids::league, comp_types::top_league, 0)
{
    // The year offsets count from the season's first year: the window opens in September of that
    // year and closes in April of the next.
    window_start_month = september;
    window_start_year_offset = 0;
    window_end_month = april;
    window_end_year_offset = 1;
    fixture_rules_index = 1;
    discipline_rules_index = 0;
}

void HON_FIRST::create_first_stages(bool)
{
    set_stage_count(1);
    association_recipes::add_league_table(*this);
}

STAGE_SETTINGS *HON_FIRST::create_stage_settings(int8_t stage_index, int16_t &team_count)
{
    if (stage_index != 0)
        return nullptr;
    // A count of -1 is replaced by eight and goes back to the caller through the reference. The
    // settings below take eight whatever was passed.
    if (team_count == -1)
        team_count = league_clubs;
    auto *settings = new (std::nothrow) LEAGUE_SETTINGS;
    if (!settings)
        return nullptr;
    settings->set_stage_name(-1);
    settings->match_rules = 0;
    // Eight clubs meeting twice play 14 matches each, 56 in all.
    settings->meetings = 2;
    settings->team_count = league_clubs;
    settings->add_tie_rule(tie_rules::goal_difference);
    settings->add_tie_rule(tie_rules::goals_scored);
    settings->flags = league_flags::title;
    // Marked, but no action sends them down.
    settings->relegation_places = 2;
    settings->fixture_kind = 2;
    settings->substitution_rule = all_substitutes;
    // Only the league sets its points here; the league cup's groups and the closing round-robin
    // keep the values LEAGUE_SETTINGS starts with.
    settings->win_points = 3;
    settings->draw_points = 1;
    LEAGUE_DATE_BUILDER builder(template_year, *this, *settings);
    builder.add_offset_date(0, 1900, 1);
    LEAGUE_DATE_PERIOD period(builder);
    period.set_start_date(sunday, 17, september, template_year);
    // The season crosses the new year, so its end is written in the year after the template year.
    period.set_end_date(saturday, 28, april, template_year + 1);
    period.set_meetings(settings->meetings);
    period.reserved_date_mode = 1;
    add_kick_off_days(period);
    builder.add_offset_date(0, 1900, 1);
    // The period needs its bounds, meetings and weekdays before the builder lays out dates from
    // it.
    builder.create_match_dates(period);
    return settings;
}

// ---- the FA Cup and the Challenge Shield

HON_KNOCK_OUT_CUP::HON_KNOCK_OUT_CUP(int32_t unique_id, uint8_t type_code, uint8_t month,
                                     const ROUND_DAYS (&days)[3])
    : ACTUAL_COMP(unique_id, type_code, -1), days(days)
{
    // One month serves as both ends of the window, and the offset of 1 puts it in the season's
    // second year.
    window_start_month = month;
    window_start_year_offset = 1;
    window_end_month = month;
    window_end_year_offset = 1;
    fixture_rules_index = 0;
    discipline_rules_index = 0;
}

void HON_KNOCK_OUT_CUP::create_first_stages(bool)
{
    set_stage_count(1);
    ARRAY<TEAM *, int16_t> teams;
    // The clubs are picked by the league's id, so the league has to exist before this cup can fill
    // its first round.
    pick_random_comp_teams(hon_ids::league, &teams, league_clubs, false);
    add_stage_or_drop(*this, new (std::nothrow) CUP_STAGE(0, teams, nullptr, false));
}

STAGE_SETTINGS *HON_KNOCK_OUT_CUP::create_stage_settings(int8_t stage_index, int16_t &team_count)
{
    if (stage_index != 0)
        return nullptr;
    CUP_SETTINGS *settings = association_recipes::start_cup_settings(-1, league_clubs, team_count);
    if (!settings)
        return nullptr;
    settings->team_count = league_clubs;
    CUP_ROUND round(template_year, *this, *settings);
    set_single_match_rounds(round);
    round.substitution_rule = 1;
    round.draw_flags = 0;
    // One row for each round: eight clubs in four ties, four in two, two in one. All eight enter
    // at the start, so each later round's clubs are the winners of the round before: 4 + 0 new
    // entrants, then 2 + 0.
    const struct
    {
        int16_t teams, ties, new_entrants;
        uint8_t venue_code;
    } rows[] = {{8, 4, 8, 8}, {4, 2, 0, 8}, {2, 1, 0, 2}};
    for (size_t r = 0; r < std::size(rows); ++r) {
        round.set_stage_name(knock_out_round_ids[r]);
        // All three rounds share one draw date in the autumn, although they are played in the
        // following spring.
        round.set_draw_date(2000, 30, september, template_year, sunday);
        // The date comes from the entry add_round_dates files under the same id; without a
        // matching entry the round would have no template to take it from.
        round.set_match_dates_from_template(knock_out_round_ids[r], -1, -1, -1);
        round.team_count = rows[r].teams;
        round.tie_count = rows[r].ties;
        round.new_entrants = rows[r].new_entrants;
        // The round's own code holds over its template's.
        round.venue_code = rows[r].venue_code;
        // The same round object serves all three passes, so whatever differs between rounds has to
        // be set again before each is added.
        round.add_to_settings();
    }
    return settings;
}

// Files the three dates under the ids create_stage_settings looks up. The days come from the table
// given to the constructor, which is what sets the FA Cup apart from the Challenge Shield.
void HON_KNOCK_OUT_CUP::add_round_dates()
{
    set_fixture_template_year(template_year);
    for (size_t r = 0; r < std::size(knock_out_round_ids); ++r) {
        const ROUND_DAYS &when = days[r];
        add_round_date(when.hhmm, when.weekday, when.day, when.month, template_year + 1,
                       knock_out_round_ids[r], -1, when.venue_code, 100, 100);
    }
}

namespace {
// Both tables live as long as the program because HON_KNOCK_OUT_CUP keeps a reference to the
// array, not a copy.
const HON_KNOCK_OUT_CUP::ROUND_DAYS fa_cup_days[3] = {
    {1930, thursday, 5, april, 8}, {1930, thursday, 12, april, 8}, {1500, sunday, 22, april, 2}};
// The venue codes 3, 2 and 2 belong to the date templates and differ from the 8, 8 and 2 that
// create_stage_settings puts on the rounds themselves.
const HON_KNOCK_OUT_CUP::ROUND_DAYS shield_days[3] = {
    {1930, thursday, 9, march, 3}, {1930, thursday, 16, march, 2}, {1500, sunday, 19, march, 2}};
} // namespace

// The month passed here becomes the cup's whole window, so it has to be the month of all three
// days in the table.
HON_FA_CUP::HON_FA_CUP() : HON_KNOCK_OUT_CUP(hon_ids::fa_cup, comp_types::national_cup, april, fa_cup_days) {}

HON_CHALLENGE_SHIELD::HON_CHALLENGE_SHIELD()
    : HON_KNOCK_OUT_CUP(hon_ids::challenge_shield, comp_types::other_cup, march, shield_days)
{
}

// ---- the league cup

HON_LEAGUE_CUP::HON_LEAGUE_CUP() : ACTUAL_COMP(hon_ids::league_cup, comp_types::league_cup, -1)
{
    window_start_month = november;
    window_start_year_offset = 0;
    window_end_month = january;
    window_end_year_offset = 1;
    fixture_rules_index = 0;
    discipline_rules_index = 0;
    QV_SHORT_DATE start;
    // A day of a year of 365 days: from the leap template year it would come a day late.
    start.set_date(20, september, template_year + 1, 0);
    // 20 September is the 263rd day of a year of 365 days and the 264th of a leap year.
    set_start_day(start.get_day_of_year());
    set_start_year_offset(0);
    set_stage_count(2);
}

void HON_LEAGUE_CUP::create_first_stages(bool)
{
    // A season whose groups gave no knock-out ended with them; this one has both again.
    set_stage_count(2);
    ARRAY<TEAM *, int16_t> teams;
    pick_random_comp_teams(hon_ids::league, &teams, league_clubs, false);
    // Only the groups can be made now. The second stage counted above waits for on_stage_finished,
    // when its clubs are known.
    add_stage_or_drop(*this, new (std::nothrow) GROUP_STAGE(group_stage, teams, nullptr));
}

STAGE_SETTINGS *HON_LEAGUE_CUP::create_stage_settings(int8_t stage_index, int16_t &team_count)
{
    if (stage_index == group_stage) {
        if (team_count == -1)
            team_count = league_clubs;
        auto *settings = new (std::nothrow) GROUP_SETTINGS;
        if (!settings)
            return nullptr;
        settings->set_stage_name(hon_ids::group_round);
        // Two groups have to take in all eight clubs, so this count goes with the team count of
        // four in league_cup_group.
        settings->group_count = 2;
        settings->naming_kind = 1;
        settings->draw_kind = draw_kinds::reputation_pots;
        for (int32_t g = 0; g < 2; ++g)
            if (LEAGUE_SETTINGS *group = league_cup_group(*this))
                settings->set_group_settings(g, group);
        return settings;
    }
    if (stage_index == knock_out_stage)
        return league_cup_knock_out(*this, team_count);
    return nullptr;
}

// Only appends, so the caller has to pass an empty list. A, B, C, D become A, D, C, B, which pairs
// A with D and C with B; from a longer list the clubs after the fourth are left out.
void HON_LEAGUE_CUP::order_knock_out(const ARRAY<TEAM *, int16_t> &qualifiers,
                                     ARRAY<TEAM *, int16_t> &ordered)
{
    const int32_t count = qualifiers.get_count();
    if (count >= 4) {
        for (const int32_t position : {0, 3, 2, 1})
            ordered.add(qualifiers.get(position));
        return;
    }
    // Three: the second and third meet in the one semi-final, the first waits at the final.
    if (count == 3) {
        // A, B, C become B, C, A: the first two play the semi-final and A, now last, is the new
        // entrant at the final.
        for (const int32_t position : {1, 2, 0})
            ordered.add(qualifiers.get(position));
        return;
    }
    // Two clubs go straight into the final as they stand. One or none is also copied, and the
    // caller then decides that there is no knock-out.
    for (int32_t i = 0; i < count; ++i)
        ordered.add(qualifiers.get(i));
}

void HON_LEAGUE_CUP::on_stage_finished(STAGE *stage)
{
    // Any other kind of stage casts to null and is ignored. The list holds one stage while only
    // the groups exist; once the knock-out has joined it, a repeated report stops here.
    auto *groups = dynamic_cast<GROUP_STAGE *>(stage);
    // Once: a finished stage whose table changes again is reported again.
    if (!groups || groups->get_index() != group_stage || get_stage_list_count() != 1)
        return;
    ARRAY<TEAM *, int16_t> qualifiers;
    groups->get_teams_for_next_stage(NEXT_STAGE_INFO(hon_ids::semi_finals), qualifiers, 255);
    ARRAY<TEAM *, int16_t> ordered;
    order_knock_out(qualifiers, ordered);
    if (ordered.get_count() < 2) {
        report_error(
            true,
            "HON_LEAGUE_CUP::on_stage_finished - Fewer than two group qualifiers: no knock-out this season.",
            0);
        // The groups become the last stage, so the cup does not wait for a knock-out that has no
        // clubs. create_first_stages puts the count back to two.
        set_stage_count(1);
        return;
    }
    add_stage_or_drop(*this, new (std::nothrow) CUP_STAGE(knock_out_stage, ordered, nullptr, false));
}

void HON_LEAGUE_CUP::add_round_dates()
{
    association_recipes::add_round_date_template(*this, league_cup_dates,
                                                 static_cast<int32_t>(std::size(league_cup_dates)));
}

// The count is filled in whenever it is asked for, so a caller can learn the number of rows with a
// null description. A position of 5 or more returns false and leaves the description as it was.
bool HON_LEAGUE_CUP::get_position_description(uint8_t position, STAGE_POSITION_DESCRIPTION *description,
                                              int16_t *count)
{
    // The third row names the group stage, as the two after it do.
    static const STAGE_POSITION_DESCRIPTION rows[] = {{1, hon_ids::final_round, 0, 0},
                                                      {1, hon_ids::final_round, 1, 0},
                                                      {2, hon_ids::group_round, 9, 0},
                                                      {2, hon_ids::group_round, 9, 0},
                                                      {2, hon_ids::group_round, 9, 0}};
    // Has to equal the number of rows above, as it is the only bound on the index.
    constexpr uint8_t row_count = 5;
    if (count)
        *count = row_count;
    if (!description)
        return true;
    if (position >= row_count)
        return false;
    *description = rows[position];
    return true;
}

bool HON_LEAGUE_CUP::save_extra(DATA_STREAM &stream) const
{
    return stream.write_char(extra_byte);
}

// Reads exactly the one byte save_extra writes. The two have to change together, or whatever
// follows in the stream would be read from the wrong place.
bool HON_LEAGUE_CUP::load_extra(DATA_STREAM &stream)
{
    if (stream.read_char(extra_byte))
        return true;
    report_error(true, "HON_LEAGUE_CUP::load_extra - The competition file ends before the cup's own byte.",
                 0);
    return false;
}

// ---- the Champions Cup

HON_CHAMPIONS_CUP::HON_CHAMPIONS_CUP() : ACTUAL_COMP(hon_ids::champions_cup, comp_types::super_cup, -1)
{
    window_start_month = april;
    window_start_year_offset = 1;
    window_end_month = april;
    window_end_year_offset = 1;
    fixture_rules_index = 0;
    discipline_rules_index = 0;
}

// The champion is not added for the league title alone: with league A and cups B, C and D, the
// entrants are B, C and D. A champion with one cup still enters as that cup's winner.
void HON_CHAMPIONS_CUP::list_entrants(TEAM *league, TEAM *fa_cup, TEAM *league_cup, TEAM *shield,
                                      ARRAY<TEAM *, int16_t> &entrants)
{
    // The test for null keeps three missing winners from counting as one club that won everything.
    const bool one_club_won_every_cup = fa_cup && fa_cup == league_cup && fa_cup == shield;
    // League, FA Cup and league cup all to A means no Champions Cup, even if B has the Shield.
    // League and FA Cup to A, with the others to B and C, leaves A, B and C to play.
    const bool champion_won_the_fa_cup_and_more =
        league && fa_cup == league && (league_cup == league || shield == league);
    const bool champion_won_both_other_cups = league && league_cup == league && shield == league;
    if (one_club_won_every_cup || champion_won_the_fa_cup_and_more || champion_won_both_other_cups)
        return;
    if (fa_cup)
        entrants.add(fa_cup);
    // A club with two cups is listed once: FA Cup and league cup to B and Shield to C give B and
    // C, and so a final.
    if (league_cup && league_cup != fa_cup)
        entrants.add(league_cup);
    if (shield && shield != fa_cup && shield != league_cup)
        entrants.add(shield);
}

void HON_CHAMPIONS_CUP::create_first_stages(bool)
{
    // Starts from no stages, so a season without entrants leaves the cup unheld. The count rises
    // to one only after a stage has been made.
    set_stage_count(0);
    ARRAY<TEAM *, int16_t> entrants;
    list_entrants(season_winner(hon_ids::league), season_winner(hon_ids::fa_cup),
                  season_winner(hon_ids::league_cup), season_winner(hon_ids::challenge_shield), entrants);
    if (entrants.get_count() == 0)
        return;
    // A single entrant, only where records are missing, has nobody to play.
    if (entrants.get_count() < 2) {
        association_recipes::check_super_cup_entrants(*this, entrants);
        return;
    }
    // list_entrants gives three clubs at most. This choice has to agree with the test for three in
    // create_stage_settings, so that a league stage gets league settings and a cup stage gets cup
    // settings.
    if (entrants.get_count() >= 3)
        add_stage_or_drop(*this, new (std::nothrow) LEAGUE_STAGE(0, entrants, nullptr));
    else
        add_stage_or_drop(*this, new (std::nothrow) CUP_STAGE(0, entrants, nullptr, false));
    set_stage_count(1);
}

STAGE_SETTINGS *HON_CHAMPIONS_CUP::create_stage_settings(int8_t stage_index, int16_t &team_count)
{
    if (stage_index != 0)
        return nullptr;
    if (team_count == 3) {
        auto *settings = new (std::nothrow) LEAGUE_SETTINGS;
        if (!settings)
            return nullptr;
        settings->set_stage_name(-1);
        settings->match_rules = 0;
        settings->meetings = 1;
        settings->team_count = 3;
        settings->add_tie_rule(tie_rules::goal_difference);
        settings->add_tie_rule(tie_rules::goals_scored);
        settings->flags = league_flags::title;
        settings->fixture_kind = 2;
        settings->substitution_rule = all_substitutes;
        LEAGUE_DATE_BUILDER builder(template_year, *this, *settings);
        LEAGUE_DATE_PERIOD period(builder);
        period.set_start_date(sunday, 29, april, template_year + 1);
        // The bare 2 is Monday.
        period.set_end_date(2, 30, april, template_year + 1);
        period.set_meetings(settings->meetings);
        period.reserved_date_mode = 1;
        // The fixed days fill every round; the slot only gives the layout a weekday.
        period.add_kick_off_time(sunday, -1);
        // A fixed day on which no match may be played moves to the next day that allows
        // one after the round before.
        const RULE_GROUP *group = get_rule_group();
        const RULE_GROUP_SETTINGS *rules = group ? group->get_settings() : nullptr;
        // The distance from the template year to the season being built. The closing days are
        // checked in their real year, because weekdays and barred dates differ from year to year,
        // and are then stored shifted back by the same distance.
        const auto years_on = static_cast<int32_t>(builder.get_season_year()) - template_year;
        QV_SHORT_DATE previous;
        bool first = true;
        for (const CLOSING_DAY &closing : closing_days) {
            QV_SHORT_DATE date;
            date.set_date(closing.day, april, static_cast<uint16_t>(template_year + 1 + years_on), 0);
            // With Mondays and Wednesdays barred, a 28 April that is a Monday moves to Tuesday the
            // 29th. The second day must then come later, skips Wednesday and lands on Thursday 1
            // May, and the third goes to Friday 2 May. After fourteen steps the date is taken as
            // it is, and without settings only the order is kept.
            for (int32_t step = 0; step < 14 && ((rules && !rules->is_fixture_date_allowed(date)) ||
                                                 (!first && !previous.is_before(date)));
                 ++step)
                date = date.add_days(1);
            builder.add_fixed_date(date.get_day_of_month(), date.get_month(),
                                   static_cast<uint16_t>(date.get_year() - years_on), closing.hhmm, 0, 1);
            // Holds the date after any move, so the next round is kept behind the day really used.
            previous = date;
            first = false;
        }
        builder.create_match_dates(period);
        return settings;
    }
    CUP_SETTINGS *settings = association_recipes::start_cup_settings(-1, 2, team_count);
    if (!settings)
        return nullptr;
    settings->team_count = 2;
    CUP_ROUND round(template_year, *this, *settings);
    set_single_match_rounds(round);
    round.set_stage_name(-1);
    round.substitution_rule = all_substitutes;
    round.draw_flags = 0;
    // Replaces the kind that set_single_match_rounds has just set.
    round.fixture_kind = 5;
    round.set_draw_date(1200, 22, april, template_year + 1, sunday);
    // The date is set on the round itself, a week after the draw, because this class files no
    // round dates to look up by id.
    round.set_match_date(1500, 29, april, template_year + 1, sunday, false);
    round.team_count = 2;
    round.tie_count = 1;
    round.new_entrants = 2;
    round.venue_code = 2;
    round.add_to_settings();
    return settings;
}
