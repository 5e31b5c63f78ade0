// Where the press's walk stood, as a saved game's own data holds it: whatever the bytes,
// from a damaged or hostile saved game.
//
// Beyond not crashing: a state that reads is a pair of index ranges; written again it
// reads back the same, and a read that fails leaves the state it was read into unchanged.
#include "fuzz_support.h"

#include "foundation/file_name.h"
#include "foundation/file_stream.h"
#include "foundation/folder.h"
#include "managers/media_manager.h"

#include <string>

namespace {

bool same(const MEDIA_WALK_STATE &a, const MEDIA_WALK_STATE &b)
{
    return a.person_slice_start == b.person_slice_start && a.person_slice_end == b.person_slice_end &&
           a.club_slice_start == b.club_slice_start && a.club_slice_end == b.club_slice_end &&
           a.club_slice_size == b.club_slice_size &&
           a.agent_approach_date.get_value() == b.agent_approach_date.get_value() &&
           a.run_story_date.get_value() == b.run_story_date.get_value();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const std::string run = fuzz::prepare();
    const FOLDER folder(FOLDER::temporary_folder);
    fuzz::check(fuzz::write_file(std::string(folder.get_path()) + "/media_walk.dat", data, size),
                "the state file is written");

    MEDIA_WALK_STATE before;
    before.person_slice_start = 7;
    before.person_slice_end = 9;
    MEDIA_WALK_STATE state = before;
    FILE_STREAM file;
    if (!file.open(folder, FILE_NAME("media_walk"), FILE_TYPE(".dat"), FILE_STREAM::read_binary, 0, 0))
        return 0;
    const bool read = state.read(file);
    file.close();
    if (!read) {
        fuzz::check(same(state, before), "a failed read changes nothing");
        return 0;
    }
    fuzz::check(state.person_slice_start >= 0 && state.person_slice_end >= state.person_slice_start &&
                    state.club_slice_start >= 0 && state.club_slice_end >= state.club_slice_start &&
                    state.club_slice_size >= 0,
                "the slices read are ranges of indices");

    FILE_STREAM out;
    fuzz::check(out.open(folder, FILE_NAME("again"), FILE_TYPE(".dat"), FILE_STREAM::write_binary, 4, 0),
                "the copy is opened");
    fuzz::check(state.write(out), "a state that was read is written");
    out.close();
    MEDIA_WALK_STATE again;
    FILE_STREAM back;
    fuzz::check(back.open(folder, FILE_NAME("again"), FILE_TYPE(".dat"), FILE_STREAM::read_binary, 0, 0),
                "the copy opens");
    fuzz::check(again.read(back), "the copy reads");
    back.close();
    fuzz::check(same(state, again), "the copy reads back the same");
    return 0;
}
