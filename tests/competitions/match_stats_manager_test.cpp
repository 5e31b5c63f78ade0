#include "competitions/match_stats_manager.h"

#include "../foundation/file_fixture.h"
#include "comp_fixture.h"

#include "database/clubs/nation.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/human_non_player.h"
#include "database/persons/non_playing_data.h"
#include "foundation/file_stream.h"
#include "managers/human_non_players.h"
#include "match/match.h"
#include "match/match_stats.h"
#include "match/match_team.h"
#include "report_capture.h"
#include "tests/managers/enrolled_human.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

// Two nations; clubs of the first play in its open top league or a closed second one,
// and one club of each nation plays in no league.
struct STORE_WORLD
{
    STORE_WORLD()
    {
        for (NATION *&nation : nations) {
            nation = new NATION;
            database.get_table(table_ids::nations)->add_record(nation);
        }
        open_league = new TEST_COMP(300, comp_types::top_league);
        closed_league = new TEST_COMP(301, comp_types::lower_league);
        other_open_league = new TEST_COMP(302, comp_types::top_league);
        database.get_table(table_ids::competitions)->add_record(open_league);
        database.get_table(table_ids::competitions)->add_record(closed_league);
        database.get_table(table_ids::competitions)->add_record(other_open_league);
        ACTUAL_COMP *leagues[] = {open_league, open_league, closed_league, nullptr, nullptr, other_open_league};
        NATION *homes[] = {nations[0], nations[0], nations[0], nations[0], nations[1], nations[0]};
        for (int32_t i = 0; i < 6; ++i) {
            auto *club = new CLUB;
            club->set_nation(homes[i]);
            database.get_table(table_ids::clubs)->add_record(club);
            auto *team = new TEAM;
            team->set_kind(TEAM_BASE::first_team);
            team->set_owner(club);
            team->set_division(leagues[i]);
            club->get_teams().add(team);
            database.get_table(table_ids::teams)->add_record(team);
            teams[i] = team;
            team->set_unique_id(1000 + i);
        }
        // A side without a manager takes a stand-in's staff record.
        database.get_table(table_ids::non_playing_data)->add_record(new NON_PLAYING_DATA);
    }

    // A match of the two teams as set-up leaves it, to be written as a match file.
    std::unique_ptr<MATCH> match_of(int32_t home, int32_t away) const
    {
        FIXTURE fixture;
        fixture.home_team = teams[home];
        fixture.away_team = teams[away];
        fixture.substitution_rule = 1;
        auto match = std::make_unique<MATCH>();
        match->setup_from_fixture(fixture, RANDOM_SEED(1, 2), true, false);
        EXPECT_TRUE(match->is_usable());
        // This world keeps no formation templates: the managers say so, and the sides
        // are what the store is about.
        clear_captured_reports();
        return match;
    }

    MATCH_STATS stats_for(int32_t home, int32_t away, uint8_t type, bool full = true) const
    {
        MATCH_STATS stats;
        stats.result.home_team = teams[home];
        stats.result.away_team = teams[away];
        stats.result.fixture_kind = type;
        stats.full_match = full ? 1 : 0;
        return stats;
    }

    DATABASE database;
    HUMAN_NON_PLAYERS registry;
    NATION *nations[2];
    TEST_COMP *open_league;
    TEST_COMP *closed_league;
    TEST_COMP *other_open_league;
    // 0 and 1 in the open league, 2 in the closed one, 3 in none, 5 in another open
    // league (all of the first nation); 4 of the second nation in none.
    TEAM *teams[6];
};

class MatchStatsStore : public FILE_FIXTURE
{
protected:
    void SetUp() override
    {
        FILE_FIXTURE::SetUp();
        world = std::make_unique<STORE_WORLD>();
        store = std::make_unique<MATCH_STATS_MANAGER>();
        store->set_capacity(5000);
        store->reset();
        clear_captured_reports();
    }
    void TearDown() override
    {
        store.reset();
        world.reset();
        FILE_FIXTURE::TearDown();
    }

    fs::path temp_file(const std::string &name) const
    {
        return fs::path(FOLDER(FOLDER::temporary_folder).get_path()) / name;
    }

