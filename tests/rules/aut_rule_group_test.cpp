/*
 * Checks Austria's competition rules against the expected numbers, dates and club lists. Each test
 * starts from a fresh world with the nation set up, puts in the competitions and clubs it needs,
 * then either reads back the settings objects the rules build or runs stages and looks at who
 * takes part and who moves. Competitions that others refer to, as a destination or a source of
 * clubs, are put in before the code that looks them up. The small helpers take ownership of
 * settings, reduce dates to plain days, fake a finished table and copy club lists for comparison.
 */
#include "calendar_dates.h"
#include "nation_rules_world.h"
#include "competitions/comp_records.h"
#include "competitions/comp_stats.h"
#include "competitions/cup_round.h"
#include "competitions/cup_settings.h"
#include "competitions/cup_stage.h"
#include "competitions/discipline_rules.h"
#include "competitions/fixture_rules.h"
#include "competitions/league_date.h"
#include "competitions/league_settings.h"
#include "competitions/league_stage.h"
#include "competitions/league_team.h"
#include "competitions/reserve_league_info.h"
#include "competitions/rule_group.h"
#include "competitions/rule_group_settings.h"
#include "competitions/squad_selection_rules.h"
#include "competitions/stage_fate_action.h"
#include "competitions/team_division_change.h"
#include "database/clubs/division_min_counts.h"
#include "database/clubs/nation.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "report_capture.h"
#include "rules/association_recipes.h"
#include "rules/aut_cups.h"
#include "rules/aut_leagues.h"
#include "rules/aut_rule_group.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <set>
#include <vector>

namespace {

// The two cup tests hold this pool. In the one short of regional clubs it supplies the clubs that
// fill the gap in the entry list.
constexpr int32_t non_league_pool = association_recipes::non_league_pool_id;

// Austria, the stage names its competitions play and whichever of its competitions a test
// makes, all held by the world as the game holds them.
class AustriaRules : public NATION_RULES_WORLD
{
protected:
    // Runs before each test body, so the nation is there before a test makes competitions or clubs
    // for it.
    void SetUp() override { austria = set_up_nation(aut_ids::nation, "AUT", {7, 8, 9, 17, 18, 20, 21}); }

    // Googletest builds a new fixture object for each test, so this never carries over from one
    // test to the next.
    NATION *austria = nullptr;
};

// Asks a competition for the settings of one stage and takes ownership of the object it returns.
// The result is null both when the competition has no such stage and when the settings are of
// another type than T, which is why callers assert on it first. The count is passed through by
// reference, so the caller sees the number of teams the competition wrote there.
template <class T> std::unique_ptr<T> settings_of(ACTUAL_COMP &comp, int8_t stage, int16_t &count)
{
    return std::unique_ptr<T>(dynamic_cast<T *>(comp.create_stage_settings(stage, count)));
}

// Drops the time of day, so that a round with a 20:00 kick-off compares equal to the bare calendar
// day. The values grow with the date, which lets tests compare them with less-than as well.
uint32_t day_value(const QV_DATE &date)
{
    return QV_SHORT_DATE(date).get_value();
}

// The table ends in list order, the first team top.
void finish_table(LEAGUE_STAGE &table)
{
    const int32_t count = table.get_team_count();
    // The order is copied before any row is written, so that index i keeps meaning the same club
    // even if changed results move the rows.
    std::vector<TEAM *> teams;
    for (int32_t i = 0; i < count; ++i)
        teams.push_back(table.get_row(i)->team);
    // Two meetings with every other club: ten teams give 9 * 2 = 18 matches, the same as the
    // number of rounds in the league settings.
    const int16_t played = static_cast<int16_t>((count - 1) * 2);
    for (int32_t i = 0; i < count; ++i) {
        // The row is looked up by club and not by index, for the same reason the list was copied
        // above.
        LEAGUE_TEAM *row = table.find_table_row(teams[i]);
        row->overall.played = played;
        row->overall.results = played;
        // Wins and points fall by one step per place, so no two clubs are level and no tie rule
        // comes into play. With ten teams the first gets 10 wins and 30 points, the last 1 win and
        // 3 points.
        row->overall.won = static_cast<int16_t>(count - i);
        row->overall.points = static_cast<int16_t>(3 * (count - i));
    }
}

// Copies the stage's clubs into a standard vector, keeping their order, so that a test can compare
// the whole list in one expectation. Order therefore matters in those comparisons.
std::vector<TEAM *> teams_of(STAGE &stage)
{
    ARRAY<TEAM *, int16_t> list;
    stage.get_teams(list);
    std::vector<TEAM *> out;
    for (int32_t i = 0; i < list.get_count(); ++i)
        out.push_back(list.get(i));
    return out;
}

// Gives the league table of a competition whose first stage is one, and null for any other kind of
// stage. The stage still belongs to the competition, so the pointer must not outlive it or its
// reset.
LEAGUE_STAGE *table_of(ACTUAL_COMP &comp)
{
    return dynamic_cast<LEAGUE_STAGE *>(comp.get_stage(0));
}

} // namespace

