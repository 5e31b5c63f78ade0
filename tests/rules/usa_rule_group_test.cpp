#include "calendar_dates.h"
#include "competitions/comp_manager.h"
#include "competitions/comp_stats.h"
#include "competitions/cup_round.h"
#include "competitions/cup_settings.h"
#include "competitions/cup_stage.h"
#include "competitions/discipline_rules.h"
#include "competitions/fixture.h"
#include "competitions/fixture_rules.h"
#include "competitions/group_stage.h"
#include "competitions/league_settings.h"
#include "competitions/league_stage.h"
#include "competitions/league_team.h"
#include "competitions/rule_group.h"
#include "competitions/rule_group_manager.h"
#include "competitions/rule_group_settings.h"
#include "competitions/squad_selection_rules.h"
#include "competitions/stadium_manager.h"
#include "competitions/team_comp_stats.h"
#include "database/clubs/club_draft_pick.h"
#include "database/clubs/division_min_counts.h"
#include "database/clubs/reference_records.h"
#include "database/persons/relationship.h"
#include "nation_rules_world.h"
#include "rules/association_recipes.h"
#include "rules/usa_cups.h"
#include "rules/usa_leagues.h"
#include "rules/usa_rule_group.h"
#include "stage_checks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <tuple>
#include <vector>

namespace {

const int32_t conference_clubs[2][5] = {{1904, 1908, 1909, 1913, 108893}, {1903, 1905, 1906, 1907, 1910}};

class UnitedStatesRules : public NATION_RULES_WORLD
{
protected:
    void SetUp() override
    {
        usa = set_up_nation(usa_ids::nation, "USA", {6, 7, 8, 17, 18, 20, 68, 69, 73, 76, 77, 78, 79});
        groups.emplace();
        groups->set_comp_manager(new COMP_MANAGER);
    }

    void TearDown() override
    {
        groups.reset();
        NATION_RULES_WORLD::TearDown();
    }

    // A club under the id the rules know it by, its first team in the division.
    TEAM *add_fixed_club(COMP *division, int32_t club_id, int16_t reputation = 1000)
    {
        TEAM *team = add_club(division, reputation);
        team->get_club()->set_unique_id(club_id);
        database->get_table(table_ids::clubs)->sort(DATABASE_RECORD::compare_unique_ids, true);
        return team;
    }

    std::vector<TEAM *> add_mls_clubs(COMP *mls)
    {
        std::vector<TEAM *> teams;
        for (const auto &conference : conference_clubs)
            for (const int32_t id : conference)
                teams.push_back(add_fixed_club(mls, id, static_cast<int16_t>(2000 + teams.size())));
        return teams;
    }

    NATION *usa = nullptr;
    std::optional<RULE_GROUP_MANAGER> groups;
};

std::vector<TEAM *> group_teams(GROUP_STAGE &stage, int32_t group)
{
    LEAGUE_STAGE *league = stage.get_group(group);
    return league ? teams_of(*league) : std::vector<TEAM *>();
}

// Every row of the group stage has played its rounds; points in the order given, the
// first the most.
void finish_groups(GROUP_STAGE &stage, const std::vector<TEAM *> &order)
{
    for (size_t i = 0; i < order.size(); ++i) {
        LEAGUE_STAGE *group = stage.find_team_group(order[i]);
        ASSERT_NE(group, nullptr) << i;
        LEAGUE_TEAM *row = group->find_table_row(order[i]);
        ASSERT_NE(row, nullptr) << i;
        const auto played = static_cast<int8_t>(group->get_league_settings()->matches_per_team);
        row->overall.played = played;
        row->overall.results = played;
        row->overall.won = static_cast<int8_t>(order.size() - i);
        row->overall.points = static_cast<int16_t>(3 * (order.size() - i));
    }
    for (int32_t g = 0; g < stage.get_group_count(); ++g) {
        stage.get_group(g)->set_table_changed(1);
        stage.get_group(g)->sort_table(table_kinds::overall, false);
    }
}

// The club's picks as (kind, round, pick) for its first team's league.
std::vector<std::vector<int>> picks_of(CLUB &club)
{
    std::vector<std::vector<int>> picks;
    uint8_t position = 255;
    for (int32_t n = 0; RELATIONSHIP *link = club.get_draft_pick(n, position); ++n) {
        COMP *comp = nullptr;
        uint8_t kind = 255;
        int8_t round = 0;
        int8_t pick = 0;
        read_draft_pick_link(*link, comp, kind, round, pick);
        picks.push_back({kind, round, pick});
    }
    return picks;
}

} // namespace