    void write_match_file(const char *name, int16_t version, int32_t home, int32_t away) const
    {
        const std::unique_ptr<MATCH> match = world->match_of(home, away);
        // A file of version 100 holds a match of that version.
        if (version < 101)
            match->data_version = static_cast<uint16_t>(version);
        FILE_STREAM file;
        ASSERT_TRUE(file.open(FOLDER(FOLDER::temporary_folder), FILE_NAME(name), FILE_TYPE(".pkm"),
                              FILE_STREAM::write_binary, version, 0));
        ASSERT_TRUE(match->pack(file));
        ASSERT_TRUE(file.close());
    }

    std::unique_ptr<STORE_WORLD> world;
    std::unique_ptr<MATCH_STATS_MANAGER> store;
};

TEST(MatchStatsCapacity, FollowsTheRuleGroupsWithinItsBounds)
{
    const struct { int32_t in_play, full_detail; uint16_t capacity; } cases[] = {
        {10, 2, 12000}, {2, 0, 5000}, {20, 20, 30000}, {0, 0, 5000}, {9, 0, 5000}, {12, 0, 6000}};
    for (const auto &c : cases)
        EXPECT_EQ(MATCH_STATS_MANAGER::compute_capacity(c.in_play, c.full_detail), c.capacity)
            << c.in_play << " " << c.full_detail;
}

TEST_F(MatchStatsStore, AResetSplitsTheCapacityIntoFourRings)
{
    const int32_t sizes[] = {2000, 1500, 1000, 500};
    const int32_t starts[] = {0, 2000, 3500, 4500};
    for (int32_t s = 0; s < 4; ++s) {
        EXPECT_EQ(store->get_segment(s).size, sizes[s]);
        EXPECT_EQ(store->get_segment(s).start, starts[s]);
        EXPECT_EQ(store->get_segment(s).next, 0);
    }
}

TEST_F(MatchStatsStore, TheSegmentFollowsHowMuchTheMatchMattersToTheHumans)
{
    // No human in the game: by fixture type alone.
    const struct { int32_t home, away; uint8_t type; bool full; uint8_t segment; } plain[] = {
        {0, 1, 10, false, 3}, {0, 1, 0, true, 3}, {0, 1, 1, true, 3},
        {2, 0, 2, true, 1}, {0, 2, 2, true, 2}, {3, 0, 2, true, 2},
        {0, 1, 3, true, 2}, {0, 1, 4, true, 1}, {0, 1, 5, true, 1}, {0, 1, 6, true, 1}, {0, 1, 8, true, 1},
        {0, 1, 7, true, 0}, {0, 1, 9, true, 0}, {0, 1, 10, true, 0}, {0, 1, 11, true, 2}, {0, 1, 200, true, 2},
    };
    for (const auto &c : plain)
        EXPECT_EQ(store->get_storage_segment(world->stats_for(c.home, c.away, c.type, c.full)), c.segment)
            << int(c.type) << " " << c.home << "-" << c.away;

    HUMAN_NON_PLAYER *human = enrol_new_human(world->registry);
    ASSERT_TRUE(human);
    // His club's side in the open league: every such match is his own league's (d is
    // 1 for friendlies, 0 otherwise).
    human->set_club_team(world->teams[1]);
    EXPECT_EQ(store->get_storage_segment(world->stats_for(0, 4, 0)), 1);
    EXPECT_EQ(store->get_storage_segment(world->stats_for(4, 0, 3)), 0);
    // Each test asks both sides before the next: the away side's league comes before
    // the home side's nation.
    EXPECT_EQ(store->get_storage_segment(world->stats_for(5, 0, 3)), 0);
    EXPECT_EQ(store->get_storage_segment(world->stats_for(5, 4, 3)), 1);
    // His club is of the nation of a side in its open league: one segment lower.
    human->set_club_team(world->teams[3]);
    EXPECT_EQ(store->get_storage_segment(world->stats_for(4, 0, 3)), 1);
    EXPECT_EQ(store->get_storage_segment(world->stats_for(4, 2, 3)), 2);
    // His nationality is the nation of a side in its open league.
    human->set_club_team(nullptr);
    human->set_nationality(world->nations[0]);
    EXPECT_EQ(store->get_storage_segment(world->stats_for(4, 0, 1)), 1);
    EXPECT_EQ(store->get_storage_segment(world->stats_for(4, 2, 11)), 2);
    // A side he manages comes first, whatever the type.
    world->teams[4]->set_manager(human);
    EXPECT_EQ(store->get_storage_segment(world->stats_for(4, 2, 0)), 0);
    EXPECT_EQ(store->get_storage_segment(world->stats_for(2, 4, 11, false)), 3);
}

