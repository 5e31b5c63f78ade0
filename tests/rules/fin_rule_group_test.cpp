/*
 * Runs the Finnish rules in a small test world and compares what they build with written-out
 * tables. A typical test makes the competitions of the 2003 season, adds clubs, and then either
 * asks a stage for its settings or finishes a league and looks at the stages that follow. The two
 * divisions share a play-off, so the end of one can build a stage in the other, and both have to
 * be made before either is finished. Clubs are added in rising order of reputation, so the
 * best-known are at the end of a list.
 */
#include "calendar_dates.h"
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
#include "competitions/rule_group_settings.h"
#include "competitions/stage_fate_action.h"
#include "database/clubs/division_min_counts.h"
#include "nation_rules_world.h"
#include "rules/fin_cups.h"
#include "rules/fin_leagues.h"
#include "rules/fin_rule_group.h"
#include "stage_checks.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

namespace {

// Weekdays count from 1 for Sunday to 7 for Saturday.
constexpr int8_t sunday = 1;
constexpr int8_t saturday = 7;

// Takes the month as written, 1 to 12, and hands it on counted from 0: April goes in as 4 and
// arrives as 3. The day given need not fall on the weekday asked for; 29 April 2003 is a Tuesday,
// though the table below asks for a Sunday.
QV_SHORT_DATE near(int32_t day_of_month, int32_t month, uint16_t year, int32_t weekday)
{
    return QV_SHORT_DATE(day_of_month, month - 1, year, weekday);
}

class FinlandRules : public NATION_RULES_WORLD
{
protected:
    void SetUp() override
    {
        // The numbers include the stage names the rules look up: the cup's rounds come back with 8
        // to 11, 17, 18 and 20, the play-offs with 21 and 111. A round in these tests can be
        // checked by name because the names are set up here.
        finland = set_up_nation(fin_ids::nation, "FIN", {8, 9, 10, 11, 17, 18, 20, 21, 111, 117});
        // The division below the regions' level is held as a plain competition, since the tests
        // need its clubs and its limits but not its matches.
        hold_plain({fin_ids::lower_pool});
    }

    // Making the parent also makes its regions, but these still lack a season year and the world
    // doesn't hold them yet. Both are put right here, so that clubs can be added to a region and
    // traced back to the parent.
    FIN_SECOND *make_level()
    {
        auto *parent = make<FIN_SECOND>(2003);
        for (int32_t i = 0; i < parent->get_children().get_count(); ++i) {
            CHILD_COMP *child = parent->get_children().get(i);
            child->set_season_year_value(2003);
            hold(child);
        }
        return parent;
    }

    NATION *finland = nullptr;
};

} // namespace

