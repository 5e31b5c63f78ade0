/*
 * Tests how a continent's seeding ranks clubs and enters them into its cups. A fixture registers
 * entry points whose factory makes a test seeding, and binding the continent's group creates it,
 * so tests reach it directly, through the group's ticks and saves, or through competitions that
 * finish. A pass fills the working list with ranked team records, picks teams by nation, writes
 * the cup onto each team and empties the list again. The season year and the registered table are
 * shared beyond one fixture, so registration comes before binding and both are put back in the
 * destructor.
 */
#include "competitions/continental_cup_seeding.h"

#include "../foundation/byte_stream.h"
#include "comp_fixture.h"
#include "competitions/rule_group.h"
#include "competitions/rule_group_manager.h"
#include "competitions/rule_group_settings.h"
#include "competitions/transfer_rules.h"
#include "database/clubs/nation.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "foundation/folder.h"
#include "platform/dynlib.h"
#include "report_capture.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

// The test continent's seeding: two cups, a quota of places per nation. Seeding a group
// runs a whole pass for its nation: the first place goes to the first cup, the others to
// the second.
class TST_SEEDING : public CONTINENTAL_CUP_SEEDING
{
public:
    // The id must equal the one the fixture gives its own continent, since the seeding is tied to
    // its continent by id and not by pointer.
    TST_SEEDING() : CONTINENTAL_CUP_SEEDING(3) {}

    void setup_first_season() override { ++first_seasons; }
    void daily_step() override { ++daily_steps; }
    int32_t get_comp_count() const override { return 2; }
    ACTUAL_COMP *get_comp(int32_t index) const override
    {
        // An index outside 0 and 1 gives null, and so does a slot the test has cleared, so callers
        // have to cope with a null competition in both cases.
        return index >= 0 && index < 2 ? comps[index] : nullptr;
    }
    // The default null skipped_group matches no real group, so nothing is skipped until a test
    // names one.
    bool skip_group(RULE_GROUP *group) override { return group == skipped_group; }
    void on_group_skipped(RULE_GROUP *group) override { skipped.push_back(group); }
    bool seed_group(RULE_GROUP *group) override
    {
        seeded.push_back(group);
        // The list has to be filled before the search below, because find_nation_team picks from
        // its records. The teams are then copied to filled, as the list is empty again by the time
        // the test can look.
        fill_last_positions();
        filled.clear();
        for (int32_t i = 0; i < last_positions.get_count(); ++i)
            filled.push_back(last_positions.get(i)->team);
        NATION *nation = group->get_nation();
        int16_t counter = 0;
        // operator[] adds a missing nation with a quota of 0, so a nation without a quota runs the
        // whole pass but enters nobody. A quota of 2 gives place 0 the first cup at stage 1 and
        // place 1 the second cup at stage 2.
        for (int32_t place = 0; place < quotas[nation]; ++place) {
            ACTUAL_COMP *cup = comps[place == 0 ? 0 : 1];
            // The skip stays 0 for each place because a team just entered no longer counts as
            // unentered, so the next search moves on to the team behind it. When no team is left
            // the search gives null, which enter_team refuses without raising the counter.
            enter_team(find_nation_team(nation, 0, true, cup, false), counter, cup, place + 1, nation);
        }
        // The counter starts from 0 in each pass, while entered adds up over all passes of this
        // seeding.
        entered += counter;
        // Emptying comes after the last entry, since the records are needed until then; in the
        // first season it also drops places that were not used.
        empty_last_positions();
        return true;
    }

    ARRAY<TEAM_LAST_POSITION *, int16_t> &list() { return last_positions; }
    // Exposes the ordering for tests that fill the list by hand, without fill_last_positions.
    void sort() { last_positions.sort(order_team_last_positions); }

    ACTUAL_COMP *comps[2] = {};
    std::map<const NATION *, int32_t> quotas;
    RULE_GROUP *skipped_group = nullptr;
    std::vector<const RULE_GROUP *> seeded;
    std::vector<const RULE_GROUP *> skipped;
    std::vector<const TEAM *> filled;
    int32_t entered = 0;
    int32_t first_seasons = 0;
    int32_t daily_steps = 0;
};

class TST_TRANSFER_RULES : public TRANSFER_RULES
{
public:
    void setup_rules(uint16_t season_year) override
    {
        // The template year is set first because the period added next gives its dates in that
        // year. The season year passed in plays no part here.
        set_transfer_template_year(2000);
        add_close_season(0, 1, 5, 2000, 0, 31, 6, 2000);
    }
};

RULE_GROUP_SETTINGS *tsc_get_settings()
{
    return new RULE_GROUP_SETTINGS;
}

TRANSFER_RULES *tsc_setup_transfer_rules()
{
    return new TST_TRANSFER_RULES;
}

void tsc_setup_discipline_rules(uint8_t, DISCIPLINE_RULES *) {}

// Each call makes a separate seeding, so a second group bound to the same continent gets a list of
// its own. The save test relies on this to load into a fresh object.
CONTINENTAL_CUP_SEEDING *tsc_setup_continental_cup_seeding()
{
    return new TST_SEEDING;
}

// Brings functions of different signatures to the one pointer type the table holds. The compiler
// no longer checks the signature after this cast, so whoever calls the entry must cast back to
// exactly the type the function was defined with.
template <class F> DYNLIB::FUNCTION entry(F function)
{
    return reinterpret_cast<DYNLIB::FUNCTION>(function);
}

