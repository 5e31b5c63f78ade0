/*
 * Builds the group and knock-out settings for continental finals of national teams, and runs the
 * African, European and Asian tournaments from one plan-driven class. A plan carries the identity,
 * group layout, fixture flags, third-place switch and date table, and the three small subclasses
 * supply it and enter their hosts or holders. The qualified list then becomes teams with pots,
 * both stages are added together, each stage's settings are built on request by stage index, and
 * the finished knock-out is written into the history. Fate numbers in the plans and rounds are
 * indexes into the band tables of get_position_description, so these must change together.
 */
#include "rules/inter_finals.h"

#include "competitions/comp_manager.h"
#include "competitions/comp_records.h"
#include "competitions/cup_round.h"
#include "competitions/cup_settings.h"
#include "competitions/cup_stage.h"
#include "competitions/group_stage.h"
#include "competitions/host_comp_choice.h"
#include "competitions/league_date_builder.h"
#include "competitions/league_settings.h"
#include "competitions/stage_fate_action.h"
#include "database/clubs/nation.h"
#include "database/clubs/team.h"
#include "database/database.h"
#include "database/find_nation.h"
#include "foundation/error_reporter.h"
#include "foundation/raw_string.h"
#include "rules/continental_club_cups.h"
#include "rules/wc_comps.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <new>
#include <vector>

