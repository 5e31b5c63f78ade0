// Asia's zone: ten first groups drawn from pots, two final groups, a single match of their
// third-placed sides and the inter-zone play-off against North and Central America's team,
// which Asia plays and that zone shows.
#include "competitions/cup_round.h"
#include "competitions/cup_settings.h"
#include "competitions/cup_stage.h"
#include "competitions/find_comp.h"
#include "competitions/group_stage.h"
#include "competitions/league_settings.h"
#include "competitions/stage_fate_action.h"
#include "foundation/data_stream.h"
#include "rules/wc_zones.h"
#include "rules/wc_zones_shared.h"

#include <iterator>
#include <memory>
#include <new>
#include <vector>

using namespace wc_zones;

namespace {

const TOURNAMENT_IDENTITY asia_identity = {
    wc_comp_ids::asia, comp_types::world_qualifying, 4, 2000, may, 0, november, 1, 15, march, 0, 3,
};

constexpr int32_t first_groups = 6;
constexpr int32_t final_groups = 7;
constexpr int32_t single_match = 8;
constexpr int32_t inter_zone = 21;
// The inter-zone play-off's key: the team Asia's single match sends to it.
constexpr int32_t playoff_key = 21;
constexpr int32_t entrants = 40;
constexpr int32_t first_group_count = 10;
constexpr int8_t single_match_index = 2;
constexpr int8_t inter_zone_index = 3;

// The final places' bands, which the stages' fates name. Without a host: the final groups'
// four through, the inter-zone play-off's winner and loser, the single match's loser, the
// final groups' fourths and fifths, then the first groups. With one: the final groups' two
// through, the single match's winner, the inter-zone play-off's winner and loser, the final
// groups' other six, then the first groups. The inter-zone play-off's bands hold the other
// zone's side too, which plays its stage of this zone.
namespace no_host {
constexpr uint8_t inter_zone_winner = 1;
constexpr uint8_t inter_zone_loser = 2;
constexpr uint8_t single_match_loser = 3;
constexpr uint8_t fourths = 4;
constexpr uint8_t fifths = 5;
constexpr uint8_t first_groups_band = 6;
} // namespace no_host
namespace with_host {
constexpr uint8_t single_match_winner = 1;
constexpr uint8_t inter_zone_winner = 2;
constexpr uint8_t inter_zone_loser = 3;
constexpr uint8_t final_groups_out = 4;
constexpr uint8_t first_groups_band = 5;
} // namespace with_host

} // namespace

WC_ASIA::WC_ASIA() : WC_ZONE(asia_identity) {}

WC_CONCACAF *WC_ASIA::find_partner() const
{
    auto *partner = dynamic_cast<WC_CONCACAF *>(find_comp_by_id(wc_comp_ids::concacaf));
    return partner && partner->is_active(true) ? partner : nullptr;
}

void WC_ASIA::create_first_stages(bool)
{
    link_and_count();
    // The inter-zone play-off is the fourth stage whenever its other zone is played.
    set_stage_count(find_partner() ? 4 : 3);
    ARRAY<TEAM *, int16_t> teams;
    list_entrants(teams);
    sort_from_lowest(teams);
    while (teams.get_count() > entrants - hosts)
        teams.remove(0, false, true);
    // The ten groups are drawn from pots of ten, the best-known first, so that each group
    // has one of the continent's strongest: filled in the order of reputation they would
    // put its four strongest in one group, and its four weakest in another, and send on
    // nine sides of the continent's lower half to the final groups.
    sort_from_highest(teams);
    std::vector<uint8_t> pots;
    for (int32_t i = 0; i < teams.get_count(); ++i)
        pots.push_back(static_cast<uint8_t>(1 + i / first_group_count));
    setup_team_stats(&teams, -1, -1, -1);
    add_group_stage(*this, 0, teams, pots.data());
}

