// Africa's zone: a two-legged first round of the weaker nations, groups with the
// strongest who skipped it, and with two African hosts play-offs of the group winners.
// Africa always sends five to the finals, its hosts included.
#include "competitions/cup_round.h"
#include "competitions/cup_settings.h"
#include "competitions/group_stage.h"
#include "competitions/league_settings.h"
#include "competitions/stage_fate_action.h"
#include "foundation/data_stream.h"
#include "rules/wc_zones.h"
#include "rules/wc_zones_shared.h"

#include <iterator>
#include <memory>
#include <new>

using namespace wc_zones;

namespace {

const TOURNAMENT_IDENTITY africa_identity = {
    wc_comp_ids::africa, comp_types::world_qualifying, 4, 2000, april, 0, november, 1, 15, february, 0, 2,
};

constexpr int32_t first_round = 6;
constexpr int32_t groups_name = 7;
constexpr int32_t playoffs = 20;
// The continent's five least-known nations are not entered.
constexpr int32_t left_out = 5;

} // namespace

WC_AFRICA::WC_AFRICA() : WC_ZONE(africa_identity) {}

WC_AFRICA::~WC_AFRICA()
{
    byes.clear(false, true);
}

void WC_AFRICA::create_first_stages(bool)
{
    link_and_count();
    set_stage_count(hosts == 2 ? 3 : 2);
    byes.clear(false, true);
    ARRAY<TEAM *, int16_t> teams;
    list_entrants(teams);
    sort_from_lowest(teams);
    // The five least known are left out, and one more with one African host: a zone that
    // turned its best-known sides away would send its weakest to the finals.
    const int32_t removed = left_out + (hosts == 1 ? 1 : 0);
    for (int32_t i = 0; i < removed && teams.get_count() > 0; ++i)
        teams.remove(0, false, true);
    setup_team_stats(&teams, -1, -1, -1);
    // Those beyond the first round's size skip it, the strongest last.
    const int32_t size = get_first_round_size();
    ARRAY<TEAM *, int16_t> skipping;
    while (teams.get_count() > size) {
        skipping.add(teams.get(teams.get_count() - 1));
        teams.remove(teams.get_count() - 1, false, true);
    }
    for (int32_t i = skipping.get_count() - 1; i >= 0; --i)
        byes.add(skipping.get(i));
    add_cup_stage(*this, 0, teams);
}

STAGE_SETTINGS *WC_AFRICA::create_stage_settings(int8_t stage_index, int16_t &team_count)
{
    if (stage_index == 0) {
        const int16_t size = get_first_round_size();
        CUP_SETTINGS *settings = make_cup(size, team_count);
        if (!settings)
            return nullptr;
        settings->set_stage_name(first_round);
        CUP_ROUND round(template_year, *this, *settings);
        start_two_legged_round(round, first_round, size, size, 25, february, 0, friday);
        round.next_round_winner = CUP_ROUND::no_round;
        // A winner may yet go through (band 0) or out in the groups' last band.
        if (hosts == 2) {
            round.set_fate_codes(cup_sides::winner, 0, 3, 0);
            round.set_fate_codes(cup_sides::loser, 4, -1, -1);
        } else {
            round.set_fate_codes(cup_sides::winner, 0, 4, 0);
            round.set_fate_codes(cup_sides::loser, 5, -1, -1);
        }
        round.add_to_settings();
        settings->add_round_qualification(first_round, cup_sides::winner, NEXT_STAGE_INFO(groups_name));
        return settings;
    }
    if (stage_index == 1) {
        const uint8_t group_count = hosts == 0 ? 5 : hosts == 1 ? 4 : 6;
        const int8_t size = hosts == 0 ? 5 : hosts == 1 ? 6 : 4;
        if (team_count == -1)
            team_count = static_cast<int16_t>(group_count * size);
        auto settings = std::unique_ptr<GROUP_SETTINGS>(make_groups(groups_name, group_count, draw_kinds::list_order));
        if (!settings)
            return nullptr;
        static const uint8_t direct[] = {0, 1, 2, 3, 4, 4};
        static const uint8_t to_playoffs[] = {0, 2, 2, 3, 3, 3};
        static const uint8_t to_playoffs_worst[] = {1, 2, 2, 3, 3, 3};
        for (int32_t g = 0; g < group_count; ++g) {
            LEAGUE_SETTINGS *group =
                hosts == 2 ? make_league({size, 0, 1, {to_playoffs, to_playoffs, to_playoffs_worst}, -1, false, playoffs})
                           : make_league({size, 1, 0, {direct, direct, direct}, -1, true, -1});
            if (!group)
                return nullptr;
            if (size == 4)
                add_template_days(*this, *group, groups_name, 10, {1, 3, 5, 7});
            else
                add_template_days(*this, *group, groups_name, 10, {});
            settings->set_group_settings(g, group);
        }
        return settings.release();
    }
    if (stage_index != 2 || hosts != 2)
        return nullptr;
    CUP_SETTINGS *settings = make_cup(6, team_count);
    if (!settings)
        return nullptr;
    settings->set_stage_name(playoffs);
    CUP_ROUND round(template_year, *this, *settings);
    start_two_legged_round(round, playoffs, 6, 6, 1, june, 1, friday);
    round.next_round_winner = CUP_ROUND::no_round;
    round.set_fate_codes(cup_sides::winner, 0, -1, -1);
    round.set_fate_codes(cup_sides::loser, 1, -1, -1);
    round.add_to_settings();
    settings->add_round_set_league_fate(playoffs, cup_sides::winner, get_unique_id(), 0, 1, qualified_fate);
    settings->add_round_set_league_fate(playoffs, cup_sides::loser, get_unique_id(), 0, 1, 6);
    settings->add_round_comp_qualification(playoffs, cup_sides::winner, finals_id, national_tournaments::edition_entry);
    return settings;
}

