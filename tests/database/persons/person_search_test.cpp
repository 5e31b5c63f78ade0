// Person searches: assignments and their checks, the scouted person finder and the club's
// expected score, candidate collection, the stream, and a scout's assignment from its
// travel and dates to its daily reports and the players judged in matches.
#include "database/persons/person_search.h"

#include "../../competitions/comp_fixture.h"
#include "../../foundation/byte_stream.h"
#include "../../support/report_capture.h"
#include "competitions/comp.h"
#include "competitions/comp_manager.h"
#include "competitions/comp_stats.h"
#include "competitions/fixture.h"
#include "competitions/rule_group.h"
#include "competitions/rule_group_manager.h"
#include "database/clubs/club_finance.h"
#include "database/clubs/nation.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/actual_non_player.h"
#include "database/persons/actual_persons.h"
#include "database/persons/human_non_player.h"
#include "database/persons/light_persons.h"
#include "database/persons/scout_data.h"
#include "database/persons/scouted_person.h"
#include "database/persons/scouted_person_tag.h"
#include "foundation/random.h"
#include "managers/people/scout_manager.h"
#include "match/match_stats.h"
#include "news/kinds/scout_news.h"
#include "news/news.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// A player whose data, age, abilities and squad fit are fixed, so that a test changes only what it
// is about, mostly the value and the home reputation. Items start at 20 and an index outside 0 to
// 63 gives 0, which keeps the lookup inside the array.
class CANDIDATE : public ACTUAL_PLAYER
{
public:
    CANDIDATE()
    {
        for (uint8_t &item : items)
            item = 20;
    }
    uint8_t get_data_value(int32_t item) const override { return item >= 0 && item < 64 ? items[item] : 0; }
    uint8_t get_age(const QV_SHORT_DATE *date) const override { return 20; }
    int32_t get_squad_fit(CLUB *club, bool for_transfer, int8_t status) const override { return fit; }
    int16_t get_current_ability() const override { return 180; }
    int16_t get_potential_ability() const override { return 190; }
    int16_t get_home_reputation() const override { return home_reputation; }
    // A player worth a set value to any club, so that a scout's judgement passes its bar.
    int32_t get_value_to_club(uint16_t position, uint32_t criteria, TEAM_BASE *team, NON_PLAYER *judge,
                              const int32_t *choices, int32_t min_value,
                              uint16_t second_position) const override
    {
        // Zero means that no value was set and hands over to the real calculation. A candidate
        // left at 0 is thus judged like an ordinary player, while one given 6000 is worth 6000 to
        // whichever club asks.
        return value ? value
                     : ACTUAL_PERSON::get_value_to_club(position, criteria, team, judge, choices, min_value,
                                                        second_position);
    }

    uint8_t items[64];
    int32_t fit = 5000;
    int16_t home_reputation = 0;
    int32_t value = 0;
};

// A scout whose club is whatever team the test points him at. The getter is overridden, so setting
// the field to null is enough to make him clubless, without going through a contract or the club's
// lists.
class SCOUT : public ACTUAL_NON_PLAYER
{
public:
    TEAM_BASE *get_club_team() const override { return team; }
    uint8_t get_club_job() const override { return 14; }
    TEAM_BASE *team = nullptr;
};

// A club's finances reduced to one chosen state, so that the expected score can be tested for each
// state without building accounts that would lead to it.
class STATE_FINANCE : public CLUB_FINANCE_BASE
{
public:
    explicit STATE_FINANCE(int8_t state) : state(state) {}
    int8_t get_financial_state() const override { return state; }
    int8_t state;
};

// One scout at a club of reputation 5000 in the home nation, with a second nation to send him to.
// The home nation is not entered in the nations table, while the target nation is, because
// assignments name their target by table index.
class ScoutSearch : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QV_DATE date;
        date.set_date(1, 5, 2003, 0);
        database.set_current_date(date);
        // A fixed seed makes the scouting draws repeat from run to run. Tests that depend on
        // chance still check ranges, such as 65 to 99 results, rather than one exact outcome.
        set_scouting_random_seed(RANDOM_SEED(17, 4711));
        scout_club.get_teams().add(&scout_team);
        scout_club.set_nation(&home);
        scout_team.set_reputation(5000);
        scout->team = &scout_team;
        // The scout is himself a person in the table, so he counts towards the world's persons.
        // The stream test relies on this when it expects three persons after adding two
        // candidates.
        database.get_table(table_ids::persons)->add_record(scout);
        database.get_table(table_ids::nations)->add_record(nation);
        search.scout = scout;
    }

    // Creates a player of the given nation, or of none for null, and enters him in the persons
    // table. Being in the table gives him the index by which match statistics name him, and makes
    // him one of the persons a search can find.
    CANDIDATE *add_candidate(NATION *from)
    {
        auto *player = new CANDIDATE;
        player->set_nationality(from);
        database.get_table(table_ids::persons)->add_record(player);
        return player;
    }

    DATABASE database;
    NATION home;
    NATION *nation = new NATION;
    CLUB scout_club;
    TEAM scout_team{TEAM_BASE::first_team, &scout_club, 1};
    SCOUT *scout = new SCOUT;
    PERSON_SEARCH search{PERSON_SEARCH::scout_search, nullptr};
};

} // namespace

TEST_F(ScoutSearch, AssignmentChecksAndTheirWarnings)
{
    CLUB *club = nullptr;
    NATION *assigned_nation = nullptr;
    REGION *region = nullptr;
    COMP *comp = nullptr;
    uint8_t youth = 0, opponents = 0;
    EXPECT_FALSE(search.is_scout_assigned(club, assigned_nation, region, comp, youth, opponents));
    EXPECT_TRUE(get_captured_reports().empty());

    // The forced flag alone counts as an assignment, but it names no club, nation, region or
    // competition. The check therefore passes while the initialisation still refuses, and only the
    // latter gives a warning.
    search.forced_scouting = 1;
    EXPECT_TRUE(search.is_scout_assigned(club, assigned_nation, region, comp, youth, opponents));
    EXPECT_FALSE(search.initialise_scout_search());
    EXPECT_EQ(count_captured_reports("Initialising scout search: Not properly assigned."), 1);

    PERSON_SEARCH shortlist(PERSON_SEARCH::shortlist, nullptr);
    // An unassigned scout search answers false silently, since that is a normal state. Asking a
    // search of another kind is a caller's mistake and is reported.
    EXPECT_FALSE(shortlist.is_scout_assigned(club, assigned_nation, region, comp, youth, opponents));
    EXPECT_EQ(count_captured_reports("is_scout_assigned(): Invalid search type or no scout."), 1);
    EXPECT_FALSE(shortlist.initialise_scout_search());
    EXPECT_EQ(count_captured_reports("Attempting to assign scout to a non-scout search"), 1);
    search.scout = nullptr;
    EXPECT_FALSE(search.initialise_scout_search());
    EXPECT_EQ(count_captured_reports("Initialising scout search: No scout set."), 1);
}

