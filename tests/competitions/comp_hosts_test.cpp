/*
 * Tests how tournament hosts are set up, decided, looked up and saved. A new game builds a list of
 * candidates, a list of tournaments sorted by announcement day, and a cursor on the next
 * announcement. On an announcement day process_day() decides the tournaments due and moves the
 * cursor; pick_host() scores the candidates and writes the year into the chosen one, which changes
 * later picks. The host lists take ids and the current date from the world the test has built, so
 * the world and its date must be set before the lists are made.
 */
#include "../foundation/file_fixture.h"
#include "comp_fixture.h"
#include "report_capture.h"
#include "schedule_world.h"

#include "competitions/comp_hosts.h"
#include "database/clubs/nation.h"
#include "database/clubs/reference_records.h"
#include "database/database.h"
#include "database/database_table.h"
#include "foundation/file_stream.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <tuple>
#include <vector>

namespace {

// The world the built-in tables name: every nation they use and the eleven tournaments,
// each a running finals competition.
struct HOSTS_WORLD
{
    DATABASE database;
    std::map<int32_t, NATION *> nations;
    std::map<int32_t, TEST_COMP *> comps;
    // Holds no valid pointers until the last loop of the constructor has filled it.
    CONTINENT *continents[2];

    HOSTS_WORLD()
    {
        const int32_t nation_ids[] = {769, 796, 788, 765, 776, 771, 45,  1651, 1649, 110,  798,  379,  1657, 364,
                                      390, 797, 786, 784, 757, 755, 793, 801,  764,  802,  789,  772,  1435, 116,
                                      135, 134, 111, 107, 143, 120, 125, 124,  113,  112,  140,  51,   16,   38,
                                      21,  11,  41,  34,  1652, 1650, 1653, 1655, 1438, 1656};
        for (const int32_t id : nation_ids) {
            auto *nation = new NATION;
            nation->set_unique_id(id);
            database.get_table(table_ids::nations)->add_record(nation);
            nations[id] = nation;
        }
        const int32_t comp_ids[] = {100100,  102414,  131306,  145509,  1301385, 1301387,
                                    1301388, 1301389, 1301390, 1301394, 1301396};
        for (const int32_t id : comp_ids) {
            // 1301385 is the one world finals among the eleven; the others are continental finals,
            // and the choice of hosts depends on that type.
            auto *comp = new TEST_COMP(id, id == 1301385 ? comp_types::world_finals : comp_types::continental_finals);
            comp->set_unique_id(id);
            database.get_table(table_ids::competitions)->add_record(comp);
            comps[id] = comp;
        }
        // One more competition of each kind the choice of hosts tells apart.
        for (const uint8_t type : {comp_types::national_cup, comp_types::world_finals, comp_types::world_qualifying,
                                   comp_types::continental_finals}) {
            // The id is 9000 plus the type code, so a test can find the competition of a type by
            // arithmetic instead of a list of names.
            auto *comp = new TEST_COMP(9000 + type, type);
            comp->set_unique_id(9000 + type);
            database.get_table(table_ids::competitions)->add_record(comp);
            comps[9000 + type] = comp;
        }
        // The loop variable is a reference to the pointer, so the assignment fills the array
        // itself and not a copy.
        for (CONTINENT *&continent : continents) {
            continent = new CONTINENT;
            database.get_table(table_ids::continents)->add_record(continent);
        }
    }

    // Days count from 1 but months from 0: set_today(11, 2, 2006) is 11 March 2006.
    void set_today(int32_t day_of_month, int32_t month, uint16_t year)
    {
        QV_DATE now;
        now.set_date_and_time(1200, day_of_month, month, year, 0);
        database.set_current_date(now);
    }
};

class CompHosts : public FILE_FIXTURE
{
protected:
    void SetUp() override
    {
        FILE_FIXTURE::SetUp();
        // The world is built before the reports are cleared, so a report made while building it
        // cannot spoil a test that expects none.
        world.emplace();
        clear_captured_reports();
    }

