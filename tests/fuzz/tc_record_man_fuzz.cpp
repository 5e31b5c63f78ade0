// The club and nation records file "tc_record_man" as a damaged or hostile saved game may
// hold it, read against the small world of three nations and three clubs. The input's
// first byte gives the header's version (modulo 5); the rest is the file after its header.
//
// Beyond not crashing: a load that answers true leaves every club and nation with its
// records and holds no more queued news than the file had room for, and what it then saves
// loads again and saves the same bytes. A file the load refuses keeps nothing of a closed
// game's queue.
#include "fuzz_support.h"
#include "fuzz_world.h"

#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "foundation/file_name.h"
#include "foundation/file_stream.h"
#include "foundation/folder.h"
#include "managers/team_container_record_manager.h"

#include <string>
#include <vector>

namespace {

const char *const file_name = "tc_record_man";

std::string read_saved(const FOLDER &folder)
{
    return fuzz::read_file(folder.build_path(FILE_NAME(file_name), FILE_TYPE(".dat")).get_text());
}

bool every_container_has_records(const DATABASE &database)
{
    for (const int32_t table_id : {table_ids::clubs, table_ids::nations})
        for (int32_t i = 0; i < database.get_table(table_id)->get_count(); ++i) {
            const auto *container = dynamic_cast<TEAM_CONTAINER *>(database.get_table(table_id)->get_record(i));
            if (!container || !container->season_records || !container->all_time_records || !container->record_state)
                return false;
        }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const std::string run = fuzz::prepare();
    static DATABASE database;
    static bool built = false;
    if (!built) {
        fuzz::build_small_world(database, true);
        built = true;
    }
    if (size < 1)
        return 0;
    const FOLDER folder(FOLDER::temporary_folder);
    {
        FILE_STREAM file;
        fuzz::check(file.open(folder, FILE_NAME(file_name), FILE_TYPE(".dat"), FILE_STREAM::write_binary,
                              static_cast<int16_t>(data[0] % 5), 0),
                    "the file opens");
        fuzz::check(size == 1 || file.write_bytes(data + 1, static_cast<int32_t>(size - 1)), "the file writes");
        fuzz::check(file.close(), "the file closes");
    }

    TEAM_CONTAINER_RECORD_MANAGER manager;
    // A queued entry of a game before: a load never keeps it.
    manager.get_pending_record_news().add(new TCR_RECORDS_NEWS);
    if (!manager.load(folder)) {
        // What a failed load keeps of the queue was read from this file.
        fuzz::check(manager.get_pending_record_news().get_count() <= static_cast<int32_t>((size - 1) / 6),
                    "a closed game's queue is gone");
        manager.clear();
        return 0;
    }
    fuzz::check(every_container_has_records(database), "a loaded file gives every club and nation records");
    fuzz::check(manager.get_history_desc() != nullptr, "a loaded file gives the history files");
    fuzz::check(manager.get_pending_record_news().get_count() <= static_cast<int32_t>(size / 6),
                "no more news than the file holds");

    fuzz::check(manager.save(folder), "loaded records save");
    const std::string first = read_saved(folder);
    fuzz::check(manager.load(folder), "saved records load");
    fuzz::check(manager.save(folder), "loaded records save again");
    fuzz::check(read_saved(folder) == first, "the second saving is the first");
    manager.clear();
    return 0;
}
