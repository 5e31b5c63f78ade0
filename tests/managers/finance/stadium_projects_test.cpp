// Building work on the grounds: how long a project takes and what it closes, where the
// club plays meanwhile, what completing it changes, and how other grounds rate as a
// temporary home.
#include "finance_world.h"

#include <gtest/gtest.h>

using namespace finance_test;

namespace {

// Each test builds its own small world of clubs, towns and grounds through the helpers here, has
// world.finances start, complete or rate something, then checks the grounds, the project list and
// the news the recorder caught. Grounds not tied to a town are no use as a temporary home, so a
// test gets a move only when it sets the towns itself.
class StadiumProjects : public ::testing::Test
{
protected:
    // The position matters only to tests that compare distances. Towns at the same coordinates are
    // still separate towns, and the nation counts as well as the position.
    CITY *add_city(NATION *nation, float x, float y)
    {
        auto *city = new CITY;
        city->set_nation(nation);
        city->location_x = x;
        city->location_y = y;
        world.add(table_ids::cities, city, world.next_id++);
        return city;
    }

    // Half the places become seats, so 20,000 gives 10,000 seats. A null city makes a ground in no
    // town, and a null owner one that belongs to nobody.
    STADIUM *add_ground(CITY *city, int32_t capacity, CLUB *owner)
    {
        auto *ground = new STADIUM;
        ground->set_city(city);
        ground->capacity = capacity;
        ground->second_capacity = capacity / 2;
        ground->set_owner(owner);
        world.add(table_ids::stadiums, ground, world.next_id++);
        return ground;
    }

    // A club whose ground has the capacity and seats.
    CLUB *club_with_ground(int16_t reputation, int32_t capacity, int32_t seats)
    {
        CLUB *club = world.add_club(reputation, 0, capacity);
        club->get_stadium()->second_capacity = seats;
        return club;
    }

    // A count other than 1 is recorded as a failure but does not stop the test, and the result is
    // then null. Callers therefore assert on the pointer before they read through it.
    STADIUM_EXPANSION *only_project()
    {
        EXPECT_EQ(world.finances.get_stadium_expansions().get_count(), 1);
        return world.finances.get_stadium_expansions().get_count() == 1 ? world.finances.get_stadium_expansions().get(0)
                                                                         : nullptr;
    }