namespace inter_finals {

// Builds one league per group and hands the finished settings to the caller, who owns them. An
// allocation that fails part way returns null, and the unique_ptr then frees the settings built so
// far.
GROUP_SETTINGS *make_group_settings(ACTUAL_COMP &comp, const GROUP_PLAN &plan, int16_t &team_count)
{
    // A count of -1 asks for the plan's own size, so four groups of four give 16. Another value is
    // left as the caller set it.
    if (team_count == -1)
        team_count = static_cast<int16_t>(plan.group_count * plan.teams_per_group);
    auto settings = std::unique_ptr<GROUP_SETTINGS>(new (std::nothrow) GROUP_SETTINGS);
    if (!settings)
        return nullptr;
    settings->set_stage_name(group_stage);
    settings->group_count = plan.group_count;
    settings->naming_kind = 0;
    settings->draw_kind = plan.draw_kind;
    for (int32_t g = 0; g < plan.group_count; ++g) {
        auto *group = new (std::nothrow) LEAGUE_SETTINGS;
        if (!group)
            return nullptr;
        settings->set_group_settings(g, group);
        group->set_stage_name(-1);
        group->team_count = plan.teams_per_group;
        // One meeting per pair gives a group of four six matches: three match days of two. The
        // three dates set for each group below rest on this.
        group->meetings = 1;
        for (const uint8_t rule : {0, 1, 3})
            group->add_tie_rule(rule);
        group->win_points = 3;
        group->draw_points = 1;
        group->loss_points = 0;
        group->fixture_kind = 9;
        group->flags = league_flags::top_zone_qualification;
        group->promotion_places = 2;
        group->upper_playoff_places = 0;
        group->lower_playoff_places = 0;
        group->relegation_places = 0;
        group->set_fixture_orders(plan.current, plan.best, plan.worst);
        // build_knock_out later asks the group stage for its qualifiers with a NEXT_STAGE_INFO
        // too, so the key passed there has to agree with this one.
        group->add_qualification(qualified_fate, NEXT_STAGE_INFO(plan.knock_out_key));
        // The winner and the runner-up take their places in the knock-out standing already.
        if (plan.insert_into_cup)
            for (const uint8_t position : {0, 1})
                group->add_insert_into_cup(position, comp.get_unique_id(), knock_out_index);
        LEAGUE_DATE_BUILDER builder(plan.template_year, comp, *group);
        // Group ids run on from first_group, so g = 2 gives the id that the date tables call
        // group_c. A date table has to use the same numbering for its rows to be found.
        const int32_t round_id = first_group + g;
        if (plan.fixed_dates) {
            // The table is indexed by group number, so a plan with fixed dates needs one entry for
            // each of its group_count groups.
            const FIXED_GROUP_DATES &dates = plan.fixed_dates[g];
            // Each match day's second match kicks off at 19:00 at the other ground.
            builder.add_offset_date(0, 1900, dates.second_venue_code);
            for (int32_t day = 0; day < 3; ++day)
                builder.add_fixed_date(dates.days[day], dates.month, plan.template_year, 1500,
                                       dates.weekdays[day], dates.venue_code);
        } else if (plan.one_part_per_day) {
            // Here a match day is a single template part, so the parts are numbered 0 to 2.
            for (const int32_t part : {0, 1, 2})
                builder.add_template_date(round_id, part);
        } else {
            // Here each match takes a part of its own and a match day is two neighbouring parts.
            // Africa's first group has parts 0 and 1 on 22 and 24 January as its first match day,
            // then 2 with 3, then 4 with 5.
            for (const int32_t part : {0, 2, 4})
                builder.add_template_round(round_id, part, {part + 1});
        }
    }
    return settings.release();
}

// Sets the fields that the knock-outs' rounds have in common. Callers use one CUP_ROUND object for
// a whole knock-out, so each field is written on each call, even when it is zero, and no value is
// carried over from the round before.
void start_round(CUP_ROUND &round, const ROUND_PLAN &plan, bool first, uint16_t draw_flags,
                 uint16_t fixture_flags)
{
    round.set_stage_name(plan.name);
    round.legs = 1;
    round.draw_flags = draw_flags;
    round.first_match_rules = fixture_flags;
    round.fixture_kind = 9;
    round.substitution_rule = 0;
    round.set_prize_money(0, 0, 0);
    round.team_count = plan.teams;
    round.tie_count = plan.ties;
    // Only the first round brings sides in from outside. Later rounds are filled by the winners or
    // losers of earlier ones, so they count no new entrants.
    round.new_entrants = first ? plan.teams : 0;
}

// Completes a round begun by start_round. Draw dates, match dates and tie mappings are set between
// the two calls, because add_to_settings comes last here and hands the round over as it then
// stands.
void finish_round(CUP_ROUND &round, const ROUND_PLAN &plan)
{
    round.next_round_winner = plan.next_winner;
    round.next_round_loser = plan.next_loser;
    // The codes are band numbers. With a match for third place a semi-final winner carries 0 and
    // 1, as he may still finish first or second, while a beaten quarter-finalist carries just 4,
    // with -1 filling the unused places.
    round.set_fate_codes(cup_sides::winner, plan.winner_codes[0], plan.winner_codes[1], plan.winner_codes[2]);
    round.set_fate_codes(cup_sides::loser, plan.loser_codes[0], plan.loser_codes[1], plan.loser_codes[2]);
    round.add_to_settings();
}

// Only a team_count of -1 is replaced, but the settings themselves get the given number of sides
// in either case. The caller owns the result and has to check it for null.
CUP_SETTINGS *new_knock_out_settings(int16_t &team_count, int16_t teams)
{
    if (team_count == -1)
        team_count = teams;
    auto *settings = new (std::nothrow) CUP_SETTINGS;
    if (!settings)
        return nullptr;
    settings->set_stage_name(-1);
    settings->team_count = teams;
    return settings;
}

// A knock-out that opens with the semi-finals, for competitions that send only four sides on from
// their groups.
CUP_SETTINGS *make_last_four_knock_out(ACTUAL_COMP &comp, uint16_t template_year, int16_t &team_count)
{
    CUP_SETTINGS *settings = new_knock_out_settings(team_count, 4);
    if (!settings)
        return nullptr;
    CUP_ROUND round(template_year, comp, *settings);
    // Next-round numbers are places in this table counted from 0: semi-final winners go to round
    // 2, the final, and the losers to round 1, the match for third place.
    static const ROUND_PLAN rounds[] = {
        {semi_finals, 4, 2, 2, 1, {0, 1, 0}, {2, 3, 2}},
        {third_place, 2, 1, CUP_ROUND::no_round, CUP_ROUND::no_round, {2, -1, -1}, {3, -1, -1}},
        {final_round, 2, 1, CUP_ROUND::no_round, CUP_ROUND::no_round, {0, -1, -1}, {1, -1, -1}},
    };
    for (const ROUND_PLAN &p : rounds) {
        start_round(round, p, p.name == semi_finals, cup_draw_flags::fixed, 35);
        if (p.name == semi_finals) {
            // The semi-finals are drawn on the game's current day, when these settings are built.
            // Without a database the date stays a default QV_DATE.
            const DATABASE *database = get_database();
            round.copy_draw_date(database ? database->get_current_date() : QV_DATE());
            round.add_offset_dates_from_template(semi_finals, 0, {1});
        } else {
            // The other two rounds depend on the semi-finals' results, so their draw is tied to
            // that round and not to a calendar day.
            round.set_draw_date_after_round(2100, semi_finals, 0);
            round.set_match_dates_from_template(p.name, -1, -1, -1);
            if (p.name == final_round)
                round.add_tie_mapping(0, 0, 1);
        }
        finish_round(round, p);
    }
    return settings;
}

// Rearranges the list so that place i holds the side formerly at order[i]: A, B, C, D with the
// order 0, 3, 1, 2 becomes A, D, B, C. Positions outside the list are skipped, sides the order
// doesn't name drop out, and a null order leaves the list empty.
void reorder(ARRAY<TEAM *, int16_t> &list, const int8_t *order, int32_t count)
{
    ARRAY<TEAM *, int16_t> ordered;
    for (int32_t i = 0; order && i < count; ++i)
        if (order[i] >= 0 && order[i] < list.get_count())
            ordered.add(list.get(order[i]));
    list = ordered;
}

// Creates the knock-out from the groups' qualifiers, for competitions that start with the group
// stage alone. One that adds both stages at the start, as INTER_QUALIFIED_FINALS does, already has
// two in its list and is turned away by the guard.
void build_knock_out(ACTUAL_COMP &comp, STAGE *finished, int32_t key, const int8_t *order, int32_t count)
{
    auto *groups = dynamic_cast<GROUP_STAGE *>(finished);
    // Once: a finished stage whose table changes again is reported again.
    if (!groups || groups->get_index() != group_index || comp.get_stage_list_count() != 1)
        return;
    ARRAY<TEAM *, int16_t> teams;
    groups->get_teams_for_next_stage(NEXT_STAGE_INFO(key), teams, 255);
    reorder(teams, order, count);
    auto *cup = new (std::nothrow) CUP_STAGE(knock_out_index, teams, nullptr, false);
    // The competition takes the stage over only when add_stage succeeds; a refused stage still
    // belongs to this function and is deleted.
    if (cup && !comp.add_stage(cup, true))
        delete cup;
}

// Writes the first three places of a finished knock-out into the competition's history. Other
// stages and other types of competition are ignored, and without a winner nothing is written;
// second, third and host may be null.
void record_winners(ACTUAL_COMP &comp, STAGE *finished)
{
    auto *cup = dynamic_cast<CUP_STAGE *>(finished);
    if (!cup || cup->get_index() != knock_out_index || comp.get_type_code() != comp_types::continental_finals)
        return;
    const int16_t year = static_cast<int16_t>(comp.get_season_year());
    // A stage can be reported as finished more than once, so an entry that already bears this
    // season's year stops a second one from being added.
    if (const COMP_HISTORY *history = comp.get_history(); history && history->year == year)
        return;
    TEAM *places[3] = {};
    // final_place counts from 0: the winner goes to places[0], the runner-up to places[1] and the
    // third side to places[2]. The limit of 3 keeps the index inside the array.
    for (int32_t i = 0; i < cup->get_entry_count(); ++i)
        if (const CUP_TEAM_ENTRY *entry = cup->get_entry(i); entry && entry->team && entry->final_place < 3)
            places[entry->final_place] = entry->team;
    COMP_MANAGER *manager = get_comp_manager();
    if (!places[0] || !manager)
        return;
    const HOST_COMP_CHOICE *choice = comp.get_host_choice(false);
    TEAM *host_team = choice ? national_tournaments::first_team_of(choice->host) : nullptr;
    manager->add_comp_history(&comp, year, places[0], places[1], places[2], host_team);
}

// Appends the first side of each listed nation and returns how many were added. A nation without a
// side, or one the list refuses, is reported and passed over, so the result can be smaller than
// count.
int16_t select_fixed_nations(ACTUAL_COMP &comp, ARRAY<TEAM *, int16_t> &list, const int32_t *nation_ids,
                             int32_t count)
{
    int16_t added = 0;
    for (int32_t i = 0; nation_ids && i < count; ++i) {
        TEAM *team = national_tournaments::first_team_of(find_nation_by_id(nation_ids[i]));
        if (team && list.add(team) >= 0) {
            ++added;
            continue;
        }
        RAW_STRING text("nation <%number#1> has no side; left out.");
        text.insert_number(1, nation_ids[i]);
        warn(comp, text.get_text());
    }
    return added;
}

// Adds up to keep sides drawn at random from the listed nations. Nations without a side fall out
// before the draw, so they can't use up a place in it.
int16_t draw_from_nations(ACTUAL_COMP &comp, ARRAY<TEAM *, int16_t> &list, const int32_t *nation_ids,
                          int32_t count, int32_t keep)
{
    // The draw works on a list of its own, so that the shuffle and the cut don't touch sides
    // already chosen in the caller's list.
    ARRAY<TEAM *, int16_t> drawn;
    select_fixed_nations(comp, drawn, nation_ids, count);
    national_tournaments::shuffle_and_keep(drawn, 0, -1, keep);
    int16_t added = 0;
    for (int32_t i = 0; i < drawn.get_count(); ++i)
        if (list.add(drawn.get(i)) >= 0)
            ++added;
    return added;
}

// Orders sides by their nation's ranking, best first. Sides without a nation or a positive ranking
// count as 1000, so rankings of 12, 0 and 3 come out as 3, 12, 0. The stable sort keeps equal
// sides in their former order.
void sort_by_ranking(ARRAY<TEAM *, int16_t> &list)
{
    std::vector<TEAM *> sides;
    for (int32_t i = 0; i < list.get_count(); ++i)
        sides.push_back(list.get(i));
    const auto position = [](const TEAM *side) {
        const NATION *nation = side ? side->get_nation() : nullptr;
        return nation && nation->ranking_position > 0 ? nation->ranking_position : 1000;
    };
    std::stable_sort(sides.begin(), sides.end(),
                     [&position](const TEAM *a, const TEAM *b) { return position(a) < position(b); });
    // The vector was filled with one entry per list place, nulls included, so each index here has
    // its counterpart and the list keeps its length.
    for (int32_t i = 0; i < list.get_count(); ++i)
        list.set(sides[static_cast<size_t>(i)], i, false);
}

void warn(const ACTUAL_COMP &comp, const char *what)
{
    RAW_STRING text(comp.get_long_name().get_text());
    text.append_text(" - ");
    text.append_text(what);
    report_error_string(true, text, 0);
}

bool describe(const STAGE_POSITION_DESCRIPTION *bands, uint8_t band_count, uint8_t position,
              STAGE_POSITION_DESCRIPTION *description, int16_t *count)
{
    return continental_club_cups::describe_bands(bands, band_count, position, description, count);
}

} // namespace inter_finals

