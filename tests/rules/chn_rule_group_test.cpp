/*
 * Checks China's competition rules by building settings, competitions and stages from the rule
 * classes and comparing them with literal expected values. The fixture gives each test a fresh
 * nation and rule group manager, and the helpers flatten rounds and dates into integer rows so
 * that a whole schedule is compared at once. Some tests read settings straight from a competition
 * and need no clubs; others add clubs first, let the stage draw its entrants and play the stage
 * out by writing its tables. A season year goes onto a competition before its dates are read,
 * because the expected dates belong to that year.
 */
#include "calendar_dates.h"
#include "competitions/comp_manager.h"
#include "competitions/comp_records.h"
#include "competitions/comp_stats.h"
#include "competitions/cup_round.h"
#include "competitions/cup_settings.h"
#include "competitions/cup_stage.h"
#include "competitions/discipline_rules.h"
#include "competitions/fixture_rules.h"
#include "competitions/group_stage.h"
#include "competitions/league_settings.h"
#include "competitions/league_stage.h"
#include "competitions/league_team.h"
#include "competitions/reserve_league_info.h"
#include "competitions/rule_group.h"
#include "competitions/rule_group_manager.h"
#include "competitions/rule_group_settings.h"
#include "competitions/squad_selection_rules.h"
#include "competitions/stage.h"
#include "competitions/stage_fate_action.h"
#include "database/clubs/division_min_counts.h"
#include "nation_rules_world.h"
#include "report_capture.h"
#include "rules/chn_cups.h"
#include "rules/chn_leagues.h"
#include "rules/chn_rule_group.h"
#include "stage_checks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

class ChinaRules : public NATION_RULES_WORLD
{
protected:
    // Runs before each test on a new fixture object, so nothing a test changes in the manager
    // carries over to the next one.
    void SetUp() override
    {
        // Several of these numbers return as expected ids further down: 7, 17, 18 and 20 as stage
        // names of the cup rounds, and 73 in the last row of the position descriptions.
        china = set_up_nation(chn_ids::nation, "CHN", {7, 17, 18, 20, 73, 76, 77, 78, 79, 80, 81, 82, 83});
        groups.emplace();
        // The fixture keeps no pointer to this object and has no delete for it; from here on it is
        // reached through the manager.
        groups->set_comp_manager(new COMP_MANAGER);
    }

    void TearDown() override
    {
        // The manager has to go before the base class takes its world down. As a plain member it
        // would be destroyed after TearDown had returned, so the optional is what lets it be ended
        // at this point.
        groups.reset();
        NATION_RULES_WORLD::TearDown();
    }

    // Null until SetUp has run; the tests pass it to each rule group they build.
    NATION *china = nullptr;
    std::optional<RULE_GROUP_MANAGER> groups;
};

// Each round: its name, teams, ties, new entrants, legs, days between legs, first- and
// second-leg rules, draw day, match day and time, venue and the three prizes.
std::vector<std::vector<int64_t>> rounds_of(const CUP_SETTINGS &settings)
{
    std::vector<std::vector<int64_t>> rounds;
    for (int32_t r = 0; r < settings.get_rounds().get_count(); ++r) {
        const CUP_ROUND *round = settings.get_round(r);
        // A round without a stage name gives -1. In a one-leg round the days between legs and the
        // second-leg rules are written as 0 whatever the round holds, so a difference in those two
        // fields shows up for two-leg rounds and nowhere else.
        rounds.push_back({round->stage_name ? round->stage_name->get_unique_id() : -1, round->team_count,
                          round->tie_count, round->new_entrants, round->legs,
                          round->legs == 2 ? round->days_between_legs : 0, round->first_match_rules,
                          round->legs == 2 ? round->second_match_rules : 0,
                          QV_SHORT_DATE(round->draw_date).get_value(),
                          QV_SHORT_DATE(round->match_date).get_value(), round->match_date.get_time_code(),
                          round->venue_code, round->winner_prize, round->loser_prize, round->both_prize});
    }
    return rounds;
}

