/*
 * Stages the national cup and the cup of the third and fourth levels, from choosing the clubs to
 * the knock-out. At the start of a season create_first_stages refills the held lists from last
 * season's places and cup records and adds the groups as stage 0. Once they finish,
 * on_stage_finished joins the qualifiers with the clubs held back and adds stage 1, so the lists
 * have to outlive the group stage and are saved with the competition. create_stage_settings gives
 * each stage its shape, and its round and part numbers have to match the dates laid down by
 * add_round_dates.
 */
#include "rules/ita_cups.h"

#include "competitions/comp_records.h"
#include "competitions/cup_round.h"
#include "competitions/cup_settings.h"
#include "competitions/cup_stage.h"
#include "competitions/group_stage.h"
#include "competitions/league_date_builder.h"
#include "competitions/league_settings.h"
#include "competitions/league_stage.h"
#include "competitions/league_team.h"
#include "competitions/stage.h"
#include "competitions/stage_fate_action.h"
#include "database/clubs/team.h"
#include "database/database.h"
#include "database/database_table.h"
#include "foundation/data_stream.h"
#include "foundation/qv_date.h"
#include "rules/association_recipes.h"
#include "rules/ita_leagues.h"

#include <new>
#include <vector>

using association_recipes::ROUND_DATE;
using association_recipes::template_year;

