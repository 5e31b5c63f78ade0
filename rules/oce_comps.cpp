/*
 * Runs a two-stage continental cup. Creating the first stage settles the host nation, gathers the
 * entrants, draws two groups and remembers an Australian club from each as host; when the groups
 * finish, their qualifiers are put into a knockout stage. The stage settings describe both stages
 * and take their match days from the dates registered by add_round_dates, matched by round name
 * and part number, so the two must change together. The two host clubs are the state the steps
 * share: they are set after the draw, read whenever a venue is chosen, and saved with the
 * competition.
 */
#include "rules/oce_comps.h"

#include "competitions/comp_manager.h"
#include "competitions/comp_records.h"
#include "competitions/cup_round.h"
#include "competitions/cup_settings.h"
#include "competitions/cup_stage.h"
#include "competitions/find_comp.h"
#include "competitions/fixture_manager.h"
#include "competitions/fixture.h"
#include "competitions/group_stage.h"
#include "competitions/host_comp_choice.h"
#include "competitions/league_date.h"
#include "competitions/league_date_builder.h"
#include "competitions/league_settings.h"
#include "competitions/league_stage.h"
#include "competitions/league_team.h"
#include "competitions/stadium_manager.h"
#include "competitions/stage_fate_action.h"
#include "database/clubs/nation.h"
#include "database/clubs/team.h"
#include "database/database.h"
#include "foundation/error_reporter.h"
#include "foundation/random.h"
#include "rules/association_recipes.h"
#include "rules/continental_club_cups.h"

#include <iterator>
#include <memory>
#include <new>
#include <vector>

namespace {

constexpr uint8_t january = 0;
// Weekdays count from 1 at Sunday, while months count from 0 at January.
constexpr int8_t sunday = 1;
constexpr int8_t monday = 2;
constexpr int8_t tuesday = 3;
constexpr int8_t wednesday = 4;
constexpr int8_t friday = 6;
constexpr int8_t saturday = 7;
// Stage names.
constexpr int32_t group_stage = 73;
constexpr int32_t first_group = 76;
constexpr int32_t second_group = 77;
constexpr int32_t semi_finals = 18;
constexpr int32_t third_place = 19;
constexpr int32_t final_round = 20;
constexpr uint8_t qualified_fate = 5;
constexpr uint8_t all_teams = 255;
// One club each, in the order they are taken; the last only when a place is left.
constexpr int32_t other_nations[] = {1438, 1437, 1439, 1440, 1444, 1441};
constexpr int32_t reserve_nation = 1442;
// The cup's rounds in their order.
constexpr uint8_t third_place_round = 1;
constexpr uint8_t final_round_index = 2;

// Compares pointers, so it finds the same club object and not an equal name.
bool is_listed(const ARRAY<TEAM *, int16_t> &list, const TEAM *team)
{
    for (int32_t i = 0; i < list.get_count(); ++i)
        if (list.get(i) == team)
            return true;
    return false;
}

// The first club of Australia in the group's table order, or none.
TEAM *australian_of(const LEAGUE_STAGE *group)
{
    // The group is tested in the loop condition, so a null group falls through to the null result;
    // rows without a team or nation are passed over.
    for (int32_t i = 0; group && i < group->get_team_count(); ++i) {
        const LEAGUE_TEAM *row = group->get_row(i);
        TEAM *team = row ? row->team : nullptr;
        const NATION *nation = team ? team->get_nation() : nullptr;
        if (nation && nation->get_unique_id() == oce_comp_ids::australia)
            return team;
    }
    return nullptr;
}

// False means the stream could not be read. A reference that resolves to nothing, or to something
// other than a TEAM, still counts as read and leaves the host null.
bool read_host(DATABASE &database, DATA_STREAM &stream, TEAM *&host)
{
    TEAM_BASE *team = nullptr;
    if (!database.read_team_reference(team, stream)) {
        report_error(true, "OCE_CHAMPIONS_CUP::load_extra - The competition file ends before its host clubs.", 0);
        return false;
    }
    host = dynamic_cast<TEAM *>(team);
    return true;
}

} // namespace

// Both window ends are January with a year offset of 1, so the edition of season 2002 is played in
// January 2003.
OCE_CHAMPIONS_CUP::OCE_CHAMPIONS_CUP() : ACTUAL_COMP(oce_comp_ids::champions_cup, comp_types::other_cup, -1)
{
    window_start_month = january;
    window_start_year_offset = 1;
    window_end_month = january;
    window_end_year_offset = 1;
    set_season_cycle(2, 2000);
    set_stage_count(2);
}

