/*
 * Checks Israel's rule group from its entry-point table to its save file: bound settings and rule
 * sets, the league and two cups built from clubs in a small world, and the extra byte the league
 * cup stores. The world fixture supplies the nation, database and helpers; the competition tests
 * add divisions, ask a competition for its first stages and compare entrants, rounds and days with
 * literal values. Tests of cup round days add the round dates before asking for stages. A cup
 * moves on when it is told that a stage has finished. The save test has a fixture of its own with
 * a folder on disk.
 */
#include "../foundation/byte_stream.h"
#include "../foundation/file_fixture.h"
#include "calendar_dates.h"
#include "competitions/comp_manager.h"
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
#include "competitions/rule_group_manager.h"
#include "competitions/rule_group_settings.h"
#include "competitions/squad_selection_rules.h"
#include "competitions/stage_fate_action.h"
#include "database/clubs/division_min_counts.h"
#include "nation_rules_world.h"
#include "report_capture.h"
#include "rules/isr_comps.h"
#include "rules/isr_rule_group.h"
#include "rules/sin_rule_group.h"
#include "stage_checks.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr int32_t israel_id = 775;
constexpr int32_t pool_id = 1301432;

// Turns a calendar date into the number that the tables of expected values hold, so dates compare
// as plain integers. Months count from 1 here: value(14, 9, 2002) is 14 September, while
// get_month() and date_to_day() further down count from 0.
int64_t value(int32_t d, int32_t m, uint16_t y)
{
    return day(d, m, y).get_value();
}

// Israel with its premier league, second division and pool, the stage names its cups play,
// and a competition manager for the cups' stages and round-date templates.
class IsraelRules : public NATION_RULES_WORLD
{
protected:
    void SetUp() override
    {
        // The list holds stage-name ids. The national cup's six rounds use 6, 7, 8, 17, 18 and 20,
        // the league cup's groups use 73 and its losing semi-finalists are described with 18, so
        // an id dropped here takes away a name that the tests read.
        israel = set_up_nation(israel_id, "ISR", {6, 7, 8, 17, 18, 20, 73});
        set_today(day(1, 7, 2002));
        // The manager is handed over as a raw pointer and the fixture never deletes it. It has to
        // be in place before a cup adds its round dates.
        groups.emplace();
        groups->set_comp_manager(new COMP_MANAGER);
    }

    void TearDown() override
    {
        // The rule groups and their competition manager go first, while the world they refer to
        // still exists; the base class takes that world down next.
        groups.reset();
        NATION_RULES_WORLD::TearDown();
    }

    // The premier league's twelve, the second division's nine and the pool's six.
    void make_divisions()
    {
        // The league has to be a real ISR_PREM because its own stages are built, while the other
        // two divisions only supply clubs and can be plain records. Those records must exist
        // before comp() looks them up. The cups take twelve, seven and five clubs, so two of the
        // second division and one of the pool stay out and the draw has a choice.
        league = make<ISR_PREM>(2002);
        hold_plain({isr_ids::second_division, pool_id});
        premier = add_clubs(league, 12, 3000);
        second = add_clubs(comp(isr_ids::second_division), 9, 1000);
        pool = add_clubs(comp(pool_id), 6, 100);
    }

    NATION *israel = nullptr;
    std::optional<RULE_GROUP_MANAGER> groups;
    ISR_PREM *league = nullptr;
    std::vector<TEAM *> premier, second, pool;
};

// Gives an empty list when the stage has no such group, so a size check fails instead of a null
// pointer being read.
std::vector<TEAM *> group_teams(GROUP_STAGE &stage, int32_t group)
{
    LEAGUE_STAGE *table = stage.get_group(group);
    return table ? teams_of(*table) : std::vector<TEAM *>();
}

