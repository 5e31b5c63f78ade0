/*
 * Copies the configuration text linked into the program to "match events/events.cfg" under the
 * database folder; a failure at any step, from making the folder to closing the file, ends in
 * false.
 */
#include "tools/world_builder/world_match_events.h"

#include "foundation/file_name.h"
#include "foundation/file_stream.h"
#include "foundation/folder.h"

// Generated at build time from assets/match_events/events.cfg.
extern const unsigned char match_events_cfg[];
extern const int32_t match_events_cfg_size;

const char *get_match_events_text(int32_t &length)
{
    length = match_events_cfg_size;
    return reinterpret_cast<const char *>(match_events_cfg);
}

bool write_match_events(const FOLDER &database_folder)
{
    FOLDER folder(database_folder);
    if (!folder.create_subfolder("match events", true))
        return false;
    FILE_STREAM file;
    if (!file.open_replacing_without_header(folder, FILE_NAME("events"), FILE_TYPE(".cfg"), 1,
                                            FILE_STREAM::write_binary))
        return false;
    int32_t length = 0;
    const char *text = get_match_events_text(length);
    int32_t written = 0;
    // A write that reports success but stores fewer bytes than asked still counts as a failure.
    const bool whole = file.write(text, length, written) && written == length;
    return whole && file.close();
}
