// A fixture's expected crowd: the travel and support factors, form and table, the clubs'
// limits, the ground, the glamour friendly and the figures a damaged world file gives.
#include "fixture_world.h"

#include "competitions/comp_stats.h"
#include "competitions/fixture.h"
#include "competitions/team_comp_stats.h"
#include "database/clubs/nation.h"
#include "database/clubs/team_container.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// Two nations; clubs 0 and 1 of the first, club 2 of the second. Team 0 is club 0's first
// team and team 1 its reserves; teams 2 and 3 are the first teams of clubs 1 and 2. Each
// club's ground stands in its own city: city 0 at the origin, city 1 fifteen units east,
// city 2 7.5 units north; city 3 is a neutral place at the origin.
class FixtureCrowd : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (NATION *&nation : nations) {
            nation = new NATION;
            world.database.get_table(table_ids::nations)->add_record(nation);
        }
        const float places[4][2] = {{0, 0}, {15, 0}, {0, 7.5f}, {0, 0}};
        for (int i = 0; i < 4; ++i) {
            cities[i] = new CITY;
            cities[i]->location_x = places[i][0];
            cities[i]->location_y = places[i][1];
            cities[i]->set_nation(nations[i == 2 ? 1 : 0]);
            world.database.get_table(table_ids::cities)->add_record(cities[i]);
        }
        for (int i = 0; i < 3; ++i) {
            clubs[i] = new CLUB;
            clubs[i]->set_nation(nations[i == 2 ? 1 : 0]);
            clubs[i]->average_attendance = 20000;
            clubs[i]->minimum_attendance = 0;
            clubs[i]->maximum_attendance = 100000;
            world.database.get_table(table_ids::clubs)->add_record(clubs[i]);
            grounds[i] = i < 2 ? world.grounds[i] : new STADIUM;
            if (i == 2)
                world.database.get_table(table_ids::stadiums)->add_record(grounds[i]);
            grounds[i]->set_city(cities[i]);
            grounds[i]->capacity = 100000;
        }
        neutral_ground = new STADIUM;
        neutral_ground->set_city(cities[3]);
        neutral_ground->capacity = 100000;
        world.database.get_table(table_ids::stadiums)->add_record(neutral_ground);

        const int owners[4] = {0, 0, 1, 2};
        for (int i = 0; i < 4; ++i) {
            TEAM *team = world.teams[i];
            team->set_owner(clubs[owners[i]]);
            clubs[owners[i]]->get_teams().add(team);
            team->set_reputation(4000);
            team->set_division(league());
        }
        world.teams[1]->set_kind(1);
        world.teams[0]->set_stadium(grounds[0]);
        world.teams[2]->set_stadium(grounds[1]);
        world.teams[3]->set_stadium(grounds[2]);
        league()->set_nation(nations[0]);
        league()->set_reputation_level(10);
    }

    TEST_COMP *league() { return world.comps[0]; }

    // A competition kept in the world's table, so the sides may point at it to the end.
    TEST_COMP *add_comp(int32_t id, uint8_t type = comp_types::top_league)
    {
        auto *comp = new TEST_COMP(id, type);
        world.database.get_table(table_ids::competitions)->add_record(comp);
        return comp;
    }

    FIXTURE match(int home, int away, uint8_t kind = 2)
    {
        FIXTURE f;
        f.competition = league();
        f.home_team = world.teams[home];
        f.away_team = world.teams[away];
        f.fixture_kind = kind;
        return f;
    }

    // The crowd, with the checks every estimate must meet: the total never negative and,
    // from 49 supporters on, the parts' sum less a draw of 0 to 49.
    static CROWD_ESTIMATE crowd_of(const FIXTURE &f)
    {
        CROWD_ESTIMATE crowd;
        const int32_t total = f.compute_attendance(&crowd);
        EXPECT_EQ(total, crowd.total);
        EXPECT_GE(crowd.total, 0);
        const int64_t sum = int64_t(crowd.home) + crowd.away;
        if (sum >= 49) {
            EXPECT_LE(crowd.total, sum);
            EXPECT_GE(crowd.total, sum - 49);
        }
        return crowd;
    }

    FIXTURE_WORLD world;
    NATION *nations[2] = {};
    CITY *cities[4] = {};
    CLUB *clubs[3] = {};
    STADIUM *grounds[3] = {};
    STADIUM *neutral_ground = nullptr;
};

