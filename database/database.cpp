#include "database/database.h"

#include "foundation/raw_string.h"
#include "platform/program_entry.h"

namespace {

// The world's tables and their readers arrive with the world records: until then no
// file can be read into them, and a load says so instead of pretending to succeed.
bool refuse_load(bool counting)
{
    if (counting)
        return true;
    show_message_box(RAW_STRING().translate("Error", 0),
                     RAW_STRING().translate("Could not load the database", 0));
    return false;
}

} // namespace

DATABASE::DATABASE() : PROCESS(process_ids::database) {}

void DATABASE::clear()
{
    game_held = 0;
}

bool DATABASE::set_language(const RAW_STRING &name)
{
    // The language table is one of the world's tables; an empty world has no language.
    (void)name;
    return false;
}

bool DATABASE::load_world(const FOLDER &folder, bool client, bool counting, int32_t &count,
                          PROGRESS_CALLBACK callback)
{
    (void)folder;
    (void)client;
    (void)count;
    (void)callback;
    return refuse_load(counting);
}

bool DATABASE::load_game_database(const FOLDER &folder, bool counting, int32_t &count,
                                  PROGRESS_CALLBACK callback)
{
    (void)folder;
    (void)count;
    (void)callback;
    return refuse_load(counting);
}

DATABASE *get_database()
{
    return dynamic_cast<DATABASE *>(PROCESS_TABLE::find_process(process_ids::database));
}
