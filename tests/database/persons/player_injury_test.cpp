/*
 * Checks a player's injuries and bans, the extra data that holds both lists, and the injury status
 * and history records. The fixture sets the current date and puts one injury kind in the table at
 * index 0, which the tests rely on when they build or look up an injury. Extra data is streamed as
 * the injuries, the bans, and a flag telling whether a status follows. The status comes into being
 * when first asked for, so asking changes what is saved next.
 */
#include "database/persons/player_injury.h"

#include "../../foundation/byte_stream.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/injury.h"
#include "database/persons/player_ban.h"
#include "database/persons/starting_injury.h"
#include "report_capture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Months count from 0, so day(1, 2, 2004) is 1 March. The last argument of set_date stays 0
// throughout.
QV_SHORT_DATE day(int32_t day_of_month, int32_t month, uint16_t year)
{
    QV_SHORT_DATE date;
    date.set_date(day_of_month, month, year, 0);
    return date;
}

// Today is 15 March 2004; the injury table holds one kind that trains lightly at half
// its time.
class PlayerInjuries : public testing::Test
{
protected:
    PlayerInjuries()
    {
        QV_DATE today;
        today.set_date(15, 2, 2004, 0);
        // PLAYER_INJURY is built from a starting injury without being given a date, so the date
        // set here decides whether that injury is running.
        database.set_current_date(today);
        kind->light_training_percent = 50;
        database.get_table(table_ids::injuries)->set_record(kind, 0, true);
    }

    DATABASE database;
    INJURY *kind = new INJURY;
};

} // namespace

TEST_F(PlayerInjuries, DaysLeftCountToTheReturnAndNeverBelowNothing)
{
    PLAYER_INJURY injury;
    injury.injury_date = day(1, 2, 2004);
    injury.days_out = 20;
    injury.light_training_day = 8;
    const QV_SHORT_DATE eleventh = day(11, 2, 2004);
    const QV_SHORT_DATE twenty_fifth = day(25, 2, 2004);
    EXPECT_EQ(injury.get_days_left(nullptr), 20);
    // By 11 March ten days have gone since 1 March, which leaves 20 - 10 = 10. A null date, as
    // above, gives the whole length.
    EXPECT_EQ(injury.get_days_left(&eleventh), 10);
    EXPECT_EQ(injury.get_days_left(&twenty_fifth), 4);
    // Light training was due on day 8 and ten days have gone: 8 - 10 = -2. The result keeps its
    // sign, so a caller can meet a negative number.
    EXPECT_EQ(injury.get_light_training_days_left(&eleventh), -2);
    EXPECT_EQ(injury.get_light_training_days_left(nullptr), 8);
}

TEST_F(PlayerInjuries, AStartingInjuryCountsOnlyWhileItRunsToday)
{
    STARTING_INJURY starting;
    starting.injury.set(kind);
    const struct
    {
        QV_SHORT_DATE start;
        QV_SHORT_DATE end;
        bool injured;
    } cases[] = {
        {day(1, 2, 2004), day(14, 2, 2004), false}, // ended yesterday
        {day(16, 2, 2004), day(30, 2, 2004), false}, // starts tomorrow
        {day(10, 2, 2004), day(25, 2, 2004), true},
    };
    for (const auto &c : cases) {
        starting.start_date = c.start;
        starting.end_date = c.end;
        PLAYER_INJURY injury(starting);
        EXPECT_EQ(injury.get_injury() != nullptr, c.injured);
    }
    // After the loop starting still holds the last case, 10 to 25 March, so the running case must
    // stay last. From today, the 15th, to the 25th is 10 days, and 50 percent of that puts light
    // training on day 5.
    const PLAYER_INJURY injury(starting);
    EXPECT_EQ(injury.days_out, 10);
    EXPECT_EQ(injury.light_training_day, 5);
    EXPECT_EQ(injury.injury_date.get_days_since(day(10, 2, 2004)), 0);
    EXPECT_EQ(injury.cause, injury_causes::none);
}

TEST_F(PlayerInjuries, RemovingAnInjuryRenumbersThoseAfterIt)
{
    EXTRA_PLAYING_DATA extra;
    for (int16_t days = 1; days <= 3; ++days) {
        auto *injury = new PLAYER_INJURY;
        // The length doubles as a mark to tell the injuries apart: once the first is removed, the
        // one with 2 days must stand at position 0.
        injury->days_out = days;
        ASSERT_TRUE(extra.add_injury(injury));
        EXPECT_EQ(injury->list_position, days - 1);
    }
    // With three injuries the valid positions are 0 to 2, so 3 is the first one past the end. A
    // refused removal must leave the list as it was.
    EXPECT_FALSE(extra.remove_injury(3));
    EXPECT_FALSE(extra.remove_injury(-1));
    EXPECT_TRUE(extra.remove_injury(0));
    ASSERT_EQ(extra.get_injury_count(), 2);
    EXPECT_EQ(extra.get_injury(0)->days_out, 2);
    EXPECT_EQ(extra.get_injury(0)->list_position, 0);
    EXPECT_EQ(extra.get_injury(1)->list_position, 1);
    EXPECT_EQ(extra.get_injury(2), nullptr);
}

