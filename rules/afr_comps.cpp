/*
 * Runs four continental club cups, each within one calendar year: three seeded knockout cups, one
 * of them with a group stage in the middle, and a single-match super cup. create_first_stages
 * gathers the clubs and adds stage 0, create_stage_settings supplies the rules for a stage index,
 * and on_stage_finished chains the champions league's later stages. The static date tables serve
 * twice, as templates for the match dates and as the test for a cup released too late. Stage names
 * tie it all together: a round's settings, its date rows and the mark that sends clubs to the next
 * stage must use the same name.
 */
#include "rules/afr_comps.h"

#include "competitions/comp_records.h"
#include "competitions/cup_round.h"
#include "competitions/cup_settings.h"
#include "competitions/cup_stage.h"
#include "competitions/find_comp.h"
#include "competitions/group_stage.h"
#include "competitions/league_date_builder.h"
#include "competitions/league_settings.h"
#include "competitions/stage_fate_action.h"
#include "database/clubs/team.h"
#include "database/database.h"
#include "rules/continental_club_cups.h"

#include <iterator>
#include <new>

namespace {

// Months count from 0 and weekdays from Sunday as 1, so a bare 1 in a month column below is
// February and a bare 9 is October.
constexpr uint8_t january = 0;
constexpr uint8_t march = 2;
constexpr uint8_t may = 4;
constexpr uint8_t december = 11;
constexpr int8_t wednesday = 4;
constexpr int8_t friday = 6;
constexpr int8_t saturday = 7;
// Stage names.
constexpr int32_t preliminary_round = 28;
constexpr int32_t first_round = 6;
constexpr int32_t second_round = 7;
constexpr int32_t quarter_finals = 17;
constexpr int32_t semi_finals = 18;
constexpr int32_t final_round = 20;
constexpr int32_t group_stage = 73;
constexpr uint8_t qualified_fate = 5;
constexpr uint8_t all_teams = 255;
// The seeding's entry keys.
constexpr int32_t later_round_key = 0;
// These keys tell select_continental_cup_teams which clubs to give: those that start in the cup's
// first round, or those that join later.
constexpr int32_t first_round_key = 1;

using association_recipes::ROUND_DATE;

// The champions league's dates keep the first division free of them (codes 100 and 100);
// the two other cups' keep every level (255 and -1).
const ROUND_DATE champions_league_dates[] = {
    {1930, wednesday, 2, 1, preliminary_round, 3, 1, 100, 100},
    {1930, wednesday, 16, 1, preliminary_round, 4, 1, 100, 100},
    {1930, wednesday, 8, 2, first_round, 3, 1, 100, 100},
    {1930, wednesday, 22, 2, first_round, 4, 1, 100, 100},
    {1930, wednesday, 12, 3, second_round, 3, 1, 100, 100},
    {1930, wednesday, 26, 3, second_round, 4, 1, 100, 100},
    {1930, wednesday, 2, 7, group_stage, 0, 1, 100, 100},
    {1930, wednesday, 16, 7, group_stage, 1, 1, 100, 100},
    {1930, wednesday, 30, 7, group_stage, 2, 1, 100, 100},
    {1930, wednesday, 13, 8, group_stage, 3, 1, 100, 100},
    {1930, wednesday, 4, 9, group_stage, 4, 1, 100, 100},
    {1930, wednesday, 18, 9, group_stage, 5, 1, 100, 100},
    {1930, wednesday, 1, 10, semi_finals, 3, 1, 100, 100},
    {1930, wednesday, 15, 10, semi_finals, 4, 1, 100, 100},
    {1500, saturday, 9, 11, final_round, 3, 1, 100, 100},
    {1500, saturday, 16, 11, final_round, 4, 1, 100, 100},
};

// After the round's name, 3 and 4 mark the first and second leg. make_knockout asks for exactly
// these two, so each round in a cup's settings needs both rows here. The first row must stay the
// cup's earliest match, because first_round_passed reads that row alone.
const ROUND_DATE cup_winners_cup_dates[] = {
    {1930, wednesday, 2, 1, preliminary_round, 3, 1, 255, -1},
    {1930, wednesday, 16, 1, preliminary_round, 4, 1, 255, -1},
    {1930, wednesday, 8, 2, first_round, 3, 1, 255, -1},
    {1930, wednesday, 22, 2, first_round, 4, 1, 255, -1},
    {1930, wednesday, 12, 3, second_round, 3, 1, 255, -1},
    {1930, wednesday, 26, 3, second_round, 4, 1, 255, -1},
    {1930, wednesday, 13, 8, quarter_finals, 3, 1, 255, -1},
    {1930, wednesday, 27, 8, quarter_finals, 4, 1, 255, -1},
    {1500, wednesday, 1, 10, semi_finals, 3, 1, 255, -1},
    {1500, wednesday, 15, 10, semi_finals, 4, 1, 255, -1},
    {1500, saturday, 2, 11, final_round, 3, 1, 255, -1},
    {1500, saturday, 9, 11, final_round, 4, 1, 255, -1},
};

// There is no preliminary round in this cup, so its first row, the one first_round_passed tests,
// is the first round's first leg on 8 March.
const ROUND_DATE caf_cup_dates[] = {
    {1930, wednesday, 8, 2, first_round, 3, 1, 255, -1},
    {1930, wednesday, 22, 2, first_round, 4, 1, 255, -1},
    {1930, wednesday, 12, 3, second_round, 3, 1, 255, -1},
    {1930, wednesday, 26, 3, second_round, 4, 1, 255, -1},
    {1930, wednesday, 13, 8, quarter_finals, 3, 1, 255, -1},
    {1930, wednesday, 27, 8, quarter_finals, 4, 1, 255, -1},
    {1500, wednesday, 4, 9, semi_finals, 3, 1, 255, -1},
    {1500, wednesday, 18, 9, semi_finals, 4, 1, 255, -1},
    {1930, wednesday, 22, 10, final_round, 3, 1, 255, -1},
    {1930, wednesday, 6, 11, final_round, 4, 1, 255, -1},
};

// One round of a knockout: its size, its draw (a template date, or so many days after the
// round before at the hour given) and its prize money.
struct ROUND_ROW
{
    // Used as the stage name, as the key to the round's date rows and as the reference by which
    // the next round's draw is timed.
    int32_t name;
    // teams is twice ties. In a first row new_entrants equals teams; in a later row teams is the
    // ties of the row before, one winner from each, plus new_entrants. Change one number and the
    // rows after it must follow.
    int16_t teams, ties, new_entrants;
    int16_t draw_time;
    // The first round's draw in the template year; later rounds' days after the round before.
    int8_t draw_day, draw_month, draw_weekday;
    // In this order they go to set_prize_money.
    int32_t winner_prize, loser_prize, prize;
};

// Every round over two legs on its template dates, the first round's losers and every
// later round's out of the continent's cups, and both finalists.
CUP_SETTINGS *make_knockout(ACTUAL_COMP &comp, int16_t default_teams, int16_t &team_count, const ROUND_ROW *rows,
                            size_t count, uint16_t draw_flags, uint16_t second_match_rules, int32_t fate_base)
{
    CUP_SETTINGS *settings = association_recipes::start_cup_settings(-1, default_teams, team_count);
    if (!settings)
        return nullptr;
    // One round object is refilled for each row and handed over by add_to_settings at the end of
    // the pass, so a field has to be set before that call to count for its round.
    CUP_ROUND round(association_recipes::template_year, comp, *settings);
    // Name of the round added last. Stage names here are positive, so a negative value marks the
    // first row, which has no earlier round to time its draw from.
    int32_t previous = -1;
    for (size_t i = 0; i < count; ++i) {
        const ROUND_ROW &r = rows[i];
        round.set_stage_name(r.name);
        round.legs = 2;
        round.draw_flags = draw_flags;
        round.fixture_kind = 7;
        round.substitution_rule = 0;
        round.first_match_rules = 0;
        round.second_match_rules = second_match_rules;
        round.team_count = r.teams;
        round.tie_count = r.ties;
        round.new_entrants = r.new_entrants;
        // A first row with a month is drawn on that template date, as on 15 January for the
        // champions league's qualifying rounds. A first row with month -1, as for its semi-finals,
        // is drawn on the database's current date, or on a default date without a database. A
        // later row ignores its month and reads draw_day as days after the round before: two_days
        // gives a draw two days after it.
        if (previous < 0 && r.draw_month >= 0)
            round.set_draw_date(r.draw_time, r.draw_day, r.draw_month, association_recipes::template_year,
                                r.draw_weekday);
        else if (previous < 0)
            round.copy_draw_date(get_database() ? get_database()->get_current_date() : QV_DATE());
        else
            round.set_draw_date_after_round(r.draw_time, previous, r.draw_day);
        round.set_match_dates_from_template(r.name, 3, r.name, 4);
        round.set_prize_money(r.winner_prize, r.loser_prize, r.prize);
        round.add_to_settings();
        previous = r.name;
    }
    settings->set_round_fate_codes(fate_base, 0);
    // Only losers are handled here, because the last round's winners differ by caller: a cup's
    // final takes its winner out of the continental cups too, while the qualifying second round
    // sends its winners to the group stage.
    for (size_t i = 0; i < count; ++i)
        settings->add_round_set_continental_cup(rows[i].name, cup_sides::loser, -1);
    return settings;
}

// Unset prize money: the cup stage pays nothing but a final's default.
constexpr int32_t unset = -1;
// The day of the round before.
constexpr int8_t same_day = 0;
constexpr int8_t two_days = 2;

} // namespace