// Static storage keeps the table alive for as long as it is registered. The fixture passes the
// number of entries by hand, so a new row also needs that count of 4 raised.
const DYNLIB::ENTRY_POINT tsc_entry_points[] = {
    {"tsc_c_get_settings", entry(tsc_get_settings)},
    {"tsc_c_setup_transfer_rules", entry(tsc_setup_transfer_rules)},
    {"tsc_c_setup_continental_cup_seeding", entry(tsc_setup_continental_cup_seeding)},
    {"tsc_c_setup_discipline_rules", entry(tsc_setup_discipline_rules)},
};

// A competition that counts how often it is asked whether its season is over.
class ASKED_COMP : public TEST_COMP
{
public:
    using TEST_COMP::TEST_COMP;

    // Ignores its arguments and gives the preset answer, so a test can tell a competition that
    // said no from one that was never asked.
    bool is_complete(bool all_stages, bool follow_link, int8_t positions, bool accept_mark) override
    {
        ++asked;
        return answer;
    }

    bool answer = false;
    int32_t asked = 0;
};

// The test continent (id 3) with nations 0 and 1 in it, nation 2 of another continent and
// nation 3 of the continent whose group is not played. Each nation's clubs have first
// teams; the continent's group holds the seeding, beside an international group and one
// group per nation.
class ContinentalSeeding : public testing::Test
{
protected:
    // Builds the world in dependency order: entry points, continents, nations, competitions, clubs
    // and teams, then the groups that refer to them.
    ContinentalSeeding()
    {
        // Registration has to come before bind_entry_points below, which needs these functions to
        // create the seeding.
        DYNLIB::register_table({"TSC_C", tsc_entry_points, 4});
        other_continent = add<CONTINENT>(table_ids::continents);
        other_continent->set_unique_id(1);
        continent = add<CONTINENT>(table_ids::continents);
        continent->set_unique_id(3);
        continent->three_letter = RAW_STRING("TSC");
        for (int32_t n = 0; n < 4; ++n) {
            nations[n] = add<NATION>(table_ids::nations);
            // Nation 2 alone goes to the other continent; 0, 1 and 3 share the seeded one.
            nations[n]->set_continent(n == 2 ? other_continent : continent);
        }
        for (int32_t i = 0; i < 2; ++i) {
            cups[i] = add_comp<ASKED_COMP>(900 + i, comp_types::top_league);
            // Gives levels 18 and 14, so the first cup is the stronger of the two.
            cups[i]->set_reputation_level(static_cast<int16_t>(18 - 4 * i));
            // Both cups play 2002, the current season set below, and report themselves complete
            // unless a test changes that.
            cups[i]->set_season_year_value(2002);
            cups[i]->answer = true;
        }
        league = add_comp<TEST_COMP>(800, comp_types::top_league);
        // Level 10 shows up as 5000 in the records of teams that played in this league, a value
        // the ranking and save tests check.
        league->set_reputation_level(10);
        // Clubs of nations 0, 0, 0, 1, 1, 2 and 3.
        for (const int32_t n : {0, 0, 0, 1, 1, 2, 3}) {
            // By position in teams this makes 0 to 2 clubs of nation 0, 3 and 4 of nation 1, 5 of
            // nation 2 and 6 of nation 3. The tests address clubs by these positions.
            CLUB *club = add<CLUB>(table_ids::clubs);
            club->set_nation(nations[n]);
            TEAM *team = add<TEAM>(table_ids::teams);
            team->set_kind(TEAM_BASE::first_team);
            team->set_owner(club);
            // The size is read before the team is added, so reputation is 100 plus the team's own
            // position: team 1 has 101 and team 3 has 103, as the saved bytes show.
            team->set_reputation(static_cast<int16_t>(100 + teams.size()));
            club->get_teams().add(team);
            teams.push_back(team);
        }

        // Added first so that get_group(0) finds it, both below and in the hand-over test.
        groups.add_group(new RULE_GROUP(rule_group_kinds::international, nullptr, nullptr));
        continental = new RULE_GROUP(rule_group_kinds::europe, nullptr, continent);
        groups.add_group(continental);
        // The binding is what creates the seeding through the registered factory; before it there
        // is none to fetch.
        EXPECT_TRUE(continental->bind_entry_points());
        for (int32_t n = 0; n < 4; ++n) {
            national[n] = new RULE_GROUP(rule_group_kinds::nation, nations[n], nations[n]->get_continent());
            groups.add_group(national[n]);
            // Nation 3's group stays inactive, so the tests can see that its clubs are listed
            // while its group is not seeded.
            national[n]->active = n == 3 ? 0 : 1;
        }
        for (RULE_GROUP *group : {groups.get_group(0), continental})
            group->active = 1;
        // Casts to the test class to reach its counters and its cups, which the factory leaves
        // null and the next lines fill in.
        seeding = dynamic_cast<TST_SEEDING *>(continental->get_continental_seeding());
        EXPECT_NE(seeding, nullptr);
        seeding->comps[0] = cups[0];
        seeding->comps[1] = cups[1];
        RULE_GROUP::set_current_season_year(2002);
        // Drops anything reported during the setup, so a test that expects no reports judges its
        // own steps.
        clear_captured_reports();
    }
    // The season year is static and several tests move it to 2003, so it is put back here together
    // with the registration, or the next test would start from changed state.
    ~ContinentalSeeding() override
    {
        RULE_GROUP::set_current_season_year(2002);
        DYNLIB::release_registrations();
    }

