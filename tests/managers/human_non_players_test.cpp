#include "managers/human_non_players.h"

#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/human_non_player.h"
#include "foundation/file_name.h"
#include "foundation/file_stream.h"
#include "foundation/folder.h"

#include "../foundation/byte_stream.h"
#include "../foundation/file_fixture.h"

#include <gtest/gtest.h>

#include <vector>

TEST(HumanRegistry, PointsAtHumansThePersonTableOwns)
{
    DATABASE database;
    const DATABASE_TABLE *persons = database.get_table(table_ids::persons);
    {
        HUMAN_NON_PLAYERS registry;
        HUMAN_NON_PLAYER *first = registry.create_human();
        first->in_game = 1;
        HUMAN_NON_PLAYER *second = registry.create_human();
        ASSERT_TRUE(first && second);
        EXPECT_EQ(persons->get_count(), 2);
        EXPECT_EQ(persons->get_record(0), first);
        EXPECT_EQ(persons->get_record(1), second);
        EXPECT_EQ(second->get_index(), 1);

        // Absent and out of play: the next human takes over the record.
        second->away = 1;
        EXPECT_EQ(registry.create_human(), second);
        EXPECT_EQ(second->away, 0);
        EXPECT_EQ(persons->get_count(), 2);

        registry.remove_human(first);
        EXPECT_EQ(registry.get_count(), 1);
        EXPECT_EQ(persons->get_record(0), first);
        registry.clear();
        EXPECT_EQ(registry.get_count(), 0);
        EXPECT_EQ(persons->get_count(), 2);
    }
    // The registry went without deleting anything; the table deletes each record once.
    EXPECT_EQ(persons->get_count(), 2);
}

TEST(HumanRegistry, MakesNoHumanWithoutAWorldToHoldHim)
{
    HUMAN_NON_PLAYERS registry;
    EXPECT_EQ(registry.create_human(), nullptr);
    EXPECT_EQ(registry.get_count(), 0);
}

TEST(HumanRegistry, NewHumansTakeTheNextIndicesOfThePersonTable)
{
    DATABASE database;
    DATABASE_TABLE *persons = database.get_table(table_ids::persons);
    for (int32_t i = 0; i < 3; ++i)
        persons->add_record(new ACTUAL_NON_PLAYER);
    HUMAN_NON_PLAYERS registry;
    HUMAN_NON_PLAYER *first = registry.create_human();
    first->in_game = 1;
    HUMAN_NON_PLAYER *second = registry.create_human();
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->get_index(), 3);
    EXPECT_EQ(second->get_index(), 4);
    EXPECT_EQ(persons->get_record(4), second);
    EXPECT_NE(first->get_unique_id(), second->get_unique_id());

    // A human of the table whom the registry does not list is reused too, and listed.
    registry.clear();
    second->set_password(RAW_STRING("Numbat"));
    second->edit_sessions.add(nullptr);
    EXPECT_EQ(registry.create_human(), second);
    EXPECT_EQ(registry.get_count(), 1);
    EXPECT_FALSE(second->has_password());
    EXPECT_EQ(second->edit_sessions.get_count(), 0);
}

namespace {

class HumansFile : public FILE_FIXTURE
{
protected:
    FOLDER folder() const { return FOLDER(FOLDER::temporary_folder); }

    void write_humans(const std::vector<uint8_t> &bytes)
    {
        FILE_STREAM file;
        ASSERT_TRUE(file.open(folder(), FILE_NAME("humans"), FILE_TYPE(".dat"), FILE_STREAM::write_binary, 1, 0));
        ASSERT_TRUE(bytes.empty() || file.write_bytes(bytes.data(), int32_t(bytes.size())));
        ASSERT_TRUE(file.close());
    }
};

} // namespace

TEST_F(HumansFile, SavedHumansComeBackAbsentAndReadyUnlessPresent)
{
    DATABASE database;
    HUMAN_NON_PLAYERS registry;
    HUMAN_NON_PLAYER *remote = registry.create_human();
    remote->in_game = 1;
    remote->client_id = 3;
    HUMAN_NON_PLAYER *local = registry.create_human();
    local->in_game = 1;
    local->client_id = HUMAN_NON_PLAYER::local_client;
    HUMAN_NON_PLAYER *away = registry.create_human();
    away->in_game = 1;
    away->client_id = HUMAN_NON_PLAYER::local_client;
    away->away = 1;
    HUMAN_NON_PLAYER *retired = registry.create_human();
    retired->in_game = 1;
    retired->client_id = HUMAN_NON_PLAYER::local_client;
    retired->registered = 0;
    ASSERT_TRUE(registry.save(folder()));

    // The saved game's database carries the records; they come back as it saved them.
    std::vector<std::vector<uint8_t>> records;
    for (int32_t i = 0; i < 4; ++i) {
        BYTE_STREAM out;
        ASSERT_TRUE(registry.get_human(i)->save(out, true, true));
        records.push_back(out.bytes);
    }
    registry.clear();
    database.clear_tables();
    std::vector<HUMAN_NON_PLAYER *> loaded;
    for (int32_t i = 0; i < 4; ++i) {
        BYTE_STREAM in(1, records[i]);
        in.position = 1;
        HUMAN_NON_PLAYER *human = new HUMAN_NON_PLAYER;
        ASSERT_TRUE(human->load(in, true, database, table_ids::persons, i, true));
        loaded.push_back(human);
    }
    ASSERT_TRUE(registry.load(folder()));
    ASSERT_EQ(registry.get_count(), 3);
    EXPECT_EQ(registry.get_human(0), loaded[0]);
    EXPECT_EQ(loaded[0]->client_id, HUMAN_NON_PLAYER::absent_client);
    EXPECT_EQ(loaded[0]->continue_ready, 1);
    EXPECT_EQ(loaded[1]->client_id, HUMAN_NON_PLAYER::local_client);
    EXPECT_EQ(loaded[1]->continue_ready, 0);
    EXPECT_EQ(loaded[2]->continue_ready, 1);
    // Not registered: kept in the table, left out of the registry.
    EXPECT_EQ(registry.get_human(2), loaded[2]);
    EXPECT_EQ(database.get_table(table_ids::persons)->get_record(3), loaded[3]);
}

TEST_F(HumansFile, ADamagedFileLeavesTheRegistryAsItWas)
{
    DATABASE database;
    HUMAN_NON_PLAYERS registry;
    HUMAN_NON_PLAYER *human = registry.create_human();
    database.get_table(table_ids::persons)->add_record(new ACTUAL_NON_PLAYER);
    const std::vector<uint8_t> cases[] = {
        {},                                         // no count
        {2, 0, 0, 0, 0, 0, 0},                      // two named, one there
        {1, 0, 1, 0, 0, 0, 0},                      // a staff member, no human
        {1, 0, 9, 0, 0, 0, 0},                      // no one at that index
        {1, 0, 0, 0, 0, 0, 1},                      // not an index-only reference
        {0xFF, 0x7F, 0, 0, 0, 0, 0},                // a count the file cannot hold
        {0xFF, 0xFF},                               // a negative count
    };
    for (const auto &bytes : cases) {
        write_humans(bytes);
        EXPECT_FALSE(registry.load(folder())) << bytes.size();
        ASSERT_EQ(registry.get_count(), 1);
        EXPECT_EQ(registry.get_human(0), human);
    }
    // The same human twice is listed once.
    write_humans({2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    EXPECT_TRUE(registry.load(folder()));
    EXPECT_EQ(registry.get_count(), 1);
}
