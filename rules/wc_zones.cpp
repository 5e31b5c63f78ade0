/*
 * Builds two qualifying zones for a finals tournament, Oceania and South America, on a shared base
 * and a set of helpers for settings, stages, dates and team lists. A zone first links itself to
 * the finals and counts hosts, then gathers its continent's nations and adds stage 0. Settings are
 * made by stage index, and their round ids and part numbers point into the calendar that
 * add_round_dates fills, so the two must agree. In Oceania the end of the groups adds a two-legged
 * final; South America plays a single league. The host count sizes the South American league, its
 * places and its bands, so it has to be set before any of them is asked for.
 */
#include "rules/wc_zones.h"

#include "competitions/cup_round.h"
#include "competitions/cup_settings.h"
#include "competitions/cup_stage.h"
#include "competitions/fixture.h"
#include "competitions/group_stage.h"
#include "competitions/host_comp_choice.h"
#include "competitions/league_date_builder.h"
#include "competitions/league_settings.h"
#include "competitions/league_stage.h"
#include "competitions/stage_fate_action.h"
#include "database/clubs/nation.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/find_nation.h"
#include "foundation/data_stream.h"
#include "foundation/error_reporter.h"
#include "foundation/random.h"
#include "foundation/raw_string.h"
#include "rules/continental_club_cups.h"
#include "rules/wc_comps.h"
#include "rules/wc_zones_shared.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <new>
#include <vector>

