/*
 * Runs the Croatian rule set against a small in-memory world and checks its settings, its
 * competitions, the league that splits in two, the play-off and both cups. No match is simulated:
 * the helpers write results straight into table rows, ask the table for its state and then tell
 * the competition that the stage has finished. That order matters, because a stage list grows only
 * in response to those calls. Competitions are built by the fixture's make functions where others
 * must find them, and as local objects where a test needs a fresh one. Reports are captured
 * globally, so a test that counts them clears them first.
 */
#include "calendar_dates.h"
#include "competitions/comp_records.h"
#include "competitions/comp_stats.h"
#include "competitions/cup_round.h"
#include "competitions/cup_settings.h"
#include "competitions/cup_stage.h"
#include "competitions/discipline_rules.h"
#include "competitions/fixture.h"
#include "competitions/fixture_rules.h"
#include "competitions/league_settings.h"
#include "competitions/league_stage.h"
#include "competitions/league_team.h"
#include "competitions/reserve_league_info.h"
#include "competitions/rule_group.h"
#include "competitions/rule_group_settings.h"
#include "competitions/squad_selection_rules.h"
#include "competitions/stadium_manager.h"
#include "competitions/stage_fate_action.h"
#include "database/clubs/division_min_counts.h"
#include "nation_rules_world.h"
#include "report_capture.h"
#include "rules/association_recipes.h"
#include "rules/cro_cups.h"
#include "rules/cro_leagues.h"
#include "rules/cro_rule_group.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <vector>

namespace {

// Croatia, the stage names its competitions play and whichever of its competitions a test
// makes, all held by the world as the game holds them.
class CroatiaRules : public NATION_RULES_WORLD
{
protected:
    void SetUp() override
    {
        // The tests later read 28, 6, 7, 17, 18 and 20 back as the stage names of the cup's six
        // rounds, and 18 and 20 as the play-off's. They follow the stage_name pointer without a
        // null check, so these ids must stay in the list.
        croatia = set_up_nation(cro_ids::nation, "CRO", {6, 7, 17, 18, 20, 21, 28, 108, 109});
    }

    // The parent and each of its children held by the world.
    template <class T> T *make_level(uint16_t season = 2002)
    {
        // The children already exist when the parent has been made. The parent does not delete
        // them, as the test that frees both separately relies on, so each one has to be held by
        // the world in its own right.
        T *parent = make<T>(season);
        for (int32_t i = 0; i < parent->get_children().get_count(); ++i) {
            CHILD_COMP *child = parent->get_children().get(i);
            // The children must share the parent's season, since their match dates are worked out
            // from it.
            child->set_season_year_value(season);
            hold(child);
        }
        return parent;
    }

    // Gives a competition a past winner. The winner may be null, which leaves a record with an
    // empty winner's place. A second call for the same competition adds another record and makes
    // that one the competition's history, so one test can go through several pasts.
    void record(int32_t comp_id, TEAM *winner)
    {
        auto *history = new COMP_HISTORY;
        history->comp = comp(comp_id);
        history->teams[COMP_HISTORY::winner] = winner;
        database->get_table(table_ids::competition_histories)->add_record(history);
        comp(comp_id)->set_history(history);
    }

    // A ground of its own in the city for the club.
    STADIUM *give_ground(TEAM *team, CITY *city)
    {
        auto *ground = new STADIUM;
        ground->set_unique_id(++next_id);
        ground->set_city(city);
        database->get_table(table_ids::stadiums)->add_record(ground);
        // The new ground is appended at the end, so the table is put back in unique id order. The
        // test that adds the final ground does the same before it asks the cup for its venue.
        database->get_table(table_ids::stadiums)->sort(DATABASE_RECORD::compare_unique_ids, true);
        team->set_stadium(ground);
        return ground;
    }

    // The city has nothing but an id and a place in its table, which is enough because the tests
    // only care whether two grounds share the same city. Its id comes from the same counter as the
    // grounds' ids.
    CITY *add_city()
    {
        auto *city = new CITY;
        city->set_unique_id(++next_id);
        database->get_table(table_ids::cities)->add_record(city);
        return city;
    }

