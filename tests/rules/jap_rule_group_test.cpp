#include "calendar_dates.h"
#include "competitions/comp_manager.h"
#include "competitions/comp_records.h"
#include "competitions/cup_round.h"
#include "competitions/cup_settings.h"
#include "competitions/cup_stage.h"
#include "competitions/discipline_rules.h"
#include "competitions/fixture_rules.h"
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
#include "foundation/byte_stream.h"
#include "nation_rules_world.h"
#include "report_capture.h"
#include "rules/jap_cups.h"
#include "rules/jap_leagues.h"
#include "rules/jap_rule_group.h"
#include "stage_checks.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

class JapanRules : public NATION_RULES_WORLD
{
protected:
    void SetUp() override
    {
        japan = set_up_nation(jap_ids::nation, "JPN", {6, 7, 8, 9, 17, 18, 20, 21, 97, 98});
        groups.emplace();
        groups->set_comp_manager(new COMP_MANAGER);
    }

    void TearDown() override
    {
        groups.reset();
        NATION_RULES_WORLD::TearDown();
    }

    NATION *japan = nullptr;
    std::optional<RULE_GROUP_MANAGER> groups;
};

// Each round: its name, teams, ties, new entrants, legs, days between legs, first- and
// second-leg rules, draw day, match day and time, venue, fixture kind and the three prizes.
std::vector<std::vector<int64_t>> rounds_of(const CUP_SETTINGS &settings)
{
    std::vector<std::vector<int64_t>> rounds;
    for (int32_t r = 0; r < settings.get_rounds().get_count(); ++r) {
        const CUP_ROUND *round = settings.get_round(r);
        rounds.push_back(
            {round->stage_name ? round->stage_name->get_unique_id() : -1, round->team_count, round->tie_count,
             round->new_entrants, round->legs, round->legs == 2 ? round->days_between_legs : 0,
             round->first_match_rules, round->legs == 2 ? round->second_match_rules : 0,
             QV_SHORT_DATE(round->draw_date).get_value(), QV_SHORT_DATE(round->match_date).get_value(),
             round->match_date.get_time_code(), round->venue_code, round->fixture_kind, round->winner_prize,
             round->loser_prize, round->both_prize});
    }
    return rounds;
}

int64_t value(int32_t d, int32_t m, uint16_t y)
{
    return day(d, m, y).get_value();
}

// The table stands in the order given and is over.
void finish_table(LEAGUE_STAGE &table, const std::vector<TEAM *> &order)
{
    for (size_t i = 0; i < order.size(); ++i) {
        LEAGUE_TEAM *row = table.find_table_row(order[i]);
        ASSERT_NE(row, nullptr) << i;
        row->overall.played = static_cast<int8_t>(order.size() - 1);
        row->overall.results = row->overall.played;
        row->overall.won = static_cast<int8_t>(order.size() - i);
        row->overall.points = static_cast<int16_t>(3 * (order.size() - i));
    }
    table.set_table_changed(1);
    ASSERT_EQ(table.get_state(false), 2);
}

std::vector<int> discipline_row(const DISCIPLINE_RULES &rules)
{
    return {rules.get_booking_kind(),           rules.get_scheme(),
            rules.get_first_dismissal_option(), rules.get_dismissal_option(),
            rules.get_ban_period_kind(),        rules.get_scope_kind(),
            rules.get_second_pair_first(),      rules.get_second_pair_second()};
}

} // namespace

