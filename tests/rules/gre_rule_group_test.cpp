/*
 * Checks the Greek competition rules against expected numbers: the nation's settings, the two
 * divisions, their play-offs and the cup. The tests build a small world through the shared
 * fixture, holding plain competitions under the ids they need or making the real GRE_PREM, GRE_SEC
 * and GRE_CUP, and then read the settings these produce. Two tests also build stages, one filling
 * league tables with invented results and reporting them finished, the other looking at who enters
 * the cup. What a rule can find depends on what the test has put into the world by then, so the
 * order of set-up and calls matters.
 */
#include "calendar_dates.h"
#include "nation_rules_world.h"
#include "competitions/comp_manager.h"
#include "competitions/comp_records.h"
#include "competitions/cup_round.h"
#include "competitions/cup_settings.h"
#include "competitions/cup_stage.h"
#include "competitions/discipline_rules.h"
#include "competitions/fixture.h"
#include "competitions/fixture_rules.h"
#include "competitions/league_date.h"
#include "competitions/league_settings.h"
#include "competitions/league_stage.h"
#include "competitions/league_team.h"
#include "competitions/reserve_league_info.h"
#include "competitions/rule_group.h"
#include "competitions/rule_group_manager.h"
#include "competitions/rule_group_settings.h"
#include "competitions/squad_selection_rules.h"
#include "competitions/stadium_manager.h"
#include "competitions/stage_fate_action.h"
#include "database/clubs/division_min_counts.h"
#include "database/clubs/nation.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "rules/association_recipes.h"
#include "rules/gre_cups.h"
#include "rules/gre_leagues.h"
#include "rules/gre_rule_group.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <set>
#include <vector>

namespace {

// The cup test holds this pool but adds no clubs to it, so none of the expected entrants come from
// it.
constexpr int32_t non_league_pool = association_recipes::non_league_pool_id;

// Greece, the stage names its competitions play and whichever of its competitions a test
// makes, all held by the world as the game holds them.
class GreeceRules : public NATION_RULES_WORLD
{
protected:
    // The numbers are stage name ids: 6, 7, 8, 17, 18 and 20 name the cup's rounds and 21 the
    // play-off. The second division's qualification also names stage 24, which is not held here;
    // its test compares the bare number.
    void SetUp() override { greece = set_up_nation(gre_ids::nation, "GRE", {6, 7, 8, 17, 18, 20, 21}); }

    // Only x varies between the test cities, so a different choice of ground comes from x alone.
    // The table is sorted by id again after each add, so cities can be added in any id order.
    CITY *add_city(int32_t id, float x)
    {
        auto *city = new CITY;
        city->set_unique_id(id);
        city->location_x = x;
        city->location_y = 1.0f;
        DATABASE_TABLE *cities = database->get_table(table_ids::cities);
        cities->add_record(city);
        cities->sort(DATABASE_RECORD::compare_unique_ids, true);
        return city;
    }

    // The city must exist first. A club gets its position in these tests through its stadium and
    // that stadium's city.
    STADIUM *add_stadium(int32_t id, CITY *city)
    {
        auto *stadium = new STADIUM;
        stadium->set_unique_id(id);
        stadium->set_city(city);
        DATABASE_TABLE *stadiums = database->get_table(table_ids::stadiums);
        stadiums->add_record(stadium);
        stadiums->sort(DATABASE_RECORD::compare_unique_ids, true);
        return stadium;
    }

