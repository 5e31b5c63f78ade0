// The reserve and youth leagues the rule groups run for their clubs' other squads: the
// squads made at a new game, the leagues built anew at every season start and their file
// "reserves" in a saved game. What it builds is kept in the rule groups' settings.
#pragma once

#include <cstdint>

class FOLDER;
class RULE_GROUP;

class RESERVES
{
public:
    RESERVES() = default;
    RESERVES(const RESERVES &) = delete;
    RESERVES &operator=(const RESERVES &) = delete;

    // Every club of an active group gets a side of each kind its group's flags ask for;
    // then every nation gets its two youth sides.
    void create_teams();
    // The leagues of each kind of squad the group's flags switch on.
    void setup_rule_group(RULE_GROUP *group);
    void setup_reserve_kind(RULE_GROUP *group, int32_t index);

    // The leagues of each active group with a nation, and each league's own file. A load
    // that fails before the competitions are taken up leaves none of them behind.
    bool load(const FOLDER &folder);
    bool save(const FOLDER &folder) const;
};
