// The hall of fame: the built-in list, who is entered and where, the 500 limit, and the
// file in the data folder.
#include "managers/awards/hall_of_fame_manager.h"

#include "person_records_world.h"

#include "database/persons/job.h"
#include "foundation/file_stream.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Exercises the hall of fame in memory and through its file, hall_of_fame.dat in the program's
// data folder. The fixture adds a human manager to the person records world, and its helpers
// replace the list with entries of known scores. Tests then add entries or managers, look at
// scores by position, highest first, and save and load to see what survives. Several edit the
// file's bytes directly: the entry count is the four bytes at offset 12, and the entries begin at
// 16. The helpers write that same file too, so a test must call them before it puts its own bytes
// there.
class HallOfFame : public PERSON_RECORDS_WORLD
{
protected:
    // Index in the person table, which must match the place that the person added in SetUp
    // receives.
    static constexpr int32_t human = 6;

    void SetUp() override
    {
        PERSON_RECORDS_WORLD::SetUp();
        fs::create_directories(program / "data");
        world_fixture::put(database, table_ids::persons, create_person(person_kinds::human_non_player), 300);
    }

    fs::path file() const { return program / "data" / "hall_of_fame.dat"; }

    // A list of count entries scoring from top down in steps of 1,000.
    void fill(int32_t count, int32_t top)
    {
        remove_all();
        for (int32_t i = 0; i < count; ++i)
            hall.add_entry(RAW_STRING("Ansel Quorn"), RAW_STRING("Tarnby Athletic"), RAW_STRING("Veldra"),
                           top - i * 1000);
        // add_entry does not hold the list to its limit, so this step brings it into its final
        // form.
        hall.sort_and_limit();
    }

    void remove_all()
    {
        // The file of no entries, read back, empties the list.
        FILE_STREAM out;
        // ASSERT_ macros return from the function they stand in, so a helper that uses them has to
        // return void.
        ASSERT_TRUE(out.open(folder_at(program / "data"), FILE_NAME("hall_of_fame"), FILE_TYPE(".dat"),
                             FILE_STREAM::write_binary, 1, 0));
        // The count is the whole content: no entries follow it.
        ASSERT_TRUE(out.write_long(0));
        // Closed before load opens the same file, so that the count has been written out.
        ASSERT_TRUE(out.close());
        ASSERT_TRUE(hall.load());
    }

    bool holds(const char *name) const
    {
        for (int32_t i = 0; i < hall.get_count(); ++i)
            if (hall.get_entry(i)->name.equals(name))
                return true;
        return false;
    }

    HALL_OF_FAME_MANAGER hall;
};

TEST_F(HallOfFame, AFirstStartWritesTheBuiltInListInScoreOrder)
{
    ASSERT_TRUE(hall.load());
    ASSERT_TRUE(fs::exists(file()));
    const BYTES bytes = read_bytes(file());
    int32_t count = 0;
    // Guards the copy below, which reads bytes 12 to 15.
    ASSERT_GT(bytes.size(), 16u);
    std::memcpy(&count, bytes.data() + 12, 4);
    EXPECT_EQ(count, 256);

    // A second manager starts empty, so what it holds can only come from load.
    HALL_OF_FAME_MANAGER again;
    ASSERT_TRUE(again.load());
    ASSERT_EQ(again.get_count(), 256);
    for (int32_t i = 0; i < 4; ++i)
        EXPECT_EQ(again.get_entry(i)->score, 500000) << i;
    // Exactly four entries share the top score.
    EXPECT_LT(again.get_entry(4)->score, 500000);
    for (int32_t i = 0; i < again.get_count(); ++i) {
        const HALL_OF_FAME_ENTRY *entry = again.get_entry(i);
        if (i > 0) {
            EXPECT_GE(again.get_entry(i - 1)->score, entry->score) << i;
        }
        EXPECT_FALSE(entry->name.is_empty() || entry->club.is_empty() || entry->nation.is_empty()) << i;
        EXPECT_EQ(entry->game_identifier, 0);
        EXPECT_EQ(entry->date.get_year(), 2003);
    }
    EXPECT_EQ(again.get_entry(255)->score, 283000);
}

TEST_F(HallOfFame, ANegativeScoreSitsBelowTheLowest)
{
    fill(0, 0);
    ASSERT_EQ(hall.get_count(), 0);
    hall.add_entry(RAW_STRING("A"), RAW_STRING("B"), RAW_STRING("C"), -5);
    EXPECT_EQ(hall.get_entry(0)->score, 0);

    hall.setup_default_entries();
    hall.add_entry(RAW_STRING("A"), RAW_STRING("B"), RAW_STRING("C"), -5);
    // The built-in list ends at 283,000 in place 255, so the negative score becomes 282,000, 1,000
    // lower, and takes place 256.
    EXPECT_EQ(hall.get_entry(256)->score, 282000);

    fill(1, 500);
    hall.add_entry(RAW_STRING("A"), RAW_STRING("B"), RAW_STRING("C"), -5);
    // 1,000 below 500 would be -500; the score stops at 0.
    EXPECT_EQ(hall.get_entry(1)->score, 0);
}

