// The club job record: seeded confidences, the adjustments and the security scale, the
// cost of a sacking, the stream form, and the season's expectations and review.
#include "managers/manager_jobs/manager_details.h"

#include "competitions/team_comp_stats.h"
#include "database/persons/contract.h"
#include "foundation/byte_stream.h"
#include "jobs_world.h"

#include <gtest/gtest.h>

using namespace jobs_test;

TEST(ManagerDetails, SeedsBothConfidencesFromClubAndManager)
{
    const struct { int16_t club; int16_t manager; bool has_manager; int16_t confidence; } cases[] = {
        // m' = 3000, d = 4500, s = 5000: the floor.
        {4000, 2000, true, 5750},
        // d = 7000, s = 10178: the cap.
        {9000, 9500, true, 9500},
        // 7500 x 6000 / 4500.
        {4000, 6000, true, 9500},
        {5000, 6000, true, 9000},
        {5000, 0, false, 5000},
    };
    for (const auto &c : cases) {
        JOBS_WORLD world;
        CLUB *club = world.add_club(c.club);
        if (c.has_manager)
            world.add_manager(club, c.manager);
        const MANAGER_DETAILS record(club);
        EXPECT_EQ(record.board.confidence, c.confidence) << c.club << " " << c.manager;
        EXPECT_EQ(record.supporters.confidence, c.confidence) << c.club << " " << c.manager;
        EXPECT_EQ(record.season_figure_limit, static_cast<int32_t>(c.club * c.club * 0.25));
    }
}

TEST(ManagerDetails, AdjustmentsClampAndMoveTheNamedComponent)
{
    MANAGER_DETAILS record;
    record.board.confidence = 300;
    record.adjust_board(-500, 1);
    EXPECT_EQ(record.board.confidence, 0);
    EXPECT_EQ(record.board.results, -500);

    record.supporters.confidence = 9900;
    record.supporters.transfers = 9800;
    record.adjust_supporters(400, 4);
    EXPECT_EQ(record.supporters.confidence, 10000);
    EXPECT_EQ(record.supporters.transfers, 10000);

    // Factor 5 (the finances) is the weekly review's alone.
    record.adjust_board(1000, 5);
    EXPECT_EQ(record.board.confidence, 0);
    EXPECT_EQ(record.board.finances, 0);

    record.board.confidence = 2000;
    record.final_warning = 1;
    record.lift_final_warning();
    EXPECT_EQ(record.final_warning, 0);
    EXPECT_EQ(record.board.confidence, 4275);
    record.grant_more_time();
    EXPECT_EQ(record.board.confidence, 6500);
    record.grant_more_time();
    EXPECT_EQ(record.board.confidence, 8250);
}

TEST(ManagerDetails, JobSecurityLevels)
{
    const struct { int16_t confidence; int32_t level; } cases[] = {
        {0, 1}, {3000, 1}, {3001, 2}, {3500, 2}, {3501, 3}, {4275, 3}, {4276, 4},
        {6500, 4}, {6501, 5}, {8500, 5}, {8501, 6}, {9500, 6}, {9501, 7},
    };
    for (const auto &c : cases)
        EXPECT_EQ(get_job_security_level(c.confidence), c.level) << c.confidence;
}

TEST(ManagerDetails, ExpensiveToSackByTheClubsFinances)
{
    // 10,000 a week for 100 weeks: 1,000,000 left on the contract.
    const struct { int8_t state; int16_t reputation; bool expensive; } cases[] = {
        {1, 2000, false}, // limit 1,500,000
        {-1, 2000, true}, // limit 500,000
        {0, 2000, false}, // limit 1,000,000: not above it
        {-2, 2000, true},
    };
    for (const auto &c : cases) {
        JOBS_WORLD world;
        CLUB *club = world.add_club(c.reputation, c.state);
        ACTUAL_NON_PLAYER *manager = world.add_manager(club, 5000);
        CONTRACT *contract = create_contract(contract_kinds::full);
        contract->set_employer(club);
        contract->weekly_wage = 10000;
        contract->end_date = QV_SHORT_DATE(world.database.get_current_date()).add_days(700);
        manager->add_contract(contract);
        EXPECT_EQ(MANAGER_DETAILS::is_manager_expensive_to_sack(club, manager), c.expensive) << int(c.state);
    }
    EXPECT_FALSE(MANAGER_DETAILS::is_manager_expensive_to_sack(nullptr, nullptr));
}

