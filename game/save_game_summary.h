// What a saved game holds, written beside it so that a list of saved games can show
// each one without loading it: the leagues modelled, the program's version, the human
// managers with their jobs, the game date and the real time played.
#pragma once

#include "foundation/qv_date.h"
#include "foundation/raw_string.h"

#include <cstdint>

class DATA_STREAM;

class SAVE_GAME_SUMMARY
{
public:
    // Only the first this many human managers are listed; the count says how many there are.
    static constexpr int32_t listed_managers = 16;

    SAVE_GAME_SUMMARY() = default;
    virtual ~SAVE_GAME_SUMMARY() = default;

    // Every text empty, no date, total and count 0.
    void clear();
    // The leagues, the version, the sixteen (name, job) pairs, the date, the total
    // seconds and the manager count.
    bool write(DATA_STREAM &stream) const;
    bool read(DATA_STREAM &stream);

    RAW_STRING leagues;
    RAW_STRING version;
    RAW_STRING manager_names[listed_managers];
    RAW_STRING manager_jobs[listed_managers];
    QV_SHORT_DATE date;
    int32_t total_seconds = 0;
    int32_t manager_count = 0;
};

// The text by which a saved game names the build that wrote it.
const char *program_version_text();
