// The fines process's file "fine.dat" as a damaged or hostile saved game may hold it, read
// against the small world. The input is the file after its header.
//
// Beyond not crashing: every count read is one the file could hold, and a load that
// answers true saves bytes that load again and save the same.
#include "fuzz_support.h"
#include "fuzz_world.h"

#include "database/database.h"
#include "foundation/file_name.h"
#include "foundation/file_stream.h"
#include "foundation/folder.h"
#include "managers/discipline/fine_manager.h"

#include <string>

namespace {

std::string read_saved(const FOLDER &folder)
{
    return fuzz::read_file(folder.build_path(FILE_NAME("fine"), FILE_TYPE(".dat")).get_text());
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
    const FOLDER folder(FOLDER::temporary_folder);
    {
        FILE_STREAM file;
        fuzz::check(file.open(folder, FILE_NAME("fine"), FILE_TYPE(".dat"), FILE_STREAM::write_binary, 1, 0),
                    "the file opens");
        fuzz::check(size == 0 || file.write_bytes(data, static_cast<int32_t>(size)), "the file writes");
        fuzz::check(file.close(), "the file closes");
    }

    FINE_MANAGER fines;
    const bool loaded = fines.load(folder);
    fuzz::check(fines.get_club_count() <= static_cast<int32_t>(size), "no more counters than the file holds");
    fuzz::check(fines.get_fines()->get_count() <= static_cast<int32_t>(size / FINE_DATA::stream_size),
                "no more fines than the file holds");
    if (!loaded)
        return 0;
    fuzz::check(fines.save(folder), "a loaded file saves");
    const std::string first = read_saved(folder);
    fuzz::check(fines.load(folder), "a saved file loads");
    fuzz::check(fines.save(folder), "it saves again");
    fuzz::check(read_saved(folder) == first, "the second saving is the first");
    return 0;
}
