// North and Central America's zone. Its nations are split by region: list A (the
// Caribbean regions) opens with a three-round knock-out, list B with two small groups;
// play-offs, semi-final groups and a final round of six follow, and the final round's
// next team meets Asia's in the inter-zone play-off.
#include "competitions/cup_round.h"
#include "competitions/cup_settings.h"
#include "competitions/find_comp.h"
#include "competitions/group_stage.h"
#include "competitions/league_date_builder.h"
#include "competitions/league_settings.h"
#include "competitions/stage_fate_action.h"
#include "database/clubs/nation.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "foundation/data_stream.h"
#include "rules/wc_zones.h"
#include "rules/wc_zones_shared.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <new>

using namespace wc_zones;

namespace {

// Runs one qualifying zone as a chain of five stages, each built once the stages that feed it have
// finished. The entrants are split into two lists; part of each list opens a knock-out and a pair
// of small groups side by side, and the teams left over wait in the lists to join later stages.
// Each stage's settings name the keys its teams are sent on under, and the end of a stage reads
// those keys to fill the next. Two host counts shrink the early stages and the final round's
// places, so they are set before a stage is built. The final round's end hands control to Asia's
// zone.
const TOURNAMENT_IDENTITY concacaf_identity = {
    wc_comp_ids::concacaf, comp_types::world_qualifying, 4, 2000, february, 0, november, 1, 15, january, 0, 5,
};

constexpr int32_t knock_out = 64;
constexpr int32_t first_groups = 65;
constexpr int32_t playoffs = 42;
constexpr int32_t semi_final_groups = 18;
constexpr int32_t final_round = 20;
constexpr int32_t round_1 = 6;
constexpr int32_t round_2 = 7;
constexpr int32_t round_3 = 8;
// The keys of the teams that go on.
constexpr int32_t to_semi_finals = 18;
// Two stages send teams on under this key, the third knock-out round with its losers and the small
// groups with their runners-up. teams_sent_on is asked for it once for each of them.
constexpr int32_t to_playoffs = 42;
constexpr int32_t to_final_round = 20;
constexpr int32_t to_inter_zone = 21;
constexpr int8_t final_round_index = 4;

// Without hosts, 35 teams fill the zone: 24 in the knock-out, 6 in the small groups, 1 that enters
// at the play-offs and 4 that enter at the semi-final groups.
constexpr int32_t most_entrants = 35;
const int32_t never_entered[] = {917496, 917498, 917502, 917506, 917508, 918748};

// The regions of list A; every other nation, one without a region too, is list B's.
constexpr int32_t caribbean = 3;
constexpr int32_t lesser_antilles = 12;
constexpr int32_t central_america = 9;
constexpr int32_t north_america = 4;

// A missing team, nation or region ends as id -1, which matches neither region, so the answer is
// list B. The host counts in create_first_stages follow the same split and must change with it.
bool in_list_a(const TEAM *team)
{
    const NATION *nation = team ? team->get_nation() : nullptr;
    const REGION *region = nation ? nation->get_region() : nullptr;
    const int32_t id = region ? region->get_unique_id() : -1;
    return id == caribbean || id == lesser_antilles;
}

// The first n of the list, taken out of it.
void take_front(ARRAY<TEAM *, int16_t> &list, int32_t n, ARRAY<TEAM *, int16_t> &into)
{
    // A list shorter than n gives what it has and raises no error, so a caller can't count on
    // getting n teams. Both lists keep their order.
    for (int32_t i = 0; i < n && list.get_count() > 0; ++i) {
        into.add(list.get(0));
        list.remove(0, false, true);
    }
}

// The source keeps its teams, unlike with take_front, so a caller that is done with it has to
// clear it.
void append(ARRAY<TEAM *, int16_t> &into, const ARRAY<TEAM *, int16_t> &from)
{
    for (int32_t i = 0; i < from.get_count(); ++i)
        into.add(from.get(i));
}

} // namespace

WC_CONCACAF::WC_CONCACAF() : WC_ZONE(concacaf_identity) {}

WC_CONCACAF::~WC_CONCACAF()
{
    list_a.clear(false, true);
    list_b.clear(false, true);
}

