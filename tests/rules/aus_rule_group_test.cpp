/*
 * Checks the Australian league rules from end to end: the settings a bound RULE_GROUP hands out,
 * the settings of the league's three stages, and the way one stage leads to the next.
 * AustraliaRules builds a world in memory, and its tests either read settings back or drive a
 * season by filling a table with finish_table and reporting it through on_stage_finished.
 * AustraliaLeagueFile builds its world by hand on top of a file folder, because it saves a league
 * and loads it again. Stages follow a fixed order, regular season, finals series, grand final, and
 * the discipline set in force changes with the first of those steps.
 */
#include "../foundation/file_fixture.h"
#include "calendar_dates.h"
#include "competitions/comp_manager.h"
#include "competitions/cup_round.h"
#include "competitions/cup_settings.h"
#include "competitions/cup_stage.h"
#include "competitions/discipline_rules.h"
#include "competitions/fixture.h"
#include "competitions/fixture_rules.h"
#include "competitions/league_settings.h"
#include "competitions/league_stage.h"
#include "competitions/league_team.h"
#include "competitions/rule_group.h"
#include "competitions/rule_group_manager.h"
#include "competitions/rule_group_settings.h"
#include "competitions/squad_selection_rules.h"
#include "competitions/stadium_manager.h"
#include "competitions/stage_fate_action.h"
#include "database/clubs/club_finance.h"
#include "database/clubs/division_min_counts.h"
#include "nation_rules_world.h"
#include "rules/aus_leagues.h"
#include "rules/aus_rule_group.h"
#include "stage_checks.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <set>
#include <vector>

namespace {

// Australia, the stage names its league plays, and a competition manager for its stages.
class AustraliaRules : public NATION_RULES_WORLD
{
protected:
    void SetUp() override
    {
        // The three names are registered with the nation before a league exists, since the stage
        // settings read later refer to them by id: 146 for the regular season, 21 for the finals
        // series and 41 for the grand final.
        australia = set_up_nation(
            aus_ids::nation, "AUS",
            {aus_ids::regular_season_name, aus_ids::finals_series_name, aus_ids::grand_final_name});
        groups.emplace();
        groups->set_comp_manager(new COMP_MANAGER);
    }

    // Takes things down in the reverse of the order SetUp built them: the rule group manager goes
    // while the world still stands, then the base fixture clears the world.
    void TearDown() override
    {
        groups.reset();
        NATION_RULES_WORLD::TearDown();
    }

    // The league of thirteen, each club with books of its own.
    void make_league(int32_t clubs = 13)
    {
        // With clubs at 0 the loop is skipped, which gives a league without a single entrant and
        // an empty clubs_in_order; one test depends on that.
        league = make<AUS_NSL>();
        for (int32_t i = 0; i < clubs; ++i) {
            // The figure falls by 100 a club, so thirteen clubs run from 3000 down to 1800 and no
            // two are level. clubs_in_order keeps the same order, strongest figure first.
            TEAM *team = add_club(league, static_cast<int16_t>(3000 - 100 * i));
            // A prize can only be read back from a club that has books. The later balance checks
            // count on these starting at zero, so that 9191 means exactly one payment.
            team->get_club()->set_finance(new CLUB_FINANCE_BASE(0));
            clubs_in_order.push_back(team);
        }
    }

    NATION *australia = nullptr;
    std::optional<RULE_GROUP_MANAGER> groups;
    AUS_NSL *league = nullptr;
    std::vector<TEAM *> clubs_in_order;
};

// The table stands in the order given, sorted as the results of a season leave it, and is
// over.
void finish_table(LEAGUE_STAGE &table, const std::vector<TEAM *> &order)
{
    const auto *settings = dynamic_cast<const LEAGUE_SETTINGS *>(table.get_settings());
    ASSERT_NE(settings, nullptr);
    // Matches per club, not rounds on the calendar: thirteen clubs meeting twice give (13 - 1) * 2
    // = 24, while the regular season needs 26 dates because one club sits out each round. For the
    // six finalists both come to 10.
    const auto rounds = static_cast<int16_t>((order.size() - 1) * settings->meetings);
    for (size_t i = 0; i < order.size(); ++i) {
        LEAGUE_TEAM *row = table.find_table_row(order[i]);
        ASSERT_NE(row, nullptr) << i;
        row->overall.played = rounds;
        row->overall.results = rounds;
        // Each place gets one win more than the place below it, so the sort has no ties to break.
        // With thirteen clubs the first has 13 wins and 39 points and the last 1 win and 3 points.
        // The figures are assigned, not added, so points a row already held, such as the finals
        // bonus, are replaced.
        row->overall.won = static_cast<int16_t>(order.size() - i);
        row->overall.points = static_cast<int16_t>(3 * (order.size() - i));
    }
    // Sorting comes after all rows are filled; before that the rows stand in whatever order the
    // stage made them. The table is then marked as changed before its state is asked for, and
    // state 2 is the finished state that callers rely on when they report the stage to the league.
    table.sort_table(table_kinds::overall, false);
    table.set_table_changed(1);
    ASSERT_EQ(table.get_state(false), 2);
}

std::vector<TEAM *> rows_of(const LEAGUE_STAGE &table)
{
    // Reads the table from the top row down, so front() of the result is the leader. It copies
    // pointers only; the teams stay with the world.
    std::vector<TEAM *> teams;
    for (int32_t i = 0; i < table.get_team_count(); ++i)
        teams.push_back(table.get_row(i)->team);
    return teams;
}

int stage_name_of(const STAGE_SETTINGS &settings)
{
    // A stage may have no name of its own, as the grand final's settings show, and -1 stands for
    // that, so callers can compare plain numbers.
    return settings.get_stage_name() ? settings.get_stage_name()->get_unique_id() : -1;
}

int64_t value(int32_t d, int32_t m, uint16_t y)
{
    // Turns a date into one comparable number. Months count from 1 here, so value(1, 6, 2003) is 1
    // June 2003.
    return day(d, m, y).get_value();
}

} // namespace

