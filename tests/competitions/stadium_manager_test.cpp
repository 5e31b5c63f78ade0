/*
 * Checks how STADIUM_MANAGER finds a venue for a fixture, scores neutral grounds, carries out
 * dated ground changes and saves its list of grounds. A test fills the world's tables first; those
 * that need the list then call build_choices(), and those with ground changes go on to
 * apply_changes_at_start() before any day is stepped. Results are read from the fixture's venue
 * and full_average, from the grounds' flags and from the teams' stadiums. The tests share no
 * records, since SetUp() builds a new world, puts today at day 99 of 2001 and empties the captured
 * reports.
 */
#include "../foundation/file_fixture.h"
#include "stadium_world.h"

#include "competitions/host_comp_choice.h"
#include "competitions/stadium_manager.h"
#include "foundation/file_stream.h"
#include "report_capture.h"

#include <gtest/gtest.h>

namespace {

// A competition that either names the venue or sends the choice on with another code.
class VENUE_COMP : public TEST_COMP
{
public:
    using TEST_COMP::TEST_COMP;
    // Returns false every time, so the manager goes on with the code left in the reference. The
    // code passed in is overwritten without being read: with left_code 3, a fixture asked for
    // under code 16 is placed as code 3 would place it.
    bool choose_venue(FIXTURE *fixture, uint8_t &code) override
    {
        code = left_code;
        return false;
    }
    uint8_t left_code = 16;
};

class StadiumManager : public FILE_FIXTURE
{
protected:
    void SetUp() override
    {
        FILE_FIXTURE::SetUp();
        world = std::make_unique<STADIUM_WORLD>();
        world->set_today(QV_SHORT_DATE(99, 2001));
        clear_captured_reports();
    }

    void TearDown() override
    {
        // The manager's entries point at grounds and nations held in the world's tables, so the
        // manager goes before the world. The base fixture comes down last, the reverse of SetUp().
        stadiums.reset();
        world.reset();
        FILE_FIXTURE::TearDown();
    }