namespace {

constexpr int8_t sunday = 1;
constexpr int8_t monday = 2;
constexpr int8_t tuesday = 3;
constexpr int8_t wednesday = 4;
constexpr int8_t friday = 6;
constexpr int8_t saturday = 7;

// Months count from 0, unlike the weekdays above, which start at 1 with Sunday. July is 6, the
// number year_of compares with.
constexpr int8_t january = 0;
constexpr int8_t february = 1;
constexpr int8_t march = 2;
constexpr int8_t april = 3;
constexpr int8_t may = 4;
constexpr int8_t june = 5;
constexpr int8_t july = 6;
constexpr int8_t august = 7;
constexpr int8_t september = 8;
constexpr int8_t october = 9;
constexpr int8_t november = 10;
constexpr int8_t december = 11;

// Round numbers work as keys: the stage settings, the date templates and the position descriptions
// have to use the same number for a round, or the settings ask for dates that no template row
// gives. The order of play comes from the tables of rounds, not from the size of these numbers.
constexpr int32_t group_round = 73;
constexpr int32_t first_round = 6;
constexpr int32_t second_round = 7;
constexpr int32_t quarter_finals = 17;
constexpr int32_t semi_finals = 18;
constexpr int32_t final_round = 20;
constexpr uint8_t any_level = 255;
constexpr int8_t bottom_level = -1;
// A code handed to substitution_rule, not a count of substitutes.
constexpr uint8_t seven_substitutes = 0;
// Extra time, penalties, away goals after ninety minutes and after extra time.
constexpr int16_t away_goals_and_penalties = 15;
// The team that stands in the national cup's groups in the first season.
constexpr int32_t first_season_guest = 1176;

// A season spans two calendar years: a date from July on belongs to template_year, an earlier one
// to the year after. August, 7, gives template_year and May, 4, gives template_year + 1.
uint16_t year_of(int32_t month)
{
    return static_cast<uint16_t>(month >= 6 ? template_year : template_year + 1);
}

// Compares pointers, not ids, so a club counts as listed when the very same TEAM object is in the
// list.
bool listed(const ARRAY<TEAM *, int16_t> &teams, const TEAM *team)
{
    for (int32_t i = 0; i < teams.get_count(); ++i)
        if (teams.get(i) == team)
            return true;
    return false;
}

// Follows a competition's history to the team stored under place, such as COMP_HISTORY::winner. A
// missing database, table, competition or history gives null, and so does an entry that is not a
// TEAM, so callers have to test the result. The place has to be a valid index of history->teams.
TEAM *recorded_team(int32_t comp_id, int32_t place)
{
    const DATABASE *database = get_database();
    const DATABASE_TABLE *comps = database ? database->get_table(table_ids::competitions) : nullptr;
    const auto *comp = comps ? dynamic_cast<const COMP *>(comps->find_by_id(comp_id)) : nullptr;
    const COMP_HISTORY *history = comp ? comp->get_history() : nullptr;
    return history ? dynamic_cast<TEAM *>(history->teams[place]) : nullptr;
}

// Gives -1 for no competition, so a club's last division can be compared with a division id
// without a null test first.
int32_t id_of(const COMP *comp)
{
    return comp ? comp->get_unique_id() : -1;
}

// Promotion and relegation are told by comparing the present division with last season's; the
// direction has to come from the club's last place. Null gives false.
bool moved_from_last_league(const TEAM *team)
{
    return team && team->get_division() != team->get_last_division();
}

// The competition takes over the stage when add_stage accepts it, and a refused stage is deleted
// here, so the caller must not delete it in either case. Null, as a failed nothrow allocation
// gives, is answered with false.
bool add_or_drop(ACTUAL_COMP &comp, STAGE *stage)
{
    if (!stage)
        return false;
    if (comp.add_stage(stage, true))
        return true;
    delete stage;
    return false;
}

// The team is copied to the other list before its entry goes, since the index no longer means that
// team after the removal. Forward loops therefore leave their index where it is after a move, and
// the loop that runs backwards simply steps down.
void move_team(ARRAY<TEAM *, int16_t> &from, int32_t index, ARRAY<TEAM *, int16_t> &to)
{
    to.add(from.get(index));
    from.remove(index, false, true);
}

// A group stage named 73 of groups of one size, each a single round robin whose winner
// goes on to the round named 6 and whose matches take the template of round 73.
GROUP_SETTINGS *make_group_stage(ACTUAL_COMP &comp, uint8_t groups, int8_t group_size, uint8_t draw_kind,
                                 int32_t match_days, const uint8_t *current, const uint8_t *best,
                                 const uint8_t *worst)
{
    auto *settings = new (std::nothrow) GROUP_SETTINGS;
    if (!settings)
        return nullptr;
    settings->set_stage_name(group_round);
    settings->group_count = groups;
    settings->draw_kind = draw_kind;
    for (int32_t group = 0; group < groups; ++group) {
        auto *league = new (std::nothrow) LEAGUE_SETTINGS;
        // The whole stage is given up when one group cannot be made, so a caller gets either
        // settings with group_count leagues or null.
        if (!league) {
            delete settings;
            return nullptr;
        }
        league->team_count = group_size;
        league->meetings = 1;
        league->match_rules = 0;
        // The order of these calls is the order of the tests between teams level on points: their
        // own match first, then goal difference, then goals scored.
        league->add_tie_rule(tie_rules::head_to_head);
        league->add_tie_rule(tie_rules::goal_difference);
        league->add_tie_rule(tie_rules::goals_scored);
        league->flags = 4;
        league->promotion_places = 1;
        league->fixture_kind = 5;
        league->substitution_rule = seven_substitutes;
        league->win_points = 3;
        league->set_fixture_orders(current, best, worst);
        // on_stage_finished asks the group stage for its teams with the same
        // NEXT_STAGE_INFO(first_round); the two have to agree for the winners to be found.
        league->add_qualification(row_fates::qualified, NEXT_STAGE_INFO(first_round));
        LEAGUE_DATE_BUILDER builder(template_year, comp, *league);
        // One template date per match day: parts 0 to 2 for groups of four, parts 0 to 4 for
        // groups of five, where the odd number leaves one team without a match each day.
        // add_round_dates has to hold a row of round 73 for each part.
        for (int32_t part = 0; part < match_days; ++part)
            builder.add_template_date(group_round, part);
        settings->set_group_settings(group, league);
    }
    return settings;
}

// One row of a knock-out table. In the tables below teams is twice ties, and new_entrants tells
// how many of those teams come from the entrant list instead of the round before: 16 teams with 8
// new entrants means 8 winners and 8 newcomers.
struct KNOCK_OUT_ROUND
{
    int32_t stage_name;
    int16_t teams, ties, new_entrants;
    uint16_t draw_flags;
    uint8_t fixture_kind;
    uint8_t venue_code;
};

// The two-legged rounds of a knock-out stage; with draw_day set the first round is drawn
// then and every round after it one day after the round before it has played.
CUP_SETTINGS *make_knock_out(ACTUAL_COMP &comp, int16_t default_teams, int16_t &team_count,
                             const KNOCK_OUT_ROUND *rounds, int32_t count, int8_t draw_weekday, int8_t draw_day,
                             int8_t draw_month, bool later_draws_after_round)
{
    CUP_SETTINGS *settings = association_recipes::start_cup_settings(-1, default_teams, team_count);
    if (!settings)
        return nullptr;
    // One CUP_ROUND is filled again for each row and added at the end of the pass. What is set
    // before the loop holds for the whole stage; a value that differs between rows has to be set
    // on each pass, or the row before would leave its own behind.
    CUP_ROUND round(template_year, comp, *settings);
    round.legs = 2;
    round.days_between_legs = 7;
    round.second_leg_kick_off = 1930;
    round.first_match_rules = 0;
    round.second_match_rules = away_goals_and_penalties;
    round.third_match_rules = 0;
    round.replays = 0;
    round.substitution_rule = seven_substitutes;
    round.next_round_winner = CUP_ROUND::following_round;
    round.next_round_loser = CUP_ROUND::no_round;
    for (int32_t i = 0; i < count; ++i) {
        const KNOCK_OUT_ROUND &row = rounds[i];
        round.set_stage_name(row.stage_name);
        // Row 0 has no round before it and needs the fixed date. Without later_draws_after_round
        // the later rounds take that same date too, except the final, which is drawn a day after
        // the semi-finals: the national cup has rounds 6, 7, 17 and 18 drawn on 7 August. With it,
        // each round after the first waits for the one before.
        if (i > 0 && (later_draws_after_round || row.stage_name == final_round))
            round.set_draw_date_after_round(1200, rounds[i - 1].stage_name, 1);
        else
            round.set_draw_date(1200, draw_day, draw_month, year_of(draw_month), draw_weekday);
        // Parts 3 and 4 are the template dates of the first and second leg, so add_round_dates has
        // to supply both for each round of the table.
        round.set_match_dates_from_template(row.stage_name, 3, row.stage_name, 4);
        round.team_count = row.teams;
        round.tie_count = row.ties;
        round.new_entrants = row.new_entrants;
        round.draw_flags = row.draw_flags;
        round.fixture_kind = row.fixture_kind;
        round.venue_code = row.venue_code;
        round.set_prize_money(0, 0, 0);
        // Of the two cups, the national one alone brings newcomers into round 7, and its ties 0 to
        // 7 are each mapped to their own number. The order of the top eight in the entrant list
        // therefore matters. The other cup has 0 new entrants there and gets no mapping.
        if (row.stage_name == second_round && row.new_entrants > 0)
            for (int16_t tie = 0; tie < row.ties; ++tie)
                round.add_tie_mapping(tie, -1, tie);
        round.add_to_settings();
    }
    settings->set_round_fate_codes(0, 0);
    return settings;
}

// The count is written before the position is tested, so a caller can learn it with a null
// description or a position past the end, although the result is then false. With nine places,
// position 8 is the last one described.
bool describe(const STAGE_POSITION_DESCRIPTION *places, int16_t places_count, uint8_t position,
              STAGE_POSITION_DESCRIPTION *description, int16_t *count)
{
    if (count)
        *count = places_count;
    if (position >= places_count || !description)
        return false;
    *description = places[position];
    return true;
}

// A leap year shifts the day numbers after February by one, so the result is that of
// template_year, whichever season is being played.
int16_t day_of_24_july()
{
    QV_SHORT_DATE date;
    date.set_date(24, july, template_year, 0);
    return date.get_day_of_year();
}

} // namespace