// The registry finds Japan's functions under "jpn_": a calendar season from 5 January,
// the two divisions, three reserve leagues, the one registration set and the two
// discipline sets, the windows and the division sizes.
TEST_F(JapanRules, BindingGivesJapansSettingsRuleSetsAndDivisionSizes)
{
    hold_plain({jap_ids::j1, jap_ids::j2, jap_ids::regional_pool});
    DYNLIB::register_table(jpn_rule_table);
    RULE_GROUP group(rule_group_kinds::nation, japan, europe);
    ASSERT_TRUE(group.bind_entry_points());
    RULE_GROUP_SETTINGS *settings = group.get_settings();
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->season_start_day, day(5, 1, 2001).get_day_of_year());
    ASSERT_EQ(settings->get_league_level_count(), 2);
    EXPECT_EQ(settings->get_league_comp(0), comp(jap_ids::j1));
    EXPECT_EQ(settings->get_league_comp(1), comp(jap_ids::j2));
    EXPECT_EQ(std::vector<int>({settings->first_depth, settings->default_depth, settings->depth}),
              (std::vector<int>{1, 1, 1}));
    EXPECT_EQ(std::vector<int>(
                  {settings->weekday_kick_off, settings->saturday_kick_off, settings->sunday_kick_off}),
              (std::vector<int>{2000, 1500, -1}));
    EXPECT_EQ(settings->get_reserve_leagues().flags, 33);
    const auto &reserves = settings->get_reserve_leagues().definitions;
    ASSERT_EQ(reserves.get_count(), 3);
    const std::vector<int> reserve_rows[] = {{0, 24, 13, 7, 1200, 23, 2, 15, 11},
                                             {0, 24, 13, 3, 1900, 23, 2, 15, 11},
                                             {3, 24, 13, 3, 1900, 8, 2, 15, 11}};
    // One level, then the levels 0 to 4.
    const std::vector<int> reserve_levels[] = {{1, 0, 0}, {2, 0, 4}, {2, 0, 4}};
    for (int32_t r = 0; r < 3; ++r) {
        const RESERVE_LEAGUE_INFO &info = *reserves.get(r);
        EXPECT_EQ(reserve_row(info), reserve_rows[r]) << r;
        EXPECT_EQ(std::vector<int>({info.kind, info.first_level, r == 0 ? 0 : info.last_level}),
                  reserve_levels[r])
            << r;
        EXPECT_EQ(info.fixture_rules_index, 0) << r;
    }

    // The one set registers its squads, at most three foreign players in a match squad.
    group.create_fixture_rules();
    ASSERT_EQ(settings->get_fixture_rules_count(), 1);
    const FIXTURE_RULES *rules = settings->get_fixture_rules(0);
    ASSERT_NE(rules, nullptr);
    EXPECT_TRUE(rules->uses_squad_numbers());
    ASSERT_NE(rules->get_rule_list(), nullptr);
    ASSERT_EQ(rules->get_rule_list()->get_count(), 1);
    const SQUAD_SELECTION_RULE *limit = rules->get_rule_list()->get_rule(0);
    EXPECT_EQ(std::vector<int>({limit->kind, limit->limit, limit->direction}),
              (std::vector<int>{4, 3, SQUAD_SELECTION_RULE::at_most}));

    // A one-match ban at every third booking under set 0, at every second under set 1;
    // a set of any other index is left as it was made.
    group.create_discipline_rules();
    ASSERT_EQ(settings->get_discipline_rules_count(), 2);
    const std::vector<int> sets[] = {{0, 2, 1, 0, 0, 3, 0, 0}, {0, 6, 1, 0, 0, 3, 0, 0}};
    for (int32_t s = 0; s < 2; ++s) {
        const DISCIPLINE_RULES *discipline = settings->get_discipline_rules(s);
        ASSERT_NE(discipline, nullptr) << s;
        EXPECT_EQ(discipline_row(*discipline), sets[s]) << s;
        ASSERT_EQ(discipline->get_ban_lengths().get_count(), 1) << s;
        EXPECT_EQ(discipline->get_ban_lengths().get(0), 1) << s;
    }
    DISCIPLINE_RULES untouched;
    DISCIPLINE_RULES third;
    jap_setup_discipline_rules(2, &third);
    EXPECT_EQ(discipline_row(third), discipline_row(untouched));

    // The close season over the turn of the year and two windows on their calendar days.
    JAP_TRANSFER_RULES template_season;
    template_season.setup_for_year(2000);
    ASSERT_EQ(template_season.get_window_count(), 3);
    EXPECT_EQ(template_season.get_transfer_limit_count(), 1);
    const TRANSFER_WINDOW *spring = template_season.get_window(1);
    ASSERT_NE(spring, nullptr);
    EXPECT_EQ(std::vector<int>({spring->window_kind, spring->start_day, spring->end_day}),
              (std::vector<int>{window_kinds::general, template_season.date_to_day(0, 22, 2, 2000),
                                template_season.date_to_day(0, 26, 5, 2000)}));

    // The J1 and J2 exactly, the regional pool at least.
    DIVISION_MIN_COUNTS counts;
    counts.count_division_teams(*database);
    jap_get_minimum_division_teams(1, &counts);
    const struct
    {
        int32_t id;
        int minimum, maximum;
    } sizes[] = {{jap_ids::j1, 16, 16}, {jap_ids::j2, 12, 12}, {jap_ids::regional_pool, 47, -1}};
    for (const auto &size : sizes) {
        const DIVISION_MIN_COUNT &entry = counts.by_comp.get(comp(size.id)->get_index());
        EXPECT_EQ(std::vector<int>({entry.minimum, entry.maximum}),
                  (std::vector<int>{size.minimum, size.maximum}))
            << size.id;
    }
}