    void TearDown() override
    {
        // The world goes before the base fixture tears down, the reverse of the order in SetUp().
        world.reset();
        FILE_FIXTURE::TearDown();
    }

    // Finds the first entry whose competition is the world's object of that id, and gives null if
    // there is none. An id the world does not hold throws from at(), so a mistyped id is not taken
    // for a missing entry.
    const HOST_COMP_INFO *entry_of(const COMP_HOSTS &hosts, int32_t comp_id) const
    {
        for (int32_t i = 0; i < hosts.get_entries().get_count(); ++i) {
            if (hosts.get_entries().get(i)->comp == world->comps.at(comp_id))
                return hosts.get_entries().get(i);
        }
        return nullptr;
    }

    // A null entry gives an empty list, so a missing entry shows as a failed comparison and not as
    // a crash.
    static std::vector<uint16_t> years_of(const HOST_COMP_INFO *entry)
    {
        std::vector<uint16_t> years;
        for (int32_t i = 0; entry && i < entry->years.get_count(); ++i)
            years.push_back(entry->years.get(i)->year);
        return years;
    }

    NATION *nation(int32_t id) const { return world->nations.at(id); }

    // Builds a choice from nation ids, where -1 stands for no nation. Its show flag is 1, which
    // lets a test see whether a call has overwritten it.
    HOST_COMP_CHOICE choice(int32_t host, int32_t co_host = -1) const
    {
        HOST_COMP_CHOICE made;
        made.set(host, co_host);
        return made;
    }

    // Creates the folder on first use. Calling it again for a load is harmless, since
    // create_directories() accepts a folder that exists.
    FOLDER save_folder()
    {
        fs::create_directories(root / "save");
        return folder_at(root / "save");
    }

    fs::path saved() const { return root / "save" / "comp_hosts.dat"; }

    // Optional so that SetUp() and TearDown() decide when the world is built and destroyed, inside
    // the lifetime of the base fixture's files.
    std::optional<HOSTS_WORLD> world;
};

TEST_F(CompHosts, TheNewGameBuildsTheTablesAndPointsAtTheNextAnnouncement)
{
    world->set_today(15, 2, 2006);
    COMP_HOSTS hosts;
    hosts.setup_new_game();
    ASSERT_EQ(hosts.get_candidates().get_count(), 52);
    // Candidate 15 is a pair of nations, which shares one record and one history of years.
    const POSSIBLE_HOST *pair = hosts.get_candidates().get(15);
    EXPECT_EQ(pair->kind, 0);
    EXPECT_EQ(pair->choice.host, nation(797));
    EXPECT_EQ(pair->choice.co_host, nation(786));
    EXPECT_EQ(pair->last_hosted[0], 1992);
    EXPECT_EQ(pair->last_hosted[1], 1970);
    const POSSIBLE_HOST *last = hosts.get_candidates().get(51);
    EXPECT_EQ(last->kind, 1);
    EXPECT_EQ(last->choice.host, nation(1655));
    // An edition of the starting year is already counted in the history of a candidate.
    EXPECT_EQ(hosts.get_candidates().get(41)->last_hosted[0], 2006);

    ASSERT_EQ(hosts.get_entries().get_count(), 11);
    // The cursor walks this list in order, so the days must never fall; equal days are allowed.
    for (int32_t i = 1; i < 11; ++i)
        EXPECT_LE(hosts.get_entries().get(i - 1)->announcement_day, hosts.get_entries().get(i)->announcement_day);
    const HOST_COMP_INFO *first = entry_of(hosts, 1301385);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->announcement_day, 201);
    EXPECT_EQ(first->level, 0);
    EXPECT_EQ(years_of(first), (std::vector<uint16_t>{2002, 2006}));
    EXPECT_EQ(first->years.get(0)->choice.host, nation(116));
    EXPECT_EQ(first->years.get(0)->choice.co_host, nation(135));
    // The fixed hosts of a hidden tournament are hidden too.
    const HOST_COMP_INFO *every = entry_of(hosts, 100100);
    // Year 0 marks hosts that serve every edition, so such an entry holds one element and no real
    // year.
    ASSERT_EQ(years_of(every), (std::vector<uint16_t>{0}));
    EXPECT_EQ(every->years.get(0)->choice.co_host, nation(1438));
    EXPECT_EQ(every->years.get(0)->choice.show, 0);

