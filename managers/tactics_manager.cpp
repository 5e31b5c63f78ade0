/*
 * Finds the tactics manager by process id, null when there is none.
 */
#include "managers/tactics_manager.h"

TACTICS_MANAGER *get_tactics_manager()
{
    return dynamic_cast<TACTICS_MANAGER *>(PROCESS_TABLE::find_process(process_ids::tactics_manager));
}
