/*
 * Checks how African clubs are shared out among three seeded cups and a super cup, and what stages
 * those cups then build. The fixture fills a database with nations and four ranked clubs each,
 * plus a manager for past winners. A seeding run writes a cup and a key, 0 or 1, on each chosen
 * team; the cups read those marks back when they create their first stages. Tests that seed
 * repeatedly must first clear the marks, because teams and cups are shared through the whole test.
 */
#include "../foundation/byte_stream.h"
#include "../foundation/file_fixture.h"

#include "competitions/actual_comp.h"
#include "competitions/comp_manager.h"
#include "competitions/comp_records.h"
#include "competitions/cup_round.h"
#include "competitions/cup_settings.h"
#include "competitions/cup_stage.h"
#include "competitions/group_stage.h"
#include "competitions/league_settings.h"
#include "competitions/rule_group.h"
#include "competitions/rule_group_manager.h"
#include "database/clubs/club_finance.h"
#include "database/clubs/nation.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "report_capture.h"
#include "rules/afr_comps.h"
#include "rules/afr_rule_group.h"
#include "rules/afr_seeding.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

namespace {

// The champions league's nations in seeding order, then the cup winners' cup's one more.
const std::vector<int32_t> league_nations = {6,  55, 24, 19, 38, 9,  16, 54, 34,     11, 49, 51, 28, 21,
                                             31, 5,  41, 53, 45, 917510, 46, 52, 29, 42, 22, 25, 33, 39,
                                             48, 14, 50, 13, 17, 8,  18, 26, 20, 35, 10, 129511};
// The first 35 nations are the same as in league_nations. Then come 37, which that list lacks, and
// 20, so the two lists together name 41 nations.
const std::vector<int32_t> cup_winners_nations = {6,  55, 24, 19, 38, 9,  16, 54, 34, 11, 49, 51, 28,
                                                  21, 31, 5,  41, 53, 45, 917510, 46, 52, 29, 42, 22, 25,
                                                  33, 39, 48, 14, 50, 13, 17, 8,  18, 37, 20};

// A national cup of a played African nation, with nothing to build.
class NATIONAL_CUP : public ACTUAL_COMP
{
public:
    // The empty override below lets a test record winners for the cup without giving it any
    // stages.
    explicit NATIONAL_CUP(int32_t id) : ACTUAL_COMP(id, comp_types::national_cup, 0) {}
    void create_first_stages(bool) override {}
};

// The continent of Africa with every nation the seeding names, four first teams each
// (reputations 5000 down to 2000), the three seeded cups and the super cup in the world
// and a competition manager that keeps their histories.
class AfricanCups : public FILE_FIXTURE
{
protected:
    // The order matters: nations need the continent, teams need their nation, and the cups come
    // after the clubs. The tests then start from 2 January 2003, two days before the seeding date.
    void SetUp() override
    {
        FILE_FIXTURE::SetUp();
        database.emplace();
        rule_groups.emplace();
        // The manager is handed to the rule groups, and the fixture keeps only a plain pointer to
        // it for recording winners.
        manager = new COMP_MANAGER;
        rule_groups->set_comp_manager(manager);
        continent = new CONTINENT;
        continent->set_unique_id(AFR_SEEDING::africa);
        database->get_table(table_ids::continents)->add_record(continent);
        // The set drops the nations that are in both lists and sorts the rest by id, which is also
        // the order they enter the table.
        std::set<int32_t> ids(league_nations.begin(), league_nations.end());
        ids.insert(cup_winners_nations.begin(), cup_winners_nations.end());
        for (const int32_t id : ids) {
            auto *nation = new NATION;
            nation->set_unique_id(id);
            nation->set_continent(continent);
            database->get_table(table_ids::nations)->add_record(nation);
            nations[id] = nation;
        }
        // Clubs are added best first, so teams[id][0] has reputation 5000 and teams[id][3] has
        // 2000. The tests rely on these positions. 41 nations give 164 teams.
        for (const int32_t id : ids)
            for (const int16_t reputation : {5000, 4000, 3000, 2000})
                teams[id].push_back(add_team(id, reputation));
        // The cups' rounds refer to stage names by id, and the tests read those ids back through
        // the rounds, so the records must exist before any stage or settings are made.
        for (const int32_t id : {6, 7, 17, 18, 20, 28, 73})
            database->get_table(table_ids::stage_names)->add_record(new STAGE_NAME(RAW_STRING("Round"), id));
        league = add_cup(new AFR_CHAMPIONS_LEAGUE, "Champions League");
        cup_winners = add_cup(new AFR_CUP_WINNERS_CUP, "Cup Winners' Cup");
        caf = add_cup(new AFR_CAF_CUP, "CAF Cup");
        super = add_cup(new AFR_SUPER_CUP, "Super Cup");
        QV_DATE now;
        // The arguments are time, day, month and year. Months count from 0 and days from 1, so
        // this is 2 January 2003.
        now.set_date_and_time(1200, 2, 0, 2003, 0);
        database->set_current_date(now);
        RULE_GROUP::set_current_season_year(2003);
        // Reports are counted exactly in some tests, so those made while setting up must not be
        // left over.
        clear_captured_reports();
    }

