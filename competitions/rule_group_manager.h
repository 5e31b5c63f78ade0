// Process 9: the owner of every rule group. At start-up it registers the built-in entry
// points of every association the program carries.
#pragma once

#include "foundation/del_array.h"
#include "kernel/process.h"
#include "platform/dynlib.h"

#include <cstdint>

class COMP_MANAGER;
class RULE_GROUP;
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
    DEL_ARRAY<RULE_GROUP *, int8_t> groups;
    uint8_t registered_groups = 0;
    COMP_MANAGER *comp_manager = nullptr;
};

// Process 9, or null while it does not exist.
RULE_GROUP_MANAGER *get_rule_group_manager();
