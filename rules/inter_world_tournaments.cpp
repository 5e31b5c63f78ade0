/*
 * Sets up two world tournaments of national teams: who enters, how the groups and knock-out rounds
 * are laid out, and which final position each result earns. In both, create_first_stages gathers
 * the sides through list_entrants and gives them to a group stage, create_stage_settings answers
 * with the settings for the stage index asked for, and on_stage_finished passes the group
 * qualifiers on to the knock-out. The tables at the top drive this and depend on each other: group
 * sizes, entrant counts and position bands have to be changed together. Dates are written for the
 * year 2000 and use its weekdays.
 */
#include "rules/inter_world_tournaments.h"

#include "competitions/cup_round.h"
#include "competitions/cup_settings.h"
#include "competitions/cup_stage.h"
#include "competitions/group_stage.h"
#include "competitions/host_comp_choice.h"
#include "database/clubs/nation.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/database.h"
#include "database/database_table.h"
#include "rules/wc_comps.h"

#include <iterator>
#include <new>

namespace {

using namespace inter_finals;
using national_tournaments::TEMPLATE_ENTRY;
namespace continents = national_tournaments::continents;

// Months count from 0 and weekdays from 1, starting at Sunday. Wednesday 31 May 2000 is therefore
// day 31, month 4, weekday 4.
constexpr uint8_t january = 0;
constexpr uint8_t may = 4;
constexpr uint8_t june = 5;
constexpr uint8_t september = 8;
constexpr uint8_t october = 9;
constexpr int8_t sunday = 1;
constexpr int8_t monday = 2;
constexpr int8_t tuesday = 3;
constexpr int8_t wednesday = 4;
constexpr int8_t thursday = 5;
constexpr int8_t friday = 6;
constexpr int8_t saturday = 7;
constexpr uint16_t template_year = 2000;

bool contains(const ARRAY<TEAM *, int16_t> &teams, const TEAM *team)
{
    for (int32_t i = 0; i < teams.get_count(); ++i)
        if (teams.get(i) == team)
            return true;
    return false;
}

// ---- Confederations cup ----

const TOURNAMENT_IDENTITY confed_identity = {
    inter_comp_ids::confederations_cup,
    comp_types::world_finals,
    2,
    2001,
    may,
    0,
    june,
    0,
    12,
    october,
    -1,
    2,
};

// Eight ids, as many as entry_count. They are used when the season year equals fixed_year, and the
// host, the holders and the ranking are then not consulted.
const int32_t confed_fixed_nations[] = {1651, 11, 1653, 769, 116, 1438, 799, 390};
// Whose holders enter, in this order.
const int32_t holder_comps[] = {
    wc_comp_ids::world_cup,       inter_comp_ids::africa_nations_cup, inter_comp_ids::euro_champ,
    inter_comp_ids::copa_america, inter_comp_ids::asia_nations_cup,   inter_comp_ids::oceania_nations_cup,
    inter_comp_ids::gold_cup,
};

// The three lists of four match the bands of get_position_description, row by row. The first two
// of a group can still finish anywhere from band 0 to band 3, while third and fourth are settled
// at bands 4 and 5. The last field is null because the match days come from confed_dates through
// add_round_dates.
const GROUP_PLAN confed_groups = {
    2,
    4,
    draw_kinds::reputation_pots,
    {0, 0, 4, 5},
    {0, 0, 4, 5},
    {3, 3, 4, 5},
    semi_finals,
    false,
    template_year,
    false,
    nullptr,
};

constexpr int32_t group_b = first_group + 1;

// A group of four playing each other once has six matches, numbered 0 to 5 here, two to a day. The
// first group plays on 31 May, 2 June and 4 June and the second on the days between and after, so
// the groups never share a day. The weekday has to fit the date in template_year.
constexpr TEMPLATE_ENTRY confed_dates[] = {
    {1500, wednesday, 31, may, first_group, 0, 6},  {1900, wednesday, 31, may, first_group, 1, 8},
    {1500, friday, 2, june, first_group, 2, 6},     {1900, friday, 2, june, first_group, 3, 8},
    {1500, sunday, 4, june, first_group, 4, 6},     {1900, sunday, 4, june, first_group, 5, 8},
    {1500, thursday, 1, june, group_b, 0, 7},       {1900, thursday, 1, june, group_b, 1, 9},
    {1500, saturday, 3, june, group_b, 2, 7},       {1900, saturday, 3, june, group_b, 3, 9},
    {1500, monday, 5, june, group_b, 4, 7},         {1900, monday, 5, june, group_b, 5, 9},
    {1930, thursday, 8, june, semi_finals, 0, 7},   {1500, thursday, 8, june, semi_finals, 1, 8},
    {1500, saturday, 10, june, third_place, -1, 7}, {1500, sunday, 11, june, final_round, -1, 6},
};

// ---- Olympic tournament ----

const TOURNAMENT_IDENTITY olympics_identity = {
    inter_comp_ids::olympics, comp_types::world_finals, 4, 2000, september, 0, october, 0, 30, january, 0, 2,
};

// The places add up to 4 + 4 + 1 + 2 + 2 + 3 = 16, which fills the four groups of four in
// olympic_groups. A place given to one continent has to be taken from another.
const struct
{
    int32_t continent;
    int32_t places;
} olympic_places[] = {
    {continents::europe, 4},        {continents::africa, 4},        {continents::oceania, 1},
    {continents::north_america, 2}, {continents::south_america, 2}, {continents::asia, 3},
};

// One row for each group, in group order. The first and third groups share their days, as do the
// second and fourth, and groups that share days have different closing pairs, 6 and 8 against 7
// and 9.
const FIXED_GROUP_DATES olympic_group_dates[] = {
    {{13, 16, 19}, {wednesday, saturday, tuesday}, september, 6, 8},
    {{14, 17, 20}, {thursday, sunday, wednesday}, september, 7, 9},
    {{13, 16, 19}, {wednesday, saturday, tuesday}, september, 7, 9},
    {{14, 17, 20}, {thursday, sunday, wednesday}, september, 6, 8},
};

// Quarter-final losers take band 4 here, so a qualifier can finish from band 0 to band 4, and the
// groups' thirds and fourths move down to bands 5 and 6.
const GROUP_PLAN olympic_groups = {
    4,
    4,
    draw_kinds::reputation_pots,
    {0, 0, 5, 6},
    {0, 0, 5, 6},
    {4, 4, 5, 6},
    quarter_finals,
    false,
    template_year,
    false,
    olympic_group_dates,
};

// A nation without a continent or region is not left out by this test, and a region with the same
// id outside Europe does not count.
bool left_out_of_olympics(const NATION &nation)
{
    const CONTINENT *continent = nation.get_continent();
    const REGION *region = nation.get_region();
    return continent && continent->get_unique_id() == continents::europe && region &&
           region->get_unique_id() == INTER_OLYMPICS::excluded_region;
}

} // namespace