    void TearDown() override
    {
        // The rule groups hold the manager and its histories, and go while the competitions and
        // teams of the database still exist.
        rule_groups.reset();
        database.reset();
        FILE_FIXTURE::TearDown();
    }

    // The nation must already be in the nations map, since operator[] would quietly add a null
    // entry for an unknown id. The new club and its only team get the same unique id.
    TEAM *add_team(int32_t nation_id, int16_t reputation)
    {
        auto *club = new CLUB;
        club->set_nation(nations[nation_id]);
        club->set_unique_id(next_id);
        club->set_finance(new CLUB_FINANCE_BASE(0));
        database->get_table(table_ids::clubs)->add_record(club);
        auto *team = new TEAM(TEAM_BASE::first_team, club, 1);
        team->set_unique_id(next_id++);
        team->set_reputation(reputation);
        database->get_table(table_ids::teams)->add_record(team);
        club->get_teams().add(team);
        return team;
    }

    // Returning the type passed in lets the fixture keep each cup under its own class, though the
    // table takes it as a competition.
    template <class T> T *add_cup(T *cup, const char *name)
    {
        cup->set_long_name(RAW_STRING(name));
        cup->set_season_year_value(2003);
        database->get_table(table_ids::competitions)->add_record(cup);
        return cup;
    }

    // The result is filed under 2002, the year before the fixture's season, so the winner counts
    // as the cup's holder in the 2003 seeding.
    void record(COMP *comp, TEAM *winner, TEAM *runner_up = nullptr)
    {
        manager->add_comp_history(comp, 2002, winner, runner_up, nullptr, nullptr);
    }

    // How many teams the seeding entered in the cup with that key, and of which nations.
    int32_t count_entered(const ACTUAL_COMP *cup, int32_t key, std::vector<int32_t> *nation_ids = nullptr) const
    {
        // The ids are appended and never cleared here, one for each team, so a nation with two
        // clubs in the cup at that key appears twice.
        int32_t count = 0;
        for (const int32_t id : order)
            for (const TEAM *team : teams.at(id))
                if (team->get_continental_cup() == cup && team->get_continental_cup_stage() == key) {
                    ++count;
                    if (nation_ids)
                        nation_ids->push_back(id);
                }
        return count;
    }

    // Being optional, the database and the rule groups can be created in SetUp and destroyed in a
    // chosen order in TearDown.
    std::optional<DATABASE> database;
    std::optional<RULE_GROUP_MANAGER> rule_groups;
    COMP_MANAGER *manager = nullptr;
    CONTINENT *continent = nullptr;
    std::map<int32_t, NATION *> nations;
    // Keyed by nation id, with the best-known club at index 0.
    std::map<int32_t, std::vector<TEAM *>> teams;
    // The nations in table order.
    std::vector<int32_t> order = [] {
        // This builds the same sorted union as SetUp, so the entries line up with the nations
        // table and the teams map has a key for each of them.
        std::set<int32_t> ids(league_nations.begin(), league_nations.end());
        ids.insert(cup_winners_nations.begin(), cup_winners_nations.end());
        return std::vector<int32_t>(ids.begin(), ids.end());
    }();
    AFR_CHAMPIONS_LEAGUE *league = nullptr;
    AFR_CUP_WINNERS_CUP *cup_winners = nullptr;
    AFR_CAF_CUP *caf = nullptr;
    AFR_SUPER_CUP *super = nullptr;
    int32_t next_id = 1;
};

// The range is half open and last may not exceed the list's size. Slicing league_nations from 22
// to 40 gives its last 18 nations.
std::vector<int32_t> slice(const std::vector<int32_t> &list, size_t first, size_t last)
{
    return std::vector<int32_t>(list.begin() + static_cast<std::ptrdiff_t>(first),
                                list.begin() + static_cast<std::ptrdiff_t>(last));
}

// count_entered collects nations in table order, while the expected lists are in seeding order, so
// both sides are sorted before comparing. Duplicates stay and still have to match.
std::vector<int32_t> sorted(std::vector<int32_t> list)
{
    std::sort(list.begin(), list.end());
    return list;
}

} // namespace