void WC_CONCACAF::create_first_stages(bool)
{
    link_and_count();
    // A host without a region passes the test of every region; counted under both lists it
    // would take four places of two, so it counts once, with list B, where such a nation
    // plays.
    const int32_t anywhere = count_hosts(-1);
    const int32_t in_a = count_hosts(lesser_antilles) + count_hosts(caribbean);
    const int32_t in_b = count_hosts(central_america) + count_hosts(north_america);
    // Such a host is counted four times by the regions' tests, any other once.
    const int32_t without_region = std::max(0, in_a + in_b - anywhere) / 3;
    // Each host without a region is in in_a twice, once for each of the two tests, and both are
    // taken off. With one such host and one from region 12, anywhere is 2, in_a is 3 and in_b is
    // 2: (5 - 2) / 3 gives one without a region, hosts is 3 - 2 = 1, and hosts_b is 2 - 1 = 1.
    hosts = static_cast<uint8_t>(std::clamp(in_a - 2 * without_region, 0, 2));
    // The rest of the hosts, including one from a region outside the four, count with list B, as
    // in_list_a places teams.
    hosts_b = static_cast<uint8_t>(std::clamp(anywhere - hosts, 0, 2));
    list_a.clear(false, true);
    list_b.clear(false, true);
    ARRAY<TEAM *, int16_t> all;
    list_entrants(all);
    int32_t taken = 0;
    for (int32_t i = 0; i < all.get_count() && taken < most_entrants; ++i) {
        TEAM *team = all.get(i);
        const NATION *nation = team->get_nation();
        const int32_t id = nation ? nation->get_unique_id() : -1;
        // The test comes before the count, so a nation named here uses up none of the 35 places. A
        // team without a nation has id -1, which is not in the table, and stays in.
        if (std::find(std::begin(never_entered), std::end(never_entered), id) != std::end(never_entered))
            continue;
        (in_list_a(team) ? list_a : list_b).add(team);
        ++taken;
    }
    // The order decides who starts early: take_front fills the first stages from the low end, and
    // the higher teams stay in the lists for the later stages.
    sort_from_lowest(list_a);
    sort_from_lowest(list_b);
    setup_team_stats(&list_a, -1, -1, -1);
    setup_team_stats(&list_b, -1, -1, -1);
    // Each stage takes the teams there are: a short list leaves no empty place.
    ARRAY<TEAM *, int16_t> cup;
    take_front(list_a, 24 - hosts, cup);
    ARRAY<TEAM *, int16_t> groups;
    // What stays in the lists after this is live state: try_build_playoffs takes the front of list
    // B, and the end of the play-offs moves all the others into the semi-final groups.
    take_front(list_b, 6 - hosts_b, groups);
    // Later code finds the knock-out as stage 0 and the groups as stage 1, so these two calls must
    // keep their order.
    add_cup_stage(*this, 0, cup);
    add_group_stage(*this, 1, groups, nullptr);
}

