// The officials' process: the nation, league and continental pools built from the world,
// the top-up of nations short of officials, the daily release and the renewal of the old,
// and the official each fixture is given.
#include "managers/people/official_manager.h"

#include "competitions/actual_comp.h"
#include "competitions/comp_stats.h"
#include "competitions/fixture.h"
#include "database/clubs/nation.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/official.h"
#include "foundation/folder.h"
#include "foundation/message.h"
#include "game/game.h"
#include "report_capture.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

namespace {

// A league or cup; the continents it spans are its own unless given.
class TEST_COMP : public ACTUAL_COMP
{
public:
    TEST_COMP(int32_t id, uint8_t type) : ACTUAL_COMP(id, type, 0) {}
    void create_first_stages(bool) override {}
    int16_t list_continents(ARRAY<CONTINENT *, int8_t> &list) const override
    {
        if (spanned.empty())
            return ACTUAL_COMP::list_continents(list);
        list.clear(false, false);
        for (CONTINENT *continent : spanned)
            list.add(continent);
        return list.get_count();
    }
    std::vector<CONTINENT *> spanned;
};

// A world of six continents and nothing else. A test adds its nations, officials and competitions
// and then calls setup_officials, which builds the pools from what it finds, so the world must be
// ready before that call.
class Officials : public testing::Test
{
protected:
    void SetUp() override
    {
        clear_captured_reports();
        set_today(1, 1, 2003);
        // The ids 1 to 6 are given by hand, so continents[0] has id 1 and continents[4] id 5.
        // get_continental_pool is asked by this id, not by the place in the vector.
        for (int32_t id = 1; id <= 6; ++id) {
            auto *continent = new CONTINENT;
            add(table_ids::continents, continent, id);
            continents.push_back(continent);
        }
    }

    void set_today(int32_t day, int32_t month, uint16_t year)
    {
        QV_DATE now;
        // Callers count months from 1, the date counts them from 0: set_today(2, 1, 2003) passes
        // month 0, January.
        now.set_date_and_time(0, day, month - 1, year, 0);
        database.set_current_date(now);
    }

    void add(int32_t table, DATABASE_RECORD *record, int32_t id = 0)
    {
        record->set_unique_id(id ? id : next_id++);
        database.get_table(table)->add_record(record);
    }

    NATION *add_nation(CONTINENT *continent)
    {
        auto *nation = new NATION;
        nation->set_continent(continent);
        add(table_ids::nations, nation);
        return nation;
    }

    OFFICIAL *add_official(NATION *nation, int16_t rating, uint16_t born = 1965)
    {
        auto *official = new OFFICIAL;
        official->set_nationality(nation);
        official->set_official_figure_3(rating);
        // Month 5 counts from 0, so the birthday is 10 June. On 1 January 2003 it is still to
        // come, and an official born in 1965 is 37.
        official->set_date_of_birth(QV_SHORT_DATE(10, 5, born, 0));
        add(table_ids::persons, official);
        return official;
    }

    void add_officials(NATION *nation, int32_t count, int16_t best = 2000)
    {
        // Ratings fall by one from the best, so no two of a call are equal and a pool keeps their
        // order of adding: 40 from 2000 run down to 1961.
        for (int32_t i = 0; i < count; ++i)
            add_official(nation, static_cast<int16_t>(best - i));
    }

    // Teams of -1 leave the competition without statistics.
    TEST_COMP *add_comp(NATION *nation, uint8_t type, int32_t team_count = -1, int16_t reputation = 10,
                        int32_t id = 0)
    {
        // The id is settled here and handed on to add below, so that add takes no second one from
        // the counter.
        auto *comp = new TEST_COMP(id ? id : next_id++, type);
        comp->set_nation(nation);
        comp->set_reputation_level(reputation);
        // A count of 0 still makes statistics, with no entries in them. The entries have no team,
        // since a league's block is measured by their number alone.
        if (team_count >= 0) {
            COMP_STATS *stats = comp->setup_comp_stats();
            for (int32_t i = 0; i < team_count; ++i)
                stats->add_team_stats(nullptr);
        }
        add(table_ids::competitions, comp, comp->get_unique_id());
        return comp;
    }

