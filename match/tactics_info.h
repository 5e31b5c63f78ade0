// One complete team sheet as a human manager keeps it: who is picked for each of the 23
// slots (0-10 on the pitch, 11-22 the substitutes), who takes the set pieces and captains
// the side, the tactic the eleven play, a name for the set, and the manager and team it
// belongs to. Saved sets, edit sessions and the tactics screen hold and exchange it.
//
// Persons are kept as person indices of the world database, -1 for an empty slot. The
// owner keeps them valid: a person who leaves the world has his slot set to -1.
#pragma once

#include "foundation/data_stream.h"
#include "foundation/string.h"
#include "match/tactic_roles.h"
#include "match/tactics.h"

#include <cstdint>

class PERSON;
class TEAM_BASE;

class TACTICS_INFO : public DATA_STREAM_CLIENT
{
public:
    static constexpr int32_t selection_count = TACTICS::sheet_slot_count;

    // Every slot empty, the roles cleared, a 4-4-2 tactic whose positions are not yet
    // computed, the name "Default Selection", no manager and no team.
    TACTICS_INFO();

    // The selections as plain numbers, the roles, the name, the tactic (without its
    // version), then the manager and the team as the world database refers to them.
    // False without a world database.
    bool pack(DATA_STREAM &stream) const override;
    // Reads the same; what was read before a failure stays.
    bool unpack(DATA_STREAM &stream) override;

    // A slot outside 0-22 warns and answers slot 0's person.
    int32_t get_selected_player(int32_t slot) const;
    // A slot outside 0-22 warns and changes nothing.
    void set_selected_player(int32_t slot, int32_t person_index);
    // The other set's 23 selections, nothing else.
    void set_selected_players(const TACTICS_INFO &other);
    // The first slot that holds the person; -1 when none does.
    int32_t find_selected_player(int32_t person_index) const;
    // Every slot empty and no captain; the takers and the role bytes stay.
    void clear_selection();
    void set_team(TEAM_BASE *new_team) { team = new_team; }
    TEAM_BASE *get_team() const { return team; }

    // The selections, roles, tactics and names, and the same manager and team. Tactics
    // compare without their descriptions.
    bool operator==(const TACTICS_INFO &other) const;
    bool operator!=(const TACTICS_INFO &other) const { return !(*this == other); }

    TACTIC_ROLES roles;
    TACTICS tactic;
    STRING name;
    // The person who owns the set.
    PERSON *manager = nullptr;

private:
    int32_t selections[selection_count];
    TEAM_BASE *team = nullptr;
};
