/*
 * Runs a competition's queries (stage search, team positions, place counts, season phase, scope,
 * ratings, continental claims and schedule) on small worlds built in memory. The stage and
 * competition doubles override virtual methods to answer from public fields, so a test sets plain
 * data and the inherited query code does the work. The fixture fills a database with shared stage
 * names and three teams before each test and clears its tables afterwards. Inside a test the order
 * matters: stages, settings or statistics go in first, then the query is asked, and some queries
 * are asked again after one field has changed to show what that field decides.
 */
#include "comp_fixture.h"

#include "competitions/comp_records.h"
#include "competitions/comp_schedule_date.h"
#include "competitions/comp_stats.h"
#include "competitions/cup_round.h"
#include "competitions/cup_stage.h"
#include "competitions/group_stage.h"
#include "competitions/league_settings.h"
#include "competitions/league_stage.h"
#include "competitions/league_team.h"
#include "competitions/parent_comp.h"
#include "competitions/rule_group.h"
#include "database/clubs/nation.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/database.h"
#include "database/database_table.h"
#include "foundation/qv_date.h"
#include "report_capture.h"

#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <string>
#include <memory>
#include <vector>

namespace {

// Months count from zero, so day_of(15, 0, 2004) is 15 January and day_of(31, 4, 2004) is 31 May.
// Read as April, the latter would not be a date at all.
QV_SHORT_DATE day_of(int32_t day, int32_t month, uint16_t year)
{
    QV_SHORT_DATE date;
    date.set_date(day, month, year, 0);
    return date;
}

// Settings that name their places and list the schedule entries they are given.
class PLAIN_SETTINGS : public STAGE_SETTINGS
{
public:
    // The dates are left as the caller had them; the season's dates come from the competition
    // instead.
    void get_start_date(QV_SHORT_DATE &out) const override {}
    void get_end_date(QV_SHORT_DATE &out) const override {}
    uint8_t get_promotion_places() const override { return promotion; }
    uint8_t get_relegation_places() const override { return relegation; }
    void list_schedule_entries(COMP_SCHEDULE_DATE_LIST &list, ACTUAL_COMP *comp, STAGE_NAME *parent_name,
                               bool flag) override
    {
        // The list gets heap copies, so whatever the schedule code does to a listed date, such as
        // merging league dates, leaves the entries here as the test wrote them.
        for (const COMP_SCHEDULE_DATE &entry : entries)
            list.add(new COMP_SCHEDULE_DATE(entry));
    }

    uint8_t promotion = 0;
    uint8_t relegation = 0;
    std::vector<COMP_SCHEDULE_DATE> entries;
};

// A competition whose stage settings, dates and position descriptions the test gives.
class QUERY_COMP : public TEST_COMP
{
public:
    using TEST_COMP::TEST_COMP;

    // Runs the factory stored for the stage and hands back a new object. A negative index, one
    // past the end, or an empty std::function gives null, which stands for a stage without
    // settings. team_count is left untouched.
    STAGE_SETTINGS *create_stage_settings(int8_t stage_index, int16_t &team_count) override
    {
        ++settings_made;
        if (stage_index < 0 || stage_index >= static_cast<int32_t>(settings.size()) || !settings[stage_index])
            return nullptr;
        return settings[stage_index]();
    }
    // The date is written even when has_dates is false, so a caller must go by the result and not
    // by the value of out. The same dates serve for any stage index.
    bool get_start_date(QV_SHORT_DATE &out, int8_t stage_index) override
    {
        out = start;
        return has_dates;
    }
    bool get_end_date(QV_SHORT_DATE &out, int8_t stage_index) override
    {
        out = end;
        return has_dates;
    }
    // The arguments do not matter here: the answer is places_decided, which set_complete does not
    // touch.
    bool is_complete(bool all_stages, bool follow_link, int8_t positions, bool accept_mark) override
    {
        return places_decided;
    }
    // Both out pointers may be null. The count is the number of positions described, not the
    // number of teams at this one, and a position past the last description leaves both outputs
    // unwritten.
    bool get_position_description(uint8_t position, STAGE_POSITION_DESCRIPTION *description, int16_t *count) override
    {
        if (descriptions.empty() || position >= descriptions.size())
            return false;
        if (description)
            *description = descriptions[position];
        if (count)
            *count = static_cast<int16_t>(descriptions.size());
        return true;
    }