    // The test framework makes a new fixture for each test, so nothing carries over between tests.
    // Within one test the clubs, grounds and projects pile up unless they are cleared.
    FINANCE_WORLD world;
    // Items collect here in the order sent. Tests that run several cases empty the list before
    // each one, so that a size of 1 speaks for that case alone.
    CLUB_NEWS_RECORDER news;
};

TEST_F(StadiumProjects, TheSizeOfTheWorkSetsItsLengthAndWhetherPlacesClose)
{
    // 10,000 places, 5,000 of them seats; no ground can take the club in.
    const struct
    {
        int32_t seats;
        int32_t standing;
        bool covered;
        int32_t shortest;
        int32_t longest;
        bool closes;
        // The kind of work the news item must name. It is chosen apart from the length: 6,000,
        // 2,000 and 1,000 seats take different times but are all reported as more seats.
        uint8_t work;
    } cases[] = {
        {6000, 0, false, 175, 324, true, ground_works::more_seats},
        {0, 3000, false, 150, 209, true, ground_works::more_standing},
        {2000, 0, false, 100, 159, true, ground_works::more_seats},
        {1000, 0, false, 30, 74, false, ground_works::more_seats},
        {0, 0, true, 325, 474, true, ground_works::covered_stadium},
    };
    for (const auto &c : cases) {
        // Both start beyond the other end of every range in the table, so the first draw replaces
        // both: any length from 30 to 474 days is under 1000 and over 0.
        int32_t shortest = 1000;
        int32_t longest = 0;
        for (uint32_t seed = 1; seed <= 60; ++seed) {
            // The seeds are fixed, so a run gives the same 60 lengths every time. The seed has to
            // be set before the project starts, because the length and the share of places closed
            // are drawn there.
            world.finances.get_random().set_seed(RANDOM_SEED(3, seed));
            // Without this the project of the previous seed would still be listed, and
            // only_project would find two and return null.
            world.finances.clear();
            news.sent_items.clear();
            CLUB *club = club_with_ground(6000, 10000, 5000);
            STADIUM *ground = club->get_stadium();
            world.finances.start_stadium_expansion(club, c.seats, c.standing, false, c.covered, false);
            const STADIUM_EXPANSION *project = only_project();
            ASSERT_NE(project, nullptr);
            const int32_t days = project->completion_date.get_days_since(world.today());
            shortest = std::min(shortest, days);
            longest = std::max(longest, days);
            // The project may be large enough to move a club, but with nowhere to go it stays and
            // plays among the closed places.
            EXPECT_EQ(club->get_stadium(), ground) << c.seats;
            if (c.closes) {
                // 5 to 19 per cent of each kind of place.
                EXPECT_GE(project->seats_closed, 250);
                EXPECT_LE(project->seats_closed, 950);
                // The standing places are 10,000 - 5,000 = 5,000, as many as the seats, so the
                // same limits of 250 and 950 apply.
                EXPECT_GE(project->standing_closed, 250);
                EXPECT_LE(project->standing_closed, 950);
            } else {
                EXPECT_EQ(project->seats_closed + project->standing_closed, 0);
            }
            EXPECT_EQ(ground->second_capacity, 5000 - project->seats_closed);
            // Capacity counts seats and standing together, so both closures come off it. With 400
            // seats and 300 standing places closed, the ground holds 4,600 seats in 9,300 places.
            EXPECT_EQ(ground->capacity, 10000 - project->seats_closed - project->standing_closed);
            ASSERT_EQ(news.sent_items.size(), 1u);
            const SENT_ITEM &sent = news.sent_items[0];
            EXPECT_EQ(sent.kind, STADIUM_EXPANSION_STARTED_NEWS::kind);
            EXPECT_EQ(sent.to, club);
            EXPECT_EQ(sent.work, c.work);
            // The figure is the number of places asked for, whichever kind they are. A roof adds
            // none, so its item carries 0.
            EXPECT_EQ(sent.figure, c.covered ? 0 : c.seats + c.standing);
            // Whole months of 30 days, rounded down: 175 days are told as 5 months and 324 days as
            // 10.
            EXPECT_EQ(sent.months, days / 30);
            EXPECT_EQ(sent.closed, c.closes ? 1 : 0);
            EXPECT_EQ(sent.temporary, nullptr);
        }
        EXPECT_GE(shortest, c.shortest) << c.seats << " " << c.standing;
        EXPECT_LE(longest, c.longest) << c.seats << " " << c.standing;
        // The draws reach across the range.
        EXPECT_LT(shortest, c.shortest + 20) << c.seats << " " << c.standing;
        // Staying inside the limits would also be true of a constant length, so the extremes must
        // come near both ends. For 6,000 seats some draw has to be under 195 days and another over
        // 304.
        EXPECT_GT(longest, c.longest - 20) << c.seats << " " << c.standing;
    }
}

TEST_F(StadiumProjects, NothingStartsWithoutAGroundOrWithoutWork)
{
    CLUB *homeless = world.add_club(6000, 0);
    // Taking the ground away leaves a club that is otherwise able to build, so the missing ground
    // is the one reason for refusal here. The two later calls fail for want of any work and for
    // want of a club.
    homeless->set_first_team_stadium(nullptr);
    world.finances.start_stadium_expansion(homeless, 5000, 0, false, false, false);
    CLUB *club = world.add_club(6000, 0, 10000);
    world.finances.start_stadium_expansion(club, 0, 0, false, false, false);
    world.finances.start_stadium_expansion(nullptr, 5000, 0, false, false, false);
    EXPECT_EQ(world.finances.get_stadium_expansions().get_count(), 0);
    EXPECT_TRUE(news.sent_items.empty());
    EXPECT_EQ(club->get_stadium()->capacity, 10000);
}

TEST_F(StadiumProjects, ABigProjectMovesTheClubToAGroundInTownUntilItIsDone)
{
    CITY *city = add_city(world.nation, 0, 0);
    CLUB *club = club_with_ground(6000, 10000, 5000);
    STADIUM *home = club->get_stadium();
    home->set_city(city);
    STADIUM *shared = add_ground(city, 20000, nullptr);

    // The shared ground has no owner, lies in the same town and holds 20,000, so it is fit to take
    // the club in. The move happens inside this call, not on a later day.
    world.finances.start_stadium_expansion(club, 6000, 0, false, false, false);
    const STADIUM_EXPANSION *project = only_project();
    ASSERT_NE(project, nullptr);
    EXPECT_EQ(project->temporary_ground, 1);
    // The project keeps its own pointer to the ground being built on. The club's now leads to the
    // shared one, so this is the way back when the work is done.
    EXPECT_EQ(project->stadium, home);
    EXPECT_EQ(club->get_stadium(), shared);
    // Nothing closes at a ground nobody plays at.
    EXPECT_EQ(home->capacity, 10000);
    ASSERT_EQ(news.sent_items.size(), 1u);
    EXPECT_EQ(news.sent_items[0].temporary, shared);
    EXPECT_EQ(news.sent_items[0].stadium, home);
    EXPECT_EQ(news.sent_items[0].closed, 0);

    world.finances.complete_stadium_expansion(*project);
    EXPECT_EQ(club->get_stadium(), home);
    // No places were closed, so the whole 6,000 is gained: 10,000 + 6,000 places, of which 5,000 +
    // 6,000 are seats.
    EXPECT_EQ(home->capacity, 16000);
    EXPECT_EQ(home->second_capacity, 11000);
}

TEST_F(StadiumProjects, ARoofKeepsTheClubAtHomeEvenWithAGroundToShare)
{
    CITY *city = add_city(world.nation, 0, 0);
    CLUB *club = club_with_ground(6000, 10000, 5000);
    STADIUM *home = club->get_stadium();
    home->set_city(city);
    STADIUM *shared = add_ground(city, 20000, nullptr);

    // The fifth argument asks for a roof. With no seats or standing places requested, it is the
    // only work in the project.
    world.finances.start_stadium_expansion(club, 0, 0, false, true, false);
    const STADIUM_EXPANSION *project = only_project();
    ASSERT_NE(project, nullptr);
    // The flag is set and the news names the shared ground although the club never leaves. The
    // flag alone therefore does not tell where the club plays; its own stadium pointer does.
    EXPECT_EQ(project->temporary_ground, 1);
    EXPECT_EQ(club->get_stadium(), home);
    EXPECT_EQ(home->capacity, 10000);
    ASSERT_EQ(news.sent_items.size(), 1u);
    EXPECT_EQ(news.sent_items[0].temporary, shared);
    EXPECT_EQ(news.sent_items[0].closed, 0);
    world.finances.complete_stadium_expansion(*project);
    EXPECT_EQ(club->get_stadium(), home);
    // Bit 0 of the flags marks a covered ground, and only that bit is tested here.
    EXPECT_EQ(home->flags & 1, 1);
}

TEST_F(StadiumProjects, CompletingAProjectChangesTheGroundByItsKind)
{
    // A ground of 20,000 places, 18,500 of them seats: 1,500 standing places.
    const struct
    {
        const char *name;
        int32_t seats;
        int32_t standing;
        bool conversion;
        bool heating;
        bool covered;
        // A conversion uses up standing places: 2,000 new seats take all 1,500, which leaves
        // 18,500 + 2,000 = 20,500 places, all seats. Neither kind falls below zero: taking out
        // 30,000 seats removes the 18,500 there are and leaves the 1,500 standing, and taking out
        // 4,000 standing places leaves 18,500.
        int32_t capacity;
        int32_t seats_after;
        uint8_t flags;
        // A value of -1 means that no news is expected. The column is wider than the work codes
        // and signed so that it can hold it.
        int32_t work;
    } cases[] = {
        {"conversion", 2000, 0, true, false, false, 20500, 20500, 0, ground_works::seats_for_standing},
        {"seats", 3000, 0, false, false, false, 23000, 21500, 0, ground_works::more_seats},
        {"seats taken out", -30000, 0, false, false, false, 1500, 0, 0, ground_works::more_seats},
        {"standing", 0, 2500, false, false, false, 22500, 18500, 0, ground_works::more_standing},
        {"standing taken out", 0, -4000, false, false, false, 18500, 18500, 0, ground_works::more_standing},
        {"heating", 0, 0, false, true, false, 20000, 18500, 2, ground_works::undersoil_heating},
        {"roof", 0, 0, false, false, true, 20000, 18500, 1, ground_works::covered_stadium},
        {"nothing", 0, 0, false, false, false, 20000, 18500, 0, -1},
    };
    for (const auto &c : cases) {
        news.sent_items.clear();
        CLUB *club = club_with_ground(6000, 20000, 18500);
        // The project is filled in by hand and never put in the list, so completion must work from
        // the project's own fields and not look it up.
        STADIUM_EXPANSION project;
        project.club = club;
        project.stadium = club->get_stadium();
        project.seats = c.seats;
        project.standing = c.standing;
        project.conversion = c.conversion;
        project.undersoil_heating = c.heating;
        project.covered_stadium = c.covered;
        world.finances.complete_stadium_expansion(project);
        EXPECT_EQ(project.stadium->capacity, c.capacity) << c.name;
        EXPECT_EQ(project.stadium->second_capacity, c.seats_after) << c.name;
        EXPECT_EQ(project.stadium->flags, c.flags) << c.name;
        if (c.work < 0) {
            EXPECT_TRUE(news.sent_items.empty()) << c.name;
            continue;
        }
        ASSERT_EQ(news.sent_items.size(), 1u) << c.name;
        EXPECT_EQ(news.sent_items[0].kind, STADIUM_EXPANSION_COMPLETED_NEWS::kind);
        EXPECT_EQ(news.sent_items[0].work, c.work) << c.name;
        // The news repeats the number asked for, not the number changed: -30,000 for the seats
        // taken out, although only 18,500 were there.
        EXPECT_EQ(news.sent_items[0].figure, c.heating || c.covered ? 0 : c.seats + c.standing) << c.name;
        EXPECT_EQ(news.sent_items[0].stadium, project.stadium) << c.name;
    }
}

TEST_F(StadiumProjects, ANewGroundRaisesTheClubsStandingAndSupport)
{
    // Reputation gains 750, but 32,500 + 750 would pass the 16-bit limit and stops at 32,767.
    // Support of 20,000 grows by a quarter, while 10,000 gains 5,000, more than its quarter. A
    // quarter more than 2,000,000,000 would overflow, so it is held at INT32_MAX.
    const struct { int16_t reputation; int32_t supporters; int16_t reputation_after; int32_t supporters_after; } cases[] = {
        {6000, 20000, 6750, 25000},
        {6000, 10000, 6750, 15000},
        {32500, 2000000000, 32767, INT32_MAX},
    };
    for (const auto &c : cases) {
        news.sent_items.clear();
        CLUB *club = world.add_club(c.reputation, 0);
        club->maximum_attendance = c.supporters;
        STADIUM *old_ground = club->get_stadium();
        // The new ground waits with its capacity negated. Completion turns -30,000 into 30,000 as
        // the club moves in.
        STADIUM *new_ground = add_ground(nullptr, -30000, club);
        STADIUM_EXPANSION move;
        move.club = club;
        move.stadium = old_ground;
        move.new_stadium = new_ground;
        world.finances.complete_stadium_expansion(move);
        EXPECT_EQ(club->get_stadium(), new_ground);
        EXPECT_EQ(new_ground->capacity, 30000);
        EXPECT_EQ(club->get_reputation(), c.reputation_after) << c.reputation;
        EXPECT_EQ(club->maximum_attendance, c.supporters_after) << c.supporters;
        ASSERT_EQ(news.sent_items.size(), 1u);
        EXPECT_EQ(news.sent_items[0].work, ground_works::new_stadium);
        EXPECT_EQ(news.sent_items[0].figure, 0);
        // The project holds both grounds, and for a move the news names the new one rather than
        // the one the club leaves.
        EXPECT_EQ(news.sent_items[0].stadium, new_ground);
    }
}

TEST_F(StadiumProjects, PlacesClosedForTheWorkAreNotGivenBack)
{
    CLUB *club = club_with_ground(6000, 10000, 5000);
    STADIUM *ground = club->get_stadium();
    world.finances.start_stadium_expansion(club, 3000, 0, false, false, false);
    const STADIUM_EXPANSION *project = only_project();
    ASSERT_NE(project, nullptr);
    // If no seats had closed, the sums below would hold whether or not places were given back, and
    // the test would prove nothing.
    ASSERT_GT(project->seats_closed, 0);
    world.finances.complete_stadium_expansion(*project);
    // With 400 seats closed the ground ends with 5,000 - 400 + 3,000 = 7,600. The project is read
    // after it was completed, so completing it must leave the object in place.
    EXPECT_EQ(ground->second_capacity, 5000 - project->seats_closed + 3000);
    EXPECT_EQ(ground->capacity, 10000 - project->seats_closed - project->standing_closed + 3000);
}

TEST_F(StadiumProjects, OtherGroundsRateByTownDistanceSizeAndOwner)
{
    NATION *abroad = world.add_nation(2, 1);
    CITY *home_city = add_city(world.nation, 0, 0);
    // 15 units and 25 units away (coordinates times 44.444), and a town in another nation.
    CITY *near_city = add_city(world.nation, 0.3375f, 0);
    CITY *far_city = add_city(world.nation, 0.5625f, 0);
    CITY *close_city = add_city(world.nation, 0.1125f, 0);
    // It has the same coordinates as the home town, so its score of 0 can only come from the other
    // nation, not from distance.
    CITY *foreign_city = add_city(abroad, 0, 0);
    CLUB *club = world.add_club(6000, 0);
    club->get_stadium()->set_city(home_city);
    // At 6,200 against 6,000 this owner counts as comparable, which cuts the score sharply. The
    // one at 3,000 does not, and its ground rates like one without an owner.
    CLUB *rival = world.add_club(6200, 0);
    CLUB *smaller = world.add_club(3000, 0);

    const struct
    {
        const char *name;
        CITY *city;
        int32_t capacity;
        CLUB *owner;
        // In town the counted size is multiplied by 2.5: 18,000 gives 45,000 and 32,500 gives
        // 81,250. It falls to three quarters at 5 units, a half at 15 and nothing at 25. A
        // comparable owner leaves 15 per cent in town (6,750) and a quarter at 15 units (2,250).
        int32_t score;
    } cases[] = {
        // Reputation 6000: 18,000 keeps its size; 30,000 counts 20,000 + 12,500.
        {"same town", home_city, 18000, nullptr, 45000},
        {"same town, comparable rival", home_city, 18000, rival, 6750},
        {"same town, other owner", home_city, 18000, smaller, 45000},
        {"bigger ground in town", home_city, 30000, nullptr, 81250},
        {"too small", home_city, 14000, nullptr, 0},
        {"15 away", near_city, 18000, nullptr, 9000},
        {"15 away, comparable rival", near_city, 18000, rival, 2250},
        {"5 away", close_city, 18000, nullptr, 13500},
        {"25 away", far_city, 18000, nullptr, 0},
        {"abroad", foreign_city, 18000, nullptr, 0},
        {"no town", nullptr, 18000, nullptr, 0},
    };
    for (const auto &c : cases) {
        STADIUM *ground = add_ground(c.city, c.capacity, c.owner);
        EXPECT_EQ(world.finances.rate_temporary_ground(ground, club), c.score) << c.name;
    }
}

TEST_F(StadiumProjects, TheBestRatedOtherGroundIsChosenFirstInTableOrder)
{
    CITY *city = add_city(world.nation, 0, 0);
    CLUB *club = world.add_club(6000, 0, 18000);
    club->get_stadium()->set_city(city);
    // The club's own ground is the only one in town and is large enough, but it is not offered as
    // its temporary home.
    EXPECT_EQ(world.finances.find_temporary_accomodation(club), nullptr);
    // This ground comes earlier in the table but rates 0 for its size, so it must be passed over.
    // The two of 18,000 rate the same, and the earlier of them wins.
    add_ground(city, 14000, nullptr);
    STADIUM *first = add_ground(city, 18000, nullptr);
    add_ground(city, 18000, nullptr);
    EXPECT_EQ(world.finances.find_temporary_accomodation(club), first);
    // A club whose ground is in no town looks nowhere.
    club->get_stadium()->set_city(nullptr);
    EXPECT_EQ(world.finances.find_temporary_accomodation(club), nullptr);
}

TEST_F(StadiumProjects, AClubsProjectIsFoundFirstInListOrder)
{
    CLUB *club = world.add_club(6000, 0);
    CLUB *other = world.add_club(6000, 0);
    EXPECT_EQ(world.finances.find_stadium_expansion(club), nullptr);
    // A null project is ignored and takes no place in the list.
    world.finances.add_stadium_expansion(nullptr);
    EXPECT_EQ(world.finances.get_stadium_expansions().get_count(), 0);
    STADIUM_EXPANSION *projects[3] = {new STADIUM_EXPANSION, new STADIUM_EXPANSION, new STADIUM_EXPANSION};
    projects[0]->club = other;
    projects[1]->club = club;
    projects[2]->club = club;
    for (STADIUM_EXPANSION *project : projects)
        world.finances.add_stadium_expansion(project);
    // The very pointer that was added comes back, so the list holds the objects themselves and not
    // copies. The club's second project stays hidden behind its first.
    EXPECT_EQ(world.finances.find_stadium_expansion(club), projects[1]);
    EXPECT_EQ(world.finances.find_stadium_expansion(other), projects[0]);
}

} // namespace
