// The simulated leagues: how the sides outside every running competition are dealt, which
// of them meet on a day, and the saved file "sim_stats".
#include "managers/simulated_stats.h"

#include "../foundation/byte_stream.h"
#include "../foundation/file_fixture.h"
#include "competitions/actual_comp.h"
#include "database/clubs/nation.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "foundation/file_stream.h"
#include "foundation/random.h"
#include "game/game.h"
#include "report_capture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

namespace {

// Checks how clubs are dealt into simulated leagues, how sides are paired for matches, and how the
// leagues go to and from a real file. The fixture gives each of its tests a fresh database, game
// and manager; add_clubs() fills the tables, and the manager then builds leagues that
// league_sizes() and all_indices() flatten for comparison. Clubs have to be in the tables before
// create() or load() runs. The pairing test uses no manager and works on plain arrays.
constexpr int32_t header = FILE_STREAM::header_size;

// A competition the game runs, with no stages of its own.
class RUNNING_COMP : public ACTUAL_COMP
{
public:
    explicit RUNNING_COMP(int32_t id) : ACTUAL_COMP(id, comp_types::top_league, 0) {}
    void create_first_stages(bool) override {}
};

class SimulatedStats : public FILE_FIXTURE
{
protected:
    void SetUp() override
    {
        FILE_FIXTURE::SetUp();
        // Tests that count a report exactly once rely on starting from none.
        clear_captured_reports();
        nation = new NATION;
        database.get_table(table_ids::nations)->add_record(nation);
    }

    // Clubs of one first team each, in no division.
    void add_clubs(int32_t count)
    {
        // Each pass adds one club and one team, so on tables filled only here a club and its team
        // share the same record number. Reputations restart at 0 on every call, and 100 * i fits
        // int16_t only up to i = 327.
        for (int32_t i = 0; i < count; ++i) {
            CLUB *club = new CLUB;
            club->set_nation(nation);
            database.get_table(table_ids::clubs)->add_record(club);
            TEAM *team = new TEAM(TEAM_BASE::first_team, club, 1);
            team->set_reputation(static_cast<int16_t>(100 * i));
            database.get_table(table_ids::teams)->add_record(team);
            club->get_teams().add(team);
        }
    }

    static std::vector<int32_t> league_sizes(const SIMULATED_LEAGUE_TABLE *table)
    {
        std::vector<int32_t> sizes;
        // A null table gives an empty list, the same as a table with no leagues.
        for (int32_t i = 0; table && i < table->get_count(); ++i)
            sizes.push_back(table->get(i)->team_indices.get_count());
        return sizes;
    }

    // Team indices league by league, in the order they were dealt; duplicates are kept so that
    // callers can detect them.
    static std::vector<int32_t> all_indices(const SIMULATED_LEAGUE_TABLE *table)
    {
        std::vector<int32_t> indices;
        for (int32_t i = 0; table && i < table->get_count(); ++i)
            for (int32_t t = 0; t < table->get(i)->team_indices.get_count(); ++t)
                indices.push_back(table->get(i)->team_indices.get(t));
        return indices;
    }

    // The result still includes the file header, so callers skip the first header bytes.
    BYTES saved() const
    {
        const FOLDER folder(FOLDER::temporary_folder);
        return read_bytes(fs::path(folder.build_path(FILE_NAME("sim_stats"), FILE_TYPE(".dat")).get_text()));
    }

    // The file: a header of version 1 and the given bytes after it.
    void write_saved(const BYTES &bytes) const
    {
        const FOLDER folder(FOLDER::temporary_folder);
        FILE_STREAM file;
        ASSERT_TRUE(file.open(folder, FILE_NAME("sim_stats"), FILE_TYPE(".dat"), FILE_STREAM::write_binary, 1, 0));
        // With no bytes the write is skipped and the file is a header alone, which the damaged
        // file test uses as a case. A failed ASSERT leaves only this helper, not the calling test.
        ASSERT_TRUE(bytes.empty() || file.write_bytes(bytes.data(), int32_t(bytes.size())));
        ASSERT_TRUE(file.close());
    }