TEST_F(AustraliaRules, BindingGivesTheSettingsRuleSetsAndTransferRules)
{
    hold_plain({aus_ids::league});
    // The rule table has to be registered before the group binds, as binding is where the group
    // finds the nation's entry points; the settings are read only after that has succeeded.
    DYNLIB::register_table(aus_rule_table);
    RULE_GROUP group(rule_group_kinds::nation, australia, europe);
    ASSERT_TRUE(group.bind_entry_points());
    RULE_GROUP_SETTINGS *settings = group.get_settings();
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->season_start_day, day(30, 6, 2001).get_day_of_year());
    ASSERT_EQ(settings->get_league_level_count(), 1);
    EXPECT_EQ(settings->get_league_comp(0), comp(aus_ids::league));
    // Related fields are compared as one vector throughout, so a failure prints the whole group of
    // values side by side. The order of the names on the left is the key to the numbers on the
    // right.
    EXPECT_EQ(std::vector<int>({settings->first_depth, settings->default_depth, settings->depth}),
              (std::vector<int>{1, 0, 0}));
    EXPECT_EQ(std::vector<int>(
                  {settings->weekday_kick_off, settings->saturday_kick_off, settings->sunday_kick_off}),
              (std::vector<int>{2000, 1500, -1}));
    EXPECT_EQ(settings->get_reserve_leagues().definitions.get_count(), 0);

    // One set: registered squads with at most three foreign players in the match squad.
    group.create_fixture_rules();
    ASSERT_EQ(settings->get_fixture_rules_count(), 1);
    const FIXTURE_RULES *fixture_rules = settings->get_fixture_rules(0);
    const SQUAD_SELECTION_RULES *list = fixture_rules->get_rule_list();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->get_count(), 1);
    EXPECT_EQ(
        std::vector<int>({list->get_rule(0)->kind, list->get_rule(0)->limit, list->get_rule(0)->direction,
                          list->get_options(), fixture_rules->uses_squad_numbers()}),
        (std::vector<int>{4, 3, SQUAD_SELECTION_RULE::at_most, 0, 1}));

    // The regular season's bans at the 5th, 7th, 9th ... booking, the finals' at the 3rd,
    // 6th, 9th ...; any other set keeps the default booking rule but takes the dismissal
    // and ban periods.
    group.create_discipline_rules();
    ASSERT_EQ(settings->get_discipline_rules_count(), 2);
    // Flattens a rule set into eight fixed fields followed by its ban lengths. Because the lengths
    // come last and vary in number, an extra or missing ban changes the size of the row and fails
    // the comparison too.
    const auto discipline_row = [](const DISCIPLINE_RULES &rules) {
        std::vector<int> row = {rules.get_booking_kind(),           rules.get_scheme(),
                                rules.get_first_dismissal_option(), rules.get_dismissal_option(),
                                rules.get_ban_period_kind(),        rules.get_scope_kind(),
                                rules.get_second_pair_first(),      rules.get_second_pair_second()};
        for (int32_t i = 0; i < rules.get_ban_lengths().get_count(); ++i)
            row.push_back(rules.get_ban_lengths().get(i));
        return row;
    };
    // Read against the lambda, the row is eight fields and then a single ban length of 1. The two
    // sets differ only in the second field, the booking scheme: 15 for the regular season and 2
    // for the finals.
    EXPECT_EQ(discipline_row(*settings->get_discipline_rules(0)),
              (std::vector<int>{0, 15, 1, 1, 0, 3, 0, 3, 1}));
    EXPECT_EQ(discipline_row(*settings->get_discipline_rules(1)),
              (std::vector<int>{0, 2, 1, 1, 0, 3, 0, 3, 1}));
    DISCIPLINE_RULES fresh;
    DISCIPLINE_RULES other;
    aus_setup_discipline_rules(2, &other);
    std::vector<int> expected_other = discipline_row(fresh);
    // Index 3 of the row is the dismissal option. In every other compared field, a set number
    // beyond 0 and 1 must match a DISCIPLINE_RULES that was just constructed.
    expected_other[3] = 1;
    EXPECT_EQ(discipline_row(other), expected_other);

    // One window from Monday 4 June over the turn of the year to Friday 13 April, and the
    // close season from 4 June to the league's start on Friday 22 September; no limits.
    AUS_TRANSFER_RULES template_season;
    template_season.setup_for_year(2000);
    ASSERT_EQ(template_season.get_window_count(), 2);
    // Months in this table count from 0, unlike those passed to day(): 5 is June, 3 is April and 8
    // is September. Weekdays count from Sunday as 1, so 2 is Monday and 6 is Friday. Changing one
    // convention for the other moves a window by a month.
    const struct
    {
        uint8_t kind;
        int from_weekday, from_day, from_month;
        uint16_t from_year;
        int to_weekday, to_day, to_month;
        uint16_t to_year;
    } windows[] = {{window_kinds::general, 2, 4, 5, 2001, 6, 13, 3, 2001},
                   {window_kinds::close_season, 2, 4, 5, 2001, 6, 22, 8, 2000}};
    for (int32_t w = 0; w < 2; ++w) {
        const TRANSFER_WINDOW *window = template_season.get_window(w);
        ASSERT_NE(window, nullptr) << w;
        EXPECT_EQ(window->window_kind, windows[w].kind) << w;
        // The expected day numbers come from the same object's date_to_day, so the check is on
        // which dates were chosen and not on how a date is numbered within the season.
        EXPECT_EQ(std::vector<int>({window->start_day, window->end_day}),
                  (std::vector<int>{template_season.date_to_day(windows[w].from_weekday, windows[w].from_day,
                                                                windows[w].from_month, windows[w].from_year),
                                    template_season.date_to_day(windows[w].to_weekday, windows[w].to_day,
                                                                windows[w].to_month, windows[w].to_year)}))
            << w;
    }
    // A start later than the end is how a window running over the turn of the year looks: it opens
    // on 4 June and closes on 13 April. Code that reads windows can't assume start_day <= end_day.
    EXPECT_GT(template_season.get_window(0)->start_day, template_season.get_window(0)->end_day);
    EXPECT_EQ(template_season.get_transfer_limit_count(), 0);
    EXPECT_EQ(template_season.get_loan_rule_count(), 0);

    // The league exactly 13.
    DIVISION_MIN_COUNTS counts;
    // The teams are counted first and the nation's limits laid over the result. The entry is then
    // found by the competition's index in its table, not by its unique id.
    counts.count_division_teams(*database);
    aus_get_minimum_division_teams(0, &counts);
    const DIVISION_MIN_COUNT &limits = counts.by_comp.get(comp(aus_ids::league)->get_index());
    EXPECT_EQ(std::vector<int>({limits.minimum, limits.maximum}), (std::vector<int>{13, 13}));

    // The one competition at any depth, in three stages, its flag for the screens set.
    aus_setup_comps(&group, 3);
    ASSERT_EQ(group.get_comps().get_count(), 1);
    // The unique_ptr takes the competition over, and the group's list is emptied so that it no
    // longer refers to it. The checks below still use the object, which is destroyed at the end of
    // the test.
    std::unique_ptr<ACTUAL_COMP> made(group.get_comps().get(0));
    group.get_comps().clear(false, true);
    // The season year must be set before the last day is asked for, as that day is worked out from
    // it: season 2002 ends in 2003.
    made->set_season_year_value(2002);
    QV_SHORT_DATE last;
    ASSERT_TRUE(made->get_season_last_day(last));
    EXPECT_EQ(std::vector<int>({made->get_unique_id(), made->get_type_code(), made->get_league_level(),
                                made->get_stage_count(), made->get_option_flags(),
                                made->get_discipline_rules_index(), last.get_month(), last.get_year()}),
              (std::vector<int>{129985, 0, 0, 3, 1, 0, 5, 2003}));
}

