// Europe's zone: nine groups drawn from pots, the group winners to the finals, the
// runners-up ranked by their records against their groups' other leading sides, and
// play-offs of the best of them.
#include "competitions/actual_comp.h"
#include "competitions/cup_round.h"
#include "competitions/cup_settings.h"
#include "competitions/fixture.h"
#include "competitions/group_stage.h"
#include "competitions/league_settings.h"
#include "competitions/league_stage.h"
#include "competitions/league_team.h"
#include "competitions/stage_fate_action.h"
#include "competitions/sub_league_stage.h"
#include "database/clubs/team.h"
#include "database/database.h"
#include "foundation/data_stream.h"
#include "foundation/error_reporter.h"
#include "rules/wc_zones.h"
#include "rules/wc_zones_shared.h"

#include <iterator>
#include <memory>
#include <new>
#include <vector>

using namespace wc_zones;

namespace {

// Runs one qualifying zone in three stages: nine groups, a table of their runners-up, and
// two-legged play-offs. The table plays no matches; when the groups end, each runner-up's record
// is worked out from the groups' results against its group's leading sides and written into its
// row. The table's order then decides who goes straight through, who plays off and who is out. The
// host count sets the group sizes, the direct place and the number of play-off teams, so it must
// be known before the stages are built, and it is saved with the competition.
const TOURNAMENT_IDENTITY europe_identity = {
    wc_comp_ids::europe, comp_types::world_qualifying, 4, 2000, september, 0, november, 1, 15, march, 0, 3,
};

constexpr int32_t groups_name = 73;
constexpr int32_t runners_up = 63;
constexpr int32_t playoffs = 21;
constexpr int32_t playoff_key = 21;
constexpr int32_t most_entrants = 52;
constexpr uint8_t group_count = 9;
// The runners-up are ranked by their records against the other three of their group's top
// four: six matches each.
constexpr uint8_t ranked_top = 4;
// These are positions in the stage list as well as cases in create_stage_settings, so the stages
// have to be added in this order.
constexpr int8_t runners_up_index = 1;
constexpr int8_t playoffs_index = 2;
// The final places' first three bands, which the stages' fates name.
constexpr uint8_t group_winners_band = 0;
constexpr uint8_t playoff_winners_band = 1;
constexpr uint8_t playoff_losers_band = 2;

} // namespace

WC_EUROPE::WC_EUROPE() : WC_ZONE(europe_identity) {}

// Together with playoff_teams this keeps the zone's total steady. Without a host, 9 group winners,
// 1 runner-up and 4 play-off winners make 14; with one host it is 9 + 0 + 4 = 13, and with two 9 +
// 0 + 3 = 12, so each host's own place makes up the difference.
int32_t WC_EUROPE::direct_places() const
{
    return hosts == 0 ? 1 : 0;
}

// The number must stay even, since create_stage_settings pairs the teams off and get_bands halves
// it into ties.
int16_t WC_EUROPE::playoff_teams() const
{
    return hosts < 2 ? 8 : 6;
}

void WC_EUROPE::create_first_stages(bool)
{
    link_and_count();
    ARRAY<TEAM *, int16_t> teams;
    list_entrants(teams);
    // The cut is made before the sort, so it drops the teams listed last, whatever their standing.
    while (teams.get_count() > most_entrants)
        teams.remove(teams.get_count() - 1, false, true);
    sort_from_highest(teams);
    std::vector<uint8_t> pots;
    // Nine teams share a pot: teams 0 to 8 get pot 1, 9 to 17 pot 2. With 52 teams the last seven
    // get pot 6, one for each of the seven groups of six.
    for (int32_t i = 0; i < teams.get_count(); ++i)
        pots.push_back(static_cast<uint8_t>(1 + i / group_count));
    setup_team_stats(&teams, -1, -1, -1);
    add_group_stage(*this, 0, teams, pots.data());
}

