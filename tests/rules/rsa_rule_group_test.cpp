#include "calendar_dates.h"
#include "competitions/comp_records.h"
#include "competitions/cup_round.h"
#include "competitions/cup_settings.h"
#include "competitions/cup_stage.h"
#include "competitions/discipline_rules.h"
#include "competitions/fixture_rules.h"
#include "competitions/league_settings.h"
#include "competitions/league_stage.h"
#include "competitions/reserve_league_info.h"
#include "competitions/rule_group.h"
#include "competitions/rule_group_settings.h"
#include "competitions/squad_selection_rules.h"
#include "competitions/stage.h"
#include "competitions/stage_fate_action.h"
#include "database/clubs/division_min_counts.h"
#include "nation_rules_world.h"
#include "report_capture.h"
#include "rules/rsa_cups.h"
#include "rules/rsa_leagues.h"
#include "rules/rsa_rule_group.h"
#include "stage_checks.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int32_t south_africa_id = 1700;

// South Africa, the stage names its cups play and whichever of its competitions a test
// makes, all held by the world as the game holds them.
class SouthAfricaRules : public NATION_RULES_WORLD
{
protected:
    void SetUp() override
    {
        south_africa = set_up_nation(south_africa_id, "RSA", {6, 7, 8, 17, 18, 19, 20, 28});
    }

    // The first division and its regions held by the world.
    RSA_FIRST *make_first_division()
    {
        auto *first = make<RSA_FIRST>();
        for (int32_t i = 0; i < first->get_children().get_count(); ++i) {
            CHILD_COMP *child = first->get_children().get(i);
            child->set_season_year_value(2002);
            hold(child);
        }
        return first;
    }

    void record(int32_t comp_id, TEAM *winner, TEAM *runner_up, TEAM *third = nullptr)
    {
        auto *history = new COMP_HISTORY;
        history->comp = comp(comp_id);
        history->teams[COMP_HISTORY::winner] = winner;
        history->teams[COMP_HISTORY::runner_up] = runner_up;
        history->teams[COMP_HISTORY::third] = third;
        database->get_table(table_ids::competition_histories)->add_record(history);
        comp(comp_id)->set_history(history);
    }

    template <class T> std::unique_ptr<T> built_cup()
    {
        auto cup = std::make_unique<T>();
        cup->set_nation(south_africa);
        cup->set_season_year_value(2002);
        cup->create_first_stages(true);
        return cup;
    }

    // A top-league club under the team id the sponsors' challenge looks for.
    TEAM *add_host(COMP *division, int16_t reputation, int32_t team_id)
    {
        TEAM *team = add_club(division, reputation);
        team->set_unique_id(team_id);
        database->get_table(table_ids::teams)->sort(DATABASE_RECORD::compare_unique_ids, true);
        return team;
    }

    NATION *south_africa = nullptr;
};

CUP_STAGE *cup_stage_of(ACTUAL_COMP &comp)
{
    return dynamic_cast<CUP_STAGE *>(comp.get_stage(0));
}

std::vector<TEAM *> first_of(const std::vector<TEAM *> &teams, size_t count)
{
    return std::vector<TEAM *>(teams.begin(), teams.begin() + static_cast<std::ptrdiff_t>(count));
}