namespace {

using namespace inter_finals;
using national_tournaments::TEMPLATE_ENTRY;

// Months count from 0 but weekdays from 1, with Sunday first. Saturday 22 January is therefore
// weekday 7, day 22, month 0 in the tables below.
constexpr uint8_t january = 0;
constexpr uint8_t february = 1;
constexpr uint8_t may = 4;
constexpr uint8_t june = 5;
constexpr uint8_t july = 6;
constexpr uint8_t november = 10;
constexpr uint8_t december = 11;
constexpr int8_t sunday = 1;
constexpr int8_t monday = 2;
constexpr int8_t tuesday = 3;
constexpr int8_t wednesday = 4;
constexpr int8_t thursday = 5;
constexpr int8_t friday = 6;
constexpr int8_t saturday = 7;

constexpr int32_t group_b = first_group + 1;
constexpr int32_t group_c = first_group + 2;
constexpr int32_t group_d = first_group + 3;

// Each group on two of four grounds.
constexpr TEMPLATE_ENTRY africa_dates[] = {
    {1500, saturday, 22, january, first_group, 0, 6},   {1900, monday, 24, january, first_group, 1, 9},
    {1500, thursday, 27, january, first_group, 2, 6},   {1900, friday, 28, january, first_group, 3, 9},
    {1500, monday, 31, january, first_group, 4, 6},     {1900, monday, 31, january, first_group, 5, 9},
    {1500, sunday, 23, january, group_b, 0, 7},         {1900, monday, 24, january, group_b, 1, 8},
    {1500, thursday, 27, january, group_b, 2, 7},       {1900, saturday, 29, january, group_b, 3, 8},
    {1500, wednesday, 2, february, group_b, 4, 7},      {1900, wednesday, 2, february, group_b, 5, 8},
    {1500, sunday, 23, january, group_c, 0, 9},         {1900, monday, 24, january, group_c, 1, 6},
    {1500, friday, 28, january, group_c, 2, 9},         {1900, saturday, 29, january, group_c, 3, 6},
    {1500, tuesday, 1, february, group_c, 4, 9},        {1900, tuesday, 1, february, group_c, 5, 6},
    {1500, sunday, 23, january, group_d, 0, 8},         {1900, monday, 24, january, group_d, 1, 7},
    {1500, friday, 28, january, group_d, 2, 8},         {1900, saturday, 29, january, group_d, 3, 7},
    {1500, thursday, 3, february, group_d, 4, 8},       {1900, thursday, 3, february, group_d, 5, 7},
    {1900, sunday, 6, february, quarter_finals, 0, 7},  {1500, sunday, 6, february, quarter_finals, 1, 8},
    {1900, monday, 7, february, quarter_finals, 2, 9},  {1500, monday, 7, february, quarter_finals, 3, 6},
    {1500, thursday, 10, february, semi_finals, 0, 7},  {1900, thursday, 10, february, semi_finals, 1, 6},
    {1500, saturday, 12, february, third_place, -1, 7}, {1500, sunday, 13, february, final_round, -1, 6},
};

// A row holds kick-off time, weekday, day, month, round, part and ground code, with part -1 for a
// round of one match. Weekdays are those of the year 2000. The grounds are shared out so that none
// has two matches on one day: on 15 July the first group uses 6 and 9, group_d 7 and 8.
constexpr TEMPLATE_ENTRY asia_dates[] = {
    {1500, wednesday, 12, july, first_group, 0, 6}, {1900, wednesday, 12, july, first_group, 1, 9},
    {1500, saturday, 15, july, first_group, 2, 6},  {1900, saturday, 15, july, first_group, 3, 9},
    {1500, tuesday, 18, july, first_group, 4, 6},   {1900, tuesday, 18, july, first_group, 5, 9},
    {1500, thursday, 13, july, group_b, 0, 7},      {1900, thursday, 13, july, group_b, 1, 8},
    {1500, sunday, 16, july, group_b, 2, 7},        {1900, sunday, 16, july, group_b, 3, 8},
    {1500, wednesday, 19, july, group_b, 4, 7},     {1900, wednesday, 19, july, group_b, 5, 8},
    {1500, friday, 14, july, group_c, 0, 6},        {1900, friday, 14, july, group_c, 1, 9},
    {1500, monday, 17, july, group_c, 2, 6},        {1900, monday, 17, july, group_c, 3, 9},
    {1500, thursday, 20, july, group_c, 4, 6},      {1900, thursday, 20, july, group_c, 5, 9},
    {1500, saturday, 15, july, group_d, 0, 7},      {1900, saturday, 15, july, group_d, 1, 8},
    {1500, tuesday, 18, july, group_d, 2, 7},       {1900, tuesday, 18, july, group_d, 3, 8},
    {1500, friday, 21, july, group_d, 4, 7},        {1900, friday, 21, july, group_d, 5, 8},
    {1900, sunday, 23, july, quarter_finals, 0, 7}, {1500, sunday, 23, july, quarter_finals, 1, 8},
    {1900, monday, 24, july, quarter_finals, 2, 9}, {1500, monday, 24, july, quarter_finals, 3, 6},
    {1500, wednesday, 26, july, semi_finals, 0, 7}, {1900, wednesday, 26, july, semi_finals, 1, 6},
    {1500, friday, 28, july, third_place, -1, 7},   {1500, saturday, 29, july, final_round, -1, 6},
};

// Groups A-D and the rounds after the round of 16 of the 1998 world finals, less the
// match for third place.
struct EURO_DATES
{
    TEMPLATE_ENTRY entries[64];
    int32_t count = 0;
};

// Filters the world finals' table once, on the first call, and returns the same object ever after.
// Being static, it outlives the plan that points at its entries. Copying stops when the 64 places
// are full.
const EURO_DATES &euro_dates()
{
    static const EURO_DATES dates = [] {
        EURO_DATES built;
        int32_t count = 0;
        const TEMPLATE_ENTRY *world = WC_WORLD_CUP::get_world_finals_template(count);
        for (int32_t i = 0; i < count && built.count < static_cast<int32_t>(std::size(built.entries)); ++i) {
            const int32_t round = world[i].round_id;
            if ((round >= first_group && round <= group_d) || round == quarter_finals ||
                round == semi_finals || round == final_round)
                built.entries[built.count++] = world[i];
        }
        return built;
    }();
    return dates;
}

// Each row of four numbers gives a band per group position. The top two range from 0, champions,
// to 4, beaten quarter-finalists; the third side gets 5 and the last 6.
const GROUP_PLAN africa_asia_groups = {
    4,    4,     draw_kinds::pots, {0, 0, 5, 6}, {0, 0, 5, 6}, {4, 4, 5, 6}, quarter_finals, true,
    2000, false, nullptr,
};

// The year is 1998 because the dates are copied from that year's world finals, weekdays included.
// With no match for third place, a beaten quarter-finalist is band 3, and the groups' third and
// fourth sides are 4 and 5.
const GROUP_PLAN euro_groups = {
    4, 4, draw_kinds::pots, {0, 0, 4, 5}, {0, 0, 4, 5}, {3, 3, 4, 5}, round_of_16, true, 1998, false, nullptr,
};

INTER_QUALIFIED_FINALS::PLAN africa_plan()
{
    return {{inter_comp_ids::africa_nations_cup, comp_types::continental_finals, 2, 2000, january, 0,
             february, 0, 15, november, -1, 2},
            africa_asia_groups,
            3,
            true,
            africa_dates,
            static_cast<int32_t>(std::size(africa_dates))};
}

// The false switches off the match for third place. It selects the shorter round list and band
// table, and has to stay in step with the band numbers in euro_groups.
INTER_QUALIFIED_FINALS::PLAN euro_plan()
{
    return {{inter_comp_ids::euro_champ, comp_types::continental_finals, 4, 2000, june, 0, july, 0, 10,
             december, -1, 2},
            euro_groups,
            35,
            false,
            euro_dates().entries,
            euro_dates().count};
}

// Shares Africa's group plan, whose template year of 2000 also suits the weekdays in asia_dates. A
// change to that plan's year or bands affects both competitions.
INTER_QUALIFIED_FINALS::PLAN asia_plan()
{
    return {{inter_comp_ids::asia_nations_cup, comp_types::continental_finals, 4, 2000, july, 0, 7, 0, 15,
             may, 0, 2},
            africa_asia_groups,
            35,
            true,
            asia_dates,
            static_cast<int32_t>(std::size(asia_dates))};
}

} // namespace

