// A saved game's summary file "save_game_summary" as a list of saved games reads it:
// whatever the file holds, from a damaged or hostile saved game.
//
// Beyond not crashing: a summary that reads is written again and reads back the same.
#include "fuzz_support.h"

#include "foundation/file_name.h"
#include "foundation/file_stream.h"
#include "foundation/folder.h"
#include "game/save_game_summary.h"

#include <filesystem>
#include <string>

namespace {

bool same(const SAVE_GAME_SUMMARY &a, const SAVE_GAME_SUMMARY &b)
{
    if (!a.leagues.equals(b.leagues) || !a.version.equals(b.version) || a.date.get_value() != b.date.get_value() ||
        a.total_seconds != b.total_seconds || a.manager_count != b.manager_count)
        return false;
    for (int32_t i = 0; i < SAVE_GAME_SUMMARY::listed_managers; ++i)
        if (!a.manager_names[i].equals(b.manager_names[i]) || !a.manager_jobs[i].equals(b.manager_jobs[i]))
            return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const std::string run = fuzz::prepare();
    const FOLDER folder(FOLDER::temporary_folder);
    fuzz::check(fuzz::write_file(std::string(folder.get_path()) + "/save_game_summary.dat", data, size),
                "the summary file is written");

    SAVE_GAME_SUMMARY summary;
    FILE_STREAM file;
    if (!file.open(folder, FILE_NAME("save_game_summary"), FILE_TYPE(".dat"), FILE_STREAM::read_binary, 0, 0))
        return 0;
    const bool read = summary.read(file);
    file.close();
    if (!read)
        return 0;

    FILE_STREAM out;
    fuzz::check(out.open(folder, FILE_NAME("again"), FILE_TYPE(".dat"), FILE_STREAM::write_binary, 1, 0),
                "the copy is opened");
    fuzz::check(summary.write(out), "a summary that was read is written");
    out.close();
    SAVE_GAME_SUMMARY again;
    FILE_STREAM back;
    fuzz::check(back.open(folder, FILE_NAME("again"), FILE_TYPE(".dat"), FILE_STREAM::read_binary, 0, 0),
                "the copy opens");
    fuzz::check(again.read(back), "the copy reads");
    back.close();
    fuzz::check(same(summary, again), "the copy reads back the same");
    return 0;
}