TEST(ManagerDetails, StreamFormIs56BytesAndAShortTailKeepsTheRecord)
{
    JOBS_WORLD world;
    CLUB *club = world.add_club(5000);
    MANAGER_DETAILS record(club);
    record.predicted_position = 3;
    record.board.results = -1200;
    record.board.expectation_kind = 7;
    record.supporters.expected_position = 5;
    record.previous_manager = 42;
    record.previous_departure = 2;
    record.just_sacked = 1;
    record.season_figure = 77;
    record.finance_status = -1;

    BYTE_STREAM stream;
    ASSERT_TRUE(record.write(stream));
    ASSERT_EQ(stream.bytes.size(), size_t(MANAGER_DETAILS::stream_size));
    const DATABASE_TABLE *clubs = world.database.get_table(table_ids::clubs);

    BYTE_STREAM in(1, stream.bytes);
    MANAGER_DETAILS read;
    ASSERT_TRUE(read.read(in, clubs));
    EXPECT_EQ(read.club, club);
    EXPECT_EQ(read.predicted_position, 3);
    EXPECT_EQ(read.board.results, -1200);
    EXPECT_EQ(read.board.expectation_kind, 7);
    EXPECT_EQ(read.supporters.expected_position, 5);
    EXPECT_EQ(read.previous_manager, 42);
    EXPECT_EQ(read.just_sacked, 1);
    EXPECT_EQ(read.season_figure, 77);
    EXPECT_EQ(read.finance_status, -1);

    // Cut within the flags: the record stands; cut before the departure byte it fails.
    const auto first = [&stream](size_t n) { return std::vector<uint8_t>(stream.bytes.begin(), stream.bytes.begin() + n); };
    BYTE_STREAM cut(1, first(42));
    EXPECT_TRUE(MANAGER_DETAILS().read(cut, clubs));
    BYTE_STREAM shorter(1, first(41));
    EXPECT_FALSE(MANAGER_DETAILS().read(shorter, clubs));

    // A club index the table lacks gives no club.
    std::vector<uint8_t> bytes = stream.bytes;
    bytes[0] = 0xE7;
    bytes[1] = 0x03;
    BYTE_STREAM foreign(1, bytes);
    MANAGER_DETAILS orphan;
    ASSERT_TRUE(orphan.read(foreign, clubs));
    EXPECT_EQ(orphan.club, nullptr);
}

// The season's expectations on a 20-place table.
class SeasonExpectations : public ::testing::Test
{
protected:
    void SetUp() override
    {
        world.league->set_reputation_level(8);
        for (int32_t i = 0; i < 20; ++i)
            world.add_club(3000);
        club = world.add_club(4000);
        world.make_table();
        entry = world.entry_of(club);
        ASSERT_NE(entry, nullptr);
    }
    void place(uint8_t predicted, uint8_t best, uint8_t worst, int8_t games)
    {
        entry->positions[position_kinds::predicted] = predicted;
        entry->positions[position_kinds::best_possible] = best;
        entry->positions[position_kinds::worst_possible] = worst;
        entry->games = games;
    }

    JOBS_WORLD world;
    CLUB *club = nullptr;
    TEAM_COMP_STATS *entry = nullptr;
};

TEST_F(SeasonExpectations, NineGamesMoveThePredictionHalfwayToTheLowerMark)
{
    MANAGER_DETAILS record(club);
    place(4, 2, 16, 8);
    ASSERT_TRUE(record.set_season_expectations());
    EXPECT_EQ(record.predicted_position, 4);
    place(4, 2, 16, 9);
    ASSERT_TRUE(record.set_season_expectations());
    EXPECT_EQ(record.predicted_position, 10);
}

TEST_F(SeasonExpectations, BoardExpectationFollowsTheClubAgainstItsLeaguesClubs)
{
    // No chairman and okay finances: one place lower than predicted, then the club's
    // reputation against the mean of its league's table (twenty clubs of 3000 and it),
    // whatever the league's own figure; a club above that mean is predicted a place
    // higher, and nobody expects more than a place above the prediction.
    const struct { int16_t reputation; int32_t predicted; int32_t expected; } cases[] = {
        {1000, 10, 13}, // E = -1904
        {2000, 10, 12}, // E = -952
        {2800, 10, 10}, // E = -190
        {3500, 10, 9},  // E = 476, but not above 4250: the prediction stays
        {5000, 9, 8},   // E = 1905: three places higher, held to one above the prediction
    };
    for (const int16_t level : {4, 12})
        for (const auto &c : cases) {
            world.league->set_reputation_level(level);
            JOBS_WORLD::first_team(club)->set_reputation(c.reputation);
            place(10, 0, 19, 0);
            MANAGER_DETAILS record(club);
            ASSERT_TRUE(record.set_season_expectations());
            EXPECT_EQ(record.predicted_position, c.predicted) << c.reputation;
            EXPECT_EQ(record.board.expected_position, c.expected) << c.reputation << " at level " << level;
            EXPECT_EQ(record.board.expectation_kind, c.expected < 10 ? 4 : 7) << c.reputation;
        }
}

TEST_F(SeasonExpectations, NoTableEntryLeavesEveryExpectationAtZero)
{
    CLUB *outsider = world.add_club(4000);
    MANAGER_DETAILS record(outsider);
    record.board.expected_position = 6;
    record.supporters.expectation_kind = 5;
    EXPECT_FALSE(record.set_season_expectations());
    EXPECT_EQ(record.board.expected_position, 0);
    EXPECT_EQ(record.supporters.expectation_kind, 0);
    EXPECT_EQ(record.predicted_position, 0);
}

