/*
 * Runs a national cup in four stages: three preliminary knockouts in August, then a main cup of
 * 32. The season's start creates stages 0 to 2 from the lower divisions, and the end of the last
 * of them to finish triggers the main cup, built from their winners and the whole first division.
 * One season has a larger first division; the entrant tables, stage sizes, rounds and final
 * placings switch on the same test so that the total stays at 32. The number of stages already
 * added tells the code whether the main cup may still be built.
 */
#include "rules/yug_cups.h"

#include "competitions/cup_round.h"
#include "competitions/cup_settings.h"
#include "competitions/cup_stage.h"
#include "competitions/stage.h"
#include "competitions/stage_fate_action.h"
#include "database/clubs/nation.h"
#include "rules/association_recipes.h"
#include "rules/yug_leagues.h"

#include <new>

using association_recipes::ROUND_DATE;
using association_recipes::template_year;
using association_recipes::template_year_of;

namespace {

constexpr int8_t monday = 2;
constexpr int8_t wednesday = 4;
constexpr int8_t thursday = 5;
constexpr int8_t friday = 6;

constexpr int8_t april = 3;
constexpr int8_t may = 4;
constexpr int8_t august = 7;
constexpr int8_t september = 8;
constexpr int8_t november = 10;

constexpr int32_t first_round = 6;
constexpr int32_t second_round = 7;
constexpr int32_t quarter_finals = 17;
constexpr int32_t semi_finals = 18;
constexpr int32_t final_round = 20;
// The preliminary stages' names, by stage index.
constexpr int32_t preliminary_names[] = {154, 155, 153};
// The main cup's index equals the number of preliminary stages, as those take indices 0 to 2.
constexpr int8_t main_cup = 3;
constexpr int8_t preliminary_stages = 3;

// A penalty shoot-out when level after 90 minutes; in a stage's last round extra time,
// penalties and golden goal.
constexpr uint16_t penalties = 2;
constexpr uint16_t golden_goal_and_penalties = 35;
constexpr uint8_t seven_substitutes = 0;

// One source of a preliminary stage's entrants: the best `best` first teams of the
// division, every club of it for -1, or as many as make the stage's count for 0.
struct ENTRANTS
{
    int32_t comp_id;
    // A positive number, or one of the two markers below.
    int16_t best;
};

constexpr int16_t all_of = -1;
// A row with this marker belongs last in its table, because it fills what the rows before it left
// open.
constexpr int16_t up_to_count = 0;

// The four fixed rows give 6 + 4 + 4 + 5 = 19 clubs, two divisions come in whole and the last row
// fills up to 48. This table and the next must have the same number of rows, since the setup takes
// the length of the second for both.
const ENTRANTS stage_0_larger[] = {{5754885, 6},      {5756176, 4},      {5756173, 4},          {5756180, 5},
                                   {5745014, all_of}, {5745017, all_of}, {5756178, up_to_count}};
// Here the fixed rows give 8 + 6 + 6 + 6 = 26 clubs and the last row fills up to 56.
const ENTRANTS stage_0[] = {{5754885, 8},      {5756176, 6},      {5756173, 6},          {5756180, 6},
                            {5745014, all_of}, {5745017, all_of}, {5756178, up_to_count}};
const ENTRANTS stage_1[] = {{5745020, all_of}, {5754888, up_to_count}};
const ENTRANTS stage_2[] = {{5745011, all_of}, {5754884, up_to_count}};

// A round of a stage: its name, teams, ties and new entrants, and its draw: on a day of
// the template season at the time, or (day 0) the day after the round before at noon.
struct CUP_ROW
{
    int32_t stage_name_id;
    int16_t teams;
    int16_t ties;
    // Over a stage's rows these add up to the count from stage_teams, for example 32 + 24 = 56 for
    // stage 0 in a normal season.
    int16_t new_entrants;
    int16_t draw_hhmm;
    int8_t draw_weekday;
    int8_t draw_day;
    int8_t draw_month;
    // Wednesday at 15:00 of the template season; day 0: from the round-date template.
    int8_t match_day;
};

// Six ties in the last round send six winners on. With four from each of the other two preliminary
// stages that makes 14, leaving 18 main cup places for the first division.
const CUP_ROW stage_0_larger_rounds[] = {{quarter_finals, 48, 24, 48, 1500, wednesday, 9, august, 16},
                                         {semi_finals, 24, 12, 0, 1200, 0, 0, 0, 23},
                                         {final_round, 12, 6, 0, 1200, 0, 0, 0, 30}};
// The round names are not in their usual order of size: 32 clubs play down to 8 in two rounds,
// then 24 more enter to make 32 again, and the last round sends 8 winners on. With 4 + 4 from the
// other stages that makes 16, leaving 16 places for the first division.
const CUP_ROW stage_0_rounds[] = {{first_round, 32, 16, 32, 1200, friday, 4, august, 9},
                                  {quarter_finals, 16, 8, 0, 1200, 0, 0, 0, 16},
                                  {semi_finals, 32, 16, 24, 1200, 0, 0, 0, 23},
                                  {final_round, 16, 8, 0, 1200, 0, 0, 0, 30}};
// Shared by stages 1 and 2. Their last round falls on 30 August like that of stage 0, so the
// preliminary stages end together before the main cup's draw on 4 September.
const CUP_ROW regional_rounds[] = {{semi_finals, 16, 8, 16, 1200, thursday, 17, august, 23},
                                   {final_round, 8, 4, 0, 1200, 0, 0, 0, 30}};
const CUP_ROW main_rounds[] = {{first_round, 32, 16, 32, 1200, monday, 4, september, 0},
                               {second_round, 16, 8, 0, 1200, 0, 0, 0, 0},
                               {quarter_finals, 8, 4, 0, 1200, 0, 0, 0, 0},
                               {semi_finals, 4, 2, 0, 1200, 0, 0, 0, 0},
                               {final_round, 2, 1, 0, 1200, 0, 0, 0, 0}};

// The main cup's dates, every level of the leagues kept free of them.
const ROUND_DATE main_dates[] = {
    {1300, wednesday, 13, september, first_round, -1, 1, 255, -1},
    {1300, wednesday, 27, september, second_round, -1, 1, 255, -1},
    {1300, wednesday, 29, november, quarter_finals, -1, 1, 255, -1},
    {1500, wednesday, 11, april, semi_finals, -1, 1, 255, -1},
    {2000, wednesday, 16, may, final_round, -1, 1, 255, -1},
};

bool is_larger_season(const ACTUAL_COMP &comp)
{
    // A single season is meant; the seasons before and after it use the normal tables.
    return comp.get_season_year() == yug_ids::larger_first_division_season;
}

// The clubs a stage is meant to hold. It serves both as the target when the entrants are gathered
// and as the team count of the settings, so it must agree with the round tables.
int32_t stage_teams(const ACTUAL_COMP &comp, int8_t stage_index)
{
    if (stage_index == 0)
        return is_larger_season(comp) ? 48 : 56;
    return stage_index == main_cup ? 32 : 16;
}

} // namespace

