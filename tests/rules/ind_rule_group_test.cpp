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
#include "rules/association_recipes.h"
#include "rules/ind_cups.h"
#include "rules/ind_leagues.h"
#include "rules/ind_rule_group.h"
#include "stage_checks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

// India, the stage names its cups play, and a competition manager for the group stages'
// draws.
class IndiaRules : public NATION_RULES_WORLD
{
protected:
    void SetUp() override
    {
        india = set_up_nation(ind_ids::nation, "IND", {7, 17, 18, 20, 43, 44, 45, 46, 73, 106, 107});
        groups.emplace();
        groups->set_comp_manager(new COMP_MANAGER);
    }

    void TearDown() override
    {
        groups.reset();
        NATION_RULES_WORLD::TearDown();
    }

    // The league of twelve: the first ten stayed up last season, the last two come up from
    // the second level, which holds eight more.
    void make_league(int32_t promoted = 2)
    {
        league = make<IND_FIRST>();
        hold_plain({ind_ids::second_level});
        for (int32_t i = 0; i < 12; ++i)
            (i < 12 - promoted ? established : promoted_clubs)
                .push_back(add_club(league, static_cast<int16_t>(2000 - 10 * i),
                                    comp(i < 12 - promoted ? ind_ids::league : ind_ids::second_level),
                                    static_cast<uint8_t>(i + 1)));
        second_level = add_clubs(comp(ind_ids::second_level), 8, 500);
    }

    NATION *india = nullptr;
    std::optional<RULE_GROUP_MANAGER> groups;
    IND_FIRST *league = nullptr;
    std::vector<TEAM *> established, promoted_clubs, second_level;
};

std::vector<TEAM *> group_teams(GROUP_STAGE &stage, int32_t group)
{
    LEAGUE_STAGE *league = stage.get_group(group);
    return league ? teams_of(*league) : std::vector<TEAM *>();
}

// The table stands in the order given and is over.
void finish_table(LEAGUE_STAGE &table, const std::vector<TEAM *> &order)
{
    const auto *settings = dynamic_cast<const LEAGUE_SETTINGS *>(table.get_settings());
    ASSERT_NE(settings, nullptr);
    const auto rounds = static_cast<int8_t>((order.size() - 1) * settings->meetings);
    for (size_t i = 0; i < order.size(); ++i) {
        LEAGUE_TEAM *row = table.find_table_row(order[i]);
        ASSERT_NE(row, nullptr) << i;
        row->overall.played = rounds;
        row->overall.results = rounds;
        row->overall.won = static_cast<int8_t>(order.size() - i);
        row->overall.points = static_cast<int16_t>(3 * (order.size() - i));
    }
    table.set_table_changed(1);
    ASSERT_EQ(table.get_state(false), 2);
}

// Every group ends in its list order.
void finish_groups(GROUP_STAGE &stage)
{
    for (int32_t g = 0; g < stage.get_group_count(); ++g)
        finish_table(*stage.get_group(g), group_teams(stage, g));
    ASSERT_EQ(stage.get_state(false), 2);
}

// Each round: its name, teams, ties, new entrants, legs, first-match rules, draw day and
// time, match day and time, venue.
std::vector<std::vector<int64_t>> rounds_of(const CUP_SETTINGS &settings)
{
    std::vector<std::vector<int64_t>> rounds;
    for (int32_t r = 0; r < settings.get_rounds().get_count(); ++r) {
        const CUP_ROUND *round = settings.get_round(r);
        rounds.push_back({round->stage_name ? round->stage_name->get_unique_id() : -1, round->team_count,
                          round->tie_count, round->new_entrants, round->legs, round->first_match_rules,
                          QV_SHORT_DATE(round->draw_date).get_value(), round->draw_date.get_time_code(),
                          QV_SHORT_DATE(round->match_date).get_value(), round->match_date.get_time_code(),
                          round->venue_code});
    }
    return rounds;
}

