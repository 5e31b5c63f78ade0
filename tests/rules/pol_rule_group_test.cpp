/*
 * Checks Poland's rules: the group's settings and transfer windows, the two divisions, the
 * play-off between them and the cup. Sizes, places and dates change between the seasons 2002 and
 * 2003, so many tests run a table of cases over both, setting the season year on a competition
 * before asking for its settings or building its stages. The helpers below end a league table in a
 * known order and read the clubs out of a stage. The play-off tests then report the ended table
 * through on_stage_finished, which is what makes the top division build the play-off. Clubs have
 * to be in their divisions before the first stages are created.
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
#include "competitions/stage_fate_action.h"
#include "database/clubs/division_min_counts.h"
#include "database/clubs/nation.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "rules/association_recipes.h"
#include "rules/pol_cups.h"
#include "rules/pol_leagues.h"
#include "rules/pol_rule_group.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <set>
#include <vector>

namespace {

constexpr int32_t non_league_pool = association_recipes::non_league_pool_id;

// Poland, the stage names its competitions play and whichever of its competitions a test
// makes, all held by the world as the game holds them.
class PolandRules : public NATION_RULES_WORLD
{
protected:
    // Name 21 is the top division's play-off and 111 the second division's own; the other six are
    // the cup's rounds.
    void SetUp() override { poland = set_up_nation(pol_ids::nation, "POL", {6, 7, 8, 17, 18, 20, 21, 111}); }

    NATION *poland = nullptr;
};

// Asks a competition for the settings of one stage and hands them to the caller to own. The result
// is null when the competition has no such stage, and also when the settings are of another kind
// than T, so a null check covers both. The count is filled in by the competition.
template <class T> std::unique_ptr<T> settings_of(ACTUAL_COMP &comp, int8_t stage, int16_t &count)
{
    return std::unique_ptr<T>(dynamic_cast<T *>(comp.create_stage_settings(stage, count)));
}

// Reduces a date to its day, so that a match date with a kick-off time compares equal to the plain
// day expected.
uint32_t day_value(const QV_DATE &date)
{
    return QV_SHORT_DATE(date).get_value();
}

// The table ends in list order, the first team top.
void finish_table(LEAGUE_STAGE &table)
{
    // The clubs are copied out before any row is changed and each row is then found by its club,
    // so the result does not depend on where rows stand while the points are being written.
    const int32_t count = table.get_team_count();
    std::vector<TEAM *> teams;
    for (int32_t i = 0; i < count; ++i)
        teams.push_back(table.get_row(i)->team);
    // Home and away against every other club: 30 matches for 16 clubs.
    const int16_t played = static_cast<int16_t>((count - 1) * 2);
    for (int32_t i = 0; i < count; ++i) {
        LEAGUE_TEAM *row = table.find_table_row(teams[i]);
        row->overall.played = played;
        row->overall.results = played;
        // Wins fall by one from row to row, so no two clubs are level on points and the tie rules
        // never decide the order. With 16 clubs the first gets 16 wins and 48 points, the last 1
        // win and 3 points.
        row->overall.won = static_cast<int16_t>(count - i);
        row->overall.points = static_cast<int16_t>(3 * (count - i));
    }
}

// Copies the stage's clubs into a vector in the stage's own order, so that a test can compare the
// whole draw list at once.
std::vector<TEAM *> teams_of(STAGE &stage)
{
    ARRAY<TEAM *, int16_t> list;
    stage.get_teams(list);
    std::vector<TEAM *> out;
    for (int32_t i = 0; i < list.get_count(); ++i)
        out.push_back(list.get(i));
    return out;
}

// A league's table is its stage 0. The result is null if that stage is of another kind.
LEAGUE_STAGE *table_of(ACTUAL_COMP &comp)
{
    return dynamic_cast<LEAGUE_STAGE *>(comp.get_stage(0));
}

// Rows count from 0, so row 11 is the twelfth club.
TEAM *row_team(LEAGUE_STAGE &table, int32_t row)
{
    return table.get_row(row)->team;
}

} // namespace

// Takes the group through the steps in order: register the table, bind, then create the fixture
// and discipline rules, whose sets are counted only after their create call.
TEST_F(PolandRules, BindingGivesPolandsSettingsRuleSetsAndTransferRules)
{
    // Plain records are enough, since binding and the division sizes look these up by id and play
    // no match in them.
    hold_plain({pol_ids::top_division, pol_ids::second_division, pol_ids::regional_pool});
    DYNLIB::register_table(pol_rule_table);
    RULE_GROUP group(rule_group_kinds::nation, poland, europe);
    ASSERT_TRUE(group.bind_entry_points());
    RULE_GROUP_SETTINGS *settings = group.get_settings();
    ASSERT_NE(settings, nullptr);
    // 30 June.
    EXPECT_EQ(settings->season_start_day, 180);
    ASSERT_EQ(settings->get_league_level_count(), 2);
    EXPECT_EQ(settings->get_league_comp(0), comp(pol_ids::top_division));
    EXPECT_EQ(settings->get_league_comp(1), comp(pol_ids::second_division));
    // The second division is not played unless the player asks for it.
    EXPECT_EQ(settings->first_depth, 1);
    EXPECT_EQ(settings->default_depth, 0);
    EXPECT_EQ(settings->depth, 0);
    // Kick-off times are written as hours and minutes in one number, so 2000 is 20:00 and 1500 is
    // 15:00.
    EXPECT_EQ(settings->weekday_kick_off, 2000);
    EXPECT_EQ(settings->saturday_kick_off, 1500);
    EXPECT_EQ(settings->sunday_kick_off, -1);

    // Reserve sides and youth sides of every level, 5 August to 26 May on Saturday at noon.
    EXPECT_EQ(settings->get_reserve_leagues().flags, 33);
    const auto &reserves = settings->get_reserve_leagues().definitions;
    ASSERT_EQ(reserves.get_count(), 2);
    // The matches follow from the size of a league played home and away: 10 teams play 2 x 9 = 18,
    // and 12 teams play 2 x 11 = 22.
    const struct
    {
        uint8_t reserve_kind, matches;
        int8_t teams;
    } leagues[] = {{0, 18, 10}, {3, 22, 12}};
    for (int32_t i = 0; i < 2; ++i) {
        const RESERVE_LEAGUE_INFO *info = reserves.get(i);
        EXPECT_EQ(info->kind, 2) << i;
        EXPECT_EQ(info->reserve_kind, leagues[i].reserve_kind) << i;
        EXPECT_EQ(info->matches_per_team, leagues[i].matches) << i;
        EXPECT_EQ(info->teams_per_league, leagues[i].teams) << i;
        EXPECT_EQ(info->first_level, -1) << i;
        EXPECT_EQ(info->last_level, -1) << i;
        EXPECT_EQ(info->weekday, 7) << i;
        EXPECT_EQ(info->kick_off, 1200) << i;
        // Day and month, with months counted from 0: 5, 7 is 5 August and 26, 4 is 26 May.
        EXPECT_EQ(std::vector<int>(
                      {info->first_date[0], info->first_date[1], info->last_date[0], info->last_date[1]}),
                  (std::vector<int>{5, 7, 26, 4}))
            << i;
    }

    // (kind, limit): foreign players in the match squad, counted two ways; no squads are
    // registered.
    group.create_fixture_rules();
    ASSERT_EQ(settings->get_fixture_rules_count(), 3);
    // In the order the sets are created. The second and third are of the same kind and differ in
    // the limit alone, so the position in the list is what tells them apart.
    const std::pair<uint8_t, int32_t> expected[] = {{2, 5}, {4, 3}, {4, 5}};
    for (int32_t set = 0; set < 3; ++set) {
        const FIXTURE_RULES *rules = settings->get_fixture_rules(set);
        EXPECT_FALSE(rules->uses_squad_numbers()) << set;
        const SQUAD_SELECTION_RULES *list = rules->get_rule_list();
        ASSERT_NE(list, nullptr) << set;
        ASSERT_EQ(list->get_count(), 1) << set;
        EXPECT_EQ(std::make_pair(list->get_rule(0)->kind, list->get_rule(0)->limit), expected[set]) << set;
        // Each limit is a ceiling: a squad with fewer such players still meets the rule.
        EXPECT_EQ(list->get_rule(0)->direction, SQUAD_SELECTION_RULE::at_most) << set;
    }

    // Bans at the 4th, 8th and 11th booking and every one from the 14th, a match each.
    group.create_discipline_rules();
    ASSERT_EQ(settings->get_discipline_rules_count(), 1);
    const DISCIPLINE_RULES *discipline = settings->get_discipline_rules(0);
    ASSERT_NE(discipline, nullptr);
    EXPECT_EQ(discipline->get_booking_kind(), 0);
    EXPECT_EQ(discipline->get_scheme(), 11);
    const ARRAY<uint8_t, int8_t> &bans = discipline->get_ban_lengths();
    // Without this an empty list would pass, as the loop below would have nothing to compare.
    ASSERT_GT(bans.get_count(), 0);
    for (int32_t b = 0; b < bans.get_count(); ++b)
        EXPECT_EQ(bans.get(b), 1) << b;
    EXPECT_EQ(discipline->get_first_dismissal_option(), 1);
    EXPECT_EQ(discipline->get_dismissal_option(), 0);
    EXPECT_EQ(discipline->get_ban_period_kind(), 0);
    EXPECT_EQ(discipline->get_scope_kind(), 3);
    EXPECT_EQ(discipline->get_second_pair_first(), 4);
    EXPECT_EQ(discipline->get_second_pair_second(), 3);

    // The close season, the two windows and the second division's foreign players.
    const TRANSFER_RULES *transfers = settings->get_transfer_rules();
    // Read straight from the settings, with no create call before it as for the two kinds of rules
    // above.
    ASSERT_NE(transfers, nullptr);
    // The order is fixed and the window test relies on it: 0 is the close season, 1 the summer
    // window and 2 the February one.
    ASSERT_EQ(transfers->get_window_count(), 3);
    EXPECT_EQ(transfers->get_window(0)->window_kind, window_kinds::close_season);
    EXPECT_EQ(transfers->get_window(1)->window_kind, window_kinds::general);
    EXPECT_EQ(transfers->get_window(2)->window_kind, window_kinds::general);
    ASSERT_EQ(transfers->get_transfer_limit_count(), 1);
    EXPECT_EQ(transfers->get_loan_rule_count(), 0);

    // The top division's exact size follows the year: 16 up to 2002, 14 after.
    for (const auto &[today, top] : {std::pair<QV_SHORT_DATE, int16_t>{day(1, 6, 2002), 16},
                                     std::pair<QV_SHORT_DATE, int16_t>{day(30, 6, 2003), 14}}) {
        // The call below is given no year, so the date has to be set first. 30 June 2003 is also
        // the day the season starts, so the smaller size already holds on the first day of the
        // 2003 season.
        set_today(today);
        DIVISION_MIN_COUNTS counts;
        counts.count_division_teams(*database);
        pol_get_minimum_division_teams(1, &counts);
        for (const auto &[id, minimum] : {std::pair<int32_t, int16_t>{pol_ids::top_division, top},
                                          std::pair<int32_t, int16_t>{pol_ids::second_division, 18}}) {
            const DIVISION_MIN_COUNT &entry = counts.by_comp.get(comp(id)->get_index());
            // Minimum and maximum are the same number, which fixes the division at exactly that
            // size. The second division stays at 18 in both years.
            EXPECT_EQ(entry.minimum, minimum) << id << " " << today.get_year();
            EXPECT_EQ(entry.maximum, minimum) << id << " " << today.get_year();
        }
    }
}

// The February window ends on the last day of the season's own February: 29 February in
// the season 2003-04, though 2003 itself is no leap year.
TEST_F(PolandRules, FebruaryWindowEndsOnTheLastDayOfTheSeasonsFebruary)
{
    for (const auto &[season, days] :
         {std::pair<uint16_t, int32_t>{2002, 27}, std::pair<uint16_t, int32_t>{2003, 28},
          std::pair<uint16_t, int32_t>{2004, 27}}) {
        // Set up afresh for each season, because the end of the February window is worked out from
        // the season's year.
        POL_TRANSFER_RULES rules;
        rules.setup_for_year(season);
        const TRANSFER_WINDOW *february = rules.get_window(2);
        ASSERT_NE(february, nullptr) << season;
        // The difference leaves out the first day: 1 to 28 February gives 27, and 1 to 29 February
        // gives 28. The season 2003 has its February in 2004, a leap year, and the season 2004 has
        // its February in 2005.
        EXPECT_EQ(february->end_day - february->start_day, days) << season;
    }
    // In the template season's cycle the close season runs from Sunday 28 May to Friday
    // 21 July and the summer window from Saturday 1 July to 31 August.
    POL_TRANSFER_RULES template_season;
    // Set up for 2000 because the stored days are turned back into dates of that cycle below.
    template_season.setup_for_year(2000);
    const struct
    {
        int32_t window;
        bool start;
        QV_SHORT_DATE date;
    } days[] = {{0, true, day(28, 5, 2000)},
                {0, false, day(21, 7, 2000)},
                {1, true, day(1, 7, 2000)},
                {1, false, day(31, 8, 2000)}};
    for (const auto &d : days) {
        const TRANSFER_WINDOW *window = template_season.get_window(d.window);
        const int16_t at = d.start ? window->start_day : window->end_day;
        // day_to_date gets a day number and no year, so its dates fall in the template season
        // whichever season the rules were set up for.
        EXPECT_EQ(TRANSFER_RULES::day_to_date(at).get_value(), d.date.get_value())
            << d.window << " " << d.start;
    }
}

TEST_F(PolandRules, ThreeCompetitionsAtAnyDepth)
{
    // The depth chooses what is played, not what exists, so both values must give the same three
    // competitions.
    for (const uint8_t depth : {0, 1}) {
        RULE_GROUP group(rule_group_kinds::nation, poland, europe);
        pol_setup_comps(&group, depth);
        std::vector<std::vector<int32_t>> found;
        for (int32_t i = 0; i < group.get_comps().get_count(); ++i) {
            ACTUAL_COMP *made = group.get_comps().get(i);
            // The last day depends on the season, so the year goes in first; 2002 gives 31 May
            // 2003.
            made->set_season_year_value(2002);
            QV_SHORT_DATE last;
            made->get_season_last_day(last);
            found.push_back({made->get_unique_id(), made->get_type_code(), made->get_league_level(),
                             made->get_stage_count(), static_cast<int32_t>(last.get_value())});
            // The test owns what the setup made. Each competition is deleted once its row is
            // recorded, and the list is emptied after the loop so that the group keeps no pointer
            // to it.
            delete made;
        }
        group.get_comps().clear(false, true);
        const auto end_of_may = static_cast<int32_t>(day(31, 5, 2003).get_value());
        // Id, type code, league level, number of stages and last day. Each division has two
        // stages, a table and a play-off, and the cup has no place in the ladder, hence its level
        // of -1.
        EXPECT_EQ(found, (std::vector<std::vector<int32_t>>{{129558, 0, 0, 2, end_of_may},
                                                            {129559, 1, 1, 2, end_of_may},
                                                            {129562, 4, -1, 0, end_of_may}}))
            << int(depth);
    }
}

// Both divisions shrink by two in the season that starts in 2003 and the places change
// with it; the second division stays at 18 by taking two fewer from below.
TEST_F(PolandRules, TablesPlacesFollowTheSeason)
{
    hold_plain({pol_ids::regional_pool});
    // The top division's size follows from its places: 16 less 3 relegated plus 1 promoted is 14
    // after the season 2002, and 14 less 2 plus 2 stays 14 after 2003. The play-off changes
    // nothing in this sum, since a club that goes up there replaces one that goes down.
    const struct
    {
        uint16_t season;
        bool top;
        int16_t teams;
        uint8_t flags, promotion, upper_playoff, lower_playoff, relegation;
        std::vector<uint8_t> fates;
    } cases[] = {
        {2002, true, 16, 1, 0, 0, 2, 3, {fate_action_types::qualification, fate_action_types::relegation}},
        {2003, true, 14, 1, 0, 0, 2, 2, {fate_action_types::qualification, fate_action_types::relegation}},
        {2002,
         false,
         18,
         3,
         1,
         2,
         0,
         6,
         {fate_action_types::qualification, fate_action_types::promotion, fate_action_types::relegation}},
        {2003,
         false,
         18,
         3,
         2,
         2,
         4,
         4,
         {fate_action_types::qualification, fate_action_types::promotion, fate_action_types::relegation}},
    };
    POL_FIRST *top = make<POL_FIRST>();
    POL_SECOND *second = make<POL_SECOND>();
    for (const auto &c : cases) {
        ACTUAL_COMP &league = c.top ? static_cast<ACTUAL_COMP &>(*top) : *second;
        // The same two objects serve both seasons. The settings are made anew at each call from
        // the year set here, so the year has to come first.
        league.set_season_year_value(c.season);
        int16_t count = -1;
        auto settings = settings_of<LEAGUE_SETTINGS>(league, 0, count);
        ASSERT_NE(settings, nullptr) << c.season << c.top;
        EXPECT_EQ(count, c.teams) << c.season << c.top;
        EXPECT_EQ(settings->flags, c.flags) << c.season << c.top;
        EXPECT_EQ(settings->promotion_places, c.promotion) << c.season << c.top;
        EXPECT_EQ(settings->upper_playoff_places, c.upper_playoff) << c.season << c.top;
        EXPECT_EQ(settings->lower_playoff_places, c.lower_playoff) << c.season << c.top;
        EXPECT_EQ(settings->relegation_places, c.relegation) << c.season << c.top;
        EXPECT_EQ(settings->substitution_rule, 0) << c.season << c.top;
        // The order counts as much as the rules: clubs level on points are separated by their own
        // matches before goal difference and goals scored.
        ASSERT_EQ(settings->get_tie_rules().get_count(), 3);
        EXPECT_EQ(std::vector<uint8_t>({settings->get_tie_rules().get(0), settings->get_tie_rules().get(1),
                                        settings->get_tie_rules().get(2)}),
                  (std::vector<uint8_t>{tie_rules::head_to_head, tie_rules::goal_difference,
                                        tie_rules::goals_scored}));
        std::vector<uint8_t> fates;
        // Kept in list order, because the qualification is expected first and is read from
        // position 0 below.
        for (int32_t i = 0; i < settings->get_fate_actions().get_count(); ++i)
            fates.push_back(settings->get_fate_actions().get(i)->get_type());
        EXPECT_EQ(fates, c.fates) << c.season << c.top;
        // The play-off places lead to the play-off: the top division's lower ones, the second
        // division's upper ones.
        const auto *qualification =
            dynamic_cast<const LEAGUE_FATE_ACTION_QUALIFICATION *>(settings->get_fate_actions().get(0));
        ASSERT_NE(qualification, nullptr);
        EXPECT_EQ(qualification->fate_code, c.top ? row_fates::lower_playoff : row_fates::upper_playoff);
        EXPECT_EQ(qualification->next_stage.stage_name_id, 21);
        // Home and away rounds: 30 for 16 clubs, 26 for 14 and 34 for 18.
        EXPECT_EQ(settings->get_match_dates().get_count(), (c.teams - 1) * 2) << c.season << c.top;
    }

    // From Saturday 3 August 2002 to the end of May, with the top division's winter break
    // from Sunday 24 November to Friday 7 March.
    top->set_season_year_value(2002);
    // The last case left the top division in another season than the dates below belong to, so the
    // year has been set back to 2002.
    int16_t count = -1;
    auto settings = settings_of<LEAGUE_SETTINGS>(*top, 0, count);
    LEAGUE_DATE_ARRAY &dates = settings->get_match_dates();
    // The checks on the first and last round need the dates in order.
    dates.sort_by_date();
    EXPECT_EQ(day_value(dates.get(0)->date), day(3, 8, 2002).get_value());
    EXPECT_LE(day_value(dates.get(dates.get_count() - 1)->date), day(24, 5, 2003).get_value());
    for (int32_t i = 0; i < dates.get_count(); ++i) {
        const uint32_t value = day_value(dates.get(i)->date);
        // The two ends of the break are let through here, but 24 November is a Sunday and 7 March
        // a Friday, and the next check allows Saturdays and Wednesdays alone. So no round can fall
        // on either of them.
        EXPECT_TRUE(value <= day(24, 11, 2002).get_value() || value >= day(7, 3, 2003).get_value()) << i;
        const int32_t weekday = dates.get(i)->date.get_day_of_week();
        EXPECT_TRUE(weekday == 7 || weekday == 4) << i;
    }
    // The stages are 0, the table, and 1, the play-off, so 2 has no settings.
    EXPECT_EQ(top->create_stage_settings(2, count), nullptr);
}

// Checks the round itself, then the places and table fates it gives to winners and losers. Both
// sides of a tie may come from either division, so each outcome needs an action for each division.
TEST_F(PolandRules, PlayOffSettingsGiveEachSideItsPlaceInItsOwnDivision)
{
    hold_plain({pol_ids::regional_pool});
    POL_FIRST *top = make<POL_FIRST>();
    POL_SECOND *second = make<POL_SECOND>();
    // Drawn on a Monday, played from the Saturday twelve days later.
    const struct
    {
        uint16_t season;
        // Place codes for the round's winners and losers, then the codes that the two overrides
        // give instead. All four shift with the season, as the divisions' places do.
        uint8_t winner, loser, winner_side, loser_side;
        QV_SHORT_DATE draw, match;
    } cases[] = {{2002, 13, 15, 2, 3, day(2, 6, 2003), day(14, 6, 2003)},
                 {2003, 11, 13, 1, 2, day(31, 5, 2004), day(12, 6, 2004)}};
    for (const auto &c : cases) {
        top->set_season_year_value(c.season);
        int16_t count = -1;
        // Stage 1 is the play-off and its settings are a cup's, unlike those of stage 0. They can
        // be asked for without a table having been played.
        auto playoff = settings_of<CUP_SETTINGS>(*top, 1, count);
        ASSERT_NE(playoff, nullptr);
        EXPECT_EQ(count, 4);
        ASSERT_EQ(playoff->get_rounds().get_count(), 1);
        const CUP_ROUND *round = playoff->get_round(0);
        EXPECT_EQ(round->stage_name->get_unique_id(), 21);
        // Four clubs enter, forming two ties of two legs. The legs are seven days apart, so with
        // the first on 14 June 2003 the second falls on 21 June.
        EXPECT_EQ(std::vector<int>({round->team_count, round->tie_count, round->new_entrants, round->legs,
                                    round->days_between_legs, round->second_leg_kick_off, round->draw_flags,
                                    round->first_match_rules, round->second_match_rules, round->replays,
                                    round->fixture_kind, round->substitution_rule}),
                  (std::vector<int>{4, 2, 4, 2, 7, 1500, 4, 0, 7, 0, 4, 7}));
        EXPECT_EQ(day_value(round->draw_date), c.draw.get_value()) << c.season;
        EXPECT_EQ(day_value(round->match_date), c.match.get_value()) << c.season;
        // The first leg's time is part of its date, while the second leg's is a field of its own,
        // checked above; both are 15:00.
        EXPECT_EQ(round->match_date.get_time_code(), 1500);
        EXPECT_EQ(round->get_place_codes(cup_sides::winner).current, c.winner) << c.season;
        EXPECT_EQ(round->get_place_codes(cup_sides::winner).worst, c.winner) << c.season;
        EXPECT_EQ(round->get_place_codes(cup_sides::loser).current, c.loser) << c.season;
        ASSERT_EQ(playoff->get_fate_overrides().get_count(), 2);
        EXPECT_EQ(playoff->get_fate_overrides().get(0)->current, c.winner_side) << c.season;
        EXPECT_EQ(playoff->get_fate_overrides().get(1)->current, c.loser_side) << c.season;
        // (side, division, table fate): the top division's winner stays, the second's goes
        // up; the losers the other way round.
        std::vector<std::vector<int32_t>> fates;
        for (int32_t i = 0; i < playoff->get_fate_actions().get_count(); ++i) {
            const auto *fate =
                dynamic_cast<const CUP_FATE_ACTION_SET_LEAGUE_FATE *>(playoff->get_fate_actions().get(i));
            ASSERT_NE(fate, nullptr);
            // A missing target is recorded as -1, so a lost division shows up as a wrong row and
            // does not crash the test.
            fates.push_back({fate->side, fate->target ? fate->target->get_unique_id() : -1, fate->stage_index,
                             fate->new_fate});
        }
        // Each row is side, division, stage index and new fate. Side 0 is the winner and stage 0
        // the league table whose row is changed. Fate 6 is given to the clubs that stay, 1 to the
        // second division's winner who goes up and 4 to the top division's loser who goes down.
        EXPECT_EQ(fates, (std::vector<std::vector<int32_t>>{
                             {0, 129558, 0, 6}, {0, 129559, 0, 1}, {1, 129558, 0, 4}, {1, 129559, 0, 6}}));
    }

    // The second division's own play-off, which no season builds.
    int16_t count = -1;
    // The settings exist although the stage is never built, so they are asked for directly. The
    // round has its own name, 111, and no overrides of the places.
    auto own = settings_of<CUP_SETTINGS>(*second, 1, count);
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(count, 4);
    ASSERT_EQ(own->get_rounds().get_count(), 1);
    EXPECT_EQ(own->get_round(0)->stage_name->get_unique_id(), 111);
    EXPECT_EQ(own->get_round(0)->get_place_codes(cup_sides::winner).current, 10);
    EXPECT_EQ(own->get_round(0)->get_place_codes(cup_sides::loser).current, 12);
    EXPECT_EQ(own->get_fate_overrides().get_count(), 0);
    EXPECT_EQ(own->get_fate_actions().get_count(), 4);
    EXPECT_EQ(second->create_stage_settings(2, count), nullptr);
}

// With both divisions played the play-off waits for the table that ends last, whichever
// that is, and pairs each division's two clubs with each other.
TEST_F(PolandRules, PlayOffIsBuiltOnceByTheLeagueThatEndsLast)
{
    hold_plain({pol_ids::regional_pool});
    POL_FIRST *top = make<POL_FIRST>();
    POL_SECOND *second = make<POL_SECOND>();
    // Sixteen clubs match the top division's size before 2003, so its play-off clubs are the 12th
    // and 13th: 16 less 3 relegated less 2 leaves rows 11 and 12.
    add_clubs(top, 16);
    add_clubs(second, 18, 50);
    for (const bool top_ends_first : {true, false}) {
        for (ACTUAL_COMP *league : {static_cast<ACTUAL_COMP *>(top), static_cast<ACTUAL_COMP *>(second)}) {
            league->reset_season();
            // Clears the finished state of the previous pass, so that both leagues can be played
            // and ended again in the other order.
            league->set_complete(0);
            league->create_first_stages(true);
        }
        // The two names follow the order of ending, not the level, so the steps below read the
        // same for both passes.
        ACTUAL_COMP *first = top_ends_first ? static_cast<ACTUAL_COMP *>(top) : second;
        ACTUAL_COMP *last = top_ends_first ? static_cast<ACTUAL_COMP *>(second) : top;
        finish_table(*table_of(*first));
        first->on_stage_finished(first->get_stage(0));
        // The stage list holds what has been built, and get_stage_count what the division is meant
        // to have. After one table the first is still 1 while the second is 2.
        EXPECT_EQ(top->get_stage_list_count(), 1) << top_ends_first;
        EXPECT_EQ(top->get_stage_count(), 2) << top_ends_first;
        finish_table(*table_of(*last));
        last->on_stage_finished(last->get_stage(0));
        ASSERT_EQ(top->get_stage_list_count(), 2) << top_ends_first;
        // Fetched inside the loop, because each pass builds new tables and one taken earlier would
        // belong to the last pass.
        LEAGUE_STAGE &top_table = *table_of(*top);
        LEAGUE_STAGE &second_table = *table_of(*second);
        // The second division's second and third, then the top division's 12th and 13th.
        EXPECT_EQ(teams_of(*top->get_stage(1)),
                  (std::vector<TEAM *>{row_team(second_table, 1), row_team(second_table, 2),
                                       row_team(top_table, 11), row_team(top_table, 12)}))
            << top_ends_first;
        // The second division shows the same stage.
        ASSERT_EQ(second->get_stage_list_count(), 2) << top_ends_first;
        // The top division owns the play-off; the second division holds a virtual stage that shows
        // it.
        EXPECT_TRUE(second->get_stage(1)->is_virtual());
        // Built once.
        first->on_stage_finished(first->get_stage(0));
        // Reporting both ended tables once more must not add a stage to either division.
        last->on_stage_finished(last->get_stage(0));
        EXPECT_EQ(top->get_stage_list_count(), 2);
        EXPECT_EQ(second->get_stage_list_count(), 2);
        // The list of extra clubs serves the case in which the second division is not played. Here
        // its table decides who goes up, so the list stays empty.
        EXPECT_TRUE(top->get_extra_team_list().get_count() == 0);
    }
}

// Without the second division its best-known clubs stand in: the first one (two from 2003)
// goes up at once, the next two each meet one of the top division's two.
TEST_F(PolandRules, WithoutTheSecondDivisionItsBestKnownClubsStandIn)
{
    hold_plain({pol_ids::regional_pool});
    POL_FIRST *top = make<POL_FIRST>();
    POL_SECOND *second = make<POL_SECOND>();
    // With the second division switched off there is no table to wait for, so the top division
    // builds the play-off as soon as its own table ends.
    second->set_start_day(ACTUAL_COMP::switched_off);
    add_clubs(top, 16);
    const std::vector<TEAM *> below = add_clubs(second, 18, 50);
    for (const auto &[season, promoted] :
         {std::pair<uint16_t, int32_t>{2002, 1}, std::pair<uint16_t, int32_t>{2003, 2}}) {
        // The year is set before the reset and the new table, as it decides how many clubs go up
        // and which places lead to the play-off.
        top->set_season_year_value(season);
        top->reset_season();
        top->set_complete(0);
        top->create_first_stages(true);
        LEAGUE_STAGE &table = *table_of(*top);
        finish_table(table);
        top->on_stage_finished(top->get_stage(0));
        ASSERT_EQ(top->get_stage_list_count(), 2) << season;
        const std::vector<TEAM *> entrants = teams_of(*top->get_stage(1));
        ASSERT_EQ(entrants.size(), 4u) << season;
        // (a, b, c, d) became (b, c, a, d): the top division's two face a stand-in each.
        const int32_t first_playoff_row = table.get_team_count() - (season == 2002 ? 3 : 2) - 2;
        // The play-off rows are counted from the bottom. With 16 clubs in 2002, 16 less 3
        // relegated less 2 gives row 11, so the 13th club is listed first and the 12th third.
        EXPECT_EQ(entrants[0], row_team(table, first_playoff_row + 1)) << season;
        EXPECT_EQ(entrants[2], row_team(table, first_playoff_row)) << season;
        const ARRAY<TEAM *, int16_t> &up = top->get_extra_team_list();
        // As many clubs are listed to go up as the second division has promotion places: one in
        // 2002 and two in 2003.
        ASSERT_EQ(up.get_count(), promoted) << season;
        // Stand-ins and the promoted: different clubs of the second division, among its
        // best-known.
        std::set<TEAM *> picked{entrants[1], entrants[3]};
        for (int32_t i = 0; i < up.get_count(); ++i)
            picked.insert(up.get(i));
        EXPECT_EQ(picked.size(), static_cast<size_t>(promoted + 2)) << season;
        for (TEAM *team : picked) {
            // The clubs are listed but not yet moved, so they still belong to the second division.
            EXPECT_EQ(team->get_division(), second) << season;
            // Reputations rise from 50 over 18 clubs. From 68 the bound takes off the number of
            // picks and two more places for the shuffle: 68 - 3 - 2 = 63 in 2002 and 68 - 4 - 2 =
            // 62 in 2003.
            EXPECT_GE(team->get_reputation(), 50 + 18 - (promoted + 2) - 2) << season;
        }
    }
}

TEST_F(PolandRules, CupOpensWithTheLevelBelowAndTheSecondDivision)
{
    // The non-league pool is held but gets no clubs, so the entrants must come from the three
    // divisions below.
    hold_plain({non_league_pool, pol_ids::regional_pool});
    POL_FIRST *top = make<POL_FIRST>();
    POL_SECOND *second = make<POL_SECOND>();
    const std::vector<TEAM *> below = add_clubs(comp(pol_ids::regional_pool), 30, 20);
    add_clubs(second, 18, 200);
    const std::vector<TEAM *> top_clubs = add_clubs(top, 16, 500);
    // The level below makes up whatever the top division lacks, so the cup keeps its 48: 14 + 18 +
    // 16 in 2002 and 16 + 18 + 14 in 2003.
    const struct
    {
        uint16_t season;
        int32_t from_below, top_clubs;
    } cases[] = {{2002, 14, 16}, {2003, 16, 14}};
    for (const auto &c : cases) {
        // Two clubs fewer from 2003.
        for (size_t i = 0; i < 2; ++i)
            top_clubs[i]->set_division(c.top_clubs == 16 ? top : nullptr);
        // Made without the world's make, as each season needs a new cup. Its year and nation
        // therefore have to be set by hand before the first stage is created.
        auto cup = std::unique_ptr<POL_FA_CUP>(new POL_FA_CUP);
        cup->set_season_year_value(c.season);
        cup->set_nation(poland);
        cup->create_first_stages(true);
        auto *stage = dynamic_cast<CUP_STAGE *>(cup->get_stage(0));
        ASSERT_NE(stage, nullptr) << c.season;
        ASSERT_EQ(stage->get_entry_count(), 48) << c.season;
        // The best-known of the level below, the second division, then the top division;
        // each seeded by the level of its division.
        for (int32_t i = 0; i < 48; ++i) {
            const TEAM *team = stage->get_entry(i)->team;
            // The entry list runs from the lowest level up. The first round takes its clubs from
            // the front of the list, which is what keeps the top division out until the second
            // round.
            const COMP *expected = i < c.from_below        ? comp(pol_ids::regional_pool)
                                   : i < c.from_below + 18 ? static_cast<COMP *>(second)
                                                           : static_cast<COMP *>(top);
            EXPECT_EQ(team->get_division(), expected) << c.season << " " << i;
            // The regional pool has a league level below 0 and would rank ahead of the top
            // division, so its clubs are entered at level 20.
            EXPECT_EQ(stage->get_entry(i)->level,
                      expected->get_league_level() < 0 ? 20 : expected->get_league_level())
                << c.season << " " << i;
        }
        // The clubs were added in rising order of reputation, so the last one is the best-known
        // and heads the list.
        EXPECT_EQ(stage->get_entry(0)->team, below.back()) << c.season;

        int16_t count = -1;
        auto settings = settings_of<CUP_SETTINGS>(*cup, 0, count);
        ASSERT_NE(settings, nullptr);
        EXPECT_EQ(count, 48);
        ASSERT_EQ(settings->get_rounds().get_count(), 6);
        // Everyone but the top division enters here: 48 - 16 = 32 in 2002 and 48 - 14 = 34 in
        // 2003.
        const int16_t first_round = static_cast<int16_t>(48 - c.top_clubs);
        // The first round always has 16 ties, so its winners and the top division meet in a second
        // round of 32. In 2002 that is 16 + 16; in 2003 it is 16 + 14 and the two clubs for whom
        // the first round has no tie.
        const struct
        {
            int32_t stage_name;
            int16_t teams, ties, entering;
            uint8_t legs, venue;
        } rounds[] = {{6, first_round, 16, first_round, 1, 1},
                      {7, 32, 16, static_cast<int16_t>(c.top_clubs), 1, 1},
                      {8, 16, 8, 0, 1, 1},
                      {17, 8, 4, 0, 2, 1},
                      {18, 4, 2, 0, 2, 1},
                      {20, 2, 1, 0, 2, 2}};
        for (int32_t i = 0; i < 6; ++i) {
            const CUP_ROUND *round = settings->get_round(i);
            EXPECT_EQ(round->stage_name->get_unique_id(), rounds[i].stage_name) << i;
            EXPECT_EQ(round->team_count, rounds[i].teams) << c.season << " " << i;
            EXPECT_EQ(round->tie_count, rounds[i].ties) << i;
            // These are the entrants as the settings give them, 14 in 2003. The built stage raises
            // that number to 16 when it adds the first round's surplus.
            EXPECT_EQ(round->new_entrants, rounds[i].entering) << c.season << " " << i;
            EXPECT_EQ(round->legs, rounds[i].legs) << i;
            EXPECT_EQ(round->venue_code, rounds[i].venue) << i;
            EXPECT_EQ(round->substitution_rule, 0) << i;
            // The rule codes change at the fourth round, where single matches give way to ties of
            // two legs.
            EXPECT_EQ(round->first_match_rules, i < 3 ? 3 : 0) << i;
            EXPECT_EQ(round->second_match_rules, i < 3 ? 14 : 3) << i;
        }
        EXPECT_EQ(settings->get_round(5)->winner_prize, 500);
        // The first round is drawn on the Tuesday nearest 16 August.
        EXPECT_EQ(settings->get_round(0)->draw_date.get_day_of_week(), 3);
        // The cup goes before the next season's case moves clubs between divisions and builds
        // another.
        cup.reset();
    }
}

// The semi-finals' second legs and the final come later in seasons of an even year.
TEST_F(PolandRules, CupEndsInJuneInEvenYearsAndInMayInOddOnes)
{
    // The group manager, with a competition manager in it, is in place before the cup adds its
    // round dates, and is taken down by hand at the end of the test.
    std::optional<RULE_GROUP_MANAGER> groups;
    groups.emplace();
    groups->set_comp_manager(new COMP_MANAGER);
    POL_FA_CUP *cup = make<POL_FA_CUP>();
    cup->add_round_dates();
    const struct
    {
        uint16_t season;
        QV_SHORT_DATE semi_final_second_leg, final_first_leg, final_second_leg;
    } cases[] = {{2002, day(21, 5, 2003), day(11, 6, 2003), day(18, 6, 2003)},
                 {2003, day(12, 5, 2004), day(19, 5, 2004), day(26, 5, 2004)}};
    for (const auto &c : cases) {
        // The round dates were added once, before the loop, yet the settings must still follow the
        // year set here.
        cup->set_season_year_value(c.season);
        int16_t count = -1;
        auto settings = settings_of<CUP_SETTINGS>(*cup, 0, count);
        ASSERT_NE(settings, nullptr);
        const CUP_ROUND *semi_finals = settings->get_round(4);
        const CUP_ROUND *final = settings->get_round(5);
        // A round stores the date of its first leg and the gap to the second, so the second leg is
        // found by adding the two.
        EXPECT_EQ(day_value(semi_finals->match_date.add_days(semi_finals->days_between_legs)),
                  c.semi_final_second_leg.get_value())
            << c.season;
        // The final's legs are a week apart in both seasons, 11 and 18 June 2003 or 19 and 26 May
        // 2004, so it is the first leg that moves.
        EXPECT_EQ(day_value(final->match_date), c.final_first_leg.get_value()) << c.season;
        EXPECT_EQ(day_value(final->match_date.add_days(final->days_between_legs)),
                  c.final_second_leg.get_value())
            << c.season;
        EXPECT_EQ(final->match_date.get_time_code(), 1930) << c.season;
        // The final is drawn the day after the semi-finals' second leg.
        EXPECT_EQ(day_value(final->draw_date), c.semi_final_second_leg.add_days(1).get_value()) << c.season;
    }
    groups.reset();
}

// From 2003 the first round lists 34 for its 16 ties: the two left over head the second
// round's entrants and no club is lost.
TEST_F(PolandRules, CupFirstRoundsSurplusHeadsTheSecondRound)
{
    hold_plain({non_league_pool, pol_ids::regional_pool});
    POL_FIRST *top = make<POL_FIRST>(2003);
    POL_SECOND *second = make<POL_SECOND>(2003);
    // Exactly as many clubs as the cup needs in 2003, 16 + 18 + 14 = 48, so a club that went
    // missing could not be made up from a reserve.
    add_clubs(comp(pol_ids::regional_pool), 16, 20);
    add_clubs(second, 18, 200);
    add_clubs(top, 14, 500);
    POL_FA_CUP *cup = make<POL_FA_CUP>(2003);
    cup->create_first_stages(true);
    auto *stage = dynamic_cast<CUP_STAGE *>(cup->get_stage(0));
    ASSERT_NE(stage, nullptr);
    ASSERT_EQ(stage->get_entry_count(), 48);
    const CUP_ROUND *second_round = stage->get_round(1);
    // Entrants are positions in the entry list. The 16 ties of the first round use positions 0 to
    // 31, so the second round's entrants start at 32 with the two left over.
    EXPECT_EQ(second_round->first_entrant, 32);
    // The two left over and the top division's 14.
    EXPECT_EQ(second_round->new_entrants, 16);
    // Every tie of the first round has two entrants; every club has a place in the tree.
    std::set<int32_t> placed;
    // The second round has 16 ties as well, and together the two rounds must hold every club of
    // the list.
    for (int32_t round = 0; round < 2; ++round)
        for (int32_t t = 0; t < (round == 0 ? 16 : 16); ++t) {
            CUP_TIE *tie = stage->get_tie(round, t);
            ASSERT_NE(tie, nullptr);
            // A side still waiting for a first-round winner has a negative team and is skipped.
            // That leaves 32 clubs in the first round and 16 of the second round's 32 sides.
            for (const auto &side : tie->sides)
                if (side.team >= 0)
                    placed.insert(side.team);
        }
    // Being a set, it counts a club once, so 48 means that no entrant was left out and none took
    // another's place.
    EXPECT_EQ(placed.size(), 48u);
}