    // The record is placed in the table and also returned, so a test can change it afterwards and
    // code that looks it up in the database sees the change.
    template <class T> T *add(int32_t table)
    {
        auto *record = new T;
        database.get_table(table)->add_record(record);
        return record;
    }
    template <class T> T *add_comp(int32_t id, uint8_t type)
    {
        auto *comp = new T(id, type, 0);
        database.get_table(table_ids::competitions)->add_record(comp);
        return comp;
    }
    // A record of the working list for the team as it stands.
    TEAM_LAST_POSITION *record_of(TEAM *team)
    {
        // Values such as position and reputation are taken by set, so a test sets up the team
        // before it makes the record.
        auto *record = new TEAM_LAST_POSITION;
        record->set(team);
        return record;
    }
    // Adds in the order given and sorts afterwards, which lets tests pass teams in a mixed order
    // and still search a ranked list.
    void list_teams(const std::vector<TEAM *> &listed)
    {
        for (TEAM *team : listed)
            seeding->list().add(record_of(team));
        seeding->sort();
    }

    // Declared before the groups, so it is constructed before them and destroyed after them, while
    // they still hold pointers to its records.
    DATABASE database;
    CONTINENT *continent = nullptr;
    CONTINENT *other_continent = nullptr;
    NATION *nations[4] = {};
    ASKED_COMP *cups[2] = {};
    TEST_COMP *league = nullptr;
    std::vector<TEAM *> teams;
    RULE_GROUP_MANAGER groups;
    RULE_GROUP *continental = nullptr;
    RULE_GROUP *national[4] = {};
    TST_SEEDING *seeding = nullptr;
};

} // namespace

TEST_F(ContinentalSeeding, TheConstructorFindsItsContinentById)
{
    EXPECT_EQ(seeding->get_continent(), continent);
    const struct
    {
        int32_t id;
        const CONTINENT *found;
    } cases[] = {{1, other_continent}, {3, continent}, {2, nullptr}, {-1, nullptr}};
    for (const auto &c : cases) {
        // Overrides just the two competition accessors and inherits the constructor, so the lookup
        // is tested with the base class and with ids other than 3.
        struct ANY : CONTINENTAL_CUP_SEEDING
        {
            using CONTINENTAL_CUP_SEEDING::CONTINENTAL_CUP_SEEDING;
            int32_t get_comp_count() const override { return 0; }
            ACTUAL_COMP *get_comp(int32_t) const override { return nullptr; }
        } any(c.id);
        // Ids 2 and -1 belong to no continent and give null instead of a neighbouring record.
        EXPECT_EQ(any.get_continent(), c.found) << c.id;
    }
}

// Two things decide which groups are told: the competition's type and whether it has a nation.
// With nation 0 a super cup seeds nothing, yet without a nation the same type seeds the whole
// continent.
TEST_F(ContinentalSeeding, AFinishedCompetitionSeedsTheGroupsItConcerns)
{
    // Nation 1's group is turned away by skip_group, so it must turn up in skipped and not in
    // seeded.
    seeding->skipped_group = national[1];
    const struct
    {
        const char *what;
        uint8_t type;
        NATION *nation;
        std::vector<const RULE_GROUP *> seeded;
        std::vector<const RULE_GROUP *> skipped;
    } cases[] = {
        {"a lower league", comp_types::lower_league, nations[0], {}, {}},
        {"another cup", comp_types::other_cup, nations[0], {}, {}},
        {"a super cup", comp_types::super_cup, nations[0], {}, {}},
        {"a national cup", comp_types::national_cup, nations[0], {national[0]}, {}},
        {"a top league of a skipped nation", comp_types::top_league, nations[1], {}, {national[1]}},
        // Not the other continent's nation, the unplayed group, nor groups without a nation.
        {"a continental cup", comp_types::top_league, nullptr, {national[0]}, {national[1]}},
        {"a continental super cup", comp_types::super_cup, nullptr, {national[0]}, {national[1]}},
        {"another continent's league", comp_types::top_league, nations[2], {}, {}},
    };
    for (const auto &c : cases) {
        // The competition is made on the stack and never put in the table; competition_finished
        // works from the object it is handed.
        TEST_COMP comp(-1, c.type, 0);
        comp.set_nation(c.nation);
        seeding->seeded.clear();
        seeding->skipped.clear();
        seeding->competition_finished(&comp);
        // Compares whole lists, so a group seeded twice or one too many fails as well as a missing
        // one.
        EXPECT_EQ(seeding->seeded, c.seeded) << c.what;
        EXPECT_EQ(seeding->skipped, c.skipped) << c.what;
    }
}