    // Null until SetUp has run. Cups that a test builds itself are given this nation by hand.
    NATION *croatia = nullptr;
};

// The caller owns the settings that come back. A null result means that the competition has none
// for this stage or that they are of another class than T. The count is filled by the call;
// callers set it to -1 first, so a count left unwritten would fail their check.
template <class T> std::unique_ptr<T> settings_of(ACTUAL_COMP &comp, int8_t stage, int16_t &count)
{
    return std::unique_ptr<T>(dynamic_cast<T *>(comp.create_stage_settings(stage, count)));
}

// Index 0 is the whole league's table and 1 and 2 are the groups it splits into. A stage of
// another class, such as the play-off's cup stage, gives null.
LEAGUE_STAGE *table_of(const ACTUAL_COMP &comp, int8_t index = 0)
{
    return dynamic_cast<LEAGUE_STAGE *>(comp.get_stage(index));
}

// Keeps the order in which the stage lists its clubs. The play-off tests compare that order
// exactly, while the test of the split groups turns the result into a set because only membership
// counts there.
std::vector<TEAM *> teams_of(STAGE &stage)
{
    ARRAY<TEAM *, int16_t> list;
    stage.get_teams(list);
    std::vector<TEAM *> out;
    for (int32_t i = 0; i < list.get_count(); ++i)
        out.push_back(list.get(i));
    return out;
}

// Every club has played that many matches, the table's order its list order (the first
// team top).
void play_rounds(LEAGUE_STAGE &table, int16_t played)
{
    const int32_t count = table.get_team_count();
    // The clubs are copied out before any row is written, so the points depend only on the order
    // at the moment of the call.
    std::vector<TEAM *> teams;
    for (int32_t i = 0; i < count; ++i)
        teams.push_back(table.get_row(i)->team);
    for (int32_t i = 0; i < count; ++i) {
        LEAGUE_TEAM *row = table.find_table_row(teams[i]);
        row->overall.played = played;
        row->overall.results = played;
        // With 12 clubs the first gets 12 wins and 36 points and the last 1 win and 3 points, so
        // no two are level. The values are overwritten, not added to: a second call with more
        // matches played leaves the points and the order as they were. Draws and defeats are not
        // filled in.
        row->overall.won = static_cast<int16_t>(count - i);
        row->overall.points = static_cast<int16_t>(3 * (count - i));
    }
}

// The league through its 22 rounds to its split, then through the groups to its end.
void play_season(ACTUAL_COMP &league)
{
    // A failed ASSERT here leaves only this helper, not the test that called it, so the caller
    // goes on with a league that has not ended.
    LEAGUE_STAGE *table = table_of(league);
    ASSERT_NE(table, nullptr);
    play_rounds(*table, 22);
    // State 1 means the table is ready to split. Asking is not a plain read: the split test shows
    // that the call which returns 1 also turns first_phase from 1 to 0, so it has to come before
    // on_stage_finished.
    ASSERT_EQ(table->get_state(true), 1);
    league.on_stage_finished(table);
    // Only the league's own table is brought to 32 matches. The two groups' tables stay untouched,
    // because the end of the season, state 2, is read from the main table.
    play_rounds(*table, 32);
    ASSERT_EQ(table->get_state(false), 2);
    league.on_stage_finished(table);
}

} // namespace

TEST_F(CroatiaRules, BindingGivesCroatiasSettingsRuleSetsAndTransferRules)
{
    // The divisions are held before the bind because the settings are expected to point at these
    // very objects, and the minimum club counts further down are looked up through them.
    hold_plain({cro_ids::first_division, cro_ids::second_level, cro_ids::third_level});
    for (const int32_t id : cro_ids::second_divisions)
        hold_plain({id});
    for (const int32_t id : cro_ids::third_divisions)
        hold_plain({id});
    // Registration has to come before bind_entry_points, which finds the rule functions through
    // the registered tables.
    DYNLIB::register_table(cro_rule_table);
    RULE_GROUP group(rule_group_kinds::nation, croatia, europe);
    ASSERT_TRUE(group.bind_entry_points());
    RULE_GROUP_SETTINGS *settings = group.get_settings();
    ASSERT_NE(settings, nullptr);
    // 5 July.
    EXPECT_EQ(settings->season_start_day, 185);
    ASSERT_EQ(settings->get_league_level_count(), 2);
    EXPECT_EQ(settings->get_league_comp(0), comp(cro_ids::first_division));
    EXPECT_EQ(settings->get_league_comp(1), comp(cro_ids::second_level));
    EXPECT_EQ(std::vector<int>({settings->first_depth, settings->default_depth, settings->depth}),
              (std::vector<int>{1, 1, 1}));
    EXPECT_EQ(std::vector<int>(
                  {settings->weekday_kick_off, settings->saturday_kick_off, settings->sunday_kick_off}),
              (std::vector<int>{1930, 1500, -1}));
    // Youth sides of every level: 24 matches, 13 a league, 29 July to 24 March on Saturday at noon.
    EXPECT_EQ(settings->get_reserve_leagues().flags, 33);
    const auto &reserves = settings->get_reserve_leagues().definitions;
    ASSERT_EQ(reserves.get_count(), 1);
    const RESERVE_LEAGUE_INFO *info = reserves.get(0);
    // Months count from 0 in this row, so 29, 6 is 29 July and 24, 2 is 24 March. The time 1200 is
    // hours and minutes, which makes it noon.
    EXPECT_EQ(reserve_row(*info), (std::vector<int>{3, 24, 13, 7, 1200, 29, 6, 24, 2}));

    // Both sets: at most four foreign players; the regional divisions' set at least two under 22.
    group.create_fixture_rules();
    ASSERT_EQ(settings->get_fixture_rules_count(), 2);
    // Set 0 holds one rule and set 1 holds two, hence the expected count of set + 1. The limit on
    // foreign players comes first in both, and the under-22 rule is the second one of set 1.
    for (int32_t set = 0; set < 2; ++set) {
        const SQUAD_SELECTION_RULES *list = settings->get_fixture_rules(set)->get_rule_list();
        ASSERT_NE(list, nullptr) << set;
        ASSERT_EQ(list->get_count(), set + 1) << set;
        EXPECT_EQ(std::vector<int>({list->get_rule(0)->kind, list->get_rule(0)->limit}), (std::vector<int>{4, 4}));
        EXPECT_EQ(list->get_rule(0)->direction, SQUAD_SELECTION_RULE::at_most);
        if (set == 1) {
            EXPECT_EQ(std::vector<int>({list->get_rule(1)->kind, list->get_rule(1)->limit}),
                      (std::vector<int>{22, 2}));
            EXPECT_EQ(list->get_rule(1)->direction, SQUAD_SELECTION_RULE::at_least);
        }
    }

    // A one-match ban at every third booking.
    group.create_discipline_rules();
    ASSERT_EQ(settings->get_discipline_rules_count(), 1);
    const DISCIPLINE_RULES *discipline = settings->get_discipline_rules(0);
    ASSERT_NE(discipline, nullptr);
    EXPECT_EQ(discipline->get_scheme(), 2);
    EXPECT_EQ(std::vector<int>({discipline->get_booking_kind(), discipline->get_first_dismissal_option(),
                                discipline->get_dismissal_option(), discipline->get_ban_period_kind(),
                                discipline->get_scope_kind(), discipline->get_second_pair_first(),
                                discipline->get_second_pair_second()}),
              (std::vector<int>{0, 1, 0, 0, 3, 0, 3}));

    // The summer window from the Sunday nearest 17 June to 31 August for every level, January
    // for the first division's clubs alone, and the close season to the Saturday nearest 22 July.
    CRO_TRANSFER_RULES template_season;
    template_season.setup_for_year(2000);
    ASSERT_EQ(template_season.get_window_count(), 3);
    // The length is the end day minus the start day, so 18 June to 31 August is 12 + 31 + 31 = 74.
    // Levels 255 and 255 stand for every level, while 0 and 0 stand for the first division alone.
    const struct
    {
        uint8_t kind, first_level, last_level;
        int32_t days;
        QV_SHORT_DATE from, to;
    } windows[] = {{window_kinds::general, 255, 255, 74, day(18, 6, 2000), day(31, 8, 2000)},
                   {window_kinds::general, 0, 0, 30, day(1, 1, 2001), day(31, 1, 2001)},
                   {window_kinds::close_season, 255, 255, 34, day(18, 6, 2000), day(22, 7, 2000)}};
    for (int32_t w = 0; w < 3; ++w) {
        const TRANSFER_WINDOW *window = template_season.get_window(w);
        ASSERT_NE(window, nullptr) << w;
        EXPECT_EQ(window->window_kind, windows[w].kind) << w;
        EXPECT_EQ(window->end_day - window->start_day, windows[w].days) << w;
        // The January window falls in 2001, outside the template year, so only its length of 30
        // days is checked. The other two windows are also compared by date.
        if (windows[w].from.get_year() == 2000) {
            EXPECT_EQ(TRANSFER_RULES::day_to_date(window->start_day).get_value(), windows[w].from.get_value()) << w;
            EXPECT_EQ(TRANSFER_RULES::day_to_date(window->end_day).get_value(), windows[w].to.get_value()) << w;
        }
        // The levels of the close season are not compared, so the 255s in its row have no effect.
        if (windows[w].kind != window_kinds::close_season) {
            EXPECT_EQ(std::make_pair(window->first_level, window->last_level),
                      std::make_pair(windows[w].first_level, windows[w].last_level))
                << w;
        }
    }
    // Six loan signings a season, for the clubs without a division only.
    EXPECT_EQ(template_season.get_loan_rule_count(), 1);
    EXPECT_EQ(template_season.get_transfer_limit_count(), 0);

    DIVISION_MIN_COUNTS counts;
    // The clubs are counted first, and the Croatian limits are then written into the same object.
    counts.count_division_teams(*database);
    cro_get_minimum_division_teams(1, &counts);
    const auto entry = [&](int32_t id) {
        // The limits are stored by the competition's index in its table, not by its unique id, so
        // the id has to be turned into a record first.
        const auto &limits = counts.by_comp.get(comp(id)->get_index());
        return std::make_pair(limits.minimum, limits.maximum);
    };
    for (const int32_t id : {cro_ids::first_division, cro_ids::second_divisions[0], cro_ids::second_divisions[1]})
        EXPECT_EQ(entry(id), (std::pair<int16_t, int16_t>{12, 12})) << id;
    for (const int32_t id : cro_ids::third_divisions)
        EXPECT_EQ(entry(id), (std::pair<int16_t, int16_t>{10, -1})) << id;
}

