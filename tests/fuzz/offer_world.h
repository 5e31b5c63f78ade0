// The small world the transfer-offer target reads its offers against and its seeds are
// written from: two players and a club with its first team, each at index 0 and 1 of its
// table.
#pragma once

#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/actual_persons.h"

namespace fuzz {

inline void build_offer_world(DATABASE &database)
{
    database.clear_tables();
    database.set_host_flag(1);
    CLUB *club = new CLUB;
    club->set_unique_id(10);
    database.get_table(table_ids::clubs)->set_record(club, 0, true);
    for (int32_t i = 0; i < 2; ++i) {
        TEAM *team = new TEAM(i == 0 ? TEAM_BASE::first_team : 1, club, 1);
        team->set_unique_id(20 + i);
        database.get_table(table_ids::teams)->set_record(team, i, true);
        club->get_teams().add(team);
        ACTUAL_PLAYER *player = new ACTUAL_PLAYER;
        player->set_unique_id(30 + i);
        database.get_table(table_ids::persons)->set_record(player, i, true);
    }
}

} // namespace fuzz
