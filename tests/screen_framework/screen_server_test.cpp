/*
 * Feeds hand-built client messages to a SCREEN_SERVER and checks its table of clients, the calls
 * it makes to the screen factory and the bytes of its replies. request() packs a head and passes
 * it straight to receive_message(), so source and connection are whatever the test says.
 * record_call() notes what reached the factory in handler_calls, and table_of() flattens the table
 * for comparison. A factory has to be set before a request has any effect. Only the broadcast test
 * builds a kernel, because its messages are queued and arrive on a tick.
 */
#include "screen_framework/screen_server.h"

#include "foundation/message.h"
#include "foundation/select_screen_info.h"
#include "kernel/kernel_fixture.h"
#include "report_capture.h"

#include <gtest/gtest.h>

#include <vector>

using kernel_fixture::log;
using kernel_fixture::RECORDER;

namespace {

// One call of the factory, kept by value: the checks run after receive_message() has returned,
// when a stored pointer to the message or record could no longer be relied on.
struct HANDLER_CALL
{
    uint32_t screen_id;
    int32_t mode;
    // Where the handler would start reading, or -1 without a message. After a head of four 32-bit
    // values it is 16.
    int32_t position;
    SELECT_SCREEN_INFO record;
};

// Global because the factory's parameters have no room for a context. The ScreenServer fixture
// empties it before each test; ScreenServerBroadcast does not, so a test there can't count on its
// size.
std::vector<HANDLER_CALL> handler_calls;

intptr_t record_call(uint32_t screen_id, int32_t mode, MESSAGE *message, SELECT_SCREEN_INFO *request)
{
    handler_calls.push_back({screen_id, mode, message ? message->tell() : -1, request ? *request : SELECT_SCREEN_INFO{}});
    // Answering 0 does not keep the client out of the table, as the table checks below show.
    return 0;
}

// The head is key, serial, screen id and request code, in that order. The message is handed over
// without a seek, and the handler still finds it at position 16.
void request(SCREEN_SERVER &server, uint8_t source, int16_t connection, uint32_t key, uint32_t serial,
             uint32_t screen_id = 12, int32_t code = 1)
{
    QVOS_MSG message;
    message.write_unsigned_long(key);
    message.write_unsigned_long(serial);
    message.write_unsigned_long(screen_id);
    message.write_long(code);
    // One value past the head, so position 16 lies inside the message and not at its end.
    message.write_long(4242);
    server.receive_message(message, source, connection);
}

// The table as (connection, key, serial) triples.
std::vector<std::vector<int64_t>> table_of(const SCREEN_SERVER &server)
{
    // 64 bits hold both connection -1 and keys up to 0xFFFFFFFF; in 32 signed bits key 0x80000000
    // would turn negative.
    std::vector<std::vector<int64_t>> rows;
    for (int32_t i = 0; i < server.get_clients().get_count(); ++i) {
        const SELECT_SCREEN_INFO *entry = server.get_clients().get(i);
        rows.push_back({entry->connection, entry->client_key, entry->screen_serial});
    }
    return rows;
}

class ScreenServer : public testing::Test
{
protected:
    void SetUp() override { handler_calls.clear(); }
};

class ScreenServerBroadcast : public kernel_fixture::KERNEL_TEST
{
};

} // namespace