TEST_F(AfricanCups, EachCupTakesItsNationsByKeyAndAClubTakesOneCupAtMost)
{
    // Both rows give the champions league 23 places at key 0. With a holder these are its own
    // place and 22 nations, which moves the nation at index 22 to key 1 and fills all 18 places
    // there.
    const struct
    {
        const char *label;
        bool holders;
        // Places at key 0 and key 1 of the champions league, the cup winners' cup and the
        // CAF cup, the holder counted.
        int32_t league_keys[2], cup_winners_keys[2], caf_keys[2];
    } cases[] = {
        // The holder takes a key-0 place: 22 nations follow it at key 0 and 18 at key 1;
        // the cup winners' cup's key-0 places end a nation earlier and nation 20 gets none;
        // the CAF cup's one key-0 place is its holder's.
        {"with holders", true, {23, 18}, {27, 10}, {1, 30}},
        // 23 nations at key 0 and the last 17 at key 1, one key-1 place left empty; the CAF
        // cup's key-0 place goes to the first nation.
        {"without holders", false, {23, 17}, {27, 10}, {1, 30}},
    };
    for (const auto &c : cases) {
        // Marks left by the previous case would otherwise be counted again.
        for (auto &[id, own] : teams)
            for (TEAM *team : own)
                team->set_continental_cup(nullptr);
        // Last year's holders are forgotten and the start day is put back, so the start_at_once
        // checked further down can only come from this case's run.
        for (ACTUAL_COMP *cup : {static_cast<ACTUAL_COMP *>(league), static_cast<ACTUAL_COMP *>(cup_winners),
                                 static_cast<ACTUAL_COMP *>(caf)}) {
            cup->set_history(nullptr);
            cup->set_start_day(AFR_SEEDED_CUP::awaits_seeding);
        }
        // The champions league's holder is its nation's best-known club; the others' are
        // least known, one of a nation the CAF cup does not take.
        if (c.holders) {
            // Nation 9 is among the first 22, so its best club holds one place as holder and the
            // nation still sends another club.
            record(league, teams[9][0]);
            record(cup_winners, teams[16][3]);
            record(caf, teams[37][3]);
        }
        AFR_SEEDING seeding;
        seeding.setup_first_season();
        seeding.run_seeding();
        std::vector<int32_t> key_0;
        std::vector<int32_t> key_1;
        EXPECT_EQ(count_entered(league, 0, &key_0), c.league_keys[0]) << c.label;
        EXPECT_EQ(count_entered(league, 1, &key_1), c.league_keys[1]) << c.label;
        // With holders the list is the first 22 nations plus nation 9 once more, 23 in all.
        // Without them it is simply the first 23.
        std::vector<int32_t> expected_0 = slice(league_nations, 0, c.holders ? 22 : 23);
        if (c.holders)
            expected_0.push_back(9);
        EXPECT_EQ(sorted(key_0), sorted(expected_0)) << c.label;
        EXPECT_EQ(sorted(key_1), sorted(slice(league_nations, c.holders ? 22 : 23, c.holders ? 40 : 40)))
            << c.label;
        // count_entered only appends, so the champions league's nations must be cleared out first.
        key_0.clear();
        key_1.clear();
        EXPECT_EQ(count_entered(cup_winners, 0, &key_0), c.cup_winners_keys[0]) << c.label;
        EXPECT_EQ(count_entered(cup_winners, 1, &key_1), c.cup_winners_keys[1]) << c.label;
        // The holder uses one of the 27 key-0 places, so only 26 nations get one. Key 1 then
        // covers indexes 26 to 35 and stops at nation 37; without a holder it covers 27 to 36 and
        // reaches nation 20.
        std::vector<int32_t> winners_1 = slice(cup_winners_nations, c.holders ? 26 : 27, c.holders ? 36 : 37);
        EXPECT_EQ(sorted(key_1), sorted(winners_1)) << c.label;
        EXPECT_EQ(std::count(key_1.begin(), key_1.end(), 20), c.holders ? 0 : 1) << c.label;
        key_0.clear();
        key_1.clear();
        EXPECT_EQ(count_entered(caf, 0, &key_0), c.caf_keys[0]) << c.label;
        EXPECT_EQ(count_entered(caf, 1), c.caf_keys[1]) << c.label;
        EXPECT_EQ(key_0, std::vector<int32_t>{c.holders ? 37 : 6}) << c.label;
        if (c.holders) {
            // The holders are in their own cups whatever their rank at home: clubs 16 and 37 here
            // are their nations' lowest in reputation.
            EXPECT_EQ(teams[9][0]->get_continental_cup(), league);
            EXPECT_EQ(teams[16][3]->get_continental_cup(), cup_winners);
            EXPECT_EQ(teams[37][3]->get_continental_cup(), caf);
        }
        // The cups are released; the working list is emptied.
        for (const ACTUAL_COMP *cup : {static_cast<const ACTUAL_COMP *>(league),
                                       static_cast<const ACTUAL_COMP *>(cup_winners),
                                       static_cast<const ACTUAL_COMP *>(caf)})
            EXPECT_EQ(cup->get_start_day(), ACTUAL_COMP::start_at_once) << c.label;
        EXPECT_EQ(seeding.get_last_positions().get_count(), 0);
        // The best-known club of a nation goes to the champions league, the next to the
        // cup winners' cup, the third to the CAF cup.
        EXPECT_EQ(teams[6][0]->get_continental_cup(), league) << c.label;
        EXPECT_EQ(teams[6][1]->get_continental_cup(), cup_winners) << c.label;
        EXPECT_EQ(teams[6][2]->get_continental_cup(), caf) << c.label;
    }
}