    // The cursor names the first announcement later than today.
    const struct
    {
        int32_t day, month;
        // Days count from 0 in a leap year, where 10 March is 31 + 29 + 9 = 69. In 2006 that
        // number falls on 11 March, so on 10 March day 69 is still to come, while on 11 March it
        // is no longer later than today and the cursor names 191. On 30 December nothing later is
        // left, and the cursor wraps to the first entry, day 0.
        int16_t announced;
    } cases[] = {{15, 2, 191}, {11, 2, 191}, {10, 2, 69}, {1, 0, 9}, {30, 11, 0}};
    for (const auto &c : cases) {
        world->set_today(c.day, c.month, 2006);
        // A new object for each date, because setup_new_game() is what places the cursor.
        COMP_HOSTS fresh;
        fresh.setup_new_game();
        EXPECT_EQ(fresh.get_entries().get(fresh.get_cursor())->announcement_day, c.announced) << c.day << "." << c.month;
    }
}

TEST_F(CompHosts, EachAnnouncementDayDecidesItsActiveTournamentsInOneCall)
{
    const struct
    {
        uint16_t year;
        int32_t day;
        bool decides;
    } cases[] = {
        // The announcement days are counted in a leap year, so from March on a year that is
        // not one announces a calendar day later.
        {2006, 10, false},
        {2006, 11, true},
        {2008, 10, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.day << " March " << c.year);
        // Starting on 1 February puts the cursor on entry 2, after the days 0 and 9 and before day
        // 69. The date then jumps straight to March, so one process_day() call has to do all the
        // work.
        world->set_today(1, 1, c.year);
        COMP_HOSTS hosts;
        hosts.setup_new_game();
        ASSERT_EQ(hosts.get_cursor(), 2);
        world->set_today(c.day, 2, c.year);
        hosts.process_day();
        if (!c.decides) {
            // A day too early must leave both the cursor and the editions alone, even the 2004
            // edition that is already past.
            EXPECT_EQ(hosts.get_cursor(), 2);
            EXPECT_EQ(years_of(entry_of(hosts, 102414)), (std::vector<uint16_t>{2004}));
            continue;
        }
        // The cursor has left all the entries of day 69, not just the first of them.
        EXPECT_EQ(hosts.get_entries().get(hosts.get_cursor())->announcement_day, 191);
        // The fixed 2008 stays, 2012 is new and 2004 is past.
        EXPECT_EQ(years_of(entry_of(hosts, 1301388)), (std::vector<uint16_t>{2008, 2012}));
        EXPECT_EQ(entry_of(hosts, 1301388)->years.get(0)->choice.host, nation(755));
        // 2004 is dropped and two editions are filled in, with the same result in 2006 and in
        // 2008: an edition of the current year still counts as one to come.
        EXPECT_EQ(years_of(entry_of(hosts, 102414)), (std::vector<uint16_t>{2008, 2012}));
        // Its every-edition hosts leave nothing to decide.
        EXPECT_EQ(years_of(entry_of(hosts, 100100)), (std::vector<uint16_t>{0}));
    }

    // A tournament that does not run is passed over, and the cursor still moves on.
    world->set_today(1, 1, 2006);
    COMP_HOSTS hosts;
    hosts.setup_new_game();
    // The start day doubles as the mark of a competition that does not run.
    world->comps.at(102414)->set_start_day(ACTUAL_COMP::switched_off);
    world->set_today(11, 2, 2006);
    hosts.process_day();
    // Passing over a tournament also skips the clearing of its past edition, so 2004 stays.
    EXPECT_EQ(years_of(entry_of(hosts, 102414)), (std::vector<uint16_t>{2004}));
    EXPECT_EQ(years_of(entry_of(hosts, 1301388)), (std::vector<uint16_t>{2008, 2012}));
    // Entries 2, 3 and 4 share day 69, so the cursor goes from 2 to 5 even though one of them was
    // skipped.
    EXPECT_EQ(hosts.get_cursor(), 5);

    COMP_HOSTS empty;
    empty.process_day();
    EXPECT_EQ(empty.get_cursor(), 0);
    // Reports were last cleared in SetUp(), so this covers all the calls above, the one on the
    // empty list included.
    EXPECT_TRUE(get_captured_reports().empty());
}