// Five competitions in their order, the cups under discipline set 1, the cups starting their seasons on 24
// August and 24 March.
TEST_F(JapanRules, FiveCompetitionsInOrder)
{
    RULE_GROUP group(rule_group_kinds::nation, japan, europe);
    jap_setup_comps(&group, 0);
    std::vector<std::vector<int32_t>> found;
    for (int32_t i = 0; i < group.get_comps().get_count(); ++i) {
        ACTUAL_COMP *made = group.get_comps().get(i);
        made->set_season_year_value(2003);
        const QV_SHORT_DATE start = made->get_start_marker_date();
        found.push_back({made->get_unique_id(), made->get_type_code(), made->get_league_level(),
                         made->get_stage_count(), made->get_start_day() > 0 ? start.get_day_of_month() : 0,
                         made->get_start_day() > 0 ? start.get_month() : -1,
                         made->get_discipline_rules_index(), made->is_held_this_season()});
        delete made;
    }
    group.get_comps().clear(false, true);
    EXPECT_EQ(found, (std::vector<std::vector<int32_t>>{{102428, 0, 0, 4, 0, -1, 0, 1},
                                                        {115424, 1, 1, 1, 0, -1, 0, 1},
                                                        {102429, 2, 0, 1, 24, 7, 1, 1},
                                                        {102430, 3, 0, 1, 24, 2, 1, 1},
                                                        {107255, 5, -1, 1, 0, -1, 1, 1}}));
}