namespace wc_zones {

// Turns one ZONE_LEAGUE into league settings, which the caller owns; null means the allocation
// failed. Two meetings is a default that a caller may change afterwards, as Oceania does.
LEAGUE_SETTINGS *make_league(const ZONE_LEAGUE &values)
{
    auto *league = new (std::nothrow) LEAGUE_SETTINGS;
    if (!league)
        return nullptr;
    league->set_stage_name(-1);
    league->team_count = values.teams;
    league->meetings = 2;
    // Tie rules are added in order of precedence, so rule 3 has to go in before 0 and 1 if it is
    // to come first.
    if (values.head_to_head_first)
        league->add_tie_rule(3);
    league->add_tie_rule(0);
    league->add_tie_rule(1);
    league->win_points = 3;
    league->draw_points = 1;
    league->loss_points = 0;
    league->fixture_kind = 9;
    league->fixed_round_order = values.further_byte;
    league->substitution_rule = 0;
    league->flags = league_flags::top_zone_qualification;
    // The two bands follow each other down the table: with 4 places and a next band of 1, ranks
    // one to four are promoted and rank five is the upper playoff place.
    league->promotion_places = values.places;
    league->upper_playoff_places = values.next_band;
    league->lower_playoff_places = 0;
    league->relegation_places = 0;
    league->set_fixture_orders(values.tables.current, values.tables.best, values.tables.worst);
    // A key of -1 means no later stage of this competition. Oceania passes its final's key and no
    // direct place in the finals; South America passes -1 and sends its top sides straight there.
    if (values.places > 0) {
        if (values.places_key != -1)
            league->add_qualification(qualified_fate, NEXT_STAGE_INFO(values.places_key));
        if (values.places_to_finals)
            league->add_comp_qualification(qualified_fate, finals_id);
    }
    if (values.next_band > 0 && values.next_band_key != -1)
        league->add_qualification(playoff_fate, NEXT_STAGE_INFO(values.next_band_key));
    return league;
}

// Makes the shell of a group stage, owned by the caller. It holds no leagues yet: one has to be
// set for each of the group_count indexes.
GROUP_SETTINGS *make_groups(int32_t stage_name, uint8_t group_count, uint8_t draw_kind)
{
    auto *settings = new (std::nothrow) GROUP_SETTINGS;
    if (!settings)
        return nullptr;
    settings->set_stage_name(stage_name);
    settings->group_count = group_count;
    settings->naming_kind = second_series;
    settings->draw_kind = draw_kind;
    return settings;
}

// A team_count of -1 on entry asks for the default and is overwritten with it; any other number is
// kept and goes into the settings as it stands.
CUP_SETTINGS *make_cup(int16_t teams, int16_t &team_count)
{
    if (team_count == -1)
        team_count = teams;
    auto *settings = new (std::nothrow) CUP_SETTINGS;
    if (!settings)
        return nullptr;
    settings->team_count = team_count;
    return settings;
}

// Fills the part of a two-legged round that does not depend on its place in the cup. The caller
// still has to set where the sides go and then call add_to_settings.
void start_two_legged_round(CUP_ROUND &round, int32_t stage_name, int16_t teams, int16_t new_entrants,
                            int32_t draw_day, int32_t draw_month, int32_t draw_year_offset,
                            int32_t draw_weekday)
{
    round.set_stage_name(stage_name);
    round.team_count = teams;
    // Two sides meet in each tie, so a final with 2 teams has 1 tie.
    round.tie_count = static_cast<int16_t>(teams / 2);
    round.new_entrants = new_entrants;
    round.legs = 2;
    round.draw_flags = 0;
    round.first_match_rules = 0;
    round.fixture_kind = 9;
    round.second_match_rules = 15;
    round.substitution_rule = 0;
    round.venue_code = home_ground;
    round.set_prize_money(0, 0, 0);
    round.set_draw_date(1200, draw_day, draw_month, static_cast<uint16_t>(template_year + draw_year_offset),
                        draw_weekday);
    // The stage name doubles as the round id of the match dates, so the calendar entries of this
    // round must carry the same number.
    round.set_replay_dates_from_template(stage_name);
}

// Gives the league the template parts from 0 to parts - 1, in order, without the skipped ones.
// With 18 parts and {2, 6, 8, 12} skipped, 14 dates remain.
void add_template_days(ACTUAL_COMP &comp, LEAGUE_SETTINGS &league, int32_t round_id, int32_t parts,
                       std::initializer_list<int32_t> skipped)
{
    LEAGUE_DATE_BUILDER builder(template_year, comp, league);
    for (int32_t part = 0; part < parts; ++part)
        if (std::find(skipped.begin(), skipped.end(), part) == skipped.end())
            builder.add_template_date(round_id, part);
}

// Sets the template year and then adds the dates. Each entry holds an offset rather than a year,
// so offset 1 is the year after template_year. A null table or a count of zero adds no dates.
void add_templates(ACTUAL_COMP &comp, const ZONE_DATE *entries, int32_t count)
{
    comp.set_fixture_template_year(template_year);
    for (int32_t i = 0; entries && i < count; ++i) {
        const ZONE_DATE &entry = entries[i];
        comp.add_round_date(entry.hhmm, entry.weekday, entry.day, entry.month,
                            static_cast<uint16_t>(template_year + entry.year_offset), entry.round_id, entry.part,
                            entry.venue_code, 255, -1);
    }
}

namespace {

// Sorts a copy and writes it back place by place, so the list keeps its length. An empty place
// counts as reputation 0.
void sort_by_reputation(ARRAY<TEAM *, int16_t> &list, bool highest_first)
{
    std::vector<TEAM *> teams;
    for (int32_t i = 0; i < list.get_count(); ++i)
        teams.push_back(list.get(i));
    // Sides of equal reputation keep their earlier order because the sort is stable. Both
    // comparisons must stay strict: with >= or <= equal sides would each come before the other,
    // which the standard sort does not allow.
    std::stable_sort(teams.begin(), teams.end(), [highest_first](const TEAM *a, const TEAM *b) {
        const int32_t first = a ? a->get_reputation() : 0;
        const int32_t second = b ? b->get_reputation() : 0;
        return highest_first ? first > second : first < second;
    });
    for (size_t i = 0; i < teams.size(); ++i)
        list.set(teams[i], static_cast<int32_t>(i), false);
}

} // namespace

void sort_from_lowest(ARRAY<TEAM *, int16_t> &list)
{
    sort_by_reputation(list, false);
}

void sort_from_highest(ARRAY<TEAM *, int16_t> &list)
{
    sort_by_reputation(list, true);
}

// Appends the sides that the stage sends on under this key and returns how many were added. The
// key must be the one given to the stage's settings. A null stage, or one of another type, adds
// none and gives 0.
int16_t teams_sent_on(STAGE *stage, int32_t key, ARRAY<TEAM *, int16_t> &list)
{
    // Marks where the new sides begin. The cleanup runs backwards to this point, so a removal
    // shifts only places already checked. With 2 sides before and 3 added, one of them null, the
    // list ends at 4 and the result is 2.
    const int32_t before = list.get_count();
    if (auto *groups = dynamic_cast<GROUP_STAGE *>(stage))
        groups->get_teams_for_next_stage(NEXT_STAGE_INFO(key), list, 255);
    else if (auto *cup = dynamic_cast<CUP_STAGE *>(stage))
        cup->get_teams_for_next_stage(NEXT_STAGE_INFO(key), list);
    else if (auto *league = dynamic_cast<LEAGUE_STAGE *>(stage))
        league->get_teams_for_next_stage(NEXT_STAGE_INFO(key), list, 255);
    // A side a stage could not name leaves no empty place behind it.
    for (int32_t i = list.get_count() - 1; i >= before; --i)
        if (!list.get(i))
            list.remove(i, false, true);
    return static_cast<int16_t>(list.get_count() - before);
}

namespace {

// Takes over the stage whatever happens: the competition holds it if add_stage accepts it,
// otherwise it is deleted here. A null stage, from a failed allocation, gives false.
bool add_or_drop(ACTUAL_COMP &comp, STAGE *stage)
{
    if (!stage)
        return false;
    if (comp.add_stage(stage, true))
        return true;
    delete stage;
    return false;
}

} // namespace

// The pots may be null, as in Oceania, where the order of the list already decides the groups.
bool add_group_stage(ACTUAL_COMP &comp, int8_t index, const ARRAY<TEAM *, int16_t> &teams, const uint8_t *pots)
{
    return add_or_drop(comp, new (std::nothrow) GROUP_STAGE(index, teams, pots));
}

bool add_cup_stage(ACTUAL_COMP &comp, int8_t index, const ARRAY<TEAM *, int16_t> &teams)
{
    return add_or_drop(comp, new (std::nothrow) CUP_STAGE(index, teams, nullptr, false));
}

bool add_league_stage(ACTUAL_COMP &comp, int8_t index, const ARRAY<TEAM *, int16_t> &teams)
{
    return add_or_drop(comp, new (std::nothrow) LEAGUE_STAGE(index, teams, nullptr));
}

// Writes the count as a short and then one reference per side, the layout load_team_list reads
// back. It stops at the first write that fails.
bool save_team_list(const ARRAY<TEAM *, int16_t> &list, DATA_STREAM &stream)
{
    if (!stream.write_short(list.get_count()))
        return false;
    for (int32_t i = 0; i < list.get_count(); ++i)
        if (!DATABASE::write_team_reference(list.get(i), stream, 0, false))
            return false;
    return true;
}

namespace {

// Builds one message from both names: "WC_SOUTH_AMERICA" and "its host count" give
// "WC_SOUTH_AMERICA::load_extra - The competition file ends before its host count."
void report_damage(const char *zone, const char *what)
{
    RAW_STRING text(zone);
    text.append_text("::load_extra - The competition file ends before ");
    text.append_text(what);
    text.append_text(".");
    report_error_string(true, text, 0);
}

} // namespace

// Replaces the list with the saved one. A failure part of the way leaves the sides read so far in
// the list, so a caller has to heed the result. The list can also end up shorter than the saved
// count on success.
bool load_team_list(ARRAY<TEAM *, int16_t> &list, DATA_STREAM &stream, const char *zone, const char *what)
{
    list.clear(false, true);
    DATABASE *database = get_database();
    int16_t count = 0;
    // A negative count cannot come from a list and is treated as damage; a count of zero is valid
    // and gives an empty list.
    if (!database || !stream.read_short(count) || count < 0) {
        report_damage(zone, what);
        return false;
    }
    for (int32_t i = 0; i < count; ++i) {
        TEAM_BASE *team = nullptr;
        if (!database->read_team_reference(team, stream)) {
            report_damage(zone, what);
            return false;
        }
        // A side the world no longer has is passed over.
        if (auto *side = dynamic_cast<TEAM *>(team))
            list.add(side);
    }
    return true;
}

bool load_byte(uint8_t &value, DATA_STREAM &stream, const char *zone, const char *what)
{
    if (stream.read_char(value))
        return true;
    report_damage(zone, what);
    return false;
}

void warn(const ACTUAL_COMP &comp, const char *what)
{
    RAW_STRING text(comp.get_long_name().get_text());
    text.append_text(" - ");
    text.append_text(what);
    report_error_string(true, text, 0);
}

} // namespace wc_zones