TEST_F(SeasonExpectations, SeasonEndMovesConfidenceAQuarterTowardTheMiddle)
{
    const struct { int16_t before; int16_t after; } cases[] = {{2000, 3062}, {9000, 8312}, {6250, 6250}};
    for (const auto &c : cases) {
        MANAGER_DETAILS record(club);
        record.board.confidence = record.supporters.confidence = c.before;
        record.board.results = -1001;
        record.final_warning = 1;
        record.season_figure = 301;
        place(6, 0, 19, 30);
        const int8_t predicted = record.predicted_position;
        record.end_of_season_review(world.league);
        EXPECT_EQ(record.board.confidence, c.after) << c.before;
        EXPECT_EQ(record.board.results, -750);
        EXPECT_EQ(record.final_warning, 0);
        EXPECT_EQ(record.season_figure, 150);
        // The next season's expectations wait for its start, which starts its figure
        // afresh.
        EXPECT_EQ(record.predicted_position, predicted);
        EXPECT_TRUE(record.start_of_season(world.league));
        EXPECT_EQ(record.predicted_position, 12);
        EXPECT_EQ(record.season_figure, 0);
    }
    // A club whose league is not running only halves its figure.
    TEAM *team = world.MORALE_WORLD::add_club(4000, nullptr);
    MANAGER_DETAILS idle(static_cast<CLUB *>(team->get_owner()));
    idle.season_figure = 301;
    idle.end_of_season_review(nullptr);
    EXPECT_EQ(idle.season_figure, 150);
    EXPECT_EQ(idle.predicted_position, -1);
}

// The champions of a lower league go up: their board does not expect the title of the
// league they join, where the bookmakers put them near the foot of the table.
TEST_F(SeasonExpectations, APromotedClubIsNotExpectedToWinItsNewLeague)
{
    world.add_manager(club, 3000);
    MANAGER_MANAGER jobs;
    jobs.create_details();
    MANAGER_DETAILS *record = jobs.get_details(club);
    ASSERT_NE(record, nullptr);
    place(0, 0, 0, 38);
    jobs.end_league_season(world.league);

    // The higher league's new table: eighteen sides of reputation 6000, then the club.
    auto *higher = new morale_test::LEAGUE(world.next_id++);
    higher->set_nation(world.league->get_nation());
    higher->set_reputation_level(12);
    world.add(table_ids::competitions, higher, higher->get_unique_id());
    ARRAY<TEAM *, int16_t> sides;
    for (int32_t i = 0; i < 18; ++i)
        sides.add(world.MORALE_WORLD::add_club(6000, higher));
    TEAM *first = JOBS_WORLD::first_team(club);
    first->set_division(higher);
    club->set_league_comp(higher);
    sides.add(first);
    auto *stage = new LEAGUE_STAGE(0, sides, nullptr);
    auto *settings = new LEAGUE_SETTINGS;
    settings->team_count = static_cast<int8_t>(sides.get_count());
    settings->fixtures_at_setup = 0;
    stage->set_table_settings(settings);
    higher->add_stage(stage, true);
    COMP_STATS *stats = higher->setup_comp_stats();
    for (int32_t i = 0; i < sides.get_count(); ++i)
        stats->get_team_stats(sides.get(i), true);
    TEAM_COMP_STATS *joined = stats->get_team_stats(first, false);
    ASSERT_NE(joined, nullptr);
    joined->positions[position_kinds::predicted] = 16;
    joined->positions[position_kinds::best_possible] = 0;
    joined->positions[position_kinds::worst_possible] = 18;

    // The old league starting again does not find him; the new one does.
    jobs.start_league_season(world.league);
    jobs.start_league_season(higher);
    EXPECT_EQ(record->predicted_position, 16);
    EXPECT_GT(record->board.expected_position, 0);
    EXPECT_GT(record->supporters.expected_position, 0);
}

TEST_F(SeasonExpectations, OutlookIsOneForATeamDoingAsExpected)
{
    // A form of 7 points weighed 0.95: as expected.
    world.league->set_reputation_level(0);
    entry->form[0] = 3;
    entry->form[1] = 3;
    entry->form[2] = 1;
    world.add_manager(club, 3000);
    MANAGER_MANAGER jobs;
    jobs.create_details();
    for (const int16_t confidence : {1000, 3200, 5000, 7000, 9000, 9800}) {
        jobs.get_details(club)->board.confidence = confidence;
        EXPECT_EQ(jobs.get_season_outlook(club), 1) << confidence;
        // The staff market rates a caretaker by the same outlook: one doing as expected is
        // never kept on in a club of any size.
        EXPECT_EQ(jobs.get_caretaker_rating(club), 1) << confidence;
    }
    // Doing better (15 points): the outlook rises with the board's confidence.
    entry->form[3] = 3;
    entry->form[4] = 3;
    entry->form[2] = 3;
    jobs.get_details(club)->board.confidence = 7000;
    EXPECT_EQ(jobs.get_season_outlook(club), 6);
    EXPECT_EQ(jobs.get_caretaker_rating(club), 6);
}