// Checks the sort keys in turn: nation, cup place, stage of that place, strength of last season's
// league, position in it and finally reputation. Each team is set up so that one key separates it
// from a neighbour.
TEST_F(ContinentalSeeding, TheListRanksByNationQualificationLeagueAndReputation)
{
    // All of nation 0 but the last, which is nation 1's.
    TEAM *t[9];
    for (TEAM *&team : t) {
        team = new TEAM;
        // Without a club there is no nation to take from the team, so the test writes it into each
        // record below.
        team->set_owner(nullptr);
        database.get_table(table_ids::teams)->add_record(team);
    }
    TEST_COMP *other_league = add_comp<TEST_COMP>(801, comp_types::top_league);
    // Level 12 beats the fixture league's 10, which puts team 6 in 9th ahead of the teams placed 1
    // in the weaker league.
    other_league->set_reputation_level(12);
    const struct
    {
        ACTUAL_COMP *place;
        uint8_t stage;
        COMP *previous;
        uint8_t position;
        int16_t reputation;
    } teams_as_listed[] = {
        {cups[0], 2, nullptr, 255, 10},    // 0: the first cup, a later stage
        {cups[0], 0, nullptr, 255, 10},    // 1: the first cup, the first stage
        {cups[1], 0, league, 0, 900},      // 2: the second cup
        {nullptr, 0, league, 3, 100},      // 3
        {nullptr, 0, league, 1, 50},       // 4
        {nullptr, 0, league, 1, 80},       // 5
        {nullptr, 0, other_league, 9, 10}, // 6: a stronger league
        {nullptr, 0, nullptr, 255, 9999},  // 7: no league last season
        {cups[0], 0, league, 0, 9999},     // 8: nation 1's
    };
    for (int32_t i = 0; i < 9; ++i) {
        const auto &s = teams_as_listed[i];
        t[i]->set_continental_cup_place(s.place, s.stage);
        t[i]->set_last_division(s.previous);
        t[i]->set_last_position(s.position);
        t[i]->set_reputation(s.reputation);
    }
    // The order of adding differs from the expected one, so the result can come from the sort
    // alone.
    for (int32_t i : {8, 3, 7, 0, 5, 2, 6, 4, 1}) {
        TEAM_LAST_POSITION *record = record_of(t[i]);
        record->nation = nations[i == 8 ? 1 : 0];
        seeding->list().add(record);
    }
    seeding->sort();
    std::vector<const TEAM *> order;
    for (int32_t i = 0; i < seeding->list().get_count(); ++i)
        order.push_back(seeding->list().get(i)->team);
    // Teams 5 and 4 share league and position, so reputation 80 goes before 50. Team 7 has 9999
    // but no league and comes last in its nation, and team 8, with a first-cup place and 9999,
    // still follows because nation is compared first.
    EXPECT_EQ(order, (std::vector<const TEAM *>{t[1], t[0], t[2], t[6], t[5], t[4], t[3], t[7], t[8]}));

    // What a record takes from its team.
    const TEAM_LAST_POSITION *none = seeding->list().get(7);
    // A team without a last league is recorded with -1, below any real league strength here, and
    // its position 255 becomes 127. Together they keep it behind the teams that did play in a
    // league.
    EXPECT_EQ(none->previous_league_reputation, -1);
    EXPECT_EQ(none->previous_position, 127);
    EXPECT_EQ(none->reputation, 9999);
    const TEAM_LAST_POSITION *third = seeding->list().get(6);
    // Index 6 is team 3, whose league level 10 is recorded as 5000.
    EXPECT_EQ(third->previous_league_reputation, 5000);
    EXPECT_EQ(third->previous_position, 3);
    TEAM_LAST_POSITION of_club;
    of_club.set(teams[3]);
    // Here the nation comes from the team's club, not from a value set by the test.
    EXPECT_EQ(of_club.nation, nations[1]);
}

TEST_F(ContinentalSeeding, FindingANationsTeamInLine)
{
    // Nation 0: teams 0, 1 and 2 in that order by their last league places; 1 is entered
    // already. Team 4 of nation 1 holds a place kept back (stage -1).
    for (int32_t i = 0; i < 5; ++i) {
        teams[i]->set_last_division(league);
        teams[i]->set_last_position(static_cast<uint8_t>(i));
    }
    // Being entered is a different state from holding a place: this team is in a cup already,
    // while team 4 below holds a qualification not yet used.
    teams[1]->set_continental_cup(cups[1]);
    // 255 in the stage byte is the -1 of a place kept back. It still lifts team 4 above team 3,
    // but a search for unentered teams passes over it.
    teams[4]->set_continental_cup_place(cups[1], 255);
    list_teams({teams[2], teams[4], teams[0], teams[3], teams[1]});

    // The skip counts teams that pass the filter. For nation 0 with skip 1, the unentered search
    // leaves out team 1 and gives team 2, while the unfiltered search counts it and gives team 1.
    // A skip of -3 acts like 0.
    const struct
    {
        const char *what;
        NATION *nation;
        int8_t skip;
        bool unentered_only;
        const TEAM *found;
    } cases[] = {
        {"the first", nations[0], 0, true, teams[0]},
        {"the second eligible", nations[0], 1, true, teams[2]},
        {"past the last eligible", nations[0], 2, true, nullptr},
        {"the entered team counts", nations[0], 1, false, teams[1]},
        {"and is the third", nations[0], 2, false, teams[2]},
        {"a negative skip", nations[0], -3, true, teams[0]},
        // Team 4's place ranks it first in its nation.
        {"a place kept back", nations[1], 0, true, teams[3]},
        {"a place kept back counts", nations[1], 1, false, teams[3]},
        {"a place kept back may be found", nations[1], 0, false, teams[4]},
        {"a nation without records", nations[3], 0, false, nullptr},
        {"no nation", nullptr, 0, false, nullptr},
    };
    for (const auto &c : cases)
        EXPECT_EQ(seeding->find_nation_team(c.nation, c.skip, c.unentered_only, cups[0], false), c.found)
            << c.what;
}

