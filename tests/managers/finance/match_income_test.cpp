// The money of a played match: the ground's running costs, the nation's tier, and how a
// cup tie's and a league match's gate are shared.
#include "finance_world.h"

#include "competitions/cup_stage.h"
#include "competitions/fixture.h"
#include "match/match_stats.h"

#include <gtest/gtest.h>

using namespace finance_test;

namespace {

// A cup stage with no teams whose setup does nothing, so it can be attached to a competition
// without drawing ties.
class QUIET_CUP_STAGE : public CUP_STAGE
{
public:
    QUIET_CUP_STAGE() : CUP_STAGE(0, ARRAY<TEAM *, int16_t>(), nullptr, false) {}
    void setup() override {}
};

// Passes the same top_league type as LEAGUE; in the gate test it differs by having a cup stage
// added and by not being the clubs' own league.
class CUP : public ACTUAL_COMP
{
public:
    explicit CUP(int32_t unique_id) : ACTUAL_COMP(unique_id, comp_types::top_league, 0) {}
    void create_first_stages(bool) override {}
};

class MatchIncome : public ::testing::Test
{
protected:
    // A thousand of the crowd are visitors, so 15,000 splits into 14,000 and 1,000. The attendance
    // must be at least 1,000, or the home part turns negative. The match counts as a league one
    // until a test changes the competition.
    RESULT match_at(CLUB *home, CLUB *away, int32_t attendance)
    {
        RESULT match;
        match.home_team = home->get_first_team();
        match.away_team = away->get_first_team();
        match.venue = home->get_stadium();
        match.attendance = attendance;
        match.home_attendance = attendance - 1000;
        match.away_attendance = 1000;
        match.competition = world.league;
        return match;
    }

    FINANCE_WORLD world;
};

TEST_F(MatchIncome, ProfessionalClubsPayRunningCostsByTheGroundsSize)
{
    // The crowd matters as well as the size: a ground of 10,000 costs 4,000 with 4,000 people in
    // and 4,500 with 6,000.
    const struct { int32_t capacity; int32_t attendance; int32_t costs; } cases[] = {
        {20000, 15000, 12500}, {60000, 15000, 55500}, {10000, 4000, 4000}, {10000, 6000, 4500}, {4000, 4000, 1400},
    };
    for (const auto &c : cases) {
        CLUB *home = world.add_club(5000, 0, c.capacity);
        CLUB *away = world.add_club(5000, 0);
        int32_t takings = 0, running = 0, staff = 0, extra = 0;
        const RESULT match = match_at(home, away, c.attendance);
        const int32_t income = world.finances.compute_match_income(match, takings, running, staff, extra);
        EXPECT_EQ(running, c.costs) << c.capacity;
        EXPECT_EQ(income, takings + extra - running - staff);
    }
}

TEST_F(MatchIncome, ATierThreeNationTakesATenthAndPaysAFifteenthOfTheRunningCosts)
{
    CLUB *home = world.add_club(5000, 0, 20000);
    CLUB *away = world.add_club(5000, 0);
    const RESULT match = match_at(home, away, 15000);
    // Both arrays hold takings, running costs, staff costs and extra income, in the order of the
    // arguments.
    int32_t first[4] = {};
    int32_t small[4] = {};
    world.finances.get_random().set_seed(RANDOM_SEED(3, 3));
    world.finances.compute_match_income(match, first[0], first[1], first[2], first[3]);
    world.nation->club_wealth_level = 3;
    // Seeding again with the same numbers gives both calls the same random draws, so the tier is
    // the only difference between them.
    world.finances.get_random().set_seed(RANDOM_SEED(3, 3));
    world.finances.compute_match_income(match, small[0], small[1], small[2], small[3]);
    EXPECT_EQ(small[0], first[0] / 10);
    // Whole-number division: 12,500 / 15 is 833.
    EXPECT_EQ(small[1], 12500 / 15);
    EXPECT_EQ(small[2], first[2] / 10);
}

TEST_F(MatchIncome, ACupTiesGateGoesToTheHomeClubAndALeagueGateIsHalved)
{
    CLUB *home = world.add_club(5000, 0, 20000);
    CLUB *away = world.add_club(5000, 0);
    // A ground of another owner: no rent moves the balances.
    home->get_stadium()->set_owner(nullptr);
    auto *cup = new CUP(world.next_id++);
    cup->set_reputation_level(10);
    world.add(table_ids::competitions, cup, cup->get_unique_id());
    auto *stage = new QUIET_CUP_STAGE;
    stage->set_index(0);
    // Stops the test here if the stage is refused, since the match below would then not be a cup
    // tie.
    ASSERT_TRUE(cup->add_stage(stage, false));

    RESULT match = match_at(home, away, 15000);
    match.competition = cup;
    MATCH_STATS summary;
    world.finances.process_match_income(match, &summary);
    // Without takings the balance checks below would compare zero with zero and prove nothing
    // about the sharing.
    ASSERT_GT(summary.gate_receipts, 0);
    EXPECT_EQ(FINANCE_WORLD::finance_of(home).get_balance(), summary.gate_receipts);
    EXPECT_EQ(FINANCE_WORLD::finance_of(away).get_balance(), 0);

    // Clears the cup money so that the league share is measured from nothing; the away club is
    // still at 0.
    FINANCE_WORLD::finance_of(home).set_money(0);
    match.competition = world.league;
    world.finances.process_match_income(match, &summary);
    ASSERT_GT(summary.gate_receipts, 0);
    EXPECT_EQ(FINANCE_WORLD::finance_of(home).get_balance(), summary.gate_receipts / 2);
    EXPECT_EQ(FINANCE_WORLD::finance_of(away).get_balance(), summary.gate_receipts / 2);
}

TEST_F(MatchIncome, AGateBelowNothingIsALossNotIncome)
{
    // Nobody came to a big ground: the costs outweigh the takings.
    CLUB *home = world.add_club(5000, 0, 60000);
    CLUB *away = world.add_club(5000, 0);
    // With no owner there is no rent, so a fall in the balance comes from the match itself.
    home->get_stadium()->set_owner(nullptr);
    RESULT match = match_at(home, away, 1000);
    MATCH_STATS summary;
    world.finances.process_match_income(match, &summary);
    ASSERT_LT(summary.gate_receipts, 0);
    EXPECT_LT(FINANCE_WORLD::finance_of(home).get_balance(), 0);
    // The loss lowers the balance but is not booked as negative gate receipts, so that figure
    // stays at 0.
    EXPECT_EQ(FINANCE_WORLD::finance_of(home).get_this_month().figures[finance_categories::gate_receipts], 0);
}

TEST_F(MatchIncome, ASideWhoseMatchesBringNoMoneyBooksNothing)
{
    CLUB *home = world.add_club(5000, 0, 20000);
    CLUB *away = world.add_club(5000, 0);
    // Only the home side is flagged, yet the visitors get no share either, because the whole match
    // yields no gate.
    dynamic_cast<TEAM *>(home->get_first_team())->set_flag_byte(1);
    MATCH_STATS summary;
    world.finances.process_match_income(match_at(home, away, 15000), &summary);
    EXPECT_EQ(summary.gate_receipts, 0);
    EXPECT_EQ(FINANCE_WORLD::finance_of(away).get_balance(), 0);
}

} // namespace