TEST_F(AfricanCups, ANationalCupsWinnerInTheChampionsLeagueLeavesItsPlaceToTheRunnerUp)
{
    auto *national = new NATIONAL_CUP(999001);
    database->get_table(table_ids::competitions)->add_record(national);
    // The group lives on the stack while the nation keeps a pointer to it, so the link has to be
    // undone before the test ends.
    RULE_GROUP group(rule_group_kinds::nation, nations[55], continent);
    group.get_comps().add(national);
    nations[55]->set_rule_group(&group);
    // In the first case the runner-up goes in although teams[55][1] is better known, and in the
    // second the free winner does. In the third the cup's result is ignored and the ranking alone
    // decides, which gives teams[55][1].
    const struct
    {
        const char *label;
        bool played;
        TEAM *winner, *runner_up, *expected;
    } cases[] = {
        // The winner is the nation's best, seeded into the champions league.
        {"winner seeded already", true, teams[55][0], teams[55][2], teams[55][2]},
        {"winner free", true, teams[55][2], teams[55][1], teams[55][2]},
        // A nation not played in this game sends its next club in the ranking.
        {"nation not played", false, teams[55][2], teams[55][0], teams[55][1]},
    };
    for (const auto &c : cases) {
        for (auto &[id, own] : teams)
            for (TEAM *team : own)
                team->set_continental_cup(nullptr);
        // This flag alone separates the third case from the others; the national cup and its
        // recorded result are there in each.
        nations[55]->set_modelled(c.played);
        // Without this the earlier cases' results would stay in the cup's history beside the new
        // one.
        national->set_history(nullptr);
        record(national, c.winner, c.runner_up);
        AFR_SEEDING seeding;
        seeding.setup_first_season();
        seeding.run_seeding();
        EXPECT_EQ(teams[55][0]->get_continental_cup(), league) << c.label;
        EXPECT_EQ(c.expected->get_continental_cup(), cup_winners) << c.label;
        // Nation 55 is second in the cup winners' cup's order, well inside the key-0 places.
        EXPECT_EQ(c.expected->get_continental_cup_stage(), 0) << c.label;
    }
    // The list is emptied without deleting the cup, which is also a record in the competitions
    // table.
    group.get_comps().clear(false, true);
    nations[55]->set_rule_group(nullptr);
}