void WC_AFRICA::on_stage_finished(STAGE *stage)
{
    if (!stage)
        return;
    const int8_t index = stage->get_index();
    if (index == 0 && get_stage_list_count() == 1) {
        ARRAY<TEAM *, int16_t> teams;
        teams_sent_on(stage, groups_name, teams);
        for (int32_t i = 0; i < byes.get_count(); ++i)
            teams.add(byes.get(i));
        byes.clear(false, true);
        add_group_stage(*this, 1, teams, nullptr);
        return;
    }
    if (index == 1 && hosts == 2 && get_stage_list_count() == 2) {
        ARRAY<TEAM *, int16_t> teams;
        teams_sent_on(stage, playoffs, teams);
        add_cup_stage(*this, 2, teams);
    }
}

void WC_AFRICA::add_round_dates()
{
    static const ZONE_DATE entries[] = {
        {1500, saturday, 8, april, 0, first_round, 3, home_ground},
        {1500, saturday, 22, april, 0, first_round, 4, home_ground},
        {1500, saturday, 17, june, 0, groups_name, 0, home_ground},
        {1500, sunday, 9, july, 0, groups_name, 1, home_ground},
        {1500, saturday, 27, january, 1, groups_name, 2, home_ground},
        {1500, saturday, 24, february, 1, groups_name, 3, home_ground},
        {1500, saturday, 10, march, 1, groups_name, 4, home_ground},
        {1500, saturday, 21, april, 1, groups_name, 5, home_ground},
        {1500, saturday, 5, may, 1, groups_name, 6, home_ground},
        {1500, saturday, 30, june, 1, groups_name, 7, home_ground},
        {1500, saturday, 14, july, 1, groups_name, 8, home_ground},
        {1930, wednesday, 18, july, 1, groups_name, 9, home_ground},
        {1500, saturday, 20, october, 1, playoffs, 3, home_ground},
        {1500, saturday, 3, november, 1, playoffs, 4, home_ground},
    };
    add_templates(*this, entries, static_cast<int32_t>(std::size(entries)));
}

bool WC_AFRICA::save_extra(DATA_STREAM &stream) const
{
    return stream.write_char(hosts) && save_team_list(byes, stream);
}

bool WC_AFRICA::load_extra(DATA_STREAM &stream)
{
    return load_byte(hosts, stream, "WC_AFRICA", "its host count") &&
           load_team_list(byes, stream, "WC_AFRICA", "its bye list");
}

const STAGE_POSITION_DESCRIPTION *WC_AFRICA::get_bands(int32_t &count)
{
    static const STAGE_POSITION_DESCRIPTION no_host[] = {
        {5, groups_name, went_through, 0}, {5, groups_name, went_out, 0}, {5, groups_name, went_out, 0},
        {5, groups_name, went_out, 0},     {5, groups_name, went_out, 0}, {25, first_round, went_out, 0},
    };
    static const STAGE_POSITION_DESCRIPTION one_host[] = {
        {4, groups_name, went_through, 0}, {4, groups_name, went_out, 0}, {4, groups_name, went_out, 0},
        {4, groups_name, went_out, 0},     {8, groups_name, went_out, 0}, {24, first_round, went_out, 0},
    };
    static const STAGE_POSITION_DESCRIPTION two_hosts[] = {
        {3, playoffs, went_through, 0},   {3, playoffs, losers, 0},          {12, groups_name, went_out, 0},
        {6, groups_name, went_out, 0},    {24, first_round, went_out, 0},
    };
    if (hosts == 2) {
        count = static_cast<int32_t>(std::size(two_hosts));
        return two_hosts;
    }
    count = static_cast<int32_t>(std::size(no_host));
    return hosts == 1 ? one_host : no_host;
}
