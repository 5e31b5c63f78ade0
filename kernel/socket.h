// The socket layer: a fixed table of TCP connection slots addressed by small slot numbers,
// and groups of listening and of datagram sockets addressed by their local port. Every
// socket is non-blocking and polled. Addresses travel as dotted IPv4 texts.
#pragma once

#include <cstdint>

class RAW_STRING;

class TCPIP
{
public:
    // Largest piece handed to the network before the main loop gets a step.
    static constexpr int32_t send_piece_size = 51200;

    // Every slot and group starts free. The sockets are not started here.
    TCPIP(int16_t connection_slots, int16_t listening_groups, int16_t datagram_groups, int16_t buffer_size);
    ~TCPIP();
    TCPIP(const TCPIP &) = delete;
    TCPIP &operator=(const TCPIP &) = delete;

    // A connection to the address (empty: 0.0.0.0) and port in the lowest free slot; -1 when
    // no slot is free, the text is no address or the connection cannot be made. The last slot
    // of a table of several is kept for relay control connections (connect_control), so every
    // connection carrying messages lands in a slot the kernel reads.
    int16_t connect(const RAW_STRING &address, uint16_t port);
    // As connect, but the last slot may be taken too.
    int16_t connect_control(const RAW_STRING &address, uint16_t port);
    // -1 closes every slot.
    void close(int16_t slot);
    bool is_open(int16_t slot) const;

    // Listens on the port at every local address and at 127.0.0.1; true when one of them listens.
    bool listen(uint16_t port);
    // 0 closes every listening group.
    void close_listeners(uint16_t port);
    // Opens a datagram socket on the port at 0.0.0.0, where broadcasts arrive too.
    bool open_datagram(uint16_t port);
    // 0 closes every datagram group.
    void close_datagram(uint16_t port);

    // Places at most one waiting connection in the lowest free slot below the last one and
    // gives its slot and the listening port; false (slot -1, port 0) when none was placed.
    bool accept(int16_t &slot, uint16_t &port);

    // Results: the length; -1 when the slot or the arguments are not valid (nothing changed);
    // -2 when the connection failed and the slot has been closed.
    int32_t send(int16_t slot, const void *bytes, int32_t length);
    // Sends in pieces of send_piece_size, with a step of the main loop after each.
    int32_t send_all(int16_t slot, const void *bytes, int32_t length);
    // One send of what the socket takes now, never waiting: the count (0 when it takes
    // nothing yet), -1 or -2 as for send.
    int32_t send_some(int16_t slot, const void *bytes, int32_t length);
    // One receive: the count, 0 when nothing is waiting, -1 or -2. A peer that has closed
    // the connection is a failure (-2).
    int32_t receive(int16_t slot, void *buffer, int32_t size);
    // 0 when nothing has arrived yet; once bytes have arrived it waits for the rest and
    // answers the length.
    int32_t receive_exactly(int16_t slot, void *buffer, int32_t length);
    // As receive_exactly, but also waits for the first bytes (a reply that is due).
    int32_t await_exactly(int16_t slot, void *buffer, int32_t length);

    // From every socket of the local port's group to the address (empty: the broadcast
    // address) and port. Nothing before the sockets are started.
    void send_datagram(uint16_t local_port, const void *bytes, int32_t length, const RAW_STRING &address,
                       uint16_t port);
    // The first waiting datagram of any group: its length, with the sender's address and port
    // and the group's local port; 0 when none is waiting.
    int32_t receive_datagram(void *buffer, int32_t size, RAW_STRING &address, uint16_t &port,
                             uint16_t &local_port);

    // The local host name (at most 100 characters), empty when it cannot be had.
    static RAW_STRING host_name();
    // The host's first address as a dotted text; empty when it cannot be resolved.
    static RAW_STRING resolve(const RAW_STRING &host_name);

    // Waits at most the given time until a connection, a listener or a datagram socket has
    // something to read, or one of the connections marked in writing (one flag per slot,
    // may be null) has room to write.
    void wait_for_activity(uint32_t milliseconds, const bool *writing) const;

    static bool are_sockets_started();
    // How long a send, a begun receive, or a connection's message under way or bytes
    // waiting for its peer may go without progress before the connection is given up
    // (milliseconds of get_tick_count); 15 seconds unless set.
    static void set_stall_limit(uint32_t milliseconds);
    static uint32_t get_stall_limit() { return stall_limit; }

protected:
    int get_handle(int16_t slot) const;
    int16_t get_slot_count() const { return slot_count; }

private:
    struct SOCKET_GROUP
    {
        int *sockets;
        int16_t size;
        uint16_t port;
    };

    static void start_sockets();
    int16_t connect_in_slots(const RAW_STRING &address, uint16_t port, int16_t slot_limit);
    int16_t find_free_slot(int16_t slot_limit) const;
    static SOCKET_GROUP *find_free_group(SOCKET_GROUP *groups, int16_t count);
    static void close_groups(SOCKET_GROUP *groups, int16_t count, uint16_t port);
    // Waits a short while for the socket; false once the connection has made no progress
    // since the given tick for longer than the stall limit.
    static bool wait_for_progress(int handle, bool writing, uint32_t since);

    int16_t slot_count;
    int *slots;
    int16_t listening_group_count;
    SOCKET_GROUP *listening_groups;
    int16_t datagram_group_count;
    SOCKET_GROUP *datagram_groups;
    int16_t socket_buffer_size;

    static bool sockets_started;
    static int32_t live_count;
    static uint32_t stall_limit;
};

// The address of a dotted text, the first number in the lowest byte: "10.1.2.3" is
// 0x0302010A. Missing numbers count as 0. 0 when the text is empty or no address
// (callers then take it for a host name).
uint32_t parse_address(const RAW_STRING &text);
// The dotted text of an address, the lowest byte first.
void format_address(uint32_t address, RAW_STRING &text);