TEST_F(ScoutSearch, OpponentsAndClublessScouts)
{
    search.opponent_scouting = 1;
    add_candidate(&home);
    // The entry is added so that there is something to remove. A search for the next opponents has
    // no players to find in advance, so initialising it succeeds, empties the list and passes over
    // the candidate.
    search.add_person(scout);
    EXPECT_TRUE(search.initialise_scout_search());
    EXPECT_EQ(search.results.get_count(), 0);
    EXPECT_EQ(search.results_flag, 0);

    // A scout whose club team has no club fails without a word.
    search.opponent_scouting = 0;
    search.nation = nation;
    TEAM loose;
    scout->team = &loose;
    // Earlier reports are cleared so that the empty list checked below speaks for this one call.
    clear_captured_reports();
    EXPECT_FALSE(search.initialise_scout_search());
    EXPECT_TRUE(get_captured_reports().empty());
}

TEST_F(ScoutSearch, FinderKeepsSixtyFiveToNinetyNine)
{
    const struct
    {
        int32_t found, least, most;
    } cases[] = {{150, 65, 99}, {40, 40, 40}, {100, 65, 99}};
    // A list of 40 is short enough to be kept whole, while 100 is already one too many and has to
    // be thinned to between 65 and 99.
    for (const auto &c : cases) {
        search.clear_results();
        for (int32_t i = 0; i < c.found; ++i) {
            search.add_person(add_candidate(nation));
            // The first entry gets 0 and the others 1 to 5 in turn, for example 5 for the fifth
            // and 1 for the sixth. Exactly one person is therefore the weakest, which lets the
            // test recognise him after sorting.
            search.results.get(i)->potential_rating = i == 0 ? 0 : uint8_t(1 + i % 5);
        }
        // He must be remembered before thinning, because the results are reordered by falling
        // potential and the first place then belongs to someone else.
        const PERSON *weakest = search.results.get(0)->person;
        search.thin_results(get_scouting_random());
        const int32_t kept = search.results.get_count();
        EXPECT_GE(kept, c.least) << c.found;
        EXPECT_LE(kept, c.most) << c.found;
        // The weakest entry stays and ends up last even when 150 are cut to at most 99. Thinning
        // is therefore not a plain cut at the end of the sorted list.
        EXPECT_EQ(search.results.get(kept - 1)->person, weakest) << c.found;
        for (int32_t i = 1; i < kept; ++i)
            EXPECT_GE(search.results.get(i - 1)->potential_rating, search.results.get(i)->potential_rating);
    }
}

TEST_F(ScoutSearch, FinderPassesOverPlayersOutsideTheAssignment)
{
    for (int32_t i = 0; i < 10; ++i)
        add_candidate(&home);
    // A player without a nationality cannot belong to the assigned nation and must be passed over
    // like the ten from the home nation. Finding nobody is still a success, so the initialisation
    // returns true with an empty list.
    add_candidate(nullptr);
    search.nation = nation;
    // The scout's club has no division: the expected score is raised from -1 to 1750.
    ASSERT_TRUE(search.initialise_scout_search());
    EXPECT_EQ(count_captured_reports("get_club_expected_score: Club not in a division."), 1);
    EXPECT_EQ(search.results.get_count(), 0);
}

// The computed scores here fit 5000 plus twice the level: 15000 for 5000, 10000 for 2500 and 11000
// for 3000. The financial state changes that score only when the level is computed, and it does
// not change the level handed back: state 32 gives 1100 but still reports 5000.
TEST(ExpectedScore, LevelsStatusAndFinances)
{
    const struct
    {
        const char *what;
        uint8_t status;
        int32_t level;
        int8_t state;
        int32_t score, level_out;
    } cases[] = {
        // F 3870 raised to R 5000; C = U = R, so L = (5000 + 8R + 4R + 3R) / 16.
        {"computed", 1, -1, 0, 15000, 5000},
        {"not professional halves the level", 2, -1, 0, 10000, 2500},
        {"a given level", 1, 3000, 0, 11000, 3000},
        {"a given level ignores the finances", 1, 3000, 32, 11000, 3000},
        {"state 32 gives 1100", 1, -1, 32, 1100, 5000},
        // 15000 x 1.025 falls just short of 15375 in floating point and is truncated.
        {"state 2 adds 2.5% or 250", 1, -1, 2, 15374, 5000},
        {"state 16 adds 5%", 1, -1, 16, 15750, 5000},
    };
    for (const auto &c : cases) {
        // Club, team, league and finances are built anew for each case, so a status or state set
        // for one row cannot carry over into the next.
        CLUB club;
        TEAM first(TEAM_BASE::first_team, &club, 1);
        COMP league;
        league.set_reputation_level(10);
        club.get_teams().add(&first);
        first.set_reputation(5000);
        first.set_division(&league);
        club.set_status(c.status);
        club.set_finance(new STATE_FINANCE(c.state));
        int32_t level = 0;
        EXPECT_EQ(PERSON_SEARCH::get_club_expected_score(&club, c.level, &level), c.score) << c.what;
        EXPECT_EQ(level, c.level_out) << c.what;
    }

    CLUB club;
    // Both failures give -1, which callers have to expect, as a score is not available without a
    // club and a team. The level pointer may be null when the caller does not want it.
    EXPECT_EQ(PERSON_SEARCH::get_club_expected_score(nullptr, -1, nullptr), -1);
    EXPECT_EQ(count_captured_reports("get_club_expected_score: Invalid club passed into function."), 1);
    EXPECT_EQ(PERSON_SEARCH::get_club_expected_score(&club, -1, nullptr), -1);
    EXPECT_EQ(count_captured_reports("get_club_expected_score: Club does not have a team."), 1);
}

