/*
 * Exercises the Colombian competition rules: how the two divisions split their season into stages,
 * what settings each stage carries and where clubs go when a stage ends. A fixture builds the
 * nation and its clubs; the helpers then write results straight into table rows and final entries,
 * so no match is played. A test hands each finished stage to on_stage_finished, which makes the
 * next stage or gives out honours, and so walks a season in order. Settings are checked by
 * gathering their fields into integer vectors, so one failed comparison shows the whole set of
 * values.
 */
#include "calendar_dates.h"
#include "competitions/comp_manager.h"
#include "competitions/comp_records.h"
#include "competitions/cup_round.h"
#include "competitions/cup_settings.h"
#include "competitions/cup_stage.h"
#include "competitions/discipline_rules.h"
#include "competitions/fixture_rules.h"
#include "competitions/group_stage.h"
#include "competitions/league_settings.h"
#include "competitions/league_stage.h"
#include "competitions/league_team.h"
#include "competitions/rule_group.h"
#include "competitions/rule_group_manager.h"
#include "competitions/rule_group_settings.h"
#include "competitions/stage_fate_action.h"
#include "competitions/team_division_change.h"
#include "database/clubs/division_min_counts.h"
#include "nation_rules_world.h"
#include "rules/col_leagues.h"
#include "rules/col_rule_group.h"
#include "stage_checks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>
#include <set>
#include <vector>

namespace {

// A second continental competition beside col_ids::continental_cup. Clubs are given a place in it
// to show that a place held elsewhere still counts when the three places of the year are filled.
constexpr int32_t other_continental_cup = 102416;

// Shared world for the tests here. A test that needs a full first division calls first_division(),
// which also fills clubs; the other tests leave clubs empty and make their own competitions.
class ColombiaRules : public NATION_RULES_WORLD
{
protected:
    void SetUp() override
    {
        // The listed numbers are name ids that the rules look up. Several come back in the
        // expectations: 156 and 157 name the halves, 10000005 and 10000006 their tables, 20, 21
        // and 117 the knock-out rounds, and 145 a position description.
        colombia =
            set_up_nation(col_ids::nation, "COL", {20, 21, 73, 117, 145, 156, 157, 10000005, 10000006});
        groups.emplace();
        groups->set_comp_manager(new COMP_MANAGER);
    }

    void TearDown() override
    {
        // The manager goes first, while the world it was set up in still stands; the base class
        // takes that world down on the next line.
        groups.reset();
        NATION_RULES_WORLD::TearDown();
    }

    // The first division with its eighteen clubs, the best-known first, and the second
    // division and the continental competitions as plain records.
    COL_FIRST *first_division()
    {
        COL_FIRST *first = make<COL_FIRST>(2003);
        hold_plain({col_ids::second_division, col_ids::continental_cup, other_continental_cup});
        clubs = add_clubs(first, 18, 1000);
        // The reversal makes an index into clubs a rank: clubs[0] is the best-known club and
        // clubs[17], or clubs.back(), the least-known. The tests pass clubs as a finishing order
        // and name clubs by these indices.
        std::reverse(clubs.begin(), clubs.end());
        first->setup_comp_stats();
        return first;
    }

    NATION *colombia = nullptr;
    // Optional so that SetUp can build it after the nation and TearDown can destroy it at a chosen
    // moment, before the base class runs its own.
    std::optional<RULE_GROUP_MANAGER> groups;
    std::vector<TEAM *> clubs;
};

// The table stands in the order given, every club of it having played so many rounds;
// with finished, those are all its rounds and the table's fates are worked out.
void finish_table(LEAGUE_STAGE &table, const std::vector<TEAM *> &order, int16_t played, bool finished = true)
{
    // Points fall by three from row to row, so the order given is settled by points alone and no
    // tie rule comes into play. With 18 clubs the first gets 54 points and the last 3. A club left
    // out of the order keeps whatever its row held. The function returns void because an ASSERT
    // leaves only the function it stands in, and the calling test carries on after it.
    for (size_t i = 0; i < order.size(); ++i) {
        LEAGUE_TEAM *row = table.find_table_row(order[i]);
        ASSERT_NE(row, nullptr) << i;
        row->overall.played = static_cast<int8_t>(played);
        row->overall.results = static_cast<int8_t>(played);
        row->overall.won = static_cast<int8_t>(order.size() - i);
        row->overall.points = static_cast<int16_t>(3 * (order.size() - i));
    }
    // The rows were written behind the table's back, so it is marked changed before it is asked
    // for its state or sorted. State 2 is the finished state that the tests here look for.
    table.set_table_changed(1);
    if (finished)
        ASSERT_EQ(table.get_state(false), 2);
    else
        table.sort_table(table_kinds::overall, false);
}

std::vector<TEAM *> group_teams(GROUP_STAGE &stage, int32_t group)
{
    // A missing group gives an empty list, so the caller sees a failed comparison instead of a
    // null dereference.
    LEAGUE_STAGE *league = stage.get_group(group);
    return league ? teams_of(*league) : std::vector<TEAM *>();
}

// The stage's final entries: the winner leaves with place 0, the other with 1.
void decide_final(CUP_STAGE &final_stage, const TEAM *winner)
{
    // Sets the outcome without playing a leg. If the winner passed is not among the entries, both
    // clubs leave with place 1 and the final has no winner.
    for (int32_t i = 0; i < final_stage.get_entry_count(); ++i) {
        CUP_TEAM_ENTRY *entry = final_stage.get_entry(i);
        entry->final_place = entry->team == winner ? 0 : 1;
    }
    final_stage.set_finished(1);
}

TEAM *winner_of(const COMP_HISTORY *history)
{
    // Null both when there is no history yet and when the winner's slot does not hold a TEAM, so a
    // test can compare the result directly with the club it expects.
    return history ? dynamic_cast<TEAM *>(history->teams[COMP_HISTORY::winner]) : nullptr;
}

} // namespace

