/*
 * Checks Norway's rules against expected tables: the group's settings, its four competitions, the
 * league tables with their dates, the play-off between the two upper divisions and the 128-club
 * cup. Each test starts from a world that holds the nation and its stage names, then adds
 * competitions as plain records where an id is enough, or as real rule classes through make. The
 * settings tests ask a competition for one stage's settings, while the play-off and cup tests
 * build stages and compare the clubs in them. Order matters there: clubs are added before the
 * first stages are created, and a table is ended before its play-off is looked for.
 */
#include "calendar_dates.h"
#include "competitions/comp_manager.h"
#include "competitions/cup_round.h"
#include "competitions/cup_settings.h"
#include "competitions/cup_stage.h"
#include "competitions/discipline_rules.h"
#include "competitions/league_settings.h"
#include "competitions/league_stage.h"
#include "competitions/league_team.h"
#include "competitions/reserve_league_info.h"
#include "competitions/rule_group.h"
#include "competitions/rule_group_manager.h"
#include "competitions/rule_group_settings.h"
#include "competitions/stage_fate_action.h"
#include "database/clubs/division_min_counts.h"
#include "nation_rules_world.h"
#include "rules/association_recipes.h"
#include "rules/nor_cups.h"
#include "rules/nor_leagues.h"
#include "rules/nor_rule_group.h"
#include "stage_checks.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <set>
#include <vector>

namespace {

// Weekdays count from Sunday as 1, so Wednesday is 4 and Saturday 7.
constexpr int8_t sunday = 1;
constexpr int8_t wednesday = 4;

// The day of the given weekday nearest to a date. Months are given from 1 and passed on from 0.
// For example near(9, 4, 2003, sunday) starts from Wednesday 9 April and gives Sunday 6 April,
// three days back, not 13 April, four days on.
QV_SHORT_DATE near(int32_t day_of_month, int32_t month, uint16_t year, int32_t weekday)
{
    return QV_SHORT_DATE(day_of_month, month - 1, year, weekday);
}

class NorwayRules : public NATION_RULES_WORLD
{
protected:
    void SetUp() override
    {
        // The ids are the stage names the rounds look up: 21 for the play-off, the other seven for
        // the cup's rounds.
        norway = set_up_nation(nor_ids::nation, "NOR", {6, 7, 8, 9, 17, 18, 20, 21});
        hold_plain({nor_ids::lower_pool, association_recipes::non_league_pool_id});
    }

    // Makes the second level for 2003 together with its regional divisions, and holds the
    // divisions too, so that comp() finds them by id just like the other leagues.
    NOR_SECOND *make_level()
    {
        auto *parent = make<NOR_SECOND>(2003);
        for (int32_t i = 0; i < parent->get_children().get_count(); ++i) {
            CHILD_COMP *child = parent->get_children().get(i);
            // The divisions' dates are compared with days of 2003, so they must stand in the same
            // season as their parent.
            child->set_season_year_value(2003);
            hold(child);
        }
        return parent;
    }

    NATION *norway = nullptr;
};

} // namespace

