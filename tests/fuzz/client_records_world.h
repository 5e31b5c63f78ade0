// The small world the client-record targets read into and their seeds are written from:
// the small world's first club with a first team, reserves and a ground, its first nation
// with a national side, a human manager of both, and a coach of the club.
#pragma once

#include "fuzz_world.h"

#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/persons/actual_non_player.h"
#include "database/persons/human_non_player.h"
#include "database/persons/job.h"

namespace fuzz {

struct CLIENT_RECORDS_WORLD
{
    CLUB *club = nullptr;
    TEAM *first = nullptr;
    TEAM *reserves = nullptr;
    TEAM *national = nullptr;
    STADIUM *ground = nullptr;
    HUMAN_NON_PLAYER *human = nullptr;
    ACTUAL_NON_PLAYER *coach = nullptr;
};

inline CLIENT_RECORDS_WORLD build_client_records_world(DATABASE &database)
{
    build_small_world(database, true);
    CLIENT_RECORDS_WORLD world;
    const auto put = [&](int32_t table_id, DATABASE_RECORD *record, int32_t unique_id) {
        record->set_unique_id(unique_id);
        database.get_table(table_id)->add_record(record);
    };
    world.club = dynamic_cast<CLUB *>(database.get_table(table_ids::clubs)->get_record(0));
    auto *nation = dynamic_cast<NATION *>(database.get_table(table_ids::nations)->get_record(0));
    world.first = new TEAM(TEAM_BASE::first_team, world.club, 1);
    world.reserves = new TEAM(1, world.club, 1);
    world.national = new TEAM(TEAM_BASE::first_team, nation, 1);
    put(table_ids::teams, world.first, 100);
    put(table_ids::teams, world.reserves, 101);
    put(table_ids::teams, world.national, 102);
    world.club->get_teams().add(world.first);
    world.club->get_teams().add(world.reserves);
    nation->get_teams().add(world.national);
    world.ground = new STADIUM;
    world.ground->capacity = 30000;
    world.ground->second_capacity = 12000;
    put(table_ids::stadiums, world.ground, 200);
    world.first->set_stadium(world.ground);
    world.human = new HUMAN_NON_PLAYER;
    put(table_ids::persons, world.human, 300);
    world.coach = new ACTUAL_NON_PLAYER;
    put(table_ids::persons, world.coach, 301);
    world.club->add_person(world.human, job_codes::manager, world.first, nullptr, 255);
    nation->add_person(world.human, job_codes::manager, world.national, nullptr, 255);
    world.club->add_person(world.coach, job_codes::coach, world.first, nullptr, 255);
    return world;
}

} // namespace fuzz