    // Set by SetUp() before each test body runs; the rule groups below are constructed on it.
    NATION *greece = nullptr;
};

// The caller owns the settings. The result is empty both when the competition makes none for that
// stage and when they are of another type than T. The competition writes the stage's team count to
// count, such as 16 for a division, 2 for a play-off or 52 for the cup.
template <class T> std::unique_ptr<T> settings_of(ACTUAL_COMP &comp, int8_t stage, int16_t &count)
{
    return std::unique_ptr<T>(dynamic_cast<T *>(comp.create_stage_settings(stage, count)));
}

// Reduces a date to the number that day(...).get_value() also gives, so the two can be compared
// directly. The time of day is checked separately where it matters.
uint32_t day_value(const QV_DATE &date)
{
    return QV_SHORT_DATE(date).get_value();
}

// Gives each row a full double round and a strictly falling score, so no two clubs are level. With
// 16 clubs each has played 30, the first has 16 wins and 48 points and the last 1 win and 3
// points. It only fills in the rows; the caller must still report the stage through
// on_stage_finished().
void finish_table(LEAGUE_STAGE &table)
{
    const int32_t count = table.get_team_count();
    // The order is copied before any row changes, so that index i means the same club while the
    // new points are written.
    std::vector<TEAM *> teams;
    for (int32_t i = 0; i < count; ++i)
        teams.push_back(table.get_row(i)->team);
    const int16_t played = static_cast<int16_t>((count - 1) * 2);
    for (int32_t i = 0; i < count; ++i) {
        LEAGUE_TEAM *row = table.find_table_row(teams[i]);
        row->overall.played = played;
        row->overall.results = played;
        row->overall.won = static_cast<int16_t>(count - i);
        row->overall.points = static_cast<int16_t>(3 * (count - i));
    }
}

// Needs create_first_stages() to have run. The result is null if stage 0 is not a league table,
// and callers dereference it unchecked.
LEAGUE_STAGE *table_of(ACTUAL_COMP &comp)
{
    return dynamic_cast<LEAGUE_STAGE *>(comp.get_stage(0));
}

} // namespace

// Plain competitions are enough here, since the test uses them only to compare pointers and to
// look up an index by id.
TEST_F(GreeceRules, BindingGivesGreecesSettingsRuleSetsAndTransferRules)
{
    hold_plain({gre_ids::top_division, gre_ids::second_division, gre_ids::regional_pool});
    // The table has to be registered before bind_entry_points(), which finds the Greek functions
    // through it. The settings are read only once binding has succeeded.
    DYNLIB::register_table(gre_rule_table);
    RULE_GROUP group(rule_group_kinds::nation, greece, europe);
    ASSERT_TRUE(group.bind_entry_points());
    RULE_GROUP_SETTINGS *settings = group.get_settings();
    ASSERT_NE(settings, nullptr);
    // 20 June.
    EXPECT_EQ(settings->season_start_day, 170);
    // Days of the year count from 0 on 1 January: in a 365-day year 20 June is 151 + 19 = 170.
    ASSERT_EQ(settings->get_league_level_count(), 2);
    EXPECT_EQ(settings->get_league_comp(0), comp(gre_ids::top_division));
    EXPECT_EQ(settings->get_league_comp(1), comp(gre_ids::second_division));
    // Fields are gathered into one vector so that a mismatch prints both lists; the position in
    // the list then tells which field differs. The same form is used in the tests below.
    EXPECT_EQ(std::vector<int>({settings->first_depth, settings->default_depth, settings->depth}),
              (std::vector<int>{1, 1, 1}));
    EXPECT_EQ(settings->weekday_kick_off, 2000);
    EXPECT_EQ(settings->saturday_kick_off, 1500);
    EXPECT_EQ(settings->sunday_kick_off, -1);

    // The youth sides of every level, 27 August to 20 May on Saturday at noon.
    EXPECT_EQ(settings->get_reserve_leagues().flags, 32);
    const auto &reserves = settings->get_reserve_leagues().definitions;
    ASSERT_EQ(reserves.get_count(), 1);
    const RESERVE_LEAGUE_INFO *info = reserves.get(0);
    // Months count from 0, so 27, 7 is 27 August and 20, 4 is 20 May. The 22 matches per team are
    // a double round among 12 teams: 2 * (12 - 1).
    EXPECT_EQ(std::vector<int>({info->kind, info->reserve_kind, info->matches_per_team,
                                info->teams_per_league, info->weekday, info->kick_off, info->first_date[0],
                                info->first_date[1], info->last_date[0], info->last_date[1]}),
              (std::vector<int>{2, 3, 22, 12, 7, 1200, 27, 7, 20, 4}));

    // Squads are registered; at most five non-EU players in a match squad.
    group.create_fixture_rules();
    // The rules are added to the settings object fetched earlier, so the same pointer is read on.
    // A count of exactly 1 also shows that binding had not already added a set.
    ASSERT_EQ(settings->get_fixture_rules_count(), 1);
    const FIXTURE_RULES *rules = settings->get_fixture_rules(0);
    EXPECT_TRUE(rules->uses_squad_numbers());
    ASSERT_NE(rules->get_rule_list(), nullptr);
    ASSERT_EQ(rules->get_rule_list()->get_count(), 1);
    EXPECT_EQ(rules->get_rule_list()->get_rule(0)->kind, 7);
    EXPECT_EQ(rules->get_rule_list()->get_rule(0)->limit, 5);
    EXPECT_EQ(rules->get_rule_list()->get_rule(0)->direction, SQUAD_SELECTION_RULE::at_most);

    // A ban at every third booking, one match each.
    group.create_discipline_rules();
    ASSERT_EQ(settings->get_discipline_rules_count(), 1);
    const DISCIPLINE_RULES *discipline = settings->get_discipline_rules(0);
    ASSERT_NE(discipline, nullptr);
    EXPECT_EQ(std::vector<int>({discipline->get_booking_kind(), discipline->get_scheme(),
                                discipline->get_first_dismissal_option(), discipline->get_dismissal_option(),
                                discipline->get_ban_period_kind(), discipline->get_scope_kind(),
                                discipline->get_second_pair_first(), discipline->get_second_pair_second()}),
              (std::vector<int>{0, 2, 1, 0, 0, 3, 0, 3}));

    // The windows of June-July and January, a non-EU limit for every club, the close season.
    const TRANSFER_RULES *transfers = settings->get_transfer_rules();
    ASSERT_NE(transfers, nullptr);
    ASSERT_EQ(transfers->get_window_count(), 3);
    EXPECT_EQ(transfers->get_window(0)->window_kind, window_kinds::general);
    EXPECT_EQ(transfers->get_window(1)->window_kind, window_kinds::general);
    EXPECT_EQ(transfers->get_window(2)->window_kind, window_kinds::close_season);
    // A difference of 19 makes a window of 20 days when both end days are counted.
    EXPECT_EQ(transfers->get_window(1)->end_day - transfers->get_window(1)->start_day, 19);
    ASSERT_EQ(transfers->get_transfer_limit_count(), 1);
    // No club is named by the null argument, and the limit must be found all the same.
    EXPECT_NE(transfers->find_non_eu_limit(nullptr), nullptr);

    DIVISION_MIN_COUNTS counts;
    // The clubs are counted first and the Greek limits then written into the same object. This
    // test adds no clubs, so 16 and 90 can only come from the rules.
    counts.count_division_teams(*database);
    gre_get_minimum_division_teams(1, &counts);
    const struct
    {
        int32_t id;
        int16_t minimum, maximum;
    } limits[] = {{gre_ids::top_division, 16, 16},
                  {gre_ids::second_division, 16, 16},
                  {gre_ids::regional_pool, 90, -1}};
    for (const auto &limit : limits) {
        // Entries are placed by the competition's index in the database, not by its unique id.
        const DIVISION_MIN_COUNT &entry = counts.by_comp.get(comp(limit.id)->get_index());
        EXPECT_EQ(entry.minimum, limit.minimum) << limit.id;
        // Any negative maximum stands for no upper limit, so it is folded to -1 before the
        // comparison.
        EXPECT_EQ(entry.maximum < 0 ? -1 : entry.maximum, limit.maximum) << limit.id;
    }
}