STAGE_SETTINGS *WC_CONCACAF::create_stage_settings(int8_t stage_index, int16_t &team_count)
{
    switch (stage_index) {
    case 0: {
        // Each host takes one tie out of the first round and lets one team in at the second. With
        // one host, 22 teams play 11 ties, and the 11 winners and 1 new entrant make the 12 of
        // round two: 23 teams in all, which is 24 - hosts.
        const int16_t first_ties = static_cast<int16_t>(12 - hosts);
        CUP_SETTINGS *settings = make_cup(static_cast<int16_t>(24 - hosts), team_count);
        if (!settings)
            return nullptr;
        settings->set_stage_name(knock_out);
        CUP_ROUND round(template_year, *this, *settings);
        const struct
        {
            int32_t name;
            int16_t teams, ties, new_entrants;
            int32_t winner_worst, loser;
        } rounds[] = {
            {round_1, static_cast<int16_t>(2 * first_ties), first_ties, static_cast<int16_t>(2 * first_ties), 9, 10},
            {round_2, 12, 6, hosts, 8, 9},
            {round_3, 6, 3, 0, 7, 8},
        };
        // The same round object is filled again on each pass, so whatever differs between the
        // rounds is set inside the loop. A winner's worst band is the one it would get by losing
        // at its next step: 9 after round one, since that is where round two's losers stand.
        for (const auto &r : rounds) {
            start_two_legged_round(round, r.name, r.teams, r.new_entrants, 1, february, 0, friday);
            round.days_between_legs = 14;
            round.second_leg_kick_off = 1500;
            if (r.name == round_1) {
                round.set_match_date(1500, 4, march, template_year, saturday, false);
            } else {
                // The round before is found as name - 1, which holds only while the three round
                // names stay consecutive numbers.
                round.set_draw_date_after_round(1200, r.name - 1, 1);
                round.set_match_date(1500, r.name == round_2 ? 2 : 7, r.name == round_2 ? april : may,
                                     template_year, r.name == round_2 ? saturday : sunday, false);
            }
            round.next_round_winner = r.name == round_3 ? CUP_ROUND::no_round : CUP_ROUND::following_round;
            round.set_fate_codes(cup_sides::winner, 0, r.winner_worst, 0);
            round.set_fate_codes(cup_sides::loser, r.loser, -1, -1);
            round.add_to_settings();
        }
        settings->add_round_qualification(round_3, cup_sides::winner, NEXT_STAGE_INFO(to_semi_finals));
        // A third-round loser is not out yet: the three losers get a second chance in the
        // play-offs, while the three winners pass over them.
        settings->add_round_qualification(round_3, cup_sides::loser, NEXT_STAGE_INFO(to_playoffs));
        return settings;
    }
    case 1: {
        if (team_count == -1)
            team_count = static_cast<int16_t>(6 - hosts_b);
        // The holder frees the settings if a group's league can't be made; release() gives them to
        // the caller only when both groups are in place.
        auto settings = std::unique_ptr<GROUP_SETTINGS>(make_groups(first_groups, 2, draw_kinds::list_order));
        if (!settings)
            return nullptr;
        static const uint8_t current[] = {0, 1, 8};
        static const uint8_t best[] = {0, 0, 8};
        static const uint8_t worst[] = {7, 7, 8};
        for (int32_t g = 0; g < 2; ++g) {
            // The sizes add up to 6 - hosts_b: 3 and 3 without a host, 3 and 2 with one, 2 and 2
            // with two. The second group is the first to shrink.
            const int8_t size = g == 0 ? (hosts_b < 2 ? 3 : 2) : (hosts_b < 1 ? 3 : 2);
            LEAGUE_SETTINGS *group =
                make_league({size, 1, 1, {current, best, worst}, to_semi_finals, false, to_playoffs});
            if (!group)
                return nullptr;
            LEAGUE_DATE_BUILDER builder(template_year, *this, *group);
            builder.add_fixed_date(5, march, template_year, 1500, sunday, home_ground);
            builder.add_fixed_date(19, march, template_year, 1500, sunday, home_ground);
            // Two teams meeting home and away need two dates. With three, one rests on each date,
            // so the same double round takes six.
            if (size == 3) {
                builder.add_fixed_date(2, april, template_year, 1500, sunday, home_ground);
                builder.add_fixed_date(16, april, template_year, 1500, sunday, home_ground);
                builder.add_fixed_date(7, may, template_year, 1500, sunday, home_ground);
                builder.add_fixed_date(19, may, template_year, 1500, sunday, home_ground);
            }
            settings->set_group_settings(g, group);
        }
        return settings.release();
    }
    case 2: {
        // The six are three third-round losers, two group runners-up and one team from list B.
        CUP_SETTINGS *settings = make_cup(6, team_count);
        if (!settings)
            return nullptr;
        settings->set_stage_name(playoffs);
        CUP_ROUND round(template_year, *this, *settings);
        start_two_legged_round(round, playoffs, 6, 6, 20, may, 0, monday);
        round.days_between_legs = 14;
        round.second_leg_kick_off = 1500;
        round.set_match_date(1500, 3, june, template_year, saturday, false);
        round.next_round_winner = CUP_ROUND::no_round;
        round.set_fate_codes(cup_sides::winner, 0, 7, 0);
        round.set_fate_codes(cup_sides::loser, 8, -1, -1);
        round.add_to_settings();
        settings->add_round_qualification(playoffs, cup_sides::winner, NEXT_STAGE_INFO(to_semi_finals));
        return settings;
    }
    case 3: {
        // Twelve is the sum of three third-round winners, two group winners, three play-off
        // winners and the four teams still waiting in the lists.
        if (team_count == -1)
            team_count = 12;
        auto settings =
            std::unique_ptr<GROUP_SETTINGS>(make_groups(semi_final_groups, 3, draw_kinds::list_order));
        if (!settings)
            return nullptr;
        // The values are indexes into get_bands: 0 to 5 are the final round's places, 6 and 7 the
        // thirds and fourths here. A side in the top two can therefore still end as low as 5, last
        // of the final round.
        static const uint8_t current[] = {0, 0, 6, 7};
        static const uint8_t worst[] = {5, 5, 6, 7};
        for (int32_t g = 0; g < 3; ++g) {
            LEAGUE_SETTINGS *group = make_league({4, 2, 0, {current, current, worst}, to_final_round, false, -1});
            if (!group)
                return nullptr;
            add_template_days(*this, *group, semi_final_groups, 6, {});
            settings->set_group_settings(g, group);
        }
        return settings.release();
    }
    case final_round_index: {
        if (team_count == -1)
            team_count = 6;
        // Place and band are the same number in the last table, so one array serves as the
        // current, best and worst band.
        static const uint8_t order[] = {0, 1, 2, 3, 4, 5};
        // Each host, from either list, takes one of the three direct places; the next team down
        // goes to the inter-zone play-off. With one host the first two go through and the third
        // plays on.
        const uint8_t places = static_cast<uint8_t>(std::max(0, 3 - hosts - hosts_b));
        LEAGUE_SETTINGS *league =
            make_league({6, places, 1, {order, order, order}, -1, true, to_inter_zone});
        if (!league)
            return nullptr;
        league->set_stage_name(final_round);
        add_template_days(*this, *league, final_round, 10, {});
        return league;
    }
    default:
        return nullptr;
    }
}

