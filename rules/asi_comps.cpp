/*
 * Runs Asia's club championship in four stages: a western and an eastern qualifying cup, a group
 * stage and a closing cup. At the start of a season the clubs are listed by region, the head of
 * each list is set aside on the qualified-team list, and the rest enter the two cups. When both
 * cups are over their winners join the clubs set aside in groups, each with a drawn host, and the
 * group winners then play the semi-finals and final. Stage indices, stage names and template part
 * numbers tie the methods together, so they must be changed in step. The hosts are the only state
 * saved here.
 */
#include "rules/asi_comps.h"

#include "competitions/cup_round.h"
#include "competitions/cup_settings.h"
#include "competitions/cup_stage.h"
#include "competitions/fixture.h"
#include "competitions/group_stage.h"
#include "competitions/league_date_builder.h"
#include "competitions/league_settings.h"
#include "competitions/stadium_manager.h"
#include "competitions/stage_fate_action.h"
#include "database/clubs/nation.h"
#include "database/clubs/team.h"
#include "database/database.h"
#include "database/database_table.h"
#include "foundation/error_reporter.h"
#include "foundation/random.h"
#include "rules/association_recipes.h"
#include "rules/continental_club_cups.h"

#include <algorithm>
#include <iterator>
#include <new>
#include <vector>

