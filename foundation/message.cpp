/*
 * Builds and takes apart messages in one zeroed block, the header area first and the body straight
 * after it. Position and length count body bytes, so header_length is added wherever the body is
 * touched. To send, the body is written first and write_header() is called last, since length and
 * checksum are taken from the finished body. To receive, take_received_header() sets the order,
 * the length and the room, the caller stores the body, and check_header_checksum() then compares
 * the two.
 */
#include "foundation/message.h"

#include "foundation/error_reporter.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

const char allocation_failure[] = "MESSAGE::unpack() - Memory allocation failure";

constexpr int32_t length_offset = 4;
constexpr int32_t source_offset = 8;
constexpr int32_t target_offset = 9;
constexpr int32_t checksum_offset = 12;

void store_u32(uint8_t *place, uint32_t value, bool reversing)
{
    DATA_STREAM::order_value(&value, 4, reversing);
    // Copied bytewise, so the place need not be aligned for a 32-bit value; a received header may
    // start at any address.
    std::memcpy(place, &value, 4);
}

uint32_t load_u32(const uint8_t *place, bool reversing)
{
    uint32_t value;
    std::memcpy(&value, place, 4);
    DATA_STREAM::order_value(&value, 4, reversing);
    return value;
}

} // namespace

MESSAGE::MESSAGE(int32_t header_length)
    : DATA_STREAM(get_native_byte_order(), false), header_length(std::max(header_length, 0))
{
    // Zeroed, like every later step of growth.
    const int64_t size = int64_t(this->header_length) + growth_step;
    if (size <= INT32_MAX)
        buffer = static_cast<uint8_t *>(std::calloc(static_cast<size_t>(size), 1));
    if (!buffer) {
        report_error(false, allocation_failure, 0);
        return;
    }
    capacity = static_cast<int32_t>(size);
}

MESSAGE::~MESSAGE()
{
    std::free(buffer);
}

// The buffer is zeroed as it grows, so header bytes nobody writes go out as zeros
// and no stale memory ever leaves in a message.
void MESSAGE::grow_to(int64_t total, const char *failure)
{
    if (total <= capacity)
        return;
    // Rounds the shortfall up to whole steps: with capacity 1040 and a total of 1100, 60 bytes are
    // missing, steps is (60 + 1023) / 1024 = 1 and the new capacity is 2064.
    const int64_t steps = (total - capacity + growth_step - 1) / growth_step;
    const int64_t new_capacity = capacity + steps * growth_step;
    // A failed realloc leaves the old block valid, so buffer is replaced only once the result is
    // known. A capacity beyond 32 bits leaves grown null and takes the same way out.
    uint8_t *grown = nullptr;
    if (new_capacity <= INT32_MAX)
        grown = static_cast<uint8_t *>(std::realloc(buffer, static_cast<size_t>(new_capacity)));
    if (!grown) {
        // An error of the reporter: it does not return.
        report_error(false, failure, 0);
        return;
    }
    std::memset(grown + capacity, 0, static_cast<size_t>(new_capacity - capacity));
    buffer = grown;
    capacity = static_cast<int32_t>(new_capacity);
}

MESSAGE &MESSAGE::operator=(const MESSAGE &other)
{
    // memcpy needs two separate blocks, so assigning a message to itself ends here.
    if (this == &other)
        return *this;
    if (capacity < other.capacity) {
        uint8_t *grown = static_cast<uint8_t *>(std::realloc(buffer, static_cast<size_t>(other.capacity)));
        if (!grown) {
            report_error(false, "MESSAGE::operator=() - Memory allocation failed", 0);
            return *this;
        }
        buffer = grown;
        capacity = other.capacity;
    }
    std::memcpy(buffer, other.buffer, static_cast<size_t>(other.capacity));
    header_length = other.header_length;
    position = other.position;
    length = other.length;
    return *this;
}

bool MESSAGE::at_end() const
{
    return position >= length;
}

void MESSAGE::seek(int32_t new_position)
{
    if (new_position >= 0 && new_position < length)
        position = new_position;
}

int32_t MESSAGE::tell() const
{
    return position;
}

bool MESSAGE::read(void *destination, int32_t count, int32_t &count_read)
{
    count_read = 0;
    // With length 10 and position 7, a request for 8 gives n = 3 and still returns true, so a
    // caller must look at count_read. False means that nothing was read, which includes a request
    // for 0 bytes.
    const int32_t n = std::min(count, length - position);
    if (n <= 0)
        return false;
    std::memcpy(destination, buffer + header_length + position, static_cast<size_t>(n));
    position += n;
    count_read = n;
    return true;
}

bool MESSAGE::write(const void *source, int32_t count, int32_t &count_written)
{
    count_written = 0;
    if (count < 0)
        return false;
    grow_to(int64_t(header_length) + position + count, allocation_failure);
    if (count > 0)
        std::memcpy(buffer + header_length + position, source, static_cast<size_t>(count));
    position += count;
    // Writing over earlier bytes keeps the length: with length 10, 4 bytes written at 2 end at
    // position 6 and the length stays 10. This also keeps the position from ever passing the
    // length.
    length = std::max(length, position);
    count_written = count;
    return true;
}

