/*
 * Builds Israel's league and its two cups out of stages, settings, dates and entrants. In each
 * class create_first_stages adds stage 0, and create_stage_settings describes the stage of a given
 * index, answering null for an index the competition doesn't use. Cup rounds find their days by
 * stage name id in the tables handed over by add_round_dates, so the ids have to agree in both
 * places. The league cup alone has a second stage, made from the group winners in
 * on_stage_finished. Both cups fill the shared pool at the start, before they draw clubs from it.
 */
#include "rules/isr_comps.h"

#include "competitions/cup_round.h"
#include "competitions/cup_settings.h"
#include "competitions/cup_stage.h"
#include "competitions/find_comp.h"
#include "competitions/group_stage.h"
#include "competitions/league_date.h"
#include "competitions/league_date_builder.h"
#include "competitions/league_settings.h"
#include "competitions/league_stage.h"
#include "competitions/league_team.h"
#include "competitions/stage.h"
#include "competitions/stage_fate_action.h"
#include "database/clubs/nation.h"
#include "database/clubs/team.h"
#include "database/database.h"
#include "database/database_table.h"
#include "foundation/data_stream.h"
#include "foundation/error_reporter.h"
#include "rules/association_recipes.h"

#include <algorithm>
#include <iterator>
#include <new>
#include <vector>

using association_recipes::KICK_OFF_SLOT;
using association_recipes::LEAGUE_RECIPE;
using association_recipes::non_league_pool_id;
using association_recipes::ROUND_DATE;
using association_recipes::template_year;
using association_recipes::TV_SLOT;

