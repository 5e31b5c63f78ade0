/*
 * Checks the Brazilian competition rules by building divisions, states and the cup in a small
 * in-memory world and comparing the generated stages, dates, money and club moves with literal
 * numbers. The tests share a fixture that sets up the nation, and file-local helpers that turn
 * settings and tables into plain vectors for comparison. Most tests follow one path: create the
 * competition for a season year, give it clubs, create its first stages, then read the settings
 * back or mark tables as played and report the stage finished. That order matters, because stages
 * are filled from the clubs present when they are created and dates are worked out from the season
 * year.
 */
#include "calendar_dates.h"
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
#include "competitions/rule_group_settings.h"
#include "competitions/squad_selection_rules.h"
#include "competitions/stage_fate_action.h"
#include "database/clubs/division_min_counts.h"
#include "foundation/error_reporter.h"
#include "foundation/message.h"
#include "nation_rules_world.h"
#include "rules/bra_leagues.h"
#include "rules/bra_rule_group.h"
#include "rules/bra_states.h"
#include "stage_checks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <memory>
#include <set>
#include <vector>

namespace {

// The world with Brazil in it. Tests add competitions and clubs on top, so none of them depends on
// what another test left behind: googletest builds a fresh fixture for each one.
class BrazilRules : public NATION_RULES_WORLD
{
protected:
    void SetUp() override
    {
        // The numbers in the list come back in the expectations as stage-name ids: 73 for group
        // stages, 6 to 13, 17, 18 and 20 for cup rounds, 20 also for second-phase leagues, and 21
        // for a final that is the only round.
        brazil = set_up_nation(bra_ids::nation, "BRA", {6, 7, 8, 9, 10, 11, 12, 13, 17, 18, 20, 21, 73});
    }

    // The championships with each state's league held by the world.
    BRA_STATE *make_states(bool all_states)
    {
        // The constructor already makes the child leagues, so the season year has to be given to
        // the parent and to each child separately. The test dates below assume 2003 for all of
        // them. Callers get a pointer they must not delete, since it has been handed to hold().
        auto *states = new BRA_STATE(all_states);
        states->set_season_year_value(2003);
        hold(states);
        for (int32_t i = 0; i < states->get_children().get_count(); ++i) {
            CHILD_COMP *child = states->get_children().get(i);
            child->set_season_year_value(2003);
            hold(child);
        }
        return states;
    }

    // Searches the children by id and gives null both when the id is absent and when the child is
    // not a BRA_STATE_LEAGUE. Callers assert on the result, because a championship made with
    // make_states(false) need not have the league they want.
    BRA_STATE_LEAGUE *state_league(BRA_STATE &states, int32_t id)
    {
        for (int32_t i = 0; i < states.get_children().get_count(); ++i)
            if (states.get_children().get(i)->get_unique_id() == id)
                return dynamic_cast<BRA_STATE_LEAGUE *>(states.get_children().get(i));
        return nullptr;
    }

    // Clubs of no division linked to the state, the best-known first.
    std::vector<TEAM *> link_clubs(COMP *state, int32_t count, int16_t reputation = 500)
    {
        // Reputation drops by one per club, so a call for 12 clubs from 500 gives 500 down to 489
        // and index 0 is the best known. The state is the club's extra competition, kept apart
        // from its division, which is null here. Passing a null state gives clubs tied to neither.
        std::vector<TEAM *> teams;
        for (int32_t i = 0; i < count; ++i) {
            TEAM *team = add_club(nullptr, static_cast<int16_t>(reputation - i));
            team->set_extra_comp(state);
            teams.push_back(team);
        }
        return teams;
    }

    // Null until SetUp has run; rule groups are built with it as their nation.
    NATION *brazil = nullptr;
};

// The template day's weekday nearest the day in the season's year.
QV_SHORT_DATE nearest(int32_t day_of_month, int32_t month, uint16_t year, int32_t weekday)
{
    // Months are counted from 1 in the tests and from 0 in the constructor, hence the minus one.
    // Weekdays run from 1 for Sunday, so 4 is Wednesday. For example, 9 April 2003 is a Wednesday
    // and its nearest Sunday is 6 April.
    return QV_SHORT_DATE(day_of_month, month - 1, year, weekday);
}

// Every club has played its rounds, the table's order the order given.
void finish_table(LEAGUE_STAGE &table, const std::vector<TEAM *> &order, int16_t played)
{
    // Points fall by three per place, so no two clubs are level and the tie rules never decide
    // anything. With 16 clubs the first four have 48, 45, 42 and 39 points and the last has 3.
    // Draws, defeats and goals are left alone, so the rows do not add up as real results.
    for (size_t i = 0; i < order.size(); ++i) {
        // A null row means the club is not in this table. ASSERT_NE then leaves only this helper,
        // not the calling test, which carries on with a half-filled table and fails further down
        // as well.
        LEAGUE_TEAM *row = table.find_table_row(order[i]);
        ASSERT_NE(row, nullptr) << i;
        row->overall.played = static_cast<int8_t>(played);
        row->overall.results = static_cast<int8_t>(played);
        row->overall.won = static_cast<int8_t>(order.size() - i);
        row->overall.points = static_cast<int16_t>(3 * (order.size() - i));
    }
    // The rows were written directly, behind the table's back, so it has to be told that its order
    // is out of date before its state is asked for. State 2 is the finished state, which later
    // steps wait for.
    table.set_table_changed(1);
    ASSERT_EQ(table.get_state(false), 2);
}

// Reads the order at the moment of the call. Tests take it before finish_table and pass the same
// vector in, so the order drawn becomes the final order and they know which club ends in which
// place.
std::vector<TEAM *> table_order(LEAGUE_STAGE &table)
{
    std::vector<TEAM *> teams;
    for (int32_t i = 0; i < table.get_team_count(); ++i)
        teams.push_back(table.get_row(i)->team);
    return teams;
}

// Each round: its name (-1 none), teams, ties, new entrants and legs.
std::vector<std::vector<int32_t>> rounds_of(const CUP_SETTINGS &settings)
{
    // Copies the fields into plain numbers so that a whole cup can be compared in one expectation.
    // The -1 for a missing name keeps an unnamed round from dereferencing null and makes it show
    // up in the failure text.
    std::vector<std::vector<int32_t>> rounds;
    for (int32_t r = 0; r < settings.get_rounds().get_count(); ++r) {
        const CUP_ROUND *round = settings.get_round(r);
        rounds.push_back({round->stage_name ? round->stage_name->get_unique_id() : -1, round->team_count,
                          round->tie_count, round->new_entrants, round->legs});
    }
    return rounds;
}

} // namespace

