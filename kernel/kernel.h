// The running system: the one application object, process 0 and the owner of the network.
// Each pass of the main loop runs every process's idle step in id order; the kernel's own
// step comes first and accepts connections, reads and delivers the messages that arrived,
// sends what waits for its peers, delivers the messages queued locally and polls game
// discovery. No peer is ever waited for: each connection keeps the part of a message that
// has come so far, and the part of its outgoing bytes its peer has not taken yet.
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
    // What the messages under way of every connection may hold together: four of the
    // longest at once. Past it the connection holding the most goes.
    static constexpr int64_t max_partial_message_bytes = 4 * static_cast<int64_t>(max_body_length);
    // Bytes waiting for one peer that does not read them; more closes its connection.
    static constexpr int64_t max_waiting_send_bytes = 2 * static_cast<int64_t>(max_body_length);
    // An incoming connection that has not given a whole message this long after opening
    // (milliseconds) is closed, so peers that connect and say nothing cannot hold the slots.
    static constexpr uint32_t first_message_limit = 30000;
    // The longest a console server's pass that found nothing to do waits for its sockets.
    static constexpr uint32_t idle_wait = 10;
    // The same refusal is reported again only after this long (milliseconds).
    static constexpr uint32_t refusal_report_interval = 10000;

    // Runs before the processes, pass after pass, while it answers true (the start-up logos).
    using STARTUP_CALLBACK = bool (*)();

    KERNEL(const char *application_name, uint8_t console, const SCREEN_GEOMETRY &settings,
           SCREEN_FACTORY screen_factory, uint16_t discovery_port);
    ~KERNEL() override;

    // One pass of the system; false ends the main loop.
    bool run_step() override;
    // How many passes so far found nothing to do and waited for the sockets.
    uint32_t get_idle_wait_count() const { return idle_wait_count; }
    // The kernel's own idle step, first in every pass.
    int32_t tick() override;
    void setup() override {}
    void clear() override {}

    // Addresses the message from source to target and sends it: connection -1 queues a copy
    // for a later pass (the answer means nothing), any other goes over TCP (header and body
    // length, or -1 / -2 when the connection is not open or failed). What the peer does not
    // take at once waits for it and goes in later passes.
    int32_t post(MESSAGE &message, uint8_t source, uint8_t target, int16_t connection);
    // Every process in ascending id, the message rewound for each.
    void broadcast(int32_t kind, MESSAGE *message);
    // The first screen, in a window of the local client; null does nothing.
    void start_ui(SCREEN *screen);
    // -1 closes every connection. Every process is told of each one closed, once: a
    // connection whose end has been told is not told again.
    void disconnect(int16_t connection);
    // An outgoing connection (through the proxy when asked); no process is told of it.
    int16_t connect(const RAW_STRING &host, uint16_t port, bool through_proxy);

    // Bytes that arrived on a connection slot (0-199), as many or as few as came: each
    // message is delivered once whole, the rest kept for the bytes still to come. The
    // socket path hands in what a receive gave; anything may feed it the same way.
    void take_arrived_bytes(int16_t slot, const uint8_t *bytes, int32_t count);
    // What the connections hold of messages under way, and what waits to go to one peer.
    int64_t get_partial_message_bytes() const;
    int64_t get_waiting_send_bytes(int16_t connection) const;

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
    // What one connection slot has of a message under way and of bytes waiting to go.
    struct SLOT_STATE;

    void tell_link_opened(int16_t connection);
    void tell_link_closed(int16_t connection);
    // A new connection, and one that has ended, start with nothing under way.
    void clear_slot(int16_t slot);
    // A connection placed in the slot; an incoming one must speak first.
    void start_connection(int16_t slot, bool incoming);
    // Tells every process that the slot's connection has ended, once for each connection,
    // and refuses sends to it while they are being told.
    void tell_link_closed_once(int16_t slot);
    // Closes the slot and tells every process.
    void lose_connection(int16_t slot);
    void read_connection(int16_t slot);
    // How many bytes the message under way still needs, at most a buffer's worth.
    int32_t count_wanted_bytes(int16_t slot) const;
    // Grows the slot's body to hold the needed bytes within what all the messages under way
    // may hold; false when the slot's own connection went to make room.
    bool make_room(int16_t slot, uint32_t needed);
    void deliver_received(int16_t slot);
    // Drops the connection of a peer that broke the protocol.
    void refuse_connection(int16_t slot, const char *reason);
    // Reports a refusal, the same one at most once in a while, so a peer repeating it
    // cannot flood the reports.
    void report_refusal(const char *reason);
    void deliver_local_queue();
    void append_to_queue(QUEUED_MESSAGE *node);
    void unlink_from_queue(QUEUED_MESSAGE *node);
    void empty_queue();
    int32_t send_over_connection(const MESSAGE &message, int16_t connection);
    // As much as the socket takes now, in pieces with a step of the main loop after each
    // whole one: the count sent, or -2 when the connection failed or ended meanwhile.
    int32_t send_what_fits(int16_t connection, const uint8_t *bytes, int32_t length);
    void queue_send(int16_t connection, const uint8_t *bytes, int32_t length, bool first);
    void flush_connection(int16_t connection);
    void flush_connections();
    // The processes' own work besides the kernel's.
    bool has_process_work() const;

    LOCAL_QUEUE local_queue;
    STARTUP_CALLBACK startup_callback = nullptr;
    uint8_t header_buffers[message_slots][16] = {};
    bool header_received[message_slots] = {};
    // One per socket slot.
    SLOT_STATE *slot_states = nullptr;
    // The pass so far has had something to do.
    bool pass_busy = false;
    uint32_t idle_wait_count = 0;
    // The last refusal reported and when.
    const char *last_refusal = nullptr;
    uint32_t last_refusal_tick = 0;
};
