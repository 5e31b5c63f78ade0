/*
 * Carries the program's stream connections and datagrams over the host's sockets, which do not
 * block. Connections, made or accepted, live in numbered slots, while listeners and datagram
 * sockets live in groups that share a port. Sending and receiving work on a slot number; a failure
 * or a stall closes the slot and gives -2, and a bad argument or a closed slot gives -1. The
 * blocking calls are built from single attempts with short waits between them, bounded by the
 * stall limit that all TCPIP objects share.
 */
#include "kernel/socket.h"

#include "foundation/array.h"
#include "foundation/raw_string.h"
#include "platform/control.h"
#include "platform/host/host.h"
#include "platform/host/host_socket.h"
#include "platform/main_loop.h"

#include <string>
#include <vector>

bool TCPIP::sockets_started = false;
int32_t TCPIP::live_count = 0;
uint32_t TCPIP::stall_limit = 15000;

namespace {

// The longest single wait, so a stall is noticed soon after the limit has passed.
constexpr uint32_t wait_slice = 100;
constexpr uint32_t loopback_address = 0x0100007F;
constexpr uint32_t broadcast_address = 0xFFFFFFFF;

// One to four decimal numbers of 0-255 separated by dots, and nothing else. A name that
// merely begins with digits ("3com.example") is a host name, not an address.
bool read_dotted_address(const RAW_STRING &text, uint32_t &address)
{
    const int32_t length = text.get_length();
    if (length == 0)
        return false;
    uint32_t result = 0;
    int32_t position = 0;
    for (int part = 0; part < 4; ++part) {
        uint32_t number = 0;
        int32_t digits = 0;
        while (position < length && text.get_char(position) >= '0' && text.get_char(position) <= '9') {
            number = number * 10 + (text.get_char(position) - '0');
            // Tested after each digit, so a long run of digits is refused before number can
            // overflow; "256" fails at its third digit.
            if (number > 255)
                return false;
            ++position;
            ++digits;
        }
        if (digits == 0)
            return false;
        result |= number << (8 * part);
        // Fewer than four numbers are accepted and the missing ones stay 0: "10.1" gives
        // 0x0000010A, which is 10.1.0.0. A dot at the end is refused, since no digits follow it or
        // the four rounds are used up.
        if (position == length) {
            address = result;
            return true;
        }
        if (text.get_char(position) != '.')
            return false;
        ++position;
    }
    return false;
}

} // namespace

uint32_t parse_address(const RAW_STRING &text)
{
    uint32_t address = 0;
    return read_dotted_address(text, address) ? address : 0;
}

void format_address(uint32_t address, RAW_STRING &text)
{
    text.format("%d.%d.%d.%d", static_cast<int>(address & 0xFF), static_cast<int>((address >> 8) & 0xFF),
                static_cast<int>((address >> 16) & 0xFF), static_cast<int>((address >> 24) & 0xFF));
}

TCPIP::TCPIP(int16_t connection_slots, int16_t listening_group_total, int16_t datagram_group_total,
             int16_t buffer_size)
    : slot_count(connection_slots > 0 ? connection_slots : 0),
      listening_group_count(listening_group_total > 0 ? listening_group_total : 0),
      datagram_group_count(datagram_group_total > 0 ? datagram_group_total : 0),
      socket_buffer_size(buffer_size)
{
    slots = new int[slot_count > 0 ? slot_count : 1];
    for (int16_t i = 0; i < slot_count; ++i)
        slots[i] = host::NO_SOCKET;
    // The trailing parentheses zero the groups, and a null sockets pointer is what marks a group
    // as free. Negative totals have become 0, and each array still gets one element that no loop
    // reaches.
    listening_groups = new SOCKET_GROUP[listening_group_count > 0 ? listening_group_count : 1]();
    datagram_groups = new SOCKET_GROUP[datagram_group_count > 0 ? datagram_group_count : 1]();
    ++live_count;
}