// Each half of sixteen meets once, its winner qualifying for the championship and its
// relegation action taking the clubs the season's table marks; the first half from late
// March to early August with its four midweek rounds, the second from mid-August to late
// November. The season's table plays nothing, relegates two and marks them in both halves.
TEST_F(JapanRules, J1HalvesAndTheSeasonsTable)
{
    hold_plain({jap_ids::j2});
    JAP_J1 *j1 = make<JAP_J1>(2003);
    const struct
    {
        int8_t stage;
        int32_t name;
        QV_SHORT_DATE first, last;
        std::vector<QV_SHORT_DATE> fixed;
    } halves[] = {
        {0,
         97,
         day(22, 3, 2003),
         day(3, 8, 2003),
         {day(2, 4, 2003), day(30, 4, 2003), day(14, 5, 2003), day(23, 7, 2003)}},
        {1,
         98,
         day(16, 8, 2003),
         day(30, 11, 2003),
         {day(5, 11, 2003), day(20, 11, 2003), day(23, 11, 2003)}},
    };
    for (const auto &half : halves) {
        int16_t count = -1;
        auto settings = settings_of<LEAGUE_SETTINGS>(*j1, half.stage, count);
        ASSERT_NE(settings, nullptr) << int(half.stage);
        EXPECT_EQ(count, 16);
        EXPECT_EQ(settings->get_stage_name()->get_unique_id(), half.name);
        std::vector<int> rules;
        for (int32_t i = 0; i < settings->get_tie_rules().get_count(); ++i)
            rules.push_back(settings->get_tie_rules().get(i));
        EXPECT_EQ(rules, (std::vector<int>{0, 1, 3}));
        EXPECT_EQ(std::vector<int>({settings->meetings, settings->flags, settings->promotion_places,
                                    settings->relegation_places, settings->linked_stage_index,
                                    settings->linked_stage_mode, settings->fixture_kind,
                                    settings->substitution_rule}),
                  (std::vector<int>{1, 4, 1, 0, 2, 2, 2, 1}));
        EXPECT_EQ(fates_of(*settings),
                  (std::vector<std::pair<uint8_t, int32_t>>{{fate_action_types::qualification, -1},
                                                            {fate_action_types::relegation, jap_ids::j2}}));
        const std::vector<QV_SHORT_DATE> dates = match_days_of(*settings);
        ASSERT_EQ(dates.size(), 15u) << int(half.stage);
        EXPECT_GE(dates.front().get_value(), half.first.get_value());
        EXPECT_LE(dates.back().get_value(), half.last.get_value());
        std::set<int32_t> days;
        for (const QV_SHORT_DATE &date : dates)
            days.insert(date.get_value());
        for (const QV_SHORT_DATE &fixed : half.fixed)
            EXPECT_TRUE(days.count(fixed.get_value())) << int(half.stage) << " " << fixed.get_day_of_month();
    }

    int16_t count = -1;
    auto table = settings_of<LEAGUE_SETTINGS>(*j1, JAP_J1::season_table, count);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(std::vector<int>({table->matches_per_team, table->fixtures_at_setup, table->relegation_places,
                                table->promotion_places, table->linked_stage_index, table->meetings}),
              (std::vector<int>{30, 0, 2, 0, 255, 1}));
    EXPECT_TRUE(table->get_match_dates().get_count() == 0);
    ASSERT_EQ(table->get_fate_actions().get_count(), 2);
    for (int32_t i = 0; i < 2; ++i) {
        const auto *mark =
            dynamic_cast<const LEAGUE_FATE_ACTION_SET_LEAGUE_FATE *>(table->get_fate_actions().get(i));
        ASSERT_NE(mark, nullptr) << i;
        EXPECT_EQ(std::vector<int>({mark->fate_code, mark->stage_index, mark->new_fate}),
                  (std::vector<int>{4, i, 4}))
            << i;
    }

    // The championship over two legs a week apart, drawn on the Monday after the second
    // half's last Sunday; the winner is marked champion in the first half, the loser safe.
    count = -1;
    auto championship = settings_of<CUP_SETTINGS>(*j1, JAP_J1::championship_stage, count);
    ASSERT_NE(championship, nullptr);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(rounds_of(*championship),
              (std::vector<std::vector<int64_t>>{{21, 2, 1, 2, 2, 7, 0, 39, value(24, 11, 2003),
                                                  value(29, 11, 2003), 1500, 1, 5, 50000, 15000, 0}}));
    EXPECT_EQ(j1->create_stage_settings(4, count), nullptr);

    // Merit money for the first three; sixteen round descriptions.
    EXPECT_EQ(
        std::vector<int>({j1->get_merit_money(0, 16), j1->get_merit_money(1, 16), j1->get_merit_money(2, 16),
                          j1->get_merit_money(3, 16), j1->get_merit_money(200, 16)}),
        (std::vector<int>{500000, 250000, 150000, 0, 0}));
    int16_t described = 0;
    ASSERT_TRUE(j1->get_position_description(0, nullptr, &described));
    EXPECT_EQ(described, 16);
    const std::vector<int> rows[] = {{1, 20, 0}, {1, 20, 1}, {1, -1, 9}, {1, -1, 9}};
    for (uint8_t p : {0, 1, 2, 15}) {
        STAGE_POSITION_DESCRIPTION description;
        ASSERT_TRUE(j1->get_position_description(p, &description, nullptr));
        EXPECT_EQ(std::vector<int>({description.count, description.id, description.code}),
                  rows[p < 3 ? p : 3])
            << int(p);
    }
    STAGE_POSITION_DESCRIPTION past;
    EXPECT_FALSE(j1->get_position_description(16, &past, nullptr));
}