TEST_F(ColombiaRules, BindingGivesTheSettingsRuleSetsCloseSeasonAndDivisionSizes)
{
    hold_plain({col_ids::first_division, col_ids::second_division});
    // The rule table is registered before the group binds, since binding is what connects the
    // group to the nation's entry points; the settings read below come from that bound group.
    DYNLIB::register_table(col_rule_table);
    RULE_GROUP group(rule_group_kinds::nation, colombia, europe);
    ASSERT_TRUE(group.bind_entry_points());
    RULE_GROUP_SETTINGS *settings = group.get_settings();
    // The season's start is a day of the year counted from 0, so 1 January is 0 and the 9 expected
    // below is the tenth day.
    ASSERT_NE(settings, nullptr);
    // 10 January.
    EXPECT_EQ(settings->season_start_day, 9);
    ASSERT_EQ(settings->get_league_level_count(), 2);
    EXPECT_EQ(settings->get_league_comp(0), comp(col_ids::first_division));
    EXPECT_EQ(settings->get_league_comp(1), comp(col_ids::second_division));
    // Times are written as hours and minutes in one number, 2000 being eight in the evening.
    // Sunday has -1, no time of its own.
    EXPECT_EQ(std::vector<int>({settings->first_depth, settings->default_depth, settings->depth,
                                settings->weekday_kick_off, settings->saturday_kick_off,
                                settings->sunday_kick_off}),
              (std::vector<int>{1, 1, 1, 2000, 1600, -1}));
    // Weekdays run from 1 for Sunday to 7 for Saturday, so this asks for Sunday. Its own setting
    // is -1, and the answer is 1600, the same as Saturday's time.
    EXPECT_EQ(settings->get_kick_off_time_for_weekday(1), 1600);

    // One fixture-rule set, left at its defaults.
    group.create_fixture_rules();
    ASSERT_EQ(settings->get_fixture_rules_count(), 1);
    ASSERT_NE(settings->get_fixture_rules(0), nullptr);
    EXPECT_EQ(settings->get_fixture_rules(0)->get_rule_list(), nullptr);

    // A one-match ban after every second booking.
    group.create_discipline_rules();
    ASSERT_EQ(settings->get_discipline_rules_count(), 1);
    const DISCIPLINE_RULES *discipline = settings->get_discipline_rules(0);
    ASSERT_NE(discipline, nullptr);
    EXPECT_EQ(discipline->get_scheme(), 2);
    EXPECT_EQ(std::vector<int>({discipline->get_booking_kind(), discipline->get_first_dismissal_option(),
                                discipline->get_dismissal_option(), discipline->get_ban_period_kind(),
                                discipline->get_scope_kind(), discipline->get_second_pair_first(),
                                discipline->get_second_pair_second()}),
              (std::vector<int>{0, 1, 0, 0, 3, 0, 3}));

    // No window; the close season from 30 December to 31 January on those very days.
    COL_TRANSFER_RULES template_season;
    // The year passed is the one the season opens in, so the close season that starts in December
    // 2000 ends in 2001. Months in these windows count from 0: 11 is December and 0 is January.
    // The weekday of 0 goes with a date that is not moved to a given day of the week.
    template_season.setup_for_year(2000);
    ASSERT_EQ(template_season.get_window_count(), 1);
    EXPECT_EQ(template_season.get_window(0)->window_kind, window_kinds::close_season);
    const TRANSFER_WINDOW *close = template_season.get_window(0);
    EXPECT_EQ(
        std::vector<int>({close->opens.weekday, close->opens.day, close->opens.month, close->opens.year,
                          close->closes.weekday, close->closes.day, close->closes.month, close->closes.year}),
        (std::vector<int>{0, 30, 11, 2000, 0, 31, 0, 2001}));

    DIVISION_MIN_COUNTS counts;
    // The clubs in the database are counted first, and the nation's rule then sets its limits in
    // the same object. Equal minimum and maximum fix a division's size: 18 for the first, and 27
    // for the second, which is three groups of nine.
    counts.count_division_teams(*database);
    col_get_minimum_division_teams(1, &counts);
    const auto entry = [&](int32_t id) {
        // Entries are found by the competition's index, not by its unique id. The casts to int let
        // the pair compare with the plain integer pairs below.
        const auto &e = counts.by_comp.get(comp(id)->get_index());
        return std::make_pair(static_cast<int>(e.minimum), static_cast<int>(e.maximum));
    };
    EXPECT_EQ(entry(col_ids::first_division), std::make_pair(18, 18));
    EXPECT_EQ(entry(col_ids::second_division), std::make_pair(27, 27));
}

// Both divisions within the calendar year; the first records its champions itself.
TEST_F(ColombiaRules, TwoDivisionsTheFirstOfThemSplit)
{
    RULE_GROUP group(rule_group_kinds::nation, colombia, europe);
    col_setup_comps(&group, 0);
    ASSERT_EQ(group.get_comps().get_count(), 2);
    std::vector<std::vector<int>> found;
    for (int32_t i = 0; i < 2; ++i) {
        // The unique_ptr takes over each competition and destroys it at the end of its pass, so
        // everything needed is copied into found before that.
        std::unique_ptr<ACTUAL_COMP> made(group.get_comps().get(i));
        QV_SHORT_DATE last;
        made->set_season_year_value(2003);
        ASSERT_TRUE(made->get_season_last_day(last));
        found.push_back({made->get_unique_id(), made->get_type_code(), made->get_league_level(),
                         made->get_stage_count(), made->records_champion(), last.get_month()});
    }
    // The list still holds the addresses of competitions that are already destroyed. It is emptied
    // here so that the group does not touch them when it goes out of scope.
    group.get_comps().clear(false, true);
    // In order: unique id, type code, level, number of stages, whether the season's end records a
    // champion, and the month of the last day. get_month counts from 0, so 11 is December and 10
    // November, while the day() helper used elsewhere takes months from 1.
    EXPECT_EQ(found, (std::vector<std::vector<int>>{{5260948, 0, 0, 9, 0, 11}, {5260950, 1, 1, 5, 1, 10}}));
}

