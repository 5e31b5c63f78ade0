// The compensation for a player at the end of his contract, step by step and whole.
#include "contract_world.h"

#include "managers/contracts/compensation_value.h"

#include <gtest/gtest.h>

using namespace contract_test;
using namespace compensation;

TEST(Compensation, TheAgeFactorPeaksInTheEarlyTwenties)
{
    const struct
    {
        int32_t age;
        float factor;
    } cases[] = {{29, 1.0f}, {24, 1.694f}, {23, 1.694f}, {17, 1.111f}, {34, 0.306f}, {35, 0.0f}, {37, -0.778f}};
    for (const auto &c : cases)
        EXPECT_NEAR(age_factor(c.age), c.factor, 0.001) << c.age;
}

TEST(Compensation, QualityAndItsFactor)
{
    PLAYER_BYTES outfield;
    outfield.flair = outfield.pace = outfield.leadership = outfield.vision = 15;
    outfield.finishing = 20;
    outfield.injury_proneness = 10;
    // 1.1 x 1.05 = 1.155, then x (1.33 - 0.17) = 1.3398.
    const float q = quality(outfield, age_factor(29));
    EXPECT_NEAR(q, 1.3398f, 1e-5);
    // The ceiling is at least 1.1; a well-known player's lets more through.
    EXPECT_DOUBLE_EQ(quality_factor(q, 0), 1.1);
    EXPECT_NEAR(quality_factor(q, 9000), 1.3398, 1e-5);

    // A goalkeeper's quality is his age factor, less his proneness to injury.
    PLAYER_BYTES keeper = outfield;
    keeper.goalkeeper = 15;
    EXPECT_NEAR(quality(keeper, 1.0f), 1.16f, 1e-5);

    // At 35 and older the factor is the floor.
    EXPECT_DOUBLE_EQ(quality_factor(quality(outfield, age_factor(35)), 9000), 0.01);
    EXPECT_DOUBLE_EQ(quality_factor(quality(outfield, age_factor(38)), 9000), 0.01);
}

TEST(Compensation, StandingAndBase)
{
    EXPECT_EQ(estimate_bonus(10), 500);
    EXPECT_EQ(estimate_bonus(-3), 0);
    // Held in 16 bits: 700 x 50 = 35,000 wraps negative and counts as nothing.
    EXPECT_EQ(estimate_bonus(700), 0);
    // Rn 6000 counts in full, its share by the factor only up to 5000.
    EXPECT_EQ(standing(6000, 500, 1.0), int32_t((6000 + 500 + 5000) * 0.33333334));
    EXPECT_EQ(standing(0, 0, 0.01), 1);
    EXPECT_EQ(standing(40000, 0, 1.0), 12000);
    EXPECT_DOUBLE_EQ(base_value(200), 4000.0);
    const struct
    {
        int32_t age;
        int32_t share;
    } curve[] = {{20, 65}, {15, 65}, {29, 100}, {30, 100}, {39, 10}, {45, 10}, {33, 80}};
    for (const auto &c : curve)
        EXPECT_EQ(age_curve(c.age), c.share) << c.age;
}

TEST(Compensation, OnlyAReleaseClauseGivesTheMarketAFigure)
{
    CONTRACT_WORLD world;
    OFFER_PLAYER *player = world.add_player(24, 2, 5000);
    player->set_current_reputation(6000);
    player->set_home_reputation(3000);
    player->set_world_reputation(2000);
    EXPECT_EQ(world.contracts.get_compensation_value(player, world.club, 0, -1), 0);
    // With the flag set the figure itself is answered.
    const int32_t figure = world.contracts.get_compensation_value(player, world.club, 1, -1);
    EXPECT_GT(figure, 0);

    auto *contract = static_cast<FULL_CONTRACT *>(player->get_main_contract());
    contract->add_clause(clause_kinds::relegation_release, 1);
    // A release clause not yet in force does not count.
    EXPECT_EQ(world.contracts.get_compensation_value(player, world.club, 0, -1), 0);
    contract->add_clause(clause_kinds::minimum_fee_release, figure * 2);
    EXPECT_EQ(world.contracts.get_compensation_value(player, world.club, 0, -1), figure);
    contract->add_clause(clause_kinds::non_promotion_release_in_force, 1000);
    EXPECT_EQ(world.contracts.get_compensation_value(player, world.club, 0, -1), 1000);

    // No club, no person or no contract: nothing.
    EXPECT_EQ(world.contracts.get_compensation_value(player, nullptr, 1, -1), 0);
    EXPECT_EQ(world.contracts.get_compensation_value(nullptr, world.club, 1, -1), 0);
}
