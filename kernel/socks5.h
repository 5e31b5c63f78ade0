// The SOCKS5 proxy client (user name and password login included): TCP connections through
// the proxy's CONNECT, and datagram sockets whose datagrams travel through the proxy's UDP
// relay. The proxy is used only when a proxy host is set and the caller asks for it.
#pragma once

#include "foundation/del_array.h"
#include "foundation/raw_string.h"
#include "kernel/socket.h"

#include <cstdint>

class NETWORK;

// One UDP association: the relay that carries the datagrams of a local port, kept alive by
// a TCP connection to the proxy.
class SOCKS_UDP_INFO
{
public:
    SOCKS_UDP_INFO(uint16_t local_port, NETWORK *owner);
    // With an owner and a control connection: closes the local port's datagram sockets and
    // the control connection.
    ~SOCKS_UDP_INFO();
    SOCKS_UDP_INFO(const SOCKS_UDP_INFO &) = delete;
    SOCKS_UDP_INFO &operator=(const SOCKS_UDP_INFO &) = delete;

    uint16_t local_port;
    uint16_t relay_port = 0;
    RAW_STRING relay_address;
    int16_t control_connection = -1;
    NETWORK *owner;
};

class NETWORK : public TCPIP
{
public:
    // Shared by every request and reply, and by a relayed datagram with its header.
    static constexpr int32_t request_buffer_size = 1174;
    // The longest user name, password or host name a request can carry.
    static constexpr int32_t max_name_length = 255;

    // Clears the proxy settings, so every connection goes direct until they are set.
    NETWORK(int16_t connection_slots, int16_t listening_groups, int16_t datagram_groups, int16_t buffer_size);
    ~NETWORK();

    // The process-wide proxy: host (dotted address or name), port, user name and password.
    // An empty host means no proxy.
    static void set_proxy(const RAW_STRING &host, uint16_t port, const RAW_STRING &user_name,
                          const RAW_STRING &password);

    // A connection to the proxy after the method negotiation (and login); -1 on failure.
    int16_t open_proxy_connection();
    // A connection to the host, through the proxy's CONNECT when asked and a proxy is set;
    // afterwards it carries the game's bytes as a direct one would. -1 on failure.
    int16_t connect(const RAW_STRING &host, uint16_t port, bool through_proxy);
    // A datagram socket on the local port; with relay (and a proxy set) its datagrams go
    // through a UDP association of the proxy.
    bool open_datagram(uint16_t local_port, bool relay);
    // 0 closes every datagram socket and ends every association.
    void close_datagram(uint16_t local_port);
    // On a port with an association the datagram goes to the relay only (a broadcast, empty
    // host, stays on the local network); otherwise directly to the host.
    void send_datagram(uint16_t local_port, const void *bytes, int32_t length, const RAW_STRING &host,
                       uint16_t port);
    // As the socket layer's receive; a datagram from a relay arrives unwrapped, with the
    // sender the relay names.
    int32_t receive_datagram(void *buffer, int32_t size, RAW_STRING &address, uint16_t &port,
                             uint16_t &local_port);

private:
    int16_t open_proxy_link(bool control);
    SOCKS_UDP_INFO *find_relay(uint16_t local_port) const;
    bool associate(SOCKS_UDP_INFO &record);
    // The destination of a request or a relay header: type, address, port. The length
    // written, or 0 when it does not fit.
    static int32_t write_destination(uint8_t *out, int32_t room, const RAW_STRING &host, uint16_t port);

    DEL_ARRAY<SOCKS_UDP_INFO *, int32_t> relays;
};