    // Indexed by stage. A null entry is allowed and means that the planned stage has no settings,
    // as in {places(2, 3), nullptr, places(1, 1)}.
    std::vector<std::function<STAGE_SETTINGS *()>> settings;
    int32_t settings_made = 0;
    QV_SHORT_DATE start;
    QV_SHORT_DATE end;
    bool has_dates = false;
    bool places_decided = false;
    std::vector<STAGE_POSITION_DESCRIPTION> descriptions;
};

// A league table of the given rows under a name of the test's.
class NAMED_LEAGUE : public LEAGUE_STAGE
{
public:
    // The base gets an empty team array and setup() does nothing, so the table holds just the rows
    // that add_row puts in.
    explicit NAMED_LEAGUE(STAGE_NAME *name, int8_t index = 0)
        : LEAGUE_STAGE(index, ARRAY<TEAM *, int16_t>(), nullptr), name(name)
    {
    }

    STAGE_NAME *get_stage_name() const override { return name; }
    void setup() override {}
    int8_t get_team_count() const override { return static_cast<int8_t>(table.size()); }
    // The index is the row's place in the vector, not the team's league position, which is kept in
    // LEAGUE_TEAM::index. A test may add position 4 as row 0 and position 2 as row 1. The index is
    // not checked.
    LEAGUE_TEAM *get_row(int32_t index) const override { return table[static_cast<size_t>(index)].get(); }
    LEAGUE_SETTINGS *get_league_settings() const override { return rules.get(); }
    bool is_secondary_table() const override { return secondary; }

    // The number of matches played is given with the position because a group row with none played
    // does not count as the team's standing. The returned reference survives later additions,
    // since the rows are held by pointer and only the pointers move.
    LEAGUE_TEAM &add_row(TEAM *team, int8_t position, int8_t played)
    {
        table.push_back(std::make_unique<LEAGUE_TEAM>(team));
        table.back()->index = position;
        table.back()->overall.played = played;
        return *table.back();
    }

    STAGE_NAME *name;
    std::vector<std::unique_ptr<LEAGUE_TEAM>> table;
    // A separate object for each table, so that a test can change the record mode of one league
    // without changing the others.
    std::unique_ptr<LEAGUE_SETTINGS> rules = std::make_unique<LEAGUE_SETTINGS>();
    bool secondary = false;
};

// A cup whose rounds are exactly those added by the test. No teams or matches are set up, as the
// name search needs just the names and indexes of the rounds.
class NAMED_CUP : public CUP_STAGE
{
public:
    explicit NAMED_CUP(STAGE_NAME *name) : CUP_STAGE(0, ARRAY<TEAM *, int16_t>(), nullptr, false), name(name) {}

    STAGE_NAME *get_stage_name() const override { return name; }
    void setup() override {}
    int32_t get_round_count(bool in_play) const override { return static_cast<int32_t>(round_list.size()); }
    CUP_ROUND *get_round(int32_t index) const override { return round_list[static_cast<size_t>(index)].get(); }

    // Call it in playing order: the round's index is its place in the list, so the third round
    // added gets 2.
    void add_round(STAGE_NAME *round_name)
    {
        round_list.push_back(std::make_unique<CUP_ROUND>());
        round_list.back()->stage_name = round_name;
        round_list.back()->round_index = static_cast<uint8_t>(round_list.size() - 1);
    }

    STAGE_NAME *name;
    std::vector<std::unique_ptr<CUP_ROUND>> round_list;
};

// A group stage that owns its groups, which are ordinary NAMED_LEAGUE tables. get_group lends a
// raw pointer that is good for as long as this stage lives, and tests compare it to see which
// group was found.
class NAMED_GROUPS : public GROUP_STAGE
{
public:
    explicit NAMED_GROUPS(STAGE_NAME *name) : name(name) {}

