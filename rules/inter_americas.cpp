/*
 * Defines two continental tournaments for national teams, the Gold Cup and the Copa America, on
 * the same frame. Each lists 12 entrants, plays them in groups, and brings 8 sides into
 * quarter-finals, semi-finals, a third-place match and a final. When a stage ends,
 * on_stage_finished records the winners and hands the stage to build_knock_out with a fixed order
 * of places. The tournaments differ in where dates come from: the Gold Cup reads them from a
 * template table by round and index, while the Copa writes them into its rounds directly.
 */
#include "rules/inter_americas.h"

#include "competitions/comp_records.h"
#include "competitions/cup_round.h"
#include "competitions/cup_settings.h"
#include "competitions/cup_stage.h"
#include "competitions/find_comp.h"
#include "competitions/group_stage.h"
#include "database/clubs/team.h"
#include "database/database.h"
#include "database/find_nation.h"

#include <iterator>
#include <new>

namespace {

using namespace inter_finals;
using national_tournaments::TEMPLATE_ENTRY;

constexpr uint8_t january = 0;
constexpr uint8_t february = 1;
constexpr uint8_t july = 6;
constexpr uint8_t august = 7;
constexpr uint8_t november = 10;
constexpr int8_t sunday = 1;
constexpr int8_t monday = 2;
constexpr int8_t tuesday = 3;
constexpr int8_t wednesday = 4;
constexpr int8_t thursday = 5;
constexpr int8_t friday = 6;
constexpr int8_t saturday = 7;
// The weekdays in the tables below fit the calendar of 2000, in which 22 January was a Saturday
// and 12 July a Wednesday. Changing this year would set days and weekdays at odds.
constexpr uint16_t template_year = 2000;

// Group ids run on from first_group, so the template table can address each group by its own id.
constexpr int32_t group_b = first_group + 1;
constexpr int32_t group_c = first_group + 2;
constexpr int32_t group_d = first_group + 3;

// ---- North and Central America ----

const TOURNAMENT_IDENTITY gold_cup_identity = {
    inter_comp_ids::gold_cup,
    comp_types::continental_finals,
    2,
    2000,
    january,
    0,
    february,
    0,
    10,
    november,
    -1,
    2,
};

// Five nations enter by right, 4 are drawn from the first list of seven and 3 from the second: 5 +
// 4 + 3 = 12, which fills four groups of three.
const int32_t gold_cup_fixed[] = {390, 364, 379, 135, 1651};
const int32_t gold_cup_first_draw[] = {362, 366, 370, 373, 376, 381, 382};
const int32_t gold_cup_second_draw[] = {129514, 388, 129517, 129520, 383, 917508, 129523};

// Two sides go through from each of the four groups, which makes the 8 quarter-finalists. The last
// field is null because the group dates come from gold_cup_dates, where the Copa's plan points to
// a table of its own.
const GROUP_PLAN gold_cup_groups = {
    4,
    3,
    draw_kinds::reputation_pots,
    {0, 0, 5},
    {0, 0, 5},
    {4, 4, 5},
    quarter_finals,
    false,
    template_year,
    true,
    nullptr,
};

// Two grounds: every group on one of them.
constexpr TEMPLATE_ENTRY gold_cup_dates[] = {
    {1500, saturday, 22, january, first_group, 0, 8},  {1500, monday, 24, january, first_group, 1, 8},
    {1500, wednesday, 26, january, first_group, 2, 8}, {1930, saturday, 22, january, group_b, 0, 8},
    {1930, monday, 24, january, group_b, 1, 8},        {1930, wednesday, 26, january, group_b, 2, 8},
    {1500, friday, 21, january, group_c, 0, 9},        {1500, sunday, 23, january, group_c, 1, 9},
    {1500, tuesday, 25, january, group_c, 2, 9},       {1930, saturday, 22, january, group_d, 0, 9},
    {1930, monday, 24, january, group_d, 1, 9},        {1930, wednesday, 26, january, group_d, 2, 9},
    {1930, sunday, 30, january, quarter_finals, 0, 8}, {1500, saturday, 29, january, quarter_finals, 1, 9},
    {1500, sunday, 30, january, quarter_finals, 2, 8}, {1930, saturday, 29, january, quarter_finals, 3, 9},
    {1930, wednesday, 2, february, semi_finals, 0, 8}, {1500, wednesday, 2, february, semi_finals, 1, 8},
    {1500, saturday, 5, february, third_place, -1, 8}, {1930, saturday, 5, february, final_round, -1, 8},
};

// ---- South America ----

const TOURNAMENT_IDENTITY copa_identity = {
    inter_comp_ids::copa_america,
    comp_types::continental_finals,
    1,
    2001,
    july,
    0,
    august,
    0,
    17,
    november,
    -1,
    2,
};

// Each group of four has three match days, three days apart, and each group starts a day after the
// one before. Together they cover 12 to 20 July without a gap or a clash.
const FIXED_GROUP_DATES copa_group_dates[] = {
    {{12, 15, 18}, {wednesday, saturday, tuesday}, july, 6, 8},
    {{13, 16, 19}, {thursday, sunday, wednesday}, july, 7, 9},
    {{14, 17, 20}, {friday, monday, thursday}, july, 7, 6},
};

// Three groups of four. The first two of each make 6, so two more sides are needed for the 8 of
// the knock-out; create_stage_settings adds them as extra places. The semi_finals id here is the
// one on_stage_finished passes on, so the two change together.
const GROUP_PLAN copa_groups = {
    3,
    4,
    draw_kinds::reputation_pots,
    {0, 0, 5, 6},
    {0, 0, 5, 6},
    {4, 4, 5, 6},
    semi_finals,
    false,
    template_year,
    false,
    copa_group_dates,
};

// Compares pointers, so it finds the same team object and not one that merely looks alike.
bool contains(const ARRAY<TEAM *, int16_t> &teams, const TEAM *team)
{
    for (int32_t i = 0; i < teams.get_count(); ++i)
        if (teams.get(i) == team)
            return true;
    return false;
}

} // namespace