TEST_F(AfricanCups, TheSeedingRunsOnceAYearFromMidnightOnTheFourthOfJanuaryAndKeepsItsRecord)
{
    AFR_SEEDING seeding;
    QV_DATE made;
    // Month 11 is December, so the game is made on 20 December 2002.
    made.set_date_and_time(1200, 20, 11, 2002, 0);
    database->set_current_date(made);
    seeding.setup_first_season();
    // A game made late in the year waits for nothing: its year's date has passed.
    EXPECT_EQ(seeding.get_next_seeding_date().get_year(), 2002);
    // The steps run on one seeding object, so each depends on the one before. The first finds 4
    // January 2002 already past, seeds and moves the date to 2003. 3 January 2003 is too early,
    // the 4th seeds and moves it to 2004, and a second call that day does nothing.
    const struct
    {
        int32_t day, month;
        uint16_t year;
        int32_t time;
        bool seeded;
        uint16_t next_year;
    } steps[] = {
        {20, 11, 2002, 1200, true, 2003}, {3, 0, 2003, 1200, false, 2003}, {4, 0, 2003, 600, true, 2004},
        {4, 0, 2003, 1200, false, 2004},  {5, 0, 2003, 1200, false, 2004},
    };
    BYTE_STREAM before;
    for (const auto &s : steps) {
        for (auto &[id, own] : teams)
            for (TEAM *team : own)
                team->set_continental_cup(nullptr);
        // The cup is made to wait again before each step, so a released cup shows that this very
        // step seeded.
        league->set_start_day(AFR_SEEDED_CUP::awaits_seeding);
        QV_DATE now;
        now.set_date_and_time(s.time, s.day, s.month, s.year, 0);
        database->set_current_date(now);
        // Saved while the next date is still in 2003. The later save has 2004, so the two records
        // differ.
        if (s.day == 3) {
            ASSERT_TRUE(seeding.save(before));
        }
        seeding.daily_step();
        EXPECT_EQ(league->get_start_day() == ACTUAL_COMP::start_at_once, s.seeded) << s.day << "." << s.month;
        EXPECT_EQ(count_entered(league, 0) > 0, s.seeded) << s.day << "." << s.month;
        EXPECT_EQ(seeding.get_next_seeding_date().get_year(), s.next_year) << s.day << "." << s.month;
        // Days of the year count from 0, so 3 is 4 January, and slot 0 is the start of that day.
        EXPECT_EQ(seeding.get_next_seeding_date().get_day_of_year(), 3);
        EXPECT_EQ(seeding.get_next_seeding_date().get_slot(), 0);
    }

    // The date, three competition references and an empty list; loaded, saved alike.
    EXPECT_EQ(before.bytes.size(), 5u + 3 * 2 + 2);
    BYTE_STREAM after;
    ASSERT_TRUE(seeding.save(after));
    for (BYTE_STREAM *stream : {&before, &after}) {
        AFR_SEEDING loaded;
        stream->seek(0);
        ASSERT_TRUE(loaded.load(*stream));
        // The load must use up exactly what was saved, or whatever follows in a saved game would
        // be read from the wrong place.
        EXPECT_TRUE(stream->at_end());
        EXPECT_EQ(loaded.get_comp(0), league);
        EXPECT_EQ(loaded.get_comp(1), cup_winners);
        EXPECT_EQ(loaded.get_comp(2), caf);
        // One past the last cup gives null instead of reading beyond the list.
        EXPECT_EQ(loaded.get_comp(3), nullptr);
        BYTE_STREAM again;
        ASSERT_TRUE(loaded.save(again));
        EXPECT_EQ(again.bytes, stream->bytes);
    }
    EXPECT_NE(before.bytes, after.bytes);
    // A record cut anywhere fails the load.
    for (size_t cut : {size_t(0), size_t(3), size_t(6), before.bytes.size() - 1}) {
        std::vector<uint8_t> damaged(before.bytes.begin(), before.bytes.begin() + static_cast<std::ptrdiff_t>(cut));
        BYTE_STREAM stream(1, damaged);
        AFR_SEEDING failed;
        EXPECT_FALSE(failed.load(stream)) << cut;
    }

    // A cup that already holds the clubs of a season it has not played keeps them.
    ARRAY<TEAM *, int16_t> none;
    for (auto &[id, own] : teams)
        for (TEAM *team : own)
            team->set_continental_cup(nullptr);
    // A stage with no teams is enough to make the league count as already holding a season's
    // clubs.
    ASSERT_TRUE(league->add_stage(new CUP_STAGE(0, none, nullptr, false), true));
    league->set_start_day(AFR_SEEDED_CUP::awaits_seeding);
    // run_seeding is called directly and does not wait for the date, which by now is in 2004.
    seeding.run_seeding();
    EXPECT_EQ(count_entered(league, 0) + count_entered(league, 1), 0);
    EXPECT_EQ(league->get_start_day(), AFR_SEEDED_CUP::awaits_seeding);
    // A cup that is passed over does not stop the others: the cup winners' cup still gets its 27
    // key-0 clubs.
    EXPECT_EQ(count_entered(cup_winners, 0), 27);
}