TEST_F(ScreenServer, TakesRequestsOnlyFromTheClientManagerOnceAHandlerIsInstalled)
{
    SCREEN_SERVER server;
    // Source 2 is accepted further down, so here it is the absent factory alone that stops the
    // request.
    request(server, 2, -1, 5, 1);
    EXPECT_TRUE(handler_calls.empty());
    EXPECT_EQ(server.get_clients().get_count(), 0);

    server.set_screen_factory(record_call);
    request(server, 3, -1, 5, 1);
    request(server, 0, -1, 5, 1);
    EXPECT_TRUE(handler_calls.empty());
    EXPECT_EQ(server.get_clients().get_count(), 0);

    // A body too short to hold the head is no request.
    QVOS_MSG short_message;
    // Four bytes where the head takes sixteen, sent from the accepted source so that only the
    // length can turn it away.
    short_message.write_long(5);
    server.receive_message(short_message, 2, -1);
    EXPECT_TRUE(handler_calls.empty());

    // The values all differ, so two fields swapped on the way to the record would show.
    request(server, 2, 4, 5, 17, 46, -981);
    ASSERT_EQ(handler_calls.size(), 1u);
    EXPECT_EQ(handler_calls[0].screen_id, 46u);
    EXPECT_EQ(handler_calls[0].mode, 1);
    EXPECT_EQ(handler_calls[0].position, 16);
    EXPECT_EQ(handler_calls[0].record.server, &server);
    EXPECT_EQ(handler_calls[0].record.connection, 4);
    EXPECT_EQ(handler_calls[0].record.client_key, 5u);
    EXPECT_EQ(handler_calls[0].record.screen_serial, 17u);
    EXPECT_EQ(handler_calls[0].record.request_code, -981);
}

TEST_F(ScreenServer, KeepsOneEntryPerConnectionAndKeySortedWithTheFirstRequestsValues)
{
    SCREEN_SERVER server;
    server.set_screen_factory(record_call);
    request(server, 2, 3, 9, 1);
    request(server, 2, -1, 5, 2);
    // Same connection and key as the request before: the entry keeps serial 2, while the handler
    // is given 3.
    request(server, 2, -1, 5, 3);
    request(server, 2, 3, 5, 4);
    request(server, 2, 2, 7, 5);
    // Key 0 matches the entry its connection already has.
    request(server, 2, -1, 0, 6);
    request(server, 2, 3, 9, 7);

    // Seven requests make four rows, since serials 3, 6 and 7 fall on entries already there. Rows
    // sort by connection first, then by key.
    EXPECT_EQ(table_of(server), (std::vector<std::vector<int64_t>>{
                                    {-1, 5, 2}, {2, 7, 5}, {3, 5, 4}, {3, 9, 1}}));
    // Every request reaches the handler with its own values.
    ASSERT_EQ(handler_calls.size(), 7u);
    EXPECT_EQ(handler_calls[2].record.screen_serial, 3u);

    // The key's order is that of the signed difference.
    request(server, 2, 8, 0x80000001u, 8);
    request(server, 2, 8, 1, 9);
    // As a signed value 0x80000001 is -2147483647 and so comes before 1. Connection 8 sorts last,
    // which puts its rows at 4 and 5.
    EXPECT_EQ(server.get_clients().get(4)->client_key, 0x80000001u);
    EXPECT_EQ(server.get_clients().get(5)->client_key, 1u);
}

TEST_F(ScreenServer, ClosingAConnectionRemovesExactlyItsEntries)
{
    SCREEN_SERVER server;
    server.set_screen_factory(record_call);
    // Keys follow the table's size before each insertion, 10 to 15, so connection 3 owns 11, 13
    // and 15. Sorted, those three rows are neighbours, which would expose a removal that skips the
    // row after an erased one.
    for (int16_t connection : {-1, 3, 2, 3, 4, 3})
        request(server, 2, connection, static_cast<uint32_t>(10 + server.get_clients().get_count()), 1);
    server.link_closed(3);
    EXPECT_EQ(table_of(server), (std::vector<std::vector<int64_t>>{{-1, 10, 1}, {2, 12, 1}, {4, 14, 1}}));
    // Local windows stay for the whole run.
    server.link_closed(-1);
    EXPECT_EQ(server.get_clients().get_count(), 3);
}

