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
    Strings found;
    for (const std::string &entry : log())
        if (entry.rfind(prefix, 0) == 0)
            found.push_back(entry);
    return found;
}

bool startup_answer = true;
int startup_calls = 0;

bool count_startup_call()
{
    ++startup_calls;
    return startup_answer;
}

// What the main loop's steps do while a send is under way.
int main_loop_steps = 0;
std::function<void()> during_step;

void count_main_loop_step(CONTROL *)
{
    ++main_loop_steps;
    if (during_step)
        during_step();
}

intptr_t test_factory(uint32_t, int32_t, MESSAGE *, SELECT_SCREEN_INFO *)
{
    return 0;
}

class KernelTest : public kernel_fixture::KERNEL_TEST
{
};

class NetKernel : public kernel_fixture::KERNEL_TEST
{
protected:
    // Passes until the condition holds (a short while at most).
    bool pass_until(const std::function<bool()> &condition)
    {
        return loopback::retry([&] {
            kernel->tick();
            return condition();
        });
    }
    // A few passes with short pauses, for what must not happen.
    void idle_passes(int count = 5)
    {
        for (int i = 0; i < count; ++i) {
            kernel->tick();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
};

} // namespace

TEST_F(KernelTest, SetsUpInAscendingAndClearsInDescendingId)
{
    RECORDER six(6);
    RECORDER two(2);
    RECORDER four(4);
    build_kernel();
    EXPECT_EQ(PROCESS_TABLE::get_process(process_ids::kernel), kernel);
    EXPECT_EQ(get_control(), kernel);
    EXPECT_EQ(log(), (Strings{"setup 2", "setup 4", "setup 6"}));

    log().clear();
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
    kernel = new KERNEL(application_name, 0, geometry, test_factory, GAME_DISCOVERY::no_discovery_port);
    EXPECT_STREQ(SKIN_MANAGER::get_instance()->get_skin_name().get_text(), "retro");
    EXPECT_EQ(SCREEN_SETTINGS::get_factory(), &test_factory);
    EXPECT_EQ(SCREEN_SETTINGS::get_geometry().design_width, 1024);
    EXPECT_EQ(SCREEN_SETTINGS::get_geometry().minimum_height, 600);
    EXPECT_EQ(SCREEN_SETTINGS::get_geometry().window_options, 12);
    delete kernel;
    kernel = nullptr;
    close_single_instance_mutex();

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
    EXPECT_FALSE(kernel->run_step());
    EXPECT_EQ(log(), (Strings{"tick 3", "tick 4"}));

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
    four.broadcast_event(process_events::clock_tick, &message);
    EXPECT_EQ(log(), (Strings{"event 1 0 1200", "event 4 0 1200", "event 9 0 1200"}));

    log().clear();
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
        QVOS_MSG reply;
        fill(reply, {10});
        five.send(reply, 6, -1);
    };
    log().clear();
    ASSERT_TRUE(kernel->run_step());
    EXPECT_TRUE(entries("message").empty());
    EXPECT_EQ(kernel->get_queued_count(), 2);

    log().clear();
    ASSERT_TRUE(kernel->run_step());
    EXPECT_EQ(log(), (Strings{"message 5 from 4 on -1: 1", "message 5 from 4 on -1: 2", "tick 4", "tick 5",
                              "tick 6"}));

    log().clear();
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
    kernel->start_ui(nullptr);
    EXPECT_EQ(manager.get_client_count(), 0);
    // The client record owns the screen from now on.
    SCREEN *screen = new SCREEN;
    kernel->start_ui(screen);
    ASSERT_EQ(manager.get_client_count(), 1);
    EXPECT_EQ(manager.get_client(0)->screen, screen);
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
    EXPECT_EQ(entries("opened"), (Strings{"opened 3 " + c, "opened 5 " + c}));

    // The peer goes: every process is told once.
    host::close_socket(peer);
    ASSERT_TRUE(pass_until([&] { return !entries("closed").empty(); }));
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
    four.on_message = [&](MESSAGE &, uint8_t, int16_t connection) {
        if (connection == -1)
            return;
        QVOS_MSG local;
        fill(local, {8});
        four.send(local, 5, -1);
    };