// Five competitions at any depth; each level's divisions in their parent's order, without
// region bounds.
TEST_F(CroatiaRules, FiveCompetitionsAndTheLevelsDivisions)
{
    RULE_GROUP group(rule_group_kinds::nation, croatia, europe);
    cro_setup_comps(&group, 0);
    std::vector<std::vector<int32_t>> found;
    std::vector<std::vector<int32_t>> children;
    for (int32_t i = 0; i < group.get_comps().get_count(); ++i) {
        ACTUAL_COMP *made = group.get_comps().get(i);
        // The columns are the id, the type code, the league level, the number of stages and
        // whether it is a parent. The first division's 4 stages are its table, the two groups and
        // the play-off; the two parents count none of their own.
        found.push_back({made->get_unique_id(), made->get_type_code(), made->get_league_level(),
                         made->get_stage_count(), made->is_parent()});
        if (auto *parent = dynamic_cast<PARENT_COMP *>(made))
            for (int32_t c = 0; c < parent->get_children().get_count(); ++c) {
                // The group's list holds only the five competitions, so the children have to be
                // freed separately. Each one goes at the end of its pass, while its parent is
                // still alive, because the row reads the parent's id through the child. The
                // parent's list must not be used afterwards.
                std::unique_ptr<CHILD_COMP> child(parent->get_children().get(c));
                children.push_back({child->get_unique_id(), child->get_parent_comp()->get_unique_id(),
                                    child->get_stage_count(), child->second_min == CHILD_COMP::unset_bound});
            }
    }
    for (int32_t i = 0; i < group.get_comps().get_count(); ++i)
        delete group.get_comps().get(i);
    // The competitions have just been deleted, so the list is emptied before the group itself goes
    // out of scope with pointers to them.
    group.get_comps().clear(false, true);
    EXPECT_EQ(found, (std::vector<std::vector<int32_t>>{{129645, 0, 0, 4, 0},
                                                        {129646, 1, 1, 0, 1},
                                                        {145436, 1, 2, 0, 1},
                                                        {129648, 2, -1, 1, 0},
                                                        {130934, 5, -1, 1, 0}}));
    // The columns are the id, the parent's id, the number of stages and whether the region bound
    // is unset. The rows follow the parent's order, which is not the order of the ids: 129756
    // comes fourth in the third level. The regional divisions have 3 stages, one fewer than the
    // first division, as they have no play-off of their own.
    EXPECT_EQ(children, (std::vector<std::vector<int32_t>>{{129987, 129646, 3, 1},
                                                           {129988, 129646, 3, 1},
                                                           {129755, 145436, 0, 1},
                                                           {129757, 145436, 0, 1},
                                                           {129758, 145436, 0, 1},
                                                           {129756, 145436, 0, 1},
                                                           {129759, 145436, 0, 1}}));
}