STAGE_SETTINGS *WC_EUROPE::create_stage_settings(int8_t stage_index, int16_t &team_count)
{
    if (stage_index == 0) {
        // Seven groups of six and two of five hold 52 teams. Each host turns one six into a five,
        // so one host gives 6 * 6 + 3 * 5 = 51.
        if (team_count == -1)
            team_count = static_cast<int16_t>(6 * (7 - hosts) + 5 * (group_count - 7 + hosts));
        auto settings = std::unique_ptr<GROUP_SETTINGS>(make_groups(groups_name, group_count, draw_kinds::pots));
        if (!settings)
            return nullptr;
        settings->set_sub_league(runners_up_index, 1, ranked_top);
        // on_stage_finished goes through the groups' results again to build the runners-up's
        // records, so they have to outlast the groups' own tables.
        settings->keep_results = 1;
        // The two arrays differ only for the runner-up, which stands in band 1 for now and may
        // fall to band 2 through the ranking or the play-offs. The thirds to sixths are settled,
        // in bands 3 to 6.
        static const uint8_t current[] = {0, 1, 3, 4, 5, 6};
        static const uint8_t worst[] = {0, 2, 3, 4, 5, 6};
        for (int32_t g = 0; g < group_count; ++g) {
            ZONE_LEAGUE values{static_cast<int8_t>(g < 7 - hosts ? 6 : 5), 1, 0, {current, current, worst}, -1,
                               true, -1};
            values.head_to_head_first = true;
            LEAGUE_SETTINGS *group = make_league(values);
            if (!group)
                return nullptr;
            // Ten rounds suit both sizes: six teams need five rounds to meet once, and so do five
            // teams with one resting each time.
            add_template_days(*this, *group, groups_name, 10, {});
            settings->set_group_settings(g, group);
        }
        return settings.release();
    }
    if (stage_index == runners_up_index) {
        if (team_count == -1)
            team_count = group_count;
        // The ranking's places are the zone's bands: a side straight through stands with the
        // group winners, one bound for the play-offs among their winners until it has played
        // them, one left out among the play-offs' losers.
        const int32_t direct = direct_places();
        // Without a host, 1 + 8 = 9 covers the whole table and no runner-up is left out. With one
        // host the ninth is out, with two the last three.
        const int32_t sent = direct + playoff_teams();
        uint8_t current[group_count] = {};
        uint8_t worst[group_count] = {};
        for (int32_t i = 0; i < group_count; ++i) {
            current[i] =
                i < direct ? group_winners_band : (i < sent ? playoff_winners_band : playoff_losers_band);
            worst[i] = i < direct ? group_winners_band : playoff_losers_band;
        }
        const ZONE_LEAGUE values{static_cast<int8_t>(group_count),
                                 static_cast<uint8_t>(direct),
                                 static_cast<uint8_t>(playoff_teams()),
                                 {current, current, worst},
                                 -1,
                                 true,
                                 playoff_key,
                                 false,
                                 6};
        LEAGUE_SETTINGS *league = make_league(values);
        if (!league)
            return nullptr;
        league->set_stage_name(runners_up);
        // The records are the groups' own: the table plays no match of its own and stands
        // once they are in.
        league->matches_per_team = 0;
        // With no fixtures of its own, the table gets its figures only from the rows that
        // on_stage_finished fills in.
        league->fixtures_at_setup = 0;
        league->add_set_league_fate(playoff_fate, get_unique_id(), 0, 0, playoff_fate);
        league->add_set_league_fate(qualified_fate, get_unique_id(), 0, 0, qualified_fate);
        return league;
    }
    if (stage_index != playoffs_index)
        return nullptr;
    const int16_t teams = playoff_teams();
    CUP_SETTINGS *settings = make_cup(teams, team_count);
    if (!settings)
        return nullptr;
    settings->set_stage_name(playoffs);
    CUP_ROUND round(template_year, *this, *settings);
    start_two_legged_round(round, playoffs, teams, teams, 1, june, 1, friday);
    round.next_round_winner = CUP_ROUND::no_round;
    round.set_fate_codes(cup_sides::winner, playoff_winners_band, -1, -1);
    round.set_fate_codes(cup_sides::loser, playoff_losers_band, -1, -1);
    round.add_to_settings();
    // A play-off team has a row in its group, stage 0, and another in the runners-up table, stage
    // 1, so the outcome is recorded in both.
    for (const uint8_t stage : {uint8_t{0}, uint8_t{1}}) {
        settings->add_round_set_league_fate(playoffs, cup_sides::winner, get_unique_id(), 0, stage, qualified_fate);
        settings->add_round_set_league_fate(playoffs, cup_sides::loser, get_unique_id(), 0, stage, 6);
    }
    settings->add_round_comp_qualification(playoffs, cup_sides::winner, finals_id,
                                           national_tournaments::edition_entry);
    return settings;
}