bool MESSAGE::pack(DATA_STREAM &stream) const
{
    // unpack() reads the fields back in this same order; the chain stops at the first write that
    // fails.
    return stream.write_char(static_cast<uint8_t>(byte_order)) && stream.write_long(header_length) &&
           stream.write_long(position) && stream.write_long(length) &&
           stream.write_bytes(buffer, header_length + length);
}

// The sizes come from outside: each is checked before anything is allocated for it,
// and the message changes only once the whole of it has arrived.
bool MESSAGE::unpack(DATA_STREAM &stream)
{
    int8_t new_order = 0;
    int32_t new_header_length = 0;
    int32_t new_position = 0;
    int32_t new_length = 0;
    if (!stream.read_char(new_order) || !stream.read_long(new_header_length) ||
        !stream.read_long(new_position) || !stream.read_long(new_length))
        return false;
    // The header may be no longer than the buffer already is, so only the body length, capped by
    // the next check, can make the buffer grow.
    if (new_header_length < 0 || new_header_length > capacity) {
        report_error(true, "MESSAGE::unpack() - Header length larger than the message buffer", 0);
        return false;
    }
    if (new_length < 0 || new_length > max_received_length) {
        report_error(true, "MESSAGE::unpack() - Message body length out of range", 0);
        return false;
    }
    if (new_position < 0 || new_position > new_length) {
        report_error(true, "MESSAGE::unpack() - Message position out of range", 0);
        return false;
    }
    grow_to(int64_t(new_header_length) + new_length, allocation_failure);
    if (!stream.read_bytes(buffer, new_header_length + new_length)) {
        // What arrived is not a message: keep none of it as a body.
        position = 0;
        length = 0;
        return false;
    }
    byte_order = new_order;
    header_length = new_header_length;
    position = new_position;
    length = new_length;
    return true;
}

void MESSAGE::reserve(int32_t n)
{
    grow_to(int64_t(header_length) + std::max(n, 0), allocation_failure);
}

void MESSAGE::reset()
{
    position = 0;
    length = 0;
    byte_order = get_native_byte_order();
}

void MESSAGE::set_byte_order(uint8_t value)
{
    if (has_kernel_header())
        buffer[0] = value;
}

void MESSAGE::write_header(uint8_t source, uint8_t target)
{
    // Byte 0 names the order the body was written in, and the length and checksum follow
    // it, so the receiver reads the header and the body the same way.
    set_byte_order(is_reversing() ? 0 : static_cast<uint8_t>(get_native_byte_order()));
    // Length and checksum describe the body as it stands now; a body changed afterwards needs its
    // header written again.
    write_header_length(static_cast<uint32_t>(length));
    write_header_source(source);
    write_header_target(target);
    write_header_checksum();
    // seek() refuses 0 on an empty body, but there the position is 0 already.
    seek(0);
}

void MESSAGE::write_header_length(uint32_t n)
{
    if (has_kernel_header())
        store_u32(buffer + length_offset, n, is_reversing());
}

void MESSAGE::write_header_source(uint8_t id)
{
    if (has_kernel_header())
        buffer[source_offset] = id;
}

void MESSAGE::write_header_target(uint8_t id)
{
    if (has_kernel_header())
        buffer[target_offset] = id;
}

void MESSAGE::write_header_checksum()
{
    if (has_kernel_header())
        store_u32(buffer + checksum_offset, compute_checksum(), is_reversing());
}

uint32_t MESSAGE::read_header_length() const
{
    return has_kernel_header() ? load_u32(buffer + length_offset, is_reversing()) : 0;
}

uint8_t MESSAGE::read_header_source() const
{
    return has_kernel_header() ? buffer[source_offset] : 0;
}

uint8_t MESSAGE::read_header_target() const
{
    return has_kernel_header() ? buffer[target_offset] : 0;
}

bool MESSAGE::check_header_checksum() const
{
    return has_kernel_header() && load_u32(buffer + checksum_offset, is_reversing()) == compute_checksum();
}

// The header is left out of the sum, so filling in its fields does not change the result. Body
// bytes 200 and 100 give 300.
uint32_t MESSAGE::compute_checksum() const
{
    uint32_t sum = 0;
    const uint8_t *body = buffer + header_length;
    for (int32_t i = 0; i < length; ++i)
        sum += body[i];
    return sum;
}

uint32_t MESSAGE::get_announced_length(const uint8_t *header)
{
    // No message holds this header yet, so the order is judged from its own byte 0 and not by
    // is_reversing(). Bytes 0 to 7 must be readable.
    return load_u32(header + length_offset, header[0] != get_native_byte_order());
}

bool MESSAGE::take_received_header(const uint8_t *header)
{
    if (!has_kernel_header() || !header)
        return false;
    // Order and length are read from the caller's header before anything is copied, so that a
    // refusal leaves the message untouched.
    const int32_t order = header[0];
    const uint32_t body_length = get_announced_length(header);
    if (body_length > static_cast<uint32_t>(max_received_length)) {
        report_error(true, "MESSAGE::take_received_header() - Message body length out of range", 0);
        return false;
    }
    std::memcpy(buffer, header, QVOS_MSG::kernel_header_length);
    byte_order = order;
    reserve(static_cast<int32_t>(body_length));
    position = 0;
    // The length counts the body before its bytes are there: until the caller has stored them,
    // get_body() shows older bytes or zeros and the checksum cannot be tested.
    length = static_cast<int32_t>(body_length);
    return true;
}
