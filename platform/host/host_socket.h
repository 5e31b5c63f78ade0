// The socket services of the host: IPv4 TCP and UDP over POSIX sockets, every socket
// non-blocking and closed on exec, so a restarted program does not inherit bound ports.
//
// An address is 32-bit with its first number in the lowest byte: 10.1.2.3 is 0x0302010A.
// Ports are given in the machine's own order.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace host {

constexpr int NO_SOCKET = -1;

// Results of a transfer besides a count.
constexpr int32_t SOCKET_WOULD_BLOCK = -1;
constexpr int32_t SOCKET_FAILED = -2;

// A TCP connection to the address and port, made within the connect time limit; the send
// and receive buffers are set to buffer_size. NO_SOCKET when it cannot be made.
int open_stream_connection(uint32_t address, uint16_t port, int32_t buffer_size);
// A TCP socket listening on the address and port with the given backlog.
int open_stream_listener(uint32_t address, uint16_t port, int32_t backlog, int32_t buffer_size);
// A UDP socket bound to the address and port that may send broadcasts.
int open_datagram_socket(uint32_t address, uint16_t port, int32_t buffer_size);
void close_socket(int socket);

// A waiting connection of a listener, itself non-blocking; NO_SOCKET when none is waiting.
int accept_connection(int listener);

// One send: the count sent (maybe fewer than asked), SOCKET_WOULD_BLOCK or SOCKET_FAILED.
// A peer that has gone is a failure, never a signal.
int32_t send_bytes(int socket, const void *bytes, int32_t length);
// One receive: the count received, 0 when the peer has closed the connection,
// SOCKET_WOULD_BLOCK or SOCKET_FAILED.
int32_t receive_bytes(int socket, void *buffer, int32_t size);

// Wait at most the given time for the socket to have bytes (or an end, or an error)
// to read, or room to write; true when it has.
bool wait_until_readable(int socket, uint32_t milliseconds);
bool wait_until_writable(int socket, uint32_t milliseconds);
// Wait at most the given time until one of the readers has something to read or one of
// the writers room to write; true when one has.
bool wait_for_any(const std::vector<int> &readers, const std::vector<int> &writers, uint32_t milliseconds);

// One datagram to the address and port; false when it could not be handed on.
bool send_datagram_to(int socket, const void *bytes, int32_t length, uint32_t address, uint16_t port);
// The first waiting datagram: its length, with the sender's address and port, or -1 when
// none is waiting. Datagrams longer than the buffer are dropped, never cut short.
int32_t receive_datagram_from(int socket, void *buffer, int32_t size, uint32_t &address, uint16_t &port);

// The local port a socket is bound to, 0 when unknown.
uint16_t get_local_port(int socket);

// The local host name, empty when it cannot be had.
std::string get_host_name();
// The first IPv4 address of a host name; false when it cannot be resolved.
bool resolve_ipv4(const char *name, uint32_t &address);

// The IPv4 addresses of the interfaces that are up, loopback left out, each once.
// Tests replace the lister to stand for a host with other addresses; null restores it.
using LOCAL_ADDRESS_LISTER = std::vector<uint32_t> (*)();
std::vector<uint32_t> list_local_ipv4_addresses();
void set_local_address_lister(LOCAL_ADDRESS_LISTER lister);

// How long a connection may take to be made (milliseconds); 10 seconds unless set.
void set_connect_time_limit(uint32_t milliseconds);
uint32_t get_connect_time_limit();

} // namespace host
