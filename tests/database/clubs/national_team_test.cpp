/*
 * Checks a national side in three ways: when its squad may change, how its own fields are read and
 * written across file versions, and what happens to its people when the squad is released. The
 * squad is a list of player references, while each person also holds a national team and job, so a
 * release has to bring both ends into line. Loading takes the file version from the database it is
 * passed; the lock is judged against the current date of a database the side is never handed.
 */
#include "database/clubs/team.h"

#include "../../foundation/byte_stream.h"
#include "competitions/squad_selection_rules.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/actual_persons.h"
#include "database/persons/job.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

void fill_squad(NATIONAL_TEAM &side, int32_t count)
{
    for (int32_t i = 0; i < count; ++i) {
        // An entry has just a stored index and no player object behind it, which is enough because
        // the size check depends on how many entries there are.
        STORED_REFERENCE<PLAYER> entry;
        entry.set_stored_index(i);
        side.get_players().add(entry);
    }
}

} // namespace

TEST(NationalTeams, ANewSideHoldsTwentySixAndTakesChangesUntilLockedPastToday)
{
    DATABASE database;
    QV_DATE today;
    today.set_date(14, 6, 2003, 0);
    database.set_current_date(today);

    NATIONAL_TEAM side;
    EXPECT_EQ(side.squad_size, 26);
    EXPECT_EQ(side.squad_locked, 0);
    EXPECT_TRUE(side.can_change_squad(true));

    side.squad_locked = 1;
    // A lock still holds on its last day: with locked_until equal to today a change is refused,
    // and one day earlier it has lapsed.
    side.locked_until = today;
    EXPECT_FALSE(side.can_change_squad(false));
    side.locked_until = today.subtract_days(1);
    EXPECT_TRUE(side.can_change_squad(false));
    side.locked_until = today.add_days(3);
    EXPECT_FALSE(side.can_change_squad(false));

    // A full squad refuses only when its size is checked; unchecked, the lock decides.
    side.squad_locked = 0;
    fill_squad(side, 26);
    EXPECT_FALSE(side.can_change_squad(true));
    EXPECT_TRUE(side.can_change_squad(false));
    side.squad_locked = 1;
    EXPECT_FALSE(side.can_change_squad(false));
}

TEST(NationalTeams, OwnFieldsComeFromTheVersionsThatHoldThem)
{
    // Squad date, lock date, size 22, refill below 18, then the lock and spare bytes.
    const std::vector<uint8_t> newest = {0x20, 0x00, 0xD3, 0x07, 0x30, 0x00, 0xD3, 0x07, 22, 18, 1, 9};
    // Ten bytes cover two four-byte dates, the size and the refill mark. The lock byte joins at
    // version 31 and the spare byte at 93, so version 92 still reads 11.
    const struct
    {
        int16_t version;
        size_t length;
        uint8_t locked;
        uint8_t spare;
    } cases[] = {{30, 10, 0, 0}, {31, 11, 1, 0}, {92, 11, 1, 0}, {93, 12, 1, 9}};
    for (const auto &c : cases) {
        DATABASE database;
        database.set_version(c.version);
        NATIONAL_TEAM side;
        // Starting from 5 shows that a field the version lacks is set to 0 rather than left as it
        // was.
        side.squad_locked = 5;
        side.spare_byte = 5;
        BYTE_STREAM stream(1, std::vector<uint8_t>(newest.begin(), newest.begin() + c.length));
        ASSERT_TRUE(side.load(stream, false, database, table_ids::teams, 0, true)) << c.version;
        EXPECT_EQ(stream.position, static_cast<int32_t>(c.length)) << c.version;
        EXPECT_EQ(side.squad_date.get_day_of_year(), 0x20) << c.version;
        EXPECT_EQ(side.locked_until.get_year(), 2003) << c.version;
        EXPECT_EQ(side.squad_size, 22) << c.version;
        EXPECT_EQ(side.refill_below, 18) << c.version;
        EXPECT_EQ(side.squad_locked, c.locked) << c.version;
        EXPECT_EQ(side.spare_byte, c.spare) << c.version;
        // A cut anywhere in its own fields fails.
        for (size_t cut = 0; cut < c.length; ++cut) {
            BYTE_STREAM short_stream(1, std::vector<uint8_t>(newest.begin(), newest.begin() + cut));
            EXPECT_FALSE(side.load(short_stream, false, database, table_ids::teams, 0, true)) << cut;
        }
    }

    // Saved alone, the part writes its own fields only; whole, the type code leads.
    NATIONAL_TEAM side;
    BYTE_STREAM alone;
    ASSERT_TRUE(side.save(alone, false, true));
    EXPECT_EQ(alone.bytes.size(), 12u);
    // Byte 8 follows the two dates and holds the squad size, 26 for a new side.
    EXPECT_EQ(alone.bytes[8], 26);
    BYTE_STREAM client;
    ASSERT_TRUE(side.save(client, false, false));
    EXPECT_TRUE(client.bytes.empty());
    BYTE_STREAM whole;
    ASSERT_TRUE(side.save(whole, true, true));
    ASSERT_FALSE(whole.bytes.empty());
    EXPECT_EQ(whole.bytes[0], 11);
    EXPECT_EQ(std::vector<uint8_t>(whole.bytes.begin() + 1, whole.bytes.begin() + 13), alone.bytes);
}

TEST(NationalTeams, ReleasingTheSquadKeepsAPlayingCoachInHisPost)
{
    // Locals are destroyed in reverse order, so the people go before the side they point at, and
    // the side before its nation.
    NATION nation;
    NATIONAL_TEAM side(TEAM_BASE::first_team, &nation, 1);
    ACTUAL_PLAYER player;
    ACTUAL_PLAYER_AND_NON_PLAYER coach;
    player.set_national_team(&side);
    player.set_national_job(job_codes::player);
    coach.set_national_team(&side);
    // Jobs are combined as bits; the release must clear the player bit and leave the coach bit,
    // which is what keeps him with the side.
    coach.set_national_job(job_codes::player | job_codes::coach);
    for (PERSON *person : {static_cast<PERSON *>(&player), static_cast<PERSON *>(&coach)}) {
        STORED_REFERENCE<PLAYER> entry;
        entry.set(PERSON::as_player(person));
        side.get_players().add(entry);
    }

    SQUAD_SELECTION_RULES rules;
    SQUAD_SELECTION_PLAYER_VALUES values;
    side.squad_size = 23;
    // The rules are taken before the release because the value 2 counts the players still in the
    // squad.
    ASSERT_TRUE(side.add_squad_rules(rules, values));
    ASSERT_EQ(rules.get_count(), 1);
    EXPECT_EQ(rules.get_rule(0)->kind, 9);
    EXPECT_EQ(rules.get_rule(0)->limit, 23);
    EXPECT_EQ(rules.get_rule(0)->direction, -1);
    ASSERT_EQ(values.get_count(), 1);
    EXPECT_EQ(values.get_value(0), 2);

    side.release_squad();
    EXPECT_EQ(side.get_players().get_count(), 0);
    EXPECT_EQ(player.get_national_team(), nullptr);
    EXPECT_EQ(coach.get_national_team(), &side);
    EXPECT_EQ(coach.get_national_job(), job_codes::coach);
}
