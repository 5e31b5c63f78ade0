// Process 40, the hall of fame: the best human managers of every game ever played on this
// machine, at most 500 of them by score. The list lives outside any saved game, in
// "hall_of_fame" (".dat") in the data folder: read at start, kept whatever game is made
// or loaded, written at every game save and at the program's end.
#pragma once

#include "foundation/data_stream.h"
#include "foundation/del_array.h"
#include "foundation/qv_date.h"
#include "foundation/raw_string.h"
#include "kernel/process.h"

#include <cstdint>

class PERSON;

class HALL_OF_FAME_ENTRY : public DATA_STREAM_CLIENT
{
public:
    // The three texts, the date (day, year), the game identifier and the score. Each
    // answers false at the first field that fails.
    bool pack(DATA_STREAM &stream) const override;
    bool unpack(DATA_STREAM &stream) override;

    // Texts, not references: an entry outlives its person, club and nation, and the game
    // they belonged to.
    RAW_STRING name;
    RAW_STRING club;
    RAW_STRING nation;
    QV_SHORT_DATE date;
    int32_t game_identifier = 0;
    int32_t score = 0;
};

class HALL_OF_FAME_MANAGER : public PROCESS
{
public:
    static constexpr int32_t max_entries = 500;

    HALL_OF_FAME_MANAGER() : PROCESS(process_ids::hall_of_fame_manager) {}
    ~HALL_OF_FAME_MANAGER() override = default;

    // Start-up: the file, or the built-in list written out at once.
    void setup() override { load(); }
    // The program's end: the list is written once more and stays in memory.
    void clear() override { save(); }
    int32_t tick() override { return tick_results::go_on; }

    // Null while the process does not exist.
    static HALL_OF_FAME_MANAGER *get();

    // A file that cannot be opened (missing, or another type) gives the built-in list,
    // written at once. A count or entry that cannot be read answers false, keeping the
    // entries read before it. No limit applies here: a longer list shrinks at the next
    // addition.
    bool load();
    // The whole list. The file is written beside the old one and takes its place only
    // when complete, so a failed write keeps the old list. A file that cannot be made:
    // the warning "HALL_OF_FAME_MANAGER::save - Error saving file. File not saved." and
    // true; a write failing part-way: false.
    bool save() const;
    // Enters a human manager with the score; anyone else answers false and adds nothing.
    // The list is written at the next save.
    bool add_manager(PERSON *person, int32_t score);
    // Appends an entry dated now in the current game; a negative score places it below the
    // lowest. The caller sorts.
    void add_entry(const RAW_STRING &name, const RAW_STRING &club, const RAW_STRING &nation, int32_t score);
    void setup_default_entries();
    // Score order, highest first, then the 500 highest.
    void sort_and_limit();

    int32_t get_count() const { return entries.get_count(); }
    // Null outside the list.
    const HALL_OF_FAME_ENTRY *get_entry(int32_t index) const;

private:
    void sort_and_limit_to(int32_t limit);

    DEL_STEP_ARRAY<HALL_OF_FAME_ENTRY *, int32_t, 10> entries;
};
