/*
 * Builds the stages, dates, prize money and qualification of Brazil's three national divisions and
 * its cup. Each competition creates its first stage in create_first_stages, and
 * create_stage_settings then describes a stage by its index. The first two divisions and the cup
 * need one stage; the third division goes on in on_stage_finished, where finished groups feed a
 * knock-out and its winners a final league. Clubs pass between those stages by stage name, so the
 * name a stage qualifies its clubs for must be the one asked for when the next is built. Dates are
 * written for template_year, with months counted from zero and weekdays from Sunday as 1.
 */
#include "rules/bra_leagues.h"

#include "competitions/cup_round.h"
#include "competitions/cup_settings.h"
#include "competitions/cup_stage.h"
#include "competitions/group_stage.h"
#include "competitions/league_date_builder.h"
#include "competitions/league_settings.h"
#include "competitions/league_stage.h"
#include "competitions/league_team.h"
#include "competitions/stage_fate_action.h"
#include "database/clubs/team.h"
#include "rules/association_recipes.h"

#include <algorithm>
#include <iterator>
#include <new>
#include <vector>

using association_recipes::template_year;

namespace {

constexpr int8_t sunday = 1;
constexpr int8_t wednesday = 4;
constexpr int8_t saturday = 7;

constexpr int8_t january = 0;
constexpr int8_t february = 1;
constexpr int8_t march = 2;
constexpr int8_t april = 3;
constexpr int8_t may = 4;
constexpr int8_t june = 5;
constexpr int8_t october = 9;
constexpr int8_t november = 10;
constexpr int8_t december = 11;

constexpr uint8_t five_substitutes = 4;
// The cup's first round and all its entrants.
constexpr int32_t cup_opening_entrants = 128;
// The sum of the new entrants in the cup's rounds: 128 in the first, then 24 and 24 more in two
// later ones.
constexpr int32_t cup_entrants = 176;
constexpr uint8_t qualified = row_fates::qualified;
constexpr uint8_t promoted = row_fates::promoted;

// The third division's stages.
constexpr int8_t groups_stage = 0;
// These indexes also give the order of building: on_stage_finished adds the stage with index n
// only while the competition holds exactly n stages.
constexpr int8_t knock_out_stage = 1;
constexpr int8_t final_league_stage = 2;

// Wins, goal difference, goals scored and the clubs' matches against each other after points.
void add_tie_rules(LEAGUE_SETTINGS &settings)
{
    for (const uint8_t rule : {tie_rules::matches_won, tie_rules::goal_difference, tie_rules::goals_scored,
                               tie_rules::head_to_head})
        settings.add_tie_rule(rule);
}

// Returns null when memory runs out, and the callers check for it. Zones, links to other divisions
// and dates are left to them.
LEAGUE_SETTINGS *new_league(int16_t team_count, uint8_t meetings, uint16_t flags)
{
    auto *settings = new (std::nothrow) LEAGUE_SETTINGS;
    if (!settings)
        return nullptr;
    // The field holds eight signed bits, so the count is held to 0 to 127 before the cast; a
    // larger one would wrap to a negative number.
    settings->team_count = static_cast<int8_t>(std::clamp<int16_t>(team_count, 0, 127));
    settings->meetings = meetings;
    settings->flags = flags;
    settings->win_points = 3;
    settings->draw_points = 1;
    settings->substitution_rule = five_substitutes;
    add_tie_rules(*settings);
    return settings;
}

// Sunday and Wednesday rounds at the rule group's times between the two days, avoiding the
// dates other competitions keep free.
void lay_out_rounds(ACTUAL_COMP &comp, LEAGUE_SETTINGS &settings, int8_t first_day, int8_t first_month,
                    int8_t last_day, int8_t last_month)
{
    LEAGUE_DATE_BUILDER builder(template_year, comp, settings);
    LEAGUE_DATE_PERIOD period(builder);
    period.set_start_date(sunday, first_day, first_month, template_year);
    period.set_end_date(sunday, last_day, last_month, template_year);
    // Taken from the settings, so the caller must have set the meetings before the rounds are laid
    // out, as new_league does.
    period.set_meetings(settings.meetings);
    period.reserved_date_mode = 1;
    period.add_kick_off_time(sunday, -1);
    period.add_kick_off_time(wednesday, -1);
    builder.create_match_dates(period);
}

// From each Sunday round that many matches move to Saturday at four, as many stay on Sunday
// at four.
void add_weekend_tv(LEAGUE_SETTINGS &settings, int8_t matches)
{
    settings.add_tv_date(sunday, matches, 1600, saturday, 2, 0);
    settings.add_tv_date(sunday, matches, 1600, sunday, 2, 0);
}

// Shared by the first and second divisions, which differ in flags, places and neighbouring
// divisions. The dates come after the settings are filled because the builder works on the same
// object.
LEAGUE_SETTINGS *national_league(ACTUAL_COMP &comp, int16_t &team_count, uint16_t flags, uint8_t up,
                                 uint8_t down, int32_t promoted_to, int32_t relegated_to)
{
    // A count of -1 asks for the usual size, which is also written back to the caller through the
    // reference.
    if (team_count == -1)
        team_count = 24;
    LEAGUE_SETTINGS *settings = new_league(team_count, 2, flags);
    if (!settings)
        return nullptr;
    settings->promotion_places = up;
    settings->relegation_places = down;
    // The top division passes -1 because it has nothing above it. Relegation has no such case, so
    // relegated_to must name a real division.
    if (promoted_to != -1)
        settings->add_promotion(promoted_to);
    settings->add_relegation(relegated_to);
    // With 24 clubs meeting twice there are 46 rounds, but only 38 Sundays from 9 April to 24
    // December, so some rounds must fall on Wednesdays.
    lay_out_rounds(comp, *settings, 9, april, 24, december);
    add_weekend_tv(*settings, 2);
    return settings;
}

// Places count from zero. The first band whose end lies above the place gives the amount: place 5,
// the sixth club, passes ends 1, 2 and 4, stops at 8 and takes amounts[3]. From place 24 on
// nothing is paid.
int32_t by_band(uint8_t place, const int32_t (&amounts)[8])
{
    // Bands of 1, 1, 2, 4, 4, 4, 4 and 4 places from the top.
    static const uint8_t band_ends[] = {1, 2, 4, 8, 12, 16, 20, 24};
    for (size_t band = 0; band < std::size(band_ends); ++band)
        if (place < band_ends[band])
            return amounts[band];
    return 0;
}

// The third division's groups: eight of sixteen, the best four of each to the knock-out,
// the last four down out of the leagues.
GROUP_SETTINGS *third_division_groups(ACTUAL_COMP &comp, int16_t &team_count)
{
    if (team_count == -1)
        team_count = 128;
    auto *settings = new (std::nothrow) GROUP_SETTINGS;
    if (!settings)
        return nullptr;
    settings->set_stage_name(bra_ids::groups_name);
    settings->group_count = 8;
    settings->naming_kind = 1;
    settings->draw_kind = 10;
    // Three lists read side by side, one entry for each place in a group: the current code, the
    // best still possible and the worst. The top four can still finish anywhere from 0 to 6, since
    // they play on; the codes match the rows of get_position_description.
    std::vector<uint8_t> current = {0, 1, 2, 3};
    std::vector<uint8_t> best = {0, 0, 0, 0};
    std::vector<uint8_t> worst = {6, 6, 6, 6};
    // Places five to sixteen are out, so their code is the same in all three lists. The 4 entries
    // above and these 12 make 16, one for each club; the lists are passed as bare pointers without
    // a length, so a group of another size needs them changed too.
    for (uint8_t code = 7; code <= 18; ++code)
        for (auto *table : {&current, &best, &worst})
            table->push_back(code);
    for (int32_t g = 0; g < 8; ++g) {
        LEAGUE_SETTINGS *group = new_league(16, 2, league_flags::top_zone_qualification);
        if (!group)
            break;
        group->promotion_places = 4;
        group->relegation_places = 4;
        group->set_fixture_orders(current.data(), best.data(), worst.data());
        group->add_promotion(bra_ids::first_division);
        group->add_relegation(bra_ids::non_league);
        // Four from each of eight groups make the 32 of the knock-out. on_stage_finished asks for
        // the clubs with this same stage name and -1, so the two must change together.
        group->add_qualification(qualified, NEXT_STAGE_INFO(bra_ids::last_32, -1));
        // Sixteen clubs meeting twice play 30 rounds, ending on 29 October, before the knock-out's
        // first matches on 1 November.
        lay_out_rounds(comp, *group, 9, april, 29, october);
        group->add_tv_date(sunday, 1, 1600, saturday, 2, 0);
        group->add_tv_date(sunday, 1, 1600, sunday, 2, 0);
        settings->set_group_settings(g, group);
    }
    return settings;
}

// The knock-out of the groups' best: three two-legged rounds paired in the order the
// qualifiers come (1st v 8th of each block), each later round pairing ties i and n-1-i of
// the one before. Fewer qualifiers than 32 make smaller rounds of those there are, and a
// pairing is only asked of ties the round before has.
CUP_SETTINGS *third_division_knock_out(ACTUAL_COMP &comp, int16_t &team_count)
{
    CUP_SETTINGS *settings = association_recipes::start_cup_settings(-1, 32, team_count);
    if (!settings)
        return nullptr;
    // The last two columns are final positions as get_position_description numbers them. A loser
    // in the last 32 ends at 6, while a winner can do no worse than 5, the position of the next
    // round's losers. Each row's winner_worst must therefore equal the loser value of the row
    // below, and the last row's 3 is the lowest place in the final league.
    const struct
    {
        int32_t stage_name;
        int16_t draw_hhmm;
        int8_t draw_day;
        int8_t draw_month;
        int8_t match_day;
        int8_t match_month;
        int32_t winner_worst;
        int32_t loser;
    } rounds[] = {
        {bra_ids::last_32, 1200, 29, october, 1, november, 5, 6},
        {bra_ids::last_16, 1700, 5, november, 8, november, 4, 5},
        {bra_ids::quarter_final, 1700, 12, november, 15, november, 3, 4},
    };
    CUP_ROUND round(template_year, comp, *settings);
    round.draw_flags = cup_draw_flags::fixed;
    round.first_match_rules = 0;
    // Extra time, a penalty shoot-out, the higher seed through.
    round.second_match_rules = 67;
    round.fixture_kind = 4;
    round.replays = 0;
    round.legs = 2;
    // The return leg, four days on at 1600, comes just before the next draw: ties from 1 November
    // end on the 5th, and the last 16 is drawn that day at 1700. A longer gap would put the draw
    // before the results it needs.
    round.days_between_legs = 4;
    round.second_leg_kick_off = 1600;
    round.substitution_rule = five_substitutes;
    round.set_prize_money(0, 0, 0);
    int16_t clubs = std::clamp<int16_t>(team_count, 0, 32);
    int16_t previous_ties = 0;
    for (size_t r = 0; r < std::size(rounds); ++r) {
        const auto &row = rounds[r];
        // An odd club out is dropped by the division: 20 qualifiers make 10 ties, then 5, then 2.
        const auto ties = static_cast<int16_t>(clubs / 2);
        round.set_stage_name(row.stage_name);
        round.team_count = clubs;
        round.tie_count = ties;
        // All the clubs enter in the first round; later rounds are filled by winners alone.
        round.new_entrants = static_cast<int16_t>(r == 0 ? clubs : 0);
        round.set_draw_date(row.draw_hhmm, row.draw_day, row.draw_month, template_year, sunday);
        round.set_match_date(1930, row.match_day, row.match_month, template_year, wednesday, false);
        round.set_fate_codes(cup_sides::winner, 0, row.winner_worst, 0);
        round.set_fate_codes(cup_sides::loser, row.loser, -1, -1);
        if (r > 0)
            for (int16_t i = 0; i < ties; ++i) {
                // Pairs from both ends inwards. After 16 ties, tie 0 takes the winners of ties 0
                // and 15, and tie 7 those of 7 and 8.
                const auto other = static_cast<int16_t>(previous_ties - 1 - i);
                // A pairing only of ties the round before has.
                if (other > i && other < previous_ties)
                    round.add_tie_mapping(i, i, other);
            }
        round.add_to_settings();
        // Must be set after the mappings above, which need the size of the round before, and must
        // precede the next pass.
        previous_ties = ties;
        clubs = ties;
    }
    // Marks the four winners under the name on_stage_finished uses to collect them for the final
    // league.
    settings->add_round_qualification(bra_ids::quarter_final, cup_sides::winner,
                                      NEXT_STAGE_INFO(bra_ids::final_round, -1));
    return settings;
}

// The final league of the knock-out's four winners; its two best are promoted through the
// groups' promotion.
LEAGUE_SETTINGS *third_division_final(ACTUAL_COMP &comp, int16_t &team_count)
{
    if (team_count == -1)
        team_count = 4;
    auto *settings = new (std::nothrow) LEAGUE_SETTINGS;
    if (!settings)
        return nullptr;
    settings->set_stage_name(bra_ids::final_round);
    settings->team_count = static_cast<int8_t>(std::clamp<int16_t>(team_count, 0, 127));
    settings->meetings = 2;
    settings->flags = league_flags::title | league_flags::top_zone_promotion;
    settings->promotion_places = 2;
    settings->substitution_rule = five_substitutes;
    settings->win_points = 3;
    settings->draw_points = 1;
    settings->add_set_league_fate(promoted, comp.get_unique_id(), 0, static_cast<uint8_t>(groups_stage),
                                  promoted);
    LEAGUE_DATE_BUILDER builder(template_year, comp, *settings);
    LEAGUE_DATE_PERIOD period(builder);
    period.set_start_date(sunday, 26, november, template_year);
    // Four clubs meeting twice play 6 rounds, one more than the 5 Sundays in this span, so at
    // least one falls on a Wednesday.
    period.set_end_date(sunday, 24, december, template_year);
    period.set_meetings(2);
    period.add_kick_off_time(sunday, -1);
    period.add_kick_off_time(wednesday, -1);
    builder.create_match_dates(period);
    return settings;
}

// Takes charge of the stage: one the competition refuses is deleted here, so callers must not use
// the pointer afterwards. A null stage, from a failed allocation, is ignored and nothing is added.
void append_stage(ACTUAL_COMP &comp, STAGE *stage)
{
    if (stage && !comp.add_stage(stage, true))
        delete stage;
}

} // namespace