TEST_F(CompHosts, DecidingKeepsFixedEditionsFillsNewOnesAndDropsThePast)
{
    // 20 July 2004 lies between the fixed editions of 2002 and 2006, so one is past, one is kept
    // and 2010 has to be chosen.
    world->set_today(20, 6, 2004);
    COMP_HOSTS hosts;
    hosts.setup_new_game();
    // The getters give const entries, while decide_hosts() changes the one it is given. Calling it
    // directly leaves the announcement day out of the test.
    auto *entry = const_cast<HOST_COMP_INFO *>(entry_of(hosts, 1301385));
    hosts.decide_hosts(*entry);
    ASSERT_EQ(years_of(entry), (std::vector<uint16_t>{2006, 2010}));
    EXPECT_EQ(entry->years.get(0)->choice.host, nation(771));
    // Refers into the entry's own list, so the editions must not change while it is in use.
    const HOST_COMP_CHOICE &chosen = entry->years.get(1)->choice;
    EXPECT_EQ(chosen.show, 1);
    // A level-0 tournament goes to a kind-0 candidate that has waited since 1970; it has
    // now hosted in 2010.
    int32_t marked = 0;
    for (int32_t i = 0; i < hosts.get_candidates().get_count(); ++i) {
        const POSSIBLE_HOST *candidate = hosts.get_candidates().get(i);
        if (candidate->last_hosted[0] != 2010)
            continue;
        EXPECT_EQ(candidate->kind, 0);
        EXPECT_EQ(candidate->choice.host, chosen.host);
        EXPECT_EQ(candidate->choice.co_host, chosen.co_host);
        ++marked;
    }
    // Exactly one: the pick marks the chosen candidate alone, and no built-in history holds 2010
    // beforehand.
    EXPECT_EQ(marked, 1);
}

