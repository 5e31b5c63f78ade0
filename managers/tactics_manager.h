// Process 20, the tactics of the human managers and the selections they save with them.
#pragma once

#include "kernel/process.h"

#include <cstdint>

class HUMAN_NON_PLAYER;
class HUMAN_TACTICS_DATA;
class PERSON;
class PLAYER;
class TACTICS;
class TACTIC_ROLES;
class TEAM_BASE;

class TACTICS_MANAGER : public PROCESS
{
public:
    TACTICS_MANAGER() : PROCESS(process_ids::tactics_manager) {}

    void clear() override {}
    int32_t tick() override { return tick_results::go_on; }

    // The player's place (from 0) in the selection of the team's human manager under the
    // tactic (-1 the current one); -1 when the team has no active human manager, he keeps
    // no tactics, or the player is not selected. No manager keeps tactics yet.
    virtual int32_t get_selection_index(const TEAM_BASE *team, const PLAYER *player, int32_t tactic) const
    {
        return -1;
    }
    // The tactics kept for the human manager; none while he keeps none.
    virtual HUMAN_TACTICS_DATA *get_human_tactics(const HUMAN_NON_PLAYER *human) const { return nullptr; }
    // The team's tactic and the roles of its team tactics; none while the team keeps none
    // (no team keeps them yet).
    virtual const TACTICS *get_team_tactics(const TEAM_BASE *team) const { return nullptr; }
    virtual const TACTIC_ROLES *get_team_roles(const TEAM_BASE *team) const { return nullptr; }
    // The person picked for the team's squad slot, or none; nobody is picked yet.
    virtual PERSON *get_squad_player(const TEAM_BASE *team, int32_t slot) const { return nullptr; }
};

// The tactics manager, or none while it does not exist.
TACTICS_MANAGER *get_tactics_manager();