TEST_F(PlayerInjuries, OnlyItsOwnBansAreRemoved)
{
    EXTRA_PLAYING_DATA extra;
    auto *ban = new PLAYER_BAN;
    EXPECT_FALSE(extra.add_ban(nullptr));
    ASSERT_TRUE(extra.add_ban(ban));
    PLAYER_BAN stranger;
    EXPECT_FALSE(extra.remove_ban(&stranger));
    EXPECT_EQ(count_captured_reports("EXTRA_PLAYING_DATA::remove_ban - Attempted to remove ban that was not added "
                                     "to this player array."),
              1);
    EXPECT_FALSE(extra.remove_ban(nullptr));
    // Still one report: removing a null ban is refused silently, while removing a ban from
    // elsewhere is refused with a message.
    EXPECT_EQ(get_captured_reports().size(), 1u);
    EXPECT_TRUE(extra.remove_ban(ban));
    EXPECT_EQ(extra.get_ban_count(), 0);
}

TEST_F(PlayerInjuries, TheStatusIsStoredOnlyOnceAskedFor)
{
    EXTRA_PLAYING_DATA extra;
    auto *injury = new PLAYER_INJURY;
    injury->set_injury(kind);
    injury->days_out = 12;
    injury->cause = injury_causes::training;
    injury->match.goals_for = -1;
    extra.add_injury(injury);
    extra.add_ban(new PLAYER_BAN);
    BYTE_STREAM out;
    ASSERT_TRUE(extra.write(out));
    // The last byte is the status flag, 0 because nothing has asked this object for its status
    // yet.
    EXPECT_EQ(out.bytes.back(), 0);

    EXTRA_PLAYING_DATA read;
    BYTE_STREAM in(1, out.bytes);
    ASSERT_TRUE(read.read(in, database));
    read.resolve(database);
    EXPECT_FALSE(read.has_injury_status());
    ASSERT_EQ(read.get_injury_count(), 1);
    EXPECT_EQ(read.get_injury(0)->get_injury(), kind);
    EXPECT_EQ(read.get_injury(0)->days_out, 12);
    EXPECT_EQ(read.get_ban_count(), 1);

    // This call makes the status, dated today. has_injury_status only looks, which is why it could
    // be checked above without creating one.
    INJURY_STATUS *status = read.get_injury_status();
    EXPECT_EQ(status->update_date.get_days_since(day(15, 2, 2004)), 0);
    EXPECT_EQ(status->get_load_level(), 90);
    status->set_recurring_injury(0);
    EXPECT_EQ(status->get_recurring_injury(), kind);
    // The recurring injury is a table index, and only index 0 is filled, so 1 gives null.
    status->set_recurring_injury(1);
    EXPECT_EQ(status->get_recurring_injury(), nullptr);
    BYTE_STREAM with_status;
    ASSERT_TRUE(read.write(with_status));
    EXTRA_PLAYING_DATA again;
    BYTE_STREAM in_again(1, with_status.bytes);
    ASSERT_TRUE(again.read(in_again, database));
    EXPECT_TRUE(again.has_injury_status());
    EXPECT_EQ(in_again.position, int32_t(with_status.bytes.size()));
}

TEST_F(PlayerInjuries, AnOldStatusEndsWithADroppedValue)
{
    INJURY_STATUS status;
    status.days_since_match = 3;
    status.last_match_minutes = 60;
    BYTE_STREAM out;
    ASSERT_TRUE(status.write(out));
    // Before the load fields the record ended in one 16-bit value in their place.
    std::vector<uint8_t> old(out.bytes.begin(), out.bytes.end() - 1);
    database.set_version(68);
    INJURY_STATUS read;
    BYTE_STREAM in(1, old);
    ASSERT_TRUE(read.read(in, database));
    // The 3 and 60 written above must not come back. For an old version the stored value is read
    // past and the fields end at 7 and 90.
    EXPECT_EQ(read.days_since_match, 7);
    EXPECT_EQ(read.last_match_minutes, 90);
    EXPECT_EQ(in.position, int32_t(old.size()));
}

TEST_F(PlayerInjuries, ABadCountOrElementFailsTheRead)
{
    // The rows follow the order of reading: injury count, injuries, ban count, bans, status flag.
    // In {0, 0} both lists are empty and well formed, so only the absent flag can fail the read.
    const std::vector<std::vector<uint8_t>> streams = {
        {128},          // more injuries than the list holds
        {0, 200},       // more bans than the list holds
        {1, 0, 0, 0},   // an injury cut short
        {0, 0},         // no status byte
    };
    for (const auto &bytes : streams) {
        EXTRA_PLAYING_DATA extra;
        BYTE_STREAM in(1, bytes);
        EXPECT_FALSE(extra.read(in, database)) << bytes.size();
    }
}

TEST(InjuryHistories, StreamTheirFourFields)
{
    INJURY_HISTORY history;
    history.injury = 5;
    history.cause = injury_causes::match;
    history.days_out = 30;
    BYTE_STREAM out;
    ASSERT_TRUE(history.pack(out));
    // Numbers go low byte first: the injury is 5, 0, 0, 0 in four bytes, and the 30 days out are
    // the closing 30, 0 in two.
    const std::vector<uint8_t> expected = {5, 0, 0, 0, 1, 0, 0, 0x6C, 0x07, 30, 0};
    EXPECT_EQ(out.bytes, expected);
    INJURY_HISTORY read;
    BYTE_STREAM in(1, out.bytes);
    ASSERT_TRUE(read.unpack(in));
    EXPECT_EQ(read.injury, 5);
    EXPECT_EQ(read.days_out, 30);
}