TEST_F(ScoutSearch, StreamKeepsResultsOnlyWhereTheyAreNotRebuilt)
{
    CANDIDATE *player = add_candidate(nation);
    const struct
    {
        uint8_t kind;
        int32_t results;
    } cases[] = {{PERSON_SEARCH::shortlist, 1},
                 {PERSON_SEARCH::player_search, 0},
                 {PERSON_SEARCH::staff_search, 0},
                 {PERSON_SEARCH::scout_search, 1},
                 {PERSON_SEARCH::draft, 1}};
    // Player and staff searches lose their results in the stream, while shortlists, scout searches
    // and drafts keep them. The remaining fields must survive for every kind, including the
    // negative cost, which shows that the sign is kept.
    for (const auto &c : cases) {
        PERSON_SEARCH original(c.kind, nullptr);
        original.scout = scout;
        original.nation = nation;
        original.name_text = "Wingers";
        original.cost = -12;
        original.list_setting_6 = 9;
        original.end_date = QV_SHORT_DATE(40, 2004);
        original.add_person(player);
        original.results.get(0)->ability_estimate = 4321;
        BYTE_STREAM out;
        ASSERT_TRUE(original.pack(out));
        // The receiving search starts as a draft on purpose: the kind has to come from the stream,
        // and it decides whether results follow.
        PERSON_SEARCH back(PERSON_SEARCH::draft, nullptr);
        BYTE_STREAM in(1, out.bytes);
        ASSERT_TRUE(back.unpack(in)) << int(c.kind);
        // The read must use up exactly what was written. A field written but not read would go
        // unnoticed in the values and then shift whatever follows this search in a larger stream.
        EXPECT_TRUE(in.at_end());
        EXPECT_EQ(back.get_kind(), c.kind);
        EXPECT_EQ(back.scout, scout);
        EXPECT_EQ(back.nation, nation);
        EXPECT_STREQ(back.name_text.to_c_string(), "Wingers");
        EXPECT_EQ(back.cost, -12);
        EXPECT_EQ(back.list_setting_6, 9);
        EXPECT_EQ(back.end_date.get_day_of_year(), 40);
        ASSERT_EQ(back.results.get_count(), c.results) << int(c.kind);
        if (c.results) {
            EXPECT_EQ(back.results.get(0)->ability_estimate, 4321);
        }

        // Another version is refused; so is every cut of the stream.
        std::vector<uint8_t> later = out.bytes;
        later[0] = 2;
        PERSON_SEARCH refused(PERSON_SEARCH::draft, nullptr);
        BYTE_STREAM later_in(1, later);
        EXPECT_FALSE(refused.unpack(later_in));
        // The lengths run 0, 7, 14 and so on, always below the full size, so the stream breaks off
        // in many different fields and each break must be refused.
        for (size_t length = 0; length < out.bytes.size(); length += 7) {
            PERSON_SEARCH cut(PERSON_SEARCH::draft, nullptr);
            BYTE_STREAM cut_in(1, std::vector<uint8_t>(out.bytes.begin(), out.bytes.begin() + length));
            EXPECT_FALSE(cut.unpack(cut_in)) << length;
        }
    }

    // A person listed twice is read once; a list longer than the world's persons (three
    // here) is refused before anything is read, and one longer than the bytes left ends
    // at the first missing entry.
    add_candidate(nation);
    PERSON_SEARCH lone(PERSON_SEARCH::shortlist, nullptr);
    lone.add_person(player);
    // Adding the same person again is not prevented in memory, so the stream holds two entries for
    // him. The duplicate is dropped when reading.
    lone.add_person(player);
    BYTE_STREAM out;
    ASSERT_TRUE(lone.pack(out));
    PERSON_SEARCH once(PERSON_SEARCH::shortlist, nullptr);
    BYTE_STREAM once_in(1, out.bytes);
    ASSERT_TRUE(once.unpack(once_in));
    EXPECT_EQ(once.results.get_count(), 1);

    BYTE_STREAM probe;
    ASSERT_TRUE(lone.results.get(0)->pack(probe));
    // For a shortlist the results come last: a four-byte count followed by the entries. Stepping
    // back over two entries of equal size and then four bytes gives the place of the count. Fields
    // added after the results would break this sum.
    const size_t count_at = out.bytes.size() - 2 * probe.bytes.size() - 4;
    // With 0x7F in the highest byte the count becomes huge, and 4 is one more than the three
    // persons in the world, so both are refused with nothing read. A count of 3 is possible but
    // only two entries follow, both of one person, so one result remains when the third is
    // missing.
    for (const uint8_t claimed_count : {0x7F, 4, 3}) {
        std::vector<uint8_t> claimed(out.bytes);
        if (claimed_count == 0x7F)
            claimed[count_at + 3] = 0x7F;
        else
            claimed[count_at] = claimed_count;
        PERSON_SEARCH greedy(PERSON_SEARCH::shortlist, nullptr);
        BYTE_STREAM claimed_in(1, claimed);
        EXPECT_FALSE(greedy.unpack(claimed_in)) << int(claimed_count);
        EXPECT_EQ(greedy.results.get_count(), claimed_count == 3 ? 1 : 0) << int(claimed_count);
    }
}

TEST_F(ScoutSearch, CopyGetsItsOwnReports)
{
    CANDIDATE *player = add_candidate(nation);
    search.club_scouting.club = &scout_club;
    search.club_scouting.find_report(player, true);
    search.add_person(player);
    PERSON_SEARCH copy(PERSON_SEARCH::shortlist, nullptr);
    // The plain copy takes over the kind and the club reports but no results; copy_from_all below
    // brings the results too. Reports and entries are new objects in the copy, so neither search
    // depends on the lifetime of the other's.
    copy.copy_from(&search, false);
    EXPECT_EQ(copy.get_kind(), PERSON_SEARCH::scout_search);
    EXPECT_EQ(copy.results.get_count(), 0);
    ASSERT_EQ(copy.club_scouting.reports.get_count(), 1);
    EXPECT_NE(copy.club_scouting.reports.get(0), search.club_scouting.reports.get(0));
    copy.copy_from_all(&search);
    EXPECT_EQ(copy.results.get_count(), 1);
    EXPECT_NE(copy.results.get(0), search.results.get(0));

    RAW_STRING text("kept");
    // An unknown kind leaves the text untouched, so a caller sees whatever it held before and not
    // an empty string.
    PERSON_SEARCH::get_kind_text(7, text);
    EXPECT_STREQ(text.to_c_string(), "kept");
    PERSON_SEARCH::get_kind_text(PERSON_SEARCH::scout_search, text);
    EXPECT_STREQ(text.to_c_string(), "Scout Search");
}

TEST_F(ScoutSearch, CollectedCandidatesTakeOtherSearchesEntriesOnce)
{
    REGION near, far;
    home.set_region(&near);
    nation->set_region(&far);
    auto *human = new HUMAN_NON_PLAYER;
    database.get_table(table_ids::persons)->add_record(human);
    CLUB own;
    own.set_nation(&home);
    TEAM own_team(TEAM_BASE::first_team, &own, 1);
    own.get_teams().add(&own_team);
    human->set_club_team(&own_team);
    // His nation lies in another region than the human's club. He stands on both the shortlist and
    // the draft, so a single result in the player search shows that entries of other searches are
    // taken over and that duplicates are merged.
    CANDIDATE *distant = add_candidate(nation);
    auto *shortlist = new PERSON_SEARCH(PERSON_SEARCH::shortlist, human);
    auto *draft = new PERSON_SEARCH(PERSON_SEARCH::draft, human);
    auto *staff = new PERSON_SEARCH(PERSON_SEARCH::staff_search, human);
    auto *players = new PERSON_SEARCH(PERSON_SEARCH::player_search, human);
    shortlist->add_person(distant);
    draft->add_person(distant);
    staff->add_person(scout);
    human->scout_searches.add(shortlist);
    human->scout_searches.add(draft);
    human->scout_searches.add(staff);
    human->scout_searches.add(players);

    players->collect_candidates(human);
    ASSERT_EQ(players->results.get_count(), 1);
    EXPECT_EQ(players->results.get(0)->person, distant);

    // The staff search goes through the same collection but must not pick up the player from the
    // neighbouring lists: only persons of the kind it looks for are taken.
    staff->collect_candidates(human);
    EXPECT_NE(staff->find_entry(scout), nullptr);
    EXPECT_EQ(staff->find_entry(distant), nullptr);
}

