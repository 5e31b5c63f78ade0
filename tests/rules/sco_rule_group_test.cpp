/*
 * Builds a small Scotland in memory and checks what the Scottish rules make of it: the bound
 * settings, the list of competitions, the division sizes, the stage settings of leagues and cups,
 * and the clubs that enter each cup. The base fixture holds the database and the list of
 * competitions to delete, and the derived one adds 42 clubs in four divisions for the cup tests. A
 * league or cup test makes a competition, then either reads a stage's settings directly or first
 * calls create_first_stages to get stages with clubs in them. Clubs must be in their divisions
 * before that call, because the entrants are drawn from there.
 */
#include "../foundation/byte_stream.h"
#include "competitions/comp_records.h"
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
#include "database/clubs/nation.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "foundation/data_stream.h"
#include "rules/association_recipes.h"
#include "rules/sco_cups.h"
#include "rules/sco_leagues.h"
#include "rules/sco_rule_group.h"
#include "stage_checks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <tuple>
#include <vector>

namespace {

// Takes the month as 1 to 12 and lowers it by one for set_date_and_time, which counts from zero,
// so month 12 goes in as 11. The time also moves from last argument to first.
QV_DATE at(int32_t day_of_month, int32_t month, uint16_t year, int32_t time)
{
    QV_DATE value;
    value.set_date_and_time(time, day_of_month, month - 1, year, 0);
    return value;
}

// Scotland with its leagues and pool.
class ScotlandRules : public testing::Test
{
protected:
    // The order matters: the database must exist before its tables are asked for, and the
    // continent and nation before the records that point to them. The cups get no COMP record
    // here, only the four leagues and the pool.
    void SetUp() override
    {
        database.emplace();
        europe = new CONTINENT;
        europe->set_unique_id(3);
        database->get_table(table_ids::continents)->add_record(europe);
        scotland = new NATION;
        scotland->set_unique_id(sco_ids::nation);
        scotland->three_letter_code = RAW_STRING("SCO");
        scotland->set_continent(europe);
        database->get_table(table_ids::nations)->add_record(scotland);
        for (const int32_t id : {sco_ids::premier_league, sco_ids::first_division, sco_ids::second_division,
                                 sco_ids::third_division, association_recipes::non_league_pool_id}) {
            auto *record = new COMP;
            record->set_unique_id(id);
            record->set_nation(scotland);
            database->get_table(table_ids::competitions)->add_record(record);
        }
        for (const int32_t id : {sco_ids::top_half_stage_name, sco_ids::bottom_half_stage_name})
            database->get_table(table_ids::stage_names)->add_record(new STAGE_NAME(RAW_STRING("Half"), id));
        QV_DATE now;
        // This call takes the zero-based month directly, so 6 is July and the date is 1 July 2002,
        // in the year that make uses as its default season.
        now.set_date_and_time(1200, 1, 6, 2002, 0);
        database->set_current_date(now);
    }

    // Competitions go first, while the clubs and records they refer to still exist, and the
    // database goes last. Releasing the registrations keeps a table registered by one test from
    // reaching the next.
    void TearDown() override
    {
        for (ACTUAL_COMP *comp : made)
            delete comp;
        DYNLIB::release_registrations();
        database.reset();
    }

    // The result belongs to the fixture: it is put in the list that TearDown deletes, so a test
    // must not delete it. With the default season of 2002, spring dates fall in 2003.
    template <class T> T *make(uint16_t season = 2002)
    {
        auto *comp = new T;
        comp->set_season_year_value(season);
        made.push_back(comp);
        return comp;
    }

    // Club and first team share one id. The team is entered both in the teams table and in its
    // club's own list, so it can be found from either side. A null league leaves the team without
    // a division, which the Scottish Cup test uses for its outside clubs.
    TEAM *add_club(int32_t id, COMP *league)
    {
        auto *club = new CLUB;
        club->set_nation(scotland);
        database->get_table(table_ids::clubs)->add_record(club);
        club->set_unique_id(id);
        auto *team = new TEAM(TEAM_BASE::first_team, club, 1);
        team->set_unique_id(id);
        team->set_division(league);
        database->get_table(table_ids::teams)->add_record(team);
        club->get_teams().add(team);
        return team;
    }