TEST_F(AfricanCups, TheChampionsLeaguesKeyOneClubsPlayThePreliminaryRoundAndItsGroupsFollowTheTies)
{
    // 18 clubs at key 1 and 23 at key 0, the key-0 clubs first in the table.
    std::vector<TEAM *> key_0;
    std::vector<TEAM *> key_1;
    // The teams are marked by hand, as the seeding would do it. The 40 nations give 23 clubs at
    // key 0 and 17 at key 1.
    for (size_t i = 0; i < league_nations.size(); ++i) {
        TEAM *team = teams[league_nations[i]][0];
        team->set_continental_cup(league);
        team->set_continental_cup_stage(i < 23 ? 0 : 1);
        (i < 23 ? key_0 : key_1).push_back(team);
    }
    // Nation 37 is the one nation outside league_nations, so its club is not entered yet and makes
    // the eighteenth at key 1.
    TEAM *extra = teams[37][0];
    extra->set_continental_cup(league);
    extra->set_continental_cup_stage(1);
    key_1.push_back(extra);
    ASSERT_EQ(key_1.size(), 18u);
    league->set_start_day(ACTUAL_COMP::start_at_once);
    league->create_first_stages(true);
    // Building the stages uses up the release: the cup goes back to waiting for the next seeding.
    EXPECT_EQ(league->get_start_day(), AFR_SEEDED_CUP::awaits_seeding);
    EXPECT_EQ(league->get_stage_count(), 3);
    // Three stages are planned, but only the first is built now, since the later ones depend on
    // its results.
    ASSERT_EQ(league->get_stage_list_count(), 1);
    auto *cup = dynamic_cast<CUP_STAGE *>(league->get_stage(0));
    ASSERT_NE(cup, nullptr);
    ASSERT_EQ(cup->get_entry_count(), 41);
    // Round 28 holds exactly the key-1 clubs; round 6 the 23 key-0 clubs and nine places
    // for round 28's winners.
    std::set<TEAM *> preliminary;
    std::set<TEAM *> first_round;
    int32_t from_preliminary = 0;
    // get_tie returns null past the round's last tie, and that ends the inner loop.
    for (int32_t round = 0; round < 2; ++round)
        for (int32_t t = 0; CUP_TIE *tie = cup->get_tie(round, t); ++t)
            for (const CUP_TIE_SIDE &side : tie->sides) {
                // A side with a team holds an index into the stage's entries. A negative one has
                // no team yet and names the round whose winner will fill it.
                if (side.team >= 0)
                    (round == 0 ? preliminary : first_round).insert(cup->get_entry(side.team)->team);
                else if (round == 1 && side.source_round == 0)
                    ++from_preliminary;
            }
    EXPECT_EQ(preliminary, std::set<TEAM *>(key_1.begin(), key_1.end()));
    EXPECT_EQ(first_round, std::set<TEAM *>(key_0.begin(), key_0.end()));
    // 18 clubs play 9 preliminary ties, and their 9 winners with the 23 others fill the 32 places
    // of the next round.
    EXPECT_EQ(from_preliminary, 9);

    // Stage settings: prize money in the first stage only; the groups pay match money.
    int16_t count = -1;
    // The caller owns the returned settings. count is an output, set to -1 beforehand so that a
    // call which leaves it alone would show.
    std::unique_ptr<STAGE_SETTINGS> first(league->create_stage_settings(0, count));
    auto *first_settings = dynamic_cast<CUP_SETTINGS *>(first.get());
    ASSERT_NE(first_settings, nullptr);
    EXPECT_EQ(count, 41);
    // Each row gives the stage name, teams, ties, new entrants and prize. Teams are twice the
    // ties: 18 for 9, 32 for 16, 16 for 8. The last round takes no new entrants, as the 16 winners
    // before it fill it.
    const std::vector<std::vector<int>> shapes = {{28, 18, 9, 18, 50000}, {6, 32, 16, 23, 100000},
                                                  {7, 16, 8, 0, 250000}};
    ASSERT_EQ(first_settings->get_rounds().get_count(), 3);
    for (int32_t i = 0; i < 3; ++i) {
        const CUP_ROUND *round = first_settings->get_rounds().get(i);
        EXPECT_EQ(std::vector<int>({round->stage_name->get_unique_id(), round->team_count, round->tie_count,
                                    round->new_entrants, round->both_prize}),
                  shapes[i]);
        // These values are the same in each of the three rounds, so they stand outside the table.
        EXPECT_EQ(std::vector<int>({round->legs, round->draw_flags, round->fixture_kind, round->substitution_rule,
                                    round->first_match_rules, round->second_match_rules}),
                  (std::vector<int>{2, 8, 7, 0, 0, 15}));
    }
    count = -1;
    std::unique_ptr<STAGE_SETTINGS> groups(league->create_stage_settings(1, count));
    auto *group_settings = dynamic_cast<GROUP_SETTINGS *>(groups.get());
    ASSERT_NE(group_settings, nullptr);
    // The 8 winners of the last cup round go into 2 groups of 4.
    EXPECT_EQ(count, 8);
    EXPECT_EQ(group_settings->group_count, 2);
    const LEAGUE_SETTINGS *group = group_settings->get_group_settings(1);
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(std::vector<int>({group->team_count, group->meetings, group->promotion_places,
                                static_cast<int>(group->win_prize), static_cast<int>(group->draw_prize)}),
              (std::vector<int>{4, 2, 2, 100000, 62000}));
    // The stages are numbered 0 to 2, so asking for a fourth gives null.
    EXPECT_EQ(league->create_stage_settings(3, count), nullptr);

    // The cup winners' cup, the CAF cup and the last stage set no prize money: the cup
    // stage pays only a final's winner its default.
    const struct
    {
        ACTUAL_COMP *cup;
        int8_t stage;
        std::vector<int> names;
        int default_teams;
    } unpaid[] = {
        {league, 2, {18, 20}, 4},
        {cup_winners, 0, {28, 6, 7, 17, 18, 20}, 37},
        {caf, 0, {6, 7, 17, 18, 20}, 31},
    };
    for (const auto &u : unpaid) {
        count = -1;
        std::unique_ptr<STAGE_SETTINGS> made(u.cup->create_stage_settings(u.stage, count));
        auto *settings = dynamic_cast<CUP_SETTINGS *>(made.get());
        ASSERT_NE(settings, nullptr);
        EXPECT_EQ(count, u.default_teams);
        std::vector<int> names;
        for (int32_t i = 0; i < settings->get_rounds().get_count(); ++i) {
            const CUP_ROUND *round = settings->get_rounds().get(i);
            names.push_back(round->stage_name->get_unique_id());
            // -1 marks a prize that was not set, which is different from a prize of 0.
            EXPECT_EQ(std::vector<int>({round->winner_prize, round->loser_prize, round->both_prize}),
                      (std::vector<int>{-1, -1, -1}))
                << u.default_teams << " " << i;
        }
        EXPECT_EQ(names, u.names);
    }
}