TEST_F(UnitedStatesRules, BindingGivesTheSettingsRuleSetsDraftsAndDivisionSizes)
{
    hold_plain({usa_ids::mls, usa_ids::a_league, usa_ids::third_division});
    auto *body = new LEAGUE_BODY_CLUB;
    body->set_unique_id(usa_ids::league_body_club);
    database->get_table(table_ids::clubs)->add_record(body);
    DYNLIB::register_table(usa_rule_table);
    RULE_GROUP group(rule_group_kinds::nation, usa, europe);
    ASSERT_TRUE(group.bind_entry_points());
    RULE_GROUP_SETTINGS *settings = group.get_settings();
    ASSERT_NE(settings, nullptr);
    // 14 January; 55 days before it a new game starts.
    EXPECT_EQ(settings->season_start_day, 13);
    ASSERT_EQ(settings->get_league_level_count(), 3);
    for (int32_t level = 0; level < 3; ++level)
        EXPECT_EQ(settings->get_league_comp(level)->get_unique_id(), (std::vector<int32_t>{40, 42, 43}[level]));
    EXPECT_EQ(std::vector<int>({settings->first_depth, settings->default_depth, settings->depth,
                                settings->lead_in_days, settings->weekday_kick_off,
                                settings->get_kick_off_time_for_weekday(7),
                                settings->get_kick_off_time_for_weekday(1)}),
              (std::vector<int>{1, 0, 0, 55, 1930, 2100, 2100}));

    // The dollar sums in base units: the league body's 4,000 and the league's flag.
    EXPECT_EQ(body->money_amount, 2469);
    EXPECT_EQ(body->body_flag, 1);
    EXPECT_EQ(comp(usa_ids::mls)->get_transfer_flags() & 0x04, 0x04);

    // Two drafts of the league: the Superdraft of six rounds, the Waiver Draft of one.
    const TRANSFER_RULES *rules = settings->get_transfer_rules();
    ASSERT_NE(rules, nullptr);
    ASSERT_EQ(rules->get_draft_count(), 2);
    const struct
    {
        int first_value, second_value, rounds, kind;
        QV_SHORT_DATE opening, draft;
    } drafts[] = {{70, 60, 6, 0, day(30, 1, 2000), day(13, 2, 2000)}, {0, 0, 1, 1, day(30, 1, 2000), day(17, 2, 2000)}};
    for (int32_t d = 0; d < 2; ++d) {
        const TRANSFER_DRAFT_RULE *draft = rules->get_draft(d);
        EXPECT_EQ(std::vector<int>({draft->comp_id, draft->first_value, draft->second_value, draft->first_byte,
                                    draft->second_byte}),
                  (std::vector<int>{40, drafts[d].first_value, drafts[d].second_value, drafts[d].rounds,
                                    drafts[d].kind}))
            << d;
        EXPECT_EQ(TRANSFER_RULES::day_to_date(draft->first_day).get_day_of_year(), drafts[d].opening.get_day_of_year())
            << d;
        EXPECT_EQ(TRANSFER_RULES::day_to_date(draft->second_day).get_day_of_year(), drafts[d].draft.get_day_of_year())
            << d;
    }
    // The close season and the window that wraps round the year; the league's discovery
    // limits and the loan lengths.
    ASSERT_EQ(rules->get_window_count(), 2);
    EXPECT_EQ(rules->get_window(0)->window_kind, window_kinds::close_season);
    EXPECT_EQ(rules->get_window(1)->window_kind, window_kinds::general);
    EXPECT_GT(rules->get_window(1)->start_day, rules->get_window(1)->end_day);
    EXPECT_EQ(rules->get_transfer_limit_count(), 2);
    EXPECT_EQ(rules->get_loan_rule_count(), 1);

    // A one-match ban at 21 bookings and every 11 after.
    group.create_discipline_rules();
    const DISCIPLINE_RULES *discipline = settings->get_discipline_rules(0);
    ASSERT_NE(discipline, nullptr);
    EXPECT_EQ(std::vector<int>({discipline->get_booking_kind(), discipline->get_scheme(),
                                discipline->get_first_dismissal_option(), discipline->get_dismissal_option(),
                                discipline->get_ban_period_kind(), discipline->get_scope_kind(),
                                discipline->get_second_pair_first(), discipline->get_second_pair_second()}),
              (std::vector<int>{6, 17, 1, 1, 0, 3, 0, 3}));

    DIVISION_MIN_COUNTS counts;
    counts.count_division_teams(*database);
    usa_get_minimum_division_teams(2, &counts);
    for (const auto &[id, clubs] :
         {std::pair<int32_t, int16_t>{40, 10}, std::pair<int32_t, int16_t>{42, 18}, std::pair<int32_t, int16_t>{43, 18}}) {
        const auto entry = counts.by_comp.get(comp(id)->get_index());
        EXPECT_EQ(std::make_pair(entry.minimum, entry.maximum), std::make_pair(clubs, clubs)) << id;
    }
}