// ---- the held lists

HELD_TEAM_LISTS::HELD_TEAM_LISTS(int32_t count) : count(count < max_lists ? count : max_lists) {}

// The cups' accessors dereference this result without a test. They rely on fixed indexes below the
// count given at construction: 0 to 2 with three lists, 0 and 1 with two. A new list needs a
// higher count there as well.
ARRAY<TEAM *, int16_t> *HELD_TEAM_LISTS::get(int32_t index)
{
    return index >= 0 && index < count ? &lists[index] : nullptr;
}

void HELD_TEAM_LISTS::clear()
{
    for (int32_t i = 0; i < count; ++i)
        lists[i].clear(false, true);
}

// The number of lists is not written; load takes it from its own count. Changing the lists{3} or
// lists{2} of a cup therefore changes the layout of its saved data.
bool HELD_TEAM_LISTS::save(DATA_STREAM &stream) const
{
    for (int32_t i = 0; i < count; ++i) {
        const ARRAY<TEAM *, int16_t> &list = lists[i];
        if (!stream.write_short(list.get_count()))
            return false;
        for (int32_t t = 0; t < list.get_count(); ++t)
            if (!DATABASE::write_team_reference(list.get(t), stream, 0, false))
                return false;
    }
    return true;
}

bool HELD_TEAM_LISTS::load(DATA_STREAM &stream)
{
    clear();
    DATABASE *database = get_database();
    for (int32_t i = 0; i < count; ++i) {
        int16_t teams = 0;
        // save writes the size of a list, so a negative count means the stream is not at the start
        // of one, and reading stops.
        if (!stream.read_short(teams) || teams < 0)
            return false;
        for (int32_t t = 0; t < teams; ++t) {
            TEAM_BASE *read = nullptr;
            // The database is needed only when there is a reference to resolve, so lists that were
            // saved empty load without one.
            if (!database || !database->read_team_reference(read, stream))
                return false;
            // A reference that does not lead to a TEAM has been read from the stream all the same.
            // The following ones stay in step, and the list merely ends up shorter than it was
            // saved.
            if (auto *team = dynamic_cast<TEAM *>(read))
                lists[i].add(team);
        }
    }
    return true;
}

// ---- the national cup