STAGE_SETTINGS *WC_ASIA::create_stage_settings(int8_t stage_index, int16_t &team_count)
{
    if (stage_index == 0) {
        if (team_count == -1)
            team_count = static_cast<int16_t>(entrants - hosts);
        auto settings =
            std::unique_ptr<GROUP_SETTINGS>(make_groups(first_groups, first_group_count, draw_kinds::pots));
        if (!settings)
            return nullptr;
        // A group winner may yet go out in the final groups' last band.
        const uint8_t first = hosts == 0 ? no_host::first_groups_band : with_host::first_groups_band;
        const uint8_t current[] = {0, first, static_cast<uint8_t>(first + 1),
                                   static_cast<uint8_t>(first + 2)};
        const uint8_t worst[] = {static_cast<uint8_t>(first - 1), first, static_cast<uint8_t>(first + 1),
                                 static_cast<uint8_t>(first + 2)};
        for (int32_t g = 0; g < first_group_count; ++g) {
            const int8_t size = g < first_group_count - hosts ? 4 : 3;
            LEAGUE_SETTINGS *group = make_league({size, 1, 0, {current, current, worst}, final_groups, false, -1});
            if (!group)
                return nullptr;
            add_template_days(*this, *group, first_groups, 6, {});
            settings->set_group_settings(g, group);
        }
        return settings.release();
    }
    if (stage_index == 1) {
        if (team_count == -1)
            team_count = 10;
        auto settings = std::unique_ptr<GROUP_SETTINGS>(make_groups(final_groups, 2, draw_kinds::list_order));
        if (!settings)
            return nullptr;
        // The side bound for the single match may yet win the inter-zone play-off, or lose
        // its way out.
        using namespace no_host;
        static const uint8_t two_places[] = {0, 0, single_match_loser, fourths, fifths};
        static const uint8_t two_places_best[] = {0, 0, inter_zone_winner, fourths, fifths};
        static const uint8_t one_place[] = {0, with_host::single_match_winner, with_host::final_groups_out,
                                            with_host::final_groups_out, with_host::final_groups_out};
        static const uint8_t one_place_worst[] = {0, with_host::inter_zone_loser, with_host::final_groups_out,
                                                  with_host::final_groups_out, with_host::final_groups_out};
        for (int32_t g = 0; g < 2; ++g) {
            LEAGUE_SETTINGS *group =
                hosts == 0
                    ? make_league(
                          {5, 2, 1, {two_places, two_places_best, two_places}, -1, true, single_match})
                    : make_league({5, 1, 1, {one_place, one_place, one_place_worst}, -1, true, single_match});
            if (!group)
                return nullptr;
            add_template_days(*this, *group, final_groups, 10, {});
            settings->set_group_settings(g, group);
        }
        return settings.release();
    }
    if (stage_index == single_match_index) {
        CUP_SETTINGS *settings = make_cup(2, team_count);
        if (!settings)
            return nullptr;
        settings->set_stage_name(single_match);
        CUP_ROUND round(template_year, *this, *settings);
        round.set_stage_name(single_match);
        round.team_count = 2;
        round.tie_count = 1;
        round.new_entrants = 2;
        round.legs = 1;
        round.draw_flags = 0;
        round.first_match_rules = 3;
        round.fixture_kind = 9;
        round.second_match_rules = 15;
        round.substitution_rule = 0;
        round.set_prize_money(0, 0, 0);
        round.set_draw_date(1200, 1, june, template_year + 1, friday);
        round.set_match_dates_from_template(single_match, -1, -1, -1);
        round.next_round_winner = CUP_ROUND::no_round;
        // The side that goes on to the inter-zone play-off stands among its losers until it
        // has played it.
        if (hosts >= 1) {
            round.set_fate_codes(cup_sides::winner, with_host::single_match_winner, -1, -1);
            round.set_fate_codes(cup_sides::loser, with_host::inter_zone_loser, with_host::inter_zone_loser,
                                 with_host::inter_zone_winner);
        } else {
            round.set_fate_codes(cup_sides::winner, no_host::inter_zone_loser, no_host::inter_zone_loser,
                                 no_host::inter_zone_winner);
            round.set_fate_codes(cup_sides::loser, no_host::single_match_loser, -1, -1);
        }
        round.add_to_settings();
        if (hosts >= 1) {
            settings->add_round_set_league_fate(single_match, cup_sides::winner, get_unique_id(), 0, 1,
                                                qualified_fate);
            settings->add_round_comp_qualification(single_match, cup_sides::winner, finals_id,
                                                   national_tournaments::edition_entry);
            settings->add_round_qualification(single_match, cup_sides::loser, NEXT_STAGE_INFO(playoff_key));
        } else {
            settings->add_round_qualification(single_match, cup_sides::winner, NEXT_STAGE_INFO(playoff_key));
            settings->add_round_set_league_fate(single_match, cup_sides::loser, get_unique_id(), 0, 1, 6);
        }
        return settings;
    }
    if (stage_index != inter_zone_index)
        return nullptr;
    CUP_SETTINGS *settings = make_cup(2, team_count);
    if (!settings)
        return nullptr;
    settings->set_stage_name(inter_zone);
    CUP_ROUND round(template_year, *this, *settings);
    start_two_legged_round(round, inter_zone, 2, 2, 1, june, 1, friday);
    round.next_round_winner = CUP_ROUND::no_round;
    round.set_fate_codes(cup_sides::winner,
                         hosts == 0 ? no_host::inter_zone_winner : with_host::inter_zone_winner, -1, -1);
    round.set_fate_codes(cup_sides::loser,
                         hosts == 0 ? no_host::inter_zone_loser : with_host::inter_zone_loser, -1, -1);
    round.add_to_settings();
    settings->add_round_set_league_fate(inter_zone, cup_sides::winner, get_unique_id(), 0, 1, qualified_fate);
    settings->add_round_set_league_fate(inter_zone, cup_sides::loser, get_unique_id(), 0, 1, 6);
    settings->add_round_comp_qualification(inter_zone, cup_sides::winner, finals_id,
                                           national_tournaments::edition_entry);
    return settings;
}