// The two sums in dollars, truncated to base units.
TEST_F(AustraliaRules, DollarSumsTruncateToBaseUnits)
{
    const struct
    {
        // The pairs fit a single rate of at least 9191 / 25000 = 0.36764. At that rate 15000 gives
        // about 5514.6 and 2 gives about 0.74, so rounding to nearest would yield 5515 and 1 where
        // truncation yields 5514 and 0. The first three results return later as the prizes of the
        // regular season's winner and of the grand final's winner and loser.
        int64_t dollars;
        int32_t base_units;
    } cases[] = {{25000, 9191}, {35000, 12867}, {15000, 5514}, {2, 0}, {3, 1}};
    for (const auto &c : cases)
        EXPECT_EQ(aus_dollars_in_base_units(c.dollars), c.base_units) << c.dollars;
}

// The regular season of thirteen from Friday 20 September to the Saturday before Sunday
// 16 March with 26 January fixed, and the finals series of six from Friday 21 March to the
// Saturday before Sunday 25 May with 25 April fixed; each round asks the league for its
// ground.
TEST_F(AustraliaRules, RegularSeasonAndFinalsSeriesSettings)
{
    make_league();
    const struct
    {
        int8_t stage;
        int16_t teams;
        int32_t stage_name;
        int flags, places, substitutes;
        // Best and worst are the places a club can still end in from its present row, counted from
        // 0. The top six of the regular season may finish anywhere from 0 to 5, while row 6 and
        // below are settled. In the finals series only the first two can still change places,
        // between 0 and 1.
        std::vector<uint8_t> best, worst;
        int32_t next_stage_name;
        size_t rounds;
        int64_t first, last, fixed;
    } phases[] = {
        {0,
         13,
         146,
         0x84,
         6,
         5,
         {0, 0, 0, 0, 0, 0, 6, 7, 8, 9, 10, 11, 12},
         {5, 5, 5, 5, 5, 5, 6, 7, 8, 9, 10, 11, 12},
         21,
         26,
         value(20, 9, 2002),
         value(16, 3, 2003),
         value(26, 1, 2003)},
        {1,
         6,
         21,
         4,
         2,
         3,
         {0, 0, 2, 3, 4, 5},
         {1, 1, 2, 3, 4, 5},
         41,
         10,
         value(21, 3, 2003),
         value(25, 5, 2003),
         value(25, 4, 2003)},
    };
    for (const auto &phase : phases) {
        // Starts at -1 so that a call which leaves the count untouched can't pass for a right
        // answer.
        int16_t count = -1;
        auto settings = settings_of<LEAGUE_SETTINGS>(*league, phase.stage, count);
        ASSERT_NE(settings, nullptr) << int(phase.stage);
        EXPECT_EQ(count, phase.teams);
        EXPECT_EQ(std::vector<int>({settings->team_count, stage_name_of(*settings), settings->meetings,
                                    settings->flags, settings->promotion_places, settings->relegation_places,
                                    settings->substitution_rule, settings->fixture_kind, settings->win_points,
                                    settings->draw_points, settings->loss_points, settings->match_rules,
                                    settings->tv_final_dates_left_out}),
                  (std::vector<int>{phase.teams, phase.stage_name, 2, phase.flags, phase.places, 0,
                                    phase.substitutes, 2, 3, 1, 0, 0, 0}))
            << int(phase.stage);
        ASSERT_EQ(settings->get_tie_rules().get_count(), 3);
        EXPECT_EQ(std::vector<int>({settings->get_tie_rules().get(0), settings->get_tie_rules().get(1),
                                    settings->get_tie_rules().get(2)}),
                  (std::vector<int>{0, 1, 3}));
        const STANDING_CODES *codes = settings->get_standing_codes();
        ASSERT_NE(codes, nullptr);
        for (int32_t i = 0; i < phase.teams; ++i) {
            EXPECT_EQ(codes->current[i], i) << int(phase.stage) << " " << i;
            EXPECT_EQ(codes->best[i], phase.best[static_cast<size_t>(i)]) << int(phase.stage) << " " << i;
            EXPECT_EQ(codes->worst[i], phase.worst[static_cast<size_t>(i)]) << int(phase.stage) << " " << i;
        }
        ASSERT_EQ(settings->get_fate_actions().get_count(), 1);
        const auto *on =
            dynamic_cast<const LEAGUE_FATE_ACTION_QUALIFICATION *>(settings->get_fate_actions().get(0));
        ASSERT_NE(on, nullptr);
        EXPECT_EQ(on->fate_code, row_fates::qualified);
        // The link to the next stage is a stage name id. The regular season points to 21, which is
        // the finals series' own stage name, and the finals series to 41, which the grand final
        // carries on its round.
        EXPECT_EQ(on->next_stage.stage_name_id, phase.next_stage_name);

        LEAGUE_DATE_ARRAY &dates = settings->get_match_dates();
        dates.sort_by_date();
        // Thirteen clubs is an odd number, so a full set of meetings takes 13 rounds and two sets
        // take 26; six clubs need 5 rounds a set, so 10.
        ASSERT_EQ(static_cast<size_t>(dates.get_count()), phase.rounds) << int(phase.stage);
        bool fixed_found = false;
        for (int32_t i = 0; i < dates.get_count(); ++i) {
            const LEAGUE_DATE *date = dates.get(i);
            const QV_SHORT_DATE day_of(date->date);
            EXPECT_EQ(date->venue_code, venue_codes::competition_choice) << i;
            EXPECT_GE(day_of.get_value(), phase.first) << i;
            EXPECT_LE(day_of.get_value(), phase.last) << i;
            // The fixed dates are left out of the weekday check because they break its pattern: 26
            // January 2003 is a Sunday and 25 April 2003 a Friday. Both kick off at 2000, even the
            // Sunday one. The flag makes sure the fixed date was really met and not just
            // tolerated.
            if (day_of.get_value() == phase.fixed) {
                fixed_found = true;
                EXPECT_EQ(date->date.get_time_code(), 2000);
                continue;
            }
            const int32_t weekday = day_of.get_day_of_week();
            // 7 is Saturday and 4 is Wednesday, so every round apart from the fixed one falls at
            // the weekend's start or in midweek.
            EXPECT_TRUE(weekday == 7 || weekday == 4) << int(phase.stage) << " " << i << " " << weekday;
        }
        EXPECT_TRUE(fixed_found) << int(phase.stage);
    }
    int16_t count = -1;
    // Stages are numbered 0 to 2; asking for the one after the last gives no settings.
    EXPECT_EQ(league->create_stage_settings(3, count), nullptr);
}