// With its last argument true, find_nation_team refuses a team that has no place in the requested
// cup. The rows show what lifts that rule: the game's first season, a nation that is not played,
// and the governing group's first season.
TEST_F(ContinentalSeeding, OnlyQualifiedTeamsOnceTheNationsGroupHasPlayedASeason)
{
    list_teams({teams[0]});
    RULE_GROUP_SETTINGS *settings = continental->get_settings();
    // Nation 0 has no group of its own bound, so the continent's governs it.
    ASSERT_EQ(nations[0]->get_rule_group(), continental);
    // The second row uses 2001 as the group's first season on purpose. With 2002 the group's own
    // first season would let the team through, as in the last row, and the row would prove nothing
    // about the game's first season.
    const struct
    {
        const char *what;
        uint16_t season;
        const COMP *place;
        bool modelled;
        uint16_t first_season;
        bool found;
    } cases[] = {
        {"refused", 2003, nullptr, true, 2002, false},
        {"in the first season", 2002, nullptr, true, 2001, true},
        {"qualified for the cup", 2003, cups[0], true, 2002, true},
        {"qualified for another cup", 2003, cups[1], true, 2002, false},
        {"the nation not played", 2003, nullptr, false, 2002, true},
        {"the group's first season", 2003, nullptr, true, 2003, true},
    };
    for (const auto &c : cases) {
        RULE_GROUP::set_current_season_year(c.season);
        // The table keeps the cup as const, while the team's setter takes a pointer it may change,
        // hence the cast.
        teams[0]->set_continental_cup_place(const_cast<COMP *>(c.place), 0);
        nations[0]->set_modelled(c.modelled);
        settings->first_season_year = c.first_season;
        EXPECT_EQ(seeding->find_nation_team(nations[0], 0, true, cups[0], true) == teams[0], c.found)
            << c.what;
        // Without the flag nothing is refused.
        EXPECT_EQ(seeding->find_nation_team(nations[0], 0, true, cups[0], false), teams[0]) << c.what;
    }
    // A governing group without settings refuses nothing.
    nations[0]->set_rule_group(national[0]);
    // Repeats the season, place and played state of the refused row, so the missing settings of
    // nation 0's own group, which was never bound, are what lets the team through.
    RULE_GROUP::set_current_season_year(2003);
    teams[0]->set_continental_cup_place(nullptr, 0);
    nations[0]->set_modelled(true);
    EXPECT_EQ(seeding->find_nation_team(nations[0], 0, true, cups[0], true), teams[0]);
    // Clears the link so that the nation is left without a group pointer of its own when the
    // fixture is torn down.
    nations[0]->set_rule_group(nullptr);
}

TEST_F(ContinentalSeeding, EnteringATeam)
{
    // Starts at 4 to show that enter_team adds one to the caller's count and does not set it.
    int16_t counter = 4;
    teams[0]->set_continental_cup_place(cups[1], 2);
    // A null nation does not stop the entry. The team held a place in the second cup at stage 2,
    // but the cup and stage passed here win.
    EXPECT_TRUE(seeding->enter_team(teams[0], counter, cups[0], 3, nullptr));
    EXPECT_EQ(teams[0]->get_continental_cup(), cups[0]);
    EXPECT_EQ(teams[0]->get_continental_cup_stage(), 3);
    // Entering uses up the qualification even though it was for another cup: the place becomes
    // null and its stage 0.
    EXPECT_EQ(teams[0]->get_continental_place(), nullptr);
    EXPECT_EQ(teams[0]->get_continental_place_stage(), 0);
    EXPECT_EQ(counter, 5);

    // Entered once is entered for the season.
    EXPECT_FALSE(seeding->enter_team(teams[0], counter, cups[1], 1, nations[0]));
    EXPECT_EQ(teams[0]->get_continental_cup(), cups[0]);
    EXPECT_EQ(teams[0]->get_continental_cup_stage(), 3);
    EXPECT_FALSE(seeding->enter_team(nullptr, counter, cups[1], 1, nations[0]));
    EXPECT_EQ(counter, 5);
}

// are_comps_complete looks at the season year first and asks only competitions that play that
// season. The asked counters show this, which the result alone could not.
TEST_F(ContinentalSeeding, TheCompetitionsOfASeasonAreComplete)
{
    cups[1]->set_season_year_value(2003);
    cups[1]->answer = false;
    // The second cup plays 2003: not asked for 2002.
    EXPECT_TRUE(seeding->are_comps_complete(2002));
    EXPECT_EQ(cups[0]->asked, 1);
    // The second cup would have answered false, so a true result for 2002 already depends on its
    // not being asked.
    EXPECT_EQ(cups[1]->asked, 0);
    EXPECT_FALSE(seeding->are_comps_complete(2003));
    EXPECT_EQ(cups[1]->asked, 1);
    // No competition plays 2010.
    EXPECT_TRUE(seeding->are_comps_complete(2010));
    // The total stays at 2, so for 2010 the answer is true without asking either cup.
    EXPECT_EQ(cups[0]->asked + cups[1]->asked, 2);
    // A competition the seeding does not have is passed over.
    seeding->comps[0] = nullptr;
    // With the first slot null and the second cup in 2003, nothing is left to ask for 2002, and
    // the result is true again.
    EXPECT_TRUE(seeding->are_comps_complete(2002));
}

