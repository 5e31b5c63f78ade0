#include "../foundation/byte_stream.h"
#include "calendar_dates.h"
#include "competitions/average_points.h"
#include "competitions/comp_manager.h"
#include "competitions/comp_records.h"
#include "competitions/cup_round.h"
#include "competitions/cup_settings.h"
#include "competitions/cup_stage.h"
#include "competitions/discipline_rules.h"
#include "competitions/league_settings.h"
#include "competitions/league_stage.h"
#include "competitions/league_team.h"
#include "competitions/rule_group.h"
#include "competitions/rule_group_manager.h"
#include "competitions/rule_group_settings.h"
#include "competitions/stage_fate_action.h"
#include "database/clubs/division_min_counts.h"
#include "nation_rules_world.h"
#include "report_capture.h"
#include "rules/arg_leagues.h"
#include "rules/arg_rule_group.h"
#include "stage_checks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>
#include <vector>

namespace {

class ArgentinaRules : public NATION_RULES_WORLD
{
protected:
    void SetUp() override
    {
        set_up_nation(arg_ids::nation, "ARG", {97, 98, 111, 118, 119, 120, 121});
        groups.emplace();
        groups->set_comp_manager(new COMP_MANAGER);
    }

    void TearDown() override
    {
        groups.reset();
        NATION_RULES_WORLD::TearDown();
    }

    // Both divisions of twenty, the best-known first in each, and the level below and the
    // home leagues as plain records; the second division's clubs split between the home
    // leagues, even places to the metropolitan one.
    void both_divisions()
    {
        premier = make<ARG_PREMIER>(2002);
        second = make<ARG_SECOND>(2002);
        hold_plain({arg_ids::lower_division, arg_ids::metropolitan_league, arg_ids::interior_league});
        first_clubs = add_clubs(premier, 20, 3000);
        second_clubs = add_clubs(second, 20, 1000);
        std::reverse(first_clubs.begin(), first_clubs.end());
        std::reverse(second_clubs.begin(), second_clubs.end());
        for (size_t i = 0; i < second_clubs.size(); ++i)
            second_clubs[i]->set_extra_comp(
                comp(i % 2 == 0 ? arg_ids::metropolitan_league : arg_ids::interior_league));
        for (int16_t r = 0; r < 6; ++r)
            below.push_back(add_club(comp(arg_ids::lower_division), static_cast<int16_t>(100 + r)));
        premier->setup_comp_stats();
        second->setup_comp_stats();
        premier->create_first_stages(true);
        second->create_first_stages(true);
    }

    ARG_PREMIER *premier = nullptr;
    ARG_SECOND *second = nullptr;
    std::optional<RULE_GROUP_MANAGER> groups;
    std::vector<TEAM *> first_clubs;
    std::vector<TEAM *> second_clubs;
    std::vector<TEAM *> below;
};

LEAGUE_STAGE *league_of(ACTUAL_COMP &comp, int32_t index)
{
    return dynamic_cast<LEAGUE_STAGE *>(comp.get_stage(index));
}

// The table stands in the order given with the points given (3 a place by default),
// every club having played its rounds.
void finish_table(LEAGUE_STAGE &table, const std::vector<TEAM *> &order, int16_t played,
                  std::vector<int16_t> points = {})
{
    for (size_t i = 0; i < order.size(); ++i) {
        LEAGUE_TEAM *row = table.find_table_row(order[i]);
        ASSERT_NE(row, nullptr) << i;
        row->overall.played = static_cast<int8_t>(played);
        row->overall.results = static_cast<int8_t>(played);
        row->overall.won = static_cast<int8_t>(order.size() - i);
        row->overall.points = i < points.size() ? points[i] : static_cast<int16_t>(3 * (order.size() - i));
    }
    table.set_table_changed(1);
    ASSERT_EQ(table.get_state(false), 2);
}

int fate_in(ACTUAL_COMP &comp, int32_t stage, const TEAM *team)
{
    LEAGUE_STAGE *league = league_of(comp, stage);
    const LEAGUE_TEAM *row = league ? league->find_table_row(team) : nullptr;
    return row ? row->fate : -1;
}

// Each club's current season: the first of the list the most points a match, the last
// the fewest; the seasons before the game as they were seeded.
void rank_by_list(ACTUAL_COMP &comp, const std::vector<TEAM *> &order)
{
    AVERAGE_POINTS *table = comp.get_average_points();
    ASSERT_NE(table, nullptr);
    for (size_t i = 0; i < order.size(); ++i) {
        AP_TEAM *entry = table->find_or_add_team(order[i]);
        for (AP_YEAR &year : entry->years)
            year = AP_YEAR();
        entry->years[0].points = static_cast<int16_t>(100 - i);
        entry->years[0].matches = 38;
        entry->recompute_average();
    }
}

} // namespace