TEST_F(GreeceRules, TheCupStartsLateInJulyAndTheLeaguesWithTheSeason)
{
    RULE_GROUP group(rule_group_kinds::nation, greece, europe);
    gre_setup_comps(&group, 1);
    std::vector<std::vector<int32_t>> found;
    for (int32_t i = 0; i < group.get_comps().get_count(); ++i) {
        ACTUAL_COMP *made = group.get_comps().get(i);
        // The year must be set before the last day is asked for: a season of 2002 ends in 2003.
        made->set_season_year_value(2002);
        QV_SHORT_DATE last;
        made->get_season_last_day(last);
        // The columns are id, type, league level, stage count, start day, start year offset and
        // last day. The order of the rows is checked too: the two divisions by level, then the
        // cup.
        found.push_back({made->get_unique_id(), made->get_type_code(), made->get_league_level(),
                         made->get_stage_count(), made->get_start_day(), made->get_start_year_offset(),
                         static_cast<int32_t>(last.get_value())});
        delete made;
    }
    // The loop has already deleted the competitions, so the list is emptied before the group goes
    // out of scope with dangling pointers.
    group.get_comps().clear(false, true);
    const auto last_day = [](int32_t d, int32_t m) {
        return static_cast<int32_t>(day(d, m, 2003).get_value());
    };
    // Day 205: 24 July in a leap year, 25 July otherwise.
    EXPECT_EQ(found, (std::vector<std::vector<int32_t>>{{129650, 0, 0, 2, -1, 0, last_day(30, 6)},
                                                        {129651, 1, 1, 2, -1, 0, last_day(30, 6)},
                                                        {129649, 2, 0, 1, 205, 0, last_day(31, 5)}}));
    // With 181 days before 1 July in 2002, day 205 counted from 0 is 181 + 24, which is 25 July.
    EXPECT_EQ(QV_SHORT_DATE(205, 2002).get_value(), day(25, 7, 2002).get_value());
}

