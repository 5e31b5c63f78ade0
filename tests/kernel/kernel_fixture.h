// A kernel of the test's own, and processes that write down what reaches them. The kernel's
// single-copy lock and the preference store are kept in a temporary folder of the test;
// its sockets keep to the loopback interface.
#pragma once

#include "foundation/message.h"
#include "kernel/kernel.h"
#include "kernel/process.h"
#include "kernel/socket.h"
#include "loopback_peer.h"
#include "platform/control.h"
#include "platform/host/host.h"
#include "platform/host/host_socket.h"
#include "platform/main_loop.h"
#include "scoped_variable.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace kernel_fixture {

// Everything the recording processes saw, in order, as short texts.
inline std::vector<std::string> &log()
{
    static std::vector<std::string> entries;
    return entries;
}

inline void note(const std::string &entry)
{
    log().push_back(entry);
}

inline std::string text_of(int value)
{
    return std::to_string(value);
}

// A message whose body is the given 32-bit values.
inline void fill(MESSAGE &message, std::initializer_list<int32_t> values)
{
    message.reset();
    for (int32_t value : values)
        message.write_long(value);
}

// The first 32-bit value of the body, or -1 when there is none.
inline int32_t first_value(MESSAGE &message)
{
    int32_t value = -1;
    message.seek(0);
    if (!message.read_long(value))
        return -1;
    return value;
}

// A process that writes down each call: "setup 4", "tick 4", "clear 4", "event 4 kind value",
// "message 4 from 5 on -1: value", "opened 4 c", "closed 4 c". Tests hang behaviour on it.
class RECORDER : public PROCESS
{
public:
    explicit RECORDER(uint8_t id) : PROCESS(id) {}

    void setup() override { note("setup " + text_of(get_id())); }
    void clear() override { note("clear " + text_of(get_id())); }
    int32_t tick() override
    {
        note("tick " + text_of(get_id()));
        if (on_tick)
            on_tick();
        return tick_result;
    }
    void receive_process_event(int32_t kind, MESSAGE *message) override
    {
        note("event " + text_of(get_id()) + " " + text_of(kind) + " " +
             (message ? text_of(first_value(*message)) : std::string("none")));
        if (message && read_everything)
            while (!message->at_end()) {
                uint8_t byte;
                message->read_char(byte);
            }
    }
    void receive_message(MESSAGE &message, uint8_t source, int16_t connection) override
    {
        const int32_t position = message.tell();
        note("message " + text_of(get_id()) + " from " + text_of(source) + " on " + text_of(connection) + ": " +
             text_of(first_value(message)) + (position != 0 ? " (not rewound)" : ""));
        if (on_message)
            on_message(message, source, connection);
    }
    void link_opened(int16_t connection) override { note("opened " + text_of(get_id()) + " " + text_of(connection)); }
    void link_closed(int16_t connection) override { note("closed " + text_of(get_id()) + " " + text_of(connection)); }

    int32_t tick_result = tick_results::go_on;
    bool read_everything = false;
    std::function<void()> on_tick;
    std::function<void(MESSAGE &, uint8_t, int16_t)> on_message;
};

using ::SCOPED_VARIABLE;

inline std::vector<uint32_t> no_local_addresses()
{
    return {};
}

// The test's own folder for the lock and the preferences, and a kernel built on demand.
class KERNEL_TEST : public testing::Test
{
protected:
    KERNEL_TEST()
        : runtime("XDG_RUNTIME_DIR", folder.string()), config("XDG_CONFIG_HOME", (folder / "config").string())
    {
    }

    void SetUp() override
    {
        log().clear();
        host::clear_manual_ticks();
        host::set_local_address_lister(no_local_addresses);
        TCPIP::set_stall_limit(2000);
    }
    void TearDown() override
    {
        delete kernel;
        kernel = nullptr;
        close_single_instance_mutex();
        set_console_server(false);
        clear_quit_pending();
        host::clear_manual_ticks();
        host::set_local_address_lister(nullptr);
        TCPIP::set_stall_limit(15000);
        log().clear();
    }

    KERNEL *build_kernel(uint16_t discovery_port = GAME_DISCOVERY::no_discovery_port)
    {
        SCREEN_GEOMETRY geometry;
        geometry.design_width = 1024;
        geometry.design_height = 768;
        kernel = new KERNEL(application_name, 0, geometry, nullptr, discovery_port);
        return kernel;
    }

    // A loopback connection into the kernel, accepted by one pass; the test holds the far end.
    int connect_peer(int16_t &slot)
    {
        const uint16_t port = loopback::find_free_port();
        slot = -1;
        if (!kernel->listen(port))
            return host::NO_SOCKET;
        const int peer = host::open_stream_connection(loopback::address, port, 0);
        if (peer == host::NO_SOCKET)
            return peer;
        std::vector<bool> was_open(KERNEL::message_slots);
        for (int16_t i = 0; i < KERNEL::message_slots; ++i)
            was_open[static_cast<size_t>(i)] = kernel->is_open(i);
        loopback::retry([&] {
            kernel->tick();
            for (int16_t i = 0; i < KERNEL::message_slots; ++i)
                if (!was_open[static_cast<size_t>(i)] && kernel->is_open(i)) {
                    slot = i;
                    return true;
                }
            return false;
        });
        kernel->close_listeners(0);
        return peer;
    }

    const char *application_name = "Kernel Test";
    TEMP_FOLDER temp;
    const std::filesystem::path &folder = temp.path;
    SCOPED_VARIABLE runtime;
    SCOPED_VARIABLE config;
    KERNEL *kernel = nullptr;
};

// The 16-byte header and the body of a message as it travels: byte order 1, length,
// source, target, checksum. The changes make a damaged one.
inline std::vector<uint8_t> wire_message_with(uint8_t source, uint8_t target, const std::vector<uint8_t> &body,
                                              int checksum_change, int length_change)
{
    std::vector<uint8_t> bytes(16, 0);
    const uint32_t length = static_cast<uint32_t>(body.size()) + static_cast<uint32_t>(length_change);
    uint32_t sum = 0;
    for (uint8_t byte : body)
        sum += byte;
    sum += static_cast<uint32_t>(checksum_change);
    bytes[0] = 1;
    for (int i = 0; i < 4; ++i) {
        bytes[static_cast<size_t>(4 + i)] = static_cast<uint8_t>(length >> (8 * i));
        bytes[static_cast<size_t>(12 + i)] = static_cast<uint8_t>(sum >> (8 * i));
    }
    bytes[8] = source;
    bytes[9] = target;
    bytes.insert(bytes.end(), body.begin(), body.end());
    return bytes;
}

inline std::vector<uint8_t> wire_message(uint8_t source, uint8_t target, const std::vector<uint8_t> &body,
                                         int checksum_change = 0)
{
    return wire_message_with(source, target, body, checksum_change, 0);
}

inline std::vector<uint8_t> long_body(int32_t value)
{
    std::vector<uint8_t> body(4);
    for (int i = 0; i < 4; ++i)
        body[static_cast<size_t>(i)] = static_cast<uint8_t>(static_cast<uint32_t>(value) >> (8 * i));
    return body;
}

} // namespace kernel_fixture