namespace {

// A scout search whose scout works from a ground at the origin of the map.
class Assignment : public ScoutSearch
{
protected:
    void SetUp() override
    {
        // The base setup must run first, since it fills in the scout, his team and the nation that
        // the lines below build on.
        ScoutSearch::SetUp();
        // With the home ground at the origin the distance depends on the target city's coordinates
        // alone, so a test sets it by one number.
        home_city->location_x = 0;
        home_city->location_y = 0;
        database.get_table(table_ids::cities)->add_record(home_city);
        home_city->set_nation(&home);
        home_ground.set_city(home_city);
        scout_team.set_stadium(&home_ground);
        target_city->set_nation(nation);
        database.get_table(table_ids::cities)->add_record(target_city);
        target_ground.set_city(target_city);
        target_club->get_teams().add(&target_team);
        target_team.set_stadium(&target_ground);
        target_club->set_nation(nation);
        database.get_table(table_ids::clubs)->add_record(target_club);
    }
    // The target team is a member of this fixture and is destroyed before the base class's
    // database, whose table still holds the target club. The club's list is emptied first so that
    // it does not go on naming a team that is gone.
    void TearDown() override { target_club->get_teams().clear(false, true); }

    // Counts from the database's date at the moment of the call. After set_day the same argument
    // gives another date, so a day that must stay fixed has to be saved in a variable.
    QV_SHORT_DATE today_plus(int16_t days) const
    {
        return QV_SHORT_DATE(database.get_current_date()).add_days(days);
    }

    // Gives the scout knowledge of the target nation. Without such a record an assignment still
    // succeeds, but it reports that no attributes were found and uses a search of 31 days.
    void give_knowledge(uint8_t search_rating, uint8_t report_rating)
    {
        auto *set = new SCOUT_ATTRIBUTES(scout);
        auto *record = new SCOUT_DATA(scout);
        record->nation = nation;
        record->search_rating = search_rating;
        record->report_rating = report_rating;
        set->add_data(record);
        knowledge.scout_sets.add(set);
    }

    CITY *home_city = new CITY;
    CITY *target_city = new CITY;
    STADIUM home_ground, target_ground;
    CLUB *target_club = new CLUB;
    TEAM target_team{TEAM_BASE::first_team, target_club, 1};
    SCOUT_MANAGER knowledge;
};

// Positive when the second date is the later one, so the order of the arguments matters.
int32_t days_between(const QV_SHORT_DATE &from, const QV_SHORT_DATE &to)
{
    return to.get_days_since(from);
}

} // namespace

TEST_F(Assignment, TravelDaysAndCostFromTheDistance)
{
    const struct
    {
        float x;
        int32_t days, cost;
    } cases[] = {
        {1.0f, 5, 110 + 55 * 31}, // g = 55
        {0.01f, 1, 1},            // g = 0.55: at least a day's travel
        {10.0f, 15, 1100 + 550 * 31},
    };
    // The costs fit two parts, 2g for the travel and g for each of the 31 days: for g = 55 that is
    // 110 + 1705 = 1815. For g = 0.55 the travel part 1.1 is cut to 1 and the daily part to 0, so
    // the total is 1.
    for (const auto &c : cases) {
        clear_captured_reports();
        target_city->location_x = c.x;
        ASSERT_TRUE(search.assign_scout(PERSON_SEARCH::assign_club, target_club->get_index()));
        EXPECT_EQ(count_captured_reports("assign_scout - No attributes for scout found."), 1);
        EXPECT_EQ(search.club, target_club);
        EXPECT_EQ(days_between(today_plus(0), search.start_date), c.days) << c.x;
        EXPECT_EQ(days_between(search.start_date, search.end_date), 31) << c.x;
        // The way home takes as long as the way out, so the scout is free only after the end date
        // plus the travel days.
        EXPECT_EQ(days_between(search.end_date, search.available_date), c.days) << c.x;
        EXPECT_EQ(search.cost, c.cost) << c.x;
    }
}

TEST_F(Assignment, ACompetitionIsReachedWhereTheFirstTeamOfItsTablePlays)
{
    auto *league = new TEST_COMP;
    database.get_table(table_ids::competitions)->add_record(league);
    target_city->location_x = 1.0f;
    // No table yet: the scout travels four days at the standard cost.
    ASSERT_TRUE(search.assign_scout(PERSON_SEARCH::assign_competition, league->get_index()));
    EXPECT_EQ(search.competition, league);
    EXPECT_EQ(days_between(today_plus(0), search.start_date), 4);
    EXPECT_EQ(search.cost, 200 + 25 * 31);

    // The competition now has a table, and its first team plays in the target city at g = 55.
    // Travel becomes five days and the cost 1815, in place of four days and 975.
    league->setup_comp_stats()->add_team_stats(&target_team);
    ASSERT_TRUE(search.assign_scout(PERSON_SEARCH::assign_competition, league->get_index()));
    EXPECT_EQ(days_between(today_plus(0), search.start_date), 5);
    EXPECT_EQ(search.cost, 110 + 55 * 31);

    // The table is still filled here, so the return to four days comes from the competition's
    // state and not from a missing team.
    league->set_start_day(ACTUAL_COMP::switched_off);
    ASSERT_TRUE(search.assign_scout(PERSON_SEARCH::assign_competition, league->get_index()));
    EXPECT_EQ(days_between(today_plus(0), search.start_date), 4) << "a competition no longer running";
    // The league stays in the database after this test's target team is destroyed, so its table
    // must let go of the team first.
    league->setup_comp_stats()->clear();
}

TEST_F(Assignment, KnowledgeShortensTheSearchAndOpponentsLastAYear)
{
    give_knowledge(200, 200);
    target_city->location_x = 1.0f;
    ASSERT_TRUE(search.assign_scout(PERSON_SEARCH::assign_nation, nation->get_index()));
    EXPECT_EQ(search.nation, nation);
    // Ratings of 200 give 21 days, against 31 for a scout without any record, and the cost falls
    // with them to 110 + 1155 = 1265.
    EXPECT_EQ(days_between(search.start_date, search.end_date), 21);
    EXPECT_EQ(days_between(search.start_date, search.first_report_date), 2);
    EXPECT_EQ(search.cost, 110 + 55 * 21);

    // The next opponents need no target, hence the index -1. The earlier nation assignment is
    // cleared, the first report may come on the starting day, and the cost is 50 + 25 x 365 =
    // 9175.
    ASSERT_TRUE(search.assign_scout(PERSON_SEARCH::assign_next_opponents, -1));
    EXPECT_EQ(search.nation, nullptr);
    EXPECT_EQ(search.opponent_scouting, 1);
    EXPECT_EQ(days_between(today_plus(0), search.start_date), 1);
    EXPECT_EQ(days_between(search.start_date, search.first_report_date), 0);
    EXPECT_EQ(days_between(search.start_date, search.end_date), 365);
    EXPECT_EQ(search.cost, 50 + 25 * 365);
}