// Both ends of the window have year offset 0, so the season runs from first_month to December of
// the same year. The start day is not a date but awaits_seeding, which holds the cup back until
// its clubs are known.
AFR_SEEDED_CUP::AFR_SEEDED_CUP(int32_t unique_id, uint8_t first_month, int8_t stages)
    : ACTUAL_COMP(unique_id, comp_types::other_cup, -1)
{
    window_start_month = first_month;
    window_start_year_offset = 0;
    window_end_month = december;
    window_end_year_offset = 0;
    set_start_day(awaits_seeding);
    set_stage_count(stages);
}

// Places the table's first row in the season's own year, not the template year, and compares it
// with the current date. Only a strictly later date counts as passed. Without dates or a database
// the answer is false, so the cup is not skipped on that account.
bool AFR_SEEDED_CUP::first_round_passed() const
{
    int32_t count = 0;
    const ROUND_DATE *dates = get_round_dates(count);
    const DATABASE *database = get_database();
    if (!dates || count == 0 || !database)
        return false;
    QV_DATE first_legs;
    first_legs.set_date_and_time(dates[0].hhmm, dates[0].day, dates[0].month, get_season_year(),
                                 dates[0].weekday);
    return database->get_current_date().get_value() > first_legs.get_value();
}

void AFR_SEEDED_CUP::create_first_stages(bool)
{
    ARRAY<TEAM *, int16_t> list;
    // Both calls share one list: clubs of the first round are asked for before those that join
    // later, and the cup counts as empty only when neither call gave a club.
    select_continental_cup_teams(get_unique_id(), first_round_key, list);
    select_continental_cup_teams(get_unique_id(), later_round_key, list);
    if (list.get_count() == 0) {
        continental_club_cups::skip_season(*this, "no clubs entered");
    } else if (first_round_passed()) {
        // Released after its first legs' day, the cup could not play its first round.
        continental_club_cups::skip_season(*this, "its first round's dates have passed");
    } else {
        // The competition owns the stage once add_stage answers true; on false it is still ours
        // and is deleted here. If the allocation fails, no stage is added and the season is not
        // marked as skipped.
        auto *cup = new (std::nothrow) CUP_STAGE(0, list, nullptr, false);
        if (cup && !add_stage(cup, true))
            delete cup;
    }
    // Reached on each path, also after a skipped season, so that the next season waits for its
    // seeding again.
    set_start_day(awaits_seeding);
}

