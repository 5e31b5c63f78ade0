// One human manager's knowledge of the people of the game. Every person he knows at all
// has a record with a level from 1 to 3 (3 fully known); a person without one is a
// stranger to him (level 0). The level starts from his ties when the record set is made,
// never falls below what his ties give from day to day, fades one level every 540 days
// without them, and rises with scouting and with what the screens ask about.
#pragma once

#include "foundation/del_array.h"
#include "foundation/qv_date.h"

#include <cstdint>

class DATA_STREAM;
class PERSON;

struct FOG_DATA
{
    // Level, day of year and year, person index.
    static constexpr int32_t stream_size = 9;

    // 1-3 while the record exists; 0 only until the next daily pass removes it.
    int8_t level = 0;
    // The day the record was made, last faded or last scouted.
    QV_SHORT_DATE date;
    int32_t person_index = -1;
};

class MANAGER_FOG : public DEL_STEP_ARRAY<FOG_DATA *, int32_t, 500>
{
public:
    static constexpr int8_t fully_known = 3;
    // The least a record set takes in a stream: an index-only person reference and the count.
    static constexpr int32_t least_stream_size = 5 + 4;

    // For reading.
    MANAGER_FOG() = default;
    // Surveys the whole person table for the manager's first knowledge of each person,
    // showing its progress on the clients.
    explicit MANAGER_FOG(PERSON *manager);

    // The manager as a person reference, the count, then each record.
    bool write(DATA_STREAM &stream) const;
    // Appends what it reads. False at the first field that cannot be read, the record
    // being read dropped, or for a count above most or a level outside 0-3.
    bool read(DATA_STREAM &stream, int32_t most);

    // The level a manager starts with, and the floor his ties keep every day (0-3).
    static int8_t initial_knowledge_level(const PERSON *manager, const PERSON *person);
    static int8_t minimum_knowledge_level(const PERSON *manager, const PERSON *person);

    // A record at the starting level, dated today, when that level is above 0.
    FOG_DATA *add_person(const PERSON *person);
    // The daily pass: fading, the floor, and the records that reached 0 go.
    void update_daily();
    // The level for a screen's question; his club's people and the recent members of his
    // national team are raised to what he must know of them first.
    int8_t get_knowledge_level(const PERSON *person);
    // The stored level only (0 for no person or no record).
    int8_t get_stored_level(const PERSON *person) const;
    // Capped at 3; 0 or below removes the record. A null date keeps an existing record's
    // date; a new record is dated today.
    FOG_DATA *set_knowledge_level(const PERSON *person, int32_t level, const QV_SHORT_DATE *date);
    // The person's record and its place (-1 with none).
    FOG_DATA *find_fog_data(const PERSON *person, int32_t &position) const;
    // What a scout's report tells him; with no club manager the person becomes fully known.
    void scout_person(const PERSON *person, const PERSON *club_manager);
    // The person leaves the game.
    void process_retirement(const PERSON *person);

    PERSON *get_manager() const { return manager; }

private:
    PERSON *manager = nullptr;
};