TEST_F(FinlandRules, BindingGivesTheSettingsRuleSetsAndDivisionSizes)
{
    hold_plain({fin_ids::top_division, fin_ids::first_division});
    // The table has to be registered before the group binds, as that is where the group's entry
    // points come from.
    DYNLIB::register_table(fin_rule_table);
    RULE_GROUP group(rule_group_kinds::nation, finland, europe);
    ASSERT_TRUE(group.bind_entry_points());
    RULE_GROUP_SETTINGS *settings = group.get_settings();
    ASSERT_NE(settings, nullptr);
    // 16 December.
    EXPECT_EQ(settings->season_start_day, day(16, 12, 2001).get_day_of_year());
    // Two levels, although the nation has a third league competition: the parent of the regions is
    // left out.
    ASSERT_EQ(settings->get_league_level_count(), 2);
    EXPECT_EQ(settings->get_league_comp(0), comp(fin_ids::top_division));
    EXPECT_EQ(settings->get_league_comp(1), comp(fin_ids::first_division));
    EXPECT_EQ(std::vector<int>({settings->first_depth, settings->default_depth, settings->depth}),
              (std::vector<int>{1, 1, 1}));
    EXPECT_EQ(std::vector<int>(
                  {settings->weekday_kick_off, settings->saturday_kick_off, settings->sunday_kick_off}),
              (std::vector<int>{1830, 1830, -1}));
    EXPECT_EQ(settings->get_reserve_leagues().flags, 8);
    const auto &reserves = settings->get_reserve_leagues().definitions;
    ASSERT_EQ(reserves.get_count(), 1);
    EXPECT_EQ(reserve_row(*reserves.get(0)), (std::vector<int>{1, 24, 14, 7, 1200, 23, 3, 29, 9}));

    // No fixture-rule set is declared; asked all the same, it registers squads.
    group.create_fixture_rules();
    EXPECT_EQ(settings->get_fixture_rules_count(), 0);
    // The group makes no set to look at, so the function is called directly on a bare one.
    FIXTURE_RULES rules(0);
    fin_setup_fixture_rules(0, &rules);
    EXPECT_TRUE(rules.uses_squad_numbers());
    EXPECT_EQ(rules.get_rule_list(), nullptr);

    group.create_discipline_rules();
    // The count is asserted before the set is fetched, so that a missing set ends the test here
    // and not at a null pointer.
    ASSERT_EQ(settings->get_discipline_rules_count(), 1);
    const DISCIPLINE_RULES *discipline = settings->get_discipline_rules(0);
    ASSERT_NE(discipline, nullptr);
    EXPECT_EQ(std::vector<int>({discipline->get_scheme(), discipline->get_booking_kind(),
                                discipline->get_first_dismissal_option(), discipline->get_dismissal_option(),
                                discipline->get_ban_period_kind(), discipline->get_scope_kind(),
                                discipline->get_second_pair_first(), discipline->get_second_pair_second()}),
              (std::vector<int>{2, 0, 2, 0, 0, 3, 0, 3}));

    // The transfer rules are set up on their own, without the group. The order of the windows
    // counts: the close season comes first, the general one second.
    FIN_TRANSFER_RULES template_season;
    template_season.setup_for_year(2000);
    ASSERT_EQ(template_season.get_window_count(), 2);
    EXPECT_EQ(template_season.get_window(0)->window_kind, window_kinds::close_season);
    EXPECT_EQ(template_season.get_window(1)->window_kind, window_kinds::general);
    EXPECT_EQ(template_season.get_loan_rule_count(), 1);

    DIVISION_MIN_COUNTS counts;
    // The teams are counted before the rules are asked, and the rules then write their limits into
    // the same object.
    counts.count_division_teams(*database);
    fin_get_minimum_division_teams(1, &counts);
    const auto entry = [&](int32_t id) {
        // The limits are kept by the competition's index in its table and not by its id, hence the
        // way through comp(id).
        const auto &limits = counts.by_comp.get(comp(id)->get_index());
        return std::make_pair(limits.minimum, limits.maximum);
    };
    EXPECT_EQ(entry(fin_ids::top_division), (std::pair<int16_t, int16_t>{14, 14}));
    EXPECT_EQ(entry(fin_ids::first_division), (std::pair<int16_t, int16_t>{14, 14}));
    // The minimum of 100 matches the number of clubs the cup takes from this division.
    EXPECT_EQ(entry(fin_ids::lower_pool), (std::pair<int16_t, int16_t>{100, -1}));
}