// Set 0 registers the rosters at three dates, each with its own rules; set 1 stays empty,
// and only set 0 names the league's clubs.
TEST_F(UnitedStatesRules, RegistrationHasThreeDatedStepsAndTheSalaryCap)
{
    FIXTURE_RULES::clear_registry();
    FIXTURE_RULES first(0);
    FIXTURE_RULES second(1);
    usa_setup_fixture_rules(0, &first);
    usa_setup_fixture_rules(1, &second);
    EXPECT_EQ(second.get_deadline_date_count(), 0);
    EXPECT_EQ(second.get_rule_list(), nullptr);
    ASSERT_NE(first.get_rule_list(), nullptr);
    EXPECT_EQ(first.get_rule_list()->get_count(), 1);
    EXPECT_EQ(first.get_rule_list()->get_options(), 8);
    ASSERT_EQ(first.get_deadline_date_count(), 3);
    const struct
    {
        int places, flags;
        QV_SHORT_DATE day;
        std::vector<std::vector<int>> rules;
    } dates[] = {
        {24, 10, day(15, 2, 2000), {{8, 20}, {1, 3}, {9, 26}}},
        {22, 38, day(17, 3, 2000), {{8, 18}, {1, 3}, {0, 1265432}, {9, 24}}},
        // 16 October moves to the nearest Saturday.
        {0, 50, day(14, 10, 2000), {{1, 3}}},
    };
    for (int32_t d = 0; d < 3; ++d) {
        const SQUAD_SELECTION_DEADLINE_DATE *date = first.get_deadline_date(d);
        EXPECT_EQ(std::vector<int>({date->places, date->changes, date->flags, date->day_offset}),
                  (std::vector<int>{dates[d].places, 0, dates[d].flags, dates[d].day.get_day_of_year()}))
            << d;
        ASSERT_NE(date->rule_list, nullptr) << d;
        std::vector<std::vector<int>> limits;
        for (int32_t r = 0; r < date->rule_list->get_count(); ++r) {
            const SQUAD_SELECTION_RULE *rule = date->rule_list->get_rule(r);
            EXPECT_EQ(rule->direction, SQUAD_SELECTION_RULE::at_most);
            limits.push_back({rule->kind, rule->limit});
        }
        EXPECT_EQ(limits, dates[d].rules) << d;
        EXPECT_EQ(date->rule_list->get_options(), 8) << d;
    }

    // The league's clubs: the preliminary rosters first, then the final.
    USA_MLS *mls = make<USA_MLS>(2003);
    const std::vector<TEAM *> teams = add_mls_clubs(mls);
    mls->setup_comp_stats();
    for (TEAM *team : teams)
        mls->get_comp_stats()->add_team_stats(team);
    mls->get_comp_stats()->add_team_stats(nullptr);
    for (const auto &[set, position, code, count] :
         {std::tuple<int, int, int, int>{0, 0, 6, 10}, {0, 1, 5, 10}, {0, 2, 5, 10}, {1, 0, 0, 0}}) {
        ARRAY<SQUAD_SELECTION_TEAM, int16_t> list;
        usa_get_squad_selection_teams(static_cast<uint8_t>(set), static_cast<uint8_t>(position), &list);
        ASSERT_EQ(list.get_count(), count) << set << " " << position;
        for (int32_t i = 0; i < list.get_count(); ++i) {
            EXPECT_EQ(list.get(i).team, teams[static_cast<size_t>(i)]);
            EXPECT_EQ(list.get(i).comp, mls);
            EXPECT_EQ(list.get(i).selection_code, code);
        }
    }
}