// The group stands in the order given and is over.
void finish_group(LEAGUE_STAGE &table, const std::vector<TEAM *> &order)
{
    // Ten games are a full group programme: six clubs, two meetings, 2 x 5. Wins run from the club
    // count down to one, so of six clubs the first has 6 wins and 18 points and the last 1 win and
    // 3 points. No two totals are equal, which keeps the tie rules out of the order.
    for (size_t i = 0; i < order.size(); ++i) {
        // A fatal assertion leaves only this helper, not the calling test, and it compiles here
        // because the function returns void.
        LEAGUE_TEAM *row = table.find_table_row(order[i]);
        ASSERT_NE(row, nullptr) << i;
        row->overall.played = 10;
        row->overall.results = 10;
        row->overall.won = static_cast<int16_t>(order.size() - i);
        row->overall.points = static_cast<int16_t>(3 * (order.size() - i));
    }
    // The rows were written directly, so the table is sorted and marked as changed before its
    // state is asked for. State 2 is what the cup needs to see before the stage is reported as
    // finished.
    table.sort_table(table_kinds::overall, false);
    table.set_table_changed(1);
    ASSERT_EQ(table.get_state(false), 2);
}

} // namespace

TEST_F(IsraelRules, BindingGivesTheSettingsRuleSetsAndTransferRules)
{
    // Both divisions exist before anything is bound, since the league level and the minimum counts
    // below are compared with these records. The entry-point table is registered before
    // bind_entry_points() looks for the functions.
    hold_plain({isr_ids::league, isr_ids::second_division});
    DYNLIB::register_table(isr_rule_table);
    RULE_GROUP group(rule_group_kinds::nation, israel, europe);
    ASSERT_TRUE(group.bind_entry_points());
    RULE_GROUP_SETTINGS *settings = group.get_settings();
    ASSERT_NE(settings, nullptr);
    // The expected day comes from a common year, where 1 July has a number one lower than in a
    // leap year.
    EXPECT_EQ(settings->season_start_day, day(1, 7, 2001).get_day_of_year());
    ASSERT_EQ(settings->get_league_level_count(), 1);
    EXPECT_EQ(settings->get_league_comp(0), comp(isr_ids::league));
    EXPECT_EQ(std::vector<int>({settings->first_depth, settings->default_depth, settings->depth}),
              (std::vector<int>{1, 0, 0}));
    EXPECT_EQ(std::vector<int>(
                  {settings->weekday_kick_off, settings->saturday_kick_off, settings->sunday_kick_off}),
              (std::vector<int>{1930, 1500, -1}));
    EXPECT_EQ(settings->get_reserve_leagues().definitions.get_count(), 0);

    // Singapore's registration and discipline functions under Israel's names.
    const DYNLIB::ENTRY_POINT *entries = isr_rule_table.entry_points;
    // Entry addresses are compared, not results, which proves that the very same functions are
    // registered under two names. Collecting the names in a set makes the order of the table
    // irrelevant.
    std::set<std::string> shared;
    for (int32_t i = 0; i < isr_rule_table.count; ++i)
        if (entries[i].address == reinterpret_cast<DYNLIB::FUNCTION>(&sin_setup_fixture_rules) ||
            entries[i].address == reinterpret_cast<DYNLIB::FUNCTION>(&sin_setup_discipline_rules))
            shared.insert(entries[i].name);
    EXPECT_EQ(shared, (std::set<std::string>{"isr_setup_fixture_rules", "isr_setup_discipline_rules"}));
    group.create_fixture_rules();
    ASSERT_EQ(settings->get_fixture_rules_count(), 3);
    // The three sets each have a rule list that exists but is empty, and the middle set alone
    // turns squad numbers on.
    for (int32_t i = 0; i < 3; ++i) {
        const FIXTURE_RULES *rules = settings->get_fixture_rules(i);
        ASSERT_NE(rules->get_rule_list(), nullptr) << i;
        EXPECT_EQ(rules->get_rule_list()->get_count(), 0) << i;
        EXPECT_EQ(rules->uses_squad_numbers(), i == 1) << i;
    }
    group.create_discipline_rules();
    ASSERT_EQ(settings->get_discipline_rules_count(), 2);
    for (int32_t i = 0; i < 2; ++i)
        EXPECT_EQ(settings->get_discipline_rules(i)->get_scheme(), 6) << i;

    // The close season through July; the window opens on 14 September in the season
    // 2002-03 and on 24 August in any other, whatever the game's date (a game loaded in
    // 2003 keeps its season's window), and closes on 7 December; five foreign players in
    // a premier-league squad.
    for (const uint16_t season : {uint16_t{2002}, uint16_t{2003}}) {
        for (const uint16_t game_year : {uint16_t{2002}, uint16_t{2003}}) {
            // The game's date moves independently of the season passed to setup_for_year(), which
            // gives four combinations. Season 2002 with a game date in February 2003 must still
            // open in September; a rule that read the year of the current date would get this
            // wrong.
            set_today(day(1, 2, game_year));
            ISR_TRANSFER_RULES rules;
            rules.setup_for_year(season);
            ASSERT_EQ(rules.get_window_count(), 2) << season;
            const TRANSFER_WINDOW *close = rules.get_window(0);
            const TRANSFER_WINDOW *window = rules.get_window(1);
            // Month arguments count from 0, so 6 is July, 7 August, 8 September and 11 December.
            // The expected numbers come from the rules object's own date_to_day(), with 2000 as
            // the year for both seasons.
            EXPECT_EQ(std::vector<int>({close->window_kind, close->start_day, close->end_day}),
                      (std::vector<int>{window_kinds::close_season, rules.date_to_day(1, 1, 6, 2000),
                                        rules.date_to_day(6, 27, 6, 2000)}));
            EXPECT_EQ(std::vector<int>({window->window_kind, window->start_day, window->end_day}),
                      (std::vector<int>{window_kinds::general,
                                        season == 2002 ? rules.date_to_day(0, 14, 8, 2000)
                                                       : rules.date_to_day(0, 24, 7, 2000),
                                        rules.date_to_day(0, 7, 11, 2000)}))
                << season << " " << game_year;
            EXPECT_EQ(rules.get_transfer_limit_count(), 1);
        }
    }

    DIVISION_MIN_COUNTS counts;
    // The counts are prepared first; Israel's function then sets its limits, which are looked up
    // by the competition's table index. Twelve at both ends fixes the league's size, while the
    // second division has a floor of 5 and -1 in place of a ceiling.
    counts.count_division_teams(*database);
    isr_get_minimum_division_teams(0, &counts);
    const auto limits = [&](int32_t id) {
        const DIVISION_MIN_COUNT &entry = counts.by_comp.get(comp(id)->get_index());
        return std::vector<int>{entry.minimum, entry.maximum};
    };
    EXPECT_EQ(limits(isr_ids::league), (std::vector<int>{12, 12}));
    EXPECT_EQ(limits(isr_ids::second_division), (std::vector<int>{5, -1}));

    // The league and both cups at any depth, the league cup from 3 November.
    isr_setup_comps(&group, 3);
    std::vector<std::vector<int>> found;
    for (int32_t i = 0; i < group.get_comps().get_count(); ++i) {
        // The group's list holds raw pointers, and taking each into a unique_ptr deletes the
        // competition at the end of its pass. The list then still holds the old addresses, which
        // is why it is cleared right after the loop, without deleting, before the group itself
        // goes.
        std::unique_ptr<ACTUAL_COMP> made(group.get_comps().get(i));
        // The season year comes first because the last day is worked out from it: season 2002 ends
        // in 2003 for these three competitions.
        made->set_season_year_value(2002);
        QV_SHORT_DATE last;
        EXPECT_TRUE(made->get_season_last_day(last));
        found.push_back({made->get_unique_id(), made->get_type_code(), made->get_league_level(),
                         made->get_stage_count(), made->get_discipline_rules_index(), made->get_start_day(),
                         last.get_month(), last.get_year()});
    }
    group.get_comps().clear(false, true);
    // The columns are id, type code, league level, stage count, discipline set, start day, and
    // month and year of the last day. Months and days count from 0: month 5 is June, and 306 is 3
    // November in a common year, 304 days to the end of October plus 2.
    EXPECT_EQ(found, (std::vector<std::vector<int>>{{7860000, 0, 0, 0, 0, -1, 5, 2003},
                                                    {7860002, 2, -1, 0, 0, -1, 4, 2003},
                                                    {7860003, 4, -1, 2, 0, 306, 1, 2003}}));
}