int64_t value(int32_t d, int32_t m, uint16_t y)
{
    return day(d, m, y).get_value();
}

} // namespace

TEST_F(IndiaRules, BindingGivesIndiasSettingsRuleSetsAndTransferRules)
{
    hold_plain({ind_ids::league, ind_ids::second_level});
    DYNLIB::register_table(ind_rule_table);
    RULE_GROUP group(rule_group_kinds::nation, india, europe);
    ASSERT_TRUE(group.bind_entry_points());
    RULE_GROUP_SETTINGS *settings = group.get_settings();
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->season_start_day, day(20, 5, 2001).get_day_of_year());
    ASSERT_EQ(settings->get_league_level_count(), 1);
    EXPECT_EQ(settings->get_league_comp(0), comp(ind_ids::league));
    EXPECT_EQ(std::vector<int>({settings->first_depth, settings->default_depth, settings->depth}),
              (std::vector<int>{1, 0, 0}));
    EXPECT_EQ(std::vector<int>(
                  {settings->weekday_kick_off, settings->saturday_kick_off, settings->sunday_kick_off}),
              (std::vector<int>{1930, 1500, -1}));

    // The top level's reserve sides and every level's to the fifth on Tuesday evenings, the
    // youth sides on Saturday at noon, over the league's season.
    EXPECT_EQ(settings->get_reserve_leagues().flags, 33);
    const auto &reserves = settings->get_reserve_leagues().definitions;
    ASSERT_EQ(reserves.get_count(), 3);
    const std::vector<int> expected[] = {{0, 22, 12, 3, 1900, 13, 11, 15, 3},
                                         {0, 22, 12, 3, 1900, 13, 11, 15, 3},
                                         {3, 22, 12, 7, 1200, 13, 11, 15, 3}};
    for (int32_t i = 0; i < 3; ++i) {
        EXPECT_EQ(reserve_row(*reserves.get(i)), expected[i]) << i;
        EXPECT_EQ(reserves.get(i)->last_level, i == 0 ? 0 : 4) << i;
    }

    // One set: at most three foreign players in the match squad, registered squads, no
    // trial players.
    group.create_fixture_rules();
    ASSERT_EQ(settings->get_fixture_rules_count(), 1);
    const FIXTURE_RULES *fixture_rules = settings->get_fixture_rules(0);
    const SQUAD_SELECTION_RULES *list = fixture_rules->get_rule_list();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->get_count(), 1);
    EXPECT_EQ(std::vector<int>({list->get_rule(0)->kind, list->get_rule(0)->limit,
                                list->get_rule(0)->direction, list->get_options(),
                                fixture_rules->uses_squad_numbers(), fixture_rules->get_flags()}),
              (std::vector<int>{4, 3, SQUAD_SELECTION_RULE::at_most, 1, 1, FIXTURE_RULES::no_trial_players}));

    // A ban of one match at every second booking.
    group.create_discipline_rules();
    ASSERT_EQ(settings->get_discipline_rules_count(), 1);
    const DISCIPLINE_RULES *discipline = settings->get_discipline_rules(0);
    EXPECT_EQ(std::vector<int>({discipline->get_booking_kind(), discipline->get_scheme(),
                                discipline->get_first_dismissal_option(), discipline->get_dismissal_option(),
                                discipline->get_ban_period_kind(), discipline->get_scope_kind(),
                                discipline->get_second_pair_first(), discipline->get_second_pair_second()}),
              (std::vector<int>{0, 6, 1, 0, 0, 3, 0, 3}));

    // A window of 15 to 31 May; close seasons from Tuesday 2 May to 22 August and from 3
    // September to 12 December, either side of the Federation Cup; one foreign limit.
    IND_TRANSFER_RULES template_season;
    template_season.setup_for_year(2000);
    ASSERT_EQ(template_season.get_window_count(), 3);
    const struct
    {
        uint8_t kind;
        int from_day, from_month, to_day, to_month;
        uint16_t year;
    } windows[] = {{window_kinds::general, 15, 4, 31, 4, 2001},
                   {window_kinds::close_season, 2, 4, 22, 7, 2000},
                   {window_kinds::close_season, 3, 8, 12, 11, 2000}};
    for (int32_t w = 0; w < 3; ++w) {
        const TRANSFER_WINDOW *window = template_season.get_window(w);
        ASSERT_NE(window, nullptr) << w;
        EXPECT_EQ(window->window_kind, windows[w].kind) << w;
        EXPECT_EQ(
            std::vector<int>({window->start_day, window->end_day}),
            (std::vector<int>{
                template_season.date_to_day(0, windows[w].from_day, windows[w].from_month, windows[w].year),
                template_season.date_to_day(0, windows[w].to_day, windows[w].to_month, windows[w].year)}))
            << w;
    }
    EXPECT_EQ(template_season.get_transfer_limit_count(), 1);
    EXPECT_EQ(template_season.get_default_flag(), 1);

    // The league exactly 12, the second level at least 5, India's clubs outside the leagues
    // at least 10; none has a maximum but the league.
    DIVISION_MIN_COUNTS counts;
    counts.count_division_teams(*database);
    ind_get_minimum_division_teams(0, &counts);
    const auto limits = [](const DIVISION_MIN_COUNT &entry) {
        return std::vector<int>{entry.minimum, entry.maximum};
    };
    EXPECT_EQ(limits(counts.by_comp.get(comp(ind_ids::league)->get_index())), (std::vector<int>{12, 12}));
    EXPECT_EQ(limits(counts.by_comp.get(comp(ind_ids::second_level)->get_index())),
              (std::vector<int>{5, -1}));
    EXPECT_EQ(limits(counts.by_nation.get(india->get_index())), (std::vector<int>{10, -1}));
}