TEST_F(AustriaRules, BindingGivesAustriasSettingsRuleSetsAndTransferRules)
{
    // The limits name the divisions, which the world holds before the group is bound.
    hold_plain({aut_ids::top_division, aut_ids::second_division, aut_ids::regional_pool});
    // The table of Austrian entry points is registered before the group binds, because binding is
    // what connects the group to them.
    DYNLIB::register_table(aut_rule_table);
    RULE_GROUP group(rule_group_kinds::nation, austria, europe);
    // Everything below reads what the binding filled in, so a failure here ends the test at once.
    ASSERT_TRUE(group.bind_entry_points());
    // The start day checked below counts from zero in an ordinary year: 151 days come before June,
    // and 19 more reach the 20th, which gives 170.
    RULE_GROUP_SETTINGS *settings = group.get_settings();
    ASSERT_NE(settings, nullptr);
    // 20 June.
    EXPECT_EQ(settings->season_start_day, 170);
    // Asserted before the levels are read, since an index past the count would not be valid. Level
    // 0 is the top division.
    ASSERT_EQ(settings->get_league_level_count(), 2);
    EXPECT_EQ(settings->get_league_comp(0), comp(aut_ids::top_division));
    EXPECT_EQ(settings->get_league_comp(1), comp(aut_ids::second_division));
    EXPECT_EQ(settings->first_depth, 1);
    EXPECT_EQ(settings->default_depth, 1);
    EXPECT_EQ(settings->depth, 1);
    EXPECT_EQ(settings->weekday_kick_off, 2000);
    EXPECT_EQ(settings->saturday_kick_off, 1500);
    EXPECT_EQ(settings->sunday_kick_off, -1);

    // The reserves of the top division's clubs and the youth sides of every level, from
    // 20 August to 10 May on Saturday at noon.
    EXPECT_EQ(settings->get_reserve_leagues().flags, 33);
    const auto &reserves = settings->get_reserve_leagues().definitions;
    ASSERT_EQ(reserves.get_count(), 2);
    // The match counts follow from two meetings per pair: ten teams play 2 * 9 = 18 matches each,
    // twelve play 2 * 11 = 22.
    const struct
    {
        uint8_t kind, reserve_kind, matches;
        int8_t teams;
    } leagues[] = {{1, 0, 18, 10}, {2, 3, 22, 12}};
    for (int32_t i = 0; i < 2; ++i) {
        const RESERVE_LEAGUE_INFO *info = reserves.get(i);
        EXPECT_EQ(info->kind, leagues[i].kind) << i;
        EXPECT_EQ(info->reserve_kind, leagues[i].reserve_kind) << i;
        EXPECT_EQ(info->matches_per_team, leagues[i].matches) << i;
        EXPECT_EQ(info->teams_per_league, leagues[i].teams) << i;
        // Weekdays run from 1 for Sunday to 7 for Saturday, as in the other date checks here.
        EXPECT_EQ(info->weekday, 7) << i;
        EXPECT_EQ(info->kick_off, 1200) << i;
        // The months in these pairs count from zero, so {20, 7} is 20 August and {10, 4} is 10
        // May. The day() helper used elsewhere in these tests takes months from 1.
        EXPECT_EQ(std::vector<int>({info->first_date[0], info->first_date[1], info->last_date[0], info->last_date[1]}),
                  (std::vector<int>{20, 7, 10, 4}))
            << i;
    }

    // Fixture and discipline rules are each made by a call of their own on the bound group, unlike
    // the transfer rules, which the binding has already set up.
    group.create_fixture_rules();
    ASSERT_EQ(settings->get_fixture_rules_count(), 2);
    // (kind, limit): at most five non-EU players in the match squad; at most four aged 21
    // or under, two aged 23 or under and three foreign players.
    const std::vector<std::vector<std::pair<uint8_t, int32_t>>> expected = {{{7, 5}}, {{16, 4}, {23, 2}, {4, 3}}};
    for (int32_t set = 0; set < 2; ++set) {
        const FIXTURE_RULES *rules = settings->get_fixture_rules(set);
        EXPECT_TRUE(rules->uses_squad_numbers()) << set;
        const SQUAD_SELECTION_RULES *list = rules->get_rule_list();
        ASSERT_NE(list, nullptr) << set;
        // The rules are gathered into pairs and compared as a whole list, so a missing, extra or
        // reordered rule fails as well as a wrong limit.
        std::vector<std::pair<uint8_t, int32_t>> found;
        for (int32_t r = 0; r < list->get_count(); ++r) {
            found.emplace_back(list->get_rule(r)->kind, list->get_rule(r)->limit);
            EXPECT_EQ(list->get_rule(r)->direction, SQUAD_SELECTION_RULE::at_most) << set << " " << r;
        }
        EXPECT_EQ(found, expected[static_cast<size_t>(set)]) << set;
    }

    // Every fifth booking bans in set 0, every third in set 1; one match each time.
    group.create_discipline_rules();
    ASSERT_EQ(settings->get_discipline_rules_count(), 2);
    for (int32_t set = 0; set < 2; ++set) {
        const DISCIPLINE_RULES *discipline = settings->get_discipline_rules(set);
        ASSERT_NE(discipline, nullptr) << set;
        EXPECT_EQ(discipline->get_booking_kind(), 0) << set;
        // The schemes pair with the counts named above: 3 goes with a ban at every fifth booking,
        // 2 with one at every third.
        EXPECT_EQ(discipline->get_scheme(), set == 0 ? 3 : 2) << set;
        const ARRAY<uint8_t, int8_t> &bans = discipline->get_ban_lengths();
        // Without this check an empty list would skip the loop below and pass unnoticed.
        ASSERT_GT(bans.get_count(), 0) << set;
        for (int32_t b = 0; b < bans.get_count(); ++b)
            EXPECT_EQ(bans.get(b), 1) << set << " " << b;
        EXPECT_EQ(discipline->get_first_dismissal_option(), 1) << set;
        EXPECT_EQ(discipline->get_dismissal_option(), 0) << set;
        EXPECT_EQ(discipline->get_ban_period_kind(), 0) << set;
        EXPECT_EQ(discipline->get_scope_kind(), 3) << set;
        EXPECT_EQ(discipline->get_second_pair_first(), 0) << set;
        EXPECT_EQ(discipline->get_second_pair_second(), 3) << set;
    }

    // Set up for 2002 at the binding: the close season, two non-EU limits, every loan to
    // the season's end, the summer and the January windows.
    const TRANSFER_RULES *transfers = settings->get_transfer_rules();
    // The rules object belongs to the settings and is only read here.
    ASSERT_NE(transfers, nullptr);
    EXPECT_EQ(transfers->get_year(), 2002);
    EXPECT_EQ(transfers->get_transfer_limit_count(), 2);
    for (const auto &[id, limit] : {std::pair<int32_t, uint8_t>{aut_ids::top_division, 5},
                                   std::pair<int32_t, uint8_t>{aut_ids::second_division, 3}}) {
        // The limits are looked up by competition, so the order in which the rules were added does
        // not matter to this check.
        const TRANSFER_RULE *rule = transfers->find_non_eu_limit(comp(id));
        ASSERT_NE(rule, nullptr) << id;
        EXPECT_EQ(rule->limit, limit) << id;
    }
    EXPECT_EQ(transfers->get_loan_rule_count(), 1);
    EXPECT_EQ(transfers->get_loan_lengths(nullptr), 4096);
    ASSERT_EQ(transfers->get_window_count(), 3);
    EXPECT_EQ(transfers->get_window(0)->window_kind, window_kinds::close_season);
    EXPECT_EQ(transfers->get_window(1)->window_kind, window_kinds::general);
    EXPECT_EQ(transfers->get_window(2)->window_kind, window_kinds::general);

    DIVISION_MIN_COUNTS counts;
    // The counts are first filled from the clubs in the database, and the Austrian rules then
    // write their limits into the same object. The order matters, because the limits go into
    // entries the object already holds.
    counts.count_division_teams(*database);
    aut_get_minimum_division_teams(1, &counts);
    const struct
    {
        int32_t id;
        int16_t minimum, maximum;
    } limits[] = {{aut_ids::top_division, 10, 10}, {aut_ids::second_division, 10, 10}, {aut_ids::regional_pool, 45, -1}};
    for (const auto &limit : limits) {
        // Entries are found by the competition's index in the database, not by its unique id, so
        // the id has to be turned into a competition first.
        const DIVISION_MIN_COUNT &entry = counts.by_comp.get(comp(limit.id)->get_index());
        EXPECT_EQ(entry.minimum, limit.minimum) << limit.id;
        // A negative maximum stands for no upper limit. It is folded to -1 so the check does not
        // depend on which negative value is stored.
        EXPECT_EQ(entry.maximum < 0 ? -1 : entry.maximum, limit.maximum) << limit.id;
    }
}

