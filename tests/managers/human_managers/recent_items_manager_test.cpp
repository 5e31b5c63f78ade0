// Each human manager's recently viewed people and teams: the lists keep ten of each, the
// newest last, and a report pushes the changed list to the manager's own client.
#include "managers/human_managers/recent_items_manager.h"

#include "../../game/game_fixture.h"
#include "../enrolled_human.h"

#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/actual_persons.h"
#include "database/persons/human_non_player.h"
#include "foundation/message.h"
#include "foundation/select_screen_info.h"
#include "managers/human_non_players.h"
#include "tests/kernel/loopback_peer.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Feeds database records to a RECENT_ITEMS_MANAGER and reads its per-human lists back as record
// indices, oldest first. One fixture works on the manager alone and passes no request, so only the
// lists matter; the other runs a game with a connected peer and reads from its socket what
// add_item sends out. That reply is taken apart by hand, a head first and then a body whose length
// the head gives. Records go into their tables before they are reported, since items are kept by
// record index and not by pointer.
std::vector<int32_t> indices_of(const RECENT_ITEM_LIST *list)
{
    // A null list gives an empty vector: the loop tests list before calling get_count on it.
    std::vector<int32_t> found;
    for (int32_t i = 0; list && i < list->get_count(); ++i)
        found.push_back(list->get(i)->index);
    return found;
}

class RecentItems : public testing::Test
{
protected:
    RecentItems()
    {
        for (int32_t i = 0; i < 3; ++i)
            humans.push_back(new HUMAN_NON_PLAYER);
        for (HUMAN_NON_PLAYER *human : humans)
            database.get_table(table_ids::persons)->add_record(human);
        for (int32_t i = 0; i < 12; ++i) {
            people.push_back(new ACTUAL_NON_PLAYER);
            database.get_table(table_ids::persons)->add_record(people.back());
            teams.push_back(new TEAM);
            database.get_table(table_ids::teams)->add_record(teams.back());
        }
    }

    DATABASE database;
    RECENT_ITEMS_MANAGER recent;
    std::vector<HUMAN_NON_PLAYER *> humans;
    std::vector<PERSON *> people;
    std::vector<TEAM *> teams;
};

} // namespace

TEST_F(RecentItems, ARepeatMovesToTheNewestPlaceAndTheEleventhDropsTheOldest)
{
    HUMAN_NON_PLAYER *human = humans[0];
    for (int32_t i = 0; i < 3; ++i)
        ASSERT_TRUE(recent.add_item(human, people[static_cast<size_t>(i)], nullptr));
    // The first person is already the oldest, so reporting him again turns p0, p1, p2 into p1, p2,
    // p0 without a duplicate.
    ASSERT_TRUE(recent.add_item(human, people[0], nullptr));
    const int32_t p0 = people[0]->get_index();
    const int32_t p1 = people[1]->get_index();
    const int32_t p2 = people[2]->get_index();
    EXPECT_EQ(indices_of(recent.get_items(human, recent_item_types::person)), (std::vector<int32_t>{p1, p2, p0}));

    for (TEAM *team : teams)
        ASSERT_TRUE(recent.add_item(human, team, nullptr));
    // Twelve teams go in, so the eleventh pushes out team 0 and the twelfth team 1; teams 2 to 11
    // stay.
    std::vector<int32_t> newest_ten;
    for (size_t i = 2; i < teams.size(); ++i)
        newest_ten.push_back(teams[i]->get_index());
    EXPECT_EQ(indices_of(recent.get_items(human, recent_item_types::team)), newest_ten);
    // The people's list is another list.
    EXPECT_EQ(indices_of(recent.get_items(human, recent_item_types::person)), (std::vector<int32_t>{p1, p2, p0}));
    // Every kept item knows its kind.
    const RECENT_ITEM_LIST *kept = recent.get_items(human, recent_item_types::team);
    for (int32_t i = 0; i < kept->get_count(); ++i)
        EXPECT_EQ(kept->get(i)->type, recent_item_types::team);
}

TEST_F(RecentItems, RefusalsAndEntriesMadeOnDemand)
{
    // A real record in its own table, so it is refused for its type alone.
    STADIUM *ground = new STADIUM;
    database.get_table(table_ids::stadiums)->add_record(ground);
    EXPECT_FALSE(recent.add_item(humans[0], ground, nullptr));
    EXPECT_FALSE(recent.add_item(humans[0], nullptr, nullptr));
    EXPECT_FALSE(recent.add_item(nullptr, people[0], nullptr));
    EXPECT_EQ(recent.find_or_add(nullptr), nullptr);

    // A manager without an entry gets an empty one; other types have no list.
    EXPECT_EQ(recent.get_items(humans[1], 2), nullptr);
    // Asking is enough to make the entry: the result is a real list with a count of 0, whereas a
    // null human gives null.
    const RECENT_ITEM_LIST *list = recent.get_items(humans[1], recent_item_types::team);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->get_count(), 0);
    EXPECT_EQ(recent.find_or_add(humans[1]), recent.find_or_add(humans[1]));
    EXPECT_EQ(recent.get_items(nullptr, recent_item_types::person), nullptr);
}

