// The edit-session manager's file "edit_session_man" as a damaged or hostile saved game
// may hold it, read for the two human managers of the small world. The input is the
// file's 16-bit version, then the file after its header.
//
// Beyond not crashing: every session read sits with its owner or, ownerless, in the own
// queue. What loads saves, and that loads again and saves the same bytes.
#include "edit_session_file_world.h"
#include "fuzz_support.h"

#include "database/persons/human_non_player.h"
#include "foundation/file_name.h"
#include "foundation/file_stream.h"
#include "foundation/folder.h"

#include <string>

namespace {

std::string read_saved(const FOLDER &folder)
{
    return fuzz::read_file(folder.build_path(FILE_NAME("edit_session_man"), FILE_TYPE(".dat")).get_text());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const std::string run = fuzz::prepare();
    static DATABASE database;
    static HUMAN_NON_PLAYERS registry;
    static EDIT_SESSION_MANAGER manager;
    static const bool built = [] {
        fuzz::build_edit_session_world(database, registry);
        return true;
    }();
    (void)built;
    if (size < 2)
        return 0;
    const int16_t version = static_cast<int16_t>(data[0] | data[1] << 8);
    const FOLDER folder(FOLDER::temporary_folder);
    {
        FILE_STREAM file;
        fuzz::check(file.open(folder, FILE_NAME("edit_session_man"), FILE_TYPE(".dat"), FILE_STREAM::write_binary,
                              version, 0),
                    "the file opens");
        fuzz::check(size == 2 || file.write_bytes(data + 2, static_cast<int32_t>(size - 2)), "the file writes");
        fuzz::check(file.close(), "the file closes");
    }

    fuzz::empty_queues(registry, manager);
    const bool loaded = manager.load(folder);
    for (int32_t h = 0; h < registry.get_count(); ++h) {
        HUMAN_NON_PLAYER *human = registry.get_human(h);
        for (int32_t i = 0; i < human->committed_sessions.get_count(); ++i)
            fuzz::check(human->committed_sessions.get(i)->owner == human, "a queued session is its owner's");
    }
    for (int32_t i = 0; i < manager.get_own_queue_count(); ++i)
        fuzz::check(manager.get_own_queue_session(i)->owner == nullptr, "the own queue's sessions have no owner");
    if (!loaded)
        return 0;

    fuzz::check(manager.save(folder), "a loaded file saves");
    const std::string first = read_saved(folder);
    fuzz::empty_queues(registry, manager);
    fuzz::check(manager.load(folder), "a saved file loads");
    fuzz::check(manager.save(folder), "it saves again");
    fuzz::check(read_saved(folder) == first, "the second saving is the first");
    return 0;
}
