/*
 * Builds Singapore's league and cup: their stages, match dates, draws and place codes. The league
 * is a single table made from a recipe. The cup starts with a group stage of randomly ordered
 * clubs; when that finishes, on_stage_finished collects the qualifiers, puts them in bracket order
 * and adds the knock-out stage. create_stage_settings then describes whichever stage is asked for,
 * and the knock-out's rounds are worked out from the number of clubs really in it. The stage names
 * tie the parts together, since qualification, round dates and draws all refer to a round by its
 * name id.
 */
#include "rules/sin_comps.h"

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
#include "foundation/data_stream.h"
#include "foundation/error_reporter.h"
#include "rules/association_recipes.h"

#include <iterator>
#include <new>
#include <vector>

using association_recipes::KICK_OFF_SLOT;
using association_recipes::LEAGUE_RECIPE;
using association_recipes::ROUND_DATE;
using association_recipes::template_year;
using association_recipes::TV_SLOT;

namespace {

// Weekdays count from Sunday as 1, months from January as 0.
constexpr int8_t tuesday = 3;
constexpr int8_t wednesday = 4;
constexpr int8_t thursday = 5;
constexpr int8_t friday = 6;
constexpr int8_t saturday = 7;

constexpr int8_t january = 0;
constexpr int8_t february = 1;
constexpr int8_t march = 2;
constexpr int8_t june = 5;
constexpr int8_t july = 6;
constexpr int8_t august = 7;
constexpr int8_t september = 8;
constexpr int8_t october = 9;

// These are the stage indexes that create_stage_settings answers to, and the stages are
// constructed with the same numbers.
constexpr int8_t group_stage = 0;
constexpr int8_t knock_out_stage = 1;
// Four groups of three make 12, and two qualifiers from each make 8; the group count, group size
// and promotion places used below must change together with these.
constexpr int32_t cup_teams = 12;
constexpr int32_t knock_out_teams = 8;
constexpr uint8_t qualified = row_fates::qualified;
constexpr uint8_t all_substitutes = 0;
// Extra time with golden goal, then penalties.
constexpr uint16_t golden_goal_and_penalties = 35;
constexpr uint8_t cup_fixture_kind = 4;

const KICK_OFF_SLOT league_kick_offs[] = {{saturday, -1}, {wednesday, -1}, {thursday, -1}, {friday, -1}};
const TV_SLOT league_tv_slots[] = {{saturday, 1, 1930, saturday, 1, 0}};

// Twelve clubs meet three times between early February and early October.
LEAGUE_RECIPE league_recipe()
{
    // The values are matched to the recipe's fields by position, so their order must follow its
    // declaration. Three meetings with eleven opponents give each club 33 matches.
    LEAGUE_RECIPE recipe = {12,
                            {tie_rules::goal_difference, tie_rules::goals_scored, 255},
                            league_flags::title,
                            0,
                            0,
                            0,
                            -1,
                            -1,
                            false,
                            false,
                            {wednesday, 2, february},
                            {saturday, 4, october},
                            league_kick_offs,
                            static_cast<int32_t>(std::size(league_kick_offs)),
                            nullptr,
                            0,
                            league_tv_slots,
                            static_cast<int32_t>(std::size(league_tv_slots))};
    recipe.meetings = 3;
    recipe.substitution_rule = all_substitutes;
    // February and October fall in the same year, so the season does not run over a new year.
    recipe.calendar_year = true;
    return recipe;
}

// One of the four groups of three: the first two go on to the quarter-finals.
LEAGUE_SETTINGS *cup_group(ACTUAL_COMP &comp)
{
    // Two meetings with two opponents give each club four group matches.
    auto *group = new (std::nothrow) LEAGUE_SETTINGS;
    if (!group)
        return nullptr;
    group->set_stage_name(-1);
    group->match_rules = 0;
    group->meetings = 2;
    group->team_count = 3;
    for (const uint8_t rule : {tie_rules::goal_difference, tie_rules::goals_scored, tie_rules::matches_won})
        group->add_tie_rule(rule);
    group->flags = league_flags::top_zone_qualification;
    group->promotion_places = 2;
    group->fixture_kind = 2;
    group->substitution_rule = all_substitutes;
    // One code for each table row, on the scale that get_position_description uses as its row
    // number. The top two can still finish anywhere from 0, the winner, to 3, out in the
    // quarter-finals; the third club stays at 4, out in the groups. The call takes best before
    // worst, the reverse of SIDE_CODES.
    static const uint8_t current[] = {0, 3, 4};
    static const uint8_t best[] = {0, 0, 4};
    static const uint8_t worst[] = {3, 3, 4};
    group->set_fixture_orders(current, best, worst);
    // on_stage_finished asks for the qualifiers with this same stage name, so the two must agree.
    group->add_qualification(qualified, NEXT_STAGE_INFO(sin_ids::quarter_finals));
    // The builder works from the group, whose meetings must therefore be set by now. The period is
    // filled in completely before the dates are made from it.
    LEAGUE_DATE_BUILDER builder(template_year, comp, *group);
    LEAGUE_DATE_PERIOD period(builder);
    period.set_start_date(tuesday, 21, march, template_year);
    period.set_end_date(tuesday, 20, june, template_year);
    period.set_meetings(group->meetings);
    period.reserved_date_mode = 1;
    period.add_kick_off_time(tuesday, -1);
    builder.create_match_dates(period);
    return group;
}

// The place codes of one side of a round: now, at worst and at best.
struct SIDE_CODES
{
    int32_t current;
    int32_t worst;
    int32_t best;
};

// One round of the knock-out: its name, size and where its winners and losers go.
struct KNOCK_OUT_ROUND
{
    int32_t stage_name_id;
    int16_t teams;
    int16_t ties;
    int16_t new_entrants;
    // Indexes among the rounds built; -1 the following round for a winner, none for a
    // loser.
    int32_t winner_to;
    int32_t loser_to;
    SIDE_CODES winner;
    SIDE_CODES loser;
};

// The rounds for so many qualifiers: the eight the groups give play quarter-finals,
// semi-finals, the match for third place and the final; fewer play only the ties they
// fill, those beyond the semi-finals' four first meeting in quarter-finals.
std::vector<KNOCK_OUT_ROUND> knock_out_rounds(int32_t qualifiers)
{
    std::vector<KNOCK_OUT_ROUND> rounds;
    // One club or none leaves nothing to play, so there are no rounds at all.
    if (qualifiers < 2)
        return rounds;
    const SIDE_CODES out_fourth = {3, 3, 3};
    // Each tie here removes one club, so the clubs above four equal the ties needed. Six
    // qualifiers give two ties between four clubs, and the other two go straight to the
    // semi-finals; eight give four ties and nobody waits.
    if (qualifiers > 4) {
        const auto extra = static_cast<int16_t>(qualifiers - 4);
        rounds.push_back({sin_ids::quarter_finals,
                          static_cast<int16_t>(2 * extra),
                          extra,
                          static_cast<int16_t>(2 * extra),
                          -1,
                          -2,
                          {0, 2, 0},
                          out_fourth});
    }
    if (qualifiers > 2) {
        // The clubs that did not play a quarter-final: none of eight, three of five. With four
        // qualifiers all of them enter here, and with three only two do, the last one waiting in
        // the final.
        const auto semi_entrants = static_cast<int16_t>(qualifiers > 4    ? 8 - qualifiers
                                                        : qualifiers == 4 ? 4
                                                                          : 2);
        // A match for third place needs two beaten semi-finalists, so three qualifiers, with their
        // single semi-final, have none.
        const bool with_third_place = qualifiers >= 4;
        const auto semi_ties = static_cast<int16_t>(with_third_place ? 2 : 1);
        // The semi-finals' own index: 1 after quarter-finals, otherwise 0. The third-place match
        // is pushed next and the final after it, so with eight qualifiers losers go to round 2 and
        // winners to round 3. Without a third-place match the final is the very next round. The
        // push order below must keep to this.
        const auto semi = static_cast<int32_t>(rounds.size());
        rounds.push_back({sin_ids::semi_finals,
                          static_cast<int16_t>(2 * semi_ties),
                          semi_ties,
                          semi_entrants,
                          semi + (with_third_place ? 2 : 1),
                          with_third_place ? semi + 1 : -2,
                          {0, 1, 0},
                          with_third_place ? SIDE_CODES{2, 3, 2} : SIDE_CODES{2, 2, 2}});
        if (with_third_place)
            rounds.push_back({sin_ids::third_place, 2, 1, 0, -2, -2, {2, 2, 2}, out_fourth});
    }
    // Two qualifiers both enter at the final, three leave one club waiting for the semi-final's
    // winner, and larger numbers bring no newcomer.
    const auto final_entrants = static_cast<int16_t>(qualifiers == 2 ? 2 : qualifiers == 3 ? 1 : 0);
    rounds.push_back({sin_ids::final_round, 2, 1, final_entrants, -2, -2, {0, 0, 0}, {1, 1, 1}});
    return rounds;
}

// Turns the two negative markers of the round list into CUP_ROUND's own values; a real index, 0
// included, passes through unchanged.
uint8_t next_round_byte(int32_t to)
{
    return to == -1 ? CUP_ROUND::following_round : to == -2 ? CUP_ROUND::no_round : static_cast<uint8_t>(to);
}

CUP_SETTINGS *knock_out_settings(ACTUAL_COMP &comp, int16_t &team_count)
{
    // team_count goes into this call by name and is read again for the rounds below, so the rounds
    // must be worked out after it.
    CUP_SETTINGS *settings = association_recipes::start_cup_settings(-1, knock_out_teams, team_count);
    if (!settings)
        return nullptr;
    // One round object serves the whole loop. The values set before the loop are common to all
    // rounds, while those inside are written anew for each row before it is added.
    CUP_ROUND round(template_year, comp, *settings);
    round.substitution_rule = all_substitutes;
    round.draw_flags = cup_draw_flags::fixed;
    round.fixture_kind = cup_fixture_kind;
    round.replays = 0;
    round.legs = 1;
    round.set_prize_money(0, 0, 0);
    round.first_match_rules = golden_goal_and_penalties;
    for (const KNOCK_OUT_ROUND &row : knock_out_rounds(team_count)) {
        round.set_stage_name(row.stage_name_id);
        // The groups end on 20 June, a week before the quarter-final draw. The final and the
        // third-place match are drawn after the semi-finals, which is impossible when there are
        // only two qualifiers and no semi-finals, hence the separate case.
        if (row.stage_name_id == sin_ids::quarter_finals)
            round.set_draw_date(2000, 27, june, template_year, tuesday);
        else if (row.stage_name_id == sin_ids::semi_finals)
            round.set_draw_date(2000, 4, july, template_year, tuesday);
        else if (row.new_entrants > 0 && row.stage_name_id == sin_ids::final_round && team_count == 2)
            // A final of the only two qualifiers is drawn when the semi-finals would be.
            round.set_draw_date(2000, 4, july, template_year, tuesday);
        else
            round.set_draw_date_after_round(2000, sin_ids::semi_finals, 1);
        // Match days are looked up by stage name, so each name in the round list needs its row in
        // cup_dates.
        round.set_match_dates_from_template(row.stage_name_id, -1, -1, -1);
        round.team_count = row.teams;
        round.tie_count = row.ties;
        round.new_entrants = row.new_entrants;
        round.next_round_winner = next_round_byte(row.winner_to);
        round.next_round_loser = next_round_byte(row.loser_to);
        // The order here is current, worst, best, as in SIDE_CODES.
        round.set_fate_codes(cup_sides::winner, row.winner.current, row.winner.worst, row.winner.best);
        round.set_fate_codes(cup_sides::loser, row.loser.current, row.loser.worst, row.loser.best);
        round.add_to_settings();
    }
    return settings;
}

// The third-place match and the final share Saturday 14 October, at 17:00 and 19:30.
const ROUND_DATE cup_dates[] = {
    {2000, tuesday, 1, august, sin_ids::quarter_finals, -1, 1, 255, -1},
    {2000, tuesday, 19, september, sin_ids::semi_finals, -1, 2, 255, -1},
    {1700, saturday, 14, october, sin_ids::third_place, -1, 2, 255, -1},
    {1930, saturday, 14, october, sin_ids::final_round, -1, 2, 255, -1},
};

} // namespace

