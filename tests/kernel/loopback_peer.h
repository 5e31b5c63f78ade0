// The far end of a loopback connection for the network tests, over the host socket layer.
// A wait ends as soon as what it waits for has come, however loaded the machine; only a
// fault waits out the limit, which is long enough that a slow machine never reaches it
// and short enough that a fault fails its test instead of hanging it.
#pragma once

#include "platform/host/host_socket.h"

#include <chrono>
#include <cstdint>
#include <random>
#include <thread>
#include <vector>

namespace loopback {

constexpr uint32_t address = 0x0100007F;
constexpr uint32_t wait_limit = 20000;

// A port free at this moment that no other socket is likely to take before the test opens
// it: the system hands out ports from 32768 up to whatever binds to port 0 (every test's
// own peer sockets among them), so the port comes from below that range, from a place
// drawn afresh each time, so that tests running side by side choose apart.
inline uint16_t find_free_port(bool datagram = false)
{
    constexpr uint32_t first = 20000;
    constexpr uint32_t count = 12000;
    static std::minstd_rand draw(std::random_device{}());
    const uint32_t start = static_cast<uint32_t>(draw()) % count;
    for (uint32_t i = 0; i < count; ++i) {
        const auto port = static_cast<uint16_t>(first + (start + i) % count);
        const int socket = datagram ? host::open_datagram_socket(address, port, 0)
                                    : host::open_stream_listener(address, port, 1, 0);
        if (socket == host::NO_SOCKET)
            continue;
        host::close_socket(socket);
        return port;
    }
    return 0;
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

// Calls the step until it answers true, waiting a little between tries, for as long as the
// wait limit.
template <class STEP> bool retry(STEP step)
{
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::milliseconds(wait_limit);
    for (;;) {
        if (step())
            return true;
        if (std::chrono::steady_clock::now() >= give_up)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

} // namespace loopback