using namespace wc_zones;

// ---- what every zone shares

WC_ZONE::WC_ZONE(const TOURNAMENT_IDENTITY &identity) : NATIONAL_TOURNAMENT(identity) {}

// Links the zone to the finals when a host is chosen. The host count is not taken again here.
void WC_ZONE::on_host_chosen()
{
    national_tournaments::link_finals(*this, finals_id);
}

// Has to run before anything that reads hosts. The clamp keeps later subtractions in range: with
// at most 2 hosts, South America still has 8 teams and 2 direct places.
ACTUAL_COMP *WC_ZONE::link_and_count()
{
    ACTUAL_COMP *finals = national_tournaments::link_finals(*this, finals_id);
    hosts = static_cast<uint8_t>(std::clamp(count_hosts(-1), 0, 2));
    return finals;
}

int32_t WC_ZONE::count_hosts(int32_t region_id) const
{
    return national_tournaments::count_finals_hosts(*this, continent_of_zone(get_identity().comp_id), region_id);
}

// Appends one team for each nation of the zone's continent, in the order of the nations table,
// leaving out the host and co-host of the finals. Without active finals or a host choice no nation
// is left out, and without a nations table nothing is added.
void WC_ZONE::list_entrants(ARRAY<TEAM *, int16_t> &list) const
{
    const ACTUAL_COMP *finals = national_tournaments::get_active_finals(*this);
    const HOST_COMP_CHOICE *choice = finals ? finals->get_host_choice(false) : nullptr;
    const NATION *host = choice ? choice->host : nullptr;
    const NATION *co_host = choice ? choice->co_host : nullptr;
    const DATABASE *database = get_database();
    const DATABASE_TABLE *nations = database ? database->get_table(table_ids::nations) : nullptr;
    const int32_t continent_id = continent_of_zone(get_identity().comp_id);
    for (int32_t i = 0; nations && i < nations->get_count(); ++i) {
        const auto *nation = dynamic_cast<const NATION *>(nations->get_record(i));
        const CONTINENT *continent = nation ? nation->get_continent() : nullptr;
        if (!continent || continent->get_unique_id() != continent_id || (host && nation == host) ||
            (co_host && nation == co_host))
            continue;
        // A nation without a team is passed over, so the list gets no null entries; Oceania's
        // seeding relies on this.
        if (TEAM *team = national_tournaments::first_team_of(nation))
            list.add(team);
    }
}