TEST_F(ContinentalSeeding, APassFillsEntersAndEmptiesTheList)
{
    // Two places for nation 0, so its best team goes to the first cup and the next to the second.
    // Nation 1 has no quota and enters nobody.
    seeding->quotas[nations[0]] = 2;
    // Nation 0's teams 0 to 2: team 2 finished first, team 1 second; team 0 holds a
    // first-season place in the second cup, which it does not use.
    teams[2]->set_last_division(league);
    teams[2]->set_last_position(0);
    teams[1]->set_last_division(league);
    teams[1]->set_last_position(1);
    teams[0]->set_continental_cup_place(cups[1], 1);
    teams[3]->set_continental_cup_place(cups[1], 1);
    // The lowest reputation of all shows that team 0 leads its nation through its place, not its
    // reputation.
    teams[0]->set_reputation(1);

    TEST_COMP cup(-1, comp_types::national_cup, 0);
    cup.set_nation(nations[0]);
    // A finished national cup of nation 0 seeds that nation's group alone, but the list it works
    // from covers the whole continent.
    seeding->competition_finished(&cup);
    // The list held the continent's played and unplayed nations' clubs, not the other
    // continent's.
    EXPECT_EQ(seeding->filled,
              (std::vector<const TEAM *>{teams[0], teams[2], teams[1], teams[3], teams[4], teams[6]}));
    // Team 0 qualified for the second cup yet goes to the first, because the pass does not ask for
    // qualified teams and takes whoever ranks first.
    EXPECT_EQ(teams[0]->get_continental_cup(), cups[0]);
    EXPECT_EQ(teams[0]->get_continental_cup_stage(), 1);
    EXPECT_EQ(teams[2]->get_continental_cup(), cups[1]);
    EXPECT_EQ(teams[2]->get_continental_cup_stage(), 2);
    // Third in line with a quota of 2, so it stays out.
    EXPECT_EQ(teams[1]->get_continental_cup(), nullptr);
    EXPECT_EQ(seeding->entered, 2);
    EXPECT_EQ(seeding->list().get_count(), 0);
    // In the first season a qualification left unused goes.
    EXPECT_EQ(teams[3]->get_continental_place(), nullptr);

    // Later it stays for the team's next entry.
    RULE_GROUP::set_current_season_year(2003);
    teams[3]->set_continental_cup_place(cups[1], 1);
    cup.set_nation(nations[1]);
    seeding->competition_finished(&cup);
    // The same steps in 2003 keep the place, so the clearing depends on the season and not on
    // whether the team was entered.
    EXPECT_EQ(teams[3]->get_continental_place(), cups[1]);
    EXPECT_EQ(seeding->list().get_count(), 0);
}

// Pins the byte layout, so a change to the order or width of the record's fields breaks this test
// along with old saves.
TEST_F(ContinentalSeeding, TheListIsSavedAtTheEndOfItsGroupsRecord)
{
    teams[1]->set_last_division(league);
    teams[1]->set_last_position(4);
    seeding->list().add(record_of(teams[1]));
    seeding->list().add(record_of(teams[3]));
    BYTE_STREAM stream;
    const FOLDER folder;
    ASSERT_TRUE(continental->save(stream, folder));
    // Each record takes 12 bytes, with numbers stored low byte first: 0x88, 0x13 is 0x1388, or
    // 5000. Team 3 had no league, so its strength is -1, stored as 0xFF, 0xFF, and its position is
    // 127.
    const std::vector<uint8_t> list_bytes = {
        2, 0,                                         // the count
        0, 1, 0, 0, 0, 0, 0, 101, 0, 0x88, 0x13, 4,   // team 1, nation 0, 101, 5000, 4th
        0, 3, 0, 0, 0, 1, 0, 103, 0, 0xFF, 0xFF, 127, // team 3, nation 1, 103, none
    };
    ASSERT_GE(stream.bytes.size(), list_bytes.size());
    // Compares the last 26 bytes, 2 for the count and 24 for the records, and leaves the group's
    // own data ahead of them open.
    EXPECT_EQ(std::vector<uint8_t>(stream.bytes.end() - list_bytes.size(), stream.bytes.end()), list_bytes);

    // A group made for the loaded game takes the list back.
    RULE_GROUP loaded(rule_group_kinds::europe, nullptr, continent);
    // Binding comes before loading because it creates the seeding that receives the list.
    ASSERT_TRUE(loaded.bind_entry_points());
    ASSERT_TRUE(loaded.load(stream, folder, 3));
    // Loading must use up exactly what was saved; bytes left over would shift whatever is read
    // next from a longer stream.
    EXPECT_TRUE(stream.at_end());
    const auto *back = dynamic_cast<TST_SEEDING *>(loaded.get_continental_seeding());
    ASSERT_NE(back, nullptr);
    ASSERT_EQ(back->get_last_positions().get_count(), 2);
    const TEAM_LAST_POSITION *first = back->get_last_positions().get(0);
    EXPECT_EQ(first->team, teams[1]);
    // Team and nation come back as the same objects as before, found again from the numbers in the
    // bytes.
    EXPECT_EQ(first->nation, nations[0]);
    EXPECT_EQ(first->reputation, 101);
    EXPECT_EQ(first->previous_league_reputation, 5000);
    EXPECT_EQ(first->previous_position, 4);
    EXPECT_EQ(back->get_last_positions().get(1)->team, teams[3]);
    // The binding recorded the continent's group anew.
    continent->rule_group = continental;
}

