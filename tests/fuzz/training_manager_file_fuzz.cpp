// The training manager's file "training_man" as a damaged or hostile saved game may hold
// it. The input is the file after its header.
//
// Beyond not crashing: a load that answers true saves a file that loads again and saves
// the same bytes. The database holds a human manager and a coach, whom the humans'
// training entries name.
#include "fuzz_support.h"

#include "database/database.h"
#include "foundation/file_name.h"
#include "foundation/file_stream.h"
#include "foundation/folder.h"
#include "managers/training/training_manager.h"
#include "training_fuzz_world.h"

#include <string>

namespace {

const char *const file_name = "training_man";

std::string read_saved(const FOLDER &folder)
{
    return fuzz::read_file(folder.build_path(FILE_NAME(file_name), FILE_TYPE(".dat")).get_text());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const std::string run = fuzz::prepare();
    static DATABASE database;
    static const bool built = (fuzz::build_training_world(database), true);
    fuzz::check(built, "the world is built");
    const FOLDER folder(FOLDER::temporary_folder);
    {
        FILE_STREAM file;
        fuzz::check(file.open(folder, FILE_NAME(file_name), FILE_TYPE(".dat"), FILE_STREAM::write_binary, 1, 0),
                    "the file opens");
        fuzz::check(size == 0 || file.write_bytes(data, static_cast<int32_t>(size)), "the file writes");
        fuzz::check(file.close(), "the file closes");
    }

    TRAINING_MANAGER manager;
    // No training folder: only the saved lists count.
    manager.set_training_folder(FOLDER());
    if (!manager.load(folder))
        return 0;
    fuzz::check(manager.save(folder), "a loaded manager saves");
    const std::string first = read_saved(folder);
    TRAINING_MANAGER again;
    again.set_training_folder(FOLDER());
    fuzz::check(again.load(folder), "what was saved loads");
    fuzz::check(again.save(folder), "the reloaded manager saves");
    fuzz::check(read_saved(folder) == first, "the second save writes the same bytes");
    return 0;
}