std::vector<TEAM *> joined(std::initializer_list<std::vector<TEAM *>> parts)
{
    std::vector<TEAM *> all;
    for (const std::vector<TEAM *> &part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// Each round: its name, teams, ties, new entrants, legs, replays and first-match rules.
std::vector<std::vector<int32_t>> rounds_of(const CUP_SETTINGS &settings)
{
    std::vector<std::vector<int32_t>> rounds;
    for (int32_t r = 0; r < settings.get_rounds().get_count(); ++r) {
        const CUP_ROUND *round = settings.get_round(r);
        rounds.push_back({round->stage_name ? round->stage_name->get_unique_id() : -1, round->team_count,
                          round->tie_count, round->new_entrants, round->legs, round->replays,
                          round->first_match_rules});
    }
    return rounds;
}

uint32_t draw_day(const CUP_SETTINGS &settings, int32_t round)
{
    return QV_SHORT_DATE(settings.get_round(round)->draw_date).get_value();
}

} // namespace

TEST_F(SouthAfricaRules, BindingGivesSouthAfricasSettingsRuleSetsAndTransferRules)
{
    hold_plain({rsa_ids::top_league, rsa_ids::first_division, rsa_ids::regions[0], rsa_ids::regions[1]});
    DYNLIB::register_table(rsa_rule_table);
    RULE_GROUP group(rule_group_kinds::nation, south_africa, europe);
    ASSERT_TRUE(group.bind_entry_points());
    RULE_GROUP_SETTINGS *settings = group.get_settings();
    ASSERT_NE(settings, nullptr);
    // 10 June.
    EXPECT_EQ(settings->season_start_day, 160);
    ASSERT_EQ(settings->get_league_level_count(), 2);
    EXPECT_EQ(settings->get_league_comp(0), comp(rsa_ids::top_league));
    EXPECT_EQ(settings->get_league_comp(1), comp(rsa_ids::first_division));
    EXPECT_EQ(std::vector<int>({settings->first_depth, settings->default_depth, settings->depth}),
              (std::vector<int>{1, 0, 0}));
    EXPECT_EQ(std::vector<int>(
                  {settings->weekday_kick_off, settings->saturday_kick_off, settings->sunday_kick_off}),
              (std::vector<int>{2000, 1500, -1}));

    // The top level's reserve sides, the reserve sides of every level to the fifth on
    // Tuesday evenings, and the youth sides on Saturday at noon, 20 August to 10 May.
    EXPECT_EQ(settings->get_reserve_leagues().flags, 33);
    const auto &reserves = settings->get_reserve_leagues().definitions;
    ASSERT_EQ(reserves.get_count(), 3);
    const std::vector<int> expected[] = {{0, 24, 13, 3, 1900, 20, 7, 10, 4},
                                         {0, 24, 13, 3, 1900, 20, 7, 10, 4},
                                         {3, 24, 13, 7, 1200, 20, 7, 10, 4}};
    const int kinds[] = {1, 2, 2};
    for (int32_t i = 0; i < 3; ++i) {
        EXPECT_EQ(reserve_row(*reserves.get(i)), expected[i]) << i;
        EXPECT_EQ(reserves.get(i)->kind, kinds[i]) << i;
        EXPECT_EQ(reserves.get(i)->first_level, 0) << i;
        EXPECT_EQ(reserves.get(i)->last_level, i == 0 ? 0 : 4) << i;
    }

    // One fixture-rule set: at most five foreign players in the match squad.
    group.create_fixture_rules();
    ASSERT_EQ(settings->get_fixture_rules_count(), 1);
    const SQUAD_SELECTION_RULES *list = settings->get_fixture_rules(0)->get_rule_list();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->get_count(), 1);
    EXPECT_EQ(
        std::vector<int>({list->get_rule(0)->kind, list->get_rule(0)->limit, list->get_rule(0)->direction}),
        (std::vector<int>{4, 5, SQUAD_SELECTION_RULE::at_most}));

    // A ban of one match at every third booking.
    group.create_discipline_rules();
    ASSERT_EQ(settings->get_discipline_rules_count(), 1);
    const DISCIPLINE_RULES *discipline = settings->get_discipline_rules(0);
    ASSERT_NE(discipline, nullptr);
    EXPECT_EQ(std::vector<int>({discipline->get_booking_kind(), discipline->get_scheme(),
                                discipline->get_first_dismissal_option(), discipline->get_dismissal_option(),
                                discipline->get_ban_period_kind(), discipline->get_scope_kind(),
                                discipline->get_second_pair_first(), discipline->get_second_pair_second()}),
              (std::vector<int>{0, 2, 1, 0, 0, 3, 0, 3}));
    for (int32_t b = 0; b < discipline->get_ban_lengths().get_count(); ++b)
        EXPECT_EQ(discipline->get_ban_lengths().get(b), 1) << b;

    // The close season from the Sunday nearest 13 May to the Wednesday nearest 1 August, and
    // one window from the same Sunday to Friday 9 March; at most five foreign players for
    // every club.
    RSA_TRANSFER_RULES template_season;
    template_season.setup_for_year(2000);
    ASSERT_EQ(template_season.get_window_count(), 2);
    const struct
    {
        uint8_t kind;
        QV_SHORT_DATE from, to;
    } windows[] = {{window_kinds::close_season, day(14, 5, 2000), day(2, 8, 2000)},
                   {window_kinds::general, day(14, 5, 2000), day(9, 3, 2001)}};
    for (int32_t w = 0; w < 2; ++w) {
        const TRANSFER_WINDOW *window = template_season.get_window(w);
        ASSERT_NE(window, nullptr) << w;
        EXPECT_EQ(window->window_kind, windows[w].kind) << w;
        const QV_SHORT_DATE start = TRANSFER_RULES::day_to_date(window->start_day);
        EXPECT_EQ(std::vector<int>({start.get_day_of_month(), start.get_month()}), (std::vector<int>{14, 4}))
            << w;
        // The window's end lies in the next year, which the template year's days do not map.
        if (w == 1) {
            EXPECT_GT(window->start_day, window->end_day);
            continue;
        }
        const QV_SHORT_DATE end = TRANSFER_RULES::day_to_date(window->end_day);
        EXPECT_EQ(std::vector<int>({end.get_day_of_month(), end.get_month()}),
                  (std::vector<int>{windows[w].to.get_day_of_month(), windows[w].to.get_month()}))
            << w;
    }
    ASSERT_EQ(template_season.get_transfer_limit_count(), 1);
    ASSERT_NE(settings->get_transfer_rules(), nullptr);

    // The top league and the two regions exactly.
    DIVISION_MIN_COUNTS counts;
    counts.count_division_teams(*database);
    rsa_get_minimum_division_teams(1, &counts);
    for (const auto &[id, clubs] : {std::pair<int32_t, int16_t>{rsa_ids::top_league, 16},
                                    std::pair<int32_t, int16_t>{rsa_ids::regions[0], 16},
                                    std::pair<int32_t, int16_t>{rsa_ids::regions[1], 14}}) {
        const auto entry = counts.by_comp.get(comp(id)->get_index());
        EXPECT_EQ(std::make_pair(entry.minimum, entry.maximum), std::make_pair(clubs, clubs)) << id;
    }
}