// ---- the league

SIN_LEAGUE::SIN_LEAGUE() : ACTUAL_COMP(sin_ids::league, comp_types::top_league, 0)
{
    window_start_month = january;
    window_start_year_offset = 0;
    window_end_month = october;
    window_end_year_offset = 0;
    // Set 1 is the one for which sin_setup_fixture_rules turns squad numbers on; the cup uses set
    // 0 and goes without.
    fixture_rules_index = 1;
    discipline_rules_index = 0;
}

void SIN_LEAGUE::create_first_stages(bool)
{
    set_stage_count(1);
    association_recipes::add_league_table(*this);
}

STAGE_SETTINGS *SIN_LEAGUE::create_stage_settings(int8_t stage_index, int16_t &team_count)
{
    if (stage_index != 0)
        return nullptr;
    LEAGUE_SETTINGS *settings =
        association_recipes::build_league_settings(*this, league_recipe(), team_count);
    // Written after the shared builder has run, so the table has twelve places whatever count came
    // in.
    if (settings)
        settings->team_count = 12;
    return settings;
}

// ---- the cup

SIN_CUP::SIN_CUP() : ACTUAL_COMP(sin_ids::cup, comp_types::other_cup, -1)
{
    window_start_month = february;
    window_start_year_offset = 0;
    window_end_month = october;
    window_end_year_offset = 0;
    fixture_rules_index = 0;
    discipline_rules_index = 0;
    QV_SHORT_DATE start;
    // The start day is kept as a day of the year, worked out from 1 February of the template year.
    start.set_date(1, february, template_year, 0);
    set_start_day(start.get_day_of_year());
    set_start_year_offset(0);
    set_stage_count(2);
}