TCPIP::~TCPIP()
{
    // The sockets must be closed while the arrays that hold their handles still exist. Port 0
    // closes every group.
    close(-1);
    close_listeners(0);
    close_datagram(0);
    delete[] slots;
    delete[] listening_groups;
    delete[] datagram_groups;
    // The started flag is common to all objects, so only the last one to go clears it.
    if (--live_count == 0)
        sockets_started = false;
}

void TCPIP::start_sockets()
{
    sockets_started = true;
}

bool TCPIP::are_sockets_started()
{
    return sockets_started;
}

void TCPIP::set_stall_limit(uint32_t milliseconds)
{
    stall_limit = milliseconds;
}

int TCPIP::get_handle(int16_t slot) const
{
    return slot >= 0 && slot < slot_count ? slots[slot] : host::NO_SOCKET;
}

int16_t TCPIP::find_free_slot(int16_t slot_limit) const
{
    for (int16_t i = 0; i < slot_limit && i < slot_count; ++i)
        if (slots[i] == host::NO_SOCKET)
            return i;
    return -1;
}

int16_t TCPIP::connect(const RAW_STRING &address, uint16_t port)
{
    // The last slot is held back for connect_control: of 8 slots, an ordinary connection may take
    // 0 to 6. A lone slot serves both.
    return connect_in_slots(address, port,
                            slot_count > 1 ? static_cast<int16_t>(slot_count - 1) : slot_count);
}

int16_t TCPIP::connect_control(const RAW_STRING &address, uint16_t port)
{
    return connect_in_slots(address, port, slot_count);
}

int16_t TCPIP::connect_in_slots(const RAW_STRING &address, uint16_t port, int16_t slot_limit)
{
    start_sockets();
    // The slot is found before the connection is opened, so a full table costs no socket. An empty
    // address keeps the value 0 and so means this machine.
    const int16_t slot = find_free_slot(slot_limit);
    if (slot < 0)
        return -1;
    uint32_t value = 0;
    // A name that could not be resolved arrives here as itself: it must not become 0.0.0.0,
    // which would connect to this very machine.
    if (!address.is_empty() && !read_dotted_address(address, value))
        return -1;
    const int handle = host::open_stream_connection(value, port, socket_buffer_size);
    if (handle == host::NO_SOCKET)
        return -1;
    slots[slot] = handle;
    return slot;
}

void TCPIP::close(int16_t slot)
{
    if (slot == -1) {
        for (int16_t i = 0; i < slot_count; ++i)
            close(i);
        return;
    }
    if (slot < 0 || slot >= slot_count || slots[slot] == host::NO_SOCKET)
        return;
    host::close_socket(slots[slot]);
    // Marking the slot free makes a second close do nothing and lets the next connection reuse the
    // number, so a caller must not keep using a slot after -2.
    slots[slot] = host::NO_SOCKET;
}

bool TCPIP::is_open(int16_t slot) const
{
    return slot >= 0 && slot < slot_count && slots[slot] != host::NO_SOCKET;
}

TCPIP::SOCKET_GROUP *TCPIP::find_free_group(SOCKET_GROUP *groups, int16_t count)
{
    for (int16_t i = 0; i < count; ++i)
        if (!groups[i].sockets)
            return &groups[i];
    return nullptr;
}

void TCPIP::close_groups(SOCKET_GROUP *groups, int16_t count, uint16_t port)
{
    for (int16_t i = 0; i < count; ++i) {
        SOCKET_GROUP &group = groups[i];
        // Port 0 matches every group in use. Resetting the group afterwards makes it free for
        // find_free_group again.
        if (!group.sockets || (port != 0 && group.port != port))
            continue;
        for (int16_t j = 0; j < group.size; ++j)
            host::close_socket(group.sockets[j]);
        delete[] group.sockets;
        group = SOCKET_GROUP{};
    }
}