// Seven competitions at any depth; the first division a parent of its two regions, which
// carry no bounds.
TEST_F(SouthAfricaRules, SevenCompetitionsAndTheFirstDivisionsTwoRegions)
{
    RULE_GROUP group(rule_group_kinds::nation, south_africa, europe);
    rsa_setup_comps(&group, 0);
    std::vector<std::vector<int32_t>> found;
    std::vector<CHILD_COMP *> children;
    for (int32_t i = 0; i < group.get_comps().get_count(); ++i) {
        ACTUAL_COMP *made = group.get_comps().get(i);
        found.push_back({made->get_unique_id(), made->get_type_code(), made->get_league_level(),
                         made->get_stage_count(), made->is_parent()});
        if (auto *parent = dynamic_cast<PARENT_COMP *>(made))
            for (int32_t c = 0; c < parent->get_children().get_count(); ++c)
                children.push_back(parent->get_children().get(c));
    }
    EXPECT_EQ(found, (std::vector<std::vector<int32_t>>{{131234, 0, 0, 1, 0},
                                                        {131235, 1, 1, 0, 1},
                                                        {136517, 4, -1, 1, 0},
                                                        {136515, 4, -1, 1, 0},
                                                        {136516, 2, -1, 1, 0},
                                                        {146958, 4, -1, 1, 0},
                                                        {148289, 4, -1, 1, 0}}));
    ASSERT_EQ(children.size(), 2u);
    const float unset = CHILD_COMP::unset_bound;
    for (size_t c = 0; c < children.size(); ++c) {
        EXPECT_EQ(children[c]->get_unique_id(), rsa_ids::regions[c]);
        EXPECT_EQ(children[c]->get_type_code(), comp_types::lower_league);
        EXPECT_EQ(children[c]->get_league_level(), 0);
        EXPECT_EQ(children[c]->get_stage_count(), 1);
        ASSERT_NE(children[c]->get_parent_comp(), nullptr);
        EXPECT_EQ(children[c]->get_parent_comp()->get_unique_id(), rsa_ids::first_division);
        EXPECT_EQ(std::vector<float>({children[c]->first_max, children[c]->first_min, children[c]->second_max,
                                      children[c]->second_min}),
                  std::vector<float>(4, unset));
        delete children[c];
    }
    // The charity cup's final may follow its semi-finals a day later.
    for (int32_t i = 0; i < group.get_comps().get_count(); ++i) {
        ACTUAL_COMP *made = group.get_comps().get(i);
        EXPECT_EQ(made->get_min_rest_days(), made->get_unique_id() == rsa_ids::charity_cup ? 1 : 3);
        delete made;
    }
    group.get_comps().clear(false, true);
}