// Sorts each block of eight so that neighbours make a tie: 1st and 8th, 2nd and 7th, 6th and 3rd,
// 5th and 4th. The result is appended to ordered, which should therefore start empty.
void order_bra_knock_out(const ARRAY<TEAM *, int16_t> &qualifiers, ARRAY<TEAM *, int16_t> &ordered)
{
    static const int32_t block_order[] = {0, 7, 1, 6, 5, 2, 4, 3};
    // A short last block skips the places it lacks but keeps the rest in block order. With 12
    // clubs the second block gives 8, 9, 10 and 11, so all four still come through.
    const int32_t count = qualifiers.get_count();
    for (int32_t block = 0; block < count; block += 8)
        for (const int32_t place : block_order)
            if (block + place < count)
                ordered.add(qualifiers.get(block + place));
}

BRA_NATIONAL_DIVISION::BRA_NATIONAL_DIVISION(int32_t unique_id, uint8_t type_code, int8_t level)
    : ACTUAL_COMP(unique_id, type_code, level)
{
    window_start_month = april;
    window_start_year_offset = 0;
    window_end_month = december;
    window_end_year_offset = 0;
    // The whole season is one table, so on_stage_finished is not needed here.
    set_stage_count(1);
}

void BRA_NATIONAL_DIVISION::create_first_stages(bool)
{
    association_recipes::add_league_table(*this);
}