INTER_QUALIFIED_FINALS::INTER_QUALIFIED_FINALS(const PLAN &plan)
    : NATIONAL_TOURNAMENT(plan.identity), plan(plan)
{
}

// Fills both lists in step, so pots[i] belongs to teams[i], and stops at entry_count sides.
// Entries without a team are skipped and use up no place.
void INTER_QUALIFIED_FINALS::list_entrants(ARRAY<TEAM *, int16_t> &teams, ARRAY<uint8_t, int16_t> &pots) const
{
    const auto &qualified = get_qualified_teams();
    for (int32_t i = 0; i < qualified.get_count() && teams.get_count() < entry_count; ++i) {
        const COMP_QUALIFIED_TEAM *entry = qualified.get(i);
        if (!entry || !entry->team)
            continue;
        teams.add(entry->team);
        // Hosts and holders are drawn into different groups.
        pots.add(entry->kind == national_tournaments::reasons::qualified ? qualifier_pot : host_pot);
    }
}

void INTER_QUALIFIED_FINALS::create_first_stages(bool)
{
    ARRAY<TEAM *, int16_t> teams;
    ARRAY<uint8_t, int16_t> pots;
    list_entrants(teams, pots);
    // The groups hold sixteen: the rest of a longer list get no pot and are named.
    RAW_STRING left_out;
    const auto &qualified = get_qualified_teams();
    // Counts only entries with a team, just as list_entrants does, so the seventeenth and later
    // ones are exactly those that got no place.
    int32_t seen = 0;
    for (int32_t i = 0; i < qualified.get_count(); ++i) {
        const COMP_QUALIFIED_TEAM *entry = qualified.get(i);
        if (!entry || !entry->team || ++seen <= entry_count)
            continue;
        left_out.append_text(left_out.get_length() > 0 ? ", " : " ");
        left_out.append_text(entry->team->get_name().get_text());
    }
    if (left_out.get_length() > 0) {
        RAW_STRING text("more than 16 qualified teams; left out:");
        text.append_text(left_out.get_text());
        warn(*this, text.get_text());
    }
    // Each group sends two to the knock-out: with fewer than eight its places would wait
    // for ever and the edition would never end.
    if (teams.get_count() < knock_out_teams) {
        RAW_STRING text(
            "only <%number#1> qualified teams, fewer than the 8 of the knock-out; not played this season.");
        text.insert_number(1, teams.get_count());
        warn(*this, text.get_text());
        set_complete(1);
        set_results_pending(1);
        return;
    }
    // list_entrants stops at entry_count, so the pots fit this array. With fewer sides the bytes
    // at the end stay zero.
    uint8_t pot_bytes[entry_count] = {};
    for (int32_t i = 0; i < pots.get_count(); ++i)
        pot_bytes[i] = pots.get(i);
    auto *groups = new (std::nothrow) GROUP_STAGE(group_index, teams, pot_bytes);
    if (!groups || !add_stage(groups, true)) {
        delete groups;
        return;
    }
    // The knock-out begins with eight empty places. The groups' add_insert_into_cup entries name
    // this competition and knock_out_index, which is why the stage is added now and not when the
    // groups end.
    ARRAY<TEAM *, int16_t> places;
    for (int32_t i = 0; i < knock_out_teams; ++i)
        places.add(nullptr);
    auto *cup = new (std::nothrow) CUP_STAGE(knock_out_index, places, nullptr, false);
    if (cup && !add_stage(cup, true))
        delete cup;
}