// South America has no case of its own and is served by the default, so an id not listed here is
// also taken for South America. A further zone needs its own case.
int32_t WC_ZONE::continent_of_zone(int32_t comp_id)
{
    namespace c = national_tournaments::continents;
    switch (comp_id) {
    case wc_comp_ids::africa:
        return c::africa;
    case wc_comp_ids::asia:
        return c::asia;
    case wc_comp_ids::concacaf:
        return c::north_america;
    case wc_comp_ids::europe:
        return c::europe;
    case wc_comp_ids::oceania:
        return c::oceania;
    default:
        return c::south_america;
    }
}

// The zone supplies its bands through get_bands, and the shared lookup finds the one that covers
// the position. The number of bands must fit in a byte.
bool WC_ZONE::get_position_description(uint8_t position, STAGE_POSITION_DESCRIPTION *description, int16_t *count)
{
    int32_t band_count = 0;
    const STAGE_POSITION_DESCRIPTION *bands = get_bands(band_count);
    return continental_club_cups::describe_bands(bands, static_cast<uint8_t>(band_count), position, description,
                                                 count);
}

// ---- Oceania

namespace {

const TOURNAMENT_IDENTITY oceania_identity = {
    wc_comp_ids::oceania, comp_types::world_qualifying, 4, 2000, march, 1, june, 1, 15, december, 0, 2,
};

// Serves as the stage name of the groups and as the round id of their dates, which is how the
// settings find their days in the calendar.
constexpr int32_t oceania_groups = 73;
// One number links four things: the fate of a group winner, the lookup of the sides sent on, the
// name of the cup stage and the round id of its dates.
constexpr int32_t oceania_final = 20;
constexpr int32_t oceania_entrants = 10;
constexpr int32_t ground_nation = 1435;
constexpr int32_t second_seed_nation = 1438;
constexpr int32_t shared_ground = 425030;
constexpr uint8_t chosen_venue = 16;
constexpr uint8_t venue_chooser = 2;
// The final's sides take the zone's first two bands, its winner the first.
constexpr uint8_t final_winner_band = 0;
constexpr uint8_t final_loser_band = 1;
// Nations, by unique id, that are left out before the ten places are filled.
const int32_t never_entered[] = {129532, 1439, 918745};

} // namespace