// The hosts repeat every eight years: 2002 gives remainder 0 and Australia, 2004 gives 2, 2006
// gives 4, 2008 gives 6, and 2010 is back at 0. Odd years reach the default, and so does 2000,
// whose remainder is -2. The generator is used just for remainders 2 and 6.
int32_t OCE_CHAMPIONS_CUP::choose_host_nation(uint16_t season_year, RANDOM &random)
{
    // The remainder keeps the sign of the year's distance from 2002: no host before it.
    switch ((static_cast<int32_t>(season_year) - 2002) % 8) {
    case 0:
        return oce_comp_ids::australia;
    case 2:
        return random.get_number(2) != 0 ? 1444 : 1441;
    case 4:
        return 1438;
    case 6:
        // A second number is drawn only when the first is zero, to decide between the remaining
        // two nations.
        if (random.get_number(3) != 0)
            return 1437;
        return random.get_number(2) != 0 ? 1439 : 1440;
    default:
        return -1;
    }
}

void OCE_CHAMPIONS_CUP::create_first_stages(bool)
{
    RANDOM random;
    // With no host for the season, -1 leaves the host choice unset and the entrants are still
    // gathered.
    if (const int32_t host = choose_host_nation(get_season_year(), random); host != -1) {
        HOST_COMP_CHOICE choice;
        choice.set(host, -1);
        set_host_choice(choice);
    }
    set_stage_count(2);
    // Cleared before the early returns below, so that a skipped season does not keep the host
    // clubs of the edition before it.
    host_team_a = nullptr;
    host_team_b = nullptr;

    // The last two Australian champions, the newest first; a club that won both once.
    const COMP *league = find_comp_by_id(oce_comp_ids::australian_league);
    COMP_MANAGER *manager = get_comp_manager();
    // The history is owned here and freed on return. Without the league or the manager it stays
    // null, which counts as zero seasons and skips the edition.
    std::unique_ptr<COMP_HISTORY_LIST> history(league && manager ? manager->read_comp_history(league) : nullptr);
    const int32_t seasons = history ? history->get_count() : 0;
    if (seasons < 2) {
        continental_club_cups::skip_season(*this, "fewer than two seasons of Australian champions");
        return;
    }
    ARRAY<TEAM *, int16_t> list;
    // With five seasons on record this reads index 4 and then 3. A season without a winning club
    // adds nothing, so the list may hold fewer than two champions.
    for (int32_t i = seasons - 1; i >= seasons - 2; --i) {
        const COMP_HISTORY *season = history->get(i);
        auto *winner = season ? dynamic_cast<TEAM *>(season->teams[COMP_HISTORY::winner]) : nullptr;
        if (winner && !is_listed(list, winner))
            list.add(winner);
    }
    for (const int32_t nation : other_nations)
        select_comp_teams(-1, list, 1, nation, false, -1, false);
    // Two champions and six other clubs make eight. If one club won both titles the list stops at
    // seven and the reserve nation fills the last place; it is asked for one club at most.
    if (list.get_count() < entry_count)
        select_comp_teams(-1, list, 1, reserve_nation, false, -1, false);

    // The champions in the first pot, one to each group.
    std::vector<uint8_t> pots;
    // Pots go by place in the list, not by nation. A full list gets 1, 1 and then six 2s; with a
    // single champion, the first club of the other nations moves up into pot 1.
    for (int32_t i = 0; i < list.get_count(); ++i)
        pots.push_back(static_cast<uint8_t>(i < 2 ? 1 : 2));
    auto *groups = new (std::nothrow) GROUP_STAGE(0, list, pots.data());
    // The stage belongs to this function until add_stage accepts it, so a refused one is deleted
    // here; deleting null does nothing.
    if (!groups || !add_stage(groups, true)) {
        delete groups;
        return;
    }
    for (int32_t i = 0; i < list.get_count(); ++i)
        list.get(i)->set_continental_cup(this);
    // This can be read only after the draw. A group without an Australian club leaves its host
    // null, and choose_venue then uses the other host for both groups.
    host_team_a = australian_of(groups->get_group_count() > 0 ? groups->get_group(0) : nullptr);
    host_team_b = australian_of(groups->get_group_count() > 1 ? groups->get_group(1) : nullptr);
    // Has to follow the two assignments above, because choosing a venue reads them.
    place_group_fixtures();
}