// A candidate's score grows with the years since it last hosted. For 2000, a pair that last hosted
// in 1950 has waited 50 years and beats a nation of 1999 with one, unless the competition's type
// rules pairs out. If no candidate that may host has a positive score, the first in the list is
// taken.
TEST_F(CompHosts, PickingFavoursTheLongestWaitAmongTheCandidatesThatMayHost)
{
    const struct
    {
        const char *what;
        uint8_t type_code;
        uint8_t level;
        // Kind, host, co-host, last hosted (both indices).
        std::vector<std::tuple<uint8_t, int32_t, int32_t, uint16_t>> candidates;
        // An index into the candidates of the same case.
        int32_t chosen;
        // The chosen candidate's year is overwritten with the edition's, even when that moves it
        // back, as from 2005 to 2000.
        uint16_t year_after;
    } cases[] = {
        {"a pair for world finals", comp_types::world_finals, 1, {{0, 769, -1, 1999}, {0, 797, 786, 1950}}, 1, 2000},
        {"a pair for continental finals", comp_types::continental_finals, 1, {{0, 769, -1, 1999}, {0, 797, 786, 1950}},
         1, 2000},
        {"no pair for qualifying", comp_types::world_qualifying, 1, {{0, 769, -1, 1999}, {0, 797, 786, 1950}}, 0, 2000},
        {"no pair for a club cup", comp_types::national_cup, 1, {{0, 769, -1, 1999}, {0, 797, 786, 1950}}, 0, 2000},
        {"a year later scores less", comp_types::world_finals, 1, {{0, 769, -1, 1991}, {0, 796, -1, 1990}}, 1, 2000},
        {"a year earlier scores more", comp_types::world_finals, 1, {{0, 769, -1, 1990}, {0, 796, -1, 1991}}, 0, 2000},
        {"kind 1 cannot host level 0", comp_types::world_finals, 0, {{1, 769, -1, 1900}, {0, 796, -1, 1999}}, 1, 2000},
        {"hosting after the year is below 0", comp_types::world_finals, 1, {{0, 769, -1, 2001}, {0, 796, -1, 1999}}, 1,
         2000},
        {"no positive score takes the first", comp_types::world_finals, 1, {{0, 769, -1, 2005}, {0, 796, -1, 2001}}, 0,
         2000},
        {"the first even when it may not host", comp_types::world_finals, 0, {{1, 769, -1, 1900}, {0, 796, -1, 2003}},
         0, 2000},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // After the id come the first year, the cycle, the level, the day and month of the
        // announcement (1 January) and the show flag.
        HOST_COMP_INFO entry(9000 + c.type_code, 2000, 4, c.level, 1, 0, 0);
        ASSERT_EQ(entry.comp, world->comps.at(9000 + c.type_code));
        // The random part never outweighs a year, so every draw gives the same answer.
        for (int32_t round = 0; round < 20; ++round) {
            // The lists are rebuilt for each round because a pick rewrites the winner's year,
            // which would change the scores of the next round.
            COMP_HOSTS hosts;
            for (const auto &[kind, host, co_host, last] : c.candidates)
                hosts.add_candidate(kind, choice(host, co_host), last, last);
            HOST_COMP_CHOICE picked;
            ASSERT_TRUE(hosts.pick_host(entry, 2000, picked));
            const POSSIBLE_HOST *expected = hosts.get_candidates().get(c.chosen);
            EXPECT_EQ(picked.host, expected->choice.host);
            EXPECT_EQ(picked.co_host, expected->choice.co_host);
            EXPECT_EQ(picked.show, 0);
            // Each candidate keeps two histories: index 1 for the club cup, index 0 for the three
            // kinds of national team tournament. A pick must touch the one and leave the other as
            // it was.
            const int32_t index = c.type_code == comp_types::national_cup ? 1 : 0;
            EXPECT_EQ(expected->last_hosted[index], c.year_after);
            EXPECT_EQ(expected->last_hosted[1 - index], std::get<3>(c.candidates[c.chosen]));
        }
    }

    // A continental tournament takes only nations of its continent, both of a pair.
    TEST_COMP &comp = *world->comps.at(1301385);
    comp.set_continent(world->continents[0]);
    for (const int32_t id : {769, 797})
        nation(id)->set_continent(world->continents[0]);
    // The co-host alone is on the other continent, which must be enough to refuse the pair.
    nation(786)->set_continent(world->continents[1]);
    HOST_COMP_INFO entry(1301385, 2000, 4, 1, 1, 0, 1);
    COMP_HOSTS hosts;
    // The pair and nation 796, which was given no continent, have waited 100 years against one
    // year for 769. The continent has to be checked before the wait, or 769 could not win.
    hosts.add_candidate(0, choice(797, 786), 1900, 1900);
    hosts.add_candidate(0, choice(796), 1900, 1900);
    hosts.add_candidate(0, choice(769), 1999, 1999);
    HOST_COMP_CHOICE picked;
    ASSERT_TRUE(hosts.pick_host(entry, 2000, picked));
    EXPECT_EQ(picked.host, nation(769));

    // Without candidates nothing is chosen and no edition is added.
    COMP_HOSTS none;
    // Filled beforehand, so the check below shows that a failed pick leaves its output alone.
    picked = choice(771);
    EXPECT_FALSE(none.pick_host(entry, 2000, picked));
    EXPECT_EQ(picked.host, nation(771));
    EXPECT_EQ(count_captured_reports("COMP_HOSTS::pick_host() - no candidate to host the tournament"), 1);
    world->set_today(1, 0, 2000);
    none.decide_hosts(entry);
    EXPECT_EQ(entry.years.get_count(), 0);
}

