// The notes file "notes_manager" as a damaged or hostile saved game may hold it, read
// against a small world with two persons and a human manager. The input is the file after
// its header.
//
// Beyond not crashing: a load that answers true holds no more notes than the file had room
// for, every entry names a person of the world, and what it then saves loads again and
// saves, after two more round trips, the same bytes. A refused file leaves the store empty.
#include "fuzz_saved_file.h"
#include "fuzz_support.h"
#include "fuzz_world.h"

#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/actual_persons.h"
#include "database/persons/human_non_player.h"
#include "foundation/folder.h"
#include "managers/human_managers/notes_manager.h"

#include <string>

namespace {

const char *const file_name = "notes_manager";

std::string read_saved(const FOLDER &folder)
{
    return fuzz::read_saved_file(folder, file_name);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const std::string run = fuzz::prepare();
    static DATABASE database;
    static bool built = false;
    if (!built) {
        fuzz::build_small_world(database, true);
        database.get_table(table_ids::persons)->add_record(new ACTUAL_PLAYER);
        database.get_table(table_ids::persons)->add_record(new HUMAN_NON_PLAYER);
        built = true;
    }
    const FOLDER folder(FOLDER::temporary_folder);
    fuzz::write_saved_file(folder, file_name, NOTES_MANAGER::file_version, data, size);

    NOTES_MANAGER manager;
    const bool loaded = manager.load(folder);
    const HUMAN_NOTES_LIST &humans = manager.get_notes();
    if (!loaded) {
        fuzz::check(humans.get_count() == 0, "a refused file leaves no notes");
        return 0;
    }
    const int32_t persons = database.get_table(table_ids::persons)->get_count();
    size_t least = 4 + 2;
    for (int32_t h = 0; h < humans.get_count(); ++h) {
        const HUMAN_NOTES &human = *humans.get(h);
        fuzz::check(human.human && human.human->get_index() < persons, "a manager of the world");
        least += 7;
        for (int32_t p = 0; p < human.get_count(); ++p) {
            fuzz::check(human.get(p)->person != nullptr, "a person of the world");
            least += 7 + size_t(human.get(p)->get_count()) * 29;
        }
    }
    fuzz::check(least <= size, "no more than the file holds");

    // Each saving and loading turns every list round, so the third saving is the first.
    fuzz::check(manager.save(folder), "a loaded file saves");
    const std::string first = read_saved(folder);
    for (int32_t round = 0; round < 2; ++round) {
        NOTES_MANAGER again;
        fuzz::check(again.load(folder), "a saved file loads");
        fuzz::check(again.save(folder), "it saves again");
    }
    fuzz::check(read_saved(folder) == first, "the third saving is the first");
    return 0;
}
