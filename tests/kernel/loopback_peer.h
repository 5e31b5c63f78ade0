// The far end of a loopback connection for the network tests, over the host socket layer.
// Every wait is short, so a fault fails a test instead of hanging it.
#pragma once

#include "platform/host/host_socket.h"

#include <chrono>
#include <cstdint>
#include <thread>
#include <vector>

namespace loopback {

constexpr uint32_t address = 0x0100007F;
constexpr uint32_t wait_limit = 1500;

// A port free at this moment, found by letting the system pick one.
inline uint16_t find_free_port(bool datagram = false)
{
    const int socket =
        datagram ? host::open_datagram_socket(address, 0, 0) : host::open_stream_listener(address, 0, 1, 0);
    const uint16_t port = host::get_local_port(socket);
    host::close_socket(socket);
    return port;
}

inline int accept_waiting(int listener, uint32_t milliseconds = wait_limit)
{
    if (!host::wait_until_readable(listener, milliseconds))
        return host::NO_SOCKET;
    return host::accept_connection(listener);
}

// Reads exactly count bytes; false when they do not all come in time or the peer closes.
inline bool read_exactly(int socket, void *buffer, int32_t count)
{
    uint8_t *bytes = static_cast<uint8_t *>(buffer);
    for (int32_t done = 0; done < count;) {
        const int32_t received = host::receive_bytes(socket, bytes + done, count - done);
        if (received > 0)
            done += received;
        else if (received != host::SOCKET_WOULD_BLOCK || !host::wait_until_readable(socket, wait_limit))
            return false;
    }
    return true;
}

inline std::vector<uint8_t> read_bytes(int socket, int32_t count)
{
    std::vector<uint8_t> bytes(static_cast<size_t>(count));
    if (!read_exactly(socket, bytes.data(), count))
        bytes.clear();
    return bytes;
}

inline bool write_all(int socket, const void *buffer, int32_t count)
{
    const uint8_t *bytes = static_cast<const uint8_t *>(buffer);
    for (int32_t done = 0; done < count;) {
        const int32_t sent = host::send_bytes(socket, bytes + done, count - done);
        if (sent > 0)
            done += sent;
        else if (sent != host::SOCKET_WOULD_BLOCK || !host::wait_until_writable(socket, wait_limit))
            return false;
    }
    return true;
}

// True once the peer has closed the connection (within the wait limit).
inline bool sees_close(int socket)
{
    uint8_t byte;
    for (;;) {
        const int32_t received = host::receive_bytes(socket, &byte, 1);
        if (received == 0 || received == host::SOCKET_FAILED)
            return true;
        if (received == host::SOCKET_WOULD_BLOCK && !host::wait_until_readable(socket, wait_limit))
            return false;
    }
}

// The first datagram to arrive within the wait limit; empty when none.
inline std::vector<uint8_t> read_datagram(int socket, uint32_t &sender, uint16_t &sender_port,
                                          uint32_t milliseconds = wait_limit)
{
    std::vector<uint8_t> bytes(2048);
    if (!host::wait_until_readable(socket, milliseconds))
        return {};
    const int32_t length = host::receive_datagram_from(socket, bytes.data(), 2048, sender, sender_port);
    bytes.resize(length > 0 ? static_cast<size_t>(length) : 0);
    return bytes;
}

// Calls the step until it answers true, waiting a little between tries.
template <class STEP> bool retry(STEP step)
{
    for (int i = 0; i < 150; ++i) {
        if (step())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

} // namespace loopback