STAGE_SETTINGS *BRA_NATIONAL_DIVISION::create_stage_settings(int8_t stage_index, int16_t &team_count)
{
    if (stage_index != 0)
        return nullptr;
    // The two divisions share this class and are told apart only by id; any id but the first
    // division's gets the second division's settings.
    if (get_unique_id() == bra_ids::first_division)
        return national_league(*this, team_count, league_flags::title, 0, 2, -1, bra_ids::second_division);
    return national_league(*this, team_count, league_flags::title | league_flags::top_zone_promotion, 2, 2,
                           bra_ids::first_division, bra_ids::third_division);
}

BRA_NAT_FIRST::BRA_NAT_FIRST() : BRA_NATIONAL_DIVISION(bra_ids::first_division, comp_types::top_league, 0) {}

int32_t BRA_NAT_FIRST::get_tv_money(TEAM *)
{
    return 1500000;
}

int32_t BRA_NAT_FIRST::get_merit_money(uint8_t final_place, uint8_t)
{
    // One amount for each band of by_band: the champion gets 1700000, and the third and fourth
    // clubs get 400000 each.
    static const int32_t amounts[8] = {1700000, 800000, 400000, 300000, 150000, 100000, 75000, 50000};
    return by_band(final_place, amounts);
}

BRA_NAT_SECOND::BRA_NAT_SECOND()
    : BRA_NATIONAL_DIVISION(bra_ids::second_division, comp_types::lower_league, 1)
{
}

