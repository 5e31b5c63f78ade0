// A growable stream in memory: a header area of fixed length in front of a body that
// grows as values are written. Every request, reply, broadcast and discovery datagram
// between processes is a message; QVOS_MSG is the one every process uses, with the
// kernel's 16-byte header:
//
//   0      byte order (1 = native)
//   1-3    unused, zero
//   4-7    body length, unsigned 32-bit, in the message's byte order
//   8      source process id
//   9      target process id
//   10-11  unused, zero
//   12-15  checksum: the sum of the body bytes taken unsigned, wrapping at 32 bits
//
// Positions and lengths count from the first body byte. A message is never local:
// record references written into one always take their network form.
#pragma once

#include "foundation/data_stream.h"

#include <cstdint>

class MESSAGE : public DATA_STREAM, public DATA_STREAM_CLIENT
{
public:
    // The longest body taken from outside (a received header, an unpacked message).
    // A longer one is refused before anything is allocated for it.
    static constexpr int32_t max_received_length = 16 * 1024 * 1024;
    static constexpr int32_t growth_step = 1024;

    explicit MESSAGE(int32_t header_length);
    MESSAGE(const MESSAGE &) = delete;
    ~MESSAGE() override;
    // Copies the header length, position, length and the whole buffer; the byte
    // order stays this message's own.
    MESSAGE &operator=(const MESSAGE &other);

    bool at_end() const override;
    // Accepted only for 0 <= position < length: seeking 0 on an empty message leaves
    // the position where it is.
    void seek(int32_t new_position) override;
    int32_t tell() const override;
    bool read(void *buffer, int32_t count, int32_t &count_read) override;
    bool write(const void *buffer, int32_t count, int32_t &count_written) override;

    // The whole message into another stream: byte order (one byte), header length,
    // position and length (32-bit), then the header and body bytes.
    bool pack(DATA_STREAM &stream) const override;
    bool unpack(DATA_STREAM &stream) override;

    // Grows the buffer so the body can hold n bytes.
    void reserve(int32_t n);
    // An empty body at position 0 in the native byte order.
    void reset();

    // The header fields; none of these moves the position or changes the length.
    // They need a header of at least 16 bytes and do nothing (read 0) otherwise.
    void set_byte_order(uint8_t value);
    void write_header_length(uint32_t n);
    void write_header_source(uint8_t id);
    void write_header_target(uint8_t id);
    void write_header_checksum();
    uint32_t read_header_length() const;
    uint8_t read_header_source() const;
    uint8_t read_header_target() const;
    bool check_header_checksum() const;
    uint32_t compute_checksum() const;
    // Fills the whole header for sending (the message's own byte order, 1 when native and
    // 0 when reversed, then the body length, the routing ids and the checksum in that
    // order) and rewinds the body.
    void write_header(uint8_t source, uint8_t target);

    // Takes a 16-byte header received from outside: copies it into the header area, takes
    // the byte order from its byte 0 and the body length from its length field, and
    // makes room for the body, which the caller then stores at get_body(). A length
    // beyond max_received_length is reported and refused (false), leaving the
    // message as it was.
    bool take_received_header(const uint8_t *header);
    // The body length a received 16-byte header announces, in the byte order of its byte 0.
    static uint32_t get_announced_length(const uint8_t *header);

    int32_t get_header_length() const { return header_length; }
    int32_t get_length() const { return length; }
    int32_t get_capacity() const { return capacity; }
    // The first header byte, followed by the body: header length + length bytes.
    const uint8_t *get_header() const { return buffer; }
    uint8_t *get_body() { return buffer + header_length; }
    const uint8_t *get_body() const { return buffer + header_length; }

private:
    // Grows the buffer in whole steps until it holds total bytes (header included).
    void grow_to(int64_t total, const char *failure);
    bool has_kernel_header() const { return header_length >= 16; }

    int32_t header_length;
    uint8_t *buffer = nullptr;
    int32_t capacity = 0;
    int32_t position = 0;
    int32_t length = 0;
};

class QVOS_MSG : public MESSAGE
{
public:
    static constexpr int32_t kernel_header_length = 16;

    QVOS_MSG() : MESSAGE(kernel_header_length) {}
    QVOS_MSG &operator=(const QVOS_MSG &other)
    {
        MESSAGE::operator=(other);
        return *this;
    }
};