TEST_F(Assignment, RefusedAssignments)
{
    EXPECT_FALSE(search.assign_scout(6, 0));
    EXPECT_EQ(count_captured_reports("Assign scout: Invalid assignment type."), 1);
    search.nation = nation;
    EXPECT_FALSE(search.assign_scout(PERSON_SEARCH::assign_club, 99));
    // A refused target does not bring back the old assignment. The nation was already cleared when
    // club 99 turned out not to exist, so the search ends up with no target at all.
    EXPECT_EQ(search.nation, nullptr);
    EXPECT_EQ(search.club, nullptr);
    PERSON_SEARCH shortlist(PERSON_SEARCH::shortlist, nullptr);
    EXPECT_FALSE(shortlist.assign_scout(PERSON_SEARCH::assign_youth, -1));
    EXPECT_EQ(count_captured_reports("Assign scout: Attempting to assign scout to a non-scout search"), 1);
    ACTUAL_PLAYER player;
    search.scout = &player;
    EXPECT_FALSE(search.assign_scout(PERSON_SEARCH::assign_youth, -1));
    EXPECT_EQ(count_captured_reports("Assign scout: Scout is not actual non-player."), 1);
}

TEST_F(Assignment, DueReportsNeedARatingAboveTwo)
{
    auto *human = new HUMAN_NON_PLAYER;
    database.get_table(table_ids::persons)->add_record(human);
    human->set_club_team(&target_team);
    PERSON_SEARCH nation_search(PERSON_SEARCH::scout_search, human);
    nation_search.scout = scout;
    nation_search.nation = nation;
    // Today lies in the middle of the assignment, so the first update neither starts nor ends the
    // search and only deals with due reports.
    nation_search.start_date = today_plus(-10);
    nation_search.end_date = today_plus(10);
    // A rating of 2 brings no report, but the due flag is cleared all the same, so the player is
    // not looked at again each day. A report three days late is still made, and one due tomorrow
    // keeps its flag.
    const struct
    {
        uint8_t rating;
        int16_t due_in;
        bool reported, still_due;
    } cases[] = {{2, 0, false, false}, {3, 0, true, false}, {5, -3, true, false}, {5, 1, false, true}};
    std::vector<SCOUTED_PERSON *> entries;
    for (const auto &c : cases) {
        CANDIDATE *player = add_candidate(nation);
        nation_search.add_person(player);
        SCOUTED_PERSON *entry = nation_search.results.get(nation_search.results.get_count() - 1);
        entry->flags = SCOUTED_PERSON::report_due;
        entry->ability_rating = c.rating;
        entry->report_date = today_plus(c.due_in);
        entries.push_back(entry);
    }
    SCOUT_REPORT_LIST reports;
    ASSERT_TRUE(nation_search.update(reports));
    ASSERT_EQ(reports.get_count(), 2);
    EXPECT_EQ(reports.get(0)->player, entries[1]->person);
    EXPECT_EQ(reports.get(1)->player, entries[2]->person);
    for (size_t i = 0; i < entries.size(); ++i)
        EXPECT_EQ(entries[i]->flags, cases[i].still_due ? SCOUTED_PERSON::report_due : 0) << i;

    // The last day: the assignment ends and the scout is free in three days.
    nation_search.end_date = today_plus(0);
    ASSERT_TRUE(nation_search.update(reports));
    EXPECT_EQ(nation_search.nation, nullptr);
    EXPECT_EQ(days_between(today_plus(0), nation_search.available_date), 3);
    // The update on the last day cleared the nation, so the search is unassigned and the next
    // update returns false.
    EXPECT_FALSE(nation_search.update(reports));
}

TEST_F(Assignment, MatchesJudgeOnlyWhatTheAssignmentAllows)
{
    auto *human = new HUMAN_NON_PLAYER;
    database.get_table(table_ids::persons)->add_record(human);
    human->set_club_team(&target_team);
    PERSON_SEARCH watching(PERSON_SEARCH::scout_search, human);
    watching.scout = scout;
    COMP assigned;
    TEST_COMP other;
    other.set_nation(nation);
    watching.competition = &assigned;
    watching.nation = nation;
    CLUB away_club;
    TEAM away_team(TEAM_BASE::first_team, &away_club, 1);
    away_club.get_teams().add(&away_team);

    CANDIDATE *player = add_candidate(nation);
    player->set_club_team(&away_team);
    MATCH_STATS stats;
    stats.result.home_team = &scout_team;
    stats.result.away_team = &away_team;
    stats.sides[1].players[0].person = player->get_index();
    stats.sides[1].players[0].rating = 7;
    // The mark is set to 1 beforehand so that a change can be seen: it stays 1 when nobody is
    // judged and becomes 2 once the scout has watched the match.
    stats.result.scouting_mark = 1;

    // Rated 7 outside the assigned competition: not judged.
    stats.result.competition = &other;
    // Watching nobody is not an error. The return value tells only that the statistics could be
    // processed, so the mark and the results have to be checked separately.
    ASSERT_TRUE(watching.process_match(&stats));
    EXPECT_EQ(stats.result.scouting_mark, 1);

    // On request he is; later looks update the one entry he may have earned.
    knowledge.watch_requests.add(new SPECIFICALLY_SCOUTED_PERSON(player, target_club, nullptr));
    ASSERT_TRUE(watching.process_match(&stats));
    EXPECT_EQ(stats.result.scouting_mark, 2);
    EXPECT_LE(watching.results.get_count(), 1);
    for (int32_t look = 0; look < 4; ++look) {
        // A watched match keeps the scout busy until the next day. Without this reset he would not
        // be available for the later looks, and the loop would prove nothing about repeated
        // entries.
        watching.available_date = today_plus(0);
        ASSERT_TRUE(watching.process_match(&stats));
        EXPECT_LE(watching.results.get_count(), 1);
    }
}

TEST_F(Assignment, AJudgedPlayerKeepsOneEntry)
{
    auto *human = new HUMAN_NON_PLAYER;
    database.get_table(table_ids::persons)->add_record(human);
    PERSON_SEARCH nation_search(PERSON_SEARCH::scout_search, human);
    nation_search.scout = scout;
    nation_search.nation = nation;
    std::vector<CANDIDATE *> players;
    for (int32_t i = 0; i < 5; ++i) {
        players.push_back(add_candidate(nation));
        // A value of 6000 lifts these players over the bar, so each of them is judged good enough
        // and handed back in the output entry.
        players.back()->value = 6000;
    }
    // As the finder leaves them: by potential, not by person.
    for (int32_t i = 4; i >= 0; --i)
        nation_search.add_person(players[i]);
    for (CANDIDATE *player : players) {
        SCOUTED_PERSON seen;
        nation_search.scout_person(player, &seen, 0, nullptr, nullptr);
        EXPECT_EQ(seen.person, player);
    }
    EXPECT_EQ(nation_search.results.get_count(), 5);

    // A player judged below the bar joins no nation search; a forced look always adds him,
    // once.
    CANDIDATE *newcomer = add_candidate(nation);
    nation_search.scout_person(newcomer, nullptr, 0, nullptr, nullptr);
    EXPECT_EQ(nation_search.find_entry(newcomer), nullptr);
    nation_search.forced_scouting = 1;
    nation_search.scout_person(newcomer, nullptr, -1000, nullptr, nullptr);
    nation_search.scout_person(newcomer, nullptr, -1000, nullptr, nullptr);
    int32_t held = 0;
    // The comparison adds 1 for each entry of the newcomer, so the sum counts how often he is
    // listed after two forced looks.
    for (int32_t i = 0; i < nation_search.results.get_count(); ++i)
        held += nation_search.results.get(i)->person == newcomer;
    EXPECT_EQ(held, 1);
    EXPECT_EQ(nation_search.results.get_count(), 6);

    nation_search.scout_person(nullptr, nullptr, 0, nullptr, nullptr);
    EXPECT_EQ(count_captured_reports("scout_person - No person to scout."), 1);
    nation_search.scout_person(scout, nullptr, 0, nullptr, nullptr);
    EXPECT_EQ(count_captured_reports("scout_person - Person is not an actual player."), 1);
    // This comes last because the scout stays clubless from here on, and the earlier checks need
    // him to have a club.
    scout->team = nullptr;
    nation_search.scout_person(newcomer, nullptr, 0, nullptr, nullptr);
    EXPECT_EQ(count_captured_reports("scout_person - The scout is not contracted to any club."), 1);
}