int32_t BRA_NAT_SECOND::get_tv_money(TEAM *)
{
    return 250000;
}

int32_t BRA_NAT_SECOND::get_merit_money(uint8_t final_place, uint8_t)
{
    static const int32_t amounts[8] = {700000, 300000, 200000, 150000, 100000, 75000, 50000, 25000};
    return by_band(final_place, amounts);
}

BRA_NAT_THIRD::BRA_NAT_THIRD() : ACTUAL_COMP(bra_ids::third_division, comp_types::lower_league, 2)
{
    window_start_month = april;
    window_start_year_offset = 0;
    window_end_month = december;
    window_end_year_offset = 0;
    // Three stages are declared, but only the groups exist at the start; the other two wait for
    // their clubs.
    set_stage_count(3);
}

void BRA_NAT_THIRD::create_first_stages(bool)
{
    ARRAY<TEAM *, int16_t> teams;
    pick_random_comp_teams(get_unique_id(), &teams, -1, false);
    // The settings come from create_stage_settings by this index, so the index given to a stage
    // must match its case there.
    append_stage(*this, new (std::nothrow) GROUP_STAGE(groups_stage, teams, nullptr));
}

STAGE_SETTINGS *BRA_NAT_THIRD::create_stage_settings(int8_t stage_index, int16_t &team_count)
{
    switch (stage_index) {
    case groups_stage:
        return third_division_groups(*this, team_count);
    case knock_out_stage:
        return third_division_knock_out(*this, team_count);
    case final_league_stage:
        return third_division_final(*this, team_count);
    default:
        return nullptr;
    }
}