// Takes the month counted from 1, so value(12, 3, 2003) is 12 March. The result is wide enough to
// stand in a row of rounds_of beside the prizes and codes.
int64_t value(int32_t d, int32_t m, uint16_t y)
{
    return day(d, m, y).get_value();
}

} // namespace

// Works through one bound group from start to end, so the steps depend on each other: the rule
// table is registered, the group is bound, and then the fixture and discipline rules are created
// before they are read. The transfer rules and division counts at the end are built apart from the
// group.
TEST_F(ChinaRules, BindingGivesChinasSettingsRuleSetsAndTransferRules)
{
    hold_plain({chn_ids::first_a, chn_ids::first_b});
    DYNLIB::register_table(chn_rule_table);
    RULE_GROUP group(rule_group_kinds::nation, china, europe);
    // A fatal check, because the group's settings are read right after it and the rest of the
    // group's checks go through them.
    ASSERT_TRUE(group.bind_entry_points());
    RULE_GROUP_SETTINGS *settings = group.get_settings();
    ASSERT_NE(settings, nullptr);
    // The comparison is by day of the year, so the year matters just for its length: in a leap
    // year 27 December would have a number one higher than in 2001.
    EXPECT_EQ(settings->season_start_day, day(27, 12, 2001).get_day_of_year());
    ASSERT_EQ(settings->get_league_level_count(), 2);
    // Levels count from 0, so level 0 is the upper division and level 1 the one below it.
    EXPECT_EQ(settings->get_league_comp(0), comp(chn_ids::first_a));
    EXPECT_EQ(settings->get_league_comp(1), comp(chn_ids::first_b));
    EXPECT_EQ(std::vector<int>({settings->first_depth, settings->default_depth, settings->depth}),
              (std::vector<int>{1, 1, 1}));
    EXPECT_EQ(std::vector<int>(
                  {settings->weekday_kick_off, settings->saturday_kick_off, settings->sunday_kick_off}),
              (std::vector<int>{1930, 1900, -1}));

    // Both levels' reserve sides under the set without foreign players, on Sundays from 30
    // July to 24 June; the second level's youth sides on the league's Saturdays.
    EXPECT_EQ(settings->get_reserve_leagues().flags, 1);
    const auto &reserves = settings->get_reserve_leagues().definitions;
    ASSERT_EQ(reserves.get_count(), 2);
    // The last four numbers are the start and end dates as day and month, with months counted from
    // 0: 30, 6 and 24, 5 are 30 July and 24 June. In the second definition below, 12, 2 and 2, 11
    // are 12 March and 2 December.
    EXPECT_EQ(reserve_row(*reserves.get(0)), (std::vector<int>{0, 30, 30, 1, 1200, 30, 6, 24, 5}));
    EXPECT_EQ(std::vector<int>({reserves.get(0)->first_level, reserves.get(0)->last_level,
                                reserves.get(0)->fixture_rules_index}),
              (std::vector<int>{0, 1, 1}));
    EXPECT_EQ(reserve_row(*reserves.get(1)), (std::vector<int>{0, 38, 20, 7, 1200, 12, 2, 2, 11}));
    // The index picks one of the two rule sets created below: the reserve sides use set 1, without
    // foreign players, and the youth sides use set 0.
    EXPECT_EQ(std::vector<int>({reserves.get(1)->first_level, reserves.get(1)->fixture_rules_index}),
              (std::vector<int>{1, 0}));

    // Set 0: at most three foreign players and at least two under 21; set 1: no foreign
    // player. Both register their squads.
    group.create_fixture_rules();
    ASSERT_EQ(settings->get_fixture_rules_count(), 2);
    // Each row is kind, limit and direction. The same kind, 2, appears in both sets, with a limit
    // of 3 in the first and 0 in the second.
    const std::vector<std::vector<int>> sets[] = {
        {{2, 3, SQUAD_SELECTION_RULE::at_most}, {16, 2, SQUAD_SELECTION_RULE::at_least}},
        {{2, 0, SQUAD_SELECTION_RULE::at_most}}};
    for (int32_t s = 0; s < 2; ++s) {
        const FIXTURE_RULES *rules = settings->get_fixture_rules(s);
        ASSERT_NE(rules, nullptr) << s;
        EXPECT_TRUE(rules->uses_squad_numbers()) << s;
        const SQUAD_SELECTION_RULES *list = rules->get_rule_list();
        ASSERT_NE(list, nullptr) << s;
        // The whole list is gathered before comparing, so an extra rule, a missing one or a
        // changed order fails the test as well as a wrong limit.
        std::vector<std::vector<int>> found;
        for (int32_t r = 0; r < list->get_count(); ++r)
            found.push_back(
                {list->get_rule(r)->kind, list->get_rule(r)->limit, list->get_rule(r)->direction});
        EXPECT_EQ(found, sets[s]) << s;
    }

    // A ban of one match at every third booking under set 0, at every second under set 1.
    group.create_discipline_rules();
    ASSERT_EQ(settings->get_discipline_rules_count(), 2);
    // The columns follow the getters in the check below. The two sets differ in three of them: the
    // scheme (2 against 6), the scope kind (2 against 1) and the second value of the second pair
    // (2 against 1).
    const std::vector<int> discipline_sets[] = {{0, 2, 1, 0, 0, 2, 0, 2}, {0, 6, 1, 0, 0, 1, 0, 1}};
    for (int32_t s = 0; s < 2; ++s) {
        const DISCIPLINE_RULES *discipline = settings->get_discipline_rules(s);
        ASSERT_NE(discipline, nullptr) << s;
        EXPECT_EQ(
            std::vector<int>({discipline->get_booking_kind(), discipline->get_scheme(),
                              discipline->get_first_dismissal_option(), discipline->get_dismissal_option(),
                              discipline->get_ban_period_kind(), discipline->get_scope_kind(),
                              discipline->get_second_pair_first(), discipline->get_second_pair_second()}),
            discipline_sets[s])
            << s;
        // Fatal, since the next line reads element 0 and needs it to exist.
        ASSERT_EQ(discipline->get_ban_lengths().get_count(), 1) << s;
        EXPECT_EQ(discipline->get_ban_lengths().get(0), 1) << s;
    }

    // Windows from the Tuesday nearest 10 January to the Wednesday nearest 8 February and
    // from Friday 28 July to 31 August, the close season from the Monday nearest 3
    // December to Saturday 11 March; one foreign limit and the option byte 0.
    CHN_TRANSFER_RULES template_season;
    // The windows hang on the year. In 2000, 10 January is a Monday, so the nearest Tuesday is the
    // 11th; 8 February is a Tuesday, giving Wednesday the 9th; 3 December is a Sunday, giving
    // Monday the 4th.
    template_season.setup_for_year(2000);
    ASSERT_EQ(template_season.get_window_count(), 3);
    // The close season runs over the new year, yet both its ends are written in 2000, so in the
    // third entry the end date comes before the start date.
    const struct
    {
        uint8_t kind;
        QV_SHORT_DATE from, to;
    } windows[] = {{window_kinds::general, day(11, 1, 2000), day(9, 2, 2000)},
                   {window_kinds::general, day(28, 7, 2000), day(31, 8, 2000)},
                   {window_kinds::close_season, day(4, 12, 2000), day(11, 3, 2000)}};
    for (int32_t w = 0; w < 3; ++w) {
        const TRANSFER_WINDOW *window = template_season.get_window(w);
        ASSERT_NE(window, nullptr) << w;
        EXPECT_EQ(window->window_kind, windows[w].kind) << w;
        // The season object converts the expected dates itself, so the table can hold calendar
        // dates and the test does not depend on how days are numbered. The month goes in as
        // get_month gives it, counted from 0.
        EXPECT_EQ(std::vector<int>({window->start_day, window->end_day}),
                  (std::vector<int>{template_season.date_to_day(0, windows[w].from.get_day_of_month(),
                                                                windows[w].from.get_month(), 2000),
                                    template_season.date_to_day(0, windows[w].to.get_day_of_month(),
                                                                windows[w].to.get_month(), 2000)}))
            << w;
    }
    EXPECT_EQ(template_season.get_transfer_limit_count(), 1);
    EXPECT_EQ(template_season.get_default_flag(), 0);

    DIVISION_MIN_COUNTS counts;
    counts.count_division_teams(*database);
    // The rule works on the counts object, so the team counts are taken first and the entries read
    // last, by the competition's index.
    chn_get_minimum_division_teams(1, &counts);
    for (const auto &[id, clubs] : {std::pair<int32_t, int>{chn_ids::first_a, 15}, {chn_ids::first_b, 14}}) {
        const DIVISION_MIN_COUNT &entry = counts.by_comp.get(comp(id)->get_index());
        // Minimum and maximum are equal, which fixes the divisions at exactly 15 and 14 clubs, the
        // sizes the league settings give too.
        EXPECT_EQ(std::vector<int>({entry.minimum, entry.maximum}), (std::vector<int>{clubs, clubs})) << id;
    }
}