// The first 22 rounds of 32 matches a club: the league's places, its group settings and
// the play-off's rounds.
TEST_F(CroatiaRules, SplitLeagueAndPlayOffSettings)
{
    CRO_A1 *first = make<CRO_A1>();
    CRO_A2 *second = make_level<CRO_A2>();
    // The result is not used, but the third level must exist, because the regions' relegation
    // action points to it as its destination.
    make_level<CRO_THIRD>();
    const struct
    {
        ACTUAL_COMP *league;
        uint16_t flags;
        std::vector<int> places;
        std::vector<std::pair<uint8_t, int32_t>> moves;
        uint32_t first_round;
    } cases[] = {{first,
                  1,
                  {0, 0, 1, 1},
                  {{fate_action_types::relegation, cro_ids::second_level}},
                  day(27, 7, 2002).get_value()},
                 {second->get_children().get(0),
                  5,
                  {1, 0, 0, 1},
                  {{fate_action_types::promotion, cro_ids::first_division},
                   {fate_action_types::relegation, cro_ids::third_level}},
                  day(17, 8, 2002).get_value()}};
    for (const auto &c : cases) {
        int16_t count = -1;
        auto settings = settings_of<LEAGUE_SETTINGS>(*c.league, 0, count);
        ASSERT_NE(settings, nullptr);
        EXPECT_EQ(count, 12);
        // The 32 matches are 22 before the split, two against each of 11 opponents, and 10 after
        // it, two against each of the 5 others in the group.
        EXPECT_EQ(std::vector<int>({settings->matches_per_team, settings->first_phase, settings->flags,
                                    settings->meetings, settings->substitution_rule}),
                  (std::vector<int>{32, 1, c.flags, 2, 0}));
        // In the first division one club goes down and one goes to the play-off: the twelfth and
        // the eleventh. A region has one place for promotion and one for relegation.
        EXPECT_EQ(std::vector<int>({settings->promotion_places, settings->upper_playoff_places,
                                    settings->lower_playoff_places, settings->relegation_places}),
                  c.places);
        // The top six to the championship group, the others to the relegation group, then
        // the moves and the play-off's place.
        const auto &actions = settings->get_fate_actions();
        // The two moves into the groups, the league's own moves and the play-off's place make 3 +
        // 1 = 4 actions for the first division and 3 + 2 = 5 for a region. The own moves therefore
        // start at index 2.
        ASSERT_EQ(actions.get_count(), static_cast<int32_t>(3 + c.moves.size()));
        for (size_t m = 0; m < c.moves.size(); ++m) {
            const STAGE_FATE_ACTION *action = actions.get(2 + static_cast<int32_t>(m));
            // Stays null if the action is neither a promotion nor a relegation. The id then
            // compares as -1, and the test reports a mismatch instead of reading through a null
            // pointer.
            const COMP *to = nullptr;
            if (const auto *up = dynamic_cast<const LEAGUE_FATE_ACTION_PROMOTION *>(action))
                to = up->destination;
            if (const auto *down = dynamic_cast<const LEAGUE_FATE_ACTION_RELEGATION *>(action))
                to = down->destination;
            EXPECT_EQ(std::make_pair(action->get_type(), to ? to->get_unique_id() : -1), c.moves[m]) << m;
        }
        // 22 rounds on Saturdays and Tuesdays from late July (the regions from August) to
        // the end of March, none from December to the middle of February.
        LEAGUE_DATE_ARRAY &dates = settings->get_match_dates();
        // Without the sort, the first and last entries need not be the earliest and latest rounds
        // that the next checks take them for.
        dates.sort_by_date();
        EXPECT_EQ(dates.get_count(), 22);
        EXPECT_EQ(QV_SHORT_DATE(dates.get(0)->date).get_value(), c.first_round);
        EXPECT_LE(QV_SHORT_DATE(dates.get(dates.get_count() - 1)->date).get_value(), day(31, 3, 2003).get_value());
        for (int32_t i = 0; i < dates.get_count(); ++i) {
            const uint32_t value = QV_SHORT_DATE(dates.get(i)->date).get_value();
            EXPECT_TRUE(value <= day(7, 12, 2002).get_value() || value >= day(15, 2, 2003).get_value()) << i;
        }
        // The groups: six clubs, ten rounds from April, their results the league's.
        for (int8_t group = 1; group <= 2; ++group) {
            // Reset for each group, so that a count left over from the previous call cannot
            // satisfy the check.
            count = -1;
            auto half = settings_of<LEAGUE_SETTINGS>(*c.league, group, count);
            ASSERT_NE(half, nullptr);
            EXPECT_EQ(count, 6);
            // The linked stage is number 0, the whole league's table. Only the championship group
            // carries flag 1, and neither group has fate actions.
            EXPECT_EQ(std::vector<int>({half->flags, half->linked_stage_mode, half->linked_stage_index,
                                        half->first_phase, half->get_fate_actions().get_count()}),
                      (std::vector<int>{group == 1 ? 1 : 0, 1, 0, 0, 0}));
            EXPECT_EQ(half->get_match_dates().get_count(), 10);
        }
    }

    // The play-off: the regional champions, then the first round's loser against the
    // eleventh; two legs four days apart.
    int16_t count = -1;
    auto playoff = settings_of<CUP_SETTINGS>(*first, cro_ids::playoff_stage, count);
    ASSERT_NE(playoff, nullptr);
    EXPECT_EQ(count, 3);
    ASSERT_EQ(playoff->get_rounds().get_count(), 2);
    // The first round takes two new clubs. Its loser goes on to round index 1, where one more club
    // enters, so 2 + 1 gives the three entrants. The first tie's second leg is on 7 June, four
    // days after 3 June, which leaves three days before the second round starts on 10 June.
    const struct
    {
        int32_t name;
        int16_t entrants;
        uint8_t next_winner, next_loser;
        uint32_t match;
    } rounds[] = {{18, 2, CUP_ROUND::none, 1, day(3, 6, 2003).get_value()},
                  {20, 1, CUP_ROUND::none, 2, day(10, 6, 2003).get_value()}};
    for (int32_t r = 0; r < 2; ++r) {
        const CUP_ROUND *round = playoff->get_round(r);
        EXPECT_EQ(round->stage_name->get_unique_id(), rounds[r].name) << r;
        EXPECT_EQ(std::vector<int>({round->team_count, round->tie_count, round->new_entrants, round->legs,
                                    round->days_between_legs, round->first_match_rules, round->second_match_rules,
                                    round->next_round_winner, round->next_round_loser}),
                  (std::vector<int>{2, 1, rounds[r].entrants, 2, 4, 0, 7, rounds[r].next_winner,
                                    rounds[r].next_loser}))
            << r;
        EXPECT_EQ(QV_SHORT_DATE(round->match_date).get_value(), rounds[r].match) << r;
    }
    EXPECT_EQ(playoff->get_fate_actions().get_count(), 5);
    // The first division's stages are numbered 0 to 3, so 4 is the first number without settings.
    EXPECT_EQ(first->create_stage_settings(4, count), nullptr);
}