// Six competitions in order, none held before the 2003 season.
TEST_F(UnitedStatesRules, SixCompetitionsHeldFrom2003)
{
    RULE_GROUP group(rule_group_kinds::nation, usa, europe);
    usa_setup_comps(&group, 0);
    ASSERT_EQ(group.get_comps().get_count(), 6);
    std::vector<std::vector<int>> found;
    for (int32_t i = 0; i < 6; ++i) {
        std::unique_ptr<ACTUAL_COMP> made(group.get_comps().get(i));
        std::vector<int> row = {made->get_unique_id(), made->get_type_code(), made->get_league_level(),
                                made->get_stage_count()};
        for (const uint16_t year : {2001, 2002, 2003, 2004}) {
            made->set_season_year_value(year);
            row.push_back(made->is_held_this_season());
        }
        QV_SHORT_DATE last;
        made->set_season_year_value(2003);
        ASSERT_TRUE(made->get_season_last_day(last));
        row.push_back(last.get_month());
        found.push_back(row);
    }
    group.get_comps().clear(false, true);
    EXPECT_EQ(found, (std::vector<std::vector<int>>{{40, 0, 0, 2, 0, 0, 1, 1, 9},
                                                    {42, 1, 1, 2, 0, 0, 1, 1, 9},
                                                    {43, 1, 2, 2, 0, 0, 1, 1, 9},
                                                    {1301415, 2, -1, 1, 0, 0, 1, 1, 10},
                                                    {109134, 5, -1, 1, 0, 0, 1, 1, 6},
                                                    {145437, 4, 0, 1, 0, 0, 1, 1, 1}}));
}

