// Process 10, the registry of the human managers in the game, in the order they joined.
// The person table owns their records; the registry only lists them.
#pragma once

#include "foundation/array.h"
#include "kernel/process.h"

#include <cstdint>

class FIXTURE;
class FOLDER;
class HUMAN_NON_PLAYER;
class PERSON;
class TEAM_BASE;

class HUMAN_NON_PLAYERS : public PROCESS
{
public:
    HUMAN_NON_PLAYERS();
    ~HUMAN_NON_PLAYERS() override;

    // Empties the registry when a game is closed: its humans were records of that game.
    void clear() override;
    int32_t tick() override { return tick_results::go_on; }
    // On the day's first clock tick, brings back from holiday each human whose holiday
    // was set to end that day.
    void receive_process_event(int32_t kind, MESSAGE *message) override;

    // The first human of the person table who is not confirmed and bound to no client,
    // his names, birth date and open edit sessions cleared; else a new record added to
    // the person table. He is not enrolled until add_human. Null only when no record can
    // be had.
    HUMAN_NON_PLAYER *get_free_human();
    // He is confirmed and joins the end of the registry (once).
    void add_human(HUMAN_NON_PLAYER *human);
    // He leaves the game: his club and nation lose him and the registry forgets him. A
    // confirmed human's career goes on record as a retired person; an unconfirmed one's
    // record is freed for reuse. His own record stays in the person table either way.
    void remove_human(HUMAN_NON_PLAYER *human);
    // He leaves the club or nation of the team, with the move on record.
    void remove_human_from_team(HUMAN_NON_PLAYER *human, TEAM_BASE *team);

    // The human now manages the team. The appointment itself puts him in charge; the
    // registry keeps nothing more of a job, and the team's club or nation has him hired
    // in its history.
    void record_new_job(HUMAN_NON_PLAYER *human, TEAM_BASE *team);

    // Bound to a client and not on holiday.
    int16_t count_active_humans() const;
    // Of those, the ones whose ready flag is set.
    int16_t count_ready_humans() const;

    // "humans": a 16-bit count, then each human as a person reference by index. Reading
    // enters the confirmed humans, and makes those who are on holiday or bound to no
    // client ready so that the game does not wait for them. Load answers false, the
    // registry as it was, when the file cannot be opened or read whole; save false when
    // the file cannot be written.
    bool save(const FOLDER &folder) const;
    bool load(const FOLDER &folder);

    int16_t get_count() const { return static_cast<int16_t>(humans.get_count()); }
    // Null, with the out-of-bounds warning, outside the registry.
    HUMAN_NON_PLAYER *get_human(int32_t index) const { return humans.get(index); }

private:
    bool is_registered(const HUMAN_NON_PLAYER *human) const;

    ARRAY<HUMAN_NON_PLAYER *, int16_t> humans;
};

// The registry, or null while it does not exist.
HUMAN_NON_PLAYERS *get_human_registry();

// A copy of the first fixture of the person's club team from today to a year ahead, which
// the caller owns; null without a club team or a fixture.
FIXTURE *get_manager_next_fixture(const PERSON *person);