WC_OCEANIA::WC_OCEANIA() : WC_ZONE(oceania_identity) {}

// Picks ten nations, seeds two of them, chooses a host for each group and adds the group stage.
// The groups are drawn in list order, so places 0 to 4 form one group and 5 to 9 the other.
void WC_OCEANIA::create_first_stages(bool)
{
    link_and_count();
    ARRAY<TEAM *, int16_t> all;
    list_entrants(all);
    ARRAY<TEAM *, int16_t> teams;
    for (int32_t i = 0; i < all.get_count() && teams.get_count() < oceania_entrants; ++i) {
        TEAM *team = all.get(i);
        const NATION *nation = team ? team->get_nation() : nullptr;
        const int32_t id = nation ? nation->get_unique_id() : -1;
        if (std::find(std::begin(never_entered), std::end(never_entered), id) == std::end(never_entered))
            teams.add(team);
    }
    // The shuffle must come before the two moves below, or it would scatter the seeded nations
    // again.
    shuffle(teams, -1, -1);
    // The two strongest nations go to different groups; a nation that hosts the finals
    // is not among the ten and keeps no place.
    const auto move_to = [&teams](int32_t nation_id, int32_t position) {
        // A nation that is not in the list moves nothing. The second move cannot undo the first,
        // since it swaps place 5 with the place of a different nation, and the first seed sits at
        // 0.
        if (position >= teams.get_count())
            return;
        for (int32_t i = 0; i < teams.get_count(); ++i) {
            const NATION *nation = teams.get(i)->get_nation();
            if (nation && nation->get_unique_id() == nation_id) {
                teams.swap(i, position);
                return;
            }
        }
    };
    move_to(ground_nation, 0);
    move_to(second_seed_nation, 5);
    // Both groups need all five places filled. With fewer nations the competition is marked
    // complete without any stage, and no hosts are chosen.
    if (teams.get_count() < oceania_entrants) {
        warn(*this, "fewer than ten nations for the groups; not played this season.");
        set_complete(1);
        set_results_pending(1);
        return;
    }
    RANDOM random;
    // One host comes from each half of the list, so each group has a host of its own. These are
    // the hosts of this zone's groups, not of the finals; choose_venue reads them back.
    const TEAM *host = teams.get(random.get_number(5));
    const TEAM *co_host = teams.get(5 + random.get_number(5));
    HOST_COMP_CHOICE choice;
    choice.set(host->get_nation() ? host->get_nation()->get_unique_id() : -1,
               co_host->get_nation() ? co_host->get_nation()->get_unique_id() : -1);
    set_host_choice(choice);
    setup_team_stats(&teams, -1, -1, -1);
    add_group_stage(*this, 0, teams, nullptr);
}

