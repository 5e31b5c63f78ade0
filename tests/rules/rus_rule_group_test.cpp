/*
 * Exercises the Russian nation rules through GoogleTest: the group's settings, transfer windows
 * and division sizes, then the competitions, the two played divisions and the cup. The shared
 * fixture builds the nation afresh for each test, and a test then makes the competitions it needs
 * before asking one of them for stage settings, because fates and entry lists refer to other
 * competitions by id. League checks go through small helpers that turn settings into plain
 * vectors, so that a whole table or calendar is compared in one assertion. Dates depend on the
 * season year given when a competition is made, and for the play-off also on the current day set
 * by the test.
 */
#include "calendar_dates.h"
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
#include "rules/rus_cups.h"
#include "rules/rus_leagues.h"
#include "rules/rus_rule_group.h"
#include "stage_checks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

// Competition id that the finals test first holds as a plain competition and later hands to the
// national side as its extra competition.
constexpr int32_t world_cup_finals = 1301385;

// Fixture for all the tests here; GoogleTest constructs a new one for each test, so clubs,
// competitions and dates set in one test do not reach the next.
class RussiaRules : public NATION_RULES_WORLD
{
protected:
    // The numbers cover the stage-name ids checked later: 21 for the top division's play-off, the
    // other seven for the cup's rounds and places. A round given a further name needs its id added
    // here.
    void SetUp() override { russia = set_up_nation(rus_ids::nation, "RUS", {6, 7, 8, 9, 17, 18, 20, 21}); }

    // Makes a parent competition together with its regional children. The season is passed to make
    // only for the parent, so each child is given the same year here and handed to the fixture
    // separately.
    template <class T> T *make_level(uint16_t season = 2003)
    {
        T *parent = make<T>(season);
        for (int32_t i = 0; i < parent->get_children().get_count(); ++i) {
            CHILD_COMP *child = parent->get_children().get(i);
            child->set_season_year_value(season);
            hold(child);
        }
        return parent;
    }

    NATION *russia = nullptr;
};

// Gives -1 when the team or its division is null, so a wrong cup entry shows up as a failed
// comparison with the expected id instead of a crash.
int32_t division_id(const TEAM *team)
{
    return team && team->get_division() ? team->get_division()->get_unique_id() : -1;
}

// Copies the rules in their stored order. Comparing the vectors therefore checks the order in
// which ties are broken as well as which rules are present.
std::vector<int> tie_rules_of(const LEAGUE_SETTINGS &settings)
{
    std::vector<int> rules;
    for (int32_t i = 0; i < settings.get_tie_rules().get_count(); ++i)
        rules.push_back(settings.get_tie_rules().get(i));
    return rules;
}

// Takes the settings by non-const reference because it sorts their own date array in place; the
// caller's settings stay sorted afterwards.
std::vector<QV_SHORT_DATE> dates_of(LEAGUE_SETTINGS &settings)
{
    LEAGUE_DATE_ARRAY &dates = settings.get_match_dates();
    // Callers read front() and back() as the first and last day of the season, which holds only
    // after this sort.
    dates.sort_by_date();
    std::vector<QV_SHORT_DATE> days;
    for (int32_t i = 0; i < dates.get_count(); ++i)
        days.emplace_back(dates.get(i)->date);
    return days;
}

} // namespace