    // Optional, so that SetUp and TearDown decide when the database is built and destroyed, rather
    // than the lifetime of the fixture object.
    std::optional<DATABASE> database;
    CONTINENT *europe = nullptr;
    NATION *scotland = nullptr;
    // Each pointer may be here only once, since TearDown deletes every entry.
    std::vector<ACTUAL_COMP *> made;
};

// Sorting lets the tests take the front as the earliest date and the back as the latest, whatever
// order the settings list them in.
std::vector<uint32_t> sorted_dates(const LEAGUE_SETTINGS &settings)
{
    std::vector<uint32_t> values;
    for (int32_t i = 0; i < settings.get_match_dates().get_count(); ++i)
        values.push_back(settings.get_match_dates().get(i)->date.get_value());
    std::sort(values.begin(), values.end());
    return values;
}

} // namespace

TEST_F(ScotlandRules, BindingGivesScotlandsSettingsAndRuleSets)
{
    // Registered before the group is bound, so that bind_entry_points has the Scottish entry
    // points to find.
    DYNLIB::register_table(sco_rule_table);
    RULE_GROUP group(rule_group_kinds::nation, scotland, europe);
    ASSERT_TRUE(group.bind_entry_points());
    RULE_GROUP_SETTINGS *settings = group.get_settings();
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->season_start_day, 170);
    // An ASSERT, because the loop below reads four levels and must not run past a shorter list.
    ASSERT_EQ(settings->get_league_level_count(), 4);
    const int32_t leagues[] = {45, 46, 47, 48};
    for (int32_t level = 0; level < 4; ++level) {
        ASSERT_NE(settings->get_league_comp(level), nullptr) << level;
        EXPECT_EQ(settings->get_league_comp(level)->get_unique_id(), leagues[level]);
    }
    EXPECT_EQ(settings->default_depth, 3);
    EXPECT_EQ(settings->depth, 3);
    RESERVE_LEAGUE_SETTINGS &reserves = settings->get_reserve_leagues();
    EXPECT_EQ(reserves.flags, 33);
    ASSERT_EQ(reserves.definitions.get_count(), 4);
    // The four definitions pair each kind, 1 and 2, with each reserve kind, 0 and 3, in this
    // order. Their other checked values are the same for all four.
    const struct
    {
        uint8_t kind, reserve_kind;
    } definitions[] = {{1, 0}, {1, 3}, {2, 0}, {2, 3}};
    for (int32_t i = 0; i < 4; ++i) {
        const RESERVE_LEAGUE_INFO *info = reserves.definitions.get(i);
        EXPECT_EQ(info->kind, definitions[i].kind) << i;
        EXPECT_EQ(info->reserve_kind, definitions[i].reserve_kind) << i;
        EXPECT_EQ(info->matches_per_team, 22);
        EXPECT_EQ(info->teams_per_league, 12);
        EXPECT_EQ(info->last_date[0], 3);
        EXPECT_EQ(info->last_date[1], 4);
    }
    EXPECT_NE(dynamic_cast<SCO_TRANSFER_RULES *>(settings->get_transfer_rules()), nullptr);
    EXPECT_EQ(settings->get_transfer_rules()->get_work_permit_rule_count(), 4);

    // Set 0 no rules; set 1 at least two under-21s and squad numbers; set 2 at most six
    // over-21s.
    group.create_fixture_rules();
    ASSERT_EQ(settings->get_fixture_rules_count(), 3);
    // The direction gives the sense of the limit: 1 with limit 2 reads as at least two, and -1
    // with limit 6 as at most six.
    const struct
    {
        int32_t rules;
        uint8_t kind;
        int32_t limit;
        int8_t direction;
        bool numbers;
    } sets[] = {{0, 0, 0, 0, false}, {1, 16, 2, 1, true}, {1, 17, 6, -1, false}};
    for (int32_t set = 0; set < 3; ++set) {
        const FIXTURE_RULES *rules = settings->get_fixture_rules(set);
        ASSERT_NE(rules, nullptr);
        // A set without rules still has a rule list, an empty one, so a null list is a failure
        // even for set 0.
        ASSERT_NE(rules->get_rule_list(), nullptr) << set;
        ASSERT_EQ(rules->get_rule_list()->get_count(), sets[set].rules) << set;
        EXPECT_EQ(rules->uses_squad_numbers(), sets[set].numbers) << set;
        // An empty list has no rule 0 to fetch. The zeros in the first row are therefore fillers
        // and are not compared.
        if (sets[set].rules == 0)
            continue;
        const SQUAD_SELECTION_RULE *rule = rules->get_rule_list()->get_rule(0);
        EXPECT_EQ(rule->kind, sets[set].kind) << set;
        EXPECT_EQ(rule->limit, sets[set].limit) << set;
        EXPECT_EQ(rule->direction, sets[set].direction) << set;
    }

    group.create_discipline_rules();
    ASSERT_EQ(settings->get_discipline_rules_count(), 2);
    // Only these three values differ between the two sets; the remaining checks in the loop hold
    // for both.
    const struct
    {
        uint8_t kind, scheme, second;
    } discipline[] = {{5, 12, 2}, {0, 6, 1}};
    for (int32_t set = 0; set < 2; ++set) {
        const DISCIPLINE_RULES *rules = settings->get_discipline_rules(set);
        ASSERT_NE(rules, nullptr);
        EXPECT_EQ(rules->get_booking_kind(), discipline[set].kind) << set;
        EXPECT_EQ(rules->get_scheme(), discipline[set].scheme) << set;
        EXPECT_EQ(rules->get_second_pair_first(), 0) << set;
        EXPECT_EQ(rules->get_second_pair_second(), discipline[set].second) << set;
        EXPECT_EQ(rules->get_first_dismissal_option(), 1);
        EXPECT_EQ(rules->get_dismissal_option(), 0);
        EXPECT_EQ(rules->get_ban_period_kind(), 0);
        EXPECT_EQ(rules->get_scope_kind(), 3);
    }
}

