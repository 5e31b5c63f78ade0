/*
 * Drives a kernel one pass at a time and compares the texts that recording processes leave in one
 * shared log. A test normally clears the log just before the action it checks, so the entries hold
 * only what that action caused. Local tests post messages or hand over bytes directly; network
 * tests write raw bytes from a loopback peer and let passes carry them in. Deadlines are tested on
 * a manual clock that moves only when a test advances it. Recorders are locals of the test body,
 * destroyed before TearDown deletes the kernel, so tests of the destruction delete it themselves.
 */
#include "kernel/kernel.h"

#include "foundation/message.h"
#include "kernel_fixture.h"
#include "platform/host/host_preferences.h"
#include "report_capture.h"
#include "screen_framework/screen.h"
#include "screen_framework/screen_client_manager.h"
#include "screen_framework/screen_settings.h"
#include "screen_framework/skin_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <thread>

using kernel_fixture::fill;
using kernel_fixture::log;
using kernel_fixture::long_body;
using kernel_fixture::RECORDER;
using kernel_fixture::wire_message;
using Strings = std::vector<std::string>;

namespace {

// The entries of the log that begin with the prefix, in order.
Strings entries(const std::string &prefix)
{
    // The result is a copy, so it outlives a later log().clear(). rfind with position 0 can match
    // only at the start of the entry. The prefix need not end at a word: "closed 4 1" would also
    // find "closed 4 12", so a caller that means one slot has to mind longer numbers.
    Strings found;
    for (const std::string &entry : log())
        if (entry.rfind(prefix, 0) == 0)
            found.push_back(entry);
    return found;
}

// A discovery ping from outside: header, signature, the application name, type 3, the id.
std::vector<uint8_t> ping_datagram(const std::string &application, uint32_t id)
{
    // For "Kernel Test" the body has 52 bytes: 19 of signature, 4 of length (11, counted in
    // characters), 22 of name at two bytes a character, 2 zero bytes that the length does not
    // count, the type and 4 of id. With the header the datagram has 68 bytes.
    std::vector<uint8_t> body;
    const std::string signature = "QV Network Solution";
    body.insert(body.end(), signature.begin(), signature.end());
    // Low byte first, as in the message header: 11 becomes 11, 0, 0, 0.
    const auto number = [&](uint32_t value) {
        for (int i = 0; i < 4; ++i)
            body.push_back(static_cast<uint8_t>(value >> (8 * i)));
    };
    number(static_cast<uint32_t>(application.size()));
    for (char c : application) {
        body.push_back(static_cast<uint8_t>(c));
        body.push_back(0);
    }
    body.push_back(0);
    body.push_back(0);
    body.push_back(3);
    number(id);
    return wire_message(0, 0, body);
}

// These two outlive a test, so a test that installs the callback sets both first.
bool startup_answer = true;
int startup_calls = 0;

bool count_startup_call()
{
    ++startup_calls;
    return startup_answer;
}

// What the main loop's steps do while a send is under way.
int main_loop_steps = 0;
// The function usually refers to locals of the test that set it, so it must be emptied before that
// test ends.
std::function<void()> during_step;

void count_main_loop_step(CONTROL *)
{
    // Counted before the call, so during_step sees 1 in the first step. A send made from
    // during_step runs steps of its own and comes back here with a higher count.
    ++main_loop_steps;
    if (during_step)
        during_step();
}

// Its address is what counts: the test compares it with the factory the kernel has stored.
intptr_t test_factory(uint32_t, int32_t, MESSAGE *, SELECT_SCREEN_INFO *)
{
    return 0;
}

class KernelTest : public kernel_fixture::KERNEL_TEST
{
};

// Bytes take real time to cross the loopback, so a single pass after a write proves little. What
// must arrive is awaited with pass_until; what must stay away is given its chance with
// idle_passes.
class NetKernel : public kernel_fixture::KERNEL_TEST
{
protected:
    // Passes until the condition holds (a short while at most).
    bool pass_until(const std::function<bool()> &condition)
    {
        // The pass comes before the check, so a condition that already holds still costs one pass,
        // with all its deliveries and closings. The answer is false when the condition never held,
        // so callers assert it before they look at the log.
        return loopback::retry([&] {
            kernel->tick();
            return condition();
        });
    }
    // A few passes with short pauses, for what must not happen.
    void idle_passes(int count = 5)
    {
        // The pauses are real time and leave the manual clock alone: five passes give late bytes
        // at least 25 ms to show up without bringing a manual deadline any nearer.
        for (int i = 0; i < count; ++i) {
            kernel->tick();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
};

} // namespace

TEST_F(KernelTest, SetsUpInAscendingAndClearsInDescendingId)
{
    // Created as 6, 2, 4 so that the order of creation cannot pass for the order of ids that the
    // log must show.
    RECORDER six(6);
    RECORDER two(2);
    RECORDER four(4);
    build_kernel();
    EXPECT_EQ(PROCESS_TABLE::get_process(process_ids::kernel), kernel);
    EXPECT_EQ(get_control(), kernel);
    EXPECT_EQ(log(), (Strings{"setup 2", "setup 4", "setup 6"}));

    log().clear();
    // Deleted here, while the three recorders still live to write their "clear" entries. The
    // pointer must be emptied as well, because TearDown deletes it again and only a null pointer
    // makes that harmless.
    delete kernel;
    kernel = nullptr;
    EXPECT_EQ(log(), (Strings{"clear 6", "clear 4", "clear 2"}));
    EXPECT_EQ(PROCESS_TABLE::get_process(process_ids::kernel), nullptr);
    EXPECT_EQ(get_control(), nullptr);
}

TEST_F(KernelTest, StoresTheScreenSettingsAndLoadsTheSkinOfThePreferences)
{
    SCREEN_GEOMETRY geometry;
    geometry.design_width = 1024;
    geometry.minimum_height = 600;
    geometry.window_options = 12;
    // Built by hand because build_kernel passes no factory and sets only the design size. The
    // temporary preference folder is still empty at this point, so "retro" is the skin used when
    // none is stored.
    kernel = new KERNEL(application_name, 0, geometry, test_factory, GAME_DISCOVERY::no_discovery_port);
    EXPECT_STREQ(SKIN_MANAGER::get_instance()->get_skin_name().get_text(), "retro");
    EXPECT_EQ(SCREEN_SETTINGS::get_factory(), &test_factory);
    EXPECT_EQ(SCREEN_SETTINGS::get_geometry().design_width, 1024);
    EXPECT_EQ(SCREEN_SETTINGS::get_geometry().minimum_height, 600);
    EXPECT_EQ(SCREEN_SETTINGS::get_geometry().window_options, 12);
    delete kernel;
    kernel = nullptr;
    // TearDown lets go of the single-copy lock between tests; this test builds a second kernel
    // under the same application name and so has to do it in the middle.
    close_single_instance_mutex();

    // Written before the kernel is built, because the skin is expected to be in place as soon as
    // the constructor returns.
    ASSERT_TRUE(host::write_preference_value(application_name, "Screen", "Skin", "classic"));
    build_kernel();
    EXPECT_STREQ(SKIN_MANAGER::get_instance()->get_skin_name().get_text(), "classic");
}

TEST_F(KernelTest, ATickAnsweringOneEndsThePassAtOnce)
{
    RECORDER three(3);
    RECORDER four(4);
    RECORDER five(5);
    four.tick_result = tick_results::end_program;
    build_kernel();
    log().clear();
    // False tells the caller to stop the program. Process 5 has no entry: the pass breaks off at 4
    // and does not finish the round first.
    EXPECT_FALSE(kernel->run_step());
    EXPECT_EQ(log(), (Strings{"tick 3", "tick 4"}));

    // The end is not remembered. Once 4 answers go_on again, the same kernel runs a full pass and
    // 5 gets its tick.
    four.tick_result = tick_results::go_on;
    log().clear();
    EXPECT_TRUE(kernel->run_step());
    EXPECT_EQ(log(), (Strings{"tick 3", "tick 4", "tick 5"}));
}

TEST_F(KernelTest, TheStartUpCallbackRunsInPlaceOfTheProcessesUntilItAnswersFalse)
{
    RECORDER three(3);
    build_kernel();
    startup_answer = true;
    startup_calls = 0;
    kernel->set_startup_callback(count_startup_call);
    log().clear();
    EXPECT_TRUE(kernel->run_step());
    EXPECT_TRUE(kernel->run_step());
    // The answer false takes effect after its own pass: the third pass still belongs to the
    // callback and ticks nobody. The fourth is the first to reach process 3, and the count stays
    // at 3 because the callback is not asked again.
    startup_answer = false;
    EXPECT_TRUE(kernel->run_step());
    EXPECT_EQ(startup_calls, 3);
    EXPECT_TRUE(log().empty());
    EXPECT_TRUE(kernel->run_step());
    EXPECT_EQ(startup_calls, 3);
    EXPECT_EQ(log(), (Strings{"tick 3"}));
}

TEST_F(KernelTest, BroadcastReachesEveryProcessInIdOrderFromTheStart)
{
    RECORDER nine(9);
    RECORDER one(1);
    RECORDER four(4);
    one.read_everything = true;
    build_kernel();
    log().clear();

    QVOS_MSG message;
    fill(message, {1200, 5});
    message.seek(4);
    // The sender is no exception: process 4 receives its own event, in its place between 1 and 9.
    // An entry reads id, kind, first value, so "event 4 0 1200" is process 4 hearing kind 0 with
    // 1200.
    four.broadcast_event(process_events::clock_tick, &message);
    EXPECT_EQ(log(), (Strings{"event 1 0 1200", "event 4 0 1200", "event 9 0 1200"}));

    log().clear();
    // An event may come without a message. Handlers then get a null pointer, which the recorder
    // writes down as "none".
    nine.broadcast_event(process_events::game_time_started, nullptr);
    EXPECT_EQ(log(), (Strings{"event 1 2 none", "event 4 2 none", "event 9 2 none"}));
}

TEST_F(KernelTest, LocalMessagesPostedInATickArriveInTheNextPassInOrder)
{
    RECORDER four(4);
    RECORDER five(5);
    RECORDER six(6);
    build_kernel();
    QVOS_MSG message;
    // Posts twice and then takes itself off, so only the first pass posts. The same message object
    // is refilled between the sends, which works only because the queue keeps its own copies.
    four.on_tick = [&] {
        fill(message, {1});
        four.send(message, 5, -1);
        fill(message, {2});
        four.send(message, 5, -1);
        // The queue holds a copy: what the sender does next changes nothing.
        fill(message, {99});
        four.on_tick = nullptr;
    };
    // A message delivered from the queue that posts again: the new one waits a pass.
    five.on_message = [&](MESSAGE &, uint8_t, int16_t) {
        // The reply is gone when this function returns, long before the next pass delivers it;
        // again the copy in the queue is what travels.
        QVOS_MSG reply;
        fill(reply, {10});
        five.send(reply, 6, -1);
    };
    log().clear();
    ASSERT_TRUE(kernel->run_step());
    EXPECT_TRUE(entries("message").empty());
    EXPECT_EQ(kernel->get_queued_count(), 2);

    // The queue is emptied before the ticks, so both messages stand ahead of "tick 4". Each
    // delivery posts one reply to 6. Those two are not delivered in this pass although the queue
    // is being worked through, so two processes answering each other cannot keep a pass from
    // ending.
    log().clear();
    ASSERT_TRUE(kernel->run_step());
    EXPECT_EQ(log(), (Strings{"message 5 from 4 on -1: 1", "message 5 from 4 on -1: 2", "tick 4", "tick 5",
                              "tick 6"}));

    log().clear();
    // The two replies of the pass before arrive, one for each message that 5 received. Process 6
    // has no handler of its own and posts nothing, which leaves the queue empty.
    ASSERT_TRUE(kernel->run_step());
    EXPECT_EQ(entries("message"), (Strings{"message 6 from 5 on -1: 10", "message 6 from 5 on -1: 10"}));
    EXPECT_EQ(kernel->get_queued_count(), 0);
}

TEST_F(KernelTest, LocalMessagesToMissingProcessesAreDropped)
{
    RECORDER four(4);
    build_kernel();
    QVOS_MSG message;
    fill(message, {1});
    // Both sends are accepted without a process at the other end. By the end of the next pass they
    // are off the queue, so a message nobody can take does not stay there for later passes.
    four.send(message, 30, -1);
    four.send(message, 200, -1);
    log().clear();
    kernel->tick();
    EXPECT_TRUE(entries("message").empty());
    EXPECT_EQ(kernel->get_queued_count(), 0);
    // An id no manager can have is outside the table; a fixed id is merely absent.
    EXPECT_EQ(count_captured_reports("array access out of bounds"), 1);
}

TEST_F(KernelTest, PostWritesTheHeaderAndRewinds)
{
    RECORDER four(4);
    build_kernel();
    QVOS_MSG message;
    message.write_char(1);
    message.write_char(2);
    message.write_char(3);
    // No process 5 is needed, because the test looks at the sender's own message object: send
    // writes the header into it. The length is 3, the checksum 1 + 2 + 3 = 6 with its low byte at
    // offset 12, and the position is back at 0 although writing had left it at the end.
    four.send(message, 5, -1);
    const uint8_t *header = message.get_header();
    EXPECT_EQ(header[0], 1);
    EXPECT_EQ(message.read_header_length(), 3u);
    EXPECT_EQ(message.read_header_source(), 4);
    EXPECT_EQ(message.read_header_target(), 5);
    EXPECT_EQ(header[12], 6);
    EXPECT_EQ(message.tell(), 0);
}

TEST_F(KernelTest, StartUiHandsTheFirstScreenToTheClientManager)
{
    SCREEN_CLIENT_MANAGER manager;
    build_kernel();
    // No first screen means no client, not a client with an empty screen.
    kernel->start_ui(nullptr);
    EXPECT_EQ(manager.get_client_count(), 0);
    // The client record owns the screen from now on.
    SCREEN *screen = new SCREEN;
    kernel->start_ui(screen);
    ASSERT_EQ(manager.get_client_count(), 1);
    EXPECT_EQ(manager.get_client(0)->get_screen(), screen);
    // The same -1 that local messages carry as their connection.
    EXPECT_EQ(manager.get_client(0)->connection, -1);
}

TEST_F(NetKernel, AcceptedConnectionsAreToldToEveryProcess)
{
    RECORDER five(5);
    RECORDER three(3);
    build_kernel();
    int16_t slot = -1;
    const int peer = connect_peer(slot);
    ASSERT_NE(peer, host::NO_SOCKET);
    ASSERT_GE(slot, 0);
    const std::string c = std::to_string(slot);
    // The log is not cleared after connect_peer: the pass that accepted the connection ran inside
    // it and has already written these entries. Process 5 was created first, yet 3 is told first.
    EXPECT_EQ(entries("opened"), (Strings{"opened 3 " + c, "opened 5 " + c}));

    // The peer goes: every process is told once.
    host::close_socket(peer);
    ASSERT_TRUE(pass_until([&] { return !entries("closed").empty(); }));
    // Two more passes, because an ending told twice would show only after the pass that first
    // found it.
    idle_passes(2);
    EXPECT_EQ(entries("closed"), (Strings{"closed 3 " + c, "closed 5 " + c}));
    EXPECT_FALSE(kernel->is_open(slot));
}

TEST_F(NetKernel, MessagesFromAPeerReachTheirTargetAndPostsDuringDeliveryFollowInTheSamePass)
{
    RECORDER four(4);
    RECORDER five(5);
    build_kernel();
    int16_t slot = -1;
    const int peer = connect_peer(slot);
    ASSERT_GE(slot, 0);
    const std::string c = std::to_string(slot);
    // Answers only what came over a connection, with a local post to 5.
    four.on_message = [&](MESSAGE &, uint8_t, int16_t connection) {
        if (connection == -1)
            return;
        QVOS_MSG local;
        fill(local, {8});
        four.send(local, 5, -1);
    };

    const std::vector<uint8_t> bytes = wire_message(2, 4, long_body(77));
    ASSERT_TRUE(loopback::write_all(peer, bytes.data(), static_cast<int32_t>(bytes.size())));
    // No pass runs between the write and the clear, so the message cannot be lost with the old
    // entries.
    log().clear();
    // pass_until stops at the first pass that delivers anything, so finding both entries proves
    // that they came from one pass. This differs from a post made while the local queue is
    // delivered, which waits for the next pass: arrived messages are handled before the queue.
    ASSERT_TRUE(pass_until([&] { return !entries("message").empty(); }));
    EXPECT_EQ(entries("message"), (Strings{"message 4 from 2 on " + c + ": 77", "message 5 from 4 on -1: 8"}));
    host::close_socket(peer);
}

TEST_F(NetKernel, AHeaderAndItsLaterBodyAreDeliveredOnceWhenTheBodyIsComplete)
{
    RECORDER four(4);
    build_kernel();
    int16_t slot = -1;
    const int peer = connect_peer(slot);
    ASSERT_GE(slot, 0);

    std::vector<uint8_t> body(3000);
    for (size_t i = 0; i < body.size(); ++i)
        body[i] = static_cast<uint8_t>(i * 7);
    // The first four bytes become the value 42, low byte first, for the log to show. The checksum
    // is computed afterwards over the finished body.
    body[0] = 42;
    body[1] = body[2] = body[3] = 0;
    const std::vector<uint8_t> bytes = wire_message(6, 4, body);
    // Only the 16 bytes of the header. The passes that follow must keep it and wait for the body,
    // however often they find nothing more to read.
    ASSERT_TRUE(loopback::write_all(peer, bytes.data(), 16));
    log().clear();
    idle_passes();
    EXPECT_TRUE(entries("message").empty());

    ASSERT_TRUE(loopback::write_all(peer, bytes.data() + 16, static_cast<int32_t>(bytes.size() - 16)));
    ASSERT_TRUE(pass_until([&] { return !entries("message").empty(); }));
    // Further passes after the delivery, so that a second delivery of the same bytes would be
    // seen.
    idle_passes();
    EXPECT_EQ(entries("message"), (Strings{"message 4 from 6 on " + std::to_string(slot) + ": 42"}));

    // An empty body is complete with its header.
    log().clear();
    // first_value finds nothing to read in an empty body and answers -1, hence the "-1" in the
    // entry. No further byte follows this header, so waiting for one would hold the message back
    // for good.
    const std::vector<uint8_t> empty = wire_message(6, 4, {});
    ASSERT_TRUE(loopback::write_all(peer, empty.data(), static_cast<int32_t>(empty.size())));
    ASSERT_TRUE(pass_until([&] { return !entries("message").empty(); }));
    EXPECT_EQ(entries("message"), (Strings{"message 4 from 6 on " + std::to_string(slot) + ": -1"}));
    host::close_socket(peer);
}

TEST_F(NetKernel, BadChecksumsAndUnknownTargetsAreDroppedAndTheConnectionKept)
{
    RECORDER four(4);
    build_kernel();
    int16_t slot = -1;
    const int peer = connect_peer(slot);
    ASSERT_GE(slot, 0);

    // Four messages in one write: a checksum one too high, a target with no process, a target
    // beyond the table, and a sound one. The last arrives whole only if each dropped message is
    // skipped by exactly its header and body; a single byte too many or too few would garble what
    // follows.
    std::vector<uint8_t> bytes = wire_message(2, 4, long_body(1), 1);
    const std::vector<uint8_t> unknown = wire_message(2, 30, long_body(2));
    const std::vector<uint8_t> beyond = wire_message(2, 250, long_body(3));
    const std::vector<uint8_t> good = wire_message(2, 4, long_body(4));
    for (const auto *part : {&unknown, &beyond, &good})
        bytes.insert(bytes.end(), part->begin(), part->end());
    ASSERT_TRUE(loopback::write_all(peer, bytes.data(), static_cast<int32_t>(bytes.size())));
    log().clear();
    ASSERT_TRUE(pass_until([&] { return !entries("message").empty(); }));
    EXPECT_EQ(entries("message"), (Strings{"message 4 from 2 on " + std::to_string(slot) + ": 4"}));
    EXPECT_TRUE(entries("closed").empty());
    EXPECT_TRUE(kernel->is_open(slot));
    // Bad input from a peer is dropped without a report, while a local send to an id beyond the
    // table is reported: a peer could otherwise fill the reports at will.
    EXPECT_TRUE(get_captured_reports().empty());
    host::close_socket(peer);
}

TEST_F(NetKernel, ABodyOverTheLimitClosesItsConnectionWithAWarning)
{
    RECORDER four(4);
    build_kernel();
    host::set_manual_ticks(5000);
    int16_t slot = -1;
    const int peer = connect_peer(slot);
    ASSERT_GE(slot, 0);

    // Made with an empty body, then given a length one over the limit. Not one byte of the body is
    // sent, so the connection must be refused on the header alone, before room is made for the
    // body.
    std::vector<uint8_t> header = wire_message(2, 4, {});
    const uint32_t length = KERNEL::max_body_length + 1;
    for (int i = 0; i < 4; ++i)
        header[4 + static_cast<size_t>(i)] = static_cast<uint8_t>(length >> (8 * i));
    ASSERT_TRUE(loopback::write_all(peer, header.data(), 16));
    log().clear();
    ASSERT_TRUE(pass_until([&] { return !entries("closed").empty(); }));
    EXPECT_EQ(entries("closed"), (Strings{"closed 4 " + std::to_string(slot)}));
    EXPECT_FALSE(kernel->is_open(slot));
    EXPECT_EQ(count_captured_reports("KERNEL::tick() - A message too long to take arrived"), 1);
    EXPECT_TRUE(loopback::sees_close(peer));
    host::close_socket(peer);

    // The same refusal over and over is reported once in a while, not every time.
    for (uint32_t later : {0u, KERNEL::refusal_report_interval - 1, 1u}) {
        // The clock stands 0, then the interval less 1, then the whole interval after the first
        // report. Each of the three connections is closed, but only the last may be reported
        // again, which makes two reports with the first.
        host::advance_manual_ticks(later);
        const int again = connect_peer(slot);
        ASSERT_TRUE(loopback::write_all(again, header.data(), 16));
        log().clear();
        ASSERT_TRUE(pass_until([&] { return !entries("closed").empty(); }));
        host::close_socket(again);
    }
    EXPECT_EQ(count_captured_reports("KERNEL::tick() - A message too long to take arrived"), 2);
}

TEST_F(NetKernel, APeerFallingSilentInTheMiddleOfAMessageIsGivenUpAfterTheDeadline)
{
    RECORDER four(4);
    build_kernel();
    host::set_manual_ticks(5000);
    // On the manual clock, so the three seconds cost no real waiting. TearDown puts the limit back
    // for later tests.
    TCPIP::set_stall_limit(3000);
    // Silent after part of a header, and after part of a body.
    const std::vector<uint8_t> bytes = wire_message(2, 4, std::vector<uint8_t>(100, 1));
    // The whole message has 116 bytes. Seven do not even complete the header; 56 are the header
    // and 40 of the 100 bytes of the body.
    for (int32_t sent : {7, 16 + 40}) {
        int16_t slot = -1;
        const int peer = connect_peer(slot);
        ASSERT_GE(slot, 0);
        ASSERT_TRUE(loopback::write_all(peer, bytes.data(), sent));
        log().clear();
        // The bytes must have been taken in before the clock moves, because the deadline runs from
        // the last progress. At 2999 ms after it the connection still stands; at 3000 the very
        // next pass closes it.
        ASSERT_TRUE(pass_until([&] { return kernel->get_partial_message_bytes() > 0; }));
        host::advance_manual_ticks(2999);
        idle_passes();
        EXPECT_TRUE(log().empty()) << sent;
        host::advance_manual_ticks(1);
        kernel->tick();
        EXPECT_EQ(log(), (Strings{"closed 4 " + std::to_string(slot)})) << sent;
        EXPECT_FALSE(kernel->is_open(slot));
        EXPECT_EQ(kernel->get_partial_message_bytes(), 0);
        EXPECT_TRUE(loopback::sees_close(peer));
        host::close_socket(peer);
    }
}

TEST_F(NetKernel, SilentAndTricklingPeersNeverHoldUpTheOthers)
{
    RECORDER four(4);
    const uint16_t discovery_port = loopback::find_free_port(true);
    build_kernel(discovery_port);
    ASSERT_TRUE(kernel->open_datagram(discovery_port, false));
    host::set_manual_ticks(5000);
    TCPIP::set_stall_limit(3000);
    int16_t silent_slot = -1;
    int16_t trickle_slot = -1;
    int16_t good_slot = -1;
    const int silent = connect_peer(silent_slot);
    const int trickler = connect_peer(trickle_slot);
    const int good = connect_peer(good_slot);
    ASSERT_TRUE(silent_slot >= 0 && trickle_slot >= 0 && good_slot >= 0);
    const int pinger = host::open_datagram_socket(loopback::address, 0, 0);

    const std::vector<uint8_t> half_header = wire_message(2, 4, long_body(1));
    ASSERT_TRUE(loopback::write_all(silent, half_header.data(), 8));
    // Twenty bytes, so the trickler needs twenty rounds. That is far longer than the stall limit
    // of 3 seconds, but each byte is progress and starts the limit anew. It also stays below the
    // thirty seconds a new connection has for its first message.
    const std::vector<uint8_t> trickled = wire_message(2, 4, long_body(31));
    log().clear();
    // One byte a second from the trickler; every second the good peer and a ping are
    // answered at once, whatever the others do.
    for (size_t second = 0; second < trickled.size(); ++second) {
        ASSERT_TRUE(loopback::write_all(trickler, &trickled[second], 1));
        const std::vector<uint8_t> message = wire_message(2, 4, long_body(static_cast<int32_t>(100 + second)));
        ASSERT_TRUE(loopback::write_all(good, message.data(), static_cast<int32_t>(message.size())));
        const std::vector<uint8_t> ping = ping_datagram(application_name, static_cast<uint32_t>(second));
        ASSERT_TRUE(host::send_datagram_to(pinger, ping.data(), static_cast<int32_t>(ping.size()), loopback::address,
                                           discovery_port));
        // The values run from 100 to 119, all of three digits, so no expected text is the
        // beginning of another and each round is satisfied only by its own message.
        const std::string expected = "message 4 from 2 on " + std::to_string(good_slot) + ": " +
                                     std::to_string(100 + second);
        const auto start = std::chrono::steady_clock::now();
        std::vector<uint8_t> answer;
        uint32_t sender = 0;
        uint16_t sender_port = 0;
        // The answer is read without waiting and only while none has come, so a later empty read
        // cannot wipe it out. Both the answer and the message are needed to end the round.
        ASSERT_TRUE(pass_until([&] {
            if (answer.empty())
                answer = loopback::read_datagram(pinger, sender, sender_port, 0);
            return !answer.empty() && !entries(expected).empty();
        })) << second;
        // Far below the stall deadline even on a loaded machine.
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(1000)) << second;
        // The silent peer goes once its header has made no progress for the deadline.
        EXPECT_EQ(kernel->is_open(silent_slot), second < 3) << second;
        host::advance_manual_ticks(1000);
    }
    ASSERT_TRUE(pass_until([&] { return !entries("message 4 from 2 on " + std::to_string(trickle_slot)).empty(); }));
    EXPECT_EQ(entries("message 4 from 2 on " + std::to_string(trickle_slot)),
              (Strings{"message 4 from 2 on " + std::to_string(trickle_slot) + ": 31"}));
    EXPECT_EQ(entries("closed"), (Strings{"closed 4 " + std::to_string(silent_slot)}));
    for (int socket : {silent, trickler, good, pinger})
        host::close_socket(socket);
}

TEST_F(NetKernel, FiftyStalledPeersHoldOnlyWhatTheySent)
{
    RECORDER four(4);
    build_kernel();
    host::set_manual_ticks(5000);
    TCPIP::set_stall_limit(3000);
    const uint16_t port = loopback::find_free_port();
    ASSERT_TRUE(kernel->listen(port));
    // Each announces the longest body there may be and sends ten bytes of it.
    std::vector<uint8_t> start = wire_message(2, 4, std::vector<uint8_t>(10, 7));
    for (int i = 0; i < 4; ++i)
        start[4 + static_cast<size_t>(i)] = static_cast<uint8_t>(KERNEL::max_body_length >> (8 * i));
    std::vector<int> peers;
    for (int i = 0; i < 50; ++i) {
        peers.push_back(host::open_stream_connection(loopback::address, port, 0));
        ASSERT_NE(peers.back(), host::NO_SOCKET);
        ASSERT_TRUE(loopback::write_all(peers.back(), start.data(), static_cast<int32_t>(start.size())));
    }
    // Each peer sends 16 + 10 = 26 bytes, 1300 in all. Waiting for both the fifty openings and the
    // bytes makes sure that the passes measured next find all of them stalled.
    ASSERT_TRUE(pass_until([&] { return entries("opened").size() == 50 && kernel->get_partial_message_bytes() >= 50 * 26; }));
    // A pass with all of them waiting takes no time, and what they cost is what they sent.
    for (int i = 0; i < 20; ++i) {
        const auto begin = std::chrono::steady_clock::now();
        kernel->tick();
        // Far below the 3 s stall limit even on a loaded machine.
        EXPECT_LT(std::chrono::steady_clock::now() - begin, std::chrono::milliseconds(1000));
    }
    // Under 1 KB for each peer although each announced the longest body: room grows with what
    // arrives and is not set aside from the announced length.
    EXPECT_LT(kernel->get_partial_message_bytes(), 50 * 1024);
    host::advance_manual_ticks(3000);
    // One pass closes all fifty. The clock did not move while they sent, so their deadlines fall
    // at the same instant.
    kernel->tick();
    EXPECT_EQ(entries("closed").size(), 50u);
    EXPECT_EQ(kernel->get_partial_message_bytes(), 0);
    for (int peer : peers)
        host::close_socket(peer);
}

// Peers that connect and say nothing would keep every slot for good, and every later
// client would be turned away. Each has 30 seconds to give a whole message; one that has
// spoken, and a connection of this side's own to a server that has not, stay.
TEST_F(NetKernel, SilentConnectionsGoAfterThirtySecondsAndANewClientJoins)
{
    RECORDER four(4);
    build_kernel();
    host::set_manual_ticks(5000);
    const int server = host::open_stream_listener(loopback::address, loopback::find_free_port(), 1, 0);
    ASSERT_NE(server, host::NO_SOCKET);
    // The one connection here that the kernel opens itself. Its server never speaks, and that must
    // not count against it.
    const int16_t own = kernel->connect(RAW_STRING("127.0.0.1"), host::get_local_port(server), false);
    ASSERT_GE(own, 0);
    const int served = loopback::accept_waiting(server);

    const uint16_t port = loopback::find_free_port();
    ASSERT_TRUE(kernel->listen(port));
    std::vector<int> peers;
    // One slot fewer than there are, because the kernel's own connection already holds one.
    for (int i = 0; i < KERNEL::message_slots - 1; ++i) {
        peers.push_back(host::open_stream_connection(loopback::address, port, 0));
        ASSERT_NE(peers.back(), host::NO_SOCKET);
    }
    ASSERT_TRUE(pass_until([&] { return entries("opened").size() == peers.size(); }));
    const std::vector<uint8_t> hello = wire_message(2, 4, long_body(7));
    ASSERT_TRUE(loopback::write_all(peers[0], hello.data(), static_cast<int32_t>(hello.size())));
    ASSERT_TRUE(pass_until([&] { return !entries("message").empty(); }));
    // Which slot a peer got is not assumed but read from the log: the prefix is cut off and stoi
    // stops at the colon, so "message 4 from 2 on 12: 7" gives 12.
    const int16_t speaker = static_cast<int16_t>(std::stoi(entries("message")[0].substr(std::string("message 4 from 2 on ").size())));

    // Every slot is taken: the next client is turned away.
    const int turned_away = host::open_stream_connection(loopback::address, port, 0);
    idle_passes();
    EXPECT_TRUE(loopback::sees_close(turned_away));
    host::close_socket(turned_away);

    log().clear();
    // Far beyond the stall limit that SetUp sets, and still nobody is closed: that limit needs a
    // message or a send under way, and these peers have begun none. All connections opened at the
    // same manual time, so one more millisecond ends all the silent ones in a single pass.
    host::advance_manual_ticks(KERNEL::first_message_limit - 1);
    idle_passes();
    EXPECT_TRUE(entries("closed").empty());
    host::advance_manual_ticks(1);
    kernel->tick();
    // All the peers but the first, which has spoken.
    ASSERT_EQ(entries("closed").size(), peers.size() - 1);
    EXPECT_TRUE(kernel->is_open(speaker));
    EXPECT_TRUE(kernel->is_open(own));
    for (size_t i = 1; i < peers.size(); ++i)
        EXPECT_TRUE(loopback::sees_close(peers[i])) << i;

    const int joining = host::open_stream_connection(loopback::address, port, 0);
    const std::vector<uint8_t> message = wire_message(2, 4, long_body(2027));
    ASSERT_TRUE(loopback::write_all(joining, message.data(), static_cast<int32_t>(message.size())));
    log().clear();
    ASSERT_TRUE(pass_until([&] { return !entries("message").empty(); }));
    EXPECT_EQ(entries("opened").size(), 1u);
    EXPECT_EQ(entries("message 4 from 2 on ").size(), 1u);
    EXPECT_NE(entries("message")[0].find(": 2027"), std::string::npos);
    for (int peer : peers)
        host::close_socket(peer);
    for (int socket : {joining, served, server})
        host::close_socket(socket);
}

TEST_F(NetKernel, TheNextClientInAClosedSlotStartsAfresh)
{
    RECORDER four(4);
    build_kernel();
    int16_t first_slot = -1;
    const int first = connect_peer(first_slot);
    ASSERT_GE(first_slot, 0);
    // A header and part of its body wait in the slot when it is closed.
    const std::vector<uint8_t> pending = wire_message(2, 4, std::vector<uint8_t>(100, 9));
    ASSERT_TRUE(loopback::write_all(first, pending.data(), 16 + 30));
    // At least 30 bytes means the header and some of the body are in the slot when it is closed.
    ASSERT_TRUE(pass_until([&] { return kernel->get_partial_message_bytes() >= 30; }));
    kernel->disconnect(first_slot);
    host::close_socket(first);

    int16_t next_slot = -1;
    const int next = connect_peer(next_slot);
    // The same slot is essential to the test. Had the old bytes stayed, the 20 new ones would be
    // taken for the rest of the unfinished 100-byte body and no message would come out.
    ASSERT_EQ(next_slot, first_slot);
    const std::vector<uint8_t> message = wire_message(6, 4, long_body(2024));
    ASSERT_TRUE(loopback::write_all(next, message.data(), static_cast<int32_t>(message.size())));
    log().clear();
    ASSERT_TRUE(pass_until([&] { return !entries("message").empty(); }));
    EXPECT_EQ(entries("message"), (Strings{"message 4 from 6 on " + std::to_string(next_slot) + ": 2024"}));
    EXPECT_TRUE(entries("closed").empty());
    host::close_socket(next);
}

TEST_F(NetKernel, APeerThatReadsNothingHoldsOnlyItsOwnConnection)
{
    RECORDER four(4);
    build_kernel();
    host::set_manual_ticks(5000);
    TCPIP::set_stall_limit(3000);
    int16_t deaf_slot = -1;
    int16_t good_slot = -1;
    const int deaf = connect_peer(deaf_slot);
    const int good = connect_peer(good_slot);
    ASSERT_TRUE(deaf_slot >= 0 && good_slot >= 0);

    QVOS_MSG big;
    // Four megabytes, meant to be more than the sockets between the two ends will hold while
    // nobody reads.
    std::vector<uint8_t> body(4 * 1024 * 1024, 0x5A);
    big.write_bytes(body.data(), static_cast<int32_t>(body.size()));
    // A send that waited for the peer would never come back, since the peer reads nothing:
    // the limit only has to end that wait, however slowly a loaded machine copies the bytes.
    const auto begin = std::chrono::steady_clock::now();
    // The answer counts the whole message, header included, although part of it still waits in the
    // kernel. A caller learns from it that the message was accepted, not that it has left.
    EXPECT_EQ(four.send(big, 2, deaf_slot), 16 + static_cast<int32_t>(body.size()));
    EXPECT_LT(std::chrono::steady_clock::now() - begin, std::chrono::milliseconds(loopback::wait_limit));
    EXPECT_GT(kernel->get_waiting_send_bytes(deaf_slot), 0);

    QVOS_MSG small;
    fill(small, {12});
    EXPECT_EQ(four.send(small, 2, good_slot), 20);
    EXPECT_EQ(loopback::read_bytes(good, 20), wire_message(4, 2, long_body(12)));

    log().clear();
    host::advance_manual_ticks(2999);
    idle_passes();
    EXPECT_TRUE(log().empty());
    // The last bytes its socket took restart the deadline; once it takes none for the
    // deadline it goes.
    for (int i = 0; i < 10 && log().empty(); ++i) {
        host::advance_manual_ticks(3000);
        kernel->tick();
    }
    EXPECT_EQ(log(), (Strings{"closed 4 " + std::to_string(deaf_slot)}));
    EXPECT_EQ(kernel->get_waiting_send_bytes(deaf_slot), 0);
    EXPECT_TRUE(kernel->is_open(good_slot));
    host::close_socket(deaf);
    host::close_socket(good);
}

TEST_F(KernelTest, ArrivedBytesSplitAnywhereGiveEachMessageOnceWhole)
{
    RECORDER four(4);
    build_kernel();
    std::vector<uint8_t> body(3000);
    for (size_t i = 0; i < body.size(); ++i)
        body[i] = static_cast<uint8_t>(i * 7);
    body[0] = 42;
    body[1] = body[2] = body[3] = 0;
    // Five messages of 16, 20, 3016, 20 and 20 bytes, 3092 together. The second has a wrong
    // checksum and the fourth no process to go to, so three entries are expected, with sound
    // messages before, between and after the dropped ones.
    std::vector<uint8_t> stream = wire_message(2, 4, {});
    for (const auto &part : {wire_message(2, 4, long_body(5), 1), wire_message(3, 4, body),
                             wire_message(2, 30, long_body(6)), wire_message(5, 4, long_body(7))})
        stream.insert(stream.end(), part.begin(), part.end());
    // Not a connection the socket layer has: the bytes alone drive it.
    const int16_t slot = 7;
    // Pieces of 1 and 3 cut through headers, 16 ends exactly at the first header, 17 adds the
    // first byte of the next message, 1000 leaves a last piece of 92, and the whole stream brings
    // five messages in one call.
    for (size_t piece : {size_t(1), size_t(3), size_t(16), size_t(17), size_t(1000), stream.size()}) {
        log().clear();
        for (size_t at = 0; at < stream.size(); at += piece)
            kernel->take_arrived_bytes(slot, stream.data() + at,
                                       static_cast<int32_t>(std::min(piece, stream.size() - at)));
        EXPECT_EQ(log(), (Strings{"message 4 from 2 on 7: -1", "message 4 from 3 on 7: 42", "message 4 from 5 on 7: 7"}))
            << piece;
        // Nothing may be left over, also because the next round uses the same slot and must begin
        // at a header.
        EXPECT_EQ(kernel->get_partial_message_bytes(), 0) << piece;
    }
}

// A header may announce up to 16 MB, and every connection may have a message under way:
// together they hold no more than the bound. Past it the connection holding the most
// goes, the one growing too when it would hold the most; the others finish their messages.
TEST_F(KernelTest, MessagesUnderWayHoldNoMoreThanTheBoundTogether)
{
    RECORDER four(4);
    build_kernel();
    constexpr uint32_t megabyte = 1024 * 1024;
    const std::vector<uint8_t> filler(megabyte, 3);
    int64_t most_held = 0;
    // The header of a body of the length, then as many of its bytes, a megabyte at a time.
    const auto arrive = [&](int16_t slot, uint32_t length, uint32_t sent) {
        std::vector<uint8_t> header = wire_message(2, 4, {});
        for (int i = 0; i < 4; ++i) {
            header[4 + static_cast<size_t>(i)] = static_cast<uint8_t>(length >> (8 * i));
            // The body will be all threes, so its checksum is three times the length. It has to be
            // right: three of these messages are completed and delivered at the end.
            header[12 + static_cast<size_t>(i)] = static_cast<uint8_t>((3u * length) >> (8 * i));
        }
        kernel->take_arrived_bytes(slot, header.data(), 16);
        // Nothing more comes over a connection once it has gone.
        for (uint32_t done = 0; done < sent && entries("closed 4 " + std::to_string(slot)).empty();) {
            const uint32_t piece = sent - done < megabyte ? sent - done : megabyte;
            kernel->take_arrived_bytes(slot, filler.data(), static_cast<int32_t>(piece));
            done += piece;
            // Looked at after each piece, since a passing excess would not show in the final
            // amount.
            most_held = std::max(most_held, kernel->get_partial_message_bytes());
        }
    };
    const uint32_t fifteen = 15 * megabyte;
    for (int16_t slot = 0; slot < 4; ++slot)
        arrive(slot, fifteen, fifteen - 1);
    // Each body still lacks its last byte, yet each counts in full: 4 * (16 + 15,728,640) =
    // 62,914,624. The figure is the room the messages occupy, which here has already grown to the
    // announced length, not just the bytes received.
    EXPECT_EQ(kernel->get_partial_message_bytes(), 4 * (16 + static_cast<int64_t>(fifteen)));
    EXPECT_TRUE(entries("closed").empty());

    // Slot 4 grows past what is left: slot 0, the lowest of those holding the most, goes.
    arrive(4, KERNEL::max_body_length, 7 * megabyte);
    EXPECT_EQ(entries("closed"), (Strings{"closed 4 0"}));
    // Slot 5 would come to hold the most itself.
    arrive(5, KERNEL::max_body_length, KERNEL::max_body_length - 1);
    EXPECT_EQ(entries("closed"), (Strings{"closed 4 0", "closed 4 5"}));
    EXPECT_LE(most_held, KERNEL::max_partial_message_bytes);
    // Two connections have gone, but the second follows closely and adds no report.
    EXPECT_EQ(count_captured_reports("The messages under way held too much"), 1);

    // The others' messages are whole and delivered, and a small one still comes through.
    for (int16_t slot = 1; slot < 4; ++slot)
        kernel->take_arrived_bytes(slot, filler.data(), 1);
    const std::vector<uint8_t> small = wire_message(2, 4, long_body(61));
    kernel->take_arrived_bytes(6, small.data(), static_cast<int32_t>(small.size()));
    // Four bytes of 3 read as one value are 0x03030303, or 50529027. The three survivors needed
    // only their last byte, which shows that the closings beside them left their bytes untouched.
    EXPECT_EQ(entries("message"), (Strings{"message 4 from 2 on 1: 50529027", "message 4 from 2 on 2: 50529027",
                                           "message 4 from 2 on 3: 50529027", "message 4 from 2 on 6: 61"}));
    EXPECT_EQ(entries("closed").size(), 2u);
}

TEST_F(NetKernel, PostsGoOverTheConnectionAsHeaderAndBody)
{
    RECORDER four(4);
    build_kernel();
    int16_t slot = -1;
    const int peer = connect_peer(slot);
    ASSERT_GE(slot, 0);

    QVOS_MSG message;
    // Four different bytes, so that the order on the wire can be checked: the low byte 4 goes
    // first. The answer 20 is the header of 16 and the body of 4.
    fill(message, {0x01020304});
    EXPECT_EQ(four.send(message, 2, slot), 20);
    const std::vector<uint8_t> expected = wire_message(4, 2, {4, 3, 2, 1});
    EXPECT_EQ(loopback::read_bytes(peer, 20), expected);

    // A slot that is not open answers -1, and every process hears it closed.
    log().clear();
    // This slot was never opened here, yet the first send to it tells the processes as if a link
    // had ended.
    EXPECT_EQ(four.send(message, 2, 150), -1);
    EXPECT_EQ(entries("closed"), (Strings{"closed 4 150"}));
    // Once: a link is dropped when it is found closed, not at every send.
    EXPECT_EQ(four.send(message, 2, 150), -1);
    EXPECT_EQ(entries("closed"), (Strings{"closed 4 150"}));
    host::close_socket(peer);
}

// Every ending of a link is told once, however it was found, and a process that answers
// the news by sending again, to that link or another, is answered at once: nothing goes to
// the link being closed, the other one gets its message.
TEST_F(NetKernel, AnEndedLinkIsToldOnceAndNothingIsSentToItMeanwhile)
{
    RECORDER four(4);
    struct ANSWERING : RECORDER
    {
        ANSWERING() : RECORDER(9) {}
        void link_closed(int16_t connection) override
        {
            // The base class writes the entry first, so the log is in order even if the sends
            // below were to cause further entries. A send to the link being closed must not tell
            // of its end again, or this handler would call itself without end.
            RECORDER::link_closed(connection);
            QVOS_MSG again;
            fill(again, {77});
            answers.push_back(send(again, 2, connection));
            // Keeps a single answer when the other link itself is the one that ends.
            if (connection != other)
                answers.push_back(send(again, 2, other));
        }
        int16_t other = -1;
        std::vector<int32_t> answers;
    } nine;
    build_kernel();
    const int other_peer = connect_peer(nine.other);
    ASSERT_GE(nine.other, 0);

    enum class ENDING { closed_here, found_by_send, found_by_read };
    // The ending comes from this side, from a send that fails, or from a pass that reads the
    // peer's close. A send that runs into the broken link answers -2; a send to a link already
    // closed answers -1.
    for (ENDING ending : {ENDING::closed_here, ENDING::found_by_send, ENDING::found_by_read}) {
        const int kind = static_cast<int>(ending);
        int16_t slot = -1;
        const int peer = connect_peer(slot);
        ASSERT_GE(slot, 0) << kind;
        log().clear();
        nine.answers.clear();

        QVOS_MSG message;
        fill(message, {5});
        if (ending == ENDING::closed_here) {
            kernel->close(slot);
            EXPECT_EQ(four.send(message, 2, slot), -1) << kind;
        } else {
            host::close_socket(peer);
            if (ending == ENDING::found_by_send) {
                // The first send after the peer's close may still be taken.
                int32_t sent = 0;
                // Tries again until a send fails, and at most 100 times, so a link that never
                // fails ends in a failed check and not in an endless loop.
                for (int i = 0; i < 100 && sent >= 0; ++i)
                    sent = four.send(message, 2, slot);
                EXPECT_EQ(sent, -2) << kind;
            } else {
                ASSERT_TRUE(pass_until([&] { return !entries("closed").empty(); })) << kind;
            }
        }
        EXPECT_EQ(entries("closed"), (Strings{"closed 4 " + std::to_string(slot), "closed 9 " + std::to_string(slot)}))
            << kind;
        // Minus one for the link being closed, and 20 for the other one: its message went out
        // whole from within the handler.
        EXPECT_EQ(nine.answers, (std::vector<int32_t>{-1, 20})) << kind;
        // This also takes the message off the other connection, so the next round reads its own
        // and not this one.
        EXPECT_EQ(loopback::read_bytes(other_peer, 20), wire_message(9, 2, long_body(77))) << kind;

        // Later sends to it are answered the same, and nobody hears of it again.
        EXPECT_EQ(four.send(message, 2, slot), -1) << kind;
        kernel->disconnect(slot);
        idle_passes();
        EXPECT_EQ(entries("closed").size(), 2u) << kind;
        EXPECT_TRUE(kernel->is_open(nine.other)) << kind;
        // In the other two cases the peer's socket was closed above. Closing its number again
        // could hit a socket that has been given the same number since.
        if (ending == ENDING::closed_here)
            host::close_socket(peer);
    }
    host::close_socket(other_peer);
}

TEST_F(NetKernel, ALongPostGoesInPiecesAndASendFromBetweenThemWaitsItsTurn)
{
    RECORDER four(4);
    build_kernel();
    int16_t slot = -1;
    const int peer = connect_peer(slot);
    ASSERT_GE(slot, 0);

    QVOS_MSG message;
    for (int32_t i = 0; i < 30000; ++i)
        message.write_long(i);
    ASSERT_EQ(message.get_length(), 120000);
    // Whole pieces of 51,200 would divide this into two and a rest of 17,616, so there are places
    // between pieces where another send can try to get in.
    const int32_t total = 16 + 120000;
    std::vector<uint8_t> arrived;
    bool read_done = false;
    // The peer reads in a thread of its own, because this thread is busy sending. It expects the
    // long message and the 20 bytes of the nested one; its results are looked at only after the
    // join.
    std::thread reader([&] {
        arrived = loopback::read_bytes(peer, total + 20);
        read_done = true;
    });

    main_loop_steps = 0;
    QVOS_MSG nested;
    during_step = [&] {
        // Sent from inside the first piece's step, on the same connection.
        if (main_loop_steps == 1) {
            fill(nested, {555});
            EXPECT_EQ(four.send(nested, 2, slot), 20);
        }
    };
    set_main_loop_step_observer(count_main_loop_step);
    const int32_t sent = four.send(message, 2, slot);
    // What the peer has not taken yet goes in later passes; none of them waits for it.
    pass_until([&] { return kernel->get_waiting_send_bytes(slot) == 0; });
    set_main_loop_step_observer(nullptr);
    // The function refers to locals of this test and must not outlive them.
    during_step = nullptr;
    reader.join();

    EXPECT_TRUE(read_done);
    EXPECT_EQ(sent, total);
    // A step after every whole piece of at most 51,200 bytes and after the end of each
    // message; how the pieces fall depends on how fast the peer reads.
    EXPECT_GE(main_loop_steps, 2);
    ASSERT_EQ(arrived.size(), static_cast<size_t>(total + 20));
    std::vector<uint8_t> body(message.get_body(), message.get_body() + message.get_length());
    // The long message is whole and the nested one comes after it. Had the nested bytes gone out
    // when they were sent, they would lie in the middle of the long body and the peer would lose
    // its place.
    EXPECT_TRUE(std::equal(arrived.begin(), arrived.begin() + total, wire_message(4, 2, body).begin()));
    EXPECT_EQ(std::vector<uint8_t>(arrived.begin() + total, arrived.end()), wire_message(4, 2, long_body(555)));
    EXPECT_TRUE(entries("closed").empty());
    host::close_socket(peer);
}

TEST_F(NetKernel, APostOfOnePieceRunsOneStep)
{
    RECORDER four(4);
    build_kernel();
    int16_t slot = -1;
    const int peer = connect_peer(slot);
    ASSERT_GE(slot, 0);
    QVOS_MSG message;
    // With the header exactly 51,200 bytes, the most one piece may hold. The end of the piece is
    // also the end of the message, and that must give one step, not two.
    std::vector<uint8_t> body(51200 - 16, 9);
    message.write_bytes(body.data(), static_cast<int32_t>(body.size()));
    main_loop_steps = 0;
    set_main_loop_step_observer(count_main_loop_step);
    EXPECT_EQ(four.send(message, 2, slot), 51200);
    set_main_loop_step_observer(nullptr);
    EXPECT_EQ(main_loop_steps, 1);
    EXPECT_EQ(loopback::read_bytes(peer, 51200).size(), 51200u);
    host::close_socket(peer);
}

TEST_F(NetKernel, DisconnectingAllTellsEveryProcessOfEachConnection)
{
    RECORDER four(4);
    RECORDER seven(7);
    build_kernel();
    int16_t slots[3];
    int peers[3];
    for (int i = 0; i < 3; ++i) {
        peers[i] = connect_peer(slots[i]);
        ASSERT_GE(slots[i], 0);
    }
    // A handler that disconnects again while the first disconnect runs is ignored.
    int nested = 0;
    struct NESTING : RECORDER
    {
        NESTING(KERNEL *&kernel, int &nested) : RECORDER(9), kernel(kernel), nested(nested) {}
        void link_closed(int16_t connection) override
        {
            RECORDER::link_closed(connection);
            ++nested;
            // Asks for all connections again from inside the loop that is closing them. If this
            // were carried out, the later slots would be told from within the first and the
            // entries would be out of order or doubled.
            kernel->disconnect(-1);
        }
        KERNEL *&kernel;
        int &nested;
    } nine(kernel, nested);

    log().clear();
    kernel->disconnect(-1);
    // Nine entries, grouped by connection: all three processes hear of one slot before the next is
    // closed. The handler therefore runs three times.
    Strings expected;
    for (int16_t slot : slots)
        for (int id : {4, 7, 9})
            expected.push_back("closed " + std::to_string(id) + " " + std::to_string(slot));
    EXPECT_EQ(entries("closed"), expected);
    EXPECT_EQ(nested, 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(kernel->is_open(slots[i]));
        EXPECT_TRUE(loopback::sees_close(peers[i]));
        host::close_socket(peers[i]);
    }
}

TEST_F(NetKernel, DestroyingTheKernelReportsOpenConnectionsBeforeClearing)
{
    RECORDER four(4);
    build_kernel();
    int16_t slot = -1;
    const int peer = connect_peer(slot);
    ASSERT_GE(slot, 0);
    log().clear();
    // The recorder must still be alive to be told, so the kernel goes here and not in TearDown. A
    // process hears of its lost links while it is still set up, and is cleared only after that.
    delete kernel;
    kernel = nullptr;
    EXPECT_EQ(log(), (Strings{"closed 4 " + std::to_string(slot), "clear 4"}));
    EXPECT_TRUE(loopback::sees_close(peer));
    host::close_socket(peer);
}

TEST_F(KernelTest, AnIdleConsolePassWaitsForItsPeersAndABusyOneDoesNot)
{
    struct BUSY : RECORDER
    {
        using RECORDER::RECORDER;
        bool has_work() const override { return busy; }
        bool busy = false;
    } five(5);
    SCREEN_GEOMETRY geometry;
    // Built by hand because build_kernel passes 0 as the second argument.
    kernel = new KERNEL(application_name, 1, geometry, nullptr, GAME_DISCOVERY::no_discovery_port);
    std::chrono::steady_clock::duration elapsed{};
    // Each pass says whether it waited; only the idle passes' length is timed, since a
    // loaded machine can only make them longer.
    const auto ten_passes = [&] {
        // The counter runs for the kernel's whole life, so the difference gives the waits of these
        // ten passes alone.
        const uint32_t waits = kernel->get_idle_wait_count();
        const auto begin = std::chrono::steady_clock::now();
        for (int i = 0; i < 10; ++i)
            EXPECT_TRUE(kernel->run_step());
        elapsed = std::chrono::steady_clock::now() - begin;
        return kernel->get_idle_wait_count() - waits;
    };
    EXPECT_EQ(ten_passes(), 10u);
    // Five milliseconds of slack in all, for waits that end slightly early by the clock used here.
    EXPECT_GE(elapsed, std::chrono::milliseconds(10 * KERNEL::idle_wait - 5));
    five.busy = true;
    EXPECT_EQ(ten_passes(), 0u);
    // A message queued in a pass is delivered by the next one without a wait.
    five.busy = false;
    QVOS_MSG message;
    five.on_tick = [&] {
        fill(message, {1});
        five.send(message, 5, -1);
    };
    // No wait even in the first of the ten, whose queue was empty when it began: whether to wait
    // is decided after the ticks, when the message just posted is already in the queue.
    EXPECT_EQ(ten_passes(), 0u);
    // The function refers to the message, which is destroyed before the process that holds the
    // function.
    five.on_tick = nullptr;
}