YUG_CUP::YUG_CUP() : ACTUAL_COMP(yug_ids::cup, comp_types::national_cup, -1)
{
    window_start_month = august;
    window_start_year_offset = 0;
    window_end_month = may;
    window_end_year_offset = 1;
    discipline_rules_index = 1;
    set_stage_count(4);
}

void YUG_CUP::create_first_stages(bool)
{
    set_stage_count(4);
    const NATION *nation = get_nation();
    const int32_t nation_id = nation ? nation->get_unique_id() : -1;
    const struct
    {
        const ENTRANTS *sources;
        size_t count;
    } stages[] = {{is_larger_season(*this) ? stage_0_larger : stage_0, std::size(stage_0)},
                  {stage_1, std::size(stage_1)},
                  {stage_2, std::size(stage_2)}};
    for (int8_t index = 0; index < preliminary_stages; ++index) {
        // For the filling row, a target of 16 with 10 clubs already gathered asks for 6 more; when
        // the earlier rows reach the target, the row is skipped.
        const int32_t wanted = stage_teams(*this, index);
        ARRAY<TEAM *, int16_t> teams;
        for (size_t s = 0; s < stages[index].count; ++s) {
            const ENTRANTS &source = stages[index].sources[s];
            if (source.best == all_of) {
                pick_random_comp_teams(source.comp_id, &teams, 0, false);
                continue;
            }
            const int32_t best = source.best == up_to_count ? wanted - teams.get_count() : source.best;
            if (best > 0)
                select_comp_teams(source.comp_id, teams, best, nation_id, true, -1, false);
        }
        // Lower divisions short of clubs give a smaller stage; its rounds keep their counts.
        setup_team_stats(&teams, -1, -1, -1);
        auto *stage = new (std::nothrow) CUP_STAGE(index, teams, nullptr, false);
        // Stopping at the first failure keeps the indices without a gap, so the number of stages
        // added is also the first index not in use.
        if (!stage || !add_stage(stage, true)) {
            delete stage;
            break;
        }
    }
    // The first division enters only in the main cup, but its clubs' statistics are prepared now,
    // together with those of the other entrants. The list is used for nothing else.
    if (get_stage_list_count() == preliminary_stages) {
        ARRAY<TEAM *, int16_t> first_division;
        pick_random_comp_teams(yug_ids::first_division, &first_division, 0, false);
        setup_team_stats(&first_division, -1, -1, -1);
    } else {
        // Without every preliminary stage there is no main cup: the season completes
        // with the stages there are.
        set_stage_count(get_stage_list_count());
    }
}