// Stage 0 is the two groups and stage 1 the final; any other index gives null. The caller owns the
// result.
STAGE_SETTINGS *WC_OCEANIA::create_stage_settings(int8_t stage_index, int16_t &team_count)
{
    if (stage_index == 0) {
        if (team_count == -1)
            team_count = oceania_entrants;
        // The smart pointer frees the half-built settings if a group's league cannot be made;
        // release hands them over once both are set.
        auto settings = std::unique_ptr<GROUP_SETTINGS>(make_groups(oceania_groups, 2, draw_kinds::list_order));
        if (!settings)
            return nullptr;
        // Maps a rank in the group to a zone band. A group winner stands at band 0 and can fall to
        // band 1 by losing the final, hence the 0 and 1 in the two tables. Ranks two to five are
        // settled at bands 2 to 5, so the current table skips 1.
        static const uint8_t current[] = {0, 2, 3, 4, 5};
        static const uint8_t worst[] = {1, 2, 3, 4, 5};
        for (int32_t g = 0; g < 2; ++g) {
            LEAGUE_SETTINGS *group =
                make_league({5, 1, 0, {current, current, worst}, oceania_final, false, -1});
            if (!group)
                return nullptr;
            // Replaces the two meetings from make_league. Five sides meeting once need five
            // rounds, with one side resting in each.
            group->meetings = 1;
            // Each round takes two neighbouring parts, the two kick-off times of one day: day 3
            // uses parts 6 and 7, both on 14 April. The two groups share these dates.
            LEAGUE_DATE_BUILDER builder(template_year, *this, *group);
            for (int32_t day = 0; day < 5; ++day)
                builder.add_template_round(oceania_groups, 2 * day, {2 * day + 1});
            settings->set_group_settings(g, group);
        }
        return settings.release();
    }
    if (stage_index != 1)
        return nullptr;
    CUP_SETTINGS *settings = make_cup(2, team_count);
    if (!settings)
        return nullptr;
    settings->set_stage_name(oceania_final);
    CUP_ROUND round(template_year, *this, *settings);
    start_two_legged_round(round, oceania_final, 2, 2, 16, april, 1, monday);
    // There is no round after the final, so the winner's way on is set by the qualification added
    // below.
    round.next_round_winner = CUP_ROUND::no_round;
    round.set_fate_codes(cup_sides::winner, final_winner_band, -1, -1);
    round.set_fate_codes(cup_sides::loser, final_loser_band, -1, -1);
    // The round has to be complete before it is added to the settings.
    round.add_to_settings();
    settings->add_round_comp_qualification(oceania_final, cup_sides::winner, finals_id, 1);
    return settings;
}

// Acts when the groups end and no second stage exists yet. The check on the stage count keeps a
// repeated call from adding another final.
void WC_OCEANIA::on_stage_finished(STAGE *stage)
{
    if (!stage || stage->get_index() != 0 || get_stage_list_count() != 1)
        return;
    ARRAY<TEAM *, int16_t> teams;
    teams_sent_on(stage, oceania_final, teams);
    // Each group sends one side, so two are expected; any other number cannot make the single tie
    // of the final.
    if (teams.get_count() != 2) {
        warn(*this, "the groups sent other than two nations to the final; it is not played.");
        set_stage_count(1);
        set_results_pending(1);
        return;
    }
    add_cup_stage(*this, 1, teams);
}