TEST_F(GreeceRules, DivisionsPlayOnSundaysAroundTheirBreaks)
{
    hold_plain({gre_ids::regional_pool});
    GRE_PREM *top = make<GRE_PREM>();
    GRE_SEC *second = make<GRE_SEC>();
    // Among 16 clubs, 2 relegation places are the 15th and 16th, and 1 lower play-off place is the
    // 14th. The top division has that place too, but its only fate action is relegation, so its
    // table sends nobody on. That is why its play-off is empty in the season test below.
    const struct
    {
        ACTUAL_COMP *league;
        uint8_t flags, promotion, upper_playoff, lower_playoff, relegation;
        std::vector<uint8_t> fates;
        int32_t tv_slots, final_dates_left_out;
    } cases[] = {
        {top, 1, 0, 0, 1, 2, {fate_action_types::relegation}, 2, 0},
        {second,
         19,
         2,
         1,
         1,
         2,
         {fate_action_types::qualification, fate_action_types::promotion, fate_action_types::relegation},
         0,
         0}};
    // The spells without rounds in the season 2002-03; the second division has a sixth.
    const std::pair<QV_SHORT_DATE, QV_SHORT_DATE> breaks[] = {
        {day(7, 10, 2002), day(26, 10, 2002)}, {day(11, 11, 2002), day(23, 11, 2002)},
        {day(3, 2, 2003), day(15, 2, 2003)},   {day(24, 3, 2003), day(5, 4, 2003)},
        {day(21, 4, 2003), day(3, 5, 2003)},   {day(5, 5, 2003), day(17, 5, 2003)}};
    for (const auto &c : cases) {
        const bool is_top = c.league == top;
        int16_t count = -1;
        // Stage 0 is the league table; stage 1 is the play-off, which the next test covers.
        auto settings = settings_of<LEAGUE_SETTINGS>(*c.league, 0, count);
        ASSERT_NE(settings, nullptr);
        EXPECT_EQ(count, 16);
        EXPECT_EQ(settings->flags, c.flags) << is_top;
        EXPECT_EQ(std::vector<int>({settings->promotion_places, settings->upper_playoff_places,
                                    settings->lower_playoff_places, settings->relegation_places}),
                  (std::vector<int>{c.promotion, c.upper_playoff, c.lower_playoff, c.relegation}))
            << is_top;
        ASSERT_EQ(settings->get_tie_rules().get_count(), 1);
        EXPECT_EQ(settings->get_tie_rules().get(0), tie_rules::head_to_head);
        EXPECT_EQ(settings->substitution_rule, 0);
        std::vector<uint8_t> fates;
        // The order of the actions is part of the check, and the qualification is read at index 0
        // further down.
        for (int32_t i = 0; i < settings->get_fate_actions().get_count(); ++i)
            fates.push_back(settings->get_fate_actions().get(i)->get_type());
        EXPECT_EQ(fates, c.fates) << is_top;
        if (!is_top) {
            // The fourteenth is sent to a play-out that nothing builds.
            const auto *out =
                dynamic_cast<const LEAGUE_FATE_ACTION_QUALIFICATION *>(settings->get_fate_actions().get(0));
            ASSERT_NE(out, nullptr);
            EXPECT_EQ(out->fate_code, row_fates::lower_playoff);
            EXPECT_EQ(out->next_stage.stage_name_id, 24);
        }
        EXPECT_EQ(settings->get_tv_dates().get_count(), c.tv_slots) << is_top;
        EXPECT_EQ(settings->tv_final_dates_left_out, c.final_dates_left_out) << is_top;

        LEAGUE_DATE_ARRAY &dates = settings->get_match_dates();
        // A double round of 16 clubs needs 2 * (16 - 1) = 30 dates.
        ASSERT_EQ(dates.get_count(), 30) << is_top;
        // Positions 0 and 29 are the first and last round only once the dates are in order.
        dates.sort_by_date();
        // From Sunday 25 August 2002 to the end of May, on Sundays only.
        EXPECT_EQ(day_value(dates.get(0)->date), day(25, 8, 2002).get_value());
        // An upper bound, as the two divisions have different breaks and need not end on the same
        // day. 18 May is the Sunday before the play-off draw of 19 May.
        EXPECT_LE(day_value(dates.get(29)->date), day(18, 5, 2003).get_value());
        for (int32_t i = 0; i < 30; ++i) {
            // Weekdays run from 1 for Sunday to 7 for Saturday.
            EXPECT_EQ(dates.get(i)->date.get_day_of_week(), 1) << i;
            const uint32_t value = day_value(dates.get(i)->date);
            // Both ends of a break are excluded from it. The first runs from Monday 7 to Saturday
            // 26 October, so it rules out the Sundays 13 and 20. Of the 39 Sundays from 25 August
            // to 18 May, the first five breaks take six and leave 33 for 30 rounds; the sixth
            // takes 11 May from the second division and leaves 32.
            for (size_t b = 0; b < (is_top ? 5u : 6u); ++b)
                EXPECT_FALSE(value > breaks[b].first.get_value() && value < breaks[b].second.get_value())
                    << is_top << " " << i << " break " << b;
        }
    }
    // The top division's television: a Sunday match on Saturday at 16:00 and one on Monday
    // at 20:00.
    int16_t count = -1;
    auto settings = settings_of<LEAGUE_SETTINGS>(*top, 0, count);
    const LEAGUE_TV_DATE *saturday = settings->get_tv_dates().get(0);
    const LEAGUE_TV_DATE *monday = settings->get_tv_dates().get(1);
    EXPECT_EQ(std::vector<int>({saturday->round_weekday, saturday->matches, saturday->kick_off,
                                saturday->target_weekday, monday->round_weekday, monday->kick_off,
                                monday->target_weekday, monday->broadcast_code, monday->pick_mode}),
              (std::vector<int>{1, 1, 1600, 7, 1, 2000, 2, 1, 0}));
}

