/*
 * Runs the Danish rules against a small world of nation, competition and club records and compares
 * what comes out with fixed expectations. The first test binds a rule group and reads its
 * settings, rules, transfer windows and division sizes; the second lists the competitions the
 * group creates. The other two build the competitions with make, ask them for stage settings and,
 * for the cup, create its first stage from clubs placed in the database beforehand. Expected
 * values stand in tables of rows, which the loops compare as whole vectors so that a mismatch
 * shows the full row.
 */
#include "calendar_dates.h"
#include "competitions/cup_round.h"
#include "competitions/cup_settings.h"
#include "competitions/cup_stage.h"
#include "competitions/discipline_rules.h"
#include "competitions/league_settings.h"
#include "competitions/league_stage.h"
#include "competitions/reserve_league_info.h"
#include "competitions/rule_group.h"
#include "competitions/rule_group_settings.h"
#include "competitions/stage_fate_action.h"
#include "database/clubs/division_min_counts.h"
#include "nation_rules_world.h"
#include "rules/association_recipes.h"
#include "rules/dan_cups.h"
#include "rules/dan_leagues.h"
#include "rules/dan_rule_group.h"
#include "stage_checks.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

namespace {

// Weekdays count from Sunday as 1. One expected break date below falls on a Tuesday and is written
// as a plain 3.
constexpr int8_t sunday = 1;
constexpr int8_t monday = 2;
constexpr int8_t wednesday = 4;
constexpr int8_t thursday = 5;
constexpr int8_t saturday = 7;

// Takes the month as 1 to 12 and passes it on counted from 0, so near(29, 7, 2002, saturday) hands
// over month 6. The weekday moves the date to that day of the week close to the given one, which
// is why the expected dates follow the calendar of each season.
QV_SHORT_DATE near(int32_t day_of_month, int32_t month, uint16_t year, int32_t weekday)
{
    return QV_SHORT_DATE(day_of_month, month - 1, year, weekday);
}

class DenmarkRules : public NATION_RULES_WORLD
{
protected:
    void SetUp() override
    {
        // The ids in the list are the stage names that the six cup rounds are later expected to
        // carry. The non-league pool gets its own record because the cup test puts clubs into it.
        denmark = set_up_nation(dan_ids::nation, "DEN", {8, 9, 10, 17, 18, 20});
        hold_plain({association_recipes::non_league_pool_id});
    }

    // A club whose ground stands in a city that far east; none: a ground without a city.
    TEAM *add_placed_club(COMP *division, float x, int16_t reputation = 100)
    {
        // City and ground each take a fresh number from the shared counter, so their ids differ
        // even though they go into separate tables.
        TEAM *team = add_club(division, reputation);
        auto *ground = new STADIUM;
        ground->set_unique_id(++next_id);
        database->get_table(table_ids::stadiums)->add_record(ground);
        // Zero is a real coordinate, used for the first top division club, so only a negative
        // value leaves the ground without a city.
        if (x >= 0) {
            auto *city = new CITY;
            city->set_unique_id(++next_id);
            city->location_x = x;
            database->get_table(table_ids::cities)->add_record(city);
            ground->set_city(city);
        }
        team->set_stadium(ground);
        return team;
    }

    NATION *denmark = nullptr;
};

} // namespace