TEST_F(ContinentalSeeding, ADamagedListFailsTheLoad)
{
    const std::vector<uint8_t> record = {0, 1, 0, 0, 0, 0, 0, 101, 0, 0x88, 0x13, 4};
    // Builds a stream from a count, a number of good records and a tail, so each case differs from
    // a valid list in one spot.
    const auto with = [&](std::vector<uint8_t> count, int32_t records, std::vector<uint8_t> tail) {
        std::vector<uint8_t> bytes = count;
        for (int32_t i = 0; i < records; ++i)
            bytes.insert(bytes.end(), record.begin(), record.end());
        bytes.insert(bytes.end(), tail.begin(), tail.end());
        return bytes;
    };
    // A count that needs more bytes than there are keeps nothing, even with good records in front:
    // the cut record leaves 18 of the 24 bytes a count of 2 needs. When the size fits but a record
    // is bad, the ones read before it stay in the list though the load fails.
    const struct
    {
        const char *what;
        std::vector<uint8_t> bytes;
        int32_t kept;
    } cases[] = {
        {"a negative count", with({0xFF, 0xFF}, 1, {}), 0},
        {"a count beyond the bytes", with({0xFF, 0x7F}, 2, {}), 0},
        {"a garbage record", with({3, 0}, 2, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}), 2},
        {"a team beyond the table", with({2, 0}, 1, {0, 99, 0, 0, 0, 0, 0, 1, 0, 1, 0, 1}), 1},
        {"no team", with({2, 0}, 1, {0, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 1, 0, 1, 0, 1}), 1},
        {"a cut record", with({2, 0}, 1, {0, 1, 0, 0, 0, 0}), 0},
    };
    for (const auto &c : cases) {
        // A new seeding for each case, so records kept by one failed load cannot add to the next
        // count.
        TST_SEEDING loaded;
        BYTE_STREAM stream(1, c.bytes);
        EXPECT_FALSE(loaded.load(stream)) << c.what;
        EXPECT_EQ(loaded.get_last_positions().get_count(), c.kept) << c.what;
    }
    // The same bytes whole load.
    TST_SEEDING loaded;
    BYTE_STREAM stream(1, with({2, 0}, 2, {}));
    EXPECT_TRUE(loaded.load(stream));
    EXPECT_EQ(loaded.get_last_positions().get_count(), 2);
}

TEST_F(ContinentalSeeding, TheGroupStartsTheSeedingLastAndStepsItAtNoon)
{
    continental->set_season_year(2002);
    // Starting the game runs setup_first_season once and must not run a daily step as well.
    ASSERT_TRUE(continental->start_new_game(QV_SHORT_DATE(180, 2002)));
    EXPECT_EQ(seeding->first_seasons, 1);
    EXPECT_EQ(seeding->daily_steps, 0);

    // Slot 1 is 6:00 and each slot is a quarter of an hour, so 25 is 12:00 and 24 is 11:45. The
    // steps are a running total: the seeding steps at 25, not again at 26, and not at 25 while the
    // group is inactive.
    const struct
    {
        uint8_t slot;
        bool active;
        int32_t steps;
    } ticks[] = {{0, true, 0}, {24, true, 0}, {25, true, 1}, {26, true, 1}, {25, false, 1}};
    for (const auto &t : ticks) {
        QV_DATE now;
        now.assign_short_date(QV_SHORT_DATE(181, 2002));
        // Moves forward from the start of the day one slot at a time until the wanted slot is
        // reached.
        for (uint8_t s = 0; s < t.slot; ++s)
            now.next_time_slot();
        database.set_current_date(now);
        continental->active = t.active ? 1 : 0;
        continental->process_tick();
        EXPECT_EQ(seeding->daily_steps, t.steps) << int(t.slot) << " " << t.active;
    }
    EXPECT_TRUE(get_captured_reports().empty());
}

// Follows a finished season from process_stages to the seeding. The group of the competition and
// its continent decide whether a seeding is found, and a flag on the competition keeps a second
// pass from handing over again.
TEST_F(ContinentalSeeding, ACompletedSeasonIsHandedOverOnce)
{
    const struct
    {
        const char *what;
        RULE_GROUP *group;
        CONTINENT *comp_continent;
        size_t groups_told;
    } cases[] = {
        {"a national cup", national[0], continent, 1},
        {"a club competition of the continent", continental, continent, 2},
        {"an international tournament", groups.get_group(0), continent, 0},
        // A nation's own competitions carry no continent: theirs is their nation's.
        {"a nation's competition without a continent of its own", national[0], nullptr, 1},
        {"a nation's competition whose nation's continent has no seeding", national[2], nullptr, 0},
        {"a competition of a continent without a seeding", national[2], other_continent, 0},
    };
    for (const auto &c : cases) {
        TEST_COMP comp(-1, comp_types::national_cup, 0);
        comp.set_nation(c.group->get_nation());
        comp.set_continent(c.comp_continent);
        comp.set_rule_group(c.group);
        seeding->seeded.clear();
        seeding->skipped.clear();
        // The second pass marks results as pending again, so it would repeat the hand-over if the
        // done flag did not stop it.
        for (int32_t pass = 0; pass < 2; ++pass) {
            comp.set_results_pending(1);
            comp.process_stages(false);
        }
        // Adds seeded and skipped groups, since either shows that the seeding was told. The
        // continental competition reaches the active groups of nations 0 and 1, which makes 2.
        EXPECT_EQ(seeding->seeded.size() + seeding->skipped.size(), c.groups_told) << c.what;
        // The flag stays 0 when no seeding was told.
        EXPECT_EQ(comp.is_seeding_done(), c.groups_told ? 1 : 0) << c.what;
    }
}

