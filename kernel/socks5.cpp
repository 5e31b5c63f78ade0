#include "kernel/socks5.h"

#include <cstring>

namespace {

constexpr uint8_t socks_version = 5;
constexpr uint8_t command_connect = 1;
constexpr uint8_t command_udp_associate = 3;
constexpr uint8_t address_ipv4 = 1;
constexpr uint8_t address_name = 3;
constexpr uint8_t address_ipv6 = 4;
constexpr uint8_t method_none = 0;
constexpr uint8_t method_login = 2;
constexpr uint8_t login_version = 1;

RAW_STRING proxy_host;
uint16_t proxy_port = 0;
RAW_STRING proxy_user_name;
RAW_STRING proxy_password;

uint8_t request_buffer[NETWORK::request_buffer_size];

// A dotted text as it is, else the first address of the name; empty when neither.
RAW_STRING address_of(const RAW_STRING &host)
{
    return parse_address(host) != 0 ? host : TCPIP::resolve(host);
}

} // namespace

SOCKS_UDP_INFO::SOCKS_UDP_INFO(uint16_t local_port, NETWORK *owner) : local_port(local_port), owner(owner) {}

SOCKS_UDP_INFO::~SOCKS_UDP_INFO()
{
    if (!owner || control_connection < 0)
        return;
    owner->TCPIP::close_datagram(local_port);
    owner->close(control_connection);
}

NETWORK::NETWORK(int16_t connection_slots, int16_t listening_groups, int16_t datagram_groups,
                 int16_t buffer_size)
    : TCPIP(connection_slots, listening_groups, datagram_groups, buffer_size)
{
    set_proxy(RAW_STRING(), 0, RAW_STRING(), RAW_STRING());
}

NETWORK::~NETWORK()
{
    relays.clear(true, true);
}

void NETWORK::set_proxy(const RAW_STRING &host, uint16_t port, const RAW_STRING &user_name,
                        const RAW_STRING &password)
{
    proxy_host = host;
    proxy_port = port;
    proxy_user_name = user_name;
    proxy_password = password;
}

int16_t NETWORK::open_proxy_connection()
{
    return open_proxy_link(false);
}

int16_t NETWORK::open_proxy_link(bool control)
{
    // A length byte cannot carry more; a cut length would send a login the proxy misreads.
    if (proxy_user_name.get_length() > max_name_length || proxy_password.get_length() > max_name_length)
        return -1;
    const RAW_STRING address = address_of(proxy_host);
    if (address.is_empty())
        return -1;
    const int16_t slot = control ? connect_control(address, proxy_port) : TCPIP::connect(address, proxy_port);
    if (slot < 0)
        return -1;

    const bool login = !proxy_user_name.is_empty();
    const uint8_t greeting[4] = {socks_version, static_cast<uint8_t>(login ? 2 : 1), method_none,
                                 method_login};
    uint8_t reply[2];
    if (send_all(slot, greeting, login ? 4 : 3) < 0 || await_exactly(slot, reply, 2) < 0) {
        close(slot);
        return -1;
    }
    if (reply[1] == method_none)
        return slot;
    if (reply[1] == method_login) {
        const int32_t user_length = proxy_user_name.get_length();
        const int32_t password_length = proxy_password.get_length();
        int32_t length = 0;
        request_buffer[length++] = login_version;
        request_buffer[length++] = static_cast<uint8_t>(user_length);
        length += proxy_user_name.copy_out(0, reinterpret_cast<char *>(request_buffer + length), user_length);
        request_buffer[length++] = static_cast<uint8_t>(password_length);
        length +=
            proxy_password.copy_out(0, reinterpret_cast<char *>(request_buffer + length), password_length);
        if (send_all(slot, request_buffer, length) >= 0 && await_exactly(slot, reply, 2) >= 0 &&
            reply[1] == 0)
            return slot;
    }
    close(slot);
    return -1;
}

