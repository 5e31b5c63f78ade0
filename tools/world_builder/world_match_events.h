// The match events configuration every generated world carries: the commentary texts of
// the match events, authored in English, written as "match events/events.cfg" into the
// database folder.
#pragma once

#include <cstdint>

class FOLDER;

// The file's bytes, as authored.
const char *get_match_events_text(int32_t &length);
// Writes the file into the database folder, making its "match events" folder; false
// when it cannot be written whole.
bool write_match_events(const FOLDER &database_folder);