STAGE_SETTINGS *INTER_QUALIFIED_FINALS::create_stage_settings(int8_t stage_index, int16_t &team_count)
{
    if (stage_index == group_index)
        return make_group_settings(*this, plan.groups, team_count);
    if (stage_index == knock_out_index)
        return create_knock_out_settings(team_count);
    return nullptr;
}

STAGE_SETTINGS *INTER_QUALIFIED_FINALS::create_knock_out_settings(int16_t &team_count)
{
    CUP_SETTINGS *settings = new_knock_out_settings(team_count, knock_out_teams);
    if (!settings)
        return nullptr;
    // The rounds read their match dates from the template, so this has to be the year under which
    // add_round_dates registers the table.
    const uint16_t year = plan.groups.template_year;
    CUP_ROUND round(year, *this, *settings);
    // With a match for third place: quarter-finals, semi-finals, third place, final.
    static const ROUND_PLAN with_third[] = {
        {quarter_finals, 8, 4, CUP_ROUND::following_round, CUP_ROUND::no_round, {0, 3, 0}, {4, -1, -1}},
        {semi_finals, 4, 2, 3, 2, {0, 1, 0}, {2, 3, 2}},
        {third_place, 2, 1, CUP_ROUND::no_round, CUP_ROUND::no_round, {2, -1, -1}, {3, -1, -1}},
        {final_round, 2, 1, CUP_ROUND::no_round, CUP_ROUND::no_round, {0, -1, -1}, {1, -1, -1}},
    };
    // Semi-final losers have no further round here and share band 2. In the longer list they go on
    // to round 2, the match for third place, and the winners skip over it to round 3.
    static const ROUND_PLAN without_third[] = {
        {quarter_finals, 8, 4, CUP_ROUND::following_round, CUP_ROUND::no_round, {0, 2, 0}, {3, -1, -1}},
        {semi_finals, 4, 2, CUP_ROUND::following_round, CUP_ROUND::no_round, {0, 1, 0}, {2, -1, -1}},
        {final_round, 2, 1, CUP_ROUND::no_round, CUP_ROUND::no_round, {0, -1, -1}, {1, -1, -1}},
    };
    const ROUND_PLAN *rounds = plan.third_place_match ? with_third : without_third;
    const int32_t round_count = plan.third_place_match ? 4 : 3;
    for (int32_t r = 0; r < round_count; ++r) {
        const ROUND_PLAN &p = rounds[r];
        start_round(round, p, r == 0, cup_draw_flags::fixed, plan.fixture_flags);
        round.set_draw_date(1200, 1, january, year, friday);
        switch (p.name) {
        case quarter_finals:
            // The four quarter-finals are parts 0 to 3 of the template: the first part is the base
            // and the other three are set as offsets from it.
            round.add_offset_dates_from_template(quarter_finals, 0, {1, 2, 3});
            // A1, B2, A2, B1, C1, D2, C2, D1: group g's winner is position 0 of its stage
            // name, the runner-up position 1.
            for (int16_t slot = 0; slot < knock_out_teams; ++slot) {
                // Slot 5 is pair 1, within 1: group 2 * 1 + 1 = 3 and position 1, the runner-up of
                // the fourth group, D2. Slot 6 is within 2, which gives group 2 and position 1, so
                // C2.
                const int32_t pair = slot / 4;
                const int32_t within = slot % 4;
                const int32_t group = 2 * pair + (within == 1 || within == 3 ? 1 : 0);
                const uint8_t position = within == 1 || within == 2 ? 1 : 0;
                round.add_team_league_link(slot, first_group + group, position);
            }
            break;
        case semi_finals:
            round.add_offset_dates_from_template(semi_finals, 0, {1});
            // Crossing the halves keeps sides from one group apart until the last day: A1 plays in
            // quarter-final 0 and A2 in quarter-final 1, which lead to different semi-finals.
            // Joining ties 0 and 1 here would let them meet again in a semi-final.
            round.add_tie_mapping(0, 0, 3);
            round.add_tie_mapping(1, 1, 2);
            break;
        case final_round:
            round.set_match_dates_from_template(final_round, -1, -1, -1);
            round.add_tie_mapping(0, 0, 1);
            break;
        default:
            round.set_match_dates_from_template(p.name, -1, -1, -1);
            break;
        }
        finish_round(round, p);
    }
    return settings;
}