    STAGE_NAME *get_stage_name() const override { return name; }
    void setup() override {}
    int32_t get_group_count() const override { return static_cast<int32_t>(group_list.size()); }
    LEAGUE_STAGE *get_group(int32_t index) const override { return group_list[static_cast<size_t>(index)].get(); }

    std::vector<std::unique_ptr<NAMED_LEAGUE>> group_list;
    STAGE_NAME *name;
};

// Stage 0's settings list the entries given.
template <class BASE> class SCHEDULED : public BASE
{
public:
    using BASE::BASE;
    // Stage 0 gets new settings holding a copy of the entries, so the test may fill in entries at
    // any time before the schedule is asked for. Other stages have no settings and add nothing.
    STAGE_SETTINGS *create_stage_settings(int8_t stage_index, int16_t &team_count) override
    {
        if (stage_index != 0)
            return nullptr;
        auto *settings = new PLAIN_SETTINGS;
        settings->entries = entries;
        return settings;
    }

    std::vector<COMP_SCHEDULE_DATE> entries;
};

// The parent half of a linked pair, made with room for a child that the test attaches through
// set_child.
class SCHEDULED_PARENT : public SCHEDULED<PARENT_COMP>
{
public:
    explicit SCHEDULED_PARENT(int32_t id) : SCHEDULED<PARENT_COMP>(id, comp_types::lower_league, 1) {}
};

// The child half of the pair. Creating first stages does nothing, so no real stage can stand in
// for the settings that list the entries.
class SCHEDULED_CHILD : public SCHEDULED<CHILD_COMP>
{
public:
    explicit SCHEDULED_CHILD(int32_t id) : SCHEDULED<CHILD_COMP>(id, comp_types::lower_league) {}
    void create_first_stages(bool start) override {}
};

// Holds the database, the stage names and the teams shared by the tests. The records are made with
// new and handed to the tables; no code here deletes them one by one, and TearDown clears the
// tables.
class CompQueries : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (const char *text : texts) {
            // The id is worked out before the name is appended, so ids run from 100 in the order
            // of texts: "League" is 100 and "Group B" is 106.
            names.push_back(new STAGE_NAME(RAW_STRING(text), 100 + static_cast<int32_t>(names.size())));
            database.get_table(table_ids::stage_names)->add_record(names.back());
        }
        for (TEAM *&team : teams) {
            team = new TEAM;
            // The loop variable refers to the array element itself, so subtracting the array gives
            // its index, and the ids become 3000, 3001 and 3002.
            team->set_unique_id(3000 + static_cast<int32_t>(&team - teams));
            database.get_table(table_ids::teams)->add_record(team);
        }
    }
    void TearDown() override { database.clear_tables(); }

    // Gives the same record for the same text each time, so names can be matched by pointer. A
    // text missing from texts gives null, which find_stage_by_names would take as no second name.
    STAGE_NAME *name(const char *text) const
    {
        for (size_t i = 0; i < std::size(texts); ++i)
            if (std::string(texts[i]) == text)
                return names[i];
        return nullptr;
    }

    static constexpr const char *texts[] = {"League", "Cup", "Groups", "Final", "Semi-Final", "Group A", "Group B"};
    DATABASE database;
    std::vector<STAGE_NAME *> names;
    TEAM *teams[3] = {};
};