// Follows a rule group from binding to its settings, then calls the entry points that are filled
// separately: fixture rules, discipline, transfer windows and division sizes.
TEST_F(BrazilRules, BindingGivesTheSettingsRulesAndDivisionSizes)
{
    // These competitions must exist before binding and before the size check, since both are
    // compared with what comp() finds by id. The last two are states, needed only for the size
    // check at the end.
    hold_plain({bra_ids::first_division, bra_ids::second_division, bra_ids::third_division, 102424, 313218});
    // The table has to be registered before bind_entry_points, which resolves the nation's
    // functions from what is registered.
    DYNLIB::register_table(bra_rule_table);
    RULE_GROUP group(rule_group_kinds::nation, brazil, europe);
    ASSERT_TRUE(group.bind_entry_points());
    RULE_GROUP_SETTINGS *settings = group.get_settings();
    ASSERT_NE(settings, nullptr);
    // 5 January, ten days before it.
    EXPECT_EQ(settings->season_start_day, 4);
    EXPECT_EQ(settings->lead_in_days, 10);
    ASSERT_EQ(settings->get_league_level_count(), 3);
    for (int32_t level = 0; level < 3; ++level)
        EXPECT_EQ(settings->get_league_comp(level),
                  comp(std::vector<int32_t>{102423, 107191, 107192}[static_cast<size_t>(level)]));
    // Kick-off times are written as hours times a hundred plus minutes, so 2000 is 20:00 and 1600
    // is 16:00. The same form is used for each kick-off and draw time below.
    EXPECT_EQ(std::vector<int>({settings->default_depth, settings->depth, settings->weekday_kick_off,
                                settings->saturday_kick_off}),
              (std::vector<int>{1, 1, 2000, 1600}));
    // No fixture-rule set of its own; the set the entry point fills allows two foreigners.
    EXPECT_EQ(settings->get_fixture_rules_count(), 0);
    FIXTURE_RULES fixture_rules(0);
    bra_setup_fixture_rules(0, &fixture_rules);
    const SQUAD_SELECTION_RULES *list = fixture_rules.get_rule_list();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->get_count(), 1);
    EXPECT_EQ(
        std::vector<int>({list->get_rule(0)->kind, list->get_rule(0)->limit, list->get_rule(0)->direction}),
        (std::vector<int>{4, 2, SQUAD_SELECTION_RULE::at_most}));

    // The top level's reserves and every level's youth, 9 April to 24 December on Saturdays.
    EXPECT_EQ(settings->get_reserve_leagues().flags, 33);
    const auto &reserves = settings->get_reserve_leagues().definitions;
    ASSERT_EQ(reserves.get_count(), 2);
    // The last four numbers are the first and last day with months counted from 0: 9, 3 is 9 April
    // and 24, 11 is 24 December. The 7 is Saturday in the numbering where 1 is Sunday.
    EXPECT_EQ(reserve_row(*reserves.get(0)), (std::vector<int>{0, 18, 10, 7, 1200, 9, 3, 24, 11}));
    EXPECT_EQ(reserve_row(*reserves.get(1)), (std::vector<int>{3, 22, 12, 7, 1200, 9, 3, 24, 11}));

    // A ban after every second booking.
    group.create_discipline_rules();
    const DISCIPLINE_RULES *discipline = settings->get_discipline_rules(0);
    ASSERT_NE(discipline, nullptr);
    EXPECT_EQ(discipline->get_scheme(), 2);

    // The close season over the turn of the year and two windows, each snapped to its weekday.
    BRA_TRANSFER_RULES season;
    // The windows exist only after this call, which works them out for one year. Their order is
    // part of the expectation, as the loop below compares them by index.
    season.setup_for_year(2000);
    ASSERT_EQ(season.get_window_count(), 3);
    const struct
    {
        uint8_t kind;
        QV_SHORT_DATE from;
    } windows[] = {{window_kinds::close_season, day(25, 12, 2000)},
                   {window_kinds::general, day(6, 6, 2000)},
                   {window_kinds::general, day(1, 12, 2000)}};
    for (int32_t w = 0; w < 3; ++w) {
        const TRANSFER_WINDOW *window = season.get_window(w);
        EXPECT_EQ(window->window_kind, windows[w].kind) << w;
        // A window stores a day number, which day_to_date turns back into a date. Only the day and
        // month are compared, so the year of that date plays no part in the check.
        const QV_SHORT_DATE start = TRANSFER_RULES::day_to_date(window->start_day);
        EXPECT_EQ(std::vector<int>({start.get_day_of_month(), start.get_month()}),
                  (std::vector<int>{windows[w].from.get_day_of_month(), windows[w].from.get_month()}))
            << w;
    }
    EXPECT_EQ(TRANSFER_RULES::day_to_date(season.get_window(1)->end_day).get_day_of_month(), 18);
    EXPECT_EQ(season.get_transfer_limit_count(), 1);
    EXPECT_EQ(season.get_loan_rule_count(), 1);

    // Exact sizes, a state's counted by its linked clubs.
    DIVISION_MIN_COUNTS counts;
    // Counting comes first and the nation's own sizes are laid over the counts afterwards. With
    // the order reversed, the count could replace the figures this test reads.
    counts.count_division_teams(*database);
    bra_get_minimum_division_teams(2, &counts);
    // Equal minimum and maximum make the size exact. The 12 for state 102424 agrees with its first
    // phase further down, two groups of six.
    for (const auto &[id, clubs] :
         {std::pair<int32_t, int16_t>{102423, 24}, {107191, 24}, {107192, 128}, {102424, 12}, {313218, 8}}) {
        // Entries are found by the competition's index in the database, not by the unique id in
        // the list, so the id is translated through comp() first.
        const auto entry = counts.by_comp.get(comp(id)->get_index());
        EXPECT_EQ(std::make_pair(entry.minimum, entry.maximum), std::make_pair(clubs, clubs)) << id;
    }
}