// Two conferences of five over one fixture list, a club outside the conferences placed by
// the draw; the play-offs of each conference's four, first against fourth; at the end every
// club's picks, the worst placed first.
TEST_F(UnitedStatesRules, MlsConferencesPlayoffsAndDraftOrder)
{
    USA_MLS *mls = make<USA_MLS>(2003);
    set_today(day(1, 3, 2003));
    std::vector<TEAM *> teams = add_mls_clubs(mls);
    // 1910's place is taken by a club the conferences do not list.
    teams.back()->get_club()->set_unique_id(5555);
    database->get_table(table_ids::clubs)->sort(DATABASE_RECORD::compare_unique_ids, true);
    EXPECT_EQ(mls->get_draw_section(teams[0]), 0);
    EXPECT_EQ(mls->get_draw_section(teams[5]), 1);
    EXPECT_EQ(mls->get_draw_section(teams.back()), 255);
    mls->setup_comp_stats();
    mls->create_first_stages(false);
    auto *season = dynamic_cast<GROUP_STAGE *>(mls->get_stage(0));
    ASSERT_NE(season, nullptr);
    ASSERT_EQ(season->get_group_count(), 2);
    const auto sorted = [](std::vector<TEAM *> list) {
        std::sort(list.begin(), list.end());
        return list;
    };
    EXPECT_EQ(sorted(group_teams(*season, 0)), sorted({teams.begin(), teams.begin() + 5}));
    EXPECT_EQ(sorted(group_teams(*season, 1)), sorted({teams.begin() + 5, teams.end()}));
    // 34 rounds from April to October, on Saturday afternoons and Wednesday evenings.
    LEAGUE_SETTINGS *first = season->get_group(0)->get_league_settings();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->matches_per_team, 30);
    EXPECT_EQ(first->get_match_dates().get_count(), 34);
    EXPECT_EQ(first->match_rules, 161);

    // Each conference's table in list order.
    std::vector<TEAM *> order;
    for (int32_t g = 0; g < 2; ++g)
        for (TEAM *team : teams)
            if (season->find_team_group(team) == season->get_group(g))
                order.push_back(team);
    finish_groups(*season, order);
    for (TEAM *team : teams)
        mls->get_comp_stats()->get_team_stats(team, true);
    mls->on_stage_finished(season);
    auto *playoffs = dynamic_cast<CUP_STAGE *>(mls->get_stage(1));
    ASSERT_NE(playoffs, nullptr);
    ARRAY<TEAM *, int16_t> qualifiers;
    season->get_teams_for_next_stage(NEXT_STAGE_INFO(usa_ids::quarter_finals), qualifiers, 255);
    ASSERT_EQ(qualifiers.get_count(), 8);
    std::vector<TEAM *> expected;
    for (const int32_t q : {0, 3, 1, 2, 4, 7, 5, 6})
        expected.push_back(qualifiers.get(q));
    EXPECT_EQ(entries_of(*playoffs), expected);
    const CUP_SETTINGS *cup = playoffs->get_cup_settings();
    ASSERT_NE(cup, nullptr);
    ASSERT_EQ(cup->get_rounds().get_count(), 3);
    EXPECT_EQ(cup->get_round(0)->draw_flags, 0x204);
    EXPECT_EQ(cup->get_round(0)->second_match_rules, 39);
    EXPECT_EQ(QV_SHORT_DATE(cup->get_round(0)->match_date).get_value(), day(1, 11, 2003).get_value());
    EXPECT_EQ(QV_SHORT_DATE(cup->get_round(2)->match_date).get_value(), day(23, 11, 2003).get_value());
    EXPECT_EQ(cup->get_round(2)->venue_code, venue_codes::competition_choice);

    // The final places: the champion 0, ... the clubs that missed the play-offs 8 and 9.
    // Two clubs share the last place and the points: the lower team id picks first.
    const uint8_t places[] = {0, 4, 2, 6, 9, 1, 5, 3, 7, 9};
    for (size_t i = 0; i < teams.size(); ++i)
        mls->get_comp_stats()->get_team_stats(teams[i], true)->positions[position_kinds::current] = places[i];
    season->find_team_group(teams[9])->find_table_row(teams[9])->overall.points =
        season->find_team_group(teams[4])->find_table_row(teams[4])->overall.points;
    // A club of the statistics that never played the regular season: passed over.
    TEAM *stranger = add_club(mls, 100);
    mls->get_comp_stats()->get_team_stats(stranger, true)->positions[position_kinds::current] = 11;
    playoffs->set_finished(1);
    mls->on_stage_finished(playoffs);
    EXPECT_TRUE(picks_of(*stranger->get_club()).empty());
    std::vector<int> numbers;
    for (TEAM *team : teams) {
        const std::vector<std::vector<int>> picks = picks_of(*team->get_club());
        ASSERT_EQ(picks.size(), 7u) << team->get_unique_id();
        for (int32_t r = 0; r < 6; ++r)
            EXPECT_EQ(picks[static_cast<size_t>(r)], (std::vector<int>{0, r, picks[0][2]}));
        EXPECT_EQ(picks[6], (std::vector<int>{1, 0, picks[0][2]}));
        numbers.push_back(picks[0][2]);
    }
    ASSERT_LT(teams[4]->get_unique_id(), teams[9]->get_unique_id());
    EXPECT_EQ(numbers, (std::vector<int>{9, 5, 7, 3, 0, 8, 4, 6, 2, 1}));

    // A second allocation rewrites the picks in place.
    mls->on_stage_finished(playoffs);
    EXPECT_EQ(picks_of(*teams[0]->get_club()).size(), 7u);

    FIXTURE final_match;
    uint8_t venue = venue_codes::competition_choice;
    EXPECT_FALSE(mls->choose_venue(&final_match, venue));
    EXPECT_EQ(venue, venue_codes::national_ground);
    auto *ground = new STADIUM;
    ground->set_unique_id(usa_ids::final_ground_2003);
    database->get_table(table_ids::stadiums)->add_record(ground);
    EXPECT_TRUE(mls->choose_venue(&final_match, venue));
    EXPECT_EQ(final_match.venue, ground);
    mls->set_season_year_value(2004);
    venue = venue_codes::competition_choice;
    EXPECT_FALSE(mls->choose_venue(&final_match, venue));
    EXPECT_EQ(venue, venue_codes::national_ground);
}