TEST_F(FixtureCrowd, TravelThinsWithDistanceAndTheNationsSpread)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct
    {
        int8_t distance_byte;
        int away;
        int city;
        int32_t level;
        uint8_t kind;
        double x;
        double factor;
    } cases[] = {
        {0, 2, 2, 10, 2, 0, 0.05},        // 7.5 apart, one nation: its floor
        {1, 3, 2, 10, 2, 0, 0.03},        // 7.5 apart, two nations
        {0, 2, 1, 14, 2, 0, 1.0},         // 15 apart: (1 - 2) squared
        {1, 2, 1, 10, 2, 0, 1.0},         // byte 1 leaves it undivided
        {2, 2, 1, 10, 2, 0, 1.0 / 9},     // byte 2 divides by 9
        {-1, 2, 1, 10, 2, 0, 1.0},        // a byte below 0 counts as 0
        {2, 2, 3, 10, 2, 0, 1.0},         // no distance, nothing divided
        {0, 2, 2, 16, 2, 0, 0.4},         // above level 14 the floor 1 - (20 - x) * 0.15
        {0, 2, 2, 10, 9, 0, 0.2},         // kind 9 keeps a fifth
        {0, 2, -1, 10, 2, 0, 0.65},       // no team city
        {0, 2, 2, 10, 2, nan, 0.65},      // a position that is no number
        {0, 2, 2, 10, 2, INFINITY, 0.65}, // nor an endless one
    };
    for (const auto &c : cases) {
        nations[0]->set_distance_byte(c.distance_byte);
        cities[2]->location_x = float(c.x);
        FIXTURE f = match(0, c.away, c.kind);
        const double factor = f.get_travel_factor(cities[0], c.city < 0 ? nullptr : cities[c.city], c.level);
        EXPECT_TRUE(std::isfinite(factor));
        EXPECT_NEAR(factor, c.factor, 1e-9)
            << int(c.distance_byte) << " " << c.city << " " << c.level << " " << int(c.kind) << " " << c.x;
    }
    FIXTURE f = match(0, 2);
    EXPECT_DOUBLE_EQ(f.get_travel_factor(nullptr, cities[0], 10), 0.65);
}