void BRA_NAT_THIRD::on_stage_finished(STAGE *stage)
{
    // Only a stage this competition holds at that index counts; any other is ignored.
    if (!stage || stage != get_stage(stage->get_index()))
        return;
    // The count of stages guards against a repeated call: once the knock-out has been added it is
    // 2, and a second finish of the groups builds nothing.
    if (stage->get_index() == groups_stage && get_stage_list_count() == 1) {
        auto *groups = dynamic_cast<GROUP_STAGE *>(stage);
        if (!groups)
            return;
        ARRAY<TEAM *, int16_t> qualifiers;
        groups->get_teams_for_next_stage(NEXT_STAGE_INFO(bra_ids::last_32, -1), qualifiers, 255);
        ARRAY<TEAM *, int16_t> ordered;
        // The order has to be settled before the seeds are worked out, because entry i of the
        // seeds belongs to club i of the ordered list.
        order_bra_knock_out(qualifiers, ordered);
        // Each entrant's seed is 100 less the points it took in its group; pot 0 keeps the
        // order.
        std::vector<uint8_t> seeds(static_cast<size_t>(ordered.get_count()) * 2, 0);
        // Two bytes for each club, the seed and then the pot. A club with 70 points gets 30, so
        // more points mean a lower number, and one without a table row gets 100. A full group has
        // 30 matches and at most 90 points, so the clamp matters only for unusual totals.
        for (int32_t i = 0; i < ordered.get_count(); ++i) {
            const LEAGUE_STAGE *group = groups->find_team_group(ordered.get(i));
            const LEAGUE_TEAM *row = group ? group->find_table_row(ordered.get(i)) : nullptr;
            const int32_t points = row ? row->overall.points : 0;
            seeds[static_cast<size_t>(i) * 2] = static_cast<uint8_t>(std::clamp(100 - points, 0, 255));
        }
        append_stage(*this, new (std::nothrow) CUP_STAGE(knock_out_stage, ordered,
                                                         seeds.empty() ? nullptr : seeds.data(), false));
        return;
    }
    // The same guard one stage later: the final league is added only while the groups and the
    // knock-out are the sole stages.
    if (stage->get_index() == knock_out_stage && get_stage_list_count() == 2) {
        auto *cup = dynamic_cast<CUP_STAGE *>(stage);
        if (!cup)
            return;
        ARRAY<TEAM *, int16_t> winners;
        cup->get_teams_for_next_stage(NEXT_STAGE_INFO(bra_ids::final_round, -1), winners);
        append_stage(*this, new (std::nothrow) LEAGUE_STAGE(final_league_stage, winners, nullptr));
    }
}