// Once the second half is over the championship is added of the two halves' winners;
// one club first in both halves, or no club sent on, ends the season with the tables.
// The recorded champion is the championship's winner, or the club that won both halves.
TEST_F(JapanRules, ChampionshipOnlyWhenTheHalvesHaveTwoWinners)
{
    hold_plain({jap_ids::j2});
    const std::vector<TEAM *> clubs = add_clubs(make<JAP_J1>(2003), 16, 1000);
    std::vector<TEAM *> reversed(clubs.rbegin(), clubs.rend());
    const struct
    {
        const char *what;
        std::vector<TEAM *> first, second;
        int8_t stages;
    } cases[] = {
        {"two winners", clubs, reversed, 4},
        {"one club both", clubs, clubs, 3},
        // Tables that never settled their first place send nobody on.
        {"nobody sent on", {}, {}, 3},
    };
    for (const auto &entry : cases) {
        JAP_J1 league;
        league.set_season_year_value(2003);
        JAP_J1 *j1 = &league;
        j1->create_first_stages(true);
        ASSERT_EQ(j1->get_stage_list_count(), 3) << entry.what;
        auto *first = dynamic_cast<LEAGUE_STAGE *>(j1->get_stage(0));
        auto *second = dynamic_cast<LEAGUE_STAGE *>(j1->get_stage(1));
        ASSERT_TRUE(first && second) << entry.what;
        // The first half's end adds nothing.
        if (!entry.first.empty())
            finish_table(*first, entry.first);
        j1->on_stage_finished(first);
        EXPECT_EQ(j1->get_stage_list_count(), 3) << entry.what;
        if (!entry.second.empty())
            finish_table(*second, entry.second);
        if (entry.first.empty()) {
            ARRAY<TEAM *, int16_t> sent;
            for (LEAGUE_STAGE *half : {first, second})
                half->get_teams_for_next_stage(NEXT_STAGE_INFO(jap_ids::championship), sent, 255);
            ASSERT_EQ(sent.get_count(), 0);
        }
        j1->on_stage_finished(second);
        j1->on_stage_finished(second);
        EXPECT_EQ(j1->get_stage_count(), entry.stages) << entry.what;
        EXPECT_EQ(j1->get_stage_list_count(), entry.stages) << entry.what;
        TEAM *top[3] = {};
        if (entry.stages == 4) {
            auto *decider = dynamic_cast<CUP_STAGE *>(j1->get_stage(3));
            ASSERT_NE(decider, nullptr);
            EXPECT_EQ(entries_of(*decider), (std::vector<TEAM *>{entry.first.front(), entry.second.front()}));
            // Undecided, it names no champion.
            EXPECT_FALSE(j1->get_top_three(top[0], top[1], top[2]));
        } else if (!entry.first.empty()) {
            clear_captured_reports();
            EXPECT_TRUE(j1->get_top_three(top[0], top[1], top[2])) << entry.what;
            EXPECT_EQ(top[0], clubs.front());
            EXPECT_EQ(count_captured_reports("out of bounds"), 0);
        }
    }
}