TEST_F(MatchStatsStore, ARingThatWrapsGivesTheNumberToTheNewMatch)
{
    MATCH played;
    const std::unique_ptr<MATCH> kept = world->match_of(0, 1);
    MATCH &to_keep = *kept;
    MATCH_STATS first = world->stats_for(0, 1, 10);
    first.attendance = 111;
    EXPECT_TRUE(store->store_match_stats(played, first, &to_keep));
    EXPECT_EQ(first.get_match_number(), 0);
    EXPECT_EQ(first.result.stats_key, 0);
    MATCH_STATS read;
    ASSERT_TRUE(store->get_match_stats(0, read));
    EXPECT_EQ(read.attendance, 111);
    EXPECT_EQ(read.result.home_team, world->teams[0]);

    // Asking again is answered from the cache, without the file.
    fs::remove(temp_file("match_stats_dt.bwt"));
    MATCH_STATS again;
    EXPECT_TRUE(store->get_match_stats(0, again));
    EXPECT_EQ(again.attendance, 111);
    EXPECT_FALSE(store->get_match_stats(1, again));

    MATCH quick;
    quick.quick_simulation = 1;
    for (int32_t n = 1; n < 2000; ++n) {
        MATCH_STATS filler = world->stats_for(2, 3, 10);
        filler.attendance = n;
        store->store_match_stats(quick, filler, nullptr);
        ASSERT_EQ(filler.get_match_number(), n);
    }
    EXPECT_TRUE(fs::exists(temp_file("match_0.pkm")));
    MATCH_STATS newest = world->stats_for(2, 3, 10);
    newest.attendance = 2001;
    EXPECT_TRUE(store->store_match_stats(played, newest, nullptr) == false);
    EXPECT_EQ(newest.get_match_number(), 0);
    EXPECT_EQ(store->get_segment(0).next, 1);
    // The new match took the record and the file; the stale cache is not answered.
    ASSERT_TRUE(store->get_match_stats(0, read));
    EXPECT_EQ(read.attendance, 2001);
    EXPECT_FALSE(fs::exists(temp_file("match_0.pkm")));
    ASSERT_TRUE(store->get_match_stats(1999, read));
    EXPECT_EQ(read.attendance, 1999);
    EXPECT_TRUE(get_captured_reports().empty());
}

TEST_F(MatchStatsStore, NumbersOutsideTheFilledSlotsAnswerFalse)
{
    MATCH played;
    played.quick_simulation = 1;
    MATCH_STATS stats = world->stats_for(0, 1, 0, false);
    ASSERT_TRUE(store->store_match_stats(played, stats, nullptr));
    EXPECT_EQ(stats.get_match_number(), 4500);
    MATCH_STATS read;
    for (const int32_t number : {-1, 0, 1999, 4501, 5000, 40000})
        EXPECT_FALSE(store->get_match_stats(number, read)) << number;
    EXPECT_TRUE(store->get_match_stats(4500, read));
    EXPECT_TRUE(get_captured_reports().empty());
}

// Figures raised after the match (a cup final's manager figures) are written back under
// the match's own number; a number the store never filled is refused.
TEST_F(MatchStatsStore, ReplacedStatisticsAreReadBackUnderTheirNumber)
{
    MATCH played;
    played.quick_simulation = 1;
    MATCH_STATS stats = world->stats_for(0, 1, 0, false);
    ASSERT_TRUE(store->store_match_stats(played, stats, nullptr));
    MATCH_STATS raised;
    ASSERT_TRUE(store->get_match_stats(stats.get_match_number(), raised));
    raised.sides[1].manager_reputations[0] = 6400;
    ASSERT_TRUE(store->replace_match_stats(raised));
    MATCH_STATS read;
    ASSERT_TRUE(store->get_match_stats(stats.get_match_number(), read));
    EXPECT_EQ(read.sides[1].manager_reputations[0], 6400);
    for (const int32_t number : {-1, stats.get_match_number() + 1, 40000}) {
        raised.set_match_number(number);
        EXPECT_FALSE(store->replace_match_stats(raised)) << number;
    }
    // Another match takes the cache: the figures are read back from the file.
    MATCH_STATS other = world->stats_for(1, 0, 0, false);
    ASSERT_TRUE(store->store_match_stats(played, other, nullptr));
    ASSERT_TRUE(store->get_match_stats(stats.get_match_number(), read));
    EXPECT_EQ(read.sides[1].manager_reputations[0], 6400);
}