TEST_F(ArgentinaRules, BindingGivesTheSettingsWindowsAndDivisionSizes)
{
    hold_plain({arg_ids::first_division, arg_ids::second_division});
    DYNLIB::register_table(arg_rule_table);
    RULE_GROUP group(rule_group_kinds::nation, nation, europe);
    ASSERT_TRUE(group.bind_entry_points());
    RULE_GROUP_SETTINGS *settings = group.get_settings();
    ASSERT_NE(settings, nullptr);
    // 18 July.
    EXPECT_EQ(settings->season_start_day, 198);
    EXPECT_EQ(settings->get_league_comp(1), comp(arg_ids::second_division));
    EXPECT_EQ(std::vector<int>({settings->default_depth, settings->depth, settings->weekday_kick_off,
                                settings->saturday_kick_off, settings->get_fixture_rules_count()}),
              (std::vector<int>{1, 1, 1930, 1900, 0}));
    RESERVE_LEAGUE_SETTINGS &reserves = settings->get_reserve_leagues();
    EXPECT_EQ(reserves.flags, 1);
    ASSERT_EQ(reserves.definitions.get_count(), 2);
    EXPECT_EQ(reserve_row(*reserves.definitions.get(0)), (std::vector<int>{0, 38, 20, 1, 1200, 30, 6, 24, 5}));
    EXPECT_EQ(reserve_row(*reserves.definitions.get(1)), (std::vector<int>{0, 38, 20, 7, 1200, 5, 7, 24, 5}));
    group.create_discipline_rules();
    EXPECT_EQ(settings->get_discipline_rules(0)->get_scheme(), 2);

    // The top division's windows and the lower levels' (first and last level served),
    // the close season in July; four foreign players at most for every club.
    ARG_TRANSFER_RULES rules;
    rules.setup_for_year(2000);
    ASSERT_EQ(rules.get_window_count(), 5);
    const struct
    {
        int kind, from_weekday, from_day, from_month, to_weekday, to_day, to_month, first, last;
    } windows[] = {{1, 2, 8, 6, 7, 29, 6, 0, 0},   {2, 1, 3, 11, 7, 17, 1, 0, 0},  {1, 2, 8, 6, 6, 4, 7, 1, 255},
                   {2, 1, 3, 11, 7, 17, 1, 1, 255}, {5, 2, 9, 6, 7, 29, 6, -1, -1}};
    for (int32_t i = 0; i < 5; ++i) {
        const TRANSFER_WINDOW *window = rules.get_window(i);
        const auto &c = windows[i];
        std::vector<int> found = {window->window_kind, window->opens.weekday, window->opens.day,
                                  window->opens.month, window->closes.weekday, window->closes.day,
                                  window->closes.month};
        std::vector<int> wanted = {c.kind, c.from_weekday, c.from_day, c.from_month, c.to_weekday, c.to_day, c.to_month};
        if (c.first >= 0) {
            found.push_back(window->first_level);
            found.push_back(window->last_level);
            wanted.push_back(c.first);
            wanted.push_back(c.last);
        }
        EXPECT_EQ(found, wanted) << i;
    }
    EXPECT_EQ(rules.get_transfer_limit_count(), 1);

    DIVISION_MIN_COUNTS counts;
    counts.count_division_teams(*database);
    arg_get_minimum_division_teams(1, &counts);
    for (const int32_t id : {arg_ids::first_division, arg_ids::second_division}) {
        const auto &e = counts.by_comp.get(comp(id)->get_index());
        EXPECT_EQ(std::make_pair(static_cast<int>(e.minimum), static_cast<int>(e.maximum)), std::make_pair(20, 20));
    }
}

