// The award process's file "award_man" as a damaged or hostile saved game may hold it,
// read against the small world of the award records. The input is the file after its
// header.
//
// Beyond not crashing: what loads saves, and that loads again and saves the same bytes.
#include "award_file_world.h"
#include "fuzz_support.h"

#include "foundation/file_name.h"
#include "foundation/file_stream.h"
#include "foundation/folder.h"
#include "managers/awards/award_manager.h"

#include <string>

namespace {

std::string read_saved(const FOLDER &folder)
{
    return fuzz::read_file(folder.build_path(FILE_NAME("award_man"), FILE_TYPE(".dat")).get_text());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const std::string run = fuzz::prepare();
    static DATABASE database;
    static AWARD_MANAGER manager;
    static const bool built = [] {
        fuzz::build_award_file_world(database);
        return true;
    }();
    (void)built;
    const FOLDER folder(FOLDER::temporary_folder);
    {
        FILE_STREAM file;
        fuzz::check(file.open(folder, FILE_NAME("award_man"), FILE_TYPE(".dat"), FILE_STREAM::write_binary, 1, 0),
                    "the file opens");
        fuzz::check(size == 0 || file.write_bytes(data, static_cast<int32_t>(size)), "the file writes");
        fuzz::check(file.close(), "the file closes");
    }

    manager.clear_game();
    if (!manager.load(folder))
        return 0;
    fuzz::check(manager.save(folder), "a loaded file saves");
    const std::string first = read_saved(folder);
    manager.clear_game();
    fuzz::check(manager.load(folder), "a saved file loads");
    fuzz::check(manager.save(folder), "it saves again");
    fuzz::check(read_saved(folder) == first, "the second saving is the first");
    return 0;
}