TEST_F(GreeceRules, PlayOffSettingsAreOneTieAtTheEndOfMay)
{
    hold_plain({gre_ids::regional_pool});
    GRE_PREM *top = make<GRE_PREM>();
    GRE_SEC *second = make<GRE_SEC>();
    // The casts give the list a single element type, so both divisions go through the same checks.
    for (ACTUAL_COMP *league : {static_cast<ACTUAL_COMP *>(top), static_cast<ACTUAL_COMP *>(second)}) {
        int16_t count = -1;
        auto playoff = settings_of<CUP_SETTINGS>(*league, 1, count);
        ASSERT_NE(playoff, nullptr);
        EXPECT_EQ(count, 2);
        ASSERT_EQ(playoff->get_rounds().get_count(), 1);
        const CUP_ROUND *round = playoff->get_round(0);
        EXPECT_EQ(round->stage_name->get_unique_id(), 21);
        // One tie of two clubs over two legs. The second leg comes 7 days after the first, so with
        // a first leg on 25 May it falls on 1 June 2003.
        EXPECT_EQ(std::vector<int>({round->team_count, round->tie_count, round->new_entrants, round->legs,
                                    round->days_between_legs, round->second_leg_kick_off, round->draw_flags,
                                    round->first_match_rules, round->second_match_rules, round->replays,
                                    round->venue_code, round->fixture_kind, round->substitution_rule,
                                    round->get_place_codes(cup_sides::winner).current,
                                    round->get_place_codes(cup_sides::loser).current}),
                  (std::vector<int>{2, 1, 2, 2, 7, 1500, 4, 0, 7, 0, 3, 5, 0, 0, 1}));
        // Drawn on Monday 19 May, played from Sunday 25 May 2003.
        EXPECT_EQ(day_value(round->draw_date), day(19, 5, 2003).get_value());
        EXPECT_EQ(day_value(round->match_date), day(25, 5, 2003).get_value());
        // Without fate actions, the play-off's settings attach no promotion or relegation to its
        // result.
        EXPECT_EQ(playoff->get_fate_actions().get_count(), 0);
        // The stages are numbered 0 and 1, so asking for stage 2 must give no settings.
        EXPECT_EQ(league->create_stage_settings(2, count), nullptr);
    }
}