bool TCPIP::listen(uint16_t port)
{
    start_sockets();
    SOCKET_GROUP *group = find_free_group(listening_groups, listening_group_count);
    if (!group)
        return false;
    // Each local address once, then the loopback address.
    ARRAY<uint32_t, int16_t> addresses;
    for (uint32_t address : host::list_local_ipv4_addresses()) {
        // Loopback counts as known from the start, so it is skipped in the host's list and enters
        // once, at the end.
        bool known = address == loopback_address;
        for (int16_t i = 0; i < addresses.get_count() && !known; ++i)
            known = addresses.get(i) == address;
        // The limit leaves room for the loopback address: 32766 entries plus one is 32767, the
        // most an int16_t count can hold.
        if (!known && addresses.get_count() < 0x7FFE)
            addresses.add(address);
    }
    addresses.add(loopback_address);

    const int16_t size = addresses.get_count();
    group->sockets = new int[size];
    group->size = size;
    group->port = port;
    bool listening = false;
    for (int16_t i = 0; i < size; ++i) {
        group->sockets[i] =
            host::open_stream_listener(addresses.get(i), port, slot_count, socket_buffer_size);
        // One listening address is enough for success. An address that failed keeps NO_SOCKET in
        // its place, which accept and wait_for_activity pass over.
        listening = listening || group->sockets[i] != host::NO_SOCKET;
    }
    // A group where nothing listens would stay taken for good.
    if (!listening) {
        delete[] group->sockets;
        *group = SOCKET_GROUP{};
    }
    return listening;
}

void TCPIP::close_listeners(uint16_t port)
{
    close_groups(listening_groups, listening_group_count, port);
}

bool TCPIP::open_datagram(uint16_t port)
{
    start_sockets();
    SOCKET_GROUP *group = find_free_group(datagram_groups, datagram_group_count);
    if (!group)
        return false;
    // One socket on every address at once: a socket bound to a single address would never
    // see the broadcasts of discovery.
    const int handle = host::open_datagram_socket(0, port, socket_buffer_size);
    if (handle == host::NO_SOCKET)
        return false;
    group->sockets = new int[1];
    group->sockets[0] = handle;
    group->size = 1;
    group->port = port;
    return true;
}

void TCPIP::close_datagram(uint16_t port)
{
    close_groups(datagram_groups, datagram_group_count, port);
}

bool TCPIP::accept(int16_t &slot, uint16_t &port)
{
    slot = -1;
    port = 0;
    for (int16_t i = 0; i < listening_group_count; ++i) {
        const SOCKET_GROUP &group = listening_groups[i];
        if (!group.sockets)
            continue;
        for (int16_t j = 0; j < group.size; ++j) {
            if (group.sockets[j] == host::NO_SOCKET)
                continue;
            const int handle = host::accept_connection(group.sockets[j]);
            if (handle == host::NO_SOCKET)
                continue;
            // As in connect, the last slot is not given out. When the others are taken the new
            // connection is closed at once instead of being left waiting, and the search moves on
            // to the next socket. A call hands over at most one connection.
            const int16_t free_slot = find_free_slot(static_cast<int16_t>(slot_count - 1));
            if (free_slot < 0) {
                host::close_socket(handle);
                continue;
            }
            slots[free_slot] = handle;
            slot = free_slot;
            port = group.port;
            return true;
        }
    }
    return false;
}

// Waits one slice at most and answers whether the caller may try again, not whether the socket
// became ready. With the limit at 15000 and 14950 ms gone, it waits 50 ms; at 15000 it gives
// false. The unsigned subtraction stays right when the tick count wraps round to 0.
bool TCPIP::wait_for_progress(int handle, bool writing, uint32_t since)
{
    const uint32_t waited = host::get_tick_count() - since;
    if (waited >= stall_limit)
        return false;
    const uint32_t left = stall_limit - waited;
    const uint32_t wait = left < wait_slice ? left : wait_slice;
    if (writing)
        host::wait_until_writable(handle, wait);
    else
        host::wait_until_readable(handle, wait);
    return true;
}