void OCE_CHAMPIONS_CUP::place_group_fixtures()
{
    // The groups' fixtures took their grounds when the groups were drawn, before the host
    // clubs the draw gave each group were known: they are placed again now.
    COMP_MANAGER *manager = get_comp_manager();
    STADIUM_MANAGER *stadiums = manager ? manager->get_stadium_manager() : nullptr;
    const DATABASE *database = get_database();
    QV_SHORT_DATE last;
    if (!stadiums || !database || !get_season_last_day(last))
        return;
    const QV_DATE &now = database->get_current_date();
    const QV_SHORT_DATE today(now.get_day_of_year(), now.get_year());
    // Covers everything from slot 0 of today to slot 95 of the season's last day.
    const std::unique_ptr<FIXTURE_LIST> fixtures(manager->collect_fixtures(
        make_slot_date(today, 0), make_slot_date(last, 95), false, this, nullptr, false, -1, -1));
    for (int32_t i = 0; fixtures && i < fixtures->get_count(); ++i) {
        const FIXTURE *copy = fixtures->get(i);
        // The knockout stage is left alone; its venues are not part of this second placing.
        if (!copy || copy->stage_index != 0)
            continue;
        const QV_SHORT_DATE day(copy->date.get_day_of_year(), copy->date.get_year());
        // The listed entry supplies just the day and the two sides. The venue is set on the
        // fixture the manager finds by them, so one that is not found is passed over.
        if (FIXTURE *stored = manager->find_fixture(day, day, copy->home_team, copy->away_team, this, true))
            stadiums->choose_fixture_venue(stored, venue_codes::competition_choice);
    }
}

void OCE_CHAMPIONS_CUP::on_stage_finished(STAGE *stage)
{
    if (!stage || stage->get_index() != 0)
        return;
    auto *groups = dynamic_cast<GROUP_STAGE *>(stage);
    // A second stage in the list means the semi-finals are already built, so a repeated call adds
    // nothing.
    if (!groups || get_stage_list_count() > 1)
        return;
    ARRAY<TEAM *, int16_t> sent;
    // The target must be the one given to add_qualification in the group settings, or the
    // qualifiers are not matched to this stage.
    groups->get_teams_for_next_stage(NEXT_STAGE_INFO(semi_finals), sent, all_teams);
    ARRAY<TEAM *, int16_t> list;
    // Neighbours in the list meet, so 0, 3, 2, 1 pairs first with fourth and third with second.
    // With three clubs sent, position 3 is passed over and the list becomes 0, 2, 1.
    for (const int32_t position : {0, 3, 2, 1})
        if (position < sent.get_count())
            list.add(sent.get(position));
    if (list.get_count() == 0) {
        continental_club_cups::skip_season(*this, "no clubs for its semi-finals");
        return;
    }
    auto *cup = new (std::nothrow) CUP_STAGE(1, list, nullptr, false);
    if (cup && !add_stage(cup, true))
        delete cup;
}

