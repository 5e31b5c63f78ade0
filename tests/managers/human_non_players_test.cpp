#include "managers/human_non_players.h"

#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/human_non_player.h"
#include "foundation/file_name.h"
#include "foundation/file_stream.h"
#include "foundation/folder.h"
#include "database/persons/light_persons.h"
#include "database/persons/person_name.h"
#include "managers/edit_session.h"
#include "tests/managers/enrolled_human.h"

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
        HUMAN_NON_PLAYER *first = enrol_new_human(registry);
        HUMAN_NON_PLAYER *second = enrol_new_human(registry);
        ASSERT_TRUE(first && second);
        EXPECT_EQ(persons->get_count(), 2);
        EXPECT_EQ(persons->get_record(0), first);
        EXPECT_EQ(persons->get_record(1), second);
        EXPECT_EQ(second->get_index(), 1);

        registry.remove_human(first);
        EXPECT_EQ(registry.get_count(), 1);
        registry.clear();
        EXPECT_EQ(registry.get_count(), 0);
    }
    // The registry went without deleting anything; the table deletes each record once. The
    // confirmed human who left is on record as a retired person.
    EXPECT_EQ(persons->get_count(), 3);
}

TEST(HumanRegistry, MakesNoHumanWithoutAWorldToHoldHim)
{
    HUMAN_NON_PLAYERS registry;
    EXPECT_EQ(registry.get_free_human(), nullptr);
    EXPECT_EQ(registry.get_count(), 0);
}

TEST(HumanRegistry, HandsOutTheSameFreeRecordUntilHeIsConfirmed)
{
    DATABASE database;
    DATABASE_TABLE *persons = database.get_table(table_ids::persons);
    for (int32_t i = 0; i < 3; ++i)
        persons->add_record(new ACTUAL_NON_PLAYER);
    HUMAN_NON_PLAYERS registry;
    HUMAN_NON_PLAYER *free = registry.get_free_human();
    ASSERT_NE(free, nullptr);
    EXPECT_EQ(free->get_index(), 3);
    EXPECT_EQ(registry.get_count(), 0);
    free->set_password(RAW_STRING("Numbat"));
    free->edit_sessions.add(nullptr);
    EXPECT_EQ(registry.get_free_human(), free);
    EXPECT_EQ(persons->get_count(), 4);
    EXPECT_FALSE(free->has_password());
    EXPECT_EQ(free->edit_sessions.get_count(), 0);

    // Bound to a client, he is not free even unconfirmed.
    free->client_id = 2;
    HUMAN_NON_PLAYER *next = registry.get_free_human();
    EXPECT_NE(next, free);
    EXPECT_EQ(next->get_index(), 4);

    // Confirmed, he has a career: never handed out again, and listed once however often
    // he is added.
    registry.add_human(next);
    registry.add_human(next);
    EXPECT_EQ(next->registered, 1);
    EXPECT_EQ(registry.get_count(), 1);
    next->client_id = HUMAN_NON_PLAYER::absent_client;
    free->client_id = HUMAN_NON_PLAYER::absent_client;
    EXPECT_EQ(registry.get_free_human(), free);
}

namespace {

// A session that counts its real applies and its deletion.
struct COUNTED_SESSION : EDIT_SESSION
{
    explicit COUNTED_SESSION(int32_t *deleted) : deleted(deleted) {}
    ~COUNTED_SESSION() override { ++*deleted; }
    uint16_t get_type() const override { return 9; }
    int32_t *deleted;
};

RAW_STRING name_of(const PERSON_NAME *name)
{
    return name ? name->get_text() : RAW_STRING();
}

} // namespace