// The close season keeps its weekdays from season to season, the windows their calendar
// days: in the template season they are the very days the rules name.
TEST_F(AustriaRules, TheCloseSeasonKeepsItsWeekdaysAndTheWindowsTheirDays)
{
    // The rules can be set up on their own, without a nation group, since only the window days are
    // read here.
    AUT_TRANSFER_RULES template_season;
    template_season.setup_for_year(2000);
    // The close season and the summer window both open on 11 June but end apart, on 7 July and 31
    // August, so each end is checked separately.
    const struct
    {
        int32_t window;
        bool start;
        QV_SHORT_DATE date;
    } days[] = {{0, true, day(11, 6, 2000)}, {0, false, day(7, 7, 2000)}, {1, true, day(11, 6, 2000)},
                {1, false, day(31, 8, 2000)}};
    for (const auto &d : days) {
        const TRANSFER_WINDOW *window = template_season.get_window(d.window);
        ASSERT_NE(window, nullptr) << d.window;
        // Windows store plain day numbers and not dates. day_to_date turns one back into a date of
        // the template season, which is why the comparison with 2000 dates works.
        const int16_t at = d.start ? window->start_day : window->end_day;
        EXPECT_EQ(TRANSFER_RULES::day_to_date(at).get_value(), d.date.get_value()) << d.window << " " << d.start;
    }
    // 11 June 2000 was a Sunday, weekday 1, and 7 July 2000 a Friday, weekday 6. These are the
    // weekdays the close season has to keep in later years.
    EXPECT_EQ(TRANSFER_RULES::day_to_date(template_season.get_window(0)->start_day).get_day_of_week(), 1);
    EXPECT_EQ(TRANSFER_RULES::day_to_date(template_season.get_window(0)->end_day).get_day_of_week(), 6);
    // January, whole.
    const TRANSFER_WINDOW *winter = template_season.get_window(2);
    ASSERT_NE(winter, nullptr);
    // Both end days belong to the window, so the 31 days of January give a difference of 30.
    EXPECT_EQ(winter->end_day - winter->start_day, 30);

    AUT_TRANSFER_RULES first;
    first.setup_for_year(2002);
    AUT_TRANSFER_RULES later;
    later.setup_for_year(2003);
    // Equal day numbers in two seasons mean equal weekdays, not equal calendar days. The general
    // window below does the opposite: to stay on its calendar day, its number has to rise by one.
    EXPECT_EQ(first.get_window(0)->start_day, later.get_window(0)->start_day);
    EXPECT_EQ(first.get_window(0)->end_day, later.get_window(0)->end_day);
    // The calendar of 2003 starts a day earlier than that of 2002.
    EXPECT_EQ(later.get_window(1)->start_day - first.get_window(1)->start_day, 1);
}