    TEAM_BASE *club_side(NATION *nation)
    {
        clubs.push_back(std::make_unique<CLUB>());
        clubs.back()->set_nation(nation);
        teams.push_back(std::make_unique<TEAM>(TEAM_BASE::first_team, clubs.back().get(), 0));
        return teams.back().get();
    }

    TEAM_BASE *national_side(NATION *nation)
    {
        teams.push_back(std::make_unique<TEAM>(TEAM_BASE::first_team, nation, 0));
        teams.back()->set_national(true);
        return teams.back().get();
    }

    FIXTURE *fixture(ACTUAL_COMP *comp, TEAM_BASE *home, TEAM_BASE *away)
    {
        fixtures.push_back(std::make_unique<FIXTURE>());
        fixtures.back()->competition = comp;
        fixtures.back()->home_team = home;
        fixtures.back()->away_team = away;
        return fixtures.back().get();
    }

    // Time code 0 is the day's first tick. Seeking back to 0 lets the manager read what was just
    // written. The date does not move: a test that needs another day calls set_today first.
    void new_day()
    {
        QVOS_MSG event;
        event.write_short(0);
        event.seek(0);
        manager.receive_process_event(process_events::clock_tick, &event);
    }

    int32_t person_count() const { return database.get_table(table_ids::persons)->get_count(); }

    // The place of the official in the nation's pool, -1 when he is not in it.
    int32_t place_in_pool(const NATION *nation, const OFFICIAL *official) const
    {
        const NATION_OFFICIAL_DATA *data = manager.get_nation_data(nation);
        // A nation without data ends the loop at once and gives -1. Places count from 0, the best
        // rated first.
        for (int32_t i = 0; data && i < data->officials.get_count(); ++i)
            if (data->officials.get(i)->official == official)
                return i;
        return -1;
    }

    DATABASE database;
    GAME game;
    OFFICIAL_MANAGER manager;
    std::vector<CONTINENT *> continents;
    // Declared in this order, the fixtures are destroyed first, then the teams they point to, then
    // the clubs that own those teams.
    std::vector<std::unique_ptr<CLUB>> clubs;
    std::vector<std::unique_ptr<TEAM>> teams;
    std::vector<std::unique_ptr<FIXTURE>> fixtures;
    int32_t next_id = 100;
};

// One nation has no continent, one holds five officials and two hold two each. A nation of two
// gets three more at the first build, whether it has no league or is 28 short; at the second
// build, now holding five, it gets its whole shortfall.
TEST_F(Officials, ANationShortOfOfficialsGetsThreeWhateverItsShortfallAndOneWithoutContinentNone)
{
    NATION *nowhere = add_nation(nullptr);
    NATION *five = add_nation(continents[0]);
    NATION *two = add_nation(continents[0]);
    NATION *short_of_many = add_nation(continents[1]);
    add_officials(nowhere, 2);
    add_officials(five, 5);
    add_officials(two, 2);
    add_officials(short_of_many, 2);
    // 40 teams give 40 / 2 + 10 = 30 required officials, against the two held.
    add_comp(short_of_many, comp_types::top_league, 40);
    // An official of no nation is passed over, not fatal.
    add_official(nullptr, 2500);
    const int32_t before = person_count();
    database.set_next_unique_id(5000);

    manager.setup_officials();

    // Without a continent the nation's two officials are left out of its pool, and none are made
    // for it.
    EXPECT_EQ(manager.get_nation_data(nowhere)->official_count, 0);
    EXPECT_EQ(manager.get_nation_data(nowhere)->officials.get_count(), 0);
    EXPECT_EQ(manager.get_nation_data(five)->official_count, 5);
    EXPECT_EQ(manager.get_nation_data(two)->official_count, 5);
    // 30 required, 2 held: three are made, not 28.
    EXPECT_EQ(manager.get_nation_data(short_of_many)->required_officials, 30);
    EXPECT_EQ(manager.get_nation_data(short_of_many)->official_count, 5);
    ASSERT_EQ(person_count(), before + 6);
    EXPECT_EQ(manager.get_active_officials().get_count(), 5 + 5 + 5);
    EXPECT_EQ(get_captured_reports().size(), 0u);

    // The new officials are ordinary persons of the world, of working age, each with the
    // next unique id.
    for (int32_t i = before; i < person_count(); ++i) {
        const OFFICIAL *made = PERSON::as_official(
            dynamic_cast<PERSON *>(database.get_table(table_ids::persons)->get_record(i)));
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->get_unique_id(), 5000 + (i - before));
        EXPECT_TRUE(made->get_nationality() == two || made->get_nationality() == short_of_many);
        EXPECT_GE(made->get_age(nullptr), 28);
        EXPECT_LE(made->get_age(nullptr), 70);
        EXPECT_EQ(made->get_home_city(), nullptr);
        EXPECT_GE(place_in_pool(made->get_nationality(), made), 0);
    }