int32_t BRA_NAT_THIRD::get_tv_money(TEAM *)
{
    return 100000;
}

int32_t BRA_NAT_THIRD::get_merit_money(uint8_t final_place, uint8_t)
{
    // Only the two best of the final league are paid; places count from zero.
    if (final_place == 0)
        return 325000;
    return final_place == 1 ? 175000 : 0;
}

bool BRA_NAT_THIRD::get_position_description(uint8_t position, STAGE_POSITION_DESCRIPTION *description,
                                             int16_t *count)
{
    // Indexed by final position, with the number of clubs sharing it first. Rows 0 to 3 are the
    // final league, 4 to 6 the losers of the three knock-out rounds and 7 to 18 the groups' fifth
    // to sixteenth places, eight clubs each. The numbers add up to the 128 entrants: 32 from the
    // first seven rows and 96 from the rest.
    static const STAGE_POSITION_DESCRIPTION places[] = {
        {1, bra_ids::final_round, 0, 0},
        {1, -1, 3, 0},
        {1, bra_ids::final_round, 1, 0},
        {1, bra_ids::final_round, 1, 0},
        {4, bra_ids::quarter_final, 1, 0},
        {8, bra_ids::last_16, 1, 0},
        {16, bra_ids::last_32, 1, 0},
        {8, -1, 4, 0},
        {8, -1, 4, 0},
        {8, -1, 4, 0},
        {8, -1, 4, 0},
        {8, -1, 7, 0},
        {8, -1, 7, 0},
        {8, -1, 6, 0},
        {8, -1, 6, 0},
        {8, -1, 5, 0},
        {8, -1, 5, 0},
        {8, -1, 5, 0},
        {8, -1, 5, 0},
    };
    // Either pointer may be null. The count is written first, so a caller can ask for it alone,
    // and it is set even when the position turns out to be past the end.
    if (count)
        *count = static_cast<int16_t>(std::size(places));
    if (!description)
        return true;
    if (position >= std::size(places))
        return false;
    *description = places[position];
    return true;
}

BRA_CUP::BRA_CUP() : ACTUAL_COMP(bra_ids::cup, comp_types::national_cup, -1)
{
    window_start_month = december;
    // The window opens in December of the year before, because the first round is drawn then.
    window_start_year_offset = -1;
    window_end_month = june;
    window_end_year_offset = 0;
    set_stage_count(1);
}