namespace {

// Days of the week count from Sunday as 1 to Saturday as 7, while the months below count from 0,
// so january is 0 and december 11. Both are plain int8_t, so a day and a month passed in the wrong
// order still compile.
constexpr int8_t monday = 2;
constexpr int8_t tuesday = 3;
constexpr int8_t wednesday = 4;
constexpr int8_t saturday = 7;
constexpr int8_t sunday = 1;

constexpr int8_t january = 0;
constexpr int8_t february = 1;
constexpr int8_t march = 2;
constexpr int8_t april = 3;
constexpr int8_t may = 4;
constexpr int8_t june = 5;
constexpr int8_t july = 6;
constexpr int8_t august = 7;
constexpr int8_t september = 8;
constexpr int8_t november = 10;
constexpr int8_t december = 11;

// The index create_stage_settings branches on and on_stage_finished compares. The groups come
// first because the knock-out is made from their result.
constexpr int8_t group_stage = 0;
constexpr int8_t knock_out_stage = 1;
// The 24 entrants of either cup are 5 pool clubs, 7 of the second division and 12 of the league. A
// change to one of these counts also touches the new_entrants column of cup_rows and the four
// groups of six.
constexpr int32_t cup_teams = 24;
constexpr int32_t pool_clubs = 5;
constexpr int32_t second_division_clubs = 7;
constexpr int32_t league_clubs = 12;
constexpr uint8_t all_substitutes = 0;
// Extra time, then penalties.
constexpr uint16_t extra_time_and_penalties = 3;
constexpr uint8_t cup_fixture_kind = 4;
// The levels a round keeps free: 255 .. -1 every league level, 100 .. 100 none.
constexpr uint8_t every_level = 255;
constexpr uint8_t no_level = 100;

const KICK_OFF_SLOT league_kick_offs[] = {{saturday, -1}, {wednesday, -1}};
// Of a Saturday round one match moves to Monday evening, and one each is televised at
// 15:00 and at 19:30.
const TV_SLOT league_tv_slots[] = {{saturday, 1, 2000, monday, 2, 0},
                                   {saturday, 1, 1500, saturday, 1, 0},
                                   {saturday, 1, 1930, saturday, 1, 0}};

// Twelve clubs meet three times from late August (mid-September in 2002) to mid-June.
LEAGUE_RECIPE league_recipe(uint16_t season_year)
{
    // For 2002 the first round is asked for on 14 September, otherwise on 24 August.
    // ISR_TRANSFER_RULES opens its window on the same two days, so the pair has to be changed
    // together.
    const bool late_start = season_year == 2002;
    // The fields are filled by position, so their order has to follow LEAGUE_RECIPE. The starting
    // day is cast because braces refuse to narrow an int that is not a constant. The slot tables
    // are passed as pointers to arrays that live as long as the program, so they stay valid after
    // the recipe is returned.
    LEAGUE_RECIPE recipe = {
        12,
        {tie_rules::goal_difference, tie_rules::goals_scored, 255},
        league_flags::title,
        0,
        0,
        2,
        -1,
        -1,
        false,
        false,
        {saturday, static_cast<int8_t>(late_start ? 14 : 24), late_start ? september : august},
        {saturday, 14, june},
        league_kick_offs,
        static_cast<int32_t>(std::size(league_kick_offs)),
        nullptr,
        0,
        league_tv_slots,
        static_cast<int32_t>(std::size(league_tv_slots))};
    // Each club meets 11 others three times, which makes 33 matches a club and 198 in all (66
    // pairs times 3), to be fitted between the two dates above.
    recipe.meetings = 3;
    recipe.substitution_rule = all_substitutes;
    return recipe;
}

// Takes over the stage from the caller: the competition keeps it when add_stage answers true,
// otherwise it is deleted here, so the pointer must not be used afterwards. A null from a failed
// new is passed over, and no stage is added.
void add_stage_or_drop(ACTUAL_COMP &comp, STAGE *stage)
{
    if (stage && !comp.add_stage(stage, true))
        delete stage;
}

// Zero seeds for every entrant: the cup keeps the list's order.
std::vector<uint8_t> zero_seeds(const ARRAY<TEAM *, int16_t> &teams, int32_t at_least)
{
    // Two bytes for an entrant, and never fewer than at_least entrants' worth: with 24 asked for
    // and only 20 clubs found there are still 48 zeros, so a short list doesn't shrink the block.
    return std::vector<uint8_t>(static_cast<size_t>(std::max<int32_t>(teams.get_count(), at_least)) * 2, 0);
}

// Sets what the rounds of both cups have in common: a single match without replay, the winner
// going on to the following round and the loser out. Callers run it once, before the first round,
// and then set just what differs from round to round.
void set_single_match_rounds(CUP_ROUND &round)
{
    round.substitution_rule = all_substitutes;
    round.first_match_rules = extra_time_and_penalties;
    round.legs = 1;
    round.replays = 0;
    round.fixture_kind = cup_fixture_kind;
    round.next_round_winner = CUP_ROUND::following_round;
    round.next_round_loser = CUP_ROUND::no_round;
    round.set_prize_money(0, 0, 0);
}

struct CUP_ROW
{
    int32_t stage_name_id;
    int16_t teams, ties, new_entrants;
    uint8_t venue_code;
};

// A round's teams are the winners of the round before plus its new entrants, and its ties are half
// of that: 8 clubs leave 4, 4 more make 8, those leave 4, 12 more make 16, then 8, 4 and 2 remain.
// The new entrants add up to 8 + 4 + 12 = 24, the size of the cup. The rows are added as listed,
// so they stand in playing order.
const CUP_ROW cup_rows[] = {
    {isr_ids::first_round, 8, 4, 8, 1},   {isr_ids::second_round, 8, 4, 4, 1},
    {isr_ids::third_round, 16, 8, 12, 1}, {isr_ids::quarter_finals, 8, 4, 0, 1},
    {isr_ids::semi_finals, 4, 2, 0, 2},   {isr_ids::final_round, 2, 1, 0, 2},
};

// Each stage name in cup_rows needs its entry here, since the round asks for its days by that id.
// The dates cross the new year, from November to May, as does the window set in ISR_CUP's
// constructor.
const ROUND_DATE cup_dates[] = {
    {2000, tuesday, 14, november, isr_ids::first_round, -1, 1, every_level, -1},
    {1500, saturday, 9, december, isr_ids::second_round, -1, 1, no_level, no_level},
    {2000, tuesday, 20, february, isr_ids::third_round, -1, 1, no_level, no_level},
    {1500, saturday, 24, march, isr_ids::quarter_finals, -1, 1, no_level, no_level},
    {1500, saturday, 28, april, isr_ids::semi_finals, -1, 2, no_level, no_level},
    {1530, saturday, 26, may, isr_ids::final_round, -1, 2, no_level, no_level},
};

// Just the knock-out rounds: the group matches get their days from the period built in
// league_cup_group.
const ROUND_DATE league_cup_dates[] = {
    {1500, saturday, 3, february, isr_ids::semi_finals, -1, 2, every_level, -1},
    {1500, saturday, 17, february, isr_ids::final_round, -1, 2, every_level, -1},
};

// One of the four groups of six: its winner goes on to the semi-finals.
LEAGUE_SETTINGS *league_cup_group(ACTUAL_COMP &comp)
{
    auto *group = new (std::nothrow) LEAGUE_SETTINGS;
    if (!group)
        return nullptr;
    group->set_stage_name(-1);
    group->match_rules = 0;
    // Six clubs meeting twice play 10 matches each, 30 in a group and 120 over the four groups.
    group->meetings = 2;
    group->team_count = 6;
    for (const uint8_t rule : {uint8_t{2}, uint8_t{0}, uint8_t{1}, uint8_t{3}})
        group->add_tie_rule(rule);
    group->flags = league_flags::top_zone_qualification;
    group->promotion_places = 1;
    group->win_points = 3;
    group->draw_points = 1;
    group->fixture_kind = 2;
    group->substitution_rule = all_substitutes;
    static const uint8_t current[] = {0, 3, 4, 5, 6, 7};
    static const uint8_t worst[] = {2, 3, 4, 5, 6, 7};
    group->set_fixture_orders(current, current, worst);
    // The group winner's place carries the same NEXT_STAGE_INFO that on_stage_finished asks the
    // groups for. If the two ids differed, the finished groups would have no qualifiers to hand
    // over under the id asked for.
    group->add_qualification(row_fates::qualified, NEXT_STAGE_INFO(isr_ids::semi_finals));
    // The builder works on the group filled in above and the period takes its meetings from it, so
    // those fields are set first.
    LEAGUE_DATE_BUILDER builder(template_year, comp, *group);
    LEAGUE_DATE_PERIOD period(builder);
    period.set_start_date(saturday, 3, november, template_year);
    // The first Saturday moves into the season a day or two before the cup gets its
    // stages on 3 November: a round laid there would be past as soon as it is made, and
    // its matches pushed on into the semi-finals' days. The groups start with the cup.
    if (comp.get_start_day() > 0 && comp.get_season_year() > 0) {
        const QV_SHORT_DATE start = comp.get_start_marker_date();
        // Moves the first day later, never earlier: one that already falls on or after the marker
        // stays as it is.
        if (QV_SHORT_DATE(period.first).is_before(start))
            period.first = make_slot_date(start, 0);
    }
    // Dates from January on belong to the season's second calendar year, hence template_year + 1.
    // Ending on the 27th leaves the 28th free for the draw of the semi-finals.
    period.set_end_date(saturday, 27, january, template_year + 1);
    period.set_meetings(group->meetings);
    period.reserved_date_mode = 1;
    period.add_kick_off_time(saturday, -1);
    period.add_kick_off_time(wednesday, -1);
    builder.create_match_dates(period);
    return group;
}

CUP_SETTINGS *league_cup_knock_out(ACTUAL_COMP &comp, int16_t &team_count)
{
    CUP_SETTINGS *settings = association_recipes::start_cup_settings(-1, 4, team_count);
    if (!settings)
        return nullptr;
    CUP_ROUND round(template_year, comp, *settings);
    set_single_match_rounds(round);
    round.draw_flags = cup_draw_flags::fixed;

    round.set_stage_name(isr_ids::semi_finals);
    // Drawn the day after the groups end, a week before the semi-finals.
    round.set_draw_date(2000, 28, january, template_year + 1, sunday);
    round.set_match_dates_from_template(isr_ids::semi_finals, -1, -1, -1);
    round.team_count = 4;
    round.tie_count = 2;
    // All four group winners come in here. The final takes no new clubs, as its two are the
    // winners of these two ties.
    round.new_entrants = 4;
    round.add_offset_date(0, 1930, 2);
    round.add_to_settings();

    round.set_stage_name(isr_ids::final_round);
    // The final can't be paired before the semi-finals are played, so its draw hangs on that round
    // and not on a fixed day.
    round.set_draw_date_after_round(2000, isr_ids::semi_finals, 1);
    round.set_match_dates_from_template(isr_ids::final_round, -1, -1, -1);
    round.team_count = 2;
    round.tie_count = 1;
    round.new_entrants = 0;
    round.add_to_settings();
    settings->set_round_fate_codes(0, 0);
    return settings;
}

} // namespace