// The league and three cups at any depth; every one but the super cup lets a club play on
// consecutive days.
TEST_F(IndiaRules, FourCompetitionsAndTheirRestDays)
{
    RULE_GROUP group(rule_group_kinds::nation, india, europe);
    ind_setup_comps(&group, 0);
    std::vector<std::vector<int32_t>> found;
    for (int32_t i = 0; i < group.get_comps().get_count(); ++i) {
        ACTUAL_COMP *made = group.get_comps().get(i);
        found.push_back({made->get_unique_id(), made->get_type_code(), made->get_league_level(),
                         made->get_stage_count(), made->get_min_rest_days()});
        delete made;
    }
    group.get_comps().clear(false, true);
    EXPECT_EQ(
        found,
        (std::vector<std::vector<int32_t>>{
            {5624525, 0, 0, 1, 1}, {7640059, 4, -1, 3, 1}, {5624532, 2, -1, 1, 1}, {5624533, 5, -1, 1, 3}}));
}

// Twelve clubs meet twice from Wednesday 13 December to Sunday 15 April on Sundays and
// Wednesdays, with no date in the Durand Cup's February; the last two go down.
TEST_F(IndiaRules, LeagueOfTwelveBreaksForTheDurandCup)
{
    make_league();
    int16_t count = -1;
    auto settings = settings_of<LEAGUE_SETTINGS>(*league, 0, count);
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(count, 12);
    EXPECT_EQ(
        std::vector<int>({settings->team_count, settings->meetings, settings->flags,
                          settings->relegation_places, settings->fixture_kind, settings->substitution_rule,
                          settings->win_points, settings->draw_points, settings->tv_final_dates_left_out,
                          settings->get_tie_rules().get_count(), settings->get_tie_rules().get(0)}),
        (std::vector<int>{12, 2, 1, 2, 4, 1, 3, 1, 1, 1, 0}));
    EXPECT_EQ(fates_of(*settings), (std::vector<std::pair<uint8_t, int32_t>>{
                                       {fate_action_types::relegation, ind_ids::second_level}}));
    const std::vector<QV_SHORT_DATE> dates = match_days_of(*settings);
    ASSERT_EQ(dates.size(), 22u);
    EXPECT_EQ(dates.front().get_value(), day(11, 12, 2002).get_value());
    EXPECT_LE(dates.back().get_value(), day(13, 4, 2003).get_value());
    for (const QV_SHORT_DATE &date : dates) {
        const int32_t weekday = date.get_day_of_week();
        EXPECT_TRUE(weekday == 1 || weekday == 4) << date.get_value();
        EXPECT_FALSE(date.get_value() > day(30, 1, 2003).get_value() &&
                     date.get_value() < day(18, 2, 2003).get_value())
            << date.get_day_of_month() << "/" << date.get_month() + 1;
    }
    EXPECT_EQ(league->create_stage_settings(1, count), nullptr);
}