// Four competitions; the second level's four regions at their places, never played.
TEST_F(FinlandRules, FourCompetitionsAndTheRegions)
{
    RULE_GROUP group(rule_group_kinds::nation, finland, europe);
    // The competitions are made straight into a group that was not bound, so this test needs no
    // registered table.
    fin_setup_comps(&group, 1);
    std::vector<std::vector<int32_t>> found;
    std::vector<int32_t> children;
    for (int32_t i = 0; i < group.get_comps().get_count(); ++i) {
        ACTUAL_COMP *made = group.get_comps().get(i);
        // Each row holds id, type, league level, number of stages and whether it is a parent. Both
        // divisions have two stages, the table and a play-off; the parent has none of its own, and
        // the cup has no league level, hence -1.
        found.push_back({made->get_unique_id(), made->get_type_code(), made->get_league_level(),
                         made->get_stage_count(), made->is_parent()});
        if (auto *parent = dynamic_cast<PARENT_COMP *>(made))
            for (int32_t c = 0; c < parent->get_children().get_count(); ++c) {
                // The test takes over each region and deletes it at the end of the pass. Deleting
                // the parents further down doesn't do this, so the two must stay separate.
                std::unique_ptr<CHILD_COMP> child(parent->get_children().get(c));
                children.push_back(child->get_unique_id());
                int16_t count = -1;
                // Asking for the first stages must leave a region empty, and its settings must be
                // null: the regions are there to hold clubs.
                child->create_first_stages(true);
                EXPECT_EQ(child->get_stage_list_count(), 0);
                EXPECT_EQ(child->create_stage_settings(0, count), nullptr);
            }
    }
    EXPECT_EQ(found, (std::vector<std::vector<int32_t>>{
                         {129120, 0, 0, 2, 0}, {129131, 1, 1, 2, 0}, {145450, 1, 2, 0, 1}, {129119, 2, -1, 1, 0}}));
    EXPECT_EQ(children, (std::vector<int32_t>{515844, 515845, 515846, 515847}));
    for (int32_t i = 0; i < group.get_comps().get_count(); ++i)
        delete group.get_comps().get(i);
    // The list is emptied before the group goes out of scope, so that the group isn't left with
    // pointers to deleted competitions.
    group.get_comps().clear(false, true);
}

// The two tables: their places, where they send their clubs, their dates.
TEST_F(FinlandRules, LeaguePlacesFatesAndDates)
{
    FIN_PREM *top = make<FIN_PREM>(2003);
    FIN_FIRST *first = make<FIN_FIRST>(2003);
    // The first division names this level, 145450, as the place its relegated clubs go, so it is
    // made as well.
    make_level();
    // The places are the club count, flags, promotion, upper play-off, lower play-off, relegation,
    // substitution rule, final dates left out for television, and whether there is a play-off
    // configuration. In the first division one club goes up, the second and the 11th and 12th play
    // off, and the last two go down. In the top division the 13th plays off and the 14th goes
    // down.
    const struct
    {
        ACTUAL_COMP *league;
        int16_t asked;
        std::vector<int> places;
        std::vector<std::pair<uint8_t, int32_t>> fates;
        QV_SHORT_DATE first_day, last_day;
    } rows[] = {
        {top,
         -1,
         {14, 1, 0, 0, 1, 1, 0, 0, 1},
         {{fate_action_types::relegation, 129131}, {fate_action_types::qualification, -1}},
         near(29, 4, 2003, sunday),
         near(29, 10, 2003, sunday)},
        {first,
         12,
         {14, 2, 1, 1, 2, 2, 1, 1, 0},
         {{fate_action_types::promotion, 129120},
          {fate_action_types::relegation, 145450},
          {fate_action_types::qualification, -1},
          {fate_action_types::qualification, -1}},
         near(1, 4, 2003, saturday),
         near(29, 10, 2003, saturday)},
    };
    for (const auto &row : rows) {
        // The count goes in as -1 or 12 and comes back as 14 both times, so the rules set it
        // whatever the caller passed.
        int16_t count = row.asked;
        auto settings = settings_of<LEAGUE_SETTINGS>(*row.league, 0, count);
        ASSERT_NE(settings, nullptr);
        EXPECT_EQ(std::vector<int>({count, settings->flags, settings->promotion_places,
                                    settings->upper_playoff_places, settings->lower_playoff_places,
                                    settings->relegation_places, settings->substitution_rule,
                                    settings->tv_final_dates_left_out, settings->get_playoff_config() != nullptr}),
                  row.places)
            << row.league->get_unique_id();
        EXPECT_EQ(fates_of(*settings), row.fates) << row.league->get_unique_id();
        LEAGUE_DATE_ARRAY &dates = settings->get_match_dates();
        // Once sorted, the first and last entries bound all the others, so two comparisons cover
        // the whole season. 14 clubs meeting home and away need 2 x 13 = 26 dates.
        dates.sort_by_date();
        ASSERT_EQ(dates.get_count(), 26);
        EXPECT_GE(QV_SHORT_DATE(dates.get(0)->date).get_value(), row.first_day.get_value());
        EXPECT_LE(QV_SHORT_DATE(dates.get(25)->date).get_value(), row.last_day.get_value());
    }
}

