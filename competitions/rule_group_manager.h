// Process 9: the owner of every rule group. At start-up it registers the built-in entry
// points of every association the program carries.
#pragma once

#include "foundation/del_array.h"
#include "kernel/process.h"
#include "platform/dynlib.h"

#include <cstdint>

class ACTUAL_COMP;
class COMP_MANAGER;
class DATA_STREAM;
class FOLDER;
class QV_SHORT_DATE;
class RAW_STRING;
class RULE_GROUP;
struct SELECT_SCREEN_INFO;
class TEAM_CONTAINER;

class RULE_GROUP_MANAGER : public PROCESS
{
public:
    RULE_GROUP_MANAGER();
    ~RULE_GROUP_MANAGER() override;

    void setup() override { register_entry_points(); }
    // Deletes the competition manager and every group.
    void clear() override;
    int32_t tick() override { return tick_results::go_on; }
    // The clock tick reaches the competition manager before the groups.
    void receive_process_event(int32_t kind, MESSAGE *message) override;
    // The fixture panels' requests. A request comes from a peer: one that cannot be read,
    // or that names no team or no day or season of its calendar, gets no answer.
    void receive_message(MESSAGE &message, uint8_t source, int16_t connection) override;

    // The fixed groups, the continents' and one for each nation with rules of its own, in
    // that order; with only_flagged, only the nations flagged as having rules. Any groups
    // held before go first.
    bool create_rule_groups(bool only_flagged);
    // Playable nation groups named by code, by continent or by "ALL" in the foreground
    // list go into the foreground, those in the background list into the background.
    // True when one went into the foreground; the first is given out.
    bool select_from_lists(const RAW_STRING &foreground, const RAW_STRING &background, RULE_GROUP *&first);
    int32_t count_nation_groups(bool foreground_only) const;
    // A new game: the competition manager, the groups its nations need and every active
    // group's competitions, registered with the manager and the world.
    bool setup_competitions(uint8_t parameter);
    bool start_new_game(const QV_SHORT_DATE &start);
    // The "rgman" folder of a saved game.
    bool save(const FOLDER &folder) const;
    bool load(const FOLDER &folder);
    // Builds the competitions of the loaded groups again and reads the groups' records.
    bool load_rule_groups(const FOLDER &folder);
    bool is_set_up() const { return set_up != 0; }
    uint16_t get_loaded_version() const { return loaded_version; }

    // Each built-in table in registry order: its code as a library name, then its entry
    // points under their keys.
    void register_entry_points();
    // The built-in tables in registry order; each association adds its own.
    static const DYNLIB::TABLE *const *get_built_in_tables(int32_t &count);

    // A club: its nation's group, else its continent's, else the worldwide club group;
    // none without a nation. A nation: the international group.
    RULE_GROUP *get_rule_group(const TEAM_CONTAINER *container) const;
    // The first group of the kind, or none.
    RULE_GROUP *find_by_kind(uint8_t kind) const;

    // The manager owns the group from here on.
    void add_group(RULE_GROUP *group);
    int8_t get_group_count() const { return groups.get_count(); }
    RULE_GROUP *get_group(int32_t index) const { return groups.get(index); }
    uint8_t get_registered_group_count() const { return registered_groups; }

    // None until a game is set up or loaded. The manager owns what it is given and deletes
    // the one it held: every new game and every load starts a fresh one.
    COMP_MANAGER *get_comp_manager() const { return comp_manager; }
    void set_comp_manager(COMP_MANAGER *manager);

private:
    // Hands the collected competitions to the competition manager and the world, and
    // drops any the world did not take.
    void register_comps(ARRAY<ACTUAL_COMP *, int32_t> &comps, bool loading);
    bool read_entries(DATA_STREAM &stream, uint16_t version);
    void send_fixture_details(MESSAGE &request, const SELECT_SCREEN_INFO &info);
    // A team's fixtures of one season of its calendar for the asking window's manager.
    void send_team_fixtures(MESSAGE &request, const SELECT_SCREEN_INFO &info);
    // The asking window's manager cancels a friendly of his team; nothing without one.
    void cancel_friendly(MESSAGE &request, const SELECT_SCREEN_INFO &info);

    DEL_ARRAY<RULE_GROUP *, int8_t> groups;
    uint8_t set_up = 0;
    uint16_t loaded_version = 0;
    uint8_t registered_groups = 0;
    COMP_MANAGER *comp_manager = nullptr;
};

// Process 9, or null while it does not exist.
RULE_GROUP_MANAGER *get_rule_group_manager();
