// The player statistics file "player_stats" of a damaged or hostile saved game: the first
// byte picks the header version (1 to 3), the rest is the file after its header, read
// against a small world holding two actual players.
//
// Beyond not crashing: whatever the load answers, the record readers see the current file
// version again, every player linked to a record holds a record of the manager's list, and
// once the manager is gone no player points at its records.
#include "fuzz_support.h"
#include "fuzz_world.h"

#include "competitions/player_stats.h"
#include "competitions/player_stats_info.h"
#include "competitions/player_stats_manager.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/actual_persons.h"
#include "foundation/file_name.h"
#include "foundation/file_stream.h"
#include "foundation/folder.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const std::string folder = fuzz::prepare();
    static DATABASE database;
    if (size < 1 || size > 64 * 1024)
        return 0;
    fuzz::build_small_world(database, true);
    ACTUAL_PLAYER *players[2] = {};
    for (ACTUAL_PLAYER *&player : players) {
        player = new ACTUAL_PLAYER;
        database.get_table(table_ids::persons)->add_record(player);
    }

    FOLDER save(FOLDER::temporary_folder);
    fuzz::check(save.create_subfolder("player_stats_input", true), "the folder is made");
    {
        FILE_STREAM file;
        const int16_t version = int16_t(1 + (data[0] + 2) % 3);
        fuzz::check(file.open(save, FILE_NAME("player_stats"), FILE_TYPE(".dat"), FILE_STREAM::write_binary,
                              version, 0),
                    "the file opens");
        fuzz::check(size == 1 || file.write_bytes(data + 1, static_cast<int32_t>(size - 1)), "the file writes");
        fuzz::check(file.close(), "the file closes");
    }

    {
        PLAYER_STATS_MANAGER manager;
        manager.load(save);
        fuzz::check(PLAYER_STATS::get_file_version() == PLAYER_STATS::current_file_version,
                    "the current version is back");
        for (const ACTUAL_PLAYER *player : players) {
            bool listed = player->statistics_entry == nullptr;
            for (int32_t i = 0; i < manager.get_count() && !listed; ++i)
                listed = manager.get_record(i) == player->statistics_entry;
            fuzz::check(listed, "a linked record is the manager's");
        }
        if (manager.get_count() > 0) {
            // What was read writes again.
            fuzz::check(manager.save(save), "the records save");
        }
    }
    for (const ACTUAL_PLAYER *player : players)
        fuzz::check(player->statistics_entry == nullptr, "no player points at a record that went");
    return 0;
}