TEST_F(MatchStatsStore, TheCacheAnswersOnlyForTheNumberItWasReadFor)
{
    MATCH quick;
    quick.quick_simulation = 1;
    MATCH_STATS stats = world->stats_for(0, 1, 10);
    ASSERT_TRUE(store->store_match_stats(quick, stats, nullptr));
    // A damaged record claims another number (the result's number follows the marker).
    {
        FILE_STREAM data;
        ASSERT_TRUE(data.open(FOLDER(FOLDER::temporary_folder), FILE_NAME("match_stats_dt"), FILE_TYPE(".bwt"),
                              FILE_STREAM::update_binary, 1, 0));
        data.seek(1);
        ASSERT_TRUE(data.write_long(7));
        ASSERT_TRUE(data.close());
    }
    MATCH_STATS read;
    ASSERT_TRUE(store->get_match_stats(0, read));
    EXPECT_EQ(read.get_match_number(), 0);
    EXPECT_FALSE(store->get_match_stats(7, read));
}

TEST_F(MatchStatsStore, ASlotWhoseChainCouldNotBeMadeTakesTheNextOne)
{
    // The history's index file cannot be opened while a folder stands in its place.
    fs::create_directories(temp_file("match_stats_id.bwt"));
    MATCH quick;
    quick.quick_simulation = 1;
    MATCH_STATS lost = world->stats_for(0, 1, 0, false);
    store->store_match_stats(quick, lost, nullptr);
    EXPECT_EQ(lost.get_match_number(), 4500);
    MATCH_STATS read;
    EXPECT_FALSE(store->get_match_stats(4500, read));
    fs::remove(temp_file("match_stats_id.bwt"));
    // Round the ring of segment 3 back to that slot.
    for (int32_t n = 1; n <= 500; ++n) {
        MATCH_STATS stats = world->stats_for(0, 1, 0, false);
        stats.attendance = n;
        store->store_match_stats(quick, stats, nullptr);
    }
    ASSERT_TRUE(store->get_match_stats(4500, read));
    EXPECT_EQ(read.attendance, 500);
    ASSERT_TRUE(store->get_match_stats(4501, read));
    EXPECT_EQ(read.attendance, 1);
}

TEST_F(MatchStatsStore, EachMatchKeepsTheMatchFileItsKindAsksFor)
{
    MATCH_STATS stats = world->stats_for(0, 1, 10);
    const int32_t home = 0;
    const int32_t away = 1;

    // Followed live: the match is written as the match file.
    MATCH played;
    const std::unique_ptr<MATCH> live = world->match_of(home, away);
    MATCH &followed = *live;
    ASSERT_TRUE(store->store_match_stats(played, stats, &followed));
    std::unique_ptr<MATCH> loaded(store->load_match(0, stats));
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->teams[1]->team, world->teams[away]);
    {
        FILE_STREAM file;
        ASSERT_TRUE(file.open(FOLDER(FOLDER::temporary_folder), FILE_NAME("match_0"), FILE_TYPE(".pkm"),
                              FILE_STREAM::read_binary, MATCH::file_version, 0));
    }
    // Another pair of sides under that number is not this match.
    EXPECT_FALSE(std::unique_ptr<MATCH>(store->load_match(0, world->stats_for(1, 0, 10))));

    // Otherwise the match day's pre-match file becomes the match file.
    FILE_NAME snapshot;
    ASSERT_TRUE(MATCH_STATS_MANAGER::get_snapshot_name(stats, snapshot));
    EXPECT_STREQ(snapshot.get_text(), "10001001-00");
    write_match_file("10001001-00", 104, home, away);
    MATCH_STATS second = world->stats_for(0, 1, 10);
    ASSERT_TRUE(store->store_match_stats(played, second, nullptr));
    EXPECT_FALSE(fs::exists(temp_file("10001001-00.pkm")));
    loaded.reset(store->load_match(1, second));
    ASSERT_TRUE(loaded);
    // No pre-match file: nothing to rename, and the store says so.
    MATCH_STATS third = world->stats_for(0, 1, 10);
    EXPECT_FALSE(store->store_match_stats(played, third, nullptr));
    EXPECT_TRUE(store->get_match_stats(2, third));

    // Quick-simulated: an older file of the number goes and none is written.
    write_match_file("match_3", 105, home, away);
    MATCH quick;
    quick.quick_simulation = 1;
    MATCH_STATS fourth = world->stats_for(0, 1, 10);
    ASSERT_TRUE(store->store_match_stats(quick, fourth, &followed));
    EXPECT_EQ(fourth.get_match_number(), 3);
    EXPECT_FALSE(fs::exists(temp_file("match_3.pkm")));

    // A file older than version 100, or cut short, is not read.
    write_match_file("match_7", 99, home, away);
    EXPECT_FALSE(std::unique_ptr<MATCH>(store->load_match(7, stats)));
    write_match_file("match_8", 100, home, away);
    EXPECT_TRUE(std::unique_ptr<MATCH>(store->load_match(8, stats)));
    fs::resize_file(temp_file("match_8.pkm"), 12 + 5);
    EXPECT_FALSE(std::unique_ptr<MATCH>(store->load_match(8, stats)));
    EXPECT_FALSE(std::unique_ptr<MATCH>(store->load_match(9, stats)));
}