// Binds the group the way a registered rule table is used, then checks what it declares. The
// fixture-rule and minimum-team functions are also called directly, so their results can be seen
// apart from the group.
TEST_F(RussiaRules, BindingGivesTheSettingsRuleSetsTransferRulesAndDivisionSizes)
{
    // The level list and the minimum counts are looked up through comp(id), so both divisions and
    // all the regions must exist before the group is bound.
    hold_plain({rus_ids::top_division, rus_ids::first_division});
    for (const int32_t id : rus_ids::regions)
        hold_plain({id});
    // Registration comes before bind_entry_points, which needs the table in place to find the
    // Russian functions.
    DYNLIB::register_table(rus_rule_table);
    RULE_GROUP group(rule_group_kinds::nation, russia, europe);
    ASSERT_TRUE(group.bind_entry_points());
    RULE_GROUP_SETTINGS *settings = group.get_settings();
    ASSERT_NE(settings, nullptr);
    // 16 January.
    EXPECT_EQ(settings->season_start_day, 15);
    // The count is asserted, not just expected, because the next lines index by level; a short
    // list stops the test here. The same pattern guards the other indexed lists.
    ASSERT_EQ(settings->get_league_level_count(), 2);
    EXPECT_EQ(settings->get_league_comp(0), comp(rus_ids::top_division));
    EXPECT_EQ(settings->get_league_comp(1), comp(rus_ids::first_division));
    EXPECT_EQ(std::vector<int>({settings->first_depth, settings->default_depth, settings->depth}),
              (std::vector<int>{1, 0, 0}));
    EXPECT_EQ(std::vector<int>(
                  {settings->weekday_kick_off, settings->saturday_kick_off, settings->sunday_kick_off}),
              (std::vector<int>{1930, 1500, -1}));
    EXPECT_EQ(settings->get_reserve_leagues().flags, 33);
    const auto &reserves = settings->get_reserve_leagues().definitions;
    ASSERT_EQ(reserves.get_count(), 2);
    // Both reserve leagues share one row except for its first value, which is 0 for the first and
    // 3 for the second.
    for (int32_t i = 0; i < 2; ++i) {
        const RESERVE_LEAGUE_INFO *info = reserves.get(i);
        EXPECT_EQ(reserve_row(*info), (std::vector<int>{i == 0 ? 0 : 3, 30, 16, 7, 1200, 11, 2, 4, 10})) << i;
    }

    // No fixture-rule set is declared; asked all the same, set 0 allows three foreign
    // players, and every set registers its squads.
    group.create_fixture_rules();
    EXPECT_EQ(settings->get_fixture_rules_count(), 0);
    for (const uint8_t index : {0, 1}) {
        FIXTURE_RULES rules(index);
        rus_setup_fixture_rules(index, &rules);
        EXPECT_TRUE(rules.uses_squad_numbers()) << int(index);
        // Sets other than 0 carry no selection rules at all, so a null list is the expected result
        // and there is nothing further to read.
        if (index != 0) {
            EXPECT_EQ(rules.get_rule_list(), nullptr);
            continue;
        }
        ASSERT_NE(rules.get_rule_list(), nullptr);
        ASSERT_EQ(rules.get_rule_list()->get_count(), 1);
        EXPECT_EQ(rules.get_rule_list()->get_rule(0)->kind, 4);
        EXPECT_EQ(rules.get_rule_list()->get_rule(0)->limit, 3);
        EXPECT_EQ(rules.get_rule_list()->get_rule(0)->direction, SQUAD_SELECTION_RULE::at_most);
    }

    // Switzerland's bans: the 4th, 8th, 12th and 17th booking and every one after.
    group.create_discipline_rules();
    ASSERT_EQ(settings->get_discipline_rules_count(), 1);
    const DISCIPLINE_RULES *discipline = settings->get_discipline_rules(0);
    ASSERT_NE(discipline, nullptr);
    EXPECT_EQ(discipline->get_scheme(), 14);
    EXPECT_EQ(std::vector<int>({discipline->get_booking_kind(), discipline->get_first_dismissal_option(),
                                discipline->get_dismissal_option(), discipline->get_ban_period_kind(),
                                discipline->get_scope_kind(), discipline->get_second_pair_first(),
                                discipline->get_second_pair_second()}),
              (std::vector<int>{0, 1, 0, 0, 3, 0, 3}));

    // The winter window across the turn of the year, the summer one, and the close season
    // from Sunday 17 December to Friday 16 March; days count from the year's start.
    RUS_TRANSFER_RULES template_season;
    template_season.setup_for_year(2000);
    ASSERT_EQ(template_season.get_window_count(), 3);
    const uint8_t kinds[] = {window_kinds::general, window_kinds::general, window_kinds::close_season};
    for (int32_t w = 0; w < 3; ++w)
        EXPECT_EQ(template_season.get_window(w)->window_kind, kinds[w]) << w;
    // Windows are stored as day offsets with 1 January as 0. In the leap year 2000, 1 July is 182,
    // 6 August 218, 15 December 349 and 17 December 351.
    const QV_SHORT_DATE new_year = day(1, 1, 2000);
    EXPECT_EQ(template_season.get_window(0)->start_day, day(15, 12, 2000).get_days_since(new_year));
    EXPECT_EQ(template_season.get_window(1)->start_day, day(1, 7, 2000).get_days_since(new_year));
    EXPECT_EQ(template_season.get_window(1)->end_day, day(6, 8, 2000).get_days_since(new_year));
    EXPECT_EQ(template_season.get_window(2)->start_day, day(17, 12, 2000).get_days_since(new_year));
    // The winter window opens in December and closes in the new year. Its end is an offset within
    // a year too, so it is smaller than the start; code reading windows must treat end before
    // start as a wrap.
    EXPECT_LT(template_season.get_window(0)->end_day, template_season.get_window(0)->start_day);

    DIVISION_MIN_COUNTS counts;
    // The counts are filled from the database first, and the Russian function then sets its own
    // limits in the same object.
    counts.count_division_teams(*database);
    rus_get_minimum_division_teams(1, &counts);
    // Entries are found by the competition's index, not its unique id. The casts make the pair's
    // type match std::make_pair on int literals and print as numbers on failure.
    const auto entry = [&](int32_t id) {
        const auto &e = counts.by_comp.get(comp(id)->get_index());
        return std::make_pair(static_cast<int>(e.minimum), static_cast<int>(e.maximum));
    };
    EXPECT_EQ(entry(rus_ids::top_division), std::make_pair(16, 16));
    EXPECT_EQ(entry(rus_ids::first_division), std::make_pair(22, 22));
    for (const int32_t id : rus_ids::regions)
        EXPECT_EQ(entry(id), std::make_pair(10, -1)) << id;
}