// The leagues of both halves and the three tables at their own indices from the start;
// each stage's settings as the halves play them.
TEST_F(ColombiaRules, FirstDivisionStagesAndTheirSettings)
{
    COL_FIRST *first = first_division();
    first->create_first_stages(true);
    ASSERT_EQ(first->get_stage_list_count(), 9);
    for (int8_t i = 0; i < 9; ++i) {
        // The even indices hold league tables, which can be filled with all 18 clubs at once. The
        // odd ones, groups at 1 and 5 and finals at 3 and 7, need the result of an earlier stage,
        // so their slots exist but stay null.
        const bool made = i % 2 == 0;
        ASSERT_EQ(first->get_stage(i) != nullptr, made) << int(i);
        if (!made)
            continue;
        auto *table = dynamic_cast<LEAGUE_STAGE *>(first->get_stage(i));
        ASSERT_NE(table, nullptr) << int(i);
        EXPECT_EQ(table->get_team_count(), 18) << int(i);
    }

    const struct
    {
        // Only stages 0 and 4 have fixtures: 18 clubs meeting once make 17 rounds. The others are
        // tables fed through the linked index: 0 feeds 2, 4 feeds 6, and both 2 and 6 feed the
        // year's table at 8, which has 255 in place of an index. The year declares 34 rounds,
        // twice 17. A name of -1 stands for a stage without one.
        int8_t stage;
        int32_t name;
        int meetings, rounds, flags, promotion, relegation, linked, link_mode, orientation, closing, fixtures;
    } leagues[] = {
        {0, 156, 1, 17, 4, 8, 0, 2, 0, 0, 2, 1},      {2, 10000005, 0, 17, 0x200, 0, 0, 8, 2, 2, 1, 0},
        {4, 157, 1, 17, 4, 8, 0, 6, 0, 1, 2, 1},      {6, 10000006, 0, 17, 0x200, 0, 0, 8, 2, 2, 1, 0},
        {8, -1, 0, 34, 0x200, 0, 1, 255, 0, 2, 2, 0},
    };
    for (const auto &c : leagues) {
        auto *settings = dynamic_cast<LEAGUE_SETTINGS *>(
            dynamic_cast<LEAGUE_STAGE *>(first->get_stage(c.stage))->get_settings());
        ASSERT_NE(settings, nullptr) << int(c.stage);
        EXPECT_EQ(settings->get_stage_name() ? settings->get_stage_name()->get_unique_id() : -1, c.name)
            << int(c.stage);
        // The last four values, 3, 1, 4 and 4, are the points for a win and a draw, the fixture
        // kind and the substitution rule. They are the same for all five leagues, so they stand in
        // the expectation and not in the table of cases.
        EXPECT_EQ(std::vector<int>({settings->meetings, settings->matches_per_team, settings->flags,
                                    settings->promotion_places, settings->relegation_places,
                                    settings->linked_stage_index, settings->linked_stage_mode,
                                    settings->home_side_mode, settings->table_record_mode,
                                    settings->fixtures_at_setup, settings->win_points, settings->draw_points,
                                    settings->fixture_kind, settings->substitution_rule}),
                  (std::vector<int>{c.meetings, c.rounds, c.flags, c.promotion, c.relegation, c.linked,
                                    c.link_mode, c.orientation, c.closing, c.fixtures, 3, 1, 4, 4}))
            << int(c.stage);
        ASSERT_EQ(settings->get_tie_rules().get_count(), 3) << int(c.stage);
        EXPECT_EQ(settings->get_tie_rules().get(0), tie_rules::matches_won) << int(c.stage);
    }
    // The league phases' 17 rounds, from early February to mid-May and from July to late
    // October of the season's year.
    const struct
    {
        int8_t stage;
        QV_SHORT_DATE from, to;
    } spans[] = {{0, day(1, 2, 2003), day(14, 5, 2003)}, {4, day(4, 7, 2003), day(29, 10, 2003)}};
    for (const auto &span : spans) {
        auto *settings = dynamic_cast<LEAGUE_SETTINGS *>(first->get_stage(span.stage)->get_settings());
        // Only the first and last match days are held against limits, so rounds may shift within
        // the span, but there must be exactly 17 of them.
        const std::vector<QV_SHORT_DATE> dates = match_days_of(*settings);
        ASSERT_EQ(dates.size(), 17u) << int(span.stage);
        EXPECT_GE(dates.front().get_value(), span.from.get_value()) << int(span.stage);
        EXPECT_LE(dates.back().get_value(), span.to.get_value()) << int(span.stage);
        EXPECT_EQ(fates_of(*settings).front().first, fate_action_types::qualification) << int(span.stage);
    }
    // The first half's league has a relegation action although its relegation_places is 0. Its own
    // standings relegate nobody; the action serves the club that the year's table marks from
    // outside.
    auto *first_half = dynamic_cast<LEAGUE_SETTINGS *>(first->get_stage(0)->get_settings());
    EXPECT_EQ(fates_of(*first_half), (std::vector<std::pair<uint8_t, int32_t>>{
                                         {fate_action_types::qualification, -1},
                                         {fate_action_types::relegation, col_ids::second_division}}));
    ASSERT_NE(first_half->get_standing_codes(), nullptr);
    const STANDING_CODES *codes = first_half->get_standing_codes();
    // Indices are table places from 0. Eight clubs go on, so index 7 is the last place inside,
    // with code 4, and index 8 the first outside, with code 5. The best and worst codes agree with
    // that border: place 7 ranges from 0 to 4, place 8 is 5 at both ends.
    EXPECT_EQ(std::vector<int>(codes->current, codes->current + 18),
              (std::vector<int>{0, 1, 2, 2, 3, 3, 3, 4, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5}));
    EXPECT_EQ(std::vector<int>({codes->best[7], codes->best[8], codes->worst[7], codes->worst[8]}),
              (std::vector<int>{0, 5, 4, 5}));
    // The year's table marks its last club relegated in the leagues and the halves' tables.
    auto *year = dynamic_cast<LEAGUE_SETTINGS *>(first->get_stage(8)->get_settings());
    // The stage indices are collected in the order of the actions, so the comparison after the
    // loop checks their number and their order as well as their targets.
    std::vector<int> marked;
    for (int32_t i = 0; i < year->get_fate_actions().get_count(); ++i) {
        const auto *set =
            dynamic_cast<const LEAGUE_FATE_ACTION_SET_LEAGUE_FATE *>(year->get_fate_actions().get(i));
        ASSERT_NE(set, nullptr) << i;
        EXPECT_EQ(std::vector<int>({set->fate_code, set->new_fate}), (std::vector<int>{4, 4})) << i;
        EXPECT_EQ(set->target, first) << i;
        marked.push_back(set->stage_index);
    }
    EXPECT_EQ(marked, (std::vector<int>{0, 4, 2, 6}));

    // The groups: two of four on their fixed days, each feeding its half's table.
    const struct
    {
        int8_t stage;
        int32_t name;
        int linked, orientation;
        std::vector<QV_SHORT_DATE> days;
        int16_t kick_off;
    } groups_cases[] = {
        {1,
         156,
         2,
         2,
         {day(17, 5, 2003), day(24, 5, 2003), day(31, 5, 2003), day(4, 6, 2003), day(7, 6, 2003),
          day(14, 6, 2003)},
         1600},
        {5,
         157,
         6,
         1,
         {day(1, 11, 2003), day(8, 11, 2003), day(15, 11, 2003), day(22, 11, 2003), day(29, 11, 2003),
          day(6, 12, 2003)},
         1500},
    };
    for (const auto &c : groups_cases) {
        int16_t count = -1;
        auto settings = settings_of<GROUP_SETTINGS>(*first, c.stage, count);
        ASSERT_NE(settings, nullptr) << int(c.stage);
        // Two groups of four, the eight clubs that the league's promotion_places lets through.
        EXPECT_EQ(count, 8);
        EXPECT_EQ(std::vector<int>({settings->get_stage_name()->get_unique_id(), settings->group_count,
                                    settings->naming_kind, settings->draw_kind}),
                  (std::vector<int>{c.name, 2, 0, 0}))
            << int(c.stage);
        ASSERT_EQ(settings->get_group_settings_count(), 2);
        for (int32_t g = 0; g < 2; ++g) {
            LEAGUE_SETTINGS *group = settings->get_group_settings(g);
            // Four clubs meeting twice play 2 x 3 = 6 rounds, one for each listed day. One club
            // goes on from each group, which gives the final its two entrants.
            EXPECT_EQ(
                std::vector<int>({group->team_count, group->meetings, group->flags, group->promotion_places,
                                  group->linked_stage_index, group->linked_stage_mode, group->home_side_mode,
                                  group->table_record_mode}),
                (std::vector<int>{4, 2, 4, 1, c.linked, 2, c.orientation, 2}))
                << int(c.stage);
            // Each keeps its calendar day in the season's year, snapped to its weekday.
            const std::vector<QV_SHORT_DATE> dates = match_days_of(*group);
            ASSERT_EQ(dates.size(), c.days.size()) << int(c.stage);
            for (size_t d = 0; d < dates.size(); ++d) {
                // Snapping to the nearest given weekday moves a date by at most three days either
                // way, hence the limit. The one midweek round is the fourth of the first half, 4
                // June, a Wednesday (4); the others are on Saturday (7).
                EXPECT_LE(std::abs(dates[d].get_days_since(c.days[d])), 3) << int(c.stage) << " " << d;
                EXPECT_EQ(dates[d].get_day_of_week(), c.stage == 1 && d == 3 ? 4 : 7)
                    << int(c.stage) << " " << d;
            }
            // The kick-off time is held as a slot inside the date and has to be turned back into a
            // clock time before it can be compared.
            const QV_DATE &first_round = group->get_match_dates().get(0)->date;
            EXPECT_EQ(get_slot_kick_off(first_round.get_slot()), c.kick_off) << int(c.stage);
            EXPECT_EQ(fates_of(*group).size(), 1u);
        }
    }

    // The finals: two legs, the first on a Wednesday evening, the second on the Sunday at
    // four o'clock.
    const struct
    {
        int8_t stage;
        QV_SHORT_DATE draw, first_leg;
        int offsets, days_between, second_leg_time;
        int linked;
    } finals[] = {{3, day(14, 6, 2003), day(18, 6, 2003), 0, 4, 1600, 2},
                  {7, day(6, 12, 2003), day(10, 12, 2003), 0, 4, 1600, 6}};
    // In the first half the draw is on 14 June, the last group day, the first leg on Wednesday 18
    // June and the second four days later, Sunday 22 June. The second half runs 6, 10 and 14
    // December in the same way.
    for (const auto &c : finals) {
        int16_t count = -1;
        auto settings = settings_of<CUP_SETTINGS>(*first, c.stage, count);
        ASSERT_NE(settings, nullptr) << int(c.stage);
        EXPECT_EQ(count, 2);
        EXPECT_EQ(settings->linked_stage_index, c.linked);
        ASSERT_EQ(settings->get_rounds().get_count(), 1);
        const CUP_ROUND *round = settings->get_round(0);
        EXPECT_EQ(round->stage_name->get_unique_id(), 20);
        // A single tie whose two clubs both enter here. The last two values are the place codes of
        // winner and loser, 0 and 1, the same numbers that decide_final writes into the entries.
        EXPECT_EQ(std::vector<int>({round->team_count, round->tie_count, round->new_entrants, round->legs,
                                    round->draw_flags, round->first_match_rules, round->second_match_rules,
                                    round->replays, round->fixture_kind, round->substitution_rule,
                                    round->winner_prize, round->loser_prize, round->days_between_legs,
                                    round->get_place_codes(0).current, round->get_place_codes(1).current}),
                  (std::vector<int>{2, 1, 2, 2, 0, 0, 14, 0, 5, 4, 250000, 150000, c.days_between, 0, 1}))
            << int(c.stage);
        EXPECT_EQ(QV_SHORT_DATE(round->draw_date).get_value(), c.draw.get_value()) << int(c.stage);
        EXPECT_EQ(round->draw_date.get_time_code(), 1200);
        EXPECT_EQ(QV_SHORT_DATE(round->match_date).get_day_of_week(), 4) << int(c.stage);
        EXPECT_EQ(QV_SHORT_DATE(round->match_date).get_value(), c.first_leg.get_value()) << int(c.stage);
        EXPECT_EQ(round->match_date.get_time_code(), 2000);
        // No explicit offset dates are stored, so the day of the second leg rests on
        // days_between_legs alone.
        EXPECT_EQ(static_cast<int>(round->get_offset_dates().get_count()), c.offsets) << int(c.stage);
        EXPECT_EQ(round->second_leg_kick_off, c.second_leg_time) << int(c.stage);
    }

    int16_t count = -1;
    // The stages run from 0 to 8, so the indices on either side of that range must give null.
    EXPECT_EQ(first->create_stage_settings(9, count), nullptr);
    EXPECT_EQ(first->create_stage_settings(-1, count), nullptr);
    int16_t places = 0;
    // Either output pointer may be null, so a caller can ask for the number of positions alone or
    // for one description alone. Six positions mean indices 0 to 5, and 6 is refused.
    EXPECT_TRUE(first->get_position_description(0, nullptr, &places));
    EXPECT_EQ(places, 6);
    STAGE_POSITION_DESCRIPTION description;
    ASSERT_TRUE(first->get_position_description(5, &description, nullptr));
    EXPECT_EQ(std::vector<int>({description.count, description.id, description.code}),
              (std::vector<int>{10, 145, 9}));
    EXPECT_FALSE(first->get_position_description(6, &description, nullptr));
}