// The top division's play-off takes the clubs its table sends to it, which are none: it
// is over as soon as it is made. Built only once the second division's table has ended
// too; a table that ends before it completes the season alone. The second division's
// play-off is never built.
TEST_F(GreeceRules, PlayOffsMoveNobodyAndTheSeasonCompletes)
{
    hold_plain({gre_ids::regional_pool});
    GRE_PREM *top = make<GRE_PREM>();
    GRE_SEC *second = make<GRE_SEC>();
    add_clubs(top, 16);
    add_clubs(second, 16, 50);
    // Both orders are played with the same competition objects, so the second pass also shows that
    // a reset leaves nothing behind from the first.
    for (const bool second_ends_first : {true, false}) {
        for (ACTUAL_COMP *league : {static_cast<ACTUAL_COMP *>(top), static_cast<ACTUAL_COMP *>(second)}) {
            // The season is reset and the completion mark cleared before new tables are made.
            // Without this, the second pass would start from a season that is already complete.
            league->reset_season();
            league->set_complete(0);
            league->create_first_stages(true);
            // get_stage_count() starts at 2 and must fall to 1 when a season closes without its
            // play-off, while get_stage_list_count() reaches 2 only when the play-off is really
            // built.
            ASSERT_EQ(league->get_stage_count(), 2);
        }
        if (second_ends_first) {
            // The table must be filled before the stage is reported finished.
            finish_table(*table_of(*second));
            second->on_stage_finished(second->get_stage(0));
        }
        finish_table(*table_of(*top));
        top->on_stage_finished(top->get_stage(0));
        if (second_ends_first) {
            ASSERT_EQ(top->get_stage_list_count(), 2);
            auto *playoff = dynamic_cast<CUP_STAGE *>(top->get_stage(1));
            ASSERT_NE(playoff, nullptr);
            EXPECT_EQ(playoff->get_entry_count(), 0);
            // State 2 means the stage is over, which a cup stage with no entries is from the
            // start.
            EXPECT_EQ(playoff->get_state(false), 2);
            // Reporting the same table a second time must not build another play-off.
            top->on_stage_finished(top->get_stage(0));
            EXPECT_EQ(top->get_stage_list_count(), 2);
        } else {
            EXPECT_EQ(top->get_stage_list_count(), 1);
            EXPECT_EQ(top->get_stage_count(), 1);
            // The second division ends after the top division's season has closed. The top
            // division must stay at one stage, as its play-off is not made up for later.
            finish_table(*table_of(*second));
            second->on_stage_finished(second->get_stage(0));
            EXPECT_EQ(top->get_stage_list_count(), 1);
        }
        EXPECT_TRUE(top->is_complete(true, false, -1, false)) << second_ends_first;
        EXPECT_EQ(second->get_stage_list_count(), 1);
        EXPECT_EQ(second->get_stage_count(), 1);
        EXPECT_TRUE(second->is_complete(true, false, -1, false)) << second_ends_first;
    }
}

TEST_F(GreeceRules, CupTakesBothDivisionsAndTheBestKnownBelowThemTo52)
{
    // The top two divisions are real competitions here, while the levels below them need only be
    // places that hold clubs.
    hold_plain({non_league_pool, gre_ids::regional_pool});
    GRE_PREM *top = make<GRE_PREM>();
    GRE_SEC *second = make<GRE_SEC>();
    add_clubs(top, 16, 500);
    add_clubs(second, 16, 300);
    // The clubs are kept in the order they were made; the checks below take the last one as the
    // best known.
    const std::vector<TEAM *> below = add_clubs(comp(gre_ids::regional_pool), 90, 10);
    GRE_CUP *cup = make<GRE_CUP>();
    cup->create_first_stages(true);
    auto *stage = dynamic_cast<CUP_STAGE *>(cup->get_stage(0));
    ASSERT_NE(stage, nullptr);
    ASSERT_EQ(stage->get_entry_count(), 52);
    for (int32_t i = 0; i < 52; ++i) {
        const TEAM *team = stage->get_entry(i)->team;
        // Entries 0 to 15 come from the top division and 16 to 31 from the second. The other 52 -
        // 32 = 20 come from the pool, best known first: entry 32 is below[89] and entry 51 is
        // below[70].
        if (i < 32)
            EXPECT_EQ(team->get_division(), i < 16 ? static_cast<COMP *>(top) : second) << i;
        else
            EXPECT_EQ(team, below[static_cast<size_t>(89 - (i - 32))]) << i;
    }

    // Round 6's 26 winners: twenty play round 7, the other six wait for round 8.
    int32_t from_first_round = 0;
    for (int32_t t = 0; t < 8; ++t)
        for (const CUP_TIE_SIDE &side : stage->get_tie(2, t)->sides)
            from_first_round += side.source_round == 0;
    EXPECT_EQ(from_first_round, 6);
    int32_t filled = 0;
    // The 10 ties of round 7 have 20 sides, and each must come from round 6. Together with the 6
    // above, that places all 26 winners once.
    for (int32_t t = 0; t < 10; ++t)
        for (const CUP_TIE_SIDE &side : stage->get_tie(1, t)->sides)
            filled += side.source_round == 0;
    EXPECT_EQ(filled, 20);
}

