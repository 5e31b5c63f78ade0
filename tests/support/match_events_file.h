// Every match reads the commentary's configuration from the database folder when it is
// made: a hand-made world gives its database folder the authored file, as a generated
// world carries it.
#pragma once

#include "foundation/folder.h"
#include "tools/world_builder/world_match_events.h"

// Writes "match events/events.cfg" into the database folder found from the program's
// folder; false when it cannot.
inline bool place_match_events()
{
    return write_match_events(FOLDER(FOLDER::database_folder));
}
