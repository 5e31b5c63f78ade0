// The unit the football world is governed in: one association, or the competitions of a
// continent or of the world.
#pragma once

#include <cstdint>

class RULE_GROUP
{
public:
    RULE_GROUP() = default;
    RULE_GROUP(const RULE_GROUP &) = delete;
    RULE_GROUP &operator=(const RULE_GROUP &) = delete;

    // Set when the group's competitions are played in this game.
    uint8_t active = 0;
};
