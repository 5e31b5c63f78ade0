/*
 * Runs a championship of eight sides from draw to history. create_first_stages stores the host
 * choice and adds two groups of four as stage 0; when that stage finishes, on_stage_finished has
 * build_knock_out make stage 1 from the top two of each group, and the same method passes finished
 * stages to record_winners. The settings for both stages come from create_stage_settings and share
 * one template year with the dates that add_round_dates registers. The semi_finals key and the
 * position bands tie the group tables to the knock-out, so they have to change together.
 */
#include "rules/inter_oceania.h"

#include "competitions/cup_round.h"
#include "competitions/cup_settings.h"
#include "competitions/cup_stage.h"
#include "competitions/fixture.h"
#include "competitions/group_stage.h"
#include "competitions/host_comp_choice.h"
#include "competitions/stadium_manager.h"
#include "database/clubs/nation.h"
#include "database/clubs/team.h"
#include "database/database.h"
#include "database/find_nation.h"

#include <iterator>
#include <new>

namespace {

using namespace inter_finals;

// Months count from zero and weekdays from Sunday as 1, so june is 5 and friday is 6.
constexpr uint8_t february = 1;
constexpr uint8_t may = 4;
constexpr uint8_t june = 5;
constexpr uint8_t september = 8;
constexpr uint8_t october = 9;
constexpr int8_t sunday = 1;
constexpr int8_t monday = 2;
constexpr int8_t wednesday = 4;
constexpr int8_t friday = 6;
constexpr uint16_t template_year = 2000;
constexpr int32_t cycle_length = 4;
constexpr uint8_t fallback_venue = venue_codes::national_ground;

const TOURNAMENT_IDENTITY oceania_identity = {
    inter_comp_ids::oceania_nations_cup,
    comp_types::continental_finals,
    2,
    2002,
    may,
    0,
    october,
    0,
    2,
    february,
    0,
    2,
};

// The hosts' sides, then the nations the first three are drawn from, then those of the
// other three.
const int32_t first_nations[] = {
    INTER_OCE_NATIONS_CUP::australia, INTER_OCE_NATIONS_CUP::new_zealand, 1437, 129532, 1439, 1440, 1443};
const int32_t second_nations[] = {129504, 1436, 1444, 1441, 1442};
constexpr int32_t hosts_count = 2;
constexpr int32_t drawn_per_list = 3;

// The tables hold bands of get_position_description: a side in the top two stands in band 0 and
// can still end in band 3, fourth place, while third and fourth in a group are settled at 4 and 5.
// The semi_finals key has to equal the one on_stage_finished gives build_knock_out.
const GROUP_PLAN groups_plan = {
    2,           4,     draw_kinds::pots, {0, 0, 4, 5}, {0, 0, 4, 5}, {3, 3, 4, 5},
    semi_finals, false, template_year,    false,        nullptr,
};

// One cycle's dates: the three match days, group A's two kick-offs and group B's, the
// semi-finals' day, and the day of the match for third place and the final.
struct CYCLE_DATES
{
    int16_t first_year;
    int8_t days[3];
    int8_t weekdays[3];
    uint8_t month;
    int8_t semi_day;
    int8_t semi_weekday;
    uint8_t semi_month;
    int8_t final_day;
    int8_t final_weekday;
    uint8_t final_month;
};

// Days and weekdays are those of the template year 2000, not of the cycle's first year: 19 June
// 2000 was a Monday and 22 September 2000 a Friday.
const CYCLE_DATES cycles[] = {
    {2004, {19, 21, 23}, {monday, wednesday, friday}, june, 25, sunday, june, 28, wednesday, june},
    {2002, {22, 25, 27}, {friday, monday, wednesday}, september, 29, friday, september, 1, sunday, october},
};

} // namespace

INTER_OCE_NATIONS_CUP::INTER_OCE_NATIONS_CUP() : NATIONAL_TOURNAMENT(oceania_identity) {}

int32_t INTER_OCE_NATIONS_CUP::host_of(uint16_t edition_year)
{
    // 2002 and 2006 give remainder 0 and go to Australia; 2004 gives 2 and goes to New Zealand.
    return (edition_year - 2002) % 4 == 0 ? australia : new_zealand;
}

bool INTER_OCE_NATIONS_CUP::is_held_this_season() const
{
    return national_tournaments::held_after_2003(get_season_year());
}

void INTER_OCE_NATIONS_CUP::list_entrants(ARRAY<TEAM *, int16_t> &teams, ARRAY<uint8_t, int16_t> &pots)
{
    select_fixed_nations(*this, teams, first_nations, hosts_count);
    // Counted after the selection, because select_fixed_nations leaves out a nation without sides:
    // with one host missing, just the first entry gets pot 1. The count covers the whole list, so
    // teams has to be empty on entry.
    const int32_t hosts = teams.get_count();
    draw_from_nations(*this, teams, first_nations + hosts_count,
                      static_cast<int32_t>(std::size(first_nations)) - hosts_count, drawn_per_list);
    draw_from_nations(*this, teams, second_nations, static_cast<int32_t>(std::size(second_nations)),
                      drawn_per_list);
    // The two hosts' sides are drawn into different groups.
    for (int32_t i = 0; i < teams.get_count(); ++i)
        pots.add(i < hosts ? 1 : 2);
}