// Checks the search by one or two names. A cup or group stage needs the second name to pick a
// round or group, while a league is found by its own name alone and reports 255 as its round.
TEST_F(CompQueries, StagesAreFoundByTheirNames)
{
    QUERY_COMP comp(10);
    auto *cup = new NAMED_CUP(name("Cup"));
    // Two rounds of one name: the later is meant.
    for (const char *round : {"Semi-Final", "Final", "Final"})
        cup->add_round(name(round));
    auto *groups = new NAMED_GROUPS(name("Groups"));
    for (const char *group : {"Group A", "Group B"})
        groups->group_list.push_back(std::make_unique<NAMED_LEAGUE>(name(group)));
    // Placed ahead of the main league under the same name. A search that took the first match
    // would answer 2, while the expected answer is 3.
    auto *secondary = new NAMED_LEAGUE(name("League"));
    secondary->secondary = true;
    auto *league = new NAMED_LEAGUE(name("League"), 3);
    STAGE *stages[] = {cup, groups, secondary, league};
    for (int8_t i = 0; i < 4; ++i) {
        // The index must agree with the order of adding, since the search reports it. The
        // secondary league was built with index 0 and becomes 2 here.
        stages[i]->set_index(i);
        ASSERT_TRUE(comp.add_stage(stages[i], false));
    }

    // Failed searches expect -1 and 0, the values the outputs hold before the call. "Cup" with
    // "Final" expects round 2, since rounds 1 and 2 are both finals and the later one is meant.
    const struct
    {
        const char *stage;
        const char *second;
        bool found;
        int8_t stage_index;
        uint8_t round_index;
    } cases[] = {
        {"Cup", "Final", true, 0, 2},      {"Cup", "Semi-Final", true, 0, 0}, {"Cup", nullptr, false, -1, 0},
        {"Groups", "Group B", true, 1, 1}, {"Groups", "Final", false, -1, 0}, {"League", nullptr, true, 3, 255},
        {"League", "Final", false, -1, 0}, {"Final", nullptr, false, -1, 0},
    };
    for (const auto &test : cases) {
        int8_t stage_index = -1;
        uint8_t round_index = 0;
        EXPECT_EQ(comp.find_stage_by_names(name(test.stage), test.second ? name(test.second) : nullptr, stage_index,
                                           round_index),
                  test.found)
            << test.stage;
        EXPECT_EQ(stage_index, test.stage_index) << test.stage;
        EXPECT_EQ(round_index, test.round_index) << test.stage;
    }
}

// Gives the teams rows in several tables and checks which one decides. teams[0] is at 4 in the
// league and 1 in Group B, with matches played in both, and stands at 1.
TEST_F(CompQueries, ATeamsPositionComesFromTheTablesItPlays)
{
    QUERY_COMP comp(10);
    auto *first = new NAMED_LEAGUE(name("League"), 0);
    first->add_row(teams[0], 4, 10);
    first->add_row(teams[1], 2, 10);
    auto *groups = new NAMED_GROUPS(name("Groups"));
    groups->set_index(1);
    groups->group_list.push_back(std::make_unique<NAMED_LEAGUE>(name("Group A")));
    groups->group_list.back()->add_row(teams[2], 0, 3);
    groups->group_list.push_back(std::make_unique<NAMED_LEAGUE>(name("Group B")));
    groups->group_list.back()->add_row(teams[0], 1, 3);
    // No matches played here, so this row is passed over and teams[1] keeps its league position of
    // 2.
    groups->group_list.back()->add_row(teams[1], 3, 0);
    // Both this table and the next give teams[2] five matches played, so just the secondary flag
    // and the record mode can keep 6 and 7 from being the answer in place of 0 from Group A.
    auto *secondary = new NAMED_LEAGUE(name("League"), 2);
    secondary->add_row(teams[2], 6, 5);
    secondary->secondary = true;
    auto *records_only = new NAMED_LEAGUE(name("League"), 3);
    records_only->add_row(teams[2], 7, 5);
    records_only->rules->table_record_mode = 2;
    for (STAGE *stage : std::initializer_list<STAGE *>{first, groups, secondary, records_only})
        ASSERT_TRUE(comp.add_stage(stage, false));

    STAGE *stage = nullptr;
    // The group the team has played in wins; a group without its matches yet does not.
    EXPECT_EQ(comp.find_team_position(teams[0], &stage), 1);
    EXPECT_EQ(stage, groups->get_group(1));
    EXPECT_EQ(comp.find_team_position(teams[1], &stage), 2);
    EXPECT_EQ(stage, first);
    // Secondary tables and tables kept for the records are not where a team stands.
    EXPECT_EQ(comp.find_team_position(teams[2], nullptr), 0);
    // A team in no table gets 255. The stage pointer still holds the league from an earlier call,
    // so finding null shows that a failed search clears it.
    TEAM outsider;
    EXPECT_EQ(comp.find_team_position(&outsider, &stage), 255);
    EXPECT_EQ(stage, nullptr);
}

