// The regeneration manager's file "regeneration_manager" as a damaged or hostile saved
// game may hold it. The input is the file after its header.
//
// Beyond not crashing: a load that answers true holds no more records and values than the
// file had room for, and what it then saves loads again and saves the same bytes.
#include "fuzz_support.h"

#include "foundation/file_name.h"
#include "foundation/file_stream.h"
#include "foundation/folder.h"
#include "managers/people/regeneration_manager.h"
#include "managers/people/regeneration_records.h"

#include <string>

namespace {

const char *const file_name = "regeneration_manager";

std::string read_saved(const FOLDER &folder)
{
    return fuzz::read_file(folder.build_path(FILE_NAME(file_name), FILE_TYPE(".dat")).get_text());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const std::string run = fuzz::prepare();
    const FOLDER folder(FOLDER::temporary_folder);
    {
        FILE_STREAM file;
        fuzz::check(
            file.open(folder, FILE_NAME(file_name), FILE_TYPE(".dat"), FILE_STREAM::write_binary, 1, 0),
            "the file opens");
        fuzz::check(size == 0 || file.write_bytes(data, static_cast<int32_t>(size)), "the file writes");
        fuzz::check(file.close(), "the file closes");
    }

    REGENERATION_MANAGER manager;
    if (!manager.load(folder))
        return 0;
    const size_t held =
        192 + 8 * 2 + 2 +
        size_t(manager.get_reconsiderations().get_count() +
               manager.get_second_reconsiderations().get_count()) *
            RETIREMENT_CONSIDERATION::stream_size +
        size_t(manager.get_retirements().get_count() + manager.get_second_retirements().get_count()) *
            RETIREMENT::stream_size +
        size_t(manager.get_regenerations().get_count()) * REGENERATION::stream_size +
        size_t(manager.get_first_values().get_count() + manager.get_second_values().get_count()) * 4 +
        size_t(manager.get_season_start_days().get_count()) * 2;
    fuzz::check(held <= size, "no more than the file holds");

    fuzz::check(manager.save(folder), "a loaded file saves");
    const std::string first = read_saved(folder);
    fuzz::check(manager.load(folder), "a saved file loads");
    fuzz::check(manager.save(folder), "it saves again");
    fuzz::check(read_saved(folder) == first, "the second saving is the first");
    return 0;
}