STAGE_SETTINGS *YUG_CUP::create_stage_settings(int8_t stage_index, int16_t &team_count)
{
    if (stage_index < 0 || stage_index > main_cup)
        return nullptr;
    const bool main = stage_index == main_cup;
    CUP_SETTINGS *settings = association_recipes::start_cup_settings(
        main ? -1 : preliminary_names[stage_index], static_cast<int16_t>(stage_teams(*this, stage_index)),
        team_count);
    if (!settings)
        return nullptr;
    const CUP_ROW *rows = main_rounds;
    size_t row_count = std::size(main_rounds);
    // Stage 0 is the one stage whose rounds depend on the season. Main cup rows are the default,
    // and the remaining branch covers stages 1 and 2.
    if (stage_index == 0 && is_larger_season(*this)) {
        rows = stage_0_larger_rounds;
        row_count = std::size(stage_0_larger_rounds);
    } else if (stage_index == 0) {
        rows = stage_0_rounds;
        row_count = std::size(stage_0_rounds);
    } else if (!main) {
        rows = regional_rounds;
        row_count = std::size(regional_rounds);
    }

    CUP_ROUND round(template_year, *this, *settings);
    round.draw_flags = main ? cup_draw_flags::fixed : 0;
    // The values set before the loop hold for the whole stage; the loop changes those that differ
    // from round to round.
    round.fixture_kind = 3;
    round.legs = 1;
    round.replays = 0;
    round.substitution_rule = seven_substitutes;
    int32_t previous = -1;
    for (size_t r = 0; r < row_count; ++r) {
        const CUP_ROW &row = rows[r];
        // Judged by place in the table: in stage 0 of a normal season all eight ties of the last
        // round get extra time, not just a single final.
        const bool last = r + 1 == row_count;
        round.set_stage_name(row.stage_name_id);
        round.team_count = row.teams;
        round.tie_count = row.ties;
        round.new_entrants = row.new_entrants;
        round.first_match_rules = last ? golden_goal_and_penalties : penalties;
        // The first row of a table must carry a draw day, because there is no previous round to
        // count from yet. Later rows draw at noon on the day after the round before: matches on 9
        // August put the next draw on 10 August.
        if (row.draw_day > 0)
            round.set_draw_date(row.draw_hhmm, row.draw_day, row.draw_month, template_year_of(row.draw_month),
                                row.draw_weekday);
        else
            round.set_draw_date_after_round(row.draw_hhmm, previous, 1);
        // Preliminary rounds carry their August day in the row, since their names also occur in
        // the main cup and the round-date templates hold the main cup's days under those names.
        if (row.match_day > 0)
            round.set_match_date(1500, row.match_day, august, template_year, wednesday, false);
        else
            round.set_match_dates_from_template(row.stage_name_id, -1, -1, -1);
        if (main && last)
            round.venue_code = 2;
        round.add_to_settings();
        previous = row.stage_name_id;
    }
    if (!main) {
        settings->set_round_fate_codes(5, 0);
        // The last row of each preliminary table is named final_round, so the winners of that
        // round's ties are the ones sent on. The key first_round has to be the same one
        // on_stage_finished asks for.
        settings->add_round_qualification(final_round, cup_sides::winner, NEXT_STAGE_INFO(first_round));
    }
    return settings;
}

