// One stored match statistics record (the stream form the store's history file keeps),
// as a damaged or hostile saved game may hold it, read against a small world.
//
// Beyond not crashing: a record that reads counts no more incidents than it holds, and
// what it writes reads again to the same bytes.
#include "fuzz_support.h"
#include "fuzz_world.h"

#include "database/database.h"
#include "match/match_stats.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const std::string run = fuzz::prepare();
    DATABASE database;
    fuzz::build_small_world(database, false);
    fuzz::BYTES_STREAM input(data, size);
    MATCH_STATS stats;
    if (!stats.unpack(input))
        return 0;
    fuzz::check(stats.incident_count >= 0 && stats.incident_count <= MATCH_STATS::incident_capacity,
                "a record read names no more incidents than it holds");
    fuzz::BYTES_STREAM written;
    if (!stats.pack(written))
        return 0;
    MATCH_STATS again;
    fuzz::BYTES_STREAM reread(written.bytes.data(), written.bytes.size());
    fuzz::check(again.unpack(reread), "what was written reads");
    fuzz::BYTES_STREAM rewritten;
    fuzz::check(again.pack(rewritten) && rewritten.bytes == written.bytes, "a read and a write keep the bytes");
    return 0;
}