void AFR_SEEDED_CUP::add_round_dates()
{
    int32_t count = 0;
    const ROUND_DATE *dates = get_round_dates(count);
    // Every date lies in the season's one calendar year.
    association_recipes::add_round_date_template(*this, dates, count, true);
}

AFR_CHAMPIONS_LEAGUE::AFR_CHAMPIONS_LEAGUE() : AFR_SEEDED_CUP(afr_comp_ids::champions_league, january, 3) {}

void AFR_CHAMPIONS_LEAGUE::create_first_stages(bool start)
{
    set_stage_count(3);
    AFR_SEEDED_CUP::create_first_stages(start);
}

const ROUND_DATE *AFR_CHAMPIONS_LEAGUE::get_round_dates(int32_t &count) const
{
    count = static_cast<int32_t>(std::size(champions_league_dates));
    return champions_league_dates;
}

// The index is the place in the chain: 0 the qualifying rounds, 1 the groups, 2 the semi-finals
// and final. A finished stage creates its successor from the clubs it sends on, and nothing
// follows stage 2. create_stage_settings uses the same numbers, so the two must be changed
// together.
void AFR_CHAMPIONS_LEAGUE::on_stage_finished(STAGE *stage)
{
    if (!stage)
        return;
    if (stage->get_index() == 0)
        add_group_stage(stage);
    else if (stage->get_index() == 1)
        add_knockout_stage(stage);
}