void WC_EUROPE::on_stage_finished(STAGE *stage)
{
    if (!stage)
        return;
    const int8_t index = stage->get_index();
    if (index == 0 && get_stage_list_count() == 1) {
        // The runners-up as they finished, each with its record against its group's
        // other leading sides.
        auto *groups = dynamic_cast<GROUP_STAGE *>(stage);
        if (!groups)
            return;
        ARRAY<TEAM *, int16_t> second;
        // Positions count from 0, so 1 is the second place, the same row that get_row(1) gives
        // below.
        groups->collect_teams_by_position(1, 1, group_count, second);
        // The table has to exist before its rows can be filled, so the stage is added with the
        // bare teams first.
        if (!add_league_stage(*this, runners_up_index, second))
            return;
        auto *table = dynamic_cast<LEAGUE_STAGE *>(get_stage(runners_up_index));
        // One list of all the results serves each group in turn; the small table built below is
        // told which teams it is for.
        ARRAY<FIXTURE *, int16_t> results;
        for (int32_t i = 0; i < get_results().get_count(); ++i)
            results.add(get_results().get(i));
        for (int32_t g = 0; table && g < groups->get_group_count(); ++g) {
            LEAGUE_STAGE *group = groups->get_group(g);
            const LEAGUE_SETTINGS *group_rules = group ? group->get_league_settings() : nullptr;
            // A group with fewer than two teams has no runner-up, and get_row(1) would have no row
            // to give.
            if (!group_rules || group->get_team_count() < 2)
                continue;
            ARRAY<TEAM *, int16_t> top;
            for (int32_t i = 0; i < ranked_top && i < group->get_team_count(); ++i)
                top.add(group->get_row(i)->team);
            // The small table must count points and break ties as the group did, or the copied
            // record would not match the real one. The sub-league is handed the address of these
            // rules, so they are declared before it and outlive it.
            LEAGUE_SETTINGS rules;
            rules.team_count = static_cast<int8_t>(top.get_count());
            rules.meetings = group_rules->meetings;
            rules.win_points = group_rules->win_points;
            rules.draw_points = group_rules->draw_points;
            rules.loss_points = group_rules->loss_points;
            for (int32_t i = 0; i < group_rules->get_tie_rules().get_count(); ++i)
                rules.add_tie_rule(group_rules->get_tie_rules().get(i));
            const TEAM *team = group->get_row(1)->team;
            // Only the top four meet in this table, so results against a fifth or sixth side drop
            // out. That makes runners-up from groups of five and of six comparable, each with
            // three opponents met twice.
            SUB_LEAGUE_STAGE sub(top, &rules, results);
            // The row is looked up by team, not by place: without the lower sides' results, the
            // group's second may stand elsewhere among the four.
            const LEAGUE_TEAM *from = sub.find_table_row(team);
            LEAGUE_TEAM *into = table->find_table_row(team);
            if (!from || !into)
                continue;
            into->overall = from->overall;
            into->home = from->home;
            into->away = from->away;
        }
        if (table)
            table->set_table_changed(1);
        return;
    }
    if (index == runners_up_index && get_stage_list_count() == 2) {
        ARRAY<TEAM *, int16_t> teams;
        // Only the teams placed for the play-offs carry this key; a runner-up straight through or
        // left out does not.
        teams_sent_on(stage, playoff_key, teams);
        add_cup_stage(*this, playoffs_index, teams);
    }
}