// Both levels meet twice from Saturday 12 August to Saturday 12 May on Saturdays and
// Wednesdays; the top league sends two down, each region its champion up and its last
// down to the level below.
TEST_F(SouthAfricaRules, LeaguesPlacesAndSeason)
{
    RSA_PREM *top = make<RSA_PREM>();
    RSA_FIRST *first = make_first_division();
    hold_plain({rsa_ids::third_level});
    const struct
    {
        ACTUAL_COMP *league;
        int16_t given, teams;
        uint16_t flags;
        uint8_t promotion, relegation;
        std::vector<uint8_t> tie_rules;
        std::vector<std::pair<uint8_t, int32_t>> fates;
    } cases[] = {
        {top, -1, 16, 1, 0, 2, {0, 1}, {{fate_action_types::relegation, 131235}}},
        {first->get_children().get(0),
         -1,
         16,
         3,
         1,
         1,
         {2},
         {{fate_action_types::promotion, 131234}, {fate_action_types::relegation, 136519}}},
        {first->get_children().get(1),
         14,
         14,
         3,
         1,
         1,
         {2},
         {{fate_action_types::promotion, 131234}, {fate_action_types::relegation, 136519}}},
    };
    for (const auto &c : cases) {
        const std::string where = std::to_string(c.league->get_unique_id()) + " " + std::to_string(c.given);
        int16_t count = c.given;
        auto settings = settings_of<LEAGUE_SETTINGS>(*c.league, 0, count);
        ASSERT_NE(settings, nullptr) << where;
        EXPECT_EQ(count, c.teams) << where;
        EXPECT_EQ(std::vector<int>({settings->flags, settings->promotion_places, settings->relegation_places,
                                    settings->substitution_rule, settings->meetings, settings->win_points,
                                    settings->draw_points, settings->fixture_kind}),
                  (std::vector<int>{c.flags, c.promotion, c.relegation, 1, 2, 3, 1, 2}))
            << where;
        std::vector<uint8_t> rules;
        for (int32_t i = 0; i < settings->get_tie_rules().get_count(); ++i)
            rules.push_back(settings->get_tie_rules().get(i));
        EXPECT_EQ(rules, c.tie_rules) << where;
        EXPECT_EQ(fates_of(*settings), c.fates) << where;
        // Thirty rounds for sixteen clubs, twenty-six for fourteen.
        LEAGUE_DATE_ARRAY &dates = settings->get_match_dates();
        ASSERT_EQ(dates.get_count(), 2 * (c.teams - 1)) << where;
        dates.sort_by_date();
        EXPECT_EQ(QV_SHORT_DATE(dates.get(0)->date).get_value(), day(10, 8, 2002).get_value()) << where;
        EXPECT_LE(QV_SHORT_DATE(dates.get(dates.get_count() - 1)->date).get_value(),
                  day(11, 5, 2003).get_value())
            << where;
        for (int32_t i = 0; i < dates.get_count(); ++i) {
            const int32_t weekday = dates.get(i)->date.get_day_of_week();
            EXPECT_TRUE(weekday == 7 || weekday == 4) << where << " " << i;
        }
        EXPECT_EQ(c.league->create_stage_settings(1, count), nullptr) << where;
    }
    int16_t count = -1;
    EXPECT_EQ(settings_of<LEAGUE_SETTINGS>(*top, 0, count)->tv_final_dates_left_out, 0);

    // A region plays every club it holds.
    CHILD_COMP *region = first->get_children().get(1);
    add_clubs(region, 14);
    region->create_first_stages(true);
    ASSERT_NE(table_of(*region), nullptr);
    EXPECT_EQ(table_of(*region)->get_team_count(), 14);
}

// The cup of 18: the clubs relegated last season, wherever the first division has put
// them, play the preliminary round with the first two others; without them the first
// division's best make up the round; a larger pool is cut by league and reputation.
TEST_F(SouthAfricaRules, CupOpensWithLastSeasonsRelegatedClubs)
{
    RSA_PREM *top = make<RSA_PREM>();
    RSA_FIRST *first = make_first_division();
    CHILD_COMP *inland = first->get_children().get(0);
    CHILD_COMP *coastal = first->get_children().get(1);
    top->set_reputation_level(12);
    inland->set_reputation_level(8);
    std::vector<TEAM *> stayed;
    for (int32_t i = 0; i < 14; ++i)
        stayed.push_back(
            add_club(top, static_cast<int16_t>(3000 - 10 * i), top, static_cast<uint8_t>(i + 1)));
    // Up from the regions: in the top league, last season elsewhere.
    std::vector<TEAM *> promoted = {add_club(top, 500, inland, 1), add_club(top, 400, coastal, 1)};
    std::vector<TEAM *> regional = {add_club(inland, 900, inland, 2), add_club(coastal, 800, coastal, 2)};
    std::vector<TEAM *> relegated = {add_club(coastal, 1000, top, 16), add_club(first, 1100, top, 15)};

    auto cup = built_cup<RSA_CUP>();
    ASSERT_NE(cup_stage_of(*cup), nullptr);
    // Table order within each part: the relegated first, then the pool's others.
    EXPECT_EQ(entries_of(*cup_stage_of(*cup)), joined({relegated, stayed, promoted}));

    // Nobody relegated (a new game's first season): the first division's best two of last
    // season take the preliminary places.
    for (TEAM *team : relegated)
        team->set_last_division(coastal);
    cup = built_cup<RSA_CUP>();
    EXPECT_EQ(entries_of(*cup_stage_of(*cup)), joined({regional, stayed, promoted}));

    // Three more clubs from last season's top league in the regions: the pool of 21 keeps
    // the top league's clubs, then those of the better-rated inland region by reputation,
    // and drops the coastal region's and the parent's, however well known.
    for (TEAM *team : relegated)
        team->set_last_division(top);
    std::vector<TEAM *> more = {add_club(inland, 700, top, 14), add_club(coastal, 1500, top, 13),
                                add_club(inland, 1200, top, 12)};
    cup = built_cup<RSA_CUP>();
    const std::vector<TEAM *> entries = entries_of(*cup_stage_of(*cup));
    ASSERT_EQ(entries.size(), 18u);
    EXPECT_EQ(first_of(entries, 2), (std::vector<TEAM *>{more[2], more[0]}));
    EXPECT_EQ(std::vector<TEAM *>(entries.begin() + 2, entries.end()), joined({stayed, promoted}));

    int16_t count = -1;
    auto settings = settings_of<CUP_SETTINGS>(*cup, 0, count);
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(count, 18);
    EXPECT_EQ(settings->team_count, 18);
    count = 16;
    EXPECT_EQ(settings_of<CUP_SETTINGS>(*cup, 0, count)->team_count, 18);
    EXPECT_EQ(rounds_of(*settings), (std::vector<std::vector<int32_t>>{{28, 4, 2, 4, 2, 0, 0},
                                                                       {6, 16, 8, 14, 2, 0, 0},
                                                                       {17, 8, 4, 0, 2, 0, 0},
                                                                       {18, 4, 2, 0, 2, 0, 0},
                                                                       {20, 2, 1, 0, 1, 0, 3}}));
    for (int32_t r = 0; r < 5; ++r) {
        const CUP_ROUND *round = settings->get_round(r);
        EXPECT_EQ(std::vector<int>({round->second_match_rules, round->fixture_kind, round->substitution_rule,
                                    round->draw_flags, round->winner_prize, round->loser_prize,
                                    round->both_prize, round->draw_date.get_time_code()}),
                  (std::vector<int>{7, 3, 1, 0, -1, -1, -1, 1200}))
            << r;
    }
    // Draws on Monday 2 September, Friday 13 September, Friday 4 October, Monday 28 October
    // and Monday 25 November 2002.
    const QV_SHORT_DATE draws[] = {day(2, 9, 2002), day(13, 9, 2002), day(4, 10, 2002), day(28, 10, 2002),
                                   day(25, 11, 2002)};
    for (int32_t r = 0; r < 5; ++r)
        EXPECT_EQ(draw_day(*settings, r), draws[r].get_value()) << r;
    EXPECT_EQ(cup->create_stage_settings(1, count), nullptr);

    // The stage pairs the first four in the preliminary round: two relegated and two more.
    CUP_STAGE *stage = cup_stage_of(*cup);
    for (int32_t t = 0; t < 2; ++t)
        for (const CUP_TIE_SIDE &side : stage->get_tie(0, t)->sides)
            EXPECT_LT(side.team, 4) << t;
}