TEST_F(CompHosts, AskingForAHostAnswersTheSeasonsEditionOrTheEveryEditionOne)
{
    TEST_COMP &comp = *world->comps.at(1301390);
    COMP_HOSTS hosts;
    // Has a 2006 edition as well, so a search by year alone would answer with the wrong
    // tournament's host.
    auto *other = new HOST_COMP_INFO(1301389, 2000, 2, 1, 1, 0, 1);
    other->add_year(2006, choice(16));
    hosts.add_entry(other);
    auto *entry = new HOST_COMP_INFO(1301390, 2000, 2, 1, 1, 0, 0);
    entry->add_year(2006, choice(51));
    // The every-edition hosts stand before the 2008 edition on purpose. The list is searched in
    // order, so for 2008 they are met first and the answer is 2 with 1435 and 1438, not nation 16.
    entry->add_year(0, choice(1435, 1438));
    entry->add_year(2008, choice(16));
    hosts.add_entry(entry);
    // Only the first entry of a competition is asked.
    auto *second = new HOST_COMP_INFO(1301390, 2000, 2, 1, 1, 0, 1);
    second->add_year(2010, choice(110));
    hosts.add_entry(second);

    const struct
    {
        uint16_t season;
        // 1 means an edition of that very year, 2 the every-edition hosts, and 0 that nothing was
        // found.
        uint8_t answer;
        int32_t host, co_host;
    } cases[] = {{2006, 1, 51, -1}, {2008, 2, 1435, 1438}, {2010, 2, 1435, 1438}};
    for (const auto &c : cases) {
        comp.set_season_year_value(c.season);
        // Starts with another host and show 1, so a field the call fails to write is noticed.
        HOST_COMP_CHOICE out = choice(771);
        EXPECT_EQ(hosts.get_host(&comp, out), c.answer) << c.season;
        EXPECT_EQ(out.host, nation(c.host));
        EXPECT_EQ(out.co_host, c.co_host == -1 ? nullptr : nation(c.co_host));
        // The entry's show flag, whatever the output held.
        EXPECT_EQ(out.show, 0);
    }

    HOST_COMP_CHOICE untouched = choice(771);
    world->comps.at(102414)->set_season_year_value(2006);
    // This competition has no entry at all, which gives 0 just as an entry without a matching
    // edition does.
    EXPECT_EQ(hosts.get_host(world->comps.at(102414), untouched), 0);
    // Takes out the every-edition hosts at index 1. For 2010 the first entry then has no answer,
    // and the second entry, which does have 2010, is still not asked.
    entry->years.remove(1, true, true);
    comp.set_season_year_value(2010);
    EXPECT_EQ(hosts.get_host(&comp, untouched), 0);
    EXPECT_EQ(untouched.host, nation(771));
    EXPECT_EQ(untouched.show, 1);
}