    std::unique_ptr<STADIUM_WORLD> world;
    // Made together with the fixture object, before SetUp() builds the world, so constructing a
    // STADIUM_MANAGER must not need a database.
    std::unique_ptr<STADIUM_MANAGER> stadiums = std::make_unique<STADIUM_MANAGER>();
};

// The middle city lies 10 from both sides' cities and neutral has 50000 places, so it is the
// ground a search should settle on. The 1000-place ground in the same city shows that size decides
// between grounds equally far away.
TEST_F(StadiumManager, VenueCodesFollowTheCompetitionTheHomeSideAndTheNationalGround)
{
    NATION *nation = world->nations[0];
    CITY *north = world->add_city(nation, 0, 0);
    CITY *south = world->add_city(nation, 20, 0);
    CITY *middle = world->add_city(nation, 10, 0);
    STADIUM *home_ground = world->add_ground(north, 20000);
    STADIUM *away_ground = world->add_ground(south, 20000);
    STADIUM *neutral = world->add_ground(middle, 50000);
    STADIUM *small = world->add_ground(middle, 1000);
    TEAM *home = world->add_club_side(nation, home_ground);
    TEAM *away = world->add_club_side(nation, away_ground);
    TEAM *homeless = world->add_club_side(nation, nullptr);
    TEAM *national = world->add_national_side(nation, nullptr);
    stadiums->build_choices();
    VENUE_COMP comp(900);

    // The field left is the code the competition puts in place of 16: left at 16 the home ground
    // is used, changed to 3 the nation is searched, changed to 0 there is no venue. Code 1 gives a
    // club its own ground or none, while a national side without a ground gets a search. Codes 0
    // and 17 give nothing. The field searched is the full_average expected, 1 when the venue came
    // from a search and 0 otherwise.
    const struct {
        TEAM *home;
        uint8_t code;
        uint8_t left;
        STADIUM *venue;
        uint8_t searched;
    } cases[] = {
        {home, 16, 16, home_ground, 0}, {home, 16, 3, neutral, 1},   {home, 16, 0, nullptr, 0},
        {homeless, 1, 16, nullptr, 0},  {national, 1, 16, neutral, 1}, {home, 5, 16, neutral, 1},
        {home, 2, 16, neutral, 1},      {home, 0, 16, nullptr, 0},    {home, 17, 16, nullptr, 0},
    };
    for (const auto &c : cases) {
        auto fixture = STADIUM_WORLD::make_fixture(&comp, c.home, away, QV_SHORT_DATE(150, 2001));
        // The fixture starts with a venue no case expects. A case that expects null therefore
        // proves the old venue was cleared, and the others prove it was replaced.
        fixture->venue = small;
        comp.left_code = c.left;
        stadiums->choose_fixture_venue(fixture.get(), c.code);
        EXPECT_EQ(fixture->venue, c.venue) << int(c.code) << " " << int(c.left);
        EXPECT_EQ(fixture->full_average, c.searched) << int(c.code) << " " << int(c.left);
    }
    // A null fixture must be accepted and ignored; the test passes here simply by coming back from
    // the call.
    stadiums->choose_fixture_venue(nullptr, 1);
}

TEST_F(StadiumManager, NationalGroundFallsBackToTheNamedGroundOnlyForItsNation)
{
    STADIUM *filler = world->add_ground(world->add_city(world->nations[1], 0, 0), 5000);
    // Without a city the ground belongs to no nation, so no search of a nation can return it. When
    // it does come back as the venue, it was looked up by its id.
    STADIUM *named = world->add_ground(nullptr, 80000);
    named->set_unique_id(102984);
    // The stadium table is searched by id, which works only while ids rise with the table order.
    // The id set above replaces 100001, and 102984 still lies above the filler's 100000.
    ASSERT_LT(filler->get_unique_id(), named->get_unique_id());
    TEAM *club_side = world->add_club_side(world->nations[1], filler);
    TEAM *away = world->add_club_side(world->nations[1], nullptr);
    stadiums->build_choices();
    // One nation plays both parts by changing its id after the choices were built, so the id alone
    // makes the difference between the two rounds.
    for (const int32_t id : {765, 766}) {
        world->nations[1]->set_unique_id(id);
        auto fixture = STADIUM_WORLD::make_fixture(nullptr, club_side, away, QV_SHORT_DATE(150, 2001));
        stadiums->choose_fixture_venue(fixture.get(), 2);
        // Elsewhere the search in the nation finds only the home side's own ground.
        EXPECT_EQ(fixture->venue, id == 765 ? named : nullptr) << id;
    }
}

TEST_F(StadiumManager, HostPlacesSplitBetweenTwoHosts)
{
    // First index the nation, second the place by size: capacities run 50000, 49000, 48000, 47000,
    // 46000, so grounds[n][3] is the fourth largest in nation n.
    STADIUM *grounds[2][5];
    for (int n = 0; n < 2; ++n) {
        CITY *city = world->add_city(world->nations[n], 0, 0);
        for (int i = 0; i < 5; ++i)
            grounds[n][i] = world->add_ground(city, 50000 - 1000 * i);
    }
    stadiums->build_choices();
    TEST_COMP comp(901);
    comp.set_nation(world->nations[0]);
    auto fixture = STADIUM_WORLD::make_fixture(&comp, nullptr, nullptr, QV_SHORT_DATE(150, 2001));
    // Code 6 stands for the first place, so code 9 asks for place 3 counted from 0. With no host
    // choice set, the place is taken in the competition's own nation. The fixture has no teams, so
    // these codes must work without them.
    stadiums->choose_fixture_venue(fixture.get(), 9);
    EXPECT_EQ(fixture->venue, grounds[0][3]);

    HOST_COMP_CHOICE hosts;
    hosts.host = world->nations[1];
    comp.set_host_choice(hosts);
    stadiums->choose_fixture_venue(fixture.get(), 9);
    EXPECT_EQ(fixture->venue, grounds[1][3]);
    // With two hosts the places alternate: even ones go to host, odd ones to co_host, and half the
    // place, rounded down, is the rank within that nation. Code 9 is place 3, odd, so rank 1 of
    // nation 1; code 10 is place 4, so rank 2 of nation 0; code 15 is place 9, so rank 4 of nation
    // 1.
    hosts.host = world->nations[0];
    hosts.co_host = world->nations[1];
    comp.set_host_choice(hosts);
    for (const auto &[code, venue] : {std::pair<uint8_t, STADIUM *>{9, grounds[1][1]}, {10, grounds[0][2]},
                                      {6, grounds[0][0]}, {15, grounds[1][4]}}) {
        stadiums->choose_fixture_venue(fixture.get(), code);
        EXPECT_EQ(fixture->venue, venue) << int(code);
        EXPECT_EQ(fixture->full_average, 1);
    }
}

TEST_F(StadiumManager, NeutralGroundsScoreByDistanceAndCrowd)
{
    NATION *nation = world->nations[0];
    STADIUM *home_ground = world->add_ground(world->add_city(nation, 0, 0), 20000);
    STADIUM *away_ground = world->add_ground(world->add_city(nation, 20, 0), 20000);
    CITY *middle = world->add_city(nation, 10, 0);
    // 25 from each end: 10 along, sqrt(525) across.
    CITY *off = world->add_city(nation, 10, 22.9129f);
    // Both clubs draw 15000, so the capacities below are to be read against a joint crowd of
    // 30000.
    TEAM *home = world->add_club_side(nation, home_ground, 15000);
    TEAM *away = world->add_club_side(nation, away_ground, 15000);
    TEAM *abroad = world->add_club_side(world->nations[1], away_ground, 15000);
    TEAM *national = world->add_national_side(world->nations[1], away_ground);

    // The first rows change one thing at a time. Moving the ground from 10 to 25 away lowers
    // 200000 to 180000, and 45000 places, one and a half times the crowd, raise it to 400000.
    // Sides from different nations are scored against a fixed size which must be exceeded: 30000
    // places give 100000 and 30001 give 200000, and with a national side the step lies at 60000.
    // The last rows sit just under a share of the crowd: 26700 is 89 per cent, 8999 just under 30,
    // 14999 just under 50.
    const struct {
        TEAM *away;
        CITY *city;
        int32_t capacity;
        bool same;
        int32_t score;
    } cases[] = {
        {away, middle, 30000, true, 200000},     {away, off, 30000, true, 180000},
        {away, middle, 45000, true, 400000},     {abroad, middle, 30000, false, 100000},
        {abroad, middle, 30001, false, 200000},  {national, middle, 60000, false, 100000},
        {national, middle, 60001, false, 200000}, {away, middle, 26700, true, 180000},
        {away, middle, 8999, true, 20000},       {away, middle, 14999, true, 60000},
    };
    for (const auto &c : cases) {
        STADIUM *ground = world->add_ground(c.city, c.capacity);
        auto fixture = STADIUM_WORLD::make_fixture(nullptr, home, c.away, QV_SHORT_DATE(150, 2001));
        EXPECT_EQ(stadiums->score_venue(*fixture, ground, c.same), c.score) << c.capacity;
    }
    auto fixture = STADIUM_WORLD::make_fixture(nullptr, home, away, QV_SHORT_DATE(150, 2001));
    // A ground that belongs to either side is not neutral and scores 0, whatever its size or
    // distance.
    EXPECT_EQ(stadiums->score_venue(*fixture, home_ground, true), 0);
    EXPECT_EQ(stadiums->score_venue(*fixture, away_ground, true), 0);

    // Two crowds near the 32-bit limit add up without wrapping: the largest ground holds
    // only half of them.
    home->get_club()->average_attendance = INT32_MAX;
    away->get_club()->average_attendance = INT32_MAX;
    STADIUM *huge = world->add_ground(middle, INT32_MAX);
    // The two crowds sum to 4294967294, which would become -2 in 32 bits. Counted correctly, the
    // ground holds exactly half, which scores 140000, where 14999 of 30000 above scored only
    // 60000.
    EXPECT_EQ(stadiums->score_venue(*fixture, huge, true), 140000);
}

TEST_F(StadiumManager, GroundsAreChosenByTheFixturesDate)
{
    NATION *nation = world->nations[0];
    CITY *city = world->add_city(nation, 0, 0);
    STADIUM *grounds[4];
    for (int i = 0; i < 4; ++i)
        grounds[i] = world->add_ground(city, 40000 - 1000 * i);
    STADIUM *temporary = world->add_ground(city, 500);
    STADIUM *rebuilt = world->add_ground(city, 100);
    TEAM *home = world->add_club_side(nation, grounds[2]);
    TEAM *away = world->add_club_side(world->nations[1], nullptr);
    // The club leaves grounds[2] on day 200, plays at the temporary ground and has the rebuilt one
    // from day 250. Both dates lie after today, day 99, so the change is marked pending at the
    // start.
    world->add_change(stadium_change_kinds::move, home, grounds[2], rebuilt, temporary, QV_SHORT_DATE(200, 2001),
                      QV_SHORT_DATE(250, 2001));
    stadiums->build_choices();
    stadiums->apply_changes_at_start();
    ASSERT_EQ(grounds[2]->flags, stadium_change_flags::pending);

    // The two choices change over on different days. The home side is at the temporary ground from
    // day 200 itself, while the neutral choice still offers grounds[2] that day and drops it from
    // 201. Once it is dropped, place 2, counted from 0, falls to the next largest, grounds[3].
    const struct {
        int16_t day;
        STADIUM *home_ground;
        STADIUM *place_2;
    } cases[] = {
        {150, grounds[2], grounds[2]}, {200, temporary, grounds[2]}, {201, temporary, grounds[3]},
        {249, temporary, grounds[3]},  {250, rebuilt, grounds[3]},
    };
    for (const auto &c : cases) {
        auto fixture = STADIUM_WORLD::make_fixture(nullptr, home, away, QV_SHORT_DATE(c.day, 2001));
        stadiums->choose_fixture_venue(fixture.get(), 1);
        EXPECT_EQ(fixture->venue, c.home_ground) << c.day;
        stadiums->pick_nation_ground(fixture.get(), nation, 2);
        EXPECT_EQ(fixture->venue, c.place_2) << c.day;
    }
    // Once begun, the ground stays out of the neutral choice until the second date.
    grounds[2]->flags = stadium_change_flags::begun;
    for (const auto &[day, venue] : {std::pair<int16_t, STADIUM *>{150, grounds[3]}, {250, grounds[2]}}) {
        auto fixture = STADIUM_WORLD::make_fixture(nullptr, home, away, QV_SHORT_DATE(day, 2001));
        stadiums->pick_nation_ground(fixture.get(), nation, 2);
        EXPECT_EQ(fixture->venue, venue) << day;
    }
}

// Today is day 100, and the six changes cover the cases around it: both dates ahead, today between
// them, both passed, and both on one day, with moves as well as rebuilds. The start may only mark
// or finish them; the daily steps do the rest.
TEST_F(StadiumManager, ChangesAreMarkedAtANewGameAndCarriedOutOnTheirDays)
{
    NATION *nation = world->nations[0];
    CITY *city = world->add_city(nation, 0, 0);
    STADIUM *g[10];
    for (STADIUM *&ground : g)
        ground = world->add_ground(city, 10000);
    TEAM *pending = world->add_club_side(nation, g[0]);
    TEAM *begun = world->add_club_side(nation, g[1]);
    TEAM *past = world->add_club_side(nation, g[2]);
    TEAM *one_day = world->add_club_side(nation, g[5]);
    TEAM *national = world->add_national_side(nation, g[7]);
    nation->set_national_stadium(g[7]);
    world->add_change(stadium_change_kinds::move, pending, g[0], g[3], g[4], QV_SHORT_DATE(120, 2001),
                      QV_SHORT_DATE(140, 2001));
    world->add_change(stadium_change_kinds::move, begun, g[1], g[3], nullptr, QV_SHORT_DATE(90, 2001),
                      QV_SHORT_DATE(110, 2001));
    world->add_change(stadium_change_kinds::move, past, g[2], g[3], nullptr, QV_SHORT_DATE(10, 2001),
                      QV_SHORT_DATE(20, 2001));
    world->add_change(stadium_change_kinds::rebuild, nullptr, g[6], nullptr, nullptr, QV_SHORT_DATE(10, 2001),
                      QV_SHORT_DATE(20, 2001), 123);
    world->add_change(stadium_change_kinds::move, one_day, g[5], g[8], nullptr, QV_SHORT_DATE(130, 2001),
                      QV_SHORT_DATE(130, 2001));
    world->add_change(stadium_change_kinds::rebuild, national, g[7], nullptr, g[9], QV_SHORT_DATE(105, 2001),
                      QV_SHORT_DATE(160, 2001), 77000);
    // All bits are set beforehand so that the start can be seen to clear just pending and begun on
    // a ground whose rebuild is long over, leaving the other bits alone.
    g[6]->flags = 0xFF;
    world->set_today(QV_SHORT_DATE(100, 2001));
    stadiums->build_choices();
    stadiums->apply_changes_at_start();

    EXPECT_EQ(g[0]->flags, stadium_change_flags::pending);
    EXPECT_EQ(g[1]->flags, stadium_change_flags::begun);
    EXPECT_EQ(g[2]->flags, stadium_change_flags::begun);
    EXPECT_EQ(past->get_stadium(), g[3]);
    EXPECT_EQ(g[6]->flags, 0xFF & ~(stadium_change_flags::pending | stadium_change_flags::begun));
    // The nearest date still ahead counts, whether it is a first or a second one: day 105 is the
    // first date of the national ground's rebuild and comes before day 110, when the begun move
    // ends.
    EXPECT_EQ(stadiums->get_next_change_date().get_day_of_year(), 105);

    // A season of daily steps; a day off the change dates does nothing.
    DATABASE_TABLE *changes = world->database.get_table(table_ids::stadium_changes);
    for (int16_t day = 101; day <= 170; ++day) {
        // daily_step() takes no date, so the database's current date has to be moved on first. The
        // days go up one by one because a change is carried out on its own day.
        world->set_today(QV_SHORT_DATE(day, 2001));
        stadiums->daily_step();
        if (day == 110) {
            EXPECT_EQ(begun->get_stadium(), g[3]);
            // Six records less the finished move. The rebuild that began on day 105 keeps its
            // record, since a record goes only with its second date.
            EXPECT_EQ(changes->get_count(), 5);
        }
        if (day == 120) {
            EXPECT_EQ(pending->get_stadium(), g[0]) << "nothing moves on the first of two dates";
        }
        if (day == 129) {
            EXPECT_EQ(one_day->get_stadium(), g[5]);
        }
        if (day == 130) {
            EXPECT_EQ(one_day->get_stadium(), g[8]);
        }
    }
    // The two-date move takes the club from its old ground to the new one.
    EXPECT_EQ(pending->get_stadium(), g[3]);
    EXPECT_EQ(g[3]->flags, 0);
    // A rebuild gives the ground its new size in both capacity fields on the second date, day 160,
    // and the national side still has the same ground afterwards.
    EXPECT_EQ(g[7]->capacity, 77000);
    EXPECT_EQ(g[7]->second_capacity, 77000);
    EXPECT_EQ(g[7]->flags, 0);
    EXPECT_EQ(national->get_stadium(), g[7]);
    // Only the records whose dates passed before the game began remain.
    ASSERT_EQ(changes->get_count(), 2);
    // Four of the six records were removed along the way, so the two left must have been
    // renumbered to match their places in the table.
    for (int32_t i = 0; i < 2; ++i)
        EXPECT_EQ(changes->get_record(i)->get_index(), i);
    // Day 1 of year 5000 stands for no change ahead, a date that the daily comparison does not
    // reach.
    EXPECT_EQ(stadiums->get_next_change_date().get_year(), 5000);
    EXPECT_EQ(stadiums->get_next_change_date().get_day_of_year(), 1);

    // Nothing lies ahead: the step never runs, not even on a record's own date.
    world->add_change(stadium_change_kinds::move, one_day, g[8], g[9], nullptr, QV_SHORT_DATE(171, 2001),
                      QV_SHORT_DATE(171, 2001));
    // The new record was added without computing the next date again, so the stored date is still
    // in year 5000 and the club stays where it is. After adding a change,
    // compute_next_change_date() is what brings it into view.
    world->set_today(QV_SHORT_DATE(171, 2001));
    stadiums->daily_step();
    EXPECT_EQ(one_day->get_stadium(), g[8]);
}

TEST_F(StadiumManager, SavedChoicesRoundTripAndDamagedFilesFail)
{
    for (int n = 0; n < 2; ++n) {
        CITY *city = world->add_city(world->nations[n], 0, 0);
        for (int i = 0; i < 3; ++i)
            world->add_ground(city, 1000 * (n + i + 1));
    }
    // A ground without a city has no nation to be listed under, so the seven grounds give six
    // entries.
    world->add_ground(nullptr, 5);
    world->add_change(stadium_change_kinds::move, nullptr, nullptr, nullptr, nullptr, QV_SHORT_DATE(300, 2001),
                      QV_SHORT_DATE(310, 2001));
    stadiums->build_choices();
    stadiums->compute_next_change_date();
    ASSERT_EQ(stadiums->get_count(), 6);

    const fs::path first = root / "first";
    const fs::path second = root / "second";
    fs::create_directories(first);
    fs::create_directories(second);
    ASSERT_TRUE(stadiums->save(folder_at(first)));
    const BYTES saved = read_bytes(first / "stadium.bwt");
    STADIUM_MANAGER loaded;
    ASSERT_TRUE(loaded.load(folder_at(first)));
    ASSERT_EQ(loaded.get_count(), 6);
    EXPECT_EQ(loaded.get_next_change_date().get_day_of_year(), 300);
    ASSERT_TRUE(loaded.save(folder_at(second)));
    // Saving what was loaded must give the same bytes, which covers every entry, their order and
    // the date without comparing fields.
    EXPECT_EQ(read_bytes(second / "stadium.bwt"), saved);
    EXPECT_TRUE(get_captured_reports().empty());

    // The header, the count, six entries of two indices, the date.
    const size_t body = saved.size() - 4 - 6 * 4 - 4;
    struct DAMAGE {
        const char *what;
        BYTES bytes;
        bool loads;
        int32_t count;
    };
    BYTES cut(saved.begin(), saved.end() - 1);
    BYTES huge_count = saved;
    // The count is stored low byte first, so this is its top byte: 6 becomes 0x7F000006 here, and
    // a negative number with 0xFF below.
    huge_count[body + 3] = 0x7F;
    BYTES negative_count = saved;
    negative_count[body + 3] = 0xFF;
    BYTES unknown = saved;
    unknown[body + 4] = 0x40; // stadium index 64
    unknown[body + 4 + 4 * 5 + 2] = 0x09; // nation index 9
    BYTES swapped = saved;
    // Exchanges the first entry with the sixth, which starts at body + 4 + 20. This puts a ground
    // of nation 1 before those of nation 0.
    std::swap_ranges(swapped.begin() + body + 4, swapped.begin() + body + 8, swapped.begin() + body + 24);
    const DAMAGE damages[] = {
        {"cut", cut, false, 7},        {"huge count", huge_count, false, 7}, {"negative count", negative_count, false, 7},
        {"unknown", unknown, true, 4}, {"out of order", swapped, true, 6},
    };
    for (const DAMAGE &d : damages) {
        SCOPED_TRACE(d.what);
        clear_captured_reports();
        STADIUM_MANAGER target;
        // An entry from before the load tells the outcomes apart: a failed load must leave it as
        // the only one, a successful load must drop it. Entries with an unknown stadium or nation
        // are left out without failing the load, so two bad ones of six leave four.
        target.add(new STADIUM_CHOICE);
        write_bytes(second / "stadium.bwt", d.bytes);
        EXPECT_EQ(target.load(folder_at(second)), d.loads);
        EXPECT_EQ(count_captured_reports("STADIUM_MANAGER::load() - cannot read save file"), d.loads ? 0 : 1);
        if (!d.loads) {
            EXPECT_EQ(target.get_count(), 1);
            continue;
        }
        ASSERT_EQ(target.get_count(), d.count);
        // The list is ordered by nation index and, within a nation, from the largest ground down.
        // Loading must restore this even when the file has the entries in another order, because
        // places are counted along it.
        for (int32_t i = 1; i < target.get_count(); ++i) {
            EXPECT_LE(target.get(i - 1)->nation->get_index(), target.get(i)->nation->get_index());
            if (target.get(i - 1)->nation == target.get(i)->nation) {
                EXPECT_GE(target.get(i - 1)->stadium->capacity, target.get(i)->stadium->capacity);
            }
        }
    }

    fs::remove(second / "stadium.bwt");
    clear_captured_reports();
    EXPECT_FALSE(loaded.load(folder_at(second)));
    EXPECT_EQ(count_captured_reports("STADIUM_MANAGER::load() - cannot open save file"), 1);
    // A missing file is reported differently from an unreadable one, and it too leaves the six
    // loaded entries as they were.
    EXPECT_EQ(loaded.get_count(), 6);
}

} // namespace
