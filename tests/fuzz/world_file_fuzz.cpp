// The world file, host's and client's, and the saved game's database, each read with the
// language file of a small world beside it. The input's first byte chooses: 0 the host's
// world "server_db", 1 the client's "client_db", 2 (and 3) the saved game's "game_db";
// the rest is the file.
//
// Beyond not crashing: a file that is refused leaves every table, the language links and
// the current language empty; one that is taken leaves every table without gaps, each
// record at its own index, and can be written again.
#include "fuzz_support.h"
#include "people_world.h"

#include "../database/world_fixture.h"
#include "database/persons/person_language_table.h"
#include "foundation/folder.h"

#include <filesystem>

namespace {

const char *const file_names[] = {"server_db.dat", "client_db.dat", "game_db.dat"};

void check_taken(DATABASE &database)
{
    for (int32_t t = 0; t < DATABASE::table_count; ++t) {
        const DATABASE_TABLE *table = database.get_table_at(t);
        for (int32_t i = 0; i < table->get_count(); ++i) {
            const DATABASE_RECORD *record = table->get_record(i);
            fuzz::check(record != nullptr, "a taken table has no gaps");
            fuzz::check(record->get_index() == i, "a record keeps its own index");
        }
    }
}

void check_refused(DATABASE &database)
{
    for (int32_t t = 0; t < DATABASE::table_count; ++t)
        fuzz::check(database.get_table_at(t)->get_count() == 0, "a refused file leaves its tables empty");
    fuzz::check(database.get_person_language_links().get_count() == 0, "a refused file leaves no links");
    fuzz::check(!database.get_current_language(), "a refused file leaves no current language");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const std::string run = fuzz::prepare();
    static const std::filesystem::path folder = fuzz::people_world_folder(run);
    static const std::filesystem::path written = std::filesystem::path(run) / "written";
    static const bool language_file = [] {
        DATABASE world;
        world_fixture::fill_world(world, true);
        std::filesystem::create_directories(written);
        return world.save_language_file(FOLDER(FOLDER::database_folder));
    }();
    fuzz::check(language_file, "the language file is written");
    if (size < 1)
        return 0;
    const uint8_t kind = data[0] & 0x03;
    for (const char *name : file_names)
        std::filesystem::remove(folder / name);
    fuzz::check(fuzz::write_file((folder / file_names[kind < 2 ? kind : 2]).string(), data + 1, size - 1),
                "the file is written");

    DATABASE database;
    const FOLDER database_folder(FOLDER::database_folder);
    int32_t count = 0;
    const bool taken = kind < 2 ? database.load_world(database_folder, kind == 1, false, count, nullptr)
                                : database.load_game_database(database_folder, false, count, nullptr);
    if (!taken) {
        check_refused(database);
        return 0;
    }
    check_taken(database);
    FOLDER again(FOLDER::program_folder);
    while (again.go_to_parent()) {
    }
    for (const std::filesystem::path &component : written.relative_path())
        fuzz::check(again.enter_subfolder(component.c_str()), "the scratch folder is there");
    fuzz::check(kind < 2 ? database.save_world(again, kind == 1) : database.save_game_database(again),
                "a taken file can be written again");
    return 0;
}
