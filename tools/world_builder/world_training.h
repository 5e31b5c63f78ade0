// The training activities and schedules a world's clubs follow: the authored files of
// assets/training, built into the world builder, written into the "training" folder of
// the world's database folder. A new game of the world reads them from there, so every
// program that plays the world trains its clubs by the same weeks; among them "General"
// (id 1), "Goalkeeper" (id 2), and the two a club's manager picks by his discipline and
// coaching, "Hard work" ('aihw') and "Technical" ('aitc').
#pragma once

#include <cstdint>

class FOLDER;

// One authored file: its name without the type, its type (".tat" or ".tsc"), its bytes.
struct AUTHORED_TRAINING_FILE
{
    const char *name;
    const char *type;
    const unsigned char *bytes;
    int32_t size;
};
// Generated at build time from assets/training, sorted by file name.
extern const AUTHORED_TRAINING_FILE authored_training_files[];
extern const int32_t authored_training_file_count;

// Writes every authored file into the "training" folder of the database folder, made when
// missing; false when the folder cannot be made or a file cannot be written whole.
bool write_training_files(const FOLDER &database_folder);
