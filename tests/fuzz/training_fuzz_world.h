// The world the training manager's file target reads into and its seeds are written from:
// the small world's clubs, the first with a side, then a human manager of that side and a
// coach on its staff, so that a human's training entry can be read back.
#pragma once

#include "database/clubs/team.h"
#include "database/persons/job.h"
#include "database/persons/person.h"
#include "fuzz_world.h"

namespace fuzz {

inline void build_training_world(DATABASE &database)
{
    build_small_world(database, true);
    auto *club = dynamic_cast<CLUB *>(database.get_table(table_ids::clubs)->get_record(0));
    auto *team = new TEAM(0, club, 0);
    team->set_unique_id(400);
    club->get_teams().add(team);
    database.get_table(table_ids::teams)->add_record(team);
    PERSON *human = create_person(person_kinds::human_non_player);
    PERSON *coach = create_person(person_kinds::actual_non_player);
    for (PERSON *person : {human, coach}) {
        person->set_unique_id(9000 + database.get_table(table_ids::persons)->get_count());
        database.get_table(table_ids::persons)->add_record(person);
        person->set_club_team(team);
    }
    coach->set_club_job(job_codes::coach);
    STORED_REFERENCE<NON_PLAYER> staff;
    staff.set(PERSON::as_non_player(coach));
    team->get_coaching_staff().add(staff);
}

// The training world's side with two players of its own, for the training screen.
inline TEAM *add_training_players(DATABASE &database)
{
    DATABASE_TABLE *persons = database.get_table(table_ids::persons);
    auto *side = dynamic_cast<TEAM *>(dynamic_cast<PERSON *>(persons->get_record(0))->get_club_team());
    for (int32_t i = 0; side && side->get_players().get_count() < 2; ++i) {
        PERSON *player = create_person(person_kinds::actual_player);
        player->set_unique_id(9100 + i);
        persons->add_record(player);
        player->set_club_team(side);
        STORED_REFERENCE<PLAYER> reference;
        reference.set(PERSON::as_player(player));
        side->get_players().add(reference);
    }
    return side;
}

} // namespace fuzz