// Two levels, the cup from 10 February and the super cup from 30 January, at any depth.
TEST_F(ChinaRules, FourCompetitionsAndWhenTheyStart)
{
    RULE_GROUP group(rule_group_kinds::nation, china, europe);
    chn_setup_comps(&group, 0);
    std::vector<std::vector<int32_t>> found;
    for (int32_t i = 0; i < group.get_comps().get_count(); ++i) {
        ACTUAL_COMP *made = group.get_comps().get(i);
        // Set before the start date is asked for, since the date is worked out for a season.
        made->set_season_year_value(2003);
        const QV_SHORT_DATE start = made->get_start_marker_date();
        // A competition without a start day is recorded as day 0 and month -1. Month 0 could not
        // serve for that, because months count from 0 and the super cup's 30 January gives 30, 0.
        found.push_back({made->get_unique_id(), made->get_type_code(), made->get_league_level(),
                         made->get_stage_count(), made->get_start_day() > 0 ? start.get_day_of_month() : 0,
                         made->get_start_day() > 0 ? start.get_month() : -1, made->get_min_rest_days()});
        delete made;
    }
    // The loop has deleted the competitions, so the list is emptied before the group goes out of
    // scope; otherwise it would still hold pointers to freed objects.
    group.get_comps().clear(false, true);
    EXPECT_EQ(found, (std::vector<std::vector<int32_t>>{{130931, 0, 0, 1, 0, -1, 3},
                                                        {131126, 1, 1, 1, 0, -1, 3},
                                                        {135941, 2, 0, 2, 10, 1, 3},
                                                        {135942, 5, -1, 1, 30, 0, 3}}));
}