void SIN_CUP::create_first_stages(bool)
{
    // A season whose groups gave no knock-out ended with them; this one has both again.
    set_stage_count(2);
    ARRAY<TEAM *, int16_t> teams;
    pick_random_comp_teams(sin_ids::league, &teams, cup_teams, false);
    // The stage belongs to this function until add_stage accepts it; if it is refused, it has to
    // be deleted here.
    auto *groups = new (std::nothrow) GROUP_STAGE(group_stage, teams, nullptr);
    if (groups && !add_stage(groups, true))
        delete groups;
}

STAGE_SETTINGS *SIN_CUP::create_stage_settings(int8_t stage_index, int16_t &team_count)
{
    if (stage_index == group_stage) {
        // A count of -1 means the caller has none yet and gets the full twelve; any other count is
        // left alone.
        if (team_count == -1)
            team_count = cup_teams;
        auto *settings = new (std::nothrow) GROUP_SETTINGS;
        if (!settings)
            return nullptr;
        settings->set_stage_name(sin_ids::group_round);
        settings->group_count = 4;
        settings->naming_kind = 0;
        settings->draw_kind = draw_kinds::pots;
        // A group that cannot be allocated is passed over, and the remaining ones are still set.
        for (int32_t g = 0; g < 4; ++g)
            if (LEAGUE_SETTINGS *group = cup_group(*this))
                settings->set_group_settings(g, group);
        return settings;
    }
    if (stage_index == knock_out_stage)
        return knock_out_settings(*this, team_count);
    return nullptr;
}