// Each half's groups come from its league, its final from its groups; each final's winner
// is the half's champion and goes to the continent's cup, and after the second half the
// year's best without a place fill the three places.
TEST_F(ColombiaRules, EachHalfHasItsChampionAndTheYearFillsTheContinentalPlaces)
{
    COL_FIRST *first = first_division();
    first->create_first_stages(true);
    auto *first_half = dynamic_cast<LEAGUE_STAGE *>(first->get_stage(0));
    ASSERT_NE(first_half, nullptr);
    finish_table(*first_half, clubs, 17);
    // Nothing moves the season on by itself in this test: each stage is finished by hand and then
    // passed in here, and the next stage exists only after that call.
    first->on_stage_finished(first_half);
    auto *groups_stage = dynamic_cast<GROUP_STAGE *>(first->get_stage(1));
    ASSERT_NE(groups_stage, nullptr);
    const auto members = [](GROUP_STAGE &stage, int32_t group) {
        const std::vector<TEAM *> teams = group_teams(stage, group);
        return std::set<TEAM *>(teams.begin(), teams.end());
    };
    // The league's places are dealt out in turn, first, third, fifth and seventh to one group and
    // the even places to the other. Sets are compared because the order inside a group does not
    // matter here.
    EXPECT_EQ(members(*groups_stage, 0), (std::set<TEAM *>{clubs[0], clubs[2], clubs[4], clubs[6]}));
    EXPECT_EQ(members(*groups_stage, 1), (std::set<TEAM *>{clubs[1], clubs[3], clubs[5], clubs[7]}));
    // Only stage 1 is new; asked again, nothing more is made.
    first->on_stage_finished(first_half);
    for (const int8_t absent : {3, 5, 7})
        EXPECT_EQ(first->get_stage(absent), nullptr) << int(absent);

    // The league's fifth club is put on top of its group, ahead of the league leader, so the final
    // below can only be right if it takes its clubs from the groups and not from the league.
    finish_table(*groups_stage->get_group(0), {clubs[4], clubs[0], clubs[2], clubs[6]}, 6);
    finish_table(*groups_stage->get_group(1), {clubs[1], clubs[3], clubs[5], clubs[7]}, 6);
    ASSERT_EQ(groups_stage->get_state(false), 2);
    first->on_stage_finished(groups_stage);
    auto *first_final = dynamic_cast<CUP_STAGE *>(first->get_stage(3));
    ASSERT_NE(first_final, nullptr);
    // The group winners, the first group's first.
    EXPECT_EQ(teams_of(*first_final), (std::vector<TEAM *>{clubs[4], clubs[1]}));

    // The first half's champion is recorded and placed; the season's end records none.
    decide_final(*first_final, clubs[4]);
    // This one call records the champion and runner-up and gives the champion its continental
    // place. The season's end must not do it again, which is why records_champion is false.
    first->on_stage_finished(first_final);
    EXPECT_EQ(winner_of(first->get_history()), clubs[4]);
    EXPECT_EQ(first->get_history()->teams[COMP_HISTORY::runner_up], clubs[1]);
    EXPECT_EQ(clubs[4]->get_continental_place(), comp(col_ids::continental_cup));
    EXPECT_EQ(clubs[4]->get_continental_place_stage(), 0);
    EXPECT_FALSE(first->records_champion());

    // The second half: the same club wins again, and the year's table gives the two places
    // left to its best clubs without one, one of them already placed elsewhere.
    clubs[2]->set_continental_cup_place(comp(other_continental_cup), 1);
    auto *second_half = dynamic_cast<LEAGUE_STAGE *>(first->get_stage(4));
    std::vector<TEAM *> second_order(clubs.rbegin(), clubs.rend());
    // In the reversed order position i holds clubs[17 - i], so position 13 is clubs[4]. The swap
    // sends it to the top and clubs[17] down to 13; the first half's champion thus leads a table
    // that is otherwise upside down.
    std::swap(second_order[0], second_order[13]);
    finish_table(*second_half, second_order, 17);
    first->on_stage_finished(second_half);
    auto *second_groups = dynamic_cast<GROUP_STAGE *>(first->get_stage(5));
    ASSERT_NE(second_groups, nullptr);
    // The second half's leader heads the first group.
    ASSERT_EQ(members(*second_groups, 0).count(clubs[4]), 1u);
    std::vector<TEAM *> leading_group = group_teams(*second_groups, 0);
    // Turns the list until clubs[4] is in front, since finish_table makes the first club of the
    // order the group's winner.
    std::rotate(leading_group.begin(), std::find(leading_group.begin(), leading_group.end(), clubs[4]),
                leading_group.end());
    finish_table(*second_groups->get_group(0), leading_group, 6);
    finish_table(*second_groups->get_group(1), group_teams(*second_groups, 1), 6);
    first->on_stage_finished(second_groups);
    auto *second_final = dynamic_cast<CUP_STAGE *>(first->get_stage(7));
    ASSERT_NE(second_final, nullptr);
    ASSERT_EQ(teams_of(*second_final).size(), 2u);
    EXPECT_EQ(teams_of(*second_final).front(), clubs[4]);

    auto *year = dynamic_cast<LEAGUE_STAGE *>(first->get_stage(8));
    // The year's table is set before the second final is reported, because that report reads it to
    // give out the places. The listed clubs get 15, 12, 9, 6 and 3 points. From the top, clubs[2]
    // holds a place elsewhere, clubs[4] holds the champion's, and clubs[9] is given the third, so
    // clubs[0] in fourth gets nothing. Twenty of 34 rounds leave the table unfinished, so it is
    // only sorted.
    finish_table(*year, {clubs[2], clubs[4], clubs[9], clubs[0], clubs[1]}, 20, false);
    decide_final(*second_final, clubs[4]);
    first->on_stage_finished(second_final);
    EXPECT_EQ(winner_of(first->get_history()), clubs[4]);
    std::set<TEAM *> placed;
    for (TEAM *team : clubs)
        if (team->get_continental_place() == comp(col_ids::continental_cup))
            placed.insert(team);
    // The champion, then the year's third-placed club; the leader held its place already.
    EXPECT_EQ(placed, (std::set<TEAM *>{clubs[4], clubs[9]}));
    EXPECT_EQ(clubs[2]->get_continental_place(), comp(other_continental_cup));
}