// The four first different clubs of the holders and runners-up of the league and the
// three cups, then the top league's best-known clubs.
TEST_F(SouthAfricaRules, CharityCupTakesFourDifferentHolders)
{
    RSA_PREM *top = make<RSA_PREM>();
    hold_plain({rsa_ids::safa_cup, rsa_ids::cup});
    RSA_TOP8_CUP *top8 = make<RSA_TOP8_CUP>();
    ASSERT_NE(top8, nullptr);
    std::vector<TEAM *> clubs;
    for (int32_t i = 0; i < 8; ++i)
        clubs.push_back(add_club(top, static_cast<int16_t>(5000 - 100 * i)));
    TEAM *a = clubs[0], *b = clubs[1], *c = clubs[2], *d = clubs[3], *e = clubs[4];
    const struct
    {
        // League, association cup, cup and Top 8, each a winner and a runner-up.
        TEAM *records[4][2];
        std::vector<TEAM *> expected;
    } cases[] = {
        {{{a, b}, {c, d}, {e, a}, {b, c}}, {a, c, e, b}},
        // The champion won the association's cup too: a later winner takes its place.
        {{{a, b}, {a, d}, {e, a}, {b, c}}, {a, e, b, d}},
        // Two titles and nothing else recorded: the best-known clubs of the league follow.
        {{{a, nullptr}, {a, nullptr}, {nullptr, nullptr}, {nullptr, nullptr}}, {a, b, c, d}},
        {{{nullptr, nullptr}, {d, nullptr}, {nullptr, nullptr}, {nullptr, e}}, {d, e, a, b}},
    };
    const int32_t ids[] = {rsa_ids::top_league, rsa_ids::safa_cup, rsa_ids::cup, rsa_ids::top8_cup};
    for (const auto &entry : cases) {
        for (int32_t r = 0; r < 4; ++r)
            record(ids[r], entry.records[r][0], entry.records[r][1]);
        auto cup = built_cup<RSA_CHARITY_CUP>();
        ASSERT_NE(cup_stage_of(*cup), nullptr);
        EXPECT_EQ(entries_of(*cup_stage_of(*cup)), entry.expected);
    }

    int16_t count = -1;
    RSA_CHARITY_CUP cup;
    cup.set_season_year_value(2002);
    auto settings = settings_of<CUP_SETTINGS>(cup, 0, count);
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(count, 4);
    EXPECT_EQ(rounds_of(*settings),
              (std::vector<std::vector<int32_t>>{{18, 4, 2, 4, 1, 0, 2}, {20, 2, 1, 0, 1, 0, 2}}));
    for (int32_t r = 0; r < 2; ++r) {
        const CUP_ROUND *round = settings->get_round(r);
        // Drawn together on Monday 8 July 2002, each with the further 15:00 kick-off.
        EXPECT_EQ(draw_day(*settings, r), day(8, 7, 2002).get_value()) << r;
        EXPECT_EQ(std::vector<int>({round->substitution_rule, round->fixture_kind, round->second_match_rules,
                                    round->third_match_rules, round->winner_prize, round->loser_prize,
                                    round->both_prize}),
                  (std::vector<int>{10, 3, 0, 0, 0, 0, 0}))
            << r;
        ASSERT_EQ(round->get_offset_dates().get_count(), 1) << r;
        EXPECT_EQ(round->get_offset_dates().get(0).kick_off, 1500) << r;
    }
}