// Depth 0 gives six competitions, while depths 1 and 3 add a seventh, 120798, at the end. The
// vectors are compared whole, so the order of creation is checked as well as the ids.
TEST_F(ScotlandRules, TheChallengeCupComesOnlyFromDepthOne)
{
    const struct
    {
        uint8_t depth;
        std::vector<int32_t> ids;
    } cases[] = {
        {0, {45, 46, 47, 48, 1301430, 1301431}},
        {1, {45, 46, 47, 48, 1301430, 1301431, 120798}},
        {3, {45, 46, 47, 48, 1301430, 1301431, 120798}},
    };
    for (const auto &c : cases) {
        // A new group for each depth, so that the list starts empty and holds only what this call
        // adds.
        RULE_GROUP group(rule_group_kinds::nation, scotland, europe);
        sco_setup_comps(&group, c.depth);
        std::vector<int32_t> ids;
        for (int32_t i = 0; i < group.get_comps().get_count(); ++i) {
            ACTUAL_COMP *comp = group.get_comps().get(i);
            ids.push_back(comp->get_unique_id());
            // From here the fixture deletes the competition, even if the comparison below fails.
            made.push_back(comp);
        }
        // The cast makes a failure print the depth as a number; a uint8_t would be printed as a
        // character.
        EXPECT_EQ(ids, c.ids) << int(c.depth);
        // The group's list is emptied before the group goes out of scope, because TearDown deletes
        // these competitions through its own list and they must not be deleted twice.
        group.get_comps().clear(false, true);
    }
}

// No clubs are added in this test, so the sizes expected here can only come from the rules and not
// from the count of teams.
TEST_F(ScotlandRules, DivisionLimitsAreExactButThePoolsMinimum)
{
    DIVISION_MIN_COUNTS counts;
    counts.count_division_teams(*database);
    sco_get_minimum_division_teams(0, &counts);
    const DATABASE_TABLE *comps = database->get_table(table_ids::competitions);
    for (const auto &[id, teams] : {std::pair<int32_t, int16_t>{45, 12}, {46, 10}, {47, 10}, {48, 10}}) {
        // The entries are held by the record's index in its table and not by its unique id, hence
        // the lookup by id first.
        const DIVISION_MIN_COUNT &entry = counts.by_comp.get(comps->find_by_id(id)->get_index());
        EXPECT_EQ(entry.minimum, teams) << id;
        EXPECT_EQ(entry.maximum, teams) << id;
    }
    // The pool's limits are kept under the nation, not under a competition. A maximum below zero
    // sets no upper limit, so only the minimum of 16 applies.
    const DIVISION_MIN_COUNT &pool = counts.by_nation.get(scotland->get_index());
    EXPECT_EQ(pool.minimum, 16);
    EXPECT_LT(pool.maximum, 0);
}