// After the 22nd round, and not while one club has played 21: the two groups of six, once,
// and a table whose lower six never climb above sixth.
TEST_F(CroatiaRules, LeagueSplitsAfterTwentyTwoRoundsAndKeepsItsHalvesApart)
{
    CRO_A1 *first = make<CRO_A1>();
    add_clubs(first, 12, 1000);
    first->create_first_stages(true);
    ASSERT_EQ(first->get_stage_list_count(), 1);
    // The stage count is what the competition plans, 4, while the stage list holds what has been
    // built so far, which is only the table.
    EXPECT_EQ(first->get_stage_count(), 4);
    LEAGUE_STAGE *table = table_of(*first);
    ASSERT_NE(table, nullptr);
    play_rounds(*table, 22);
    table->get_row(11)->overall.played = 21;
    EXPECT_EQ(table->get_state(true), 0);
    // The call that returned 0 left the first phase open. Only the one that finds every club on 22
    // matches closes it.
    ASSERT_EQ(table->get_league_settings()->first_phase, 1);
    table->get_row(11)->overall.played = 22;
    EXPECT_EQ(table->get_state(true), 1);
    EXPECT_EQ(table->get_league_settings()->first_phase, 0);
    first->on_stage_finished(table);
    ASSERT_EQ(first->get_stage_list_count(), 3);
    std::vector<TEAM *> before;
    for (int32_t i = 0; i < 12; ++i)
        before.push_back(table->get_row(i)->team);
    for (int8_t group = 1; group <= 2; ++group) {
        LEAGUE_STAGE *half = table_of(*first, group);
        ASSERT_NE(half, nullptr);
        const std::vector<TEAM *> members = teams_of(*half);
        // Group 1 must hold rows 0 to 5 and group 2 rows 6 to 11 of the table at the split.
        EXPECT_EQ(std::set<TEAM *>(members.begin(), members.end()),
                  std::set<TEAM *>(before.begin() + 6 * (group - 1), before.begin() + 6 * group));
    }
    EXPECT_EQ(table->get_league_settings()->split_position, 6);
    // Past the split the league plays on: no play-off yet, nothing built twice.
    EXPECT_EQ(table->get_state(false), 0);
    first->on_stage_finished(table);
    EXPECT_EQ(first->get_stage_list_count(), 3);

    // The seventh wins everything after the split: it leads the lower half only.
    table->find_table_row(before[6])->overall.points = 500;
    // The leader has 36 points, so an ordinary sort would put the club with 500 in row 0. It has
    // to stop at row 6, the first place below the split.
    table->sort_table(table_kinds::overall, false);
    EXPECT_EQ(table->get_row(0)->team, before[0]);
    EXPECT_EQ(table->get_row(6)->team, before[6]);
}

