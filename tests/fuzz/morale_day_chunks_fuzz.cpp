// The morale windows' chunks for the day, as a saved game's own data holds them: whatever
// the bytes, from a damaged or hostile saved game.
//
// Beyond not crashing: chunks that read are no negative sizes and a day of -1 or more;
// written again they read back the same, and a read that fails leaves the chunks it was
// read into unchanged.
#include "fuzz_support.h"

#include "foundation/file_name.h"
#include "foundation/file_stream.h"
#include "foundation/folder.h"
#include "managers/morale/morale_manager.h"

#include <string>

namespace {

bool same(const MORALE_DAY_CHUNKS &a, const MORALE_DAY_CHUNKS &b)
{
    return a.day == b.day && a.person_chunk == b.person_chunk && a.club_chunk == b.club_chunk;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const std::string run = fuzz::prepare();
    const FOLDER folder(FOLDER::temporary_folder);
    fuzz::check(fuzz::write_file(std::string(folder.get_path()) + "/morale_chunks.dat", data, size),
                "the chunks' file is written");

    MORALE_DAY_CHUNKS before;
    before.day = 5;
    before.person_chunk = 7;
    before.club_chunk = 9;
    MORALE_DAY_CHUNKS chunks = before;
    FILE_STREAM file;
    if (!file.open(folder, FILE_NAME("morale_chunks"), FILE_TYPE(".dat"), FILE_STREAM::read_binary, 0, 0))
        return 0;
    const bool read = chunks.read(file);
    file.close();
    if (!read) {
        fuzz::check(same(chunks, before), "a failed read changes nothing");
        return 0;
    }
    fuzz::check(chunks.day >= -1 && chunks.person_chunk >= 0 && chunks.club_chunk >= 0,
                "the chunks read are sizes of a measured day or of none");

    FILE_STREAM out;
    fuzz::check(out.open(folder, FILE_NAME("again"), FILE_TYPE(".dat"), FILE_STREAM::write_binary, 5, 0),
                "the copy is opened");
    fuzz::check(chunks.write(out), "chunks that were read are written");
    out.close();
    MORALE_DAY_CHUNKS again;
    FILE_STREAM back;
    fuzz::check(back.open(folder, FILE_NAME("again"), FILE_TYPE(".dat"), FILE_STREAM::read_binary, 0, 0),
                "the copy opens");
    fuzz::check(again.read(back), "the copy reads");
    back.close();
    fuzz::check(same(chunks, again), "the copy reads back the same");
    return 0;
}
