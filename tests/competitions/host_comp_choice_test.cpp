/*
 * Covers a choice of host and co-host nations that is set by unique id but streamed by position in
 * the nations table. Ids and positions differ on purpose, so mixing them up would pick another
 * nation.
 */
#include "../foundation/byte_stream.h"

#include "competitions/host_comp_choice.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"

#include <gtest/gtest.h>

#include <vector>

TEST(HostCompChoice, SetsNationsByIdAndStreamsThemAsIndices)
{
    DATABASE database;
    DATABASE_TABLE *nations = database.get_table(table_ids::nations);
    NATION *nations_by_name[3];
    // Nations lie in name order, not in id order.
    const int32_t ids[] = {700, 20, 350};
    for (int32_t i = 0; i < 3; ++i) {
        nations_by_name[i] = new NATION;
        nations_by_name[i]->set_unique_id(ids[i]);
        nations->add_record(nations_by_name[i]);
    }

    HOST_COMP_CHOICE choice;
    choice.show = 0;
    // An id of -1 means no co-host, and setting a choice turns show back on.
    choice.set(350, -1);
    EXPECT_EQ(choice.host, nations_by_name[2]);
    EXPECT_EQ(choice.co_host, nullptr);
    EXPECT_EQ(choice.show, 1);
    choice.set(20, 700);
    EXPECT_EQ(choice.host, nations_by_name[1]);
    EXPECT_EQ(choice.co_host, nations_by_name[0]);
    // The two ids are looked up separately: an unknown host becomes null while the co-host is
    // still found.
    choice.set(999, 20);
    EXPECT_EQ(choice.host, nullptr);
    EXPECT_EQ(choice.co_host, nations_by_name[1]);

    choice.set(700, 350);
    choice.show = 0;
    BYTE_STREAM stream;
    ASSERT_TRUE(choice.pack(stream));
    // Two bytes for each position, low byte first, then show: host at 0, co-host at 2, show 0. A
    // missing nation is written as 0xFFFF.
    EXPECT_EQ(stream.bytes, (std::vector<uint8_t>{0, 0, 2, 0, 0}));
    HOST_COMP_CHOICE read;
    ASSERT_TRUE(read.unpack(stream));
    EXPECT_EQ(read.host, nations_by_name[0]);
    EXPECT_EQ(read.co_host, nations_by_name[2]);
    EXPECT_EQ(read.show, 0);

    HOST_COMP_CHOICE alone;
    BYTE_STREAM none;
    ASSERT_TRUE(alone.pack(none));
    EXPECT_EQ(none.bytes, (std::vector<uint8_t>{0xFF, 0xFF, 0xFF, 0xFF, 1}));
    // An index past the table and a cut stream are refused; the choice keeps its nations.
    for (const std::vector<uint8_t> &bad : {std::vector<uint8_t>{3, 0, 0xFF, 0xFF, 1}, std::vector<uint8_t>{0, 0, 2}}) {
        // Position 3 is one past the three nations; the second stream ends inside the co-host's
        // position.
        BYTE_STREAM bad_stream(1, bad);
        EXPECT_FALSE(read.unpack(bad_stream));
        EXPECT_EQ(read.host, nations_by_name[0]);
    }
}