TEST_F(FixtureCrowd, SupportGrowsForBigVisitorsAndLaterStages)
{
    TEST_COMP *continental = add_comp(900, comp_types::national_cup);
    TEST_COMP *cup = add_comp(901, comp_types::national_cup);
    cup->set_nation(nations[0]);
    TEST_COMP *division = add_comp(902);
    division->set_reputation_level(1);
    for (TEAM *team : world.teams)
        team->set_division(division);
    const struct
    {
        ACTUAL_COMP *comp;
        int16_t comp_reputation;
        int16_t home_reputation;
        int16_t away_reputation;
        uint8_t kind;
        uint8_t round;
        int8_t stages;
        double home;
        double away;
    } cases[] = {
        // Big visitors: the home side's factor is at least 8, the away side's al - 9.
        {league(), 10, 1000, 8000, 2, 0, 0, 12 * 16 / 2 * 1.25, 10},
        {league(), 5, 1000, 8000, 2, 0, 0, 8 * 16 / 2 * 1.25, 7},
        // ... and at level 10 or less the visitors' factor grows by 1.
        {league(), 10, 1000, 4000, 2, 0, 0, 12 * 8 / 2.0, 11 * 2 / 8.0},
        // Sides of one level draw by the competition alone.
        {league(), 10, 5000, 5000, 2, 0, 0, 10, 10},
        // A domestic league has no stages to climb; a cup of the nation has.
        {league(), 3, 5000, 5000, 2, 9, 1, 3, 3},
        {cup, 3, 5000, 5000, 2, 3, 1, 5, 5},
        // The stage adjustment is held to -6 .. 5; kinds 5, 7 and 9 add 2 first.
        {continental, 3, 5000, 5000, 2, 20, 2, 8, 8},
        {continental, 3, 5000, 5000, 2, 0, 20, 0.2, 0.2},
        {continental, 3, 5000, 5000, 9, 20, 2, 10, 10},
        {continental, 3, 5000, 5000, 7, 20, 2, 10, 10},
        {continental, 3, 5000, 5000, 5, 20, 2, 10, 10},
        {continental, 3, 5000, 5000, 4, 20, 2, 8, 8},
    };
    for (const auto &c : cases) {
        c.comp->set_reputation_level(c.comp_reputation);
        c.comp->set_stage_count(c.stages);
        world.teams[0]->set_reputation(c.home_reputation);
        world.teams[2]->set_reputation(c.away_reputation);
        FIXTURE f = match(0, 2, c.kind);
        f.competition = c.comp;
        f.round_number = c.round;
        double home = 0;
        double away = 0;
        f.get_support_factors(world.teams[0], world.teams[2], home, away);
        EXPECT_NEAR(home, c.home, 1e-9) << c.comp->get_unique_id() << " " << c.home_reputation << " "
                                        << c.away_reputation << " " << int(c.kind);
        EXPECT_NEAR(away, c.away, 1e-9) << c.comp->get_unique_id() << " " << c.home_reputation << " "
                                        << c.away_reputation << " " << int(c.kind);
    }

    // A side that is not a senior side leaves both factors at 1.
    double home = 0;
    double away = 0;
    FIXTURE f = match(1, 2);
    f.get_support_factors(world.teams[1], world.teams[2], home, away);
    EXPECT_EQ(home, 1.0);
    EXPECT_EQ(away, 1.0);

    // Without a division a side draws a twentieth (big visitors: a half, a fifth).
    world.teams[0]->set_division(nullptr);
    world.teams[2]->set_division(nullptr);
    league()->set_reputation_level(10);
    world.teams[0]->set_reputation(5000);
    world.teams[2]->set_reputation(5000);
    f = match(0, 2);
    f.get_support_factors(world.teams[0], world.teams[2], home, away);
    EXPECT_NEAR(home, 0.5, 1e-9);
    EXPECT_NEAR(away, 0.5, 1e-9);
    world.teams[0]->set_reputation(1000);
    world.teams[2]->set_reputation(8000);
    f.get_support_factors(world.teams[0], world.teams[2], home, away);
    EXPECT_NEAR(home, 12 * 16 / 2 * 1.25 * 0.5, 1e-9);
    EXPECT_NEAR(away, 10 * 0.2, 1e-9);
}

TEST_F(FixtureCrowd, FloorsHoldBySideKindAndStage)
{
    // A division of great standing leaves each factor all but nothing, so the floor shows.
    TEST_COMP *continental = add_comp(900, comp_types::national_cup);
    continental->set_stage_count(4);
    TEST_COMP *division = add_comp(902);
    division->set_reputation_level(30000);
    world.teams[0]->set_division(division);
    world.teams[2]->set_division(division);
    const struct
    {
        uint8_t kind;
        int l;
        int16_t reputation;
        double home;
        double away;
    } cases[] = {
        {7, 0, 5000, 3.5, 3.5},   {7, 0, 6000, 2.75, 2.75},  {7, 1, 5000, 3.0, 3.0},
        {7, 1, 6000, 2.25, 2.25}, {7, 2, 4000, 1.75, 1.75},  {7, 2, 5000, 1.25, 1.25},
        {7, 2, 6000, 1.05, 1.05}, {5, 0, 4000, 3.5, 3.5},    {5, 0, 5000, 2.75, 2.75},
        {5, 1, 6000, 2.5, 2.5},   {5, -3, 6000, 1.25, 1.25}, {4, 0, 4000, 3.5, 3.5},
        {4, 0, 5000, 2.75, 2.75}, {4, 1, 4000, 3.25, 2.5},   {4, 1, 5000, 2.5, 2.5},
        {4, 2, 5000, 0.1, 0.1},   {9, 0, 5000, 1.25, 1.25},  {9, 3, 5000, 1.25, 1.25},
        {8, 1, 5000, 0.8, 0.8},   {2, 0, 5000, 0.1, 0.1},
    };
    for (const auto &c : cases) {
        world.teams[0]->set_reputation(c.reputation);
        world.teams[2]->set_reputation(c.reputation);
        FIXTURE f = match(0, 2, c.kind);
        f.competition = continental;
        f.round_number = uint8_t(4 + c.l);
        double home = 0;
        double away = 0;
        f.get_support_factors(world.teams[0], world.teams[2], home, away);
        EXPECT_DOUBLE_EQ(home, c.home) << int(c.kind) << " " << c.l << " " << c.reputation;
        EXPECT_DOUBLE_EQ(away, c.away) << int(c.kind) << " " << c.l << " " << c.reputation;
    }
}