namespace {

// Months count from 0 in January and weekdays from 1 on Sunday. The bare month numbers in
// add_round_dates follow the same count.
constexpr uint8_t july = 6;
constexpr uint8_t august = 7;
constexpr uint8_t june = 5;
constexpr int8_t wednesday = 4;
constexpr int8_t saturday = 7;
constexpr int8_t sunday = 1;
// Stage names.
constexpr int32_t western_cup = 147;
constexpr int32_t eastern_cup = 148;
constexpr int32_t first_round = 149;
constexpr int32_t second_round = 150;
constexpr int32_t third_round = 151;
constexpr int32_t qualifying_final = 152;
constexpr int32_t group_stage = 73;
constexpr int32_t semi_finals = 18;
constexpr int32_t final_round = 20;
constexpr uint8_t qualified_fate = 5;
constexpr uint8_t all_teams = 255;
// How the direct entrants are kept on the qualified-team list.
constexpr uint8_t direct_entry_kind = 3;
constexpr uint8_t direct_entry_age = 1;
// The league levels the round-date templates keep free of them.
constexpr uint8_t template_level = 100;

// This list only settles which side a nation belongs to. Which nations supply clubs, and in what
// order, comes from the rotation and priority lists below.
constexpr int32_t western_nations[] = {108, 109, 110, 111, 112, 113, 116, 118, 122, 124, 125, 126, 127, 128,
                                       129, 131, 134, 135, 136, 138, 140, 141, 145, 103046, 129505, 129508,
                                       131012};
// The order matters: a turn stops as soon as the region is full, so nations late in the list are
// the first to miss out on a further club.
constexpr int32_t western_rotation[] = {108, 131012, 109, 103046, 110, 138, 129508, 111, 112,
                                        113, 116,    118, 122,    124, 125, 129505, 127, 128,
                                        129, 131,    134, 135,    136, 140, 141,    145};
constexpr int32_t eastern_rotation[] = {106, 107, 114, 115, 117, 120, 121, 123, 130,
                                        1662, 132, 133, 137, 139, 142, 143, 144, 146};
// These nations are also in the rotations, so one with enough clubs gets its first here and its
// second in the first turn of the rotation.
constexpr int32_t western_priority[] = {110, 116, 135, 140};
constexpr int32_t eastern_priority[] = {133, 114, 115, 143};

template <size_t N> bool holds(const int32_t (&ids)[N], int32_t id)
{
    return std::find(std::begin(ids), std::end(ids), id) != std::end(ids);
}

// Gives -1 for a missing team or nation. No eligible id is negative, so such a team drops out of
// the candidates.
int32_t nation_id_of(const TEAM *team)
{
    const NATION *nation = team ? team->get_nation() : nullptr;
    return nation ? nation->get_unique_id() : -1;
}

bool nation_is_active(const TEAM *team)
{
    const NATION *nation = team ? team->get_nation() : nullptr;
    return nation && nation->is_modelled();
}

// The nation's top division: a league of the first level.
bool plays_in_top_division(const TEAM &team)
{
    const COMP *division = team.get_division();
    return division && division->get_league_level() == 0;
}

// The candidates: first club teams of the eligible nations, only top-division clubs of a
// nation whose leagues are played; by nation, then by the standing of the continental
// place each holds, then as the team selection orders its nation's teams.
std::vector<TEAM *> list_candidates()
{
    std::vector<TEAM *> candidates;
    const DATABASE *database = get_database();
    const DATABASE_TABLE *teams = database ? database->get_table(table_ids::teams) : nullptr;
    // Without a database or a team table the loop does not run and the list stays empty, which
    // later makes the season be skipped.
    for (int32_t i = 0; teams && i < teams->get_count(); ++i) {
        auto *team = dynamic_cast<TEAM *>(teams->get_record(i));
        // The eligibility test also guarantees that each candidate has a nation, which the sort
        // below relies on when it reads the nation's index unchecked.
        if (!team || team->get_kind() != TEAM_BASE::first_team || team->is_national() ||
            !asian_regions::is_eligible(nation_id_of(team)))
            continue;
        // A nation whose leagues are not played has no such division to go by, so its first teams
        // are all let in and reputation orders them instead.
        if (nation_is_active(team) && !plays_in_top_division(*team))
            continue;
        candidates.push_back(team);
    }
    // A club without a continental place counts as 0, so it sorts behind the nation's clubs whose
    // place has a higher standing.
    const auto place_reputation = [](const TEAM *team) {
        const COMP *place = team->get_continental_place();
        return place ? static_cast<int32_t>(place->get_reputation_level()) : 0;
    };
    // take_first_of takes a nation's earliest club, so this order decides who enters. The sort is
    // stable, so clubs equal on all keys keep their order in the team table and the same database
    // gives the same list.
    std::stable_sort(candidates.begin(), candidates.end(), [&](const TEAM *a, const TEAM *b) {
        const int32_t nation_a = a->get_nation()->get_index();
        const int32_t nation_b = b->get_nation()->get_index();
        if (nation_a != nation_b)
            return nation_a < nation_b;
        if (place_reputation(a) != place_reputation(b))
            return place_reputation(a) > place_reputation(b);
        if (a->get_continental_place_stage() != b->get_continental_place_stage())
            return a->get_continental_place_stage() < b->get_continental_place_stage();
        // Both clubs are of the same nation by now, so asking about a's nation settles the
        // comparison for both: last finish where the leagues are played, reputation where they are
        // not.
        const auto compare = nation_is_active(a) ? &TEAM::compare_by_last_finish
                                                 : &TEAM::compare_by_reputation_descending;
        return compare(&a, &b) < 0;
    });
    return candidates;
}

// Takes the nation's first remaining candidate onto the list; false when it has none.
bool take_first_of(std::vector<TEAM *> &candidates, int32_t nation_id, std::vector<TEAM *> &list)
{
    const auto found = std::find_if(candidates.begin(), candidates.end(),
                                    [nation_id](const TEAM *team) { return nation_id_of(team) == nation_id; });
    if (found == candidates.end())
        return false;
    // The club must be copied before the erase, which invalidates the iterator. Erasing it is what
    // keeps a club from being taken twice and moves the nation's next club up.
    list.push_back(*found);
    candidates.erase(found);
    return true;
}

// The region's leading nations' first clubs, then its nations in turn, one club each a
// turn, to 36 clubs; a full turn that finds no club ends the list with the clubs it has.
template <size_t P, size_t R>
void fill_region(std::vector<TEAM *> &candidates, const int32_t (&priority)[P], const int32_t (&rotation)[R],
                 std::vector<TEAM *> &list)
{
    for (const int32_t nation : priority)
        if (static_cast<int32_t>(list.size()) < ASI_CHAMPIONS_LEAGUE::region_teams)
            take_first_of(candidates, nation, list);
    // The flag is reset at the start of each turn and set by any club found. Each turn that goes
    // on has removed at least one candidate, so the loop ends even when the region cannot be
    // filled.
    bool found = true;
    while (found && static_cast<int32_t>(list.size()) < ASI_CHAMPIONS_LEAGUE::region_teams) {
        found = false;
        for (const int32_t nation : rotation) {
            // The size is tested before each nation, not just each turn, so a list of 35 takes one
            // more club and stops in mid-turn.
            if (static_cast<int32_t>(list.size()) >= ASI_CHAMPIONS_LEAGUE::region_teams)
                break;
            if (take_first_of(candidates, nation, list))
                found = true;
        }
    }
}

ARRAY<TEAM *, int16_t> to_array(const std::vector<TEAM *> &teams)
{
    ARRAY<TEAM *, int16_t> list;
    for (TEAM *team : teams)
        list.add(team);
    return list;
}

bool is_over(STAGE *stage)
{
    // State 2 is read as finished. A stage that does not exist counts as not over, so
    // on_stage_finished keeps waiting.
    return stage && stage->get_state(false) == 2;
}

// The settings of a group of four playing each other once over three match days.
LEAGUE_SETTINGS *make_group(ACTUAL_COMP &comp)
{
    auto *group = new (std::nothrow) LEAGUE_SETTINGS;
    if (!group)
        return nullptr;
    group->set_stage_name(-1);
    // Four clubs meeting once make three rounds of two matches, six matches a group.
    group->team_count = 4;
    group->meetings = 1;
    for (const uint8_t rule : {0, 1, 2, 3})
        group->add_tie_rule(rule);
    group->flags = league_flags::top_zone_qualification;
    // One place goes through, and the qualification entry below sends it to the semi-finals, so
    // four groups supply the four clubs the closing cup needs.
    group->promotion_places = 1;
    group->upper_playoff_places = 0;
    group->lower_playoff_places = 0;
    group->relegation_places = 0;
    group->win_points = 3;
    group->draw_points = 1;
    group->loss_points = 0;
    group->fixture_kind = 7;
    group->substitution_rule = 0;
    group->fixed_round_order = 1;
    static const uint8_t current[] = {0, 3, 4, 5};
    static const uint8_t worst[] = {2, 3, 4, 5};
    group->set_fixture_orders(current, current, worst);
    group->add_qualification(qualified_fate, NEXT_STAGE_INFO(semi_finals));
    group->add_set_continental_cup(1, 3, -1);
    LEAGUE_DATE_BUILDER builder(association_recipes::template_year, comp, *group);
    // Each match day owns two parts of the template, one for each kick-off: parts 0 and 1, then 2
    // and 3, then 4 and 5. add_round_dates must supply all six under the same stage name.
    for (const int32_t part : {0, 2, 4})
        builder.add_template_round(group_stage, part, {part + 1});
    return group;
}

} // namespace

