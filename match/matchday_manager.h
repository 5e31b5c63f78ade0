// Process 14, the match day: plays the current day's fixtures one at a time across idle
// calls and holds the clock while they are due. The game asks it whether matches are
// pending and which of today's matches a human manager takes part in.
#pragma once

#include "foundation/array.h"
#include "kernel/process.h"

#include <cstdint>

class HUMAN_NON_PLAYER;
class TEAM_BASE;

// One of today's matches, as far as the game asks about it.
class MATCHDAY_MATCH
{
public:
    bool has_started() const { return started != 0; }
    bool has_ended() const { return ended != 0; }

    uint8_t started = 0;
    uint8_t ended = 0;
};

// How a human manager takes part in a match: kind 1 a match he must prepare, kind 2 one
// he follows; the team is the one whose match it is.
struct MATCH_PARTICIPATION
{
    uint8_t kind = 0;
    TEAM_BASE *team = nullptr;
};

class MATCHDAY_MANAGER : public PROCESS
{
public:
    MATCHDAY_MANAGER();
    ~MATCHDAY_MANAGER() override = default;

    void clear() override;
    int32_t tick() override { return tick_results::go_on; }

    // Above 0 while matches of the day remain to be played.
    int16_t get_pending_count() const { return pending_count; }
    void set_pending_count(int16_t count) { pending_count = count; }

    // The humans the match day holds (watching or preparing a match under way).
    bool holds_human(const HUMAN_NON_PLAYER *human) const;
    void hold_human(HUMAN_NON_PLAYER *human);
    void release_human(HUMAN_NON_PLAYER *human);

    // The human is back (from holiday, at a window, or a client reported one of today's
    // fixtures): while the clock stands, today's fixtures of his teams are registered
    // for him.
    virtual void human_back(HUMAN_NON_PLAYER *human);
    // The human goes on holiday: his entry in the first of today's matches he must
    // prepare, else the first he follows, is dropped.
    virtual void human_away(HUMAN_NON_PLAYER *human);

    // Today's match the human takes part in, a match he must prepare first; null when
    // he has none today.
    const MATCHDAY_MATCH *find_human_match(const HUMAN_NON_PLAYER *human,
                                           MATCH_PARTICIPATION &participation) const;

private:
    int16_t pending_count = 0;
    ARRAY<HUMAN_NON_PLAYER *, int16_t> held_humans;
};

// The match day, or null while it does not exist.
MATCHDAY_MANAGER *get_matchday_manager();