// Part numbers count within a round id. Group parts 0 to 9 come in pairs, one pair per day, and
// the settings rely on that pairing; the final uses parts 3 and 4.
void WC_OCEANIA::add_round_dates()
{
    static const ZONE_DATE entries[] = {
        {1500, saturday, 7, april, 1, oceania_groups, 0, chosen_venue},
        {1930, saturday, 7, april, 1, oceania_groups, 1, chosen_venue},
        {1500, monday, 9, april, 1, oceania_groups, 2, chosen_venue},
        {1930, monday, 9, april, 1, oceania_groups, 3, chosen_venue},
        {1500, wednesday, 11, april, 1, oceania_groups, 4, chosen_venue},
        {1930, wednesday, 11, april, 1, oceania_groups, 5, chosen_venue},
        {1500, saturday, 14, april, 1, oceania_groups, 6, chosen_venue},
        {1930, saturday, 14, april, 1, oceania_groups, 7, chosen_venue},
        {1500, monday, 16, april, 1, oceania_groups, 8, chosen_venue},
        {1930, monday, 16, april, 1, oceania_groups, 9, chosen_venue},
        {1930, wednesday, 20, june, 1, oceania_final, 3, home_ground},
        {1500, sunday, 24, june, 1, oceania_final, 4, home_ground},
    };
    add_templates(*this, entries, static_cast<int32_t>(std::size(entries)));
}

// True means the fixture now has its ground. False with a venue code set leaves the choice to the
// code's handler; a null fixture gives false and leaves the code alone.
bool WC_OCEANIA::choose_venue(FIXTURE *fixture, uint8_t &venue_code)
{
    if (!fixture)
        return false;
    const HOST_COMP_CHOICE *choice = get_host_choice(false);
    // Group 0 plays at the host's grounds and the other group at the co-host's. Without a host
    // choice the nation is null, which leads to the shared ground below.
    const NATION *nation = choice ? (fixture->group_index == 0 ? choice->host : choice->co_host) : nullptr;
    STADIUM *ground = nullptr;
    if (!nation || nation->get_unique_id() == ground_nation)
        ground = find_stadium_by_id(shared_ground);
    // Another host plays at its own grounds, and so does every group of a world without
    // the shared ground: the fixture venue chooser finds them.
    if (!ground) {
        venue_code = venue_chooser;
        return false;
    }
    fixture->venue = ground;
    return true;
}

const STAGE_POSITION_DESCRIPTION *WC_OCEANIA::get_bands(int32_t &count)
{
    // The first number of each band is how many sides it holds: 1 + 1 + 2 + 2 + 2 + 2 makes the
    // ten entrants. The order must match the tables in the group settings and the fate codes of
    // the final.
    static const STAGE_POSITION_DESCRIPTION bands[] = {
        {1, oceania_final, went_through, 0}, {1, oceania_final, losers, 0}, {2, oceania_groups, went_out, 0},
        {2, oceania_groups, went_out, 0},    {2, oceania_groups, went_out, 0}, {2, oceania_groups, went_out, 0},
    };
    count = static_cast<int32_t>(std::size(bands));
    return bands;
}

// ---- South America

namespace {

const TOURNAMENT_IDENTITY south_america_identity = {
    wc_comp_ids::south_america, comp_types::world_qualifying, 4, 2000, february, 0, october, 1, 20, january, 0, 1,
};

constexpr int32_t league_round = 73;
constexpr int32_t next_team_key = 21;

} // namespace

WC_SOUTH_AMERICA::WC_SOUTH_AMERICA() : WC_ZONE(south_america_identity) {}

// link_and_count has to come first because it sets hosts. Hosts of the finals do not enter, so one
// host leaves nine places to fill.
void WC_SOUTH_AMERICA::create_first_stages(bool)
{
    link_and_count();
    ARRAY<TEAM *, int16_t> all;
    list_entrants(all);
    ARRAY<TEAM *, int16_t> teams;
    const int32_t wanted = 10 - hosts;
    for (int32_t i = 0; i < all.get_count() && teams.get_count() < wanted; ++i)
        teams.add(all.get(i));
    setup_team_stats(&teams, -1, -1, -1);
    add_league_stage(*this, 0, teams);
}

