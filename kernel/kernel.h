// The running system: the one application object, process 0 and the owner of the network.
// Each pass of the main loop runs every process's idle step in id order; the kernel's own
// step comes first and accepts connections, reads and delivers the messages that arrived,
// delivers the messages queued locally and polls game discovery.
#pragma once

#include "foundation/del_array.h"
#include "kernel/game_discovery.h"
#include "kernel/process.h"
#include "platform/control.h"
#include "screen_framework/screen_settings.h"

#include <cstdint>

class MESSAGE;
class QVOS_MSG;
class SCREEN;

class KERNEL : public CONTROL, public PROCESS, public GAME_DISCOVERY
{
public:
    // Connection slots read for messages; the socket layer has one more, kept for the
    // proxy's datagram relay.
    static constexpr int16_t message_slots = 200;
    static constexpr int16_t socket_buffer_size = 2048;
    // Longest message body taken from a peer; a longer one closes its connection.
    static constexpr uint32_t max_body_length = 16 * 1024 * 1024;

    // Runs before the processes, pass after pass, while it answers true (the start-up logos).
    using STARTUP_CALLBACK = bool (*)();

    KERNEL(const char *application_name, uint8_t console, const SCREEN_GEOMETRY &settings,
           SCREEN_FACTORY screen_factory, uint16_t discovery_port);
    ~KERNEL() override;

    // One pass of the system; false ends the main loop.
    bool run_step() override;
    // The kernel's own idle step, first in every pass.
    int32_t tick() override;
    void setup() override {}
    void clear() override {}

    // Addresses the message from source to target and sends it: connection -1 queues a copy
    // for a later pass (the answer means nothing), any other goes over TCP (the bytes sent,
    // or -1 / -2 when the connection is not open or failed).
    int32_t post(MESSAGE &message, uint8_t source, uint8_t target, int16_t connection);
    // Every process in ascending id, the message rewound for each.
    void broadcast(int32_t kind, MESSAGE *message);
    // The first screen, in a window of the local client; null does nothing.
    void start_ui(SCREEN *screen);
    // -1 closes every connection. Every process is told of each one closed.
    void disconnect(int16_t connection);

    void set_startup_callback(STARTUP_CALLBACK callback) { startup_callback = callback; }
    // Local messages waiting for a later pass.
    int32_t get_queued_count() const { return local_queue.count; }

private:
    struct QUEUED_MESSAGE;
    struct LOCAL_QUEUE
    {
        int32_t count = 0;
        QUEUED_MESSAGE *first = nullptr;
        QUEUED_MESSAGE *last = nullptr;
        // The node being delivered.
        QUEUED_MESSAGE *cursor = nullptr;
    };
    // A send that has to wait for the one under way on its connection.
    struct PENDING_SEND;

    void tell_link_opened(int16_t connection);
    void tell_link_closed(int16_t connection);
    void read_connection(int16_t slot);
    // Drops the connection of a peer that broke the protocol.
    void refuse_connection(int16_t slot, const char *reason);
    void deliver_local_queue();
    void append_to_queue(QUEUED_MESSAGE *node);
    void unlink_from_queue(QUEUED_MESSAGE *node);
    void empty_queue();
    int32_t send_over_connection(const MESSAGE &message, int16_t connection);

    LOCAL_QUEUE local_queue;
    STARTUP_CALLBACK startup_callback = nullptr;
    uint8_t header_buffers[message_slots][16] = {};
    bool header_received[message_slots] = {};
    // Connections a send is under way on, and the sends queued behind them.
    bool sending[message_slots + 1] = {};
    DEL_ARRAY<PENDING_SEND *, int32_t> pending_sends;
};