// The year's best are walked from the top until three of them hold a place: none is given
// when three already hold one, and a short table gives what it has.
TEST_F(ColombiaRules, TheYearsTableFillsUpToThreePlaces)
{
    COL_FIRST *first = first_division();
    first->create_first_stages(true);
    auto *year = dynamic_cast<LEAGUE_STAGE *>(first->get_stage(8));
    ASSERT_NE(year, nullptr);
    finish_table(*year, clubs, 20, false);
    for (int32_t i = 0; i < 3; ++i)
        clubs[static_cast<size_t>(i)]->set_continental_cup_place(comp(other_continental_cup), 0);
    // The last argument is the number of place holders to reach, not the number of places to give,
    // and the return value counts the new ones. The top three already hold places, so the walk
    // stops with 0.
    EXPECT_EQ(split_season::fill_continental_places(*year, col_ids::continental_cup, 0, 3), 0);
    // Taking away one club's place leaves two holders among the top three, so exactly one new
    // place is given, and to that same club.
    clubs[1]->set_continental_cup_place(nullptr, 0);
    EXPECT_EQ(split_season::fill_continental_places(*year, col_ids::continental_cup, 0, 3), 1);
    EXPECT_EQ(clubs[1]->get_continental_place(), comp(col_ids::continental_cup));
    // Thirty cannot be reached with 18 clubs. Three hold a place already, so the other 15 are
    // given one and the walk ends with the table.
    EXPECT_EQ(split_season::fill_continental_places(*year, col_ids::continental_cup, 0, 30), 15);
    // Without the competition in the world nothing is placed.
    EXPECT_EQ(split_season::fill_continental_places(*year, 999, 0, 30), 0);
}