// Both levels meet twice from March to December, head-to-head first among level clubs;
// two change places between them and two go down from the second. In a world finals year
// neither plays from late April to early July.
TEST_F(ChinaRules, LevelsOfFifteenAndFourteenBreakInAFinalsYear)
{
    // The second level's relegation fate names this competition, so it has to be there when the
    // settings are made.
    hold_plain({chn_ids::third_level});
    CHN_FIRST_A *first = make<CHN_FIRST_A>(2003);
    CHN_FIRST_B *second = make<CHN_FIRST_B>(2003);
    RULE_GROUP group(rule_group_kinds::nation, china, europe);
    first->set_rule_group(&group);
    second->set_rule_group(&group);
    // The first level's two relegation places match the second level's two promotion places, so an
    // exchange leaves the first level at 15 clubs. The first level has no promotion fate, as
    // nothing stands above it.
    const struct
    {
        ACTUAL_COMP *league;
        int16_t teams;
        uint16_t flags;
        uint8_t promotion;
        std::vector<std::pair<uint8_t, int32_t>> fates;
    } cases[] = {
        {first, 15, 1, 0, {{fate_action_types::relegation, chn_ids::first_b}}},
        {second,
         14,
         3,
         2,
         {{fate_action_types::promotion, chn_ids::first_a},
          {fate_action_types::relegation, chn_ids::third_level}}},
    };
    // 2002 and 2006 leave 2 when divided by 4 and count as finals years; 2003 leaves 3 and does
    // not, so both branches of the summer check are run.
    for (const uint16_t year : {2002, 2003, 2006}) {
        // The year is set on the group as well as on each league below, before the settings are
        // created, so the two agree.
        group.set_season_year(year);
        for (const auto &c : cases) {
            const std::string where = std::to_string(c.league->get_unique_id()) + " " + std::to_string(year);
            c.league->set_season_year_value(year);
            // Starts at a value no league size can have, so the check on the count fails if the
            // call does not write it.
            int16_t count = -1;
            auto settings = settings_of<LEAGUE_SETTINGS>(*c.league, 0, count);
            ASSERT_NE(settings, nullptr) << where;
            EXPECT_EQ(count, c.teams) << where;
            std::vector<int> rules;
            // Read in list order because the order is the rule: an earlier entry decides before a
            // later one is looked at.
            for (int32_t i = 0; i < settings->get_tie_rules().get_count(); ++i)
                rules.push_back(settings->get_tie_rules().get(i));
            EXPECT_EQ(rules, (std::vector<int>{3, 0, 1})) << where;
            EXPECT_EQ(
                std::vector<int>({settings->flags, settings->promotion_places, settings->relegation_places,
                                  settings->fixture_kind, settings->substitution_rule, settings->meetings}),
                (std::vector<int>{c.flags, c.promotion, 2, 2, 0, 2}))
                << where;
            EXPECT_EQ(fates_of(*settings), c.fates) << where;
            // With 15 clubs one sits out each round, so a single pass takes 15 rounds and two
            // meetings take 30. With 14 clubs a pass takes 13 rounds, and two take 26.
            const std::vector<QV_SHORT_DATE> dates = match_days_of(*settings);
            // Thirty rounds for fifteen (a club out each round), twenty-six for fourteen.
            ASSERT_EQ(dates.size(), static_cast<size_t>(c.teams == 15 ? 30 : 26)) << where;
            EXPECT_EQ(dates.front().get_year(), year) << where;
            EXPECT_GE(dates.front().get_value(), day(8, 3, year).get_value()) << where;
            EXPECT_LE(dates.back().get_value(), day(7, 12, year).get_value()) << where;
            const bool finals = year % 4 == 2;
            // Counts match days from 26 April to 28 June, both bounds being strict. An ordinary
            // year must have at least one there, which shows that the break depends on the year
            // and is not simply part of the calendar.
            int32_t in_summer = 0;
            for (const QV_SHORT_DATE &date : dates)
                if (date.get_value() > day(25, 4, year).get_value() &&
                    date.get_value() < day(29, 6, year).get_value())
                    ++in_summer;
            if (finals)
                EXPECT_EQ(in_summer, 0) << where;
            else
                EXPECT_GT(in_summer, 0) << where;
            // A league has one stage, number 0, so asking for stage 1 must give nothing.
            EXPECT_EQ(c.league->create_stage_settings(1, count), nullptr) << where;
        }
    }
    // The group is a local and ends with this test, while the leagues are not deleted here, so
    // they are detached first and keep no pointer to a destroyed group.
    first->set_rule_group(nullptr);
    second->set_rule_group(nullptr);
}