TEST_F(RecentItems, ALeavingManagerTakesOnlyHisListsAndAClosedGameTakesAll)
{
    recent.add_item(humans[0], people[0], nullptr);
    recent.add_item(humans[1], people[1], nullptr);
    recent.add_item(humans[0], teams[0], nullptr);
    // The count is of humans with an entry, not of items: three reports for two humans give 2.
    ASSERT_EQ(recent.get_count(), 2);
    recent.remove_human(humans[0]);
    ASSERT_EQ(recent.get_count(), 1);
    EXPECT_EQ(indices_of(recent.get_items(humans[1], recent_item_types::person)),
              (std::vector<int32_t>{people[1]->get_index()}));
    // A closed game's managers are gone: nothing of theirs may pass to a later game.
    recent.clear();
    EXPECT_EQ(recent.get_count(), 0);
}

TEST(RecentItem, StreamsVersionTypeAndIndex)
{
    const RECENT_ITEM item(recent_item_types::team, 0x01020304);
    QVOS_MSG message;
    ASSERT_TRUE(item.pack(message));
    // Two bytes of version 1, one byte of type, then the index with its low byte first: 0x01020304
    // becomes 04 03 02 01.
    const std::vector<uint8_t> expected = {0x01, 0x00, 0x01, 0x04, 0x03, 0x02, 0x01};
    ASSERT_EQ(message.get_length(), static_cast<int32_t>(expected.size()));
    EXPECT_EQ(std::vector<uint8_t>(message.get_body(), message.get_body() + message.get_length()), expected);

    message.seek(0);
    RECENT_ITEM read;
    ASSERT_TRUE(read.unpack(message));
    EXPECT_EQ(read.type, recent_item_types::team);
    EXPECT_EQ(read.index, 0x01020304);
    // A cut item fails.
    QVOS_MSG cut;
    // Five of the seven bytes: version and type are whole, the index stops after two of its four.
    cut.write_bytes(expected.data(), 5);
    cut.seek(0);
    EXPECT_FALSE(read.unpack(cut));
}

// ---- Over a loopback link

namespace {

// A reply that never came or came short keeps code 0 and an empty body.
struct WIRE_REPLY
{
    int32_t code = 0;
    std::vector<uint8_t> body;
};

// Puts the low byte first, so 04 03 02 01 reads as 0x01020304. Four bytes must be there from at
// onwards; next_remote_reply checks the sizes before it calls this.
int32_t long_at(const std::vector<uint8_t> &bytes, size_t at)
{
    uint32_t value = 0;
    for (size_t i = 0; i < 4; ++i)
        value |= static_cast<uint32_t>(bytes[at + i]) << (8 * i);
    return static_cast<int32_t>(value);
}

class NetRecentItems : public game_fixture::GAME_TEST
{
protected:
    // The next reply that reaches the peer, the kernel working meanwhile.
    WIRE_REPLY next_remote_reply()
    {
        WIRE_REPLY reply;
        // Each try ticks the kernel before it waits, giving pending output a chance to go out to
        // the peer.
        if (!loopback::retry([&] {
                kernel->tick();
                return host::wait_until_readable(peer, 10);
            }))
            return reply;
        const std::vector<uint8_t> head = loopback::read_bytes(peer, 16);
        if (head.size() != 16)
            return reply;
        const std::vector<uint8_t> body = loopback::read_bytes(peer, long_at(head, 4));
        // The code sits at bytes 12 to 15, so a shorter body has none to read; what the manager
        // wrote starts at byte 16.
        if (body.size() < 16)
            return reply;
        reply.code = long_at(body, 12);
        reply.body.assign(body.begin() + 16, body.end());
        return reply;
    }

    HUMAN_NON_PLAYERS registry;
    RECENT_ITEMS_MANAGER recent;
    int peer = host::NO_SOCKET;
};

} // namespace

TEST_F(NetRecentItems, AReportPushesTheListToTheManagersOwnClientOnly)
{
    start();
    int16_t slot = -1;
    peer = connect_peer(slot);
    ASSERT_NE(peer, host::NO_SOCKET);
    ASSERT_GE(slot, 0);
    HUMAN_NON_PLAYER *remote = enrol_new_human(registry);
    remote->client_id = slot;
    HUMAN_NON_PLAYER *local = enrol_new_human(registry);
    local->client_id = HUMAN_NON_PLAYER::local_client;
    auto *player = new ACTUAL_PLAYER;
    database.get_table(table_ids::persons)->add_record(player);
    auto *team = new TEAM;
    database.get_table(table_ids::teams)->add_record(team);

    SELECT_SCREEN_INFO request;
    request.connection = slot;
    request.client_key = 7;
    request.screen_serial = 1;
    request.screen_id = 2;
    // Asked over the link about the local manager: his list changes but goes to no one.
    ASSERT_TRUE(recent.add_item(local, team, &request));
    // Made after the local report: had that one gone over the link as well, it would be the first
    // reply read and its body would not match.
    ASSERT_TRUE(recent.add_item(remote, player, &request));
    const WIRE_REPLY reply = next_remote_reply();
    ASSERT_EQ(reply.code, RECENT_ITEMS_MANAGER::reply_code);
    // A type byte, then 01 00, then the index low byte first. This differs from RECENT_ITEM's own
    // stream, where the type is the third byte.
    std::vector<uint8_t> expected = {recent_item_types::person, 0x01, 0x00};
    for (int shift = 0; shift < 32; shift += 8)
        expected.push_back(static_cast<uint8_t>(player->get_index() >> shift));
    EXPECT_EQ(reply.body, expected);
    EXPECT_EQ(count_code(take_replies(), RECENT_ITEMS_MANAGER::reply_code), 0);
    // The local human's list grew all the same, so the silence does not mean his report was
    // ignored.
    EXPECT_EQ(recent.get_items(local, recent_item_types::team)->get_count(), 1);
    host::close_socket(peer);
}