// The last club of the year's table is marked relegated in the first half's league, whose
// relegation action sends it down.
TEST_F(ColombiaRules, TheYearsLastClubGoesDown)
{
    COL_FIRST *first = first_division();
    first->create_first_stages(true);
    finish_table(*dynamic_cast<LEAGUE_STAGE *>(first->get_stage(0)), clubs, 17);
    auto *year = dynamic_cast<LEAGUE_STAGE *>(first->get_stage(8));
    finish_table(*year, clubs, 34);
    // Finishing the year's table works out its own fates; the marks in the other four tables are
    // looked for only after this step has run.
    year->end_of_day_step();
    EXPECT_EQ(year->find_table_row(clubs.back())->fate, row_fates::relegated);
    for (const int8_t stage : {0, 2, 4, 6})
        EXPECT_EQ(dynamic_cast<LEAGUE_STAGE *>(first->get_stage(stage))->find_table_row(clubs.back())->fate,
                  row_fates::relegated)
            << int(stage);
    ARRAY<TEAM_DIVISION_CHANGE *, int16_t> moves;
    // The club is marked in four other stages, yet only one move may come out, or it would be sent
    // down more than once. The moves belong to the caller, which deletes them below.
    EXPECT_EQ(first->list_moves(moves), 1);
    for (int32_t i = 0; i < moves.get_count(); ++i)
        delete moves.get(i);
}

