/*
 * Checks the Swedish leagues, their play-offs and the cup by building them in an in-memory world
 * and comparing calendars, places, entrants and rounds with literal values. Leagues are brought to
 * their end by hand through finish_league, and the play-off tests watch the moment at which the
 * stage appears: not before the last league or region concerned has ended, and not a second time.
 * Where a level has regional divisions, the parent competition holds the play-offs and must be
 * told of each division's end separately. Several tests switch a neighbouring level off to see
 * which clubs are then taken from it.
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
#include "competitions/squad_selection_rules.h"
#include "competitions/stage_fate_action.h"
#include "database/clubs/division_min_counts.h"
#include "nation_rules_world.h"
#include "rules/swe_cups.h"
#include "rules/swe_leagues.h"
#include "rules/swe_rule_group.h"
#include "stage_checks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <vector>

namespace {

// Weekdays count from 1 for Sunday to 7 for Saturday. The expected rows below use the same numbers
// where they give a weekday as a bare figure.
constexpr int8_t sunday = 1;
constexpr int8_t monday = 2;
constexpr int8_t tuesday = 3;
constexpr int8_t wednesday = 4;
constexpr int8_t thursday = 5;
constexpr int8_t saturday = 7;

// The template day snapped to its weekday in the year.
QV_SHORT_DATE near(int32_t day_of_month, int32_t month, uint16_t year, int32_t weekday)
{
    // The constructor counts months from 0, the callers here from 1. Naming a day with its
    // weekday, and no finished date, lets one expression serve 2002, 2003 and 2006.
    return QV_SHORT_DATE(day_of_month, month - 1, year, weekday);
}

class SwedenRules : public NATION_RULES_WORLD
{
protected:
    void SetUp() override
    {
        // The cup plays under 6, 7, 8, 9, 17, 18 and 20, the top play-off is named 21, and the
        // second level's relegation play-off uses 18 and 20 again.
        sweden = set_up_nation(swe_ids::nation, "SWE", {6, 7, 8, 9, 17, 18, 20, 21, 111, 117});
        // The third level's play-off takes its opponents from this pool.
        hold_plain({swe_ids::lower_pool});
    }

    // The regional divisions come into being with their parent, so making the parent does not
    // cover them: each gets the same season as the parent and is then held by the world too. Tests
    // reach them through get_children, in the parent's order.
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

    NATION *sweden = nullptr;
};

// The parent of the regional division the club plays in; -1 for another division.
int32_t level_of(const TEAM *team)
{
    // The cast gives null for a club with no division, and the top two divisions have no parent;
    // both cases end in -1, which is no competition's id.
    const auto *division = dynamic_cast<const ACTUAL_COMP *>(team->get_division());
    return division && division->get_parent() ? division->get_parent()->get_unique_id() : -1;
}

// Sorts the settings' own array, not a copy, and then copies the days out, so that front and back
// of the result are the first and last rounds.
std::vector<QV_SHORT_DATE> dates_of(LEAGUE_SETTINGS &settings)
{
    LEAGUE_DATE_ARRAY &dates = settings.get_match_dates();
    dates.sort_by_date();
    std::vector<QV_SHORT_DATE> days;
    for (int32_t i = 0; i < dates.get_count(); ++i)
        days.emplace_back(dates.get(i)->date);
    return days;
}

} // namespace

// Binding comes first and fills the settings, the create calls then add the rule sets to the same
// object. The transfer rules and the division sizes are checked on objects of their own.
TEST_F(SwedenRules, BindingGivesTheSettingsRuleSetsAndDivisionSizes)
{
    // The entry points refer to these competitions by id, and the three league levels read back
    // below must be these very objects.
    hold_plain({swe_ids::top_division, swe_ids::first_division, swe_ids::second_level});
    for (const int32_t id : swe_ids::second_divisions)
        hold_plain({id});
    for (const int32_t id : swe_ids::third_divisions)
        hold_plain({id});
    DYNLIB::register_table(swe_rule_table);
    RULE_GROUP group(rule_group_kinds::nation, sweden, europe);
    ASSERT_TRUE(group.bind_entry_points());
    RULE_GROUP_SETTINGS *settings = group.get_settings();
    ASSERT_NE(settings, nullptr);
    // 1 January.
    EXPECT_EQ(settings->season_start_day, 0);
    ASSERT_EQ(settings->get_league_level_count(), 3);
    EXPECT_EQ(settings->get_league_comp(0), comp(swe_ids::top_division));
    EXPECT_EQ(settings->get_league_comp(1), comp(swe_ids::first_division));
    EXPECT_EQ(settings->get_league_comp(2), comp(swe_ids::second_level));
    EXPECT_EQ(std::vector<int>({settings->first_depth, settings->default_depth, settings->depth}),
              (std::vector<int>{1, 1, 1}));
    EXPECT_EQ(std::vector<int>(
                  {settings->weekday_kick_off, settings->saturday_kick_off, settings->sunday_kick_off}),
              (std::vector<int>{1930, 1500, -1}));
    EXPECT_EQ(settings->get_reserve_leagues().flags, 33);
    const auto &reserves = settings->get_reserve_leagues().definitions;
    ASSERT_EQ(reserves.get_count(), 2);
    // In both rows 7 is Saturday and 1200 noon. The ends follow with months counted from 0: 8, 3
    // is 8 April and 5, 10 is 5 November.
    EXPECT_EQ(reserve_row(*reserves.get(0)), (std::vector<int>{3, 22, 12, 7, 1200, 8, 3, 5, 10}));
    EXPECT_EQ(reserve_row(*reserves.get(1)), (std::vector<int>{0, 18, 10, 7, 1200, 8, 3, 5, 10}));

    // Squads registered, at most four non-EU players in the match squad.
    group.create_fixture_rules();
    ASSERT_EQ(settings->get_fixture_rules_count(), 1);
    const FIXTURE_RULES *rules = settings->get_fixture_rules(0);
    EXPECT_TRUE(rules->uses_squad_numbers());
    ASSERT_NE(rules->get_rule_list(), nullptr);
    ASSERT_EQ(rules->get_rule_list()->get_count(), 1);
    EXPECT_EQ(std::vector<int>({rules->get_rule_list()->get_rule(0)->kind, rules->get_rule_list()->get_rule(0)->limit,
                                rules->get_rule_list()->get_rule(0)->direction}),
              (std::vector<int>{5, 4, SQUAD_SELECTION_RULE::at_most}));

    group.create_discipline_rules();
    ASSERT_EQ(settings->get_discipline_rules_count(), 2);
    // The columns start with the scheme and then the booking kind, the other way round from the
    // Singapore test, so rows cannot be carried over between the two. The sets differ in scheme,
    // 11 against 6, in scope, and in the last value of the second pair.
    for (int32_t set = 0; set < 2; ++set) {
        const DISCIPLINE_RULES *discipline = settings->get_discipline_rules(set);
        ASSERT_NE(discipline, nullptr);
        EXPECT_EQ(std::vector<int>({discipline->get_scheme(), discipline->get_booking_kind(),
                                    discipline->get_first_dismissal_option(), discipline->get_dismissal_option(),
                                    discipline->get_ban_period_kind(), discipline->get_scope_kind(),
                                    discipline->get_second_pair_first(), discipline->get_second_pair_second()}),
                  set == 0 ? (std::vector<int>{11, 0, 1, 0, 0, 2, 4, 2}) : (std::vector<int>{6, 0, 1, 0, 0, 1, 4, 1}))
            << set;
    }

    // The winter window over the turn of the year, the summer one, and the close season
    // from mid-November to the start of April.
    SWE_TRANSFER_RULES template_season;
    template_season.setup_for_year(2000);
    ASSERT_EQ(template_season.get_window_count(), 3);
    // The close season stands last of the three windows, so it is read at position 2.
    EXPECT_EQ(template_season.get_window(2)->window_kind, window_kinds::close_season);
    EXPECT_EQ(template_season.get_loan_rule_count(), 1);

    DIVISION_MIN_COUNTS counts;
    counts.count_division_teams(*database);
    swe_get_minimum_division_teams(1, &counts);
    // Looks the limits up by the competition's index, not its id. An equal minimum and maximum
    // fixes a division's size: 14, 16, and 12 for each regional division.
    const auto entry = [&](int32_t id) {
        const auto &limits = counts.by_comp.get(comp(id)->get_index());
        return std::make_pair(limits.minimum, limits.maximum);
    };
    EXPECT_EQ(entry(swe_ids::top_division), (std::pair<int16_t, int16_t>{14, 14}));
    EXPECT_EQ(entry(swe_ids::first_division), (std::pair<int16_t, int16_t>{16, 16}));
    for (const int32_t id : swe_ids::second_divisions)
        EXPECT_EQ(entry(id), (std::pair<int16_t, int16_t>{12, 12})) << id;
    for (const int32_t id : swe_ids::third_divisions)
        EXPECT_EQ(entry(id), (std::pair<int16_t, int16_t>{12, 12})) << id;
}

// Five competitions, each level's regional divisions in their parent's order, the second
// level's bounded by the cities of the world.
TEST_F(SwedenRules, FiveCompetitionsAndTheLevelsDivisions)
{
    // Made-up coordinates, chosen so that each bound below can be recognised: 8 occurs only as an
    // x, 4 only as a y.
    for (const auto &[id, x, y] : std::vector<std::tuple<int32_t, float, float>>{
             {1062, 2, 5}, {451, 2, 3}, {421, 5, 5}, {416, 5, 7}, {968, 6.5f, 4}, {431, 8, 4}, {425, 8, 6}}) {
        auto *city = new CITY;
        city->set_unique_id(id);
        city->location_x = x;
        city->location_y = y;
        database->get_table(table_ids::cities)->add_record(city);
    }
    // The cities were added in no order of id, so the table is sorted before the set-up takes the
    // bounds from them.
    database->get_table(table_ids::cities)->sort(DATABASE_RECORD::compare_unique_ids, true);
    RULE_GROUP group(rule_group_kinds::nation, sweden, europe);
    swe_setup_comps(&group, 1);
    std::vector<std::vector<int32_t>> found;
    std::vector<int32_t> children;
    std::vector<std::vector<float>> bounds;
    for (int32_t i = 0; i < group.get_comps().get_count(); ++i) {
        ACTUAL_COMP *made = group.get_comps().get(i);
        found.push_back({made->get_unique_id(), made->get_type_code(), made->get_league_level(),
                         made->get_stage_count(), made->is_parent(), made->pauses_for_world_finals()});
        // Parents are visited in the group's order, so the children's ids line up as the second
        // level's six followed by the third level's twelve.
        if (auto *parent = dynamic_cast<PARENT_COMP *>(made))
            for (int32_t c = 0; c < parent->get_children().get_count(); ++c) {
                // The loop takes each division over and destroys it at the end of the pass; the
                // parents live on until the deletes at the end of the test.
                std::unique_ptr<CHILD_COMP> child(parent->get_children().get(c));
                children.push_back(child->get_unique_id());
                EXPECT_EQ(child->get_stage_count(), 1);
                EXPECT_TRUE(child->pauses_for_world_finals());
                // Bounds are gathered for the second level alone; a division of the third must
                // still have its first bound unset.
                if (parent->get_unique_id() == swe_ids::second_level)
                    bounds.push_back({child->first_max, child->first_min, child->second_max, child->second_min});
                else
                    EXPECT_EQ(child->first_max, CHILD_COMP::unset_bound);
            }
    }
    // Each row is id, type, league level, number of stages, whether it is a parent, and whether it
    // pauses for world finals. The top division's two stages are its table and the play-off. The
    // second level's two are both play-offs, since the tables belong to its divisions, which have
    // one stage each. The cup alone does not pause.
    EXPECT_EQ(found, (std::vector<std::vector<int32_t>>{{50, 0, 0, 2, 0, 1},
                                                        {52, 1, 1, 1, 0, 1},
                                                        {126966, 1, 2, 2, 1, 1},
                                                        {145431, 1, 3, 1, 1, 1},
                                                        {1301424, 2, 0, 1, 0, 0}}));
    std::vector<int32_t> expected(std::begin(swe_ids::second_divisions), std::end(swe_ids::second_divisions));
    expected.insert(expected.end(), std::begin(swe_ids::third_divisions), std::end(swe_ids::third_divisions));
    EXPECT_EQ(children, expected);
    constexpr float unset = CHILD_COMP::unset_bound;
    // The order is first maximum, first minimum, second maximum, second minimum, the first pair on
    // x and the second on y. One region is x up to 2, one x from 8 on; the strip from 5 to 8 is
    // split at y 4 and the strip from 2 to 5 at y 5. That makes six.
    EXPECT_EQ(bounds, (std::vector<std::vector<float>>{{2, unset, unset, unset},
                                                       {unset, 8, unset, unset},
                                                       {8, 5, unset, 4},
                                                       {5, 2, unset, 5},
                                                       {8, 5, 4, unset},
                                                       {5, 2, 5, unset}}));
    // The group's competitions are deleted by hand and the list is emptied at once, so that no
    // dead pointer is left in it when the group goes.
    for (int32_t i = 0; i < group.get_comps().get_count(); ++i)
        delete group.get_comps().get(i);
    group.get_comps().clear(false, true);
}

// The top division from the Saturday nearest 8 April to the Sunday nearest 29 October; in a
// finals summer a pause from mid-May to early July and the end a week later, but not in
// 2002. The first division takes its finals calendar in 2002 as well.
TEST_F(SwedenRules, TopTwoDivisionsChangeTheirCalendarsInAFinalsSummer)
{
    // The group lives in this test alone. Both leagues are attached to it, and it carries the
    // season year the calendars are tried with.
    RULE_GROUP group(rule_group_kinds::nation, sweden, europe);
    SWE_PREM *top = make<SWE_PREM>(2003);
    SWE_FIRST *first = make<SWE_FIRST>(2003);
    top->set_rule_group(&group);
    first->set_rule_group(&group);
    const auto league_dates = [&](ACTUAL_COMP &league, uint16_t year) {
        // The year is kept in two places, the group and the league; both are set before the
        // settings are made, or the calendar could follow one year and the dates the other.
        group.set_season_year(year);
        league.set_season_year_value(year);
        int16_t count = -1;
        auto settings = settings_of<LEAGUE_SETTINGS>(league, 0, count);
        // Without settings the list is empty, and the size check after the call then fails before
        // front or back is read.
        return settings ? dates_of(*settings) : std::vector<QV_SHORT_DATE>{};
    };
    // Counts the rounds strictly between the two days, so a round on either of them does not count
    // as lying in the pause.
    const auto in_pause = [](const std::vector<QV_SHORT_DATE> &dates, uint16_t year) {
        return std::count_if(dates.begin(), dates.end(), [&](const QV_SHORT_DATE &date) {
            return date.get_value() > near(17, 5, year, wednesday).get_value() &&
                   date.get_value() < near(4, 7, year, tuesday).get_value();
        });
    };
    // The rounds fall on the Sunday and Wednesday slots from the first day on; the last
    // round on its fixed day.
    const auto starts_at = [](const std::vector<QV_SHORT_DATE> &dates, const QV_SHORT_DATE &first) {
        // Sunday and Wednesday slots lie three and four days apart, so the next slot comes at most
        // three days after any first day: from a Thursday it is the Sunday three days on, from a
        // Saturday the Sunday right after.
        return dates.front().get_value() >= first.get_value() &&
               dates.front().get_value() < first.add_days(4).get_value();
    };
    // An ordinary year, a finals year with the pause, and 2002, where the top division must keep
    // its ordinary calendar.
    for (const uint16_t year : {2003, 2006, 2002}) {
        const std::vector<QV_SHORT_DATE> dates = league_dates(*top, year);
        // Fourteen clubs meeting home and away play 2 x 13 rounds.
        ASSERT_EQ(dates.size(), 26u) << year;
        const bool finals = year == 2006;
        EXPECT_TRUE(starts_at(dates, near(8, 4, year, saturday))) << year;
        EXPECT_EQ(dates.back().get_value(),
                  (finals ? near(5, 11, year, sunday) : near(29, 10, year, sunday)).get_value())
            << year;
        // Works both ways: in 2006 no round may lie in the pause, and in 2003 and 2002 at least
        // one must, which shows that the ordinary calendar was used.
        EXPECT_EQ(in_pause(dates, year) == 0, finals) << year;
    }
    // For this division 2002 does count as a finals year, unlike in the loop above.
    for (const uint16_t year : {2003, 2002}) {
        const std::vector<QV_SHORT_DATE> dates = league_dates(*first, year);
        // Sixteen clubs, so 2 x 15 rounds.
        ASSERT_EQ(dates.size(), 30u) << year;
        const bool finals = year == 2002;
        EXPECT_TRUE(starts_at(dates, finals ? near(13, 4, year, thursday) : near(17, 4, year, tuesday))) << year;
        // The day given here is an upper limit, not the exact last round as in the top division's
        // check.
        EXPECT_LE(dates.back().get_value(),
                  (finals ? near(28, 10, year, saturday) : near(29, 10, year, sunday)).get_value())
            << year;
        // The fixed days of the calendar the year takes.
        std::set<uint32_t> days;
        for (const QV_SHORT_DATE &date : dates)
            days.insert(date.get_value());
        // The ordinary calendar has two fixed days in late October, the finals one a single day.
        // Each must be among the rounds, wherever it stands in the order.
        for (const QV_SHORT_DATE &fixed : finals ? std::vector<QV_SHORT_DATE>{near(21, 10, year, saturday)}
                                                 : std::vector<QV_SHORT_DATE>{near(22, 10, year, sunday),
                                                                              near(28, 10, year, saturday)})
            EXPECT_EQ(days.count(fixed.get_value()), 1u) << year;
    }
    // The group ends with this test body while the leagues remain in the world until the fixture
    // is taken down, so they must not keep pointing at it.
    top->set_rule_group(nullptr);
    first->set_rule_group(nullptr);
}

// The tables' places and where they send their clubs.
TEST_F(SwedenRules, LeaguePlacesAndFates)
{
    SWE_PREM *top = make<SWE_PREM>(2003);
    SWE_FIRST *first = make<SWE_FIRST>(2003);
    SWE_SECOND *second = make_level<SWE_SECOND>();
    SWE_THIRD *third = make_level<SWE_THIRD>();
    // One row for each kind of table. The regional divisions are sampled by one child each, the
    // first of the second level and the last of the third.
    const struct
    {
        ACTUAL_COMP *league;
        int16_t teams;
        // In order: flags, places going up, upper and lower play-off places, places going down,
        // television dates left out, and whether there is a stage name. The play-off tests below
        // rest on these places. In the top division two of 14 go down and one plays off, so the
        // twelfth does; in a regional division two of 12 go down, so the tenth does; in the first
        // division two go up, so the third does.
        std::vector<int> places;
        // Each pair is the action's type and the id clubs are sent to. A qualification names no
        // competition and gives -1. Clubs bound for a level with regions get the parent's id,
        // 126966 or 145431, and not that of one division.
        std::vector<std::pair<uint8_t, int32_t>> fates;
    } rows[] = {
        {top, 14, {1, 0, 0, 1, 2, 0, 0}, {{fate_action_types::qualification, -1}, {fate_action_types::relegation, 52}}},
        {first,
         16,
         {3, 2, 1, 0, 3, 0, 0},
         {{fate_action_types::qualification, -1}, {fate_action_types::promotion, 50}, {fate_action_types::relegation, 126966}}},
        {second->get_children().get(0),
         12,
         {3, 0, 1, 1, 2, 0, 0},
         {{fate_action_types::qualification, -1},
          {fate_action_types::qualification, -1},
          {fate_action_types::promotion, 52},
          {fate_action_types::relegation, 145431}}},
        {third->get_children().get(11),
         12,
         {3, 1, 1, 1, 2, 0, 0},
         {{fate_action_types::qualification, -1},
          {fate_action_types::qualification, -1},
          {fate_action_types::promotion, 126966},
          {fate_action_types::relegation, 114506}}},
    };
    for (const auto &row : rows) {
        int16_t count = -1;
        auto settings = settings_of<LEAGUE_SETTINGS>(*row.league, 0, count);
        ASSERT_NE(settings, nullptr) << row.league->get_unique_id();
        EXPECT_EQ(count, row.teams);
        EXPECT_EQ(std::vector<int>({settings->flags, settings->promotion_places, settings->upper_playoff_places,
                                    settings->lower_playoff_places, settings->relegation_places,
                                    settings->tv_final_dates_left_out, settings->get_stage_name() != nullptr}),
                  row.places)
            << row.league->get_unique_id();
        EXPECT_EQ(fates_of(*settings), row.fates) << row.league->get_unique_id();
        // Asks for the stage just past the last. The top division has its play-off at 1, so 2 is
        // the first it lacks; the others have no settings beyond their table at 0.
        int16_t other = -1;
        EXPECT_EQ(row.league->create_stage_settings(row.league == top ? 2 : 1, other), nullptr);
    }
}

// Whichever of the top two divisions ends last builds the play-off of the top division's
// twelfth against the first division's third, once; the first to end builds nothing.
TEST_F(SwedenRules, TopPlayOffIsBuiltOnceByTheLastLeagueToEnd)
{
    SWE_PREM *top = make<SWE_PREM>(2003);
    SWE_FIRST *first = make<SWE_FIRST>(2003);
    add_clubs(top, 14, 1000);
    add_clubs(first, 16, 500);
    // Both orders of ending run on the same two leagues. The reset at the start of each pass drops
    // the stages of the one before, or the counts of 1 below could not hold the second time.
    for (const bool top_ends_first : {true, false}) {
        for (ACTUAL_COMP *league : {static_cast<ACTUAL_COMP *>(top), static_cast<ACTUAL_COMP *>(first)}) {
            league->reset_season();
            league->create_first_stages(true);
        }
        ACTUAL_COMP *earlier = top_ends_first ? static_cast<ACTUAL_COMP *>(top) : first;
        ACTUAL_COMP *later = top_ends_first ? static_cast<ACTUAL_COMP *>(first) : top;
        finish_league(*earlier);
        EXPECT_EQ(top->get_stage_list_count(), 1) << top_ends_first;
        EXPECT_EQ(first->get_stage_list_count(), 1) << top_ends_first;
        finish_league(*later);
        // The play-off is built in the top division whichever league ended last.
        ASSERT_EQ(top->get_stage_list_count(), 2) << top_ends_first;
        auto *playoff = dynamic_cast<CUP_STAGE *>(top->get_stage(1));
        ASSERT_NE(playoff, nullptr);
        // Rows count from 0, so 11 is the twelfth and 2 the third; the top division's club comes
        // first.
        EXPECT_EQ(teams_of(*playoff),
                  (std::vector<TEAM *>{table_of(*top)->get_row(11)->team, table_of(*first)->get_row(2)->team}));
        ASSERT_EQ(first->get_stage_list_count(), 2);
        // The first division gets a second stage as well, but a virtual one; the real play-off is
        // the top division's.
        EXPECT_TRUE(first->get_stage(1)->is_virtual());
        // Built once.
        top->on_stage_finished(table_of(*top));
        // Called directly as well, since a guard in on_stage_finished alone would still let this
        // call build a second play-off.
        top->create_play_off();
        EXPECT_EQ(top->get_stage_list_count(), 2);
        EXPECT_EQ(first->get_stage_list_count(), 2);
        // With the first division running no clubs have to be listed to come up; compare the next
        // test, where two are.
        EXPECT_EQ(top->get_extra_team_list().get_count(), 0);
    }

    // Drawn on the Monday nearest 30 October, two legs from the Wednesday nearest
    // 1 November, four days apart; the winner plays in the top division.
    int16_t count = -1;
    auto settings = settings_of<CUP_SETTINGS>(*top, 1, count);
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(count, 2);
    ASSERT_EQ(settings->get_rounds().get_count(), 1);
    const CUP_ROUND *round = settings->get_round(0);
    EXPECT_EQ(round->stage_name->get_unique_id(), 21);
    // Two clubs in one tie over two legs, so a first leg on a Wednesday puts the second on the
    // Sunday, at 19:30.
    EXPECT_EQ(std::vector<int>({round->team_count, round->tie_count, round->new_entrants, round->legs,
                                round->days_between_legs, round->second_leg_kick_off, round->first_match_rules,
                                round->second_match_rules, round->fixture_kind, round->replays}),
              (std::vector<int>{2, 1, 2, 2, 4, 1930, 0, 7, 4, 0}));
    EXPECT_EQ(QV_SHORT_DATE(round->draw_date).get_value(), near(30, 10, 2003, monday).get_value());
    EXPECT_EQ(QV_SHORT_DATE(round->match_date).get_value(), near(1, 11, 2003, wednesday).get_value());
    EXPECT_EQ(settings->get_fate_actions().get_count(), 4);
}

// With the first division not running its third best-known club plays the top division's
// twelfth, and its two best-known are listed to come up.
TEST_F(SwedenRules, WithoutTheFirstDivisionItsBestKnownClubsStandIn)
{
    SWE_PREM *top = make<SWE_PREM>(2003);
    SWE_FIRST *first = make<SWE_FIRST>(2003);
    // Switched off before the top division ends, so that division does not wait for a table that
    // will not come. The first division still has its sixteen clubs to choose from.
    first->set_start_day(ACTUAL_COMP::switched_off);
    add_clubs(top, 14, 1000);
    const std::vector<TEAM *> clubs = add_clubs(first, 16, 100);
    top->create_first_stages(true);
    finish_league(*top);
    ASSERT_EQ(top->get_stage_list_count(), 2);
    const std::vector<TEAM *> entrants = teams_of(*top->get_stage(1));
    // The pick's small shuffle moves a club at most two places either way.
    const std::set<TEAM *> best(clubs.end() - 5, clubs.end());
    ASSERT_EQ(entrants.size(), 2u);
    EXPECT_EQ(entrants[0], table_of(*top)->get_row(11)->team);
    EXPECT_EQ(best.count(entrants[1]), 1u);
    ASSERT_EQ(top->get_extra_team_list().get_count(), 2);
    // Starts with the play-off club. If the set has three members at the end, neither listed club
    // is that one and the two are different.
    std::set<TEAM *> picked = {entrants[1]};
    for (int32_t i = 0; i < 2; ++i) {
        EXPECT_EQ(best.count(top->get_extra_team_list().get(i)), 1u);
        picked.insert(top->get_extra_team_list().get(i));
    }
    EXPECT_EQ(picked.size(), 3u);
    // A league that is not running gets no stage at all, not even the virtual one.
    EXPECT_EQ(first->get_stage_list_count(), 0);
}

// Once every region of the second level has ended, with the third level not running: its
// regions' champions play among themselves, and twelve of the third level's best-known
// clubs play first, the regions' relegation play-off clubs joining in the second round.
TEST_F(SwedenRules, SecondLevelPlayOffsOnceEveryRegionHasEnded)
{
    SWE_SECOND *second = make_level<SWE_SECOND>();
    SWE_THIRD *third = make_level<SWE_THIRD>();
    // With the third level off it has no tables to take clubs from, so its entrants are chosen by
    // how well known they are.
    third->set_start_day(ACTUAL_COMP::switched_off);
    for (int32_t c = 0; c < 6; ++c)
        add_clubs(second->get_children().get(c), 12, static_cast<int16_t>(300 + 20 * c));
    // Three clubs in each of twelve divisions give 36 to choose the twelve from.
    for (int32_t c = 0; c < 12; ++c)
        add_clubs(third->get_children().get(c), 3, static_cast<int16_t>(100 + 3 * c));
    for (int32_t c = 0; c < 6; ++c)
        second->get_children().get(c)->create_first_stages(true);
    for (int32_t c = 0; c < 6; ++c) {
        // Checked before each region ends, the sixth included, so that five finished regions are
        // shown not to be enough.
        EXPECT_EQ(second->get_stage_list_count(), 0) << c;
        finish_league(*second->get_children().get(c));
        // finish_league tells the division itself and nobody else; the parent learns of it through
        // this call.
        second->child_season_complete(second->get_children().get(c));
    }
    ASSERT_EQ(second->get_stage_list_count(), 2);
    std::vector<TEAM *> champions;
    std::vector<TEAM *> tenths;
    for (int32_t c = 0; c < 6; ++c) {
        champions.push_back(table_of(*second->get_children().get(c))->get_row(0)->team);
        // Row 9 is the tenth place, the last above the two that go down.
        tenths.push_back(table_of(*second->get_children().get(c))->get_row(9)->team);
        // Each region now has its own table and two stages more, as many as the parent has
        // play-offs.
        EXPECT_EQ(second->get_children().get(c)->get_stage_list_count(), 3) << c;
    }
    EXPECT_EQ(teams_of(*second->get_stage(0)), champions);
    const std::vector<TEAM *> entrants = teams_of(*second->get_stage(1));
    ASSERT_EQ(entrants.size(), 18u);
    // The six tenths stand at the end, in the order of their regions; the twelve before them are
    // the clubs that start a round earlier.
    EXPECT_EQ(std::vector<TEAM *>(entrants.begin() + 12, entrants.end()), tenths);
    for (int32_t i = 0; i < 12; ++i)
        EXPECT_EQ(level_of(entrants[i]), swe_ids::third_level) << i;
    // Twelve is also the number of places the six regions lose to relegation, two in each. Which
    // clubs are listed is not checked.
    EXPECT_EQ(second->get_extra_team_list().get_count(), 12);
    // Built once.
    second->child_season_complete(second->get_children().get(0));
    EXPECT_EQ(second->get_stage_list_count(), 2);

    // Stage 0: the six in three ties; stage 1: the twelve in round 18, the six joining in
    // round 20, legs from the Sundays nearest 8 and 15 October.
    int16_t count = -1;
    auto regional = settings_of<CUP_SETTINGS>(*second, 0, count);
    ASSERT_NE(regional, nullptr);
    EXPECT_EQ(count, 6);
    ASSERT_EQ(regional->get_rounds().get_count(), 1);
    EXPECT_EQ(std::vector<int>({regional->get_round(0)->team_count, regional->get_round(0)->tie_count,
                                regional->get_round(0)->new_entrants}),
              (std::vector<int>{6, 3, 6}));
    count = -1;
    auto relegation = settings_of<CUP_SETTINGS>(*second, 1, count);
    ASSERT_NE(relegation, nullptr);
    EXPECT_EQ(count, 18);
    ASSERT_EQ(relegation->get_rounds().get_count(), 2);
    // Twelve clubs make six ties in the first round, and its six winners with the six who join
    // make twelve again. That is why both rows have the same teams and ties but 12 and 6 entering.
    const struct
    {
        int32_t name;
        int16_t teams, ties, entering;
        QV_SHORT_DATE draw, first_leg;
    } rounds[] = {{18, 12, 6, 12, near(2, 10, 2003, monday), near(8, 10, 2003, sunday)},
                  {20, 12, 6, 6, near(9, 10, 2003, monday), near(15, 10, 2003, sunday)}};
    for (int32_t r = 0; r < 2; ++r) {
        const CUP_ROUND *round = relegation->get_round(r);
        EXPECT_EQ(round->stage_name->get_unique_id(), rounds[r].name);
        // Both rounds are played over two legs four days apart, so a first leg on a Sunday has its
        // second on the Thursday, at 20:00.
        EXPECT_EQ(std::vector<int>({round->team_count, round->tie_count, round->new_entrants, round->legs,
                                    round->days_between_legs, round->second_leg_kick_off,
                                    round->second_match_rules, round->fixture_kind}),
                  (std::vector<int>{rounds[r].teams, rounds[r].ties, rounds[r].entering, 2, 4, 2000, 15, 5}))
            << r;
        EXPECT_EQ(QV_SHORT_DATE(round->draw_date).get_value(), rounds[r].draw.get_value()) << r;
        EXPECT_EQ(QV_SHORT_DATE(round->match_date).get_value(), rounds[r].first_leg.get_value()) << r;
    }
    EXPECT_EQ(relegation->get_fate_actions().get_count(), 4);
    EXPECT_EQ(second->create_stage_settings(2, count), nullptr);
}

// The third level's play-off: its divisions' relegation play-off clubs against the
// division below's best-known, built once every division has ended.
TEST_F(SwedenRules, ThirdLevelPlayOffAgainstTheLevelBelow)
{
    SWE_THIRD *third = make_level<SWE_THIRD>();
    // Unlike in the test before, full divisions of twelve, because here each needs a table with a
    // tenth place.
    for (int32_t c = 0; c < 12; ++c)
        add_clubs(third->get_children().get(c), 12, static_cast<int16_t>(300 + 20 * c));
    // Forty clubs are more than enough for the twelve opponents and the 24 listed further down,
    // even if no club serves twice.
    add_clubs(comp(swe_ids::lower_pool), 40, 10);
    for (int32_t c = 0; c < 12; ++c)
        third->get_children().get(c)->create_first_stages(true);
    for (int32_t c = 0; c < 12; ++c) {
        EXPECT_EQ(third->get_stage_list_count(), 0) << c;
        finish_league(*third->get_children().get(c));
        // The parent is told after each division; the check at the top of the loop shows that
        // eleven such calls build nothing.
        third->child_season_complete(third->get_children().get(c));
    }
    ASSERT_EQ(third->get_stage_list_count(), 1);
    const std::vector<TEAM *> entrants = teams_of(*third->get_stage(0));
    ASSERT_EQ(entrants.size(), 24u);
    // Entrant c is the tenth of division c, so the order of the divisions carries over into the
    // play-off. The pool's twelve follow.
    for (int32_t c = 0; c < 12; ++c)
        EXPECT_EQ(entrants[static_cast<size_t>(c)], table_of(*third->get_children().get(c))->get_row(9)->team) << c;
    for (size_t i = 12; i < 24; ++i)
        EXPECT_EQ(entrants[i]->get_division(), comp(swe_ids::lower_pool)) << i;
    // Two for each of the twelve divisions, the same as their relegation places; the twelve
    // play-off opponents are not enough to account for the number.
    EXPECT_EQ(third->get_extra_team_list().get_count(), 24);
    int16_t count = -1;
    auto settings = settings_of<CUP_SETTINGS>(*third, 0, count);
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(count, 24);
    ASSERT_EQ(settings->get_rounds().get_count(), 1);
    // One round takes in everybody: 24 clubs in twelve ties.
    EXPECT_EQ(std::vector<int>({settings->get_round(0)->team_count, settings->get_round(0)->tie_count,
                                settings->get_round(0)->new_entrants}),
              (std::vector<int>{24, 12, 24}));
}

// At the usual depth the cup still draws 68 clubs from the second level's regions, then
// the top division's 14 and the first division's 16; the rounds as the cup plays them.
TEST_F(SwedenRules, CupOfNinetyEight)
{
    make<SWE_PREM>(2003);
    make<SWE_FIRST>(2003);
    SWE_SECOND *second = make_level<SWE_SECOND>();
    // The second level does not run, yet its clubs must still be drawn for the cup.
    second->set_start_day(ACTUAL_COMP::switched_off);
    SWE_CUP *cup = make<SWE_CUP>(2003);
    add_clubs(comp(swe_ids::top_division), 14, 1000);
    add_clubs(comp(swe_ids::first_division), 16, 600);
    // Six regions of twelve hold 72 clubs, four more than the cup takes.
    for (int32_t c = 0; c < 6; ++c)
        add_clubs(second->get_children().get(c), 12, 100);
    cup->create_first_stages(true);
    ASSERT_EQ(cup->get_stage_list_count(), 1);
    const std::vector<TEAM *> entrants = teams_of(*cup->get_stage(0));
    ASSERT_EQ(entrants.size(), 98u);
    // The set has fewer members than the list if any club was entered twice.
    std::set<TEAM *> distinct(entrants.begin(), entrants.end());
    EXPECT_EQ(distinct.size(), 98u);
    for (size_t i = 0; i < entrants.size(); ++i) {
        const int32_t division = entrants[i]->get_division()->get_unique_id();
        // Positions 0 to 67 are the second level's, 68 to 81 the top division's fourteen and 82 to
        // 97 the first division's sixteen. The first 68 are checked by their division's parent, as
        // their own divisions differ.
        if (i < 68)
            EXPECT_EQ(level_of(entrants[i]), swe_ids::second_level) << i;
        else
            EXPECT_EQ(division, i < 82 ? swe_ids::top_division : swe_ids::first_division) << i;
    }

    int16_t count = -1;
    auto settings = settings_of<CUP_SETTINGS>(*cup, 0, count);
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(count, 98);
    // The 34 winners of the first round and the 30 clubs of the top two divisions make 64, and
    // from there the field halves down to the final. Only the first two rounds have new entrants,
    // 68 + 30 = 98, and they alone have draw flags; the fixture kind changes at the
    // quarter-finals.
    const struct
    {
        int32_t name;
        int16_t teams, ties, entering;
        uint16_t draw_flags;
        uint8_t fixture;
    } rows[] = {{6, 68, 34, 68, 80, 3}, {7, 64, 32, 30, 66, 3}, {8, 32, 16, 0, 0, 3}, {9, 16, 8, 0, 0, 3},
                {17, 8, 4, 0, 0, 5},    {18, 4, 2, 0, 0, 5},    {20, 2, 1, 0, 0, 5}};
    ASSERT_EQ(settings->get_rounds().get_count(), 7);
    for (int32_t r = 0; r < 7; ++r) {
        const CUP_ROUND *round = settings->get_round(r);
        EXPECT_EQ(round->stage_name->get_unique_id(), rows[r].name) << r;
        // The last five values are shared by the rounds but for the venue: one leg, no replays,
        // and venue code 2 for the final where the others have 1.
        EXPECT_EQ(std::vector<int>({round->team_count, round->tie_count, round->new_entrants, round->draw_flags,
                                    round->fixture_kind, round->legs, round->first_match_rules, round->replays,
                                    round->venue_code}),
                  (std::vector<int>{rows[r].teams, rows[r].ties, rows[r].entering, rows[r].draw_flags,
                                    rows[r].fixture, 1, 35, 0, r == 6 ? 2 : 1}))
            << r;
    }
    EXPECT_EQ(QV_SHORT_DATE(settings->get_round(0)->draw_date).get_value(), near(1, 4, 2003, saturday).get_value());
    // Prizes are checked for the final alone, the winner's being three times the loser's.
    EXPECT_EQ(std::vector<int>({settings->get_round(6)->winner_prize, settings->get_round(6)->loser_prize}),
              (std::vector<int>{450000, 150000}));
}