// Bound under "DEN": the registry asks for each "den_" name, which the older code's
// functions answer; Poland's discipline rules.
TEST_F(DenmarkRules, BindingGivesTheSettingsRuleSetsAndDivisionSizes)
{
    // The three division records must exist before the group is bound, since the settings are then
    // expected to point at them and the size limits are looked up through them.
    hold_plain({dan_ids::top_division, dan_ids::first_division, dan_ids::second_division});
    // Registration comes before binding, because bind_entry_points can only find names that are
    // already in the registry.
    DYNLIB::register_table(den_rule_table);
    RULE_GROUP group(rule_group_kinds::nation, denmark, europe);
    ASSERT_TRUE(group.bind_entry_points());
    RULE_GROUP_SETTINGS *settings = group.get_settings();
    ASSERT_NE(settings, nullptr);
    // The setting holds a day within the year, so 2001 only serves the conversion. After February
    // the same date would be one day higher in a leap year.
    EXPECT_EQ(settings->season_start_day, day(20, 6, 2001).get_day_of_year());
    ASSERT_EQ(settings->get_league_level_count(), 3);
    EXPECT_EQ(settings->get_league_comp(2), comp(dan_ids::second_division));
    EXPECT_EQ(std::vector<int>({settings->first_depth, settings->default_depth, settings->depth}),
              (std::vector<int>{1, 2, 2}));
    // Kick-off times are written as hours times 100 plus minutes: 1930 is half past seven in the
    // evening.
    EXPECT_EQ(std::vector<int>(
                  {settings->weekday_kick_off, settings->saturday_kick_off, settings->sunday_kick_off}),
              (std::vector<int>{1930, 1500, -1}));
    EXPECT_EQ(settings->get_reserve_leagues().flags, 32);
    const auto &reserves = settings->get_reserve_leagues().definitions;
    ASSERT_EQ(reserves.get_count(), 1);
    EXPECT_EQ(reserve_row(*reserves.get(0)), (std::vector<int>{3, 22, 12, 7, 1200, 29, 6, 24, 5}));

    // Creating the fixture rules leaves the list empty, while the discipline call adds exactly one
    // entry. It sits at index 0, the index that each competition in the next test is expected to
    // hold.
    group.create_fixture_rules();
    EXPECT_EQ(settings->get_fixture_rules_count(), 0);
    group.create_discipline_rules();
    ASSERT_EQ(settings->get_discipline_rules_count(), 1);
    const DISCIPLINE_RULES *discipline = settings->get_discipline_rules(0);
    ASSERT_NE(discipline, nullptr);
    EXPECT_EQ(std::vector<int>({discipline->get_scheme(), discipline->get_booking_kind(),
                                discipline->get_first_dismissal_option(), discipline->get_dismissal_option(),
                                discipline->get_second_pair_first(), discipline->get_second_pair_second()}),
              (std::vector<int>{11, 0, 1, 0, 4, 3}));

    // The close season, then the winter window from 5 November over the turn of the year to
    // 31 March, then the summer window.
    DAN_TRANSFER_RULES template_season;
    template_season.setup_for_year(2000);
    ASSERT_EQ(template_season.get_window_count(), 3);
    EXPECT_EQ(template_season.get_window(0)->window_kind, window_kinds::close_season);
    const TRANSFER_WINDOW *winter = template_season.get_window(1);
    EXPECT_EQ(winter->window_kind, window_kinds::general);
    // Days are counted within one year, so a window running over the new year starts on a higher
    // day than it ends: 5 November is about day 309 and 31 March about day 90.
    EXPECT_GT(winter->start_day, winter->end_day);
    EXPECT_EQ(template_season.get_loan_rule_count(), 0);

    DIVISION_MIN_COUNTS counts;
    // The same object goes through both calls, first to be counted from the database and then to
    // receive the Danish limits. The limits are read only after the second call.
    counts.count_division_teams(*database);
    dan_get_minimum_division_teams(2, &counts);
    // The limits are stored by the competition's index in its table and not by its unique id, so
    // the id is first turned into a record.
    const auto entry = [&](int32_t id) {
        const auto &limits = counts.by_comp.get(comp(id)->get_index());
        return std::make_pair(limits.minimum, limits.maximum);
    };
    // Minimum and maximum are equal, which fixes each division's size. Together they give 12 + 16
    // + 16 = 44, the number of clubs the cup expects.
    EXPECT_EQ(entry(dan_ids::top_division), (std::pair<int16_t, int16_t>{12, 12}));
    EXPECT_EQ(entry(dan_ids::first_division), (std::pair<int16_t, int16_t>{16, 16}));
    EXPECT_EQ(entry(dan_ids::second_division), (std::pair<int16_t, int16_t>{16, 16}));
}

