// Process 25: what the human managers know of the people of the game. Each human manager
// has his knowledge record (found through his fog index); the process brings every one up
// to date once a game day and answers the screens whether an attribute of a person may be
// shown to a manager. Computer managers know everything. The knowledge goes into the
// saved game as "fog_of_war.sav".
#pragma once

#include "foundation/del_array.h"
#include "kernel/process.h"

#include <cstdint>

class FOLDER;
class HUMAN_NON_PLAYER;
class MANAGER_FOG;
class MESSAGE;
class PERSON;
class WORK_METER;

class FOG_OF_WAR : public PROCESS
{
public:
    // Version 2 says whether fog of war is in force in a byte of its own; version 1 gave
    // only the count, and is still read.
    static constexpr int16_t file_version = 2;
    static constexpr int16_t first_file_version = 1;

    FOG_OF_WAR();
    ~FOG_OF_WAR() override;

    // Every record goes; whether fog of war is in force stays.
    void clear() override;
    int32_t tick() override { return tick_results::go_on; }
    // A new game day (time code 0) of a created or loaded game updates every record.
    void receive_process_event(int32_t kind, MESSAGE *message) override;
    // Measures the daily update; none by default.
    void set_work_meter(WORK_METER *value) { meter = value; }

    // A record for each human manager of the registry, in its order (a new game).
    void create_manager_fogs();
    // A new record for the human, surveying the whole person table; he is given its place.
    void add_manager_fog(HUMAN_NON_PLAYER *human);
    // None while fog of war is off, and for anyone but a human manager with a record.
    MANAGER_FOG *get_manager_fog(const PERSON *person) const;

    // Whether the viewer may see the player's attribute (0-41): everything is visible to
    // anyone without a record, a fully known player's all, a stranger's none, and between
    // them a pattern set by the level and the player's index.
    bool can_see_player_attribute(const PERSON *viewer, const PERSON *person, int8_t attribute) const;
    // Staff attributes are shown to everyone, but never a chairman's or a director's.
    static bool can_see_staff_attributes(const PERSON *viewer, const PERSON *non_player, int8_t attribute);

    // "fog_of_war.sav": whether fog of war is in force (a byte, 1 or 0), the count of
    // records (0 while fog of war is off), then each record. A game without a human
    // manager yet holds no record and keeps fog of war in force, so that the managers who
    // join it later do not see everything; only the byte turns it off. A file of version
    // 1 has no byte: fog of war is in force. Load answers false, the records read before
    // the failure kept, for a file that cannot be opened or read whole, or of another
    // version.
    bool load(const FOLDER &folder);
    bool save(const FOLDER &folder) const;

    // The person leaves every manager's knowledge before he is deleted.
    void process_retirement(const PERSON *person);

    bool is_enabled() const { return enabled != 0; }
    int32_t get_count() const { return manager_fogs.get_count(); }
    // Null, with the out-of-bounds warning, outside the list.
    MANAGER_FOG *get_entry(int32_t index) const { return manager_fogs.get(index); }

private:
    uint8_t enabled = 1;
    DEL_ARRAY<MANAGER_FOG *, int32_t> manager_fogs;
    WORK_METER *meter = nullptr;
};

// The process, or null while it does not exist.
FOG_OF_WAR *get_fog_of_war();