// The second division's first phase: three groups of nine drawn by reputation, six of each
// going on, with a table of all 27 that declares ten rounds and never records past them.
TEST_F(ColombiaRules, SecondDivisionPhasesAndTheirTables)
{
    // Made only so that the first division is in the world, as the target of the promotion action
    // checked below; its pointer is not needed.
    make<COL_FIRST>(2003);
    COL_SECOND *second = make<COL_SECOND>(2003);
    hold_plain({col_ids::continental_cup});
    add_clubs(second, 27, 500);
    second->create_first_stages(true);
    // Unlike the first division, which has nine slots from the start, this list grows as stages
    // are made: two now, four after the first phase.
    ASSERT_EQ(second->get_stage_list_count(), 2);
    auto *groups_stage = dynamic_cast<GROUP_STAGE *>(second->get_stage(0));
    auto *table = dynamic_cast<LEAGUE_STAGE *>(second->get_stage(1));
    ASSERT_NE(groups_stage, nullptr);
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(groups_stage->get_group_count(), 3);
    for (int32_t g = 0; g < 3; ++g) {
        EXPECT_EQ(group_teams(*groups_stage, g).size(), 9u) << g;
        auto *settings = dynamic_cast<LEAGUE_SETTINGS *>(groups_stage->get_group(g)->get_settings());
        EXPECT_EQ(std::vector<int>({settings->flags, settings->promotion_places, settings->linked_stage_index,
                                    settings->linked_stage_mode}),
                  (std::vector<int>{20, 6, 1, 0}));
        const std::vector<QV_SHORT_DATE> dates = match_days_of(*settings);
        // With nine clubs one rests in every round, so a single meeting of all takes nine rounds
        // and two take 18. Each club still plays only 2 x 8 = 16 matches.
        ASSERT_EQ(dates.size(), 18u);
        EXPECT_GE(dates.front().get_value(), day(25, 4, 2003).get_value());
        EXPECT_LE(dates.back().get_value(), day(30, 8, 2003).get_value());
        EXPECT_EQ(fates_of(*settings), (std::vector<std::pair<uint8_t, int32_t>>{
                                           {fate_action_types::qualification, -1},
                                           {fate_action_types::promotion, col_ids::first_division}}));
    }
    auto *table_settings = dynamic_cast<LEAGUE_SETTINGS *>(table->get_settings());
    EXPECT_EQ(std::vector<int>({table_settings->matches_per_team, table_settings->relegation_places,
                                table_settings->linked_stage_mode, table_settings->linked_stage_index,
                                table_settings->fixtures_at_setup}),
              (std::vector<int>{10, 1, 1, 255, 0}));
    // Sixteen group matches each reach a table of ten rounds.
    for (int32_t i = 0; i < table->get_team_count(); ++i) {
        LEAGUE_TEAM *row = table->get_row(i);
        // The history has one entry for each of the ten declared rounds. The rows are then given
        // 16 matches played, and the same count of ten is checked after the day's step to show
        // that nothing is written past the end.
        EXPECT_EQ(row->get_position_history().get_count(), 10) << i;
        row->overall.played = 16;
        // Points rise with the row index, so sorting turns the table round. The last club must
        // therefore be read again after the step, not remembered from this loop.
        row->overall.points = static_cast<int16_t>(i);
    }
    table->set_table_changed(1);
    table->end_of_day_step();
    EXPECT_EQ(table->get_state(false), 2);
    for (int32_t i = 0; i < table->get_team_count(); ++i)
        EXPECT_EQ(table->get_row(i)->get_position_history().get_count(), 10) << i;
    // The table's last club is marked in the groups but stays: they hold no relegation.
    const TEAM *last = table->get_row(26)->team;
    // The club was picked from the table of all 27, so which of the three groups it plays in is
    // not known beforehand and has to be searched for.
    LEAGUE_STAGE *last_group = groups_stage->find_team_group(last);
    ASSERT_NE(last_group, nullptr);
    EXPECT_EQ(last_group->find_table_row(last)->fate, row_fates::relegated);

    // Six of each group go on to the second phase and its table.
    for (int32_t g = 0; g < 3; ++g)
        finish_table(*groups_stage->get_group(g), group_teams(*groups_stage, g), 16);
    ASSERT_EQ(groups_stage->get_state(false), 2);
    // One report of the finished groups makes two stages together, the second phase at index 2 and
    // its table at 3. Three groups sending on six clubs each give that table 18.
    second->on_stage_finished(groups_stage);
    ASSERT_EQ(second->get_stage_list_count(), 4);
    auto *second_phase = dynamic_cast<GROUP_STAGE *>(second->get_stage(2));
    auto *second_table = dynamic_cast<LEAGUE_STAGE *>(second->get_stage(3));
    ASSERT_NE(second_phase, nullptr);
    ASSERT_NE(second_table, nullptr);
    EXPECT_EQ(second_table->get_team_count(), 18);
    for (int32_t g = 0; g < 3; ++g) {
        EXPECT_EQ(group_teams(*second_phase, g).size(), 6u) << g;
        const std::vector<QV_SHORT_DATE> dates =
            match_days_of(*dynamic_cast<LEAGUE_SETTINGS *>(second_phase->get_group(g)->get_settings()));
        // Six is an even number, so nobody rests: five opponents met twice take ten rounds, the
        // number the tables of this division declare.
        ASSERT_EQ(dates.size(), 10u);
        EXPECT_GE(dates.front().get_value(), day(5, 9, 2003).get_value());
        EXPECT_LE(dates.back().get_value(), day(15, 11, 2003).get_value());
    }
    // Made once.
    second->on_stage_finished(groups_stage);
    EXPECT_EQ(second->get_stage_list_count(), 4);
}

// The final phase's list from the second phase's table: two first teams, two other sides,
// first teams for the places the other sides cannot fill, never more than four.
TEST_F(ColombiaRules, TheFinalPhaseListsFirstTeamsAndOtherSides)
{
    COL_SECOND *second = make<COL_SECOND>(2003);
    const struct
    {
        // The expected numbers are positions in this string, in the order listed. In BFBFFF the
        // first teams at 1 and 3 come first, then the other sides at 0 and 2. In BFFFFF one other
        // side is short, so the first team at 3 fills the last place. BBBF has a single first
        // team, and a third other side makes up the four.
        const char *kinds; // table order: F a first team, B another side
        std::vector<int> listed;
    } cases[] = {
        {"FFFFBB", {0, 1, 4, 5}},
        {"BFBFFF", {1, 3, 0, 2}},
        {"BFFFFF", {1, 2, 0, 3}},
        {"FFFFFF", {0, 1, 2, 3}},
        {"BBBF", {3, 0, 1, 2}},
        {"FB", {0, 1}},
        {"", {}},
    };
    for (const auto &c : cases) {
        std::vector<TEAM *> order;
        for (const char *k = c.kinds; *k; ++k) {
            TEAM *team = add_club(second);
            if (*k == 'B')
                team->set_kind(3);
            order.push_back(team);
        }
        ARRAY<TEAM *, int16_t> list;
        for (TEAM *team : order)
            list.add(team);
        LEAGUE_STAGE table(3, list, nullptr);
        int16_t count = static_cast<int16_t>(order.size());
        // The table was made without settings, so it is given them here. It declares ten rounds,
        // and finish_table then enters ten as played, which lets get_state report it finished,
        // with no clubs at all too.
        table.set_table_settings(split_season::aggregate_table(count, 10, 255, 1));
        finish_table(table, order, 10);
        ARRAY<TEAM *, int16_t> four;
        list_col_final_phase(table, four);
        std::vector<int> listed;
        // Walks the result on the outside and the table on the inside, so the positions come out
        // in the order of the list and a wrong order fails as well as a wrong choice.
        for (int32_t i = 0; i < four.get_count(); ++i)
            for (size_t t = 0; t < order.size(); ++t)
                if (order[t] == four.get(i))
                    listed.push_back(static_cast<int>(t));
        EXPECT_EQ(listed, c.listed) << c.kinds;
    }
}

