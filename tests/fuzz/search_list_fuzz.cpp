// A saved search list file as a user may hand the person search screen one: the input is
// the whole file, its header included, read as the screen reads it.
//
// Beyond not crashing: a file that reads names no more ids than it has room for nor more
// than the most a list may hold, and one that does not read names none; the ids read are
// written again as a list file, which reads back to the same ids.
#include "fuzz_support.h"

#include "foundation/file_name.h"
#include "foundation/file_stream.h"
#include "foundation/folder.h"
#include "foundation/raw_string.h"
#include "game_screens/search_list_file.h"

#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const std::string run = fuzz::prepare();
    const FOLDER folder(FOLDER::temporary_folder);
    const FILE_NAME name("fuzzed list");
    const std::string path = folder.build_path(name, FILE_TYPE(search_list_file::type)).get_text();
    fuzz::check(fuzz::write_file(path, data, size), "the file writes");

    std::vector<int32_t> ids;
    const bool read = search_list_file::read(folder, name, ids);
    if (!read) {
        fuzz::check(ids.empty(), "a file that does not read names nobody");
        return 0;
    }
    fuzz::check(size >= size_t(FILE_STREAM::header_size) + 4 &&
                    ids.size() <= (size - size_t(FILE_STREAM::header_size) - 4) / 4,
                "no more ids than the file holds");
    fuzz::check(ids.size() <= size_t(search_list_file::most_entries), "no more ids than a list may hold");

    fuzz::check(search_list_file::write(folder, name, int32_t(ids.size()), ids), "the ids write");
    std::vector<int32_t> again;
    fuzz::check(search_list_file::read(folder, name, again), "the written list reads");
    fuzz::check(again == ids, "the same ids in the same order");
    return 0;
}