// Four competitions in their order, each with one stage.
TEST_F(DenmarkRules, FourCompetitions)
{
    RULE_GROUP group(rule_group_kinds::nation, denmark, europe);
    // The setup function is called directly, so this test needs neither a registered table nor a
    // bound group.
    dan_setup_comps(&group, 2);
    std::vector<std::vector<int32_t>> found;
    for (int32_t i = 0; i < group.get_comps().get_count(); ++i) {
        ACTUAL_COMP *made = group.get_comps().get(i);
        // Each row holds id, type code, league level, stage count and discipline index. Levels run
        // from 0 at the top, and the cup carries -1 because it belongs to no level.
        found.push_back({made->get_unique_id(), made->get_type_code(), made->get_league_level(),
                         made->get_stage_count(), made->get_discipline_rules_index()});
    }
    EXPECT_EQ(found, (std::vector<std::vector<int32_t>>{
                         {6, 0, 0, 1, 0}, {7, 1, 1, 1, 0}, {8, 1, 2, 1, 0}, {1301406, 2, -1, 1, 0}}));
    // The test deletes the competitions itself and then empties the list, so the group keeps no
    // pointers to deleted objects when it goes out of scope.
    for (int32_t i = 0; i < group.get_comps().get_count(); ++i)
        delete group.get_comps().get(i);
    group.get_comps().clear(false, true);
}

// The three tables: their places, where they send their clubs, their rounds between the
// start and the end with none in the winter break.
TEST_F(DenmarkRules, LeaguePlacesFatesAndDates)
{
    DAN_PREM *top = make<DAN_PREM>(2002);
    DAN_FIRST *first = make<DAN_FIRST>(2002);
    DAN_SECOND *second = make<DAN_SECOND>(2002);
    const struct
    {
        ACTUAL_COMP *league;
        // In order: team count, meetings, flags, promotion places, relegation places and
        // substitution rule. Neighbouring tables must agree: the top division sends down 2 and the
        // first sends up 2, then 3 go down and 3 come up between the first and second.
        std::vector<int> places;
        std::vector<std::pair<uint8_t, int32_t>> fates;
        // Each club plays the others once per meeting, so 12 clubs with 3 meetings need 11 * 3 =
        // 33 rounds and 16 clubs with 2 meetings need 15 * 2 = 30.
        int32_t rounds;
        QV_SHORT_DATE first_day, break_first, break_last;
    } rows[] = {
        {top,
         {12, 3, 1, 0, 2, 5},
         {{fate_action_types::relegation, 7}},
         33,
         near(29, 7, 2002, saturday),
         near(4, 12, 2002, monday),
         near(17, 3, 2003, saturday)},
        {first,
         {16, 2, 3, 2, 3, 5},
         {{fate_action_types::promotion, 6}, {fate_action_types::relegation, 8}},
         30,
         near(5, 8, 2002, saturday),
         near(14, 11, 2002, 3),
         near(17, 3, 2003, saturday)},
        {second,
         {16, 2, 3, 3, 3, 5},
         {{fate_action_types::promotion, 7}, {fate_action_types::relegation, 1301432}},
         30,
         near(5, 8, 2002, saturday),
         near(13, 11, 2002, monday),
         near(24, 3, 2003, saturday)},
    };
    for (const auto &row : rows) {
        // Starts at -1 so that a count the call failed to fill in would differ from the expected
        // one.
        int16_t count = -1;
        auto settings = settings_of<LEAGUE_SETTINGS>(*row.league, 0, count);
        ASSERT_NE(settings, nullptr);
        EXPECT_EQ(std::vector<int>({count, settings->meetings, settings->flags, settings->promotion_places,
                                    settings->relegation_places, settings->substitution_rule}),
                  row.places)
            << row.league->get_unique_id();
        EXPECT_EQ(fates_of(*settings), row.fates) << row.league->get_unique_id();
        LEAGUE_DATE_ARRAY &dates = settings->get_match_dates();
        // Sorting makes index 0 the earliest round and rounds - 1 the latest, which the two limit
        // checks below rely on.
        dates.sort_by_date();
        ASSERT_EQ(dates.get_count(), row.rounds) << row.league->get_unique_id();
        EXPECT_GE(QV_SHORT_DATE(dates.get(0)->date).get_value(), row.first_day.get_value());
        EXPECT_LE(QV_SHORT_DATE(dates.get(row.rounds - 1)->date).get_value(),
                  near(24, 6, 2003, sunday).get_value());
        for (int32_t i = 0; i < row.rounds; ++i) {
            const auto value = QV_SHORT_DATE(dates.get(i)->date).get_value();
            // Both ends belong to the break, so a round on its first or last day fails too.
            EXPECT_FALSE(value >= row.break_first.get_value() && value <= row.break_last.get_value())
                << row.league->get_unique_id() << " " << i;
        }
        // Each league has a single stage, so asking for stage 1 must give nothing.
        EXPECT_EQ(row.league->create_stage_settings(1, count), nullptr);
    }
}