// Twelve clubs meet three times, 33 rounds on Saturdays and Wednesdays: in 2002 from
// Saturday 14 September, in other years from late August, to mid-June; the bottom two
// are marked relegated but nobody moves.
TEST_F(IsraelRules, PremierLeagueOfThreeMeetings)
{
    make_divisions();
    league->create_first_stages(true);
    EXPECT_EQ(league->get_stage_count(), 1);
    ASSERT_NE(table_of(*league), nullptr);
    EXPECT_EQ(table_of(*league)->get_team_count(), 12);
    const struct
    {
        uint16_t season;
        int64_t first, last;
    } seasons[] = {{2002, value(14, 9, 2002), value(14, 6, 2003)},
                   {2003, value(23, 8, 2003), value(12, 6, 2004)}};
    for (const auto &season : seasons) {
        ISR_PREM prem;
        prem.set_season_year_value(season.season);
        // The count goes in as -1, so the 12 checked below can only come from the competition. A
        // new ISR_PREM with just a season year is enough to produce settings, so both seasons are
        // tested without clubs.
        int16_t count = -1;
        auto settings = settings_of<LEAGUE_SETTINGS>(prem, 0, count);
        ASSERT_NE(settings, nullptr);
        EXPECT_EQ(count, 12);
        // There are two relegation places but no fate actions: the places mark the bottom two, and
        // without an action nothing moves them.
        EXPECT_EQ(std::vector<int>({settings->team_count, settings->meetings, settings->flags,
                                    settings->promotion_places, settings->relegation_places,
                                    settings->fixture_kind, settings->substitution_rule, settings->win_points,
                                    settings->draw_points, settings->get_fate_actions().get_count()}),
                  (std::vector<int>{12, 3, 1, 0, 2, 2, 0, 3, 1, 0}));
        ASSERT_EQ(settings->get_tv_dates().get_count(), 3);
        const LEAGUE_TV_DATE *monday = settings->get_tv_dates().get(0);
        // Weekdays count from Sunday as 1, so this television slot takes a match of a Saturday
        // round (7) to Monday (2) at 20:00.
        EXPECT_EQ(std::vector<int>({monday->round_weekday, monday->kick_off, monday->target_weekday,
                                    monday->broadcast_code}),
                  (std::vector<int>{7, 2000, 2, 2}));
        const std::vector<QV_SHORT_DATE> days = match_days_of(*settings);
        // Eleven opponents met three times give 33 rounds.
        ASSERT_EQ(days.size(), 33u) << season.season;
        EXPECT_EQ(days.front().get_value(), season.first) << season.season;
        EXPECT_EQ(days.back().get_value(), season.last) << season.season;
        for (const QV_SHORT_DATE &d : days)
            EXPECT_TRUE(d.get_day_of_week() == 7 || d.get_day_of_week() == 4) << d.get_day_of_week();
    }
    // The league has a single stage, so stage 1 gives null even though the count passed in is a
    // valid one.
    int16_t count = 12;
    EXPECT_EQ(league->create_stage_settings(1, count), nullptr);
}