// The Durand Cup: the two clubs new to the league and four drawn from the second level in
// two qualifying groups of three on 3 to 5 February; their winners and the ten established
// clubs in four groups of three meeting twice, 7 to 12 February; the four group winners in
// the semi-finals. Each stage is made once, after the one before it.
TEST_F(IndiaRules, DurandCupStagesFollowEachOther)
{
    make_league();
    auto *cup = make<IND_DURAND_CUP>();
    cup->create_first_stages(true);
    ASSERT_EQ(cup->get_stage_list_count(), 1);
    auto *qualifying = dynamic_cast<GROUP_STAGE *>(cup->get_stage(0));
    ASSERT_NE(qualifying, nullptr);
    std::vector<TEAM *> entrants = teams_of(*qualifying);
    ASSERT_EQ(entrants.size(), 6u);
    EXPECT_EQ(std::vector<TEAM *>(entrants.begin(), entrants.begin() + 2), promoted_clubs);
    for (size_t i = 2; i < entrants.size(); ++i)
        EXPECT_NE(std::find(second_level.begin(), second_level.end(), entrants[i]), second_level.end()) << i;
    EXPECT_EQ(std::set<TEAM *>(entrants.begin(), entrants.end()).size(), 6u);
    // The established clubs have their statistics before they enter.
    ASSERT_NE(cup->get_comp_stats(), nullptr);
    for (TEAM *team : established)
        EXPECT_NE(cup->get_comp_stats()->get_team_stats(team, false), nullptr) << team->get_unique_id();
    ASSERT_EQ(qualifying->get_group_count(), 2);
    const struct
    {
        GROUP_STAGE *stage;
        std::vector<QV_SHORT_DATE> days;
    } qualifying_dates = {qualifying, {day(1, 2, 2003), day(2, 2, 2003), day(3, 2, 2003)}};
    for (int32_t g = 0; g < 2; ++g) {
        auto *settings = dynamic_cast<LEAGUE_SETTINGS *>(qualifying->get_group(g)->get_settings());
        ASSERT_NE(settings, nullptr);
        EXPECT_EQ(std::vector<int>({settings->meetings, settings->team_count, settings->promotion_places,
                                    settings->flags, settings->fixture_kind}),
                  (std::vector<int>{1, 3, 1, 4, 3}));
        const std::vector<QV_SHORT_DATE> days = match_days_of(*settings);
        ASSERT_EQ(days.size(), qualifying_dates.days.size());
        for (size_t d = 0; d < days.size(); ++d)
            EXPECT_EQ(days[d].get_value(), qualifying_dates.days[d].get_value()) << d;
    }

    finish_groups(*qualifying);
    cup->on_stage_finished(qualifying);
    ASSERT_EQ(cup->get_stage_list_count(), 2);
    cup->on_stage_finished(qualifying);
    EXPECT_EQ(cup->get_stage_list_count(), 2);
    auto *main_groups = dynamic_cast<GROUP_STAGE *>(cup->get_stage(1));
    ASSERT_NE(main_groups, nullptr);
    std::vector<TEAM *> expected = {group_teams(*qualifying, 0).front(), group_teams(*qualifying, 1).front()};
    expected.insert(expected.end(), established.begin(), established.end());
    // The drawn tables list their clubs in their own order.
    const std::vector<TEAM *> drawn = teams_of(*main_groups);
    EXPECT_EQ(std::set<TEAM *>(drawn.begin(), drawn.end()),
              std::set<TEAM *>(expected.begin(), expected.end()));
    EXPECT_EQ(drawn.size(), 12u);
    ASSERT_EQ(main_groups->get_group_count(), 4);
    for (int32_t g = 0; g < 4; ++g) {
        EXPECT_EQ(group_teams(*main_groups, g).size(), 3u) << g;
        auto *settings = dynamic_cast<LEAGUE_SETTINGS *>(main_groups->get_group(g)->get_settings());
        const std::vector<QV_SHORT_DATE> days = match_days_of(*settings);
        // Six rounds, one a day, over before the semi-finals' draw.
        ASSERT_EQ(days.size(), 6u) << g;
        for (size_t d = 0; d < days.size(); ++d)
            EXPECT_EQ(days[d].get_value(), day(static_cast<int32_t>(5 + d), 2, 2003).get_value()) << d;
    }

    finish_groups(*main_groups);
    cup->on_stage_finished(main_groups);
    ASSERT_EQ(cup->get_stage_list_count(), 3);
    cup->on_stage_finished(main_groups);
    cup->on_stage_finished(qualifying);
    EXPECT_EQ(cup->get_stage_list_count(), 3);
    auto *knock_out = dynamic_cast<CUP_STAGE *>(cup->get_stage(2));
    ASSERT_NE(knock_out, nullptr);
    std::vector<TEAM *> winners;
    for (int32_t g = 0; g < 4; ++g)
        winners.push_back(group_teams(*main_groups, g).front());
    EXPECT_EQ(entries_of(*knock_out), winners);
}