TEST_F(AustriaRules, FourCompetitionsAtAnyDepth)
{
    for (const uint8_t depth : {0, 1, 2}) {
        RULE_GROUP group(rule_group_kinds::nation, austria, europe);
        // Called directly, without binding the group, so the list holds just what this function
        // makes for the given depth. The expected list is the same for all three depths.
        aut_setup_comps(&group, depth);
        std::vector<std::vector<int32_t>> found;
        for (int32_t i = 0; i < group.get_comps().get_count(); ++i) {
            ACTUAL_COMP *made = group.get_comps().get(i);
            // The season's last day depends on the season year, so the year has to be set before
            // it is asked for.
            made->set_season_year_value(2002);
            QV_SHORT_DATE last;
            made->get_season_last_day(last);
            found.push_back({made->get_unique_id(), made->get_type_code(), made->get_league_level(),
                             made->get_stage_count(), static_cast<int32_t>(last.get_value())});
            // The test takes over the competitions and deletes each once its values are copied.
            delete made;
        }
        // After the loop the list holds pointers to deleted objects, so it is emptied before the
        // group goes out of scope.
        group.get_comps().clear(false, true);
        // The windows end with May, June, May and August.
        const auto last_day = [](int32_t d, int32_t m, uint16_t y) { return static_cast<int32_t>(day(d, m, y).get_value()); };
        EXPECT_EQ(found, (std::vector<std::vector<int32_t>>{{136543, 0, 0, 1, last_day(31, 5, 2003)},
                                                            {136544, 1, 1, 2, last_day(30, 6, 2003)},
                                                            {136547, 2, -1, 0, last_day(31, 5, 2003)},
                                                            {136545, 4, -1, 0, last_day(31, 8, 2002)}}))
            << int(depth);
    }
}

TEST_F(AustriaRules, TopDivisionPlaysEighteenRoundsFromTheEndOfJulyWithAWinterBreak)
{
    // Relegation needs a destination, so the second division has to be in the world before the
    // settings are built. A plain stand-alone competition will do, as only its identity is
    // compared.
    hold_plain({aut_ids::second_division});
    AUT_PREM *top = make<AUT_PREM>();
    // Starts at a value no stage would have, so the check below proves that the call wrote the
    // number of teams.
    int16_t count = -1;
    auto settings = settings_of<LEAGUE_SETTINGS>(*top, 0, count);
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(count, 10);
    EXPECT_EQ(settings->team_count, 10);
    EXPECT_EQ(settings->meetings, 2);
    ASSERT_EQ(settings->get_tie_rules().get_count(), 2);
    EXPECT_EQ(settings->get_tie_rules().get(0), tie_rules::goal_difference);
    EXPECT_EQ(settings->get_tie_rules().get(1), tie_rules::goals_scored);
    EXPECT_EQ(settings->flags, league_flags::title);
    EXPECT_EQ(settings->promotion_places, 0);
    EXPECT_EQ(settings->lower_playoff_places, 0);
    EXPECT_EQ(settings->relegation_places, 1);
    EXPECT_EQ(settings->substitution_rule, 4);
    EXPECT_EQ(settings->fixture_kind, 2);
    EXPECT_EQ(settings->tv_final_dates_left_out, 1);
    ASSERT_EQ(settings->get_fate_actions().get_count(), 1);
    const auto *down = dynamic_cast<const LEAGUE_FATE_ACTION_RELEGATION *>(settings->get_fate_actions().get(0));
    ASSERT_NE(down, nullptr);
    EXPECT_EQ(down->destination, comp(aut_ids::second_division));
    // Each slot moves one match of a round to another day: from a Saturday round one goes to
    // Friday at 20:00 and one to Sunday at 15:00, and from a Wednesday round one goes to Tuesday
    // at 20:00.
    const struct
    {
        int16_t round_weekday, kick_off, target_weekday;
    } tv[] = {{7, 2000, 6}, {7, 1500, 1}, {4, 2000, 3}};
    ASSERT_EQ(settings->get_tv_dates().get_count(), 3);
    for (int32_t i = 0; i < 3; ++i) {
        const LEAGUE_TV_DATE *slot = settings->get_tv_dates().get(i);
        EXPECT_EQ(slot->round_weekday, tv[i].round_weekday) << i;
        EXPECT_EQ(slot->matches, 1) << i;
        EXPECT_EQ(slot->kick_off, tv[i].kick_off) << i;
        EXPECT_EQ(slot->target_weekday, tv[i].target_weekday) << i;
    }

    LEAGUE_DATE_ARRAY &dates = settings->get_match_dates();
    // Ten teams meeting twice need 2 * 9 = 18 rounds, one date for each.
    ASSERT_EQ(dates.get_count(), 18);
    // The settings do not have to list their dates in calendar order. Sorting makes index 0 the
    // first round and index 17 the last, which the checks below rely on.
    dates.sort_by_date();
    // Sat~29 Jul 2000 moves to Saturday 27 July 2002.
    EXPECT_EQ(day_value(dates.get(0)->date), day(27, 7, 2002).get_value());
    EXPECT_EQ(dates.get(0)->date.get_day_of_week(), 7);
    EXPECT_LE(day_value(dates.get(17)->date), day(24, 5, 2003).get_value());
    // Collects the distinct days. If two rounds fell on the same day the set would end up with
    // fewer than 18 entries.
    std::set<uint32_t> days;
    for (int32_t i = 0; i < 18; ++i) {
        const uint32_t value = day_value(dates.get(i)->date);
        days.insert(value);
        // No round from Sunday 1 December to Friday 28 February.
        EXPECT_TRUE(value <= day(1, 12, 2002).get_value() || value >= day(28, 2, 2003).get_value())
            << i << " " << value;
    }
    // The two fixed rounds keep their days, at 20:00.
    for (const QV_SHORT_DATE &fixed : {day(1, 5, 2003), day(24, 5, 2003)}) {
        bool found = false;
        for (int32_t i = 0; i < 18; ++i)
            if (day_value(dates.get(i)->date) == fixed.get_value()) {
                found = true;
                // Time codes are written as hours times 100 plus minutes, so 2000 is 20:00.
                EXPECT_EQ(dates.get(i)->date.get_time_code(), 2000) << fixed.get_day_of_month();
            }
        EXPECT_TRUE(found) << fixed.get_day_of_month();
    }
    EXPECT_EQ(days.size(), 18u);

    // There is no second stage here. The call has to return null and leave the caller's count
    // alone, which the odd value 7 shows.
    count = 7;
    EXPECT_EQ(top->create_stage_settings(1, count), nullptr);
    EXPECT_EQ(count, 7);
}