// Whichever of the two divisions ends last builds the top-flight play-off, the first
// division's second against the top division's thirteenth; the first division's own
// play-off is built once when it ends, in either order.
TEST_F(FinlandRules, PlayOffsAreBuiltOnceInEitherOrder)
{
    FIN_PREM *top = make<FIN_PREM>(2003);
    FIN_FIRST *first = make<FIN_FIRST>(2003);
    FIN_SECOND *second = make_level();
    // The level isn't played and so has no table; its clubs still have to be found for the first
    // division's play-off.
    second->set_start_day(ACTUAL_COMP::switched_off);
    add_clubs(top, 14, 1000);
    add_clubs(first, 14, 600);
    // Five clubs a region, with a different starting figure for each: 100, 110, 120 and 130.
    for (int32_t c = 0; c < 4; ++c)
        add_clubs(second->get_children().get(c), 5, static_cast<int16_t>(100 + 10 * c));
    for (const bool top_ends_first : {true, false}) {
        for (ACTUAL_COMP *league : {static_cast<ACTUAL_COMP *>(top), static_cast<ACTUAL_COMP *>(first)}) {
            // The second pass uses the same competitions, so the stages of the first have to go;
            // otherwise the counts of 1 below would start from 2 or 3.
            league->reset_season();
            league->create_first_stages(true);
        }
        if (top_ends_first) {
            finish_league(*top);
            // The top division's end alone builds nothing, because its opponent, the first
            // division's second, isn't known yet.
            EXPECT_EQ(top->get_stage_list_count(), 1);
            finish_league(*first);
        } else {
            finish_league(*first);
            EXPECT_EQ(top->get_stage_list_count(), 1);
            // Its own play-off at once.
            ASSERT_EQ(first->get_stage_list_count(), 2);
            finish_league(*top);
        }
        ASSERT_EQ(top->get_stage_list_count(), 2) << top_ends_first;
        // Rows count from 0: row 1 is the first division's second and row 12 the top division's
        // 13th. The challenger comes first in the list.
        EXPECT_EQ(teams_of(*top->get_stage(1)),
                  (std::vector<TEAM *>{table_of(*first)->get_row(1)->team, table_of(*top)->get_row(12)->team}));
        // The division's own play-off and the top-flight play-off shown.
        ASSERT_EQ(first->get_stage_list_count(), 3) << top_ends_first;
        // The division's own play-off is stage 1 in both orders. When the first division ends
        // last, it must therefore be built before the shared one is shown as stage 2.
        auto *own = dynamic_cast<CUP_STAGE *>(first->get_stage(1));
        ASSERT_NE(own, nullptr);
        EXPECT_FALSE(own->is_virtual());
        const std::vector<TEAM *> entrants = teams_of(*own);
        ASSERT_EQ(entrants.size(), 4u);
        // The entrants come in pairs, a club of this division and then one from the regions: the
        // 11th at index 0 and the 12th at index 2.
        EXPECT_EQ(entrants[0], table_of(*first)->get_row(10)->team);
        EXPECT_EQ(entrants[2], table_of(*first)->get_row(11)->team);
        for (const size_t i : {1u, 3u}) {
            const auto *division = dynamic_cast<const ACTUAL_COMP *>(entrants[i]->get_division());
            ASSERT_NE(division, nullptr);
            // Any of the four regions will do, so the club's division is checked through its
            // parent.
            EXPECT_EQ(division->get_parent(), second) << i;
        }
        ASSERT_EQ(first->get_extra_team_list().get_count(), 2);
        EXPECT_TRUE(first->get_stage(2)->is_virtual());
        // Built once.
        first->on_stage_finished(table_of(*first));
        top->on_stage_finished(table_of(*top));
        EXPECT_EQ(top->get_stage_list_count(), 2);
        EXPECT_EQ(first->get_stage_list_count(), 3);
        EXPECT_EQ(first->get_extra_team_list().get_count(), 2);
    }

    // Both drawn on Monday 31 October of the template year moved into the season (Monday 27
    // October 2003: at once when the stage comes later), the first legs on the Sunday after
    // two days from the day they are set up.
    set_today(day(1, 11, 2003));
    for (ACTUAL_COMP *league : {static_cast<ACTUAL_COMP *>(top), static_cast<ACTUAL_COMP *>(first)}) {
        int16_t count = -1;
        auto settings = settings_of<CUP_SETTINGS>(*league, 1, count);
        ASSERT_NE(settings, nullptr);
        const bool own = league == first;
        EXPECT_EQ(count, own ? 4 : 2);
        ASSERT_EQ(settings->get_rounds().get_count(), 1);
        const CUP_ROUND *round = settings->get_round(0);
        EXPECT_EQ(round->stage_name->get_unique_id(), own ? 111 : 21);
        // All the clubs enter in this one round of two legs, four days apart. The first division's
        // play-off has four clubs in two ties, the shared one two clubs in one.
        EXPECT_EQ(std::vector<int>({round->team_count, round->tie_count, round->new_entrants, round->legs,
                                    round->days_between_legs, round->second_leg_kick_off, round->draw_flags,
                                    round->second_match_rules, round->fixture_kind, round->substitution_rule}),
                  own ? (std::vector<int>{4, 2, 4, 2, 4, 1830, 4, 14, 4, 0})
                      : (std::vector<int>{2, 1, 2, 2, 4, 1830, 0, 7, 4, 0}));
        EXPECT_EQ(QV_SHORT_DATE(round->draw_date).get_value(), day(27, 10, 2003).get_value());
        EXPECT_EQ(QV_SHORT_DATE(round->match_date).get_value(), day(9, 11, 2003).get_value());
        EXPECT_EQ(settings->get_fate_actions().get_count(), 4);
        // Stage 2 has no settings in either league. In the first division it is the virtual stage,
        // which shows a play-off that belongs to the top division.
        EXPECT_EQ(league->create_stage_settings(2, count), nullptr);
    }
}