// With six or more clubs new to the league the qualifying stage is theirs alone: a top-up
// count of none draws nobody from the second level.
TEST_F(IndiaRules, DurandQualifyingStageOfSixPromotedDrawsNobody)
{
    make_league(6);
    auto *cup = make<IND_DURAND_CUP>();
    cup->create_first_stages(true);
    auto *qualifying = dynamic_cast<GROUP_STAGE *>(cup->get_stage(0));
    ASSERT_NE(qualifying, nullptr);
    EXPECT_EQ(teams_of(*qualifying), promoted_clubs);
}

// The semi-finals on Wednesday 14 February in list order, the final on the Saturday nearest
// 17 February at the national ground; and the round descriptions of both knock-outs.
TEST_F(IndiaRules, KnockOutRoundsOfTheDurandAndFederationCups)
{
    make_league();
    IND_DURAND_CUP durand;
    durand.set_season_year_value(2002);
    int16_t count = -1;
    auto settings = settings_of<CUP_SETTINGS>(durand, 2, count);
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(count, 4);
    count = 2;
    EXPECT_EQ(settings_of<CUP_SETTINGS>(durand, 2, count)->team_count, 4);
    EXPECT_EQ(rounds_of(*settings),
              (std::vector<std::vector<int64_t>>{
                  {18, 4, 2, 4, 1, 3, value(11, 2, 2003), 1200, value(12, 2, 2003), 2000, 1},
                  {20, 2, 1, 0, 1, 3, value(13, 2, 2003), 1200, value(15, 2, 2003), 2000, 2}}));
    for (int32_t r = 0; r < 2; ++r) {
        const CUP_ROUND *round = settings->get_round(r);
        EXPECT_EQ(std::vector<int>({round->draw_flags, round->fixture_kind, round->substitution_rule,
                                    round->replays, round->winner_prize}),
                  (std::vector<int>{cup_draw_flags::fixed, 3, 1, 0, 0}))
            << r;
    }
    EXPECT_EQ(durand.create_stage_settings(3, count), nullptr);

    // The Federation Cup: Wednesdays and Saturdays from late August, a day between a
    // round's match and the next draw.
    IND_FED_CUP fed_cup;
    fed_cup.set_season_year_value(2002);
    count = -1;
    settings = settings_of<CUP_SETTINGS>(fed_cup, 0, count);
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(count, 16);
    EXPECT_EQ(rounds_of(*settings),
              (std::vector<std::vector<int64_t>>{
                  {7, 16, 8, 16, 1, 3, value(12, 8, 2003), 1200, value(20, 8, 2003), 2000, 1},
                  {17, 8, 4, 0, 1, 3, value(21, 8, 2003), 1200, value(23, 8, 2003), 2000, 1},
                  {18, 4, 2, 0, 1, 3, value(24, 8, 2003), 1200, value(27, 8, 2003), 2000, 1},
                  {20, 2, 1, 0, 1, 3, value(28, 8, 2003), 1200, value(30, 8, 2003), 2000, 2}}));
    EXPECT_EQ(fed_cup.create_stage_settings(1, count), nullptr);

    const struct
    {
        ACTUAL_COMP *cup;
        std::vector<std::vector<int>> rows;
    } descriptions[] = {
        {&durand, {{1, 20, 0}, {1, 20, 1}, {2, 18, 1}, {8, 73, 9}, {4, 73, 9}}},
        {&fed_cup, {{1, 20, 0}, {1, 20, 1}, {2, 18, 1}, {4, 17, 1}, {8, 7, 9}}},
    };
    for (const auto &c : descriptions) {
        int16_t rows = 0;
        ASSERT_TRUE(c.cup->get_position_description(0, nullptr, &rows));
        ASSERT_EQ(rows, 5);
        for (uint8_t p = 0; p < 5; ++p) {
            STAGE_POSITION_DESCRIPTION description;
            ASSERT_TRUE(c.cup->get_position_description(p, &description, nullptr));
            EXPECT_EQ(std::vector<int>({description.count, description.id, description.code}), c.rows[p])
                << p;
        }
        STAGE_POSITION_DESCRIPTION past;
        EXPECT_FALSE(c.cup->get_position_description(5, &past, nullptr));
    }
}