TEST_F(AfricanCups, TheSuperCupPlaysTheTwoHoldersOrTheCupWinnersRunnerUp)
{
    TEAM *a = teams[6][0];
    TEAM *b = teams[55][0];
    TEAM *c = teams[24][0];
    // When one club holds both cups it cannot play itself, so the cup winners' runner-up takes the
    // second place. With no holder at all there is no pair, and no stage is expected.
    const struct
    {
        const char *label;
        TEAM *league_holder, *cup_winners_holder, *cup_winners_runner_up;
        std::vector<TEAM *> expected;
    } cases[] = {
        {"two holders", a, b, c, {a, b}},
        {"one club holds both", a, a, c, {a, c}},
        {"no cup winners' holder", a, nullptr, nullptr, {}},
    };
    for (const auto &row : cases) {
        // The fixture's two cups are shared by the rows, so the earlier holders must go before new
        // ones are recorded.
        league->set_history(nullptr);
        cup_winners->set_history(nullptr);
        record(league, row.league_holder);
        if (row.cup_winners_holder)
            record(cup_winners, row.cup_winners_holder, row.cup_winners_runner_up);
        // Each row gets a new cup that is never put in the database, so the test owns it and
        // deletes it at the end of the row.
        auto *cup = new AFR_SUPER_CUP;
        cup->set_long_name(RAW_STRING("Super Cup"));
        clear_captured_reports();
        cup->create_first_stages(true);
        if (row.expected.empty()) {
            EXPECT_EQ(cup->get_stage_list_count(), 0) << row.label;
            // A cup that cannot be played is marked complete at once and leaves a report to say
            // so.
            EXPECT_EQ(cup->is_complete_flag(), 1) << row.label;
            EXPECT_EQ(count_captured_reports("Super Cup - no two clubs to play it this season."), 1);
        } else {
            ASSERT_EQ(cup->get_stage_list_count(), 1) << row.label;
            auto *stage = dynamic_cast<CUP_STAGE *>(cup->get_stage(0));
            ASSERT_NE(stage, nullptr);
            std::vector<TEAM *> entered;
            for (int32_t i = 0; i < stage->get_entry_count(); ++i)
                entered.push_back(stage->get_entry(i)->team);
            // The order counts as well: the champions league's holder is entered first.
            EXPECT_EQ(entered, row.expected) << row.label;
        }
        delete cup;
    }
    int16_t count = -1;
    std::unique_ptr<STAGE_SETTINGS> made(super->create_stage_settings(0, count));
    auto *settings = dynamic_cast<CUP_SETTINGS *>(made.get());
    ASSERT_NE(settings, nullptr);
    ASSERT_EQ(settings->get_rounds().get_count(), 1);
    const CUP_ROUND *round = settings->get_rounds().get(0);
    EXPECT_EQ(std::vector<int>({round->team_count, round->tie_count, round->new_entrants, round->legs,
                                round->draw_flags, round->fixture_kind, round->first_match_rules}),
              (std::vector<int>{2, 1, 2, 1, 8, 7, 3}));
    // The Saturday nearest 13 May of the season.
    EXPECT_EQ(round->match_date.get_year(), 2003);
    // Day 7 is Saturday. 13 May 2003 was a Tuesday, so the nearest Saturday is the 10th, three
    // days before, not the 17th, four days after.
    EXPECT_EQ(QV_SHORT_DATE(round->match_date).get_day_of_week(), 7);
}