void AFR_CHAMPIONS_LEAGUE::add_group_stage(STAGE *qualifying)
{
    // A stage of another type gives null here, which leaves the list empty and ends in the skipped
    // season below instead of a crash.
    auto *cup = dynamic_cast<CUP_STAGE *>(qualifying);
    ARRAY<TEAM *, int16_t> winners;
    if (cup)
        cup->get_teams_for_next_stage(NEXT_STAGE_INFO(group_stage), winners);
    // The winners of the second round's ties one and four, two and three share a group, and
    // alike in the second half.
    ARRAY<TEAM *, int16_t> list;
    // The group settings use list_order, so this order decides who meets whom. Positions without a
    // winner are passed over and the list closes up: six winners give 0, 3, 1, 2, 4, 5.
    for (const int32_t position : {0, 3, 1, 2, 4, 7, 5, 6})
        if (position < winners.get_count())
            list.add(winners.get(position));
    if (list.get_count() == 0) {
        continental_club_cups::skip_season(*this, "no clubs for its group stage");
        return;
    }
    auto *groups = new (std::nothrow) GROUP_STAGE(1, list, nullptr);
    if (groups && !add_stage(groups, true))
        delete groups;
}

void AFR_CHAMPIONS_LEAGUE::add_knockout_stage(STAGE *finished)
{
    auto *groups = dynamic_cast<GROUP_STAGE *>(finished);
    ARRAY<TEAM *, int16_t> list;
    // Collects the clubs that the group settings marked for the semi-finals. Two from each of two
    // groups make four, the number the semi-final row expects as teams and as new entrants.
    if (groups)
        groups->get_teams_for_next_stage(NEXT_STAGE_INFO(semi_finals), list, all_teams);
    if (list.get_count() == 0) {
        continental_club_cups::skip_season(*this, "no clubs for its semi-finals");
        return;
    }
    auto *cup = new (std::nothrow) CUP_STAGE(2, list, nullptr, false);
    if (cup && !add_stage(cup, true))
        delete cup;
}