// At the first season, whichever cup starts first enrols Israel's first teams without a
// division in the pool; national sides, reserve sides, other nations' clubs and teams with
// a division stay as they are. The cups draw only Israeli first teams from the pool.
TEST_F(IsraelRules, FirstSeasonEnrolsTheUnattachedFirstTeamsAndDrawsOnlyIsraelisFromThePool)
{
    make_divisions();
    TEAM *unattached = add_club(nullptr);
    TEAM *second_unattached = add_club(nullptr);
    // The reserve side shares its club with a first team that will be enrolled, so its team type
    // is what has to keep it out.
    auto *reserve = new TEAM(1, unattached->get_club(), 1);
    database->get_table(table_ids::teams)->add_record(reserve);
    // This side has the first-team type, Israel as its nation and no division. Being a national
    // side is the one thing that can exclude it.
    auto *side = new NATIONAL_TEAM(TEAM_BASE::first_team, israel, 1);
    side->set_national(true);
    database->get_table(table_ids::teams)->add_record(side);
    auto *abroad = new NATION;
    abroad->set_unique_id(796);
    database->get_table(table_ids::nations)->add_record(abroad);
    TEAM *foreign_unattached = add_club(nullptr);
    foreign_unattached->get_club()->set_nation(abroad);
    // Another association sent these into the pool.
    std::vector<TEAM *> foreign_pool;
    // Ten foreign clubs outnumber the eight Israeli ones the pool will hold, six from
    // make_divisions() and the two enrolled. A draw that ignored nationality would very likely
    // pick one of them in the tries below.
    for (int32_t i = 0; i < 10; ++i) {
        foreign_pool.push_back(add_club(comp(pool_id), 5000));
        foreign_pool.back()->get_club()->set_nation(abroad);
    }

    auto *league_cup = make<ISR_LEAGUE_CUP>(2002);
    auto *cup = make<ISR_CUP>(2002);
    // Not at a roll.
    cup->create_first_stages(false);
    EXPECT_EQ(unattached->get_division(), nullptr);
    cup->reset_season();

    // The league cup starts first here, so it does the enrolling for both cups. The national cup's
    // own attempt further down returns 0, the number of clubs it added, because no eligible club
    // is left.
    league_cup->create_first_stages(true);
    EXPECT_EQ(unattached->get_division(), comp(pool_id));
    EXPECT_EQ(second_unattached->get_division(), comp(pool_id));
    EXPECT_EQ(reserve->get_division(), nullptr);
    EXPECT_EQ(side->get_division(), nullptr);
    EXPECT_EQ(foreign_unattached->get_division(), nullptr);
    EXPECT_EQ(premier[0]->get_division(), league);
    EXPECT_EQ(isr_cups::enrol_unattached_first_teams(*cup), 0);

    std::set<TEAM *> israeli_pool(pool.begin(), pool.end());
    israeli_pool.insert({unattached, second_unattached});
    // One draw could avoid the foreign clubs by chance, so five draws of five are made from the
    // pool of eighteen, each into a new list.
    for (int32_t draw = 0; draw < 5; ++draw) {
        ARRAY<TEAM *, int16_t> drawn;
        isr_cups::draw_pool_clubs(*cup, drawn, 5);
        ASSERT_EQ(drawn.get_count(), 5);
        for (int32_t i = 0; i < drawn.get_count(); ++i)
            EXPECT_TRUE(israeli_pool.count(drawn.get(i))) << i;
    }
}

