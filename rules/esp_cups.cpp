/*
 * Runs a knock-out cup of seven rounds and a two-legged super cup for Spain. The cup gathers its
 * field from amateur sides, from two lists of held teams and from the top two divisions by last
 * season's places. Teams reach the held lists through add_held_entrant before the cup is created;
 * create_first_stages fills the gaps, uses the lists and empties them, and they are saved and
 * loaded with the competition in between. Round settings and round dates are built separately and
 * are tied together by the stage name numbers, which have to match.
 */
#include "rules/esp_cups.h"

#include "competitions/cup_round.h"
#include "competitions/cup_settings.h"
#include "competitions/cup_stage.h"
#include "competitions/find_comp.h"
#include "competitions/stadium_manager.h"
#include "database/clubs/team.h"
#include "database/database.h"
#include "database/database_table.h"
#include "foundation/qv_date.h"
#include "rules/association_recipes.h"
#include "rules/esp_leagues.h"

#include <algorithm>
#include <iterator>
#include <new>
#include <vector>

using association_recipes::ROUND_DATE;
using association_recipes::template_year;

namespace {

constexpr int8_t sunday = 1;
constexpr int8_t monday = 2;
constexpr int8_t wednesday = 4;
constexpr int8_t friday = 6;
constexpr int8_t saturday = 7;

constexpr int8_t january = 0;
constexpr int8_t february = 1;
constexpr int8_t march = 2;
constexpr int8_t june = 5;
constexpr int8_t july = 6;
constexpr int8_t august = 7;
constexpr int8_t september = 8;
constexpr int8_t november = 10;

constexpr int32_t first_round = 28;
constexpr int32_t final_round = 20;
constexpr uint8_t five_substitutes = 1;
constexpr uint8_t extra_time_and_penalties = 3;
constexpr uint8_t away_goals_and_penalties = 15;
constexpr uint8_t any_level = 255;
constexpr int8_t bottom_level = -1;

// The first season's amateur entrants, in their order.
constexpr int32_t first_season = 2002;
// Seventeen team ids; add_amateur_entrants uses them only in the first season.
constexpr int32_t first_season_amateurs[] = {814042,  1767,    4200558, 1761,    4203015, 810087,
                                             4200483, 4212428, 4212108, 814517,  810130,  4212142,
                                             4212115, 1676,    4212598, 6706358, 814974};

bool listed(const ARRAY<TEAM *, int16_t> &teams, const TEAM *team)
{
    for (int32_t i = 0; i < teams.get_count(); ++i)
        if (teams.get(i) == team)
            return true;
    return false;
}

// A missing competition gives -1, so comparing the result with a league's id fails without a
// separate null test.
int32_t id_of(const COMP *comp)
{
    return comp ? comp->get_unique_id() : -1;
}

void add_cup_stage(ACTUAL_COMP &comp, const ARRAY<TEAM *, int16_t> &teams, const uint8_t *levels)
{
    auto *stage = new (std::nothrow) CUP_STAGE(0, teams, levels, false);
    // A stage that add_stage refuses still belongs to this function and is deleted here.
    if (stage && !comp.add_stage(stage, true))
        delete stage;
}

// The first placement byte: a continental side first, then by the level of last season's
// league.
uint8_t placement_of(const TEAM *team)
{
    if (!team)
        return 5;
    // Tested before the league level, so a second-level side with a continental cup place gets 1
    // and not 3.
    if (team->get_continental_cup())
        return 1;
    const COMP *last = team->get_last_division();
    if (!last)
        return 5;
    // Levels 0, 1 and 2 become 2, 3 and 4. A lower league ends up at 5, the same as a team with no
    // known league.
    switch (last->get_level()) {
    case 0:
        return 2;
    case 1:
        return 3;
    case 2:
        return 4;
    default:
        return 5;
    }
}

int16_t day_of_1_august()
{
    QV_SHORT_DATE date;
    date.set_date(1, august, template_year, 0);
    return date.get_day_of_year();
}

struct CUP_ROW
{
    int32_t stage_name;
    int16_t teams, ties, new_entrants;
    uint16_t draw_flags;
    // A round of one leg is decided by first_rules. With two legs the first match may end level,
    // so first_rules is 0 and second_rules decides the tie.
    uint8_t first_rules, second_rules;
    uint8_t legs;
    uint8_t fixture_kind;
    // The days from the round before to the draw.
    int32_t draw_days;
};

// Rows are in playing order and their numbers chain: teams is twice ties, and the ties of one row
// plus the new entrants of the next give that row's teams. The first round's 17 winners and 47 new
// teams make 64, then 32, 16, 8, 4 and 2 remain. In all 34 + 47 = 81 teams enter, so a change to
// one row affects its neighbours.
const CUP_ROW cup_rows[] = {
    {first_round, 34, 17, 34, 3, 0, away_goals_and_penalties, 2, 3, 0},
    {6, 64, 32, 47, 3, extra_time_and_penalties, 0, 1, 3, 2},
    {7, 32, 16, 0, 3, extra_time_and_penalties, 0, 1, 3, 2},
    {8, 16, 8, 0, 2, 0, away_goals_and_penalties, 2, 3, 2},
    {17, 8, 4, 0, 0, 0, away_goals_and_penalties, 2, 5, 2},
    {18, 4, 2, 0, 0, 0, away_goals_and_penalties, 2, 5, 2},
    {final_round, 2, 1, 0, 0, extra_time_and_penalties, away_goals_and_penalties, 1, 5, 1},
};

} // namespace

