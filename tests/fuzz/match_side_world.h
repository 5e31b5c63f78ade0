// The world a match's side and ground are read against: the small world, as the host
// holds it, with a ground, a first team of the first club and two of its players.
#pragma once

#include "fuzz_world.h"

#include "database/clubs/team.h"
#include "database/persons/person.h"

namespace fuzz {

struct MATCH_SIDE_WORLD
{
    TEAM *team = nullptr;
    STADIUM *ground = nullptr;
    PERSON *players[2] = {};
};

inline MATCH_SIDE_WORLD build_match_side_world(DATABASE &database)
{
    build_small_world(database, true);
    MATCH_SIDE_WORLD world;
    world.ground = new STADIUM;
    world.ground->set_unique_id(60);
    database.get_table(table_ids::stadiums)->add_record(world.ground);
    auto *club = static_cast<TEAM_CONTAINER *>(database.get_table(table_ids::clubs)->get_record(0));
    world.team = new TEAM(TEAM_BASE::first_team, club, 0);
    world.team->set_unique_id(70);
    club->get_teams().add(world.team);
    database.get_table(table_ids::teams)->add_record(world.team);
    for (int32_t i = 0; i < 2; ++i) {
        world.players[i] = create_person(person_kinds::actual_player);
        world.players[i]->set_unique_id(80 + i);
        database.get_table(table_ids::persons)->add_record(world.players[i]);
    }
    return world;
}

} // namespace fuzz