// The play-off is built once, by whichever of the first division and the second region ends
// last: the regional champions, then the first division's eleventh, shown by the second level.
TEST_F(CroatiaRules, PlayOffIsBuiltOnceByTheLastLeagueToEnd)
{
    CRO_A1 *first = make<CRO_A1>();
    CRO_A2 *second = make_level<CRO_A2>();
    make_level<CRO_THIRD>();
    add_clubs(first, 12, 1000);
    for (int32_t c = 0; c < 2; ++c)
        add_clubs(second->get_children().get(c), 12, static_cast<int16_t>(300 + 100 * c));
    for (const bool first_ends_first : {true, false}) {
        std::vector<ACTUAL_COMP *> leagues = {first, second->get_children().get(0), second->get_children().get(1)};
        // Both orders are played with the same competitions. Everything is reset first so that the
        // expected stage counts start again from 1.
        second->reset_season();
        for (ACTUAL_COMP *league : leagues) {
            league->reset_season();
            league->set_complete(0);
            league->create_first_stages(true);
        }
        // The rotation turns first division, region 1, region 2 into region 1, region 2, first
        // division. The second region ends last in the first pass and the first division in the
        // second.
        if (!first_ends_first)
            std::rotate(leagues.begin(), leagues.begin() + 1, leagues.end());
        bool first_played = false;
        for (size_t i = 0; i < leagues.size(); ++i) {
            play_season(*leagues[i]);
            // The expected stage counts of the first division after each league are 3, 3, 4 when
            // it plays first and 1, 1, 4 when it plays last.
            first_played = first_played || leagues[i] == first;
            // The parent has to be told that a region has ended. The first division is no child
            // competition, so the cast gives null and the step is skipped for it.
            if (auto *region = dynamic_cast<CHILD_COMP *>(leagues[i]))
                second->child_season_complete(region);
            // The league alone, then with its groups, and the play-off after the last.
            EXPECT_EQ(first->get_stage_list_count(), i + 1 == leagues.size() ? 4 : first_played ? 3 : 1)
                << first_ends_first << i;
        }
        auto *playoff = dynamic_cast<CUP_STAGE *>(first->get_stage(cro_ids::playoff_stage));
        ASSERT_NE(playoff, nullptr) << first_ends_first;
        // The order is part of the check: the two regional champions, who meet in the first round,
        // and then the club in row 10, the eleventh.
        EXPECT_EQ(teams_of(*playoff),
                  (std::vector<TEAM *>{table_of(*second->get_children().get(0))->get_row(0)->team,
                                       table_of(*second->get_children().get(1))->get_row(0)->team,
                                       table_of(*first)->get_row(10)->team}))
            << first_ends_first;
        ASSERT_EQ(second->get_stage_list_count(), 1);
        EXPECT_TRUE(second->get_stage(0)->is_virtual());
        // Built once.
        first->on_stage_finished(table_of(*first));
        second->child_season_complete(second->get_children().get(1));
        EXPECT_EQ(first->get_stage_list_count(), 4);
        EXPECT_EQ(second->get_stage_list_count(), 1);
    }
}

// Without the second level its regions' best-known clubs stand in for their champions.
TEST_F(CroatiaRules, WithoutTheSecondLevelTheRegionsBestKnownClubsStandIn)
{
    CRO_A1 *first = make<CRO_A1>();
    CRO_A2 *second = make_level<CRO_A2>();
    second->set_start_day(ACTUAL_COMP::switched_off);
    add_clubs(first, 12, 1000);
    std::set<TEAM *> best[2];
    for (int32_t c = 0; c < 2; ++c) {
        const std::vector<TEAM *> clubs = add_clubs(second->get_children().get(c), 12, static_cast<int16_t>(100 * c));
        // The clubs come back with the best known last. An entrant only has to be one of the top
        // three of its region, so the test does not depend on which of them is picked.
        best[c] = std::set<TEAM *>(clubs.end() - 3, clubs.end());
    }
    first->create_first_stages(true);
    play_season(*first);
    ASSERT_EQ(first->get_stage_list_count(), 4);
    const std::vector<TEAM *> entrants = teams_of(*first->get_stage(cro_ids::playoff_stage));
    ASSERT_EQ(entrants.size(), 3u);
    EXPECT_EQ(best[0].count(entrants[0]), 1u);
    EXPECT_EQ(best[1].count(entrants[1]), 1u);
    EXPECT_EQ(entrants[2], table_of(*first)->get_row(10)->team);
    EXPECT_EQ(first->get_extra_team_list().get_count(), 0);
    EXPECT_EQ(second->get_stage_list_count(), 0);
}