TEST_F(FixtureCrowd, AFixtureWithoutBothSidesKeepsItsFigures)
{
    FIXTURE f;
    f.home_team = world.teams[0];
    EXPECT_EQ(f.estimate_attendance(), 30000);
    EXPECT_EQ(f.attendance, 7500);
    EXPECT_EQ(f.home_attendance, 6250);
    EXPECT_EQ(f.away_attendance, 1250);
    CROWD_ESTIMATE crowd{1, 2, 3};
    f.home_team = nullptr;
    f.away_team = world.teams[2];
    EXPECT_EQ(f.compute_attendance(&crowd), 30000);
    EXPECT_EQ(crowd.total, 1);
    EXPECT_EQ(crowd.home, 2);
    EXPECT_EQ(crowd.away, 3);
    EXPECT_EQ(f.compute_attendance(nullptr), 30000);

    // With both sides the estimate fills the fixture's own figures.
    FIXTURE both = match(0, 2);
    const int32_t total = both.estimate_attendance();
    EXPECT_EQ(both.attendance, total);
    EXPECT_EQ(both.home_attendance, 17000);
    EXPECT_EQ(both.away_attendance, 2500);
}

// The home side of a level-8 league meeting: 17000 at home (85% of 20000), 2500 away (a
// quarter of average and minimum, half of it travelling), before form and table.
TEST_F(FixtureCrowd, FormAndTableMoveTheHomeCrowd)
{
    COMP_STATS *stats = league()->setup_comp_stats();
    ASSERT_NE(stats, nullptr);
    TEAM_COMP_STATS *entry = stats->get_team_stats(world.teams[0], true);
    ASSERT_NE(entry, nullptr);
    const struct
    {
        int16_t l;
        int32_t won;
        int32_t unbeaten;
        int32_t lost;
        int32_t winless;
        uint8_t p0, p1, p2, p3, p4;
        int32_t home;
    } cases[] = {
        {10, 0, 0, 0, 0, 255, 255, 255, 255, 0, 17000},
        {10, 5, 5, 0, 0, 255, 255, 255, 255, 0, 17500}, // 50 x L below 12
        {12, 5, 5, 0, 0, 255, 255, 255, 255, 0, 18200}, // 100 x L at 12
        {12, 3, 3, 0, 0, 255, 255, 255, 255, 0, 17600}, // a short run, 50 x L
        {12, 8, 8, 0, 0, 255, 255, 255, 255, 0, 18800}, // 150 x L
        {10, 0, 3, 0, 0, 255, 255, 255, 255, 0, 17250}, // unbeaten, 25 x L
        {12, 0, 9, 0, 0, 255, 255, 255, 255, 0, 17900}, // unbeaten above 8, 75 x L
        {12, 0, 6, 0, 0, 255, 255, 255, 255, 0, 17600}, // unbeaten 4 to 8, 50 x L
        {10, 0, 0, 7, 7, 255, 255, 255, 255, 0, 16000}, // lost 7, -100 x L
        {10, 0, 0, 5, 5, 255, 255, 255, 255, 0, 16250}, // lost 5, -75 x L
        {10, 0, 0, 3, 3, 255, 255, 255, 255, 0, 16500}, // lost 3, -50 x L
        {10, 0, 0, 0, 6, 255, 255, 255, 255, 0, 16500}, // winless above 5, -50 x L
        {10, 0, 0, 0, 4, 255, 255, 255, 255, 0, 16750}, // winless 3 to 5, -25 x L
        {10, 0, 0, 0, 0, 5, 1, 3, 2, 5, 17750},         // p3 < 4 and p1 = 1: 25 x (p0 - p3) x L
        {10, 0, 0, 0, 0, 5, 0, 3, 2, 5, 17450},         // else 15 x m x L
        {10, 0, 0, 0, 0, 5, 1, 3, 2, 4, 17000},         // p4 of 4 gives nothing
        {10, 0, 0, 0, 0, 5, 3, 3, 2, 5, 17000},         // nor a settled place
        {10, 0, 0, 0, 0, 1, 1, 3, 1, 5, 18000},         // m = 4 at second place
        {10, 0, 0, 0, 0, 2, 1, 3, 3, 5, 17500},         // m = 2 at fourth or third
        {10, 0, 0, 0, 0, 3, 0, 3, 9, 5, 16850},         // a fall: m = (p0 - p3) / 4
    };
    for (const auto &c : cases) {
        league()->set_reputation_level(c.l);
        entry->winning_run.length = c.won;
        entry->unbeaten_run.length = c.unbeaten;
        entry->losing_run.length = c.lost;
        entry->winless_run.length = c.winless;
        const uint8_t positions[4] = {c.p0, c.p1, c.p2, c.p3};
        for (int k = 0; k < 4; ++k)
            entry->positions[k] = positions[k];
        entry->games = static_cast<int8_t>(c.p4);
        const CROWD_ESTIMATE crowd = crowd_of(match(0, 2));
        EXPECT_EQ(crowd.home, c.home) << c.l << " " << c.won << " " << c.unbeaten << " " << c.lost << " "
                                      << c.winless << " " << int(c.p0) << " " << int(c.p3);
        EXPECT_EQ(crowd.away, 2500);
    }

    // A switched-off league moves nothing.
    entry->winning_run.length = 5;
    league()->set_reputation_level(10);
    league()->set_start_day(ACTUAL_COMP::switched_off);
    EXPECT_EQ(crowd_of(match(0, 2)).home, 17000);
}