TEST_F(HallOfFame, OnlyAHumanManagerIsEnteredAndWithoutAClubAsNone)
{
    hall.setup_default_entries();
    EXPECT_FALSE(hall.add_manager(nullptr, 900000));
    EXPECT_FALSE(hall.add_manager(person(1), 900000));
    EXPECT_FALSE(hall.add_manager(person(player), 900000));
    // None of the three refused calls left an entry behind.
    EXPECT_EQ(hall.get_count(), 256);

    ASSERT_TRUE(hall.add_manager(person(human), 900000));
    ASSERT_EQ(hall.get_count(), 257);
    // 900,000 beats the built-in top score of 500,000, so the new entry comes first.
    const HALL_OF_FAME_ENTRY *entry = hall.get_entry(0);
    EXPECT_EQ(entry->score, 900000);
    EXPECT_TRUE(entry->club.equals("None"));
    EXPECT_TRUE(entry->nation.equals("None"));

    person(human)->set_club_team(team(1));
    person(human)->set_club_job(job_codes::manager);
    // 1,000 is below every built-in score, so this second entry lands last, at index 257 of 258.
    ASSERT_TRUE(hall.add_manager(person(human), 1000));
    RAW_STRING club("<%club#1>");
    // The number 1 ties the club to the #1 in the text above.
    club.insert_client(1, team(1)->get_club());
    EXPECT_TRUE(hall.get_entry(257)->club.equals(club));
    // Without this the comparison above would prove nothing if the club's own text came out as
    // "None".
    EXPECT_FALSE(club.equals("None"));
}

TEST_F(HallOfFame, AFullListKeepsTheFiveHundredHighest)
{
    fill(500, 600000);
    ASSERT_EQ(hall.get_count(), 500);
    // Below the 500th: added and at once removed.
    ASSERT_TRUE(hall.add_manager(person(human), 1000));
    EXPECT_EQ(hall.get_count(), 500);
    // The lowest score of the filled list, 101,000, is still in the last place.
    EXPECT_EQ(hall.get_entry(499)->score, 600000 - 499 * 1000);

    // A file of 600 is read whole and shrinks at the next addition.
    fill(0, 0);
    for (int32_t i = 0; i < 600; ++i)
        hall.add_entry(RAW_STRING("Ansel Quorn"), RAW_STRING("Tarnby"), RAW_STRING("Veldra"), i);
    ASSERT_TRUE(hall.save());
    HALL_OF_FAME_MANAGER again;
    ASSERT_TRUE(again.load());
    // Neither add_entry, save nor load cuts the list down.
    EXPECT_EQ(again.get_count(), 600);
    EXPECT_EQ(again.get_entry(0)->score, 599);
    ASSERT_TRUE(again.add_manager(person(human), 550));
    EXPECT_EQ(again.get_count(), 500);
    // The scores were 0 to 599 and 550 now occurs twice. The 499 scores from 599 down to 101, plus
    // the extra 550, make 500.
    EXPECT_EQ(again.get_entry(499)->score, 101);
    fill(0, 0);
}

TEST_F(HallOfFame, ADamagedFileKeepsTheEntriesReadAndAFailedWriteKeepsTheOldFile)
{
    fill(2, 500000);
    ASSERT_TRUE(hall.save());
    const BYTES two = read_bytes(file());
    hall.setup_default_entries();
    ASSERT_TRUE(hall.save());
    const BYTES whole = read_bytes(file());

    // A third entry promised and cut short: the two before it stay.
    BYTES damaged = two;
    // Lowest byte of the count, which was 2.
    damaged[12] = 3;
    // The first 14 bytes of an entry from the larger file, too few to complete the third.
    damaged.insert(damaged.end(), whole.begin() + 16, whole.begin() + 30);
    write_bytes(file(), damaged);
    HALL_OF_FAME_MANAGER cut;
    EXPECT_FALSE(cut.load());
    EXPECT_EQ(cut.get_count(), 2);

    // A count far beyond the file reads what is there and stops.
    BYTES huge = whole;
    // Highest byte of the count: 256 becomes 0x7F000100, over two thousand million, yet still
    // positive as a signed number.
    huge[15] = 0x7F;
    write_bytes(file(), huge);
    HALL_OF_FAME_MANAGER bounded;
    EXPECT_FALSE(bounded.load());
    EXPECT_EQ(bounded.get_count(), 256);

    // A file of another type is not a hall of fame: the built-in list again.
    write_file(file(), "not a hall of fame");
    HALL_OF_FAME_MANAGER foreign;
    // Falling back to the built-in list counts as success, unlike the two damaged files above.
    EXPECT_TRUE(foreign.load());
    EXPECT_EQ(foreign.get_count(), 256);

    // The new file cannot be made: the old one stays whole.
    fill(3, 100);
    // Must follow fill, which has just overwritten the file with an empty list.
    write_bytes(file(), whole);
    // save writes under this name first; a folder already bearing it keeps the new file from being
    // opened.
    fs::create_directories(program / "data" / "hall_of_fame.dat.new");
    clear_captured_reports();
    // The answer is true even though nothing was saved; the captured report is what shows the
    // failure.
    EXPECT_TRUE(hall.save());
    EXPECT_EQ(count_captured_reports("HALL_OF_FAME_MANAGER::save - Error saving file. File not saved."), 1);
    EXPECT_EQ(read_bytes(file()), whole);
}

} // namespace
