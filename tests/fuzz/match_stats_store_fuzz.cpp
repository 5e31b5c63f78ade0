// The match statistics store's files from a damaged or hostile saved game. The first
// byte chooses: 0 the index file "match_stats_cfg", otherwise the match file "match_0"
// (the bytes after each file's header; the match file's version is 105), read against
// the world of a match's side.
//
// Beyond not crashing: a refused index file leaves the store as it was; one that loads
// saves and loads back to the same bytes, and every number it names answers without
// reaching outside the store. A match file gives a match only for the sides asked for.
#include "fuzz_support.h"
#include "match_side_world.h"

#include "competitions/match_stats_manager.h"
#include "database/database.h"
#include "foundation/file_name.h"
#include "foundation/file_stream.h"
#include "foundation/folder.h"
#include "match/match.h"
#include "match/match_stats.h"

#include <memory>
#include <vector>

namespace {

void write_body(const char *name, const char *type, int16_t version, const uint8_t *data, size_t size)
{
    FILE_STREAM file;
    fuzz::check(file.open(FOLDER(FOLDER::temporary_folder), FILE_NAME(name), FILE_TYPE(type),
                          FILE_STREAM::write_binary, version, 0),
                "the file opens");
    fuzz::check(size == 0 || file.write_bytes(data, static_cast<int32_t>(size)), "the file writes");
    fuzz::check(file.close(), "the file closes");
}

std::vector<uint8_t> read_back()
{
    FILE_STREAM file;
    std::vector<uint8_t> bytes;
    if (!file.open(FOLDER(FOLDER::temporary_folder), FILE_NAME("match_stats_cfg"), FILE_TYPE(".bwt"),
                   FILE_STREAM::read_binary, 1, 0))
        return bytes;
    uint8_t byte = 0;
    while (file.read_char(byte))
        bytes.push_back(byte);
    return bytes;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const std::string run = fuzz::prepare();
    if (size < 1)
        return 0;
    DATABASE database;
    fuzz::build_match_side_world(database);
    MATCH_STATS_MANAGER store;
    store.set_capacity(5000);
    store.reset();
    const FOLDER folder(FOLDER::temporary_folder);
    if (data[0] != 0) {
        write_body("match_0", ".pkm", MATCH::file_version, data + 1, size - 1);
        MATCH_STATS stats;
        std::unique_ptr<MATCH> match(store.load_match(0, stats));
        fuzz::check(!match, "a match without sides to compare is never given");
        return 0;
    }
    write_body("match_stats_cfg", ".bwt", 1, data + 1, size - 1);
    if (!store.load(folder)) {
        fuzz::check(store.get_capacity() == 5000 && store.get_segment(0).size == 2000 &&
                        store.get_segment(3).start == 4500,
                    "a refused file leaves the store as it was");
        return 0;
    }
    MATCH_STATS read;
    for (int32_t s = 0; s < MATCH_STATS_MANAGER::segment_count; ++s) {
        const MATCH_STATS_MANAGER::SEGMENT &segment = store.get_segment(s);
        fuzz::check(segment.next >= 0 && segment.next < segment.size, "next lies inside its segment");
        store.get_match_stats(segment.start, read);
        store.get_match_stats(segment.start + segment.size - 1, read);
    }
    fuzz::check(store.save(folder), "what was read saves");
    const std::vector<uint8_t> written = read_back();
    MATCH_STATS_MANAGER again;
    fuzz::check(again.load(folder), "what was saved loads");
    fuzz::check(again.save(folder) && read_back() == written, "a load and a save keep the bytes");
    return 0;
}