TEST_F(FixtureCrowd, ClubLimitsRivalsNeighboursAndTheDivisionFloor)
{
    // The club's maximum binds only at its own city's ground.
    clubs[0]->maximum_attendance = 10000;
    FIXTURE f = match(0, 2);
    EXPECT_EQ(crowd_of(f).home, 10000);
    f.venue = neutral_ground;
    EXPECT_EQ(crowd_of(f).home, 17000);
    clubs[0]->maximum_attendance = 100000;

    // The minimum raises a competitive match only.
    clubs[0]->minimum_attendance = 19000;
    EXPECT_EQ(crowd_of(match(0, 2)).home, 19000);
    f = match(0, 2);
    f.competition = nullptr;
    EXPECT_EQ(crowd_of(f).home, 1700);
    clubs[0]->minimum_attendance = 0;

    // A rivalry brings half as many again of those who travel, up to all of them.
    RELATIONSHIP rival;
    rival.kind = 5;
    rival.level = 3;
    rival.target_type = relationship_targets::club;
    rival.set_target(clubs[1]);
    ASSERT_TRUE(clubs[0]->add_link(rival));
    nations[0]->set_distance_byte(2);
    CROWD_ESTIMATE crowd = crowd_of(match(0, 2));
    EXPECT_EQ(crowd.home, 17000);
    // A ninth is raised to the least share of 0.15 first.
    EXPECT_EQ(crowd.away, int32_t(5000 * (0.15 * 1.5) * 0.5));
    nations[0]->set_distance_byte(0);

    // Comparable clubs: x 1.3 apart, x 1.35 in one city; neighbours otherwise x 1.2.
    for (TEAM *team : world.teams)
        team->set_reputation(5000);
    crowd = crowd_of(match(0, 2));
    EXPECT_EQ(crowd.home, int32_t(17000 * 1.3));
    EXPECT_EQ(crowd.away, int32_t(2500 * 1.3));
    world.teams[2]->set_stadium(grounds[0]);
    crowd = crowd_of(match(0, 2));
    EXPECT_EQ(crowd.home, int32_t(17000 * 1.35));
    EXPECT_EQ(crowd.away, int32_t(2500 * 1.35));
    world.teams[2]->set_reputation(7000);
    world.teams[0]->set_reputation(7000);
    world.teams[2]->set_division(nullptr);
    world.teams[0]->set_division(nullptr);
    crowd = crowd_of(match(0, 2));
    EXPECT_EQ(crowd.home, int32_t(17000 * 0.5 * 1.2));

    // The division floor: L 10 asks 4500 of its smallest ground.
    world.teams[0]->set_reputation(4000);
    world.teams[2]->set_reputation(4000);
    world.teams[0]->set_division(league());
    world.teams[2]->set_division(league());
    world.teams[2]->set_stadium(grounds[1]);
    clubs[0]->average_attendance = 2000;
    EXPECT_EQ(crowd_of(match(0, 2)).home, 4500);
    const struct
    {
        int16_t l;
        int32_t average;
        int32_t home;
    } floors[] = {
        {13, 2000, 8000},
        {6, 2000, 2000},
        {4, 2000, 1700},
        {1, 200, 250},
        {2, 40000, 3000 + (34000 - 3000) / 5},
    };
    for (const auto &c : floors) {
        league()->set_reputation_level(c.l);
        clubs[0]->average_attendance = c.average;
        EXPECT_EQ(crowd_of(match(0, 2)).home, c.home) << c.l << " " << c.average;
    }
}

