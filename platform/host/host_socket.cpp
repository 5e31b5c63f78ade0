#include "platform/host/host_socket.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <ifaddrs.h>
#include <net/if.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <time.h>
#include <unistd.h>

namespace host {
namespace {

std::vector<uint32_t> list_interface_addresses();

LOCAL_ADDRESS_LISTER address_lister = list_interface_addresses;
uint32_t connect_time_limit = 10000;

in_addr to_in_addr(uint32_t address)
{
    const uint8_t bytes[4] = {static_cast<uint8_t>(address), static_cast<uint8_t>(address >> 8),
                              static_cast<uint8_t>(address >> 16), static_cast<uint8_t>(address >> 24)};
    in_addr result{};
    std::memcpy(&result.s_addr, bytes, sizeof(bytes));
    return result;
}

uint32_t from_in_addr(const in_addr &address)
{
    uint8_t bytes[4];
    std::memcpy(bytes, &address.s_addr, sizeof(bytes));
    return static_cast<uint32_t>(bytes[0]) | static_cast<uint32_t>(bytes[1]) << 8 |
           static_cast<uint32_t>(bytes[2]) << 16 | static_cast<uint32_t>(bytes[3]) << 24;
}

sockaddr_in make_endpoint(uint32_t address, uint16_t port)
{
    sockaddr_in endpoint{};
    endpoint.sin_family = AF_INET;
    endpoint.sin_port = htons(port);
    endpoint.sin_addr = to_in_addr(address);
    return endpoint;
}

std::vector<uint32_t> list_interface_addresses()
{
    std::vector<uint32_t> addresses;
    ifaddrs *list = nullptr;
    if (getifaddrs(&list) != 0)
        return addresses;
    for (const ifaddrs *entry = list; entry; entry = entry->ifa_next) {
        if (!entry->ifa_addr || entry->ifa_addr->sa_family != AF_INET)
            continue;
        if (!(entry->ifa_flags & IFF_UP) || (entry->ifa_flags & IFF_LOOPBACK))
            continue;
        sockaddr_in endpoint;
        std::memcpy(&endpoint, entry->ifa_addr, sizeof(endpoint));
        const uint32_t address = from_in_addr(endpoint.sin_addr);
        bool known = false;
        for (uint32_t a : addresses)
            known = known || a == address;
        if (!known)
            addresses.push_back(address);
    }
    freeifaddrs(list);
    return addresses;
}

uint64_t monotonic_milliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<uint64_t>(now.tv_sec) * 1000u + static_cast<uint64_t>(now.tv_nsec) / 1000000u;
}

// A poll that is interrupted goes on with the time that is left.
bool wait_for(int socket, short events, uint32_t milliseconds)
{
    if (socket < 0)
        return false;
    const uint64_t end = monotonic_milliseconds() + milliseconds;
    for (;;) {
        const uint64_t now = monotonic_milliseconds();
        const uint64_t left = now >= end ? 0 : end - now;
        pollfd entry{socket, events, 0};
        const int result = poll(&entry, 1, static_cast<int>(left > 0x7FFFFFFF ? 0x7FFFFFFF : left));
        if (result > 0)
            return (entry.revents & (events | POLLERR | POLLHUP)) != 0;
        if (result == 0 || errno != EINTR)
            return false;
    }
}

int make_socket(int type)
{
    return socket(AF_INET, type | SOCK_NONBLOCK | SOCK_CLOEXEC, type == SOCK_DGRAM ? IPPROTO_UDP : 0);
}

bool set_flag(int socket, int option, int value)
{
    return setsockopt(socket, SOL_SOCKET, option, &value, sizeof(value)) == 0;
}

// Options whose failure does not matter.
void set_common_options(int socket, bool stream, int32_t buffer_size)
{
    linger lingering{};
    lingering.l_onoff = stream ? 0 : 1;
    lingering.l_linger = 0;
    setsockopt(socket, SOL_SOCKET, SO_LINGER, &lingering, sizeof(lingering));
    if (stream)
        set_flag(socket, SO_KEEPALIVE, 1);
    if (buffer_size > 0) {
        set_flag(socket, SO_SNDBUF, buffer_size);
        set_flag(socket, SO_RCVBUF, buffer_size);
    }
}

bool bind_to(int socket, uint32_t address, uint16_t port)
{
    const sockaddr_in endpoint = make_endpoint(address, port);
    return bind(socket, reinterpret_cast<const sockaddr *>(&endpoint), sizeof(endpoint)) == 0;
}

bool connect_within_limit(int socket, uint32_t address, uint16_t port)
{
    const sockaddr_in endpoint = make_endpoint(address, port);
    if (connect(socket, reinterpret_cast<const sockaddr *>(&endpoint), sizeof(endpoint)) == 0)
        return true;
    // An interrupted connect goes on by itself, like one in progress.
    if (errno != EINPROGRESS && errno != EINTR)
        return false;
    if (!wait_for(socket, POLLOUT, connect_time_limit))
        return false;
    int error = 0;
    socklen_t size = sizeof(error);
    return getsockopt(socket, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0;
}

} // namespace

int open_stream_connection(uint32_t address, uint16_t port, int32_t buffer_size)
{
    const int socket = make_socket(SOCK_STREAM);
    if (socket < 0)
        return NO_SOCKET;
    if (!set_flag(socket, SO_REUSEADDR, 1) || !connect_within_limit(socket, address, port)) {
        ::close(socket);
        return NO_SOCKET;
    }
    set_common_options(socket, true, buffer_size);
    return socket;
}

int open_stream_listener(uint32_t address, uint16_t port, int32_t backlog, int32_t buffer_size)
{
    const int socket = make_socket(SOCK_STREAM);
    if (socket < 0)
        return NO_SOCKET;
    if (!set_flag(socket, SO_REUSEADDR, 1)) {
        ::close(socket);
        return NO_SOCKET;
    }
    set_common_options(socket, true, buffer_size);
    if (!bind_to(socket, address, port) || listen(socket, backlog > 0 ? backlog : 1) != 0) {
        ::close(socket);
        return NO_SOCKET;
    }
    return socket;
}

int open_datagram_socket(uint32_t address, uint16_t port, int32_t buffer_size)
{
    const int socket = make_socket(SOCK_DGRAM);
    if (socket < 0)
        return NO_SOCKET;
    if (!set_flag(socket, SO_BROADCAST, 1)) {
        ::close(socket);
        return NO_SOCKET;
    }
    set_common_options(socket, false, buffer_size);
    if (!bind_to(socket, address, port)) {
        ::close(socket);
        return NO_SOCKET;
    }
    return socket;
}

void close_socket(int socket)
{
    // The descriptor is gone even when close is interrupted, so it is never closed twice.
    if (socket >= 0)
        ::close(socket);
}

int accept_connection(int listener)
{
    if (listener < 0)
        return NO_SOCKET;
    for (;;) {
        const int socket = accept4(listener, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (socket >= 0)
            return socket;
        if (errno != EINTR)
            return NO_SOCKET;
    }
}

int32_t send_bytes(int socket, const void *bytes, int32_t length)
{
    if (socket < 0 || !bytes || length < 0)
        return SOCKET_FAILED;
    for (;;) {
        const ssize_t sent = send(socket, bytes, static_cast<size_t>(length), MSG_NOSIGNAL);
        if (sent >= 0)
            return static_cast<int32_t>(sent);
        if (errno == EINTR)
            continue;
        return errno == EAGAIN || errno == EWOULDBLOCK ? SOCKET_WOULD_BLOCK : SOCKET_FAILED;
    }
}

int32_t receive_bytes(int socket, void *buffer, int32_t size)
{
    if (socket < 0 || !buffer || size <= 0)
        return SOCKET_FAILED;
    for (;;) {
        const ssize_t received = recv(socket, buffer, static_cast<size_t>(size), 0);
        if (received >= 0)
            return static_cast<int32_t>(received);
        if (errno == EINTR)
            continue;
        return errno == EAGAIN || errno == EWOULDBLOCK ? SOCKET_WOULD_BLOCK : SOCKET_FAILED;
    }
}

bool wait_until_readable(int socket, uint32_t milliseconds)
{
    return wait_for(socket, POLLIN, milliseconds);
}

bool wait_until_writable(int socket, uint32_t milliseconds)
{
    return wait_for(socket, POLLOUT, milliseconds);
}

bool wait_for_any(const std::vector<int> &readers, const std::vector<int> &writers, uint32_t milliseconds)
{
    std::vector<pollfd> entries;
    for (int socket : readers)
        if (socket >= 0)
            entries.push_back(pollfd{socket, POLLIN, 0});
    for (int socket : writers)
        if (socket >= 0)
            entries.push_back(pollfd{socket, POLLOUT, 0});
    const uint64_t end = monotonic_milliseconds() + milliseconds;
    for (;;) {
        const uint64_t now = monotonic_milliseconds();
        const uint64_t left = now >= end ? 0 : end - now;
        const int result = poll(entries.data(), static_cast<nfds_t>(entries.size()),
                                static_cast<int>(left > 0x7FFFFFFF ? 0x7FFFFFFF : left));
        if (result >= 0)
            return result > 0;
        if (errno != EINTR)
            return false;
    }
}

bool send_datagram_to(int socket, const void *bytes, int32_t length, uint32_t address, uint16_t port)
{
    if (socket < 0 || !bytes || length < 0)
        return false;
    const sockaddr_in endpoint = make_endpoint(address, port);
    for (;;) {
        const ssize_t sent = sendto(socket, bytes, static_cast<size_t>(length), MSG_NOSIGNAL,
                                    reinterpret_cast<const sockaddr *>(&endpoint), sizeof(endpoint));
        if (sent >= 0)
            return sent == length;
        if (errno != EINTR)
            return false;
    }
}

int32_t receive_datagram_from(int socket, void *buffer, int32_t size, uint32_t &address, uint16_t &port)
{
    if (socket < 0 || !buffer || size <= 0)
        return -1;
    for (;;) {
        sockaddr_in sender{};
        socklen_t sender_size = sizeof(sender);
        // MSG_TRUNC answers the datagram's real length, so a cut one can be told apart.
        const ssize_t length = recvfrom(socket, buffer, static_cast<size_t>(size), MSG_TRUNC,
                                        reinterpret_cast<sockaddr *>(&sender), &sender_size);
        if (length < 0) {
            if (errno == EINTR)
                continue;
            return -1;
        }
        // A datagram cut short would be read as a different one; it is dropped and the next
        // one looked at.
        if (length > size || sender.sin_family != AF_INET)
            continue;
        address = from_in_addr(sender.sin_addr);
        port = ntohs(sender.sin_port);
        return static_cast<int32_t>(length);
    }
}

uint16_t get_local_port(int socket)
{
    sockaddr_in endpoint{};
    socklen_t size = sizeof(endpoint);
    if (socket < 0 || getsockname(socket, reinterpret_cast<sockaddr *>(&endpoint), &size) != 0 ||
        endpoint.sin_family != AF_INET)
        return 0;
    return ntohs(endpoint.sin_port);
}

std::string get_host_name()
{
    char name[101] = {};
    if (gethostname(name, sizeof(name) - 1) != 0)
        return std::string();
    name[sizeof(name) - 1] = 0;
    return std::string(name);
}

bool resolve_ipv4(const char *name, uint32_t &address)
{
    if (!name || !*name)
        return false;
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo *found = nullptr;
    if (getaddrinfo(name, nullptr, &hints, &found) != 0 || !found)
        return false;
    bool resolved = false;
    for (const addrinfo *entry = found; entry && !resolved; entry = entry->ai_next) {
        if (entry->ai_family != AF_INET || !entry->ai_addr)
            continue;
        sockaddr_in endpoint;
        std::memcpy(&endpoint, entry->ai_addr, sizeof(endpoint));
        address = from_in_addr(endpoint.sin_addr);
        resolved = true;
    }
    freeaddrinfo(found);
    return resolved;
}

std::vector<uint32_t> list_local_ipv4_addresses()
{
    return address_lister();
}

void set_local_address_lister(LOCAL_ADDRESS_LISTER lister)
{
    address_lister = lister ? lister : list_interface_addresses;
}

void set_connect_time_limit(uint32_t milliseconds)
{
    connect_time_limit = milliseconds;
}

uint32_t get_connect_time_limit()
{
    return connect_time_limit;
}

} // namespace host