// Last season's first eight: 3rd v 6th, 2nd v 7th, 4th v 5th and 1st v 8th, paired in
// list order through the rounds.
TEST_F(SouthAfricaRules, TopEightPairsLastSeasonsPlaces)
{
    RSA_PREM *top = make<RSA_PREM>();
    std::vector<TEAM *> by_place(11, nullptr);
    // In table order from the tenth up, and a club with no league last season, left out.
    for (int32_t place = 10; place >= 1; --place)
        by_place[place] = add_club(top, 100, top, static_cast<uint8_t>(place));
    add_club(top, 9000, nullptr, 1);
    auto cup = built_cup<RSA_TOP8_CUP>();
    ASSERT_NE(cup_stage_of(*cup), nullptr);
    const std::vector<TEAM *> bracket = {by_place[3], by_place[6], by_place[2], by_place[7],
                                         by_place[4], by_place[5], by_place[1], by_place[8]};
    EXPECT_EQ(entries_of(*cup_stage_of(*cup)), bracket);
    CUP_STAGE *stage = cup_stage_of(*cup);
    for (int32_t t = 0; t < 4; ++t) {
        std::vector<int32_t> sides = {stage->get_tie(0, t)->sides[0].team,
                                      stage->get_tie(0, t)->sides[1].team};
        std::sort(sides.begin(), sides.end());
        EXPECT_EQ(sides, (std::vector<int32_t>{2 * t, 2 * t + 1})) << t;
    }

    // Last season's third gone from the league's past: each club below him moves up a place
    // in the bracket, the ninth in as the eighth.
    by_place[3]->set_last_division(nullptr);
    cup = built_cup<RSA_TOP8_CUP>();
    ASSERT_NE(cup_stage_of(*cup), nullptr);
    EXPECT_EQ(entries_of(*cup_stage_of(*cup)),
              (std::vector<TEAM *>{by_place[4], by_place[7], by_place[2], by_place[8], by_place[5],
                                   by_place[6], by_place[1], by_place[9]}));

    int16_t count = -1;
    auto settings = settings_of<CUP_SETTINGS>(*cup, 0, count);
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(count, 8);
    EXPECT_EQ(rounds_of(*settings),
              (std::vector<std::vector<int32_t>>{
                  {17, 8, 4, 8, 1, 0, 35}, {18, 4, 2, 0, 1, 0, 35}, {20, 2, 1, 0, 1, 0, 35}}));
    // Drawn on Friday 26 July, Monday 29 April before it and Monday 5 August 2002.
    const QV_SHORT_DATE draws[] = {day(26, 7, 2002), day(29, 4, 2002), day(5, 8, 2002)};
    for (int32_t r = 0; r < 3; ++r) {
        EXPECT_EQ(draw_day(*settings, r), draws[r].get_value()) << r;
        EXPECT_EQ(settings->get_round(r)->draw_flags, cup_draw_flags::fixed) << r;
        EXPECT_EQ(settings->get_round(r)->fixture_kind, 5) << r;
    }
}

// The first round's 32: the coastal region's, the inland region's and two of the level
// below; the top league's sixteen enter in the second round. Replays four days later at
// 19:30, and the prize money by round.
TEST_F(SouthAfricaRules, AssociationCupOfAllThreeLevels)
{
    RSA_PREM *top = make<RSA_PREM>();
    RSA_FIRST *first = make_first_division();
    hold_plain({rsa_ids::third_level});
    const std::vector<TEAM *> top_clubs = add_clubs(top, 16, 5000);
    const std::vector<TEAM *> inland = add_clubs(first->get_children().get(0), 16, 2000);
    std::vector<TEAM *> coastal = add_clubs(first->get_children().get(1), 14, 2000);
    const std::vector<TEAM *> below = add_clubs(comp(rsa_ids::third_level), 5, 100);
    auto cup = built_cup<RSA_SAFA_CUP>();
    ASSERT_NE(cup_stage_of(*cup), nullptr);
    // The level below by reputation, the best first.
    EXPECT_EQ(entries_of(*cup_stage_of(*cup)), joined({coastal, inland, {below[4], below[3]}, top_clubs}));

    // A region short of clubs leaves more places to the level below.
    coastal[0]->set_division(nullptr);
    cup = built_cup<RSA_SAFA_CUP>();
    const std::vector<TEAM *> entries = entries_of(*cup_stage_of(*cup));
    ASSERT_EQ(entries.size(), 48u);
    EXPECT_EQ(std::vector<TEAM *>(entries.begin() + 29, entries.begin() + 32),
              (std::vector<TEAM *>{below[4], below[3], below[2]}));

    int16_t count = -1;
    auto settings = settings_of<CUP_SETTINGS>(*cup, 0, count);
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(count, 48);
    EXPECT_EQ(rounds_of(*settings), (std::vector<std::vector<int32_t>>{{6, 32, 16, 32, 1, 1, 0},
                                                                       {7, 32, 16, 16, 1, 1, 0},
                                                                       {8, 16, 8, 0, 1, 1, 0},
                                                                       {17, 8, 4, 0, 1, 1, 0},
                                                                       {18, 4, 2, 0, 1, 1, 0},
                                                                       {20, 2, 1, 0, 1, 1, 0}}));
    const std::vector<int> prizes[] = {{50, 0, 0},    {0, 0, 50000}, {0, 0, 50000},
                                       {0, 0, 50000}, {0, 0, 50000}, {450000, 150000, 0}};
    // Drawn on the Mondays nearest 5 and 19 February, 5 and 19 March, 16 April and 7 May.
    const QV_SHORT_DATE draws[] = {day(3, 2, 2003),  day(17, 2, 2003), day(3, 3, 2003),
                                   day(17, 3, 2003), day(14, 4, 2003), day(5, 5, 2003)};
    for (int32_t r = 0; r < 6; ++r) {
        const CUP_ROUND *round = settings->get_round(r);
        EXPECT_EQ(std::vector<int>({round->winner_prize, round->loser_prize, round->both_prize}), prizes[r])
            << r;
        EXPECT_EQ(std::vector<int>(
                      {round->second_match_rules, round->days_between_legs, round->second_leg_kick_off}),
                  (std::vector<int>{3, 4, 1930}))
            << r;
        EXPECT_EQ(draw_day(*settings, r), draws[r].get_value()) << r;
    }
}