// Called as stages end. The check on the stage count does two jobs: once the main cup is added the
// count is 4 and it cannot be built again, and after an incomplete setup the count is below 3 and
// it is not built at all.
void YUG_CUP::on_stage_finished(STAGE *stage)
{
    // Built once: a preliminary stage that ends while another still runs waits for it.
    if (!stage || stage->get_index() >= main_cup || get_stage_list_count() != preliminary_stages)
        return;
    for (int8_t index = 0; index < preliminary_stages; ++index) {
        // State 0 means the stage has not ended; the method returns, and the end of that stage
        // brings control back here.
        STAGE *preliminary = get_stage(index);
        if (!preliminary || preliminary->get_state(false) == 0)
            return;
    }
    // Only the winners there are go on: a tie left undecided sends nobody.
    ARRAY<TEAM *, int16_t> teams;
    // Collected from stage 2 down to stage 0, with the first division last. A normal season gives
    // 4 + 4 + 8 + 16 = 32 clubs, the larger one 4 + 4 + 6 + 18 = 32.
    for (int8_t index = preliminary_stages - 1; index >= 0; --index) {
        auto *preliminary = dynamic_cast<CUP_STAGE *>(get_stage(index));
        ARRAY<TEAM *, int16_t> winners;
        if (preliminary)
            preliminary->get_teams_for_next_stage(NEXT_STAGE_INFO(first_round), winners);
        for (int32_t i = 0; i < winners.get_count(); ++i)
            if (TEAM *team = winners.get(i))
                teams.add(team);
    }
    pick_random_comp_teams(yug_ids::first_division, &teams, 0, false);
    auto *cup = new (std::nothrow) CUP_STAGE(main_cup, teams, nullptr, false);
    if (cup && !add_stage(cup, true))
        delete cup;
}

void YUG_CUP::add_round_dates()
{
    association_recipes::add_round_date_template(*this, main_dates,
                                                 static_cast<int32_t>(std::size(main_dates)));
}

bool YUG_CUP::get_position_description(uint8_t position, STAGE_POSITION_DESCRIPTION *description,
                                       int16_t *count)
{
    const bool larger = is_larger_season(*this);
    // The first six bands cover the 32 main cup clubs: 1 + 1 + 2 + 4 + 8 + 16. The other four
    // count preliminary losers from the last round backwards. In a normal season the last rounds
    // lose 8 + 4 + 4 = 16, those before 16 + 8 + 8 = 32, then 8 and 16 in stage 0 alone. The
    // larger season gives 6 + 4 + 4 = 14, 12 + 8 + 8 = 28 and 24; it has no fourth round, so its
    // last band is empty and the number of bands stays the same.
    const STAGE_POSITION_DESCRIPTION places[] = {
        {1, final_round, 0, 0},
        {1, final_round, 1, 0},
        {2, semi_finals, 1, 0},
        {4, quarter_finals, 1, 0},
        {8, second_round, 1, 0},
        {16, first_round, 1, 0},
        {static_cast<int16_t>(larger ? 14 : 16), -1, 1, 0},
        {static_cast<int16_t>(larger ? 28 : 32), -1, 1, 0},
        {static_cast<int16_t>(larger ? 24 : 8), -1, 1, 0},
        {static_cast<int16_t>(larger ? 0 : 16), -1, 1, 0},
    };
    constexpr uint8_t place_count = 10;
    // The count is written before the position is checked, so a caller gets it even when the
    // answer is false, and can ask for it alone by passing no description.
    if (count)
        *count = place_count;
    if (!description)
        return true;
    if (position >= place_count)
        return false;
    *description = places[position];
    return true;
}