TEST_F(ScotlandRules, TheDivisionsPlayFourMeetingsWithTheirPlaces)
{
    // The last column holds the destination ids in the order of the fate actions, promotion before
    // relegation. The First Division sends clubs up to 45 and down to 47; the Third has nothing
    // below it, so it has one action only.
    const struct
    {
        ACTUAL_COMP *comp;
        uint8_t up, down;
        std::vector<int32_t> actions;
    } leagues[] = {
        {make<SCO_FIRST>(), 1, 2, {45, 47}},
        {make<SCO_SECOND>(), 2, 2, {46, 48}},
        {make<SCO_THIRD>(), 2, 0, {47}},
    };
    for (const auto &league : leagues) {
        const int32_t id = league.comp->get_unique_id();
        // The count is passed in as -1 and comes back as the competition's own number of teams,
        // here 10.
        int16_t count = -1;
        auto settings = settings_of<LEAGUE_SETTINGS>(*league.comp, 0, count);
        ASSERT_NE(settings, nullptr) << id;
        EXPECT_EQ(count, 10) << id;
        EXPECT_EQ(settings->meetings, 4) << id;
        EXPECT_EQ(settings->flags, 3) << id;
        EXPECT_EQ(settings->promotion_places, league.up) << id;
        EXPECT_EQ(settings->relegation_places, league.down) << id;
        std::vector<int32_t> actions;
        for (int32_t i = 0; i < settings->get_fate_actions().get_count(); ++i) {
            const LEAGUE_FATE_ACTION *action = settings->get_fate_actions().get(i);
            // A missing destination is recorded as 0, so it shows up as a mismatch in the
            // comparison instead of a crash. Actions of other classes are passed over.
            if (const auto *up = dynamic_cast<const LEAGUE_FATE_ACTION_PROMOTION *>(action))
                actions.push_back(up->destination ? up->destination->get_unique_id() : 0);
            if (const auto *down = dynamic_cast<const LEAGUE_FATE_ACTION_RELEGATION *>(action))
                actions.push_back(down->destination ? down->destination->get_unique_id() : 0);
        }
        EXPECT_EQ(actions, league.actions) << id;
        // Ten teams have nine opponents each, and four meetings with each make 9 x 4 = 36 rounds,
        // one date per round.
        EXPECT_EQ(settings->get_match_dates().get_count(), 36) << id;
        const std::vector<uint32_t> dates = sorted_dates(*settings);
        EXPECT_NE(std::find(dates.begin(), dates.end(), at(26, 12, 2002, 1500).get_value()), dates.end())
            << id;
        // The earlier call wrote 10 into the count, so it is set back before asking again. A null
        // result for stage 1 shows that these divisions have a single stage.
        count = -1;
        EXPECT_EQ(settings_of<STAGE_SETTINGS>(*league.comp, 1, count), nullptr) << id;
    }
}

