// What a saved game's rule-group file holds of each group: its settings' saved part, its
// competitions waiting for their season start and the whole group record. The input is that file's bytes, a run
// of readings, each a selector byte and what it reads. Every input starts from the same
// small world.
//
// Beyond not crashing: settings read write back the very bytes they were read from; a
// queued start names a running competition of the world's or none; the world is never
// changed by reading.
#include "fuzz_support.h"
#include "fuzz_world.h"

#include "competitions/actual_comp.h"
#include "competitions/comp.h"
#include "competitions/rule_group.h"
#include "competitions/rule_group_settings.h"
#include "database/database.h"
#include "database/database_table.h"
#include "foundation/folder.h"

#include <string>
#include <vector>

namespace {

enum : uint8_t
{
    read_settings,
    read_queued_start,
    // The manager's file version byte, then a group record.
    read_group_record,
    reading_kinds
};

bool holds(const DATABASE_TABLE *table, const DATABASE_RECORD *record)
{
    for (int32_t i = 0; i < table->get_count(); ++i)
        if (table->get_record(i) == record)
            return true;
    return false;
}

bool read_one(DATABASE &database, fuzz::BYTES_STREAM &stream, uint8_t kind)
{
    const int32_t start = stream.tell();
    if (kind == read_settings) {
        RULE_GROUP_SETTINGS settings;
        if (!settings.unpack(stream))
            return false;
        fuzz::BYTES_STREAM written;
        fuzz::check(settings.pack(written), "read settings can be written");
        const std::vector<uint8_t> read(stream.bytes.begin() + start, stream.bytes.begin() + stream.tell());
        fuzz::check(written.bytes == read, "settings write back the bytes they were read from");
        return true;
    }
    if (kind == read_group_record) {
        uint8_t version = 0;
        if (!stream.read_char(version))
            return false;
        RULE_GROUP group(rule_group_kinds::nation, nullptr, nullptr);
        const bool read = group.load(stream, FOLDER(), version);
        for (int32_t i = 0; i < group.get_queued_starts().get_count(); ++i) {
            const ACTUAL_COMP *comp = group.get_queued_starts().get(i)->comp;
            fuzz::check(!comp || holds(database.get_table(table_ids::competitions), comp),
                        "a group's queued start names a competition of the world's");
        }
        return read;
    }
    COMP_TO_SETUP queued;
    const bool read = queued.unpack(stream);
    fuzz::check(!queued.comp || holds(database.get_table(table_ids::competitions), queued.comp),
                "a queued start names a competition of the world's");
    return read;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const std::string folder = fuzz::prepare();
    static DATABASE database;
    if (size > 64 * 1024)
        return 0;
    fuzz::build_small_world(database, true);
    const int32_t comps = database.get_table(table_ids::competitions)->get_count();

    fuzz::BYTES_STREAM stream(data, size);
    while (!stream.at_end()) {
        uint8_t kind = 0;
        if (!stream.read_char(kind))
            break;
        const bool read = read_one(database, stream, static_cast<uint8_t>(kind % reading_kinds));
        fuzz::check(stream.tell() <= static_cast<int32_t>(size), "the position stays inside the file");
        if (!read)
            break;
    }
    fuzz::check(database.get_table(table_ids::competitions)->get_count() == comps,
                "reading adds no competition");
    return 0;
}