// The A-League's fixed groups: group 1 lists five clubs for its four places and group 0
// four for its five, so the later of group 1's five in the entrant list fills group 0.
// The groups' qualifiers enter the play-offs in the fixed order of their places.
TEST_F(UnitedStatesRules, RegionalGroupsAreFixedAndThePlayoffsTakeTheirPlaces)
{
    USA_A_LEAGUE *league = make<USA_A_LEAGUE>(2003);
    set_today(day(1, 3, 2003));
    const int32_t clubs[] = {2314, 105180, 4400010, 6800073, 2269, 2279, 2299, 2313, 975911,
                             2306, 2307, 4400000, 6800067, 2302, 2315, 975489, 978108, 4400014};
    std::map<int32_t, TEAM *> by_id;
    for (const int32_t id : clubs)
        by_id[id] = add_fixed_club(league, id);
    // Drawn from the entrant list in both orders: the later of group 1's five goes to
    // group 0 either way.
    for (const bool reversed : {false, true}) {
        ARRAY<TEAM *, int16_t> entrants;
        for (size_t i = 0; i < std::size(clubs); ++i)
            entrants.add(by_id[clubs[reversed ? std::size(clubs) - 1 - i : i]]);
        auto *stage = new GROUP_STAGE(0, entrants, nullptr);
        ASSERT_TRUE(league->add_stage(stage, false));
        ASSERT_EQ(stage->get_group_count(), 4);
        std::vector<std::set<int32_t>> found(4);
        for (int32_t g = 0; g < 4; ++g)
            for (TEAM *team : group_teams(*stage, g))
                found[static_cast<size_t>(g)].insert(team->get_club()->get_unique_id());
        const int32_t moved = reversed ? 2269 : 975911;
        std::set<int32_t> group_0 = {2314, 105180, 4400010, 6800073, moved};
        std::set<int32_t> group_1 = {2269, 2279, 2299, 2313, 975911};
        group_1.erase(moved);
        EXPECT_EQ(found[0], group_0) << reversed;
        EXPECT_EQ(found[1], group_1) << reversed;
        EXPECT_EQ(found[2], (std::set<int32_t>{2306, 2307, 4400000, 6800067})) << reversed;
        EXPECT_EQ(found[3], (std::set<int32_t>{2302, 2315, 975489, 978108, 4400014})) << reversed;
        // 28 rounds laid out on the first group's dates for all four.
        ASSERT_NE(stage->get_group(0)->get_league_settings(), nullptr);
        EXPECT_EQ(stage->get_group(0)->get_league_settings()->matches_per_team, 28);
        EXPECT_EQ(stage->get_group(0)->get_league_settings()->get_match_dates().get_count(), 28);
        league->reset_season();
    }
    // The places: each group's qualifiers in table order, q0 to q11, enter as the play-off
    // order has them; a short list passes over the places nobody holds.
    ARRAY<TEAM *, int16_t> qualifiers;
    std::vector<TEAM *> twelve;
    for (int32_t i = 0; i < 12; ++i) {
        twelve.push_back(by_id[clubs[i]]);
        qualifiers.add(twelve.back());
    }
    const struct
    {
        const USA_REGIONAL_LEAGUE *league;
        int32_t count;
        std::vector<int32_t> order;
    } cases[] = {
        {league, 12, {5, 1, 4, 3, 11, 7, 10, 9, 0, 2, 6, 8}},
        {nullptr, 10, {8, 9, 5, 6, 4, 7, 0, 1, 2, 3}},
        {league, 9, {5, 1, 4, 3, 7, 0, 2, 6, 8}},
    };
    USA_D3_LEAGUE third;
    for (const auto &c : cases) {
        const USA_REGIONAL_LEAGUE &which = c.league ? *c.league : third;
        ARRAY<TEAM *, int16_t> some;
        for (int32_t i = 0; i < c.count; ++i)
            some.add(qualifiers.get(i));
        ARRAY<TEAM *, int16_t> ordered;
        order_by_positions(some, which.get_playoff_order(), ordered);
        std::vector<TEAM *> got, want;
        for (int32_t i = 0; i < ordered.get_count(); ++i)
            got.push_back(ordered.get(i));
        for (const int32_t q : c.order)
            want.push_back(twelve[static_cast<size_t>(q)]);
        EXPECT_EQ(got, want) << c.count;
    }

    // The play-off cup: 8, then 4 entering beside the winners, the final at the home ground.
    int16_t count = -1;
    auto cup = settings_of<CUP_SETTINGS>(*league, 1, count);
    ASSERT_NE(cup, nullptr);
    EXPECT_EQ(count, 12);
    ASSERT_EQ(cup->get_rounds().get_count(), 4);
    const std::vector<std::vector<int>> rounds = {{6, 8, 4, 8, 2, 0x44}, {17, 8, 4, 4, 2, 4}, {18, 4, 2, 0, 2, 4},
                                                  {20, 2, 1, 0, 1, 4}};
    for (int32_t r = 0; r < 4; ++r) {
        const CUP_ROUND *round = cup->get_round(r);
        EXPECT_EQ(std::vector<int>({round->stage_name->get_unique_id(), round->team_count, round->tie_count,
                                    round->new_entrants, round->legs, round->draw_flags}),
                  rounds[static_cast<size_t>(r)])
            << r;
    }
    EXPECT_EQ(QV_SHORT_DATE(cup->get_round(0)->match_date).get_value(), day(3, 9, 2003).get_value());
    EXPECT_EQ(QV_SHORT_DATE(cup->get_round(3)->match_date).get_value(), day(24, 9, 2003).get_value());
}