// The first division from July to June with the ladder's layout byte, the second from
// August to July; both record their halves' champions themselves.
TEST_F(ArgentinaRules, TwoDivisionsAndTheLaddersLayoutByte)
{
    RULE_GROUP group(rule_group_kinds::nation, nation, europe);
    arg_setup_comps(&group, 0);
    ASSERT_EQ(group.get_comps().get_count(), 2);
    std::vector<std::vector<int>> found;
    std::vector<std::unique_ptr<ACTUAL_COMP>> held;
    for (int32_t i = 0; i < 2; ++i) {
        ACTUAL_COMP *made = group.get_comps().get(i);
        held.emplace_back(made);
        made->set_season_year_value(2002);
        QV_SHORT_DATE last;
        ASSERT_TRUE(made->get_season_last_day(last));
        found.push_back({made->get_unique_id(), made->get_type_code(), made->get_league_level(),
                         made->get_stage_count(), made->records_champion(), last.get_month(), last.get_year()});
    }
    EXPECT_EQ(found, (std::vector<std::vector<int>>{{102421, 0, 0, 3, 0, 5, 2003}, {102422, 1, 1, 4, 0, 6, 2003}}));

    // One byte, 1 when made; a byte that is no layout is refused with a report.
    auto *made = dynamic_cast<ARG_PREMIER *>(group.get_comps().get(0));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->get_ladder_layout(), 1);
    BYTE_STREAM written;
    ASSERT_TRUE(made->save_extra(written));
    EXPECT_EQ(written.bytes, (std::vector<uint8_t>{1}));
    for (const uint8_t layout : {0, 1}) {
        BYTE_STREAM read(1, std::vector<uint8_t>{layout});
        EXPECT_TRUE(made->load_extra(read));
        EXPECT_EQ(made->get_ladder_layout(), layout);
    }
    BYTE_STREAM damaged(1, std::vector<uint8_t>{7});
    EXPECT_FALSE(made->load_extra(damaged));
    EXPECT_EQ(made->get_ladder_layout(), 1);
    EXPECT_EQ(count_captured_reports("ARG_PREMIER::load_extra() - Unknown promotion play-off layout."), 1);
    BYTE_STREAM empty(1, std::vector<uint8_t>{});
    EXPECT_FALSE(made->load_extra(empty));
    group.get_comps().clear(false, true);
}