// The two fixed clubs meet in one semi-final and the two guests in the other: the first
// guest is the first continental record's winner, runner-up or third that is no fixed
// club, the second the other record's first that is none of the three, else the top
// league's first club that is none of them.
TEST_F(SouthAfricaRules, SponsorsChallengeInvitesTwoGuests)
{
    RSA_PREM *top = make<RSA_PREM>();
    hold_plain({rsa_ids::first_guest_comp, rsa_ids::second_guest_comp});
    const std::vector<TEAM *> others = add_clubs(top, 4, 1000);
    TEAM *host_a = add_host(top, 3000, rsa_ids::challenge_hosts[0]);
    TEAM *host_b = add_host(top, 2900, rsa_ids::challenge_hosts[1]);
    TEAM *x = others[0], *y = others[1], *z = others[2];
    const struct
    {
        TEAM *first[3];
        TEAM *second[3];
        std::vector<TEAM *> expected;
    } cases[] = {
        {{x, y, z}, {y, z, x}, {host_a, host_b, x, y}},
        {{host_b, host_a, y}, {y, host_a, z}, {host_a, host_b, y, z}},
        {{host_a, x, nullptr}, {x, host_b, y}, {host_a, host_b, x, y}},
        // Every club of the second record is in already: the top league's first other.
        {{x, nullptr, nullptr}, {x, host_a, host_b}, {host_a, host_b, x, y}},
    };
    for (const auto &entry : cases) {
        record(rsa_ids::first_guest_comp, entry.first[0], entry.first[1], entry.first[2]);
        record(rsa_ids::second_guest_comp, entry.second[0], entry.second[1], entry.second[2]);
        auto cup = built_cup<RSA_SPONSORS_CHALLENGE>();
        ASSERT_NE(cup_stage_of(*cup), nullptr);
        EXPECT_EQ(entries_of(*cup_stage_of(*cup)), entry.expected);
    }

    int16_t count = -1;
    RSA_SPONSORS_CHALLENGE challenge;
    challenge.set_season_year_value(2002);
    auto settings = settings_of<CUP_SETTINGS>(challenge, 0, count);
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(count, 4);
    EXPECT_EQ(rounds_of(*settings),
              (std::vector<std::vector<int32_t>>{
                  {18, 4, 2, 4, 1, 0, 2}, {19, 2, 1, 0, 1, 0, 2}, {20, 2, 1, 0, 1, 0, 2}}));
    // The semi-finals' winners to the final (the third round), their losers to third place;
    // the final alone pays 20,000 and 5,000.
    const std::vector<int> links[] = {{2, 1, 0, 1, 0, 2, 3, 2, -1, -1, -1},
                                      {255, 255, 2, 2, 2, 3, 3, 3, -1, -1, -1},
                                      {255, 255, 0, 0, 0, 1, 1, 1, 20000, 5000, 0}};
    for (int32_t r = 0; r < 3; ++r) {
        const CUP_ROUND *round = settings->get_round(r);
        const CUP_PLACE_CODES &won = round->get_place_codes(cup_sides::winner);
        const CUP_PLACE_CODES &lost = round->get_place_codes(cup_sides::loser);
        EXPECT_EQ(std::vector<int>({round->next_round_winner, round->next_round_loser, won.current, won.worst,
                                    won.best, lost.current, lost.worst, lost.best, round->winner_prize,
                                    round->loser_prize, round->both_prize}),
                  links[r])
            << r;
        EXPECT_EQ(std::vector<int>({round->substitution_rule, round->draw_flags, round->fixture_kind}),
                  (std::vector<int>{17, cup_draw_flags::fixed, 3}))
            << r;
        ASSERT_EQ(round->get_offset_dates().get_count(), 1) << r;
        EXPECT_EQ(round->get_offset_dates().get(0).kick_off, 1945) << r;
    }
    // Drawn on Monday 1 July 2002 and Monday 8 July 2002.
    EXPECT_EQ(draw_day(*settings, 0), day(1, 7, 2002).get_value());
    EXPECT_EQ(draw_day(*settings, 2), day(8, 7, 2002).get_value());

    // Four places: the final's two and the semi-finals' losers.
    int16_t places = 0;
    EXPECT_TRUE(challenge.get_position_description(0, nullptr, &places));
    EXPECT_EQ(places, 4);
    std::vector<std::vector<int32_t>> described;
    for (uint8_t p = 0; p < 4; ++p) {
        STAGE_POSITION_DESCRIPTION place;
        ASSERT_TRUE(challenge.get_position_description(p, &place, nullptr));
        described.push_back({place.count, place.id, place.code, place.spare});
    }
    EXPECT_EQ(described, (std::vector<std::vector<int32_t>>{
                             {1, 20, 0, 0}, {1, 20, 1, 0}, {1, 18, 1, 0}, {1, 18, 1, 0}}));
    STAGE_POSITION_DESCRIPTION place;
    EXPECT_FALSE(challenge.get_position_description(4, &place, &places));
}

