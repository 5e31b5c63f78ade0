// Process 20: the default formations every human manager's new team sheet starts from, and
// each human manager's tactics sets. Everything else in the game reads and changes one
// team's set through the team operations here, never the records themselves.
#pragma once

#include "foundation/del_array.h"
#include "kernel/process.h"

#include <cstdint>

class FOLDER;
class HUMAN_NON_PLAYER;
class HUMAN_TACTICS_DATA;
class PERSON;
class PLAYER;
class STRING;
class TACTICS;
class TACTICS_INFO;
class TACTIC_ROLES;
class TEAM_BASE;
class TEAM_CONTAINER;

class TACTICS_MANAGER : public PROCESS
{
public:
    static constexpr int16_t file_version = 4;
    // Files older than this keep no human records: they are built afresh.
    static constexpr int16_t first_version_with_humans = 4;
    static constexpr int16_t default_tactic_count = 14;
    // A set position that stands for the team's current set.
    static constexpr int16_t current_set = -1;

    TACTICS_MANAGER();
    ~TACTICS_MANAGER() override;

    // Empties both lists.
    void clear() override;
    int32_t tick() override { return tick_results::go_on; }

    // A new game: both lists emptied, then the fourteen formations loaded in their order;
    // one that fails is left out and the later ones move up.
    void load_default_tactics();
    // One formation file of the database folder, appended; false, with the warning naming
    // it, when it cannot be read.
    bool load_tactic(const char *name);
    // "tactics_man" in the saved game's folder.
    bool load(const FOLDER &folder);
    bool save(const FOLDER &folder) const;

    // None outside the list, without a warning.
    TACTICS *get_default_tactic(int16_t position) const;
    int16_t get_default_tactic_count() const { return default_tactics.get_count(); }

    // A human manager joining the game gets his record, one set per team he runs.
    void add_human(HUMAN_NON_PLAYER *human);
    // His record goes, the others keeping their order; nothing for none or no record.
    void remove_human(const HUMAN_NON_PLAYER *human);
    // His first record, its list position given back when asked for; none for none.
    HUMAN_TACTICS_DATA *find_human_tactics_data(const HUMAN_NON_PLAYER *human, int16_t *position = nullptr) const;
    int16_t get_human_count() const { return human_tactics.get_count(); }
    // None, with the out-of-bounds warning, outside the list.
    HUMAN_TACTICS_DATA *get_human_tactics_data(int16_t position) const { return human_tactics.get(position); }
    // His set at the position, -1 the current set of his own team.
    TACTICS_INFO *get_human_tactics_info(const HUMAN_NON_PLAYER *human, int16_t position) const;
    // Sacked, appointed or taking another team: every slot and captain of his sets empty.
    void clear_human_selections(const HUMAN_NON_PLAYER *human);
    // 0 without a record.
    int16_t count_human_tactics_infos(const HUMAN_NON_PLAYER *human) const;
    // A person leaving the game leaves every human manager's sets: his slots, and his
    // captaincy and set-piece duties, which would otherwise name a deleted record. team is
    // the club side he had before his contracts ended (by then he has none); a person who
    // had no side is in nobody's sets.
    void process_retirement(PERSON *person, const TEAM_BASE *team);

    // Team operations. Each resolves the team to its human manager's set: the team must be
    // run by a human manager who keeps a record; set position -1 is the team's own current
    // set. A team that does not resolve gives the failure answer and changes nothing.
    // Slots are 0-22: 0-10 the starting places of the set's tactic, 11-22 the rest.
    HUMAN_TACTICS_DATA *find_team_tactics_data(const TEAM_BASE *team) const;
    TACTICS_INFO *get_tactics_info(const TEAM_BASE *team, int16_t set_position) const;
    // The stored set becomes a whole copy of the one given.
    bool set_tactics_info(const TEAM_BASE *team, const TACTICS_INFO &info, int16_t set_position);
    TACTICS *get_team_tactics(const TEAM_BASE *team, int16_t set_position) const;
    // Only a player of the person table; none for an empty slot or another person.
    PLAYER *get_selected_player(const TEAM_BASE *team, int32_t slot, int16_t set_position) const;
    int8_t find_player_slot(const TEAM_BASE *team, const PLAYER *player, int16_t set_position) const;
    // -1 also when the captain is not selected.
    int8_t get_captain_slot(const TEAM_BASE *team, int16_t set_position) const;
    PLAYER *get_set_piece_taker(const TEAM_BASE *team, int8_t kind, int16_t n, int16_t set_position) const;
    int16_t get_set_piece_taker_count(const TEAM_BASE *team, int8_t kind, int16_t set_position) const;
    // The text is emptied first and stays empty when the team does not resolve.
    void get_position_string(const TEAM_BASE *team, int32_t slot, STRING &text, int16_t set_position) const;
    // He leaves the slot he held; whoever was in the new slot leaves the selection.
    bool place_player(const TEAM_BASE *team, const PLAYER *player, int32_t slot, int16_t set_position);
    bool clear_slot(const TEAM_BASE *team, int32_t slot, int16_t set_position);
    // The 23 slots only: captain and takers stay.
    bool clear_selection(const TEAM_BASE *team, int16_t set_position);
    bool swap_slots(const TEAM_BASE *team, int32_t slot_a, int32_t slot_b, int16_t set_position);
    // Person indices; below 0 or beyond the person table is no person. Both given: their
    // slots are exchanged (nothing when either holds none); only out: his slot empties;
    // only in: he moves to the slot.
    void change_selection(const TEAM_BASE *team, int32_t person_in, int32_t person_out, int32_t slot,
                          int16_t set_position);
    // From the set of every human-run team of the club; true when a slot was emptied.
    bool remove_player_from_club_selections(const TEAM_CONTAINER *club, const PLAYER *player, int16_t set_position);
    // Going on holiday keeping his selection: the first 16 slots of his club team's current
    // set, the starting eleven with their position flags, into his stored line-up. A team
    // whose set cannot be found stores 16 empty entries.
    void store_holiday_selection(HUMAN_NON_PLAYER *human);

    // What the squad numbering and the match set-up read, answered from the team's
    // current set (the tactic argument is a set position).
    virtual int32_t get_selection_index(const TEAM_BASE *team, const PLAYER *player, int32_t tactic) const;
    virtual const TACTICS *get_team_tactics(const TEAM_BASE *team) const;
    virtual const TACTIC_ROLES *get_team_roles(const TEAM_BASE *team) const;
    virtual PERSON *get_squad_player(const TEAM_BASE *team, int32_t slot) const;

private:
    // A record for each registered human, in the registry's order: the saved game keeps
    // none for them.
    void build_registry_records(int32_t limit);

    DEL_STEP_ARRAY<TACTICS *, int16_t, 50> default_tactics;
    DEL_STEP_ARRAY<HUMAN_TACTICS_DATA *, int16_t, 2> human_tactics;
};

// The tactics manager, or none while it does not exist.
TACTICS_MANAGER *get_tactics_manager();
// The human manager's record through the tactics manager; none without either.
HUMAN_TACTICS_DATA *find_human_tactics_data(const HUMAN_NON_PLAYER *human, int16_t *position = nullptr);