// ---- the pool

int32_t isr_cups::enrol_unattached_first_teams(const ACTUAL_COMP &comp)
{
    COMP *pool = find_comp_by_id(non_league_pool_id);
    const NATION *nation = comp.get_nation();
    const DATABASE *database = get_database();
    const DATABASE_TABLE *teams = database ? database->get_table(table_ids::teams) : nullptr;
    if (!pool || !nation || !teams)
        return 0;
    int32_t enrolled = 0;
    for (int32_t i = 0; i < teams->get_count(); ++i) {
        // The cast gives null for an empty record and for one that is not a TEAM, and both are
        // skipped.
        auto *team = dynamic_cast<TEAM *>(teams->get_record(i));
        if (!team || team->get_division() || team->get_nation() != nation ||
            team->get_kind() != TEAM_BASE::first_team || team->is_national())
            continue;
        // With a division set, the team no longer passes the test above, so when the other cup
        // makes the same call at the start it is neither moved nor counted again.
        team->set_division(pool);
        ++enrolled;
    }
    return enrolled;
}

// Adds to the clubs already in the list and leaves those in place. The pool is shuffled and then
// read from the front, so no club is drawn twice; a pool smaller than count gives all it has, and
// the list ends up shorter.
void isr_cups::draw_pool_clubs(ACTUAL_COMP &comp, ARRAY<TEAM *, int16_t> &teams, int32_t count)
{
    const NATION *nation = comp.get_nation();
    if (!nation || count <= 0)
        return;
    // Only the nation's own: another association's clubs may stand in the pool too.
    ARRAY<TEAM *, int16_t> pool;
    comp.select_comp_teams(non_league_pool_id, pool, -1, nation->get_unique_id(), true, -1, false);
    association_recipes::shuffle_range(pool, -1, -1);
    for (int32_t i = 0; i < pool.get_count() && i < count; ++i)
        teams.add(pool.get(i));
}