namespace asian_regions {

bool is_eligible(int32_t nation_id)
{
    // The first two ranges leave out 119 on purpose of the test: 118 and 120 pass, 119 does not.
    // The ids outside the ranges are listed one by one.
    return (nation_id >= 106 && nation_id <= 118) || (nation_id >= 120 && nation_id <= 146) || nation_id == 1662 ||
           nation_id == 103046 || nation_id == 129505 || nation_id == 129508 || nation_id == 131012;
}

bool is_western(int32_t nation_id)
{
    // Anything not listed answers false, even -1, and create_first_stages then treats the club as
    // eastern.
    return holds(western_nations, nation_id);
}

} // namespace asian_regions

ASI_CHAMPIONS_LEAGUE::ASI_CHAMPIONS_LEAGUE()
    : ACTUAL_COMP(asi_comp_ids::champions_league, comp_types::other_cup, -1)
{
    window_start_month = august;
    window_start_year_offset = 0;
    window_end_month = june;
    window_end_year_offset = 1;
    // Stages 0 and 1 are the western and eastern cups, 2 the groups and 3 the semi-finals and
    // final. The other methods use these indices directly.
    set_stage_count(4);
}

ASI_CHAMPIONS_LEAGUE::~ASI_CHAMPIONS_LEAGUE()
{
    host_teams.clear(false, true);
}