    // Built again from the world now topped up, the short nation makes up the rest.
    manager.setup_officials();
    // It now holds 5 of its 30, and all 25 missing are made: the three of the first build are no
    // limit for a nation of five.
    EXPECT_EQ(manager.get_nation_data(short_of_many)->official_count, 30);
    EXPECT_EQ(manager.get_nation_data(two)->official_count, 5);
    EXPECT_EQ(person_count(), before + 6 + 25);
    const int32_t settled = person_count();
    manager.setup_officials();
    EXPECT_EQ(person_count(), settled);
    EXPECT_EQ(manager.get_active_officials().get_count(), 5 + 5 + 30);
}

// A league's block is half its entries, rounded down, plus ten. The blocks lie one after another
// in the nation's pool, the league of the highest reputation first.
TEST_F(Officials, LeaguesTakeHalfTheirTeamsPlusTenInReputationOrder)
{
    NATION *nation = add_nation(continents[0]);
    add_officials(nation, 80);
    TEST_COMP *no_stats = add_comp(nation, comp_types::lower_league, -1, 5);
    TEST_COMP *twenty = add_comp(nation, comp_types::top_league, 20, 9);
    // 21 / 2 is 10 in whole numbers, so the share is 20, the same as for 20 teams.
    TEST_COMP *twenty_one = add_comp(nation, comp_types::lower_league, 21, 9);
    // None of these takes a block.
    add_comp(nation, comp_types::top_league, 20, 20)->set_start_day(ACTUAL_COMP::switched_off);
    // The last 20 is the unique id. Type, nation and teams are those of a league that counts, so
    // it is the id that keeps this one out.
    add_comp(nation, comp_types::top_league, 20, 20, 20);
    add_comp(nullptr, comp_types::top_league, 20, 20);
    add_comp(nation, comp_types::national_cup, 20, 20);

    manager.setup_officials();

    const NATION_OFFICIAL_DATA *data = manager.get_nation_data(nation);
    ASSERT_EQ(data->leagues.get_count(), 3);
    // Equal reputations: the later in the competition table first.
    const struct
    {
        ACTUAL_COMP *league;
        int16_t share;
    } expected[] = {{twenty_one, 20}, {twenty, 20}, {no_stats, 10}};
    for (int32_t i = 0; i < 3; ++i) {
        EXPECT_EQ(data->leagues.get(i).league, expected[i].league) << i;
        EXPECT_EQ(data->leagues.get(i).share, expected[i].share) << i;
    }
    EXPECT_EQ(data->required_officials, 50);
}

TEST_F(Officials, PoolsRankByRatingAndTheContinentKeepsItsFiftyBest)
{
    NATION *first = add_nation(continents[2]);
    NATION *second = add_nation(continents[2]);
    // 51 officials of one continent, the weakest last; two of equal rating.
    add_officials(first, 30, 3000);
    // Of two with the same rating the one added later stands directly ahead, which the places one
    // apart check below.
    OFFICIAL *level_earlier = add_official(second, 1000);
    OFFICIAL *level_later = add_official(second, 1000);
    add_officials(second, 18, 2970);
    OFFICIAL *weakest = add_official(second, 10);
    // With 2999 he would be among the best, so his absence from the pool shows that the inactive
    // mark keeps him out.
    OFFICIAL *inactive = add_official(second, 2999);
    inactive->set_inactive(true);
    NATION *beyond = add_nation(nullptr);
    auto *seventh = new CONTINENT;
    add(table_ids::continents, seventh, 7);
    beyond->set_continent(seventh);
    add_officials(beyond, 4);

    manager.setup_officials();

    const auto &active = manager.get_active_officials();
    for (int32_t i = 1; i < active.get_count(); ++i)
        EXPECT_GE(active.get(i - 1)->official->get_rating(), active.get(i)->official->get_rating()) << i;
    EXPECT_EQ(place_in_pool(second, level_later) + 1, place_in_pool(second, level_earlier));
    EXPECT_EQ(place_in_pool(second, inactive), -1);

    const auto *pool = manager.get_continental_pool(continents[2]->get_unique_id());
    // 30 + 2 + 18 + 1 = 51 active officials of the continent compete for 50 places; the inactive
    // one does not count. Asserted, because the lines below read the pool.
    ASSERT_EQ(pool->get_count(), OFFICIAL_MANAGER::continental_pool_size);
    EXPECT_EQ(pool->get(0)->official->get_rating(), 3000);
    for (int32_t i = 0; i < pool->get_count(); ++i)
        EXPECT_NE(pool->get(i)->official, weakest);
    // Dropped from the continent's pool, he keeps his place in the nation's: 18 from 2970 down,
    // the two of 1000, then he at place 20.
    EXPECT_EQ(place_in_pool(second, weakest), 20);
    // A continent beyond the six has a nation pool but no continental one.
    EXPECT_EQ(manager.get_nation_data(beyond)->official_count, 4);
    EXPECT_EQ(manager.get_continental_pool(7), nullptr);
}