INTER_FIFA_CONFED::INTER_FIFA_CONFED() : NATIONAL_TOURNAMENT(confed_identity) {}

void INTER_FIFA_CONFED::list_entrants(ARRAY<TEAM *, int16_t> &teams)
{
    if (get_season_year() == fixed_year) {
        select_fixed_nations(*this, teams, confed_fixed_nations,
                             static_cast<int32_t>(std::size(confed_fixed_nations)));
        return;
    }
    // The one way into the list outside the fixed edition. It drops null teams, repeats and
    // anything past the eighth side, so the callers below need not check. The limit can bite:
    // host, co-host and seven different holders would make nine, and the last competition's holder
    // then stays out.
    const auto add = [&teams](TEAM *team) {
        if (team && teams.get_count() < entry_count && !contains(teams, team))
            teams.add(team);
    };
    if (const HOST_COMP_CHOICE *choice = get_host_choice(false)) {
        add(national_tournaments::first_team_of(choice->host));
        add(national_tournaments::first_team_of(choice->co_host));
    }
    for (const int32_t comp_id : holder_comps) {
        // With no winners on record the runners-up are tried as well. If the host has already
        // entered and also won the world cup, that competition sends its beaten finalist instead.
        TEAM *winners = national_tournaments::holders_of(comp_id, false);
        // Winners already in give way to the runners-up; both in, nobody.
        add(winners && !contains(teams, winners) ? winners : national_tournaments::holders_of(comp_id, true));
    }
    // Spares the walk through the whole nations table when the places are already filled.
    if (teams.get_count() >= entry_count)
        return;
    // The rest by the nations' world-ranking position, strongest first.
    ARRAY<TEAM *, int16_t> ranked;
    const DATABASE *database = get_database();
    const DATABASE_TABLE *nations = database ? database->get_table(table_ids::nations) : nullptr;
    // Without a nations table the loop does not run and the list stays short. Nations that have no
    // continent are passed over.
    for (int32_t i = 0; nations && i < nations->get_count(); ++i) {
        const auto *nation = dynamic_cast<const NATION *>(nations->get_record(i));
        if (TEAM *team =
                nation && nation->get_continent() ? national_tournaments::first_team_of(nation) : nullptr)
            ranked.add(team);
    }
    sort_by_ranking(ranked);
    // Sides already entered are skipped by add without using up a place, so the loop goes on down
    // the ranking until eight are in or the list ends.
    for (int32_t i = 0; i < ranked.get_count() && teams.get_count() < entry_count; ++i)
        add(ranked.get(i));
}