// Stage 0 is the groups and stage 1 the knockout; any other index gives null, as does a failed
// allocation.
STAGE_SETTINGS *OCE_CHAMPIONS_CUP::create_stage_settings(int8_t stage_index, int16_t &team_count)
{
    if (stage_index == 0) {
        // A count of -1 asks for the default and is replaced by eight; any other value is left as
        // the caller gave it.
        if (team_count == -1)
            team_count = entry_count;
        auto *settings = new (std::nothrow) GROUP_SETTINGS;
        if (!settings)
            return nullptr;
        settings->set_stage_name(group_stage);
        settings->group_count = 2;
        settings->draw_kind = draw_kinds::seeded_halves;
        for (int32_t g = 0; g < 2; ++g) {
            auto *group = new (std::nothrow) LEAGUE_SETTINGS;
            if (!group) {
                delete settings;
                return nullptr;
            }
            group->set_stage_name(-1);
            group->team_count = 4;
            // Four clubs meeting once play six matches, which fill the six date parts of the
            // group.
            group->meetings = 1;
            for (const uint8_t rule : {0, 1, 3})
                group->add_tie_rule(rule);
            group->flags = league_flags::top_zone_qualification;
            // Together with the qualification flag this sends two clubs from each group, the four
            // that the knockout stage is built for.
            group->promotion_places = 2;
            group->upper_playoff_places = 0;
            group->lower_playoff_places = 0;
            group->relegation_places = 0;
            group->win_points = 3;
            group->draw_points = 1;
            group->loss_points = 0;
            group->fixture_kind = 7;
            group->substitution_rule = 0;
            group->fixed_round_order = 1;
            static const uint8_t current[] = {0, 0, 4, 5};
            static const uint8_t worst[] = {3, 3, 4, 5};
            group->set_fixture_orders(current, current, worst);
            group->add_qualification(qualified_fate, NEXT_STAGE_INFO(semi_finals));
            group->add_set_continental_cup(2, 3, -1);
            LEAGUE_DATE_BUILDER builder(association_recipes::template_year, *this, *group);
            // Every round takes two neighbouring parts: 0 and 1, 2 and 3, 4 and 5. In
            // add_round_dates each pair is one day with an afternoon and an evening match, so a
            // round is finished within its day.
            for (const int32_t part : {0, 2, 4})
                builder.add_template_round(g == 0 ? first_group : second_group, part, {part + 1});
            settings->set_group_settings(g, group);
        }
        return settings;
    }
    if (stage_index != 1)
        return nullptr;
    CUP_SETTINGS *settings = association_recipes::start_cup_settings(-1, 4, team_count);
    if (!settings)
        return nullptr;
    // The row order matters: the next-round fields hold indexes into this table, so the
    // third-place match must stay at 1 and the final at 2. Semi-final winners go to 2 and losers
    // to 1.
    const struct
    {
        int32_t name;
        int16_t teams, ties, new_entrants;
        uint8_t next_winner, next_loser;
        uint8_t winner_codes[3], loser_codes[3];
    } rounds[] = {
        {semi_finals, 4, 2, 4, final_round_index, third_place_round, {0, 1, 0}, {2, 3, 2}},
        {third_place, 2, 1, 0, CUP_ROUND::no_round, CUP_ROUND::no_round, {2, 2, 2}, {3, 3, 3}},
        {final_round, 2, 1, 0, CUP_ROUND::no_round, CUP_ROUND::no_round, {0, 0, 0}, {1, 1, 1}},
    };
    // One object is reused for all three rows, so a field not set again in the loop would carry
    // over from the row before.
    CUP_ROUND round(association_recipes::template_year, *this, *settings);
    for (const auto &r : rounds) {
        round.set_stage_name(r.name);
        round.legs = 1;
        round.draw_flags = 4;
        round.fixture_kind = 7;
        round.substitution_rule = 0;
        round.first_match_rules = 35;
        round.venue_code = venue_codes::competition_choice;
        round.broadcast_code = 1;
        round.team_count = r.teams;
        round.tie_count = r.ties;
        round.new_entrants = r.new_entrants;
        round.set_prize_money(0, 0, 0);
        // The semi-finals are drawn on the current date, as their clubs are already known when
        // this stage is made.
        if (r.name == semi_finals) {
            if (const DATABASE *database = get_database())
                round.copy_draw_date(database->get_current_date());
            // The two semi-finals on one day, one after the other.
            round.add_offset_dates_from_template(semi_finals, 0, {1});
        } else {
            // The third-place match and the final have no new entrants and take their clubs from
            // the semi-finals, so their draws must wait for that round.
            round.set_draw_date_after_round(2100, semi_finals, 0);
            // The part of -1 matches the -1 given to these two single matches in add_round_dates.
            round.set_match_dates_from_template(r.name, -1, -1, -1);
        }
        round.next_round_winner = r.next_winner;
        round.next_round_loser = r.next_loser;
        round.set_fate_codes(cup_sides::winner, r.winner_codes[0], r.winner_codes[1], r.winner_codes[2]);
        round.set_fate_codes(cup_sides::loser, r.loser_codes[0], r.loser_codes[1], r.loser_codes[2]);
        round.add_to_settings();
    }
    settings->add_round_set_continental_cup(semi_finals, cup_sides::loser, -1);
    for (const int32_t name : {third_place, final_round}) {
        settings->add_round_set_continental_cup(name, cup_sides::loser, -1);
        settings->add_round_set_continental_cup(name, cup_sides::winner, -1);
    }
    return settings;
}