// Only the history needs attention here, since the knock-out has been in place from the start.
// record_winners itself ignores the end of the group stage.
void INTER_QUALIFIED_FINALS::on_stage_finished(STAGE *stage)
{
    record_winners(*this, stage);
}

void INTER_QUALIFIED_FINALS::add_round_dates()
{
    national_tournaments::add_round_templates(*this, plan.groups.template_year, plan.dates, plan.date_count);
}

bool INTER_QUALIFIED_FINALS::get_position_description(uint8_t position,
                                                      STAGE_POSITION_DESCRIPTION *description, int16_t *count)
{
    // The first number of each band is how many sides it covers, and both tables add up to
    // sixteen. Third and fourth place have a band each here, as a match decides between them.
    static const STAGE_POSITION_DESCRIPTION bands[] = {
        {1, final_round, 0, 0},    {1, final_round, 1, 0}, {1, semi_finals, 1, 0}, {1, semi_finals, 1, 0},
        {4, quarter_finals, 1, 0}, {4, group_stage, 9, 0}, {4, group_stage, 9, 0},
    };
    // Without a match for third place both semi-finals' losers share one band, and every
    // later band is one nearer the top: the rounds' and the groups' fates name them so.
    static const STAGE_POSITION_DESCRIPTION without_third_place[] = {
        {1, final_round, 0, 0},    {1, final_round, 1, 0}, {2, semi_finals, 1, 0},
        {4, quarter_finals, 1, 0}, {4, group_stage, 9, 0}, {4, group_stage, 9, 0},
    };
    if (!plan.third_place_match)
        return describe(without_third_place, static_cast<uint8_t>(std::size(without_third_place)), position,
                        description, count);
    return describe(bands, static_cast<uint8_t>(std::size(bands)), position, description, count);
}