ITA_CUP::ITA_CUP() : ACTUAL_COMP(ita_ids::cup, comp_types::national_cup, 0)
{
    // The offsets 0 and 1 put the window from August of the season's year to June of the next. Two
    // stages are announced from the start, although the knock-out is added only after the groups.
    window_start_month = august;
    window_start_year_offset = 0;
    window_end_month = june;
    window_end_year_offset = 1;
    fixture_rules_index = 0;
    set_stage_count(2);
    set_start_day(day_of_24_july());
    set_start_year_offset(0);
}

// Fills the three lists and starts the groups. With no club counted twice, the groups get 2 clubs
// promoted from third and fourth place of the second division, 20 picked from that division, 4
// relegated from it, 4 from the two third-level divisions and 2 cup finalists, which makes 32. The
// lists are cleared first, or last season's clubs would stay in them.
void ITA_CUP::create_first_stages(bool)
{
    set_stage_count(2);
    lists.clear();
    ARRAY<TEAM *, int16_t> &group = get_group_entrants();
    ARRAY<TEAM *, int16_t> &top = get_top_eight();
    ARRAY<TEAM *, int16_t> &first = get_first_round_entrants();
    select_teams_by_last_place(ita_ids::serie_a, 8, 1, top, true);
    select_teams_by_last_place(ita_ids::serie_a, 14, 9, first, true);
    ARRAY<TEAM *, int16_t> leaders;
    select_teams_by_last_place(ita_ids::serie_b, 4, 1, leaders, true);
    for (int32_t i = 0; i < leaders.get_count(); ++i) {
        TEAM *team = leaders.get(i);
        // A club of the first four that has not moved is left to the pick from the second division
        // below. A promoted one goes by its place: first and second join the six clubs from places
        // 9 to 14 to make eight first-round entrants, while third and fourth start in the groups.
        if (!moved_from_last_league(team))
            continue;
        if (team->get_last_position() <= 2)
            first.add(team);
        else
            group.add(team);
    }
    pick_random_comp_teams(ita_ids::serie_b, &group, 20, true);
    ARRAY<TEAM *, int16_t> relegated;
    select_teams_by_last_place(ita_ids::serie_b, 20, 17, relegated, true);
    // Of places 17 to 20, those that stayed in the division are left to the pick above; the ones
    // that went down are added here.
    for (int32_t i = 0; i < relegated.get_count(); ++i)
        if (moved_from_last_league(relegated.get(i)))
            group.add(relegated.get(i));
    select_teams_by_last_place(ita_ids::c1_first, 4, 3, group, true);
    select_teams_by_last_place(ita_ids::c1_second, 4, 3, group, true);
    add_third_level_finalists(group);

    // A team listed twice plays once; the first season's guest only fills a place.
    constexpr int32_t group_places = 32;
    // Duplicates go before the cut, so a club listed twice does not cost another its place. That
    // can happen when a club placed third or fourth in the third level went up and was also picked
    // with the second division.
    remove_duplicates_and_truncate(group, group_places);
    if (get_season_year() == ita_ids::first_season && group.get_count() < group_places) {
        const DATABASE *database = get_database();
        const DATABASE_TABLE *teams = database ? database->get_table(table_ids::teams) : nullptr;
        auto *guest = teams ? dynamic_cast<TEAM *>(teams->find_by_id(first_season_guest)) : nullptr;
        // The guest is tried once the duplicates have left their gaps and before complete_entrants
        // gets the list. A club waiting in one of the other two lists is passed over, or it would
        // enter the cup twice.
        if (guest && !listed(group, guest) && !listed(top, guest) && !listed(first, guest))
            group.add(guest);
    }
    association_recipes::complete_entrants(*this, group, group_places);

    // The clubs held back get their statistics now as well, though they join only in stage 1.
    setup_team_stats(&first, -1, -1, -1);
    setup_team_stats(&top, -1, -1, -1);
    setup_team_stats(&group, -1, -1, -1);
    add_or_drop(*this, new (std::nothrow) GROUP_STAGE(0, group, nullptr));
}

void ITA_CUP::add_third_level_finalists(ARRAY<TEAM *, int16_t> &group)
{
    ARRAY<TEAM *, int16_t> first_division;
    ARRAY<TEAM *, int16_t> second_division;
    pick_random_comp_teams(ita_ids::c1_first, &first_division, 18, true);
    pick_random_comp_teams(ita_ids::c1_second, &second_division, 18, true);
    const uint8_t winner_stand_in = get_season_year() == ita_ids::first_season ? 6 : 5;
    const struct
    {
        TEAM *finalist;
        const ARRAY<TEAM *, int16_t> &stand_ins;
        uint8_t position;
    } places[] = {{recorded_team(ita_ids::third_level_cup, COMP_HISTORY::winner), first_division, winner_stand_in},
                  {recorded_team(ita_ids::third_level_cup, COMP_HISTORY::runner_up), second_division, 5}};
    for (const auto &place : places) {
        if (!place.finalist)
            continue;
        if (!listed(group, place.finalist)) {
            group.add(place.finalist);
            continue;
        }
        for (int32_t i = 0; i < place.stand_ins.get_count(); ++i) {
            TEAM *team = place.stand_ins.get(i);
            if (team && team->get_last_position() == place.position) {
                group.add(team);
                break;
            }
        }
    }
}