namespace {

// The table stands in the order given and is over.
void finish_table(LEAGUE_STAGE &table, const std::vector<TEAM *> &order)
{
    for (size_t i = 0; i < order.size(); ++i) {
        LEAGUE_TEAM *row = table.find_table_row(order[i]);
        // A failed fatal check leaves this helper but not the test that called it.
        ASSERT_NE(row, nullptr) << i;
        row->overall.played = static_cast<int8_t>(order.size() - 1);
        row->overall.results = row->overall.played;
        row->overall.won = static_cast<int8_t>(order.size() - i);
        // For a group of four the points are 12, 9, 6 and 3. No two rows are level, so the order
        // given stands without a tie rule being needed.
        row->overall.points = static_cast<int16_t>(3 * (order.size() - i));
    }
    // Marked after the rows are written, so that the state asked for next reflects the new
    // figures. State 2 is the value these tests take for a finished stage.
    table.set_table_changed(1);
    ASSERT_EQ(table.get_state(false), 2);
}

} // namespace

// The cup takes the first level's 15, the second's 14 and three of the third, first teams
// only, and fills up to 32 with the fourth level's best-known first teams of China; eight
// groups of four meeting once in late February and early March send two each on.
TEST_F(ChinaRules, CupOfThirtyTwoInEightGroups)
{
    auto *first = make<CHN_FIRST_A>(2003);
    auto *second = make<CHN_FIRST_B>(2003);
    hold_plain({chn_ids::third_level, chn_ids::fourth_level});
    const std::vector<TEAM *> first_clubs = add_clubs(first, 15, 3000);
    // Twelve clubs are two short of the second level's 14, and the third level gets two instead of
    // three. That makes 15 + 12 + 2 = 29 and leaves three places to fill.
    const std::vector<TEAM *> second_clubs = add_clubs(second, 12, 2000);
    const std::vector<TEAM *> third_clubs = add_clubs(comp(chn_ids::third_level), 2, 1500);
    // The clubs come in rising order of reputation, which is why the last three of the list are
    // the ones expected to enter.
    std::vector<TEAM *> fourth_clubs = add_clubs(comp(chn_ids::fourth_level), 6, 100);
    // A better-known club of another nation at the fourth level never enters.
    auto *elsewhere = new NATION;
    // The id must differ from China's for the club to count as foreign. With a reputation of 5000
    // it would be first in line for a free place if nation were ignored.
    elsewhere->set_unique_id(chn_ids::nation + 1);
    database->get_table(table_ids::nations)->add_record(elsewhere);
    TEAM *foreign = add_club(comp(chn_ids::fourth_level), 5000);
    foreign->get_club()->set_nation(elsewhere);

    auto *cup = make<CHN_CUP>(2003);
    // The clubs have to be in place by now, as this call picks the entrants from them.
    cup->create_first_stages(true);
    ASSERT_EQ(cup->get_stage_list_count(), 1);
    auto *stage = dynamic_cast<GROUP_STAGE *>(cup->get_stage(0));
    ASSERT_NE(stage, nullptr);
    ARRAY<TEAM *, int16_t> listed;
    for (int32_t i = 0; i < stage->get_team_count(); ++i)
        if (const GROUP_TEAM *entry = stage->get_team_entry(i))
            listed.add(entry->team);
    const std::vector<TEAM *> drawn = teams_of(*stage);
    ASSERT_EQ(drawn.size(), 32u);
    // Two places left by the second level and one by the third: the fourth level's three
    // best-known.
    std::set<TEAM *> expected(first_clubs.begin(), first_clubs.end());
    expected.insert(second_clubs.begin(), second_clubs.end());
    expected.insert(third_clubs.begin(), third_clubs.end());
    expected.insert(fourth_clubs.end() - 3, fourth_clubs.end());
    // Sets are compared because the draw may put the clubs in any order. Together with the size of
    // 32 checked above this also rules out a club drawn twice, which would leave the set one
    // short.
    EXPECT_EQ(std::set<TEAM *>(drawn.begin(), drawn.end()), expected);
    for (TEAM *team : drawn)
        EXPECT_NE(cup->get_comp_stats()->get_team_stats(team, false), nullptr);

    ASSERT_EQ(stage->get_group_count(), 8);
    for (int32_t g = 0; g < 8; ++g) {
        LEAGUE_STAGE *group = stage->get_group(g);
        EXPECT_EQ(teams_of(*group).size(), 4u) << g;
        auto *settings = dynamic_cast<LEAGUE_SETTINGS *>(group->get_settings());
        ASSERT_NE(settings, nullptr);
        // The two promotion places are how a group sends its top two on. Four teams meeting once
        // need three rounds, hence the three match days below.
        EXPECT_EQ(std::vector<int>({settings->meetings, settings->promotion_places, settings->flags,
                                    settings->fixture_kind, settings->substitution_rule}),
                  (std::vector<int>{1, 2, 4, 3, 0}));
        const std::vector<QV_SHORT_DATE> days = match_days_of(*settings);
        ASSERT_EQ(days.size(), 3u);
        const QV_SHORT_DATE expected_days[] = {day(25, 2, 2003), day(1, 3, 2003), day(4, 3, 2003)};
        for (size_t d = 0; d < 3; ++d)
            EXPECT_EQ(days[d].get_value(), expected_days[d].get_value()) << g << " " << d;
    }

    // Each table is finished in the order teams_of already gives, so the first two teams read from
    // a group later on are its qualifiers.
    for (int32_t g = 0; g < 8; ++g)
        finish_table(*stage->get_group(g), teams_of(*stage->get_group(g)));
    // The stage as a whole is over once its groups are, and that is the condition under which the
    // cup is told about it.
    ASSERT_EQ(stage->get_state(false), 2);
    cup->on_stage_finished(stage);
    ASSERT_EQ(cup->get_stage_list_count(), 2);
    // A repeated report of the same finished stage must not create a second knock-out, so the
    // count stays at 2.
    cup->on_stage_finished(stage);
    EXPECT_EQ(cup->get_stage_list_count(), 2);
    auto *knock_out = dynamic_cast<CUP_STAGE *>(cup->get_stage(1));
    ASSERT_NE(knock_out, nullptr);
    std::set<TEAM *> qualified;
    for (int32_t g = 0; g < 8; ++g) {
        const std::vector<TEAM *> order = teams_of(*stage->get_group(g));
        qualified.insert(order.begin(), order.begin() + 2);
    }
    // Eight groups with two qualifiers each make 16 entries; the size check catches a team entered
    // twice, which the set comparison would hide.
    const std::vector<TEAM *> entries = entries_of(*knock_out);
    EXPECT_EQ(std::set<TEAM *>(entries.begin(), entries.end()), qualified);
    EXPECT_EQ(entries.size(), 16u);
}