void WC_ASIA::on_stage_finished(STAGE *stage)
{
    if (!stage)
        return;
    const int8_t index = stage->get_index();
    if (index == 0 && get_stage_list_count() == 1) {
        ARRAY<TEAM *, int16_t> teams;
        teams_sent_on(stage, final_groups, teams);
        add_group_stage(*this, 1, teams, nullptr);
        return;
    }
    if (index == 1 && get_stage_list_count() == 2) {
        ARRAY<TEAM *, int16_t> teams;
        teams_sent_on(stage, single_match, teams);
        add_cup_stage(*this, single_match_index, teams);
        return;
    }
    if (index == single_match_index)
        try_build_inter_zone_playoff();
}

void WC_ASIA::try_build_inter_zone_playoff()
{
    // Built once, and only once Asia has its single match.
    if (get_stage_list_count() > inter_zone_index || get_stage_count() < 4 ||
        get_stage_list_count() <= single_match_index)
        return;
    STAGE *match = get_stage(single_match_index);
    if (!match || match->get_state(false) != 2)
        return;
    WC_CONCACAF *partner = find_partner();
    if (!partner) {
        drop_inter_zone_playoff("no North and Central American zone is played; the inter-zone play-off is not.");
        return;
    }
    // The other zone's final round still running: it asks again when it ends.
    if (!partner->is_final_round_over())
        return;
    TEAM *their_team = partner->get_playoff_team();
    ARRAY<TEAM *, int16_t> ours;
    teams_sent_on(match, playoff_key, ours);
    if (!their_team || ours.get_count() != 1) {
        drop_inter_zone_playoff("the zones name no pair for the inter-zone play-off; it is not played.");
        return;
    }
    ARRAY<TEAM *, int16_t> teams;
    teams.add(ours.get(0));
    teams.add(their_team);
    if (!add_cup_stage(*this, inter_zone_index, teams))
        return;
    partner->add_virtual_stage(get_stage(inter_zone_index), inter_zone);
}

void WC_ASIA::drop_inter_zone_playoff(const char *why)
{
    warn(*this, why);
    // The team that would have played it goes out, and the edition ends with its three
    // stages.
    set_stage_count(3);
    set_results_pending(1);
}

void WC_ASIA::add_round_dates()
{
    static const ZONE_DATE entries[] = {
        {1500, sunday, 6, may, 1, first_groups, 0, home_ground},
        {1500, sunday, 13, may, 1, first_groups, 1, home_ground},
        {1500, sunday, 27, may, 1, first_groups, 2, home_ground},
        {1500, sunday, 3, june, 1, first_groups, 3, home_ground},
        {1500, sunday, 10, june, 1, first_groups, 4, home_ground},
        {1500, sunday, 24, june, 1, first_groups, 5, home_ground},
        {1500, saturday, 15, september, 1, final_groups, 0, home_ground},
        {1500, saturday, 21, september, 1, final_groups, 1, home_ground},
        {1930, friday, 28, september, 1, final_groups, 2, home_ground},
        {1930, friday, 5, october, 1, final_groups, 3, home_ground},
        {1930, friday, 12, october, 1, final_groups, 4, home_ground},
        {1930, friday, 19, october, 1, final_groups, 5, home_ground},
        {1930, friday, 26, october, 1, final_groups, 6, home_ground},
        {1930, friday, 1, november, 1, final_groups, 7, home_ground},
        {1930, friday, 9, november, 1, final_groups, 8, home_ground},
        {1930, wednesday, 14, november, 1, final_groups, 9, home_ground},
        {1500, sunday, 18, november, 1, single_match, -1, home_ground},
        {1500, saturday, 2, december, 1, inter_zone, 3, home_ground},
        {1930, wednesday, 5, december, 1, inter_zone, 4, home_ground},
    };
    add_templates(*this, entries, static_cast<int32_t>(std::size(entries)));
}

bool WC_ASIA::save_extra(DATA_STREAM &stream) const
{
    return stream.write_char(hosts);
}

bool WC_ASIA::load_extra(DATA_STREAM &stream)
{
    return load_byte(hosts, stream, "WC_ASIA", "its host count");
}

const STAGE_POSITION_DESCRIPTION *WC_ASIA::get_bands(int32_t &count)
{
    static STAGE_POSITION_DESCRIPTION one_host[] = {
        {2, final_groups, went_through, 0}, {1, single_match, went_through, 0},
        {1, inter_zone, went_through, 0},   {1, inter_zone, losers, 0},
        {6, final_groups, losers, 0},       {10, first_groups, went_out, 0},
        {10, first_groups, went_out, 0},    {10, first_groups, went_out, 0},
    };
    static const STAGE_POSITION_DESCRIPTION none[] = {
        {4, final_groups, went_through, 0}, {1, inter_zone, went_through, 0}, {1, inter_zone, losers, 0},
        {1, single_match, losers, 0},       {2, final_groups, losers, 0},     {2, final_groups, losers, 0},
        {10, first_groups, went_out, 0},    {10, first_groups, went_out, 0},  {10, first_groups, went_out, 0},
    };
    if (hosts == 0) {
        count = static_cast<int32_t>(std::size(none));
        return none;
    }
    one_host[7].count = static_cast<int16_t>(10 - hosts);
    count = static_cast<int32_t>(std::size(one_host));
    return one_host;
}