void ASI_CHAMPIONS_LEAGUE::create_first_stages(bool)
{
    set_stage_count(4);
    std::vector<TEAM *> candidates = list_candidates();
    std::vector<TEAM *> west;
    std::vector<TEAM *> east;
    // The holder defends the cup from the head of its region's list, among the clubs that
    // go straight to the groups.
    if (TEAM *holder = continental_club_cups::holder_of(asi_comp_ids::champions_league)) {
        (asian_regions::is_western(nation_id_of(holder)) ? west : east).push_back(holder);
        // The holder already stands in its region's list, so it has to leave the candidates or its
        // nation's turn could enter it a second time. It also uses up one of the region's 36
        // places.
        candidates.erase(std::remove(candidates.begin(), candidates.end(), holder), candidates.end());
    }
    fill_region(candidates, western_priority, western_rotation, west);
    fill_region(candidates, eastern_priority, eastern_rotation, east);

    // Each region needs at least one club more than its direct entrants, otherwise its qualifying
    // cup would have nobody in it. The test comes before any club is marked or any stage made.
    if (static_cast<int32_t>(west.size()) <= direct_entries || static_cast<int32_t>(east.size()) <= direct_entries) {
        continental_club_cups::skip_season(*this, "no clubs for its qualifying cups");
        return;
    }
    // The full field is copied now because the regional lists lose their direct entrants below,
    // while the statistics and cup marks must cover those clubs too.
    std::vector<TEAM *> all = west;
    all.insert(all.end(), east.begin(), east.end());
    ARRAY<TEAM *, int16_t> entrants = to_array(all);
    setup_team_stats(&entrants, -1, -1, -1);
    for (TEAM *team : all) {
        team->set_continental_cup(this);
        team->set_continental_cup_place(nullptr, 0);
    }
    // The western direct entrants are added before the eastern ones. add_group_stage pairs them by
    // position, so this order affects which clubs share a group.
    for (std::vector<TEAM *> *region : {&west, &east}) {
        for (int32_t i = 0; i < direct_entries; ++i)
            add_qualified_team((*region)[i], direct_entry_kind, direct_entry_age, false);
        region->erase(region->begin(), region->begin() + direct_entries);
        // Each cup lists its clubs from the last taken to the first.
        std::reverse(region->begin(), region->end());
    }
    for (int8_t index = 0; index < 2; ++index) {
        ARRAY<TEAM *, int16_t> list = to_array(index == 0 ? west : east);
        auto *cup = new (std::nothrow) CUP_STAGE(index, list, nullptr, false);
        // The competition takes the cup over only when add_stage succeeds. On failure it is still
        // owned here and is deleted, which does nothing if the allocation itself failed.
        if (!cup || !add_stage(cup, true)) {
            delete cup;
            return;
        }
    }
}

void ASI_CHAMPIONS_LEAGUE::on_stage_finished(STAGE *stage)
{
    if (!stage)
        return;
    const int8_t index = stage->get_index();
    if (index == 0 || index == 1) {
        // Built once, when the later of the two cups has ended.
        if (get_stage_list_count() > 2 && get_group_stage(2))
            return;
        // The first cup to end returns here, and the second finds both over and goes on. The check
        // above for an existing group stage keeps a repeated call from building it again.
        if (!is_over(get_cup_stage(0)) || !is_over(get_cup_stage(1)))
            return;
        ARRAY<TEAM *, int16_t> winners[2];
        // The clubs are asked for by the stage they go on to, so this name must match the
        // qualification given to the qualifying final in create_stage_settings.
        for (int8_t cup = 0; cup < 2; ++cup)
            if (auto *qualifying = dynamic_cast<CUP_STAGE *>(get_cup_stage(cup)))
                qualifying->get_teams_for_next_stage(NEXT_STAGE_INFO(group_stage), winners[cup]);
        add_group_stage(winners[0], winners[1]);
        return;
    }
    // The end of the closing cup needs no further stage, so index 3 stops here.
    if (index != 2)
        return;
    auto *groups = dynamic_cast<GROUP_STAGE *>(stage);
    ARRAY<TEAM *, int16_t> list;
    if (groups)
        groups->get_teams_for_next_stage(NEXT_STAGE_INFO(semi_finals), list, all_teams);
    // The list is also empty when the stage is not a group stage, so that case ends the season in
    // the same way.
    if (list.get_count() == 0) {
        continental_club_cups::skip_season(*this, "no clubs for its semi-finals");
        return;
    }
    auto *cup = new (std::nothrow) CUP_STAGE(3, list, nullptr, false);
    if (cup && !add_stage(cup, true))
        delete cup;
}