void INTER_OCE_NATIONS_CUP::create_first_stages(bool)
{
    HOST_COMP_CHOICE choice;
    choice.set(host_of(get_season_year()), -1);
    set_host_choice(choice);
    ARRAY<TEAM *, int16_t> teams;
    ARRAY<uint8_t, int16_t> pots;
    list_entrants(teams, pots);
    // Two hosts and twice three drawn nations fill the eight bytes; with fewer entrants the tail
    // stays zero.
    uint8_t pot_bytes[8] = {};
    for (int32_t i = 0; i < pots.get_count() && i < 8; ++i)
        pot_bytes[i] = pots.get(i);
    auto *groups = new (std::nothrow) GROUP_STAGE(group_index, teams, pot_bytes);
    // A stage that add_stage refuses still belongs to this method and is deleted here.
    if (groups && !add_stage(groups, true))
        delete groups;
}

STAGE_SETTINGS *INTER_OCE_NATIONS_CUP::create_stage_settings(int8_t stage_index, int16_t &team_count)
{
    if (stage_index == group_index)
        return make_group_settings(*this, groups_plan, team_count);
    if (stage_index == knock_out_index)
        return create_knock_out_settings(team_count);
    return nullptr;
}

STAGE_SETTINGS *INTER_OCE_NATIONS_CUP::create_knock_out_settings(int16_t &team_count)
{
    return make_last_four_knock_out(*this, template_year, team_count);
}

void INTER_OCE_NATIONS_CUP::on_stage_finished(STAGE *stage)
{
    // Comes before the group stage check, so that a finished knock-out is recorded whatever stands
    // at index 0.
    record_winners(*this, stage);
    if (!dynamic_cast<GROUP_STAGE *>(get_stage(group_index)))
        return;
    // Entries 1 and 3 exchanged: A1 against B2, B1 against A2.
    static const int8_t order[] = {0, 3, 2, 1};
    build_knock_out(*this, stage, semi_finals, order, static_cast<int32_t>(std::size(order)));
}

void INTER_OCE_NATIONS_CUP::add_round_dates()
{
    set_fixture_template_year(template_year);
    const uint8_t venue = venue_codes::competition_choice;
    for (const CYCLE_DATES &cycle : cycles) {
        const auto add = [&](int16_t hhmm, int8_t weekday, int8_t day, uint8_t month, int32_t round,
                             int32_t part) {
            add_round_date_with_cycle(cycle.first_year, cycle_length, hhmm, weekday, day, month,
                                      template_year, round, part, venue);
        };
        // Day d holds parts 2d and 2d + 1 of each group, so the third day has parts 4 and 5. The
        // kick-offs at 12:00, 15:00, 17:00 and 19:30 keep four matches a day apart when they share
        // one ground.
        for (int32_t d = 0; d < 3; ++d) {
            add(1500, cycle.weekdays[d], cycle.days[d], cycle.month, first_group, 2 * d);
            add(1700, cycle.weekdays[d], cycle.days[d], cycle.month, first_group, 2 * d + 1);
            add(1200, cycle.weekdays[d], cycle.days[d], cycle.month, first_group + 1, 2 * d);
            add(1930, cycle.weekdays[d], cycle.days[d], cycle.month, first_group + 1, 2 * d + 1);
        }
        add(1500, cycle.semi_weekday, cycle.semi_day, cycle.semi_month, semi_finals, 0);
        add(1930, cycle.semi_weekday, cycle.semi_day, cycle.semi_month, semi_finals, 1);
        add(1500, cycle.final_weekday, cycle.final_day, cycle.final_month, third_place, -1);
        add(1930, cycle.final_weekday, cycle.final_day, cycle.final_month, final_round, -1);
    }
}

bool INTER_OCE_NATIONS_CUP::choose_venue(FIXTURE *fixture, uint8_t &venue_code)
{
    // With no choice stored, or one without a host, Australia's ground is looked up; another host
    // leaves ground null and ends in the fallback. venue_code is written just on that path.
    const HOST_COMP_CHOICE *choice = get_host_choice(false);
    STADIUM *ground = !choice || !choice->host || choice->host->get_unique_id() == australia
                          ? find_stadium_by_id(shared_ground)
                          : nullptr;
    // Never a fixture without a ground: the venue chooser resolves the fallback.
    if (!fixture || !ground) {
        venue_code = fallback_venue;
        return false;
    }
    fixture->venue = ground;
    return true;
}

bool INTER_OCE_NATIONS_CUP::get_position_description(uint8_t position,
                                                     STAGE_POSITION_DESCRIPTION *description, int16_t *count)
{
    // The index of a band is the number used in the tables of groups_plan, so reordering the bands
    // means changing those tables too.
    static const STAGE_POSITION_DESCRIPTION bands[] = {
        {1, final_round, 0, 0}, {1, final_round, 1, 0}, {1, semi_finals, 1, 0},
        {1, semi_finals, 1, 0}, {2, group_stage, 9, 0}, {2, group_stage, 9, 0},
    };
    return describe(bands, static_cast<uint8_t>(std::size(bands)), position, description, count);
}