// Five competitions at any depth; every state's league at the deepest, the two largest
// otherwise.
TEST_F(BrazilRules, CompetitionsAndTheStatesByDepth)
{
    // Depths 0 and 1 must give the same two states and depth 2 the full list, in the order of
    // bra_state_ids::all. The five national entries may not vary with depth.
    for (const uint8_t depth : {0, 1, 2}) {
        RULE_GROUP group(rule_group_kinds::nation, brazil, europe);
        bra_setup_comps(&group, depth);
        std::vector<std::vector<int32_t>> found;
        std::vector<int32_t> states;
        for (int32_t i = 0; i < group.get_comps().get_count(); ++i) {
            // Each row is id, type code, league level and number of stages. The third division has
            // three stages, the cup has level -1 because it is outside the league ladder, and the
            // state championships have none because their children do the playing.
            ACTUAL_COMP *made = group.get_comps().get(i);
            found.push_back({made->get_unique_id(), made->get_type_code(), made->get_league_level(),
                             made->get_stage_count()});
            if (auto *parent = dynamic_cast<PARENT_COMP *>(made))
                for (int32_t c = 0; c < parent->get_children().get_count(); ++c) {
                    CHILD_COMP *child = parent->get_children().get(c);
                    EXPECT_EQ(child->get_type_code(), comp_types::regional_leagues);
                    EXPECT_EQ(child->get_parent_comp(), parent);
                    states.push_back(child->get_unique_id());
                    // The test frees the children itself, after their ids have been noted. The
                    // parents are freed only after the whole list has been compared, since the
                    // inner loop still reads the child list through its parent.
                    delete child;
                }
        }
        EXPECT_EQ(found, (std::vector<std::vector<int32_t>>{{102423, 0, 0, 1},
                                                            {107191, 1, 1, 1},
                                                            {107192, 1, 2, 3},
                                                            {146829, 14, 0, 0},
                                                            {102427, 2, -1, 1}}))
            << int(depth);
        if (depth == 2)
            EXPECT_EQ(states,
                      std::vector<int32_t>(std::begin(bra_state_ids::all), std::end(bra_state_ids::all)));
        else
            EXPECT_EQ(states, (std::vector<int32_t>{102424, 102426})) << int(depth);
        for (int32_t i = 0; i < group.get_comps().get_count(); ++i)
            delete group.get_comps().get(i);
        // The list still holds the pointers just deleted, so it is emptied before the group goes
        // out of scope and its destructor could meet them.
        group.get_comps().clear(false, true);
    }
}

// Both meet twice on Sundays and Wednesdays from the Sunday near 9 April to the one near
// 24 December; two go down from the first, two up and two down from the second.
TEST_F(BrazilRules, NationalDivisionsPlacesDatesAndMoney)
{
    auto *first = make<BRA_NAT_FIRST>(2003);
    auto *second = make<BRA_NAT_SECOND>(2003);
    // The second division relegates to the third, which therefore has to be found by id. A plain
    // competition is enough, as no stage of the third division is played here.
    hold_plain({bra_ids::third_division});
    const struct
    {
        ACTUAL_COMP *league;
        uint16_t flags;
        uint8_t up, down;
        std::vector<std::pair<uint8_t, int32_t>> fates;
        int32_t prize;
        std::vector<int32_t> merit;
    } cases[] = {
        {first,
         1,
         0,
         2,
         {{fate_action_types::relegation, 107191}},
         1500000,
         {1700000, 800000, 400000, 400000, 300000, 300000, 150000, 100000, 75000, 50000, 50000, 0}},
        {second,
         3,
         2,
         2,
         {{fate_action_types::promotion, 102423}, {fate_action_types::relegation, 107192}},
         250000,
         {700000, 300000, 200000, 200000, 150000, 150000, 100000, 75000, 50000, 25000, 25000, 0}},
    };
    // Places 0, 1, 2, 3, 4, 7, 8, 12, 16, 20, 23 and 24.
    const uint8_t places[] = {0, 1, 2, 3, 4, 7, 8, 12, 16, 20, 23, 24};
    for (const auto &c : cases) {
        // The count goes in as -1 and comes back as the number of teams the settings were made
        // for. Later tests pass a real number in instead and get settings sized for it.
        int16_t count = -1;
        auto settings = settings_of<LEAGUE_SETTINGS>(*c.league, 0, count);
        ASSERT_NE(settings, nullptr);
        EXPECT_EQ(count, 24);
        EXPECT_EQ(
            std::vector<int>({settings->meetings, settings->flags, settings->promotion_places,
                              settings->relegation_places, settings->substitution_rule, settings->win_points,
                              settings->draw_points, settings->get_tv_dates().get_count()}),
            (std::vector<int>{2, c.flags, c.up, c.down, 4, 3, 1, 2}));
        std::vector<int> tie_rules;
        for (int32_t t = 0; t < settings->get_tie_rules().get_count(); ++t)
            tie_rules.push_back(settings->get_tie_rules().get(t));
        // Compared as a sequence, because the rules are applied in turn and the same four in
        // another order would rank level clubs differently.
        EXPECT_EQ(tie_rules, (std::vector<int>{2, 0, 1, 3}));
        EXPECT_EQ(fates_of(*settings), c.fates);
        const std::vector<QV_SHORT_DATE> dates = match_days_of(*settings);
        // Twenty-four clubs meeting twice need 23 x 2 = 46 match days.
        ASSERT_EQ(dates.size(), 46u);
        EXPECT_EQ(dates.front().get_value(), nearest(9, 4, 2003, 1).get_value());
        EXPECT_LE(dates.back().get_value(), day(24, 12, 2003).get_value());
        // The last day is checked as a range of ten days up to 24 December, while the first must
        // fall on the exact Sunday. The loop after this makes sure that no day strays from Sunday
        // or Wednesday.
        EXPECT_GE(dates.back().get_value(), day(14, 12, 2003).get_value());
        for (const QV_SHORT_DATE &date : dates)
            EXPECT_TRUE(date.get_day_of_week() == 1 || date.get_day_of_week() == 4);
        EXPECT_EQ(c.league->get_tv_money(nullptr), c.prize);
        // Places count from 0, so 23 is the last of 24 clubs and 24 lies past the table, where the
        // money must be 0. The sampled places also sit at the edges of the pay bands: in the first
        // division 4 and 7 both earn 300000 and 8 falls to 150000.
        std::vector<int32_t> merit;
        for (const uint8_t place : places)
            merit.push_back(c.league->get_merit_money(place, 24));
        EXPECT_EQ(merit, c.merit);
        // These leagues have a single stage, so asking for stage 1 must give null and not a
        // default league.
        EXPECT_EQ(c.league->create_stage_settings(1, count), nullptr);
    }
}