// Returns only when all bytes are handed to the host or the slot has been closed. The stall clock
// restarts with every byte accepted, so a slow peer may take far longer than the limit in total,
// as long as it never pauses for that long.
int32_t TCPIP::send(int16_t slot, const void *bytes, int32_t length)
{
    if (!is_open(slot) || !bytes || length <= 0)
        return -1;
    const uint8_t *next = static_cast<const uint8_t *>(bytes);
    int32_t left = length;
    uint32_t last_progress = host::get_tick_count();
    while (left > 0) {
        const int32_t sent = host::send_bytes(slots[slot], next, left);
        if (sent > 0) {
            next += sent;
            left -= sent;
            last_progress = host::get_tick_count();
            continue;
        }
        // A peer that takes nothing for too long is given up like a failed one.
        if (sent == host::SOCKET_FAILED || !wait_for_progress(slots[slot], true, last_progress)) {
            close(slot);
            return -2;
        }
    }
    return length;
}

int32_t TCPIP::send_all(int16_t slot, const void *bytes, int32_t length)
{
    if (length == 0)
        return 0;
    // send refuses these arguments with -1, so both calls report them alike; only a length of 0
    // differs, being a success here.
    if (length < 0 || !bytes)
        return send(slot, bytes, length);
    const uint8_t *next = static_cast<const uint8_t *>(bytes);
    for (int32_t done = 0; done < length;) {
        const int32_t piece = length - done < send_piece_size ? length - done : send_piece_size;
        const int32_t result = send(slot, next + done, piece);
        if (result < 0)
            return result;
        done += piece;
        // The main loop gets a step after each piece, so a long transfer does not freeze the
        // program. That step may run other code, and the next send therefore checks the slot
        // afresh.
        main_loop_step(get_control());
    }
    return length;
}

// Makes a single attempt and never waits. The answer may be less than length, or 0 when the host
// takes nothing now; the caller must keep the rest and offer it again.
int32_t TCPIP::send_some(int16_t slot, const void *bytes, int32_t length)
{
    if (!is_open(slot) || !bytes || length <= 0)
        return -1;
    const int32_t sent = host::send_bytes(slots[slot], bytes, length);
    if (sent == host::SOCKET_WOULD_BLOCK)
        return 0;
    if (sent < 0) {
        close(slot);
        return -2;
    }
    return sent;
}

// Sleeps until a socket has something to do or the time is up, without reading or accepting
// anything itself. writing, when given, is indexed by slot and needs an entry for each one; mark
// only slots with data left to send, since a socket that can take bytes ends the wait at once.
void TCPIP::wait_for_activity(uint32_t milliseconds, const bool *writing) const
{
    std::vector<int> readers;
    std::vector<int> writers;
    for (int16_t i = 0; i < slot_count; ++i) {
        if (slots[i] == host::NO_SOCKET)
            continue;
        readers.push_back(slots[i]);
        if (writing && writing[i])
            writers.push_back(slots[i]);
    }
    for (const SOCKET_GROUP *groups : {listening_groups, datagram_groups}) {
        const int16_t count = groups == listening_groups ? listening_group_count : datagram_group_count;
        for (int16_t i = 0; i < count; ++i)
            for (int16_t j = 0; groups[i].sockets && j < groups[i].size; ++j)
                if (groups[i].sockets[j] != host::NO_SOCKET)
                    readers.push_back(groups[i].sockets[j]);
    }
    host::wait_for_any(readers, writers, milliseconds);
}

int32_t TCPIP::receive(int16_t slot, void *buffer, int32_t size)
{
    if (!is_open(slot) || !buffer || size <= 0)
        return -1;
    const int32_t received = host::receive_bytes(slots[slot], buffer, size);
    if (received == host::SOCKET_WOULD_BLOCK)
        return 0;
    // A count of 0 from the host means the peer has ended the connection, so it closes the slot
    // like a failure. The 0 this method returns means only that nothing has arrived yet.
    if (received <= 0) {
        close(slot);
        return -2;
    }
    return received;
}