void SIN_CUP::order_knock_out(const ARRAY<TEAM *, int16_t> &qualifiers, ARRAY<TEAM *, int16_t> &ordered)
{
    // The list holds two qualifiers for each group in turn, so 0 and 1 are group A's and 6 and 7
    // group D's. Neighbours in the result form the pairs: 0 with 6, 1 with 7, 2 with 4, 3 with 5.
    // With six qualifiers, 6 and 7 are skipped and the order becomes 0, 1, 2, 4, 3, 5.
    for (const int32_t position : {0, 6, 1, 7, 2, 4, 3, 5})
        if (position < qualifiers.get_count())
            ordered.add(qualifiers.get(position));
}

void SIN_CUP::on_stage_finished(STAGE *stage)
{
    // The knock-out's own finish fails this cast and is ignored.
    auto *groups = dynamic_cast<GROUP_STAGE *>(stage);
    // Once: a finished stage whose table changes again is reported again.
    if (!groups || groups->get_index() != group_stage || get_stage_list_count() != 1)
        return;
    ARRAY<TEAM *, int16_t> qualifiers;
    groups->get_teams_for_next_stage(NEXT_STAGE_INFO(sin_ids::quarter_finals), qualifiers, 255);
    ARRAY<TEAM *, int16_t> ordered;
    order_knock_out(qualifiers, ordered);
    // Dropping the stage count to 1 lets the cup end with its groups; create_first_stages puts it
    // back to 2 for the next season.
    if (ordered.get_count() < 2) {
        report_error(
            true, "SIN_CUP::on_stage_finished - Fewer than two group qualifiers: no knock-out this season.",
            0);
        set_stage_count(1);
        return;
    }
    // The clubs are handed over already in bracket order, and the rounds use a fixed draw, so the
    // pairs made above are kept.
    auto *knock_out = new (std::nothrow) CUP_STAGE(knock_out_stage, ordered, nullptr, false);
    if (knock_out && !add_stage(knock_out, true))
        delete knock_out;
}

void SIN_CUP::add_round_dates()
{
    association_recipes::add_round_date_template(*this, cup_dates, static_cast<int32_t>(std::size(cup_dates)),
                                                 true);
}

bool SIN_CUP::get_position_description(uint8_t position, STAGE_POSITION_DESCRIPTION *description,
                                       int16_t *count)
{
    static const STAGE_POSITION_DESCRIPTION rows[] = {{1, sin_ids::final_round, 0, 0},
                                                      {1, sin_ids::final_round, 1, 0},
                                                      {2, sin_ids::semi_finals, 1, 0},
                                                      {4, sin_ids::quarter_finals, 1, 0},
                                                      {4, sin_ids::group_round, 9, 0}};
    constexpr uint8_t row_count = 5;
    // The count is written before the other checks, so a caller can pass a null description just
    // to learn how many rows there are. In that case the position is not checked.
    if (count)
        *count = row_count;
    if (!description)
        return true;
    if (position >= row_count)
        return false;
    *description = rows[position];
    return true;
}

bool SIN_CUP::save_extra(DATA_STREAM &stream) const
{
    // One byte, which load_extra must read back in the same size and place.
    return stream.write_char(extra_byte);
}

bool SIN_CUP::load_extra(DATA_STREAM &stream)
{
    if (stream.read_char(extra_byte))
        return true;
    report_error(true, "SIN_CUP::load_extra - The competition file ends before the cup's own byte.", 0);
    return false;
}