// The third division: eight groups of sixteen, their best four to a knock-out in blocks
// of eight (1st v 8th, 2nd v 7th ...) seeded by points, the four winners to a final league
// whose two best are promoted through the groups.
TEST_F(BrazilRules, ThirdDivisionGroupsKnockOutAndFinalLeague)
{
    auto *third = make<BRA_NAT_THIRD>(2003);
    hold_plain({bra_ids::first_division, bra_ids::non_league});
    add_clubs(third, 128, 100);
    third->setup_comp_stats();
    third->create_first_stages(true);
    auto *groups = dynamic_cast<GROUP_STAGE *>(third->get_stage(0));
    ASSERT_NE(groups, nullptr);
    int16_t group_count = -1;
    auto group_settings = settings_of<GROUP_SETTINGS>(*third, 0, group_count);
    ASSERT_NE(group_settings, nullptr);
    EXPECT_EQ(group_count, 128);
    EXPECT_EQ(
        std::vector<int>({group_settings->get_stage_name()->get_unique_id(), group_settings->group_count,
                          group_settings->naming_kind, group_settings->draw_kind}),
        (std::vector<int>{73, 8, 1, 10}));
    ASSERT_EQ(groups->get_group_count(), 8);
    LEAGUE_SETTINGS *group = group_settings->get_group_settings(0);
    EXPECT_EQ(std::vector<int>({group->team_count, group->meetings, group->flags, group->promotion_places,
                                group->relegation_places}),
              (std::vector<int>{16, 2, 4, 4, 4}));
    // The order of the fates is compared too. The qualification names no competition, shown as -1,
    // because its clubs go on to the next stage of this same one.
    EXPECT_EQ(fates_of(*group),
              (std::vector<std::pair<uint8_t, int32_t>>{{fate_action_types::promotion, 102423},
                                                        {fate_action_types::relegation, 1301432},
                                                        {fate_action_types::qualification, -1}}));
    const std::vector<QV_SHORT_DATE> group_dates = match_days_of(*group);
    // Sixteen clubs meeting twice play 15 x 2 = 30 rounds, the number the tables are marked with
    // below.
    ASSERT_EQ(group_dates.size(), 30u);
    EXPECT_EQ(group_dates.front().get_value(), nearest(9, 4, 2003, 1).get_value());
    EXPECT_LE(group_dates.back().get_value(), day(29, 10, 2003).get_value());
    // The index is the place in the group from 0, so 3 is the last qualifying place, 4 the first
    // below it and 15 the bottom. The values are positions in the whole competition: a
    // fourth-placed club can still finish anywhere from 0 to 6, while a fifth-placed one is
    // already at 7.
    const STANDING_CODES *codes = group->get_standing_codes();
    ASSERT_NE(codes, nullptr);
    EXPECT_EQ(std::vector<int>(
                  {codes->current[3], codes->best[3], codes->worst[3], codes->current[4], codes->worst[15]}),
              (std::vector<int>{3, 0, 6, 7, 18}));

    // Each group ends in its list order: its first four qualify, points 45 down to 36.
    std::vector<std::vector<TEAM *>> orders;
    for (int32_t g = 0; g < 8; ++g) {
        LEAGUE_STAGE *league = groups->get_group(g);
        orders.push_back(table_order(*league));
        finish_table(*league, orders.back(), 30);
    }
    // The stage is finished only when all eight groups are, and it has to be before
    // on_stage_finished is called, since that call picks the qualifiers from the final tables and
    // creates stage 1.
    ASSERT_EQ(groups->get_state(false), 2);
    third->on_stage_finished(groups);
    auto *knock_out = dynamic_cast<CUP_STAGE *>(third->get_stage(1));
    ASSERT_NE(knock_out, nullptr);
    const std::vector<TEAM *> entrants = entries_of(*knock_out);
    ASSERT_EQ(entrants.size(), 32u);
    // The first block is groups 0 and 1's four each: 1st, 8th, 2nd, 7th, 6th, 3rd, 5th, 4th.
    std::vector<TEAM *> block;
    for (int32_t g = 0; g < 2; ++g)
        for (int32_t p = 0; p < 4; ++p)
            block.push_back(orders[g][p]);
    // Neighbouring entrants meet, and each pair crosses the two groups with the better club first.
    // Group 0's winner on 48 points meets group 1's fourth on 39, its runner-up on 45 meets group
    // 1's third on 42, and the other two pairs mirror these with group 1's club in front.
    EXPECT_EQ(std::vector<TEAM *>(entrants.begin(), entrants.begin() + 8),
              (std::vector<TEAM *>{block[0], block[7], block[1], block[6], block[5], block[2], block[4],
                                   block[3]}));
    // 100 less 48 points for a group's winner (16 clubs: 3 x 16).
    EXPECT_EQ(knock_out->get_entry(0)->level, 100 - 48);
    // A lower level is a stronger entrant: the group winner gets 52, and the fourth-placed club
    // with 39 points gets 61.
    EXPECT_EQ(knock_out->get_entry(1)->level, 100 - 39);

    // Here the count is an input. It says how many clubs have qualified, and the rounds are worked
    // out from it.
    int16_t count = 32;
    auto cup = settings_of<CUP_SETTINGS>(*third, 1, count);
    ASSERT_NE(cup, nullptr);
    EXPECT_EQ(rounds_of(*cup),
              (std::vector<std::vector<int32_t>>{{7, 32, 16, 32, 2}, {8, 16, 8, 0, 2}, {9, 8, 4, 0, 2}}));
    // In 2003 the nearest Wednesday to 1 November is 29 October, and four days on the second legs
    // fall on Sunday 2 November at 16:00. The nearest Sunday to 5 November is that same day, so
    // the next draw, at 17:00, comes an hour after those matches kick off.
    const struct
    {
        QV_SHORT_DATE draw, first_leg;
        int draw_time;
    } round_days[] = {{nearest(29, 10, 2003, 1), nearest(1, 11, 2003, 4), 1200},
                      {nearest(5, 11, 2003, 1), nearest(8, 11, 2003, 4), 1700},
                      {nearest(12, 11, 2003, 1), nearest(15, 11, 2003, 4), 1700}};
    for (int32_t r = 0; r < 3; ++r) {
        const CUP_ROUND *round = cup->get_round(r);
        EXPECT_EQ(std::vector<int>({round->draw_flags, round->second_match_rules, round->fixture_kind,
                                    round->days_between_legs, round->second_leg_kick_off,
                                    round->substitution_rule}),
                  (std::vector<int>{4, 67, 4, 4, 1600, 4}))
            << r;
        // Converting to a short date drops the time of day, so the time code has its own check on
        // the next line.
        EXPECT_EQ(QV_SHORT_DATE(round->draw_date).get_value(), round_days[r].draw.get_value()) << r;
        EXPECT_EQ(round->draw_date.get_time_code(), round_days[r].draw_time) << r;
        EXPECT_EQ(QV_SHORT_DATE(round->match_date).get_value(), round_days[r].first_leg.get_value()) << r;
        EXPECT_EQ(round->match_date.get_time_code(), 1930) << r;
    }
    // Tie i of the last sixteen takes ties i and 15 - i; of the quarter-finals i and 7 - i.
    std::vector<std::vector<int32_t>> mappings;
    // Mappings come in order of destination round and then tie: eight for the last sixteen at
    // indexes 0 to 7, then four for the quarter-finals at 8 to 11. Pairing tie 0 with tie 15 sends
    // the winners of the first block against those of the last.
    for (int32_t m = 0; m < cup->get_tie_mappings().get_count(); ++m) {
        const CUP_TIE_MAPPING mapping = cup->get_tie_mappings().get(m);
        mappings.push_back({mapping.destination_round, mapping.destination_tie, mapping.source_ties[0],
                            mapping.source_ties[1]});
    }
    ASSERT_EQ(mappings.size(), 12u);
    EXPECT_EQ(mappings[0], (std::vector<int32_t>{1, 0, 0, 15}));
    EXPECT_EQ(mappings[7], (std::vector<int32_t>{1, 7, 7, 8}));
    EXPECT_EQ(mappings[8], (std::vector<int32_t>{2, 0, 0, 7}));
    EXPECT_EQ(mappings[11], (std::vector<int32_t>{2, 3, 3, 4}));

    // Fewer qualifiers make rounds of those there are, pairing only ties that exist.
    count = 24;
    auto short_cup = settings_of<CUP_SETTINGS>(*third, 1, count);
    ASSERT_NE(short_cup, nullptr);
    EXPECT_EQ(rounds_of(*short_cup),
              (std::vector<std::vector<int32_t>>{{7, 24, 12, 24, 2}, {8, 12, 6, 0, 2}, {9, 6, 3, 0, 2}}));
    for (int32_t m = 0; m < short_cup->get_tie_mappings().get_count(); ++m) {
        const CUP_TIE_MAPPING mapping = short_cup->get_tie_mappings().get(m);
        const int32_t earlier_ties = short_cup->get_round(mapping.destination_round - 1)->tie_count;
        EXPECT_LT(mapping.destination_tie, short_cup->get_round(mapping.destination_round)->tie_count);
        for (const int32_t source : mapping.source_ties)
            EXPECT_LT(source, earlier_ties) << m;
    }

    // The final league: four, its best two promoted through the groups' promotion.
    count = -1;
    auto final_league = settings_of<LEAGUE_SETTINGS>(*third, 2, count);
    ASSERT_NE(final_league, nullptr);
    EXPECT_EQ(count, 4);
    EXPECT_EQ(std::vector<int>({final_league->get_stage_name()->get_unique_id(), final_league->meetings,
                                final_league->flags, final_league->promotion_places}),
              (std::vector<int>{20, 2, 3, 2}));
    ASSERT_EQ(final_league->get_fate_actions().get_count(), 1);
    // Finishing in the top two does not move a club directly. The action points back at stage 0,
    // the groups, and sets the club's fate there, so the promotion itself is carried out by the
    // groups' own settings.
    const auto *fate =
        dynamic_cast<const LEAGUE_FATE_ACTION_SET_LEAGUE_FATE *>(final_league->get_fate_actions().get(0));
    ASSERT_NE(fate, nullptr);
    EXPECT_EQ(std::vector<int>({fate->fate_code, fate->stage_index, fate->new_fate}),
              (std::vector<int>{1, 0, 1}));
    const std::vector<QV_SHORT_DATE> final_dates = match_days_of(*final_league);
    // Four clubs meeting twice need 3 x 2 = 6 match days.
    ASSERT_EQ(final_dates.size(), 6u);
    EXPECT_EQ(final_dates.front().get_value(), nearest(26, 11, 2003, 1).get_value());

    // The winners of the quarter-finals become the final league.
    for (int32_t i = 0; i < knock_out->get_entry_count(); ++i)
        knock_out->get_entry(i)->final_place = static_cast<uint8_t>(i < 4 ? 3 : 4);
    // Either output may be null: with no description the call only reports how many positions
    // there are, and with no count it only describes one.
    int16_t places = 0;
    EXPECT_TRUE(third->get_position_description(0, nullptr, &places));
    EXPECT_EQ(places, 19);
    STAGE_POSITION_DESCRIPTION description;
    // The 19 positions add up as four in the final league, one for the losers of each of the three
    // knock-out rounds, and the twelve group places below fourth. Position 6 is the 16 losers of
    // the opening round, whose name id is 7. Valid positions run from 0 to 18, so 19 is refused.
    ASSERT_TRUE(third->get_position_description(6, &description, nullptr));
    EXPECT_EQ(std::vector<int>({description.count, description.id, description.code}),
              (std::vector<int>{16, 7, 1}));
    EXPECT_FALSE(third->get_position_description(19, &description, nullptr));
}