// The Open Cup: the league's clubs, sixteen places kept for the lower divisions and the
// clubs outside the leagues up to thirty-two; at the first draw the kept places go to the
// lower divisions' best, by reputation while a division is not played.
TEST_F(UnitedStatesRules, OpenCupKeepsPlacesForTheLowerDivisions)
{
    hold_plain({usa_ids::mls, usa_ids::a_league, usa_ids::third_division, association_recipes::non_league_pool_id});
    std::vector<TEAM *> league = add_clubs(comp(usa_ids::mls), 10, 3000);
    const std::vector<TEAM *> pool = add_clubs(comp(association_recipes::non_league_pool_id), 20, 100);
    const std::vector<TEAM *> second = add_clubs(comp(usa_ids::a_league), 12, 1000);
    const std::vector<TEAM *> third = add_clubs(comp(usa_ids::third_division), 10, 500);
    const auto built = [&]() {
        auto *cup = make<USA_OPEN_CUP>(2003);
        cup->create_first_stages(true);
        return cup;
    };
    const auto counted = [](CUP_STAGE &stage) {
        std::vector<int> counts(3, 0);
        for (TEAM *team : entries_of(stage))
            ++counts[!team ? 1 : team->get_division()->get_unique_id() == usa_ids::mls ? 0 : 2];
        return counts;
    };
    // Ten league clubs leave six places; each further club one fewer; none from 32 on.
    USA_OPEN_CUP *cup = built();
    auto *stage = dynamic_cast<CUP_STAGE *>(cup->get_stage(0));
    ASSERT_NE(stage, nullptr);
    EXPECT_EQ(counted(*stage), (std::vector<int>{10, 16, 6}));
    const std::vector<TEAM *> entries = entries_of(*stage);
    EXPECT_EQ(std::vector<TEAM *>(entries.begin(), entries.begin() + 10), league);
    ASSERT_NE(stage->get_cup_settings(), nullptr);
    EXPECT_EQ(stage->get_cup_settings()->get_rounds().get_count(), 5);
    for (const auto &[added, expected] :
         {std::pair<int, std::vector<int>>{1, {11, 16, 5}}, std::pair<int, std::vector<int>>{5, {16, 16, 0}},
          std::pair<int, std::vector<int>>{2, {18, 16, 0}}}) {
        for (int32_t i = 0; i < added; ++i)
            league.push_back(add_club(comp(usa_ids::mls), 3000));
        auto *more = dynamic_cast<CUP_STAGE *>(built()->get_stage(0));
        ASSERT_NE(more, nullptr);
        EXPECT_EQ(counted(*more), expected) << added;
    }

    // The divisions are not played: their best-known clubs take the kept places, the
    // second division's nine first.
    cup->on_stage_entrants(stage, stage->get_round(0));
    const std::vector<TEAM *> drawn = entries_of(*stage);
    std::vector<TEAM *> kept(drawn.begin() + 10, drawn.begin() + 26);
    std::vector<TEAM *> expected(second.rbegin(), second.rbegin() + 9);
    expected.insert(expected.end(), third.rbegin(), third.rbegin() + 7);
    EXPECT_EQ(kept, expected);
    EXPECT_EQ(std::vector<TEAM *>(drawn.begin() + 26, drawn.end()),
              std::vector<TEAM *>(pool.rbegin(), pool.rbegin() + 6));
    // A later round's draw changes nothing.
    ASSERT_GT(stage->get_round_count(false), 1);
    cup->on_stage_entrants(stage, stage->get_round(1));
    EXPECT_EQ(entries_of(*stage), drawn);
}