STAGE_SETTINGS *ITA_CUP::create_stage_settings(int8_t stage_index, int16_t &team_count)
{
    if (stage_index == 0) {
        // A count of -1 stands for no number given and is replaced by the full field, 8 groups of
        // 4.
        if (team_count == -1)
            team_count = 32;
        // Read these against the table in get_position_description: a group winner may still reach
        // 0, the cup itself, and at worst ends at 5, out in the first round. The other three
        // places keep 6, 7 and 8 in either case.
        static const uint8_t current[] = {0, 6, 7, 8};
        static const uint8_t worst[] = {5, 6, 7, 8};
        const uint8_t draw =
            get_season_year() == ita_ids::first_season ? draw_kinds::fixed_groups : draw_kinds::location;
        return make_group_stage(*this, 8, 4, draw, 3, current, current, worst);
    }
    if (stage_index != 1)
        return nullptr;
    // The 24 entrants come in two steps: 8 group winners and 8 first-round entrants make the 16 of
    // round 6, then its 8 winners and the top eight make the 16 of round 7. After that the field
    // halves to 8, 4 and 2.
    static const KNOCK_OUT_ROUND rounds[] = {{first_round, 16, 8, 16, 4, 3, 1},
                                             {second_round, 16, 8, 8, 4, 3, 1},
                                             {quarter_finals, 8, 4, 0, 0, 5, 1},
                                             {semi_finals, 4, 2, 0, 0, 5, 1},
                                             {final_round, 2, 1, 0, 0, 5, 2}};
    return make_knock_out(*this, 24, team_count, rounds, 5, monday, 7, august, false);
}

void ITA_CUP::on_stage_finished(STAGE *stage)
{
    // Both tests are needed: the index test ignores the end of the knock-out itself, and the count
    // test keeps a repeated call for stage 0 from adding a second knock-out.
    if (!stage || stage->get_index() != 0 || get_stage_list_count() > 1)
        return;
    auto *groups = dynamic_cast<GROUP_STAGE *>(get_stage(0));
    if (!groups)
        return;
    ARRAY<TEAM *, int16_t> winners;
    groups->get_teams_for_next_stage(NEXT_STAGE_INFO(first_round), winners, 255);
    ARRAY<TEAM *, int16_t> entrants;
    // The order of the list decides who meets whom, so the teams are arranged before
    // complete_entrants gets the list.
    order_knock_out_entrants(winners, get_first_round_entrants(), get_top_eight(), entrants);
    association_recipes::complete_entrants(*this, entrants, 24);
    // Two zero bytes for each entrant, 48 for a full list of 24, which is why the count has to be
    // settled first. An empty list passes null instead, as data() of an empty vector need not
    // point at anything.
    std::vector<uint8_t> placings(static_cast<size_t>(entrants.get_count()) * 2, 0);
    add_or_drop(*this,
                new (std::nothrow) CUP_STAGE(1, entrants, placings.empty() ? nullptr : placings.data(), false));
}

void ITA_CUP::order_knock_out_entrants(const ARRAY<TEAM *, int16_t> &winners, const ARRAY<TEAM *, int16_t> &first_round,
                                       const ARRAY<TEAM *, int16_t> &top_eight, ARRAY<TEAM *, int16_t> &entrants)
{
    // Each group winner against a first-round entrant; the top eight join in the next round.
    static const struct
    {
        bool winner;
        int8_t index;
    } first_round_order[] = {{true, 1}, {false, 6}, {true, 0}, {false, 0}, {true, 5}, {false, 4}, {true, 6},
                             {false, 3}, {true, 4}, {false, 5}, {true, 2}, {false, 2}, {true, 3}, {false, 1},
                             {true, 7}, {false, 7}};
    static const int8_t top_order[] = {0, 7, 4, 3, 2, 5, 6, 1};
    // A list shorter than its places leaves its missing entries out.
    for (const auto &slot : first_round_order) {
        // Slots are read in pairs, each one a tie: winner 1 with entrant 6, winner 0 with entrant
        // 0, and so on to winner 7 with entrant 7. A missing team moves the later ones up: without
        // winner 7, entrant 7 takes index 14 instead of 15 and the top eight begin at 15 instead
        // of 16.
        const ARRAY<TEAM *, int16_t> &from = slot.winner ? winners : first_round;
        if (slot.index < from.get_count() && from.get(slot.index))
            entrants.add(from.get(slot.index));
    }
    for (const int8_t index : top_order)
        if (index < top_eight.get_count() && top_eight.get(index))
            entrants.add(top_eight.get(index));
}