TEST_F(NorwayRules, BindingGivesTheSettingsRuleSetsAndDivisionSizes)
{
    // Binding and the division sizes need these divisions only as records to be found by id, so no
    // rule class is made for them.
    hold_plain({nor_ids::top_division, nor_ids::first_division, nor_ids::second_level});
    hold_plain({1300603, 1300604, 1300605, 1300606});
    // Registered before the group binds, as binding takes the nation's entry points from the
    // registered table.
    DYNLIB::register_table(nor_rule_table);
    RULE_GROUP group(rule_group_kinds::nation, norway, europe);
    ASSERT_TRUE(group.bind_entry_points());
    RULE_GROUP_SETTINGS *settings = group.get_settings();
    ASSERT_NE(settings, nullptr);
    // 20 January comes before any leap day, so its day of the year is the same whichever year is
    // used here.
    EXPECT_EQ(settings->season_start_day, day(20, 1, 2001).get_day_of_year());
    EXPECT_EQ(settings->lead_in_days, 53);
    ASSERT_EQ(settings->get_league_level_count(), 3);
    EXPECT_EQ(settings->get_league_comp(2), comp(nor_ids::second_level));
    EXPECT_EQ(std::vector<int>({settings->first_depth, settings->default_depth, settings->depth}),
              (std::vector<int>{1, 1, 1}));
    EXPECT_EQ(std::vector<int>(
                  {settings->weekday_kick_off, settings->saturday_kick_off, settings->sunday_kick_off}),
              (std::vector<int>{1800, 1800, -1}));
    // The national day is never a fixture day; the days around it are.
    for (const uint16_t year : {2003, 2004}) {
        // 2004 is a leap year, which makes 17 May its 138th day and not the 137th as in 2003.
        // Running both years shows that the ban follows the date: a fixed day number of 137 would
        // close 16 May 2004, which must stay open.
        EXPECT_FALSE(settings->is_fixture_date_allowed(day(17, 5, year))) << year;
        for (const QV_SHORT_DATE &open : {day(13, 5, year), day(16, 5, year), day(18, 5, year), day(1, 6, year)})
            EXPECT_TRUE(settings->is_fixture_date_allowed(open)) << year;
    }
    EXPECT_EQ(settings->get_reserve_leagues().flags, 32);
    const auto &reserves = settings->get_reserve_leagues().definitions;
    ASSERT_EQ(reserves.get_count(), 1);
    EXPECT_EQ(reserve_row(*reserves.get(0)), (std::vector<int>{3, 24, 13, 7, 1200, 9, 3, 22, 9}));

    // No fixture-rule set; two discipline sets, the leagues' and the cup's.
    group.create_fixture_rules();
    EXPECT_EQ(settings->get_fixture_rules_count(), 0);
    group.create_discipline_rules();
    ASSERT_EQ(settings->get_discipline_rules_count(), 2);
    // In the fields compared here the two sets differ just in the scheme, which equals the set's
    // index. The competitions refer to a set by that index, 0 for the leagues and 1 for the cup,
    // so the order of creation has to stay.
    for (int32_t set = 0; set < 2; ++set) {
        const DISCIPLINE_RULES *discipline = settings->get_discipline_rules(set);
        ASSERT_NE(discipline, nullptr);
        EXPECT_EQ(std::vector<int>({discipline->get_scheme(), discipline->get_booking_kind(),
                                    discipline->get_first_dismissal_option(), discipline->get_dismissal_option(),
                                    discipline->get_ban_period_kind(), discipline->get_scope_kind(),
                                    discipline->get_second_pair_first(), discipline->get_second_pair_second()}),
                  (std::vector<int>{set, 0, 1, 0, 0, 3, 0, 3}))
            << set;
    }

    NOR_TRANSFER_RULES template_season;
    template_season.setup_for_year(2000);
    ASSERT_EQ(template_season.get_window_count(), 2);
    EXPECT_EQ(template_season.get_loan_rule_count(), 0);

    DIVISION_MIN_COUNTS counts;
    // The teams are counted before the rules write their limits into the same object. Entries are
    // found by the competition's index in the database, not by its unique id.
    counts.count_division_teams(*database);
    nor_get_minimum_division_teams(1, &counts);
    const auto entry = [&](int32_t id) {
        const auto &limits = counts.by_comp.get(comp(id)->get_index());
        return std::make_pair(limits.minimum, limits.maximum);
    };
    // Equal minimum and maximum fix a division at one exact size.
    EXPECT_EQ(entry(nor_ids::top_division), (std::pair<int16_t, int16_t>{14, 14}));
    EXPECT_EQ(entry(nor_ids::first_division), (std::pair<int16_t, int16_t>{16, 16}));
    for (const int32_t id : nor_ids::second_divisions)
        EXPECT_EQ(entry(id), (std::pair<int16_t, int16_t>{14, 14})) << id;
    // The minimum of 80 more than covers the 42 clubs the cup wants from this pool when the six
    // leagues are full: 128 less 86.
    EXPECT_EQ(entry(nor_ids::lower_pool), (std::pair<int16_t, int16_t>{80, -1}));
}