// Twenty-four in six rounds: the five pool clubs and three of the second division in the
// first round on Tuesday 14 November (moved to the season), four more in the second, the
// premier league's twelve in the third; the final on Saturday 26 May.
TEST_F(IsraelRules, NationalCupOfTwentyFourOnFixedRoundDays)
{
    make_divisions();
    auto *cup = make<ISR_CUP>(2002);
    // The round-date templates go in first, because the settings of the stage made next take their
    // draw and match days from them.
    cup->add_round_dates();
    cup->create_first_stages(true);
    EXPECT_EQ(cup->get_stage_count(), 1);
    auto *stage = dynamic_cast<CUP_STAGE *>(cup->get_stage(0));
    ASSERT_NE(stage, nullptr);
    const std::vector<TEAM *> entrants = entries_of(*stage);
    ASSERT_EQ(entrants.size(), 24u);
    const auto division_of = [&](size_t i) { return entrants[i]->get_division()->get_unique_id(); };
    // Entrants are stored in the order they join. Places 0 to 7 play the first round, 8 to 11 come
    // in for the second and 12 to 23 for the third, so a changed order would send clubs into the
    // wrong round.
    for (size_t i = 0; i < 24; ++i)
        EXPECT_EQ(division_of(i), i < 5 ? pool_id : i < 12 ? isr_ids::second_division : isr_ids::league) << i;
    // Compared as sets, because the order among the twelve is left open.
    EXPECT_EQ(std::set<TEAM *>(entrants.begin() + 12, entrants.end()),
              std::set<TEAM *>(premier.begin(), premier.end()));

    const auto *settings = dynamic_cast<const CUP_SETTINGS *>(stage->get_settings());
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->team_count, 24);
    // A round's teams are the previous winners plus the new entrants: 8 teams give 4 winners, 4
    // more make 8, their 4 winners and the twelve make 16, then 8, 4 and 2. The entrants 8 + 4 +
    // 12 add up to 24. The first four draws share one day; the last two fall on the day after the
    // round before, 23 March after 22 March and 27 April after 26 April.
    const struct
    {
        int stage_name, teams, ties, entrants;
        int64_t draw;
        int match_time;
        int64_t match;
        int venue, offsets;
    } rounds[] = {
        {6, 8, 4, 8, value(23, 7, 2002), 2000, value(12, 11, 2002), 1, 0},
        {7, 8, 4, 4, value(23, 7, 2002), 1500, value(7, 12, 2002), 1, 0},
        {8, 16, 8, 12, value(23, 7, 2002), 2000, value(18, 2, 2003), 1, 0},
        {17, 8, 4, 0, value(23, 7, 2002), 1500, value(22, 3, 2003), 1, 0},
        {18, 4, 2, 0, value(23, 3, 2003), 1500, value(26, 4, 2003), 2, 1},
        {20, 2, 1, 0, value(27, 4, 2003), 1530, value(24, 5, 2003), 2, 0},
    };
    ASSERT_EQ(settings->get_rounds().get_count(), 6);
    for (int32_t r = 0; r < 6; ++r) {
        const CUP_ROUND *round = settings->get_round(r);
        const auto &want = rounds[r];
        ASSERT_NE(round->stage_name, nullptr) << r;
        EXPECT_EQ(
            std::vector<int>({round->stage_name->get_unique_id(), round->team_count, round->tie_count,
                              round->new_entrants, round->venue_code, round->get_offset_dates().get_count()}),
            (std::vector<int>{want.stage_name, want.teams, want.ties, want.entrants, want.venue,
                              want.offsets}))
            << r;
        // These values are the same in all six rounds. One leg and no replays mean that a tie is
        // settled in a single match.
        EXPECT_EQ(std::vector<int>({round->draw_flags, round->first_match_rules, round->fixture_kind,
                                    round->legs, round->replays, round->substitution_rule}),
                  (std::vector<int>{0, 3, 4, 1, 0, 0}))
            << r;
        // Converting to a short date drops the time of day, so the day and the hour can be checked
        // apart.
        EXPECT_EQ(QV_SHORT_DATE(round->draw_date).get_value(), want.draw) << r;
        EXPECT_EQ(round->draw_date.get_time_code(), 2000) << r;
        EXPECT_EQ(QV_SHORT_DATE(round->match_date).get_value(), want.match) << r;
        EXPECT_EQ(round->match_date.get_time_code(), want.match_time) << r;
    }
}