void ITA_CUP::add_round_dates()
{
    // The number after the round is the part. Parts 0 to 2 are the match days that
    // make_group_stage asks for, parts 3 and 4 the legs that make_knock_out asks for. The final
    // has only its first leg here, as the date of its second changes from season to season and is
    // added below.
    static const ROUND_DATE dates[] = {
        {1930, sunday, 20, august, group_round, 0, 1, any_level, bottom_level},
        {1930, sunday, 27, august, group_round, 1, 1, any_level, bottom_level},
        {1930, wednesday, 13, september, group_round, 2, 1, any_level, bottom_level},
        {1930, tuesday, 26, october, first_round, 3, 1, any_level, bottom_level},
        {1930, wednesday, 8, november, first_round, 4, 1, any_level, bottom_level},
        {1930, wednesday, 6, december, second_round, 3, 1, 0, 0},
        {1930, wednesday, 20, december, second_round, 4, 1, 0, 0},
        {1930, wednesday, 17, january, quarter_finals, 3, 1, 0, 0},
        {1930, wednesday, 24, january, quarter_finals, 4, 1, 0, 0},
        {1500, wednesday, 7, february, semi_finals, 3, 1, 0, 0},
        {1500, wednesday, 7, march, semi_finals, 4, 1, 0, 0},
        {1930, wednesday, 18, april, final_round, 3, 1, any_level, bottom_level}};
    association_recipes::add_round_date_template(*this, dates, sizeof dates / sizeof dates[0]);
    // The second leg of the final: early June in seasons of an even year, mid-May in odd.
    add_round_date_with_cycle(2000, 2, 1930, saturday, 2, june, year_of(june), final_round, 4, 1);
    add_round_date_with_cycle(2001, 2, 1930, saturday, 19, may, year_of(may), final_round, 4, 1);
}

// The top eight and the first-round entrants are read again when the groups end, so a game saved
// before then has to carry them.
bool ITA_CUP::save_extra(DATA_STREAM &stream) const
{
    return lists.save(stream);
}

bool ITA_CUP::load_extra(DATA_STREAM &stream)
{
    return lists.load(stream);
}

// The entries run from the cup winner down to the last group place. Their first numbers add up to
// 48, the 32 clubs of the groups and the 16 that join later.
bool ITA_CUP::get_position_description(uint8_t position, STAGE_POSITION_DESCRIPTION *description, int16_t *count)
{
    static const STAGE_POSITION_DESCRIPTION places[] = {
        {1, final_round, 0, 0},     {1, final_round, 1, 0}, {2, semi_finals, 1, 0},
        {4, quarter_finals, 1, 0},  {8, second_round, 1, 0}, {8, first_round, 1, 0},
        {8, group_round, 9, 0},     {8, group_round, 9, 0},  {8, group_round, 9, 0}};
    return describe(places, 9, position, description, count);
}

uint8_t ITA_CUP::get_draw_section(TEAM *team)
{
    // Row g stands for section g + 1, as 0 is kept for a club in none of them: id 1176 is in the
    // second row and gives 2. Seven rows of four cover 28 of the 32 places, so the clubs of the
    // eighth group come out as 0. The season is not tested here; create_stage_settings asks for
    // the fixed draw in the first season alone.
    static const int32_t groups[7][4] = {{1142, 1173, 1179, 1181}, {1176, 2195, 2201, 2229},
                                         {1114, 1126, 1160, 2206}, {1104, 1105, 1141, 1158},
                                         {1150, 1166, 2227, 6100066}, {1110, 1124, 2193, 707654},
                                         {1165, 2194, 2224, 700206}};
    const int32_t id = team ? team->get_unique_id() : -1;
    for (int32_t g = 0; g < 7; ++g)
        for (const int32_t member : groups[g])
            if (member == id)
                return static_cast<uint8_t>(g + 1);
    return 0;
}

// ---- the cup of the third and fourth levels

ITA_C_CUP::ITA_C_CUP() : ACTUAL_COMP(ita_ids::third_level_cup, comp_types::other_cup, 0)
{
    window_start_month = august;
    window_start_year_offset = 0;
    window_end_month = june;
    window_end_year_offset = 1;
    fixture_rules_index = 0;
    set_stage_count(2);
    set_start_day(day_of_24_july());
    set_start_year_offset(0);
}