TEST_F(AustriaRules, SecondDivisionSendsOneUpTwoDownAndHasAPlayOffStage)
{
    // The table's two destinations, the regional pool below and the top division above, both have
    // to exist before the second division builds its settings.
    hold_plain({aut_ids::regional_pool});
    make<AUT_PREM>();
    AUT_FIRST *second = make<AUT_FIRST>();
    int16_t count = -1;
    auto table = settings_of<LEAGUE_SETTINGS>(*second, 0, count);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(count, 10);
    EXPECT_EQ(table->flags, league_flags::title | league_flags::top_zone_promotion);
    EXPECT_EQ(table->promotion_places, 1);
    EXPECT_EQ(table->upper_playoff_places, 0);
    EXPECT_EQ(table->lower_playoff_places, 1);
    EXPECT_EQ(table->relegation_places, 2);
    EXPECT_EQ(table->substitution_rule, 3);
    // Promotion and relegation only: the table sends nobody to the play-off.
    ASSERT_EQ(table->get_fate_actions().get_count(), 2);
    const auto *up = dynamic_cast<const LEAGUE_FATE_ACTION_PROMOTION *>(table->get_fate_actions().get(0));
    const auto *down = dynamic_cast<const LEAGUE_FATE_ACTION_RELEGATION *>(table->get_fate_actions().get(1));
    ASSERT_NE(up, nullptr);
    ASSERT_NE(down, nullptr);
    EXPECT_EQ(up->destination, comp(aut_ids::top_division));
    EXPECT_EQ(down->destination, comp(aut_ids::regional_pool));
    EXPECT_EQ(table->get_match_dates().get_count(), 18);
    ASSERT_EQ(table->get_tv_dates().get_count(), 1);
    EXPECT_EQ(table->get_tv_dates().get(0)->round_weekday, 6);

    // Reset so that the 10 left by the league table cannot be mistaken for the play-off's own
    // count.
    count = -1;
    auto playoff = settings_of<CUP_SETTINGS>(*second, 1, count);
    ASSERT_NE(playoff, nullptr);
    EXPECT_EQ(count, 2);
    ASSERT_EQ(playoff->get_rounds().get_count(), 1);
    // A single tie of two clubs over two legs a week apart: with the first leg on 7 June the
    // second falls on 14 June, before the competition's season ends on 30 June.
    const CUP_ROUND *round = playoff->get_round(0);
    EXPECT_EQ(round->team_count, 2);
    EXPECT_EQ(round->tie_count, 1);
    EXPECT_EQ(round->new_entrants, 2);
    EXPECT_EQ(round->legs, 2);
    EXPECT_EQ(round->days_between_legs, 7);
    EXPECT_EQ(round->second_leg_kick_off, 1500);
    EXPECT_EQ(round->draw_flags, cup_draw_flags::fixed);
    EXPECT_EQ(round->first_match_rules, 0);
    EXPECT_EQ(round->second_match_rules, 39);
    EXPECT_EQ(round->venue_code, 1);
    EXPECT_EQ(round->fixture_kind, 5);
    EXPECT_EQ(round->substitution_rule, 3);
    EXPECT_EQ(round->get_place_codes(cup_sides::winner).current, 0);
    EXPECT_EQ(round->get_place_codes(cup_sides::loser).current, 1);
    // Drawn on Saturday 31 May, played on Saturday 7 June 2003.
    EXPECT_EQ(QV_SHORT_DATE(round->draw_date).get_value(), day(31, 5, 2003).get_value());
    EXPECT_EQ(QV_SHORT_DATE(round->match_date).get_value(), day(7, 6, 2003).get_value());
    ASSERT_EQ(playoff->get_fate_actions().get_count(), 2);
    // Both actions point back at stage 0 of the same division, its league table, and not at the
    // play-off itself. The first hands out fate 1 and the second fate 4.
    for (int32_t side = 0; side < 2; ++side) {
        const auto *fate = dynamic_cast<const CUP_FATE_ACTION_SET_LEAGUE_FATE *>(playoff->get_fate_actions().get(side));
        ASSERT_NE(fate, nullptr) << side;
        EXPECT_EQ(fate->side, side);
        EXPECT_EQ(fate->target, second);
        EXPECT_EQ(fate->stage_index, 0);
        EXPECT_EQ(fate->new_fate, side == 0 ? 1 : 4);
    }
    count = 5;
    EXPECT_EQ(second->create_stage_settings(2, count), nullptr);
    EXPECT_EQ(count, 5);
}