// The J2 of twelve meets four times from March to November, sends two up and keeps no
// final rounds from television.
TEST_F(JapanRules, J2MeetsFourTimesAndSendsTwoUp)
{
    hold_plain({jap_ids::j1});
    JAP_J2 *j2 = make<JAP_J2>(2003);
    int16_t count = -1;
    auto settings = settings_of<LEAGUE_SETTINGS>(*j2, 0, count);
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(count, 12);
    EXPECT_EQ(std::vector<int>({settings->meetings, settings->flags, settings->promotion_places,
                                settings->relegation_places, settings->tv_final_dates_left_out}),
              (std::vector<int>{4, 3, 2, 0, 0}));
    EXPECT_EQ(fates_of(*settings),
              (std::vector<std::pair<uint8_t, int32_t>>{{fate_action_types::promotion, jap_ids::j1}}));
    const std::vector<QV_SHORT_DATE> dates = match_days_of(*settings);
    ASSERT_EQ(dates.size(), 44u);
    EXPECT_GE(dates.front().get_value(), day(8, 3, 2003).get_value());
    EXPECT_LE(dates.back().get_value(), day(29, 11, 2003).get_value());
    EXPECT_EQ(j2->create_stage_settings(1, count), nullptr);
}

// The cup's eighty: the J2, the pools, then the J1, whose sixteen wait for the third
// round; every round on its template's day, the quarter-finals drawn a day after the
// third round and so before their clubs are known; the semi-finals on 30 December and the
// final on 3 January themselves, at the national ground, before the season rolls on the
// 5th. The league cup's two-legged rounds take both legs from their templates.
TEST_F(JapanRules, CupsTakeTheirClubsAndTheirTemplatesDays)
{
    JAP_J1 *j1 = make<JAP_J1>(2003);
    JAP_J2 *j2 = make<JAP_J2>(2003);
    hold_plain(
        {jap_ids::regional_pool, jap_ids::university_pool, jap_ids::company_pool, jap_ids::youth_pool});
    const std::vector<TEAM *> top = add_clubs(j1, 16, 3000);
    const std::vector<TEAM *> second = add_clubs(j2, 12, 2000);
    add_clubs(comp(jap_ids::regional_pool), 50, 500);
    add_clubs(comp(jap_ids::university_pool), 3, 300);
    add_clubs(comp(jap_ids::company_pool), 3, 300);
    add_clubs(comp(jap_ids::youth_pool), 2, 300);

    JAP_CUP *cup = make<JAP_CUP>(2003);
    cup->create_first_stages(true);
    auto *stage = dynamic_cast<CUP_STAGE *>(cup->get_stage(0));
    ASSERT_NE(stage, nullptr);
    const std::vector<TEAM *> entrants = entries_of(*stage);
    ASSERT_EQ(entrants.size(), 80u);
    const std::set<TEAM *> j1_clubs(top.begin(), top.end());
    const std::set<TEAM *> last_sixteen(entrants.end() - 16, entrants.end());
    EXPECT_EQ(last_sixteen, j1_clubs);
    const std::set<TEAM *> first_twelve(entrants.begin(), entrants.begin() + 12);
    EXPECT_EQ(first_twelve, std::set<TEAM *>(second.begin(), second.end()));
    std::map<int32_t, int> by_source;
    for (size_t i = 12; i < 64; ++i)
        ++by_source[entrants[i]->get_division()->get_unique_id()];
    EXPECT_EQ(by_source, (std::map<int32_t, int>{{jap_ids::regional_pool, 47},
                                                 {jap_ids::university_pool, 2},
                                                 {jap_ids::company_pool, 2},
                                                 {jap_ids::youth_pool, 1}}));

    cup->add_round_dates();
    int16_t count = -1;
    auto rounds = settings_of<CUP_SETTINGS>(*cup, 0, count);
    ASSERT_NE(rounds, nullptr);
    EXPECT_EQ(count, 80);
    const std::vector<std::vector<int64_t>> found = rounds_of(*rounds);
    ASSERT_EQ(found.size(), 7u);
    const struct
    {
        int64_t name, teams, ties, entering, venue, fixture;
        QV_SHORT_DATE match;
    } expected[] = {
        {6, 64, 32, 64, 1, 3, day(23, 11, 2003)}, {7, 32, 16, 0, 1, 3, day(30, 11, 2003)},
        {8, 32, 16, 16, 1, 3, day(7, 12, 2003)},  {9, 16, 8, 0, 1, 3, day(14, 12, 2003)},
        {17, 8, 4, 0, 1, 5, day(22, 12, 2003)},   {18, 4, 2, 0, 1, 5, day(30, 12, 2003)},
        {20, 2, 1, 0, 2, 5, day(3, 1, 2004)},
    };
    for (size_t r = 0; r < found.size(); ++r) {
        const auto &row = found[r];
        EXPECT_EQ(std::vector<int64_t>({row[0], row[1], row[2], row[3], row[4], row[6], row[11], row[12]}),
                  (std::vector<int64_t>{expected[r].name, expected[r].teams, expected[r].ties,
                                        expected[r].entering, 1, 35, expected[r].venue, expected[r].fixture}))
            << r;
        EXPECT_EQ(row[9], expected[r].match.get_value()) << r;
    }
    // The first round is drawn on its own day; the quarter-finals a day after the third
    // round, a week before the fourth is played.
    EXPECT_EQ(found[0][8], found[0][9]);
    EXPECT_EQ(found[4][8], expected[2].match.add_days(1).get_value());
    EXPECT_LT(found[4][8], found[3][9]);

    JAP_LEAGUE_CUP *league_cup = make<JAP_LEAGUE_CUP>(2003);
    league_cup->create_first_stages(true);
    auto *league_stage = dynamic_cast<CUP_STAGE *>(league_cup->get_stage(0));
    ASSERT_NE(league_stage, nullptr);
    const std::vector<TEAM *> league_entrants = entries_of(*league_stage);
    ASSERT_EQ(league_entrants.size(), 28u);
    EXPECT_EQ(std::set<TEAM *>(league_entrants.begin(), league_entrants.begin() + 12),
              std::set<TEAM *>(second.begin(), second.end()));
    league_cup->add_round_dates();
    count = -1;
    auto league_rounds = settings_of<CUP_SETTINGS>(*league_cup, 0, count);
    ASSERT_NE(league_rounds, nullptr);
    EXPECT_EQ(count, 28);
    const std::vector<std::vector<int64_t>> legs = rounds_of(*league_rounds);
    ASSERT_EQ(legs.size(), 5u);
    // name, teams, new, legs, days between, first rules, second rules, match day, venue.
    const std::vector<std::vector<int64_t>> league_expected = {
        {6, 24, 24, 2, 14, 0, 15, value(2, 4, 2003), 1}, {7, 16, 4, 2, 14, 0, 15, value(11, 6, 2003), 1},
        {17, 8, 0, 2, 14, 0, 15, value(6, 8, 2003), 1},  {18, 4, 0, 2, 14, 0, 15, value(24, 9, 2003), 1},
        {20, 2, 0, 1, 0, 35, 0, value(25, 10, 2003), 2},
    };
    for (size_t r = 0; r < legs.size(); ++r)
        EXPECT_EQ(std::vector<int64_t>({legs[r][0], legs[r][1], legs[r][3], legs[r][4], legs[r][5],
                                        legs[r][6], legs[r][7], legs[r][9], legs[r][11]}),
                  league_expected[r])
            << r;
    // The first round is drawn on its first leg's day, within the season it is made for.
    EXPECT_EQ(legs[0][8], value(2, 4, 2003));
}