TEST_F(ScreenServer, RepliesBeginWithTheClientsHead)
{
    SELECT_SCREEN_INFO record;
    record.client_key = 0x11223344;
    record.screen_serial = 5;
    record.screen_id = 46;
    QVOS_MSG reply;
    reply.write_long(123456);
    reply.write_long(7);
    reply.set_stream_byte_order(2);
    ASSERT_TRUE(SCREEN_SERVER::start_reply(reply, -990, record));
    // Lowest byte first: -990 is 0xFFFFFC22, stored as 22 FC FF FF. The two values written before
    // are gone, leaving the 16 bytes of the head.
    const std::vector<uint8_t> expected = {0x44, 0x33, 0x22, 0x11, 5, 0, 0, 0, 46, 0, 0, 0, 0x22, 0xFC, 0xFF, 0xFF};
    EXPECT_EQ(std::vector<uint8_t>(reply.get_body(), reply.get_body() + reply.get_length()), expected);

    QVOS_MSG request_message;
    request_message.write_unsigned_long(0x6C697374); // the child's id
    // start_child_reply() reads the child's id from the current position, so the message must be
    // rewound after writing. That read uses the id up, which is why the second call fails.
    request_message.seek(0);
    ASSERT_TRUE(SCREEN_SERVER::start_child_reply(request_message, reply, 77, record));
    // The code is 0xFFFFFC18, or -1000; the child's id and 77 follow the head. The reply still
    // held the previous answer and starts over.
    const std::vector<uint8_t> child = {0x44, 0x33, 0x22, 0x11, 5,    0,    0,    0, 46, 0, 0, 0,
                                        0x18, 0xFC, 0xFF, 0xFF, 0x74, 0x73, 0x69, 0x6C, 77, 0, 0, 0};
    EXPECT_EQ(std::vector<uint8_t>(reply.get_body(), reply.get_body() + reply.get_length()), child);
    // Nothing left to read as the child's id.
    EXPECT_FALSE(SCREEN_SERVER::start_child_reply(request_message, reply, 77, record));
}

TEST_F(ScreenServerBroadcast, BroadcastsReachEveryClientThroughTheClientManager)
{
    RECORDER client_manager(process_ids::screen_client_manager);
    SCREEN_SERVER server;
    server.set_screen_factory(record_call);
    build_kernel();
    request(server, 2, -1, 5, 1);
    request(server, 2, -1, 6, 2);

    // Every client is local: without them nothing goes.
    EXPECT_TRUE(server.broadcast_code(SCREEN_SERVER::code_progress_end, false));
    // The false flag leaves out clients on connection -1. Having nobody to send to still counts as
    // success.
    EXPECT_EQ(kernel->get_queued_count(), 0);

    QVOS_MSG progress;
    progress.write_long(3);
    progress.write_long(10);
    std::vector<std::vector<uint8_t>> received;
    // Must be set before the tick, as delivery happens there and not in broadcast_message().
    client_manager.on_message = [&](MESSAGE &message, uint8_t, int16_t) {
        received.emplace_back(message.get_body(), message.get_body() + message.get_length());
    };
    EXPECT_TRUE(server.broadcast_message(progress, SCREEN_SERVER::code_progress_step, true));
    EXPECT_EQ(kernel->get_queued_count(), 2);
    kernel->tick();
    ASSERT_EQ(received.size(), 2u);
    // Each client gets its own head before the shared body: key 5, serial 1, screen 12 and code
    // -991, then 3 and 10.
    const std::vector<uint8_t> first = {5, 0, 0, 0, 1, 0, 0, 0, 12, 0, 0, 0, 0x21, 0xFC, 0xFF, 0xFF,
                                        3, 0, 0, 0, 10, 0, 0, 0};
    EXPECT_EQ(received[0], first);
    EXPECT_EQ(received[1][0], 6);
    // The last log line belongs to client 6, so the one before it is client 5's: delivery follows
    // the table's order.
    EXPECT_EQ(log()[log().size() - 2], "message 2 from 1 on -1: 5");

    // A client whose connection has gone: the failed send closes it and drops its entry.
    request(server, 2, 150, 8, 3);
    ASSERT_EQ(server.get_clients().get_count(), 3);
    log().clear();
    // Only connection 150 is tried, the other two clients being local. The call answers true
    // although its one send fails, and the entry is gone by the time it returns.
    EXPECT_TRUE(server.broadcast_code(SCREEN_SERVER::code_progress_end, false));
    EXPECT_EQ(server.get_clients().get_count(), 2);
    EXPECT_EQ(log(), (std::vector<std::string>{"closed 2 150"}));
}