STAGE_SETTINGS *AFR_CHAMPIONS_LEAGUE::create_stage_settings(int8_t stage_index, int16_t &team_count)
{
    if (stage_index == 0) {
        // The preliminary round's 9 winners and 23 new clubs make the 32 of the first round; its
        // 16 winners play the second round, and the 8 left fill two groups of four.
        const ROUND_ROW rounds[] = {
            {preliminary_round, 18, 9, 18, 1200, 15, january, saturday, 0, 0, 50000},
            {first_round, 32, 16, 23, 1200, two_days, -1, 0, 0, 0, 100000},
            {second_round, 16, 8, 0, 1200, two_days, -1, 0, 0, 0, 250000},
        };
        CUP_SETTINGS *settings =
            make_knockout(*this, entry_count, team_count, rounds, std::size(rounds), 8, 15, 4);
        // add_group_stage collects its clubs by this same NEXT_STAGE_INFO(group_stage). Without
        // the mark it would find no winners and skip the season.
        if (settings)
            settings->add_round_qualification(second_round, cup_sides::winner, NEXT_STAGE_INFO(group_stage));
        return settings;
    }
    if (stage_index == 2) {
        // The final is drawn on the semi-finals' day at 2100, later than the 1930 kick-off of
        // their second leg.
        const ROUND_ROW rounds[] = {
            {semi_finals, 4, 2, 4, 1200, 0, -1, 0, unset, unset, unset},
            {final_round, 2, 1, 0, 2100, same_day, -1, 0, unset, unset, unset},
        };
        CUP_SETTINGS *settings =
            make_knockout(*this, knockout_teams, team_count, rounds, std::size(rounds), 4, 15, 0);
        if (settings)
            settings->add_round_set_continental_cup(final_round, cup_sides::winner, -1);
        return settings;
    }
    if (stage_index != 1)
        return nullptr;
    // A caller without a count passes -1 and gets the default back through the reference; another
    // count is left as it is.
    if (team_count == -1)
        team_count = group_teams;
    auto *settings = new (std::nothrow) GROUP_SETTINGS;
    if (!settings)
        return nullptr;
    settings->set_stage_name(group_stage);
    settings->group_count = 2;
    // The groups are made in the order the list gives them.
    settings->draw_kind = draw_kinds::list_order;
    static const uint8_t current[] = {0, 2, 3, 4};
    static const uint8_t worst[] = {2, 2, 3, 4};
    for (int32_t g = 0; g < settings->group_count; ++g) {
        auto *group = new (std::nothrow) LEAGUE_SETTINGS;
        // Giving up drops the settings as a whole, so the caller gets either both groups or null,
        // never a stage with one group missing.
        if (!group) {
            delete settings;
            return nullptr;
        }
        group->team_count = 4;
        group->meetings = 2;
        for (const uint8_t rule : {0, 1, 2, 3})
            group->add_tie_rule(rule);
        // Qualification works through the promotion zone: two promotion places make the top two
        // qualify. The playoff and relegation places are 0, so the table has no other zone.
        group->flags = league_flags::top_zone_qualification;
        group->promotion_places = 2;
        group->upper_playoff_places = 0;
        group->lower_playoff_places = 0;
        group->relegation_places = 0;
        group->win_points = 3;
        group->draw_points = 1;
        group->loss_points = 0;
        group->fixture_kind = 7;
        group->substitution_rule = 0;
        group->win_prize = 100000;
        group->draw_prize = 62000;
        group->fixed_round_order = 1;
        group->set_fixture_orders(current, current, worst);
        // The name must match the one add_knockout_stage asks for, or the semi-finals would get no
        // clubs.
        group->add_qualification(qualified_fate, NEXT_STAGE_INFO(semi_finals));
        // Places count from 0, so 2 and 3 are third and fourth in the group, the two below the
        // promotion places. They leave the continental cups as a knockout round's losers do.
        group->add_set_continental_cup(2, 3, -1);
        // Four clubs meeting twice play 3 x 2 = 6 rounds, and parts 0 to 5 are the six group_stage
        // rows of champions_league_dates, from 2 August to 18 October. A change to team_count or
        // meetings needs matching rows there.
        LEAGUE_DATE_BUILDER builder(association_recipes::template_year, *this, *group);
        for (int32_t part = 0; part < 6; ++part)
            builder.add_template_date(group_stage, part);
        settings->set_group_settings(g, group);
    }
    return settings;
}