// The daily release depends on the manager's own busy flag, which an assignment raises; the busy
// mark on each official tells who is taken. With the flag down, the marks stay as they are.
TEST_F(Officials, TheReleaseFreesOnlyAfterADayWithAnAssignment)
{
    NATION *nation = add_nation(continents[0]);
    add_officials(nation, 4);
    TEST_COMP *cup = add_comp(nation, comp_types::national_cup);
    manager.setup_officials();

    // Marked by hand, with no assignment: the next day's release does not walk the list.
    ACTIVE_OFFICIAL *marked = manager.get_active_officials().get(0);
    marked->busy = 1;
    new_day();
    EXPECT_EQ(marked->busy, 1);

    TEAM_BASE *home = club_side(nation);
    TEAM_BASE *away = club_side(nation);
    // A set does not grow on a repeat: four entries from four calls mean three different officials
    // and one null.
    std::set<OFFICIAL *> given;
    for (int32_t i = 0; i < 4; ++i)
        given.insert(manager.assign_official(fixture(cup, home, away)));
    // Three free, then nobody: the same official is not given twice in a day.
    EXPECT_EQ(given.size(), 4u);
    EXPECT_EQ(given.count(nullptr), 1u);
    EXPECT_EQ(manager.get_busy_flag(), 1);

    // The flag is up now, so the release clears all four marks, the one set by hand included.
    new_day();
    EXPECT_EQ(manager.get_busy_flag(), 0);
    for (int32_t i = 0; i < 4; ++i)
        EXPECT_EQ(manager.get_active_officials().get(i)->busy, 0) << i;
    EXPECT_NE(manager.assign_official(fixture(cup, home, away)), nullptr);
}

// Renewal rewrites the date of birth and leaves the official, his rating and his place in the pool
// alone. It is expected at 46, comes to about one in three at 43 and does not happen at 40.
TEST_F(Officials, OnSecondJanuaryTheOldAreRenewedInTheirPlaces)
{
    NATION *nation = add_nation(continents[0]);
    // Born 10 June: on 2 January 2003 the age is 2002 less the year of birth.
    OFFICIAL *forty_six = add_official(nation, 3000, 1956);
    OFFICIAL *forty = add_official(nation, 2999, 1962);
    std::vector<OFFICIAL *> forty_threes;
    for (int32_t i = 0; i < 300; ++i)
        forty_threes.push_back(add_official(nation, 1000, 1959));
    manager.setup_officials();
    const int32_t place = place_in_pool(nation, forty_six);

    // 1 January: nobody.
    new_day();
    EXPECT_EQ(forty_six->get_date_of_birth().get_year(), 1956);

    // The date must move before the tick, since new_day leaves it alone and the renewal depends on
    // it.
    set_today(2, 1, 2003);
    new_day();
    const QV_SHORT_DATE born = forty_six->get_date_of_birth();
    EXPECT_NE(born.get_year(), 1956);
    // Months count from 0, so 10 is November; a day of at most 27 exists in every month.
    EXPECT_LE(born.get_month(), 10);
    EXPECT_LE(born.get_day_of_month(), 27);
    EXPECT_EQ(forty_six->get_rating(), 3000);
    EXPECT_EQ(place_in_pool(nation, forty_six), place);
    EXPECT_EQ(forty->get_date_of_birth().get_year(), 1962);
    int32_t renewed = 0;
    for (const OFFICIAL *official : forty_threes)
        renewed += official->get_date_of_birth().get_year() != 1959 ? 1 : 0;
    // One in three of 300.
    EXPECT_GT(renewed, 60);
    // About 100 are expected, with a standard deviation near 8, the root of 300 x 1/3 x 2/3. The
    // bounds lie 40 to either side, so chance hardly ever breaks the test.
    EXPECT_LT(renewed, 140);
}