// The halves' leagues of both divisions on their days, the first division's with its
// television picks, the second's around the break over the turn of the year and with
// the year's table beside them.
TEST_F(ArgentinaRules, TheHalvesOfBothDivisions)
{
    both_divisions();
    ASSERT_EQ(premier->get_stage_list_count(), 2);
    ASSERT_EQ(second->get_stage_list_count(), 3);
    const struct
    {
        ACTUAL_COMP *comp;
        int8_t stage;
        int32_t name;
        int flags, weekday;
        QV_SHORT_DATE from, to;
        size_t fates;
    } halves[] = {{premier, 0, 97, 1, 1, day(30, 7, 2002), day(3, 12, 2002), 3},
                  {premier, 1, 98, 1, 1, day(18, 2, 2003), day(24, 6, 2003), 1},
                  {second, 0, 97, 2, 7, day(5, 8, 2002), day(9, 12, 2002), 3},
                  {second, 1, 98, 2, 7, day(16, 12, 2002), day(26, 5, 2003), 3}};
    for (const auto &c : halves) {
        auto *settings = dynamic_cast<LEAGUE_SETTINGS *>(league_of(*c.comp, c.stage)->get_settings());
        ASSERT_NE(settings, nullptr);
        EXPECT_EQ(std::vector<int>({settings->get_stage_name()->get_unique_id(), settings->team_count,
                                    settings->meetings, settings->flags, settings->table_record_mode,
                                    settings->home_side_mode}),
                  (std::vector<int>{c.name, 20, 1, c.flags, 1, 2}));
        EXPECT_EQ(fates_of(*settings).size(), c.fates);
        LEAGUE_DATE_ARRAY &dates = settings->get_match_dates();
        dates.sort_by_date();
        ASSERT_EQ(dates.get_count(), 19) << int(c.stage);
        const QV_SHORT_DATE first(dates.get(0)->date);
        const QV_SHORT_DATE last(dates.get(18)->date);
        EXPECT_LE(std::abs(first.get_days_since(c.from)), 7) << c.comp->get_unique_id() << " " << int(c.stage);
        EXPECT_LE(std::abs(last.get_days_since(c.to)), 7) << c.comp->get_unique_id() << " " << int(c.stage);
        if (c.comp == second && c.stage == 1)
            for (int32_t d = 0; d < 19; ++d) {
                const QV_SHORT_DATE date(dates.get(d)->date);
                EXPECT_FALSE(date.get_days_since(day(22, 12, 2002)) > 0 && day(30, 1, 2003).get_days_since(date) > 0)
                    << d;
            }
        if (c.comp == premier) {
            ASSERT_EQ(settings->get_tv_dates().get_count(), 3);
            EXPECT_EQ(std::vector<int>({settings->get_tv_dates().get(0)->target_weekday,
                                        settings->get_tv_dates().get(0)->kick_off,
                                        settings->get_tv_dates().get(2)->target_weekday,
                                        settings->get_tv_dates().get(2)->kick_off}),
                      (std::vector<int>{6, 2100, 7, 2100}));
            EXPECT_NE(settings->get_playoff_config(), nullptr);
        } else {
            EXPECT_EQ(std::vector<int>({settings->linked_stage_index, settings->linked_stage_mode}),
                      (std::vector<int>{2, 2}));
        }
    }
    auto *year = dynamic_cast<LEAGUE_SETTINGS *>(league_of(*second, 2)->get_settings());
    EXPECT_EQ(std::vector<int>({year->fixtures_at_setup, year->linked_stage_mode, year->matches_per_team}),
              (std::vector<int>{0, 1, 38}));
}