// The J1 champion against the cup winner, or the cup's runner-up when the champion won
// the cup too; a champion no record names leaves the super cup unplayed.
TEST_F(JapanRules, SuperCupOfTheChampionAndTheCupWinner)
{
    JAP_J1 *j1 = make<JAP_J1>(2003);
    hold_plain({jap_ids::cup});
    const std::vector<TEAM *> clubs = add_clubs(j1, 3, 1000);
    TEAM *a = clubs[0], *b = clubs[1], *c = clubs[2];
    check_super_cup_entries<JAP_SUPER_CUP>(jap_ids::j1, jap_ids::cup, 2003,
                                           {
                                               {{a, b}, {c, b}, {a, c}},
                                               {{a, b}, {a, c}, {a, c}},
                                               {{nullptr, nullptr}, {b, c}, {}},
                                           });

    // One match on the Saturday nearest 3 March after the season, drawn the same day.
    JAP_SUPER_CUP cup;
    cup.set_season_year_value(2003);
    int16_t count = -1;
    auto settings = settings_of<CUP_SETTINGS>(cup, 0, count);
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(rounds_of(*settings),
              (std::vector<std::vector<int64_t>>{{20, 2, 1, 2, 1, 0, 3, 0, value(28, 2, 2004),
                                                  value(28, 2, 2004), 2000, 1, 3, 150000, 100000, 0}}));
}