// Counts teams over position descriptions first, then sums promotion and relegation places over
// stages, both planned and present.
TEST_F(CompQueries, TeamsAroundAPlaceAndPromotionPlacesAreCounted)
{
    QUERY_COMP comp(10, comp_types::top_league, 0);
    // Starting at 9 shows that the failing call, with no descriptions yet, really writes zeros.
    int16_t before = 9, at = 9, after = 9;
    EXPECT_FALSE(comp.count_teams_around_place(1, &before, &at, &after));
    EXPECT_EQ(before + at + after, 0);
    // For place 2 the teams before are 1 + 1 = 2, at the place 2, and after it 4 + 8 = 12. The
    // counts differ enough that an off-by-one place would show.
    for (int16_t count : {1, 1, 2, 4, 8}) {
        STAGE_POSITION_DESCRIPTION description;
        description.count = count;
        comp.descriptions.push_back(description);
    }
    EXPECT_TRUE(comp.count_teams_around_place(2, &before, &at, &after));
    EXPECT_EQ(before, 2);
    EXPECT_EQ(at, 2);
    EXPECT_EQ(after, 12);
    EXPECT_TRUE(comp.count_teams_around_place(0, nullptr, &at, nullptr));
    EXPECT_EQ(at, 1);

    // The planned stages' settings; a stage that is there answers from its own.
    const auto places = [](uint8_t up, uint8_t down) {
        // Captures by value, because the closure is stored in the competition and runs long after
        // the arguments of places are gone. Each call makes new settings.
        return [up, down]() -> STAGE_SETTINGS * {
            auto *settings = new PLAIN_SETTINGS;
            settings->promotion = up;
            settings->relegation = down;
            return settings;
        };
    };
    // Relegation adds up to 3 + 0 + 1 = 4 and promotion to 2 + 0 + 1 = 3. The stage without
    // settings adds nothing, and promotion shows its sum only once the league level is no longer
    // 0.
    comp.settings = {places(2, 3), nullptr, places(1, 1)};
    comp.set_stage_count(3);
    // A top division sends nobody up, whatever its settings say.
    EXPECT_EQ(comp.count_promotion_places(), 0);
    EXPECT_EQ(comp.count_relegation_places(), 4);
    comp.set_league_level(1);
    EXPECT_EQ(comp.count_promotion_places(), 3);
    // Stages not made yet are no fault to report.
    EXPECT_EQ(count_captured_reports("array access out of bounds"), 0);
    PLAIN_SETTINGS own;
    own.promotion = 5;
    // A real stage 0 now takes the place of the first planned one, so its 5 replaces 2 and the sum
    // is 5 + 0 + 1 = 6.
    auto *stage = new TEST_STAGE(stage_types::league, 0);
    stage->settings = &own;
    ASSERT_TRUE(comp.add_stage(stage, false));
    EXPECT_EQ(comp.count_promotion_places(), 6);
}