// The order matters: the exempt teams are taken out while the group list holds third-level clubs
// alone, so no fourth-level club can be chosen. With full divisions, 36 clubs less 10 exempt and
// 54 from the fourth level make the 80 of the groups.
void ITA_C_CUP::create_first_stages(bool)
{
    set_stage_count(2);
    lists.clear();
    ARRAY<TEAM *, int16_t> &group = get_group_entrants();
    pick_random_comp_teams(ita_ids::c1_first, &group, 18, true);
    pick_random_comp_teams(ita_ids::c1_second, &group, 18, true);
    choose_exempt_teams();
    for (const int32_t division : {ita_ids::c2_first, ita_ids::c2_second, ita_ids::c2_third})
        pick_random_comp_teams(division, &group, 18, true);
    setup_team_stats(&group, -1, -1, -1);
    setup_team_stats(&get_exempt(), -1, -1, -1);
    add_or_drop(*this, new (std::nothrow) GROUP_STAGE(0, group, nullptr));
}

// Moves up to ten third-level clubs from the group list to the exempt list, in falling order of
// claim: clubs down from the second division, places 3 and 4 and the super cup finalists, then
// fifth places, then a random choice among the next places, and at last whoever is left. A club is
// moved and not copied, so it cannot be in both lists.
void ITA_C_CUP::choose_exempt_teams()
{
    ARRAY<TEAM *, int16_t> &group = get_group_entrants();
    ARRAY<TEAM *, int16_t> &exempt = get_exempt();
    const TEAM *super_cup_winner = recorded_team(ita_ids::third_level_super_cup, COMP_HISTORY::winner);
    const TEAM *super_cup_runner_up = recorded_team(ita_ids::third_level_super_cup, COMP_HISTORY::runner_up);
    const auto relegated = [](const TEAM *team) { return id_of(team->get_last_division()) == ita_ids::serie_b; };
    // These are set only when a finalist is held for that reason alone. One that already qualifies
    // by relegation or by place 3 or 4 is caught by the earlier test and leaves its flag false, so
    // the fifth place tied to it stays open.
    bool winner_held = false;
    bool runner_up_held = false;
    for (int32_t i = 0; i < group.get_count();) {
        TEAM *team = group.get(i);
        const uint8_t position = team ? team->get_last_position() : 0;
        bool held = false;
        // The empty branch keeps a null entry in the group and away from relegated, which would
        // dereference it.
        if (!team) {
        } else if (relegated(team) || position == 3 || position == 4) {
            held = true;
        } else if (super_cup_winner && team == super_cup_winner) {
            held = winner_held = true;
        } else if (super_cup_runner_up && team == super_cup_runner_up) {
            held = runner_up_held = true;
        }
        if (held)
            move_team(group, i, exempt);
        else
            ++i;
    }
    // Too many: the last held go back to the groups, a club down from the second division
    // never.
    for (int32_t i = exempt.get_count() - 1; i >= 0 && exempt.get_count() > exempt_teams; --i)
        if (!relegated(exempt.get(i)))
            move_team(exempt, i, group);

    // The super cup winner stands in for the fifth of c1_first and the runner-up for the fifth of
    // c1_second. Here the last division is compared as well as the place, since clubs of both
    // divisions are mixed in the list.
    const struct
    {
        int32_t division;
        bool skipped;
    } fifth_places[] = {{ita_ids::c1_first, winner_held}, {ita_ids::c1_second, runner_up_held}};
    for (const auto &place : fifth_places) {
        if (place.skipped || exempt.get_count() >= exempt_teams)
            continue;
        for (int32_t i = 0; i < group.get_count(); ++i) {
            const TEAM *team = group.get(i);
            if (team && id_of(team->get_last_division()) == place.division && team->get_last_position() == 5) {
                move_team(group, i, exempt);
                break;
            }
        }
    }
    if (exempt.get_count() >= exempt_teams)
        return;
    // The shuffle makes the choice below random: the loop takes clubs from the front, and more may
    // qualify than there are places left.
    association_recipes::shuffle_range(group, -1, -1);
    // The range widens with the number still needed. With 7 held, 3 are missing and the limit is
    // 8, so clubs placed 6 to 8 in either division can be chosen. It is worked out once, before
    // the loop adds to the list.
    const int32_t last_position = 5 + (exempt_teams - exempt.get_count());
    for (int32_t i = 0; i < group.get_count() && exempt.get_count() < exempt_teams;) {
        const TEAM *team = group.get(i);
        const uint8_t position = team ? team->get_last_position() : 0;
        if (position >= 6 && position <= last_position)
            move_team(group, i, exempt);
        else
            ++i;
    }
    // Still short: the next teams of the shuffled order, whatever their place.
    while (exempt.get_count() < exempt_teams && group.get_count() > 0)
        move_team(group, 0, exempt);
}

