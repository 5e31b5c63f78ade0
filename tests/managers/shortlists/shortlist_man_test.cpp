// The shortlist manager: its position pools, the clock's walk over the clubs, the daily
// revaluation and the file "shortlist_man".
#include "managers/shortlists/shortlist_man.h"

#include "database/persons/generated_persons.h"
#include "database/persons/light_persons.h"
#include "foundation/file_name.h"
#include "foundation/file_stream.h"
#include "foundation/folder.h"
#include "foundation/message.h"
#include "foundation/raw_string.h"
#include "shortlist_world.h"

#include <algorithm>
#include <set>
#include <utility>

using namespace shortlist_test;

namespace {

// Adds three things to the shared world: reading the file "shortlist_man" back and writing a
// changed one in its place, listing a pool's persons, and running the clock's walk without sending
// clock events.
class ShortlistMan : public SHORTLIST_WORLD
{
protected:
    // Returns the whole file, stream header included, so callers skip FILE_STREAM::header_size
    // bytes before they compare content or pass it to write_saved().
    BYTES saved() const
    {
        const FOLDER folder(FOLDER::temporary_folder);
        return read_bytes(fs::path(folder.build_path(FILE_NAME("shortlist_man"), FILE_TYPE(".dat")).get_text()));
    }

    // Takes the content without the stream header, since the stream puts its own in front; passing
    // the result of saved() unchanged would shift every offset by the header. A failed ASSERT here
    // leaves just this helper, and the calling test runs on.
    void write_saved(const BYTES &bytes) const
    {
        const FOLDER folder(FOLDER::temporary_folder);
        FILE_STREAM file;
        ASSERT_TRUE(file.open(folder, FILE_NAME("shortlist_man"), FILE_TYPE(".dat"), FILE_STREAM::write_binary, 0, 0));
        ASSERT_TRUE(bytes.empty() || file.write_bytes(bytes.data(), int32_t(bytes.size())));
        ASSERT_TRUE(file.close());
    }

    // Lists the persons in the order of the pool's records, so the tests that compare whole
    // vectors check the order as well as the members.
    std::vector<int32_t> pool(int32_t p) const
    {
        std::vector<int32_t> persons;
        const POSITION_POOL_RECORD *records = shortlists.get_pool(p);
        for (int32_t i = 0; i < shortlists.get_pool_size(p); ++i)
            persons.push_back(records[i].person);
        return persons;
    }

    // Runs the clock for the given number of ticks, the first of each day a new day.
    void run_ticks(int32_t ticks)
    {
        for (int32_t t = 0; t < ticks; ++t)
            shortlists.process_shortlist_window();
    }
};

// Appends the value lowest byte first, whatever the machine's own byte order: 30 becomes 1E 00 00
// 00 and -1 becomes four bytes of FF. The cast to unsigned keeps the shift well defined for
// negative values.
void put_long(BYTES &bytes, int32_t value)
{
    for (int32_t i = 0; i < 4; ++i)
        bytes.push_back(uint8_t(uint32_t(value) >> (8 * i)));
}

void put_short(BYTES &bytes, int16_t value)
{
    bytes.push_back(uint8_t(uint16_t(value)));
    bytes.push_back(uint8_t(uint16_t(value) >> 8));
}

// Overwrites four bytes in place, in the same byte order as put_long(). There is no bounds check,
// so offset + 4 must not pass the end of the buffer.
void set_long(BYTES &bytes, size_t offset, int32_t value)
{
    for (size_t i = 0; i < 4; ++i)
        bytes[offset + i] = uint8_t(uint32_t(value) >> (8 * i));
}

} // namespace