void OCE_CHAMPIONS_CUP::add_round_dates()
{
    using association_recipes::ROUND_DATE;
    std::vector<ROUND_DATE> dates;
    const struct
    {
        int32_t round;
        int8_t day[3];
        int8_t weekday[3];
    } groups[] = {
        {first_group, {12, 14, 16}, {friday, sunday, tuesday}},
        {second_group, {13, 15, 17}, {saturday, monday, wednesday}},
    };
    // Half the part number picks the day and its remainder the kick-off. Part 3 of the first group
    // gives day index 1 and the later time: Sunday 14 January at 1930.
    for (const auto &g : groups)
        for (int8_t part = 0; part < 6; ++part)
            dates.push_back({static_cast<int16_t>(part % 2 == 0 ? 1500 : 1930), g.weekday[part / 2],
                             g.day[part / 2], january, g.round, part, venue_codes::competition_choice, 255, -1});
    // Parts 0 and 1 are the two semi-finals; the draw of the later rounds at 2100 comes after the
    // second kick-off at 1930.
    for (int8_t part = 0; part < 2; ++part)
        dates.push_back({static_cast<int16_t>(part == 0 ? 1500 : 1930), friday, 19, january, semi_finals, part,
                         venue_codes::competition_choice, 255, -1});
    dates.push_back({1500, sunday, 21, january, third_place, -1, venue_codes::competition_choice, 255, -1});
    dates.push_back({1930, sunday, 21, january, final_round, -1, venue_codes::competition_choice, 255, -1});
    association_recipes::add_round_date_template(*this, dates.data(), static_cast<int32_t>(dates.size()));
}

// The first host is written before the second, and load_extra must read them in that order. A
// failed first write skips the second.
bool OCE_CHAMPIONS_CUP::save_extra(DATA_STREAM &stream) const
{
    return DATABASE::write_team_reference(host_team_a, stream, 0, false) &&
           DATABASE::write_team_reference(host_team_b, stream, 0, false);
}

bool OCE_CHAMPIONS_CUP::load_extra(DATA_STREAM &stream)
{
    // Both are cleared first, so a failed load leaves no host from before the call in a field it
    // did not reach.
    host_team_a = nullptr;
    host_team_b = nullptr;
    DATABASE *database = get_database();
    if (!database) {
        report_error(true, "OCE_CHAMPIONS_CUP::load_extra - No world to find the host clubs in.", 0);
        return false;
    }
    return read_host(*database, stream, host_team_a) && read_host(*database, stream, host_team_b);
}

// True means the fixture's venue has been set here; false means the caller is to go by venue_code
// instead.
bool OCE_CHAMPIONS_CUP::choose_venue(FIXTURE *fixture, uint8_t &venue_code)
{
    const HOST_COMP_CHOICE *hosts = get_host_choice(false);
    // An undecided host is handled like Australia at first: the host clubs' grounds are tried
    // before any fallback.
    const bool decided = hosts && hosts->host;
    if (decided && hosts->host->get_unique_id() != oce_comp_ids::australia) {
        venue_code = venue_codes::national_ground;
        return false;
    }
    TEAM *host = nullptr;
    // With both hosts known, a match of the second group goes to the second host, while the first
    // group and the whole knockout stage go to the first. With one known, that club is used
    // throughout.
    if (host_team_a && host_team_b)
        host = fixture && fixture->stage_index != 1 && fixture->group_index != 0 ? host_team_b : host_team_a;
    else
        host = host_team_a ? host_team_a : host_team_b;
    if (STADIUM *ground = host ? host->get_stadium() : nullptr; ground && fixture) {
        fixture->venue = ground;
        return true;
    }
    // No host club's ground: one of the host nation's when there is a host, else the home
    // side's own.
    venue_code = decided ? venue_codes::national_ground : venue_codes::home_ground;
    return false;
}

bool OCE_CHAMPIONS_CUP::get_position_description(uint8_t position, STAGE_POSITION_DESCRIPTION *description,
                                                 int16_t *count)
{
    // The first numbers add up to the eight entrants: 1, 1, 1, 1, 2 and 2. A change to the entry
    // count needs new bands.
    static const STAGE_POSITION_DESCRIPTION bands[] = {
        {1, final_round, 0, 0}, {1, final_round, 1, 0}, {1, semi_finals, 1, 0},
        {1, semi_finals, 1, 0}, {2, group_stage, 9, 0}, {2, group_stage, 9, 0},
    };
    return continental_club_cups::describe_bands(bands, static_cast<uint8_t>(std::size(bands)), position,
                                                 description, count);
}

uint8_t OCE_CHAMPIONS_CUP::on_team_out(TEAM *team)
{
    // The host clubs are not cleared here, so a host that is knocked out still lends its ground to
    // the later rounds.
    return continental_club_cups::release_team(*this, team);
}