void INTER_FIFA_CONFED::create_first_stages(bool)
{
    ARRAY<TEAM *, int16_t> teams;
    list_entrants(teams);
    // A failed allocation leaves the tournament without a group stage. The stage is deleted here
    // only when add_stage refuses it; after a success it must not be touched.
    auto *groups = new (std::nothrow) GROUP_STAGE(group_index, teams, nullptr);
    if (groups && !add_stage(groups, true))
        delete groups;
}

STAGE_SETTINGS *INTER_FIFA_CONFED::create_stage_settings(int8_t stage_index, int16_t &team_count)
{
    if (stage_index == group_index)
        return make_group_settings(*this, confed_groups, team_count);
    if (stage_index == knock_out_index)
        return create_knock_out_settings(team_count);
    return nullptr;
}

STAGE_SETTINGS *INTER_FIFA_CONFED::create_knock_out_settings(int16_t &team_count)
{
    return make_last_four_knock_out(*this, template_year, team_count);
}

void INTER_FIFA_CONFED::on_stage_finished(STAGE *stage)
{
    // One index for each of the four semi-final places. The second and fourth change places, and
    // the first and third stay where they are.
    static const int8_t order[] = {0, 3, 2, 1};
    build_knock_out(*this, stage, semi_finals, order, static_cast<int32_t>(std::size(order)));
}

void INTER_FIFA_CONFED::add_round_dates()
{
    national_tournaments::add_round_templates(*this, template_year, confed_dates,
                                              static_cast<int32_t>(std::size(confed_dates)));
}

bool INTER_FIFA_CONFED::get_position_description(uint8_t position, STAGE_POSITION_DESCRIPTION *description,
                                                 int16_t *count)
{
    // The counts add up to the eight entrants, 1 + 1 + 1 + 1 + 2 + 2. The index of a band is the
    // value used in the lists of confed_groups, so moving a band means changing those lists too.
    static const STAGE_POSITION_DESCRIPTION bands[] = {
        {1, final_round, 0, 0}, {1, final_round, 1, 0}, {1, semi_finals, 1, 0},
        {1, semi_finals, 1, 0}, {2, group_stage, 9, 0}, {2, group_stage, 9, 0},
    };
    return describe(bands, static_cast<uint8_t>(std::size(bands)), position, description, count);
}

INTER_OLYMPICS::INTER_OLYMPICS() : NATIONAL_TOURNAMENT(olympics_identity) {}

void INTER_OLYMPICS::list_entrants(ARRAY<TEAM *, int16_t> &teams)
{
    const DATABASE *database = get_database();
    const DATABASE_TABLE *nations = database ? database->get_table(table_ids::nations) : nullptr;
    // Sides are appended continent by continent in the order of the table, each block sorted on
    // its own.
    for (const auto &places : olympic_places) {
        ARRAY<TEAM *, int16_t> sides;
        for (int32_t i = 0; nations && i < nations->get_count(); ++i) {
            const auto *nation = dynamic_cast<const NATION *>(nations->get_record(i));
            const CONTINENT *continent = nation ? nation->get_continent() : nullptr;
            if (!continent || continent->get_unique_id() != places.continent || left_out_of_olympics(*nation))
                continue;
            // A nation with no under-23 side gives null and is passed over, so the next one in the
            // ranking moves up.
            if (auto *side = dynamic_cast<TEAM *>(nation->get_team_of_kind(under_23_kind)))
                sides.add(side);
        }
        sort_by_ranking(sides);
        // A continent with fewer sides than places sends what it has; the free places do not go to
        // another continent.
        for (int32_t i = 0; i < sides.get_count() && i < places.places; ++i)
            teams.add(sides.get(i));
    }
}

void INTER_OLYMPICS::create_first_stages(bool)
{
    ARRAY<TEAM *, int16_t> teams;
    list_entrants(teams);
    auto *groups = new (std::nothrow) GROUP_STAGE(group_index, teams, nullptr);
    if (groups && !add_stage(groups, true))
        delete groups;
}