// Each of the bits 0x4, 0x8, 0x10 and 0x20 leads to a group of three pools, and a second bit picks
// the one within it: 0x8 with 0x80 gives 5, with 0x200 gives 6 and with 0x800 gives 7. With no
// second bit the slot gets the same pool as with 0x200, so 0x8 alone gives 6.
TEST(ShortlistPools, APoolServesTheFirstMatchingPositionOfASlot)
{
    // Several rows fix which bit wins when more are set: 0x41 goes to pool 0 and not 14, 0x884
    // takes 0x80 before 0x800 (pool 2), and 0xA08 takes 0x800 before 0x200 (pool 7). Flags without
    // a bit that leads to a pool, such as 0x80 or 0x0, fall back to pool 0.
    const struct { uint16_t flags; int32_t pool; } cases[] = {
        {0x1, 0},    {0x41, 0},   {0x2, 1},    {0x84, 2},   {0x804, 3},  {0x2204, 4}, {0x88, 5},
        {0x208, 6},  {0x808, 7},  {0x90, 8},   {0x210, 9},  {0x810, 10}, {0xA0, 11},  {0x220, 12},
        {0x820, 13}, {0x40, 14},  {0x20, 12},  {0x8, 6},    {0x10, 9},   {0x4, 4},    {0x2104, 4},
        {0x884, 2},  {0xA08, 7},  {0x110, 9},  {0x140, 14}, {0x80, 0},   {0x0, 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(SHORTLIST_MAN::position_pool_of(c.flags), c.pool) << std::hex << c.flags;
}

TEST_F(ShortlistMan, PersonsJoinEveryPoolTheyCanFillAndNoOtherOne)
{
    TEST_PLAYER *back = add_player();
    // These three ratings together with centre_back bring him into pools 2 and 4 and no other;
    // pool 4 is the one that asks for the centre_back mark.
    back->ratings[2] = 15;
    back->ratings[10] = 15;
    back->ratings[11] = 15;
    back->centre_back = true;
    TEST_PLAYER *keeper = add_player();
    keeper->ratings[0] = 18;
    // Rated 15 everywhere but not a centre back: every pool but the centre-back one.
    TEST_PLAYER *versatile = add_player();
    std::fill(std::begin(versatile->ratings), std::end(versatile->ratings), 15);
    // One point below the 15 that is enough for the two players above: he must turn up in no pool,
    // which fixes 15 as the lowest rating that counts.
    TEST_PLAYER *weak = add_player();
    std::fill(std::begin(weak->ratings), std::end(weak->ratings), 14);
    auto *coach = new ACTUAL_NON_PLAYER;
    coach->set_club_job(job_codes::coach);
    database.get_table(table_ids::persons)->add_record(coach);
    auto *chairman = new ACTUAL_NON_PLAYER;
    chairman->set_club_job(job_codes::chairman);
    database.get_table(table_ids::persons)->add_record(chairman);
    // A retired person and a virtual player sit in the same table as the others, and the walk over
    // it must pass them by. The chairman above is likewise no candidate for the staff pool, though
    // the coach is.
    database.get_table(table_ids::persons)->add_record(new RETIRED_PERSON(90, RAW_STRING("A"), RAW_STRING("B")));
    database.get_table(table_ids::persons)->add_record(new VIRTUAL_PLAYER);

    // The pools are filled from the persons table, so everyone has to be in it before this call.
    shortlists.initialise_shortlist_players();

    const int32_t b = back->get_index();
    const int32_t v = versatile->get_index();
    // The persons stand in the order of the table: the keeper was added before the versatile
    // player.
    EXPECT_EQ(pool(0), (std::vector<int32_t>{keeper->get_index(), v}));
    EXPECT_EQ(pool(2), (std::vector<int32_t>{b, v}));
    EXPECT_EQ(pool(4), (std::vector<int32_t>{b}));
    for (const int32_t p : {1, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14})
        EXPECT_EQ(pool(p), (std::vector<int32_t>{v})) << p;
    EXPECT_EQ(pool(shortlist_pools::staff), (std::vector<int32_t>{coach->get_index()}));
}

// The busy weeks come round every year, so that the second season's windows are worked
// as hard as the first's.
TEST(ShortlistPace, TheSummerAndJanuaryWindowsAreBusierEveryYear)
{
    // Months count from 0, so {25, 7} is 25 August. A lower pace means a busier time. The borders
    // take the time of day into account: 6 June at 0 is still at pace 5 while the same day at 600
    // is at 3, and 24 August goes from 2 to 1 in the same way.
    const struct { int32_t day, month; uint16_t year; int32_t time; int32_t pace; } cases[] = {
        {25, 7, 2002, 0, 1},  {24, 7, 2002, 600, 1}, {24, 7, 2002, 0, 2},  {21, 6, 2002, 0, 2},
        {20, 6, 2002, 0, 3},  {1, 6, 2002, 0, 3},    {7, 5, 2002, 0, 3},   {6, 5, 2002, 0, 5},
        {6, 5, 2002, 600, 3}, {31, 7, 2002, 0, 5},   {30, 7, 2002, 2345, 1}, {20, 0, 2003, 0, 2},
        {25, 0, 2003, 0, 1},  {10, 0, 2003, 0, 3},   {1, 0, 2003, 0, 5},   {31, 0, 2003, 0, 5},
        {25, 7, 2003, 0, 1},  {21, 6, 2003, 0, 2},   {7, 5, 2003, 0, 3},   {6, 5, 2003, 0, 5},
        {31, 7, 2003, 0, 5},  {1, 8, 2003, 0, 5},    {1, 0, 2004, 0, 5},   {2, 0, 2004, 0, 3},
        {20, 0, 2004, 0, 2},  {25, 0, 2004, 0, 1},   {31, 0, 2004, 0, 5},  {1, 4, 2004, 0, 5},
        {25, 7, 2010, 0, 1},  {15, 10, 2010, 0, 5},
    };
    for (const auto &c : cases) {
        QV_DATE date;
        date.set_date_and_time(c.time, c.day, c.month, c.year, 0);
        EXPECT_EQ(SHORTLIST_MAN::get_shortlist_pace(date), c.pace) << c.day << "." << c.month + 1 << "." << c.year
                                                                     << " " << c.time;
    }
}

// 40 clubs give a step of 0 at every pace; held at 1, each club still comes round.
TEST_F(ShortlistMan, EveryClubOfASmallWorldIsVisitedWithinAPacesDays)
{
    for (int32_t i = 0; i < 40; ++i)
        add_club();
    shortlists.setup(true);
    ASSERT_EQ(shortlists.get_club_count(), 40);
    run_ticks(1);
    // The first window covers 30 clubs at once whatever the step; from then on the window is one
    // step wide, here the single club from 30 to 31.
    ASSERT_EQ(shortlists.visits.size(), 30u);
    EXPECT_EQ(shortlists.get_window_start(), 30);
    EXPECT_EQ(shortlists.get_window_end(), 31);
    // Together with the tick above this makes five full days, the slowest pace there is. The ten
    // clubs left after the first window need ten more ticks at one club a tick.
    run_ticks(5 * SHORTLIST_MAN::ticks_per_day - 1);
    const std::set<int32_t> seen(shortlists.visits.begin(), shortlists.visits.end());
    EXPECT_EQ(seen.size(), 40u);
    // The shuffled order is the one visited.
    for (int32_t p = 0; p < 30; ++p)
        EXPECT_EQ(shortlists.visits[size_t(p)], shortlists.get_shadow_clubs()[size_t(p)]->get_index());
}

TEST_F(ShortlistMan, WithoutTransfersTheClockChangesNothing)
{
    for (int32_t i = 0; i < 3; ++i)
        add_club();
    shortlists.setup(false);
    EXPECT_TRUE(shortlists.is_initialised());
    // The manager counts as set up, but without transfers it takes no clubs into its walk, so a
    // hundred ticks find nobody to visit and leave the window where it started.
    EXPECT_EQ(shortlists.get_club_count(), 0);
    run_ticks(100);
    EXPECT_TRUE(shortlists.visits.empty());
    EXPECT_EQ(shortlists.get_window_end(), SHORTLIST_MAN::first_window_end);
    // The other way to stand still: transfers are on and there is a club list, but the game is not
    // in progress.
    GAME_TEST_ACCESS::set_in_progress(game, false);
    shortlists.setup(true);
    run_ticks(1);
    EXPECT_TRUE(shortlists.visits.empty());
}

TEST_F(ShortlistMan, EachDayRevaluesTheNextSeventhOfTheClubs)
{
    // Fourteen clubs make seven bands of two, so boundary n lies at 2 * n. Club 13, the last one,
    // is in the band from 12 to 14, which has its turn on the seventh day.
    for (int32_t i = 0; i < 14; ++i)
        add_club();
    CLUB *last = dynamic_cast<CLUB *>(database.get_table(table_ids::clubs)->get_record(13));
    TEST_PLAYER *owned = add_player(last);
    // He plays for the club on loan, so its revaluation must leave his value and asking price
    // alone; 77 and 88 are there to show any change.
    TEST_PLAYER *borrowed = add_player(last, contract_kinds::loan);
    borrowed->set_value(77);
    borrowed->set_asking_price(88);
    // The bands are laid out even without transfers, since the daily revaluation does not depend
    // on the walk over the clubs.
    shortlists.setup(false);
    EXPECT_EQ(shortlists.get_band_boundary(1), 2);
    EXPECT_EQ(shortlists.get_band_boundary(6), 12);
    EXPECT_EQ(shortlists.get_band_boundary(7), 14);

    for (int32_t day = 0; day < 6; ++day)
        shortlists.revalue_players_daily();
    EXPECT_EQ(owned->get_stored_transfer_value(), 0);
    shortlists.revalue_players_daily();
    EXPECT_EQ(owned->get_stored_transfer_value(), 1234);
    EXPECT_EQ(owned->get_asking_price(), 5678);
    EXPECT_TRUE(owned->get_contract_with(first_team(last))->transfer_status & transfer_status_flags::not_listed);
    EXPECT_EQ(borrowed->get_stored_transfer_value(), 77);
    EXPECT_EQ(borrowed->get_asking_price(), 88);
    // After the seventh band the counter is back at 0, and the next day starts again with the
    // first clubs.
    EXPECT_EQ(shortlists.get_band_counter(), 0);

    // A second game in the same run bands its own club table.
    shortlists.clear();
    // The table now holds 14 + 7 = 21 clubs, so a band has three. Boundaries kept from the first
    // game would give 2 and 14 here and leave the last seven clubs without a revaluation.
    for (int32_t i = 0; i < 7; ++i)
        add_club();
    shortlists.setup(false);
    EXPECT_EQ(shortlists.get_band_boundary(1), 3);
    EXPECT_EQ(shortlists.get_band_boundary(7), 21);
}

// Every tick moves the window on; only a new day's tick revalues a band.
TEST_F(ShortlistMan, TheClockMovesTheWindowOnEveryTickAndTheBandsOnANewDay)
{
    for (int32_t i = 0; i < 7; ++i)
        add_club();
    shortlists.setup(true);
    const auto tick = [this](int16_t time_code) {
        QVOS_MSG event;
        event.write_short(time_code);
        // The receiver reads from the message's current position; without going back to the start
        // it would read past the time code just written.
        event.seek(0);
        shortlists.receive_process_event(process_events::clock_tick, &event);
    };
    tick(600);
    // Seven clubs are fewer than the first window's 30, so this tick visits each of them once and
    // stops at the end of the list. The time code 600 is not the start of a day, so the band
    // counter stays.
    EXPECT_EQ(shortlists.visits.size(), 7u);
    EXPECT_EQ(shortlists.get_band_counter(), 0);
    tick(0);
    EXPECT_EQ(shortlists.get_band_counter(), 1);
    // Neither another kind of event nor a clock tick without a message may move anything; both are
    // sent with a null message, which must be tolerated.
    shortlists.receive_process_event(process_events::game_time_started, nullptr);
    shortlists.receive_process_event(process_events::clock_tick, nullptr);
    GAME_TEST_ACCESS::set_in_progress(game, false);
    tick(0);
    // Seven visits from the first tick and one from tick(0); the two null messages and the tick
    // outside a running game added none.
    EXPECT_EQ(shortlists.visits.size(), 8u);
    EXPECT_EQ(shortlists.get_band_counter(), 1);
}

TEST_F(ShortlistMan, TheFileWithoutTransfersHoldsTheFlagThePoolsAndTheWalk)
{
    add_club();
    TEST_PLAYER *keeper = add_player();
    // The lowest rating that gets him into pool 0. The pools are filled without transfers too, so
    // the file has one record to show.
    keeper->ratings[0] = 15;
    shortlists.setup(false);
    ASSERT_TRUE(shortlists.save(FOLDER(FOLDER::temporary_folder)));

    BYTES expected(FILE_STREAM::header_size, 0);
    // The club count is 0 although the world has a club, because none is taken in without
    // transfers. The byte after it is the transfers flag.
    put_long(expected, 0);
    expected.push_back(0);
    // All the pool sizes come first, one after the other, and the records of all pools follow
    // them. Pool 0 has the keeper and the others are empty.
    put_long(expected, 1);
    for (int32_t p = 1; p < shortlist_pools::count; ++p)
        put_long(expected, 0);
    // The keeper's record takes 17 bytes: his index, three more longs and a byte.
    put_long(expected, keeper->get_index());
    put_long(expected, -1);
    put_long(expected, 0);
    put_long(expected, 0);
    expected.push_back(0);
    // The walk takes ten bytes: the window's start and end, the band counter and the version of
    // the file. The version stands at the end of the walk and not at the start of the file, so a
    // reader learns it just before the lists that depend on it.
    put_long(expected, 0);
    put_long(expected, 30);
    expected.push_back(0);
    expected.push_back(3);
    // No club marked for a review, no count of interested clubs, no approach.
    put_long(expected, 0);
    put_long(expected, 0);
    put_long(expected, 0);
    const BYTES bytes = saved();
    ASSERT_EQ(bytes.size(), expected.size());
    // The header in expected is a run of zeros that merely holds its place, so the sizes are
    // compared in full but the bytes from behind the header on.
    EXPECT_TRUE(std::equal(bytes.begin() + FILE_STREAM::header_size, bytes.end(),
                           expected.begin() + FILE_STREAM::header_size));
}

TEST_F(ShortlistMan, ASavedGameLoadsAsItWasSavedAndVisitsTheSameClubs)
{
    for (int32_t i = 0; i < 10; ++i)
        add_club();
    TEST_PLAYER *keeper = add_player();
    keeper->ratings[0] = 15;
    shortlists.setup(true);
    CLUB *club = dynamic_cast<CLUB *>(database.get_table(table_ids::clubs)->get_record(4));
    CLUB_SHORTLIST &list = give_slots(club, 2);
    list.formation = 7;
    list.reserved_b = -3;
    SHORTLIST_ENTRY &slot = list.entries[1];
    // Nearly every field gets a value of its own, so that two fields swapped or skipped in saving
    // would show. The keeper's index is what find_shortlist_entry() goes by after loading.
    slot = {2, 0x2204, 1000, -50, 250000, 3, keeper->get_index(), 5, 6, 7, 1, 4, 3, 80};
    // Moves the window off its starting place, so that a load which merely reset it would be
    // noticed.
    run_ticks(3);
    const FOLDER folder(FOLDER::temporary_folder);
    ASSERT_TRUE(shortlists.save(folder));
    const BYTES first = saved();

    VISITING_SHORTLISTS other;
    ASSERT_TRUE(other.load(folder));
    EXPECT_TRUE(other.is_initialised());
    EXPECT_EQ(other.get_window_start(), shortlists.get_window_start());
    ASSERT_NE(other.find_shortlist_entry(club, keeper), nullptr);
    EXPECT_EQ(other.find_shortlist_entry(club, keeper)->bid_percent, 80);
    ASSERT_TRUE(other.save(folder));
    // Saving the loaded game again must give the same bytes, which also covers the fields not
    // looked at one by one.
    EXPECT_EQ(saved(), first);

    // Played on, the loaded game visits the clubs the unbroken one visits.
    shortlists.visits.clear();
    run_ticks(40);
    // run_ticks() drives the fixture's own manager, so the loaded one is run by hand for the same
    // number of ticks. Equal visits need the shuffled club order to be restored as well as the
    // window.
    for (int32_t t = 0; t < 40; ++t)
        other.process_shortlist_window();
    EXPECT_EQ(other.visits, shortlists.visits);
}

// Clubs 0 and 2 are marked for a review; the second player is wanted by two clubs, the
// first by one.
TEST_F(ShortlistMan, TheMarkedClubsAndTheCountsFollowTheWalk)
{
    CLUB *clubs[3] = {add_club(), add_club(), add_club()};
    TEST_PLAYER *first = add_player();
    TEST_PLAYER *second = add_player();
    shortlists.setup(false);
    // Marked in the order 2, 0 and, below, counted with the second player before the first: the
    // file must still list both by rising index, so that the same state gives the same bytes.
    shortlists.set_requirement_update(clubs[2], true);
    shortlists.set_requirement_update(clubs[0], true);
    shortlists.add_shortlisted_person(second, clubs[0]);
    shortlists.add_shortlisted_person(second, clubs[1]);
    shortlists.add_shortlisted_person(first, clubs[2]);
    const FOLDER folder(FOLDER::temporary_folder);
    ASSERT_TRUE(shortlists.save(folder));

    // The end of the file from the version byte on: two marked clubs (0 and 2), two counts of a
    // person and a byte each, and no approaches. That makes 1 + 12 + 14 + 4 = 31 bytes.
    BYTES tail = {3};
    put_long(tail, 2);
    put_long(tail, 0);
    put_long(tail, 2);
    put_long(tail, 2);
    put_long(tail, first->get_index());
    tail.push_back(1);
    put_long(tail, second->get_index());
    tail.push_back(2);
    put_long(tail, 0);
    const BYTES bytes = saved();
    ASSERT_GT(bytes.size(), tail.size());
    EXPECT_TRUE(std::equal(tail.begin(), tail.end(), bytes.end() - int32_t(tail.size())));

    VISITING_SHORTLISTS other;
    ASSERT_TRUE(other.load(folder));
    EXPECT_TRUE(other.needs_requirement_update(clubs[0]));
    EXPECT_FALSE(other.needs_requirement_update(clubs[1]));
    EXPECT_TRUE(other.needs_requirement_update(clubs[2]));
    EXPECT_EQ(other.get_interested_club_count(first), 1);
    EXPECT_EQ(other.get_interested_club_count(second), 2);

    // A file of the first version ends with its version byte: nothing marked, nothing
    // counted.
    const BYTES good(bytes.begin() + FILE_STREAM::header_size, bytes.end());
    // Drops the 30 bytes behind the version byte, which thereby becomes the last one and can be
    // set to 1.
    BYTES first_version(good.begin(), good.end() - int32_t(tail.size() - 1));
    first_version.back() = 1;
    write_saved(first_version);
    ASSERT_TRUE(other.load(folder));
    EXPECT_FALSE(other.needs_requirement_update(clubs[0]));
    EXPECT_EQ(other.get_interested_club_count(second), 0);
    EXPECT_EQ(other.get_window_end(), shortlists.get_window_end());

    // The place of the count of marked clubs, directly behind the version byte at marks - 1.
    const size_t marks = good.size() - (tail.size() - 1);
    // The count of marked clubs and its two entries take 4 + 2 * 4 = 12 bytes. From here the first
    // person is at + 4, his count at + 8 and the second person at + 9.
    const size_t counts = marks + 12;
    const int32_t club_table = database.get_table(table_ids::clubs)->get_count();
    const int32_t person_table = database.get_table(table_ids::persons)->get_count();
    // Each row spoils one thing in an otherwise good file. Writing 2 at marks + 4 turns the clubs
    // 0, 2 into 2, 2, and writing the first player at counts + 9 lists him twice. A resize of 1 or
    // -1 changes the length and leaves the contents as they are.
    const struct
    {
        const char *what;
        size_t offset;
        int32_t value;
        bool as_byte;
        int32_t resize;
    } cases[] = {
        {"more marked clubs than the world", marks, club_table + 1, false, 0},
        {"a negative count of marked clubs", marks, -1, false, 0},
        {"a marked club outside the table", marks + 8, club_table, false, 0},
        {"a marked club twice", marks + 4, 2, false, 0},
        {"more counts than persons", counts, person_table + 1, false, 0},
        {"a count naming no person", counts + 4, person_table, false, 0},
        {"a count of nobody", counts + 8, 0, true, 0},
        {"a person counted twice", counts + 9, first->get_index(), false, 0},
        {"a later version", marks - 1, 4, true, 0},
        {"a byte more", 0, 0, false, 1},
        {"cut inside the counts", 0, 0, false, -1},
    };
    for (const auto &c : cases) {
        BYTES damaged = good;
        if (c.resize)
            damaged.resize(size_t(int32_t(damaged.size()) + c.resize));
        else if (c.as_byte)
            damaged[c.offset] = uint8_t(c.value);
        else
            set_long(damaged, c.offset, c.value);
        write_saved(damaged);
        EXPECT_FALSE(other.load(folder)) << c.what;
        EXPECT_EQ(other.get_club_count(), 0) << c.what;
        // In the rows that spoil the counts the marks before them are good, yet a refused file
        // must not leave clubs[0] marked.
        EXPECT_FALSE(other.needs_requirement_update(clubs[0])) << c.what;
        EXPECT_EQ(other.get_interested_club_count(second), 0) << c.what;
    }
}

// The approaches for managers' posts go with the saved game, each as person, club, refusal
// byte and date; a file of version 2 has none.
TEST_F(ShortlistMan, TheManagerApproachesOfTheSeasonAreSavedWithTheGame)
{
    CLUB *clubs[2] = {add_club(), add_club()};
    TEST_PLAYER *man = add_player();
    shortlists.setup(false);
    shortlists.record_manager_approach(man, clubs[1]);
    shortlists.record_manager_approach(man, clubs[0]);
    // The refusal changes the approach already recorded for this club and adds no new one, so the
    // file below has two entries and not three.
    shortlists.record_manager_refusal(man, clubs[1]);
    const FOLDER folder(FOLDER::temporary_folder);
    ASSERT_TRUE(shortlists.save(folder));

    const QV_SHORT_DATE today(database.get_current_date());
    BYTES tail;
    put_long(tail, 2);
    // The entries stand in the order in which the approaches were made, clubs[1] first, and not by
    // index. Each takes 4 + 4 + 1 + 2 + 2 = 13 bytes.
    for (const auto &[club, refused] : {std::pair{clubs[1], 1}, std::pair{clubs[0], 0}}) {
        put_long(tail, man->get_index());
        put_long(tail, club->get_index());
        tail.push_back(uint8_t(refused));
        put_short(tail, int16_t(today.get_day_of_year()));
        put_short(tail, int16_t(today.get_year()));
    }
    const BYTES bytes = saved();
    ASSERT_GT(bytes.size(), tail.size());
    EXPECT_TRUE(std::equal(tail.begin(), tail.end(), bytes.end() - int32_t(tail.size())));

    VISITING_SHORTLISTS other;
    ASSERT_TRUE(other.load(folder));
    EXPECT_EQ(other.get_manager_approaches(), shortlists.get_manager_approaches());
    EXPECT_EQ(other.count_manager_approaches(man), 2);
    EXPECT_TRUE(other.has_refused_club(man, clubs[1]));
    EXPECT_FALSE(other.has_refused_club(man, clubs[0]));

    const BYTES good(bytes.begin() + FILE_STREAM::header_size, bytes.end());
    // The place of the count of approaches. The first entry has its person at start + 4, its club
    // at start + 8 and its refusal byte at start + 12.
    const size_t start = good.size() - tail.size();
    BYTES second_version(good.begin(), good.begin() + int32_t(start));
    // Nothing is marked and nobody counted here, so between the version byte and the approaches
    // lie just two empty lists of 4 bytes each: the version is at start - 9.
    second_version[start - 9] = 2;
    write_saved(second_version);
    ASSERT_TRUE(other.load(folder)) << "version 2";
    EXPECT_EQ(other.count_manager_approaches(man), 0);

    // A count of 3 asks for 13 bytes more than the file has. The two table rows use the table's
    // size as index, the first one that is too high.
    const struct
    {
        const char *what;
        size_t offset;
        int32_t value;
        bool as_byte;
    } cases[] = {
        {"more approaches than the file holds", start, 3, false},
        {"a negative count", start, -1, false},
        {"a person outside the table", start + 4, database.get_table(table_ids::persons)->get_count(), false},
        {"a club outside the table", start + 8, database.get_table(table_ids::clubs)->get_count(), false},
        {"a refusal flag of 3", start + 12, 3, true},
    };
    for (const auto &c : cases) {
        BYTES damaged = good;
        if (c.as_byte)
            damaged[c.offset] = uint8_t(c.value);
        else
            set_long(damaged, c.offset, c.value);
        write_saved(damaged);
        EXPECT_FALSE(other.load(folder)) << c.what;
        EXPECT_TRUE(other.get_manager_approaches().empty()) << c.what;
    }

    // The first entry read as the club's parting with him: no approach, but a club that
    // asks him no more.
    BYTES parted = good;
    parted[start + 12] = SHORTLIST_MAN::STAFF_APPROACH::parted;
    write_saved(parted);
    ASSERT_TRUE(other.load(folder));
    // The parted entry is left out of the count, which leaves the approach of clubs[0], but it
    // still bars clubs[1] as a refusal does.
    EXPECT_EQ(other.count_manager_approaches(man), 1);
    EXPECT_TRUE(other.has_refused_club(man, clubs[1]));

    // A season on, the approaches are forgotten.
    QV_DATE later = database.get_current_date().add_days(365);
    database.set_current_date(later);
    EXPECT_EQ(shortlists.count_manager_approaches(man), 0);
    EXPECT_FALSE(shortlists.has_refused_club(man, clubs[1]));
}

TEST_F(ShortlistMan, AFileWithoutTheWalkKeepsTheWindowItHad)
{
    add_club();
    shortlists.setup(true);
    ASSERT_TRUE(shortlists.save(FOLDER(FOLDER::temporary_folder)));
    BYTES bytes = saved();
    // The walk (10 bytes) and the three empty lists after it (4 each).
    bytes.resize(bytes.size() - 22);
    write_saved(BYTES(bytes.begin() + FILE_STREAM::header_size, bytes.end()));
    // The ticks come after the save, so the end compared below is the one the manager has at the
    // time of loading and not one taken from the file.
    run_ticks(2);
    const int32_t end = shortlists.get_window_end();
    ASSERT_TRUE(shortlists.load(FOLDER(FOLDER::temporary_folder)));
    EXPECT_EQ(shortlists.get_window_end(), end);
    // The rest of the file is still taken over: the club list comes from it although the walk is
    // missing.
    EXPECT_EQ(shortlists.get_club_count(), 1);
}

TEST_F(ShortlistMan, ADamagedFileIsRefusedWhole)
{
    add_club();
    add_club();
    TEST_PLAYER *keeper = add_player();
    keeper->ratings[0] = 15;
    shortlists.setup(true);
    // The one slot adds 38 bytes to the first shortlist; a shortlist without slots takes 11. The
    // offsets below rest on both figures.
    give_slots(dynamic_cast<CLUB *>(database.get_table(table_ids::clubs)->get_record(0)), 1);
    ASSERT_TRUE(shortlists.save(FOLDER(FOLDER::temporary_folder)));
    const BYTES all = saved();
    const BYTES good(all.begin() + FILE_STREAM::header_size, all.end());
    // Offsets: club count 0, the first shortlist's count 6, pool sizes after both shortlists,
    // the pool record's person after the sizes.
    const int32_t pools = 5 + 11 + 38 + 11;
    // Sixteen pool sizes of 4 bytes each lie between the start of the pools and the keeper's
    // record.
    const int32_t record = pools + 64;
    // The wrong values lie just outside what this world allows: 3 clubs where there are two, a
    // pool of 2 and a person 1 where the table holds the keeper alone, at index 0. An offset of -1
    // writes nothing, and a keep of 0 leaves the length alone.
    const struct { const char *what; int32_t offset; int32_t value; size_t keep; } cases[] = {
        {"more clubs than the world", 0, 3, 0},
        {"a negative club count", 0, -1, 0},
        {"a list longer than the largest", 6, 40, 0},
        {"a pool larger than the person table", pools, 2, 0},
        {"a person outside the table", record, 1, 0},
        {"a negative person", record, -1, 0},
        {"cut inside the pools", -1, 0, size_t(record + 2)},
        {"cut inside the walk", -1, 0, good.size() - 11},
    };
    for (const auto &c : cases) {
        BYTES bytes = good;
        if (c.keep)
            bytes.resize(c.keep);
        // The length of a shortlist is a single byte; writing four here would also spoil the
        // fields behind it, and the load might then fail for another reason.
        if (c.offset == 6)
            bytes[6] = uint8_t(c.value);
        else if (c.offset >= 0)
            for (int32_t i = 0; i < 4; ++i)
                bytes[size_t(c.offset + i)] = uint8_t(uint32_t(c.value) >> (8 * i));
        write_saved(bytes);
        EXPECT_FALSE(shortlists.load(FOLDER(FOLDER::temporary_folder))) << c.what;
        // The manager was set up and working before the first of these loads. A refused file must
        // leave it empty and not set up, neither with its old clubs nor with the part read before
        // the damage.
        EXPECT_EQ(shortlists.get_club_count(), 0) << c.what;
        EXPECT_EQ(shortlists.get_pool_size(0), 0) << c.what;
        EXPECT_FALSE(shortlists.is_initialised()) << c.what;
    }
}

TEST_F(ShortlistMan, AFileThatCannotBeOpenedFailsSaveAndLoad)
{
    const FOLDER folder(FOLDER::temporary_folder);
    // Tried first, while no file of that name exists.
    EXPECT_FALSE(shortlists.load(folder));
    EXPECT_EQ(count_captured_reports("SHORTLIST_MAN::load() - cannot load save file"), 1);
    // A folder under the file's own name keeps the file from being opened for writing, without any
    // need for access rights.
    fs::create_directories(fs::path(folder.build_path(FILE_NAME("shortlist_man"), FILE_TYPE(".dat")).get_text()));
    EXPECT_FALSE(shortlists.save(folder));
    EXPECT_EQ(count_captured_reports("SHORTLIST_MAN::save() - cannot load save file"), 1);
}