    const std::vector<uint8_t> bytes = wire_message(2, 4, long_body(77));
    ASSERT_TRUE(loopback::write_all(peer, bytes.data(), static_cast<int32_t>(bytes.size())));
    log().clear();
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
    body[0] = 42;
    body[1] = body[2] = body[3] = 0;
    const std::vector<uint8_t> bytes = wire_message(6, 4, body);
    ASSERT_TRUE(loopback::write_all(peer, bytes.data(), 16));
    log().clear();
    idle_passes();
    EXPECT_TRUE(entries("message").empty());

    ASSERT_TRUE(loopback::write_all(peer, bytes.data() + 16, static_cast<int32_t>(bytes.size() - 16)));
    ASSERT_TRUE(pass_until([&] { return !entries("message").empty(); }));
    idle_passes();
    EXPECT_EQ(entries("message"), (Strings{"message 4 from 6 on " + std::to_string(slot) + ": 42"}));

    // An empty body is complete with its header.
    log().clear();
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
    EXPECT_TRUE(get_captured_reports().empty());
    host::close_socket(peer);
}

TEST_F(NetKernel, ABodyOverTheLimitClosesItsConnectionWithAWarning)
{
    RECORDER four(4);
    build_kernel();
    int16_t slot = -1;
    const int peer = connect_peer(slot);
    ASSERT_GE(slot, 0);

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
}

TEST_F(NetKernel, APeerFallingSilentInTheMiddleOfABodyIsGivenUp)
{
    RECORDER four(4);
    build_kernel();
    int16_t slot = -1;
    const int peer = connect_peer(slot);
    ASSERT_GE(slot, 0);
    // The clock stands still and no wait is allowed: the first pause in the body gives up.
    host::set_manual_ticks(5000);
    TCPIP::set_stall_limit(0);

    const std::vector<uint8_t> bytes = wire_message(2, 4, std::vector<uint8_t>(100, 1));
    ASSERT_TRUE(loopback::write_all(peer, bytes.data(), 16 + 40));
    log().clear();
    ASSERT_TRUE(pass_until([&] { return !entries("closed").empty(); }));
    EXPECT_EQ(log(), (Strings{"closed 4 " + std::to_string(slot)}));
    EXPECT_FALSE(kernel->is_open(slot));
    host::close_socket(peer);
}

TEST_F(NetKernel, PostsGoOverTheConnectionAsHeaderAndBody)
{
    RECORDER four(4);
    build_kernel();
    int16_t slot = -1;
    const int peer = connect_peer(slot);
    ASSERT_GE(slot, 0);

    QVOS_MSG message;
    fill(message, {0x01020304});
    EXPECT_EQ(four.send(message, 2, slot), 20);
    const std::vector<uint8_t> expected = wire_message(4, 2, {4, 3, 2, 1});
    EXPECT_EQ(loopback::read_bytes(peer, 20), expected);

    // A slot that is not open answers -1, and every process hears it closed.
    log().clear();
    EXPECT_EQ(four.send(message, 2, 150), -1);
    EXPECT_EQ(entries("closed"), (Strings{"closed 4 150"}));
    host::close_socket(peer);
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
    const int32_t total = 16 + 120000;
    std::vector<uint8_t> arrived;
    std::thread reader([&] { arrived = loopback::read_bytes(peer, total + 20); });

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
    set_main_loop_step_observer(nullptr);
    during_step = nullptr;
    reader.join();

    EXPECT_EQ(sent, total);
    // Three pieces of at most 51,200 bytes, then the waiting message in one.
    EXPECT_EQ(main_loop_steps, 4);
    ASSERT_EQ(arrived.size(), static_cast<size_t>(total + 20));
    std::vector<uint8_t> body(message.get_body(), message.get_body() + message.get_length());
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
            kernel->disconnect(-1);
        }
        KERNEL *&kernel;
        int &nested;
    } nine(kernel, nested);

    log().clear();
    kernel->disconnect(-1);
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
    delete kernel;
    kernel = nullptr;
    EXPECT_EQ(log(), (Strings{"closed 4 " + std::to_string(slot), "clear 4"}));
    EXPECT_TRUE(loopback::sees_close(peer));
    host::close_socket(peer);
}