STAGE_SETTINGS *INTER_OLYMPICS::create_stage_settings(int8_t stage_index, int16_t &team_count)
{
    if (stage_index == group_index)
        return make_group_settings(*this, olympic_groups, team_count);
    if (stage_index == knock_out_index)
        return create_knock_out_settings(team_count);
    return nullptr;
}

STAGE_SETTINGS *INTER_OLYMPICS::create_knock_out_settings(int16_t &team_count)
{
    CUP_SETTINGS *settings = new_knock_out_settings(team_count, knock_out_teams);
    if (!settings)
        return nullptr;
    CUP_ROUND round(template_year, *this, *settings);
    // The semi-finals name rows 3 and 2 of this table, counted from 0: the final and the
    // third-place match. Moving or inserting a row means changing those numbers. The order matters
    // for the draws too, since each later round dates its draw from the row before.
    static const ROUND_PLAN rounds[] = {
        {quarter_finals, 8, 4, CUP_ROUND::following_round, CUP_ROUND::no_round, {0, 3, 0}, {4, -1, -1}},
        {semi_finals, 4, 2, 3, 2, {0, 1, 0}, {2, 3, 2}},
        {third_place, 2, 1, CUP_ROUND::no_round, CUP_ROUND::no_round, {2, -1, -1}, {3, -1, -1}},
        {final_round, 2, 1, CUP_ROUND::no_round, CUP_ROUND::no_round, {0, -1, -1}, {1, -1, -1}},
    };
    for (const ROUND_PLAN &p : rounds) {
        start_round(round, p, p.name == quarter_finals, cup_draw_flags::fixed, 3);
        switch (p.name) {
        // The braces keep the local variable inside this case. Without them the later labels would
        // jump over its initialisation, which C++ does not allow.
        case quarter_finals: {
            const DATABASE *database = get_database();
            // The first knock-out round has no earlier round to date its draw from, so it takes
            // the current day, or a default date when there is no database.
            round.copy_draw_date(database ? database->get_current_date() : QV_DATE());
            round.set_match_date(1930, 23, september, template_year, saturday, false);
            round.venue_code = 7;
            // The main date and these three entries give four kick-offs for the four ties. The
            // semi-finals need one extra entry for their two.
            round.add_offset_date(0, 1500, 8);
            round.add_offset_date(1, 1500, 6);
            round.add_offset_date(1, 1900, 9);
            break;
        }
        case semi_finals:
            round.set_draw_date_after_round(2100, quarter_finals, 0);
            round.set_match_date(1930, 26, september, template_year, tuesday, false);
            round.venue_code = 7;
            round.add_offset_date(0, 1500, 6);
            break;
        case third_place:
            round.set_draw_date_after_round(2100, semi_finals, 0);
            round.set_match_date(1930, 29, september, template_year, friday, false);
            round.venue_code = 7;
            break;
        default:
            // Dated from the third-place match on 29 September, which is the day before the final,
            // although the finalists come from the semi-finals.
            round.set_draw_date_after_round(2100, third_place, 0);
            round.set_match_date(1930, 30, september, template_year, saturday, false);
            round.venue_code = 6;
            round.add_tie_mapping(0, 0, 1);
            break;
        }
        finish_round(round, p);
    }
    return settings;
}

void INTER_OLYMPICS::on_stage_finished(STAGE *stage)
{
    // The same exchange as in the four-place order of the other tournament, made once in each
    // half: 1 with 3, then 5 with 7.
    static const int8_t order[] = {0, 3, 2, 1, 4, 7, 6, 5};
    build_knock_out(*this, stage, quarter_finals, order, static_cast<int32_t>(std::size(order)));
}

// The counts add up to the sixteen entrants, 4 for the champions down to the semi-final losers and
// 4 for each of the three bands below.
bool INTER_OLYMPICS::get_position_description(uint8_t position, STAGE_POSITION_DESCRIPTION *description,
                                              int16_t *count)
{
    // The groups' thirds and fourths take a band each, as their tables name them.
    static const STAGE_POSITION_DESCRIPTION bands[] = {
        {1, final_round, 0, 0},    {1, final_round, 1, 0}, {1, semi_finals, 1, 0}, {1, semi_finals, 1, 0},
        {4, quarter_finals, 1, 0}, {4, group_stage, 9, 0}, {4, group_stage, 9, 0},
    };
    return describe(bands, static_cast<uint8_t>(std::size(bands)), position, description, count);
}