// Short of clubs, the cups of four play what there is: with three the two fixed clubs'
// semi-final is played and the guest waits in the final; with two only the final; with
// fewer not at all, with a warning.
TEST_F(SouthAfricaRules, CupsOfFourShortOfClubsPlayThePairsThereAre)
{
    RSA_PREM *top = make<RSA_PREM>();
    hold_plain({rsa_ids::first_guest_comp, rsa_ids::second_guest_comp});
    TEAM *guest = add_club(top, 1000);
    std::vector<TEAM *> hosts = {add_host(top, 3000, rsa_ids::challenge_hosts[0]),
                                 add_host(top, 2900, rsa_ids::challenge_hosts[1])};
    // The only other club of the league is the first guest: nobody is left for the second.
    record(rsa_ids::first_guest_comp, guest, nullptr);
    auto cup = built_cup<RSA_SPONSORS_CHALLENGE>();
    CUP_STAGE *stage = cup_stage_of(*cup);
    ASSERT_NE(stage, nullptr);
    ASSERT_EQ(stage->get_entry_count(), 3);
    ASSERT_EQ(stage->get_round_count(false), 2);
    EXPECT_EQ(stage->get_round(0)->stage_name->get_unique_id(), 18);
    EXPECT_EQ(stage->get_round(1)->stage_name->get_unique_id(), 20);
    // The fixed clubs meet; the final holds the guest against their winner.
    std::vector<int32_t> semi = {stage->get_tie(0, 0)->sides[0].team, stage->get_tie(0, 0)->sides[1].team};
    std::sort(semi.begin(), semi.end());
    EXPECT_EQ(semi, (std::vector<int32_t>{0, 1}));
    const CUP_TIE *final_tie = stage->get_tie(1, 0);
    ASSERT_NE(final_tie, nullptr);
    EXPECT_TRUE((final_tie->sides[0].team == 2 && final_tie->sides[1].source_tie == 0) ||
                (final_tie->sides[1].team == 2 && final_tie->sides[0].source_tie == 0));

    // Two clubs: only the final.
    int16_t count = 2;
    auto settings = settings_of<CUP_SETTINGS>(*cup, 0, count);
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(rounds_of(*settings), (std::vector<std::vector<int32_t>>{{20, 2, 1, 2, 1, 0, 2}}));
    EXPECT_EQ(settings->get_round(0)->winner_prize, 20000);
    RSA_CHARITY_CUP charity;
    charity.set_season_year_value(2002);
    count = 3;
    settings = settings_of<CUP_SETTINGS>(charity, 0, count);
    EXPECT_EQ(rounds_of(*settings),
              (std::vector<std::vector<int32_t>>{{18, 2, 1, 2, 1, 0, 2}, {20, 2, 1, 1, 1, 0, 2}}));

    // One club only: no stage, the season complete, a warning.
    record(rsa_ids::first_guest_comp, nullptr, nullptr);
    hosts[1]->set_unique_id(++next_id);
    hosts[1]->set_division(nullptr);
    database->get_table(table_ids::teams)->sort(DATABASE_RECORD::compare_unique_ids, true);
    guest->set_division(nullptr);
    cup = built_cup<RSA_SPONSORS_CHALLENGE>();
    EXPECT_EQ(cup->get_stage_list_count(), 0);
    EXPECT_EQ(cup->is_complete_flag(), 1);
    EXPECT_EQ(count_captured_reports("no two clubs"), 1);
}