// The lowest two on average go down and the next two wait for the ladder; in the second
// division the lowest of each home league go down and the second-lowest of each play the
// level below, the second and fourth of that list swapped.
TEST_F(ArgentinaRules, AveragesRelegateAndSendToThePlayOffs)
{
    both_divisions();
    rank_by_list(*premier, first_clubs);
    for (const int32_t half : {0, 1})
        finish_table(*league_of(*premier, half), first_clubs, 19);
    premier->get_average_points()->apply_fates(*premier, *premier->get_stage(1));
    for (const int32_t half : {0, 1}) {
        EXPECT_EQ(std::vector<int>({fate_in(*premier, half, first_clubs[16]), fate_in(*premier, half, first_clubs[17]),
                                    fate_in(*premier, half, first_clubs[18]), fate_in(*premier, half, first_clubs[19])}),
                  (std::vector<int>{3, 3, 4, 4}))
            << half;
    }

    rank_by_list(*second, second_clubs);
    for (const int32_t stage : {0, 1, 2})
        finish_table(*league_of(*second, stage), second_clubs, stage == 2 ? 38 : 19);
    second->get_average_points()->apply_fates(*second, *second->get_stage(1));
    // The lowest are the 20th (interior) and 19th (metropolitan), the second-lowest the
    // 18th and 17th.
    for (const int32_t half : {0, 1})
        EXPECT_EQ(std::vector<int>({fate_in(*second, half, second_clubs[16]), fate_in(*second, half, second_clubs[17]),
                                    fate_in(*second, half, second_clubs[18]), fate_in(*second, half, second_clubs[19])}),
                  (std::vector<int>{3, 3, 4, 4}))
            << half;
    second->on_stage_finished(second->get_stage(1));
    auto *playoff = dynamic_cast<CUP_STAGE *>(second->get_cup_stage(3));
    ASSERT_NE(playoff, nullptr);
    const std::vector<TEAM *> entries = entries_of(*playoff);
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[0], second_clubs[16]);
    EXPECT_EQ(entries[3], second_clubs[17]);
    for (const size_t i : {1u, 2u})
        EXPECT_EQ(entries[i]->get_division(), comp(arg_ids::lower_division)) << i;
    // Two more of the level below come straight up.
    EXPECT_EQ(second->get_extra_team_list().get_count(), 2);
    // Its single round: four clubs, two ties, first legs early in July.
    const auto *settings = dynamic_cast<const CUP_SETTINGS *>(playoff->get_settings());
    ASSERT_EQ(settings->get_rounds().get_count(), 1);
    const CUP_ROUND *round = settings->get_round(0);
    EXPECT_EQ(std::vector<int>({round->stage_name->get_unique_id(), round->team_count, round->tie_count,
                                round->new_entrants, round->second_match_rules, round->days_between_legs,
                                round->get_place_codes(0).current, round->get_place_codes(1).current}),
              (std::vector<int>{111, 4, 2, 4, 0x40, 7, 17, 20}));
    EXPECT_LE(std::abs(QV_SHORT_DATE(round->match_date).get_days_since(day(2, 7, 2003))), 3);
    EXPECT_EQ(QV_SHORT_DATE(round->match_date).get_day_of_week(), 1);

    // The final positions are the averages'.
    premier->record_final_positions();
    EXPECT_EQ(first_clubs[0]->get_last_position(), 1);
    EXPECT_EQ(first_clubs[19]->get_last_position(), 20);
}

// A club the averages send to the relegation play-off while it climbs the ladder plays
// for promotion only: the play-off is the other marked club's against one from below,
// and whatever the ladder gives it stands.
TEST_F(ArgentinaRules, AClimberMarkedForTheRelegationPlayOffPlaysOnlyTheLadder)
{
    both_divisions();
    // The year's third (metropolitan) has the second-lowest average of its home league.
    std::vector<TEAM *> by_average = second_clubs;
    std::swap(by_average[2], by_average[16]);
    rank_by_list(*second, by_average);
    for (const int32_t stage : {0, 1, 2})
        finish_table(*league_of(*second, stage), second_clubs, stage == 2 ? 38 : 19);
    second->get_average_points()->apply_fates(*second, *second->get_stage(1));
    TEAM *climber = second_clubs[2];
    EXPECT_EQ(fate_in(*second, 0, climber), 3);
    EXPECT_EQ(fate_in(*second, 0, second_clubs[17]), 3);
    second->on_stage_finished(second->get_stage(1));
    auto *ladder = dynamic_cast<CUP_STAGE *>(premier->get_cup_stage(2));
    ASSERT_NE(ladder, nullptr);
    const std::vector<TEAM *> climbing = entries_of(*ladder);
    EXPECT_NE(std::find(climbing.begin(), climbing.end(), climber), climbing.end());
    auto *playoff = dynamic_cast<CUP_STAGE *>(second->get_cup_stage(3));
    ASSERT_NE(playoff, nullptr);
    const std::vector<TEAM *> entries = entries_of(*playoff);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0], second_clubs[17]);
    EXPECT_EQ(entries[1]->get_division(), comp(arg_ids::lower_division));
    EXPECT_EQ(second->get_extra_team_list().get_count(), 2);
}