// Creates the competitions without binding the group, then checks their order and shape. The
// regional divisions exist as children of one parent but produce no stage and no settings, so they
// hold clubs without playing a season.
TEST_F(RussiaRules, FourCompetitionsAndTheUnplayedRegions)
{
    RULE_GROUP group(rule_group_kinds::nation, russia, europe);
    rus_setup_comps(&group, 0);
    std::vector<std::vector<int32_t>> found;
    std::vector<int32_t> children;
    for (int32_t i = 0; i < group.get_comps().get_count(); ++i) {
        ACTUAL_COMP *made = group.get_comps().get(i);
        // Each row is id, type code, league level, stage count and whether it is a parent. The
        // regions' parent therefore reads 0 stages and 1, and the cup has level -1 since it is
        // outside the league ladder.
        found.push_back({made->get_unique_id(), made->get_type_code(), made->get_league_level(),
                         made->get_stage_count(), made->is_parent()});
        if (auto *parent = dynamic_cast<PARENT_COMP *>(made))
            for (int32_t c = 0; c < parent->get_children().get_count(); ++c) {
                // The test takes ownership of each child, which is deleted at the end of this
                // pass, before its parent is deleted below.
                std::unique_ptr<CHILD_COMP> child(parent->get_children().get(c));
                children.push_back(child->get_unique_id());
                int16_t count = -1;
                child->create_first_stages(true);
                EXPECT_EQ(child->get_stage_list_count(), 0);
                EXPECT_EQ(child->create_stage_settings(0, count), nullptr);
            }
    }
    EXPECT_EQ(found,
              (std::vector<std::vector<int32_t>>{
                  {130486, 0, 0, 1, 0}, {130487, 1, 1, 1, 0}, {145435, 1, 2, 0, 1}, {130694, 2, -1, 1, 0}}));
    // This is the order in which the parent holds its children; the cup lists the same regions in
    // a different order.
    EXPECT_EQ(children, (std::vector<int32_t>{130489, 130491, 130490, 130488, 130493, 130492}));
    // The competitions are deleted by hand and the list is then cleared, so the group does not go
    // out of scope still holding pointers to freed objects.
    for (int32_t i = 0; i < group.get_comps().get_count(); ++i)
        delete group.get_comps().get(i);
    group.get_comps().clear(false, true);
}