// Round 117 of the first two, round 21 of the next two, and the final of their winners;
// the promotion round's winner is promoted through the first phase.
TEST_F(ColombiaRules, FinalPhaseRounds)
{
    COL_SECOND *second = make<COL_SECOND>(2003);
    int16_t count = -1;
    // The settings are asked for directly, with no stage and no clubs, and so show the full layout
    // for four entrants.
    auto settings = settings_of<CUP_SETTINGS>(*second, 4, count);
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(count, 4);
    ASSERT_EQ(settings->get_rounds().get_count(), 3);
    const struct
    {
        // Rounds 0 and 1 bring in two clubs each and send their winners to round 2, so the final
        // has no new entrants of its own; 255 marks a winner or loser who goes no further. The
        // losers of the first two rounds get code 2, the final's loser 1. Legs are seven days
        // apart: 22 and 29 November, then 6 and 13 December.
        int32_t name;
        int entrants, next_winner, winner_code, loser_code;
        QV_SHORT_DATE first_leg;
        int16_t kick_off;
    } rounds[] = {{117, 2, 2, 0, 2, day(22, 11, 2003), 1600},
                  {21, 2, 2, 0, 2, day(22, 11, 2003), 1600},
                  {20, 0, 255, 0, 1, day(6, 12, 2003), 1500}};
    for (int32_t r = 0; r < 3; ++r) {
        const CUP_ROUND *round = settings->get_round(r);
        const auto &c = rounds[r];
        EXPECT_EQ(round->stage_name->get_unique_id(), c.name) << r;
        EXPECT_EQ(std::vector<int>({round->team_count, round->tie_count, round->new_entrants, round->legs,
                                    round->second_match_rules, round->fixture_kind, round->substitution_rule,
                                    round->days_between_legs, round->second_leg_kick_off,
                                    round->next_round_winner, round->next_round_loser,
                                    round->get_place_codes(0).current, round->get_place_codes(1).current}),
                  (std::vector<int>{2, 1, c.entrants, 2, 14, 5, 4, 7, 1600, c.next_winner, 255, c.winner_code,
                                    c.loser_code}))
            << r;
        EXPECT_EQ(QV_SHORT_DATE(round->match_date).get_value(), c.first_leg.get_value()) << r;
        EXPECT_EQ(round->match_date.get_time_code(), c.kick_off) << r;
    }
    EXPECT_EQ(settings->get_round(2)->get_offset_dates().get_count(), 0);
    // The division has five stages, 0 to 4, so 5 is the first index past the end.
    for (const int8_t index : {5, 6, -1})
        EXPECT_EQ(second->create_stage_settings(index, count), nullptr) << int(index);
    int16_t places = 0;
    EXPECT_TRUE(second->get_position_description(0, nullptr, &places));
    EXPECT_EQ(places, 5);
}

// A final phase listed short plays only the ties its clubs fill, so no club waits for an
// opponent who never comes: three play the promotion round and its winner meets the third
// in the final, two the promotion round alone, and fewer make no final phase at all.
TEST_F(ColombiaRules, AShortFinalPhasePlaysOnlyTheTiesItsClubsFill)
{
    const struct
    {
        int32_t listed;
        std::vector<int32_t> names;
    } cases[] = {{3, {117, 20}}, {2, {117}}};
    for (const auto &c : cases) {
        COL_SECOND *second = make<COL_SECOND>(2003);
        ARRAY<TEAM *, int16_t> teams;
        for (int32_t i = 0; i < c.listed; ++i)
            teams.add(add_club(second));
        auto *cup = new CUP_STAGE(4, teams, nullptr, false);
        // The stage is made with null settings, and they are read only once it has been added. The
        // number of clubs in it then decides which rounds they contain.
        ASSERT_TRUE(second->add_stage(cup, false)) << c.listed;
        const auto *settings = dynamic_cast<const CUP_SETTINGS *>(cup->get_settings());
        ASSERT_NE(settings, nullptr);
        std::vector<int32_t> names;
        for (int32_t r = 0; r < settings->get_rounds().get_count(); ++r)
            names.push_back(settings->get_round(r)->stage_name->get_unique_id());
        EXPECT_EQ(names, c.names) << c.listed;
        // The date is ten days before the first leg on 22 November. It is set before the daily
        // step, and the ties are looked up only after that step has run.
        set_today(day(12, 11, 2003));
        cup->daily_step();
        // The first two listed meet in the promotion round.
        const CUP_TIE *promotion = cup->get_tie(0, 0);
        ASSERT_NE(promotion, nullptr);
        // A side holds the number of an entry, not a pointer to a club: 0 and 1 are the first two
        // clubs listed. They are compared as a set because either may be at home first.
        EXPECT_EQ(std::set<int>({promotion->sides[0].team, promotion->sides[1].team}), (std::set<int>{0, 1}));
        if (c.listed == 3) {
            // With three clubs the round between the other two is dropped, so the final is round 1
            // here and not round 2 as in the full layout. The third club, entry 2, goes straight
            // into it, on either side.
            const CUP_TIE *final_tie = cup->get_tie(1, 0);
            ASSERT_NE(final_tie, nullptr);
            EXPECT_TRUE(final_tie->sides[0].team == 2 || final_tie->sides[1].team == 2);
        }
    }

    // One club left in the second phase's table: the season ends without a final phase.
    COL_SECOND *second = make<COL_SECOND>(2003);
    ARRAY<TEAM *, int16_t> alone;
    alone.add(add_club(second));
    // Both stages of the second phase are put in by hand, because the end of the groups at index 2
    // is what calls for the final phase, and its clubs are listed from the table at index 3.
    auto *groups_stage = new GROUP_STAGE(2, alone, nullptr);
    ASSERT_TRUE(second->add_stage(groups_stage, false));
    ASSERT_TRUE(second->add_stage(new LEAGUE_STAGE(3, alone, nullptr), false));
    second->on_stage_finished(groups_stage);
    EXPECT_EQ(second->get_stage_list_count(), 4);
    // The number of stages the season expects drops from five to four as well. If it stayed at
    // five, the season would go on waiting for a final phase that is never made.
    EXPECT_EQ(second->get_stage_count(), 4);
}
