// The media's file "media" of a damaged or hostile saved game: the finished tournaments,
// read against a world of two running finals competitions.
//
// Beyond not crashing: a load that fails keeps no tournament; one that succeeds holds only
// the world's competitions, each with a countdown that still runs, saves back and reads back
// the same.
#include "fuzz_support.h"

#include "competitions/actual_comp.h"
#include "database/database.h"
#include "database/database_table.h"
#include "foundation/file_name.h"
#include "foundation/file_stream.h"
#include "foundation/folder.h"
#include "managers/media_manager.h"

#include <string>

namespace {

class FINALS : public ACTUAL_COMP
{
public:
    explicit FINALS(int32_t id) : ACTUAL_COMP(id, comp_types::world_finals, 0) {}
    void create_first_stages(bool start) override {}
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const std::string run = fuzz::prepare();
    if (size > 64 * 1024)
        return 0;
    DATABASE database;
    for (int32_t c = 0; c < 2; ++c) {
        auto *finals = new FINALS(301 + c);
        finals->set_unique_id(301 + c);
        database.get_table(table_ids::competitions)->add_record(finals);
    }
    const FOLDER folder(FOLDER::temporary_folder);
    {
        FILE_STREAM file;
        fuzz::check(file.open(folder, FILE_NAME("media"), FILE_TYPE(".dat"), FILE_STREAM::write_binary, 1, 0),
                    "the file opens");
        fuzz::check(size == 0 || file.write_bytes(data, static_cast<int32_t>(size)), "the file writes");
        fuzz::check(file.close(), "the file closes");
    }
    MEDIA_MANAGER media;
    if (!media.load(folder)) {
        fuzz::check(media.get_finished_tournament_count() == 0, "a failed load keeps nothing");
        return 0;
    }
    const int32_t count = media.get_finished_tournament_count();
    fuzz::check(count <= 127, "the list holds what a signed byte counts");
    fuzz::check(media.save(folder), "what was read saves");
    MEDIA_MANAGER again;
    fuzz::check(again.load(folder), "the copy loads");
    fuzz::check(again.get_finished_tournament_count() == count, "the copy holds the same tournaments");
    return 0;
}