// The top division's 30 rounds within the calendar year, 14 on their fixed days; two down
// into the first division; clubs level on points and wins for a deciding place play off.
TEST_F(RussiaRules, TopDivisionTableAndTiedPlaceRules)
{
    RUS_PREM *top = make<RUS_PREM>(2003);
    // The first division must exist because the relegation fate checked below names it as its
    // target.
    make<RUS_FIRST>(2003);
    int16_t count = -1;
    // count starts at -1 and is filled by the call with the number of clubs: 16, which with two
    // meetings gives 2 x 15 = 30 rounds.
    auto settings = settings_of<LEAGUE_SETTINGS>(*top, 0, count);
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(count, 16);
    EXPECT_EQ(std::vector<int>({settings->flags, settings->promotion_places, settings->upper_playoff_places,
                                settings->lower_playoff_places, settings->relegation_places,
                                settings->substitution_rule, settings->meetings, settings->win_points,
                                settings->fixture_kind, settings->tv_final_dates_left_out}),
              (std::vector<int>{1, 0, 0, 0, 2, 0, 2, 3, 2, 0}));
    EXPECT_EQ(tie_rules_of(*settings), (std::vector<int>{2, 3, 0, 1, 5}));
    EXPECT_EQ(fates_of(*settings), (std::vector<std::pair<uint8_t, int32_t>>{
                                       {fate_action_types::relegation, rus_ids::first_division}}));
    ASSERT_NE(settings->get_playoff_config(), nullptr);
    EXPECT_EQ(std::vector<uint8_t>(settings->get_playoff_config()->bytes,
                                   settings->get_playoff_config()->bytes + 10),
              (std::vector<uint8_t>{1, 0, 0, 1, 1, 0, 1, 1, 255, 255}));
    const std::vector<QV_SHORT_DATE> dates = dates_of(*settings);
    ASSERT_EQ(dates.size(), 30u);
    EXPECT_GE(dates.front().get_value(), day(8, 3, 2003).get_value());
    EXPECT_LE(dates.back().get_value(), day(5, 11, 2003).get_value());
    // A set of day values lets each fixed day be looked up whatever round it falls in. The
    // remaining 16 rounds are only held to the range from 8 March to 5 November.
    std::set<uint32_t> days;
    for (const QV_SHORT_DATE &date : dates)
        days.insert(date.get_value());
    const std::pair<int32_t, int32_t> fixed[] = {{30, 4}, {7, 5},  {18, 6}, {13, 8}, {27, 8},
                                                 {1, 10}, {5, 11}, {26, 5}, {23, 6}, {17, 5},
                                                 {8, 6},  {12, 6}, {27, 6}, {6, 9}};
    for (const auto &[d, m] : fixed)
        EXPECT_EQ(days.count(day(d, m, 2003).get_value()), 1u) << d << "/" << m;
    // The tied-place play-off: a tie a pair, two days on, on the Sunday after.
    for (const int16_t odd : {-1, 0, 3}) {
        int16_t asked = odd;
        EXPECT_EQ(top->create_stage_settings(1, asked), nullptr) << odd;
    }
    // The play-off is dated from the current day, so the day has to be set before the settings are
    // asked for.
    set_today(day(7, 11, 2003));
    // Goes in as the number of tied clubs: 4 clubs give one round of 2 ties, with all 4 as new
    // entrants.
    int16_t pairs = 4;
    auto playoff = settings_of<CUP_SETTINGS>(*top, 1, pairs);
    ASSERT_NE(playoff, nullptr);
    EXPECT_EQ(playoff->team_count, 4);
    ASSERT_EQ(playoff->get_rounds().get_count(), 1);
    const CUP_ROUND *round = playoff->get_round(0);
    EXPECT_EQ(round->stage_name->get_unique_id(), 21);
    EXPECT_EQ(std::vector<int>({round->team_count, round->tie_count, round->new_entrants, round->draw_flags,
                                round->first_match_rules, round->fixture_kind, round->legs, round->replays,
                                round->substitution_rule, round->winner_prize, round->loser_prize}),
              (std::vector<int>{4, 2, 4, 4, 3, 4, 1, 0, 0, 0, 0}));
    // Friday 7 November: two days on is Sunday the 9th.
    EXPECT_EQ(QV_SHORT_DATE(round->match_date).get_value(), day(9, 11, 2003).get_value());
    EXPECT_EQ(round->match_date.get_time_code(), 1500);
    int16_t other = 4;
    EXPECT_EQ(top->create_stage_settings(2, other), nullptr);
}