// Home has 40 officials and two leagues with blocks of 20 and 10, so ten places lie below both
// blocks. setup_officials is left to the tests, which may add to the world first.
class Assignment : public Officials
{
protected:
    void SetUp() override
    {
        Officials::SetUp();
        europe = continents[0];
        america = continents[1];
        home = add_nation(europe);
        neighbour = add_nation(europe);
        overseas = add_nation(america);
        third = add_nation(continents[2]);
        // The officials from abroad outrank those of home, 2500 down to 2491 against 2000 down to
        // 1961, so a home official in a result was chosen for his nation and not for his rating.
        add_officials(home, 40, 2000);
        add_officials(neighbour, 10, 2500);
        add_officials(overseas, 10, 2500);
        add_officials(third, 10, 2500);
        top = add_comp(home, comp_types::top_league, 20, 15);
        second = add_comp(home, comp_types::lower_league, -1, 10);
    }

    // Null for no official, so a match left without one fails its check and does not crash the
    // test.
    NATION *nationality(const OFFICIAL *official) const { return official ? official->get_nationality() : nullptr; }

    CONTINENT *europe = nullptr;
    CONTINENT *america = nullptr;
    NATION *home = nullptr;
    NATION *neighbour = nullptr;
    NATION *overseas = nullptr;
    NATION *third = nullptr;
    TEST_COMP *top = nullptr;
    TEST_COMP *second = nullptr;
};

TEST_F(Assignment, EachKindOfMatchDrawsFromItsPool)
{
    TEST_COMP *world_cup = add_comp(nullptr, comp_types::world_finals);
    // The finals span the first two continents. Sides from both get an official of a third one;
    // two sides from one of them get an official of the other.
    world_cup->spanned = {europe, america};
    TEST_COMP *inactive = add_comp(home, comp_types::national_cup);
    inactive->set_start_day(ACTUAL_COMP::switched_off);
    manager.setup_officials();

    const struct
    {
        const char *what;
        ACTUAL_COMP *comp;
        TEAM_BASE *home_side;
        TEAM_BASE *away_side;
        // The nations the official may be of; none expects no official.
        std::set<NATION *> from;
    } cases[] = {
        {"national cup", add_comp(home, comp_types::national_cup), club_side(home), club_side(home), {home}},
        {"league cup", add_comp(home, comp_types::league_cup), club_side(home), club_side(home), {home}},
        {"other cup", add_comp(home, comp_types::other_cup), club_side(home), club_side(home), {home}},
        {"super cup", add_comp(home, comp_types::super_cup), club_side(home), club_side(home), {home}},
        {"state championship", add_comp(home, comp_types::regional_leagues), club_side(home), club_side(home),
         {home}},
        {"first and second continent", world_cup, national_side(home), national_side(overseas), {third}},
        {"two of the second continent", world_cup, national_side(overseas), national_side(overseas), {home, neighbour}},
        {"reserves", add_comp(home, comp_types::reserve_league), club_side(home), club_side(home), {}},
        {"inactive", inactive, club_side(home), club_side(home), {}},
        {"no away side", add_comp(home, comp_types::national_cup), club_side(home), nullptr, {}},
    };
    for (const auto &c : cases) {
        const OFFICIAL *official = manager.assign_official(fixture(c.comp, c.home_side, c.away_side));
        if (c.from.empty())
            EXPECT_EQ(official, nullptr) << c.what;
        else
            EXPECT_EQ(c.from.count(nationality(official)), 1u) << c.what;
    }
    // The reserves, the inactive cup and the missing side reach no pool.
    EXPECT_EQ(manager.get_unserved_count(), 3);
    EXPECT_EQ(manager.get_assigned_count(), manager.get_asked_count() - 3);
}