// The cup of 176: the third division's 128 from the first round, the second's 24 in round
// 10 and the first's in round 12, drawn in the December before; from round 13 two legs a
// week apart; played only after 2002.
TEST_F(BrazilRules, CupRoundsEntrantsAndSeasons)
{
    auto *first = make<BRA_NAT_FIRST>(2003);
    auto *second = make<BRA_NAT_SECOND>(2003);
    auto *third = make<BRA_NAT_THIRD>(2003);
    // All three divisions are filled before the cup creates its stage, because that is when the
    // entrants are collected.
    const std::vector<TEAM *> top = add_clubs(first, 24, 5000);
    const std::vector<TEAM *> middle = add_clubs(second, 24, 3000);
    const std::vector<TEAM *> bottom = add_clubs(third, 128, 100);
    auto *cup = make<BRA_CUP>(2003);
    EXPECT_TRUE(cup->is_held_this_season());
    cup->set_season_year_value(2002);
    EXPECT_FALSE(cup->is_held_this_season());
    // The year goes back to 2003 after the check for a season without a cup; the stage and all its
    // dates are worked out from it.
    cup->set_season_year_value(2003);
    cup->create_first_stages(true);
    auto *stage = dynamic_cast<CUP_STAGE *>(cup->get_stage(0));
    ASSERT_NE(stage, nullptr);
    const std::vector<TEAM *> entrants = entries_of(*stage);
    ASSERT_EQ(entrants.size(), 176u);
    // Entrants are listed in the order they come in, weakest division first: 0 to 127, then 128 to
    // 151, then 152 to 175. The rounds take them from the front, so a shift in one block would
    // send the wrong clubs into a later round.
    EXPECT_EQ(entrants[0], bottom[0]);
    EXPECT_EQ(entrants[128], middle[0]);
    EXPECT_EQ(entrants[152], top[0]);

    int16_t count = -1;
    auto settings = settings_of<CUP_SETTINGS>(*cup, 0, count);
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(count, 176);
    // The new entrants, in the fourth column, join the winners of the round before. The first four
    // rounds bring 128 clubs down to 8, and 8 + 24 = 32 play in round 10. Two rounds later 8
    // winners are left again and the next 24 make it 32 once more. In total 128 + 24 + 24 = 176.
    EXPECT_EQ(rounds_of(*settings), (std::vector<std::vector<int32_t>>{{6, 128, 64, 128, 1},
                                                                       {7, 64, 32, 0, 1},
                                                                       {8, 32, 16, 0, 1},
                                                                       {9, 16, 8, 0, 1},
                                                                       {10, 32, 16, 24, 1},
                                                                       {11, 16, 8, 0, 1},
                                                                       {12, 32, 16, 24, 1},
                                                                       {13, 16, 8, 0, 2},
                                                                       {17, 8, 4, 0, 2},
                                                                       {18, 4, 2, 0, 2},
                                                                       {20, 2, 1, 0, 2}}));
    const CUP_ROUND *opening = settings->get_round(0);
    // The draw belongs to the calendar year before the season's, since the first matches are
    // played around 4 January. Taking the season's own year would put the draw eleven months after
    // the matches.
    EXPECT_EQ(QV_SHORT_DATE(opening->draw_date).get_value(), nearest(10, 12, 2002, 1).get_value());
    EXPECT_EQ(QV_SHORT_DATE(opening->match_date).get_value(), nearest(4, 1, 2003, 4).get_value());
    EXPECT_EQ(opening->match_date.get_time_code(), 1930);
    EXPECT_EQ(std::vector<int>({opening->first_match_rules, opening->fixture_kind, opening->both_prize}),
              (std::vector<int>{2, 3, 25000}));
    // Each later draw the day after the round before.
    const CUP_ROUND *second_round = settings->get_round(1);
    EXPECT_EQ(QV_SHORT_DATE(second_round->draw_date).get_value(),
              QV_SHORT_DATE(opening->match_date).add_days(1).get_value());
    // Index 7 is the first round over two legs. The first match has no rules of its own and the
    // second carries them, whereas the one-leg opening round had them on its only match. Seven
    // days between legs keep both on the same weekday.
    const CUP_ROUND *two_legged = settings->get_round(7);
    EXPECT_EQ(std::vector<int>({two_legged->first_match_rules, two_legged->second_match_rules,
                                two_legged->days_between_legs, two_legged->second_leg_kick_off,
                                two_legged->fixture_kind}),
              (std::vector<int>{0, 14, 7, 1930, 3}));
    const CUP_ROUND *final_round = settings->get_round(10);
    EXPECT_EQ(QV_SHORT_DATE(final_round->match_date).get_value(), nearest(7, 6, 2003, 4).get_value());
    EXPECT_EQ(final_round->match_date.get_time_code(), 1500);
    EXPECT_EQ(
        std::vector<int>({final_round->winner_prize, final_round->loser_prize, final_round->fixture_kind}),
        (std::vector<int>{200000, 150000, 5}));
}