// In a finals year with the national side among the finals' entrants the top division
// takes no round but those on fixed days from Thursday 30 May to Friday 12 July 2002 (1 June
// and 17 July of the template year, kept on their weekdays); without it entered, no break.
TEST_F(RussiaRules, TopDivisionPausesForTheNationalSidesFinals)
{
    hold_plain({world_cup_finals});
    auto *national = new NATIONAL_TEAM(TEAM_BASE::first_team, russia, 1);
    national->set_unique_id(1);
    // The national side is entered both in the teams table and in the nation's own list, as a real
    // one would be reachable from either.
    database->get_table(table_ids::teams)->add_record(national);
    russia->get_teams().add(national);
    RULE_GROUP group(rule_group_kinds::nation, russia, europe);
    group.set_season_year(2002);
    RUS_PREM *top = make<RUS_PREM>(2002);
    make<RUS_FIRST>(2002);
    // Gives the division a way to its group, and so to the nation and season; the pause depends on
    // that nation's side.
    top->set_rule_group(&group);
    // These are the fixed days that lie between 1 June and 12 July. They are played even during
    // the finals, so they must be left out of the count of free rounds.
    const std::set<uint32_t> fixed_summer = {day(8, 6, 2002).get_value(), day(12, 6, 2002).get_value(),
                                             day(18, 6, 2002).get_value(), day(23, 6, 2002).get_value(),
                                             day(27, 6, 2002).get_value()};
    // Builds new settings on each call, so the second call sees the change made to the national
    // side in between. It counts the rounds from 1 June to 12 July that are not on a fixed day.
    const auto rounds_in_summer = [&]() {
        int16_t count = -1;
        auto settings = settings_of<LEAGUE_SETTINGS>(*top, 0, count);
        int32_t free_rounds = 0;
        for (const QV_SHORT_DATE &date : dates_of(*settings))
            if (date.get_value() >= day(1, 6, 2002).get_value() &&
                date.get_value() <= day(12, 7, 2002).get_value() && fixed_summer.count(date.get_value()) == 0)
                ++free_rounds;
        return free_rounds;
    };
    // Checked before the side is entered, to prove that there normally are free rounds in this
    // period; without it, the zero below could hold for a calendar that never plays then.
    EXPECT_GT(rounds_in_summer(), 0);
    national->set_extra_comp(comp(world_cup_finals));
    EXPECT_EQ(rounds_in_summer(), 0);
    // The group is a local that ends with this test, while the division was made through the
    // fixture and is not freed here. Cutting the link keeps it from pointing at a destroyed group.
    top->set_rule_group(nullptr);
}

// Twenty-two clubs, 40 of their 42 rounds on fixed days of the season's year; two up,
// five down into the division below that the group does not make.
TEST_F(RussiaRules, FirstDivisionPlaysItsFixedDays)
{
    make<RUS_PREM>(2003);
    RUS_FIRST *first = make<RUS_FIRST>(2003);
    // Relegation goes to this competition, so it has to be held for the fate to have a target.
    hold_plain({rus_ids::lower_pool});
    int16_t count = -1;
    auto settings = settings_of<LEAGUE_SETTINGS>(*first, 0, count);
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(count, 22);
    EXPECT_EQ(std::vector<int>({settings->flags, settings->promotion_places, settings->relegation_places,
                                settings->substitution_rule}),
              (std::vector<int>{3, 2, 5, 0}));
    EXPECT_EQ(tie_rules_of(*settings), (std::vector<int>{2, 3, 0, 1, 5}));
    EXPECT_EQ(fates_of(*settings), (std::vector<std::pair<uint8_t, int32_t>>{
                                       {fate_action_types::promotion, rus_ids::top_division},
                                       {fate_action_types::relegation, rus_ids::lower_pool}}));
    // Unlike the top division, this one has no play-off for tied places, which is why stage 1 also
    // gives null at the end.
    EXPECT_EQ(settings->get_playoff_config(), nullptr);
    const std::pair<int32_t, int32_t> fixed[] = {
        {22, 5}, {29, 5}, {7, 8},  {14, 8}, {23, 10}, {2, 5},  {9, 5},   {11, 7}, {26, 9}, {3, 10},
        {12, 4}, {21, 6}, {6, 9},  {13, 9}, {1, 11},  {1, 6},  {8, 6},   {17, 8}, {24, 8}, {26, 10},
        {12, 5}, {19, 5}, {4, 8},  {6, 10}, {22, 4},  {29, 4}, {1, 7},   {23, 9}, {4, 11}, {9, 4},
        {11, 6}, {18, 6}, {27, 8}, {3, 9},  {8, 7},   {16, 9}, {13, 10}, {19, 4}, {28, 6}, {16, 10}};
    std::set<uint32_t> fixed_days;
    for (const auto &[d, m] : fixed)
        fixed_days.insert(day(d, m, 2003).get_value());
    // Guards the list above: a day typed twice would shrink the set and make the later count of 40
    // misleading.
    ASSERT_EQ(fixed_days.size(), 40u);
    const std::vector<QV_SHORT_DATE> dates = dates_of(*settings);
    // Twenty-two clubs meeting twice play 2 x 21 = 42 rounds, two more than there are fixed days.
    ASSERT_EQ(dates.size(), 42u);
    int32_t on_fixed = 0;
    for (const QV_SHORT_DATE &date : dates) {
        if (fixed_days.count(date.get_value())) {
            ++on_fixed;
            // Days of the week count from Sunday as 1, so Wednesday is 4 and Saturday is 7.
            continue;
        }
        // The other two in the weekly slots, Saturday or Wednesday.
        EXPECT_TRUE(date.get_day_of_week() == 7 || date.get_day_of_week() == 4) << date.get_value();
    }
    EXPECT_EQ(on_fixed, 40);
    EXPECT_EQ(first->create_stage_settings(1, count), nullptr);
}