// The third level's best twelve first and the first division's clubs last, only the places
// between mixed; a short list mixes only the entries it has.
TEST_F(CroatiaRules, CupListsTheThirdLevelsBestThenTheRegionsAndTheFirstDivision)
{
    CRO_A1 *first = make<CRO_A1>();
    CRO_A2 *second = make_level<CRO_A2>();
    CRO_THIRD *third = make_level<CRO_THIRD>();
    const std::vector<TEAM *> top = add_clubs(first, 12, 5000);
    // Below the league depth: its clubs are chosen by reputation.
    third->set_start_day(ACTUAL_COMP::switched_off);
    for (int32_t c = 0; c < third->get_children().get_count(); ++c)
        third->get_children().get(c)->set_start_day(ACTUAL_COMP::switched_off);
    add_clubs(second->get_children().get(0), 12, 2000);
    add_clubs(second->get_children().get(1), 12, 2100);
    // Ten clubs in each of five divisions, with starting reputations of 100, 110 and so on up to
    // 140, put the list in rising order. The best twelve are then the fifth division's ten and the
    // last two of the fourth.
    std::vector<TEAM *> below;
    for (int32_t c = 0; c < 5; ++c)
        for (TEAM *team : add_clubs(third->get_children().get(c), 10, static_cast<int16_t>(100 + 10 * c)))
            below.push_back(team);
    // Repeated because the places in the middle are mixed, and the fixed places at both ends have
    // to hold in each run.
    for (int32_t run = 0; run < 3; ++run) {
        auto cup = std::make_unique<CRO_CUP>();
        // This cup is not made through the world, so its nation and season must be set before its
        // stages are created.
        cup->set_nation(croatia);
        cup->set_season_year_value(2002);
        cup->create_first_stages(true);
        ASSERT_EQ(cup->get_stage_list_count(), 1);
        auto *stage = dynamic_cast<CUP_STAGE *>(cup->get_stage(0));
        ASSERT_NE(stage, nullptr);
        ASSERT_EQ(stage->get_entry_count(), 48);
        std::vector<TEAM *> entrants;
        for (int32_t i = 0; i < 48; ++i)
            entrants.push_back(stage->get_entry(i)->team);
        // The third level's twelve best-known, the best first.
        std::vector<TEAM *> best(below.end() - 12, below.end());
        std::reverse(best.begin(), best.end());
        EXPECT_EQ(std::vector<TEAM *>(entrants.begin(), entrants.begin() + 12), best);
        // Entries from the 36th on stay where they were listed: the first division's twelve.
        std::set<TEAM *> last(entrants.begin() + 36, entrants.end());
        // Compared as sets, since the order among the first division's twelve clubs is not fixed
        // by this test.
        EXPECT_EQ(last, std::set<TEAM *>(top.begin(), top.end()));
        for (int32_t i = 12; i < 36; ++i)
            EXPECT_NE(entrants[i]->get_division(), first) << i;
        // Seeded by their division's level; the child divisions' clubs by level 0.
        EXPECT_EQ(stage->get_entry(0)->level, 0);
        EXPECT_EQ(stage->get_entry(47)->level, 0);
    }

    // With the divisions emptied but for the first, only what was listed is mixed and the
    // shortfall reported.
    const DATABASE_TABLE *teams = database->get_table(table_ids::teams);
    // Clubs outside the first division lose their division, which leaves 12 clubs for the cup's 48
    // places.
    for (int32_t i = 0; i < teams->get_count(); ++i)
        if (auto *team = dynamic_cast<TEAM *>(teams->get_record(i)); team && team->get_division() != first)
            team->set_division(nullptr);
    clear_captured_reports();
    auto cup = std::make_unique<CRO_CUP>();
    cup->set_nation(croatia);
    cup->set_season_year_value(2002);
    cup->create_first_stages(true);
    auto *stage = dynamic_cast<CUP_STAGE *>(cup->get_stage(0));
    ASSERT_NE(stage, nullptr);
    std::set<TEAM *> listed;
    // Places that could not be filled may have no team, so they are passed over.
    for (int32_t i = 0; i < stage->get_entry_count(); ++i)
        if (stage->get_entry(i)->team)
            listed.insert(stage->get_entry(i)->team);
    EXPECT_EQ(listed, std::set<TEAM *>(top.begin(), top.end()));
    EXPECT_EQ(count_captured_reports("only 12 entrants found"), 1);
}

// The 48 entrants come in two steps: 32 clubs play 16 ties, and the 16 winners meet 16 new clubs
// in a second round of 32. After that the field halves from 16 to 8, 4 and 2. The first three
// rounds have one leg and the last three have two, with the second leg's rules set only for those.
TEST_F(CroatiaRules, CupRoundsAndTheirDates)
{
    CRO_CUP *cup = make<CRO_CUP>();
    int16_t count = -1;
    auto settings = settings_of<CUP_SETTINGS>(*cup, 0, count);
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(count, 48);
    const struct
    {
        int32_t name;
        int16_t teams, ties, entering;
        uint8_t legs;
        uint16_t rules, second_rules, draw_flags;
        uint8_t fixture;
        uint32_t draw;
    } rows[] = {{28, 32, 16, 32, 1, 3, 0, 2, 3, day(17, 7, 2002).get_value()},
                {6, 32, 16, 16, 1, 3, 0, 2, 3, 0},
                {7, 16, 8, 0, 1, 3, 0, 2, 3, 0},
                {17, 8, 4, 0, 2, 0, 2, 2, 5, day(19, 2, 2003).get_value()},
                {18, 4, 2, 0, 2, 0, 2, 0, 5, 0},
                {20, 2, 1, 0, 2, 0, 2, 0, 5, day(10, 4, 2003).get_value()}};
    ASSERT_EQ(settings->get_rounds().get_count(), 6);
    for (int32_t r = 0; r < 6; ++r) {
        const CUP_ROUND *round = settings->get_round(r);
        EXPECT_EQ(round->stage_name->get_unique_id(), rows[r].name) << r;
        EXPECT_EQ(std::vector<int>({round->team_count, round->tie_count, round->new_entrants, round->legs,
                                    round->first_match_rules, round->second_match_rules, round->draw_flags,
                                    round->fixture_kind, round->replays, round->substitution_rule,
                                    round->venue_code}),
                  (std::vector<int>{rows[r].teams, rows[r].ties, rows[r].entering, rows[r].legs, rows[r].rules,
                                    rows[r].second_rules, rows[r].draw_flags, rows[r].fixture, 0, 0, 1}))
            << r;
        // A draw date of 0 in the row means that the date is not checked for that round.
        if (rows[r].draw) {
            EXPECT_EQ(QV_SHORT_DATE(round->draw_date).get_value(), rows[r].draw) << r;
        }
    }
    EXPECT_EQ(settings->get_fate_actions().get_count(), 0);
    EXPECT_EQ(cup->create_stage_settings(1, count), nullptr);
}

