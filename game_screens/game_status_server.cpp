// The game side of the game status screen: the human managers, the selected leagues and
// the game's times, to the asking window.
#include "game_screens/game_status_screen.h"

#include "competitions/rule_group.h"
#include "competitions/rule_group_manager.h"
#include "competitions/rule_group_settings.h"
#include "database/database.h"
#include "database/persons/human_non_player.h"
#include "foundation/message.h"
#include "foundation/select_screen_info.h"
#include "game/game.h"
#include "kernel/process.h"
#include "managers/human_non_players.h"
#include "screen_framework/screen_server.h"

namespace {

bool write_managers(const GAME &game, const DATABASE &database, const SELECT_SCREEN_INFO &request, MESSAGE &reply)
{
    const HUMAN_NON_PLAYERS *registry = get_human_registry();
    for (int32_t i = 0; registry && i < registry->get_count(); ++i) {
        const HUMAN_NON_PLAYER *human = registry->get_human(i);
        if (!human)
            continue;
        if (!database.write_person_reference(human, reply, 0) ||
            !DATABASE::write_team_reference(human->get_club_team(), reply, 0, false) ||
            !DATABASE::write_team_reference(human->get_national_team(), reply, 0, false) ||
            !reply.write_char(game.human_status_flags(human, request)))
            return false;
    }
    return database.write_person_reference(nullptr, reply, 0);
}

bool write_leagues(const DATABASE &database, MESSAGE &reply)
{
    const RULE_GROUP_MANAGER *groups = get_rule_group_manager();
    for (int32_t g = 0; groups && g < groups->get_group_count(); ++g) {
        const RULE_GROUP *group = groups->get_group(g);
        const RULE_GROUP_SETTINGS *settings = group ? group->get_settings() : nullptr;
        if (!settings || !group->active || settings->depth >= settings->get_league_level_count())
            continue;
        const COMP *league = settings->get_league_comp(settings->depth);
        if (!league)
            continue;
        if (!database.write_comp_reference(league, reply) || !reply.write_char(settings->depth == 0 ? 1 : 0))
            return false;
    }
    return database.write_comp_reference(nullptr, reply);
}

} // namespace

void handle_game_status_request(MESSAGE &, const SELECT_SCREEN_INFO &request)
{
    GAME *game = get_game();
    const DATABASE *database = get_database();
    if (!game || !database || request.request_code != GAME_STATUS_SCREEN::status_request)
        return;
    QVOS_MSG reply;
    // The save's name goes without its folder: a client has no business with the host's
    // paths. The seconds at sending let a client on another machine count on by its own
    // clock from the game side's.
    if (!SCREEN_SERVER::start_reply(reply, GAME_STATUS_SCREEN::status_reply, request) ||
        !write_managers(*game, *database, request, reply) || !write_leagues(*database, reply) ||
        !reply.write_unsigned_long(game->get_time_mark()) ||
        !reply.write_unsigned_long(game->get_total_seconds_played()) || !game->get_last_save_date().pack(reply) ||
        !game->get_saved_game_name().pack(reply) || !reply.write_unsigned_long(GAME::seconds_now()))
        return;
    PROCESS *server = request.server ? request.server : game;
    server->send(reply, process_ids::screen_client_manager, request.connection);
}