INTER_GOLD_CUP::INTER_GOLD_CUP() : NATIONAL_TOURNAMENT(gold_cup_identity) {}

// The nations that enter by right are added before the draws, which top up the same list. The
// counts 4 and 3 have to keep the total at the 12 places of the group plan.
void INTER_GOLD_CUP::list_entrants(ARRAY<TEAM *, int16_t> &teams)
{
    select_fixed_nations(*this, teams, gold_cup_fixed, static_cast<int32_t>(std::size(gold_cup_fixed)));
    draw_from_nations(*this, teams, gold_cup_first_draw, static_cast<int32_t>(std::size(gold_cup_first_draw)),
                      4);
    draw_from_nations(*this, teams, gold_cup_second_draw,
                      static_cast<int32_t>(std::size(gold_cup_second_draw)), 3);
}

void INTER_GOLD_CUP::create_first_stages(bool)
{
    ARRAY<TEAM *, int16_t> teams;
    list_entrants(teams);
    // The stage belongs to the competition once add_stage accepts it; if it is refused, it is
    // deleted here.
    auto *groups = new (std::nothrow) GROUP_STAGE(group_index, teams, nullptr);
    if (groups && !add_stage(groups, true))
        delete groups;
}

STAGE_SETTINGS *INTER_GOLD_CUP::create_stage_settings(int8_t stage_index, int16_t &team_count)
{
    if (stage_index == group_index)
        return make_group_settings(*this, gold_cup_groups, team_count);
    if (stage_index == knock_out_index)
        return create_knock_out_settings(team_count);
    return nullptr;
}

