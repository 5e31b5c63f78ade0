// What the award process's file target reads into and its seeds are written from: the
// small world with two actual players, two awards, one name in each name table and three
// first teams.
#pragma once

#include "fuzz_world.h"

#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/actual_persons.h"
#include "database/persons/person_name.h"

namespace fuzz {

inline void build_award_file_world(DATABASE &database)
{
    build_small_world(database, true);
    for (int32_t i = 0; i < 2; ++i) {
        database.get_table(table_ids::persons)->add_record(new ACTUAL_PLAYER);
        database.get_table(table_ids::awards)->add_record(new AWARD);
    }
    for (const int32_t table_id : {table_ids::first_names, table_ids::second_names, table_ids::common_names})
        database.get_table(table_id)->add_record(new PERSON_NAME);
    for (int32_t i = 0; i < 3; ++i) {
        auto *club = dynamic_cast<CLUB *>(database.get_table(table_ids::clubs)->get_record(i));
        auto *team = new TEAM(TEAM_BASE::first_team, club, 0);
        team->set_unique_id(100 + i);
        database.get_table(table_ids::teams)->add_record(team);
        club->get_teams().add(team);
    }
}

} // namespace fuzz