// ---- the national cup

ESP_CUP::ESP_CUP() : ACTUAL_COMP(esp_ids::cup, comp_types::national_cup, -1)
{
    // The window stays open until July of the next year because the final can be as late as 30
    // June.
    window_start_month = august;
    window_start_year_offset = 0;
    window_end_month = july;
    window_end_year_offset = 1;
    fixture_rules_index = 0;
    discipline_rules_index = 1;
    set_stage_count(1);
    set_start_day(day_of_1_august());
    set_start_year_offset(0);
}

void ESP_CUP::add_held_entrant(TEAM *team, uint8_t mark)
{
    // The cup is looked up by its id, so callers need no pointer to it. If it is not found, the
    // team is simply not held.
    auto *cup = dynamic_cast<ESP_CUP *>(find_comp_by_id(esp_ids::cup));
    if (cup)
        cup->hold(team, mark);
}

void ESP_CUP::hold(TEAM *team, uint8_t mark)
{
    ARRAY<TEAM *, int16_t> &first = get_held(0);
    ARRAY<TEAM *, int16_t> &second = get_held(1);
    // Both lists are searched, whichever one is meant, so that no team holds two places in the
    // cup.
    if (!team || listed(first, team) || listed(second, team))
        return;
    // Mark 0 means the first round's list; any other mark means the second round's.
    ARRAY<TEAM *, int16_t> &places = mark == 0 ? first : second;
    // A full list ignores further teams, so the order of the calls decides who gets the last
    // places.
    if (places.get_count() < (mark == 0 ? first_round_held : second_round_held))
        places.add(team);
}

void ESP_CUP::complete_held_entrants()
{
    ARRAY<TEAM *, int16_t> &first = get_held(0);
    ARRAY<TEAM *, int16_t> &second = get_held(1);
    // Nothing is chosen if both lists are full; teams already held keep their places in either
    // case.
    if (first.get_count() >= first_round_held && second.get_count() >= second_round_held)
        return;
    // Last season's third-level first teams by their place, the best first.
    ARRAY<TEAM *, int16_t> found;
    for (const int32_t id :
         {esp_ids::group_1, esp_ids::group_2, esp_ids::group_3, esp_ids::group_4, esp_ids::third_level})
        select_teams_by_last_place(id, 20, 0, found, true);
    // A team can turn up in more than one of the five selections; only its first appearance is
    // kept.
    std::vector<TEAM *> ordered;
    for (int32_t i = 0; i < found.get_count(); ++i)
        if (std::find(ordered.begin(), ordered.end(), found.get(i)) == ordered.end())
            ordered.push_back(found.get(i));
    // The stable sort keeps teams with the same place in the order of the ids above, so the
    // runner-up of group 1 stays ahead of the runner-up of group 2.
    std::stable_sort(ordered.begin(), ordered.end(), [](const TEAM *a, const TEAM *b) {
        return a->get_last_position() < b->get_last_position();
    });
    // The second round's list is filled first, so the best teams enter later. With two places open
    // there, the two best teams not yet held take them and the next ones go to the first round.
    // The count is read again for each team because hold may refuse one, and once both lists are
    // full the remaining calls change nothing.
    for (TEAM *team : ordered)
        hold(team, second.get_count() < second_round_held ? 1 : 0);
}