void ASI_CHAMPIONS_LEAGUE::add_group_stage(const ARRAY<TEAM *, int16_t> &western_winners,
                                           const ARRAY<TEAM *, int16_t> &eastern_winners)
{
    std::vector<TEAM *> winning;
    for (const ARRAY<TEAM *, int16_t> *region : {&western_winners, &eastern_winners})
        for (int32_t i = 0; i < region->get_count(); ++i)
            if (TEAM *team = region->get(i))
                winning.push_back(team);
    // The teams are copied out because the qualified list is cleared further down, before the
    // stage is made.
    std::vector<TEAM *> qualified;
    for (int32_t i = 0; i < get_qualified_teams().get_count(); ++i)
        if (const COMP_QUALIFIED_TEAM *entry = get_qualified_teams().get(i); entry && entry->team)
            qualified.push_back(entry->team);
    // Two direct entrants and two cup winners to each block of four: Q0, Q1, W0, W1, Q2 ...
    // With fewer of either the list closes up on the clubs there are.
    std::vector<TEAM *> order;
    // With four direct entrants and four cup winners from each region, western clubs first, pairs
    // 0 and 1 hold only western clubs and pairs 2 and 3 only eastern ones. The regions then do not
    // meet until the closing cup.
    for (size_t pair = 0; pair < 4; ++pair)
        for (const std::vector<TEAM *> *from : {&qualified, &winning})
            for (size_t k = 2 * pair; k < 2 * pair + 2; ++k)
                if (k < from->size())
                    order.push_back((*from)[k]);
    // Each block of four draws its host among the clubs it holds.
    host_teams.clear(false, true);
    RANDOM random;
    // The last block can be short: 14 clubs give blocks of 4, 4, 4 and 2, and the last host is
    // drawn from two. One host is added per block, so a host's position in host_teams is its
    // group's index, as choose_venue expects.
    for (size_t first = 0; first < order.size(); first += 4) {
        const auto size = static_cast<int32_t>(std::min<size_t>(4, order.size() - first));
        host_teams.add(order[first + static_cast<size_t>(random.get_number(size))]);
    }
    clear_qualified_teams();
    if (order.empty()) {
        continental_club_cups::skip_season(*this, "no clubs for its group stage");
        return;
    }
    ARRAY<TEAM *, int16_t> list = to_array(order);
    auto *groups = new (std::nothrow) GROUP_STAGE(2, list, nullptr);
    if (groups && !add_stage(groups, true))
        delete groups;
}