// Each state plays its record: one league or groups, a second-phase league or knock-out.
TEST_F(BrazilRules, StateLeaguesFirstAndSecondPhases)
{
    BRA_STATE *states = make_states(true);
    // Two shapes of first phase, one league or two groups, are crossed with two of second phase, a
    // league or a knock-out. An empty cup_rounds goes with second_league, and the loop leaves such
    // a case before it looks for a cup.
    const struct
    {
        int32_t id;
        bool groups;
        int16_t group_teams;
        // Counted per group, while the state's record holds totals. State 313202 sends two from
        // each of its two groups, so its knock-out opens with four teams.
        uint8_t qualifiers_each, relegated_each;
        // The Sunday the first phase starts near.
        int8_t start_day;
        bool second_league;
        std::vector<std::vector<int32_t>> cup_rounds;
        // Knock-out positions plus the first-phase places below the qualifiers. For 313202 that is
        // winner, runner-up, one position for both losing semi-finalists and the six places below
        // second in groups of eight, 9 in all. With one league and no tied exits it is just the
        // number of teams.
        int32_t position_count;
    } cases[] = {
        {107185, false, 8, 4, 2, 29, true, {}, 8},
        {313198, false, 10, 4, 2, 22, true, {}, 10},
        {102426, true, 12, 1, 2, 8, false, {{21, 2, 1, 2, 1}}, 13},
        {313202, true, 8, 2, 2, 29, false, {{18, 4, 2, 4, 1}, {20, 2, 1, 0, 1}}, 9},
        {102424, true, 6, 1, 1, 15, false, {{21, 2, 1, 2, 1}}, 7},
        {309680, false, 12, 2, 3, 8, false, {{21, 2, 1, 2, 1}}, 12},
    };
    for (const auto &c : cases) {
        BRA_STATE_LEAGUE *state = state_league(*states, c.id);
        ASSERT_NE(state, nullptr) << c.id;
        // The state's league is filled from the clubs linked to it, so exactly as many as its
        // record asks for are linked before the stages are created.
        link_clubs(state, state->get_record().teams);
        state->create_first_stages(true);
        ASSERT_EQ(state->get_stage_list_count(), 1) << c.id;
        STAGE *first = state->get_stage(0);
        int16_t count = -1;
        // The settings are made afresh on each call and belong to the caller, so the unique_ptr
        // frees them on each way out of the loop body.
        std::unique_ptr<STAGE_SETTINGS> settings(state->create_stage_settings(0, count));
        ASSERT_NE(settings, nullptr) << c.id;
        EXPECT_EQ(count, state->get_record().teams) << c.id;
        // Points into settings and owns nothing, so it is valid only as long as they are. In a
        // group state it is the league of one group, otherwise the settings object itself.
        LEAGUE_SETTINGS *league = nullptr;
        if (c.groups) {
            ASSERT_NE(dynamic_cast<GROUP_STAGE *>(first), nullptr) << c.id;
            auto *group_settings = dynamic_cast<GROUP_SETTINGS *>(settings.get());
            ASSERT_NE(group_settings, nullptr) << c.id;
            EXPECT_EQ(std::vector<int>({group_settings->get_stage_name()->get_unique_id(),
                                        group_settings->group_count, group_settings->naming_kind,
                                        group_settings->draw_kind}),
                      (std::vector<int>{73, 2, 1, 10}))
                << c.id;
            league = group_settings->get_group_settings(1);
        } else {
            ASSERT_NE(dynamic_cast<LEAGUE_STAGE *>(first), nullptr) << c.id;
            league = dynamic_cast<LEAGUE_SETTINGS *>(settings.get());
        }
        ASSERT_NE(league, nullptr) << c.id;
        EXPECT_EQ(std::vector<int>({league->team_count, league->flags, league->promotion_places,
                                    league->relegation_places, league->substitution_rule}),
                  (std::vector<int>{c.group_teams, 4, c.qualifiers_each, c.relegated_each, 4}))
            << c.id;
        EXPECT_EQ(fates_of(*league).size(), 2u) << c.id;
        const std::vector<QV_SHORT_DATE> dates = match_days_of(*league);
        ASSERT_FALSE(dates.empty()) << c.id;
        EXPECT_EQ(dates.front().get_value(), nearest(c.start_day, 1, 2003, 1).get_value()) << c.id;
        // The first phase has to be over by the Sunday near 12 March, because the second phase
        // starts a week later.
        EXPECT_LE(dates.back().get_value(), nearest(12, 3, 2003, 1).get_value()) << c.id;
        EXPECT_EQ(state->get_position_count(), c.position_count) << c.id;

        count = -1;
        // Settings for the second phase can be asked for without playing the first, so its dates
        // and rounds are checked here with no stage 1 in existence.
        std::unique_ptr<STAGE_SETTINGS> second(state->create_stage_settings(1, count));
        ASSERT_NE(second, nullptr) << c.id;
        EXPECT_EQ(count, state->get_record().qualifiers) << c.id;
        if (c.second_league) {
            auto *phase = dynamic_cast<LEAGUE_SETTINGS *>(second.get());
            ASSERT_NE(phase, nullptr) << c.id;
            EXPECT_EQ(std::vector<int>({phase->get_stage_name()->get_unique_id(), phase->meetings,
                                        phase->flags, phase->promotion_places}),
                      (std::vector<int>{20, 1, 1, 1}))
                << c.id;
            const std::vector<QV_SHORT_DATE> phase_dates = match_days_of(*phase);
            // Four qualifiers meeting once need three rounds. Near these dates in 2003 the Sundays
            // are 16, 23 and 30 March, so the window holds exactly the days needed.
            ASSERT_EQ(phase_dates.size(), 3u) << c.id;
            EXPECT_EQ(phase_dates.front().get_value(), nearest(19, 3, 2003, 1).get_value()) << c.id;
            EXPECT_LE(phase_dates.back().get_value(), nearest(2, 4, 2003, 1).get_value()) << c.id;
            continue;
        }
        auto *cup = dynamic_cast<CUP_SETTINGS *>(second.get());
        ASSERT_NE(cup, nullptr) << c.id;
        EXPECT_EQ(rounds_of(*cup), c.cup_rounds) << c.id;
        // The last round is the final whether the cup has one round or two, so its date and
        // kick-off are checked the same way for both.
        const CUP_ROUND *final_round = cup->get_round(cup->get_rounds().get_count() - 1);
        EXPECT_EQ(QV_SHORT_DATE(final_round->match_date).get_value(), nearest(2, 4, 2003, 1).get_value())
            << c.id;
        EXPECT_EQ(final_round->match_date.get_time_code(), 1600) << c.id;
        if (c.cup_rounds.size() == 2) {
            const CUP_ROUND *semi = cup->get_round(0);
            // The semi-final takes the first Sunday of the second phase and the final keeps the
            // last one. Its draw waits until the day after the semi-final, when both finalists are
            // known.
            EXPECT_EQ(QV_SHORT_DATE(semi->match_date).get_value(), nearest(19, 3, 2003, 1).get_value());
            EXPECT_EQ(QV_SHORT_DATE(final_round->draw_date).get_value(),
                      QV_SHORT_DATE(semi->match_date).add_days(1).get_value());
        } else {
            // No semi-final to follow: the final has no draw date of its own, so it is drawn
            // as soon as the stage starts.
            EXPECT_EQ(final_round->draw_date.get_value(), QV_DATE().get_value()) << c.id;
        }
    }
}

