// The person screen's small world for its fuzz target and seeds: the small world's records,
// a player (person 0) and a member of staff (person 1), and a human manager at the local
// window, who is the only viewer the game side answers.
#pragma once

#include "fuzz_local_human.h"
#include "fuzz_world.h"

#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/person.h"
#include "game/game.h"
#include "game_screens/person_screen.h"
#include "managers/human_non_players.h"

namespace fuzz {

struct PERSON_SCREEN_WORLD
{
    void build(DATABASE &database)
    {
        build_small_world(database, true);
        for (int32_t i = 0; i < 2; ++i) {
            PERSON *person = create_person(i == 0 ? person_kinds::actual_player : person_kinds::actual_non_player);
            person->set_unique_id(900 + i);
            database.get_table(table_ids::persons)->add_record(person);
            persons[i] = person;
        }
        human = attach_local_human(game, registry, PERSON_SCREEN::screen_id);
    }

    HUMAN_NON_PLAYERS registry;
    GAME game;
    HUMAN_NON_PLAYER *human = nullptr;
    PERSON *persons[2] = {};
};

} // namespace fuzz