STAGE_SETTINGS *ASI_CHAMPIONS_LEAGUE::create_stage_settings(int8_t stage_index, int16_t &team_count)
{
    if (stage_index == 0 || stage_index == 1) {
        CUP_SETTINGS *settings = association_recipes::start_cup_settings(
            stage_index == 0 ? western_cup : eastern_cup, qualifying_teams, team_count);
        if (!settings)
            return nullptr;
        // The counts have to chain: 16 clubs give 8 winners, who meet 8 new clubs in each of the
        // next two rounds, and the last 8 winners play off for 4 places. The new entrants add up
        // to 16 + 8 + 8 = 32 clubs a cup.
        const struct
        {
            int32_t name;
            int16_t teams, ties, new_entrants;
        } rounds[] = {
            {first_round, 16, 8, 16},
            {second_round, 16, 8, 8},
            {third_round, 16, 8, 8},
            {qualifying_final, 8, 4, 0},
        };
        // One round object is filled again for each row and handed over by add_to_settings, so a
        // value not set inside the loop would carry over from the row before.
        CUP_ROUND round(association_recipes::template_year, *this, *settings);
        int32_t previous = -1;
        for (const auto &r : rounds) {
            round.set_stage_name(r.name);
            round.legs = 2;
            round.draw_flags = 8;
            round.fixture_kind = 7;
            round.substitution_rule = 0;
            round.first_match_rules = 0;
            round.second_match_rules = 47;
            round.team_count = r.teams;
            round.tie_count = r.ties;
            round.new_entrants = r.new_entrants;
            round.set_prize_money(0, 0, 0);
            // The first round has no predecessor and needs a fixed draw date. The later ones are
            // dated from the round before, whose name is kept in previous.
            if (previous < 0)
                round.set_draw_date(1200, 22, july, association_recipes::template_year, saturday);
            else
                round.set_draw_date_after_round(r.name == qualifying_final ? 2100 : 1200, previous, 2);
            // Parts 3 and 4 are the first and second legs, the same numbers add_round_dates gives
            // to its two dates for a round.
            round.set_match_dates_from_template(r.name, 3, r.name, 4);
            round.add_to_settings();
            previous = r.name;
        }
        settings->set_round_fate_codes(5, 0);
        for (const auto &r : rounds)
            settings->add_round_set_continental_cup(r.name, cup_sides::loser, -1);
        settings->add_round_qualification(qualifying_final, cup_sides::winner, NEXT_STAGE_INFO(group_stage));
        return settings;
    }
    if (stage_index == 2) {
        // A count of -1 means the caller leaves the size to the competition, and the reference
        // hands the chosen number back.
        if (team_count == -1)
            team_count = group_teams;
        auto *settings = new (std::nothrow) GROUP_SETTINGS;
        if (!settings)
            return nullptr;
        settings->set_stage_name(group_stage);
        settings->group_count = group_count;
        // Keeping list order turns the blocks of four built in add_group_stage into the groups.
        // Any other draw would part the hosts from their groups.
        settings->draw_kind = draw_kinds::list_order;
        for (int32_t g = 0; g < group_count; ++g) {
            LEAGUE_SETTINGS *group = make_group(*this);
            if (!group) {
                delete settings;
                return nullptr;
            }
            settings->set_group_settings(g, group);
        }
        return settings;
    }
    if (stage_index != 3)
        return nullptr;
    CUP_SETTINGS *settings = association_recipes::start_cup_settings(-1, final_teams, team_count);
    if (!settings)
        return nullptr;
    CUP_ROUND round(association_recipes::template_year, *this, *settings);
    for (const int32_t name : {semi_finals, final_round}) {
        round.set_stage_name(name);
        round.legs = 2;
        round.draw_flags = 4;
        round.fixture_kind = 7;
        round.substitution_rule = 0;
        round.first_match_rules = 0;
        round.second_match_rules = 47;
        // Four clubs in two ties leave two for the single final tie. All four enter at the
        // semi-finals, so the final has no new entrants.
        round.team_count = name == semi_finals ? 4 : 2;
        round.tie_count = name == semi_finals ? 2 : 1;
        round.new_entrants = name == semi_finals ? 4 : 0;
        // The semi-finalists are known only once the groups end, so the draw takes the current
        // game date. The final's draw is then dated from the semi-finals.
        if (name == semi_finals) {
            if (const DATABASE *database = get_database())
                round.copy_draw_date(database->get_current_date());
        } else {
            round.set_draw_date_after_round(2100, semi_finals, 0);
        }
        round.set_match_dates_from_template(name, 3, name, 4);
        round.add_to_settings();
    }
    settings->set_round_fate_codes(0, 0);
    // Every way out of this cup has its own entry: the semi-final losers, the beaten finalist and
    // the winner.
    settings->add_round_set_continental_cup(semi_finals, cup_sides::loser, -1);
    settings->add_round_set_continental_cup(final_round, cup_sides::loser, -1);
    settings->add_round_set_continental_cup(final_round, cup_sides::winner, -1);
    return settings;
}

void ASI_CHAMPIONS_LEAGUE::add_round_dates()
{
    using association_recipes::ROUND_DATE;
    std::vector<ROUND_DATE> dates;
    // Each row holds the dates of both legs, with months from 0: the first round's 16, 7 and 30, 7
    // are 16 and 30 August, and the final's 19, 4 and 2, 5 are 19 May and 2 June.
    const struct
    {
        int32_t round;
        int8_t weekday;
        int8_t first_day, first_month, second_day, second_month;
    } legs[] = {
        {first_round, wednesday, 16, 7, 30, 7},       {second_round, wednesday, 13, 8, 27, 8},
        {third_round, wednesday, 11, 9, 25, 9},       {qualifying_final, wednesday, 15, 10, 29, 10},
        {semi_finals, wednesday, 11, 3, 25, 3},       {final_round, saturday, 19, 4, 2, 5},
    };
    for (const auto &leg : legs) {
        dates.push_back({1930, leg.weekday, leg.first_day, leg.first_month, leg.round, 3, venue_codes::home_ground,
                         template_level, static_cast<int8_t>(template_level)});
        dates.push_back({1930, leg.weekday, leg.second_day, leg.second_month, leg.round, 4,
                         venue_codes::home_ground, template_level, static_cast<int8_t>(template_level)});
    }
    // The group stage's three match days in March, two kick-offs each.
    const struct
    {
        int8_t day, weekday;
    } match_days[] = {{11, sunday}, {14, wednesday}, {17, saturday}};
    // Halving the part gives the match day and its remainder the kick-off: part 3 is match day 1,
    // Wednesday the 14th, at 19:30. Month 2 is March.
    for (int8_t part = 0; part < 6; ++part)
        dates.push_back({static_cast<int16_t>(part % 2 == 0 ? 1500 : 1930), match_days[part / 2].weekday,
                         match_days[part / 2].day, 2, group_stage, part, venue_codes::competition_choice,
                         template_level, static_cast<int8_t>(template_level)});
    association_recipes::add_round_date_template(*this, dates.data(), static_cast<int32_t>(dates.size()));
}