// ---- the premier league

ISR_PREM::ISR_PREM() : ACTUAL_COMP(isr_ids::league, comp_types::top_league, 0)
{
    window_start_month = august;
    window_start_year_offset = 0;
    window_end_month = june;
    window_end_year_offset = 1;
    // The league uses fixture set 1 and both cups set 0, while discipline set 0 serves all three.
    // isr_get_settings provides three fixture sets and two discipline sets, and an index has to
    // stay below those numbers.
    fixture_rules_index = 1;
    discipline_rules_index = 0;
}

// The start flag makes no difference here, since filling the pool is left to the cups.
void ISR_PREM::create_first_stages(bool)
{
    set_stage_count(1);
    association_recipes::add_league_table(*this);
}

STAGE_SETTINGS *ISR_PREM::create_stage_settings(int8_t stage_index, int16_t &team_count)
{
    if (stage_index != 0)
        return nullptr;
    LEAGUE_SETTINGS *settings =
        association_recipes::build_league_settings(*this, league_recipe(get_season_year()), team_count);
    // The size is fixed at twelve, whatever the caller passed in team_count or the recipe builder
    // stored.
    if (settings)
        settings->team_count = league_clubs;
    return settings;
}

// ---- the national cup

ISR_CUP::ISR_CUP() : ACTUAL_COMP(isr_ids::cup, comp_types::national_cup, -1)
{
    window_start_month = november;
    window_start_year_offset = 0;
    window_end_month = may;
    window_end_year_offset = 1;
    fixture_rules_index = 0;
    discipline_rules_index = 0;
}

void ISR_CUP::create_first_stages(bool start)
{
    // Has to run before draw_pool_clubs, which would otherwise pick from a pool still lacking
    // these teams. In later seasons the pool is used as it stands.
    if (start)
        isr_cups::enrol_unattached_first_teams(*this);
    set_stage_count(1);
    ARRAY<TEAM *, int16_t> teams;
    // The order of these three picks decides who enters when. Of a full list the first eight, 5
    // pool clubs and 3 of the second division, play the first round, the next 4 join in the second
    // and the last 12 in the third. The zero seeds keep that order, so sorting or shuffling the
    // whole list would break it.
    isr_cups::draw_pool_clubs(*this, teams, pool_clubs);
    pick_random_comp_teams(isr_ids::second_division, &teams, second_division_clubs, false);
    pick_random_comp_teams(isr_ids::league, &teams, league_clubs, false);
    const std::vector<uint8_t> seeds = zero_seeds(teams, cup_teams);
    add_stage_or_drop(*this, new (std::nothrow) CUP_STAGE(0, teams, seeds.data(), false));
}