// Four competitions, every one made; the second level's four regional divisions, each a
// league of its own.
TEST_F(NorwayRules, FourCompetitionsAndTheRegions)
{
    RULE_GROUP group(rule_group_kinds::nation, norway, europe);
    nor_setup_comps(&group, 1);
    std::vector<std::vector<int32_t>> found;
    std::vector<int32_t> children;
    for (int32_t i = 0; i < group.get_comps().get_count(); ++i) {
        ACTUAL_COMP *made = group.get_comps().get(i);
        // One row holds the id, type code, league level, number of stages, whether it is a parent,
        // and the index of its discipline set.
        found.push_back({made->get_unique_id(), made->get_type_code(), made->get_league_level(),
                         made->get_stage_count(), made->is_parent(), made->get_discipline_rules_index()});
        if (auto *parent = dynamic_cast<PARENT_COMP *>(made))
            for (int32_t c = 0; c < parent->get_children().get_count(); ++c) {
                // The divisions made along with a parent are not in the group's own list, so each
                // is taken over here and deleted at the end of its turn.
                std::unique_ptr<CHILD_COMP> child(parent->get_children().get(c));
                children.push_back(child->get_unique_id());
                EXPECT_EQ(child->get_stage_count(), 1);
                EXPECT_EQ(child->get_discipline_rules_index(), 0);
            }
    }
    // The top division has two stages, its table and the play-off, while the first division has
    // its table alone. The second level has none of its own, because each regional division plays
    // its own single table. The cup stands outside the ladder and so has level -1.
    EXPECT_EQ(found, (std::vector<std::vector<int32_t>>{{1300397, 0, 0, 2, 0, 0},
                                                        {1300398, 1, 1, 1, 0, 0},
                                                        {145428, 1, 2, 0, 1, 0},
                                                        {1301419, 2, -1, 1, 0, 1}}));
    EXPECT_EQ(children, (std::vector<int32_t>{1300603, 1300604, 1300605, 1300606}));
    for (int32_t i = 0; i < group.get_comps().get_count(); ++i)
        delete group.get_comps().get(i);
    // The competitions were deleted just above, so the list is emptied before the group goes out
    // of scope with pointers to them.
    group.get_comps().clear(false, true);
}

// The three kinds of table: their places, where they send their clubs, their dates and the
// rounds kept on the days around the national day.
TEST_F(NorwayRules, LeaguePlacesFatesAndDates)
{
    NOR_PRM *top = make<NOR_PRM>(2003);
    NOR_FIRST *first = make<NOR_FIRST>(2003);
    NOR_SECOND *second = make_level();
    // One regional division, the third of the four, stands for the others.
    auto *region = dynamic_cast<ACTUAL_COMP *>(second->get_children().get(2));
    ASSERT_NE(region, nullptr);
    const struct
    {
        ACTUAL_COMP *league;
        // Clubs, flags, places for promotion, upper play-off, lower play-off and relegation, then
        // the substitution rule. The moves balance: the top division's two relegated clubs are
        // replaced by the first division's two promoted, and the first division's four relegated
        // by one from each of the four regions.
        std::vector<int> places;
        std::vector<std::pair<uint8_t, int32_t>> fates;
        QV_SHORT_DATE first_day, last_day;
        // Days that must carry a round. 17 May 2003 is a Saturday, so its round is moved to
        // another day, such as Friday 16 May.
        std::vector<QV_SHORT_DATE> fixed;
        int32_t tv_slots;
    } rows[] = {
        {top,
         {14, 1, 0, 0, 1, 2, 0},
         {{fate_action_types::relegation, 1300398}, {fate_action_types::qualification, -1}},
         near(9, 4, 2003, sunday),
         near(22, 10, 2003, sunday),
         {day(13, 5, 2003), day(16, 5, 2003)},
         1},
        {first,
         {16, 3, 2, 1, 0, 4, 0},
         {{fate_action_types::promotion, 1300397},
          {fate_action_types::relegation, 145428},
          {fate_action_types::qualification, -1}},
         near(23, 4, 2003, sunday),
         near(29, 10, 2003, sunday),
         {day(16, 5, 2003), day(1, 6, 2003)},
         0},
        {region,
         {14, 19, 1, 0, 0, 3, 0},
         {{fate_action_types::promotion, 1300398}, {fate_action_types::relegation, 1301420}},
         near(23, 4, 2003, sunday),
         near(29, 10, 2003, sunday),
         {day(16, 5, 2003), day(1, 6, 2003)},
         0},
    };
    for (const auto &row : rows) {
        // Starts at -1 so that a count the league never fills in shows up as a wrong number of
        // clubs.
        int16_t count = -1;
        auto settings = settings_of<LEAGUE_SETTINGS>(*row.league, 0, count);
        ASSERT_NE(settings, nullptr);
        EXPECT_EQ(std::vector<int>({count, settings->flags, settings->promotion_places,
                                    settings->upper_playoff_places, settings->lower_playoff_places,
                                    settings->relegation_places, settings->substitution_rule}),
                  row.places)
            << row.league->get_unique_id();
        EXPECT_EQ(fates_of(*settings), row.fates) << row.league->get_unique_id();
        EXPECT_EQ(settings->get_tv_dates().get_count(), row.tv_slots) << row.league->get_unique_id();
        LEAGUE_DATE_ARRAY &dates = settings->get_match_dates();
        // The first and last entries are read as the season's ends below, which holds only once
        // the dates are in order.
        dates.sort_by_date();
        // Everyone meets everyone home and away: 14 clubs give 26 rounds and 16 give 30.
        const int32_t rounds = 2 * (count - 1);
        ASSERT_EQ(dates.get_count(), rounds);
        EXPECT_GE(QV_SHORT_DATE(dates.get(0)->date).get_value(), row.first_day.get_value());
        EXPECT_LE(QV_SHORT_DATE(dates.get(rounds - 1)->date).get_value(), row.last_day.get_value());
        std::set<int32_t> days;
        for (int32_t i = 0; i < rounds; ++i)
            days.insert(QV_SHORT_DATE(dates.get(i)->date).get_value());
        for (const QV_SHORT_DATE &fixed : row.fixed)
            EXPECT_EQ(days.count(fixed.get_value()), 1u) << row.league->get_unique_id();
        EXPECT_EQ(days.count(day(17, 5, 2003).get_value()), 0u) << row.league->get_unique_id();
        // One past the last stage there are no settings. The top division has stages 0 and 1, so 2
        // is asked for; the others have just stage 0.
        EXPECT_EQ(row.league->create_stage_settings(row.league == top ? 2 : 1, count), nullptr);
    }
}