// With the first division not running its third best-known club plays the top division's
// thirteenth, and its two best-known are listed to come up.
TEST_F(FinlandRules, WithoutTheFirstDivisionItsBestKnownClubsStandIn)
{
    FIN_PREM *top = make<FIN_PREM>(2003);
    FIN_FIRST *first = make<FIN_FIRST>(2003);
    // Switched off before the top division ends, so that the top division doesn't wait for a table
    // that will not come.
    first->set_start_day(ACTUAL_COMP::switched_off);
    add_clubs(top, 14, 1000);
    const std::vector<TEAM *> clubs = add_clubs(first, 14, 100);
    top->create_first_stages(true);
    finish_league(*top);
    ASSERT_EQ(top->get_stage_list_count(), 2);
    const std::vector<TEAM *> entrants = teams_of(*top->get_stage(1));
    ASSERT_EQ(entrants.size(), 2u);
    EXPECT_EQ(entrants[0], table_of(*top)->get_row(12)->team);
    // The pick's small shuffle moves a club at most two places either way.
    const std::set<TEAM *> best(clubs.end() - 5, clubs.end());
    EXPECT_EQ(best.count(entrants[1]), 1u);
    // These are the two clubs listed to come up in place of those a table would have named.
    EXPECT_EQ(top->get_extra_team_list().get_count(), 2);
    EXPECT_EQ(first->get_stage_list_count(), 0);
}