TEST_F(GreeceRules, CupRoundsFollowOneAnotherAndTheFinalIsChosenByTheCup)
{
    // Held in an optional so that the test can end the manager at a chosen point instead of at the
    // end of the scope.
    std::optional<RULE_GROUP_MANAGER> groups;
    groups.emplace();
    groups->set_comp_manager(new COMP_MANAGER);
    GRE_CUP *cup = make<GRE_CUP>();
    cup->add_round_dates();
    int16_t count = -1;
    auto settings = settings_of<CUP_SETTINGS>(*cup, 0, count);
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(count, 52);
    // The teams do not simply halve: 26 winners give 20 clubs in round 7, and its 10 winners meet
    // the 6 waiting clubs to make 16 in round 8. All 52 clubs enter in the first round. The final
    // alone has one leg, its own venue code and its own first match rules, yet its second match
    // rules are 15 like the others.
    const struct
    {
        int32_t stage_name;
        int16_t teams, ties, entering;
        uint8_t legs, fixture_kind, venue;
        uint16_t first_rules;
    } rounds[] = {{6, 52, 26, 52, 2, 3, 1, 15}, {7, 20, 10, 0, 2, 3, 1, 15}, {8, 16, 8, 0, 2, 3, 1, 15},
                  {17, 8, 4, 0, 2, 5, 1, 15},   {18, 4, 2, 0, 2, 5, 1, 15},  {20, 2, 1, 0, 1, 5, 16, 3}};
    ASSERT_EQ(settings->get_rounds().get_count(), 6);
    for (int32_t i = 0; i < 6; ++i) {
        const CUP_ROUND *round = settings->get_round(i);
        EXPECT_EQ(round->stage_name->get_unique_id(), rounds[i].stage_name) << i;
        EXPECT_EQ(std::vector<int>({round->team_count, round->tie_count, round->new_entrants, round->legs,
                                    round->fixture_kind, round->venue_code, round->first_match_rules,
                                    round->second_match_rules, round->substitution_rule}),
                  (std::vector<int>{rounds[i].teams, rounds[i].ties, rounds[i].entering, rounds[i].legs,
                                    rounds[i].fixture_kind, rounds[i].venue, rounds[i].first_rules, 15, 0}))
            << i;
        // Each later round is drawn at 15:00 the day after the last leg of the one before.
        if (i > 0) {
            // The last leg is match_date plus days_between_legs, and one more day gives the draw.
            // Round 6 starts on 9 August with 9 days between legs, so it ends on the 18th and
            // round 7 is drawn on the 19th.
            const CUP_ROUND *before = settings->get_round(i - 1);
            EXPECT_EQ(day_value(round->draw_date), day_value(before->match_date.add_days(
                                                       static_cast<int16_t>(before->days_between_legs + 1))))
                << i;
            EXPECT_EQ(round->draw_date.get_time_code(), 1500) << i;
        }
    }
    // Round 6: drawn on Thursday 11 July 2002, before the cup starts; played on Friday 9 and
    // Sunday 18 August. The final on Saturday 17 May 2003.
    EXPECT_EQ(day_value(settings->get_round(0)->draw_date), day(11, 7, 2002).get_value());
    EXPECT_EQ(day_value(settings->get_round(0)->match_date), day(9, 8, 2002).get_value());
    EXPECT_EQ(settings->get_round(0)->days_between_legs, 9);
    EXPECT_EQ(day_value(settings->get_round(5)->match_date), day(17, 5, 2003).get_value());
    // The place codes: the final's winner first, each round's losers a place lower.
    EXPECT_EQ(settings->get_round(5)->get_place_codes(cup_sides::winner).current, 0);
    EXPECT_EQ(settings->get_round(5)->get_place_codes(cup_sides::loser).current, 1);
    // Losers' codes run from 1 in the final to 6 in the first of the six rounds, so going out
    // earlier gives a higher code.
    EXPECT_EQ(settings->get_round(0)->get_place_codes(cup_sides::loser).current, 6);
    // The manager is destroyed here, while settings still exists; left to the end of the scope,
    // the two would go in the opposite order.
    groups.reset();
}