// Whichever of the two divisions ends last builds the play-off, the first division's third
// against the top division's twelfth, shown in the first division too; the first builds
// nothing, and nothing is built twice.
TEST_F(NorwayRules, PlayOffIsBuiltOnceByTheLaterLeague)
{
    NOR_PRM *top = make<NOR_PRM>(2003);
    NOR_FIRST *first = make<NOR_FIRST>(2003);
    add_clubs(top, 14, 1000);
    add_clubs(first, 16, 600);
    // The same two leagues are played through twice, once for each order of ending. Both are reset
    // and given new tables before either ends, so nothing of the first pass counts in the second.
    for (const bool top_ends_first : {true, false}) {
        for (ACTUAL_COMP *league : {static_cast<ACTUAL_COMP *>(top), static_cast<ACTUAL_COMP *>(first)}) {
            league->reset_season();
            league->create_first_stages(true);
        }
        finish_league(top_ends_first ? static_cast<ACTUAL_COMP &>(*top) : *first);
        // After one table has ended both leagues still hold their table alone, as the play-off
        // needs a club from each.
        EXPECT_EQ(top->get_stage_list_count(), 1);
        EXPECT_EQ(first->get_stage_list_count(), 1);
        finish_league(top_ends_first ? static_cast<ACTUAL_COMP &>(*first) : *top);
        ASSERT_EQ(top->get_stage_list_count(), 2) << top_ends_first;
        // Rows count from 0, so row 2 is the third club and row 11 the twelfth.
        EXPECT_EQ(teams_of(*top->get_stage(1)),
                  (std::vector<TEAM *>{table_of(*first)->get_row(2)->team, table_of(*top)->get_row(11)->team}));
        ASSERT_EQ(first->get_stage_list_count(), 2);
        // The stage belongs to the top division; the first division's entry is a virtual one that
        // shows it.
        EXPECT_TRUE(first->get_stage(1)->is_virtual());
        // Both leagues are told again that their tables have ended, and the play-off is asked for
        // directly as well. The counts must still be 2.
        first->on_stage_finished(table_of(*first));
        top->on_stage_finished(table_of(*top));
        top->create_play_off();
        EXPECT_EQ(top->get_stage_list_count(), 2);
        EXPECT_EQ(first->get_stage_list_count(), 2);
    }

    // Drawn at noon on the Wednesday nearest 1 November, the legs at 18:00 from the Sunday
    // nearest 5 November, four days apart.
    set_today(day(20, 10, 2003));
    int16_t count = -1;
    auto settings = settings_of<CUP_SETTINGS>(*top, 1, count);
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(count, 2);
    ASSERT_EQ(settings->get_rounds().get_count(), 1);
    const CUP_ROUND *round = settings->get_round(0);
    EXPECT_EQ(round->stage_name->get_unique_id(), 21);
    EXPECT_EQ(std::vector<int>({round->team_count, round->tie_count, round->new_entrants, round->legs,
                                round->days_between_legs, round->second_leg_kick_off, round->draw_flags,
                                round->second_match_rules, round->fixture_kind, round->substitution_rule}),
              (std::vector<int>{2, 1, 2, 2, 4, 1800, 0, 7, 4, 0}));
    // This is Wednesday 29 October, after the last day allowed for either table: 19 October for
    // the top division and 26 October for the first. The legs follow on Sunday 2 November and,
    // four days later, 6 November.
    EXPECT_EQ(QV_SHORT_DATE(round->draw_date).get_value(), near(1, 11, 2003, wednesday).get_value());
    EXPECT_EQ(QV_SHORT_DATE(round->match_date).get_value(), near(5, 11, 2003, sunday).get_value());
    EXPECT_EQ(settings->get_fate_actions().get_count(), 4);
}