bool AFR_CHAMPIONS_LEAGUE::get_position_description(uint8_t position, STAGE_POSITION_DESCRIPTION *description,
                                                    int16_t *count)
{
    // The bands run from the winner down, and the first number is how many clubs share one: 1 + 1
    // + 2 + 2 + 2 + 8 + 16 + 9 = 41, the 18 + 23 clubs that enter. The two equal group bands are
    // the third-placed and the fourth-placed clubs. The sizes must follow the rounds in
    // create_stage_settings.
    static const STAGE_POSITION_DESCRIPTION bands[] = {
        {1, final_round, 0, 0},  {1, final_round, 1, 0}, {2, semi_finals, 1, 0},  {2, group_stage, 2, 0},
        {2, group_stage, 2, 0},  {8, second_round, 1, 0}, {16, first_round, 9, 0}, {9, preliminary_round, 9, 0},
    };
    return continental_club_cups::describe_bands(bands, static_cast<uint8_t>(std::size(bands)), position,
                                                 description, count);
}

AFR_CUP_WINNERS_CUP::AFR_CUP_WINNERS_CUP() : AFR_SEEDED_CUP(afr_comp_ids::cup_winners_cup, march, 1) {}

const ROUND_DATE *AFR_CUP_WINNERS_CUP::get_round_dates(int32_t &count) const
{
    count = static_cast<int32_t>(std::size(cup_winners_cup_dates));
    return cup_winners_cup_dates;
}

STAGE_SETTINGS *AFR_CUP_WINNERS_CUP::create_stage_settings(int8_t stage_index, int16_t &team_count)
{
    if (stage_index != 0)
        return nullptr;
    // Ten clubs play for five places beside 27 new ones, which makes 32; from there each round
    // halves the field down to the final, all within the one stage.
    const ROUND_ROW rounds[] = {
        {preliminary_round, 10, 5, 10, 1200, 7, january, friday, unset, unset, unset},
        {first_round, 32, 16, 27, 1200, two_days, -1, 0, unset, unset, unset},
        {second_round, 16, 8, 0, 1200, two_days, -1, 0, unset, unset, unset},
        {quarter_finals, 8, 4, 0, 2100, two_days, -1, 0, unset, unset, unset},
        {semi_finals, 4, 2, 0, 2100, two_days, -1, 0, unset, unset, unset},
        {final_round, 2, 1, 0, 2100, same_day, -1, 0, unset, unset, unset},
    };
    CUP_SETTINGS *settings = make_knockout(*this, entry_count, team_count, rounds, std::size(rounds), 8, 15, 0);
    if (settings)
        settings->add_round_set_continental_cup(final_round, cup_sides::winner, -1);
    return settings;
}

AFR_CAF_CUP::AFR_CAF_CUP() : AFR_SEEDED_CUP(afr_comp_ids::caf_cup, march, 1) {}

const ROUND_DATE *AFR_CAF_CUP::get_round_dates(int32_t &count) const
{
    count = static_cast<int32_t>(std::size(caf_cup_dates));
    return caf_cup_dates;
}

