// Saving and loading records through a stream in memory, as the table loader does: the
// type code first, then the record's own load.
#pragma once

#include "../foundation/byte_stream.h"
#include "database/database_record.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace record_fixture {

inline std::vector<uint8_t> saved_bytes(const DATABASE_RECORD &record, bool host = true)
{
    BYTE_STREAM stream;
    EXPECT_TRUE(record.save(stream, true, host));
    return stream.bytes;
}

// Loads what follows the type code; the stream is left where the load stopped.
inline bool load_after_code(DATABASE_RECORD &record, BYTE_STREAM &stream, DATABASE &database,
                            int32_t table_id, int32_t index, bool host = true)
{
    int8_t code = 0;
    if (!stream.read_char(code))
        return false;
    return record.load(stream, true, database, table_id, index, host);
}

} // namespace record_fixture
