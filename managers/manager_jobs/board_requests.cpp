#include "managers/manager_jobs/board_requests.h"

#include "foundation/data_stream.h"

bool BOARD_REQUESTS::write(DATA_STREAM &stream) const
{
    return stream.write_long(0);
}

bool BOARD_REQUESTS::read(DATA_STREAM &stream, int32_t stream_length)
{
    int32_t count = 0;
    if (!stream.read_long(count) || count < 0)
        return false;
    const int64_t left = static_cast<int64_t>(stream_length) - stream.tell();
    if (static_cast<int64_t>(count) * record_size > left)
        return false;
    uint8_t record[record_size];
    for (int32_t i = 0; i < count; ++i)
        if (!stream.read_bytes(record, record_size))
            return false;
    return true;
}