TEST_F(Assignment, NextOpponentsAreForgottenOnceMet)
{
    search.opponent_scouting = 1;
    search.club_report.club = target_club;
    CLUB elsewhere;
    TEAM elsewhere_team(TEAM_BASE::first_team, &elsewhere, 1);
    MATCH_STATS stats;
    stats.result.home_team = &elsewhere_team;
    stats.result.away_team = &target_team;
    // The opponents played, but against a team other than the scout's, so the club report stays.
    // It is dropped only when his own team has met them in the second match.
    EXPECT_TRUE(search.process_match(&stats));
    EXPECT_EQ(search.club_report.club, target_club);
    stats.result.home_team = &scout_team;
    EXPECT_TRUE(search.process_match(&stats));
    EXPECT_EQ(search.club_report.club, nullptr);

    // The daily step needs its owner and, for the opponents, the fixture manager.
    SCOUT_REPORT_LIST reports;
    // The conditions are met one at a time: first the owner is missing, then the fixture manager.
    // Each failure returns false with its own warning, which shows how far the daily step got.
    EXPECT_FALSE(search.update(reports));
    EXPECT_EQ(count_captured_reports("PERSON_SEARCH::update - No human manager set for this search."), 1);
    auto *human = new HUMAN_NON_PLAYER;
    database.get_table(table_ids::persons)->add_record(human);
    human->set_club_team(&target_team);
    search.owner = human;
    EXPECT_FALSE(search.update(reports));
    EXPECT_EQ(count_captured_reports("PERSON_SEARCH::update - next opponent: Fixture manager not found."), 1);

    // These statistics name no teams, which counts as having no fixture. The ones above had teams
    // but no competition and were accepted.
    MATCH_STATS unplayed;
    EXPECT_FALSE(search.process_match(&unplayed));
    EXPECT_EQ(count_captured_reports("PERSON_SEARCH::process_match - No fixture in match stats."), 1);
    EXPECT_FALSE(search.process_match(nullptr));
    EXPECT_EQ(count_captured_reports("PERSON_SEARCH::process_match - No match stats provided."), 1);
}

TEST_F(ScoutSearch, VisibleResultsLeaveOutPendingReports)
{
    PERSON_SEARCH shortlist(PERSON_SEARCH::shortlist, nullptr);
    const uint8_t flags[] = {SCOUTED_PERSON::report_due, 0x02, 0x00, 0x02};
    for (uint8_t f : flags) {
        shortlist.add_person(add_candidate(nation));
        shortlist.results.get(shortlist.results.get_count() - 1)->flags = f;
    }
    // Adding no person leaves the list as it was, which the final count of 4 confirms.
    shortlist.add_person(nullptr);
    ARRAY<SCOUTED_PERSON *, int32_t> shown;
    // The output array starts with an old element on purpose. The count of 3 below shows that the
    // method empties the array before filling it.
    shown.add(nullptr);
    bool has_new = false;
    EXPECT_EQ(shortlist.get_visible_results(nullptr, shown, has_new, nullptr), 3);
    EXPECT_EQ(shown.get_count(), 3);
    EXPECT_TRUE(has_new);
    // This was the only visible entry without 0x02, so setting it turns the "new" answer to false.
    // The entry with a pending report does not count, though it lacks 0x02 as well.
    shortlist.results.get(2)->flags = 0x02;
    EXPECT_EQ(shortlist.get_visible_results(nullptr, shown, has_new, scouted_person_order::by_person_index),
              3);
    EXPECT_FALSE(has_new);
    EXPECT_EQ(shortlist.results.get_count(), 4);
}

namespace {

// The news the scouts send, by kind, and the count the last end of a search gave.
class SCOUT_NEWS_RECORDER : public NEWS
{
public:
    // Records the item and delivers nothing. The item arrives as a reference, so what the tests
    // need is copied out here: its kind, the number of players found and the reported club.
    // Returning true tells the sender that the news went out.
    bool send_news_to_human(NEWS_ITEM &item, HUMAN_NON_PLAYER *human, uint8_t importance) override
    {
        kinds.push_back(item.type_id());
        if (const auto *end = dynamic_cast<const SCOUT_SEARCH_END_NEWS *>(&item))
            found = end->players_found;
        if (const auto *report = dynamic_cast<const SCOUT_CLUB_REPORT_NEWS *>(&item))
            reported_club = report->report.club;
        return true;
    }
    int32_t count(uint16_t kind) const { return int32_t(std::count(kinds.begin(), kinds.end(), kind)); }

    std::vector<uint16_t> kinds;
    int32_t found = -1;
    CLUB *reported_club = nullptr;
};

// Moves the game to another day. Nothing else is advanced, so the tests have to call the daily
// update themselves after each step.
void set_day(DATABASE &database, const QV_SHORT_DATE &day)
{
    QV_DATE date;
    date.assign_short_date(day);
    database.set_current_date(date);
}

} // namespace