// Twelve teams meeting three times play 11 x 3 = 33 rounds, and a half of six meeting once adds 5,
// which gives the 38 matches per team set on the first stage.
TEST_F(ScotlandRules, ThePremierLeaguePlaysThirtyThreeRoundsThenTwoHalvesOfFive)
{
    SCO_PRM *premier = make<SCO_PRM>();
    int16_t count = -1;
    auto full = settings_of<LEAGUE_SETTINGS>(*premier, 0, count);
    ASSERT_NE(full, nullptr);
    EXPECT_EQ(count, 12);
    EXPECT_EQ(full->team_count, 12);
    EXPECT_EQ(full->meetings, 3);
    EXPECT_EQ(full->matches_per_team, 38);
    EXPECT_NE(full->first_phase, 0);
    EXPECT_EQ(full->relegation_places, 1);
    ASSERT_EQ(full->get_fate_actions().get_count(), 3);
    // Positions count from zero, so 0 to 5 are the top six and 6 to 11 the bottom six. Each range
    // names the stage its clubs go on to.
    const auto *top =
        dynamic_cast<const LEAGUE_FATE_ACTION_POSITION_QUALIFICATION *>(full->get_fate_actions().get(0));
    const auto *bottom =
        dynamic_cast<const LEAGUE_FATE_ACTION_POSITION_QUALIFICATION *>(full->get_fate_actions().get(1));
    ASSERT_TRUE(top && bottom);
    EXPECT_EQ(top->first_position, 0);
    EXPECT_EQ(top->last_position, 5);
    EXPECT_TRUE(top->next_stage.equals(NEXT_STAGE_INFO(108)));
    EXPECT_EQ(bottom->first_position, 6);
    EXPECT_EQ(bottom->last_position, 11);
    EXPECT_TRUE(bottom->next_stage.equals(NEXT_STAGE_INFO(109)));
    EXPECT_NE(dynamic_cast<const LEAGUE_FATE_ACTION_RELEGATION *>(full->get_fate_actions().get(2)), nullptr);
    const std::vector<uint32_t> dates = sorted_dates(*full);
    ASSERT_EQ(dates.size(), 33u);
    // The last full round is on 12 April, a week before both halves start on 19 April.
    EXPECT_EQ(dates.back(), at(12, 4, 2003, 1500).get_value());
    ASSERT_EQ(full->get_tv_dates().get_count(), 1);
    EXPECT_EQ(full->get_tv_dates().get(0)->kick_off, 1800);

    // The halves: a count of -1 takes six, written back; their results count in stage 0.
    for (const int8_t stage : {1, 2}) {
        // Reset on every pass, since the previous call left its own team count here.
        count = -1;
        auto half = settings_of<LEAGUE_SETTINGS>(*premier, stage, count);
        ASSERT_NE(half, nullptr);
        EXPECT_EQ(count, 6);
        EXPECT_EQ(half->team_count, 6);
        EXPECT_EQ(half->meetings, 1);
        EXPECT_EQ(half->linked_stage_mode, 1);
        EXPECT_EQ(half->linked_stage_index, 0);
        // The halves carry no places of their own. Relegation stays with stage 0, whose table also
        // takes in their results.
        EXPECT_EQ(half->promotion_places + half->relegation_places + half->upper_playoff_places, 0);
        const std::vector<uint32_t> rounds = sorted_dates(*half);
        ASSERT_EQ(rounds.size(), 5u);
        EXPECT_EQ(rounds.front(), at(19, 4, 2003, 1500).get_value());
    }
    count = -1;
    EXPECT_EQ(settings_of<STAGE_SETTINGS>(*premier, 3, count), nullptr);
}

TEST_F(ScotlandRules, TheSplitAddsTheHalvesOnceAndKeepsTheTableSplit)
{
    auto *league = dynamic_cast<COMP *>(
        database->get_table(table_ids::competitions)->find_by_id(sco_ids::premier_league));
    ASSERT_NE(league, nullptr);
    // The clubs join the division before the stages are created, as the first stage takes its
    // twelve teams from there.
    std::vector<TEAM *> clubs;
    for (int32_t i = 0; i < 12; ++i)
        clubs.push_back(add_club(100 + i, league));
    SCO_PRM *premier = make<SCO_PRM>();
    premier->create_first_stages(true);
    ASSERT_EQ(premier->get_stage_list_count(), 1);
    auto *full = dynamic_cast<LEAGUE_STAGE *>(premier->get_stage(0));
    ASSERT_NE(full, nullptr);
    ASSERT_EQ(full->get_team_count(), 12);

    // Called directly in place of playing the rounds. With no results the test cannot know which
    // club stands where, so it later compares with the rows of the table itself.
    premier->on_stage_finished(full);
    ASSERT_EQ(premier->get_stage_list_count(), 3);
    // Both halves are gathered in one list of twelve. A count of one for each club of the full
    // table shows that nobody was dropped or placed twice.
    std::vector<TEAM *> halves;
    for (int32_t stage = 1; stage <= 2; ++stage) {
        auto *half = dynamic_cast<LEAGUE_STAGE *>(premier->get_stage(stage));
        ASSERT_NE(half, nullptr);
        ASSERT_EQ(half->get_team_count(), 6);
        for (int32_t i = 0; i < 6; ++i)
            halves.push_back(half->get_row(i)->team);
    }
    // The table's top six went to stage 1 and the rest to stage 2.
    for (int32_t i = 0; i < 12; ++i)
        EXPECT_EQ(std::count(halves.begin(), halves.end(), full->get_row(i)->team), 1) << i;
    auto *settings = dynamic_cast<LEAGUE_SETTINGS *>(full->get_settings());
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->split_position, 6);

    // A second report adds nothing.
    premier->on_stage_finished(full);
    // Still the full stage and two halves. Without a guard against repeated reports, each one
    // would add another pair of stages.
    EXPECT_EQ(premier->get_stage_list_count(), 3);
}