void WC_CONCACAF::on_stage_finished(STAGE *stage)
{
    if (!stage)
        return;
    switch (stage->get_index()) {
    case 0:
    case 1:
        // The two opening stages run side by side and either may end last, so both ends ask. The
        // earlier call finds the other stage unfinished and does nothing.
        try_build_playoffs();
        return;
    case 2: {
        // The count shows that the play-offs are the newest stage, so a repeated call can't build
        // the semi-final groups twice.
        if (get_stage_list_count() != 3)
            return;
        ARRAY<TEAM *, int16_t> teams;
        // All three earlier stages send teams here under the same key, so the two opening stages
        // are asked again now, long after they ended.
        for (int8_t index = 0; index < 3; ++index)
            teams_sent_on(get_stage(index), to_semi_finals, teams);
        append(teams, list_b);
        append(teams, list_a);
        list_a.clear(false, true);
        list_b.clear(false, true);
        add_group_stage(*this, 3, teams, nullptr);
        return;
    }
    case 3: {
        if (get_stage_list_count() != 4)
            return;
        ARRAY<TEAM *, int16_t> teams;
        teams_sent_on(stage, to_final_round, teams);
        add_league_stage(*this, final_round_index, teams);
        return;
    }
    case final_round_index:
        // Asia's zone makes the same call when its single match ends, so the inter-zone play-off
        // is built by whichever zone finishes later. If Asia isn't played, the cast gives null and
        // nothing follows.
        if (auto *asia = dynamic_cast<WC_ASIA *>(find_comp_by_id(wc_comp_ids::asia)))
            asia->try_build_inter_zone_playoff();
        return;
    default:
        return;
    }
}

void WC_CONCACAF::try_build_playoffs()
{
    // This test and the one on both states must come before take_front, which removes a team from
    // list B: a call that came too early would otherwise lose that team.
    if (get_stage_list_count() != 2)
        return;
    STAGE *cup = get_stage(0);
    STAGE *groups = get_stage(1);
    if (!cup || !groups || cup->get_state(false) != 2 || groups->get_state(false) != 2)
        return;
    ARRAY<TEAM *, int16_t> teams;
    // The first team left in list B when there is one.
    take_front(list_b, 1, teams);
    teams_sent_on(cup, to_playoffs, teams);
    teams_sent_on(groups, to_playoffs, teams);
    add_cup_stage(*this, 2, teams);
}

bool WC_CONCACAF::is_final_round_over() const
{
    // A stage shown here on behalf of another zone is virtual and does not count as this zone's
    // own final round.
    STAGE *round = get_stage_list_count() > final_round_index ? get_stage(final_round_index) : nullptr;
    return round && !round->is_virtual() && round->get_state(false) == 2;
}