// The cups' own team list goes with the saved competition: a count and the references,
// read back in order; a stream cut short is refused.
TEST_F(JapanRules, CupsKeepTheirTeamListWhenSaved)
{
    JAP_J1 *j1 = make<JAP_J1>(2003);
    const std::vector<TEAM *> clubs = add_clubs(j1, 3, 1000);
    JAP_CUP cup;
    ARRAY<TEAM *, int16_t> listed;
    for (TEAM *team : clubs)
        listed.add(team);
    cup.set_listed_teams(listed);
    BYTE_STREAM stream;
    ASSERT_TRUE(cup.save_extra(stream));
    const std::vector<uint8_t> bytes = stream.bytes;

    JAP_CUP loaded;
    stream.seek(0);
    ASSERT_TRUE(loaded.load_extra(stream));
    ASSERT_EQ(loaded.get_listed_teams().get_count(), 3);
    for (int32_t i = 0; i < 3; ++i)
        EXPECT_EQ(loaded.get_listed_teams().get(i), clubs[static_cast<size_t>(i)]) << i;

    JAP_LEAGUE_CUP short_read;
    BYTE_STREAM cut(1, std::vector<uint8_t>(bytes.begin(), bytes.begin() + 3));
    EXPECT_FALSE(short_read.load_extra(cut));
}

// Each cup takes the season whose window opens next: at the new game in January and at
// each roll on 5 January, the cup and league cup that season's, the super cup the one
// before, played in the March after it; a window that has opened is never taken again.
TEST_F(JapanRules, CupsTakeTheSeasonWhoseWindowOpensNext)
{
    JAP_CUP cup;
    JAP_LEAGUE_CUP league_cup;
    JAP_SUPER_CUP super_cup;
    const struct
    {
        QV_SHORT_DATE date;
        int cup, league_cup, super_cup;
    } cases[] = {
        {day(11, 1, 2003), 2003, 2003, 2002},
        {day(5, 1, 2004), 2004, 2004, 2003},
        {day(1, 5, 2003), 2003, 2004, 2003},
        {day(1, 10, 2003), 2004, 2004, 2003},
    };
    for (const auto &entry : cases) {
        for (ACTUAL_COMP *made : std::initializer_list<ACTUAL_COMP *>{&cup, &league_cup, &super_cup})
            made->set_season_year(entry.date);
        EXPECT_EQ(std::vector<int>(
                      {cup.get_season_year(), league_cup.get_season_year(), super_cup.get_season_year()}),
                  (std::vector<int>{entry.cup, entry.league_cup, entry.super_cup}))
            << entry.date.get_day_of_month() << "/" << entry.date.get_month() + 1 << "/"
            << entry.date.get_year();
    }
}