int32_t TCPIP::receive_exactly(int16_t slot, void *buffer, int32_t length)
{
    // Nothing there yet gives 0 at once, so the caller can poll. Once the first bytes are in, the
    // call stays until the block is whole: for 10 bytes of which 4 came, it goes on asking for the
    // other 6, since returning early would lose the 4.
    const int32_t first = receive(slot, buffer, length);
    if (first <= 0)
        return first;
    uint8_t *bytes = static_cast<uint8_t *>(buffer);
    int32_t done = first;
    uint32_t last_progress = host::get_tick_count();
    while (done < length) {
        const int32_t received = receive(slot, bytes + done, length - done);
        if (received < 0)
            return received;
        if (received > 0) {
            done += received;
            last_progress = host::get_tick_count();
            continue;
        }
        // A peer that stops in the middle must not hold the program up for ever.
        if (!wait_for_progress(slots[slot], false, last_progress)) {
            close(slot);
            return -2;
        }
    }
    return length;
}

// Unlike receive_exactly, this also waits for the first byte. start is never renewed, so the peer
// has one stall limit to begin; after that receive_exactly applies its own limit to each pause.
int32_t TCPIP::await_exactly(int16_t slot, void *buffer, int32_t length)
{
    const uint32_t start = host::get_tick_count();
    for (;;) {
        const int32_t result = receive_exactly(slot, buffer, length);
        if (result != 0)
            return result;
        if (!wait_for_progress(slots[slot], false, start)) {
            close(slot);
            return -2;
        }
    }
}

void TCPIP::send_datagram(uint16_t local_port, const void *bytes, int32_t length, const RAW_STRING &address,
                          uint16_t port)
{
    if (!sockets_started || !bytes || length <= 0)
        return;
    // An empty address means a broadcast. The datagram leaves through the groups opened on
    // local_port, so without an earlier open_datagram for that port nothing is sent, and the
    // caller is not told.
    uint32_t value = broadcast_address;
    // Only dotted addresses are taken; a name sent as 0.0.0.0 would reach this machine.
    if (!address.is_empty() && !read_dotted_address(address, value))
        return;
    for (int16_t i = 0; i < datagram_group_count; ++i) {
        const SOCKET_GROUP &group = datagram_groups[i];
        if (!group.sockets || group.port != local_port)
            continue;
        for (int16_t j = 0; j < group.size; ++j)
            if (group.sockets[j] != host::NO_SOCKET)
                host::send_datagram_to(group.sockets[j], bytes, length, value, port);
    }
}

int32_t TCPIP::receive_datagram(void *buffer, int32_t size, RAW_STRING &address, uint16_t &port,
                                uint16_t &local_port)
{
    if (!sockets_started || !buffer || size <= 0)
        return 0;
    for (int16_t i = 0; i < datagram_group_count; ++i) {
        const SOCKET_GROUP &group = datagram_groups[i];
        if (!group.sockets)
            continue;
        for (int16_t j = 0; j < group.size; ++j) {
            uint32_t sender = 0;
            uint16_t sender_port = 0;
            const int32_t length =
                host::receive_datagram_from(group.sockets[j], buffer, size, sender, sender_port);
            // A negative length covers both an empty queue and a failure; either way the next
            // socket is tried. The groups are asked in order and the first datagram found is
            // returned, with the outputs left untouched when there is none.
            if (length < 0)
                continue;
            format_address(sender, address);
            port = sender_port;
            local_port = group.port;
            return length;
        }
    }
    return 0;
}

RAW_STRING TCPIP::host_name()
{
    start_sockets();
    const std::string name = host::get_host_name();
    // The name is cut to its first 100 characters.
    return RAW_STRING(name.c_str(), static_cast<int32_t>(name.size() < 100 ? name.size() : 100));
}

RAW_STRING TCPIP::resolve(const RAW_STRING &host_name)
{
    RAW_STRING text;
    uint32_t address = 0;
    // The look-up runs on the calling thread, which waits for it; NAME_LOOKUP does the same work
    // on a thread of its own. An empty or unresolved name gives an empty text.
    if (!host_name.is_empty() && host::resolve_ipv4(host_name.get_text(), address))
        format_address(address, text);
    return text;
}
