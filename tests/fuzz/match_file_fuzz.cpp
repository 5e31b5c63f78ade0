// A pre-match snapshot from "matches" of the program's folder, damaged or hostile: the
// first byte gives the file's header version (100 to 106), the rest is the match stream.
//
// Beyond not crashing: a snapshot that reads gives a match ready for kick-off preparation
// whose sides hold at most a full list, and what it writes reads again to the same bytes;
// one that does not read leaves a match that cannot be prepared.
#include "fuzz_support.h"
#include "match_side_world.h"

#include "foundation/file_name.h"
#include "foundation/file_stream.h"
#include "foundation/folder.h"
#include "match/match.h"
#include "match/match_team.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const std::string run = fuzz::prepare();
    if (size < 1)
        return 0;
    DATABASE database;
    fuzz::build_match_side_world(database);
    FOLDER folder(FOLDER::program_folder);
    fuzz::check(folder.create_subfolder("matches", true), "the folder is made");
    {
        FILE_STREAM file;
        fuzz::check(file.open(folder, FILE_NAME("fuzzed"), FILE_TYPE(".pkm"), FILE_STREAM::write_binary,
                              static_cast<int16_t>(100 + data[0] % 7), 0),
                    "the file opens");
        fuzz::check(size == 1 || file.write_bytes(data + 1, static_cast<int32_t>(size - 1)), "the file writes");
        fuzz::check(file.close(), "the file closes");
    }
    MATCH match;
    if (!match.read_snapshot(FILE_NAME("fuzzed"))) {
        fuzz::check(!match.is_usable(), "a snapshot that does not read leaves no match to play");
        return 0;
    }
    fuzz::check(match.list_size >= 11 && match.list_size <= MATCH_TEAM::player_slots, "the lists fit the sides");
    fuzz::BYTES_STREAM written;
    if (match.pack(written)) {
        MATCH again;
        fuzz::BYTES_STREAM reread(written.bytes.data(), written.bytes.size());
        fuzz::check(again.unpack(reread), "what a snapshot wrote reads");
        fuzz::BYTES_STREAM rewritten;
        fuzz::check(again.pack(rewritten) && rewritten.bytes == written.bytes, "and writes the same bytes");
    }
    match.prepare_kick_off(0, false);
    return 0;
}