TEAM *WC_CONCACAF::get_playoff_team() const
{
    if (!is_final_round_over())
        return nullptr;
    ARRAY<TEAM *, int16_t> teams;
    teams_sent_on(get_stage(final_round_index), to_inter_zone, teams);
    // The answer is null unless exactly one team holds the key, and Asia's zone then drops the
    // inter-zone play-off.
    return teams.get_count() == 1 ? teams.get(0) : nullptr;
}

void WC_CONCACAF::add_round_dates()
{
    // The opening stages and the play-offs get their dates in create_stage_settings; these rows
    // serve the two stages that call add_template_days, with six and ten rounds. The 0 or 1 after
    // the month is the year within the edition.
    static const ZONE_DATE entries[] = {
        {1930, wednesday, 12, july, 0, semi_final_groups, 0, home_ground},
        {1930, wednesday, 26, july, 0, semi_final_groups, 1, home_ground},
        {1930, wednesday, 16, august, 0, semi_final_groups, 2, home_ground},
        {1500, saturday, 2, september, 0, semi_final_groups, 3, home_ground},
        {1930, wednesday, 11, october, 0, semi_final_groups, 4, home_ground},
        {1930, wednesday, 15, november, 0, semi_final_groups, 5, home_ground},
        {1500, sunday, 4, march, 1, final_round, 0, home_ground},
        {1500, sunday, 18, march, 1, final_round, 1, home_ground},
        {1500, sunday, 25, march, 1, final_round, 2, home_ground},
        {1500, sunday, 22, april, 1, final_round, 3, home_ground},
        {1500, sunday, 1, july, 1, final_round, 4, home_ground},
        {1500, sunday, 19, august, 1, final_round, 5, home_ground},
        {1930, wednesday, 12, september, 1, final_round, 6, home_ground},
        {1930, wednesday, 3, october, 1, final_round, 7, home_ground},
        {1500, sunday, 4, november, 1, final_round, 8, home_ground},
        {1500, sunday, 11, november, 1, final_round, 9, home_ground},
    };
    add_templates(*this, entries, static_cast<int32_t>(std::size(entries)));
}

bool WC_CONCACAF::save_extra(DATA_STREAM &stream) const
{
    // load_extra reads the four parts in this same order. The lists are saved because teams may
    // still be waiting in them for a later stage.
    return stream.write_char(hosts) && stream.write_char(hosts_b) && save_team_list(list_a, stream) &&
           save_team_list(list_b, stream);
}

bool WC_CONCACAF::load_extra(DATA_STREAM &stream)
{
    return load_byte(hosts, stream, "WC_CONCACAF", "its hosts in regions 12 and 3") &&
           load_byte(hosts_b, stream, "WC_CONCACAF", "its hosts in regions 9 and 4") &&
           load_team_list(list_a, stream, "WC_CONCACAF", "its list A") &&
           load_team_list(list_b, stream, "WC_CONCACAF", "its list B");
}

const STAGE_POSITION_DESCRIPTION *WC_CONCACAF::get_bands(int32_t &count)
{
    const int32_t places = std::max(0, 3 - hosts - hosts_b);
    // The positions in this array are the band numbers that the stages' fates use, so an entry
    // can't move without changing those codes. The array is a member filled anew on each call, and
    // an earlier pointer sees the new values.
    for (int32_t i = 0; i < 6; ++i)
        bands_now[i] = {1, final_round, static_cast<uint8_t>(i < places ? went_through : losers), 0};
    bands_now[6] = {3, semi_final_groups, went_out, 0};
    bands_now[7] = {3, semi_final_groups, went_out, 0};
    // The earlier stages' losers by the band their fates name: the play-offs' losers with
    // the first groups' thirds, then the knock-out's second round and its first.
    const int32_t thirds = (hosts_b < 2 ? 1 : 0) + (hosts_b < 1 ? 1 : 0);
    // Three play-off losers and one third from each group of three: 5 without a host in list B, 4
    // with one, 3 with two. All the bands together then hold 35 teams less the hosts.
    bands_now[8] = {static_cast<int16_t>(3 + thirds), playoffs, went_out, 0};
    bands_now[9] = {6, round_2, went_out, 0};
    bands_now[10] = {static_cast<int16_t>(12 - hosts), round_1, went_out, 0};
    count = 11;
    return bands_now;
}