// A national top league hands over on a changed table, without results marked as pending. A cup,
// or a league of the continent's own group, does not take this path.
TEST_F(ContinentalSeeding, ANationalLeagueHandsOverWhenAStageFinishes)
{
    class FINISHED_STAGE : public TEST_STAGE
    {
    public:
        // Reports state 2 whatever the flag, so the stage counts as finished from the start.
        uint8_t get_state(bool flag) override { return 2; }
    };
    const struct
    {
        const char *what;
        uint8_t type;
        RULE_GROUP *group;
        size_t groups_told;
    } cases[] = {
        {"a top league", comp_types::top_league, national[0], 1},
        {"a cup", comp_types::national_cup, national[0], 0},
        {"a league of the continent's group", comp_types::top_league, continental, 0},
    };
    for (const auto &c : cases) {
        TEST_COMP comp(-1, c.type, 0);
        comp.set_nation(c.group->get_nation());
        comp.set_continent(continent);
        comp.set_rule_group(c.group);
        auto *stage = new FINISHED_STAGE;
        ASSERT_TRUE(comp.add_stage(stage, false)) << c.what;
        seeding->seeded.clear();
        for (int32_t pass = 0; pass < 2; ++pass) {
            // Marked again before the second pass to show that the done flag, not an unchanged
            // table, prevents the repeat.
            stage->set_table_changed(1);
            comp.process_stages(false);
        }
        EXPECT_EQ(seeding->seeded.size(), c.groups_told) << c.what;
        EXPECT_EQ(comp.is_seeding_done(), c.groups_told ? 1 : 0) << c.what;
    }
}

TEST_F(ContinentalSeeding, ALeagueFinishedOnADayWithoutResultsCompletesAndHandsOverOnce)
{
    // A table kept open for the continent's cups finishes without a result of its own.
    class WAITING_STAGE : public TEST_STAGE
    {
    public:
        // The state follows the finished flag, so the same class serves both the finished league
        // and the one still open.
        uint8_t get_state(bool flag) override { return is_finished() ? 2 : 0; }
    };
    for (const bool finished : {true, false}) {
        TEST_COMP comp(-1, comp_types::top_league, 0);
        comp.set_nation(national[0]->get_nation());
        comp.set_rule_group(national[0]);
        auto *stage = new WAITING_STAGE;
        ASSERT_TRUE(comp.add_stage(stage, false));
        stage->set_finished(finished ? 1 : 0);
        seeding->seeded.clear();
        // Nothing is marked as changed or pending here, so process_stages must notice the finished
        // stage by itself, and must do so once over the two passes.
        for (int32_t pass = 0; pass < 2; ++pass)
            comp.process_stages(false);
        EXPECT_EQ(comp.is_complete_flag(), finished ? 1 : 0) << finished;
        EXPECT_EQ(seeding->seeded.size(), finished ? 1u : 0u) << finished;
    }
}

// The hand-over can come before all planned stages exist. It is then not recorded as done, so it
// runs again together with the closing when the last stage is there.
TEST_F(ContinentalSeeding, AClosingThatWaitedForTheHandOverRunsOnceTheSeasonIsOver)
{
    class CLOSING_COMP : public TEST_COMP
    {
    public:
        using TEST_COMP::TEST_COMP;
        // Called as part of closing the season, which makes it a handy place to count closings.
        // The method is const, hence the mutable counter.
        bool records_champion() const override
        {
            ++closings;
            return false;
        }
        mutable int32_t closings = 0;
    };
    class FINISHED_STAGE : public TEST_STAGE
    {
    public:
        explicit FINISHED_STAGE(uint8_t type = stage_types::league, int8_t index = 0) : TEST_STAGE(type, index)
        {
            set_finished(1);
        }
        uint8_t get_state(bool flag) override { return 2; }
    };
    // Found over while a stage it was planned to have is still missing (as a child's
    // season is, before its parent adds the stages the children share).
    CLOSING_COMP comp(-1, comp_types::top_league, 0);
    comp.set_nation(national[0]->get_nation());
    comp.set_rule_group(national[0]);
    // Two stages are planned but one is added, which leaves the season incomplete in structure
    // although its complete flag is set below.
    comp.set_stage_count(2);
    ASSERT_TRUE(comp.add_stage(new FINISHED_STAGE, false));
    comp.set_complete(1);
    comp.set_results_pending(1);
    comp.process_stages(false);
    EXPECT_EQ(seeding->seeded.size() + seeding->skipped.size(), 1u);
    // The seeding has been told once, but the flag stays 0 so that the later hand-over is not
    // blocked.
    EXPECT_EQ(comp.is_seeding_done(), 0);
    EXPECT_EQ(comp.closings, 0);

    // The missing stage comes, finished, and no result of the competition's own follows.
    ASSERT_TRUE(comp.add_stage(new FINISHED_STAGE(stage_types::proxy_league, 1), false));
    // Three passes without pending results: the first has to do the work and the others must add
    // nothing.
    for (int32_t pass = 0; pass < 3; ++pass)
        comp.process_stages(false);
    EXPECT_EQ(comp.is_seeding_done(), 1);
    EXPECT_EQ(comp.closings, 1);
    EXPECT_TRUE(comp.is_season_closed());
    // One hand-over before the missing stage and one after it make 2; a third would mean that a
    // later pass repeated it.
    EXPECT_EQ(seeding->seeded.size() + seeding->skipped.size(), 2u);
}
