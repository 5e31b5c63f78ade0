// The shortlist manager's file "shortlist_man" as a damaged or hostile saved game may
// hold it, read against the small world of three clubs with three players in the person
// table. The input is the file after its header.
//
// Beyond not crashing: a load that answers true holds no more shortlists than the world
// has clubs, no list longer than the largest, only pool records naming persons of the
// world, and what it then saves loads again and saves the same bytes. A file the load
// refuses leaves no shortlist, no pool and no mark.
#include "fuzz_saved_file.h"
#include "fuzz_support.h"
#include "fuzz_world.h"

#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/actual_persons.h"
#include "foundation/folder.h"
#include "managers/shortlists/shortlist_man.h"

#include <string>

namespace {

const char *const file_name = "shortlist_man";

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const std::string run = fuzz::prepare();
    static DATABASE database;
    static bool built = false;
    if (!built) {
        fuzz::build_small_world(database, true);
        for (int32_t i = 0; i < 3; ++i)
            database.get_table(table_ids::persons)->add_record(new ACTUAL_PLAYER);
        built = true;
    }
    const FOLDER folder(FOLDER::temporary_folder);
    fuzz::write_saved_file(folder, file_name, 0, data, size);

    SHORTLIST_MAN manager;
    const bool loaded = manager.load(folder);
    int32_t pooled = 0;
    for (int32_t pool = 0; pool < shortlist_pools::count; ++pool)
        pooled += manager.get_pool_size(pool);
    const DATABASE_TABLE *clubs = database.get_table(table_ids::clubs);
    int32_t marked = 0;
    for (int32_t i = 0; i < clubs->get_count(); ++i)
        marked += manager.needs_requirement_update(dynamic_cast<const CLUB *>(clubs->get_record(i))) ? 1 : 0;
    if (!loaded) {
        fuzz::check(manager.get_club_count() == 0 && pooled == 0 && marked == 0 && !manager.is_initialised(),
                    "a refused file leaves nothing");
        return 0;
    }
    const int32_t persons = database.get_table(table_ids::persons)->get_count();
    fuzz::check(manager.get_club_count() <= database.get_table(table_ids::clubs)->get_count(),
                "no more shortlists than clubs");
    for (int32_t i = 0; i < manager.get_club_count(); ++i) {
        const CLUB_SHORTLIST *list = manager.get_club_shortlist(i);
        fuzz::check(list && list->count <= shortlist_sizes::most_entries && list->entries.size() == list->count,
                    "a list holds the slots it counts");
    }
    for (int32_t pool = 0; pool < shortlist_pools::count; ++pool)
        for (int32_t i = 0; i < manager.get_pool_size(pool); ++i) {
            const int32_t person = manager.get_pool(pool)[i].person;
            fuzz::check(person >= 0 && person < persons, "a pool names a person of the world");
        }
    fuzz::check(static_cast<size_t>(5 + pooled * POSITION_POOL_RECORD::stream_size) <= size,
                "no more than the file holds");

    fuzz::check_saves_alike(manager, folder, file_name);
    return 0;
}
