// The scouting process's file "scout_man" as a damaged or hostile saved game may hold it,
// read for the two human managers of the small world. The input is the file after its
// header.
//
// Beyond not crashing: every search read sits with the human whose block held it. What
// loads saves, and that loads again and saves the same bytes.
#include "fuzz_support.h"
#include "scout_file_world.h"

#include "database/persons/human_non_player.h"
#include "foundation/file_name.h"
#include "foundation/file_stream.h"
#include "foundation/folder.h"
#include "managers/people/scout_manager.h"

#include <string>

namespace {

std::string read_saved(const FOLDER &folder)
{
    return fuzz::read_file(folder.build_path(FILE_NAME("scout_man"), FILE_TYPE(".dat")).get_text());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const std::string run = fuzz::prepare();
    static DATABASE database;
    static HUMAN_NON_PLAYERS registry;
    static SCOUT_MANAGER manager;
    static const bool built = [] {
        fuzz::build_scout_file_world(database, registry);
        return true;
    }();
    (void)built;
    const FOLDER folder(FOLDER::temporary_folder);
    {
        FILE_STREAM file;
        fuzz::check(
            file.open(folder, FILE_NAME("scout_man"), FILE_TYPE(".dat"), FILE_STREAM::write_binary, 1, 0),
            "the file opens");
        fuzz::check(size == 0 || file.write_bytes(data, static_cast<int32_t>(size)), "the file writes");
        fuzz::check(file.close(), "the file closes");
    }

    const bool loaded = manager.load(folder);
    for (int32_t h = 0; h < registry.get_count(); ++h) {
        const HUMAN_NON_PLAYER *human = registry.get_human(h);
        for (int32_t i = 0; i < human->scout_searches.get_count(); ++i)
            fuzz::check(human->scout_searches.get(i)->owner == human, "a search read is its human's");
    }
    if (!loaded)
        return 0;
    fuzz::check(manager.save(folder), "a loaded file saves");
    const std::string first = read_saved(folder);
    fuzz::check(manager.load(folder), "a saved file loads");
    fuzz::check(manager.save(folder), "it saves again");
    fuzz::check(read_saved(folder) == first, "the second saving is the first");
    return 0;
}
