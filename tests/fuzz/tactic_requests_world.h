// The small game the tactic server's fuzz target replays requests against, built the same
// way by its seed writer so that the seeds name its teams and players: two clubs of one
// side each, players 0-3 of the first and 4-5 of the second, each club run by a human
// manager with his record of sets. The first human plays through the local window.
#pragma once

#include "fuzz_local_human.h"
#include "fuzz_world.h"

#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/human_non_player.h"
#include "database/persons/person.h"
#include "database/persons/player.h"
#include "game/game.h"
#include "managers/human_non_players.h"
#include "managers/tactics/tactics_manager.h"
#include "tests/managers/enrolled_human.h"

#include <vector>

namespace fuzz {

constexpr uint32_t tactics_screen = 25;
constexpr int32_t tactic_world_players = 6;
constexpr int32_t first_club_players = 4;

struct TACTIC_WORLD
{
    TEAM *teams[2] = {};
    std::vector<PLAYER *> players;
    HUMAN_NON_PLAYER *humans[2] = {};
};

// The clubs, their sides and players in the database; the humans too when a registry,
// tactics manager and game are given (the seed writer needs only the records).
inline TACTIC_WORLD build_tactic_world(DATABASE &database, HUMAN_NON_PLAYERS *registry = nullptr,
                                       TACTICS_MANAGER *tactics = nullptr, GAME *game = nullptr)
{
    TACTIC_WORLD world;
    build_small_world(database, true);
    for (int32_t i = 0; i < 2; ++i) {
        auto *club = dynamic_cast<CLUB *>(database.get_table(table_ids::clubs)->get_record(i));
        auto *team = new TEAM(TEAM_BASE::first_team, club, 0);
        team->set_unique_id(700 + i);
        club->get_teams().add(team);
        database.get_table(table_ids::teams)->add_record(team);
        world.teams[i] = team;
    }
    for (int32_t i = 0; i < tactic_world_players; ++i) {
        PERSON *person = create_person(person_kinds::actual_player);
        person->set_unique_id(9000 + i);
        database.get_table(table_ids::persons)->add_record(person);
        person->set_club_team(world.teams[i < first_club_players ? 0 : 1]);
        world.players.push_back(PERSON::as_player(person));
    }
    if (!registry || !tactics || !game)
        return world;
    world.humans[0] = attach_local_human(*game, *registry, tactics_screen);
    world.humans[1] = enrol_new_human(*registry);
    for (int32_t i = 0; i < 2; ++i) {
        world.teams[i]->set_manager(world.humans[i]);
        world.humans[i]->set_club_team(world.teams[i]);
        for (STAFF_OPTIONS::TEAM_ENTRY &entry : world.humans[i]->club_options.team)
            entry.human_controls = 1;
        tactics->add_human(world.humans[i]);
    }
    return world;
}

} // namespace fuzz
