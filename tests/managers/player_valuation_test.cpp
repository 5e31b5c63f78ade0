// The fixture lists' measure of how much stronger one team is than another.
#include "managers/player_valuation.h"

#include "competitions/actual_comp.h"
#include "competitions/comp_stats.h"
#include "database/clubs/team.h"

#include <gtest/gtest.h>

namespace {

class LEAGUE : public ACTUAL_COMP
{
public:
    LEAGUE() : ACTUAL_COMP(1, comp_types::top_league, 0) {}
    void create_first_stages(bool) override {}
    bool is_active(bool) const override { return active; }
    bool active = true;
};

struct SIDE
{
    explicit SIDE(int16_t reputation) { team.set_reputation(reputation); }
    // Plays in the league, whose table keeps his recent results.
    void join(LEAGUE &league, std::initializer_list<int8_t> results)
    {
        team.set_division(&league);
        COMP_STATS *stats = league.get_comp_stats() ? league.get_comp_stats() : league.setup_comp_stats();
        TEAM_COMP_STATS *entry = stats->add_team_stats(&team);
        int32_t i = 0;
        for (const int8_t result : results)
            entry->form[i++] = result;
    }
    TEAM team;
};

} // namespace

TEST(FixtureStrengthRatio, ReputationsMovedByRecentLeagueResults)
{
    {
        // No league statistics: a tenth added to the first team.
        SIDE a(5000), b(5000);
        EXPECT_DOUBLE_EQ(static_cast<double>(get_fixture_strength_ratio(&a.team, &b.team)), 1.1);
        EXPECT_DOUBLE_EQ(static_cast<double>(get_fixture_strength_ratio(&a.team, nullptr)), 1.0);
        EXPECT_DOUBLE_EQ(static_cast<double>(get_fixture_strength_ratio(nullptr, &b.team)), 1.0);
    }
    {
        // Results summing to -5 take 5% off the first team (4750, 5225 with its tenth);
        // +3 add 3% to the second (6180).
        // The teams outlive the league, whose table unlinks them as it goes.
        SIDE a(5000), b(6000);
        LEAGUE league;
        a.join(league, {-3, -3, 1, 0, 0});
        b.join(league, {3, 0, 0, 0, 0});
        EXPECT_DOUBLE_EQ(static_cast<double>(get_fixture_strength_ratio(&a.team, &b.team)), 5225.0 / 6180);
        // Only while both leagues are active.
        league.active = false;
        EXPECT_DOUBLE_EQ(static_cast<double>(get_fixture_strength_ratio(&a.team, &b.team)), 5500.0 / 6000);
    }
    {
        // A second team of no standing answers 0 rather than dividing by it.
        SIDE a(5000), b(0);
        EXPECT_DOUBLE_EQ(static_cast<double>(get_fixture_strength_ratio(&a.team, &b.team)), 0.0);
    }
}