STAGE_SETTINGS *ISR_CUP::create_stage_settings(int8_t stage_index, int16_t &team_count)
{
    if (stage_index != 0)
        return nullptr;
    CUP_SETTINGS *settings = association_recipes::start_cup_settings(-1, cup_teams, team_count);
    if (!settings)
        return nullptr;
    settings->team_count = cup_teams;
    CUP_ROUND round(template_year, *this, *settings);
    set_single_match_rounds(round);
    round.draw_flags = 0;
    for (const CUP_ROW &row : cup_rows) {
        round.set_stage_name(row.stage_name_id);
        // The first four rounds share a draw date in July, months before the first match, while
        // the semi-finals and the final are drawn after the round that feeds them.
        if (row.stage_name_id == isr_ids::semi_finals)
            round.set_draw_date_after_round(2000, isr_ids::quarter_finals, 1);
        else if (row.stage_name_id == isr_ids::final_round)
            round.set_draw_date_after_round(2000, isr_ids::semi_finals, 1);
        else
            round.set_draw_date(2000, 25, july, template_year, tuesday);
        round.set_match_dates_from_template(row.stage_name_id, -1, -1, -1);
        round.team_count = row.teams;
        round.tie_count = row.ties;
        round.new_entrants = row.new_entrants;
        round.venue_code = row.venue_code;
        if (row.stage_name_id == isr_ids::semi_finals)
            round.add_offset_date(0, 1930, 2);
        round.add_to_settings();
    }
    return settings;
}

void ISR_CUP::add_round_dates()
{
    association_recipes::add_round_date_template(*this, cup_dates,
                                                 static_cast<int32_t>(std::size(cup_dates)));
}

// ---- the league cup

ISR_LEAGUE_CUP::ISR_LEAGUE_CUP() : ACTUAL_COMP(isr_ids::league_cup, comp_types::other_cup, -1)
{
    window_start_month = november;
    window_start_year_offset = 0;
    window_end_month = february;
    window_end_year_offset = 1;
    fixture_rules_index = 0;
    discipline_rules_index = 0;
    // The start day set from this date is what league_cup_group later checks its first group round
    // against, through the start marker date.
    QV_SHORT_DATE start;
    // A day of a year of 365 days: from the leap template year it would come a day late.
    start.set_date(3, november, template_year + 1, 0);
    set_start_day(start.get_day_of_year());
    set_start_year_offset(0);
    set_stage_count(2);
}

void ISR_LEAGUE_CUP::create_first_stages(bool start)
{
    if (start)
        isr_cups::enrol_unattached_first_teams(*this);
    // Two stages are announced although just the groups are made here; the knock-out joins the
    // list when they are over.
    set_stage_count(2);
    ARRAY<TEAM *, int16_t> teams;
    pick_random_comp_teams(isr_ids::league, &teams, league_clubs, false);
    // Counted from the list and not taken from the number asked for, so the pots stay right when a
    // pick falls short: with 11 league clubs found, the second division starts at entry 11.
    const int32_t from_league = teams.get_count();
    pick_random_comp_teams(isr_ids::second_division, &teams, second_division_clubs, false);
    const int32_t from_second = teams.get_count() - from_league;
    isr_cups::draw_pool_clubs(*this, teams, pool_clubs);
    // The pots the draw starts from: the premier league's, the second division's and the
    // pool's clubs.
    std::vector<uint8_t> pots(static_cast<size_t>(std::max<int32_t>(teams.get_count(), 1)), 3);
    // With full picks entries 0 to 11 get pot 1, 12 to 18 pot 2 and 19 to 23 pot 3. This rests on
    // the order of the three picks above.
    for (int32_t i = 0; i < teams.get_count(); ++i)
        pots[static_cast<size_t>(i)] = static_cast<uint8_t>(i < from_league                 ? 1
                                                            : i < from_league + from_second ? 2
                                                                                            : 3);
    add_stage_or_drop(*this, new (std::nothrow) GROUP_STAGE(group_stage, teams, pots.data()));
}