STAGE_SETTINGS *INTER_GOLD_CUP::create_knock_out_settings(int16_t &team_count)
{
    CUP_SETTINGS *settings = new_knock_out_settings(team_count, knock_out_teams);
    if (!settings)
        return nullptr;
    CUP_ROUND round(template_year, *this, *settings);
    // The numbers 3 and 2 in the semi-finals' row are positions in this array: winners go to row
    // 3, the final, and losers to row 2, the third-place match. Reordering or inserting rows means
    // changing them.
    static const ROUND_PLAN rounds[] = {
        {quarter_finals, 8, 4, CUP_ROUND::following_round, CUP_ROUND::no_round, {0, 3, 0}, {4, -1, -1}},
        {semi_finals, 4, 2, 3, 2, {0, 1, 0}, {2, 3, 2}},
        {third_place, 2, 1, CUP_ROUND::no_round, CUP_ROUND::no_round, {2, -1, -1}, {3, -1, -1}},
        {final_round, 2, 1, CUP_ROUND::no_round, CUP_ROUND::no_round, {0, -1, -1}, {1, -1, -1}},
    };
    for (const ROUND_PLAN &p : rounds) {
        // The same round object is refilled for each row, between start_round and finish_round.
        // Only the quarter-finals are marked as the opening round.
        start_round(round, p, p.name == quarter_finals, cup_draw_flags::fixed, 3);
        switch (p.name) {
        case quarter_finals: {
            const DATABASE *database = get_database();
            // The quarter-finals have no earlier round in this stage to be dated from, so their
            // draw takes the game's current date, or a default date when there is no database.
            round.copy_draw_date(database ? database->get_current_date() : QV_DATE());
            // Each tie its own slot: two a day at each of the two grounds.
            round.add_offset_dates_from_template(quarter_finals, 0, {1, 2, 3});
            break;
        }
        case semi_finals:
            // Zero days after the round before: the draw is on the same day at 2100, later than
            // the last kick-off at 1930.
            round.set_draw_date_after_round(2100, quarter_finals, 0);
            round.add_offset_dates_from_template(semi_finals, 0, {1});
            break;
        default:
            // Both last matches are drawn after the semi-finals, not after the row above them,
            // because the final does not depend on the third-place match.
            round.set_draw_date_after_round(2100, semi_finals, 0);
            // The -1 matches the index that the third-place and final entries carry in
            // gold_cup_dates, as each has only one match.
            round.set_match_dates_from_template(p.name, -1, -1, -1);
            if (p.name == final_round)
                round.add_tie_mapping(0, 0, 1);
            break;
        }
        finish_round(round, p);
    }
    return settings;
}

void INTER_GOLD_CUP::on_stage_finished(STAGE *stage)
{
    record_winners(*this, stage);
    // A permutation of the eight places, each of 0 to 7 once; a repeated number would enter one
    // side twice and lose another.
    static const int8_t order[] = {0, 3, 2, 1, 4, 7, 6, 5};
    build_knock_out(*this, stage, quarter_finals, order, static_cast<int32_t>(std::size(order)));
}

void INTER_GOLD_CUP::add_round_dates()
{
    // The knock-out settings look these entries up by round and index, so an entry's index in the
    // table is part of its meaning.
    national_tournaments::add_round_templates(*this, template_year, gold_cup_dates,
                                              static_cast<int32_t>(std::size(gold_cup_dates)));
}

bool INTER_GOLD_CUP::get_position_description(uint8_t position, STAGE_POSITION_DESCRIPTION *description,
                                              int16_t *count)
{
    // The first numbers add up to the 12 entrants. The beaten semi-finalists stand in two bands of
    // one, since the third-place match separates them, and the 4 out in the groups are the last of
    // each group.
    static const STAGE_POSITION_DESCRIPTION bands[] = {
        {1, final_round, 0, 0}, {1, final_round, 1, 0},    {1, semi_finals, 1, 0},
        {1, semi_finals, 1, 0}, {4, quarter_finals, 1, 0}, {4, group_stage, 9, 0},
    };
    return describe(bands, static_cast<uint8_t>(std::size(bands)), position, description, count);
}

INTER_COPA_AMERICA::INTER_COPA_AMERICA() : NATIONAL_TOURNAMENT(copa_identity) {}

bool INTER_COPA_AMERICA::is_held_this_season() const
{
    return national_tournaments::copa_america_held(get_season_year());
}

void INTER_COPA_AMERICA::list_entrants(ARRAY<TEAM *, int16_t> &teams)
{
    national_tournaments::select_by_continent(teams, national_tournaments::continents::south_america, nullptr,
                                              national_tournaments::ENTRANT_ORDER::table, -1);
    // The guests are the finalists in the Gold Cup's history. The two fixed nations step in only
    // when that competition or its history cannot be found.
    const auto *gold_cup = dynamic_cast<const ACTUAL_COMP *>(find_comp_by_id(inter_comp_ids::gold_cup));
    const COMP_HISTORY *history = gold_cup ? gold_cup->get_history() : nullptr;
    if (!history) {
        static const int32_t invited[] = {first_guest, second_guest};
        select_fixed_nations(*this, teams, invited, static_cast<int32_t>(std::size(invited)));
        return;
    }
    for (const int32_t place : {COMP_HISTORY::winner, COMP_HISTORY::runner_up})
        // A guest from South America already plays as one of the continent's.
        if (auto *guest = dynamic_cast<TEAM *>(history->teams[place]); guest && !contains(teams, guest))
            teams.add(guest);
}

void INTER_COPA_AMERICA::create_first_stages(bool)
{
    ARRAY<TEAM *, int16_t> teams;
    list_entrants(teams);
    auto *groups = new (std::nothrow) GROUP_STAGE(group_index, teams, nullptr);
    if (groups && !add_stage(groups, true))
        delete groups;
}

