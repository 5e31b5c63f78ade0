// A new human manager as the tests want him: a free record, enrolled in the registry.
#pragma once

#include "database/persons/human_non_player.h"
#include "managers/human_non_players.h"

inline HUMAN_NON_PLAYER *enrol_new_human(HUMAN_NON_PLAYERS &registry)
{
    HUMAN_NON_PLAYER *human = registry.get_free_human();
    registry.add_human(human);
    return human;
}