// The final's ground: two clubs from one side of the dividing city play at that side's
// ground; otherwise, or when the world lacks the city or that ground, the national ground.
TEST_F(GreeceRules, FinalGroundFollowsTheClubsSideOfTheDividingCity)
{
    hold_plain({gre_ids::top_division});
    TEAM *east = add_club(comp(gre_ids::top_division), 100);
    TEAM *far_east = add_club(comp(gre_ids::top_division), 100);
    TEAM *west = add_club(comp(gre_ids::top_division), 100);
    TEAM *far_west = add_club(comp(gre_ids::top_division), 100);
    // This club is never given a stadium, so it has no city and cannot be placed on either side.
    TEAM *homeless = add_club(comp(gre_ids::top_division), 100);
    // A club level with the city counts as on its first side.
    east->set_stadium(add_stadium(501, add_city(601, 5.0f)));
    far_east->set_stadium(add_stadium(502, add_city(602, 9.0f)));
    // Just under the dividing city's 5.0, so this club and the one at exactly 5.0 pin down the
    // boundary.
    west->set_stadium(add_stadium(503, add_city(603, 4.9f)));
    far_west->set_stadium(add_stadium(504, add_city(604, 1.0f)));
    GRE_CUP cup;
    // Returns -1 when the cup picked a ground itself, with that ground's id in ground, and
    // otherwise the venue code the cup left behind. A new fixture is made for each call, so no
    // venue carries over from the call before.
    const auto choose = [&](TEAM *home, TEAM *away, int32_t &ground) {
        FIXTURE fixture;
        fixture.home_team = home;
        fixture.away_team = away;
        // The code starts as the competition's choice, so a result of national_ground shows that
        // choose_venue() changed it.
        uint8_t code = venue_codes::competition_choice;
        const bool chosen = cup.choose_venue(&fixture, code);
        ground = fixture.venue ? fixture.venue->get_unique_id() : -1;
        return chosen ? -1 : code;
    };
    int32_t ground = 0;
    // No dividing city yet.
    EXPECT_EQ(choose(east, far_east, ground), venue_codes::national_ground);

    // Placed level with the first club's city. It is added only after the first call, so that the
    // case without a dividing city is tested before it.
    CITY *divide = add_city(gre_ids::final_reference_city, 5.0f);
    (void)divide;
    // Neither ground there yet.
    EXPECT_EQ(choose(east, far_east, ground), venue_codes::national_ground);
    // Each ground gets a city of its own, at 7.0 and 3.0, on the side it serves.
    add_stadium(gre_ids::final_ground_at_or_above, add_city(605, 7.0f));
    add_stadium(gre_ids::final_ground_below, add_city(606, 3.0f));
    // Two clubs from one side get that side's ground. Clubs from opposite sides, in either home
    // and away order, or a club without a stadium, get the national ground code and no venue,
    // which shows as a ground of -1.
    const struct
    {
        TEAM *home, *away;
        int32_t code, ground;
    } cases[] = {
        {east, far_east, -1, gre_ids::final_ground_at_or_above},
        {far_west, west, -1, gre_ids::final_ground_below},
        {east, west, venue_codes::national_ground, -1},
        {far_west, far_east, venue_codes::national_ground, -1},
        {east, homeless, venue_codes::national_ground, -1},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(choose(c.home, c.away, ground), c.code) << c.ground;
        EXPECT_EQ(ground, c.ground);
    }
}
