// Process 25: what each human manager's side knows of the players of the world. Scouts and
// match watching note players in the record of the manager they work for.
#pragma once

#include "kernel/process.h"

#include <cstdint>

class PERSON;

// One human manager's knowledge of players.
class FOG_OF_WAR_RECORD
{
public:
    virtual ~FOG_OF_WAR_RECORD() = default;
    // Marks the player as seen today by the manager's side.
    virtual void note_player(PERSON *player, PERSON *manager) {}
};

class FOG_OF_WAR_MANAGER : public PROCESS
{
public:
    FOG_OF_WAR_MANAGER();

    void clear() override {}
    int32_t tick() override { return tick_results::go_on; }

    // The record kept for the manager (named by his fog_of_war_index); none for a person
    // who is no human manager or has no record.
    virtual FOG_OF_WAR_RECORD *find_record(const PERSON *manager) const { return nullptr; }
    // A person leaving the world leaves every manager's knowledge. The records keep no
    // players yet, so there is nothing to drop; none is accepted.
    virtual void process_retirement(PERSON *person) {}
};

// The process, or none while it does not exist.
FOG_OF_WAR_MANAGER *get_fog_of_war_manager();
// Notes the player in the record of the manager when the process holds one.
void note_player_seen(PERSON *player, PERSON *manager);
