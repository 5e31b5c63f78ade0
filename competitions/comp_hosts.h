// The hosts of the tournaments that have them, chosen some years ahead on a fixed day of
// the year, and the nations that may host them.
#pragma once

#include "competitions/host_comp_choice.h"
#include "foundation/data_stream.h"
#include "foundation/del_array.h"

#include <cstdint>

class FOLDER;
class ACTUAL_COMP;
class COMP;

// One edition's hosts; year 0 stands for every edition.
class HOST_COMP_INFO_YEAR : public DATA_STREAM_CLIENT
{
public:
    HOST_COMP_INFO_YEAR() = default;
    HOST_COMP_INFO_YEAR(uint16_t year, const HOST_COMP_CHOICE &choice) : year(year), choice(choice) {}

    // The year (16 bits), then the choice.
    bool pack(DATA_STREAM &stream) const override;
    bool unpack(DATA_STREAM &stream) override;

    uint16_t year = 0;
    HOST_COMP_CHOICE choice;
};

// A tournament that has hosts, with the editions whose hosts are known.
class HOST_COMP_INFO : public DATA_STREAM_CLIENT
{
public:
    HOST_COMP_INFO() = default;
    // The competition by unique id (none when missing); the announcement day is the day of
    // the year of that day and month (0 = January) in the leap year 2000.
    HOST_COMP_INFO(int32_t comp_id, int16_t first_year, uint8_t cycle, uint8_t level, int32_t day_of_month,
                   int32_t month, uint8_t show);

    // A copy of the choice, shown as this tournament's hosts are.
    void add_year(uint16_t year, const HOST_COMP_CHOICE &choice);
    // An edition is held in year y when (y - first year) is a whole number of cycles.
    bool is_edition(int32_t year) const;

    // The competition as a 16-bit table index (-1 none), first year, cycle, level,
    // announcement day, show flag, the year count (8 bits) and the years. A cycle read as 0
    // counts as 1.
    bool pack(DATA_STREAM &stream) const override;
    bool unpack(DATA_STREAM &stream) override;

    DEL_ARRAY<HOST_COMP_INFO_YEAR *, uint8_t> years;
    COMP *comp = nullptr;
    int16_t first_year = 0;
    uint8_t cycle = 1;
    // 0: only candidates of kind 0 may host; 1: every candidate may.
    uint8_t level = 0;
    // Day of the year, 0 = 1 January, counted in a leap year.
    int16_t announcement_day = 0;
    uint8_t show = 1;
};

// A nation, or a pair of nations hosting together, that may be chosen.
class POSSIBLE_HOST : public DATA_STREAM_CLIENT
{
public:
    // Index 0 of the last-hosted years is for the national-team tournaments.
    static constexpr int32_t national_tournaments = 0;
    static constexpr int32_t other_tournaments = 1;

    POSSIBLE_HOST() = default;

    // Kind (8 bits), the choice, then both last-hosted years (16 bits each).
    bool pack(DATA_STREAM &stream) const override;
    bool unpack(DATA_STREAM &stream) override;

    // 0 may host tournaments of level 0 and 1; 1 those of level 1 only.
    uint8_t kind = 0;
    HOST_COMP_CHOICE choice;
    uint16_t last_hosted[2] = {0, 0};
};

class COMP_HOSTS
{
public:
    COMP_HOSTS() = default;
    COMP_HOSTS(const COMP_HOSTS &) = delete;
    COMP_HOSTS &operator=(const COMP_HOSTS &) = delete;

    // The built-in tournaments and candidates; the cursor at the first announcement after today.
    void setup_new_game();
    // At noon: decides the hosts of every active tournament announced today.
    void process_day();
    // 1 with one host, 2 with a co-host; 0, the choice untouched, while no host is known
    // for the competition's current season.
    uint8_t get_host(const ACTUAL_COMP *comp, HOST_COMP_CHOICE &choice) const;

    // Gives every edition from this year to six years on that has no hosts its hosts, then
    // drops the past editions.
    void decide_hosts(HOST_COMP_INFO &entry);
    // The longest-waiting eligible candidate, with a random spread below one year's weight;
    // false, with a warning and the choice untouched, without any candidate.
    bool pick_host(const HOST_COMP_INFO &entry, uint16_t year, HOST_COMP_CHOICE &choice);
    void add_candidate(uint8_t kind, const HOST_COMP_CHOICE &choice, uint16_t last_national, uint16_t last_other);
    // Takes the entry; the list's announcement order is the caller's to keep.
    void add_entry(HOST_COMP_INFO *entry) { entries.add(entry); }

    // False, with a warning, when the file cannot be made, opened, read in full or written.
    // A load replaces the lists and the cursor; a failed one keeps them as they were.
    bool load(const FOLDER &folder);
    bool save(const FOLDER &folder) const;

    const DEL_STEP_ARRAY<HOST_COMP_INFO *, int16_t, 5> &get_entries() const { return entries; }
    const DEL_STEP_ARRAY<POSSIBLE_HOST *, int16_t, 20> &get_candidates() const { return candidates; }
    int16_t get_cursor() const { return cursor; }

private:
    void sort_entries();

    DEL_STEP_ARRAY<HOST_COMP_INFO *, int16_t, 5> entries;
    DEL_STEP_ARRAY<POSSIBLE_HOST *, int16_t, 20> candidates;
    // The next entry whose announcement day is to come.
    int16_t cursor = 0;
};