// The knock-out: one match a tie to the quarter-finals, golden-goal extra time (which
// brings extra time's own bit) and penalties if level, then semi-finals and final over two
// legs a week apart, settled on aggregate with away goals and penalties; a first leg is a
// match of 90 minutes. The final at the national ground, with its prize money.
TEST_F(ChinaRules, KnockOutAndSuperCupRounds)
{
    // The settings need a season year but no clubs, so a cup on the stack is enough.
    CHN_CUP cup;
    cup.set_season_year_value(2003);
    int16_t count = -1;
    auto settings = settings_of<CUP_SETTINGS>(cup, 1, count);
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(count, 16);
    // Teams halve from 16 to 2, and new entrants appear in the first row alone. One-leg ties carry
    // their deciding rules, 35, on the single match; two-leg ties carry 0 on the first leg and 14
    // on the second. Each later draw comes three days after the previous round's last match: 7 May
    // leads to 10 May, 4 October to 7 October, and the semi-final second leg on 26 October to 29
    // October.
    EXPECT_EQ(
        rounds_of(*settings),
        (std::vector<std::vector<int64_t>>{
            {7, 16, 8, 16, 1, 0, 35, 0, value(12, 3, 2003), value(7, 5, 2003), 2000, 1, 0, 0, 0},
            {17, 8, 4, 0, 1, 0, 35, 0, value(10, 5, 2003), value(4, 10, 2003), 2000, 1, 0, 0, 0},
            {18, 4, 2, 0, 2, 7, 0, 14, value(7, 10, 2003), value(19, 10, 2003), 2000, 1, 0, 40100, 0},
            {20, 2, 1, 0, 2, 7, 0, 14, value(29, 10, 2003), value(16, 11, 2003), 2000, 2, 96250, 64160, 0}}));
    for (int32_t r = 0; r < 4; ++r) {
        const CUP_ROUND *round = settings->get_round(r);
        // The loser's place code is 4 - r, falling from 4 in the first round to 1 for the beaten
        // finalist, while the winner's stays 0.
        EXPECT_EQ(
            std::vector<int>({round->draw_flags, round->fixture_kind, round->substitution_rule,
                              round->second_leg_kick_off, round->get_place_codes(cup_sides::winner).current,
                              round->get_place_codes(cup_sides::loser).current}),
            (std::vector<int>{0x10, r == 0 ? 3 : 5, 0, r >= 2 ? 2000 : 1930, 0, 4 - r}))
            << r;
    }
    EXPECT_EQ(cup.create_stage_settings(2, count), nullptr);

    // The super cup's two legs four days apart from the Tuesday nearest 29 March.
    CHN_SUPER_CUP super_cup;
    super_cup.set_season_year_value(2003);
    // Reset so that the 16 left by the cup cannot be mistaken for a value written by the next
    // call.
    count = -1;
    settings = settings_of<CUP_SETTINGS>(super_cup, 0, count);
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(count, 2);
    // The second leg follows four days after the first, on Saturday 29 March.
    EXPECT_EQ(rounds_of(*settings),
              (std::vector<std::vector<int64_t>>{
                  {20, 2, 1, 2, 2, 4, 0, 14, value(26, 1, 2003), value(25, 3, 2003), 2000, 2, 0, 0, 0}}));

    // Round descriptions of the cup.
    const std::vector<std::vector<int>> rows = {{1, 20, 0}, {1, 20, 1}, {2, 18, 1},
                                                {4, 17, 1}, {8, 7, 1},  {16, 73, 9}};
    int16_t described = 0;
    // With no description to fill, the call just reports how many there are; the loop then asks
    // for each one without the count.
    ASSERT_TRUE(cup.get_position_description(0, nullptr, &described));
    ASSERT_EQ(described, 6);
    for (uint8_t p = 0; p < 6; ++p) {
        STAGE_POSITION_DESCRIPTION description;
        ASSERT_TRUE(cup.get_position_description(p, &description, nullptr));
        EXPECT_EQ(std::vector<int>({description.count, description.id, description.code}), rows[p]) << p;
    }
    STAGE_POSITION_DESCRIPTION past;
    // Six descriptions are numbered 0 to 5, so 6 is the first number past the end and must be
    // refused.
    EXPECT_FALSE(cup.get_position_description(6, &past, nullptr));
}

// The cup's winner against the champion, or the league's runner-up for a double winner;
// without two clubs the super cup is not played.
TEST_F(ChinaRules, SuperCupOfTheCupWinnerAndTheChampion)
{
    auto *first = make<CHN_FIRST_A>(2003);
    hold_plain({chn_ids::cup});
    const std::vector<TEAM *> clubs = add_clubs(first, 3, 1000);
    TEAM *a = clubs[0], *b = clubs[1], *c = clubs[2];
    // Each row holds the cup's first two, the league's first two and the expected entrants. In the
    // second row a wins both, so c comes in as league runner-up, not b, the beaten cup finalist.
    // In the third there is no cup winner and the expected list is empty, although the league has
    // its first two.
    check_super_cup_entries<CHN_SUPER_CUP>(chn_ids::cup, chn_ids::first_a, 2003,
                                           {
                                               {{a, b}, {c, b}, {a, c}},
                                               {{a, b}, {a, c}, {a, c}},
                                               {{nullptr, nullptr}, {b, c}, {}},
                                           });
}