// The premier league's twelve, seven of the second division and five of the pool in four
// groups of six from the cup's start on 3 November to Saturday 27 January; the four winners, in
// group order, meet 1 v 2 and 3 v 4 in the semi-finals on Saturday 3 February, drawn after
// the groups, and the final on Saturday 17 February gives codes 0 and 1.
TEST_F(IsraelRules, LeagueCupGroupsOfSixThenTheirWinners)
{
    make_divisions();
    auto *cup = make<ISR_LEAGUE_CUP>(2002);
    cup->add_round_dates();
    cup->create_first_stages(true);
    ASSERT_EQ(cup->get_stage_list_count(), 1);
    auto *stage = dynamic_cast<GROUP_STAGE *>(cup->get_stage(0));
    ASSERT_NE(stage, nullptr);
    ASSERT_EQ(stage->get_group_count(), 4);
    // Counting over the whole stage leaves the draw free to spread the divisions among the groups;
    // the totals 12 + 7 + 5 just have to fill four groups of six.
    std::map<int32_t, int> by_division;
    for (int32_t g = 0; g < 4; ++g) {
        const std::vector<TEAM *> teams = group_teams(*stage, g);
        EXPECT_EQ(teams.size(), 6u) << g;
        for (TEAM *team : teams)
            ++by_division[team->get_division()->get_unique_id()];
    }
    EXPECT_EQ(by_division,
              (std::map<int32_t, int>{{isr_ids::league, 12}, {isr_ids::second_division, 7}, {pool_id, 5}}));

    int16_t count = -1;
    auto settings = settings_of<GROUP_SETTINGS>(*cup, 0, count);
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(count, 24);
    EXPECT_EQ(std::vector<int>({settings->get_stage_name()->get_unique_id(), settings->group_count,
                                settings->naming_kind, settings->draw_kind}),
              (std::vector<int>{73, 4, 1, draw_kinds::reputation_pots}));
    for (int32_t g = 0; g < 4; ++g) {
        LEAGUE_SETTINGS *group = settings->get_group_settings(g);
        ASSERT_NE(group, nullptr) << g;
        // Six clubs meeting twice need 2 x 5 = 10 match days, the number checked next. One
        // promotion place per group gives the four clubs of the knock-out stage.
        EXPECT_EQ(std::vector<int>({group->team_count, group->meetings, group->flags, group->promotion_places,
                                    group->get_tie_rules().get_count(), group->get_tie_rules().get(0)}),
                  (std::vector<int>{6, 2, 4, 1, 4, 2}));
        const std::vector<QV_SHORT_DATE> days = match_days_of(*group);
        ASSERT_EQ(days.size(), 10u) << g;
        // Not before the cup gets its stages on 3 November (the template's first Saturday
        // falls on the 2nd): the first Saturday after it.
        EXPECT_EQ(days.front().get_value(), value(9, 11, 2002));
        EXPECT_EQ(days.back().get_value(), value(25, 1, 2003));
    }

    std::vector<TEAM *> winners;
    // The first club listed is made the winner of its group, so the expected semi-final entry is
    // known without reading the sorted tables.
    for (int32_t g = 0; g < 4; ++g) {
        const std::vector<TEAM *> order = group_teams(*stage, g);
        finish_group(*stage->get_group(g), order);
        winners.push_back(order[0]);
    }
    cup->on_stage_finished(stage);
    // Reporting the same stage twice must not build a second knock-out stage, so the list stays at
    // two.
    cup->on_stage_finished(stage);
    ASSERT_EQ(cup->get_stage_list_count(), 2);
    auto *knock_out = dynamic_cast<CUP_STAGE *>(cup->get_stage(1));
    ASSERT_NE(knock_out, nullptr);
    // The order is compared as well as the clubs, since a fixed draw pairs neighbours in this
    // list.
    EXPECT_EQ(entries_of(*knock_out), winners);
    const auto *cup_settings = dynamic_cast<const CUP_SETTINGS *>(knock_out->get_settings());
    ASSERT_NE(cup_settings, nullptr);
    ASSERT_EQ(cup_settings->get_rounds().get_count(), 2);
    const CUP_ROUND *semi = cup_settings->get_round(0);
    const CUP_ROUND *final_round = cup_settings->get_round(1);
    EXPECT_EQ(semi->draw_flags, cup_draw_flags::fixed);
    // Drawn between the groups' last day and the semi-finals.
    EXPECT_GT(QV_SHORT_DATE(semi->draw_date).get_value(), value(25, 1, 2003));
    EXPECT_LT(QV_SHORT_DATE(semi->draw_date).get_value(), value(1, 2, 2003));
    EXPECT_EQ(QV_SHORT_DATE(semi->match_date).get_value(), value(1, 2, 2003));
    EXPECT_EQ(semi->get_offset_dates().get_count(), 1);
    EXPECT_EQ(QV_SHORT_DATE(final_round->match_date).get_value(), value(15, 2, 2003));
    EXPECT_EQ(std::vector<int>({semi->venue_code, final_round->venue_code}), (std::vector<int>{2, 2}));
    const CUP_PLACE_CODES &champion = final_round->get_place_codes(cup_sides::winner);
    const CUP_PLACE_CODES &runner_up = final_round->get_place_codes(cup_sides::loser);
    EXPECT_EQ(std::vector<int>({champion.current, runner_up.current}), (std::vector<int>{0, 1}));

    int16_t beyond = 4;
    EXPECT_EQ(cup->create_stage_settings(2, beyond), nullptr);
    // Eight places: the winner, the runner-up, the semi-finals' losers, then the groups'.
    int16_t rows = 0;
    // Either output may be null, so the number of rows can be asked for alone. The winner, the
    // runner-up and the losing semi-finalists take one row each, and places two to six of the
    // groups take five. Row 7 therefore stands for the four sixth-placed clubs, and 1 + 1 + 2 + 5
    // x 4 accounts for the 24 entrants.
    EXPECT_TRUE(cup->get_position_description(0, nullptr, &rows));
    EXPECT_EQ(rows, 8);
    STAGE_POSITION_DESCRIPTION description;
    ASSERT_TRUE(cup->get_position_description(7, &description, nullptr));
    EXPECT_EQ(std::vector<int>({description.count, description.id, description.code}),
              (std::vector<int>{4, 73, 9}));
    ASSERT_TRUE(cup->get_position_description(2, &description, nullptr));
    EXPECT_EQ(std::vector<int>({description.count, description.id, description.code}),
              (std::vector<int>{2, 18, 1}));
    EXPECT_FALSE(cup->get_position_description(8, &description, nullptr));
}

