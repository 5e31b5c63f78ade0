// One entry of a competition's schedule as a damaged or hostile host may send it to the
// competition screen, read against a small world of two competitions and two stage names.
//
// Beyond not crashing: what was read describes itself, writes out again, and reads back
// to the same bytes.
#include "fuzz_support.h"

#include "competitions/comp_records.h"
#include "competitions/comp_schedule_date.h"
#include "database/database.h"
#include "database/database_table.h"
#include "foundation/raw_string.h"
#include "fuzz_world.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const std::string run = fuzz::prepare();
    DATABASE database;
    fuzz::build_small_world(database, true);
    for (int32_t i = 0; i < 2; ++i)
        database.get_table(table_ids::stage_names)->add_record(new STAGE_NAME(RAW_STRING("Round"), 60 + i));
    fuzz::BYTES_STREAM input(data, size);
    COMP_SCHEDULE_DATE entry;
    if (entry.unpack(input)) {
        RAW_STRING text;
        entry.describe(text);
        fuzz::BYTES_STREAM written;
        fuzz::check(entry.pack(written), "what was read writes");
        fuzz::BYTES_STREAM reread(written.bytes.data(), written.bytes.size());
        COMP_SCHEDULE_DATE again;
        fuzz::check(again.unpack(reread), "what was written reads");
        fuzz::BYTES_STREAM rewritten;
        fuzz::check(again.pack(rewritten), "what was read again writes");
        fuzz::check(written.bytes == rewritten.bytes, "a read and a write keep the bytes");
    }
    database.clear_tables();
    return 0;
}