// The Federation Cup's sixteen: the league's twelve in table order, then second-level
// clubs, then India's best-known clubs outside the leagues when those are short; the first
// round pairs them in list order.
TEST_F(IndiaRules, FederationCupTakesTheLeagueThenTheLevelsBelow)
{
    make_league();
    hold_plain({association_recipes::non_league_pool_id});
    const std::vector<TEAM *> outside = {add_club(comp(association_recipes::non_league_pool_id), 300),
                                         add_club(comp(association_recipes::non_league_pool_id), 400)};
    std::vector<TEAM *> league_clubs = established;
    league_clubs.insert(league_clubs.end(), promoted_clubs.begin(), promoted_clubs.end());

    auto cup = std::make_unique<IND_FED_CUP>();
    cup->set_nation(india);
    cup->set_season_year_value(2002);
    cup->create_first_stages(true);
    auto *stage = dynamic_cast<CUP_STAGE *>(cup->get_stage(0));
    ASSERT_NE(stage, nullptr);
    std::vector<TEAM *> entries = entries_of(*stage);
    ASSERT_EQ(entries.size(), 16u);
    EXPECT_EQ(std::vector<TEAM *>(entries.begin(), entries.begin() + 12), league_clubs);
    for (size_t i = 12; i < 16; ++i)
        EXPECT_NE(std::find(second_level.begin(), second_level.end(), entries[i]), second_level.end()) << i;
    for (int32_t t = 0; t < 8; ++t) {
        const CUP_TIE *tie = stage->get_tie(0, t);
        ASSERT_NE(tie, nullptr) << t;
        EXPECT_EQ(std::set<int>({tie->sides[0].team, tie->sides[1].team}), (std::set<int>{2 * t, 2 * t + 1}))
            << t;
    }

    // Two clubs left at the second level: the best-known two outside the leagues follow.
    for (size_t i = 2; i < second_level.size(); ++i)
        second_level[i]->set_division(comp(association_recipes::non_league_pool_id));
    second_level[2]->set_reputation(100);
    cup = std::make_unique<IND_FED_CUP>();
    cup->set_nation(india);
    cup->set_season_year_value(2002);
    cup->create_first_stages(true);
    entries = entries_of(*dynamic_cast<CUP_STAGE *>(cup->get_stage(0)));
    ASSERT_EQ(entries.size(), 16u);
    EXPECT_EQ(std::set<TEAM *>(entries.begin() + 12, entries.begin() + 14),
              (std::set<TEAM *>{second_level[0], second_level[1]}));
    EXPECT_EQ(entries[14], second_level.back());
}