// The season runs from 1 August to 31 May, 304 days, so a third is about 101 days. 15 August is 14
// days in and gives 1, 15 January is 167 days in and gives 2, 15 May is 288 days in and gives 3. A
// day after the end stays in phase 3.
TEST_F(CompQueries, TheSeasonPhaseIsTheThirdOfTheSeasonTodayLiesIn)
{
    QUERY_COMP comp(10);
    comp.start = day_of(1, 7, 2003);
    comp.end = day_of(31, 4, 2004);
    const struct
    {
        QV_SHORT_DATE today;
        bool dates;
        uint8_t phase;
    } cases[] = {
        {day_of(15, 7, 2003), true, 1}, {day_of(15, 0, 2004), true, 2}, {day_of(15, 4, 2004), true, 3},
        {day_of(1, 6, 2004), true, 3},  {day_of(15, 4, 2004), false, 1},
    };
    for (const auto &test : cases) {
        QV_DATE today;
        today.set_date(test.today.get_day_of_month(), test.today.get_month(), test.today.get_year(), 0);
        database.set_current_date(today);
        // Start and end stay set when this is false, so the last case shows that the phase falls
        // back to 1 on the result of the date query, not on empty dates.
        comp.has_dates = test.dates;
        EXPECT_EQ(comp.get_season_phase(), test.phase) << test.today.get_day_of_year();
    }
}

// Each case pairs a rule group with a type. The same national group gives 0 for the top league and
// 1 for a national cup, and without a group the friendly types give 3.
TEST_F(CompQueries, TheScopeFollowsTheRuleGroupAndTheType)
{
    NATION nation;
    RULE_GROUP national(rule_group_kinds::nation, &nation, nullptr);
    RULE_GROUP european(rule_group_kinds::europe, nullptr, nullptr);
    RULE_GROUP world(rule_group_kinds::world_cup, nullptr, nullptr);
    const struct
    {
        RULE_GROUP *group;
        uint8_t type;
        bool with_nation;
        uint8_t scope;
    } cases[] = {
        {&national, comp_types::top_league, true, 0},
        {&national, comp_types::national_cup, true, 1},
        {&national, comp_types::lower_league, false, 1},
        {&european, comp_types::other_cup, false, 2},
        {&world, comp_types::world_finals, false, 0},
        {nullptr, comp_types::under_21_and_friendly, false, 3},
        {nullptr, comp_types::friendly_tournament, false, 3},
        {nullptr, comp_types::top_league, true, 0},
    };
    for (const auto &test : cases) {
        // Made anew for each case so that no nation or group carries over. It is also gone before
        // the groups and the nation it points to.
        QUERY_COMP comp(10, test.type, 0);
        comp.set_rule_group(test.group);
        if (test.with_nation)
            comp.set_nation(&nation);
        // The type is a uint8_t, which a stream would print as a character, hence the int.
        EXPECT_EQ(comp.get_competition_scope(), test.scope) << int(test.type);
    }
}

TEST_F(CompQueries, ANationalTournamentIsRatedByThePlacesReachedAndExpected)
{
    // Places 0-3: codes 8, 1, 0 and 5, counts 1, 2, 4 and 8.
    const uint8_t codes[] = {8, 1, 0, 5};
    const int16_t counts[] = {1, 2, 4, 8};
    // The pairs 4750 and 4751, and 5750 and 5751, pin down the two reputation limits: one point
    // more turns rating 3 into 2 in qualifying and 7 into 8 in the finals. A predicted or current
    // place of 255 makes the rating 255.
    const struct
    {
        uint8_t type;
        uint8_t predicted;
        uint8_t current;
        int16_t reputation;
        uint8_t rating;
    } cases[] = {
        {comp_types::world_qualifying, 3, 0, 100, 1},
        {comp_types::continental_finals, 1, 1, 100, 2},
        {comp_types::continental_qualifying, 3, 1, 9000, 3},
        {comp_types::world_qualifying, 3, 3, 4751, 2},
        {comp_types::world_qualifying, 1, 3, 100, 2},
        {comp_types::world_qualifying, 3, 3, 4750, 3},
        {comp_types::world_finals, 3, 2, 9000, 4},
        {comp_types::world_finals, 3, 1, 100, 5},
        {comp_types::world_finals, 3, 3, 100, 6},
        {comp_types::world_finals, 0, 3, 5751, 8},
        {comp_types::world_finals, 0, 3, 5750, 7},
        {comp_types::world_finals, 255, 3, 100, 255},
        {comp_types::world_finals, 3, 255, 100, 255},
        {comp_types::top_league, 3, 3, 100, 0},
    };
    for (const auto &test : cases) {
        QUERY_COMP comp(10, test.type, 0);
        for (int32_t i = 0; i < 4; ++i) {
            STAGE_POSITION_DESCRIPTION description;
            description.code = codes[i];
            description.count = counts[i];
            comp.descriptions.push_back(description);
        }
        // The three checks must come in this order: first no statistics at all, then statistics
        // without the team, then the filled entry. Each step creates what the one before needs to
        // be absent.
        EXPECT_EQ(comp.rate_national_tournament(teams[0]), 0) << "no statistics";
        COMP_STATS *stats = comp.setup_comp_stats();
        teams[0]->set_reputation(test.reputation);
        // The league is left out because it is not rated: it gives 0 even with a full entry.
        if (test.type != comp_types::top_league) {
            EXPECT_EQ(comp.rate_national_tournament(teams[0]), 255) << "no entry";
        }
        // The true asks for the entry to be made if the team has none, which is the case here.
        TEAM_COMP_STATS *entry = stats->get_team_stats(teams[0], true);
        entry->positions[position_kinds::predicted] = test.predicted;
        entry->positions[position_kinds::current] = test.current;
        EXPECT_EQ(comp.rate_national_tournament(teams[0]), test.rating)
            << int(test.type) << " " << int(test.predicted) << " " << int(test.current);
        EXPECT_EQ(comp.get_team_predicted_position(teams[0]), test.predicted);
        EXPECT_EQ(comp.get_team_position(teams[0]), test.current);
        EXPECT_EQ(comp.get_team_position(teams[1]), 255);
    }
}