// The state's first phase sends its qualifiers on; its relegated leave for the target,
// and the state is made up from the target's clubs, then from clubs of no state.
TEST_F(BrazilRules, StateSeasonMovesTheSecondLinkOnly)
{
    BRA_STATE *states = make_states(false);
    BRA_STATE_LEAGUE *state = state_league(*states, 102424);
    ASSERT_NE(state, nullptr);
    // The state's relegation target, which has to exist before the season ends so that the
    // relegated clubs can be linked to it.
    hold_plain({314731});
    auto *national = make<BRA_NAT_FIRST>(2003);
    std::vector<TEAM *> members = link_clubs(state, 12);
    // One member also plays in a national division, to show that the state's moves touch the extra
    // link and leave the division alone.
    members[0]->set_division(national);
    // Two clubs go down, one from each group, which leaves 10 of 12. The target's only club fills
    // one place and the better known of the two free clubs, at 40 against 39, fills the other, so
    // the last free club must stay unlinked.
    const std::vector<TEAM *> below = link_clubs(comp(314731), 1, 50);
    const std::vector<TEAM *> free_clubs = link_clubs(nullptr, 2, 40);
    state->create_first_stages(true);
    auto *groups = dynamic_cast<GROUP_STAGE *>(state->get_stage(0));
    ASSERT_NE(groups, nullptr);
    std::vector<TEAM *> last;
    std::vector<TEAM *> first_two;
    for (int32_t g = 0; g < 2; ++g) {
        LEAGUE_STAGE *league = groups->get_group(g);
        const std::vector<TEAM *> order = table_order(*league);
        // Ten rounds is what six clubs play when they meet twice; with fewer the groups would not
        // count as finished.
        finish_table(*league, order, 10);
        first_two.push_back(order.front());
        last.push_back(order.back());
    }
    ASSERT_EQ(groups->get_state(false), 2);
    state->on_stage_finished(groups);
    auto *final_stage = dynamic_cast<CUP_STAGE *>(state->get_stage(1));
    ASSERT_NE(final_stage, nullptr);
    EXPECT_EQ(entries_of(*final_stage), first_two);

    // The parent is told, not the league itself, because the moves reach beyond the one state.
    // They are worked out from the tables finished above, so this has to come after the stage is
    // over.
    states->child_season_complete(state);
    for (TEAM *team : last)
        EXPECT_EQ(team->get_extra_comp(), comp(314731));
    // The club of the national division keeps its division whatever its state does.
    EXPECT_EQ(members[0]->get_division(), national);
    EXPECT_EQ(below[0]->get_extra_comp(), state);
    EXPECT_EQ(free_clubs[0]->get_extra_comp(), state);
    EXPECT_EQ(free_clubs[1]->get_extra_comp(), nullptr);
    ARRAY<TEAM *, int16_t> linked;
    // The count is back at the 12 the record asks for, so the clubs that left are no longer picked
    // and those brought in are.
    EXPECT_EQ(state->select_regional_league_teams(102424, linked), 12);
    // Told again, nothing moves.
    states->child_season_complete(state);
    EXPECT_EQ(free_clubs[1]->get_extra_comp(), nullptr);
    for (TEAM *team : last)
        EXPECT_EQ(team->get_extra_comp(), comp(314731));
}