TEST_F(AfricanCups, ASeededCupWithoutClubsOrPastItsFirstLegsIsNotPlayed)
{
    // Months count from 0, so the late case is 1 April and the others are 5 January. The club and
    // its key are the same in the second and third cases, and only the date decides whether the
    // cup is played.
    const struct
    {
        const char *label;
        bool entered;
        int32_t day, month;
        const char *report;
    } cases[] = {
        {"no club entered", false, 5, 0, "CAF Cup - no clubs entered; not played this season."},
        {"released after the first legs", true, 1, 3,
         "CAF Cup - its first round's dates have passed; not played this season."},
        {"released in time", true, 5, 0, nullptr},
    };
    for (const auto &c : cases) {
        auto *cup = new AFR_CAF_CUP;
        cup->set_long_name(RAW_STRING("CAF Cup"));
        cup->set_season_year_value(2003);
        TEAM *team = teams[6][0];
        team->set_continental_cup(c.entered ? cup : nullptr);
        // The key is set even when the team has no cup, where it has no effect, because entry is
        // decided by the cup pointer first.
        team->set_continental_cup_stage(1);
        QV_DATE now;
        now.set_date_and_time(1200, c.day, c.month, 2003, 0);
        database->set_current_date(now);
        clear_captured_reports();
        cup->create_first_stages(true);
        // Played or not, the cup goes back to waiting, so next year's seeding can fill it again.
        EXPECT_EQ(cup->get_start_day(), AFR_SEEDED_CUP::awaits_seeding) << c.label;
        EXPECT_EQ(cup->get_stage_list_count(), c.report ? 0 : 1) << c.label;
        EXPECT_EQ(cup->is_complete_flag(), c.report ? 1 : 0) << c.label;
        if (c.report) {
            EXPECT_EQ(count_captured_reports(c.report), 1) << c.label;
            // A cup that is not played also lets go of the clubs entered in it.
            EXPECT_EQ(team->get_continental_cup(), nullptr) << c.label;
        }
        // The team outlives this cup, so its pointer is cleared before the cup is deleted.
        team->set_continental_cup(nullptr);
        delete cup;
    }
}

TEST_F(AfricanCups, TheGroupSetsUpFourCupsAndItsSeeding)
{
    RULE_GROUP group;
    afr_setup_comps(&group, 3);
    ASSERT_EQ(group.get_comps().get_count(), 4);
    // The first row is the one cup with three stages. Of each window only the third value is
    // compared, the last month counted from 0: 11 for December, 4 for May.
    const struct
    {
        int32_t id;
        int16_t start_day;
        int8_t stages;
        std::vector<int32_t> window;
    } expected[] = {
        {127299, -2, 3, {0, 0, 11, 0}},
        {131272, -2, 1, {2, 0, 11, 0}},
        {131244, -2, 1, {2, 0, 11, 0}},
        {131273, -1, 1, {4, 0, 4, 0}},
    };
    for (int32_t i = 0; i < 4; ++i) {
        ACTUAL_COMP *comp = group.get_comps().get(i);
        EXPECT_EQ(comp->get_unique_id(), expected[i].id);
        EXPECT_EQ(comp->get_type_code(), comp_types::other_cup);
        EXPECT_EQ(comp->get_league_level(), -1);
        EXPECT_EQ(comp->get_start_day(), expected[i].start_day);
        EXPECT_EQ(comp->get_stage_count(), expected[i].stages);
        QV_SHORT_DATE last;
        ASSERT_TRUE(comp->get_season_last_day(last));
        EXPECT_EQ(last.get_month(), expected[i].window[2]);
        // The test deletes the competitions itself, so the list must afterwards be cleared without
        // deleting them a second time.
        delete comp;
    }
    group.get_comps().clear(false, true);
    std::unique_ptr<CONTINENTAL_CUP_SEEDING> seeding(afr_setup_continental_cup_seeding());
    ASSERT_NE(dynamic_cast<AFR_SEEDING *>(seeding.get()), nullptr);
    // The seeding is given no continent here. It must come up with the record that the fixture
    // added under the id AFR_SEEDING::africa.
    EXPECT_EQ(seeding->get_continent(), continent);
    // Four cups are set up but only three are seeded; the super cup takes its clubs from the other
    // cups' histories.
    EXPECT_EQ(seeding->get_comp_count(), 3);
}
