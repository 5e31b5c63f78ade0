#include "managers/tactic_server_game.h"

TACTIC_SERVER_GAME::TACTIC_SERVER_GAME() : PROCESS(process_ids::tactic_server) {}

TACTIC_SERVER_GAME *get_tactic_server_game()
{
    return dynamic_cast<TACTIC_SERVER_GAME *>(PROCESS_TABLE::find_process(process_ids::tactic_server));
}
