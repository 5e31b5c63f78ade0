#include "game_screens/search_list_file.h"

#include "foundation/error_reporter.h"
#include "foundation/file_name.h"
#include "foundation/file_stream.h"
#include "foundation/folder.h"

namespace search_list_file {

bool write(const FOLDER &folder, const FILE_NAME &name, int32_t count, const std::vector<int32_t> &ids)
{
    FILE_STREAM file;
    if (!file.open_replacing(folder, name, FILE_TYPE(type), FILE_STREAM::write_binary, version, 0))
        return false;
    bool written = file.write_long(count);
    for (size_t i = 0; written && i < ids.size(); ++i)
        written = file.write_long(ids[i]);
    return written && file.close();
}

bool read(const FOLDER &folder, const FILE_NAME &name, std::vector<int32_t> &ids)
{
    ids.clear();
    FILE_STREAM file;
    // Version 0 takes a list file of any version.
    if (!file.open(folder, name, FILE_TYPE(type), FILE_STREAM::read_binary, 0, 0))
        return false;
    const int32_t length = file.get_length();
    int32_t count = 0;
    if (length < 4 || !file.read_long(count)) {
        file.close();
        return false;
    }
    // Each id takes four bytes: a count the rest of the file cannot hold is a damaged
    // file, and nothing is allocated for it.
    if (count > 0 && int64_t(count) * 4 > int64_t(length) - 4) {
        file.close();
        return false;
    }
    if (count > most_entries) {
        file.close();
        report_error(true, "PERSON_SEARCH_SCREEN::load_list() - The list names more persons than can be loaded.", 0);
        return false;
    }
    if (count > 0)
        ids.reserve(size_t(count));
    for (int32_t i = 0; i < count; ++i) {
        int32_t id = -1;
        if (!file.read_long(id)) {
            ids.clear();
            file.close();
            return false;
        }
        ids.push_back(id);
    }
    file.close();
    return true;
}

} // namespace search_list_file
