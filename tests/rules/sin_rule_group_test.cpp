/*
 * Checks the Singapore league and cup by letting them build real stages in a small in-memory world
 * and comparing the results with literal rows of numbers. The cup tests depend on call order: the
 * league's clubs must exist before the cup creates its groups, the group tables must be over
 * before the cup is told so, and that report is what brings the knock-out. The knock-out's order
 * and round plan are also checked without a played group stage, for fields of eight clubs and
 * fewer. The last test uses a fixture of its own, because it writes the cup to disk, shortens the
 * file and reads it back.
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
#include "competitions/reserve_league_info.h"
#include "competitions/rule_group.h"
#include "competitions/rule_group_manager.h"
#include "competitions/rule_group_settings.h"
#include "competitions/squad_selection_rules.h"
#include "competitions/stage_fate_action.h"
#include "database/clubs/division_min_counts.h"
#include "nation_rules_world.h"
#include "report_capture.h"
#include "rules/sin_comps.h"
#include "rules/sin_rule_group.h"
#include "stage_checks.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <set>
#include <vector>

namespace {

constexpr int32_t singapore_id = 5395;

// Singapore, the stage names its cup plays, and a competition manager for the cup's stages
// and round-date templates.
class SingaporeRules : public NATION_RULES_WORLD
{
protected:
    void SetUp() override
    {
        // The expected rows below show where these names go: 73 is the group stage, 17 the
        // quarter-finals, 18 the semi-finals, 19 the match for third place and 20 the final.
        singapore = set_up_nation(singapore_id, "SIN", {17, 18, 19, 20, 73});
        // 3 January 2003, ahead of the first date on which the league or the cup plays.
        set_today(day(3, 1, 2003));
        groups.emplace();
        groups->set_comp_manager(new COMP_MANAGER);
    }

    void TearDown() override
    {
        // Dropped before the base class takes the world down. Left to itself the optional would
        // live until the fixture object is destroyed, which happens after TearDown.
        groups.reset();
        NATION_RULES_WORLD::TearDown();
    }

    // Gives the league its twelve clubs but creates none of its stages. The league test does that
    // itself; the cup tests need nothing more than the clubs in their division, and they need them
    // before the cup draws its groups.
    void make_league()
    {
        league = make<SIN_LEAGUE>(2003);
        clubs = add_clubs(league, 12);
    }

    NATION *singapore = nullptr;
    std::optional<RULE_GROUP_MANAGER> groups;
    // Null, and clubs empty, until make_league runs; the test of the short knock-out makes a
    // league of one club here instead.
    SIN_LEAGUE *league = nullptr;
    std::vector<TEAM *> clubs;
};

// A group that does not exist gives an empty list, so callers see a wrong size or an unequal list
// and no null pointer.
std::vector<TEAM *> group_teams(GROUP_STAGE &stage, int32_t group)
{
    LEAGUE_STAGE *table = stage.get_group(group);
    return table ? teams_of(*table) : std::vector<TEAM *>();
}

// The group stands in the order given and is over.
void finish_group(LEAGUE_STAGE &table, const std::vector<TEAM *> &order)
{
    // The figures have to fall from row to row and no more: three clubs get 3, 2 and 1 wins with
    // 9, 6 and 3 points. Four matches is two meetings with each of two opponents; a group of one
    // club gets the same four, with one win.
    for (size_t i = 0; i < order.size(); ++i) {
        // Rows are looked up by club, since the table's present order need not be the order asked
        // for.
        LEAGUE_TEAM *row = table.find_table_row(order[i]);
        ASSERT_NE(row, nullptr) << i;
        row->overall.played = 4;
        row->overall.results = 4;
        row->overall.won = static_cast<int16_t>(order.size() - i);
        row->overall.points = static_cast<int16_t>(3 * (order.size() - i));
    }
    // The figures were written straight into the rows, so the table has to be sorted and marked as
    // changed by hand before its state is asked for.
    table.sort_table(table_kinds::overall, false);
    table.set_table_changed(1);
    // State 2 is what these tests take as finished. A failed ASSERT in a helper leaves the helper
    // alone, so the calling test would still run on with an unfinished table.
    ASSERT_EQ(table.get_state(false), 2);
}

// Months count from 1 here, as in day: value(29, 1, 2003) is 29 January. The plain number lets
// dates be compared with the greater and less checks.
int64_t value(int32_t d, int32_t m, uint16_t y)
{
    return day(d, m, y).get_value();
}

} // namespace

// One settings object is followed through the whole set-up: binding fills the general values, then
// the create calls add the fixture and discipline sets to the same object. The transfer rules,
// division sizes and competitions are checked apart from it afterwards.
TEST_F(SingaporeRules, BindingGivesTheSettingsRuleSetsAndTransferRules)
{
    // The league level read back further down must be the very object held here, so both
    // competitions are in place before the entry points are bound.
    hold_plain({sin_ids::league, sin_ids::second_level});
    DYNLIB::register_table(sin_rule_table);
    RULE_GROUP group(rule_group_kinds::nation, singapore, europe);
    ASSERT_TRUE(group.bind_entry_points());
    RULE_GROUP_SETTINGS *settings = group.get_settings();
    ASSERT_NE(settings, nullptr);
    // Early January lies before any leap day, so the year chosen does not affect the day of the
    // year.
    EXPECT_EQ(settings->season_start_day, day(3, 1, 2001).get_day_of_year());
    ASSERT_EQ(settings->get_league_level_count(), 1);
    EXPECT_EQ(settings->get_league_comp(0), comp(sin_ids::league));
    EXPECT_EQ(std::vector<int>({settings->first_depth, settings->default_depth, settings->depth}),
              (std::vector<int>{1, 0, 0}));
    // Kick-offs are written as hour and minute in one number, 2000 for 20:00. Sunday has -1 and no
    // time; the league's rounds fall from Wednesday to Saturday.
    EXPECT_EQ(std::vector<int>(
                  {settings->weekday_kick_off, settings->saturday_kick_off, settings->sunday_kick_off}),
              (std::vector<int>{2000, 1500, -1}));
    // The league's reserve sides on Sundays at noon from 18 March to 28 October.
    EXPECT_EQ(settings->get_reserve_leagues().flags, 1);
    ASSERT_EQ(settings->get_reserve_leagues().definitions.get_count(), 1);
    // The row holds Sunday as 1, noon as 1200, then both ends with months counted from 0: 18, 2 is
    // 18 March and 28, 9 is 28 October.
    EXPECT_EQ(reserve_row(*settings->get_reserve_leagues().definitions.get(0)),
              (std::vector<int>{0, 22, 12, 1, 1200, 18, 2, 28, 9}));

    // Three sets of empty lists; only the league's set 1 registers squads.
    group.create_fixture_rules();
    ASSERT_EQ(settings->get_fixture_rules_count(), 3);
    for (int32_t i = 0; i < 3; ++i) {
        const FIXTURE_RULES *rules = settings->get_fixture_rules(i);
        // An empty set still has a list object; null and a count of zero are told apart.
        ASSERT_NE(rules->get_rule_list(), nullptr) << i;
        EXPECT_EQ(rules->get_rule_list()->get_count(), 0) << i;
        EXPECT_EQ(rules->uses_squad_numbers(), i == 1) << i;
    }

    // Both discipline sets: a ban at every second booking, two matches after the first,
    // the dismissal options and second period left as they are.
    group.create_discipline_rules();
    ASSERT_EQ(settings->get_discipline_rules_count(), 2);
    for (int32_t i = 0; i < 2; ++i) {
        const DISCIPLINE_RULES *rules = settings->get_discipline_rules(i);
        std::vector<int> row = {rules->get_booking_kind(),           rules->get_scheme(),
                                rules->get_first_dismissal_option(), rules->get_dismissal_option(),
                                rules->get_ban_period_kind(),        rules->get_scope_kind(),
                                rules->get_second_pair_first(),      rules->get_second_pair_second()};
        // The ban lengths go on the end of the row, so their number is checked as well. The
        // expected row has nine values: eight fixed ones and a single length of 2.
        for (int32_t b = 0; b < rules->get_ban_lengths().get_count(); ++b)
            row.push_back(rules->get_ban_lengths().get(b));
        EXPECT_EQ(row, (std::vector<int>{0, 6, 1, 0, 0, 3, 0, 3, 2})) << i;
    }

    // The close season from Sunday 29 October to Wednesday 24 January, the window from
    // 4 October to 4 September of the next year over it, and the foreign-player limit of
    // the league and of the cup.
    SIN_TRANSFER_RULES template_season;
    template_season.setup_for_year(2000);
    ASSERT_EQ(template_season.get_window_count(), 2);
    // Windows are read by position, the close season first. In date_to_day the first argument is
    // the weekday, 1 for Sunday and 4 for Wednesday, and months count from 0; the general window
    // passes 0 and names no weekday.
    const TRANSFER_WINDOW *close = template_season.get_window(0);
    const TRANSFER_WINDOW *window = template_season.get_window(1);
    EXPECT_EQ(std::vector<int>({close->window_kind, close->start_day, close->end_day}),
              (std::vector<int>{window_kinds::close_season, template_season.date_to_day(1, 29, 9, 2000),
                                template_season.date_to_day(4, 24, 0, 2001)}));
    EXPECT_EQ(std::vector<int>({window->window_kind, window->start_day, window->end_day}),
              (std::vector<int>{window_kinds::general, template_season.date_to_day(0, 4, 9, 2000),
                                template_season.date_to_day(0, 4, 8, 2001)}));
    // Both ends of the close season lie within the window, which runs over the cycle's end.
    EXPECT_GT(window->start_day, window->end_day);
    // Because both periods wrap past the cycle's end, lying inside means starting at a later day
    // number and ending at an earlier one. An ordinary test of start below end would be wrong for
    // either of them.
    EXPECT_GT(close->start_day, window->start_day);
    EXPECT_LT(close->end_day, window->end_day);
    EXPECT_EQ(template_season.get_transfer_limit_count(), 2);
    EXPECT_EQ(template_season.get_loan_rule_count(), 0);
    EXPECT_EQ(template_season.get_work_permit_rule_count(), 0);

    // The league exactly 12, the level below at least 5.
    DIVISION_MIN_COUNTS counts;
    counts.count_division_teams(*database);
    sin_get_minimum_division_teams(0, &counts);
    const auto limits = [&](int32_t id) {
        // The entries are found by the competition's index, not by its unique id.
        const DIVISION_MIN_COUNT &entry = counts.by_comp.get(comp(id)->get_index());
        return std::vector<int>{entry.minimum, entry.maximum};
    };
    EXPECT_EQ(limits(sin_ids::league), (std::vector<int>{12, 12}));
    // A maximum of -1 leaves the top open, whereas the league's equal pair of 12 and 12 fixes its
    // size.
    EXPECT_EQ(limits(sin_ids::second_level), (std::vector<int>{5, -1}));

    // The league and the cup at any depth, the cup from 1 February.
    sin_setup_comps(&group, 3);
    std::vector<std::vector<int>> found;
    for (int32_t i = 0; i < group.get_comps().get_count(); ++i) {
        // Takes each competition over and destroys it at the end of the pass. From then on the
        // group's list holds dead pointers, so nothing may read it before it is cleared just after
        // the loop.
        std::unique_ptr<ACTUAL_COMP> made(group.get_comps().get(i));
        // The last day is asked for as a date with a year in it, so the season has to be set
        // first.
        made->set_season_year_value(2003);
        QV_SHORT_DATE last;
        EXPECT_TRUE(made->get_season_last_day(last));
        found.push_back({made->get_unique_id(), made->get_type_code(), made->get_league_level(),
                         made->get_stage_count(), made->get_discipline_rules_index(), made->get_start_day(),
                         last.get_month(), last.get_year()});
    }
    group.get_comps().clear(false, true);
    // Start days count from 0 on 1 January, so 31 is 1 February; the league has -1 and no day of
    // its own. Months count from 0 too, which makes 9 October. The cup's two stages are its groups
    // and its knock-out.
    EXPECT_EQ(found, (std::vector<std::vector<int>>{{5395850, 0, 0, 0, 0, -1, 9, 2003},
                                                    {5395851, 4, -1, 2, 0, 31, 9, 2003}}));
}

// Twelve clubs meet three times: 33 rounds from the Wednesday 29 January the season moves
// the first day to, up to early October, on Saturdays, Wednesdays, Thursdays and Fridays;
// nobody goes up or down.
TEST_F(SingaporeRules, LeagueOfThreeMeetings)
{
    make_league();
    league->create_first_stages(true);
    EXPECT_EQ(league->get_stage_count(), 1);
    ASSERT_NE(table_of(*league), nullptr);
    EXPECT_EQ(table_of(*league)->get_team_count(), 12);
    // The count goes in and comes out. Given -1 the league writes its own 12 into it; given 10 it
    // leaves the 10 alone, yet the settings still say twelve teams.
    for (const int16_t asked : {int16_t{-1}, int16_t{10}}) {
        int16_t count = asked;
        auto settings = settings_of<LEAGUE_SETTINGS>(*league, 0, count);
        ASSERT_NE(settings, nullptr);
        EXPECT_EQ(count, asked == -1 ? 12 : asked);
        EXPECT_EQ(
            std::vector<int>({settings->team_count, settings->meetings, settings->flags,
                              settings->promotion_places, settings->relegation_places, settings->fixture_kind,
                              settings->substitution_rule, settings->win_points, settings->draw_points,
                              settings->get_fate_actions().get_count(), settings->get_tie_rules().get_count(),
                              settings->get_tie_rules().get(0), settings->get_tie_rules().get(1)}),
            (std::vector<int>{12, 3, 1, 0, 0, 2, 0, 3, 1, 0, 2, 0, 1}));
        ASSERT_EQ(settings->get_tv_dates().get_count(), 1);
        const LEAGUE_TV_DATE *tv = settings->get_tv_dates().get(0);
        // Weekday 7 is Saturday, so one match of a Saturday round moves to 19:30 on the same
        // weekday.
        EXPECT_EQ(std::vector<int>({tv->round_weekday, tv->matches, tv->kick_off, tv->target_weekday,
                                    tv->broadcast_code, tv->pick_mode}),
                  (std::vector<int>{7, 1, 1930, 7, 1, 0}));
        // The calendar is examined on the pass with the default count alone.
        if (asked != -1)
            continue;
        LEAGUE_DATE_ARRAY &dates = settings->get_match_dates();
        // Without the sort, the first and last elements need not be the earliest and latest dates,
        // which the two limits below take them to be.
        dates.sort_by_date();
        // Eleven opponents met three times each make the 33.
        ASSERT_EQ(dates.get_count(), 33);
        EXPECT_GE(QV_SHORT_DATE(dates.get(0)->date).get_value(), value(29, 1, 2003));
        EXPECT_LE(QV_SHORT_DATE(dates.get(32)->date).get_value(), value(4, 10, 2003));
        for (int32_t i = 0; i < dates.get_count(); ++i) {
            const int32_t weekday = QV_SHORT_DATE(dates.get(i)->date).get_day_of_week();
            // Weekdays run from 1 for Sunday to 7 for Saturday, so 4 to 7 is Wednesday to
            // Saturday.
            EXPECT_TRUE(weekday >= 4 && weekday <= 7) << i << " " << weekday;
        }
    }
    int16_t count = -1;
    // The table is stage 0 and the league's whole season; any call for settings of stage 1 must
    // give null here.
    EXPECT_EQ(league->create_stage_settings(1, count), nullptr);
}

// All twelve league clubs in four groups of three, each meeting twice on Tuesdays from
// late March to late June, two of each going on.
TEST_F(SingaporeRules, CupGroupsOfTheTwelve)
{
    make_league();
    auto *cup = make<SIN_CUP>(2003);
    cup->create_first_stages(true);
    ASSERT_EQ(cup->get_stage_list_count(), 1);
    auto *stage = dynamic_cast<GROUP_STAGE *>(cup->get_stage(0));
    ASSERT_NE(stage, nullptr);
    ASSERT_EQ(stage->get_group_count(), 4);
    // Four groups of three are twelve places. If the set of drawn clubs equals the twelve in the
    // league, no club was drawn twice and none was left out.
    std::set<TEAM *> drawn;
    for (int32_t g = 0; g < 4; ++g) {
        const std::vector<TEAM *> teams = group_teams(*stage, g);
        EXPECT_EQ(teams.size(), 3u) << g;
        drawn.insert(teams.begin(), teams.end());
    }
    EXPECT_EQ(drawn, std::set<TEAM *>(clubs.begin(), clubs.end()));

    int16_t count = -1;
    auto settings = settings_of<GROUP_SETTINGS>(*cup, 0, count);
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(count, 12);
    ASSERT_NE(settings->get_stage_name(), nullptr);
    EXPECT_EQ(std::vector<int>({settings->get_stage_name()->get_unique_id(), settings->group_count,
                                settings->naming_kind, settings->draw_kind}),
              (std::vector<int>{73, 4, 0, draw_kinds::pots}));
    for (int32_t g = 0; g < 4; ++g) {
        LEAGUE_SETTINGS *group = settings->get_group_settings(g);
        ASSERT_NE(group, nullptr) << g;
        // The row reads three teams, two meetings and two places that go on; the last two numbers
        // are the count of tie rules and the third of them.
        EXPECT_EQ(std::vector<int>({group->team_count, group->meetings, group->flags, group->promotion_places,
                                    group->fixture_kind, group->substitution_rule,
                                    group->get_tie_rules().get_count(), group->get_tie_rules().get(2)}),
                  (std::vector<int>{3, 2, 4, 2, 2, 0, 3, 2}));
        ASSERT_EQ(group->get_fate_actions().get_count(), 1);
        const auto *on =
            dynamic_cast<const LEAGUE_FATE_ACTION_QUALIFICATION *>(group->get_fate_actions().get(0));
        ASSERT_NE(on, nullptr);
        // Qualifiers are sent on by stage name: 17 is the quarter-finals' name, and -1 says there
        // is no second one.
        EXPECT_EQ(std::vector<int>(
                      {on->fate_code, on->next_stage.stage_name_id, on->next_stage.second_stage_name_id}),
                  (std::vector<int>{row_fates::qualified, 17, -1}));
        const STANDING_CODES *codes = group->get_standing_codes();
        ASSERT_NE(codes, nullptr);
        // Each triple is read by table position. The leader has current 0, best 0 and worst 3, the
        // second 3, 0 and 3, while the third has 4 in all of them.
        EXPECT_EQ(std::vector<int>({codes->current[0], codes->current[1], codes->current[2], codes->best[0],
                                    codes->best[1], codes->best[2], codes->worst[0], codes->worst[1],
                                    codes->worst[2]}),
                  (std::vector<int>{0, 3, 4, 0, 0, 4, 3, 3, 4}));
        LEAGUE_DATE_ARRAY &dates = group->get_match_dates();
        // With three clubs one sits out each round, so one meeting of all takes three rounds and
        // two meetings take six.
        ASSERT_EQ(dates.get_count(), 6) << g;
        for (int32_t i = 0; i < dates.get_count(); ++i) {
            const QV_SHORT_DATE date(dates.get(i)->date);
            EXPECT_EQ(date.get_day_of_week(), 3) << i;
            // 18 March and 17 June 2003 are Tuesdays themselves, so the first and last rounds may
            // fall exactly on the limits.
            EXPECT_GE(date.get_value(), value(18, 3, 2003)) << i;
            EXPECT_LE(date.get_value(), value(17, 6, 2003)) << i;
        }
    }
}

// Once the groups are over, their eight qualifiers in the fixed order: group A's first
// against group D's, A's second against D's, B's against C's; quarter-finals on Tuesday
// 29 July, semi-finals on 16 September, and on the Saturday 11 October the match for third
// place at 17:00 and the final at 19:30, both drawn the day after the semi-finals. Any other
// stage's end builds nothing.
TEST_F(SingaporeRules, KnockOutOfTheGroupQualifiersInAFixedOrder)
{
    make_league();
    auto *cup = make<SIN_CUP>(2003);
    // The knock-out's draws and matches are checked against fixed dates later on, so the cup gets
    // its round dates before any stage exists.
    cup->add_round_dates();
    cup->create_first_stages(true);
    auto *stage = dynamic_cast<GROUP_STAGE *>(cup->get_stage(0));
    ASSERT_NE(stage, nullptr);
    std::vector<TEAM *> by_group;
    for (int32_t g = 0; g < 4; ++g) {
        const std::vector<TEAM *> order = group_teams(*stage, g);
        ASSERT_EQ(order.size(), 3u);
        finish_group(*stage->get_group(g), order);
        // Keeps the first two of each group, so group g has its winner at 2g and its runner-up at
        // 2g + 1: A has 0 and 1, B 2 and 3, C 4 and 5, D 6 and 7.
        by_group.insert(by_group.end(), order.begin(), order.begin() + 2);
    }
    // The group stage counts as over once its four tables are; the cup is told only after this
    // holds.
    ASSERT_EQ(stage->get_state(false), 2);
    cup->on_stage_finished(stage);
    ASSERT_EQ(cup->get_stage_list_count(), 2);
    auto *knock_out = dynamic_cast<CUP_STAGE *>(cup->get_stage(1));
    ASSERT_NE(knock_out, nullptr);
    // Entries are listed tie by tie. By the numbering above, 0 and 6 are the winners of A and D, 1
    // and 7 their runners-up, 2 and 4 the winners of B and C, 3 and 5 their runners-up.
    EXPECT_EQ(entries_of(*knock_out),
              (std::vector<TEAM *>{by_group[0], by_group[6], by_group[1], by_group[7], by_group[2],
                                   by_group[4], by_group[3], by_group[5]}));
    // Neither a second report of the groups nor one of the knock-out itself may add a third stage.
    cup->on_stage_finished(stage);
    cup->on_stage_finished(knock_out);
    EXPECT_EQ(cup->get_stage_list_count(), 2);

    const auto *settings = dynamic_cast<const CUP_SETTINGS *>(knock_out->get_settings());
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->team_count, 8);
    // The expected rounds in playing order. The next-round fields are positions in this same list:
    // a quarter-final winner goes to 1, a semi-final winner to 3, the final, and a semi-final
    // loser to 2, the match for third place.
    const struct
    {
        int32_t stage_name;
        int teams, ties, entrants, next_winner, next_loser;
        // Current, best and worst place code. A semi-final winner has 0, 0 and 1 because the final
        // gives its winner 0 and its loser 1; the semi-final loser has 2, 2 and 3 for the same
        // reason.
        std::vector<int> winner_codes, loser_codes;
        int64_t draw;
        int match_time;
        int64_t match;
        int venue;
    } rounds[] = {
        {17,
         8,
         4,
         8,
         1,
         CUP_ROUND::none,
         {0, 0, 2},
         {3, 3, 3},
         value(24, 6, 2003),
         2000,
         value(29, 7, 2003),
         1},
        {18, 4, 2, 0, 3, 2, {0, 0, 1}, {2, 2, 3}, value(1, 7, 2003), 2000, value(16, 9, 2003), 2},
        {19,
         2,
         1,
         0,
         CUP_ROUND::none,
         CUP_ROUND::none,
         {2, 2, 2},
         {3, 3, 3},
         value(17, 9, 2003),
         1700,
         value(11, 10, 2003),
         2},
        {20,
         2,
         1,
         0,
         CUP_ROUND::none,
         CUP_ROUND::none,
         {0, 0, 0},
         {1, 1, 1},
         value(17, 9, 2003),
         1930,
         value(11, 10, 2003),
         2},
    };
    ASSERT_EQ(settings->get_rounds().get_count(), 4);
    for (int32_t r = 0; r < 4; ++r) {
        const CUP_ROUND *round = settings->get_round(r);
        const auto &want = rounds[r];
        ASSERT_NE(round->stage_name, nullptr) << r;
        const CUP_PLACE_CODES &w = round->get_place_codes(cup_sides::winner);
        const CUP_PLACE_CODES &l = round->get_place_codes(cup_sides::loser);
        EXPECT_EQ(std::vector<int>({round->stage_name->get_unique_id(), round->team_count, round->tie_count,
                                    round->new_entrants, round->next_round_winner, round->next_round_loser}),
                  (std::vector<int>{want.stage_name, want.teams, want.ties, want.entrants, want.next_winner,
                                    want.next_loser}))
            << r;
        EXPECT_EQ(std::vector<int>({w.current, w.best, w.worst}), want.winner_codes) << r;
        EXPECT_EQ(std::vector<int>({l.current, l.best, l.worst}), want.loser_codes) << r;
        // These six values are the same in all four rounds; among them are one leg and no replays.
        EXPECT_EQ(std::vector<int>({round->draw_flags, round->first_match_rules, round->fixture_kind,
                                    round->legs, round->replays, round->substitution_rule}),
                  (std::vector<int>{4, 35, 4, 1, 0, 0}))
            << r;
        // A round's dates carry the day and the time of day together. The day is compared through
        // QV_SHORT_DATE, the time through its code.
        EXPECT_EQ(QV_SHORT_DATE(round->draw_date).get_value(), want.draw) << r;
        EXPECT_EQ(round->draw_date.get_time_code(), 2000) << r;
        EXPECT_EQ(QV_SHORT_DATE(round->match_date).get_value(), want.match) << r;
        EXPECT_EQ(round->match_date.get_time_code(), want.match_time) << r;
        EXPECT_EQ(round->venue_code, want.venue) << r;
    }
}

// Fewer than eight qualifiers play only the ties they fill: the fixed order passes over
// those missing, and those beyond the semi-finals' four meet in the quarter-finals; fewer
// than two make no knock-out and the cup ends with its groups.
TEST_F(SingaporeRules, AShortKnockOutPlaysOnlyTheTiesItsQualifiersFill)
{
    // Clubs of no division are enough, because the ordering works on the list it is handed.
    std::vector<TEAM *> teams;
    for (int32_t i = 0; i < 8; ++i)
        teams.push_back(add_club(nullptr));
    // Above four qualifiers, each one beyond four adds a quarter-final and the others start in the
    // semi-finals. With seven, 3 ties take 6 clubs and 1 joins the three winners; with five, 1 tie
    // takes 2 and 3 join. Three clubs make one semi-final with the third waiting in the final, and
    // no match for third place, as there is one loser. The value 255 is CUP_ROUND::none. Next
    // rounds are positions in the list, so without quarter-finals the final moves from 3 to 2.
    const struct
    {
        int qualifiers;
        std::vector<int> order;
        // Each round: stage name, ties, new entrants, next round of the winner and of the loser.
        std::vector<std::vector<int>> rounds;
    } cases[] = {
        {8,
         {0, 6, 1, 7, 2, 4, 3, 5},
         {{17, 4, 8, 1, 255}, {18, 2, 0, 3, 2}, {19, 1, 0, 255, 255}, {20, 1, 0, 255, 255}}},
        {7,
         {0, 6, 1, 2, 4, 3, 5},
         {{17, 3, 6, 1, 255}, {18, 2, 1, 3, 2}, {19, 1, 0, 255, 255}, {20, 1, 0, 255, 255}}},
        {5,
         {0, 1, 2, 4, 3},
         {{17, 1, 2, 1, 255}, {18, 2, 3, 3, 2}, {19, 1, 0, 255, 255}, {20, 1, 0, 255, 255}}},
        {4, {0, 1, 2, 3}, {{18, 2, 4, 2, 1}, {19, 1, 0, 255, 255}, {20, 1, 0, 255, 255}}},
        {3, {0, 1, 2}, {{18, 1, 2, 1, 255}, {20, 1, 1, 255, 255}}},
        {2, {0, 1}, {{20, 1, 2, 255, 255}}},
        {1, {0}, {}},
        {0, {}, {}},
    };
    for (const auto &c : cases) {
        ARRAY<TEAM *, int16_t> qualifiers;
        for (int32_t i = 0; i < c.qualifiers; ++i)
            qualifiers.add(teams[static_cast<size_t>(i)]);
        ARRAY<TEAM *, int16_t> ordered;
        // Positions past the end of the list are skipped and the rest keep their order: for five
        // qualifiers 0, 6, 1, 7, 2, 4, 3, 5 becomes 0, 1, 2, 4, 3.
        SIN_CUP::order_knock_out(qualifiers, ordered);
        std::vector<TEAM *> expected;
        for (const int position : c.order)
            expected.push_back(teams[static_cast<size_t>(position)]);
        std::vector<TEAM *> got;
        for (int32_t i = 0; i < ordered.get_count(); ++i)
            got.push_back(ordered.get(i));
        EXPECT_EQ(got, expected) << c.qualifiers;

        // Settings for stage 1 are asked of a bare cup with just its season set; the number of
        // qualifiers comes in through the count, so no group stage has to be played.
        SIN_CUP cup;
        cup.set_season_year_value(2003);
        int16_t count = static_cast<int16_t>(c.qualifiers);
        auto settings = settings_of<CUP_SETTINGS>(cup, 1, count);
        // Even with one qualifier or none the settings exist; they simply hold no rounds.
        ASSERT_NE(settings, nullptr);
        std::vector<std::vector<int>> rounds;
        int32_t entrants = 0;
        for (int32_t r = 0; r < settings->get_rounds().get_count(); ++r) {
            const CUP_ROUND *round = settings->get_round(r);
            rounds.push_back({round->stage_name ? round->stage_name->get_unique_id() : -1, round->tie_count,
                              round->new_entrants, round->next_round_winner, round->next_round_loser});
            entrants += round->new_entrants;
        }
        EXPECT_EQ(rounds, c.rounds) << c.qualifiers;
        // Each qualifier enters the knock-out once, in whichever round: 6 + 1 for seven, 2 + 3 for
        // five. Below two there are no rounds and the sum is 0.
        EXPECT_EQ(entrants, c.qualifiers < 2 ? 0 : c.qualifiers) << c.qualifiers;
    }

    // A league of one club: its groups give a single qualifier, and the cup has no
    // knock-out and is done with its groups.
    league = make<SIN_LEAGUE>(2003);
    TEAM *alone = add_club(league);
    auto *cup = make<SIN_CUP>(2003);
    cup->create_first_stages(true);
    auto *stage = dynamic_cast<GROUP_STAGE *>(cup->get_stage(0));
    ASSERT_NE(stage, nullptr);
    // The draw decides which group gets the club, so the group is searched for; -1 remains if no
    // group holds exactly this one club.
    int32_t holding = -1;
    for (int32_t g = 0; g < stage->get_group_count(); ++g)
        if (group_teams(*stage, g) == std::vector<TEAM *>{alone})
            holding = g;
    ASSERT_NE(holding, -1);
    finish_group(*stage->get_group(holding), {alone});
    // Cleared right before the call, so that the single report counted below comes from it.
    clear_captured_reports();
    cup->on_stage_finished(stage);
    EXPECT_EQ(cup->get_stage_list_count(), 1);
    // The list count is the stages built so far, the stage count those the season is to have. The
    // second drops from 2 to 1 here, which leaves the cup with nothing more to wait for.
    EXPECT_EQ(cup->get_stage_count(), 1);
    EXPECT_EQ(count_captured_reports("SIN_CUP::on_stage_finished - Fewer than two group qualifiers"), 1);
    // The next season has its knock-out to come again.
    cup->reset_season();
    cup->create_first_stages(false);
    // The shortened count belongs to one season; after the reset it must be back at 2.
    EXPECT_EQ(cup->get_stage_count(), 2);
}

// Five places: the winner, the runner-up, the semi-finals', quarter-finals' and groups'
// losers.
TEST_F(SingaporeRules, CupPositionDescriptions)
{
    SIN_CUP cup;
    int16_t count = 0;
    // With no description to fill in, the call just reports how many places there are, and an
    // index past the end, such as 9, does not make it fail.
    EXPECT_TRUE(cup.get_position_description(9, nullptr, &count));
    EXPECT_EQ(count, 5);
    std::vector<std::vector<int>> rows;
    for (uint8_t i = 0; i < 5; ++i) {
        STAGE_POSITION_DESCRIPTION description;
        ASSERT_TRUE(cup.get_position_description(i, &description, nullptr));
        rows.push_back({description.count, description.id, description.code, description.spare});
    }
    // Each row is a number of clubs, a stage name and a code. 1 + 1 + 2 + 4 + 4 gives the twelve
    // clubs of the cup, so each has a place; the two semi-final losers share a row, whatever the
    // match for third place brought.
    EXPECT_EQ(rows, (std::vector<std::vector<int>>{
                        {1, 20, 0, 0}, {1, 20, 1, 0}, {2, 18, 1, 0}, {4, 17, 1, 0}, {4, 73, 9, 0}}));
    STAGE_POSITION_DESCRIPTION beyond;
    // Index 5 is the first one past the end, and here, with a description to fill, it is refused.
    EXPECT_FALSE(cup.get_position_description(5, &beyond, nullptr));
}

// The cup's own byte, 0 when made, travels after the competition's fields; a file that
// ends before it fails the load with a report.
class SingaporeCupFile : public FILE_FIXTURE
{
protected:
    void SetUp() override
    {
        // The base class comes first because root, used for the save folder, belongs to it;
        // TearDown goes the other way round.
        FILE_FIXTURE::SetUp();
        database.emplace();
        fs::create_directories(root / "save");
    }

    void TearDown() override
    {
        database.reset();
        FILE_FIXTURE::TearDown();
    }

    // Has to match the name under which the cup saves itself, since the test opens this file
    // directly to shorten it.
    fs::path file() const { return root / "save" / ("comp_" + std::to_string(sin_ids::cup) + ".dat"); }

    std::optional<DATABASE> database;
};

TEST_F(SingaporeCupFile, TheCupsByteTravelsAtTheEndOfTheCompetitionFile)
{
    SIN_CUP cup;
    EXPECT_EQ(cup.get_extra_byte(), 0);
    BYTE_STREAM written;
    ASSERT_TRUE(cup.save_extra(written));
    // A new cup adds exactly one byte, and it is 0.
    EXPECT_EQ(written.bytes, (std::vector<uint8_t>{0}));

    // Any value other than the initial 0 would do; with 0 a load that skipped the byte would go
    // unnoticed.
    cup.set_extra_byte(9);
    ASSERT_TRUE(cup.save(folder_at(root / "save")));
    SIN_CUP loaded;
    ASSERT_TRUE(loaded.load(folder_at(root / "save")));
    EXPECT_EQ(loaded.get_extra_byte(), 9);

    BYTES bytes = read_bytes(file());
    ASSERT_FALSE(bytes.empty());
    // Makes sure that the byte about to be cut off is the cup's own. The competition's fields
    // before it stay whole, so the load can fail on nothing but the cup's part.
    ASSERT_EQ(bytes.back(), 9);
    bytes.pop_back();
    write_bytes(file(), bytes);
    clear_captured_reports();
    SIN_CUP short_file;
    EXPECT_FALSE(short_file.load(folder_at(root / "save")));
    // The failed load leaves the byte as the constructor set it.
    EXPECT_EQ(short_file.get_extra_byte(), 0);
    EXPECT_EQ(
        count_captured_reports("SIN_CUP::load_extra - The competition file ends before the cup's own byte."),
        1);
}