namespace {

// Copies the teams of stage 0 in the stage's own order, which the Scottish Cup test relies on. A
// competition without that stage gives an empty list.
std::vector<TEAM *> cup_entrants(ACTUAL_COMP &comp)
{
    std::vector<TEAM *> teams;
    STAGE *stage = comp.get_stage(0);
    ARRAY<TEAM *, int16_t> list;
    if (stage)
        stage->get_teams(list);
    for (int32_t i = 0; i < list.get_count(); ++i)
        teams.push_back(list.get(i));
    return teams;
}

} // namespace

// Adds 12 + 10 + 10 + 10 = 42 clubs with ids 100 to 141, clear of the ids from 500 upwards that
// the tests use for their own records.
class ScotlandCups : public ScotlandRules
{
protected:
    void SetUp() override
    {
        // The base must run first: the leagues are looked up in the tables it fills.
        ScotlandRules::SetUp();
        const struct
        {
            int32_t id, clubs;
        } leagues[] = {{45, 12}, {46, 10}, {47, 10}, {48, 10}};
        int32_t next = 100;
        for (const auto &league : leagues) {
            auto *comp =
                dynamic_cast<COMP *>(database->get_table(table_ids::competitions)->find_by_id(league.id));
            for (int32_t i = 0; i < league.clubs; ++i)
                by_league[league.id].push_back(add_club(next++, comp));
        }
    }

    // Teams by the id of their division, in the order they were added. The pointers are for lookup
    // only; nothing is deleted through this map.
    std::map<int32_t, std::vector<TEAM *>> by_league;
};

TEST_F(ScotlandCups, TheLeagueCupsFirstRoundsFollowTheLateEntrantsUpToSeven)
{
    auto *continental = new COMP;
    continental->set_unique_id(700);
    database->get_table(table_ids::competitions)->add_record(continental);
    // The first round has 20 teams plus two for each late entrant, so that the third always has
    // 16. With 2 late, 24 teams leave 12, 16 join to make 28, and their 14 winners plus 2 make 16.
    // With 7, 34 leave 17, 1 joins, and 9 winners plus 7 make 16. An eighth would need 36 at the
    // start, leaving 18 where only 16 fit, so nine clubs in Europe still give seven.
    for (const auto &[in_europe, late, first_round] :
         {std::tuple<int32_t, uint8_t, int16_t>{0, 0, 20}, {2, 2, 24}, {9, 7, 34}}) {
        for (int32_t i = 0; i < 12; ++i)
            by_league[45][i]->set_continental_cup(i < in_europe ? continental : nullptr);
        // Each case needs its own cup, because the number of late entrants is stored in the cup
        // when its first stages are created.
        SCO_LEAGUE_CUP *cup = make<SCO_LEAGUE_CUP>();
        cup->create_first_stages(true);
        EXPECT_EQ(cup->get_late_entrants(), late) << in_europe;
        const std::vector<TEAM *> entrants = cup_entrants(*cup);
        EXPECT_EQ(entrants.size(), 42u) << in_europe;
        int16_t count = -1;
        auto settings = settings_of<CUP_SETTINGS>(*cup, 0, count);
        ASSERT_NE(settings, nullptr);
        EXPECT_EQ(count, 42);
        ASSERT_EQ(settings->get_rounds().get_count(), 6);
        EXPECT_EQ(settings->get_round(0)->team_count, first_round) << in_europe;
        EXPECT_EQ(settings->get_round(0)->tie_count, first_round / 2) << in_europe;
        // Every club enters once over the first three rounds.
        int32_t entered = 0;
        for (int32_t r = 0; r < 3; ++r) {
            // A negative number here would mean more winners coming through than the round has
            // room for, and the sum below could still reach 42.
            EXPECT_GE(settings->get_round(r)->new_entrants, 0) << r;
            entered += settings->get_round(r)->new_entrants;
        }
        EXPECT_EQ(entered, 42) << in_europe;
        EXPECT_EQ(settings->get_round(5)->venue_code, 2);
        // The byte goes with the cup's file.
        BYTE_STREAM stream;
        ASSERT_TRUE(cup->save_extra(stream));
        EXPECT_EQ(stream.bytes, std::vector<uint8_t>{late});
        stream.seek(0);
        // This cup has created no stages, so its number of late entrants can only come from the
        // stream, which was set back to the start for reading.
        SCO_LEAGUE_CUP *loaded = make<SCO_LEAGUE_CUP>();
        ASSERT_TRUE(loaded->load_extra(stream));
        EXPECT_EQ(loaded->get_late_entrants(), late);
        BYTE_STREAM empty;
        // With no byte to read, loading must report failure.
        EXPECT_FALSE(loaded->load_extra(empty));
    }
}