// Follows one counter of places through several competitions. All the calls return true, so what
// happened has to be read from the counter and from the teams' continental places.
TEST_F(CompQueries, ContinentalPlacesAreClaimedByTheCompetitionsType)
{
    QUERY_COMP target(20, comp_types::other_cup, -1);
    QUERY_COMP league(10, comp_types::top_league, 0);
    // Position 0 is first place, so teams[0] heads the league and is the team to be given the
    // place.
    league.setup_comp_stats()->get_team_stats(teams[0], true)->positions[position_kinds::current] = 0;
    int32_t places = 2;
    // Unfinished, the league hands nothing over yet and asks for nothing more.
    EXPECT_TRUE(league.claim_continental_places(&target, places, nullptr));
    EXPECT_EQ(places, 0);
    EXPECT_EQ(teams[0]->get_continental_place(), nullptr);
    league.set_complete(1);
    // The unfinished league has already brought the counter down to 0, so it needs a new value
    // before the finished league can hand out a place.
    places = 1;
    ARRAY<TEAM *, int16_t> chosen;
    EXPECT_TRUE(league.claim_continental_places(&target, places, &chosen));
    EXPECT_EQ(places, 0);
    EXPECT_EQ(teams[0]->get_continental_place(), &target);
    EXPECT_EQ(chosen.get_count(), 1);

    for (uint8_t type : {comp_types::national_cup, comp_types::league_cup}) {
        QUERY_COMP cup(11, type, -1);
        // With mode 1 the cup leaves the counter at 3. Mode 0 is set further down to bring the cup
        // into play.
        cup.set_cup_place_mode(1);
        places = 3;
        EXPECT_TRUE(cup.claim_continental_places(&target, places, nullptr));
        EXPECT_EQ(places, 3);
        // An unfinished cup gives its place up.
        cup.set_cup_place_mode(0);
        EXPECT_TRUE(cup.claim_continental_places(&target, places, nullptr));
        EXPECT_EQ(places, 2);
        // A finished cup's winner takes the place, which is one less to hand.
        cup.set_complete(1);
        // teams[0] already holds the league's place, so the two cups use the other teams, whose
        // places are still unset.
        TEAM *winner = teams[type == comp_types::national_cup ? 1 : 2];
        cup.setup_comp_stats()->get_team_stats(winner, true)->positions[position_kinds::current] = 0;
        EXPECT_TRUE(cup.claim_continental_places(&target, places, nullptr));
        EXPECT_EQ(places, 1);
        EXPECT_EQ(winner->get_continental_place(), &target);
        EXPECT_EQ(winner->get_continental_place_stage(), type == comp_types::national_cup ? 254 : 252);
    }
    // The counter still holds 1 from the last cup, and a super cup leaves it there.
    QUERY_COMP other(12, comp_types::super_cup, -1);
    EXPECT_TRUE(other.claim_continental_places(&target, places, nullptr));
    EXPECT_EQ(places, 1);
}