// The play-off is built only once the top division has finished too, from two regional
// clubs; the second division's table sends nobody to it, and the fates it gives reach only
// the table's rows, so it moves nobody.
TEST_F(AustriaRules, PlayOffTakesTwoRegionalClubsAndMovesNobody)
{
    hold_plain({aut_ids::regional_pool});
    AUT_PREM *top = make<AUT_PREM>();
    AUT_FIRST *second = make<AUT_FIRST>();
    // Clubs go in before the first stages are created, since the tables are made up from the clubs
    // of each division at that point.
    add_clubs(top, 10);
    const std::vector<TEAM *> table_clubs = add_clubs(second, 10);
    const std::vector<TEAM *> regional = add_clubs(comp(aut_ids::regional_pool), 5, 50);
    top->create_first_stages(true);
    second->create_first_stages(true);
    // Only the table exists so far. The play-off is added later, by on_stage_finished.
    ASSERT_EQ(second->get_stage_list_count(), 1);

    // The top division still plays: no play-off this season, and the season is complete
    // with the table alone.
    finish_table(*table_of(*second));
    // With the top division unfinished, this drops the play-off for the season: the stage count
    // falls to 1, so the finished table alone completes the competition.
    second->on_stage_finished(second->get_stage(0));
    EXPECT_EQ(second->get_stage_list_count(), 1);
    EXPECT_EQ(second->get_stage_count(), 1);
    EXPECT_TRUE(second->is_complete(true, false, -1, false));

    // A new season, and the top division ends first: the two best-known regional clubs.
    second->reset_season();
    // The completion mark left by the first run is cleared before the stages are made again. The
    // stage count is then back at 2, so the play-off is expected once more.
    second->set_complete(0);
    second->create_first_stages(true);
    ASSERT_EQ(second->get_stage_count(), 2);
    // This order is the point of the second run: the top division's table is full before the
    // second division reports its own end, so the play-off can be built.
    finish_table(*table_of(*top));
    LEAGUE_STAGE *table = table_of(*second);
    finish_table(*table);
    second->on_stage_finished(second->get_stage(0));
    ASSERT_EQ(second->get_stage_list_count(), 2);
    // Clubs added later in a batch are the better known ones, so the last two of the five are
    // picked, the best known first.
    EXPECT_EQ(teams_of(*second->get_stage(1)), (std::vector<TEAM *>{regional[4], regional[3]}));
    // Reporting the same stage again must not build a second play-off, so the number of stages
    // stays at 2.
    second->on_stage_finished(second->get_stage(0));
    EXPECT_EQ(second->get_stage_list_count(), 2);
    EXPECT_FALSE(second->is_complete(true, false, -1, false));

    // The play-off's matches give its clubs places in the division's statistics, the
    // winner first; the division's champion is still its table's.
    COMP_STATS *stats = second->setup_comp_stats();
    // Positions count from zero: i = 4 gives 0 for the winner regional[4], and i = 3 gives 1 for
    // the loser regional[3]. These compete with the table's own places when the top three are
    // worked out.
    for (size_t i = 3; i < 5; ++i)
        stats->set_team_position(stats->get_team_stats(regional[i], true), position_kinds::worst_possible,
                                 static_cast<uint8_t>(4 - i));
    TEAM *first = nullptr;
    TEAM *runner_up = nullptr;
    TEAM *third = nullptr;
    ASSERT_TRUE(second->get_top_three(first, runner_up, third));
    EXPECT_EQ(std::vector<TEAM *>({first, runner_up, third}),
              std::vector<TEAM *>({table->get_row(0)->team, table->get_row(1)->team, table->get_row(2)->team}));

    // The same fates 1 and 4 that the play-off's settings carry are given by hand to two clubs
    // that have no row in the table. Neither may turn up in the list of moves.
    second->set_team_fate(regional[4], 0, 0, 1);
    second->set_team_fate(regional[3], 0, 0, 4);
    ARRAY<TEAM_DIVISION_CHANGE *, int16_t> moves;
    // The listed moves are handed over to the caller, which deletes each after copying the club
    // and its destination. A move without a destination is recorded as -1.
    second->list_moves(moves);
    std::vector<std::pair<TEAM *, int32_t>> moved;
    for (int32_t i = 0; i < moves.get_count(); ++i) {
        moved.emplace_back(moves.get(i)->team, moves.get(i)->to ? moves.get(i)->to->get_unique_id() : -1);
        delete moves.get(i);
    }
    // One up and two down, as the settings say: row 0 is promoted, and rows 8 and 9, the last two
    // of ten, go to the regional pool.
    EXPECT_EQ(moved, (std::vector<std::pair<TEAM *, int32_t>>{{table->get_row(0)->team, aut_ids::top_division},
                                                              {table->get_row(8)->team, aut_ids::regional_pool},
                                                              {table->get_row(9)->team, aut_ids::regional_pool}}));
}