int32_t NETWORK::write_destination(uint8_t *out, int32_t room, const RAW_STRING &host, uint16_t port)
{
    int32_t length = 0;
    const uint32_t address = parse_address(host);
    if (address != 0) {
        if (room < 7)
            return 0;
        out[length++] = address_ipv4;
        for (int i = 0; i < 4; ++i)
            out[length++] = static_cast<uint8_t>(address >> (8 * i));
    } else {
        const int32_t name_length = host.get_length();
        if (name_length > max_name_length || room < name_length + 4)
            return 0;
        out[length++] = address_name;
        out[length++] = static_cast<uint8_t>(name_length);
        length += host.copy_out(0, reinterpret_cast<char *>(out + length), name_length);
    }
    out[length++] = static_cast<uint8_t>(port >> 8);
    out[length++] = static_cast<uint8_t>(port);
    return length;
}

int16_t NETWORK::connect(const RAW_STRING &host, uint16_t port, bool through_proxy)
{
    if (!through_proxy || proxy_host.is_empty()) {
        const RAW_STRING address = address_of(host);
        // A name that cannot be resolved must not turn into a connection to this machine.
        if (address.is_empty() && !host.is_empty())
            return -1;
        return TCPIP::connect(address, port);
    }
    if (host.get_length() > max_name_length)
        return -1;
    const int16_t slot = open_proxy_connection();
    if (slot < 0)
        return -1;

    request_buffer[0] = socks_version;
    request_buffer[1] = command_connect;
    request_buffer[2] = 0;
    const int32_t length = 3 + write_destination(request_buffer + 3, request_buffer_size - 3, host, port);
    uint8_t reply[5];
    if (send_all(slot, request_buffer, length) < 0 || await_exactly(slot, reply, 5) < 0 || reply[1] != 0) {
        close(slot);
        return -1;
    }
    // Five bytes are in: the version, the reply code, a reserved byte, the address type and
    // the first byte of the bound address.
    int32_t rest = 0;
    if (reply[3] == address_ipv4)
        rest = 5;
    else if (reply[3] == address_name)
        rest = reply[4] + 2;
    else if (reply[3] == address_ipv6)
        rest = 17;
    else {
        close(slot);
        return -1;
    }
    while (rest > 0) {
        const int32_t piece = rest < request_buffer_size ? rest : request_buffer_size;
        if (await_exactly(slot, request_buffer, piece) < 0) {
            close(slot);
            return -1;
        }
        rest -= piece;
    }
    return slot;
}

SOCKS_UDP_INFO *NETWORK::find_relay(uint16_t local_port) const
{
    for (int32_t i = 0; i < relays.get_count(); ++i) {
        SOCKS_UDP_INFO *record = relays.get(i);
        if (record && record->local_port == local_port)
            return record;
    }
    return nullptr;
}

bool NETWORK::open_datagram(uint16_t local_port, bool relay)
{
    if (!relay || proxy_host.is_empty())
        return TCPIP::open_datagram(local_port);
    if (find_relay(local_port))
        return true;

    SOCKS_UDP_INFO *record = new SOCKS_UDP_INFO(local_port, this);
    record->control_connection = open_proxy_link(true);
    if (record->control_connection < 0 || !associate(*record)) {
        delete record;
        return false;
    }
    relays.add(record);
    if (TCPIP::open_datagram(local_port))
        return true;
    // Without its socket the association serves nothing; the port's sockets are left alone,
    // as they may belong to an earlier direct opening of the same port.
    relays.remove(relays.get_count() - 1, false, true);
    close(record->control_connection);
    record->control_connection = -1;
    delete record;
    return false;
}