void ESP_CUP::add_amateur_entrants(ARRAY<TEAM *, int16_t> &entrants)
{
    ARRAY<TEAM *, int16_t> amateurs;
    const DATABASE *database = get_database();
    const DATABASE_TABLE *teams = database ? database->get_table(table_ids::teams) : nullptr;
    if (get_season_year() == first_season && teams) {
        for (const int32_t id : first_season_amateurs) {
            auto *team = dynamic_cast<TEAM *>(teams->find_by_id(id));
            // A listed team counts only if the database also has it in the amateur level last
            // season.
            if (team && id_of(team->get_last_division()) == esp_ids::amateur_level)
                amateurs.add(team);
        }
        // The fixed list is used whole or not at all. If it cannot fill the amateur places it is
        // emptied, and the general choice below starts from nothing.
        if (amateurs.get_count() < amateur_entrants)
            amateurs.clear(false, false);
    }
    if (amateurs.get_count() == 0) {
        // The clubs just up from the amateur level, then the strongest still there.
        for (int32_t i = 0; teams && i < teams->get_count() && amateurs.get_count() < amateur_entrants; ++i) {
            auto *team = dynamic_cast<TEAM *>(teams->get_record(i));
            const COMP *league = team ? team->get_division() : nullptr;
            // A first team now at level 2 that was in the amateur level last season has just come
            // up. Checking the kind keeps a club's other teams out.
            if (team && team->get_kind() == TEAM_BASE::first_team && league && league->get_level() == 2 &&
                id_of(team->get_last_division()) == esp_ids::amateur_level)
                amateurs.add(team);
        }
        // Only the places still open are asked for, so the promoted clubs already found keep
        // theirs.
        if (amateurs.get_count() < amateur_entrants)
            select_comp_teams(-1, amateurs, amateur_entrants - amateurs.get_count(), esp_ids::nation, true,
                              esp_ids::amateur_level, true);
    }
    for (int32_t i = 0; i < amateurs.get_count(); ++i)
        entrants.add(amateurs.get(i));
}

void ESP_CUP::create_first_stages(bool start)
{
    // On a fresh start any held teams are dropped, and both lists are then filled purely from last
    // season's places.
    if (start)
        lists.clear();
    // A held list the third level's season did not fill is completed from last season's
    // places.
    complete_held_entrants();
    set_stage_count(1);
    ARRAY<TEAM *, int16_t> entrants;
    add_amateur_entrants(entrants);
    // Amateurs are already in the list; the held teams follow, first round before second, and then
    // the second and first divisions, so the field runs roughly from weakest to strongest.
    for (const uint8_t mark : {0, 1}) {
        const ARRAY<TEAM *, int16_t> &held = get_held(mark);
        for (int32_t i = 0; i < held.get_count(); ++i)
            entrants.add(held.get(i));
    }
    select_teams_by_last_place(esp_ids::second_division, -1, -1, entrants, true);
    select_teams_by_last_place(esp_ids::first_division, -1, -1, entrants, false);
    association_recipes::complete_entrants(*this, entrants, cup_teams);

    // Each team has two bytes, of which only the first is set and the second stays 0: entrant 3
    // writes index 6. The loop also stops at cup_teams, so a longer list cannot write past the
    // array.
    uint8_t placements[cup_teams * 2] = {};
    for (int32_t i = 0; i < entrants.get_count() && i < cup_teams; ++i)
        placements[i * 2] = placement_of(entrants.get(i));
    add_cup_stage(*this, entrants, placements);
    // Emptied only after the entrants have been taken, so that teams held from now on are
    // collected for the next cup.
    lists.clear();
}

STAGE_SETTINGS *ESP_CUP::create_stage_settings(int8_t stage_index, int16_t &team_count)
{
    if (stage_index != 0)
        return nullptr;
    CUP_SETTINGS *settings = association_recipes::start_cup_settings(-1, cup_teams, team_count);
    if (!settings)
        return nullptr;
    CUP_ROUND round(template_year, *this, *settings);
    round.substitution_rule = five_substitutes;
    round.fixture_kind = 3;
    round.replays = 0;
    round.draw_flags = 3;
    // The same for all seven rounds: the winner moves on to the next round and the loser is out.
    round.next_round_winner = CUP_ROUND::following_round;
    round.next_round_loser = CUP_ROUND::no_round;
    for (int32_t i = 0; i < static_cast<int32_t>(std::size(cup_rows)); ++i) {
        const CUP_ROW &row = cup_rows[i];
        round.set_stage_name(row.stage_name);
        round.team_count = row.teams;
        round.tie_count = row.ties;
        round.new_entrants = row.new_entrants;
        round.draw_flags = row.draw_flags;
        round.first_match_rules = row.first_rules;
        round.second_match_rules = row.second_rules;
        round.legs = row.legs;
        round.fixture_kind = row.fixture_kind;
        // The first round has no round before it, so its draw has a fixed date. Later draws are
        // counted from the previous row's round, two days after it or one day for the final, which
        // is why the rows have to stay in playing order.
        if (i == 0)
            round.set_draw_date(1200, 25, august, template_year, friday);
        else
            round.set_draw_date_after_round(1200, cup_rows[i - 1].stage_name, row.draw_days);
        association_recipes::add_round_on_template_dates(round, row.stage_name, final_round);
    }
    return settings;
}

