// The store of played matches' statistics. It keeps at most N match numbers in four
// ring segments, segment 0 for the matches that matter most to the human managers and
// segment 3 for those that matter least; a full segment's next match takes over the
// number, the record and the match file of its oldest one. The statistics live in the
// run's history file "match_stats", one chain per slot, and each stored match may keep
// a match file "match_<number>"; both travel with the saved game's temporary folder.
// Only the small index file "match_stats_cfg" is the manager's own save.
#pragma once

#include "foundation/array.h"

#include <cstdint>
#include <memory>
#include <vector>

class FILE_NAME;
class FOLDER;
class HISTORY_FILE_DESC;
class MATCH;
class MATCH_STATS;
class RESULT;

class MATCH_STATS_MANAGER
{
public:
    static constexpr int32_t segment_count = 4;
    static constexpr uint16_t least_capacity = 5000;
    static constexpr uint16_t most_capacity = 30000;

    // The numbers one segment holds: start .. start + size - 1; next is the slot the
    // segment's next match takes.
    struct SEGMENT
    {
        int32_t size = 0;
        int32_t start = 0;
        int32_t next = 0;
    };

    // 500 numbers per rule group in play and 3,500 more per group played in full
    // detail, kept between 5,000 and 30,000.
    static uint16_t compute_capacity(int32_t groups_in_play, int32_t groups_in_full_detail);
    // The name of the file the match day writes for a match before it is played:
    // "<home id><away id>-<home kind><away kind>". False without both sides.
    static bool get_snapshot_name(const MATCH_STATS &stats, FILE_NAME &name);

    // The capacity from the rule groups now in play.
    MATCH_STATS_MANAGER();
    ~MATCH_STATS_MANAGER();
    MATCH_STATS_MANAGER(const MATCH_STATS_MANAGER &) = delete;
    MATCH_STATS_MANAGER &operator=(const MATCH_STATS_MANAGER &) = delete;

    // A new game: no stored match, the segments from the capacity.
    void reset();
    void setup_new_game() { reset(); }

    // "match_stats_cfg" in the saved game's folder. A damaged file is refused whole with
    // a warning and the store stays as it was.
    bool load(const FOLDER &folder);
    bool save(const FOLDER &folder) const;

    // Files the statistics of a match just played under the next number of its segment
    // and keeps its match file: none for a quick-simulated match, the match given, or
    // else the match day's pre-match file. False when the statistics or the match file
    // could not be kept.
    bool store_match_stats(const MATCH &played, MATCH_STATS &stats, const MATCH *to_write);
    // False when the number's slot was never filled or its record cannot be read.
    bool get_match_stats(int32_t number, MATCH_STATS &stats);
    // The store's own copy of the number's statistics, read into its cache as
    // get_match_stats reads; valid until the next call on the store. None as
    // get_match_stats answers false.
    const MATCH_STATS *find_match_stats(int32_t number);
    // Rewrites the statistics stored under their own match number (figures raised after
    // the match); the cache follows. False when the number's slot was never filled or the
    // record could not be written.
    bool replace_match_stats(const MATCH_STATS &stats);
    // The match kept under the number, new and owned by the caller; none unless its file
    // is there, is of version 100 or later, reads whole and holds the statistics' sides.
    MATCH *load_match(int32_t number, const MATCH_STATS &stats) const;
    // 0 to 3, by how much the match matters to the human managers.
    uint8_t get_storage_segment(const MATCH_STATS &stats) const;

    uint16_t get_capacity() const { return capacity; }
    void set_capacity(uint16_t value) { capacity = value; }
    const SEGMENT &get_segment(int32_t s) const { return segments[s]; }

private:
    // The segment and slot of a number; false outside every filled slot.
    bool find_slot(int32_t number, int32_t &segment, int32_t &slot) const;
    void make_history_file();
    // Forgets the statistics last read back and every recent match.
    void drop_cache();
    // Keeps a stored match's statistics as its chain reads, the oldest making way.
    void keep_recent(int32_t number, int32_t chain, const MATCH_STATS &stats);
    // Forgets the recent matches of the number or of the chain, whose record is rewritten.
    void forget_recent(int32_t number, int32_t chain);
    bool keep_match_file(int32_t number, const MATCH &played, const MATCH_STATS &stats, const MATCH *to_write);

    uint16_t capacity = least_capacity;
    // Carried through the index file; nothing reads it.
    int32_t carried_value = 0;
    SEGMENT segments[segment_count];
    // The statistics last read back; its number says which match it holds.
    MATCH_STATS *cache = nullptr;
    // The matches stored lately, each as its chain's first record reads, with its number
    // and chain: the match day stores a batch of matches and then books each result, and
    // the result's readers would otherwise open the files for every one of them.
    struct RECENT_STATS
    {
        int32_t number = -1;
        int32_t chain = -1;
        std::unique_ptr<MATCH_STATS> stats;
    };
    static constexpr int32_t recent_count = 512;
    std::vector<RECENT_STATS> recent;
    // The entry the next stored match takes.
    int32_t recent_next = 0;
    HISTORY_FILE_DESC *history = nullptr;
    // The history file's chain slots, in the order they were made.
    STEP_ARRAY<int32_t, int32_t, 100> index;
    // Slot k of segment s is the chain at index position slot_maps[s][k].
    STEP_ARRAY<int32_t, int32_t, 100> slot_maps[segment_count];
    // By number, 1 where the store has already deleted the number's match file and
    // written none since, so that a quick-simulated match need not delete it again.
    // Forgotten by a reset and by any load, which may bring match files with it.
    STEP_ARRAY<uint8_t, int32_t, 100> without_match_file;
};

// The statistics stored for a settled result, read back from the competition manager's
// store; none when the result names no stored match or the store cannot give it.
std::unique_ptr<MATCH_STATS> read_result_match_stats(const RESULT &result);