// The league cup's own byte, 0 when made, travels after the competition's fields; a file
// that ends before it fails the load with a report.
class IsraelLeagueCupFile : public FILE_FIXTURE
{
protected:
    void SetUp() override
    {
        // The base class goes first because it provides root, inside which the save folder is
        // made.
        FILE_FIXTURE::SetUp();
        database.emplace();
        fs::create_directories(root / "save");
    }

    void TearDown() override
    {
        database.reset();
        FILE_FIXTURE::TearDown();
    }

    // The test shortens the file by hand, so this name has to match the one save() writes for the
    // competition's id.
    fs::path file() const { return root / "save" / ("comp_" + std::to_string(isr_ids::league_cup) + ".dat"); }

    std::optional<DATABASE> database;
};

TEST_F(IsraelLeagueCupFile, TheCupsByteTravelsAtTheEndOfTheCompetitionFile)
{
    ISR_LEAGUE_CUP cup;
    EXPECT_EQ(cup.get_extra_byte(), 0);
    // Seven differs from the initial 0, so the value read back can only have come from the file.
    cup.set_extra_byte(7);
    ASSERT_TRUE(cup.save(folder_at(root / "save")));
    ISR_LEAGUE_CUP loaded;
    ASSERT_TRUE(loaded.load(folder_at(root / "save")));
    EXPECT_EQ(loaded.get_extra_byte(), 7);

    // The cup's byte is the last in the file, so removing one byte cuts exactly that field and
    // leaves the competition's own fields whole. Reports are cleared before the load, so the
    // single one counted belongs to it.
    BYTES bytes = read_bytes(file());
    ASSERT_FALSE(bytes.empty());
    ASSERT_EQ(bytes.back(), 7);
    bytes.pop_back();
    write_bytes(file(), bytes);
    clear_captured_reports();
    ISR_LEAGUE_CUP short_file;
    EXPECT_FALSE(short_file.load(folder_at(root / "save")));
    EXPECT_EQ(count_captured_reports(
                  "ISR_LEAGUE_CUP::load_extra - The competition file ends before the cup's own byte."),
              1);
}