// The regional picks first, then the first division's and the top division's clubs; the
// list keeps that order, so each pool enters in its own round.
TEST_F(RussiaRules, CupListsRegionalPicksThenTheDivisions)
{
    RUS_PREM *top = make<RUS_PREM>(2003);
    RUS_FIRST *first = make<RUS_FIRST>(2003);
    RUS_SECOND *second = make_level<RUS_SECOND>(2003);
    // Each region ten clubs, but the last (four picked) only two.
    for (int32_t c = 0; c < 6; ++c)
        add_clubs(second->get_children().get(c), c == 5 ? 2 : 10, 300);
    for (int32_t i = 0; i < 21; ++i)
        add_club(first, 1000, first, static_cast<uint8_t>(i + 1));
    // Added with a null division and place 0 where the other 21 pass the division and a place. It
    // still belongs to the first division and completes its 22 clubs, but is expected at level 0
    // instead of 2.
    TEAM *unplaced = add_club(first, 1000, nullptr, 0);
    std::vector<TEAM *> leaders;
    for (uint8_t place = 1; place <= 16; ++place) {
        TEAM *team = add_club(top, 5000, top, place);
        // The top three are remembered because they enter at level 1 and the other thirteen at
        // level 0.
        if (place <= 3)
            leaders.push_back(team);
    }
    RUS_CUP *cup = make<RUS_CUP>(2003);
    cup->create_first_stages(true);
    auto *stage = dynamic_cast<CUP_STAGE *>(cup->get_stage(0));
    ASSERT_NE(stage, nullptr);
    // Full regions would send 20 clubs: three from each of four, four from each of two. The last
    // region has only two clubs, so 18 come, and the list has 56 entries instead of 58.
    ASSERT_EQ(stage->get_entry_count(), 18 + 22 + 16);
    const int32_t regional_order[] = {130490, 130489, 130488, 130491, 130493, 130492};
    const int32_t picks[] = {3, 3, 3, 3, 4, 2};
    // Runs on through all three blocks: regional picks take entries 0 to 17, the first division 18
    // to 39 and the top division 40 to 55.
    int32_t at = 0;
    for (int32_t r = 0; r < 6; ++r)
        for (int32_t p = 0; p < picks[r]; ++p, ++at) {
            EXPECT_EQ(division_id(stage->get_entry(at)->team), regional_order[r]) << at;
            EXPECT_EQ(stage->get_entry(at)->level, 0) << at;
        }
    for (int32_t i = 0; i < 22; ++i, ++at) {
        const CUP_TEAM_ENTRY *entry = stage->get_entry(at);
        EXPECT_EQ(division_id(entry->team), rus_ids::first_division) << at;
        EXPECT_EQ(entry->level, entry->team == unplaced ? 0 : 2) << at;
    }
    for (int32_t i = 0; i < 16; ++i, ++at) {
        const CUP_TEAM_ENTRY *entry = stage->get_entry(at);
        EXPECT_EQ(division_id(entry->team), rus_ids::top_division) << at;
        const bool leader = std::find(leaders.begin(), leaders.end(), entry->team) != leaders.end();
        EXPECT_EQ(entry->level, leader ? 1 : 0) << at;
    }
    for (int32_t i = 0; i < stage->get_entry_count(); ++i)
        EXPECT_EQ(stage->get_entry(i)->order_key, -1) << i;

    // Seed pairs go no further than the list, nor beyond 38 clubs.
    ARRAY<TEAM *, int16_t> few;
    few.add(leaders[0]);
    std::vector<uint8_t> seeds;
    // Each club takes two bytes in the result, so one club gives exactly one pair.
    set_rus_cup_seeds(few, 0, seeds);
    EXPECT_EQ(seeds, (std::vector<uint8_t>{1, 255}));
    ARRAY<TEAM *, int16_t> many;
    for (int32_t i = 0; i < 40; ++i)
        many.add(leaders[0]);
    // The second argument is the first club to seed. Starting at 1, the 38 seeded clubs are 1 to
    // 38, whose pairs begin at bytes 2 to 76; club 39, at byte 78, stays 0. The vector still holds
    // the earlier result, so the 0 at byte 0 also shows that old contents are replaced.
    set_rus_cup_seeds(many, 1, seeds);
    ASSERT_EQ(seeds.size(), 80u);
    EXPECT_EQ(seeds[0], 0);
    EXPECT_EQ(seeds[2], 1);
    EXPECT_EQ(seeds[76], 1);
    EXPECT_EQ(seeds[78], 0);
}