// With the first division not running its third best-known club plays the top division's
// twelfth, and its two best-known are listed to come up.
TEST_F(NorwayRules, WithoutTheFirstDivisionItsBestKnownClubsStandIn)
{
    NOR_PRM *top = make<NOR_PRM>(2003);
    NOR_FIRST *first = make<NOR_FIRST>(2003);
    first->set_start_day(ACTUAL_COMP::switched_off);
    add_clubs(top, 14, 1000);
    const std::vector<TEAM *> clubs = add_clubs(first, 16, 100);
    top->create_first_stages(true);
    finish_league(*top);
    ASSERT_EQ(top->get_stage_list_count(), 2);
    const std::vector<TEAM *> entrants = teams_of(*top->get_stage(1));
    ASSERT_EQ(entrants.size(), 2u);
    // Here the top division's club is listed first, the other way round from a play-off built out
    // of two tables.
    EXPECT_EQ(entrants[0], table_of(*top)->get_row(11)->team);
    // The pick's small shuffle moves a club at most two places either way.
    const std::set<TEAM *> best(clubs.end() - 5, clubs.end());
    // The clubs come in rising order of reputation, so the third best-known is third from the end.
    // Moved by up to two places it lies anywhere from first to fifth, hence the last five.
    EXPECT_EQ(best.count(entrants[1]), 1u);
    // Two clubs come up for the two that the table relegates.
    EXPECT_EQ(top->get_extra_team_list().get_count(), 2);
    EXPECT_EQ(first->get_stage_list_count(), 0);
}