// The combine plays the league body's first four sides; without the body or with fewer
// sides it has no stage and the season is over at once.
TEST_F(UnitedStatesRules, CombineOfTheLeagueBodysFourSides)
{
    const auto built = [&]() {
        auto *combine = make<USA_COMBINE>(2003);
        combine->create_first_stages(true);
        return combine;
    };
    USA_COMBINE *none = built();
    EXPECT_EQ(none->get_stage(0), nullptr);
    EXPECT_TRUE(none->is_complete_flag());

    auto *body = new LEAGUE_BODY_CLUB;
    body->set_unique_id(usa_ids::league_body_club);
    database->get_table(table_ids::clubs)->add_record(body);
    std::vector<TEAM *> sides;
    const auto add_side = [&]() {
        auto *side = new TEAM(static_cast<int32_t>(4 + sides.size()), body, 1);
        side->set_unique_id(++next_id);
        database->get_table(table_ids::teams)->add_record(side);
        body->get_teams().add(side);
        sides.push_back(side);
    };
    for (int32_t i = 0; i < 3; ++i)
        add_side();
    USA_COMBINE *short_of_sides = built();
    EXPECT_EQ(short_of_sides->get_stage(0), nullptr);
    EXPECT_TRUE(short_of_sides->is_complete_flag());

    add_side();
    add_side();
    USA_COMBINE *combine = built();
    auto *table = dynamic_cast<LEAGUE_STAGE *>(combine->get_stage(0));
    ASSERT_NE(table, nullptr);
    EXPECT_FALSE(combine->is_complete_flag());
    EXPECT_EQ(teams_of(*table), std::vector<TEAM *>(sides.begin(), sides.begin() + 4));
    // One meeting each, on three days in a row in early February.
    int16_t count = 4;
    auto settings = settings_of<LEAGUE_SETTINGS>(*combine, 0, count);
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(std::vector<int>({settings->meetings, settings->team_count, settings->substitution_rule,
                                settings->fixture_kind}),
              (std::vector<int>{1, 4, 18, 1}));
    EXPECT_EQ(settings->get_match_dates().get_count(), 3);
}
