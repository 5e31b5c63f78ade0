// One human manager's tactics sets: each a team sheet of 23 persons with its set-piece
// roles, captain and tactic, made for one team of his club or nation; and, for every team
// of that club or nation in its team order, the position of the set the team now uses.
#pragma once

#include "foundation/array.h"
#include "foundation/data_stream.h"
#include "foundation/del_array.h"

#include <cstdint>

class HUMAN_NON_PLAYER;
class TACTICS_INFO;
class TEAM_BASE;
class TEAM_CONTAINER;

class HUMAN_TACTICS_DATA : public DATA_STREAM_CLIENT
{
public:
    static constexpr int16_t record_version = 1;
    // A current-set entry that stands for the set of the manager's own team.
    static constexpr int16_t own_team_set = -1;

    // No owner; one set without manager or team, starting from the first default
    // formation, in use by team 0. The form a record takes before it is read.
    HUMAN_TACTICS_DATA();
    // One set for every team of the manager's nation (when he has a national team) or of
    // his club, each team using its own; without either, as the default constructor.
    explicit HUMAN_TACTICS_DATA(HUMAN_NON_PLAYER *manager);
    ~HUMAN_TACTICS_DATA() override;
    HUMAN_TACTICS_DATA(const HUMAN_TACTICS_DATA &) = delete;
    HUMAN_TACTICS_DATA &operator=(const HUMAN_TACTICS_DATA &) = delete;

    // The record version, the owner by person index, the sets, then the current sets.
    bool pack(DATA_STREAM &stream) const override;
    // Replaces everything by what is read; the sets read before a failure stay. A count
    // beyond what the stream still holds fails the read.
    bool unpack(DATA_STREAM &stream) override;

    HUMAN_NON_PLAYER *get_owner() const { return owner; }
    int16_t get_count() const { return tactics_infos.get_count(); }
    const ARRAY<int16_t, int16_t> &get_current_sets() const { return current_sets; }

    // -1 gives the current set of his own team; another position outside the list none.
    TACTICS_INFO *get_tactics_info(int16_t position) const;
    // Appends a copy; its position, -1 when the list cannot grow.
    int16_t add_tactics_info(const TACTICS_INFO &info);
    // The sets after it move up one; every current entry beyond it follows its set, and an
    // entry that named it now names the set that took its place.
    bool remove_tactics_info(int16_t position);
    // The first set made for the team (same unique id); none without a team or an owner.
    TACTICS_INFO *find_team_tactics_info(const TEAM_BASE *team) const;
    // That set, or a new one made for the team.
    TACTICS_INFO *ensure_team_tactics_info(TEAM_BASE *team);
    // After a record is read or rebuilt: every team of his club or nation has a set. The
    // current sets are left as they are.
    void refresh_teams();

    // The entry of the team's place in its club or nation; 0 for no team, and 0 with the
    // out-of-bounds warning for a place past the last entry.
    int16_t get_current_index(const TEAM_BASE *team) const;
    // The set the team uses (his own team when none is given); none when the entry names
    // no set, or the own-team entry itself stands for the own team.
    TACTICS_INFO *get_current_tactics_info(const TEAM_BASE *team) const;
    // False for no team or a position outside the list. A set made for another team, or
    // for none, is not taken and answers true all the same.
    bool set_current_tactics_info(const TEAM_BASE *team, int16_t position);

    // Every set's 23 slots and its captain empty; the takers stay.
    void clear_selections();
    // Generated players marked unavailable leave every set: their side has real players
    // enough, and the match must not field them. Answers the number of sets.
    int16_t drop_marked_virtual_players();

    // The team's place in its club or nation by unique id; 0 when it is not found there.
    static int32_t get_team_position(const TEAM_BASE *team);

private:
    // His club team, or his national team when he has no club team.
    TEAM_BASE *get_own_team() const;
    // The nation of his national team, else the club of his club team, else none.
    TEAM_CONTAINER *get_team_container() const;
    // A set for no manager and no team; none when it cannot be made.
    TACTICS_INFO *make_set() const;

    DEL_STEP_ARRAY<TACTICS_INFO *, int16_t, 5> tactics_infos;
    HUMAN_NON_PLAYER *owner = nullptr;
    ARRAY<int16_t, int16_t> current_sets;
};
