#include "kernel/process.h"

#include "kernel/kept_process.h"

#include "foundation/message.h"
#include "foundation/select_screen_info.h"
#include "kernel_fixture.h"
#include "report_capture.h"

#include <gtest/gtest.h>

#include <memory>
#include <new>

using kernel_fixture::log;
using kernel_fixture::RECORDER;

namespace {

class IDLE_PROCESS : public PROCESS
{
public:
    explicit IDLE_PROCESS(uint8_t id) : PROCESS(id) {}
    void clear() override {}
    int32_t tick() override { return tick_results::go_on; }
};

class OTHER_PROCESS : public PROCESS
{
public:
    explicit OTHER_PROCESS(uint8_t id) : PROCESS(id) {}
    void clear() override {}
    int32_t tick() override { return tick_results::go_on; }
};

} // namespace

TEST(ProcessTable, GrowsToTheHighestIdWithHolesAndGoesWithTheLastProcess)
{
    ASSERT_EQ(PROCESS_TABLE::get_table(), nullptr) << "the test needs a table no static process has made";
    auto four = std::make_unique<IDLE_PROCESS>(4);
    auto two = std::make_unique<IDLE_PROCESS>(2);
    ASSERT_NE(PROCESS_TABLE::get_table(), nullptr);
    EXPECT_EQ(PROCESS_TABLE::get_count(), 5);
    for (int32_t id : {0, 1, 3})
        EXPECT_EQ(PROCESS_TABLE::get_process(id), nullptr) << id;
    EXPECT_EQ(PROCESS_TABLE::get_process(2), two.get());
    EXPECT_EQ(PROCESS_TABLE::get_process(4), four.get());

    four.reset();
    ASSERT_NE(PROCESS_TABLE::get_table(), nullptr);
    EXPECT_EQ(PROCESS_TABLE::get_process(4), nullptr);
    EXPECT_EQ(PROCESS_TABLE::get_process(2), two.get());
    two.reset();
    EXPECT_EQ(PROCESS_TABLE::get_table(), nullptr);
    EXPECT_EQ(PROCESS_TABLE::get_count(), 0);

    // The next process makes a new table.
    IDLE_PROCESS again(1);
    EXPECT_EQ(PROCESS_TABLE::get_count(), 2);
    EXPECT_EQ(PROCESS_TABLE::get_process(1), &again);
    EXPECT_EQ(get_captured_reports().size(), 0u);
}

TEST(ProcessTable, LookupsWithoutATableFindNothing)
{
    ASSERT_EQ(PROCESS_TABLE::get_table(), nullptr);
    EXPECT_EQ(PROCESS_TABLE::get_process(6), nullptr);
    EXPECT_EQ(count_captured_reports("array access out of bounds"), 0);
    EXPECT_EQ(PROCESS_TABLE::get_process(-1), nullptr);
    EXPECT_EQ(PROCESS_TABLE::get_process(41), nullptr);
    EXPECT_EQ(count_captured_reports("array access out of bounds"), 2);
}

TEST(ProcessTable, AbsentManagersAreQuietOtherIdsWarn)
{
    IDLE_PROCESS two(2);
    // A fixed id whose manager has not been made is simply absent, without a warning.
    for (int32_t id : {3, 5, 6, 40})
        EXPECT_EQ(PROCESS_TABLE::get_process(id), nullptr) << id;
    EXPECT_EQ(get_captured_reports().size(), 0u);

    // Ids no process can have are outside the table.
    EXPECT_EQ(PROCESS_TABLE::get_process(-1), nullptr);
    EXPECT_EQ(PROCESS_TABLE::get_process(41), nullptr);
    EXPECT_EQ(PROCESS_TABLE::get_process(300), nullptr);
    EXPECT_EQ(count_captured_reports("array access out of bounds"), 3);
}

TEST(ProcessTable, ASecondProcessAtAnIdReplacesTheFirstWhichLeavesItInPlace)
{
    auto first = std::make_unique<IDLE_PROCESS>(7);
    IDLE_PROCESS second(7);
    EXPECT_EQ(PROCESS_TABLE::get_process(7), &second);
    first.reset();
    EXPECT_EQ(PROCESS_TABLE::get_process(7), &second);
}

