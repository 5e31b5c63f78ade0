// The knowledge file "fog_of_war.sav" as a damaged or hostile saved game may hold it, read
// against the small world with two players and a human manager in the person table. The
// input is the file's 16-bit version, then the file after its header.
//
// Beyond not crashing: whatever the load answers, no more records are kept than the file
// had room for and every level lies within 0-3; a file of the first version leaves fog of
// war in force; a file that loads saves, and what it saves loads again and saves the same
// bytes.
#include "fuzz_saved_file.h"
#include "fuzz_support.h"
#include "fuzz_world.h"

#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/actual_persons.h"
#include "database/persons/human_non_player.h"
#include "foundation/folder.h"
#include "managers/human_managers/fog_of_war.h"
#include "managers/human_managers/manager_fog.h"

#include <string>

namespace {

const char *const file_name = "fog_of_war.sav";

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const std::string run = fuzz::prepare();
    static DATABASE database;
    static bool built = false;
    if (!built) {
        fuzz::build_small_world(database, true);
        for (int32_t i = 0; i < 2; ++i)
            database.get_table(table_ids::persons)->add_record(new ACTUAL_PLAYER);
        database.get_table(table_ids::persons)->add_record(new HUMAN_NON_PLAYER);
        built = true;
    }
    if (size < 2)
        return 0;
    const int16_t version = static_cast<int16_t>(data[0] | data[1] << 8);
    data += 2;
    size -= 2;
    const FOLDER folder(FOLDER::temporary_folder);
    fuzz::write_saved_file(folder, file_name, version, data, size);

    FOG_OF_WAR fog;
    const bool loaded = fog.load(folder);
    fuzz::check(!loaded || version != FOG_OF_WAR::first_file_version || fog.is_enabled(),
                "a file of the first version leaves fog of war in force");
    size_t records = 0;
    for (int32_t i = 0; i < fog.get_count(); ++i) {
        const MANAGER_FOG *entry = fog.get_entry(i);
        fuzz::check(entry != nullptr, "no entry is none");
        records += size_t(MANAGER_FOG::least_stream_size) + size_t(entry->get_count()) * FOG_DATA::stream_size;
        for (int32_t r = 0; r < entry->get_count(); ++r)
            fuzz::check(entry->get(r)->level >= 0 && entry->get(r)->level <= MANAGER_FOG::fully_known,
                        "every level lies within 0-3");
    }
    fuzz::check(records <= size, "no more than the file holds");
    if (!loaded)
        return 0;

    fuzz::check(fog.save(folder), "a loaded file saves");
    const std::string first = fuzz::read_saved_file(folder, file_name);
    FOG_OF_WAR again;
    fuzz::check(again.load(folder), "a saved file loads");
    fuzz::check(again.save(folder), "it saves again");
    fuzz::check(fuzz::read_saved_file(folder, file_name) == first, "the second saving is the first");
    return 0;
}