TEST_F(ScotlandCups, TheScottishCupTakesEightOfThePoolTheDivisionsThenThePremierLeague)
{
    // Nine clubs without a league, one of them a reserve side, and one with a league.
    std::vector<TEAM *> outside;
    for (int32_t i = 0; i < 9; ++i)
        outside.push_back(add_club(500 + i, nullptr));
    // A second team of the first outside club, also without a division. It is there to show that a
    // reserve side is neither moved to the pool nor entered in the cup.
    auto *reserves = new TEAM(1, outside[0]->get_club(), 2);
    reserves->set_unique_id(600);
    database->get_table(table_ids::teams)->add_record(reserves);
    outside[0]->get_club()->get_teams().add(reserves);

    SCO_CUP *cup = make<SCO_CUP>();
    // Besides the cup's stage, this gives the clubs without a league the pool as their division.
    // All nine are moved, although only eight of them enter.
    cup->create_first_stages(true);
    for (TEAM *team : outside) {
        ASSERT_NE(team->get_division(), nullptr);
        EXPECT_EQ(team->get_division()->get_unique_id(), association_recipes::non_league_pool_id);
    }
    EXPECT_EQ(reserves->get_division(), nullptr);
    const std::vector<TEAM *> entrants = cup_entrants(*cup);
    // 12 from the Premier League, 30 from the other divisions and 8 from the pool. The set in the
    // next check drops duplicates, so it proves that the 50 are different teams.
    ASSERT_EQ(entrants.size(), 50u);
    EXPECT_EQ(std::set<TEAM *>(entrants.begin(), entrants.end()).size(), 50u);
    // The Premier League's twelve come last; the pool's eight are among the first 38.
    for (int32_t i = 0; i < 12; ++i)
        EXPECT_EQ(std::count(entrants.begin() + 38, entrants.end(), by_league[45][i]), 1) << i;
    EXPECT_EQ(std::count_if(entrants.begin(), entrants.begin() + 38,
                            [&](TEAM *team) {
                                return std::find(outside.begin(), outside.end(), team) != outside.end();
                            }),
              8);

    int16_t count = -1;
    auto settings = settings_of<CUP_SETTINGS>(*cup, 0, count);
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(count, 50);
    ASSERT_EQ(settings->get_rounds().get_count(), 7);
    // 16 teams leave 8 winners, 12 join to make 20, and their 10 winners plus 22 make 32. From
    // there the field halves through 16, 8 and 4 to the final, with no new clubs.
    const int16_t fresh[] = {16, 12, 22, 0, 0, 0, 0};
    for (int32_t r = 0; r < 7; ++r)
        EXPECT_EQ(settings->get_round(r)->new_entrants, fresh[r]) << r;
    EXPECT_EQ(settings->get_round(0)->replays, 1);
    EXPECT_EQ(settings->get_round(6)->replays, 0);
    EXPECT_EQ(settings->get_round(6)->venue_code, 2);
}

TEST_F(ScotlandCups, TheChallengeCupTakesTheThirtyClubsOfTheDivisions)
{
    SCO_CHAL_CUP *cup = make<SCO_CHAL_CUP>();
    cup->create_first_stages(true);
    const std::vector<TEAM *> entrants = cup_entrants(*cup);
    // All 42 clubs less the twelve of the Premier League, whose absence is checked one by one
    // below.
    ASSERT_EQ(entrants.size(), 30u);
    for (TEAM *team : by_league[45])
        EXPECT_EQ(std::count(entrants.begin(), entrants.end(), team), 0);
    int16_t count = -1;
    auto settings = settings_of<CUP_SETTINGS>(*cup, 0, count);
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(count, 30);
    ASSERT_EQ(settings->get_rounds().get_count(), 5);
    // Five rounds put 16 teams in the second, so 28 start and their 14 winners are joined by the
    // other 2.
    EXPECT_EQ(settings->get_round(0)->new_entrants + settings->get_round(1)->new_entrants, 30);
    EXPECT_EQ(settings->get_round(4)->venue_code, 3);
}