TEST_F(CompHosts, TheFileKeepsEverythingAndRefusesADamagedOne)
{
    world->set_today(1, 1, 2006);
    COMP_HOSTS hosts;
    hosts.setup_new_game();
    // Deciding on 11 March before saving puts chosen editions in the file beside the fixed ones,
    // and a cursor that is not 0.
    world->set_today(11, 2, 2006);
    hosts.process_day();
    ASSERT_EQ(years_of(entry_of(hosts, 102414)).size(), 2u);
    ASSERT_TRUE(hosts.save(save_folder()));
    COMP_HOSTS read;
    ASSERT_TRUE(read.load(save_folder()));
    EXPECT_EQ(read.get_cursor(), hosts.get_cursor());
    ASSERT_EQ(read.get_entries().get_count(), hosts.get_entries().get_count());
    for (int32_t i = 0; i < hosts.get_entries().get_count(); ++i) {
        const HOST_COMP_INFO *a = hosts.get_entries().get(i);
        const HOST_COMP_INFO *b = read.get_entries().get(i);
        EXPECT_EQ(b->comp, a->comp);
        EXPECT_EQ(b->first_year, a->first_year);
        EXPECT_EQ(b->cycle, a->cycle);
        EXPECT_EQ(b->level, a->level);
        EXPECT_EQ(b->announcement_day, a->announcement_day);
        EXPECT_EQ(b->show, a->show);
        // Must stop the test on a difference, because the loop below reads both lists by the same
        // index.
        ASSERT_EQ(years_of(b), years_of(a));
        for (int32_t y = 0; y < a->years.get_count(); ++y) {
            EXPECT_EQ(b->years.get(y)->choice.host, a->years.get(y)->choice.host);
            EXPECT_EQ(b->years.get(y)->choice.co_host, a->years.get(y)->choice.co_host);
            EXPECT_EQ(b->years.get(y)->choice.show, a->years.get(y)->choice.show);
        }
    }
    ASSERT_EQ(read.get_candidates().get_count(), hosts.get_candidates().get_count());
    for (int32_t i = 0; i < hosts.get_candidates().get_count(); ++i) {
        const POSSIBLE_HOST *a = hosts.get_candidates().get(i);
        const POSSIBLE_HOST *b = read.get_candidates().get(i);
        EXPECT_EQ(b->kind, a->kind);
        EXPECT_EQ(b->choice.host, a->choice.host);
        EXPECT_EQ(b->choice.co_host, a->choice.co_host);
        EXPECT_EQ(b->last_hosted[0], a->last_hosted[0]);
        EXPECT_EQ(b->last_hosted[1], a->last_hosted[1]);
    }
    EXPECT_TRUE(get_captured_reports().empty());

    // One entry with one edition, one candidate and the cursor, written at version 1.
    COMP_HOSTS small;
    // The announcement of 10 March is stored as day 69, the leap-year count, and appears in the
    // bytes below as 69, 0.
    auto *entry = new HOST_COMP_INFO(102414, 2000, 4, 1, 10, 2, 1);
    entry->add_year(2004, choice(-1));
    small.add_entry(entry);
    small.add_candidate(1, choice(-1), 1970, 2002);
    ASSERT_TRUE(small.save(save_folder()));
    const BYTES file = read_bytes(saved());
    ASSERT_EQ(file.size(), 12u + 33u);
    // The version is a 16-bit number with its low byte first.
    EXPECT_EQ(file[9] | file[10] << 8, 1);
    const BYTES header(file.begin(), file.begin() + 12);
    // The world has 15 competitions, so the index fits in one byte and the high byte in the body
    // is 0.
    const uint8_t comp_index = static_cast<uint8_t>(world->comps.at(102414)->get_index());
    // In order: the entry count, then the competition index, first year, cycle, level, day, show
    // and a one-byte edition count; the edition's year, host, co-host and show; the candidate
    // count, then kind, host, co-host, show and two years; last the cursor. Numbers of two bytes
    // have the low byte first, and FF FF is a missing nation.
    const BYTES body = {1,    0,    comp_index, 0, 0xD0, 0x07, 4, 1, 69, 0,    1,    1,    0xD4, 0x07, 0xFF, 0xFF, 0xFF,
                        0xFF, 1,    1,          0, 1,    0xFF, 0xFF, 0xFF, 0xFF, 1,    0xB2, 0x07, 0xD2, 0x07, 0,    0};
    EXPECT_EQ(BYTES(file.begin() + 12, file.end()), body);

    const auto with = [&](const BYTES &changed) {
        BYTES bytes = header;
        bytes.insert(bytes.end(), changed.begin(), changed.end());
        return bytes;
    };
    // A cycle of 0 is one year; a cursor past the entries is the first.
    BYTES odd = body;
    // Byte 6 is the cycle and byte 31 the low byte of the cursor. With one entry in the list, a
    // cursor of 7 is out of range.
    odd[6] = 0;
    odd[31] = 7;
    write_bytes(saved(), with(odd));
    COMP_HOSTS mended;
    ASSERT_TRUE(mended.load(save_folder()));
    EXPECT_EQ(mended.get_entries().get(0)->cycle, 1);
    EXPECT_EQ(mended.get_cursor(), 0);

    // A cut file, a negative count and a competition past the table are refused whole; the
    // lists stay as they were.
    std::vector<BYTES> damaged;
    // Cuts at every length from 0 to 32 bytes, so the end of the data falls inside each field and
    // between fields.
    for (size_t cut = 0; cut < body.size(); ++cut)
        damaged.push_back(BYTES(body.begin(), body.begin() + cut));
    BYTES negative = body;
    // Byte 1 is the high byte of the entry count: 01 FF reads as -255 in a signed 16-bit number.
    // Byte 20 does the same for the candidates.
    negative[1] = 0xFF;
    damaged.push_back(negative);
    BYTES negative_candidates = body;
    negative_candidates[20] = 0xFF;
    damaged.push_back(negative_candidates);
    BYTES stray = body;
    // 0x70 is index 112, far beyond the 15 competitions.
    stray[2] = 0x70;
    damaged.push_back(stray);
    for (const BYTES &bad : damaged) {
        write_bytes(saved(), with(bad));
        // Cleared for each file, so the count of 1 below belongs to this load alone.
        clear_captured_reports();
        EXPECT_FALSE(mended.load(save_folder())) << bad.size();
        EXPECT_EQ(count_captured_reports("COMP_HOSTS::load() - cannot open save file"), 1);
        // The lists loaded from the mended file must survive each refusal, so a load may replace
        // them only after the whole file has been read.
        EXPECT_EQ(mended.get_entries().get_count(), 1);
        EXPECT_EQ(mended.get_candidates().get_count(), 1);
    }

    // A file that cannot be made is the save's warning.
    fs::remove(saved());
    // A folder with the file's name makes opening it for writing fail.
    fs::create_directories(saved());
    clear_captured_reports();
    EXPECT_FALSE(small.save(save_folder()));
    EXPECT_EQ(count_captured_reports("COMP_HOSTS::save() - cannot open save file"), 1);
}

