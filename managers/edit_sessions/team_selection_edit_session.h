// The club screen's session behind a human manager's team selection for the next match:
// moving players between positions and the bench, and keeping the team's named sets.
// Every change goes straight into the stored set; the session keeps a working copy of it,
// refreshed after each change, and the copy taken when it was opened, to revert to. It
// also knows the coming match (opponent and match squad size) and whether the manager has
// confirmed his choice, which the game's continue check reads.
#pragma once

#include "foundation/array.h"
#include "managers/edit_session.h"
#include "match/tactics_info.h"

#include <cstdint>
#include <vector>

class FIXTURE;
class HUMAN_NON_PLAYER;
class PLAYER;
class RAW_STRING;
class SQUAD_AVAILABILITY_REPORT;
class TEAM_BASE;

// Which players the assistant may pick from; none accepts everyone.
using PLAYER_FILTER = bool (*)(const PLAYER *player);

class TEAM_SELECTION_EDIT_SESSION : public EDIT_SESSION
{
public:
    // The form a session takes before it is read back.
    TEAM_SELECTION_EDIT_SESSION() = default;
    // Copies the team's current set and looks for his match of today with this team.
    TEAM_SELECTION_EDIT_SESSION(HUMAN_NON_PLAYER *human, TEAM_BASE *team);

    // Working (and, when asked, snapshot) becomes a copy of the team's current set.
    void refresh(bool copy_snapshot);
    // Person indices (-1 none) and a slot 0-22. Both -1 empties the slot; in equal to out
    // changes nothing; else the tactics manager's selection change.
    void change_player(int32_t person_in, int32_t person_out, uint8_t slot);
    void clear_selection();
    // The snapshot's 23 slots put back in the stored set.
    void revert();
    void confirm() { confirmed = 1; }
    void rename_set(const RAW_STRING &name);
    void save_as_new_set(const RAW_STRING &name);
    // Only while the manager keeps more than one set; set 0 then takes its place.
    void delete_set();
    // The set being left keeps the edits made in it.
    void switch_set(int16_t position);

    // The assistant fills the empty places of the set for the fixture (none: a bench of
    // twelve) from the players of every side of the club.
    void auto_select(const FIXTURE *fixture, PLAYER_FILTER filter);
    // Takes out of the eleven and the bench those who may not play in the fixture (banned,
    // injured, away on duty...), so that auto_select fills their places; answers how many.
    int32_t leave_out_unavailable(const FIXTURE *fixture);
    // The candidates auto_select picks from, and the position masks it asks for: the
    // empty starting places' (starting) and then the empty bench places' (bench).
    void collect_selection_needs(const FIXTURE *fixture, PLAYER_FILTER filter, std::vector<PLAYER *> &candidates,
                                 std::vector<uint16_t> &starting, std::vector<uint16_t> &bench) const;
    // The report for the current selection: counts, captain, numbers, who cannot play,
    // the squad rules' totals and the set-piece takers left out of the first eleven.
    void fill_availability_report(const FIXTURE *fixture, SQUAD_AVAILABILITY_REPORT &report) const;
    // Players of the match squad who still need a squad number; 0 for a team without them.
    uint8_t count_missing_squad_numbers() const;

    uint16_t get_type() const override { return edit_session_types::team_selection; }
    // Only for real: working is stored as the set at the set position.
    bool apply(bool for_real) override;
    int32_t get_key1() const override;
    int32_t get_key2() const override { return -1; }
    // Team, match squad size, confirmed, set position, working, snapshot; the opponent is
    // not kept.
    bool write(DATA_STREAM &stream) const override;
    bool read(DATA_STREAM &stream) override;

    TEAM_BASE *get_team() const { return team; }
    // None while no match of the team today is known: the session has no match.
    TEAM_BASE *get_opponent() const { return opponent; }
    bool is_confirmed() const { return confirmed != 0; }
    // 0 while no match is known.
    uint8_t get_match_squad_size() const { return match_squad_size; }
    int16_t get_set_position() const { return set_position; }
    const TACTICS_INFO &get_working() const { return working; }
    const TACTICS_INFO &get_snapshot() const { return snapshot; }

private:
    void find_todays_match(HUMAN_NON_PLAYER *human);

    TEAM_BASE *team = nullptr;
    TEAM_BASE *opponent = nullptr;
    uint8_t confirmed = 0;
    uint8_t match_squad_size = 0;
    int16_t set_position = -1;
    TACTICS_INFO working;
    TACTICS_INFO snapshot;
};

// The report for a whole squad, as a fixture's team news reads it: a human-run team's
// players, then those selected who play for no list of the team.
void fill_team_availability_report(TEAM_BASE *team, const FIXTURE *fixture, SQUAD_AVAILABILITY_REPORT &report,
                                   const ARRAY<FIXTURE *, int32_t> *extra);
// Sorts one player into the report: the reason he cannot play, or (with full) doubtful or
// set for his debut. Generated players are left out.
void classify_player_availability(PLAYER *player, TEAM_BASE *team, const FIXTURE *fixture,
                                  SQUAD_AVAILABILITY_REPORT &report, bool full, const ARRAY<FIXTURE *, int32_t> *extra);

// His team selection session for the team: first among his committed sessions, then among
// his open ones; with build set, a new one attached to him when he has neither. None for
// no human or no team.
TEAM_SELECTION_EDIT_SESSION *find_team_selection_session(HUMAN_NON_PLAYER *human, TEAM_BASE *team, bool build);