bool NETWORK::associate(SOCKS_UDP_INFO &record)
{
    const int16_t slot = record.control_connection;
    const uint8_t request[10] = {socks_version, command_udp_associate, 0, address_ipv4, 0, 0, 0, 0, 0, 0};
    uint8_t reply[4];
    if (send_all(slot, request, sizeof(request)) < 0 || await_exactly(slot, reply, 4) < 0 || reply[1] != 0)
        return false;
    RAW_STRING relay_address;
    if (reply[3] == address_ipv4) {
        uint8_t bytes[4];
        if (await_exactly(slot, bytes, 4) < 0)
            return false;
        format_address(static_cast<uint32_t>(bytes[0]) | static_cast<uint32_t>(bytes[1]) << 8 |
                           static_cast<uint32_t>(bytes[2]) << 16 | static_cast<uint32_t>(bytes[3]) << 24,
                       relay_address);
    } else if (reply[3] == address_name) {
        uint8_t name_length = 0;
        if (await_exactly(slot, &name_length, 1) < 0 || await_exactly(slot, request_buffer, name_length) < 0)
            return false;
        // Datagrams are sent to dotted addresses only, so the name is resolved once here.
        relay_address =
            TCPIP::resolve(RAW_STRING(reinterpret_cast<const char *>(request_buffer), name_length));
        if (relay_address.is_empty())
            return false;
    } else {
        return false;
    }
    uint8_t port[2];
    if (await_exactly(slot, port, 2) < 0)
        return false;
    // A proxy that answers 0.0.0.0 relays on the address it was reached at.
    if (parse_address(relay_address) == 0)
        relay_address = address_of(proxy_host);
    record.relay_address = relay_address;
    record.relay_port = static_cast<uint16_t>(port[0] << 8 | port[1]);
    return true;
}

void NETWORK::close_datagram(uint16_t local_port)
{
    for (int32_t i = relays.get_count() - 1; i >= 0; --i) {
        const SOCKS_UDP_INFO *record = relays.get(i);
        if (local_port == 0 || (record && record->local_port == local_port))
            relays.remove(i, true, true);
    }
    TCPIP::close_datagram(local_port);
}

void NETWORK::send_datagram(uint16_t local_port, const void *bytes, int32_t length, const RAW_STRING &host,
                            uint16_t port)
{
    if (!bytes || length <= 0)
        return;
    const SOCKS_UDP_INFO *record = find_relay(local_port);
    if (record && !host.is_empty()) {
        request_buffer[0] = 0;
        request_buffer[1] = 0;
        request_buffer[2] = 0;
        const int32_t header = 3 + write_destination(request_buffer + 3, request_buffer_size - 3, host, port);
        // A datagram that does not fit beside its header is dropped, as the network may drop any.
        if (header == 3 || length > request_buffer_size - header)
            return;
        std::memcpy(request_buffer + header, bytes, static_cast<size_t>(length));
        TCPIP::send_datagram(local_port, request_buffer, header + length, record->relay_address,
                             record->relay_port);
        return;
    }
    const RAW_STRING address = address_of(host);
    // An unknown name must not turn into a broadcast.
    if (address.is_empty() && !host.is_empty())
        return;
    TCPIP::send_datagram(local_port, bytes, length, address, port);
}

int32_t NETWORK::receive_datagram(void *buffer, int32_t size, RAW_STRING &address, uint16_t &port,
                                  uint16_t &local_port)
{
    int32_t length = TCPIP::receive_datagram(buffer, size, address, port, local_port);
    const SOCKS_UDP_INFO *record = length > 0 ? find_relay(local_port) : nullptr;
    if (!record || port != record->relay_port ||
        parse_address(address) != parse_address(record->relay_address))
        return length;

    // From the relay: reserved, reserved, fragment, the sender, then the datagram. Fragments
    // are never asked for, and an IPv6 sender cannot be given as a dotted text.
    uint8_t *bytes = static_cast<uint8_t *>(buffer);
    if (length < 4 || bytes[2] != 0)
        return 0;
    int32_t header = 0;
    RAW_STRING sender;
    if (bytes[3] == address_ipv4 && length >= 10) {
        format_address(static_cast<uint32_t>(bytes[4]) | static_cast<uint32_t>(bytes[5]) << 8 |
                           static_cast<uint32_t>(bytes[6]) << 16 | static_cast<uint32_t>(bytes[7]) << 24,
                       sender);
        header = 10;
    } else if (bytes[3] == address_name && length >= 5 && length >= 7 + bytes[4]) {
        sender.assign_text_length(reinterpret_cast<const char *>(bytes + 5), bytes[4]);
        header = 7 + bytes[4];
    } else {
        return 0;
    }
    address = sender;
    port = static_cast<uint16_t>(bytes[header - 2] << 8 | bytes[header - 1]);
    length -= header;
    std::memmove(bytes, bytes + header, static_cast<size_t>(length));
    return length;
}