    // Members are constructed in this order and destroyed in reverse, so the database and the game
    // outlive the manager.
    DATABASE database;
    GAME game;
    NATION *nation = nullptr;
    SIMULATED_STATS manager;
};

TEST_F(SimulatedStats, CandidatesAreDealtIntoLeaguesOfAtMostSixteen)
{
    // The league count is the clubs divided by sixteen, rounded up, and sizes differ by at most
    // one: 17 clubs need 2 leagues, of 9 and 8, and 33 need 3 of 11.
    const struct
    {
        int32_t clubs;
        std::vector<int32_t> sizes;
    } cases[] = {
        {0, {}},
        {1, {1}},
        {17, {9, 8}},
        {32, {16, 16}},
        {33, {11, 11, 11}},
    };
    for (const auto &c : cases) {
        // Only the difference is added, for example 17 - 1 = 16, so the cases must stay in
        // ascending order. Calling create() again must replace the earlier leagues, not add to
        // them.
        add_clubs(c.clubs - database.get_table(table_ids::clubs)->get_count());
        manager.create();
        EXPECT_EQ(league_sizes(manager.get_winter_leagues()), c.sizes) << c.clubs;
        EXPECT_EQ(manager.get_winter_league_count(), int32_t(c.sizes.size()));
        EXPECT_EQ(manager.get_summer_league_count(), 0);
        // Every candidate once.
        const std::vector<int32_t> indices = all_indices(manager.get_winter_leagues());
        EXPECT_EQ(std::set<int32_t>(indices.begin(), indices.end()).size(), size_t(c.clubs));
    }
}

TEST_F(SimulatedStats, SidesInARunningDivisionOrNationalOrWithoutANationAreLeftOut)
{
    add_clubs(5);
    RUNNING_COMP running(901);
    RUNNING_COMP switched_off(902);
    switched_off.set_start_day(ACTUAL_COMP::switched_off);
    const DATABASE_TABLE *teams = database.get_table(table_ids::teams);
    dynamic_cast<TEAM *>(teams->get_record(3))->set_division(&running);
    dynamic_cast<TEAM *>(teams->get_record(4))->set_division(&switched_off);
    // A national side's club and a club without a nation.
    auto *national = dynamic_cast<TEAM *>(database.get_table(table_ids::teams)->get_record(1));
    national->set_national(true);
    // Club 2 owns team 2, so taking its nation away must drop team 2.
    auto *homeless = dynamic_cast<CLUB *>(database.get_table(table_ids::clubs)->get_record(2));
    homeless->set_nation(nullptr);
    manager.create();
    std::vector<int32_t> taken = all_indices(manager.get_winter_leagues());
    // The dealing order is not part of the expectation.
    std::sort(taken.begin(), taken.end());
    // Team 1 is national, 2 has no nation and 3 plays in a running division. Team 4 stays because
    // its division is switched off.
    EXPECT_EQ(taken, (std::vector<int32_t>{0, 4}));
}

TEST_F(SimulatedStats, WithThePreferenceOffAtTheNewGameNothingIsDealtOrPlayed)
{
    add_clubs(5);
    game.set_simulate_player_stats(0);
    manager.create();
    ASSERT_NE(manager.get_winter_leagues(), nullptr);
    ASSERT_NE(manager.get_summer_leagues(), nullptr);
    EXPECT_EQ(manager.get_winter_leagues()->get_count(), 0);
    EXPECT_EQ(manager.get_winter_league_count(), 0);
    // Switched on again before playing, so an empty result shows that playing does not deal
    // leagues later.
    game.set_simulate_player_stats(1);
    manager.play_simulated_matches();
    EXPECT_EQ(manager.get_winter_leagues()->get_count(), 0);
}

TEST_F(SimulatedStats, EveryLeaguePlaysOnceAFortnight)
{
    // The results match the remainder after division by 14: 17 - 14 = 3, and 364 is 26 * 14.
    EXPECT_EQ(SIMULATED_STATS::get_first_playing_league(3), 3);
    EXPECT_EQ(SIMULATED_STATS::get_first_playing_league(17), 3);
    EXPECT_EQ(SIMULATED_STATS::get_first_playing_league(14), 0);
    EXPECT_EQ(SIMULATED_STATS::get_first_playing_league(364), 0);
}

TEST(SimulatedLeaguePairs, SidesWithPlayersMeetAndASideWithAFixtureIsNeverPaired)
{
    TEAM sides[6];
    // A value of -1 marks a side with a fixture, 0 a side without players, and a positive value
    // its players. With {5, -1, 3, 0, 4} four sides are free, so two pairs form and the side with
    // 0 can only be away.
    const struct
    {
        std::vector<int32_t> values;
        int32_t pairs;
    } cases[] = {
        // A league of five with a fixture for one: two matches at most.
        {{5, -1, 3, 8, 4}, 2},
        {{5, -1, 3, 0, 4}, 2},
        // Only two sides with players.
        {{0, 7, 0, 9, 0}, 1},
        {{-1, 7, -1, 9}, 1},
        {{0, 0, -1}, 0},
        {{-1, -1}, 0},
        {{6}, 0},
        {{}, 0},
        {{3, 3, 3, 3, 3, 3}, 3},
    };
    RANDOM random(RANDOM_SEED(1, 2));
    for (const auto &c : cases) {
        const int32_t count = int32_t(c.values.size());
        // Six entries fit the longest case; a longer one needs larger arrays here and in sides.
        TEAM *teams[6] = {};
        int32_t values[6] = {};
        for (int32_t i = 0; i < count; ++i) {
            teams[i] = &sides[i];
            values[i] = c.values[i];
        }
        // Both arrays are reordered in place: the pairs fill the first 2 * pairs entries, home
        // side before away side.
        const int32_t pairs = SIMULATED_STATS::pair_teams(teams, values, count, random);
        EXPECT_EQ(pairs, c.pairs) << count;
        for (int32_t i = 0; i < 2 * pairs; ++i) {
            EXPECT_GT(values[i], -1) << i;
            // Each side went with its own value.
            EXPECT_EQ(values[i], c.values[size_t(teams[i] - sides)]);
        }
        // Even entries are the home sides and must have players; an away side may have none.
        for (int32_t i = 0; i < 2 * pairs; i += 2)
            EXPECT_GT(values[i], 0);
    }
    // Two sides with players are not mixed: the one with more is at home.
    TEAM *teams[3] = {&sides[0], &sides[1], &sides[2]};
    // The side with 0 is passed over, leaving 9 at home to 4.
    int32_t values[3] = {4, 0, 9};
    EXPECT_EQ(SIMULATED_STATS::pair_teams(teams, values, 3, random), 1);
    EXPECT_EQ(teams[0], &sides[2]);
    EXPECT_EQ(teams[1], &sides[0]);
}

TEST_F(SimulatedStats, TheFileHoldsEachSeasonsLeaguesAndLoadsAsSaved)
{
    add_clubs(3);
    manager.create();
    const FOLDER folder(FOLDER::temporary_folder);
    ASSERT_TRUE(manager.save(folder));
    // The order is read from the manager, since the file must keep it as dealt.
    const std::vector<int32_t> dealt = all_indices(manager.get_winter_leagues());
    ASSERT_EQ(dealt.size(), 3u);
    const BYTES bytes = saved();
    // Numbers are stored low byte first: a 4-byte league count per season, a 2-byte team count per
    // league and 4 bytes per team index, 22 bytes here. One byte of each index is enough because
    // the indices are 0 to 2.
    const BYTES expected = {
        1, 0, 0, 0, // one winter league
        3, 0,       // of three teams
        uint8_t(dealt[0]), 0, 0, 0, uint8_t(dealt[1]), 0, 0, 0, uint8_t(dealt[2]), 0, 0, 0,
        0, 0, 0, 0, // no summer league
    };
    // The size is asserted first because the next line steps past the header.
    ASSERT_EQ(bytes.size(), size_t(header) + expected.size());
    EXPECT_EQ(BYTES(bytes.begin() + header, bytes.end()), expected);

    // A second manager starts without leagues, so what it holds can only come from the load.
    SIMULATED_STATS other;
    ASSERT_TRUE(other.load(folder));
    EXPECT_EQ(all_indices(other.get_winter_leagues()), dealt);
    EXPECT_EQ(other.get_winter_league_count(), 1);
    EXPECT_EQ(other.get_summer_league_count(), 0);
    // Loaded again over what it holds, it holds the file's leagues only.
    ASSERT_TRUE(other.load(folder));
    EXPECT_EQ(all_indices(other.get_winter_leagues()), dealt);
}

TEST_F(SimulatedStats, ASavedGameWithoutTheFileLoadsWithNewLeagues)
{
    add_clubs(20);
    ASSERT_TRUE(manager.load(FOLDER(FOLDER::temporary_folder)));
    // The 20 clubs are dealt just as create() would, and the load still succeeds.
    EXPECT_EQ(league_sizes(manager.get_winter_leagues()), (std::vector<int32_t>{10, 10}));
    EXPECT_EQ(manager.get_winter_league_count(), 2);
}

TEST_F(SimulatedStats, ADamagedFileFailsTheLoadWithBothTablesEmpty)
{
    // Four teams make a count of 5 leagues out of range.
    add_clubs(4);
    // The bytes 0xFF, 0xFF expect the zero warning rather than the one for more than 16, so the
    // team count is taken as -1, not 65535. A null warning means that only the failure itself is
    // checked.
    const struct
    {
        BYTES bytes;
        const char *warning;
    } cases[] = {
        {{1, 0, 0, 0, 0, 0, 0, 0, 0, 0}, "SIMULATED_LEAGUE::unpack() - number clubs is zero"},
        {{1, 0, 0, 0, 0xFF, 0xFF, 0, 0, 0, 0}, "SIMULATED_LEAGUE::unpack() - number clubs is zero"},
        {{1, 0, 0, 0, 17, 0}, "SIMULATED_LEAGUE::unpack() - number clubs is more than 16"},
        // More leagues than the world has teams, and a negative count.
        {{5, 0, 0, 0, 1, 0, 1, 0, 0, 0}, "SIMULATED_STATS::load() - number of leagues is out of range"},
        {{0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF}, "SIMULATED_STATS::load() - number of leagues is out of range"},
        // Cut short: no summer count, a team index half there.
        {{1, 0, 0, 0, 1, 0, 2, 0, 0, 0}, nullptr},
        {{1, 0, 0, 0, 2, 0, 2, 0, 0, 0, 3, 0}, nullptr},
        {{}, nullptr},
    };
    for (const auto &c : cases) {
        // Dealing first gives the load old leagues to clear; without it, empty tables afterwards
        // would prove nothing.
        manager.create();
        clear_captured_reports();
        write_saved(c.bytes);
        EXPECT_FALSE(manager.load(FOLDER(FOLDER::temporary_folder))) << c.bytes.size();
        // A missing table counts as empty, so either outcome passes.
        EXPECT_EQ(manager.get_winter_leagues() ? manager.get_winter_leagues()->get_count() : 0, 0);
        EXPECT_EQ(manager.get_summer_leagues() ? manager.get_summer_leagues()->get_count() : 0, 0);
        EXPECT_EQ(manager.get_winter_league_count() + manager.get_summer_league_count(), 0);
        if (c.warning) {
            EXPECT_EQ(count_captured_reports(c.warning), 1) << c.warning;
        }
    }
}

TEST_F(SimulatedStats, ALeagueWithoutTeamsIsNotSaved)
{
    SIMULATED_LEAGUE league;
    BYTE_STREAM stream;
    EXPECT_FALSE(league.pack(stream));
    EXPECT_EQ(count_captured_reports("SIMULATED_LEAGUE::pack() - number of teams is zero."), 1);
    // Without tables there is nothing to save.
    EXPECT_FALSE(manager.save(FOLDER(FOLDER::temporary_folder)));
}

} // namespace