// Different leaders: both climb, the one with more points in its half first (the second
// half's on equal points), with the next two of the year's table not yet listed; six
// entries, the first division's 17th and 18th taking the two left empty.
TEST_F(ArgentinaRules, TheLadderOfTwoLeadersAndTheYearsBest)
{
    const struct
    {
        int16_t first_leader_points, second_leader_points;
        bool second_listed_first;
    } cases[] = {{70, 65, false}, {65, 70, true}, {66, 66, true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.first_leader_points);
        both_divisions();
        std::vector<TEAM *> second_order = second_clubs;
        std::swap(second_order[0], second_order[5]);
        finish_table(*league_of(*second, 0), second_clubs, 19, {c.first_leader_points});
        finish_table(*league_of(*second, 1), second_order, 19, {c.second_leader_points});
        // The year's table leads with the second half's leader, then the first half's:
        // both are skipped.
        std::vector<TEAM *> year_order = second_clubs;
        std::swap(year_order[0], year_order[5]);
        std::swap(year_order[1], year_order[5]);
        finish_table(*league_of(*second, 2), year_order, 38);
        second->on_stage_finished(second->get_stage(1));
        auto *ladder = dynamic_cast<CUP_STAGE *>(premier->get_cup_stage(2));
        ASSERT_NE(ladder, nullptr);
        EXPECT_EQ(premier->get_ladder_layout(), 1);
        TEAM *first_leader = second_clubs[0];
        TEAM *second_leader = second_clubs[5];
        const std::vector<TEAM *> leaders = c.second_listed_first ? std::vector<TEAM *>{second_leader, first_leader}
                                                                  : std::vector<TEAM *>{first_leader, second_leader};
        EXPECT_EQ(entries_of(*ladder), (std::vector<TEAM *>{leaders[0], leaders[1], year_order[2], nullptr,
                                                            year_order[3], nullptr}));
        // The second division shows it.
        STAGE *shown = second->get_stage(4);
        ASSERT_NE(shown, nullptr);
        EXPECT_TRUE(shown->is_virtual());
        ASSERT_NE(second->get_cup_stage(3), nullptr);
        EXPECT_FALSE(second->get_cup_stage(3)->is_virtual());

        const auto *settings = dynamic_cast<const CUP_SETTINGS *>(ladder->get_settings());
        ASSERT_EQ(settings->get_rounds().get_count(), 4);
        const struct
        {
            int32_t name;
            int entrants, loser_next;
            QV_SHORT_DATE first_leg;
            int weekday;
        } rungs[] = {{118, 2, 1, day(2, 6, 2003), 7},
                     {119, 1, 2, day(16, 6, 2003), 7},
                     {120, 1, 255, day(1, 7, 2003), 1},
                     {121, 2, 255, day(1, 7, 2003), 1}};
        for (int32_t r = 0; r < 4; ++r) {
            const CUP_ROUND *round = settings->get_round(r);
            const auto &rung = rungs[r];
            EXPECT_EQ(std::vector<int>({round->stage_name->get_unique_id(), round->new_entrants, round->next_round_winner,
                                        round->next_round_loser, round->draw_flags, round->second_match_rules,
                                        round->days_between_legs, round->second_leg_kick_off,
                                        round->get_place_codes(0).current, round->get_place_codes(1).worst}),
                      (std::vector<int>{rung.name, rung.entrants, 255, rung.loser_next, 5, 0x40, 7, 1500, 16, 19}))
                << r;
            EXPECT_LE(std::abs(QV_SHORT_DATE(round->match_date).get_days_since(rung.first_leg)), 3) << r;
            EXPECT_EQ(QV_SHORT_DATE(round->match_date).get_day_of_week(), rung.weekday) << r;
        }

        // The first division's season ends: its 17th and 18th on average, in table order,
        // take the empty entries.
        rank_by_list(*premier, first_clubs);
        finish_table(*league_of(*premier, 0), first_clubs, 19);
        finish_table(*league_of(*premier, 1), first_clubs, 19);
        premier->get_average_points()->apply_fates(*premier, *premier->get_stage(1));
        premier->on_stage_finished(premier->get_stage(1));
        EXPECT_EQ(entries_of(*ladder)[3], first_clubs[16]);
        EXPECT_EQ(entries_of(*ladder)[5], first_clubs[17]);

        // A second end of the second division's season adds nothing.
        const int8_t first_stages = premier->get_stage_list_count();
        const int8_t second_stages = second->get_stage_list_count();
        second->on_stage_finished(second->get_stage(1));
        EXPECT_EQ(premier->get_stage_list_count(), first_stages);
        EXPECT_EQ(second->get_stage_list_count(), second_stages);
        TearDown();
        SetUp();
    }
}

