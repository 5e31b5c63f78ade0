// The transfer offer form target's world and its seeds' world: the small world with a
// first team at each of its first two clubs, and a player at each.
#pragma once

#include "fuzz_world.h"

#include "database/clubs/team.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/job.h"
#include "database/persons/person.h"

namespace fuzz {

struct TRANSFER_OFFER_WORLD
{
    TEAM *own = nullptr;
    TEAM *other = nullptr;
    PERSON *own_player = nullptr;
    PERSON *other_player = nullptr;
};

inline TRANSFER_OFFER_WORLD build_transfer_offer_world(DATABASE &database)
{
    build_small_world(database, true);
    const auto side = [&](int32_t club_index, int32_t unique_id) {
        auto *club = dynamic_cast<CLUB *>(database.get_table(table_ids::clubs)->get_record(club_index));
        TEAM *team = new TEAM(TEAM::first_team, club, 0);
        team->set_unique_id(unique_id);
        database.get_table(table_ids::teams)->add_record(team);
        club->get_teams().add(team);
        return team;
    };
    const auto player = [&](TEAM *team) {
        PERSON *person = create_person(person_kinds::actual_player);
        person->set_unique_id(900 + database.get_table(table_ids::persons)->get_count());
        database.get_table(table_ids::persons)->add_record(person);
        person->set_club_team(team);
        person->set_club_job(job_codes::player);
        return person;
    };
    TRANSFER_OFFER_WORLD world;
    world.own = side(0, 70);
    world.other = side(1, 71);
    world.own_player = player(world.own);
    world.other_player = player(world.other);
    return world;
}

} // namespace fuzz