// One match on Sunday 1 June 2003, drawn on Saturday 24 May, the first drawn at home, with
// extra time and penalties; 12,867 to the winner and 5,514 to the loser, and the winner
// champions of the regular season's table.
TEST_F(AustraliaRules, GrandFinalSettings)
{
    make_league();
    int16_t count = -1;
    auto settings = settings_of<CUP_SETTINGS>(*league, 2, count);
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(settings->team_count, 2);
    // The stage itself is unnamed. The name, 41, sits on its only round and is checked below.
    EXPECT_EQ(stage_name_of(*settings), -1);
    ASSERT_EQ(settings->get_rounds().get_count(), 1);
    const CUP_ROUND *round = settings->get_round(0);
    ASSERT_NE(round->stage_name, nullptr);
    // Both sides enter here as new entrants, hence two teams, one tie and two entrants, played
    // over one leg with no replay. The prizes are 35000 and 15000 dollars in base units, and the
    // sum paid to both sides is 0.
    EXPECT_EQ(std::vector<int64_t>({round->stage_name->get_unique_id(), round->team_count, round->tie_count,
                                    round->new_entrants, round->draw_flags, round->first_match_rules,
                                    round->fixture_kind, round->venue_code, round->replays, round->legs,
                                    round->substitution_rule, round->winner_prize, round->loser_prize,
                                    round->both_prize}),
              (std::vector<int64_t>{41, 2, 1, 2, 36, 3, 5, 16, 0, 1, 3, 12867, 5514, 0}));
    EXPECT_EQ(QV_SHORT_DATE(round->draw_date).get_value(), value(24, 5, 2003));
    EXPECT_EQ(round->draw_date.get_time_code(), 1200);
    EXPECT_EQ(QV_SHORT_DATE(round->match_date).get_value(), value(1, 6, 2003));
    EXPECT_EQ(round->match_date.get_time_code(), 1500);
    const auto codes = [&](int32_t side) {
        const CUP_PLACE_CODES &c = round->get_place_codes(side);
        return std::vector<int>{c.current, c.best, c.worst};
    };
    // With one match left nothing stays open: the winner's current, best and worst place are all 0
    // and the loser's all 1.
    EXPECT_EQ(codes(cup_sides::winner), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(codes(cup_sides::loser), (std::vector<int>{1, 1, 1}));
    ASSERT_EQ(settings->get_fate_actions().get_count(), 1);
    const auto *champions =
        dynamic_cast<const CUP_FATE_ACTION_SET_LEAGUE_FATE *>(settings->get_fate_actions().get(0));
    ASSERT_NE(champions, nullptr);
    // The action takes side 0 of round 0, the winner, and puts fate 255 on that club in stage 0 of
    // competition 129985, the league itself. So the title is recorded in the regular season's
    // table although it is won two stages later.
    EXPECT_EQ(std::vector<int>({champions->round, champions->side,
                                champions->target ? champions->target->get_unique_id() : -1,
                                champions->through_children, champions->stage_index, champions->new_fate}),
              (std::vector<int>{0, 0, 129985, 0, 0, 255}));
}

// The regular season's top six play the finals series, its first two on six and three
// points though they have played none of its ten rounds, the discipline set turns to the
// finals', and the regular season's winner alone is paid its prize; the finals series'
// two best meet in the grand final, the better of them first. Each stage is made once.
TEST_F(AustraliaRules, FinalsSeriesOnBonusPointsThenTheGrandFinal)
{
    make_league();
    league->create_first_stages(true);
    EXPECT_EQ(league->get_discipline_rules_index(), 0);
    ASSERT_EQ(league->get_stage_list_count(), 1);
    LEAGUE_STAGE *regular = table_of(*league);
    ASSERT_NE(regular, nullptr);
    EXPECT_EQ(regular->get_team_count(), 13);
    // The table finishes in the reverse of the order the clubs were added, so the club with the
    // lowest figure wins. Qualifying by entry order or by strength would pick other clubs and fail
    // the checks below.
    std::vector<TEAM *> order(clubs_in_order.rbegin(), clubs_in_order.rend());
    finish_table(*regular, order);
    league->on_stage_finished(regular);
    ASSERT_EQ(league->get_stage_list_count(), 2);
    EXPECT_EQ(league->get_discipline_rules_index(), 1);
    auto *finals = dynamic_cast<LEAGUE_STAGE *>(league->get_stage(1));
    ASSERT_NE(finals, nullptr);
    const std::vector<TEAM *> in_finals = teams_of(*finals);
    // Compared as sets, because only who qualifies matters here; the order in which the finals
    // series lists its clubs isn't fixed by this test.
    EXPECT_EQ(std::set<TEAM *>(in_finals.begin(), in_finals.end()),
              std::set<TEAM *>(order.begin(), order.begin() + 6));
    for (size_t i = 0; i < 6; ++i) {
        const LEAGUE_TEAM *row = finals->find_table_row(order[i]);
        ASSERT_NE(row, nullptr) << i;
        // The bonus goes by place in the regular season: 6 points to its winner, 3 to the
        // runner-up and none to the other four. Points are there with nothing played, so code
        // can't take a club's points as proof of matches.
        EXPECT_EQ(row->overall.points, i == 0 ? 6 : i == 1 ? 3 : 0) << i;
        EXPECT_EQ(row->overall.played, 0) << i;
    }
    ASSERT_NE(finals->get_league_settings(), nullptr);
    EXPECT_EQ(finals->get_league_settings()->get_match_dates().get_count(), 10);
    for (size_t i = 0; i < order.size(); ++i)
        EXPECT_EQ(order[i]->get_club()->get_finance()->get_balance(), i == 0 ? 9191 : 0) << i;

    // Told again, the regular season makes nothing more and pays nothing more.
    league->on_stage_finished(regular);
    EXPECT_EQ(league->get_stage_list_count(), 2);
    EXPECT_EQ(order[0]->get_club()->get_finance()->get_balance(), 9191);

    // The finals series ends with the regular season's third on top, its winner second.
    const std::vector<TEAM *> finals_order = {order[2], order[0], order[1], order[3], order[4], order[5]};
    finish_table(*finals, finals_order);
    league->on_stage_finished(finals);
    ASSERT_EQ(league->get_stage_list_count(), 3);
    auto *final_stage = dynamic_cast<CUP_STAGE *>(league->get_stage(2));
    ASSERT_NE(final_stage, nullptr);
    ASSERT_EQ(final_stage->get_entry_count(), 2);
    EXPECT_EQ(final_stage->get_entry(0)->team, order[2]);
    EXPECT_EQ(final_stage->get_entry(1)->team, order[0]);
    // Reporting the finals series again makes no second grand final, and reporting the grand final
    // makes no fourth stage.
    league->on_stage_finished(finals);
    league->on_stage_finished(final_stage);
    EXPECT_EQ(league->get_stage_list_count(), 3);

    // The grand final's winner is champions in the regular season's table, whose winner
    // keeps its place and its prize.
    EXPECT_NE(league->set_team_fate(order[2], 0, 0, 255), 0);
    EXPECT_NE(regular->find_table_row(order[2])->flags & row_flags::champion, 0);
    EXPECT_EQ(rows_of(*regular).front(), order[0]);
    EXPECT_EQ(order[0]->get_club()->get_finance()->get_balance(), 9191);
}

// A regular season that sends nobody on ends the season: no finals series, grand final or
// prize.
TEST_F(AustraliaRules, ARegularSeasonSendingNobodyOnEndsTheSeason)
{
    // No clubs means nobody to qualify, which is the simplest way to a regular season with no
    // successor.
    make_league(0);
    league->create_first_stages(true);
    ASSERT_EQ(league->get_stage_list_count(), 1);
    league->on_stage_finished(league->get_stage(0));
    EXPECT_EQ(league->get_stage_list_count(), 1);
    // The stage list holds the stages made so far, while the stage count is how many the
    // competition has in all. The count drops to 1, so the season is complete with the regular
    // season instead of waiting for two stages that never come. The discipline set still moves to
    // 1, with or without a finals series.
    EXPECT_EQ(league->get_stage_count(), 1);
    EXPECT_EQ(league->get_discipline_rules_index(), 1);
}

// The shared grounds by the home side and, for one club, its opponent; a ground the world
// does not hold, or no shared ground, leaves the home side's own.
TEST_F(AustraliaRules, SharedGroundsByTheHomeSide)
{
    league = make<AUS_NSL>();
    // Makes a side with an id and no club, which is enough here because the ground is chosen by
    // team id. It is called afresh for each case, so the same id can stand in the teams table more
    // than once; the fixture points straight at the new one.
    const auto side = [&](int32_t id) {
        auto *team = new TEAM(TEAM_BASE::first_team, nullptr, 1);
        team->set_unique_id(id);
        database->get_table(table_ids::teams)->add_record(team);
        return team;
    };
    DATABASE_TABLE *stadiums = database->get_table(table_ids::stadiums);
    const auto add_ground = [&](int32_t id) {
        auto *ground = new STADIUM;
        ground->set_unique_id(id);
        stadiums->add_record(ground);
        // Sorted after each addition, since the ids below are not given in ascending order and the
        // table should be in id order whenever a ground is looked up.
        stadiums->sort(DATABASE_RECORD::compare_unique_ids, true);
    };
    for (const int32_t id : {123000, 426465, 425197, 426509})
        add_ground(id);

    // The shared ground not in the world: the league declines and the home side's own
    // stands.
    {
        FIXTURE fixture;
        fixture.home_team = side(aus_ids::sharing_club_side);
        fixture.away_team = side(122999);
        uint8_t code = venue_codes::competition_choice;
        // A refusal has two parts, a false result and a venue left null, and callers need both to
        // fall back on the home side's own ground. A null fixture is refused the same way.
        EXPECT_FALSE(league->choose_venue(&fixture, code));
        EXPECT_EQ(fixture.venue, nullptr);
        EXPECT_FALSE(league->choose_venue(nullptr, code));
    }

    add_ground(aus_ids::shared_ground);
    // The first seven rows depend on the home side alone. Side 426430 gets ground 425030 against
    // five particular opponents and otherwise nothing. The last row turns 122993 into the visitor
    // and gets no ground, though the same side at home is given 123000. A ground of -1 means the
    // league declined.
    const struct
    {
        int32_t home, away, ground;
    } cases[] = {{122993, 1, 123000},      {123007, 1, 123000},      {122994, 1, 426465},
                 {123004, 1, 426465},      {122997, 1, 425197},      {123005, 1, 425197},
                 {123001, 1, 426509},      {426430, 122997, 425030}, {426430, 122993, 425030},
                 {426430, 123007, 425030}, {426430, 122999, 425030}, {426430, 123009, 425030},
                 {426430, 122994, -1},     {426430, 1, -1},          {1, 122993, -1}};
    for (const auto &c : cases) {
        FIXTURE fixture;
        fixture.home_team = side(c.home);
        fixture.away_team = side(c.away);
        uint8_t code = venue_codes::competition_choice;
        EXPECT_EQ(league->choose_venue(&fixture, code), c.ground != -1) << c.home << " v " << c.away;
        EXPECT_EQ(fixture.venue ? fixture.venue->get_unique_id() : -1, c.ground) << c.home << " v " << c.away;
        // The venue code passed in stays as it was whether or not a ground was found; the answer
        // is carried by the result and by fixture.venue.
        EXPECT_EQ(code, venue_codes::competition_choice);
    }
}

// Thirteen places: the champion, the finals series' five others, the seven left out.
TEST_F(AustraliaRules, PositionDescriptions)
{
    league = make<AUS_NSL>();
    int16_t count = 0;
    // Either output may be null. Without a description the call only reports the number of places,
    // and then even an index such as 20, past the end, succeeds.
    EXPECT_TRUE(league->get_position_description(20, nullptr, &count));
    EXPECT_EQ(count, 13);
    std::vector<std::vector<int>> rows;
    for (uint8_t i = 0; i < 13; ++i) {
        STAGE_POSITION_DESCRIPTION description;
        ASSERT_TRUE(league->get_position_description(i, &description, nullptr)) << int(i);
        rows.push_back({description.count, description.id, description.code, description.spare});
    }
    // The ids are the stage names seen before: 41 for the grand final, 21 for the finals series
    // and -1 for none. The losing grand finalist is among the five under 21, so the rows add up as
    // 1 + 5 + 7 = 13.
    std::vector<std::vector<int>> expected = {{1, 41, 0, 0}};
    for (int32_t i = 0; i < 5; ++i)
        expected.push_back({1, 21, 1, 0});
    for (int32_t i = 0; i < 7; ++i)
        expected.push_back({1, -1, 9, 0});
    EXPECT_EQ(rows, expected);
    STAGE_POSITION_DESCRIPTION beyond;
    // With a description asked for, the index does matter: 12 is the last valid place and 13 is
    // refused.
    EXPECT_FALSE(league->get_position_description(13, &beyond, &count));
    EXPECT_EQ(count, 13);
}

// The competition file keeps no discipline set: a league loaded after its regular season
// counts bookings under the finals' set again, one loaded during it under the regular
// season's.
class AustraliaLeagueFile : public FILE_FIXTURE
{
protected:
    void SetUp() override
    {
        FILE_FIXTURE::SetUp();
        fs::create_directories(root / "save");
        // The database must exist before any record is made for its tables. The date, 1 June 2002,
        // and the league's season year, 2002, are set to agree, and the stage names go in before
        // the league makes a stage.
        database.emplace();
        QV_DATE now;
        now.assign_short_date(day(1, 6, 2002));
        database->set_current_date(now);
        nation = new NATION;
        nation->set_unique_id(aus_ids::nation);
        nation->three_letter_code = RAW_STRING("AUS");
        database->get_table(table_ids::nations)->add_record(nation);
        for (const int32_t id :
             {aus_ids::regular_season_name, aus_ids::finals_series_name, aus_ids::grand_final_name})
            database->get_table(table_ids::stage_names)->add_record(new STAGE_NAME(RAW_STRING("Round"), id));
        groups.emplace();
        groups->set_comp_manager(new COMP_MANAGER);
        league = new AUS_NSL;
        league->set_season_year_value(2002);
        league->set_nation(nation);
        database->get_table(table_ids::competitions)->add_record(league);
        for (int32_t i = 0; i < 13; ++i) {
            auto *club = new CLUB;
            club->set_nation(nation);
            club->set_unique_id(1000 + i);
            database->get_table(table_ids::clubs)->add_record(club);
            auto *team = new TEAM(TEAM_BASE::first_team, club, 1);
            team->set_unique_id(2000 + i);
            team->set_division(league);
            team->set_reputation(static_cast<int16_t>(3000 - 100 * i));
            database->get_table(table_ids::teams)->add_record(team);
            // The link is set from both ends: the team was given its club when constructed, and
            // the club's own list has to be told as well.
            club->get_teams().add(team);
            clubs.push_back(team);
        }
    }

    void TearDown() override
    {
        // The manager goes first, then the database with the records added to it, then the file
        // folder. The nation, league and clubs pointers refer to those records and must not be
        // used after the database is reset.
        groups.reset();
        database.reset();
        FILE_FIXTURE::TearDown();
    }

    // A fresh league of the world loads the saved one's file.
    int8_t loaded_discipline_set()
    {
        // A separate object, never added to the competitions table, so nothing can carry over from
        // the league in memory; the set it reports comes from loading alone. The check on load is
        // an EXPECT because a fatal assertion can't be used in a function that returns a value.
        AUS_NSL loaded;
        loaded.set_nation(nation);
        EXPECT_TRUE(loaded.load(folder_at(root / "save")));
        return loaded.get_discipline_rules_index();
    }

    std::optional<DATABASE> database;
    std::optional<RULE_GROUP_MANAGER> groups;
    NATION *nation = nullptr;
    AUS_NSL *league = nullptr;
    std::vector<TEAM *> clubs;
};

TEST_F(AustraliaLeagueFile, ALoadedLeagueCountsBookingsUnderTheSetOfItsStage)
{
    league->create_first_stages(true);
    ASSERT_EQ(league->get_stage_list_count(), 1);
    // Saved while the regular season is the only stage, so the loaded league must answer 0.
    ASSERT_TRUE(league->save(folder_at(root / "save")));
    EXPECT_EQ(loaded_discipline_set(), 0);

    finish_table(*table_of(*league), clubs);
    league->on_stage_finished(table_of(*league));
    ASSERT_EQ(league->get_stage_list_count(), 2);
    ASSERT_EQ(league->get_discipline_rules_index(), 1);
    // Written to the same folder after the finals series is made, so the file now holds two
    // stages. The set isn't stored, so the loaded league must work out 1 from the stages it finds;
    // otherwise bookings in the finals would be counted under the regular season's scheme.
    ASSERT_TRUE(league->save(folder_at(root / "save")));
    EXPECT_EQ(loaded_discipline_set(), 1);
}