STAGE_SETTINGS *AFR_CAF_CUP::create_stage_settings(int8_t stage_index, int16_t &team_count)
{
    if (stage_index != 0)
        return nullptr;
    // Thirty clubs give 15 winners, one short of 16, so a single club joins in the second round
    // without having played the first.
    const ROUND_ROW rounds[] = {
        {first_round, 30, 15, 30, 1200, 12, 1, wednesday, unset, unset, unset},
        {second_round, 16, 8, 1, 1200, two_days, -1, 0, unset, unset, unset},
        {quarter_finals, 8, 4, 0, 2100, two_days, -1, 0, unset, unset, unset},
        {semi_finals, 4, 2, 0, 2100, two_days, -1, 0, unset, unset, unset},
        {final_round, 2, 1, 0, 2100, same_day, -1, 0, unset, unset, unset},
    };
    CUP_SETTINGS *settings = make_knockout(*this, entry_count, team_count, rounds, std::size(rounds), 8, 15, 0);
    if (settings)
        settings->add_round_set_continental_cup(final_round, cup_sides::winner, -1);
    return settings;
}

// The window opens and closes in May of the same year, around the one match on 13 May. There is no
// seeding to wait for, since the entrants are the holders of two other cups.
AFR_SUPER_CUP::AFR_SUPER_CUP() : ACTUAL_COMP(afr_comp_ids::super_cup, comp_types::other_cup, -1)
{
    window_start_month = may;
    window_start_year_offset = 0;
    window_end_month = may;
    window_end_year_offset = 0;
    set_stage_count(1);
}

void AFR_SUPER_CUP::create_first_stages(bool)
{
    set_stage_count(1);
    ARRAY<TEAM *, int16_t> holders;
    TEAM *champion = continental_club_cups::holder_of(afr_comp_ids::champions_league);
    if (champion)
        holders.add(champion);
    if (TEAM *cup_winner = continental_club_cups::holder_of(afr_comp_ids::cup_winners_cup)) {
        // When one club holds both cups it cannot play itself, so the cup winners' cup sends its
        // runner-up from the history record. Club A holding both and B as that runner-up gives A
        // against B. Without a record, or when the entry is not a TEAM, the champion stays alone
        // in the list.
        if (cup_winner == champion) {
            const COMP *record = find_comp_by_id(afr_comp_ids::cup_winners_cup);
            const COMP_HISTORY *history = record ? record->get_history() : nullptr;
            cup_winner = history ? dynamic_cast<TEAM *>(history->teams[COMP_HISTORY::runner_up]) : nullptr;
        }
        if (cup_winner)
            holders.add(cup_winner);
    }
    // The check comes before the stage is created: on false the method ends and the competition
    // gets no stage from it.
    if (!association_recipes::check_super_cup_entrants(*this, holders))
        return;
    auto *cup = new (std::nothrow) CUP_STAGE(0, holders, nullptr, false);
    if (cup && !add_stage(cup, true))
        delete cup;
}

STAGE_SETTINGS *AFR_SUPER_CUP::create_stage_settings(int8_t stage_index, int16_t &team_count)
{
    if (stage_index != 0)
        return nullptr;
    CUP_SETTINGS *settings = association_recipes::start_cup_settings(-1, 2, team_count);
    if (!settings)
        return nullptr;
    CUP_ROUND round(association_recipes::template_year, *this, *settings);
    round.set_stage_name(-1);
    round.legs = 1;
    round.draw_flags = 8;
    round.fixture_kind = 7;
    round.substitution_rule = 0;
    // A single match has no second leg to settle the tie, so its rules go here; the two-legged
    // rounds of make_knockout leave this field at 0 and fill second_match_rules instead.
    round.first_match_rules = 3;
    round.team_count = 2;
    round.tie_count = 1;
    round.new_entrants = 2;
    const DATABASE *database = get_database();
    // Both clubs are known when the stage is made, so the draw needs no date of its own and takes
    // the current one.
    round.copy_draw_date(database ? database->get_current_date() : QV_DATE());
    round.set_match_date(1500, 13, may, association_recipes::template_year, saturday, false);
    round.add_to_settings();
    return settings;
}