// Follows the cup from its first draw to its final, then checks the table that describes how far a
// club got.
TEST_F(RussiaRules, CupRoundsDatesAndPlaces)
{
    RUS_CUP *cup = make<RUS_CUP>(2003);
    int16_t count = -1;
    auto settings = settings_of<CUP_SETTINGS>(*cup, 0, count);
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(count, 58);
    const struct
    {
        int32_t name;
        int16_t teams, ties, entering;
        uint8_t fixture_kind, venue;
    } rounds[] = {{6, 20, 10, 20, 3, 1}, {7, 32, 16, 22, 3, 1}, {8, 32, 16, 16, 3, 1}, {9, 16, 8, 0, 3, 1},
                  {17, 8, 4, 0, 5, 1},   {18, 4, 2, 0, 5, 1},   {20, 2, 1, 0, 5, 2}};
    ASSERT_EQ(settings->get_rounds().get_count(), 7);
    for (int32_t r = 0; r < 7; ++r) {
        const CUP_ROUND *round = settings->get_round(r);
        EXPECT_EQ(round->stage_name->get_unique_id(), rounds[r].name) << r;
        EXPECT_EQ(
            std::vector<int>({round->team_count, round->tie_count, round->new_entrants, round->draw_flags,
                              round->first_match_rules, round->fixture_kind, round->venue_code, round->legs,
                              round->replays, round->substitution_rule}),
            (std::vector<int>{rounds[r].teams, rounds[r].ties, rounds[r].entering, 3, 3,
                              rounds[r].fixture_kind, rounds[r].venue, 1, 0, 0}))
            << r;
    }
    // The first draw on Saturday 31 May 2003 at noon.
    EXPECT_EQ(QV_SHORT_DATE(settings->get_round(0)->draw_date).get_value(), day(31, 5, 2003).get_value());
    EXPECT_EQ(settings->get_round(0)->draw_date.get_time_code(), 1200);
    EXPECT_EQ(cup->create_stage_settings(1, count), nullptr);

    const struct
    {
        int16_t teams;
        int32_t name;
        uint8_t code;
    } places[] = {{1, 20, 0}, {1, 20, 1}, {2, 18, 1}, {4, 17, 1},
                  {8, 9, 1},  {16, 8, 1}, {16, 7, 1}, {10, 6, 1}};
    int16_t rows = 0;
    // With a null description and a row pointer the call only reports how many rows there are.
    EXPECT_TRUE(cup->get_position_description(0, nullptr, &rows));
    EXPECT_EQ(rows, 8);
    for (uint8_t p = 0; p < 8; ++p) {
        STAGE_POSITION_DESCRIPTION description;
        ASSERT_TRUE(cup->get_position_description(p, &description, nullptr)) << int(p);
        EXPECT_EQ(std::vector<int>({description.count, description.id, description.code, description.spare}),
                  (std::vector<int>{places[p].teams, places[p].name, places[p].code, 0}))
            << int(p);
    }
    STAGE_POSITION_DESCRIPTION beyond;
    // Eight rows mean indexes 0 to 7, so 8 is the first one refused.
    EXPECT_FALSE(cup->get_position_description(8, &beyond, nullptr));
}