STAGE_SETTINGS *ISR_LEAGUE_CUP::create_stage_settings(int8_t stage_index, int16_t &team_count)
{
    if (stage_index == group_stage) {
        // A team_count of -1 asks for the cup's own size, which goes back through the reference;
        // any other value is left as it came.
        if (team_count == -1)
            team_count = cup_teams;
        auto *settings = new (std::nothrow) GROUP_SETTINGS;
        if (!settings)
            return nullptr;
        settings->set_stage_name(isr_ids::group_round);
        settings->group_count = 4;
        settings->naming_kind = 1;
        settings->draw_kind = draw_kinds::reputation_pots;
        // Each group gets a settings object of its own. If one can't be made, its place is not set
        // and the loop goes on with the next.
        for (int32_t g = 0; g < 4; ++g)
            if (LEAGUE_SETTINGS *group = league_cup_group(*this))
                settings->set_group_settings(g, group);
        return settings;
    }
    if (stage_index == knock_out_stage)
        return league_cup_knock_out(*this, team_count);
    return nullptr;
}

void ISR_LEAGUE_CUP::on_stage_finished(STAGE *stage)
{
    // The cast gives null for the knock-out, which is a CUP_STAGE, so its end starts nothing
    // further. The list holds one stage until the knock-out is added below, and from then on the
    // count turns repeated reports away.
    auto *groups = dynamic_cast<GROUP_STAGE *>(stage);
    // Once: a finished stage whose table changes again is reported again.
    if (!groups || groups->get_index() != group_stage || get_stage_list_count() != 1)
        return;
    ARRAY<TEAM *, int16_t> qualifiers;
    groups->get_teams_for_next_stage(NEXT_STAGE_INFO(isr_ids::semi_finals), qualifiers, 255);
    ARRAY<TEAM *, int16_t> winners;
    for (int32_t i = 0; i < qualifiers.get_count() && i < 4; ++i)
        winners.add(qualifiers.get(i));
    const std::vector<uint8_t> seeds = zero_seeds(winners, 4);
    add_stage_or_drop(*this, new (std::nothrow) CUP_STAGE(knock_out_stage, winners, seeds.data(), false));
}

void ISR_LEAGUE_CUP::add_round_dates()
{
    association_recipes::add_round_date_template(*this, league_cup_dates,
                                                 static_cast<int32_t>(std::size(league_cup_dates)));
}

// Both pointers are optional. The count is filled in even when the position is then refused, and a
// null description asks for the count alone. Positions 0 and 1 point to the final, 2 to the
// semi-finals and 3 to 7 to the groups; 8 and above are refused.
bool ISR_LEAGUE_CUP::get_position_description(uint8_t position, STAGE_POSITION_DESCRIPTION *description,
                                              int16_t *count)
{
    static const STAGE_POSITION_DESCRIPTION rows[] = {
        {1, isr_ids::final_round, 0, 0}, {1, isr_ids::final_round, 1, 0}, {2, isr_ids::semi_finals, 1, 0},
        {4, isr_ids::group_round, 9, 0}, {4, isr_ids::group_round, 9, 0}, {4, isr_ids::group_round, 9, 0},
        {4, isr_ids::group_round, 9, 0}, {4, isr_ids::group_round, 9, 0}};
    constexpr uint8_t row_count = 8;
    if (count)
        *count = row_count;
    if (!description)
        return true;
    if (position >= row_count)
        return false;
    *description = rows[position];
    return true;
}

// Writes the one byte that load_extra reads back. The two have to change together, or what follows
// in the stream is read from the wrong place.
bool ISR_LEAGUE_CUP::save_extra(DATA_STREAM &stream) const
{
    return stream.write_char(extra_byte);
}

bool ISR_LEAGUE_CUP::load_extra(DATA_STREAM &stream)
{
    if (stream.read_char(extra_byte))
        return true;
    report_error(true, "ISR_LEAGUE_CUP::load_extra - The competition file ends before the cup's own byte.",
                 0);
    return false;
}