bool ASI_CHAMPIONS_LEAGUE::save_extra(DATA_STREAM &stream) const
{
    // The count goes out as one byte ahead of the references, and load_extra reads them back in
    // the same order. A change to one needs the same change in the other.
    if (!stream.write_char(static_cast<uint8_t>(host_teams.get_count())))
        return false;
    for (int32_t i = 0; i < host_teams.get_count(); ++i)
        if (!DATABASE::write_team_reference(host_teams.get(i), stream, 0, false))
            return false;
    return true;
}

bool ASI_CHAMPIONS_LEAGUE::load_extra(DATA_STREAM &stream)
{
    // The old hosts go before anything is read, so a failed load leaves only the hosts read up to
    // that point.
    host_teams.clear(false, true);
    DATABASE *database = get_database();
    uint8_t count = 0;
    if (!database || !stream.read_char(count)) {
        report_error(true, "ASI_CHAMPIONS_LEAGUE::load_extra - The competition file ends before its hosts.", 0);
        return false;
    }
    // The count is checked before any reference is read, since there is at most one host to a
    // group.
    if (count > group_count) {
        report_error(true, "ASI_CHAMPIONS_LEAGUE::load_extra - The competition file names more hosts than groups.",
                     0);
        return false;
    }
    for (int32_t i = 0; i < count; ++i) {
        TEAM_BASE *team = nullptr;
        if (!database->read_team_reference(team, stream)) {
            report_error(true, "ASI_CHAMPIONS_LEAGUE::load_extra - A host of the competition file cannot be read.",
                         0);
            return false;
        }
        // A reference that is not a TEAM is added as null rather than dropped, so the later hosts
        // keep their group's index. choose_venue tests for the null.
        host_teams.add(dynamic_cast<TEAM *>(team));
    }
    return true;
}

bool ASI_CHAMPIONS_LEAGUE::choose_venue(FIXTURE *fixture, uint8_t &venue_code)
{
    // Group matches are played at the ground of the group's host, whichever clubs meet. If the
    // fixture, host or ground is missing, or the fixture is of another stage, the home side's
    // ground is used and the answer is false.
    if (fixture && fixture->stage_index == 2 && fixture->group_index < host_teams.get_count())
        if (TEAM *host = host_teams.get(fixture->group_index))
            if (STADIUM *ground = host->get_stadium()) {
                fixture->venue = ground;
                return true;
            }
    venue_code = venue_codes::home_ground;
    return false;
}

bool ASI_CHAMPIONS_LEAGUE::get_position_description(uint8_t position, STAGE_POSITION_DESCRIPTION *description,
                                                    int16_t *count)
{
    // The bands run from the winner down, and their sizes add up to the whole field: 1 + 1 + 2 + 4
    // + 4 + 4 + 8 + 16 + 16 + 16 = 72, two regions of 36. The three bands of 4 match the three
    // places below the winner in four groups.
    static const STAGE_POSITION_DESCRIPTION bands[] = {
        {1, final_round, 0, 0},       {1, final_round, 1, 0},  {2, semi_finals, 1, 0},  {4, group_stage, 2, 0},
        {4, group_stage, 2, 0},       {4, group_stage, 2, 0},  {8, qualifying_final, 2, 0},
        {16, third_round, 2, 0},      {16, second_round, 2, 0}, {16, second_round, 9, 0},
    };
    return continental_club_cups::describe_bands(bands, static_cast<uint8_t>(std::size(bands)), position,
                                                 description, count);
}