void ESP_CUP::add_round_dates()
{
    // Rounds of two legs have two entries, marked 3 for the first leg and 4 for the second, and
    // rounds of one leg have a single entry marked -1. This has to agree with legs in cup_rows.
    static const ROUND_DATE dates[] = {{1930, wednesday, 30, august, first_round, 3, 1, 2, 3},
                                       {1930, wednesday, 6, september, first_round, 4, 1, 2, 3},
                                       {1930, wednesday, 13, september, 6, -1, 1, any_level, bottom_level},
                                       {1930, wednesday, 8, november, 7, -1, 1, any_level, bottom_level},
                                       {1930, wednesday, 10, january, 8, 3, 1, any_level, bottom_level},
                                       {1930, wednesday, 17, january, 8, 4, 1, any_level, bottom_level},
                                       {1930, wednesday, 24, january, 17, 3, 1, 10, 10},
                                       {1930, wednesday, 31, january, 17, 4, 1, 10, 10},
                                       {1930, wednesday, 7, february, 18, 3, 1, 10, 10},
                                       {1930, wednesday, 7, march, 18, 4, 1, 10, 10}};
    association_recipes::add_round_date_template(*this, dates, static_cast<int32_t>(std::size(dates)));
    // The final: late June in the seasons of the cycle from 2000, early June in the others.
    add_round_date_with_cycle(2000, 2, 1500, saturday, 30, june, template_year + 1, final_round, -1, 1);
    // The two entries share a cycle of two years, so each season matches one of them: 2000 and
    // 2002 play on 30 June, 2001 and 2003 on 9 June.
    add_round_date_with_cycle(2001, 2, 1500, saturday, 9, june, template_year + 1, final_round, -1, 1);
}

bool ESP_CUP::save_extra(DATA_STREAM &stream) const
{
    // Held teams are gathered before the cup that uses them exists, so a game saved in between
    // would lose them without this.
    return lists.save(stream);
}

bool ESP_CUP::load_extra(DATA_STREAM &stream)
{
    return lists.load(stream);
}

// ---- the super cup

ESP_SUPER_CUP::ESP_SUPER_CUP() : ACTUAL_COMP(esp_ids::super_cup, comp_types::super_cup, -1)
{
    // The window is August of a single year, which covers both legs on 20 and 27 August.
    window_start_month = august;
    window_start_year_offset = 0;
    window_end_month = august;
    window_end_year_offset = 0;
    fixture_rules_index = 0;
    discipline_rules_index = 1;
}

void ESP_SUPER_CUP::create_first_stages(bool)
{
    set_stage_count(1);
    ARRAY<TEAM *, int16_t> teams;
    association_recipes::list_super_cup_pair(esp_ids::cup, esp_ids::first_division, teams);
    // If the pair does not pass the check, no stage is added.
    if (association_recipes::check_super_cup_entrants(*this, teams))
        add_cup_stage(*this, teams, nullptr);
}

STAGE_SETTINGS *ESP_SUPER_CUP::create_stage_settings(int8_t stage_index, int16_t &team_count)
{
    if (stage_index != 0)
        return nullptr;
    CUP_SETTINGS *settings = association_recipes::start_cup_settings(-1, 2, team_count);
    if (!settings)
        return nullptr;
    CUP_ROUND round(template_year, *this, *settings);
    round.team_count = 2;
    round.tie_count = 1;
    round.new_entrants = 2;
    round.set_draw_date(1200, 1, august, template_year, monday);
    round.legs = 2;
    // final_round is also the key of both entries in add_round_dates, so the two places have to
    // use the same number.
    round.set_replay_dates_from_template(final_round);
    round.first_match_rules = 0;
    round.second_match_rules = away_goals_and_penalties;
    round.fixture_kind = 5;
    round.substitution_rule = five_substitutes;
    round.draw_flags = 0;
    round.venue_code = venue_codes::home_ground;
    round.replays = 0;
    round.next_round_winner = CUP_ROUND::following_round;
    round.next_round_loser = CUP_ROUND::no_round;
    round.set_prize_money(0, 0, 0);
    round.add_to_settings();
    return settings;
}

void ESP_SUPER_CUP::add_round_dates()
{
    // Both legs are on Sundays a week apart, marked 3 and 4 like the two-legged rounds of the cup.
    static const ROUND_DATE dates[] = {
        {1500, sunday, 20, august, final_round, 3, 1, any_level, bottom_level},
        {1500, sunday, 27, august, final_round, 4, 1, any_level, bottom_level}};
    association_recipes::add_round_date_template(*this, dates, static_cast<int32_t>(std::size(dates)));
}