TEST_F(MatchStatsStore, AQuickMatchDeletesTheMatchFileALoadBroughtUnderItsNumber)
{
    MATCH quick;
    quick.quick_simulation = 1;
    MATCH_STATS stats = world->stats_for(0, 1, 0, false);
    ASSERT_TRUE(store->store_match_stats(quick, stats, nullptr));
    ASSERT_EQ(stats.get_match_number(), 4500);
    const FOLDER folder(FOLDER::temporary_folder);
    ASSERT_TRUE(store->save(folder));
    // The saved game being loaded kept a followed match under that number.
    write_match_file("match_4500", 105, 0, 1);
    ASSERT_TRUE(store->load(folder));
    // Round the ring of segment 3 back to that number.
    int32_t number = -1;
    for (int32_t n = 1; n <= 500; ++n) {
        MATCH_STATS next = world->stats_for(0, 1, 0, false);
        ASSERT_TRUE(store->store_match_stats(quick, next, nullptr));
        number = next.get_match_number();
    }
    ASSERT_EQ(number, 4500);
    EXPECT_FALSE(fs::exists(temp_file("match_4500.pkm")));
    EXPECT_TRUE(get_captured_reports().empty());
}

TEST_F(MatchStatsStore, TheIndexFileRoundTripsAndADamagedOneIsRefusedWhole)
{
    MATCH quick;
    quick.quick_simulation = 1;
    for (const uint8_t type : {10, 10, 3, 0}) {
        MATCH_STATS stats = world->stats_for(0, 1, type);
        stats.attendance = 40 + type;
        ASSERT_TRUE(store->store_match_stats(quick, stats, nullptr));
    }
    const FOLDER folder(FOLDER::temporary_folder);
    ASSERT_TRUE(store->save(folder));
    const fs::path cfg = temp_file("match_stats_cfg.bwt");
    std::ifstream in(cfg, std::ios::binary);
    const BYTES saved((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Header, capacity, the carried value, four segments, four list ids, four slot maps
    // holding two, none, one and one positions.
    ASSERT_EQ(saved.size(), 12u + 2 + 4 + 48 + 4 + 16 + 4 * 4 + 16);

    MATCH_STATS_MANAGER loaded;
    ASSERT_TRUE(loaded.load(folder));
    EXPECT_EQ(loaded.get_capacity(), 5000);
    EXPECT_EQ(loaded.get_segment(0).next, 2);
    EXPECT_EQ(loaded.get_segment(2).next, 1);
    MATCH_STATS read;
    ASSERT_TRUE(loaded.get_match_stats(3500, read));
    EXPECT_EQ(read.attendance, 43);
    ASSERT_TRUE(loaded.get_match_stats(1, read));
    EXPECT_EQ(read.attendance, 50);

    // Damage: a cut file, a count beyond the bytes left, a position naming no index
    // entry, segments that do not fit the capacity or overlap, a next past its size,
    // a slot count the ring cannot have.
    const auto put_long = [](BYTES &bytes, size_t at, int32_t value) {
        for (int i = 0; i < 4; ++i)
            bytes[at + i] = static_cast<uint8_t>(value >> (8 * i));
    };
    const size_t segments_at = 12 + 2 + 4;
    const size_t count_at = segments_at + 48;
    const size_t maps_at = count_at + 4 + 16;
    const struct { const char *what; std::function<void(BYTES &)> damage; } cases[] = {
        {"cut", [](BYTES &b) { b.resize(b.size() - 3); }},
        {"count past the end", [&](BYTES &b) { put_long(b, count_at, 0x10000000); }},
        {"position past the index", [&](BYTES &b) { put_long(b, maps_at + 4, 4); }},
        {"negative position", [&](BYTES &b) { put_long(b, maps_at + 8, -1); }},
        {"sizes past the capacity", [&](BYTES &b) { put_long(b, segments_at + 36, 600); }},
        {"an empty segment", [&](BYTES &b) { put_long(b, segments_at + 12, 0); }},
        {"overlapping segments", [&](BYTES &b) { put_long(b, segments_at + 16, 10); }},
        {"next past the size", [&](BYTES &b) { put_long(b, segments_at + 8, 2000); }},
        {"slot count off the ring", [&](BYTES &b) { put_long(b, segments_at + 8, 1); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        BYTES damaged = saved;
        c.damage(damaged);
        write_bytes(cfg, damaged);
        clear_captured_reports();
        EXPECT_FALSE(loaded.load(folder));
        EXPECT_EQ(count_captured_reports("MATCH_STATS_MANAGER::load() - the file is damaged."), 1);
        // What was loaded before stays.
        EXPECT_EQ(loaded.get_segment(0).next, 2);
        EXPECT_TRUE(loaded.get_match_stats(3500, read));
    }
    fs::remove(cfg);
    clear_captured_reports();
    EXPECT_FALSE(loaded.load(folder));
    EXPECT_EQ(count_captured_reports("MATCH_STATS_MANAGER::load() - cannot open file"), 1);
}

} // namespace

// The match day stores a batch of matches and then books each result: the batch is read
// back as it was stored without the files, while the oldest of a longer run come from the
// files again; a reset forgets them all.
TEST_F(MatchStatsStore, ABatchJustStoredIsReadBackAsStoredWithoutTheFiles)
{
    MATCH quick;
    quick.quick_simulation = 1;
    std::vector<int32_t> numbers;
    for (int32_t n = 0; n < 700; ++n) {
        MATCH_STATS stats = world->stats_for(0, 1, 10);
        stats.attendance = 100 + n;
        ASSERT_TRUE(store->store_match_stats(quick, stats, nullptr));
        numbers.push_back(stats.get_match_number());
    }
    MATCH_STATS read;
    ASSERT_TRUE(store->get_match_stats(numbers[0], read));
    EXPECT_EQ(read.attendance, 100);
    fs::remove(temp_file("match_stats_dt.bwt"));
    fs::remove(temp_file("match_stats_id.bwt"));
    for (int32_t n = 699; n >= 200; --n) {
        ASSERT_TRUE(store->get_match_stats(numbers[static_cast<size_t>(n)], read)) << n;
        EXPECT_EQ(read.attendance, 100 + n) << n;
        EXPECT_EQ(read.get_match_number(), numbers[static_cast<size_t>(n)]) << n;
    }
    EXPECT_FALSE(store->get_match_stats(numbers[1], read));
    store->reset();
    EXPECT_FALSE(store->get_match_stats(numbers[699], read));

    // A number taken over within the batch answers for its new match: segment 3 holds 500.
    for (int32_t n = 0; n <= 500; ++n) {
        MATCH_STATS stats = world->stats_for(0, 1, 0, false);
        stats.attendance = 5000 + n;
        ASSERT_TRUE(store->store_match_stats(quick, stats, nullptr));
    }
    ASSERT_TRUE(store->get_match_stats(4500, read));
    EXPECT_EQ(read.attendance, 5500);
    ASSERT_TRUE(store->get_match_stats(4501, read));
    EXPECT_EQ(read.attendance, 5001);
    ASSERT_TRUE(store->get_match_stats(4500, read));
    EXPECT_EQ(read.attendance, 5500);
}