TEST(Process, SendAndBroadcastDoNothingWithoutAKernel)
{
    RECORDER four(4);
    QVOS_MSG message;
    kernel_fixture::fill(message, {7});
    EXPECT_EQ(four.send(message, 4, -1), 0);
    four.broadcast_event(process_events::clock_tick, &message);
    four.broadcast_event(process_events::game_time_started, nullptr);
    EXPECT_TRUE(log().empty());
    log().clear();
}

TEST(Process, ReadRequestHeaderReadsTheFirstFourValuesWhereverThePositionIs)
{
    IDLE_PROCESS screen_server(process_ids::screen_server);
    IDLE_PROCESS reader(9);
    QVOS_MSG message;
    message.write_unsigned_long(0xA1B2C3D4);
    message.write_unsigned_long(17);
    message.write_unsigned_long(46);
    message.write_long(-981);
    message.write_long(555);
    message.seek(10);

    SELECT_SCREEN_INFO info;
    ASSERT_TRUE(reader.read_request_header(message, 2, 3, info));
    EXPECT_EQ(info.server, &screen_server);
    EXPECT_EQ(info.connection, 3);
    EXPECT_EQ(info.client_key, 0xA1B2C3D4u);
    EXPECT_EQ(info.screen_serial, 17u);
    EXPECT_EQ(info.screen_id, 46u);
    EXPECT_EQ(info.request_code, -981);
    // Left at the request's own data.
    EXPECT_EQ(message.tell(), 16);

    // A body too short for the head.
    QVOS_MSG short_message;
    short_message.write_unsigned_long(1);
    EXPECT_FALSE(reader.read_request_header(short_message, 2, -1, info));
}

TEST(Process, RequestHeaderWithoutAScreenServerHasNone)
{
    IDLE_PROCESS reader(9);
    QVOS_MSG message;
    for (int i = 0; i < 4; ++i)
        message.write_long(i);
    SELECT_SCREEN_INFO info;
    info.server = &reader;
    ASSERT_TRUE(reader.read_request_header(message, 2, -1, info));
    EXPECT_EQ(info.server, nullptr);
    EXPECT_EQ(info.connection, -1);
}

TEST(ProcessTable, AKeptLookupFollowsEveryProcessThatEntersOrLeavesItsId)
{
    using KEPT = IDLE_PROCESS;
    const auto lookup = [] { return find_kept_process<KEPT, 2>(); };
    // Nothing found is not kept: the process that comes next is found.
    EXPECT_EQ(lookup(), nullptr);
    alignas(IDLE_PROCESS) alignas(OTHER_PROCESS) unsigned char
        place[sizeof(IDLE_PROCESS) < sizeof(OTHER_PROCESS) ? sizeof(OTHER_PROCESS) : sizeof(IDLE_PROCESS)];
    auto *first = new (place) IDLE_PROCESS(2);
    EXPECT_EQ(lookup(), first);
    EXPECT_EQ(lookup(), first);

    // Another process of another kind at the same id, and then at the same address: the
    // kept answer must not outlive the process it named.
    {
        OTHER_PROCESS replacement(2);
        EXPECT_EQ(lookup(), nullptr);
    }
    EXPECT_EQ(lookup(), nullptr) << "the replacement took the id out of the table as it left";
    first->~IDLE_PROCESS();
    EXPECT_EQ(lookup(), nullptr);
    auto *other = new (place) OTHER_PROCESS(2);
    EXPECT_EQ(lookup(), nullptr);
    other->~OTHER_PROCESS();
    auto *second = new (place) IDLE_PROCESS(2);
    EXPECT_EQ(lookup(), second);
    // A process entering at another id leaves the answer as it is.
    IDLE_PROCESS four(4);
    EXPECT_EQ(lookup(), second);
    second->~IDLE_PROCESS();
    EXPECT_EQ(lookup(), nullptr);
}