STAGE_SETTINGS *WC_SOUTH_AMERICA::create_stage_settings(int8_t stage_index, int16_t &team_count)
{
    if (stage_index != 0)
        return nullptr;
    // Each host takes a team and a direct place out of the zone: with one host there are 9 teams
    // and 3 direct places, and the next band is rank four.
    const int8_t teams = static_cast<int8_t>(10 - hosts);
    if (team_count == -1)
        team_count = teams;
    // Each rank is its own band here, since no later stage can move a side. The table has ten
    // entries to cover the largest league.
    static const uint8_t order[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    // The fifth side goes on to no stage of the game: it is out of the zone.
    LEAGUE_SETTINGS *league = make_league({teams, static_cast<uint8_t>(4 - hosts), 1, {order, order, order}, -1,
                                           true, next_team_key});
    if (!league)
        return nullptr;
    // Eight sides meeting twice need 14 rounds, so four of the 18 parts are skipped. Nine sides
    // need as many rounds as ten, because one side rests in each, so both use all 18.
    if (teams == 8)
        add_template_days(*this, *league, league_round, 18, {2, 6, 8, 12});
    else
        add_template_days(*this, *league, league_round, 18, {});
    return league;
}

void WC_SOUTH_AMERICA::add_round_dates()
{
    // Parts 0 to 9 fall in the template year and 10 to 17 in the next. The skipped parts of the
    // eight-team league are chosen by number, so renumbering the entries would drop other dates.
    static const ZONE_DATE entries[] = {
        {1930, wednesday, 29, march, 0, league_round, 0, home_ground},
        {1930, wednesday, 26, april, 0, league_round, 1, home_ground},
        {1500, sunday, 4, june, 0, league_round, 2, home_ground},
        {1930, wednesday, 28, june, 0, league_round, 3, home_ground},
        {1930, wednesday, 19, july, 0, league_round, 4, home_ground},
        {1930, wednesday, 26, july, 0, league_round, 5, home_ground},
        {1930, wednesday, 16, august, 0, league_round, 6, home_ground},
        {1930, wednesday, 6, september, 0, league_round, 7, home_ground},
        {1500, saturday, 7, october, 0, league_round, 8, home_ground},
        {1930, wednesday, 15, november, 0, league_round, 9, home_ground},
        {1930, wednesday, 29, march, 1, league_round, 10, home_ground},
        {1930, wednesday, 26, april, 1, league_round, 11, home_ground},
        {1500, sunday, 4, june, 1, league_round, 12, home_ground},
        {1930, wednesday, 16, august, 1, league_round, 13, home_ground},
        {1930, wednesday, 6, september, 1, league_round, 14, home_ground},
        {1500, sunday, 7, october, 1, league_round, 15, home_ground},
        {1930, wednesday, 8, november, 1, league_round, 16, home_ground},
        {1500, sunday, 15, november, 1, league_round, 17, home_ground},
    };
    add_templates(*this, entries, static_cast<int32_t>(std::size(entries)));
}

// The host count is saved because the league's size, its places and its bands are all worked out
// from it. load_extra must read the same single byte.
bool WC_SOUTH_AMERICA::save_extra(DATA_STREAM &stream) const
{
    return stream.write_char(hosts);
}

bool WC_SOUTH_AMERICA::load_extra(DATA_STREAM &stream)
{
    return load_byte(hosts, stream, "WC_SOUTH_AMERICA", "its host count");
}

// Refills the zone's own array on each call, so the returned pointer shows the latest host count.
// With one host there are 9 bands of one side each: 0 to 2 go through and 3 to 8 are out.
const STAGE_POSITION_DESCRIPTION *WC_SOUTH_AMERICA::get_bands(int32_t &count)
{
    count = 10 - hosts;
    // The places straight to the finals are four less the zone's hosts.
    for (int32_t i = 0; i < count; ++i)
        bands[i] = {1, -1, static_cast<uint8_t>(i < 4 - hosts ? went_through : went_out), 0};
    return bands;
}