// A final between two clubs of one city is one match at the final ground; any other final,
// or one whose clubs are not yet known, keeps its two legs.
TEST_F(CroatiaRules, OneCityFinalIsOneMatchAtTheFinalGround)
{
    CITY *city = add_city();
    CITY *other = add_city();
    std::vector<TEAM *> clubs = add_clubs(nullptr, 4, 100);
    give_ground(clubs[0], city);
    give_ground(clubs[1], city);
    give_ground(clubs[2], other);
    // The first pair shares a city and the second does not. The last club was given no ground, so
    // the third pair has no common city and keeps its two legs.
    const struct
    {
        std::vector<TEAM *> finalists;
        bool one_match;
    } cases[] = {{{clubs[0], clubs[1]}, true}, {{clubs[0], clubs[2]}, false}, {{clubs[0], clubs[3]}, false}};
    for (const auto &c : cases) {
        CRO_CUP cup;
        ARRAY<TEAM *, int16_t> teams;
        for (TEAM *team : c.finalists)
            teams.add(team);
        auto *stage = new CUP_STAGE(0, teams, nullptr, false);
        // Only the final of the cup's settings, for a stage of two.
        int16_t count = -1;
        CUP_SETTINGS *settings = association_recipes::start_cup_settings(-1, 2, count);
        CUP_ROUND round(association_recipes::template_year, cup, *settings);
        round.set_stage_name(20);
        round.team_count = 2;
        round.tie_count = 1;
        round.new_entrants = 2;
        round.legs = 2;
        round.add_to_settings();
        stage->set_cup_settings(settings);
        // The tree is built from the cup settings, so they must be attached to the stage first,
        // and on_stage_entrants comes after both.
        stage->create_fixture_tree();
        // Read back from the settings, so that the checks look at the round the stage will play
        // and not at the local one used to fill it.
        CUP_ROUND *final = settings->get_round(0);
        cup.on_stage_entrants(stage, final);
        // The three values are the legs, the venue code and the first match's rules. A one-city
        // final changes all three together; otherwise they stay as they were set up.
        EXPECT_EQ(std::vector<int>({final->legs, final->venue_code, final->first_match_rules}),
                  c.one_match ? (std::vector<int>{1, 16, 3}) : (std::vector<int>{2, 1, 0}));
        // The settings were handed to the stage, so deleting the stage is the only release needed
        // here.
        delete stage;
    }

    // The final ground is the one the cup names.
    CRO_CUP *cup = make<CRO_CUP>();
    FIXTURE fixture;
    uint8_t venue = venue_codes::competition_choice;
    // The cup refuses while the database has no ground with the final ground's id, and accepts
    // once that ground has been added.
    EXPECT_FALSE(cup->choose_venue(&fixture, venue));
    auto *ground = new STADIUM;
    ground->set_unique_id(cro_ids::final_ground);
    database->get_table(table_ids::stadiums)->add_record(ground);
    database->get_table(table_ids::stadiums)->sort(DATABASE_RECORD::compare_unique_ids, true);
    EXPECT_TRUE(cup->choose_venue(&fixture, venue));
    EXPECT_EQ(fixture.venue, ground);
}

// Last season's champion meets its cup winner; a double winner, or a missing record, leaves
// no super cup this season, with a warning.
TEST_F(CroatiaRules, SuperCupPlaysTheChampionAndTheCupWinner)
{
    hold_plain({cro_ids::first_division, cro_ids::cup});
    TEAM *a = add_club(comp(cro_ids::first_division));
    TEAM *b = add_club(comp(cro_ids::first_division));
    // The second case swaps the roles to show that the champion is listed first whichever club it
    // is. The last one has a cup record without a winner.
    const struct
    {
        TEAM *champion, *cup_winner;
        std::vector<TEAM *> expected;
    } cases[] = {{a, b, {a, b}}, {b, a, {b, a}}, {a, a, {}}, {a, nullptr, {}}};
    clear_captured_reports();
    for (const auto &c : cases) {
        record(cro_ids::first_division, c.champion);
        record(cro_ids::cup, c.cup_winner);
        auto cup = std::make_unique<CRO_SUPER_CUP>();
        cup->set_season_year_value(2002);
        cup->create_first_stages(true);
        if (c.expected.empty()) {
            // Without two different clubs the cup builds no stage, plans none and counts as
            // complete at once.
            EXPECT_EQ(cup->get_stage_list_count(), 0);
            EXPECT_EQ(cup->get_stage_count(), 0);
            EXPECT_EQ(cup->is_complete_flag(), 1);
            continue;
        }
        ASSERT_EQ(cup->get_stage_list_count(), 1);
        EXPECT_EQ(teams_of(*cup->get_stage(0)), c.expected);
    }
    // Counted over all four cases: one report for the double winner and one for the missing cup
    // winner.
    EXPECT_EQ(count_captured_reports("no two clubs"), 2);

    CRO_SUPER_CUP cup;
    cup.set_season_year_value(2002);
    int16_t count = -1;
    // The settings can be asked for without any entrants or stages, so a new cup with just a
    // season is enough here.
    auto settings = settings_of<CUP_SETTINGS>(cup, 0, count);
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(count, 2);
    ASSERT_EQ(settings->get_rounds().get_count(), 1);
    const CUP_ROUND *round = settings->get_round(0);
    EXPECT_EQ(round->stage_name, nullptr);
    EXPECT_EQ(std::vector<int>({round->first_match_rules, round->draw_flags, round->fixture_kind, round->legs,
                                round->substitution_rule, round->venue_code}),
              (std::vector<int>{35, 4, 5, 1, 0, 1}));
    // Played on the Saturday nearest 22 July.
    EXPECT_EQ(QV_SHORT_DATE(round->match_date).get_value(), day(20, 7, 2002).get_value());
}