// The cup: the first division's 14, the top division's 14 and 100 of the division below,
// best-known first; seven rounds to the final.
TEST_F(FinlandRules, CupOfOneHundredAndTwentyEight)
{
    // The divisions are not played here; they are made because the cup takes its clubs from them.
    make<FIN_PREM>(2003);
    make<FIN_FIRST>(2003);
    FIN_CUP *cup = make<FIN_CUP>(2003);
    const std::vector<TEAM *> top = add_clubs(comp(fin_ids::top_division), 14, 1000);
    const std::vector<TEAM *> first = add_clubs(comp(fin_ids::first_division), 14, 600);
    // 120 clubs for 100 places, so that the choice by reputation shows: the 20 least known have to
    // stay out.
    const std::vector<TEAM *> below = add_clubs(comp(fin_ids::lower_pool), 120, 10);
    cup->create_first_stages(true);
    ASSERT_EQ(cup->get_stage_list_count(), 1);
    const std::vector<TEAM *> entrants = teams_of(*cup->get_stage(0));
    // 14 + 14 + 100 = 128, a power of two, so seven rounds of halving reach one winner with no
    // byes.
    ASSERT_EQ(entrants.size(), 128u);
    EXPECT_EQ(std::vector<TEAM *>(entrants.begin(), entrants.begin() + 14), first);
    EXPECT_EQ(std::vector<TEAM *>(entrants.begin() + 14, entrants.begin() + 28), top);
    // The best-known hundred of the division below.
    EXPECT_EQ(entrants[28], below.back());
    // Compared as sets, because past the best-known club the order of these hundred is not what is
    // tested.
    EXPECT_EQ(std::set<TEAM *>(entrants.begin() + 28, entrants.end()), std::set<TEAM *>(below.begin() + 20, below.end()));

    int16_t count = -1;
    auto settings = settings_of<CUP_SETTINGS>(*cup, 0, count);
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(count, 128);
    // Everyone enters in the first round, and the number of clubs then halves. The semi-finals,
    // with four clubs, are the one round of two legs, and the final is the one round with venue
    // code 2. The draw flags end and the fixture kind changes from 3 to 5 once eight clubs are
    // left.
    const struct
    {
        int32_t name;
        int16_t teams, ties, entering;
        uint16_t draw_flags;
        uint8_t fixture, legs, venue;
    } rows[] = {{8, 128, 64, 128, 3, 3, 1, 1}, {9, 64, 32, 0, 3, 3, 1, 1}, {10, 32, 16, 0, 3, 3, 1, 1},
                {11, 16, 8, 0, 3, 3, 1, 1},    {17, 8, 4, 0, 0, 5, 1, 1},   {18, 4, 2, 0, 0, 5, 2, 1},
                {20, 2, 1, 0, 0, 5, 1, 2}};
    // Asserted before the loop, which reads seven rounds and seven rows by index.
    ASSERT_EQ(settings->get_rounds().get_count(), 7);
    for (int32_t r = 0; r < 7; ++r) {
        const CUP_ROUND *round = settings->get_round(r);
        EXPECT_EQ(round->stage_name->get_unique_id(), rows[r].name) << r;
        // The last two numbers are the same in each round: no replays, and substitution rule 0.
        EXPECT_EQ(std::vector<int>({round->team_count, round->tie_count, round->new_entrants, round->draw_flags,
                                    round->fixture_kind, round->legs, round->venue_code, round->replays,
                                    round->substitution_rule}),
                  (std::vector<int>{rows[r].teams, rows[r].ties, rows[r].entering, rows[r].draw_flags,
                                    rows[r].fixture, rows[r].legs, rows[r].venue, 0, 0}))
            << r;
    }
    // The cup is a single stage, so there is nothing to set up after it.
    EXPECT_EQ(cup->create_stage_settings(1, count), nullptr);
}