// The cup: twenty of each of the six leagues, played or not, then the division below at
// random; the nation's non-league clubs only when that falls short. Seven rounds to the
// final at the end of October.
TEST_F(NorwayRules, CupOfOneHundredAndTwentyEight)
{
    make<NOR_PRM>(2003);
    make<NOR_FIRST>(2003);
    NOR_SECOND *second = make_level();
    // At the usual depth the second level is not played.
    second->set_start_day(ACTUAL_COMP::switched_off);
    NOR_CUP *cup = make<NOR_CUP>(2003);
    // One set for each league, in the order the cup takes them. The leagues must follow one
    // another, but the order of clubs within a league is left open.
    std::vector<std::set<TEAM *>> leagues;
    leagues.emplace_back(std::set<TEAM *>());
    for (TEAM *team : add_clubs(comp(nor_ids::top_division), 14, 1000))
        leagues.back().insert(team);
    leagues.emplace_back(std::set<TEAM *>());
    for (TEAM *team : add_clubs(comp(nor_ids::first_division), 16, 800))
        leagues.back().insert(team);
    for (const int32_t id : nor_ids::second_divisions) {
        leagues.emplace_back(std::set<TEAM *>());
        for (TEAM *team : add_clubs(comp(id), 14, 400))
            leagues.back().insert(team);
    }
    const std::vector<TEAM *> pool = add_clubs(comp(association_recipes::non_league_pool_id), 20, 10);
    const std::set<TEAM *> from_pool(pool.begin(), pool.end());
    // The division below short of the 42 missing, then holding enough.
    std::set<TEAM *> below;
    // Clubs held by the division below, and clubs then needed from the non-league pool. With 30
    // held, 86 + 30 leaves 12 to find; with 80 held, 42 of them fill the cup and the pool gives
    // none.
    for (const auto &[held, pooled] : {std::pair<int32_t, size_t>{30, 12}, {80, 0}}) {
        // The clubs of the first pass stay, so the second pass adds 50 to reach 80.
        while (static_cast<int32_t>(below.size()) < held)
            below.insert(add_club(comp(nor_ids::lower_pool), 50));
        cup->reset_season();
        cup->create_first_stages(true);
        ASSERT_EQ(cup->get_stage_list_count(), 1);
        const std::vector<TEAM *> entrants = teams_of(*cup->get_stage(0));
        ASSERT_EQ(entrants.size(), 128u) << held;
        // As many different clubs as entrants, so no club is entered twice.
        EXPECT_EQ(std::set<TEAM *>(entrants.begin(), entrants.end()).size(), 128u);
        // Every club of the six leagues, each league's in turn: 14 + 16 + 4 x 14 = 86.
        size_t next = 0;
        for (const std::set<TEAM *> &league : leagues)
            for (size_t i = 0; i < league.size(); ++i, ++next)
                EXPECT_EQ(league.count(entrants[next]), 1u) << next;
        ASSERT_EQ(next, 86u);
        for (size_t i = 86; i < 128 - pooled; ++i)
            EXPECT_EQ(below.count(entrants[i]), 1u) << held << " " << i;
        // The pool's clubs come last: from 116 on in the first pass, and none in the second, where
        // the loop does not run.
        for (size_t i = 128 - pooled; i < 128; ++i)
            EXPECT_EQ(from_pool.count(entrants[i]), 1u) << held << " " << i;
    }

    set_today(day(1, 3, 2003));
    // The group manager and its competition manager are set up before the cup is asked to add its
    // round dates.
    std::optional<RULE_GROUP_MANAGER> groups;
    groups.emplace();
    groups->set_comp_manager(new COMP_MANAGER);
    cup->add_round_dates();
    int16_t count = -1;
    auto settings = settings_of<CUP_SETTINGS>(*cup, 0, count);
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(count, 128);
    // One row for each round. All 128 clubs enter in the first, so each later round has half the
    // clubs of the one before and no new entrants. The final alone has venue code 2 and a replay,
    // and its Sunday nearest 29 October is 26 October.
    const struct
    {
        int32_t name;
        int16_t teams, ties, entering;
        uint8_t fixture, venue, replays, first_rules;
        QV_SHORT_DATE match;
    } rows[] = {{6, 128, 64, 128, 3, 1, 0, 3, near(24, 5, 2003, wednesday)},
                {7, 64, 32, 0, 3, 1, 0, 3, near(7, 6, 2003, wednesday)},
                {8, 32, 16, 0, 3, 1, 0, 3, near(28, 6, 2003, wednesday)},
                {9, 16, 8, 0, 3, 1, 0, 3, near(19, 7, 2003, wednesday)},
                {17, 8, 4, 0, 5, 1, 0, 3, near(6, 9, 2003, wednesday)},
                {18, 4, 2, 0, 5, 1, 0, 3, near(24, 9, 2003, sunday)},
                {20, 2, 1, 0, 5, 2, 1, 1, near(29, 10, 2003, sunday)}};
    ASSERT_EQ(settings->get_rounds().get_count(), 7);
    for (int32_t r = 0; r < 7; ++r) {
        const CUP_ROUND *round = settings->get_round(r);
        EXPECT_EQ(round->stage_name->get_unique_id(), rows[r].name) << r;
        EXPECT_EQ(std::vector<int>({round->team_count, round->tie_count, round->new_entrants, round->draw_flags,
                                    round->fixture_kind, round->legs, round->venue_code, round->replays,
                                    round->first_match_rules, round->substitution_rule}),
                  (std::vector<int>{rows[r].teams, rows[r].ties, rows[r].entering, 0, rows[r].fixture, 1,
                                    rows[r].venue, rows[r].replays, rows[r].first_rules, 0}))
            << r;
        EXPECT_EQ(QV_SHORT_DATE(round->match_date).get_value(), rows[r].match.get_value()) << r;
    }
    EXPECT_EQ(settings->get_round(6)->days_between_legs, 6);
    // The cup is a single stage, so there are no settings for a second.
    EXPECT_EQ(cup->create_stage_settings(1, count), nullptr);
}