TEST_F(Assignment, ASearchFromItsAssignmentToItsEnd)
{
    SCOUT_NEWS_RECORDER news;
    auto *human = new HUMAN_NON_PLAYER;
    database.get_table(table_ids::persons)->add_record(human);
    human->set_club_team(&scout_team);
    search.owner = human;
    give_knowledge(100, 100);
    // The record is kept by pointer and its rating by value, so that the growth of the scout's
    // knowledge can be read at the end of the search.
    const SCOUT_DATA *record = knowledge.scout_sets.get(0)->find_nation_data(nation);
    const uint8_t knowledge_before = record->search_rating;
    // The values run from 1000 to 3750 in steps of 250, so the candidates are not all judged alike
    // and the number worth a report is left to the scout.
    for (int32_t i = 0; i < 12; ++i)
        add_candidate(nation)->value = 1000 + 250 * i;
    SCOUT_REPORT_LIST reports;

    EXPECT_FALSE(search.update(reports)) << "unassigned";
    target_city->location_x = 1.0f;
    ASSERT_TRUE(search.assign_scout(PERSON_SEARCH::assign_nation, nation->get_index()));
    // 55 away: five days' travel; knowledge 100 and 100: a 41-day search, a first report
    // after two days.
    const QV_SHORT_DATE start = search.start_date, end = search.end_date;
    const QV_SHORT_DATE first_report = search.first_report_date;
    ASSERT_EQ(days_between(today_plus(0), start), 5);
    ASSERT_EQ(days_between(start, end), 41);
    ASSERT_EQ(days_between(start, first_report), 2);

    // The starting day itself is left out, as it has its own step below. On travelling days the
    // update succeeds but finds nobody and sends no news.
    for (QV_SHORT_DATE day = today_plus(0); day.is_before(start); day = day.add_days(1)) {
        set_day(database, day);
        EXPECT_TRUE(search.update(reports));
    }
    EXPECT_TRUE(news.kinds.empty()) << "travelling";
    EXPECT_EQ(search.results.get_count(), 0);

    set_day(database, start);
    ASSERT_TRUE(search.update(reports));
    EXPECT_EQ(news.kinds, std::vector<uint16_t>{SCOUT_SEARCH_START_NEWS::kind});
    const int32_t found = search.results.get_count();
    ASSERT_GT(found, 0);
    int32_t worth_a_report = 0;
    for (int32_t i = 0; i < found; ++i) {
        const SCOUTED_PERSON *entry = search.results.get(i);
        EXPECT_EQ(entry->flags, SCOUTED_PERSON::report_due);
        EXPECT_FALSE(entry->report_date.is_before(first_report));
        // Each report falls on or after the first report date and before the end date, so none is
        // left open when the assignment ends.
        EXPECT_TRUE(entry->report_date.is_before(end));
        worth_a_report += entry->ability_rating >= 3;
    }
    // Without at least one such player the report counts compared below would be 0 on both sides
    // and the test would pass without showing anything.
    ASSERT_GT(worth_a_report, 0);

    for (QV_SHORT_DATE day = start.add_days(1); day.is_before(end); day = day.add_days(1)) {
        set_day(database, day);
        ASSERT_TRUE(search.update(reports));
        if (day.is_before(first_report)) {
            EXPECT_EQ(reports.get_count(), 0);
        }
    }
    // The list is handed to every daily update and keeps growing, so it now holds the reports of
    // the whole search. Players rated below 3 are missing from it, although their due flags are
    // cleared too.
    EXPECT_EQ(reports.get_count(), worth_a_report);
    EXPECT_EQ(news.count(SCOUT_PLAYER_REPORT_NEWS::kind), worth_a_report);
    for (int32_t i = 0; i < found; ++i)
        EXPECT_EQ(search.results.get(i)->flags & SCOUTED_PERSON::report_due, 0);

    set_day(database, end);
    ASSERT_TRUE(search.update(reports));
    EXPECT_EQ(news.count(SCOUT_SEARCH_END_NEWS::kind), 1);
    EXPECT_EQ(news.found, found);
    EXPECT_GT(record->search_rating, knowledge_before);
    EXPECT_EQ(search.nation, nullptr);
    EXPECT_EQ(days_between(end, search.available_date), 3);
    EXPECT_EQ(search.results.get_count(), found) << "the found players stay listed";
    set_day(database, end.add_days(1));
    EXPECT_FALSE(search.update(reports)) << "unassigned again";
}

TEST_F(Assignment, MatchesJudgeStartersWhoPlayedLongEnough)
{
    auto *human = new HUMAN_NON_PLAYER;
    database.get_table(table_ids::persons)->add_record(human);
    human->set_club_team(&scout_team);
    search.owner = human;
    TEST_COMP assigned, other;
    other.set_nation(nation);
    CLUB away_club;
    TEAM away_team(TEAM_BASE::first_team, &away_club, 1);
    away_club.get_teams().add(&away_team);
    const struct
    {
        const char *what;
        bool in_assigned, minute_data, requested;
        int32_t line;
        uint8_t off, rating;
        int16_t reputation;
        bool judged;
    } cases[] = {
        {"a starter of the assigned competition", true, true, false, 0, 0, 7, 0, true},
        {"off after 14 minutes", true, true, false, 1, 14, 7, 0, false},
        {"off after 15 minutes", true, true, false, 2, 15, 7, 0, true},
        {"off after 14 minutes, no minute data", true, false, false, 3, 14, 7, 0, true},
        {"a substitute", true, true, false, 11, 0, 9, 0, false},
        {"well known, in the assigned competition", true, true, false, 4, 0, 7, 4000, true},
        {"rated 8 elsewhere in his area", false, true, false, 5, 0, 8, 3999, true},
        {"rated 7 elsewhere", false, true, false, 6, 0, 7, 0, false},
        {"well known elsewhere", false, true, false, 7, 0, 9, 4000, false},
        {"requested and well known elsewhere", false, true, true, 8, 0, 6, 4000, true},
    };
    for (const auto &c : cases) {
        search.clear_results();
        search.competition = c.in_assigned ? &assigned : nullptr;
        search.nation = c.in_assigned ? nullptr : nation;
        // The scout was busy for a day after the previous case's match, so his date is cleared.
        // Otherwise he would be away for each case after the first.
        search.available_date = QV_SHORT_DATE();
        knowledge.watch_requests.clear(true, false);
        // Outside the assigned competition a match is only watched for a requested player.
        CANDIDATE *wanted = add_candidate(nation);
        wanted->set_club_team(&away_team);
        knowledge.watch_requests.add(new SPECIFICALLY_SCOUTED_PERSON(wanted, &scout_club, nullptr));
        CANDIDATE *player = add_candidate(nation);
        player->value = 6000;
        player->home_reputation = c.reputation;
        player->set_club_team(&away_team);
        if (c.requested)
            knowledge.watch_requests.add(new SPECIFICALLY_SCOUTED_PERSON(player, &scout_club, nullptr));

        MATCH_STATS stats;
        stats.result.home_team = &scout_team;
        stats.result.away_team = &away_team;
        stats.result.competition = c.in_assigned ? &assigned : &other;
        stats.full_match = c.minute_data;
        // An index of -1 names no person. Every line is emptied first, so only the two players
        // filled in below can be judged.
        for (MATCH_TEAM_STATS &side : stats.sides)
            for (MATCH_PLAYER_STATS &line : side.players)
                line.person = -1;
        stats.sides[1].players[10].person = wanted->get_index();
        MATCH_PLAYER_STATS &line = stats.sides[1].players[c.line];
        line.person = player->get_index();
        line.rating = c.rating;
        line.minute_taken_off = c.off;
        line.minute_brought_on = c.line >= 11 ? 60 : 0;
        // The scout's own side is never judged.
        stats.sides[0].players[0].person = player->get_index();
        stats.sides[0].players[0].rating = 10;
        if (c.line >= 11)
            stats.sides[1].players[c.line].rating = 9;

        ASSERT_TRUE(search.process_match(&stats)) << c.what;
        EXPECT_EQ(search.find_entry(player) != nullptr, c.judged) << c.what;
        EXPECT_EQ(days_between(today_plus(0), search.available_date), 1) << c.what << ": a day at the match";
    }

    // A youth scout watches no match; one away watches only his own competition.
    search.clear_results();
    search.competition = nullptr;
    search.nation = nullptr;
    search.youth_scouting = 1;
    MATCH_STATS stats;
    stats.result.home_team = &away_team;
    stats.result.away_team = &target_team;
    stats.result.competition = &other;
    stats.result.scouting_mark = 1;
    stats.sides[1].players[0].person = add_candidate(nation)->get_index();
    stats.sides[1].players[0].rating = 10;
    // A youth assignment processes the match successfully without watching it: the mark stays 1
    // and even a player rated 10 is not listed.
    EXPECT_TRUE(search.process_match(&stats));
    EXPECT_EQ(stats.result.scouting_mark, 1);
    EXPECT_EQ(search.results.get_count(), 0);
    away_club.get_teams().clear(false, false);
}