TEST_F(FixtureCrowd, AReserveMatchDrawsFewAndNoFloors)
{
    const CROWD_ESTIMATE crowd = crowd_of(match(1, 2));
    // 17000 x 0.0125 = 212, raised to 2% of the club's average; no one comes from away.
    EXPECT_EQ(crowd.home, 400);
    EXPECT_EQ(crowd.away, 0);

    // Against a visiting reserve side both parts count, at a twentieth and a fortieth.
    world.teams[3]->set_kind(1);
    FIXTURE f = match(0, 3);
    f.full_average = 1;
    const CROWD_ESTIMATE reserves = crowd_of(f);
    EXPECT_EQ(reserves.home, 1000);
    EXPECT_EQ(reserves.away, 500);
}

TEST_F(FixtureCrowd, TheGroundHoldsTheCrowd)
{
    // At its own ground a side leaves the visitors 15%, at least 5%.
    grounds[0]->capacity = 10000;
    FIXTURE f = match(0, 2);
    f.venue = grounds[0];
    CROWD_ESTIMATE crowd = crowd_of(f);
    EXPECT_EQ(crowd.home, 8500);
    EXPECT_EQ(crowd.away, 1500);
    // A neutral ground splits in halves.
    f.venue = neutral_ground;
    neutral_ground->capacity = 20000;
    crowd = crowd_of(f);
    EXPECT_EQ(crowd.home, 10000);
    EXPECT_EQ(crowd.away, 2500);

    // Without a ground the parts stop at 40000 and 25000, whatever the clubs draw.
    clubs[0]->average_attendance = 2000000000;
    clubs[1]->average_attendance = 2000000000;
    clubs[1]->minimum_attendance = 2000000000;
    for (const uint8_t full : {0, 1}) {
        f = match(0, 2);
        f.full_average = full;
        crowd = crowd_of(f);
        EXPECT_EQ(crowd.home, 40000) << int(full);
        EXPECT_EQ(crowd.away, 25000) << int(full);
    }
    // Comparable clubs multiply the largest figure without wrapping round.
    for (TEAM *team : world.teams)
        team->set_reputation(5000);
    f = match(0, 2);
    crowd = crowd_of(f);
    EXPECT_EQ(crowd.home, 40000);

    // A ground of no seats still answers a crowd of a few.
    clubs[0]->average_attendance = 0;
    clubs[1]->average_attendance = 0;
    clubs[1]->minimum_attendance = 0;
    grounds[0]->capacity = 0;
    f = match(0, 2);
    f.venue = grounds[0];
    f.competition = nullptr;
    crowd = crowd_of(f);
    EXPECT_GE(crowd.home, 1);
    EXPECT_LE(crowd.home, 50);
}