TEST(HumanRegistry, ALeavingHumanIsFreedUnlessConfirmedThenRetired)
{
    DATABASE database;
    DATABASE_TABLE *persons = database.get_table(table_ids::persons);
    HUMAN_NON_PLAYERS registry;
    int32_t deleted = 0;

    // Unconfirmed: his open sessions go and his record is free for the next human.
    HUMAN_NON_PLAYER *trying = registry.get_free_human();
    trying->client_id = 1;
    trying->edit_sessions.add(new COUNTED_SESSION(&deleted));
    trying->edit_sessions.add(new COUNTED_SESSION(&deleted));
    registry.remove_human(trying);
    EXPECT_EQ(deleted, 2);
    EXPECT_EQ(trying->edit_sessions.get_count(), 0);
    EXPECT_EQ(trying->client_id, HUMAN_NON_PLAYER::absent_client);
    EXPECT_EQ(persons->get_count(), 1);
    EXPECT_EQ(registry.get_free_human(), trying);
    // Taken up by a window again, he is no longer free.
    trying->client_id = 1;

    // Confirmed: a retired person with his names joins the table; his record stays.
    HUMAN_NON_PLAYER *career = enrol_new_human(registry);
    ASSERT_NE(career, trying);
    PERSON_NAME *first = new PERSON_NAME;
    first->set_text(RAW_STRING("Odo"));
    PERSON_NAME *second = new PERSON_NAME;
    second->set_text(RAW_STRING("Vantrell"));
    career->set_first_name(first);
    career->set_second_name(second);
    career->client_id = 1;
    registry.remove_human(career);
    EXPECT_EQ(registry.get_count(), 0);
    ASSERT_EQ(persons->get_count(), 3);
    const auto *retired = dynamic_cast<const RETIRED_PERSON *>(persons->get_record(2));
    ASSERT_NE(retired, nullptr);
    EXPECT_EQ(std::string(retired->get_first_text().get_text()), "Odo");
    EXPECT_EQ(std::string(retired->get_second_text().get_text()), "Vantrell");
    EXPECT_EQ(std::string(name_of(career->get_first_name(nullptr)).get_text()), "Odo");
    EXPECT_EQ(career->client_id, 1);
    delete first;
    delete second;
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
    HUMAN_NON_PLAYER *remote = enrol_new_human(registry);
    remote->in_game = 1;
    remote->client_id = 3;
    HUMAN_NON_PLAYER *local = enrol_new_human(registry);
    local->in_game = 1;
    local->client_id = HUMAN_NON_PLAYER::local_client;
    HUMAN_NON_PLAYER *away = enrol_new_human(registry);
    away->in_game = 1;
    away->client_id = HUMAN_NON_PLAYER::local_client;
    away->away = 1;
    HUMAN_NON_PLAYER *retired = enrol_new_human(registry);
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
    // Every registered human of the saved game is in play again, so none of their
    // records is free for a newcomer.
    for (int32_t i = 0; i < 3; ++i)
        EXPECT_EQ(loaded[i]->in_game, 1) << i;
    EXPECT_EQ(loaded[3]->in_game, 0);
    // Neither the one whose client has gone nor the one away is waited for.
    EXPECT_EQ(registry.count_active_humans(), 1);
    EXPECT_EQ(registry.count_ready_humans(), 0);
    // Not registered: kept in the table, left out of the registry.
    EXPECT_EQ(registry.get_human(2), loaded[2]);
    EXPECT_EQ(database.get_table(table_ids::persons)->get_record(3), loaded[3]);
}

TEST_F(HumansFile, ADamagedFileLeavesTheRegistryAsItWas)
{
    DATABASE database;
    HUMAN_NON_PLAYERS registry;
    HUMAN_NON_PLAYER *human = enrol_new_human(registry);
    database.get_table(table_ids::persons)->add_record(new ACTUAL_NON_PLAYER);
    const std::vector<uint8_t> cases[] = {
        {},                                         // no count
        {2, 0, 0, 0, 0, 0, 0},                      // two named, one there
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
    // The same human twice is listed once; a staff member, no human, and the null
    // reference are passed over.
    write_humans({4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0});
    EXPECT_TRUE(registry.load(folder()));
    ASSERT_EQ(registry.get_count(), 1);
    EXPECT_EQ(registry.get_human(0), human);
}