// A suite of its own because it needs the manager and nation of the schedule world instead of
// HOSTS_WORLD.
class CompHostsManager : public SCHEDULE_FIXTURE
{
};

TEST_F(CompHostsManager, ACompetitionWithoutANationCopiesTheHostsItIsGiven)
{
    TEST_COMP tournament(980, comp_types::world_finals);
    tournament.set_season_year_value(2006);
    auto *entry = new HOST_COMP_INFO;
    // Set by hand, since this competition is a local object that was never added to the database.
    entry->comp = &tournament;
    HOST_COMP_CHOICE hosts;
    hosts.host = nation;
    entry->add_year(2006, hosts);
    // choose_host() asks the manager's host list, so the entry has to be placed there and not in a
    // list of the test's own.
    manager->get_comp_hosts()->add_entry(entry);

    tournament.choose_host();
    ASSERT_NE(tournament.get_host_choice(false), nullptr);
    EXPECT_EQ(tournament.get_host_choice(false)->host, nation);
    EXPECT_EQ(tournament.get_host_choice(false)->co_host, nullptr);

    // A nation's own competition is hosted at home and never asks.
    TEST_COMP national(981, comp_types::world_finals);
    national.set_season_year_value(2006);
    national.set_nation(nation);
    // The entry now offers a host for this competition too, so the null below shows that it was
    // not asked, not that there was no answer.
    entry->comp = &national;
    national.choose_host();
    EXPECT_EQ(national.get_host_choice(false), nullptr);
    // The entry stays in the manager's list after this test's local competitions are gone, so its
    // pointer to one of them is cleared first.
    entry->comp = nullptr;
}

} // namespace
