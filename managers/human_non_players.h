// Process 10, the registry of the human managers in the game, in the order they joined.
#pragma once

#include "foundation/array.h"
#include "kernel/process.h"

#include <cstdint>

class FOLDER;
class HUMAN_NON_PLAYER;
class TEAM_BASE;

class HUMAN_NON_PLAYERS : public PROCESS
{
public:
    HUMAN_NON_PLAYERS();
    ~HUMAN_NON_PLAYERS() override;

    // Empties the registry when a game is closed.
    void clear() override;
    int32_t tick() override { return tick_results::go_on; }

    // Reuses the first human of the person table who is absent and no longer in play,
    // his state, names, dates and open edit sessions cleared; else a new record, which
    // the database adds to its person table at the next index. Null only when no record
    // can be had.
    HUMAN_NON_PLAYER *create_human();
    // He leaves the game; the registry forgets him, and his record stays in the person
    // table, so pointers to him stay good.
    void remove_human(HUMAN_NON_PLAYER *human);

    // The human now manages the team. The appointment itself puts him in charge; the
    // registry keeps nothing more of a job, and the team's club or nation has him hired
    // in its history.
    void record_new_job(HUMAN_NON_PLAYER *human, TEAM_BASE *team);

    // Present and not on holiday.
    int16_t count_active() const;
    // Of those, the ones whose ready flag is set.
    int16_t count_ready() const;

    // "humans": a 16-bit count, then each human as a person reference by index. Reading
    // enters the humans whose registered byte is set, and makes those who are away or
    // absent ready so that the game does not wait for them. False, the registry as it
    // was, when the file cannot be read whole or names someone who is no human.
    bool save(const FOLDER &folder) const;
    bool load(const FOLDER &folder);

    int16_t get_count() const { return static_cast<int16_t>(humans.get_count()); }
    // Null, with the out-of-bounds warning, outside the registry.
    HUMAN_NON_PLAYER *get_human(int32_t index) const { return humans.get(index); }

private:
    bool is_registered(const HUMAN_NON_PLAYER *human) const;

    // The person table owns the records; the registry only points at them.
    ARRAY<HUMAN_NON_PLAYER *, int16_t> humans;
};

// The registry, or null while it does not exist.
HUMAN_NON_PLAYERS *get_human_registry();