TEST_F(AustriaRules, PlayOffWithoutTwoRegionalClubsIsNotPlayed)
{
    hold_plain({aut_ids::regional_pool});
    AUT_PREM *top = make<AUT_PREM>();
    AUT_FIRST *second = make<AUT_FIRST>();
    add_clubs(top, 10);
    add_clubs(second, 10);
    // One club is not enough for a tie. The top division is finished here, so the shortage is the
    // only thing that keeps the play-off from being built.
    add_clubs(comp(aut_ids::regional_pool), 1);
    top->create_first_stages(true);
    second->create_first_stages(true);
    finish_table(*table_of(*top));
    finish_table(*table_of(*second));
    // The season ends with the table, as when the top division is still playing, instead of
    // waiting for a play-off that cannot be made.
    second->on_stage_finished(second->get_stage(0));
    EXPECT_EQ(second->get_stage_list_count(), 1);
    EXPECT_TRUE(second->is_complete(true, false, -1, false));
}

TEST_F(AustriaRules, CupTakesSixtyAndLastSeasonsTopFourEnterInTheSecondRound)
{
    hold_plain({non_league_pool});
    hold_plain({aut_ids::regional_pool});
    AUT_PREM *top = make<AUT_PREM>();
    AUT_FIRST *second = make<AUT_FIRST>();
    // Last season's places 1 to 7 and 9, one club without a place and one that came up
    // from the second division as its champion.
    std::vector<TEAM *> by_place(10, nullptr);
    // The clubs are added out of order and share the same 500, so the expected order can come only
    // from their places.
    for (const uint8_t place : {3, 1, 9, 2, 7, 4, 6, 5})
        by_place[place] = add_club(top, 500, top, place);
    TEAM *unplaced = add_club(top, 500, top, 0);
    TEAM *promoted = add_club(top, 500, second, 1);
    const std::vector<TEAM *> second_clubs = add_clubs(second, 10);
    // Five more than the cup takes. The best known come last in this list, so entries 0 to 39 are
    // regional[44] down to regional[5], and the first five clubs are left out.
    const std::vector<TEAM *> regional = add_clubs(comp(aut_ids::regional_pool), 45);

    AUT_CUP *cup = make<AUT_CUP>();
    cup->create_first_stages(true);
    auto *stage = dynamic_cast<CUP_STAGE *>(cup->get_stage(0));
    ASSERT_NE(stage, nullptr);
    // 40 regional clubs, 10 from the second division and 10 from the top division make 60.
    ASSERT_EQ(stage->get_entry_count(), 60);
    // The count alone would not notice a club entered twice, so the distinct clubs are counted
    // too.
    std::set<TEAM *> distinct;
    for (int32_t i = 0; i < 60; ++i)
        distinct.insert(stage->get_entry(i)->team);
    EXPECT_EQ(distinct.size(), 60u);
    // The forty best-known regional clubs, then the second division.
    for (int32_t i = 0; i < 40; ++i)
        EXPECT_EQ(stage->get_entry(i)->team, regional[static_cast<size_t>(44 - i)]) << i;
    for (int32_t i = 40; i < 50; ++i)
        EXPECT_EQ(stage->get_entry(i)->team->get_division(), second) << i;
    // The club that came up first, then from the lowest finisher to the champion, and the
    // club without a place after him.
    const std::vector<TEAM *> expected_top = {promoted,    by_place[9], by_place[7], by_place[6], by_place[5],
                                              by_place[4], by_place[3], by_place[2], by_place[1], unplaced};
    for (int32_t i = 50; i < 60; ++i)
        EXPECT_EQ(stage->get_entry(i)->team, expected_top[static_cast<size_t>(i - 50)]) << i;
    // A full list must not raise the report that too few entrants were found.
    EXPECT_EQ(count_captured_reports("entrants found"), 0);

    int16_t count = -1;
    auto settings = settings_of<CUP_SETTINGS>(*cup, 0, count);
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(count, 60);
    // Each round takes the winners of the one before plus its new entrants: 56 clubs play 28 ties,
    // 28 winners and 4 newcomers make 32, and then 16, 8, 4 and 2 remain. The 56 and the 4 add up
    // to the 60 entries.
    const struct
    {
        int16_t teams, ties, entering;
        uint8_t fixture_kind, venue_code;
    } rounds[] = {{56, 28, 56, 3, 1}, {32, 16, 4, 3, 1}, {16, 8, 0, 3, 1},
                  {8, 4, 0, 5, 1},    {4, 2, 0, 5, 1},   {2, 1, 0, 5, 2}};
    ASSERT_EQ(settings->get_rounds().get_count(), 6);
    for (int32_t i = 0; i < 6; ++i) {
        const CUP_ROUND *round = settings->get_round(i);
        EXPECT_EQ(round->team_count, rounds[i].teams) << i;
        EXPECT_EQ(round->tie_count, rounds[i].ties) << i;
        EXPECT_EQ(round->new_entrants, rounds[i].entering) << i;
        EXPECT_EQ(round->fixture_kind, rounds[i].fixture_kind) << i;
        EXPECT_EQ(round->venue_code, rounds[i].venue_code) << i;
        EXPECT_EQ(round->draw_flags, 128) << i;
        EXPECT_EQ(round->first_match_rules, 3) << i;
        EXPECT_EQ(round->substitution_rule, 4) << i;
        EXPECT_EQ(round->legs, 1) << i;
    }
    // The first round's draw on Tuesday 13 August 2002.
    EXPECT_EQ(QV_SHORT_DATE(settings->get_round(0)->draw_date).get_value(), day(13, 8, 2002).get_value());
}