// The Federation Cup's winner against the champion, or the runner-up when the champion won
// the cup as well; one club alone gives no super cup this season.
TEST_F(IndiaRules, SuperCupOfTheFederationCupWinnerAndTheChampion)
{
    make_league();
    hold_plain({ind_ids::fed_cup});
    TEAM *a = established[0], *b = established[1], *c = established[2];
    check_super_cup_entries<IND_SUPER_CUP>(ind_ids::fed_cup, ind_ids::league, 2002,
                                           {
                                               {{a, b}, {c, a}, {a, c}},
                                               {{a, b}, {a, c}, {a, c}},
                                               {{nullptr, nullptr}, {a, c}, {}},
                                               {{b, nullptr}, {b, nullptr}, {}},
                                           });

    // One match on the Saturday nearest 9 December at two o'clock, penalties if level, at
    // the national ground.
    IND_SUPER_CUP cup;
    cup.set_season_year_value(2002);
    int16_t count = -1;
    auto settings = settings_of<CUP_SETTINGS>(cup, 0, count);
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(rounds_of(*settings),
              (std::vector<std::vector<int64_t>>{
                  {20, 2, 1, 2, 1, 2, value(30, 11, 2002), 1200, value(7, 12, 2002), 1400, 2}}));
    EXPECT_EQ(
        std::vector<int>({settings->get_round(0)->fixture_kind, settings->get_round(0)->substitution_rule,
                          settings->get_round(0)->draw_flags}),
        (std::vector<int>{5, 0, 0}));
}

// A season's Federation Cup is played in the August after the season's own year, when the
// next season has begun: at a roll it is still the season just ended whose cup is to come,
// so every season's is played.
TEST_F(IndiaRules, FederationCupSeasonIsTheOneWhoseAugustIsAhead)
{
    const struct
    {
        QV_SHORT_DATE date;
        uint16_t season;
    } cases[] = {
        {day(26, 7, 2002), 2001}, {day(20, 5, 2003), 2002}, {day(20, 5, 2004), 2003},
        {day(25, 9, 2004), 2003}, {day(1, 10, 2004), 2004},
    };
    for (const auto &c : cases) {
        set_today(c.date);
        IND_FED_CUP cup;
        cup.set_season_year(c.date);
        EXPECT_EQ(cup.get_season_year(), c.season)
            << c.date.get_day_of_month() << "/" << c.date.get_month() + 1 << "/" << c.date.get_year();
        // Its first round is drawn in that season's next August.
        int16_t count = -1;
        auto settings = settings_of<CUP_SETTINGS>(cup, 0, count);
        ASSERT_NE(settings, nullptr);
        EXPECT_EQ(QV_SHORT_DATE(settings->get_round(0)->match_date).get_year(), c.season + 1);
    }
}
