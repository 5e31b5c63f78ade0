// The one abstract byte stream through which every persistent object writes itself
// and reads itself back, whether the bytes go to a file or to a message in memory,
// and the interface of everything that can be written to one.
//
// Multi-byte values lie in the stream in the machine's own (little-endian) order when
// the stream's byte order is 1; any other value reverses every 16-, 32- and 64-bit
// value, so 0x1234 is written 12 34. Single bytes and raw byte blocks are never
// reordered.
#pragma once

#include <cstdint>
#include <cstring>

class DATA_STREAM;

class DATA_STREAM_CLIENT
{
public:
    virtual ~DATA_STREAM_CLIENT() = default;

    // A class writes its own fields in pack and reads them back in unpack, in the
    // same order; either answers false at the first failed transfer.
    virtual bool pack(DATA_STREAM &stream) const = 0;
    virtual bool unpack(DATA_STREAM &stream) = 0;
};

class DATA_STREAM
{
public:
    DATA_STREAM(const DATA_STREAM &) = delete;
    DATA_STREAM &operator=(const DATA_STREAM &) = delete;
    virtual ~DATA_STREAM() = default;

    // The four raw operations every stream supplies.
    virtual bool at_end() const = 0;
    virtual void seek(int32_t position) = 0;
    virtual int32_t tell() const = 0;
    // Moves up to length bytes; count_read (count_written) tells how many moved.
    virtual bool read(void *buffer, int32_t length, int32_t &count_read) = 0;
    virtual bool write(const void *buffer, int32_t length, int32_t &count_written) = 0;
    // Whether at least bytes more bytes lie ahead of the position, which stays where it
    // is; no bytes at all are always there. The stream goes to its last wanted byte, asks
    // whether one is there and comes back, which any stream can do; a stream that knows
    // its length answers without moving.
    virtual bool holds(int64_t bytes);

    // True only when the transfer succeeded and moved exactly length bytes.
    bool read_exactly(void *buffer, int32_t length)
    {
        if (read_window && buffer && length > 0 && length <= buffer_fill - buffer_position) {
            std::memcpy(buffer, read_window + buffer_position, static_cast<uint32_t>(length));
            buffer_position += length;
            return true;
        }
        return read_exactly_through(buffer, length);
    }
    bool write_exactly(const void *buffer, int32_t length);

    // Typed transfers. Each answers the result of the exact transfer beneath it; a
    // failed read may leave the destination partly filled.
    bool read_char(int8_t &value) { return read_value(value); }
    bool read_char(uint8_t &value) { return read_value(value); }
    bool read_char(char &value) { return read_value(value); }
    bool write_char(uint8_t value);
    bool read_short(int16_t &value) { return read_value(value); }
    bool read_short(uint16_t &value) { return read_value(value); }
    bool write_short(int16_t value);
    bool write_unsigned_short(uint16_t value);
    bool read_long(int32_t &value) { return read_value(value); }
    bool write_long(int32_t value);
    bool read_unsigned_long(uint32_t &value) { return read_value(value); }
    bool write_unsigned_long(uint32_t value);
    bool read_float(float &value) { return read_value(value); }
    bool write_float(float value);
    bool read_double(double &value) { return read_value(value); }
    bool write_double(double value);
    bool read_int64(int64_t &value) { return read_value(value); }
    bool write_int64(int64_t value);
    // count 16-bit values, each in the stream's byte order. The caller's block is
    // never changed by a write.
    bool read_short_array(int16_t *values, int32_t count);
    bool read_short_array(uint16_t *values, int32_t count);
    bool write_short_array(const int16_t *values, int32_t count);
    bool write_short_array(const uint16_t *values, int32_t count);
    // Raw bytes, never reordered.
    bool read_bytes(void *buffer, int32_t length);
    bool write_bytes(const void *buffer, int32_t length);

    // Turns a value of size bytes round when reversing is set: the one byte swap of
    // the streams, which fields kept outside a stream's body use too.
    static void order_value(void *value, int32_t size, bool reversing);

    // The byte order of the machine: values written with it go as they lie in memory.
    static int32_t get_native_byte_order() { return 1; }
    int32_t get_byte_order() const { return byte_order; }
    void set_stream_byte_order(int32_t order) { byte_order = order; }
    bool is_reversing() const { return byte_order != 1; }
    // True when whoever reads the stream shares this program's world database, so a
    // record may be written as its table index. Files are local, messages never.
    bool is_local() const { return local; }

protected:
    DATA_STREAM(int32_t byte_order, bool local) : byte_order(byte_order), local(local) {}

    int32_t byte_order;
    bool local;

    // A stream that holds the bytes after its position in memory lays them open here, so
    // that the many small reads of a load take them without a call through the stream:
    // read_window[buffer_position, buffer_fill) are the next bytes. The window is null
    // while nothing may be taken so (any mode but buffered reading); the stream keeps
    // the two counts as its own buffer's.
    const uint8_t *read_window = nullptr;
    int32_t buffer_position = 0;
    int32_t buffer_fill = 0;

private:
    static_assert(sizeof(float) == 4, "a float is streamed as 32-bit IEEE 754");
    static_assert(sizeof(double) == 8, "a double is streamed as 64-bit IEEE 754");

    // One value of sizeof(T) bytes, turned round when the stream reverses.
    template <typename T>
    bool read_value(T &value)
    {
        constexpr int32_t size = static_cast<int32_t>(sizeof(T));
        if (read_window && size <= buffer_fill - buffer_position) {
            std::memcpy(&value, read_window + buffer_position, sizeof(T));
            buffer_position += size;
            if (size > 1 && byte_order != 1)
                order_value(&value, size, true);
            return true;
        }
        return read_ordered(&value, size);
    }
    bool read_exactly_through(void *buffer, int32_t length);
    bool read_ordered(void *value, int32_t size);
    bool write_ordered(const void *value, int32_t size);
    bool read_shorts(void *values, int32_t count);
    bool write_shorts(const void *values, int32_t count);
};