STAGE_SETTINGS *ITA_C_CUP::create_stage_settings(int8_t stage_index, int16_t &team_count)
{
    if (stage_index == 0) {
        if (team_count == -1)
            team_count = 80;
        // Five teams to a group make five match days, and 16 such groups the 80 teams given above.
        static const uint8_t current[] = {0, 7, 0, 6, 6};
        static const uint8_t best[] = {0, 7, 0, 7, 7};
        static const uint8_t worst[] = {6, 7, 6, 7, 7};
        GROUP_SETTINGS *settings = make_group_stage(*this, 16, 5, draw_kinds::location, 5, current, best, worst);
        // The six best runners-up join the group winners.
        if (settings)
            settings->set_extra_fate_places(6, extra_place_zones::middle, 0, 0, 1);
        return settings;
    }
    if (stage_index != 1)
        return nullptr;
    // The 32 entrants, 16 group winners, 6 runners-up and 10 exempt teams, come in together in the
    // first row, so the later rows have no newcomers. Rounds after the first are drawn a day after
    // the one before.
    static const KNOCK_OUT_ROUND rounds[] = {{first_round, 32, 16, 32, 0, 3, 1},
                                             {second_round, 16, 8, 0, 0, 3, 1},
                                             {quarter_finals, 8, 4, 0, 0, 5, 1},
                                             {semi_finals, 4, 2, 0, 0, 5, 1},
                                             {final_round, 2, 1, 0, 0, 5, 2}};
    return make_knock_out(*this, 32, team_count, rounds, 5, wednesday, 20, september, true);
}

void ITA_C_CUP::on_stage_finished(STAGE *stage)
{
    if (!stage || stage->get_index() != 0 || get_stage_list_count() > 1)
        return;
    auto *groups = dynamic_cast<GROUP_STAGE *>(get_stage(0));
    if (!groups)
        return;
    // The qualifiers go in first and the exempt teams after them, in the order they were held.
    // Unlike the national cup, no pairing is arranged here.
    ARRAY<TEAM *, int16_t> entrants;
    groups->get_teams_for_next_stage(NEXT_STAGE_INFO(first_round), entrants, 255);
    const ARRAY<TEAM *, int16_t> &exempt = get_exempt();
    for (int32_t i = 0; i < exempt.get_count(); ++i)
        entrants.add(exempt.get(i));
    association_recipes::complete_entrants(*this, entrants, 32);
    add_or_drop(*this, new (std::nothrow) CUP_STAGE(1, entrants, nullptr, false));
}

void ITA_C_CUP::add_round_dates()
{
    // For round 73 the parts 0 to 4 are match days, while for the other rounds 3 and 4 are the two
    // legs. They do not clash, as a date is looked up by round and part together.
    static const ROUND_DATE dates[] = {
        {1930, friday, 20, august, group_round, 0, 1, any_level, bottom_level},
        {1930, tuesday, 23, august, group_round, 1, 1, any_level, bottom_level},
        {1930, tuesday, 28, august, group_round, 2, 1, any_level, bottom_level},
        {1930, wednesday, 30, august, group_round, 3, 1, any_level, bottom_level},
        {1930, wednesday, 3, september, group_round, 4, 1, any_level, bottom_level},
        {1930, wednesday, 20, september, first_round, 3, 1, any_level, bottom_level},
        {1930, wednesday, 27, september, first_round, 4, 1, any_level, bottom_level},
        {1930, wednesday, 18, october, second_round, 3, 1, 0, 0},
        {1930, wednesday, 25, october, second_round, 4, 1, 0, 0},
        {1930, wednesday, 20, november, quarter_finals, 3, 1, 0, 0},
        {1930, wednesday, 29, november, quarter_finals, 4, 1, 0, 0},
        {1500, wednesday, 11, april, semi_finals, 3, 1, 0, 0},
        {1500, wednesday, 25, april, semi_finals, 4, 1, 0, 0},
        {1930, saturday, 19, may, final_round, 3, 1, any_level, bottom_level},
        {1930, saturday, 26, may, final_round, 4, 1, any_level, bottom_level}};
    association_recipes::add_round_date_template(*this, dates, sizeof dates / sizeof dates[0]);
}

// The exempt teams are needed again once the groups end, so they are saved along with the group
// list.
bool ITA_C_CUP::save_extra(DATA_STREAM &stream) const
{
    return lists.save(stream);
}

bool ITA_C_CUP::load_extra(DATA_STREAM &stream)
{
    return lists.load(stream);
}

bool ITA_C_CUP::get_position_description(uint8_t position, STAGE_POSITION_DESCRIPTION *description,
                                         int16_t *count)
{
    static const STAGE_POSITION_DESCRIPTION places[] = {
        {1, final_round, 0, 0},    {1, final_round, 1, 0},  {2, semi_finals, 1, 0}, {4, quarter_finals, 1, 0},
        {8, second_round, 1, 0},   {32, first_round, 1, 0}, {42, group_round, 9, 0}};
    return describe(places, 7, position, description, count);
}