void WC_EUROPE::add_round_dates()
{
    // The European championship's qualifying plays on the same dates.
    static const ZONE_DATE entries[] = {
        {1500, saturday, 2, september, 0, groups_name, 0, home_ground},
        {1930, wednesday, 6, september, 0, groups_name, 1, home_ground},
        {1500, saturday, 7, october, 0, groups_name, 2, home_ground},
        {1930, wednesday, 11, october, 0, groups_name, 3, home_ground},
        {1900, saturday, 31, march, 1, groups_name, 4, home_ground},
        {1930, wednesday, 4, april, 1, groups_name, 5, home_ground},
        {1930, wednesday, 6, june, 1, groups_name, 6, home_ground},
        {1500, saturday, 2, september, 1, groups_name, 7, home_ground},
        {1930, wednesday, 6, september, 1, groups_name, 8, home_ground},
        {1500, saturday, 7, october, 1, groups_name, 9, home_ground},
        {1500, saturday, 11, november, 1, playoffs, 3, home_ground},
        {1930, wednesday, 15, november, 1, playoffs, 4, home_ground},
    };
    add_templates(*this, entries, static_cast<int32_t>(std::size(entries)));
}

bool WC_EUROPE::save_extra(DATA_STREAM &stream) const
{
    // A team reference that is always none follows the host count.
    return stream.write_char(hosts) && DATABASE::write_team_reference(nullptr, stream, 0, false);
}

bool WC_EUROPE::load_extra(DATA_STREAM &stream)
{
    // The host count comes first, as save_extra writes it, and a failure here ends the load before
    // the team reference is touched.
    if (!load_byte(hosts, stream, "WC_EUROPE", "its host count"))
        return false;
    DATABASE *database = get_database();
    TEAM_BASE *none = nullptr;
    // The reference is read only to move the stream past it; the value is dropped. Without this
    // read, whatever is loaded next would start in the wrong place.
    if (!database || !database->read_team_reference(none, stream)) {
        report_error(true, "WC_EUROPE::load_extra - The competition file ends before its team reference.", 0);
        return false;
    }
    return true;
}

const STAGE_POSITION_DESCRIPTION *WC_EUROPE::get_bands(int32_t &count)
{
    // The best runner-up straight through stands with the group winners; the runners-up
    // the play-offs leave out stand with their losers.
    const int32_t direct = direct_places();
    // Each tie gives one winner and one loser. With two hosts there are 3 ties, so band 1 holds 3
    // teams and band 2 holds 9 - 0 - 3 = 6: the three losers and the three runners-up who never
    // played off.
    const int32_t ties = playoff_teams() / 2;
    bands_now[group_winners_band] = {static_cast<int16_t>(group_count + direct), groups_name, went_through,
                                     0};
    bands_now[playoff_winners_band] = {static_cast<int16_t>(ties), playoffs, went_through, 0};
    bands_now[playoff_losers_band] = {static_cast<int16_t>(group_count - direct - ties), playoffs, losers, 0};
    bands_now[3] = {9, groups_name, went_out, 0};
    bands_now[4] = {9, groups_name, went_out, 0};
    bands_now[5] = {9, groups_name, went_out, 0};
    // Only groups of six have a sixth place, so this count follows the group sizes: 7 without a
    // host, 5 with two. The bands then add up to 52 less the hosts, the same total as the groups'.
    bands_now[6] = {static_cast<int16_t>(7 - hosts), groups_name, went_out, 0};
    count = 7;
    return bands_now;
}