TEST_F(Assignment, NationalSidesTakeTheirContinentsPoolOfNeitherNationWhateverTheCount)
{
    // Home and neighbour are the continent's only other nations, and their officials may not take
    // this match. These 20 are thus the whole choice for 20 matches, and their ratings bring them
    // all into the continent's fifty.
    add_officials(add_nation(europe), 20, 2800);
    manager.setup_officials();
    for (const uint8_t type : {comp_types::under_21_and_friendly, comp_types::friendly_tournament}) {
        TEST_COMP *friendly = add_comp(nullptr, type);
        for (int32_t i = 0; i < 20; ++i) {
            const OFFICIAL *official =
                manager.assign_official(fixture(friendly, national_side(home), national_side(neighbour)));
            ASSERT_NE(official, nullptr) << int(type);
            EXPECT_EQ(official->get_nationality()->get_continent(), europe);
            EXPECT_NE(official->get_nationality(), home);
            EXPECT_NE(official->get_nationality(), neighbour);
        }
        // All 20 are busy after the inner loop; without the release the second type of competition
        // would find nobody.
        new_day();
    }
}

// The home side's nation decides. With four officials it serves the match from its own pool; with
// three the match goes to the continent's pool, without the officials of either side's nation.
TEST_F(Assignment, AClubFriendlyGoesToTheContinentOnlyAtHomeInANationOfThreeOfficials)
{
    NATION *three = add_nation(america);
    NATION *four = add_nation(america);
    add_officials(three, 3, 2900);
    add_officials(four, 4, 2900);
    TEST_COMP *tournament = add_comp(nullptr, comp_types::friendly_tournament);
    manager.setup_officials();

    // The officials of both sides' nations rate about 2900, yet one of overseas, at 2500 or less,
    // is given: being neutral goes before rating.
    for (int32_t i = 0; i < 3; ++i) {
        const OFFICIAL *official = manager.assign_official(fixture(tournament, club_side(three), club_side(four)));
        EXPECT_EQ(nationality(official), overseas) << i;
    }
    for (int32_t i = 0; i < 4; ++i)
        EXPECT_EQ(nationality(manager.assign_official(fixture(tournament, club_side(four), club_side(three)))), four)
            << i;
    // The nation's four are busy, and the pool is not left for the continent's.
    EXPECT_EQ(manager.assign_official(fixture(tournament, club_side(four), club_side(three))), nullptr);
}

TEST_F(Assignment, ALeagueTakesItsBlockThenOnlyThoseBelowIt)
{
    manager.setup_officials();
    // The top league's block is places 0-19 of the 40, the second's 20-29.
    TEAM_BASE *a = club_side(home);
    TEAM_BASE *b = club_side(home);
    // A set, as the order within the block does not matter here: its two ends and its size prove
    // that the places 20 to 29 were given once each.
    std::set<int32_t> places;
    for (int32_t i = 0; i < 10; ++i)
        places.insert(place_in_pool(home, manager.assign_official(fixture(second, a, b))));
    EXPECT_EQ(*places.begin(), 20);
    EXPECT_EQ(*places.rbegin(), 29);
    EXPECT_EQ(places.size(), 10u);
    // Its block busy, it takes the first free after it, in order.
    for (int32_t expected = 30; expected < 40; ++expected)
        EXPECT_EQ(place_in_pool(home, manager.assign_official(fixture(second, a, b))), expected);
    // The top league's block is free, but never the second league's.
    EXPECT_EQ(manager.assign_official(fixture(second, a, b)), nullptr);
    // The twenty of the top block were still free, so the refusal just before was not for want of
    // free officials in the nation.
    EXPECT_GE(place_in_pool(home, manager.assign_official(fixture(top, a, b))), 0);

    // A league without a block (switched off when the pools were built) has nobody.
    new_day();
    // After the new day everyone is free, so the null comes from the missing block and not from
    // busy officials.
    TEST_COMP *late = add_comp(home, comp_types::lower_league, 10, 1);
    EXPECT_EQ(manager.assign_official(fixture(late, a, b)), nullptr);
}