// The 44 league clubs, ordered east to west by their grounds' cities, a ground without a
// city last; non-league clubs that played in the second division last season make up a
// shortfall and nothing more.
TEST_F(DenmarkRules, CupListsTheLeagueClubsByWhereTheirGroundsLie)
{
    make<DAN_PREM>(2002);
    make<DAN_FIRST>(2002);
    make<DAN_SECOND>(2002);
    DAN_CUP *cup = make<DAN_CUP>(2002);
    std::vector<TEAM *> league_clubs;
    // The coordinates of the divisions do not overlap: 0 to 11, 20 to 35 and 40 to 53. No two
    // placed league clubs tie, so the expected order is strict.
    for (int32_t i = 0; i < 12; ++i)
        league_clubs.push_back(add_placed_club(comp(dan_ids::top_division), static_cast<float>(i)));
    for (int32_t i = 0; i < 16; ++i)
        league_clubs.push_back(add_placed_club(comp(dan_ids::first_division), static_cast<float>(20 + i)));
    // One ground of the second division stands in no city.
    TEAM *homeless = add_placed_club(comp(dan_ids::second_division), -1);
    league_clubs.push_back(homeless);
    // With the club without a city this makes 15 in the second division, one short of its 16, so
    // the leagues supply 12 + 16 + 15 = 43 clubs.
    for (int32_t i = 0; i < 14; ++i)
        league_clubs.push_back(add_placed_club(comp(dan_ids::second_division), static_cast<float>(40 + i)));
    COMP *pool = comp(association_recipes::non_league_pool_id);
    // Outside the leagues: two that played in the second division last season, one that
    // did not.
    TEAM *relegated = add_placed_club(pool, 5, 300);
    relegated->set_last_division(comp(dan_ids::second_division));
    relegated->set_last_position(14);
    TEAM *also_relegated = add_club(pool, 200, comp(dan_ids::second_division), 15);
    // Its reputation is far above that of the two relegated clubs, so a choice by reputation alone
    // would have put it first.
    add_club(pool, 900);

    // The season is reset before each call so that the stage from the previous call does not add
    // up. If there is not exactly one stage the result is empty, and the size check fails before a
    // stage is touched.
    const auto entrants_now = [&]() {
        cup->reset_season();
        cup->create_first_stages(true);
        return cup->get_stage_list_count() == 1 ? teams_of(*cup->get_stage(0)) : std::vector<TEAM *>{};
    };
    // 43 league clubs: the first non-league club of the pick comes in.
    std::vector<TEAM *> entrants = entrants_now();
    ASSERT_EQ(entrants.size(), 44u);
    EXPECT_EQ(std::set<TEAM *>(entrants.begin(), entrants.end()).count(relegated), 1u);
    EXPECT_EQ(std::set<TEAM *>(entrants.begin(), entrants.end()).count(also_relegated), 0u);
    EXPECT_EQ(entrants.back(), homeless);

    // 44: the league clubs alone, east first.
    league_clubs.push_back(add_placed_club(comp(dan_ids::second_division), 60));
    entrants = entrants_now();
    ASSERT_EQ(entrants.size(), 44u);
    EXPECT_EQ(std::set<TEAM *>(entrants.begin(), entrants.end()),
              std::set<TEAM *>(league_clubs.begin(), league_clubs.end()));
    // The club just added lies at 60, beyond the previous highest of 53, so the last one pushed
    // must come out first.
    EXPECT_EQ(entrants.front(), league_clubs.back());
    EXPECT_EQ(entrants.back(), homeless);
    // The loop stops before the pair that includes the final entrant, which has no city to read:
    // with 44 entrants the last comparison is between 41 and 42.
    for (size_t i = 0; i + 2 < entrants.size(); ++i)
        EXPECT_GT(entrants[i]->get_stadium()->get_city()->location_x,
                  entrants[i + 1]->get_stadium()->get_city()->location_x)
            << i;

    // 45 (a season before the divisions are set right): every league club and no other,
    // the shortfall below none asking for nobody.
    add_placed_club(comp(dan_ids::second_division), 70);
    entrants = entrants_now();
    EXPECT_EQ(entrants.size(), 45u);
    for (TEAM *team : entrants)
        EXPECT_NE(team->get_division(), pool);

    int16_t count = -1;
    // The planned size stays at 44 even though the last call entered 45 clubs.
    auto settings = settings_of<CUP_SETTINGS>(*cup, 0, count);
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(count, 44);
    EXPECT_EQ(settings->team_count, 44);
    const struct
    {
        int32_t name;
        int16_t teams, ties, entering;
        uint16_t draw_flags;
        uint8_t legs, days_apart, venue, replays, second_rules, substitution;
        QV_SHORT_DATE match;
    } rows[] = {{8, 24, 12, 24, 1, 1, 0, 1, 1, 3, 6, near(13, 9, 2002, wednesday)},
                {9, 32, 16, 20, 1, 1, 0, 1, 1, 3, 6, near(11, 10, 2002, wednesday)},
                {10, 16, 8, 0, 1, 1, 0, 1, 1, 3, 6, near(8, 11, 2002, wednesday)},
                {17, 8, 4, 0, 1, 1, 0, 1, 1, 3, 6, near(11, 4, 2003, wednesday)},
                {18, 4, 2, 0, 1, 2, 14, 1, 0, 15, 6, near(26, 4, 2003, thursday)},
                {20, 2, 1, 0, 0, 2, 14, 2, 0, 15, 1, near(31, 5, 2003, thursday)}};
    ASSERT_EQ(settings->get_rounds().get_count(), 6);
    for (int32_t r = 0; r < 6; ++r) {
        const CUP_ROUND *round = settings->get_round(r);
        EXPECT_EQ(round->stage_name->get_unique_id(), rows[r].name) << r;
        // The days between legs are compared only for the last two rounds, which have two legs.
        // Earlier rounds put in 0 to match their rows. The closing 5 is the fixture kind shared by
        // the six rounds.
        EXPECT_EQ(std::vector<int>({round->team_count, round->tie_count, round->new_entrants, round->draw_flags,
                                    round->legs, r >= 4 ? round->days_between_legs : 0, round->venue_code,
                                    round->replays, round->second_match_rules, round->substitution_rule,
                                    round->fixture_kind}),
                  (std::vector<int>{rows[r].teams, rows[r].ties, rows[r].entering, rows[r].draw_flags, rows[r].legs,
                                    rows[r].days_apart, rows[r].venue, rows[r].replays, rows[r].second_rules,
                                    rows[r].substitution, 5}))
            << r;
        EXPECT_EQ(QV_SHORT_DATE(round->match_date).get_value(), rows[r].match.get_value()) << r;
    }
    // The first round drawn on the Monday nearest 11 September.
    EXPECT_EQ(QV_SHORT_DATE(settings->get_round(0)->draw_date).get_value(),
              near(11, 9, 2002, monday).get_value());
    EXPECT_EQ(cup->create_stage_settings(1, count), nullptr);
}