STAGE_SETTINGS *INTER_COPA_AMERICA::create_stage_settings(int8_t stage_index, int16_t &team_count)
{
    if (stage_index == group_index) {
        auto *settings = make_group_settings(*this, copa_groups, team_count);
        // The two best third-placed sides across the groups complete the eight.
        if (settings)
            settings->set_extra_fate_places(2, extra_place_zones::middle, 0, 0, 1);
        return settings;
    }
    if (stage_index == knock_out_index)
        return create_knock_out_settings(team_count);
    return nullptr;
}

STAGE_SETTINGS *INTER_COPA_AMERICA::create_knock_out_settings(int16_t &team_count)
{
    CUP_SETTINGS *settings = new_knock_out_settings(team_count, knock_out_teams);
    if (!settings)
        return nullptr;
    CUP_ROUND round(template_year, *this, *settings);
    // As in the Gold Cup, the 3 and 2 of the semi-finals are positions in this array: the final
    // and the third-place match.
    static const ROUND_PLAN rounds[] = {
        {quarter_finals, 8, 4, CUP_ROUND::following_round, CUP_ROUND::no_round, {0, 3, 0}, {4, -1, -1}},
        {semi_finals, 4, 2, 3, 2, {0, 1, 0}, {2, 3, 2}},
        {third_place, 2, 1, CUP_ROUND::no_round, CUP_ROUND::no_round, {2, -1, -1}, {3, -1, -1}},
        {final_round, 2, 1, CUP_ROUND::no_round, CUP_ROUND::no_round, {0, -1, -1}, {1, -1, -1}},
    };
    for (const ROUND_PLAN &p : rounds) {
        start_round(round, p, p.name == quarter_finals, 0, 35);
        switch (p.name) {
        case quarter_finals: {
            const DATABASE *database = get_database();
            round.copy_draw_date(database ? database->get_current_date() : QV_DATE());
            // The base date is the first of four slots, and each offset adds one as days later,
            // kick-off and ground. That gives 23 July at 1930 on ground 7 and at 1500 on ground 8,
            // then 24 July at 1500 on ground 6 and at 1900 on ground 9.
            round.set_match_date(1930, 23, july, template_year, sunday, false);
            round.venue_code = 7;
            round.add_offset_date(0, 1500, 8);
            round.add_offset_date(1, 1500, 6);
            round.add_offset_date(1, 1900, 9);
            break;
        }
        case semi_finals:
            round.set_draw_date_after_round(2100, quarter_finals, 0);
            round.set_match_date(1930, 26, july, template_year, wednesday, false);
            round.venue_code = 7;
            // The second semi-final is on the same day as the first, but at 1500 and on another
            // ground.
            round.add_offset_date(0, 1500, 6);
            break;
        case third_place:
            round.set_draw_date_after_round(2100, semi_finals, 0);
            round.set_match_date(1500, 29, july, template_year, saturday, false);
            round.venue_code = 7;
            break;
        // Only the final is left for this branch. It is on the same day as the third-place match,
        // four hours later and on a different ground.
        default:
            round.set_draw_date_after_round(2100, semi_finals, 0);
            round.set_match_date(1900, 29, july, template_year, saturday, false);
            round.venue_code = 6;
            round.add_tie_mapping(0, 0, 1);
            break;
        }
        finish_round(round, p);
    }
    return settings;
}

void INTER_COPA_AMERICA::on_stage_finished(STAGE *stage)
{
    record_winners(*this, stage);
    static const int8_t order[] = {0, 3, 1, 2, 4, 7, 5, 6};
    build_knock_out(*this, stage, semi_finals, order, static_cast<int32_t>(std::size(order)));
}

bool INTER_COPA_AMERICA::get_position_description(uint8_t position, STAGE_POSITION_DESCRIPTION *description,
                                                  int16_t *count)
{
    // The groups send out 4 sides in two bands: the one third-placed side that missed the extra
    // places, then the 3 that finished last. With the 8 of the knock-out that makes 12.
    static const STAGE_POSITION_DESCRIPTION bands[] = {
        {1, final_round, 0, 0},    {1, final_round, 1, 0}, {1, semi_finals, 1, 0}, {1, semi_finals, 1, 0},
        {4, quarter_finals, 1, 0}, {1, group_stage, 1, 0}, {3, group_stage, 9, 0},
    };
    return describe(bands, static_cast<uint8_t>(std::size(bands)), position, description, count);
}