// Fewer than forty regional clubs: the first round is made up from the clubs outside the
// leagues before the top division's clubs, who keep the end of the list.
TEST_F(AustriaRules, CupShortOfRegionalClubsKeepsTheTopFourLast)
{
    hold_plain({non_league_pool});
    hold_plain({aut_ids::regional_pool});
    AUT_PREM *top = make<AUT_PREM>();
    AUT_FIRST *second = make<AUT_FIRST>();
    std::vector<TEAM *> top_clubs;
    // Added from first to tenth, so top_clubs[0] is last season's champion.
    for (uint8_t place = 1; place <= 10; ++place)
        top_clubs.push_back(add_club(top, 500, top, place));
    add_clubs(second, 10);
    add_clubs(comp(aut_ids::regional_pool), 30);
    const std::vector<TEAM *> outside = add_clubs(comp(non_league_pool), 5);

    AUT_CUP *cup = make<AUT_CUP>();
    cup->create_first_stages(true);
    auto *stage = dynamic_cast<CUP_STAGE *>(cup->get_stage(0));
    ASSERT_NE(stage, nullptr);
    // 30 regional and 10 second division clubs make 40. The pool outside the leagues adds all of
    // its 5, and the 10 top division clubs follow, which gives 55 and not 60.
    ASSERT_EQ(stage->get_entry_count(), 55);
    // Entries 0 to 39 are the regional and second division clubs, so the five outside clubs sit
    // right behind them, ahead of entries 45 to 54 from the top division.
    for (int32_t i = 40; i < 45; ++i)
        EXPECT_EQ(stage->get_entry(i)->team->get_division(), comp(non_league_pool)) << i;
    // Read from the end: entry 54 is the champion, 53 the runner-up, down to the fourth at 51.
    for (int32_t i = 0; i < 4; ++i)
        EXPECT_EQ(stage->get_entry(54 - i)->team, top_clubs[static_cast<size_t>(i)]) << i;
    EXPECT_EQ(count_captured_reports("only 40 entrants found"), 1);
}

TEST_F(AustriaRules, SuperCupPlaysTheChampionAndTheCupWinnerOrTheRunnerUp)
{
    // Plain competitions are enough, as the Super Cup takes its clubs from the records of the
    // league and the cup and not from their stages.
    hold_plain({aut_ids::top_division, aut_ids::cup});
    TEAM *a = add_club(comp(aut_ids::top_division));
    TEAM *b = add_club(comp(aut_ids::top_division));
    TEAM *c = add_club(comp(aut_ids::top_division));
    // The expected clubs are in the order they are entered. An empty list means the match is not
    // played.
    const struct
    {
        TEAM *champion, *runner_up, *cup_winner, *cup_runner_up;
        std::vector<TEAM *> expected;
    } cases[] = {
        {a, b, c, a, {a, c}},
        // The double winner meets the league's runner-up.
        {a, b, a, c, {a, b}},
        {a, nullptr, a, c, {a, c}},
        {nullptr, nullptr, c, b, {c, b}},
        // One club recorded: not played this season.
        {a, nullptr, nullptr, nullptr, {}},
        {a, nullptr, a, nullptr, {}},
    };
    for (const auto &entry : cases) {
        // Both competitions' records are written for every case, nulls included, so each case
        // states in full what the Super Cup can find.
        record(aut_ids::top_division, entry.champion, entry.runner_up);
        record(aut_ids::cup, entry.cup_winner, entry.cup_runner_up);
        // A new competition for each case, so no stage or completion mark is left from the one
        // before.
        auto cup = std::make_unique<AUT_SUPER_CUP>();
        cup->set_season_year_value(2002);
        cup->create_first_stages(true);
        // With fewer than two different clubs no stage is built and the competition is marked
        // complete straight away, so the season does not wait for it.
        if (entry.expected.empty()) {
            EXPECT_EQ(cup->get_stage_list_count(), 0);
            EXPECT_EQ(cup->is_complete_flag(), 1);
            continue;
        }
        ASSERT_EQ(cup->get_stage_list_count(), 1);
        EXPECT_EQ(teams_of(*cup->get_stage(0)), entry.expected);
    }
    // One report for each of the two cases that expect no match, and none for the four that are
    // played.
    EXPECT_EQ(count_captured_reports("no two clubs"), 2);

    // The settings need only the season year and not the clubs, so they are read from a
    // competition whose stages were never created.
    AUT_SUPER_CUP cup;
    cup.set_season_year_value(2002);
    int16_t count = -1;
    auto settings = settings_of<CUP_SETTINGS>(cup, 0, count);
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(count, 2);
    ASSERT_EQ(settings->get_rounds().get_count(), 1);
    const CUP_ROUND *round = settings->get_round(0);
    EXPECT_EQ(round->first_match_rules, 2);
    EXPECT_EQ(round->substitution_rule, 9);
    EXPECT_EQ(round->fixture_kind, 5);
    EXPECT_EQ(round->venue_code, 2);
    // Drawn on Friday 21 June 2002.
    EXPECT_EQ(QV_SHORT_DATE(round->draw_date).get_value(), day(21, 6, 2002).get_value());
}