// One club led both halves: it goes up at once, and the ladder has five entries, no
// opening rung and two new entrants in the next, the year's best three below it climbing.
TEST_F(ArgentinaRules, AClubLeadingBothHalvesGoesUpAndTheLadderHasFiveEntries)
{
    both_divisions();
    for (const int32_t stage : {0, 1})
        finish_table(*league_of(*second, stage), second_clubs, 19);
    finish_table(*league_of(*second, 2), second_clubs, 38);
    second->on_stage_finished(second->get_stage(1));
    TEAM *leader = second_clubs[0];
    EXPECT_EQ(fate_in(*second, 0, leader), row_fates::promoted);
    EXPECT_EQ(fate_in(*second, 1, leader), row_fates::promoted);
    auto *ladder = dynamic_cast<CUP_STAGE *>(premier->get_cup_stage(2));
    ASSERT_NE(ladder, nullptr);
    EXPECT_EQ(premier->get_ladder_layout(), 0);
    EXPECT_EQ(entries_of(*ladder),
              (std::vector<TEAM *>{second_clubs[1], second_clubs[2], nullptr, second_clubs[3], nullptr}));
    const auto *settings = dynamic_cast<const CUP_SETTINGS *>(ladder->get_settings());
    ASSERT_EQ(settings->get_rounds().get_count(), 3);
    std::vector<std::vector<int>> rounds;
    for (int32_t r = 0; r < 3; ++r)
        rounds.push_back({settings->get_round(r)->stage_name->get_unique_id(), settings->get_round(r)->new_entrants});
    EXPECT_EQ(rounds, (std::vector<std::vector<int>>{{119, 2}, {120, 1}, {121, 2}}));

    // A new season sets the layout back.
    premier->reset_season();
    premier->create_first_stages(false);
    EXPECT_EQ(premier->get_ladder_layout(), 1);
}

// Without a second-division season the ladder is built when the first division's first
// half ends, from the second division's best-known clubs, so that its first rungs lie
// ahead; the first division's 17th and 18th take their entries when its season ends.
TEST_F(ArgentinaRules, WithoutASecondDivisionSeasonItsBestKnownClimb)
{
    both_divisions();
    second->set_start_day(ACTUAL_COMP::switched_off);
    ASSERT_FALSE(second->is_active(true));
    rank_by_list(*premier, first_clubs);
    finish_table(*league_of(*premier, 0), first_clubs, 19);
    premier->on_stage_finished(premier->get_stage(0));
    auto *ladder = dynamic_cast<CUP_STAGE *>(premier->get_cup_stage(2));
    ASSERT_NE(ladder, nullptr);
    std::vector<TEAM *> entries = entries_of(*ladder);
    ASSERT_EQ(entries.size(), 6u);
    EXPECT_EQ(entries[3], nullptr);
    EXPECT_EQ(entries[5], nullptr);
    for (const size_t i : {0u, 1u, 2u, 4u}) {
        ASSERT_NE(entries[i], nullptr) << i;
        EXPECT_EQ(entries[i]->get_division(), second) << i;
    }
    finish_table(*league_of(*premier, 1), first_clubs, 19);
    premier->get_average_points()->apply_fates(*premier, *premier->get_stage(1));
    premier->on_stage_finished(premier->get_stage(1));
    entries = entries_of(*ladder);
    EXPECT_EQ(entries[3], first_clubs[16]);
    EXPECT_EQ(entries[5], first_clubs[17]);
    EXPECT_EQ(premier->get_stage_list_count(), 3);
}