// The state's record after the competition's: five bytes, three 32-bit values, a byte.
// A record no championship can be played with is refused with a report.
TEST_F(BrazilRules, StateRecordStreamForm)
{
    // The league is built from its id alone, outside the world, since its record is filled by the
    // constructor.
    BRA_STATE_LEAGUE state(313202);
    MESSAGE stream(0);
    ASSERT_TRUE(state.save_extra(stream));
    const uint8_t expected[] = {16, 2, 1, 4, 4, 0x50, 0xC3, 0, 0, 0xA8, 0x61, 0, 0, 0x73, 0xC7, 4, 0, 0};
    ASSERT_EQ(stream.get_length(), static_cast<int32_t>(sizeof expected));
    EXPECT_EQ(std::vector<uint8_t>(stream.get_body(), stream.get_body() + stream.get_length()),
              std::vector<uint8_t>(std::begin(expected), std::end(expected)));

    // Loaded into a different state, one whose own first phase is a single league, so the groups
    // and the target read back can only have come from the stream. Saving left the stream at its
    // end, hence the seek.
    BRA_STATE_LEAGUE other(107185);
    stream.seek(0);
    ASSERT_TRUE(other.load_extra(stream));
    EXPECT_EQ(other.get_record().relegation_target, 313203);
    EXPECT_EQ(other.get_record().groups, 2);

    // The first row stops after four bytes. The others have the full 18, so they must be refused
    // for their values and not for their length.
    const struct
    {
        const char *what;
        std::vector<uint8_t> bytes;
    } damaged[] = {
        {"short", {16, 2, 1, 4}},
        {"no groups", {16, 0, 1, 4, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"three qualifiers in a knock-out", {10, 1, 1, 3, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"more placed than teams", {8, 1, 1, 4, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}},
        {"a phase kind of 2", {8, 1, 1, 4, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2}},
    };
    for (const auto &c : damaged) {
        MESSAGE bytes(0);
        bytes.write_bytes(c.bytes.data(), static_cast<int32_t>(c.bytes.size()));
        // Writing moves the position on, and without going back to the start even a good record
        // would read as cut short.
        bytes.seek(0);
        BRA_STATE_LEAGUE loaded(107185);
        EXPECT_FALSE(loaded.load_extra(bytes)) << c.what;
        // What was there stays.
        EXPECT_EQ(loaded.get_record().teams, 8) << c.what;
    }
}

// A third division the season's moves left short: the pool's clubs make up the first
// round, and the first division's clubs still come in for round 12.
TEST_F(BrazilRules, CupShortOfThirdDivisionClubsTakesThePool)
{
    // The three divisions hold 26, 22 and 96 clubs, 144 for a cup of 176. The first round alone
    // needs 128, which is 32 more than the third division has.
    auto *first = make<BRA_NAT_FIRST>(2004);
    auto *second = make<BRA_NAT_SECOND>(2004);
    auto *third = make<BRA_NAT_THIRD>(2004);
    hold_plain({bra_ids::non_league});
    const std::vector<TEAM *> top = add_clubs(first, 26, 5000);
    add_clubs(second, 22, 3000);
    const std::vector<TEAM *> bottom = add_clubs(third, 96, 1000);
    const std::vector<TEAM *> pool = add_clubs(comp(bra_ids::non_league), 40, 100);
    auto *cup = make<BRA_CUP>(2004);
    cup->create_first_stages(true);
    auto *stage = dynamic_cast<CUP_STAGE *>(cup->get_stage(0));
    ASSERT_NE(stage, nullptr);
    const std::vector<TEAM *> entrants = entries_of(*stage);
    ASSERT_EQ(entrants.size(), 176u);
    // A set drops repeats, so a size of 128 also proves that no club was entered twice while the
    // gap was being filled.
    const std::set<TEAM *> opening(entrants.begin(), entrants.begin() + 128);
    EXPECT_EQ(opening.size(), 128u);
    for (TEAM *team : bottom)
        EXPECT_EQ(opening.count(team), 1u);
    // The pool's best-known 32.
    EXPECT_EQ(opening.count(pool.back()), 1u);
    EXPECT_EQ(opening.count(pool.front()), 0u);
    // Round 12's entrants start at 128 + 24 = 152 even though the second division is two short;
    // that block must still be full or the first division's clubs would slide into round 10.
    const std::set<TEAM *> last_block(entrants.begin() + 152, entrants.end());
    EXPECT_EQ(last_block.size(), 24u);
    // Any 24 of the 26 will do. The check is that each comes from the first division, not which
    // two miss out.
    for (TEAM *team : last_block)
        EXPECT_NE(std::find(top.begin(), top.end(), team), top.end());
}