// Two leagues get a true answer straight away: one on a continent that is not Europe, although it
// has a nation and a stage, and one with no continent, nation or stage at all.
TEST_F(CompQueries, EuropeanPlayoffsWaitOnlyInEurope)
{
    CONTINENT elsewhere;
    elsewhere.set_unique_id(2);
    NATION nation;
    QUERY_COMP league(10, comp_types::top_league, 0);
    league.set_nation(&nation);
    league.set_continent(&elsewhere);
    ASSERT_TRUE(league.add_stage(new NAMED_LEAGUE(name("League")), false));
    EXPECT_TRUE(league.arrange_european_playoffs(2, 2, 1, 1));
    QUERY_COMP bare(11, comp_types::top_league, 0);
    EXPECT_TRUE(bare.arrange_european_playoffs(2, 2, 1, 1));
}

// Lists the child's schedule. Its five entries become three, as the three league dates merge into
// one, and the parent's single entry brings the total to 4.
TEST_F(CompQueries, TheScheduleMergesAStagesLeagueDatesAndFollowsTheParent)
{
    // The length counts the days after the start, so 0 is a single day and 16 August with length 1
    // ends on 17 August.
    const auto entry = [this](const char *stage, uint8_t kind, uint8_t index, QV_SHORT_DATE start, int16_t length) {
        COMP_SCHEDULE_DATE date(start);
        date.stage_names[0] = stage ? name(stage) : nullptr;
        date.kind = kind;
        date.date_index = index;
        date.length = length;
        return date;
    };
    SCHEDULED_PARENT parent(30);
    SCHEDULED_CHILD child(31);
    parent.set_child(&child, 0);
    // Parent and child have one planned stage and no real one, so the entries can come just from
    // the settings made for stage 0.
    parent.set_stage_count(1);
    parent.entries = {entry("Cup", schedule_kinds::single_match, 255, day_of(1, 4, 2004), 0)};
    child.set_stage_count(1);
    child.entries = {
        entry("League", schedule_kinds::league_dates, 0, day_of(9, 7, 2003), 0),
        entry("League", schedule_kinds::league_dates, 1, day_of(16, 7, 2003), 1),
        entry("League", schedule_kinds::league_dates, 2, day_of(1, 7, 2003), 2),
        entry("Cup", schedule_kinds::single_match, 0, day_of(20, 7, 2003), 0),
        entry("Cup", schedule_kinds::single_match, 1, day_of(21, 7, 2003), 0),
    };

    COMP_SCHEDULE_DATE_LIST list;
    child.list_schedule(list);
    ASSERT_EQ(list.get_count(), 4);
    // From the earliest start to the latest end, as one stretch.
    const COMP_SCHEDULE_DATE &league = *list.get(0);
    // The stretch starts on 1 August, though that date was given last, and ends on 17 August: 16
    // days. 255 replaces the separate indexes 0 to 2.
    EXPECT_EQ(league.date_index, 255);
    EXPECT_EQ(league.get_day_of_year(), day_of(1, 7, 2003).get_day_of_year());
    EXPECT_EQ(league.length, 16);
    // The two cup dates share a stage name as well but are single matches, so they stay apart and
    // keep their order and indexes.
    EXPECT_EQ(list.get(1)->date_index, 0);
    EXPECT_EQ(list.get(2)->date_index, 1);
    // The parent's own list follows.
    EXPECT_EQ(list.get(3)->get_day_of_year(), day_of(1, 4, 2004).get_day_of_year());
}

} // namespace