INTER_AFRICA_NATIONS_CUP::INTER_AFRICA_NATIONS_CUP() : INTER_QUALIFIED_FINALS(africa_plan()) {}

// Hosts go in before the holders, whose rule depends on who the hosts are. Neither is entered as
// an ordinary qualifier in list_entrants' sense unless its kind says so, which decides the pot.
void INTER_AFRICA_NATIONS_CUP::on_host_chosen()
{
    national_tournaments::enter_hosts(*this, false);
    national_tournaments::enter_holders(*this, national_tournaments::HOLDERS::winners_unless_host);
}

bool INTER_AFRICA_NATIONS_CUP::is_held_this_season() const
{
    return national_tournaments::held_after_2002(get_season_year());
}

INTER_EURO_CHAMP::INTER_EURO_CHAMP() : INTER_QUALIFIED_FINALS(euro_plan()) {}

// Only hosts are entered here; unlike the African and Asian cups, this one gives the holders no
// place of their own.
void INTER_EURO_CHAMP::on_host_chosen()
{
    national_tournaments::enter_hosts(*this, true);
}

INTER_ASIA_NATIONS_CUP::INTER_ASIA_NATIONS_CUP() : INTER_QUALIFIED_FINALS(asia_plan()) {}

void INTER_ASIA_NATIONS_CUP::on_host_chosen()
{
    national_tournaments::enter_hosts(*this, false);
    national_tournaments::enter_holders(*this, national_tournaments::HOLDERS::winners_or_runners_up);
}