TEST_F(FixtureCrowd, AGlamourFriendlyFillsTheGround)
{
    // A small club meets a famous one from another division: its ground of 20000 fills,
    // nine in ten of them its own.
    TEST_COMP *other_division = add_comp(903);
    world.teams[0]->set_reputation(1000);
    world.teams[2]->set_reputation(8000);
    world.teams[2]->set_division(other_division);
    clubs[0]->average_attendance = 3000;
    clubs[1]->average_attendance = 100;
    clubs[1]->minimum_attendance = 100;
    grounds[0]->capacity = 20000;
    FIXTURE f = match(0, 2);
    f.competition = nullptr;
    f.venue = grounds[0];
    for (int i = 0; i < 20; ++i) {
        const CROWD_ESTIMATE crowd = crowd_of(f);
        EXPECT_GE(crowd.home, 17910);
        EXPECT_LE(crowd.home, 18000);
        EXPECT_GE(crowd.away, 1990);
        EXPECT_LE(crowd.away, 2000);
        // The split truncates: 17910 + 1990 of 19901.
        EXPECT_GE(crowd.total, 19900 - 49);
    }
    // Without a ground a small crowd is drawn up to about 5000.
    clubs[0]->average_attendance = 200;
    f.venue = nullptr;
    const CROWD_ESTIMATE crowd = crowd_of(f);
    EXPECT_GE(crowd.home + crowd.away, 4999);
    EXPECT_LE(crowd.home + crowd.away, 5499);
}

TEST_F(FixtureCrowd, ADamagedWorldGivesFiniteCrowds)
{
    // A division of no standing, a nation byte of -1 and a place that is no number.
    TEST_COMP *division = add_comp(902);
    division->set_reputation_level(0);
    world.teams[0]->set_division(division);
    world.teams[2]->set_division(division);
    nations[0]->set_distance_byte(-1);
    cities[1]->location_x = std::numeric_limits<float>::quiet_NaN();
    double home = 0;
    double away = 0;
    FIXTURE f = match(0, 2);
    f.get_support_factors(world.teams[0], world.teams[2], home, away);
    EXPECT_DOUBLE_EQ(home, 10.0);
    EXPECT_DOUBLE_EQ(away, 10.0);
    EXPECT_DOUBLE_EQ(f.get_travel_factor(cities[0], cities[1], 10), 0.65);
    EXPECT_DOUBLE_EQ(f.get_travel_factor(cities[0], cities[2], 10), 0.05);
    f.venue = grounds[0];
    const CROWD_ESTIMATE crowd = crowd_of(f);
    EXPECT_LE(crowd.home, grounds[0]->capacity);

    // A club whose figures from the file are as large as they come.
    clubs[0]->average_attendance = 2000000000;
    clubs[0]->maximum_attendance = 2000000000;
    clubs[0]->minimum_attendance = 2000000000;
    grounds[0]->capacity = 2000000000;
    league()->set_reputation_level(32767);
    division->set_reputation_level(1);
    crowd_of(f);
    // Comparable clubs multiply it, and the league's floor is asked of it.
    for (TEAM *team : world.teams)
        team->set_reputation(5000);
    crowd_of(f);
    world.teams[0]->set_division(league());
    world.teams[2]->set_division(league());
    crowd_of(f);
    f.venue = nullptr;
    EXPECT_EQ(crowd_of(f).home, 40000);
}

} // namespace