void BRA_CUP::create_first_stages(bool)
{
    set_stage_count(1);
    // The third division's clubs open the cup; when the season's moves have left it short
    // of the first round's 128, clubs of the pool make up the round, so that the second
    // and first divisions' clubs still come in where their rounds wait for them.
    ARRAY<TEAM *, int16_t> teams;
    pick_random_comp_teams(bra_ids::third_division, &teams, -1, false);
    if (teams.get_count() < cup_opening_entrants)
        association_recipes::complete_entrants(*this, teams, cup_opening_entrants);
    // The second division goes in before the first, as its clubs enter earlier: 128 clubs grow to
    // 152 and then 176, and the rounds with 24 new entrants take them in that order.
    for (const int32_t division : {bra_ids::second_division, bra_ids::first_division})
        pick_random_comp_teams(division, &teams, -1, false);
    if (teams.get_count() != cup_entrants)
        association_recipes::complete_entrants(*this, teams, cup_entrants);
    append_stage(*this, new (std::nothrow) CUP_STAGE(0, teams, nullptr, false));
}

STAGE_SETTINGS *BRA_CUP::create_stage_settings(int8_t stage_index, int16_t &team_count)
{
    if (stage_index != 0)
        return nullptr;
    CUP_SETTINGS *settings = association_recipes::start_cup_settings(-1, 176, team_count);
    if (!settings)
        return nullptr;
    // Each round's clubs are half those of the round before plus its new entrants: 16 clubs leave
    // 8 winners, and 24 newcomers bring round 10 to 32. A change to one row has to be carried
    // through all those below it.
    const struct
    {
        int32_t stage_name;
        int16_t teams;
        int16_t new_entrants;
        int16_t draw_hhmm;
        int8_t match_day;
        int8_t match_month;
        int32_t each_prize;
    } rounds[] = {
        {6, 128, 128, 1200, 4, january, 25000},
        {7, 64, 0, 1200, 11, january, 25000},
        {8, 32, 0, 1200, 18, january, 25000},
        {9, 16, 0, 1500, 25, january, 25000},
        {10, 32, 24, 1500, 1, february, 50000},
        {11, 16, 0, 1500, 22, february, 50000},
        {12, 32, 24, 1500, 29, february, 75000},
        {13, 16, 0, 1500, 22, march, 75000},
        {17, 8, 0, 1500, 19, april, 100000},
        {18, 4, 0, 1500, 24, may, 100000},
        {bra_ids::final_round, 2, 0, 1200, 7, june, 0},
    };
    CUP_ROUND round(template_year, *this, *settings);
    round.draw_flags = 0;
    round.replays = 0;
    round.substitution_rule = five_substitutes;
    int32_t previous = -1;
    for (const auto &row : rounds) {
        round.set_stage_name(row.stage_name);
        round.team_count = row.teams;
        round.tie_count = static_cast<int16_t>(row.teams / 2);
        round.new_entrants = row.new_entrants;
        // From the round of 13 on, two legs a week apart; from 17 on a later fixture kind.
        const bool two_legs = row.stage_name >= 13;
        // The stage name is compared as a number, so this and the fixture kind rely on the names
        // rising with the rounds.
        round.legs = two_legs ? 2 : 1;
        round.first_match_rules = two_legs ? 0 : 2;
        round.second_match_rules = two_legs ? 14 : 0;
        round.days_between_legs = 7;
        round.second_leg_kick_off = 1930;
        round.fixture_kind = row.stage_name >= 17 ? 5 : 3;
        // The first round has no round before it to be drawn after, so it needs a fixed date.
        if (previous == -1)
            // Drawn in the December before the season.
            round.set_draw_date(row.draw_hhmm, 10, december, template_year - 1, sunday);
        else
            round.set_draw_date_after_round(row.draw_hhmm, previous, 1);
        const bool final = row.stage_name == bra_ids::final_round;
        // Round 12 is dated 29 February, a day the template year has only if it is a leap year.
        round.set_match_date(final ? 1500 : 1930, row.match_day, row.match_month, template_year, wednesday,
                             false);
        // The final fills the first two amounts and leaves the third at zero, the other way round
        // from the earlier rounds, so the zero in its row is not read.
        if (final)
            round.set_prize_money(200000, 150000, 0);
        else
            round.set_prize_money(0, 0, row.each_prize);
        round.add_to_settings();
        // Remembers this round's name so that the next draw can be tied to it.
        previous = row.stage_name;
    }
    return settings;
}

bool BRA_CUP::is_held_this_season() const
{
    // The first season with a cup is 2003.
    return get_season_year() > 2002;
}