TEST_F(Assignment, ScoutingAPersonWhoIsGoneIsAWarning)
{
    auto *human = new HUMAN_NON_PLAYER;
    database.get_table(table_ids::persons)->add_record(human);
    search.owner = human;
    search.nation = nation;
    auto *gone = new RETIRED_PERSON;
    database.get_table(table_ids::persons)->add_record(gone);
    SCOUTED_PERSON seen;
    EXPECT_FALSE(search.scout_person(gone, &seen, -1000, nullptr, nullptr));
    EXPECT_FALSE(search.scout_person(nullptr, &seen, -1000, nullptr, nullptr));
    // The count is asserted before the loop, since a loop over no reports would pass without
    // checking a caption.
    ASSERT_EQ(get_captured_reports().size(), 2u);
    for (const CAPTURED_REPORT &report : get_captured_reports())
        EXPECT_EQ(report.caption, "Warning") << report.body;
    // The output entry is left alone on failure, so a caller can tell from its null person that
    // nobody was judged.
    EXPECT_EQ(seen.person, nullptr);
    EXPECT_EQ(search.results.get_count(), 0);

    // The scout gone from the club, or the search's owner: the same.
    CANDIDATE *player = add_candidate(nation);
    search.owner = nullptr;
    EXPECT_FALSE(search.scout_person(player, &seen, -1000, nullptr, nullptr));
    EXPECT_EQ(count_captured_reports("scout_person - Search not owned by a human non-player."), 1);
    search.owner = human;
    search.scout = nullptr;
    EXPECT_FALSE(search.scout_person(player, &seen, -1000, nullptr, nullptr));
    EXPECT_EQ(count_captured_reports("scout_person - No scout or wrong type."), 1);

    // A player judged below the club's bar is neither kept nor handed back.
    search.scout = scout;
    // The return value says that the judgement took place, not that the player was good enough. A
    // caller has to look at the output entry for that.
    EXPECT_TRUE(search.scout_person(player, &seen, -5000, nullptr, nullptr));
    EXPECT_EQ(seen.person, nullptr);
    EXPECT_EQ(search.find_entry(player), nullptr);
    // One good enough is handed back even when the assignment keeps no newcomers.
    player->value = 8000;
    search.nation = nullptr;
    // A club assignment does not take up new players from single looks, so the result reaches the
    // caller through the output entry only and the list stays without him.
    search.club = target_club;
    EXPECT_TRUE(search.scout_person(player, &seen, 0, nullptr, nullptr));
    EXPECT_EQ(seen.person, player);
    EXPECT_GT(seen.ability_rating, 0);
    EXPECT_EQ(search.find_entry(player), nullptr);
}

TEST_F(Assignment, CoveredNations)
{
    NATION neighbour, far_away;
    REGION area;
    neighbour.set_region(&area);
    // Without an assignment the scout covers any nation, even one without a region, but a null
    // nation is refused before that.
    EXPECT_TRUE(search.covers_nation(&far_away)) << "a scout at home";
    EXPECT_FALSE(search.covers_nation(nullptr));
    search.region = &area;
    EXPECT_TRUE(search.covers_nation(&neighbour));
    EXPECT_TRUE(search.covers_nation(&home)) << "his club's nation";
    EXPECT_FALSE(search.covers_nation(&far_away));
    search.region = nullptr;
    search.nation = nation;
    EXPECT_TRUE(search.covers_nation(nation));
    EXPECT_FALSE(search.covers_nation(&neighbour));
    // The assignment still names this nation. The answer changes only because a scout without a
    // club covers nothing.
    scout->team = nullptr;
    EXPECT_FALSE(search.covers_nation(nation)) << "no club";
}

TEST_F(Assignment, NextOpponentsFromTheFixtureList)
{
    SCOUT_NEWS_RECORDER news;
    RULE_GROUP_MANAGER rule_groups;
    auto *fixtures = new COMP_MANAGER;
    rule_groups.set_comp_manager(fixtures);
    auto *worldwide = new RULE_GROUP(rule_group_kinds::worldwide_club, nullptr, nullptr);
    worldwide->set_fixture_group(find_or_add_fixture_group(1, nullptr, nullptr));
    rule_groups.add_group(worldwide);
    // The calendar is laid out for 2003, the year of the fixture's current date, before any match
    // is inserted.
    fixtures->lay_out(2003);
    TEST_COMP league;
    league.set_rule_group(worldwide);

    auto *human = new HUMAN_NON_PLAYER;
    database.get_table(table_ids::persons)->add_record(human);
    human->set_club_team(&scout_team);
    search.owner = human;
    search.opponent_scouting = 1;
    SCOUT_REPORT_LIST reports;

    // Enters a league match a number of days after the current date. A failed assertion inside a
    // lambda leaves only the lambda, so the test itself would go on to the checks below.
    const auto play = [&](int16_t in_days, TEAM *home_side, TEAM *away_side) {
        auto *fixture = new FIXTURE;
        fixture->competition = &league;
        fixture->home_team = home_side;
        fixture->away_team = away_side;
        fixture->date.assign_short_date(today_plus(in_days));
        ASSERT_TRUE(fixtures->insert_fixture(fixture));
    };
    // Five days ahead is too far: he waits.
    play(5, &target_team, &scout_team);
    EXPECT_TRUE(search.update(reports));
    EXPECT_EQ(search.club_report.club, nullptr);
    EXPECT_TRUE(news.kinds.empty());

    // One day later the match is four days ahead, which is near enough. The scout's team plays
    // away, so the reported opponent is the home side's club.
    set_day(database, today_plus(1));
    ASSERT_TRUE(search.update(reports));
    EXPECT_EQ(search.club_report.club, target_club);
    EXPECT_EQ(news.kinds, std::vector<uint16_t>{SCOUT_CLUB_REPORT_NEWS::kind});
    EXPECT_EQ(news.reported_club, target_club);
    // The same opponents are reported once.
    ASSERT_TRUE(search.update(reports));
    EXPECT_EQ(news.kinds.size(), 1u);
}