TEST_F(ScreenServer, KeysFarApartKeepOneEntryEach)
{
    SCREEN_SERVER server;
    server.set_screen_factory(record_call);
    // Some of these lie too far apart for a 32-bit difference: 0x80000000 - 0x7FFFFFFF wraps to 1,
    // which would sort the smaller signed value last. The order expected below needs the values
    // themselves compared.
    const uint32_t keys[] = {0x00000001u, 0x7FFFFFFFu, 0x80000000u, 0xFFFFFFFFu, 0x40000000u, 0xC0000000u};
    // The later rounds look up every key in the full table; a search that missed one would add a
    // second row for it.
    for (int round = 0; round < 3; ++round)
        for (uint32_t key : keys)
            request(server, 2, 5, key, static_cast<uint32_t>(round + 1));
    // Ordered as signed values, each key once, with its first request's serial number.
    EXPECT_EQ(table_of(server), (std::vector<std::vector<int64_t>>{{5, 0x80000000u, 1},
                                                                   {5, 0xC0000000u, 1},
                                                                   {5, 0xFFFFFFFFu, 1},
                                                                   {5, 0x00000001u, 1},
                                                                   {5, 0x40000000u, 1},
                                                                   {5, 0x7FFFFFFFu, 1}}));
    EXPECT_EQ(handler_calls.size(), 18u);
}

TEST_F(ScreenServer, AConnectionInventingKeysIsRefusedPastTheCapAndWarnedOnce)
{
    SCREEN_SERVER server;
    server.set_screen_factory(record_call);
    const int32_t cap = SCREEN_SERVER::max_clients_per_connection;
    for (int32_t i = 0; i < cap; ++i)
        request(server, 2, 4, static_cast<uint32_t>(1000 + i), 1);
    request(server, 2, 9, 77, 1);
    // Filling the table also called the handler, so both records are emptied to count only what
    // follows.
    handler_calls.clear();
    clear_captured_reports();

    // Further keys are refused, their requests unserved; the known ones still are.
    request(server, 2, 4, 5000, 1);
    request(server, 2, 4, 5001, 1);
    request(server, 2, 4, 1000, 2);
    // The cap's worth of entries for connection 4, plus the one of connection 9.
    EXPECT_EQ(server.get_clients().get_count(), cap + 1);
    ASSERT_EQ(handler_calls.size(), 1u);
    EXPECT_EQ(handler_calls[0].record.client_key, 1000u);
    EXPECT_EQ(count_captured_reports("SCREEN_SERVER::receive_message() - A connection asked for more clients"), 1);
    // Another connection is not held back.
    request(server, 2, 9, 78, 1);
    EXPECT_EQ(server.get_clients().get_count(), cap + 2);

    // A new connection in the slot starts with room, and is warned again when it fills it.
    server.link_closed(4);
    // Runs one past the cap. Closing left the two rows of connection 9, cap more are added and the
    // last key is refused, hence cap + 2 and a second report.
    for (int32_t i = 0; i <= cap; ++i)
        request(server, 2, 4, static_cast<uint32_t>(2000 + i), 1);
    EXPECT_EQ(server.get_clients().get_count(), cap + 2);
    EXPECT_EQ(count_captured_reports("SCREEN_SERVER::receive_message() - A connection asked for more clients"), 2);
}