// A league's entries grow after the pools were built: the blocks are measured as they
// stand, as the pools a loaded game builds from that world measure them.
TEST_F(Assignment, ABlockFollowsItsLeaguesEntriesAsALoadWouldBuildIt)
{
    manager.setup_officials();
    // 24 entries give 24 / 2 + 10 = 22, so the second league's block starts two places later,
    // without a rebuild.
    for (int32_t i = 0; i < 4; ++i)
        top->get_comp_stats()->add_team_stats(nullptr);
    TEAM_BASE *a = club_side(home);
    TEAM_BASE *b = club_side(home);
    std::set<int32_t> places;
    for (int32_t i = 0; i < 10; ++i)
        places.insert(place_in_pool(home, manager.assign_official(fixture(second, a, b))));
    // The top league's block is now places 0-21, the second's 22-31.
    EXPECT_EQ(*places.begin(), 22);
    EXPECT_EQ(*places.rbegin(), 31);

    new_day();
    manager.setup_officials();
    const NATION_OFFICIAL_DATA *rebuilt = manager.get_nation_data(home);
    ASSERT_EQ(rebuilt->leagues.get_count(), 2);
    EXPECT_EQ(rebuilt->leagues.get(0).share, 22);
    // Emptied, since the old places are the very ones expected again and would pass the checks by
    // themselves.
    places.clear();
    for (int32_t i = 0; i < 10; ++i)
        places.insert(place_in_pool(home, manager.assign_official(fixture(second, a, b))));
    EXPECT_EQ(*places.begin(), 22);
    EXPECT_EQ(*places.rbegin(), 31);
}

// The world's leagues outgrow its officials after the new game (a season roll adds entries):
// a load builds the pools the unbroken game holds and makes nobody, or a game loaded and
// saved again at once would save an official more than it loaded.
TEST_F(Assignment, ALoadAfterTheLeaguesGrewMakesNobodyAndBuildsTheSamePools)
{
    manager.setup_officials();
    const int32_t persons = person_count();
    const NATION_OFFICIAL_DATA *data = manager.get_nation_data(home);
    std::vector<const OFFICIAL *> pool;
    for (int32_t i = 0; i < data->officials.get_count(); ++i)
        pool.push_back(data->officials.get(i)->official);
    // 40 officials for blocks of 20 and 10; then 50 teams more: 55 required.
    COMP_STATS *stats = second->setup_comp_stats();
    // 50 / 2 + 10 = 35 for this league, and the top league's 20 make it 55.
    for (int32_t i = 0; i < 50; ++i)
        stats->add_team_stats(nullptr);

    // The folder is a default-made one; the load still succeeds and builds the pools from the
    // world in memory.
    ASSERT_TRUE(manager.load(FOLDER()));
    EXPECT_EQ(person_count(), persons);
    data = manager.get_nation_data(home);
    EXPECT_EQ(data->required_officials, 55);
    EXPECT_EQ(data->official_count, 40);
    ASSERT_EQ(data->officials.get_count(), static_cast<int32_t>(pool.size()));
    for (int32_t i = 0; i < data->officials.get_count(); ++i)
        EXPECT_EQ(data->officials.get(i)->official, pool[size_t(i)]) << i;
    EXPECT_EQ(manager.get_active_officials().get_count(), 40 + 3 * 10);

    // A new game's build over that world still tops the nation up.
    manager.setup_officials();
    // A nation of 40 gets its whole shortfall, 55 - 40 = 15. This top-up is what sets
    // setup_officials apart from the load above.
    EXPECT_EQ(person_count(), persons + 15);
    EXPECT_EQ(manager.get_nation_data(home)->official_count, 55);
}

TEST_F(Assignment, AContinentalPoolOfOnlyTheSidesNationsHasNobody)
{
    // No other nation lies on this continent, so with both sides' nations barred none of its six
    // officials can serve, and the free officials of other continents are not tried.
    NATION *lonely = add_nation(continents[4]);
    NATION *other = add_nation(continents[4]);
    add_officials(lonely, 3);
    add_officials(other, 3);
    TEST_COMP *qualifying = add_comp(nullptr, comp_types::continental_qualifying);
    qualifying->set_continent(continents[4]);
    manager.setup_officials();
    EXPECT_EQ(manager.assign_official(fixture(qualifying, national_side(lonely), national_side(other))), nullptr);
}

} // namespace
